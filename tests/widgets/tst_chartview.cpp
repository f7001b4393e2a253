/*
 * Tests for Chartview, the EQ plot widget: its layout arithmetic, drawn pixels, the summed curve,
 * mouse and key editing, setters and clamping, and that partial redraws match a chart drawn from
 * scratch. Each test builds a shown chart through makeChart, which loads an EqCurveBlock while
 * inactive and then activates it. init resets the static selection and display switches, which
 * every chart shares and which outlive any one test. Edits are observed through valueChange, whose
 * GEQ_Param packs the item index into the high 16 bits of itemFreq and the frequency into the low
 * bits, and through selectChang and the static selection.
 */
#include "chartview.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <cstring>
#include <memory>

// Lets EqCurveBlock travel in a QVariant.
Q_DECLARE_METATYPE(EqCurveBlock)

class TestChartview : public QObject
{
    Q_OBJECT

private:
    // Every slot gets 1 kHz, 0 dB, Q 4 and type 0, so only count decides how many bands take part;
    // count -1 and 0 are used below to tell handles and bands apart.
    static EqCurveBlock flatBlock(int count)
    {
        EqCurveBlock b;
        for (int i = 0; i < EqCurveBlock::maxBands; ++i) {
            b.freq[i] = 1000.0f;
            b.gain[i] = 0.0f;
            b.Q[i] = 4.0f;
            b.type[i] = 0;
        }
        b.hpFreq = 20.0f;
        b.lpFreq = 20000.0f;
        b.hpType = 0;
        b.lpType = 0;
        b.count = count;
        return b;
    }

    // Six spread bands, of which the markers of bands 2 and 5 overlap.
    static EqCurveBlock overlappingBlock()
    {
        // Frequencies 300, 600, 900, 1200, 1500 and 1800 Hz, then bands 2 and 5 are moved to 1000
        // and 1040 Hz, close enough for their 22-pixel markers to overlap.
        EqCurveBlock block = flatBlock(6);
        for (int i = 0; i < 6; ++i)
            block.freq[i] = 100.0f * (i + 1) * 3;
        block.freq[2] = 1000.0f;
        block.freq[5] = 1040.0f;
        return block;
    }

    // A shown chart at the form's size with the block loaded, as a page does it.
    static std::unique_ptr<Chartview> makeChart(const EqCurveBlock &block, QSize size = {670, 210})
    {
        // The window must be exposed before drawing, or the picture stays empty; on failure
        // nullptr comes back and each caller QVERIFYs it.
        auto chart = std::make_unique<Chartview>(nullptr);
        chart->resize(size);
        chart->show();
        if (!QTest::qWaitForWindowExposed(chart.get()))
            return nullptr;
        // Configured while inactive and activated last, so the chart draws once with everything in
        // place.
        chart->setActive(false);
        chart->setHandlesSelectable(true);
        chart->setEqOnQuiet(true);
        chart->setCurveData(block);
        chart->setActive(true);
        return chart;
    }

    static QPoint centreOf(const QRectF &box) { return box.center().toPoint(); }

    static void press(Chartview *c, QPoint at)
    {
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, at);
    }

    static void moveTo(Chartview *c, QPoint at)
    {
        // Sent directly with the left button reported as held; the drag code acts only on a
        // left-button move (see dragOnlyWithLeftButton).
        QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c, &move);
    }

    static void release(Chartview *c, QPoint at)
    {
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, at);
    }

    static GEQ_Param lastParam(const QSignalSpy &spy)
    {
        // The GEQ_Param of the latest valueChange; the caller must make sure there was one.
        return spy.last().at(0).value<GEQ_Param>();
    }

    static bool finite(const QList<QPointF> &points)
    {
        for (const QPointF &p : points)
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                return false;
        return true;
    }

    // Bands spread over the range with differing gains, like an input's
    // graphic EQ, so that every band's area shows.
    static EqCurveBlock graphicBlock()
    {
        // Frequencies run from 20 Hz at band 0 to about 16 kHz at band 27, since 20 * 2^(27/2.8)
        // is about 15990. Gains (i*7)%13 - 6 stay in -6..6, e.g. band 1 is +1 dB and band 2 is -5
        // dB.
        EqCurveBlock b = flatBlock(28);
        for (int i = 0; i < 28; ++i) {
            b.freq[i] = 20.0f * std::pow(2.0f, i / 2.8f);
            b.gain[i] = float((i * 7) % 13) - 6.0f;
        }
        return b;
    }

    // What a chart shows when it draws the same data and the same selection
    // from scratch: a fresh chart, the selection made with selectPoint, and
    // red Q arrows when the Q was the last thing set.
    static QImage properPicture(const Chartview &chart, bool redArrows, int offBand)
    {
        // Read first: makeChart activates the fresh chart, and activation can reset the shared
        // selection.
        const int selection = Chartview::selected;
        const EqCurveBlock data = chart.curveData();
        auto fresh = makeChart(data, chart.size());
        if (!fresh)
            return QImage();
        // The band's on/off state is not part of curveData, so it has to be applied again.
        if (offBand >= 0)
            fresh->setBandOn(false, offBand);
        fresh->setEqOn(chart.isEqOn());
        fresh->selectPoint(selection);
        if (redArrows)
            fresh->setSelectedQ(data.Q[selection]);
        return fresh->picture().toImage();
    }

    static int differingPixels(const QImage &a, const QImage &b)
    {
        // -1 for a size mismatch, so that a comparison with 0 fails.
        if (a.size() != b.size())
            return -1;
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }

    // The graphic-EQ panel's Q-type switch as the input page mirrors it.
    static void switchQType(Chartview *c, float q)
    {
        // Each setBandQ also selects its band, so after the loop band 27 is selected;
        // QTypeThenFader relies on that.
        Chartview::selected = -1;
        for (int b = 0; b < 28; ++b)
            c->setBandQ(b, q);
        c->redrawAll();
    }

    enum Sequence {
        QTypeThenFader,
        FaderQTypeFader,
        BandQMovesSelection,
        BandQOnSelectedBand,
        PressThenBandQ,
        SelectionMovedElsewhere,
        NewDataUnderSelection,
        BandSwitchedOff,
        BandQThenHandle,
    };

    // Each case ends with a known selection, and the data row lists it as the expected
    // selectedIndex.
    static void runSequence(Chartview *c, Sequence s)
    {
        switch (s) {
        case QTypeThenFader:
            switchQType(c, 8.0f);
            c->setSelectedGain(4.5f); // band 27 is already selected
            break;
        case FaderQTypeFader:
            c->selectPoint(27);
            c->setSelectedGain(3.0f);
            switchQType(c, 8.0f);
            c->setSelectedGain(-2.0f);
            break;
        case BandQMovesSelection:
            c->selectPoint(5);
            // setBandQ moves the selection from 5 to 9, so the gain lands on band 9.
            c->setBandQ(9, 2.0f);
            c->setSelectedGain(6.0f);
            break;
        case BandQOnSelectedBand:
            c->selectPoint(5);
            c->setSelectedGain(3.0f);
            c->setBandQ(5, 2.0f);
            c->setSelectedFreq(700.0f);
            break;
        case PressThenBandQ:
            press(c, centreOf(c->markerRect(20)));
            release(c, centreOf(c->markerRect(20)));
            c->setBandQ(7, 1.0f);
            c->setSelectedQ(3.0f);
            break;
        case SelectionMovedElsewhere:
            c->selectPoint(2);
            // The static is changed behind the chart's back; the following setter must act on band
            // 6.
            Chartview::selected = 6; // another chart or the page changed it
            c->setSelectedFreq(500.0f);
            break;
        case NewDataUnderSelection: {
            c->selectPoint(3);
            EqCurveBlock b = c->curveData();
            for (int i = 0; i < 28; ++i)
                b.gain[i] = -b.gain[i];
            // The selection is kept across new data; the next gain goes to band 3.
            c->setCurveData(b);
            c->setSelectedGain(1.0f);
            break;
        }
        case BandSwitchedOff:
            c->selectPoint(3);
            c->setBandOn(false, 0);
            c->setSelectedGain(2.0f);
            break;
        case BandQThenHandle:
            c->setBandQ(4, 2.0f);
            // Set directly after setBandQ picked band 4, so the crossover setter sees the low-pass
            // handle.
            Chartview::selected = Chartview::lowPassItem;
            c->setCrossoverFreq(1, 9000);
            break;
        }
    }

