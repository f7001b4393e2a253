#ifndef MISSINGPORT_H
#define MISSINGPORT_H

#include <QCoreApplication>
#include <QString>

// A device path that does not exist, of this test process alone. Qt Serial
// Port takes a lock file by the port's name before it opens the device: test
// programs running side by side on one made-up name would meet each other's
// lock instead of the system's answer.
inline QString missingPortName()
{
    return QStringLiteral("/dev/velmora-no-such-port-%1").arg(QCoreApplication::applicationPid());
}

#endif // MISSINGPORT_H
