/*
 * Implements the output-channel editor page: a parametric EQ of PeqBands bands, high-pass and
 * low-pass crossover filters, a three-control limiter and an output level, all drawn on a
 * Chartview. Each edit path (fader move, field step, text committed in a field, or chart drag)
 * clamps the value into AllData::ChData.OutCh and rewrites the related widgets. It then moves the
 * chart selection, calls AllData::propagateLink and sends a command through sendCommand. Handlers
 * act only while m_filling is true; widget writes run inside a WidgetWriteScope so they do not
 * echo back as edits. The show* writers read m_out, which refreshChannel sets, while the store*
 * paths index by outIndex() derived from AllData::currentPage.
 */
#include "outview.h"
#include "ui_outview.h"

#include "alldata.h"
#include "editorlog.h"
#include "faderscalelayout.h"
#include "hxsenddatahandle.h"
#include "labeltext.h"
#include "pagestyles.h"

#include <QDebug>
#include <QDoubleValidator>
#include <QEvent>
#include <QLocale>
#include <QRegularExpressionValidator>

using EditorSupport::WidgetWriteScope;

namespace
{

constexpr int PeqBands = AllData::PeqBands;

// These raw ranges clamp stored bytes through limit() and set each field's step bounds through
// setRange.
constexpr AllData::RawRange GainRange = AllData::EqGainRange;
constexpr AllData::RawRange QRange = AllData::QRange;
constexpr AllData::RawRange FreqRange = AllData::FreqRange;
constexpr AllData::RawRange LevelRange = AllData::ChannelGainRange;

// The three limiter controls: threshold, attack, release.
struct LimiterControl {
    int byte;              // index into Limiter
    AllData::RawRange range;        // raw range
    int linkKind;          // propagation kind
    int param;             // CmdDynamics parameter
    int (*shown)(int raw); // display value of a raw byte
    const char *unit;      // written after it
};
// Row i drives m_limiterEdit[i] and m_limiterFader[i]; the rows address Limiter bytes 0, 2 and 3,
// and no row addresses byte 1.
const LimiterControl LimiterControls[3] = {
    {0, AllData::ThresholdRange, LinkThreshold, 2, AllData::thresholdShownDb, "dB"},
    {2, AllData::TimeRange, LinkAttack, 4, AllData::attackShownMs, "ms"},
    {3, AllData::TimeRange, LinkRelease, 5, AllData::releaseShownMs, "ms"},
};

// Handle item of a crossover side on the chart, its propagation kind and
// its CmdEq sub-command.
constexpr int CrossoverItem[2] = {Chartview::highPassItem, Chartview::lowPassItem};
constexpr int CrossoverFreqKind[2] = {LinkHighPassFreq, LinkLowPassFreq};
// Index 0 is the high-pass side and index 1 the low-pass side, matching the side arguments used
// below.
constexpr int CrossoverFreqCommand[2] = {4, 5};
constexpr int CrossoverTypeKind[2] = {LinkHighPassType, LinkLowPassType};
constexpr int CrossoverTypeCommand[2] = {2, 3};

// Maps a stored band type to its combo index in m_bandTypes: 0, 1 and 2 map to themselves, and any
// value above 2, e.g. 5, maps to 0 (PEQ).
int bandTypeIndex(int stored)
{
    return stored <= 2 ? stored : 0;
}

void setRange(DLineEdit *edit, AllData::RawRange range)
{
    edit->setRange(range.min, range.max);
}

} // namespace

// setupUi must run first because initWidget finds its widgets with findChild; initConnect comes
// after initWidget because it connects the arrays that initWidget fills.
OutView::OutView(QWidget *parent) : QWidget(parent), ui(new Ui::OutView)
{
    ui->setupUi(this);
    initWidget();
    initConnect();
    retranslate();
}

OutView::~OutView()
{
    delete ui;
}

int OutView::filterIndexOfCode(int code)
{
    return AllData::filterIndexOfCode(code);
}

int OutView::filterCodeOfIndex(int index)
{
    return AllData::filterCodeOfIndex(index);
}

// ---- set-up

