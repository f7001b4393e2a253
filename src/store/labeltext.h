#ifndef LABELTEXT_H
#define LABELTEXT_H

#include <QCoreApplication>
#include <QString>

// Texts that pages and dialogs set at run time share the "QLabel" context of
// the catalogues.
inline QString labelText(const char *text)
{
    return QCoreApplication::translate("QLabel", text);
}

#endif // LABELTEXT_H
