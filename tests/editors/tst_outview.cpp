// The output page on its own: each control stores its value in the output's
// record, copies it to the link group and hands exactly one frame to the
// outgoing-data handler; refreshes send nothing.

#include "../workarea/workareafixture.h"
#include "testmain.h"

#include "alldata.h"
#include "chartview.h"
#include "dlineedit.h"
#include "labeltext.h"
#include "outview.h"
#include "startup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

using namespace workarea;

namespace
{

// Tests one OutView on its own, against a store whose outputs fillOutput has given known values,
// while a FrameLog collects every payload the page hands out. init refills the store, marks output
// 1's page as current, builds the page and the log and shows output 1; cleanup deletes both, so
// each test starts from the same record. Tests act on widgets through act, read the record back
// through field and compare the logged payloads, whose multi-byte values go low byte first.
// Several tests also show the page, to check sizes, focus marks, chart drags and typing.
constexpr int Out = 0;  // output 1 ...
constexpr int Wire = 4; // ... on wire channel 4

// The seed shifts only the band gains, so outputs differ. Band index 2 of output 1 holds 152, band
// index 3 of output 3 holds 155, and band 0 of output 4 holds 153. Q runs from 10 to 18 and
// frequency from 100 to 900 Hz by band.
void fillOutput(OutChannel &o, int seed)
{
    o.HPFreq = 100;
    o.HPType = 1;
    o.LPFreq = 10000;
    o.LPType = 4;
    o.PEQBypass = 1;
    o.PEQCount = 9;
    for (int b = 0; b < 9; ++b) {
        o.PEQType[b] = 0;
        o.PEQGain[b] = quint8(150 + b + seed);
        o.PEQQ[b] = quint8(10 + b);
        o.PEQFreq[b] = 100 * (b + 1);
    }
    // Threshold 30, attack 20 and release 40 read -20dB, 78ms and 629ms.
    const quint8 limiter[5] = {30, 50, 20, 40, 7};
    std::copy(limiter, limiter + 5, o.Limiter);
    // Gain 160 reads 0 dB; one step up shows 0.25.
    o.Gain = 160;
}

// Field of output o by name, for the table.
int field(int out, const QString &name)
{
    const OutChannel &o = AllData::ChData.OutCh[out];
    // Splits a name such as "PEQGain2" into the key PEQGain and the index 2; a name without digits
    // gets index 0 from the empty capture. Indexes count from 0, unlike the widget names, so
    // lineEdit_PEQGain3 edits PEQGain2.
    const QRegularExpressionMatch m = QRegularExpression("^(\\D+)(\\d*)$").match(name);
    const QString key = m.captured(1);
    const int i = m.captured(2).toInt();
    if (key == "PEQGain")
        return o.PEQGain[i];
    if (key == "PEQQ")
        return o.PEQQ[i];
    if (key == "PEQFreq")
        return o.PEQFreq[i];
    if (key == "PEQType")
        return o.PEQType[i];
    if (key == "Limiter")
        return o.Limiter[i];
    if (key == "HPType")
        return o.HPType;
    if (key == "LPType")
        return o.LPType;
    if (key == "HPFreq")
        return o.HPFreq;
    if (key == "LPFreq")
        return o.LPFreq;
    if (key == "Gain")
        return o.Gain;
    if (key == "PEQBypass")
        return o.PEQBypass;
    // An unknown key stops the run, so a misspelt row cannot compare against the wrong field.
    qFatal("unknown field %s", qPrintable(name));
    return -1;
}

} // namespace

class TestOutView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formHoldsItsWidgets();
    void formKeepsItsFixedSizes_data();
    void formKeepsItsFixedSizes();
    void controlStoresAndSends_data();
    void controlStoresAndSends();
    void refreshShowsTheRecordAndSendsNothing();
    void resetsSendOneBulkFrame();
    void filterGuardIgnoresTheShownType();
    void outOfRangeImageIsShownSafely();
    void allFFImageShowsFieldsAsTheFaders_data();
    void allFFImageShowsFieldsAsTheFaders();
    void chartReadoutShowsTheStoredStep();
    void typingEditsTheNumberNotItsUnit_data();
    void typingEditsTheNumberNotItsUnit();
    void linkedOutputsFollowOneFrame();
    void chartEditsStoreAndSend();
    void chartFrequencyReadsUnsigned_data();
    void chartFrequencyReadsUnsigned();
    void chartDragMovesTheHighPass();
    void channelButtonsChangeThePage();
    void focusMarkFollowsClicks();
    void variantHidesOutputs7And8();
    void levelIndicatorFollowsOutputPagesOnly();
    void languageChangeRenewsRunTimeTexts();

private:
    template <typename T> T *child(const QString &name) { return requireChild<T>(page, name); }
    void act(const QString &widgetName, const QString &action);

    // Rebuilt for every test by init and deleted by cleanup.
    OutView *page = nullptr;
    FrameLog *frames = nullptr;
};

void TestOutView::initTestCase()
{
    startup::registerMetaTypes();
}

void TestOutView::init()
{
    // The store is reset and filled before the page exists, so the page's first refresh shows
    // fillOutput's values.
    resetStore();
    for (int o = 0; o < AllData::OutputCount; ++o)
        fillOutput(AllData::ChData.OutCh[o], o);
    // Set before the refresh; the level indicator and channel button tests depend on which page is
    // current.
    AllData::currentPage = FirstOutputPage + Out;
    page = new OutView;
    // Built on the page; from then on its payloads list holds every frame the page hands out.
    frames = new FrameLog(page);
    page->refreshChannel(Out);
}

void TestOutView::cleanup()
{
    // The log goes before the page it was built on, and both pointers are cleared for the next
    // init.
    delete frames;
    delete page;
    frames = nullptr;
    page = nullptr;
}

