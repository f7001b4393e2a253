/*
 * Shows the delay, polarity and input anti-feedback of all twelve channels on one page, with a
 * read-only drawing of the routes. Each row's widgets are found by object name, and every handler
 * changes the shared AllData::ChData record. The row's field is then copied to its link group,
 * every member row is shown again, and one command goes to the device. m_filling is the flag every
 * edit handler checks before storing, and widget writes run inside a WidgetWriteScope over it. The
 * routing display takes its port positions from the row boxes each time a watched edit paints.
 */
#include "delayedview.h"
#include "ui_delayedview.h"

#include "alldata.h"
#include "editorlog.h"
#include "hxsenddatahandle.h"
#include "labeltext.h"

#include <QDebug>
#include <QEvent>
#include <QRegularExpressionValidator>

#include <cmath>

namespace
{

constexpr int DelayMax = AllData::DelayRange.max;
constexpr int PortInput = 0;
constexpr int PortOutput = 1;
// Pixels between a port and the left or right edge of the routing display.
constexpr int PortInset = 10;
// Value stored for an inverted phase or an enabled anti-feedback; the off value is 0.
constexpr quint8 Inverted = 127;
constexpr int TypedLengthMax = 5;

// The pattern, and at most five typed characters. The limit is the
// validator's rather than the edit's maximum length, which would also cut
// the unit off the texts the page writes ("12.3ms").
class DelayValidator : public QRegularExpressionValidator
{
public:
    // The pattern accepts an optional minus, then either 9999 or up to four digits with at most
    // four decimals. The length check below caps the whole entry at five characters.
    explicit DelayValidator(QObject *parent)
        : QRegularExpressionValidator(
              QRegularExpression(QStringLiteral("^-?(9999|[0-9]?[0-9]?[0-9]?\\d(\\.\\d{1,4})?)$")),
              parent)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        // Example: "12.34" has five characters and goes on to the pattern, while "123.45" has six
        // and is refused before the pattern runs.
        if (input.size() > TypedLengthMax)
            return Invalid;
        return QRegularExpressionValidator::validate(input, pos);
    }
};

} // namespace

DelayedView::DelayedView(QWidget *parent) : QWidget(parent), ui(new Ui::DelayedView)
{
    ui->setupUi(this);
    ui->lineEdit_OutDelayedF_1->installEventFilter(this);
    ui->widget_Line->setEditable(false);
    initWidget();
    initConnect();
    retranslate();
}

DelayedView::~DelayedView()
{
    delete ui;
}

void DelayedView::initWidget()
{
    // From here on the edit handlers accept input; refreshes turn it off only inside write scopes.
    m_filling = true;
    for (int row = 0; row < ChannelCount; ++row) {
        Row &r = m_rows[row];
        // Input rows use letters A-D in every name. Output rows use a letter for the delay and
        // distance edits but a number for the phase and group boxes.
        if (row < AllData::InputCount) {
            const QChar c = QChar('A' + row);
            r.delay =
                findChild<DLineEdit *>(QStringLiteral("lineEdit_InputDelayed%1%2").arg(c).arg(1));
            r.distance =
                findChild<QLineEdit *>(QStringLiteral("lineEdit_InputDelayed%1%2").arg(c).arg(2));
            r.phase = findChild<QCheckBox *>(QStringLiteral("checkBox_InputPhase%1").arg(c));
            r.antiFeedback =
                findChild<QCheckBox *>(QStringLiteral("checkBox_PreventNoise%1").arg(c));
            r.delayBox = findChild<QGroupBox *>(QStringLiteral("groupBox_Input%1").arg(c));
            r.phaseBox = findChild<QGroupBox *>(QStringLiteral("groupBox_InputPhase%1").arg(c));
            r.antiFeedbackBox =
                findChild<QGroupBox *>(QStringLiteral("groupBox_PreventNoise%1").arg(c));
            // The anchor is the box whose vertical centre marks this channel's port on the routing
            // display. It is the anti-feedback box for inputs and the delay box for outputs.
            r.anchor = r.antiFeedbackBox;
        } else {
            const int n = row - AllData::InputCount + 1;
            const QChar letter = QChar('A' + n - 1);
            r.delay = findChild<DLineEdit *>(QStringLiteral("lineEdit_OutDelayed%1_1").arg(letter));
            r.distance =
                findChild<QLineEdit *>(QStringLiteral("lineEdit_OutDelayed%1_2").arg(letter));
            r.phase = findChild<QCheckBox *>(QStringLiteral("checkBox_OutPhase%1").arg(n));
            r.delayBox = findChild<QGroupBox *>(QStringLiteral("groupBox_OutDelayed%1").arg(n));
            r.phaseBox = findChild<QGroupBox *>(QStringLiteral("groupBox_OutPhase%1").arg(n));
            r.anchor = r.delayBox;
        }
    }
    // One validator, owned by the page, serves all twelve delay edits.
    auto *validator = new DelayValidator(this);
    for (Row &r : m_rows) {
        r.delay->setValidator(validator);
        r.delay->setUnit(QStringLiteral("ms"));
    }
    // Each of inputs 0-3 gets its own route colour.
    TQWidget *routes = ui->widget_Line;
    routes->setInputColor(0, QColor(255, 0, 0));
    routes->setInputColor(1, QColor(112, 161, 255));
    routes->setInputColor(2, QColor(255, 255, 0));
    routes->setInputColor(3, QColor(0, 255, 0));
    routes->setPortSize(10, 10);
}

