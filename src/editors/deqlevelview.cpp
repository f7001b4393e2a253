/*
 * Edits the dynamic EQ bands of the current input channel. Each band has a type box, a gain fader,
 * frequency, gain and Q edits, start and close level edits with faders, and an on/off button. Each
 * edit path stores into AllData::ChData.InCh of EditorSupport::currentInput(), shows the stored
 * step back in the edit and fader, copies the field to the link group with propagateLink, and
 * sends a DEQ command. Within a band, the start level is kept at or below the close level.
 * refreshChannel fills every band from the record inside a write scope, and the handlers act only
 * while filling is set.
 */
#include "deqlevelview.h"
#include "ui_deqlevelview.h"

#include "alldata.h"
#include "dlineedit.h"
#include "editorlog.h"
#include "editorsupport.h"
#include "hxsenddatahandle.h"
#include "labeltext.h"
#include "pagestyles.h"

#include <QDebug>
#include <QEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

using EditorSupport::setStyleSheetIfChanged;
using EditorSupport::WidgetWriteScope;

namespace
{
// Gain and Q share one entry pattern; frequency allows up to six integer digits. Both allow at
// most four decimals.
const char GainOrQPattern[] = "^-?(9999|1?[0-7]?\\d(\\.\\d{1,4})?)$";
const char FreqPattern[] = "^(99999|[0-9]?[0-9]?[0-9]?[0-9]?[0-9]?\\d(\\.\\d{1,4})?)$";

// Null when no input is current. Handlers check this before touching the record.
InChannel *currentRecord()
{
    const int ch = EditorSupport::currentInput();
    return ch < 0 ? nullptr : &AllData::ChData.InCh[ch];
}
} // namespace

DEQLevelView::DEQLevelView(QWidget *parent) : QWidget(parent), ui(new Ui::DEQLevelView)
{
    ui->setupUi(this);
    // Each Band bundles one column of widgets, so loops can index by band instead of by widget
    // name.
    bands[0] = {ui->comboBox_Type1,
                ui->verticalSlider_EQ1,
                ui->lineEdit_Gain1,
                ui->lineEdit_Freq1,
                ui->lineEdit_Q1,
                ui->lineEdit_StartLevel1,
                ui->horizontalSlider_StartLevel1,
                ui->lineEdit_ColseLevel1,
                ui->horizontalSlider_ColseLevel1,
                ui->pushButton_StraightIn1};
    bands[1] = {ui->comboBox_Type2,
                ui->verticalSlider_EQ2,
                ui->lineEdit_Gain2,
                ui->lineEdit_Freq2,
                ui->lineEdit_Q2,
                ui->lineEdit_StartLevel2,
                ui->horizontalSlider_StartLevel2,
                ui->lineEdit_ColseLevel2,
                ui->horizontalSlider_ColseLevel2,
                ui->pushButton_StraightIn2};
    bands[2] = {ui->comboBox_Type3,
                ui->verticalSlider_EQ3,
                ui->lineEdit_Gain3,
                ui->lineEdit_Freq3,
                ui->lineEdit_Q3,
                ui->lineEdit_StartLevel3,
                ui->horizontalSlider_StartLevel3,
                ui->lineEdit_ColseLevel3,
                ui->horizontalSlider_ColseLevel3,
                ui->pushButton_StraightIn3};
    initWidget();
    initConnect();
    retranslate();
}

DEQLevelView::~DEQLevelView()
{
    delete ui;
}

