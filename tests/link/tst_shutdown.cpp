// Stopping the device link at exit: the port is closed inside the link
// thread, and both worker threads end with their objects.

#include "communicationexecute.h"
#include "fakeprocessor.h"
#include "hxsenddatahandle.h"
#include "linkharness.h"
#include "testmain.h"

#include <QPointer>
#include <QSerialPort>
#include <QThread>
#include <QtTest>

using communication::CommunicationExecute;

class TestShutdown : public QObject
{
    Q_OBJECT

private slots:
    void closesPortAndStopsBothThreads()
    {
        FakeProcessor device;
        QVERIFY(LinkHarness::openPort(device.portName()));
        // A write left outstanding: no resend may follow the shutdown.
        device.setSilent(true);
        LinkHarness::dispose(device.portName(),
                             LinkHarness::command(7, QByteArray::fromHex("0904A0")));
        QVERIFY(device.waitForRequests(1));

        QPointer<CommunicationExecute> link = CommunicationExecute::instance();
        QPointer<QThread> linkThread = link->thread();
        QPointer<HXSendDatahandle> handler = HXSendDatahandle::instance();
        QPointer<QThread> handlerThread = handler->thread();
        QVERIFY(linkThread != QThread::currentThread());
        QVERIFY(handlerThread != QThread::currentThread());

        CommunicationExecute::shutdown();
        HXSendDatahandle::shutdown();
        QVERIFY(link.isNull());
        QVERIFY(linkThread.isNull());
        QVERIFY(handler.isNull());
        QVERIFY(handlerThread.isNull());

        // The port is free again: the link closed it.
        QSerialPort again(device.portName());
        QVERIFY2(again.open(QIODevice::ReadWrite), qPrintable(again.errorString()));
        QVERIFY(device.waitForQuiet(1000));
        QCOMPARE(device.requests().size(), 1);

        // Shutting down twice, or at exit after this, does nothing.
        CommunicationExecute::shutdown();
        HXSendDatahandle::shutdown();
    }
};

VELMORA_TEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
