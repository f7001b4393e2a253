#include "dialogguards.h"

#include "alldata.h"
#include "labeltext.h"

#include <QMessageBox>

namespace DialogGuards
{

bool refuseWhileLocked(QWidget *parent)
{
    if (!AllData::editingLocked())
        return false;
    // Worded and titled as the tool bar's own refusal.
    QMessageBox::information(parent, QStringLiteral("Lock"), labelText("请先解锁！"),
                             QMessageBox::Ok, QMessageBox::NoButton);
    return true;
}

bool refuseWithoutDevice(QWidget *parent)
{
    if (!AllData::currentDevice.isEmpty())
        return false;
    QMessageBox::information(parent, AllData::productName, labelText("设备未连接"), QMessageBox::Ok,
                             QMessageBox::NoButton);
    return true;
}

} // namespace DialogGuards
