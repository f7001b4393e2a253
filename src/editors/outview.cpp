#include "outview.h"

#include "alldata.h"
#include "hxsenddatahandle.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
constexpr int outputCount = 8;
constexpr int firstOutputPage = 6;
} // namespace

OutView::OutView(QWidget *parent) : QWidget(parent)
{
    QStringList names;
    QStringList texts;
    for (int ch = 0; ch < outputCount; ++ch) {
        names << QStringLiteral("toolButton_Out%1").arg(ch + 1);
        texts << QString::number(ch + 1);
    }
    auto *row = new QHBoxLayout;
    m_channelButtons.setFirstPage(firstOutputPage);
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
    const int variant = AllData::deviceVariant();
    if (variant == 0)
        return;
    const bool outputs78 = variant == 1 || variant == 3;
    m_channelButtons.button(6)->setVisible(outputs78);
    m_channelButtons.button(7)->setVisible(outputs78);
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
