#ifndef OUTVIEW_H
#define OUTVIEW_H

#include "channelbuttonrow.h"
#include "comdata.h"
#include "commandsender.h"
#include "editorsupport.h"
#include "eqcurveblock.h"
#include "geq_param.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class DLineEdit;
class QComboBox;
class QSlider;
class QToolButton;

namespace Ui
{
class OutView;
}

// Output editor page: parametric EQ, crossovers, limiter and level of the
// output the current page names. Every edit goes into that output's record,
// to its link group, and to the device as one command.
class OutView : public QWidget, public CommandSender<OutView>
{
    Q_OBJECT

public:
    explicit OutView(QWidget *parent = nullptr);
    ~OutView() override;

    void refreshChannel(int out);
    void applyDeviceType();
    QToolButton *channelButton(int i) const;

    // Filter combo index of a stored filter code; codes the list does not
    // hold show as "OFF".
    static int filterIndexOfCode(int code);
    static int filterCodeOfIndex(int index);

signals:
    void sigOutCHDataChange(int page);
    void sigDisposeData(QString device, ComData &command);

public slots:
    void onSliderValueChanged(int num);
    void onFreqEditingFinished(int num);
    void onGainEditingFinished(int num);
    void onQEditingFinished(int num);
    void onOutCompSliderValueChanged(int num);
    void onOutEditingFinished(int num);
    void onLineEditValue_Comp(int num, int Value);
    void onLineEditValue_EqG(int num, int Value);
    void onLineEditValue_EqQ(int num, int Value);
    void onLineEditValue_EqF(int num, int Value);
    void onLineEditValue_Lcut(int num, int Value);
    void onLineEditValue_Hcut(int num, int Value);
    void onLineEditValue_OUT(int num, int Value);
    void onUpdateLevel();

protected slots:
    void EQ_ValueChange(GEQ_Param Param);
    void onSelectChang(int num);

private slots:
    void on_comboBox_HighType_currentIndexChanged(int index);
    void on_comboBox_LowType_currentIndexChanged(int index);
    void on_lineEdit_HighFreq_editingFinished();
    void on_lineEdit_LowFreq_editingFinished();
    void onTbtnOutCHClicked(int num);
    void on_pushButton_CompressorReset_clicked();
    void on_pushButton_StraightIn_clicked();
    void onTypecurrentIndexChanged(int num);
    void on_pushButton_PEQReset_clicked();
    void on_verticalSlider_Out_valueChanged(int value);
    void onOutputEditFinished();

protected:
    void changeEvent(QEvent *event) override;

private:
    static constexpr int FocusEditCount = 33;

    void initWidget();
    void placeZeroDbMark();
    void initConnect();
    void retranslate();
    void updateFocusEdit();
    DLineEdit *getFocusEditObj(int index) const;

    // The output the current page names and its wire channel; -1 while no
    // output page is current.
    int outIndex() const;
    int wireChannel() const;

    // Widget writers: each shows one stored value (texts, stepped values, faders).
    void showBand(int band);
    void showBandGain(int band, bool withFader);
    void showBandQ(int band);
    void showLimiter(int control, bool withFader);
    void showLevel(int out, bool withFader);
    void showLevelText(int out);
    void showCrossoverFreq(int side);
    void showBypass();
    void fillCurveBlock();
    void drawLimiterCurve();

    void chartSelectGain(int band);
    void chartSelectFreq(int band);
    void chartSelectQ(int band);
    void chartCrossover(int side);

    // The shared tail of every band, crossover, limiter and level edit.
    void storeBandGain(int band, int raw);
    void finishBandEdit(int band, int linkKind);
    void storeCrossoverFreq(int side, int hz, bool fromChart);
    void storeFilterType(int side, int index);
    void storeLimiter(int control, int raw, bool withFader);
    void storeLevel(int out, int raw, bool withFader);

    Ui::OutView *ui;
    bool m_filling = false;
    int m_out = 0; // the output the widgets show
    EqCurveBlock m_curve;
    EditorSupport::FocusMark m_focusMark;
    QStringList m_bandTypes;
    QStringList m_filterTypes;
    ChannelButtonRow m_channelButtons;

    QSlider *m_bandFader[9] = {};
    DLineEdit *m_bandGain[9] = {};
    DLineEdit *m_bandFreq[9] = {};
    DLineEdit *m_bandQ[9] = {};
    QComboBox *m_bandType[9] = {};
    DLineEdit *m_limiterEdit[3] = {};
    QSlider *m_limiterFader[3] = {};
};

#endif // OUTVIEW_H
