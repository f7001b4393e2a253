/*
 * Drives the device list view only through its widgets, found by object name. The table lists
 * device ids and statuses, and its row count follows the amount combo box. Clicking a row picks
 * that id in the id combo box. The conceal check box empties the table and later restores rows for
 * the count it remembered. Captions switch to English while the resource translator is installed.
 * init gives each test a freshly shown view, and cleanup deletes it and removes the translator.
 */
#include "deviceview.h"
#include "testmain.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

class TestDeviceView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsWithFiveOffLineRows();
    void choosingACountRebuildsTheRows_data();
    void choosingACountRebuildsTheRows();
    void clickingARowChoosesItsId();
    void concealAndRestore();
    void countChosenWhileConcealed();
    void uncheckingWithNothingRememberedKeepsTheRows();
    void captionsFollowTheLanguage();

private:
    // Reads the display text of one column for every row, fetching the table's model anew on each
    // call so it sees whatever model the table shows after a rebuild.
    QStringList rowTexts(int column) const
    {
        QStringList texts;
        const QAbstractItemModel *model = table->model();
        for (int r = 0; r < model->rowCount(); ++r)
            texts << model->index(r, column).data().toString();
        return texts;
    }
    // Expected id column: for n = 3 it gives {"1", "2", "3"}; for n of zero or less it is empty.
    static QStringList numbers(int n)
    {
        QStringList texts;
        for (int r = 1; r <= n; ++r)
            texts << QString::number(r);
        return texts;
    }
    // Expects n rows numbered from 1, each with status "Off-Line"; a failing QCOMPARE here returns
    // only from this helper, but the test is still marked failed.
    void expectOffLineRows(int n) const
    {
        QCOMPARE(rowTexts(0), numbers(n));
        QCOMPARE(rowTexts(1), QStringList(QVector<QString>(n, "Off-Line").toList()));
    }
    // setCurrentIndex alone does not emit activated, which Qt fires only on user interaction, so
    // the signal is emitted by hand to reach the view's handler; a count missing from the list
    // fails the QVERIFY.
    void chooseCount(const QString &count)
    {
        auto *amount = view->findChild<QComboBox *>("ComboBox_Amount");
        const int index = amount->findText(count);
        QVERIFY(index >= 0);
        amount->setCurrentIndex(index);
        emit amount->activated(index);
    }
    void clickConceal()
    {
        QTest::mouseClick(view->findChild<QCheckBox *>("CheckBox_Conceal"), Qt::LeftButton);
    }

    // Created in init and deleted in cleanup; table is a child of the view, so it becomes dangling
    // after cleanup and is looked up again in the next init.
    DeviceView *view = nullptr;
    QTableView *table = nullptr;
    QTranslator english;
};

void TestDeviceView::init()
{
    view = new DeviceView(nullptr);
    view->show();
    table = view->findChild<QTableView *>("tableView");
}

void TestDeviceView::cleanup()
{
    delete view;
    QCoreApplication::removeTranslator(&english);
}

void TestDeviceView::startsWithFiveOffLineRows()
{
    expectOffLineRows(5);
    const QAbstractItemModel *model = table->model();
    QCOMPARE(model->columnCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Device ID"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Status"));
    // The mask keeps only the horizontal bits, so whatever vertical alignment the cell carries
    // does not affect the check.
    QCOMPARE(model->index(0, 0).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
             int(Qt::AlignLeft));
    QVERIFY(table->horizontalHeader()->defaultAlignment() & Qt::AlignLeft);
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->columnWidth(0), 140);
    QCOMPARE(table->columnWidth(1), 140);
    QCOMPARE(view->windowTitle(), QString("Device List"));

    auto *types = view->findChild<QComboBox *>("ComboBox_ConnectType");
    auto *ids = view->findChild<QComboBox *>("ComboBox_DeviceID");
    auto *amount = view->findChild<QComboBox *>("ComboBox_Amount");
    QCOMPARE(types->count(), 3);
    QCOMPARE(types->itemText(2), QString("TCP IP"));
    // Forty id entries, "ID：1" to "ID：40" with a full-width colon, which the row-click test
    // compares against.
    QCOMPARE(ids->count(), 40);
    QCOMPARE(ids->itemText(0), QString("ID：1"));
    QCOMPARE(ids->itemText(39), QString("ID：40"));
    QCOMPARE(amount->count(), 8);
    for (auto *combo : {types, ids, amount})
        QCOMPARE(combo->currentIndex(), 0);
}

