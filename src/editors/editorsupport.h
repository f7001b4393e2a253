#ifndef EDITORSUPPORT_H
#define EDITORSUPPORT_H

#include <QString>

class QLineEdit;

// Conventions every editor page and panel shares.
namespace EditorSupport
{

// The pages' number texts: "%1dB", "%1dBu", "%1ms", "%1m", "%1%" and "%1",
// at most six significant digits, no trailing zeros.
QString dbText(double db);
QString dbuText(double dbu);
QString msText(double ms);
QString metreText(double metres);
QString percentText(double percent);
QString plainText(double value);
// Output or input level: raw 0 is "Off".
QString levelText(int raw);

// Clears an editor's filling flag while it writes its own widgets, so that
// its value slots ignore the changes it makes itself; set again on leaving.
class WidgetWriteScope
{
public:
    explicit WidgetWriteScope(bool &filling) : m_filling(filling), m_was(filling)
    {
        m_filling = false;
    }
    ~WidgetWriteScope() { m_filling = m_was; }
    WidgetWriteScope(const WidgetWriteScope &) = delete;
    WidgetWriteScope &operator=(const WidgetWriteScope &) = delete;

private:
    bool &m_filling;
    bool m_was;
};

// The yellow focus mark: at most one numeric edit of a page carries it.
class FocusMark
{
public:
    // Marks edit (nullptr only removes the mark); true when the mark moved.
    bool moveTo(QLineEdit *edit);
    void clear() { moveTo(nullptr); }
    QLineEdit *marked() const { return m_marked; }

private:
    QLineEdit *m_marked = nullptr;
};

} // namespace EditorSupport

#endif // EDITORSUPPORT_H

namespace EditorSupport
{

// A typed number read as the store's text readers do (only digits, '-' and
// '.' count; no number gives 0), kept in double precision so that decimal
// steps such as tenths land exactly.
double typedNumber(const QString &text);

// A typed frequency: the nearest whole Hz.
int typedHz(const QString &text);

} // namespace EditorSupport
