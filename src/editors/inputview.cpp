/*
 * Builds the input page: channel buttons pick the input, four compressor faders and edits edit its
 * dynamics, and a stacked area holds the graphic-EQ and dynamic-EQ panels beside a shared chart. A
 * user edit is written to AllData::ChData.InCh for the current input, passed to
 * AllData::propagateLink and sent as a command. The panels' signals land here and move the chart's
 * selection, readout or curve. refreshChannel writes every widget from the record inside a
 * WidgetWriteScope, so the value slots it triggers return early. It then refreshes only the chart
 * and panel of the mode shown.
 */
#include "inputview.h"
#include "ui_inputview.h"

#include "alldata.h"
#include "chartview.h"
#include "comp_view.h"
#include "deqlevelview.h"
#include "dlineedit.h"
#include "editorlog.h"
#include "editorsupport.h"
#include "eqsliderview.h"
#include "hxsenddatahandle.h"
#include "labeltext.h"
#include "pagestyles.h"

#include <QDebug>
#include <QEvent>
#include <QRegularExpressionValidator>

using EditorSupport::setStyleSheetIfChanged;
using EditorSupport::WidgetWriteScope;
using EditorSupport::withinRange;

namespace
{
// Style of the panel button whose panel is shown; showPanel swaps it with the inactive style.
const char ActivePanelButton[] = "QToolButton{background-color: rgb(194, 167, 106);"
                                 "border-bottom-left-radius:7px;border-bottom-right-radius:7px;}";
const char InactivePanelButton[] = "QToolButton{background-color: rgb(58, 58, 58);"
                                   "border-bottom-left-radius:7px;border-bottom-right-radius:7px;}";

// Threshold, ratio, attack and release.
constexpr AllData::RawRange CompRange[InputView::CompValues] = {
    AllData::ThresholdRange, AllData::CompRatioRange, AllData::TimeRange, AllData::TimeRange};
constexpr int EnabledCurve = 127;

// Index 0 threshold, 1 ratio, 2 attack; 3 and any other index give release.
QString compText(int i, int raw)
{
    switch (i) {
    case 0:
        return EditorSupport::dbText(AllData::thresholdShownDb(raw));
    case 1:
        return EditorSupport::percentText(AllData::compRatioShown(raw));
    case 2:
        return EditorSupport::msText(AllData::attackShownMs(raw));
    default:
        return EditorSupport::msText(AllData::releaseShownMs(raw));
    }
}
} // namespace

InputView::InputView(QWidget *parent) : QWidget(parent), ui(new Ui::InputView)
{
    ui->setupUi(this);
    ui->stackedWidget->adoptPages();
    // The four arrays must be filled before initWidget and initConnect, which index them.
    compEdits[0] = ui->lineEdit_InputA;
    compEdits[1] = ui->lineEdit_InputA_2;
    compEdits[2] = ui->lineEdit_InputA_3;
    compEdits[3] = ui->lineEdit_InputA_4;
    compFaders[0] = ui->verticalSlider_InputA;
    compFaders[1] = ui->verticalSlider_InputA_2;
    compFaders[2] = ui->verticalSlider_InputA_3;
    compFaders[3] = ui->verticalSlider_InputA_4;
    initWidget();
    initConnect();
}

InputView::~InputView()
{
    delete ui;
}

void InputView::initWidget()
{
    // GEQ first, matching stacked index 0 and the active GEQ button.
    geqMode = true;
    filling = true;
    ui->toolButton_GEQ->setStyleSheet(ActivePanelButton);
    ui->toolButton_DEQ->setStyleSheet(InactivePanelButton);
    for (int i = 0; i < CompValues; ++i) {
        // Only the threshold edit (index 0) accepts a leading '-'.
        const QRegularExpression pattern(i == 0 ? QStringLiteral("^-?[a-zA-Z0-9]+$")
                                                : QStringLiteral("[a-zA-Z0-9]+$"));
        // The validator is parented to its edit, which owns it.
        compEdits[i]->setValidator(new QRegularExpressionValidator(pattern, compEdits[i]));
    }
    ui->stackedWidget->setCurrentIndex(0);
}

