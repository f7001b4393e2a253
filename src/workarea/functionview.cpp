/*
 * Runs the main work area: tool buttons, page buttons that switch a stacked widget between the
 * home page and editor pages for delay, input and output channels, and check boxes that show
 * channel link groups. The pressed page number is written to AllData::currentPage, with the old
 * one kept in previousPage, and button highlighting reads both from there. Editor pages are built
 * on first use unless the constructor asks for all of them, and each is built only once.
 * Link-group signals from the AppEvent hub rewrite the link data in AllData, refresh the boxes and
 * send a link command. Data files are saved or imported through AllData.
 */
#include "functionview.h"
#include "ui_functionview.h"

#include "alldata.h"
#include "appevent.h"
#include "delayedview.h"
#include "hxsenddatahandle.h"
#include "inputview.h"
#include "labeltext.h"
#include "outview.h"
#include "pagestyles.h"
#include "workarealog.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>

namespace
{

// Positions in the stacked widget once all pages exist; addEditorPage uses them to keep this order
// whichever page is built first.
constexpr int stackHome = 0;
constexpr int stackDelayed = 1;
constexpr int stackInput = 2;
constexpr int stackOut = 3;

// Position of the link tool button in toolButtonAt's list.
constexpr int linkToolIndex = 2;

const char unlinkedBoxStyle[] = "QCheckBox{color:rgb(255,255,255)}";

QString dataFileFilter()
{
    return QCoreApplication::translate("FunctionView", "Corvane Files(*.vq)");
}

int channelCount(bool inputs)
{
    return inputs ? AllData::InputCount : AllData::OutputCount;
}

} // namespace

FunctionView::FunctionView(QWidget *parent, EditorPages editorPages)
    : QWidget(parent), ui(new Ui::FunctionView)
{
    ui->setupUi(this);
    ui->stackedWidget->adoptPages();
    initWidget();
    initConnect();
    // Without WithWorkArea, the editor pages stay unbuilt until a show or refresh first asks for
    // them.
    if (editorPages == EditorPages::WithWorkArea) {
        delayPage();
        inputPage();
        outPage();
    }
}

FunctionView::~FunctionView()
{
    delete ui;
}

void FunctionView::initWidget()
{
    setWindowTitle(labelText("Velmora"));
    m_markChannelButtons = true;
    // The colour strings are rgb components for showLinkBox's style sheet; the index into this
    // list comes from AllData::linkHead.
    m_linkColors = QStringList{"184,138,0", "0,138,0",    "0,138,190",   "25,0,255",
                               "255,52,0",  "255,52,255", "255,187,255", "255,184,0"};
    // The boxes only display link state, so the user cannot tick them. The loops dereference
    // linkCheckBox, so InputCount and OutputCount may not exceed 4 and 8 boxes.
    for (int i = 0; i < AllData::InputCount; ++i)
        linkCheckBox(true, i)->setEnabled(false);
    for (int i = 0; i < AllData::OutputCount; ++i)
        linkCheckBox(false, i)->setEnabled(false);
    // Highlights whichever page AllData already holds as current, so a rebuilt view matches the
    // stored page.
    if (QPushButton *current = pageButtonAt(AllData::currentPage))
        current->setStyleSheet(PageStyles::currentPageButton);
    ui->toolButton_Setting->hide();
    ui->toolButton_User->hide();
    ui->toolButton_Password->hide();
}

