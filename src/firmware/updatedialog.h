#ifndef UPDATEDIALOG_H
#define UPDATEDIALOG_H

#include <QDialog>

// Firmware update dialog; it opens a serial port of its own. For now only the
// window the main window runs modally.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateDialog(QWidget *parent = nullptr);
};

#endif // UPDATEDIALOG_H