void DEQLevelView::initWidget()
{
    // The type list order gives the stored type index: 0 PEQ, 1 LSEQ, 2 HSEQ.
    typeNames << QStringLiteral("PEQ") << QStringLiteral("LSEQ") << QStringLiteral("HSEQ");
    for (Band &band : bands)
        band.type->addItems(typeNames);
    // Setting this only after the type boxes are filled lets the handlers accept edits from now
    // on.
    filling = true;
    const QRegularExpression gainOrQ{QString::fromLatin1(GainOrQPattern)};
    const QRegularExpression freq{QString::fromLatin1(FreqPattern)};
    for (Band &band : bands) {
        // Each validator is parented to its edit, so the edit owns it.
        band.gain->setValidator(new QRegularExpressionValidator(gainOrQ, band.gain));
        band.q->setValidator(new QRegularExpressionValidator(gainOrQ, band.q));
        band.freq->setValidator(new QRegularExpressionValidator(freq, band.freq));
    }
}

void DEQLevelView::initConnect()
{
    // Every band lambda captures its index b, so one handler serves all bands.
    for (int b = 0; b < AllData::DeqBands; ++b) {
        const Band &band = bands[b];
        connect(band.type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &DEQLevelView::onComcurrentIndexChanged);
        connect(band.gainFader, &QSlider::valueChanged, this,
                [this, b] { onDEqSliderValueChanged(b); });
        connect(band.startFader, &QSlider::valueChanged, this,
                [this, b] { onDEqTHSliderValueChanged(b); });
        connect(band.closeFader, &QSlider::valueChanged, this,
                [this, b] { onDEqETSliderValueChanged(b); });
        connect(band.freq, &QLineEdit::editingFinished, this,
                [this, b] { onDEqFreqEditingFinished(b); });
        connect(band.gain, &QLineEdit::editingFinished, this,
                [this, b] { onDEqGainEditingFinished(b); });
        connect(band.q, &QLineEdit::editingFinished, this, [this, b] { onDEqQEditingFinished(b); });
        connect(band.start, &QLineEdit::returnPressed, this,
                [this, b] { onDEqTHEditreturnPressed(b); });
        connect(band.close, &QLineEdit::returnPressed, this,
                [this, b] { onDEqETEditreturnPressed(b); });
        connect(band.onOff, &QPushButton::clicked, this, [this, b] { onDEqBtnClicked(b); });
        // A click on any band edit moves the focus mark and emits sigClearFocus.
        for (DLineEdit *edit : {band.gain, band.freq, band.q, band.start, band.close})
            connect(edit, &DLineEdit::SigClicked, this, &DEQLevelView::focusStep);

        // These ranges bound what each edit reports through valueLineEdit.
        band.gain->setRange(AllData::EqGainRange.min, AllData::EqGainRange.max);
        band.q->setRange(AllData::QRange.min, AllData::QRange.max);
        band.freq->setRange(AllData::FreqRange.min, AllData::FreqRange.max);
        band.start->setRange(AllData::DeqLevelRange.min, AllData::DeqLevelRange.max);
        band.close->setRange(AllData::DeqLevelRange.min, AllData::DeqLevelRange.max);
        connect(band.gain, &DLineEdit::valueLineEdit, this, &DEQLevelView::onLineEditValue_EqG);
        connect(band.q, &DLineEdit::valueLineEdit, this, &DEQLevelView::onLineEditValue_EqQ);
        connect(band.freq, &DLineEdit::valueLineEdit, this, &DEQLevelView::onLineEditValue_EqF);
        connect(band.start, &DLineEdit::valueLineEdit, this,
                &DEQLevelView::onLineEditValue_StartLevel);
        connect(band.close, &DLineEdit::valueLineEdit, this,
                &DEQLevelView::onLineEditValue_ColseLevel);
    }
    connect(this, &DEQLevelView::sigDisposeData, HXSendDatahandle::instance(),
            &HXSendDatahandle::onDisposeData);
}