void OutView::initWidget()
{
    // Widgets are found by Designer object name with a 1-based suffix, e.g. band 0 uses
    // "verticalSlider_PEQ1", so the form must contain every name for every band.
    for (int b = 0; b < PeqBands; ++b) {
        const QString n = QString::number(b + 1);
        m_bandFader[b] = findChild<QSlider *>(QStringLiteral("verticalSlider_PEQ") + n);
        m_bandGain[b] = findChild<DLineEdit *>(QStringLiteral("lineEdit_PEQGain") + n);
        m_bandFreq[b] = findChild<DLineEdit *>(QStringLiteral("lineEdit_PEQFreq") + n);
        m_bandQ[b] = findChild<DLineEdit *>(QStringLiteral("lineEdit_Q") + n);
        m_bandType[b] = findChild<QComboBox *>(QStringLiteral("comboBox_PEQType") + n);
    }
    m_limiterEdit[0] = ui->lineEdit_Threshold;
    m_limiterEdit[1] = ui->lineEdit_StartTime;
    m_limiterEdit[2] = ui->lineEdit_ColseTime;
    m_limiterFader[0] = ui->verticalSlider_threshold;
    m_limiterFader[1] = ui->verticalSlider_StartTime;
    m_limiterFader[2] = ui->verticalSlider_ColseTime;

    // Each validator is parented to the page, so it is deleted with it, and one instance is shared
    // by every field of its kind.
    const auto regex = [this](const char *pattern) {
        return new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), this);
    };
    auto *freqValidator = regex("^(99999|[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?\\d(\\.\\d{1,4})?)$");
    auto *gainValidator = regex("^-?(180|1?[0-7]?\\d(\\.\\d{1,4})?)$");
    auto *qValidator = regex("^(180|1?[0-7]?\\d(\\.\\d{1,4})?)$");
    for (int b = 0; b < PeqBands; ++b) {
        m_bandFreq[b]->setValidator(freqValidator);
        m_bandGain[b]->setValidator(gainValidator);
        m_bandQ[b]->setValidator(qValidator);
    }
    ui->lineEdit_HighFreq->setValidator(freqValidator);
    ui->lineEdit_LowFreq->setValidator(freqValidator);
    // The limiter validators admit letters as well as digits so the text can keep the unit suffix
    // that showLimiter writes after the value.
    ui->lineEdit_Threshold->setValidator(regex("^-?[a-zA-Z0-9]+$"));
    auto *timeValidator = regex("[a-zA-Z0-9]+$");
    ui->lineEdit_StartTime->setValidator(timeValidator);
    ui->lineEdit_ColseTime->setValidator(timeValidator);
    // The C locale makes the dot the decimal separator whatever the system locale is; one decimal
    // place is allowed.
    auto *levelValidator = new QDoubleValidator(-99999.0, 99999.0, 1, this);
    levelValidator->setNotation(QDoubleValidator::StandardNotation);
    levelValidator->setLocale(QLocale::c());
    ui->lineEdit_Out->setValidator(levelValidator);

    m_bandTypes =
        QStringList{QStringLiteral("PEQ"), QStringLiteral("LSEQ"), QStringLiteral("HSEQ")};
    m_filterTypes = QStringList{
        QStringLiteral("OFF"),
        QStringLiteral("12dB Butterworth"),
        QStringLiteral("12dB Besell"),
        QStringLiteral("12dB Link Riley"),
        QStringLiteral("24dB Butterworth"),
        QStringLiteral("24dB Besell"),
        QStringLiteral("24dB Link Riley"),
        QStringLiteral("36dB Link Riley"),
        QStringLiteral("48dB Link Riley"),
    };
    // setupUi has already connected the on_comboBox_*_currentIndexChanged slots by name, so the
    // flag is cleared while items are added; storeFilterType then returns early instead of storing
    // the index changes.
    m_filling = false;
    for (QComboBox *combo : m_bandType)
        combo->addItems(m_bandTypes);
    ui->comboBox_HighType->addItems(m_filterTypes);
    ui->comboBox_LowType->addItems(m_filterTypes);
    m_filling = true;

    // Fields written with a unit drop it while typed into.
    for (int i = 0; i < 3; ++i) {
        setRange(m_limiterEdit[i], LimiterControls[i].range);
        m_limiterEdit[i]->setUnit(QLatin1String(LimiterControls[i].unit));
    }
    for (int b = 0; b < PeqBands; ++b) {
        setRange(m_bandGain[b], GainRange);
        m_bandGain[b]->setUnit(QStringLiteral("dB"));
        setRange(m_bandQ[b], QRange);
        setRange(m_bandFreq[b], FreqRange);
    }
    setRange(ui->lineEdit_HighFreq, FreqRange);
    setRange(ui->lineEdit_LowFreq, FreqRange);
    setRange(ui->lineEdit_Out, LevelRange);

    // valueLineEdit reports the tag that setStep gave the field through setNumValue, so one
    // handler can serve every band or control.
    for (int i = 0; i < 3; ++i) {
        connect(m_limiterEdit[i], &DLineEdit::valueLineEdit, this, &OutView::onLineEditValue_Comp);
    }
    for (int b = 0; b < PeqBands; ++b) {
        connect(m_bandGain[b], &DLineEdit::valueLineEdit, this, &OutView::onLineEditValue_EqG);
        connect(m_bandQ[b], &DLineEdit::valueLineEdit, this, &OutView::onLineEditValue_EqQ);
        connect(m_bandFreq[b], &DLineEdit::valueLineEdit, this, &OutView::onLineEditValue_EqF);
    }
    connect(ui->lineEdit_HighFreq, &DLineEdit::valueLineEdit, this, &OutView::onLineEditValue_Lcut);
    connect(ui->lineEdit_LowFreq, &DLineEdit::valueLineEdit, this, &OutView::onLineEditValue_Hcut);
    connect(ui->lineEdit_Out, &DLineEdit::valueLineEdit, this, &OutView::onLineEditValue_OUT);
    connect(ui->lineEdit_Out, &QLineEdit::editingFinished, this, &OutView::onOutputEditFinished);
    // Indices 27 to 29 are skipped because initConnect connects the limiter edits to
    // updateFocusEdit itself.
    for (int i = 0; i < 27 + 3 + 3; ++i) {
        if (i < 27 || i >= 30)
            connect(getFocusEditObj(i), &DLineEdit::SigClicked, this, &OutView::updateFocusEdit);
    }
    placeZeroDbMark();
}