void FunctionView::initConnect()
{
    // Both loops stop at the first null, which toolButtonAt and pageButtonAt return past the end
    // of their lists. Each page button passes its own index on click.
    for (int i = 0; toolButtonAt(i); ++i)
        connect(toolButtonAt(i), &QToolButton::clicked, this, &FunctionView::onToolButtonClicked);
    for (int i = 0; pageButtonAt(i); ++i)
        connect(pageButtonAt(i), &QPushButton::clicked, this,
                [this, i] { onPushButtonClicked(i); });

    connect(ui->page_Home, &HomePageView::sigInterfaceChange, this,
            &FunctionView::onInterfaceChange);

    AppEvent *hub = AppEvent::instance();
    // Direct connections run these slots at once in the emitting thread, before the hub's emit
    // returns.
    connect(hub, &AppEvent::sigInputLinkCH, this, &FunctionView::onInputLinkCH,
            Qt::DirectConnection);
    connect(hub, &AppEvent::sigOutLinkCH, this, &FunctionView::onOutLinkCH, Qt::DirectConnection);
    connect(hub, &AppEvent::sigInputNoLink, this, &FunctionView::onInputNoLink,
            Qt::DirectConnection);
    connect(hub, &AppEvent::sigOutNoLink, this, &FunctionView::onOutNoLink, Qt::DirectConnection);

    connect(this, &FunctionView::sigconnctState, ui->page_Home, &HomePageView::onconnctState);
    connect(this, &FunctionView::sigDisconnctState, ui->page_Home, &HomePageView::onDisconnctState);
    connect(this, &FunctionView::sigUpdateLevel, ui->page_Home, &HomePageView::onUpdateLevel);
    connect(this, &FunctionView::sigDisposeData, HXSendDatahandle::instance(),
            &HXSendDatahandle::onDisposeData);
}

QToolButton *FunctionView::toolButtonAt(int index) const
{
    // The order fixes the index sent with sigToolButtonClicked and the text retranslate gives each
    // button.
    const QList<QToolButton *> buttons{
        ui->toolButton_Storage, ui->toolButton_Call,         ui->toolButton_Link,
        ui->toolButton_Copy,    ui->toolButton_FactoryReset, ui->toolButton_Setting,
        ui->toolButton_User,    ui->toolButton_Password,     ui->toolButton_Versions};
    return buttons.value(index, nullptr);
}

QPushButton *FunctionView::pageButtonAt(int index) const
{
    // The list position is the number onPushButtonClicked receives: 0 home, 1 delay, 2 to 5 inputs
    // A to D, and 6 to 13 outputs 1 to 8.
    const QList<QPushButton *> buttons{
        ui->pushButton_Homepage, ui->pushButton_Delayed, ui->pushButton_InputA,
        ui->pushButton_InputB,   ui->pushButton_InputC,  ui->pushButton_InputD,
        ui->pushButton_Out1,     ui->pushButton_Out2,    ui->pushButton_Out3,
        ui->pushButton_Out4,     ui->pushButton_Out5,    ui->pushButton_Out6,
        ui->pushButton_Out7,     ui->pushButton_Out8};
    return buttons.value(index, nullptr);
}

QCheckBox *FunctionView::outLinkCheckBox(int index) const
{
    return linkCheckBox(false, index);
}

QCheckBox *FunctionView::linkCheckBox(bool inputs, int index) const
{
    if (inputs) {
        const QList<QCheckBox *> boxes{ui->checkBox_A, ui->checkBox_B, ui->checkBox_C,
                                       ui->checkBox_D};
        return boxes.value(index, nullptr);
    }
    const QList<QCheckBox *> boxes{
        ui->checkBox_OutLink1, ui->checkBox_OutLink2, ui->checkBox_OutLink3, ui->checkBox_OutLink4,
        ui->checkBox_OutLink5, ui->checkBox_OutLink6, ui->checkBox_OutLink7, ui->checkBox_OutLink8};
    return boxes.value(index, nullptr);
}

// Built inside the stack, as the home page is, so that it is styled once, and
// placed so that the pages keep their order whichever is built first. A page
// built late takes the language and the variant as the others took them: the
// language change gives a page its run-time texts.
template <class Page> Page *FunctionView::addEditorPage(const char *objectName, int stackIndex)
{
    auto *page = new Page(ui->stackedWidget);
    page->setObjectName(QLatin1String(objectName));
    // Example: building the output page first puts it at 1. Building the delay page next also
    // targets 1, which pushes the output page to 2. The input page then goes to 2, after the delay
    // page, which pushes the output page to 3.
    int position = stackHome + 1;
    if (m_delayPage && stackIndex > stackDelayed)
        ++position;
    if (m_inputPage && stackIndex > stackInput)
        ++position;
    ui->stackedWidget->insertWidget(position, page);
    if (m_languageChanged) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page, &change);
    }
    page->applyDeviceType();
    return page;
}

