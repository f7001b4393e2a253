// The link-group dialog: grid presses and resets turned into group lists,
// link bytes and the device's link table; grids rebuilt from link bytes.

#include "dialogfixture.h"
#include "testmain.h"

#include "appevent.h"
#include "linksettingview.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace dialogs;

namespace
{

// The flat pressed flags become the indices that are set: {true, false, true} gives {0, 2}. These
// are what the rows list.
QList<int> pressedPositions(const QList<bool> &pressed)
{
    QList<int> positions;
    for (int p = 0; p < pressed.size(); ++p)
        if (pressed.at(p))
            positions << p;
    return positions;
}

// Lightness between a widget's text and the face it is drawn on.
int textContrast(const QWidget *widget, const QColor &face)
{
    // This is the difference of the two colours' lightness, from 0 to 255, taken between the
    // widget's foreground role and the face.
    return qAbs(widget->palette().color(widget->foregroundRole()).lightness() - face.lightness());
}

// The first InputCount bytes go to LinkIN and the next OutputCount to LinkOUT, so bytes must hold
// at least InputCount + OutputCount of them. The rows here pass twelve: four inputs, then eight
// outputs.
void setLinkBytes(const QByteArray &bytes)
{
    for (int i = 0; i < AllData::InputCount; ++i)
        AllData::ChData.LinkIN[i] = quint8(bytes.at(i));
    for (int i = 0; i < AllData::OutputCount; ++i)
        AllData::ChData.LinkOUT[i] = quint8(bytes.at(AllData::InputCount + i));
}

// The bytes come back in the same order setLinkBytes writes them, so the result compares directly
// with a row's twelve bytes.
QByteArray linkBytes()
{
    QByteArray bytes;
    for (quint8 v : AllData::ChData.LinkIN)
        bytes += char(v);
    for (quint8 v : AllData::ChData.LinkOUT)
        bytes += char(v);
    return bytes;
}

// Each list is sorted, so comparisons do not depend on the order in which the dialog added
// members.
QList<QList<int>> inputLists()
{
    QList<QList<int>> lists;
    for (const InChannel &in : AllData::ChData.InCh)
        lists << sorted(in.LinkList);
    return lists;
}

QList<QList<int>> outputLists()
{
    QList<QList<int>> lists;
    for (const OutChannel &out : AllData::ChData.OutCh)
        lists << sorted(out.LinkList);
    return lists;
}

// The input grid is a triangle of 4 + 3 + 2 + 1 = 10 buttons, row by row: A_A..A_D at 0–3,
// B_B..B_D at 4–6, C_C and C_D at 7–8, D_D at 9. The single-channel diagonal is therefore 0, 4, 7,
// 9. Eight outputs give 36 buttons with the diagonals listed next.
const QList<int> inputDiagonals{0, 4, 7, 9};
const QList<int> outputDiagonals{0, 8, 15, 21, 26, 30, 33, 35};
// The buttons' styleSheet strings are compared with these exactly, so the looks must match
// character for character.
const char *const pressedLook =
    "QToolButton{background-color: rgb(172,172,255);border:1px solid rgb(255,255,255);}";
const char *const releasedLook =
    "QToolButton{background-color: rgba(255,255,255,0);border:1px solid rgb(255,255,255);}";

} // namespace

class TestLinkSettingView : public DialogWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase() { useOwnDirectory(); }
    void init();
    void cleanup() { closeDialogWindow(); }

    void rebuildsFromLinkBytes_data();
    void rebuildsFromLinkBytes();
    void buttonsLookAsPressed();
    void inputPress_data();
    void inputPress();
    void outputPress_data();
    void outputPress();
    void resets_data();
    void resets();
    void variantHidesChannels();
    void refusedWhileLocked();
    void pressesReachDevice();
    void imageRebuildsOpenDialog();
    void languageChange();
};

