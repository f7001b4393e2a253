#include "updatethread.h"

#include "bootloaderconstants.h"
#include "firmwarelog.h"

#include <QDebug>
#include <QFile>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>

namespace BC = BootloaderConstants;

namespace
{

quint8 byteAt(const QByteArray &bytes, int i)
{
    return static_cast<quint8>(bytes.at(i));
}

constexpr int HandshakeAnswerSize = 4;
constexpr int AcknowledgementSize = 5;
constexpr int LastSequence = 255;

} // namespace

UpdateThread::UpdateThread(QObject *parent)
    : QObject(nullptr), workerThread(std::make_unique<QThread>()),
      retryTimer(std::make_unique<QTimer>()), pauseTimer(new QTimer(this))
{
    Q_UNUSED(parent)
    pauseTimer->setSingleShot(true);
    connect(pauseTimer, &QTimer::timeout, this, &UpdateThread::startTransfer);
    moveToThread(workerThread.get());
    retryTimer->moveToThread(workerThread.get());
    retryTimer->setSingleShot(true);
    connect(retryTimer.get(), &QTimer::timeout, this, &UpdateThread::onRewrite);
    workerThread->start(QThread::InheritPriority);
    sendCount = 0;
}

UpdateThread::~UpdateThread()
{
    QThread *const caller = QThread::currentThread();
    if (!workerThread->isRunning()) {
        closeSerial();
        return;
    }
    if (caller == workerThread.get()) {
        // A thread cannot wait for itself: it ends, then goes.
        closeSerial();
        QThread *const own = workerThread.release();
        connect(own, &QThread::finished, own, &QObject::deleteLater);
        own->quit();
        return;
    }
    // The port and the timers belong to the worker's thread: close and stop
    // them there, then bring the worker (with its pause timer) and the retry
    // timer home so they die in this thread.
    QMetaObject::invokeMethod(
        this,
        [this, caller] {
            closeSerial();
            retryTimer->moveToThread(caller);
            moveToThread(caller);
        },
        Qt::BlockingQueuedConnection);
    workerThread->quit();
    workerThread->wait();
}

void UpdateThread::setTimings(int retry, int pause)
{
    retryMs = qMax(1, retry);
    pauseMs = qMax(0, pause);
}

QByteArray UpdateThread::handshakeRequest(quint8 stage)
{
    const quint8 content[3] = {BC::HandshakeLead, stage, BC::HandshakeTail};
    QByteArray frame;
    frame.append(char(BC::Header0)).append(char(BC::Header1)).append(char(BC::HandshakeCommand));
    frame.append(char(0x00)).append(char(0x04));
    quint8 sum = 0;
    for (const quint8 b : content) {
        frame.append(char(b));
        sum = quint8(sum + b);
    }
    frame.append(char(sum));
    return frame;
}

quint8 UpdateThread::requiredCheckByte(quint8 sequenceNumber, quint8 count)
{
    const int l = int(sequenceNumber) + int(count) + 2;
    return l <= 256 ? quint8(256 - l) : quint8(255);
}

// ---- start ----

void UpdateThread::init(QString flag, QString PortName, int BaudRate)
{
    goIdle();
    QByteArray content;
    const int refusal = readFirmware(flag, content);
    if (refusal != 0) {
        // Nothing of an earlier file may be sent in this run.
        remainingData.clear();
        totalSize = 0;
        lastFrame.clear();
        closePort();
        emit error(refusal);
        return;
    }
    // The port names its own failure (onSerialError).
    if (!openSerial(PortName, BaudRate)) {
        emit error(ErrorPortNotOpened);
        return;
    }
    remainingData = content;
    totalSize = content.size();
    chunkLength = 0;
    sequence = 0;
    receiveBuffer.clear();
    lastFrame = handshakeRequest(BC::FirstStage);
    sendCount = 1;
    sendLastFrame();
}

int UpdateThread::readFirmware(const QString &path, QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        content = file.read(MaxFileSize + 1);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        qCWarning(lcFirmware).noquote()
            << "cannot read firmware file" << path << ":" << file.errorString();
        return ErrorFileUnreadable;
    }
    if (content.size() > MaxFileSize) {
        qCWarning(lcFirmware).noquote()
            << "firmware file" << path << "is larger than" << MaxFileSize << "bytes";
        return ErrorFileTooLarge;
    }
    if (content.isEmpty()) {
        qCWarning(lcFirmware).noquote() << "firmware file" << path << "is empty";
        return ErrorFileEmpty;
    }
    return 0;
}

