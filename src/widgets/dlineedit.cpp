#include "dlineedit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

DLineEdit::DLineEdit(QWidget *parent) : QLineEdit(parent) {}

void DLineEdit::setRange(int min, int max)
{
    m_minimum = min;
    m_maximum = max;
}

void DLineEdit::setNumValue(int num, int value)
{
    m_num = num;
    m_value = value;
}

// Ordered comparisons, so a value loaded from outside the range is drawn back
// towards it instead of stepping on past the limit and wrapping on the device.
void DLineEdit::stepUp()
{
    if (m_value >= m_maximum)
        return;
    ++m_value;
    emit valueLineEdit(m_num, m_value);
}

void DLineEdit::stepDown()
{
    if (m_value <= m_minimum)
        return;
    --m_value;
    emit valueLineEdit(m_num, m_value);
}

void DLineEdit::wheelEvent(QWheelEvent *event)
{
    if (event->angleDelta().y() > 0)
        stepUp();
    else
        stepDown();
    event->accept();
}

void DLineEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        stepUp();
        event->accept();
        break;
    case Qt::Key_Down:
        stepDown();
        event->accept();
        break;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void DLineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit SigClicked();
    QLineEdit::mousePressEvent(event);
}

void DLineEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
    QLineEdit::mouseDoubleClickEvent(event);
}