// Every grid flag, owner table and channel block is emptied, so each test builds its grid from
// zeros. No dialog window is opened here; the tests that need one open it themselves.
void TestLinkSettingView::init()
{
    AllData::ChData = ChDataBlock();
    AllData::DeviceType.clear();
    AllData::inputLinkPressed.clear();
    AllData::outputLinkPressed.clear();
    AllData::inputLinkOwner.clear();
    AllData::outputLinkOwner.clear();
}

// before builds the grid first; bytes are then applied, and the expected pressed positions follow.
// A link byte names a group's head counted from 1 across both kinds: 1–4 are inputs A–D, 5–12 are
// outputs 1–8, and 0 means unlinked. Example "A with B": LinkIN[0] = LinkIN[1] = 1, so A heads A
// and B. A_A and A_B are pressed and B_B is released, which gives {0, 1, 7, 9}.
void TestLinkSettingView::rebuildsFromLinkBytes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("inputs");
    QTest::addColumn<QList<int>>("outputs");
    const QByteArray zero(12, 0);
    QTest::newRow("all single") << zero << zero << inputDiagonals << outputDiagonals;
    QTest::newRow("A with B") << zero << hex("010100000000000000000000") << QList<int>{0, 1, 7, 9}
                              << outputDiagonals;
    QTest::newRow("outputs 1-2 and 4-5")
        << zero << hex("000000000505000808000000") << inputDiagonals
        << QList<int>{0, 1, 15, 21, 22, 30, 33, 35};
    // D names B, itself a member of A's group. The grid shows D under B at B_D (6), and B_B and
    // D_D are released.
    QTest::newRow("D names a member")
        << zero << hex("010100020000000000000000") << QList<int>{0, 1, 6, 7} << outputDiagonals;
    QTest::newRow("self-named heads")
        << zero << hex("010203040506070809 0a0b0c") << inputDiagonals << outputDiagonals;
    // A head after the channel cannot be shown: the owner stays.
    QTest::newRow("B names C") << hex("010100000000000000000000") << hex("010300000000000000000000")
                               << QList<int>{0, 1, 7, 9} << outputDiagonals;
    // Outside the kind's range: unlinked, as the work area shows it.
    QTest::newRow("input byte 9") << hex("010100000000000000000000")
                                  << hex("010900000000000000000000") << inputDiagonals
                                  << outputDiagonals;
    // Before, A heads all four channels. The 255 unlinks C, so C_C (7) comes back, while D stays
    // with A at A_D (3).
    QTest::newRow("input byte 255")
        << hex("010101010000000000000000") << hex("0101ff010000000000000000")
        << QList<int>{0, 1, 3, 7} << outputDiagonals;
    // Output 1 heads 1–4 before. Byte 2 lies in the input range and 13 is past 12, so outputs 2
    // and 3 fall back to their diagonals, 8 and 15. Output 4 stays at 1_4 (3).
    QTest::newRow("output bytes 2 and 13")
        << hex("000000000505050500000000") << hex("0000000005020d0500000000") << inputDiagonals
        << QList<int>{0, 3, 8, 15, 26, 30, 33, 35};
}

void TestLinkSettingView::rebuildsFromLinkBytes()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, inputs);
    QFETCH(QList<int>, outputs);
    // The view is never shown; rebuildLinkGrid alone is expected to set the shared pressed flags.
    LinkSettingView view;
    setLinkBytes(before);
    view.rebuildLinkGrid();
    // The spies are made after the first rebuild, so only the second is counted. Rebuilding from
    // bytes must emit none of the four link signals.
    QSignalSpy spies[] = {QSignalSpy(AppEvent::instance(), &AppEvent::sigInputLinkCH),
                          QSignalSpy(AppEvent::instance(), &AppEvent::sigOutLinkCH),
                          QSignalSpy(AppEvent::instance(), &AppEvent::sigInputNoLink),
                          QSignalSpy(AppEvent::instance(), &AppEvent::sigOutNoLink)};
    // This snapshot shows that the rebuild leaves the channels' LinkLists as they were.
    const QList<QList<int>> lists = inputLists();

    setLinkBytes(bytes);
    view.rebuildLinkGrid();
    QCOMPARE(pressedPositions(AllData::inputLinkPressed), sorted(inputs));
    QCOMPARE(pressedPositions(AllData::outputLinkPressed), sorted(outputs));
    // The flag lists keep their full grid sizes whatever the bytes hold.
    QCOMPARE(AllData::inputLinkPressed.size(), 10);
    QCOMPARE(AllData::outputLinkPressed.size(), 36);
    QCOMPARE(linkBytes(), bytes);
    QCOMPARE(inputLists(), lists);
    for (const QSignalSpy &spy : spies)
        QCOMPARE(spy.count(), 0);
}

