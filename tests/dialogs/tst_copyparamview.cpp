// The copy dialog: the channel lists by device variant, each module copied
// alone and all together, the whole target block sent to the device, and
// the cases in which nothing may be copied.

#include "dialogfixture.h"
#include "testmain.h"

#include "copyparamview.h"
#include "variants.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>
#include <iterator>

using namespace dialogs;

namespace
{

// Check boxes offered while copying inputs; DEQ is last, which the "all but DEQ" row relies on
// when it takes mid(0, 6).
const QStringList inputModules{
    "checkBox_Mute",         "checkBox_Phase",           "checkBox_Gain", "checkBox_Delayeds",
    "checkBox_ParametricEQ", "checkBox_AoutCompression", "checkBox_DEQ"};
// Check boxes offered while copying outputs: the same first six as for inputs, with HLPass in
// place of DEQ; Mute is first, which mid(1) relies on in the "all but mute" row.
const QStringList outputModules{
    "checkBox_Mute",         "checkBox_Phase",           "checkBox_Gain",  "checkBox_Delayeds",
    "checkBox_ParametricEQ", "checkBox_AoutCompression", "checkBox_HLPass"};

// Copies the first count elements of one array into a same-sized array and leaves the rest of `to`
// untouched; count defaults to the whole length N and must not exceed it.
template <typename T, std::size_t N> void take(T (&to)[N], const T (&from)[N], int count = N)
{
    std::copy(std::begin(from), std::begin(from) + count, std::begin(to));
}

// What each module carries over, written out on its own as the oracle.
// Modules both records carry alike; false for the others.
template <typename Channel>
bool copyCommonModule(const QString &module, const Channel &from, Channel &to)
{
    // The template needs both InChannel and OutChannel to have Mute, Phase, Gain and Delay fields,
    // so only the four boxes common to both views are handled here.
    if (module == "checkBox_Mute")
        to.Mute = from.Mute;
    else if (module == "checkBox_Phase")
        to.Phase = from.Phase;
    else if (module == "checkBox_Gain")
        to.Gain = from.Gain;
    else if (module == "checkBox_Delayeds")
        to.Delay = from.Delay;
    else
        return false;
    return true;
}

// Module names not listed here and not common copy nothing, leaving `to` as it was.
void copyInputModule(const QString &module, const InChannel &from, InChannel &to)
{
    if (copyCommonModule(module, from, to))
        return;
    if (module == "checkBox_ParametricEQ") {
        to.GEQQType = from.GEQQType;
        // Only the first 28 entries of each GEQ array are expected to move; any entries after them
        // stay as the target had them.
        take(to.GEQGain, from.GEQGain, 28);
        take(to.GEQQ, from.GEQQ, 28);
        take(to.GEQFreq, from.GEQFreq, 28);
    } else if (module == "checkBox_AoutCompression")
        take(to.Comp, from.Comp);
    else if (module == "checkBox_DEQ") {
        take(to.DEQType, from.DEQType);
        take(to.DEQGain, from.DEQGain);
        take(to.DEQQ, from.DEQQ);
        take(to.DEQFreq, from.DEQFreq);
        take(to.DEQStart, from.DEQStart);
        take(to.DEQClose, from.DEQClose);
        take(to.DEQOn, from.DEQOn);
    }
}

// The compression box maps to Limiter here, and HLPass copies both high-pass and low-pass
// settings.
void copyOutputModule(const QString &module, const OutChannel &from, OutChannel &to)
{
    if (copyCommonModule(module, from, to))
        return;
    if (module == "checkBox_ParametricEQ") {
        take(to.PEQType, from.PEQType);
        take(to.PEQGain, from.PEQGain);
        take(to.PEQQ, from.PEQQ);
        take(to.PEQFreq, from.PEQFreq);
    } else if (module == "checkBox_AoutCompression")
        take(to.Limiter, from.Limiter);
    else if (module == "checkBox_HLPass") {
        to.HPFreq = from.HPFreq;
        to.HPType = from.HPType;
        to.LPFreq = from.LPFreq;
        to.LPType = from.LPType;
    }
}

// Swaps the global ChData in so buildImage serialises the given block, then restores it, so
// building the expected image leaves the state under test unchanged.
QByteArray imageOf(const ChDataBlock &data)
{
    const ChDataBlock kept = AllData::ChData;
    AllData::ChData = data;
    const QByteArray image = AllData::buildImage();
    AllData::ChData = kept;
    return image;
}

// Item texts in combo order, so comparisons check order as well as content.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

// Each test gets a fresh connected-capable window from init and has it closed in cleanup; the
// private helpers drive the copy dialog through its named child widgets.
class TestCopyParamView : public DialogWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase() { useOwnDirectory(); }
    void init();
    void cleanup() { closeDialogWindow(); }