void TestOutView::act(const QString &widgetName, const QString &action)
{
    // Splits at the first colon: "type:-1.37" gives the verb type and the argument -1.37, and
    // "click" gives an empty argument.
    const QString verb = action.section(':', 0, 0);
    const QString arg = action.section(':', 1);
    if (verb == "type") {
        typeInto(child<QLineEdit>(widgetName), arg);
    } else if (verb == "key") {
        // Any argument other than "up" presses Down.
        QTest::keyClick(child<QLineEdit>(widgetName), arg == "up" ? Qt::Key_Up : Qt::Key_Down);
    } else if (verb == "slider") {
        // setValue and setCurrentIndex change the value directly, so the page reacts through the
        // value-changed signals rather than through mouse input.
        child<QSlider>(widgetName)->setValue(arg.toInt());
    } else if (verb == "combo") {
        child<QComboBox>(widgetName)->setCurrentIndex(arg.toInt());
    } else if (verb == "click") {
        QTest::mouseClick(child<QAbstractButton>(widgetName), Qt::LeftButton);
    } else {
        qFatal("unknown action %s", qPrintable(action));
    }
}

void TestOutView::formHoldsItsWidgets()
{
    // Counts of each widget kind, so a form change that adds or drops a control fails here first.
    QCOMPARE(page->findChildren<DLineEdit *>().size(), 33);
    QCOMPARE(page->findChildren<QSlider *>().size(), 13);
    QCOMPARE(page->findChildren<QComboBox *>().size(), 11);
    QCOMPARE(page->findChildren<QToolButton *>().size(), 8);
    QCOMPARE(page->findChildren<QPushButton *>().size(), 3);
    // Band faders stop at 210, level at 220, threshold at 56 and release at 127. These are the top
    // steps that other tests show as 12dB, 15, 6dB and 2000ms.
    QCOMPARE(child<QSlider>("verticalSlider_PEQ9")->maximum(), 210);
    QCOMPARE(child<QSlider>("verticalSlider_Out")->maximum(), 220);
    QCOMPARE(child<QSlider>("verticalSlider_threshold")->maximum(), 56);
    QCOMPARE(child<QSlider>("verticalSlider_ColseTime")->maximum(), 127);
    QCOMPARE(child<QComboBox>("comboBox_HighType")->count(), 9);
    QCOMPARE(child<QComboBox>("comboBox_LowType")->itemText(7), QString("36dB Link Riley"));
    QCOMPARE(child<QComboBox>("comboBox_PEQType9")->itemText(2), QString("HSEQ"));
    QCOMPARE(child<QComboBox>("comboBox_HighType")->font().pointSize(), 9);
    // The channel label is not centred horizontally, while the band dB label and the Q fields are.
    QCOMPARE(child<QLabel>("label_CH")->alignment() & Qt::AlignHCenter, 0);
    QCOMPARE(child<QLabel>("label_PEQdB")->alignment(), Qt::AlignCenter);
    QCOMPARE(child<QLineEdit>("lineEdit_Q4")->alignment(), Qt::AlignCenter);
    QCOMPARE(page->styleSheet(), QString("color: rgb(255,255,255);"));
    QVERIFY(child<QWidget>("widget_Out")->styleSheet().contains(":/img/image/circle.png"));
}

void TestOutView::formKeepsItsFixedSizes_data()
{
    // The form's own size and a much larger one; the fixed sizes below must hold at both.
    QTest::addColumn<QSize>("size");
    QTest::newRow("form size") << QSize(991, 605);
    QTest::newRow("large") << QSize(1800, 1000);
}

void TestOutView::formKeepsItsFixedSizes()
{
    QFETCH(QSize, size);
    page->resize(size);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QCOMPARE(child<QWidget>("chartView")->height(), 180);
    QCOMPARE(child<QWidget>("compView")->height(), 180);
    QCOMPARE(child<QWidget>("groupBox_PEQ")->height(), 53);
    QCOMPARE(child<QWidget>("groupBox_Compressor")->height(), 53);
    QCOMPARE(child<QWidget>("verticalSlider_PEQ1")->width(), 80);
    QVERIFY(child<QWidget>("groupBox")->width() <= 80);
    QVERIFY(child<QWidget>("lineEdit_Out")->width() <= 50);
    QCOMPARE(child<QWidget>("lineEdit_StartTime")->width(), 45);
    QCOMPARE(child<QWidget>("comboBox_PEQType5")->width(), 60);
    QCOMPARE(child<QWidget>("toolButton_Out3")->size(), QSize(20, 20));
    QCOMPARE(child<QWidget>("pushButton_CompressorReset")->width(), 100);
}

