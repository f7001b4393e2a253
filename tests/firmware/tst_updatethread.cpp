#include "firmwarefixture.h"
#include "missingport.h"
#include "testmain.h"
#include "updatethread.h"

#include <QSerialPort>
#include <QtTest>

#include <memory>

using namespace FirmwareFixture;
namespace BC = BootloaderConstants;

namespace
{
// Generous for a loaded machine, far beyond any answer of the simulation.
constexpr int TransferTimeoutMs = 30000;
} // namespace

class TestUpdateThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void uploadsEveryFrame_data();
    void uploadsEveryFrame();
    void endFillerFollowsZeroCheck();
    void acknowledgementCheck_data();
    void acknowledgementCheck();
    void lostAcknowledgementCostsAResend_data();
    void lostAcknowledgementCostsAResend();
    void handshakeAnswers_data();
    void handshakeAnswers();
    void givesUpOnce_data();
    void givesUpOnce();
    void joinsSplitAnswers();
    void lateSecondAnswerCostsNoResend();
    void staysLiveDuringPause();
    void completesOnceOnDoubledEndAck();
    void lostPortReportsOnce();
    void refusesBadFile_data();
    void refusesBadFile();
    void unopenablePortReportsOnce();
    void restartsAfterClose();
    void teardownFreesPortMidTransfer();

private:
    // A fresh worker whose reports are collected in this thread.
    void makeWorker(int retryMs = UpdateThread::DefaultRetryMs, int pauseMs = 0);
    void start(const QString &file, const QString &port);
    QString fileOf(const QByteArray &bytes);
    // Sends file through sim and checks that it went over with nothing sent
    // twice: both handshake requests, then each frame once, progress as it
    // should be.
    void transferWithoutResends(FakeBootloader &sim, const QByteArray &file);
    // Markers for "nothing more came". Whatever the worker did before a start
    // on a missing file, it reported before that start's refusal.
    bool refusedStartArrives();
    // A precise timer started now in the worker's thread, longer than any
    // timer the worker may have running: its report comes after every report
    // the worker makes at their expiry.
    bool workerTimersPassed(int ms);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<UpdateThread> worker;
    std::unique_ptr<QObject> sink;
    QList<int> progress;
    QList<int> errors;
    int files = 0;
};

void TestUpdateThread::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    makeWorker();
}

void TestUpdateThread::cleanup()
{
    worker.reset();
    sink.reset();
    dir.reset();
}

void TestUpdateThread::makeWorker(int retryMs, int pauseMs)
{
    worker.reset();
    // Reports of an earlier worker still on their way die with their sink.
    sink = std::make_unique<QObject>();
    progress.clear();
    errors.clear();
    worker = std::make_unique<UpdateThread>(this);
    worker->setTimings(retryMs, pauseMs);
    connect(worker.get(), &UpdateThread::progress, sink.get(),
            [this](int p) { progress.append(p); });
    connect(worker.get(), &UpdateThread::error, sink.get(), [this](int e) { errors.append(e); });
}

void TestUpdateThread::start(const QString &file, const QString &port)
{
    UpdateThread *const w = worker.get();
    QMetaObject::invokeMethod(
        w, [w, file, port] { w->init(file, port, 115200); }, Qt::QueuedConnection);
}

QString TestUpdateThread::fileOf(const QByteArray &bytes)
{
    return writeFile(*dir, QStringLiteral("firmware%1.bin").arg(++files), bytes);
}

void TestUpdateThread::transferWithoutResends(FakeBootloader &sim, const QByteArray &file)
{
    start(fileOf(file), sim.portName());
    QVERIFY(sim.waitForComplete(TransferTimeoutMs));
    QTRY_COMPARE(progress, uploadProgress(file.size()));
    QCOMPARE(sim.frameBytes(), sessionFrames(file));
}

bool TestUpdateThread::refusedStartArrives()
{
    const int before = errors.size();
    start(dir->filePath(QStringLiteral("absent.bin")), QStringLiteral("/dev/null"));
    return QTest::qWaitFor(
        [&] {
            return errors.size() > before && errors.last() == UpdateThread::ErrorFileUnreadable;
        },
        TransferTimeoutMs);
}

bool TestUpdateThread::workerTimersPassed(int ms)
{
    const auto passed = std::make_shared<bool>(false);
    UpdateThread *const w = worker.get();
    QObject *const here = sink.get();
    QMetaObject::invokeMethod(
        w,
        [w, here, ms, passed] {
            QTimer::singleShot(ms, Qt::PreciseTimer, w, [here, passed] {
                QMetaObject::invokeMethod(
                    here, [passed] { *passed = true; }, Qt::QueuedConnection);
            });
        },
        Qt::QueuedConnection);
    return QTest::qWaitFor([&] { return *passed; }, TransferTimeoutMs);
}

