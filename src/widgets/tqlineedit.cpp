/*
 * Tracks its own focus and turns focus changes, wheel turns and navigation keys into signals. All
 * other keys keep their normal editing.
 */
#include "tqlineedit.h"

#include <QKeyEvent>
#include <QWheelEvent>

TqLineEdit::TqLineEdit(QWidget *parent) : QLineEdit(parent) {}

void TqLineEdit::focusInEvent(QFocusEvent *event)
{
    // The flag is set before the base handler and the signal is sent after it. Slots of InSelected
    // therefore see the widget focused, with its focus handling already done.
    focused = true;
    QLineEdit::focusInEvent(event);
    emit InSelected();
}

void TqLineEdit::focusOutEvent(QFocusEvent *event)
{
    focused = false;
    QLineEdit::focusOutEvent(event);
    emit OutSelected();
}

void TqLineEdit::wheelEvent(QWheelEvent *event)
{
    // The event is accepted even when the widget is unfocused, so the turn never passes on to a
    // parent.
    event->accept();
    if (!focused)
        return;
    const QPoint delta = event->angleDelta();
    // The single-axis delta: the dominant direction of the turn.
    const int single = qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    // Example: a delta of (0,-120) gives -120 and IswheelDown; (30,-10) gives 30 and IswheelTo. A
    // zero delta counts as down.
    if (single > 0)
        emit IswheelTo();
    else
        emit IswheelDown();
}

void TqLineEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        emit keyPressTo();
        break;
    case Qt::Key_Down:
        emit keyPressDown();
        break;
    case Qt::Key_PageUp:
        emit keyPressPgUp();
        break;
    case Qt::Key_PageDown:
        emit keyPressPgDn();
        break;
    case Qt::Key_Home:
        emit keyPressHome();
        break;
    case Qt::Key_End:
        emit keyPressEnd();
        break;
    case Qt::Key_Left:
        emit keyPressLeft();
        break;
    case Qt::Key_Right:
        emit keyPressRight();
        break;
    default:
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Only the handled navigation keys reach here; they skip the base handler, so the text cursor
    // does not move.
    event->accept();
}
