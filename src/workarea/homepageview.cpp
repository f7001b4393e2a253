/*
 * Drives the home page: mute buttons, gain faders and gain edits for each input and output, the
 * row buttons that open the editor pages, the signal generator and source controls, the routing
 * overlay and the level meters. Each user action writes the shared store in AllData::ChData and
 * hands the change to AllData::propagateLink. It then restyles or reloads the widgets and finally
 * sends one command read from the store. The constructor gathers the widget lists by object name
 * before anything else, because setup, connections and every handler index into them; shared lists
 * hold inputs first and outputs after. m_signalsEnabled is cleared whenever the code itself moves
 * a fader or sets an edit, so the guarded handlers this would trigger return at once instead of
 * writing and sending again.
 */
#include "homepageview.h"
#include "ui_homepageview.h"

#include "alldata.h"
#include "hxsenddatahandle.h"
#include "labeltext.h"
#include "pagestyles.h"
#include "workarealog.h"

#include <QDebug>
#include <QDoubleValidator>
#include <QEvent>

namespace
{

// Row buttons are stored flat, channel by channel, so column b of input i sits at i * 5 + b; these
// counts must match the name lists in collectWidgets.
constexpr int inputButtonsPerRow = 5;  // gain, equaliser, delay, anti-feedback, dynamics
constexpr int outputButtonsPerRow = 4; // gain, equaliser, delay, dynamics
// Column of the delay button in both kinds of row; column 3 is the anti-feedback button only in
// input rows.
constexpr int delayButton = 2;
constexpr int antiFeedbackButton = 3;

// Written to a Mute field when muting; when styling and toggling, any nonzero value counts as
// muted.
constexpr int muted = 127;
constexpr int routeAllOn = 127;
// First argument of every CmdBulk frame this page sends about routes; the second is routeAllOn
// when all routes are on and 0 when all are off.
constexpr int bulkRoutes = 33;
// Second argument of CmdSystem, choosing whether the generator type or the generator level is
// sent.
constexpr int generatorTypeSub = 1;
constexpr int generatorLevelSub = 2;

// Input ports sit this many pixels in from the overlay's left edge, output ports the same distance
// in from its right edge.
constexpr int portOffset = 10;
// The overlay keeps the two kinds apart, so input 0 and output 0 are different ports.
constexpr int inputPortKind = 0;
constexpr int outputPortKind = 1;

const char mutedStyle[] = "QPushButton{background-color: rgb(255, 0, 0);border: 0px;}";
const char soundingStyle[] = "QPushButton{background-color: rgb(255, 255, 255);border: 0px;}";

// The stored level is converted to dB before formatting, so the edit shows dB rather than the raw
// step.
QString generatorText(int level)
{
    return AllData::numberText(AllData::generatorLevelToDb(level));
}

// Returns a reference into the store, so callers that assign through it change the channel's gain
// in place.
quint8 &gainOf(bool input, int channel)
{
    return input ? AllData::ChData.InCh[channel].Gain : AllData::ChData.OutCh[channel].Gain;
}

quint8 &muteOf(bool input, int channel)
{
    return input ? AllData::ChData.InCh[channel].Mute : AllData::ChData.OutCh[channel].Mute;
}

// Outputs are shifted into the wire numbering by OutputWireBase: input 1 stays 1, output 1 becomes
// 1 + OutputWireBase.
int wireChannel(bool input, int channel)
{
    return input ? channel : channel + AllData::OutputWireBase;
}

// Every caller runs this after writing the store and before refreshing widgets, so whatever
// AllData::propagateLink changes in the store is shown by that refresh.
void propagate(bool input, int kind, int channel)
{
    AllData::propagateLink(input, channel, kind, -1);
}

// Guards handlers that get a channel number from a signal before it indexes the widget lists.
bool validChannel(int channel, int count)
{
    return channel >= 0 && channel < count;
}

} // namespace

HomePageView::HomePageView(QWidget *parent) : QWidget(parent), ui(new Ui::HomePageView)
{
    ui->setupUi(this);
    // Must run before initWidget and initConnect, which walk the lists it fills.
    collectWidgets();
    // eventFilter acts only on paint events of pushButton_OutGain6; events of the other two
    // watched widgets pass through untouched.
    ui->widget_Line->installEventFilter(this);
    ui->widget_5->installEventFilter(this);
    ui->pushButton_OutGain6->installEventFilter(this);
    initWidget();
    initConnect();
    retranslate();
    // No edit is marked yet; updateFocusEdit reads this index to clear the old mark, and 0 is the
    // first input's edit.
    m_focusEditIndex = 0;
}