void TestOutView::controlStoresAndSends_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("text"); // the control's text afterwards; empty: not checked

    // Band 3 (index 2) of output 1 holds gain 152, Q 12, 300 Hz.
    const auto band3 = [](const char *gainQ, const char *freq) {
        // Every band frame starts with these four bytes, ending in wire channel 04 and band index
        // 02. The gain and Q bytes follow, then the frequency low byte first, as 300 Hz is 2C 01.
        return hex("04070402") + hex(gainQ) + hex(freq);
    };
    // A typed value shows as the step stored and sent.
    QTest::newRow("typed gain") << "lineEdit_PEQGain3"
                                << "type:-1.37"
                                << "PEQGain2" << 143 << band3("8F0C", "2C01") << "-1.4dB";
    // Gain steps are 0.2 dB with 150 for 0 dB. The -1.37 above rounds to -1.4, 150 - 7 = 143 (8F),
    // and 3.15 here rounds to 3.2, 150 + 16 = 166 (A6).
    QTest::newRow("typed gain between steps")
        << "lineEdit_PEQGain3"
        << "type:3.15"
        << "PEQGain2" << 166 << band3("A60C", "2C01") << "3.2dB";
    // Below the range the gain stops at 0, which reads -30dB.
    QTest::newRow("typed gain limited") << "lineEdit_PEQGain3"
                                        << "type:-50"
                                        << "PEQGain2" << 0 << band3("000C", "2C01") << "-30dB";
    // Up from 152 stores 153, one step, which reads 0.6dB.
    QTest::newRow("stepped gain") << "lineEdit_PEQGain3"
                                  << "key:up"
                                  << "PEQGain2" << 153 << band3("990C", "2C01") << "0.6dB";
    // A fader row has no text to check, so its text column is empty.
    QTest::newRow("gain fader") << "verticalSlider_PEQ3"
                                << "slider:100"
                                << "PEQGain2" << 100 << band3("640C", "2C01") << "";
    // Q is stored in tenths to the nearest step, so 2.54 gives 25 and 2.57 gives 26.
    QTest::newRow("typed Q") << "lineEdit_Q3"
                             << "type:2.54"
                             << "PEQQ2" << 25 << band3("9819", "2C01") << "2.5";
    QTest::newRow("typed Q rounded") << "lineEdit_Q3"
                                     << "type:2.57"
                                     << "PEQQ2" << 26 << band3("981A", "2C01") << "2.6";
    // Q has a floor of 3, which reads 0.3.
    QTest::newRow("typed Q limited") << "lineEdit_Q3"
                                     << "type:0.1"
                                     << "PEQQ2" << 3 << band3("9803", "2C01") << "0.3";
    QTest::newRow("stepped Q") << "lineEdit_Q3"
                               << "key:down"
                               << "PEQQ2" << 11 << band3("980B", "2C01") << "1.1";
    // 1234 Hz goes out as D2 04. Higher frequencies stop at 20000 (20 4E), and fractions round, so
    // 1000.6 gives 1001.
    QTest::newRow("typed frequency") << "lineEdit_PEQFreq3"
                                     << "type:1234"
                                     << "PEQFreq2" << 1234 << band3("980C", "D204") << "1234";
    QTest::newRow("typed frequency limited")
        << "lineEdit_PEQFreq3"
        << "type:99999"
        << "PEQFreq2" << 20000 << band3("980C", "204E") << "20000";
    QTest::newRow("typed frequency rounded")
        << "lineEdit_PEQFreq3"
        << "type:1000.6"
        << "PEQFreq2" << 1001 << band3("980C", "E903") << "1001";
    QTest::newRow("stepped frequency") << "lineEdit_PEQFreq3"
                                       << "key:up"
                                       << "PEQFreq2" << 301 << band3("980C", "2D01") << "301";
    // A band type frame carries only the channel, the band and the new type.
    QTest::newRow("band type") << "comboBox_PEQType3"
                               << "combo:2"
                               << "PEQType2" << 2 << hex("0406040202") << "";
    // High-pass list index 7 stores code 9, and low-pass index 8 stores code 12, so list positions
    // and stored codes differ.
    QTest::newRow("high-pass 36 dB") << "comboBox_HighType"
                                     << "combo:7"
                                     << "HPType" << 9 << hex("04020409") << "";
    QTest::newRow("low-pass 48 dB") << "comboBox_LowType"
                                    << "combo:8"
                                    << "LPType" << 12 << hex("0403040C") << "";
    QTest::newRow("high-pass typed") << "lineEdit_HighFreq"
                                     << "type:21"
                                     << "HPFreq" << 21 << hex("0404041500") << "21";
    // Typed frequencies below 20 Hz stop at 20.
    QTest::newRow("high-pass typed limited") << "lineEdit_HighFreq"
                                             << "type:5"
                                             << "HPFreq" << 20 << hex("0404041400") << "20";
    QTest::newRow("low-pass stepped") << "lineEdit_LowFreq"
                                      << "key:down"
                                      << "LPFreq" << 9999 << hex("0405040F27") << "9999";
    // Level is stored in quarter decibels with 160 for 0 dB, so the fader's 200 reads 10 dB.
    QTest::newRow("level fader") << "verticalSlider_Out"
                                 << "slider:200"
                                 << "Gain" << 200 << hex("0904C8") << "";
    // Below the range the level stops at 0, which reads Off, and 20 stops at 220, which reads 15.
    QTest::newRow("level typed off") << "lineEdit_Out"
                                     << "type:-40"
                                     << "Gain" << 0 << hex("090400") << "Off";
    QTest::newRow("level typed limited") << "lineEdit_Out"
                                         << "type:20"
                                         << "Gain" << 220 << hex("0904DC") << "15";
    // -12.3 rounds to the nearest step, -12.25 = 160 - 49 = 111; -12.5 is exactly 110.
    QTest::newRow("level typed") << "lineEdit_Out"
                                 << "type:-12.3"
                                 << "Gain" << 111 << hex("09046F") << "-12.25";
    QTest::newRow("level typed on a step") << "lineEdit_Out"
                                           << "type:-12.5"
                                           << "Gain" << 110 << hex("09046E") << "-12.5";
    QTest::newRow("level stepped") << "lineEdit_Out"
                                   << "key:up"
                                   << "Gain" << 161 << hex("0904A1") << "0.25";
    // The threshold has one step per decibel with 50 for 0 dB, so -60 stops at 0, which reads
    // -50dB.
    QTest::newRow("threshold typed") << "lineEdit_Threshold"
                                     << "type:-60"
                                     << "Limiter0" << 0 << hex("05020400") << "-50dB";
    // Attack and release take the nearest stored step: 101 ms gives 26, which reads 102ms, and
    // 1000 ms gives 64, which reads 1007ms.
    QTest::newRow("attack typed") << "lineEdit_StartTime"
                                  << "type:101"
                                  << "Limiter2" << 26 << hex("0504041A") << "102ms";
    QTest::newRow("release typed") << "lineEdit_ColseTime"
                                   << "type:1000"
                                   << "Limiter3" << 64 << hex("05050440") << "1007ms";
    QTest::newRow("threshold fader") << "verticalSlider_threshold"
                                     << "slider:40"
                                     << "Limiter0" << 40 << hex("05020428") << "";
    QTest::newRow("attack stepped") << "lineEdit_StartTime"
                                    << "key:up"
                                    << "Limiter2" << 21 << hex("05040415") << "82ms";
    QTest::newRow("release fader") << "verticalSlider_ColseTime"
                                   << "slider:127"
                                   << "Limiter3" << 127 << hex("0505047F") << "";
    // fillOutput sets PEQBypass to 1, and one click clears it.
    QTest::newRow("EQ off") << "pushButton_StraightIn"
                            << "click"
                            << "PEQBypass" << 0 << hex("04010400") << "";
}

