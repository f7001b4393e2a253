/*
 * Acts as a device bootloader on a pseudo-terminal whose slave path is handed to the program under
 * test. Bytes read from the master go straight to feed, or, when a line rate is set, only after
 * the simulated time they take on the line. takeFrame cuts handshake requests and data frames out
 * of the input buffer and passes each to its handler. Each handler checks the frame, records
 * problems in the fault log, tracks sequences and the received file, and answers. Answers and
 * delayed input wait in an agenda ordered by due time and run by a single-shot precise timer,
 * which also models answer delay, line rate and chunking. The setters shape misbehaviour before a
 * run; the log, faults and wait helpers let tests inspect the result.
 */
#include "fakebootloader.h"
#include "pseudoterminal.h"
#include "waituntil.h"

#include "bootloaderconstants.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <poll.h>

namespace BC = BootloaderConstants;

namespace
{

// This matches the length of the frame built by expectedHandshakeRequest.
constexpr int HandshakeRequestSize = 9;
// A data frame whose count is larger is logged as a fault but still processed.
constexpr int MaxChunk = 128;

quint8 byteAt(const QByteArray &bytes, int i)
{
    return static_cast<quint8>(bytes.at(i));
}

QByteArray expectedHandshakeRequest(quint8 stage)
{
    // The frame is the fixed prefix, then lead, stage and tail, then a last byte that is their sum
    // modulo 256.
    QByteArray frame = QByteArray::fromHex("995538 0004");
    frame.append(char(BC::HandshakeLead)).append(char(stage)).append(char(BC::HandshakeTail));
    frame.append(char(quint8(BC::HandshakeLead + stage + BC::HandshakeTail)));
    return frame;
}

} // namespace

