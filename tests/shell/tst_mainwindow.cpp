// The main window without a device: start-up, menus and their translation,
// the work-area sub-window, the dialog sub-windows and the start-up values
// of the parameter set.

#include "mainwindowprobe.h"
#include "shellwindowtest.h"
#include "testmain.h"

#include "functionview.h"
#include "modesettingview.h"
#include "startup.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

int qInitResources();
int qCleanupResources();

// Tests the main window without a device. `init` and `cleanup` run around every test and data row,
// so each row starts without a settings file and without a leftover translator from `makeWindow`.
class TestMainWindow : public ShellTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void metaObjectOrder();
    void startupLanguage_data();
    void startupLanguage();
    void menuBarInEnglish();
    void languageSwitchRetranslatesAndStores();
    void workAreaStaysCentred_data();
    void workAreaStaysCentred();
    void dialogSubWindowLeavesAndReturns();
    void closingWindowClosesDialogs();
    void overlayStyleParsesCleanly();
    void windowLeavesNoWidgetsBehind();
    void startupValues_data();
    void startupValues();
    void startupPassWord_data();
    void startupPassWord();
    void resourceSetHoldsSeventeenFiles();
    void catalogues_data();
    void catalogues();

private:
    std::unique_ptr<MainWindow> makeWindow();
    // The translator `makeWindow` got from start-up, which may be null. It is kept only so
    // `cleanup` can remove it again.
    QTranslator *installed = nullptr;
};

void TestMainWindow::initTestCase()
{
    // Runs once before all tests. `init`, by contrast, runs before each test and each data row.
    useOwnDirectory();
}

void TestMainWindow::init()
{
    // Each row starts without the settings file, which `removeSettings` deletes
    // (`languageSwitchRetranslatesAndStores` checks this). `startupLanguage`'s "no file" row
    // relies on it.
    resetSharedValues();
    removeSettings();
}

void TestMainWindow::cleanup()
{
    // Without this removal, the language chosen by one test would still be installed when the next
    // window is built. Resetting to null keeps tests that never call `makeWindow` from removing
    // the same translator twice.
    if (installed)
        QApplication::removeTranslator(installed);
    installed = nullptr;
}

std::unique_ptr<MainWindow> TestMainWindow::makeWindow()
{
    auto window = std::make_unique<MainWindow>();
    // Start-up picks the catalogue from the stored language (see `startupLanguage`) and returns
    // the translator it installed. `cleanup` later removes it.
    installed = startup::installLanguage(*qApp, *window);
    // Done after the language is installed; `startupLanguage` then expects the window maximised.
    startup::showMainWindow(*window);
    return window;
}

// Pins the exact order, type and access of `MainWindow`'s own signals and slots as they appear in
// its meta-object.
void TestMainWindow::metaObjectOrder()
{
    const char *const expected[] = {"sigDisposeData(QString,ComData&)",
                                    "sigUpdateWrite()",
                                    "Init(QString,int)",
                                    "Init()",
                                    "commclose()",
                                    "sigconnctState()",
                                    "sigDisconnctState()",
                                    "sigUpdateLevel()",
                                    "onChannelUpdate()",
                                    "onCopyCHValue(int,int)",
                                    "onLoadSaveMode(int,int)",
                                    "CommInitStatus(QString)",
                                    "CommunicationDetection()",
                                    "CommunicationData(QByteArray,QString)",
                                    "onWriteTimeout(QString,QByteArray)",
                                    "SendHeartBeatData()",
                                    "onToolButtonClicked(int)",
                                    "onActoin_Locktriggered()",
                                    "onAction_CloseTriggered()",
                                    "onAction_OnlineTriggered()",
                                    "onAction_BreakTriggered()",
                                    "onDisposeData(ComData&)",
                                    "onLanguageAction(int)",
                                    "onAction_update()",
                                    "onAction_UserTriggered()",
                                    "onAction_PassWordTriggered()",
                                    "onAction_LockedTriggered()"};
    const QMetaObject &meta = MainWindow::staticMetaObject;
    QCOMPARE(QString::fromLatin1(meta.className()), QStringLiteral("MainWindow"));
    // Counting from `methodOffset` leaves out inherited methods, so the 27 entries must be exactly
    // `MainWindow`'s own.
    QCOMPARE(meta.methodCount() - meta.methodOffset(), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        QCOMPARE(method.methodSignature(), QByteArray(expected[i]));
        // Indices 0 to 7 must be signals, so `Init(QString,int)` at 2 and `Init()` at 3 are
        // checked as signals too. Everything after is a slot.
        const QMetaMethod::MethodType type = i < 8 ? QMetaMethod::Signal : QMetaMethod::Slot;
        QCOMPARE(method.methodType(), type);
        if (i >= 8) {
            // Index 10 (`onLoadSaveMode`) is the last public slot. Indices 11 to 15
            // (`CommInitStatus` to `SendHeartBeatData`) are protected, and 16 onward (from
            // `onToolButtonClicked`) private. Signal access is not checked.
            const QMetaMethod::Access access = i <= 10   ? QMetaMethod::Public
                                               : i <= 15 ? QMetaMethod::Protected
                                                         : QMetaMethod::Private;
            QCOMPARE(method.access(), access);
        }
    }
}