// No rebuildLinkGrid call is made here: showing the view is expected to build the grid from the
// bytes set just before. Those bytes are A with B and outputs 1–2.
void TestLinkSettingView::buttonsLookAsPressed()
{
    LinkSettingView view;
    setLinkBytes(hex("010100000505000000000000"));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (int p = 0; p < 10; ++p)
        QCOMPARE(
            view.inputButtonAt(p)->styleSheet(),
            QString::fromLatin1(QList<int>{0, 1, 7, 9}.contains(p) ? pressedLook : releasedLook));
    QCOMPARE(view.outputButtonAt(1)->styleSheet(), QString::fromLatin1(pressedLook));
    QCOMPARE(view.outputButtonAt(8)->styleSheet(), QString::fromLatin1(releasedLook));
    QCOMPARE(view.inputButtonAt(2)->objectName(), QStringLiteral("toolButton_InputA_C"));
    QCOMPARE(view.outputButtonAt(35)->objectName(), QStringLiteral("toolButton_Out8_8"));
    // A position past the grid, or a negative one, gives a null button instead of reading outside.
    QVERIFY(!view.inputButtonAt(10));
    QVERIFY(!view.outputButtonAt(-1));
}

// lists holds each input's LinkList after one press, with 0-based members. {9} in all four means
// the press wrote nothing: the test seeds that value before pressing. Example "A_B from single":
// pressing position 1 makes A's list {0, 1} and empties B's, and B_B (4) is released.
void TestLinkSettingView::inputPress_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<QList<QList<int>>>("lists");
    const QByteArray single(12, 0);
    const QByteArray aWithB = hex("010100000000000000000000");
    const QList<QList<int>> untouched{{9}, {9}, {9}, {9}};
    QTest::newRow("A_B from single")
        << single << 1 << QList<int>{0, 1, 7, 9} << QList<QList<int>>{{0, 1}, {}, {2}, {3}};
    QTest::newRow("B_C while B is a member") << aWithB << 5 << QList<int>{0, 1, 7, 9} << untouched;
    QTest::newRow("B_B leaves A's group")
        << aWithB << 4 << inputDiagonals << QList<QList<int>>{{0}, {1}, {2}, {3}};
    // B heads B, C and D before. Pressing A_B moves B into A's group, and C and D, left without
    // their head, become single again.
    QTest::newRow("A_B takes the head of B, C, D")
        << hex("000202020000000000000000") << 1 << QList<int>{0, 1, 7, 9}
        << QList<QList<int>>{{0, 1}, {}, {2}, {3}};
    QTest::newRow("B_C takes C from A")
        << hex("010001000000000000000000") << 5 << QList<int>{0, 4, 5, 9}
        << QList<QList<int>>{{0}, {1, 2}, {}, {3}};
    QTest::newRow("A_D") << single << 3 << QList<int>{0, 3, 4, 7}
                         << QList<QList<int>>{{0, 3}, {1}, {2}, {}};
    // Bytes that break the grid's rules: D under B, itself a member. A press
    // that moves D keeps it where it was pressed.
    QTest::newRow("C_D takes D from under a member")
        << hex("010100020000000000000000") << 8 << QList<int>{0, 1, 7, 8}
        << QList<QList<int>>{{0, 1}, {}, {2, 3}, {}};
    QTest::newRow("A_A") << single << 0 << inputDiagonals << untouched;
    QTest::newRow("pressed A_B again") << aWithB << 1 << QList<int>{0, 1, 7, 9} << untouched;
    QTest::newRow("outside the grid") << single << 10 << inputDiagonals << untouched;
}

