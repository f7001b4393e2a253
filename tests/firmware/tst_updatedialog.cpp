/*
 * Drives the firmware update dialog against simulated bootloaders on serial ports and checks what
 * the user sees. Before each test, init builds a shown dialog, a temporary directory and a
 * MessageBoxAnswerer that records every message box. prepare then sets the port list, the retry
 * interval and the file path before pressUpdate clicks the update button. Tests judge the result
 * by the recorded boxes' texts, titles and parents, the progress bar, the dialog's enabled and
 * updating state, and the frames each FakeBootloader received. A later update that completes
 * serves as a marker that nothing stray arrived before it.
 */
#include "firmwarefixture.h"
#include "messageboxes.h"
#include "missingport.h"
#include "testmain.h"
#include "updatedialog.h"
#include "updatethread.h"

#include <QCloseEvent>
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
// Upper bound for waiting on a whole transfer; it is also passed as a retry interval where a test
// must see no resend while it acts.
constexpr int TransferTimeoutMs = 30000;
// A short retry interval, so a silent port uses up its sends quickly.
constexpr int ShortRetry = 30;
// Expected both for an empty port list and for a port that stops answering.
const QString NoAnswer = QStringLiteral("设备没有响应");
const QString Completed = QStringLiteral("更新已经完成");
const QString WaitForUpdate = QStringLiteral("请等待固件更新完成!");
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
    void completionGuardMidTransfer();
    void failureResetsBar();
    void reportsRefusedFile();
    void reportsUnopenablePorts_data();
    void reportsUnopenablePorts();
    void everyOutcomeHasText_data();
    void everyOutcomeHasText();
    void deletingFreesPort();

private:
    // qFatal aborts the whole run when no child has this object name, so callers dereference the
    // result without a null check.
    template <typename T> T *child(const char *name) const
    {
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    void prepare(const QStringList &ports, const QByteArray &file, int retryMs);
    void pressUpdate();
    // Marker for "nothing more came": a whole update on this bootloader, to
    // its completion box.
    bool updateCompletes(FakeBootloader &sim, const QByteArray &file);
    // The title bar's close button: a close request from the window system.
    bool requestClose();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<UpdateDialog> dialog;
    std::unique_ptr<MessageBoxAnswerer> reader;
};

void TestUpdateDialog::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    dialog = std::make_unique<UpdateDialog>(nullptr);
    // An empty port lister by default, so a test that never calls prepare sees no ports of the
    // machine.
    dialog->setPortLister([] { return QStringList(); });
    dialog->show();
    reader = std::make_unique<MessageBoxAnswerer>();
}

void TestUpdateDialog::cleanup()
{
    // The dialog goes first, while the answerer still exists to take any box raised during
    // teardown.
    dialog.reset();
    reader.reset();
    dir.reset();
}

void TestUpdateDialog::prepare(const QStringList &ports, const QByteArray &file, int retryMs)
{
    dialog->setPortLister([ports] { return ports; });
    dialog->setTimings(retryMs, 0);
    // Writing the label selects the file without the chooser; writeFile returns the path of the
    // file it put in the temporary directory.
    child<QLabel>("label_address")->setText(writeFile(*dir, QStringLiteral("fw.bin"), file));
}

void TestUpdateDialog::pressUpdate()
{
    QTest::mouseClick(child<QPushButton>("updata"), Qt::LeftButton);
}

bool TestUpdateDialog::updateCompletes(FakeBootloader &sim, const QByteArray &file)
{
    // Box count before the update: the wait ends on one more box, and only the Completed text
    // counts as success, so a timeout or any other text returns false.
    const int boxes = reader->boxes.size();
    // The usual retry interval, so a slow machine does not draw resends that would spoil frame
    // comparisons.
    prepare({sim.portName()}, file, UpdateThread::DefaultRetryMs);
    pressUpdate();
    return QTest::qWaitFor([&] { return reader->boxes.size() > boxes; }, TransferTimeoutMs) &&
           reader->boxes.last().text == Completed;
}

bool TestUpdateDialog::requestClose()
{
    // A QCloseEvent starts accepted, so it comes back accepted unless the dialog ignores it to
    // refuse closing.
    QCloseEvent request;
    // Sent to the QWindow rather than the widget, as the window system's close request would be.
    QApplication::sendEvent(dialog->windowHandle(), &request);
    return request.isAccepted();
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
    // The file chooser runs modally inside mouseClick, so a 10 ms timer looks for the active modal
    // widget and answers it from within that event loop.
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

    // A cancelled chooser must clear the label rather than keep the earlier path.
    acceptNext = false;
    QTest::mouseClick(child<QPushButton>("file_select"), Qt::LeftButton);
    QVERIFY(child<QLabel>("label_address")->text().isEmpty());
}

