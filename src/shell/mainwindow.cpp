// MainWindow: building the window, its menus and sub-windows, retranslation,
// the start-up values and the window's own events. Connecting lives in
// mainwindow_connection.cpp, the commands in mainwindow_commands.cpp.

#include "mainwindow.h"

#include "alldata.h"
#include "changepasswordview.h"
#include "communicationexecute.h"
#include "copyparamview.h"
#include "functionview.h"
#include "hxsenddatahandle.h"
#include "labeltext.h"
#include "linksettingview.h"
#include "modesettingview.h"
#include "pendingwritequeue.h"
#include "qprogressindicator.h"
#include "settingview.h"
#include "shelllog.h"
#include "startup.h"
#include "startupdefaults.h"
#include "userpasswordview.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSerialPortInfo>
#include <QTimer>
#include <QTranslator>

namespace
{

constexpr int workWidth = 1290;
constexpr int workHeight = 700;

// The password from the settings file; the store falls back to its default
// when the entry is missing or not six digits.
QString configuredPassWord()
{
    QString value;
    AllData::readConfig(startup::settingsFile(), QStringLiteral("password"), value);
    return value;
}

QStringList systemSerialPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

// A dialog view in a sub-window of its own, built inside it: a view moved in
// after it is built would take on its style a second time. The window watches
// the view's close. Results are connected once, where the view is built, so
// that one result is acted on once however often the dialog is opened.
template <typename View> View *buildDialog(QMdiSubWindow *&sub, QObject *closeWatcher)
{
    sub = new QMdiSubWindow;
    auto *view = new View(sub);
    sub->setWidget(view);
    view->installEventFilter(closeWatcher);
    return view;
}

// The dialog in view, built and wired by wire on first use.
template <typename View, typename Wire>
View *dialogOnce(View *&view, QMdiSubWindow *&sub, QObject *closeWatcher, Wire wire)
{
    if (!view) {
        view = buildDialog<View>(sub, closeWatcher);
        wire(view);
    }
    return view;
}

} // namespace

MainWindow::MainWindow(FunctionView::EditorPages editorPages)
    : QMainWindow(nullptr), mdiArea(new QMdiArea), editorPages(editorPages),
      portLister(systemSerialPorts), qtTranslator(new QTranslator(this))
{
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    // Closing a dialog brings back the one used before it, not the work area
    // (the first window made), which would cover every other open dialog.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);

    AllData::versionText = QStringLiteral("V2.5.6");
    AllData::productName = QStringLiteral("Velmora");
    AllData::releaseDate = QStringLiteral("2023.3.14");
    showProductTitle();

    buildOverlay();
    initWidget();
    makeConnections();
    retranslate();
    initChannelData();
}

// A dialog's sub-window leaves the area whenever the dialog closes, so the
// area cannot own it; the window does, and the view goes with it.
MainWindow::~MainWindow()
{
    for (QMdiSubWindow *sub :
         {saveModeSub, recallModeSub, linkSub, copySub, settingSub, changePassSub, passWordSub})
        delete sub;
}

void MainWindow::buildOverlay()
{
    overlay = new QLabel(this);
    overlay->setObjectName(QStringLiteral("overlay"));
    QFont font = overlay->font();
    font.setPointSize(20);
    font.setBold(true);
    overlay->setFont(font);
    overlay->setAlignment(Qt::AlignCenter);
    overlay->setStyleSheet(
        QStringLiteral("QLabel{background-color: rgba(0,0,0,200);color:rgb(255,255,255)}"));
    overlay->setGeometry(0, 0, width(), height());
    overlay->hide();
}

void MainWindow::initWidget()
{
    buildMenus();
    buildSubWindows();
}

