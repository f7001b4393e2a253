#ifndef LINKLOG_H
#define LINKLOG_H

#include <QLoggingCategory>

// The device link's diagnostics: ports, errors, time-outs ("velmora.link").
Q_DECLARE_LOGGING_CATEGORY(lcLink)
// Every frame sent, resent and matched ("velmora.link.frames"); switched off
// with QT_LOGGING_RULES="velmora.link.frames=false".
Q_DECLARE_LOGGING_CATEGORY(lcLinkFrames)

#endif // LINKLOG_H