void DEQLevelView::retranslate()
{
    for (int n = 1; n <= AllData::DeqBands; ++n) {
        // Labels are found by prefix plus band number. A missing label is skipped.
        const auto setText = [this, n](const char *prefix, const char *text) {
            const QString name = QLatin1String(prefix) + QString::number(n);
            if (auto *label = findChild<QLabel *>(name))
                label->setText(labelText(text));
        };
        setText("label_Gain", "增益:");
        setText("label_Freq", "频率:");
        setText("label_Q", "Q:");
        setText("label_Type", "类型:");
        setText("label_StartLevel", "启动电平");
        setText("label_ColseLevel", "截止电平");
        bands[n - 1].onOff->setText(labelText("直通"));
    }
    ui->pushButton_Restoration->setText(labelText("复位"));
    ui->label_Hint1->setText(
        labelText("(1)当g>0时，动态提升发生在启动电平之下，超过后会逐渐减少提升里。"
                  "可用于对低频段进行动态提升。"));
    ui->label_Hint2->setText(
        labelText("(2)当g<0时，动态衰减发生在启动电平之上，高于后会逐渐增加衰减里。"
                  "可用于对高频段进行动态衰减。"));
}

void DEQLevelView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

DLineEdit *DEQLevelView::getFocusEditObj(int index) const
{
    // The focus indices cover five fields per band. Indices outside 0..FocusEdits-1 are logged and
    // give null.
    if (index < 0 || index >= FocusEdits) {
        qCDebug(lcEditors) << QStringLiteral("[%1:%2]").arg(QLatin1String(__FILE__)).arg(__LINE__)
                           << "DEQLevelView::getFocusEditObj Error" << index;
        return nullptr;
    }
    // The remainder picks the band and the quotient picks the field. Example with the three bands
    // the constructor fills: index 7 is band 1, and 7 / 3 = 2 selects its Q edit.
    const Band &band = bands[index % AllData::DeqBands];
    switch (index / AllData::DeqBands) {
    case 0:
        return band.freq;
    case 1:
        return band.gain;
    case 2:
        return band.q;
    case 3:
        return band.start;
    default:
        return band.close;
    }
}

void DEQLevelView::updateFocusEdit()
{
    focusMark.moveToFocused(FocusEdits, [this](int i) { return getFocusEditObj(i); });
}

void DEQLevelView::focusStep()
{
    updateFocusEdit();
    emit sigClearFocus();
}

// ---- filling

void DEQLevelView::showStart(int band, int raw)
{
    bands[band].start->setText(EditorSupport::dbuText(AllData::startLevelShownDbu(raw)));
}

void DEQLevelView::showClose(int band, int raw)
{
    bands[band].close->setText(EditorSupport::dbuText(AllData::closeLevelShownDbu(raw)));
}

void DEQLevelView::showGain(int band, int raw)
{
    bands[band].gain->setText(EditorSupport::dbText(AllData::eqGainShownDb(raw)));
}

void DEQLevelView::showQ(int band, int raw)
{
    bands[band].q->setText(EditorSupport::plainText(AllData::qShown(raw)));
}

void DEQLevelView::showFreq(int band, int hz)
{
    bands[band].freq->setText(EditorSupport::plainText(AllData::clampFreq(hz)));
}

void DEQLevelView::showOnOff(int band, bool on)
{
    setStyleSheetIfChanged(bands[band].onOff, QLatin1String(PageStyles::onOffButton(on)));
}

