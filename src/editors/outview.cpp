#include "outview.h"

#include "alldata.h"
#include "hxsenddatahandle.h"
#include "pagestyles.h"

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
    auto *row = new QHBoxLayout;
    for (int out = 0; out < outputCount; ++out) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("toolButton_Out%1").arg(out + 1));
        button->setText(QString::number(out + 1));
        button->setStyleSheet(PageStyles::plainChannelButton);
        connect(button, &QToolButton::clicked, this, [this, out] { onChannelButtonClicked(out); });
        row->addWidget(button);
        m_channelButtons.append(button);
    }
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
    m_channelButtons.at(6)->setVisible(outputs78);
    m_channelButtons.at(7)->setVisible(outputs78);
}

QToolButton *OutView::channelButton(int i) const
{
    return m_channelButtons.value(i, nullptr);
}

void OutView::onUpdateLevel() {}

void OutView::onChannelButtonClicked(int out)
{
    const int page = firstOutputPage + out;
    if (page == AllData::currentPage)
        return;
    AllData::previousPage = AllData::currentPage;
    AllData::currentPage = page;
    if (QToolButton *old = channelButton(AllData::previousPage - firstOutputPage))
        old->setStyleSheet(PageStyles::plainChannelButton);
    channelButton(out)->setStyleSheet(PageStyles::markedChannelButton);
    emit sigOutCHDataChange(page);
}