// The "0dB" caption stands level with a band fader's handle at 0 dB, which
// lies above the middle of the faders' range.
void OutView::placeZeroDbMark()
{
    // The caption leaves its box layout and goes into a FaderScaleLayout built on band 0's fader,
    // placed at the raw fader value that AllData::dbToEqGain(0) gives.
    ui->verticalLayout_PEQdB->removeWidget(ui->label_PEQdB);
    auto *scale = new FaderScaleLayout(m_bandFader[0], 0);
    scale->addLabel(ui->label_PEQdB, AllData::dbToEqGain(0));
    ui->verticalLayout_PEQdB->addLayout(scale);
}

void OutView::initConnect()
{
    // Each lambda captures the band index b, so one handler per kind serves all bands.
    for (int b = 0; b < PeqBands; ++b) {
        connect(m_bandFader[b], &QSlider::valueChanged, this,
                [this, b] { onSliderValueChanged(b); });
        connect(m_bandFreq[b], &QLineEdit::editingFinished, this,
                [this, b] { onFreqEditingFinished(b); });
        connect(m_bandGain[b], &QLineEdit::editingFinished, this,
                [this, b] { onGainEditingFinished(b); });
        connect(m_bandQ[b], &QLineEdit::editingFinished, this,
                [this, b] { onQEditingFinished(b); });
        connect(m_bandType[b], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, b] { onTypecurrentIndexChanged(b); });
    }
    for (int i = 0; i < 3; ++i) {
        // Limiter fields commit on returnPressed only, so leaving such a field by moving focus
        // does not store the typed text.
        connect(m_limiterEdit[i], &QLineEdit::returnPressed, this,
                [this, i] { onOutEditingFinished(i); });
        connect(m_limiterFader[i], &QSlider::valueChanged, this,
                [this, i] { onOutCompSliderValueChanged(i); });
        connect(m_limiterEdit[i], &DLineEdit::SigClicked, this, &OutView::updateFocusEdit);
    }
    QList<QToolButton *> buttons;
    for (int i = 0; i < AllData::OutputCount; ++i)
        buttons << findChild<QToolButton *>(QStringLiteral("toolButton_Out%1").arg(i + 1));
    // The callback receives the output index of the clicked button, counted from the first output
    // page.
    m_channelButtons.setFirstPage(FirstOutputPage);
    m_channelButtons.adopt(this, buttons, [this](int out) { onTbtnOutCHClicked(out); });
    connect(ui->chartView, &Chartview::valueChange, this, &OutView::EQ_ValueChange);
    connect(ui->chartView, &Chartview::selectChang, this, &OutView::onSelectChang);
    connect(this, &OutView::sigDisposeData, HXSendDatahandle::instance(),
            &HXSendDatahandle::onDisposeData);
}

// Runs at construction and again on each LanguageChange, so every caption passes through labelText
// each time.
void OutView::retranslate()
{
    ui->groupBox_HighPassFilter->setTitle(labelText("高通滤波器"));
    ui->label_HighType->setText(labelText("类型"));
    ui->label_HighFreq->setText(labelText("频率 [HZ]"));
    ui->groupBox_LowPassFilter->setTitle(labelText("低通滤波器"));
    ui->label_LowType->setText(labelText("类型"));
    ui->label_LowFreq->setText(labelText("频率 [HZ]"));
    ui->groupBox_PEQ->setTitle(labelText("PEQ 参量滤波器"));
    ui->label_CH->setText(labelText("通道:"));
    ui->pushButton_PEQReset->setText(labelText("PEQ 复位"));
    ui->pushButton_StraightIn->setText(labelText("PEQ 直通"));
    ui->groupBox_ParametricFilter->setTitle(labelText("参量滤波器"));
    ui->label_PEQType->setText(labelText("类型:"));
    ui->label_PEQGain->setText(labelText("增益:"));
    ui->label_PEQFreq->setText(labelText("频率:"));
    ui->label_PEQQ->setText(labelText("Q:"));
    ui->groupBox_Compressor->setTitle(labelText("压缩器", "editor page"));
    ui->pushButton_CompressorReset->setText(labelText("压缩器复位"));
    ui->groupBox_CompressorParam->setTitle(labelText("压缩器参数"));
    ui->label_threshold->setText(labelText("阈值"));
    ui->label_StartTime->setText(labelText("启动时间"));
    ui->label_ColseTime->setText(labelText("释放时间"));
    ui->label_OutLevel->setText(labelText("电平"));
}

void OutView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // This group box title is set here and in refreshChannel, not in retranslate.
        ui->groupBox->setTitle(labelText("电平"));
    }
    QWidget::changeEvent(event);
}

// ---- plumbing

int OutView::outIndex() const
{
    // Returns -1 when the current page is not an output page; every store path returns early on a
    // negative index. For example, FirstOutputPage + 2 gives 2.
    return AllData::isOutputPage(AllData::currentPage) ? AllData::currentPage - FirstOutputPage
                                                       : -1;
}

int OutView::wireChannel() const
{
    // The offset is taken from the first input page, not the first output page; onUpdateLevel
    // indexes AllData::levels with the same offset.
    return AllData::currentPage - FirstInputPage;
}

