#ifndef DELAYEDVIEW_H
#define DELAYEDVIEW_H

#include "comdata.h"

#include <QString>
#include <QWidget>

// Delay page: for now only the services the work area relies on; the delay,
// polarity and anti-feedback controls follow in their own change.
class DelayedView : public QWidget
{
    Q_OBJECT

public:
    explicit DelayedView(QWidget *parent = nullptr);

    void refreshFromData();
    void applyDeviceType();

signals:
    void sigDisposeData(QString device, ComData &command);
};

#endif // DELAYEDVIEW_H
