/*
 * Checks the current password the user types against the stored one. When it matches and a
 * six-digit new one is given, the new digits go into the shared channel data and the change is
 * signalled. While no device is current, both buttons only clear the fields. Every outcome ends
 * with both fields cleared.
 */
#include "changepasswordview.h"
#include "ui_changepasswordview.h"

#include "alldata.h"
#include "userpasswordview.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>

namespace
{
// Number of digits in a password; the new entry must have exactly this many characters, and
// storeNewPassWord writes this many bytes.
constexpr int PassWordLength = 6;
} // namespace

ChangePassWordView::ChangePassWordView(QWidget *parent)
    : QWidget(parent), ui(new Ui::ChangePassWordView)
{
    ui->setupUi(this);
    setWindowIcon(QIcon(":/img/image/logo.png"));
    ui->lineEdit_InputPassWord->setValidator(UserPassWordView::makePassWordValidator(this));
    ui->lineEdit_InputPassWordNew->setValidator(UserPassWordView::makePassWordValidator(this));
    retranslate();
}

ChangePassWordView::~ChangePassWordView()
{
    delete ui;
}

void ChangePassWordView::retranslate()
{
    ui->label_InputPassWord->setText(QLabel::tr("源密码："));
    ui->label_InputPassWordNew->setText(QLabel::tr("新密码："));
    ui->pushButton_Confirm->setText(QLabel::tr("确定"));
    ui->pushButton_ConfirmNew->setText(QLabel::tr("确定"));
}

bool ChangePassWordView::currentPassWordMatches() const
{
    // Compares the typed text with whatever storedPassWord returns; no device check happens here.
    return ui->lineEdit_InputPassWord->text() == UserPassWordView::storedPassWord();
}

void ChangePassWordView::clearFields()
{
    ui->lineEdit_InputPassWord->clear();
    ui->lineEdit_InputPassWordNew->clear();
}

void ChangePassWordView::on_pushButton_Confirm_clicked()
{
    // Only reports whether the current password is right; it stores nothing and emits nothing.
    if (!AllData::currentDevice.isEmpty()) {
        UserPassWordView::informPassWord(this, currentPassWordMatches()
                                                   ? QLabel::tr("源密码输入正确！")
                                                   : QLabel::tr("源密码输入错误，请重新输入！"));
    }
    clearFields();
}

void ChangePassWordView::on_pushButton_ConfirmNew_clicked()
{
    if (AllData::currentDevice.isEmpty()) {
        clearFields();
        return;
    }
    // The current password is checked before the length, so a wrong current password gets its own
    // message even when the new one is also short.
    if (!currentPassWordMatches()) {
        UserPassWordView::informPassWord(this, QLabel::tr("源密码输入错误，请重新输入！"));
        clearFields();
        return;
    }
    // A short new password would leave positions unset: refuse it, change nothing.
    if (ui->lineEdit_InputPassWordNew->text().size() != PassWordLength) {
        UserPassWordView::informPassWord(this, QLabel::tr("新密码必须为六位数字！"));
        clearFields();
        return;
    }
    storeNewPassWord();
    UserPassWordView::informPassWord(this, QLabel::tr("密码修改成功！"));
    clearFields();
    // Emitted only after the digits are stored, so a receiver reads the new password.
    emit sigChagePassword();
    close();
}

void ChangePassWordView::storeNewPassWord()
{
    const QString digits = ui->lineEdit_InputPassWordNew->text();
    // Each character becomes one byte that holds its digit value: "123456" writes 1, 2, 3, 4, 5, 6
    // into PassWord[0..5]. The caller's length check keeps at(i) in range.
    for (int i = 0; i < PassWordLength; ++i)
        AllData::ChData.PassWord[i] = static_cast<unsigned char>(digits.at(i).digitValue());
}

void ChangePassWordView::changeEvent(QEvent *event)
{
    // Sets the captions again in the newly installed language before the base class handles the
    // event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
