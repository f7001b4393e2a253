#ifndef MESSAGEBOXREADER_H
#define MESSAGEBOXREADER_H

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers every message box that opens while it lives: records its title and
// text, lets the test look at the state of the moment, then presses OK.
class MessageBoxReader : public QObject
{
public:
    struct Box {
        QString title;
        QString text;
        QWidget *parent = nullptr;
        QMessageBox::StandardButtons buttons;
    };

    explicit MessageBoxReader(std::function<void()> whileOpen = {}) : inspect(std::move(whileOpen))
    {
        connect(&poll, &QTimer::timeout, this, &MessageBoxReader::answer);
        poll.start(10);
    }

    QList<Box> boxes;

    QStringList texts() const
    {
        QStringList all;
        for (const Box &box : boxes)
            all << box.text;
        return all;
    }

private:
    void answer()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible())
                continue;
            boxes.append(
                {box->windowTitle(), box->text(), box->parentWidget(), box->standardButtons()});
            if (inspect)
                inspect();
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        }
    }

    QTimer poll;
    std::function<void()> inspect;
};

#endif // MESSAGEBOXREADER_H
