// The preset dialogs: store and recall with their confirmations, the preset
// frames, the link groups dissolved before the recalled image arrives, and
// the refusals without a device or under a lock.

#include "dialogfixture.h"
#include "testmain.h"

#include "appevent.h"
#include "modesettingview.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace dialogs;

namespace
{

// A and B are grouped under A, outputs 1–2 under output 1 (byte 5), and outputs 4–5 under output 4
// (byte 8). These are the same byte rules the link dialog uses.
const QByteArray groupedLinks = hex("010100000505000808000000");

// Inputs come first, then outputs, and the lists are not sorted, so a comparison also catches a
// change of member order.
QList<QList<int>> allLists()
{
    QList<QList<int>> lists;
    for (const InChannel &in : AllData::ChData.InCh)
        lists << in.LinkList;
    for (const OutChannel &out : AllData::ChData.OutCh)
        lists << out.LinkList;
    return lists;
}

bool noLists()
{
    for (const QList<int> &list : allLists())
        if (!list.isEmpty())
            return false;
    return true;
}

} // namespace

class TestModeSettingView : public DialogWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase() { useOwnDirectory(); }
    void init() { openDialogWindow(); }
    void cleanup() { closeDialogWindow(); }

    void offersModesOneToFifty();
    void storeSendsAndCloses();
    void recallDissolvesGroupsFirst();
    void recallDeclinedChangesNothing();
    void refusedWithoutDevice_data();
    void refusedWithoutDevice();
    void refusedUnderLock_data();
    void refusedUnderLock();
    void currentModeShownAtNextShowing();
    void languageChange();

private:
    ModeSettingView *openPreset(bool store, int mode);
    void pressNext(ModeSettingView *view);
};

// Tool 0 opens the store dialog and tool 1 the recall dialog, both under the one view name. A mode
// maps to combo index mode − 1, so 7 selects index 6. A null view is returned as is for the caller
// to check.
ModeSettingView *TestModeSettingView::openPreset(bool store, int mode)
{
    auto *view = openedView<ModeSettingView>(store ? 0 : 1, "ModeSettingView");
    if (view)
        view->findChild<QComboBox *>("comboBox_PresetMode")->setCurrentIndex(mode - 1);
    return view;
}

void TestModeSettingView::pressNext(ModeSettingView *view)
{
    QTest::mouseClick(view->findChild<QPushButton *>("pushButton_Next"), Qt::LeftButton);
}

void TestModeSettingView::offersModesOneToFifty()
{
    ModeSettingView view;
    auto *combo = view.findChild<QComboBox *>("comboBox_PresetMode");
    QCOMPARE(combo->count(), 50);
    for (int i = 0; i < combo->count(); ++i)
        QCOMPARE(combo->itemText(i), QStringLiteral("%1-").arg(i + 1));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(view.windowTitle(), QStringLiteral("Mode.Setting"));
    QVERIFY(view.findChild<QLineEdit *>("lineEdit_CurrentMode")->isReadOnly());
}

// The store must ask, send, confirm and close, all without touching groups or the current mode.
// Both boxes carry Ok and Close, and the reader answers them.
void TestModeSettingView::storeSendsAndCloses()
{
    FakeProcessor fake;
    connectWithImage(fake, 11, groupedLinks);
    const QList<QList<int>> lists = allLists();
    ModeSettingView *view = openPreset(true, 7);
    QVERIFY(view);
    QCOMPARE(view->findChild<QLabel *>("label_PC")->text(), QStringLiteral("存储当前数据到设备"));
    QCOMPARE(view->findChild<QLineEdit *>("lineEdit_CurrentMode")->text(), QStringLiteral("3"));
    QSignalSpy results(view, &ModeSettingView::sigLoadSaveMode);

    pressNext(view);
    QCOMPARE(reader->texts(), (QStringList{"保存到模式7", "模式7保存完成"}));
    for (const MessageBoxAnswerer::Box &box : reader->boxes) {
        QCOMPARE(box.title, QStringLiteral("Confirm"));
        QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Close);
    }
    QCOMPARE(results.count(), 1);
    // The signal carries the operation, 0 for store, and the mode. The single payload ends with
    // the same two bytes: 00 07.
    QCOMPARE(results.first(), (QVariantList{0, 7}));
    QCOMPARE(sentPayloads(), QList<QByteArray>{hex("F30007")});
    QVERIFY(fake.waitForPayload(hex("F30007")));
    QCOMPARE(deviceLog(fake), QList<QByteArray>{hex("F30007")});
    QCOMPARE(AllData::ChData.CurMode, 3);
    QCOMPARE(ModeSettingView::currentMode, 3);
    QCOMPARE(AllData::modeRecallPending, 0);
    QCOMPARE(allLists(), lists);
    QVERIFY(!area->subWindowList().contains(subWindowOf("ModeSettingView")));
    // A store is no recall: the next opening shows the device's mode again.
    view = openPreset(true, 7);
    QCOMPARE(view->findChild<QLineEdit *>("lineEdit_CurrentMode")->text(), QStringLiteral("3"));
}

