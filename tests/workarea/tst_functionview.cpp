// The work area: tool buttons, page switching, channel marks, device
// variants, link indicators and the link table.

#include "testmain.h"
#include "workareafixture.h"

#include "startup.h"

#include "appevent.h"
#include "functionview.h"
#include "inputview.h"
#include "outview.h"
#include "variants.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace workarea;

namespace
{

// Style sheet the view gives the button of the page being shown; every other page button is
// expected to have an empty sheet.
const QString gold = QStringLiteral("QPushButton{background-color: rgb(194, 167, 106);}");
// Style sheet of the channel button that marks the channel of the editor page being shown.
const QString orange = QStringLiteral(
    "QToolButton{background-color: rgb(255, 128, 0);border:1px solid rgb(255,255,255);}");
// Style sheet of a channel button that is not marked; all unmarked channel buttons are compared
// against it exactly.
const QString plain = QStringLiteral(
    "QToolButton{border:1px solid rgb(255,255,255);background-color: rgba(255, 255, 255,0);}");
// Style sheet of a link box whose channel is in no group; the link tests also treat "not white" as
// "checked".
const QString white = QStringLiteral("QCheckBox{color:rgb(255,255,255)}");

// Builds the sheet of a linked box from an "r,g,b" triple. In the link rows a colour goes with the
// group's head index, and inputs and outputs share it: head 0 gives "184,138,0" for input A and
// for output 1, and head 2 gives "0,138,190" for input C and for output 3.
QString linkedStyle(const char *colour)
{
    return QStringLiteral("QCheckBox{color:rgb(%1)}").arg(colour);
}

// Finds the input link box for index i by its object name, so 0 gives "checkBox_A" and 3 gives
// "checkBox_D".
QCheckBox *inputBox(FunctionView &view, int i)
{
    return view.findChild<QCheckBox *>(QStringLiteral("checkBox_%1").arg(QChar('A' + i)));
}

// Six lamps, all lit, as the top level shows them.
bool allLampsLit(const QWidget *meter)
{
    // Matches only the names label_Level0 to label_Level9. An exact count of six then rejects a
    // meter that lacks a lamp or has extra ones.
    const auto lamps = meter->findChildren<QLabel *>(QRegularExpression("^label_Level\\d$"));
    if (lamps.size() != 6)
        return false;
    for (const QLabel *lamp : lamps) {
        // A lamp counts as lit when its style sheet holds this colour triple. The first unlit lamp
        // is logged by name, which makes a failure easy to read.
        if (!lamp->styleSheet().contains("18, 162, 179")) {
            qWarning() << "unlit:" << lamp->objectName();
            return false;
        }
    }
    return true;
}

// A work area of its own, shown and exposed, with its editor pages built with
// it or, as in the program, when first shown; none if it is not exposed.
std::unique_ptr<FunctionView> shownWorkArea(bool late)
{
    // The editor-page policy is fixed when the view is constructed, so callers must choose early
    // or late building here and cannot switch afterwards.
    auto work =
        std::make_unique<FunctionView>(nullptr, late ? FunctionView::EditorPages::WhenFirstShown
                                                     : FunctionView::EditorPages::WithWorkArea);
    work->resize(1290, 700);
    work->show();
    // Callers QVERIFY the result, so a window that never gets exposed fails the test instead of
    // dereferencing null.
    if (!QTest::qWaitForWindowExposed(work.get()))
        return nullptr;
    return work;
}

// Lets a brace list be streamed straight into QTest data rows and QCOMPAREs as a QList<int>, where
// a bare initializer list would be ambiguous.
QList<int> list(std::initializer_list<int> items)
{
    return QList<int>(items);
}

// Style changes each widget receives while it is watched.
class StyleChangeCounter : public QObject
{
public:
    // The filter is installed on the application, so it sees the events of every object, including
    // widgets created after the counter exists. Any widget to be counted must therefore be built
    // while a counter is alive.
    StyleChangeCounter() { qApp->installEventFilter(this); }
    ~StyleChangeCounter() override { qApp->removeEventFilter(this); }
    int count(QObject *widget) const { return m_counts.value(widget); }

    // Counts only QEvent::StyleChange and then defers to the base filter, which lets every event
    // through, so watching never changes what the widgets receive.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::StyleChange)
            ++m_counts[watched];
        return QObject::eventFilter(watched, event);
    }

private:
    // Keyed by raw pointer, with no tie to widget lifetime. A widget that was never restyled reads
    // as zero through QHash::value.
    QHash<QObject *, int> m_counts;
};

} // namespace

// Each test except the late-page ones runs against a fresh view built in init() and shown at
// 1290×700. Link, page and device tests drive it through AllData globals and AppEvent signals,
// then read back widget styles, visibility and the frames captured by FrameLog.
class TestFunctionView : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test, so meta types and the interface font are in place before any view
    // is built.
    void initTestCase()
    {
        startup::registerMetaTypes();
        startup::applyInterfaceFont();
    }
    void init();
    void cleanup();

    void eachWidgetIsStyledOnce();
    void gainFadersGetTheStripsRoom();
    void refreshAllRedrawsRouteLines();
    void toolButtonsEmitTheirIndex_data();
    void toolButtonsEmitTheirIndex();
    void hiddenToolButtonsStayHidden();
    void layoutMargins_data();
    void layoutMargins();
    void placeholderTextsUntilLanguageChange();
    void languageChangeSetsTexts_data();
    void languageChangeSetsTexts();
    void pageButtonsSwitchPagesAndMarks_data();
    void pageButtonsSwitchPagesAndMarks();
    void pressingTheShownPageDoesNothing();
    void homePageRequestsOpenPages_data();
    void homePageRequestsOpenPages();
    void channelSwitchOnEditorPageMovesOnlyPageButtons();
    void deviceVariantShowsChannels_data();
    void deviceVariantShowsChannels();
    void unknownVariantChangesNothing();
    void linkBytesColourBoxesAndBuildLists_data();
    void linkBytesColourBoxesAndBuildLists();
    void rebuildDropsChannelsNoLongerLinked();
    void linkButtonRebuildsBeforeEmitting();
    void groupSignalWritesLinkBytesAndSendsTable();
    void noLinkSignalEmptiesListsAndKeepsBytes();
    void relaysReachThePages();
    void editorPagesTakeVariantAndMarks_data();
    void editorPagesTakeVariantAndMarks();
    void enteringAPageShowsTheStore_data();
    void enteringAPageShowsTheStore();
    void lateOutputPageShowsLevels();
    void latePagesKeepTheStackOrder();
    void latePageTakesTheLanguage_data();
    void latePageTakesTheLanguage();

