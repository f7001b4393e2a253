#include "linksettingview.h"
#include "ui_linksettingview.h"

#include "alldata.h"
#include "appevent.h"
#include "dialogguards.h"
#include "labeltext.h"

#include <QEvent>
#include <QIcon>

namespace
{

const char *const pressedLook =
    "QToolButton{background-color: rgb(172,172,255);border:1px solid rgb(255,255,255);}";
const char *const releasedLook =
    "QToolButton{background-color: rgba(255,255,255,0);border:1px solid rgb(255,255,255);}";

const char *const inputRowTexts[] = {"输入 A=", "输入 B=", "输入 C=", "输入 D="};
const char *const outputRowTexts[] = {
    "输出 1=", "输出 2=", "输出 3=", "输出 4=", "输出 5=", "输出 6=", "输出 7=", "输出 8="};

// Geometry of a triangular grid of count channels, positions numbered row
// after row; row X starts with its diagonal (X, X).
struct Triangle {
    int count;

    int rowStart(int row) const { return row * count - row * (row - 1) / 2; }
    int positions() const { return rowStart(count); }
    bool contains(int position) const { return position >= 0 && position < positions(); }
    int diagonal(int channel) const { return rowStart(channel); }
    int position(int row, int column) const { return rowStart(row) + column - row; }
    int rowOf(int position) const
    {
        int row = 0;
        while (row + 1 < count && rowStart(row + 1) <= position)
            ++row;
        return row;
    }
    int columnOf(int position) const
    {
        const int row = rowOf(position);
        return row + position - rowStart(row);
    }
};

constexpr Triangle inputTriangle{AllData::InputCount};
constexpr Triangle outputTriangle{AllData::OutputCount};

// Channels are keyed by letter in the owner hashes: "A".. for inputs A-D and
// for outputs 1-8 alike.
QString channelKey(int channel)
{
    return QString(QChar('A' + channel));
}

QList<int> &inputList(int channel)
{
    return AllData::ChData.InCh[channel].LinkList;
}

QList<int> &outputList(int channel)
{
    return AllData::ChData.OutCh[channel].LinkList;
}

void addMember(const Triangle &grid, QList<int> &(*list)(int), int position)
{
    if (!grid.contains(position))
        return;
    QList<int> &group = list(grid.rowOf(position));
    const int member = grid.columnOf(position);
    if (!group.contains(member))
        group.append(member);
}

} // namespace

// One kind of channel: its grid geometry, the dialog's state for it and the
// records and link bytes it stands for.
struct LinkSettingView::Grid {
    Triangle shape;
    bool inputs;
    QList<bool> &pressed;
    QHash<QString, int> &owner;
    quint8 *linkBytes;
    const QList<QToolButton *> &buttons;

    int ownerOf(int channel) const
    {
        return owner.value(channelKey(channel), shape.diagonal(channel));
    }
    QList<int> &list(int channel) const
    {
        return inputs ? inputList(channel) : outputList(channel);
    }
};

LinkSettingView::LinkSettingView(QWidget *parent) : QWidget(parent), ui(new Ui::LinkSettingView)
{
    ui->setupUi(this);
    for (int row = 0; row < inputTriangle.count; ++row) {
        inputLabels << findChild<QLabel *>(QStringLiteral("label_Input") + channelKey(row));
        for (int column = row; column < inputTriangle.count; ++column)
            inputButtons << findChild<QToolButton *>(
                QStringLiteral("toolButton_Input%1_%2").arg(channelKey(row), channelKey(column)));
    }
    for (int row = 0; row < outputTriangle.count; ++row) {
        outputLabels << findChild<QLabel *>(QStringLiteral("label_Out%1").arg(row + 1));
        for (int column = row; column < outputTriangle.count; ++column)
            outputButtons << findChild<QToolButton *>(
                QStringLiteral("toolButton_Out%1_%2").arg(row + 1).arg(column + 1));
    }
    setWindowTitle(labelText("联调设置"));
    setWindowIcon(QIcon(QStringLiteral(":/img/image/logo.png")));
    rebuildLinkGrid();
    initConnect();
}

LinkSettingView::~LinkSettingView()
{
    delete ui;
}