void MainWindow::buildMenus()
{
    // Owned here but never placed: nothing shows or triggers them.
    newDeviceMenu = new QMenu(tr("新设备(&Y)"), this);
    importDeviceMenu = new QMenu(tr("导入设备文件(&Z)"), this);
    seriesMenu1 = new QMenu(QStringLiteral("*Arvel(&D)"), newDeviceMenu);
    seriesMenu2 = new QMenu(QStringLiteral("Brisa(&F)"), newDeviceMenu);

    QMenuBar *bar = menuBar();
    connectAction = bar->addAction(tr("联机(&Y)"));
    connectAction->setObjectName(QStringLiteral("connectAction"));
    disconnectAction = bar->addAction(tr("断开(&X)"));
    disconnectAction->setObjectName(QStringLiteral("disconnectAction"));
    languageMenu = bar->addMenu(tr("语言(&L)"));
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    userMenu = bar->addMenu(tr("用户(&K)"));
    userMenu->setObjectName(QStringLiteral("userMenu"));
    updateAction = bar->addAction(tr("更新(&U)"));
    updateAction->setObjectName(QStringLiteral("updateAction"));
    exitAction = bar->addAction(tr("退出(&Z)"));
    exitAction->setObjectName(QStringLiteral("exitAction"));

    changePassAction = new QAction(tr("修改密码(&M)"), this);
    changePassAction->setObjectName(QStringLiteral("changePassAction"));
    passWordAction = new QAction(tr("密码(&V)"), this);
    passWordAction->setObjectName(QStringLiteral("passWordAction"));
    lockAction = new QAction(tr("锁定(&D)"), this);
    lockAction->setObjectName(QStringLiteral("lockAction"));
    userMenu->addAction(changePassAction);
    userMenu->addAction(passWordAction);
    userMenu->addAction(lockAction);

    chineseAction = new QAction(tr("中文(&C)"), this);
    chineseAction->setObjectName(QStringLiteral("chineseAction"));
    chineseAction->setCheckable(true);
    englishAction = new QAction(tr("英文(&E)"), this);
    englishAction->setObjectName(QStringLiteral("englishAction"));
    englishAction->setCheckable(true);
    languageMenu->addAction(chineseAction);
    languageMenu->addAction(englishAction);

    newDeviceMenu->addMenu(seriesMenu1);
    newDeviceMenu->addMenu(seriesMenu2);
    const char *const shortcuts[4] = {"Alt + D", "Alt + P", "Alt + 3", "Alt + 4"};
    for (int i = 0; i < 4; ++i) {
        modelActions1[i] = seriesMenu1->addAction(QString());
        modelActions1[i]->setShortcut(QKeySequence(QString::fromLatin1(shortcuts[i])));
        modelActions1[i]->setCheckable(true);
        modelActions2[i] = seriesMenu2->addAction(QString());
    }
    modelActions1[0]->setChecked(true);
}

void MainWindow::buildSubWindows()
{
    spinner = new QProgressIndicator(this);
    spinner->setObjectName(QStringLiteral("spinner"));
    spinner->setColor(Qt::black);
    spinner->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,200);"));
    spinner->hide();

    // Each view is built inside its sub-window: a view built elsewhere and
    // then moved in would take on its whole style a second time.
    // Neither title strip nor frame: the work area fills its sub-window.
    // The sub-window is made as the area makes one for a plain widget.
    auto *sub = new QMdiSubWindow(mdiArea->viewport(), Qt::FramelessWindowHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    functionView = new FunctionView(sub, editorPages);
    sub->setWidget(functionView);
    workSub = mdiArea->addSubWindow(sub, Qt::FramelessWindowHint);
    workSub->setGeometry(400, 50, workWidth, workHeight);

    // The link and settings dialogs are built with the window: the link grid
    // keeps owners from one image to the next, and the settings title stays
    // in the language it was built in. The other dialogs wait until reached.
    linkView = buildDialog<LinkSettingView>(linkSub, this);
    settingView = buildDialog<SettingView>(settingSub, this);
}

// A dialog built later than the window reads the current values and is built
// in the current language, as the window's own copy would show them by then.
ModeSettingView *MainWindow::saveModeDialog()
{
    return dialogOnce(saveModeView, saveModeSub, this, [this](ModeSettingView *view) {
        connect(view, &ModeSettingView::sigLoadSaveMode, this, &MainWindow::onLoadSaveMode);
    });
}

ModeSettingView *MainWindow::recallModeDialog()
{
    return dialogOnce(recallModeView, recallModeSub, this, [this](ModeSettingView *view) {
        connect(view, &ModeSettingView::sigLoadSaveMode, this, &MainWindow::onLoadSaveMode);
    });
}

