/*
 * Checks QProgressIndicator, a spinner that, while animated, advances its angle in 30-degree steps
 * from a timer and paints a translucent veil with white capsules. TimerEventCounter counts the
 * timer events delivered to an object through an event filter, so a test can catch a timer that
 * was not stopped. render() paints the widget into a transparent ARGB image, and the pixel helpers
 * test for an empty image or for bright capsule pixels. The tests cover the defaults, painting
 * while running and while stopped, restarts, and the delay and colour properties.
 */
#include "qprogressindicator.h"
#include "testmain.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

// Counts the timer events a widget receives from the moment it is made.
class TimerEventCounter : public QObject
{
public:
    // Filtering starts at construction, so earlier timer events are not counted.
    explicit TimerEventCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            ++count;
        // Returns false so the watched object still receives every event.
        return false;
    }
};

class TestQProgressIndicator : public QObject
{
    Q_OBJECT

private:
    // The image starts transparent so that allTransparent sees only what the widget paints.
    static QImage render(QProgressIndicator &spinner)
    {
        QImage image(spinner.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        spinner.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    static bool allTransparent(const QImage &image)
    {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return false;
        return true;
    }

    // A pixel counts when it is strongly red and nearly opaque. White capsules pass, while the
    // dark veil does not.
    static int brightPixels(const QImage &image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qRed(image.pixel(x, y)) > 200 && qAlpha(image.pixel(x, y)) > 200)
                    ++n;
        return n;
    }

private slots:
    void newSpinnerIsStoppedAndPaintsNothing()
    {
        QProgressIndicator spinner;
        spinner.resize(100, 100);
        QVERIFY(!spinner.isAnimated());
        // Defaults: a 40 ms delay, hidden when stopped, a 20x20 size hint, square through
        // heightForWidth, no focus and a fixed horizontal policy.
        QCOMPARE(spinner.animationDelay(), 40);
        QVERIFY(!spinner.isDisplayedWhenStopped());
        QCOMPARE(spinner.sizeHint(), QSize(20, 20));
        QCOMPARE(spinner.heightForWidth(33), 33);
        QCOMPARE(spinner.focusPolicy(), Qt::NoFocus);
        QCOMPARE(spinner.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        // A stopped spinner that is not displayed when stopped paints nothing at all.
        QVERIFY(allTransparent(render(spinner)));
    }

    void runningSpinnerShowsVeilAndCapsules()
    {
        QProgressIndicator spinner;
        spinner.resize(100, 100);
        spinner.startAnimation();
        const QImage image = render(spinner);
        // The veil is a translucent dark grey over the whole widget.
        const QRgb corner = image.pixel(2, 2);
        // The veil's alpha is exactly 100.
        QCOMPARE(qAlpha(corner), 100);
        QVERIFY(qRed(corner) < 60);
        // The opaque capsule points straight up from the centre at angle 0.
        QVERIFY(qRed(image.pixel(49, 49 - 7)) > 200);
        // The capsule 7 pixels below the centre is dimmer than the leading one above it.
        QVERIFY(qRed(image.pixel(49, 49 + 7)) < qRed(image.pixel(49, 49 - 7)));
    }

    void ticksAdvanceThirtyDegrees()
    {
        QProgressIndicator spinner;
        spinner.setAnimationDelay(5);
        spinner.startAnimation();
        // With a 5 ms delay the ticks come quickly, and QTRY waits up to 5 s for the first one.
        // After that the angle must be a multiple of 30.
        QTRY_VERIFY_WITH_TIMEOUT(spinner.angle() != 0, 5000);
        QCOMPARE(spinner.angle() % 30, 0);
        spinner.stopAnimation();
        QVERIFY(!spinner.isAnimated());
    }

    void startTwiceKeepsOneTimerAndResetsAngle()
    {
        QProgressIndicator spinner;
        spinner.setAnimationDelay(5);
        spinner.startAnimation();
        QTRY_VERIFY_WITH_TIMEOUT(spinner.angle() != 0, 5000);
        // Starting again while running resets the angle to 0 at once.
        spinner.startAnimation();
        QCOMPARE(spinner.angle(), 0);
        spinner.stopAnimation();
        // Stopping keeps the current angle.
        const int stoppedAt = spinner.angle();
        // A second timer would still be ticking after the stop. A timer of
        // the same interval started now expires after any such one, so once
        // it has fired a few times a left-over timer would have too.
        TimerEventCounter ticks(&spinner);
        QTimer probe;
        int probeTicks = 0;
        connect(&probe, &QTimer::timeout, [&probeTicks] { ++probeTicks; });
        probe.start(5);
        QTRY_VERIFY_WITH_TIMEOUT(probeTicks >= 3, 5000);
        // No timer event reached the spinner, and its angle did not move.
        QCOMPARE(ticks.count, 0);
        QCOMPARE(spinner.angle(), stoppedAt);
    }

    void delayWhileStoppedOnlyStores()
    {
        QProgressIndicator spinner;
        spinner.setAnimationDelay(7);
        QVERIFY(!spinner.isAnimated());
        // The delay is readable as the delay property, and storing it does not start the
        // animation.
        QCOMPARE(spinner.property("delay").toInt(), 7);
        spinner.startAnimation();
        QVERIFY(spinner.isAnimated());
    }

    void displayedWhenStoppedShowsVeil()
    {
        QProgressIndicator spinner;
        spinner.resize(100, 100);
        spinner.setDisplayedWhenStopped(true);
        QCOMPARE(spinner.property("displayedWhenStopped").toBool(), true);
        const QImage image = render(spinner);
        QCOMPARE(qAlpha(image.pixel(2, 2)), 100);
        // Displayed when stopped, the spinner paints both the veil and white capsules.
        QVERIFY(brightPixels(image) > 0);
    }

    void tinySpinnerShowsVeilOnly()
    {
        QProgressIndicator spinner;
        // At only 9 pixels wide, the veil is painted but no capsules are.
        spinner.resize(9, 40);
        spinner.setDisplayedWhenStopped(true);
        const QImage image = render(spinner);
        QCOMPARE(qAlpha(image.pixel(4, 20)), 100);
        QCOMPARE(brightPixels(image), 0);
    }

    void colourIsKeptButCapsulesStayWhite()
    {
        QProgressIndicator spinner;
        spinner.resize(100, 100);
        // The color property keeps red, but the capsule tip at (49, 42) is still drawn white.
        spinner.setColor(Qt::red);
        QCOMPARE(spinner.property("color").value<QColor>(), QColor(Qt::red));
        spinner.startAnimation();
        const QRgb tip = render(spinner).pixel(49, 42);
        QVERIFY(qRed(tip) > 200 && qGreen(tip) > 200 && qBlue(tip) > 200);
    }
};

VELMORA_TEST_MAIN(TestQProgressIndicator)
#include "tst_qprogressindicator.moc"
