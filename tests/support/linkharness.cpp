#include "linkharness.h"

#include "communicationexecute.h"
#include "fakeprocessor.h"
#include "hxsenddatahandle.h"

#include <QMetaObject>
#include <QSignalSpy>

namespace LinkHarness
{

communication::CommunicationExecute *link()
{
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
    QMetaObject::invokeMethod(link(), f, Qt::BlockingQueuedConnection);
}

bool openPort(const QString &port, int timeoutMs)
{
    auto *l = link();
    QSignalSpy status(l, &communication::CommunicationExecute::sigDeviceStatus);
    QMetaObject::invokeMethod(
        l, [l, port] { l->onDeviceInit(port, 115200); }, Qt::QueuedConnection);
    for (int i = 0; i < 2; ++i) {
        if (!status.wait(timeoutMs))
            break;
        for (const QList<QVariant> &args : status) {
            const QString s = args.at(0).toString();
            if (s == QLatin1String("SERIAL_INIT_DONE"))
                return true;
            if (s == QLatin1String("SERIAL_INIT_ERROR"))
                return false;
        }
    }
    return false;
}

void close()
{
    auto *l = link();
    syncHandler();
    runInLink([l] { l->Close(); });
}

void dispose(const QString &device, const ComData &command)
{
    auto *handler = HXSendDatahandle::instance();
    QMetaObject::invokeMethod(
        handler,
        [handler, device, c = ComData(command)]() mutable { handler->onDisposeData(device, c); },
        Qt::QueuedConnection);
}

void syncHandler()
{
    QMetaObject::invokeMethod(
        HXSendDatahandle::instance(), [] {}, Qt::BlockingQueuedConnection);
}

ComData command(quint8 seq, const QByteArray &payload)
{
    ComData c;
    c.data = FakeProcessor::requestFrame(seq, payload);
    c.check = QByteArray::fromHex("FD32E2") + QByteArray(1, static_cast<char>(seq));
    return c;
}

} // namespace LinkHarness
