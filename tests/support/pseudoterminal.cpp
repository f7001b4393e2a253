#include "pseudoterminal.h"

#include <climits>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace PseudoTerminal
{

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
