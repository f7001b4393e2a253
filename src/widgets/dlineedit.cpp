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

void DLineEdit::setUnit(const QString &unit)
{
    m_unit = unit;
}

void DLineEdit::dropUnit()
{
    const QString shown = text();
    if (m_unit.isEmpty() || isModified() || !shown.endsWith(m_unit))
        return;
    const int length = shown.size() - m_unit.size();
    const int cursor = qMin(cursorPosition(), length);
    const int start = selectionStart();
    const int end = start < 0 ? -1 : qMin(start + selectedText().size(), length);
    setText(shown.left(length));
    if (start >= 0 && end > start)
        setSelection(start, end - start);
    else
        setCursorPosition(cursor);
}

void DLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (m_unit.isEmpty())
        return;
    dropUnit();
    selectAll();
    // A mouse press places the cursor after the focus came.
    QTimer::singleShot(0, this, [this] {
        if (hasFocus() && !isModified())
            selectAll();
    });
}

void DLineEdit::focusOutEvent(QFocusEvent *event)
{
    // Before QLineEdit's own handling, so that an unedited number, with its
    // unit again, does not finish editing.
    const QString shown = text();
    if (!m_unit.isEmpty() && !isModified() && !shown.isEmpty() && !shown.endsWith(m_unit))
        setText(shown + m_unit);
    QLineEdit::focusOutEvent(event);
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
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Nothing typed since the host wrote the number: nothing to commit.
        if (!m_unit.isEmpty() && !isModified()) {
            event->accept();
            break;
        }
        QLineEdit::keyPressEvent(event);
        break;
    default:
        if (!event->text().isEmpty())
            dropUnit();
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
