#ifndef EDITORSUPPORT_H
#define EDITORSUPPORT_H

#include <QLineEdit>
#include <QString>

class QWidget;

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

    // Moves the mark to the first of count edits (editAt(i)) that has the
    // keyboard focus and returns its index; with none focused the mark goes
    // and -1 is returned.
    template <class EditAt> int moveToFocused(int count, EditAt editAt)
    {
        for (int i = 0; i < count; ++i) {
            QLineEdit *edit = editAt(i);
            if (edit && edit->hasFocus()) {
                moveTo(edit);
                return i;
            }
        }
        clear();
        return -1;
    }

private:
    QLineEdit *m_marked = nullptr;
};

// The input the current page names (0-3), or -1 while it names none: the
// input page's panels edit that input's record.
int currentInput();

// A raw value from an image or a file limited to the range a widget steps or
// indexes over.
int withinRange(int value, int minimum, int maximum);

// Sets a style sheet only when it differs: restyling a widget costs even
// when the sheet is the same.
void setStyleSheetIfChanged(QWidget *widget, const QString &sheet);

// A typed number read as the store's text readers do (only digits, '-' and
// '.' count; no number gives 0), kept in double precision so that decimal
// steps such as tenths land exactly.
double typedNumber(const QString &text);

// A typed frequency: the nearest whole Hz.
int typedHz(const QString &text);

} // namespace EditorSupport

#endif // EDITORSUPPORT_H
