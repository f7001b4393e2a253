/*
 * Lets the user copy ticked groups of parameters from one channel to another of the same kind. The
 * kind combo writes AllData::copyOutputMode, and the channel combos write copySource and
 * copyTarget as wire numbers, with outputs offset by OutputWireBase. Every later step reads these
 * shared values back, not the combos. The Copy button checks the lock, the pair and the device's
 * channels, asks for confirmation, then checks again. Only then does it have AllData copy the
 * module bits of the ticked boxes and emit the target and an update signal.
 */
#include "copyparamview.h"
#include "ui_copyparamview.h"

#include "alldata.h"
#include "dialogguards.h"
#include "dialoglog.h"
#include "labeltext.h"

#include <QDebug>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>

#include <algorithm>

namespace
{

// Indexes of the kind combo: item 0 lists inputs, item 1 outputs, and showKindBoxes takes the same
// numbers.
constexpr int inputKind = 0;
constexpr int outputKind = 1;

// Text keys of the channel names, indexed by channel within its kind; fillChannelCombos reads them
// up to copyableChannels, so that count must stay within four inputs or eight outputs.
const char *const inputNameTexts[] = {"输入A", "输入B", "输入C", "输入D"};
const char *const outputNameTexts[] = {"输出1", "输出2", "输出3", "输出4",
                                       "输出5", "输出6", "输出7", "输出8"};

// Any mode other than 0 counts as outputs, including the -1 that a cleared kind combo writes for a
// moment.
bool copyingOutputs()
{
    return AllData::copyOutputMode != inputKind;
}

} // namespace

CopyParamView::CopyParamView(QWidget *parent) : QWidget(parent), ui(new Ui::CopyParamView)
{
    ui->setupUi(this);
    setWindowTitle(labelText("复制参数"));
    setWindowIcon(QIcon(QStringLiteral(":/img/image/logo.png")));
    initWidget();
}

CopyParamView::~CopyParamView()
{
    delete ui;
}

void CopyParamView::initWidget()
{
    kindNames = QStringList{labelText("输入"), labelText("输出")};
    for (const char *name : inputNameTexts)
        inputNames << labelText(name);
    for (const char *name : outputNameTexts)
        outputNames << labelText(name);

    // Filling and selecting in the combos emits their index signals; with widgetsReady false the
    // slots write nothing, so the stored mode, source and target survive construction.
    widgetsReady = false;
    ui->comboBox_InputOut->addItems(kindNames);
    ui->comboBox_InputOut->setCurrentIndex(AllData::copyOutputMode);
    fillChannelCombos();
    widgetsReady = true;
    // copyingOutputs maps every non-zero mode to outputKind, because showKindBoxes does nothing
    // for other values.
    showKindBoxes(copyingOutputs() ? outputKind : inputKind);

    // A module cleared while "all" is ticked must not be copied anyway.
    for (QCheckBox *box : moduleBoxes())
        connect(box, &QCheckBox::toggled, this, [this](bool checked) {
            // Unticking one module clears the all box; setChecked does not emit clicked, so
            // on_checkBox_AllCheck_clicked does not run and the other boxes keep their state.
            if (!checked)
                ui->checkBox_AllCheck->setChecked(false);
        });
}

QList<QCheckBox *> CopyParamView::moduleBoxes() const
{
    // Used for select-all, the shown-module check and the toggled connections; the module bits
    // come from the separate table in checkedModules.
    return {ui->checkBox_Mute,     ui->checkBox_Phase,        ui->checkBox_Gain,
            ui->checkBox_Delayeds, ui->checkBox_ParametricEQ, ui->checkBox_AoutCompression,
            ui->checkBox_DEQ,      ui->checkBox_HLPass};
}

void CopyParamView::fillChannelCombos()
{
    ui->comboBox_Source->clear();
    ui->comboBox_Target->clear();
    // Recorded so that applyDeviceType refills only when the variant differs from this one.
    listedVariant = AllData::deviceVariant();
    const bool outputs = copyingOutputs();
    // The argument is true for inputs.
    const int count = AllData::copyableChannels(!outputs);
    // In the current language, one at a time: the first name puts source and
    // target on the first channel.
    for (int channel = 0; channel < count; ++channel) {
        const QString name =
            labelText(outputs ? outputNameTexts[channel] : inputNameTexts[channel]);
        ui->comboBox_Source->addItem(name);
        ui->comboBox_Target->addItem(name);
    }
}

