#ifndef DLINEEDIT_H
#define DLINEEDIT_H

#include <QLineEdit>

// Line edit that steps an integer value with the wheel and the Up/Down keys.
// The host owns the displayed text; the edit only reports the stepped value.
class DLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit DLineEdit(QWidget *parent = nullptr);

    void setRange(int min, int max);
    void setNumValue(int num, int value);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int num() const { return m_num; }
    int value() const { return m_value; }

signals:
    void valueLineEdit(int num, int Value);
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void stepUp();
    void stepDown();

    int m_minimum = 0;
    int m_maximum = 0;
    int m_num = 0;
    int m_value = 0;
};

#endif // DLINEEDIT_H
