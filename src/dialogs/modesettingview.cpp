#include "modesettingview.h"
#include "ui_modesettingview.h"

#include "alldata.h"
#include "appevent.h"
#include "dialogguards.h"
#include "dialoglog.h"
#include "labeltext.h"

#include <QDebug>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>

// The device's current preset is the store's CurMode; this name stays for callers.
int &ModeSettingView::currentMode = AllData::ChData.CurMode;

namespace
{
constexpr int presetCount = 50;
constexpr int storeOp = 0;
constexpr int recallOp = 1;
} // namespace

ModeSettingView::ModeSettingView(QWidget *parent) : QWidget(parent), ui(new Ui::ModeSettingView)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Mode.Setting"));
    setWindowIcon(QIcon(QStringLiteral(":/img/image/logo.png")));
    ui->lineEdit_CurrentMode->setReadOnly(true);
    for (int mode = 1; mode <= presetCount; ++mode)
        ui->comboBox_PresetMode->addItem(QStringLiteral("%1-").arg(mode));
    ui->comboBox_PresetMode->setCurrentIndex(0);

    connect(this, &ModeSettingView::sigInputNoLink, AppEvent::instance(),
            &AppEvent::sigInputNoLink);
    connect(this, &ModeSettingView::sigOutLinkCH, AppEvent::instance(), &AppEvent::sigOutNoLink);
}

ModeSettingView::~ModeSettingView()
{
    delete ui;
}

void ModeSettingView::setSaveMode(bool save)
{
    m_saveMode = save;
}

void ModeSettingView::setTitleText(const QString &text)
{
    ui->label_PC->setText(text);
}

void ModeSettingView::setCurrentMode(int mode)
{
    AllData::ChData.CurMode = mode;
}

void ModeSettingView::retranslate()
{
    ui->label_PresetMode->setText(labelText("预设模式："));
    ui->label_CurrentMode->setText(labelText("当前模式："));
    ui->pushButton_Next->setText(labelText("下一步"));
}

void ModeSettingView::on_comboBox_PresetMode_currentIndexChanged(int) {}

// A preset command needs a device to go to, and no result leaves a dialog
// while a lock is on.
bool ModeSettingView::refuseResult()
{
    return DialogGuards::refuseWhileLocked(this) || DialogGuards::refuseWithoutDevice(this);
}

bool ModeSettingView::confirm(const QString &text)
{
    return QMessageBox::information(this, QStringLiteral("Confirm"), text,
                                    QMessageBox::Ok | QMessageBox::Close) == QMessageBox::Ok;
}

void ModeSettingView::on_pushButton_Next_clicked()
{
    if (refuseResult())
        return;
    const int mode = ui->comboBox_PresetMode->currentIndex() + 1;
    m_modeNumber = mode;
    const QString question =
        labelText(m_saveMode ? "保存到模式" : "调用模式") + QString::number(mode);
    // The device or the lock may have changed while the question was open.
    if (!confirm(question) || refuseResult())
        return;
    if (m_saveMode)
        store(mode);
    else
        recall(mode);
    close();
}

void ModeSettingView::store(int mode)
{
    ui->lineEdit_CurrentMode->setText(QString::number(mode));
    emit sigLoadSaveMode(storeOp, mode);
    QMessageBox::information(this, QStringLiteral("Confirm"),
                             labelText("模式") + QString::number(mode) + labelText("保存完成"),
                             QMessageBox::Ok | QMessageBox::Close);
}

void ModeSettingView::recall(int mode)
{
    AllData::modeRecallPending = 1;
    AllData::ChData.CurMode = mode;
    ui->lineEdit_CurrentMode->setText(QString::number(mode));
    // The recalled mode's link bytes come with the device's next image; until
    // then no edit may travel along the old groups.
    emit sigInputNoLink();
    emit sigOutLinkCH();
    emit sigLoadSaveMode(recallOp, mode);
}

void ModeSettingView::showEvent(QShowEvent *event)
{
    ui->lineEdit_CurrentMode->setText(QString::number(AllData::ChData.CurMode));
    QWidget::showEvent(event);
}

void ModeSettingView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
