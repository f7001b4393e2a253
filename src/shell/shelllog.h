#ifndef SHELLLOG_H
#define SHELLLOG_H

#include <QLoggingCategory>

// Diagnostics of the main window: connecting, replies, locks ("velmora.shell").
Q_DECLARE_LOGGING_CATEGORY(lcShell)

#endif // SHELLLOG_H
