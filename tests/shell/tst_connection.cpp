// Connecting through the connect action: probing the candidate ports, the
// handshake, going on line and reading the parameter image, and the ways an
// attempt fails.

#include "connectionfixture.h"
#include "shellwindowtest.h"
#include "testmain.h"

#include <QLabel>

using namespace connection;

// Each test opens a fresh main window in init and closes it in cleanup. closer records the message
// boxes the window raises, and setCandidates gives the ports a connect attempt tries, in order.
class TestConnection : public ClosingWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void connectsPastMissingPort();
    void silentPortPassesToNextCandidate();
    void noPortsGivesUpOnce();
    void noPortOpensReportsOnce();
    void silentLastPortIsLinkLoss();
    void connectRightAfterLossKeepsItsPort();
    void unknownVariantIsIgnored();
    void connectWhileConnectedDoesNothing();

private:
};

void TestConnection::initTestCase()
{
    useOwnDirectory();
}

void TestConnection::connectsPastMissingPort()
{
    // The missing port comes first, so the connection is reached only after that name fails to
    // open.
    FakeProcessor fake;
    fake.setVariant(0x04, 0x01);
    const QByteArray image = deviceImage(7);
    fake.setImage(image);
    setCandidates(*window, {missingPortName(), fake.portName()});
    auto *overlay = childNamed<QLabel>(*window, "overlay");
    auto *detect = childNamed<QTimer>(*window, "detectTimer");
    auto *heartbeat = childNamed<QTimer>(*window, "heartbeatTimer");
    QSignalSpy connected(window.get(), &MainWindow::sigconnctState);

    // Until the attempt ends, the window is disabled under the overlay and the detect timer runs
    // at 3000 ms.
    pressConnect(*window);
    QVERIFY(!window->isEnabled());
    QVERIFY(overlay->isVisible());
    QCOMPARE(overlay->text(), QStringLiteral("正在连接，请稍等。"));
    QVERIFY(detect->isActive());
    QCOMPARE(detect->interval(), 3000);

    // A single Yes box with the update-complete text ends a successful attempt.
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 1, connectTimeoutMs);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("数据更新完成!"));
    QCOMPARE(closer->boxes[0].title, QStringLiteral("Velmora"));
    QCOMPARE(closer->boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
    QTRY_COMPARE(window->windowTitle(), QStringLiteral("Velmora V2.5.6"));

    // The level-report request goes out just before the box: let it reach
    // the device before its log is read.
    QVERIFY(fake.waitForPayload(hex("F57F")));
    const QList<QByteArray> payloads = fake.receivedPayloads();
    // Only the first four payloads are checked, and they must arrive in this exact order with the
    // handshake FFF7 first; later payloads may follow.
    QVERIFY(payloads.size() >= 4);
    QCOMPARE(payloads.mid(0, 4),
             QList<QByteArray>({hex("FFF7"), hex("F1F001"), hex("FFF200"), hex("F57F")}));
    QVERIFY(fake.isOnline());

    QCOMPARE(AllData::currentDevice, fake.portName());
    // DeviceType holds the two bytes passed to setVariant, in order: 0x04 0x01 gives 0401.
    QCOMPARE(AllData::DeviceType, hex("0401"));
    QCOMPARE(AllData::deviceVariant(), 1);
    QCOMPARE(AllData::buildImage(), image);
    // Once on line, the detect timer is replaced by the heartbeat timer at 3500 ms, and
    // sigconnctState has fired exactly once.
    QCOMPARE(connected.count(), 1);
    QVERIFY(window->isEnabled());
    QVERIFY(!overlay->isVisible());
    QVERIFY(!detect->isActive());
    QVERIFY(heartbeat->isActive());
    QCOMPARE(heartbeat->interval(), 3500);

    // With the log cleared, an FA payload must reach the device within one heartbeat interval plus
    // 3000 ms of margin, and it must raise no further box.
    fake.clearLog();
    QVERIFY(fake.waitForPayload(hex("FA"), 3500 + 3000));
    QCOMPARE(closer->boxes.size(), 1);
}

