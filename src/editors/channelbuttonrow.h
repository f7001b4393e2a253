#ifndef CHANNELBUTTONROW_H
#define CHANNELBUTTONROW_H

#include <QList>
#include <QStringList>

#include <functional>

class QHBoxLayout;
class QToolButton;
class QWidget;

// The channel buttons of an editor page: choosing one moves the current page
// to that channel and the orange mark with it.
class ChannelButtonRow
{
public:
    // Makes one button per name (children of page, added to row); a press on
    // button ch calls pressed(ch).
    void build(QWidget *page, QHBoxLayout *row, const QStringList &names, const QStringList &texts,
               const std::function<void(int)> &pressed);

    // Takes buttons a form has made; a press on buttons[ch] calls pressed(ch).
    void adopt(QWidget *page, const QList<QToolButton *> &buttons,
               const std::function<void(int)> &pressed);

    void setFirstPage(int page) { m_firstPage = page; }

    // Makes channel ch the current page and marks its button; false when it
    // is already shown, in which case nothing changes.
    bool choose(int ch) const;

    QToolButton *button(int i) const { return m_buttons.value(i, nullptr); }

private:
    QList<QToolButton *> m_buttons;
    int m_firstPage = 0;
};

#endif // CHANNELBUTTONROW_H
