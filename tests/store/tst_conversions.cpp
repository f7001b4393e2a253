/*
 * Tests AllData's conversions between the raw bytes stored for a channel and the values and text a
 * page shows or reads from typed input, and tests its reset helpers. Round-trip tests pass every
 * raw value in a range through a show function and a read function built from AllData calls, and
 * fail on the first value that comes back different. Data-driven slots take their rows from the
 * matching _data slot. The reset test writes records into AllData::ChData channel 0 and compares
 * what outputBlock and inputBlock produce, so it changes that shared state.
 */
#include "alldata.h"
#include "testmain.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

using ToText = std::function<QString(int)>;
using FromText = std::function<int(const QString &)>;

// raw -> text as a page writes it -> raw as the page reads it back.
void verifyRoundTrip(int lo, int hi, const ToText &show, const FromText &read)
{
    // Both ends are inclusive. On a mismatch, read is called a second time to build the message,
    // and the message reports the raw value, its text and what that text read back as.
    for (int raw = lo; raw <= hi; ++raw) {
        const QString text = show(raw);
        // The read functions below apply the same clamp a page applies before converting, so text
        // at the edge of a range must still land back on its own raw value.
        if (read(text) != raw)
            QFAIL(qPrintable(QStringLiteral("raw %1 shown as \"%2\" reads back as %3")
                                 .arg(raw)
                                 .arg(text)
                                 .arg(read(text))));
    }
}

// The "dB" suffix only matters because textToFloat ignores units, as the "unit" row of
// textToFloat_data shows ("-3.5dB" reads as -3.5).
QString dbText(float db)
{
    return AllData::numberText(double(db)) + QStringLiteral("dB");
}

} // namespace

// QTest runs each private slot as a test. For a slot that has a matching _data slot, it first runs
// the _data slot and then runs the test once for each row it adds.
class TestConversions : public QObject
{
    Q_OBJECT

private slots:
    void eqGainRoundTrips();
    void channelGainRoundTrips();
    void qRoundTrips();
    void attackAndReleaseRoundTrip();
    void thresholdRoundTrips();
    void startAndCloseLevelsRoundTrip();
    void valueBetweenStepsLandsOnNearestStep();
    void typedTimeLandsOnNearestShownStep();
    void qToRawIsAWholeStep();
    void examples();
    void limits();
    void shownValuesStayInTheirRanges_data();
    void shownValuesStayInTheirRanges();
    void textToInt_data();
    void textToInt();
    void textToFloat_data();
    void textToFloat();
    void numberText();
    void sliderScale();
    void olderConversions();
    void shownValues_data();
    void shownValues();
    void compressorTyped_data();
    void compressorTyped();
    void chartValuesToBytes_data();
    void chartValuesToBytes();
    void filterTypes_data();
    void filterTypes();
    void delayFromTypedMs_data();
    void delayFromTypedMs();
    void resets_data();
    void resets();
};

void TestConversions::eqGainRoundTrips()
{
    // Raw 0..210 covers the whole EQ gain fader. The second loop repeats the check without text,
    // so a failure there points at the conversion rather than at the formatting.
    verifyRoundTrip(
        0, 210, [](int v) { return dbText(AllData::eqGainToDb(v)); },
        [](const QString &t) {
            // The typed dB is limited to the EQ range before converting back.
            return AllData::dbToEqGain(AllData::clampEqDb(AllData::textToFloat(t)));
        });
    for (int v = 0; v <= 210; ++v)
        QCOMPARE(AllData::dbToEqGain(AllData::eqGainToDb(v)), v);
}

void TestConversions::channelGainRoundTrips()
{
    // Channel gain covers raw 0..220 and is checked the same way as EQ gain: once through text and
    // once numerically.
    verifyRoundTrip(
        0, 220, [](int v) { return dbText(AllData::gainToDb(v)); },
        [](const QString &t) {
            return AllData::dbToGain(AllData::clampGainDb(AllData::textToFloat(t)));
        });
    for (int v = 0; v <= 220; ++v)
        QCOMPARE(AllData::dbToGain(AllData::gainToDb(v)), v);
}

void TestConversions::qRoundTrips()
{
    // Callers truncate the result of qToRaw.
    verifyRoundTrip(
        3, 150, [](int v) { return AllData::numberText(double(AllData::rawToQ(v))); },
        [](const QString &t) {
            // This read is exact only if qToRaw returns whole steps, which qToRawIsAWholeStep
            // checks. For example, "0.7" becomes 7.0, which truncates to 7.
            return int(AllData::qToRaw(AllData::clampQ(AllData::textToFloat(t))));
        });
}

