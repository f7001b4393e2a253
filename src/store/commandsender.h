#ifndef COMMANDSENDER_H
#define COMMANDSENDER_H

#include "alldata.h"
#include "comdata.h"

#include <QString>

// The send routine of every page, panel and window that talks to the device:
// the frame of a command index with up to three arguments (the others
// absent) goes out through the owner's own sigDisposeData, for the current
// device unless a port is named. Owner derives from this class.
template <class Owner> class CommandSender
{
protected:
    void sendCommand(int cmd, int a = -1, int b = -1, int c = -1)
    {
        sendCommandTo(AllData::currentDevice, cmd, a, b, c);
    }

    void sendCommandTo(const QString &port, int cmd, int a = -1, int b = -1, int c = -1)
    {
        ComData frame = AllData::frameBuilder(cmd, a, b, c, -1, -1, -1);
        emit static_cast<Owner *>(this)->sigDisposeData(port, frame);
    }
};

#endif // COMMANDSENDER_H
