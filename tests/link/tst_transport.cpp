/*
 * Tests the serial link object against simulated processors on real pseudo-terminals: opening a
 * port by its full device path, how a failed open is reported through sigDeviceStatus and through
 * warnings in the velmora.link category, switching ports while a write is still unanswered, losing
 * the device, the list of the class's own meta-methods, and closing with writes still queued. init
 * and cleanup both close the link, so no open port or outstanding write carries over from one test
 * to the next. The port's state is always read on the link's own thread, through
 * LinkHarness::runInLink.
 */
#include "communicationexecute.h"
#include "fakeprocessor.h"
#include "linkharness.h"
#include "missingport.h"
#include "pendingwritequeue.h"
#include "signalrecorder.h"
#include "testmain.h"

#include <QSerialPort>
#include <QtTest>

using communication::CommunicationExecute;

namespace
{

// Filled by captureWarning only while it is installed as the message handler; the test clears it
// before installing the handler.
QStringList capturedWarnings;

// Keeps the text of warnings in the velmora.link category and nothing else. It does not pass
// messages on to the previous handler, so everything it skips is dropped while it is installed.
void captureWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("velmora.link"))
        capturedWarnings << text;
}

} // namespace

// The serial transport against a simulated processor on a real pseudo-terminal.
class TestTransport : public QObject
{
    Q_OBJECT

private:
    // Turns the first argument of each recorded sigDeviceStatus emission into a string, keeping
    // the order in which they were emitted.
    static QStringList statusTexts(const SignalRecorder &status)
    {
        QStringList texts;
        for (const QVariantList &args : status.records())
            texts << args.at(0).toString();
        return texts;
    }

    // The QSerialPort is a child of the link object, so it is looked up and queried on the link's
    // thread. The lambda writes open by reference, so the value returned is only meaningful once
    // runInLink has run the lambda.
    static bool portIsOpen()
    {
        bool open = false;
        LinkHarness::runInLink([&open] {
            // No QSerialPort child, as before any open, counts as closed.
            const auto *port = LinkHarness::link()->findChild<QSerialPort *>();
            open = port && port->isOpen();
        });
        return open;
    }

private slots:
    // Closing here also empties the pending-write queue, as closeBeforeAnyPortEmptiesQueue checks,
    // so each test starts from an idle link.
    void init() { LinkHarness::close(); }
    void cleanup() { LinkHarness::close(); }