DelayedView *FunctionView::delayPage()
{
    if (!m_delayPage)
        m_delayPage = addEditorPage<DelayedView>("page_Delayed", stackDelayed);
    return m_delayPage;
}

InputView *FunctionView::inputPage()
{
    if (!m_inputPage) {
        // The connection is made only when the page is created, so it is never made twice.
        m_inputPage = addEditorPage<InputView>("page_Input", stackInput);
        connect(m_inputPage, &InputView::sigInputCHDataChange, this,
                &FunctionView::onInputCHDataChange);
    }
    return m_inputPage;
}

OutView *FunctionView::outPage()
{
    if (!m_outPage) {
        m_outPage = addEditorPage<OutView>("page_Out", stackOut);
        connect(m_outPage, &OutView::sigOutCHDataChange, this, &FunctionView::onOutCHDataChange);
        // The output page also gets level updates, alongside the home page's connection made in
        // initConnect.
        connect(this, &FunctionView::sigUpdateLevel, m_outPage, &OutView::onUpdateLevel);
    }
    return m_outPage;
}

void FunctionView::showDelayPage()
{
    DelayedView *page = delayPage();
    ui->stackedWidget->setCurrentWidget(page);
    page->refreshFromData();
}

void FunctionView::showInputChannel(int page)
{
    InputView *view = inputPage();
    ui->stackedWidget->setCurrentWidget(view);
    // The page's channel index counts from FirstInputPage, so that page shows channel 0.
    view->refreshChannel(page - FirstInputPage);
}

void FunctionView::showOutputChannel(int page)
{
    OutView *view = outPage();
    ui->stackedWidget->setCurrentWidget(view);
    view->refreshChannel(page - FirstOutputPage);
}

QToolButton *FunctionView::channelButtonOfPage(int page)
{
    // Asking for a channel button builds the editor page if it does not exist yet. Home and delay
    // pages have no channel button and give null.
    if (AllData::isInputPage(page))
        return inputPage()->channelButton(page - FirstInputPage);
    if (AllData::isOutputPage(page))
        return outPage()->channelButton(page - FirstOutputPage);
    return nullptr;
}

void FunctionView::setChannelButtonStyle(int page, const char *style)
{
    if (QToolButton *button = channelButtonOfPage(page))
        button->setStyleSheet(style);
}

void FunctionView::setPageButtonStyle(int page, const char *style)
{
    if (QPushButton *button = pageButtonAt(page))
        button->setStyleSheet(style);
}

void FunctionView::enterPage(int page)
{
    // Order matters: the old current page must be saved before it is overwritten.
    AllData::previousPage = AllData::currentPage;
    AllData::currentPage = page;
}

void FunctionView::refreshAll()
{
    refreshLinkBoxes();
    ui->page_Home->refreshFromData();
    ui->page_Home->refreshRouteLines();
    // A page not built yet reads the store when first shown.
    if (m_delayPage)
        m_delayPage->refreshFromData();
    refreshChannelPage(AllData::currentPage);
}

void FunctionView::refreshChannelPage(int page)
{
    // A channel page that is current at refresh builds its editor page if needed.
    if (AllData::isInputPage(page))
        inputPage()->refreshChannel(page - FirstInputPage);
    else if (AllData::isOutputPage(page))
        outPage()->refreshChannel(page - FirstOutputPage);
}