private:
    // One temporary directory serves the whole run; init() makes it the current directory before
    // each test.
    QTemporaryDir dir;
    // Owned by the test, created in init() and deleted in cleanup().
    FunctionView *view = nullptr;
    // Records outgoing frames; the tests read its payloads and devices lists.
    FrameLog *frames = nullptr;
};

// Each test starts from an empty store and a newly built, exposed view, so page state, link bytes
// and captured frames never leak from one test into the next.
void TestFunctionView::init()
{
    QVERIFY(dir.isValid());
    // Any relative path the view writes to resolves inside the temporary directory.
    QDir::setCurrent(dir.path());
    resetStore();
    view = new FunctionView;
    // Created after the view and before the view is shown, so it can capture frames from the very
    // first signal.
    frames = new FrameLog(view);
    view->resize(1290, 700);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
}

// Tears down what init() made, in reverse order.
void TestFunctionView::cleanup()
{
    // frames is deleted before view, so it is never deleted after the view has gone.
    delete frames;
    delete view;
    view = nullptr;
}

// One row per tool button, in the order that toolButtonAt indexes them: from 0 for Storage up to 8
// for Versions.
void TestFunctionView::toolButtonsEmitTheirIndex_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    const char *names[] = {"toolButton_Storage", "toolButton_Call",         "toolButton_Link",
                           "toolButton_Copy",    "toolButton_FactoryReset", "toolButton_Setting",
                           "toolButton_User",    "toolButton_Password",     "toolButton_Versions"};
    // The loop bound of nine matches the names array, and each row's index is simply its position
    // in that array.
    for (int i = 0; i < 9; ++i)
        QTest::newRow(names[i]) << QString(names[i]) << i;
}

// Checks that toolButtonAt maps each index to the named button, that a click emits
// sigToolButtonClicked once with that same index, and that indices outside 0–8 give null.
void TestFunctionView::toolButtonsEmitTheirIndex()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    auto *button = view->findChild<QToolButton *>(name);
    QVERIFY(button);
    QCOMPARE(view->toolButtonAt(index), button);
    QSignalSpy spy(view, &FunctionView::sigToolButtonClicked);
    // A hidden button cannot receive a real mouse click, so click() drives it instead, and the
    // signal path is still exercised.
    if (button->isVisible())
        QTest::mouseClick(button, Qt::LeftButton);
    else
        button->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), index);
    QVERIFY(!view->toolButtonAt(9));
    QVERIFY(!view->toolButtonAt(-1));
}

// Setting, User and Password start hidden. Applying a device type and then a language change, both
// of which alter visibility elsewhere, must not reveal them, while Versions stays visible.
void TestFunctionView::hiddenToolButtonsStayHidden()
{
    for (const char *name : {"toolButton_Setting", "toolButton_User", "toolButton_Password"})
        QVERIFY2(!view->findChild<QToolButton *>(name)->isVisible(), name);
    // "0100" selects variant 1; see deviceVariantShowsChannels for its channel counts.
    AllData::DeviceType = hex("0100");
    view->applyDeviceType();
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(view, &change);
    for (const char *name : {"toolButton_Setting", "toolButton_User", "toolButton_Password"})
        QVERIFY2(!view->findChild<QToolButton *>(name)->isVisible(), name);
    QVERIFY(view->findChild<QToolButton *>("toolButton_Versions")->isVisible());
}

void TestFunctionView::layoutMargins_data()
{
    // -1 stands for the style's margin on that side.
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QList<int>>("margins"); // left, top, right, bottom
    QTest::addColumn<int>("spacing");
    QTest::newRow("work area") << "" << list({0, 0, 0, 0}) << 0;
    QTest::newRow("widget_Fun") << "widget_Fun" << list({2, -1, 2, 2}) << -1;
    QTest::newRow("widget_Function") << "widget_Function" << list({-1, 2, -1, 2}) << 0;
    QTest::newRow("widget_Stacked") << "widget_Stacked" << list({1, -1, 1, 0}) << 0;
    QTest::newRow("widget_Interface") << "widget_Interface" << list({1, 0, 0, -1}) << 0;
}

// Looks up the named widget, or the view itself when the owner is empty, and compares its layout's
// contents margins side by side against the row.
void TestFunctionView::layoutMargins()
{
    QFETCH(QString, owner);
    QFETCH(QList<int>, margins);
    QFETCH(int, spacing);
    QWidget *widget = owner.isEmpty() ? view : view->findChild<QWidget *>(owner);
    QVERIFY(widget && widget->layout());
    const QStyle::PixelMetric sides[] = {QStyle::PM_LayoutLeftMargin, QStyle::PM_LayoutTopMargin,
                                         QStyle::PM_LayoutRightMargin,
                                         QStyle::PM_LayoutBottomMargin};
    QList<int> expected;
    for (int side = 0; side < 4; ++side) {
        // A negative entry is replaced by the style's layout margin metric for that side and that
        // widget, so the test does not hard-code a platform value.
        expected << (margins.at(side) >= 0
                         ? margins.at(side)
                         : widget->style()->pixelMetric(sides[side], nullptr, widget));
    }
    const QMargins actual = widget->layout()->contentsMargins();
    QCOMPARE(list({actual.left(), actual.top(), actual.right(), actual.bottom()}), expected);
    // A spacing of -1 in the row means the spacing is not checked.
    if (spacing >= 0)
        QCOMPARE(widget->layout()->spacing(), spacing);
}