HomePageView::~HomePageView()
{
    delete ui;
}

// Inputs are lettered from A and outputs numbered from 1 in the object names. findChild returns
// null for a name the form lacks, and that null is stored like any other entry. Port anchors get
// inputs first, then outputs, which placePorts uses to tell them apart.
void HomePageView::collectWidgets()
{
    for (int i = 0; i < AllData::InputCount; ++i) {
        const QChar c('A' + i);
        m_inputMutes << findChild<QPushButton *>(QStringLiteral("pushButton_InputMute%1").arg(c));
        m_inputFaders << findChild<QSlider *>(QStringLiteral("verticalSlider_Input%1").arg(c));
        m_gainEdits << findChild<DLineEdit *>(QStringLiteral("lineEdit_Input%1").arg(c));
        m_meters << findChild<LevelView *>(QStringLiteral("widget_Level%1").arg(c));
        // This order fixes the column numbers decoded in onBtnInputClicked and used in
        // retranslate.
        for (const char *name :
             {"pushButton_InputGain%1", "pushButton_InputDEQ%1", "pushButton_InputDelayed%1",
              "pushButton_PreventNoise%1", "pushButton_Compressors%1"})
            m_inputRowButtons << findChild<QPushButton *>(QString::fromLatin1(name).arg(c));
        // Input ports line up with the dynamics button; output ports line up with the gain button.
        m_portAnchors << findChild<QWidget *>(QStringLiteral("pushButton_Compressors%1").arg(c));
    }
    for (int n = 1; n <= AllData::OutputCount; ++n) {
        m_outputMutes << findChild<QPushButton *>(QStringLiteral("pushButton_OutMute%1").arg(n));
        m_outputFaders << findChild<QSlider *>(QStringLiteral("verticalSlider_Out%1").arg(n));
        m_gainEdits << findChild<DLineEdit *>(QStringLiteral("lineEdit_Out%1").arg(n));
        m_meters << findChild<LevelView *>(QStringLiteral("widget_Level%1").arg(n));
        for (const char *name : {"pushButton_OutGain%1", "pushButton_OutPEQ%1",
                                 "pushButton_OutDelayed%1", "pushButton_OutLimiter%1"})
            m_outputRowButtons << findChild<QPushButton *>(QString::fromLatin1(name).arg(n));
        m_portAnchors << findChild<QWidget *>(QStringLiteral("pushButton_OutGain%1").arg(n));
    }
    // List positions equal the values stored in GenType and MusicSource, which the radio handlers
    // write and refreshFromData reads back.
    m_generatorRadios = {ui->radioButton_WhiteNoise, ui->radioButton_PinkNoise,
                         ui->radioButton_Sine};
    m_sourceRadios = {ui->radioButton_SimulateInput, ui->radioButton_SignalGen};
}

void HomePageView::initWidget()
{
    // One validator is shared by all gain edits; setDecimals(1) replaces the 0 decimals given to
    // the constructor, so one decimal place is accepted.
    auto *validator = new QDoubleValidator(-99999, 99999, 0, this);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setDecimals(1);
    for (DLineEdit *edit : qAsConst(m_gainEdits))
        edit->setValidator(validator);

    // One colour per input, so InputCount must not exceed the four entries here.
    const QColor inputColours[] = {QColor(255, 0, 0), QColor(112, 161, 255), QColor(255, 255, 0),
                                   QColor(0, 255, 0)};
    for (int i = 0; i < AllData::InputCount; ++i)
        ui->widget_Line->setInputColor(i, inputColours[i]);
    ui->widget_Line->setPortSize(10, 10);
    // Handlers stay inert until setup has finished.
    m_signalsEnabled = true;
}