void DEQLevelView::refreshChannel(int ch)
{
    // Channels outside the input range leave the page as it is.
    if (ch < 0 || ch >= AllData::InputCount)
        return;
    updateFocusEdit();
    const InChannel &r = AllData::ChData.InCh[ch];
    // The whole fill runs in one write scope. The fader and edit writes below would otherwise
    // reach the handlers that store and send.
    WidgetWriteScope scope(filling);
    for (int b = 0; b < AllData::DeqBands; ++b) {
        Band &band = bands[b];
        band.gainFader->setValue(r.DEQGain[b]);
        showGain(b, r.DEQGain[b]);
        showQ(b, r.DEQQ[b]);
        showFreq(b, r.DEQFreq[b]);
        band.startFader->setValue(r.DEQStart[b]);
        showStart(b, r.DEQStart[b]);
        band.closeFader->setValue(r.DEQClose[b]);
        showClose(b, r.DEQClose[b]);
        // The type index and each numeric value are limited to their ranges before they reach a
        // widget. An out-of-range record value therefore shows as the nearest end.
        band.type->setCurrentIndex(AllData::DeqTypeRange.limit(r.DEQType[b]));
        showOnOff(b, r.DEQOn[b] != 0);
        band.gain->setNumValue(b, AllData::EqGainRange.limit(r.DEQGain[b]));
        band.q->setNumValue(b, AllData::QRange.limit(r.DEQQ[b]));
        band.freq->setNumValue(b, AllData::clampFreq(r.DEQFreq[b]));
        band.start->setNumValue(b, AllData::DeqLevelRange.limit(r.DEQStart[b]));
        band.close->setNumValue(b, AllData::DeqLevelRange.limit(r.DEQClose[b]));
    }
}

// ---- gain, Q, frequency, type

// Every edit ends with its field showing the stored step, also when the
// typed value lay between steps.
void DEQLevelView::storeGain(int band, int raw)
{
    // Stored as a single byte. The text, edit value and fader are then all set to the same raw
    // step.
    AllData::ChData.InCh[EditorSupport::currentInput()].DEQGain[band] = quint8(raw);
    WidgetWriteScope scope(filling);
    showGain(band, raw);
    bands[band].gain->setNumValue(band, raw);
    bands[band].gainFader->setValue(raw);
}

void DEQLevelView::applyGain(int band)
{
    // The group copy comes first, so listeners of the gain signal and the command read the group's
    // new value.
    AllData::propagateLink(true, EditorSupport::currentInput(), LinkDeqGain, band);
    emit sigDEqGainValueChanged(band);
    sendCommand(CmdDeq, 8, band, EditorSupport::currentInput());
}

void DEQLevelView::onDEqSliderValueChanged(int num)
{
    // Focus is cleared and moved even on fills; only the storing below waits for filling.
    emit sigClearFocus();
    updateFocusEdit();
    if (!filling || !currentRecord())
        return;
    // The fader's raw position is the stored step itself, with no conversion.
    const int raw = bands[num].gainFader->value();
    storeGain(num, raw);
    AllData::propagateLink(true, EditorSupport::currentInput(), LinkDeqGain, num);
    sendCommand(CmdDeq, 8, num, EditorSupport::currentInput());
    emit sigDEqGainValueChanged(num);
}

void DEQLevelView::onLineEditValue_EqG(int num, int Value)
{
    if (!filling || !currentRecord())
        return;
    storeGain(num, Value);
    applyGain(num);
}

void DEQLevelView::onDEqGainEditingFinished(int num)
{
    if (!filling || !currentRecord())
        return;
    // The typed dB text is clamped to the EQ range before conversion. The edit then shows the step
    // the raw value stands for.
    const float db = AllData::clampEqDb(AllData::textToFloat(bands[num].gain->text()));
    storeGain(num, AllData::eqGainRawFromDb(db));
    applyGain(num);
}

void DEQLevelView::applyQ(int band, int raw)
{
    // Q follows the same order as gain: record, widgets in a scope, group copy, signal, then
    // command.
    AllData::ChData.InCh[EditorSupport::currentInput()].DEQQ[band] = quint8(raw);
    {
        WidgetWriteScope scope(filling);
        showQ(band, raw);
        bands[band].q->setNumValue(band, raw);
    }
    AllData::propagateLink(true, EditorSupport::currentInput(), LinkDeqQ, band);
    emit sigDEqQValueChanged(band);
    sendCommand(CmdDeq, 8, band, EditorSupport::currentInput());
}

void DEQLevelView::onLineEditValue_EqQ(int num, int Value)
{
    if (!filling || !currentRecord())
        return;
    applyQ(num, Value);
}

