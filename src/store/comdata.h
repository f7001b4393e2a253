#ifndef COMDATA_H
#define COMDATA_H

#include <QByteArray>
#include <QMetaType>

// One outgoing command: the whole request frame and the acknowledgement
// prefix (FD 32 E2 + sequence byte) the device's reply will start with.
struct ComData {
    QByteArray data;
    QByteArray check;
};

Q_DECLARE_METATYPE(ComData)

#endif // COMDATA_H
