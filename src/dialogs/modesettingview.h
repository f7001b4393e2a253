#ifndef MODESETTINGVIEW_H
#define MODESETTINGVIEW_H

#include <QWidget>

class QLabel;

// Preset dialog: stores the device's settings into a preset or recalls one.
// For now only what the main window relies on; the form comes with the dialog.
class ModeSettingView : public QWidget
{
    Q_OBJECT

public:
    explicit ModeSettingView(QWidget *parent = nullptr);

    void setSaveMode(bool save);
    void setTitleText(const QString &text);
    void setCurrentMode(int mode);

    // The device's current preset, shared by the store and the recall dialog.
    static int currentMode;

signals:
    void sigLoadSaveMode(int op, int N);
    void sigInputNoLink();
    void sigOutLinkCH();

private:
    QLabel *m_title = nullptr;
    bool m_saveMode = true;
};

#endif // MODESETTINGVIEW_H
