#ifndef WORKAREAFIXTURE_H
#define WORKAREAFIXTURE_H

// Shared helpers of the work-area tests: a clean store, the frames a view
// hands to the outgoing-data handler, and an answerer for the modal windows
// (file dialogs, message boxes, context menus) that run their own loops.

#include "alldata.h"
#include "comdata.h"
#include "messageboxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QRadioButton>
#include <QSettings>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

namespace workarea
{

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// A child by object name; a missing one ends the run at once, since every
// later step would only fail on a null pointer.
template <typename T> T *requireChild(const QObject *in, const QString &name)
{
    T *widget = in->findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    return widget;
}

// Types into an edit as a user does: the old text cleared, the new one
// confirmed with Return.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

inline void resetStore()
{
    AllData::ChData = ChDataBlock();
    AllData::currentPage = 0;
    AllData::previousPage = 0;
    AllData::currentDevice.clear();
    AllData::DeviceType.clear();
    AllData::importImage.clear();
    AllData::language = 0;
    AllData::productName = QStringLiteral("Velmora");
    for (int &level : AllData::levels)
        level = 0;
}

// File dialogs remember folders in the user's Qt settings; each test run
// keeps its own, so no run depends on what an earlier one left behind.
inline void isolateUserSettings(const QString &folder)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

// The payload of a request frame, after checking its header, length and sum;
// empty when the frame is malformed.
inline QByteArray payloadOf(const QByteArray &frame)
{
    if (frame.size() < 7 || !frame.startsWith(hex("AD2156")))
        return {};
    const int length = quint8(frame.at(4)) | quint8(frame.at(5)) << 8;
    if (frame.size() != 6 + length + 1)
        return {};
    const QByteArray payload = frame.mid(6, length);
    quint8 sum = 0;
    for (char byte : payload)
        sum = quint8(sum + quint8(byte));
    return quint8(frame.back()) == sum ? payload : QByteArray();
}

// Every frame a view emits with sigDisposeData, as (device, payload).
class FrameLog
{
public:
    template <typename View> explicit FrameLog(View *view)
    {
        QObject::connect(view, &View::sigDisposeData, view, [this](QString device, ComData &data) {
            devices << device;
            payloads << payloadOf(data.data);
        });
    }

    QStringList devices;
    QList<QByteArray> payloads;
};

// Answers modal windows as they open, one scripted answer at a time. Message
// boxes get "Yes" where they have it, else "OK".
class ModalAnswerer : public MessageBoxAnswerer
{
public:
    ModalAnswerer() : MessageBoxAnswerer({QMessageBox::Yes, QMessageBox::Ok})
    {
        // The overwrite question of a save dialog is not the program's own.
        unrecorded = [](const QMessageBox *box) {
            return qobject_cast<QFileDialog *>(box->parentWidget()) != nullptr;
        };
        connect(&poll, &QTimer::timeout, this, [this] { answerDialogsAndMenus(); });
        poll.start(10);
    }

    // File dialogs take the next queued path; an empty one cancels.
    void chooseFile(const QString &path) { files.enqueue(path); }
    // Context menus trigger the next queued action text.
    void chooseMenuEntry(const QString &text) { menuEntries.enqueue(text); }

    int fileDialogs = 0;

private:
    void answerDialogsAndMenus()
    {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            if (!menuEntries.isEmpty())
                triggerMenuEntry(menu, menuEntries.dequeue());
            return;
        }
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!window->isVisible())
                continue;
            if (auto *dialog = qobject_cast<QFileDialog *>(window)) {
                ++fileDialogs;
                answerFileDialog(dialog, files.isEmpty() ? QString() : files.dequeue());
                return;
            }
        }
    }

    // The path goes into the name field as a user would type it, and the
    // dialog closes at once: its folder model, still filling in behind it,
    // gets no chance to change the choice.
    static void answerFileDialog(QFileDialog *dialog, const QString &path)
    {
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        for (auto *view : dialog->findChildren<QAbstractItemView *>()) {
            if (view->selectionModel())
                view->selectionModel()->clear();
        }
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(path);
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
    }

    static void triggerMenuEntry(QMenu *menu, const QString &text)
    {
        const auto actions = menu->actions();
        for (QAction *action : actions) {
            if (action->text() == text) {
                action->trigger();
                break;
            }
        }
        menu->close();
    }

    QTimer poll;
    QQueue<QString> files;
    QQueue<QString> menuEntries;
};

// A click where a user clicks a radio button: on its indicator and text, not
// on the empty width the layout may give it beyond them.
inline void clickRadio(QRadioButton *radio)
{
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    const QRect target =
        radio->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, radio);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, target.center());
}

// The same for a check box: a click on its indicator and text.
inline void clickCheckBox(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    const QRect target = box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, target.center());
}

// The port centre of an input (dynamics button row) or output (gain button
// row) on the home page's routing overlay, in the overlay's coordinates.
inline QPoint routePort(QWidget *homePage, bool input, int channel)
{
    auto *overlay = homePage->findChild<QWidget *>(QStringLiteral("widget_Line"));
    const QString name = input
                             ? QStringLiteral("pushButton_Compressors%1").arg(QChar('A' + channel))
                             : QStringLiteral("pushButton_OutGain%1").arg(channel + 1);
    auto *anchor = homePage->findChild<QWidget *>(name);
    const QPoint centre((anchor->width() - 1) / 2, (anchor->height() - 1) / 2);
    const int y = overlay->mapFromGlobal(anchor->mapToGlobal(centre)).y();
    return QPoint(input ? 10 : overlay->width() - 10, y);
}

// Whether the overlay, painted on its own (no other widget of the page gets
// painted), shows a line of the colour half way between the two ports.
inline bool routeLineShown(QWidget *homePage, int input, int output, const QColor &colour)
{
    auto *overlay = homePage->findChild<QWidget *>(QStringLiteral("widget_Line"));
    const QImage image = overlay->grab().toImage();
    const QPoint middle =
        (routePort(homePage, true, input) + routePort(homePage, false, output)) / 2;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor seen = image.pixelColor(middle + QPoint(dx, dy));
            if (seen.alpha() > 200 && qAbs(seen.red() - colour.red()) < 60 &&
                qAbs(seen.green() - colour.green()) < 60 && qAbs(seen.blue() - colour.blue()) < 60)
                return true;
        }
    }
    return false;
}

} // namespace workarea

#endif // WORKAREAFIXTURE_H
