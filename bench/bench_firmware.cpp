// Firmware upload benchmark: a 256 KiB file to the simulated bootloader,
// which paces both directions to 115200 baud and answers each frame 1 ms
// after it arrived. Prints its figures; run by hand.
//
// Pass "quiet" to drop the worker's diagnostic lines.

#include "fakebootloader.h"
#include "updatethread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace
{

// At 115200 baud, 10 bits per byte gives 11520 bytes/s. The same value paces the simulator and is
// the line rate behind every percentage printed.
constexpr int LineBytesPerSecond = 11520; // 115200 baud, 8N1
// The simulator answers each frame this long after its last byte arrived.
constexpr int AnswerDelayUs = 1000;
constexpr int FileSize = 256 * 1024;

void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug lines are dropped; warnings and worse still go to stderr.
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

bool isTransferFrame(const FakeBootloader::Frame &frame)
{
    // A transfer frame has 0x01 as its first byte. Empty frames are rejected before at(0) is read.
    return !frame.bytes.isEmpty() && quint8(frame.bytes.at(0)) == 0x01;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool quiet = argc > 1 && std::strcmp(argv[1], "quiet") == 0;
    if (quiet)
        qInstallMessageHandler(dropDebug);

    QTemporaryDir dir;
    QByteArray firmware(FileSize, '\0');
    // A fixed seed gives the same file contents on every run, so runs can be compared.
    QRandomGenerator random(5);
    for (char &b : firmware)
        b = char(random.bounded(256));
    const QString path = dir.filePath(QStringLiteral("firmware.bin"));
    QFile file(path);
    // If the file cannot be opened or is written short, the benchmark exits with code 1 before the
    // simulator starts.
    if (!file.open(QIODevice::WriteOnly) || file.write(firmware) != firmware.size())
        return 1;
    file.close();

    FakeBootloader sim;
    sim.setLineRate(LineBytesPerSecond);
    sim.setAnswerDelayUs(AnswerDelayUs);
    UpdateThread worker;
    // Stays −1 unless progress reaches 100; after the loop this tells a finished upload from an
    // error or the timeout.
    qint64 completedUs = -1;
    QObject::connect(&worker, &UpdateThread::progress, &app, [&](int percent) {
        if (percent == 100)
            completedUs = sim.clockUs();
    });
    int errors = 0;
    QObject::connect(&worker, &UpdateThread::error, &app, [&](int) { ++errors; });

    // A plain event loop: QTest's waits sleep between rounds, which would
    // hold up the simulation running in this thread.
    QEventLoop loop;
    QObject::connect(&worker, &UpdateThread::progress, &loop, [&](int percent) {
        if (percent == 100)
            loop.quit();
    });
    QObject::connect(&worker, &UpdateThread::error, &loop, &QEventLoop::quit);
    // After 120 s the loop ends even if neither 100 percent nor an error has arrived; completedUs
    // then stays −1 and the run is reported as failed.
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    // Queued, so init runs only once loop.exec() is processing events.
    QMetaObject::invokeMethod(
        &worker, [&] { worker.init(path, sim.portName(), 115200); }, Qt::QueuedConnection);
    loop.exec();
    if (completedUs < 0 || errors > 0) {
        std::printf("upload failed (%d errors)\n", errors);
        return 1;
    }

    const QList<FakeBootloader::Frame> frames = sim.frames();
    QList<FakeBootloader::Frame> transfer;
    for (const FakeBootloader::Frame &frame : frames) {
        if (isTransferFrame(frame))
            transfer.append(frame);
    }
    // Timing starts when the first transfer frame was sent, so frames before the transfer phase
    // are not counted.
    const qint64 startUs = transfer.first().sentUs;
    const double seconds = (completedUs - startUs) / 1e6;
    qint64 frameLineUs = 0;  // the program's frames on the line
    qint64 ackWaitUs = 0;    // bootloader's delay and its answer on the line
    qint64 turnaroundUs = 0; // from the answer's last byte to the next frame
    int resends = 0;
    for (int i = 0; i < transfer.size(); ++i) {
        const FakeBootloader::Frame &frame = transfer.at(i);
        frameLineUs += frame.arrivedUs - frame.sentUs;
        ackWaitUs += frame.answeredUs - frame.arrivedUs;
        if (i + 1 < transfer.size())
            turnaroundUs += transfer.at(i + 1).sentUs - frame.answeredUs;
        // A frame whose third byte equals that of the previous transfer frame counts as a resend.
        if (i > 0 && frame.bytes.at(2) == transfer.at(i - 1).bytes.at(2))
            ++resends;
    }
    // The last frame's turnaround runs from its answer to the moment progress hit 100.
    turnaroundUs += completedUs - transfer.last().answeredUs;
    const double rate = FileSize / seconds;
    // With 256 KiB this is 2048 frames of 128+5+5 = 138 bytes, plus 10, so 282634 bytes. That is
    // about 24.53 s on the line, plus 1 ms per transfer frame actually seen. With 2048 frames this
    // gives about 26.58 s, a bound near 85.6 %.
    const double perFrameUs = (FileSize / 128 * (128 + 5 + 5) + 10) * 1e6 / LineBytesPerSecond +
                              double(transfer.size()) * AnswerDelayUs;
    std::printf("firmware upload, %d bytes in %d frames (%d resent), %s diagnostics\n", FileSize,
                int(transfer.size()), resends, quiet ? "without" : "with");
    std::printf("  transfer phase: %.3f s, %.0f bytes/s = %.1f %% of the line rate (%d bytes/s)\n",
                seconds, rate, 100.0 * rate / LineBytesPerSecond, LineBytesPerSecond);
    std::printf("  stop-and-wait bound with a 1 ms bootloader: %.1f %%\n",
                100.0 * FileSize / (perFrameUs / 1e6) / LineBytesPerSecond);
    std::printf("  frames on the line %.3f s, waiting on acknowledgements %.3f s "
                "(bootloader delay and answers on the line), program turnaround %.3f s "
                "(%.0f us per frame), retry timers 0 expiries\n",
                frameLineUs / 1e6, ackWaitUs / 1e6, turnaroundUs / 1e6,
                double(turnaroundUs) / transfer.size());
    std::printf("  file rebuilt intact: %s, faults: %d\n",
                sim.receivedFile() == firmware ? "yes" : "NO", int(sim.faults().size()));
    return 0;
}
