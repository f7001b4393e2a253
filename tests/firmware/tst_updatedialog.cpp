#include "../shell/messageboxreader.h"
#include "firmwarefixture.h"
#include "updatedialog.h"
#include "updatethread.h"

#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace FirmwareFixture;
namespace BC = BootloaderConstants;

namespace
{
constexpr int TransferTimeoutMs = 30000;
constexpr int ShortRetry = 30;
const QString NoAnswer = QStringLiteral("设备没有响应");
} // namespace

class TestUpdateDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void choosesFile();
    void refusesStartWithoutFile();
    void reportsNoPorts();
    void triesPortsInTurn();
    void refusesCloseWhileRunning();
    void failureResetsBar();
    void reportsRefusedFile();
    void deletingFreesPort();

private:
    template <typename T> T *child(const char *name) const
    {
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    void prepare(const QStringList &ports, const QByteArray &file, int retryMs);
    void pressUpdate();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<UpdateDialog> dialog;
    std::unique_ptr<MessageBoxReader> reader;
};

void TestUpdateDialog::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    dialog = std::make_unique<UpdateDialog>(nullptr);
    dialog->setPortLister([] { return QStringList(); });
    dialog->show();
    reader = std::make_unique<MessageBoxReader>();
}

void TestUpdateDialog::cleanup()
{
    dialog.reset();
    reader.reset();
    dir.reset();
}

void TestUpdateDialog::prepare(const QStringList &ports, const QByteArray &file, int retryMs)
{
    dialog->setPortLister([ports] { return ports; });
    dialog->setTimings(retryMs, 0);
    child<QLabel>("label_address")->setText(writeFile(*dir, QStringLiteral("fw.bin"), file));
}

void TestUpdateDialog::pressUpdate()
{
    QTest::mouseClick(child<QPushButton>("updata"), Qt::LeftButton);
}

void TestUpdateDialog::form()
{
    QCOMPARE(dialog->objectName(), QStringLiteral("UpdateDialog"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("固件更新"));
    QCOMPARE(child<QPushButton>("file_select")->text(), QStringLiteral("文件选择"));
    QCOMPARE(child<QPushButton>("updata")->text(), QStringLiteral("更新"));
    auto *bar = child<QProgressBar>("progressBar");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    QCOMPARE(bar->value(), 0);
    auto *label = child<QLabel>("label_address");
    QVERIFY(label->text().isEmpty());
    QVERIFY(label->wordWrap());
    QCOMPARE(label->minimumHeight(), 30);
    QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
}

void TestUpdateDialog::choosesFile()
{
    const QString path = writeFile(*dir, QStringLiteral("new.bin"), patternFile(10));
    QString title;
    QStringList filters;
    bool acceptNext = true;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        title = chooser->windowTitle();
        filters = chooser->nameFilters();
        if (acceptNext) {
            chooser->selectFile(path);
            static_cast<QDialog *>(chooser)->accept();
        } else {
            chooser->reject();
        }
    });
    watch.start(10);

    QTest::mouseClick(child<QPushButton>("file_select"), Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("打开数据"));
    QCOMPARE(filters, QStringList{QStringLiteral("Corvane Files(*.bin)")});
    QCOMPARE(child<QLabel>("label_address")->text(), path);

    acceptNext = false;
    QTest::mouseClick(child<QPushButton>("file_select"), Qt::LeftButton);
    QVERIFY(child<QLabel>("label_address")->text().isEmpty());
}

void TestUpdateDialog::refusesStartWithoutFile()
{
    FakeBootloader sim;
    dialog->setPortLister([&sim] { return QStringList{sim.portName()}; });
    pressUpdate();
    QCOMPARE(reader->texts(), QStringList{QStringLiteral("请先选择更新文件!")});
    QCOMPARE(reader->boxes.first().title, QStringLiteral("更新"));
    QCOMPARE(reader->boxes.first().parent, dialog.get());
    QVERIFY(!dialog->isUpdating());
    QVERIFY(dialog->isEnabled());
    QVERIFY(sim.waitForQuiet(200));
    QVERIFY(sim.frames().isEmpty());
}

void TestUpdateDialog::reportsNoPorts()
{
    prepare({}, patternFile(10), ShortRetry);
    pressUpdate();
    QCOMPARE(reader->texts(), QStringList{NoAnswer});
    QVERIFY(dialog->isEnabled());
    QVERIFY(!dialog->isUpdating());
}

