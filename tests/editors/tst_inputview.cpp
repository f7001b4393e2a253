// The input page with its graphic-EQ and dynamic-EQ panels: every control
// stores its value, copies it across the link group and hands one frame per
// change to the outgoing-data handler; refreshes only show.

#include "inputpagefixture.h"
#include "testmain.h"

#include "chartview.h"
#include "comp_view.h"
#include "dlineedit.h"
#include "startup.h"
#include "variants.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace inputpage;
using workarea::hex;
using workarea::typeInto;

namespace
{
using Frames = QList<QByteArray>;

// Style sheet that the test expects on the tool button of the panel being shown, either GEQ or
// DEQ, after construction or a panel switch; the other button's sheet is not checked.
const QString ActiveStyle =
    QStringLiteral("QToolButton{background-color: rgb(194, 167, 106);border-bottom-left-radius:7px;"
                   "border-bottom-right-radius:7px;}");
// Gold and Dark are the two sheets a straight-through button switches between. A refresh of a band
// that is on shows Gold, and a click from there shows Dark (straightThroughToggles).
const QString Gold = QStringLiteral("QPushButton{background-color: rgb(194, 167, 106);}");
const QString Dark = QStringLiteral("QPushButton{background-color: rgb(122, 100, 47);}");
// Sheet a DLineEdit carries while it holds the page's focus mark; an unmarked field has an empty
// sheet (focusMarks).
const QString Marked =
    QStringLiteral("background-color: rgb(255, 255, 127);color: rgb(255, 0, 0);");

// Turns hex texts into the list of payloads expected from sent->take(), in order. For example,
// frames({"0B0300000F", "0B0400000F"}) expects a start-level frame followed by a close-level
// frame.
Frames frames(std::initializer_list<const char *> texts)
{
    Frames out;
    for (const char *text : texts)
        out << hex(text);
    return out;
}

// A raw field of an input record named as in the tables below.
int field(int ch, const QString &name, int band)
{
    // Reads the stored record straight from AllData, not from any widget, so the tables can check
    // what was stored apart from what is shown.
    const InChannel &r = AllData::ChData.InCh[ch];
    if (name == "Comp")
        return r.Comp[band];
    if (name == "GEQGain")
        return r.GEQGain[band];
    if (name == "DEQGain")
        return r.DEQGain[band];
    if (name == "DEQQ")
        return r.DEQQ[band];
    if (name == "DEQFreq")
        return r.DEQFreq[band];
    if (name == "DEQType")
        return r.DEQType[band];
    if (name == "DEQOn")
        return r.DEQOn[band];
    if (name == "DEQStart")
        return r.DEQStart[band];
    if (name == "DEQClose")
        return r.DEQClose[band];
    // Any name outside this list ends the run with qFatal, so a typing mistake in a data table
    // cannot silently compare against some unrelated value.
    qFatal("unknown field %s", qPrintable(name));
    return -1;
}
} // namespace

// Drives an InputView on its own, without a main window or device. PageFrames collects what the
// page hands on for sending, and each check compares that list with the AllData store and the
// widgets.
class TestInputView : public QObject
{
    Q_OBJECT

private slots:
    // Registers the program's meta types once, before any page is built or any signal spy is made.
    void initTestCase();
    // Builds a fresh page and frame collector for every test function and every data row, so no
    // row inherits widget state or pending frames from an earlier one.
    void init();
    void cleanup();

    void afterConstructionTheGraphicEqShows();
    void refreshSendsNothing_data();
    void refreshSendsNothing();
    void refreshDrawsTheStoredGraphicEqQBytes_data();
    void refreshDrawsTheStoredGraphicEqQBytes();
    void valuesBeyondRangeAreLimitedForTheWidgets();
    void allOnesImageShowsWhatTheFadersShow_data();
    void allOnesImageShowsWhatTheFadersShow();
    void graphicEqScaleReadsTrue();

    void compressorControls_data();
    void compressorControls();
    void compressorResetIsOneBulkFrame();
    void compressorCurveDrawsTheShownValuesWhileEditing();

    void graphicEqFaders_data();
    void graphicEqFaders();
    void qTypeSwitchRewritesQBytes();
    void qTypeOnALinkedInputRewritesEveryMembersQBytes_data();
    void qTypeOnALinkedInputRewritesEveryMembersQBytes();
    void straightThroughToggles();
    void graphicEqResetIsOneBulkFrameAndSetsQBytes();

    void panelSwitchingStoresInEqPage();

    void dynamicEqControls_data();
    void dynamicEqControls();
    void startAndCloseLevels_data();
    void startAndCloseLevels();
    void dynamicEqResetIsOneBulkFrame();

    void draggingADynamicEqBandSendsItsCommand();
    void chartReadoutShowsTheStoredGain();
    void chartEditsDoNothingUnderTheGraphicEq();
    void otherChartItemsAreNeverDynamicEqBands_data();
    void otherChartItemsAreNeverDynamicEqBands();

    void linkedInputsReceiveEveryEdit();
    void linkedInputsReceiveDynamicEqFaderAndChartEdits();
    void channelButtons();
    void deviceVariantHidesChannelButtons_data();
    void deviceVariantHidesChannelButtons();
    void focusMarks();
    void graphicEqClearsFocusFirst();
    void languageChangeSetsRunTimeTexts();
    void englishCatalogueHoldsThePageTexts();

private:
    template <typename T> T *child(const QString &name) const
    {
        return workarea::requireChild<T>(page.get(), name);
    }
    void show(int ch, bool geq);
    void act(const QString &action, const QString &name, const QString &value);

    std::unique_ptr<InputView> page;
    std::unique_ptr<PageFrames> sent;
};

void TestInputView::initTestCase()
{
    // Meta types are registered only here, in initTestCase, so they are in place for every test
    // that follows.
    startup::registerMetaTypes();
}

void TestInputView::init()
{
    // The inputs are reset to the fixture's known values before the page exists, so the
    // constructor and the first refresh see the same starting store in every row.
    resetInputs();
    page = std::make_unique<InputView>();
    page->resize(1200, 560);
    // The collector is bound to this page and records every frame the page hands to the
    // outgoing-data handler until take() empties it.
    sent = std::make_unique<PageFrames>(page.get());
}

void TestInputView::cleanup()
{
    // The collector goes first because it was built on the page.
    sent.reset();
    page.reset();
}

void TestInputView::show(int ch, bool geq)
{
    // A refresh reads the current page number and the panel choice from AllData. Both are set
    // before refreshChannel runs: with ch = 2 and geq = true, the page becomes FirstInputPage + 2
    // and InEqPage becomes 1.
    AllData::currentPage = FirstInputPage + ch;
    AllData::ChData.InEqPage = geq ? 1 : 0;
    page->refreshChannel(ch);
    // Whatever the refresh handed over is thrown away, so every later take() holds only the frames
    // caused by the test's own actions.
    sent->take();
}

// One user action on a control found by name: "fader" and "combo" set the
// value, "up" and "down" step an edit, "typed" types and confirms,
// "click" presses a button.
void TestInputView::act(const QString &action, const QString &name, const QString &value)
{
    // Sliders and combo boxes are set by value, which fires their change signals just as a user's
    // move does. Edits are driven by key presses, and buttons by mouse clicks.
    if (action == "fader")
        child<QSlider>(name)->setValue(value.toInt());
    else if (action == "combo")
        child<QComboBox>(name)->setCurrentIndex(value.toInt());
    else if (action == "up")
        QTest::keyClick(child<DLineEdit>(name), Qt::Key_Up);
    else if (action == "down")
        QTest::keyClick(child<DLineEdit>(name), Qt::Key_Down);
    else if (action == "typed")
        typeInto(child<DLineEdit>(name), value);
    else if (action == "click")
        QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
    else
        qFatal("unknown action %s", qPrintable(action));
}

void TestInputView::afterConstructionTheGraphicEqShows()
{
    // A newly built page shows stack index 0, which is the graphic-EQ panel, and shows the
    // built-in untranslated texts. Construction alone must send nothing.
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    QCOMPARE(child<QToolButton>("toolButton_GEQ")->styleSheet(), ActiveStyle);
    QCOMPARE(child<QGroupBox>("groupBox_RMS")->title(), QStringLiteral("RMS 压缩器"));
    QCOMPARE(child<QComboBox>("comboBox_QType")->count(), 2);
    QCOMPARE(child<QComboBox>("comboBox_QType")->itemText(1), QStringLiteral("Sqecial"));
    QCOMPARE(child<QComboBox>("comboBox_Type3")->itemText(2), QStringLiteral("HSEQ"));
    QCOMPARE(child<QLabel>("label_24")->text(), QStringLiteral("6.3K"));
    QCOMPARE(child<QLabel>("label_dB3")->text(), QStringLiteral("0dB"));
    QVERIFY(sent->payloads.isEmpty());
}

void TestInputView::refreshSendsNothing_data()
{
    // Each row refreshes under one of the two panels, so both code paths are shown to be free of
    // sending.
    QTest::addColumn<bool>("geq");
    QTest::newRow("graphic EQ") << true;
    QTest::newRow("dynamic EQ") << false;
}

