/*
 * Checks TQWidget, an overlay that connects input ports to output ports with routes, kept as a map
 * from input key to a list of output keys. Ports are placed with setPortPoint(kind, key, point),
 * where kind 0 is an input and 1 an output, and sized with setPortSize. The helpers place ports in
 * two columns and drive the widget with drags, clicks and renders. Dragging between ports of
 * opposite kinds adds a route and emits sigDataChange with an input list and an output list.
 * Clicking a port or a line builds a selection that Delete removes, and a custom context menu
 * clears, routes all or routes diagonally. Route drawing updates only on repaintRoutes, and
 * setEditable(false) blocks all interaction.
 */
#include "testmain.h"
#include "tqwidget.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

// Inputs sit in a column on the left, outputs in a column on the right.
class TestTQWidget : public QObject
{
    Q_OBJECT

private:
    // Inputs are 40 apart starting at y 40 and outputs 30 apart starting at y 20, so 10x10 ports
    // never overlap.
    static QPoint inputAt(int key) { return QPoint(50, 40 + 40 * key); }
    static QPoint outputAt(int key) { return QPoint(300, 20 + 30 * key); }

    // repaintRoutes runs last so the rendered buffer reflects the placement.
    static void place(TQWidget &w, int inputs = 4, int outputs = 8)
    {
        w.resize(400, 300);
        w.setPortSize(10, 10);
        for (int i = 0; i < inputs; ++i)
            w.setPortPoint(0, i, inputAt(i));
        for (int o = 0; o < outputs; ++o)
            w.setPortPoint(1, o, outputAt(o));
        w.repaintRoutes();
    }

    // Between the press and the release, two raw move events carry the held left button, one
    // halfway and one at the target.
    static void drag(QWidget *w, QPoint from, QPoint to)
    {
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QMouseEvent move2(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move2);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
    }