    void listsFollowVariant_data();
    void listsFollowVariant();
    void listsFollowConnectedDevice();
    void copiesModules_data();
    void copiesModules();
    void declinedCopiesNothing();
    void nothingToCopy_data();
    void nothingToCopy();
    void refusedUnderLock();
    void missingChannelRefused_data();
    void missingChannelRefused();
    void allCheckReachesHiddenBox();
    void languageChangeBackToInputs();

private:
    CopyParamView *openCopy();
    void choose(CopyParamView *view, int kind, int source, int target);
    void tick(CopyParamView *view, const QString &box);
    void pressCopy(CopyParamView *view);
};

void TestCopyParamView::init()
{
    // The copy selections live in AllData, outside the dialog, so they are reset here to keep one
    // test's choices from leaking into the next.
    AllData::copyOutputMode = 0;
    AllData::copySource = 0;
    AllData::copyTarget = 0;
    openDialogWindow();
}

CopyParamView *TestCopyParamView::openCopy()
{
    // Tool-bar button 3 opens the copy dialog; the result is null if no sub-window of that class
    // appeared.
    return openedView<CopyParamView>(3, "CopyParamView");
}

void TestCopyParamView::choose(CopyParamView *view, int kind, int source, int target)
{
    // Kind is set first because switching kind refills both channel lists and resets the
    // selections (copySource becomes 4 after switching to outputs), which would undo any source
    // and target chosen before it.
    view->findChild<QComboBox *>("comboBox_InputOut")->setCurrentIndex(kind);
    view->findChild<QComboBox *>("comboBox_Source")->setCurrentIndex(source);
    view->findChild<QComboBox *>("comboBox_Target")->setCurrentIndex(target);
}

void TestCopyParamView::tick(CopyParamView *view, const QString &box)
{
    auto *check = view->findChild<QCheckBox *>(box);
    // A box hidden for the current kind fails the test instead of being toggled unseen.
    QVERIFY2(check && check->isVisible(), qPrintable(box));
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
}

void TestCopyParamView::pressCopy(CopyParamView *view)
{
    QTest::mouseClick(view->findChild<QPushButton *>("pushButton_Copy"), Qt::LeftButton);
}

void TestCopyParamView::listsFollowVariant_data()
{
    QTest::addColumn<QByteArray>("variant");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("outputs");
    const QStringList inputs{"输入A", "输入B", "输入C", "输入D"};
    const QStringList outputs{"输出1", "输出2", "输出3", "输出4",
                              "输出5", "输出6", "输出7", "输出8"};
    // Before any handshake the device type is empty, and the lists show two inputs and six
    // outputs.
    QTest::newRow("not known yet")
        << QByteArray() << QStringList(inputs.mid(0, 2)) << QStringList(outputs.mid(0, 6));
    // Each known variant expects its lists cut to its own input and output counts.
    for (const variants::Variant &v : variants::all())
        QTest::addRow("variant %d", v.code) << v.handshake << QStringList(inputs.mid(0, v.inputs))
                                            << QStringList(outputs.mid(0, v.outputs));
}