void TestInputView::refreshSendsNothing()
{
    QFETCH(bool, geq);
    const int ch = 2;
    // Inputs 2 and 3 are linked so the test can also prove that a refresh does not copy the shown
    // input into a group member. The member's whole block is captured first and compared
    // afterwards.
    linkInputs({2, 3});
    const QByteArray member = AllData::inputBlock(3);
    AllData::currentPage = FirstInputPage + ch;
    AllData::ChData.InEqPage = geq ? 1 : 0;
    // sigInputCHDataChange must not fire either. A refresh neither changes the page number nor
    // emits data.
    QSignalSpy handed(page.get(), &InputView::sigInputCHDataChange);
    page->refreshChannel(ch);
    QVERIFY(sent->payloads.isEmpty());
    QCOMPARE(handed.count(), 0);
    QCOMPARE(AllData::inputBlock(3), member);

    const InChannel &r = AllData::ChData.InCh[ch];
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), geq ? 0 : 1);
    // These texts come from the fixture's compressor bytes for input C. The release field shows
    // 976ms for raw step 62, and the field, the slider and the curve's threshold all show the same
    // step.
    QCOMPARE(child<DLineEdit>("lineEdit_InputA")->text(), QStringLiteral("-18dB"));
    QCOMPARE(child<DLineEdit>("lineEdit_InputA_2")->text(), QStringLiteral("42%"));
    QCOMPARE(child<DLineEdit>("lineEdit_InputA_3")->text(), QStringLiteral("86ms"));
    QCOMPARE(child<DLineEdit>("lineEdit_InputA_4")->text(), QStringLiteral("976ms"));
    QCOMPARE(child<QSlider>("verticalSlider_InputA_4")->value(), 62);
    QCOMPARE(child<DLineEdit>("lineEdit_InputA_4")->value(), 62);
    QCOMPARE(child<COMP_VIEW>("compView")->threshold(), -18);
    auto *chart = child<Chartview>("chartView");
    // Under the graphic EQ the chart holds 28 bands, and the static Chartview::mouseEditing flag
    // is off. Under the dynamic EQ it holds three bands, and the flag is on so the bands can be
    // dragged.
    if (geq) {
        QCOMPARE(chart->curveData().count, 28);
        QCOMPARE(chart->curveData().gain[5], AllData::geqGainToDb(r.GEQGain[5]));
        QCOMPARE(child<QSlider>("verticalSlider_36")->value(), int(r.GEQGain[27]));
        QCOMPARE(child<QPushButton>("pushButton_StraightIn")->styleSheet(), Gold);
        QVERIFY(!Chartview::mouseEditing);
    } else {
        QCOMPARE(chart->curveData().count, 3);
        QCOMPARE(chart->curveData().freq[1], 1000.0f);
        // Worked value: -1.6dB is gain byte 142, because each step is 0.2 dB and 150 is 0 dB. Q
        // 1.1 is byte 11, and a close level of 22 reads -8dBu because close levels read raw - 30.
        QCOMPARE(child<DLineEdit>("lineEdit_Gain1")->text(), QStringLiteral("-1.6dB"));
        QCOMPARE(child<DLineEdit>("lineEdit_Q2")->text(), QStringLiteral("1.1"));
        QCOMPARE(child<DLineEdit>("lineEdit_Freq3")->text(), QStringLiteral("8000"));
        QCOMPARE(child<DLineEdit>("lineEdit_StartLevel1")->text(), QStringLiteral("-26dBu"));
        QCOMPARE(child<DLineEdit>("lineEdit_ColseLevel3")->text(), QStringLiteral("-8dBu"));
        QCOMPARE(child<DLineEdit>("lineEdit_ColseLevel3")->value(), 22);
        QCOMPARE(child<QPushButton>("pushButton_StraightIn2")->styleSheet(), Gold);
        QVERIFY(Chartview::mouseEditing);
    }
}

void TestInputView::refreshDrawsTheStoredGraphicEqQBytes_data()
{
    QTest::addColumn<int>("qType");
    QTest::addColumn<int>("qByte");
    QTest::addColumn<float>("chartQ");
    // Chart Q is the stored byte divided by 10. The last row shows the limit: byte 255 would be
    // 25.5 but is drawn as 15.0.
    QTest::newRow("GQ600 with its bytes") << 0 << 40 << 4.0f;
    QTest::newRow("Sqecial with its bytes") << 1 << 80 << 8.0f;
    QTest::newRow("GQ600 with other bytes") << 0 << 7 << 0.7f;
    QTest::newRow("Sqecial with bytes beyond range") << 1 << 255 << 15.0f;
}

// A refresh only reads the store: the chart draws the band Q bytes the
// record holds, whatever its type.
void TestInputView::refreshDrawsTheStoredGraphicEqQBytes()
{
    QFETCH(int, qType);
    QFETCH(int, qByte);
    QFETCH(float, chartQ);
    // The type and the band bytes are set on purpose so they may disagree. The refresh must show
    // them as stored and must not rewrite the bytes to match the type, as the unchanged buildImage
    // proves.
    InChannel &r = AllData::ChData.InCh[1];
    r.GEQQType = quint8(qType);
    for (quint8 &q : r.GEQQ)
        q = quint8(qByte);
    const QByteArray before = AllData::buildImage();
    show(1, true);
    QCOMPARE(AllData::buildImage(), before);
    QCOMPARE(child<QComboBox>("comboBox_QType")->currentIndex(), qType);
    QCOMPARE(child<Chartview>("chartView")->curveData().Q[9], chartQ);
}

// Bytes an image may hold beyond any range: the widgets step and index
// within theirs, and the texts show the value the faders show.
void TestInputView::valuesBeyondRangeAreLimitedForTheWidgets()
{
    // Each field is pushed past what its widget can hold: attack 200 over 127, type 9 over the
    // list, gain 250 over 210, start 90 over 48, frequency 40000 over 20000, and band counts of
    // 500 and -7.
    InChannel &r = AllData::ChData.InCh[0];
    r.Comp[2] = 200;
    r.DEQType[1] = 9;
    r.DEQGain[0] = 250;
    r.DEQStart[2] = 90;
    r.DEQFreq[0] = 40000;
    r.GEQCount = 500;
    r.DEQCount = -7;
    show(0, false);
    // The widgets are clamped for display only. The start level shows step 48 as 12dBu (48 - 36),
    // while the stored byte stays 90.
    QCOMPARE(child<DLineEdit>("lineEdit_InputA_3")->value(), 127);
    QCOMPARE(child<QComboBox>("comboBox_Type2")->currentIndex(), 2);
    QCOMPARE(child<DLineEdit>("lineEdit_Gain1")->value(), 210);
    QCOMPARE(child<DLineEdit>("lineEdit_StartLevel3")->value(), 48);
    QCOMPARE(child<DLineEdit>("lineEdit_StartLevel3")->text(), QStringLiteral("12dBu"));
    QCOMPARE(int(r.DEQStart[2]), 90);
    QCOMPARE(child<DLineEdit>("lineEdit_Freq1")->value(), 20000);
    // With a negative DEQ band count the chart draws no bands. Once the count is 3 again, the
    // out-of-range values are drawn at their limits: 20000 Hz, gain 210 as 12 dB, and type 2.
    QCOMPARE(child<Chartview>("chartView")->curveData().count, 0);
    r.DEQCount = 3;
    show(0, false);
    QCOMPARE(child<Chartview>("chartView")->curveData().freq[0], 20000.0f);
    QCOMPARE(child<Chartview>("chartView")->curveData().gain[0], 12.0f);
    QCOMPARE(child<Chartview>("chartView")->curveData().type[1], 2);
    // Under the graphic EQ, gain byte 255 is drawn at 12 dB and frequency -5 at 20 Hz. The stored
    // GEQCount of 500 still yields exactly 28 chart bands.
    r.GEQGain[3] = 255;
    r.GEQFreq[4] = -5;
    show(0, true);
    QCOMPARE(child<Chartview>("chartView")->curveData().count, 28);
    QCOMPARE(child<Chartview>("chartView")->curveData().gain[3], 12.0f);
    QCOMPARE(child<Chartview>("chartView")->curveData().freq[4], 20.0f);
    QVERIFY(sent->payloads.isEmpty());
}

