/*
 * Drives ChangePassWordView through real key clicks and mouse clicks, then checks the message
 * boxes, the stored password digits and the sigChagePassword signal that each press produces. The
 * password lives in the shared AllData::ChData.PassWord array. init resets that array to 1 2 3 4 5
 * 6 before every test, together with PassLock and the connected device name, and the helpers below
 * write and read it as a list of ints. Dialog builds a shown view and finds its two fields and two
 * buttons by object name. A MessageBoxAnswerer created before a click collects each box that the
 * click raises. The language tests install and remove a QTranslator around a live dialog.
 */
#include "alldata.h"
#include "changepasswordview.h"
#include "messageboxes.h"
#include "testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace
{
// Expected box texts in the source language, compared with what MessageBoxAnswerer collected; the
// translator test checks their English counterparts instead.
const QString WrongCurrent = "源密码输入错误，请重新输入！";
const QString RightCurrent = "源密码输入正确！";
const QString Changed = "密码修改成功！";
const QString TooShort = "新密码必须为六位数字！";

// Copies the first six entries of digits into the stored password, each cut to quint8; digits must
// hold at least six values.
void storePassWord(const QList<int> &digits)
{
    for (int i = 0; i < 6; ++i)
        AllData::ChData.PassWord[i] = static_cast<quint8>(digits.at(i));
}

// Reads every byte of the stored array back, so comparing the result with a six-element list also
// requires the array to be six bytes long.
QList<int> storedPassWord()
{
    QList<int> digits;
    for (const quint8 digit : AllData::ChData.PassWord)
        digits << digit;
    return digits;
}
} // namespace

class TestChangePassWordView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void press_data();
    void press();
    void signalFollowsTheBoxAndTheNewDigits();
    void checkThenChangeNeedsTheCurrentPasswordAgain();
    void fieldsTakeAtMostSixDigitsAndEnterDoesNothing();
    void retranslatesLabelsAndButtonsButNotTitle();
    void builtInEnglishShowsEnglish();

private:
    // Member order matters: view is declared first, so it is fully constructed before the
    // initializers call findChild on it. Each pointer is null if no child has that object name.
    struct Dialog {
        ChangePassWordView view;
        QLineEdit *current;
        QLineEdit *fresh;
        QPushButton *confirm;
        QPushButton *confirmNew;
        Dialog()
            : current(view.findChild<QLineEdit *>("lineEdit_InputPassWord")),
              fresh(view.findChild<QLineEdit *>("lineEdit_InputPassWordNew")),
              confirm(view.findChild<QPushButton *>("pushButton_Confirm")),
              confirmNew(view.findChild<QPushButton *>("pushButton_ConfirmNew"))
        {
            // Shown so that isVisible can report the dialog hiding itself after a successful
            // change, and so that key clicks reach visible fields.
            view.show();
        }
    };
};

// Runs before each test function and before each data row of press, so every case starts with
// password 123456, PassLock 0 and no connected device.
void TestChangePassWordView::init()
{
    storePassWord({1, 2, 3, 4, 5, 6});
    AllData::ChData.PassLock = 0;
    AllData::currentDevice.clear();
}

// Each row gives whether a device is connected, the text typed into the current and new fields,
// whether the second (change) or first (check) button is pressed, the boxes expected, and the
// stored digits afterwards. A five-digit current password is reported as wrong, not as too short,
// and changing to the same digits still counts as a change.
void TestChangePassWordView::press_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<bool>("second");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<int>>("storedAfter");

    const QList<int> old{1, 2, 3, 4, 5, 6};
    QTest::newRow("check, right") << true << "123456"
                                  << "" << false << QStringList{RightCurrent} << old;
    QTest::newRow("check, wrong") << true << "123450"
                                  << "" << false << QStringList{WrongCurrent} << old;
    QTest::newRow("check, five digits") << true << "12345"
                                        << "" << false << QStringList{WrongCurrent} << old;
    // With no device, neither button raises a box or stores anything.
    QTest::newRow("check, off line") << false << "123456"
                                     << "" << false << QStringList{} << old;
    QTest::newRow("change") << true << "123456"
                            << "907182" << true << QStringList{Changed}
                            << QList<int>{9, 0, 7, 1, 8, 2};
    QTest::newRow("change to the same") << true << "123456"
                                        << "123456" << true << QStringList{Changed} << old;
    QTest::newRow("change, wrong current") << true << "654321"
                                           << "907182" << true << QStringList{WrongCurrent} << old;
    QTest::newRow("change, off line") << false << "123456"
                                      << "907182" << true << QStringList{} << old;
    QTest::newRow("change, new too short") << true << "123456"
                                           << "98765" << true << QStringList{TooShort} << old;
    // An empty new field fails the six-digit rule once the current password has passed.
    QTest::newRow("change, new empty") << true << "123456"
                                       << "" << true << QStringList{TooShort} << old;
}

