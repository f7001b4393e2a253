#ifndef LABELTEXT_H
#define LABELTEXT_H

#include <QCoreApplication>
#include <QString>

// Texts that pages and dialogs set at run time share the "QLabel" context of
// the catalogues; a disambiguation keeps apart one Chinese text that reads
// differently in English in two places.
inline QString labelText(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("QLabel", text, disambiguation);
}

#endif // LABELTEXT_H