void DelayedView::initConnect()
{
    for (int row = 0; row < ChannelCount; ++row) {
        const Row &r = m_rows[row];
        const bool output = row >= AllData::InputCount;
        // num is the channel index within its side, so outputs count from 0 again. Every handler
        // turns it back into a row with rowOf.
        const int num = output ? row - AllData::InputCount : row;
        if (output) {
            connect(r.phase, &QCheckBox::clicked, this, [this, num] { onOutPhaseClicked(num); });
            connect(r.delay, &QLineEdit::editingFinished, this,
                    [this, num] { onOutDelayEditingFinished(num); });
            // The edit's value signal carries the side-local number and the new stored value, and
            // goes to the side's own slot.
            connect(r.delay, &DLineEdit::valueLineEdit, this, &DelayedView::onLineEditValue_OUT);
        } else {
            connect(r.phase, &QCheckBox::clicked, this, [this, num] { onInputPhaseClicked(num); });
            connect(r.antiFeedback, &QCheckBox::clicked, this,
                    [this, num] { onInputNpiseClicked(num); });
            connect(r.delay, &QLineEdit::editingFinished, this,
                    [this, num] { onInputDelayEditingFinished(num); });
            connect(r.delay, &DLineEdit::valueLineEdit, this, &DelayedView::onLineEditValue_IN);
        }
        connect(r.delay, &DLineEdit::SigClicked, this, &DelayedView::onClicked);
        r.delay->setRange(0, DelayMax);
        // Each edit starts with its channel number and the record's delay limited to the range.
        // showDelay later writes the text.
        r.delay->setNumValue(num, AllData::DelayRange.limit(delayOf(row)));
    }
    connect(this, &DelayedView::sigDisposeData, HXSendDatahandle::instance(),
            &HXSendDatahandle::onDisposeData);
}

void DelayedView::retranslate()
{
    // Titles are picked by row: inputs index directly, and outputs index after subtracting
    // InputCount.
    static const char *const inputTitles[] = {"输入A 延时", "输入B 延时", "输入C 延时",
                                              "输入D 延时"};
    static const char *const outputTitles[] = {"输出1 延时", "输出2 延时", "输出3 延时",
                                               "输出4 延时", "输出5 延时", "输出6 延时",
                                               "输出7 延时", "输出8 延时"};
    for (int row = 0; row < ChannelCount; ++row) {
        Row &r = m_rows[row];
        r.delayBox->setTitle(labelText(row < AllData::InputCount
                                           ? inputTitles[row]
                                           : outputTitles[row - AllData::InputCount]));
        r.phaseBox->setTitle(labelText("相位"));
        // Only input rows have the anti-feedback widgets; for outputs these pointers stay null.
        if (r.antiFeedbackBox) {
            r.antiFeedbackBox->setTitle(labelText("防啸叫"));
            r.antiFeedback->setText(labelText("打开"));
        }
    }
}

void DelayedView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// ---- record access

qint16 &DelayedView::delayOf(int row)
{
    // Rows 0-3 map to InCh[0-3] and rows 4-11 to OutCh[0-7]. The reference lets callers read and
    // write the stored field in place.
    return row < AllData::InputCount ? AllData::ChData.InCh[row].Delay
                                     : AllData::ChData.OutCh[row - AllData::InputCount].Delay;
}

quint8 &DelayedView::phaseOf(int row)
{
    return row < AllData::InputCount ? AllData::ChData.InCh[row].Phase
                                     : AllData::ChData.OutCh[row - AllData::InputCount].Phase;
}

