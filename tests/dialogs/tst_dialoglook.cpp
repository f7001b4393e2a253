// How the set-up dialogs read at the sizes the main window gives them: no
// button on a frame, ticks that show, in both languages.

#include "dialogfixture.h"
#include "testmain.h"
#include "variants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

using namespace dialogs;

namespace
{

// Room between a button and the edges of the panel it sits on: clear of the
// panels' 2 px borders and of the sub-window's frame.
constexpr int clearance = 4;

// Mean difference of grey level, 0 to 255, between two pictures of one size.
double meanGreyDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

QImage indicatorOf(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    return box->grab(indicator).toImage();
}

} // namespace

class TestDialogLook : public DialogWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase() { useOwnDirectory(); }
    void init() { openDialogWindow(); }
    void cleanup() { closeDialogWindow(); }

    void buttonsClearOfFrames_data();
    void buttonsClearOfFrames();
    void ticksShow_data();
    void ticksShow();
};

void TestDialogLook::buttonsClearOfFrames_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QByteArray>("variant");
    QTest::addColumn<int>("language");
    // Both reset buttons sit on the link dialog's panel, so every link row checks the pair
    // together.
    const QStringList resets{"pushButton_InputMarshal", "pushButton_OutMarshal"};
    for (int language : {0, 1}) {
        const char *name = language == 0 ? "Chinese" : "English";
        for (const variants::Variant &v : variants::all())
            QTest::addRow("link, variant %d, %s", v.code, name)
                << 2 << "LinkSettingView"
                << "widget_LinkSetting" << resets << v.handshake << language;
        QTest::addRow("copy, %s", name)
            << 3 << "CopyParamView"
            << "widget_CopyParam" << QStringList{"pushButton_Copy"} << hex("0100") << language;
        QTest::addRow("store, %s", name)
            << 0 << "ModeSettingView"
            << "widget_ModeSetting" << QStringList{"pushButton_Next"} << hex("0100") << language;
    }
}

void TestDialogLook::buttonsClearOfFrames()
{
    QFETCH(int, tool);
    QFETCH(QString, dialog);
    QFETCH(QString, panel);
    QFETCH(QStringList, buttons);
    QFETCH(QByteArray, variant);
    QFETCH(int, language);
    // The variant is set before the view opens, so the dialog is shown as that variant lays it
    // out; the rows differ only in this and the language.
    AllData::DeviceType = variant;
    useLanguage(language);
    QWidget *view = openedView<QWidget>(tool, qPrintable(dialog));
    QVERIFY(view);
    auto *face = view->findChild<QWidget *>(panel);
    QVERIFY(face);
    // Geometry read before the view is exposed may not be the size the layout finally gives, so
    // the check waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // The panel's rect is shrunk by the clearance on every side. A 400×300 panel gives a room of
    // (4,4) sized 392×292, so a button touching the panel's 2 px border, or a sub-window frame
    // drawn over it, fails.
    const QRect room = face->rect().adjusted(clearance, clearance, -clearance, -clearance);
    for (const QString &name : buttons) {
        // A missing or hidden button fails under its own name instead of passing unchecked.
        auto *button = view->findChild<QPushButton *>(name);
        QVERIFY2(button && button->isVisible(), qPrintable(name));
        // Buttons may sit in nested layouts, so the top-left is mapped into the panel's
        // coordinates before it is compared with the room.
        const QRect place(button->mapTo(face, QPoint(0, 0)), button->size());
        QVERIFY2(room.contains(place),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on a face of %6x%7")
                                .arg(name)
                                .arg(place.x())
                                .arg(place.y())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(face->width())
                                .arg(face->height())));
    }
}

// The kind is used as the combo's index: 0 shows the boxes for inputs, 1 for outputs.
void TestDialogLook::ticksShow_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("inputs") << 0;
    QTest::newRow("outputs") << 1;
}

// A tick must change the box as plainly as the panel's text stands out.
void TestDialogLook::ticksShow()
{
    QFETCH(int, kind);
    QWidget *view = openedView<QWidget>(3, "CopyParamView");
    QVERIFY(view);
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // Switching the combo decides which check boxes are visible; the hidden set is skipped below.
    view->findChild<QComboBox *>("comboBox_InputOut")->setCurrentIndex(kind);
    const QList<QCheckBox *> boxes = view->findChildren<QCheckBox *>();
    // A floor on the count keeps the loop from passing when the dialog shows too few boxes.
    QVERIFY(boxes.size() >= 8);
    for (QCheckBox *box : boxes) {
        // Hidden boxes are skipped, since grabbing a widget that is not shown says nothing about
        // how it looks.
        if (!box->isVisible())
            continue;
        // Both grabs use the same style rect, so the two images have one size; the state is set
        // each time so a box that starts ticked is still compared.
        box->setChecked(false);
        const QImage clear = indicatorOf(box);
        box->setChecked(true);
        const QImage ticked = indicatorOf(box);
        QVERIFY(!clear.isNull() && clear.size() == ticked.size());
        // The images are equal in size, which meanGreyDifference needs, because it reads b at a's
        // coordinates. If half the pixels of a 10×10 indicator go from 255 to 0, the result is 50
        // × 255 / 100 = 127.5.
        const double difference = meanGreyDifference(clear, ticked);
        // A mean of 60 grey levels out of 255 is the floor; a tick in a colour close to the box
        // face stays below it.
        QVERIFY2(difference >= 60,
                 qPrintable(QStringLiteral("%1: %2").arg(box->objectName()).arg(difference)));
    }
}

VELMORA_TEST_MAIN(TestDialogLook)
#include "tst_dialoglook.moc"
