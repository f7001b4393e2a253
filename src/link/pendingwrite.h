#ifndef PENDINGWRITE_H
#define PENDINGWRITE_H

#include <QByteArray>
#include <QString>

// One queued write: where it goes, the frame, and the acknowledgement prefix
// (FD 32 E2 + sequence byte) that completes it.
struct PendingWrite {
    QString type;
    QByteArray data;
    QByteArray check;
};

#endif // PENDINGWRITE_H