void TestUpdateThread::uploadsEveryFrame_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("expectedProgress");
    QTest::newRow("1 byte") << 1 << QList<int>{0, 100};
    QTest::newRow("128 bytes") << 128 << QList<int>{0, 100};
    QTest::newRow("129 bytes") << 129 << QList<int>{0, 99, 100};
    QTest::newRow("300 bytes") << 300 << QList<int>{0, 42, 85, 100};
    const int wrapping = 257 * Chunk + 44; // frames 1..255, then 1, 2, 3
    QTest::newRow("sequence wrap") << wrapping << uploadProgress(wrapping);
}

void TestUpdateThread::uploadsEveryFrame()
{
    QFETCH(int, size);
    QFETCH(QList<int>, expectedProgress);
    FakeBootloader sim;
    const QByteArray file = patternFile(size);

    start(fileOf(file), sim.portName());
    QVERIFY(sim.waitForComplete(TransferTimeoutMs));
    QTRY_COMPARE(progress.size(), expectedProgress.size());

    const QList<QByteArray> expected = sessionFrames(file);
    QCOMPARE(sim.frameBytes(), expected);
    QCOMPARE(progress, expectedProgress);
    QVERIFY(errors.isEmpty());
    QCOMPARE(sim.faults(), QStringList());
    QCOMPARE(sim.receivedFile(), file);
}

void TestUpdateThread::endFillerFollowsZeroCheck()
{
    // The last data frame is number 126 with 128 bytes: its check byte is 00.
    FakeBootloader sim;
    const QByteArray file = patternFile(126 * Chunk);
    start(fileOf(file), sim.portName());
    QVERIFY(sim.waitForComplete(TransferTimeoutMs));
    QCOMPARE(sim.frameBytes().last(), QByteArray::fromHex("01017F00FF"));
    QCOMPARE(sim.faults(), QStringList());
}

void TestUpdateThread::acknowledgementCheck_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<QByteArray>("ack");
    QTest::addColumn<bool>("accepted");
    const auto ack = [](int seq, int count, int check) {
        return QByteArray::fromHex("0101") + QByteArray(1, char(seq)) + QByteArray(1, char(count)) +
               QByteArray(1, char(check));
    };
    QTest::newRow("125/128 takes 01") << 125 << ack(125, 0x80, 0x01) << true;
    QTest::newRow("125/128 not 00") << 125 << ack(125, 0x80, 0x00) << false;
    QTest::newRow("126/128 takes 00") << 126 << ack(126, 0x80, 0x00) << true;
    QTest::newRow("126/128 not FF") << 126 << ack(126, 0x80, 0xFF) << false;
    QTest::newRow("127/128 takes FF") << 127 << ack(127, 0x80, 0xFF) << true;
    QTest::newRow("127/128 not 00") << 127 << ack(127, 0x80, 0x00) << false;
    QTest::newRow("255/128 takes FF") << 255 << ack(255, 0x80, 0xFF) << true;
    QTest::newRow("255/128 not 7F") << 255 << ack(255, 0x80, 0x7F) << false;
    QTest::newRow("count only checked") << 3 << ack(3, 0x10, 0xEB) << true;
    QTest::newRow("older sequence") << 3 << ack(2, 0x80, 0x7C) << false;
    QTest::newRow("wrong lead bytes") << 3 << ack(3, 0x80, 0x7B).replace(0, 1, "\x02") << false;
    // What is left of it is dropped when the frame goes out again, so the
    // answer to the resend is judged on its own.
    QTest::newRow("cut short") << 3 << ack(3, 0x80, 0x7B).left(3) << false;
}

void TestUpdateThread::acknowledgementCheck()
{
    QFETCH(int, sequence);
    QFETCH(QByteArray, ack);
    QFETCH(bool, accepted);
    FakeBootloader sim;
    sim.replaceAck(quint8(sequence), ack);
    const QByteArray file = patternFile((sequence + 1) * Chunk);

    start(fileOf(file), sim.portName());
    QVERIFY(sim.waitForComplete(TransferTimeoutMs));
    QTRY_COMPARE(progress.last(), 100);

    // A refused acknowledgement leaves the frame to be sent again.
    QCOMPARE(sim.dataFramesWithSequence(quint8(sequence)), accepted ? 1 : 2);
    QCOMPARE(sim.receivedFile(), file);
    QCOMPARE(sim.faults(), QStringList());
    QCOMPARE(progress, uploadProgress(file.size()));
    QVERIFY(errors.isEmpty());
}

