// Every text of the work area, the home page and the password dialogs fits
// the size its form fixes, in Chinese and in English, with the interface font.

#include "testmain.h"
#include "workareafixture.h"

#include "changepasswordview.h"
#include "dlineedit.h"
#include "functionview.h"
#include "startup.h"
#include "userpasswordview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace workarea;

namespace
{

// Room for text inside a button's or an edit's frame, per side.
constexpr int buttonFrame = 2;
// Per side as well, so a 100 px edit leaves 92 px for its text, where a 100 px button leaves 96
// px.
constexpr int editFrameAndMargin = 4;

// Builds one failure line, such as a 120 px text in a label whose contents are 100 px wide reading
// "needs 120 px, has 100".
QString describe(const QWidget *widget, const QString &text, int needed, int room)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4")
        .arg(widget->objectName(), text)
        .arg(needed)
        .arg(room);
}

// The texts of the visible widgets under root that do not fit, one line each.
QStringList cutTexts(QWidget *root)
{
    QStringList cut;
    // Width and height are checked apart, so one widget can add two lines: a text too wide and too
    // tall for its room is listed twice.
    const auto check = [&cut](const QWidget *w, const QString &text, int roomWidth,
                              int roomHeight) {
        // Nothing is drawn, so nothing can be cut; icon-only buttons and untitled group boxes pass
        // here.
        if (text.isEmpty())
            return;
        // The widget's own font is measured, so a font the form sets on a single widget counts,
        // not only the application's.
        const QFontMetrics metrics(w->font());
        const int width = metrics.horizontalAdvance(text);
        if (width > roomWidth)
            cut << describe(w, text, width, roomWidth);
        if (metrics.height() > roomHeight)
            cut << describe(w, text, metrics.height(), roomHeight) + " (height)";
    };
    // The search is recursive, so widgets inside nested layouts and pages are all reached.
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Widgets hidden relative to root, such as pages not shown in a stacked widget, are
        // skipped, since the user cannot see their texts.
        if (!w->isVisibleTo(root))
            continue;
        // Radio buttons and check boxes must be tested before QAbstractButton, which they also
        // derive from; the style's contents rect leaves out the indicator, so only the text's real
        // room is measured.
        if (auto *radio = qobject_cast<QRadioButton *>(w)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            const QRect room =
                radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
            check(radio, radio->text(), room.width(), room.height());
        } else if (auto *box = qobject_cast<QCheckBox *>(w)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect room =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            check(box, box->text(), room.width(), room.height());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // Tool buttons are measured against their full height; other buttons lose the frame at
            // top and bottom as well as at the sides.
            if (qobject_cast<QToolButton *>(w))
                check(button, button->text(), button->width() - 2 * buttonFrame, button->height());
            else
                check(button, button->text(), button->width() - 2 * buttonFrame,
                      button->height() - 2 * buttonFrame);
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            // A word-wrapped label can break its text over lines, so its one-line width sets no
            // limit.
            if (!label->wordWrap())
                check(label, label->text(), label->contentsRect().width(),
                      label->contentsRect().height());
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // Password and no-echo edits do not show their text, so only normal edits are
            // measured.
            if (edit->echoMode() == QLineEdit::Normal)
                check(edit, edit->text(), edit->width() - 2 * editFrameAndMargin,
                      edit->height() - 2 * buttonFrame);
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            check(group, group->title(), group->width(), group->height());
        }
    }
    // An empty list means every visible text fits.
    return cut;
}

} // namespace

class TestTextsFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void workAreaAndHomePage_data();
    void workAreaAndHomePage();
    void passwordDialogs_data();
    void passwordDialogs();
    void inputPage_data();
    void inputPage();

private:
    // Language 1 installs the English catalogue; any other value installs nothing and leaves the
    // texts as the forms hold them.
    void setLanguage(int language);

    // Made the current directory for the run, so relative paths resolve inside a folder that is
    // removed with the test object.
    QTemporaryDir dir;
    QTranslator english;
};

void TestTextsFit::initTestCase()
{
    QVERIFY(dir.isValid());
    QDir::setCurrent(dir.path());
    startup::registerMetaTypes();
    startup::applyInterfaceFont();
    // A failed load would let the English rows measure untranslated texts and still pass.
    QVERIFY(english.load(startup::catalogueFor(1)));
}

void TestTextsFit::init()
{
    // Each row starts from an empty store, so the gains and compressor values one row sets never
    // reach the next.
    resetStore();
}

void TestTextsFit::cleanup()
{
    // Removed after every row, so a Chinese row that follows an English one sees no English text.
    QApplication::removeTranslator(&english);
    AllData::language = 0;
}

void TestTextsFit::setLanguage(int language)
{
    AllData::language = language;
    if (language == 1)
        QApplication::installTranslator(&english);
}

void TestTextsFit::workAreaAndHomePage_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese") << 0;
    QTest::newRow("English") << 1;
}

