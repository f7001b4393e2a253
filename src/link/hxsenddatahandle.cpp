#include "hxsenddatahandle.h"
#include "workerthread.h"

#include "pendingwritequeue.h"

#include <QCoreApplication>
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

HXSendDatahandle::~HXSendDatahandle()
{
    if (handler == this)
        handler = nullptr;
}

HXSendDatahandle *HXSendDatahandle::instance()
{
    static const bool stopsAtExit = [] {
        qAddPostRoutine(&HXSendDatahandle::shutdown);
        return true;
    }();
    Q_UNUSED(stopsAtExit)
    if (!handler)
        handler = new HXSendDatahandle();
    return handler;
}

void HXSendDatahandle::shutdown()
{
    if (handler)
        stopWorkerThread(handler, {});
}

void HXSendDatahandle::onDisposeData(QString type, ComData &CData)
{
    // Nothing is queued off line: every sender names the current device.
    if (CData.data.isEmpty() || type.isEmpty())
        return;
    PendingWriteQueue::add(PendingWrite{type, CData.data, CData.check});
    emit sigUpdateWrite();
}
