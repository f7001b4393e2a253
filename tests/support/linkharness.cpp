/*
 * Test-side helpers that drive the device link and the outgoing-data handler from the test's
 * thread, using the same queued calls the main window uses. link() wires the handler's write
 * signal to the link once; the other helpers post work into either thread and wait on the reply or
 * on a recorded status signal. Close relies on syncHandler running first, so that every write
 * already disposed has reached the link before it closes.
 */
#include "linkharness.h"

#include "communicationexecute.h"
#include "fakeprocessor.h"
#include "hxsenddatahandle.h"
#include "signalrecorder.h"
#include "waituntil.h"

#include <QDebug>
#include <QMetaObject>
#include <QSerialPort>
#include <QTest>

namespace LinkHarness
{

communication::CommunicationExecute *link()
{
    // Built once, on the first call; later calls reuse the connection instead of adding another.
    static communication::CommunicationExecute *wired = [] {
        auto *l = communication::CommunicationExecute::instance();
        QObject::connect(HXSendDatahandle::instance(), &HXSendDatahandle::sigUpdateWrite, l,
                         &communication::CommunicationExecute::onUpdateWrite);
        return l;
    }();
    return wired;
}

void runInLink(const std::function<void()> &f)
{
    // Blocks until f has run in the link's thread; calling this from that thread itself would
    // block forever.
    QMetaObject::invokeMethod(link(), f, Qt::BlockingQueuedConnection);
}

namespace
{

// Init(port, 115200) once; the statuses the link reported. Polls rather
// than waiting for the next report, which may come before the wait starts.
QStringList tryOpen(const QString &port, int timeoutMs)
{
    auto *l = link();
    // Recording starts before the init call is posted, so even an immediate status report is
    // caught.
    SignalRecorder status(l, &communication::CommunicationExecute::sigDeviceStatus);
    QMetaObject::invokeMethod(
        l, [l, port] { l->onDeviceInit(port, 115200); }, Qt::QueuedConnection);
    QStringList texts;
    waitUntil(
        [&] {
            for (const QVariantList &args : status.take())
                texts << args.at(0).toString();
            return texts.contains("SERIAL_INIT_DONE") || texts.contains("SERIAL_INIT_ERROR");
        },
        timeoutMs);
    return texts;
}

} // namespace

bool openPort(const QString &port, int timeoutMs)
{
    // Test processes run side by side: a terminal number another one has
    // just released can still carry its port lock for an instant.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Only a permission error (another process's lock) leads to a retry; any other failure
        // returns false at once, and five attempts at most.
        const QStringList texts = tryOpen(port, timeoutMs);
        if (texts.contains("SERIAL_INIT_DONE"))
            return true;
        qWarning() << "opening" << port << "failed:" << texts;
        if (!texts.contains(QStringLiteral("SERIAL_ERROR: %1").arg(QSerialPort::PermissionError)))
            return false;
        QTest::qWait(50);
    }
    return false;
}

void close()
{
    auto *l = link();
    // Any disposed writes still in the handler reach the link's queue before Close runs.
    syncHandler();
    runInLink([l] { l->Close(); });
}

void dispose(const QString &device, const ComData &command)
{
    auto *handler = HXSendDatahandle::instance();
    // The command is copied into the lambda; mutable lets the copy be passed on as a non-const
    // value.
    QMetaObject::invokeMethod(
        handler,
        [handler, device, c = ComData(command)]() mutable { handler->onDisposeData(device, c); },
        Qt::QueuedConnection);
}

void syncHandler()
{
    // An empty call that blocks: it returns only after the handler's thread has worked through
    // everything posted to it before.
    QMetaObject::invokeMethod(
        HXSendDatahandle::instance(), [] {}, Qt::BlockingQueuedConnection);
}

ComData command(quint8 seq, const QByteArray &payload)
{
    ComData c;
    c.data = FakeProcessor::requestFrame(seq, payload);
    // The check bytes are a fixed prefix followed by the sequence byte, so each command's check
    // differs by seq.
    c.check = QByteArray::fromHex("FD32E2") + QByteArray(1, static_cast<char>(seq));
    return c;
}

} // namespace LinkHarness