void TestTextsFit::workAreaAndHomePage()
{
    QFETCH(int, language);
    FunctionView view;
    // The LanguageChange events are sent directly to every child and then the view, so each
    // retranslation has run before any text is measured.
    setLanguage(language);
    QEvent change(QEvent::LanguageChange);
    for (QWidget *w : view.findChildren<QWidget *>())
        QApplication::sendEvent(w, &change);
    QApplication::sendEvent(&view, &change);
    // The widest gain texts: the lowest step above "Off" and a typical one.
    AllData::ChData.InCh[0].Gain = 1;
    // Output 8 is lineEdit_Out8 below; the two expected texts, 110 steps apart and 27.5 dB apart,
    // give a quarter dB per step.
    AllData::ChData.OutCh[7].Gain = 111;
    // The views read the store only when refreshed, so the gains set above appear in the edits
    // only after this call.
    view.refreshAll();
    view.resize(1290, 700); // the main window's fixed work-area size
    view.show();
    // Only once the window is exposed have the layouts given every widget the size that is
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The input page has an edit of the same name; the home page's is meant.
    auto *home = view.findChild<QWidget *>("page_Home");
    QCOMPARE(home->findChild<QLineEdit *>("lineEdit_InputA")->text(), QStringLiteral("-39.75"));
    QCOMPARE(view.findChild<QLineEdit *>("lineEdit_Out8")->text(), QStringLiteral("-12.25"));
    // These compares prove the translator is in effect; without them an English row could pass
    // while measuring the Chinese texts.
    if (language == 1) {
        QCOMPARE(view.findChild<QPushButton *>("pushButton_CompressorsA")->text(),
                 QStringLiteral("Compressor"));
        QCOMPARE(view.findChild<QRadioButton *>("radioButton_WhiteNoise")->text(),
                 QStringLiteral("White Noise"));
    }
    const QStringList cut = cutTexts(&view);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void TestTextsFit::passwordDialogs_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("change");
    QTest::newRow("change, Chinese") << 0 << true;
    QTest::newRow("change, English") << 1 << true;
    QTest::newRow("entry, Chinese") << 0 << false;
    QTest::newRow("entry, English") << 1 << false;
}

void TestTextsFit::passwordDialogs()
{
    QFETCH(int, language);
    QFETCH(bool, change);
    setLanguage(language);
    // The scoped pointer deletes the dialog when the row ends, also when a QVERIFY returns early.
    QScopedPointer<QWidget> dialog(change ? static_cast<QWidget *>(new ChangePassWordView)
                                          : static_cast<QWidget *>(new UserPassWordView));
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(dialog.data(), &languageChange);
    // Sized before showing, so the layout settles at the size the main window gives the dialog.
    dialog->resize(350, 180); // the sub-window size the main window fixes
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    if (change && language == 1)
        QCOMPARE(dialog->findChild<QLabel *>("label_InputPassWordNew")->text(),
                 QStringLiteral("New PassWord:"));
    const QStringList cut = cutTexts(dialog.data());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

void TestTextsFit::inputPage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("geq");
    QTest::newRow("graphic EQ, Chinese") << 0 << true;
    QTest::newRow("graphic EQ, English") << 1 << true;
    QTest::newRow("dynamic EQ, Chinese") << 0 << false;
    QTest::newRow("dynamic EQ, English") << 1 << false;
}

// The input page's longest texts: the longest compressor times, negative
// dB and dBu values with decimals.
void TestTextsFit::inputPage()
{
    QFETCH(int, language);
    QFETCH(bool, geq);
    FunctionView view;
    setLanguage(language);
    QEvent change(QEvent::LanguageChange);
    for (QWidget *w : view.findChildren<QWidget *>())
        QApplication::sendEvent(w, &change);
    InChannel &in = AllData::ChData.InCh[0];
    // Full band counts make every EQ band's widgets visible and measured.
    in.GEQCount = AllData::GeqBands;
    in.DEQCount = AllData::DeqBands;
    in.Comp[0] = 1;
    in.Comp[1] = 100;
    in.Comp[2] = 126;
    in.Comp[3] = 127;
    for (int b = 0; b < AllData::DeqBands; ++b) {
        // These values must match the expected "-12.2dB" text checked below; changing them changes
        // that text.
        in.DEQGain[b] = 89;
        in.DEQQ[b] = 149;
        in.DEQFreq[b] = 19999;
        in.DEQStart[b] = 0;
        in.DEQClose[b] = 0;
        in.DEQType[b] = 2;
    }
    // 1 selects the graphic EQ page and 0 the dynamic EQ page, which this row then measures.
    AllData::ChData.InEqPage = geq ? 1 : 0;
    view.resize(1290, 700); // the main window's fixed work-area size
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The input page is shown only through its page button, as a user reaches it; setting the page
    // directly would skip the code the click runs.
    QTest::mouseClick(view.pageButtonAt(FirstInputPage), Qt::LeftButton);
    auto *page = view.findChild<QWidget *>("page_Input");
    QVERIFY(page->isVisible());
    QCOMPARE(page->findChild<QLineEdit *>("lineEdit_InputA_4")->text(), QStringLiteral("2000ms"));
    // The dynamic EQ gain edit is visible only on the dynamic EQ page, so its text is checked only
    // there.
    if (!geq)
        QCOMPARE(page->findChild<QLineEdit *>("lineEdit_Gain1")->text(), QStringLiteral("-12.2dB"));
    const QStringList cut = cutTexts(page);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

VELMORA_TEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
