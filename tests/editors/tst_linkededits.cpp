// Every control of the editor pages and of the home page, used on a channel
// of a link group with the main window connected to the simulated processor:
// the edited channel and every other member of its group must hold the new
// value, in the program's parameter set and in the processor's image; a
// channel outside the group keeps its value; the one command sent names the
// edited channel only.

#include "inputpagefixture.h"
#include "testmain.h"

#include "../workarea/connectedwindowtest.h"

#include "chartview.h"
#include "dlineedit.h"
#include "fakeprocessor.h"
#include "functionview.h"
#include "mainwindow.h"
#include "startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <algorithm>

using namespace workarea;

namespace
{

// Each data row acts on one control of a main window that all rows share, and checks that the edit
// spreads through the channel's link group. initTestCase connects the window to the simulated
// processor with an image whose link bytes form the groups. runRow writes the row's starting
// values into an image built from the program's store, loads it into processor and program, acts
// on the control, then compares the field in both images and scans the sent payloads. offsetOf,
// valueIn and setIn reach a field by name through the Fields table; columns, row and threeWays
// build every data table in one column order.
constexpr int inEqPageByte = lockBytes;

// Wire channels: inputs A, B and D form one group and outputs 2, 3 and 6
// another; input B and output 3 are edited, input C and output 4 stand
// outside.
constexpr int editedInput = 1;
// The other wire channels of the edited input's group. The edited channel is not listed here;
// runRow checks it on its own and then every member in turn.
const QList<int> inputMembers = {0, 3};
// Must keep its value after every row: runRow compares it with the row's before value in both
// images.
constexpr int outsideInput = 2;
constexpr int editedOutput = 6;
// Wire channels of the other outputs in the edited output's group. Outputs start at
// AllData::OutputWireBase, so editedOutput minus that base indexes OutCh, as initTestCase does.
const QList<int> outputMembers = {5, 9};
constexpr int outsideOutput = 7;

// Builds the image loaded at start: an editable image passed through setValidSource, with the
// twelve link bytes overwritten by the grouping that initTestCase then checks as two three-member
// lists.
QByteArray deviceImage()
{
    QByteArray image = editableImage(47);
    setValidSource(image);
    image.replace(linkBytes, 12, hex("010100010006060000060000"));
    return image;
}

// Where the fields sit in a channel's block of the parameter image; an
// indexed field steps by its width.
struct Field {
    // Matched exactly against the part of a field name before any '['.
    const char *name;
    int input;  // offset in an input block, -1: none
    int output; // offset in an output block, -1: none
    int width;  // bytes, low byte first
};

// Looked up by name in order, and the first match wins. A -1 in a column means the field does not
// exist on that kind of channel, and offsetOf then aborts. Indexed fields hold one value per band
// at width steps, so PEQGain[3] of an output sits at 18 + 3 × 1 = 21 in the output block.
const Field Fields[] = {
    {"Mute", 153, 60, 1},    {"Delay", 1, 0, 2},           {"Phase", 3, 2, 1},
    {"Gain", 0, 61, 1},      {"AntiFeedback", 154, -1, 1}, {"GEQGain", 10, -1, 1},
    {"GEQQ", 38, -1, 1},     {"GEQQType", 122, -1, 1},     {"GEQBypass", 123, -1, 1},
    {"DEQType", 124, -1, 1}, {"DEQGain", 127, -1, 1},      {"DEQQ", 130, -1, 1},
    {"DEQFreq", 133, -1, 2}, {"DEQStart", 139, -1, 1},     {"DEQClose", 142, -1, 1},
    {"DEQOn", 145, -1, 1},   {"Comp", 148, -1, 1},         {"HPFreq", -1, 3, 2},
    {"LPFreq", -1, 5, 2},    {"HPType", -1, 7, 1},         {"LPType", -1, 8, 1},
    {"PEQType", -1, 9, 1},   {"PEQGain", -1, 18, 1},       {"PEQQ", -1, 27, 1},
    {"PEQFreq", -1, 36, 2},  {"PEQBypass", -1, 54, 1},     {"Limiter", -1, 55, 1},
};

// The image offset of a field such as "PEQGain[3]" of wire channel ch.
int offsetOf(const QString &field, int ch, int *width)
{
    // Splits off an optional index. "DEQFreq[1]" gives name DEQFreq and index 1, read from "1]"
    // once the bracket is chopped; a plain name gives index 0.
    const int open = field.indexOf('[');
    const QString name = open < 0 ? field : field.left(open);
    const int index = open < 0 ? 0 : field.mid(open + 1).chopped(1).toInt();
    for (const Field &f : Fields) {
        if (name != QLatin1String(f.name))
            continue;
        // Wire channels below InputCount are inputs, and all higher ones are outputs.
        const int at = ch < AllData::InputCount ? f.input : f.output;
        // A field missing on this kind of channel leaves the loop and reaches qFatal.
        if (at < 0)
            break;
        *width = f.width;
        // Input blocks come first, then the output blocks, whose index counts from InputCount. For
        // input 1 and DEQFreq[1] the offset is InputBlockSize + 133 + 1 × 2.
        const int block = ch < AllData::InputCount
                              ? ch * AllData::InputBlockSize
                              : AllData::InputCount * AllData::InputBlockSize +
                                    (ch - AllData::InputCount) * AllData::OutputBlockSize;
        return block + at + index * f.width;
    }
    // An unknown name, or a field the channel kind lacks, stops the whole test run, so a typo in a
    // data row cannot pass silently.
    qFatal("no field %s on channel %d", qPrintable(field), ch);
    return -1;
}

int valueIn(const QByteArray &image, const QString &field, int ch)
{
    int width = 0;
    const int at = offsetOf(field, ch, &width);
    int value = 0;
    // Reads the low byte first by walking from the top byte down: bytes E8 03 give 0x03, then 0x03
    // << 8 | 0xE8 = 1000. The quint8 cast keeps a byte above 0x7F from turning negative.
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | quint8(image.at(at + i));
    return value;
}

void setIn(QByteArray &image, const QString &field, int ch, int value)
{
    int width = 0;
    const int at = offsetOf(field, ch, &width);
    // Writes the low byte first and keeps only width bytes: 1234 at width 2 becomes D2 04, and any
    // higher bits of the value are dropped.
    for (int i = 0; i < width; ++i)
        image[at + i] = char(value >> (8 * i));
}

// Carried through the data tables as an int in the action column, and switched on in runRow.
enum Action { Type, Key, Click, ChartKey };

} // namespace

