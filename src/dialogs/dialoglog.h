#ifndef DIALOGLOG_H
#define DIALOGLOG_H

#include <QLoggingCategory>

// The link-group, preset and copy dialogs: diagnostic lines ("velmora.dialogs").
Q_DECLARE_LOGGING_CATEGORY(lcDialogs)

#endif // DIALOGLOG_H