void DEQLevelView::onDEqQEditingFinished(int num)
{
    if (!filling || !currentRecord())
        return;
    // A typed Q is clamped and converted to its raw step, so the shown Q can differ from what was
    // typed.
    const float q = AllData::clampQ(AllData::textToFloat(bands[num].q->text()));
    applyQ(num, AllData::qRawFromValue(q));
}

void DEQLevelView::applyFreq(int band, int hz)
{
    AllData::ChData.InCh[EditorSupport::currentInput()].DEQFreq[band] = hz;
    {
        WidgetWriteScope scope(filling);
        showFreq(band, hz);
        bands[band].freq->setNumValue(band, hz);
    }
    AllData::propagateLink(true, EditorSupport::currentInput(), LinkDeqFreq, band);
    emit sigDEqFreqValueChanged(band);
    sendCommand(CmdDeq, 8, band, EditorSupport::currentInput());
}

void DEQLevelView::onLineEditValue_EqF(int num, int Value)
{
    if (!filling || !currentRecord())
        return;
    // The reported value is clamped before storing. Typed text goes through the same clamp on
    // editingFinished.
    applyFreq(num, AllData::clampFreq(Value));
}

// A typed decimal frequency lands on the nearest whole Hz.
void DEQLevelView::onDEqFreqEditingFinished(int num)
{
    if (!filling || !currentRecord())
        return;
    applyFreq(num, AllData::clampFreq(EditorSupport::typedHz(bands[num].freq->text())));
}

void DEQLevelView::onComcurrentIndexChanged(int value)
{
    // Focus moves even for type changes made during a fill.
    focusStep();
    InChannel *record = currentRecord();
    if (!filling || !record || value < 0)
        return;
    // The band is found by comparing sender() with each type box. A signal from anything else, or
    // a call without a sender, leaves band at -1 and stores nothing.
    int band = -1;
    for (int b = 0; b < AllData::DeqBands; ++b) {
        if (sender() == bands[b].type)
            band = b;
    }
    if (band < 0)
        return;
    record->DEQType[band] = quint8(value);
    AllData::propagateLink(true, EditorSupport::currentInput(), LinkDeqType, band);
    // The type change goes out with a different command code than gain, Q and frequency.
    sendCommand(CmdDeq, 2, band, EditorSupport::currentInput());
    emit sigDEqHLcutm(band);
}

// ---- on/off

void DEQLevelView::onDEqBtnClicked(int num)
{
    InChannel *record = currentRecord();
    // This path does not check filling, so it works during a fill as long as an input is current.
    if (!record)
        return;
    // Toggles between 1 and 0; any nonzero value counts as on and becomes 0.
    record->DEQOn[num] = record->DEQOn[num] == 0 ? 1 : 0;
    showOnOff(num, record->DEQOn[num] != 0);
    AllData::propagateLink(true, EditorSupport::currentInput(), LinkDeqOn, num);
    emit sigDEqSW(num);
    sendCommand(CmdDeq, 1, num, EditorSupport::currentInput());
}

// ---- start and close levels: the start level never rises above the close
// level of its band.

void DEQLevelView::applyStart(int band, int start)
{
    // Callers check currentRecord() before calling, so the dereference has a record.
    InChannel &r = *currentRecord();
    const int close = r.DEQClose[band];
    const int stored = qMin(start, close);
    // A start at or above close is stored as close. It is sent only if the stored start was not
    // already close. Example: close 40, start 50. With a previous start of 40 nothing is sent;
    // with a previous start of 30 the value 40 is stored and sent.
    const bool send = start < close || r.DEQStart[band] != close;
    r.DEQStart[band] = quint8(stored);
    {
        WidgetWriteScope scope(filling);
        showStart(band, stored);
        bands[band].start->setNumValue(band, stored);
        bands[band].startFader->setValue(stored);
    }
    // The group copy runs even when no command is sent.
    AllData::propagateLink(true, EditorSupport::currentInput(), LinkDeqStart, band);
    if (send)
        sendCommand(CmdDeq, 3, band, EditorSupport::currentInput());
}