void HomePageView::initConnect()
{
    for (QPushButton *mute : qAsConst(m_inputMutes))
        connect(mute, &QPushButton::clicked, this, &HomePageView::onInputBtnMuteClicked);
    for (QPushButton *mute : qAsConst(m_outputMutes))
        connect(mute, &QPushButton::clicked, this, &HomePageView::onOutBtnMuteClicked);
    // Each lambda captures the flat index, channel * buttons per row + column, which
    // onBtnInputClicked decodes.
    for (int i = 0; i < m_inputRowButtons.size(); ++i)
        connect(m_inputRowButtons.at(i), &QPushButton::clicked, this,
                [this, i] { onBtnInputClicked(i); });
    for (int i = 0; i < m_outputRowButtons.size(); ++i)
        connect(m_outputRowButtons.at(i), &QPushButton::clicked, this,
                [this, i] { onBtnOutClicked(i); });
    for (int i = 0; i < AllData::InputCount; ++i) {
        connect(m_inputFaders.at(i), &QSlider::valueChanged, this,
                [this, i] { onInputSliderValueChanged(i); });
        // editingFinished serves typed text; valueLineEdit delivers a (num, value) pair whose num
        // onLineEditValue_IN checks against InputCount.
        connect(m_gainEdits.at(i), &DLineEdit::editingFinished, this,
                [this, i] { onInputEditFinished(i); });
        connect(m_gainEdits.at(i), &DLineEdit::valueLineEdit, this,
                &HomePageView::onLineEditValue_IN);
    }
    for (int k = 0; k < AllData::OutputCount; ++k) {
        connect(m_outputFaders.at(k), &QSlider::valueChanged, this,
                [this, k] { onOutSliderValueChanged(k); });
        // Output edits follow the input edits in m_gainEdits, so output k is found at InputCount +
        // k.
        DLineEdit *edit = m_gainEdits.at(AllData::InputCount + k);
        connect(edit, &DLineEdit::editingFinished, this, [this, k] { onOutEditFinished(k); });
        connect(edit, &DLineEdit::valueLineEdit, this, &HomePageView::onLineEditValue_OUT);
    }
    for (int i = 0; i < m_generatorRadios.size(); ++i)
        connect(m_generatorRadios.at(i), &QRadioButton::clicked, this,
                [this, i] { onSourceRdBtnClicked(i); });
    for (int i = 0; i < m_sourceRadios.size(); ++i)
        connect(m_sourceRadios.at(i), &QRadioButton::clicked, this,
                [this, i] { onMusInputRdBtnClicked(i); });

    // The overlay reports drawn routes, a one-to-one request and a clear; each handler below
    // brings the store and the device in line with it.
    connect(ui->widget_Line, &TQWidget::sigDataChange, this, &HomePageView::onDataChange);
    connect(ui->widget_Line, &TQWidget::sigRouteChange, this, &HomePageView::onRouteChange);
    connect(ui->widget_Line, &TQWidget::sigClear, this, &HomePageView::onrouteRemoveAllLine);
    connect(ui->lineEdit_SignalSource, &DLineEdit::valueLineEdit, this,
            &HomePageView::onLineEditValue_SignalSource);
    // Clicking any gain edit moves the focus mark to it.
    for (int i = 0; i < m_gainEdits.size(); ++i)
        connect(m_gainEdits.at(i), &DLineEdit::SigClicked, this, [this] { updateFocusEdit(); });

    // Anything emitted on sigDisposeData is handled by HXSendDatahandle::onDisposeData.
    connect(this, &HomePageView::sigDisposeData, HXSendDatahandle::instance(),
            &HXSendDatahandle::onDisposeData);

    // Each edit gets its range first, then its channel number and the current stored value.
    ui->lineEdit_SignalSource->setRange(AllData::GeneratorLevelRange.min,
                                        AllData::GeneratorLevelRange.max);
    ui->lineEdit_SignalSource->setNumValue(0, AllData::ChData.GenLevel);
    for (int i = 0; i < AllData::InputCount; ++i) {
        m_gainEdits.at(i)->setRange(AllData::ChannelGainRange.min, AllData::ChannelGainRange.max);
        m_gainEdits.at(i)->setNumValue(i, gainOf(true, i));
    }
    for (int k = 0; k < AllData::OutputCount; ++k) {
        m_gainEdits.at(AllData::InputCount + k)
            ->setRange(AllData::ChannelGainRange.min, AllData::ChannelGainRange.max);
        m_gainEdits.at(AllData::InputCount + k)->setNumValue(k, gainOf(false, k));
    }
}

// Moves a fader without its valueChanged handler doing anything, since that handler would
// otherwise write the store and send a command again.
void HomePageView::setFaderQuietly(QSlider *fader, int value)
{
    m_signalsEnabled = false;
    fader->setValue(value);
    m_signalsEnabled = true;
}

// The same guard, applied to an edit's text.
void HomePageView::setTextQuietly(DLineEdit *edit, const QString &text)
{
    m_signalsEnabled = false;
    edit->setText(text);
    m_signalsEnabled = true;
}

