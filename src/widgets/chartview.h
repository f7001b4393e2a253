/*
 * Declares an EQ response chart widget that draws from three cached pixmaps: a grid layer, a band
 * layer and a view layer. The band layer is rebuilt only when a fresh BandLayerInputs snapshot
 * differs from the stored one. Per-band and crossover responses on the summed-curve grid are
 * cached beside the inputs they came from, so only changed entries need recomputing. Selection,
 * gain limits, colours and the editing and display switches are static, so every chart instance
 * sees the same values.
 */
#ifndef CHARTVIEW_H
#define CHARTVIEW_H

#include "eqcurveblock.h"
#include "eqmath.h"
#include "geq_param.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

class QPainter;

// EQ response chart: summed response of up to 31 bands and two crossovers
// over 20 Hz..20 kHz and +12..-30 dB, with mouse and key editing of a band or
// a crossover frequency. It holds its own copy of the band data and reports
// edits through valueChange; it never touches the parameter set.
class Chartview : public QWidget
{
    Q_OBJECT

public:
    // Taken from EqCurveBlock so that every per-band array below (gains, hit boxes, caches, layer
    // inputs) has exactly as many slots as the block it mirrors.
    static constexpr int maxBands = EqCurveBlock::maxBands;
    static constexpr int highPassItem = 100;
    static constexpr int lowPassItem = 200;

    explicit Chartview(QWidget *parent = nullptr);

    // Loading and switching.
    void setCurveData(EqCurveBlock block);
    void setActive(bool on);
    void redrawAll();
    void redrawAfterEdit();
    void setEqOn(bool on);
    void setEqOnQuiet(bool on);
    void setHighPassType(int type);
    void setLowPassType(int type);

    // Flags shared by every chart.
    static void setMouseEditing(bool on);
    static void setShowBandMarkers(bool on);
    static void setShowQArrows(bool on);
    // Flags of this chart.
    void setBandOn(bool on, int band);
    void setSpareSwitch(bool on);
    void setGeqCaption(bool on);
    void setHandlesSelectable(bool on);
    void setHighPassHandleVisible(bool on);
    void setLowPassHandleVisible(bool on);

    // Selection and the selected item.
    static int selectedIndex();
    void selectPoint(int index);
    void setSelectedFreq(float hz);
    void setSelectedGain(float db);
    void setSelectedQ(float q);
    void setBandQ(int index, float q);
    int setCrossoverFreq(int side, int hz);
    void setBandFreqClamped(int band, int hz);
    void setCrossoverFreqClamped(int side, int hz);

    int hitTest(QPointF point);

    // Response arithmetic on this chart's band data.
    static float bandFreqAt72(int i);
    static float bandFreqAt24(int i);
    static float peakingGainDb(float f, float f0, float Q, float A);
    static float lowShelfGainDb(float f, float f0, float Q, float A);
    static float highShelfGainDb(float f, float f0, float Q, float A);
    static float highPassSectionDb(float f, float fc, float Q);
    static float lowPassSectionDb(float f, float fc, float Q);
    float crossoverGainDb(float f) const;
    void setCrossoverType(int type, int side);
    void computeSumCurve();
    void computeBandCurve(int band);
    void drawSumCurve(QPainter &p);
    void drawBandArea(QPainter &p);

    // Read access for the pages' checks and for tests.
    const EqCurveBlock &curveData() const { return curve; }
    QRectF plotRect() const { return QRectF(plotLeft, plotTop, plotWidth, plotHeight); }
    int plotBottomY() const { return plotBottom; }
    int plotRightX() const { return plotRight; }
    float zeroDbLine() const { return zeroDbY; }
    float pixelsPerDb() const { return pxPerDb; }
    float pixelsPerLn() const { return pxPerLn; }
    float xOfFreq(float hz) const;
    float yOfDb(float db) const;
    QRectF markerRect(int band) const;
    QRectF rightArrowRect(int band) const;
    QRectF leftArrowRect(int band) const;
    QRectF handleRect(int side) const;
    QColor bandColour(int band) const;
    QString infoText() const;
    const QList<QPointF> &sumCurvePoints() const { return sumPoints; }
    const QList<QPointF> &bandCurvePoints() const { return bandPoints; }
    const QPixmap &picture() const { return viewLayer; }
    bool isEqOn() const { return eqOn; }
    bool isActive() const { return active; }

