#ifndef APPEVENT_H
#define APPEVENT_H

#include <QObject>

// Relays link-group changes from the dialogs to the work area, so that
// neither needs to know the other.
class AppEvent : public QObject
{
    Q_OBJECT

public:
    static AppEvent *instance();

signals:
    void sigInputLinkCH();
    void sigOutLinkCH();
    void sigInputNoLink();
    void sigOutNoLink();

private:
    explicit AppEvent(QObject *parent = nullptr);
};

#endif // APPEVENT_H