void TestChangePassWordView::press()
{
    QFETCH(bool, connected);
    QFETCH(QString, current);
    QFETCH(QString, fresh);
    QFETCH(bool, second);
    QFETCH(QStringList, messages);
    QFETCH(QList<int>, storedAfter);

    // Any non-empty port name counts as connected; an empty one means off line.
    AllData::currentDevice = connected ? "ttyS7" : QString();
    Dialog dialog;
    QSignalSpy changed(&dialog.view, &ChangePassWordView::sigChagePassword);
    QTest::keyClicks(dialog.current, current);
    QTest::keyClicks(dialog.fresh, fresh);

    // Created before the click so that the box the click opens is recorded.
    MessageBoxAnswerer reader;
    QTest::mouseClick(second ? dialog.confirmNew : dialog.confirm, Qt::LeftButton);

    // Only a lone Changed box counts as success; that case must emit the signal once and hide the
    // dialog, while every other row keeps it shown.
    const bool success = messages == QStringList{Changed};
    QCOMPARE(reader.texts(), messages);
    for (const auto &box : qAsConst(reader.boxes)) {
        QCOMPARE(box.title, QString("PassWord"));
        QCOMPARE(box.parent, &dialog.view);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(storedPassWord(), storedAfter);
    QCOMPARE(changed.count(), success ? 1 : 0);
    QCOMPARE(dialog.view.isVisible(), !success);
    // Both fields are cleared after every press, whatever the outcome, including off line.
    QVERIFY(dialog.current->text().isEmpty());
    QVERIFY(dialog.fresh->text().isEmpty());
    QCOMPARE(int(AllData::ChData.PassLock), 0);
}

void TestChangePassWordView::signalFollowsTheBoxAndTheNewDigits()
{
    AllData::currentDevice = "ttyS7";
    Dialog dialog;
    QSignalSpy changed(&dialog.view, &ChangePassWordView::sigChagePassword);
    QList<int> storedWhileOpen;
    // Starts at -1 so that the comparison below fails if no box was ever opened.
    int signalsWhileOpen = -1;
    // The callback runs while the box is open, so it captures the state the user sees before
    // dismissing it.
    MessageBoxAnswerer reader([&] {
        storedWhileOpen = storedPassWord();
        signalsWhileOpen = changed.count();
    });
    QList<int> storedAtSignal;
    bool visibleAtSignal = false;
    connect(&dialog.view, &ChangePassWordView::sigChagePassword, this, [&] {
        storedAtSignal = storedPassWord();
        visibleAtSignal = dialog.view.isVisible();
    });
    QTest::keyClicks(dialog.current, "123456");
    QTest::keyClicks(dialog.fresh, "000009");
    QTest::mouseClick(dialog.confirmNew, Qt::LeftButton);

    // Together these fix the order: the digits are stored, then the box shows, then the signal
    // fires while the view is still visible, then the view hides.
    QCOMPARE(storedWhileOpen, QList<int>({0, 0, 0, 0, 0, 9}));
    QCOMPARE(signalsWhileOpen, 0);
    QCOMPARE(storedAtSignal, QList<int>({0, 0, 0, 0, 0, 9}));
    QVERIFY(visibleAtSignal);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!dialog.view.isVisible());
}

void TestChangePassWordView::checkThenChangeNeedsTheCurrentPasswordAgain()
{
    AllData::currentDevice = "ttyS7";
    Dialog dialog;
    QSignalSpy changed(&dialog.view, &ChangePassWordView::sigChagePassword);
    MessageBoxAnswerer reader;
    QTest::keyClicks(dialog.current, "123456");
    QTest::keyClicks(dialog.fresh, "222222");
    QTest::mouseClick(dialog.confirm, Qt::LeftButton);
    QTest::mouseClick(dialog.confirmNew, Qt::LeftButton);

    // The check clears both fields, so the change press that follows sees an empty current field.
    // It is refused with WrongCurrent rather than TooShort, which also shows that the current
    // password is tested before the new one.
    QCOMPARE(reader.texts(), QStringList({RightCurrent, WrongCurrent}));
    QCOMPARE(storedPassWord(), QList<int>({1, 2, 3, 4, 5, 6}));
    QCOMPARE(changed.count(), 0);
}

