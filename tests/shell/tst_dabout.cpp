/*
 * Checks the about box's text, layout and language handling. Its plain text is built from the
 * shared product name, version and release date. That text is Chinese by default and English once
 * the resource catalogue's translator is installed. A box already built keeps its text through
 * later changes to those values and the language. The box also has a fixed 255 by 180 size and a
 * 12-point kerned font.
 */
#include "alldata.h"
#include "dabout.h"
#include "testmain.h"

#include <QTextBrowser>
#include <QTranslator>
#include <QtTest>

class TestDAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void text_data();
    void text();
    void keepsItsTextThroughALanguageSwitch();
    void form();

private:
    // Finds the text browser by its object name "textBrowser", so every check here depends on the
    // form keeping that name.
    static QString shownText(const DAbout &box)
    {
        return box.findChild<QTextBrowser *>("textBrowser")->toPlainText();
    }
    // One translator is shared by all tests; cleanup removes it from the application so an English
    // row does not leave the next row or test translated.
    QTranslator english;
};

// The values are reset before each test because keepsItsTextThroughALanguageSwitch overwrites the
// product name and version.
void TestDAbout::init()
{
    AllData::productName = "Velmora";
    AllData::versionText = "V2.5.6";
    AllData::releaseDate = "2023.3.14";
}

void TestDAbout::cleanup()
{
    QCoreApplication::removeTranslator(&english);
}

void TestDAbout::text_data()
{
    QTest::addColumn<bool>("inEnglish");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Chinese") << false << "型号：Velmora\n\n版本：V2.5.6\n\n日期：2023.3.14";
    QTest::newRow("English") << true << "model:Velmora\n\nversions:V2.5.6\n\ndate:2023.3.14";
}

void TestDAbout::text()
{
    QFETCH(bool, inEnglish);
    QFETCH(QString, expected);
    if (inEnglish) {
        QVERIFY(english.load(":/img/image/ch.qm"));
        QCoreApplication::installTranslator(&english);
        // Proves the catalogue translates before the box is built, so a failure here points at the
        // catalogue rather than at the box.
        QCOMPARE(QCoreApplication::translate("QLabel", "关于"), QString("About"));
    }
    DAbout box(nullptr);
    QCOMPARE(shownText(box), expected);
}

void TestDAbout::keepsItsTextThroughALanguageSwitch()
{
    DAbout box(nullptr);
    box.setWindowTitle(QCoreApplication::translate("QLabel", "关于"));
    box.show();
    const QString before = shownText(box);

    AllData::productName = "Other";
    AllData::versionText = "V9";
    QVERIFY(english.load(":/img/image/ch.qm"));
    QCoreApplication::installTranslator(&english);
    // Pending events, the language change among them, are delivered before the comparison, so the
    // open box has had its chance to react.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QCOMPARE(shownText(box), before);
    QCOMPARE(box.windowTitle(), QString("关于"));
    // A box built after the switch does show both the new values and English; the date is
    // unchanged because only product and version were altered.
    DAbout next(nullptr);
    QCOMPARE(shownText(next), QString("model:Other\n\nversions:V9\n\ndate:2023.3.14"));
}

void TestDAbout::form()
{
    DAbout box(nullptr);
    QCOMPARE(box.minimumSize(), QSize(255, 180));
    QCOMPARE(box.maximumSize(), QSize(255, 180));
    QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
    const QFont font = box.findChild<QTextBrowser *>("textBrowser")->font();
    QCOMPARE(font.pointSize(), 12);
    // 50 is the normal weight on Qt 5's weight scale.
    QCOMPARE(font.weight(), 50);
    QVERIFY(font.kerning());
}

VELMORA_TEST_MAIN(TestDAbout)
#include "tst_dabout.moc"
