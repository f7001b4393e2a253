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
    // The unit the host writes after the number ("ms"). While the edit has
    // the focus the number stands alone, selected when the focus comes, so
    // that typing edits the number; text left as the host wrote it gets its
    // unit back when the focus goes and commits nothing.
    void setUnit(const QString &unit);
    QString unit() const { return m_unit; }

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
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void stepUp();
    void stepDown();
    // The host's text without its unit, keeping the cursor and selection
    // within the number; only text the user has not edited.
    void dropUnit();

    QString m_unit;

    int m_minimum = 0;
    int m_maximum = 0;
    int m_num = 0;
    int m_value = 0;
};

#endif // DLINEEDIT_H