// Before any LanguageChange, the widgets still carry their form texts: every tool button reads
// "导入", the page buttons are blank, and the link labels keep their long underscore padding.
void TestFunctionView::placeholderTextsUntilLanguageChange()
{
    QCOMPARE(view->windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(view->findChild<QToolButton *>("toolButton_Save")->text(), QStringLiteral("导入"));
    // The Save button and all nine indexed tool buttons share the same placeholder text.
    for (int i = 0; i < 9; ++i)
        QCOMPARE(view->toolButtonAt(i)->text(), QStringLiteral("导入"));
    for (int page = 0; page < 14; ++page)
        QVERIFY(view->pageButtonAt(page)->text().isEmpty());
    QCOMPARE(view->findChild<QLabel *>("label_InputLink")->text(),
             QStringLiteral("_________________输入联调________________"));
    QCOMPARE(view->findChild<QLabel *>("label_OutLink")->text(),
             QStringLiteral("_________________输出联调________________"));
}

// The padding of the link labels depends on the device variant at the time of the language change.
// Inputs shrink for variants 2, 3 and 4, outputs for 2 and 4, and an empty type behaves like
// variant 1.
void TestFunctionView::languageChangeSetsTexts_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QString>("inputLink");
    QTest::addColumn<QString>("outLink");
    const QString longIn = QStringLiteral("_____输入联调_____");
    const QString longOut = QStringLiteral("___________输出联调__________");
    const QString shortOut = QStringLiteral("_________输出联调________");
    QTest::newRow("no variant") << QByteArray() << longIn << longOut;
    QTest::newRow("1") << hex("0100") << longIn << longOut;
    QTest::newRow("2") << hex("0200") << QStringLiteral("___输入联调___") << shortOut;
    // The variant code sits in the second byte here, while the other rows put it in the first.
    QTest::newRow("3") << hex("0003") << QStringLiteral("_输入联调_") << longOut;
    QTest::newRow("4") << hex("0400") << QStringLiteral("_输入联调_") << shortOut;
}

// Sets the device type first, then sends a LanguageChange directly to the view, and checks every
// text that the retranslation sets: link labels, import/save, the nine tools, the fourteen pages
// and the channel boxes.
void TestFunctionView::languageChangeSetsTexts()
{
    QFETCH(QByteArray, type);
    QFETCH(QString, inputLink);
    QFETCH(QString, outLink);
    AllData::DeviceType = type;
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(view, &change);

    QCOMPARE(view->findChild<QLabel *>("label_InputLink")->text(), inputLink);
    QCOMPARE(view->findChild<QLabel *>("label_OutLink")->text(), outLink);
    QCOMPARE(view->findChild<QToolButton *>("toolButton_Import")->text(), QStringLiteral("导入"));
    QCOMPARE(view->findChild<QToolButton *>("toolButton_Save")->text(), QStringLiteral("保存"));
    const QStringList tools{"存储", "调用", "联调", "复制", "恢复出厂",
                            "设置", "用户", "密码", "版本"};
    for (int i = 0; i < tools.size(); ++i)
        QCOMPARE(view->toolButtonAt(i)->text(), tools.at(i));
    // Page numbering used throughout: 0 is home, 1 is delay, 2–5 are inputs A–D and 6–13 are
    // outputs 1–8.
    const QStringList pages{"主页",  "延时",  "输入A", "输入B", "输入C", "输入D", "输出1",
                            "输出2", "输出3", "输出4", "输出5", "输出6", "输出7", "输出8"};
    for (int page = 0; page < pages.size(); ++page)
        QCOMPARE(view->pageButtonAt(page)->text(), pages.at(page));
    // Input boxes are labelled with letters A–D and output boxes with the digits 1–8.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(inputBox(*view, i)->text(), QString(QChar('A' + i)));
    for (int j = 0; j < 8; ++j)
        QCOMPARE(view->outLinkCheckBox(j)->text(), QString::number(j + 1));
}

// Each row is a sequence of page presses plus the stack index and channel marks expected after the
// last press.
void TestFunctionView::pageButtonsSwitchPagesAndMarks_data()
{
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<int>("stack");
    QTest::addColumn<QList<int>>("orangeInputs");
    QTest::addColumn<QList<int>>("orangeOutputs");

    // The stack has four pages: 0 home, 1 delay, 2 input (shared by A–D) and 3 output (shared by
    // 1–8).
    QTest::newRow("input A") << list({2}) << 2 << list({0}) << list({});
    QTest::newRow("delay") << list({1}) << 1 << list({}) << list({});
    // Moving from input A to output 3 clears the input mark, so only one channel button is ever
    // orange.
    QTest::newRow("input A then output 3") << list({2, 8}) << 3 << list({}) << list({2});
    QTest::newRow("input A then home") << list({2, 0}) << 0 << list({}) << list({});
    // Page 13 is output 8 and page 5 is input D, which is channel button 3 on the input page.
    QTest::newRow("output 8 then input D") << list({13, 5}) << 2 << list({3}) << list({});
    QTest::newRow("output 1 then delay") << list({6, 1}) << 1 << list({}) << list({});
}

// Presses the pages in order and, after each press, checks that currentPage is the page just
// pressed and previousPage is the one before it, starting from home (0).
void TestFunctionView::pageButtonsSwitchPagesAndMarks()
{
    QFETCH(QList<int>, presses);
    QFETCH(int, stack);
    QFETCH(QList<int>, orangeInputs);
    QFETCH(QList<int>, orangeOutputs);

    // The view starts on home, so the first press must report a previous page of 0.
    int previous = 0;
    for (int page : presses) {
        QTest::mouseClick(view->pageButtonAt(page), Qt::LeftButton);
        QCOMPARE(AllData::currentPage, page);
        QCOMPARE(AllData::previousPage, previous);
        previous = page;
    }
    auto *stackWidget = view->findChild<QStackedWidget *>("stackedWidget");
    QCOMPARE(stackWidget->currentIndex(), stack);
    // Only the last pressed page button is gold; every other one has an empty sheet.
    for (int i = 0; i < 14; ++i)
        QCOMPARE(view->pageButtonAt(i)->styleSheet(), i == presses.last() ? gold : QString());

    auto *input = view->findChild<InputView *>("page_Input");
    auto *output = view->findChild<OutView *>("page_Out");
    // Channel buttons that are not named in the row must carry exactly the plain sheet, not an
    // empty one.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(input->channelButton(i)->styleSheet(), orangeInputs.contains(i) ? orange : plain);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(output->channelButton(i)->styleSheet(),
                 orangeOutputs.contains(i) ? orange : plain);
}

// After 3 then 7, a second press on 7 leaves previousPage at 3 rather than 7, and keeps 7 gold.
void TestFunctionView::pressingTheShownPageDoesNothing()
{
    QTest::mouseClick(view->pageButtonAt(3), Qt::LeftButton);
    QTest::mouseClick(view->pageButtonAt(7), Qt::LeftButton);
    QCOMPARE(AllData::previousPage, 3);
    QTest::mouseClick(view->pageButtonAt(7), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, 7);
    QCOMPARE(AllData::previousPage, 3);
    QCOMPARE(view->pageButtonAt(7)->styleSheet(), gold);
}

