// The start-up values of the parameter set, written without any window.

#include "startupdefaults.h"
#include "testmain.h"

#include <QtTest>

// Checks the values startupdefaults::apply writes into a ChDataBlock, the ones it must leave
// alone, and the password rule it shares with passWordOrDefault.
class TestStartupDefaults : public QObject
{
    Q_OBJECT

private:
    // Every field holds something else before, so a value not written shows.
    static ChDataBlock filled(const QString &passWord)
    {
        ChDataBlock d;
        d.MusicSource = 1;
        d.GenType = 2;
        d.GenLevel = 30;
        d.CurMode = 9;
        d.KeyLock = 127;
        d.PassLock = 1;
        d.InEqPage = 0;
        d.HeaderSpare = 5;
        // The links and the spare byte have no start-up value, so the "kept" rows expect these
        // values back unchanged.
        d.LinkIN[2] = 3;
        d.LinkOUT[7] = 11;
        for (InChannel &in : d.InCh) {
            in.HPFreq = in.LPFreq = 1000;
            // Band 27 is reset to 120 and 40, while band 28 keeps 77, so only bands 0 to 27 are
            // written, matching GEQCount 28.
            in.GEQGain[27] = in.GEQQ[0] = 7;
            in.GEQGain[28] = 77;
            in.GEQFreq[31] = 99;
            in.DEQFreq[2] = in.DEQGain[2] = in.DEQQ[1] = 7;
            // Route byte 7 is cleared here so the row "in C route 8" shows that apply sets it to
            // 1.
            in.Route[7] = 0;
            in.Gain = 100;
            in.Comp[4] = 8;
            // A two-entry list must survive, as the "kept: link list" row checks.
            in.LinkList = {0, 1};
        }
        for (OutChannel &out : d.OutCh) {
            // PEQ index 8 is overwritten to 3150 and 3, so nine bands are written, matching
            // PEQCount 9.
            out.PEQFreq[8] = out.PEQGain[4] = out.PEQQ[8] = 7;
            out.LPFreq = 100;
            out.PEQBypass = 0;
            out.Limiter[0] = 4;
            out.Gain = 200;
        }
        // apply runs last, so each row reads either what apply wrote or the value set above.
        startupdefaults::apply(d, passWord);
        return d;
    }

private slots:
    void values_data()
    {
        QTest::addColumn<int>("actual");
        QTest::addColumn<int>("expected");

        // "135790" is six ASCII digits, so it is stored one digit per byte: PassWord[0] is 1 and
        // PassWord[5] is 0.
        const ChDataBlock d = filled(QStringLiteral("135790"));
        QTest::newRow("source") << int(d.MusicSource) << 0;
        // One row covers both generator fields through their sum, which must be 0 after the 2 and
        // 30 written before.
        QTest::newRow("generator") << int(d.GenType) + int(d.GenLevel) << 0;
        QTest::newRow("mode") << d.CurMode << 1;
        QTest::newRow("key lock") << int(d.KeyLock) << 0;
        QTest::newRow("pass lock") << int(d.PassLock) << 0;
        QTest::newRow("eq page") << int(d.InEqPage) << 1;
        QTest::newRow("password first digit") << int(d.PassWord[0]) << 1;
        QTest::newRow("password last digit") << int(d.PassWord[5]) << 0;
        // Row names use letters A to D for InCh[0] to InCh[3] and numbers 1 to 8 for OutCh[0] to
        // OutCh[7].
        QTest::newRow("in B hp") << d.InCh[1].HPFreq << 20;
        QTest::newRow("in B lp") << d.InCh[1].LPFreq << 20000;
        QTest::newRow("in A geq bypass") << int(d.InCh[0].GEQBypass) << 1;
        QTest::newRow("in D geq gain 27") << int(d.InCh[3].GEQGain[27]) << 120;
        QTest::newRow("in D geq q 0") << int(d.InCh[3].GEQQ[0]) << 40;
        QTest::newRow("in A geq f 0") << d.InCh[0].GEQFreq[0] << 31;
        QTest::newRow("in A geq f 13") << d.InCh[0].GEQFreq[13] << 600;
        // Band 27, the last one written, runs to 16000.
        QTest::newRow("in C geq f 27") << d.InCh[2].GEQFreq[27] << 16000;
        QTest::newRow("in A geq count") << d.InCh[0].GEQCount << 28;
        QTest::newRow("in B deq f 0") << d.InCh[1].DEQFreq[0] << 80;
        QTest::newRow("in B deq f 1") << d.InCh[1].DEQFreq[1] << 125;
        QTest::newRow("in B deq f 2") << d.InCh[1].DEQFreq[2] << 200;
        QTest::newRow("in B deq gain") << int(d.InCh[1].DEQGain[2]) << 150;
        QTest::newRow("in B deq q") << int(d.InCh[1].DEQQ[1]) << 3;
        QTest::newRow("in B deq on") << int(d.InCh[1].DEQOn[0]) << 1;
        QTest::newRow("in B deq count") << d.InCh[1].DEQCount << 3;
        QTest::newRow("in B comp") << int(d.InCh[1].Comp[4]) << 0;
        // "route 8" is Route[7], because row names count from 1.
        QTest::newRow("in C route 8") << int(d.InCh[2].Route[7]) << 1;
        QTest::newRow("in D gain") << int(d.InCh[3].Gain) << 0;
        QTest::newRow("out 1 peq f 0") << d.OutCh[0].PEQFreq[0] << 80;
        QTest::newRow("out 4 peq f 5") << d.OutCh[3].PEQFreq[5] << 800;
        QTest::newRow("out 8 peq f 8") << d.OutCh[7].PEQFreq[8] << 3150;
        QTest::newRow("out 4 peq gain") << int(d.OutCh[3].PEQGain[4]) << 150;
        QTest::newRow("out 4 peq q") << int(d.OutCh[3].PEQQ[8]) << 3;
        QTest::newRow("out 4 peq count") << d.OutCh[3].PEQCount << 9;
        QTest::newRow("out 6 bypass") << int(d.OutCh[5].PEQBypass) << 1;
        QTest::newRow("out 6 lp") << d.OutCh[5].LPFreq << 20000;
        QTest::newRow("out 6 limiter") << int(d.OutCh[5].Limiter[0]) << 0;
        QTest::newRow("out 6 gain") << int(d.OutCh[5].Gain) << 0;
        // Fields without a start-up value of their own keep theirs.
        QTest::newRow("kept: link in C") << int(d.LinkIN[2]) << 3;
        QTest::newRow("kept: link out 8") << int(d.LinkOUT[7]) << 11;
        QTest::newRow("kept: spare") << int(d.HeaderSpare) << 5;
        QTest::newRow("kept: geq gain 28") << int(d.InCh[0].GEQGain[28]) << 77;
        QTest::newRow("kept: geq f 31") << d.InCh[3].GEQFreq[31] << 99;
        QTest::newRow("kept: link list") << d.InCh[1].LinkList.size() << 2;
    }

