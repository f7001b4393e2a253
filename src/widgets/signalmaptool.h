/*
 * Declares a stateless helper whose members are all static, so callers use
 * SignalMapTool::bindClicked and the like without an instance; the defaulted constructor adds no
 * state. Each bind method takes the sender, the mapper that will report it and the id the mapper
 * reports.
 */
#ifndef SIGNALMAPTOOL_H
#define SIGNALMAPTOOL_H

#include <QString>

class QAbstractButton;
class QAbstractSlider;
class QAction;
class QLineEdit;
class QObject;
class QSignalMapper;
class TqLineEdit;

// Helpers that route a widget's signal into a QSignalMapper under an id, one
// per sender signal, and the settings-file helpers under a second name.
class SignalMapTool
{
public:
    SignalMapTool() = default;

    static void bindEditingFinished(QLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindClicked(QAbstractButton *sender, QSignalMapper *mapper, int id);
    static void bindValueChanged(QAbstractSlider *sender, QSignalMapper *mapper, int id);
    static void bindTriggered(QAction *sender, QSignalMapper *mapper, int id);
    static void bindIswheelTo(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindIswheelDown(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindOutSelected(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindInSelected(TqLineEdit *sender, QSignalMapper *mapper, int id);
    // The pointer type picks the overload: only senders not statically known as TqLineEdit take
    // the QObject form, which connects by signal name.
    static void bindInSelected(QObject *sender, QSignalMapper *mapper, int id);
    static void bindKeyPressTo(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindKeyPressEnd(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindKeyPressDown(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindKeyPressHome(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindKeyPressLeft(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindKeyPressLeft(QObject *sender, QSignalMapper *mapper, int id);
    static void bindKeyPressPgDn(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindKeyPressPgUp(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindKeyPressRight(TqLineEdit *sender, QSignalMapper *mapper, int id);
    static void bindKeyPressRight(QObject *sender, QSignalMapper *mapper, int id);

    // Both take a file name as well as the key, so different settings files can be used through
    // the same calls.
    static bool readConfig(const QString &fileName, const QString &key, QString &value);
    static bool writeConfig(const QString &fileName, const QString &key, const QString &value);
};

#endif // SIGNALMAPTOOL_H
