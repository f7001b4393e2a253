/*
 * Checks DLineEdit, a line edit holding a number within a range from setRange. The mouse wheel or
 * the Up and Down keys step that number by one. Each step emits valueLineEdit with the id given to
 * setNumValue and the new value. A step is refused at a limit, and a value outside the range only
 * moves towards it. Steps are consumed rather than passed to the parent and never touch the
 * visible text, which is separate from the value. Left clicks emit SigClicked, and a double click
 * takes focus and selects all the text.
 */
#include "dlineedit.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

class TestDLineEdit : public QObject
{
    Q_OBJECT

private:
    // Sends a wheel event straight to the widget at (5, 5) with the given angle delta, where 120
    // on an axis is one standard notch.
    static void wheel(QWidget *w, QPoint angle)
    {
        const QPointF pos(5, 5);
        QWheelEvent event(pos, w->mapToGlobal(pos.toPoint()), QPoint(), angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &event);
    }

    // Parent that records wheel events reaching it.
    class WheelCatcher : public QWidget
    {
    public:
        // Counts wheel events that propagate up from a child.
        int wheels = 0;

    protected:
        void wheelEvent(QWheelEvent *) override { ++wheels; }
    };

private slots:
    void steps_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("input");    // 0 wheel up, 1 wheel down, 2 Up, 3 Down
        QTest::addColumn<int>("expected"); // -1: nothing emitted

        // Value 4 in 0..10 goes to 5 when stepped up and 3 when stepped down.
        QTest::newRow("wheel up") << 0 << 10 << 4 << 0 << 5;
        QTest::newRow("wheel down") << 0 << 10 << 4 << 1 << 3;
        QTest::newRow("key up") << 0 << 10 << 4 << 2 << 5;
        QTest::newRow("key down") << 0 << 10 << 4 << 3 << 3;
        QTest::newRow("wheel up at max") << 0 << 10 << 10 << 0 << -1;
        QTest::newRow("key up at max") << 0 << 10 << 10 << 2 << -1;
        QTest::newRow("wheel down at min") << 0 << 10 << 0 << 1 << -1;
        QTest::newRow("key down at min") << 0 << 10 << 0 << 3 << -1;
        QTest::newRow("all equal up") << 5 << 5 << 5 << 0 << -1;
        QTest::newRow("all equal down") << 5 << 5 << 5 << 3 << -1;
        // A value beyond the limits is drawn back, never pushed further out.
        QTest::newRow("beyond max up") << 0 << 10 << 12 << 0 << -1;
        QTest::newRow("beyond max key up") << 0 << 10 << 255 << 2 << -1;
        // 12 is above max 10, so up is refused while down steps to 11, one closer. Likewise -3
        // below min steps up to -2, and down is refused.
        QTest::newRow("beyond max down") << 0 << 10 << 12 << 1 << 11;
        QTest::newRow("below min down") << 0 << 10 << -3 << 3 << -1;
        QTest::newRow("below min up") << 0 << 10 << -3 << 0 << -2;
    }

    void steps()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, value);
        QFETCH(int, input);
        QFETCH(int, expected);
        DLineEdit edit(nullptr);
        edit.setRange(min, max);
        // Id 7 comes back as the first signal argument.
        edit.setNumValue(7, value);
        QSignalSpy spy(&edit, &DLineEdit::valueLineEdit);
        switch (input) {
        case 0:
            wheel(&edit, QPoint(0, 120));
            break;
        case 1:
            wheel(&edit, QPoint(0, -120));
            break;
        case 2:
            QTest::keyClick(&edit, Qt::Key_Up);
            break;
        default:
            QTest::keyClick(&edit, Qt::Key_Down);
        }
        // On a refusal the stored value stays as set, even when it is out of range.
        if (expected == -1) {
            QCOMPARE(spy.count(), 0);
            QCOMPARE(edit.value(), value);
        } else {
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.at(0).at(0).toInt(), 7);
            QCOMPARE(spy.at(0).at(1).toInt(), expected);
            QCOMPARE(edit.value(), expected);
        }
    }

    void bigWheelDeltaStepsOnce()
    {
        DLineEdit edit(nullptr);
        edit.setRange(0, 100);
        edit.setNumValue(1, 50);
        QSignalSpy spy(&edit, &DLineEdit::valueLineEdit);
        // A delta of 240, two notches, still steps only once: 50 to 51. The horizontal-only event
        // below has a y of 0 and steps 51 back to 50.
        wheel(&edit, QPoint(0, 240));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(edit.value(), 51);
        wheel(&edit, QPoint(120, 0)); // purely horizontal counts as a step down
        QCOMPARE(edit.value(), 50);
    }

    // From 13 in 0..10, 30 Down presses give 13 steps down to 0, and the remaining 17 are refused,
    // so exactly 13 signals.
    void beyondMaxReturnsIntoRange()
    {
        DLineEdit edit(nullptr);
        edit.setRange(0, 10);
        edit.setNumValue(0, 13);
        QSignalSpy spy(&edit, &DLineEdit::valueLineEdit);
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.value(), 0);
        QCOMPARE(spy.count(), 13);
    }

    // Wheel and Up/Down must not reach the parent or move the text cursor, even at a limit, while
    // other keys still edit the text.
    void wheelAndKeysAreConsumed()
    {
        WheelCatcher parent;
        auto *edit = new DLineEdit(&parent);
        edit->setRange(0, 10);
        edit->setNumValue(0, 5);
        // Text and value are independent here: the text is abc while the value is 5.
        edit->setText(QStringLiteral("abc"));
        edit->setCursorPosition(1);
        wheel(edit, QPoint(0, 120));
        QCOMPARE(parent.wheels, 0);
        edit->setNumValue(0, 10);
        QTest::keyClick(edit, Qt::Key_Up); // consumed at the limit as well
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(edit->cursorPosition(), 1);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QTest::keyClick(edit, Qt::Key_X); // other keys edit as usual
        QCOMPARE(edit->text(), QStringLiteral("axbc"));
    }

    // Neither setRange nor a step rewrites the text, so the earlier -3.5dB stays exactly as set.
    void rangeAndValueLeaveText()
    {
        DLineEdit edit(nullptr);
        edit.setText(QStringLiteral("-3.5dB"));
        edit.setRange(-10, 10);
        edit.setNumValue(2, 4);
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.text(), QStringLiteral("-3.5dB"));
    }

    void clicks()
    {
        DLineEdit edit(nullptr);
        QSignalSpy clicked(&edit, &DLineEdit::SigClicked);
        // A right click emits nothing; only the left button emits SigClicked.
        QTest::mouseClick(&edit, Qt::RightButton);
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&edit, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
    }

    void doubleClickSelectsAll()
    {
        QWidget host;
        auto *edit = new DLineEdit(&host);
        auto *other = new QLineEdit(&host);
        other->move(0, 40);
        edit->setText(QStringLiteral("12 dB gain"));
        host.show();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // A second line edit holds focus first, so the test shows that the double click moves
        // focus to the edit.
        other->setFocus();
        QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(edit->hasFocus());
        // QTRY_COMPARE keeps the event loop running until the selection matches or the timeout
        // expires.
        QTRY_COMPARE(edit->selectedText(), QStringLiteral("12 dB gain"));
    }
};

VELMORA_TEST_MAIN(TestDLineEdit)
#include "tst_dlineedit.moc"
