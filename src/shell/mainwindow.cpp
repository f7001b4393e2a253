#include "mainwindow.h"

#include "alldata.h"
#include "changepasswordview.h"
#include "communicationexecute.h"
#include "copyparamview.h"
#include "dabout.h"
#include "functionview.h"
#include "hxsenddatahandle.h"
#include "labeltext.h"
#include "linksettingview.h"
#include "modesettingview.h"
#include "pendingwritequeue.h"
#include "qprogressindicator.h"
#include "settingview.h"
#include "startup.h"
#include "startupdefaults.h"
#include "updatedialog.h"
#include "userpasswordview.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSerialPortInfo>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <utility>

namespace
{

constexpr int baudRate = 115200;
constexpr int probeOpenMs = 3000;
constexpr int awaitReplyMs = 6000;
constexpr int heartbeatMs = 3500;
constexpr int resetDelayMs = 500;
// Silence after a factory reset beyond which the device counts as lost.
constexpr int resetAnswerMs = 10000;
constexpr int workWidth = 1290;
constexpr int workHeight = 700;
const QPoint dialogPos(600, 70);

const QSize presetDialogSize(350, 250);
const QSize linkDialogSize(450, 500);
const QSize copyDialogSize(350, 300);
const QSize smallDialogSize(350, 180);
const QSize aboutBoxSize(270, 220);

// Reply payload markers.
constexpr char handshakeReply = char(0xF7);
constexpr char busyReply = char(0xF1);
constexpr char dataReply = char(0xF2);
constexpr char levelReport = char(0xF5);
constexpr char imageReply = char(0x00);
constexpr int levelCount = 12;
const QByteArray busyPrefix = QByteArray::fromHex("F1F4FA");
constexpr char busyBegins = char(0x7E);
constexpr char busyEnds = char(0x7F);

// Command arguments.
constexpr int queryHandshake = 0xF7;
constexpr int queryReadAll = 0xF2;
constexpr int onlineSwitch = 0xF0;
constexpr int levelReportOn = 0x7F;

constexpr int factoryReset = 0xFA;
constexpr int storePreset = 0;
constexpr int recallPreset = 1;
constexpr int systemKeyLock = 3;
constexpr int systemPassWord = 4;
constexpr quint8 keyLocked = 127;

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

} // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr), mdiArea(new QMdiArea), portLister(systemSerialPorts)
{
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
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
        QStringLiteral("QLabel{background-color: rgb(0,0,0,200);color:rgb(255,255,255)}"));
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

    functionView = new FunctionView(this);
    // Neither title strip nor frame: the work area fills its sub-window.
    workSub = mdiArea->addSubWindow(functionView, Qt::FramelessWindowHint);
    workSub->setGeometry(400, 50, workWidth, workHeight);

    const auto wrap = [](QWidget *view) {
        auto *sub = new QMdiSubWindow;
        sub->setWidget(view);
        return sub;
    };
    saveModeView = new ModeSettingView(nullptr);
    saveModeSub = wrap(saveModeView);
    recallModeView = new ModeSettingView(nullptr);
    recallModeSub = wrap(recallModeView);
    linkView = new LinkSettingView(nullptr);
    linkSub = wrap(linkView);
    copyView = new CopyParamView(nullptr);
    copySub = wrap(copyView);
    settingView = new SettingView(nullptr);
    settingSub = wrap(settingView);
    changePassView = new ChangePassWordView(nullptr);
    changePassSub = wrap(changePassView);
    passWordView = new UserPassWordView(nullptr);
    passWordSub = wrap(passWordView);

    for (QWidget *view :
         {static_cast<QWidget *>(saveModeView), static_cast<QWidget *>(recallModeView),
          static_cast<QWidget *>(linkView), static_cast<QWidget *>(copyView),
          static_cast<QWidget *>(settingView), static_cast<QWidget *>(changePassView),
          static_cast<QWidget *>(passWordView)})
        view->installEventFilter(this);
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
    resetWatchdog->setInterval(resetAnswerMs);
    connect(resetWatchdog, &QTimer::timeout, this, &MainWindow::declareLinkLost);

    connect(chineseAction, &QAction::triggered, this, [this] { onLanguageAction(0); });
    connect(englishAction, &QAction::triggered, this, [this] { onLanguageAction(1); });

    // Made once, so that one result of a dialog is acted on once however often
    // the dialog has been opened.
    connect(saveModeView, &ModeSettingView::sigLoadSaveMode, this, &MainWindow::onLoadSaveMode);
    connect(recallModeView, &ModeSettingView::sigLoadSaveMode, this, &MainWindow::onLoadSaveMode);
    connect(copyView, &CopyParamView::sigCopyCHValue, this, &MainWindow::onCopyCHValue);
    connect(copyView, &CopyParamView::sigChannelUpdate, this, &MainWindow::onChannelUpdate);
    connect(passWordView, &UserPassWordView::sigPassWordsend, this, &MainWindow::applyPassLock);
    connect(changePassView, &ChangePassWordView::sigChagePassword, this, &MainWindow::sendPassWord);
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

