// The home page: mutes, gains, signal source and generator, focus mark,
// routing on the overlay, level meters and device variants.

#include "testmain.h"
#include "workareafixture.h"

#include "startup.h"

#include "dlineedit.h"
#include "homepageview.h"
#include "tqwidget.h"
#include "variants.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using namespace workarea;

namespace
{

// Style sheets a mute button shows: red when muted, white when not. focusMark is the style an edit
// carries while it holds the page's focus mark.
const QString red = QStringLiteral("QPushButton{background-color: rgb(255, 0, 0);border: 0px;}");
const QString whiteButton =
    QStringLiteral("QPushButton{background-color: rgb(255, 255, 255);border: 0px;}");
const QString focusMark =
    QStringLiteral("background-color: rgb(255, 255, 127);color: rgb(255, 0, 0);");

// Lamps lit on a meter, counted from the bottom.
int litLamps(QWidget *meter)
{
    // Each of the six lamp labels counts as lit when its style sheet contains that colour triple,
    // so the result runs from 0 to 6.
    int lit = 0;
    for (int row = 1; row <= 6; ++row) {
        auto *lamp = meter->findChild<QLabel *>(QStringLiteral("label_Level%1").arg(row));
        lit += lamp->styleSheet().contains("18, 162, 179") ? 1 : 0;
    }
    return lit;
}

} // namespace

// Each test gets a fresh HomePageView: init builds it on a reset store and cleanup deletes it, so
// no test sees another's changes. frames->payloads collects the frames the page sends, and every
// expected list below starts from empty.
class TestHomePageView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startup::registerMetaTypes();
        startup::applyInterfaceFont();
    }
    void init();
    void cleanup();

    void formSizes_data();
    void formSizes();
    void controlsAsBuilt();
    void refreshShowsTheStore();
    void muteTogglesAndCopiesToLinkGroup();
    void faderSendsGain();
    void typedGainLandsOnNearestStep_data();
    void typedGainLandsOnNearestStep();
    void typedGainCopiesToLinkGroupAndSendsOnce();
    void wheelStepsGain();
    void signalSourceSendsOnlyChanges();
    void generatorTypeAndLevel();
    void focusMarkFollowsClicks();
    void dragAddsRoute();
    void deleteRemovesRoute();
    void contextMenuRoutes_data();
    void contextMenuRoutes();
    void bulkFrameOnlyWhenAllRoutesAgree();
    void hiddenChannelsGetNoRoutes();
    void storedRouteChangesRedrawTheOverlay();
    void levelMetersFollowReports_data();
    void levelMetersFollowReports();
    void variantHidesChannels_data();
    void variantHidesChannels();
    void connectionLabelAndLanguage();

private:
    // Looks a widget up by object name under the page through requireChild.
    template <typename T> T *child(const QString &name) { return requireChild<T>(page, name); }
    QPoint inputPort(int input);
    QPoint outputPort(int output);
    void drag(QPoint from, QPoint to);
    void openOverlayMenu(const QString &entry);

    // init makes this the current directory, so any file the page writes lands in it.
    QTemporaryDir dir;
    HomePageView *page = nullptr;
    FrameLog *frames = nullptr;
};

void TestHomePageView::init()
{
    QVERIFY(dir.isValid());
    QDir::setCurrent(dir.path());
    resetStore();
    // Every gain starts at 160, shown as "0", and the generator level at 20. This lets the tests
    // predict one-step moves: one step up from 160 is 161, shown as "0.25".
    for (InChannel &in : AllData::ChData.InCh)
        in.Gain = 160;
    for (OutChannel &out : AllData::ChData.OutCh)
        out.Gain = 160;
    AllData::ChData.GenLevel = 20;
    page = new HomePageView;
    frames = new FrameLog(page);
    // A fixed size lays out the anchor buttons, and so the overlay ports, in the same places on
    // every run.
    page->resize(1290, 640);
    page->refreshFromData();
    page->show();
    // The page must be the active window so that key clicks reach its controls.
    QVERIFY(QTest::qWaitForWindowActive(page));
    // The first paint of the anchor button places the overlay's ports.
    QTRY_VERIFY(!child<TQWidget>("widget_Line")->grab().isNull());
    QCoreApplication::processEvents();
}

