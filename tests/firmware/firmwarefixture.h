#ifndef FIRMWAREFIXTURE_H
#define FIRMWAREFIXTURE_H

#include "bootloaderconstants.h"
#include "fakebootloader.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSerialPort>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Firmware files and the frames a correct upload of them consists of, built
// from the frame layouts independently of the program.
namespace FirmwareFixture
{

constexpr int Chunk = 128;

inline QByteArray patternFile(int size, quint32 seed = 7)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(random.bounded(256));
    return bytes;
}

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

inline QByteArray handshakeRequest(quint8 stage)
{
    namespace BC = BootloaderConstants;
    QByteArray frame = QByteArray::fromHex("99553800 04");
    frame.append(char(BC::HandshakeLead)).append(char(stage)).append(char(BC::HandshakeTail));
    frame.append(char((BC::HandshakeLead + stage + BC::HandshakeTail) & 0xFF));
    return frame;
}

inline QByteArray dataFrame(quint8 sequence, const QByteArray &chunk)
{
    QByteArray frame = QByteArray::fromHex("0101");
    frame.append(char(sequence)).append(char(chunk.size())).append(chunk);
    int sum = 0;
    for (const char b : frame)
        sum += quint8(b);
    frame.append(char((256 - sum % 256) % 256));
    return frame;
}

inline quint8 nextSequence(quint8 sequence)
{
    return sequence == 255 ? 1 : sequence + 1;
}

// The data frames and the end frame of a file.
inline QList<QByteArray> uploadFrames(const QByteArray &file)
{
    QList<QByteArray> frames;
    quint8 sequence = 1;
    quint8 lastCheck = 0;
    for (int at = 0; at < file.size(); at += Chunk) {
        const QByteArray chunk = file.mid(at, Chunk);
        frames.append(dataFrame(sequence, chunk));
        lastCheck = FakeBootloader::checkByte(sequence, quint8(chunk.size()));
        sequence = nextSequence(sequence);
    }
    QByteArray end = QByteArray::fromHex("0101");
    end.append(char(sequence)).append(char(0)).append(char(quint8(lastCheck - 1)));
    frames.append(end);
    return frames;
}

// Everything a session sends when nothing goes wrong: both handshake
// requests, then the file's frames.
inline QList<QByteArray> sessionFrames(const QByteArray &file)
{
    namespace BC = BootloaderConstants;
    QList<QByteArray> frames{handshakeRequest(BC::FirstStage), handshakeRequest(BC::SecondStage)};
    return frames + uploadFrames(file);
}

// Progress: the share sent before each data frame, then 100.
inline QList<int> uploadProgress(int size)
{
    QList<int> values;
    for (int at = 0; at < size; at += Chunk)
        values.append(int(qint64(at) * 100 / size));
    values.append(100);
    return values;
}

// Whether another QSerialPort can take the port now.
inline bool portIsFree(const QString &name)
{
    QSerialPort probe;
    probe.setPortName(name);
    const bool opened = probe.open(QIODevice::ReadWrite);
    probe.close();
    return opened;
}

// The system's reason for a port that cannot be opened, in its own words.
inline QString openFailureReason(const QString &name)
{
    QSerialPort reference(name);
    return reference.open(QIODevice::ReadWrite) ? QString() : reference.errorString();
}

// Keeps the lines of one logging category, from whichever thread logs them,
// while it lives; other lines go on as before.
class LogCapture
{
public:
    explicit LogCapture(const char *category) : wanted(QString::fromLatin1(category))
    {
        QMutexLocker lock(&mutex());
        active() = this;
        previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        QMutexLocker lock(&mutex());
        qInstallMessageHandler(previous);
        active() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines(QtMsgType type) const
    {
        QMutexLocker lock(&mutex());
        return type == QtWarningMsg ? warnings : others;
    }

private:
    static QMutex &mutex()
    {
        static QMutex m;
        return m;
    }
    static LogCapture *&active()
    {
        static LogCapture *capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        QtMessageHandler forward = nullptr;
        {
            QMutexLocker lock(&mutex());
            LogCapture *const capture = active();
            if (capture && capture->wanted == QLatin1String(context.category)) {
                (type == QtWarningMsg ? capture->warnings : capture->others).append(text);
                return;
            }
            forward = capture ? capture->previous : nullptr;
        }
        if (forward)
            forward(type, context, text);
    }

    const QString wanted;
    QtMessageHandler previous = nullptr;
    QStringList warnings;
    QStringList others;
};

} // namespace FirmwareFixture

#endif // FIRMWAREFIXTURE_H
