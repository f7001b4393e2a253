/*
 * Fills a two-column table with numbered device rows, all marked Off-Line. Beside the table sit
 * three combo boxes: connection type, a device ID from 1 to 40, and a row count. Choosing a count
 * rebuilds the table with that many rows, and clicking a row selects the matching ID. The hide box
 * swaps the rows for one blank row and later rebuilds the remembered number.
 */
#include "deviceview.h"
#include "ui_deviceview.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItem>
#include <QStandardItemModel>

namespace
{
constexpr int ColumnWidth = 140;
constexpr int DeviceIdCount = 40;

// Items in the first column are left-aligned; the Status column keeps the default alignment.
QStandardItem *leftAlignedItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}
} // namespace

DeviceView::DeviceView(QWidget *parent) : QWidget(parent), ui(new Ui::DeviceView)
{
    ui->setupUi(this);
    setCaptions();
    setUpTable();
    connect(ui->tableView, &QTableView::clicked, this, &DeviceView::onTabelViewClicked);
    connect(ui->ComboBox_Amount, QOverload<int>::of(&QComboBox::activated), this,
            &DeviceView::onAddTableViewActived);
}

DeviceView::~DeviceView()
{
    delete ui;
}

void DeviceView::setCaptions()
{
    ui->Label_ConnectType->setText(QLabel::tr("连接类型："));
    ui->Label_DeviceID->setText(QLabel::tr("设备ID："));
    ui->Label_Amount->setText(QLabel::tr("数目"));
    ui->CheckBox_Conceal->setText(QLabel::tr("隐藏"));
}

void DeviceView::setUpTable()
{
    setWindowTitle("Device List");
    ui->ComboBox_ConnectType->addItems(connectTypes);
    ui->ComboBox_Amount->addItems(deviceCounts);
    // Forty entries, IDs 1 to 40, one for each row that the largest count can make.
    for (int id = 1; id <= DeviceIdCount; ++id)
        ui->ComboBox_DeviceID->addItem(QString("ID：%1").arg(id));
    ui->ComboBox_ConnectType->setCurrentIndex(0);
    ui->ComboBox_Amount->setCurrentIndex(0);
    ui->ComboBox_DeviceID->setCurrentIndex(0);
    rememberedRows = 0;

    model = new QStandardItemModel(0, 2, this);
    model->setHorizontalHeaderLabels({"Device ID", "Status"});
    ui->tableView->setModel(model);
    ui->tableView->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The model must exist before rows are added. The amount box was just set to its first entry,
    // "5", so the table starts with five rows.
    fillRows(ui->ComboBox_Amount->currentText().toInt());

    ui->tableView->setStyleSheet("QHeaderView::section{background: rgb(110,110,110);}");
    ui->tableView->verticalHeader()->hide();
    ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableView->setColumnWidth(0, ColumnWidth);
    ui->tableView->setColumnWidth(1, ColumnWidth);
}

void DeviceView::fillRows(int count)
{
    // Row r shows the number r, so the first row reads 1 and lines up with the ID box's first
    // entry "ID：1".
    for (int r = 1; r <= count; ++r)
        model->appendRow({leftAlignedItem(QString::number(r)), new QStandardItem("Off-Line")});
}

void DeviceView::removeAllRows()
{
    model->removeRows(0, model->rowCount());
}

void DeviceView::onTabelViewClicked(QModelIndex index)
{
    // The row index maps straight to the ID box index: clicking the third row (row 2) selects
    // "ID：3". The blank row shown while hidden selects index 0.
    ui->ComboBox_DeviceID->setCurrentIndex(index.row());
}

void DeviceView::onAddTableViewActived(int index)
{
    removeAllRows();
    // The activated index picks the count from deviceCounts: index 2 gives "15" and fifteen rows.
    // An index outside the list reads as an empty string, which converts to 0 rows.
    fillRows(deviceCounts.value(index).toInt());
}

void DeviceView::on_CheckBox_Conceal_clicked(bool checked)
{
    if (checked) {
        // Saved before the rows go, so that unchecking can rebuild the same number.
        rememberedRows = model->rowCount();
        removeAllRows();
        model->appendRow({leftAlignedItem(QString()), new QStandardItem(QString())});
        return;
    }
    // Without a saved count there is nothing to restore, and the table stays as it is.
    if (rememberedRows == 0)
        return;
    removeAllRows();
    // Rebuilds the remembered count, even if the amount box was changed while the rows were
    // hidden.
    fillRows(rememberedRows);
}

void DeviceView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setCaptions();
    QWidget::changeEvent(event);
}
