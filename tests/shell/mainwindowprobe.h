#ifndef MAINWINDOWPROBE_H
#define MAINWINDOWPROBE_H

// Helpers for driving the main window in tests: finding its actions and
// timers by object name, and the settings file it reads.

#include "alldata.h"
#include "mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

template <typename T> T *childNamed(const MainWindow &window, const char *name)
{
    return window.findChild<T *>(QString::fromLatin1(name));
}

inline void resetSharedValues()
{
    AllData::currentDevice.clear();
    AllData::DeviceType.clear();
    AllData::language = 0;
    AllData::modeRecallPending = 0;
    std::fill(std::begin(AllData::levels), std::end(AllData::levels), 0);
}

inline void writeSettings(const QString &lines)
{
    QDir().mkpath(QStringLiteral("translations"));
    QFile file(QStringLiteral("translations/user.ini"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(lines.toUtf8());
}

inline void removeSettings()
{
    QFile::remove(QStringLiteral("translations/user.ini"));
}

#endif // MAINWINDOWPROBE_H