// ---- Controls -------------------------------------------------------------

void HomePageView::refreshMuteButtons()
{
    // A red button means the stored Mute is nonzero, a white one that it is 0. All buttons are
    // restyled because a linked channel may have changed too.
    for (int i = 0; i < AllData::InputCount; ++i)
        m_inputMutes.at(i)->setStyleSheet(muteOf(true, i) ? mutedStyle : soundingStyle);
    for (int k = 0; k < AllData::OutputCount; ++k)
        m_outputMutes.at(k)->setStyleSheet(muteOf(false, k) ? mutedStyle : soundingStyle);
}

void HomePageView::toggleMute(bool input, int channel)
{
    quint8 &mute = muteOf(input, channel);
    // 0 becomes 127 and any nonzero value becomes 0. Linked channels are updated before restyling
    // so their buttons show the new state, and the command goes last, once the store is final.
    mute = mute ? 0 : muted;
    propagate(input, LinkMute, channel);
    refreshMuteButtons();
    sendCommand(CmdMute, wireChannel(input, channel));
}

void HomePageView::onInputBtnMuteClicked(bool checked)
{
    Q_UNUSED(checked)
    updateFocusEdit();
    // The channel is the sending button's position in m_inputMutes; a sender not in the list gives
    // -1 and is ignored.
    const int channel = m_inputMutes.indexOf(qobject_cast<QPushButton *>(sender()));
    if (channel >= 0)
        toggleMute(true, channel);
}

void HomePageView::onOutBtnMuteClicked(bool checked)
{
    Q_UNUSED(checked)
    updateFocusEdit();
    const int channel = m_outputMutes.indexOf(qobject_cast<QPushButton *>(sender()));
    if (channel >= 0)
        toggleMute(false, channel);
}

// Fader path: the store, the edit's step value and its text take the fader value. refreshFromData
// then redraws every channel, so linked ones follow.
void HomePageView::applyFaderGain(bool input, int channel, int value)
{
    DLineEdit *edit = m_gainEdits.at(input ? channel : AllData::InputCount + channel);
    gainOf(input, channel) = static_cast<quint8>(value);
    edit->setNumValue(channel, value);
    setTextQuietly(edit, AllData::gainText(value));
    propagate(input, LinkGain, channel);
    refreshFromData();
    sendCommand(CmdGain, wireChannel(input, channel));
}

// updateFocusEdit runs first, so the focus mark moves even when the guard below returns.
void HomePageView::onInputSliderValueChanged(int num)
{
    updateFocusEdit();
    if (!m_signalsEnabled || !validChannel(num, AllData::InputCount))
        return;
    applyFaderGain(true, num, m_inputFaders.at(num)->value());
}

void HomePageView::onOutSliderValueChanged(int num)
{
    updateFocusEdit();
    if (!m_signalsEnabled || !validChannel(num, AllData::OutputCount))
        return;
    applyFaderGain(false, num, m_outputFaders.at(num)->value());
}

// Typed path: the text is read as dB, clamped and turned into the stored gain step. The edit is
// then rewritten from the clamped dB, or as Off when the step is 0, so the shown text matches what
// was stored.
void HomePageView::applyTypedGain(bool input, int channel)
{
    DLineEdit *edit = m_gainEdits.at(input ? channel : AllData::InputCount + channel);
    QSlider *fader = input ? m_inputFaders.at(channel) : m_outputFaders.at(channel);
    const float db = AllData::clampGainDb(AllData::textToFloat(edit->text()));
    const int gain = AllData::dbToGain(db);
    gainOf(input, channel) = static_cast<quint8>(gain);
    edit->setNumValue(channel, gain);
    // Fader and text are set under one guard, so neither the slider handler nor this edit's
    // handlers run again.
    m_signalsEnabled = false;
    fader->setValue(gain);
    edit->setText(gain == 0 ? QStringLiteral("Off") : AllData::numberText(db));
    m_signalsEnabled = true;
    propagate(input, LinkGain, channel);
    refreshFromData();
    sendCommand(CmdGain, wireChannel(input, channel));
}

void HomePageView::onInputEditFinished(int num)
{
    if (!m_signalsEnabled || !validChannel(num, AllData::InputCount))
        return;
    applyTypedGain(true, num);
}