DLineEdit *OutView::getFocusEditObj(int index) const
{
    // Focus indices map as follows: 0 to 8 are band frequencies, 9 to 17 band gains, 18 to 26 band
    // Qs, 27 to 29 the limiter fields, 30 the high-pass frequency, 31 the low-pass frequency and
    // 32 the level. Any other index returns nullptr.
    if (index >= 0 && index < 9)
        return m_bandFreq[index];
    if (index >= 9 && index < 18)
        return m_bandGain[index - 9];
    if (index >= 18 && index < 27)
        return m_bandQ[index - 18];
    switch (index) {
    case 27:
    case 28:
    case 29:
        return m_limiterEdit[index - 27];
    case 30:
        return ui->lineEdit_HighFreq;
    case 31:
        return ui->lineEdit_LowFreq;
    case 32:
        return ui->lineEdit_Out;
    default:
        qCDebug(lcEditors) << "OutView::getFocusEditObj Error" << index;
        return nullptr;
    }
}

void OutView::updateFocusEdit()
{
    // The focus mark is given a lookup over FocusEditCount indices and asks getFocusEditObj for
    // each one.
    m_focusMark.moveToFocused(FocusEditCount, [this](int i) { return getFocusEditObj(i); });
}

QToolButton *OutView::channelButton(int i) const
{
    return m_channelButtons.button(i);
}

void OutView::applyDeviceType()
{
    // Variant 0 leaves the buttons as they are; other variants hide the buttons of outputs for
    // which hasOutput is false.
    if (AllData::deviceVariant() == 0)
        return;
    for (int ch = 0; ch < AllData::OutputCount; ++ch)
        m_channelButtons.button(ch)->setVisible(AllData::hasOutput(ch));
}

void OutView::onUpdateLevel()
{
    if (AllData::isOutputPage(AllData::currentPage))
        ui->widget_Level->setLevel(AllData::levels[AllData::currentPage - FirstInputPage]);
}

// ---- widget writers (callers hold the filling flag clear)

namespace
{
void setStep(DLineEdit *edit, int num, int raw)
{
    // The raw value is clamped into the field's own range before it is set, e.g. 130 becomes 120
    // when the range is 0 to 120; num becomes the tag that the field reports back through
    // valueLineEdit.
    edit->setNumValue(num, qBound(edit->minimum(), raw, edit->maximum()));
}
} // namespace

void OutView::showBandGain(int band, bool withFader)
{
    // Reads the channel in m_out; withFader is false when the fader itself caused the change, so
    // the slider being moved is not written back to.
    const OutChannel &o = AllData::ChData.OutCh[m_out];
    m_bandGain[band]->setText(EditorSupport::dbText(AllData::eqGainShownDb(o.PEQGain[band])));
    setStep(m_bandGain[band], band, o.PEQGain[band]);
    if (withFader)
        m_bandFader[band]->setValue(o.PEQGain[band]);
}

void OutView::showBandQ(int band)
{
    const int raw = AllData::ChData.OutCh[m_out].PEQQ[band];
    m_bandQ[band]->setText(EditorSupport::plainText(AllData::qShown(raw)));
    setStep(m_bandQ[band], band, raw);
}

void OutView::showBand(int band)
{
    // Writes frequency, then Q, then gain with its fader.
    const OutChannel &o = AllData::ChData.OutCh[m_out];
    setStep(m_bandFreq[band], band, o.PEQFreq[band]);
    m_bandFreq[band]->setText(EditorSupport::plainText(AllData::clampFreq(o.PEQFreq[band])));
    showBandQ(band);
    showBandGain(band, true);
}

void OutView::showLimiter(int control, bool withFader)
{
    const LimiterControl &c = LimiterControls[control];
    const int raw = AllData::ChData.OutCh[m_out].Limiter[c.byte];
    DLineEdit *edit = m_limiterEdit[control];
    // The field shows the display value with the unit appended, e.g. the shown value followed by
    // "ms".
    edit->setText(EditorSupport::plainText(c.shown(raw)) + QLatin1String(c.unit));
    setStep(edit, control, raw);
    if (withFader)
        m_limiterFader[control]->setValue(raw);
}

void OutView::showLevelText(int out)
{
    ui->lineEdit_Out->setText(EditorSupport::levelText(AllData::ChData.OutCh[out].Gain));
}

void OutView::showLevel(int out, bool withFader)
{
    // The output index doubles as the step tag, so onLineEditValue_OUT receives it as num.
    const int raw = AllData::ChData.OutCh[out].Gain;
    if (withFader)
        ui->verticalSlider_Out->setValue(raw);
    setStep(ui->lineEdit_Out, out, raw);
}

void OutView::showCrossoverFreq(int side)
{
    const OutChannel &o = AllData::ChData.OutCh[m_out];
    // Both sides tag their field with 0; the crossover value handlers ignore num.
    DLineEdit *edit = side == 0 ? ui->lineEdit_HighFreq : ui->lineEdit_LowFreq;
    const int hz = side == 0 ? o.HPFreq : o.LPFreq;
    edit->setText(EditorSupport::plainText(AllData::clampFilterFreq(hz)));
    setStep(edit, 0, hz);
}

void OutView::showBypass()
{
    ui->pushButton_StraightIn->setStyleSheet(
        QLatin1String(PageStyles::onOffButton(AllData::ChData.OutCh[m_out].PEQBypass != 0)));
}