FakeBootloader::FakeBootloader(QObject *parent) : QObject(parent)
{
    // The clock starts even if the terminal fails to open. In that case the notifier and timers
    // are never created, and vanish tests each of them before use.
    clock.start();
    PseudoTerminal::Pair pty;
    if (!PseudoTerminal::open(pty))
        return;
    masterFd = pty.master;
    slaveFd = pty.slave;
    slavePath = pty.slavePath;
    notifier = new QSocketNotifier(masterFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
    scheduler = new QTimer(this);
    // A single shot is enough, because runDue restarts the timer for the next due item;
    // PreciseTimer keeps waits of a few milliseconds from drifting.
    scheduler->setSingleShot(true);
    scheduler->setTimerType(Qt::PreciseTimer);
    connect(scheduler, &QTimer::timeout, this, [this] { runDue(); });
    takenPoll = new QTimer(this);
    // Every millisecond, onTakenPoll checks whether the late writes can go out.
    takenPoll->setInterval(1);
    connect(takenPoll, &QTimer::timeout, this, [this] { onTakenPoll(); });
}

FakeBootloader::~FakeBootloader()
{
    vanish();
}

bool FakeBootloader::isOpen() const
{
    return masterFd >= 0;
}

QString FakeBootloader::portName() const
{
    return slavePath;
}

// ---- behaviour ----

void FakeBootloader::setSilent(bool on)
{
    silent = on;
}

void FakeBootloader::setWrongHandshake(bool wrong)
{
    wrongHandshake = wrong;
}

void FakeBootloader::setWrongAcks(bool wrong)
{
    wrongAcks = wrong;
}

void FakeBootloader::setHandshakeScript(const QList<quint8> &stages)
{
    handshakeScript = stages;
}

void FakeBootloader::replaceAck(quint8 sequence, const QByteArray &ack)
{
    replacedAcks.insert(sequence, ack);
}

void FakeBootloader::setChunking(int bytes, int gapMs)
{
    // Negative values become 0, and a chunk size of 0 means an answer is sent whole.
    chunkBytes = qMax(0, bytes);
    chunkGapMs = qMax(0, gapMs);
}

void FakeBootloader::holdAck(quint8 sequence)
{
    holdSequence = sequence;
}

void FakeBootloader::release()
{
    // -1 means that no sequence is held. A held acknowledgement is written directly, ignoring line
    // rate and delay.
    holdSequence = -1;
    if (heldAck.isEmpty())
        return;
    write(heldAck);
    heldAck.clear();
}

void FakeBootloader::loseAck(quint8 sequence)
{
    lostAcks.insert(sequence);
}

void FakeBootloader::setDoubleEndAck(bool twice)
{
    doubleEndAck = twice;
}

void FakeBootloader::setLateSecondAnswer(bool late)
{
    lateSecondAnswer = late;
}

void FakeBootloader::vanishAfterDataFrames(int count)
{
    // 0 means the fake never vanishes.
    vanishAfter = qMax(0, count);
}

void FakeBootloader::setAnswerDelayUs(int us)
{
    answerDelayUs = qMax(0, us);
}

void FakeBootloader::setLineRate(int bytesPerSecond)
{
    lineRate = qMax(0, bytesPerSecond);
}

void FakeBootloader::vanish()
{
    // Stopping the notifier and timers and clearing both queues keeps any scheduled write from
    // reaching a closed terminal; masterFd -1 also ends the frame loop in feed.
    if (notifier)
        notifier->setEnabled(false);
    if (scheduler)
        scheduler->stop();
    if (takenPoll)
        takenPoll->stop();
    agenda.clear();
    lateWrites.clear();
    PseudoTerminal::Pair pty{masterFd, slaveFd, slavePath};
    PseudoTerminal::close(pty);
    masterFd = slaveFd = -1;
}

// ---- timing ----

qint64 FakeBootloader::clockUs() const
{
    // Microseconds since construction, the time base for every due time.
    return clock.nsecsElapsed() / 1000;
}

qint64 FakeBootloader::lineUs(int bytes) const
{
    // For example, at 1000 bytes per second, 9 bytes take 9000 us; a rate of 0 means no time on
    // the line.
    return lineRate > 0 ? qint64(bytes) * 1000000 / lineRate : 0;
}

void FakeBootloader::schedule(qint64 dueUs, std::function<void()> action)
{
    agenda.insert(dueUs, std::move(action));
    // Starting at 0 lets runDue look at the agenda on the next event loop turn and take the
    // earliest item, whatever order items were added in.
    if (!scheduler->isActive())
        scheduler->start(0);
}

void FakeBootloader::runDue()
{
    while (!agenda.isEmpty()) {
        const qint64 wait = agenda.firstKey() - clockUs();
        // Waits of a millisecond or more re-arm the timer with whole milliseconds, so 2500 us
        // becomes 2 ms, and the rest is spun below.
        if (wait >= 1000) {
            scheduler->start(int(wait / 1000));
            return;
        }
        // Under a millisecond: a timer is too coarse, so spin.
        while (agenda.firstKey() > clockUs()) {
        }
        auto first = agenda.begin();
        // The action is copied before erase, because it may add new entries to the agenda while it
        // runs.
        const std::function<void()> action = first.value();
        agenda.erase(first);
        action();
    }
}

// ---- input ----

void FakeBootloader::onReadable()
{
    const QByteArray got = PseudoTerminal::readAll(masterFd);
    if (got.isEmpty())
        return;
    const qint64 now = clockUs();
    if (lineRate == 0) {
        feed(got, now);
        return;
    }
    // The bytes are on the line one after another, after any still on it.
    inLineFreeUs = qMax(now, inLineFreeUs) + lineUs(got.size());
    schedule(inLineFreeUs, [this, got, now] { feed(got, now); });
}

void FakeBootloader::feed(const QByteArray &bytes, qint64 sentUs)
{
    // inputSentUs is set only when the buffer is empty, so it marks when the oldest waiting byte
    // was sent.
    if (input.isEmpty())
        inputSentUs = sentUs;
    input.append(bytes);
    // Every complete frame is taken; the check on masterFd stops the loop once a handler has made
    // the fake vanish.
    while (masterFd >= 0 && takeFrame(sentUs)) {
    }
}

bool FakeBootloader::takeFrame(qint64 sentUs)
{
    if (input.isEmpty())
        return false;
    Frame frame;
    const quint8 first = byteAt(input, 0);
    int size = 0;
    if (first == BC::Header0) {
        size = HandshakeRequestSize;
    } else if (first == 0x01) {
        if (input.size() < 4)
            return false;
        size = byteAt(input, 3) + 5;
    } else {
        // A stray byte is dropped alone and true is returned, so the loop tries again from the
        // next byte.
        fault(QStringLiteral("stray byte %1").arg(first, 2, 16, QLatin1Char('0')));
        input.remove(0, 1);
        inputSentUs = sentUs;
        return true;
    }
    // A partial frame stays buffered until more input arrives.
    if (input.size() < size)
        return false;
    frame.bytes = input.left(size);
    frame.sentUs = inputSentUs;
    frame.arrivedUs = clockUs();
    input.remove(0, size);
    // Bytes left in the buffer belong to the latest read, so they take its sent time.
    inputSentUs = sentUs;
    if (first == BC::Header0)
        onHandshake(frame);
    else
        onDataFrame(frame);
    return true;
}

void FakeBootloader::onHandshake(Frame frame)
{
    const quint8 stage = byteAt(frame.bytes, 6);
    // A request counts only if its stage is first or second and every byte matches the expected
    // frame.
    const bool valid = (stage == BC::FirstStage || stage == BC::SecondStage) &&
                       frame.bytes == expectedHandshakeRequest(stage);
    if (!valid)
        fault(QStringLiteral("bad handshake request %1").arg(QString(frame.bytes.toHex(' '))));
    // A new first stage re-arms the run, so the next second-stage answer resets the transfer.
    if (valid && stage == BC::FirstStage)
        handshakeDone = false; // a new run
    if (valid && !silent) {
        // Scripted stages are answered one per valid request, in order; once the script is used
        // up, the stage asked for is echoed.
        const quint8 answered = handshakeScript.isEmpty() ? stage : handshakeScript.takeFirst();
        const quint8 lead = wrongHandshake ? quint8(~BC::HandshakeLead) : BC::HandshakeLead;
        const bool firstSecondAnswer = answered == BC::SecondStage && !handshakeDone;
        // The transfer resets only on the first correct second-stage answer of a run, so a wrong
        // handshake never opens a transfer and a repeated second stage does not erase the file.
        if (!wrongHandshake && firstSecondAnswer) {
            handshakeDone = true;
            complete = false;
            expectedSequence = 1;
            lastSequence = -1;
            lastDataChecks.clear();
            dataFrames = 0;
            file.clear();
        }
        QByteArray reply;
        reply.append(char(BC::Header0)).append(char(BC::Header1)).append(char(lead));
        reply.append(char(answered));
        answer(frame, reply);
        // The same reply is sent again once everything scheduled has gone out and the program has
        // read all waiting bytes.
        if (lateSecondAnswer && firstSecondAnswer)
            writeWhenTaken(reply);
    }
    // The frame is a copy that answer has already stamped with answeredUs, so the log keeps the
    // time of the answer.
    log.append(frame);
}

void FakeBootloader::onDataFrame(Frame frame)
{
    const QByteArray &bytes = frame.bytes;
    const quint8 sequence = byteAt(bytes, 2);
    const int count = byteAt(bytes, 3);
    if (byteAt(bytes, 1) != 0x01)
        fault(QStringLiteral("frame %1 without its second 01").arg(sequence));
    if (!handshakeDone)
        fault(QStringLiteral("frame %1 before the handshake").arg(sequence));
    QByteArray ack = acknowledgement(sequence, quint8(count));
    // remove returns whether the sequence was listed and removes it, so each loseAck drops exactly
    // one answer.
    const bool lost = lostAcks.remove(sequence);
    // A count of 0 marks the end frame. Its sequence must be the next expected one, or, once
    // complete, a repeat of the first end frame's sequence.
    if (count == 0) {
        if (sequence != expectedSequence && !(complete && sequence == lastSequence))
            fault(QStringLiteral("end frame %1, expected %2").arg(sequence).arg(expectedSequence));
        // Each copy of the end frame is judged by the last data frame's
        // acknowledgement, never by an acknowledgement of the end frame.
        const quint8 filler = byteAt(bytes, 4);
        if (lastDataChecks.isEmpty()) {
            fault(QStringLiteral("end frame before any data"));
        } else if (!lastDataChecks.contains(quint8(filler + 1))) {
            QStringList expected;
            for (const quint8 check : qAsConst(lastDataChecks))
                expected << QString::number(quint8(check - 1));
            fault(QStringLiteral("end frame filler %1, expected %2")
                      .arg(filler)
                      .arg(expected.join(QStringLiteral(" or "))));
        }
        // Only the first end frame sets complete and records its sequence, so repeats can be
        // recognised.
        if (!complete) {
            complete = true;
            lastSequence = sequence;
        }
    } else {
        // All bytes of a data frame, including the last one, must add up to 0 modulo 256.
        quint8 sum = 0;
        for (const char b : bytes)
            sum = quint8(sum + quint8(b));
        if (sum != 0)
            fault(QStringLiteral("frame %1 does not sum to zero").arg(sequence));
        if (count > MaxChunk)
            fault(QStringLiteral("frame %1 carries %2 bytes").arg(sequence).arg(count));
        if (complete)
            fault(QStringLiteral("frame %1 after the end frame").arg(sequence));
        // Only the expected sequence adds payload to the file, and sequences wrap from 255 to 1. A
        // repeat of the last sequence is a resend: it is answered, adds nothing, and its
        // acknowledgement is noted next to the earlier ones.
        if (sequence == expectedSequence) {
            lastDataChecks.clear();
            file.append(bytes.mid(4, count));
            lastSequence = sequence;
            expectedSequence = sequence == 255 ? 1 : sequence + 1;
            ++dataFrames;
        } else if (sequence != lastSequence) {
            fault(QStringLiteral("frame %1, expected %2").arg(sequence).arg(expectedSequence));
        }
        // The Nth new data frame is logged and then left unanswered as the fake vanishes; the
        // early return skips the log at the end, which is why the frame is logged here.
        if (vanishAfter > 0 && dataFrames == vanishAfter) {
            log.append(frame);
            vanish();
            return;
        }
        if (replacedAcks.contains(sequence))
            ack = replacedAcks.take(sequence);
        // Only the first acknowledgement for the held sequence is kept back, while a resend in the
        // meantime is answered normally. The held one is noted as takeable because release sends
        // it later.
        if (sequence == holdSequence && heldAck.isEmpty()) {
            heldAck = ack;
            noteDataAck(sequence, ack);
            log.append(frame);
            return;
        }
    }
    if (wrongAcks)
        ack[4] = char(byteAt(ack, 4) + 1);
    // A silent or lost answer still logs the frame, so tests can see the request arrived.
    if (!silent && !lost) {
        if (count > 0)
            noteDataAck(sequence, ack);
        answer(frame, ack);
        // The repeat comes on its own, as a read of its own.
        if (count == 0 && doubleEndAck)
            schedule(clockUs() + 20000, [this, ack] { write(ack); });
    }
    log.append(frame);
}

void FakeBootloader::noteDataAck(quint8 sequence, const QByteArray &ack)
{
    // The end frame's filler follows the acknowledgement the program took
    // for the last data frame. Which one it took of several it could take
    // (a replaced one and the one to a resend) cannot be told from here.
    const bool takeable = ack.size() >= 5 && byteAt(ack, 0) == 0x01 && byteAt(ack, 1) == 0x01 &&
                          byteAt(ack, 2) == sequence &&
                          byteAt(ack, 4) == checkByte(sequence, byteAt(ack, 3));
    // Duplicates are skipped, so a resend with the same acknowledgement adds nothing.
    if (takeable && !lastDataChecks.contains(byteAt(ack, 4)))
        lastDataChecks.append(byteAt(ack, 4));
}

void FakeBootloader::fault(const QString &what)
{
    faultLog.append(what);
}

// ---- output ----

void FakeBootloader::answer(Frame &frame, const QByteArray &bytes)
{
    // With no delay, no line rate and no chunking, the answer is written at once and the frame is
    // stamped now.
    if (lineRate == 0 && answerDelayUs == 0 && chunkBytes == 0) {
        write(bytes);
        frame.answeredUs = clockUs();
        return;
    }
    // Pieces follow one another on the line, each after the gap. With a chunk size of 2, a
    // five-byte acknowledgement goes out as 2, 2 and 1 bytes.
    const int step = chunkBytes > 0 ? chunkBytes : bytes.size();
    // The first piece cannot start before the frame has fully arrived plus the answer delay.
    qint64 ready = qMax(clockUs(), frame.arrivedUs) + answerDelayUs;
    for (int i = 0; i < bytes.size(); i += step) {
        const QByteArray piece = bytes.mid(i, step);
        outLineFreeUs = qMax(ready, outLineFreeUs) + lineUs(piece.size());
        schedule(outLineFreeUs, [this, piece] { write(piece); });
        ready = outLineFreeUs + qint64(chunkGapMs) * 1000;
    }
    // The answer time is when the last piece leaves the line.
    frame.answeredUs = outLineFreeUs;
}

void FakeBootloader::write(const QByteArray &bytes)
{
    // writeSome takes the bytes by non-const reference, so a copy is passed; whatever it leaves in
    // rest is dropped.
    QByteArray rest = bytes;
    PseudoTerminal::writeSome(masterFd, rest);
}

void FakeBootloader::writeWhenTaken(const QByteArray &bytes)
{
    lateWrites.append(bytes);
    takenPoll->start();
}

void FakeBootloader::onTakenPoll()
{
    // Late writes go out only after every scheduled write has been sent and the program has read
    // everything on the slave.
    if (!agenda.isEmpty() || !answersTakenSoFar())
        return;
    takenPoll->stop();
    for (const QByteArray &bytes : qAsConst(lateWrites))
        write(bytes);
    lateWrites.clear();
}

// ---- log ----

QList<FakeBootloader::Frame> FakeBootloader::frames() const
{
    return log;
}

QList<QByteArray> FakeBootloader::frameBytes() const
{
    QList<QByteArray> all;
    for (const Frame &frame : log)
        all.append(frame.bytes);
    return all;
}

int FakeBootloader::handshakeRequests(quint8 stage) const
{
    return int(std::count_if(log.cbegin(), log.cend(), [stage](const Frame &frame) {
        // The size check keeps byte 6 in range for short frames.
        return byteAt(frame.bytes, 0) == BC::Header0 && frame.bytes.size() > 6 &&
               byteAt(frame.bytes, 6) == stage;
    }));
}

int FakeBootloader::dataFramesWithSequence(quint8 sequence) const
{
    return int(std::count_if(log.cbegin(), log.cend(), [sequence](const Frame &frame) {
        // Resends are counted too, so a count above 1 shows a repeated frame.
        return byteAt(frame.bytes, 0) == 0x01 && byteAt(frame.bytes, 2) == sequence;
    }));
}

QByteArray FakeBootloader::receivedFile() const
{
    return file;
}

bool FakeBootloader::isComplete() const
{
    return complete;
}

QStringList FakeBootloader::faults() const
{
    return faultLog;
}

bool FakeBootloader::waitForFrames(int count, int timeoutMs)
{
    return waitUntil([&] { return log.size() >= count; }, timeoutMs);
}

bool FakeBootloader::waitForComplete(int timeoutMs)
{
    return waitUntil([&] { return complete; }, timeoutMs);
}

bool FakeBootloader::answersTakenSoFar() const
{
    // Without a slave, nothing can be waiting, so everything counts as taken.
    if (slaveFd < 0)
        return true;
    // Polling the terminal moves bytes still on their way into its queue
    // first, which asking for the queue's length does not.
    pollfd waiting{slaveFd, POLLIN, 0};
    // With a zero timeout, poll returns 0 when nothing is readable, meaning the program has read
    // every byte written so far.
    return ::poll(&waiting, 1, 0) == 0;
}

bool FakeBootloader::answersTaken() const
{
    return agenda.isEmpty() && lateWrites.isEmpty() && answersTakenSoFar();
}

bool FakeBootloader::waitForAnswersTaken(int timeoutMs)
{
    return waitUntil([&] { return answersTaken(); }, timeoutMs);
}

bool FakeBootloader::waitForInputTaken(int timeoutMs)
{
    return waitUntil(
        [&] {
            // After vanish, there is no input left to wait for.
            if (masterFd < 0)
                return true;
            pollfd waiting{masterFd, POLLIN, 0};
            // Input is taken once no delayed feed is scheduled and the master has nothing unread.
            return agenda.isEmpty() && ::poll(&waiting, 1, 0) == 0;
        },
        timeoutMs);
}

// ---- frames ----

quint8 FakeBootloader::checkByte(quint8 sequence, quint8 count)
{
    // The check byte is 256 minus (sequence + count + 2), capped at 255. Sequence 1 with count 128
    // gives 125, 200 with 128 gives 255, and a total of exactly 256 gives 0.
    const int l = sequence + count + 2;
    return l > 256 ? 255 : quint8(256 - l);
}

QByteArray FakeBootloader::acknowledgement(quint8 sequence, quint8 count)
{
    // The five bytes are 01 01, the sequence, the count and the check byte, the shape that
    // noteDataAck tests for.
    QByteArray ack = QByteArray::fromHex("0101");
    ack.append(char(sequence)).append(char(count)).append(char(checkByte(sequence, count)));
    return ack;
}
