/*
 * Declares the password change widget: two confirm slots, a retranslate call for language changes,
 * and a signal sent once a new password is stored.
 */
#ifndef CHANGEPASSWORDVIEW_H
#define CHANGEPASSWORDVIEW_H

#include <QWidget>

namespace Ui
{
class ChangePassWordView;
}

// Replaces the device's six-digit password after the current one is given.
class ChangePassWordView : public QWidget
{
    Q_OBJECT

public:
    explicit ChangePassWordView(QWidget *parent = nullptr);
    ~ChangePassWordView() override;

    void retranslate();

signals:
    void sigChagePassword();

private slots:
    void on_pushButton_Confirm_clicked();
    void on_pushButton_ConfirmNew_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    bool currentPassWordMatches() const;
    void storeNewPassWord();
    void clearFields();

    Ui::ChangePassWordView *ui;
};

#endif // CHANGEPASSWORDVIEW_H
