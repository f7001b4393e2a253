/*
 * Declares the input editor page as a QWidget that also inherits the CommandSender template,
 * instantiated with the class itself. Its controls come from the Designer form in ui, plus a
 * ChannelButtonRow of per-channel tool buttons. It keeps parallel arrays of compressor edit fields
 * and faders, an EqCurveBlock of chart data and a FocusMark for the focused field. The geqMode
 * flag chooses between the graphic-EQ and dynamic-EQ panels.
 */
#ifndef INPUTVIEW_H
#define INPUTVIEW_H

#include "channelbuttonrow.h"
#include "comdata.h"
#include "commandsender.h"
#include "editorsupport.h"
#include "eqcurveblock.h"
#include "geq_param.h"

#include <QString>
#include <QWidget>

struct InChannel;
class DLineEdit;
class QSlider;
class QToolButton;

namespace Ui
{
class InputView;
}

// Input editor page: the input's EQ chart over the graphic-EQ or dynamic-EQ
// panel, and its compressor.
class InputView : public QWidget, public CommandSender<InputView>
{
    Q_OBJECT

public:
    // Sizes both compEdits and compFaders, so index i in one array pairs with index i in the
    // other.
    static constexpr int CompValues = 4;

    explicit InputView(QWidget *parent = nullptr);
    ~InputView() override;

    void refreshChannel(int ch);
    void applyDeviceType();
    QToolButton *channelButton(int k) const;

signals:
    void sigInputCHDataChange(int page);
    void sigDisposeData(QString device, ComData &command);

protected slots:
    void EQ_ValueChange(GEQ_Param Param);
    void onSelectChang(int num);
    void setClearFocus();

private slots:
    void on_toolButton_GEQ_clicked();
    void on_toolButton_DEQ_clicked();
    void onGEQequalizerValueChanged(int num);
    void onEQrestoration();
    void onDEqGainValueChanged(int num);
    void onDEqFreqValueChanged(int num);
    void onDEqQValueChanged(int num);
    void on_pushButton_RMS_clicked();
    void onPass();
    void onDEqSW(int num);
    void onGEqQType(int num);
    void onDEqLHcutM(int num);
    void onLineEditValue_Comp(int num, int Value);

protected:
    void changeEvent(QEvent *event) override;

private:
    void initWidget();
    void initConnect();
    void retranslate();
    void refreshGeqChart(int ch);
    void refreshDeqChart(int ch);

    void onTbtnInputCHClicked(int k);
    void onInputCompSliderValueChanged(int i);
    void onInputCompeditingFinished(int i);
    void updateFocusEdit();
    void updateBothFocusMarks();

    void showPanel(bool geq);
    void showCompText(int i);
    void showCompCurve(const InChannel &record);
    void compChanged(int i);
    void selectBand(int band);
    void loadDeqBands(const InChannel &record);
    void setChartHandles();

    Ui::InputView *ui;
    ChannelButtonRow channelButtons;
    // Both arrays start as null pointers until the page's set-up code fills them.
    DLineEdit *compEdits[CompValues] = {};
    QSlider *compFaders[CompValues] = {};
    EqCurveBlock curve;
    // Starts with the graphic-EQ panel chosen.
    bool geqMode = true;
    bool filling = true;
    EditorSupport::FocusMark focusMark;
};

#endif // INPUTVIEW_H
