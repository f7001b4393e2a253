// An established connection: level reports, busy periods, replies from the
// wrong port, the loss of the link and the user's disconnect.

#include "connectionfixture.h"
#include "shellwindowtest.h"
#include "testmain.h"

#include "qprogressindicator.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QToolButton>

using namespace connection;

class TestConnectionLoss : public ClosingWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void levelReportUpdatesLevels();
    void busyEndRereadsImage();
    void recallReportedAfterNextImage_data();
    void recallReportedAfterNextImage();
    void recallDialogShowsTheImagesMode();
    void repliesFromOtherPortsAreIgnored();
    void corruptedReportKeepsTheLink();
    void lostLink_data();
    void lostLink();
    void userDisconnect();
    void sessionEndHidesSpinner_data();
    void sessionEndHidesSpinner();
    void sessionEndDropsPendingRecall_data();
    void sessionEndDropsPendingRecall();
    void disconnectStopsEveryTimer();
    void rejectedHandshakeKeepsVariant();

private:
    void connectTo(FakeProcessor &fake);
    void endSession(const QString &end, FakeProcessor &fake);
    void linkSomeChannels();
    bool linksDissolved() const;
};

void TestConnectionLoss::initTestCase()
{
    useOwnDirectory();
}

void TestConnectionLoss::connectTo(FakeProcessor &fake)
{
    setCandidates(*window, {fake.portName()});
    pressConnect(*window);
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 1, connectTimeoutMs);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("数据更新完成!"));
    QVERIFY(fake.waitForPayload(hex("F57F"), 3000));
    closer->boxes.clear();
}

void TestConnectionLoss::linkSomeChannels()
{
    AllData::ChData.LinkIN[0] = 1;
    AllData::ChData.LinkIN[1] = 1;
    AllData::ChData.InCh[0].LinkList = {0, 1};
    AllData::ChData.InCh[1].LinkList = {0, 1};
    AllData::ChData.LinkOUT[6] = 11;
    AllData::ChData.OutCh[6].LinkList = {6, 7};
}

bool TestConnectionLoss::linksDissolved() const
{
    const ChDataBlock &d = AllData::ChData;
    for (const InChannel &in : d.InCh)
        if (!in.LinkList.isEmpty())
            return false;
    for (const OutChannel &out : d.OutCh)
        if (!out.LinkList.isEmpty())
            return false;
    return std::all_of(std::begin(d.LinkIN), std::end(d.LinkIN), [](quint8 b) { return b == 0; }) &&
           std::all_of(std::begin(d.LinkOUT), std::end(d.LinkOUT), [](quint8 b) { return b == 0; });
}

void TestConnectionLoss::levelReportUpdatesLevels()
{
    FakeProcessor fake;
    connectTo(fake);
    QSignalSpy updated(window.get(), &MainWindow::sigUpdateLevel);

    const QVector<qint8> levels = {-10, 0, 127, -128, 1, 2, 3, 4, 5, 6, 7, -1};
    fake.sendLevels(levels);
    QTRY_COMPARE(updated.count(), 1);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(AllData::levels[i], int(levels[i]));

    // Thirteen payload bytes are one level short: ignored. The report that
    // follows it is the first one taken after the first.
    fake.sendDeviceFrame(hex("F2F5") + QByteArray(11, char(0x05)));
    fake.sendLevels({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    QTRY_COMPARE(updated.count(), 2);
    QCOMPARE(AllData::levels[0], 9);
}

void TestConnectionLoss::busyEndRereadsImage()
{
    FakeProcessor fake;
    connectTo(fake);
    auto *spinner = childNamed<QProgressIndicator>(*window, "spinner");
    auto *detect = childNamed<QTimer>(*window, "detectTimer");

    fake.sendBusyBegin();
    QTRY_VERIFY(spinner->isVisible());

    const QByteArray image = deviceImage(11);
    fake.setImage(image);
    fake.clearLog();
    fake.sendBusyEnd();
    QTRY_VERIFY(!spinner->isVisible());
    QVERIFY(fake.waitForPayload(hex("FFF200"), 3000));
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 1, connectTimeoutMs);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("数据更新完成!"));
    QCOMPARE(AllData::buildImage(), image);
    QVERIFY(!detect->isActive());
    QVERIFY(childNamed<QTimer>(*window, "heartbeatTimer")->isActive());
}

void TestConnectionLoss::recallReportedAfterNextImage_data()
{
    QTest::addColumn<bool>("afterBusyEnd");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("image alone") << false << QStringList{QStringLiteral("调用模式完成！")};
    QTest::newRow("after busy end")
        << true << QStringList{QStringLiteral("数据更新完成!"), QStringLiteral("调用模式完成！")};
}