void TestConversions::attackAndReleaseRoundTrip()
{
    // Both times are shown in whole milliseconds with an "ms" suffix, which textToInt skips. Kind
    // 2 caps the typed attack at 500 and kind 3 caps the typed release at 2000 (see limits).
    verifyRoundTrip(
        0, 127, [](int v) { return QStringLiteral("%1ms").arg(AllData::attackToMs(v)); },
        [](const QString &t) {
            return AllData::msToAttack(AllData::clampByKind(2, AllData::textToInt(t)));
        });
    verifyRoundTrip(
        0, 127, [](int v) { return QStringLiteral("%1ms").arg(AllData::releaseToMs(v)); },
        [](const QString &t) {
            return AllData::msToRelease(AllData::clampByKind(3, AllData::textToInt(t)));
        });
}

void TestConversions::thresholdRoundTrips()
{
    // Kind 0 limits the typed dB to -50..6, and adding 50 gives the raw value. For example, raw 56
    // shows "6dB", and 6 + 50 reads back as 56.
    verifyRoundTrip(
        0, 56, [](int v) { return QStringLiteral("%1dB").arg(AllData::thresholdToDb(v)); },
        [](const QString &t) { return AllData::clampByKind(0, AllData::textToInt(t)) + 50; });
}

void TestConversions::startAndCloseLevelsRoundTrip()
{
    // No clamp is applied on the read side here, so the dBu-to-level functions alone must invert
    // the shown values for raw 0..48.
    verifyRoundTrip(
        0, 48, [](int v) { return QStringLiteral("%1dBu").arg(AllData::startLevelToDbu(v)); },
        [](const QString &t) { return AllData::dbuToStartLevel(AllData::textToInt(t)); });
    verifyRoundTrip(
        0, 48, [](int v) { return QStringLiteral("%1dBu").arg(AllData::closeLevelToDbu(v)); },
        [](const QString &t) { return AllData::dbuToCloseLevel(AllData::textToInt(t)); });
}

void TestConversions::valueBetweenStepsLandsOnNearestStep()
{
    // A value 30% of the way to the next step must round down, and one 70% of the way must round
    // up; the expected result is the nearest step, not a truncation.
    for (int v = 0; v < 210; ++v) {
        const double lo = AllData::eqGainToDb(v);
        const double hi = AllData::eqGainToDb(v + 1);
        QCOMPARE(AllData::dbToEqGain(float(lo + 0.3 * (hi - lo))), v);
        QCOMPARE(AllData::dbToEqGain(float(lo + 0.7 * (hi - lo))), v + 1);
    }
    for (int v = 0; v < 220; ++v) {
        const double lo = AllData::gainToDb(v);
        // Near 0 dB a step is 0.25 dB (160 is 0 dB and 161 is 0.25 dB in examples). So +0.1 is
        // under half a step and +0.15 is over it, and every step in the range must lie between 0.2
        // and 0.3 dB.
        QCOMPARE(AllData::dbToGain(float(lo + 0.1)), v);
        QCOMPARE(AllData::dbToGain(float(lo + 0.15)), v + 1);
    }
    for (int v = 3; v < 150; ++v) {
        const double lo = AllData::rawToQ(v);
        // Q steps are 0.1 (raw 7 is 0.7), so +0.04 stays on the step and +0.06 moves to the next
        // one.
        QCOMPARE(int(AllData::qToRaw(float(lo + 0.04))), v);
        QCOMPARE(int(AllData::qToRaw(float(lo + 0.06))), v + 1);
    }
}

void TestConversions::typedTimeLandsOnNearestShownStep()
{
    // For each whole ms up to full scale, a brute-force search finds the smallest distance any of
    // the 128 shown steps has from that ms. The step toRaw picks only has to match that distance,
    // so on a tie either neighbour passes.
    const auto verify = [](int fullScale, int (*toRaw)(int), int (*shown)(int)) {
        for (int ms = 0; ms <= fullScale; ++ms) {
            int best = INT_MAX;
            for (int step = 0; step <= 127; ++step)
                best = qMin(best, std::abs(shown(step) - ms));
            const int raw = toRaw(ms);
            // Input beyond full scale is not tried here, but the result must still stay within the
            // 0..127 raw range.
            QVERIFY(raw >= 0 && raw <= 127);
            if (std::abs(shown(raw) - ms) != best)
                QFAIL(qPrintable(QStringLiteral("%1 ms lands on step %2").arg(ms).arg(raw)));
        }
    };
    verify(500, AllData::msToAttack, AllData::attackToMs);
    verify(2000, AllData::msToRelease, AllData::releaseToMs);
}

