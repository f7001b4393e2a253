/*
 * Checks a widget that plots an input-to-output level curve with a threshold corner, an optional
 * rounded knee and an offset lift, together with the compmath::curvePoints function that computes
 * the curve's key points. Most tests build a shown 300x200 view through makeView, then read either
 * curvePoints() or the rendered picture(), where isGreen marks pixels of the curve stroke.
 * Geometry is also checked by calling compmath::curvePoints directly with default Pads, and the
 * static circle helpers are checked on a horizontal line. The last tests cover parameters set
 * before the widget has a size, and the movement tolerance of the clicked signal.
 */
#include "comp_view.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

class TestCompView : public QObject
{
    Q_OBJECT

private:
    // Returns null if the window is never exposed, so every caller must QVERIFY the pointer first.
    // Parameters are applied only after exposure, in the order threshold, slope, enabled, knee,
    // offset, which differs from this helper's own argument order.
    static std::unique_ptr<COMP_VIEW> makeView(int thresholdRaw, int slope, int knee = 0,
                                               int offset = 0, int enabled = 127)
    {
        auto view = std::make_unique<COMP_VIEW>(nullptr);
        view->resize(300, 200);
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return nullptr;
        view->setCompParams(thresholdRaw, slope, enabled, knee, offset);
        return view;
    }

    // Green must be strong and red weak, so antialiased stroke pixels pass while the dark
    // background and the grey of a disabled curve do not.
    static bool isGreen(QRgb p) { return qGreen(p) > 150 && qRed(p) < 100; }

private slots:
    // Raw threshold 40 reads as -10 dB and 70 as +20 dB. Slope 0 keeps the line at 1:1 past the
    // threshold, 50 halves its rise and 100 makes it flat. For example, at 40/50 the end y of 51
    // lies midway between the 1:1 end at 29 and the flat end at 73.
    void keyPoints_data()
    {
        QTest::addColumn<int>("thresholdRaw");
        QTest::addColumn<int>("slope");
        QTest::addColumn<QPointF>("threshold");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("-10 dB 1:1") << 40 << 0 << QPointF(209, 73) << QPointF(283, 29);
        QTest::newRow("-10 dB half") << 40 << 50 << QPointF(209, 73) << QPointF(283, 51);
        QTest::newRow("-10 dB flat") << 40 << 100 << QPointF(209, 73) << QPointF(283, 73);
        QTest::newRow("+20 dB") << 70 << 100 << QPointF(283, 29) << QPointF(283, 29);
    }

    void keyPoints()
    {
        QFETCH(int, thresholdRaw);
        QFETCH(int, slope);
        QFETCH(QPointF, threshold);
        QFETCH(QPointF, end);
        auto view = makeView(thresholdRaw, slope);
        QVERIFY(view);
        // threshold() reports the raw value minus 50, so 40 reads back as -10.
        QCOMPARE(view->threshold(), thresholdRaw - 50);
        const compmath::CurvePoints c = view->curvePoints();
        // The start point stays the same in every row. Lift is 0 because offset defaults to 0, and
        // knee 0 leaves a sharp corner.
        QCOMPARE(c.start, QPointF(37, 178));
        QCOMPARE(c.threshold, threshold);
        QCOMPARE(c.end, end);
        QCOMPARE(c.lift, 0);
        QVERIFY(!c.rounded);
    }

    void roundedKnee()
    {
        compmath::Pads pads;
        // With threshold -10, slope 50 and knee 10, the two tangent points lie on either side of
        // the corner (209, 73): kneeIn below and left on the 1:1 line, kneeOut right of it on the
        // compressed line.
        const compmath::CurvePoints c = compmath::curvePoints(300, 200, pads, -10, 50, 10, 0);
        QVERIFY(c.rounded);
        QVERIFY(qAbs(c.kneeIn.x() - 200.46) < 0.005 && qAbs(c.kneeIn.y() - 78.21) < 0.005);
        QVERIFY(qAbs(c.kneeOut.x() - 218.59) < 0.005 && qAbs(c.kneeOut.y() - 70.15) < 0.005);
        // The sign of the radius does not matter.
        const compmath::CurvePoints n = compmath::curvePoints(300, 200, pads, -10, 50, -10, 0);
        QCOMPARE(n.kneeIn, c.kneeIn);
    }

    void degenerateKneeIsPlainCorner()
    {
        compmath::Pads pads;
        // At +20 dB the corner sits on the end point, so there is no room for a knee and the
        // result stays a sharp corner even with knee 10.
        const compmath::CurvePoints c = compmath::curvePoints(300, 200, pads, 20, 50, 10, 0);
        QVERIFY(!c.rounded);
        // The same case through the widget: raw 70 is +20 dB, with knee 10.
        auto view = makeView(70, 50, 10);
        QVERIFY(view);
        const QImage image = view->picture().toImage();
        // The 1:1 diagonal is drawn, with no NaN path swallowing it.
        // From (37, 178) to (283, 29): at x 120 the line is at y 127.7.
        QVERIFY(isGreen(image.pixel(120, 127)) || isGreen(image.pixel(120, 128)));
        // Far from the diagonal nothing is drawn.
        QVERIFY(!isGreen(image.pixel(120, 60)));
    }

