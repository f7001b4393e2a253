// The input page against the simulated processor: the main window connects
// through the real device link, and a session on the page, its compressor
// and both EQ panels must leave the processor's image equal to the
// program's own.

#include "inputpagefixture.h"
#include "testmain.h"

#include "../workarea/connectedwindowtest.h"

#include "chartview.h"
#include "dlineedit.h"
#include "fakeprocessor.h"
#include "functionview.h"
#include "mainwindow.h"
#include "startup.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

using workarea::hex;
using workarea::typeInto;

namespace
{

constexpr int inEqPageByte = 1164;
// Within an input block: the dynamic-EQ gains and Q bytes, one per band.
constexpr int deqGainOffset = 127;
constexpr int deqQOffset = 130;

// A varied image: no locks, no link groups, a valid source, the graphic-EQ
// panel chosen, and band Q bytes that match each input's Q type, as the
// processor keeps them.
QByteArray deviceImage()
{
    QByteArray image = workarea::editableImage(33);
    workarea::setValidSource(image);
    image[inEqPageByte] = 1;
    for (int ch = 0; ch < 4; ++ch) {
        const int base = ch * 163;
        const quint8 qType = quint8(image.at(base + 122)) & 1;
        image[base + 122] = char(qType);
        image.replace(base + 38, 28, QByteArray(28, char(qType ? 80 : 40)));
    }
    return image;
}

} // namespace

class TestInputPageDevice : public workarea::ConnectedWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void sessionOnAllInputControlsReachesTheProcessor();

private:
    int deviceInputByte(int ch, int offset) const
    {
        return quint8(fake->image().at(ch * AllData::InputBlockSize + offset));
    }

    // Everything but the panel choice, which no command carries.
    bool deviceMatchesStoreButPanel()
    {
        QByteArray device = fake->image();
        QByteArray store = AllData::buildImage();
        device[inEqPageByte] = 0;
        store[inEqPageByte] = 0;
        return device == store;
    }
};

void TestInputPageDevice::initTestCase()
{
    connectWindow(deviceImage(), QSize(1400, 900));
}

void TestInputPageDevice::cleanupTestCase()
{
    closeWindow();
}

