// The output and delay pages against the simulated processor: the main
// window connects through the real device link, and after a session of
// edits on both pages the processor holds the program's parameter image.

#include "../workarea/connectedwindowtest.h"
#include "testmain.h"

#include "chartview.h"
#include "dlineedit.h"
#include "fakeprocessor.h"
#include "functionview.h"
#include "mainwindow.h"
#include "outview.h"
#include "startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

using namespace workarea;

// The window is connected once in initTestCase and closed in cleanupTestCase, so all tests share
// one store and one simulated processor and each starts where the last ended.
class TestEditorsDevice : public ConnectedWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void outputPageSessionReachesTheProcessor();
    void delayPageSessionReachesTheProcessor();
    void typedValueReachesTheProcessorAsShown_data();
    void typedValueReachesTheProcessorAsShown();
};

namespace
{

// The output index the table-driven test edits.
constexpr int Out = 3; // output 4 ...
// Its channel byte in frames: the index plus the output wire base.
constexpr int OutWire = Out + AllData::OutputWireBase;

// The field a row edits, read from the store.
int storedField(const QString &name)
{
    // A trailing digit indexes the band or limiter slot, so "PEQGain1" reads PEQGain[1];
    // "InDelay0" reads input 0's delay instead of an output field.
    const OutChannel &o = AllData::ChData.OutCh[Out];
    const int i = name.right(1).toInt();
    if (name.startsWith("PEQGain"))
        return o.PEQGain[i];
    if (name.startsWith("PEQQ"))
        return o.PEQQ[i];
    if (name.startsWith("Limiter"))
        return o.Limiter[i];
    if (name == "Gain")
        return o.Gain;
    if (name == "InDelay0")
        return AllData::ChData.InCh[0].Delay;
    // An unknown name aborts the run; the return only ends the function.
    qFatal("unknown field %s", qPrintable(name));
    return -1;
}

// A band's frame carries its gain, Q and frequency.
QByteArray bandPayload(int band)
{
    const OutChannel &o = AllData::ChData.OutCh[Out];
    // Band frame: 04 07, the channel, the band, gain and Q one byte each, then the frequency low
    // byte first: 3150 (0x0C4E) gives 4E 0C.
    QByteArray payload = hex("0407");
    payload += char(OutWire);
    payload += char(band);
    payload += char(o.PEQGain[band]);
    payload += char(o.PEQQ[band]);
    payload += char(o.PEQFreq[band] & 0xFF);
    payload += char((o.PEQFreq[band] >> 8) & 0xFF);
    return payload;
}

} // namespace

void TestEditorsDevice::initTestCase()
{
    connectWindow(editableImage(33));
}

void TestEditorsDevice::cleanupTestCase()
{
    closeWindow();
}

