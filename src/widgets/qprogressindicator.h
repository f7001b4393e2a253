/*
 * Declares the spinner widget, with its delay, its display when stopped and its colour exposed as
 * designer properties. An animation is running exactly while the stored timer id is not -1.
 */
#ifndef QPROGRESSINDICATOR_H
#define QPROGRESSINDICATOR_H

#include <QColor>
#include <QWidget>

// Busy spinner: twelve fading capsules on a circle over a translucent veil.
class QProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay DESIGNABLE true STORED true)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped
                   DESIGNABLE true STORED true)
    Q_PROPERTY(QColor color READ color WRITE setColor DESIGNABLE true STORED true)

public:
    explicit QProgressIndicator(QWidget *parent = nullptr);

    int animationDelay() const { return m_delay; }
    bool isAnimated() const { return m_timerId != -1; }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    const QColor &color() const { return m_color; }
    int angle() const { return m_angle; }

    QSize sizeHint() const override;
    // Returns the width, asking for a square.
    int heightForWidth(int w) const override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(const QColor &color);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Degrees, always a multiple of the 30-degree step within 0..359.
    int m_angle = 0;
    int m_timerId = -1;
    // Milliseconds between steps, passed to startTimer.
    int m_delay = 40;
    bool m_displayedWhenStopped = false;
    QColor m_color = Qt::white;
};

#endif // QPROGRESSINDICATOR_H
