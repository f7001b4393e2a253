// The keyboard lock and the password lock of the user menu: the commands they
// send, the menu texts, the work area ignoring every kind of input while
// locked, the refusals, and the way out when both locks come from a device.

#include "shellwindowtest.h"
#include "testmain.h"

#include "changepasswordview.h"
#include "functionview.h"
#include "userpasswordview.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMutex>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QWheelEvent>

using namespace connection;

namespace
{

// The channel blocks come first in the device image; the lock fields sit at fixed offsets past
// their combined size.
constexpr int headerOffset =
    AllData::InputCount * AllData::InputBlockSize + AllData::OutputCount * AllData::OutputBlockSize;
constexpr int linkInOffset = headerOffset + 3;
// One link byte per input and output channel, all zeroed by lockedImage.
constexpr int linkBytes = AllData::InputCount + AllData::OutputCount;
constexpr int passWordOffset = headerOffset + 17;
constexpr int passLockOffset = headerOffset + 23;
constexpr int keyLockOffset = headerOffset + 24;
// The same password in two forms: as the device image stores it and as typed into the dialog. The
// tests rely on the two matching.
const QByteArray devicePassWord = QByteArray::fromHex("090705030108");
const QString devicePassWordText = QStringLiteral("975318");

// A device image without link groups (a mute then stays on its channel) and
// with the given lock bytes.
QByteArray lockedImage(quint8 passLock, quint8 keyLock)
{
    QByteArray image = deviceImage(11);
    // Clearing every link byte removes all link groups, so a mute on one input does not spread to
    // others.
    image.replace(linkInOffset, linkBytes, QByteArray(linkBytes, '\0'));
    image.replace(passWordOffset, devicePassWord.size(), devicePassWord);
    // The lock bytes are written as raw bytes; the tests use 0, 1 and 2 for the password lock and
    // 0 and 127 for the keyboard lock.
    image[passLockOffset] = char(passLock);
    image[keyLockOffset] = char(keyLock);
    return image;
}

// The payload expected on the wire for the password lock: a fixed prefix, the stored password,
// then the lock byte; passWordPayload(1) accompanies locking and passWordPayload(0) unlocking.
QByteArray passWordPayload(quint8 passLock)
{
    return QByteArray::fromHex("E304") + devicePassWord + char(passLock);
}

// Diagnostic lines of every thread, for the check that no password shows.
QMutex linesMutex;
QStringList diagnosticLines;
QtMessageHandler previousHandler = nullptr;

// Records each line under the lock, then forwards it outside the lock to the handler that was
// installed before, so output still appears; previousHandler is set in initTestCase before any
// call.
void keepLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker locker(&linesMutex);
        diagnosticLines << text;
    }
    previousHandler(type, context, text);
}

} // namespace

// Each test opens the shell window in init and closes it in cleanup.
class TestLocks : public ShellWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void keyboardLockBlocksMouseKeyboardAndWheel();
    void lockEntryText_data();
    void lockEntryText();
    void lockedToolBarCommandsRefuse_data();
    void lockedToolBarCommandsRefuse();
    void passLockTwoLeavesToolBarOpen_data();
    void passLockTwoLeavesToolBarOpen();
    void passWordLockThroughTheDialog();
    void passLockTwoCountsAsOffForThePassWord_data();
    void passLockTwoCountsAsOffForThePassWord();
    void passWordEntryRefusedWhileKeyboardLocked();
    void passWordLockRefusesOtherEntries();
    void passWordChangeSendsOnce();
    void bothLocksFromDeviceCanBeCleared();

private:
    template <typename View> View *openView() const;
    void typePassWord(const QString &text);
    bool workAreaBlocked() const;
};

void TestLocks::initTestCase()
{
    useOwnDirectory();
    // Installed once for the whole run and never removed, so lines from every test are collected.
    previousHandler = qInstallMessageHandler(keepLine);
}

// Returns the first visible sub-window whose widget casts to View; hidden ones are skipped, and
// null means none is open.
template <typename View> View *TestLocks::openView() const
{
    for (QMdiSubWindow *sub : area->subWindowList())
        if (auto *view = qobject_cast<View *>(sub->widget()); view && sub->isVisible())
            return view;
    return nullptr;
}

// The field is cleared first because a reused dialog may still hold the previous attempt. The
// field must hold every typed character before Confirm is clicked. A failed check here returns
// only from this helper.
void TestLocks::typePassWord(const QString &text)
{
    auto *view = openView<UserPassWordView>();
    QVERIFY(view);
    auto *field = view->findChild<QLineEdit *>("lineEdit_InputPassWord");
    field->clear();
    QTest::keyClicks(field, text);
    QCOMPARE(field->text(), text);
    QTest::mouseClick(view->findChild<QPushButton *>("pushButton_Confirm"), Qt::LeftButton);
}

