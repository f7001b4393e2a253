/*
 * Evaluates the dB response of the EQ chart's filters. Peaking and shelving bands are scaled by an
 * amplitude A taken from their gain. High- and low-pass crossovers are sums of second-order
 * sections whose Qs come from one table row per type. Q, frequency and A are floored before any
 * division or logarithm. gridFreq maps an index to a log-spaced frequency from 15.625 Hz, capped
 * at maxFreqHz.
 */
#include "eqmath.h"

#include <QtGlobal>
#include <cmath>

namespace eqmath
{

namespace
{
// Values from a device image may hold a Q or a frequency of 0; the responses
// are evaluated with these floors so no division by zero reaches the curve.
constexpr double evalMinQ = 0.01;
constexpr double evalMinFreq = 1.0;

double safeQ(float Q)
{
    return std::fabs(double(Q)) < evalMinQ ? evalMinQ : std::fabs(double(Q));
}

double safeFreq(float f)
{
    return double(f) < evalMinFreq ? evalMinFreq : double(f);
}

double safeA(float A)
{
    return double(A) > 0.0 ? double(A) : 1e-6;
}

// 10 log10(num / den), both sums of squares.
double ratioDb(double num, double den)
{
    return 10.0 * std::log10(num / den);
}

double sq(double v)
{
    return v * v;
}

double shelfDb(double w, double Q, double A)
{
    const double sqrtA = std::sqrt(A);
    const double num = sq(A - w * w) + sq(w * sqrtA / Q);
    const double den = sq(1.0 - A * w * w) + sq(w * sqrtA / Q);
    return 20.0 * std::log10(A) + ratioDb(num, den);
}

double sectionDb(double w, double Q)
{
    return -10.0 * std::log10(sq(1.0 - w * w) + sq(w / Q));
}
} // namespace

float gridFreq(int n, int stepsPerOctave)
{
    const int octave = n / stepsPerOctave;
    // E.g. n 80 at 72 steps: octave 1, base 31.25, f about 33.75 Hz. sumGridLast 743: octave 10,
    // base 16000, f about 19965 Hz, below the cap.
    const float base = n < stepsPerOctave ? 15.625f : float(1 << octave) * 15.625f;
    const float f = base * std::pow(2.0f, float(n % stepsPerOctave) / float(stepsPerOctave));
    return qMin(f, maxFreqHz);
}

float bandFreqAt72(int n)
{
    return gridFreq(n, 72);
}

float bandFreqAt24(int n)
{
    return gridFreq(n, 24);
}

float amplitude(float gainDb)
{
    return float(std::pow(10.0, double(gainDb) / 40.0));
}

float peakingGainDb(float f, float f0, float Q, float A)
{
    const double w = safeFreq(f) / safeFreq(f0);
    const double q = safeQ(Q);
    const double a = safeA(A);
    const double re = sq(1.0 - w * w);
    // At f equal to f0, w is 1 and re is 0, so the ratio is A to the fourth power and the result,
    // 40 log10 A, is the band's gain.
    return float(ratioDb(re + sq(w * a / q), re + sq(w / (a * q))));
}

float lowShelfGainDb(float f, float f0, float Q, float A)
{
    return float(shelfDb(safeFreq(f) / safeFreq(f0), safeQ(Q), safeA(A)));
}

float highShelfGainDb(float f, float f0, float Q, float A)
{
    // Far below f0 the low shelf tends to the band's gain and far above it to 0 dB; swapping f and
    // f0 mirrors this for the high shelf.
    return float(shelfDb(safeFreq(f0) / safeFreq(f), safeQ(Q), safeA(A)));
}

float bandGainDb(int type, float f, float f0, float Q, float A)
{
    switch (type) {
    case LowShelf:
        return lowShelfGainDb(f, f0, Q, A);
    case HighShelf:
        return highShelfGainDb(f, f0, Q, A);
    default:
        return peakingGainDb(f, f0, Q, A);
    }
}

float highPassSectionDb(float f, float fc, float Q)
{
    // At f equal to fc the section gives 20 log10 Q, about -3 dB for Q 0.707; far above fc a
    // high-pass section tends to 0 dB.
    return float(sectionDb(safeFreq(fc) / safeFreq(f), safeQ(Q)));
}

float lowPassSectionDb(float f, float fc, float Q)
{
    return float(sectionDb(safeFreq(f) / safeFreq(fc), safeQ(Q)));
}

void crossoverSections(int type, float sectionQ[sectionSlots])
{
    static const float table[9][sectionSlots] = {
        {},
        {0.84f, 0.562f},
        {0.769f, 0.44f},
        {0.819f, 0.34f},
        {0.642f, 0.772f, 0.752f, 1.172f, 0.722f},
        {0.829f, 0.46f, 0.62f, 0.74f},
        {0.889f, 0.49f, 0.73f, 0.79f},
        {0.889f, 0.49f, 0.73f, 0.79f, 0.73f, 1.16f},
        {0.889f, 0.49f, 0.73f, 0.79f, 0.73f, 0.79f, 2.25f, 0.71f},
    };
    static const float fallback[sectionSlots] = {0.482f};
    // Row 0 holds no sections, so the crossover is flat. A type outside 0..8 gets a single section
    // of Q 0.482.
    const float *row = (type >= 0 && type < 9) ? table[type] : fallback;
    for (int k = 0; k < sectionSlots; ++k)
        sectionQ[k] = row[k];
}

float crossoverGainDb(float f, float hpFreq, const float hpSectionQ[sectionSlots], float lpFreq,
                      const float lpSectionQ[sectionSlots])
{
    float total = 0.0f;
    for (int k = 0; k < sectionSlots; ++k) {
        // A zero Q marks an unused slot and adds nothing.
        if (hpSectionQ[k] != 0.0f)
            total += highPassSectionDb(f, hpFreq, hpSectionQ[k]);
        if (lpSectionQ[k] != 0.0f)
            total += lowPassSectionDb(f, lpFreq, lpSectionQ[k]);
    }
    return total;
}

} // namespace eqmath
