/*
 * Defines the logging category that the header declares for the main window's diagnostics.
 */
#include "shelllog.h"

Q_LOGGING_CATEGORY(lcShell, "velmora.shell")
