// The delay page on its own: typed and stepped delays, metres, polarity and
// anti-feedback across link groups, one frame for the edited channel only,
// the variant and the read-only routing display.

#include "../workarea/workareafixture.h"
#include "testmain.h"

#include "alldata.h"
#include "delayedview.h"
#include "dlineedit.h"
#include "editorsupport.h"
#include "startup.h"
#include "tqwidget.h"
#include "variants.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTranslator>
#include <QtTest>

using namespace workarea;

class TestDelayedView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formHoldsItsRows();
    void typedDelayStoresAndShows_data();
    void typedDelayStoresAndShows();
    void everyTenthLandsOnItsOwnStep();
    void steppedDelayFollowsTheLinkGroup();
    void steppingStopsAtTheLimits();
    void polarityFollowsTheLinkGroup();
    void strayPolarityShowsCheckedAndClears();
    void antiFeedbackFollowsTheLinkGroup();
    void refreshShowsEveryChannelAndSendsNothing();
    void leavingAnUnchangedEditSendsNothing();
    void typingEditsTheNumber_data();
    void typingEditsTheNumber();
    void checkedBoxesStandOut();
    void focusMarkFollowsClicks();
    void variantHidesRows_data();
    void variantHidesRows();
    void routingDisplayShowsTheRoutes();
    void languageChangeRenewsTitles();

private:
    template <typename T> T *child(const QString &name) { return requireChild<T>(page, name); }
    void type(const QString &edit, const QString &text);

    DelayedView *page = nullptr;
    FrameLog *frames = nullptr;
};

void TestDelayedView::initTestCase()
{
    startup::registerMetaTypes();
}

void TestDelayedView::init()
{
    // Inputs get 10, 20, 30 and 40 tenths of a millisecond and outputs 100 to 107, so input C
    // shows 3ms and output C (index 2) shows 10.2ms.
    resetStore();
    for (int i = 0; i < AllData::InputCount; ++i)
        AllData::ChData.InCh[i].Delay = qint16(10 * (i + 1));
    for (int o = 0; o < AllData::OutputCount; ++o)
        AllData::ChData.OutCh[o].Delay = qint16(100 + o);
    page = new DelayedView;
    // The log is attached before the first refresh, so any frame that refresh sent would be
    // recorded; every test expects an exact list, so the refresh must send none.
    frames = new FrameLog(page);
    page->refreshFromData();
}

void TestDelayedView::cleanup()
{
    // The log is deleted before the page it listens to.
    delete frames;
    delete page;
    frames = nullptr;
    page = nullptr;
}

void TestDelayedView::type(const QString &edit, const QString &text)
{
    // Each typed value in these tests goes through the shared typeInto helper on the named edit.
    typeInto(child<QLineEdit>(edit), text);
}

void TestDelayedView::formHoldsItsRows()
{
    // The width checks below assume this form size of 1115 by 626.
    page->resize(1115, 626);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // Twelve delay edits, one per input (4) and per output (8); sixteen boxes: 4 input polarity, 4
    // anti-feedback and 8 output polarity.
    QCOMPARE(page->findChildren<DLineEdit *>().size(), 12);
    QCOMPARE(page->findChildren<QCheckBox *>().size(), 16);
    QCOMPARE(child<QGroupBox>("groupBox_InputC")->width(), 160);
    QCOMPARE(child<QGroupBox>("groupBox_OutPhase8")->width(), 110);
    QCOMPARE(child<QGroupBox>("groupBox_PreventNoiseB")->width(), 110);
    QCOMPARE(child<QLineEdit>("lineEdit_OutDelayedG_2")->width(), 70);
    QCOMPARE(child<QCheckBox>("checkBox_OutPhase2")->layoutDirection(), Qt::RightToLeft);
    QVERIFY(child<QWidget>("widget_Line")->width() >= 300);
    // Every row lies inside the page at the form's size.
    for (QGroupBox *box : page->findChildren<QGroupBox *>()) {
        // Maps the box's corner into page coordinates, so nested boxes are checked against the
        // page's own rectangle.
        const QRect inPage(box->mapTo(page, QPoint(0, 0)), box->size());
        QVERIFY2(page->rect().contains(inPage), qPrintable(box->objectName()));
    }
}