void CopyParamView::applyDeviceType()
{
    if (AllData::deviceVariant() != listedVariant)
        fillChannelCombos();
}

void CopyParamView::showKindBoxes(int kind)
{
    if (kind == inputKind) {
        ui->checkBox_HLPass->hide();
        ui->checkBox_DEQ->show();
    } else if (kind == outputKind) {
        ui->checkBox_HLPass->show();
        ui->checkBox_DEQ->hide();
    }
}

void CopyParamView::on_comboBox_InputOut_currentIndexChanged(int index)
{
    // Returns during set-up, and when the index already equals the stored mode.
    if (!widgetsReady || index == AllData::copyOutputMode)
        return;
    AllData::copyOutputMode = index;
    // Refilling puts source and target on the first channel of the new kind; retranslate then
    // relabels the boxes whose text depends on the kind.
    fillChannelCombos();
    showKindBoxes(index);
    retranslate();
}

void CopyParamView::on_comboBox_Source_currentIndexChanged(int index)
{
    // Stored as a wire number: output index 2 becomes 2 + OutputWireBase, input index 2 stays 2.
    // Clearing the combo passes -1, which stays stored until the first item arrives.
    if (widgetsReady)
        AllData::copySource = index + (copyingOutputs() ? AllData::OutputWireBase : 0);
}

void CopyParamView::on_comboBox_Target_currentIndexChanged(int index)
{
    // Same wire numbering as the source.
    if (widgetsReady)
        AllData::copyTarget = index + (copyingOutputs() ? AllData::OutputWireBase : 0);
}

void CopyParamView::on_checkBox_AllCheck_clicked()
{
    // Only differing boxes are set, so the toggled handlers run just for boxes whose state
    // actually changes.
    const bool all = ui->checkBox_AllCheck->isChecked();
    for (QCheckBox *box : moduleBoxes())
        if (box->isChecked() != all)
            box->setChecked(all);
}

// The dynamic-EQ box belongs to the inputs, the filter box to the outputs;
// the other kind's box counts for nothing even when it is ticked.
bool CopyParamView::anyShownModuleChecked() const
{
    QCheckBox *otherKindBox = copyingOutputs() ? ui->checkBox_DEQ : ui->checkBox_HLPass;
    const QList<QCheckBox *> boxes = moduleBoxes();
    return std::any_of(boxes.begin(), boxes.end(), [otherKindBox](QCheckBox *box) {
        return box != otherKindBox && box->isChecked();
    });
}

QString CopyParamView::channelName(int channel) const
{
    // channel is a wire number; an index outside the name list gives an empty string through
    // value().
    if (copyingOutputs())
        return outputNames.value(channel - AllData::OutputWireBase);
    return inputNames.value(channel);
}

void CopyParamView::on_pushButton_Copy_clicked()
{
    if (DialogGuards::refuseWhileLocked(this))
        return;
    // Read from the store rather than the combos, as wire numbers.
    const int source = AllData::copySource;
    const int target = AllData::copyTarget;
    // Identical channels or no shown module ticked end the click without a message; a missing
    // channel ends it with refuseMissingChannel's box.
    if (source == target || !anyShownModuleChecked() || refuseMissingChannel(source, target))
        return;
    const QString question = channelName(source) + labelText("复制到") + channelName(target);
    const QMessageBox::StandardButton answer = QMessageBox::information(
        this, QStringLiteral("Confirm"), question, QMessageBox::Ok | QMessageBox::Close);
    if (answer != QMessageBox::Ok) {
        qCDebug(lcDialogs) << "点击了关闭";
        return;
    }
    // A lock may have gone on while the question was open.
    if (DialogGuards::refuseWhileLocked(this))
        return;
    // Back to indexes within the kind: output wire OutputWireBase + 3 becomes 3.
    const int base = copyingOutputs() ? AllData::OutputWireBase : 0;
    copyChannel(source - base, target - base);
}

// A channel the device lacks would be copied in memory only and its block
// sent to a channel that does not exist.
bool CopyParamView::refuseMissingChannel(int sourceWire, int targetWire)
{
    if (AllData::hasChannel(sourceWire) && AllData::hasChannel(targetWire))
        return false;
    DialogGuards::inform(this, AllData::productName, labelText("该设备没有所选通道，未复制!"));
    return true;
}