void TestHomePageView::cleanup()
{
    // frames is a child of the page and is deleted first. Qt removes a deleted child from its
    // parent, so deleting the page afterwards does not touch it again.
    delete frames;
    delete page;
    page = nullptr;
}

// Inputs 0 to 3 map to compressor buttons A to D. The port sits 10 px inside the overlay's left
// edge, at the height of that button's centre, mapped through global coordinates.
QPoint TestHomePageView::inputPort(int input)
{
    auto *overlay = child<TQWidget>("widget_Line");
    auto *anchor =
        child<QWidget>(QStringLiteral("pushButton_Compressors%1").arg(QChar('A' + input)));
    // Centre pixel of the button: a 60 by 30 button gives (29, 14).
    const QPoint centre((anchor->width() - 1) / 2, (anchor->height() - 1) / 2);
    return QPoint(10, overlay->mapFromGlobal(anchor->mapToGlobal(centre)).y());
}

// Outputs 0 to 7 map to pushButton_OutGain1 to 8, with the port 10 px in from the overlay's right
// edge.
QPoint TestHomePageView::outputPort(int output)
{
    auto *overlay = child<TQWidget>("widget_Line");
    auto *anchor = child<QWidget>(QStringLiteral("pushButton_OutGain%1").arg(output + 1));
    const QPoint centre((anchor->width() - 1) / 2, (anchor->height() - 1) / 2);
    return QPoint(overlay->width() - 10, overlay->mapFromGlobal(anchor->mapToGlobal(centre)).y());
}