void TestDelayedView::typedDelayStoresAndShows_data()
{
    // Delays are stored in tenths of a millisecond and capped at 500 (50 ms); negative text stores
    // 0 and digits past the first decimal are dropped, so "12.35" stores 123 and shows "12.3ms".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("ms");
    // The metres edit shows the stored milliseconds times 0.34: 12.3 × 0.34 = 4.182, 0.7 × 0.34 =
    // 0.238, 50 × 0.34 = 17.
    QTest::addColumn<QString>("metres");

    QTest::newRow("50") << "50" << 500 << "50ms"
                        << "17m";
    QTest::newRow("60") << "60" << 500 << "50ms"
                        << "17m";
    QTest::newRow("9999") << "9999" << 500 << "50ms"
                          << "17m";
    QTest::newRow("0") << "0" << 0 << "0ms"
                       << "0m";
    QTest::newRow("-3") << "-3" << 0 << "0ms"
                        << "0m";
    QTest::newRow("0.7") << "0.7" << 7 << "0.7ms"
                         << "0.238m";
    QTest::newRow("12.35 shows what is stored") << "12.35" << 123 << "12.3ms"
                                                << "4.182m";
    QTest::newRow("4.9999") << "4.999" << 49 << "4.9ms"
                            << "1.666m";
    QTest::newRow("49.9") << "49.9" << 499 << "49.9ms"
                          << "16.966m";
}

void TestDelayedView::typedDelayStoresAndShows()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QFETCH(QString, ms);
    QFETCH(QString, metres);

    // Input B is index 1, so its frame starts 07 01 and carries the stored tenths low byte first:
    // 123 becomes 7B 00.
    type("lineEdit_InputDelayedB1", typed);
    QCOMPARE(int(AllData::ChData.InCh[1].Delay), stored);
    QCOMPARE(child<QLineEdit>("lineEdit_InputDelayedB1")->text(), ms);
    QCOMPARE(child<QLineEdit>("lineEdit_InputDelayedB2")->text(), metres);
    QCOMPARE(child<DLineEdit>("lineEdit_InputDelayedB1")->value(), stored);
    const QByteArray payload =
        hex("0701") + QByteArray(1, char(stored & 0xFF)) + QByteArray(1, char(stored >> 8));
    // Exactly one frame, also for text that was clamped.
    QCOMPARE(frames->payloads, QList<QByteArray>{payload});

    // Outputs go out on their own wire channel.
    frames->payloads.clear();
    // Output H is index 7; its channel byte is 0B, four above the index, as with every output
    // frame in these tests.
    type("lineEdit_OutDelayedH_1", typed);
    QCOMPARE(int(AllData::ChData.OutCh[7].Delay), stored);
    QCOMPARE(frames->payloads.value(0).left(2), hex("070B"));
    QCOMPARE(child<QLineEdit>("lineEdit_OutDelayedH_2")->text(), metres);
}

void TestDelayedView::everyTenthLandsOnItsOwnStep()
{
    // At most five characters can be typed.
    auto *edit = child<QLineEdit>("lineEdit_InputDelayedA1");
    // Typing stops at five characters, so the last key of "12.345" is dropped.
    edit->clear();
    QTest::keyClicks(edit, "12.345");
    QCOMPARE(edit->text(), QString("12.34"));

    // Each of the 501 texts from 0.0 to 50.0 must give its own tenth, so no step is skipped or
    // merged when text is converted.
    for (int tenths = 0; tenths <= 500; ++tenths) {
        const QString text = QString::number(tenths / 10) + '.' + QString::number(tenths % 10);
        QCOMPARE(DelayedView::delayOfTypedText(text), tenths);
    }
    QCOMPARE(DelayedView::delayOfTypedText("12.35"), 123);
    // Text without digits yields 0.
    QCOMPARE(DelayedView::delayOfTypedText("ms"), 0);
}

