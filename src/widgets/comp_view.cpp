/*
 * Draws a compressor transfer curve over a dB grid in a cached pixmap, and reports short clicks. A
 * resize sets the padding and scales, repaints the axes pixmap, and then redraws the curve.
 * setCompParams stores the parameters and redraws the curve at once. Each curve redraw paints onto
 * a fresh copy of the axes layer, and paintEvent only copies the result onto the widget. The curve
 * geometry comes from compmath, using the current pads and parameters.
 */
#include "comp_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QtMath>

namespace
{
// Rounds half up using floor(x + 0.5): for example 3.5 becomes 4, and -3.5 becomes -3.
QPoint roundedPos(const QMouseEvent *event)
{
    const QPointF p = event->localPos();
    return QPoint(qFloor(p.x() + 0.5), qFloor(p.y() + 0.5));
}
} // namespace

COMP_VIEW::COMP_VIEW(QWidget *parent) : QWidget(parent) {}

void COMP_VIEW::setCompParams(int thresholdRaw, int slopePercent_, int enabled, int kneeRadius_,
                              int offsetDb_)
{
    // The raw value is offset by 50, so a raw 0 gives -50 dB and a raw 50 gives 0 dB.
    thresholdDb = thresholdRaw - 50;
    slopePercent = slopePercent_;
    curveEnabled = enabled;
    kneeRadius = kneeRadius_;
    offsetDb = offsetDb_;
    drawCompCurve();
}

compmath::CurvePoints COMP_VIEW::curvePoints() const
{
    // Uses the pads chosen in resizeEvent, so the curve points line up with the grid drawn in
    // drawCompAxes.
    compmath::Pads pads;
    pads.top = padTop;
    pads.bottom = padBottom;
    pads.left = padLeft;
    pads.right = padRight;
    return compmath::curvePoints(widgetW, widgetH, pads, thresholdDb, slopePercent, kneeRadius,
                                 offsetDb);
}

QPointF COMP_VIEW::projectOntoLine(QPointF centre, QPointF a, QPointF b)
{
    return compmath::projectOntoLine(centre, a, b);
}

QPointF COMP_VIEW::chordHalfVector(QPointF centre, double radius, QPointF a, QPointF b)
{
    return compmath::chordHalfVector(centre, radius, a, b);
}

QPointF COMP_VIEW::circleLineIntersection(QPointF centre, double radius, QPointF a, QPointF b,
                                          bool towardsA)
{
    return compmath::circleLineIntersection(centre, radius, a, b, towardsA);
}

void COMP_VIEW::resizeEvent(QResizeEvent *event)
{
    widgetW = event->size().width();
    widgetH = event->size().height();
    // Compact mode leaves only 2 px on each side, so there is no room for labels; drawCompAxes
    // skips text when compact is set.
    if (compact) {
        padTop = padBottom = padLeft = padRight = 2;
    } else {
        padTop = 29;
        padBottom = 22;
        padLeft = 37;
        padRight = 17;
    }
    originX = padLeft;
    originY = padTop;
    // The grid spans 100 dB on each axis. For example, a height of 229 with pads of 29 and 22
    // gives 178 / 100.0 = 1.78 px per dB.
    dbScaleY = (widgetH - padTop - padBottom) / 100.0;
    dbScaleX = (widgetW - padLeft - padRight) / 100.0;
    // The axes must be drawn first, because drawCompCurve paints onto a copy of axesLayer.
    drawCompAxes();
    drawCompCurve();
}

