#ifndef PAGESTACK_H
#define PAGESTACK_H

#include <QStackedWidget>

// A stacked widget whose pages a form builds directly inside it. uic builds
// the pages of a QStackedWidget without a parent and then moves each into the
// stack, and the move styles the whole page a second time under the style
// sheets around the stack; a page built in place is styled once. Forms name
// it as a plain widget, so that uic gives the pages the stack as parent; the
// owner stacks them with adoptPages() right after setupUi.
class PageStack : public QStackedWidget
{
    Q_OBJECT

public:
    explicit PageStack(QWidget *parent = nullptr);

    // Stacks the child widgets that are not pages yet, in the order they were
    // built; the first page becomes the current one.
    void adoptPages();
};

#endif // PAGESTACK_H