void CopyParamView::copyChannel(int source, int target)
{
    // Asked again: another device may have answered while the question was open.
    const int base = copyingOutputs() ? AllData::OutputWireBase : 0;
    // copyChannel takes indexes within the kind, so the base is added back for this wire-numbered
    // check.
    if (refuseMissingChannel(source + base, target + base))
        return;
    const int modules = checkedModules();
    if (copyingOutputs()) {
        AllData::copyChannelModules(false, source, target, modules);
        // Kind 0 marks outputs and kind 1 inputs, the reverse of copyChannelModules' first
        // argument, which is true for inputs.
        emit sigCopyCHValue(0, target);
    } else {
        if (modules & AllData::CopyDeq)
            qCDebug(lcDialogs) << "ui->checkBox_DEQ->isChecked()" << target << source;
        AllData::copyChannelModules(true, source, target, modules);
        emit sigCopyCHValue(1, target);
    }
    // Emitted after either kind's signal, once the store holds the copied values.
    emit sigChannelUpdate();
}

// The store's module bits of the ticked boxes; "all" carries every module.
int CopyParamView::checkedModules() const
{
    // With all ticked the single boxes are not consulted.
    if (ui->checkBox_AllCheck->isChecked())
        return AllData::CopyAll;
    const QList<QPair<QCheckBox *, AllData::CopyModule>> modules{
        {ui->checkBox_Mute, AllData::CopyMute},
        {ui->checkBox_Phase, AllData::CopyPhase},
        {ui->checkBox_Gain, AllData::CopyGain},
        {ui->checkBox_Delayeds, AllData::CopyDelay},
        {ui->checkBox_ParametricEQ, AllData::CopyEq},
        {ui->checkBox_AoutCompression, AllData::CopyDynamics},
        {ui->checkBox_DEQ, AllData::CopyDeq},
        {ui->checkBox_HLPass, AllData::CopyFilters}};
    // Example: Mute and Gain ticked give CopyMute | CopyGain.
    int checked = 0;
    for (const auto &module : modules)
        if (module.first->isChecked())
            checked |= module.second;
    return checked;
}

void CopyParamView::retranslate()
{
    setWindowTitle(labelText("复制参数"));
    ui->label_InputOut->setText(labelText("输入/输出："));
    ui->label_CH->setText(labelText("通道"));
    ui->label_Source->setText(labelText("源："));
    ui->label_Target->setText(labelText("目标："));
    ui->label_Module->setText(labelText("模块："));
    // The EQ box and the compression box name a different unit for outputs than for inputs, so
    // this runs again after every kind switch.
    const bool outputs = copyingOutputs();
    ui->checkBox_Mute->setText(labelText("静音"));
    ui->checkBox_Phase->setText(labelText("相位"));
    ui->checkBox_Gain->setText(labelText("增益"));
    ui->checkBox_Delayeds->setText(labelText("延时"));
    ui->checkBox_ParametricEQ->setText(labelText(outputs ? "PEQ参量均衡" : "GEQ图示均衡"));
    ui->checkBox_AoutCompression->setText(labelText(outputs ? "限幅器" : "RMS压缩器"));
    ui->checkBox_DEQ->setText(labelText("DEQ图示均衡"));
    ui->checkBox_HLPass->setText(labelText("高低通"));
    ui->checkBox_AllCheck->setText(labelText("全选"));
    ui->pushButton_Copy->setText(labelText("复制"));
}

void CopyParamView::showEvent(QShowEvent *event)
{
    // Relabels on every show, so texts match the current language and kind each time the dialog
    // opens.
    retranslate();
    QWidget::showEvent(event);
}

void CopyParamView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Refilling the kinds runs their slot with -1 and then 0: the dialog
        // comes back copying inputs, first channel to first channel.
        ui->comboBox_InputOut->clear();
        ui->comboBox_InputOut->addItem(labelText("输入"));
        ui->comboBox_InputOut->addItem(labelText("输出"));
        // A second fill after the slot's own; the channel names come out in the new language.
        fillChannelCombos();
        retranslate();
    }
    QWidget::changeEvent(event);
}
