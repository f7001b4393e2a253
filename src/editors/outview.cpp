#include "outview.h"

#include "alldata.h"
#include "hxsenddatahandle.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

OutView::OutView(QWidget *parent) : QWidget(parent)
{
    QStringList names;
    QStringList texts;
    for (int ch = 0; ch < AllData::OutputCount; ++ch) {
        names << QStringLiteral("toolButton_Out%1").arg(ch + 1);
        texts << QString::number(ch + 1);
    }
    auto *row = new QHBoxLayout;
    m_channelButtons.setFirstPage(FirstOutputPage);
    m_channelButtons.build(this, row, names, texts, [this](int ch) { onChannelButtonClicked(ch); });
    row->addStretch();
    auto *page = new QVBoxLayout(this);
    page->addLayout(row);
    page->addStretch();

    connect(this, &OutView::sigDisposeData, HXSendDatahandle::instance(),
            &HXSendDatahandle::onDisposeData);
}

void OutView::refreshChannel(int out)
{
    Q_UNUSED(out)
}

void OutView::applyDeviceType()
{
    if (AllData::deviceVariant() == 0)
        return;
    for (int ch = 0; ch < AllData::OutputCount; ++ch)
        m_channelButtons.button(ch)->setVisible(AllData::hasOutput(ch));
}

QToolButton *OutView::channelButton(int i) const
{
    return m_channelButtons.button(i);
}

void OutView::onUpdateLevel() {}

void OutView::onChannelButtonClicked(int out)
{
    if (m_channelButtons.choose(out))
        emit sigOutCHDataChange(AllData::currentPage);
}
