/*
 * Declares the graphic-EQ panel, whose record is the current input's entry in
 * AllData::ChData.InCh. Its slots store a change, pass it on through the link pass and
 * CommandSender, and signal the input page. The filling flag, cleared while the panel writes its
 * own widgets, keeps those writes from being stored or sent.
 */
#ifndef EQSLIDERVIEW_H
#define EQSLIDERVIEW_H

#include "alldata.h"
#include "comdata.h"
#include "commandsender.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QSlider;

namespace Ui
{
class EQSliderView;
}

// Graphic-EQ panel of the input page: 28 band faders, the band Q type,
// straight-through and reset for the input the current page names.
class EQSliderView : public QWidget, public CommandSender<EQSliderView>
{
    Q_OBJECT

public:
    explicit EQSliderView(QWidget *parent = nullptr);
    ~EQSliderView() override;

    // Channels outside 0..InputCount-1 are ignored.
    void refreshChannel(int n);
    QSlider *bandSlider(int band) const;

signals:
    void sigGEQequalizerValueChanged(int num);
    void sigDisposeData(QString device, ComData &command);
    void sigEQrestoration();
    void sigPass();
    void sigGEqQType(int num);
    void sigClearFocus();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void onSliderValueChanged(int num);
    void on_comboBox_QType_currentIndexChanged(int index);
    void on_pushButton_Restoration_clicked();
    void on_pushButton_StraightIn_clicked();

private:
    void findBandSliders();
    void initWidget();
    void placeScaleLabels();
    void initConnect();
    void retranslate();
    void showBypass(quint8 bypass);

    Ui::EQSliderView *ui;
    // Filled by findBandSliders from the form's named sliders; null where no slider has the name.
    QSlider *bandSliders[AllData::GeqBands] = {};
    QStringList qTypeNames;
    // True lets the slots store and send; false while the panel writes its own widgets.
    bool filling = true;
};

#endif // EQSLIDERVIEW_H