void TestUpdateDialog::triesPortsInTurn()
{
    FakeBootloader silent;
    silent.setSilent(true);
    FakeBootloader bootloader;
    const QByteArray file = patternFile(300);
    // A port that cannot be opened takes one turn, not two.
    prepare({silent.portName(), QStringLiteral("/dev/velmora-no-such-port"), bootloader.portName()},
            file, ShortRetry);
    QList<int> barWhileBoxOpen;
    reader = std::make_unique<MessageBoxReader>(
        [&] { barWhileBoxOpen << child<QProgressBar>("progressBar")->value(); });

    pressUpdate();
    QVERIFY(!dialog->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(reader->texts(), QStringList{QStringLiteral("更新已经完成")},
                              TransferTimeoutMs);
    QCOMPARE(silent.frameBytes().count(handshakeRequest(BC::FirstStage)), 10);
    QCOMPARE(bootloader.receivedFile(), file);
    QCOMPARE(bootloader.faults(), QStringList());
    QCOMPARE(barWhileBoxOpen, QList<int>{100});
    QCOMPARE(child<QProgressBar>("progressBar")->value(), 0);
    QVERIFY(dialog->isEnabled());
    QVERIFY(!dialog->isUpdating());
    QTRY_VERIFY(portIsFree(bootloader.portName()));

    // Again in the same dialog, with the ports present now.
    const QByteArray second = patternFile(500, 3);
    prepare({bootloader.portName()}, second, UpdateThread::DefaultRetryMs);
    pressUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(reader->boxes.size(), 2, TransferTimeoutMs);
    QCOMPARE(reader->boxes.last().text, QStringLiteral("更新已经完成"));
    QCOMPARE(bootloader.receivedFile(), second);
}

void TestUpdateDialog::refusesCloseWhileRunning()
{
    FakeBootloader sim;
    sim.setSilent(true);
    prepare({sim.portName()}, patternFile(300), UpdateThread::DefaultRetryMs);
    pressUpdate();
    QVERIFY(sim.waitForFrames(1));
    QVERIFY(dialog->isUpdating());

    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    QCOMPARE(reader->texts(), QStringList{QStringLiteral("请等待固件更新完成!")});
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    dialog->reject();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isUpdating());

    sim.vanish();
    QTRY_COMPARE(reader->boxes.size(), 3);
    QCOMPARE(reader->boxes.last().text, NoAnswer);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(dialog->close());
    QVERIFY(!dialog->isVisible());
}

void TestUpdateDialog::failureResetsBar()
{
    FakeBootloader sim;
    sim.vanishAfterDataFrames(3);
    prepare({sim.portName()}, patternFile(300), ShortRetry);
    QSignalSpy shown(child<QProgressBar>("progressBar"), &QProgressBar::valueChanged);

    pressUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(reader->texts(), QStringList{NoAnswer}, TransferTimeoutMs);
    QVERIFY(shown.contains(QVariantList{42}));
    // One lost port, one message: no box for every failed resend.
    QVERIFY(!QTest::qWaitFor([&] { return reader->boxes.size() > 1; }, 10 * ShortRetry));
    QCOMPARE(reader->texts(), QStringList{NoAnswer});
    QCOMPARE(child<QProgressBar>("progressBar")->value(), 0);
    QVERIFY(dialog->isEnabled());
    QVERIFY(dialog->close());
}

void TestUpdateDialog::reportsRefusedFile()
{
    FakeBootloader sim;
    prepare({sim.portName()}, QByteArray(), ShortRetry);
    pressUpdate();
    QTRY_COMPARE(reader->texts(), QStringList{QStringLiteral("更新文件是空的!")});
    QVERIFY(dialog->isEnabled());
    QVERIFY(!dialog->isUpdating());
    QVERIFY(sim.waitForQuiet(200));
    QVERIFY(sim.frames().isEmpty());
}

void TestUpdateDialog::deletingFreesPort()
{
    FakeBootloader sim;
    sim.setSilent(true);
    prepare({sim.portName()}, patternFile(300), UpdateThread::DefaultRetryMs);
    pressUpdate();
    QVERIFY(sim.waitForFrames(1));
    QVERIFY(!portIsFree(sim.portName()));
    dialog.reset();
    QVERIFY(portIsFree(sim.portName()));
}

QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
