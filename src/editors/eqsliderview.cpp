/*
 * Shows the current input's graphic-EQ record as band faders, a Q-type combo and a bypass button,
 * and edits that record. A user change is stored in AllData::ChData.InCh, passed to
 * AllData::propagateLink, sent as a command and announced to the input page by a signal.
 * refreshChannel and the reset write widgets inside a WidgetWriteScope. Because the filling flag
 * is then false, the slots those writes trigger return before storing or sending.
 */
#include "eqsliderview.h"
#include "ui_eqsliderview.h"

#include "alldata.h"
#include "editorsupport.h"
#include "faderscalelayout.h"
#include "hxsenddatahandle.h"
#include "labeltext.h"
#include "pagestyles.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QSlider>

#include <iterator>

using EditorSupport::WidgetWriteScope;

EQSliderView::EQSliderView(QWidget *parent) : QWidget(parent), ui(new Ui::EQSliderView)
{
    ui->setupUi(this);
    // Must run before initWidget: placeScaleLabels measures against bandSlider(0).
    findBandSliders();
    filling = true;
    initWidget();
    initConnect();
    retranslate();
}

EQSliderView::~EQSliderView()
{
    delete ui;
}

QSlider *EQSliderView::bandSlider(int band) const
{
    // Any band outside 0..GeqBands-1 gives nullptr.
    return band >= 0 && band < AllData::GeqBands ? bandSliders[band] : nullptr;
}

void EQSliderView::findBandSliders()
{
    // Band b uses the slider named verticalSlider_ followed by faderNumbers[b]; up to band 24 the
    // names are consecutive, then band 25 takes verticalSlider_28.
    static const int faderNumbers[AllData::GeqBands] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                        11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                                        21, 22, 23, 24, 25, 28, 35, 36};
    // A name with no matching child leaves that band's pointer null.
    for (int b = 0; b < AllData::GeqBands; ++b)
        bandSliders[b] =
            findChild<QSlider *>(QStringLiteral("verticalSlider_%1").arg(faderNumbers[b]));
}

void EQSliderView::initWidget()
{
    // The combo index equals the position in qTypeNames, which is also the stored GEQQType value.
    qTypeNames << QStringLiteral("GQ600") << QStringLiteral("Sqecial");
    // addItems moves the combo to index 0 and fires its autoconnected slot; with filling false
    // that slot stores and sends nothing.
    WidgetWriteScope scope(filling);
    ui->comboBox_QType->addItems(qTypeNames);
    placeScaleLabels();
}

// The five scale labels, +12 dB down to -12 dB, mark the top, the quarters
// and the bottom of the faders' range.
void EQSliderView::placeScaleLabels()
{
    QLabel *const labels[] = {ui->label_dB1, ui->label_dB2, ui->label_dB3, ui->label_dB4,
                              ui->label_dB5};
    // Five labels give four equal steps.
    const int steps = int(std::size(labels)) - 1;
    const AllData::RawRange range = AllData::GeqGainRange;
    // The scale layout aligns labels to band 0's slider and takes the column's spacing.
    auto *scale = new FaderScaleLayout(bandSlider(0), ui->verticalLayout->spacing());
    for (int k = 0; k <= steps; ++k) {
        // Each label leaves the plain column so that only the scale layout places it.
        ui->verticalLayout->removeWidget(labels[k]);
        // Label k sits at max - k*(max-min)/4: k = 0 at the top of the raw range, k = 4 at the
        // bottom, k = 2 at the integer midpoint.
        scale->addLabel(labels[k], range.max - k * (range.max - range.min) / steps);
    }
    ui->verticalLayout->addLayout(scale);
}

void EQSliderView::initConnect()
{
    for (int b = 0; b < AllData::GeqBands; ++b) {
        // Direct, so the slot runs inside setValue and sees the filling flag that the surrounding
        // WidgetWriteScope has cleared.
        connect(
            bandSlider(b), &QSlider::valueChanged, this, [this, b] { onSliderValueChanged(b); },
            Qt::DirectConnection);
    }
    // The panel's outgoing commands go to the shared send handler.
    connect(this, &EQSliderView::sigDisposeData, HXSendDatahandle::instance(),
            &HXSendDatahandle::onDisposeData);
}

