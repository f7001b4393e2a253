#ifndef FAKEPROCESSOR_H
#define FAKEPROCESSOR_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QVector>

#include <functional>

class QSocketNotifier;
class QTimer;

// A simulated processor on a pseudo-terminal. The program opens portName()
// with a real QSerialPort; this object plays the device on the master side,
// in the thread that creates it (normally a test's GUI thread), driven by
// that thread's event loop.
//
// The device answers every request frame (AD 21 56 ...) it receives:
//   FF F7     -> reply F7 <variant bytes>         (handshake)
//   FF F2 00  -> reply F2 00 <the 1174-byte image> (read all)
//   anything else -> pure six-byte acknowledgement FD 32 E2 seq 00 00
// and applies every parameter command to its own image (opcodes 02, 04, 05,
// 07, 08, 09, 0A, 0B, 21, 30, E3, F9, F2 00 and F2 F6, and the input resets
// F4 04, F4 05 and F4 0B; the graphic-EQ Q type 04 08 also sets the band Q
// bytes), so a test can compare image() with the program's parameter set.
// A command that edits a linked channel edits every member of its link group
// as well, by the link bytes in the image (F9 sets them), as a device does:
// the program sends the command for the edited channel only. Presets, other
// resets and other actions are only logged. It starts frames
// of its own (levels, busy reports) and logs
// the 4-byte acknowledgements the program sends back.
//
// Misbehaviour on request: stay silent, drop some requests, answer late,
// dribble its output in small reads, corrupt sums or lengths, vanish.
//
// The pseudo-terminal is not among the ports QSerialPortInfo lists; code
// that enumerates ports has to be given portName() by the test.
class FakeProcessor : public QObject
{
public:
    static constexpr int ImageSize = 1174;

    struct Request {
        QByteArray frame;
        QByteArray payload;
        quint8 seq = 0;
        qint64 atMs = 0; // on clockMs()
    };

    explicit FakeProcessor(QObject *parent = nullptr);
    ~FakeProcessor() override;

    bool isOpen() const;
    // The slave's full path ("/dev/pts/N"): the name to give the link.
    QString portName() const;

    // ---- device state ----
    // The two bytes after F7 in the handshake answer (default 01 00: variant 1).
    void setVariant(quint8 first, quint8 second);
    // Zeros at first, but for the band Q bytes: 4.0, those of Q type 0.
    QByteArray image() const;
    void setImage(const QByteArray &image);
    // Last F1 F0 x received: true after "go on line", false after "go off line".
    bool isOnline() const;

    // ---- behaviour ----
    // Receives and logs, answers nothing.
    void setSilent(bool silent);
    // The next count requests are logged but not answered (nor applied).
    void dropNextRequests(int count);
    // Every answer and every frame it starts goes out ms later.
    void setAnswerDelay(int ms);
    // Output written in chunks of at most bytes, gapMs apart (0 bytes: whole).
    void setChunking(int bytes, int gapMs = 2);
    // The next count frames it sends (answers or its own) carry a wrong sum;
    // pure acknowledgements have no sum and are not counted.
    void corruptNextSums(int count);
    // The next count frames it sends with a payload carry bit 10 of their
    // length flipped (a level report then claims 1038 bytes), or claim
    // claimedLength bytes where it is given.
    void corruptNextLengths(int count, int claimedLength = -1);
    // The next answer to a request with this payload goes out ms later; the
    // answers after it, a resend's included, go out as usual.
    void delayNextAnswerTo(const QByteArray &payload, int ms);
    // Closes the pseudo-terminal: the program's port fails.
    void vanish();

    // ---- frames the device starts (all return the sequence byte used) ----
    quint8 sendLevels(const QVector<qint8> &levels); // twelve values: F2 F5 L0..L11
    quint8 sendBusyBegin();                          // F1 F4 FA 7E
    quint8 sendBusyEnd();                            // F1 F4 FA 7F
    // seq -1: the device's own counter (1..255, never 0).
    quint8 sendDeviceFrame(const QByteArray &payload, int seq = -1);
    // Exactly these bytes, through the same delay and chunking.
    void sendRaw(const QByteArray &bytes);

