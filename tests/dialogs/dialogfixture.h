#ifndef DIALOGFIXTURE_H
#define DIALOGFIXTURE_H

// Shared steps of the set-up dialog tests: a connected main window, the
// dialogs it opens from the tool bar, and message boxes answered as a test
// asks.

#include "../shell/shellwindowtest.h"

#include <QMdiSubWindow>
#include <QToolButton>
#include <QTranslator>

namespace dialogs
{

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Header fields in the parameter image.
constexpr int headerOffset =
    AllData::InputCount * AllData::InputBlockSize + AllData::OutputCount * AllData::OutputBlockSize;
constexpr int linkInOffset = headerOffset + 3;
constexpr int curModeOffset = headerOffset + 15;
constexpr int passLockOffset = headerOffset + 23;
constexpr int keyLockOffset = headerOffset + 24;

// A device image of arbitrary values with both locks off, the given link
// bytes (four input bytes, then eight output bytes) and current mode.
inline QByteArray deviceImageWith(quint32 seed, const QByteArray &linkBytes, int mode = 3)
{
    QByteArray image = connection::deviceImage(seed);
    image.replace(linkInOffset, linkBytes.size(), linkBytes);
    image[curModeOffset] = char(mode);
    image[passLockOffset] = 0;
    image[keyLockOffset] = 0;
    return image;
}

// A main window with the dialogs reached through its tool bar.
class DialogWindowTest : public ShellWindowTest
{
protected:
    // Connected to the simulated device holding deviceImageWith(seed,
    // linkBytes, mode): no link groups unless given.
    void connectWithImage(FakeProcessor &fake, quint32 seed,
                          const QByteArray &linkBytes = QByteArray(12, 0), int mode = 3)
    {
        fake.setImage(deviceImageWith(seed, linkBytes, mode));
        connectTo(fake);
    }

    // The window, with the work area's frames (the link table) recorded too.
    void openDialogWindow()
    {
        openWindow();
        connect(work, &FunctionView::sigDisposeData, this,
                [this](const QString &, ComData &frame) { sent << frame.data; });
    }

    void useLanguage(int num)
    {
        if (!translator) {
            translator = std::make_unique<QTranslator>();
            window->setTranslator(translator.get());
        }
        window->applyLanguage(num);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    void pressTool(int button)
    {
        QToolButton *tool = work->toolButtonAt(button);
        QVERIFY(tool);
        tool->click();
    }

    QMdiSubWindow *subWindowOf(const char *className) const
    {
        for (QMdiSubWindow *sub : area->subWindowList())
            if (sub->widget() && sub->widget()->inherits(className))
                return sub;
        return nullptr;
    }

    template <typename View> View *openedView(int button, const char *className)
    {
        pressTool(button);
        QMdiSubWindow *sub = subWindowOf(className);
        return sub ? qobject_cast<View *>(sub->widget()) : nullptr;
    }

    // Message boxes answered as queued instead of by the reader.
    void answerBoxesAsQueued()
    {
        reader.reset();
        answerer = std::make_unique<MessageBoxAnswerer>();
    }

    void closeDialogWindow()
    {
        answerer.reset();
        closeWindow();
        if (translator) {
            QApplication::removeTranslator(translator.get());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            translator.reset();
        }
    }

    std::unique_ptr<MessageBoxAnswerer> answerer;
    std::unique_ptr<QTranslator> translator;
};

inline QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace dialogs

#endif // DIALOGFIXTURE_H