void TestDelayedView::steppedDelayFollowsTheLinkGroup()
{
    // Inputs A and B form a link group; C stays outside it and keeps its 30.
    AllData::ChData.InCh[0].LinkList = {0, 1};
    AllData::ChData.InCh[1].LinkList = {0, 1};
    AllData::ChData.InCh[0].Delay = 122;
    page->refreshFromData();
    // Up adds one tenth: 122 becomes 123 on both members and both rows show 12.3ms and 4.182m, yet
    // a single frame goes out, for the edited channel 0.
    QTest::keyClick(child<QLineEdit>("lineEdit_InputDelayedA1"), Qt::Key_Up);
    QCOMPARE(AllData::ChData.InCh[0].Delay, qint16(123));
    QCOMPARE(AllData::ChData.InCh[1].Delay, qint16(123));
    QCOMPARE(AllData::ChData.InCh[2].Delay, qint16(30));
    for (const char *row : {"A", "B"}) {
        QCOMPARE(child<QLineEdit>(QString("lineEdit_InputDelayed%1%2").arg(row).arg(1))->text(),
                 QString("12.3ms"));
        QCOMPARE(child<QLineEdit>(QString("lineEdit_InputDelayed%1%2").arg(row).arg(2))->text(),
                 QString("4.182m"));
    }
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("07007B00")});

    // A later notch on the member steps from the shared value.
    frames->payloads.clear();
    // A wheel notch of 120 upward on member B starts from the shared 123 and stores 124; the frame
    // names channel 1, the edited one.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(child<QLineEdit>("lineEdit_InputDelayedB1"), &wheel);
    QCOMPARE(AllData::ChData.InCh[0].Delay, qint16(124));
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("07017C00")});

    // Typed into a linked output group.
    AllData::ChData.OutCh[2].LinkList = {2, 5};
    AllData::ChData.OutCh[5].LinkList = {2, 5};
    frames->payloads.clear();
    // Typed on output F (index 5) of the group {2, 5}: output C takes 33 too and its edit reports
    // value 33 and channel 2, while the frame's channel byte 09 belongs to F.
    type("lineEdit_OutDelayedF_1", "3.3");
    QCOMPARE(AllData::ChData.OutCh[2].Delay, qint16(33));
    QCOMPARE(child<QLineEdit>("lineEdit_OutDelayedC_1")->text(), QString("3.3ms"));
    QCOMPARE(child<DLineEdit>("lineEdit_OutDelayedC_1")->value(), 33);
    QCOMPARE(child<DLineEdit>("lineEdit_OutDelayedC_1")->num(), 2);
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("07092100")});
}

void TestDelayedView::steppingStopsAtTheLimits()
{
    // Output A sits at the top limit, B one tenth above zero, and C holds 900, beyond the 500
    // limit.
    AllData::ChData.OutCh[0].Delay = 500;
    AllData::ChData.OutCh[1].Delay = 1;
    AllData::ChData.OutCh[2].Delay = 900; // from a file: out of range
    page->refreshFromData();
    // A stored value beyond the limit shows clamped, as 50ms.
    QCOMPARE(child<QLineEdit>("lineEdit_OutDelayedC_1")->text(), QString("50ms"));
    // Up at 500 changes nothing and sends nothing.
    QTest::keyClick(child<QLineEdit>("lineEdit_OutDelayedA_1"), Qt::Key_Up);
    QVERIFY(frames->payloads.isEmpty());
    QTest::keyClick(child<QLineEdit>("lineEdit_OutDelayedB_1"), Qt::Key_Down);
    QCOMPARE(AllData::ChData.OutCh[1].Delay, qint16(0));
    QCOMPARE(child<QLineEdit>("lineEdit_OutDelayedB_1")->text(), QString("0ms"));
    // Down from 900 steps from the clamped 500 and stores 499, sent as F3 01.
    QTest::keyClick(child<QLineEdit>("lineEdit_OutDelayedC_1"), Qt::Key_Down);
    QCOMPARE(AllData::ChData.OutCh[2].Delay, qint16(499));
    QCOMPARE(frames->payloads, (QList<QByteArray>{hex("07050000"), hex("0706F301")}));
}

