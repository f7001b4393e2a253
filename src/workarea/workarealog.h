#ifndef WORKAREALOG_H
#define WORKAREALOG_H

#include <QLoggingCategory>

// The work area and the home page: diagnostic lines ("velmora.workarea").
Q_DECLARE_LOGGING_CATEGORY(lcWorkArea)

#endif // WORKAREALOG_H
