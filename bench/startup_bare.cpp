// The yardstick of bench_startup: a bare QMainWindow shown the way the
// program shows its window, in a process that loads Qt alone. It reports its
// first frame as startupprobe.h describes.

#include "startupprobe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    const qint64 mainEntry = startupprobe::monotonicNs();
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    startupprobe::FirstFrame probe(mainEntry);

    QMainWindow window;
    window.setWindowState(Qt::WindowMaximized);
    window.setWindowTitle(QStringLiteral("Velmora"));
    window.show();
    return app.exec();
}