void InputView::initConnect()
{
    channelButtons.setFirstPage(FirstInputPage);
    // Button k stands for input k and forwards its clicks to onTbtnInputCHClicked(k).
    channelButtons.adopt(this,
                         {ui->toolButton_Input_CH_A, ui->toolButton_Input_CH_B,
                          ui->toolButton_Input_CH_C, ui->toolButton_Input_CH_D},
                         [this](int k) { onTbtnInputCHClicked(k); });
    for (int k = 0; k < CompValues; ++k) {
        // The captured k ties each fader and edit to its compressor value.
        connect(compFaders[k], &QSlider::valueChanged, this,
                [this, k] { onInputCompSliderValueChanged(k); });
        connect(compEdits[k], &QLineEdit::returnPressed, this,
                [this, k] { onInputCompeditingFinished(k); });
        // A click on a compressor edit refreshes both this page's mark and the DEQ panel's mark,
        // so a mark on a DEQ edit goes away.
        connect(compEdits[k], &DLineEdit::SigClicked, this, &InputView::updateFocusEdit,
                Qt::DirectConnection);
        connect(compEdits[k], &DLineEdit::SigClicked, ui->page_DEQLevelView,
                &DEQLevelView::updateFocusEdit, Qt::DirectConnection);
    }

    // Point drags on the chart arrive in EQ_ValueChange; clicks that select a point go to
    // onSelectChang.
    connect(ui->chartView, &Chartview::valueChange, this, &InputView::EQ_ValueChange);
    connect(ui->chartView, &Chartview::selectChang, this, &InputView::onSelectChang);
    EQSliderView *geq = ui->page_EQSliderView;
    connect(geq, &EQSliderView::sigGEQequalizerValueChanged, this,
            &InputView::onGEQequalizerValueChanged);
    connect(geq, &EQSliderView::sigEQrestoration, this, &InputView::onEQrestoration);
    connect(geq, &EQSliderView::sigPass, this, &InputView::onPass);
    connect(geq, &EQSliderView::sigGEqQType, this, &InputView::onGEqQType);
    connect(geq, &EQSliderView::sigClearFocus, this, &InputView::setClearFocus);
    DEQLevelView *deq = ui->page_DEQLevelView;
    // The DEQ panel reports gain, frequency and Q changes by band so that the chart can follow.
    connect(deq, &DEQLevelView::sigDEqGainValueChanged, this, &InputView::onDEqGainValueChanged);
    connect(deq, &DEQLevelView::sigDEqFreqValueChanged, this, &InputView::onDEqFreqValueChanged);
    connect(deq, &DEQLevelView::sigDEqQValueChanged, this, &InputView::onDEqQValueChanged);
    connect(deq, &DEQLevelView::sigDEqSW, this, &InputView::onDEqSW);
    connect(deq, &DEQLevelView::sigDEqHLcutm, this, &InputView::onDEqLHcutM);
    connect(deq, &DEQLevelView::sigClearFocus, this, &InputView::setClearFocus);

    connect(this, &InputView::sigDisposeData, HXSendDatahandle::instance(),
            &HXSendDatahandle::onDisposeData);
    for (int k = 0; k < CompValues; ++k) {
        // Each edit's range comes from CompRange before its value signal is connected.
        compEdits[k]->setRange(CompRange[k].min, CompRange[k].max);
        connect(compEdits[k], &DLineEdit::valueLineEdit, this, &InputView::onLineEditValue_Comp);
    }
}

void InputView::retranslate()
{
    ui->groupBox_Function->setTitle(labelText("通道/功能 选择"));
    ui->label->setText(labelText("通道选择："));
    ui->label_2->setText(labelText("功能选择："));
    ui->groupBox_RMS->setTitle(labelText("压缩器", "editor page"));
    ui->pushButton_RMS->setText(labelText("压缩器复位"));
    ui->groupBox_RMSCompressor->setTitle(labelText("压缩器参数"));
    ui->label_InputLeveA->setText(labelText("阈值"));
    ui->label_InputLeveA_2->setText(labelText("压缩比"));
    ui->label_InputLeveA_3->setText(labelText("启动时间"));
    ui->label_InputLeveA_4->setText(labelText("释放时间"));
    ui->label_InputDBA_2->setText(labelText("[输入:输出]"));
}