// Each *_data slot fills the shared columns. Each test slot calls runRow with the page to open,
// the object name of the panel holding the control and, for input panels, the byte that picks the
// EQ panel.
class TestLinkedEdits : public ConnectedWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void outputPage_data();
    void outputPage();
    void inputPage_data();
    void inputPage();
    void graphicEq_data();
    void graphicEq();
    void dynamicEq_data();
    void dynamicEq();
    void delayPage_data();
    void delayPage();
    void homePage_data();
    void homePage();

private:
    static void columns();
    // A row: the control (by object name within the page), the action (typed
    // text, a key, a click, or a key on the chart after a click on the item
    // given as text), the field every member must then hold, its value on
    // every channel before and expected after, the command's first payload
    // bytes, and further fields set on every channel first ("Field=v"; a
    // leading * sets the edited channel only).
    static void row(const QByteArray &tag, bool output, const QString &control, Action action,
                    const QString &text, int key, const QString &field, int before, int expected,
                    const char *payload, const QString &setup = QString());
    // Three rows for one value: its fader and its field each stepped up, and
    // its field typed into.
    static void threeWays(const QByteArray &name, bool output, const QString &fader,
                          const QString &edit, const QString &typed, const QString &field,
                          int before, int typedValue, const char *payload,
                          const QString &setup = QString());
    // An eqPage below zero leaves the EQ-page byte as the program's store has it.
    void runRow(int page, const char *scope, int eqPage = -1);
};

void TestLinkedEdits::initTestCase()
{
    startup::applyInterfaceFont();
    // As the program starts: each editor page is built when first entered,
    // after the image has arrived.
    connectWindow(deviceImage(), QSize(1400, 900), FunctionView::EditorPages::WhenFirstShown);
    // Both edited channels must be in three-member groups before any row runs; otherwise the
    // member checks in runRow would test the wrong grouping.
    QCOMPARE(AllData::ChData.InCh[editedInput].LinkList.size(), 3);
    QCOMPARE(AllData::ChData.OutCh[editedOutput - AllData::OutputWireBase].LinkList.size(), 3);
}

void TestLinkedEdits::cleanupTestCase()
{
    closeWindow();
}

