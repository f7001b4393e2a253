#ifndef STARTUPPROBE_H
#define STARTUPPROBE_H

// The measuring end of the start-up benchmark, shared by the program's sample
// and the bare window's: it waits for the window's first frame and reports,
// on one line of standard output, when that was and how much memory the
// process then held. Needs Qt's GUI only, so the bare window can do without
// the program's library.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

namespace startupprobe
{

// The clock the benchmark compares across its processes.
inline qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Processor time of this process so far, user and system, all threads: the
// part of the start-up that a busy machine does not stretch.
inline qint64 processorNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval &t) {
        return qint64(t.tv_sec) * 1000000000 + t.tv_usec * 1000;
    };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// VmRSS of this process in kB, -1 when it cannot be read.
inline qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Watches every window of the application; the first expose of a shown
// window ends the sample once the event has been handled, that is once the
// widgets have painted and flushed their first frame.
class FirstFrame : public QObject
{
public:
    explicit FirstFrame(qint64 mainEntryNs) : m_mainEntryNs(mainEntryNs)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed()) {
                m_seen = true;
                QTimer::singleShot(0, this, &FirstFrame::report);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // "frame <ns at first frame> <ns at main entry> <processor ns> <VmRSS
    // kB> <platform>", then the process ends at once: what follows the first
    // frame is not measured.
    void report()
    {
        const qint64 now = monotonicNs();
        std::printf("frame %lld %lld %lld %lld %s\n", static_cast<long long>(now),
                    static_cast<long long>(m_mainEntryNs), static_cast<long long>(processorNs()),
                    static_cast<long long>(residentKb()),
                    qPrintable(QGuiApplication::platformName()));
        std::fflush(stdout);
        std::_Exit(0);
    }

    qint64 m_mainEntryNs;
    bool m_seen = false;
};

} // namespace startupprobe

#endif // STARTUPPROBE_H
