#ifndef MAINWINDOWPROBE_H
#define MAINWINDOWPROBE_H

// Helpers for driving the main window in tests: finding its actions and
// timers by object name, and closing the message boxes it shows (they run
// their own event loop, so a polling timer closes them from inside it).

#include "alldata.h"
#include "mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMessageBox>
#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>

#include <functional>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    // Whether the close condition held when the box was closed.
    bool conditionMet = true;
};

// Closes every message box that opens. The code behind a box waits in the
// box's own event loop, so whatever should happen while a box is open is
// awaited here, by a close condition, and not in the test's code.
class MessageBoxCloser : public QObject
{
public:
    explicit MessageBoxCloser(QObject *parent = nullptr) : QObject(parent)
    {
        connect(&poll, &QTimer::timeout, this, [this] { closeOpenBoxes(); });
        poll.start(20);
    }

    // Boxes stay open until condition holds, or for maxHoldMs at most.
    void closeWhen(std::function<bool()> condition, int maxHoldMs = 10000)
    {
        closeCondition = std::move(condition);
        holdLimitMs = maxHoldMs;
    }

    QVector<SeenBox> seen;

private:
    void closeOpenBoxes()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (!box || !box->isVisible())
                continue;
            if (!openedAt.contains(box)) {
                openedAt.insert(box, clock.elapsed());
                seen.push_back({box->windowTitle(), box->text(), box->standardButtons()});
                indexOf.insert(box, seen.size() - 1);
            }
            const bool met = !closeCondition || closeCondition();
            if (!met && clock.elapsed() - openedAt.value(box) < holdLimitMs)
                continue;
            seen[indexOf.value(box)].conditionMet = met;
            openedAt.remove(box);
            indexOf.remove(box);
            if (!box->buttons().isEmpty())
                box->buttons().first()->click();
        }
    }

    QTimer poll;
    QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    std::function<bool()> closeCondition;
    int holdLimitMs = 0;
    QHash<QMessageBox *, qint64> openedAt;
    QHash<QMessageBox *, int> indexOf;
};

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