// Values from a device image or a file may lie outside their ranges; the
// chart is given the nearest drawable value, the record keeps what it holds.
void OutView::fillCurveBlock()
{
    // Draws the curve from m_out's record.
    const OutChannel &o = AllData::ChData.OutCh[m_out];
    m_curve.hpFreq = float(AllData::clampFilterFreq(o.HPFreq));
    m_curve.lpFreq = float(AllData::clampFilterFreq(o.LPFreq));
    m_curve.hpType = filterIndexOfCode(o.HPType);
    m_curve.lpType = filterIndexOfCode(o.LPType);
    // The count is clamped to 0 to PeqBands so the loop stays inside the arrays; entries past the
    // count keep whatever m_curve held before.
    m_curve.count = qBound(0, o.PEQCount, PeqBands);
    for (int b = 0; b < m_curve.count; ++b) {
        m_curve.freq[b] = float(AllData::clampFreq(o.PEQFreq[b]));
        m_curve.gain[b] = AllData::eqGainShownDb(o.PEQGain[b]);
        m_curve.Q[b] = AllData::qShown(o.PEQQ[b]);
        m_curve.type[b] = bandTypeIndex(o.PEQType[b]);
    }
}

void OutView::drawLimiterCurve()
{
    const int threshold = AllData::ChData.OutCh[m_out].Limiter[0];
    // Only the threshold comes from the record; the other compView arguments are fixed.
    ui->compView->setCompParams(AllData::ThresholdRange.limit(threshold), 100, 127, 0, 0);
}

// ---- refresh

void OutView::refreshChannel(int out)
{
    // Out-of-range channels are ignored. The focus mark moves before m_out changes. The whole body
    // runs inside one WidgetWriteScope, so the setValue and setCurrentIndex calls below are not
    // stored back as edits.
    if (out < 0 || out >= AllData::OutputCount)
        return;
    updateFocusEdit();
    m_out = out;
    const OutChannel &o = AllData::ChData.OutCh[out];
    WidgetWriteScope writing(m_filling);
    for (int i = 0; i < 3; ++i)
        showLimiter(i, true);
    ui->groupBox->setTitle(labelText("电平"));
    drawLimiterCurve();
    showBypass();
    showLevel(out, true);
    showLevelText(out);

    Chartview *chart = ui->chartView;
    chart->setHandlesSelectable(true);
    chart->setHighPassHandleVisible(true);
    chart->setLowPassHandleVisible(true);
    fillCurveBlock();
    // These three calls are static Chartview settings, so they affect the class as a whole and are
    // set again on every refresh.
    Chartview::setShowBandMarkers(true);
    Chartview::setShowQArrows(false);
    Chartview::setMouseEditing(true);
    chart->setGeqCaption(false);
    for (int band = 0; band < 3; ++band)
        chart->setBandOn(true, band);
    chart->setEqOnQuiet(o.PEQBypass != 0);
    // The curve data is handed over while the chart is inactive, and the chart is reactivated
    // afterwards.
    chart->setActive(false);
    chart->setCurveData(m_curve);
    chart->setActive(true);

    for (int b = 0; b < PeqBands; ++b) {
        showBand(b);
        m_bandType[b]->setCurrentIndex(bandTypeIndex(o.PEQType[b]));
    }
    ui->comboBox_HighType->setCurrentIndex(filterIndexOfCode(o.HPType));
    ui->comboBox_LowType->setCurrentIndex(filterIndexOfCode(o.LPType));
    showCrossoverFreq(0);
    showCrossoverFreq(1);
}

// ---- chart followers

void OutView::chartSelectGain(int band)
{
    // The band's point is selected only when it is not already selected, and then its stored gain
    // is written in dB; the same pattern holds for frequency, Q and crossover below.
    if (Chartview::selectedIndex() != band)
        ui->chartView->selectPoint(band);
    ui->chartView->setSelectedGain(AllData::eqGainToDb(AllData::ChData.OutCh[m_out].PEQGain[band]));
}

void OutView::chartSelectFreq(int band)
{
    if (Chartview::selectedIndex() != band)
        ui->chartView->selectPoint(band);
    ui->chartView->setSelectedFreq(float(AllData::ChData.OutCh[m_out].PEQFreq[band]));
}

void OutView::chartSelectQ(int band)
{
    if (Chartview::selectedIndex() != band)
        ui->chartView->selectPoint(band);
    ui->chartView->setSelectedQ(AllData::rawToQ(AllData::ChData.OutCh[m_out].PEQQ[band]));
}

void OutView::chartCrossover(int side)
{
    const OutChannel &o = AllData::ChData.OutCh[m_out];
    if (Chartview::selectedIndex() != CrossoverItem[side])
        ui->chartView->selectPoint(CrossoverItem[side]);
    ui->chartView->setCrossoverFreq(side, side == 0 ? o.HPFreq : o.LPFreq);
}

// ---- band edits

void OutView::storeBandGain(int band, int raw)
{
    // limit() keeps the value inside GainRange before it is narrowed to a byte.
    AllData::ChData.OutCh[outIndex()].PEQGain[band] = quint8(GainRange.limit(raw));
}

void OutView::finishBandEdit(int band, int linkKind)
{
    // Linked channels are updated before sub-command 7 is sent with the band and the wire channel.
    AllData::propagateLink(false, outIndex(), linkKind, band);
    sendCommand(CmdEq, 7, band, wireChannel());
}

void OutView::onSliderValueChanged(int num)
{
    // The focus mark moves even when the guard below returns.
    updateFocusEdit();
    if (!m_filling || outIndex() < 0)
        return;
    storeBandGain(num, m_bandFader[num]->value());
    {
        WidgetWriteScope writing(m_filling);
        showBandGain(num, false);
    }
    chartSelectGain(num);
    finishBandEdit(num, LinkBandGain);
}

