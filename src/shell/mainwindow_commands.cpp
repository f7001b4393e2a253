// MainWindow: the tool-bar commands and their dialogs, the update entry,
// the keyboard and password locks, and the language switch.

#include "mainwindow.h"

#include "alldata.h"
#include "changepasswordview.h"
#include "copyparamview.h"
#include "dabout.h"
#include "functionview.h"
#include "labeltext.h"
#include "linksettingview.h"
#include "modesettingview.h"
#include "settingview.h"
#include "shelllog.h"
#include "startup.h"
#include "updatedialog.h"
#include "userpasswordview.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace
{

const QPoint dialogPos(600, 70);
const QSize presetDialogSize(350, 250);
const QSize linkDialogSize(450, 500);
const QSize copyDialogSize(350, 300);
const QSize smallDialogSize(350, 180);
const QSize aboutBoxSize(270, 220);

// Silence after a factory reset beyond which the device counts as lost.
constexpr int resetAnswerMs = 10000;

constexpr int factoryReset = 0xFA;
constexpr int storePreset = 0;
constexpr int recallPreset = 1;
constexpr int systemKeyLock = 3;
constexpr int systemPassWord = 4;
constexpr quint8 keyLocked = 127;

} // namespace

// ---- Tool bar and dialogs ----

void MainWindow::openDialog(QMdiSubWindow *sub, QWidget *view, const QSize &size)
{
    if (!mdiArea->subWindowList().contains(sub))
        mdiArea->addSubWindow(sub, Qt::WindowSystemMenuHint);
    sub->setGeometry(QRect(dialogPos, size));
    sub->setFixedSize(size);
    sub->show();
    view->show();
    view->setFocus();
}

void MainWindow::onToolButtonClicked(int num)
{
    switch (num) {
    case 0:
        if (refuseWhileLocked())
            return;
        saveModeDialog()->setSaveMode(true);
        openDialog(saveModeSub, saveModeView, presetDialogSize);
        saveModeView->setTitleText(labelText("存储当前数据到设备"));
        break;
    case 1:
        if (refuseWhileLocked())
            return;
        recallModeDialog()->setSaveMode(false);
        openDialog(recallModeSub, recallModeView, presetDialogSize);
        recallModeView->setTitleText(labelText("从设备调用一组数据"));
        break;
    case 2:
        if (refuseWhileLocked())
            return;
        linkView->applyDeviceType();
        openDialog(linkSub, linkView, linkDialogSize);
        break;
    case 3:
        if (refuseWhileLocked())
            return;
        copyDialog()->fillChannelCombos();
        openDialog(copySub, copyView, copyDialogSize);
        break;
    case 4:
        if (refuseWhileLocked())
            return;
        askFactoryReset();
        break;
    case 5:
        openDialog(settingSub, settingView, smallDialogSize);
        break;
    case 8:
        openAboutBox();
        break;
    default:
        break;
    }
}

void MainWindow::askFactoryReset()
{
    const QMessageBox::StandardButton answer =
        QMessageBox::information(this, QStringLiteral("Confirm"), labelText("恢复到出厂设置吗?"),
                                 QMessageBox::Ok | QMessageBox::Close, QMessageBox::NoButton);
    if (answer != QMessageBox::Ok)
        return;
    // The device is busy resetting; its busy-end report or next image restarts
    // the heartbeat.
    heartbeatTimer->stop();
    // A device that stays silent from now on is lost all the same.
    if (!AllData::currentDevice.isEmpty())
        resetWatchdog->start(resetAnswerMs);
    sendCommand(CmdBulk, factoryReset);
}

void MainWindow::openAboutBox()
{
    aboutSub = new QMdiSubWindow(mdiArea);
    aboutBox = new DAbout(nullptr);
    aboutBox->setWindowTitle(labelText("关于"));
    aboutSub->setWidget(aboutBox);
    aboutSub->setAttribute(Qt::WA_DeleteOnClose);
    mdiArea->addSubWindow(aboutSub, Qt::WindowSystemMenuHint);
    aboutSub->setGeometry(QRect(dialogPos, aboutBoxSize));
    aboutSub->setFixedSize(aboutBoxSize);
    aboutSub->show();
    aboutBox->show();
    aboutBox->setFocus();
}

void MainWindow::onLoadSaveMode(int num, int Ch)
{
    sendCommand(CmdMode, num == 0 ? storePreset : recallPreset, Ch);
}

void MainWindow::onCopyCHValue(int Ch, int num)
{
    const bool input = Ch != 0;
    AllData::copyBlock = input ? AllData::inputBlock(num) : AllData::outputBlock(num);
    sendCommand(CmdCopyChannel, input ? num : num + AllData::InputCount);
    AllData::copyBlock.clear();
}

void MainWindow::onChannelUpdate()
{
    functionView->refreshAll();
}

