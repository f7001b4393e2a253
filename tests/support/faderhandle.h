#ifndef FADERHANDLE_H
#define FADERHANDLE_H

#include <QColor>
#include <QImage>
#include <QSlider>

// Where a fader's handle shows on screen: the middle row of the handle
// picture's pixels (a disc in rgb(183, 154, 89)) in the coordinates of
// ancestor; -1000 when the fader draws no such pixel.
inline int handleMiddleY(QSlider *fader, const QWidget *ancestor)
{
    const QColor disc(183, 154, 89);
    const QImage image = fader->grab().toImage();
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - disc.red()) < 30 && qAbs(c.green() - disc.green()) < 30 &&
                qAbs(c.blue() - disc.blue()) < 30) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? -1000 : fader->mapTo(ancestor, QPoint(0, (first + last) / 2)).y();
}

// The vertical middle of a widget, such as a scale label, in the coordinates
// of ancestor.
inline int middleY(const QWidget *widget, const QWidget *ancestor)
{
    return widget->mapTo(ancestor, QPoint(0, widget->height() / 2)).y();
}

#endif // FADERHANDLE_H
