#ifndef LINKHARNESS_H
#define LINKHARNESS_H

#include "comdata.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace communication
{
class CommunicationExecute;
}

// Drives the program's real device link from a test, the way the main window
// does: through queued calls into the link thread and the handler thread.
// Their signals come from those threads: a SignalRecorder watches them.
namespace LinkHarness
{

// The link, wired to the outgoing-data handler once (as the main window does).
communication::CommunicationExecute *link();
// Runs f in the link thread and waits for it.
void runInLink(const std::function<void()> &f);
// Init(port, 115200); true when the link reports "SERIAL_INIT_DONE".
// The wait is generous: a sanitizer build under load opens slowly.
bool openPort(const QString &port, int timeoutMs = 20000);
// Close(), waited for: port closed, queue emptied, no write outstanding.
void close();
// A write handed to the outgoing-data handler, as sigDisposeData does.
void dispose(const QString &device, const ComData &command);
// A ComData for payload with the given sequence byte.
ComData command(quint8 seq, const QByteArray &payload);
// Waits until the handler thread has queued everything disposed so far.
void syncHandler();

} // namespace LinkHarness

#endif // LINKHARNESS_H