bool TestLocks::workAreaBlocked() const
{
    // Blocked means both the mouse-transparency attribute and the work area's own input lock are
    // set; either one alone does not count.
    return work->testAttribute(Qt::WA_TransparentForMouseEvents) && work->isInputLocked();
}

void TestLocks::keyboardLockBlocksMouseKeyboardAndWheel()
{
    FakeProcessor fake;
    fake.setImage(lockedImage(0, 0));
    connectTo(fake);
    auto *muteA = work->findChild<QPushButton *>("pushButton_InputMuteA");
    auto *muteB = work->findChild<QPushButton *>("pushButton_InputMuteB");
    // The input page has a fader of the same name; the home page's is meant.
    auto *fader =
        work->findChild<QWidget *>("page_Home")->findChild<QSlider *>("verticalSlider_InputA");
    QVERIFY(muteA && muteB && fader);
    QWindow *handle = window->windowHandle();
    // Clicks through the window handle, at the target's centre mapped into window coordinates, so
    // the event takes the window's normal delivery path. Mouse transparency only takes effect on
    // that path, not on a click sent to the widget directly.
    const auto clickThroughWindow = [&](QWidget *target) {
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier,
                          target->mapTo(window.get(), target->rect().center()));
    };
    // Sends the wheel event straight to the target; 120 is one notch in Qt's wheel units.
    const auto turnWheel = [&](QWidget *target, int delta) {
        const QPoint at = target->rect().center();
        QWheelEvent wheel(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    };
    // Both input mutes, input A's gain and the fader position.
    const auto state = [&] {
        return QList<int>{AllData::ChData.InCh[0].Mute, AllData::ChData.InCh[1].Mute,
                          AllData::ChData.InCh[0].Gain, fader->value()};
    };

    // Unlocked, the same three inputs change the home page.
    QList<int> before = state();
    clickThroughWindow(muteA);
    QTest::keyClick(muteB, Qt::Key_Space);
    // Turns toward the side with room, so the value changes even when the fader starts at its
    // minimum.
    turnWheel(fader, fader->value() > fader->minimum() ? -120 : 120);
    QList<int> after = state();
    // All four values must change; the failing index is printed.
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(after.at(i) != before.at(i), qPrintable(QString::number(i)));

    childNamed<QAction>(*window, "lockAction")->trigger();
    QCOMPARE(AllData::ChData.KeyLock, quint8(127));
    QCOMPARE(childNamed<QAction>(*window, "lockAction")->text(), QStringLiteral("解锁(&D)"));
    QVERIFY(workAreaBlocked());
    QVERIFY(fake.waitForPayload(QByteArray::fromHex("E3037F")));
    // Exactly one payload is sent for the lock.
    QCOMPARE(sentPayloads(), QList<QByteArray>{QByteArray::fromHex("E3037F")});

    sent.clear();
    before = state();
    clickThroughWindow(muteA);
    QTest::keyClick(muteB, Qt::Key_Space);
    // While locked, the fader is tried with a key press and with the wheel in both directions, and
    // nothing may move.
    QTest::keyClick(fader, Qt::Key_Up);
    turnWheel(fader, 120);
    turnWheel(fader, -120);
    QCOMPARE(state(), before);
    QVERIFY(reader->boxes.isEmpty());

    // The fake's log is cleared so it shows only what arrives from here on.
    fake.clearLog();
    childNamed<QAction>(*window, "lockAction")->trigger();
    QCOMPARE(AllData::ChData.KeyLock, quint8(0));
    QCOMPARE(childNamed<QAction>(*window, "lockAction")->text(), QStringLiteral("锁定(&D)"));
    QVERIFY(!work->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!work->isInputLocked());
    // The locked inputs sent nothing: the unlock is the only thing on the wire.
    QVERIFY(fake.waitForPayload(QByteArray::fromHex("E30300")));
    QCOMPARE(deviceLog(fake), QList<QByteArray>{QByteArray::fromHex("E30300")});

    clickThroughWindow(muteA);
    // After unlocking, the same click through the window changes the mute again.
    QVERIFY(AllData::ChData.InCh[0].Mute != before.at(0));
}

void TestLocks::lockEntryText_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("onText");
    QTest::addColumn<QString>("offText");
    QTest::newRow("Chinese") << 0 << "解锁(&D)"
                             << "锁定(&D)";
    QTest::newRow("English") << 1 << "Lock off(&D)"
                             << "Lock(&D)";
}

