/*
 * Defines the two logging categories that the link code logs under.
 */
#include "linklog.h"

Q_LOGGING_CATEGORY(lcLink, "velmora.link")
Q_LOGGING_CATEGORY(lcLinkFrames, "velmora.link.frames")