// num is the field's step tag, so it is checked against the band count before it is used as an
// index.
void OutView::onLineEditValue_EqG(int num, int Value)
{
    qCDebug(lcEditors) << "OutView::onLineEditValue_EqG" << num << Value;
    if (!m_filling || outIndex() < 0 || num < 0 || num >= PeqBands)
        return;
    storeBandGain(num, Value);
    {
        WidgetWriteScope writing(m_filling);
        showBandGain(num, true);
    }
    chartSelectGain(num);
    finishBandEdit(num, LinkBandGain);
}

void OutView::onGainEditingFinished(int num)
{
    if (!m_filling || outIndex() < 0)
        return;
    // The typed text is read as dB, clamped, converted to a raw step and then shown back, so the
    // field always shows the stored step.
    const float db = AllData::clampEqDb(AllData::textToFloat(m_bandGain[num]->text()));
    storeBandGain(num, AllData::dbToEqGain(db));
    {
        WidgetWriteScope writing(m_filling);
        showBandGain(num, true);
    }
    chartSelectGain(num);
    finishBandEdit(num, LinkBandGain);
}

void OutView::onLineEditValue_EqQ(int num, int Value)
{
    if (!m_filling || outIndex() < 0 || num < 0 || num >= PeqBands)
        return;
    OutChannel &o = AllData::ChData.OutCh[outIndex()];
    o.PEQQ[num] = quint8(QRange.limit(Value));
    {
        WidgetWriteScope writing(m_filling);
        showBandQ(num);
    }
    chartSelectQ(num);
    finishBandEdit(num, LinkBandQ);
}

void OutView::onQEditingFinished(int num)
{
    if (!m_filling || outIndex() < 0)
        return;
    OutChannel &o = AllData::ChData.OutCh[outIndex()];
    // Typed Q text is clamped as a value and then converted to its raw byte.
    const float q = AllData::clampQ(AllData::textToFloat(m_bandQ[num]->text()));
    o.PEQQ[num] = quint8(AllData::qRawFromValue(q));
    {
        WidgetWriteScope writing(m_filling);
        showBandQ(num);
    }
    chartSelectQ(num);
    finishBandEdit(num, LinkBandQ);
}

void OutView::onLineEditValue_EqF(int num, int Value)
{
    if (!m_filling || outIndex() < 0 || num < 0 || num >= PeqBands)
        return;
    OutChannel &o = AllData::ChData.OutCh[outIndex()];
    // Frequency is stored through clampFreq rather than a RawRange limit.
    o.PEQFreq[num] = AllData::clampFreq(Value);
    {
        WidgetWriteScope writing(m_filling);
        m_bandFreq[num]->setText(EditorSupport::plainText(o.PEQFreq[num]));
        setStep(m_bandFreq[num], num, o.PEQFreq[num]);
    }
    chartSelectFreq(num);
    finishBandEdit(num, LinkBandFreq);
}

void OutView::onFreqEditingFinished(int num)
{
    if (!m_filling || outIndex() < 0)
        return;
    OutChannel &o = AllData::ChData.OutCh[outIndex()];
    // typedHz turns the field text into a frequency, which is then clamped before it is stored.
    o.PEQFreq[num] = AllData::clampFreq(EditorSupport::typedHz(m_bandFreq[num]->text()));
    {
        WidgetWriteScope writing(m_filling);
        m_bandFreq[num]->setText(EditorSupport::plainText(o.PEQFreq[num]));
        setStep(m_bandFreq[num], num, o.PEQFreq[num]);
    }
    chartSelectFreq(num);
    finishBandEdit(num, LinkBandFreq);
}

void OutView::onTypecurrentIndexChanged(int num)
{
    updateFocusEdit();
    // A combo with no selection reports index -1, which the guard rejects.
    const int index = m_bandType[num]->currentIndex();
    if (!m_filling || outIndex() < 0 || index < 0)
        return;
    AllData::ChData.OutCh[outIndex()].PEQType[num] = quint8(index);
    AllData::propagateLink(false, outIndex(), LinkBandType, num);
    // A type change alters the curve's shape, so the whole curve block is rebuilt instead of
    // moving a single point; sub-command 6 carries the band.
    fillCurveBlock();
    ui->chartView->setCurveData(m_curve);
    sendCommand(CmdEq, 6, num, wireChannel());
}

// ---- crossovers

void OutView::storeFilterType(int side, int index)
{
    // Shared by both crossover combos; index must lie inside the filter list. For example, a
    // stored code outside the list maps to index 0, so choosing index 0 still stores that entry's
    // code.
    updateFocusEdit();
    if (!m_filling || outIndex() < 0 || index < 0 || index >= AllData::FilterTypeCount)
        return;
    OutChannel &o = AllData::ChData.OutCh[outIndex()];
    int &code = side == 0 ? o.HPType : o.LPType;
    // A code outside the list shows as "OFF", so any pick is a change.
    if (index == filterIndexOfCode(code) && filterCodeOfIndex(index) == code)
        return;
    code = filterCodeOfIndex(index);
    if (side == 0)
        ui->chartView->setHighPassType(index);
    else
        ui->chartView->setLowPassType(index);
    AllData::propagateLink(false, outIndex(), CrossoverTypeKind[side], -1);
    // Crossover commands carry the wire channel in the slot where band commands carry the band.
    sendCommand(CmdEq, CrossoverTypeCommand[side], wireChannel(), -1);
}

