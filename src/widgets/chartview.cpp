/*
 * Draws an EQ response chart and lets the user edit it with mouse and keys. computeLayout, run on
 * each resize, sets the plot geometry and paints gridLayer; redrawAll paints every band area, the
 * summed curve, markers and crossover handles onto viewLayer, a copy of that grid, while
 * redrawAfterEdit starts from bandLayer, a cached grid holding all unselected areas, and draws
 * only the selected item over it. paintEvent just copies viewLayer to the screen. A press
 * hit-tests the boxes the last drawing stored to pick a band, a Q arrow or a crossover handle;
 * moves and keys then change curve and report each change through valueChange.
 */
#include "chartview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QWheelEvent>
#include <QtMath>
#include <cmath>
#include <cstring>

using namespace eqmath;

namespace
{
constexpr int markerColourCount = 15;
constexpr int ringWidthAll = 2;
constexpr float minQ = 0.3f;
constexpr float maxQ = 15.0f;
const QString fontFamily = QStringLiteral("Norasi");

QPoint roundedPos(const QMouseEvent *event)
{
    const QPointF p = event->localPos();
    // Rounds to the nearest pixel with halves going up: 10.5 gives 11 and -0.5 gives 0.
    return QPoint(qFloor(p.x() + 0.5), qFloor(p.y() + 0.5));
}

// Truncation toward zero that stays defined for values no screen can hold.
int toPixel(double v)
{
    // v == v is false only for NaN, which maps to 0; otherwise 3.7 gives 3 and -3.7 gives -3, with
    // magnitudes beyond a million capped first.
    if (!(v == v))
        return 0;
    return int(qBound(-1.0e6, v, 1.0e6));
}

// ln of every grid frequency, computed once, so the x positions cost only a
// multiply and give exactly what the mapping gives for the same frequency.
struct GridTable {
    float freq[sumGridSize];
    double lnFreq[sumGridSize];
    GridTable()
    {
        for (int i = 0; i < sumGridSize; ++i) {
            freq[i] = bandFreqAt72(sumGridFirst + i);
            lnFreq[i] = std::log(double(freq[i]));
        }
    }
};

const GridTable &sumGrid()
{
    // Built once on first use and shared by every chart.
    static const GridTable table;
    return table;
}

QPen solidPen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QString freqLabel(int hz)
{
    // Thousands are cut to whole kilohertz: 1000 gives "1K", 2500 gives "2K", and 500 stays "500".
    return hz >= 1000 ? QString::number(hz / 1000) + QLatin1Char('K') : QString::number(hz);
}
} // namespace

Chartview::Chartview(QWidget *parent) : QWidget(parent)
{
    // Registering the type by name lets GEQ_Param travel through queued signal connections.
    qRegisterMetaType<GEQ_Param>("GEQ_Param");
    resize(670, 210);
    initBandColours();
}

void Chartview::initBandColours()
{
    const QColor colours[markerColourCount] = {
        QColor(170, 0, 0),   QColor(0, 85, 0),    QColor(170, 0, 127), QColor(0, 0, 127),
        QColor(85, 0, 0),    QColor(85, 0, 255),  QColor(170, 85, 0),  QColor(170, 85, 127),
        QColor(255, 85, 0),  QColor(0, 170, 127), QColor(85, 170, 0),  QColor(85, 170, 127),
        QColor(129, 129, 0), QColor(61, 91, 45),  QColor(94, 62, 94)};
    for (int i = 0; i < markerColourCount; ++i)
        bandColours[i] = colours[i];
}

// Markers beyond the fifteenth repeat the table.
QColor Chartview::bandColour(int band) const
{
    // qAbs lets a negative index map too: band 16 and band -1 both take colour 1.
    return bandColours[qAbs(band) % markerColourCount];
}

// ---- geometry ------------------------------------------------------------

float Chartview::xOfFreq(float hz) const
{
    // Frequencies below 1 Hz read as 1 so the logarithm stays finite. pxPerLn spans three decades
    // over plotWidth, so 20 Hz lands on plotLeft and 20000 Hz on plotLeft + plotWidth.
    const double f = hz < 1.0f ? 1.0 : double(hz);
    return float(plotLeft + (std::log(f) - ln20) * pxPerLn);
}

float Chartview::yOfDb(float db) const
{
    // plotTop shows +12 dB and y grows as the level falls, so 0 dB lands on zeroDbY.
    return plotTop + (12.0f - db) * pxPerDb;
}

float Chartview::freqAtX(int x) const
{
    // Outside the plot the result is clamped to minFreqHz or maxFreqHz; inside, the frequency is
    // read back from x through the exponential and truncated to whole hertz.
    if (x <= plotLeft)
        return minFreqHz;
    if (x >= plotLeft + plotWidth)
        return maxFreqHz;
    return float(int(std::pow(2.71828f, (float(x) - plotLeft) / pxPerLn + 2.9957323f)));
}

void Chartview::computeLayout()
{
    plotLeft = leftMargin + 5;
    plotTop = topMargin + 5;
    plotWidth = widgetWidth - leftMargin - rightMargin - 10;
    plotHeight = widgetHeight - topMargin - bottomMargin - 10;
    plotRight = int(plotLeft + plotWidth);
    // Example: a plot 180 pixels high over |maxDb| + |minDb| = 36 gives 5 pixels per dB.
    pxPerDb = plotHeight / float(qAbs(maxDb) + qAbs(minDb));
    pxPerLn = float(plotWidth / 3.0 / std::log(10.0));
    zeroDbY = plotTop + 12 * pxPerDb;
    infoPos.setY(plotTop + 33 * pxPerDb);
    // drawGrid reads every value set above, so it must come after them; listeners get RangeChange
    // once the new scale is in place.
    drawGrid();
    emit RangeChange();
}