// A confirmed recall is reported by the next full image, whatever brought it;
// after a busy end the update message comes first.
void TestConnectionLoss::recallReportedAfterNextImage()
{
    QFETCH(bool, afterBusyEnd);
    QFETCH(QStringList, messages);
    FakeProcessor fake;
    connectTo(fake);
    AllData::modeRecallPending = 1;

    if (afterBusyEnd) {
        fake.sendBusyEnd();
    } else {
        QMetaObject::invokeMethod(window.get(), "CommunicationData",
                                  Q_ARG(QByteArray, hex("F200") + fake.image()),
                                  Q_ARG(QString, fake.portName()));
    }
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), messages.size(), connectTimeoutMs);
    QCOMPARE(closer->texts(), messages);
    QCOMPARE(closer->boxes.last().title, QStringLiteral("Velmora"));
    QCOMPARE(closer->boxes.last().buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
    QVERIFY(!AllData::modeRecallPending);
}

// The recall dialog is built when first opened; the mode of an image that came
// before that still shows in it.
void TestConnectionLoss::recallDialogShowsTheImagesMode()
{
    FakeProcessor fake;
    AllData::ChData.CurMode = 7;
    fake.setImage(AllData::buildImage());
    AllData::ChData.CurMode = 1;
    connectTo(fake);
    QCOMPARE(AllData::ChData.CurMode, 7);

    window->findChild<FunctionView *>()->toolButtonAt(1)->click();
    QWidget *view = nullptr;
    for (QMdiSubWindow *sub : window->findChild<QMdiArea *>()->subWindowList())
        if (sub->widget()->inherits("ModeSettingView"))
            view = sub->widget();
    QVERIFY(view);
    QCOMPARE(view->findChild<QLineEdit *>("lineEdit_CurrentMode")->text(), QStringLiteral("7"));
}

void TestConnectionLoss::repliesFromOtherPortsAreIgnored()
{
    FakeProcessor fake;
    connectTo(fake);
    const QString other = QStringLiteral("/dev/velmora-other");
    AllData::levels[0] = 3;

    QByteArray levels = hex("F2F5") + QByteArray(12, char(0x20));
    QMetaObject::invokeMethod(window.get(), "CommunicationData", Q_ARG(QByteArray, levels),
                              Q_ARG(QString, other));
    QCOMPARE(AllData::levels[0], 3);

    QMetaObject::invokeMethod(window.get(), "CommunicationData", Q_ARG(QByteArray, hex("F70200")),
                              Q_ARG(QString, other));
    QCOMPARE(AllData::currentDevice, fake.portName());
    QCOMPARE(AllData::DeviceType, hex("0100"));

    QByteArray image = hex("F200") + deviceImage(3);
    QMetaObject::invokeMethod(window.get(), "CommunicationData", Q_ARG(QByteArray, image),
                              Q_ARG(QString, other));
    QCOMPARE(AllData::buildImage(), fake.image());

    // The same report from the current device is taken.
    QMetaObject::invokeMethod(window.get(), "CommunicationData", Q_ARG(QByteArray, levels),
                              Q_ARG(QString, fake.portName()));
    QCOMPARE(AllData::levels[0], 0x20);
}

// Under level reports at 5 Hz, one report whose length field is corrupted
// costs that report alone: the user's edits after it are acknowledged and the
// reports after it shown while the reports go on; the link stays.
void TestConnectionLoss::corruptedReportKeepsTheLink()
{
    FakeProcessor fake;
    connectTo(fake);
    constexpr int corrupted = 5;
    constexpr int last = corrupted + 30; // short of the 1038 bytes it claims
    SteadyLevelReports reports(fake, corrupted, last, 200);
    QTRY_VERIFY(reports.sent() >= corrupted);

    // The second edit goes out only once the first is acknowledged.
    auto *lock = childNamed<QAction>(*window, "lockAction");
    lock->trigger();
    QCOMPARE(AllData::ChData.KeyLock, quint8(127));
    QVERIFY(fake.waitForPayload(hex("E3037F"), 3000));
    QCOMPARE(fake.image(), AllData::buildImage());
    lock->trigger();
    QCOMPARE(AllData::ChData.KeyLock, quint8(0));
    QVERIFY(fake.waitForPayload(hex("E30300"), 10000));
    QCOMPARE(fake.image(), AllData::buildImage());
    QTRY_VERIFY_WITH_TIMEOUT(AllData::levels[0] > corrupted + 2, 10000);
    QVERIFY2(reports.sent() < last, "the link waited for the reports to end");

    QTRY_VERIFY_WITH_TIMEOUT(reports.finished(), 10000);
    QTRY_COMPARE(AllData::levels[0], last);
    QVERIFY(linkReads(fake, 3000));
    QVERIFY(closer->boxes.isEmpty());
    QCOMPARE(AllData::currentDevice, fake.portName());
}