void TestOutView::controlStoresAndSends()
{
    QFETCH(QString, widget);
    QFETCH(QString, action);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QByteArray, payload);
    QFETCH(QString, text);

    // Output 2's value is read first, so the end of the test can show that the edit stayed on
    // output 1.
    const int neighbour = ::field(1, field);
    act(widget, action);

    QCOMPARE(::field(Out, field), value);
    // Exactly one frame, matched byte for byte.
    QCOMPARE(frames->payloads, QList<QByteArray>{payload});
    // An empty text column leaves the control's text unchecked, as for faders and lists.
    if (!text.isEmpty())
        QCOMPARE(child<QLineEdit>(widget)->text(), text);
    // The value reached nothing else: output 2 keeps its own record.
    QCOMPARE(::field(1, field), neighbour);
}

void TestOutView::refreshShowsTheRecordAndSendsNothing()
{
    // Output 4 gets gain 0, filter codes 12 and 9, EQ bypass off, and a link with output 3.
    OutChannel &o = AllData::ChData.OutCh[3];
    o.Gain = 0;
    o.HPType = 12;
    o.LPType = 9;
    o.PEQBypass = 0;
    o.LinkList = {2, 3};
    AllData::ChData.OutCh[2].LinkList = {2, 3};
    AllData::currentPage = FirstOutputPage + 3;
    // Refreshing shows the record as it stands, and must neither send nor copy anything to the
    // linked output.
    page->refreshChannel(3);

    QVERIFY(frames->payloads.isEmpty());
    QCOMPARE(child<QLineEdit>("lineEdit_Out")->text(), QString("Off"));
    QCOMPARE(child<QSlider>("verticalSlider_Out")->value(), 0);
    // Code 12 shows the 48 dB item and code 9 the 36 dB item, and the chart receives their list
    // indexes 8 and 7 rather than the codes.
    QCOMPARE(child<QComboBox>("comboBox_HighType")->currentText(), QString("48dB Link Riley"));
    QCOMPARE(child<QComboBox>("comboBox_LowType")->currentText(), QString("36dB Link Riley"));
    QCOMPARE(child<Chartview>("chartView")->curveData().hpType, 8);
    QCOMPARE(child<Chartview>("chartView")->curveData().lpType, 7);
    // Band 1 of output 4 is 150 + 3 = 153, which reads 0.6dB; band 9's Q 18 and frequency 900 come
    // from fillOutput.
    QCOMPARE(child<QLineEdit>("lineEdit_PEQGain1")->text(), QString("0.6dB"));
    QCOMPARE(child<QLineEdit>("lineEdit_Q9")->text(), QString("1.8"));
    QCOMPARE(child<QLineEdit>("lineEdit_PEQFreq9")->text(), QString("900"));
    QCOMPARE(child<QLineEdit>("lineEdit_Threshold")->text(), QString("-20dB"));
    QCOMPARE(child<QLineEdit>("lineEdit_StartTime")->text(), QString("78ms"));
    QCOMPARE(child<QLineEdit>("lineEdit_ColseTime")->text(), QString("629ms"));
    // With PEQBypass 0, the straight-through button takes this style and the chart draws no EQ.
    QCOMPARE(child<QPushButton>("pushButton_StraightIn")->styleSheet(),
             QString("QPushButton{background-color: rgb(122, 100, 47);}"));
    QVERIFY(!child<Chartview>("chartView")->isEqOn());
    // Output 3 (index 2) is linked to output 4 and still holds the 160 fillOutput gave it.
    QCOMPARE(AllData::ChData.OutCh[2].Gain, quint8(160)); // nothing copied
    QVERIFY(frames->payloads.isEmpty());
}

void TestOutView::resetsSendOneBulkFrame()
{
    // The whole EQ reset goes out as one F4 frame that names wire channel 4.
    act("pushButton_PEQReset", "click");
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("F40404")});
    const OutChannel &o = AllData::ChData.OutCh[Out];
    // Filters return to 20 and 20000 Hz with code 0, and bypass stays 1. Every band returns to
    // gain 150 (0 dB), Q 6 (0.6) and the frequency in freqs.
    QCOMPARE(o.HPFreq, 20);
    QCOMPARE(o.LPFreq, 20000);
    QCOMPARE(o.HPType, 0);
    QCOMPARE(o.LPType, 0);
    QCOMPARE(o.PEQBypass, quint8(1));
    const int freqs[9] = {22, 47, 100, 220, 472, 1020, 2200, 4760, 10300};
    for (int b = 0; b < 9; ++b) {
        QCOMPARE(o.PEQGain[b], quint8(150));
        QCOMPARE(o.PEQQ[b], quint8(6));
        QCOMPARE(o.PEQFreq[b], freqs[b]);
    }
    QCOMPARE(child<QLineEdit>("lineEdit_Q4")->text(), QString("0.6"));
    QCOMPARE(child<QLineEdit>("lineEdit_PEQGain4")->text(), QString("0dB"));
    QCOMPARE(child<QLineEdit>("lineEdit_LowFreq")->text(), QString("20000"));
    // The stepped value follows the reset.
    frames->payloads.clear();
    // Stepping after a reset starts from the reset value: 20 up one step gives 21, in one frame.
    act("lineEdit_HighFreq", "key:up");
    QCOMPARE(AllData::ChData.OutCh[Out].HPFreq, 21);
    QCOMPARE(frames->payloads.size(), 1);

    frames->payloads.clear();
    // The compressor reset sets threshold 56 (6dB), attack 1 (3ms) and release 1 (15ms), and
    // leaves Limiter[4] as fillOutput set it.
    act("pushButton_CompressorReset", "click");
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("F40504")});
    QCOMPARE(o.Limiter[0], quint8(56));
    QCOMPARE(o.Limiter[1], quint8(50)); // the ratio stays
    QCOMPARE(o.Limiter[2], quint8(1));
    QCOMPARE(o.Limiter[3], quint8(1));
    QCOMPARE(o.Limiter[4], quint8(7));
    QCOMPARE(child<QLineEdit>("lineEdit_Threshold")->text(), QString("6dB"));
    QCOMPARE(child<QLineEdit>("lineEdit_StartTime")->text(), QString("3ms"));
    QCOMPARE(child<QLineEdit>("lineEdit_ColseTime")->text(), QString("15ms"));
    QCOMPARE(child<QSlider>("verticalSlider_threshold")->value(), 56);
}