void TestMainWindow::startupLanguage_data()
{
    // A null settings string means no file is written at all. The other columns are the expected
    // `AllData::language`, two captions, and whether English is the checked language.
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("connectText");
    QTest::addColumn<QString>("exitText");
    QTest::addColumn<bool>("englishChecked");

    // Neither a missing file nor a missing key writes anything, yet both give language 1 and
    // English captions.
    QTest::newRow("no file") << QString() << 1 << "Connect(&Y)"
                             << "Exit(&Z)" << true;
    QTest::newRow("no key") << "[config]\nother=3\n"
                            << 1 << "Connect(&Y)"
                            << "Exit(&Z)" << true;
    QTest::newRow("0") << "[config]\nlanguage=0\n"
                       << 0 << "联机(&Y)"
                       << "退出(&Z)" << false;
    // `"abc"` reads as 0, so this row behaves exactly like the `"0"` row.
    QTest::newRow("not a number") << "[config]\nlanguage=abc\n"
                                  << 0 << "联机(&Y)"
                                  << "退出(&Z)" << false;
    // Language 2 is accepted as a value but leaves the source captions, with Chinese checked, as
    // for 0.
    QTest::newRow("2: source texts") << "[config]\nlanguage=2\n"
                                     << 2 << "联机(&Y)"
                                     << "退出(&Z)" << false;
}