// Buttons on the home page jump to an editor page; each row gives the page number and stack index
// it should land on.
void TestFunctionView::homePageRequestsOpenPages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("stack");
    // The anti-feedback button opens the delay page, page 1, like the delay buttons do.
    QTest::newRow("anti-feedback B") << "pushButton_PreventNoiseB" << 1 << 1;
    QTest::newRow("delay of input A") << "pushButton_InputDelayedA" << 1 << 1;
    QTest::newRow("equaliser of input C") << "pushButton_InputDEQC" << 4 << 2;
    QTest::newRow("gain of input D") << "pushButton_InputGainD" << 5 << 2;
    QTest::newRow("delay of output 7") << "pushButton_OutDelayed7" << 1 << 1;
    // Output 8's dynamics button opens page 13, output 8's own page, on the output stack page 3.
    QTest::newRow("dynamics of output 8") << "pushButton_OutLimiter8" << 13 << 3;
    QTest::newRow("equaliser of output 1") << "pushButton_OutPEQ1" << 6 << 3;
}

// Clicks a home-page button and checks the page change as if coming from home. For a channel page
// it also checks that the matching channel button is marked: page minus 6 for outputs, page minus
// 2 for inputs.
void TestFunctionView::homePageRequestsOpenPages()
{
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(int, stack);
    QTest::mouseClick(view->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, page);
    QCOMPARE(AllData::previousPage, 0);
    QCOMPARE(view->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), stack);
    QCOMPARE(view->pageButtonAt(page)->styleSheet(), gold);
    QCOMPARE(view->pageButtonAt(0)->styleSheet(), QString());
    // Output pages are checked first because every output page number is also at least 2.
    if (page >= 6)
        QCOMPARE(view->findChild<OutView *>()->channelButton(page - 6)->styleSheet(), orange);
    else if (page >= 2)
        QCOMPARE(view->findChild<InputView *>()->channelButton(page - 2)->styleSheet(), orange);
}

// From input A, pressing channel C on the input page moves to page 4 while the stack stays on
// index 2. Only the gold page button and the orange channel mark move.
void TestFunctionView::channelSwitchOnEditorPageMovesOnlyPageButtons()
{
    QTest::mouseClick(view->pageButtonAt(2), Qt::LeftButton);
    auto *input = view->findChild<InputView *>();
    // Channel button 2 is input C, which is page 2 + 2 = 4.
    QTest::mouseClick(input->channelButton(2), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, 4);
    QCOMPARE(AllData::previousPage, 2);
    QCOMPARE(view->pageButtonAt(4)->styleSheet(), gold);
    QCOMPARE(view->pageButtonAt(2)->styleSheet(), QString());
    QCOMPARE(input->channelButton(2)->styleSheet(), orange);
    QCOMPARE(input->channelButton(0)->styleSheet(), plain);
    QCOMPARE(view->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 2);

    // Requests of 0 or below change nothing; above 13 open the delay page.
    auto *home = view->findChild<QWidget *>("page_Home");
    // Invoked by name on the home page, so the signal runs through the view's real connection; a
    // request of 0 is ignored.
    QMetaObject::invokeMethod(home, "sigInterfaceChange", Q_ARG(int, 0));
    QCOMPARE(AllData::currentPage, 4);
    // A request of 14 is one past the last page, and it lands on the delay page, page 1.
    QMetaObject::invokeMethod(home, "sigInterfaceChange", Q_ARG(int, 14));
    QCOMPARE(AllData::currentPage, 1);
    QCOMPARE(view->findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(view->pageButtonAt(1)->styleSheet(), gold);
}

// Builds one row per known variant from its handshake bytes. Input C shows with more than two
// inputs, input D with more than three, and outputs 7 and 8 with more than six.
void TestFunctionView::deviceVariantShowsChannels_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("inputC");
    QTest::addColumn<bool>("inputD");
    QTest::addColumn<bool>("outputs78");
    for (const variants::Variant &v : variants::all())
        QTest::addRow("variant %d", v.code)
            << v.handshake << (v.inputs > 2) << (v.inputs > 3) << (v.outputs > 6);
    // A type carrying both 3 and 1 is treated as variant 1, and everything is shown.
    QTest::newRow("3 and 1: 1 wins") << hex("0301") << true << true << true;
}

// Applies the variant and checks both the page button and the link box of each optional channel.
// Input B and output 6 are always expected to be visible.
void TestFunctionView::deviceVariantShowsChannels()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, inputC);
    QFETCH(bool, inputD);
    QFETCH(bool, outputs78);
    AllData::DeviceType = type;
    view->applyDeviceType();
    QCOMPARE(view->pageButtonAt(4)->isVisible(), inputC);
    QCOMPARE(inputBox(*view, 2)->isVisible(), inputC);
    QCOMPARE(view->pageButtonAt(5)->isVisible(), inputD);
    QCOMPARE(inputBox(*view, 3)->isVisible(), inputD);
    for (int out : {6, 7}) {
        // out is a zero-based output index, so its page is 6 + out: output 7 is page 12 and output
        // 8 is page 13.
        QCOMPARE(view->pageButtonAt(6 + out)->isVisible(), outputs78);
        QCOMPARE(view->outLinkCheckBox(out)->isVisible(), outputs78);
    }
    QVERIFY(view->pageButtonAt(3)->isVisible());
    QVERIFY(view->outLinkCheckBox(5)->isVisible());

    // A bigger device later shows everything again.
    AllData::DeviceType = hex("0001");
    view->applyDeviceType();
    for (int page = 0; page < 14; ++page)
        QVERIFY(view->pageButtonAt(page)->isVisible());
}

// An unknown code, "0005", after variant 4 leaves variant 4's layout in place: input C and output
// 8 stay hidden and input B stays visible.
void TestFunctionView::unknownVariantChangesNothing()
{
    AllData::DeviceType = hex("0400");
    view->applyDeviceType();
    AllData::DeviceType = hex("0005");
    view->applyDeviceType();
    QVERIFY(!view->pageButtonAt(4)->isVisible());
    QVERIFY(!view->outLinkCheckBox(7)->isVisible());
    QVERIFY(view->pageButtonAt(3)->isVisible());
}