void TestOutView::filterGuardIgnoresTheShownType()
{
    // The record already holds the code the newly shown index stands for.
    AllData::ChData.OutCh[Out].HPType = 9;
    // Index 7 stands for code 9, which the record already holds, so nothing is sent or stored;
    // index 0 is a real change and sends code 0.
    act("comboBox_HighType", "combo:7");
    QVERIFY(frames->payloads.isEmpty());
    QCOMPARE(AllData::ChData.OutCh[Out].HPType, 9);
    act("comboBox_HighType", "combo:0");
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("04020400")});
}

void TestOutView::outOfRangeImageIsShownSafely()
{
    OutChannel &o = AllData::ChData.OutCh[Out];
    // Values outside every range: filter codes that are not in the lists, frequencies above 20000
    // or below zero, 200 bands, and bytes above each fader's top.
    o.HPType = 200;
    o.LPType = 7;
    o.HPFreq = 60000;
    o.LPFreq = -5;
    o.PEQCount = 200;
    for (int b = 0; b < 9; ++b) {
        o.PEQGain[b] = 255;
        o.PEQQ[b] = 0;
        o.PEQType[b] = 9;
        o.PEQFreq[b] = 70000;
    }
    o.Limiter[0] = 255;
    o.Limiter[2] = 255;
    o.Limiter[3] = 200;
    o.Gain = 255;
    // The refresh shows each out-of-range value as a valid one without sending: lists at index 0,
    // a chart with 9 bands, high-pass at 20000 Hz and Q at 0.3.
    page->refreshChannel(Out);
    QVERIFY(frames->payloads.isEmpty());
    QCOMPARE(child<QComboBox>("comboBox_HighType")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("comboBox_LowType")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("comboBox_PEQType1")->currentIndex(), 0);
    const EqCurveBlock &curve = child<Chartview>("chartView")->curveData();
    QCOMPARE(curve.hpType, 0);
    QCOMPARE(curve.lpType, 0);
    QCOMPARE(curve.count, 9);
    QCOMPARE(curve.hpFreq, 20000.0f);
    QCOMPARE(curve.Q[0], 0.3f);
    // The bytes stay as read until the user chooses.
    QCOMPARE(o.HPType, 200);
    QCOMPARE(o.LPType, 7);

    // Steps start inside the range, never past it.
    act("lineEdit_PEQGain1", "key:up");
    // Gain 255 is above the top step 210, so Up changes nothing and sends nothing, while Down
    // lands on 209.
    QVERIFY(frames->payloads.isEmpty());
    act("lineEdit_PEQGain1", "key:down");
    QCOMPARE(o.PEQGain[0], quint8(209));
    // In the same way, level 255 steps down to 219, attack 255 steps down to 126, and Q 0 steps up
    // to 4, one above its floor of 3.
    act("lineEdit_Out", "key:down");
    QCOMPARE(o.Gain, quint8(219));
    act("lineEdit_StartTime", "key:down");
    QCOMPARE(o.Limiter[2], quint8(126));
    act("lineEdit_Q1", "key:up");
    QCOMPARE(o.PEQQ[0], quint8(4));

    // A code shown as "OFF" is replaced by the type picked, even the one
    // whose index equals the stray code.
    frames->payloads.clear();
    act("comboBox_LowType", "combo:7");
    QCOMPARE(o.LPType, 9);
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("04030409")});
    // filterIndexOfCode maps a stored code to its list index: the stray 255 to 0 and 12 to 8.
    QCOMPARE(OutView::filterIndexOfCode(255), 0);
    QCOMPARE(OutView::filterIndexOfCode(12), 8);
}

void TestOutView::allFFImageShowsFieldsAsTheFaders_data()
{
    // Each row holds the edit, its text and its step value, the fader at that step (empty where
    // the edit has none), and the stored byte or word, which stays untouched.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("step"); // the edit's stepped value
    QTest::addColumn<QString>("fader");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("stored");

    QTest::newRow("band gain") << "lineEdit_PEQGain1"
                               << "12dB" << 210 << "verticalSlider_PEQ1"
                               << "PEQGain0" << 0xFF;
    QTest::newRow("band Q") << "lineEdit_Q9"
                            << "15" << 150 << ""
                            << "PEQQ8" << 0xFF;
    QTest::newRow("band frequency") << "lineEdit_PEQFreq5"
                                    << "20000" << 20000 << ""
                                    << "PEQFreq4" << 0xFFFF;
    QTest::newRow("high-pass") << "lineEdit_HighFreq"
                               << "20000" << 20000 << ""
                               << "HPFreq" << 0xFFFF;
    QTest::newRow("low-pass") << "lineEdit_LowFreq"
                              << "20000" << 20000 << ""
                              << "LPFreq" << 0xFFFF;
    QTest::newRow("level") << "lineEdit_Out"
                           << "15" << 220 << "verticalSlider_Out"
                           << "Gain" << 0xFF;
    QTest::newRow("threshold") << "lineEdit_Threshold"
                               << "6dB" << 56 << "verticalSlider_threshold"
                               << "Limiter0" << 0xFF;
    QTest::newRow("attack") << "lineEdit_StartTime"
                            << "500ms" << 127 << "verticalSlider_StartTime"
                            << "Limiter2" << 0xFF;
    QTest::newRow("release") << "lineEdit_ColseTime"
                             << "2000ms" << 127 << "verticalSlider_ColseTime"
                             << "Limiter3" << 0xFF;
}

