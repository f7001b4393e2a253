#ifndef OUTVIEW_H
#define OUTVIEW_H

#include "channelbuttonrow.h"
#include "comdata.h"

#include <QList>
#include <QString>
#include <QWidget>

class QToolButton;

// Output editor page: for now only its channel buttons, its level meter and
// the services the work area relies on; the editing controls follow later.
class OutView : public QWidget
{
    Q_OBJECT

public:
    explicit OutView(QWidget *parent = nullptr);

    void refreshChannel(int out);
    void applyDeviceType();
    QToolButton *channelButton(int i) const;

signals:
    void sigOutCHDataChange(int page);
    void sigDisposeData(QString device, ComData &command);

public slots:
    void onUpdateLevel();

private:
    void onChannelButtonClicked(int out);

    ChannelButtonRow m_channelButtons;
};

#endif // OUTVIEW_H