void TestEditorsDevice::outputPageSessionReachesTheProcessor()
{
    auto *view = window->findChild<FunctionView *>();
    // The third output page edits OutCh[2].
    QTest::mouseClick(view->pageButtonAt(FirstOutputPage + 2), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, FirstOutputPage + 2);

    OutChannel &o = AllData::ChData.OutCh[2];
    QVERIFY(moves([&] { return o.PEQGain[1]; }, 129, [&] { type("lineEdit_PEQGain2", "-4.2"); }));
    QVERIFY(moves([&] { return o.PEQQ[4]; }, 33, [&] { type("lineEdit_Q5", "3.3"); }));
    QVERIFY(
        moves([&] { return o.PEQFreq[8]; }, 12000, [&] { type("lineEdit_PEQFreq9", "12000"); }));
    // A step from a stored value beyond the range starts at its end.
    const int firstFreq = AllData::clampFreq(o.PEQFreq[0]);
    // The target comes from clampFreq of the stored value, so a value stored beyond the range
    // steps down from the range's end.
    QVERIFY(moves([&] { return o.PEQFreq[0]; }, firstFreq - 1,
                  [&] { QTest::keyClick(child<QLineEdit>("lineEdit_PEQFreq1"), Qt::Key_Down); }));
    QVERIFY(moves([&] { return o.PEQGain[6]; }, 170,
                  [&] { child<QSlider>("verticalSlider_PEQ7")->setValue(170); }));
    QVERIFY(moves([&] { return o.PEQType[2]; }, 2,
                  [&] { child<QComboBox>("comboBox_PEQType3")->setCurrentIndex(2); }));
    // Combo index and stored type differ: index 7 stores high-pass type 9, index 8 stores low-pass
    // type 12.
    QVERIFY(moves([&] { return o.HPType; }, 9,
                  [&] { child<QComboBox>("comboBox_HighType")->setCurrentIndex(7); }));
    QVERIFY(moves([&] { return o.LPType; }, 12,
                  [&] { child<QComboBox>("comboBox_LowType")->setCurrentIndex(8); }));
    QVERIFY(moves([&] { return o.HPFreq; }, 80, [&] { type("lineEdit_HighFreq", "80"); }));
    // The fraction of "15000.4" is dropped.
    QVERIFY(moves([&] { return o.LPFreq; }, 15000, [&] { type("lineEdit_LowFreq", "15000.4"); }));
    QVERIFY(moves([&] { return o.Gain; }, 134, [&] { type("lineEdit_Out", "-6.5"); }));
    QVERIFY(moves([&] { return o.Limiter[0]; }, 40, [&] { type("lineEdit_Threshold", "-10"); }));
    QVERIFY(moves([&] { return o.Limiter[2]; }, 64, [&] { type("lineEdit_StartTime", "252"); }));
    QVERIFY(moves([&] { return o.Limiter[3]; }, 90,
                  [&] { child<QSlider>("verticalSlider_ColseTime")->setValue(90); }));
    // The target is the opposite of whatever bypass the shared session left.
    QVERIFY(moves([&] { return o.PEQBypass; }, o.PEQBypass == 0 ? 1 : 0,
                  [&] {
                      // The graphic-EQ panel holds a button of the same name.
                      QTest::mouseClick(child<QPushButton>(window->findChild<OutView *>(),
                                                           "pushButton_StraightIn"),
                                        Qt::LeftButton);
                  }));
    GEQ_Param drag;
    drag.gain = 3.0f;
    drag.Q = 2.0f;
    // The band index sits above bit 16 and the frequency in the low 16 bits: band 5 moves to 3150
    // Hz.
    drag.itemFreq = (5 << 16) | 3150;
    // The input page has a chart of the same name.
    auto *chart = child<Chartview>(window->findChild<OutView *>(), "chartView");
    QVERIFY(moves([&] { return o.PEQFreq[5]; }, 3150, [&] { emit chart->valueChange(drag); }));
    // The drag's gain of 3.0 stores 165 and its Q of 2.0 stores 20.
    QCOMPARE(int(o.PEQGain[5]), 165);
    QCOMPARE(int(o.PEQQ[5]), 20);
    // Frames reach the simulated processor asynchronously, so the comparison is retried for up to
    // ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(deviceMatchesStore(), 10000);

    // Another output through the page's own channel buttons.
    auto *page = window->findChild<OutView *>();
    // The page's own button for index 6 switches both the channel shown and the current page.
    QTest::mouseClick(page->channelButton(6), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, FirstOutputPage + 6);
    OutChannel &seventh = AllData::ChData.OutCh[6];
    QVERIFY(moves([&] { return seventh.Gain; }, 33,
                  [&] { child<QSlider>("verticalSlider_Out")->setValue(33); }));
    QVERIFY(
        moves([&] { return seventh.PEQGain[0]; }, 185, [&] { type("lineEdit_PEQGain1", "7"); }));
    QTRY_VERIFY_WITH_TIMEOUT(deviceMatchesStore(), 10000);
}

