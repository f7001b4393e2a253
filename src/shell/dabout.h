#ifndef DABOUT_H
#define DABOUT_H

#include <QDialog>

namespace Ui
{
class DAbout;
}

// Product name, version and release date; the text is fixed when the box is built.
class DAbout : public QDialog
{
    Q_OBJECT

public:
    explicit DAbout(QWidget *parent = nullptr);
    ~DAbout() override;

private:
    Ui::DAbout *ui;
};

#endif // DABOUT_H