// Presses at from, moves through the midpoint to to with the left button held, then releases, so
// the overlay sees a path rather than a jump.
void TestHomePageView::drag(QPoint from, QPoint to)
{
    auto *overlay = child<TQWidget>("widget_Line");
    QTest::mousePress(overlay, Qt::LeftButton, Qt::NoModifier, from);
    const QPoint middle = (from + to) / 2;
    for (QPoint at : {middle, to}) {
        // The event's own button is NoButton, but LeftButton is held during the move, which is the
        // state of a drag.
        QMouseEvent move(QEvent::MouseMove, at, overlay->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(overlay, &move);
    }
    QTest::mouseRelease(overlay, Qt::LeftButton, Qt::NoModifier, to);
}

void TestHomePageView::openOverlayMenu(const QString &entry)
{
    auto *overlay = child<TQWidget>("widget_Line");
    // The answerer lives only for this call, so its choice cannot answer a later menu.
    ModalAnswerer answerer;
    answerer.chooseMenuEntry(entry);
    const QPoint at(overlay->width() / 2, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, overlay->mapToGlobal(at));
    QApplication::sendEvent(overlay, &event);
}

void TestHomePageView::formSizes_data()
{
    // Each row names a widget and its expected minimum and maximum size. QWIDGETSIZE_MAX stands
    // for an unbounded side.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    const int free = QWIDGETSIZE_MAX;
    const auto row = [](const QString &name, QSize minimum, QSize maximum) {
        QTest::newRow(qPrintable(name)) << name << minimum << maximum;
    };
    row("pushButton_InputMuteB", {50, 30}, {50, 30});
    row("pushButton_OutMute7", {50, 30}, {50, 30});
    row("label_InputC", {70, 30}, {70, 30});
    row("label_Out2", {70, 30}, {70, 30});
    // These nine input and output buttons all share a fixed 60 by 30 size.
    for (const char *name :
         {"pushButton_InputGainA", "pushButton_InputDEQB", "pushButton_InputDelayedC",
          "pushButton_PreventNoiseD", "pushButton_CompressorsA", "pushButton_OutGain1",
          "pushButton_OutPEQ4", "pushButton_OutDelayed6", "pushButton_OutLimiter8"})
        row(name, {60, 30}, {60, 30});
    row("groupBox_InputD", {80, 0}, {80, free});
    row("groupBox_Out5", {80, 0}, {80, free});
    row("lineEdit_InputA", {0, 0}, {50, free});
    row("lineEdit_Out8", {0, 0}, {50, free});
    row("lineEdit_SignalSource", {0, 0}, {50, free});
    row("groupBox_SignalSource", {120, 0}, {120, free});
    row("groupBox_InputSource", {160, 150}, {free, free});
    row("widget_Line", {150, 0}, {free, free});
    row("label_SignalSourceDB", {0, 0}, {free, 15});
}

void TestHomePageView::formSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    auto *widget = child<QWidget>(name);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

void TestHomePageView::controlsAsBuilt()
{
    for (const char *mute : {"pushButton_InputMuteA", "pushButton_OutMute8"})
        QVERIFY(child<QPushButton>(mute)->isCheckable());
    for (const char *fader : {"verticalSlider_InputB", "verticalSlider_Out6"}) {
        // The fader range 0 to 220 is the same range the gain values in the store take.
        QCOMPARE(child<QSlider>(fader)->minimum(), 0);
        QCOMPARE(child<QSlider>(fader)->maximum(), 220);
        QCOMPARE(child<QSlider>(fader)->orientation(), Qt::Vertical);
    }
    // The generator fader tops out at 40, and its edit takes no keyboard focus.
    QCOMPARE(child<QSlider>("verticalSlider_SignalSource")->maximum(), 40);
    QCOMPARE(child<QLineEdit>("lineEdit_SignalSource")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(child<QLineEdit>("lineEdit_Out3")->alignment(), Qt::AlignCenter);
}

void TestHomePageView::refreshShowsTheStore()
{
    // Gain 0 shows "Off", 110 shows "-12.5", that is (110 - 160) / 4, and 160 shows "0". Generator
    // level 35 shows "-5", the level minus 40.
    AllData::ChData.InCh[1].Mute = 127;
    AllData::ChData.InCh[2].Gain = 0;
    AllData::ChData.OutCh[4].Gain = 110;
    AllData::ChData.GenType = 2;
    AllData::ChData.MusicSource = 1;
    AllData::ChData.GenLevel = 35;
    page->refreshFromData();
    QCOMPARE(child<QPushButton>("pushButton_InputMuteB")->styleSheet(), red);
    QCOMPARE(child<QPushButton>("pushButton_InputMuteA")->styleSheet(), whiteButton);
    QCOMPARE(child<QLineEdit>("lineEdit_InputC")->text(), QStringLiteral("Off"));
    QCOMPARE(child<QSlider>("verticalSlider_InputC")->value(), 0);
    QCOMPARE(child<QLineEdit>("lineEdit_Out5")->text(), QStringLiteral("-12.5"));
    QCOMPARE(child<QLineEdit>("lineEdit_Out1")->text(), QStringLiteral("0"));
    QCOMPARE(child<QSlider>("verticalSlider_Out5")->value(), 110);
    QVERIFY(child<QRadioButton>("radioButton_Sine")->isChecked());
    QVERIFY(child<QRadioButton>("radioButton_SignalGen")->isChecked());
    QCOMPARE(child<QSlider>("verticalSlider_SignalSource")->value(), 35);
    QCOMPARE(child<QLineEdit>("lineEdit_SignalSource")->text(), QStringLiteral("-5"));

    // Values out of range leave the radios as they are.
    AllData::ChData.GenType = 7;
    AllData::ChData.MusicSource = 3;
    page->refreshFromData();
    QVERIFY(child<QRadioButton>("radioButton_Sine")->isChecked());
    QVERIFY(child<QRadioButton>("radioButton_SignalGen")->isChecked());
    // Refreshing only reads the store, so no frame is sent.
    QVERIFY(frames->payloads.isEmpty());
}

void TestHomePageView::muteTogglesAndCopiesToLinkGroup()
{
    QTest::mouseClick(child<QPushButton>("pushButton_InputMuteA"), Qt::LeftButton);
    QCOMPARE(AllData::ChData.InCh[0].Mute, quint8(127));
    QCOMPARE(child<QPushButton>("pushButton_InputMuteA")->styleSheet(), red);
    // Muting input A stores 127 and sends 02 00 7F.
    QCOMPARE(frames->payloads.last(), hex("02007F"));

    // The same LinkList on outputs 3 and 5 links them. One click mutes both, yet only one frame
    // goes out, for the clicked output: input frames carry the index itself (00), and outputs here
    // carry their index plus 4 (06).
    AllData::ChData.OutCh[2].LinkList = {2, 4};
    AllData::ChData.OutCh[4].LinkList = AllData::ChData.OutCh[2].LinkList;
    QTest::mouseClick(child<QPushButton>("pushButton_OutMute3"), Qt::LeftButton);
    QCOMPARE(AllData::ChData.OutCh[2].Mute, quint8(127));
    QCOMPARE(AllData::ChData.OutCh[4].Mute, quint8(127));
    QCOMPARE(child<QPushButton>("pushButton_OutMute5")->styleSheet(), red);
    QCOMPARE(frames->payloads, QList<QByteArray>({hex("02007F"), hex("02067F")}));

    // Clicking output 5 unmutes the whole group, and the frame names output 5 (08).
    QTest::mouseClick(child<QPushButton>("pushButton_OutMute5"), Qt::LeftButton);
    QCOMPARE(AllData::ChData.OutCh[2].Mute, quint8(0));
    QCOMPARE(child<QPushButton>("pushButton_OutMute3")->styleSheet(), whiteButton);
    QCOMPARE(frames->payloads.last(), hex("020800"));
}

void TestHomePageView::faderSendsGain()
{
    auto *fader = child<QSlider>("verticalSlider_InputA");
    fader->setFocus();
    QTest::keyClick(fader, Qt::Key_Home); // vertical: Home goes to the minimum
    // Gain 0 shows "Off", and the frame 09 00 00 names input 0 with gain 0.
    QCOMPARE(AllData::ChData.InCh[0].Gain, quint8(0));
    QCOMPARE(child<QLineEdit>("lineEdit_InputA")->text(), QStringLiteral("Off"));
    QCOMPARE(frames->payloads.last(), hex("090000"));

    auto *out = child<QSlider>("verticalSlider_Out2");
    // Up raises the gain one step, from 160 to 161 (0xA1), which is 0.25 dB, and sends 09 05 A1
    // for output index 1.
    QTest::keyClick(out, Qt::Key_Up);
    QCOMPARE(AllData::ChData.OutCh[1].Gain, quint8(161));
    QCOMPARE(child<QLineEdit>("lineEdit_Out2")->text(), QStringLiteral("0.25"));
    QCOMPARE(frames->payloads.last(), hex("0905A1"));
    // One frame for each key press.
    QCOMPARE(frames->payloads.size(), 2);
}

void TestHomePageView::typedGainLandsOnNearestStep_data()
{
    // Gain is 160 plus four times the typed dB, rounded to the nearest step and held to 0 to 220.
    // -12.3 gives 160 - 49.2, which lands on 111 and shows as "-12.25". 20 gives 240, which is
    // held to 220 and shows as "15". -40 and anything below give 0, which shows as "Off".
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("gain");
    QTest::addColumn<QString>("shown");
    QTest::newRow("-12.3") << "-12.3" << 111 << "-12.25";
    QTest::newRow("-12.5") << "-12.5" << 110 << "-12.5";
    QTest::newRow("below range") << "-45" << 0 << "Off";
    QTest::newRow("-40") << "-40" << 0 << "Off";
    QTest::newRow("above range") << "20" << 220 << "15";
    QTest::newRow("0") << "0" << 160 << "0";
}

void TestHomePageView::typedGainLandsOnNearestStep()
{
    QFETCH(QString, typed);
    QFETCH(int, gain);
    QFETCH(QString, shown);
    auto *edit = child<DLineEdit>("lineEdit_InputB");
    typeInto(edit, typed);
    QCOMPARE(int(AllData::ChData.InCh[1].Gain), gain);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->value(), gain);
    QCOMPARE(child<QSlider>("verticalSlider_InputB")->value(), gain);
    // Exactly one frame: 09 01 followed by the gain byte.
    QCOMPARE(frames->payloads, QList<QByteArray>{QByteArray::fromHex("0901") + char(gain)});
}

void TestHomePageView::typedGainCopiesToLinkGroupAndSendsOnce()
{
    // Outputs 1 and 8 are linked. Typing -3 gives 160 - 12 = 148 (0x94) on both, but only one
    // frame is sent, for output 8 (0B).
    AllData::ChData.OutCh[0].LinkList = {0, 7};
    AllData::ChData.OutCh[7].LinkList = AllData::ChData.OutCh[0].LinkList;
    auto *edit = child<DLineEdit>("lineEdit_Out8");
    edit->clear();
    QTest::keyClicks(edit, "-3");
    QTest::keyClick(edit, Qt::Key_Enter);
    QCOMPARE(AllData::ChData.OutCh[7].Gain, quint8(148));
    QCOMPARE(AllData::ChData.OutCh[0].Gain, quint8(148));
    QCOMPARE(child<QLineEdit>("lineEdit_Out1")->text(), QStringLiteral("-3"));
    QCOMPARE(child<QSlider>("verticalSlider_Out1")->value(), 148);
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("090B94")});
}

