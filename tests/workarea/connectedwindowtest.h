#ifndef CONNECTEDWINDOWTEST_H
#define CONNECTEDWINDOWTEST_H

// Base of the tests that drive a shown main window connected through the
// real device link to a simulated processor: a directory of its own for the
// settings, the processor holding a given image, modal windows answered as
// they open.

#include "workareafixture.h"

#include "fakeprocessor.h"
#include "mainwindow.h"
#include "startup.h"

#include <QAction>
#include <QSize>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace workarea
{

constexpr int linkBytes = 1151;  // LinkIN[4], LinkOUT[8]
constexpr int lockBytes = 1164;  // InEqPage, PassWord[6], PassLock, KeyLock
constexpr int sourceByte = 1148; // MusicSource, GenType, GenLevel

// Arbitrary bytes, stray codes and values included, with no locks and no
// link groups (the device is not told of copies to group members).
inline QByteArray editableImage(quint32 seed)
{
    QByteArray image = FakeProcessor::patternImage(seed);
    image.replace(linkBytes, 12, QByteArray(12, '\0'));
    image.replace(lockBytes, 9, QByteArray(9, '\0'));
    return image;
}

// The music source selected and a generator level in range.
inline void setValidSource(QByteArray &image)
{
    image[sourceByte] = 0;
    image[sourceByte + 1] = 0;
    image[sourceByte + 2] = 20;
}

// No Q_OBJECT: the base adds no signals or slots; the test classes carry
// their own.
class ConnectedWindowTest : public QObject
{
protected:
    // Run from initTestCase. Connected means the program's image equals the
    // device's, and the level-report request that follows it has arrived
    // before the log is cleared.
    void
    connectWindow(const QByteArray &deviceImage, const QSize &windowSize = QSize(),
                  FunctionView::EditorPages editorPages = FunctionView::EditorPages::WithWorkArea)
    {
        startup::registerMetaTypes();
        QVERIFY(dir.isValid());
        QDir::setCurrent(dir.path());
        isolateUserSettings(dir.path());
        resetStore();
        fake = std::make_unique<FakeProcessor>();
        QVERIFY(fake->isOpen());
        fake->setImage(deviceImage);
        window = std::make_unique<MainWindow>(editorPages);
        window->setPortLister([this] { return QStringList{fake->portName()}; });
        if (windowSize.isValid())
            window->resize(windowSize);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        answerer = std::make_unique<ModalAnswerer>();

        window->findChild<QAction *>("connectAction")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(answerer->texts().contains(QStringLiteral("数据更新完成!")),
                                 15000);
        QCOMPARE(AllData::currentDevice, fake->portName());
        QVERIFY(deviceMatchesStore());
        QVERIFY(fake->waitForPayload(hex("F57F")));
        fake->clearLog();
    }

    // Run from cleanupTestCase.
    void closeWindow()
    {
        window.reset();
        answerer.reset();
    }

    template <typename T> T *child(const QString &name) const
    {
        return requireChild<T>(window.get(), name);
    }
    template <typename T> static T *child(const QObject *in, const QString &name)
    {
        return requireChild<T>(in, name);
    }
    void type(const QString &name, const QString &text) const
    {
        typeInto(child<QLineEdit>(name), text);
    }
    bool deviceMatchesStore() const { return fake->image() == AllData::buildImage(); }

    // Every write queued so far has reached the processor: writes go out in
    // order, so a "go on line" queued now arrives after all of them. The log
    // is empty afterwards.
    bool writesDelivered()
    {
        fake->clearLog();
        window->sendCommand(CmdOnline, 0xF0, 1);
        const bool arrived = fake->waitForPayload(QByteArray::fromHex("F1F001"), 10000);
        fake->clearLog();
        return arrived;
    }

    // Runs an edit; true when it moved the stored value that read() returns
    // from another value to expected. Program and device agreeing alone also
    // holds when an edit changed nothing.
    template <typename Read, typename Edit> static bool moves(Read read, int expected, Edit edit)
    {
        const int was = int(read());
        edit();
        const int now = int(read());
        if (now == expected && was != expected)
            return true;
        qWarning("stored %d before the edit and %d after it; expected %d", was, now, expected);
        return false;
    }

    QTemporaryDir dir;
    std::unique_ptr<FakeProcessor> fake;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ModalAnswerer> answerer;
};

} // namespace workarea

#endif // CONNECTEDWINDOWTEST_H