void TestInputView::allOnesImageShowsWhatTheFadersShow_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("fader");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("text");
    // Each row names an edit, its fader if it has one, the step both show, and the expected text.
    // Q and frequency have no fader, so only the edit is checked.
    QTest::newRow("threshold") << "lineEdit_InputA"
                               << "verticalSlider_InputA" << 56 << "6dB";
    QTest::newRow("ratio") << "lineEdit_InputA_2"
                           << "verticalSlider_InputA_2" << 100 << "100%";
    QTest::newRow("attack") << "lineEdit_InputA_3"
                            << "verticalSlider_InputA_3" << 127 << "500ms";
    QTest::newRow("release") << "lineEdit_InputA_4"
                             << "verticalSlider_InputA_4" << 127 << "2000ms";
    QTest::newRow("dynamic-EQ gain") << "lineEdit_Gain1"
                                     << "verticalSlider_EQ1" << 210 << "12dB";
    // Start and close levels share step 48 but use different offsets. Start reads 48 - 36 = 12dBu
    // and close reads 48 - 30 = 18dBu.
    QTest::newRow("start level") << "lineEdit_StartLevel2"
                                 << "horizontalSlider_StartLevel2" << 48 << "12dBu";
    QTest::newRow("close level") << "lineEdit_ColseLevel3"
                                 << "horizontalSlider_ColseLevel3" << 48 << "18dBu";
    QTest::newRow("Q") << "lineEdit_Q1" << QString() << 150 << "15";
    QTest::newRow("frequency") << "lineEdit_Freq2" << QString() << 20000 << "20000";
}

// A file or device image of 0xFF bytes: each field shows the value its fader
// and its steps are limited to, and the stored bytes stay as read.
void TestInputView::allOnesImageShowsWhatTheFadersShow()
{
    QFETCH(QString, edit);
    QFETCH(QString, fader);
    QFETCH(int, step);
    QFETCH(QString, text);
    // An image of all 0xFF bytes is parsed as if it came from a file or a device. InEqPage is then
    // forced to 0 so the dynamic-EQ fields are shown.
    QByteArray image(AllData::ImageSize, char(0xFF));
    AllData::parseImage(image);
    AllData::ChData.InEqPage = 0;
    const QByteArray stored = AllData::buildImage();
    show(0, false);
    QCOMPARE(child<DLineEdit>(edit)->text(), text);
    QCOMPARE(child<DLineEdit>(edit)->value(), step);
    if (!fader.isEmpty())
        QCOMPARE(child<QSlider>(fader)->value(), step);
    // Showing the values does not clamp the store: the image built afterwards equals the one built
    // before the refresh, and the Q byte is still 0xFF.
    QCOMPARE(AllData::buildImage(), stored);
    QCOMPARE(int(AllData::ChData.InCh[0].DEQQ[0]), 0xFF);
    QCOMPARE(child<COMP_VIEW>("compView")->threshold(), 6);
    QCOMPARE(child<COMP_VIEW>("compView")->slope(), 100);
    QVERIFY(sent->payloads.isEmpty());
}

// The scale beside the graphic-EQ faders: each label sits level with a
// fader's handle at the gain it names, at any page height.
void TestInputView::graphicEqScaleReadsTrue()
{
    // The page must be on screen, because the handle position is read from the rendered pixels of
    // the first band fader.
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto *panel = child<EQSliderView>("page_EQSliderView");
    QSlider *fader = panel->bandSlider(0);
    const QColor disc(183, 154, 89); // the handle picture's colour
    // Scans the fader's rendered image row by row. The first pixel within 30 of the handle colour
    // on each of red, green and blue marks that row, and the middle of the first and last such
    // rows is mapped into the panel. When no such pixel is found the result is -1000, which no
    // label can match.
    const auto handleMiddle = [&] {
        const QImage image = fader->grab().toImage();
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (qAbs(c.red() - disc.red()) < 30 && qAbs(c.green() - disc.green()) < 30 &&
                    qAbs(c.blue() - disc.blue()) < 30) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
            }
        }
        return first < 0 ? -1000 : fader->mapTo(panel, QPoint(0, (first + last) / 2)).y();
    };
    const QList<QPair<QString, double>> marks = {
        {"+12", 12}, {"+6", 6}, {"0dB", 0}, {"-6", -6}, {"-12", -12}};
    // Three page sizes are tried, so the scale has to stay aligned as the layout stretches, not
    // only at one fixed height.
    for (const QSize size : {QSize(1200, 600), QSize(1290, 640), QSize(1290, 760)}) {
        page->resize(size);
        QTRY_COMPARE(page->size(), size);
        for (int k = 0; k < marks.size(); ++k) {
            // Labels label_dB1 to label_dB5 read +12, +6, 0dB, -6 and -12 from top to bottom. Each
            // gain must round-trip exactly through dbToGeqGain and geqGainToDb before the fader is
            // moved to it.
            auto *label = child<QLabel>(QStringLiteral("label_dB%1").arg(k + 1));
            QCOMPARE(label->text(), marks[k].first);
            const int raw = AllData::dbToGeqGain(float(marks[k].second));
            QCOMPARE(AllData::geqGainToDb(raw), float(marks[k].second));
            AllData::ChData.InCh[0].GEQGain[0] = quint8(raw);
            show(0, true);
            QCOMPARE(fader->value(), raw);
            const int labelMiddle = label->mapTo(panel, QPoint(0, label->height() / 2)).y();
            // Allows one pixel between the label's vertical middle and the handle's. The failure
            // message gives both positions and the page height.
            QVERIFY2(qAbs(labelMiddle - handleMiddle()) <= 1,
                     qPrintable(QStringLiteral("%1 at %2, handle at %3 (page %4 high)")
                                    .arg(label->text())
                                    .arg(labelMiddle)
                                    .arg(handleMiddle())
                                    .arg(size.height())));
        }
    }
}

void TestInputView::compressorControls_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("i");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("text");

    // Compressor steps used here: threshold raw 0 to 56 reads raw - 50 dB, so typed -60 clamps to
    // 0 (-50dB), typed 10 clamps to 56 (6dB), and text with no digits gives 50 (0dB).
    QTest::newRow("threshold typed below range") << "typed" << 0 << "-60" << 0 << "-50dB";
    QTest::newRow("threshold typed above range") << "typed" << 0 << "10" << 56 << "6dB";
    QTest::newRow("threshold typed without digits") << "typed" << 0 << "dB" << 50 << "0dB";
    QTest::newRow("ratio typed") << "typed" << 1 << "50" << 50 << "50%";
    // Attack is stepped rather than linear. Typed 4 ms lands on step 1 (3ms), 35ms on step 9, and
    // anything above 500ms on step 127. Release tops out at step 127, which reads 2000ms.
    QTest::newRow("attack typed 4 ms") << "typed" << 2 << "4" << 1 << "3ms";
    QTest::newRow("attack typed 700 ms") << "typed" << 2 << "700" << 127 << "500ms";
    QTest::newRow("attack typed 35ms") << "typed" << 2 << "35ms" << 9 << "35ms";
    QTest::newRow("release typed 3000 ms") << "typed" << 3 << "3000" << 127 << "2000ms";
    QTest::newRow("threshold fader") << "fader" << 0 << "12" << 12 << "-38dB";
    QTest::newRow("release fader to the top") << "fader" << 3 << "127" << 127 << "2000ms";
    // The stepped rows start from input B's fixture bytes. One Up key gives ratio step 42, and one
    // Down key gives attack step 20, which reads 78ms.
    QTest::newRow("ratio stepped up") << "up" << 1 << "" << 42 << "42%";
    QTest::newRow("attack stepped down") << "down" << 2 << "" << 20 << "78ms";
}

void TestInputView::compressorControls()
{
    QFETCH(QString, action);
    QFETCH(int, i);
    QFETCH(QString, value);
    QFETCH(int, raw);
    QFETCH(QString, text);
    const int ch = 1;
    show(ch, true);
    // Compressor controls are named by index: index 0 has no suffix, and index i has "_" plus i +
    // 1. So i = 2 selects lineEdit_InputA_3 and verticalSlider_InputA_3.
    const QString suffix = i == 0 ? QString() : QStringLiteral("_%1").arg(i + 1);
    const QString edit = "lineEdit_InputA" + suffix;
    act(action, action == "fader" ? "verticalSlider_InputA" + suffix : edit, value);

    QCOMPARE(field(ch, "Comp", i), raw);
    QCOMPARE(child<DLineEdit>(edit)->text(), text);
    QCOMPARE(child<DLineEdit>(edit)->value(), raw);
    QCOMPARE(child<QSlider>("verticalSlider_InputA" + suffix)->value(), raw);
    // Compressor frame layout, built here from its parts: 05, then 2 + index, then the channel,
    // then the raw step. Threshold 12 on input B is therefore 05 02 01 0C.
    QByteArray expected = hex("05");
    expected.append(char(2 + i)).append(char(ch)).append(char(raw));
    QCOMPARE(sent->take(), Frames{expected});
    // The curve's threshold follows the stored threshold byte after every compressor edit, not
    // only after threshold edits.
    QCOMPARE(child<COMP_VIEW>("compView")->threshold(),
             AllData::thresholdToDb(AllData::ChData.InCh[ch].Comp[0]));
}