CopyParamView *MainWindow::copyDialog()
{
    return dialogOnce(copyView, copySub, this, [this](CopyParamView *view) {
        connect(view, &CopyParamView::sigCopyCHValue, this, &MainWindow::onCopyCHValue);
        connect(view, &CopyParamView::sigChannelUpdate, this, &MainWindow::onChannelUpdate);
    });
}

ChangePassWordView *MainWindow::changePassDialog()
{
    return dialogOnce(changePassView, changePassSub, this, [this](ChangePassWordView *view) {
        connect(view, &ChangePassWordView::sigChagePassword, this, &MainWindow::sendPassWord);
    });
}

UserPassWordView *MainWindow::passWordDialog()
{
    return dialogOnce(passWordView, passWordSub, this, [this](UserPassWordView *view) {
        connect(view, &UserPassWordView::sigPassWordsend, this, &MainWindow::applyPassLock);
    });
}

void MainWindow::makeConnections()
{
    auto *link = communication::CommunicationExecute::instance();
    auto *handler = HXSendDatahandle::instance();

    connect(connectAction, &QAction::triggered, this, &MainWindow::onAction_OnlineTriggered);
    connect(exitAction, &QAction::triggered, this, &MainWindow::onAction_CloseTriggered);
    connect(disconnectAction, &QAction::triggered, this, &MainWindow::onAction_BreakTriggered);
    connect(updateAction, &QAction::triggered, this, &MainWindow::onAction_update);
    connect(changePassAction, &QAction::triggered, this, &MainWindow::onAction_UserTriggered);
    connect(passWordAction, &QAction::triggered, this, &MainWindow::onAction_PassWordTriggered);
    connect(lockAction, &QAction::triggered, this, &MainWindow::onAction_LockedTriggered);
    connect(functionView, &FunctionView::sigToolButtonClicked, this,
            &MainWindow::onToolButtonClicked);
    connect(functionView, &FunctionView::sigDataInit, this, &MainWindow::refreshLockState);
    connect(this, &MainWindow::sigUpdateWrite, link,
            &communication::CommunicationExecute::onUpdateWrite);
    connect(this, qOverload<QString, int>(&MainWindow::Init), link,
            qOverload<QString, int>(&communication::CommunicationExecute::onDeviceInit));
    connect(link, &communication::CommunicationExecute::sigDeviceStatus, this,
            &MainWindow::CommInitStatus);
    connect(link, &communication::CommunicationExecute::ReadyRead, this,
            &MainWindow::CommunicationData);
    connect(link, &communication::CommunicationExecute::sigStrayReply, this,
            [this](const QByteArray &payload, const QString &source, quint8 seq) {
                handleStrayReply(payload, source, seq);
            });
    connect(link, &communication::CommunicationExecute::sigWriteTimeout, this,
            &MainWindow::onWriteTimeout);
    connect(this, &MainWindow::commclose, link, &communication::CommunicationExecute::Close);
    connect(this, &MainWindow::sigDisposeData, handler, &HXSendDatahandle::onDisposeData);
    connect(handler, &HXSendDatahandle::sigUpdateWrite, link,
            &communication::CommunicationExecute::onUpdateWrite);
    connect(this, &MainWindow::sigconnctState, functionView, &FunctionView::sigconnctState);
    connect(this, &MainWindow::sigDisconnctState, functionView, &FunctionView::sigDisconnctState);
    connect(this, &MainWindow::sigUpdateLevel, functionView, &FunctionView::sigUpdateLevel);

    detectTimer = new QTimer(this);
    detectTimer->setObjectName(QStringLiteral("detectTimer"));
    connect(detectTimer, &QTimer::timeout, this, &MainWindow::CommunicationDetection);
    heartbeatTimer = new QTimer(this);
    heartbeatTimer->setObjectName(QStringLiteral("heartbeatTimer"));
    connect(heartbeatTimer, &QTimer::timeout, this, &MainWindow::SendHeartBeatData);
    resetWatchdog = new QTimer(this);
    resetWatchdog->setObjectName(QStringLiteral("resetWatchdog"));
    resetWatchdog->setSingleShot(true);
    connect(resetWatchdog, &QTimer::timeout, this, &MainWindow::declareLinkLost);

    connect(chineseAction, &QAction::triggered, this, [this] { onLanguageAction(0); });
    connect(englishAction, &QAction::triggered, this, [this] { onLanguageAction(1); });
}

