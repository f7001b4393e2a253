// The work area's tool-bar commands and the update entry: the sub-windows
// they open, the frames their results send, each result acted on once.

#include "shellwindowtest.h"
#include "testmain.h"

#include "copyparamview.h"
#include "dabout.h"
#include "functionview.h"
#include "linksettingview.h"
#include "modesettingview.h"
#include "settingview.h"
#include "updatedialog.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using namespace connection;

namespace
{

// A device image of arbitrary values with both locks off.
QByteArray unlockedImage(quint32 seed)
{
    // The lock bytes sit just past every input and output block of the image, 23 bytes into the
    // section that follows them. This byte and the next are set to zero, and the rest of the
    // seeded image is left as it is.
    constexpr int passLockOffset = AllData::InputCount * AllData::InputBlockSize +
                                   AllData::OutputCount * AllData::OutputBlockSize + 23;
    QByteArray image = deviceImage(seed);
    image[passLockOffset] = 0;
    image[passLockOffset + 1] = 0;
    return image;
}
} // namespace

// Each test gets a freshly opened window, because init opens one and cleanup closes it. The
// helpers find a dialog by its class and press tool buttons by their index.
class TestToolBar : public ShellWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void opensSubWindow_data();
    void opensSubWindow();
    void closingADialogUncoversTheOneBefore();
    void reopeningMovesBack();
    void otherNumbersDoNothing_data();
    void otherNumbersDoNothing();
    void aboutBoxPerPress();
    void presetResultSentOnce_data();
    void presetResultSentOnce();
    void copySendsWholeTargetRecord_data();
    void copySendsWholeTargetRecord();
    void copyRefreshShowsRecords();
    void factoryResetAnswered_data();
    void factoryResetAnswered();
    void factoryResetKeepsLinkSupervised_data();
    void factoryResetKeepsLinkSupervised();
    void updateRefusedWhileConnected();
    void updateRunsModallyOffLine();

private:
    QMdiSubWindow *subWindowOf(const char *className) const;
    void press(int button);
};

void TestToolBar::initTestCase()
{
    // Qt Test calls initTestCase once, before the first test function.
    useOwnDirectory();
}

// Only a visible sub-window counts. A dialog that was closed but is still in the list is skipped,
// and null comes back when no visible widget inherits the class.
QMdiSubWindow *TestToolBar::subWindowOf(const char *className) const
{
    for (QMdiSubWindow *sub : area->subWindowList())
        if (sub->widget() && sub->widget()->inherits(className) && sub->isVisible())
            return sub;
    return nullptr;
}

// A QVERIFY here returns from press only. If the button is missing, the calling test is marked
// failed but keeps running.
void TestToolBar::press(int button)
{
    QToolButton *tool = work->toolButtonAt(button);
    QVERIFY(tool);
    tool->click();
}

// Each row gives the button index, the class of the view it opens and that view's fixed size.
// Store and recall both open a ModeSettingView.
void TestToolBar::opensSubWindow_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QSize>("size");
    QTest::newRow("store") << 0 << "ModeSettingView" << QSize(350, 250);
    QTest::newRow("recall") << 1 << "ModeSettingView" << QSize(350, 250);
    QTest::newRow("link") << 2 << "LinkSettingView" << QSize(450, 500);
    QTest::newRow("copy") << 3 << "CopyParamView" << QSize(350, 300);
    QTest::newRow("settings") << 5 << "SettingView" << QSize(350, 180);
    QTest::newRow("about") << 8 << "DAbout" << QSize(270, 220);
}

void TestToolBar::opensSubWindow()
{
    QFETCH(int, button);
    QFETCH(QString, view);
    QFETCH(QSize, size);
    const int before = area->subWindowList().size();

    press(button);
    // Opening a dialog adds exactly one sub-window. It sends no frame and shows no message box.
    QCOMPARE(area->subWindowList().size(), before + 1);
    QMdiSubWindow *sub = subWindowOf(view.toLatin1().constData());
    QVERIFY(sub);
    // Every dialog opens at (600, 70), and its minimum and maximum sizes both equal its size, so
    // it cannot be resized.
    QCOMPARE(sub->geometry(), QRect(QPoint(600, 70), size));
    QCOMPARE(sub->minimumSize(), size);
    QCOMPARE(sub->maximumSize(), size);
    QVERIFY(sub->widget()->isVisible());
    QVERIFY(sent.isEmpty());
    QVERIFY(reader->boxes.isEmpty());
}

