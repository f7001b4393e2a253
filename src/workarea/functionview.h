#ifndef FUNCTIONVIEW_H
#define FUNCTIONVIEW_H

#include "comdata.h"
#include "commandsender.h"

#include <QStringList>
#include <QWidget>

class DelayedView;
class InputView;
class OutView;
class QCheckBox;
class QPushButton;
class QToolButton;

namespace Ui
{
class FunctionView;
}

// The work area: tool bar with the link indicators, the page stack with the
// home page and the editor pages, and the row of page buttons.
class FunctionView : public QWidget, public CommandSender<FunctionView>
{
    Q_OBJECT

public:
    // When the delay, input and output pages are built: with the work area, or
    // when first shown, which spares the program's start their building and
    // styling. Either way a page built shows the same.
    enum class EditorPages { WithWorkArea, WhenFirstShown };

    explicit FunctionView(QWidget *parent = nullptr,
                          EditorPages editorPages = EditorPages::WithWorkArea);
    ~FunctionView() override;

    void refreshAll();
    void applyDeviceType();
    void refreshLinkBoxes();

    // While set, import and save refuse and the work area takes no keyboard
    // or wheel input (an event filter of the main window asks isInputLocked).
    void setInputLocked(bool locked);
    bool isInputLocked() const { return m_inputLocked; }

    QToolButton *toolButtonAt(int index) const;
    QPushButton *pageButtonAt(int index) const;
    QCheckBox *outLinkCheckBox(int index) const;

signals:
    void sigToolButtonClicked(int index);
    void sigDisposeData(QString device, ComData &command);
    void sigDataInit();
    void sigconnctState();
    void sigDisconnctState();
    void sigUpdateLevel();

public slots:
    void onPushButtonClicked(int num);
    void onToolButtonClicked();
    void onInputLinkCH();
    void onOutLinkCH();
    void onInputNoLink();
    void onOutNoLink();
    void on_toolButton_Import_clicked();
    void on_toolButton_Save_clicked();
    void onInterfaceChange(int num);
    void onInputCHDataChange(int num);
    void onOutCHDataChange(int num);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initWidget();
    void initConnect();
    void retranslate();
    void enterPage(int page);
    void highlightPageButton(int page);
    void markChannelButton(int page);
    void refreshChannelPage(int page);
    QCheckBox *linkCheckBox(bool inputs, int index) const;
    QToolButton *channelButtonOfPage(int page);
    void setChannelButtonStyle(int page, const char *style);
    void setPageButtonStyle(int page, const char *style);
    void showLinkBox(bool inputs, int index, int colorIndex);
    void showLinkBoxes(bool inputs);
    void adoptLinkGroups(bool inputs);
    void dissolveLinkGroups(bool inputs);
    bool refuseWhileLocked();
    DelayedView *delayPage();
    InputView *inputPage();
    OutView *outPage();
    template <class Page> Page *addEditorPage(const char *objectName, int stackIndex);
    void showInputChannel(int page);
    void showOutputChannel(int page);
    void showDelayPage();

    Ui::FunctionView *ui;
    DelayedView *m_delayPage = nullptr;
    InputView *m_inputPage = nullptr;
    OutView *m_outPage = nullptr;
    bool m_languageChanged = false;
    bool m_markChannelButtons = true;
    bool m_inputLocked = false;
    QStringList m_linkColors;
};

#endif // FUNCTIONVIEW_H