// Each row sets the raw link bytes and gives the box styles and per-channel link lists that
// refreshAll must derive from them. In these rows an input byte is its head's index plus one, an
// output byte is its head's index plus five, and 0 means no link.
void TestFunctionView::linkBytesColourBoxesAndBuildLists_data()
{
    QTest::addColumn<QByteArray>("linkIn");
    QTest::addColumn<QByteArray>("linkOut");
    QTest::addColumn<QStringList>("inputStyles");
    QTest::addColumn<QStringList>("outputStyles");
    QTest::addColumn<QList<QList<int>>>("inputLists");
    QTest::addColumn<QList<QList<int>>>("outputLists");

    const QString w = white;
    // Input bytes 1,1 put A and B under head 0. Output bytes 7,7,7 put outputs 3–5 under head 2,
    // since 7 − 5 = 2.
    QTest::newRow("A and B linked; outputs 3-5 linked")
        << hex("01010000") << hex("0000070707000000")
        << QStringList{linkedStyle("184,138,0"), linkedStyle("184,138,0"), w, w}
        << QStringList{w,
                       w,
                       linkedStyle("0,138,190"),
                       linkedStyle("0,138,190"),
                       linkedStyle("0,138,190"),
                       w,
                       w,
                       w}
        << QList<QList<int>>{{0, 1}, {0, 1}, {2}, {3}}
        << QList<QList<int>>{{0}, {1}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {5}, {6}, {7}};
    // Input byte 4 names D, index 3, and output byte 0x0C (12 − 5 = 7) names output 8. Each is
    // coloured as linked.
    QTest::newRow("D names itself; output 8 names itself")
        << hex("00000004") << hex("000000000000000C")
        << QStringList{w, w, w, linkedStyle("25,0,255")}
        << QStringList{w, w, w, w, w, w, w, linkedStyle("255,184,0")}
        << QList<QList<int>>{{0}, {1}, {2}, {}}
        << QList<QList<int>>{{0}, {1}, {2}, {3}, {4}, {5}, {6}, {}};
    // 07 and FF point past the four inputs, and 0D, FF and 01 fall outside the outputs' range.
    // Every channel shows white and keeps a one-item list of itself.
    QTest::newRow("bytes out of range show unlinked")
        << hex("07FF0000") << hex("0104000D0DFF0000") << QStringList{w, w, w, w}
        << QStringList{w, w, w, w, w, w, w, w} << QList<QList<int>>{{0}, {1}, {2}, {3}}
        << QList<QList<int>>{{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}};
    // 0x0A is 10, so outputs 6 and 8 (indices 5 and 7) share head 5. Each of them gets the list
    // {5, 7}.
    QTest::newRow("outputs 6 and 8 under head 6")
        << hex("00000303") << hex("00000000000A000A")
        << QStringList{w, w, linkedStyle("0,138,190"), linkedStyle("0,138,190")}
        << QStringList{w, w, w, w, w, linkedStyle("255,52,255"), w, linkedStyle("255,52,255")}
        << QList<QList<int>>{{0}, {1}, {2, 3}, {2, 3}}
        << QList<QList<int>>{{0}, {1}, {2}, {3}, {4}, {5, 7}, {6}, {5, 7}};
}

// Writes the bytes into the store, runs refreshAll, and checks that the boxes are coloured,
// checked and disabled, and that the lists are rebuilt. The bytes themselves are left unchanged,
// and no frame goes out until a link signal asks for one.
void TestFunctionView::linkBytesColourBoxesAndBuildLists()
{
    QFETCH(QByteArray, linkIn);
    QFETCH(QByteArray, linkOut);
    QFETCH(QStringList, inputStyles);
    QFETCH(QStringList, outputStyles);
    QFETCH(QList<QList<int>>, inputLists);
    QFETCH(QList<QList<int>>, outputLists);

    // QByteArray::at yields a signed char, so the cast to quint8 keeps bytes such as FF at 255.
    for (int i = 0; i < 4; ++i)
        AllData::ChData.LinkIN[i] = quint8(linkIn.at(i));
    for (int j = 0; j < 8; ++j)
        AllData::ChData.LinkOUT[j] = quint8(linkOut.at(j));
    // refreshAll is the only step between writing the bytes and reading the boxes, so it alone
    // must do the derivation.
    view->refreshAll();

    for (int i = 0; i < 4; ++i) {
        QCOMPARE(inputBox(*view, i)->styleSheet(), inputStyles.at(i));
        QCOMPARE(inputBox(*view, i)->isChecked(), inputStyles.at(i) != white);
        QVERIFY(!inputBox(*view, i)->isEnabled());
        QCOMPARE(AllData::ChData.InCh[i].LinkList, inputLists.at(i));
        // Out-of-range bytes are not normalised; the store keeps what was read.
        QCOMPARE(AllData::ChData.LinkIN[i], quint8(linkIn.at(i))); // bytes kept as read
    }
    for (int j = 0; j < 8; ++j) {
        QCOMPARE(view->outLinkCheckBox(j)->styleSheet(), outputStyles.at(j));
        QCOMPARE(view->outLinkCheckBox(j)->isChecked(), outputStyles.at(j) != white);
        QCOMPARE(AllData::ChData.OutCh[j].LinkList, outputLists.at(j));
        QCOMPARE(AllData::ChData.LinkOUT[j], quint8(linkOut.at(j)));
    }
    // refreshAll on its own must not send anything.
    QVERIFY(frames->payloads.isEmpty());

    // The link table carries the bytes as they were read.
    emit AppEvent::instance()->sigInputNoLink();
    // The input no-link signal sends one table frame: F9, then the four input bytes, then the
    // eight output bytes, exactly as they were read.
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("F9") + linkIn + linkOut});
}

// Links A, B and C, then unlinks C and refreshes again. The lists of A and B must shrink to {0,
// 1}, and C must return to {2} with a white box.
void TestFunctionView::rebuildDropsChannelsNoLongerLinked()
{
    AllData::ChData.LinkIN[0] = AllData::ChData.LinkIN[1] = AllData::ChData.LinkIN[2] = 1;
    view->refreshAll();
    QCOMPARE(AllData::ChData.InCh[2].LinkList, list({0, 1, 2}));

    // A new image unlinks C: edits of A must no longer reach C.
    AllData::ChData.LinkIN[2] = 0;
    // Without this rebuild, an edit to A would still be copied to C through A's old three-item
    // list.
    view->refreshAll();
    QCOMPARE(AllData::ChData.InCh[0].LinkList, list({0, 1}));
    QCOMPARE(AllData::ChData.InCh[1].LinkList, list({0, 1}));
    QCOMPARE(AllData::ChData.InCh[2].LinkList, list({2}));
    QCOMPARE(inputBox(*view, 2)->styleSheet(), white);
}