void Chartview::drawGrid()
{
    gridLayer = QPixmap(toPixel(widgetWidth), toPixel(widgetHeight));
    // A widget with no size gives a null pixmap; drawing then stops and plotBottom keeps its old
    // value.
    if (gridLayer.isNull())
        return;
    gridLayer.fill(QColor(25, 25, 25));
    QPainter p(&gridLayer);
    QFont font(fontFamily, labelFontSize, QFont::Normal);
    p.setFont(font);
    const QColor white(255, 255, 255);
    QColor faint = white;
    faint.setAlpha(100);

    const int left = toPixel(plotLeft);
    const int top = toPixel(plotTop);
    const int right = toPixel(plotLeft + plotWidth);
    int y = top;
    // One line per 3 dB from maxDb down to minDb; every 6 dB gets a label, and the top, 0 dB and
    // bottom lines are solid while the rest are faint.
    for (int k = 0, db = maxDb; db >= minDb; ++k, db -= 3) {
        y = toPixel(plotTop + k * 3 * pxPerDb);
        const bool solid = db == maxDb || db == 0 || db == minDb;
        if (db % 6 == 0) {
            p.setPen(white);
            p.drawText(QRect(left - labelWidth, y - labelFontSize, labelWidth, 2 * labelFontSize),
                       Qt::AlignHCenter | Qt::AlignTop, QString::number(db));
        }
        p.setPen(QPen(solid ? white : faint, 0.8));
        p.drawLine(left, y, right, y);
    }
    // plotBottom becomes the y of the last line drawn, which clipping and area drawing later use
    // as the lower edge.
    plotBottom = y;

    p.setPen(white);
    p.drawText(QRect(left - 15, plotBottom + 2, 30, 15), Qt::AlignCenter, QStringLiteral("20"));
    p.setPen(QPen(white, 0.8));
    p.drawLine(left, top, left, plotBottom);

    static const int lines[] = {30,   40,   50,   60,   70,   80,   90,   100,   200,
                                300,  400,  500,  600,  700,  800,  900,  1000,  2000,
                                3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};
    for (int hz : lines) {
        // Same log mapping as xOfFreq, measured from the plot's left edge.
        const int v = toPixel((std::log(double(hz)) - ln20) * pxPerLn);
        const bool labelled = hz == 50 || hz == 100 || hz == 200 || hz == 500 || hz == 1000 ||
                              hz == 2000 || hz == 5000 || hz == 10000 || hz == 20000;
        if (labelled) {
            p.setPen(white);
            p.drawText(QRect(left + v - 15, plotBottom + 2, 30, 15), Qt::AlignCenter,
                       freqLabel(hz));
        }
        // 20000 Hz is drawn at right itself, so the border meets the ends of the horizontal lines
        // exactly.
        const bool border = hz == 20000;
        const int x = border ? right : left + v;
        p.setPen(QPen(border ? white : faint, 0.8));
        p.drawLine(x, top, x, plotBottom);
    }
}

// ---- response arithmetic -------------------------------------------------

float Chartview::bandFreqAt72(int i)
{
    return eqmath::bandFreqAt72(i);
}

float Chartview::bandFreqAt24(int i)
{
    return eqmath::bandFreqAt24(i);
}

float Chartview::peakingGainDb(float f, float f0, float Q, float A)
{
    return eqmath::peakingGainDb(f, f0, Q, A);
}

float Chartview::lowShelfGainDb(float f, float f0, float Q, float A)
{
    return eqmath::lowShelfGainDb(f, f0, Q, A);
}

float Chartview::highShelfGainDb(float f, float f0, float Q, float A)
{
    return eqmath::highShelfGainDb(f, f0, Q, A);
}

float Chartview::highPassSectionDb(float f, float fc, float Q)
{
    return eqmath::highPassSectionDb(f, fc, Q);
}

float Chartview::lowPassSectionDb(float f, float fc, float Q)
{
    return eqmath::lowPassSectionDb(f, fc, Q);
}

float Chartview::crossoverGainDb(float f) const
{
    // Uses the section Q arrays that setCrossoverType last filled, so the type must be applied
    // before frequencies are evaluated.
    return eqmath::crossoverGainDb(f, curve.hpFreq, hpSectionQ, curve.lpFreq, lpSectionQ);
}

void Chartview::setCrossoverType(int type, int side)
{
    // Side 0 is the high-pass and 1 the low-pass; any other side is ignored.
    if (side == 0)
        crossoverSections(type, hpSectionQ);
    else if (side == 1)
        crossoverSections(type, lpSectionQ);
}

int Chartview::bandCount() const
{
    // A count of -1 or below counts as 0 bands, and a count above maxBands is capped.
    return qBound(0, int(curve.count), maxBands);
}

bool Chartview::isBand(int item) const
{
    return item >= 0 && item < bandCount();
}

bool Chartview::isBandSelected() const
{
    return isBand(selected);
}

float Chartview::bandAmplitude(int band) const
{
    // Only bands 0 to 2 have an on switch; a band switched off is drawn with an amplitude of 1.0
    // in place of its gain's.
    if (band < 3 && !bandOn[band])
        return 1.0f;
    return amplitude(curve.gain[band]);
}

float Chartview::bandResponse(int band, float f, float A) const
{
    return bandGainDb(curve.type[band], f, curve.freq[band], curve.Q[band], A);
}