    static void click(QWidget *w, QPoint at)
    {
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Renders onto black so every pixel the widget leaves untouched reads as black.
    static QImage grab(TQWidget &w)
    {
        QImage image(w.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // Chooses an entry of the overlay's context menu once it is open.
    static void chooseMenuEntry(const QString &text)
    {
        // Queued with a zero-delay timer because openMenu blocks while the menu is open. The
        // callback runs inside the menu's event loop, checks the three entries in order and
        // triggers the one whose text matches.
        QTimer::singleShot(0, [text]() {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            const QList<QAction *> actions = menu->actions();
            QCOMPARE(actions.size(), 3);
            QCOMPARE(actions.at(0)->text(), QStringLiteral("清除矩阵"));
            QCOMPARE(actions.at(1)->text(), QStringLiteral("路由所有"));
            QCOMPARE(actions.at(2)->text(), QStringLiteral("路由1-1,2-2,等"));
            for (QAction *a : actions)
                if (a->text() == text) {
                    a->trigger();
                    // Closing the menu lets openMenu return.
                    menu->close();
                }
        });
    }

    // Emits the request directly, as if the user had right-clicked at the centre.
    static void openMenu(TQWidget &w) { emit w.customContextMenuRequested(QPoint(200, 150)); }

private slots:
    void newOverlay()
    {
        QWidget host;
        TQWidget w(&host);
        QCOMPARE(w.objectName(), QStringLiteral("TQWidget"));
        // Defaults: 413x328, click focus, a custom context menu, editable, a port size of (-1, -1)
        // and no routes.
        QCOMPARE(w.size(), QSize(413, 328));
        QCOMPARE(w.focusPolicy(), Qt::ClickFocus);
        QCOMPARE(w.contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(w.windowTitle(), QStringLiteral("Widget"));
        QVERIFY(w.isEditable());
        QCOMPARE(w.portSize(), QSize(-1, -1));
        QVERIFY(w.routes().isEmpty());
    }

    void addRouteKeepsListsUnique()
    {
        TQWidget w(nullptr);
        // Adding the same pair twice keeps a single entry.
        w.addRoute(1, 5);
        w.addRoute(1, 5);
        QCOMPARE(w.routes().value(1), QList<int>{5});
        QVERIFY(w.hasRoute(1, 5));
        QVERIFY(!w.hasRoute(2, 5));
        QVERIFY(!w.hasRoute(1, 4));
        // Routes between unplaced keys are kept and reported.
        w.addRoute(7, 9);
        QVERIFY(w.hasRoute(7, 9));
        w.setPortPoint(2, 0, QPoint(1, 1)); // an unknown kind is ignored
        w.clearRoutes();
        QVERIFY(!w.hasRoute(1, 5));
        QVERIFY(w.routes().isEmpty());
    }

    void portRectangleBounds_data()
    {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("hit");
        // Ports are 10x10 around their point and hit from -4 to +5 on each axis, so the hit area
        // is ten pixels wide but not centred.
        QTest::newRow("left edge") << QPoint(-4, 0) << true;
        QTest::newRow("outside left") << QPoint(-5, 0) << false;
        QTest::newRow("right edge") << QPoint(5, 0) << true;
        QTest::newRow("outside right") << QPoint(6, 0) << false;
        QTest::newRow("top edge") << QPoint(0, -4) << true;
        QTest::newRow("bottom edge") << QPoint(0, 5) << true;
        QTest::newRow("outside bottom") << QPoint(0, 6) << false;
    }

    void portRectangleBounds()
    {
        QFETCH(QPoint, offset);
        QFETCH(bool, hit);
        TQWidget w(nullptr);
        place(w);
        QSignalSpy spy(&w, &TQWidget::sigDataChange);
        // A route is added only when the drag starts on the port; every row ends on output 3.
        drag(&w, inputAt(0) + offset, outputAt(3));
        QCOMPARE(spy.count(), hit ? 1 : 0);
    }

    void dragAddsRoute()
    {
        TQWidget w(nullptr);
        place(w);
        QSignalSpy spy(&w, &TQWidget::sigDataChange);
        // Ending 2 right and 1 down still hits output 3. The signal carries the input list first,
        // then the output list.
        drag(&w, inputAt(0), outputAt(3) + QPoint(2, 1));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QList<int>>(), QList<int>{0});
        QCOMPARE(spy.at(0).at(1).value<QList<int>>(), QList<int>{3});
        QVERIFY(w.hasRoute(0, 3));
        // Repeating the drag emits again, but the route list stays unique.
        drag(&w, inputAt(0), outputAt(3));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(w.routes().value(0), QList<int>{3});
        // From an output to an input works the same way.
        drag(&w, outputAt(6), inputAt(2));
        QCOMPARE(spy.count(), 3);
        // From output 6 to input 2, the input still comes first in the signal.
        QCOMPARE(spy.at(2).at(0).value<QList<int>>(), QList<int>{2});
        QCOMPARE(spy.at(2).at(1).value<QList<int>>(), QList<int>{6});
        QVERIFY(w.hasRoute(2, 6));
    }

    void removedPortTakesItsRoutesAndCannotBeReached()
    {
        TQWidget w(nullptr);
        place(w);
        w.addRoute(0, 7);
        w.addRoute(3, 1);
        w.addRoute(1, 1);
        // Removing output 7 and input 3 drops every route that uses them, while 1-1 stays.
        w.removePortPoint(1, 7);
        w.removePortPoint(0, 3);
        QVERIFY(!w.hasRoute(0, 7));
        QVERIFY(!w.hasRoute(3, 1));
        QVERIFY(w.hasRoute(1, 1));
        QSignalSpy spy(&w, &TQWidget::sigDataChange);
        // A drag to the removed output 7 or from the removed input 3 adds nothing.
        drag(&w, inputAt(0), outputAt(7));
        drag(&w, inputAt(3), outputAt(2));
        QCOMPARE(spy.count(), 0);
        QVERIFY(!w.hasRoute(0, 7));
        // Clicking where the output was selects nothing on it.
        click(&w, outputAt(1));
        QCOMPARE(w.selection().value(1), QList<int>{1});
        w.removePortPoint(2, 0); // other kinds are ignored
        QVERIFY(w.hasRoute(1, 1));
    }

    void dragToNowhereAddsNothing_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Rows: ending away from any port, ending on another input, ending on another output, and
        // starting away from any port.
        QTest::newRow("empty space") << inputAt(0) << QPoint(180, 150);
        QTest::newRow("same kind") << inputAt(0) << inputAt(2);
        QTest::newRow("output to output") << outputAt(0) << outputAt(4);
        QTest::newRow("not from a port") << QPoint(180, 150) << outputAt(1);
    }

    void dragToNowhereAddsNothing()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        TQWidget w(nullptr);
        place(w);
        QSignalSpy spy(&w, &TQWidget::sigDataChange);
        drag(&w, from, to);
        QCOMPARE(spy.count(), 0);
        QVERIFY(w.routes().isEmpty());
    }

    void dragFromEmptySpaceKeepsSelection()
    {
        TQWidget w(nullptr);
        place(w);
        w.addRoute(1, 4);
        click(&w, inputAt(1));
        // A drag that starts away from the ports keeps the earlier selection of input 1 and its
        // route 1-4.
        drag(&w, QPoint(180, 150), QPoint(190, 160));
        QCOMPARE(w.selection().value(1), QList<int>{4});
    }

    void rubberBandFollowsMouse()
    {
        TQWidget w(nullptr);
        place(w);
        // While the button is held a white line follows the cursor through (150, 40). After the
        // release it is gone and black shows again.
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, inputAt(0));
        QMouseEvent move(QEvent::MouseMove, QPoint(200, 40), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
        const QImage image = grab(w);
        QCOMPARE(image.pixel(150, 40), qRgb(255, 255, 255));
        QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(200, 40));
        QCOMPARE(grab(w).pixel(150, 40), qRgb(0, 0, 0));
    }