void TestInputView::compressorResetIsOneBulkFrame()
{
    // With inputs 2 and 3 linked, a single bulk frame F4 05 carrying the shown channel is sent.
    // Both members' four compressor bytes become 0, 0, 1, 1.
    linkInputs({2, 3});
    show(2, false);
    QTest::mouseClick(child<QPushButton>("pushButton_RMS"), Qt::LeftButton);
    QCOMPARE(sent->take(), frames({"F40502"}));
    for (int ch : {2, 3}) {
        const quint8 *comp = AllData::ChData.InCh[ch].Comp;
        QCOMPARE(QList<int>({comp[0], comp[1], comp[2], comp[3]}), QList<int>({0, 0, 1, 1}));
    }
    // The reset bytes read -50dB, 0%, 3ms and 15ms, and the attack slider sits on step 1.
    QCOMPARE(child<DLineEdit>("lineEdit_InputA")->text(), QStringLiteral("-50dB"));
    QCOMPARE(child<DLineEdit>("lineEdit_InputA_2")->text(), QStringLiteral("0%"));
    QCOMPARE(child<DLineEdit>("lineEdit_InputA_3")->text(), QStringLiteral("3ms"));
    QCOMPARE(child<DLineEdit>("lineEdit_InputA_4")->text(), QStringLiteral("15ms"));
    QCOMPARE(child<QSlider>("verticalSlider_InputA_3")->value(), 1);
    QCOMPARE(child<COMP_VIEW>("compView")->threshold(), -50);
}

// The curve shows what the fields show, on a refresh and while editing: a
// ratio byte beyond its range is drawn at 100 % either way.
void TestInputView::compressorCurveDrawsTheShownValuesWhileEditing()
{
    InChannel &r = AllData::ChData.InCh[0];
    // Threshold 200 and ratio 255 are both past range, so the curve is drawn at their limits: 6 dB
    // and 100 %.
    r.Comp[0] = 200;
    r.Comp[1] = 255;
    show(0, true);
    auto *curve = child<COMP_VIEW>("compView");
    QCOMPARE(curve->threshold(), 6);
    QCOMPARE(curve->slope(), 100);
    child<QSlider>("verticalSlider_InputA")->setValue(20);
    QCOMPARE(curve->threshold(), -30);
    QCOMPARE(curve->slope(), 100);
    QCOMPARE(int(r.Comp[1]), 255);
    // Moving the threshold fader stores 20 (0x14) and redraws at -30 dB. The ratio byte 255 is
    // left as it is and is still drawn at 100.
    QCOMPARE(sent->take(), frames({"05020014"}));
    // The threshold byte is changed behind the page's back. When the ratio is typed, the curve is
    // rebuilt from the store, so it shows threshold 6 along with the new slope of 40.
    r.Comp[0] = 200;
    typeInto(child<DLineEdit>("lineEdit_InputA_2"), "40");
    QCOMPARE(curve->threshold(), 6);
    QCOMPARE(curve->slope(), 40);
}

void TestInputView::graphicEqFaders_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<QString>("fader");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("frame");
    // Graphic-EQ band frame: 04 07, channel, band, gain, Q byte 0x28, and then two bytes that
    // match the row's band frequency, low byte first. For example 5802 is 600, 1F00 is 31 and 1027
    // is 10000.
    QTest::newRow("600 Hz of input B to the bottom")
        << 1 << "verticalSlider_14" << 13 << 0 << hex("0407010D0028 5802");
    QTest::newRow("31 Hz of input A to the top")
        << 0 << "verticalSlider_1" << 0 << 240 << hex("04070000F0281F00");
    QTest::newRow("10k of input C to the middle")
        << 2 << "verticalSlider_28" << 25 << 120 << hex("04070219782810 27");
    QTest::newRow("16k of input D")
        << 3 << "verticalSlider_36" << 27 << 55 << hex("0407031B3728803E");
}

void TestInputView::graphicEqFaders()
{
    QFETCH(int, ch);
    QFETCH(QString, fader);
    QFETCH(int, band);
    QFETCH(int, value);
    QFETCH(QByteArray, frame);
    show(ch, true);
    // The panel's band signal must fire exactly once with the band index. The chart then selects
    // that band and redraws its gain from the stored byte.
    QSignalSpy chartFollows(child<EQSliderView>("page_EQSliderView"),
                            &EQSliderView::sigGEQequalizerValueChanged);
    child<QSlider>(fader)->setValue(value);
    QCOMPARE(field(ch, "GEQGain", band), value);
    QCOMPARE(sent->take(), Frames{frame});
    QCOMPARE(chartFollows.count(), 1);
    QCOMPARE(chartFollows.first().at(0).toInt(), band);
    QCOMPARE(Chartview::selectedIndex(), band);
    QCOMPARE(child<Chartview>("chartView")->curveData().gain[band], AllData::geqGainToDb(value));
}

void TestInputView::qTypeSwitchRewritesQBytes()
{
    // Only input A's combo is moved, but linked input B must take the same type.
    linkInputs({0, 1});
    show(0, true);
    auto *combo = child<QComboBox>("comboBox_QType");
    combo->setCurrentIndex(1);
    // The type frame is 04 08, channel, new type. Input A's 28 Q bytes become 80, and the chart
    // draws every band at Q 8.0.
    QCOMPARE(sent->take(), frames({"04080001"}));
    for (int b = 0; b < 28; ++b)
        QCOMPARE(int(AllData::ChData.InCh[0].GEQQ[b]), 80);
    QCOMPARE(int(AllData::ChData.InCh[1].GEQQType), 1);
    QCOMPARE(child<Chartview>("chartView")->curveData().Q[0], 8.0f);
    QCOMPARE(child<Chartview>("chartView")->curveData().Q[27], 8.0f);
    QCOMPARE(Chartview::selectedIndex(), 27);

    // The next band command carries the new Q.
    child<QSlider>("verticalSlider_5")->setValue(130);
    // The next band frame carries Q byte 0x50 (80) for the new type instead of the old 40.
    QCOMPARE(sent->take(), frames({"04070004825050 00"}));

    // Choosing the item already shown does nothing.
    combo->setCurrentIndex(1);
    // Setting the index already shown emits no change from the combo box, so nothing is sent.
    QVERIFY(sent->payloads.isEmpty());
}

void TestInputView::qTypeOnALinkedInputRewritesEveryMembersQBytes_data()
{
    QTest::addColumn<QList<int>>("group");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("qType");
    QTest::addColumn<int>("qByte");
    QTest::newRow("A of A+B to Sqecial") << QList<int>{0, 1} << 0 << 1 << 80;
    QTest::newRow("B of A+B to GQ600") << QList<int>{0, 1} << 1 << 0 << 40;
    QTest::newRow("C of B+C+D to Sqecial") << QList<int>{1, 2, 3} << 2 << 1 << 80;
    QTest::newRow("D of A+D to GQ600") << QList<int>{0, 3} << 3 << 0 << 40;
}

// The type and the band Q bytes reach every member together: a saved image
// holds them, and a member's next band command carries its new Q.
void TestInputView::qTypeOnALinkedInputRewritesEveryMembersQBytes()
{
    QFETCH(QList<int>, group);
    QFETCH(int, edited);
    QFETCH(int, qType);
    QFETCH(int, qByte);
    // Every input first gets the opposite type, so that each row changes the type. Inputs outside
    // the group must keep oldByte, the Q byte of that opposite type.
    for (int ch = 0; ch < AllData::InputCount; ++ch)
        AllData::setGeqQType(ch, 1 - qType);
    const int oldByte = AllData::geqBandQ(1 - qType);
    linkInputs(group);
    show(edited, true);
    child<QComboBox>("comboBox_QType")->setCurrentIndex(qType);
    // Only the edited channel appears in the one frame sent. The members are updated in memory
    // only.
    QByteArray frame = hex("0408");
    frame.append(char(edited)).append(char(qType));
    QCOMPARE(sent->take(), Frames{frame});

    const QByteArray image = AllData::buildImage();
    for (int ch = 0; ch < AllData::InputCount; ++ch) {
        const int expected = group.contains(ch) ? qByte : oldByte;
        const InChannel &r = AllData::ChData.InCh[ch];
        QCOMPARE(int(r.GEQQType), group.contains(ch) ? qType : 1 - qType);
        for (int b = 0; b < AllData::GeqBands; ++b) {
            QCOMPARE(int(r.GEQQ[b]), expected);
            // The Q bytes also reach the built image, at offset 38 plus the band within each
            // input's block, for members and non-members alike.
            QCOMPARE(int(quint8(image.at(ch * AllData::InputBlockSize + 38 + b))), expected);
        }
    }
    QCOMPARE(child<Chartview>("chartView")->curveData().Q[13], qByte / 10.0f);

    // Picks a member other than the edited input. In row "C of B+C+D", edited is 2, so member is
    // group.first() = 1.
    const int member = group.first() == edited ? group.last() : group.first();
    show(member, true);
    QCOMPARE(child<QComboBox>("comboBox_QType")->currentIndex(), qType);
    QCOMPARE(child<Chartview>("chartView")->curveData().Q[0], qByte / 10.0f);
    child<QSlider>("verticalSlider_1")->setValue(99);
    frame = hex("0407");
    // The member's next band-0 frame is built as 04 07, member, 0, gain 99, the new Q byte, and
    // then 1F00.
    frame.append(char(member)).append('\0').append(char(99)).append(char(qByte));
    frame.append(hex("1F00"));
    QCOMPARE(sent->take(), Frames{frame});
}

