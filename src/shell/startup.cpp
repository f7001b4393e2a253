/*
 * Runs the program's startup once the application object exists. It registers ComData for
 * cross-thread signals, sets the interface font, builds the main window, installs the language
 * catalogue read from the settings file, shows the window maximised and enters the event loop. In
 * runProgram the font is applied before the window is constructed, so its widgets pick it up.
 * setApplicationAttributes stands apart because its attributes must be set before the QApplication
 * exists.
 */
#include "startup.h"

#include "alldata.h"
#include "comdata.h"
#include "mainwindow.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

namespace startup
{

QString settingsFile()
{
    return QStringLiteral("./translations/user.ini");
}

void registerMetaTypes()
{
    qRegisterMetaType<ComData>("ComData");
    qRegisterMetaType<ComData>("ComData&");
}

QFont interfaceFont()
{
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setPointSizeF(7.5);
    return font;
}

void applyInterfaceFont()
{
    QApplication::setFont(interfaceFont());
}

int readLanguage()
{
    QString value;
    AllData::readConfig(settingsFile(), QStringLiteral("language"), value);
    // A missing key leaves value null, which is told apart from a present key, so only a missing
    // key defaults to 1.
    if (value.isNull())
        return 1;
    return value.toInt(); // not a number reads as 0, Chinese
}

QString catalogueFor(int language)
{
    switch (language) {
    case 1:
        return QStringLiteral(":/img/image/ch.qm");
    case 0:
        return QStringLiteral(":/img/image/en.qm");
    default:
        return QString();
    }
}

QString qtCatalogueFor(int language)
{
    if (language != 0)
        return QString();
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath) +
           QStringLiteral("/qtbase_zh_CN.qm");
}

QTranslator *installLanguage(QApplication &app, MainWindow &window)
{
    AllData::language = readLanguage();
    // Parented to app, so it lives as long as the application and is never deleted here.
    auto *translator = new QTranslator(&app);
    const QString file = catalogueFor(AllData::language);
    // The translator is handed to the window even when no catalogue is found or loads, so the
    // window always holds one to reload later.
    if (!file.isEmpty() && translator->load(file))
        QApplication::installTranslator(translator);
    window.setTranslator(translator);
    window.installQtCatalogue(AllData::language);
    return translator;
}

void showMainWindow(MainWindow &window)
{
    window.setWindowState(Qt::WindowMaximized);
    window.setWindowTitle(QStringLiteral("Velmora"));
    window.show();
}

void setApplicationAttributes()
{
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
}

int runProgram(QApplication &app)
{
    registerMetaTypes();
    applyInterfaceFont();
    // The window lives on this stack frame, so it stays alive until exec returns.
    MainWindow window(FunctionView::EditorPages::WhenFirstShown);
    installLanguage(app, window);
    showMainWindow(window);
    return app.exec();
}

} // namespace startup
