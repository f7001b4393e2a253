/*
 * Copies chosen parameter modules from one channel record of the store to another of the same
 * kind. It also works out how many channels copies are offered between. copyChannelModules checks
 * both indices against the kind's full count, then hands the records to copyInput or copyOutput.
 * Each of these applies copyShared for the fields both kinds have, then the modules of its own
 * kind. Bits that mean nothing for a kind are ignored. copyableChannels follows the device
 * variant, falling back to the smallest count over variants 1-4 while the variant is unknown.
 */
#include "alldata.h"

#include <algorithm>
#include <iterator>

namespace
{

template <typename T, std::size_t N> void copyArray(T (&to)[N], const T (&from)[N], int count = N)
{
    // count limits the copy to the first elements; with the default of N the whole array is
    // copied.
    std::copy(std::begin(from), std::begin(from) + count, std::begin(to));
}

// Mute, polarity, gain and delay: the modules both kinds of channel have.
template <class Record> void copyShared(Record &to, const Record &from, int modules)
{
    if (modules & AllData::CopyMute)
        to.Mute = from.Mute;
    if (modules & AllData::CopyPhase)
        to.Phase = from.Phase;
    if (modules & AllData::CopyGain)
        to.Gain = from.Gain;
    if (modules & AllData::CopyDelay)
        to.Delay = from.Delay;
}

void copyInput(const InChannel &from, InChannel &to, int modules)
{
    copyShared(to, from, modules);
    if (modules & AllData::CopyEq) {
        to.GEQQType = from.GEQQType;
        // Only bands 0-27 (GeqBands) are copied, so the target's unused slots of the longer
        // GEQGain, GEQQ and GEQFreq arrays keep their values.
        copyArray(to.GEQGain, from.GEQGain, AllData::GeqBands);
        copyArray(to.GEQQ, from.GEQQ, AllData::GeqBands);
        copyArray(to.GEQFreq, from.GEQFreq, AllData::GeqBands);
    }
    // All five compressor bytes travel together; there is no bit for copying part of the
    // compressor.
    if (modules & AllData::CopyDynamics)
        copyArray(to.Comp, from.Comp);
    if (modules & AllData::CopyDeq) {
        copyArray(to.DEQType, from.DEQType);
        copyArray(to.DEQGain, from.DEQGain);
        copyArray(to.DEQQ, from.DEQQ);
        copyArray(to.DEQFreq, from.DEQFreq);
        copyArray(to.DEQStart, from.DEQStart);
        copyArray(to.DEQClose, from.DEQClose);
        copyArray(to.DEQOn, from.DEQOn);
    }
}

void copyOutput(const OutChannel &from, OutChannel &to, int modules)
{
    copyShared(to, from, modules);
    if (modules & AllData::CopyEq) {
        copyArray(to.PEQType, from.PEQType);
        copyArray(to.PEQGain, from.PEQGain);
        copyArray(to.PEQQ, from.PEQQ);
        copyArray(to.PEQFreq, from.PEQFreq);
    }
    if (modules & AllData::CopyDynamics)
        copyArray(to.Limiter, from.Limiter);
    // Filters copies both crossovers with their types; an input record has no such bit handling,
    // so CopyFilters does nothing there.
    if (modules & AllData::CopyFilters) {
        to.HPFreq = from.HPFreq;
        to.HPType = from.HPType;
        to.LPFreq = from.LPFreq;
        to.LPType = from.LPType;
    }
}

int fewestOfEveryVariant(int (*channels)(int))
{
    // With variantInputs this is min(4, 3, 2, 2) = 2, and with variantOutputs min(8, 6, 8, 6) = 6.
    int fewest = channels(1);
    for (int variant = 2; variant <= 4; ++variant)
        fewest = std::min(fewest, channels(variant));
    return fewest;
}

} // namespace

int AllData::copyableChannels(bool inputs)
{
    const int variant = deviceVariant();
    if (variant == 0)
        return fewestOfEveryVariant(inputs ? variantInputs : variantOutputs);
    return inputs ? variantInputs(variant) : variantOutputs(variant);
}

bool AllData::copyChannelModules(bool inputs, int source, int target, int modules)
{
    // Indices are checked against the full counts of the kind, not the device's, so channels the
    // variant lacks can still be copied within the store.
    const int count = inputs ? InputCount : OutputCount;
    if (source < 0 || source >= count || target < 0 || target >= count)
        return false;
    if (inputs)
        copyInput(ChData.InCh[source], ChData.InCh[target], modules);
    else
        copyOutput(ChData.OutCh[source], ChData.OutCh[target], modules);
    return true;
}