void TestInputView::straightThroughToggles()
{
    show(3, true);
    auto *button = child<QPushButton>("pushButton_StraightIn");
    auto *chart = child<Chartview>("chartView");
    QSignalSpy passed(child<EQSliderView>("page_EQSliderView"), &EQSliderView::sigPass);
    // Two clicks toggle the band off and back on. The sheet goes Dark and then Gold, the chart's
    // EQ goes off and then on, two frames 04 01 03 00 and 04 01 03 01 are sent, and sigPass fires
    // once per click.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->styleSheet(), Dark);
    QVERIFY(!chart->isEqOn());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(button->styleSheet(), Gold);
    QVERIFY(chart->isEqOn());
    QCOMPARE(sent->take(), frames({"04010300", "04010301"}));
    QCOMPARE(passed.count(), 2);
}

// The reset leaves the band Q bytes on those of the reset type, so memory,
// chart and the next band command agree with the device.
void TestInputView::graphicEqResetIsOneBulkFrameAndSetsQBytes()
{
    // Input 1 is switched to Q type 1 so the reset has real work to do. Input C's bytes are
    // checked to be 80 before the reset.
    linkInputs({1, 2});
    AllData::setGeqQType(1, 1);
    show(1, true);
    QCOMPARE(int(AllData::ChData.InCh[2].GEQQ[3]), 80);
    auto *panel = child<EQSliderView>("page_EQSliderView");
    QSignalSpy restored(panel, &EQSliderView::sigEQrestoration);
    QSignalSpy bandChanged(panel, &EQSliderView::sigGEQequalizerValueChanged);
    QSignalSpy typeChanged(panel, &EQSliderView::sigGEqQType);
    // Both panels name their reset button alike.
    auto *geq = child<EQSliderView>("page_EQSliderView");
    QTest::mouseClick(geq->findChild<QPushButton *>("pushButton_Restoration"), Qt::LeftButton);
    // The reset sends one bulk frame F4 04 with the channel. It raises only sigEQrestoration, with
    // no per-band or Q-type signals.
    QCOMPARE(sent->take(), frames({"F40401"}));
    QCOMPARE(restored.count(), 1);
    QCOMPARE(bandChanged.count(), 0);
    QCOMPARE(typeChanged.count(), 0);
    // Both linked members end with type 0, gain 120 and Q byte 40 on all 28 bands, and a bypass
    // byte of 1. The chart draws 120 as 0 dB and Q 40 as 4.0.
    for (int ch : {1, 2}) {
        const InChannel &r = AllData::ChData.InCh[ch];
        QCOMPARE(int(r.GEQQType), 0);
        for (int b = 0; b < 28; ++b) {
            QCOMPARE(int(r.GEQGain[b]), 120);
            QCOMPARE(int(r.GEQQ[b]), 40);
        }
        QCOMPARE(int(r.GEQBypass), 1);
    }
    QCOMPARE(child<QComboBox>("comboBox_QType")->currentIndex(), 0);
    QCOMPARE(child<QSlider>("verticalSlider_9")->value(), 120);
    auto *chart = child<Chartview>("chartView");
    QCOMPARE(chart->curveData().gain[8], 0.0f);
    QCOMPARE(chart->curveData().Q[8], 4.0f);

    // After the reset, band 1's next frame carries Q 0x28 (40), the reset type's byte: 04 07 01 01
    // 79 28 28 00.
    child<QSlider>("verticalSlider_2")->setValue(121);
    QCOMPARE(sent->take(), frames({"04070101792828 00"}));
}

void TestInputView::panelSwitchingStoresInEqPage()
{
    show(0, true);
    auto *stack = child<QStackedWidget>("stackedWidget");
    // The DEQ button stores InEqPage 0 and shows stack index 1 with three chart bands. A second
    // click keeps 0, and switching panels sends nothing.
    QTest::mouseClick(child<QToolButton>("toolButton_DEQ"), Qt::LeftButton);
    QCOMPARE(int(AllData::ChData.InEqPage), 0);
    QCOMPARE(stack->currentIndex(), 1);
    QCOMPARE(child<QToolButton>("toolButton_DEQ")->styleSheet(), ActiveStyle);
    QCOMPARE(child<Chartview>("chartView")->curveData().count, 3);
    QCOMPARE(child<DLineEdit>("lineEdit_Freq2")->text(), QStringLiteral("1000"));
    QTest::mouseClick(child<QToolButton>("toolButton_DEQ"), Qt::LeftButton);
    QCOMPARE(int(AllData::ChData.InEqPage), 0);

    QTest::mouseClick(child<QToolButton>("toolButton_GEQ"), Qt::LeftButton);
    QCOMPARE(int(AllData::ChData.InEqPage), 1);
    QCOMPARE(stack->currentIndex(), 0);
    QCOMPARE(child<QToolButton>("toolButton_GEQ")->styleSheet(), ActiveStyle);
    QCOMPARE(child<Chartview>("chartView")->curveData().count, 28);
    QVERIFY(sent->payloads.isEmpty());

    // Another input shown afterwards keeps the chosen panel.
    AllData::ChData.InEqPage = 0;
    AllData::currentPage = FirstInputPage + 3;
    page->refreshChannel(3);
    QCOMPARE(stack->currentIndex(), 1);
}

void TestInputView::dynamicEqControls_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("frame");

    // Input A's bands: gain 140, 145, 150; Q 10, 11, 12; 100, 1000, 8000 Hz.
    QTest::newRow("gain fader") << "fader"
                                << "verticalSlider_EQ1"
                                << "200"
                                << "DEQGain" << 0 << 200 << "lineEdit_Gain1"
                                << "10dB" << hex("0B080000C80A6400");
    QTest::newRow("gain stepped up") << "up"
                                     << "lineEdit_Gain2"
                                     << ""
                                     << "DEQGain" << 1 << 146 << "lineEdit_Gain2"
                                     << "-0.8dB" << hex("0B080001920BE803");
    QTest::newRow("gain typed -0.35") << "typed"
                                      << "lineEdit_Gain1"
                                      << "-0.35"
                                      << "DEQGain" << 0 << 148 << "lineEdit_Gain1"
                                      << "-0.4dB" << hex("0B080000940A6400");
    QTest::newRow("gain typed -1.37 shows the stored -1.4")
        << "typed"
        << "lineEdit_Gain1"
        << "-1.37"
        << "DEQGain" << 0 << 143 << "lineEdit_Gain1"
        << "-1.4dB" << hex("0B0800008F0A6400");
    // Q is stored in tenths, so typed 2.57 becomes 26 and reads 2.6. The Q range is 3 to 150, so
    // typed 0.05 gives 3 and typed 16 gives 150, which reads 15.
    QTest::newRow("Q typed 2.57 shows the stored 2.6") << "typed"
                                                       << "lineEdit_Q1"
                                                       << "2.57"
                                                       << "DEQQ" << 0 << 26 << "lineEdit_Q1"
                                                       << "2.6" << hex("0B0800008C1A6400");
    QTest::newRow("Q typed 1.44 shows the stored 1.4") << "typed"
                                                       << "lineEdit_Q2"
                                                       << "1.44"
                                                       << "DEQQ" << 1 << 14 << "lineEdit_Q2"
                                                       << "1.4" << hex("0B080001910EE803");
    QTest::newRow("gain typed 20") << "typed"
                                   << "lineEdit_Gain3"
                                   << "20"
                                   << "DEQGain" << 2 << 210 << "lineEdit_Gain3"
                                   << "12dB" << hex("0B080002D20C401F");
    QTest::newRow("Q typed 0.05") << "typed"
                                  << "lineEdit_Q1"
                                  << "0.05"
                                  << "DEQQ" << 0 << 3 << "lineEdit_Q1"
                                  << "0.3" << hex("0B0800008C036400");
    QTest::newRow("Q typed 16") << "typed"
                                << "lineEdit_Q2"
                                << "16"
                                << "DEQQ" << 1 << 150 << "lineEdit_Q2"
                                << "15" << hex("0B08000191 96E803");
    QTest::newRow("Q stepped down") << "down"
                                    << "lineEdit_Q3"
                                    << ""
                                    << "DEQQ" << 2 << 11 << "lineEdit_Q3"
                                    << "1.1" << hex("0B080002960B401F");
    // Frequency is limited to 20 through 20000 and rounded to whole hertz. Typed 30000 gives 20000
    // (204E), typed 10 gives 20, and both 999.7 and 1000.4 give 1000.
    QTest::newRow("frequency typed 30000") << "typed"
                                           << "lineEdit_Freq1"
                                           << "30000"
                                           << "DEQFreq" << 0 << 20000 << "lineEdit_Freq1"
                                           << "20000" << hex("0B0800008C0A204E");
    QTest::newRow("frequency typed 999.7") << "typed"
                                           << "lineEdit_Freq2"
                                           << "999.7"
                                           << "DEQFreq" << 1 << 1000 << "lineEdit_Freq2"
                                           << "1000" << hex("0B080001910BE803");
    QTest::newRow("frequency typed 1000.4") << "typed"
                                            << "lineEdit_Freq2"
                                            << "1000.4"
                                            << "DEQFreq" << 1 << 1000 << "lineEdit_Freq2"
                                            << "1000" << hex("0B080001910BE803");
    QTest::newRow("frequency typed 10") << "typed"
                                        << "lineEdit_Freq3"
                                        << "10"
                                        << "DEQFreq" << 2 << 20 << "lineEdit_Freq3"
                                        << "20" << hex("0B080002960C1400");
    QTest::newRow("frequency stepped up") << "up"
                                          << "lineEdit_Freq1"
                                          << ""
                                          << "DEQFreq" << 0 << 101 << "lineEdit_Freq1"
                                          << "101" << hex("0B0800008C0A6500");
    // Type and on/off use shorter frames: 0B 02, channel, band, type for the type, and 0B 01,
    // channel, band, state for on/off. Switching band 3 off sends 0B 01 00 02 00.
    QTest::newRow("type") << "combo"
                          << "comboBox_Type2"
                          << "2"
                          << "DEQType" << 1 << 2 << ""
                          << "" << hex("0B02000102");
    QTest::newRow("band switched off") << "click"
                                       << "pushButton_StraightIn3"
                                       << ""
                                       << "DEQOn" << 2 << 0 << ""
                                       << "" << hex("0B01000200");
}

