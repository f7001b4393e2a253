/*
 * Drives the link to the device. Serial bytes and accepted UDP datagrams are appended to a receive
 * buffer kept per source, and FrameCutter cuts that buffer into frames. handleFrames acknowledges
 * device frames that carry a sequence number and emits their payloads through ReadyRead. Writes
 * are taken from PendingWriteQueue one at a time, and the outstanding one is resent every
 * ResendIntervalMs until a reply with its check prefix arrives from its destination or MaxResends
 * runs out. A stall timer gives up unfinished frames once their line time plus margin has passed,
 * and all slots run in the link's own thread.
 */
#include "communicationexecute.h"
#include "workerthread.h"

#include "alldata.h"
#include "linklog.h"
#include "pendingwritequeue.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>

// Each diagnostic starts with the source file and line where the macro is used; LINK_DIAG writes
// to lcLink and FRAME_DIAG to lcLinkFrames.
#define SOURCE_POSITION QStringLiteral("[%1] [%2]").arg(QLatin1String(__FILE__)).arg(__LINE__)
#define LINK_DIAG qCDebug(lcLink).noquote() << SOURCE_POSITION
#define FRAME_DIAG qCDebug(lcLinkFrames).noquote() << SOURCE_POSITION

namespace communication
{

namespace
{

// Set by instance(); the destructor resets it so that a later instance() builds a new link instead
// of returning the destroyed one.
CommunicationExecute *link = nullptr;

constexpr quint16 NetworkPort = 8080;
// The payload starts right after the six header bytes, so isHeartbeat reads the first payload byte
// here.
constexpr int PayloadOffset = 6;
constexpr quint8 HeartbeatOpcode = 0xFA;
// The type that marks the absence of a write; the loops over takeNextWrite stop on it.
const QString NoWrite = QStringLiteral("NULL");

// An empty check could never match a reply prefix in handleReply, so such a write would only end
// by time-out; it is skipped instead.
bool isUsable(const PendingWrite &write)
{
    return write.type != NoWrite && !write.data.isEmpty() && !write.check.isEmpty();
}

// True when the frame has a first payload byte and it is the heartbeat opcode; onUpdateWrite
// leaves such frames out of its send log.
bool isHeartbeat(const QByteArray &frame)
{
    return frame.size() > PayloadOffset &&
           static_cast<quint8>(frame.at(PayloadOffset)) == HeartbeatOpcode;
}

// After these errors SerialError closes the port; other errors are only reported.
bool failsThePort(QSerialPort::SerialPortError error)
{
    return error == QSerialPort::ReadError || error == QSerialPort::WriteError ||
           error == QSerialPort::ResourceError;
}

} // namespace

// Both timers are children made before moveToThread, so they move into the link thread with it;
// the stall timer is single-shot and precise because armStallTimer sets it to an exact due time.
CommunicationExecute::CommunicationExecute() : QObject(nullptr)
{
    retryTimer = new QTimer(this);
    connect(retryTimer, &QTimer::timeout, this, &CommunicationExecute::reWrite);
    stallTimer = new QTimer(this);
    stallTimer->setSingleShot(true);
    stallTimer->setTimerType(Qt::PreciseTimer);
    connect(stallTimer, &QTimer::timeout, this, &CommunicationExecute::dropOverdueFrames);
    // Arrival times and due times are milliseconds on this clock.
    linkClock.start();

    // The thread is started only after the move, so every queued slot runs in it.
    auto *thread = new QThread();
    moveToThread(thread);
    thread->start(QThread::InheritPriority);

    // ackFrame puts this header in front of a sequence number; the bytes are the ones headerAt in
    // FrameCutter reports as a reply.
    replyHeader = QByteArray::fromHex("FD32E2");
    requestHeader = QByteArray::fromHex("AD2156");
}

CommunicationExecute::~CommunicationExecute()
{
    if (link == this)
        link = nullptr;
}

CommunicationExecute *CommunicationExecute::instance()
{
    static const bool stopsAtExit = [] {
        qAddPostRoutine(&CommunicationExecute::shutdown);
        return true;
    }();
    Q_UNUSED(stopsAtExit)
    if (!link)
        link = new CommunicationExecute();
    return link;
}

void CommunicationExecute::shutdown()
{
    if (!link)
        return;
    // The port and the stall timer belong to the link thread, so closing them is handed to
    // stopWorkerThread as a function to run.
    CommunicationExecute *const running = link;
    stopWorkerThread(running, [running] {
        running->Close();
        running->stallTimer->stop();
    });
}

void CommunicationExecute::writeData(QByteArray check, QByteArray data, QString type)
{
    Q_UNUSED(check)
    Q_UNUSED(data)
    Q_UNUSED(type)
}

// ---- serial transport ----

void CommunicationExecute::onDeviceInit(QString Port, int Rate)
{
    // One QSerialPort is reused across inits: an open port is closed first, and the connections
    // are made only when the port is created, so readData and SerialError are connected once.
    portName = Port;
    if (serialPort) {
        if (serialPort->isOpen())
            serialPort->close();
    } else {
        serialPort = new QSerialPort(this);
        connect(serialPort, &QSerialPort::readyRead, this, &CommunicationExecute::readData);
        const bool connected = static_cast<bool>(connect(serialPort, &QSerialPort::errorOccurred,
                                                         this, &CommunicationExecute::SerialError));
        LINK_DIAG << "端口号" << Port << (connected ? "true" : "false");
    }
    // The full name is kept: QSerialPort would shorten "/dev/pts/3" to "pts/3".
    serialPort->setPortName(Port);
    // Must follow the portName update, because it compares the outstanding write's destination
    // with the new name.
    dropStaleWrite();
    // Reset so that the new opening reports its first error again.
    portFailed = false;
    portErrorText.clear();

    // configurePort runs only after open succeeds; if either fails, the port is closed again so no
    // half-configured port stays open.
    if (serialPort->open(QIODevice::ReadWrite) && configurePort(Rate)) {
        emit sigDeviceStatus(QStringLiteral("SERIAL_INIT_DONE"));
        return;
    }
    // portErrorText is preferred because SerialError may already have cleared the port's own error
    // state.
    qCWarning(lcLink).noquote() << "cannot open" << Port << "at" << Rate << "baud:"
                                << (portErrorText.isEmpty() ? serialPort->errorString()
                                                            : portErrorText);
    if (serialPort->isOpen())
        serialPort->close();
    emit sigDeviceStatus(QStringLiteral("SERIAL_INIT_ERROR"));
}

bool CommunicationExecute::configurePort(int rate)
{
    // Fixed 8N1 with no flow control; the chain stops at the first setting the port refuses and
    // returns false.
    return serialPort->setBaudRate(rate, QSerialPort::AllDirections) &&
           serialPort->setDataBits(QSerialPort::Data8) &&
           serialPort->setParity(QSerialPort::NoParity) &&
           serialPort->setStopBits(QSerialPort::OneStop) &&
           serialPort->setFlowControl(QSerialPort::NoFlowControl);
}

// A write still waiting for an answer from the previous port would otherwise
// keep the link busy until it times out, and its time-out would drop the
// handshake meant for the new port.
void CommunicationExecute::dropStaleWrite()
{
    // Only an outstanding write for another destination is dropped; the queued writes are then
    // filtered with the new port name.
    if (!outData.isEmpty() && outDest != portName)
        clearOutstanding();
    PendingWriteQueue::keepOnly(portName);
}

void CommunicationExecute::SerialError(QSerialPort::SerialPortError error)
{
    // portFailed silences every report after the first failing one of this opening; onDeviceInit
    // resets it.
    if (error == QSerialPort::NoError || portFailed)
        return;
    if (serialPort)
        portErrorText = serialPort->errorString();
    qCWarning(lcLink).noquote() << "port" << portName << "error" << static_cast<int>(error) << ":"
                                << portErrorText;
    emit sigDeviceStatus(QStringLiteral("SERIAL_ERROR: %1").arg(static_cast<int>(error)));
    if (failsThePort(error) && serialPort && serialPort->isOpen()) {
        // A failed port repeats its error as fast as it can; closing it ends
        // the flood and leaves the loss to the write time-out.
        portFailed = true;
        serialPort->close();
    }
    if (serialPort)
        serialPort->clearError();
}

// Also drops the queued and outstanding writes, so a reopened port starts with nothing pending.
void CommunicationExecute::Close()
{
    if (serialPort && serialPort->isOpen())
        serialPort->close();
    clearWriteQueue();
    clearOutstanding();
}

void CommunicationExecute::readData()
{
    // One slot serves both transports and sender() tells them apart, so a direct call with no
    // sender does nothing.
    QObject *from = sender();
    if (from && from == serialPort) {
        QByteArray bytes;
        // Reads until bytesAvailable is zero, so everything buffered is parsed in one pass.
        while (serialPort->bytesAvailable() > 0)
            bytes += serialPort->readAll();
        parseIncoming(bytes, portName);
    } else if (from && from == udpSocket) {
        readDatagrams();
    }
}

void CommunicationExecute::writeToDestination(const QString &dest, const QByteArray &bytes)
{
    // Destinations share one string: the port name means the serial port, and anything else is
    // taken as a host address.
    if (dest == portName) {
        if (serialPort && serialPort->isOpen())
            serialPort->write(bytes);
        return;
    }
    if (udpSocket && udpSocket->isOpen()) {
        // Stored in its QHostAddress string form, which is how acceptsDatagramFrom later lets that
        // peer's datagrams in.
        networkPeers.insert(QHostAddress(dest).toString());
        udpSocket->writeDatagram(bytes, QHostAddress(dest), NetworkPort);
    }
}

// Sequence 0x05, for example, gives the reply header followed by one byte 05.
QByteArray CommunicationExecute::ackFrame(quint8 seq) const
{
    return replyHeader + QByteArray(1, static_cast<char>(seq));
}

int CommunicationExecute::receiveBufferSize(const QString &source) const
{
    return rxBuffers.value(source).size();
}

// ---- incoming frames ----

void CommunicationExecute::parseIncoming(const QByteArray &bytes, const QString &source)
{
    if (bytes.isEmpty())
        return;
    QByteArray &buffer = rxBuffers[source];
    ReadArrivals &arrivals = rxArrivals[source];
    buffer.append(bytes);
    // Arrivals are recorded before the cut and trimmed by what the cut removed, so their byte
    // counts keep adding up to the buffer. For example, 10 held bytes plus a 20-byte read make 30;
    // if cut leaves 4, dropFront(26) removes the first record and 16 bytes of the second.
    arrivals.add(bytes.size(), linkClock.elapsed());
    const int received = buffer.size();
    const QVector<IncomingFrame> frames = FrameCutter::cut(buffer);
    arrivals.dropFront(received - buffer.size());
    handleFrames(frames, source);
    // Re-armed after every read, because the held start and its limit may have changed.
    armStallTimer();
}

// Each held start is judged by its own arrival: one given up frees the next,
// which may be overdue already, and so on.
QVector<IncomingFrame> CommunicationExecute::dropOverdueStarts(const QString &source)
{
    QByteArray &buffer = rxBuffers[source];
    ReadArrivals &arrivals = rxArrivals[source];
    QVector<IncomingFrame> frames;
    const qint64 now = linkClock.elapsed();
    // Each pass gives up one held start and collects any frames the re-cut completes; it stops at
    // the first start still within its limit or at an empty buffer.
    while (!buffer.isEmpty()) {
        const qint64 waited = now - arrivals.firstMs();
        if (waited < FrameCutter::waitLimitMs(buffer))
            break;
        qCWarning(lcLink).noquote()
            << "gave up an unfinished frame from" << source << "after" << waited
            << "ms:" << buffer.left(FrameCutter::HeaderSize).toHex(' ') << "with" << buffer.size()
            << "bytes held";
        const int held = buffer.size();
        // dropHeldStart removes at least one byte, so the held amount shrinks on each pass and the
        // loop ends.
        frames += FrameCutter::dropHeldStart(buffer);
        arrivals.dropFront(held - buffer.size());
    }
    return frames;
}

void CommunicationExecute::dropOverdueFrames()
{
    // One timer serves all buffers, so every source is checked, not only the one that fell due.
    const QStringList sources = rxBuffers.keys();
    for (const QString &source : sources)
        handleFrames(dropOverdueStarts(source), source);
    armStallTimer();
}

// Due at the earliest time limit of the frames held; never pushed back by
// bytes that arrive meanwhile.
void CommunicationExecute::armStallTimer()
{
    // due is an absolute time on linkClock, and -1 means no buffer holds bytes. For example, a
    // header that arrived at 2000 ms and declares 100 bytes has a limit of 10 + 500 = 510 ms, so
    // it is due at 2510; at 2300 the timer is started for 210 ms.
    qint64 due = -1;
    for (auto it = rxBuffers.cbegin(); it != rxBuffers.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        const qint64 at =
            rxArrivals.value(it.key()).firstMs() + FrameCutter::waitLimitMs(it.value());
        if (due < 0 || at < due)
            due = at;
    }
    // A due time already passed starts the timer at zero rather than a negative interval.
    if (due < 0)
        stallTimer->stop();
    else
        stallTimer->start(static_cast<int>(qMax<qint64>(0, due - linkClock.elapsed())));
}

void CommunicationExecute::handleFrames(const QVector<IncomingFrame> &frames, const QString &source)
{
    // Replies go to handleReply. Other frames with a non-zero sequence number are acknowledged to
    // their source before their payload is emitted; sequence 0 gets no acknowledgement.
    for (const IncomingFrame &frame : frames) {
        if (frame.kind == IncomingFrame::Reply) {
            handleReply(frame, source);
            continue;
        }
        if (frame.seq != 0)
            writeToDestination(source, ackFrame(frame.seq));
        emit ReadyRead(frame.payload, source);
    }
}

void CommunicationExecute::handleReply(const IncomingFrame &frame, const QString &source)
{
    // A reply answers the outstanding write only when its four-byte prefix equals the write's
    // check and it came from the write's destination.
    const bool answersOutstanding =
        !outCheck.isEmpty() && frame.prefix == outCheck && source == outDest;
    // A pure acknowledgement has no payload: it completes a matching write and is otherwise
    // dropped.
    if (frame.pureAck) {
        if (answersOutstanding) {
            FRAME_DIAG << "acknowledged" << frame.prefix.toHex(' ');
            completeOutstandingWrite();
        }
        return;
    }
    FRAME_DIAG << "reply" << frame.prefix.toHex(' ') << "with" << frame.payload.size()
               << "payload bytes" << (answersOutstanding ? "answering" : "answering no write");
    if (!answersOutstanding) {
        emit sigStrayReply(frame.payload, source, frame.seq);
        return;
    }
    // The payload is emitted before the next write goes out.
    emit ReadyRead(frame.payload, source);
    completeOutstandingWrite();
}

// ---- write sender ----

PendingWrite CommunicationExecute::takeNextWrite()
{
    return PendingWriteQueue::takeFirst();
}

void CommunicationExecute::clearWriteQueue()
{
    PendingWriteQueue::clear();
}

// The write's type serves as its destination; retries start from zero.
void CommunicationExecute::makeOutstanding(const PendingWrite &write)
{
    outDest = write.type;
    outCheck = write.check;
    outData = write.data;
    retryCount = 0;
}

// outDest is kept; an empty outData is what marks the link as free for onUpdateWrite.
void CommunicationExecute::clearOutstanding()
{
    outCheck.clear();
    outData.clear();
    retryCount = 0;
    retryTimer->stop();
}

void CommunicationExecute::sendAndArm(const QString &destination, const QByteArray &frame)
{
    writeToDestination(destination, frame);
    retryTimer->start(ResendIntervalMs);
}

// The next usable write is sent at once and unusable ones are discarded; when NoWrite comes back,
// the link stays free until onUpdateWrite.
void CommunicationExecute::completeOutstandingWrite()
{
    clearOutstanding();
    for (PendingWrite next = takeNextWrite(); next.type != NoWrite; next = takeNextWrite()) {
        if (isUsable(next)) {
            makeOutstanding(next);
            sendAndArm(outDest, outData);
            return;
        }
    }
}

void CommunicationExecute::onUpdateWrite()
{
    // With no transport yet, nothing is taken and the queue keeps its writes.
    if (!serialPort && !udpSocket)
        return;
    // Only one write is in flight; while the link is busy, completeOutstandingWrite is the one
    // that takes the next write.
    if (!outData.isEmpty())
        return;
    PendingWrite next = takeNextWrite();
    while (next.type != NoWrite && !isUsable(next))
        next = takeNextWrite();
    if (next.type == NoWrite)
        return;
    makeOutstanding(next);
    if (!isHeartbeat(outData))
        qCDebug(lcLinkFrames).noquote() << "发送数据" << AllData::maskedHex(outData);
    sendAndArm(outDest, outData);
}

void CommunicationExecute::reWrite()
{
    qCDebug(lcLinkFrames).noquote() << "CommunicationExecute::reWrite()" << retryCount << outDest
                                    << AllData::maskedHex(outData);
    // A tick after the write was cleared only stops the timer.
    if (outData.isEmpty()) {
        retryTimer->stop();
        return;
    }
    // With 800 ms and MaxResends 5, a write goes out six times and is given up on the sixth tick,
    // 4800 ms after the first send.
    ++retryCount;
    if (retryCount <= MaxResends) {
        sendAndArm(outDest, outData);
        return;
    }
    qCWarning(lcLink).noquote() << "write to" << outDest << "unanswered after" << MaxResends
                                << "resends: given up";
    emit sigWriteTimeout(outDest, outData);
    // The whole queue is dropped with the unanswered write, so completeOutstandingWrite only sends
    // what was queued after this point.
    clearWriteQueue();
    completeOutstandingWrite();
}

// ---- network path ----

void CommunicationExecute::onDeviceInit()
{
    // A second call does nothing.
    if (udpSocket)
        return;
    udpSocket = new QUdpSocket(this);
    connect(udpSocket, &QUdpSocket::readyRead, this, &CommunicationExecute::readData);
    emit sigDeviceStatus(QStringLiteral("SOCKET_INIT_DONE"));
}

void CommunicationExecute::onAadNetworkGroup(QString GroupIp, QString ip)
{
    // A member is added once per group, however often it is announced.
    QStringList &members = networkGroups[GroupIp];
    if (!members.contains(ip))
        members.append(ip);
}

QStringList CommunicationExecute::groupMembers(const QString &group) const
{
    return networkGroups.value(group);
}

QString CommunicationExecute::currentPortName() const
{
    return portName;
}

// TolerantConversion treats an IPv4 address and its IPv4-mapped IPv6 form as equal, so a peer
// stored in either form matches.
bool CommunicationExecute::acceptsDatagramFrom(const QString &address) const
{
    const QHostAddress from(address);
    auto matches = [&from](const QString &known) {
        return from.isEqual(QHostAddress(known), QHostAddress::TolerantConversion);
    };
    for (const QString &peer : networkPeers) {
        if (matches(peer))
            return true;
    }
    for (const QStringList &members : networkGroups) {
        for (const QString &member : members) {
            if (matches(member))
                return true;
        }
    }
    return false;
}

void CommunicationExecute::readDatagrams()
{
    while (udpSocket->hasPendingDatagrams()) {
        // Clamped at zero because pendingDatagramSize can be negative.
        QByteArray datagram(static_cast<int>(qMax<qint64>(0, udpSocket->pendingDatagramSize())),
                            '\0');
        QHostAddress from;
        const qint64 got = udpSocket->readDatagram(datagram.data(), datagram.size(), &from);
        if (got < 0)
            break;
        datagram.truncate(static_cast<int>(got));
        // An IPv4-mapped sender is turned back into plain IPv4, so its string matches the form
        // stored in networkPeers.
        bool isV4 = false;
        const quint32 v4 = from.toIPv4Address(&isV4);
        if (isV4)
            from = QHostAddress(v4);
        // Only the device the link talks to may feed the parser.
        const QString source = from.toString();
        if (acceptsDatagramFrom(source))
            parseIncoming(datagram, source);
    }
}

} // namespace communication