void TestHomePageView::wheelStepsGain()
{
    auto *edit = child<DLineEdit>("lineEdit_Out2");
    const QPoint at = edit->rect().center();
    // A wheel delta of 120 is one notch up, that is one step: 160 becomes 161.
    QWheelEvent wheel(at, edit->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &wheel);
    QCOMPARE(AllData::ChData.OutCh[1].Gain, quint8(161));
    QCOMPARE(child<QSlider>("verticalSlider_Out2")->value(), 161);
    QCOMPARE(edit->text(), QStringLiteral("0.25"));
    QCOMPARE(frames->payloads, QList<QByteArray>({hex("0905A1"), hex("0905A1")}));

    auto *input = child<DLineEdit>("lineEdit_InputD");
    // Key Down on input D's edit lowers its gain from 160 to 159, shown as "-0.25", and sends 09
    // 03 9F.
    QTest::keyClick(input, Qt::Key_Down);
    QCOMPARE(AllData::ChData.InCh[3].Gain, quint8(159));
    QCOMPARE(input->text(), QStringLiteral("-0.25"));
    QCOMPARE(frames->payloads.last(), hex("09039F"));
}

void TestHomePageView::signalSourceSendsOnlyChanges()
{
    // After a refresh from the reset store the simulated-input radio is checked. Clicking it again
    // sends nothing, and switching to the generator sends 30 01 once.
    page->refreshFromData();
    QVERIFY(child<QRadioButton>("radioButton_SimulateInput")->isChecked());
    clickRadio(child<QRadioButton>("radioButton_SimulateInput"));
    QVERIFY(frames->payloads.isEmpty());
    clickRadio(child<QRadioButton>("radioButton_SignalGen"));
    QCOMPARE(AllData::ChData.MusicSource, quint8(1));
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("3001")});
}