// Every byte 0xFF, as from a damaged file or device: each field shows the
// value its fader stands at, the record keeps the bytes until an edit.
void TestOutView::allFFImageShowsFieldsAsTheFaders()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(int, step);
    QFETCH(QString, fader);
    QFETCH(QString, field);
    QFETCH(int, stored);

    // An image of all 0xFF bytes, parsed the way the program parses any image.
    QByteArray image(AllData::ImageSize, char(0xFF));
    AllData::parseImage(image);
    page->refreshChannel(Out);
    QCOMPARE(child<QLineEdit>(edit)->text(), text);
    QCOMPARE(child<DLineEdit>(edit)->value(), step);
    if (!fader.isEmpty())
        QCOMPARE(child<QSlider>(fader)->value(), step);
    // The record keeps 0xFF or 0xFFFF; only the display is held to the fader's range.
    QCOMPARE(::field(Out, field), stored);
    QVERIFY(frames->payloads.isEmpty());
}

// Dragging a band marker: wherever the mouse stops, the marker and the
// readout show the gain step that is stored and sent.
void TestOutView::chartReadoutShowsTheStoredStep()
{
    // Shown at the form's size, so the chart lays out its markers before the drag.
    page->resize(991, 605);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->refreshChannel(Out);
    auto *chart = child<Chartview>("chartView");
    // QTRY_VERIFY processes events until marker 2 has a rectangle to press on.
    QTRY_VERIFY(chart->markerRect(2).isValid());
    const QPoint from = chart->markerRect(2).center().toPoint();
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
    QCOMPARE(Chartview::selectedIndex(), 2);
    // Moves one pixel at a time over twelve pixels, as move events with the button held, so each
    // position is checked on its own.
    for (int dy = 1; dy <= 12; ++dy) {
        const QPoint to = from + QPoint(0, dy);
        QMouseEvent move(QEvent::MouseMove, to, chart->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
        const int stored = AllData::ChData.OutCh[Out].PEQGain[2];
        // The curve, readout and field must all show the stored step converted back to dB, not the
        // raw mouse position. Byte 4 of the last frame is the band's gain byte.
        const float db = AllData::eqGainToDb(stored);
        QCOMPARE(chart->curveData().gain[2], db);
        const QString readout = "G:" + QString::number(double(db), 'f', 1) + " ";
        QVERIFY2(chart->infoText().contains(readout), qPrintable(chart->infoText()));
        QCOMPARE(child<QLineEdit>("lineEdit_PEQGain3")->text(), AllData::numberText(db) + "dB");
        QCOMPARE(quint8(frames->payloads.last().at(4)), quint8(stored));
    }
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 12));
    // 152 is fillOutput's gain for band index 2.
    QVERIFY(AllData::ChData.OutCh[Out].PEQGain[2] < 152); // it moved down
}

void TestOutView::typingEditsTheNumberNotItsUnit_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("number"); // shown alone and selected once clicked
    QTest::addColumn<QString>("keys");   // '>' End, '\b' Backspace, '\n' Return
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("frameCount");

    // The click shows 152 as the bare number 0.4, already selected, so typing "-3" replaces it,
    // and Return stores 150 - 15 = 135.
    QTest::newRow("band gain replaced") << "lineEdit_PEQGain3"
                                        << "0.4"
                                        << "-3\n"
                                        << "PEQGain2" << 135 << "-3dB" << 1;
    // End, Backspace and 8 turn "0.4" into "0.8", which stores 154.
    QTest::newRow("band gain edited") << "lineEdit_PEQGain3"
                                      << "0.4"
                                      << ">\b8\n"
                                      << "PEQGain2" << 154 << "0.8dB" << 1;
    QTest::newRow("threshold") << "lineEdit_Threshold"
                               << "-20"
                               << "-10\n"
                               << "Limiter0" << 40 << "-10dB" << 1;
    // 100 ms stores 25, shown as 98ms.
    QTest::newRow("attack") << "lineEdit_StartTime"
                            << "78"
                            << "100\n"
                            << "Limiter2" << 25 << "98ms" << 1;
    // Return on an unchanged number stores and sends nothing, and the text stays the bare number.
    QTest::newRow("Return alone") << "lineEdit_ColseTime"
                                  << "629"
                                  << "\n"
                                  << "Limiter3" << 40 << "629" << 0;
}

// A click into a field written with a unit, then keys as a user types them.
void TestOutView::typingEditsTheNumberNotItsUnit()
{
    QFETCH(QString, edit);
    QFETCH(QString, number);
    QFETCH(QString, keys);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(int, frameCount);

    page->show();
    // Focus, and with it the selection on click, needs the page to be the active window.
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto *line = child<QLineEdit>(edit);
    QTest::mouseClick(line, Qt::LeftButton);
    QCOMPARE(line->text(), number);
    // QTRY_COMPARE processes events until the whole number is selected.
    QTRY_COMPARE(line->selectedText(), number);
    const QHash<QChar, Qt::Key> special = {
        {'\n', Qt::Key_Return}, {'\b', Qt::Key_Backspace}, {'>', Qt::Key_End}};
    // '\n', '\b' and '>' become Return, Backspace and End; any other character is sent as its
    // Latin-1 key.
    for (const QChar key : keys) {
        if (special.contains(key))
            QTest::keyClick(line, special[key]);
        else
            QTest::keyClick(line, key.toLatin1());
    }
    QCOMPARE(::field(Out, field), value);
    QCOMPARE(line->text(), text);
    QCOMPARE(frames->payloads.size(), frameCount);
}