void TestConnection::silentPortPassesToNextCandidate()
{
    FakeProcessor silent;
    silent.setSilent(true);
    FakeProcessor device;
    setCandidates(*window, {silent.portName(), device.portName()});

    pressConnect(*window);
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 1, connectTimeoutMs);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("数据更新完成!"));
    QCOMPARE(AllData::currentDevice, device.portName());

    // The handshake went to the silent port six times, then it was left.
    int handshakes = 0;
    // The comparison gives a bool that is added as 0 or 1, so only exact FFF7 payloads are
    // counted.
    for (const QByteArray &payload : silent.receivedPayloads())
        handshakes += payload == hex("FFF7");
    QCOMPARE(handshakes, 6);
    // The next candidate is tried starting from a fresh handshake.
    QCOMPARE(device.receivedPayloads().first(), hex("FFF7"));
}

void TestConnection::noPortsGivesUpOnce()
{
    // The candidate list is empty. levels[3] is set to -20 so that the give-up can be seen to zero
    // the levels and emit sigUpdateLevel once.
    setCandidates(*window, {});
    QSignalSpy disconnected(window.get(), &MainWindow::sigDisconnctState);
    QSignalSpy levels(window.get(), &MainWindow::sigUpdateLevel);
    AllData::levels[3] = -20;

    pressConnect(*window);
    // The detect timer is armed with the usual 3000 ms even with nothing to try; the test allows
    // up to 10 s for the failure box.
    QCOMPARE(childNamed<QTimer>(*window, "detectTimer")->interval(), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 1, 10000);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("网络异常，请检查相应的接口 !"));
    QCOMPARE(closer->boxes[0].title, QStringLiteral("Velmora"));
    QCOMPARE(closer->boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(window->isEnabled());
    QVERIFY(!childNamed<QLabel>(*window, "overlay")->isVisible());
    QVERIFY(!childNamed<QTimer>(*window, "detectTimer")->isActive());
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(levels.count(), 1);
    QCOMPARE(AllData::levels[3], 0);
    // isNull rather than isEmpty: the device name is reset to a null string.
    QVERIFY(AllData::currentDevice.isNull());
}

void TestConnection::noPortOpensReportsOnce()
{
    // Two distinct names that cannot be opened; appending 2 to the missing name gives the second.
    setCandidates(*window, {missingPortName(), missingPortName() + QLatin1Char('2')});
    pressConnect(*window);
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 1, 10000);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("联机失败!"));
    QCOMPARE(closer->boxes[0].title, QStringLiteral("Velmora"));
    // QTRY_VERIFY waits for the window to be enabled again rather than requiring it at the moment
    // the box is recorded.
    QTRY_VERIFY(window->isEnabled());
    QVERIFY(!childNamed<QLabel>(*window, "overlay")->isVisible());
    // Reported once: the watchdog does not follow up with a second failure.
    QVERIFY(!childNamed<QTimer>(*window, "detectTimer")->isActive());
    QVERIFY(AllData::currentDevice.isEmpty());
}

void TestConnection::silentLastPortIsLinkLoss()
{
    FakeProcessor fake;
    fake.setSilent(true);
    // A silent sole candidate ends in the timeout box, whose title differs from the one used for
    // the other failures.
    setCandidates(*window, {fake.portName()});
    QSignalSpy disconnected(window.get(), &MainWindow::sigDisconnctState);

    pressConnect(*window);
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 1, connectTimeoutMs);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("连接超时!"));
    QCOMPARE(closer->boxes[0].title, QStringLiteral("网络超时"));
    QVERIFY(window->isEnabled());
    QVERIFY(!childNamed<QTimer>(*window, "detectTimer")->isActive());
    QTRY_COMPARE(disconnected.count(), 1);

    // Once the device answers again, linkReads must stay false over 1500 ms and no second box may
    // appear, so the failed attempt leaves no reading of that port behind.
    fake.setSilent(false);
    QVERIFY(!linkReads(fake, 1500));
    QCOMPARE(closer->boxes.size(), 1);
}