void TestInputView::dynamicEqControls()
{
    QFETCH(QString, action);
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(QString, fieldName);
    QFETCH(int, band);
    QFETCH(int, raw);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QByteArray, frame);
    show(0, false);
    act(action, control, value);
    QCOMPARE(field(0, fieldName, band), raw);
    // Type and on/off rows have no edit to check, so only the stored byte, the frame and the chart
    // are compared.
    if (!edit.isEmpty()) {
        QCOMPARE(child<DLineEdit>(edit)->text(), text);
        QCOMPARE(child<DLineEdit>(edit)->value(), raw);
    }
    QCOMPARE(sent->take(), Frames{frame});

    // The chart follows the panel.
    const EqCurveBlock &curve = child<Chartview>("chartView")->curveData();
    const InChannel &r = AllData::ChData.InCh[0];
    QCOMPARE(curve.gain[band], AllData::eqGainToDb(r.DEQGain[band]));
    QCOMPARE(curve.Q[band], AllData::rawToQ(r.DEQQ[band]));
    QCOMPARE(curve.freq[band], float(r.DEQFreq[band]));
    QCOMPARE(curve.type[band], int(r.DEQType[band]));
    if (fieldName == "DEQGain")
        QCOMPARE(child<QSlider>(QStringLiteral("verticalSlider_EQ%1").arg(band + 1))->value(), raw);
    if (fieldName == "DEQOn")
        QCOMPARE(child<QPushButton>(control)->styleSheet(), Dark);
}

void TestInputView::startAndCloseLevels_data()
{
    // Start and close are raw steps. Start reads raw - 36 dBu and close reads raw - 30 dBu, so raw
    // 20 is -16 dBu for start and -10 dBu for close.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("close");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("startAfter");
    QTest::addColumn<int>("closeAfter");
    QTest::addColumn<Frames>("sentFrames");

    QTest::newRow("start fader below close") << 10 << 20 << "fader"
                                             << "horizontalSlider_StartLevel1"
                                             << "15" << 15 << 20 << frames({"0B0300000F"});
    // Start is never allowed above close. Moving the start fader to 30 while close is 20 stores
    // and sends 20, and when start is already 20 no frame goes out at all.
    QTest::newRow("start fader past close snaps back")
        << 10 << 20 << "fader"
        << "horizontalSlider_StartLevel1"
        << "30" << 20 << 20 << frames({"0B03000014"});
    QTest::newRow("start fader past close already at it") << 20 << 20 << "fader"
                                                          << "horizontalSlider_StartLevel1"
                                                          << "25" << 20 << 20 << Frames();
    // Typed -6 dBu for start is raw 30, which equals close, so it is stored. Typed -7 gives 29.
    QTest::newRow("start typed -6 under close 0 dBu") << 20 << 30 << "typed"
                                                      << "lineEdit_StartLevel1"
                                                      << "-6" << 30 << 30 << frames({"0B0300001E"});
    QTest::newRow("start typed -6 already there") << 30 << 30 << "typed"
                                                  << "lineEdit_StartLevel1"
                                                  << "-6" << 30 << 30 << Frames();
    QTest::newRow("start typed -7") << 20 << 30 << "typed"
                                    << "lineEdit_StartLevel1"
                                    << "-7" << 29 << 30 << frames({"0B0300001D"});
    QTest::newRow("start stepped up to close") << 19 << 20 << "up"
                                               << "lineEdit_StartLevel1"
                                               << "" << 20 << 20 << frames({"0B03000014"});
    // Typed 0 dBu for close is raw 30. A close value typed equal to the stored one is still sent
    // again, unlike the start fader in the same situation.
    QTest::newRow("close raised by typing") << 10 << 20 << "typed"
                                            << "lineEdit_ColseLevel1"
                                            << "0" << 10 << 30 << frames({"0B0400001E"});
    QTest::newRow("close typed unchanged is sent again")
        << 10 << 20 << "typed"
        << "lineEdit_ColseLevel1"
        << "-10" << 10 << 20 << frames({"0B04000014"});
    QTest::newRow("close stepped down above start") << 10 << 20 << "down"
                                                    << "lineEdit_ColseLevel1"
                                                    << "" << 10 << 19 << frames({"0B04000013"});
    // Lowering close below start sends the start frame first and then the close frame. Typed -29
    // dBu for close is raw 1, so start is pulled down to 1 as well.
    QTest::newRow("close fader below start pulls it down")
        << 20 << 30 << "fader"
        << "horizontalSlider_ColseLevel1"
        << "15" << 15 << 15 << frames({"0B0300000F", "0B0400000F"});
    QTest::newRow("close typed below start pulls it down")
        << 20 << 30 << "typed"
        << "lineEdit_ColseLevel1"
        << "-29" << 1 << 1 << frames({"0B03000001", "0B04000001"});
}

// The start level never rises above the close level of its band, on the
// screen, in the linked input and in the device.
void TestInputView::startAndCloseLevels()
{
    QFETCH(int, start);
    QFETCH(int, close);
    QFETCH(QString, action);
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(int, startAfter);
    QFETCH(int, closeAfter);
    QFETCH(Frames, sentFrames);
    // Inputs 0 and 3 are linked, and both are given the same starting levels, so the member must
    // end on the same pair of levels as the edited input.
    linkInputs({0, 3});
    for (int ch : {0, 3}) {
        AllData::ChData.InCh[ch].DEQStart[0] = quint8(start);
        AllData::ChData.InCh[ch].DEQClose[0] = quint8(close);
    }
    show(0, false);
    act(action, control, value);

    QCOMPARE(sent->take(), sentFrames);
    for (int ch : {0, 3}) {
        QCOMPARE(int(AllData::ChData.InCh[ch].DEQStart[0]), startAfter);
        QCOMPARE(int(AllData::ChData.InCh[ch].DEQClose[0]), closeAfter);
    }
    QCOMPARE(child<QSlider>("horizontalSlider_StartLevel1")->value(), startAfter);
    QCOMPARE(child<QSlider>("horizontalSlider_ColseLevel1")->value(), closeAfter);
    // The texts are derived from the expected steps with the two offsets, so a row's numbers also
    // check the dBu conversion.
    QCOMPARE(child<DLineEdit>("lineEdit_StartLevel1")->text(),
             QStringLiteral("%1dBu").arg(startAfter - 36));
    QCOMPARE(child<DLineEdit>("lineEdit_ColseLevel1")->text(),
             QStringLiteral("%1dBu").arg(closeAfter - 30));
    QCOMPARE(child<DLineEdit>("lineEdit_StartLevel1")->value(), startAfter);
}

void TestInputView::dynamicEqResetIsOneBulkFrame()
{
    linkInputs({1, 2});
    // Band 2 is set off and band 3's type is changed before the reset, to show which fields the
    // reset rewrites.
    AllData::ChData.InCh[1].DEQOn[1] = 0;
    AllData::ChData.InCh[1].DEQType[2] = 2;
    show(1, false);
    auto *deq = child<DEQLevelView>("page_DEQLevelView");
    QTest::mouseClick(deq->findChild<QPushButton *>("pushButton_Restoration"), Qt::LeftButton);
    // One bulk frame F4 0B with the channel is sent. Both members get gain 150, Q 6, frequencies
    // 22, 220 and 2200, start and close 0, and type 0.
    QCOMPARE(sent->take(), frames({"F40B01"}));
    const int freqs[3] = {22, 220, 2200};
    for (int ch : {1, 2}) {
        const InChannel &r = AllData::ChData.InCh[ch];
        for (int b = 0; b < 3; ++b) {
            QCOMPARE(int(r.DEQGain[b]), 150);
            QCOMPARE(int(r.DEQQ[b]), 6);
            QCOMPARE(r.DEQFreq[b], freqs[b]);
            QCOMPARE(int(r.DEQStart[b]), 0);
            QCOMPARE(int(r.DEQClose[b]), 0);
            QCOMPARE(int(r.DEQType[b]), 0);
        }
    }
    // The on/off byte is left as it was: band 2 stays off and its button stays Dark.
    QCOMPARE(int(AllData::ChData.InCh[1].DEQOn[1]), 0);
    QCOMPARE(child<DLineEdit>("lineEdit_Freq3")->text(), QStringLiteral("2200"));
    QCOMPARE(child<DLineEdit>("lineEdit_Q2")->text(), QStringLiteral("0.6"));
    QCOMPARE(child<QComboBox>("comboBox_Type3")->currentIndex(), 0);
    QCOMPARE(child<QPushButton>("pushButton_StraightIn2")->styleSheet(), Dark);
    QCOMPARE(child<Chartview>("chartView")->curveData().freq[2], 2200.0f);
}