void TestOutView::linkedOutputsFollowOneFrame()
{
    // Outputs 1 and 2 are linked both ways, and output 3 stays out of the group.
    AllData::ChData.OutCh[0].LinkList = {0, 1};
    AllData::ChData.OutCh[1].LinkList = {0, 1};
    act("verticalSlider_PEQ4", "slider:60");
    // One fader move stores 60 on output 1 and copies it to output 2, while output 3 keeps 150 + 3
    // + 2 = 155.
    QCOMPARE(AllData::ChData.OutCh[0].PEQGain[3], quint8(60));
    QCOMPARE(AllData::ChData.OutCh[1].PEQGain[3], quint8(60));
    QCOMPARE(AllData::ChData.OutCh[2].PEQGain[3], quint8(155));
    QCOMPARE(frames->payloads.size(), 1);
    QCOMPARE(frames->payloads.first().left(4), hex("04070403"));

    // Each further control copies to output 2 as well: -3 dB is 160 - 12 = 148, index 5 stores
    // code 5, and 2000 ms stops at 127.
    act("lineEdit_Out", "type:-3");
    QCOMPARE(AllData::ChData.OutCh[1].Gain, quint8(148));
    act("comboBox_HighType", "combo:5");
    QCOMPARE(AllData::ChData.OutCh[1].HPType, 5);
    act("lineEdit_ColseTime", "type:2000");
    QCOMPARE(AllData::ChData.OutCh[1].Limiter[3], quint8(127));
    act("pushButton_StraightIn", "click");
    QCOMPARE(AllData::ChData.OutCh[1].PEQBypass, quint8(0));
    // Five actions give five frames, and each carries byte 4, output 1's wire channel.
    QCOMPARE(frames->payloads.size(), 5);
    for (const QByteArray &payload : qAsConst(frames->payloads))
        QVERIFY(payload.contains(char(Wire)));
}

void TestOutView::chartEditsStoreAndSend()
{
    auto *chart = child<Chartview>("chartView");
    GEQ_Param band;
    band.gain = -2.4f;
    band.Q = 1.7f;
    // The item sits in the high 16 bits and the frequency in the low 16 bits: band index 3 at 2500
    // Hz.
    band.itemFreq = (3 << 16) | 2500;
    emit chart->valueChange(band);
    const OutChannel &o = AllData::ChData.OutCh[Out];
    QCOMPARE(o.PEQFreq[3], 2500);
    // -2.4 dB is 150 - 12 = 138 (8A), Q 1.7 is 17 (11), and 2500 Hz goes out as C4 09.
    QCOMPARE(o.PEQGain[3], quint8(138));
    QCOMPARE(o.PEQQ[3], quint8(17));
    QCOMPARE(child<QLineEdit>("lineEdit_PEQFreq4")->text(), QString("2500"));
    QCOMPARE(child<QLineEdit>("lineEdit_PEQGain4")->text(), QString("-2.4dB"));
    QCOMPARE(child<QSlider>("verticalSlider_PEQ4")->value(), 138);
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("040704038A11C409")});

    frames->payloads.clear();
    GEQ_Param lowPass;
    // Item 200 here moves the low-pass: 8000 Hz goes out as 40 1F.
    lowPass.itemFreq = (200 << 16) | 8000;
    emit chart->valueChange(lowPass);
    QCOMPARE(o.LPFreq, 8000);
    QCOMPARE(child<QLineEdit>("lineEdit_LowFreq")->text(), QString("8000"));
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("040504401F")});

    frames->payloads.clear();
    GEQ_Param stray;
    // Item 50 is neither a band nor a handle, so nothing is stored or sent.
    stray.itemFreq = (50 << 16) | 100;
    emit chart->valueChange(stray);
    QVERIFY(frames->payloads.isEmpty());

    // A band type change keeps the crossover the user set.
    act("lineEdit_HighFreq", "type:300");
    act("comboBox_HighType", "combo:3");
    act("comboBox_PEQType2", "combo:1");
    // After the band type change, the chart keeps the typed 300 Hz and type 3 and takes the band's
    // new type.
    QCOMPARE(chart->curveData().hpFreq, 300.0f);
    QCOMPARE(chart->curveData().hpType, 3);
    QCOMPARE(chart->curveData().type[1], 1);
}

void TestOutView::chartFrequencyReadsUnsigned_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("hz");
    QTest::addColumn<int>("stored");
    // 40000 Hz read as signed 16 bits would be negative and limited to 20 Hz.
    QTest::newRow("band above 32767 Hz") << 2 << 40000 << 20000;
    QTest::newRow("band at 20000 Hz") << 2 << 20000 << 20000;
    QTest::newRow("high-pass above 32767 Hz") << int(Chartview::highPassItem) << 40000 << 20000;
    QTest::newRow("low-pass above 32767 Hz") << int(Chartview::lowPassItem) << 33000 << 20000;
}

// The chart's packed item and frequency decode as the chart packs them.
void TestOutView::chartFrequencyReadsUnsigned()
{
    QFETCH(int, item);
    QFETCH(int, hz);
    QFETCH(int, stored);
    GEQ_Param param;
    // setItemFreq and the item and freq accessors must round-trip, including frequencies above
    // 32767.
    param.setItemFreq(item, hz);
    QCOMPARE(param.item(), item);
    QCOMPARE(param.freq(), hz);
    emit child<Chartview>("chartView")->valueChange(param);
    const OutChannel &o = AllData::ChData.OutCh[Out];
    const int got = item == Chartview::highPassItem  ? o.HPFreq
                    : item == Chartview::lowPassItem ? o.LPFreq
                                                     : o.PEQFreq[item];
    // Every item stops at the top, 20000, and sends one frame.
    QCOMPARE(got, stored);
    QCOMPARE(frames->payloads.size(), 1);
}

void TestOutView::chartDragMovesTheHighPass()
{
    page->resize(991, 605);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->refreshChannel(Out);
    auto *chart = child<Chartview>("chartView");
    QTRY_VERIFY(chart->handleRect(0).isValid());
    const QPoint from = chart->handleRect(0).center().toPoint();
    // Sixty pixels to the right of the high-pass handle, which fillOutput put at 100 Hz.
    const QPoint to = from + QPoint(60, 0);
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, chart->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, to);

    const int hz = AllData::ChData.OutCh[Out].HPFreq;
    // The handle moved up from 100 Hz, and the field shows the same number.
    QVERIFY2(hz > 100, qPrintable(QString::number(hz)));
    QCOMPARE(child<QLineEdit>("lineEdit_HighFreq")->text(), QString::number(hz));
    QVERIFY(!frames->payloads.isEmpty());
    // Every frame of the drag is a high-pass frequency frame, and the last one carries the final
    // frequency, low byte first.
    for (const QByteArray &payload : qAsConst(frames->payloads))
        QCOMPARE(payload.left(3), hex("040404"));
    QCOMPARE(frames->payloads.last(),
             hex("040404") + QByteArray(1, char(hz & 0xFF)) + QByteArray(1, char(hz >> 8)));
}