// Link, then copy, then store are opened. Closing store must hand focus back to copy, the dialog
// opened just before it, not to link.
void TestToolBar::closingADialogUncoversTheOneBefore()
{
    press(2);
    press(3);
    QMdiSubWindow *copy = subWindowOf("CopyParamView");
    QVERIFY(copy);
    press(0);
    QMdiSubWindow *store = subWindowOf("ModeSettingView");
    QVERIFY(store);
    // In StackingOrder the last entry is the topmost window.
    QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).constLast(), store);

    store->close();
    QCOMPARE(area->activeSubWindow(), copy);
    QCOMPARE(area->subWindowList(QMdiArea::StackingOrder).constLast(), copy);
}

// Pressing store again on a dialog that was moved puts it back at (600, 70). It reuses that same
// sub-window and adds no new one.
void TestToolBar::reopeningMovesBack()
{
    press(0);
    QMdiSubWindow *sub = subWindowOf("ModeSettingView");
    QVERIFY(sub);
    sub->move(20, 30);
    press(0);
    QCOMPARE(sub->pos(), QPoint(600, 70));
    QCOMPARE(area->subWindowList().count(sub), 1);

    // The two preset buttons use two dialogs of their own.
    press(1);
    QCOMPARE(area->subWindowList().size(), 3);
}

// Button numbers 6 and 7 have no action of their own, 9 is past the last button and -1 is below
// the first.
void TestToolBar::otherNumbersDoNothing_data()
{
    QTest::addColumn<int>("num");
    QTest::newRow("user") << 6;
    QTest::newRow("password") << 7;
    QTest::newRow("above the bar") << 9;
    QTest::newRow("negative") << -1;
}

void TestToolBar::otherNumbersDoNothing()
{
    QFETCH(int, num);
    const int before = area->subWindowList().size();
    // The slot is called by name through the meta-object, so indexes that have no button, such as
    // -1 and 9, can still be passed. invokeMethod returns false if no such slot exists.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "onToolButtonClicked", Q_ARG(int, num)));
    QCOMPARE(area->subWindowList().size(), before);
    QVERIFY(sent.isEmpty());
    QVERIFY(reader->boxes.isEmpty());
}

// About is the exception: every press makes a new box. Closing one box deletes its sub-window and
// widget and leaves the other box alone.
void TestToolBar::aboutBoxPerPress()
{
    press(8);
    press(8);
    // A QPointer turns null when its object is deleted, which is how deletion is seen below.
    QList<QPointer<QMdiSubWindow>> subs;
    for (QMdiSubWindow *sub : area->subWindowList())
        if (qobject_cast<DAbout *>(sub->widget()))
            subs << sub;
    QCOMPARE(subs.size(), 2);
    QPointer<QWidget> firstBox = subs.first()->widget();
    QCOMPARE(firstBox->windowTitle(), QStringLiteral("关于"));
    QCOMPARE(subs.last()->geometry(), QRect(600, 70, 270, 220));

    subs.first()->close();
    // QTRY_VERIFY keeps processing events until the pointer is null, so a deletion made in the
    // event loop is still caught.
    QTRY_VERIFY(subs.first().isNull());
    QVERIFY(firstBox.isNull());
    QVERIFY(!subs.last().isNull());
}

// In each expected frame the last byte is the preset (7 → 07, 50 → 32 hex, 1 → 01) and the byte
// before it is num (0 for store, 1 for recall).
void TestToolBar::presetResultSentOnce_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("store 7") << 0 << 0 << 7 << QByteArray::fromHex("F30007");
    QTest::newRow("recall 50") << 1 << 1 << 50 << QByteArray::fromHex("F30132");
    QTest::newRow("recall 1") << 1 << 1 << 1 << QByteArray::fromHex("F30101");
}

