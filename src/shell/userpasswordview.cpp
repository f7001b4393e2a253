/*
 * Implements the password dialog. The typed text is compared with the six password bytes held in
 * AllData::ChData. On a match with a device connected, the password lock flips and the user is
 * told which way. A match then emits sigPassWordsend and closes the dialog. The static helpers
 * give other password dialogs the same comparison, validator and message box.
 */
#include "userpasswordview.h"
#include "ui_userpasswordview.h"

#include "alldata.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QRegExp>
#include <QRegExpValidator>

UserPassWordView::UserPassWordView(QWidget *parent) : QWidget(parent), ui(new Ui::UserPassWordView)
{
    ui->setupUi(this);
    setWindowIcon(QIcon(":/img/image/logo.png"));
    ui->lineEdit_InputPassWord->setValidator(makePassWordValidator(this));
}

UserPassWordView::~UserPassWordView()
{
    delete ui;
}

void UserPassWordView::retranslate()
{
    ui->label_InputPassWord->setText(QLabel::tr("输入密码："));
    ui->pushButton_Confirm->setText(QLabel::tr("确定"));
}

QString UserPassWordView::storedPassWord()
{
    QString text;
    for (const unsigned char digit : AllData::ChData.PassWord)
        text += QString::number(digit);
    return text;
}

void UserPassWordView::informPassWord(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, "PassWord", text, QMessageBox::Ok, QMessageBox::NoButton);
}

QValidator *UserPassWordView::makePassWordValidator(QObject *parent)
{
    return new QRegExpValidator(QRegExp("^[0-9]{6,6}$"), parent);
}

void UserPassWordView::on_pushButton_Confirm_clicked()
{
    // A mismatch clears the field and returns, leaving the dialog open for another try.
    if (ui->lineEdit_InputPassWord->text() != storedPassWord()) {
        informPassWord(this, QLabel::tr("密码输入错误，请重新输入！"));
        ui->lineEdit_InputPassWord->clear();
        return;
    }
    // Without a connected device a correct password only emits and closes; PassLock keeps its
    // value.
    if (!AllData::currentDevice.isEmpty()) {
        // The lock flips only once the user has seen which way it goes.
        const bool unlocking = AllData::passLockOn();
        informPassWord(this, unlocking ? QLabel::tr("已解锁界面！") : QLabel::tr("已锁定界面！"));
        AllData::ChData.PassLock = unlocking ? 0 : 1;
    }
    ui->lineEdit_InputPassWord->clear();
    emit sigPassWordsend();
    close();
}

void UserPassWordView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base handler still runs for every event, including the language change.
    QWidget::changeEvent(event);
}
