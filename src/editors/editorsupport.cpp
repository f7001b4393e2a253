/*
 * Implements the editors' shared helpers. The unit texts append a suffix to AllData::numberText,
 * and the focus mark restyles edits. Small readers map the current page to an input, clamp raw
 * values and parse typed numbers.
 */
#include "editorsupport.h"

#include "alldata.h"
#include "pagestyles.h"

#include <QLineEdit>

#include <cmath>

namespace EditorSupport
{

namespace
{
QString withUnit(double value, const char *unit)
{
    return AllData::numberText(value) + QLatin1String(unit);
}
} // namespace

QString dbText(double db)
{
    return withUnit(db, "dB");
}

QString dbuText(double dbu)
{
    return withUnit(dbu, "dBu");
}

QString msText(double ms)
{
    return withUnit(ms, "ms");
}

QString metreText(double metres)
{
    return withUnit(metres, "m");
}

QString percentText(double percent)
{
    return withUnit(percent, "%");
}

QString plainText(double value)
{
    return AllData::numberText(value);
}

QString levelText(int raw)
{
    return AllData::gainText(raw);
}

bool FocusMark::moveTo(QLineEdit *edit)
{
    // Marking the edit already marked does nothing and reports no move, so callers can test the
    // result.
    if (edit == m_marked)
        return false;
    // The previous edit loses its whole style sheet, not just the mark.
    if (m_marked)
        m_marked->setStyleSheet(QString());
    m_marked = edit;
    if (m_marked)
        m_marked->setStyleSheet(QLatin1String(PageStyles::focusMarkedEdit));
    return true;
}

int currentInput()
{
    // For example, the page FirstInputPage + 2 gives input 2, and any page that is not an input
    // page gives -1.
    return AllData::isInputPage(AllData::currentPage) ? AllData::currentPage - FirstInputPage : -1;
}

int withinRange(int value, int minimum, int maximum)
{
    return qBound(minimum, value, maximum);
}

void setStyleSheetIfChanged(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

double typedNumber(const QString &text)
{
    QString kept;
    for (const QChar c : text) {
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.'))
            kept.append(c);
    }
    bool ok = false;
    const double value = kept.toDouble(&ok);
    return ok ? value : 0.0;
}

int typedHz(const QString &text)
{
    const double hz = typedNumber(text);
    // The clamp keeps the rounded value within int range, so "5e12" (read as 512) and huge digit
    // strings both convert safely.
    return int(std::lround(qBound(-1.0e9, hz, 1.0e9)));
}

} // namespace EditorSupport
