/*
 * Makes the stack's own child widgets into pages, skipping those already added, so repeat calls
 * add nothing.
 */
#include "pagestack.h"

PageStack::PageStack(QWidget *parent) : QStackedWidget(parent) {}

void PageStack::adoptPages()
{
    const QObjectList built = children();
    for (QObject *child : built) {
        auto *page = qobject_cast<QWidget *>(child);
        if (page && indexOf(page) < 0)
            addWidget(page);
    }
}
