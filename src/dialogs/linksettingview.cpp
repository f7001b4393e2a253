#include "linksettingview.h"

#include "appevent.h"

LinkSettingView::LinkSettingView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LinkSettingView"));

    AppEvent *hub = AppEvent::instance();
    connect(this, &LinkSettingView::sigInputLinkCH, hub, &AppEvent::sigInputLinkCH);
    connect(this, &LinkSettingView::sigOutLinkCH, hub, &AppEvent::sigOutLinkCH);
    connect(this, &LinkSettingView::sigInputNoLink, hub, &AppEvent::sigInputNoLink);
    connect(this, &LinkSettingView::sigOutNoLink, hub, &AppEvent::sigOutNoLink);
}

void LinkSettingView::applyDeviceType() {}

void LinkSettingView::rebuildLinkGrid() {}
