/*
 * Declares the routing overlay. The host registers the port size and port centres, then routes,
 * and must call repaintRoutes or redrawRoutes after such changes for them to appear.
 */
#ifndef TQWIDGET_H
#define TQWIDGET_H

#include <QColor>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QAction;

namespace Ui
{
class TQWidget;
}

// Transparent overlay that shows and edits a routing matrix between input
// ports and output ports. Ports are plain integer keys chosen by the host.
class TQWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TQWidget(QWidget *parent = nullptr);
    ~TQWidget() override;

    void setPortSize(int width, int height);
    void setPortPoint(int kind, int key, QPoint centre);
    void removePortPoint(int kind, int key);
    void setInputColor(int key, const QColor &colour);
    void clearRoutes();
    void addRoute(int input, int output);
    bool hasRoute(int input, int output) const;
    void setEditable(bool editable);
    void redrawRoutes();
    void repaintRoutes();

    bool isEditable() const { return m_editable; }
    QSize portSize() const { return QSize(m_portWidth, m_portHeight); }
    QMap<int, QList<int>> routes() const { return m_routes; }
    QMap<int, QList<int>> selection() const { return m_selection; }

signals:
    // Sent after a drag creates a route, with one input and one output; after Delete removes
    // routes; and by route-all, with every key.
    void sigDataChange(QList<int> inputs, QList<int> outputs);
    // Sent only by the diagonal menu action.
    void sigRouteChange();
    void sigClear();
    void addRouteLine(int input, int output);
    void delRouteLines(int input);
    void delRouteLine(int input, int output);
    void routeRemoveAllLine();
    void setRouteAllLine();
    void setRouteSocietyLine();

private slots:
    void onTriggered(QAction *action);
    void on_TQWidget_customContextMenuRequested(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    using Anchors = QMap<int, QPoint>;

    bool portHit(QPoint anchor, QPoint pos) const;
    int portAt(const Anchors &anchors, QPoint pos) const;
    void endDrag(QPoint pos);
    void selectAt(QPoint pos);
    void deleteSelection();
    void link(int input, int output);

    Ui::TQWidget *ui;
    // Stays -1 until setPortSize is called; while unset, portHit matches no point.
    int m_portWidth = -1;
    int m_portHeight = -1;
    Anchors m_inputAnchors;
    Anchors m_outputAnchors;
    QMap<int, QColor> m_inputColours;
    // Maps an input key to the output keys it routes to, with no duplicates.
    QMap<int, QList<int>> m_routes;
    // Mirror of m_routes, mapping an output key to input keys; every change updates both maps.
    QMap<int, QList<int>> m_reverseRoutes;
    // Maps an input key to the subset of its outputs that is selected and highlighted.
    QMap<int, QList<int>> m_selection;
    bool m_moved = false;
    bool m_editable = true;
    // Holds nothing, the port centre alone, or the centre and the cursor during a drag.
    QList<QPoint> m_dragPoints;
    // Key of the port the drag started on or found at release; -1 when there is none.
    int m_dragInput = -1;
    int m_dragOutput = -1;
    // Holds routes and port boxes only; paintEvent draws the overlay on a copy.
    QPixmap m_backBuffer;
};

// True when the segment from the input anchor to the output anchor passes
// close enough to the point to count as clicked.
bool lineHit(QPoint from, QPoint to, QPoint point);

#endif // TQWIDGET_H
