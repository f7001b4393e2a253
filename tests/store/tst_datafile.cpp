// Data files in the store: exactly one parameter image, read, imported and
// written without any window.

#include "storefixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Opens the file for writing, which creates or empties it, and checks that every byte was written.
// QVERIFY only returns from this helper, so a caller keeps running after a failure here; the
// failure is still recorded.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// An unopenable file reads as an empty array, so comparing a missing file with an empty one does
// not fail here.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// init runs before every slot and resets the store. The temporary directory belongs to the test
// object, so files written by earlier slots or rows stay in it until the object is destroyed.
class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every path built by path() lies under this directory, so nothing below makes sense if it
        // could not be created.
        QVERIFY(dir.isValid());
        resetStore();
    }

    void writeThenImportRestoresTheStore();
    void wrongSizesAreRefused_data();
    void wrongSizesAreRefused();
    void missingFileIsRefused();
    void unopenableFileGivesReason_data();
    void unopenableFileGivesReason();
    void failedWriteKeepsTheOldFile();

private:
    QString path(const char *name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Round trip through disk. The file must hold exactly buildImage's bytes. After resetStore,
// reading gives those bytes back, and importing loads them into the store. Both the rebuilt image
// and importImage are then compared with storedImage(image) rather than with the raw file bytes.
void TestDataFile::writeThenImportRestoresTheStore()
{
    fillVaried();
    const QByteArray image = AllData::buildImage();
    QString error;
    QVERIFY(AllData::writeDataFile(path("set.vq"), &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(readBytes(path("set.vq")), image);

    resetStore();
    QCOMPARE(AllData::readDataFile(path("set.vq")), image);
    QVERIFY(AllData::importDataFile(path("set.vq")));
    QCOMPARE(AllData::buildImage(), storedImage(image));
    QCOMPARE(AllData::importImage, storedImage(image)); // sent as loaded
}

void TestDataFile::wrongSizesAreRefused_data()
{
    // ImageSize is 1174, as tst_image checks. These rows are one byte short, one byte long, two
    // whole images (2 × 1174 = 2348) and empty, so only an exact single image could be accepted.
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("1173") << 1173;
    QTest::newRow("1175") << 1175;
    QTest::newRow("two images") << 2348;
}

void TestDataFile::wrongSizesAreRefused()
{
    QFETCH(int, size);
    writeBytes(path("wrong.vq"), QByteArray(size, '\x11'));
    // Sentinels: a refused import must leave Gain at 42 untouched, and must leave importImage
    // empty rather than "old".
    AllData::ChData.InCh[0].Gain = 42;
    AllData::importImage = "old";
    QString error;
    QVERIFY(AllData::readDataFile(path("wrong.vq"), &error).isEmpty());
    QVERIFY(!AllData::importDataFile(path("wrong.vq"), &error));
    // The file is there and readable: the data is at fault, not the system.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(AllData::importImage.isEmpty());
    QCOMPARE(AllData::ChData.InCh[0].Gain, quint8(42));
}

// Called without an error argument, which shows that the out-parameter can be left out.
void TestDataFile::missingFileIsRefused()
{
    QVERIFY(AllData::readDataFile(path("none.vq")).isEmpty());
    QVERIFY(!AllData::importDataFile(path("none.vq")));
}

void TestDataFile::unopenableFileGivesReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing") << "none.vq";
    QTest::newRow("folder") << "folder.vq";
    QTest::newRow("no permission") << "closed.vq";
}

void TestDataFile::unopenableFileGivesReason()
{
    QFETCH(QString, name);
    const QString file = dir.filePath(name);
    // Both the folder and the unreadable file are set up on every row, whatever name the row uses.
    // mkpath also returns true when the folder already exists from an earlier row.
    QVERIFY(QDir(dir.path()).mkpath("folder.vq"));
    writeBytes(path("closed.vq"), QByteArray(AllData::ImageSize, '\x11'));
    // Only the owner write bit is kept, so an ordinary user cannot open the file for reading.
    QVERIFY(QFile::setPermissions(path("closed.vq"), QFileDevice::WriteOwner));
    QFile probe(file);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files without read permission (root)");
    // The expected message is QFile's own errorString for the same path, so the test does not
    // depend on how the platform words it.
    const QString reason = probe.errorString();
    QVERIFY(!reason.isEmpty());
    AllData::ChData.InCh[0].Gain = 42;
    AllData::importImage = "old";

    QString error;
    QVERIFY(AllData::readDataFile(file, &error).isEmpty());
    QCOMPARE(error, reason);
    // Cleared so that the import check cannot pass on the text left by readDataFile.
    error.clear();
    QVERIFY(!AllData::importDataFile(file, &error));
    QCOMPARE(error, reason);
    QVERIFY(AllData::importImage.isEmpty());
    QCOMPARE(AllData::ChData.InCh[0].Gain, quint8(42));
}

void TestDataFile::failedWriteKeepsTheOldFile()
{
    writeBytes(path("old.vq"), "previous");
    QString error;
    // The target's parent folders do not exist, so the write must fail with a message. The
    // existing old.vq in the test directory must come out byte for byte unchanged.
    QVERIFY(!AllData::writeDataFile(path("no/such/folder/set.vq"), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(path("old.vq")), QByteArray("previous"));
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "tst_datafile.moc"
