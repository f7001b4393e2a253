/*
 * These tests drive the password dialog through its field and its confirm button, checking the six
 * typed digits against the PassWord bytes in AllData. A wrong entry shows a box and keeps the
 * dialog open. A right entry closes it and emits sigPassWordsend, and while a device is connected
 * it first flips PassLock and shows a box. Before each test, init restores the password 1 to 6,
 * lock off and no device. Message boxes are caught by a MessageBoxAnswerer, so none of them block.
 */
#include "alldata.h"
#include "messageboxes.h"
#include "testmain.h"
#include "userpasswordview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace
{
const QString Wrong = "密码输入错误，请重新输入！";
const QString Unlocked = "已解锁界面！";
const QString Locked = "已锁定界面！";

// Only the first six entries are written, each stored as one byte. The list must hold at least
// six, since at() expects a valid index.
void storePassWord(const QList<int> &digits)
{
    for (int i = 0; i < 6; ++i)
        AllData::ChData.PassWord[i] = static_cast<quint8>(digits.at(i));
}
} // namespace

class TestUserPassWordView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void check_data();
    void check();
    void lockFlipsOnlyAfterTheBoxAndBeforeTheSignal();
    void fieldTakesAtMostSixDigits();
    void enterChecksNothing();
    void fieldKeepsUncheckedTextBetweenOpenings();
    void retranslatesLabelAndButtonButNotTitle();
    void formBuiltInEnglishShowsEnglish();

private:
    // view is declared before field and confirm, so it is built before they are looked up by
    // object name. Reordering these members would search a widget that does not exist yet.
    struct Dialog {
        UserPassWordView view;
        QLineEdit *field;
        QPushButton *confirm;
        Dialog()
            : field(view.findChild<QLineEdit *>("lineEdit_InputPassWord")),
              confirm(view.findChild<QPushButton *>("pushButton_Confirm"))
        {
            view.show();
        }
    };
};

void TestUserPassWordView::init()
{
    storePassWord({1, 2, 3, 4, 5, 6});
    AllData::ChData.PassLock = 0;
    AllData::currentDevice.clear();
}

// Each row gives the stored digits, the typed text, whether a device is connected, the lock before
// and after, the boxes expected and whether the dialog accepts.
void TestUserPassWordView::check_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("lockBefore");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("lockAfter");
    QTest::addColumn<bool>("accepted");

    const QList<int> usual{1, 2, 3, 4, 5, 6};
    QTest::newRow("wrong, connected")
        << usual << "123457" << true << 1 << QStringList{Wrong} << 1 << false;
    QTest::newRow("wrong, off line")
        << usual << "654321" << false << 0 << QStringList{Wrong} << 0 << false;
    QTest::newRow("five digits") << usual << "12345" << true << 0 << QStringList{Wrong} << 0
                                 << false;
    QTest::newRow("empty") << usual << "" << true << 0 << QStringList{Wrong} << 0 << false;
    QTest::newRow("right, off line, locked")
        << usual << "123456" << false << 1 << QStringList{} << 1 << true;
    QTest::newRow("right, off line, unlocked")
        << usual << "123456" << false << 0 << QStringList{} << 0 << true;
    QTest::newRow("right, connected, locked")
        << usual << "123456" << true << 1 << QStringList{Unlocked} << 0 << true;
    // Only 1 is the lock: any other byte counts as off, as for every refusal.
    QTest::newRow("right, connected, lock 2")
        << usual << "123456" << true << 2 << QStringList{Locked} << 1 << true;
    QTest::newRow("right, connected, unlocked")
        << usual << "123456" << true << 0 << QStringList{Locked} << 1 << true;
    // Stored zeros are matched digit by digit, so "000000" is not shortened the way a number with
    // leading zeros would be.
    QTest::newRow("zeros have no leading-zero trouble")
        << QList<int>{0, 0, 0, 0, 0, 0} << "000000" << true << 0 << QStringList{Locked} << 1
        << true;
    // A stored byte of 12 cannot be typed as a single digit, so that password can never be
    // entered.
    QTest::newRow("a byte above 9 can never match")
        << QList<int>{1, 2, 3, 4, 5, 12} << "123451" << true << 0 << QStringList{Wrong} << 0
        << false;
}

