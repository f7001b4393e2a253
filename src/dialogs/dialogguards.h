#ifndef DIALOGGUARDS_H
#define DIALOGGUARDS_H

class QWidget;

// Checks a set-up dialog makes before it hands on a result. Each shows its
// refusal in an information box over parent and returns true when refused.
namespace DialogGuards
{

// Either lock on: a dialog opened before the lock went on delivers nothing.
bool refuseWhileLocked(QWidget *parent);
// No device connected: a preset command would go nowhere.
bool refuseWithoutDevice(QWidget *parent);

} // namespace DialogGuards

#endif // DIALOGGUARDS_H
