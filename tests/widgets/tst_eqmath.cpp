/*
 * Checks the eqmath functions behind an equaliser response curve: two logarithmic frequency grids,
 * the dB gain of peaking and shelving bands, crossover high- and low-pass sections chosen from a
 * type table, and guards against non-finite output. Band functions take a linear amplitude built
 * with amplitude(gain in dB). crossoverSections fills an array of sectionSlots Qs, which
 * crossoverGainDb then reads for each side. Float results are compared within small tolerances.
 */
#include "eqmath.h"
#include "testmain.h"

#include <QtTest>
#include <cmath>

using namespace eqmath;

class TestEqMath : public QObject
{
    Q_OBJECT

private slots:
    void sumGrid()
    {
        // The summing grid has 72 steps per octave. Its first index lies just above 20 Hz and its
        // last just below 20 kHz, and the frequencies between rise strictly and stay under
        // maxFreqHz.
        QCOMPARE(sumGridSize, 717);
        QVERIFY(qAbs(bandFreqAt72(sumGridFirst) - 20.26f) < 0.01f);
        QVERIFY(qAbs(bandFreqAt72(sumGridLast) - 19965.6f) < 0.1f);
        float previous = 0.0f;
        for (int n = sumGridFirst; n <= sumGridLast; ++n) {
            const float f = bandFreqAt72(n);
            QVERIFY(f > previous);
            QVERIFY(f < maxFreqHz);
            previous = f;
        }
        // One octave is 72 steps.
        QCOMPARE(bandFreqAt72(72 * 3), 125.0f);
    }

    void bandGrid()
    {
        // The band grid has 24 steps per octave, so index 144 (six octaves) gives 1000 Hz. Index
        // 247 is still below maxFreqHz, while 248 to 252 are clamped to it.
        QCOMPARE(bandGridSize, 245);
        QVERIFY(qAbs(bandFreqAt24(bandGridFirst) - 19.69f) < 0.01f);
        QVERIFY(bandFreqAt24(247) < maxFreqHz);
        for (int n = 248; n <= 252; ++n)
            QCOMPARE(bandFreqAt24(n), maxFreqHz);
        QCOMPARE(bandFreqAt24(24 * 6), 1000.0f);
    }

    void peakingAtOwnFrequency_data()
    {
        QTest::addColumn<float>("gain");
        QTest::addColumn<float>("Q");
        QTest::addColumn<float>("f0");
        QTest::newRow("+6 Q4 1k") << 6.0f << 4.0f << 1000.0f;
        QTest::newRow("+6 Q0.3 100") << 6.0f << 0.3f << 100.0f;
        QTest::newRow("-3.5 Q15 5k") << -3.5f << 15.0f << 5000.0f;
        QTest::newRow("+12 Q1 20") << 12.0f << 1.0f << 20.0f;
        QTest::newRow("-30 Q2 20k") << -30.0f << 2.0f << 20000.0f;
    }

    void peakingAtOwnFrequency()
    {
        QFETCH(float, gain);
        QFETCH(float, Q);
        QFETCH(float, f0);
        // At its own centre frequency a peaking band returns its gain within 1e-4 dB, for any Q
        // and across the 20 Hz to 20 kHz range.
        QVERIFY(qAbs(peakingGainDb(f0, f0, Q, amplitude(gain)) - gain) < 1e-4f);
        // Far away the band adds nothing.
        QVERIFY(qAbs(peakingGainDb(f0 * 1000, f0, Q, amplitude(gain))) < 0.05f);
    }