void TestCopyParamView::listsFollowVariant()
{
    QFETCH(QByteArray, variant);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, outputs);
    AllData::DeviceType = variant;
    CopyParamView *view = openCopy();
    auto *source = view->findChild<QComboBox *>("comboBox_Source");
    auto *target = view->findChild<QComboBox *>("comboBox_Target");
    QCOMPARE(itemsOf(source), inputs);
    QCOMPARE(itemsOf(target), inputs);
    target->setCurrentIndex(inputs.size() - 1);
    // Input positions map to copyTarget unchanged: picking the fourth input gives 3.
    QCOMPARE(AllData::copyTarget, inputs.size() - 1);

    view->findChild<QComboBox *>("comboBox_InputOut")->setCurrentIndex(1);
    QCOMPARE(itemsOf(source), outputs);
    QCOMPARE(itemsOf(target), outputs);
    QCOMPARE(AllData::copyOutputMode, 1);
    // Outputs are numbered from 4 in the AllData selections, so the first output gives 4.
    QCOMPARE(AllData::copySource, 4);
    QCOMPARE(AllData::copyTarget, 4);
    target->setCurrentIndex(outputs.size() - 1);
    // The last of eight outputs is position 7, so copyTarget is 7 + 4 = 11, which is
    // outputs.size() + 3.
    QCOMPARE(AllData::copyTarget, outputs.size() + 3);
    QVERIFY(view->findChild<QCheckBox *>("checkBox_HLPass")->isVisible());
    QVERIFY(!view->findChild<QCheckBox *>("checkBox_DEQ")->isVisible());
    QCOMPARE(view->findChild<QCheckBox *>("checkBox_AoutCompression")->text(),
             QStringLiteral("限幅器"));
}

// The dialog stays open while devices of other variants answer.
void TestCopyParamView::listsFollowConnectedDevice()
{
    // Starts unconnected with the two-input lists; the default simulated device then shows four
    // inputs, and a smaller variant brings back two.
    const QStringList twoInputs{"输入A", "输入B"};
    const QStringList fourInputs = twoInputs + QStringList{"输入C", "输入D"};
    CopyParamView *view = openCopy();
    auto *source = view->findChild<QComboBox *>("comboBox_Source");
    auto *target = view->findChild<QComboBox *>("comboBox_Target");
    QCOMPARE(itemsOf(source), twoInputs);

    FakeProcessor full;
    connectTo(full);
    QVERIFY(view->isVisible());
    QCOMPARE(itemsOf(source), fourInputs);
    QCOMPARE(itemsOf(target), fourInputs);
    target->setCurrentIndex(3);
    QCOMPARE(AllData::copyTarget, 3);

    childNamed<QAction>(*window, "disconnectAction")->trigger();
    // Waits until the disconnect has cleared the device and shown its notice, then drops that box
    // so later checks see only new ones.
    QTRY_VERIFY(AllData::currentDevice.isEmpty());
    QTRY_COMPARE(reader->texts(), QStringList{"连接断开"});
    reader->boxes.clear();
    FakeProcessor small;
    small.setVariant(0x03, 0x00);
    connectTo(small);
    QCOMPARE(itemsOf(source), twoInputs);
    QCOMPARE(itemsOf(target), twoInputs);
    // Selections return to 0 even though target 3 was chosen, since the smaller device has no
    // fourth input.
    QCOMPARE(AllData::copySource, 0);
    QCOMPARE(AllData::copyTarget, 0);
}

// Rows copy each module alone (input A to C; output 2 to 5, positions 1 and 4), all modules at
// once, and all with one box cleared again; `question` is the expected confirmation text.
void TestCopyParamView::copiesModules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QString>("question");
    for (const QString &module : inputModules)
        QTest::addRow("input A to C, %s", qPrintable(module))
            << 0 << 0 << 2 << QStringList{module} << QStringList{module}
            << QStringLiteral("输入A复制到输入C");
    QTest::newRow("input D to B, all") << 0 << 3 << 1 << QStringList{"checkBox_AllCheck"}
                                       << inputModules << QStringLiteral("输入D复制到输入B");
    for (const QString &module : outputModules)
        QTest::addRow("output 2 to 5, %s", qPrintable(module))
            << 1 << 1 << 4 << QStringList{module} << QStringList{module}
            << QStringLiteral("输出2复制到输出5");
    QTest::newRow("output 8 to 1, all") << 1 << 7 << 0 << QStringList{"checkBox_AllCheck"}
                                        << outputModules << QStringLiteral("输出8复制到输出1");
    // Clearing a module after "all" leaves it out.
    QTest::newRow("output 3 to 4, all but mute")
        << 1 << 2 << 3 << QStringList{"checkBox_AllCheck", "checkBox_Mute"}
        << QStringList(outputModules.mid(1)) << QStringLiteral("输出3复制到输出4");
    QTest::newRow("input B to A, all but DEQ")
        << 0 << 1 << 0 << QStringList{"checkBox_AllCheck", "checkBox_DEQ"}
        << QStringList(inputModules.mid(0, 6)) << QStringLiteral("输入B复制到输入A");
}