// A close level below the start level pulls the start level down with it;
// the lowered start level goes to the group and to the device first, so
// neither keeps a start level above its close level.
void DEQLevelView::applyClose(int band, int close)
{
    InChannel &r = *currentRecord();
    const int ch = EditorSupport::currentInput();
    // Example: start 50 and a new close of 30. The start drops to 30, goes to the group and is
    // sent with code 3 before the close of 30 is stored and sent with code 4.
    if (r.DEQStart[band] > close) {
        r.DEQStart[band] = quint8(close);
        {
            WidgetWriteScope scope(filling);
            bands[band].startFader->setValue(close);
            showStart(band, close);
            bands[band].start->setNumValue(band, close);
        }
        AllData::propagateLink(true, ch, LinkDeqStart, band);
        sendCommand(CmdDeq, 3, band, ch);
    }
    r.DEQClose[band] = quint8(close);
    {
        WidgetWriteScope scope(filling);
        showClose(band, close);
        bands[band].close->setNumValue(band, close);
        bands[band].closeFader->setValue(close);
    }
    AllData::propagateLink(true, ch, LinkDeqClose, band);
    sendCommand(CmdDeq, 4, band, ch);
}

void DEQLevelView::onDEqTHSliderValueChanged(int num)
{
    focusStep();
    if (!filling || !currentRecord())
        return;
    applyStart(num, bands[num].startFader->value());
}

void DEQLevelView::onLineEditValue_StartLevel(int num, int Value)
{
    if (!filling || !currentRecord())
        return;
    applyStart(num, Value);
}

void DEQLevelView::onDEqTHEditreturnPressed(int num)
{
    if (!filling || !currentRecord())
        return;
    // The typed dBu text is read as an integer and converted to a raw start level. applyStart then
    // clamps it against the close level.
    applyStart(num, AllData::dbuToStartLevel(AllData::textToInt(bands[num].start->text())));
}

void DEQLevelView::onDEqETSliderValueChanged(int num)
{
    focusStep();
    if (!filling || !currentRecord())
        return;
    applyClose(num, bands[num].closeFader->value());
}

void DEQLevelView::onLineEditValue_ColseLevel(int num, int Value)
{
    if (!filling || !currentRecord())
        return;
    applyClose(num, Value);
}

void DEQLevelView::onDEqETEditreturnPressed(int num)
{
    if (!filling || !currentRecord())
        return;
    // A typed close level is converted the same way. applyClose may then pull the start level down
    // too.
    applyClose(num, AllData::dbuToCloseLevel(AllData::textToInt(bands[num].close->text())));
}

// ---- reset

void DEQLevelView::on_pushButton_Restoration_clicked()
{
    focusStep();
    // With no current input the reset does nothing beyond moving the focus.
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    InChannel &r = AllData::ChData.InCh[ch];
    {
        WidgetWriteScope scope(filling);
        // The record is reset and each band's edit values rewritten inside the write scope. The
        // group copy for each band also happens there.
        AllData::resetDeq(r);
        for (int b = 0; b < AllData::DeqBands; ++b) {
            bands[b].freq->setNumValue(b, r.DEQFreq[b]);
            bands[b].gain->setNumValue(b, r.DEQGain[b]);
            bands[b].q->setNumValue(b, r.DEQQ[b]);
            AllData::propagateLink(true, ch, LinkDeqReset, b);
        }
        // refreshChannel redraws every widget from the reset record.
        refreshChannel(ch);
        emit sigDEqHLcutm(ch);
    }
    // After the reset, the whole channel goes to the device in one bulk command instead of one
    // command per field.
    sendCommand(CmdBulk, 11, ch, -1);
}