void TestConversions::qToRawIsAWholeStep()
{
    // As a float, 0.7f lies slightly below 0.7, so scaling alone gives just under 7. An exact 7.0
    // requires qToRaw to round to a whole step.
    QCOMPARE(AllData::qToRaw(0.7f), 7.0);
    QCOMPARE(AllData::qToRaw(4.0f), 40.0);
    QCOMPARE(AllData::qToRaw(15.0f), 150.0);
    QCOMPARE(AllData::qToRaw(0.3f), 3.0);
}

void TestConversions::examples()
{
    // EQ gain steps are 0.2 dB with raw 150 at 0 dB: 157 is 7 steps up (1.4 dB), 210 is 60 steps
    // up (12 dB), and 0 is 150 steps down (-30 dB).
    QCOMPARE(AllData::eqGainToDb(157), 1.4f);
    QCOMPARE(AllData::dbToEqGain(AllData::eqGainToDb(157)), 157);
    QCOMPARE(AllData::dbToEqGain(-0.2f), 149);
    QCOMPARE(AllData::dbToEqGain(0.2f), 151);
    QCOMPARE(AllData::dbToEqGain(0.0f), 150);
    QCOMPARE(AllData::dbToEqGain(12.0f), 210);
    QCOMPARE(AllData::dbToEqGain(-30.0f), 0);
    QCOMPARE(AllData::dbToGain(15.0f), 220);
    QCOMPARE(AllData::dbToGain(-40.0f), 0);
    QCOMPARE(AllData::dbToGain(0.0f), 160);
    QCOMPARE(AllData::gainToDb(161), 0.25f);
    QCOMPARE(AllData::gainToDb(0), -40.0f);
    QCOMPARE(AllData::geqGainToDb(131), 1.1f);
    QCOMPARE(AllData::rawToQ(7), 0.7f);
    QCOMPARE(AllData::attackToMs(127), 500);
    QCOMPARE(AllData::attackToMs(1), 3);
    QCOMPARE(AllData::releaseToMs(1), 15);
    QCOMPARE(AllData::msToAttack(500), 127);
    QCOMPARE(AllData::msToAttack(3), 1);
    QCOMPARE(AllData::msToRelease(2000), 127);
    QCOMPARE(AllData::msToRelease(16), 1);
    QCOMPARE(AllData::thresholdToDb(56), 6);
    QCOMPARE(AllData::startLevelToDbu(0), -36);
    QCOMPARE(AllData::closeLevelToDbu(48), 18);
    QCOMPARE(AllData::dbuToStartLevel(-36), 0);
    QCOMPARE(AllData::dbuToStartLevel(-35), 1);
    QCOMPARE(AllData::dbuToStartLevel(11), 47);
    QCOMPARE(AllData::dbuToStartLevel(12), 48);
    QCOMPARE(AllData::dbuToCloseLevel(-30), 0);
    QCOMPARE(AllData::dbuToCloseLevel(17), 47);
    QCOMPARE(AllData::dbuToCloseLevel(18), 48);
    // Delay raw values are tenths of a millisecond, clamped to 0..500: 123 is 12.3 ms, 505 shows
    // as 50 ms and -3 shows as 0 ms.
    QCOMPARE(AllData::delayToMs(505), 50.0f);
    QCOMPARE(AllData::delayToMs(-3), 0.0f);
    QCOMPARE(AllData::delayToMs(123), 12.3f);
    QCOMPARE(AllData::generatorLevelToDb(0), -40.0f);
    QCOMPARE(AllData::generatorLevelToDb(40), 0.0f);
    // The expected value is 0.34 metres per millisecond.
    QCOMPARE(AllData::msToMetres(10.0f), 10.0 * 0.34);
}

