#ifndef EQMATH_H
#define EQMATH_H

// Response arithmetic of the EQ chart, kept apart from painting. The filters
// are analog prototypes evaluated at s = j f / f0.
namespace eqmath
{

constexpr int sectionSlots = 9;
constexpr float minFreqHz = 20.0f;
constexpr float maxFreqHz = 20000.0f;
constexpr double ln20 = 2.995732273553991;

// Summed-curve grid (72 steps per octave) and band-area grid (24 per octave).
constexpr int sumGridFirst = 27;
constexpr int sumGridLast = 743;
constexpr int sumGridSize = sumGridLast - sumGridFirst + 1;
constexpr int bandGridFirst = 8;
constexpr int bandGridLast = 252;
constexpr int bandGridSize = bandGridLast - bandGridFirst + 1;

enum BandType { Peaking = 0, LowShelf = 1, HighShelf = 2 };

float gridFreq(int n, int stepsPerOctave);
float bandFreqAt72(int n);
float bandFreqAt24(int n);

// Band gain in dB -> amplitude factor A.
float amplitude(float gainDb);

float peakingGainDb(float f, float f0, float Q, float A);
float lowShelfGainDb(float f, float f0, float Q, float A);
float highShelfGainDb(float f, float f0, float Q, float A);
// Response of a band of the given type (1 low shelf, 2 high shelf, else peaking).
float bandGainDb(int type, float f, float f0, float Q, float A);

float highPassSectionDb(float f, float fc, float Q);
float lowPassSectionDb(float f, float fc, float Q);

// Second-order section Qs of a crossover type index; unused slots are 0.
void crossoverSections(int type, float sectionQ[sectionSlots]);
float crossoverGainDb(float f, float hpFreq, const float hpSectionQ[sectionSlots], float lpFreq,
                      const float lpSectionQ[sectionSlots]);

} // namespace eqmath

#endif // EQMATH_H
