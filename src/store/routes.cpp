/*
 * Edits the input-to-output routing matrix held in each input's Route bytes, where nonzero means
 * routed. updateRoutes applies a caller's decision to every pair of requested channels the device
 * has and reports which routes changed; routeOneToOne and clearAllRoutes reset the matrix as a
 * whole.
 */
#include "alldata.h"

#include <algorithm>
#include <iterator>

namespace
{

// The keys that name a channel the device has, each once; dropped is set when
// any key names none.
QList<int> channelsOnDevice(const QList<int> &keys, int count, bool &dropped)
{
    QList<int> channels;
    for (int key : keys) {
        const bool onDevice = key >= 0 && key < count;
        dropped |= !onDevice;
        if (onDevice && !channels.contains(key))
            channels << key;
    }
    return channels;
}

bool allRoutesAre(bool on)
{
    // True when every route byte of every input, including channels past the device's counts, is
    // nonzero for on or zero for off.
    for (const InChannel &in : AllData::ChData.InCh) {
        for (quint8 route : in.Route) {
            if ((route != 0) != on)
                return false;
        }
    }
    return true;
}

} // namespace

AllData::RouteUpdate AllData::updateRoutes(const QList<int> &inputs, const QList<int> &outputs,
                                           const std::function<bool(int, int)> &routed)
{
    RouteUpdate update;
    const QList<int> ins = channelsOnDevice(inputs, inputsOnDevice(), update.dropped);
    const QList<int> outs = channelsOnDevice(outputs, outputsOnDevice(), update.dropped);
    // With no valid input or no valid output nothing is written, and allOn and everyPair are not
    // computed.
    if (ins.isEmpty() || outs.isEmpty())
        return update;
    for (int i : ins) {
        for (int j : outs) {
            quint8 &route = ChData.InCh[i].Route[j];
            const bool wanted = routed(i, j);
            // Only routes whose state differs from routed are rewritten and listed, so changed
            // stays empty when the matrix already matched.
            if ((route != 0) != wanted) {
                route = wanted ? 1 : 0;
                update.changed.append({i, j});
            }
        }
    }
    update.allOn = ChData.InCh[0].Route[0] != 0;
    // everyPair holds only when the request named every input and every output and the whole
    // matrix agrees with the route from input 0 to output 0; allOn then says which way.
    update.everyPair =
        ins.size() == InputCount && outs.size() == OutputCount && allRoutesAre(update.allOn);
    return update;
}

QList<QPair<int, int>> AllData::routeOneToOne()
{
    clearAllRoutes();
    QList<QPair<int, int>> routed;
    // Example: 4 inputs and 6 outputs on the device give routes 0-0 to 3-3; every other route
    // stays cleared.
    const int pairs = std::min(inputsOnDevice(), outputsOnDevice());
    for (int k = 0; k < pairs; ++k) {
        ChData.InCh[k].Route[k] = 1;
        routed.append({k, k});
    }
    return routed;
}

void AllData::clearAllRoutes()
{
    // Zeroes the routes of all inputs, not only those on the device.
    for (InChannel &in : ChData.InCh)
        std::fill(std::begin(in.Route), std::end(in.Route), quint8(0));
}
