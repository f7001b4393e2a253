#ifndef PSEUDOTERMINAL_H
#define PSEUDOTERMINAL_H

#include <QByteArray>
#include <QString>

// The pseudo-terminal plumbing shared by the simulated devices: the program
// opens the slave path with a real QSerialPort, the simulation works the
// master side.
namespace PseudoTerminal
{

struct Pair {
    int master = -1;
    int slave = -1;
    QString slavePath; // "/dev/pts/N"
};

// A raw pair with a non-blocking master, its name free of other processes'
// port locks. The slave stays open here as well, so the master never sees a
// hang-up between the program's openings.
bool open(Pair &pair);
void close(Pair &pair);
// Everything the master can read now.
QByteArray readAll(int masterFd);
// Writes what the terminal takes now and removes it from the front of bytes.
void writeSome(int masterFd, QByteArray &bytes);

} // namespace PseudoTerminal

#endif // PSEUDOTERMINAL_H
