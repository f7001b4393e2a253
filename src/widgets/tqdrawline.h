#ifndef TQDRAWLINE_H
#define TQDRAWLINE_H

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

// Transparent overlay that draws a line from every start point to every end
// point, each start point with its own colour.
class TQDrawLine : public QWidget
{
    Q_OBJECT

public:
    explicit TQDrawLine(QWidget *parent = nullptr);

    void setStartPoints(QList<QPoint> points);
    void setEndPoints(QList<QPoint> points);
    void setLineColours(QList<QColor> colours);
    void clearLines();
    void drawLines();

    const QPixmap &picture() const { return shownPixmap; }
    QPoint lastPress() const { return QPoint(pressX, pressY); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap workPixmap;
    QPixmap shownPixmap;
    QList<QPoint> startPoints;
    QList<QPoint> endPoints;
    QList<QColor> lineColours;
    int pressX = 0;
    int pressY = 0;
};

#endif // TQDRAWLINE_H