void EQSliderView::retranslate()
{
    ui->groupBox_GEQ->setTitle(labelText("GEQ 图示均衡器"));
    ui->label_QType->setText(labelText("Q类型:"));
    ui->pushButton_Restoration->setText(labelText("GEQ 复位"));
    ui->pushButton_StraightIn->setText(labelText("GEQ 直通"));
}

void EQSliderView::changeEvent(QEvent *event)
{
    // Texts are rebuilt on a language change before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void EQSliderView::showBypass(quint8 bypass)
{
    // Any nonzero bypass byte shows the button as on.
    EditorSupport::setStyleSheetIfChanged(ui->pushButton_StraightIn,
                                          QLatin1String(PageStyles::onOffButton(bypass != 0)));
}

void EQSliderView::refreshChannel(int n)
{
    // Channels outside 0..InputCount-1 are ignored.
    if (n < 0 || n >= AllData::InputCount)
        return;
    const InChannel &record = AllData::ChData.InCh[n];
    {
        // Every setValue below reaches onSliderValueChanged, which still emits sigClearFocus but
        // then returns without storing or sending.
        WidgetWriteScope scope(filling);
        for (int b = 0; b < AllData::GeqBands; ++b)
            bandSlider(b)->setValue(record.GEQGain[b]);
        // A type the combo does not hold leaves it without a choice.
        ui->comboBox_QType->setCurrentIndex(record.GEQQType < qTypeNames.size() ? record.GEQQType
                                                                                : -1);
    }
    // Styling only, so it needs no write scope.
    showBypass(record.GEQBypass);
}

void EQSliderView::onSliderValueChanged(int num)
{
    // Emitted before the filling check, so the panel's own writes also clear the input page's
    // mark.
    emit sigClearFocus();
    const int ch = EditorSupport::currentInput();
    if (!filling || ch < 0)
        return;
    // The record takes the new gain first, so the signal, the link pass and the command that
    // follow all see it.
    AllData::ChData.InCh[ch].GEQGain[num] = quint8(bandSlider(num)->value());
    emit sigGEQequalizerValueChanged(num);
    AllData::propagateLink(true, ch, LinkBandGain, num);
    // CmdEq sub-command 7, carrying the band and the channel.
    sendCommand(CmdEq, 7, num, ch);
}

void EQSliderView::on_comboBox_QType_currentIndexChanged(int index)
{
    emit sigClearFocus();
    const int ch = EditorSupport::currentInput();
    // Index -1 (combo without a choice) is never stored.
    if (!filling || ch < 0 || index < 0)
        return;
    AllData::setGeqQType(ch, index);
    emit sigGEqQType(index);
    sendCommand(CmdEq, 8, ch, -1);
}

void EQSliderView::on_pushButton_StraightIn_clicked()
{
    emit sigClearFocus();
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    InChannel &record = AllData::ChData.InCh[ch];
    // 0 becomes 1 and any nonzero byte becomes 0.
    record.GEQBypass = record.GEQBypass == 0 ? 1 : 0;
    showBypass(record.GEQBypass);
    AllData::propagateLink(true, ch, LinkBypass, -1);
    sendCommand(CmdEq, 1, ch, -1);
    // Emitted after the record changes, since the input page reads GEQBypass to switch the chart.
    emit sigPass();
}

// The reset also brings the band Q bytes to those of the reset type, in the
// group too, so the next band command carries the Q the device uses after its
// own reset.
void EQSliderView::on_pushButton_Restoration_clicked()
{
    emit sigClearFocus();
    const int ch = EditorSupport::currentInput();
    if (ch < 0)
        return;
    InChannel &record = AllData::ChData.InCh[ch];
    {
        WidgetWriteScope scope(filling);
        // Slider writes and the combo write below stay inside the scope, so no per-band commands
        // are sent.
        AllData::resetGeq(record);
        for (int b = 0; b < AllData::GeqBands; ++b) {
            bandSlider(b)->setValue(record.GEQGain[b]);
            // Each band gets its own link pass with LinkBandReset.
            AllData::propagateLink(true, ch, LinkBandReset, b);
        }
        AllData::setGeqQType(ch, record.GEQQType);
        ui->comboBox_QType->setCurrentIndex(0);
    }
    // One bulk command carries the whole reset.
    sendCommand(CmdBulk, 4, ch, -1);
    // The input page redraws the chart's gains and Q from the reset record.
    emit sigEQrestoration();
}