    void clickSelects()
    {
        TQWidget w(nullptr);
        place(w);
        w.addRoute(0, 2);
        w.addRoute(0, 5);
        w.addRoute(1, 5);
        w.repaintRoutes();

        // Clicking input 0 selects all of its routes, keyed by input.
        click(&w, inputAt(0));
        QMap<int, QList<int>> expected;
        expected.insert(0, {2, 5});
        QCOMPARE(w.selection(), expected);

        // Clicking output 5 selects the route from each input that reaches it, here inputs 0 and
        // 1.
        click(&w, outputAt(5));
        expected.clear();
        expected.insert(0, {5});
        expected.insert(1, {5});
        QCOMPARE(w.selection(), expected);

        click(&w, QPoint(180, 5)); // away from ports and lines
        QVERIFY(w.selection().isEmpty());
    }

    void clickOnLineSelectsIt()
    {
        TQWidget w(nullptr);
        w.resize(400, 300);
        w.setPortSize(10, 10);
        w.setPortPoint(0, 0, QPoint(50, 100));
        w.setPortPoint(1, 0, QPoint(250, 100)); // horizontal
        w.setPortPoint(0, 1, QPoint(50, 150));
        w.setPortPoint(1, 1, QPoint(250, 250)); // slanted, 200 x 100
        w.addRoute(0, 0);
        w.addRoute(1, 1);
        w.repaintRoutes();

        // The midpoint of the horizontal route from (50, 100) to (250, 100).
        click(&w, QPoint(150, 100));
        QCOMPARE(w.selection().value(0), QList<int>{0});
        click(&w, QPoint(150, 101)); // one row off a horizontal line misses
        QVERIFY(w.selection().isEmpty());
        // (150, 200) is the midpoint of the slanted route from (50, 150) to (250, 250).
        click(&w, QPoint(150, 200));
        QCOMPARE(w.selection().value(1), QList<int>{1});
        QVERIFY(!w.selection().contains(0));
        click(&w, QPoint(150, 203)); // beyond 400 / length from the slanted line
        QVERIFY(w.selection().isEmpty());
    }