void TestUpdateThread::lostAcknowledgementCostsAResend_data()
{
    // 300 bytes: data frames 1 to 3, end frame 4.
    QTest::addColumn<int>("sequence");
    QTest::newRow("data frame") << 2;
    QTest::newRow("last data frame") << 3;
    QTest::newRow("end frame") << 4;
}

void TestUpdateThread::lostAcknowledgementCostsAResend()
{
    QFETCH(int, sequence);
    constexpr int Retry = 30;
    makeWorker(Retry);
    FakeBootloader sim;
    sim.loseAck(quint8(sequence));
    const QByteArray file = patternFile(300);

    start(fileOf(file), sim.portName());
    QVERIFY(sim.waitForComplete(TransferTimeoutMs));
    QTRY_COMPARE(progress, uploadProgress(file.size()));

    // The frame came again, the same bytes each time; a resent end frame
    // carries the filler of the last data frame's acknowledgement still.
    const QByteArray expected = uploadFrames(file).at(sequence - 1);
    QVERIFY(sim.dataFramesWithSequence(quint8(sequence)) >= 2);
    for (const QByteArray &frame : sim.frameBytes()) {
        if (frame.at(0) == 0x01 && quint8(frame.at(2)) == sequence)
            QCOMPARE(frame, expected);
    }
    QCOMPARE(sim.faults(), QStringList());
    QCOMPARE(sim.receivedFile(), file);
    QVERIFY(errors.isEmpty());
}

void TestUpdateThread::handshakeAnswers_data()
{
    QTest::addColumn<QList<quint8>>("script");
    QTest::addColumn<int>("secondRequests");
    QTest::addColumn<bool>("completes");
    const quint8 one = BC::FirstStage;
    QTest::newRow("second answer to the first request")
        << QList<quint8>{BC::SecondStage} << 0 << true;
    QList<quint8> nine{one};
    for (int i = 0; i < 9; ++i)
        nine << one;
    // Every repeated first answer sends the second request once more and
    // counts: nine repeats reach the tenth send, which is still judged.
    QTest::newRow("first answer repeated 9 times") << nine << 10 << true;
    QTest::newRow("first answer repeated 10 times") << (nine << one) << 10 << false;
}

void TestUpdateThread::handshakeAnswers()
{
    QFETCH(QList<quint8>, script);
    QFETCH(int, secondRequests);
    QFETCH(bool, completes);
    FakeBootloader sim;
    sim.setHandshakeScript(script);
    const QByteArray file = patternFile(300);

    start(fileOf(file), sim.portName());
    if (completes) {
        QVERIFY(sim.waitForComplete(TransferTimeoutMs));
        QTRY_COMPARE(progress, (QList<int>{0, 42, 85, 100}));
        QCOMPARE(sim.receivedFile(), file);
        QVERIFY(errors.isEmpty());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(errors, QList<int>{UpdateThread::ErrorNoAnswer},
                                  TransferTimeoutMs);
        QVERIFY(progress.isEmpty());
    }
    QCOMPARE(sim.handshakeRequests(BC::FirstStage), 1);
    QCOMPARE(sim.handshakeRequests(BC::SecondStage), secondRequests);
    QCOMPARE(sim.faults(), QStringList());
}

void TestUpdateThread::givesUpOnce_data()
{
    QTest::addColumn<int>("misbehaviour");
    QTest::addColumn<QByteArray>("repeatedFrame");
    QTest::newRow("silent") << 0 << handshakeRequest(BC::FirstStage);
    QTest::newRow("wrong handshake answers") << 1 << handshakeRequest(BC::FirstStage);
    QTest::newRow("wrong acknowledgements") << 2 << dataFrame(1, patternFile(50));
}

void TestUpdateThread::givesUpOnce()
{
    QFETCH(int, misbehaviour);
    QFETCH(QByteArray, repeatedFrame);
    constexpr int Retry = 30;
    makeWorker(Retry);
    FakeBootloader sim;
    sim.setSilent(misbehaviour == 0);
    sim.setWrongHandshake(misbehaviour == 1);
    sim.setWrongAcks(misbehaviour == 2);

    LogCapture log("velmora.firmware");
    start(fileOf(patternFile(50)), sim.portName());
    QTRY_COMPARE_WITH_TIMEOUT(errors, QList<int>{UpdateThread::ErrorNoAnswer}, TransferTimeoutMs);
    // Given up means the port is closed, not merely left alone: no frame can
    // follow.
    QVERIFY(portIsFree(sim.portName()));
    QCOMPARE(sim.frameBytes().count(repeatedFrame), UpdateThread::MaxSends);
    QVERIFY(workerTimersPassed(2 * Retry));
    QCOMPARE(errors, QList<int>{UpdateThread::ErrorNoAnswer});
    QVERIFY(progress.size() <= 1);
    QVERIFY2(!log.lines(QtWarningMsg).filter(sim.portName()).isEmpty(),
             qPrintable(log.lines(QtWarningMsg).join('\n')));
}