void HomePageView::onOutEditFinished(int num)
{
    if (!m_signalsEnabled || !validChannel(num, AllData::OutputCount))
        return;
    applyTypedGain(false, num);
}

// Step path, for values the edit delivers itself: the value is stored and shown as it comes, with
// no clamping here.
void HomePageView::applyStepGain(bool input, int channel, int value)
{
    DLineEdit *edit = m_gainEdits.at(input ? channel : AllData::InputCount + channel);
    QSlider *fader = input ? m_inputFaders.at(channel) : m_outputFaders.at(channel);
    gainOf(input, channel) = static_cast<quint8>(value);
    fader->setValue(value); // its own handler runs while signals are enabled
    setTextQuietly(edit, AllData::gainText(value));
    propagate(input, LinkGain, channel);
    if (input)
        refreshFromData();
    sendCommand(CmdGain, wireChannel(input, channel));
}

void HomePageView::onLineEditValue_IN(int num, int value)
{
    if (!m_signalsEnabled || !validChannel(num, AllData::InputCount))
        return;
    applyStepGain(true, num, value);
}

void HomePageView::onLineEditValue_OUT(int num, int value)
{
    if (!m_signalsEnabled || !validChannel(num, AllData::OutputCount))
        return;
    applyStepGain(false, num, value);
}

// num is the radio's position in m_sourceRadios; clicking the source already stored sends nothing.
void HomePageView::onMusInputRdBtnClicked(int num)
{
    updateFocusEdit();
    if (num == AllData::ChData.MusicSource)
        return;
    AllData::ChData.MusicSource = static_cast<quint8>(num);
    sendCommand(CmdSource);
}

// num is the radio's position in m_generatorRadios; it is stored as GenType and sent with the
// generator-type sub-command.
void HomePageView::onSourceRdBtnClicked(int num)
{
    updateFocusEdit();
    if (num == AllData::ChData.GenType)
        return;
    AllData::ChData.GenType = static_cast<quint8>(num);
    sendCommand(CmdSystem, generatorTypeSub);
}

// setupUi connects this slot by its on_<object>_<signal> name. The edit's step value is kept in
// line, so a later step starts from the fader's level.
void HomePageView::on_verticalSlider_SignalSource_valueChanged(int value)
{
    updateFocusEdit();
    if (!m_signalsEnabled)
        return;
    AllData::ChData.GenLevel = static_cast<quint8>(value);
    ui->lineEdit_SignalSource->setNumValue(0, value);
    ui->lineEdit_SignalSource->setText(generatorText(value));
    sendCommand(CmdSystem, generatorLevelSub);
}

// num is not used because the single generator edit was registered with 0.
void HomePageView::onLineEditValue_SignalSource(int num, int value)
{
    Q_UNUSED(num)
    if (!m_signalsEnabled)
        return;
    AllData::ChData.GenLevel = static_cast<quint8>(value);
    ui->verticalSlider_SignalSource->setValue(value);
    ui->lineEdit_SignalSource->setText(generatorText(value));
    sendCommand(CmdSystem, generatorLevelSub);
}

// Logs and returns null for an index outside m_gainEdits, so callers must test the result.
DLineEdit *HomePageView::getFocusEditObj(int index) const
{
    if (index < 0 || index >= m_gainEdits.size()) {
        qCDebug(lcWorkArea) << "HomePageView::getFocusEditObj Error" << index;
        return nullptr;
    }
    return m_gainEdits.at(index);
}

// Clears the mark from the edit last marked, then marks whichever gain edit has focus. If none has
// focus, no edit stays marked and the index keeps its old value.
void HomePageView::updateFocusEdit()
{
    if (DLineEdit *old = getFocusEditObj(m_focusEditIndex))
        old->setStyleSheet(QString());
    for (int i = 0; i < m_gainEdits.size(); ++i) {
        if (!m_gainEdits.at(i)->hasFocus())
            continue;
        m_gainEdits.at(i)->setStyleSheet(PageStyles::focusMarkedEdit);
        m_focusEditIndex = i;
    }
}

void HomePageView::onClicked()
{
    updateFocusEdit();
}

// num is channel * 5 + column. For example, 7 gives column 2, the delay button, and opens
// DelayPage; 6 gives column 1 and opens FirstInputPage + 1, the page of input B. Delay and
// anti-feedback buttons both lead to the delay page.
void HomePageView::onBtnInputClicked(int num)
{
    updateFocusEdit();
    if (num < 0)
        return;
    const int button = num % inputButtonsPerRow;
    if (button == delayButton || button == antiFeedbackButton)
        emit sigInterfaceChange(DelayPage);
    else
        emit sigInterfaceChange(FirstInputPage + num / inputButtonsPerRow);
}