void InputView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

QToolButton *InputView::channelButton(int k) const
{
    return channelButtons.button(k);
}

void InputView::applyDeviceType()
{
    // Variant 0 keeps every button; otherwise only buttons 2 and 3 show or hide by whether the
    // input exists, and buttons 0 and 1 stay as they are.
    if (AllData::deviceVariant() == 0)
        return;
    for (int k = 2; k < AllData::InputCount; ++k)
        channelButtons.button(k)->setVisible(AllData::hasInput(k));
}

// ---- refresh

void InputView::showCompText(int i)
{
    // Requires a current input: with -1 the index would fall before the array, so every caller
    // checks currentInput() first.
    const InChannel &r = AllData::ChData.InCh[EditorSupport::currentInput()];
    compEdits[i]->setText(compText(i, r.Comp[i]));
}

void InputView::refreshChannel(int ch)
{
    if (ch < 0 || ch >= AllData::InputCount)
        return;
    const InChannel &r = AllData::ChData.InCh[ch];
    // Texts come from the raw bytes; the numeric values below are limited to CompRange so an
    // out-of-range byte from an image stays within each edit's range.
    for (int i = 0; i < CompValues; ++i)
        compEdits[i]->setText(compText(i, r.Comp[i]));
    {
        WidgetWriteScope scope(filling);
        for (int i = 0; i < CompValues; ++i) {
            compEdits[i]->setNumValue(i, CompRange[i].limit(r.Comp[i]));
            // Triggers onInputCompSliderValueChanged, which returns because the scope has cleared
            // filling.
            compFaders[i]->setValue(r.Comp[i]);
        }
    }
    showCompCurve(r);
    // InEqPage is one byte for the whole page, not per input, so every input opens on the same
    // panel.
    showPanel(AllData::ChData.InEqPage != 0);
    // Only the shown mode's chart is rebuilt, and that rebuild also refreshes its panel.
    if (geqMode)
        refreshGeqChart(ch);
    else
        refreshDeqChart(ch);
}

void InputView::showPanel(bool geq)
{
    geqMode = geq;
    setStyleSheetIfChanged(ui->toolButton_GEQ,
                           QLatin1String(geq ? ActivePanelButton : InactivePanelButton));
    setStyleSheetIfChanged(ui->toolButton_DEQ,
                           QLatin1String(geq ? InactivePanelButton : ActivePanelButton));
    // Stack index 0 is the GEQ panel, 1 the DEQ panel.
    ui->stackedWidget->setCurrentIndex(geq ? 0 : 1);
}

void InputView::setChartHandles()
{
    // Bands stay selectable while the crossover handles are hidden in both modes.
    ui->chartView->setHandlesSelectable(true);
    ui->chartView->setLowPassHandleVisible(false);
    ui->chartView->setHighPassHandleVisible(false);
}

void InputView::refreshGeqChart(int ch)
{
    setChartHandles();
    const InChannel &r = AllData::ChData.InCh[ch];
    curve.hpFreq = AllData::clampFilterFreq(r.HPFreq);
    curve.lpFreq = AllData::clampFilterFreq(r.LPFreq);
    curve.hpType = 0;
    curve.lpType = 0;
    // An image's count is bounded, so 40 draws 28 bands and a negative count draws none.
    curve.count = withinRange(r.GEQCount, 0, AllData::GeqBands);
    for (int b = 0; b < curve.count; ++b) {
        curve.freq[b] = float(AllData::clampFreq(r.GEQFreq[b]));
        curve.gain[b] = AllData::geqGainShownDb(r.GEQGain[b]);
        curve.Q[b] = AllData::qShown(r.GEQQ[b]);
        curve.type[b] = 0;
    }
    // Markers and mouse editing are off for the GEQ curve, so it is edited only through the
    // faders.
    Chartview::setShowBandMarkers(false);
    Chartview::setShowQArrows(false);
    Chartview::setMouseEditing(false);
    ui->chartView->setGeqCaption(true);
    // All DeqBands band switches are set on in GEQ mode, whatever DEQOn holds.
    for (int b = 0; b < AllData::DeqBands; ++b)
        ui->chartView->setBandOn(true, b);
    // The EQ-on state follows GEQBypass.
    ui->chartView->setEqOnQuiet(r.GEQBypass != 0);
    ui->chartView->setActive(false);
    ui->chartView->setCurveData(curve);
    ui->chartView->setActive(true);
    ui->page_EQSliderView->refreshChannel(ch);
}