void TestUserPassWordView::check()
{
    QFETCH(QList<int>, stored);
    QFETCH(QString, typed);
    QFETCH(bool, connected);
    QFETCH(int, lockBefore);
    QFETCH(QStringList, messages);
    QFETCH(int, lockAfter);
    QFETCH(bool, accepted);

    storePassWord(stored);
    AllData::ChData.PassLock = static_cast<quint8>(lockBefore);
    // Any non-empty currentDevice counts as connected. The name itself does not matter.
    AllData::currentDevice = connected ? "ttyS7" : QString();
    Dialog dialog;
    QSignalSpy sent(&dialog.view, &UserPassWordView::sigPassWordsend);
    QTest::keyClicks(dialog.field, typed);
    // The field really accepted the typed text before confirm is clicked.
    QCOMPARE(dialog.field->text(), typed);

    MessageBoxAnswerer reader;
    QTest::mouseClick(dialog.confirm, Qt::LeftButton);

    QCOMPARE(reader.texts(), messages);
    for (const auto &box : qAsConst(reader.boxes)) {
        QCOMPARE(box.title, QString("PassWord"));
        QCOMPARE(box.parent, &dialog.view);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(int(AllData::ChData.PassLock), lockAfter);
    QCOMPARE(sent.count(), accepted ? 1 : 0);
    // An accepted dialog hides, a refused one stays shown, and the field is cleared either way.
    // The stored password is never changed.
    QCOMPARE(dialog.view.isVisible(), !accepted);
    QVERIFY(dialog.field->text().isEmpty());
    for (int i = 0; i < 6; ++i)
        QCOMPARE(int(AllData::ChData.PassWord[i]), stored.at(i));
}

// The box is shown while the lock still holds its old value. The signal comes only after the lock
// has flipped.
void TestUserPassWordView::lockFlipsOnlyAfterTheBoxAndBeforeTheSignal()
{
    AllData::currentDevice = "ttyS7";
    AllData::ChData.PassLock = 1;
    Dialog dialog;
    QSignalSpy sent(&dialog.view, &UserPassWordView::sigPassWordsend);
    int lockWhileOpen = -1;
    int signalsWhileOpen = -1;
    // This callback runs while the box is open.
    MessageBoxAnswerer reader([&] {
        lockWhileOpen = AllData::ChData.PassLock;
        signalsWhileOpen = sent.count();
    });
    int lockAtSignal = -1;
    connect(&dialog.view, &UserPassWordView::sigPassWordsend, this,
            [&] { lockAtSignal = AllData::ChData.PassLock; });
    QTest::keyClicks(dialog.field, "123456");
    QTest::mouseClick(dialog.confirm, Qt::LeftButton);

    QCOMPARE(lockWhileOpen, 1);
    QCOMPARE(signalsWhileOpen, 0);
    QCOMPARE(lockAtSignal, 0);
    QCOMPARE(sent.count(), 1);
}

void TestUserPassWordView::fieldTakesAtMostSixDigits()
{
    Dialog dialog;
    // Letters, signs and spaces are dropped and input stops at six digits, so only 123456 is left.
    QTest::keyClicks(dialog.field, "1a2-3 b4x5.67890");
    QCOMPARE(dialog.field->text(), QString("123456"));
    QCOMPARE(dialog.field->echoMode(), QLineEdit::Password);
}

// Return and Enter do nothing here: no check is made, no box is shown, no signal is emitted, and
// the text stays.
void TestUserPassWordView::enterChecksNothing()
{
    AllData::currentDevice = "ttyS7";
    Dialog dialog;
    QSignalSpy sent(&dialog.view, &UserPassWordView::sigPassWordsend);
    MessageBoxAnswerer reader;
    QTest::keyClicks(dialog.field, "123456");
    QTest::keyClick(dialog.field, Qt::Key_Return);
    QTest::keyClick(dialog.field, Qt::Key_Enter);
    QCoreApplication::processEvents();

    QVERIFY(reader.boxes.isEmpty());
    QCOMPARE(sent.count(), 0);
    QCOMPARE(dialog.field->text(), QString("123456"));
    QCOMPARE(int(AllData::ChData.PassLock), 0);
}

void TestUserPassWordView::fieldKeepsUncheckedTextBetweenOpenings()
{
    Dialog dialog;
    // Unconfirmed text survives closing and reopening the dialog.
    QTest::keyClicks(dialog.field, "123");
    dialog.view.close();
    dialog.view.show();
    QCOMPARE(dialog.field->text(), QString("123"));

    // No memory of wrong attempts: the right one still works after many wrong ones.
    MessageBoxAnswerer reader;
    QSignalSpy sent(&dialog.view, &UserPassWordView::sigPassWordsend);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each confirm clears the field, so every attempt types six fresh digits.
        QTest::keyClicks(dialog.field, "999999");
        QTest::mouseClick(dialog.confirm, Qt::LeftButton);
    }
    QTest::keyClicks(dialog.field, "123456");
    QTest::mouseClick(dialog.confirm, Qt::LeftButton);
    QCOMPARE(reader.texts(), QStringList({Wrong, Wrong, Wrong}));
    QCOMPARE(sent.count(), 1);
}

