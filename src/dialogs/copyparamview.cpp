#include "copyparamview.h"

CopyParamView::CopyParamView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CopyParamView"));
}

void CopyParamView::fillChannelCombos() {}