void TestDelayedView::polarityFollowsTheLinkGroup()
{
    for (int o : {2, 3, 4})
        AllData::ChData.OutCh[o].LinkList = {2, 3, 4};
    // Clicking output 3's box (index 2) sets 127 on all three linked members and ticks their boxes
    // while output F stays 0; the single frame 08 06 7F names the clicked output's channel 6.
    QTest::mouseClick(child<QCheckBox>("checkBox_OutPhase3"), Qt::LeftButton);
    for (int o : {2, 3, 4})
        QCOMPARE(AllData::ChData.OutCh[o].Phase, quint8(127));
    QCOMPARE(AllData::ChData.OutCh[5].Phase, quint8(0));
    QVERIFY(child<QCheckBox>("checkBox_OutPhase4")->isChecked());
    QVERIFY(child<QCheckBox>("checkBox_OutPhase5")->isChecked());
    QVERIFY(!child<QCheckBox>("checkBox_OutPhase6")->isChecked());
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("08067F")});

    frames->payloads.clear();
    // Inputs use their index as the channel byte: input D sends 08 03 7F.
    QTest::mouseClick(child<QCheckBox>("checkBox_InputPhaseD"), Qt::LeftButton);
    QCOMPARE(AllData::ChData.InCh[3].Phase, quint8(127));
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("08037F")});
}

void TestDelayedView::strayPolarityShowsCheckedAndClears()
{
    // Input A holds 1, neither 0 nor 127, and still shows checked.
    AllData::ChData.InCh[0].Phase = 1;
    AllData::ChData.InCh[0].LinkList = {0, 2};
    AllData::ChData.InCh[2].LinkList = {0, 2};
    AllData::ChData.InCh[2].Phase = 127;
    page->refreshFromData();
    auto *box = child<QCheckBox>("checkBox_InputPhaseA");
    QVERIFY(box->isChecked());
    // The click clears the whole group to 0, unticks C and sends one frame for A with 00.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(AllData::ChData.InCh[0].Phase, quint8(0));
    QCOMPARE(AllData::ChData.InCh[2].Phase, quint8(0));
    QVERIFY(!child<QCheckBox>("checkBox_InputPhaseC")->isChecked());
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("080000")});
}

void TestDelayedView::antiFeedbackFollowsTheLinkGroup()
{
    AllData::ChData.InCh[0].LinkList = {0, 2};
    AllData::ChData.InCh[2].LinkList = {0, 2};
    // Clicking C's box in the group {0, 2} sets 127 on A and C and ticks A; the frame 0A 02 7F
    // names input C.
    QTest::mouseClick(child<QCheckBox>("checkBox_PreventNoiseC"), Qt::LeftButton);
    QCOMPARE(AllData::ChData.InCh[0].AntiFeedback, quint8(127));
    QCOMPARE(AllData::ChData.InCh[2].AntiFeedback, quint8(127));
    QVERIFY(child<QCheckBox>("checkBox_PreventNoiseA")->isChecked());
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("0A027F")});
    // Outputs have no anti-feedback box.
    QCOMPARE(page->findChildren<QCheckBox *>(QRegularExpression("PreventNoise")).size(), 4);
}

