// The home page and the data files against the simulated processor: the
// main window connects through the real device link, and every control
// must bring the processor's parameter image to the program's own.

#include "connectedwindowtest.h"
#include "testmain.h"

#include "dlineedit.h"
#include "fakeprocessor.h"
#include "functionview.h"
#include "homepageview.h"
#include "mainwindow.h"
#include "startup.h"
#include "tqwidget.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

using namespace workarea;

namespace
{

// A varied image the home page can edit, with a valid source.
QByteArray deviceImage()
{
    // initTestCase hands this image to connectWindow, so every test in the class runs against a
    // window connected with it.
    QByteArray image = editableImage(21);
    setValidSource(image);
    return image;
}

} // namespace

// The window is connected once in initTestCase and closed once in cleanupTestCase, so the three
// tests share one connection and one store. Each test sees what the tests before it changed, which
// is why targets below are computed from current values rather than assumed.
class TestHomePageDevice : public ConnectedWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void controlsChangeTheProcessor();
    void routingChangesTheProcessor();
    void importWritesTheProcessor();
};

void TestHomePageDevice::initTestCase()
{
    startup::applyInterfaceFont();
    connectWindow(deviceImage());
}

void TestHomePageDevice::cleanupTestCase()
{
    closeWindow();
}

void TestHomePageDevice::controlsChangeTheProcessor()
{
    // d aliases the live store, so each lambda reads the value after the action has run. Each
    // moves() call names a value, the value it should reach and the action that should move it
    // there.
    ChDataBlock &d = AllData::ChData;
    // A mute target is the opposite of the current state: 0 becomes 127 and any other value
    // becomes 0, so the check holds whatever earlier tests left.
    QVERIFY(moves(
        [&] { return d.InCh[0].Mute; }, d.InCh[0].Mute == 0 ? 127 : 0,
        [&] { QTest::mouseClick(child<QPushButton>("pushButton_InputMuteA"), Qt::LeftButton); }));
    QVERIFY(moves(
        [&] { return d.OutCh[4].Mute; }, d.OutCh[4].Mute == 0 ? 127 : 0,
        [&] { QTest::mouseClick(child<QPushButton>("pushButton_OutMute5"), Qt::LeftButton); }));
    // After the two mutes, the processor's whole image must match the program's store.
    QTRY_VERIFY(deviceMatchesStore());

    auto *fader = child<QSlider>("verticalSlider_Out3");
    // Page Up raises the fader by its page step, capped at the maximum; e.g. a value of 215 with a
    // step of 10 and a maximum of 220 gives 220.
    const int pageUp = qMin(fader->value() + fader->pageStep(), fader->maximum());
    QVERIFY(moves([&] { return d.OutCh[2].Gain; }, pageUp,
                  [&] { QTest::keyClick(fader, Qt::Key_PageUp); }));
    // "-12.3" lands on gain 111, the nearest quarter step (-12.25), as the view test's typed-gain
    // rows show.
    QVERIFY(moves([&] { return d.InCh[2].Gain; }, 111, [&] { type("lineEdit_InputC", "-12.3"); }));
    // Key Down lowers the edit by one step, so the target is one below the current gain, taken
    // within the fader's 0 to 220 range.
    const int eighth = qBound(0, int(d.OutCh[7].Gain), 220);
    QVERIFY(moves([&] { return d.OutCh[7].Gain; }, eighth - 1,
                  [&] { QTest::keyClick(child<DLineEdit>("lineEdit_Out8"), Qt::Key_Down); }));
    QTRY_VERIFY(deviceMatchesStore());

    // MusicSource 1 is the generator and GenType 2 is sine, the same values that check those
    // radios in the view test's refresh.
    QVERIFY(moves([&] { return d.MusicSource; }, 1,
                  [&] { clickRadio(child<QRadioButton>("radioButton_SignalGen")); }));
    QVERIFY(moves([&] { return d.GenType; }, 2,
                  [&] { clickRadio(child<QRadioButton>("radioButton_Sine")); }));
    // End drives the generator fader to its maximum, 40.
    QVERIFY(moves(
        [&] { return d.GenLevel; }, 40,
        [&] { QTest::keyClick(child<QSlider>("verticalSlider_SignalSource"), Qt::Key_End); }));
    QTRY_VERIFY(deviceMatchesStore());
    // Besides the full image match, the byte at sourceByte must hold the source 1 and the next
    // byte the generator type 2 just chosen.
    QCOMPARE(quint8(fake->image().at(sourceByte)), quint8(1));
    QCOMPARE(quint8(fake->image().at(sourceByte + 1)), quint8(2));
}