void OutView::on_comboBox_HighType_currentIndexChanged(int index)
{
    if (m_filling)
        qCDebug(lcEditors) << "OutView high-pass type" << index;
    storeFilterType(0, index);
}

void OutView::on_comboBox_LowType_currentIndexChanged(int index)
{
    storeFilterType(1, index);
}

void OutView::storeCrossoverFreq(int side, int hz, bool fromChart)
{
    OutChannel &o = AllData::ChData.OutCh[outIndex()];
    (side == 0 ? o.HPFreq : o.LPFreq) = AllData::clampFilterFreq(hz);
    {
        WidgetWriteScope writing(m_filling);
        showCrossoverFreq(side);
    }
    if (!fromChart)
        chartCrossover(side);
    AllData::propagateLink(false, outIndex(), CrossoverFreqKind[side], -1);
    sendCommand(CmdEq, CrossoverFreqCommand[side], wireChannel(), -1);
}

void OutView::on_lineEdit_HighFreq_editingFinished()
{
    if (m_filling && outIndex() >= 0)
        storeCrossoverFreq(0, EditorSupport::typedHz(ui->lineEdit_HighFreq->text()), false);
}

void OutView::on_lineEdit_LowFreq_editingFinished()
{
    if (m_filling && outIndex() >= 0)
        storeCrossoverFreq(1, EditorSupport::typedHz(ui->lineEdit_LowFreq->text()), false);
}

void OutView::onLineEditValue_Lcut(int num, int Value)
{
    // Connected to lineEdit_HighFreq, so it writes side 0, the high-pass frequency.
    Q_UNUSED(num)
    if (m_filling && outIndex() >= 0)
        storeCrossoverFreq(0, Value, false);
}

void OutView::onLineEditValue_Hcut(int num, int Value)
{
    // Connected to lineEdit_LowFreq, so it writes side 1, the low-pass frequency.
    Q_UNUSED(num)
    if (m_filling && outIndex() >= 0)
        storeCrossoverFreq(1, Value, false);
}

// ---- level

void OutView::storeLevel(int out, int raw, bool withFader)
{
    // Takes the channel explicitly; the CmdGain command addresses it as out plus OutputWireBase
    // rather than through wireChannel.
    AllData::ChData.OutCh[out].Gain = quint8(LevelRange.limit(raw));
    {
        WidgetWriteScope writing(m_filling);
        showLevel(out, withFader);
        showLevelText(out);
    }
    AllData::propagateLink(false, out, LinkGain, -1);
    sendCommand(CmdGain, out + AllData::OutputWireBase, -1, -1);
}

void OutView::on_verticalSlider_Out_valueChanged(int value)
{
    updateFocusEdit();
    if (m_filling && outIndex() >= 0)
        storeLevel(outIndex(), value, false);
}

void OutView::onLineEditValue_OUT(int num, int Value)
{
    // num is the tag set by showLevel, so the channel comes from the field, checked against
    // OutputCount, not from the current page.
    if (m_filling && num >= 0 && num < AllData::OutputCount)
        storeLevel(num, Value, true);
}

void OutView::onOutputEditFinished()
{
    if (!m_filling || outIndex() < 0)
        return;
    // The typed text is read as dB, clamped, then converted to the raw gain.
    const float db = AllData::clampGainDb(AllData::textToFloat(ui->lineEdit_Out->text()));
    storeLevel(outIndex(), AllData::dbToGain(db), true);
}

// ---- limiter

void OutView::storeLimiter(int control, int raw, bool withFader)
{
    // The curve is redrawn after every limiter change, then linked channels are updated and the
    // command's parameter number comes from the table row.
    const LimiterControl &c = LimiterControls[control];
    AllData::ChData.OutCh[outIndex()].Limiter[c.byte] = quint8(c.range.limit(raw));
    {
        WidgetWriteScope writing(m_filling);
        showLimiter(control, withFader);
    }
    drawLimiterCurve();
    AllData::propagateLink(false, outIndex(), c.linkKind, -1);
    sendCommand(CmdDynamics, c.param, wireChannel(), -1);
}

void OutView::onOutCompSliderValueChanged(int num)
{
    updateFocusEdit();
    if (m_filling && outIndex() >= 0)
        storeLimiter(num, m_limiterFader[num]->value(), false);
}

void OutView::onLineEditValue_Comp(int num, int Value)
{
    if (m_filling && outIndex() >= 0 && num >= 0 && num < 3)
        storeLimiter(num, Value, true);
}

void OutView::onOutEditingFinished(int num)
{
    qCDebug(lcEditors) << "OutView::onOutEditingFinished" << num << (m_filling ? "true" : "false");
    if (!m_filling || outIndex() < 0)
        return;
    // Each kind equals its control's Limiter byte in LimiterControls. The clampByKind result is
    // only logged; compRawFromTyped produces the value that is stored.
    static constexpr int Kinds[3] = {0, 2, 3};
    const int typed = AllData::textToInt(m_limiterEdit[num]->text());
    qCDebug(lcEditors) << "OutView::onOutEditingFinished" << num
                       << AllData::clampByKind(Kinds[num], typed);
    storeLimiter(num, AllData::compRawFromTyped(Kinds[num], typed), true);
}