void TestConnectionLoss::lostLink_data()
{
    QTest::addColumn<bool>("vanish");
    QTest::newRow("device goes silent") << false;
    QTest::newRow("device vanishes") << true;
}

void TestConnectionLoss::lostLink()
{
    QFETCH(bool, vanish);
    FakeProcessor fake;
    connectTo(fake);
    fake.sendLevels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    QTRY_COMPARE(AllData::levels[11], 12);
    linkSomeChannels();
    QSignalSpy disconnected(window.get(), &MainWindow::sigDisconnctState);
    QSignalSpy levelsZeroed(window.get(), &MainWindow::sigUpdateLevel);
    auto *heartbeat = childNamed<QTimer>(*window, "heartbeatTimer");
    // The clean-up runs while the box is still open.
    closer->closeWhen([&] { return disconnected.count() == 1; });

    auto *spinner = childNamed<QProgressIndicator>(*window, "spinner");
    fake.sendBusyBegin();
    QTRY_VERIFY(spinner->isVisible());

    if (vanish)
        fake.vanish();
    else
        fake.setSilent(true);

    // A heartbeat within 3.5 s, then 4.8 s of resends.
    QTRY_COMPARE_WITH_TIMEOUT(closer->boxes.size(), 1, 3500 + 4800 + 5000);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("连接超时!"));
    QCOMPARE(closer->boxes[0].title, QStringLiteral("网络超时"));
    QCOMPARE(closer->boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QTRY_VERIFY(closer->boxes[0].conditionMet);
    QVERIFY(!heartbeat->isActive());
    QVERIFY(!childNamed<QTimer>(*window, "detectTimer")->isActive());
    QVERIFY(!spinner->isVisible());
    QCOMPARE(levelsZeroed.count(), 1);
    for (int level : AllData::levels)
        QCOMPARE(level, 0);
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(AllData::currentDevice.isNull());
    QVERIFY(linksDissolved());
    QCOMPARE(closer->boxes.size(), 1);
    if (!vanish) {
        fake.setSilent(false);
        QVERIFY(!linkReads(fake, 1500));
    }
}

void TestConnectionLoss::userDisconnect()
{
    FakeProcessor fake;
    connectTo(fake);
    fake.sendLevels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    QTRY_COMPARE(AllData::levels[11], 12);
    linkSomeChannels();
    window->setWindowTitle(QStringLiteral("Velmora"));
    QSignalSpy disconnected(window.get(), &MainWindow::sigDisconnctState);
    auto *heartbeat = childNamed<QTimer>(*window, "heartbeatTimer");
    QVERIFY(linkReads(fake, 3000));
    closer->closeWhen([&] { return disconnected.count() == 1; });

    QElapsedTimer sinceClick;
    qint64 resetAfterMs = -1;
    connect(window.get(), &MainWindow::sigDisconnctState, this,
            [&] { resetAfterMs = sinceClick.elapsed(); });
    sinceClick.start();
    childNamed<QAction>(*window, "disconnectAction")->trigger();
    QTRY_COMPARE(closer->boxes.size(), 1);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("连接断开"));
    QCOMPARE(closer->boxes[0].title, QStringLiteral("Velmora"));
    QTRY_VERIFY(closer->boxes[0].conditionMet); // closed 500 ms later, box still open
    QCOMPARE(window->windowTitle(), QStringLiteral("Velmora V2.5.6"));
    QVERIFY(!heartbeat->isActive());
    QVERIFY(fake.waitForPayload(hex("F1F000"), 3000));
    QVERIFY(!fake.isOnline());
    QVERIFY(resetAfterMs >= 500);
    QVERIFY(AllData::currentDevice.isNull());
    QVERIFY(linksDissolved());
    QCOMPARE(AllData::levels[11], 12); // the last levels stay on screen
    QVERIFY(!linkReads(fake, 1500));
    closer->closeWhen(nullptr);

    // Off line the entry does nothing.
    childNamed<QAction>(*window, "disconnectAction")->trigger();
    QCOMPARE(closer->boxes.size(), 1);

    // The next connection reports its first image again.
    closer->boxes.clear();
    connectTo(fake);
    QCOMPARE(AllData::currentDevice, fake.portName());
}