void TestHomePageDevice::routingChangesTheProcessor()
{
    // The delay page has a routing display of the same name.
    auto *overlay = child<HomePageView>("page_Home")->findChild<TQWidget *>("widget_Line");
    // Maps the anchor button's centre into the overlay's coordinates through global ones and keeps
    // its row. An input port is taken 10 px in from the overlay's left edge, an output port 10 px
    // in from its right edge.
    auto port = [overlay](const QString &anchorName, bool input) {
        auto *anchor = overlay->window()->findChild<QWidget *>(anchorName);
        const QPoint centre((anchor->width() - 1) / 2, (anchor->height() - 1) / 2);
        const int y = overlay->mapFromGlobal(anchor->mapToGlobal(centre)).y();
        return QPoint(input ? 10 : overlay->width() - 10, y);
    };
    // Compressor button B stands for input 1 and OutGain3 for output 2, so this drag routes input
    // 1 to output 2.
    const QPoint from = port("pushButton_CompressorsB", true);
    const QPoint to = port("pushButton_OutGain3", false);
    const QPoint at(overlay->width() / 2, 3);
    // The answerer is told which entry to pick before the context menu event is sent, so the
    // choice is ready when the menu opens.
    auto openMenu = [&](const char *entry) {
        answerer->chooseMenuEntry(QString::fromUtf8(entry));
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, overlay->mapToGlobal(at));
        QApplication::sendEvent(overlay, &menu);
    };

    // Clearing first gives a known matrix whatever earlier tests left, and the processor must
    // receive F4 21 00.
    openMenu("清除矩阵");
    QVERIFY(fake->waitForPayload(hex("F42100")));
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, from);
    // A move with the left button held carries the drag from the input port to the output port
    // before the release.
    QMouseEvent move(QEvent::MouseMove, to, overlay->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(overlay, &move);
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(AllData::ChData.InCh[1].Route[2], quint8(1));
    // This is the same frame the view test expects when input 1 is routed to output 2.
    QVERIFY(fake->waitForPayload(hex("21010601")));

    // One to one: the processor clears its matrix on F4 21 00 itself.
    fake->clearLog();
    openMenu("路由1-1,2-2,等");
    QVERIFY(fake->waitForPayload(hex("21030701")));
    // One clear frame, then one route frame for each input onto the output of the same number.
    QCOMPARE(fake->receivedPayloads(),
             QList<QByteArray>({hex("F42100"), hex("21000401"), hex("21010501"), hex("21020601"),
                                hex("21030701")}));
}
void TestHomePageDevice::importWritesTheProcessor()
{
    // Two bytes are changed so that the file differs from the image the window was connected with.
    QByteArray file = deviceImage();
    file[100] = char(0x33);
    file[700] = char(0x44);
    const QString path = dir.filePath("device.vq");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(file), qint64(file.size()));
    out.close();

    // The answerer supplies this path to the file dialog the import button opens.
    answerer->chooseFile(path);
    QTest::mouseClick(child<QToolButton>("toolButton_Import"), Qt::LeftButton);
    // Wait until the answerer has recorded this message text before checking any results.
    QTRY_VERIFY(answerer->texts().contains(QStringLiteral("调用完成!")));
    // The store must rebuild byte for byte into the file. The processor's image must then reach
    // the same bytes, with up to ten seconds allowed.
    QCOMPARE(AllData::buildImage(), file);
    QTRY_COMPARE_WITH_TIMEOUT(fake->image(), file, 10000);
}

VELMORA_TEST_MAIN(TestHomePageDevice)
#include "tst_homepagedevice.moc"