void TestConversions::limits()
{
    // Kind 0 is -50..6, kind 1 is 0..100, kind 2 has a top of 500 and kind 3 a top of 2000. Kind 7
    // matches none of these rows and comes back unchanged.
    QCOMPARE(AllData::clampByKind(2, 600), 500);
    QCOMPARE(AllData::clampByKind(0, -60), -50);
    QCOMPARE(AllData::clampByKind(0, 7), 6);
    QCOMPARE(AllData::clampByKind(1, 101), 100);
    QCOMPARE(AllData::clampByKind(1, -1), 0);
    QCOMPARE(AllData::clampByKind(3, 2001), 2000);
    QCOMPARE(AllData::clampByKind(3, 1999), 1999);
    QCOMPARE(AllData::clampByKind(7, 999), 999);
    QCOMPARE(AllData::clampQ(0.1f), 0.3f);
    QCOMPARE(AllData::clampQ(20.0f), 15.0f);
    QCOMPARE(AllData::clampQ(2.5f), 2.5f);
    QCOMPARE(AllData::clampEqDb(-31.0f), -30.0f);
    QCOMPARE(AllData::clampEqDb(12.5f), 12.0f);
    QCOMPARE(AllData::clampEqDb(3.3f), 3.3f);
    QCOMPARE(AllData::clampGainDb(-40.5f), -40.0f);
    QCOMPARE(AllData::clampGainDb(16.0f), 15.0f);
    QCOMPARE(AllData::clampGainDb(-3.25f), -3.25f);
    QCOMPARE(AllData::clampFreq(20001), 20000);
    QCOMPARE(AllData::clampFreq(19), 20);
    QCOMPARE(AllData::clampFreq(1000), 1000);
    // Filter frequencies use the same 20..20000 Hz limits as clampFreq, including for negative
    // input and 16-bit maximum input.
    QCOMPARE(AllData::clampFilterFreq(-5), 20);
    QCOMPARE(AllData::clampFilterFreq(65535), 20000);
    QCOMPARE(AllData::clampCompRaw(0, 10), 6);
    QCOMPARE(AllData::clampCompRaw(1, 150), 100);
    QCOMPARE(AllData::clampCompRaw(2, 128), 127);
    QCOMPARE(AllData::clampCompRaw(3, -1), 0);
    // A kind beyond those listed passes through unchanged, just as with clampByKind.
    QCOMPARE(AllData::clampCompRaw(4, 999), 999);
}

void TestConversions::shownValuesStayInTheirRanges_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("shown");

    // kind, raw, the value a page shows: inside the range as converted,
    // outside it as the nearer end.
    const struct {
        const char *kind;
        int raw;
        const char *shown;
    } rows[] = {
        {"EQ gain dB", 143, "-1.4"},
        {"EQ gain dB", 210, "12"},
        {"EQ gain dB", 255, "12"},
        {"EQ gain dB", -1, "-30"},
        {"Q", 25, "2.5"},
        {"Q", 255, "15"},
        {"Q", 0, "0.3"},
        {"frequency", 1234, "1234"},
        {"frequency", 65535, "20000"},
        {"frequency", -5, "20"},
        {"channel gain", 111, "-12.25"},
        {"channel gain", 255, "15"},
        {"channel gain", 0, "Off"},
        {"delay ms", 123, "12.3"},
        {"delay ms", 900, "50"},
        {"delay ms", -1, "0"},
        {"limiter threshold dB", 40, "-10"},
        {"limiter threshold dB", 255, "6"},
        {"limiter attack ms", 20, "78"},
        {"limiter attack ms", 255, "500"},
        {"limiter release ms", 1, "15"},
        {"limiter release ms", 255, "2000"},
    };
    // Row names take the form "kind raw", for example "Q 255", so each (kind, raw) pair may appear
    // only once.
    for (const auto &row : rows)
        QTest::addRow("%s %d", row.kind, row.raw) << row.kind << row.raw << row.shown;
}

void TestConversions::shownValuesStayInTheirRanges()
{
    QFETCH(QString, kind);
    QFETCH(int, raw);
    QFETCH(QString, shown);

    // Maps each kind name to the formatter the pages use. The QVERIFY below makes a misspelt kind
    // fail outright instead of calling an empty function.
    const QHash<QString, std::function<QString(int)>> show = {
        {"EQ gain dB", [](int v) { return AllData::numberText(AllData::eqGainShownDb(v)); }},
        {"Q", [](int v) { return AllData::numberText(AllData::qShown(v)); }},
        {"frequency", [](int v) { return QString::number(AllData::clampFreq(v)); }},
        {"channel gain", [](int v) { return AllData::gainText(v); }},
        {"delay ms", [](int v) { return AllData::numberText(AllData::delayToMs(v)); }},
        {"limiter threshold dB",
         [](int v) { return QString::number(AllData::thresholdShownDb(v)); }},
        {"limiter attack ms",
         [](int v) { return QString::number(AllData::attackShownMs(v)); }},
        {"limiter release ms",
         [](int v) { return QString::number(AllData::releaseShownMs(v)); }},
    };
    QVERIFY(show.contains(kind));
    QCOMPARE(show[kind](raw), shown);
}