// The chart gets every value within its ranges, whatever an image holds.
void InputView::loadDeqBands(const InChannel &r)
{
    // A count above DeqBands is cut to DeqBands; a negative count gives no bands.
    curve.count = withinRange(r.DEQCount, 0, AllData::DeqBands);
    for (int b = 0; b < curve.count; ++b) {
        curve.freq[b] = float(AllData::clampFreq(r.DEQFreq[b]));
        curve.gain[b] = AllData::eqGainShownDb(r.DEQGain[b]);
        curve.Q[b] = AllData::qShown(r.DEQQ[b]);
        // Band types are limited to DeqTypeRange, like the other values.
        curve.type[b] = AllData::DeqTypeRange.limit(r.DEQType[b]);
    }
}

void InputView::refreshDeqChart(int ch)
{
    setChartHandles();
    const InChannel &r = AllData::ChData.InCh[ch];
    curve.hpFreq = AllData::clampFilterFreq(r.HPFreq);
    curve.lpFreq = AllData::clampFilterFreq(r.LPFreq);
    curve.hpType = 0;
    curve.lpType = 0;
    loadDeqBands(r);
    // DEQ mode shows markers and lets the mouse move points, which EQ_ValueChange then stores.
    Chartview::setShowBandMarkers(true);
    Chartview::setShowQArrows(false);
    Chartview::setMouseEditing(true);
    for (int b = 0; b < AllData::DeqBands; ++b)
        ui->chartView->setBandOn(r.DEQOn[b] != 0, b);
    // In DEQ mode the EQ is always drawn as on.
    ui->chartView->setEqOnQuiet(true);
    ui->chartView->setActive(false);
    ui->chartView->setCurveData(curve);
    ui->chartView->setActive(true);
    ui->page_DEQLevelView->refreshChannel(ch);
}

// ---- panels and channels

void InputView::on_toolButton_GEQ_clicked()
{
    // Marks update even when the click changes nothing.
    updateBothFocusMarks();
    const int ch = EditorSupport::currentInput();
    if (geqMode || ch < 0)
        return;
    // 1 selects GEQ, the value showPanel reads back through refreshChannel.
    AllData::ChData.InEqPage = 1;
    showPanel(true);
    refreshChannel(ch);
}

void InputView::on_toolButton_DEQ_clicked()
{
    updateBothFocusMarks();
    const int ch = EditorSupport::currentInput();
    if (!geqMode || ch < 0)
        return;
    AllData::ChData.InEqPage = 0;
    showPanel(false);
    refreshChannel(ch);
}

void InputView::onTbtnInputCHClicked(int k)
{
    // Listeners hear of a change only when choose reports one.
    if (channelButtons.choose(k))
        emit sigInputCHDataChange(AllData::currentPage);
}

// ---- focus marks

void InputView::updateFocusEdit()
{
    // The first focused compressor edit gets the mark; with none focused the mark is removed.
    focusMark.moveToFocused(CompValues, [this](int i) { return compEdits[i]; });
}

void InputView::updateBothFocusMarks()
{
    updateFocusEdit();
    ui->page_DEQLevelView->updateFocusEdit();
}

void InputView::setClearFocus()
{
    // Clears only this page's mark; the DEQ panel keeps its own.
    focusMark.clear();
}

// ---- compressor

// The curve of what the page shows, on a refresh and while editing alike.
void InputView::showCompCurve(const InChannel &r)
{
    // The threshold raw byte is limited to ThresholdRange and the ratio goes in as its shown
    // value.
    ui->compView->setCompParams(AllData::ThresholdRange.limit(r.Comp[0]),
                                AllData::compRatioShown(r.Comp[1]), EnabledCurve, 0, 0);
}