void TestUpdateThread::joinsSplitAnswers()
{
    FakeBootloader sim;
    sim.setChunking(2, 20);
    const QByteArray file = patternFile(300);

    // Each answer was taken when its last piece came: nothing was resent.
    transferWithoutResends(sim, file);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(sim.receivedFile(), file);
}

void TestUpdateThread::lateSecondAnswerCostsNoResend()
{
    // The answer to the second request comes again while the worker pauses
    // before the transfer; left over, it would spoil the first acknowledgement.
    makeWorker(UpdateThread::DefaultRetryMs, UpdateThread::DefaultPauseMs);
    FakeBootloader sim;
    sim.setLateSecondAnswer(true);
    const QByteArray file = patternFile(300);

    transferWithoutResends(sim, file);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(sim.faults(), QStringList());
    QVERIFY(errors.isEmpty());
}

void TestUpdateThread::staysLiveDuringPause()
{
    constexpr int Pause = UpdateThread::DefaultPauseMs;
    makeWorker(UpdateThread::DefaultRetryMs, Pause);
    FakeBootloader sim;
    start(fileOf(patternFile(300)), sim.portName());
    QVERIFY(sim.waitForFrames(2));
    // The worker has read the second answer: it pauses now.
    QVERIFY(sim.waitForAnswersTaken());
    QMetaObject::invokeMethod(worker.get(), &UpdateThread::closeSerial, Qt::QueuedConnection);
    QTRY_VERIFY(portIsFree(sim.portName()));
    // Closed within the pause, and the pause ended with it.
    QVERIFY(workerTimersPassed(2 * Pause));
    QCOMPARE(sim.frameBytes(), (QList<QByteArray>{handshakeRequest(BC::FirstStage),
                                                  handshakeRequest(BC::SecondStage)}));
    QVERIFY(errors.isEmpty());
    QVERIFY(progress.isEmpty());
}

void TestUpdateThread::completesOnceOnDoubledEndAck()
{
    FakeBootloader sim;
    sim.setDoubleEndAck(true);
    start(fileOf(patternFile(300)), sim.portName());
    QVERIFY(sim.waitForComplete(TransferTimeoutMs));
    QTRY_COMPARE(progress, (QList<int>{0, 42, 85, 100}));
    // The repeat is read, then the marker start is handled.
    QVERIFY(sim.waitForAnswersTaken());
    QVERIFY(refusedStartArrives());
    QCOMPARE(progress, (QList<int>{0, 42, 85, 100}));
    QCOMPARE(errors, QList<int>{UpdateThread::ErrorFileUnreadable});
}

void TestUpdateThread::lostPortReportsOnce()
{
    constexpr int Retry = 30;
    makeWorker(Retry);
    FakeBootloader sim;
    sim.vanishAfterDataFrames(2);
    const QString port = sim.portName();
    LogCapture log("velmora.firmware");
    start(fileOf(patternFile(300)), port);
    QTRY_COMPARE_WITH_TIMEOUT(errors, QList<int>{UpdateThread::ErrorPort}, TransferTimeoutMs);
    // No resends into the dead port, so no further reports, not even at
    // what would have been the tenth expiry.
    QVERIFY(workerTimersPassed((UpdateThread::MaxSends + 1) * Retry));
    QCOMPARE(errors, QList<int>{UpdateThread::ErrorPort});
    QCOMPARE(progress, (QList<int>{0}));
    // The port, what went wrong and the system's reason.
    const QStringList lines = log.lines(QtWarningMsg).filter(port);
    QVERIFY2(!lines.isEmpty(), qPrintable(log.lines(QtWarningMsg).join('\n')));
    const QRegularExpression named(
        QStringLiteral("\\w+Error on %1 : \\S").arg(QRegularExpression::escape(port)));
    for (const QString &line : lines)
        QVERIFY2(named.match(line).hasMatch(), qPrintable(line));
}

void TestUpdateThread::refusesBadFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("missing") << "missing" << int(UpdateThread::ErrorFileUnreadable);
    QTest::newRow("directory") << "directory" << int(UpdateThread::ErrorFileUnreadable);
    QTest::newRow("empty") << "empty" << int(UpdateThread::ErrorFileEmpty);
    QTest::newRow("over 16 MiB") << "large" << int(UpdateThread::ErrorFileTooLarge);
}

