#ifndef TQLINEEDIT_H
#define TQLINEEDIT_H

#include <QLineEdit>

// Line edit that turns focus changes, wheel turns and navigation keys into
// signals instead of moving its own cursor.
class TqLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TqLineEdit(QWidget *parent = nullptr);

    bool isFocused() const { return focused; }

signals:
    void InSelected();
    void OutSelected();
    void IswheelTo();
    void IswheelDown();
    void keyPressTo();
    void keyPressDown();
    void keyPressPgUp();
    void keyPressPgDn();
    void keyPressHome();
    void keyPressEnd();
    void keyPressLeft();
    void keyPressRight();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool focused = false;
};

#endif // TQLINEEDIT_H