// Lists are set to {9} and {7} after the rebuild, so any list the press writes shows in the
// result. One sigInputLinkCH is expected exactly when the row's lists differ from that value.
void TestLinkSettingView::inputPress()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, position);
    QFETCH(QList<int>, pressed);
    QFETCH(QList<QList<int>>, lists);
    LinkSettingView view;
    setLinkBytes(bytes);
    view.rebuildLinkGrid();
    for (InChannel &in : AllData::ChData.InCh)
        in.LinkList = {9};
    for (OutChannel &out : AllData::ChData.OutCh)
        out.LinkList = {7};
    const QList<bool> outputsBefore = AllData::outputLinkPressed;
    QSignalSpy linked(AppEvent::instance(), &AppEvent::sigInputLinkCH);
    QSignalSpy outLinked(AppEvent::instance(), &AppEvent::sigOutLinkCH);

    // Position 10 has no button, so the slot is called directly with it; a press outside the grid
    // must leave everything as it was.
    if (QToolButton *button = view.inputButtonAt(position))
        button->click();
    else
        view.onToolButtonClicked(position);

    const bool changes = lists != QList<QList<int>>{{9}, {9}, {9}, {9}};
    QCOMPARE(pressedPositions(AllData::inputLinkPressed), pressed);
    QCOMPARE(inputLists(), lists);
    QCOMPARE(linked.count(), changes ? 1 : 0);
    QCOMPARE(outLinked.count(), 0);
    QCOMPARE(AllData::outputLinkPressed, outputsBefore);
    // All eight output lists must still hold the seeded {7}, proving an input press writes no
    // output list.
    QCOMPARE(outputLists(), QList<QList<int>>() << QVector<QList<int>>(8, {7}).toList());
    // The dialog writes lists; the link bytes are the work area's.
    QCOMPARE(linkBytes(), bytes);
}

// The output rows follow the input rules. In "2_3 takes the head of 3 and 4", byte 7 names output
// 3 as head of outputs 3 and 4. Pressing 2_3 (9) moves 3 into output 2's group, and 4 becomes
// single at 21.
void TestLinkSettingView::outputPress_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<QList<QList<int>>>("lists");
    QTest::newRow("1_2 from single")
        << QByteArray(12, 0) << 1 << QList<int>{0, 1, 15, 21, 26, 30, 33, 35}
        << QList<QList<int>>{{0, 1}, {}, {2}, {3}, {4}, {5}, {6}, {7}};
    QTest::newRow("2_3 takes the head of 3 and 4")
        << hex("000000000000070700000000") << 9 << QList<int>{0, 8, 9, 21, 26, 30, 33, 35}
        << QList<QList<int>>{{0}, {1, 2}, {}, {3}, {4}, {5}, {6}, {7}};
    QTest::newRow("7_8") << QByteArray(12, 0) << 34 << QList<int>{0, 8, 15, 21, 26, 30, 33, 34}
                         << QList<QList<int>>{{0}, {1}, {2}, {3}, {4}, {5}, {6, 7}, {}};
}

void TestLinkSettingView::outputPress()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, position);
    QFETCH(QList<int>, pressed);
    QFETCH(QList<QList<int>>, lists);
    LinkSettingView view;
    setLinkBytes(bytes);
    view.rebuildLinkGrid();
    QSignalSpy linked(AppEvent::instance(), &AppEvent::sigOutLinkCH);
    QSignalSpy inLinked(AppEvent::instance(), &AppEvent::sigInputLinkCH);

    // Unlike the input rows, the lists are not seeded here, so every row must change them and emit
    // once.
    view.outputButtonAt(position)->click();
    QCOMPARE(pressedPositions(AllData::outputLinkPressed), pressed);
    QCOMPARE(outputLists(), lists);
    QCOMPARE(linked.count(), 1);
    QCOMPARE(inLinked.count(), 0);
    QCOMPARE(pressedPositions(AllData::inputLinkPressed), inputDiagonals);

    // Pressing the first output's own diagonal changes nothing.
    view.outputButtonAt(0)->click();
    QCOMPARE(linked.count(), 1);
    QCOMPARE(outputLists(), lists);
}

