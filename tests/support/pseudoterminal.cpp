#include "pseudoterminal.h"
#include "waituntil.h"

#include <QSerialPort>

#include <climits>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace PseudoTerminal
{

namespace
{

// Whether no other process holds Qt Serial Port's lock on the name.
bool unlocked(const QString &path)
{
    QSerialPort probe(path);
    return probe.open(QIODevice::ReadWrite) || probe.error() != QSerialPort::PermissionError;
}

} // namespace

bool open(Pair &pair)
{
    char name[PATH_MAX] = {};
    if (::openpty(&pair.master, &pair.slave, name, nullptr, nullptr) != 0) {
        pair = Pair();
        return false;
    }
    pair.slavePath = QString::fromLocal8Bit(name);
    // Raw from the start, so nothing is echoed or translated before the
    // program configures the port.
    termios raw{};
    ::tcgetattr(pair.slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(pair.slave, TCSANOW, &raw);
    ::fcntl(pair.master, F_SETFL, ::fcntl(pair.master, F_GETFL) | O_NONBLOCK);
    // Test programs run side by side: the number of a terminal another one
    // has just closed can come back here while its port lock, taken by the
    // name, is still in place for an instant.
    waitUntil([&] { return unlocked(pair.slavePath); }, 5000);
    return true;
}

void close(Pair &pair)
{
    if (pair.master >= 0)
        ::close(pair.master);
    if (pair.slave >= 0)
        ::close(pair.slave);
    pair.master = pair.slave = -1;
}

QByteArray readAll(int masterFd)
{
    QByteArray bytes;
    char chunk[4096];
    while (masterFd >= 0) {
        const ssize_t got = ::read(masterFd, chunk, sizeof chunk);
        if (got <= 0)
            break;
        bytes.append(chunk, static_cast<int>(got));
    }
    return bytes;
}

void writeSome(int masterFd, QByteArray &bytes)
{
    while (masterFd >= 0 && !bytes.isEmpty()) {
        const ssize_t done = ::write(masterFd, bytes.constData(), size_t(bytes.size()));
        if (done <= 0)
            break;
        bytes.remove(0, static_cast<int>(done));
    }
}

} // namespace PseudoTerminal
