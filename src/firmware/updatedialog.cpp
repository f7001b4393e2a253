#include "updatedialog.h"

UpdateDialog::UpdateDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UpdateDialog"));
}
