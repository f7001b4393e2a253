#ifndef FADERSCALELAYOUT_H
#define FADERSCALELAYOUT_H

#include <QLayout>
#include <QList>

class QSlider;

// Holds scale labels beside a fader, each label's middle level with the
// fader's handle at the label's value wherever the fader stands, so that the
// scale reads true at any height. The labels take their horizontal place from
// the layout.
class FaderScaleLayout : public QLayout
{
public:
    // labelGap: the room between two labels in the minimum size.
    FaderScaleLayout(QSlider *fader, int labelGap);
    ~FaderScaleLayout() override;

    void addLabel(QWidget *label, int value);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Mark {
        QLayoutItem *item;
        int value;
    };

    int handleMiddle(int value) const;

    QSlider *fader;
    int labelGap;
    QList<Mark> marks;
};

#endif // FADERSCALELAYOUT_H