void TestInputPageDevice::sessionOnAllInputControlsReachesTheProcessor()
{
    auto *work = window->findChild<FunctionView *>();
    QVERIFY(work);
    QTest::mouseClick(work->pageButtonAt(FirstInputPage), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, int(FirstInputPage));
    auto *page = child<InputView>(work, "page_Input");
    auto *geq = child<EQSliderView>(page, "page_EQSliderView");
    auto *deq = child<DEQLevelView>(page, "page_DEQLevelView");
    QVERIFY(page->isVisible());
    QVERIFY(geq->isVisible());

    // Graphic EQ: faders, Q type, straight-through, reset, and a fader after it.
    InChannel &a = AllData::ChData.InCh[0];
    QVERIFY(moves([&] { return a.GEQGain[2]; }, 200,
                  [&] { child<QSlider>(geq, "verticalSlider_3")->setValue(200); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    auto *qType = child<QComboBox>(geq, "comboBox_QType");
    QVERIFY(moves([&] { return a.GEQQType; }, 1 - a.GEQQType,
                  [&] { qType->setCurrentIndex(1 - qType->currentIndex()); }));
    QCOMPARE(int(a.GEQQ[0]), a.GEQQType ? 80 : 40);
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    QVERIFY(moves([&] { return a.GEQGain[25]; }, 17,
                  [&] { child<QSlider>(geq, "verticalSlider_28")->setValue(17); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    QVERIFY(moves([&] { return a.GEQBypass; }, a.GEQBypass == 0 ? 1 : 0,
                  [&] {
                      QTest::mouseClick(child<QPushButton>(geq, "pushButton_StraightIn"),
                                        Qt::LeftButton);
                  }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    QVERIFY(moves([&] { return a.GEQGain[2]; }, 120,
                  [&] {
                      QTest::mouseClick(child<QPushButton>(geq, "pushButton_Restoration"),
                                        Qt::LeftButton);
                  }));
    QVERIFY(fake->waitForPayload(hex("F40400")));
    QVERIFY(moves([&] { return a.GEQGain[11]; }, 90,
                  [&] { child<QSlider>(geq, "verticalSlider_12")->setValue(90); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());

    // Compressor: fader, typed, stepped, reset, then a typed time.
    QVERIFY(moves([&] { return a.Comp[0]; }, 40,
                  [&] { child<QSlider>(page, "verticalSlider_InputA")->setValue(40); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    QVERIFY(moves([&] { return a.Comp[2]; }, 30,
                  [&] { typeInto(child<DLineEdit>(page, "lineEdit_InputA_3"), "119"); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    const int ratio = qBound(0, int(a.Comp[1]), 100);
    QVERIFY(
        moves([&] { return a.Comp[1]; }, ratio - 1,
              [&] { QTest::keyClick(child<DLineEdit>(page, "lineEdit_InputA_2"), Qt::Key_Down); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    QVERIFY(moves(
        [&] { return a.Comp[0]; }, 0,
        [&] { QTest::mouseClick(child<QPushButton>(page, "pushButton_RMS"), Qt::LeftButton); }));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(a.Comp), 4), hex("00000101"));
    QVERIFY(fake->waitForPayload(hex("F40500")));
    QVERIFY(moves([&] { return a.Comp[3]; }, 57,
                  [&] { typeInto(child<DLineEdit>(page, "lineEdit_InputA_4"), "900"); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());

    // Input B on the dynamic-EQ panel.
    QTest::mouseClick(child<QToolButton>(page, "toolButton_Input_CH_B"), Qt::LeftButton);
    QCOMPARE(AllData::currentPage, FirstInputPage + 1);
    QTest::mouseClick(child<QToolButton>(page, "toolButton_DEQ"), Qt::LeftButton);
    QVERIFY(deq->isVisible());
    InChannel &b = AllData::ChData.InCh[1];
    QVERIFY(moves([&] { return b.DEQGain[0]; }, 180,
                  [&] { child<QSlider>(deq, "verticalSlider_EQ1")->setValue(180); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    QVERIFY(moves([&] { return b.DEQQ[1]; }, 33,
                  [&] { typeInto(child<DLineEdit>(deq, "lineEdit_Q2"), "3.3"); }));
    QVERIFY(moves([&] { return b.DEQFreq[2]; }, 4322,
                  [&] { typeInto(child<DLineEdit>(deq, "lineEdit_Freq3"), "4321.6"); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    // Values typed between two steps: the field shows the step stored and sent.
    typeInto(child<DLineEdit>(deq, "lineEdit_Gain2"), "-1.37");
    QCOMPARE(child<DLineEdit>(deq, "lineEdit_Gain2")->text(), QStringLiteral("-1.4dB"));
    QCOMPARE(int(AllData::ChData.InCh[1].DEQGain[1]), 143);
    QTRY_COMPARE(deviceInputByte(1, deqGainOffset + 1), 143);
    typeInto(child<DLineEdit>(deq, "lineEdit_Q1"), "2.57");
    QCOMPARE(child<DLineEdit>(deq, "lineEdit_Q1")->text(), QStringLiteral("2.6"));
    QCOMPARE(int(AllData::ChData.InCh[1].DEQQ[0]), 26);
    QTRY_COMPARE(deviceInputByte(1, deqQOffset), 26);
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    // A stored type beyond the list leaves the combo box where it was.
    auto *type2 = child<QComboBox>(deq, "comboBox_Type2");
    const int otherType = type2->currentIndex() == 2 ? 1 : 2;
    QVERIFY(
        moves([&] { return b.DEQType[1]; }, otherType, [&] { type2->setCurrentIndex(otherType); }));
    QVERIFY(moves([&] { return b.DEQOn[0]; }, b.DEQOn[0] == 0 ? 1 : 0,
                  [&] {
                      QTest::mouseClick(child<QPushButton>(deq, "pushButton_StraightIn1"),
                                        Qt::LeftButton);
                  }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    QVERIFY(moves([&] { return b.DEQClose[0]; }, 40,
                  [&] { child<QSlider>(deq, "horizontalSlider_ColseLevel1")->setValue(40); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    QVERIFY(moves([&] { return b.DEQStart[0]; }, 35,
                  [&] { child<QSlider>(deq, "horizontalSlider_StartLevel1")->setValue(35); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    // A close level below the start level takes the start level with it.
    QVERIFY(moves([&] { return b.DEQClose[0]; }, 12,
                  [&] { child<QSlider>(deq, "horizontalSlider_ColseLevel1")->setValue(12); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    QCOMPARE(int(b.DEQStart[0]), 12);

    QVERIFY(moves([&] { return b.DEQGain[0]; }, 150,
                  [&] {
                      QTest::mouseClick(deq->findChild<QPushButton *>("pushButton_Restoration"),
                                        Qt::LeftButton);
                  }));
    QVERIFY(fake->waitForPayload(hex("F40B01")));
    // A band dragged on the chart: 2200 Hz and 0 dB since the reset.
    QCOMPARE(b.DEQFreq[2], 2200);
    auto *chart = child<Chartview>(page, "chartView");
    const QPoint from = chart->markerRect(2).center().toPoint();
    const QPoint to = from + QPoint(-30, 15);
    QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(fake->waitForPayload(hex("0B080102")));
    QTRY_VERIFY(deviceMatchesStoreButPanel());
    // Left and down: a lower frequency and a cut.
    QVERIFY(b.DEQFreq[2] < 2200);
    QVERIFY(b.DEQGain[2] < 150);

    const int gain3 = b.DEQGain[2];
    QVERIFY(moves([&] { return b.DEQGain[2]; }, gain3 + 1,
                  [&] { QTest::keyClick(child<DLineEdit>(deq, "lineEdit_Gain3"), Qt::Key_Up); }));
    QTRY_VERIFY(deviceMatchesStoreButPanel());

    // Back on the graphic EQ, the whole image agrees.
    QTest::mouseClick(child<QToolButton>(page, "toolButton_GEQ"), Qt::LeftButton);
    QVERIFY(moves([&] { return b.GEQGain[0]; }, 10,
                  [&] { child<QSlider>(geq, "verticalSlider_1")->setValue(10); }));
    QTRY_COMPARE(fake->image(), AllData::buildImage());
    QCOMPARE(fake->badFrames(), 0);
}

VELMORA_TEST_MAIN(TestInputPageDevice)
#include "tst_inputpagedevice.moc"