// Pressing the Link tool (index 2) must rebuild the lists before sigToolButtonClicked is emitted.
// A slot that reads OutCh[1] during the signal already sees {0, 1}.
void TestFunctionView::linkButtonRebuildsBeforeEmitting()
{
    AllData::ChData.LinkOUT[0] = AllData::ChData.LinkOUT[1] = 5;
    QList<int> listWhenEmitted;
    // The lambda captures by reference and is tied to this test object; the view is deleted at
    // cleanup, so the connection does not outlive the test.
    connect(view, &FunctionView::sigToolButtonClicked, this,
            [&] { listWhenEmitted = AllData::ChData.OutCh[1].LinkList; });
    QTest::mouseClick(view->toolButtonAt(2), Qt::LeftButton);
    QCOMPARE(listWhenEmitted, list({0, 1}));
    QCOMPARE(view->outLinkCheckBox(1)->styleSheet(), linkedStyle("184,138,0"));
}

// The input group signal takes the lists as the source of truth and rewrites every input byte from
// them. It sorts and shares the group's list, recolours the boxes and sends the table.
void TestFunctionView::groupSignalWritesLinkBytesAndSendsTable()
{
    // Unsorted on purpose; afterwards InCh[0] must read {0, 1}.
    AllData::ChData.InCh[0].LinkList = list({1, 0});
    AllData::ChData.InCh[1].LinkList.clear();
    AllData::ChData.InCh[2].LinkList = list({2});
    // After the signal this byte must read 0, because no list places D in a group.
    AllData::ChData.LinkIN[3] = 4; // stale byte, rewritten from the lists
    AllData::ChData.LinkOUT[2] = 7;
    emit AppEvent::instance()->sigInputLinkCH();

    QCOMPARE(AllData::ChData.LinkIN[0], quint8(1));
    QCOMPARE(AllData::ChData.LinkIN[1], quint8(1));
    QCOMPARE(AllData::ChData.LinkIN[2], quint8(0));
    QCOMPARE(AllData::ChData.LinkIN[3], quint8(0));
    QCOMPARE(AllData::ChData.InCh[0].LinkList, list({0, 1}));
    QCOMPARE(AllData::ChData.InCh[1].LinkList, list({0, 1}));
    // Members of one group hold the same implicitly shared QList, not equal copies.
    QVERIFY(AllData::ChData.InCh[1].LinkList.isSharedWith(AllData::ChData.InCh[0].LinkList));
    QCOMPARE(inputBox(*view, 0)->styleSheet(), linkedStyle("184,138,0"));
    QCOMPARE(inputBox(*view, 1)->styleSheet(), linkedStyle("184,138,0"));
    QCOMPARE(inputBox(*view, 2)->styleSheet(), white);
    QVERIFY(!inputBox(*view, 3)->isChecked());

    // Traced: F9, then inputs 01 01 00 00, then outputs 00 00 07 00 00 00 00 00. The output byte
    // set at the start is carried along unchanged.
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("F9010100000000070000000000")});

    // Outputs: group 2, 4, 7 (indices 1, 3, 6) headed by output 2.
    AllData::ChData.OutCh[1].LinkList = list({6, 1, 3});
    // The list {6, 1, 3} held by output 2 is sorted to {1, 3, 6}. Every member is written 1 + 5 =
    // 6, and the old 7 at index 2 is cleared because no list includes it.
    emit AppEvent::instance()->sigOutLinkCH();
    QCOMPARE(AllData::ChData.LinkOUT[1], quint8(6));
    QCOMPARE(AllData::ChData.LinkOUT[3], quint8(6));
    QCOMPARE(AllData::ChData.LinkOUT[6], quint8(6));
    QCOMPARE(AllData::ChData.LinkOUT[2], quint8(0));
    // Output 7 gets the same sorted list as the head.
    QCOMPARE(AllData::ChData.OutCh[6].LinkList, list({1, 3, 6}));
    QCOMPARE(view->outLinkCheckBox(6)->styleSheet(), linkedStyle("0,138,0"));
    QCOMPARE(frames->payloads.last(), hex("F9010100000006000600000600"));
}

// The output no-link signal empties all eight output lists and whitens the output boxes, but
// leaves the output bytes and all input state alone. The frame it sends still carries the old
// bytes 05 05 and 03 03.
void TestFunctionView::noLinkSignalEmptiesListsAndKeepsBytes()
{
    AllData::ChData.LinkOUT[0] = AllData::ChData.LinkOUT[1] = 5;
    AllData::ChData.LinkIN[2] = AllData::ChData.LinkIN[3] = 3;
    view->refreshAll();
    // refreshAll above has just built the lists {0, 1} for the outputs and {2, 3} for the inputs,
    // so this signal has something to empty.
    emit AppEvent::instance()->sigOutNoLink();
    for (int j = 0; j < 8; ++j) {
        QVERIFY(AllData::ChData.OutCh[j].LinkList.isEmpty());
        QCOMPARE(view->outLinkCheckBox(j)->styleSheet(), white);
        QVERIFY(!view->outLinkCheckBox(j)->isChecked());
    }
    // The input group C–D survives an output-only reset.
    QCOMPARE(AllData::ChData.InCh[3].LinkList, list({2, 3}));
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("F9000003030505000000000000")});

    // A second reset, for inputs, sends a second frame.
    emit AppEvent::instance()->sigInputNoLink();
    QVERIFY(AllData::ChData.InCh[3].LinkList.isEmpty());
    QCOMPARE(inputBox(*view, 3)->styleSheet(), white);
    QCOMPARE(frames->payloads.size(), 2);
    // Each frame is recorded with an empty device string.
    QCOMPARE(frames->devices, QStringList({QString(), QString()}));
}