void TestConversions::textToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // Digits and a leading minus are kept and other characters are dropped, so the "-3.5" row
    // reads as -35. A misplaced minus, no digits, empty text or a value too large for an int all
    // read as 0.
    QTest::newRow("unit") << QStringLiteral("12 dB") << 12;
    QTest::newRow("full stop dropped") << QStringLiteral("-3.5") << -35;
    QTest::newRow("trailing minus") << QStringLiteral("5-") << 0;
    QTest::newRow("letters") << QStringLiteral("abc") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("negative with unit") << QStringLiteral("-36dBu") << -36;
    QTest::newRow("too large") << QStringLiteral("99999999999") << 0;
}

void TestConversions::textToInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(AllData::textToInt(text), value);
}

void TestConversions::textToFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("value");
    // Blanks and units are skipped ("1 2.5" reads as 12.5), but a second full stop makes the whole
    // text read as 0.
    QTest::newRow("unit") << QStringLiteral("-3.5dB") << -3.5f;
    QTest::newRow("two full stops") << QStringLiteral("1.2.3") << 0.0f;
    QTest::newRow("letters only") << QStringLiteral("ms") << 0.0f;
    QTest::newRow("plain") << QStringLiteral("0.7") << 0.7f;
    QTest::newRow("blank inside") << QStringLiteral("1 2.5") << 12.5f;
}

void TestConversions::textToFloat()
{
    QFETCH(QString, text);
    QFETCH(float, value);
    QCOMPARE(AllData::textToFloat(text), value);
}

void TestConversions::numberText()
{
    // Up to six significant digits are printed with trailing zeros removed. Float noise is hidden
    // this way: raw 149 widened to double is not exactly -0.2, yet prints "-0.2".
    QCOMPARE(AllData::numberText(double(AllData::eqGainToDb(157))), QStringLiteral("1.4"));
    QCOMPARE(AllData::numberText(double(AllData::eqGainToDb(149))), QStringLiteral("-0.2"));
    QCOMPARE(AllData::numberText(-30.0), QStringLiteral("-30"));
    QCOMPARE(AllData::numberText(0.25), QStringLiteral("0.25"));
    QCOMPARE(AllData::numberText(double(AllData::delayToMs(1)) * 0.34), QStringLiteral("0.034"));
    QCOMPARE(AllData::numberText(1.0 / 3.0), QStringLiteral("0.333333"));
}

void TestConversions::sliderScale()
{
    // The knots split the slider into segments of 1, 2, 3, 4 and 10 Hz per index. For example,
    // 305..605 covers 500..1400 Hz, which is 3 Hz per index, so 503 Hz is index 306.
    const QList<QPair<int, int>> knots = {
        {0, 20}, {130, 150}, {305, 500}, {605, 1400}, {1255, 4000}};
    for (const auto &knot : knots) {
        QCOMPARE(AllData::indexToFreq(knot.first), knot.second);
        QCOMPARE(AllData::freqToIndex(knot.second), knot.first);
    }
    QCOMPARE(AllData::indexToFreq(1255 + 1600), 20000);
    QCOMPARE(AllData::freqToIndex(20000), 2855);
    QCOMPARE(AllData::freqToIndex(503), 306);
    // Every one of the 2856 slider positions must map to a frequency and back to the same index.
    for (int i = 0; i <= 2855; ++i)
        QCOMPARE(AllData::freqToIndex(AllData::indexToFreq(i)), i);
}

void TestConversions::olderConversions()
{
    // Graphic-EQ gain uses 10 raw steps per dB with raw 120 at 0 dB: 6 dB is 180, -2.5 dB is 95
    // and -12 dB is 0.
    QCOMPARE(AllData::dbToGeqGain(0.0f), 120);
    QCOMPARE(AllData::dbToGeqGain(6.0f), 180);
    QCOMPARE(AllData::dbToGeqGain(-12.0f), 0);
    QCOMPARE(AllData::dbToGeqGain(-2.5f), 95);
    // The build date must be four, two and two digits separated by full stops.
    const QString date = buildDateText();
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}$")).match(date).hasMatch(),
        qPrintable(date));
}

