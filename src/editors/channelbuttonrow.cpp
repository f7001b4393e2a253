/*
 * Keeps one page's channel buttons in a list whose index is the channel number, whether build
 * makes them or adopt takes them from a form. Each press passes its index to the given callback.
 * choose adds m_firstPage to that index to get the page number, then moves the global current page
 * and the marked style from the old button to the new one.
 */
#include "channelbuttonrow.h"

#include "alldata.h"
#include "pagestyles.h"

#include <QHBoxLayout>
#include <QToolButton>

void ChannelButtonRow::build(QWidget *page, QHBoxLayout *row, const QStringList &names,
                             const QStringList &texts, const std::function<void(int)> &pressed)
{
    for (int ch = 0; ch < names.size(); ++ch) {
        auto *button = new QToolButton(page);
        button->setObjectName(names.at(ch));
        button->setText(texts.value(ch));
        button->setStyleSheet(PageStyles::plainChannelButton);
        QObject::connect(button, &QToolButton::clicked, page, [pressed, ch] { pressed(ch); });
        row->addWidget(button);
        m_buttons.append(button);
    }
}

bool ChannelButtonRow::choose(int ch) const
{
    // Example: first page 4, current page 5, ch 2. Page 6 becomes current, previousPage becomes 5,
    // and button 1 loses its mark. If the previous page lies outside this row, button() returns
    // null and no button is unmarked.
    const int page = m_firstPage + ch;
    if (page == AllData::currentPage)
        return false;
    AllData::previousPage = AllData::currentPage;
    AllData::currentPage = page;
    if (QToolButton *old = button(AllData::previousPage - m_firstPage))
        old->setStyleSheet(PageStyles::plainChannelButton);
    if (QToolButton *chosen = button(ch))
        chosen->setStyleSheet(PageStyles::markedChannelButton);
    return true;
}

void ChannelButtonRow::adopt(QWidget *page, const QList<QToolButton *> &buttons,
                             const std::function<void(int)> &pressed)
{
    for (int ch = 0; ch < buttons.size(); ++ch) {
        buttons.at(ch)->setStyleSheet(PageStyles::plainChannelButton);
        QObject::connect(buttons.at(ch), &QToolButton::clicked, page,
                         [pressed, ch] { pressed(ch); });
        m_buttons.append(buttons.at(ch));
    }
}
