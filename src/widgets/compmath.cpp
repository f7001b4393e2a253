/*
 * Computes the pixel points of the compressor curve from the widget size, the pads and the
 * settings. With a knee radius, it also finds where a circle of that radius around the threshold
 * point crosses the incoming and outgoing segments. projectOntoLine gives the foot of the
 * perpendicular, chordHalfVector the offset along the line, and circleLineIntersection their
 * difference or sum.
 */
#include "compmath.h"

#include <QtGlobal>
#include <cmath>

namespace compmath
{

namespace
{
double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}
} // namespace

QPointF projectOntoLine(QPointF centre, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    if (len2 <= 0.0)
        return a;
    const double t = QPointF::dotProduct(centre - a, d) / len2;
    return a + t * d;
}

QPointF chordHalfVector(QPointF centre, double radius, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len = length(d);
    if (len <= 0.0)
        return QPointF();
    const double dist = length(centre - projectOntoLine(centre, a, b));
    // When the circle misses the line the half chord is 0, so both crossings fall on the foot.
    const double half = std::sqrt(qMax(0.0, radius * radius - dist * dist));
    return d * (half / len);
}

QPointF circleLineIntersection(QPointF centre, double radius, QPointF a, QPointF b, bool towardsA)
{
    const QPointF foot = projectOntoLine(centre, a, b);
    const QPointF h = chordHalfVector(centre, radius, a, b);
    return towardsA ? foot - h : foot + h;
}

CurvePoints curvePoints(int width, int height, const Pads &pads, int thresholdDb, int slopePercent,
                        int kneeRadius, int offsetDb)
{
    const int spanW = width - pads.left - pads.right;
    const int spanH = height - pads.top - pads.bottom;
    const float v = float(spanH) / 100.0f;
    const int originX = pads.left;
    const int originY = pads.top;
    const int ky = int(float(20 - thresholdDb) * v);

    CurvePoints c;
    c.start = QPointF(originX, height - pads.bottom);
    // E.g. width 254, height 151, default pads: spanW 200, spanH 100, v 1. Threshold -10 gives ky
    // 30, threshold point (177, 59) and start (37, 129). Slope 50 gives end (237, 44); slope 100
    // gives end (237, 59), level with the threshold.
    c.threshold = QPointF(originX + spanW * (thresholdDb + 80) / 100, originY + ky);
    c.end = QPointF(originX + spanW, originY + slopePercent * ky / 100);
    c.lift = int(float(offsetDb) * v);

    // A knee needs both lines to have a direction; where the threshold point
    // meets an end the plain corner is drawn.
    const double r = std::abs(kneeRadius);
    c.rounded = r > 0.0 && c.threshold != c.start && c.threshold != c.end;
    if (c.rounded) {
        c.kneeIn = circleLineIntersection(c.threshold, r, c.start, c.threshold, true);
        c.kneeOut = circleLineIntersection(c.threshold, r, c.threshold, c.end, false);
    }
    return c;
}

} // namespace compmath