// A connect made while the clean-up of a lost last port is still pending
// keeps the port it opens.
void TestConnection::connectRightAfterLossKeepsItsPort()
{
    FakeProcessor silent;
    silent.setSilent(true);
    FakeProcessor device;
    setCandidates(*window, {silent.portName()});
    // reconnected makes the callback arm its timers on the first box only; every later call just
    // closes the box by returning true.
    bool reconnected = false;
    bool pastCleanUp = false;
    QObject cleanUpWatch;
    // Pressed as soon as the loss message is closed, before its clean-up
    // fires. A timer armed later than the clean-up fires after it.
    closer->closeWhen([&] {
        if (!reconnected) {
            reconnected = true;
            // cleanUpWatch is the context of both timers, so neither runs after the test returns.
            // The zero-delay timer switches the candidates to the second device and presses
            // connect from the event loop.
            QTimer::singleShot(600, &cleanUpWatch, [&] { pastCleanUp = true; });
            QTimer::singleShot(0, &cleanUpWatch, [&] {
                setCandidates(*window, {device.portName()});
                pressConnect(*window);
            });
        }
        return true;
    });

    pressConnect(*window);
    // Two whole attempts run, so the wait allows two connect timeouts.
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 2, 2 * connectTimeoutMs);
    QCOMPARE(closer->texts(),
             QStringList({QStringLiteral("连接超时!"), QStringLiteral("数据更新完成!")}));
    // Waiting until after the clean-up before reading currentDevice shows that the clean-up of the
    // lost port did not clear the new connection.
    QTRY_VERIFY(pastCleanUp);
    QCOMPARE(AllData::currentDevice, device.portName());
    QVERIFY(linkReads(device, 3000));
}

void TestConnection::unknownVariantIsIgnored()
{
    FakeProcessor fake;
    fake.setVariant(0x00, 0x05);
    setCandidates(*window, {fake.portName()});
    AllData::DeviceType = hex("0300"); // a device connected before
    int answers = 0;
    // Used as the context of the connection below, which Qt removes when counting is destroyed at
    // the end of the test.
    QObject counting;
    connect(
        communication::CommunicationExecute::instance(),
        &communication::CommunicationExecute::ReadyRead, &counting, [&] { ++answers; },
        Qt::QueuedConnection);

    pressConnect(*window);
    QVERIFY(fake.waitForPayload(hex("FFF7"), 5000));
    // Queued behind the main window's own handling of the answer.
    QTRY_COMPARE(answers, 1);
    QCOMPARE(AllData::DeviceType, hex("0300"));
    QVERIFY(AllData::currentDevice.isEmpty());
    // Still disabled: the answer with an unknown variant neither completes nor ends the attempt,
    // which later ends in the failure box below.
    QVERIFY(!window->isEnabled());

    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 1, connectTimeoutMs);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("网络异常，请检查相应的接口 !"));
    QVERIFY(window->isEnabled());
    QVERIFY(!childNamed<QTimer>(*window, "detectTimer")->isActive());
    // The port got the handshake once and nothing more, and after the failure it is no longer
    // read.
    QCOMPARE(fake.receivedPayloads(), QList<QByteArray>({hex("FFF7")}));
    QVERIFY(!linkReads(fake, 1500));
}

void TestConnection::connectWhileConnectedDoesNothing()
{
    FakeProcessor fake;
    setCandidates(*window, {fake.portName()});
    pressConnect(*window);
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 1, connectTimeoutMs);

    fake.clearLog();
    // A second press while on line leaves the window enabled, shows no overlay and sends no
    // handshake within 1000 ms.
    pressConnect(*window);
    QVERIFY(window->isEnabled());
    QVERIFY(!childNamed<QLabel>(*window, "overlay")->isVisible());
    QVERIFY(!fake.waitForPayload(hex("FFF7"), 1000));
    QCOMPARE(AllData::currentDevice, fake.portName());
}

VELMORA_TEST_MAIN(TestConnection)
#include "tst_connection.moc"
