/*
 * Draws lines off screen into workPixmap and shows a snapshot of it. The setters store points and
 * colours, drawLines paints them and copies the result to shownPixmap, and paintEvent only blits
 * that copy. A resize starts a new transparent workPixmap.
 */
#include "tqdrawline.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QtMath>

namespace
{
const QColor fallbackColour(0, 255, 0);
}

TQDrawLine::TQDrawLine(QWidget *parent) : QWidget(parent) {}

void TQDrawLine::setStartPoints(QList<QPoint> points)
{
    startPoints = std::move(points);
}

void TQDrawLine::setEndPoints(QList<QPoint> points)
{
    endPoints = std::move(points);
}

void TQDrawLine::setLineColours(QList<QColor> colours)
{
    lineColours = std::move(colours);
}

void TQDrawLine::clearLines()
{
    startPoints.clear();
    endPoints.clear();
    lineColours.clear();
}

void TQDrawLine::drawLines()
{
    // Lines accumulate in workPixmap across calls: clearLines empties only the lists, so earlier
    // lines stay until a resize. Every start point joins every end point, so 2 starts and 3 ends
    // give 6 lines, and all lines from one start use that start's colour.
    if (startPoints.isEmpty() && endPoints.isEmpty())
        return;
    if (!workPixmap.isNull()) {
        QPainter p(&workPixmap);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < startPoints.size(); ++i) {
            // A colour list shorter than the start points falls back to one colour.
            p.setPen(QPen(lineColours.value(i, fallbackColour), 1));
            for (const QPoint &end : qAsConst(endPoints))
                p.drawLine(startPoints.at(i), end);
        }
    }
    shownPixmap = workPixmap.copy();
    update();
}

void TQDrawLine::resizeEvent(QResizeEvent *event)
{
    workPixmap = QPixmap(event->size());
    if (!workPixmap.isNull())
        workPixmap.fill(Qt::transparent);
}

void TQDrawLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, shownPixmap);
}

void TQDrawLine::mousePressEvent(QMouseEvent *event)
{
    // Adding 0.5 before flooring rounds to the nearest pixel, with halves going up: 3.5 gives 4
    // and 3.4 gives 3.
    pressX = qFloor(event->localPos().x() + 0.5);
    pressY = qFloor(event->localPos().y() + 0.5);
}