void MainWindow::sendCommand(int cmd, int p1, int p2, int p3)
{
    sendCommandTo(AllData::currentDevice, cmd, p1, p2, p3);
}

void MainWindow::sendCommandTo(const QString &port, int cmd, int p1, int p2, int p3)
{
    ComData frame = AllData::frameBuilder(cmd, p1, p2, p3, -1, -1, -1);
    emit sigDisposeData(port, frame);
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

void MainWindow::zeroLevels()
{
    std::fill(std::begin(AllData::levels), std::end(AllData::levels), 0);
    emit sigUpdateLevel();
}

// ---- Connecting ----

void MainWindow::onAction_OnlineTriggered()
{
    if (!AllData::currentDevice.isEmpty())
        return;
    setEnabled(false);
    candidatePorts.clear();
    for (const QString &name : portLister()) {
        qDebug() << "测试端口" << name;
        candidatePorts << name;
    }
    probing = true;
    ++connectAttempt;
    showOverlay(labelText("正在连接，请稍等。"));
    connectFirstPort();
}

void MainWindow::connectFirstPort()
{
    if (!candidatePorts.isEmpty()) {
        portUnderTest = candidatePorts.takeFirst();
        ++pendingOpens;
        emit Init(portUnderTest, baudRate);
    }
    detectTimer->start(probeOpenMs);
}

void MainWindow::takeNextCandidate()
{
    portUnderTest = candidatePorts.takeFirst();
    qDebug() << "端口名:" << portUnderTest << candidatePorts;
    ++pendingOpens;
    emit Init(portUnderTest, baudRate);
}

void MainWindow::CommInitStatus(QString status)
{
    qDebug() << "MainWindow::CommInitStatus" << status;
    const bool openResult =
        status == QLatin1String("SERIAL_INIT_DONE") || status == QLatin1String("SERIAL_INIT_ERROR");
    if (openResult && pendingOpens > 0)
        --pendingOpens;
    // A port the probing has already left behind, or no probing at all.
    if (openResult && (pendingOpens > 0 || !probing))
        return;

    if (status == QLatin1String("SOCKET_INIT_DONE") ||
        status == QLatin1String("SERIAL_INIT_DONE")) {
        detectTimer->start(awaitReplyMs);
        sendCommandTo(portUnderTest, CmdQuery, queryHandshake);
    } else if (status == QLatin1String("SERIAL_INIT_ERROR")) {
        if (!candidatePorts.isEmpty()) {
            takeNextCandidate();
            return;
        }
        // Reported once: the watchdog would otherwise add a second failure.
        probing = false;
        stopSession();
        emit commclose();
        overlay->hide();
        inform(AllData::productName, labelText("联机失败!"));
        setEnabled(true);
    } else if (status.contains(QLatin1String("SERIAL_ERROR"))) {
        // A failing open reports its own result next; only an error on a port
        // already open moves on here.
        if (probing && pendingOpens == 0 && !candidatePorts.isEmpty())
            takeNextCandidate();
    }
}

void MainWindow::CommunicationDetection()
{
    if (!candidatePorts.isEmpty()) {
        takeNextCandidate();
        return;
    }
    giveUpConnecting();
}

void MainWindow::giveUpConnecting()
{
    probing = false;
    stopSession();
    overlay->hide();
    setEnabled(true);
    AllData::currentDevice = QString();
    emit sigDisconnctState();
    emit commclose();
    zeroLevels();
    inform(AllData::productName, labelText("网络异常，请检查相应的接口 !"));
}

// ---- Replies ----

void MainWindow::CommunicationData(QByteArray buf, QString string)
{
    if (buf.isEmpty())
        return;
    if (buf.at(0) == handshakeReply) {
        if (string == portUnderTest)
            handleHandshakeAnswer(buf, string);
        return;
    }
    if (AllData::currentDevice.isEmpty() || string != AllData::currentDevice)
        return;
    // Still alive after a factory reset: wait on for its busy end or image.
    if (resetWatchdog->isActive())
        resetWatchdog->start();
    if (buf.at(0) == busyReply) {
        handleBusyReport(buf);
    } else if (buf.at(0) == dataReply && buf.size() >= 2) {
        if (buf.at(1) == levelReport)
            handleLevelReport(buf);
        else if (buf.at(1) == imageReply)
            handleParameterImage(buf);
    }
}

void MainWindow::handleHandshakeAnswer(const QByteArray &buf, const QString &port)
{
    if (buf.size() < 3)
        return;
    // Only an accepted answer names the device's variant.
    const QByteArray previous = std::exchange(AllData::DeviceType, buf.mid(1, 2));
    if (AllData::deviceVariant() == 0) {
        AllData::DeviceType = previous;
        return;
    }
    probing = false;
    detectTimer->start(awaitReplyMs);
    AllData::currentDevice = port;
    functionView->applyDeviceType();
    candidatePorts.clear();
    showUpdateBox = true;
    sendCommand(CmdOnline, onlineSwitch, 1);
    sendCommand(CmdQuery, queryReadAll, 0);
}

void MainWindow::handleBusyReport(const QByteArray &buf)
{
    if (buf.size() < 4 || !buf.startsWith(busyPrefix))
        return;
    if (buf.at(3) == busyBegins) {
        spinner->show();
        spinner->startAnimation();
    } else if (buf.at(3) == busyEnds) {
        spinner->hide();
        resetWatchdog->stop();
        detectTimer->start(awaitReplyMs);
        showUpdateBox = true;
        clearLinks();
        sendCommand(CmdQuery, queryReadAll, 0);
        heartbeatTimer->start(heartbeatMs);
    }
}

void MainWindow::handleLevelReport(const QByteArray &buf)
{
    if (buf.size() < 2 + levelCount)
        return;
    for (int i = 0; i < levelCount; ++i)
        AllData::levels[i] = static_cast<qint8>(buf.at(2 + i));
    emit sigUpdateLevel();
}

void MainWindow::handleParameterImage(QByteArray &buf)
{
    if (buf.size() < 2 + AllData::ImageSize)
        return;
    detectTimer->stop();
    resetWatchdog->stop();
    if (!heartbeatTimer->isActive())
        heartbeatTimer->start(heartbeatMs);
    QByteArray image = buf.mid(2);
    AllData::parseImage(image);
    refreshLockState();
    if (mdiArea->subWindowList().contains(linkSub) && !linkSub->isHidden()) {
        qDebug() << "经过";
        linkView->rebuildLinkGrid();
    }
    overlay->hide();
    recallModeView->setCurrentMode(AllData::ChData.CurMode);
    setEnabled(true);
    emit sigconnctState();
    sendCommand(CmdLevelReport, levelReportOn);
    if (showUpdateBox) {
        QMessageBox::information(this, AllData::productName, labelText("数据更新完成!"),
                                 QMessageBox::Yes);
        showProductTitle();
        showUpdateBox = false;
    }
    if (AllData::modeRecallPending) {
        AllData::modeRecallPending = 0;
        QMessageBox::information(this, AllData::productName, labelText("调用模式完成！"),
                                 QMessageBox::Yes);
    }
}

// ---- Link supervision ----

void MainWindow::SendHeartBeatData()
{
    sendCommand(CmdHeartbeat);
}

void MainWindow::onWriteTimeout(QString type, QByteArray data)
{
    qDebug() << "MainWindow::onWriteTimeout" << type << AllData::maskedHex(data);
    // While probing only the port under test can fail the attempt.
    if (probing && type != portUnderTest)
        return;
    if (!candidatePorts.isEmpty()) {
        takeNextCandidate();
        return;
    }
    declareLinkLost();
}

void MainWindow::declareLinkLost()
{
    probing = false;
    stopSession();
    overlay->hide();
    setEnabled(true);
    scheduleReset();
    zeroLevels();
    inform(labelText("网络超时"), labelText("连接超时!"));
}

// Whatever ends a device's session: none of its timers fires later and
// nothing of it stays over the window.
void MainWindow::stopSession()
{
    heartbeatTimer->stop();
    detectTimer->stop();
    resetWatchdog->stop();
    spinner->stopAnimation();
    spinner->hide();
}

// The clean-up belongs to the attempt that armed it: a connect started in
// the meantime keeps the port it opened.
void MainWindow::scheduleReset()
{
    const int attempt = connectAttempt;
    QTimer::singleShot(resetDelayMs, this, [this, attempt] {
        if (attempt == connectAttempt)
            resetLink();
    });
}

void MainWindow::onAction_BreakTriggered()
{
    if (AllData::currentDevice.isEmpty())
        return;
    showProductTitle();
    showUpdateBox = false;
    stopSession();
    sendCommand(CmdOnline, onlineSwitch, 0);
    scheduleReset();
    inform(AllData::productName, labelText("连接断开"));
}

void MainWindow::resetLink()
{
    stopSession();
    AllData::currentDevice = QString();
    emit sigDisconnctState();
    emit commclose();
    clearLinks();
}

void MainWindow::clearLinks()
{
    for (InChannel &in : AllData::ChData.InCh)
        in.LinkList.clear();
    for (OutChannel &out : AllData::ChData.OutCh)
        out.LinkList.clear();
    std::fill(std::begin(AllData::ChData.LinkIN), std::end(AllData::ChData.LinkIN), 0);
    std::fill(std::begin(AllData::ChData.LinkOUT), std::end(AllData::ChData.LinkOUT), 0);
}

// ---- Start-up defaults ----

void MainWindow::initChannelData()
{
    startupdefaults::apply(AllData::ChData, configuredPassWord());
    functionView->refreshAll();
}

// ---- Dialogs, tool bar, locks and language ----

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
        saveModeView->setSaveMode(true);
        openDialog(saveModeSub, saveModeView, presetDialogSize);
        saveModeView->setTitleText(labelText("存储当前数据到设备"));
        break;
    case 1:
        if (refuseWhileLocked())
            return;
        recallModeView->setSaveMode(false);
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
        copyView->fillChannelCombos();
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
        resetWatchdog->start();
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

void MainWindow::onActoin_Locktriggered() {}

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
    qDebug() << "KeyLock" << d.KeyLock;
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
    openDialog(changePassSub, changePassView, smallDialogSize);
}

void MainWindow::sendPassWord()
{
    sendCommand(CmdSystem, systemPassWord);
}

void MainWindow::refreshLockState()
{
    qDebug() << "PassLock" << AllData::ChData.PassLock;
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

void MainWindow::applyLanguage(int num)
{
    const QString file = startup::catalogueFor(num);
    if (translator && !file.isEmpty() && translator->load(file)) {
        // Installed once only; installing again announces the new catalogue.
        QApplication::removeTranslator(translator);
        QApplication::installTranslator(translator);
    }
    AllData::writeConfig(startup::settingsFile(), QStringLiteral("language"), QString::number(num));
}

void MainWindow::onDisposeData(ComData &CData)
{
    PendingWriteQueue::add(PendingWrite{QString(), CData.data, CData.check});
    emit sigUpdateWrite();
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
        qDebug() << "窗口状态已被更改";
    QMainWindow::changeEvent(event);
}