void TestMainWindow::startupLanguage()
{
    QFETCH(QString, settings);
    QFETCH(int, language);
    QFETCH(QString, connectText);
    QFETCH(QString, exitText);
    QFETCH(bool, englishChecked);

    // Skipping the write for a null string keeps the "no file" row without
    // `translations/user.ini`, which `init` has already removed.
    if (!settings.isNull())
        writeSettings(settings);
    // The exact bytes written, compared after start-up. In the "no file" row they are empty and go
    // unused.
    const QByteArray before = settings.toUtf8();

    auto window = makeWindow();
    QCOMPARE(AllData::language, language);
    QCOMPARE(window->windowTitle(), QStringLiteral("Velmora"));
    QVERIFY(window->windowState() & Qt::WindowMaximized);

    auto *connect = childNamed<QAction>(*window, "connectAction");
    auto *exit = childNamed<QAction>(*window, "exitAction");
    // Installing a translator retranslates through a posted LanguageChange event, so the first
    // caption is polled. Once it matches, the others are read directly.
    QTRY_COMPARE(connect->text(), connectText);
    QCOMPARE(exit->text(), exitText);
    QCOMPARE(childNamed<QAction>(*window, "englishAction")->isChecked(), englishChecked);
    QCOMPARE(childNamed<QAction>(*window, "chineseAction")->isChecked(), !englishChecked);

    // Start-up only reads the settings.
    QFile file(QStringLiteral("translations/user.ini"));
    if (settings.isNull()) {
        QVERIFY(!file.exists());
    } else {
        // A byte-for-byte match shows start-up neither rewrote the file nor added a default
        // language key, even in the "no key" row.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

// With no settings file start-up chooses English, so once the captions settle the top-level
// entries, the user menu and the language menu are compared in order.
void TestMainWindow::menuBarInEnglish()
{
    auto window = makeWindow();
    QTRY_COMPARE(childNamed<QAction>(*window, "connectAction")->text(),
                 QStringLiteral("Connect(&Y)"));
    QStringList bar;
    for (QAction *entry : window->menuBar()->actions())
        bar << entry->text();
    QCOMPARE(bar, QStringList({"Connect(&Y)", "DisConnect(&X)", "Language(&L)", "User(&K)",
                               "Update(&U)", "Exit(&Z)"}));

    QStringList user;
    for (QAction *entry : childNamed<QMenu>(*window, "userMenu")->actions())
        user << entry->text();
    QCOMPARE(user, QStringList({"Change pass(&M)", "Password(&V)", "Lock(&D)"}));

    QStringList language;
    for (QAction *entry : childNamed<QMenu>(*window, "languageMenu")->actions()) {
        language << entry->text();
        // Both language entries are checkable, so the active language can always show a check
        // mark.
        QVERIFY(entry->isCheckable());
    }
    QCOMPARE(language, QStringList({"Chinese(&C)", "English(&E)"}));
}

// Switches English to Chinese and back, checking captions, check marks, `AllData::language` and
// the text stored under `config/language` after each switch.
void TestMainWindow::languageSwitchRetranslatesAndStores()
{
    auto window = makeWindow();
    auto *connect = childNamed<QAction>(*window, "connectAction");
    auto *chinese = childNamed<QAction>(*window, "chineseAction");
    auto *english = childNamed<QAction>(*window, "englishAction");
    QTRY_COMPARE(connect->text(), QStringLiteral("Connect(&Y)"));

    chinese->trigger();
    QTRY_COMPARE(connect->text(), QStringLiteral("联机(&Y)"));
    QCOMPARE(childNamed<QMenu>(*window, "languageMenu")->title(), QStringLiteral("语言(&L)"));
    QVERIFY(chinese->isChecked());
    QVERIFY(!english->isChecked());
    QCOMPARE(AllData::language, 0);
    {
        QSettings stored(QStringLiteral("translations/user.ini"), QSettings::IniFormat);
        QCOMPARE(stored.value(QStringLiteral("config/language")).toString(), QStringLiteral("0"));
    }

    // The active language again: nothing happens, not even a write.
    removeSettings();
    chinese->trigger();
    QVERIFY(!QFile::exists(QStringLiteral("translations/user.ini")));
    QCOMPARE(AllData::language, 0);

    // Unlike the repeated Chinese trigger, a real change writes the file again, here with `"1"`.
    english->trigger();
    QTRY_COMPARE(connect->text(), QStringLiteral("Connect(&Y)"));
    QCOMPARE(childNamed<QAction>(*window, "disconnectAction")->text(),
             QStringLiteral("DisConnect(&X)"));
    QVERIFY(english->isChecked());
    QVERIFY(!chinese->isChecked());
    // A fresh reader after the switch sees the value just written.
    QSettings stored(QStringLiteral("translations/user.ini"), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("config/language")).toString(), QStringLiteral("1"));
}

void TestMainWindow::workAreaStaysCentred_data()
{
    QTest::addColumn<QSize>("size");
    // Each size gives a different area size. The 1501 by 977 row makes the window odd-sized in
    // both directions, and the narrow row is narrower than the 1290-wide work area.
    QTest::newRow("wide") << QSize(1800, 1000);
    QTest::newRow("odd") << QSize(1501, 977);
    QTest::newRow("narrow") << QSize(900, 600);
}

void TestMainWindow::workAreaStaysCentred()
{
    QFETCH(QSize, size);
    // Built without `makeWindow`, so no translator is installed and `cleanup` has nothing to
    // remove.
    MainWindow window;
    window.show();
    window.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *area = childNamed<QMdiArea>(window, "mdiArea");
    // The resize may be applied after exposure, so the size is polled before any geometry is
    // measured.
    QTRY_COMPARE(window.size(), size);

    auto *work = window.findChild<FunctionView *>();
    QVERIFY(work);
    auto *sub = qobject_cast<QMdiSubWindow *>(work->parentWidget());
    QVERIFY(sub);
    // The work sub-window is a fixed 1290 by 700 centred with integer halving. For an area 1000 by
    // 600 it would sit at (500-645, 300-350) = (-145, -50).
    const QRect expected(area->width() / 2 - 645, area->height() / 2 - 350, 1290, 700);
    QTRY_COMPARE(sub->geometry(), expected);
    QVERIFY(!(sub->windowFlags() & Qt::WindowTitleHint));
    // No title strip above the work area, active or not.
    QCOMPARE(work->geometry(), sub->rect());
    // Centring is not clamped to the area, so an area narrower than 1290 pushes x below zero.
    if (size.width() < 1290)
        QVERIFY(sub->x() < 0);
    // The spinner covers the whole area from its top-left corner.
    QCOMPARE(childNamed<QWidget>(window, "spinner")->geometry(),
             QRect(0, 0, area->width(), area->height()));
}

// Tool button 0 opens a `ModeSettingView` in a second area sub-window. The same sub-window and
// view are reused on every later click, even after either one is closed.
void TestMainWindow::dialogSubWindowLeavesAndReturns()
{
    MainWindow window;
    window.resize(1600, 900);
    window.show();
    auto *area = childNamed<QMdiArea>(window, "mdiArea");
    auto *work = window.findChild<FunctionView *>();
    QCOMPARE(area->subWindowList().size(), 1);

    // Emitting the work view's signal directly drives `MainWindow`'s reaction without clicking a
    // real button.
    emit work->sigToolButtonClicked(0);
    QCOMPARE(area->subWindowList().size(), 2);
    QMdiSubWindow *sub = area->subWindowList().last();
    auto *view = qobject_cast<ModeSettingView *>(sub->widget());
    QVERIFY(view);
    // The dialog always opens at 600,70 with size 350 by 250, whatever the area size.
    QCOMPARE(sub->geometry(), QRect(600, 70, 350, 250));
    QVERIFY(view->isVisible());

    sub->move(10, 10);
    // A repeated click on an open dialog adds no sub-window but moves it back to 600,70.
    emit work->sigToolButtonClicked(0);
    QCOMPARE(area->subWindowList().size(), 2);
    QCOMPARE(sub->pos(), QPoint(600, 70));

    // Closing the view, not the sub-window, also takes the sub-window out of the area's list. The
    // objects stay alive for reuse, since `sub` and `view` are used again below.
    view->close();
    QCOMPARE(area->subWindowList().size(), 1);
    QVERIFY(!sub->isVisible());

    emit work->sigToolButtonClicked(0);
    QCOMPARE(area->subWindowList().size(), 2);
    // The reused sub-window comes back at its fixed geometry.
    QCOMPARE(sub->geometry(), QRect(600, 70, 350, 250));
    QVERIFY(view->isVisible());

    // Closing the sub-window closes the view, which takes it out as well.
    sub->close();
    QCOMPARE(area->subWindowList().size(), 1);
    QVERIFY(!view->isVisible());
    emit work->sigToolButtonClicked(0);
    QCOMPARE(area->subWindowList().size(), 2);
    QVERIFY(view->isVisible());

    // Numbers without a dialog change nothing.
    for (int num : {6, 7, 9, -1})
        emit work->sigToolButtonClicked(num);
    // Still two sub-windows: 6, 7, 9 and -1 neither open nor close anything.
    QCOMPARE(area->subWindowList().size(), 2);
}

void TestMainWindow::closingWindowClosesDialogs()
{
    MainWindow window;
    window.show();
    auto *area = childNamed<QMdiArea>(window, "mdiArea");
    // Tool button 1 opens a different dialog sub-window, which becomes the last in the list.
    emit window.findChild<FunctionView *>()->sigToolButtonClicked(1);
    QMdiSubWindow *sub = area->subWindowList().last();
    QVERIFY(sub->isVisible());

    // `close()` returns true only when the close event was accepted. The dialog sub-window must be
    // hidden along with the window.
    QVERIFY(window.close());
    QVERIFY(!sub->isVisible());
    QVERIFY(!window.isVisible());
}

namespace
{
// Collects only Qt stylesheet parser messages. Every other message is dropped, not forwarded,
// while this handler is installed.
QStringList styleWarnings;
void keepStyleWarnings(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("QCssParser")))
        styleWarnings << message;
}
} // namespace

