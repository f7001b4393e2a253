#include "inputview.h"

#include "alldata.h"
#include "hxsenddatahandle.h"
#include "pagestyles.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
constexpr int inputCount = 4;
constexpr int firstInputPage = 2;
} // namespace

InputView::InputView(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout;
    for (int ch = 0; ch < inputCount; ++ch) {
        auto *button = new QToolButton(this);
        button->setObjectName(QStringLiteral("toolButton_Input_CH_%1").arg(QChar('A' + ch)));
        button->setText(QString(QChar('A' + ch)));
        button->setStyleSheet(PageStyles::plainChannelButton);
        connect(button, &QToolButton::clicked, this, [this, ch] { onChannelButtonClicked(ch); });
        row->addWidget(button);
        m_channelButtons.append(button);
    }
    row->addStretch();
    auto *page = new QVBoxLayout(this);
    page->addLayout(row);
    page->addStretch();

    connect(this, &InputView::sigDisposeData, HXSendDatahandle::instance(),
            &HXSendDatahandle::onDisposeData);
}

void InputView::refreshChannel(int ch)
{
    Q_UNUSED(ch)
}

void InputView::applyDeviceType()
{
    const int variant = AllData::deviceVariant();
    if (variant == 0)
        return;
    m_channelButtons.at(2)->setVisible(variant == 1 || variant == 2);
    m_channelButtons.at(3)->setVisible(variant == 1);
}

QToolButton *InputView::channelButton(int i) const
{
    return m_channelButtons.value(i, nullptr);
}

void InputView::onChannelButtonClicked(int ch)
{
    const int page = firstInputPage + ch;
    if (page == AllData::currentPage)
        return;
    AllData::previousPage = AllData::currentPage;
    AllData::currentPage = page;
    if (QToolButton *old = channelButton(AllData::previousPage - firstInputPage))
        old->setStyleSheet(PageStyles::plainChannelButton);
    channelButton(ch)->setStyleSheet(PageStyles::markedChannelButton);
    emit sigInputCHDataChange(page);
}
