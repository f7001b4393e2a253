#ifndef COPYPARAMVIEW_H
#define COPYPARAMVIEW_H

#include <QStringList>
#include <QWidget>

class QCheckBox;

namespace Ui
{
class CopyParamView;
}

// Copies chosen groups of parameters from one channel to another of the same
// kind in ChData, then reports the target so that the main window sends its
// whole block and refreshes the work area.
class CopyParamView : public QWidget
{
    Q_OBJECT

public:
    explicit CopyParamView(QWidget *parent = nullptr);
    ~CopyParamView() override;

    // Source and target lists for the chosen kind and the device variant.
    void fillChannelCombos();
    // After a handshake: the lists follow a changed variant, also while the
    // dialog is open; an unchanged one keeps the user's choice.
    void applyDeviceType();

signals:
    void sigChannelUpdate();
    // kind 1 inputs, 0 outputs; target within its kind.
    void sigCopyCHValue(int kind, int target);

public slots:
    void on_comboBox_InputOut_currentIndexChanged(int index);
    void on_comboBox_Source_currentIndexChanged(int index);
    void on_comboBox_Target_currentIndexChanged(int index);
    void on_pushButton_Copy_clicked();
    void on_checkBox_AllCheck_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initWidget();
    void retranslate();
    void showKindBoxes(int kind);
    void copyChannel(int source, int target);
    bool refuseMissingChannel(int sourceWire, int targetWire);
    int checkedModules() const;
    QList<QCheckBox *> moduleBoxes() const;
    bool anyShownModuleChecked() const;
    QString channelName(int channel) const;

    Ui::CopyParamView *ui;
    // In the language the dialog was built in; the question uses them.
    QStringList kindNames;
    QStringList inputNames;
    QStringList outputNames;
    bool widgetsReady = false;
    // The variant the lists were filled for.
    int listedVariant = 0;
};

#endif // COPYPARAMVIEW_H