// The same decoding with four columns: 10 gives column 2 and the delay page; 9 gives column 1 and
// FirstOutputPage + 2, the third output's page.
void HomePageView::onBtnOutClicked(int num)
{
    updateFocusEdit();
    if (num < 0)
        return;
    if (num % outputButtonsPerRow == delayButton)
        emit sigInterfaceChange(DelayPage);
    else
        emit sigInterfaceChange(FirstOutputPage + num / outputButtonsPerRow);
}

// Redraws the whole page from the store. One loop serves both sides and handles inputs only while
// n < InputCount, so OutputCount must be at least InputCount for every input to be drawn.
void HomePageView::refreshFromData()
{
    for (int n = 0; n < AllData::OutputCount; ++n) {
        if (n < AllData::InputCount) {
            m_inputMutes.at(n)->setStyleSheet(muteOf(true, n) ? mutedStyle : soundingStyle);
            setFaderQuietly(m_inputFaders.at(n), gainOf(true, n));
            m_gainEdits.at(n)->setText(AllData::gainText(gainOf(true, n)));
        }
        m_outputMutes.at(n)->setStyleSheet(muteOf(false, n) ? mutedStyle : soundingStyle);
        m_gainEdits.at(AllData::InputCount + n)->setText(AllData::gainText(gainOf(false, n)));
        setFaderQuietly(m_outputFaders.at(n), gainOf(false, n));
    }
    // QList::value returns nullptr for a stored index outside the list, which leaves the radios as
    // they are.
    if (QRadioButton *type = m_generatorRadios.value(AllData::ChData.GenType, nullptr))
        type->setChecked(true);
    if (QRadioButton *source = m_sourceRadios.value(AllData::ChData.MusicSource, nullptr))
        source->setChecked(true);

    // Otherwise, setting the step values and the generator slider would reach the guarded handlers
    // and send commands again.
    m_signalsEnabled = false;
    for (int i = 0; i < AllData::InputCount; ++i)
        m_gainEdits.at(i)->setNumValue(i, gainOf(true, i));
    for (int k = 0; k < AllData::OutputCount; ++k)
        m_gainEdits.at(AllData::InputCount + k)->setNumValue(k, gainOf(false, k));
    ui->verticalSlider_SignalSource->setValue(AllData::ChData.GenLevel);
    // Also the step value, so the next wheel step starts from the stored level.
    ui->lineEdit_SignalSource->setNumValue(0, AllData::ChData.GenLevel);
    ui->lineEdit_SignalSource->setText(generatorText(AllData::ChData.GenLevel));
    m_signalsEnabled = true;
}

// ---- Routing --------------------------------------------------------------

bool HomePageView::eventFilter(QObject *watched, QEvent *event)
{
    // Every repaint of this button places the ports again, so they follow layout and size changes;
    // the event is never consumed.
    if (watched == ui->pushButton_OutGain6 && event->type() == QEvent::Paint)
        placePorts();
    return QWidget::eventFilter(watched, event);
}

// Ports sit level with the inputs' dynamics buttons and the outputs' gain
// buttons. A channel the variant lacks has no port, so no route can be drawn
// to it.
void HomePageView::placePorts()
{
    TQWidget *overlay = ui->widget_Line;
    const int inputs = AllData::inputsOnDevice();
    const int outputs = AllData::outputsOnDevice();
    for (int anchor = 0; anchor < m_portAnchors.size(); ++anchor) {
        QWidget *button = m_portAnchors.at(anchor);
        // Centre of the anchor button, for example (39, 14) for an 80 x 30 button. It is mapped
        // through global coordinates into the overlay, and only its y is used.
        const QPoint centre((button->width() - 1) / 2, (button->height() - 1) / 2);
        const int y = overlay->mapFromGlobal(button->mapToGlobal(centre)).y();
        // Anchors hold inputs first, so with InputCount 4, anchor 5 is output key 1, the second
        // output.
        const bool input = anchor < AllData::InputCount;
        const int kind = input ? inputPortKind : outputPortKind;
        const int key = input ? anchor : anchor - AllData::InputCount;
        // A key at or beyond the device's count loses its port.
        if (key < (input ? inputs : outputs))
            overlay->setPortPoint(kind, key,
                                  QPoint(input ? portOffset : overlay->width() - portOffset, y));
        else
            overlay->removePortPoint(kind, key);
    }
    refreshRouteLines();
}