void TestConversions::shownValues_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("raw");
    QTest::addColumn<double>("shown");
    const auto row = [](const char *kind, int raw, double shown) {
        QTest::addRow("%s %d", kind, raw) << QString::fromLatin1(kind) << raw << shown;
    };
    row("EQ gain", -5, -30);
    row("EQ gain", 0, -30);
    // The expected value is written as double(1.4f) because the shown function returns a float
    // widened to double, and a plain 1.4 would not compare equal.
    row("EQ gain", 157, double(1.4f));
    row("EQ gain", 210, 12);
    row("EQ gain", 211, 12);
    row("EQ gain", 255, 12);
    row("graphic-EQ gain", -1, -12);
    row("graphic-EQ gain", 0, -12);
    row("graphic-EQ gain", 131, double(1.1f));
    row("graphic-EQ gain", 240, 12);
    row("graphic-EQ gain", 255, 12);
    row("Q", 0, double(0.3f));
    row("Q", 2, double(0.3f));
    row("Q", 3, double(0.3f));
    row("Q", 7, double(0.7f));
    row("Q", 150, 15);
    row("Q", 255, 15);
    row("frequency", 19, 20);
    row("frequency", 1000, 1000);
    row("frequency", 20000, 20000);
    row("frequency", 65535, 20000);
    row("compressor threshold", -1, -50);
    row("compressor threshold", 0, -50);
    row("compressor threshold", 56, 6);
    row("compressor threshold", 57, 6);
    row("compressor threshold", 255, 6);
    row("compressor ratio", -1, 0);
    row("compressor ratio", 42, 42);
    row("compressor ratio", 100, 100);
    row("compressor ratio", 255, 100);
    row("attack", -1, 0);
    row("attack", 1, 3);
    row("attack", 127, 500);
    row("attack", 128, 500);
    row("attack", 255, 500);
    row("release", 1, 15);
    row("release", 127, 2000);
    row("release", 255, 2000);
    row("start level", -1, -36);
    row("start level", 0, -36);
    row("start level", 48, 12);
    row("start level", 49, 12);
    row("start level", 255, 12);
    row("close level", 0, -30);
    row("close level", 48, 18);
    row("close level", 255, 18);
    // A dynamic-EQ type above 2 is limited to 2.
    row("dynamic-EQ type", 2, 2);
    row("dynamic-EQ type", 3, 2);
    row("dynamic-EQ type", 255, 2);
}

// A stored byte as every page shows it: limited to the raw range its fader
// and steps cover, then in display units.
void TestConversions::shownValues()
{
    QFETCH(QString, kind);
    QFETCH(int, raw);
    QFETCH(double, shown);
    const QHash<QString, std::function<double(int)>> show = {
        {"EQ gain", [](int v) { return double(AllData::eqGainShownDb(v)); }},
        {"graphic-EQ gain", [](int v) { return double(AllData::geqGainShownDb(v)); }},
        {"Q", [](int v) { return double(AllData::qShown(v)); }},
        {"frequency", [](int v) { return double(AllData::clampFreq(v)); }},
        {"compressor threshold", [](int v) { return double(AllData::thresholdShownDb(v)); }},
        {"compressor ratio", [](int v) { return double(AllData::compRatioShown(v)); }},
        {"attack", [](int v) { return double(AllData::attackShownMs(v)); }},
        {"release", [](int v) { return double(AllData::releaseShownMs(v)); }},
        {"start level", [](int v) { return double(AllData::startLevelShownDbu(v)); }},
        {"close level", [](int v) { return double(AllData::closeLevelShownDbu(v)); }},
        {"dynamic-EQ type", [](int v) { return double(AllData::DeqTypeRange.limit(v)); }},
    };
    QVERIFY(show.contains(kind));
    QCOMPARE(show.value(kind)(raw), shown);
}

void TestConversions::compressorTyped_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("raw");
    // Kind codes follow clampByKind: 0 threshold, 1 ratio, 2 attack, 3 release. For example, -60
    // dB is first limited to -50 and gives raw 0, and 10 dB is limited to 6 and gives raw 56.
    QTest::newRow("threshold -60 dB") << 0 << -60 << 0;
    QTest::newRow("threshold 0 dB") << 0 << 0 << 50;
    QTest::newRow("threshold 10 dB") << 0 << 10 << 56;
    QTest::newRow("ratio 150 %") << 1 << 150 << 100;
    QTest::newRow("ratio -5 %") << 1 << -5 << 0;
    QTest::newRow("attack 4 ms") << 2 << 4 << 1;
    // With a typed time between two shown steps, the expected raw value is the step nearer to it.
    QTest::newRow("attack 35 ms") << 2 << 35 << 9;
    QTest::newRow("attack 700 ms") << 2 << 700 << 127;
    QTest::newRow("release 16 ms") << 3 << 16 << 1;
    QTest::newRow("release 3000 ms") << 3 << 3000 << 127;
}

