#ifndef SETTINGVIEW_H
#define SETTINGVIEW_H

#include <QWidget>

namespace Ui
{
class SettingView;
}

// Device ID and front-panel text form; nothing is wired to it yet.
class SettingView : public QWidget
{
    Q_OBJECT

public:
    explicit SettingView(QWidget *parent = nullptr);
    ~SettingView() override;

    void retranslate();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::SettingView *ui;
};

#endif // SETTINGVIEW_H
