#ifndef FIRMWARELOG_H
#define FIRMWARELOG_H

#include <QLoggingCategory>

// The firmware update: diagnostic lines ("velmora.firmware").
Q_DECLARE_LOGGING_CATEGORY(lcFirmware)

#endif // FIRMWARELOG_H