// A typed compressor value lands on the raw byte whose shown value is nearest,
// within the raw range.
void TestConversions::compressorTyped()
{
    QFETCH(int, kind);
    QFETCH(int, typed);
    QFETCH(int, raw);
    QCOMPARE(AllData::compRawFromTyped(kind, typed), raw);
}

void TestConversions::chartValuesToBytes_data()
{
    QTest::addColumn<float>("db");
    QTest::addColumn<float>("q");
    QTest::addColumn<int>("gainRaw");
    QTest::addColumn<int>("qRaw");
    // -2.4 dB is 12 steps of 0.2 dB below raw 150, which gives 138, and Q 1.7 gives 17. Values
    // above or below the ranges land on 210/150 and 0/3, where Q raw 3 is 0.3.
    QTest::newRow("inside the ranges") << -2.4f << 1.7f << 138 << 17;
    QTest::newRow("flat") << 0.0f << 0.6f << 150 << 6;
    QTest::newRow("above the ranges") << 20.0f << 16.0f << 210 << 150;
    QTest::newRow("below the ranges") << -40.0f << 0.1f << 0 << 3;
}

// What a chart edit or a typed gain or Q stores: never a byte outside the
// ranges the faders and edits step over.
void TestConversions::chartValuesToBytes()
{
    QFETCH(float, db);
    QFETCH(float, q);
    QFETCH(int, gainRaw);
    QFETCH(int, qRaw);
    QCOMPARE(AllData::eqGainRawFromDb(db), gainRaw);
    QCOMPARE(AllData::qRawFromValue(q), qRaw);
}

void TestConversions::filterTypes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::newRow("off") << 0 << 0;
    // List indexes past 6 skip codes: index 7 is code 9 and index 8 is code 12.
    QTest::newRow("24dB Link Riley") << 6 << 6;
    QTest::newRow("36dB Link Riley") << 7 << 9;
    QTest::newRow("48dB Link Riley") << 8 << 12;
}

void TestConversions::filterTypes()
{
    QFETCH(int, index);
    QFETCH(int, code);
    QCOMPARE(AllData::filterCodeOfIndex(index), code);
    QCOMPARE(AllData::filterIndexOfCode(code), index);
    // Neither side has anything beyond the list: both read as off.
    for (int unused : {7, 8, 10, 13, -1})
        QCOMPARE(AllData::filterIndexOfCode(unused), 0);
    for (int outside : {-1, 9, 12})
        QCOMPARE(AllData::filterCodeOfIndex(outside), 0);
}

void TestConversions::delayFromTypedMs_data()
{
    QTest::addColumn<double>("ms");
    QTest::addColumn<int>("raw");
    // The expected raw value is in tenths of a millisecond, clamped to 0..500.
    QTest::newRow("negative") << -3.0 << 0;
    QTest::newRow("between zero and a step") << 0.05 << 0;
    QTest::newRow("one step") << 0.1 << 1;
    QTest::newRow("tenths land exactly") << 12.3 << 123;
    // 49.99 ms gives 499, not 500, so a leftover fraction of a tenth is dropped rather than
    // rounded up.
    QTest::newRow("below the top") << 49.99 << 499;
    QTest::newRow("top") << 50.0 << 500;
    QTest::newRow("beyond the top") << 80.0 << 500;
    // 1e12 ms would be 1e13 tenths, which does not fit in an int, yet the expected result is still
    // the top step of 500.
    QTest::newRow("far beyond any int of tenths") << 1.0e12 << 500;
}

void TestConversions::delayFromTypedMs()
{
    QFETCH(double, ms);
    QFETCH(int, raw);
    QCOMPARE(AllData::delayFromTypedMs(ms), raw);
}

void TestConversions::resets_data()
{
    QTest::addColumn<QString>("reset");
    // The row's string selects a branch in resets(). "deq" has no test of its own and is handled
    // by the final else.
    QTest::newRow("output EQ") << "outputEq";
    QTest::newRow("limiter") << "limiter";
    QTest::newRow("compressor") << "compressor";
    QTest::newRow("graphic EQ") << "geq";
    QTest::newRow("dynamic EQ") << "deq";
}