void LinkSettingView::initConnect()
{
    for (int p = 0; p < inputButtons.size(); ++p)
        connect(inputButtons.at(p), &QToolButton::clicked, this,
                [this, p] { onToolButtonClicked(p); });
    for (int p = 0; p < outputButtons.size(); ++p)
        connect(outputButtons.at(p), &QToolButton::clicked, this,
                [this, p] { onOutToolButtonClicked(p); });

    AppEvent *hub = AppEvent::instance();
    connect(this, &LinkSettingView::sigInputLinkCH, hub, &AppEvent::sigInputLinkCH);
    connect(this, &LinkSettingView::sigOutLinkCH, hub, &AppEvent::sigOutLinkCH);
    connect(this, &LinkSettingView::sigInputNoLink, hub, &AppEvent::sigInputNoLink);
    connect(this, &LinkSettingView::sigOutNoLink, hub, &AppEvent::sigOutNoLink);
}

LinkSettingView::Grid LinkSettingView::inputGrid() const
{
    return {inputTriangle,          true,        AllData::inputLinkPressed, AllData::inputLinkOwner,
            AllData::ChData.LinkIN, inputButtons};
}

LinkSettingView::Grid LinkSettingView::outputGrid() const
{
    return {
        outputTriangle,          false,        AllData::outputLinkPressed, AllData::outputLinkOwner,
        AllData::ChData.LinkOUT, outputButtons};
}

QToolButton *LinkSettingView::inputButtonAt(int position) const
{
    return inputTriangle.contains(position) ? inputButtons.at(position) : nullptr;
}

QToolButton *LinkSettingView::outputButtonAt(int position) const
{
    return outputTriangle.contains(position) ? outputButtons.at(position) : nullptr;
}

void LinkSettingView::addInputMember(int position)
{
    addMember(inputTriangle, inputList, position);
}

void LinkSettingView::addOutputMember(int position)
{
    addMember(outputTriangle, outputList, position);
}

void LinkSettingView::retranslate()
{
    setWindowTitle(labelText("联调设置"));
    for (int i = 0; i < inputLabels.size(); ++i)
        inputLabels.at(i)->setText(labelText(inputRowTexts[i]));
    for (int i = 0; i < outputLabels.size(); ++i)
        outputLabels.at(i)->setText(labelText(outputRowTexts[i]));
    ui->pushButton_InputMarshal->setText(labelText("重置输入编组"));
    ui->pushButton_OutMarshal->setText(labelText("重置输出编组"));
}

void LinkSettingView::rebuildLinkGrid()
{
    retranslate();
    for (const Grid &grid : {inputGrid(), outputGrid()}) {
        ownersFromLinkBytes(grid);
        showPressed(grid);
    }
}

// A byte naming an earlier channel (or the channel itself) is shown as it is,
// even where it breaks the grid's own rules. A byte outside its kind's range
// shows the channel unlinked, as the work area does; one naming a later
// channel, which the grid cannot show, keeps the owner it had.
void LinkSettingView::ownersFromLinkBytes(const Grid &grid)
{
    const int count = grid.shape.count;
    for (int channel = 0; channel < count; ++channel) {
        const int head = AllData::linkHeadOfByte(grid.inputs, grid.linkBytes[channel]);
        int owner = grid.ownerOf(channel);
        if (head < 0 || head == channel)
            owner = grid.shape.diagonal(channel);
        else if (head < channel)
            owner = grid.shape.position(head, channel);
        grid.owner.insert(channelKey(channel), owner);
    }
}

// Pressed exactly where a channel is owned.
void LinkSettingView::showPressed(const Grid &grid)
{
    grid.pressed.clear();
    for (int p = 0; p < grid.shape.positions(); ++p) {
        grid.pressed.append(false);
        grid.buttons.at(p)->setStyleSheet(QLatin1String(releasedLook));
    }
    for (int channel = 0; channel < grid.shape.count; ++channel) {
        const int owner = grid.ownerOf(channel);
        if (!grid.shape.contains(owner))
            continue;
        grid.pressed[owner] = true;
        grid.buttons.at(owner)->setStyleSheet(QLatin1String(pressedLook));
    }
}