// The overlay shown while connecting styles itself without a word.
void TestMainWindow::overlayStyleParsesCleanly()
{
    styleWarnings.clear();
    // The previous handler is restored only after the window's scope ends, so warnings raised
    // while it is destroyed are collected too.
    const QtMessageHandler previous = qInstallMessageHandler(keepStyleWarnings);
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showOverlay(QStringLiteral("正在连接，请稍等。"));
        // Grabbing renders the label immediately, so its stylesheet is polished and parsed before
        // the window is destroyed.
        childNamed<QLabel>(window, "overlay")->grab();
    }
    qInstallMessageHandler(previous);
    QCOMPARE(styleWarnings, QStringList());
}

// Menus, dialogs and their sub-windows, opened or not, go with the window.
void TestMainWindow::windowLeavesNoWidgetsBehind()
{
    const auto widgetCount = [] {
        // Flushing deferred deletes first keeps widgets already scheduled with `deleteLater` out
        // of the count. Without it, the before and after counts could differ for unrelated
        // reasons.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QApplication::allWidgets().size();
    };
    const int before = widgetCount();
    {
        MainWindow window;
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *work = window.findChild<FunctionView *>();
        work->toolButtonAt(2)->click(); // the link dialog joins the area
        // Confirms the click really added widgets, so the final equality tests their removal
        // rather than nothing.
        QVERIFY(widgetCount() > before);
    }
    // Everything the window created, including the opened dialog and its sub-window, must be gone
    // after the destructor and the flushed deferred deletes.
    QCOMPARE(widgetCount(), before);
}

