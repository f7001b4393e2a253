// Switching the interface language at run time: the open windows follow,
// the choice is written to the settings file, the active language is left
// alone, and an about box keeps the texts it was built with.

#include "mainwindowprobe.h"
#include "messageboxes.h"
#include "shellwindowtest.h"
#include "testmain.h"

#include "dabout.h"
#include "functionview.h"
#include "startup.h"
#include "userpasswordview.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

// Each test starts a fresh main window from a settings file holding language 0, so every test
// begins in Chinese.
class TestLanguage : public ShellTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchesToEnglishAndBack();
    void activeLanguageChangesNothing_data();
    void activeLanguageChangesNothing();
    void aboutBoxKeepsItsTexts();
    void qtTextsFollowTheLanguage();
    void dialogsFirstOpenedAfterASwitchFollowIt_data();
    void dialogsFirstOpenedAfterASwitchFollowIt();

private:
    QAction *action(const char *name) const;
    QString storedLanguage() const;
    QWidget *openView(const char *className) const;

    // Owned per test; cleanup destroys the reader before the window it watches.
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MessageBoxAnswerer> reader;
    // Returned by startup::installLanguage and owned by the test: cleanup removes it from the
    // application before deleting it.
    QTranslator *translator = nullptr;
};

void TestLanguage::initTestCase()
{
    useOwnDirectory();
}

void TestLanguage::init()
{
    resetSharedValues();
    // Written before the window and the language install, so the startup path reads language 0.
    writeSettings(QStringLiteral("[config]\nlanguage=0\n"));
    window = std::make_unique<MainWindow>();
    translator = startup::installLanguage(*qApp, *window);
    QCOMPARE(AllData::language, 0);
    window->show();
    // Delivers the language change posted during the install so all texts are settled before the
    // first check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    reader = std::make_unique<MessageBoxAnswerer>();
}

void TestLanguage::cleanup()
{
    // Reader first, then window, then the translator, and the settings file last, so the next init
    // writes a fresh one.
    reader.reset();
    window.reset();
    QApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
    removeSettings();
}

// The application posts the language change to each window; deliver it.
void choose(QAction *language)
{
    language->trigger();
    // Only language-change events are flushed; other posted events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QAction *TestLanguage::action(const char *name) const
{
    return childNamed<QAction>(*window, name);
}

QString TestLanguage::storedLanguage() const
{
    QString value;
    // Reads the key from the same settings file the startup code uses; callers compare the text
    // "0" or "1".
    AllData::readConfig(startup::settingsFile(), QStringLiteral("language"), value);
    return value;
}

QWidget *TestLanguage::openView(const char *className) const
{
    // Only visible sub-windows count, so a dialog that was closed but kept is not returned; the
    // first match in list order wins.
    for (QMdiSubWindow *sub : childNamed<QMdiArea>(*window, "mdiArea")->subWindowList())
        if (sub->widget() && sub->widget()->inherits(className) && sub->isVisible())
            return sub->widget();
    return nullptr;
}

void TestLanguage::switchesToEnglishAndBack()
{
    action("passWordAction")->trigger();
    QWidget *passWordView = openView("UserPassWordView");
    QVERIFY(passWordView);
    auto *prompt = passWordView->findChild<QLabel *>("label_InputPassWord");
    QCOMPARE(prompt->text(), QStringLiteral("输入密码："));
    // The keyboard lock is switched on first so the entry shows its locked text "解锁(&D)" before
    // the switch.
    action("lockAction")->trigger();
    QCOMPARE(action("lockAction")->text(), QStringLiteral("解锁(&D)"));

    choose(action("englishAction"));
    QCOMPARE(AllData::language, 1);
    QCOMPARE(storedLanguage(), QStringLiteral("1"));
    QVERIFY(action("englishAction")->isChecked());
    QVERIFY(!action("chineseAction")->isChecked());
    QCOMPARE(action("connectAction")->text(), QStringLiteral("Connect(&Y)"));
    QCOMPARE(childNamed<QMenu>(*window, "userMenu")->title(), QStringLiteral("User(&K)"));
    // Retranslation shows the plain entry whatever the lock state.
    QCOMPARE(action("lockAction")->text(), QStringLiteral("Lock(&D)"));
    QCOMPARE(prompt->text(), QStringLiteral("password:"));
    // Texts chosen in code follow the new language from the next toggle on.
    action("lockAction")->trigger();
    // After the switch, the first toggle unlocks and gives "Lock(&D)", and the second locks again
    // and gives "Lock off(&D)". The lock is therefore on when the test switches back, yet Chinese
    // retranslation shows the plain "锁定(&D)".
    QCOMPARE(action("lockAction")->text(), QStringLiteral("Lock(&D)"));
    action("lockAction")->trigger();
    QCOMPARE(action("lockAction")->text(), QStringLiteral("Lock off(&D)"));

    choose(action("chineseAction"));
    QCOMPARE(AllData::language, 0);
    QCOMPARE(storedLanguage(), QStringLiteral("0"));
    QVERIFY(action("chineseAction")->isChecked());
    QVERIFY(!action("englishAction")->isChecked());
    QCOMPARE(action("connectAction")->text(), QStringLiteral("联机(&Y)"));
    QCOMPARE(action("lockAction")->text(), QStringLiteral("锁定(&D)"));
    QCOMPARE(prompt->text(), QStringLiteral("输入密码："));
    // No message box appears during either switch.
    QVERIFY(reader->boxes.isEmpty());
}

void TestLanguage::activeLanguageChangesNothing_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("Chinese") << 0;
    QTest::newRow("English") << 1;
}