// Off line the lock still toggles and its command names no device.
void TestLocks::lockEntryText()
{
    QFETCH(int, language);
    QFETCH(QString, onText);
    QFETCH(QString, offText);
    // The language is set directly rather than through the menu; the toggle's text still follows
    // it.
    AllData::language = language;
    auto *lock = childNamed<QAction>(*window, "lockAction");

    lock->trigger();
    QCOMPARE(lock->text(), onText);
    QVERIFY(workAreaBlocked());
    lock->trigger();
    QCOMPARE(lock->text(), offText);
    QVERIFY(!work->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(sentPayloads(),
             QList<QByteArray>({QByteArray::fromHex("E3037F"), QByteArray::fromHex("E30300")}));
}

void TestLocks::lockedToolBarCommandsRefuse_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("keyboardLock");
    // Tool buttons 0 to 4, each tried under both locks, give ten rows such as "store, keyboard
    // lock".
    const std::pair<const char *, int> commands[] = {
        {"store", 0}, {"recall", 1}, {"link", 2}, {"copy", 3}, {"factory reset", 4}};
    for (const auto &[name, button] : commands) {
        QTest::addRow("%s, keyboard lock", name) << button << true;
        QTest::addRow("%s, password lock", name) << button << false;
    }
}

void TestLocks::lockedToolBarCommandsRefuse()
{
    QFETCH(int, button);
    QFETCH(bool, keyboardLock);
    if (keyboardLock) {
        childNamed<QAction>(*window, "lockAction")->trigger();
    } else {
        // The password lock is set by writing the shared byte and refreshing the window, with no
        // device connected.
        AllData::ChData.PassLock = 1;
        window->refreshLockState();
    }
    // Cleared so the keyboard lock's own command does not count against the refusal.
    sent.clear();
    const int windowsBefore = area->subWindowList().size();

    work->toolButtonAt(button)->click();
    QCOMPARE(reader->boxes.size(), 1);
    QCOMPARE(reader->boxes.first().title, QStringLiteral("Lock"));
    QCOMPARE(reader->boxes.first().text, QStringLiteral("请先解锁！"));
    QCOMPARE(reader->boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The refusal opens no sub-window and sends nothing.
    QCOMPARE(area->subWindowList().size(), windowsBefore);
    QVERIFY(sent.isEmpty());

    // The about box changes nothing on the device and still opens.
    work->toolButtonAt(8)->click();
    QCOMPARE(area->subWindowList().size(), windowsBefore + 1);
}

// A password-lock byte of 2 from a device counts as off for the refusals, as it
// does for the work area: the dialogs of the tool bar open.
void TestLocks::passLockTwoLeavesToolBarOpen_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("view");
    QTest::newRow("store") << 0 << "ModeSettingView";
    QTest::newRow("recall") << 1 << "ModeSettingView";
    QTest::newRow("link") << 2 << "LinkSettingView";
    QTest::newRow("copy") << 3 << "CopyParamView";
}

void TestLocks::passLockTwoLeavesToolBarOpen()
{
    QFETCH(int, button);
    QFETCH(QString, view);
    // Set the same way as a lock of 1, but the work area must stay open.
    AllData::ChData.PassLock = 2;
    window->refreshLockState();
    QVERIFY(!work->testAttribute(Qt::WA_TransparentForMouseEvents));

    work->toolButtonAt(button)->click();
    QVERIFY(reader->boxes.isEmpty());
    // The newest sub-window is last in the list.
    QMdiSubWindow *opened = area->subWindowList().last();
    QVERIFY(opened->widget()->inherits(view.toLatin1().constData()));
    QVERIFY(opened->widget()->isVisible());
}

