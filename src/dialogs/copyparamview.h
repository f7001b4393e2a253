#ifndef COPYPARAMVIEW_H
#define COPYPARAMVIEW_H

#include <QWidget>

// Copy dialog. For now only what the main window relies on; the channel lists
// and parameter groups come with the dialog itself.
class CopyParamView : public QWidget
{
    Q_OBJECT

public:
    explicit CopyParamView(QWidget *parent = nullptr);

    void fillChannelCombos();

signals:
    void sigCopyCHValue(int kind, int target);
    void sigChannelUpdate();
};

#endif // COPYPARAMVIEW_H