void FunctionView::applyDeviceType()
{
    // Variant 0 leaves every button and box as it is. Inputs C and D are tested one by one, while
    // outputs 7 and 8 share the single test on output index 6.
    if (AllData::deviceVariant() != 0) {
        const bool inputC = AllData::hasInput(2);
        const bool inputD = AllData::hasInput(3);
        const bool outputs78 = AllData::hasOutput(6);
        ui->pushButton_InputC->setVisible(inputC);
        ui->checkBox_C->setVisible(inputC);
        ui->pushButton_InputD->setVisible(inputD);
        ui->checkBox_D->setVisible(inputD);
        ui->pushButton_Out7->setVisible(outputs78);
        ui->checkBox_OutLink7->setVisible(outputs78);
        ui->pushButton_Out8->setVisible(outputs78);
        ui->checkBox_OutLink8->setVisible(outputs78);
    }
    ui->page_Home->applyDeviceType();
    // Pages built later call applyDeviceType in addEditorPage, so only the existing ones are told
    // here.
    if (m_delayPage)
        m_delayPage->applyDeviceType();
    if (m_inputPage)
        m_inputPage->applyDeviceType();
    if (m_outPage)
        m_outPage->applyDeviceType();
}

void FunctionView::setInputLocked(bool locked)
{
    // The early return keeps one install for each lock and one removal for each unlock.
    if (locked == m_inputLocked)
        return;
    m_inputLocked = locked;
    // Key and wheel events go to the focus or hovered child first, so only an
    // application-wide filter sees them all before any child acts.
    if (locked)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool FunctionView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_inputLocked && watched->isWidgetType()) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel: {
            auto *target = static_cast<QWidget *>(watched);
            // Only this view and its descendants lose key presses and wheel turns; mouse events
            // and widgets outside this view are untouched.
            if (target == this || isAncestorOf(target))
                return true;
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FunctionView::onToolButtonClicked()
{
    for (int i = 0; toolButtonAt(i); ++i) {
        // The sender is matched against the button list, so a signal from any other object does
        // nothing.
        if (sender() != toolButtonAt(i))
            continue;
        // The link tool's listeners see boxes freshly read from AllData.
        if (i == linkToolIndex)
            refreshLinkBoxes();
        emit sigToolButtonClicked(i);
        return;
    }
}

void FunctionView::onPushButtonClicked(int num)
{
    // Pressing the current page's button does nothing.
    if (num == AllData::currentPage)
        return;
    // enterPage comes first because highlightPageButton reads previousPage and currentPage from
    // AllData.
    enterPage(num);
    highlightPageButton(num);
    if (num == HomePage) {
        ui->stackedWidget->setCurrentIndex(stackHome);
        ui->page_Home->refreshFromData();
    } else if (num == DelayPage) {
        showDelayPage();
    } else if (AllData::isInputPage(num)) {
        showInputChannel(num);
    } else {
        showOutputChannel(num);
    }
}

void FunctionView::highlightPageButton(int page)
{
    const int previous = AllData::previousPage;
    const int current = AllData::currentPage;
    const bool channelPage = AllData::isInputPage(page) || AllData::isOutputPage(page);
    // Example: going from page 2 to page 6, the channel button for page 2 goes plain and the one
    // for page 6 is marked; then page button 2 loses its style and button 6 gets the current
    // style. Channel-button marking uses AllData::currentPage, but the page buttons use page.
    if (m_markChannelButtons && channelPage && page != previous) {
        setChannelButtonStyle(previous, PageStyles::plainChannelButton);
        setChannelButtonStyle(current, PageStyles::markedChannelButton);
    }
    // Leaving a channel for the home or delay page resets that channel's button, since those pages
    // have none to mark.
    if (page == HomePage || page == DelayPage)
        setChannelButtonStyle(previous, PageStyles::plainChannelButton);
    setPageButtonStyle(previous, "");
    setPageButtonStyle(page, PageStyles::currentPageButton);
}

void FunctionView::markChannelButton(int page)
{
    // Unlike highlightPageButton, this leaves the previous channel button's mark in place.
    setChannelButtonStyle(page, PageStyles::markedChannelButton);
    setPageButtonStyle(AllData::previousPage, "");
    setPageButtonStyle(page, PageStyles::currentPageButton);
}

void FunctionView::onInterfaceChange(int num)
{
    // Requests for the home page, or any page number below DelayPage, are ignored.
    if (num < DelayPage)
        return;
    qCDebug(lcWorkArea) << "onInterfaceChange" << num;
    // The page table ends at 13: any higher request opens the delay page, so
    // the current page never names a channel that does not exist.
    if (num > LastPage)
        num = DelayPage;
    enterPage(num);
    markChannelButton(num);
    if (AllData::isInputPage(num))
        showInputChannel(num);
    else if (AllData::isOutputPage(num))
        showOutputChannel(num);
    else
        showDelayPage();
}

void FunctionView::onInputCHDataChange(int num)
{
    // Clearing the flag skips the channel-button step of highlightPageButton. enterPage is not
    // called here, so AllData's current page stays as it was.
    m_markChannelButtons = false;
    highlightPageButton(num);
    m_markChannelButtons = true;
    showInputChannel(num);
}

void FunctionView::onOutCHDataChange(int num)
{
    m_markChannelButtons = false;
    highlightPageButton(num);
    m_markChannelButtons = true;
    showOutputChannel(num);
}

void FunctionView::showLinkBox(bool inputs, int index, int colorIndex)
{
    QCheckBox *box = linkCheckBox(inputs, index);
    if (!box)
        return;
    // Example: colorIndex 2 checks the box with colour rgb(0,138,190). A value of -1, or any index
    // past the eight colours, unchecks it and uses the white text style.
    const bool linked = colorIndex >= 0 && colorIndex < m_linkColors.size();
    box->setChecked(linked);
    box->setStyleSheet(
        linked ? QStringLiteral("QCheckBox{color:rgb(%1)}").arg(m_linkColors.at(colorIndex))
               : QString(unlinkedBoxStyle));
}

// The lists are rebuilt from nothing, so a channel that the bytes no longer
// link is never edited along with its old group.
void FunctionView::refreshLinkBoxes()
{
    for (bool inputs : {true, false}) {
        AllData::storeLinkListsFromBytes(inputs);
        showLinkBoxes(inputs);
    }
}

void FunctionView::showLinkBoxes(bool inputs)
{
    // AllData::linkHead's value for each channel picks its colour.
    for (int i = 0; i < channelCount(inputs); ++i)
        showLinkBox(inputs, i, AllData::linkHead(inputs, i));
}

void FunctionView::adoptLinkGroups(bool inputs)
{
    // The edited lists are first written to the link bytes, then the boxes are redrawn from the
    // lists, and only then is the link command sent.
    AllData::storeLinkBytesFromLists(inputs);
    showLinkBoxes(inputs);
    sendCommand(CmdLinks);
}

void FunctionView::dissolveLinkGroups(bool inputs)
{
    // Every box is shown unlinked directly, without reading linkHead.
    AllData::clearLinkLists(inputs);
    for (int i = 0; i < channelCount(inputs); ++i)
        showLinkBox(inputs, i, -1);
    sendCommand(CmdLinks);
}

void FunctionView::onInputLinkCH()
{
    adoptLinkGroups(true);
}

void FunctionView::onOutLinkCH()
{
    adoptLinkGroups(false);
}

void FunctionView::onInputNoLink()
{
    dissolveLinkGroups(true);
}

void FunctionView::onOutNoLink()
{
    dissolveLinkGroups(false);
}

bool FunctionView::refuseWhileLocked()
{
    if (!AllData::editingLocked())
        return false;
    // Returns true after telling the user, so the caller stops before any file dialog opens.
    QMessageBox::information(this, AllData::productName, labelText("请先解锁！"), QMessageBox::Ok);
    return true;
}

void FunctionView::on_toolButton_Save_clicked()
{
    if (refuseWhileLocked())
        return;
    const QString fileName = QFileDialog::getSaveFileName(this, labelText("保存数据"),
                                                          QStringLiteral("data"), dataFileFilter());
    // A cancelled dialog returns an empty name, and nothing is written.
    if (fileName.isEmpty())
        return;
    QString reason;
    if (AllData::writeDataFile(fileName, &reason)) {
        QMessageBox::about(nullptr, AllData::productName, labelText("数据保存完成!"));
        return;
    }
    // The failure text is followed, on a new line, by the reason AllData filled in.
    QMessageBox::information(this, AllData::productName,
                             labelText("数据保存中，出现未知错误!") + QLatin1Char('\n') + reason,
                             QMessageBox::Ok);
}

void FunctionView::on_toolButton_Import_clicked()
{
    if (refuseWhileLocked())
        return;
    const QString fileName = QFileDialog::getOpenFileName(this, labelText("打开数据"),
                                                          QStringLiteral("data"), dataFileFilter());
    if (fileName.isEmpty())
        return;
    QString reason;
    if (!AllData::importDataFile(fileName, &reason)) {
        // A file that could not be read carries the system's reason; one of
        // the wrong size gets the bare message.
        QString message = labelText("数据错误，请核对数据!");
        if (!reason.isEmpty())
            message += QLatin1Char('\n') + reason;
        QMessageBox::information(this, AllData::productName, message, QMessageBox::Ok);
        return;
    }
    // Listeners reload the imported data before the full write command goes out, and the success
    // message comes last.
    emit sigDataInit();
    sendCommand(CmdWriteAll, 0);
    QMessageBox::information(this, AllData::productName, labelText("调用完成!"), QMessageBox::Ok);
}

void FunctionView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Recorded so that pages built after this change get a LanguageChange of their own in
        // addEditorPage.
        m_languageChanged = true;
        retranslate();
    }
    QWidget::changeEvent(event);
}