void TestLocks::passWordLockThroughTheDialog()
{
    FakeProcessor fake;
    fake.setImage(lockedImage(0, 0));
    connectTo(fake);
    auto *entry = childNamed<QAction>(*window, "passWordAction");
    QCOMPARE(entry->text(), QStringLiteral("密码(已解锁)(&V)"));
    {
        QMutexLocker locker(&linesMutex);
        diagnosticLines.clear();
    }

    // Three triggers must still leave one dialog, placed at 600, 70 with a size of 350 by 180.
    for (int i = 0; i < 3; ++i)
        entry->trigger();
    QVERIFY(openView<UserPassWordView>());
    auto *sub = qobject_cast<QMdiSubWindow *>(openView<UserPassWordView>()->parentWidget());
    QVERIFY(sub);
    QCOMPARE(sub->geometry(), QRect(600, 70, 350, 180));

    // A password differing only in its last digit is refused and leaves the lock off.
    typePassWord(QStringLiteral("975319"));
    QCOMPARE(reader->texts(), QStringList{QStringLiteral("密码输入错误，请重新输入！")});
    QCOMPARE(AllData::ChData.PassLock, quint8(0));
    QVERIFY(!workAreaBlocked());

    // Clearing the recorded boxes leaves reader->texts() with only the next message.
    reader->boxes.clear();
    typePassWord(devicePassWordText);
    QCOMPARE(reader->texts(), QStringList{QStringLiteral("已锁定界面！")});
    QCOMPARE(AllData::ChData.PassLock, quint8(1));
    QVERIFY(workAreaBlocked());
    QCOMPARE(entry->text(), QStringLiteral("密码(已锁定)(&V)"));
    QVERIFY(fake.waitForPayload(passWordPayload(1)));
    // Three openings, one right password: one command.
    QCOMPARE(sentPayloads(), QList<QByteArray>{passWordPayload(1)});

    reader->boxes.clear();
    entry->trigger();
    typePassWord(devicePassWordText);
    QCOMPARE(reader->texts(), QStringList{QStringLiteral("已解锁界面！")});
    QCOMPARE(AllData::ChData.PassLock, quint8(0));
    QVERIFY(!workAreaBlocked());
    QCOMPARE(entry->text(), QStringLiteral("密码(已解锁)(&V)"));
    QVERIFY(fake.waitForPayload(passWordPayload(0)));

    QMutexLocker locker(&linesMutex);
    for (const QString &line : qAsConst(diagnosticLines)) {
        // Spaces are removed and the text is upper-cased, so a hex dump with spaces or in lower
        // case still matches.
        const QString compact = QString(line).remove(QLatin1Char(' ')).toUpper();
        QVERIFY2(!compact.contains(QStringLiteral("090705030108")) &&
                     !compact.contains(devicePassWordText),
                 qPrintable(line));
    }
}

void TestLocks::passLockTwoCountsAsOffForThePassWord_data()
{
    QTest::addColumn<bool>("online");
    QTest::newRow("off line") << false;
    QTest::newRow("on line") << true;
}

// A lock byte of 2 is off: the right password then locks (on line) or changes
// nothing (off line), and the work area agrees with the tool bar's refusals.
void TestLocks::passLockTwoCountsAsOffForThePassWord()
{
    QFETCH(bool, online);
    FakeProcessor fake;
    fake.setImage(lockedImage(2, 0));
    // On line, the device image supplies the password; off line, the dialog's stored password is
    // used instead.
    QString passWord = devicePassWordText;
    if (online) {
        connectTo(fake);
    } else {
        AllData::ChData.PassLock = 2;
        window->refreshLockState();
        passWord = UserPassWordView::storedPassWord();
    }
    QVERIFY(!workAreaBlocked());

    childNamed<QAction>(*window, "passWordAction")->trigger();
    typePassWord(passWord);
    // Only on line does the right password lock from a byte of 2; off line the state stays off.
    QCOMPARE(AllData::passLockOn(), online);
    QCOMPARE(workAreaBlocked(), online);
    QCOMPARE(childNamed<QAction>(*window, "passWordAction")->text(),
             online ? QStringLiteral("密码(已锁定)(&V)") : QStringLiteral("密码(已解锁)(&V)"));
    if (online)
        QCOMPARE(reader->texts(), QStringList{QStringLiteral("已锁定界面！")});
}

void TestLocks::passWordEntryRefusedWhileKeyboardLocked()
{
    // While the keyboard lock is on, the password entry is refused with a box and no dialog opens.
    childNamed<QAction>(*window, "lockAction")->trigger();
    childNamed<QAction>(*window, "passWordAction")->trigger();
    QCOMPARE(reader->boxes.size(), 1);
    QCOMPARE(reader->boxes.first().title, QStringLiteral("Lock"));
    QCOMPARE(reader->boxes.first().text, QStringLiteral("键盘锁已锁，请先解锁！"));
    QVERIFY(!openView<UserPassWordView>());

    childNamed<QAction>(*window, "lockAction")->trigger();
    // Once unlocked, the same entry opens the dialog and adds no box, so the count stays 1.
    childNamed<QAction>(*window, "passWordAction")->trigger();
    QCOMPARE(reader->boxes.size(), 1);
    QVERIFY(openView<UserPassWordView>());
}

