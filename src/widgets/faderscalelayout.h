#ifndef FADERSCALELAYOUT_H
#define FADERSCALELAYOUT_H

#include <QLayout>
#include <QList>

class QSlider;

// Holds scale labels beside a row of faders, each label's middle at the
// height of a fader's handle at the label's value, so that the scale reads
// true at any height. The layout has to stand level with the faders and be
// as high as they are: the handle is computed for a fader of its height.
class FaderScaleLayout : public QLayout
{
public:
    // labelGap: the room between two labels in the minimum size.
    FaderScaleLayout(const QSlider *fader, int labelGap);
    ~FaderScaleLayout() override;

    void addLabel(QWidget *label, int value);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Mark {
        QLayoutItem *item;
        int value;
    };

    int handleMiddle(int value, int height) const;

    const QSlider *fader;
    int labelGap;
    QList<Mark> marks;
};

#endif // FADERSCALELAYOUT_H