// The view passes its connection and level signals on to the home page. The status label follows
// connect and disconnect, and a level report lights the home meter.
void TestFunctionView::relaysReachThePages()
{
    auto *status = view->findChild<QLabel *>("label_DeviceStatus");
    // A device path is set before the connect signal, so the label has a current device while it
    // updates.
    AllData::currentDevice = QStringLiteral("/dev/ttyS9");
    emit view->sigconnctState();
    QCOMPARE(status->text(), QStringLiteral("设备已连接"));
    emit view->sigDisconnctState();
    QCOMPARE(status->text(), QStringLiteral("设备未连接"));

    auto *meter = view->findChild<QWidget *>("widget_Level3");
    QVERIFY(meter);
    // A level of 6 should light all six lamps of widget_Level3.
    AllData::levels[6] = 6;
    emit view->sigUpdateLevel();
    QVERIFY(allLampsLit(meter));
}

// Entering an editor page marks its channel, and the page shows the device's
// variant, whether it was built with the work area or, as the program does,
// when first shown. A late page is built alone, styled once.
void TestFunctionView::editorPagesTakeVariantAndMarks_data()
{
    // Each row says whether pages are built late, which page to press, the page it must build, the
    // children that must be visible or hidden under variant 4, and the channel button that must be
    // orange.
    QTest::addColumn<bool>("late");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QString>("marked");
    // Variant 4 has inputs A and B and outputs 1 to 6.
    for (bool late : {false, true}) {
        const char *mode = late ? "when first shown" : "with the work area";
        QTest::addRow("delay, %s", mode)
            << late << 1 << "page_Delayed" << QStringList{"groupBox_InputB", "groupBox_OutDelayed6"}
            << QStringList{"groupBox_InputC", "groupBox_InputD", "groupBox_OutDelayed7",
                           "groupBox_OutDelayed8"}
            << QString();
        QTest::addRow("input B, %s", mode)
            << late << 3 << "page_Input"
            << QStringList{"toolButton_Input_CH_A", "toolButton_Input_CH_B"}
            << QStringList{"toolButton_Input_CH_C", "toolButton_Input_CH_D"}
            << "toolButton_Input_CH_B";
        QTest::addRow("output 2, %s", mode)
            << late << 7 << "page_Out" << QStringList{"toolButton_Out1", "toolButton_Out6"}
            << QStringList{"toolButton_Out7", "toolButton_Out8"} << "toolButton_Out2";
    }
}

// Applies variant 4 before any editor page exists when late, so a late page must read the variant
// when it is built, not only when applyDeviceType runs.
void TestFunctionView::editorPagesTakeVariantAndMarks()
{
    QFETCH(bool, late);
    QFETCH(int, page);
    QFETCH(QString, built);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QString, marked);
    const QStringList editorPages{"page_Delayed", "page_Input", "page_Out"};

    // A separate view, not the fixture's, because the page-building policy is fixed at
    // construction.
    const auto owner = shownWorkArea(late);
    QVERIFY(owner);
    FunctionView &work = *owner;
    AllData::DeviceType = variants::of(4).handshake;
    work.applyDeviceType();
    for (const QString &name : editorPages)
        QCOMPARE(work.findChild<QWidget *>(name) != nullptr, !late);

    // Created after the variant is applied and before the page is entered, so it counts only the
    // style changes caused by entering, including any late build.
    StyleChangeCounter counter;
    QTest::mouseClick(work.pageButtonAt(page), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, page);
    QWidget *current = work.findChild<QStackedWidget *>("stackedWidget")->currentWidget();
    QCOMPARE(current->objectName(), built);
    QVERIFY(current->isVisible());
    for (const QString &name : editorPages)
        QCOMPARE(work.findChild<QWidget *>(name) != nullptr, !late || name == built);

    // Entering restyles the buttons it marks, each through a style sheet of
    // its own; a page styled again after its building would restyle all the
    // others as well.
    int plainWidgets = 0;
    // Widgets with a sheet of their own are skipped: marking sets sheets, and each new sheet sends
    // that widget a style change of its own.
    for (QWidget *widget : current->findChildren<QWidget *>()) {
        if (!widget->styleSheet().isEmpty())
            continue;
        ++plainWidgets;
        QVERIFY2(counter.count(widget) <= 1, qPrintable(widget->objectName()));
    }
    // Guards against the check passing on a page that has almost no children.
    QVERIFY(plainWidgets > 50);
    for (const QString &name : shown)
        QVERIFY2(current->findChild<QWidget *>(name)->isVisible(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(current->findChild<QWidget *>(name)->isHidden(), qPrintable(name));
    if (!marked.isEmpty())
        QCOMPARE(current->findChild<QToolButton *>(marked)->styleSheet(), orange);
    QCOMPARE(work.pageButtonAt(page)->styleSheet(), gold);
}

// Entering a page shows what the store holds then, though nothing refreshed
// the page since the store changed, or the page was not built yet.
void TestFunctionView::enteringAPageShowsTheStore_data()
{
    QTest::addColumn<bool>("late");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    for (bool late : {false, true}) {
        const char *mode = late ? "when first shown" : "with the work area";
        QTest::addRow("delay, %s", mode) << late << 1 << "lineEdit_InputDelayedB1"
                                         << "12.7ms";
        QTest::addRow("input B, %s", mode) << late << 3 << "lineEdit_InputA"
                                           << "-10dB";
        QTest::addRow("output 2, %s", mode) << late << 7 << "lineEdit_Out"
                                            << "-6.5";
    }
}

// Fills the pages from the store with refreshAll, then changes the store without refreshing.
// Entering the page must still show the new values, for example a delay of 127 read as "12.7ms".
void TestFunctionView::enteringAPageShowsTheStore()
{
    QFETCH(bool, late);
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, text);
    const auto owner = shownWorkArea(late);
    QVERIFY(owner);
    FunctionView &work = *owner;
    // This runs before the store changes, so any page already built shows the old values until it
    // is entered.
    work.refreshAll();
    // The input page's field for B's compressor is named lineEdit_InputA, as the row gives it.
    AllData::ChData.InCh[1].Delay = 127;
    AllData::ChData.InCh[1].Comp[0] = 40;
    AllData::ChData.OutCh[1].Gain = 134;

    QTest::mouseClick(work.pageButtonAt(page), Qt::LeftButton);
    QWidget *current = work.findChild<QStackedWidget *>("stackedWidget")->currentWidget();
    auto *edit = current->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    QCOMPARE(edit->text(), text);
}

