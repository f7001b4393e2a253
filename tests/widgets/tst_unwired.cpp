/*
 * Tests the drawing widget and line edit on their own, outside any window wiring, plus the
 * SignalMapTool binders. TQDrawLine is checked by rendering it to an image and reading pixel
 * colours after drawLines. TqLineEdit is checked in two ways: navigation keys must become single
 * signals that the edit swallows, and wheel and focus signals must fire only while it has focus.
 * Each SignalMapTool binder must make a QSignalMapper emit mappedInt with the id it was given, in
 * the order the source events happen.
 */
#include "signalmaptool.h"
#include "testmain.h"
#include "tqdrawline.h"
#include "tqlineedit.h"

#include <QPushButton>
#include <QSignalMapper>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

class TestUnwired : public QObject
{
    Q_OBJECT

private:
    // The image starts black, so any pixel the widget does not paint reads exactly qRgb(0, 0, 0).
    // Rendering also processes pending widget state before painting.
    static QImage grab(TQDrawLine &w)
    {
        QImage image(w.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    static void wheel(QWidget *w, int dy)
    {
        // The event sits at (5, 5), inside any widget of the sizes used here. Only the vertical
        // angle delta is set, and 120 is one standard wheel notch.
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, dy), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &event);
    }

private slots:
    void drawLinesFromEveryStartToEveryEnd()
    {
        TQDrawLine w(nullptr);
        w.resize(200, 200);
        grab(w); // delivers the resize
        w.setStartPoints({QPoint(10, 50), QPoint(10, 150)});
        w.setEndPoints({QPoint(190, 50), QPoint(190, 150)});
        w.setLineColours({QColor(255, 0, 0), QColor(0, 0, 255)});
        QCOMPARE(grab(w).pixel(100, 50), qRgb(0, 0, 0)); // nothing before drawLines
        w.drawLines();
        const QImage image = grab(w);
        // Start 0 (10,50) to end 0 (190,50) is horizontal, so it crosses x = 100 at y = 50.
        QVERIFY(qRed(image.pixel(100, 50)) > 100);   // start 0 -> end 0
        QVERIFY(qBlue(image.pixel(100, 150)) > 100); // start 1 -> end 1
        // Every start joins every end, so start 0 to end 1 and start 1 to end 0 cross at their
        // shared midpoint (100,100). Either colour may be drawn last there, hence the or.
        QVERIFY(qRed(image.pixel(100, 100)) > 50 || qBlue(image.pixel(100, 100)) > 50);
        // Lines of earlier calls remain after the lists are cleared.
        w.clearLines();
        // The lists are empty now, so any red still seen at (100,50) comes from the earlier call.
        w.drawLines();
        QVERIFY(qRed(grab(w).pixel(100, 50)) > 100);
    }

    void shortColourListUsesDefault()
    {
        TQDrawLine w(nullptr);
        w.resize(200, 200);
        grab(w);
        w.setStartPoints({QPoint(10, 50), QPoint(10, 150)});
        // Two starts and one end give two lines to (190,150). Only the first has a listed colour.
        w.setEndPoints({QPoint(190, 150)});
        w.setLineColours({QColor(255, 0, 0)});
        w.drawLines();
        // Start 1 (10,150) to (190,150) passes (100,150). Start 0 to that end passes (100,100)
        // instead, so this pixel shows only the second line's default colour.
        const QRgb second = grab(w).pixel(100, 150);
        QVERIFY(qGreen(second) > 100);
    }

    void pressIsStored()
    {
        TQDrawLine w(nullptr);
        w.resize(100, 100);
        QTest::mousePress(&w, Qt::LeftButton, Qt::NoModifier, QPoint(12, 34));
        QCOMPARE(w.lastPress(), QPoint(12, 34));
    }

