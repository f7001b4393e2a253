// Input page timings on a shown page at the work area's size: a page switch
// (refreshChannel to another input) with the graphic-EQ panel and with the
// dynamic-EQ panel shown, and one step of a graphic-EQ fader drag (the edit
// stored, its frame handed to the outgoing-data handler, the chart redrawn).
// Each is timed without and with the widget's repaint, and the chart's own
// full redraw for comparison. Prints the median.

#include "benchutil.h"

#include "alldata.h"
#include "chartview.h"
#include "inputview.h"
#include "startup.h"

#include <QApplication>
#include <QSlider>
#include <QTextStream>
#include <functional>

namespace
{

constexpr int rounds = 300;

double medianMs(const std::function<void(int)> &step)
{
    return bench::medianMs(rounds, step);
}

void fillInputs()
{
    static const int geqFreq[AllData::GeqBands] = {
        31,  40,   50,   63,   80,   100,  125,  160,  200,  250,  315,  400,   500,   600,
        800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000};
    for (int ch = 0; ch < AllData::InputCount; ++ch) {
        InChannel &in = AllData::ChData.InCh[ch];
        in.HPFreq = 20;
        in.LPFreq = 20000;
        in.GEQBypass = 1;
        in.GEQCount = AllData::GeqBands;
        in.DEQCount = AllData::DeqBands;
        for (int b = 0; b < AllData::GeqBands; ++b) {
            in.GEQGain[b] = quint8(80 + (b * 13 + ch * 7) % 80);
            in.GEQFreq[b] = geqFreq[b];
        }
        for (int b = 0; b < AllData::DeqBands; ++b) {
            in.DEQGain[b] = quint8(130 + 10 * b + ch);
            in.DEQQ[b] = quint8(8 + 3 * b);
            in.DEQFreq[b] = 100 * (b * 10 + 1);
            in.DEQStart[b] = 10;
            in.DEQClose[b] = 20;
            in.DEQOn[b] = 1;
        }
        for (int i = 0; i < 4; ++i)
            in.Comp[i] = quint8(20 + 10 * i + ch);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    startup::registerMetaTypes();
    startup::applyInterfaceFont();
    fillInputs();
    AllData::currentPage = FirstInputPage;

    InputView page;
    page.resize(1286, 600);
    page.show();
    app.processEvents();

    QTextStream out(stdout);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(3);

    auto pageSwitch = [&](bool geq, bool repaint) {
        AllData::ChData.InEqPage = geq ? 1 : 0;
        return medianMs([&](int i) {
            const int ch = (i + 4) % 4;
            AllData::currentPage = FirstInputPage + ch;
            page.refreshChannel(ch);
            if (repaint)
                page.repaint();
        });
    };
    out << "page switch, graphic EQ shown:        " << pageSwitch(true, false) << " ms\n";
    out << "  with repaint:                       " << pageSwitch(true, true) << " ms\n";
    out << "page switch, dynamic EQ shown:        " << pageSwitch(false, false) << " ms\n";
    out << "  with repaint:                       " << pageSwitch(false, true) << " ms\n";

    AllData::ChData.InEqPage = 1;
    AllData::currentPage = FirstInputPage;
    page.refreshChannel(0);
    auto *fader = page.findChild<QSlider *>("verticalSlider_14");
    auto *chart = page.findChild<Chartview *>("chartView");
    auto faderStep = [&](bool repaint) {
        return medianMs([&](int i) {
            fader->setValue(60 + (i + 1) % 120);
            if (repaint)
                chart->repaint();
        });
    };
    out << "chart full redraw, 28 bands:          " << medianMs([&](int) { chart->redrawAll(); })
        << " ms\n";
    out << "graphic-EQ fader step:                " << faderStep(false) << " ms\n";
    out << "  with chart repaint:                 " << faderStep(true) << " ms\n";
    out.flush();
    return 0;
}
