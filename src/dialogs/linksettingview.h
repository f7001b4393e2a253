#ifndef LINKSETTINGVIEW_H
#define LINKSETTINGVIEW_H

#include <QWidget>

// Link-group dialog. For now only what the main window relies on; the grids
// come with the dialog itself.
class LinkSettingView : public QWidget
{
    Q_OBJECT

public:
    explicit LinkSettingView(QWidget *parent = nullptr);

    void applyDeviceType();
    void rebuildLinkGrid();

signals:
    void sigInputLinkCH();
    void sigOutLinkCH();
    void sigInputNoLink();
    void sigOutNoLink();
};

#endif // LINKSETTINGVIEW_H
