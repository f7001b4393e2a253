#ifndef SHELLWINDOWTEST_H
#define SHELLWINDOWTEST_H

// Bases of the test classes that drive a main window: a directory of their
// own for the settings file, the shown window, the frames it hands to the
// link, the message boxes it opens, and connecting it to a simulated
// processor.

#include "connectionfixture.h"
#include "messageboxes.h"

#include "functionview.h"

#include <QMdiArea>

#include <memory>

// No Q_OBJECT in these bases: they add no signals or slots, and the test
// classes carry their own.
class ShellTestBase : public QObject
{
protected:
    // Run from initTestCase: the settings file goes to a directory of its own.
    void useOwnDirectory()
    {
        startup::registerMetaTypes();
        QVERIFY(dir.isValid());
        QDir::setCurrent(dir.path());
    }

    QTemporaryDir dir;
};

// A shown window whose message boxes are closed as they open.
class ClosingWindowTest : public ShellTestBase
{
protected:
    void openWindow()
    {
        resetSharedValues();
        window = std::make_unique<MainWindow>();
        window->show();
        // Pressed as a user would: "Yes" where a box has it, else "OK".
        closer = std::make_unique<MessageBoxAnswerer>(
            QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::Ok});
    }

    void closeWindow()
    {
        closer.reset();
        window.reset();
        connection::closeLink();
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MessageBoxAnswerer> closer;
};

// A shown window whose message boxes are read, and the frames it sends.
class ShellWindowTest : public ShellTestBase
{
protected:
    void openWindow()
    {
        resetSharedValues();
        window = std::make_unique<MainWindow>();
        window->resize(1700, 1000);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        work = window->findChild<FunctionView *>();
        area = childNamed<QMdiArea>(*window, "mdiArea");
        sent.clear();
        connect(window.get(), &MainWindow::sigDisposeData, this,
                [this](const QString &, ComData &frame) { sent << frame.data; });
        reader = std::make_unique<MessageBoxAnswerer>();
    }

    void closeWindow()
    {
        reader.reset();
        window.reset();
        connection::closeLink();
    }

    void connectTo(FakeProcessor &fake)
    {
        connection::setCandidates(*window, {fake.portName()});
        connection::pressConnect(*window);
        QTRY_COMPARE_WITH_TIMEOUT(reader->boxes.size(), 1, connection::connectTimeoutMs);
        QCOMPARE(reader->boxes.first().text, QStringLiteral("数据更新完成!"));
        // The level-report request goes out just before that message: let it
        // reach the device before the log is cleared.
        QVERIFY(fake.waitForPayload(QByteArray::fromHex("F57F")));
        reader->boxes.clear();
        sent.clear();
        fake.clearLog();
    }

    // Payloads of the frames handed to the link, each checked to be a whole
    // request frame.
    QList<QByteArray> sentPayloads() const
    {
        QList<QByteArray> payloads;
        for (const QByteArray &frame : sent) {
            const QByteArray payload = frame.mid(6, frame.size() - 7);
            if (frame != FakeProcessor::requestFrame(quint8(frame.at(3)), payload))
                return {QByteArray("malformed frame")};
            payloads << payload;
        }
        return payloads;
    }

    // What the device received, heartbeats left out.
    static QList<QByteArray> deviceLog(const FakeProcessor &fake)
    {
        QList<QByteArray> payloads = fake.receivedPayloads();
        payloads.removeAll(QByteArray::fromHex("FA"));
        return payloads;
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MessageBoxAnswerer> reader;
    FunctionView *work = nullptr;
    QMdiArea *area = nullptr;
    QList<QByteArray> sent;
};

#endif // SHELLWINDOWTEST_H