const float *Chartview::bandSumResponse(int band)
{
    SumGridCache &c = sumCache[band];
    const float A = bandAmplitude(band);
    // The cached response on the sum grid is reused while frequency, Q, amplitude and type are
    // unchanged; the returned array belongs to the cache and changes when that band next changes.
    const bool same = c.valid && c.f0 == curve.freq[band] && c.Q == curve.Q[band] && c.A == A &&
                      c.type == curve.type[band];
    if (!same) {
        const GridTable &grid = sumGrid();
        for (int i = 0; i < sumGridSize; ++i)
            c.db[i] = bandResponse(band, grid.freq[i], A);
        c.f0 = curve.freq[band];
        c.Q = curve.Q[band];
        c.A = A;
        c.type = curve.type[band];
        c.valid = true;
    }
    return c.db;
}

const float *Chartview::crossoverSumResponse()
{
    CrossoverCache &c = crossoverCache;
    // Both Q arrays are compared and copied over sizeof(hpSectionQ), so lpSectionQ must have the
    // same size.
    const size_t qBytes = sizeof(hpSectionQ);
    const bool same = c.valid && c.hpFreq == curve.hpFreq && c.lpFreq == curve.lpFreq &&
                      std::memcmp(c.hpQ, hpSectionQ, qBytes) == 0 &&
                      std::memcmp(c.lpQ, lpSectionQ, qBytes) == 0;
    if (!same) {
        const GridTable &grid = sumGrid();
        for (int i = 0; i < sumGridSize; ++i)
            c.db[i] = crossoverGainDb(grid.freq[i]);
        c.hpFreq = curve.hpFreq;
        c.lpFreq = curve.lpFreq;
        std::memcpy(c.hpQ, hpSectionQ, qBytes);
        std::memcpy(c.lpQ, lpSectionQ, qBytes);
        c.valid = true;
    }
    return c.db;
}

void Chartview::computeSumCurve()
{
    sumPoints.clear();
    sumPoints.reserve(sumGridSize);
    const int count = bandCount();
    const float *bands[maxBands];
    for (int j = 0; j < count; ++j)
        bands[j] = bandSumResponse(j);
    const float *crossover = crossoverSumResponse();
    const GridTable &grid = sumGrid();
    for (int i = 0; i < sumGridSize; ++i) {
        float s = 0.0f;
        for (int j = 0; j < count; ++j)
            s += bands[j][i];
        // Levels in dB add, so the total at each grid point is the bands' sum plus the
        // crossover's.
        const float total = s + crossover[i];
        const float x = float(plotLeft + (grid.lnFreq[i] - ln20) * pxPerLn);
        sumPoints.append(QPointF(x, yOfDb(total)));
    }
}

void Chartview::computeBandCurve(int band)
{
    bandPoints.clear();
    // An out-of-range band leaves bandPoints empty.
    if (band < 0 || band >= maxBands)
        return;
    bandPoints.reserve(bandGridSize);
    const float A = bandAmplitude(band);
    for (int n = bandGridFirst; n <= bandGridLast; ++n) {
        const float f = eqmath::bandFreqAt24(n);
        bandPoints.append(QPointF(xOfFreq(f), yOfDb(bandResponse(band, f, A))));
    }
}

void Chartview::drawBandArea(QPainter &p)
{
    QPainterPath path;
    lastX = lastY = -1;
    for (const QPointF &pt : qAsConst(bandPoints)) {
        const float x = float(pt.x());
        const float y = float(pt.y());
        // Until a point lies right of plotLeft, each point starts the path again: at the point
        // itself when it sits on 0 dB, otherwise from the 0 dB line at plotLeft.
        if (lastX <= plotLeft) {
            if (y == zeroDbY) {
                path.moveTo(x, y);
            } else {
                path.moveTo(plotLeft, zeroDbY);
                path.lineTo(x, y);
            }
            lastX = x;
            lastY = y;
        } else if (x > lastX) {
            float shown = y;
            if (shown > plotBottom)
                shown = plotBottom;
            else if (shown < plotTop)
                shown = plotTop;
            path.lineTo(x, shown);
            lastX = x;
            lastY = y;
        }
    }
    // The area is closed back to 0 dB at plotRight unless it already ended there; only the fill is
    // drawn, with no outline.
    if (!bandPoints.isEmpty() && float(bandPoints.last().y()) != zeroDbY)
        path.lineTo(plotRight, zeroDbY);
    p.save();
    p.setPen(Qt::transparent);
    p.setBrush(QBrush(areaColour, Qt::Dense3Pattern));
    p.drawPath(path);
    p.restore();
}