// Each row pairs a value read from the shared parameter set with its expected start-up value, so
// `startupValues` only compares.
void TestMainWindow::startupValues_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");

    // The window is destroyed when this function returns. The values stay in the shared
    // `AllData::ChData` already copied into the rows.
    MainWindow window; // fills the parameter set
    const ChDataBlock &d = AllData::ChData;
    // Each value is cast to `int` because the column is declared `int` and QTest checks the
    // streamed type against it.
    QTest::newRow("source") << int(d.MusicSource) << 0;
    QTest::newRow("mode") << d.CurMode << 1;
    QTest::newRow("key lock") << int(d.KeyLock) << 0;
    QTest::newRow("pass lock") << int(d.PassLock) << 0;
    QTest::newRow("eq page") << int(d.InEqPage) << 1;
    QTest::newRow("link in C") << int(d.LinkIN[2]) << 0;
    QTest::newRow("in B hp") << d.InCh[1].HPFreq << 20;
    QTest::newRow("in B lp") << d.InCh[1].LPFreq << 20000;
    QTest::newRow("in A geq bypass") << int(d.InCh[0].GEQBypass) << 1;
    QTest::newRow("in D geq gain 27") << int(d.InCh[3].GEQGain[27]) << 120;
    QTest::newRow("in D geq q 0") << int(d.InCh[3].GEQQ[0]) << 40;
    QTest::newRow("in A geq f 0") << d.InCh[0].GEQFreq[0] << 31;
    QTest::newRow("in A geq f 13") << d.InCh[0].GEQFreq[13] << 600;
    QTest::newRow("in C geq f 27") << d.InCh[2].GEQFreq[27] << 16000;
    QTest::newRow("in A geq count") << d.InCh[0].GEQCount << 28;
    // Two frequencies are packed into one number: 80 and 125 give 80 + 125 × 1000 = 125080, so one
    // row checks both.
    QTest::newRow("in B deq f") << d.InCh[1].DEQFreq[0] + d.InCh[1].DEQFreq[1] * 1000
                                << 80 + 125 * 1000;
    QTest::newRow("in B deq f 2") << d.InCh[1].DEQFreq[2] << 200;
    QTest::newRow("in B deq gain") << int(d.InCh[1].DEQGain[2]) << 150;
    QTest::newRow("in B deq q") << int(d.InCh[1].DEQQ[1]) << 3;
    QTest::newRow("in B deq on") << int(d.InCh[1].DEQOn[0]) << 1;
    QTest::newRow("in B deq count") << d.InCh[1].DEQCount << 3;
    QTest::newRow("in C route 8") << int(d.InCh[2].Route[7]) << 1;
    QTest::newRow("in D gain") << int(d.InCh[3].Gain) << 0;
    QTest::newRow("out 1 peq f 0") << d.OutCh[0].PEQFreq[0] << 80;
    QTest::newRow("out 8 peq f 8") << d.OutCh[7].PEQFreq[8] << 3150;
    QTest::newRow("out 4 peq f 5") << d.OutCh[3].PEQFreq[5] << 800;
    QTest::newRow("out 4 peq gain") << int(d.OutCh[3].PEQGain[4]) << 150;
    QTest::newRow("out 4 peq q") << int(d.OutCh[3].PEQQ[8]) << 3;
    QTest::newRow("out 4 peq count") << d.OutCh[3].PEQCount << 9;
    QTest::newRow("out 6 bypass") << int(d.OutCh[5].PEQBypass) << 1;
    QTest::newRow("out 6 lp") << d.OutCh[5].LPFreq << 20000;
    QTest::newRow("out 6 gain") << int(d.OutCh[5].Gain) << 0;
}

void TestMainWindow::startupValues()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

