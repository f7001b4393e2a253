#include "dialogguards.h"

#include "alldata.h"
#include "labeltext.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace DialogGuards
{

void inform(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    // The button needs its own sheet too: the parent's colour still wins
    // over the box's for it.
    const QString readable = QStringLiteral("color: rgb(0, 0, 0);");
    box.setStyleSheet(readable);
    for (QAbstractButton *button : box.buttons())
        button->setStyleSheet(readable);
    box.exec();
}

bool refuseWhileLocked(QWidget *parent)
{
    if (!AllData::editingLocked())
        return false;
    // Worded and titled as the tool bar's own refusal.
    inform(parent, QStringLiteral("Lock"), labelText("请先解锁！"));
    return true;
}

bool refuseWithoutDevice(QWidget *parent)
{
    if (!AllData::currentDevice.isEmpty())
        return false;
    inform(parent, AllData::productName, labelText("设备未连接"));
    return true;
}

} // namespace DialogGuards