    void flatBandsAddNothing_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("peaking") << int(Peaking);
        QTest::newRow("low shelf") << int(LowShelf);
        QTest::newRow("high shelf") << int(HighShelf);
        // Amplitude 1.0 means no boost or cut, so every type, including the unknown 7, must return
        // exactly 0 dB.
        QTest::newRow("other type") << 7;
    }

    void flatBandsAddNothing()
    {
        QFETCH(int, type);
        // Stepping by 13 samples every thirteenth grid point.
        for (int n = sumGridFirst; n <= sumGridLast; n += 13)
            QCOMPARE(bandGainDb(type, bandFreqAt72(n), 1000.0f, 2.0f, 1.0f), 0.0f);
    }

    void shelves()
    {
        // A is the amplitude for +9 dB. Each shelf reaches the full 9 dB far out on its shelf side
        // and about 0 dB far out on the other side.
        const float A = amplitude(9.0f);
        QVERIFY(qAbs(lowShelfGainDb(10.0f, 1000.0f, 0.7f, A) - 9.0f) < 0.01f);
        QVERIFY(qAbs(lowShelfGainDb(200000.0f, 1000.0f, 0.7f, A)) < 0.01f);
        QVERIFY(qAbs(highShelfGainDb(200000.0f, 1000.0f, 0.7f, A) - 9.0f) < 0.01f);
        QVERIFY(qAbs(highShelfGainDb(10.0f, 1000.0f, 0.7f, A)) < 0.01f);
        // Half the gain at the corner frequency.
        QVERIFY(qAbs(lowShelfGainDb(1000.0f, 1000.0f, 0.7f, A) - 4.5f) < 0.01f);
        // bandGainDb hands HighShelf straight to highShelfGainDb.
        QCOMPARE(bandGainDb(HighShelf, 300.0f, 1000.0f, 0.7f, A),
                 highShelfGainDb(300.0f, 1000.0f, 0.7f, A));
    }

    void crossoverTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("sections");
        QTest::addColumn<float>("firstQ");
        // Each row gives the number of non-zero Qs the table writes and the first Q. Type 0 writes
        // no sections, and both 9 and -1 fall back to a single section with Q 0.482.
        QTest::newRow("0") << 0 << 0 << 0.0f;
        QTest::newRow("1") << 1 << 2 << 0.84f;
        QTest::newRow("2") << 2 << 2 << 0.769f;
        QTest::newRow("3") << 3 << 2 << 0.819f;
        QTest::newRow("4") << 4 << 5 << 0.642f;
        QTest::newRow("5") << 5 << 4 << 0.829f;
        QTest::newRow("6") << 6 << 4 << 0.889f;
        QTest::newRow("7") << 7 << 6 << 0.889f;
        QTest::newRow("8") << 8 << 8 << 0.889f;
        QTest::newRow("9") << 9 << 1 << 0.482f;
        QTest::newRow("-1") << -1 << 1 << 0.482f;
    }

    void crossoverTable()
    {
        QFETCH(int, type);
        QFETCH(int, sections);
        QFETCH(float, firstQ);
        float q[sectionSlots];
        // The array is pre-filled with 99, which would count as used. The count therefore matches
        // only if crossoverSections writes a zero into every slot it does not use.
        std::fill(q, q + sectionSlots, 99.0f);
        crossoverSections(type, q);
        int used = 0;
        for (float v : q)
            used += v != 0.0f;
        QCOMPARE(used, sections);
        QCOMPARE(q[0], firstQ);
    }

    void crossoverAttenuation_data()
    {
        QTest::addColumn<int>("hpType");
        QTest::addColumn<int>("lpType");
        QTest::addColumn<float>("f");
        QTest::addColumn<float>("expected");
        // Type 1 with a 1 kHz corner gives about -6.52 dB at the corner and -25 dB one octave into
        // the stop band, on either side. Unknown type 42 uses the fallback section and gives -6.34
        // dB, and type 0 on both sides adds nothing.
        QTest::newRow("hp type 1 at fc") << 1 << 0 << 1000.0f << -6.52f;
        QTest::newRow("hp type 1 octave below") << 1 << 0 << 500.0f << -25.0f;
        QTest::newRow("lp type 1 at fc") << 0 << 1 << 1000.0f << -6.52f;
        QTest::newRow("lp type 1 octave above") << 0 << 1 << 2000.0f << -25.0f;
        QTest::newRow("unknown type at fc") << 42 << 0 << 1000.0f << -6.34f;
        QTest::newRow("none") << 0 << 0 << 1000.0f << 0.0f;
    }

    void crossoverAttenuation()
    {
        QFETCH(int, hpType);
        QFETCH(int, lpType);
        QFETCH(float, f);
        QFETCH(float, expected);
        float hp[sectionSlots];
        float lp[sectionSlots];
        crossoverSections(hpType, hp);
        crossoverSections(lpType, lp);
        const float db = crossoverGainDb(f, 1000.0f, hp, 1000.0f, lp);
        // QVERIFY2 prints the actual dB when the check fails.
        QVERIFY2(qAbs(db - expected) < 0.05f, qPrintable(QString::number(db)));
    }

    // Values from a device image must never turn the curve into NaN or inf.
    void degenerateInputsStayFinite_data()
    {
        QTest::addColumn<float>("f0");
        QTest::addColumn<float>("Q");
        QTest::newRow("Q 0") << 1000.0f << 0.0f;
        QTest::newRow("f0 0") << 0.0f << 2.0f;
        QTest::newRow("both 0") << 0.0f << 0.0f;
        QTest::newRow("negative Q") << 1000.0f << -1.0f;
    }

    // Types 0 to 2 and both crossover sections are evaluated at every seventh grid point with zero
    // or negative f0 and Q. A finite result is neither NaN nor infinite.
    void degenerateInputsStayFinite()
    {
        QFETCH(float, f0);
        QFETCH(float, Q);
        for (int type = 0; type < 3; ++type)
            for (int n = sumGridFirst; n <= sumGridLast; n += 7) {
                const float f = bandFreqAt72(n);
                QVERIFY(std::isfinite(bandGainDb(type, f, f0, Q, amplitude(6.0f))));
                QVERIFY(std::isfinite(highPassSectionDb(f, f0, Q)));
                QVERIFY(std::isfinite(lowPassSectionDb(f, f0, Q)));
            }
        // An amplitude of 0 has no finite dB value, but the peaking gain must still come out
        // finite.
        QVERIFY(std::isfinite(peakingGainDb(0.0f, 1000.0f, 1.0f, 0.0f)));
    }
};

VELMORA_TEST_MAIN(TestEqMath)
#include "tst_eqmath.moc"