void TestEditorsDevice::delayPageSessionReachesTheProcessor()
{
    auto *view = window->findChild<FunctionView *>();
    QTest::mouseClick(view->pageButtonAt(DelayPage), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, int(DelayPage));

    ChDataBlock &d = AllData::ChData;
    // "12.7" stores 127 tenths.
    QVERIFY(moves([&] { return d.InCh[0].Delay; }, 127,
                  [&] { type("lineEdit_InputDelayedA1", "12.7"); }));
    QVERIFY(
        moves([&] { return d.OutCh[7].Delay; }, 3, [&] { type("lineEdit_OutDelayedH_1", "0.3"); }));
    // The stored delay may lie outside 0 to 500; Down steps from the clamped value, so the target
    // is one below it.
    const int secondDelay = qBound(0, int(d.OutCh[1].Delay), 500);
    QVERIFY(
        moves([&] { return d.OutCh[1].Delay; }, secondDelay - 1,
              [&] { QTest::keyClick(child<QLineEdit>("lineEdit_OutDelayedB_1"), Qt::Key_Down); }));
    const int thirdDelay = qBound(0, int(d.InCh[2].Delay), 500);
    QVERIFY(
        moves([&] { return d.InCh[2].Delay; }, thirdDelay - 1,
              [&] { QTest::keyClick(child<QLineEdit>("lineEdit_InputDelayedC1"), Qt::Key_Down); }));
    // Each toggle targets the opposite of the current value, 0 or 127.
    QVERIFY(moves([&] { return d.InCh[1].Phase; }, d.InCh[1].Phase == 0 ? 127 : 0,
                  [&] { clickCheckBox(child<QCheckBox>("checkBox_InputPhaseB")); }));
    QVERIFY(moves([&] { return d.OutCh[5].Phase; }, d.OutCh[5].Phase == 0 ? 127 : 0,
                  [&] { clickCheckBox(child<QCheckBox>("checkBox_OutPhase6")); }));
    QVERIFY(moves([&] { return d.InCh[3].AntiFeedback; }, d.InCh[3].AntiFeedback == 0 ? 127 : 0,
                  [&] { clickCheckBox(child<QCheckBox>("checkBox_PreventNoiseD")); }));
    QTRY_VERIFY_WITH_TIMEOUT(deviceMatchesStore(), 10000);
}

void TestEditorsDevice::typedValueReachesTheProcessorAsShown_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text"); // the field afterwards: what is stored and sent
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("payload"); // empty: the band's frame

    // Each row types a value off the edit's grid or beyond its range, and the text afterwards
    // shows the step actually stored and sent: -1.37 becomes -1.4dB, -60 the floor -50dB, an
    // attack of 101 becomes 102ms.
    const int out = FirstOutputPage + Out;
    QTest::newRow("band gain") << out << "lineEdit_PEQGain2"
                               << "-1.37"
                               << "-1.4dB"
                               << "PEQGain1" << 143 << QByteArray();
    QTest::newRow("band Q") << out << "lineEdit_Q5"
                            << "2.57"
                            << "2.6"
                            << "PEQQ4" << 26 << QByteArray();
    // Level frame: 09, channel 07, then the stored 111 (0x6F).
    QTest::newRow("level") << out << "lineEdit_Out"
                           << "-12.3"
                           << "-12.25"
                           << "Gain" << 111 << hex("09076F");
    QTest::newRow("threshold") << out << "lineEdit_Threshold"
                               << "-60"
                               << "-50dB"
                               << "Limiter0" << 0 << hex("05020700");
    QTest::newRow("attack") << out << "lineEdit_StartTime"
                            << "101"
                            << "102ms"
                            << "Limiter2" << 26 << hex("0504071A");
    // Same as the delay page test: "12.35" stores 123 and sends 07 00 7B 00.
    QTest::newRow("delay") << int(DelayPage) << "lineEdit_InputDelayedA1"
                           << "12.35"
                           << "12.3ms"
                           << "InDelay0" << 123 << hex("07007B00");
}

// Typed as a user types: the field, the store and the frame the processor
// receives all carry the same step.
void TestEditorsDevice::typedValueReachesTheProcessorAsShown()
{
    QFETCH(int, page);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QByteArray, payload);

    auto *view = window->findChild<FunctionView *>();
    QTest::mouseClick(view->pageButtonAt(page), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, page);
    // The field must differ from the target first, since the session is shared and an unchanged
    // field would prove nothing.
    QVERIFY(storedField(field) != value);
    // Clearing the processor's log limits the contains check below to frames from this edit.
    fake->clearLog();

    type(edit, typed);
    QCOMPARE(child<QLineEdit>(edit)->text(), text);
    QCOMPARE(storedField(field), value);
    if (payload.isEmpty())
        payload = bandPayload(field.right(1).toInt());
    QTRY_VERIFY_WITH_TIMEOUT(fake->receivedPayloads().contains(payload), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(deviceMatchesStore(), 10000);
}

VELMORA_TEST_MAIN(TestEditorsDevice)
#include "tst_editorsdevice.moc"
