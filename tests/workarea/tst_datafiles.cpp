// Data files: saving and importing the parameter image through the work
// area's tool buttons, with the dialogs and message boxes answered as a user
// would.

#include "testmain.h"
#include "workareafixture.h"

#include "functionview.h"
#include "startup.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace workarea;

namespace
{

// These are the exact message-box texts the answerer collects, and tests compare against them
// whole.
const QString saved = QStringLiteral("数据保存完成!");
const QString saveFailed = QStringLiteral("数据保存中，出现未知错误!");
const QString importDone = QStringLiteral("调用完成!");
const QString importRefused = QStringLiteral("数据错误，请核对数据!");
const QString locked = QStringLiteral("请先解锁！");

// A store with every field away from its default.
void fillStore(quint32 seed)
{
    QByteArray image(AllData::ImageSize, '\0');
    for (int i = 0; i < image.size(); ++i) {
        // Each step updates the seed, and bits 16 and up, reduced mod 100, give a byte from 0 to
        // 99. The same seed always yields the same store, while seeds 7 and 99 give stores whose
        // images differ.
        seed = seed * 1103515245u + 12345u;
        image[i] = char((seed >> 16) % 100);
    }
    AllData::parseImage(image);
    // The locks are cleared after parsing because random values would otherwise make save and
    // import refuse, as lockedWorkAreaRefuses shows.
    AllData::ChData.KeyLock = 0;
    AllData::ChData.PassLock = 0;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // On failure QVERIFY returns only from this helper. The calling test goes on running.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file compares equal to
    // QByteArray().
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes past a few hundred bytes fail while it lives (also for root).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        // SIGXFSZ is ignored before the limit is lowered, so a write past the limit fails with an
        // error instead of ending the test process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old;
        // Only the soft limit changes. The hard limit stays as it was, so the destructor can raise
        // the soft limit back.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        // The saved limit is restored before the old handler returns.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit old{};
    void (*previousHandler)(int) = nullptr;
};

} // namespace

// Each test gets a fresh FunctionView and FrameLog from init, and cleanup deletes both. The
// temporary directory and the files written into it last for the whole run, so each test writes
// its own file names.
class TestDataFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveThenImportRoundTrip();
    void importSendsAfterRefresh();
    void importRedrawsRouteLines();
    void importRefusesWrongSizes_data();
    void importRefusesWrongSizes();
    void importNamesWhyFileCannotBeRead_data();
    void importNamesWhyFileCannotBeRead();
    void cancelledDialogsDoNothing();
    void saveFailureKeepsOldFile();
    void passLockOtherThanOneDoesNotRefuse();
    void saveToMissingFolderFails();
    void lockedWorkAreaRefuses_data();
    void lockedWorkAreaRefuses();
    void inputLockBlocksKeysAndWheel();

private:
    void click(const char *button)
    {
        // The button is looked up by object name on every click.
        QTest::mouseClick(view->findChild<QToolButton *>(button), Qt::LeftButton);
    }
    QString path(const char *name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    FunctionView *view = nullptr;
    FrameLog *frames = nullptr;
};

// Runs once before all tests. It keeps user settings inside the temporary directory and registers
// meta types before any view exists.
void TestDataFiles::initTestCase()
{
    QVERIFY(dir.isValid());
    isolateUserSettings(dir.path());
    startup::registerMetaTypes();
    startup::applyInterfaceFont();
}

void TestDataFiles::init()
{
    QVERIFY(dir.isValid());
    // Relative paths resolve inside the temporary directory.
    QDir::setCurrent(dir.path());
    resetStore();
    view = new FunctionView;
    // The log is parented to the view. cleanup therefore deletes it first, since deleting the view
    // first would destroy it and leave a dangling pointer.
    frames = new FrameLog(view);
    // The main window answers an import by refreshing the work area.
    connect(view, &FunctionView::sigDataInit, view, &FunctionView::refreshAll);
    view->resize(1290, 700);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
}

void TestDataFiles::cleanup()
{
    delete frames;
    // The pointer is cleared so that a later test cannot reach a deleted view.
    delete view;
    view = nullptr;
}

