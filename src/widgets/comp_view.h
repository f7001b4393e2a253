/*
 * Declares a widget that plots a compressor's output level against its input level. Settings go in
 * through setCompParams and come back through threshold(), slope() and curvePoints(). It keeps two
 * cached pixmaps, one for the axes and one for the curve. picture() hands out the curve pixmap by
 * reference, so a caller may hold it only while the widget lives. The knee helpers are static and
 * depend only on the points and the radius passed in.
 */
#ifndef COMP_VIEW_H
#define COMP_VIEW_H

#include "compmath.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QPainterPath;

// Static transfer curve of a compressor or limiter: output against input
// level, both -80..+20 dB, 1:1 up to the threshold and flatter above it.
class COMP_VIEW : public QWidget
{
    Q_OBJECT

public:
    explicit COMP_VIEW(QWidget *parent = nullptr);

    void setCompParams(int thresholdRaw, int slopePercent, int enabled, int kneeRadius,
                       int offsetDb);

    int threshold() const { return thresholdDb; }
    int slope() const { return slopePercent; }
    const QPixmap &picture() const { return curveLayer; }
    compmath::CurvePoints curvePoints() const;

    // Rounded-corner geometry of the knee (the arithmetic lives in compmath).
    static QPointF projectOntoLine(QPointF centre, QPointF a, QPointF b);
    static QPointF chordHalfVector(QPointF centre, double radius, QPointF a, QPointF b);
    static QPointF circleLineIntersection(QPointF centre, double radius, QPointF a, QPointF b,
                                          bool towardsA);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawCompAxes();
    void drawCompCurve();
    void traceCorner(QPainterPath &path, const compmath::CurvePoints &c, QPointF lift) const;

    int widgetW = 0, widgetH = 0;
    int originX = 0, originY = 0;
    double dbScaleY = 0.0;
    double dbScaleX = 0.0;
    // The same values as the defaults of compmath::Pads.
    int padTop = 29, padBottom = 22, padLeft = 37, padRight = 17;
    int thresholdDb = -10;
    int slopePercent = 0;
    int kneeRadius = 0;
    int offsetDb = 0;
    bool compact = false;
    int curveEnabled = 0;
    QColor backgroundColour = QColor(25, 25, 25);
    QColor gridColour = QColor(255, 255, 255);
    QColor activeColour = QColor(0, 255, 0);
    QColor inactiveColour = QColor(125, 125, 125);
    QColor labelColour = QColor(255, 255, 255, 200);
    QPoint clickPos = QPoint(0, 0);
    QPixmap axesLayer;
    QPixmap curveLayer;
};

#endif // COMP_VIEW_H
