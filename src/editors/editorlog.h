#ifndef EDITORLOG_H
#define EDITORLOG_H

#include <QLoggingCategory>

// The editor pages and panels: diagnostic lines ("velmora.editors").
Q_DECLARE_LOGGING_CATEGORY(lcEditors)

#endif // EDITORLOG_H
