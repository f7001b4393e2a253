/*
 * Declares the home page widget, a QWidget that is also a CommandSender parameterised on its own
 * class. It emits `sigInterfaceChange` with a page number and `sigDisposeData` with a device name
 * and a ComData frame. Controls of each kind (mutes, faders, gain edits, meters, row buttons, port
 * anchors and radio buttons) are held in QLists of widget pointers rather than as single members.
 * The designer form is reached through `ui`, whose class is only forward-declared, so including
 * this header does not pull in the generated form code.
 */
#ifndef HOMEPAGEVIEW_H
#define HOMEPAGEVIEW_H

#include "comdata.h"
#include "commandsender.h"

#include <QList>
#include <QString>
#include <QWidget>

class DLineEdit;
class LevelView;
class QPushButton;
class QRadioButton;
class QSlider;

namespace Ui
{
class HomePageView;
}

// Home page: the whole signal flow on one screen — mutes, gains, signal
// source and generator, the routing overlay and the level meters.
class HomePageView : public QWidget, public CommandSender<HomePageView>
{
    Q_OBJECT

public:
    explicit HomePageView(QWidget *parent = nullptr);
    ~HomePageView() override;

    void refreshFromData();
    void refreshRouteLines();
    void applyDeviceType();
    void retranslate();
    void updateFocusEdit();
    DLineEdit *getFocusEditObj(int index) const;

signals:
    void sigInterfaceChange(int page);
    // The frame is passed by non-const reference, so a connected receiver works on the sender's
    // own object rather than on a copy.
    void sigDisposeData(QString device, ComData &command);

public slots:
    void onconnctState();
    void onDisconnctState();
    void onUpdateLevel();
    void onInputBtnMuteClicked(bool checked);
    void onOutBtnMuteClicked(bool checked);
    void onBtnInputClicked(int num);
    void onBtnOutClicked(int num);
    void onInputSliderValueChanged(int num);
    void onOutSliderValueChanged(int num);
    void on_verticalSlider_SignalSource_valueChanged(int value);
    void onSourceRdBtnClicked(int num);
    void onMusInputRdBtnClicked(int num);
    void onInputEditFinished(int num);
    void onOutEditFinished(int num);
    // Both level lists are taken by value, so the slot holds its own lists whatever the emitter
    // does with its lists afterwards.
    void onDataChange(QList<int> L, QList<int> R);
    void onRouteChange();
    void onrouteRemoveAllLine();
    void onLineEditValue_SignalSource(int num, int value);
    void onLineEditValue_IN(int num, int value);
    void onLineEditValue_OUT(int num, int value);
    void onClicked();

protected:
    // Standard Qt hook that sees events of the objects this widget is installed on, and may
    // consume them by returning true.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Qt delivers state changes such as QEvent::LanguageChange to this override.
    void changeEvent(QEvent *event) override;

private:
    void collectWidgets();
    void initWidget();
    void initConnect();
    void placePorts();
    void refreshMuteButtons();
    void setFaderQuietly(QSlider *fader, int value);
    void setTextQuietly(DLineEdit *edit, const QString &text);
    void applyFaderGain(bool input, int channel, int value);
    void applyTypedGain(bool input, int channel);
    void applyStepGain(bool input, int channel, int value);
    void toggleMute(bool input, int channel);
    void sendRoute(int input, int output);

    Ui::HomePageView *ui;
    bool m_signalsEnabled = false;
    int m_focusEditIndex = 0;

    QList<QPushButton *> m_inputMutes;
    QList<QPushButton *> m_outputMutes;
    QList<QSlider *> m_inputFaders;
    QList<QSlider *> m_outputFaders;
    QList<DLineEdit *> m_gainEdits; // 0-3 inputs, 4-11 outputs
    QList<LevelView *> m_meters;    // 0-3 inputs, 4-11 outputs
    QList<QPushButton *> m_inputRowButtons;
    QList<QPushButton *> m_outputRowButtons;
    QList<QWidget *> m_portAnchors; // 0-3 inputs, 4-11 outputs
    QList<QRadioButton *> m_generatorRadios;
    QList<QRadioButton *> m_sourceRadios;
};

#endif // HOMEPAGEVIEW_H
