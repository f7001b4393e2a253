/*
 * Declares the device list widget, its table model, the fixed connection-type and row-count
 * choices, and the row count saved while the table is hidden.
 */
#ifndef DEVICEVIEW_H
#define DEVICEVIEW_H

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class QStandardItemModel;

namespace Ui
{
class DeviceView;
}

// A list of devices, each shown off line; it talks to no device.
class DeviceView : public QWidget
{
    Q_OBJECT

public:
    explicit DeviceView(QWidget *parent = nullptr);
    ~DeviceView() override;

public slots:
    void onTabelViewClicked(QModelIndex index);
    void onAddTableViewActived(int index);
    void on_CheckBox_Conceal_clicked(bool checked);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setCaptions();
    void setUpTable();
    void fillRows(int count);
    void removeAllRows();

    Ui::DeviceView *ui;
    QStandardItemModel *model = nullptr;
    const QStringList connectTypes{"USB", "RS485", "TCP IP"};
    // Row counts offered in the amount box; an activated index is looked up here.
    const QStringList deviceCounts{"5", "10", "15", "20", "25", "30", "35", "40"};
    // Row count saved when hiding; 0 means there is no count to restore.
    int rememberedRows = 0;
};

#endif // DEVICEVIEW_H