void TestOutView::channelButtonsChangeThePage()
{
    QSignalSpy changed(page, &OutView::sigOutCHDataChange);
    act("toolButton_Out1", "click");
    // Clicking the button of the output already shown changes nothing.
    QCOMPARE(changed.count(), 0);
    act("toolButton_Out5", "click");
    QCOMPARE(changed.count(), 1);
    // Output 5's button asks for page 10 through the signal and makes it current, and 6, the page
    // shown before, becomes the previous page. Only the chosen button gets the highlighted style.
    QCOMPARE(changed.first().first().toInt(), 10);
    QCOMPARE(AllData::currentPage, 10);
    QCOMPARE(AllData::previousPage, 6);
    QCOMPARE(
        page->channelButton(4)->styleSheet(),
        QString(
            "QToolButton{background-color: rgb(255, 128, 0);border:1px solid rgb(255,255,255);}"));
    QCOMPARE(page->channelButton(0)->styleSheet(),
             QString("QToolButton{border:1px solid rgb(255,255,255);background-color: rgba(255, "
                     "255, 255,0);}"));
    // Changing the page sends nothing to the device.
    QVERIFY(frames->payloads.isEmpty());
}

void TestOutView::focusMarkFollowsClicks()
{
    page->show();
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    // The style of the field that last took a click.
    const QString marked = "background-color: rgb(255, 255, 127);color: rgb(255, 0, 0);";
    auto *q = child<DLineEdit>("lineEdit_Q2");
    auto *level = child<DLineEdit>("lineEdit_Out");
    QTest::mouseClick(q, Qt::LeftButton);
    QCOMPARE(q->styleSheet(), marked);
    QTest::mouseClick(level, Qt::LeftButton);
    QCOMPARE(level->styleSheet(), marked);
    // Only one field carries the mark, so the Q field loses it when the level field is clicked.
    QCOMPARE(q->styleSheet(), QString());
    // Another control takes the focus: the mark goes.
    child<QSlider>("verticalSlider_PEQ2")->setFocus();
    act("verticalSlider_PEQ2", "slider:10");
    QCOMPARE(level->styleSheet(), QString());
}

void TestOutView::variantHidesOutputs7And8()
{
    page->show();
    // The first two device types tried hide outputs 7 and 8, and the third shows them. There are
    // only eight channel buttons, so index 8 gives null.
    AllData::DeviceType = QByteArray("\x00\x02", 2);
    page->applyDeviceType();
    QVERIFY(page->channelButton(5)->isVisible());
    QVERIFY(!page->channelButton(6)->isVisible());
    QVERIFY(!page->channelButton(7)->isVisible());
    AllData::DeviceType = QByteArray("\x07\x09", 2);
    page->applyDeviceType();
    QVERIFY(!page->channelButton(7)->isVisible());
    AllData::DeviceType = QByteArray("\x03\x00", 2);
    page->applyDeviceType();
    QVERIFY(page->channelButton(6)->isVisible());
    QVERIFY(page->channelButton(7)->isVisible());
    QCOMPARE(page->channelButton(8), nullptr);
}

void TestOutView::levelIndicatorFollowsOutputPagesOnly()
{
    auto *meter = child<QWidget>("widget_Level");
    // A grab of the meter before any level arrives, kept for comparison.
    const QImage dark = meter->grab().toImage();
    AllData::levels[Wire] = 4;
    AllData::currentPage = HomePage;
    // On the home page, a level update leaves the meter as it was; on output 1's page, level 4 on
    // its wire channel changes the meter.
    page->onUpdateLevel();
    QCOMPARE(meter->grab().toImage(), dark);
    AllData::currentPage = FirstOutputPage + Out;
    page->onUpdateLevel();
    QVERIFY(meter->grab().toImage() != dark);
}

void TestOutView::languageChangeRenewsRunTimeTexts()
{
    // Before any translator is installed, the form shows its source texts.
    QCOMPARE(child<QPushButton>("pushButton_StraightIn")->text(), QString("PEQ 直通"));
    QCOMPARE(child<QGroupBox>("groupBox")->title(), QString("电平"));
    QTranslator english;
    QVERIFY(english.load(":/img/image/ch.qm"));
    // installTranslator announces the change through a language-change event, so the texts are
    // read with QTRY_COMPARE.
    QCoreApplication::installTranslator(&english);
    QTRY_COMPARE(child<QPushButton>("pushButton_CompressorReset")->text(),
                 QString("Compressor Reset"));
    QCOMPARE(child<QGroupBox>("groupBox_CompressorParam")->title(), QString("Comp Parameter"));
    // The home page's buttons read "Compressor" for the same Chinese text.
    QCOMPARE(child<QGroupBox>("groupBox_Compressor")->title(), QString("Comp"));
    QCOMPARE(labelText("压缩器"), QString("Compressor"));
    QCOMPARE(child<QGroupBox>("groupBox_PEQ")->title(), QString("GEQ Filters"));
    // The straight-through button's text stays as it was after the change.
    QCOMPARE(child<QPushButton>("pushButton_StraightIn")->text(), QString("PEQ 直通"));
    QCOMPARE(child<QGroupBox>("groupBox")->title(), QString("Level"));
    QCOMPARE(child<QLabel>("label_OutDB")->text(), QString("[dB]"));

    // A page built in English: the form's own context gives its texts.
    OutView fresh;
    QCOMPARE(fresh.findChild<QLabel *>("label_ColseTimeAx")->text(), QString("[Ax]"));
    // On a page built while the translator is installed, the level group's title stays in the
    // source text.
    QCOMPARE(fresh.findChild<QGroupBox *>("groupBox")->title(), QString("输出1电平"));
    QCOMPARE(fresh.findChild<QLabel *>("label_PEQdB")->text(), QString("0dB"));
    // Removing the translator brings back the source texts, again once the event has been handled.
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(child<QPushButton>("pushButton_CompressorReset")->text(), QString("压缩器复位"));
}

VELMORA_TEST_MAIN(TestOutView)
#include "tst_outview.moc"