    // The rows already hold the values read in values_data, so this only compares each pair.
    void values()
    {
        QFETCH(int, actual);
        QFETCH(int, expected);
        QCOMPARE(actual, expected);
    }

    void passWord_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("used");
        // A null string falls back to "888888", as do letters, five or seven digits, and digits
        // outside ASCII 0 to 9.
        QTest::newRow("none") << QString() << "888888";
        QTest::newRow("six digits") << "135790"
                                    << "135790";
        QTest::newRow("letters") << "12ab56"
                                 << "888888";
        QTest::newRow("five digits") << "12345"
                                     << "888888";
        QTest::newRow("seven digits") << "1234567"
                                      << "888888";
        QTest::newRow("other digits") << QString::fromUtf8("١٢٣٤٥٦") << "888888";
    }

    void passWord()
    {
        QFETCH(QString, configured);
        QFETCH(QString, used);
        QCOMPARE(startupdefaults::passWordOrDefault(configured), used);
        // A fresh block checks that apply uses the same rule as passWordOrDefault: each stored
        // byte is turned back into its digit, so the byte 1 gives "1".
        ChDataBlock d;
        startupdefaults::apply(d, configured);
        QString digits;
        for (quint8 digit : d.PassWord)
            digits += QString::number(digit);
        QCOMPARE(digits, used);
    }
};

VELMORA_TEST_MAIN(TestStartupDefaults)
#include "tst_startupdefaults.moc"