void MainWindow::onAction_update()
{
    if (!AllData::currentDevice.isEmpty()) {
        refuse(labelText("更新"), labelText("请先断开设备后再更新!"));
        return;
    }
    // Deleted on return: the update holds a serial port of its own.
    const std::unique_ptr<UpdateDialog> dialog = std::make_unique<UpdateDialog>(nullptr);
    dialog->exec();
}

void MainWindow::onAction_CloseTriggered()
{
    close();
}

// ---- Locks ----

void MainWindow::refuse(const QString &title, const QString &text)
{
    QMessageBox::information(this, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

bool MainWindow::refuseWhileLocked()
{
    if (!AllData::editingLocked())
        return false;
    refuse(QStringLiteral("Lock"), labelText("请先解锁！"));
    return true;
}

void MainWindow::setWorkAreaLocked(bool locked)
{
    // Mouse, keyboard and wheel alike: any of them could change a locked editor.
    functionView->setAttribute(Qt::WA_TransparentForMouseEvents, locked);
    functionView->setInputLocked(locked);
}

void MainWindow::showKeyLockText(bool on)
{
    const bool chinese = AllData::language == 0;
    if (on)
        lockAction->setText(chinese ? tr("解锁(&D)") : tr("Lock off(&D)"));
    else
        lockAction->setText(chinese ? tr("锁定(&D)") : tr("Lock(&D)"));
}

void MainWindow::showPassLockText(bool on)
{
    const bool chinese = AllData::language == 0;
    if (on)
        passWordAction->setText(chinese ? QStringLiteral("密码(已锁定)(&V)")
                                        : QStringLiteral("passWord(Lock)(&V)"));
    else
        passWordAction->setText(chinese ? QStringLiteral("密码(已解锁)(&V)")
                                        : QStringLiteral("passWord(Lock Off)(&V)"));
}

void MainWindow::onAction_LockedTriggered()
{
    ChDataBlock &d = AllData::ChData;
    if (AllData::passLockOn()) {
        refuse(QStringLiteral("PassWord"), labelText("密码锁已锁，请先解锁！"));
        return;
    }
    const bool lock = !AllData::keyLockOn();
    d.KeyLock = lock ? keyLocked : 0;
    setWorkAreaLocked(lock);
    showKeyLockText(lock);
    qCDebug(lcShell) << "KeyLock" << d.KeyLock;
    sendCommand(CmdSystem, systemKeyLock);
}

void MainWindow::onAction_PassWordTriggered()
{
    // With the password lock on the entry always opens: the right password
    // must be able to clear it even when the keyboard lock is on as well.
    if (AllData::keyLockOn() && !AllData::passLockOn()) {
        refuse(QStringLiteral("Lock"), labelText("键盘锁已锁，请先解锁！"));
        return;
    }
    passWordDialog();
    openDialog(passWordSub, passWordView, smallDialogSize);
}

void MainWindow::applyPassLock()
{
    showLockState();
    sendCommand(CmdSystem, systemPassWord);
}

void MainWindow::onAction_UserTriggered()
{
    if (AllData::passLockOn()) {
        refuse(QStringLiteral("PassWord"), labelText("请先解锁！"));
        return;
    }
    changePassDialog();
    openDialog(changePassSub, changePassView, smallDialogSize);
}

void MainWindow::sendPassWord()
{
    sendCommand(CmdSystem, systemPassWord);
}

void MainWindow::refreshLockState()
{
    qCDebug(lcShell) << "PassLock" << AllData::ChData.PassLock;
    showLockState();
    functionView->refreshAll();
}

// Both entries and the work area follow the lock bytes, whichever lock changed.
void MainWindow::showLockState()
{
    showPassLockText(AllData::passLockOn());
    showKeyLockText(AllData::keyLockOn());
    // The keyboard lock keeps the work area blocked after the password lock ends.
    setWorkAreaLocked(AllData::editingLocked());
}

// ---- Language ----

void MainWindow::onLanguageAction(int num)
{
    if (num == AllData::language) {
        // Choosing the active language changes nothing, not even its check mark
        // that the action has just toggled.
        showLanguageChecks();
        return;
    }
    AllData::language = num;
    showLanguageChecks();
    applyLanguage(num);
}

void MainWindow::installQtCatalogue(int language)
{
    const QString file = startup::qtCatalogueFor(language);
    QApplication::removeTranslator(qtTranslator);
    if (!file.isEmpty() && qtTranslator->load(file))
        QApplication::installTranslator(qtTranslator);
    else if (!file.isEmpty())
        qCWarning(lcShell) << "Qt's own texts stay English: cannot load" << file;
}

void MainWindow::applyLanguage(int num)
{
    const QString file = startup::catalogueFor(num);
    if (translator && !file.isEmpty() && translator->load(file)) {
        // Installed once only; installing again announces the new catalogue.
        QApplication::removeTranslator(translator);
        QApplication::installTranslator(translator);
    }
    installQtCatalogue(num);
    AllData::writeConfig(startup::settingsFile(), QStringLiteral("language"), QString::number(num));
}
