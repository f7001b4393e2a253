/*
 * Animates a busy spinner. A widget timer moves the angle on by 30 degrees per tick. Each paint
 * draws twelve rounded capsules around the centre: the first is fully opaque, each next one
 * fainter, and each is rotated back from the angle so the bright one leads. startAnimation resets
 * the angle and starts a timer only when none runs. After stopAnimation the widget paints nothing
 * unless displayedWhenStopped is set.
 */
#include "qprogressindicator.h"

#include <QPainter>

namespace
{
constexpr int capsuleCount = 12;
constexpr int stepDegrees = 360 / capsuleCount;
} // namespace

QProgressIndicator::QProgressIndicator(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

QSize QProgressIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QProgressIndicator::heightForWidth(int w) const
{
    return w;
}

void QProgressIndicator::startAnimation()
{
    m_angle = 0;
    if (m_timerId == -1)
        m_timerId = startTimer(m_delay);
}

void QProgressIndicator::stopAnimation()
{
    if (m_timerId != -1)
        killTimer(m_timerId);
    m_timerId = -1;
    update();
}

void QProgressIndicator::setAnimationDelay(int delay)
{
    m_delay = delay;
    if (m_timerId != -1) {
        killTimer(m_timerId);
        // A new delay only restarts a running timer; a stopped spinner just stores it for the next
        // start.
        m_timerId = startTimer(m_delay);
    }
}

void QProgressIndicator::setDisplayedWhenStopped(bool state)
{
    m_displayedWhenStopped = state;
    update();
}

void QProgressIndicator::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void QProgressIndicator::timerEvent(QTimerEvent *)
{
    m_angle = (m_angle + stepDegrees) % 360;
    update();
}

void QProgressIndicator::paintEvent(QPaintEvent *)
{
    if (!m_displayedWhenStopped && !isAnimated())
        return;

    const int side = qMin(width(), height());
    // E.g. a 100 px side: d 20, outer radius 9, inner radius 3, capsules 6 px high and 2 px wide
    // with corner radius 1.
    const int d = side / 5;
    const int outerRadius = int((d - 1) * 0.5);
    const int innerRadius = int((d - 1) * 0.5 * 0.38);
    const int capsuleHeight = outerRadius - innerRadius;
    const int capsuleWidth = int(capsuleHeight * (side > 164 ? 0.23 : 0.35));
    const int cornerRadius = capsuleWidth / 2;

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(50, 50, 50, 100));
    p.drawRect(0, 0, width(), height());

    for (int i = 0; i < capsuleCount; ++i) {
        QColor c = Qt::white;
        c.setAlphaF(1.0 - double(i) / capsuleCount);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.save();
        p.translate((width() - 1) / 2, (height() - 1) / 2);
        p.rotate(m_angle - stepDegrees * i);
        p.drawRoundedRect(-int(capsuleWidth * 0.5), -outerRadius, capsuleWidth, capsuleHeight,
                          cornerRadius, cornerRadius);
        p.restore();
    }
}