// A recall dissolves every group and marks the recall pending before the preset command is
// signalled. The slots record the order in which the view's signals arrive.
void TestModeSettingView::recallDissolvesGroupsFirst()
{
    FakeProcessor fake;
    connectWithImage(fake, 12, groupedLinks);
    QCOMPARE(sorted(AllData::ChData.InCh[0].LinkList), (QList<int>{0, 1}));
    ModeSettingView *view = openPreset(false, 50);
    QVERIFY(view);
    QCOMPARE(view->findChild<QLabel *>("label_PC")->text(), QStringLiteral("从设备调用一组数据"));
    QStringList order;
    connect(view, &ModeSettingView::sigInputNoLink, this, [&] { order << "inputs"; });
    connect(view, &ModeSettingView::sigOutLinkCH, this, [&] { order << "outputs"; });
    connect(view, &ModeSettingView::sigLoadSaveMode, this, [&](int op, int mode) {
        order << QStringLiteral("preset %1 %2").arg(op).arg(mode);
        // Every group is gone before the preset command leaves.
        QVERIFY(noLists());
        QCOMPARE(AllData::modeRecallPending, 1);
        QCOMPARE(AllData::ChData.CurMode, 50);
    });
    QSignalSpy outLinked(AppEvent::instance(), &AppEvent::sigOutLinkCH);

    pressNext(view);
    QCOMPARE(reader->texts(), QStringList{"调用模式50"});
    QCOMPARE(order, (QStringList{"inputs", "outputs", "preset 1 50"}));
    // The view emits its own sigOutLinkCH; the application-wide one must stay silent.
    QCOMPARE(outLinked.count(), 0);
    QCOMPARE(ModeSettingView::currentMode, 50);
    QVERIFY(noLists());
    // The link bytes stay until the recalled mode's image brings its own.
    const QByteArray table = hex("F9") + groupedLinks;
    // The two link tables repeat the old bytes unchanged, and the recall payload ends in 01 32,
    // that is op 1 and mode 50.
    QCOMPARE(sentPayloads(), (QList<QByteArray>{table, table, hex("F30132")}));
    QVERIFY(fake.waitForPayload(hex("F30132")));
    QCOMPARE(deviceLog(fake), (QList<QByteArray>{table, table, hex("F30132")}));
    QVERIFY(!area->subWindowList().contains(subWindowOf("ModeSettingView")));

    // The device answers with the recalled mode's image.
    fake.setImage(deviceImageWith(13, QByteArray(12, 0), 50));
    fake.sendBusyEnd();
    QTRY_VERIFY_WITH_TIMEOUT(reader->texts().contains(QStringLiteral("调用模式完成！")), 10000);
    QCOMPARE(reader->texts().count(QStringLiteral("调用模式完成！")), 1);
    QCOMPARE(AllData::modeRecallPending, 0);
    QCOMPARE(AllData::ChData.CurMode, 50);
    view = openPreset(false, 1);
    QCOMPARE(view->findChild<QLineEdit *>("lineEdit_CurrentMode")->text(), QStringLiteral("50"));
}

void TestModeSettingView::recallDeclinedChangesNothing()
{
    FakeProcessor fake;
    connectWithImage(fake, 14, groupedLinks, 9);
    const QList<QList<int>> lists = allLists();
    // Answers are taken from a queue here, so the confirmation can be declined with Close instead
    // of accepted.
    answerBoxesAsQueued();
    answerer->answers << QMessageBox::Close;
    ModeSettingView *view = openPreset(false, 20);
    QSignalSpy results(view, &ModeSettingView::sigLoadSaveMode);

    pressNext(view);
    QCOMPARE(answerer->texts(), QStringList{"调用模式20"});
    QCOMPARE(results.count(), 0);
    QVERIFY(sent.isEmpty());
    QCOMPARE(AllData::ChData.CurMode, 9);
    QCOMPARE(AllData::modeRecallPending, 0);
    QCOMPARE(allLists(), lists);
    // Declining leaves the dialog open and sends nothing. A later opening still shows the device's
    // mode 9.
    QVERIFY(view->isVisible());
    subWindowOf("ModeSettingView")->close();
    view = openPreset(false, 20);
    QCOMPARE(view->findChild<QLineEdit *>("lineEdit_CurrentMode")->text(), QStringLiteral("9"));
}