void TestUpdateDialog::refusesStartWithoutFile()
{
    FakeBootloader sim;
    // A live bootloader is listed, so the refusal can only come from the missing file.
    dialog->setPortLister([&sim] { return QStringList{sim.portName()}; });
    pressUpdate();
    QCOMPARE(reader->texts(), QStringList{QStringLiteral("请先选择更新文件!")});
    QCOMPARE(reader->boxes.first().title, QStringLiteral("更新"));
    QCOMPARE(reader->boxes.first().parent, dialog.get());
    QVERIFY(!dialog->isUpdating());
    QVERIFY(dialog->isEnabled());

    // Marker: the first frames the bootloader sees are those of the next
    // update.
    const QByteArray file = patternFile(200);
    QVERIFY(updateCompletes(sim, file));
    // The bootloader's whole history starts with the next update's handshake requests, so the
    // refused start sent nothing.
    QList<QByteArray> expected{handshakeRequest(BC::FirstStage), handshakeRequest(BC::SecondStage)};
    expected += uploadFrames(file);
    QCOMPARE(sim.frameBytes(), expected);
    QCOMPARE(reader->texts(), (QStringList{QStringLiteral("请先选择更新文件!"), Completed}));
}

void TestUpdateDialog::reportsNoPorts()
{
    // No ports at all gives the same text as a device that never answers.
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
    prepare({silent.portName(), missingPortName(), bootloader.portName()}, file, ShortRetry);
    QList<int> barWhileBoxOpen;
    // Records the bar while each box is open: 100 at the completion box, then 0 after it closes.
    reader = std::make_unique<MessageBoxAnswerer>(
        [&] { barWhileBoxOpen << child<QProgressBar>("progressBar")->value(); });

    pressUpdate();
    // The dialog stays disabled for the whole update.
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
    // Polled, since the port is released after the completion box.
    QTRY_VERIFY(portIsFree(bootloader.portName()));

    // Again in the same dialog, with the ports present now.
    const QByteArray second = patternFile(500, 3);
    prepare({bootloader.portName()}, second, UpdateThread::DefaultRetryMs);
    pressUpdate();
    // Two boxes in all: the first completion and this one.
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
    // One frame seen means the worker has opened the port, so the close attempt happens
    // mid-update.
    QVERIFY(sim.waitForFrames(1));
    QVERIFY(dialog->isUpdating());

    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    QCOMPARE(reader->texts(), QStringList{QStringLiteral("请等待固件更新完成!")});
    // Escape does not reach the disabled dialog, so only the direct reject() adds a box: three in
    // all once the lost port is reported.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    dialog->reject();
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isUpdating());

    // Losing the port ends the update, after which the dialog accepts closing.
    sim.vanish();
    QTRY_COMPARE(reader->boxes.size(), 3);
    QCOMPARE(reader->boxes.last().text, NoAnswer);
    QVERIFY(!dialog->isUpdating());
    QVERIFY(dialog->close());
    QVERIFY(!dialog->isVisible());
}

void TestUpdateDialog::completionGuardMidTransfer()
{
    FakeBootloader sim;
    sim.holdAck(3);
    const QByteArray file = patternFile(300);
    // No resend while the third frame waits for its answer.
    prepare({sim.portName()}, file, TransferTimeoutMs);
    auto *bar = child<QProgressBar>("progressBar");
    pressUpdate();
    QTRY_COMPARE(bar->value(), 42);
    // Five frames: the two handshake requests and data frames 1 to 3, the last still unanswered.
    QVERIFY(sim.waitForFrames(5));

    // The close button is refused with a word; Escape does not reach the
    // dialog, which is disabled while it updates.
    QVERIFY(!requestClose());
    QCOMPARE(reader->texts(), QStringList{WaitForUpdate});
    QCOMPARE(reader->boxes.last().title, QStringLiteral("更新"));
    QCOMPARE(reader->boxes.last().parent, dialog.get());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(!requestClose());
    QCOMPARE(reader->texts(), (QStringList{WaitForUpdate, WaitForUpdate}));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isUpdating());
    QVERIFY(!dialog->isEnabled());
    QCOMPARE(bar->value(), 42);

    // The transfer goes on undisturbed to its end; then the dialog closes.
    sim.release();
    QTRY_COMPARE_WITH_TIMEOUT(reader->boxes.size(), 3, TransferTimeoutMs);
    QCOMPARE(reader->boxes.last().text, Completed);
    QCOMPARE(sim.receivedFile(), file);
    QCOMPARE(sim.faults(), QStringList());
    QCOMPARE(sim.dataFramesWithSequence(3), 1);
    QCOMPARE(bar->value(), 0);
    QVERIFY(dialog->isEnabled());
    // After completion, a close request is accepted with no further box.
    QVERIFY(requestClose());
    QVERIFY(!dialog->isVisible());
    QCOMPARE(reader->boxes.size(), 3);
}

