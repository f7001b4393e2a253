/*
 * Keeps a routing matrix as two mirrored maps, input to outputs and output to inputs, and draws it
 * over port centres that the host registers. redrawRoutes paints routes and port boxes into
 * m_backBuffer, and paintEvent adds the drag line or the selection on a copy of it. A press on a
 * port followed by a move makes a new route, a click without a move makes a selection, and the
 * Delete key removes that selection. Each context-menu action replaces the whole matrix.
 */
#include "tqwidget.h"

#include "ui_tqwidget.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QtMath>
#include <cmath>

namespace
{
const QColor defaultRouteColour(0, 255, 0);
const QColor portFill(190, 190, 190);
const QColor white(255, 255, 255);
constexpr qreal thinPen = 1.5;
constexpr qreal boldPen = 2.0;
// Limit on the cross product in lineHit. That product is the point's distance from the line times
// the segment's length, so the pixel tolerance shrinks as the segment grows.
constexpr double lineHitLimit = 400.0;

// onTriggered tells the menu actions apart by comparing their text with these strings, so the two
// must stay equal.
const QString actionClear = QStringLiteral("清除矩阵");
const QString actionRouteAll = QStringLiteral("路由所有");
const QString actionRouteDiagonal = QStringLiteral("路由1-1,2-2,等");

QPen linePen(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QPoint roundedPos(const QMouseEvent *event)
{
    const QPointF p = event->localPos();
    return QPoint(qFloor(p.x() + 0.5), qFloor(p.y() + 0.5));
}

// Inclusive range of a coordinate pair; a pair one below itself is empty,
// as an inverted one-pixel-short rectangle is.
bool inSpan(int value, int first, int second)
{
    // With first 5 and second 4, nothing is inside, although 4 equals second. With first 5 and
    // second 3, the span is 3..5 as usual.
    if (second == first - 1)
        return false;
    return value >= qMin(first, second) && value <= qMax(first, second);
}

void appendUnique(QList<int> &list, int key)
{
    if (!list.contains(key))
        list.append(key);
}
} // namespace

bool lineHit(QPoint from, QPoint to, QPoint point)
{
    // A point outside the bounding box never counts. A horizontal segment's box is one row high,
    // so only clicks on exactly that row pass; a vertical segment likewise needs the exact column.
    if (!inSpan(point.x(), from.x(), to.x()) || !inSpan(point.y(), from.y(), to.y()))
        return false;
    // Example: for a segment from (0,0) to (100,100), the point (50,52) gives -5000 + 4800 = -200,
    // a hit, while (50,55) gives -500, a miss. For this segment of length about 141, that allows
    // under about 3 pixels.
    const double cross = double(point.x() - to.x()) * double(to.y() - from.y()) -
                         double(point.y() - to.y()) * double(to.x() - from.x());
    return std::fabs(cross) < lineHitLimit;
}

TQWidget::TQWidget(QWidget *parent) : QWidget(parent), ui(new Ui::TQWidget)
{
    ui->setupUi(this);
    // Without the custom policy the widget would not emit customContextMenuRequested, which
    // setupUi connects by name to on_TQWidget_customContextMenuRequested.
    setContextMenuPolicy(Qt::CustomContextMenu);
}

TQWidget::~TQWidget()
{
    delete ui;
}

void TQWidget::setPortSize(int width, int height)
{
    m_portWidth = width;
    m_portHeight = height;
}

void TQWidget::setPortPoint(int kind, int key, QPoint centre)
{
    // Kind 0 is an input, 1 is an output, and other kinds are ignored. A key already present just
    // moves. Nothing is repainted until the host calls repaintRoutes.
    if (kind == 0)
        m_inputAnchors.insert(key, centre);
    else if (kind == 1)
        m_outputAnchors.insert(key, centre);
}

// A port that is gone takes its routes and its selection with it, so nothing
// can be drawn to or picked on it any more.
void TQWidget::removePortPoint(int kind, int key)
{
    // Removing an input drops its route list and its selection entry, then strips it from every
    // output's reverse list. The input's colour stays stored.
    if (kind == 0) {
        m_inputAnchors.remove(key);
        m_routes.remove(key);
        m_selection.remove(key);
        for (QList<int> &inputs : m_reverseRoutes)
            inputs.removeAll(key);
    } else if (kind == 1) {
        m_outputAnchors.remove(key);
        // An output may appear in many inputs' lists, in both routes and selection, so every list
        // is scanned.
        for (auto *map : {&m_routes, &m_selection})
            for (QList<int> &outputs : *map)
                outputs.removeAll(key);
        m_reverseRoutes.remove(key);
    }
}

void TQWidget::setInputColor(int key, const QColor &colour)
{
    m_inputColours.insert(key, colour);
}

void TQWidget::clearRoutes()
{
    m_routes.clear();
    m_reverseRoutes.clear();
    m_selection.clear();
}

void TQWidget::link(int input, int output)
{
    // operator[] creates an empty list for a new key. Both sides are updated together, so the maps
    // stay mirrored.
    appendUnique(m_routes[input], output);
    appendUnique(m_reverseRoutes[output], input);
}

void TQWidget::addRoute(int input, int output)
{
    link(input, output);
}

bool TQWidget::hasRoute(int input, int output) const
{
    const auto it = m_routes.constFind(input);
    return it != m_routes.constEnd() && it->contains(output);
}

void TQWidget::setEditable(bool editable)
{
    m_editable = editable;
    update();
}

void TQWidget::redrawRoutes()
{
    if (m_backBuffer.isNull())
        return;
    m_backBuffer.fill(Qt::transparent);
    QPainter p(&m_backBuffer);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.setBrush(portFill);

    // Only inputs with an anchor are drawn, and only routes whose output has an anchor; the routes
    // themselves stay stored.
    for (auto in = m_inputAnchors.cbegin(); in != m_inputAnchors.cend(); ++in) {
        const QColor colour = m_inputColours.value(in.key(), defaultRouteColour);
        for (int output : m_routes.value(in.key())) {
            p.setPen(linePen(colour, thinPen));
            const auto out = m_outputAnchors.constFind(output);
            if (out != m_outputAnchors.cend())
                p.drawLine(in.value(), out.value());
        }
    }

    p.setPen(linePen(white, thinPen));
    // Anchors are centres: a width of 5 gives dx 2, so the box starts at centre-2 and is 5 wide.
    // Port boxes are drawn after the lines, so they cover the line ends.
    const int dx = (m_portWidth - 1) / 2;
    const int dy = (m_portHeight - 1) / 2;
    for (const Anchors *anchors : {&m_inputAnchors, &m_outputAnchors})
        for (const QPoint &c : *anchors)
            p.drawRect(c.x() - dx, c.y() - dy, m_portWidth, m_portHeight);
}

void TQWidget::repaintRoutes()
{
    redrawRoutes();
    update();
}

bool TQWidget::portHit(QPoint anchor, QPoint pos) const
{
    // Uses the same box as redrawRoutes: a width of 4 gives left x-1 and right x+2. With the unset
    // size -1, left is x+1 and right is x-1, so nothing is hit.
    const int left = anchor.x() - (m_portWidth - 1) / 2;
    const int top = anchor.y() - (m_portHeight - 1) / 2;
    return pos.x() >= left && pos.x() <= left + m_portWidth - 1 && pos.y() >= top &&
           pos.y() <= top + m_portHeight - 1;
}

int TQWidget::portAt(const Anchors &anchors, QPoint pos) const
{
    for (auto it = anchors.cbegin(); it != anchors.cend(); ++it)
        if (portHit(it.value(), pos))
            return it.key();
    return -1;
}

void TQWidget::mousePressEvent(QMouseEvent *event)
{
    if (!m_editable)
        return;
    const QPoint pos = roundedPos(event);
    m_moved = false;
    m_dragPoints.clear();
    // An input under the press wins over an output at the same spot. The first drag point is the
    // port's centre, not the cursor, so the rubber line starts from the anchor.
    m_dragInput = portAt(m_inputAnchors, pos);
    m_dragOutput = -1;
    if (m_dragInput != -1) {
        m_dragPoints.append(m_inputAnchors.value(m_dragInput));
        return;
    }
    m_dragOutput = portAt(m_outputAnchors, pos);
    if (m_dragOutput != -1)
        m_dragPoints.append(m_outputAnchors.value(m_dragOutput));
}

void TQWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_editable)
        return;
    // The flag is set before the drag check, so a move after any press makes the release end a
    // drag rather than select, even when the press hit no port.
    m_moved = true;
    if (m_dragPoints.isEmpty())
        return;
    const QPoint pos = roundedPos(event);
    if (m_dragPoints.size() == 1)
        m_dragPoints.append(pos);
    else
        m_dragPoints[1] = pos;
    update();
}

void TQWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_editable)
        return;
    const QPoint pos = roundedPos(event);
    if (m_moved) {
        // The drag state is cleared whether or not endDrag made a route. After a click without
        // movement, m_dragPoints keeps at most the port centre, which paintEvent ignores.
        endDrag(pos);
        m_dragInput = -1;
        m_dragOutput = -1;
        m_dragPoints.clear();
    } else {
        selectAt(pos);
    }
    update();
}

void TQWidget::endDrag(QPoint pos)
{
    if (m_dragInput == -1 && m_dragOutput == -1)
        return;
    // The drag links from the kind of port it started on to the other kind under the release. For
    // example, starting on output 3 and releasing on input 1 gives the route 1 to 3.
    if (m_dragOutput != -1)
        m_dragInput = portAt(m_inputAnchors, pos);
    else
        m_dragOutput = portAt(m_outputAnchors, pos);
    if (m_dragInput == -1 || m_dragOutput == -1)
        return;
    link(m_dragInput, m_dragOutput);
    emit sigDataChange({m_dragInput}, {m_dragOutput});
    redrawRoutes();
}

void TQWidget::selectAt(QPoint pos)
{
    // Uses three tiers, each tried only when the previous one selected nothing: an input port hit
    // selects all its routes, an output port hit selects every route ending there, and otherwise
    // every route whose line passes near the click is selected.
    m_selection.clear();

    // An input port without stored routes selects nothing here, so the click falls through to the
    // output tier.
    for (auto in = m_inputAnchors.cbegin(); in != m_inputAnchors.cend(); ++in)
        if (portHit(in.value(), pos) && m_routes.contains(in.key()))
            m_selection.insert(in.key(), m_routes.value(in.key()));
    if (!m_selection.isEmpty())
        return;

    // Each input routing into the clicked output is keyed with just that output, so a delete
    // removes only routes into it.
    for (auto out = m_outputAnchors.cbegin(); out != m_outputAnchors.cend(); ++out)
        if (portHit(out.value(), pos) && m_reverseRoutes.contains(out.key()))
            for (int input : m_reverseRoutes.value(out.key()))
                m_selection.insert(input, {out.key()});
    if (!m_selection.isEmpty())
        return;

    for (auto r = m_routes.cbegin(); r != m_routes.cend(); ++r) {
        const auto in = m_inputAnchors.constFind(r.key());
        if (in == m_inputAnchors.cend())
            continue;
        QList<int> hits;
        for (int output : r.value()) {
            const auto out = m_outputAnchors.constFind(output);
            if (out != m_outputAnchors.cend() && lineHit(in.value(), out.value(), pos))
                hits.append(output);
        }
        if (!hits.isEmpty())
            m_selection.insert(r.key(), hits);
    }
}

