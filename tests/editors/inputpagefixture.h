#ifndef INPUTPAGEFIXTURE_H
#define INPUTPAGEFIXTURE_H

// Shared helpers of the input page's tests: a store holding plausible input
// records, and the frames the page and its two panels emit, in order.

#include "../workarea/workareafixture.h"

#include "deqlevelview.h"
#include "eqsliderview.h"
#include "inputview.h"

#include <QObject>

namespace inputpage
{

inline const int GeqFrequencies[AllData::GeqBands] = {
    31,  40,   50,   63,   80,   100,  125,  160,  200,  250,  315,  400,   500,   600,
    800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000};

inline void fillInput(InChannel &in, int seed)
{
    in.HPFreq = 20;
    in.LPFreq = 20000;
    in.GEQBypass = 1;
    for (int b = 0; b < AllData::GeqBands; ++b) {
        in.GEQGain[b] = quint8(100 + (b * 7 + seed) % 40);
        in.GEQQ[b] = 40;
        in.GEQFreq[b] = GeqFrequencies[b];
    }
    in.GEQCount = AllData::GeqBands;
    in.GEQQType = 0;
    const int deqFreq[AllData::DeqBands] = {100, 1000, 8000};
    for (int b = 0; b < AllData::DeqBands; ++b) {
        in.DEQType[b] = 0;
        in.DEQGain[b] = quint8(140 + b * 5 + seed);
        in.DEQQ[b] = quint8(10 + b);
        in.DEQFreq[b] = deqFreq[b];
        in.DEQStart[b] = quint8(10 + b);
        in.DEQClose[b] = quint8(20 + b);
        in.DEQOn[b] = 1;
    }
    in.DEQCount = AllData::DeqBands;
    in.Comp[0] = quint8(30 + seed);
    in.Comp[1] = quint8(40 + seed);
    in.Comp[2] = quint8(20 + seed);
    in.Comp[3] = quint8(60 + seed);
}

// A store with four filled inputs, the graphic-EQ panel chosen and input
// A shown.
inline void resetInputs()
{
    workarea::resetStore();
    for (int ch = 0; ch < AllData::InputCount; ++ch)
        fillInput(AllData::ChData.InCh[ch], ch);
    AllData::ChData.InEqPage = 1;
    AllData::currentPage = FirstInputPage;
}

inline void linkInputs(const QList<int> &group)
{
    for (int member : group) {
        AllData::ChData.InCh[member].LinkList = group;
        AllData::ChData.LinkIN[member] = quint8(group.first() + 1);
    }
}

// Payloads of every frame the page and its panels hand to the outgoing-data
// handler, in the order they were emitted.
class PageFrames
{
public:
    explicit PageFrames(InputView *page)
    {
        listen(page);
        listen(page->findChild<EQSliderView *>("page_EQSliderView"));
        listen(page->findChild<DEQLevelView *>("page_DEQLevelView"));
    }

    QList<QByteArray> take()
    {
        const QList<QByteArray> taken = payloads;
        payloads.clear();
        return taken;
    }

    QList<QByteArray> payloads;

private:
    template <typename View> void listen(View *view)
    {
        QObject::connect(view, &View::sigDisposeData, view, [this](QString, ComData &data) {
            payloads << workarea::payloadOf(data.data);
        });
    }
};

} // namespace inputpage

#endif // INPUTPAGEFIXTURE_H
