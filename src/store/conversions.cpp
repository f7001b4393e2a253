/*
 * Converts between the raw byte and word values held in channel records and the units the pages
 * show and accept: dB, Q, milliseconds, dBu, hertz and edit-field text. Raw-to-display functions
 * apply a scale and an offset. Display-to-raw functions round to the nearest step, so a value
 * shown and entered again maps back to the same raw value. The *Shown functions clamp a stored raw
 * value into its range before converting, and the clamp functions bound typed display values.
 */
#include "alldata.h"

#include <QString>

#include <cmath>
#include <cstdlib>

namespace
{

int limit(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

float limitF(float x, float lo, float hi)
{
    return x <= lo ? lo : (x >= hi ? hi : x);
}

// The raw step (of 127 over fullScaleMs) whose shown, truncated time is
// nearest to ms; a tie goes to the step whose exact time is nearer.
int nearestTimeStep(int ms, int fullScaleMs, int (*shown)(int))
{
    // Tries the rounded estimate and its two neighbours. For a 4 ms attack the exact step is
    // 1.016; steps 0, 1 and 2 show 0, 3 and 7 ms, so step 1 wins. The result can fall outside 0 to
    // 127, and callers clamp it.
    const double exact = ms * 127.0 / fullScaleMs;
    const int estimate = int(std::lround(exact));
    int best = estimate;
    for (int step = estimate - 1; step <= estimate + 1; ++step) {
        const int shownNow = std::abs(shown(step) - ms);
        const int shownBest = std::abs(shown(best) - ms);
        if (shownNow < shownBest ||
            (shownNow == shownBest && std::abs(step - exact) < std::abs(best - exact)))
            best = step;
    }
    return best;
}

QString keptCharacters(const QString &text, const QString &allowedNonDigits)
{
    QString kept;
    for (const QChar ch : text) {
        if ((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || allowedNonDigits.contains(ch))
            kept.append(ch);
    }
    return kept;
}

} // namespace

// ---- conversions: raw to display

float AllData::eqGainToDb(int v)
{
    // Raw 150 is 0 dB, with five steps per dB: raw 200 gives 10 dB.
    return float((v - 150) / 5.0);
}

float AllData::geqGainToDb(int v)
{
    // Raw 120 is 0 dB, in tenth-dB steps: raw 100 gives -2 dB.
    return float((v - 120) / 10.0);
}

float AllData::gainToDb(int v)
{
    // Quarter-dB steps around raw 160: raw 0 gives -40 dB and raw 220 gives 15 dB, the bounds
    // clampGainDb uses.
    return float((v - 160) * 0.25);
}

float AllData::rawToQ(int v)
{
    return float(v / 10.0);
}

float AllData::delayToMs(int v)
{
    // The raw delay counts tenths of a millisecond and is clamped to DelayRange first.
    return float(DelayRange.limit(v) / 10.0);
}

int AllData::thresholdToDb(int v)
{
    return v - 50;
}

int AllData::attackToMs(int v)
{
    // Truncates: raw 1 shows 3 ms and raw 127 shows 500 ms.
    return v * 500 / 127;
}

int AllData::releaseToMs(int v)
{
    // Truncates: raw 1 shows 15 ms and raw 127 shows 2000 ms.
    return v * 2000 / 127;
}

int AllData::startLevelToDbu(int v)
{
    return v - 36;
}

int AllData::closeLevelToDbu(int v)
{
    return v - 30;
}

float AllData::generatorLevelToDb(int v)
{
    return float(v - 40);
}

// ---- conversions: display to raw. The displays above round to float or
// truncate, so the inverse rounds to the nearest step: truncating would move
// a value a step each time it is shown and entered again.

int AllData::dbToEqGain(float x)
{
    // Inverse of eqGainToDb: -3.2 dB gives raw 134.
    return int(std::lround(double(x) * 5.0 + 150.0));
}

int AllData::dbToGain(float x)
{
    // Inverse of gainToDb: 0 dB gives raw 160.
    return int(std::lround((double(x) + 40.0) * 4.0));
}

double AllData::qToRaw(float x)
{
    // Returns the rounded tenths as a double, so 1.2 gives 12. qRawFromValue does the cast and the
    // range clamp.
    return std::round(double(x) * 10.0);
}

int AllData::msToAttack(int ms)
{
    return nearestTimeStep(ms, 500, attackToMs);
}

int AllData::msToRelease(int ms)
{
    return nearestTimeStep(ms, 2000, releaseToMs);
}

int AllData::dbuToStartLevel(int d)
{
    return limit(d + 36, 0, 48);
}

int AllData::dbuToCloseLevel(int d)
{
    return limit(d + 30, 0, 48);
}

double AllData::msToMetres(float ms)
{
    // Uses 0.34 m per millisecond, so 10 ms gives 3.4 m.
    return double(ms) * 0.34;
}

// ---- limits

float AllData::clampGainDb(float x)
{
    return limitF(x, -40.0f, 15.0f);
}

float AllData::clampEqDb(float x)
{
    return limitF(x, eqGainToDb(EqGainRange.min), eqGainToDb(EqGainRange.max));
}

float AllData::clampQ(float x)
{
    return limitF(x, rawToQ(QRange.min), rawToQ(QRange.max));
}

int AllData::clampFreq(int v)
{
    return FreqRange.limit(v);
}

int AllData::clampFilterFreq(int v)
{
    return clampFreq(v);
}

int AllData::clampByKind(int kind, int v)
{
    switch (kind) {
    case 0:
        // Kind 0 spans -50 to 6, where -50 is the threshold shown for raw 0. Kinds 2 and 3 match
        // the 500 and 2000 ms full scales of attack and release.
        return limit(v, -50, 6);
    case 1:
        return limit(v, 0, 100);
    case 2:
        return limit(v, 0, 500);
    case 3:
        return limit(v, 0, 2000);
    default:
        return v;
    }
}

int AllData::clampCompRaw(int kind, int v)
{
    switch (kind) {
    case 0:
    case 1:
        return clampByKind(kind, v);
    case 2:
    case 3:
        return TimeRange.limit(v);
    default:
        return v;
    }
}

// ---- stored values as the pages show them

float AllData::eqGainShownDb(int raw)
{
    return eqGainToDb(EqGainRange.limit(raw));
}

float AllData::geqGainShownDb(int raw)
{
    return geqGainToDb(GeqGainRange.limit(raw));
}

float AllData::qShown(int raw)
{
    return rawToQ(QRange.limit(raw));
}

int AllData::thresholdShownDb(int raw)
{
    return thresholdToDb(ThresholdRange.limit(raw));
}

int AllData::compRatioShown(int raw)
{
    return CompRatioRange.limit(raw);
}

int AllData::attackShownMs(int raw)
{
    return attackToMs(TimeRange.limit(raw));
}

int AllData::releaseShownMs(int raw)
{
    return releaseToMs(TimeRange.limit(raw));
}

int AllData::startLevelShownDbu(int raw)
{
    return startLevelToDbu(DeqLevelRange.limit(raw));
}

int AllData::closeLevelShownDbu(int raw)
{
    return closeLevelToDbu(DeqLevelRange.limit(raw));
}

int AllData::compRawFromTyped(int kind, int typed)
{
    const int value = clampByKind(kind, typed);
    switch (kind) {
    case 0:
        // thresholdToDb(0) is -50, so a typed -20 dB becomes raw 30.
        return value - thresholdToDb(0);
    case 2:
        return TimeRange.limit(msToAttack(value));
    case 3:
        return TimeRange.limit(msToRelease(value));
    default:
        return value;
    }
}

// ---- edit-field text

int AllData::textToInt(const QString &text)
{
    bool ok = false;
    // Only digits and minus signs are kept, so "12 dB" gives 12. A string that still fails to
    // parse, such as "1-2", gives 0.
    const int value = keptCharacters(text, QStringLiteral("-")).toInt(&ok, 10);
    return ok ? value : 0;
}

float AllData::textToFloat(const QString &text)
{
    bool ok = false;
    const float value = keptCharacters(text, QStringLiteral("-.")).toFloat(&ok);
    return ok ? value : 0.0f;
}

QString AllData::numberText(double value)
{
    return QString::number(value, 'g', 6);
}

QString AllData::gainText(int raw)
{
    const int limited = ChannelGainRange.limit(raw);
    // Raw 0 after limiting shows as Off instead of -40.
    return limited == 0 ? QStringLiteral("Off") : numberText(gainToDb(limited));
}

int AllData::indexToFreq(int i)
{
    // Step size grows with frequency: 1 Hz up to index 130 (150 Hz), 2 Hz up to 305 (500 Hz), 3 Hz
    // up to 605 (1400 Hz), 4 Hz up to 1255 (4000 Hz), then 10 Hz.
    if (i <= 130)
        return i + 20;
    if (i <= 305)
        return 2 * i - 110;
    if (i <= 605)
        return 3 * i - 415;
    if (i <= 1255)
        return 4 * i - 1020;
    return 10 * i - 8550;
}

int AllData::freqToIndex(int f)
{
    // Integer division snaps down to the step at or below f: 151 Hz gives index 130, which maps
    // back to 150 Hz.
    if (f <= 150)
        return f - 20;
    if (f <= 500)
        return (f - 150) / 2 + 130;
    if (f <= 1400)
        return (f - 500) / 3 + 305;
    if (f <= 4000)
        return (f - 1400) / 4 + 605;
    return (f - 4000) / 10 + 1255;
}

int AllData::dbToGeqGain(float x)
{
    // Positive dB uses 120 plus ten steps per dB; negative dB subtracts from 120. Both branches
    // truncate toward zero.
    if (x >= 0)
        return int((double(x) + 12.0) / 0.1);
    return int(120.0 - (-double(x) / 0.1));
}
