/*
 * Runs a firmware update from the dialog by driving an UpdateThread worker through signals: a
 * click lists the serial ports, then hands the file path, one port and the line rate to the
 * worker. Progress moves the bar, and a value of 100 ends the update. Port-related errors move on
 * to the next listed port, while any other error ends the update with a message. The updating flag
 * gates late reports and refuses closing, and triedPorts and unopenedPorts build the final message
 * once no port answers.
 */
#include "updatedialog.h"
#include "ui_updatedialog.h"

#include "updatethread.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QSerialPortInfo>

namespace
{

// Every attempt runs at this rate, because each click resets baudRate to it.
constexpr int LineRate = 115200;

QStringList systemSerialPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

// The bootloader's own texts, shown as they are.
QString bootloaderErrorText(int code)
{
    // Codes 1 to 5 are the bootloader's own; any other code yields an empty text, so the caller
    // shows a generic message with the number.
    switch (code) {
    case 1:
        return QStringLiteral("文件传输头文件出错");
    case 2:
        return QStringLiteral("帧数出错");
    case 3:
        return QStringLiteral("校验和出错");
    case 4:
        return QStringLiteral("设备没有响应");
    case 5:
        return QStringLiteral("设备出现错");
    default:
        return {};
    }
}

const QString NoAnswerText = QStringLiteral("设备没有响应");

} // namespace

UpdateDialog::UpdateDialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::UpdateDialog>()),
      updateThread(std::make_unique<UpdateThread>(this)), portLister(systemSerialPorts)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);

    UpdateThread *const worker = updateThread.get();
    // The worker lives in its own thread, so these connections cross threads and the worker's
    // slots run there.
    connect(this, &UpdateDialog::ReadyWrite, worker, &UpdateThread::init);
    connect(worker, &UpdateThread::progress, ui->progressBar, &QProgressBar::setValue);
    connect(worker, &UpdateThread::progress, this, &UpdateDialog::UpData_wait);
    connect(worker, &UpdateThread::error, this, &UpdateDialog::error_window);
    connect(this, &UpdateDialog::closeSerial, worker, &UpdateThread::closeSerial);
}

UpdateDialog::~UpdateDialog()
{
    // First, while the dialog still exists: the worker closes its port in its
    // own thread and its thread ends before anything else goes.
    updateThread.reset();
}

void UpdateDialog::setPortLister(PortLister lister)
{
    portLister = std::move(lister);
}

void UpdateDialog::setTimings(int retryMs, int pauseMs)
{
    updateThread->setTimings(retryMs, pauseMs);
}

bool UpdateDialog::isUpdating() const
{
    return updating;
}

void UpdateDialog::on_file_select_clicked()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("打开数据"), QString(), tr("Corvane Files(*.bin)"));
    ui->label_address->setText(path);
}

void UpdateDialog::on_updata_clicked()
{
    if (ui->label_address->text().isEmpty()) {
        inform(tr("请先选择更新文件!"));
        return;
    }
    setEnabled(false);
    // The port list is taken fresh on each click, and both record lists are emptied so the final
    // message covers only this run.
    portList = portLister();
    triedPorts.clear();
    unopenedPorts.clear();
    baudRate = LineRate;
    // With no port to try, the result is reported exactly like a port that never answered.
    if (portList.isEmpty()) {
        inform(NoAnswerText);
        setEnabled(true);
        return;
    }
    updating = true;
    tryNextPort();
}

void UpdateDialog::tryNextPort()
{
    // Callers ensure portList is not empty; the port taken is recorded so error_window can blame
    // triedPorts.last().
    triedPorts << portList.takeFirst();
    emit ReadyWrite(ui->label_address->text(), triedPorts.last(), baudRate);
}

// Example: if ports A and B were tried and only B would not open, the no-answer text is followed
// by B; if both failed to open, only the unopened line appears.
QString UpdateDialog::noPortLeftText() const
{
    if (unopenedPorts.isEmpty())
        return NoAnswerText;
    const QString unopened = tr("无法打开串口: %1").arg(unopenedPorts.join(QStringLiteral(", ")));
    if (unopenedPorts.size() == triedPorts.size())
        return unopened;
    return NoAnswerText + QLatin1Char('\n') + unopened;
}

void UpdateDialog::UpData_wait(int value)
{
    // Values below 100 only move the bar, through the other progress connection.
    if (value != 100 || !updating)
        return;
    emit closeSerial();
    updating = false;
    setEnabled(true);
    inform(tr("更新已经完成"));
    ui->progressBar->setValue(0);
}

void UpdateDialog::error_window(int code)
{
    // A late report of an update that has already ended changes nothing.
    if (!updating)
        return;
    switch (code) {
    // The unopened port is recorded, then it is handled like any other port failure.
    case UpdateThread::ErrorPortNotOpened:
        unopenedPorts << triedPorts.last();
        Q_FALLTHROUGH();
    case UpdateThread::ErrorNoAnswer:
    case UpdateThread::ErrorPort:
        // Another port remains, so the update continues there instead of failing.
        if (!portList.isEmpty())
            tryNextPort();
        else
            fail(noPortLeftText());
        return;
    case UpdateThread::ErrorFileUnreadable:
        fail(tr("无法读取更新文件!"));
        return;
    case UpdateThread::ErrorFileEmpty:
        fail(tr("更新文件是空的!"));
        return;
    case UpdateThread::ErrorFileTooLarge:
        fail(tr("更新文件太大(最大16 MiB)!"));
        return;
    default: {
        const QString text = bootloaderErrorText(code);
        fail(text.isEmpty() ? tr("更新失败(错误代码 %1)").arg(code) : text);
        return;
    }
    }
}

void UpdateDialog::fail(const QString &text)
{
    // The worker stops and frees the port, and with nothing running the bar
    // no longer holds a value that would refuse the close.
    emit closeSerial();
    updating = false;
    ui->progressBar->setValue(0);
    inform(text);
    setEnabled(true);
}

void UpdateDialog::closeEvent(QCloseEvent *event)
{
    // Both the close button and Escape go through the same refusal.
    if (refuseWhileUpdating()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void UpdateDialog::reject()
{
    if (refuseWhileUpdating())
        return;
    QDialog::reject();
}

bool UpdateDialog::refuseWhileUpdating()
{
    if (!updating)
        return false;
    inform(tr("请等待固件更新完成!"));
    return true;
}

void UpdateDialog::inform(const QString &text)
{
    QMessageBox::information(this, tr("更新"), text, QMessageBox::Ok);
}