// The store copies the row's field to its link group; the page then shows
// the members' rows, since it shows every channel.
QList<int> DelayedView::propagateToGroup(int row, int kind)
{
    const bool inputs = row < AllData::InputCount;
    const int index = inputs ? row : row - AllData::InputCount;
    // -1 is passed where DEQ copies pass a band index, since a delay, phase or anti-feedback field
    // has no band.
    AllData::propagateLink(inputs, index, kind, -1);
    QList<int> rows;
    // Members are channel indices on the same side as row; rowOf turns them back into page rows.
    for (int member : AllData::linkMembers(inputs, index))
        rows << rowOf(!inputs, member);
    return rows;
}

int DelayedView::delayOfTypedText(const QString &text)
{
    return AllData::delayFromTypedMs(EditorSupport::typedNumber(text));
}

// ---- delays

void DelayedView::showDelay(int row)
{
    const Row &r = m_rows[row];
    // The stored value is limited before it is shown. It is then converted to milliseconds for the
    // delay text and to metres for the distance field.
    const int value = AllData::DelayRange.limit(delayOf(row));
    const float ms = AllData::delayToMs(value);
    // The number passed is the side-local channel, matching the value set up in initConnect.
    r.delay->setNumValue(row < AllData::InputCount ? row : row - AllData::InputCount, value);
    r.delay->setText(EditorSupport::msText(ms));
    r.distance->setText(EditorSupport::metreText(AllData::msToMetres(ms)));
}

// Stores a delay for a row and its link group and shows it in all of them;
// the device hears only of the row itself.
void DelayedView::storeDelay(int row, int value)
{
    // Values outside 0..DelayMax are clamped before storing. For example, -5 is stored as 0.
    const qint16 stored = qint16(qBound(0, value, DelayMax));
    delayOf(row) = stored;
    {
        // The row and every group member are shown inside one write scope, so these writes do not
        // come back as new edits.
        EditorSupport::WidgetWriteScope writing(m_filling);
        showDelay(row);
        for (int member : propagateToGroup(row, LinkDelay))
            showDelay(member);
    }
    // Inputs go on wires 0-3, and outputs start at OutputWireBase. Example: row 6 is output index
    // 2 and goes on wire OutputWireBase + 2.
    const int wire =
        row < AllData::InputCount ? row : row - AllData::InputCount + AllData::OutputWireBase;
    // Only this row's wire gets a command, even when the group copy changed other channels in the
    // record.
    sendCommand(CmdDelay, wire, -1, -1);
}

void DelayedView::onLineEditValue_IN(int num, int Value)
{
    // The range checks drop value signals whose channel number is outside the side's channel
    // count.
    if (m_filling && num >= 0 && num < AllData::InputCount)
        storeDelay(rowOf(false, num), Value);
}

void DelayedView::onLineEditValue_OUT(int num, int Value)
{
    if (m_filling && num >= 0 && num < AllData::OutputCount)
        storeDelay(rowOf(true, num), Value);
}

void DelayedView::onInputDelayEditingFinished(int num)
{
    // The typed millisecond text is turned into a stored value. storeDelay then rewrites the edit
    // with the stored step and its unit.
    if (m_filling)
        storeDelay(rowOf(false, num), delayOfTypedText(m_rows[rowOf(false, num)].delay->text()));
}

void DelayedView::onOutDelayEditingFinished(int num)
{
    if (m_filling)
        storeDelay(rowOf(true, num), delayOfTypedText(m_rows[rowOf(true, num)].delay->text()));
}

// ---- polarity and anti-feedback

void DelayedView::togglePhase(int row)
{
    // The focus mark follows any click on the page, including a phase checkbox.
    updateFocusEdit();
    quint8 &phase = phaseOf(row);
    phase = phase == 0 ? Inverted : 0;
    // Member boxes are checked from their stored value. The clicked box already shows its own
    // state through the click.
    for (int member : propagateToGroup(row, LinkPhase))
        m_rows[member].phase->setChecked(phaseOf(member) == Inverted);
    const int wire =
        row < AllData::InputCount ? row : row - AllData::InputCount + AllData::OutputWireBase;
    sendCommand(CmdPhase, wire, -1, -1);
}

void DelayedView::onInputPhaseClicked(int num)
{
    togglePhase(rowOf(false, num));
}

void DelayedView::onOutPhaseClicked(int num)
{
    togglePhase(rowOf(true, num));
}