void TestCopyParamView::copiesModules()
{
    QFETCH(int, kind);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, copied);
    QFETCH(QString, question);
    FakeProcessor fake;
    // The link bytes put inputs A and B in one group, which the check on InCh[0].LinkList below
    // expects to survive the copy.
    connectWithImage(fake, 21, hex("010100000505000000000000"));
    // The expected block applies the oracle to a copy of the current data, one copied module at a
    // time.
    ChDataBlock expected = AllData::ChData;
    for (const QString &module : copied) {
        if (kind == 0)
            copyInputModule(module, AllData::ChData.InCh[source], expected.InCh[target]);
        else
            copyOutputModule(module, AllData::ChData.OutCh[source], expected.OutCh[target]);
    }
    // Ensures the copy really changes something, so the later equality cannot pass just because
    // source and target already matched.
    QVERIFY(imageOf(expected) != AllData::buildImage());
    CopyParamView *view = openCopy();
    choose(view, kind, source, target);
    for (const QString &box : ticked)
        tick(view, box);
    // Spies are attached after choosing and ticking, so only signals caused by the press are
    // counted.
    QSignalSpy values(view, &CopyParamView::sigCopyCHValue);
    QSignalSpy updates(view, &CopyParamView::sigChannelUpdate);

    pressCopy(view);
    // One confirmation is asked, with Ok and Close; the copy going ahead shows the reader accepted
    // it.
    QCOMPARE(reader->texts(), QStringList{question});
    QCOMPARE(reader->boxes.first().title, QStringLiteral("Confirm"));
    QCOMPARE(reader->boxes.first().buttons, QMessageBox::Ok | QMessageBox::Close);
    QCOMPARE(AllData::buildImage(), imageOf(expected));
    QCOMPARE(values.count(), 1);
    // The first argument is 1 for an input copy and 0 for an output copy, then the target's list
    // position: output 2 to 5 gives {0, 4}.
    QCOMPARE(values.first(), (QVariantList{kind == 0 ? 1 : 0, target}));
    QCOMPARE(updates.count(), 1);
    // The target's links stay as they were.
    QCOMPARE(sorted(AllData::ChData.InCh[0].LinkList), (QList<int>{0, 1}));

    // Output channels go over the wire offset by 4, so output 5 (position 4) is sent as channel 8.
    const int wire = kind == 0 ? target : target + 4;
    const QByteArray block = kind == 0 ? AllData::inputBlock(target) : AllData::outputBlock(target);
    // A single frame: the F2 F6 prefix, the wire channel, then the whole target block, not just
    // the copied modules.
    const QByteArray payload = hex("F2F6") + char(wire) + block;
    QCOMPARE(sentPayloads(), QList<QByteArray>{payload});
    QVERIFY(fake.waitForPayload(payload));
    QCOMPARE(deviceLog(fake), QList<QByteArray>{payload});
    // After the device applies the frame, its image matches the local one.
    QCOMPARE(fake.image(), AllData::buildImage());
}

void TestCopyParamView::declinedCopiesNothing()
{
    FakeProcessor fake;
    connectWithImage(fake, 22);
    const QByteArray before = AllData::buildImage();
    answerBoxesAsQueued();
    // The queued Close declines the confirmation, so no signal, no frame and no change to the
    // image may follow.
    answerer->answers << QMessageBox::Close;
    CopyParamView *view = openCopy();
    choose(view, 0, 0, 1);
    tick(view, "checkBox_AllCheck");
    QSignalSpy values(view, &CopyParamView::sigCopyCHValue);

    pressCopy(view);
    QCOMPARE(answerer->texts(), QStringList{"输入A复制到输入B"});
    QCOMPARE(values.count(), 0);
    QVERIFY(sent.isEmpty());
    QCOMPARE(AllData::buildImage(), before);
}

