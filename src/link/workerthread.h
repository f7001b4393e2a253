#ifndef WORKERTHREAD_H
#define WORKERTHREAD_H

#include <functional>

class QObject;

// Ends a worker that lives in a thread of its own: closeInside runs in the
// worker's thread (its port and timers belong there), then the thread ends,
// the worker is deleted in it and the thread object goes. Called from any
// other thread.
void stopWorkerThread(QObject *worker, const std::function<void()> &closeInside);

#endif // WORKERTHREAD_H