void TestLanguage::activeLanguageChangesNothing()
{
    QFETCH(int, language);
    // The English row switches first; the settings file is then removed, so any write made by
    // re-choosing the active language would recreate it and fail the check below.
    if (language != 0)
        choose(action("englishAction"));
    removeSettings();
    QAction *active = action(language == 0 ? "chineseAction" : "englishAction");
    QAction *other = action(language == 0 ? "englishAction" : "chineseAction");
    const QString connectText = action("connectAction")->text();
    // The lock is toggled on so that a retranslation would show: it would replace the locked text
    // with the plain entry.
    action("lockAction")->trigger();
    const QString lockText = action("lockAction")->text();

    choose(active);
    QVERIFY(active->isChecked());
    QVERIFY(!other->isChecked());
    QCOMPARE(AllData::language, language);
    QVERIFY(!QFile::exists(startup::settingsFile()));
    QCOMPARE(action("connectAction")->text(), connectText);
    // No retranslation either: the lock entry keeps its state text.
    QCOMPARE(action("lockAction")->text(), lockText);
}

void TestLanguage::aboutBoxKeepsItsTexts()
{
    auto *work = window->findChild<FunctionView *>();
    // Tool button 8 opens the about box in the work area.
    work->toolButtonAt(8)->click();
    QWidget *before = openView("DAbout");
    QVERIFY(before);
    QStringList labels;
    for (const QLabel *label : before->findChildren<QLabel *>())
        labels << label->text();

    choose(action("englishAction"));
    QCOMPARE(action("connectAction")->text(), QStringLiteral("Connect(&Y)"));
    // The open box keeps its Chinese title and label texts while the main window's texts turn
    // English.
    QCOMPARE(before->windowTitle(), QStringLiteral("关于"));
    QStringList labelsAfter;
    for (const QLabel *label : before->findChildren<QLabel *>())
        labelsAfter << label->text();
    QCOMPARE(labelsAfter, labels);

    work->toolButtonAt(8)->click();
    QWidget *after = nullptr;
    // A second about box opens beside the first; it is the one that is not before, and it must be
    // built in English.
    for (QMdiSubWindow *sub : childNamed<QMdiArea>(*window, "mdiArea")->subWindowList())
        if (sub->widget() != before && qobject_cast<DAbout *>(sub->widget()))
            after = sub->widget();
    QVERIFY(after);
    QCOMPARE(after->windowTitle(), QStringLiteral("About"));
}

