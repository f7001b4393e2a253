/*
 * Places labels beside a slider so each label's vertical middle matches the handle middle that the
 * slider's style gives for the label's value. Each Mark pairs a layout item with a value. The
 * layout owns the items and deletes them when it is destroyed; the label widgets themselves belong
 * to the parent widget. minimumSize stacks the labels with labelGap between them.
 */
#include "faderscalelayout.h"

#include <QEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

// A layout pass may place the labels before it moves the fader, so they are
// placed again whenever the fader moves or changes its size.
FaderScaleLayout::FaderScaleLayout(QSlider *fader, int labelGap) : fader(fader), labelGap(labelGap)
{
    fader->installEventFilter(this);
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
    // Items added through QLayout get the fader's minimum, so they sit level with the handle at
    // its lowest value.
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
    const QWidget *parent = parentWidget();
    if (!parent)
        return;
    for (const Mark &mark : marks) {
        const int height = mark.item->sizeHint().height();
        const QPoint handle = fader->mapToGlobal(QPoint(0, handleMiddle(mark.value)));
        // Mapping through global coordinates keeps the result right however the fader and the
        // labels' parent are nested.
        const int middle = parent->mapFromGlobal(handle).y();
        mark.item->setGeometry(QRect(rect.left(), middle - height / 2, rect.width(), height));
    }
}

bool FaderScaleLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == fader && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        setGeometry(geometry());
    return QLayout::eventFilter(watched, event);
}

// The handle's middle in the fader as its style places it at value.
int FaderScaleLayout::handleMiddle(int value) const
{
    QStyleOptionSlider option;
    option.initFrom(fader);
    option.subControls = QStyle::SC_None;
    option.orientation = fader->orientation();
    option.minimum = fader->minimum();
    option.maximum = fader->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    option.singleStep = fader->singleStep();
    option.pageStep = fader->pageStep();
    // A vertical QSlider draws its minimum at the bottom, which the style expects as upsideDown
    // unless the appearance is inverted.
    option.upsideDown = !fader->invertedAppearance();
    return fader->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, fader)
        .center()
        .y();
}
