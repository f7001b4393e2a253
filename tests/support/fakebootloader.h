#ifndef FAKEBOOTLOADER_H
#define FAKEBOOTLOADER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMultiMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QSocketNotifier;
class QTimer;

// A simulated processor bootloader on a pseudo-terminal, driven by the event
// loop of the thread that creates it. The program opens portName() with a
// real QSerialPort.
//
// It checks every frame it receives (handshake sums and contents, data-frame
// sums, sequence numbers, the end frame's filler), records what is wrong in
// faults(), acknowledges, and rebuilds the file from the data frames. A
// resent frame is acknowledged again but not stored twice. A new first
// handshake request after a finished transfer begins a new file.
//
// Misbehaviour on request: stay silent, answer wrongly, answer the handshake
// with a script of stage bytes, replace one acknowledgement, hold one back,
// lose one, split its answers into small reads, answer the end frame or the
// second handshake request twice, vanish.
//
// For timing it can pace both directions to a line rate (a pseudo-terminal
// has none of its own) and delay each answer.
class FakeBootloader : public QObject
{
public:
    struct Frame {
        QByteArray bytes;
        qint64 sentUs = 0;      // when the program had written its first byte
        qint64 arrivedUs = 0;   // when its last byte was through the line
        qint64 answeredUs = -1; // when the last answer byte was through the line
    };

    explicit FakeBootloader(QObject *parent = nullptr);
    ~FakeBootloader() override;

    bool isOpen() const;
    QString portName() const;

    // ---- behaviour ----
    void setSilent(bool silent);
    // Handshake answers carry another answer byte.
    void setWrongHandshake(bool wrong);
    // Acknowledgements carry a wrong check byte.
    void setWrongAcks(bool wrong);
    // Stage bytes for the next handshake answers, in order; then each
    // request is answered with its own stage.
    void setHandshakeScript(const QList<quint8> &stages);
    // The first acknowledgement of the data frame with this sequence number
    // is replaced by exactly these bytes.
    void replaceAck(quint8 sequence, const QByteArray &ack);
    // The acknowledgement of the first data frame with this sequence number
    // waits until release().
    void holdAck(quint8 sequence);
    void release();
    // The first acknowledgement of the data or end frame with this sequence
    // number is lost on the line: sent, never read by the program.
    void loseAck(quint8 sequence);
    // Answers go out in reads of at most bytes, gapMs apart.
    void setChunking(int bytes, int gapMs);
    void setDoubleEndAck(bool twice);
    // The answer to the second handshake request comes again, late: once the
    // program has read the first.
    void setLateSecondAnswer(bool late);
    // Vanishes, unanswered, on receiving this many data frames (0: never).
    void vanishAfterDataFrames(int count);
    // Every answer leaves this long after the frame it answers arrived.
    void setAnswerDelayUs(int us);
    // Bytes take size / rate seconds each way (0: no pacing).
    void setLineRate(int bytesPerSecond);
    // Closes the pseudo-terminal: the program's port fails.
    void vanish();

    // ---- log ----
    QList<Frame> frames() const;
    QList<QByteArray> frameBytes() const;
    int handshakeRequests(quint8 stage) const;
    // How often a data or end frame with this sequence number came.
    int dataFramesWithSequence(quint8 sequence) const;
    QByteArray receivedFile() const;
    bool isComplete() const;
    QStringList faults() const;
    qint64 clockUs() const;

    bool waitForFrames(int count, int timeoutMs = 5000);
    bool waitForComplete(int timeoutMs = 10000);
    // True once every answer due has been written and the program has read
    // every byte of them from its port.
    bool answersTaken() const;
    bool waitForAnswersTaken(int timeoutMs = 5000);
    // True once every byte the program has written by now is read and taken
    // apart here.
    bool waitForInputTaken(int timeoutMs = 5000);

    // The acknowledgement's check byte, as a bootloader computes it.
    static quint8 checkByte(quint8 sequence, quint8 count);
    static QByteArray acknowledgement(quint8 sequence, quint8 count);

private:
    void onReadable();
    void feed(const QByteArray &bytes, qint64 sentUs);
    bool takeFrame(qint64 sentUs);
    void onHandshake(Frame frame);
    void onDataFrame(Frame frame);
    void answer(Frame &frame, const QByteArray &bytes);
    void noteDataAck(quint8 sequence, const QByteArray &ack);
    void fault(const QString &what);
    void schedule(qint64 dueUs, std::function<void()> action);
    void runDue();
    void write(const QByteArray &bytes);
    void writeWhenTaken(const QByteArray &bytes);
    void onTakenPoll();
    bool answersTakenSoFar() const;
    qint64 lineUs(int bytes) const;

    int masterFd = -1;
    int slaveFd = -1;
    QString slavePath;
    QSocketNotifier *notifier = nullptr;
    QTimer *scheduler = nullptr;
    QTimer *takenPoll = nullptr;
    QList<QByteArray> lateWrites;
    QElapsedTimer clock;
    QMultiMap<qint64, std::function<void()>> agenda;
    qint64 inLineFreeUs = 0;
    qint64 outLineFreeUs = 0;

    bool silent = false;
    bool wrongHandshake = false;
    bool wrongAcks = false;
    QList<quint8> handshakeScript;
    QHash<quint8, QByteArray> replacedAcks;
    QSet<quint8> lostAcks;
    int chunkBytes = 0;
    int chunkGapMs = 0;
    bool doubleEndAck = false;
    bool lateSecondAnswer = false;
    int holdSequence = -1;
    QByteArray heldAck;
    int vanishAfter = 0;
    int answerDelayUs = 0;
    int lineRate = 0;

    QByteArray input;
    qint64 inputSentUs = 0;
    QList<Frame> log;
    QStringList faultLog;
    bool handshakeDone = false;
    bool complete = false;
    int expectedSequence = 1;
    int lastSequence = -1;
    // Check bytes of the acknowledgements sent for the latest data frame that
    // the program could take: one, unless one was replaced.
    QList<quint8> lastDataChecks;
    int dataFrames = 0;
    QByteArray file;
};

#endif // FAKEBOOTLOADER_H
