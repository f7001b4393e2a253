/*
 * Tests the setting view on its own. Its two modify buttons change nothing, and installing or
 * removing a catalogue retranslates every caption except the window title. `captions` reads the
 * three labels and two buttons in a fixed order for comparison with the `Chinese` or `English`
 * lists. `cleanup` removes the catalogue after each test.
 */
#include "settingview.h"
#include "testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

class TestSettingView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void modifyButtonsDoNothing();
    void languageSwitchRetranslatesAllButTheTitle();
    void builtInEnglish();

private:
    // The order is three labels then two buttons, matching both lists below.
    static QStringList captions(const SettingView &view)
    {
        QStringList texts;
        for (const char *name : {"label_FacilityID", "label_OnePanel", "label_TwoPanel"})
            texts << view.findChild<QLabel *>(name)->text();
        for (const char *name : {"pushButton_OnePanelAlter", "pushButton_TwoPanelAlter"})
            texts << view.findChild<QPushButton *>(name)->text();
        return texts;
    }
    void switchToEnglish()
    {
        QVERIFY(english.load(":/img/image/ch.qm"));
        QCoreApplication::installTranslator(&english);
    }
    QTranslator english;
};

// Expected captions in `captions()` order. The last two belong to the two modify buttons.
const QStringList Chinese{"当前设备ID设置：", "面板第一行：", "面板第二行：", "修改", "修改"};
const QStringList English{"Device ID Setting:", "Pane One Line:", "Pane Two Line:", "Modify",
                          "Modify"};

void TestSettingView::cleanup()
{
    // Runs after every test, including those that already removed it. Removing a translator that
    // is not installed only returns false.
    QCoreApplication::removeTranslator(&english);
}

void TestSettingView::modifyButtonsDoNothing()
{
    SettingView view(nullptr);
    view.show();
    auto *combo = view.findChild<QComboBox *>("comboBox_FacilityID");
    auto *one = view.findChild<QLineEdit *>("lineEdit_OnePanel");
    auto *two = view.findChild<QLineEdit *>("lineEdit_TwoPanel");
    QCOMPARE(combo->count(), 0);
    QTest::keyClicks(one, "first line");
    QTest::keyClicks(two, "second line");
    for (const char *name : {"pushButton_OnePanelAlter", "pushButton_TwoPanelAlter"})
        QTest::mouseClick(view.findChild<QPushButton *>(name), Qt::LeftButton);
    QCoreApplication::processEvents();

    // Clicking both buttons leaves the view open, the combo empty and the typed text untouched.
    QVERIFY(view.isVisible());
    QCOMPARE(combo->count(), 0);
    QCOMPARE(one->text(), QString("first line"));
    QCOMPARE(two->text(), QString("second line"));
    QCOMPARE(captions(view), Chinese);
}

void TestSettingView::languageSwitchRetranslatesAllButTheTitle()
{
    SettingView view(nullptr);
    view.show();
    QCOMPARE(view.windowTitle(), QString("参数设置"));
    QCOMPARE(captions(view), Chinese);

    switchToEnglish();
    QTRY_COMPARE(captions(view), English);
    // The title is set once and is not retranslated, so it keeps the text it had when built.
    QCOMPARE(view.windowTitle(), QString("参数设置"));

    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(captions(view), Chinese);
}

void TestSettingView::builtInEnglish()
{
    switchToEnglish();
    SettingView view(nullptr);
    // Built with the catalogue installed, so the title is translated at construction.
    QCOMPARE(view.windowTitle(), QString("System Setting"));
    QCOMPARE(captions(view), English);
    QCOMPARE(view.size(), QSize(382, 126));

    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(captions(view), Chinese);
    // Removing the catalogue retranslates the captions but not the title built in English.
    QCOMPARE(view.windowTitle(), QString("System Setting"));
}

VELMORA_TEST_MAIN(TestSettingView)
#include "tst_settingview.moc"
