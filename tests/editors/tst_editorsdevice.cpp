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

    type("lineEdit_PEQGain2", "-4.2");
    type("lineEdit_Q5", "3.3");
    type("lineEdit_PEQFreq9", "12000");
    QTest::keyClick(child<QLineEdit>("lineEdit_PEQFreq1"), Qt::Key_Up);
    child<QSlider>("verticalSlider_PEQ7")->setValue(170);
    child<QComboBox>("comboBox_PEQType3")->setCurrentIndex(2);
    child<QComboBox>("comboBox_HighType")->setCurrentIndex(7);
    child<QComboBox>("comboBox_LowType")->setCurrentIndex(8);
    type("lineEdit_HighFreq", "80");
    type("lineEdit_LowFreq", "15000.4");
    type("lineEdit_Out", "-6.5");
    type("lineEdit_Threshold", "-10");
    type("lineEdit_StartTime", "250");
    child<QSlider>("verticalSlider_ColseTime")->setValue(90);
    QTest::mouseClick(child<QPushButton>("pushButton_StraightIn"), Qt::LeftButton);
    GEQ_Param drag;
    drag.gain = 3.0f;
    drag.Q = 2.0f;
    drag.itemFreq = (5 << 16) | 3150;
    emit child<Chartview>("chartView")->valueChange(drag);
    QTRY_VERIFY_WITH_TIMEOUT(deviceMatchesStore(), 10000);

    // Another output through the page's own channel buttons.
    auto *page = window->findChild<OutView *>();
    QTest::mouseClick(page->channelButton(6), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, FirstOutputPage + 6);
    child<QSlider>("verticalSlider_Out")->setValue(33);
    type("lineEdit_PEQGain1", "7");
    QTRY_VERIFY_WITH_TIMEOUT(deviceMatchesStore(), 10000);
    QCOMPARE(AllData::ChData.OutCh[6].Gain, quint8(33));
}

void TestEditorsDevice::delayPageSessionReachesTheProcessor()
{
    auto *view = window->findChild<FunctionView *>();
    QTest::mouseClick(view->pageButtonAt(DelayPage), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, int(DelayPage));

    type("lineEdit_InputDelayedA1", "12.7");
    type("lineEdit_OutDelayedH_1", "0.3");
    QTest::keyClick(child<QLineEdit>("lineEdit_OutDelayedB_1"), Qt::Key_Down);
    QTest::keyClick(child<QLineEdit>("lineEdit_InputDelayedC1"), Qt::Key_Up);
    QTest::mouseClick(child<QCheckBox>("checkBox_InputPhaseB"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("checkBox_OutPhase6"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>("checkBox_PreventNoiseD"), Qt::LeftButton);
    QCOMPARE(AllData::ChData.InCh[0].Delay, qint16(127));
    QCOMPARE(AllData::ChData.OutCh[7].Delay, qint16(3));
    QTRY_VERIFY_WITH_TIMEOUT(deviceMatchesStore(), 10000);
}

QTEST_MAIN(TestEditorsDevice)
#include "tst_editorsdevice.moc"