    // The port is handed over as the fake device's full /dev path. The recorded ReadyRead must
    // carry the device's answer together with that same full name.
    void opensPtyByFullNameAndAnswersCarryIt()
    {
        FakeProcessor device;
        QVERIFY(device.isOpen());
        QVERIFY(device.portName().startsWith("/dev/"));
        QVERIFY(LinkHarness::openPort(device.portName()));
        QVERIFY(portIsOpen());

        SignalRecorder replies(LinkHarness::link(), &CommunicationExecute::ReadyRead);
        device.setVariant(0x03, 0x00);
        LinkHarness::dispose(device.portName(),
                             LinkHarness::command(2, QByteArray::fromHex("FFF7")));
        QVERIFY(device.waitForPayload(QByteArray::fromHex("FFF7")));
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.at(0).at(0).toByteArray(), QByteArray::fromHex("F70300"));
        QCOMPARE(replies.at(0).at(1).toString(), device.portName());
        // The exact bytes the device received for sequence 2 and payload FFF7, so any change to
        // the link's framing fails here.
        QCOMPARE(device.requests().at(0).frame, QByteArray::fromHex("AD21560202 00FFF7F6"));
    }

    // The expected order of status texts: first a SERIAL_ERROR with its reason, last
    // SERIAL_INIT_ERROR, and SERIAL_INIT_DONE never.
    void portThatCannotOpenReportsErrorThenInitError()
    {
        SignalRecorder status(LinkHarness::link(), &CommunicationExecute::sigDeviceStatus);
        QVERIFY(!LinkHarness::openPort(missingPortName()));
        const QStringList texts = statusTexts(status);
        QCOMPARE(texts.last(), QString("SERIAL_INIT_ERROR"));
        QVERIFY(!texts.contains("SERIAL_INIT_DONE"));
        QVERIFY(texts.first().startsWith("SERIAL_ERROR: "));
        QVERIFY(!portIsOpen());
    }

    // A port that fails says which port and why, in the system's words.
    void failureNamesPortAndReason()
    {
        const QString port = missingPortName();
        capturedWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
        QVERIFY(!LinkHarness::openPort(port));
        // An empty job on the link's thread, run so that work the link queued before it, and any
        // warnings that work logs, has reached the handler before the previous handler is
        // restored.
        LinkHarness::runInLink([] {});
        qInstallMessageHandler(previous);
        // A second open of the same port gives the system's own error text. Every captured warning
        // that names the port must contain that text.
        QSerialPort reference(port);
        QVERIFY(!reference.open(QIODevice::ReadWrite));
        const QStringList lines = capturedWarnings.filter(port);
        // If no warning names the port, the failure message lists all captured warnings, to show
        // what was logged instead.
        QVERIFY2(!lines.isEmpty(), qPrintable(capturedWarnings.join('\n')));
        for (const QString &line : lines)
            QVERIFY2(line.contains(reference.errorString()), qPrintable(line));
    }

    // The first device never answers, so its write stays outstanding. Opening the second port must
    // drop that write: the new write is answered within 2 s, and the first port receives nothing
    // more.
    void reopeningSwitchesPortAndDropsStaleWrite()
    {
        FakeProcessor first;
        FakeProcessor second;
        first.setSilent(true);
        QVERIFY(LinkHarness::openPort(first.portName()));
        LinkHarness::dispose(first.portName(),
                             LinkHarness::command(10, QByteArray::fromHex("FFF7")));
        QVERIFY(first.waitForRequests(1));

        SignalRecorder timeouts(LinkHarness::link(), &CommunicationExecute::sigWriteTimeout);
        SignalRecorder replies(LinkHarness::link(), &CommunicationExecute::ReadyRead);
        QVERIFY(LinkHarness::openPort(second.portName()));
        LinkHarness::dispose(second.portName(),
                             LinkHarness::command(11, QByteArray::fromHex("FFF7")));
        // Answered at once: the silent first port's write no longer holds the link.
        QVERIFY(second.waitForPayload(QByteArray::fromHex("FFF7"), 2000));
        QTRY_COMPARE(replies.count(), 1);
        QCOMPARE(replies.at(0).at(1).toString(), second.portName());
        QCOMPARE(first.requests().size(), 1);
        // Nor does it time out later and drop the new port's traffic.
        QVERIFY(!timeouts.wait(5500));
        // Still a single request on the first port, so the stale write was not resent there
        // either.
        QCOMPARE(first.requests().size(), 1);
    }

    // When the device disappears, exactly one status follows, starting SERIAL_ERROR, and the link
    // closes the port on its own.
    void vanishedDeviceReportsOnceAndClosesPort()
    {
        FakeProcessor device;
        QVERIFY(LinkHarness::openPort(device.portName()));
        SignalRecorder status(LinkHarness::link(), &CommunicationExecute::sigDeviceStatus);
        device.vanish();
        QTRY_VERIFY_WITH_TIMEOUT(status.count() >= 1, 3000);
        QTRY_VERIFY(!portIsOpen());
        // No flood: a second of further running adds nothing.
        QVERIFY(!status.wait(1000));
        QCOMPARE(status.count(), 1);
        QVERIFY(statusTexts(status).first().startsWith("SERIAL_ERROR: "));
    }

    // The main window and the handler connect by these signatures.
    void interfaceKeepsItsMethodOrder()
    {
        // methodOffset skips the methods inherited from QObject, so the list holds only the
        // class's own signals, slots and invokables, in the order they are declared. Both
        // overloads of onDeviceInit appear as separate entries. Renaming, reordering, adding or
        // removing any of them makes the comparison fail.
        const QMetaObject *meta = LinkHarness::link()->metaObject();
        QCOMPARE(QString(meta->className()), QString("communication::CommunicationExecute"));
        QStringList methods;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            methods << QString(meta->method(i).methodSignature());
        const QStringList expected{"ReadyRead(QByteArray,QString)",
                                   "sigCheck(QByteArray)",
                                   "CommunicationCheckout(int)",
                                   "sigDeviceStatus(QString)",
                                   "sigWriteTimeout(QString,QByteArray)",
                                   "InitStatus(int)",
                                   "addToIpList(QHostAddress)",
                                   "tip()",
                                   "closeNetFind()",
                                   "deleteAddress(QList<QHostAddress>)",
                                   "onUpdateWrite()",
                                   "writeData(QByteArray,QByteArray,QString)",
                                   "Close()",
                                   "readData()",
                                   "reWrite()",
                                   "SerialError(QSerialPort::SerialPortError)",
                                   "onDeviceInit()",
                                   "onDeviceInit(QString,int)",
                                   "onAadNetworkGroup(QString,QString)"};
        QCOMPARE(methods, expected);
    }

    // The link is closed and no port is opened. Close must still empty the queue, even though the
    // write's destination /dev/x was never opened.
    void closeBeforeAnyPortEmptiesQueue()
    {
        PendingWriteQueue::add(
            {"/dev/x", QByteArray::fromHex("AD21560101000909"), QByteArray::fromHex("FD32E201")});
        LinkHarness::close();
        QCOMPARE(PendingWriteQueue::size(), 0);
    }
};

VELMORA_TEST_MAIN(TestTransport)
#include "tst_transport.moc"