    void lineHitRule_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("hit");
        QTest::newRow("on segment") << QPoint(0, 0) << QPoint(200, 0) << QPoint(100, 0) << true;
        QTest::newRow("beside horizontal")
            << QPoint(0, 0) << QPoint(200, 0) << QPoint(100, 1) << false;
        QTest::newRow("beyond end") << QPoint(0, 0) << QPoint(200, 0) << QPoint(201, 0) << false;
        QTest::newRow("vertical 1 off")
            << QPoint(10, 0) << QPoint(10, 200) << QPoint(11, 50) << false;
        QTest::newRow("diagonal near")
            << QPoint(0, 0) << QPoint(100, 100) << QPoint(51, 50) << true;
        QTest::newRow("diagonal far")
            << QPoint(0, 0) << QPoint(100, 100) << QPoint(56, 50) << false;
        QTest::newRow("pair one short")
            << QPoint(10, 0) << QPoint(9, 100) << QPoint(9, 50) << false;
        // Swapping the end points does not change the result.
        QTest::newRow("reversed") << QPoint(200, 100) << QPoint(0, 0) << QPoint(100, 50) << true;
    }

    void lineHitRule()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, point);
        QFETCH(bool, hit);
        QCOMPARE(lineHit(from, to, point), hit);
    }

    void clickOnEmptiedInputStopsThere()
    {
        TQWidget w(nullptr);
        place(w);
        w.addRoute(0, 1);
        w.repaintRoutes();
        // Once Delete removes the only route of input 0, clicking it again leaves input 0 in the
        // selection with an empty list rather than no entry.
        click(&w, inputAt(0));
        QTest::keyClick(&w, Qt::Key_Delete);
        QVERIFY(!w.hasRoute(0, 1));
        click(&w, inputAt(0));
        QCOMPARE(w.selection().value(0), QList<int>());
        QVERIFY(w.selection().contains(0));
    }

    void deleteRemovesSelection()
    {
        TQWidget w(nullptr);
        place(w);
        w.addRoute(0, 2);
        w.addRoute(0, 5);
        w.addRoute(1, 5);
        w.addRoute(1, 6);
        w.repaintRoutes();
        QSignalSpy spy(&w, &TQWidget::sigDataChange);

        // Deleting with output 5 selected removes both of its routes in one signal, listing inputs
        // 0 and 1 against outputs 5 and 5.
        click(&w, outputAt(5));
        QTest::keyClick(&w, Qt::Key_Delete);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QList<int>>(), QList<int>({0, 1}));
        QCOMPARE(spy.at(0).at(1).value<QList<int>>(), QList<int>({5, 5}));
        QVERIFY(!w.hasRoute(0, 5));
        QVERIFY(!w.hasRoute(1, 5));
        QVERIFY(w.hasRoute(0, 2));
        QVERIFY(w.hasRoute(1, 6));
        QVERIFY(w.selection().isEmpty());

        // The deleted route is gone from the reverse side too.
        click(&w, outputAt(5));
        QVERIFY(w.selection().isEmpty());

        QTest::keyClick(&w, Qt::Key_Delete); // empty selection
        QCOMPARE(spy.count(), 1);
    }

    void notEditableIgnoresEverything()
    {
        TQWidget w(nullptr);
        place(w);
        w.addRoute(0, 0);
        w.repaintRoutes();
        // Once the widget is not editable, drags, clicks, Delete and the context menu have no
        // effect and emit nothing.
        w.setEditable(false);
        QSignalSpy data(&w, &TQWidget::sigDataChange);
        QSignalSpy clear(&w, &TQWidget::sigClear);
        drag(&w, inputAt(1), outputAt(1));
        click(&w, inputAt(0));
        QTest::keyClick(&w, Qt::Key_Delete);
        openMenu(w); // no menu opens, so nothing blocks here
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(data.count(), 0);
        QCOMPARE(clear.count(), 0);
        QVERIFY(w.selection().isEmpty());
        QVERIFY(w.hasRoute(0, 0));
        QVERIFY(!w.hasRoute(1, 1));
    }

    void menuClear()
    {
        TQWidget w(nullptr);
        place(w);
        w.addRoute(0, 0);
        click(&w, inputAt(0));
        QSignalSpy clear(&w, &TQWidget::sigClear);
        // The handler is queued before openMenu, because that call blocks until the menu closes.
        chooseMenuEntry(QStringLiteral("清除矩阵"));
        openMenu(w);
        // The first entry empties the routes and the selection and emits sigClear.
        QCOMPARE(clear.count(), 1);
        QVERIFY(w.routes().isEmpty());
        QVERIFY(w.selection().isEmpty());
    }

    void menuRouteAll()
    {
        TQWidget w(nullptr);
        place(w, 2, 3);
        // Route 9-9 has no placed ports. Routing all replaces the routes with every placed
        // input-output pair, so 9-9 is dropped.
        w.addRoute(9, 9);
        QSignalSpy spy(&w, &TQWidget::sigDataChange);
        chooseMenuEntry(QStringLiteral("路由所有"));
        openMenu(w);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QList<int>>(), QList<int>({0, 1}));
        QCOMPARE(spy.at(0).at(1).value<QList<int>>(), QList<int>({0, 1, 2}));
        for (int i = 0; i < 2; ++i)
            for (int o = 0; o < 3; ++o)
                QVERIFY(w.hasRoute(i, o));
        QVERIFY(!w.hasRoute(9, 9));
    }

    void menuRouteAllWithoutAnchors()
    {
        TQWidget w(nullptr);
        w.resize(100, 100);
        QSignalSpy spy(&w, &TQWidget::sigDataChange);
        chooseMenuEntry(QStringLiteral("路由所有"));
        openMenu(w);
        // With no ports placed the signal still fires, carrying two empty lists.
        QCOMPARE(spy.count(), 1);
        QVERIFY(spy.at(0).at(0).value<QList<int>>().isEmpty());
        QVERIFY(spy.at(0).at(1).value<QList<int>>().isEmpty());
    }

    void menuRouteDiagonal()
    {
        TQWidget w(nullptr);
        place(w, 2, 8);
        w.addRoute(0, 7);
        QSignalSpy route(&w, &TQWidget::sigRouteChange);
        QSignalSpy data(&w, &TQWidget::sigDataChange);
        chooseMenuEntry(QStringLiteral("路由1-1,2-2,等"));
        openMenu(w);
        // The third entry pairs input n with output n for as many pairs as both sides allow, here
        // 2, replacing 0-7. It reports through sigRouteChange rather than sigDataChange.
        QCOMPARE(route.count(), 1);
        QCOMPARE(data.count(), 0);
        QMap<int, QList<int>> expected;
        expected.insert(0, {0});
        expected.insert(1, {1});
        QCOMPARE(w.routes(), expected);
    }

    void drawingWaitsForRepaintRoutes()
    {
        TQWidget w(nullptr);
        w.resize(300, 200);
        grab(w); // delivers the resize, which renders the empty buffer
        w.setPortSize(10, 10);
        w.setPortPoint(0, 0, QPoint(20, 100));
        w.setPortPoint(1, 0, QPoint(280, 100));
        // The input colour becomes the stroke colour of its routes: pure red.
        w.setInputColor(0, QColor(255, 0, 0));
        w.addRoute(0, 0);
        // Before repaintRoutes the new route is not drawn, so the midpoint stays black.
        QCOMPARE(grab(w).pixel(150, 100), qRgb(0, 0, 0));
        w.repaintRoutes();
        const QImage image = grab(w);
        QVERIFY(qRed(image.pixel(150, 100)) > 180); // antialiased 1.5-pixel line
        QCOMPARE(qGreen(image.pixel(150, 100)), 0);
        // Port: grey fill, white outline, drawn over the line's end.
        QCOMPARE(image.pixel(20, 100), qRgb(190, 190, 190));
        // The host shows through elsewhere.
        QCOMPARE(image.pixel(150, 20), qRgb(0, 0, 0));
        // A selected route is highlighted white.
        click(&w, QPoint(20, 100));
        // The click selects input 0's route, which is now drawn white.
        QCOMPARE(grab(w).pixel(150, 100), qRgb(255, 255, 255));
    }
};

VELMORA_TEST_MAIN(TestTQWidget)
#include "tst_tqwidget.moc"
