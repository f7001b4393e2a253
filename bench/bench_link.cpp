// Device-link benchmarks: parser and queue throughput, and fader drags
// against the simulated processor. Prints its figures; run by hand.

#include "fakeprocessor.h"
#include "linkharness.h"

#include "framecutter.h"
#include "pendingwritequeue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

#include <cstdio>

namespace
{

// The seed is fixed at 1. About a quarter of the frames are replies with empty payloads, a quarter
// are replies carrying the whole pattern image, and half are requests carrying a 12-byte slice of
// it.
QByteArray deviceStream(int megabytes)
{
    QRandomGenerator random(1);
    QByteArray image = FakeProcessor::patternImage(3);
    QByteArray stream;
    // The last frame appended can run past the target size, so 2048 bytes are reserved beyond it.
    stream.reserve(megabytes * 1024 * 1024 + 2048);
    while (stream.size() < megabytes * 1024 * 1024) {
        switch (random.bounded(4)) {
        case 0:
            // bounded(1, 202) excludes its upper end, so reply numbers fall in 1..201.
            stream += FakeProcessor::replyFrame(quint8(random.bounded(1, 202)), {});
            break;
        case 1:
            stream += FakeProcessor::replyFrame(7, QByteArray::fromHex("F200") + image);
            break;
        default:
            stream += FakeProcessor::requestFrame(quint8(random.bounded(256)),
                                                  QByteArray::fromHex("F2F5") + image.mid(0, 12));
            break;
        }
    }
    return stream;
}

void benchParser()
{
    const QByteArray stream = deviceStream(32);
    // The same stream is fed in 64-byte and in 4096-byte reads. Each read is appended to the
    // buffer, cut runs on it, and the frames it returns are counted.
    for (int chunk : {64, 4096}) {
        QByteArray buffer;
        qint64 frames = 0;
        QElapsedTimer t;
        t.start();
        for (int at = 0; at < stream.size(); at += chunk) {
            buffer.append(stream.constData() + at, qMin(chunk, stream.size() - at));
            frames += FrameCutter::cut(buffer).size();
        }
        // Only appending and cutting are timed; building the stream happened before the clock
        // started.
        const double s = t.nsecsElapsed() / 1e9;
        std::printf("parser, %5d-byte reads: %.1f MB/s, %.0f frames/s (%lld frames)\n", chunk,
                    stream.size() / 1048576.0 / s, frames / s, static_cast<long long>(frames));
    }
}

void benchQueue()
{
    struct Case {
        const char *name;
        int parameters;
        int writes;
    };
    // The first case cycles 200000 writes over 64 parameters; the second sends 5000 writes to 5000
    // distinct parameters. The printed size shows how many writes are left waiting in each case.
    for (const Case &c : {Case{"64 parameters, merging", 64, 200000},
                          Case{"distinct parameters, growing", 5000, 5000}}) {
        // Clearing first means each case starts from an empty queue.
        PendingWriteQueue::clear();
        QVector<PendingWrite> writes;
        for (int i = 0; i < c.writes; ++i) {
            // The parameter index is split into a high and a low byte: p = 300 gives 0x01 and
            // 0x2C.
            const int p = i % c.parameters;
            // EQ band write: 04 07 channel band gain Q frequency.
            const QByteArray payload = QByteArray::fromHex("0407") + QByteArray(1, char(p / 256)) +
                                       QByteArray(1, char(p % 256)) +
                                       QByteArray::fromHex("A0 28 6400");
            // Command numbers cycle through 1..201.
            const ComData cd = LinkHarness::command(quint8(1 + i % 201), payload);
            writes.append({QStringLiteral("/dev/pts/0"), cd.data, cd.check});
        }
        QElapsedTimer t;
        t.start();
        // Every write is built before the clock starts, so only add is timed.
        for (const PendingWrite &w : writes)
            PendingWriteQueue::add(w);
        const double s = t.nsecsElapsed() / 1e9;
        std::printf("queue insert, %s: %.0f writes/s, %d waiting\n", c.name, c.writes / s,
                    PendingWriteQueue::size());
    }
    PendingWriteQueue::clear();
}

// 60 edits a second for two seconds; payloadFor(i) gives edit i.
void benchDrag(FakeProcessor &device, const char *name,
               const std::function<QByteArray(int)> &payloadFor)
{
    const int edits = 120;
    // Applying every payload in order to a copy of the device image gives the state the device
    // should reach after the last edit.
    QByteArray expected = device.image();
    for (int i = 0; i < edits; ++i)
        FakeProcessor::applyPayload(expected, payloadFor(i));

    device.clearLog();
    int sent = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    qint64 lastEditMs = 0;
    // Each tick sends edit number sent and then counts it; the timer stops itself after the 120th
    // edit.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        LinkHarness::dispose(device.portName(),
                             LinkHarness::command(quint8(1 + sent % 201), payloadFor(sent)));
        lastEditMs = clock.elapsed();
        if (++sent == edits)
            tick.stop();
    });
    clock.start();
    // Integer division makes the interval 16 ms, so the edits actually come at about 62.5 a
    // second.
    tick.start(1000 / 60);
    // qWait keeps processing events, which lets the timer fire and the link run.
    while (sent < edits)
        QTest::qWait(1);
    // Events are processed until the device image matches the expected one, or until 10 s have
    // passed since the last edit.
    while (device.image() != expected && clock.elapsed() - lastEditMs < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Time from the last edit to the moment the image matched, in microseconds. If the 10 s limit
    // ended the wait, the figure is about 10000 ms.
    const qint64 settledUs = (clock.nsecsElapsed() / 1000) - lastEditMs * 1000;
    device.waitForQuiet(100);
    std::printf("drag, %s: %d edits, %d frames sent, device holds the last value %.1f ms after "
                "the last edit\n",
                name, edits, device.requests().size(), settledUs / 1000.0);
}

void benchDrags()
{
    FakeProcessor device;
    device.setAnswerDelay(1);
    if (!LinkHarness::openPort(device.portName())) {
        std::printf("drag: the simulated processor's port did not open\n");
        return;
    }
    // Gain of input B: 09 01 value.
    benchDrag(device, "one parameter (gain of input B)",
              [](int i) { return QByteArray::fromHex("0901") + QByteArray(1, char(i % 200)); });
    // Graphic-EQ bands 3 and 4 of input A, alternating.
    benchDrag(device, "two alternating bands (input A, bands 4 and 3)", [](int i) {
        // Bytes after 040700: band 3 on odd edits and band 4 on even ones, then a gain of i%240.
        return QByteArray::fromHex("040700") + QByteArray(1, char(i % 2 ? 3 : 4)) +
               QByteArray(1, char(i % 240)) + QByteArray::fromHex("28 6400");
    });
    LinkHarness::close();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qSetMessagePattern(QString()); // keep the link's diagnostics out of the figures
    // An empty pattern and a handler that does nothing discard every message, so only the printf
    // lines appear.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchParser();
    benchQueue();
    benchDrags();
    return 0;
}