void TestInputView::draggingADynamicEqBandSendsItsCommand()
{
    // Dragging needs a shown, exposed page so the chart has geometry and markerRect gives real
    // positions.
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    show(2, false);
    auto *chart = child<Chartview>("chartView");
    // Marker 1 is the second band. Moving right by 40 and up by 20 must raise both its frequency
    // and its gain.
    const QPoint from = chart->markerRect(1).center().toPoint();
    const QPoint to = from + QPoint(40, -20);
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
    // The move is sent by hand because it needs the left button held in its buttons field, and
    // press and release cannot carry that.
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, to);

    const InChannel &r = AllData::ChData.InCh[2];
    QVERIFY(r.DEQFreq[1] > 1000);
    QVERIFY(r.DEQGain[1] > 152);
    QByteArray expected = hex("0B080201");
    expected.append(char(r.DEQGain[1])).append(char(r.DEQQ[1]));
    expected.append(char(r.DEQFreq[1] & 0xFF)).append(char(r.DEQFreq[1] >> 8));
    // A drag may send several frames, and all of them are for channel 2, band 1. The last one must
    // equal the stored gain, Q and frequency, frequency low byte first.
    const Frames payloads = sent->take();
    QVERIFY(!payloads.isEmpty());
    QCOMPARE(payloads.last(), expected);
    for (const QByteArray &p : payloads)
        QVERIFY(p.startsWith(hex("0B080201")));
    QCOMPARE(child<DLineEdit>("lineEdit_Freq2")->text(), QString::number(r.DEQFreq[1]));
    QCOMPARE(child<QSlider>("verticalSlider_EQ2")->value(), int(r.DEQGain[1]));
}

// Wherever a drag leaves a band between two gain steps, the chart's readout
// and its curve show the step that is stored and sent.
void TestInputView::chartReadoutShowsTheStoredGain()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    show(2, false);
    auto *chart = child<Chartview>("chartView");
    const QPoint from = chart->markerRect(1).center().toPoint();
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
    const InChannel &r = AllData::ChData.InCh[2];
    // Vertical moves from -40 to 40 in steps of 3, 27 moves in all. Each one must send at least
    // one frame, and byte 4 of the last frame must be the gain byte stored for band 1.
    for (int dy = -40; dy <= 40; dy += 3) {
        const QPoint to = from + QPoint(0, dy);
        QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
        const Frames payloads = sent->take();
        QVERIFY(!payloads.isEmpty());
        QCOMPARE(int(quint8(payloads.last().at(4))), int(r.DEQGain[1]));
        const float stored = AllData::eqGainToDb(r.DEQGain[1]);
        QCOMPARE(chart->curveData().gain[1], stored);
        // The readout holds the stored gain with one decimal followed by a space, for example
        // "G:-1.4 ". The field shows the same value through numberText.
        const QString gain = QStringLiteral("G:%1 ").arg(double(stored), 0, 'f', 1);
        QVERIFY2(chart->infoText().contains(gain), qPrintable(chart->infoText() + " " + gain));
        QCOMPARE(child<DLineEdit>("lineEdit_Gain2")->text(),
                 AllData::numberText(double(stored)) + "dB");
    }
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, from);
}

void TestInputView::chartEditsDoNothingUnderTheGraphicEq()
{
    show(0, true);
    const InChannel before = AllData::ChData.InCh[0];
    GEQ_Param param;
    param.gain = 6.0f;
    param.Q = 2.0f;
    // itemFreq packs the band into the high 16 bits and the frequency into the low bits, so band 1
    // at 500 Hz. Under the graphic EQ the page must ignore it.
    param.itemFreq = (1 << 16) | 500;
    emit child<Chartview>("chartView")->valueChange(param);
    QVERIFY(sent->payloads.isEmpty());
    QCOMPARE(AllData::ChData.InCh[0].DEQFreq[1], before.DEQFreq[1]);
    QCOMPARE(AllData::ChData.InCh[0].DEQGain[1], before.DEQGain[1]);
}

void TestInputView::otherChartItemsAreNeverDynamicEqBands_data()
{
    QTest::addColumn<int>("itemFreq");
    // Items 100 and 200, band 3 past the three DEQ bands, and a negative item must all leave input
    // A's block unchanged and send nothing.
    QTest::newRow("high-pass handle") << ((100 << 16) | 300);
    QTest::newRow("low-pass handle") << ((200 << 16) | 300);
    QTest::newRow("band 3") << ((3 << 16) | 300);
    QTest::newRow("negative item") << int(0xFFFF0000u | 300);
}

void TestInputView::otherChartItemsAreNeverDynamicEqBands()
{
    QFETCH(int, itemFreq);
    show(0, false);
    const QByteArray before = AllData::inputBlock(0);
    GEQ_Param param;
    param.gain = 3.0f;
    param.Q = 1.0f;
    param.itemFreq = itemFreq;
    emit child<Chartview>("chartView")->valueChange(param);
    QVERIFY(sent->payloads.isEmpty());
    QCOMPARE(AllData::inputBlock(0), before);
}

void TestInputView::linkedInputsReceiveEveryEdit()
{
    linkInputs({0, 2});
    show(0, true);
    // The edits cover every control kind on both panels, with the panel switched in between by the
    // DEQ button.
    child<QSlider>("verticalSlider_7")->setValue(200);
    child<QComboBox>("comboBox_QType")->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>("pushButton_StraightIn"), Qt::LeftButton);
    child<QSlider>("verticalSlider_InputA_2")->setValue(77);
    QTest::mouseClick(child<QToolButton>("toolButton_DEQ"), Qt::LeftButton);
    typeInto(child<DLineEdit>("lineEdit_Gain2"), "-3");
    typeInto(child<DLineEdit>("lineEdit_Q1"), "2.5");
    typeInto(child<DLineEdit>("lineEdit_Freq3"), "5000");
    child<QComboBox>("comboBox_Type1")->setCurrentIndex(1);
    QTest::mouseClick(child<QPushButton>("pushButton_StraightIn2"), Qt::LeftButton);
    child<QSlider>("horizontalSlider_ColseLevel3")->setValue(40);

    const InChannel &a = AllData::ChData.InCh[0];
    const InChannel &c = AllData::ChData.InCh[2];
    QCOMPARE(int(c.GEQGain[6]), 200);
    QCOMPARE(int(c.GEQQType), 1);
    QCOMPARE(int(c.GEQBypass), 0);
    QCOMPARE(int(c.Comp[1]), 77);
    // Typed -3 dB is gain byte 135 (150 - 15), and Q 2.5 is 25. Linked input C receives each
    // value, and input A receives the close level too.
    QCOMPARE(int(c.DEQGain[1]), 135);
    QCOMPARE(int(c.DEQQ[0]), 25);
    QCOMPARE(c.DEQFreq[2], 5000);
    QCOMPARE(int(c.DEQType[0]), 1);
    QCOMPARE(int(c.DEQOn[1]), 0);
    QCOMPARE(int(c.DEQClose[2]), 40);
    QCOMPARE(int(a.DEQClose[2]), 40);
    // Only the edited input is ever sent.
    const Frames payloads = sent->take();
    // Ten frames for eleven actions, because the DEQ tool button sends none. Byte 2, the channel
    // in these frames, is always 0, meaning A.
    QCOMPARE(payloads.size(), 10);
    for (const QByteArray &p : payloads)
        QCOMPARE(int(quint8(p.at(2))), 0);
    // Input B, not in the group, is untouched.
    QCOMPARE(int(AllData::ChData.InCh[1].GEQGain[6]), int(quint8(100 + (6 * 7 + 1) % 40)));
}

