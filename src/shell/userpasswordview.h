#ifndef USERPASSWORDVIEW_H
#define USERPASSWORDVIEW_H

#include <QWidget>

class QValidator;

namespace Ui
{
class UserPassWordView;
}

// Asks for the device's six-digit password and toggles the interface lock.
class UserPassWordView : public QWidget
{
    Q_OBJECT

public:
    explicit UserPassWordView(QWidget *parent = nullptr);
    ~UserPassWordView() override;

    void retranslate();

    // The stored password as both password dialogs compare it.
    static QString storedPassWord();
    // The information box both password dialogs answer with.
    static void informPassWord(QWidget *parent, const QString &text);
    // Digits only, at most six while typing; fewer may stand in the field.
    static QValidator *makePassWordValidator(QObject *parent);

signals:
    void sigPassWordsend();

private slots:
    void on_pushButton_Confirm_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::UserPassWordView *ui;
};

#endif // USERPASSWORDVIEW_H