// The curve is drawn as separate visible runs: a run leaving the plot ends on
// the edge it crosses and the next starts on the edge it comes back through.
void Chartview::drawSumCurve(QPainter &p)
{
    p.save();
    p.setPen(solidPen(curveColour, 2));
    p.setBrush(Qt::NoBrush);
    const float bottom = plotBottom;
    const float top = plotTop;
    clipRun.clear();
    lastX = lastY = -1;
    bool hasPending = false;
    float pending = 0.0f;
    bool below = true;
    auto flush = [&]() {
        p.drawPolyline(clipRun);
        clipRun.clear();
    };
    for (const QPointF &pt : qAsConst(sumPoints)) {
        const float x = float(pt.x());
        const float y = float(pt.y());
        // Before the first visible point, points outside the plot only record their x and side, so
        // the first run can start on that edge.
        if (lastX <= plotLeft) {
            if (y > bottom || y < top) {
                pending = x;
                hasPending = true;
                below = y > bottom;
                continue;
            }
            clipRun.clear();
            if (hasPending) {
                clipRun.append(QPointF(pending, below ? bottom : top));
                hasPending = false;
            }
            clipRun.append(pt);
            lastX = x;
            lastY = y;
            continue;
        }
        // A point on or past an edge ends the current run at that edge and x and draws it; the
        // next visible point starts a new run from the same edge.
        if (y >= bottom || y <= top) {
            below = y >= bottom;
            pending = x;
            hasPending = true;
            if (!clipRun.isEmpty()) {
                clipRun.append(QPointF(x, below ? bottom : top));
                flush();
            }
            continue;
        }
        if (clipRun.isEmpty() && hasPending) {
            clipRun.append(QPointF(pending, below ? bottom : top));
            hasPending = false;
        }
        clipRun.append(pt);
        // Once a point reaches plotRight the curve stops there.
        if (x >= plotRight)
            break;
    }
    if (!clipRun.isEmpty())
        p.drawPolyline(clipRun);
    p.restore();
}

// ---- composition ---------------------------------------------------------

void Chartview::drawAreasExcept(QPainter &p, int skipped)
{
    // bandPoints is reused for each band, so each area is drawn straight after its curve is
    // computed.
    for (int i = 0; i < bandCount(); ++i) {
        if (i == skipped)
            continue;
        computeBandCurve(i);
        drawBandArea(p);
    }
}

bool Chartview::BandLayerInputs::operator==(const BandLayerInputs &o) const
{
    // Only the first count entries of each array are compared, byte for byte.
    const size_t n = size_t(qBound(0, count, int(maxBands)));
    return built == o.built && grid == o.grid && colour == o.colour && skipped == o.skipped &&
           count == o.count && std::memcmp(f0, o.f0, n * sizeof(float)) == 0 &&
           std::memcmp(Q, o.Q, n * sizeof(float)) == 0 &&
           std::memcmp(A, o.A, n * sizeof(float)) == 0 &&
           std::memcmp(type, o.type, n * sizeof(int)) == 0;
}

Chartview::BandLayerInputs Chartview::currentBandLayerInputs() const
{
    BandLayerInputs in;
    in.built = true;
    // cacheKey changes whenever gridLayer is replaced, so a resize rebuilds the band layer.
    in.grid = gridLayer.cacheKey();
    in.colour = areaColour.rgba();
    // The selected band is left out of the layer and its entries are not filled, because
    // redrawAfterEdit draws it on each edit.
    in.skipped = isBandSelected() ? selected : -1;
    in.count = bandCount();
    for (int i = 0; i < in.count; ++i) {
        if (i == in.skipped)
            continue;
        in.f0[i] = curve.freq[i];
        in.Q[i] = curve.Q[i];
        in.A[i] = bandAmplitude(i);
        in.type[i] = curve.type[i];
    }
    return in;
}

// The selection is shared by every chart and can be moved by setters that do
// not draw, so the layer is checked against its inputs each time it is used.
void Chartview::ensureBandLayer()
{
    const BandLayerInputs wanted = currentBandLayerInputs();
    if (wanted == bandLayerInputs)
        return;
    // The inputs are recorded before the null check, so a null grid is not retried until something
    // changes.
    bandLayerInputs = wanted;
    // Painting on the copy detaches it, leaving gridLayer unpainted.
    bandLayer = gridLayer;
    if (bandLayer.isNull())
        return;
    QPainter p(&bandLayer);
    p.setRenderHint(QPainter::Antialiasing);
    drawAreasExcept(p, wanted.skipped);
}

void Chartview::redrawAll()
{
    if (!active)
        return;
    // A full redraw ends any Q drag look and reapplies both crossover types before any curve is
    // evaluated.
    qRightDrag = qLeftDrag = false;
    setCrossoverType(curve.hpType, 0);
    setCrossoverType(curve.lpType, 1);
    viewLayer = gridLayer;
    // A count of -1 leaves only the grid; a full redraw never draws the info text.
    if (curve.count != -1 && !viewLayer.isNull()) {
        QPainter p(&viewLayer);
        p.setRenderHint(QPainter::Antialiasing);
        drawAreasExcept(p, -1);
        computeSumCurve();
        drawSumCurve(p);
        for (int i = 0; i < bandCount(); ++i)
            drawBandMarker(p, i, false, ringWidthAll);
        drawCrossoverHandle(p, 0, false, ringWidthAll);
        drawCrossoverHandle(p, 1, false, ringWidthAll);
        if (!eqOn)
            drawBypassCaption(p);
    }
    update();
}

void Chartview::redrawAfterEdit()
{
    if (!active)
        return;
    ensureBandLayer();
    // Starts from the cached layer, so each edit paints only the selected band's area, the sum
    // curve, markers and handles.
    viewLayer = bandLayer;
    if (!viewLayer.isNull()) {
        QPainter p(&viewLayer);
        p.setRenderHint(QPainter::Antialiasing);
        const bool band = isBandSelected();
        if (band) {
            computeBandCurve(selected);
            drawBandArea(p);
        }
        computeSumCurve();
        drawSumCurve(p);
        for (int i = 0; i < bandCount(); ++i)
            if (i != selected)
                drawBandMarker(p, i, false, ringWidthAll);
        // The selected handle is drawn last so its ring lies over the other handle.
        if (selected == highPassItem) {
            drawCrossoverHandle(p, 1, false, ringWidthAll);
            drawCrossoverHandle(p, 0, true, ringWidthAll);
        } else if (selected == lowPassItem) {
            drawCrossoverHandle(p, 0, false, ringWidthAll);
            drawCrossoverHandle(p, 1, true, ringWidthAll);
        } else {
            drawCrossoverHandle(p, 0, false, ringWidthAll);
            drawCrossoverHandle(p, 1, false, ringWidthAll);
        }
        // The selected marker goes last, above every other marker.
        if (band)
            drawBandMarker(p, selected, true, ringWidthAll);
        drawInfoText(p);
        if (!eqOn)
            drawBypassCaption(p);
    }
    update();
}

