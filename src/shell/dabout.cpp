/*
 * Builds the about box and fills its text browser once from the product name, version and date
 * held in AllData.
 */
#include "dabout.h"
#include "ui_dabout.h"

#include "alldata.h"

#include <QIcon>
#include <QLabel>

DAbout::DAbout(QWidget *parent) : QDialog(parent), ui(new Ui::DAbout)
{
    ui->setupUi(this);
    // Clears the context-help button flag from the dialog's title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(":/img/image/logo.png"));
    ui->textBrowser->setPlainText(QLabel::tr("型号：") + AllData::productName + "\n\n" +
                                  QLabel::tr("版本：") + AllData::versionText + "\n\n" +
                                  QLabel::tr("日期：") + AllData::releaseDate);
}

DAbout::~DAbout()
{
    delete ui;
}
