/*
 * Fills a channel data block with start-up values: the block-wide settings and password first,
 * then each input through applyInput and each output through applyOutput, which share
 * resetChannelCommon for the fields both kinds have.
 */
#include "startupdefaults.h"

#include <algorithm>

namespace startupdefaults
{

namespace
{

constexpr int PassWordDigits = 6;

// One table for the graphic EQ; the dynamic and parametric EQ start on
// every second entry from 80 Hz on.
constexpr int geqFrequencies[AllData::GeqBands] = {
    31,  40,   50,   63,   80,   100,  125,  160,  200,  250,  315,  400,   500,   600,
    800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000};
// Entry 4 is 80 Hz, and band b starts at entry 4 + 2b, so bands 0, 1 and 2 get 80, 125 and 200 Hz;
// 4 + 2b must stay below the table's 28 entries.
constexpr int firstShelfEntry = 4;

// What every channel shares: crossover wide open, phase normal, no delay,
// sounding, level off.
template <class Channel> void resetChannelCommon(Channel &c)
{
    c.HPFreq = 20;
    c.HPType = 0;
    c.LPFreq = 20000;
    c.LPType = 0;
    c.Phase = 0;
    c.Delay = 0;
    c.Mute = 0;
    c.Gain = 0;
}

// A dynamic or parametric EQ band: flat peaking band.
void resetEqBand(quint8 &type, quint8 &gain, quint8 &q, int &freq, int band)
{
    type = 0;
    gain = 150;
    q = 3;
    freq = geqFrequencies[firstShelfEntry + 2 * band];
}

void applyInput(InChannel &in)
{
    resetChannelCommon(in);
    in.GEQBypass = 1;
    for (int b = 0; b < AllData::GeqBands; ++b) {
        in.GEQGain[b] = 120;
        // 40 is the band Q that geqBandQ gives for Q type 0.
        in.GEQQ[b] = 40;
        in.GEQFreq[b] = geqFrequencies[b];
    }
    in.GEQCount = AllData::GeqBands;
    for (int b = 0; b < AllData::DeqBands; ++b) {
        resetEqBand(in.DEQType[b], in.DEQGain[b], in.DEQQ[b], in.DEQFreq[b], b);
        in.DEQOn[b] = 1;
    }
    in.DEQCount = AllData::DeqBands;
    std::fill(std::begin(in.Comp), std::end(in.Comp), 0);
    in.AntiFeedback = 0;
    // Every input starts routed to every output.
    std::fill(std::begin(in.Route), std::end(in.Route), 1);
}

void applyOutput(OutChannel &out)
{
    resetChannelCommon(out);
    out.PEQBypass = 1;
    for (int b = 0; b < AllData::PeqBands; ++b)
        resetEqBand(out.PEQType[b], out.PEQGain[b], out.PEQQ[b], out.PEQFreq[b], b);
    out.PEQCount = AllData::PeqBands;
    std::fill(std::begin(out.Limiter), std::end(out.Limiter), 0);
}

} // namespace

QString defaultPassWord()
{
    return QStringLiteral("888888");
}

QString passWordOrDefault(const QString &configured)
{
    // Example: "123456" is kept, while "12345" or "12a456" yields the default.
    const bool valid = configured.size() == PassWordDigits &&
                       std::all_of(configured.cbegin(), configured.cend(), [](QChar c) {
                           return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                       });
    return valid ? configured : defaultPassWord();
}

void apply(ChDataBlock &data, const QString &passWord)
{
    data.MusicSource = 0;
    data.GenType = 0;
    data.GenLevel = 0;
    data.CurMode = 1;
    data.KeyLock = 0;
    const QString digits = passWordOrDefault(passWord);
    // digits always has six decimal characters here, so "123456" stores the bytes 1 to 6.
    for (int i = 0; i < PassWordDigits; ++i)
        data.PassWord[i] = static_cast<quint8>(digits.at(i).digitValue());
    data.PassLock = 0;
    data.InEqPage = 1;
    for (InChannel &in : data.InCh)
        applyInput(in);
    for (OutChannel &out : data.OutCh)
        applyOutput(out);
}

} // namespace startupdefaults
