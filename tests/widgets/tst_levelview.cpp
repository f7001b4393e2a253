/*
 * Checks LevelView, a six-row meter with label_Text1..6 holding a fixed dB scale and
 * label_Level1..6 as 20x10 lamps that a style sheet switches on or off. setLevel(n) lights the n
 * bottom lamps and ignores values outside 0..6. lamps() reads the state back as a string whose
 * first character is row 1, the top row.
 */
#include "levelview.h"
#include "testmain.h"

#include <QLabel>
#include <QtTest>

class TestLevelView : public QObject
{
    Q_OBJECT

private:
    // Returns an empty string when the row has no lamp, which lamps() then counts as off.
    static QString lampStyle(const LevelView &meter, int row)
    {
        auto *lamp = meter.findChild<QLabel *>(QStringLiteral("label_Level%1").arg(row));
        return lamp ? lamp->styleSheet() : QString();
    }

    static QString lamps(const LevelView &meter)
    {
        QString s;
        for (int row = 1; row <= 6; ++row)
            s += lampStyle(meter, row) == QLatin1String(on) ? '1' : '0';
        return s;
    }

    // Both strings must match the style sheets LevelView sets, character for character.
    static constexpr const char *on = "QLabel{background-color: rgb(18, 162, 179);}";
    static constexpr const char *off = "QLabel{background-color: rgb(184, 184, 184);}";

private slots:
    void formHasScaleAndLamps()
    {
        LevelView meter;
        const char *texts[] = {"CLIP", "+12dB", "0dB", "-12dB", "-24dB", "-48dB"};
        for (int row = 1; row <= 6; ++row) {
            auto *text = meter.findChild<QLabel *>(QStringLiteral("label_Text%1").arg(row));
            QVERIFY(text);
            QCOMPARE(text->text(), QString::fromLatin1(texts[row - 1]));
            auto *lamp = meter.findChild<QLabel *>(QStringLiteral("label_Level%1").arg(row));
            QVERIFY(lamp);
            QCOMPARE(lamp->minimumSize(), QSize(20, 10));
            QCOMPARE(lamp->maximumSize(), QSize(20, 10));
            QCOMPARE(lampStyle(meter, row), QString::fromLatin1(off));
        }
    }

    void setLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("expected");
        // Row 6 is the bottom row, so level 1 lights only the last character.
        QTest::newRow("0") << 0 << "000000";
        QTest::newRow("1") << 1 << "000001";
        QTest::newRow("2") << 2 << "000011";
        QTest::newRow("3") << 3 << "000111";
        QTest::newRow("4") << 4 << "001111";
        QTest::newRow("5") << 5 << "011111";
        QTest::newRow("6") << 6 << "111111";
    }

    void setLevel()
    {
        QFETCH(int, level);
        QFETCH(QString, expected);
        LevelView meter;
        meter.setLevel(6 - level); // a previous state that differs
        meter.setLevel(level);
        QCOMPARE(lamps(meter), expected);
    }

    void outOfRangeLeavesLamps_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("-1") << -1;
        QTest::newRow("7") << 7;
    }

    void outOfRangeLeavesLamps()
    {
        QFETCH(int, level);
        LevelView meter;
        // Out-of-range values leave the level-3 pattern untouched.
        meter.setLevel(3);
        meter.setLevel(level);
        QCOMPARE(lamps(meter), QStringLiteral("000111"));
    }

    void fullThenEmpty()
    {
        LevelView meter;
        meter.setLevel(6);
        QCOMPARE(lamps(meter), QStringLiteral("111111"));
        meter.setLevel(0);
        QCOMPARE(lamps(meter), QStringLiteral("000000"));
    }
};

VELMORA_TEST_MAIN(TestLevelView)
#include "tst_levelview.moc"