void OutView::on_pushButton_CompressorReset_clicked()
{
    updateFocusEdit();
    const int out = outIndex();
    if (out < 0)
        return;
    // After the record is reset, all three fields and faders are rewritten, each link kind is
    // propagated and one bulk sub-command 5 replaces the individual commands.
    AllData::resetLimiter(AllData::ChData.OutCh[out]);
    {
        WidgetWriteScope writing(m_filling);
        for (int i = 0; i < 3; ++i)
            showLimiter(i, true);
    }
    for (const LimiterControl &c : LimiterControls)
        AllData::propagateLink(false, out, c.linkKind, -1);
    drawLimiterCurve();
    sendCommand(CmdBulk, 5, wireChannel(), -1);
}

// ---- EQ switches and reset

void OutView::on_pushButton_StraightIn_clicked()
{
    // Toggles PEQBypass: 0 becomes 1 and any non-zero value becomes 0. This path has no m_filling
    // check.
    updateFocusEdit();
    if (outIndex() < 0)
        return;
    OutChannel &o = AllData::ChData.OutCh[outIndex()];
    o.PEQBypass = o.PEQBypass == 0 ? 1 : 0;
    showBypass();
    ui->chartView->setEqOn(o.PEQBypass != 0);
    AllData::propagateLink(false, outIndex(), LinkBypass, -1);
    sendCommand(CmdEq, 1, wireChannel(), -1);
}

void OutView::on_pushButton_PEQReset_clicked()
{
    updateFocusEdit();
    const int out = outIndex();
    if (out < 0)
        return;
    // Everything, including the combo resets to index 0, runs inside the write scope, so
    // storeFilterType returns early instead of storing. m_curve is written directly from the reset
    // record, and a single bulk sub-command 4 follows.
    OutChannel &o = AllData::ChData.OutCh[out];
    {
        WidgetWriteScope writing(m_filling);
        AllData::resetOutputEq(o);
        m_curve.hpFreq = float(o.HPFreq);
        m_curve.lpFreq = float(o.LPFreq);
        m_curve.hpType = filterIndexOfCode(o.HPType);
        m_curve.lpType = filterIndexOfCode(o.LPType);
        ui->comboBox_LowType->setCurrentIndex(0);
        ui->comboBox_HighType->setCurrentIndex(0);
        showCrossoverFreq(0);
        showCrossoverFreq(1);
        for (int b = 0; b < PeqBands; ++b) {
            m_curve.freq[b] = float(o.PEQFreq[b]);
            m_curve.gain[b] = AllData::eqGainToDb(o.PEQGain[b]);
            m_curve.Q[b] = AllData::rawToQ(o.PEQQ[b]);
            m_curve.type[b] = bandTypeIndex(o.PEQType[b]);
            showBand(b);
            m_bandType[b]->setCurrentIndex(bandTypeIndex(o.PEQType[b]));
            AllData::propagateLink(false, out, LinkBandReset, b);
        }
        ui->chartView->setCurveData(m_curve);
    }
    sendCommand(CmdBulk, 4, wireChannel(), -1);
}

// ---- chart edits

void OutView::EQ_ValueChange(GEQ_Param Param)
{
    // Items below PeqBands are EQ bands; the high-pass and low-pass handle items go through
    // storeCrossoverFreq.
    updateFocusEdit();
    const int out = outIndex();
    if (out < 0)
        return;
    const int item = Param.item();
    const int hz = Param.freq();
    OutChannel &o = AllData::ChData.OutCh[out];
    if (item >= 0 && item < PeqBands) {
        o.PEQFreq[item] = AllData::clampFreq(hz);
        o.PEQGain[item] = quint8(AllData::eqGainRawFromDb(Param.gain));
        o.PEQQ[item] = quint8(AllData::qRawFromValue(Param.Q));
        {
            WidgetWriteScope writing(m_filling);
            showBand(item);
        }
        // A drag puts the gain between steps: the chart shows the step that
        // is stored and sent, as the fields do.
        const float storedDb = AllData::eqGainToDb(o.PEQGain[item]);
        if (Chartview::selectedIndex() == item && ui->chartView->curveData().gain[item] != storedDb)
            ui->chartView->setSelectedGain(storedDb);
        // A drag can move frequency, gain and Q together, so all three link kinds are propagated.
        AllData::propagateLink(false, out, LinkBandFreq, item);
        AllData::propagateLink(false, out, LinkBandGain, item);
        AllData::propagateLink(false, out, LinkBandQ, item);
        sendCommand(CmdEq, 7, item, wireChannel());
    } else if (item == Chartview::highPassItem || item == Chartview::lowPassItem) {
        storeCrossoverFreq(item == Chartview::highPassItem ? 0 : 1, hz, true);
    }
}

void OutView::onSelectChang(int num)
{
    updateFocusEdit();
    // The chart takes keyboard focus after selecting the point.
    ui->chartView->selectPoint(num);
    ui->chartView->setFocus(Qt::OtherFocusReason);
}

// ---- channel buttons

void OutView::onTbtnOutCHClicked(int num)
{
    // Emits only when choose reports success, and passes the page that is then current.
    if (m_channelButtons.choose(num))
        emit sigOutCHDataChange(AllData::currentPage);
}