void TestDelayedView::refreshShowsEveryChannelAndSendsNothing()
{
    // Values off the defaults, so the refresh must show each of them while sending no frame.
    AllData::ChData.InCh[3].Phase = 127;
    AllData::ChData.InCh[1].AntiFeedback = 127;
    AllData::ChData.OutCh[6].Phase = 127;
    AllData::ChData.OutCh[4].Delay = 123;
    page->refreshFromData();
    QVERIFY(frames->payloads.isEmpty());
    QVERIFY(child<QCheckBox>("checkBox_InputPhaseD")->isChecked());
    QVERIFY(child<QCheckBox>("checkBox_PreventNoiseB")->isChecked());
    QVERIFY(child<QCheckBox>("checkBox_OutPhase7")->isChecked());
    QVERIFY(!child<QCheckBox>("checkBox_OutPhase1")->isChecked());
    QCOMPARE(child<QLineEdit>("lineEdit_OutDelayedE_1")->text(), QString("12.3ms"));
    QCOMPARE(child<QLineEdit>("lineEdit_OutDelayedE_2")->text(), QString("4.182m"));
    QCOMPARE(child<QLineEdit>("lineEdit_InputDelayedC1")->text(), QString("3ms"));
    // The edit reports the channel index it belongs to, 4 for output E; the metres edit takes no
    // focus.
    QCOMPARE(child<DLineEdit>("lineEdit_OutDelayedE_1")->num(), 4);
    QCOMPARE(child<QLineEdit>("lineEdit_OutDelayedE_2")->focusPolicy(), Qt::NoFocus);
}

void TestDelayedView::leavingAnUnchangedEditSendsNothing()
{
    page->show();
    // Focus changes by click need an active window.
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    // Clicking into A, then into B and pressing Return without typing must leave A's 10 in place
    // and send nothing.
    QTest::mouseClick(child<QLineEdit>("lineEdit_InputDelayedA1"), Qt::LeftButton);
    QTest::mouseClick(child<QLineEdit>("lineEdit_OutDelayedB_1"), Qt::LeftButton);
    QTest::keyClick(child<QLineEdit>("lineEdit_OutDelayedB_1"), Qt::Key_Return);
    QVERIFY(frames->payloads.isEmpty());
    QCOMPARE(AllData::ChData.InCh[0].Delay, qint16(10));
}

void TestDelayedView::typingEditsTheNumber_data()
{
    // Keys typed after a click into the edit: '\n' Return, '\b' Backspace,
    // '^' Up, '>' End; other characters as they are.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");     // while the edit keeps the focus
    QTest::addColumn<QString>("payloads"); // sent, in hex, space-separated

    // Output 3 shows 10.2ms (102) before.
    QTest::newRow("the number is replaced") << "9999\n"
                                            << 500 << "50ms"
                                            << "0706F401";
    // End leaves the selection, Backspace drops the 2, so "10." plus 5 commits 105 (0x69).
    QTest::newRow("the number is edited") << ">\b5\n"
                                          << 105 << "10.5ms"
                                          << "07066900";
    // Return commits 33 and the edit keeps the focus; typing 5 extends the text to "3.35", which
    // the second Return commits as 33 again, so the same frame goes out twice.
    QTest::newRow("typing after Return edits the new number") << "3.3\n5\n"
                                                              << 33 << "3.3ms"
                                                              << "07062100 07062100";
    // Up steps 102 to 103 and sends it at once; Backspace then turns "10.3" into "10." and 7
    // commits 107 (0x6B).
    QTest::newRow("typing after a step edits the stepped number") << "^\b7\n"
                                                                  << 107 << "10.7ms"
                                                                  << "07066700 07066B00";
    // Return on the untouched number sends nothing, and while focused the edit still shows the
    // bare number.
    QTest::newRow("Return alone commits nothing") << "\n"
                                                  << 102 << "10.2"
                                                  << "";
}

