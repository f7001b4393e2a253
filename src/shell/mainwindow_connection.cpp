// MainWindow: probing the ports, the handshake, reply dispatch, and the
// supervision of an established link.

#include "mainwindow.h"

#include "alldata.h"
#include "copyparamview.h"
#include "functionview.h"
#include "labeltext.h"
#include "linksettingview.h"
#include "modesettingview.h"
#include "qprogressindicator.h"
#include "shelllog.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace
{

constexpr int baudRate = 115200;
constexpr int probeOpenMs = 3000;
constexpr int awaitReplyMs = 6000;
constexpr int heartbeatMs = 3500;
constexpr int resetDelayMs = 500;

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

bool isParameterImage(const QByteArray &payload)
{
    return payload.size() >= 2 && payload.at(0) == dataReply && payload.at(1) == imageReply;
}

// Command arguments.
constexpr int queryHandshake = 0xF7;
constexpr int queryReadAll = 0xF2;
constexpr int onlineSwitch = 0xF0;
constexpr int levelReportOn = 0x7F;

} // namespace

// ---- Connecting ----

void MainWindow::onAction_OnlineTriggered()
{
    if (!AllData::currentDevice.isEmpty())
        return;
    setEnabled(false);
    candidatePorts.clear();
    for (const QString &name : portLister()) {
        qCDebug(lcShell) << "测试端口" << name;
        candidatePorts << name;
    }
    // A recall made off line went nowhere; the device reached now owes none.
    stopSession();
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
    qCDebug(lcShell) << "端口名:" << portUnderTest << candidatePorts;
    ++pendingOpens;
    emit Init(portUnderTest, baudRate);
}

void MainWindow::CommInitStatus(QString status)
{
    qCDebug(lcShell) << "MainWindow::CommInitStatus" << status;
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
    } else if (isParameterImage(buf)) {
        handleParameterImage(buf);
    } else if (buf.at(0) == dataReply && buf.size() >= 2 && buf.at(1) == levelReport) {
        handleLevelReport(buf);
    }
}

// A full image that answers no read-all is a late repeat of one already
// loaded: loading it again would undo every edit made since. Anything else
// that comes this way (reports, late handshake answers) is dispatched as usual.
void MainWindow::handleStrayReply(const QByteArray &payload, const QString &source, quint8 seq)
{
    if (isParameterImage(payload)) {
        qCWarning(lcShell).noquote() << "ignored a parameter image from" << source
                                     << "that answers no read-all, sequence byte"
                                     << QString::number(seq, 16).rightJustified(2, '0');
        return;
    }
    CommunicationData(payload, source);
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
    // A copy dialog not built yet lists the variant when it is built.
    if (copyView)
        copyView->applyDeviceType();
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
    if (mdiArea->subWindowList().contains(linkSub) && !linkSub->isHidden())
        linkView->rebuildLinkGrid();
    overlay->hide();
    recallModeDialog()->setCurrentMode(AllData::ChData.CurMode);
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
    qCDebug(lcShell) << "MainWindow::onWriteTimeout" << type << AllData::maskedHex(data);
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
// nothing of it stays over the window. A recall it has not answered has failed
// and is not reported done by a later device's image.
void MainWindow::stopSession()
{
    heartbeatTimer->stop();
    detectTimer->stop();
    resetWatchdog->stop();
    spinner->stopAnimation();
    spinner->hide();
    AllData::modeRecallPending = 0;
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

void MainWindow::zeroLevels()
{
    std::fill(std::begin(AllData::levels), std::end(AllData::levels), 0);
    emit sigUpdateLevel();
}