void TestModeSettingView::refusedWithoutDevice_data()
{
    QTest::addColumn<bool>("store");
    QTest::newRow("store") << true;
    QTest::newRow("recall") << false;
}

// No fake device is connected. Either operation must refuse with one box and leave mode, lists and
// the open dialog untouched.
void TestModeSettingView::refusedWithoutDevice()
{
    QFETCH(bool, store);
    AllData::ChData.CurMode = 4;
    AllData::ChData.InCh[0].LinkList = {0, 1};
    AllData::ChData.OutCh[2].LinkList = {2, 3};
    const QList<QList<int>> lists = allLists();
    ModeSettingView *view = openPreset(store, 5);
    QSignalSpy results(view, &ModeSettingView::sigLoadSaveMode);
    QSignalSpy unlinked(AppEvent::instance(), &AppEvent::sigInputNoLink);

    pressNext(view);
    QCOMPARE(reader->texts(), QStringList{"设备未连接"});
    QCOMPARE(results.count(), 0);
    QCOMPARE(unlinked.count(), 0);
    QVERIFY(sent.isEmpty());
    QCOMPARE(AllData::ChData.CurMode, 4);
    QCOMPARE(AllData::modeRecallPending, 0);
    QCOMPARE(allLists(), lists);
    QVERIFY(view->isVisible());
}

void TestModeSettingView::refusedUnderLock_data()
{
    QTest::addColumn<bool>("store");
    QTest::addColumn<bool>("keyLock");
    QTest::newRow("store, keyboard lock") << true << true;
    QTest::newRow("recall, keyboard lock") << false << true;
    QTest::newRow("recall, password lock") << false << false;
}

void TestModeSettingView::refusedUnderLock()
{
    QFETCH(bool, store);
    QFETCH(bool, keyLock);
    FakeProcessor fake;
    connectWithImage(fake, 15, groupedLinks, 2);
    const QList<QList<int>> lists = allLists();
    ModeSettingView *view = openPreset(store, 30);
    // The lock is applied only after the dialog opened, so the check is made at the press, not at
    // opening.
    QVERIFY(view);
    // The lock goes on while the dialog is open.
    if (keyLock)
        childNamed<QAction>(*window, "lockAction")->trigger();
    else
        AllData::ChData.PassLock = 1;
    // Anything sent while applying the lock is dropped, so only what the press sends is checked.
    sent.clear();
    QSignalSpy results(view, &ModeSettingView::sigLoadSaveMode);

    pressNext(view);
    QCOMPARE(reader->texts(), QStringList{"请先解锁！"});
    QCOMPARE(reader->boxes.first().title, QStringLiteral("Lock"));
    QCOMPARE(results.count(), 0);
    QVERIFY(sent.isEmpty());
    QCOMPARE(AllData::ChData.CurMode, 2);
    QCOMPARE(AllData::modeRecallPending, 0);
    QCOMPARE(allLists(), lists);
}

// setCurrentMode does not update the open dialog's field; the value appears at the next showing,
// even in the store dialog.
void TestModeSettingView::currentModeShownAtNextShowing()
{
    ModeSettingView *view = openPreset(false, 1);
    auto *edit = view->findChild<QLineEdit *>("lineEdit_CurrentMode");
    const QString shown = edit->text();
    QCOMPARE(shown, QString::number(ModeSettingView::currentMode));
    QVERIFY(shown != QStringLiteral("12"));
    view->setCurrentMode(12);
    QCOMPARE(edit->text(), shown);
    subWindowOf("ModeSettingView")->close();
    view = openPreset(true, 1);
    QCOMPARE(view->findChild<QLineEdit *>("lineEdit_CurrentMode")->text(), QStringLiteral("12"));
}

void TestModeSettingView::languageChange()
{
    // The language is switched while the store dialog is open. Labels, button and title change at
    // once, but label_PC keeps its old text until the dialog is opened again.
    ModeSettingView *view = openPreset(true, 1);
    useLanguage(1);
    QCOMPARE(view->findChild<QLabel *>("label_PresetMode")->text(), QStringLiteral("Preset Mode:"));
    QCOMPARE(view->findChild<QLabel *>("label_CurrentMode")->text(),
             QStringLiteral("Current Mode:"));
    QCOMPARE(view->findChild<QPushButton *>("pushButton_Next")->text(), QStringLiteral("Next"));
    QCOMPARE(view->findChild<QLabel *>("label_PC")->text(), QStringLiteral("存储当前数据到设备"));
    QCOMPARE(view->windowTitle(), QStringLiteral("Mode.Setting"));
    view = openPreset(true, 1);
    QCOMPARE(view->findChild<QLabel *>("label_PC")->text(),
             QStringLiteral("Store current data to the device"));
}

VELMORA_TEST_MAIN(TestModeSettingView)
#include "tst_modesettingview.moc"