void MainWindow::retranslate()
{
    disconnectAction->setText(labelText("断开(&X)"));
    connectAction->setText(labelText("联机(&Y)"));
    languageMenu->setTitle(labelText("语言(&L)"));
    updateAction->setText(labelText("更新(&U)"));
    exitAction->setText(labelText("退出(&Z)"));
    userMenu->setTitle(labelText("用户(&K)"));
    changePassAction->setText(labelText("修改密码(&M)"));
    passWordAction->setText(labelText("密码(&V)"));
    lockAction->setText(labelText("锁定(&D)"));
    chineseAction->setText(labelText("中文(&C)"));
    englishAction->setText(labelText("英文(&E)"));
    newDeviceMenu->setTitle(labelText("新设备(&Y)"));
    importDeviceMenu->setTitle(labelText("导入设备文件(&Z)"));
    seriesMenu1->setTitle(labelText("*Arvel(&D)"));
    seriesMenu2->setTitle(labelText("Brisa(&F)"));
    const char *const models1[4] = {"Arvel-1", "Arvel-2", "Arvel-3", "Arvel-4"};
    const char *const models2[4] = {"Brisa-1", "Brisa-2", "Brisa-2", "Brisa-3"};
    for (int i = 0; i < 4; ++i) {
        modelActions1[i]->setText(tr(models1[i]));
        modelActions2[i]->setText(tr(models2[i]));
    }

    showLanguageChecks();
}

void MainWindow::showLanguageChecks()
{
    const bool chinese = AllData::language == 0;
    chineseAction->setChecked(chinese);
    englishAction->setChecked(!chinese);
}

void MainWindow::setTranslator(QTranslator *translator)
{
    this->translator = translator;
}

void MainWindow::setPortLister(PortLister lister)
{
    portLister = std::move(lister);
}

void MainWindow::showOverlay(const QString &text)
{
    overlay->setText(text);
    overlay->raise();
    overlay->setGeometry(0, 0, width(), height());
    overlay->show();
}

void MainWindow::inform(const QString &title, const QString &text)
{
    QMessageBox::information(this, title, text, QMessageBox::Ok);
}

void MainWindow::showProductTitle()
{
    setWindowTitle(AllData::productName + QLatin1Char(' ') + AllData::versionText);
}

void MainWindow::initChannelData()
{
    startupdefaults::apply(AllData::ChData, configuredPassWord());
    functionView->refreshAll();
}

QMdiSubWindow *MainWindow::dialogSubWindow(const QObject *view) const
{
    const std::pair<const QObject *, QMdiSubWindow *> pairs[] = {
        {saveModeView, saveModeSub}, {recallModeView, recallModeSub},
        {linkView, linkSub},         {copyView, copySub},
        {settingView, settingSub},   {changePassView, changePassSub},
        {passWordView, passWordSub}};
    for (const auto &pair : pairs)
        if (pair.first == view)
            return pair.second;
    return nullptr;
}

// ---- Window events ----

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        if (QMdiSubWindow *sub = dialogSubWindow(watched))
            mdiArea->removeSubWindow(sub);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    spinner->setGeometry(0, 0, mdiArea->width(), mdiArea->height());
    if (workSub) {
        const QWidget *area = centralWidget();
        workSub->setGeometry(area->width() / 2 - workWidth / 2, area->height() / 2 - workHeight / 2,
                             workWidth, workHeight);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    mdiArea->closeAllSubWindows();
    if (mdiArea->currentSubWindow())
        event->ignore();
    else
        event->accept();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::WindowStateChange)
        qCDebug(lcShell) << "窗口状态已被更改";
    QMainWindow::changeEvent(event);
}

// ---- Kept for the interface ----

// Kept for the interface: no entry is connected to it.
void MainWindow::onActoin_Locktriggered() {}

// Kept for the interface: a second producer for the write queue that no
// connection reaches; its writes name no device.
void MainWindow::onDisposeData(ComData &CData)
{
    PendingWriteQueue::add(PendingWrite{QString(), CData.data, CData.check});
    emit sigUpdateWrite();
}