void TestHomePageView::generatorTypeAndLevel()
{
    // Pink noise is generator type 1, sent as E3 01 01. A second click on the checked radio sends
    // nothing.
    clickRadio(child<QRadioButton>("radioButton_PinkNoise"));
    QCOMPARE(AllData::ChData.GenType, quint8(1));
    QCOMPARE(frames->payloads.last(), hex("E30101"));
    clickRadio(child<QRadioButton>("radioButton_PinkNoise"));
    QCOMPARE(frames->payloads.size(), 1);

    // Level 30 shows "-10", the level minus 40, and sends E3 02 1E (0x1E is 30). The wheel notch
    // below lowers it to 29, shown as "-11".
    child<QSlider>("verticalSlider_SignalSource")->setValue(30);
    QCOMPARE(AllData::ChData.GenLevel, quint8(30));
    QCOMPARE(child<QLineEdit>("lineEdit_SignalSource")->text(), QStringLiteral("-10"));
    QCOMPARE(frames->payloads.last(), hex("E3021E"));

    // A wheel step on the generator edit moves the fader too.
    auto *edit = child<DLineEdit>("lineEdit_SignalSource");
    const QPoint at = edit->rect().center();
    QWheelEvent wheel(at, edit->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit, &wheel);
    QCOMPARE(AllData::ChData.GenLevel, quint8(29));
    QCOMPARE(child<QSlider>("verticalSlider_SignalSource")->value(), 29);
    QCOMPARE(edit->text(), QStringLiteral("-11"));
    QCOMPARE(frames->payloads.last(), hex("E3021D"));
    QVERIFY(edit->focusPolicy() == Qt::NoFocus);
}

void TestHomePageView::focusMarkFollowsClicks()
{
    // Clicking an edit marks it and clears the mark from the one marked before. A click on a mute
    // button clears the mark altogether.
    auto *edit = child<DLineEdit>("lineEdit_Out4");
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(edit->styleSheet(), focusMark);
    auto *other = child<DLineEdit>("lineEdit_InputA");
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(other->styleSheet(), focusMark);
    QCOMPARE(edit->styleSheet(), QString());
    QTest::mouseClick(child<QPushButton>("pushButton_InputMuteC"), Qt::LeftButton);
    QCOMPARE(other->styleSheet(), QString());
}