void Chartview::drawBandMarker(QPainter &p, int band, bool selectedLook, int ringWidth)
{
    if (!showMarkers || band < 0 || band >= maxBands)
        return;
    // The frequency is truncated to whole hertz first, so the marker sits where the shown integer
    // frequency would.
    const float X = xOfFreq(float(toPixel(curve.freq[band])));
    const float Y = yOfDb(curve.gain[band]);
    const int Xi = toPixel(X);
    const int Yi = toPixel(Y);
    // These boxes are what hitTest checks; they change only when a marker is drawn, so with
    // markers hidden the last ones remain.
    markerBox[band] = QRectF(Xi - 11, Yi - 11, 22, 22);
    // The Q arrows sit closer as Q rises: Q 1.2 puts them 140 pixels from the centre, Q 12 only
    // 50.
    const float a = 10.0f * (15.0f - curve.Q[band] / 1.2f);
    rightArrowBox[band] = QRectF(toPixel(X + a + 18) - 10, Yi - 11, 20, 22);
    leftArrowBox[band] = QRectF(toPixel(X - a - 18) - 10, Yi - 11, 20, 22);

    p.save();
    if (selectedLook) {
        // This brush fills the arrows, which keep a yellow outline: red while a Q drag is under
        // way, green otherwise.
        p.setBrush((qRightDrag || qLeftDrag) ? Qt::red : Qt::green);
        drawQArrows(QPointF(toPixel(X - a), Yi), QPointF(toPixel(X - a - 32), Yi), p);
        drawQArrows(QPointF(toPixel(X + a), Yi), QPointF(toPixel(X + a + 32), Yi), p);
        p.setPen(QPen(Qt::green, ringWidth));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(X - 11, Y - 11, 22, 22));
    }
    const QRectF disc(X - 8, Y - 8, 16, 16);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(bandColour(band));
    p.drawEllipse(disc);
    p.setFont(QFont(fontFamily, 8, QFont::Normal));
    // Bands are numbered from 1 on screen.
    p.drawText(disc, Qt::AlignCenter, QString::number(band + 1));
    p.restore();
}

void Chartview::drawQArrows(QPointF from, QPointF to, QPainter &p)
{
    if (!showQArrows)
        return;
    // u points from from towards to, and n is its normal.
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF u(std::cos(angle), std::sin(angle));
    const QPointF n(-std::sin(angle), std::cos(angle));
    auto offset = [](QPointF base, QPointF delta) {
        return QPointF(base.x() + toPixel(delta.x()), base.y() + toPixel(delta.y()));
    };
    // The head is a triangle with its tip on to, 20 pixels long and 20 wide; each offset is
    // truncated to whole pixels.
    const QPointF b = offset(to, -20 * u + 10 * n);
    const QPointF c = offset(to, -20 * u - 10 * n);
    // For a horizontal arrow the shaft lies 4 pixels either side of the axis and runs back to
    // from's x.
    const QPointF shaft1 = offset(c, (20.0 / 3.0) * n);
    const QPointF shaft2 = offset(b, -(20.0 / 3.0) * n);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::yellow, 1));
    p.drawPolygon(QPolygonF({to, b, c}));
    p.drawPolygon(
        QPolygonF({shaft1, shaft2, QPointF(from.x(), shaft2.y()), QPointF(from.x(), shaft1.y())}));
    p.restore();
}

float Chartview::crossoverFreq(int side) const
{
    // Any side other than 0 reads the low-pass frequency.
    return side == 0 ? curve.hpFreq : curve.lpFreq;
}

void Chartview::drawCrossoverHandle(QPainter &p, int side, bool selectedLook, int ringWidth)
{
    const bool visible = side == 0 ? hpHandleVisible : lpHandleVisible;
    // A count of -1 hides both handles, and a count of 0 hides only the low-pass one.
    if (!visible || curve.count < side)
        return;
    // Handles sit on the 0 dB line at their frequency.
    const QPointF centre(xOfFreq(crossoverFreq(side)), zeroDbY);
    p.save();
    if (selectedLook) {
        p.setPen(QPen(Qt::green, ringWidth));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(centre - QPointF(11, 11), QSizeF(22, 22)));
    }
    QRadialGradient gradient(centre, 8);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(0.895735, side == 0 ? Qt::red : Qt::green);
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(gradient);
    p.drawEllipse(QRectF(centre - QPointF(8, 8), QSizeF(16, 16)));
    p.restore();
    // handleBox is kept for hitTest and, like the marker boxes, changes only when the handle is
    // drawn.
    handleBox[side] = QRectF(centre - QPointF(10, 10), QSizeF(20, 20));
}

