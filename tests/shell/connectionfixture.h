#ifndef CONNECTIONFIXTURE_H
#define CONNECTIONFIXTURE_H

// Shared steps of the connection tests: the main window talks to simulated
// processors on pseudo-terminals through the real device link.

#include "mainwindowprobe.h"

#include "communicationexecute.h"
#include "fakeprocessor.h"
#include "missingport.h"
#include "startup.h"

#include <QtTest>

namespace connection
{

constexpr int connectTimeoutMs = 15000;

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// An image of arbitrary bytes whose delays stay in the device's range
// (0 to 51.1 ms), the values a processor reports.
inline QByteArray deviceImage(quint32 seed)
{
    QByteArray image = FakeProcessor::patternImage(seed);
    for (int in = 0; in < AllData::InputCount; ++in)
        image[in * AllData::InputBlockSize + 2] =
            char(image[in * AllData::InputBlockSize + 2] & 0x01);
    const int outputs = AllData::InputCount * AllData::InputBlockSize;
    for (int out = 0; out < AllData::OutputCount; ++out)
        image[outputs + out * AllData::OutputBlockSize + 1] =
            char(image[outputs + out * AllData::OutputBlockSize + 1] & 0x01);
    return image;
}

inline void setCandidates(MainWindow &window, const QStringList &ports)
{
    window.setPortLister([ports] { return ports; });
}

inline void pressConnect(MainWindow &window)
{
    childNamed<QAction>(window, "connectAction")->trigger();
}

// Closes the link between tests, so that no write of one test ends in a
// time-out during the next.
inline void closeLink()
{
    QMetaObject::invokeMethod(communication::CommunicationExecute::instance(), "Close",
                              Qt::BlockingQueuedConnection);
}

// True when the link still reads the port: it acknowledges a frame the
// device starts. The frame's payload means nothing to the main window.
inline bool linkReads(FakeProcessor &fake, int timeoutMs)
{
    const quint8 seq = fake.sendDeviceFrame(hex("3000"));
    return fake.waitForAck(seq, timeoutMs);
}

} // namespace connection

#endif // CONNECTIONFIXTURE_H