    void keysBecomeSignals_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("signal");
        // Each row pairs a key with a SIGNAL() signature string, which QSignalSpy takes as a const
        // char *.
        QTest::newRow("up") << int(Qt::Key_Up) << QByteArray(SIGNAL(keyPressTo()));
        QTest::newRow("down") << int(Qt::Key_Down) << QByteArray(SIGNAL(keyPressDown()));
        QTest::newRow("pgup") << int(Qt::Key_PageUp) << QByteArray(SIGNAL(keyPressPgUp()));
        QTest::newRow("pgdn") << int(Qt::Key_PageDown) << QByteArray(SIGNAL(keyPressPgDn()));
        QTest::newRow("home") << int(Qt::Key_Home) << QByteArray(SIGNAL(keyPressHome()));
        QTest::newRow("end") << int(Qt::Key_End) << QByteArray(SIGNAL(keyPressEnd()));
        QTest::newRow("left") << int(Qt::Key_Left) << QByteArray(SIGNAL(keyPressLeft()));
        QTest::newRow("right") << int(Qt::Key_Right) << QByteArray(SIGNAL(keyPressRight()));
    }

    void keysBecomeSignals()
    {
        QFETCH(int, key);
        QFETCH(QByteArray, signal);
        TqLineEdit edit(nullptr);
        edit.setText(QStringLiteral("abcd"));
        // The cursor starts mid-text, so Left, Right, Home or End would all move it if the key
        // reached QLineEdit.
        edit.setCursorPosition(2);
        QSignalSpy spy(&edit, signal.constData());
        QTest::keyClick(&edit, Qt::Key(key));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(edit.cursorPosition(), 2); // consumed: the cursor stays
        // The edit still accepts ordinary keys. An unshifted X inserts at position 2, giving "ab"
        // + "x" + "cd".
        QTest::keyClick(&edit, Qt::Key_X);
        QCOMPARE(edit.text(), QStringLiteral("abxcd"));
    }

    void wheelOnlyWhileFocused()
    {
        // The host is shown and active so that focus can really move between the two edits.
        QWidget host;
        auto *edit = new TqLineEdit(&host);
        auto *other = new QLineEdit(&host);
        other->move(0, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QSignalSpy up(edit, &TqLineEdit::IswheelTo);
        QSignalSpy down(edit, &TqLineEdit::IswheelDown);
        QSignalSpy in(edit, &TqLineEdit::InSelected);
        QSignalSpy out(edit, &TqLineEdit::OutSelected);
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QVERIFY(!edit->isFocused());
        // Showing and focusing the window may already have fired these, so counting starts only
        // from the explicit focus changes.
        in.clear();
        out.clear();
        // Wheeling the unfocused edit must emit nothing.
        wheel(edit, 120);
        QCOMPARE(up.count(), 0);
        edit->setFocus();
        QTRY_VERIFY(edit->isFocused());
        QCOMPARE(in.count(), 1);
        wheel(edit, 120);
        wheel(edit, -120);
        // A delta of 0 counts with the downward branch, so +120 gives one up while -120 and 0 give
        // two downs.
        wheel(edit, 0);
        QCOMPARE(up.count(), 1);
        QCOMPARE(down.count(), 2);
        other->setFocus();
        QTRY_COMPARE(out.count(), 1);
        QVERIFY(!edit->isFocused());
    }

    void mapperBinders()
    {
        QSignalMapper mapper;
        QSignalSpy spy(&mapper, &QSignalMapper::mappedInt);
        QPushButton button;
        QSlider slider;
        TqLineEdit edit(nullptr);
        // bindKeyPressLeft takes a plain QObject *, so the edit is passed through that type.
        QObject *asObject = &edit;
        SignalMapTool::bindClicked(&button, &mapper, 3);
        SignalMapTool::bindValueChanged(&slider, &mapper, 4);
        SignalMapTool::bindKeyPressLeft(asObject, &mapper, 5);
        // Emissions arrive in event order, so the spy's entries line up with ids 3, 4, 5.
        button.click();
        slider.setValue(10);
        QTest::keyClick(&edit, Qt::Key_Left);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(spy.at(0).at(0).toInt(), 3);
        QCOMPARE(spy.at(1).at(0).toInt(), 4);
        QCOMPARE(spy.at(2).at(0).toInt(), 5);
    }
};

VELMORA_TEST_MAIN(TestUnwired)
#include "tst_unwired.moc"