void TestCopyParamView::nothingToCopy_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("ticked");
    // Rows: source equals target (input A to A), no box ticked, All ticked twice so everything is
    // cleared, and DEQ ticked alone before switching to outputs.
    QTest::newRow("same channel") << 0 << 0 << QStringList{"checkBox_AllCheck"};
    QTest::newRow("nothing ticked") << 1 << 3 << QStringList{};
    QTest::newRow("all cleared again")
        << 0 << 2 << QStringList{"checkBox_AllCheck", "checkBox_AllCheck"};
    // Ticked while copying inputs, hidden while copying outputs.
    QTest::newRow("only the hidden DEQ box") << 1 << 5 << QStringList{"checkBox_DEQ"};
}

void TestCopyParamView::nothingToCopy()
{
    QFETCH(int, kind);
    QFETCH(int, target);
    QFETCH(QStringList, ticked);
    FakeProcessor fake;
    connectWithImage(fake, 23);
    const QByteArray before = AllData::buildImage();
    CopyParamView *view = openCopy();
    // Boxes are ticked before choose, so they are ticked in the initial input mode; this is how
    // DEQ gets ticked and then hidden by the switch to outputs.
    for (const QString &box : ticked)
        tick(view, box);
    choose(view, kind, 0, target);
    QSignalSpy values(view, &CopyParamView::sigCopyCHValue);
    QSignalSpy updates(view, &CopyParamView::sigChannelUpdate);

    pressCopy(view);
    // Nothing to copy is refused without any message box.
    QVERIFY(reader->boxes.isEmpty());
    QCOMPARE(values.count() + updates.count(), 0);
    QVERIFY(sent.isEmpty());
    QCOMPARE(AllData::buildImage(), before);
}

void TestCopyParamView::refusedUnderLock()
{
    FakeProcessor fake;
    connectWithImage(fake, 24);
    const QByteArray before = AllData::buildImage();
    CopyParamView *view = openCopy();
    choose(view, 1, 0, 1);
    tick(view, "checkBox_Gain");
    childNamed<QAction>(*window, "lockAction")->trigger();
    // Drops everything recorded up to the lock, so only what the press sends is checked.
    sent.clear();
    QSignalSpy values(view, &CopyParamView::sigCopyCHValue);

    pressCopy(view);
    QCOMPARE(reader->texts(), QStringList{"请先解锁！"});
    QCOMPARE(values.count(), 0);
    QVERIFY(sent.isEmpty());
    // KeyLock is part of the built image, so the lock set above is undone before comparing with
    // the image taken before it.
    AllData::ChData.KeyLock = 0;
    QCOMPARE(AllData::buildImage(), before);
}

void TestCopyParamView::missingChannelRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QByteArray>("variant");
    QTest::addColumn<bool>("whileAsking");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("texts");
    const QString refusal = QStringLiteral("该设备没有所选通道，未复制!");
    // Each row picks a channel that the later variant, named in the row, lacks, as source or as
    // target.
    QTest::newRow("target input D, two inputs")
        << 0 << 0 << 3 << hex("0300") << false << 0 << QStringList{refusal};
    QTest::newRow("source input C, two inputs")
        << 0 << 2 << 1 << hex("0400") << false << 0 << QStringList{refusal};
    QTest::newRow("source output 8, six outputs")
        << 1 << 7 << 0 << hex("0002") << false << 0 << QStringList{refusal};
    // Here the variant changes only after the confirmation is shown, so the question appears and
    // is then followed by the refusal.
    QTest::newRow("variant changes while asking")
        << 1 << 1 << 6 << hex("0400") << true << 0
        << QStringList{QStringLiteral("输出2复制到输出7"), refusal};
    QTest::newRow("english") << 0 << 1 << 2 << hex("0300") << false << 1
                             << QStringList{
                                    QStringLiteral("The device does not have the chosen channel; "
                                                   "nothing was copied!")};
}

