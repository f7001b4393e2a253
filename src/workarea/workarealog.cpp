/*
 * Defines the lcWorkArea logging category, whose output Qt's logging rules can enable or filter by
 * the category name.
 */
#include "workarealog.h"

Q_LOGGING_CATEGORY(lcWorkArea, "velmora.workarea")