QString Chartview::infoText() const
{
    // Example: a band at 1000 Hz, -3.5 dB and Q 1.4 reads "F:1000  G:-3.5  Q:1.4"; a handle at 80
    // Hz reads "F:80".
    if (isBandSelected())
        return QStringLiteral("F:%1  G:%2  Q:%3")
            .arg(toPixel(curve.freq[selected]))
            .arg(double(curve.gain[selected]), 0, 'f', 1)
            .arg(double(curve.Q[selected]), 0, 'f', 1);
    if (selected == highPassItem || selected == lowPassItem)
        return QStringLiteral("F:%1").arg(toPixel(crossoverFreq(selected == highPassItem ? 0 : 1)));
    return QString();
}

void Chartview::drawInfoText(QPainter &p)
{
    if (selected < 0)
        return;
    const QString text = infoText();
    if (text.isEmpty())
        return;
    infoPos.setX(plotLeft + 0.2231435513142097 * pxPerLn);
    QFont font(fontFamily);
    font.setBold(true);
    // The text is 3 dB tall on the plot's scale, and at least 1 pixel.
    font.setPixelSize(qMax(1, toPixel(3 * pxPerDb)));
    p.save();
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(infoPos, text);
    p.restore();
}

void Chartview::drawBypassCaption(QPainter &p)
{
    QFont font(fontFamily);
    font.setBold(true);
    // The caption is 12 dB tall and centred in the plot.
    font.setPixelSize(qMax(1, toPixel(12 * pxPerDb)));
    p.save();
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(plotRect(), Qt::AlignCenter,
               geqCaption ? QStringLiteral("GEQ BYPASS") : QStringLiteral("EQ BYPASS"));
    p.restore();
}

// ---- interface -----------------------------------------------------------

void Chartview::setCurveData(EqCurveBlock block)
{
    curve = block;
    // Only the bands in use are clamped to bandFreqMin to bandFreqMax; crossover frequencies are
    // taken as given.
    for (int i = 0; i < bandCount(); ++i)
        curve.freq[i] = qBound(float(bandFreqMin), curve.freq[i], float(bandFreqMax));
    redrawAll();
}

void Chartview::setActive(bool on)
{
    active = on;
    if (!on)
        return;
    // Turning on clears the selection and redraws only when widgetWidth is not -1; turning off
    // just stops later redraws.
    selected = -1;
    if (widgetWidth != -1.0f)
        redrawAll();
}

void Chartview::setEqOn(bool on)
{
    eqOn = on;
    redrawAll();
}

void Chartview::setEqOnQuiet(bool on)
{
    // Stores the state without drawing; the next redraw shows it.
    eqOn = on;
}

void Chartview::setHighPassType(int type)
{
    curve.hpType = type;
    setCrossoverType(type, 0);
    redrawAll();
}

void Chartview::setLowPassType(int type)
{
    curve.lpType = type;
    setCrossoverType(type, 1);
    redrawAll();
}

// Like the setters below it, stores a flag for the next press or redraw without drawing now.
void Chartview::setMouseEditing(bool on)
{
    mouseEditing = on;
}

void Chartview::setShowBandMarkers(bool on)
{
    showMarkers = on;
}

void Chartview::setShowQArrows(bool on)
{
    showQArrows = on;
}

void Chartview::setBandOn(bool on, int band)
{
    // Only bands 0 to 2 have a switch; other indices are ignored.
    if (band >= 0 && band < 3)
        bandOn[band] = on;
}

void Chartview::setSpareSwitch(bool on)
{
    spareSwitch = on;
}

void Chartview::setGeqCaption(bool on)
{
    geqCaption = on;
}

void Chartview::setHandlesSelectable(bool on)
{
    handlesSelectable = on;
}

void Chartview::setHighPassHandleVisible(bool on)
{
    hpHandleVisible = on;
}

void Chartview::setLowPassHandleVisible(bool on)
{
    lpHandleVisible = on;
}

int Chartview::selectedIndex()
{
    return selected;
}

void Chartview::selectPoint(int index)
{
    // Any selection change ends the Q drag look; while inactive, the index is only stored.
    qRightDrag = qLeftDrag = false;
    selected = index;
    if (!active)
        return;
    // No selection needs the full redraw, which drops the info text and the selected looks.
    if (index == -1)
        redrawAll();
    else
        redrawAfterEdit();
}

void Chartview::setSelectedFreq(float hz)
{
    if (!isBandSelected())
        return;
    // The frequency is truncated to whole hertz, then clamped.
    setBandFreqClamped(selected, toPixel(hz));
    redrawAfterEdit();
}

void Chartview::setSelectedGain(float db)
{
    if (!isBandSelected())
        return;
    curve.gain[selected] = db;
    redrawAfterEdit();
}

void Chartview::setSelectedQ(float q)
{
    if (!isBandSelected())
        return;
    curve.Q[selected] = q;
    // Marks a Q drag so the arrows draw red, as a mouse drag on them would.
    qRightDrag = qLeftDrag = true;
    redrawAfterEdit();
}

void Chartview::setBandQ(int index, float q)
{
    // Selects index even when it is not a band, and does not redraw.
    selected = index;
    if (!isBand(index))
        return;
    curve.Q[index] = q;
    qRightDrag = qLeftDrag = true;
}

int Chartview::setCrossoverFreq(int side, int hz)
{
    // Works only while selected lies between highPassItem and lowPassItem; returns the stored
    // frequency after clamping, or 0 when nothing applies. Example: with a handle selected, asking
    // the high-pass for more than hpFreqMax returns hpFreqMax.
    if (selected < highPassItem || selected > lowPassItem)
        return 0;
    setCrossoverFreqClamped(side, hz);
    redrawAfterEdit();
    if (side != 0 && side != 1)
        return 0;
    return toPixel(crossoverFreq(side));
}

