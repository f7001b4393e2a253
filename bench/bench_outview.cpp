// Output page timings: a page switch (refreshChannel for another output), one
// typed edit from Enter to the frame handed to the link, and one chart drag
// step from the mouse move to its frame; at the form's size and twice it.
// Prints the median of each.

#include "benchutil.h"

#include "alldata.h"
#include "chartview.h"
#include "outview.h"
#include "startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTextStream>
#include <functional>

namespace
{

constexpr int rounds = 200;

// Paints between rounds, as the event loop would.
double medianMs(const std::function<void(int)> &step)
{
    // The third argument runs between rounds; its processEvents handles any paints and other
    // events a step queued.
    return bench::medianMs(rounds, step, [] { QCoreApplication::processEvents(); });
}

void fillOutputs()
{
    for (int o = 0; o < AllData::OutputCount; ++o) {
        OutChannel &c = AllData::ChData.OutCh[o];
        // Each output gets its own high-pass frequency, so switching pages always loads different
        // values.
        c.HPFreq = 40 + o;
        c.HPType = 4;
        c.LPFreq = 16000;
        c.LPType = 12;
        c.PEQBypass = 1;
        c.PEQCount = 9;
        for (int b = 0; b < 9; ++b) {
            c.PEQType[b] = quint8(b % 3);
            c.PEQGain[b] = quint8(120 + 7 * b + o);
            c.PEQQ[b] = quint8(8 + 3 * b);
            // Octave spacing from 40 Hz: band 8 becomes 40<<8 = 10240.
            c.PEQFreq[b] = 40 << (b > 8 ? 8 : b);
        }
        c.Limiter[0] = 40;
        c.Limiter[2] = 30;
        c.Limiter[3] = 60;
        c.Gain = quint8(150 + o);
    }
}

void measure(QTextStream &out, QSize size)
{
    OutView page;
    int frames = 0;
    // Counts every frame the page hands out; the drag figure below uses the difference across the
    // drag.
    QObject::connect(&page, &OutView::sigDisposeData, &page, [&frames] { ++frames; });
    page.resize(size);
    page.show();
    // Waits until the window is exposed so that paints really happen; if it is not, a note is
    // printed and timing goes on.
    if (!QTest::qWaitForWindowExposed(&page))
        out << "window not exposed\n";
    AllData::currentPage = FirstOutputPage;
    page.refreshChannel(0);
    QCoreApplication::processEvents();

    const double pageSwitch = medianMs([&page](int i) {
        // Alternates between outputs 0 and 1, so each refresh loads a channel other than the one
        // shown.
        const int o = (i + 2) % 2;
        AllData::currentPage = FirstOutputPage + o;
        page.refreshChannel(o);
    });
    AllData::currentPage = FirstOutputPage;
    page.refreshChannel(0);

    auto *gain = page.findChild<QLineEdit *>("lineEdit_PEQGain4");
    const double typedEdit = medianMs([gain](int i) {
        // The text alternates between two values, so each Enter carries a changed gain.
        gain->setText(i % 2 ? QStringLiteral("-3.4") : QStringLiteral("2.2"));
        QTest::keyClick(gain, Qt::Key_Return);
    });

    auto *chart = page.findChild<Chartview *>("chartView");
    // Pending layout events are handled before markerRect(4) is read, so the press lands on the
    // marker's current position.
    QCoreApplication::processEvents();
    const QPoint marker = chart->markerRect(4).center().toPoint();
    QMouseEvent press(QEvent::MouseButtonPress, marker, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(chart, &press);
    // Taking the count before the drag keeps frames from earlier steps out of the drag figure.
    const int before = frames;
    const double dragStep = medianMs([chart, marker](int i) {
        // The offsets cycle over x from −10 to +9 and y from −5 to +4 around the marker.
        const QPoint pos = marker + QPoint((i % 20) - 10, (i % 10) - 5);
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
    });
    QMouseEvent release(QEvent::MouseButtonRelease, marker, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(chart, &release);

    out << size.width() << "x" << size.height() << ": page switch " << pageSwitch
        << " ms, typed edit " << typedEdit << " ms, drag step " << dragStep << " ms ("
        << frames - before << " drag frames)\n";
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    startup::registerMetaTypes();
    fillOutputs();
    QTextStream out(stdout);
    out << "Output page, median of " << rounds << " rounds\n";
    measure(out, QSize(991, 605));
    measure(out, QSize(1982, 1210));
    return 0;
}