void TestConnectionLoss::sessionEndHidesSpinner_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::newRow("link loss") << "onWriteTimeout" << QStringLiteral("连接超时!");
    QTest::newRow("watchdog gives up")
        << "CommunicationDetection" << QStringLiteral("网络异常，请检查相应的接口 !");
    QTest::newRow("disconnect") << "disconnectAction" << QStringLiteral("连接断开");
}

// A busy period cut short by the end of the session leaves no spinner over
// the window, so the window takes the mouse again.
void TestConnectionLoss::sessionEndHidesSpinner()
{
    QFETCH(QString, end);
    QFETCH(QString, message);
    FakeProcessor fake;
    connectTo(fake);
    auto *spinner = childNamed<QProgressIndicator>(*window, "spinner");
    fake.sendBusyBegin();
    QTRY_VERIFY(spinner->isVisible());
    fake.setSilent(true);

    endSession(end, fake);
    QTRY_COMPARE(closer->boxes.size(), 1);
    QCOMPARE(closer->boxes[0].text, message);
    QVERIFY(!spinner->isVisible());
    QVERIFY(!spinner->isAnimated());
}

void TestConnectionLoss::sessionEndDropsPendingRecall_data()
{
    sessionEndHidesSpinner_data();
    QTest::newRow("recall made off line") << QString() << QString();
}

// A recall the device had not answered when the session ended, or made while
// no device was connected, has failed: the first image of the next connection
// does not report it as done.
void TestConnectionLoss::sessionEndDropsPendingRecall()
{
    QFETCH(QString, end);
    QFETCH(QString, message);
    FakeProcessor fake;
    if (end.isEmpty()) {
        AllData::modeRecallPending = 1;
    } else {
        connectTo(fake);
        AllData::modeRecallPending = 1;
        fake.setSilent(true);
        endSession(end, fake);
        QTRY_COMPARE(closer->boxes.size(), 1);
        QCOMPARE(closer->boxes[0].text, message);
        QVERIFY(!AllData::modeRecallPending);
        QTRY_VERIFY(AllData::currentDevice.isEmpty());
        fake.setSilent(false);
    }
    closer->boxes.clear();
    setCandidates(*window, {fake.portName()});
    pressConnect(*window);
    QVERIFY(fake.waitForPayload(hex("F57F"), connectTimeoutMs));
    QTRY_VERIFY(!closer->boxes.isEmpty());
    QCOMPARE(closer->texts(), QStringList{QStringLiteral("数据更新完成!")});
}

void TestConnectionLoss::endSession(const QString &end, FakeProcessor &fake)
{
    if (end == QLatin1String("disconnectAction")) {
        childNamed<QAction>(*window, "disconnectAction")->trigger();
    } else if (end == QLatin1String("onWriteTimeout")) {
        QMetaObject::invokeMethod(window.get(), "onWriteTimeout", Q_ARG(QString, fake.portName()),
                                  Q_ARG(QByteArray, hex("FA")));
    } else {
        QMetaObject::invokeMethod(window.get(), end.toLatin1().constData());
    }
}

// After a busy end the watchdog waits for the image; a disconnect before it
// arrives leaves no timer to raise a connection failure later.
void TestConnectionLoss::disconnectStopsEveryTimer()
{
    FakeProcessor fake;
    connectTo(fake);
    fake.setSilent(true);
    auto *detect = childNamed<QTimer>(*window, "detectTimer");
    fake.sendBusyEnd();
    QTRY_VERIFY(detect->isActive());

    childNamed<QAction>(*window, "disconnectAction")->trigger();
    QTRY_COMPARE(closer->boxes.size(), 1);
    QCOMPARE(closer->boxes[0].text, QStringLiteral("连接断开"));
    QVERIFY(!detect->isActive());
    QVERIFY(!childNamed<QTimer>(*window, "heartbeatTimer")->isActive());
    QVERIFY(!childNamed<QTimer>(*window, "resetWatchdog")->isActive());
}

// A handshake answer without a known variant from the connected port leaves
// the variant of the device as it was.
void TestConnectionLoss::rejectedHandshakeKeepsVariant()
{
    FakeProcessor fake;
    fake.setVariant(0x02, 0x00);
    connectTo(fake);
    QCOMPARE(AllData::deviceVariant(), 2);
    QSignalSpy levels(window.get(), &MainWindow::sigUpdateLevel);

    fake.sendDeviceFrame(hex("F70005"));
    fake.sendLevels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}); // handled after it
    QTRY_COMPARE(levels.count(), 1);
    QCOMPARE(AllData::DeviceType, hex("0200"));
    QCOMPARE(AllData::deviceVariant(), 2);
    QCOMPARE(AllData::currentDevice, fake.portName());
}

VELMORA_TEST_MAIN(TestConnectionLoss)
#include "tst_connectionloss.moc"
