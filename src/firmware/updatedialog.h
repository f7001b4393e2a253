#ifndef UPDATEDIALOG_H
#define UPDATEDIALOG_H

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

class UpdateThread;

namespace Ui
{
class UpdateDialog;
}

// The modal dialog that loads a firmware file into a processor: it tries the
// serial ports one after another until a bootloader answers, shows the
// worker's progress and reports completion and failures. It uses a serial
// port of its own, apart from the device link.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    using PortLister = std::function<QStringList()>;

    explicit UpdateDialog(QWidget *parent = nullptr);
    // Ends the worker: its port is free again afterwards.
    ~UpdateDialog() override;

    // Where the candidate ports come from; by default the serial ports the
    // system lists.
    void setPortLister(PortLister lister);
    // Retry interval and post-handshake pause of the worker (tests only).
    void setTimings(int retryMs, int pauseMs);
    bool isUpdating() const;

    // Refused while an update runs, so Escape never orphans a transfer.
    void reject() override;

signals:
    void ReadyWrite(QString flag, QString portName, int baudRate);
    void closeSerial();

public slots:
    void on_file_select_clicked();
    void on_updata_clicked();
    void UpData_wait(int value);
    void error_window(int code);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void tryNextPort();
    QString noPortLeftText() const;
    void fail(const QString &text);
    bool refuseWhileUpdating();
    void inform(const QString &text);

    std::unique_ptr<Ui::UpdateDialog> ui;
    QStringList portList;
    // Of the current update: every port tried, and those that would not open.
    QStringList triedPorts;
    QStringList unopenedPorts;
    int baudRate = 115200;
    std::unique_ptr<UpdateThread> updateThread;
    PortLister portLister;
    bool updating = false;
};

#endif // UPDATEDIALOG_H