void Chartview::setBandFreqClamped(int band, int hz)
{
    if (!isBand(band))
        return;
    curve.freq[band] = float(qBound(bandFreqMin, hz, bandFreqMax));
}

void Chartview::setCrossoverFreqClamped(int side, int hz)
{
    if (side == 0)
        curve.hpFreq = float(qBound(hpFreqMin, hz, hpFreqMax));
    else if (side == 1)
        curve.lpFreq = float(qBound(lpFreqMin, hz, lpFreqMax));
}

void Chartview::timerPaintIcon() {}

// ---- editing -------------------------------------------------------------

namespace
{
void extendArea(QRectF &area, const QRectF &box)
{
    // An empty area takes the box; otherwise at most one edge moves per call, the first of left,
    // top, right and bottom that the box passes.
    if (area.width() <= 0 || area.height() <= 0)
        area = box;
    else if (box.left() < area.left())
        area.setLeft(box.left());
    else if (box.top() < area.top())
        area.setTop(box.top());
    else if (box.right() > area.right())
        area.setRight(box.right());
    else if (box.bottom() > area.bottom())
        area.setBottom(box.bottom());
}
} // namespace

int Chartview::hitTest(QPointF point)
{
    // Each test starts from an empty candidate list and an empty area; a width of 0 makes the area
    // empty.
    candidates.clear();
    if (candidateArea.width() > 0 && candidateArea.height() > 0)
        candidateArea.setWidth(0);
    for (int i = 0; i < bandCount(); ++i) {
        // Every marker under the point becomes a candidate, in band order.
        if (markerBox[i].contains(point)) {
            candidates.append(i);
            qRightDrag = qLeftDrag = false;
            extendArea(candidateArea, markerBox[i]);
        }
    }
    // The selected band's arrows are drawn over the markers: one entry, last.
    if (isBandSelected()) {
        const bool right = rightArrowBox[selected].contains(point);
        const bool left = !right && leftArrowBox[selected].contains(point);
        if (right || left) {
            candidates.append(selected);
            qRightDrag = right;
            qLeftDrag = left;
            extendArea(candidateArea, right ? rightArrowBox[selected] : leftArrowBox[selected]);
        }
    }
    // A handle under the point replaces all other candidates; when both handles are under it, the
    // low-pass wins.
    if (handlesSelectable) {
        const int items[2] = {highPassItem, lowPassItem};
        for (int side = 0; side < 2; ++side) {
            if (handleBox[side].contains(point)) {
                qRightDrag = qLeftDrag = false;
                candidates.clear();
                candidates.append(items[side]);
                extendArea(candidateArea, handleBox[side]);
            }
        }
    }
    // The winner is taken off the list; what is left is the overlap pickAt can step through on the
    // next press.
    return candidates.isEmpty() ? -1 : candidates.takeLast();
}

// A repeated press on a crowded spot steps on to the next overlapping marker
// left from the press before, as long as that marker is still under the point.
int Chartview::pickAt(QPoint point)
{
    const bool stepping = !candidates.isEmpty() && candidateArea.contains(point);
    const QList<int> remaining = candidates;
    const int hit = hitTest(point);
    if (!stepping)
        return hit;
    // Example: markers 2, 5 and 7 overlap. The first press picks 7 and leaves 2 and 5; presses in
    // the area then pick 5 and then 2, and once nothing is left the cycle restarts at 7.
    for (int k = remaining.size() - 1; k >= 0; --k) {
        const int at = candidates.indexOf(remaining.at(k));
        if (at >= 0) {
            candidates = candidates.mid(0, at);
            qRightDrag = qLeftDrag = false;
            return remaining.at(k);
        }
    }
    return hit;
}

void Chartview::emitValueChange()
{
    GEQ_Param param;
    int freq = 0;
    if (isBandSelected()) {
        param.gain = curve.gain[selected];
        param.Q = curve.Q[selected];
        freq = toPixel(curve.freq[selected]);
    } else if (selected == highPassItem || selected == lowPassItem) {
        freq = toPixel(crossoverFreq(selected == highPassItem ? 0 : 1));
    }
    // Items that are neither a band nor a handle send frequency 0.
    param.setItemFreq(selected, freq);
    emit valueChange(param);
}