void TestLinkSettingView::resets_data()
{
    QTest::addColumn<bool>("inputs");
    QTest::newRow("inputs") << true;
    QTest::newRow("outputs") << false;
}

// The bytes put A, B and C in A's group with D unlinked, and outputs 1–3 under output 1 and 4–5
// under output 4. Each reset zeroes only its own kind's bytes, inputs 0–3 or outputs 4–11. It
// emits one NoLink signal for that kind and leaves the other kind's grid as it was.
void TestLinkSettingView::resets()
{
    QFETCH(bool, inputs);
    LinkSettingView view;
    const QByteArray bytes = hex("010101000505050808000000");
    setLinkBytes(bytes);
    view.rebuildLinkGrid();
    QSignalSpy inputNoLink(AppEvent::instance(), &AppEvent::sigInputNoLink);
    QSignalSpy outNoLink(AppEvent::instance(), &AppEvent::sigOutNoLink);

    view.findChild<QPushButton *>(inputs ? "pushButton_InputMarshal" : "pushButton_OutMarshal")
        ->click();
    QByteArray expected = bytes;
    if (inputs)
        expected.replace(0, 4, QByteArray(4, 0));
    else
        expected.replace(4, 8, QByteArray(8, 0));
    QCOMPARE(linkBytes(), expected);
    const QList<int> inputsLinked{0, 1, 2, 9};
    const QList<int> outputsLinked{0, 1, 2, 21, 22, 30, 33, 35};
    QCOMPARE(pressedPositions(AllData::inputLinkPressed), inputs ? inputDiagonals : inputsLinked);
    QCOMPARE(pressedPositions(AllData::outputLinkPressed),
             inputs ? outputsLinked : outputDiagonals);
    QCOMPARE(inputNoLink.count(), inputs ? 1 : 0);
    QCOMPARE(outNoLink.count(), inputs ? 0 : 1);
    // The owners follow: a press now starts from single channels.
    if (inputs) {
        // The owners were cleared by the reset, so B_C now forms a group headed by B instead of
        // being refused as a press in a member's row.
        view.inputButtonAt(5)->click(); // B_C
        QCOMPARE(inputLists(), (QList<QList<int>>{{0}, {1, 2}, {}, {3}}));
    }
}

void TestLinkSettingView::variantHidesChannels()
{
    // Visibility is read with isVisible, so the view must be shown before any of the checks.
    LinkSettingView view;
    view.show();
    const auto shown = [&view](const char *name) {
        return view.findChild<QWidget *>(QString::fromLatin1(name))->isVisible();
    };
    // The device-type bytes are only compared with the visibility they produce. 0100 shows every
    // row; 0300 hides inputs C and D; 0200 hides input D and outputs 7 and 8; 0001 shows all
    // again.
    AllData::DeviceType = hex("0100");
    view.applyDeviceType();
    QVERIFY(shown("label_InputD") && shown("toolButton_InputA_D") && shown("toolButton_Out8_8"));

    AllData::DeviceType = hex("0300");
    view.applyDeviceType();
    for (const char *name : {"label_InputC", "toolButton_InputA_C", "toolButton_InputB_C",
                             "toolButton_InputC_C", "label_InputD", "toolButton_InputA_D",
                             "toolButton_InputB_D", "toolButton_InputC_D", "toolButton_InputD_D"})
        QVERIFY2(!shown(name), name);
    QVERIFY(shown("toolButton_InputA_B") && shown("label_InputB"));
    QVERIFY(shown("label_Out8") && shown("toolButton_Out1_8"));

    // An unknown code changes nothing.
    AllData::DeviceType = hex("0700");
    view.applyDeviceType();
    QVERIFY(!shown("label_InputC"));

    AllData::DeviceType = hex("0200");
    view.applyDeviceType();
    QVERIFY(shown("label_InputC") && shown("toolButton_InputC_C") && shown("toolButton_InputA_C"));
    QVERIFY(!shown("toolButton_InputC_D"));
    for (const char *name : {"label_Out7", "toolButton_Out1_7", "toolButton_Out7_7",
                             "toolButton_Out7_8", "label_Out8", "toolButton_Out1_8"})
        QVERIFY2(!shown(name), name);
    QVERIFY(shown("toolButton_Out6_6"));

    AllData::DeviceType = hex("0001");
    view.applyDeviceType();
    QVERIFY(shown("label_InputD") && shown("toolButton_Out7_8") && shown("toolButton_InputC_D"));
    // Hiding keeps the grid state.
    QCOMPARE(pressedPositions(AllData::inputLinkPressed), inputDiagonals);
}