void TestHomePageView::dragAddsRoute()
{
    // Dragging input 1 to output 2 stores the route and sends 21 01 06 01. Repeating it sends
    // nothing. Dragging from output 7 to input 3 routes input 3 to output 7, so the direction of
    // the drag does not matter.
    drag(inputPort(1), outputPort(2));
    QCOMPARE(AllData::ChData.InCh[1].Route[2], quint8(1));
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("21010601")});

    // Again: nothing changes, nothing is sent. From an output to an input too.
    drag(inputPort(1), outputPort(2));
    QCOMPARE(frames->payloads.size(), 1);
    drag(outputPort(7), inputPort(3));
    QCOMPARE(AllData::ChData.InCh[3].Route[7], quint8(1));
    QCOMPARE(frames->payloads.last(), hex("21030B01"));
}

void TestHomePageView::deleteRemovesRoute()
{
    // Two routes are stored and drawn. A click at output 2's port picks the line ending there, and
    // Delete removes only that line, sending 21 01 06 00.
    AllData::ChData.InCh[1].Route[2] = 1;
    AllData::ChData.InCh[0].Route[5] = 1;
    page->refreshRouteLines();
    auto *overlay = child<TQWidget>("widget_Line");
    overlay->repaintRoutes();
    QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, outputPort(2));
    QTest::keyClick(overlay, Qt::Key_Delete);
    QCOMPARE(AllData::ChData.InCh[1].Route[2], quint8(0));
    QCOMPARE(AllData::ChData.InCh[0].Route[5], quint8(1));
    QCOMPARE(frames->payloads, QList<QByteArray>{hex("21010600")});
}

void TestHomePageView::contextMenuRoutes_data()
{
    // Each row gives a device type (empty for the default), a menu entry, the frames expected and
    // the pairs routed afterwards. A pair is input * 8 + output, so 0, 9, 18 and 27 are (0,0),
    // (1,1), (2,2) and (3,3).
    QTest::addColumn<QByteArray>("deviceType");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<QList<int>>("routedPairs"); // input * 8 + output

    QList<int> all;
    for (int pair = 0; pair < 32; ++pair)
        all << pair;
    const QString oneToOne = QStringLiteral("路由1-1,2-2,等");
    // This entry sends one bulk frame, F4 21 7F, and sets all 32 pairs.
    QTest::newRow("route all") << QByteArray() << "路由所有" << QList<QByteArray>{hex("F4217F")}
                               << all;
    // A clear frame, then one route frame for each visible input onto the output of the same
    // number. The stored route (2,6) is gone afterwards, and (0,0) survives only because the
    // diagonal sets it again.
    QTest::newRow("one to one") << QByteArray() << oneToOne
                                << QList<QByteArray>{hex("F42100"), hex("21000401"),
                                                     hex("21010501"), hex("21020601"),
                                                     hex("21030701")}
                                << QList<int>{0, 9, 18, 27};
    QTest::newRow("one to one, four inputs")
        << hex("0100") << oneToOne
        << QList<QByteArray>{hex("F42100"), hex("21000401"), hex("21010501"), hex("21020601"),
                             hex("21030701")}
        << QList<int>{0, 9, 18, 27};
    // Type 0200 has three inputs, so input D gets no frame.
    QTest::newRow("one to one, three inputs")
        << hex("0200") << oneToOne
        << QList<QByteArray>{hex("F42100"), hex("21000401"), hex("21010501"), hex("21020601")}
        << QList<int>{0, 9, 18};
    // Types 0300 and 0004 both have two inputs, so only inputs A and B are routed.
    for (const char *type : {"0300", "0004"})
        QTest::newRow(qPrintable(QStringLiteral("one to one, two inputs, variant %1").arg(type)))
            << hex(type) << oneToOne
            << QList<QByteArray>{hex("F42100"), hex("21000401"), hex("21010501")}
            << QList<int>{0, 9};
    // This entry sends one frame and leaves no route at all.
    QTest::newRow("clear") << QByteArray() << "清除矩阵" << QList<QByteArray>{hex("F42100")}
                           << QList<int>{};
}