void TestLinkedEdits::columns()
{
    // QTest fills columns by position, so this order must match the order in which row streams its
    // values.
    QTest::addColumn<bool>("output");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("setup");
}

void TestLinkedEdits::row(const QByteArray &tag, bool output, const QString &control, Action action,
                          const QString &text, int key, const QString &field, int before,
                          int expected, const char *payload, const QString &setup)
{
    // The payload column holds bytes, converted here from the hex text of the data tables.
    QTest::newRow(tag.constData()) << output << control << int(action) << text << key << field
                                   << before << expected << hex(payload) << setup;
}

void TestLinkedEdits::threeWays(const QByteArray &name, bool output, const QString &fader,
                                const QString &edit, const QString &typed, const QString &field,
                                int before, int typedValue, const char *payload,
                                const QString &setup)
{
    // The fader row and the stepped row both expect one step above before; only the typed row
    // needs its own value. All three share payload, the command's leading bytes.
    row(name + " fader", output, fader, Key, "", Qt::Key_Up, field, before, before + 1, payload,
        setup);
    row(name + " typed", output, edit, Type, typed, 0, field, before, typedValue, payload, setup);
    row(name + " stepped", output, edit, Key, "", Qt::Key_Up, field, before, before + 1, payload,
        setup);
}

void TestLinkedEdits::runRow(int page, const char *scope, int eqPage)
{
    QFETCH(bool, output);
    QFETCH(QString, control);
    QFETCH(int, action);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, field);
    QFETCH(int, before);
    QFETCH(int, expected);
    QFETCH(QByteArray, payload);
    QFETCH(QString, setup);
    // The row's output flag picks the edited, member and outside channels of one group.
    const int edited = output ? editedOutput : editedInput;
    const QList<int> members = output ? outputMembers : inputMembers;
    const int outside = output ? outsideOutput : outsideInput;
    // Equal values would let a row pass even if the edit reached no channel.
    QVERIFY(before != expected);

    // Program and processor start from the same values, shown on the page.
    auto *work = window->findChild<FunctionView *>();
    // Pages are built when first entered, so the first click both creates and opens the page;
    // later rows of the same slot find it already current.
    if (AllData::currentPage != page) {
        QTest::mouseClick(work->pageButtonAt(page), Qt::LeftButton);
        QCOMPARE(AllData::currentPage, page);
    }
    // A late write of the row before would land on the values set here.
    QVERIFY(writesDelivered());
    // Starting from the program's own image keeps every field the row does not set as earlier rows
    // left it.
    QByteArray image = AllData::buildImage();
    // Inputs occupy wire channels 0 up to InputCount, and outputs occupy OutputCount channels from
    // OutputWireBase. Every channel of the kind gets before, including the edited, member and
    // outside channels.
    const int first = output ? AllData::OutputWireBase : 0;
    const int end = output ? AllData::OutputWireBase + AllData::OutputCount : AllData::InputCount;
    for (int ch = first; ch < end; ++ch)
        setIn(image, field, ch, before);
    // Setup runs after before is applied, so a "*" entry overrides it on the edited channel alone.
    // In "chart band Q", "*PEQQ[3]=30" leaves the members at 10 and the edited output at 30. The
    // expected 30 then shows that the chart's step carried the edited band's Q to the group.
    for (const QString &item : setup.split(';', Qt::SkipEmptyParts)) {
        const QStringList pair = item.split('=');
        const bool editedOnly = pair.first().startsWith('*');
        const QString name = editedOnly ? pair.first().mid(1) : pair.first();
        for (int ch = first; ch < end; ++ch) {
            if (!editedOnly || ch == edited)
                setIn(image, name, ch, pair.last().toInt());
        }
    }
    // The input slots pass 0 for page_Input and page_DEQLevelView and 1 for page_EQSliderView, and
    // each then checks that its panel is visible.
    if (eqPage >= 0)
        image[inEqPageByte] = char(eqPage);
    // Processor and program get the same bytes, so both start from equal values. refreshAll shows
    // them, and clearing the log limits the later checks to this row's traffic.
    fake->setImage(image);
    AllData::parseImage(image); // takes the bytes it reads
    work->refreshAll();
    fake->clearLog();

    QWidget *pageWidget = child<QWidget>(scope);
    // A hidden panel means the page click or the EQ-page byte did not bring up the control's
    // panel.
    QVERIFY(pageWidget->isVisible());
    auto *target = child<QWidget>(pageWidget, control);
    switch (action) {
    case Type:
        typeInto(qobject_cast<QLineEdit *>(target), text);
        break;
    case Key:
        QTest::keyClick(target, Qt::Key(key));
        break;
    case Click:
        if (auto *box = qobject_cast<QCheckBox *>(target))
            clickCheckBox(box);
        else
            QTest::mouseClick(target, Qt::LeftButton);
        break;
    // The item number comes from the text column. The high- and low-pass items are handles 0 and
    // 1, and every other number is a band marker. The selection is checked before the key, so a
    // missed click fails here rather than as a wrong value.
    case ChartKey: {
        auto *chart = qobject_cast<Chartview *>(target);
        const int item = text.toInt();
        const QRectF box = item == Chartview::highPassItem  ? chart->handleRect(0)
                           : item == Chartview::lowPassItem ? chart->handleRect(1)
                                                            : chart->markerRect(item);
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, box.center().toPoint());
        QCOMPARE(Chartview::selectedIndex(), item);
        QTest::keyClick(chart, Qt::Key(key));
        break;
    }
    }

    // The processor keeps no output resets of its own; it only logs them.
    const bool deviceApplies = !(output && payload.startsWith(char(0xF4)));
    // Waits up to ten seconds for the row's command before reading either image.
    QVERIFY(fake->waitForPayload(payload, 10000));
    // Output resets such as "F40506" skip the processor checks; input resets such as "F40501" are
    // still compared there.
    if (deviceApplies)
        QCOMPARE(valueIn(fake->image(), field, edited), expected);

    // The program's store, rebuilt as an image, must hold the new value on the edited channel and
    // on all members, while the outside channel keeps before.
    const QByteArray store = AllData::buildImage();
    QCOMPARE(valueIn(store, field, edited), expected);
    for (int member : members)
        QCOMPARE(valueIn(store, field, member), expected);
    QCOMPARE(valueIn(store, field, outside), before);
    if (deviceApplies) {
        for (int member : members)
            QCOMPARE(valueIn(fake->image(), field, member), expected);
        QCOMPARE(valueIn(fake->image(), field, outside), before);
    }

    // One channel on the wire: the edited one.
    // The heartbeat may come between.
    QList<QByteArray> sent = fake->receivedPayloads();
    // Only payloads with the row's first byte remain, which drops the heartbeat and any other kind
    // of command.
    sent.erase(std::remove_if(sent.begin(), sent.end(),
                              [&](const QByteArray &p) { return p.at(0) != payload.at(0); }),
               sent.end());
    QVERIFY(!sent.isEmpty());
    // The last such payload must be this row's; on failure its bytes are printed in hex.
    QVERIFY2(sent.last().startsWith(payload), sent.last().toHex().constData());
    // Commands whose first byte is 02, 07, 08, 09 or 0A carry the channel at index 1, and all
    // others at index 2. So "0906" names channel 06 at index 1, and "04070603" names it at index
    // 2.
    const int channelByte = QByteArray("\x02\x07\x08\x09\x0A").contains(payload.at(0)) ? 1 : 2;
    // A member's copy of the command would be the payload with its channel byte replaced: for
    // "0906" and member 5 that is "0905". No sent payload may start with it.
    for (int member : members) {
        QByteArray forMember = payload;
        forMember[channelByte] = char(member);
        for (const QByteArray &p : sent)
            QVERIFY2(!p.startsWith(forMember), p.toHex().constData());
    }
}

