#ifndef MESSAGEBOXES_H
#define MESSAGEBOXES_H

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers every message box that opens while it lives and records what it
// showed. A box runs its own event loop, so a polling timer answers it from
// inside that loop; whatever should happen while a box is open is looked at
// (whileOpen) or awaited (closeWhen) here, and not in the test's code.
class MessageBoxAnswerer : public QObject
{
public:
    struct Box {
        QString title;
        QString text;
        QWidget *parent = nullptr;
        QMessageBox::StandardButtons buttons;
        // Whether the close condition held when the box was closed.
        bool conditionMet = true;
    };

    // A box without a queued answer gets the first of pressOrder it has, and
    // is rejected when it has none of them.
    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> pressOrder = {QMessageBox::Ok},
                                std::function<void()> whileOpen = {})
        : order(std::move(pressOrder)), inspect(std::move(whileOpen))
    {
        clock.start();
        connect(&poll, &QTimer::timeout, this, [this] { answerOpenBoxes(); });
        poll.start(10);
    }

    // Looks at the state of the moment each time a box opens.
    explicit MessageBoxAnswerer(std::function<void()> whileOpen)
        : MessageBoxAnswerer({QMessageBox::Ok}, std::move(whileOpen))
    {
    }

    // Boxes stay open until condition holds, or for maxHoldMs at most.
    void closeWhen(std::function<bool()> condition, int maxHoldMs = 10000)
    {
        closeCondition = std::move(condition);
        holdLimitMs = maxHoldMs;
    }

    QList<Box> boxes;
    // Buttons for the next boxes, in turn, before pressOrder.
    QQueue<QMessageBox::StandardButton> answers;
    // Boxes this holds for are answered but not recorded.
    std::function<bool(const QMessageBox *)> unrecorded;

    QStringList texts() const
    {
        QStringList all;
        for (const Box &box : boxes)
            all << box.text;
        return all;
    }

    QStringList titles() const
    {
        QStringList all;
        for (const Box &box : boxes)
            all << box.title;
        return all;
    }

    QList<QWidget *> parents() const
    {
        QList<QWidget *> all;
        for (const Box &box : boxes)
            all << box.parent;
        return all;
    }

private:
    void answerOpenBoxes()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (box && box->isVisible())
                answer(box);
        }
    }

    void answer(QMessageBox *box)
    {
        if (!openedAt.contains(box)) {
            openedAt.insert(box, clock.elapsed());
            if (!unrecorded || !unrecorded(box)) {
                boxes.append(
                    {box->windowTitle(), box->text(), box->parentWidget(), box->standardButtons()});
                indexOf.insert(box, boxes.size() - 1);
            }
            if (inspect)
                inspect();
        }
        const bool met = !closeCondition || closeCondition();
        if (!met && clock.elapsed() - openedAt.value(box) < holdLimitMs)
            return;
        const int index = indexOf.value(box, -1);
        if (index >= 0 && index < boxes.size())
            boxes[index].conditionMet = met;
        openedAt.remove(box);
        indexOf.remove(box);
        press(box);
    }

    void press(QMessageBox *box)
    {
        const QList<QMessageBox::StandardButton> choices =
            answers.isEmpty() ? order : QList<QMessageBox::StandardButton>{answers.dequeue()};
        for (QMessageBox::StandardButton choice : choices) {
            if (QAbstractButton *button = box->button(choice)) {
                button->click();
                return;
            }
        }
        box->reject();
    }

    QTimer poll;
    QElapsedTimer clock;
    QList<QMessageBox::StandardButton> order;
    std::function<void()> inspect;
    std::function<bool()> closeCondition;
    int holdLimitMs = 0;
    QHash<QMessageBox *, qint64> openedAt;
    QHash<QMessageBox *, int> indexOf;
};

#endif // MESSAGEBOXES_H
