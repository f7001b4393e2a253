// The output and delay pages against the simulated processor: the main
// window connects through the real device link, and after a session of
// edits on both pages the processor holds the program's parameter image.

#include "../workarea/connectedwindowtest.h"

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

class TestEditorsDevice : public ConnectedWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void outputPageSessionReachesTheProcessor();
    void delayPageSessionReachesTheProcessor();
};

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
    QTest::mouseClick(view->pageButtonAt(FirstOutputPage + 2), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, FirstOutputPage + 2);

    OutChannel &o = AllData::ChData.OutCh[2];
    QVERIFY(moves([&] { return o.PEQGain[1]; }, 129, [&] { type("lineEdit_PEQGain2", "-4.2"); }));
    QVERIFY(moves([&] { return o.PEQQ[4]; }, 33, [&] { type("lineEdit_Q5", "3.3"); }));
    QVERIFY(
        moves([&] { return o.PEQFreq[8]; }, 12000, [&] { type("lineEdit_PEQFreq9", "12000"); }));
    // A step from a stored value beyond the range starts at its end.
    const int firstFreq = AllData::clampFreq(o.PEQFreq[0]);
    QVERIFY(moves([&] { return o.PEQFreq[0]; }, firstFreq - 1,
                  [&] { QTest::keyClick(child<QLineEdit>("lineEdit_PEQFreq1"), Qt::Key_Down); }));
    QVERIFY(moves([&] { return o.PEQGain[6]; }, 170,
                  [&] { child<QSlider>("verticalSlider_PEQ7")->setValue(170); }));
    QVERIFY(moves([&] { return o.PEQType[2]; }, 2,
                  [&] { child<QComboBox>("comboBox_PEQType3")->setCurrentIndex(2); }));
    QVERIFY(moves([&] { return o.HPType; }, 9,
                  [&] { child<QComboBox>("comboBox_HighType")->setCurrentIndex(7); }));
    QVERIFY(moves([&] { return o.LPType; }, 12,
                  [&] { child<QComboBox>("comboBox_LowType")->setCurrentIndex(8); }));
    QVERIFY(moves([&] { return o.HPFreq; }, 80, [&] { type("lineEdit_HighFreq", "80"); }));
    QVERIFY(moves([&] { return o.LPFreq; }, 15000, [&] { type("lineEdit_LowFreq", "15000.4"); }));
    QVERIFY(moves([&] { return o.Gain; }, 134, [&] { type("lineEdit_Out", "-6.5"); }));
    QVERIFY(moves([&] { return o.Limiter[0]; }, 40, [&] { type("lineEdit_Threshold", "-10"); }));
    QVERIFY(moves([&] { return o.Limiter[2]; }, 64, [&] { type("lineEdit_StartTime", "252"); }));
    QVERIFY(moves([&] { return o.Limiter[3]; }, 90,
                  [&] { child<QSlider>("verticalSlider_ColseTime")->setValue(90); }));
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
    drag.itemFreq = (5 << 16) | 3150;
    // The input page has a chart of the same name.
    auto *chart = child<Chartview>(window->findChild<OutView *>(), "chartView");
    QVERIFY(moves([&] { return o.PEQFreq[5]; }, 3150, [&] { emit chart->valueChange(drag); }));
    QCOMPARE(int(o.PEQGain[5]), 165);
    QCOMPARE(int(o.PEQQ[5]), 20);
    QTRY_VERIFY_WITH_TIMEOUT(deviceMatchesStore(), 10000);

    // Another output through the page's own channel buttons.
    auto *page = window->findChild<OutView *>();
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
    QVERIFY(moves([&] { return d.InCh[0].Delay; }, 127,
                  [&] { type("lineEdit_InputDelayedA1", "12.7"); }));
    QVERIFY(
        moves([&] { return d.OutCh[7].Delay; }, 3, [&] { type("lineEdit_OutDelayedH_1", "0.3"); }));
    const int secondDelay = qBound(0, int(d.OutCh[1].Delay), 500);
    QVERIFY(
        moves([&] { return d.OutCh[1].Delay; }, secondDelay - 1,
              [&] { QTest::keyClick(child<QLineEdit>("lineEdit_OutDelayedB_1"), Qt::Key_Down); }));
    const int thirdDelay = qBound(0, int(d.InCh[2].Delay), 500);
    QVERIFY(
        moves([&] { return d.InCh[2].Delay; }, thirdDelay - 1,
              [&] { QTest::keyClick(child<QLineEdit>("lineEdit_InputDelayedC1"), Qt::Key_Down); }));
    QVERIFY(moves([&] { return d.InCh[1].Phase; }, d.InCh[1].Phase == 0 ? 127 : 0,
                  [&] { clickCheckBox(child<QCheckBox>("checkBox_InputPhaseB")); }));
    QVERIFY(moves([&] { return d.OutCh[5].Phase; }, d.OutCh[5].Phase == 0 ? 127 : 0,
                  [&] { clickCheckBox(child<QCheckBox>("checkBox_OutPhase6")); }));
    QVERIFY(moves([&] { return d.InCh[3].AntiFeedback; }, d.InCh[3].AntiFeedback == 0 ? 127 : 0,
                  [&] { clickCheckBox(child<QCheckBox>("checkBox_PreventNoiseD")); }));
    QTRY_VERIFY_WITH_TIMEOUT(deviceMatchesStore(), 10000);
}

QTEST_MAIN(TestEditorsDevice)
#include "tst_editorsdevice.moc"