void TQWidget::keyPressEvent(QKeyEvent *event)
{
    if (m_editable && event->matches(QKeySequence::Delete))
        deleteSelection();
}

void TQWidget::deleteSelection()
{
    QList<int> removedInputs;
    QList<int> removedOutputs;
    // removedInputs takes every selected input that has a route list, even if none of its outputs
    // was actually removed; removedOutputs takes only outputs that were removed.
    for (auto sel = m_selection.cbegin(); sel != m_selection.cend(); ++sel) {
        const int input = sel.key();
        auto route = m_routes.find(input);
        if (route != m_routes.end()) {
            removedInputs.append(input);
            for (int output : sel.value())
                if (route->removeOne(output))
                    removedOutputs.append(output);
        }
        for (int output : sel.value()) {
            auto reverse = m_reverseRoutes.find(output);
            if (reverse != m_reverseRoutes.end())
                reverse->removeOne(input);
        }
    }
    if (!removedInputs.isEmpty() && !removedOutputs.isEmpty())
        emit sigDataChange(removedInputs, removedOutputs);
    m_selection.clear();
    redrawRoutes();
    update();
}

void TQWidget::on_TQWidget_customContextMenuRequested(QPoint pos)
{
    if (!m_editable)
        return;
    QMenu menu(this);
    menu.addAction(actionClear);
    menu.addAction(actionRouteAll);
    menu.addAction(actionRouteDiagonal);
    connect(&menu, &QMenu::triggered, this, &TQWidget::onTriggered);
    menu.exec(mapToGlobal(pos));
}