// Lists chosen before the device changed: nothing copied, nothing sent.
void TestCopyParamView::missingChannelRefused()
{
    QFETCH(int, kind);
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QByteArray, variant);
    QFETCH(bool, whileAsking);
    QFETCH(int, language);
    QFETCH(QStringList, texts);
    FakeProcessor fake;
    connectWithImage(fake, 25);
    const QByteArray before = AllData::buildImage();
    CopyParamView *view = openCopy();
    if (language != 0)
        useLanguage(language);
    choose(view, kind, source, target);
    tick(view, "checkBox_AllCheck");
    // The replacement answerer's callback switches the variant while the first box is the only one
    // recorded, that is, during the confirmation.
    if (whileAsking)
        reader = std::make_unique<MessageBoxAnswerer>([&] {
            if (reader->boxes.size() == 1)
                AllData::DeviceType = variant;
        });
    else
        AllData::DeviceType = variant;
    QSignalSpy values(view, &CopyParamView::sigCopyCHValue);
    QSignalSpy updates(view, &CopyParamView::sigChannelUpdate);

    pressCopy(view);
    QCOMPARE(reader->texts(), texts);
    // The refusal is titled with the product name and parented to the dialog.
    QCOMPARE(reader->boxes.last().title, AllData::productName);
    QCOMPARE(reader->boxes.last().parent, view);
    QCOMPARE(values.count() + updates.count(), 0);
    QVERIFY(sent.isEmpty());
    QCOMPARE(AllData::buildImage(), before);
}

// The dialog opens in input mode, where HLPass is hidden; All still ticks it, it shows as ticked
// after switching to outputs, and unticking it clears All but leaves the other boxes ticked.
void TestCopyParamView::allCheckReachesHiddenBox()
{
    CopyParamView *view = openCopy();
    auto *filters = view->findChild<QCheckBox *>("checkBox_HLPass");
    QVERIFY(!filters->isVisible());
    tick(view, "checkBox_AllCheck");
    QVERIFY(filters->isChecked());
    view->findChild<QComboBox *>("comboBox_InputOut")->setCurrentIndex(1);
    QVERIFY(filters->isVisible() && filters->isChecked());
    QVERIFY(view->findChild<QCheckBox *>("checkBox_AllCheck")->isChecked());
    tick(view, "checkBox_HLPass");
    QVERIFY(!view->findChild<QCheckBox *>("checkBox_AllCheck")->isChecked());
    QVERIFY(view->findChild<QCheckBox *>("checkBox_Mute")->isChecked());
}

void TestCopyParamView::languageChangeBackToInputs()
{
    AllData::DeviceType = hex("0100");
    CopyParamView *view = openCopy();
    choose(view, 1, 2, 5);
    // Output 6 is position 5, so copyTarget is 5 + 4 = 9.
    QCOMPARE(AllData::copyTarget, 9);
    useLanguage(1);
    // The language change returns the dialog to inputs with both selections at 0 and every label
    // in the new language.
    QCOMPARE(AllData::copyOutputMode, 0);
    QCOMPARE(AllData::copySource, 0);
    QCOMPARE(AllData::copyTarget, 0);
    auto *kinds = view->findChild<QComboBox *>("comboBox_InputOut");
    QCOMPARE(itemsOf(kinds), (QStringList{"Input", "Output"}));
    QCOMPARE(kinds->currentIndex(), 0);
    QCOMPARE(view->findChild<QComboBox *>("comboBox_Source")->itemText(3),
             QStringLiteral("InputD"));
    QVERIFY(view->findChild<QCheckBox *>("checkBox_DEQ")->isVisible());
    QVERIFY(!view->findChild<QCheckBox *>("checkBox_HLPass")->isVisible());
    QCOMPARE(view->findChild<QCheckBox *>("checkBox_AoutCompression")->text(),
             QStringLiteral("Compressor"));
    QCOMPARE(view->findChild<QLabel *>("label_Source")->text(), QStringLiteral("Source:"));
    QCOMPARE(view->windowTitle(), QStringLiteral("Copy Parameters"));

    // The question keeps the names of the language the dialog was built in.
    openCopy();
    choose(view, 0, 0, 1);
    tick(view, "checkBox_Gain");
    pressCopy(view);
    // Only the joining words come from the new language; the channel names are the ones the dialog
    // was built with.
    QCOMPARE(reader->texts(), QStringList{"输入A copy to 输入B"});
}

VELMORA_TEST_MAIN(TestCopyParamView)
#include "tst_copyparamview.moc"