    // ---- log ----
    QList<Request> requests() const;
    QList<QByteArray> receivedPayloads() const;
    // Sequence bytes of the 4-byte acknowledgements received, in order.
    QList<quint8> receivedAcks() const;
    // Sequence bytes of frames it started (seq not 0) still unacknowledged.
    QList<quint8> unacknowledged() const;
    // Request frames received with a wrong sum.
    int badFrames() const;
    void clearLog();
    qint64 clockMs() const;

    // Each runs the event loop until the condition holds or timeoutMs passes.
    bool waitForPayload(const QByteArray &prefix, int timeoutMs = 5000);
    bool waitForRequests(int count, int timeoutMs = 5000);
    bool waitForAck(quint8 seq, int timeoutMs = 5000);
    // True when no bytes at all arrive for quietMs (gives up after timeoutMs).
    bool waitForQuiet(int quietMs, int timeoutMs = 10000);

    // ---- frame helpers ----
    static quint8 checksum(const QByteArray &payload);
    // AD 21 56 seq len payload sum.
    static QByteArray requestFrame(quint8 seq, const QByteArray &payload);
    // FD 32 E2 seq len payload sum; six bytes only for an empty payload.
    static QByteArray replyFrame(quint8 seq, const QByteArray &payload);
    // Applies one command payload to an image as the device does; false when
    // the payload changes nothing the image holds.
    // A command for a linked channel applies to its whole group.
    static bool applyPayload(QByteArray &image, const QByteArray &payload);
    // A deterministic image of arbitrary bytes, delays kept non-negative and
    // band Q bytes those of their Q type, as a device keeps them.
    static QByteArray patternImage(quint32 seed);

private:
    // The command for the one channel it names.
    static bool applyToChannel(QByteArray &image, const QByteArray &payload);

    void onReadable();
    void takeInput();
    void handleRequest(const Request &request);
    QByteArray damaged(QByteArray frame);
    void emitBytes(const QByteArray &bytes);
    void queueOutput(const QByteArray &bytes);
    void pumpOutput();
    void writeNow(const QByteArray &bytes);
    quint8 nextDeviceSeq();

    int masterFd = -1;
    int slaveFd = -1;
    QString slavePath;
    QSocketNotifier *notifier = nullptr;
    QTimer *pumpTimer = nullptr;
    QElapsedTimer clock;
    qint64 lastInputMs = 0;

    QByteArray deviceImage;
    quint8 variant[2] = {0x01, 0x00};
    bool online = false;

    bool silent = false;
    int dropCount = 0;
    int answerDelayMs = 0;
    int chunkBytes = 0;
    int chunkGapMs = 2;
    int corruptCount = 0;
    int lengthCorruptCount = 0;
    int corruptLength = -1;
    QByteArray delayedRequest;
    int delayedAnswerMs = 0;
    quint8 deviceSeq = 0;

    QByteArray input;
    QQueue<QByteArray> output;
    QByteArray unwritten;
    QList<Request> log;
    QList<quint8> acks;
    QList<quint8> awaitingAck;
    int badCount = 0;
};

// Level reports from the device at a steady rate, numbered from 1: each
// report's twelve levels carry its number. The one numbered `corrupted` goes
// out with bit 10 of its length flipped; or claimedLength tells for each
// report what it claims: 0 its own length, -1 that bit flipped, else that
// many bytes. The reports stop after `last`.
class SteadyLevelReports : public QObject
{
public:
    using ClaimedLength = std::function<int(int report)>;

    SteadyLevelReports(FakeProcessor &device, int corrupted, int last, int intervalMs);
    SteadyLevelReports(FakeProcessor &device, ClaimedLength claimedLength, int last,
                       int intervalMs);
    int sent() const { return m_sent; }
    bool finished() const { return m_sent == m_last; }
    // The numbers of the reports sent with their own length.
    QList<int> clean() const { return m_clean; }

private:
    void sendNext();

    FakeProcessor &m_device;
    const ClaimedLength m_claimedLength;
    const int m_last;
    QList<int> m_clean;
    int m_sent = 0;
    QTimer *m_timer;
};

#endif // FAKEPROCESSOR_H
