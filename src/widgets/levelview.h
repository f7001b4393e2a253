#ifndef LEVELVIEW_H
#define LEVELVIEW_H

#include <QWidget>

class QLabel;

namespace Ui
{
class LevelView;
}

// Six-lamp level meter; the host decides how many lamps are lit.
class LevelView : public QWidget
{
    Q_OBJECT

public:
    explicit LevelView(QWidget *parent = nullptr);
    ~LevelView() override;

    void setLevel(int n);

private:
    QLabel *lamp(int row) const;

    Ui::LevelView *ui;
};

#endif // LEVELVIEW_H
