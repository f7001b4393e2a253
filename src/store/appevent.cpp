/*
 * Provides the single AppEvent relay, created on first request with double-checked locking so that
 * concurrent first calls build only one instance.
 */
#include "appevent.h"

#include <QAtomicPointer>
#include <QMutex>
#include <QMutexLocker>

namespace
{
QAtomicPointer<AppEvent> theInstance;
QMutex creationMutex;
} // namespace

AppEvent::AppEvent(QObject *parent) : QObject(parent) {}

AppEvent *AppEvent::instance()
{
    AppEvent *event = theInstance.loadAcquire();
    if (!event) {
        QMutexLocker lock(&creationMutex);
        // Reread under the mutex, because another thread may have stored an instance between the
        // first load and the lock.
        event = theInstance.loadRelaxed();
        if (!event) {
            // Lives until the process ends, like the other link singletons.
            event = new AppEvent;
            theInstance.storeRelease(event);
        }
    }
    return event;
}