void TestLinkSettingView::refusedWhileLocked()
{
    LinkSettingView view;
    view.show();
    // The dialog's white text must not reach the box's light face.
    QList<int> contrasts;
    // For each visible message box, the callback records two contrasts: label text against the
    // box's window colour, and the OK button's text against its background. Three refusals give
    // six values.
    reader = std::make_unique<MessageBoxAnswerer>([&contrasts] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(window);
            if (!box || !box->isVisible())
                continue;
            auto *label = box->findChild<QLabel *>("qt_msgbox_label");
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            contrasts << textContrast(label, box->palette().color(QPalette::Window))
                      << textContrast(ok, ok->palette().color(ok->backgroundRole()));
        }
    });
    QSignalSpy linked(AppEvent::instance(), &AppEvent::sigInputLinkCH);
    QSignalSpy unlinked(AppEvent::instance(), &AppEvent::sigInputNoLink);
    // Only B's byte is set, naming A. The rebuilt grid shows A_B pressed, which is the state every
    // refusal must leave.
    AllData::ChData.LinkIN[1] = 1;
    view.rebuildLinkGrid();
    // The input press and the reset are tried with a non-zero KeyLock. The output press is tried
    // with KeyLock cleared and PassLock set, so each lock is checked on its own.
    AllData::ChData.KeyLock = 127;

    view.inputButtonAt(2)->click();
    view.findChild<QPushButton *>("pushButton_InputMarshal")->click();
    AllData::ChData.KeyLock = 0;
    AllData::ChData.PassLock = 1;
    view.outputButtonAt(1)->click();

    QCOMPARE(reader->texts(), QStringList({"请先解锁！", "请先解锁！", "请先解锁！"}));
    QCOMPARE(reader->boxes.first().title, QStringLiteral("Lock"));
    QCOMPARE(contrasts.size(), 6);
    for (int contrast : contrasts)
        QVERIFY2(contrast >= 128, qPrintable(QString::number(contrast)));
    // A refused press or reset emits neither signal, and it changes neither the grid nor the link
    // byte.
    QCOMPARE(linked.count() + unlinked.count(), 0);
    QCOMPARE(pressedPositions(AllData::inputLinkPressed), (QList<int>{0, 1, 7, 9}));
    QCOMPARE(pressedPositions(AllData::outputLinkPressed), outputDiagonals);
    QCOMPARE(AllData::ChData.LinkIN[1], quint8(1));
}

