#include "delayedview.h"

#include "hxsenddatahandle.h"

DelayedView::DelayedView(QWidget *parent) : QWidget(parent)
{
    connect(this, &DelayedView::sigDisposeData, HXSendDatahandle::instance(),
            &HXSendDatahandle::onDisposeData);
}

void DelayedView::refreshFromData() {}

void DelayedView::applyDeviceType() {}
