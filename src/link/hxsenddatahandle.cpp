#include "hxsenddatahandle.h"

#include "pendingwritequeue.h"

#include <QMetaType>
#include <QThread>

namespace
{
HXSendDatahandle *handler = nullptr;
}

HXSendDatahandle::HXSendDatahandle(QObject *parent) : QObject(parent)
{
    // Senders pass ComData by reference across threads; queued delivery needs
    // both names known, whoever makes the first connection.
    qRegisterMetaType<ComData>("ComData");
    qRegisterMetaType<ComData>("ComData&");

    auto *thread = new QThread();
    moveToThread(thread);
    thread->start(QThread::InheritPriority);
}

HXSendDatahandle *HXSendDatahandle::instance()
{
    if (!handler)
        handler = new HXSendDatahandle();
    return handler;
}

void HXSendDatahandle::onDisposeData(QString type, ComData &CData)
{
    // Nothing is queued off line: every sender names the current device.
    if (CData.data.isEmpty() || type.isEmpty())
        return;
    PendingWriteQueue::add(PendingWrite{type, CData.data, CData.check});
    emit sigUpdateWrite();
}
