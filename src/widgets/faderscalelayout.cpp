#include "faderscalelayout.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

FaderScaleLayout::FaderScaleLayout(const QSlider *fader, int labelGap)
    : fader(fader), labelGap(labelGap)
{
}

FaderScaleLayout::~FaderScaleLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FaderScaleLayout::addLabel(QWidget *label, int value)
{
    addChildWidget(label);
    marks.append({new QWidgetItem(label), value});
    invalidate();
}

void FaderScaleLayout::addItem(QLayoutItem *item)
{
    marks.append({item, fader->minimum()});
}

int FaderScaleLayout::count() const
{
    return marks.size();
}

QLayoutItem *FaderScaleLayout::itemAt(int index) const
{
    return index >= 0 && index < marks.size() ? marks.at(index).item : nullptr;
}

QLayoutItem *FaderScaleLayout::takeAt(int index)
{
    return index >= 0 && index < marks.size() ? marks.takeAt(index).item : nullptr;
}

// As much room as the labels had stacked with their gaps in the form.
QSize FaderScaleLayout::minimumSize() const
{
    QSize size;
    for (const Mark &mark : marks) {
        const QSize label = mark.item->minimumSize();
        size = QSize(qMax(size.width(), label.width()), size.height() + label.height());
    }
    if (!marks.isEmpty())
        size.rheight() += labelGap * (marks.size() - 1);
    return size;
}

QSize FaderScaleLayout::sizeHint() const
{
    return minimumSize();
}

void FaderScaleLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    for (const Mark &mark : marks) {
        const int height = mark.item->sizeHint().height();
        const int middle = rect.top() + handleMiddle(mark.value, rect.height());
        mark.item->setGeometry(QRect(rect.left(), middle - height / 2, rect.width(), height));
    }
}

// The handle's middle as the fader's style places it at value, in a fader of
// the given height.
int FaderScaleLayout::handleMiddle(int value, int height) const
{
    QStyleOptionSlider option;
    option.initFrom(fader);
    option.rect = QRect(0, 0, qMax(fader->width(), fader->sizeHint().width()), height);
    option.subControls = QStyle::SC_None;
    option.orientation = fader->orientation();
    option.minimum = fader->minimum();
    option.maximum = fader->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.singleStep = fader->singleStep();
    option.pageStep = fader->pageStep();
    option.upsideDown = !fader->invertedAppearance();
    return fader->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, fader)
        .center()
        .y();
}
