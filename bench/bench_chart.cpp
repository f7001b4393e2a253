// EQ chart timings: curve evaluation on the point grid, full redraw, one
// drag-move event and one arrow-key step, for an input chart (28 bands) and an
// output chart (9 bands and both crossovers), at the form's size and twice it.
// Prints the median of each.

#include "benchutil.h"

#include "chartview.h"
#include "eqmath.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextStream>
#include <cmath>
#include <functional>

namespace
{

// Every figure printed below is the median of this many calls of its step.
constexpr int rounds = 300;

// The step gets the round index; the drag and key steps use it to alternate direction from one
// round to the next.
double medianMs(const std::function<void(int)> &step)
{
    return bench::medianMs(rounds, step);
}

EqCurveBlock inputBlock()
{
    EqCurveBlock b;
    b.count = 28;
    for (int i = 0; i < 28; ++i) {
        // Bands double in frequency every 2.8 bands from 20 Hz: band 0 is 20 Hz, band 14 is 20·2^5
        // = 640 Hz, and band 27 is 20·2^9.64, about 16 kHz.
        b.freq[i] = 20.0f * std::pow(2.0f, i / 2.8f);
        // (i*7)%13 runs over 0..12, so gains spread from −6 to +6: band 1 gives 7−6 = +1, and band
        // 2 gives 14%13−6 = −5.
        b.gain[i] = float((i * 7) % 13) - 6.0f;
        b.Q[i] = 4.3f;
        b.type[i] = 0;
    }
    b.hpType = 0;
    b.lpType = 0;
    return b;
}

EqCurveBlock outputBlock()
{
    EqCurveBlock b;
    b.count = 9;
    for (int i = 0; i < 9; ++i) {
        // Octave spacing from 40 Hz, so band 8 sits at 40·256 = 10240 Hz.
        b.freq[i] = 40.0f * std::pow(2.0f, float(i));
        b.gain[i] = float(i % 4) * 2.0f - 3.0f;
        b.Q[i] = 1.0f + i * 0.5f;
        // The first band gets type 1, the last gets type 2, and the seven between get type 0.
        b.type[i] = i == 0 ? 1 : i == 8 ? 2 : 0;
    }
    b.hpFreq = 60.0f;
    b.lpFreq = 15000.0f;
    b.hpType = 4;
    b.lpType = 8;
    return b;
}

// Sends the move with the left button held, then repaints at once, so the timed step includes the
// paint it causes.
void sendMove(Chartview &chart, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    chart.repaint();
}

void benchChart(QTextStream &out, const char *name, const EqCurveBlock &block, QSize size)
{
    // The chart is shown and loaded, and processEvents lets its first layout and paint finish
    // before anything is timed.
    Chartview chart(nullptr);
    chart.resize(size);
    chart.show();
    chart.setHandlesSelectable(true);
    chart.setEqOnQuiet(true);
    chart.setCurveData(block);
    chart.setActive(true);
    QApplication::processEvents();

    const double full = medianMs([&](int) {
        chart.redrawAll();
        chart.repaint();
    });

    // The middle band is dragged and stepped: 28/2 = 14 on the input chart and 9/2 = 4 on the
    // output chart.
    const int band = block.count / 2;
    // The press lands on the centre of that band's marker, so the moves that follow drag that
    // handle.
    const QPoint marker = chart.markerRect(band).center().toPoint();
    QMouseEvent press(QEvent::MouseButtonPress, marker, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&chart, &press);
    const double drag = medianMs(
        [&](int i) { sendMove(chart, marker + QPoint((i & 1) ? 6 : -6, (i & 2) ? 4 : -4)); });
    QMouseEvent release(QEvent::MouseButtonRelease, marker, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // Releasing ends the drag before the key test, so the arrow keys act on a selected point and
    // not on a drag.
    QApplication::sendEvent(&chart, &release);

    chart.selectPoint(band);
    // Odd rounds send Up and even rounds send Down, so the selected band moves back and forth.
    const double key = medianMs([&](int i) {
        QKeyEvent event(QEvent::KeyPress, (i & 1) ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(&chart, &event);
        chart.repaint();
    });

    out << QStringLiteral("%1 %2x%3: full redraw %4 ms, drag move %5 ms, arrow key %6 ms\n")
               .arg(QLatin1String(name))
               .arg(size.width())
               .arg(size.height())
               .arg(full, 0, 'f', 3)
               .arg(drag, 0, 'f', 3)
               .arg(key, 0, 'f', 3);
}

void benchEvaluation(QTextStream &out, const EqCurveBlock &block)
{
    float hp[eqmath::sectionSlots];
    float lp[eqmath::sectionSlots];
    eqmath::crossoverSections(block.hpType, hp);
    eqmath::crossoverSections(block.lpType, lp);
    // Writing each sum to a volatile keeps the compiler from dropping the evaluation as unused
    // work.
    volatile float sink = 0.0f;
    const double ms = medianMs([&](int) {
        for (int n = eqmath::sumGridFirst; n <= eqmath::sumGridLast; ++n) {
            // Each grid index from sumGridFirst to sumGridLast becomes a frequency through
            // bandFreqAt72.
            const float f = eqmath::bandFreqAt72(n);
            float s = 0.0f;
            for (int j = 0; j < block.count; ++j)
                s += eqmath::bandGainDb(block.type[j], f, block.freq[j], block.Q[j],
                                        eqmath::amplitude(block.gain[j]));
            // The bands are summed first and the crossover gain is added once per grid point.
            sink = s + eqmath::crossoverGainDb(f, block.hpFreq, hp, block.lpFreq, lp);
        }
    });
    out << QStringLiteral("summed curve, %1 bands x 717 points, all evaluated: %2 ms\n")
               .arg(block.count)
               .arg(ms, 0, 'f', 3);
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is only the default when no platform is set, so a display such as Xvfb can still
    // be chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << "median of " << rounds << " rounds\n";
    benchEvaluation(out, inputBlock());
    benchEvaluation(out, outputBlock());
    // Each chart is timed at the form's size and again at twice its width and height.
    for (const QSize &size : {QSize(670, 210), QSize(1340, 420)}) {
        benchChart(out, "input (28 bands)", inputBlock(), size);
        benchChart(out, "output (9 bands + crossovers)", outputBlock(), size);
    }
    return 0;
}
