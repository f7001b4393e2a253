#ifndef LINKSETTINGVIEW_H
#define LINKSETTINGVIEW_H

#include <QWidget>

class QLabel;
class QToolButton;

namespace Ui
{
class LinkSettingView;
}

// Link-group dialog: two triangular grids, one for the inputs and one for the
// outputs. Row X holds a button (X, Y) for every channel Y from X on; the
// button that is Y's owner says which group Y is in ((Y, Y): its own head).
// A press rewrites that kind's group lists and announces it; a reset clears
// that kind's link bytes. The work area turns both into link bytes, boxes and
// the device's link table.
class LinkSettingView : public QWidget
{
    Q_OBJECT

public:
    explicit LinkSettingView(QWidget *parent = nullptr);
    ~LinkSettingView() override;

    // Grid state from the link bytes; no list changes, no signal.
    void rebuildLinkGrid();
    // Shows the rows and columns of the channels the device has.
    void applyDeviceType();
    void retranslate();

    // The button at a grid position; nullptr outside the grid.
    QToolButton *inputButtonAt(int position) const;
    QToolButton *outputButtonAt(int position) const;

    // Appends the position's column channel to its row's group list.
    static void addInputMember(int position);
    static void addOutputMember(int position);

signals:
    void sigInputLinkCH();
    void sigOutLinkCH();
    void sigInputNoLink();
    void sigOutNoLink();

public slots:
    void onToolButtonClicked(int num);
    void onOutToolButtonClicked(int num);
    void on_pushButton_InputMarshal_clicked();
    void on_pushButton_OutMarshal_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Grid;

    void initConnect();
    Grid inputGrid() const;
    Grid outputGrid() const;
    void press(const Grid &grid, int position);
    void releaseFormerMembers(const Grid &grid);
    void fillGroupLists(const Grid &grid);
    void showPressed(const Grid &grid);
    void resetGrid(const Grid &grid);
    void ownersFromLinkBytes(const Grid &grid);
    void showChannels(const Grid &grid, int shown);

    Ui::LinkSettingView *ui;
    QList<QToolButton *> inputButtons;
    QList<QToolButton *> outputButtons;
    QList<QLabel *> inputLabels;
    QList<QLabel *> outputLabels;
};

#endif // LINKSETTINGVIEW_H
