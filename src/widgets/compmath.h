#ifndef COMPMATH_H
#define COMPMATH_H

#include <QPointF>

// Geometry of the compressor transfer curve, kept apart from painting.
namespace compmath
{

struct Pads {
    int top = 29;
    int bottom = 22;
    int left = 37;
    int right = 17;
};

struct CurvePoints {
    QPointF start;     // the (-80, -80) corner
    QPointF threshold; // the knee point on the 1:1 line
    QPointF end;       // the right edge at the height the slope gives
    int lift = 0;      // pixels by which the drawn curve is raised
    bool rounded = false;
    QPointF kneeIn;  // where the rounded corner leaves the 1:1 line
    QPointF kneeOut; // where it meets the line to the end point
};

// Foot of the perpendicular from centre onto the line through a and b.
QPointF projectOntoLine(QPointF centre, QPointF a, QPointF b);
// Half chord of the circle along the line's unit direction.
QPointF chordHalfVector(QPointF centre, double radius, QPointF a, QPointF b);
// One of the two crossings of the circle with the line: the one towards a
// when towardsA is set, else the one towards b.
QPointF circleLineIntersection(QPointF centre, double radius, QPointF a, QPointF b, bool towardsA);

CurvePoints curvePoints(int width, int height, const Pads &pads, int thresholdDb, int slopePercent,
                        int kneeRadius, int offsetDb);

} // namespace compmath

#endif // COMPMATH_H
