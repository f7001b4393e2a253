#ifndef PENDINGWRITEQUEUE_H
#define PENDINGWRITEQUEUE_H

#include "pendingwrite.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

// The writes waiting for the link, shared by the handler thread (which adds)
// and the link thread (which takes). Every operation holds queueMutex for its
// whole length.
//
// Coalescing keeps the device's end state right: a waiting write is replaced
// only by a later write to the same parameter (same opcode, sub-command,
// channel and band) of the same device, and only while no action (reset,
// copy, preset, import, routing, link table, query...) waits between them, so
// a value never overtakes an action and never hides an edit to another
// parameter.
class PendingWriteQueue
{
public:
    // Queues the write, or puts it in place of the waiting write it supersedes.
    static void add(const PendingWrite &write);
    // The first waiting write, removed; type "NULL" when none waits.
    static PendingWrite takeFirst();
    static void clear();
    // Drops every waiting write addressed to another destination than dest.
    static void keepOnly(const QString &dest);
    static int size();
    static QList<PendingWrite> waiting();

    // The bytes naming the parameter a frame sets (opcode and addressing
    // bytes of its payload); empty for an action, which never merges.
    static QByteArray parameterKey(const QByteArray &frame);

private:
    static int findReplaceable(const QString &type, const QByteArray &key);

    static QList<PendingWrite> pendingWrites;
    static QList<QByteArray> pendingKeys;
    static QMutex queueMutex;
};

#endif // PENDINGWRITEQUEUE_H
