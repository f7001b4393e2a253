#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "comdata.h"
#include "commandsender.h"
#include "functionview.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QTranslator;

class ChangePassWordView;
class CopyParamView;
class DAbout;
class LinkSettingView;
class ModeSettingView;
class QProgressIndicator;
class SettingView;
class UserPassWordView;

// The program's window and central controller: menus, the work area in a
// fixed centred sub-window, the dialog sub-windows, connecting to a processor,
// reply dispatch and link supervision.
class MainWindow : public QMainWindow, public CommandSender<MainWindow>
{
    Q_OBJECT

public:
    using PortLister = std::function<QStringList()>;

    // The program leaves the editor pages until first shown; its tests build
    // them with the window.
    explicit MainWindow(
        FunctionView::EditorPages editorPages = FunctionView::EditorPages::WithWorkArea);
    ~MainWindow() override;

    using CommandSender::sendCommand;
    using CommandSender::sendCommandTo;
    void showOverlay(const QString &text);
    void setTranslator(QTranslator *translator);
    void connectFirstPort();
    void resetLink();
    void refreshLockState();
    void initChannelData();
    void retranslate();
    void applyLanguage(int num);
    // Qt's own texts in the language: its catalogue installed when it has one
    // and it loads, removed otherwise.
    void installQtCatalogue(int language);
    void applyPassLock();
    void sendPassWord();

    static void clearLinks();

    // Where the connect action takes its candidate ports from; by default the
    // serial ports the system lists.
    void setPortLister(PortLister lister);

signals:
    void sigDisposeData(QString device, ComData &command);
    void sigUpdateWrite(); // kept for the interface: only onDisposeData emits it
    void Init(QString port, int Rate);
    void Init(); // kept for the interface: never emitted
    void commclose();
    void sigconnctState();
    void sigDisconnctState();
    void sigUpdateLevel();

public slots:
    void onChannelUpdate();
    void onCopyCHValue(int Ch, int num);
    void onLoadSaveMode(int num, int Ch);

protected slots:
    void CommInitStatus(QString status);
    void CommunicationDetection();
    void CommunicationData(QByteArray buf, QString string);
    void onWriteTimeout(QString type, QByteArray data);
    void SendHeartBeatData();

private slots:
    void onToolButtonClicked(int num);
    void onActoin_Locktriggered(); // kept for the interface: nothing connects it
    void onAction_CloseTriggered();
    void onAction_OnlineTriggered();
    void onAction_BreakTriggered();
    void onDisposeData(ComData &CData); // kept for the interface: nothing connects it
    void onLanguageAction(int num);
    void onAction_update();
    void onAction_UserTriggered();
    void onAction_PassWordTriggered();
    void onAction_LockedTriggered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildOverlay();
    void initWidget();
    void buildMenus();
    void buildSubWindows();
    void makeConnections();
    void openDialog(QMdiSubWindow *sub, QWidget *view, const QSize &size);
    QMdiSubWindow *dialogSubWindow(const QObject *view) const;
    // These dialogs and their sub-windows are built when first reached.
    ModeSettingView *saveModeDialog();
    ModeSettingView *recallModeDialog();
    CopyParamView *copyDialog();
    ChangePassWordView *changePassDialog();
    UserPassWordView *passWordDialog();
    void openAboutBox();
    void askFactoryReset();
    bool refuseWhileLocked();
    void refuse(const QString &title, const QString &text);
    void setWorkAreaLocked(bool locked);
    void showKeyLockText(bool on);
    void showPassLockText(bool on);
    void showLockState();
    void showLanguageChecks();

    void takeNextCandidate();
    void giveUpConnecting();
    void declareLinkLost();
    void stopSession();
    void scheduleReset();
    void handleStrayReply(const QByteArray &payload, const QString &source, quint8 seq);
    void handleHandshakeAnswer(const QByteArray &buf, const QString &port);
    void handleBusyReport(const QByteArray &buf);
    void handleLevelReport(const QByteArray &buf);
    void handleParameterImage(QByteArray &buf);
    void zeroLevels();
    void showProductTitle();
    void inform(const QString &title, const QString &text);

    QMdiArea *mdiArea = nullptr;
    QTranslator *translator = nullptr;
    QTimer *heartbeatTimer = nullptr;
    QProgressIndicator *spinner = nullptr;
    QTimer *detectTimer = nullptr;
    QMenu *newDeviceMenu = nullptr;    // kept for the interface: never placed
    QMenu *importDeviceMenu = nullptr; // kept for the interface: never placed
    QMenu *seriesMenu1 = nullptr;      // kept for the interface: inside newDeviceMenu
    QMenu *seriesMenu2 = nullptr;      // kept for the interface: inside newDeviceMenu
    QMenu *languageMenu = nullptr;
    QMenu *userMenu = nullptr;
    QAction *updateAction = nullptr;
    QAction *modelActions1[4] = {}; // kept for the interface: not connected
    QAction *modelActions2[4] = {}; // kept for the interface: not connected
    QAction *disconnectAction = nullptr;
    QAction *connectAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *chineseAction = nullptr;
    QAction *englishAction = nullptr;
    QAction *changePassAction = nullptr;
    QAction *passWordAction = nullptr;
    QAction *lockAction = nullptr;
    const FunctionView::EditorPages editorPages;
    FunctionView *functionView = nullptr;
    QMdiSubWindow *saveModeSub = nullptr;
    QMdiSubWindow *linkSub = nullptr;
    QMdiSubWindow *copySub = nullptr;
    QMdiSubWindow *settingSub = nullptr;
    QMdiSubWindow *aboutSub = nullptr;
    QMdiSubWindow *recallModeSub = nullptr;
    QMdiSubWindow *passWordSub = nullptr;
    QMdiSubWindow *changePassSub = nullptr;
    ChangePassWordView *changePassView = nullptr;
    ModeSettingView *saveModeView = nullptr;
    ModeSettingView *recallModeView = nullptr;
    LinkSettingView *linkView = nullptr;
    CopyParamView *copyView = nullptr;
    SettingView *settingView = nullptr;
    UserPassWordView *passWordView = nullptr;
    DAbout *aboutBox = nullptr;
    QLabel *overlay = nullptr;
    QStringList candidatePorts;
    QString portUnderTest;
    QMdiSubWindow *workSub = nullptr;
    bool showUpdateBox = false;

    // True from the connect action until a handshake answer is accepted or
    // connecting ends; status reports and time-outs outside it are stale.
    bool probing = false;
    // Opens asked of the link whose result has not come back yet; a result
    // that is not the latest one's belongs to a port already passed over.
    int pendingOpens = 0;
    PortLister portLister;
    // Counts connect actions, so that a late clean-up knows its own attempt.
    int connectAttempt = 0;
    // Runs from a confirmed factory reset until the device is heard again.
    QTimer *resetWatchdog = nullptr;
    // Qt's own catalogue, beside the program's translator; leaves the
    // application with the window.
    QTranslator *qtTranslator = nullptr;
};

#endif // MAINWINDOW_H
