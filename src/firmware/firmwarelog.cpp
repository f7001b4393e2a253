/*
 * Defines the logging category behind the firmware update's diagnostic lines.
 */
#include "firmwarelog.h"

Q_LOGGING_CATEGORY(lcFirmware, "velmora.firmware")