void TestHomePageView::contextMenuRoutes()
{
    QFETCH(QByteArray, deviceType);
    QFETCH(QString, entry);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(QList<int>, routedPairs);
    AllData::DeviceType = deviceType;
    page->applyDeviceType();
    page->repaint();
    // Routes stored before the menu show that each entry replaces the matrix rather than adding to
    // it.
    AllData::ChData.InCh[2].Route[6] = 1;
    AllData::ChData.InCh[0].Route[0] = 1;
    page->refreshRouteLines();
    openOverlayMenu(entry);
    QCOMPARE(frames->payloads, payloads);
    for (int pair = 0; pair < 32; ++pair)
        QCOMPARE(AllData::ChData.InCh[pair / 8].Route[pair % 8] != 0, routedPairs.contains(pair));
    // The overlay shows what the store holds.
    auto *overlay = child<TQWidget>("widget_Line");
    for (int pair = 0; pair < 32; ++pair)
        QCOMPARE(overlay->hasRoute(pair / 8, pair % 8), routedPairs.contains(pair));
}

void TestHomePageView::bulkFrameOnlyWhenAllRoutesAgree()
{
    // Every pair named, but the overlay routes only some: no "all" frame.
    auto *overlay = child<TQWidget>("widget_Line");
    overlay->clearRoutes();
    overlay->addRoute(0, 0);
    overlay->addRoute(3, 7);
    AllData::ChData.InCh[1].Route[1] = 1;
    // onDataChange compares each named pair and brings the store to the overlay. Here that means
    // (0,0) on, (1,1) off and (3,7) on, one frame for each differing pair in input-then-output
    // order. Not every pair is routed, so no bulk F4 21 7F frame is sent.
    page->onDataChange({0, 1, 2, 3}, {0, 1, 2, 3, 4, 5, 6, 7});
    QCOMPARE(frames->payloads,
             QList<QByteArray>({hex("21000401"), hex("21010500"), hex("21030B01")}));
    QCOMPARE(AllData::ChData.InCh[1].Route[1], quint8(0));

    // Keys out of range change nothing; an empty list changes nothing.
    frames->payloads.clear();
    // Input 4, input -1 and output 8 are out of range, and the second call names no inputs at all.
    page->onDataChange({4, -1}, {0});
    page->onDataChange({}, {0, 1});
    page->onDataChange({0}, {8});
    QVERIFY(frames->payloads.isEmpty());
}

void TestHomePageView::hiddenChannelsGetNoRoutes()
{
    // With three inputs and six outputs visible, routing all sends 18 single route frames instead
    // of the bulk frame, and only the visible pairs are set.
    AllData::DeviceType = hex("0200"); // three inputs, six outputs
    page->applyDeviceType();
    page->repaint();
    QCoreApplication::processEvents();
    openOverlayMenu(QStringLiteral("路由所有"));
    QCOMPARE(frames->payloads.size(), 3 * 6);
    QVERIFY(!frames->payloads.contains(hex("F4217F")));
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 8; ++j)
            QCOMPARE(AllData::ChData.InCh[i].Route[j] != 0, i < 3 && j < 6);
    }

    // No drag reaches output 7 or input D.
    frames->payloads.clear();
    // Output index 6 is output 7 and input index 3 is input D. Both are hidden, so drags at their
    // port positions route nothing.
    drag(inputPort(0), outputPort(6));
    drag(inputPort(3), outputPort(0));
    QCOMPARE(AllData::ChData.InCh[0].Route[6], quint8(0));
    QCOMPARE(AllData::ChData.InCh[3].Route[0], quint8(0));
    QVERIFY(frames->payloads.isEmpty());
    QVERIFY(!child<TQWidget>("widget_Line")->hasRoute(0, 6));
}

// The overlay is painted on its own here: no paint of the rest of the page
// brings the new lines.
void TestHomePageView::storedRouteChangesRedrawTheOverlay()
{
    // The colour routeLineShown looks for on input B's line to output 4.
    const QColor inputB(112, 161, 255);
    QVERIFY(!routeLineShown(page, 1, 4, inputB));
    AllData::ChData.InCh[1].Route[4] = 1;
    page->refreshRouteLines();
    QVERIFY(routeLineShown(page, 1, 4, inputB));
    AllData::ChData.InCh[1].Route[4] = 0;
    page->refreshRouteLines();
    QVERIFY(!routeLineShown(page, 1, 4, inputB));
}

void TestHomePageView::levelMetersFollowReports_data()
{
    // Levels 0 to 6 light that many lamps. 7 and -16 lie outside that range and leave the 2 lamps
    // lit before.
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lit");
    QTest::newRow("6") << 6 << 6;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("7 keeps the meter") << 7 << 2;
    QTest::newRow("-16 keeps the meter") << -16 << 2;
}