void TestDataFiles::saveThenImportRoundTrip()
{
    fillStore(7);
    const QByteArray image = AllData::buildImage();
    // Literal 1174 is the file length the import accepts, which importRefusesWrongSizes checks
    // from both sides.
    QCOMPARE(image.size(), 1174);
    {
        ModalAnswerer answerer;
        answerer.chooseFile(path("set.vq"));
        click("toolButton_Save");
        QCOMPARE(answerer.texts(), QStringList{saved});
        QCOMPARE(answerer.parents(), QList<QWidget *>{nullptr}); // the about box
    }
    QCOMPARE(readFile(path("set.vq")), image);
    // Saving writes only the file and sends nothing to a device.
    QVERIFY(frames->payloads.isEmpty());

    fillStore(99);
    QVERIFY(AllData::buildImage() != image);
    // With a current device set, a successful import sends the image. frames records both the
    // payload and the device it went to.
    AllData::currentDevice = QStringLiteral("/dev/ttyUSB0");
    {
        ModalAnswerer answerer;
        answerer.chooseFile(path("set.vq"));
        click("toolButton_Import");
        QCOMPARE(answerer.texts(), QStringList{importDone});
        QCOMPARE(answerer.parents(), QList<QWidget *>{view});
    }
    QCOMPARE(AllData::buildImage(), image);
    QCOMPARE(AllData::importImage, image);
    // The frame is a fixed two-byte prefix followed by the whole imported image.
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("F200") + image});
    QCOMPARE(frames->devices, QStringList{QStringLiteral("/dev/ttyUSB0")});
}

void TestDataFiles::importSendsAfterRefresh()
{
    fillStore(3);
    // The file links inputs A and B and leaves C and D unlinked. The in-memory store is then reset
    // and given a C–D link, so the import must both add one link and remove another.
    AllData::ChData.LinkIN[0] = AllData::ChData.LinkIN[1] = 1;
    AllData::ChData.LinkIN[2] = AllData::ChData.LinkIN[3] = 0;
    writeFile(path("linked.vq"), AllData::buildImage());
    resetStore();
    AllData::ChData.InCh[2].LinkList = {2, 3}; // the file unlinks C and D

    QStringList order;
    // Both lambdas record into a local list, so the order proves the refresh happens before the
    // frame goes out.
    connect(view, &FunctionView::sigDataInit, this, [&] { order << "refresh"; });
    connect(view, &FunctionView::sigDisposeData, this, [&] { order << "frame"; });
    ModalAnswerer answerer;
    answerer.chooseFile(path("linked.vq"));
    click("toolButton_Import");
    QCOMPARE(order, QStringList({"refresh", "frame"}));
    QCOMPARE(answerer.texts(), QStringList{importDone});
    QCOMPARE(AllData::ChData.InCh[1].LinkList, QList<int>({0, 1}));
    QCOMPARE(AllData::ChData.InCh[2].LinkList, QList<int>{2});
    QCOMPARE(AllData::ChData.InCh[3].LinkList, QList<int>{3});
}

void TestDataFiles::importRedrawsRouteLines()
{
    auto *home = view->findChild<QWidget *>("page_Home");
    const QColor inputA(255, 0, 0);
    // This waits until the home page is drawn and shows no route line from input A to output 0.
    QTRY_VERIFY(!routeLineShown(home, 0, 0, inputA) &&
                home->findChild<QWidget *>("widget_Line")->isVisible());
    // The route is set only while building the file and is cleared again in memory, so only the
    // import can make the line appear.
    AllData::ChData.InCh[0].Route[0] = 1;
    writeFile(path("routed.vq"), AllData::buildImage());
    AllData::ChData.InCh[0].Route[0] = 0;

    ModalAnswerer answerer;
    answerer.chooseFile(path("routed.vq"));
    click("toolButton_Import");
    QCOMPARE(answerer.texts(), QStringList{importDone});
    QVERIFY(routeLineShown(home, 0, 0, inputA));
}

void TestDataFiles::importRefusesWrongSizes_data()
{
    QTest::addColumn<int>("size");
    // The sizes are one byte short, one byte over, empty, and exactly two images (2 × 1174).
    QTest::newRow("1173") << 1173;
    QTest::newRow("1175") << 1175;
    QTest::newRow("empty") << 0;
    QTest::newRow("two images") << 2348;
}