void COMP_VIEW::drawCompAxes()
{
    axesLayer = QPixmap(widgetW, widgetH);
    // The pixmap is null when the width or height is zero; curveLayer becomes null as well, so
    // paintEvent draws nothing.
    if (axesLayer.isNull()) {
        curveLayer = axesLayer;
        return;
    }
    axesLayer.fill(backgroundColour);
    QPainter p(&axesLayer);
    QFont font(QStringLiteral("Norasi"), 7);
    font.setBold(true);
    p.setFont(font);
    for (int k = 0; k < 6; ++k) {
        // k from 0 to 5 gives the levels 20, 0, -20, -40, -60 and -80. Each y steps down from the
        // top, and each x steps left from the right edge, so 20 dB sits at the top and at the
        // right.
        const int level = 20 - 20 * k;
        const double y = originY + k * 20 * dbScaleY;
        const double x = originX + (100 - 20 * k) * dbScaleX;
        if (!compact) {
            p.setPen(labelColour);
            const QString text = QString::number(level);
            p.drawText(QRectF(originX - 35, y - 7, 30, 15), Qt::AlignRight | Qt::AlignVCenter,
                       text);
            p.drawText(QRectF(x - 15, widgetH - 20, 30, 15), Qt::AlignHCenter | Qt::AlignTop, text);
            if (level == 20)
                p.drawText(QRectF(originX - 20, originY - 27, 30, 15),
                           Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("(dB)"));
        }
        // The outer lines at 20 and -80 dB are drawn at 0.7 px, and the inner lines at 0.2 px.
        const bool edge = level == 20 || level == -80;
        p.setPen(QPen(gridColour, edge ? 0.7 : 0.2));
        p.drawLine(QPointF(originX, y), QPointF(widgetW - padRight, y));
        p.drawLine(QPointF(x, originY), QPointF(x, widgetH - padBottom));
    }
    p.end();
    // Until the curve is drawn again, the widget shows the axes alone.
    curveLayer = axesLayer;
}

// The corner at the threshold, from the line out of the start point to the
// point where the line to the end begins; each point raised by lift.
void COMP_VIEW::traceCorner(QPainterPath &path, const compmath::CurvePoints &c, QPointF lift) const
{
    // A hard knee is drawn as two straight segments meeting at the threshold point.
    if (!c.rounded) {
        path.lineTo(c.threshold + lift);
        path.lineTo(c.end + lift);
        return;
    }
    path.lineTo(c.kneeIn + lift);
    // Both control points sit at the threshold, so the curve bends toward that corner without
    // passing through it.
    path.cubicTo(c.threshold + lift, c.threshold + lift, c.kneeOut + lift);
    // The last line is skipped when the knee already reaches or passes the end, so the path never
    // runs back on itself.
    if (c.end.x() > c.kneeOut.x())
        path.lineTo(c.end + lift);
}

void COMP_VIEW::drawCompCurve()
{
    // widgetW is still 0 before the first resize, so an earlier setCompParams only stores its
    // values.
    if (widgetW <= 0 || axesLayer.isNull())
        return;
    const compmath::CurvePoints c = curvePoints();
    const int spanW = widgetW - padLeft - padRight;
    const int spanH = widgetH - padTop - padBottom;
    const QColor colour = curveEnabled != 0 ? activeColour : inactiveColour;
    // Qt's y axis grows downward, so a negative y moves points up by lift pixels.
    const QPointF up(0, -c.lift);

    // Drawing on a copy of the axes means repeated redraws never pile curves on top of one
    // another.
    QPixmap layer = axesLayer;
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    // The clip rectangle is inset 1 px inside the plot frame, so neither the fill nor the curve
    // covers the edge grid lines.
    p.setClipRect(
        QRect(QPoint(originX + 1, originY + 1), QPoint(originX + spanW - 1, originY + spanH - 1)));

    // The shaded band goes forward along the unlifted curve and comes back along the lifted one.
    // The lifted knee cubic is traced in reverse, from kneeOut to kneeIn, so that the outline
    // stays closed.
    if (c.lift != 0) {
        QPainterPath band(c.start);
        traceCorner(band, c, QPointF());
        band.lineTo(c.end + up);
        if (c.rounded) {
            band.lineTo(c.kneeOut + up);
            band.cubicTo(c.threshold + up, c.threshold + up, c.kneeIn + up);
        } else {
            band.lineTo(c.threshold + up);
        }
        band.lineTo(c.start + up);
        band.lineTo(c.start);
        QColor shade = colour;
        shade.setAlpha(100);
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawPath(band);
    }

    // The visible line follows the lifted path, so the shaded band lies beneath it.
    QPainterPath line(c.start + up);
    traceCorner(line, c, up);
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    p.end();
    curveLayer = layer;
    update();
}

void COMP_VIEW::paintEvent(QPaintEvent *)
{
    if (curveLayer.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, curveLayer);
}

void COMP_VIEW::mousePressEvent(QMouseEvent *event)
{
    clickPos = roundedPos(event);
}

void COMP_VIEW::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = roundedPos(event);
    const QPoint d = pos - clickPos;
    // The tolerance runs from -9 to 10 on each axis. A move of (10, -9) still counts as a click,
    // while (11, 0) does not.
    if (d.x() >= -9 && d.x() <= 10 && d.y() >= -9 && d.y() <= 10)
        emit clicked();
}