// What a user does: click into the edit showing "10.2ms" and type.
void TestDelayedView::typingEditsTheNumber()
{
    QFETCH(QString, keys);
    QFETCH(int, stored);
    QFETCH(QString, text);
    QFETCH(QString, payloads);

    page->show();
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    // Output C (index 2) holds 102 from init.
    auto *edit = child<QLineEdit>("lineEdit_OutDelayedC_1");
    QCOMPARE(edit->text(), QString("10.2ms"));
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(edit->hasFocus());
    // The number alone, selected, so that typing replaces it.
    QCOMPARE(edit->text(), QString("10.2"));
    QTRY_COMPARE(edit->selectedText(), QString("10.2"));
    const QHash<QChar, Qt::Key> special = {
        {'\n', Qt::Key_Return}, {'\b', Qt::Key_Backspace}, {'^', Qt::Key_Up}, {'>', Qt::Key_End}};
    // Characters found in special are sent as their keys, all others as typed characters.
    for (const QChar key : keys) {
        if (special.contains(key))
            QTest::keyClick(edit, special[key]);
        else
            QTest::keyClick(edit, key.toLatin1());
    }
    QCOMPARE(int(AllData::ChData.OutCh[2].Delay), stored);
    QCOMPARE(edit->text(), text);
    QStringList sent;
    // Payloads become upper-case hex joined by spaces, so the data column compares as one string;
    // an empty column means no frame.
    for (const QByteArray &payload : qAsConst(frames->payloads))
        sent << payload.toHex().toUpper();
    QCOMPARE(sent.join(' '), payloads.toUpper());

    // Leaving it: the unit is back, nothing more is sent.
    const int before = frames->payloads.size();
    QTest::mouseClick(child<QLineEdit>("lineEdit_OutDelayedD_1"), Qt::LeftButton);
    // The expected text is built with EditorSupport::msText from the stored tenths.
    QCOMPARE(edit->text(), EditorSupport::msText(AllData::delayToMs(stored)));
    QCOMPARE(frames->payloads.size(), before);
    QCOMPARE(int(AllData::ChData.OutCh[2].Delay), stored);
}

void TestDelayedView::checkedBoxesStandOut()
{
    // Output 1 is checked and output 2 unchecked, for the pixel comparison.
    AllData::ChData.OutCh[0].Phase = 127;
    page->refreshFromData();
    page->resize(1115, 626);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The indicator's middle: a checked box is filled, an unchecked one dark.
    const auto middle = [this](const char *name) {
        auto *box = child<QCheckBox>(name);
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        return box->grab().toImage().pixelColor(indicator.center());
    };
    const QColor checked = middle("checkBox_OutPhase1");
    const QColor unchecked = middle("checkBox_OutPhase2");
    // QColor lightness runs 0 to 255, so a gap above 100 demands clearly different fills.
    QVERIFY2(qAbs(checked.lightness() - unchecked.lightness()) > 100,
             qPrintable(checked.name() + " " + unchecked.name()));
}

void TestDelayedView::focusMarkFollowsClicks()
{
    page->show();
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    // The mark: yellow background, red text.
    const QString marked = "background-color: rgb(255, 255, 127);color: rgb(255, 0, 0);";
    auto *edit = child<QLineEdit>("lineEdit_OutDelayedD_1");
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(edit->styleSheet(), marked);
    // Focusing anything else, here a check box, removes the mark.
    QTest::mouseClick(child<QCheckBox>("checkBox_PreventNoiseA"), Qt::LeftButton);
    QCOMPARE(edit->styleSheet(), QString());
}

void TestDelayedView::variantHidesRows_data()
{
    QTest::addColumn<QByteArray>("variant");
    QTest::addColumn<bool>("inputC");
    QTest::addColumn<bool>("inputD");
    QTest::addColumn<bool>("outputs7And8");

    // Each row is keyed by handshake bytes: input C shows with more than two inputs, D with more
    // than three, outputs 7 and 8 with more than six.
    const auto addRow = [](const QByteArray &bytes, const variants::Variant &v) {
        QTest::addRow("variant %d, %s", v.code, bytes.toHex().constData())
            << bytes << (v.inputs > 2) << (v.inputs > 3) << (v.outputs > 6);
    };
    for (const variants::Variant &v : variants::all())
        addRow(v.handshake, v);
    // Two more handshakes with other bytes, expected to behave as variants 3 and 4.
    addRow(QByteArray("\x03\x03", 2), variants::of(3));
    addRow(QByteArray("\x04\x09", 2), variants::of(4));
}

