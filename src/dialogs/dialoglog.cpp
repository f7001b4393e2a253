/*
 * Defines the logging category behind the dialogs' diagnostic lines.
 */
#include "dialoglog.h"

Q_LOGGING_CATEGORY(lcDialogs, "velmora.dialogs")