void TestToolBar::presetResultSentOnce()
{
    QFETCH(int, button);
    QFETCH(int, num);
    QFETCH(int, preset);
    QFETCH(QByteArray, payload);
    FakeProcessor fake;
    connectTo(fake);

    // The dialog is opened, closed and opened again before its result is emitted. A second
    // connection to the result would show up as a second frame.
    press(button);
    subWindowOf("ModeSettingView")->close();
    press(button);
    auto *view = qobject_cast<ModeSettingView *>(subWindowOf("ModeSettingView")->widget());
    QVERIFY(view);
    emit view->sigLoadSaveMode(num, preset);

    // The window sent exactly one frame, and the device received exactly that one.
    QCOMPARE(sentPayloads(), QList<QByteArray>{payload});
    QVERIFY(fake.waitForPayload(payload));
    QCOMPARE(deviceLog(fake), QList<QByteArray>{payload});
}

// Kind 0 is an output and kind 1 an input. Outputs go out as their index plus four (2 → 6, 7 →
// 11), while inputs keep their index (1 → 1).
void TestToolBar::copySendsWholeTargetRecord_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("wireChannel");
    QTest::newRow("output 3") << 0 << 2 << 6;
    QTest::newRow("output 8") << 0 << 7 << 11;
    QTest::newRow("input B") << 1 << 1 << 1;
    QTest::newRow("input A") << 1 << 0 << 0;
}

void TestToolBar::copySendsWholeTargetRecord()
{
    QFETCH(int, kind);
    QFETCH(int, target);
    QFETCH(int, wireChannel);
    FakeProcessor fake;
    fake.setImage(unlockedImage(3));
    connectTo(fake);
    const QByteArray block = kind ? AllData::inputBlock(target) : AllData::outputBlock(target);
    QCOMPARE(block.size(), kind ? AllData::InputBlockSize : AllData::OutputBlockSize);
    // The expected frame is two fixed bytes, then the wire channel, then the target's whole record
    // block as the store holds it at this moment.
    const QByteArray payload = QByteArray::fromHex("F2F6") + char(wireChannel) + block;

    // The second press reuses the open dialog, which checks that its result is still handled only
    // once.
    press(3);
    press(3);
    QVERIFY(subWindowOf("CopyParamView"));
    auto *view = qobject_cast<CopyParamView *>(subWindowOf("CopyParamView")->widget());
    emit view->sigCopyCHValue(kind, target);

    QCOMPARE(sentPayloads(), QList<QByteArray>{payload});
    // Sending the copy leaves copyBlock empty.
    QVERIFY(AllData::copyBlock.isEmpty());
    QVERIFY(fake.waitForPayload(payload));
    QCOMPARE(deviceLog(fake), QList<QByteArray>{payload});
}

// Changing a record alone does not restyle the work area. Only sigChannelUpdate makes it redraw
// from the records, and even that sends no frame.
void TestToolBar::copyRefreshShowsRecords()
{
    press(3);
    press(3);
    auto *view = qobject_cast<CopyParamView *>(subWindowOf("CopyParamView")->widget());
    QVERIFY(view);
    auto *mute = work->findChild<QPushButton *>("pushButton_InputMuteA");
    QVERIFY(mute);
    const QString sounding = mute->styleSheet();

    // As the copy dialog leaves it: a record changed, the work area not yet.
    AllData::ChData.InCh[0].Mute = 1;
    QCOMPARE(mute->styleSheet(), sounding);
    emit view->sigChannelUpdate();
    QVERIFY(mute->styleSheet() != sounding);
    QVERIFY(sent.isEmpty());
}

void TestToolBar::factoryResetKeepsLinkSupervised_data()
{
    QTest::addColumn<bool>("answers");
    QTest::newRow("device answers") << true;
    QTest::newRow("device stays silent") << false;
}

// The heartbeat pauses for a factory reset: it resumes when the device is
// back, and a device that never answers again is lost as usual.
void TestToolBar::factoryResetKeepsLinkSupervised()
{
    QFETCH(bool, answers);
    FakeProcessor fake;
    connectTo(fake);
    auto *heartbeatTimer = childNamed<QTimer>(*window, "heartbeatTimer");
    QSignalSpy disconnected(window.get(), &MainWindow::sigDisconnctState);

    press(4); // the reader confirms
    QVERIFY(fake.waitForPayload(QByteArray::fromHex("F4FA")));
    // The heartbeat is stopped by the time the reset frame has gone out.
    QVERIFY(!heartbeatTimer->isActive());
    // Boxes are cleared so that only the message shown after the reset is compared.
    reader->boxes.clear();
    if (answers) {
        // Busy-begin followed by busy-end stands for the device working and then coming back.
        fake.sendBusyBegin();
        fake.sendBusyEnd();
        QTRY_COMPARE_WITH_TIMEOUT(reader->texts(), QStringList{QStringLiteral("数据更新完成!")},
                                  connectTimeoutMs);
        QVERIFY(heartbeatTimer->isActive());
        QCOMPARE(disconnected.count(), 0);
    } else {
        fake.setSilent(true);
        QTRY_COMPARE_WITH_TIMEOUT(reader->texts(), QStringList{QStringLiteral("连接超时!")},
                                  10000 + connectTimeoutMs);
        QTRY_COMPARE(disconnected.count(), 1);
        // Losing the device clears currentDevice.
        QVERIFY(AllData::currentDevice.isEmpty());
    }
}