private slots:
    void init()
    {
        // Shared by all charts and kept across tests, so every test starts from the same state.
        Chartview::selected = -1;
        Chartview::setMouseEditing(true);
        Chartview::setShowBandMarkers(true);
        Chartview::setShowQArrows(true);
    }

    void layoutAtFormSize()
    {
        // At 670x210 the plot is inset 25 px left, 15 top, 15 right and 20 bottom. 42 dB (+12 to
        // -30) span 175 px, which puts 0 dB at 15 + 12*175/42 = 65. Three decades span 630 px, so
        // 1 kHz sits at 25 + 210*log10(50), about 381.8.
        auto chart = makeChart(flatBlock(0));
        QVERIFY(chart);
        QCOMPARE(chart->plotRect(), QRectF(25, 15, 630, 175));
        QVERIFY(qAbs(chart->pixelsPerDb() - 175.0f / 42.0f) < 1e-5f);
        QCOMPARE(chart->zeroDbLine(), 65.0f);
        QCOMPARE(chart->plotBottomY(), 190);
        QCOMPARE(chart->plotRightX(), 655);
        QVERIFY(qAbs(chart->xOfFreq(1000.0f) - 381.8f) < 0.05f);
        QVERIFY(qAbs(chart->xOfFreq(20000.0f) - 655.0f) < 1e-3f);
        QVERIFY(qAbs(chart->xOfFreq(20.0f) - 25.0f) < 1e-3f);
        QCOMPARE(chart->yOfDb(12.0f), 15.0f);
        QVERIFY(qAbs(chart->yOfDb(-30.0f) - 190.0f) < 1e-3f);

        QSignalSpy range(chart.get(), &Chartview::RangeChange);
        QSignalSpy size(chart.get(), &Chartview::sizeChange);
        // Doubling the size keeps the insets: 1340-40 = 1300 wide and 420-35 = 385 high; each
        // resize reports once on both signals.
        chart->resize(1340, 420);
        QTRY_COMPARE(size.count(), 1);
        QCOMPARE(range.count(), 1);
        QCOMPARE(chart->plotRect(), QRectF(25, 15, 1300, 385));
        QCOMPARE(chart->picture().size(), QSize(1340, 420));
    }

    void gridPicture()
    {
        auto chart = makeChart(flatBlock(-1));
        QVERIFY(chart);
        const QImage image = chart->picture().toImage();
        // The background colour, away from all grid lines.
        QCOMPARE(image.pixel(3, 3), qRgb(25, 25, 25));
        // The 0 dB line is solid white, the +3 dB line faint.
        QVERIFY(qRed(image.pixel(200, 65)) > 200);
        // Row 27, 12.5 px (3 dB) below the top edge.
        const int faint = qRed(image.pixel(200, 15 + int(3 * 175.0f / 42.0f)));
        QVERIFY(faint > 40 && faint < 200);
        // No frequency line between 1 kHz and 2 kHz, on a row without a level line.
        const int y = 15 + int(4.5f * 175.0f / 42.0f);
        // Row 33 is 4.5 dB under the top edge, between level lines; the x loop stays one or two
        // pixels inside the two frequency lines.
        for (int x = int(chart->xOfFreq(1000.0f)) + 2; x < int(chart->xOfFreq(2000.0f)) - 1; ++x)
            QCOMPARE(image.pixel(x, y), qRgb(25, 25, 25));
    }

    void handlesNeedBandBlock()
    {
        // With count -1 no high-pass handle is drawn near 100 Hz; count 0 draws it, in red.
        EqCurveBlock block = flatBlock(-1);
        block.hpFreq = 100.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        const QPoint spot(int(chart->xOfFreq(100.0f)) + 4, 62);
        QCOMPARE(chart->picture().toImage().pixel(spot), qRgb(25, 25, 25));
        block.count = 0;
        chart->setCurveData(block);
        const QRgb handle = chart->picture().toImage().pixel(spot);
        QVERIFY(qRed(handle) > 150 && qGreen(handle) < 100);
    }

    void clippedCurveRestartsOnEdge()
    {
        EqCurveBlock block = flatBlock(2);
        // Two bands of +12 dB with Q 1 at 1 kHz sum to more than the +12 dB top, so the curve
        // leaves the plot and must come back in along the top edge.
        block.gain[0] = block.gain[1] = 12.0f;
        block.Q[0] = block.Q[1] = 1.0f;
        Chartview::setShowBandMarkers(false);
        auto chart = makeChart(block);
        QVERIFY(chart);
        const QImage image = chart->picture().toImage();
        auto isCurve = [&](int x, int y) {
            const QRgb p = image.pixel(x, y);
            return qGreen(p) > 150 && qRed(p) < 150;
        };
        // Above +12 dB near 1 kHz nothing of the curve lies inside the plot.
        const int peak = int(chart->xOfFreq(1000.0f));
        for (int y = 20; y < 60; ++y)
            QVERIFY(!isCurve(peak, y));
        // Both runs end on the top edge, and far away the curve is at 0 dB.
        int onTop = 0;
        for (int x = 30; x < 650; ++x)
            onTop += isCurve(x, 15) || isCurve(x, 14);
        QVERIFY(onTop > 0);
        // At 25 Hz and 18 kHz both bands add almost nothing, so the curve is at the 0 dB row 65,
        // or one row above.
        QVERIFY(isCurve(int(chart->xOfFreq(25.0f)), 65) || isCurve(int(chart->xOfFreq(25.0f)), 64));
        QVERIFY(isCurve(int(chart->xOfFreq(18000.0f)), 65) ||
                isCurve(int(chart->xOfFreq(18000.0f)), 64));
    }

    void curvePassesThroughBandPoint()
    {
        EqCurveBlock block = flatBlock(1);
        block.gain[0] = 6.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        const QImage image = chart->picture().toImage();
        // The summed curve at 1 kHz sits at +6 dB, 25 pixels above 0 dB; the
        // marker covers it, so look a little to the side on the curve.
        const float x = chart->xOfFreq(1300.0f);
        bool green = false;
        // The expected row comes from the same peaking formula the chart uses, at 1.3 kHz, clear
        // of the marker at 1 kHz.
        const int y = int(chart->yOfDb(peakingGainDb(1300.0f)));
        for (int dy = -2; dy <= 2; ++dy) {
            const QRgb p = image.pixel(int(x), y + dy);
            green |= qGreen(p) > 200 && qRed(p) < 120;
        }
        QVERIFY(green);
    }

    static float peakingGainDb(float f)
    {
        // Band 0 of curvePassesThroughBandPoint: 1 kHz, Q 4, +6 dB.
        return Chartview::peakingGainDb(f, 1000.0f, 4.0f, eqmath::amplitude(6.0f));
    }

    void sumCurveTotals()
    {
        EqCurveBlock block = flatBlock(2);
        block.gain[0] = 6.0f;
        block.freq[1] = 200.0f;
        block.gain[1] = -4.0f;
        block.type[1] = 1;
        block.hpType = 1;
        block.hpFreq = 80.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        // The summed curve has 717 points regardless of the band count; every 50th (0, 50, ...,
        // 700) is checked against the band formulas plus the crossover gain.
        const QList<QPointF> &pts = chart->sumCurvePoints();
        QCOMPARE(pts.size(), 717);
        for (int i = 0; i < pts.size(); i += 50) {
            // The point's frequency comes from the chart's own grid, counted from
            // eqmath::sumGridFirst.
            const float f = Chartview::bandFreqAt72(eqmath::sumGridFirst + i);
            float s = 0.0f;
            s += Chartview::peakingGainDb(f, 1000.0f, 4.0f, eqmath::amplitude(6.0f));
            s += Chartview::lowShelfGainDb(f, 200.0f, 4.0f, eqmath::amplitude(-4.0f));
            const float total = s + chart->crossoverGainDb(f);
            QCOMPARE(float(pts.at(i).y()), chart->yOfDb(total));
            QCOMPARE(float(pts.at(i).x()), chart->xOfFreq(f));
        }
    }

    void switchedOffBandsAddNothing()
    {
        EqCurveBlock block = flatBlock(4);
        for (int i = 0; i < 4; ++i) {
            block.gain[i] = 9.0f;
            block.freq[i] = 100.0f * (i + 1);
        }
        auto chart = makeChart(block);
        QVERIFY(chart);
        // Bands 0 to 2 are switched off, so only band 3 at 400 Hz, +9 dB remains; this must equal
        // a chart whose data contains just that gain.
        for (int b = 0; b < 3; ++b)
            chart->setBandOn(false, b);
        chart->redrawAll();
        auto reference = makeChart(flatBlock(0));
        EqCurveBlock only3 = flatBlock(4);
        only3.gain[3] = 9.0f;
        only3.freq[3] = 400.0f;
        reference->setCurveData(only3);
        QCOMPARE(chart->sumCurvePoints(), reference->sumCurvePoints());
    }

    void markerBoxAndColour()
    {
        auto chart = makeChart(flatBlock(1));
        QVERIFY(chart);
        // The 22 px box is centred on the band point: x 381 (from 381.8) - 11 = 370, y 65 - 11 =
        // 54.
        QCOMPARE(chart->markerRect(0), QRectF(370, 54, 22, 22));
        const QImage image = chart->picture().toImage();
        QCOMPARE(image.pixel(376, 60), qRgb(170, 0, 0));
        QCOMPARE(chart->bandColour(0), QColor(170, 0, 0));
        QCOMPARE(chart->bandColour(14), QColor(94, 62, 94));
        // A band index past the colour table still gets a valid colour.
        QVERIFY(chart->bandColour(30).isValid());
    }

    void itemFreqPacking()
    {
        EqCurveBlock block = flatBlock(4);
        block.lpFreq = 5000.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        QSignalSpy spy(chart.get(), &Chartview::valueChange);
        chart->selectPoint(3);
        // A key with no effect still reports the selected item, packed 3 << 16 | 1000 = 197608.
        QTest::keyClick(chart.get(), Qt::Key_F1); // changes nothing, still reports
        QCOMPARE(spy.count(), 1);
        QCOMPARE(lastParam(spy).itemFreq, 197608);
        QCOMPARE(lastParam(spy).Q, 4.0f);
        chart->selectPoint(Chartview::lowPassItem);
        // Left then Right brings lpFreq back to 5000; the two keys report twice. 13112200 splits
        // into 200 << 16 and 5000, and a handle reports gain and Q as 0.
        QTest::keyClick(chart.get(), Qt::Key_Left);
        QTest::keyClick(chart.get(), Qt::Key_Right);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(lastParam(spy).itemFreq, 13112200);
        QCOMPARE(lastParam(spy).gain, 0.0f);
        QCOMPARE(lastParam(spy).Q, 0.0f);
    }

    void pressSelectsMarker()
    {
        EqCurveBlock block = flatBlock(3);
        block.freq[1] = 200.0f;
        block.freq[2] = 5000.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        QSignalSpy select(chart.get(), &Chartview::selectChang);
        press(chart.get(), centreOf(chart->markerRect(1)));
        release(chart.get(), centreOf(chart->markerRect(1)));
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.last().at(0).toInt(), 1);
        QCOMPARE(Chartview::selectedIndex(), 1);
        QVERIFY(chart->infoText().startsWith(QStringLiteral("F:200  G:0.0  Q:4.0")));

        // A press on empty area clears the shared selection and reports -1.
        press(chart.get(), QPoint(600, 170)); // empty area
        QCOMPARE(select.count(), 2);
        QCOMPARE(select.last().at(0).toInt(), -1);
        QCOMPARE(Chartview::selectedIndex(), -1);
    }

    void overlappingMarkersStep()
    {
        auto chart = makeChart(overlappingBlock());
        QVERIFY(chart);
        // Halfway between the two marker centres is a point both markers contain.
        const QPoint spot = (centreOf(chart->markerRect(2)) + centreOf(chart->markerRect(5))) / 2;
        QVERIFY(chart->markerRect(2).contains(spot) && chart->markerRect(5).contains(spot));
        press(chart.get(), spot);
        release(chart.get(), spot);
        // The first press picks band 5; each further press on the same spot switches between the
        // markers under it.
        QCOMPARE(Chartview::selectedIndex(), 5);
        press(chart.get(), spot);
        release(chart.get(), spot);
        QCOMPARE(Chartview::selectedIndex(), 2);
        press(chart.get(), spot);
        release(chart.get(), spot);
        QCOMPARE(Chartview::selectedIndex(), 5);
    }

    void handlesWinWhenSelectable()
    {
        EqCurveBlock block = flatBlock(1);
        block.lpFreq = 1000.0f; // under band 0's marker
        auto chart = makeChart(block);
        QVERIFY(chart);
        // handleRect(1) is the low-pass handle, lying on band 0's marker.
        const QPoint spot = centreOf(chart->handleRect(1));
        QVERIFY(chart->markerRect(0).contains(spot));
        press(chart.get(), spot);
        QCOMPARE(Chartview::selectedIndex(), int(Chartview::lowPassItem));
        release(chart.get(), spot);
        chart->setHandlesSelectable(false);
        // A press on empty area first drops the stepping candidates left by the earlier press on
        // the spot.
        press(chart.get(), QPoint(500, 170)); // clears the candidates
        press(chart.get(), spot);
        QCOMPARE(Chartview::selectedIndex(), 0);
    }

    // Drags leave the plot on each side and the value stops at the range edge: gain at +12 or -30
    // dB, frequency at 20 Hz or 20 kHz.
    void dragBand_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<float>("freq");
        QTest::addColumn<float>("gain");
        // Pixel 382 reads as 1002 Hz at this size.
        QTest::newRow("above plot") << QPoint(382, 2) << 1002.0f << 12.0f;
        QTest::newRow("below plot") << QPoint(382, 205) << 1002.0f << -30.0f;
        QTest::newRow("left of plot") << QPoint(10, 65) << 20.0f << 0.0f;
        QTest::newRow("right of plot") << QPoint(665, 65) << 20000.0f << 0.0f;
    }

    void dragBand()
    {
        QFETCH(QPoint, to);
        QFETCH(float, freq);
        QFETCH(float, gain);
        auto chart = makeChart(flatBlock(1));
        QVERIFY(chart);
        QSignalSpy spy(chart.get(), &Chartview::valueChange);
        const QPoint from = centreOf(chart->markerRect(0));
        press(chart.get(), from);
        // A vertical move first, then the horizontal one; each move reports once, hence two
        // reports.
        moveTo(chart.get(), QPoint(from.x(), to.y()));
        moveTo(chart.get(), to);
        release(chart.get(), to);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(chart->curveData().freq[0], freq);
        // The gain comes from a pixel row, so 0.13 dB of rounding is allowed.
        QVERIFY(qAbs(chart->curveData().gain[0] - gain) < 0.13f);
        QCOMPARE(lastParam(spy).gain, chart->curveData().gain[0]);
        // The low 16 bits of itemFreq hold the whole-number frequency.
        QCOMPARE(lastParam(spy).itemFreq & 0xFFFF, int(freq) & 0xFFFF);
        // Moves after the release do nothing.
        moveTo(chart.get(), from);
        QCOMPARE(spy.count(), 2);
    }

    void dragOnlyWithLeftButton()
    {
        auto chart = makeChart(flatBlock(1));
        QVERIFY(chart);
        QSignalSpy spy(chart.get(), &Chartview::valueChange);
        const QPoint from = centreOf(chart->markerRect(0));
        press(chart.get(), from);
        // Right held together with left does not count as a drag.
        QMouseEvent move(QEvent::MouseMove, QPoint(300, 100), Qt::NoButton,
                         Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(chart.get(), &move);
        QCOMPARE(spy.count(), 0);
    }

    void qArrowDrag_data()
    {
        // Dragging the right arrow 25 px outward turns Q 4 into 1.5; dragging back raises Q; Q
        // stops at 0.3 and 15. The left arrow mirrors it, with negative dx outward.
        QTest::addColumn<bool>("right");
        QTest::addColumn<float>("startQ");
        QTest::addColumn<int>("dx");
        QTest::addColumn<float>("expected");
        QTest::newRow("right 25") << true << 4.0f << 25 << 1.5f;
        // A 1 px move leaves Q at 4 but still reports once.
        QTest::newRow("right 1") << true << 4.0f << 1 << 4.0f;
        QTest::newRow("right back") << true << 4.0f << -30 << 7.0f;
        QTest::newRow("right floor") << true << 4.0f << 100 << 0.3f;
        QTest::newRow("right ceiling") << true << 14.0f << -40 << 15.0f;
        QTest::newRow("left 25 away") << false << 4.0f << -25 << 1.5f;
        QTest::newRow("left -1") << false << 4.0f << -1 << 4.0f;
    }

    void qArrowDrag()
    {
        QFETCH(bool, right);
        QFETCH(float, startQ);
        QFETCH(int, dx);
        QFETCH(float, expected);
        EqCurveBlock block = flatBlock(1);
        block.Q[0] = startQ;
        auto chart = makeChart(block);
        QVERIFY(chart);
        chart->selectPoint(0);
        const QRectF arrow = right ? chart->rightArrowRect(0) : chart->leftArrowRect(0);
        // Both arrow boxes are 20 px wide.
        QVERIFY(arrow.width() == 20);
        const QPoint from = centreOf(arrow);
        QSignalSpy spy(chart.get(), &Chartview::valueChange);
        press(chart.get(), from);
        QCOMPARE(Chartview::selectedIndex(), 0);
        // The 3 px vertical offset must leave frequency and gain untouched.
        moveTo(chart.get(), from + QPoint(dx, 3));
        QCOMPARE(spy.count(), 1);
        QVERIFY(qAbs(chart->curveData().Q[0] - expected) < 1e-5f);
        QCOMPARE(chart->curveData().freq[0], 1000.0f);
        QCOMPARE(chart->curveData().gain[0], 0.0f);
    }

    void arrowBoxesFollowQ()
    {
        EqCurveBlock block = flatBlock(1);
        block.Q[0] = 15.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        // a = 25 at Q 15: the right box starts at trunc(X + 43) - 10.
        const float X = chart->xOfFreq(1000.0f);
        // The box is centred 43 px right of the band point; the offset is truncated to a whole
        // pixel, then 10 px (half the width) are subtracted.
        QCOMPARE(chart->rightArrowRect(0), QRectF(int(X + 25 + 18) - 10, 54, 20, 22));
        QCOMPARE(chart->leftArrowRect(0), QRectF(int(X - 25 - 18) - 10, 54, 20, 22));
        // Hidden arrows keep usable hit boxes.
        Chartview::setShowQArrows(false);
        chart->redrawAll();
        QCOMPARE(chart->rightArrowRect(0), QRectF(int(X + 25 + 18) - 10, 54, 20, 22));
    }

    void handleDrag()
    {
        EqCurveBlock block = flatBlock(1);
        block.freq[0] = 5000.0f;
        block.hpFreq = 100.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        QSignalSpy spy(chart.get(), &Chartview::valueChange);
        // handleRect(0) is the high-pass handle; pressing it selects highPassItem.
        const QPoint from = centreOf(chart->handleRect(0));
        press(chart.get(), from);
        QCOMPARE(Chartview::selectedIndex(), int(Chartview::highPassItem));
        // One pixel past 1 kHz, so the value read back is within 10 Hz of 1000.
        const int x = int(chart->xOfFreq(1000.0f)) + 1;
        moveTo(chart.get(), QPoint(x, 100));
        QCOMPARE(spy.count(), 1);
        QVERIFY(qAbs(chart->curveData().hpFreq - 1000.0f) < 10.0f);
        // A handle packs its item number, 100 for the high-pass handle, above the frequency.
        QCOMPARE(lastParam(spy).itemFreq, (100 << 16) | int(chart->curveData().hpFreq));
        moveTo(chart.get(), QPoint(5, 100));
        QCOMPARE(chart->curveData().hpFreq, 20.0f);
        QCOMPARE(spy.count(), 2);
        // Unlike a band, a handle already at its limit reports nothing when moved further.
        moveTo(chart.get(), QPoint(3, 100)); // already at 20 Hz: nothing
        QCOMPARE(spy.count(), 2);
    }

    void arrowKeysOnBand()
    {
        auto chart = makeChart(flatBlock(1));
        QVERIFY(chart);
        chart->selectPoint(0);
        QSignalSpy spy(chart.get(), &Chartview::valueChange);
        // Each Up adds 0.2 dB: five make 1.0 dB. Left and Right step by 1 Hz, Down takes 0.2 dB
        // off again.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(chart.get(), Qt::Key_Up);
        QCOMPARE(spy.count(), 5);
        QVERIFY(qAbs(chart->curveData().gain[0] - 1.0f) < 1e-5f);
        QTest::keyClick(chart.get(), Qt::Key_Right);
        QCOMPARE(chart->curveData().freq[0], 1001.0f);
        QTest::keyClick(chart.get(), Qt::Key_Left);
        QTest::keyClick(chart.get(), Qt::Key_Down);
        QCOMPARE(chart->curveData().freq[0], 1000.0f);
        QVERIFY(qAbs(chart->curveData().gain[0] - 0.8f) < 1e-5f);
    }

    void keyLimits()
    {
        EqCurveBlock block = flatBlock(1);
        block.gain[0] = 12.0f;
        block.freq[0] = 20.0f;
        block.hpFreq = 20.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        chart->selectPoint(0);
        QSignalSpy spy(chart.get(), &Chartview::valueChange);
        // Up at +12 dB and Left at 20 Hz change nothing on a band, but both still report.
        QTest::keyClick(chart.get(), Qt::Key_Up);
        QCOMPARE(chart->curveData().gain[0], 12.0f);
        QTest::keyClick(chart.get(), Qt::Key_Left);
        QCOMPARE(chart->curveData().freq[0], 20.0f);
        QCOMPARE(spy.count(), 2);
        chart->selectPoint(Chartview::highPassItem);
        // On the high-pass handle at 20 Hz, Left has no effect and Up no meaning; neither reports,
        // while Right steps to 21 Hz.
        QTest::keyClick(chart.get(), Qt::Key_Left);
        QTest::keyClick(chart.get(), Qt::Key_Up);
        QCOMPARE(spy.count(), 2);
        QTest::keyClick(chart.get(), Qt::Key_Right);
        QCOMPARE(chart->curveData().hpFreq, 21.0f);
        QCOMPARE(spy.count(), 3);
    }

    void keysWithNothingSelected()
    {
        auto chart = makeChart(flatBlock(1));
        QVERIFY(chart);
        QSignalSpy spy(chart.get(), &Chartview::valueChange);
        // With nothing selected, arrow keys change and report nothing.
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
            QTest::keyClick(chart.get(), key);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(chart->curveData().gain[0], 0.0f);
        QCOMPARE(chart->curveData().freq[0], 1000.0f);
    }

    void doubleClickToggles_data()
    {
        QTest::addColumn<int>("band");
        QTest::newRow("0") << 0;
        QTest::newRow("8") << 8;
        // Band 30 is the last of the 31 used here.
        QTest::newRow("30") << 30;
    }

    void doubleClickToggles()
    {
        QFETCH(int, band);
        EqCurveBlock block = flatBlock(31);
        for (int i = 0; i < 31; ++i)
            block.freq[i] = 25.0f * (i + 1);
        block.gain[band] = 4.5f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        chart->selectPoint(band);
        QSignalSpy spy(chart.get(), &Chartview::valueChange);
        // The first double-click sets the band to 0 dB, the second restores the 4.5 dB it had.
        QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier,
                           centreOf(chart->markerRect(band)));
        QCOMPARE(Chartview::selectedIndex(), band);
        QCOMPARE(chart->curveData().gain[band], 0.0f);
        QCOMPARE(lastParam(spy).gain, 0.0f);
        QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier,
                           centreOf(chart->markerRect(band)));
        QCOMPARE(chart->curveData().gain[band], 4.5f);
        QCOMPARE(lastParam(spy).gain, 4.5f);
        // The report names the band in the high bits of itemFreq.
        QCOMPARE(lastParam(spy).itemFreq >> 16, band);
    }

    void mouseEditingOffIgnoresPresses()
    {
        auto chart = makeChart(flatBlock(1));
        QVERIFY(chart);
        // A static switch: it holds for every chart until init turns it back on.
        Chartview::setMouseEditing(false);
        QSignalSpy select(chart.get(), &Chartview::selectChang);
        press(chart.get(), centreOf(chart->markerRect(0)));
        QCOMPARE(select.count(), 0);
        QCOMPARE(Chartview::selectedIndex(), -1);
    }

    void wheelIsConsumed()
    {
        class Catcher : public QWidget
        {
        public:
            int wheels = 0;

        protected:
            void wheelEvent(QWheelEvent *) override { ++wheels; }
        } parent;
        auto *chart = new Chartview(&parent);
        // A wheel step sent to the chart; the parent must not see it.
        QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart, &wheel);
        QCOMPARE(parent.wheels, 0);
    }

    void setCurveDataClamps()
    {
        EqCurveBlock block = flatBlock(3);
        // Bands within count get their frequency clamped to 20 Hz..20 kHz; gains, slots past count
        // and hpFreq are stored as given.
        block.freq[0] = 15.0f;
        block.freq[1] = 25000.0f;
        block.gain[2] = 20.0f;
        block.freq[5] = 5.0f; // beyond the count: stored as it is
        block.hpFreq = 5.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        QCOMPARE(chart->curveData().freq[0], 20.0f);
        QCOMPARE(chart->curveData().freq[1], 20000.0f);
        QCOMPARE(chart->curveData().gain[2], 20.0f);
        QCOMPARE(chart->curveData().freq[5], 5.0f);
        QCOMPARE(chart->curveData().hpFreq, 5.0f);
    }

    void selectedSetters()
    {
        auto chart = makeChart(flatBlock(4));
        QVERIFY(chart);
        // Band setters act only on a selected band: with nothing selected or a handle selected,
        // all four bands stay as they were.
        chart->setSelectedGain(5.0f); // nothing selected
        chart->selectPoint(Chartview::highPassItem);
        chart->setSelectedGain(5.0f);
        chart->setSelectedFreq(300.0f);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(chart->curveData().gain[i], 0.0f);
            QCOMPARE(chart->curveData().freq[i], 1000.0f);
        }
        chart->selectPoint(2);
        // Gain and Q are taken as given; only the frequency is clamped, 30000.7 to 20000.
        chart->setSelectedGain(40.0f); // no limits here
        chart->setSelectedFreq(30000.7f);
        chart->setSelectedQ(9.0f);
        QCOMPARE(chart->curveData().gain[2], 40.0f);
        QCOMPARE(chart->curveData().freq[2], 20000.0f);
        QCOMPARE(chart->curveData().Q[2], 9.0f);
    }

    void crossoverFreqSetter()
    {
        EqCurveBlock block = flatBlock(4);
        block.lpFreq = 8000.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        chart->selectPoint(3);
        // With a band selected the setter returns 0 and leaves lpFreq alone; with a handle
        // selected it returns the stored, clamped value.
        QCOMPARE(chart->setCrossoverFreq(1, 5000), 0);
        QCOMPARE(chart->curveData().lpFreq, 8000.0f);
        chart->selectPoint(Chartview::lowPassItem);
        QCOMPARE(chart->setCrossoverFreq(1, 5000), 5000);
        QCOMPARE(chart->curveData().lpFreq, 5000.0f);
        // Even with the high-pass handle selected, the first argument 1 sets lpFreq.
        chart->selectPoint(Chartview::highPassItem);
        QCOMPARE(chart->setCrossoverFreq(1, 30000), 20000);
        QCOMPARE(chart->curveData().lpFreq, 20000.0f);
    }

    void activation()
    {
        Chartview never(nullptr);
        Chartview::selected = 3;
        // A chart that was never shown, when activated, clears the shared selection and draws
        // nothing.
        never.setActive(true);
        QCOMPARE(Chartview::selectedIndex(), -1);
        QVERIFY(never.picture().isNull());

        auto chart = makeChart(flatBlock(5));
        QVERIFY(chart);
        chart->setActive(false);
        // While inactive, selection and Q changes are stored but the picture is not redrawn, so
        // its cacheKey stays put.
        const qint64 before = chart->picture().cacheKey();
        chart->selectPoint(4);
        QCOMPARE(Chartview::selectedIndex(), 4);
        QCOMPARE(chart->picture().cacheKey(), before);

        // setBandQ also selects the band it sets.
        chart->setBandQ(2, 8.0f);
        QCOMPARE(Chartview::selectedIndex(), 2);
        QCOMPARE(chart->curveData().Q[2], 8.0f);
        QCOMPARE(chart->picture().cacheKey(), before);
    }

    void selectionIsShared()
    {
        auto a = makeChart(flatBlock(2));
        auto b = makeChart(flatBlock(2));
        QVERIFY(a && b);
        press(a.get(), centreOf(a->markerRect(1)));
        QCOMPARE(Chartview::selectedIndex(), 1);
        // The selection is one static shared by all charts, so b overrides what a pressed.
        b->selectPoint(0);
        QCOMPARE(Chartview::selectedIndex(), 0);
    }

    void infoTexts()
    {
        EqCurveBlock block = flatBlock(1);
        block.gain[0] = -3.5f;
        block.hpFreq = 80.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        chart->selectPoint(0);
        // A band shows frequency, gain and Q; a handle shows only its frequency; no selection
        // shows nothing.
        QCOMPARE(chart->infoText(), QStringLiteral("F:1000  G:-3.5  Q:4.0"));
        chart->selectPoint(Chartview::highPassItem);
        QCOMPARE(chart->infoText(), QStringLiteral("F:80"));
        chart->selectPoint(-1);
        QCOMPARE(chart->infoText(), QString());
    }

    void bypassCaptionCoversPlot()
    {
        auto chart = makeChart(flatBlock(0));
        QVERIFY(chart);
        // The handles are hidden so that only the bypass drawing can change the compared area.
        chart->setHighPassHandleVisible(false);
        chart->setLowPassHandleVisible(false);
        chart->setEqOn(true);
        const QImage on = chart->picture().toImage();
        chart->setEqOn(false);
        const QImage off = chart->picture().toImage();
        int changed = 0;
        for (int y = 60; y < 150; ++y)
            for (int x = 200; x < 480; ++x)
                changed += on.pixel(x, y) != off.pixel(x, y);
        QVERIFY(changed > 200);
    }

    // ---- mends -------------------------------------------------------------

    void tinyPlotStaysFinite()
    {
        EqCurveBlock block = flatBlock(2);
        block.gain[1] = 6.0f;
        // At 30x20 the plot has a negative size (30 - 25 - 15 = -10 wide); curve points, presses
        // and keys must still give finite numbers.
        auto chart = makeChart(block, QSize(30, 20));
        QVERIFY(chart);
        QVERIFY(finite(chart->sumCurvePoints()));
        chart->selectPoint(1);
        press(chart.get(), QPoint(5, 5));
        // Set again directly in case the press cleared the selection.
        Chartview::selected = 1;
        chart->selectPoint(1);
        QTest::keyClick(chart.get(), Qt::Key_Up);
        QVERIFY(std::isfinite(chart->curveData().gain[1]));
        QVERIFY(std::isfinite(chart->curveData().freq[1]));
    }

    void degenerateDeviceValuesStayFinite()
    {
        EqCurveBlock block = flatBlock(3);
        // Zero Q and zero crossover frequencies would divide by zero or take a log of zero; the
        // drawn points must stay finite while the stored values stay zero.
        block.Q[0] = 0.0f;
        block.gain[0] = 6.0f;
        block.type[1] = 1;
        block.Q[1] = 0.0f;
        block.hpFreq = 0.0f;
        block.lpFreq = 0.0f;
        block.hpType = 1;
        block.lpType = 1;
        auto chart = makeChart(block);
        QVERIFY(chart);
        QVERIFY(finite(chart->sumCurvePoints()));
        chart->selectPoint(0);
        QVERIFY(finite(chart->bandCurvePoints()));
        QCOMPARE(chart->curveData().Q[0], 0.0f); // stored values are kept
        QCOMPARE(chart->curveData().hpFreq, 0.0f);
    }

    void selectionBeyondBands()
    {
        EqCurveBlock block = flatBlock(9);
        block.gain[8] = 3.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        const EqCurveBlock before = chart->curveData();
        QSignalSpy spy(chart.get(), &Chartview::valueChange);
        // Items 9, 31, 50 and 99 are past the 9 bands: no edit path may report or change a byte of
        // the data.
        for (int item : {9, 31, 50, 99}) {
            chart->selectPoint(item);
            QTest::keyClick(chart.get(), Qt::Key_Up);
            QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 170));
            // Set again after the double-click on empty area, which may have cleared it, so the
            // next call sees the out-of-range item.
            Chartview::selected = item;
            QTest::mouseDClick(chart.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 170));
            chart->setBandQ(item, 2.0f);
            Chartview::selected = item;
            chart->setSelectedGain(1.0f);
            press(chart.get(), QPoint(600, 170));
        }
        QCOMPARE(spy.count(), 0);
        QCOMPARE(std::memcmp(&before, &chart->curveData(), sizeof before), 0);
    }

    void countBeyondArrays()
    {
        EqCurveBlock block = flatBlock(31);
        // count is larger than the band arrays: the curve keeps its 717 points and band 30 is
        // still editable.
        block.count = 40;
        auto chart = makeChart(block);
        QVERIFY(chart);
        QCOMPARE(chart->sumCurvePoints().size(), 717);
        chart->selectPoint(30);
        QTest::keyClick(chart.get(), Qt::Key_Up);
        QVERIFY(qAbs(chart->curveData().gain[30] - 0.2f) < 1e-6f);
    }

    // An edit recomputes only what changed; the result must equal a chart
    // that computed everything afresh.
    void incrementalEqualsFull()
    {
        EqCurveBlock block = flatBlock(9);
        for (int i = 0; i < 9; ++i) {
            // Bands at 40, 160, 360 ... Hz with mixed gains, Q and types, and steeper crossovers,
            // so every partial recalculation path gets used.
            block.freq[i] = 40.0f * (i + 1) * (i + 1);
            block.gain[i] = float(i % 5) - 2.0f;
            block.Q[i] = 0.5f + i;
            block.type[i] = i % 3;
        }
        block.hpType = 4;
        block.hpFreq = 60.0f;
        block.lpType = 8;
        block.lpFreq = 12000.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        const QPoint from = centreOf(chart->markerRect(4));
        press(chart.get(), from);
        moveTo(chart.get(), from + QPoint(37, -21));
        moveTo(chart.get(), from + QPoint(-12, 30));
        release(chart.get(), from + QPoint(-12, 30));
        chart->selectPoint(Chartview::lowPassItem);
        QTest::keyClick(chart.get(), Qt::Key_Left);
        chart->setLowPassType(3);
        chart->setBandOn(false, 1);
        chart->selectPoint(-1);

        // The fresh chart gets the edited data in one go; band 1's off state is set apart from the
        // data.
        auto fresh = makeChart(chart->curveData());
        QVERIFY(fresh);
        fresh->setBandOn(false, 1);
        fresh->redrawAll();
        QCOMPARE(chart->sumCurvePoints(), fresh->sumCurvePoints());
    }

    void setterSequencesDrawLikeAFullRedraw_data()
    {
        QTest::addColumn<int>("sequence");
        QTest::addColumn<int>("selection");
        QTest::addColumn<bool>("redArrows");
        QTest::addColumn<int>("offBand");
        QTest::newRow("Q type, then fader") << int(QTypeThenFader) << 27 << false << -1;
        QTest::newRow("fader, Q type, fader") << int(FaderQTypeFader) << 27 << false << -1;
        QTest::newRow("band Q moves the selection") << int(BandQMovesSelection) << 9 << true << -1;
        QTest::newRow("band Q of the selected band") << int(BandQOnSelectedBand) << 5 << true << -1;
        QTest::newRow("press, then band Q") << int(PressThenBandQ) << 7 << true << -1;
        QTest::newRow("selection moved elsewhere")
            << int(SelectionMovedElsewhere) << 6 << false << -1;
        QTest::newRow("new data under the selection")
            << int(NewDataUnderSelection) << 3 << false << -1;
        QTest::newRow("band switched off") << int(BandSwitchedOff) << 3 << false << 0;
        QTest::newRow("band Q, then handle")
            << int(BandQThenHandle) << int(Chartview::lowPassItem) << false << -1;
    }

    void setterSequencesDrawLikeAFullRedraw()
    {
        QFETCH(int, sequence);
        QFETCH(int, selection);
        QFETCH(bool, redArrows);
        QFETCH(int, offBand);
        auto chart = makeChart(graphicBlock());
        QVERIFY(chart);
        runSequence(chart.get(), Sequence(sequence));
        QCOMPARE(Chartview::selectedIndex(), selection);
        const QImage shown = chart->picture().toImage();
        QVERIFY(!shown.isNull());
        // Every pixel must match a chart drawn from scratch with the same data and selection.
        QCOMPARE(differingPixels(shown, properPicture(*chart, redArrows, offBand)), 0);
    }

    // After dragging a Q arrow away, its old spot is empty chart area.
    void arrowSpotEmptyAfterDrag()
    {
        EqCurveBlock block = flatBlock(9);
        for (int i = 0; i < 9; ++i) {
            // Bands one octave apart, all at -15 dB except band 4 at +6 dB, so nothing else lies
            // near band 4's arrows.
            block.freq[i] = 40.0f * std::pow(2.0f, float(i));
            block.gain[i] = -15.0f;
        }
        block.gain[4] = 6.0f;
        auto chart = makeChart(block);
        QVERIFY(chart);
        press(chart.get(), centreOf(chart->markerRect(4)));
        release(chart.get(), centreOf(chart->markerRect(4)));
        const QPoint arrow = centreOf(chart->rightArrowRect(4));
        press(chart.get(), arrow);
        QCOMPARE(Chartview::selectedIndex(), 4);
        moveTo(chart.get(), arrow + QPoint(25, 0));
        release(chart.get(), arrow + QPoint(25, 0));
        // A 25 px drag outward gives Q 1.5, as in qArrowDrag, which moves the arrow box away from
        // the old spot.
        QVERIFY(qAbs(chart->curveData().Q[4] - 1.5f) < 1e-5f);
        QVERIFY(!chart->rightArrowRect(4).contains(arrow));
        for (int i = 0; i < 9; ++i)
            QVERIFY(!chart->markerRect(i).contains(arrow));

        QSignalSpy select(chart.get(), &Chartview::selectChang);
        QSignalSpy edits(chart.get(), &Chartview::valueChange);
        // A press on the old arrow spot must clear the selection, and the following move must not
        // edit band 4's Q.
        press(chart.get(), arrow);
        QCOMPARE(select.count(), 1);
        QCOMPARE(select.last().at(0).toInt(), -1);
        QCOMPARE(Chartview::selectedIndex(), -1);
        moveTo(chart.get(), arrow + QPoint(-20, 0));
        QCOMPARE(edits.count(), 0);
        QVERIFY(qAbs(chart->curveData().Q[4] - 1.5f) < 1e-5f);
    }

    // Stepping through overlapping markers offers only what is still there.
    void steppingSkipsMarkersThatMoved()
    {
        auto chart = makeChart(overlappingBlock());
        QVERIFY(chart);
        const QPoint spot = (centreOf(chart->markerRect(2)) + centreOf(chart->markerRect(5))) / 2;
        press(chart.get(), spot);
        release(chart.get(), spot);
        QCOMPARE(Chartview::selectedIndex(), 5);
        chart->selectPoint(2);
        // -20 dB moves band 2's marker and arrows down, away from the spot.
        chart->setSelectedGain(-20.0f); // its marker and arrows move down, away from the spot
        QVERIFY(!chart->markerRect(2).contains(spot));
        press(chart.get(), spot);
        // Only band 5 is still under the spot, so the press gives 5 and no longer switches to band
        // 2.
        QCOMPARE(Chartview::selectedIndex(), 5);
    }
};

// Uses the test main that keeps log lines from other threads away from Qt Test's logger.
VELMORA_TEST_MAIN(TestChartview)
#include "tst_chartview.moc"