void TestDelayedView::variantHidesRows()
{
    QFETCH(QByteArray, variant);
    QFETCH(bool, inputC);
    QFETCH(bool, inputD);
    QFETCH(bool, outputs7And8);

    // The page is shown so that isVisible reflects what applyDeviceType hid.
    page->show();
    AllData::DeviceType = variant;
    page->applyDeviceType();
    for (const char *box : {"groupBox_Input", "groupBox_InputPhase", "groupBox_PreventNoise"}) {
        QCOMPARE(child<QGroupBox>(QString(box) + "C")->isVisible(), inputC);
        QCOMPARE(child<QGroupBox>(QString(box) + "D")->isVisible(), inputD);
        // Input B and output 6 stay visible under every row.
        QVERIFY(child<QGroupBox>(QString(box) + "B")->isVisible());
    }
    for (const char *box : {"groupBox_OutDelayed", "groupBox_OutPhase"}) {
        QCOMPARE(child<QGroupBox>(QString(box) + "7")->isVisible(), outputs7And8);
        QCOMPARE(child<QGroupBox>(QString(box) + "8")->isVisible(), outputs7And8);
        QVERIFY(child<QGroupBox>(QString(box) + "6")->isVisible());
    }
    // A handshake naming none of the codes changes nothing.
    AllData::DeviceType = QByteArray("\x09\x00", 2);
    page->applyDeviceType();
    QCOMPARE(child<QGroupBox>("groupBox_InputD")->isVisible(), inputD);
}

void TestDelayedView::routingDisplayShowsTheRoutes()
{
    AllData::ChData.InCh[0].Route[1] = 1;
    AllData::ChData.InCh[3].Route[7] = 5;
    AllData::ChData.InCh[2].Route[0] = 0;
    // A one-byte device type.
    AllData::DeviceType = QByteArray("\x02", 1);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    auto *routes = child<TQWidget>("widget_Line");
    // The routing display on this page is read-only.
    QVERIFY(!routes->isEditable());
    // Routes of channels the variant lacks are kept all the same.
    QTRY_COMPARE(routes->routes().value(0), QList<int>{1});
    QCOMPARE(routes->routes().value(3), QList<int>{7});
    QCOMPARE(routes->routes().value(2), QList<int>{});
    QVERIFY(frames->payloads.isEmpty());

    AllData::ChData.InCh[0].Route[1] = 0;
    // No refresh is called: repainting one edit of the page is expected to let the display pick up
    // the cleared route.
    child<QLineEdit>("lineEdit_OutDelayedF_1")->update();
    QTRY_COMPARE(routes->routes().value(0), QList<int>{});
}

void TestDelayedView::languageChangeRenewsTitles()
{
    QTranslator english;
    // Installing a translator sends the application a language-change event, so the titles are
    // polled until it is delivered.
    QVERIFY(english.load(":/img/image/ch.qm"));
    QCoreApplication::installTranslator(&english);
    QTRY_COMPARE(child<QGroupBox>("groupBox_OutDelayed3")->title(), QString("Out 3 Delay"));
    QCOMPARE(child<QGroupBox>("groupBox_InputB")->title(), QString("Input B Delay"));
    QCOMPARE(child<QGroupBox>("groupBox_PreventNoiseA")->title(), QString("Feedback"));
    QCOMPARE(child<QGroupBox>("groupBox_OutPhase8")->title(), QString("Polarity"));
    QCOMPARE(child<QCheckBox>("checkBox_PreventNoiseD")->text(), QString("Enabel"));
    QCOMPARE(child<QCheckBox>("checkBox_OutPhase8")->text(), QString("180"));
    QCoreApplication::removeTranslator(&english);
    // Removing the translator brings back the untranslated title.
    QTRY_COMPARE(child<QGroupBox>("groupBox_PreventNoiseA")->title(), QString("防啸叫"));
}

VELMORA_TEST_MAIN(TestDelayedView)
#include "tst_delayedview.moc"