// Each reset brings the fields it names to the device's reset values and
// leaves every other field of the record as it was.
void TestConversions::resets()
{
    QFETCH(QString, reset);
    // Every field a reset might touch is first filled with marker values (0x5A and 777), so a
    // field the reset fails to set, or sets when it should not, differs from the expected record.
    OutChannel out;
    InChannel in;
    const auto fillOut = [](OutChannel &o) {
        o.HPFreq = o.LPFreq = 777;
        o.HPType = o.LPType = 5;
        o.PEQBypass = 0x5A;
        std::fill_n(o.PEQType, 9, quint8(0x5A));
        std::fill_n(o.PEQGain, 9, quint8(0x5A));
        std::fill_n(o.PEQQ, 9, quint8(0x5A));
        std::fill_n(o.PEQFreq, 9, 777);
        std::fill_n(o.Limiter, 5, quint8(0x5A));
        o.Gain = 0x5A;
    };
    const auto fillIn = [](InChannel &r) {
        r.GEQBypass = 0x5A;
        std::fill_n(r.GEQGain, 31, quint8(0x5A));
        std::fill_n(r.GEQQ, 31, quint8(0x5A));
        r.GEQQType = 0x5A;
        std::fill_n(r.DEQType, 3, quint8(0x5A));
        std::fill_n(r.DEQGain, 3, quint8(0x5A));
        std::fill_n(r.DEQQ, 3, quint8(0x5A));
        std::fill_n(r.DEQFreq, 3, 777);
        std::fill_n(r.DEQStart, 3, quint8(0x5A));
        std::fill_n(r.DEQClose, 3, quint8(0x5A));
        std::fill_n(r.DEQOn, 3, quint8(0x5A));
        std::fill_n(r.Comp, 5, quint8(0x5A));
    };
    fillOut(out);
    fillIn(in);
    // The expected records are copied after filling, so fields a reset must leave alone already
    // match. Each branch then overwrites only the fields its reset is expected to change.
    OutChannel expectedOut = out;
    InChannel expectedIn = in;
    if (reset == "outputEq") {
        AllData::resetOutputEq(out);
        // The expected output-EQ values are a flat response: HP at 20 Hz, LP at 20000 Hz, gain raw
        // 150 (0 dB) and Q raw 6 (0.6) on all nine bands, each band at its listed frequency.
        expectedOut.HPFreq = 20;
        expectedOut.LPFreq = 20000;
        expectedOut.HPType = expectedOut.LPType = 0;
        const int freqs[9] = {22, 47, 100, 220, 472, 1020, 2200, 4760, 10300};
        for (int b = 0; b < 9; ++b) {
            expectedOut.PEQGain[b] = 150;
            expectedOut.PEQQ[b] = 6;
            expectedOut.PEQType[b] = 0;
            expectedOut.PEQFreq[b] = freqs[b];
        }
    } else if (reset == "limiter") {
        AllData::resetLimiter(out);
        // Only Limiter[0], [2] and [3] are expected to change; [1] and [4] keep their marker
        // value.
        expectedOut.Limiter[0] = 56;
        expectedOut.Limiter[2] = 1;
        expectedOut.Limiter[3] = 1;
    } else if (reset == "compressor") {
        AllData::resetCompressor(in);
        // Only the first four Comp bytes are expected to change; Comp[4] keeps its marker value.
        const quint8 comp[4] = {0, 0, 1, 1};
        std::copy_n(comp, 4, expectedIn.Comp);
    } else if (reset == "geq") {
        AllData::resetGeq(in);
        std::fill_n(expectedIn.GEQGain, 28, quint8(120));
        std::fill_n(expectedIn.GEQQ, 28, quint8(40));
        expectedIn.GEQQType = 0;
    } else {
        AllData::resetDeq(in);
        const int freqs[3] = {22, 220, 2200};
        for (int b = 0; b < 3; ++b) {
            expectedIn.DEQGain[b] = 150;
            expectedIn.DEQQ[b] = 6;
            expectedIn.DEQFreq[b] = freqs[b];
            expectedIn.DEQStart[b] = expectedIn.DEQClose[b] = 0;
            expectedIn.DEQType[b] = 0;
        }
    }
    // Records compare through the image blocks the device would receive.
    AllData::ChData.OutCh[0] = out;
    AllData::ChData.InCh[0] = in;
    const QByteArray gotOut = AllData::outputBlock(0);
    const QByteArray gotIn = AllData::inputBlock(0);
    AllData::ChData.OutCh[0] = expectedOut;
    AllData::ChData.InCh[0] = expectedIn;
    // Comparing as hex with spaces makes a failure print readable byte lists.
    QCOMPARE(gotOut.toHex(' '), AllData::outputBlock(0).toHex(' '));
    QCOMPARE(gotIn.toHex(' '), AllData::inputBlock(0).toHex(' '));
}

// The moc include that follows is required because the Q_OBJECT class is defined in this source
// file rather than in a header.
VELMORA_TEST_MAIN(TestConversions)
#include "tst_conversions.moc"