void DelayedView::onInputNpiseClicked(int num)
{
    updateFocusEdit();
    quint8 &value = AllData::ChData.InCh[num].AntiFeedback;
    // Toggles between 0 and Inverted. Any other stored nonzero value reads as on here and becomes
    // 0.
    value = value == 0 ? Inverted : 0;
    for (int member : propagateToGroup(rowOf(false, num), LinkAntiFeedback))
        m_rows[member].antiFeedback->setChecked(AllData::ChData.InCh[member].AntiFeedback ==
                                                Inverted);
    // Anti-feedback exists only on inputs, so the input index is the wire.
    sendCommand(CmdAntiFeedback, num, -1, -1);
}

// ---- refresh and variant

void DelayedView::refreshFromData()
{
    for (int row = 0; row < ChannelCount; ++row) {
        // Any nonzero value checks the box, which differs from the member refresh after a click,
        // where only Inverted does.
        m_rows[row].phase->setChecked(phaseOf(row) != 0);
        if (m_rows[row].antiFeedback)
            m_rows[row].antiFeedback->setChecked(AllData::ChData.InCh[row].AntiFeedback != 0);
    }
    // Phase boxes are set first, outside the scope. The delay texts are written inside it.
    EditorSupport::WidgetWriteScope writing(m_filling);
    for (int row = 0; row < ChannelCount; ++row)
        showDelay(row);
}

void DelayedView::applyDeviceType()
{
    // Variant 0 returns at once, so every box keeps its current visibility.
    if (AllData::deviceVariant() == 0)
        return;
    for (int row = 0; row < ChannelCount; ++row) {
        const Row &r = m_rows[row];
        const bool present = row < AllData::InputCount
                                 ? AllData::hasInput(row)
                                 : AllData::hasOutput(row - AllData::InputCount);
        r.delayBox->setVisible(present);
        r.phaseBox->setVisible(present);
        if (r.antiFeedbackBox)
            r.antiFeedbackBox->setVisible(present);
    }
}

// ---- focus mark

void DelayedView::onClicked()
{
    updateFocusEdit();
}

DLineEdit *DelayedView::getFocusEditObj(int index) const
{
    // Indices outside 0..ChannelCount-1 are logged and give null.
    if (index < 0 || index >= ChannelCount) {
        qCDebug(lcEditors) << "DelayedView::getFocusEditObj Error" << index;
        return nullptr;
    }
    return m_rows[index].delay;
}

void DelayedView::updateFocusEdit()
{
    // The focus mark is placed on whichever of the twelve delay edits has focus.
    m_focusMark.moveToFocused(ChannelCount, [this](int i) { return getFocusEditObj(i); });
}

// ---- routing display

bool DelayedView::eventFilter(QObject *watched, QEvent *event)
{
    // Every paint of this edit re-places the ports from the current layout and rebuilds the routes
    // from the record before the display repaints.
    if (watched == ui->lineEdit_OutDelayedF_1 && event->type() == QEvent::Paint) {
        placePorts();
        refreshRouteLines();
        ui->widget_Line->repaintRoutes();
    }
    return QWidget::eventFilter(watched, event);
}

void DelayedView::placePorts()
{
    TQWidget *routes = ui->widget_Line;
    for (int row = 0; row < ChannelCount; ++row) {
        const bool output = row >= AllData::InputCount;
        const int key = output ? row - AllData::InputCount : row;
        const int kind = output ? PortOutput : PortInput;
        // A channel missing on this device loses its port instead of keeping a stale one.
        if (!(output ? AllData::hasOutput(key) : AllData::hasInput(key))) {
            routes->removePortPoint(kind, key);
            continue;
        }
        const QGroupBox *anchor = m_rows[row].anchor;
        // The anchor box's centre is mapped through global coordinates into the routing display,
        // so only its y is used.
        const QPoint centre((anchor->width() - 1) / 2, (anchor->height() - 1) / 2);
        const int y = routes->mapFromGlobal(anchor->mapToGlobal(centre)).y();
        // Example: with a display 200 pixels wide, output ports sit at x = 190 and input ports at
        // x = 10.
        const int x = output ? routes->width() - PortInset : PortInset;
        routes->setPortPoint(kind, key, QPoint(x, y));
    }
}

void DelayedView::refreshRouteLines()
{
    TQWidget *routes = ui->widget_Line;
    // Lines are rebuilt from scratch on each paint, so a cleared route in the record disappears.
    routes->clearRoutes();
    for (int input = 0; input < AllData::InputCount; ++input) {
        for (int output = 0; output < AllData::OutputCount; ++output) {
            // Any nonzero Route entry draws a line from that input to that output.
            if (AllData::ChData.InCh[input].Route[output] != 0)
                routes->addRoute(input, output);
        }
    }
}
