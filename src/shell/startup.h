#ifndef STARTUP_H
#define STARTUP_H

#include <QString>

class QApplication;
class QFont;
class QTranslator;
class MainWindow;

// The steps of the main routine that follow the window's construction, kept
// in the library so that they run the same way under test.
namespace startup
{

// "./translations/user.ini", relative to the working directory.
QString settingsFile();

// ComData under its own name and as "ComData&", so that sigDisposeData can
// cross threads.
void registerMetaTypes();

// The interface font: a compact face with Chinese glyphs, at the size at
// which every text of the forms fits the sizes they fix, in both languages.
QFont interfaceFont();

// Makes interfaceFont the application's font; windows built afterwards use it.
void applyInterfaceFont();

// The language from the settings file: 1 when the key is missing, 0 for a
// value that is not a number.
int readLanguage();

// The catalogue of a language; empty for a language without one.
QString catalogueFor(int language);

// Qt's own catalogue for a language, for the texts Qt draws itself (standard
// buttons, the file dialog): qtbase_zh_CN from Qt's translations for Chinese;
// empty for English, whose texts Qt has built in, and for any other number.
QString qtCatalogueFor(int language);

// Sets AllData::language, installs the matching catalogue when it loads and
// hands the translator (owned by app) to the window either way; Qt's own
// catalogue follows the same language.
QTranslator *installLanguage(QApplication &app, MainWindow &window);

// Maximised, under the product name alone until a device has been connected.
void showMainWindow(MainWindow &window);

// High-DPI pixmaps and scaling: set before the application object exists.
void setApplicationAttributes();

// The rest of the main routine once the application object exists: the
// window built, its language installed, shown, and the event loop run.
int runProgram(QApplication &app);

} // namespace startup

#endif // STARTUP_H
