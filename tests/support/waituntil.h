#ifndef WAITUNTIL_H
#define WAITUNTIL_H

#include <QEventLoop>
#include <QTimer>

// Runs the event loop until condition holds, for timeoutMs at most; true when
// it held. No sleeping between rounds (as QTest's waits do), so a simulated
// device answers at once while a test waits.
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

#endif // WAITUNTIL_H
