#ifndef INPUTVIEW_H
#define INPUTVIEW_H

#include "channelbuttonrow.h"
#include "comdata.h"

#include <QList>
#include <QString>
#include <QWidget>

class QToolButton;

// Input editor page: for now only its channel buttons and the services the
// work area relies on; the editing controls follow in their own change.
class InputView : public QWidget
{
    Q_OBJECT

public:
    explicit InputView(QWidget *parent = nullptr);

    void refreshChannel(int ch);
    void applyDeviceType();
    QToolButton *channelButton(int i) const;

signals:
    void sigInputCHDataChange(int page);
    void sigDisposeData(QString device, ComData &command);

private:
    void onChannelButtonClicked(int ch);

    ChannelButtonRow m_channelButtons;
};

#endif // INPUTVIEW_H