void TQWidget::onTriggered(QAction *action)
{
    // Every action starts from an empty matrix and an empty selection, so route-all and diagonal
    // replace the routes rather than add to them.
    clearRoutes();
    const QString text = action->text();
    if (text == actionClear) {
        emit sigClear();
    } else if (text == actionRouteAll) {
        const QList<int> inputs = m_inputAnchors.keys();
        const QList<int> outputs = m_outputAnchors.keys();
        for (int input : inputs)
            m_routes.insert(input, outputs);
        for (int output : outputs)
            m_reverseRoutes.insert(output, inputs);
        emit sigDataChange(inputs, outputs);
    } else if (text == actionRouteDiagonal) {
        // Only keys present on both sides pair up: inputs {0,1,2} with outputs {0,1} give 0 to 0
        // and 1 to 1.
        for (int key : m_inputAnchors.keys()) {
            if (m_outputAnchors.contains(key)) {
                m_routes.insert(key, {key});
                m_reverseRoutes.insert(key, {key});
            }
        }
        emit sigRouteChange();
    }
    redrawRoutes();
    update();
}

void TQWidget::paintEvent(QPaintEvent *)
{
    // Painting on a copy keeps the drag and selection lines out of m_backBuffer. QPixmap is
    // implicitly shared, so the data is copied only when the painter writes.
    QPixmap frame = m_backBuffer;
    if (!frame.isNull()) {
        QPainter p(&frame);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        p.setPen(linePen(white, boldPen));
        if (m_dragPoints.size() == 2) {
            p.drawLine(m_dragPoints.at(0), m_dragPoints.at(1));
        } else {
            for (auto sel = m_selection.cbegin(); sel != m_selection.cend(); ++sel) {
                const auto in = m_inputAnchors.constFind(sel.key());
                if (in == m_inputAnchors.cend())
                    continue;
                for (int output : sel.value()) {
                    const auto out = m_outputAnchors.constFind(output);
                    if (out != m_outputAnchors.cend())
                        p.drawLine(in.value(), out.value());
                }
            }
        }
    }
    QPainter widgetPainter(this);
    widgetPainter.drawPixmap(0, 0, frame);
}

void TQWidget::resizeEvent(QResizeEvent *event)
{
    m_backBuffer = QPixmap(event->size());
    redrawRoutes();
}