void TestDataFiles::importRefusesWrongSizes()
{
    QFETCH(int, size);
    writeFile(path("wrong.vq"), QByteArray(size, '\x11'));
    fillStore(5);
    const QByteArray before = AllData::buildImage();
    // importImage is preset to a non-empty value so the test can see a refused import clear it.
    AllData::importImage = hex("0102");
    QSignalSpy refreshed(view, &FunctionView::sigDataInit);
    ModalAnswerer answerer;
    answerer.chooseFile(path("wrong.vq"));
    click("toolButton_Import");
    QCOMPARE(answerer.texts(), QStringList{importRefused});
    QCOMPARE(AllData::buildImage(), before);
    QVERIFY(AllData::importImage.isEmpty());
    QVERIFY(frames->payloads.isEmpty());
    QCOMPARE(refreshed.count(), 0);
}

void TestDataFiles::importNamesWhyFileCannotBeRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "none.vq";
    QTest::newRow("folder") << "folder.vq";
    QTest::newRow("no permission") << "closed.vq";
}

// Not the data's fault: the message carries the system's reason.
void TestDataFiles::importNamesWhyFileCannotBeRead()
{
    QFETCH(QString, name);
    const QString file = dir.filePath(name);
    // The fixtures for all three rows are built on every row. mkpath succeeds even when the folder
    // already exists.
    QVERIFY(QDir(dir.path()).mkpath("folder.vq"));
    writeFile(path("closed.vq"), QByteArray(AllData::ImageSize, '\x11'));
    // Only owner write permission remains, so reading closed.vq fails for an ordinary user.
    QVERIFY(QFile::setPermissions(path("closed.vq"), QFileDevice::WriteOwner));
    // The probe's failed open supplies the same system reason the message must carry.
    QFile probe(file);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files without read permission (root)");
    fillStore(7);
    const QByteArray before = AllData::buildImage();
    AllData::importImage = hex("0102");
    QSignalSpy refreshed(view, &FunctionView::sigDataInit);
    ModalAnswerer answerer;
    answerer.chooseFile(file);
    click("toolButton_Import");
    QCOMPARE(answerer.fileDialogs, 1);
    // The expected message is the refusal text, a newline, then the system's reason.
    QCOMPARE(answerer.texts(), QStringList{importRefused + '\n' + probe.errorString()});
    QCOMPARE(answerer.parents(), QList<QWidget *>{view});
    QCOMPARE(AllData::buildImage(), before);
    QVERIFY(AllData::importImage.isEmpty());
    QVERIFY(frames->payloads.isEmpty());
    QCOMPARE(refreshed.count(), 0);
}

void TestDataFiles::cancelledDialogsDoNothing()
{
    writeFile(path("keep.vq"), QByteArray(1174, '\x05'));
    fillStore(11);
    const QByteArray before = AllData::buildImage();
    ModalAnswerer answerer;
    // An empty choice stands for a dialog closed without a file. Both dialogs still open, but no
    // message box follows.
    answerer.chooseFile(QString());
    click("toolButton_Import");
    answerer.chooseFile(QString());
    click("toolButton_Save");
    QCOMPARE(answerer.fileDialogs, 2);
    QVERIFY(answerer.texts().isEmpty());
    QCOMPARE(AllData::buildImage(), before);
    QVERIFY(frames->payloads.isEmpty());
}

// A device may report a password-lock byte other than 1: like every other
// refusal, save counts only 1 as locked.
void TestDataFiles::passLockOtherThanOneDoesNotRefuse()
{
    fillStore(5);
    AllData::ChData.KeyLock = 0;
    AllData::ChData.PassLock = 2;
    const QByteArray image = AllData::buildImage();
    ModalAnswerer answerer;
    answerer.chooseFile(path("two.vq"));
    click("toolButton_Save");
    QCOMPARE(answerer.fileDialogs, 1);
    QCOMPARE(answerer.texts(), QStringList{saved});
    QCOMPARE(readFile(path("two.vq")), image);
}