// Built in any order, the pages stand in the stack as a work area built whole
// has them: home, delay, input, output.
void TestFunctionView::latePagesKeepTheStackOrder()
{
    const auto owner = shownWorkArea(true);
    QVERIFY(owner);
    FunctionView &late = *owner;
    // Presses output 5, then input A, then delay, which builds the three editor pages in reverse
    // order of their stack slots.
    for (int page : {int(FirstOutputPage) + 4, int(FirstInputPage), int(DelayPage)})
        QTest::mouseClick(late.pageButtonAt(page), Qt::LeftButton);
    auto *stack = late.findChild<QStackedWidget *>("stackedWidget");
    // The last press was the delay page, which sits at stack index 1 whatever order the pages were
    // built in.
    QCOMPARE(stack->currentIndex(), 1);
    const QStringList order{"page_Home", "page_Delayed", "page_Input", "page_Out"};
    QCOMPARE(stack->count(), order.size());
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(stack->widget(i)->objectName(), order.at(i));
}

// The output page's meter follows the level reports once it is built late.
void TestFunctionView::lateOutputPageShowsLevels()
{
    const auto owner = shownWorkArea(true);
    QVERIFY(owner);
    FunctionView &late = *owner;
    QTest::mouseClick(late.pageButtonAt(8), Qt::LeftButton);
    auto *meter = late.findChild<OutView *>("page_Out")->findChild<QWidget *>("widget_Level");
    QVERIFY(meter);
    // Page 8 is output 3, and its level slot is the page number minus FirstInputPage.
    AllData::levels[8 - FirstInputPage] = 6;
    emit late.sigUpdateLevel();
    QVERIFY(allLampsLit(meter));
}

// The input page is the one whose run-time texts differ from its form's: a
// page built after the language was set shows them, as a page built before
// does once the language comes.
void TestFunctionView::latePageTakesTheLanguage_data()
{
    QTest::addColumn<bool>("languageSet");
    QTest::addColumn<QString>("title");
    QTest::newRow("language set before") << true << QStringLiteral("压缩器");
    QTest::newRow("no language yet") << false << QStringLiteral("RMS 压缩器");
}

// When languageSet is true, a LanguageChange goes to the view before the input page exists. Either
// way the input page is then built late by pressing page 2, and its titles are compared.
void TestFunctionView::latePageTakesTheLanguage()
{
    QFETCH(bool, languageSet);
    QFETCH(QString, title);
    const auto owner = shownWorkArea(true);
    QVERIFY(owner);
    FunctionView &late = *owner;
    // The event is sent to the view itself, as the language tests do, and not to the application.
    if (languageSet) {
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&late, &change);
    }
    QTest::mouseClick(late.pageButtonAt(2), Qt::LeftButton);
    auto *page = late.findChild<InputView *>("page_Input");
    QVERIFY(page);
    QCOMPARE(page->findChild<QGroupBox *>("groupBox_RMS")->title(), title);
    QCOMPARE(page->findChild<QPushButton *>("pushButton_RMS")->text(),
             languageSet ? QStringLiteral("压缩器复位") : QStringLiteral("RMS复位"));
}

// At the work area's fixed size a pixel of fader travel moves the gain by at
// most three steps (0.75 dB); the fader's handle is 15 pixels high.
// A page built outside the stack and moved in is styled again, whole, under
// the style sheets around the stack: most of the start-up went there. Every
// widget of the work area, pages and the input page's panels included, takes
// on its style once.
void TestFunctionView::eachWidgetIsStyledOnce()
{
    // The counter must exist before the view is built, so every style change of the build is
    // counted.
    StyleChangeCounter counter;
    FunctionView built;
    const QList<QWidget *> widgets = built.findChildren<QWidget *>();
    // The view is expected to have more than 500 widgets, so the per-widget check covers the pages
    // and panels too.
    QVERIFY(widgets.size() > 500);
    for (QWidget *widget : widgets)
        QVERIFY2(counter.count(widget) <= 1, qPrintable(widget->objectName()));
}

// Checks each home-page gain fader: its travel, the height minus the handle, times three steps per
// pixel must reach the fader's maximum. For example, a 75 px fader gives (75 − 15) × 3 = 180.
void TestFunctionView::gainFadersGetTheStripsRoom()
{
    // Handle height in pixels, which is subtracted from the travel.
    const int handle = 15;
    const int maxStepsPerPixel = 3;
    // The home page's faders; the input page has one of the same name.
    auto *home = view->findChild<QWidget *>("page_Home");
    QList<QSlider *> faders;
    for (int i = 0; i < AllData::InputCount; ++i)
        faders << home->findChild<QSlider *>(
            QStringLiteral("verticalSlider_Input%1").arg(QChar('A' + i)));
    for (int k = 1; k <= AllData::OutputCount; ++k)
        faders << home->findChild<QSlider *>(QStringLiteral("verticalSlider_Out%1").arg(k));
    // Covers InputCount input faders, named by letter, and OutputCount output faders, named by
    // number. A missing one fails the QVERIFY.
    for (QSlider *fader : qAsConst(faders)) {
        QVERIFY(fader);
        // The failure message names the fader and gives its height.
        QVERIFY2(
            (fader->height() - handle) * maxStepsPerPixel >= fader->maximum(),
            qPrintable(
                QStringLiteral("%1 is %2 px high").arg(fader->objectName()).arg(fader->height())));
    }
}

// A full re-read of the device (after a factory reset or a preset recall)
// ends in refreshAll; the overlay shows the new routes without any other
// part of the home page being painted.
void TestFunctionView::refreshAllRedrawsRouteLines()
{
    // Input D's line to route 5 is drawn in this green, and the home page is where routeLineShown
    // looks for it.
    auto *home = view->findChild<QWidget *>("page_Home");
    const QColor inputD(0, 255, 0);
    // The reset store has no such route, so the line must be absent at the start.
    QVERIFY(!routeLineShown(home, 3, 5, inputD));
    // Sets only the store, so refreshAll must be what makes the line appear.
    AllData::ChData.InCh[3].Route[5] = 1;
    view->refreshAll();
    QVERIFY(routeLineShown(home, 3, 5, inputD));
}

// Runs the test class through the project's own main macro.
VELMORA_TEST_MAIN(TestFunctionView)
#include "tst_functionview.moc"