void TestHomePageView::levelMetersFollowReports()
{
    QFETCH(int, level);
    QFETCH(int, lit);
    // All 12 meters start at 2. Index 3 drives input D's meter and index 11 output 8's. Meter A
    // must stay at 2, so only the changed meters move.
    for (int i = 0; i < 12; ++i)
        AllData::levels[i] = 2;
    page->onUpdateLevel();
    AllData::levels[3] = level;
    AllData::levels[11] = level;
    page->onUpdateLevel();
    QCOMPARE(litLamps(child<QWidget>("widget_LevelD")), lit);
    QCOMPARE(litLamps(child<QWidget>("widget_Level8")), lit);
    QCOMPARE(litLamps(child<QWidget>("widget_LevelA")), 2);
}

void TestHomePageView::variantHidesChannels_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("inputC");
    QTest::addColumn<bool>("inputD");
    QTest::addColumn<bool>("outputs78");
    // One row per known variant: input C is shown with more than two inputs, input D with more
    // than three, and outputs 7 and 8 with more than six.
    for (const variants::Variant &v : variants::all())
        QTest::addRow("variant %d", v.code)
            << v.handshake << (v.inputs > 2) << (v.inputs > 3) << (v.outputs > 6);
}

void TestHomePageView::variantHidesChannels()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, inputC);
    QFETCH(bool, inputD);
    QFETCH(bool, outputs78);
    AllData::DeviceType = type;
    page->applyDeviceType();
    for (const char *name : {"pushButton_InputMuteC", "widget_InputC", "groupBox_InputC"})
        QCOMPARE(child<QWidget>(name)->isVisible(), inputC);
    for (const char *name : {"pushButton_InputMuteD", "widget_InputD", "groupBox_InputD"})
        QCOMPARE(child<QWidget>(name)->isVisible(), inputD);
    for (const char *name : {"widget_Out7", "pushButton_OutMute7", "groupBox_Out7", "widget_Out8",
                             "pushButton_OutMute8", "groupBox_Out8"})
        QCOMPARE(child<QWidget>(name)->isVisible(), outputs78);
    // Output 6 stays visible in every variant.
    QVERIFY(child<QWidget>("groupBox_Out6")->isVisible());

    // The meters of hidden channels follow the reports all the same.
    AllData::levels[11] = 4;
    page->onUpdateLevel();
    QCOMPARE(litLamps(child<QWidget>("widget_Level8")), 4);
}

void TestHomePageView::connectionLabelAndLanguage()
{
    auto *status = child<QLabel>("label_DeviceStatus");
    // The status label starts with the text for no device, and onconnctState switches it to the
    // connected text.
    QCOMPARE(status->text(), QStringLiteral("设备未连接"));
    QCOMPARE(child<QLabel>("label_ConnectType")->text(), QStringLiteral("USB/RS485"));
    QCOMPARE(child<QLabel>("label_System")->text(), QStringLiteral("Velmora 系统控制"));
    QCOMPARE(child<QPushButton>("pushButton_OutLimiter3")->text(), QStringLiteral("压缩器"));
    QCOMPARE(child<QPushButton>("pushButton_InputDEQA")->text(), QStringLiteral("G/DEQ"));
    page->onconnctState();
    QCOMPARE(status->text(), QStringLiteral("设备已连接"));

    // A LanguageChange event retranslates the page by AllData::language: 1 gives "FBE" on the
    // noise button. The status follows AllData::currentDevice: a set device keeps the connected
    // text, and a cleared one brings back the text for no device.
    AllData::language = 1;
    AllData::currentDevice = QStringLiteral("/dev/ttyS3");
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(page, &change);
    QCOMPARE(child<QPushButton>("pushButton_PreventNoiseC")->text(), QStringLiteral("FBE"));
    QCOMPARE(status->text(), QStringLiteral("设备已连接"));
    AllData::language = 0;
    AllData::currentDevice.clear();
    QApplication::sendEvent(page, &change);
    QCOMPARE(child<QPushButton>("pushButton_PreventNoiseC")->text(), QStringLiteral("防啸叫"));
    QCOMPARE(status->text(), QStringLiteral("设备未连接"));
}

VELMORA_TEST_MAIN(TestHomePageView)
#include "tst_homepageview.moc"