void TestUpdateThread::refusesBadFile()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    FakeBootloader sim;
    // A good run first, so that buffers of an earlier file exist.
    const QByteArray good = patternFile(300);
    start(fileOf(good), sim.portName());
    QVERIFY(sim.waitForComplete(TransferTimeoutMs));
    QTRY_COMPARE(progress.size(), 4);
    const int framesBefore = sim.frames().size();
    progress.clear();

    QString path = dir->filePath(QStringLiteral("absent.bin"));
    if (kind == QLatin1String("directory"))
        path = dir->path();
    else if (kind == QLatin1String("empty"))
        path = fileOf({});
    else if (kind == QLatin1String("large"))
        path = fileOf(QByteArray(int(UpdateThread::MaxFileSize) + 1, '\x5A'));
    QVERIFY(!path.isEmpty());

    start(path, sim.portName());
    QTRY_COMPARE(errors, QList<int>{code});
    QVERIFY(progress.isEmpty());
    QCOMPARE(sim.receivedFile(), good);

    // Marker: the next start's frames come right after the earlier run's.
    const QByteArray next = patternFile(200, 5);
    start(fileOf(next), sim.portName());
    QVERIFY(sim.waitForComplete(TransferTimeoutMs));
    QTRY_COMPARE(progress, uploadProgress(next.size()));
    const QList<QByteArray> expected = sessionFrames(next);
    QCOMPARE(sim.frameBytes().mid(framesBefore), expected);
    QCOMPARE(errors, QList<int>{code});
}

void TestUpdateThread::unopenablePortReportsOnce()
{
    const QString port = missingPortName();
    LogCapture log("velmora.firmware");
    start(fileOf(patternFile(10)), port);
    QTRY_VERIFY(!errors.isEmpty());
    QVERIFY(refusedStartArrives());
    // Its own report, once: not taken for a device that does not answer.
    QCOMPARE(errors,
             (QList<int>{UpdateThread::ErrorPortNotOpened, UpdateThread::ErrorFileUnreadable}));
    const QString reason = openFailureReason(port);
    QVERIFY(!reason.isEmpty());
    const QStringList lines = log.lines(QtWarningMsg).filter(port);
    QVERIFY2(!lines.isEmpty(), qPrintable(log.lines(QtWarningMsg).join('\n')));
    for (const QString &line : lines)
        QVERIFY2(line.contains(reason), qPrintable(line));
}

void TestUpdateThread::restartsAfterClose()
{
    FakeBootloader first;
    start(fileOf(patternFile(200, 1)), first.portName());
    QVERIFY(first.waitForComplete(TransferTimeoutMs));
    QTRY_COMPARE(progress.size(), 3);
    QVERIFY(!portIsFree(first.portName()));
    QMetaObject::invokeMethod(worker.get(), &UpdateThread::closeSerial, Qt::QueuedConnection);
    QTRY_VERIFY(portIsFree(first.portName()));

    FakeBootloader second;
    const QByteArray file = patternFile(400, 2);
    progress.clear();
    start(fileOf(file), second.portName());
    QVERIFY(second.waitForComplete(TransferTimeoutMs));
    QTRY_COMPARE(progress, uploadProgress(400));
    QCOMPARE(second.receivedFile(), file);
    QCOMPARE(second.faults(), QStringList());
    QVERIFY(errors.isEmpty());
}

void TestUpdateThread::teardownFreesPortMidTransfer()
{
    constexpr int Retry = 30;
    makeWorker(Retry);
    FakeBootloader sim;
    sim.setSilent(true);
    start(fileOf(patternFile(300)), sim.portName());
    QVERIFY(sim.waitForFrames(1));
    QVERIFY(!portIsFree(sim.portName()));
    worker.reset();
    QVERIFY(portIsFree(sim.portName()));
    QVERIFY(sim.waitForInputTaken());
    const int framesBefore = sim.frames().size();

    // Marker: a new worker's upload on the same port, with nothing of the
    // old worker among its frames. At the usual retry interval: a loaded
    // machine would draw resends within a short one.
    makeWorker();
    sim.setSilent(false);
    const QByteArray file = patternFile(200, 9);
    start(fileOf(file), sim.portName());
    QVERIFY(sim.waitForComplete(TransferTimeoutMs));
    QTRY_COMPARE(progress, uploadProgress(file.size()));
    const QList<QByteArray> expected = sessionFrames(file);
    QCOMPARE(sim.frameBytes().mid(framesBefore), expected);
}

VELMORA_TEST_MAIN(TestUpdateThread)
#include "tst_updatethread.moc"
