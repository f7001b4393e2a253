/*
 * Defines the logging category that storelog.h declares for the store.
 */
#include "storelog.h"

Q_LOGGING_CATEGORY(lcStore, "velmora.store")