void TestUpdateDialog::failureResetsBar()
{
    FakeBootloader sim;
    // The port disappears after three data frames; the short retry makes the failure come quickly.
    sim.vanishAfterDataFrames(3);
    prepare({sim.portName()}, patternFile(300), ShortRetry);
    // The bar drops to 0 at the end, so the spy keeps the values it showed along the way.
    QSignalSpy shown(child<QProgressBar>("progressBar"), &QProgressBar::valueChanged);

    pressUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(reader->texts(), QStringList{NoAnswer}, TransferTimeoutMs);
    QVERIFY(shown.contains(QVariantList{42}));
    QCOMPARE(child<QProgressBar>("progressBar")->value(), 0);
    QVERIFY(dialog->isEnabled());
    // One lost port, one message: no box for every failed resend, up to the
    // next update's completion.
    FakeBootloader next;
    // A fresh bootloader's completion marks that the lost port produced only one NoAnswer box.
    QVERIFY(updateCompletes(next, patternFile(200)));
    QCOMPARE(reader->texts(), (QStringList{NoAnswer, Completed}));
    QVERIFY(dialog->close());
}

void TestUpdateDialog::reportsRefusedFile()
{
    FakeBootloader sim;
    // An empty file is refused by the worker and reported with its own text.
    prepare({sim.portName()}, QByteArray(), ShortRetry);
    pressUpdate();
    QTRY_COMPARE(reader->texts(), QStringList{QStringLiteral("更新文件是空的!")});
    QVERIFY(dialog->isEnabled());
    QVERIFY(!dialog->isUpdating());

    // Marker: the first frames the bootloader sees are those of the next
    // update.
    const QByteArray file = patternFile(200);
    QVERIFY(updateCompletes(sim, file));
    QList<QByteArray> expected{handshakeRequest(BC::FirstStage), handshakeRequest(BC::SecondStage)};
    expected += uploadFrames(file);
    QCOMPARE(sim.frameBytes(), expected);
}

void TestUpdateDialog::reportsUnopenablePorts_data()
{
    QTest::addColumn<bool>("silentFirst");
    QTest::addColumn<QString>("text");
    // The prefix followed by the port's name; after a silent port, both messages appear joined by
    // a newline in trying order.
    const QString unopened = QStringLiteral("无法打开串口: ") + missingPortName();
    QTest::newRow("only port") << false << unopened;
    QTest::newRow("after a silent port") << true << NoAnswer + QLatin1Char('\n') + unopened;
}

void TestUpdateDialog::reportsUnopenablePorts()
{
    QFETCH(bool, silentFirst);
    QFETCH(QString, text);
    FakeBootloader silent;
    silent.setSilent(true);
    QStringList ports{missingPortName()};
    if (silentFirst)
        ports.prepend(silent.portName());
    prepare(ports, patternFile(300), ShortRetry);

    pressUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(reader->texts(), QStringList{text}, TransferTimeoutMs);
    QVERIFY(dialog->isEnabled());
    QVERIFY(!dialog->isUpdating());
    // The silent port gets MaxSends first-stage requests only when it is in the list.
    QCOMPARE(silent.frameBytes().count(handshakeRequest(BC::FirstStage)),
             silentFirst ? UpdateThread::MaxSends : 0);
}

void TestUpdateDialog::everyOutcomeHasText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Each row is named by its code.
    const auto row = [](int code, const char *text) {
        QTest::addRow("%d", code) << code << QString::fromUtf8(text);
    };
    row(1, "文件传输头文件出错");
    row(2, "帧数出错");
    row(3, "校验和出错");
    row(4, "设备没有响应");
    row(5, "设备出现错");
    row(UpdateThread::ErrorNoAnswer, "设备没有响应");
    row(UpdateThread::ErrorPort, "设备没有响应");
    row(UpdateThread::ErrorFileUnreadable, "无法读取更新文件!");
    row(UpdateThread::ErrorFileEmpty, "更新文件是空的!");
    row(UpdateThread::ErrorFileTooLarge, "更新文件太大(最大16 MiB)!");
    // Codes without their own text get a generic message that carries the number, as rows 0 and 99
    // show.
    row(0, "更新失败(错误代码 0)");
    row(99, "更新失败(错误代码 99)");
}

void TestUpdateDialog::everyOutcomeHasText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    FakeBootloader sim;
    sim.setSilent(true);
    // The long retry interval keeps the update running against the silent port while an outcome is
    // injected.
    prepare({sim.portName()}, patternFile(300), TransferTimeoutMs);
    pressUpdate();
    QVERIFY(sim.waitForFrames(1));

    // Injects the outcome directly; the dialog must show its text, re-enable itself and free the
    // port.
    dialog->error_window(code);
    QTRY_COMPARE(reader->texts(), QStringList{text});
    QVERIFY(dialog->isEnabled());
    QVERIFY(!dialog->isUpdating());
    QTRY_VERIFY(portIsFree(sim.portName()));
}

void TestUpdateDialog::deletingFreesPort()
{
    FakeBootloader sim;
    sim.setSilent(true);
    prepare({sim.portName()}, patternFile(300), UpdateThread::DefaultRetryMs);
    pressUpdate();
    QVERIFY(sim.waitForFrames(1));
    QVERIFY(!portIsFree(sim.portName()));
    // Destroying the dialog mid-update must free the port at once; this is checked without
    // polling.
    dialog.reset();
    QVERIFY(portIsFree(sim.portName()));
}

VELMORA_TEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