void TestChangePassWordView::fieldsTakeAtMostSixDigitsAndEnterDoesNothing()
{
    AllData::currentDevice = "ttyS7";
    Dialog dialog;
    QSignalSpy changed(&dialog.view, &ChangePassWordView::sigChagePassword);
    MessageBoxAnswerer reader;
    // Non-digits are dropped and input stops at six digits. From 12x34 56-7 the field keeps 123456
    // and refuses the seventh digit 7; from a6b5c4d3e2f1g0 it keeps 654321 and drops the 0.
    QTest::keyClicks(dialog.current, "12x34 56-7");
    QTest::keyClicks(dialog.fresh, "a6b5c4d3e2f1g0");
    QCOMPARE(dialog.current->text(), QString("123456"));
    QCOMPARE(dialog.fresh->text(), QString("654321"));
    QCOMPARE(dialog.current->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.fresh->echoMode(), QLineEdit::Password);

    // Neither Return nor Enter submits from either field; processEvents lets any queued reaction
    // run before the checks.
    QTest::keyClick(dialog.current, Qt::Key_Return);
    QTest::keyClick(dialog.fresh, Qt::Key_Return);
    QTest::keyClick(dialog.fresh, Qt::Key_Enter);
    QCoreApplication::processEvents();
    QVERIFY(reader.boxes.isEmpty());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(storedPassWord(), QList<int>({1, 2, 3, 4, 5, 6}));
    QCOMPARE(dialog.fresh->text(), QString("654321"));

    // Closing only hides the view, so the typed text survives a reopen.
    dialog.view.close();
    dialog.view.show();
    QCOMPARE(dialog.current->text(), QString("123456"));
}

void TestChangePassWordView::retranslatesLabelsAndButtonsButNotTitle()
{
    Dialog dialog;
    auto *label = dialog.view.findChild<QLabel *>("label_InputPassWord");
    auto *labelNew = dialog.view.findChild<QLabel *>("label_InputPassWordNew");
    QCOMPARE(label->text(), QString("源密码："));
    QCOMPARE(labelNew->text(), QString("新密码："));

    // The translator's language change reaches the widgets through the event loop, so the first
    // comparison after installing or removing it uses QTRY_COMPARE to wait.
    QTranslator english;
    QVERIFY(english.load(":/img/image/ch.qm"));
    QCoreApplication::installTranslator(&english);
    QTRY_COMPARE(label->text(), QString("Old PassWord:"));
    QCOMPARE(labelNew->text(), QString("New PassWord:"));
    QCOMPARE(dialog.confirm->text(), QString("Login"));
    QCOMPARE(dialog.confirmNew->text(), QString("Login"));
    QCOMPARE(dialog.view.windowTitle(), QString("Form"));

    // Four presses, one per box: an empty current field, the right current password, a two-digit
    // new password, then a valid change. Each press clears the fields, so every step types the
    // current password again.
    AllData::currentDevice = "ttyS7";
    MessageBoxAnswerer reader;
    QTest::mouseClick(dialog.confirm, Qt::LeftButton);
    QTest::keyClicks(dialog.current, "123456");
    QTest::mouseClick(dialog.confirm, Qt::LeftButton);
    QTest::keyClicks(dialog.current, "123456");
    QTest::keyClicks(dialog.fresh, "12");
    QTest::mouseClick(dialog.confirmNew, Qt::LeftButton);
    QTest::keyClicks(dialog.current, "123456");
    QTest::keyClicks(dialog.fresh, "123456");
    QTest::mouseClick(dialog.confirmNew, Qt::LeftButton);
    QCOMPARE(reader.texts(),
             QStringList({"Your passwords do not match. Please re-enter the password! ",
                          "The source password is correct!", "The new password must be six digits!",
                          "Password changed successfully!"}));

    // Removing the translator brings the source-language texts back on the same widgets.
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(label->text(), QString("源密码："));
    QCOMPARE(dialog.confirmNew->text(), QString("确定"));
}

void TestChangePassWordView::builtInEnglishShowsEnglish()
{
    // Installed before the dialog exists, so the texts set while the view is built are already
    // English; processEvents delivers the pending language-change events first.
    QTranslator english;
    QVERIFY(english.load(":/img/image/ch.qm"));
    QCoreApplication::installTranslator(&english);
    QCoreApplication::processEvents();
    {
        Dialog dialog;
        QCOMPARE(dialog.view.findChild<QLabel *>("label_InputPassWordNew")->text(),
                 QString("New PassWord:"));
        QCOMPARE(dialog.confirmNew->text(), QString("Login"));
        QCOMPARE(dialog.view.windowTitle(), QString("Form"));
        QCOMPARE(dialog.view.size(), QSize(330, 194));
    }
    QCoreApplication::removeTranslator(&english);
}

VELMORA_TEST_MAIN(TestChangePassWordView)
#include "tst_changepasswordview.moc"