// Through the work area to the device: link bytes and the link table.
void TestLinkSettingView::pressesReachDevice()
{
    // This test drives the dialog inside the main window, with the work area and a fake device
    // behind it.
    openDialogWindow();
    FakeProcessor fake;
    connectWithImage(fake, 5);
    auto *view = openedView<LinkSettingView>(2, "LinkSettingView");
    QVERIFY(view);

    // Each step sends one payload: F9 followed by the twelve link bytes after that step. A_B
    // writes 01 01 for A and B. 2_3 writes 06 (output 2) for outputs 2 and 3, and 2_4 adds output
    // 4. The input reset then zeroes the first four bytes.
    view->inputButtonAt(1)->click();   // A_B
    view->outputButtonAt(9)->click();  // 2_3
    view->outputButtonAt(10)->click(); // 2_4
    view->findChild<QPushButton *>("pushButton_InputMarshal")->click();

    const QList<QByteArray> expected{
        hex("F9010100000000000000000000"), hex("F9010100000006060000000000"),
        hex("F9010100000006060600000000"), hex("F9000000000006060600000000")};
    QCOMPARE(sentPayloads(), expected);
    QCOMPARE(linkBytes(), hex("000000000006060600000000"));
    // The reset leaves the lists to the work area, which empties them.
    QCOMPARE(inputLists(), (QList<QList<int>>{{}, {}, {}, {}}));
    // The output group built by the two presses survives the input reset with members 1, 2 and 3.
    QCOMPARE(sorted(AllData::ChData.OutCh[1].LinkList), (QList<int>{1, 2, 3}));
    QVERIFY(fake.waitForPayload(expected.last()));
    QCOMPARE(deviceLog(fake), expected);
    // The fake device's image must equal the one the program builds from its own data, so every
    // sent table reached the device in order.
    QCOMPARE(fake.image(), AllData::buildImage());
    // No message box may appear on this path.
    QVERIFY(reader->boxes.isEmpty());
}

void TestLinkSettingView::imageRebuildsOpenDialog()
{
    openDialogWindow();
    FakeProcessor fake;
    connectWithImage(fake, 6);
    QVERIFY(openedView<LinkSettingView>(2, "LinkSettingView"));

    // The device reports new groups (e.g. another panel changed them).
    fake.setImage(deviceImageWith(6, hex("010100020505000000000000")));
    fake.sendBusyEnd();
    QTRY_COMPARE_WITH_TIMEOUT(pressedPositions(AllData::inputLinkPressed), (QList<int>{0, 1, 6, 7}),
                              10000);
    QCOMPARE(pressedPositions(AllData::outputLinkPressed),
             (QList<int>{0, 1, 15, 21, 26, 30, 33, 35}));

    // Closed: later images leave the grids until the next showing.
    subWindowOf("LinkSettingView")->close();
    // The sub-window is removed, not only hidden, before the next image arrives.
    QVERIFY(!area->subWindowList().contains(subWindowOf("LinkSettingView")));
    fake.setImage(deviceImageWith(6, QByteArray(12, 0)));
    fake.clearLog();
    fake.sendBusyEnd();
    // The test waits for this payload from the device's log before reading the state. The new
    // image's zero byte has reached LinkIN, yet the grid still shows the old groups until the
    // dialog is opened again.
    QVERIFY(fake.waitForPayload(hex("F57F"), 10000));
    QCOMPARE(AllData::ChData.LinkIN[1], quint8(0));
    QCOMPARE(pressedPositions(AllData::inputLinkPressed), (QList<int>{0, 1, 6, 7}));
    openedView<LinkSettingView>(2, "LinkSettingView");
    QCOMPARE(pressedPositions(AllData::inputLinkPressed), inputDiagonals);
}

// useLanguage(1) switches to English while the dialog is open, and its labels, buttons, title and
// grid letters are expected to change in place. Language 0 switches back.
void TestLinkSettingView::languageChange()
{
    openDialogWindow();
    auto *view = openedView<LinkSettingView>(2, "LinkSettingView");
    QVERIFY(view);
    useLanguage(1);
    QCOMPARE(view->findChild<QLabel *>("label_InputA")->text(), QStringLiteral("Input A="));
    QCOMPARE(view->findChild<QLabel *>("label_Out8")->text(), QStringLiteral("Output 8="));
    QCOMPARE(view->findChild<QPushButton *>("pushButton_OutMarshal")->text(),
             QStringLiteral("Reset Output Link"));
    QCOMPARE(view->windowTitle(), QStringLiteral("Link Setting"));
    QCOMPARE(view->inputButtonAt(3)->text(), QStringLiteral("D"));
    useLanguage(0);
    QCOMPARE(view->findChild<QLabel *>("label_InputA")->text(), QStringLiteral("输入 A="));
}

VELMORA_TEST_MAIN(TestLinkSettingView)
#include "tst_linksettingview.moc"