bool UpdateThread::openSerial(const QString &portName, int baudRate)
{
    if (!serialPort) {
        serialPort = std::make_unique<QSerialPort>();
        connect(serialPort.get(), &QSerialPort::readyRead, this, &UpdateThread::onReadData);
        connect(serialPort.get(), &QSerialPort::errorOccurred, this, &UpdateThread::onSerialError);
    }
    if (serialPort->isOpen())
        serialPort->close();
    // As given: the port itself would shorten it to a bare name.
    this->portName = portName;
    serialPort->setPortName(portName);
    // A failed open also reports a port error; the worker is idle then, so
    // the failure is reported once, by the caller.
    if (!serialPort->open(QIODevice::ReadWrite))
        return false;
    serialPort->setBaudRate(baudRate, QSerialPort::AllDirections);
    serialPort->setDataBits(QSerialPort::Data8);
    serialPort->setParity(QSerialPort::NoParity);
    serialPort->setStopBits(QSerialPort::OneStop);
    serialPort->setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

void UpdateThread::closeSerial()
{
    goIdle();
    closePort();
    serialPort.reset();
}

void UpdateThread::closePort()
{
    // Closing a port that is not open raises a port error of its own.
    if (serialPort && serialPort->isOpen())
        serialPort->close();
}

// ---- sending ----

QByteArray UpdateThread::buildDataFrame(const QByteArray &remaining, int sequenceNumber, int filler)
{
    QByteArray frame;
    frame.append(char(0x01)).append(char(0x01)).append(char(sequenceNumber & 0xFF));
    if (remaining.isEmpty()) {
        frame.append(char(0x00)).append(char(filler & 0xFF));
        return frame;
    }
    chunkLength = qMin(remaining.size(), MaxChunk);
    frame.append(char(chunkLength));
    frame.append(remaining.constData(), chunkLength);
    quint8 sum = 0;
    for (const char b : qAsConst(frame))
        sum = quint8(sum + quint8(b));
    frame.append(char(quint8(256 - sum)));
    return frame;
}

void UpdateThread::sendLastFrame()
{
    // Whatever came before this frame cannot answer it; left in the buffer
    // it would spoil the answer that does.
    receiveBuffer.clear();
    // Armed before writing: a failing write reports a port error at once,
    // and giving up then stops the timer for good.
    retryTimer->start(retryMs);
    serialPort->write(lastFrame);
    // Out now rather than on the next round of the event loop: the line
    // stands idle until the frame is written.
    serialPort->flush();
}

void UpdateThread::onRewrite()
{
    if (sendCount == 0 || !serialPort)
        return;
    if (sendCount >= MaxSends) {
        qCWarning(lcFirmware).noquote() << "no answer on" << portName << "after" << MaxSends
                                        << "sends of" << lastFrame.toHex(' ');
        giveUp(ErrorNoAnswer);
        return;
    }
    ++sendCount;
    sendLastFrame();
}

void UpdateThread::goIdle()
{
    retryTimer->stop();
    pauseTimer->stop();
    sendCount = 0;
    receiveBuffer.clear();
}

void UpdateThread::giveUp(int code)
{
    goIdle();
    // Closed, not destroyed: this may run inside the port's own signal.
    closePort();
    emit error(code);
}

// ---- receiving ----

void UpdateThread::onReadData()
{
    if (!serialPort || !serialPort->isOpen())
        return;
    const QByteArray fresh = serialPort->readAll();
    // During the pause only late repeats of the handshake answer can come.
    if (sendCount == 0 || pauseTimer->isActive())
        return;
    qCDebug(lcFirmware) << "UpdateThread::onReadData()" << serialPort->bytesAvailable();
    // An answer may come in several reads: the parts are joined.
    receiveBuffer.append(fresh);
    while (serialPort->bytesAvailable() > 0)
        receiveBuffer.append(serialPort->readAll());
    qCDebug(lcFirmware) << sendCount << sequence << receiveBuffer.toHex(' ');
    if (sequence == 0)
        examineHandshakeAnswer();
    else
        examineAcknowledgement();
}

void UpdateThread::examineHandshakeAnswer()
{
    if (receiveBuffer.size() < HandshakeAnswerSize)
        return;
    const QByteArray answer = receiveBuffer.left(HandshakeAnswerSize);
    receiveBuffer.clear();
    if (byteAt(answer, 0) != BC::Header0 || byteAt(answer, 1) != BC::Header1 ||
        byteAt(answer, 2) != BC::HandshakeLead)
        return;
    const quint8 stage = byteAt(answer, 3);
    if (stage == BC::FirstStage) {
        const QByteArray second = handshakeRequest(BC::SecondStage);
        if (lastFrame != second) {
            lastFrame = second; // the first request's sends count on
        } else {
            if (sendCount >= MaxSends)
                return;
            ++sendCount;
        }
        sendLastFrame();
    } else if (stage == BC::SecondStage) {
        retryTimer->stop();
        pauseTimer->start(pauseMs);
    }
}

void UpdateThread::startTransfer()
{
    sequence = 1;
    sendCount = 1;
    lastFrame = buildDataFrame(remainingData, sequence, 0);
    sendLastFrame();
}

void UpdateThread::examineAcknowledgement()
{
    if (receiveBuffer.size() < AcknowledgementSize)
        return;
    const QByteArray ack = receiveBuffer.left(AcknowledgementSize);
    receiveBuffer.clear();
    const quint8 check = byteAt(ack, 4);
    if (byteAt(ack, 0) != 0x01 || byteAt(ack, 1) != 0x01 || byteAt(ack, 2) != sequence ||
        check != requiredCheckByte(byteAt(ack, 2), byteAt(ack, 3)))
        return;
    const int percent = int((qint64(totalSize) - remainingData.size()) * 100 / totalSize);
    if (remainingData.isEmpty()) {
        // The end frame is acknowledged: complete, and deaf to a repeated
        // acknowledgement.
        goIdle();
        emit progress(percent);
        return;
    }
    emit progress(percent);
    sendCount = 1;
    remainingData.remove(0, chunkLength);
    sequence = sequence >= LastSequence ? 1 : sequence + 1;
    lastFrame = buildDataFrame(remainingData, sequence, quint8(check - 1));
    sendLastFrame();
}

void UpdateThread::onSerialError(QSerialPort::SerialPortError er)
{
    const char *const name = QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(er);
    if (er == QSerialPort::NoError) {
        qCDebug(lcFirmware) << "UpdateThread::onSerialError" << name;
        return;
    }
    qCWarning(lcFirmware).noquote() << "UpdateThread::onSerialError" << name << "on" << portName
                                    << ":" << (serialPort ? serialPort->errorString() : QString());
    if (sendCount == 0)
        return;
    giveUp(ErrorPort);
}
