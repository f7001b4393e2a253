#include "inputview.h"

#include "alldata.h"
#include "hxsenddatahandle.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

InputView::InputView(QWidget *parent) : QWidget(parent)
{
    QStringList names;
    QStringList texts;
    for (int ch = 0; ch < AllData::InputCount; ++ch) {
        names << QStringLiteral("toolButton_Input_CH_%1").arg(QChar('A' + ch));
        texts << QString(QChar('A' + ch));
    }
    auto *row = new QHBoxLayout;
    m_channelButtons.setFirstPage(FirstInputPage);
    m_channelButtons.build(this, row, names, texts, [this](int ch) { onChannelButtonClicked(ch); });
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
    if (AllData::deviceVariant() == 0)
        return;
    for (int ch = 0; ch < AllData::InputCount; ++ch)
        m_channelButtons.button(ch)->setVisible(AllData::hasInput(ch));
}

QToolButton *InputView::channelButton(int i) const
{
    return m_channelButtons.button(i);
}

void InputView::onChannelButtonClicked(int ch)
{
    if (m_channelButtons.choose(ch))
        emit sigInputCHDataChange(AllData::currentPage);
}