void LinkSettingView::press(const Grid &grid, int position)
{
    if (!grid.shape.contains(position) || DialogGuards::refuseWhileLocked(this))
        return;
    if (grid.pressed.size() != grid.shape.positions())
        showPressed(grid);
    if (grid.pressed.at(position))
        return;
    const Triangle &shape = grid.shape;
    const int row = shape.rowOf(position);
    const int column = shape.columnOf(position);
    // Only a head takes members: a row whose head is itself a member is inert.
    if (column != row && !grid.pressed.at(shape.diagonal(row)))
        return;

    for (int channel = 0; channel < shape.count; ++channel)
        grid.list(channel).clear();
    grid.pressed[position] = true;
    grid.owner.insert(channelKey(column), position);
    if (row == 0 && column != 0)
        grid.pressed[shape.diagonal(column)] = false;
    releaseFormerMembers(grid);
    showPressed(grid);
    fillGroupLists(grid);
    if (grid.inputs)
        emit sigInputLinkCH();
    else
        emit sigOutLinkCH();
}

// A head that has just joined another group heads nothing any more, and its
// members become single. The pressed states stay as they are meanwhile, so
// this reaches no further than one level. A member position that no longer
// owns its channel (the press just moved it) gives nothing back.
void LinkSettingView::releaseFormerMembers(const Grid &grid)
{
    const Triangle &shape = grid.shape;
    for (int r = 1; r < shape.count - 1; ++r)
        if (grid.ownerOf(r) != shape.diagonal(r))
            grid.pressed[shape.diagonal(r)] = false;
    for (int r = 1; r < shape.count - 1; ++r) {
        if (grid.pressed.at(shape.diagonal(r)))
            continue;
        for (int member = r + 1; member < shape.count; ++member) {
            const int p = shape.position(r, member);
            if (grid.pressed.at(p) && grid.ownerOf(member) == p)
                grid.owner.insert(channelKey(member), shape.diagonal(member));
        }
    }
}

void LinkSettingView::fillGroupLists(const Grid &grid)
{
    for (int channel = 0; channel < grid.shape.count; ++channel) {
        const int owner = grid.ownerOf(channel);
        if (grid.inputs)
            addInputMember(owner);
        else
            addOutputMember(owner);
    }
}

void LinkSettingView::resetGrid(const Grid &grid)
{
    if (DialogGuards::refuseWhileLocked(this))
        return;
    std::fill(grid.linkBytes, grid.linkBytes + grid.shape.count, quint8(0));
    for (int channel = 0; channel < grid.shape.count; ++channel)
        grid.owner.insert(channelKey(channel), grid.shape.diagonal(channel));
    showPressed(grid);
    // The lists are left to the work area, which empties them on this signal.
    if (grid.inputs)
        emit sigInputNoLink();
    else
        emit sigOutNoLink();
}

void LinkSettingView::onToolButtonClicked(int num)
{
    press(inputGrid(), num);
}

void LinkSettingView::onOutToolButtonClicked(int num)
{
    press(outputGrid(), num);
}

void LinkSettingView::on_pushButton_InputMarshal_clicked()
{
    resetGrid(inputGrid());
}

void LinkSettingView::on_pushButton_OutMarshal_clicked()
{
    resetGrid(outputGrid());
}

void LinkSettingView::applyDeviceType()
{
    // Until a device has named its variant the grids stay as they are.
    if (AllData::deviceVariant() == 0)
        return;
    showChannels(inputGrid(), AllData::inputsOnDevice());
    showChannels(outputGrid(), AllData::outputsOnDevice());
}

// Rows and columns of missing channels are hidden; their state stays.
void LinkSettingView::showChannels(const Grid &grid, int shown)
{
    const QList<QLabel *> &labels = grid.inputs ? inputLabels : outputLabels;
    for (int row = 0; row < labels.size(); ++row)
        labels.at(row)->setVisible(row < shown);
    for (int p = 0; p < grid.shape.positions(); ++p)
        grid.buttons.at(p)->setVisible(grid.shape.rowOf(p) < shown &&
                                       grid.shape.columnOf(p) < shown);
}

void LinkSettingView::showEvent(QShowEvent *event)
{
    rebuildLinkGrid();
    QWidget::showEvent(event);
}

void LinkSettingView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