// Routes of channels the variant lacks stay in the store but are not drawn.
// Every change of the stored routes comes through here, so the overlay is
// rendered again at once rather than at the next paint of the anchor button.
void HomePageView::refreshRouteLines()
{
    TQWidget *overlay = ui->widget_Line;
    overlay->clearRoutes();
    const int inputs = AllData::inputsOnDevice();
    const int outputs = AllData::outputsOnDevice();
    for (int i = 0; i < inputs; ++i) {
        for (int j = 0; j < outputs; ++j) {
            // Any nonzero Route entry counts as a route; only pairs within the device's counts are
            // looked at.
            if (AllData::ChData.InCh[i].Route[j] != 0)
                overlay->addRoute(i, j);
        }
    }
    overlay->repaintRoutes();
}

// Only the output is shifted into the wire numbering; the input index is sent as it is.
void HomePageView::sendRoute(int input, int output)
{
    sendCommand(CmdRoute, input, output + AllData::OutputWireBase);
}

// Brings the store and the device to the overlay's state for every pair of
// L x R. The device's "all routes" frame goes out only when it says exactly
// what the store now holds: every one of the 32 pairs edited and all alike.
void HomePageView::onDataChange(QList<int> L, QList<int> R)
{
    const TQWidget *overlay = ui->widget_Line;
    // The callback lets AllData::updateRoutes ask the overlay whether a pair is drawn. The result
    // lists the changed pairs and tells whether every pair was edited, whether all are on and
    // whether any were dropped.
    const AllData::RouteUpdate update = AllData::updateRoutes(
        L, R, [overlay](int input, int output) { return overlay->hasRoute(input, output); });
    if (update.everyPair) {
        // A single frame sets every route at once: on with 127, off with 0.
        sendCommand(CmdBulk, bulkRoutes, update.allOn ? routeAllOn : 0);
    } else {
        for (const auto &pair : update.changed) {
            // The logged numbers are 1-based, while sendRoute takes the 0-based pair.
            qCDebug(lcWorkArea) << "route input" << pair.first + 1 << "output" << pair.second + 1
                                << (AllData::ChData.InCh[pair.first].Route[pair.second] ? "on"
                                                                                        : "off");
            sendRoute(pair.first, pair.second);
        }
    }
    // A route the overlay drew to a channel the device lacks is taken back.
    if (update.dropped)
        refreshRouteLines();
}

void HomePageView::onRouteChange()
{
    const QList<QPair<int, int>> routed = AllData::routeOneToOne();
    // The clear-all frame must go out before the single routes, or it would wipe the routes just
    // sent.
    sendCommand(CmdBulk, bulkRoutes, 0);
    for (const auto &pair : routed)
        sendRoute(pair.first, pair.second);
    refreshRouteLines();
}

void HomePageView::onrouteRemoveAllLine()
{
    // The store and the device are cleared; the overlay is not redrawn here.
    AllData::clearAllRoutes();
    sendCommand(CmdBulk, bulkRoutes, 0);
}

// ---- Levels, connection, variant, language -------------------------------

void HomePageView::onUpdateLevel()
{
    // m_meters holds input meters, then output meters, and AllData::levels is read at the same
    // indexes.
    for (int i = 0; i < m_meters.size(); ++i)
        m_meters.at(i)->setLevel(AllData::levels[i]);
}

void HomePageView::onconnctState()
{
    ui->label_DeviceStatus->setText(QCoreApplication::translate("HomePageView", "设备已连接"));
}

void HomePageView::onDisconnctState()
{
    ui->label_DeviceStatus->setText(labelText("设备未连接"));
}

