#include "modesettingview.h"

#include "appevent.h"

#include <QLabel>
#include <QVBoxLayout>

int ModeSettingView::currentMode = 0;

ModeSettingView::ModeSettingView(QWidget *parent) : QWidget(parent), m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("ModeSettingView"));
    m_title->setObjectName(QStringLiteral("label_Title"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);

    // A recall dissolves the groups of both kinds.
    connect(this, &ModeSettingView::sigInputNoLink, AppEvent::instance(),
            &AppEvent::sigInputNoLink);
    connect(this, &ModeSettingView::sigOutLinkCH, AppEvent::instance(), &AppEvent::sigOutNoLink);
}

void ModeSettingView::setSaveMode(bool save)
{
    m_saveMode = save;
}

void ModeSettingView::setTitleText(const QString &text)
{
    m_title->setText(text);
}

void ModeSettingView::setCurrentMode(int mode)
{
    currentMode = mode;
}