    // Class-wide: one selection for every chart; pages may reset it to -1.
    static inline int selected = -1;
    // These defaults match the per-instance maxDb and minDb at the bottom of the class, 12 and
    // -30.
    static inline int gainMax = 12;
    static inline int gainMin = -30;
    static inline bool showMarkers = true;
    static inline bool mouseEditing = true;
    static inline bool showQArrows = true;
    // An alpha of 80 out of 255 makes band areas about 31% opaque, so overlapping areas and the
    // grid stay visible through them.
    static inline QColor areaColour = QColor(255, 0, 0, 80);
    static inline QColor curveColour = QColor(0, 255, 0);

signals:
    void valueChange(GEQ_Param);
    void RangeChange();
    void selectChang(int);
    void sizeChange();

public slots:
    void timerPaintIcon();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Per-band responses on the summed-curve grid, kept with the inputs they
    // were computed from so an edit recomputes only the band it changed.
    struct SumGridCache {
        float f0 = 0.0f;
        float Q = 0.0f;
        float A = 0.0f;
        // The default of -1 together with valid false means a fresh cache never counts as matching
        // any band's inputs.
        int type = -1;
        bool valid = false;
        // This array has no initialiser, so its values mean something only after valid has been
        // set true.
        float db[eqmath::sumGridSize];
    };
    struct CrossoverCache {
        float hpFreq = 0.0f;
        float lpFreq = 0.0f;
        // Holds one Q per filter-section slot, so it can be compared entry by entry with
        // hpSectionQ and lpSectionQ.
        float hpQ[eqmath::sectionSlots] = {};
        float lpQ[eqmath::sectionSlots] = {};
        bool valid = false;
        float db[eqmath::sumGridSize];
    };
    // Everything the band layer is drawn from; the layer is redrawn only when
    // this differs, whichever way the selection or a band was changed.
    struct BandLayerInputs {
        bool built = false;
        qint64 grid = 0;
        // Stored as a packed QRgb so that comparing colours is a plain integer equality.
        QRgb colour = 0;
        // Defaults to -1, which is not a band index, so by default no band counts as skipped.
        int skipped = -1;
        int count = 0;
        // These arrays are zero-filled, so slots past count compare equal between any two
        // snapshots.
        float f0[maxBands] = {};
        float Q[maxBands] = {};
        float A[maxBands] = {};
        int type[maxBands] = {};
        bool operator==(const BandLayerInputs &o) const;
    };

    void computeLayout();
    void drawGrid();
    void initBandColours();
    BandLayerInputs currentBandLayerInputs() const;
    void ensureBandLayer();
    int pickAt(QPoint point);
    void drawBandMarker(QPainter &p, int band, bool selectedLook, int ringWidth);
    void drawQArrows(QPointF from, QPointF to, QPainter &p);
    void drawCrossoverHandle(QPainter &p, int side, bool selectedLook, int ringWidth);
    void drawInfoText(QPainter &p);
    void drawBypassCaption(QPainter &p);
    void drawAreasExcept(QPainter &p, int skipped);

    int bandCount() const;
    bool isBand(int item) const;
    bool isBandSelected() const;
    float bandAmplitude(int band) const;
    float bandResponse(int band, float f, float A) const;
    const float *bandSumResponse(int band);
    const float *crossoverSumResponse();
    float freqAtX(int x) const;
    float crossoverFreq(int side) const;
    void emitValueChange();
    void editSelectedBand(float freq, float gain);
    void moveHandle(int side, int x);
    void stepHandle(int side, int delta);
    void applyQDrag(int d);

    // The grid is drawn once per size; the band layer sits on top of it, and viewLayer is the
    // composed image that picture() exposes.
    QPixmap gridLayer;
    QPixmap bandLayer;
    // The snapshot the current bandLayer was drawn from, compared against currentBandLayerInputs()
    // to decide whether a redraw is needed.
    BandLayerInputs bandLayerInputs;
    QPixmap viewLayer;
    int plotBottom = 0;
    int plotRight = 0;
    int bandFreqMax = 20000, bandFreqMin = 20;
    int lpFreqMin = 20, lpFreqMax = 20000;
    int hpFreqMax = 20000, hpFreqMin = 20;
    bool hpHandleVisible = true, lpHandleVisible = true;
    // One slot per band, zeroed at construction.
    float savedGain[maxBands] = {};
    float zeroDbY = 0.0f;
    float pressQ = 0.0f;
    QColor bandColours[16];
    QPoint pressPos, releasePos;
    QRectF markerBox[maxBands];
    QRectF rightArrowBox[maxBands], leftArrowBox[maxBands];
    // Index 0 and index 1 hold the two crossover handles, one per side.
    QRectF handleBox[2];
    // Starts as an empty rectangle, so it contains no point until it is given a size.
    QRectF candidateArea = QRectF(0, 0, 0, 0);
    bool grabbed = false;
    bool pressed = false;
    bool eqOn = false;
    bool active = true;
    bool handlesSelectable = false;
    bool qRightDrag = false, qLeftDrag = false;
    bool geqCaption = true;
    bool bandOn[3] = {true, true, true};
    bool spareSwitch = false;
    QList<int> candidates;
    QPointF infoPos = QPointF(0, 0);
    int maxDb = 12, minDb = -30;
    // These start at -1, a size no widget can have, so the first real size always counts as a
    // change.
    float widgetHeight = -1.0f, widgetWidth = -1.0f;
    float plotLeft = 0.0f, plotTop = 0.0f, plotWidth = 0.0f, plotHeight = 0.0f;
    int labelFontSize = 8;
    int labelWidth = 20;
    // These margins are in pixels and surround the plot area whose origin and size are held in
    // plotLeft, plotTop, plotWidth and plotHeight.
    float leftMargin = 20.0f, rightMargin = 10.0f, bottomMargin = 15.0f, topMargin = 10.0f;
    float pxPerDb = 0.0f;
    float pxPerLn = 0.0f;
    float hpSectionQ[eqmath::sectionSlots] = {};
    float lpSectionQ[eqmath::sectionSlots] = {};
    // These start at -1, which lies outside any widget coordinate.
    float lastX = -1.0f, lastY = -1.0f;
    QList<QPointF> sumPoints, bandPoints;
    QPolygonF clipRun;
    EqCurveBlock curve;

    // Indexed by band number, so the cache for band i sits beside band i of curve.
    SumGridCache sumCache[maxBands];
    CrossoverCache crossoverCache;
};

#endif // CHARTVIEW_H
