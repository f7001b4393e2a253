#ifndef SIGNALRECORDER_H
#define SIGNALRECORDER_H

#include "waituntil.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QVariant>

#include <memory>
#include <utility>

// Records one signal of an object living in another thread (the device link,
// the outgoing-data handler): each emission's arguments, in order.
//
// A QSignalSpy appends in the emitting thread to a list the test reads and
// clears in its own, with nothing between the two. Here each record is handed
// over under a lock as it is emitted, so the test may read at any moment,
// even from inside the emitting thread, while the emitter runs on.
class SignalRecorder
{
public:
    template <typename Sender, typename... Args>
    SignalRecorder(const Sender *sender, void (Sender::*signal)(Args...))
        : state(std::make_shared<State>())
    {
        // The lambda holds the state, not the recorder: an emission still
        // under way when the recorder goes has somewhere to write.
        connection = QObject::connect(sender, signal, [state = state](Args... args) {
            const QVariantList record{QVariant::fromValue(args)...};
            QMutexLocker lock(&state->mutex);
            state->records.append(record);
        });
    }
    ~SignalRecorder() { QObject::disconnect(connection); }
    SignalRecorder(const SignalRecorder &) = delete;
    SignalRecorder &operator=(const SignalRecorder &) = delete;

    int count() const
    {
        QMutexLocker lock(&state->mutex);
        return state->records.size();
    }
    QVariantList at(int i) const
    {
        QMutexLocker lock(&state->mutex);
        return state->records.at(i);
    }
    QList<QVariantList> records() const
    {
        QMutexLocker lock(&state->mutex);
        return state->records;
    }
    // The records so far; the recorder starts empty again.
    QList<QVariantList> take()
    {
        QMutexLocker lock(&state->mutex);
        return std::exchange(state->records, {});
    }
    void clear() { take(); }
    // True once an emission comes after the call, within timeoutMs; this
    // thread's events are handled meanwhile.
    bool wait(int timeoutMs = 5000)
    {
        const int before = count();
        return waitUntil([&] { return count() > before; }, timeoutMs);
    }

private:
    struct State {
        QMutex mutex;
        QList<QVariantList> records;
    };
    std::shared_ptr<State> state;
    QMetaObject::Connection connection;
};

#endif // SIGNALRECORDER_H
