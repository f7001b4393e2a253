/*
 * Declares the dynamic-EQ panel, which edits three bands of the current input's record through one
 * Band group of widgets per band. Slider, edit and button slots funnel into the shared store,
 * apply and show helpers. The input page learns of each change through the band-numbered signals,
 * and commands leave through sigDisposeData. While the filling flag is false, the slots ignore
 * widget changes, so the show helpers can write widgets without echoing them back. A single
 * FocusMark keeps at most one of the panel's edits marked.
 */
#ifndef DEQLEVELVIEW_H
#define DEQLEVELVIEW_H

#include "comdata.h"
#include "commandsender.h"
#include "editorsupport.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class DLineEdit;
class QComboBox;
class QPushButton;
class QSlider;

namespace Ui
{
class DEQLevelView;
}

// Dynamic-EQ panel of the input page: three bands with type, gain,
// frequency, Q, start and close level and an on/off switch.
class DEQLevelView : public QWidget, public CommandSender<DEQLevelView>
{
    Q_OBJECT

public:
    // Three bands times the five DLineEdit members of each Band.
    static constexpr int FocusEdits = 15;

    explicit DEQLevelView(QWidget *parent = nullptr);
    ~DEQLevelView() override;

    void refreshChannel(int ch);
    void updateFocusEdit();
    DLineEdit *getFocusEditObj(int index) const;

signals:
    void sigDEqGainValueChanged(int num);
    void sigDEqFreqValueChanged(int num);
    void sigDEqQValueChanged(int num);
    void sigDisposeData(QString device, ComData &command);
    void sigDEqSW(int num);
    void sigDEqHLcutm(int num);
    void sigClearFocus();

public slots:
    void onLineEditValue_EqG(int num, int Value);
    void onLineEditValue_EqQ(int num, int Value);
    void onLineEditValue_EqF(int num, int Value);
    void onLineEditValue_StartLevel(int num, int Value);
    void onLineEditValue_ColseLevel(int num, int Value);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onComcurrentIndexChanged(int value);
    void onDEqSliderValueChanged(int num);
    void onDEqTHSliderValueChanged(int num);
    void onDEqETSliderValueChanged(int num);
    void onDEqFreqEditingFinished(int num);
    void onDEqGainEditingFinished(int num);
    void onDEqQEditingFinished(int num);
    void onDEqBtnClicked(int num);
    void onDEqTHEditreturnPressed(int num);
    void onDEqETEditreturnPressed(int num);
    void on_pushButton_Restoration_clicked();

private:
    // One band's widgets; every pointer stays null until it is set.
    struct Band {
        QComboBox *type = nullptr;
        QSlider *gainFader = nullptr;
        DLineEdit *gain = nullptr;
        DLineEdit *freq = nullptr;
        DLineEdit *q = nullptr;
        DLineEdit *start = nullptr;
        QSlider *startFader = nullptr;
        DLineEdit *close = nullptr;
        QSlider *closeFader = nullptr;
        QPushButton *onOff = nullptr;
    };

    void initWidget();
    void initConnect();
    void retranslate();
    void focusStep();

    // Shared ends of the handlers of one value.
    void storeGain(int band, int raw);
    void applyGain(int band);
    void applyQ(int band, int raw);
    void applyFreq(int band, int hz);
    void applyStart(int band, int start);
    void applyClose(int band, int close);
    void showGain(int band, int raw);
    void showQ(int band, int raw);
    void showFreq(int band, int hz);
    void showStart(int band, int raw);
    void showClose(int band, int raw);
    void showOnOff(int band, bool on);

    Ui::DEQLevelView *ui;
    // Indexed by band number 0-2, the same num the slots and signals carry.
    std::array<Band, 3> bands;
    QStringList typeNames;
    // True lets value slots store and send; WidgetWriteScope clears it while the panel writes its
    // own widgets.
    bool filling = true;
    // Carries the yellow mark for at most one of this panel's edits, independent of the input
    // page's own mark.
    EditorSupport::FocusMark focusMark;
};

#endif // DEQLEVELVIEW_H