void TestDeviceView::choosingACountRebuildsTheRows_data()
{
    QTest::addColumn<QString>("count");
    QTest::newRow("10") << "10";
    QTest::newRow("40") << "40";
    QTest::newRow("back to 5") << "5";
}

// Choosing 25 first guarantees a real change of count on every row, including "back to 5", which
// returns to the view's starting count.
void TestDeviceView::choosingACountRebuildsTheRows()
{
    QFETCH(QString, count);
    chooseCount("25");
    chooseCount(count);
    expectOffLineRows(count.toInt());
}

void TestDeviceView::clickingARowChoosesItsId()
{
    chooseCount("40");
    // Row 33 lies beyond the first screen, so each cell is scrolled into view before its rectangle
    // is taken; clicking either column of row 6 must give "ID：7".
    for (const int row : {6, 33}) {
        for (const int column : {0, 1}) {
            const QModelIndex index = table->model()->index(row, column);
            table->scrollTo(index);
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(index).center());
            QCOMPARE(view->findChild<QComboBox *>("ComboBox_DeviceID")->currentText(),
                     QString("ID：%1").arg(row + 1));
        }
    }
}

void TestDeviceView::concealAndRestore()
{
    chooseCount("15");
    // An edited status cell must not survive restoring: the restored rows are all "Off-Line"
    // again.
    table->model()->setData(table->model()->index(2, 1), "edited");
    clickConceal();
    // Concealed, the model holds a single empty row rather than none.
    QCOMPARE(rowTexts(0), QStringList{""});
    QCOMPARE(rowTexts(1), QStringList{""});

    clickConceal();
    expectOffLineRows(15);
}

// A count chosen while concealed shows its 35 rows at once, yet unchecking then restores the 10
// rows remembered when concealing.
void TestDeviceView::countChosenWhileConcealed()
{
    chooseCount("10");
    clickConceal();
    chooseCount("35");
    expectOffLineRows(35);
    clickConceal();
    expectOffLineRows(10);
}

void TestDeviceView::uncheckingWithNothingRememberedKeepsTheRows()
{
    auto *conceal = view->findChild<QCheckBox *>("CheckBox_Conceal");
    // Checked in code rather than by a click, so the view has remembered nothing; the click then
    // unchecks it and the 20 rows chosen meanwhile stay.
    conceal->setChecked(true);
    chooseCount("20");
    clickConceal();
    QVERIFY(!conceal->isChecked());
    expectOffLineRows(20);
}

void TestDeviceView::captionsFollowTheLanguage()
{
    const auto captions = [this] {
        return QStringList{view->findChild<QLabel *>("Label_ConnectType")->text(),
                           view->findChild<QLabel *>("Label_DeviceID")->text(),
                           view->findChild<QLabel *>("Label_Amount")->text(),
                           view->findChild<QCheckBox *>("CheckBox_Conceal")->text()};
    };
    QCOMPARE(captions(), QStringList({"连接类型：", "设备ID：", "数目", "隐藏"}));

    QVERIFY(english.load(":/img/image/ch.qm"));
    QCoreApplication::installTranslator(&english);
    // QTRY_COMPARE retries while processing events because the new captions arrive through
    // delivered language-change events; the English catalogue gives "Com:" for both combo labels.
    QTRY_COMPARE(captions(), QStringList({"Com:", "Com:", "Number:", "Hint"}));
    // The window title, header and status texts are the same English strings with or without the
    // translator.
    QCOMPARE(view->windowTitle(), QString("Device List"));
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QString("Status"));
    QCOMPARE(table->model()->index(0, 1).data().toString(), QString("Off-Line"));

    QCoreApplication::removeTranslator(&english);
    // Removing the translator brings the Chinese captions back, again after events are processed.
    QTRY_COMPARE(captions(), QStringList({"连接类型：", "设备ID：", "数目", "隐藏"}));
}

VELMORA_TEST_MAIN(TestDeviceView)
#include "tst_deviceview.moc"