void TestLinkedEdits::outputPage_data()
{
    columns();
    const bool out = true;
    // Band 4 on the page is index 3 of the record, so the fader, field and chart rows all name
    // PEQGain[3].
    row("band fader", out, "verticalSlider_PEQ4", Key, "", Qt::Key_Up, "PEQGain[3]", 150, 151,
        "04070603");
    // Band gain steps are 0.2 dB with 150 for 0 dB, so -4 dB is 150 - 20 = 130.
    row("band gain typed", out, "lineEdit_PEQGain4", Type, "-4", 0, "PEQGain[3]", 150, 130,
        "04070603");
    row("band gain stepped", out, "lineEdit_PEQGain4", Key, "", Qt::Key_Up, "PEQGain[3]", 150, 151,
        "04070603");
    // Q is stored in tenths: 2.5 becomes 25, and a step changes it by one tenth.
    row("band Q typed", out, "lineEdit_Q4", Type, "2.5", 0, "PEQQ[3]", 10, 25, "04070603");
    row("band Q stepped", out, "lineEdit_Q4", Key, "", Qt::Key_Up, "PEQQ[3]", 10, 11, "04070603");
    row("band frequency typed", out, "lineEdit_PEQFreq4", Type, "1234", 0, "PEQFreq[3]", 1000, 1234,
        "04070603");
    row("band frequency stepped", out, "lineEdit_PEQFreq4", Key, "", Qt::Key_Up, "PEQFreq[3]", 1000,
        1001, "04070603");
    row("band type", out, "comboBox_PEQType4", Key, "", Qt::Key_Down, "PEQType[3]", 0, 1,
        "04060603");
    // Down moves one item in the list, yet the stored code jumps from 6 to 9, so list positions
    // and stored codes differ.
    row("high-pass type", out, "comboBox_HighType", Key, "", Qt::Key_Down, "HPType", 6, 9,
        "040206");
    row("low-pass type", out, "comboBox_LowType", Key, "", Qt::Key_Down, "LPType", 0, 1, "040306");
    row("high-pass frequency typed", out, "lineEdit_HighFreq", Type, "80", 0, "HPFreq", 20, 80,
        "040406");
    row("high-pass frequency stepped", out, "lineEdit_HighFreq", Key, "", Qt::Key_Up, "HPFreq", 20,
        21, "040406");
    // Low-pass starts at the top, 20000, so the stepped row uses Down to stay in range.
    row("low-pass frequency typed", out, "lineEdit_LowFreq", Type, "15000", 0, "LPFreq", 20000,
        15000, "040506");
    row("low-pass frequency stepped", out, "lineEdit_LowFreq", Key, "", Qt::Key_Down, "LPFreq",
        20000, 19999, "040506");
    // Chart rows name the handle or marker by item number in the text column; runRow clicks it and
    // then presses the key.
    row("chart high-pass handle", out, "chartView", ChartKey, "100", Qt::Key_Right, "HPFreq", 1000,
        1001, "040406");
    row("chart low-pass handle", out, "chartView", ChartKey, "200", Qt::Key_Left, "LPFreq", 10000,
        9999, "040506");
    // Setup gives every channel the same band gain and crossovers at 20 and 20000 Hz, so channels
    // differ only in the field under test.
    row("chart band frequency", out, "chartView", ChartKey, "3", Qt::Key_Right, "PEQFreq[3]", 1000,
        1001, "04070603", "PEQGain[3]=150;HPFreq=20;LPFreq=20000");
    row("chart band gain", out, "chartView", ChartKey, "3", Qt::Key_Up, "PEQGain[3]", 150, 151,
        "04070603", "HPFreq=20;LPFreq=20000");
    // The chart carries the band's Q along with a frequency step.
    row("chart band Q", out, "chartView", ChartKey, "3", Qt::Key_Right, "PEQQ[3]", 10, 30,
        "04070603", "*PEQQ[3]=30;PEQGain[3]=150;PEQFreq[3]=1000;HPFreq=20;LPFreq=20000");
    // Output level is stored in quarter decibels around 160, so -6.5 dB is 160 - 26 = 134.
    threeWays("level", out, "verticalSlider_Out", "lineEdit_Out", "-6.5", "Gain", 100, 134, "0906");
    // The threshold has one step per decibel with 50 for 0 dB, so -10 lands on 40.
    threeWays("threshold", out, "verticalSlider_threshold", "lineEdit_Threshold", "-10",
              "Limiter[0]", 30, 40, "050206");
    threeWays("attack", out, "verticalSlider_StartTime", "lineEdit_StartTime", "252", "Limiter[2]",
              20, 64, "050406");
    threeWays("release", out, "verticalSlider_ColseTime", "lineEdit_ColseTime", "1008",
              "Limiter[3]", 20, 64, "050506");
    row("EQ on/off", out, "pushButton_StraightIn", Click, "", 0, "PEQBypass", 0, 1, "040106");
    // The limiter reset returns the threshold to 56 and goes out as one F4 command, which the
    // processor only logs.
    row("limiter reset", out, "pushButton_CompressorReset", Click, "", 0, "Limiter[0]", 30, 56,
        "F40506");
    // The EQ reset returns every band gain to 150, its 0 dB step.
    row("EQ reset", out, "pushButton_PEQReset", Click, "", 0, "PEQGain[3]", 100, 150, "F40406");
}