void TestDataFiles::saveFailureKeepsOldFile()
{
    // The old file has the accepted size but different bytes, so any overwrite would show.
    const QByteArray old(1174, '\x42');
    writeFile(path("old.vq"), old);
    fillStore(13);
    ModalAnswerer answerer;
    answerer.chooseFile(path("old.vq"));
    {
        // 100 bytes is well below the 1174 the save writes. The limit is lifted at the end of the
        // block, before the checks read files.
        FileSizeLimit limit(100);
        click("toolButton_Save");
    }
    QCOMPARE(answerer.texts().size(), 1);
    QVERIFY2(answerer.texts().first().startsWith(saveFailed), qPrintable(answerer.texts().first()));
    QCOMPARE(answerer.parents(), QList<QWidget *>{view});
    QCOMPARE(readFile(path("old.vq")), old);
    // Only old.vq is left, so a failed save leaves no partial or side file next to it.
    QCOMPARE(QDir(dir.path()).entryList({"old.vq*"}, QDir::Files), QStringList{"old.vq"});
}

void TestDataFiles::saveToMissingFolderFails()
{
    ModalAnswerer answerer;
    // Typed straight into the dialog's name field: a folder that does not exist.
    answerer.chooseFile(path("missing/data.vq"));
    click("toolButton_Save");
    QCOMPARE(answerer.texts().size(), 1);
    QVERIFY2(answerer.texts().first().startsWith(saveFailed), qPrintable(answerer.texts().first()));
    QVERIFY(!QFile::exists(path("missing/data.vq")));
}

void TestDataFiles::lockedWorkAreaRefuses_data()
{
    QTest::addColumn<int>("keyLock");
    QTest::addColumn<int>("passLock");
    QTest::addColumn<QString>("button");
    // The rows cover the key lock (127) and the password lock (1), each against both buttons.
    // Refusal comes before any file dialog opens.
    QTest::newRow("keyboard lock, import") << 127 << 0 << "toolButton_Import";
    QTest::newRow("keyboard lock, save") << 127 << 0 << "toolButton_Save";
    QTest::newRow("password lock, import") << 0 << 1 << "toolButton_Import";
    QTest::newRow("password lock, save") << 0 << 1 << "toolButton_Save";
}

void TestDataFiles::lockedWorkAreaRefuses()
{
    QFETCH(int, keyLock);
    QFETCH(int, passLock);
    QFETCH(QString, button);
    writeFile(path("any.vq"), QByteArray(1174, '\x01'));
    fillStore(17);
    AllData::ChData.KeyLock = quint8(keyLock);
    AllData::ChData.PassLock = quint8(passLock);
    const QByteArray before = AllData::buildImage();
    ModalAnswerer answerer;
    answerer.chooseFile(path("any.vq"));
    // The button name arrives as a QString, so the click is made here rather than through click().
    QTest::mouseClick(view->findChild<QToolButton *>(button), Qt::LeftButton);
    QCOMPARE(answerer.fileDialogs, 0);
    QCOMPARE(answerer.texts(), QStringList{locked});
    QCOMPARE(AllData::buildImage(), before);
    QCOMPARE(readFile(path("any.vq")), QByteArray(1174, '\x01'));
    QVERIFY(frames->payloads.isEmpty());
}

void TestDataFiles::inputLockBlocksKeysAndWheel()
{
    auto *gain = view->findChild<QLineEdit *>("lineEdit_Out1");
    // refreshAll shows the stored gain of 160 in the field before input is locked.
    AllData::ChData.OutCh[0].Gain = 160;
    view->refreshAll();
    view->setInputLocked(true);
    QVERIFY(view->isInputLocked());
    QTest::keyClick(gain, Qt::Key_Up);
    const QPoint at = gain->rect().center();
    // The wheel event is built at the field's centre with a matching global position.
    QWheelEvent wheel(at, gain->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(gain, &wheel);
    // Neither the key nor the wheel changed the gain or sent a frame while locked.
    QCOMPARE(AllData::ChData.OutCh[0].Gain, quint8(160));
    QVERIFY(frames->payloads.isEmpty());

    view->setInputLocked(false);
    QTest::keyClick(gain, Qt::Key_Up);
    // Once unlocked, one Up press raises the gain from 160 to 161, proving the same key was
    // blocked only by the lock.
    QCOMPARE(AllData::ChData.OutCh[0].Gain, quint8(161));
}

VELMORA_TEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