    void circleGeometry()
    {
        // Dropping (5, 5) perpendicularly onto the x axis gives (5, 0).
        const QPointF foot =
            COMP_VIEW::projectOntoLine(QPointF(5, 5), QPointF(0, 0), QPointF(10, 0));
        QCOMPARE(foot, QPointF(5, 0));
        // A circle of radius 5 centred 3 above the line cuts it in a chord whose half-length is
        // sqrt(25 - 9) = 4, along the line's direction.
        const QPointF h =
            COMP_VIEW::chordHalfVector(QPointF(5, 3), 5.0, QPointF(0, 0), QPointF(10, 0));
        QCOMPARE(h, QPointF(4, 0));
        // The flag picks the chord end: true gives the end towards the first line point (5 - 4 =
        // 1), false the end towards the second (5 + 4 = 9).
        QCOMPARE(COMP_VIEW::circleLineIntersection(QPointF(5, 3), 5.0, QPointF(0, 0),
                                                   QPointF(10, 0), true),
                 QPointF(1, 0));
        QCOMPARE(COMP_VIEW::circleLineIntersection(QPointF(5, 3), 5.0, QPointF(0, 0),
                                                   QPointF(10, 0), false),
                 QPointF(9, 0));
    }

    void offsetLiftsCurve()
    {
        compmath::Pads pads;
        // In a 300x200 view, offset 5 raises the curve by 7 pixels.
        QCOMPARE(compmath::curvePoints(300, 200, pads, -10, 0, 0, 5).lift, 7);
        auto plain = makeView(40, 100);
        auto lifted = makeView(40, 100, 0, 5);
        QVERIFY(plain && lifted);
        // On the flat part right of the knee: y 73 plain, 66 lifted, shaded between.
        const QImage a = plain->picture().toImage();
        const QImage b = lifted->picture().toImage();
        QVERIFY(isGreen(a.pixel(250, 73)));
        QVERIFY(isGreen(b.pixel(250, 66)));
        QVERIFY(!isGreen(a.pixel(250, 66)));
        // The pixel at y 70, between the two strokes, is shaded: greener than the background but
        // weaker than a stroke.
        const QRgb shade = b.pixel(250, 70);
        QVERIFY(qGreen(shade) > 60 && qGreen(shade) < 200);
    }

    void pictureColours()
    {
        auto on = makeView(40, 0);
        auto off = makeView(40, 0, 0, 0, 0);
        QVERIFY(on && off);
        // The corner pixel shows the dark background.
        QCOMPARE(on->picture().toImage().pixel(1, 1), qRgb(25, 25, 25));
        // 1:1 diagonal below the threshold, e.g. input -40 dB at (135, 118).
        QVERIFY(isGreen(on->picture().toImage().pixel(135, 118)) ||
                isGreen(on->picture().toImage().pixel(135, 119)));
        // With enabled 0 the same diagonal is drawn grey, with a green channel near 125. Two rows
        // are sampled because the line falls between them.
        const QRgb grey = off->picture().toImage().pixel(135, 118);
        const QRgb grey2 = off->picture().toImage().pixel(135, 119);
        QVERIFY(qAbs(qGreen(grey) - 125) < 30 || qAbs(qGreen(grey2) - 125) < 30);
    }

    // Without a size or show, the parameters are only stored. The getters return them (raw 60
    // reads back as threshold 10), but no picture exists yet.
    void paramsBeforeResizeOnlyStore()
    {
        COMP_VIEW view(nullptr);
        view.setCompParams(60, 30, 1, 0, 0);
        QCOMPARE(view.threshold(), 10);
        QCOMPARE(view.slope(), 30);
        QVERIFY(view.picture().isNull());
    }

    void click_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("emitted");
        // A right press and release count as a click only when the release stays in a box around
        // the press. Offsets up to 10 right or down and 9 left or up pass, while 11 right or 10
        // left fail, so the box is not centred.
        QTest::newRow("same spot") << QPoint(0, 0) << true;
        QTest::newRow("10 right 10 down") << QPoint(10, 10) << true;
        QTest::newRow("9 left 9 up") << QPoint(-9, -9) << true;
        QTest::newRow("11 right") << QPoint(11, 0) << false;
        QTest::newRow("10 left") << QPoint(-10, 0) << false;
    }

    void click()
    {
        QFETCH(QPoint, offset);
        QFETCH(bool, emitted);
        COMP_VIEW view(nullptr);
        // Resized but not shown; the mouse events go straight to the widget.
        view.resize(300, 200);
        QSignalSpy spy(&view, &COMP_VIEW::clicked);
        QTest::mousePress(&view, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseRelease(&view, Qt::RightButton, Qt::NoModifier, QPoint(100, 100) + offset);
        QCOMPARE(spy.count(), emitted ? 1 : 0);
    }
};

VELMORA_TEST_MAIN(TestCompView)
#include "tst_comp_view.moc"
