/*
 * Connects one signal of a widget, action or line edit to a QSignalMapper under an integer id, so
 * many senders can share one mapper slot that tells them apart by id. Each public method fixes
 * which signal of which sender type is used. Typed senders go through bind, whose signal pointer
 * is checked at compile time. The QObject overloads go through bindByName, whose string connection
 * is only resolved at run time. The two config methods pass their arguments to AllData unchanged.
 */
#include "signalmaptool.h"

#include "alldata.h"
#include "tqlineedit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QLineEdit>
#include <QSignalMapper>

namespace
{
// Sets the mapping before connecting, so the first emission already maps to id. Signals with
// arguments, such as clicked(bool) or valueChanged(int), still connect because a slot may take
// fewer arguments. qOverload<> picks the argument-less map() among QSignalMapper's overloads.
template <typename Sender, typename Signal>
void bind(Sender *sender, Signal signal, QSignalMapper *mapper, int id)
{
    mapper->setMapping(sender, id);
    QObject::connect(sender, signal, mapper, qOverload<>(&QSignalMapper::map));
}

// For senders known only as objects that carry the signal by name.
void bindByName(QObject *sender, const char *signal, QSignalMapper *mapper, int id)
{
    // A sender lacking the named signal still gets the mapping, but the connect fails at run time
    // with only a Qt warning, and its result is dropped here.
    mapper->setMapping(sender, id);
    QObject::connect(sender, signal, mapper, SLOT(map()));
}
} // namespace

void SignalMapTool::bindEditingFinished(QLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &QLineEdit::editingFinished, mapper, id);
}

void SignalMapTool::bindClicked(QAbstractButton *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &QAbstractButton::clicked, mapper, id);
}

void SignalMapTool::bindValueChanged(QAbstractSlider *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &QAbstractSlider::valueChanged, mapper, id);
}

void SignalMapTool::bindTriggered(QAction *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &QAction::triggered, mapper, id);
}

void SignalMapTool::bindIswheelTo(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::IswheelTo, mapper, id);
}

void SignalMapTool::bindIswheelDown(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::IswheelDown, mapper, id);
}

void SignalMapTool::bindOutSelected(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::OutSelected, mapper, id);
}

void SignalMapTool::bindInSelected(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::InSelected, mapper, id);
}

// Overload resolution sends a TqLineEdit pointer to the typed version above. Any other QObject
// pointer lands here and must declare an InSelected() signal for the connection to form.
void SignalMapTool::bindInSelected(QObject *sender, QSignalMapper *mapper, int id)
{
    bindByName(sender, SIGNAL(InSelected()), mapper, id);
}

void SignalMapTool::bindKeyPressTo(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::keyPressTo, mapper, id);
}

void SignalMapTool::bindKeyPressEnd(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::keyPressEnd, mapper, id);
}

void SignalMapTool::bindKeyPressDown(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::keyPressDown, mapper, id);
}

void SignalMapTool::bindKeyPressHome(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::keyPressHome, mapper, id);
}

void SignalMapTool::bindKeyPressLeft(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::keyPressLeft, mapper, id);
}

void SignalMapTool::bindKeyPressLeft(QObject *sender, QSignalMapper *mapper, int id)
{
    bindByName(sender, SIGNAL(keyPressLeft()), mapper, id);
}

void SignalMapTool::bindKeyPressPgDn(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::keyPressPgDn, mapper, id);
}

void SignalMapTool::bindKeyPressPgUp(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::keyPressPgUp, mapper, id);
}

void SignalMapTool::bindKeyPressRight(TqLineEdit *sender, QSignalMapper *mapper, int id)
{
    bind(sender, &TqLineEdit::keyPressRight, mapper, id);
}

void SignalMapTool::bindKeyPressRight(QObject *sender, QSignalMapper *mapper, int id)
{
    bindByName(sender, SIGNAL(keyPressRight()), mapper, id);
}

// Passes every argument to AllData::readConfig, so value and the result mean exactly what they
// mean there.
bool SignalMapTool::readConfig(const QString &fileName, const QString &key, QString &value)
{
    return AllData::readConfig(fileName, key, value);
}

bool SignalMapTool::writeConfig(const QString &fileName, const QString &key, const QString &value)
{
    return AllData::writeConfig(fileName, key, value);
}
