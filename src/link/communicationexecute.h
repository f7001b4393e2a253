#ifndef COMMUNICATIONEXECUTE_H
#define COMMUNICATIONEXECUTE_H

#include "framecutter.h"
#include "pendingwrite.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QSet>
#include <QString>
#include <QStringList>

class QTimer;
class QUdpSocket;

namespace communication
{

// The one link to the processor. Lives in a thread of its own with its serial
// port and resend timer; everything reaches it through queued signals.
class CommunicationExecute : public QObject
{
    Q_OBJECT

public:
    static CommunicationExecute *instance();
    // Closes the port inside the link thread, then stops the thread and
    // deletes the link; runs by itself when the application object goes.
    static void shutdown();
    ~CommunicationExecute() override;

    static constexpr int ResendIntervalMs = 800;
    static constexpr int MaxResends = 5;

    // Link thread only.
    void writeToDestination(const QString &dest, const QByteArray &bytes);
    QByteArray ackFrame(quint8 seq) const;
    void parseIncoming(const QByteArray &bytes, const QString &source);
    void sendAndArm(const QString &destination, const QByteArray &frame);
    PendingWrite takeNextWrite();
    static void clearWriteQueue();
    QStringList groupMembers(const QString &group) const; // kept for the interface: unused
    QString currentPortName() const;                      // kept for the interface: unused
    // Bytes of source held back as an unfinished frame.
    int receiveBufferSize(const QString &source) const;

signals:
    void ReadyRead(QByteArray, QString);
    void sigCheck(QByteArray);       // kept for the interface: never emitted
    void CommunicationCheckout(int); // kept for the interface: never emitted
    void sigDeviceStatus(QString);
    void sigWriteTimeout(QString, QByteArray);
    void InitStatus(int);                            // kept for the interface: never emitted
    void addToIpList(QHostAddress);                  // kept for the interface: never emitted
    void tip();                                      // kept for the interface: never emitted
    void closeNetFind();                             // kept for the interface: never emitted
    void deleteAddress(QList<QHostAddress> address); // kept for the interface: never emitted
    // A reply with a payload that answers no outstanding write: a late or
    // repeated answer, or a report the device sent that way. Handed on apart
    // from ReadyRead, as a late answer can hold stale data.
    void sigStrayReply(QByteArray payload, QString source, quint8 seq);

public slots:
    void onUpdateWrite();
    void writeData(QByteArray check, QByteArray data,
                   QString type); // kept for the interface: no-op
    void Close();
    void readData();
    void reWrite();
    void SerialError(QSerialPort::SerialPortError error);
    void onDeviceInit(); // kept for the interface: the network path nothing invokes
    void onDeviceInit(QString Port, int Rate);
    void onAadNetworkGroup(QString GroupIp, QString ip); // kept for the interface: network path

private:
    CommunicationExecute();

    bool configurePort(int rate);
    void dropStaleWrite();
    void completeOutstandingWrite();
    void makeOutstanding(const PendingWrite &write);
    void clearOutstanding();
    void handleFrames(const QVector<IncomingFrame> &frames, const QString &source);
    void handleReply(const IncomingFrame &frame, const QString &source);
    void dropOverdueFrames();
    QVector<IncomingFrame> dropOverdueStarts(const QString &source);
    void armStallTimer();
    void readDatagrams();
    bool acceptsDatagramFrom(const QString &address) const;

    QHash<QString, QStringList> networkGroups;
    QByteArray outCheck;
    QByteArray outData;
    QString outDest;
    int retryCount = 0;
    QSerialPort *serialPort = nullptr;
    QUdpSocket *udpSocket = nullptr;
    QTimer *retryTimer = nullptr;
    QByteArray requestHeader;
    QByteArray replyHeader;
    QHash<QString, QByteArray> rxBuffers;
    QString portName;

    // Gives up an unfinished incoming frame when its time is over.
    QTimer *stallTimer = nullptr;
    QElapsedTimer linkClock;
    // When the bytes of each source's buffer arrived, on linkClock.
    QHash<QString, ReadArrivals> rxArrivals;
    // A failing port reports in a tight loop; one report per opening is enough.
    bool portFailed = false;
    // The system's reason for the port's latest error, for the diagnostics.
    QString portErrorText;
    // Network peers this link has written to: the only ones it listens to.
    QSet<QString> networkPeers;
};

} // namespace communication

#endif // COMMUNICATIONEXECUTE_H