void InputView::compChanged(int i)
{
    const int ch = EditorSupport::currentInput();
    showCompCurve(AllData::ChData.InCh[ch]);
    // Uses the fact that the four compressor link ids follow LinkThreshold in order: release (i =
    // 3) uses LinkThreshold + 3 and sub-command 5.
    AllData::propagateLink(true, ch, LinkThreshold + i, -1);
    sendCommand(CmdDynamics, 2 + i, ch, -1);
}

void InputView::onInputCompSliderValueChanged(int i)
{
    // Runs before the filling check, so writes made during a refresh also move the marks.
    updateBothFocusMarks();
    const int ch = EditorSupport::currentInput();
    if (!filling || ch < 0)
        return;
    InChannel &r = AllData::ChData.InCh[ch];
    r.Comp[i] = quint8(compFaders[i]->value());
    {
        // setNumValue may come back through onLineEditValue_Comp, which finds filling false and
        // stops.
        WidgetWriteScope scope(filling);
        showCompText(i);
        compEdits[i]->setNumValue(i, r.Comp[i]);
    }
    compChanged(i);
}

void InputView::onLineEditValue_Comp(int num, int Value)
{
    const int ch = EditorSupport::currentInput();
    // Indices outside 0..3 are ignored, as are edits while the page writes its own widgets.
    if (!filling || ch < 0 || num < 0 || num >= CompValues)
        return;
    InChannel &r = AllData::ChData.InCh[ch];
    r.Comp[num] = quint8(Value);
    {
        WidgetWriteScope scope(filling);
        showCompText(num);
        // The fader follows without re-entering the fader slot, because the scope has cleared
        // filling.
        compFaders[num]->setValue(r.Comp[num]);
    }
    if (num == 2)
        qCDebug(lcEditors) << "attack" << r.Comp[2] << compFaders[2]->value()
                           << AllData::attackToMs(r.Comp[2]);
    compChanged(num);
}

void InputView::onInputCompeditingFinished(int i)
{
    const int ch = EditorSupport::currentInput();
    if (!filling || ch < 0)
        return;
    // The typed text becomes a number, and compRawFromTyped maps it to the raw byte for value i.
    const int typed = AllData::textToInt(compEdits[i]->text());
    InChannel &r = AllData::ChData.InCh[ch];
    {
        WidgetWriteScope scope(filling);
        // The store happens inside the scope because the edit and fader writes that follow would
        // otherwise echo back through the slots.
        r.Comp[i] = quint8(AllData::compRawFromTyped(i, typed));
        showCompText(i);
        compEdits[i]->setNumValue(i, r.Comp[i]);
        qCDebug(lcEditors) << "InputView::onInputCompeditingFinished" << r.Comp[i] << i << typed;
        compFaders[i]->setValue(r.Comp[i]);
    }
    compChanged(i);
}

void InputView::on_pushButton_RMS_clicked()
{
    updateBothFocusMarks();
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    InChannel &r = AllData::ChData.InCh[ch];
    {
        WidgetWriteScope scope(filling);
        // The reset record is written first, and then each widget shows it.
        AllData::resetCompressor(r);
        for (int i = 0; i < CompValues; ++i) {
            compFaders[i]->setValue(r.Comp[i]);
            showCompText(i);
            compEdits[i]->setNumValue(i, r.Comp[i]);
        }
    }
    // Each of the four values gets its own link pass, and the whole reset goes in one bulk
    // command.
    for (int i = 0; i < CompValues; ++i)
        AllData::propagateLink(true, ch, LinkThreshold + i, -1);
    showCompCurve(r);
    sendCommand(CmdBulk, 5, ch, -1);
}

// ---- the chart

