/*
 * Shuts down a worker's thread in a fixed order: cleanup inside it, then quit, wait and delete.
 */
#include "workerthread.h"

#include <QObject>
#include <QThread>

void stopWorkerThread(QObject *worker, const std::function<void()> &closeInside)
{
    QThread *const thread = worker->thread();
    // Waiting on the worker's own thread would deadlock both the blocking call and wait.
    Q_ASSERT(thread != QThread::currentThread());
    if (!thread->isRunning()) {
        delete worker;
        delete thread;
        return;
    }
    if (closeInside)
        QMetaObject::invokeMethod(worker, closeInside, Qt::BlockingQueuedConnection);
    // Connected before quit, so the finished signal cannot be missed.
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    thread->quit();
    thread->wait();
    delete thread;
}
