#ifndef MODESETTINGVIEW_H
#define MODESETTINGVIEW_H

#include <QWidget>

namespace Ui
{
class ModeSettingView;
}

// Preset dialog: stores the device's settings into one of the modes 1-50 or
// recalls one. It hands the choice to the main window and, on a recall,
// dissolves all link groups through AppEvent before the device answers.
class ModeSettingView : public QWidget
{
    Q_OBJECT

public:
    explicit ModeSettingView(QWidget *parent = nullptr);
    ~ModeSettingView() override;

    void setSaveMode(bool save);
    void setTitleText(const QString &text);
    // The device's current preset (CurMode), shown in the current-mode field
    // at the next showing.
    void setCurrentMode(int mode);
    void retranslate();

    // The store's CurMode under the name the dialogs have always had.
    static int &currentMode;

signals:
    void sigLoadSaveMode(int op, int N);
    void sigInputNoLink();
    // Reaches AppEvent::sigOutNoLink: a recall dissolves the output groups.
    void sigOutLinkCH();

public slots:
    void on_pushButton_Next_clicked();
    // The form connects it by name and the dialog's fixed interface keeps it;
    // choosing a mode needs nothing until "next".
    void on_comboBox_PresetMode_currentIndexChanged(int index);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool refuseResult();
    bool confirm(const QString &text);
    void store(int mode);
    void recall(int mode);

    Ui::ModeSettingView *ui;
    bool m_saveMode = true;
    int m_modeNumber = 0;
};

#endif // MODESETTINGVIEW_H