void HomePageView::applyDeviceType()
{
    // For variant 0 nothing is shown or hidden, so the widgets keep their current visibility.
    if (AllData::deviceVariant() == 0)
        return;
    // Indexes are 0-based: 2 is input C, 3 is input D and 6 is output 7. Outputs 7 and 8 are shown
    // or hidden together, based only on output 7.
    const bool inputC = AllData::hasInput(2);
    const bool inputD = AllData::hasInput(3);
    const bool outputs78 = AllData::hasOutput(6);
    for (QWidget *w : {static_cast<QWidget *>(ui->pushButton_InputMuteC), ui->widget_InputC,
                       static_cast<QWidget *>(ui->groupBox_InputC)})
        w->setVisible(inputC);
    for (QWidget *w : {static_cast<QWidget *>(ui->pushButton_InputMuteD), ui->widget_InputD,
                       static_cast<QWidget *>(ui->groupBox_InputD)})
        w->setVisible(inputD);
    for (QWidget *w : {ui->widget_Out7, static_cast<QWidget *>(ui->pushButton_OutMute7),
                       static_cast<QWidget *>(ui->groupBox_Out7), ui->widget_Out8,
                       static_cast<QWidget *>(ui->pushButton_OutMute8),
                       static_cast<QWidget *>(ui->groupBox_Out8)})
        w->setVisible(outputs78);
}

void HomePageView::changeEvent(QEvent *event)
{
    // Texts are rebuilt before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void HomePageView::retranslate()
{
    ui->label_ConnectType->setText(QStringLiteral("USB/RS485"));
    // The status label depends on whether a current device name is stored.
    if (AllData::currentDevice.isEmpty())
        onDisconnctState();
    else
        onconnctState();
    ui->groupBox_InputSource->setTitle(labelText("输入信号源选择"));
    ui->radioButton_SimulateInput->setText(labelText("模拟输入"));
    ui->radioButton_SignalGen->setText(labelText("信号发生器"));
    ui->label_System->setText(labelText("Velmora 系统控制"));

    for (QPushButton *mute : m_inputMutes + m_outputMutes)
        mute->setText(labelText("静音"));
    // When AllData::language is 1, the anti-feedback label is the fixed text FBE instead of a text
    // from labelText.
    const QString antiFeedback =
        AllData::language == 1 ? QStringLiteral("FBE") : QStringLiteral("防啸叫");
    for (int i = 0; i < AllData::InputCount; ++i) {
        // The name is built by format and passed to labelText as UTF-8, so the label and the group
        // box get the same text.
        const QString name =
            labelText(QStringLiteral("输入%1").arg(QChar('A' + i)).toUtf8().constData());
        findChild<QLabel *>(QStringLiteral("label_Input%1").arg(QChar('A' + i)))->setText(name);
        findChild<QGroupBox *>(QStringLiteral("groupBox_Input%1").arg(QChar('A' + i)))
            ->setTitle(name);
        // Columns 0, 2, 3 and 4 of each input row get texts here; column 1 keeps the text set in
        // the form.
        m_inputRowButtons.at(i * inputButtonsPerRow)->setText(labelText("增益"));
        m_inputRowButtons.at(i * inputButtonsPerRow + delayButton)->setText(labelText("延时"));
        m_inputRowButtons.at(i * inputButtonsPerRow + antiFeedbackButton)->setText(antiFeedback);
        m_inputRowButtons.at(i * inputButtonsPerRow + 4)->setText(labelText("压缩器"));
    }
    for (int k = 0; k < AllData::OutputCount; ++k) {
        const QString name = labelText(QStringLiteral("输出%1").arg(k + 1).toUtf8().constData());
        findChild<QLabel *>(QStringLiteral("label_Out%1").arg(k + 1))->setText(name);
        findChild<QGroupBox *>(QStringLiteral("groupBox_Out%1").arg(k + 1))->setTitle(name);
        // Output rows get texts in columns 0, 2 and 3; column 1 keeps the text set in the form.
        m_outputRowButtons.at(k * outputButtonsPerRow)->setText(labelText("增益"));
        m_outputRowButtons.at(k * outputButtonsPerRow + delayButton)->setText(labelText("延时"));
        m_outputRowButtons.at(k * outputButtonsPerRow + 3)->setText(labelText("压缩器"));
    }
    ui->groupBox_SignalSource->setTitle(labelText("信号源"));
    const QString level = labelText("电平");
    ui->label_SignalSource->setText(level);
    for (int i = 0; i < AllData::InputCount; ++i)
        findChild<QLabel *>(QStringLiteral("label_InputLeve%1").arg(QChar('A' + i)))
            ->setText(level);
    for (int k = 1; k <= AllData::OutputCount; ++k)
        findChild<QLabel *>(QStringLiteral("label_OutLevel%1").arg(k))->setText(level);
    ui->radioButton_WhiteNoise->setText(labelText("白噪声"));
    ui->radioButton_PinkNoise->setText(labelText("粉红噪声"));
    ui->radioButton_Sine->setText(labelText("正弦"));
}