void TestMainWindow::startupPassWord_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("digits");
    // Only a six-digit configured password is used. Letters, five digits or no file all fall back
    // to 888888.
    QTest::newRow("no file") << QString() << "888888";
    QTest::newRow("configured") << "[config]\npassword=135790\n"
                                << "135790";
    QTest::newRow("not digits") << "[config]\npassword=12ab56\n"
                                << "888888";
    QTest::newRow("too short") << "[config]\npassword=12345\n"
                               << "888888";
}

void TestMainWindow::startupPassWord()
{
    QFETCH(QString, settings);
    QFETCH(QString, digits);
    if (!settings.isNull())
        writeSettings(settings);
    // Constructing the window is enough to read the password into `AllData::ChData.PassWord`.
    MainWindow window;
    QString actual;
    // Each byte is printed in decimal and joined, so bytes 1,3,5,7,9,0 give "135790". A byte above
    // 9 would add two characters.
    for (quint8 digit : AllData::ChData.PassWord)
        actual += QString::number(digit);
    QCOMPARE(actual, digits);
}

// One resource set: the pictures and both catalogues under :/img/image/,
// unregistered and registered again through its own functions.
void TestMainWindow::resourceSetHoldsSeventeenFiles()
{
    const QStringList expected = {"about.png",
                                  "btn_about_normal.png",
                                  "ch.qm",
                                  "circle.png",
                                  "copy.png",
                                  "en.qm",
                                  "factoryreset.png",
                                  "link.png",
                                  "logo.ico",
                                  "logo.png",
                                  "password.png",
                                  "refresh.png",
                                  "save.png",
                                  "setting.png",
                                  "storage.png",
                                  "tochannel.png",
                                  "user.png"};
    // Sorted so the comparison does not depend on the directory listing's own sort flags.
    QStringList files = QDir(QStringLiteral(":/img/image")).entryList(QDir::Files);
    files.sort();
    QCOMPARE(files, expected);
    // Unregistering must return 1 and make the files unreachable. Registering again restores them
    // so later tests in the run still find the catalogues.
    QCOMPARE(qCleanupResources(), 1);
    QVERIFY(!QFile::exists(QStringLiteral(":/img/image/ch.qm")));
    QCOMPARE(qInitResources(), 1);
    QVERIFY(QFile::exists(QStringLiteral(":/img/image/ch.qm")));
}

// Rows are named by their English text. When no Chinese text is given, the Chinese catalogue must
// return the source unchanged.
void TestMainWindow::catalogues_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    // Each row's name is its English text, so the two "Series" rows differ only by their mnemonic.
    const auto row = [](const char *source, const char *english, const char *chinese = nullptr) {
        QTest::newRow(english) << QString::fromUtf8(source) << QString::fromUtf8(english)
                               << QString::fromUtf8(chinese ? chinese : source);
    };
    row("正在连接，请稍等。", "Connecting,Please wait a moment.");
    row("联机失败!", "Online Failure!");
    // The only row whose Chinese differs from the source: the final exclamation mark becomes
    // full-width.
    row("网络异常，请检查相应的接口 !",
        "The network is abnormal. Check the corresponding interface!",
        "网络异常，请检查相应的接口 ！");
    row("数据更新完成!", "Data update completed!");
    row("调用模式完成！", "Invoke mode complete!");
    row("网络超时", "Network timeout");
    row("连接超时!", "Connection Timeout!");
    row("连接断开", "Disconnect");
    row("新设备(&Y)", "New(&Y)");
    row("导入设备文件(&Z)", "Load Device file(&Z)");
    row("*Arvel(&D)", "Series(&D)");
    row("Brisa(&F)", "Series(&F)");
}

void TestMainWindow::catalogues()
{
    QFETCH(QString, source);
    QFETCH(QString, english);
    QFETCH(QString, chinese);

    QTranslator englishTexts;
    QVERIFY(englishTexts.load(startup::catalogueFor(1)));
    // Both catalogues are looked up under the `QLabel` context with the UTF-8 source text as key.
    QCOMPARE(englishTexts.translate("QLabel", source.toUtf8().constData()), english);
    QTranslator chineseTexts;
    QVERIFY(chineseTexts.load(startup::catalogueFor(0)));
    QCOMPARE(chineseTexts.translate("QLabel", source.toUtf8().constData()), chinese);
    // Language 2 has no catalogue, which is why start-up with 2 keeps the source captions.
    QVERIFY(startup::catalogueFor(2).isEmpty());
}

VELMORA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