// The texts Qt draws itself, a message box's standard buttons among them.
QStringList standardButtonTexts()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Velmora"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close);
    return {box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text(),
            box.button(QMessageBox::Close)->text()};
}

// Qt's own texts follow the language from the start, on a switch and back;
// English needs no catalogue of Qt's.
void TestLanguage::qtTextsFollowTheLanguage()
{
    if (!QFile::exists(startup::qtCatalogueFor(0)))
        QSKIP("Qt's Chinese catalogue is not installed (package qttranslations5-l10n)");
    const QStringList chinese{QStringLiteral("确定"), QStringLiteral("取消"),
                              QStringLiteral("关闭")};
    const QStringList english{QStringLiteral("OK"), QStringLiteral("Cancel"),
                              QStringLiteral("Close")};
    // An empty catalogue path for English means no Qt catalogue is loaded for it.
    QVERIFY(startup::qtCatalogueFor(1).isEmpty());
    QCOMPARE(standardButtonTexts(), chinese);

    choose(action("englishAction"));
    QCOMPARE(standardButtonTexts(), english);
    choose(action("chineseAction"));
    QCOMPARE(standardButtonTexts(), chinese);

    // Started in English: Qt's texts are its own.
    cleanup();
    writeSettings(QStringLiteral("[config]\nlanguage=1\n"));
    window = std::make_unique<MainWindow>();
    translator = startup::installLanguage(*qApp, *window);
    QCOMPARE(AllData::language, 1);
    QCOMPARE(standardButtonTexts(), english);
    choose(action("chineseAction"));
    QCOMPARE(standardButtonTexts(), chinese);

    // The window takes Qt's catalogue with it.
    cleanup();
    QCOMPARE(standardButtonTexts(), english);
}

// The dialogs are built when first opened; one first opened after a switch
// shows the new language, and follows the next switch as well.
void TestLanguage::dialogsFirstOpenedAfterASwitchFollowIt_data()
{
    QTest::addColumn<QString>("entry"); // an action's name, or a tool button's index
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("password") << "passWordAction"
                              << "UserPassWordView"
                              << "label_InputPassWord"
                              << "password:"
                              << "输入密码：";
    QTest::newRow("change password") << "changePassAction"
                                     << "ChangePassWordView"
                                     << "label_InputPassWord"
                                     << "Old PassWord:"
                                     << "源密码：";
    // Rows "0", "1" and "3" are tool button indexes. Store and recall both open ModeSettingView
    // and are told apart by the label checked.
    QTest::newRow("store") << "0"
                           << "ModeSettingView"
                           << "label_PresetMode"
                           << "Preset Mode:"
                           << "预设模式：";
    QTest::newRow("recall") << "1"
                            << "ModeSettingView"
                            << "label_CurrentMode"
                            << "Current Mode:"
                            << "当前模式：";
    QTest::newRow("copy") << "3"
                          << "CopyParamView"
                          << "label_Source"
                          << "Source:"
                          << "源：";
}

void TestLanguage::dialogsFirstOpenedAfterASwitchFollowIt()
{
    QFETCH(QString, entry);
    QFETCH(QString, className);
    QFETCH(QString, labelName);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    const auto open = [&] {
        bool isIndex = false;
        // The ok flag decides between a tool button and an action; action names never parse as
        // integers.
        const int index = entry.toInt(&isIndex);
        if (isIndex)
            window->findChild<FunctionView *>()->toolButtonAt(index)->click();
        else
            action(entry.toLatin1().constData())->trigger();
        // Returns the visible view of that class, or null if none opened; the test then verifies
        // it is not null.
        return openView(className.toLatin1().constData());
    };

    choose(action("englishAction"));
    QWidget *view = open();
    QVERIFY(view);
    auto *label = view->findChild<QLabel *>(labelName);
    QVERIFY(label);
    QCOMPARE(label->text(), english);
    // The same label object, first built in English, must follow the switch back to Chinese.
    choose(action("chineseAction"));
    QCOMPARE(label->text(), chinese);
}

VELMORA_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
