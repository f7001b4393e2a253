/*
 * Tests reading and writing one key of a settings file through AllData::readConfig and
 * AllData::writeConfig. Every test runs inside a fresh temporary folder: init makes it the current
 * directory, and cleanup restores the old directory before the folder is deleted. A missing file
 * or a missing key reads as success with a null value. An empty file name or key is refused: the
 * value comes back empty but not null, and the file is left byte for byte. A write creates the
 * file and its folder, with the key under a [config] group.
 */
#include "alldata.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// The path is relative, so it resolves inside the temporary folder that init makes current; at the
// start of each test neither the translations folder nor the file exists.
const QString SettingsFile = QStringLiteral("./translations/user.ini");

// A file that cannot be opened reads as an empty array, so comparing a missing file still gives a
// value.
QByteArray fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &text)
{
    // The folder is created first, because writeFile is used for paths whose folder does not exist
    // yet, such as ./translations.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On failure QVERIFY returns from this helper only; the failure is still recorded against the
    // running test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void missingFileReadsAsNullValue();
    void missingKeyReadsAsNullValue();
    void nonNumericValueIsReadAsText();
    void writeCreatesFileWithGroupAndKey();
    void writeThenReadRoundTrips_data();
    void writeThenReadRoundTrips();
    void emptyNamesAreRefused_data();
    void emptyNamesAreRefused();
    void unwritablePlaceReportsFailure();

private:
    // The temporary folder is held by pointer so init can make a new one for every test, and
    // cleanup can delete it by calling reset.
    QScopedPointer<QTemporaryDir> dir;
    QString previousDir;
};

void TestSettings::init()
{
    previousDir = QDir::currentPath();
    // A new folder for each test keeps files written by one test from reaching the next.
    dir.reset(new QTemporaryDir);
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
}

void TestSettings::cleanup()
{
    // The old directory is restored before the folder is removed, so the process never stays
    // inside a deleted directory.
    QDir::setCurrent(previousDir);
    dir.reset();
}

void TestSettings::missingFileReadsAsNullValue()
{
    // The value starts as "stale" so the test shows that readConfig overwrites it with a null
    // string rather than leaving it alone.
    QString value = QStringLiteral("stale");
    QVERIFY(AllData::readConfig(SettingsFile, QStringLiteral("language"), value));
    QVERIFY(value.isNull());
    // Reading must not create the file as a side effect.
    QVERIFY(!QFile::exists(SettingsFile));
}

void TestSettings::missingKeyReadsAsNullValue()
{
    // The [config] group exists but holds only another key, so only the key is missing.
    writeFile(SettingsFile, "[config]\nother=3\n");
    QString value;
    QVERIFY(AllData::readConfig(SettingsFile, QStringLiteral("language"), value));
    QVERIFY(value.isNull());
}

void TestSettings::nonNumericValueIsReadAsText()
{
    writeFile(SettingsFile, "[config]\nlanguage=abc\n");
    QString value;
    QVERIFY(AllData::readConfig(SettingsFile, QStringLiteral("language"), value));
    QCOMPARE(value, QStringLiteral("abc"));
}

void TestSettings::writeCreatesFileWithGroupAndKey()
{
    // No file or folder exists yet, so this checks that writeConfig creates both and writes
    // exactly two lines: the group and the key.
    QVERIFY(AllData::writeConfig(SettingsFile, QStringLiteral("language"), QStringLiteral("0")));
    const QList<QByteArray> lines = fileText(SettingsFile).trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).trimmed(), QByteArray("[config]"));
    QCOMPARE(lines.at(1).trimmed(), QByteArray("language=0"));
}

void TestSettings::writeThenReadRoundTrips_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("english") << QStringLiteral("1");
    QTest::newRow("chinese") << QStringLiteral("0");
    // Numbers other than 0 and 1 are stored and read back unchanged.
    QTest::newRow("other number") << QStringLiteral("7");
}

void TestSettings::writeThenReadRoundTrips()
{
    QFETCH(QString, stored);
    // Writing "1" first means the second write always replaces an existing key, including in the
    // "english" row, where the value stays the same.
    QVERIFY(AllData::writeConfig(SettingsFile, QStringLiteral("language"), QStringLiteral("1")));
    QVERIFY(AllData::writeConfig(SettingsFile, QStringLiteral("language"), stored));
    QString value;
    QVERIFY(AllData::readConfig(SettingsFile, QStringLiteral("language"), value));
    QCOMPARE(value, stored);
}

void TestSettings::emptyNamesAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("key");
    QTest::newRow("empty key") << SettingsFile << QString();
    QTest::newRow("empty file name") << QString() << QStringLiteral("language");
}

void TestSettings::emptyNamesAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, key);
    // A valid file is written first, so the comparison at the end shows that the refused write
    // changed nothing.
    writeFile(SettingsFile, "[config]\nlanguage=1\n");
    const QByteArray before = fileText(SettingsFile);

    QString value = QStringLiteral("stale");
    QVERIFY(!AllData::readConfig(file, key, value));
    // A refused read leaves the value empty but not null, unlike the null value returned for a
    // missing file or key.
    QVERIFY(value.isEmpty());
    QVERIFY(!value.isNull());
    QVERIFY(!AllData::writeConfig(file, key, QStringLiteral("0")));
    QCOMPARE(fileText(SettingsFile), before);
}

void TestSettings::unwritablePlaceReportsFailure()
{
    // A plain file where the settings file's folder should be.
    writeFile(QStringLiteral("blocked"), "not a folder");
    // The folder part is a plain file, so the settings file can never be created there.
    const QString path = QStringLiteral("./blocked/user.ini");
    QVERIFY(!AllData::writeConfig(path, QStringLiteral("language"), QStringLiteral("1")));
    QString value;
    // Reading from that place still succeeds with a null value, the same as for a missing file.
    QVERIFY(AllData::readConfig(path, QStringLiteral("language"), value));
    QVERIFY(value.isNull());
}

VELMORA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
