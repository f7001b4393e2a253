#include "mainwindow.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    startup::registerMetaTypes();
    startup::applyInterfaceFont();

    MainWindow window;
    startup::installLanguage(app, window);
    startup::showMainWindow(window);
    return app.exec();
}
