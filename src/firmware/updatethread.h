#ifndef UPDATETHREAD_H
#define UPDATETHREAD_H

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <atomic>
#include <memory>

class QThread;
class QTimer;

// Loads a firmware file into a processor through its serial bootloader:
// a two-stage handshake, then the file in acknowledged frames of at most 128
// bytes, then an end frame; strictly one frame in flight. The worker lives in
// a thread of its own together with its port and its retry timer; it is driven
// only through queued calls and reports through queued signals.
class UpdateThread : public QObject
{
    Q_OBJECT

public:
    enum Error {
        ErrorNoAnswer = 10, // ten sends of one frame went unanswered
        ErrorPort = 11,
        ErrorFileUnreadable = 12,
        ErrorFileEmpty = 13,
        ErrorFileTooLarge = 14,
        ErrorPortNotOpened = 15,
    };

    static constexpr int MaxSends = 10;
    static constexpr int MaxChunk = 128;
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;
    static constexpr int DefaultRetryMs = 1000;
    static constexpr int DefaultPauseMs = 1000;

    // The parent is not kept: the worker moves itself into its own thread.
    explicit UpdateThread(QObject *parent = nullptr);
    // Stops the timer and closes the port in the worker's thread, then ends
    // the thread and waits for it.
    ~UpdateThread() override;

    // Retry interval and the pause after the handshake; for tests, before init.
    void setTimings(int retryMs, int pauseMs);

    static QByteArray handshakeRequest(quint8 stage);
    static quint8 requiredCheckByte(quint8 sequenceNumber, quint8 count);

signals:
    void progress(int percent);
    void error(int code);

public slots:
    void init(QString flag, QString PortName, int BaudRate);
    void closeSerial();
    void onRewrite();
    void onReadData();
    void onSerialError(QSerialPort::SerialPortError er);

private:
    bool openSerial(const QString &portName, int baudRate);
    void closePort();
    QByteArray buildDataFrame(const QByteArray &remaining, int sequenceNumber, int filler);
    static int readFirmware(const QString &path, QByteArray &content);
    void sendLastFrame();
    void startTransfer();
    void examineHandshakeAnswer();
    void examineAcknowledgement();
    void goIdle();
    void giveUp(int code);

    int totalSize = 0;
    int sendCount = 0;
    int sequence = 0;
    std::unique_ptr<QThread> workerThread;
    QByteArray remainingData;
    QByteArray lastFrame;
    QByteArray receiveBuffer;
    int chunkLength = 0;
    std::unique_ptr<QSerialPort> serialPort;
    std::unique_ptr<QTimer> retryTimer;
    // The pause between the handshake and the first data frame; a timer, so
    // that the worker's thread stays free for the dialog's calls meanwhile.
    QTimer *pauseTimer = nullptr;
    QString portName;

    std::atomic<int> retryMs{DefaultRetryMs};
    std::atomic<int> pauseMs{DefaultPauseMs};
};

#endif // UPDATETHREAD_H