void TestLinkedEdits::outputPage()
{
    // Output pages follow FirstOutputPage in output order, and editedOutput minus OutputWireBase
    // is the output index.
    runRow(FirstOutputPage + editedOutput - AllData::OutputWireBase, "page_Out");
}

void TestLinkedEdits::inputPage_data()
{
    columns();
    const bool in = false;
    // The compressor controls of the edited input write the four Comp bytes in turn; each set has
    // its own command in the payload's second byte.
    threeWays("threshold", in, "verticalSlider_InputA", "lineEdit_InputA", "-10", "Comp[0]", 30, 40,
              "050201");
    threeWays("ratio", in, "verticalSlider_InputA_2", "lineEdit_InputA_2", "50", "Comp[1]", 30, 50,
              "050301");
    threeWays("attack", in, "verticalSlider_InputA_3", "lineEdit_InputA_3", "119", "Comp[2]", 20,
              30, "050401");
    threeWays("release", in, "verticalSlider_InputA_4", "lineEdit_InputA_4", "900", "Comp[3]", 20,
              57, "050501");
    // One reset click rewrites several bytes; these two rows check the threshold and the release.
    row("compressor reset: threshold", in, "pushButton_RMS", Click, "", 0, "Comp[0]", 30, 0,
        "F40501");
    row("compressor reset: release", in, "pushButton_RMS", Click, "", 0, "Comp[3]", 30, 1,
        "F40501");
    // On the input page the chart edits dynamic-EQ bands, and item 1 is DEQ band index 1.
    row("chart band frequency", in, "chartView", ChartKey, "1", Qt::Key_Right, "DEQFreq[1]", 1000,
        1001, "0B080101", "DEQGain[1]=150");
    row("chart band gain", in, "chartView", ChartKey, "1", Qt::Key_Up, "DEQGain[1]", 150, 151,
        "0B080101");
    row("chart band Q", in, "chartView", ChartKey, "1", Qt::Key_Right, "DEQQ[1]", 10, 30,
        "0B080101", "*DEQQ[1]=30;DEQGain[1]=150;DEQFreq[1]=1000");
}

