/*
 * Lights a six-lamp meter from the bottom up by giving each label either a grey or a coloured
 * style sheet.
 */
#include "levelview.h"

#include "ui_levelview.h"

namespace
{
constexpr int lampCount = 6;
const char *const lampOff = "QLabel{background-color: rgb(184, 184, 184);}";
const char *const lampOn = "QLabel{background-color: rgb(18, 162, 179);}";
} // namespace

LevelView::LevelView(QWidget *parent) : QWidget(parent), ui(new Ui::LevelView)
{
    ui->setupUi(this);
    setLevel(0);
}

LevelView::~LevelView()
{
    delete ui;
}

// Row 1 is the top lamp ("CLIP"), row 6 the bottom one.
QLabel *LevelView::lamp(int row) const
{
    QLabel *const lamps[lampCount] = {ui->label_Level1, ui->label_Level2, ui->label_Level3,
                                      ui->label_Level4, ui->label_Level5, ui->label_Level6};
    return lamps[row - 1];
}

void LevelView::setLevel(int n)
{
    if (n < 0 || n > lampCount)
        return;
    for (int row = 1; row <= lampCount; ++row)
        lamp(row)->setStyleSheet(row > lampCount - n ? lampOn : lampOff);
}
