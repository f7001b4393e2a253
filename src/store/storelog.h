#ifndef STORELOG_H
#define STORELOG_H

#include <QLoggingCategory>

// The parameter store: diagnostic lines ("velmora.store").
Q_DECLARE_LOGGING_CATEGORY(lcStore)

#endif // STORELOG_H
