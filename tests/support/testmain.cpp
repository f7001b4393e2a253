/*
 * Installs a message handler over Qt Test's own, so that only lines from the application's main
 * thread reach Qt Test's logger.
 */
#include "testmain.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace TestMain
{

namespace
{

// Qt Test's handler, saved so the main thread can still reach it.
std::atomic<QtMessageHandler> testLog{nullptr};

void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QCoreApplication *const app = QCoreApplication::instance();
    // Without an application, lines also go to stderr.
    if (app && QThread::currentThread() == app->thread()) {
        testLog.load(std::memory_order_acquire)(type, context, text);
        return;
    }
    // Same formatting as Qt's default, written straight to stderr.
    const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

} // namespace

void keepOtherThreadsOffTestLog()
{
    testLog.store(qInstallMessageHandler(nullptr), std::memory_order_release);
    qInstallMessageHandler(handle);
}

} // namespace TestMain
