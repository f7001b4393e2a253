/*
 * Defines the editors' logging category that editorlog.h declares.
 */
#include "editorlog.h"

Q_LOGGING_CATEGORY(lcEditors, "velmora.editors")