void Chartview::mousePressEvent(QMouseEvent *event)
{
    // Presses are ignored unless mouse editing is on; selectChang is sent even when nothing was
    // hit.
    if (!mouseEditing)
        return;
    pressed = true;
    pressPos = roundedPos(event);
    selected = pickAt(pressPos);
    emit selectChang(selected);
    // A miss clears the selected looks and takes keyboard focus.
    if (selected == -1) {
        redrawAll();
        grabbed = false;
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (isBandSelected())
        pressQ = curve.Q[selected];
    grabbed = true;
    redrawAfterEdit();
}

void Chartview::applyQDrag(int d)
{
    if (!isBandSelected())
        return;
    // Drags under 2 pixels leave Q alone; beyond that every 10 pixels lower Q by 1, held between
    // 0.3 and 15. Example: pressQ 4 and a 30-pixel drag away from the marker give Q 1.
    if (qAbs(d) > 1)
        curve.Q[selected] = qBound(minQ, pressQ - float(d) / 10.0f, maxQ);
    redrawAfterEdit();
    emitValueChange();
}

void Chartview::editSelectedBand(float freq, float gain)
{
    // The frequency is truncated to whole hertz and clamped to the band range, the gain to gainMin
    // to gainMax.
    setBandFreqClamped(selected, toPixel(freq));
    curve.gain[selected] = qBound(float(gainMin), gain, float(gainMax));
    redrawAfterEdit();
    emitValueChange();
}

void Chartview::moveHandle(int side, int x)
{
    const bool atLeft = x <= plotLeft;
    const bool atRight = x >= plotLeft + plotWidth;
    // At an edge with the handle already at that end, nothing is redrawn or sent.
    if ((atLeft && crossoverFreq(side) == minFreqHz) ||
        (atRight && crossoverFreq(side) == maxFreqHz))
        return;
    setCrossoverFreqClamped(side, toPixel(freqAtX(x)));
    redrawAfterEdit();
    emitValueChange();
}

void Chartview::mouseMoveEvent(QMouseEvent *event)
{
    // Only a left-button drag that began on an item edits.
    if (!pressed || !grabbed || selected == -1 || event->buttons() != Qt::LeftButton)
        return;
    const QPoint pos = roundedPos(event);
    if (qRightDrag) {
        // Each arrow counts movement away from the marker as positive: right for the right arrow,
        // left for the left one.
        applyQDrag(pos.x() - pressPos.x());
    } else if (qLeftDrag) {
        applyQDrag(pressPos.x() - pos.x());
    } else if (isBandSelected()) {
        // A plot with no height has no dB scale to read: the gain stays.
        const float gain =
            pxPerDb > 0 ? 12.0f - (float(pos.y()) - plotTop) / pxPerDb : curve.gain[selected];
        // The gain inverts yOfDb: a pointer 6 * pxPerDb pixels below plotTop reads 6 dB.
        editSelectedBand(freqAtX(pos.x()), gain);
    } else if (selected == highPassItem) {
        moveHandle(0, pos.x());
    } else if (selected == lowPassItem) {
        moveHandle(1, pos.x());
    }
}

void Chartview::mouseReleaseEvent(QMouseEvent *event)
{
    // Release keeps the selection and grabbed; a move edits again only after a new press.
    releasePos = roundedPos(event);
    pressed = false;
}

void Chartview::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!isBandSelected())
        return;
    event->accept();
    float &gain = curve.gain[selected];
    // Double-click toggles the band between 0 dB and the gain saved when it was last zeroed: -4.5
    // dB goes to 0, and the next double-click brings back -4.5.
    if (gain != 0.0f) {
        savedGain[selected] = gain;
        gain = 0.0f;
    } else {
        gain = savedGain[selected];
    }
    redrawAfterEdit();
    emitValueChange();
}

void Chartview::stepHandle(int side, int delta)
{
    const float freq = crossoverFreq(side) + float(delta);
    // A step into an end the handle already holds does nothing; otherwise the target is held
    // within minFreqHz to maxFreqHz and then within the side's own range.
    if ((freq <= minFreqHz && crossoverFreq(side) == minFreqHz) ||
        (freq >= maxFreqHz && crossoverFreq(side) == maxFreqHz))
        return;
    const float target = freq <= minFreqHz ? minFreqHz : freq >= maxFreqHz ? maxFreqHz : freq;
    setCrossoverFreqClamped(side, toPixel(target));
    redrawAfterEdit();
    emitValueChange();
}

void Chartview::keyPressEvent(QKeyEvent *event)
{
    // Every key is accepted, so none reaches the parent widget.
    event->accept();
    const int key = event->key();
    if (isBandSelected()) {
        float gain = curve.gain[selected];
        float freq = curve.freq[selected];
        // Up and down step 0.2 dB, right and left 1 Hz; any other key resends the band's values
        // unchanged.
        if (key == Qt::Key_Up)
            gain += 0.2f;
        else if (key == Qt::Key_Down)
            gain -= 0.2f;
        else if (key == Qt::Key_Right)
            freq += 1.0f;
        else if (key == Qt::Key_Left)
            freq -= 1.0f;
        const float target = freq <= minFreqHz ? minFreqHz : freq >= maxFreqHz ? maxFreqHz : freq;
        editSelectedBand(target, gain);
        return;
    }
    const int side = selected == highPassItem ? 0 : selected == lowPassItem ? 1 : -1;
    if (side == -1)
        return;
    if (key == Qt::Key_Right)
        stepHandle(side, 1);
    else if (key == Qt::Key_Left)
        stepHandle(side, -1);
}

void Chartview::wheelEvent(QWheelEvent *event)
{
    // The wheel is consumed so it does not reach a parent widget.
    event->accept();
}

void Chartview::paintEvent(QPaintEvent *)
{
    // Before the first redraw there is nothing to show.
    if (viewLayer.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, viewLayer);
}

void Chartview::resizeEvent(QResizeEvent *event)
{
    widgetWidth = float(event->size().width());
    widgetHeight = float(event->size().height());
    // Layout and grid come first, then the full redraw, then a reselect that redraws the selected
    // look on the new geometry.
    computeLayout();
    redrawAll();
    if (selected != -1)
        selectPoint(selected);
    emit sizeChange();
}

QRectF Chartview::markerRect(int band) const
{
    // Boxes from the last drawing; an index outside the bands gives an empty rectangle.
    return band >= 0 && band < maxBands ? markerBox[band] : QRectF();
}

QRectF Chartview::rightArrowRect(int band) const
{
    return band >= 0 && band < maxBands ? rightArrowBox[band] : QRectF();
}

QRectF Chartview::leftArrowRect(int band) const
{
    return band >= 0 && band < maxBands ? leftArrowBox[band] : QRectF();
}

QRectF Chartview::handleRect(int side) const
{
    return side == 0 || side == 1 ? handleBox[side] : QRectF();
}
