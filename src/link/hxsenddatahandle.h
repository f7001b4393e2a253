#ifndef HXSENDDATAHANDLE_H
#define HXSENDDATAHANDLE_H

#include "comdata.h"

#include <QObject>
#include <QString>

// The outgoing-data handler: takes every command for the device, in a thread
// of its own, and puts it into the pending-write queue for the link.
class HXSendDatahandle : public QObject
{
    Q_OBJECT

public:
    explicit HXSendDatahandle(QObject *parent = nullptr);
    ~HXSendDatahandle() override;
    static HXSendDatahandle *instance();
    // Stops the handler's thread and deletes the handler; runs by itself when
    // the application object goes.
    static void shutdown();

signals:
    // A write was queued or merged; the link sends when it is idle.
    void sigUpdateWrite();

public slots:
    void onDisposeData(QString type, ComData &CData);
};

#endif // HXSENDDATAHANDLE_H