void TestLinkedEdits::inputPage()
{
    // The dynamic-EQ panel: the chart edits its bands.
    runRow(FirstInputPage + editedInput, "page_Input", 0);
}

void TestLinkedEdits::graphicEq_data()
{
    columns();
    const bool in = false;
    // Graphic-EQ fader 3 writes band index 2.
    row("band fader", in, "verticalSlider_3", Key, "", Qt::Key_Up, "GEQGain[2]", 120, 121,
        "04070102");
    row("Q type", in, "comboBox_QType", Key, "", Qt::Key_Down, "GEQQType", 0, 1, "040801");
    // Switching the Q type also rewrites the band Q bytes: GEQQ[5] goes from 40 to 80 on the
    // edited input and on every member.
    row("Q type: band Q bytes of the group", in, "comboBox_QType", Key, "", Qt::Key_Down, "GEQQ[5]",
        40, 80, "040801", "GEQQType=0");
    row("straight through", in, "pushButton_StraightIn", Click, "", 0, "GEQBypass", 0, 1, "040101");
    row("reset: gains", in, "pushButton_Restoration", Click, "", 0, "GEQGain[4]", 100, 120,
        "F40401");
    row("reset: Q type", in, "pushButton_Restoration", Click, "", 0, "GEQQType", 1, 0, "F40401");
    // With Q type 1 set first, the reset brings band Q from 80 back to 40 along with the type.
    row("reset: band Q bytes", in, "pushButton_Restoration", Click, "", 0, "GEQQ[4]", 80, 40,
        "F40401", "GEQQType=1");
}

void TestLinkedEdits::graphicEq()
{
    // EQ-page byte 1 brings up the graphic-EQ panel of the edited input's page.
    runRow(FirstInputPage + editedInput, "page_EQSliderView", 1);
}