void TestToolBar::factoryResetAnswered_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK") << true;
    QTest::newRow("Close") << false;
}

// The confirm box offers Ok and Close. Ok stops the heartbeat and sends the one reset frame, while
// Close stops and sends nothing.
void TestToolBar::factoryResetAnswered()
{
    QFETCH(bool, confirm);
    FakeProcessor fake;
    connectTo(fake);
    auto *heartbeatTimer = childNamed<QTimer>(*window, "heartbeatTimer");
    QVERIFY(heartbeatTimer->isActive());

    // The answer is queued before the press, because the modal box is answered by the reader as
    // soon as it opens.
    reader->answers << (confirm ? QMessageBox::Ok : QMessageBox::Close);
    press(4);

    // value(0) returns a default Box when none was recorded, so the comparisons below fail cleanly
    // instead of indexing past the end.
    const MessageBoxAnswerer::Box box = reader->boxes.value(0);
    QCOMPARE(box.title, QStringLiteral("Confirm"));
    QCOMPARE(box.text, QStringLiteral("恢复到出厂设置吗?"));
    QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Close);
    if (confirm) {
        QVERIFY(!heartbeatTimer->isActive());
        QCOMPARE(sentPayloads(), QList<QByteArray>{QByteArray::fromHex("F4FA")});
        QVERIFY(fake.waitForPayload(QByteArray::fromHex("F4FA")));
        QCOMPARE(deviceLog(fake), QList<QByteArray>{QByteArray::fromHex("F4FA")});
    } else {
        QVERIFY(heartbeatTimer->isActive());
        QVERIFY(sent.isEmpty());
    }
}

void TestToolBar::updateRefusedWhileConnected()
{
    FakeProcessor fake;
    connectTo(fake);
    bool dialogSeen = false;
    // Every 10 ms the timer looks for an active modal UpdateDialog and rejects it. That way the
    // test cannot hang inside such a dialog's event loop.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<UpdateDialog *>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            dialog->reject();
        }
    });
    watch.start(10);

    childNamed<QAction>(*window, "updateAction")->trigger();
    QCOMPARE(reader->boxes.size(), 1);
    QCOMPARE(reader->boxes.first().title, QStringLiteral("更新"));
    QCOMPARE(reader->boxes.first().text, QStringLiteral("请先断开设备后再更新!"));
    QCOMPARE(reader->boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The refusal box alone was shown. No update dialog was ever opened.
    QVERIFY(!dialogSeen);
    QVERIFY(window->findChildren<UpdateDialog *>().isEmpty());
    QVERIFY(sent.isEmpty());
}

// Off line, the action runs an UpdateDialog modally with no parent. Because trigger returns only
// after the dialog closes, the checks run from the timer inside the dialog's own loop.
void TestToolBar::updateRunsModallyOffLine()
{
    QPointer<UpdateDialog> seen;
    bool mainWindowBlocked = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<UpdateDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch.stop();
        seen = dialog;
        mainWindowBlocked = dialog->isModal() && QApplication::activeModalWidget() == dialog &&
                            dialog->parentWidget() == nullptr;
        // Rejecting ends the modal loop, which lets trigger return.
        dialog->reject();
    });
    watch.start(10);

    childNamed<QAction>(*window, "updateAction")->trigger();
    QVERIFY(mainWindowBlocked);
    // Once closed, the dialog is deleted, possibly from the event loop, so the check polls.
    QTRY_VERIFY(seen.isNull());
    QVERIFY(reader->boxes.isEmpty());
}

VELMORA_TEST_MAIN(TestToolBar)
#include "tst_toolbar.moc"