// Installing a translator updates the label and button while the dialog is open, but the window
// title stays "Form".
void TestUserPassWordView::retranslatesLabelAndButtonButNotTitle()
{
    Dialog dialog;
    auto *label = dialog.view.findChild<QLabel *>("label_InputPassWord");
    QCOMPARE(label->text(), QString("输入密码："));
    QCOMPARE(dialog.confirm->text(), QString("确定"));

    QTranslator english;
    QVERIFY(english.load(":/img/image/ch.qm"));
    QCoreApplication::installTranslator(&english);
    // installTranslator posts a language-change event, so the new text only appears once the event
    // loop runs.
    QTRY_COMPARE(label->text(), QString("password:"));
    QCOMPARE(dialog.confirm->text(), QString("Login"));
    QCOMPARE(dialog.view.windowTitle(), QString("Form"));

    AllData::currentDevice = "ttyS7";
    MessageBoxAnswerer reader;
    // One digit is refused. The six right digits, with a device connected and the lock off, then
    // lock the interface.
    QTest::keyClicks(dialog.field, "1");
    QTest::mouseClick(dialog.confirm, Qt::LeftButton);
    QTest::keyClicks(dialog.field, "123456");
    QTest::mouseClick(dialog.confirm, Qt::LeftButton);
    QCOMPARE(reader.texts(),
             QStringList({"Your password is incorrect. Please re-enter it!", "Locked interface!"}));

    QCoreApplication::removeTranslator(&english);
    // Removing the translator brings back the texts the form was built with.
    QTRY_COMPARE(label->text(), QString("输入密码："));
    QCOMPARE(dialog.confirm->text(), QString("确定"));
}

void TestUserPassWordView::formBuiltInEnglishShowsEnglish()
{
    QTranslator english;
    QVERIFY(english.load(":/img/image/ch.qm"));
    QCoreApplication::installTranslator(&english);
    // The posted language change is handled before the dialog is built, so the dialog is created
    // in English.
    QCoreApplication::processEvents();
    {
        Dialog dialog;
        QCOMPARE(dialog.view.findChild<QLabel *>("label_InputPassWord")->text(),
                 QString("password:"));
        QCOMPARE(dialog.confirm->text(), QString("Login"));
        QCOMPARE(dialog.view.windowTitle(), QString("Form"));
        // The form is 352 by 144 when it is built.
        QCOMPARE(dialog.view.size(), QSize(352, 144));
    }
    QCoreApplication::removeTranslator(&english);
}

VELMORA_TEST_MAIN(TestUserPassWordView)
#include "tst_userpasswordview.moc"