void TestLocks::passWordLockRefusesOtherEntries()
{
    AllData::ChData.PassLock = 1;
    window->refreshLockState();
    QVERIFY(workAreaBlocked());

    // Under the password lock, both the keyboard lock and the password change are refused with
    // "PassWord" boxes, with different texts. The keyboard lock stays at 0 and nothing is sent.
    childNamed<QAction>(*window, "lockAction")->trigger();
    childNamed<QAction>(*window, "changePassAction")->trigger();
    QCOMPARE(reader->boxes.size(), 2);
    QCOMPARE(reader->boxes.at(0).title, QStringLiteral("PassWord"));
    QCOMPARE(reader->boxes.at(0).text, QStringLiteral("密码锁已锁，请先解锁！"));
    QCOMPARE(reader->boxes.at(1).title, QStringLiteral("PassWord"));
    QCOMPARE(reader->boxes.at(1).text, QStringLiteral("请先解锁！"));
    QCOMPARE(AllData::ChData.KeyLock, quint8(0));
    QVERIFY(!openView<ChangePassWordView>());
    QVERIFY(sent.isEmpty());
}

void TestLocks::passWordChangeSendsOnce()
{
    FakeProcessor fake;
    fake.setImage(lockedImage(0, 0));
    connectTo(fake);

    // Two triggers must open one dialog, at the same place and size as the password dialog.
    childNamed<QAction>(*window, "changePassAction")->trigger();
    childNamed<QAction>(*window, "changePassAction")->trigger();
    auto *view = openView<ChangePassWordView>();
    QVERIFY(view);
    QCOMPARE(view->parentWidget()->geometry(), QRect(600, 70, 350, 180));
    QTest::keyClicks(view->findChild<QLineEdit *>("lineEdit_InputPassWord"), devicePassWordText);
    QTest::keyClicks(view->findChild<QLineEdit *>("lineEdit_InputPassWordNew"),
                     QStringLiteral("204060"));
    QTest::mouseClick(view->findChild<QPushButton *>("pushButton_ConfirmNew"), Qt::LeftButton);

    QCOMPARE(reader->texts(), QStringList{QStringLiteral("密码修改成功！")});
    const QByteArray expected = QByteArray::fromHex("E30402000400060000");
    QVERIFY(fake.waitForPayload(expected));
    // The change goes out once: one payload in the sent list and one in the device's log.
    QCOMPARE(sentPayloads(), QList<QByteArray>{expected});
    QCOMPARE(deviceLog(fake), QList<QByteArray>{expected});
}

// Both locks in a device image: only the password lock's own entry opens, and
// the right password plus the keyboard lock entry clear them in turn.
void TestLocks::bothLocksFromDeviceCanBeCleared()
{
    FakeProcessor fake;
    fake.setImage(lockedImage(1, 127));
    connectTo(fake);
    auto *lock = childNamed<QAction>(*window, "lockAction");
    auto *entry = childNamed<QAction>(*window, "passWordAction");
    QCOMPARE(entry->text(), QStringLiteral("密码(已锁定)(&V)"));
    QCOMPARE(lock->text(), QStringLiteral("解锁(&D)"));
    QVERIFY(workAreaBlocked());

    // The keyboard lock cannot be cleared while the password lock is on; the byte stays 127.
    lock->trigger();
    QCOMPARE(reader->texts(), QStringList{QStringLiteral("密码锁已锁，请先解锁！")});
    QCOMPARE(AllData::ChData.KeyLock, quint8(127));

    reader->boxes.clear();
    // Unlike passWordEntryRefusedWhileKeyboardLocked, the password entry opens here without a
    // refusal, though the keyboard lock is on.
    entry->trigger();
    QVERIFY(reader->boxes.isEmpty());
    typePassWord(devicePassWordText);
    QCOMPARE(reader->texts(), QStringList{QStringLiteral("已解锁界面！")});
    QCOMPARE(AllData::ChData.PassLock, quint8(0));
    QCOMPARE(entry->text(), QStringLiteral("密码(已解锁)(&V)"));
    // The keyboard lock is still on: the work area stays blocked.
    QVERIFY(workAreaBlocked());
    QCOMPARE(lock->text(), QStringLiteral("解锁(&D)"));
    QVERIFY(fake.waitForPayload(passWordPayload(0)));

    reader->boxes.clear();
    // With the password lock gone, the keyboard lock clears without a refusal and sends its unlock
    // command.
    lock->trigger();
    QVERIFY(reader->boxes.isEmpty());
    QCOMPARE(AllData::ChData.KeyLock, quint8(0));
    QCOMPARE(lock->text(), QStringLiteral("锁定(&D)"));
    QVERIFY(!work->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(!work->isInputLocked());
    QVERIFY(fake.waitForPayload(QByteArray::fromHex("E30300")));
}

VELMORA_TEST_MAIN(TestLocks)
#include "tst_locks.moc"