// Only the three dynamic-EQ bands are edited on the chart; any other item
// (crossover handles, a missing or negative item) is left alone. The chart's
// readout then shows the gain step that is stored and sent.
void InputView::EQ_ValueChange(GEQ_Param Param)
{
    // A negative item means no chart band.
    const int band = Param.item();
    const int ch = EditorSupport::currentInput();
    // In GEQ mode the chart is not edited, and items 3 and above are not DEQ bands.
    if (!filling || geqMode || ch < 0 || band < 0 || band >= AllData::DeqBands)
        return;
    InChannel &r = AllData::ChData.InCh[ch];
    // All three values are stored as the record holds them: the frequency is clamped, and the gain
    // and Q become raw bytes.
    r.DEQFreq[band] = AllData::clampFreq(Param.freq());
    r.DEQGain[band] = quint8(AllData::eqGainRawFromDb(Param.gain));
    r.DEQQ[band] = quint8(AllData::qRawFromValue(Param.Q));
    ui->chartView->setSelectedGain(AllData::eqGainShownDb(r.DEQGain[band]));
    // The panel shows the new values before the link pass runs.
    ui->page_DEQLevelView->refreshChannel(ch);
    // Filling stays false from here until the function returns.
    WidgetWriteScope scope(filling);
    AllData::propagateLink(true, ch, LinkDeqGain, band);
    AllData::propagateLink(true, ch, LinkDeqFreq, band);
    AllData::propagateLink(true, ch, LinkDeqQ, band);
    // One command carries the band's gain, frequency and Q.
    sendCommand(CmdDeq, 8, band, ch);
}

void InputView::onSelectChang(int num)
{
    ui->chartView->selectPoint(num);
    // Focus moves to the chart so keys act on the selected point.
    ui->chartView->setFocus(Qt::OtherFocusReason);
}

void InputView::selectBand(int band)
{
    // Selects only when the chart's selection differs, so the current point is not reselected.
    if (Chartview::selectedIndex() != band)
        ui->chartView->selectPoint(band);
}

void InputView::onGEQequalizerValueChanged(int num)
{
    updateBothFocusMarks();
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    selectBand(num);
    // The readout shows the stored gain step of the band just moved.
    ui->chartView->setSelectedGain(AllData::geqGainShownDb(AllData::ChData.InCh[ch].GEQGain[num]));
}

// The reset brings gains and band Q back; the chart takes both.
void InputView::onEQrestoration()
{
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    const InChannel &r = AllData::ChData.InCh[ch];
    WidgetWriteScope scope(filling);
    for (int b = 0; b < AllData::GeqBands; ++b) {
        curve.gain[b] = AllData::geqGainShownDb(r.GEQGain[b]);
        curve.Q[b] = AllData::qShown(r.GEQQ[b]);
    }
    // The selection is cleared before the redraw so that no stale point stays selected.
    Chartview::selected = -1;
    ui->chartView->setCurveData(curve);
}

void InputView::onPass()
{
    const int ch = EditorSupport::currentInput();
    if (ch >= 0)
        ui->chartView->setEqOn(AllData::ChData.InCh[ch].GEQBypass != 0);
}

// The panel has stored the type and its band Q bytes; the chart draws them.
void InputView::onGEqQType(int num)
{
    Q_UNUSED(num)
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    const InChannel &r = AllData::ChData.InCh[ch];
    Chartview::selected = -1;
    // All GEQ band Q values are set first, and the chart is then redrawn once.
    for (int b = 0; b < AllData::GeqBands; ++b)
        ui->chartView->setBandQ(b, AllData::qShown(r.GEQQ[b]));
    ui->chartView->redrawAll();
}

void InputView::onDEqGainValueChanged(int num)
{
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    selectBand(num);
    ui->chartView->setSelectedGain(AllData::eqGainShownDb(AllData::ChData.InCh[ch].DEQGain[num]));
}

void InputView::onDEqFreqValueChanged(int num)
{
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    selectBand(num);
    ui->chartView->setSelectedFreq(AllData::clampFreq(AllData::ChData.InCh[ch].DEQFreq[num]));
}

void InputView::onDEqQValueChanged(int num)
{
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    selectBand(num);
    ui->chartView->setSelectedQ(AllData::qShown(AllData::ChData.InCh[ch].DEQQ[num]));
}

void InputView::onDEqSW(int num)
{
    Q_UNUSED(num)
    const int ch = EditorSupport::currentInput();
    // A full rebuild is needed because the on/off switch changes the chart's band switches; the
    // rebuild also refreshes the DEQ panel.
    if (ch >= 0)
        refreshDeqChart(ch);
}

void InputView::onDEqLHcutM(int num)
{
    Q_UNUSED(num)
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    // Reloads the bands, types included, and redraws without touching the band switches.
    loadDeqBands(AllData::ChData.InCh[ch]);
    ui->chartView->setCurveData(curve);
}
