#ifndef DELAYEDVIEW_H
#define DELAYEDVIEW_H

#include "comdata.h"
#include "commandsender.h"
#include "editorsupport.h"

#include <QString>
#include <QWidget>

class DLineEdit;
class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace Ui
{
class DelayedView;
}

// Delay page: delay, polarity and anti-feedback of every channel at once,
// with the routes shown read-only between the input and output columns.
class DelayedView : public QWidget, public CommandSender<DelayedView>
{
    Q_OBJECT

public:
    static constexpr int ChannelCount = 12; // inputs A-D, then outputs 1-8

    explicit DelayedView(QWidget *parent = nullptr);
    ~DelayedView() override;

    void refreshFromData();
    void applyDeviceType();

    // Stored delay (tenths of a millisecond) of a typed millisecond text:
    // limited to 0..50 ms, finer digits than tenths dropped.
    static int delayOfTypedText(const QString &text);

signals:
    void sigDisposeData(QString device, ComData &command);

private slots:
    void onInputPhaseClicked(int num);
    void onOutPhaseClicked(int num);
    void onInputNpiseClicked(int num);
    void onInputDelayEditingFinished(int num);
    void onOutDelayEditingFinished(int num);
    void onClicked();
    void onLineEditValue_IN(int num, int Value);
    void onLineEditValue_OUT(int num, int Value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One channel row; index 0-3 inputs A-D, 4-11 outputs 1-8.
    struct Row {
        DLineEdit *delay = nullptr;
        QLineEdit *distance = nullptr;
        QCheckBox *phase = nullptr;
        QCheckBox *antiFeedback = nullptr; // inputs only
        QGroupBox *delayBox = nullptr;
        QGroupBox *phaseBox = nullptr;
        QGroupBox *antiFeedbackBox = nullptr;
        QGroupBox *anchor = nullptr; // the box bordering the routing display
    };

    void initWidget();
    void initConnect();
    void retranslate();
    void updateFocusEdit();
    DLineEdit *getFocusEditObj(int index) const;
    void refreshRouteLines();
    void placePorts();

    // Row index of a slot's channel, and the record fields of a row.
    static int rowOf(bool output, int num) { return output ? num + 4 : num; }
    static qint16 &delayOf(int row);
    static quint8 &phaseOf(int row);
    // Copies a row's field (a LinkKind) to its link group through the store;
    // returns the rows of the other members.
    static QList<int> propagateToGroup(int row, int kind);

    void showDelay(int row);
    void storeDelay(int row, int value);
    void togglePhase(int row);

    Ui::DelayedView *ui;
    bool m_filling = false;
    EditorSupport::FocusMark m_focusMark;
    Row m_rows[ChannelCount];
};

#endif // DELAYEDVIEW_H
