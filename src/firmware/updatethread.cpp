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
      retryTimer(std::make_unique<QTimer>())
{
    Q_UNUSED(parent)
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
    // The port and the timer belong to the worker's thread: close and stop
    // them there, then bring both objects home so they die in this thread.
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
        if (serialPort)
            serialPort->close();
        emit error(refusal);
        return;
    }
    if (!openSerial(PortName, BaudRate)) {
        emit error(ErrorNoAnswer);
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
    if (!file.open(QIODevice::ReadOnly))
        return ErrorFileUnreadable;
    content = file.read(MaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return ErrorFileUnreadable;
    if (content.size() > MaxFileSize)
        return ErrorFileTooLarge;
    if (content.isEmpty())
        return ErrorFileEmpty;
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
    if (serialPort) {
        serialPort->close();
        serialPort.reset();
    }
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
        giveUp(ErrorNoAnswer);
        return;
    }
    ++sendCount;
    sendLastFrame();
}

void UpdateThread::goIdle()
{
    retryTimer->stop();
    sendCount = 0;
    receiveBuffer.clear();
}

void UpdateThread::giveUp(int code)
{
    goIdle();
    // Closed, not destroyed: this may run inside the port's own signal.
    if (serialPort)
        serialPort->close();
    emit error(code);
}

// ---- receiving ----

void UpdateThread::onReadData()
{
    if (!serialPort || !serialPort->isOpen())
        return;
    const QByteArray fresh = serialPort->readAll();
    if (sendCount == 0)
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
        QThread::msleep(static_cast<unsigned long>(pauseMs.load()));
        sequence = 1;
        sendCount = 1;
        lastFrame = buildDataFrame(remainingData, sequence, 0);
        sendLastFrame();
    }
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
    qCDebug(lcFirmware) << "UpdateThread::onSerialError"
                        << QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(er);
    if (er == QSerialPort::NoError || sendCount == 0)
        return;
    giveUp(ErrorPort);
}