void FunctionView::retranslate()
{
    ui->toolButton_Import->setText(labelText("导入"));
    ui->toolButton_Save->setText(labelText("保存"));
    const char *const toolTexts[] = {"存储", "调用", "联调", "复制", "恢复出厂",
                                     "设置", "用户", "密码", "版本"};
    // The text tables are indexed by button position, so each needs at least as many entries as
    // its button list: 9 tool texts and 14 page texts.
    for (int i = 0; toolButtonAt(i); ++i)
        toolButtonAt(i)->setText(labelText(toolTexts[i]));

    // Input boxes are lettered from A, and output boxes are numbered from 1.
    for (int i = 0; i < AllData::InputCount; ++i)
        linkCheckBox(true, i)->setText(QString(QChar('A' + i)));
    for (int i = 0; i < AllData::OutputCount; ++i)
        linkCheckBox(false, i)->setText(QString::number(i + 1));

    const char *const pageTexts[] = {"主页",  "延时",  "输入A", "输入B", "输入C", "输入D", "输出1",
                                     "输出2", "输出3", "输出4", "输出5", "输出6", "输出7", "输出8"};
    for (int i = 0; pageButtonAt(i); ++i)
        pageButtonAt(i)->setText(labelText(pageTexts[i]));

    const char *inputLink = "_____输入联调_____";
    const char *outLink = "___________输出联调__________";
    // The link label text depends on the device variant. Variant 3 changes only the input label,
    // and unlisted variants keep the defaults.
    switch (AllData::deviceVariant()) {
    case 2:
        inputLink = "___输入联调___";
        outLink = "_________输出联调________";
        break;
    case 3:
        inputLink = "_输入联调_";
        break;
    case 4:
        inputLink = "_输入联调_";
        outLink = "_________输出联调________";
        break;
    default:
        break;
    }
    ui->label_InputLink->setText(labelText(inputLink));
    ui->label_OutLink->setText(labelText(outLink));
}
