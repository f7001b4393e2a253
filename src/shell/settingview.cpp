/*
 * Builds the settings form from its generated layout and, on each language change event it
 * receives, sets its label and button texts again through the installed translators.
 */
#include "settingview.h"
#include "ui_settingview.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>

SettingView::SettingView(QWidget *parent) : QWidget(parent), ui(new Ui::SettingView)
{
    ui->setupUi(this);
    // The title is fixed in the language the view is built in.
    setWindowTitle(QLabel::tr("参数设置"));
    setWindowIcon(QIcon(":/img/image/logo.png"));
}

SettingView::~SettingView()
{
    delete ui;
}

void SettingView::retranslate()
{
    // Only these five texts follow a language change, each looked up under QLabel's translation
    // context, so catalogue entries must sit there.
    ui->label_FacilityID->setText(QLabel::tr("当前设备ID设置："));
    ui->label_OnePanel->setText(QLabel::tr("面板第一行："));
    ui->label_TwoPanel->setText(QLabel::tr("面板第二行："));
    ui->pushButton_OnePanelAlter->setText(QLabel::tr("修改"));
    ui->pushButton_TwoPanelAlter->setText(QLabel::tr("修改"));
}

void SettingView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