void TestLinkedEdits::dynamicEq_data()
{
    columns();
    const bool in = false;
    // A dynamic-EQ band uses the same gain steps as an output band: -4 dB gives 130.
    threeWays("gain", in, "verticalSlider_EQ2", "lineEdit_Gain2", "-4", "DEQGain[1]", 150, 130,
              "0B080101");
    row("Q typed", in, "lineEdit_Q2", Type, "2.5", 0, "DEQQ[1]", 10, 25, "0B080101");
    row("Q stepped", in, "lineEdit_Q2", Key, "", Qt::Key_Up, "DEQQ[1]", 10, 11, "0B080101");
    row("frequency typed", in, "lineEdit_Freq2", Type, "1234", 0, "DEQFreq[1]", 1000, 1234,
        "0B080101");
    row("frequency stepped", in, "lineEdit_Freq2", Key, "", Qt::Key_Up, "DEQFreq[1]", 1000, 1001,
        "0B080101");
    row("type", in, "comboBox_Type2", Key, "", Qt::Key_Down, "DEQType[1]", 0, 1, "0B020101");
    row("on/off", in, "pushButton_StraightIn2", Click, "", 0, "DEQOn[1]", 0, 1, "0B010101");
    // Each start or close row sets the other level first, so every row begins from a known pair.
    threeWays("start", in, "horizontalSlider_StartLevel2", "lineEdit_StartLevel2", "-10",
              "DEQStart[1]", 10, 26, "0B030101", "DEQClose[1]=40");
    threeWays("close", in, "horizontalSlider_ColseLevel2", "lineEdit_ColseLevel2", "5",
              "DEQClose[1]", 40, 35, "0B040101", "DEQStart[1]=10");
    // Close and start both start at 40. Stepping close down to 39 pulls the start level down with
    // it, and the group must follow even though the command sent is the close one.
    row("close below the start level", in, "horizontalSlider_ColseLevel2", Key, "", Qt::Key_Down,
        "DEQStart[1]", 40, 39, "0B040101", "DEQClose[1]=40");
    // The reset brings band gain 100 back to 150 with one F4 command.
    row("reset", in, "pushButton_Restoration", Click, "", 0, "DEQGain[1]", 100, 150, "F40B01");
}

void TestLinkedEdits::dynamicEq()
{
    // EQ-page byte 0 brings up the dynamic-EQ level panel.
    runRow(FirstInputPage + editedInput, "page_DEQLevelView", 0);
}

void TestLinkedEdits::delayPage_data()
{
    columns();
    // Delay is stored in tenths: 12.7 becomes 127, and 0.3 on an output becomes 3.
    row("input delay typed", false, "lineEdit_InputDelayedB1", Type, "12.7", 0, "Delay", 100, 127,
        "0701");
    row("input delay stepped", false, "lineEdit_InputDelayedB1", Key, "", Qt::Key_Up, "Delay", 100,
        101, "0701");
    row("output delay typed", true, "lineEdit_OutDelayedC_1", Type, "0.3", 0, "Delay", 100, 3,
        "0706");
    row("output delay stepped", true, "lineEdit_OutDelayedC_1", Key, "", Qt::Key_Down, "Delay", 100,
        99, "0706");
    // Clicking a polarity box from 0 stores 127 on the edited channel and its group.
    row("input polarity", false, "checkBox_InputPhaseB", Click, "", 0, "Phase", 0, 127, "0801");
    row("output polarity", true, "checkBox_OutPhase3", Click, "", 0, "Phase", 0, 127, "0806");
    row("anti-feedback", false, "checkBox_PreventNoiseB", Click, "", 0, "AntiFeedback", 0, 127,
        "0A01");
}

void TestLinkedEdits::delayPage()
{
    runRow(DelayPage, "page_Delayed");
}

void TestLinkedEdits::homePage_data()
{
    columns();
    // Home-page mute buttons also store 127 from 0.
    row("input mute", false, "pushButton_InputMuteB", Click, "", 0, "Mute", 0, 127, "0201");
    row("output mute", true, "pushButton_OutMute3", Click, "", 0, "Mute", 0, 127, "0206");
    threeWays("input gain", false, "verticalSlider_InputB", "lineEdit_InputB", "-10", "Gain", 100,
              120, "0901");
    // From a level beyond the fader's range the fader does not move, so the
    // step alone carries the edit to the group.
    row("input gain stepped from beyond the range", false, "lineEdit_InputB", Key, "", Qt::Key_Down,
        "Gain", 221, 220, "0901");
    // -6 dB on an output level is 160 - 24 = 136.
    threeWays("output gain", true, "verticalSlider_Out3", "lineEdit_Out3", "-6", "Gain", 100, 136,
              "0906");
}

void TestLinkedEdits::homePage()
{
    runRow(HomePage, "page_Home");
}

VELMORA_TEST_MAIN(TestLinkedEdits)
#include "tst_linkededits.moc"
