#ifndef DIALOGGUARDS_H
#define DIALOGGUARDS_H

class QString;
class QWidget;

// Checks a set-up dialog makes before it hands on a result. Each shows its
// refusal in an information box over parent and returns true when refused.
namespace DialogGuards
{

// An information box with one Ok button, in a readable look of its own: the
// dialogs' style sheets (white text for their dark panels) would otherwise
// reach the box through its parent.
void inform(QWidget *parent, const QString &title, const QString &text);
// Either lock on: a dialog opened before the lock went on delivers nothing.
bool refuseWhileLocked(QWidget *parent);
// No device connected: a preset command would go nowhere.
bool refuseWithoutDevice(QWidget *parent);

} // namespace DialogGuards

#endif // DIALOGGUARDS_H