// The dynamic-EQ gain fader and a band edited on the chart reach the other
// member; the input outside the group keeps its values.
void TestInputView::linkedInputsReceiveDynamicEqFaderAndChartEdits()
{
    linkInputs({1, 3});
    show(1, false);
    const InChannel outside = AllData::ChData.InCh[0];
    // The band-3 fader stores 60 (0x3C). The chart edit gives band 2 gain 3 dB, which is 150 + 15
    // = 165 (0xA5), Q 20 (0x14) and 500 Hz (F401). Each frame goes out once for the edited channel
    // 1.
    child<QSlider>("verticalSlider_EQ3")->setValue(60);
    GEQ_Param param;
    param.gain = 3.0f;
    param.Q = 2.0f;
    param.itemFreq = (1 << 16) | 500;
    emit child<Chartview>("chartView")->valueChange(param);
    QCOMPARE(sent->take(), frames({"0B080102 3C 0C 401F", "0B080101 A5 14 F401"}));
    for (int ch : {1, 3}) {
        const InChannel &r = AllData::ChData.InCh[ch];
        QCOMPARE(int(r.DEQGain[2]), 60);
        QCOMPARE(int(r.DEQGain[1]), 165);
        QCOMPARE(int(r.DEQQ[1]), 20);
        QCOMPARE(r.DEQFreq[1], 500);
    }
    const InChannel &a = AllData::ChData.InCh[0];
    // Input A is outside the group, so its copy taken before the edits must still match field by
    // field.
    QCOMPARE(a.DEQGain[2], outside.DEQGain[2]);
    QCOMPARE(a.DEQGain[1], outside.DEQGain[1]);
    QCOMPARE(a.DEQQ[1], outside.DEQQ[1]);
    QCOMPARE(a.DEQFreq[1], outside.DEQFreq[1]);
}

void TestInputView::channelButtons()
{
    show(1, true);
    QSignalSpy chosen(page.get(), &InputView::sigInputCHDataChange);
    // Input B is already shown, which puts the page at 3, so FirstInputPage is 2. Clicking B again
    // emits nothing.
    QTest::mouseClick(child<QToolButton>("toolButton_Input_CH_B"), Qt::LeftButton);
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(AllData::currentPage, 3);

    // Clicking D emits sigInputCHDataChange with page 5 and records 3 as the previous page. Only
    // D's button gets the orange sheet.
    QTest::mouseClick(child<QToolButton>("toolButton_Input_CH_D"), Qt::LeftButton);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).toInt(), 5);
    QCOMPARE(AllData::currentPage, 5);
    QCOMPARE(AllData::previousPage, 3);
    QCOMPARE(page->channelButton(3)->styleSheet(),
             QStringLiteral("QToolButton{background-color: rgb(255, 128, 0);border:1px solid "
                            "rgb(255,255,255);}"));
    QCOMPARE(page->channelButton(1)->styleSheet(),
             QStringLiteral("QToolButton{border:1px solid rgb(255,255,255);background-color: "
                            "rgba(255, 255, 255,0);}"));
    // Channel buttons are indexed 0 to 3, and index 4 gives nullptr.
    QCOMPARE(page->channelButton(4), nullptr);
    QVERIFY(sent->payloads.isEmpty());
}

void TestInputView::deviceVariantHidesChannelButtons_data()
{
    QTest::addColumn<QByteArray>("variant");
    QTest::addColumn<bool>("cShown");
    QTest::addColumn<bool>("dShown");
    // One row per known variant. C shows when the variant has more than two inputs and D when it
    // has more than three. A handshake matching no variant keeps all four.
    for (const variants::Variant &v : variants::all())
        QTest::addRow("variant %d", v.code) << v.handshake << (v.inputs > 2) << (v.inputs > 3);
    QTest::newRow("no known code") << hex("0900") << true << true;
}

void TestInputView::deviceVariantHidesChannelButtons()
{
    QFETCH(QByteArray, variant);
    QFETCH(bool, cShown);
    QFETCH(bool, dShown);
    // The page is shown first so that isVisible reports the button's own visibility and not that
    // of an unshown parent.
    page->show();
    AllData::DeviceType = variant;
    page->applyDeviceType();
    QVERIFY(child<QToolButton>("toolButton_Input_CH_A")->isVisible());
    QVERIFY(child<QToolButton>("toolButton_Input_CH_B")->isVisible());
    QCOMPARE(child<QToolButton>("toolButton_Input_CH_C")->isVisible(), cShown);
    QCOMPARE(child<QToolButton>("toolButton_Input_CH_D")->isVisible(), dShown);
}

void TestInputView::focusMarks()
{
    page->show();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    show(0, false);
    auto *threshold = child<DLineEdit>("lineEdit_InputA");
    auto *q = child<DLineEdit>("lineEdit_Q2");
    // A click marks the field it lands on and clears the mark from the one marked before it.
    QTest::mouseClick(threshold, Qt::LeftButton);
    QCOMPARE(threshold->styleSheet(), Marked);
    QTest::mouseClick(q, Qt::LeftButton);
    QCOMPARE(q->styleSheet(), Marked);
    QCOMPARE(threshold->styleSheet(), QString());

    // A compressor control moves the marks, the panel's clear-focus signal
    // removes the page's own.
    threshold->setFocus();
    child<QSlider>("verticalSlider_InputA_2")->setValue(5);
    QCOMPARE(threshold->styleSheet(), Marked);
    QCOMPARE(q->styleSheet(), QString());
    // Moving the dynamic-EQ gain fader makes its panel clear the page's focus marks, so the
    // threshold loses its mark.
    child<QSlider>("verticalSlider_EQ1")->setValue(100);
    QCOMPARE(threshold->styleSheet(), QString());
}

// Every graphic-EQ slot clears the page's focus marks before anything else,
// also for the changes a refresh makes to its faders and combo box.
void TestInputView::graphicEqClearsFocusFirst()
{
    show(0, true);
    auto *geq = child<EQSliderView>("page_EQSliderView");
    QSignalSpy cleared(geq, &EQSliderView::sigClearFocus);
    InChannel &b = AllData::ChData.InCh[1];
    // Input B gets A's gains except bands 4 and 20, plus Q type 1. Showing B therefore changes
    // exactly two faders and the combo, which is three clear signals.
    std::copy(std::begin(AllData::ChData.InCh[0].GEQGain),
              std::end(AllData::ChData.InCh[0].GEQGain), std::begin(b.GEQGain));
    b.GEQGain[4] = 1;
    b.GEQGain[20] = 2;
    b.GEQQType = 1;
    show(1, true);
    QCOMPARE(cleared.count(), 3);

    cleared.clear();
    QTest::mouseClick(child<QPushButton>("pushButton_StraightIn"), Qt::LeftButton);
    QTest::mouseClick(geq->findChild<QPushButton *>("pushButton_Restoration"), Qt::LeftButton);
    QCOMPARE(cleared.count(), 2 + 28 + 1); // the reset moves 28 faders and the combo
}

void TestInputView::englishCatalogueHoldsThePageTexts()
{
    // The catalogue is loaded from the resource and installed, and a LanguageChange is delivered
    // so the page retranslates the texts it sets at run time.
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/img/image/ch.qm")));
    QApplication::installTranslator(&english);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(child<QPushButton>("pushButton_RMS")->text(), QStringLiteral("Compressor Reset"));
    QCOMPARE(child<QGroupBox>("groupBox_RMS")->title(), QStringLiteral("Comp"));
    QCOMPARE(child<QLabel>("label_InputDBA_2")->text(), QStringLiteral("[In:Out]"));
    QCOMPARE(child<QLabel>("label_QType")->text(), QStringLiteral("Q Sharp"));
    QCOMPARE(child<QGroupBox>("groupBox_GEQ")->title(), QStringLiteral("GEQ"));
    QCOMPARE(child<QLabel>("label_StartLevel2")->text(), QStringLiteral("Attack Level"));
    QCOMPARE(child<QPushButton>("pushButton_StraightIn3")->text(), QStringLiteral("DEQ pass"));
    QVERIFY(child<QLabel>("label_Hint2")->text().startsWith(QStringLiteral("(2)g<0,the dynamic")));
    // The translator is removed right after the checks, so later tests see the untranslated texts
    // again.
    QApplication::removeTranslator(&english);

    // The forms' own texts are in the catalogue under the forms' names.
    QCOMPARE(english.translate("InputView", "RMS复位"), QStringLiteral("Comp Reset"));
    QCOMPARE(english.translate("EQSliderView", "GEQ 复位"), QStringLiteral("GEQ Reset"));
    QCOMPARE(english.translate("DEQLevelView", "截止电平"), QStringLiteral("Cut-off level"));
}

void TestInputView::languageChangeSetsRunTimeTexts()
{
    // With no translator installed, a LanguageChange resets the run-time texts to the built-in
    // Chinese ones. These differ from the forms' construction texts, such as "RMS 压缩器".
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page.get(), &change);
    QCOMPARE(child<QGroupBox>("groupBox_RMS")->title(), QStringLiteral("压缩器"));
    QCOMPARE(child<QPushButton>("pushButton_RMS")->text(), QStringLiteral("压缩器复位"));
    QCOMPARE(child<QGroupBox>("groupBox_RMSCompressor")->title(), QStringLiteral("压缩器参数"));
    QCOMPARE(child<QToolButton>("toolButton_GEQ")->text(), QStringLiteral("GEQ"));
    QCOMPARE(child<QLabel>("label_InputDBA")->text(), QStringLiteral("[dBu]"));
}

VELMORA_TEST_MAIN(TestInputView)
#include "tst_inputview.moc"
