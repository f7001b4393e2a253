#ifndef ALLDATA_H
#define ALLDATA_H

#include "comdata.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

// Raw values exactly as the device stores them; display units live in the
// conversion functions of AllData.

struct InChannel {
    int HPFreq = 0;
    quint8 HPType = 0;
    int LPFreq = 0;
    quint8 LPType = 0;
    quint8 GEQBypass = 0;
    quint8 GEQGain[31] = {};
    quint8 GEQQ[31] = {};
    int GEQFreq[32] = {};
    int GEQCount = 0;
    quint8 Phase = 0;
    qint16 Delay = 0;
    quint8 GEQQType = 0;
    quint8 DEQType[3] = {};
    quint8 DEQGain[3] = {};
    quint8 DEQQ[3] = {};
    int DEQFreq[3] = {};
    int DEQCount = 0;
    quint8 DEQStart[3] = {};
    quint8 DEQClose[3] = {};
    quint8 DEQOn[3] = {};
    quint8 Comp[5] = {};
    quint8 Mute = 0;
    quint8 AntiFeedback = 0;
    quint8 Route[8] = {};
    quint8 Gain = 0;
    QList<int> LinkList;
};

struct OutChannel {
    int HPFreq = 0;
    int HPType = 0;
    int LPFreq = 0;
    int LPType = 0;
    quint8 PEQBypass = 0;
    quint8 PEQType[9] = {};
    quint8 PEQGain[9] = {};
    quint8 PEQQ[9] = {};
    int PEQFreq[9] = {};
    int PEQCount = 0;
    quint8 Phase = 0;
    qint16 Delay = 0;
    quint8 Limiter[5] = {};
    quint8 Mute = 0;
    quint8 Gain = 0;
    QList<int> LinkList;
};

struct ChDataBlock {
    quint8 MusicSource = 0;
    quint8 GenType = 0;
    quint8 GenLevel = 0;
    quint8 LinkIN[4] = {};
    quint8 LinkOUT[8] = {};
    int CurMode = 0;
    quint8 KeyLock = 0;
    quint8 PassWord[6] = {};
    quint8 PassLock = 0;
    quint8 InEqPage = 0;
    quint8 HeaderSpare = 0;
    InChannel InCh[4];   // inputs A-D
    OutChannel OutCh[8]; // outputs 1-8
};

// Command indices understood by AllData::encodePayload; every other index
// in 0..66 encodes to nothing.
enum CommandIndex : int {
    CmdMute = 0,
    CmdEq = 1,
    CmdBulk = 6,
    CmdDynamics = 7,
    CmdPhase = 15,
    CmdSource = 20,
    CmdDelay = 23,
    CmdQuery = 47,
    CmdWriteAll = 48,
    CmdMode = 56,
    CmdAntiFeedback = 57,
    CmdDeq = 58,
    CmdGain = 59,
    CmdSystem = 60,
    CmdLinks = 61,
    CmdCopyChannel = 62,
    CmdRoute = 63,
    CmdLevelReport = 64,
    CmdOnline = 65,
    CmdHeartbeat = 66,
};

// Pages of the work area's page stack; an editor page's wire channel is its
// page number minus FirstInputPage.
enum Page : int {
    HomePage = 0,
    DelayPage = 1,
    FirstInputPage = 2,
    FirstOutputPage = 6,
    LastPage = 13,
};

// What a link-group propagation copies from the edited record to the other
// members. Kinds 1-3 name an input's graphic-EQ band or an output's
// parametric band, kind 12 with no band the graphic-EQ Q type.
enum LinkKind : int {
    LinkBandFreq = 1,
    LinkBandGain = 2,
    LinkBandQ = 3,
    LinkBandType = 4,
    LinkHighPassFreq = 5,
    LinkLowPassFreq = 6,
    LinkHighPassType = 7,
    LinkLowPassType = 8,
    LinkDeqFreq = 9,
    LinkDeqGain = 10,
    LinkDeqQ = 11,
    LinkDeqType = 12,
    LinkDeqStart = 13,
    LinkDeqClose = 14,
    LinkDeqOn = 15,
    LinkDelay = 16,
    LinkThreshold = 17,
    LinkRatio = 18,
    LinkAttack = 19,
    LinkRelease = 20,
    LinkDynamicsSpare = 21,
    LinkMute = 22,
    LinkGain = 23,
    LinkBypass = 24,
    LinkBandReset = 25,
    LinkDeqReset = 26,
    LinkPhase = 27,
    LinkAntiFeedback = 28,
};

class AllData : public QObject
{
    Q_OBJECT

public:
    static constexpr int InputCount = 4;
    static constexpr int OutputCount = 8;
    static constexpr int GeqBands = 28;
    static constexpr int DeqBands = 3;
    static constexpr int PeqBands = 9;
    static constexpr int InputBlockSize = 163;
    static constexpr int OutputBlockSize = 62;
    static constexpr int HeaderBlockSize = 26;
    static constexpr int ImageSize =
        InputCount * InputBlockSize + OutputCount * OutputBlockSize + HeaderBlockSize; // 1174
    static constexpr int PasswordImageOffset = 1165;

    // Parameter set and shared values (GUI thread only).
    static ChDataBlock ChData;
    static QString currentDevice;
    static int currentPage;
    static int previousPage;
    static int frameSeq;
    static QByteArray DeviceType;
    static int language;
    static QByteArray importImage;
    static QByteArray copyBlock;
    static QString productName;
    static QString versionText;
    static QString releaseDate;
    static int levels[12];
    static int modeRecallPending;
    static int copySource;
    static int copyTarget;
    static int copyKind;
    static int copyOutputMode;
    static QList<bool> inputLinkPressed;
    static QList<bool> outputLinkPressed;
    static QHash<QString, int> inputLinkOwner;
    static QHash<QString, int> outputLinkOwner;

    // 1-4 from the first of the codes 1, 2, 3, 4 found in DeviceType; 0 when none.
    static int deviceVariant();
    // Inputs and outputs of a variant (the first ones of A-D and 1-8); every
    // channel while the variant is unknown (0).
    static int variantInputs(int variant);
    static int variantOutputs(int variant);
    static int inputsOnDevice() { return variantInputs(deviceVariant()); }
    static int outputsOnDevice() { return variantOutputs(deviceVariant()); }
    static bool hasInput(int index) { return index >= 0 && index < inputsOnDevice(); }
    static bool hasOutput(int index) { return index >= 0 && index < outputsOnDevice(); }
    // Wire channel: 0-3 inputs A-D, 4-11 outputs 1-8.
    static bool hasChannel(int wire);
    static bool isInputPage(int page) { return page >= FirstInputPage && page < FirstOutputPage; }
    static bool isOutputPage(int page) { return page >= FirstOutputPage && page <= LastPage; }
    static constexpr int OutputWireBase = 4;
    // The lock rule of every refusal: the keyboard lock is on for any
    // non-zero byte, the password lock only for 1 (devices report others).
    static bool keyLockOn();
    static bool passLockOn();
    static bool editingLocked();

    // Parameter image.
    static QByteArray buildImage();
    // Takes the first ImageSize bytes of data into the store (nothing when
    // data is shorter); each input's graphic-EQ band Q bytes then follow its
    // Q type, whatever the image holds there.
    static void parseImage(QByteArray &data);
    static QByteArray inputBlock(int index);
    static QByteArray outputBlock(int index);

    // Commands and frames.
    static QByteArray encodePayload(int index, int a, int b, int c, int d, int e, int f);
    static ComData frameBuilder(int index, int a, int b, int c, int d, int e, int f);
    static int nextSeq();
    static QByteArray ackPrefix();
    // Hex text for diagnostic lines; password digits inside frames, payloads
    // and images are shown as "**".
    static QString maskedHex(const QByteArray &bytes, char separator = ' ');

    // Raw value to display unit.
    static float eqGainToDb(int v);
    static float geqGainToDb(int v);
    static float gainToDb(int v);
    static float rawToQ(int v);
    static float delayToMs(int v);
    static int thresholdToDb(int v);
    static int attackToMs(int v);
    static int releaseToMs(int v);
    static int startLevelToDbu(int v);
    static int closeLevelToDbu(int v);
    static float generatorLevelToDb(int v);

    // Display unit to raw value: each lands on the nearest raw step.
    static int dbToEqGain(float x);
    static int dbToGain(float x);
    static double qToRaw(float x);
    static int msToAttack(int ms);
    static int msToRelease(int ms);
    static int dbuToStartLevel(int d);
    static int dbuToCloseLevel(int d);
    static double msToMetres(float ms);

    // Limits.
    static float clampGainDb(float x);
    static float clampEqDb(float x);
    static float clampQ(float x);
    static int clampFreq(int v);
    static int clampFilterFreq(int v);
    static int clampByKind(int kind, int v);

    // Value ranges, and stored values as the pages show them. Each value a
    // page edits has one raw range: what its fader and its stepped edit cover.
    // A page shows a stored value limited to that range, in display units, so
    // that a field and the fader beside it agree on a byte from a file or the
    // device beyond the range; the stored byte stays until the user edits it.
    // A frequency is shown as clampFreq gives it.
    struct RawRange {
        int min;
        int max;
        constexpr int limit(int raw) const { return raw < min ? min : (raw > max ? max : raw); }
    };
    static constexpr RawRange EqGainRange{0, 210};       // parametric and dynamic EQ band gain
    static constexpr RawRange GeqGainRange{0, 240};      // graphic-EQ band gain
    static constexpr RawRange QRange{3, 150};            // band Q x 10
    static constexpr RawRange FreqRange{20, 20000};      // band and crossover frequency in Hz
    static constexpr RawRange ThresholdRange{0, 56};     // compressor and limiter: -50..+6 dB
    static constexpr RawRange CompRatioRange{0, 100};    // input compressor: per cent
    static constexpr RawRange TimeRange{0, 127};         // attack and release
    static constexpr RawRange ChannelGainRange{0, 220};  // channel level, -40..+15 dB
    static constexpr RawRange DelayRange{0, 500};        // 0..50 ms in tenths
    static constexpr RawRange DeqLevelRange{0, 48};      // dynamic-EQ start and close level
    static constexpr RawRange DeqTypeRange{0, 2};        // peaking, low shelf, high shelf
    static float eqGainShownDb(int raw);
    static float geqGainShownDb(int raw);
    static float qShown(int raw);
    static int thresholdShownDb(int raw);
    static int compRatioShown(int raw);
    static int attackShownMs(int raw);
    static int releaseShownMs(int raw);
    static int startLevelShownDbu(int raw);
    static int closeLevelShownDbu(int raw);
    // A compressor value typed in display units (kind 0 threshold in dB, 1
    // ratio in per cent, 2 attack and 3 release in ms) as its raw byte.
    static int compRawFromTyped(int kind, int typed);

    // Device rules the pages share (devicerules.cpp).
    static constexpr RawRange GeneratorLevelRange{0, 40}; // signal generator, -40..0 dB
    // Crossover filter types: the pages list nine, the record holds the
    // device's code (0-6 as listed, then 9 and 12).
    static constexpr int FilterTypeCount = 9;
    // The code of a listed type, 0 (off) for an index outside the list.
    static int filterCodeOfIndex(int index);
    // The listed type of a code, 0 (off) for a code the device does not use.
    static int filterIndexOfCode(int code);
    // A band gain in dB and a Q as their stored bytes: the nearest step
    // within EqGainRange, the Q step at or below within QRange.
    static int eqGainRawFromDb(float db);
    static int qRawFromValue(float q);
    // A delay typed in ms as its raw step (tenths), within DelayRange.
    static int delayFromTypedMs(double ms);
    // What each reset button leaves in a record, as the device leaves its own
    // copy after the matching reset request; fields not named keep theirs.
    static constexpr int PeqResetFreq[PeqBands] = {22, 47, 100, 220, 472, 1020, 2200, 4760, 10300};
    static constexpr int DeqResetFreq[DeqBands] = {22, 220, 2200};
    // Crossovers off at 20 Hz and 20 kHz; every band flat, Q 0.6, peaking,
    // at its reset frequency. The EQ on/off byte stays.
    static void resetOutputEq(OutChannel &record);
    // Limiter at +6 dB with the shortest non-zero attack and release.
    static void resetLimiter(OutChannel &record);
    // Compressor at -50 dB, 0 % with the shortest non-zero attack and release.
    static void resetCompressor(InChannel &record);
    // Graphic EQ: every band flat, Q type 0 with its band Q bytes.
    static void resetGeq(InChannel &record);
    // Dynamic EQ: every band flat, Q 0.6, peaking, at its reset frequency,
    // start and close levels at their lowest; on/off bytes stay.
    static void resetDeq(InChannel &record);

    // Edit-field text.
    static int textToInt(const QString &text);
    static float textToFloat(const QString &text);
    // The number format of the pages: at most six significant digits, no
    // trailing zeros, a point as decimal separator.
    static QString numberText(double value);
    // A channel gain as the pages show it: "Off" for raw 0, else its dB
    // within ChannelGainRange.
    static QString gainText(int raw);

    // Link groups. Channels are numbered within their kind: inputs 0-3,
    // outputs 0-7.
    // Copies the fields a LinkKind names from record source to the other
    // members of its link group, in the store only. The source is the edited
    // channel, whatever page is shown. a is the band for the kinds that name
    // one (-1 with LinkDeqType: the graphic-EQ Q type); other kinds ignore it.
    static void propagateLink(bool inputs, int source, int kind, int a);
    // The other members of index's link group, each once, in list order: the
    // records propagateLink writes. Empty when index is not linked.
    static QList<int> linkMembers(bool inputs, int index);
    // The band Q byte every graphic-EQ band carries under a Q type: 40 (Q 4.0)
    // for type 0, 80 (Q 8.0) for any other, as the device sets them.
    static quint8 geqBandQ(int qType);
    // Bands 0-27 of record take the Q byte of its Q type; the unused slots keep
    // theirs.
    static void matchGeqQToType(InChannel &record);
    // Input ch takes the graphic-EQ Q type and the Q bytes of its bands, and
    // so does every other member of its link group.
    static void setGeqQType(int ch, int qType);
    // Link bytes name a group's head: inputs as index + 1, outputs as index + 5.
    static constexpr int InputLinkBase = 1;
    static constexpr int OutputLinkBase = 5;
    // The head that channel index's link byte names; -1 when the byte is 0 or
    // names no channel of its kind (such a byte is kept as read, never used
    // as an index).
    static int linkHead(bool inputs, int index);
    static int linkHeadOfByte(bool inputs, int byte);
    // Link bytes to lists, one per channel of the kind: a linked channel joins
    // its head's list, an unlinked one holds itself, lists ascend, and the
    // members of a group of two or more share one list. The last channel of a
    // kind heads no other one, so a byte naming it changes no list.
    static QList<QList<int>> linkListsFromBytes(bool inputs);
    static QList<QList<int>> linkListsFromBytes(const QByteArray &bytes, bool inputs);
    // Lists to link bytes, one per channel of the kind: every member of a
    // list of two or more names the list's lowest member; all others 0.
    // Lists are taken in order, so a channel in two lists names the later one.
    static QByteArray linkBytesFromLists(bool inputs);
    static QByteArray linkBytesFromLists(const QList<QList<int>> &lists, bool inputs);
    // The store's link bytes or lists of a kind.
    static QByteArray linkBytes(bool inputs);
    static QList<QList<int>> linkLists(bool inputs);
    // The store's lists become linkListsFromBytes.
    static void storeLinkListsFromBytes(bool inputs);
    // The store's lists are sorted and shared by their members, and the link
    // bytes become linkBytesFromLists.
    static void storeLinkBytesFromLists(bool inputs);
    // Every list of the kind emptied; the link bytes stay.
    static void clearLinkLists(bool inputs);

    // Routing (input 0-3, output 0-7).
    struct RouteUpdate {
        QList<QPair<int, int>> changed; // (input, output) whose byte changed, in L x R order
        bool everyPair = false;         // all 32 pairs named, and all bytes now agree
        bool allOn = false;             // with everyPair: the common state
        bool dropped = false;           // a key named no channel of the device
    };
    // Brings the route bytes of every pair of inputs x outputs that the device
    // has to routed(input, output); other keys are dropped.
    static RouteUpdate updateRoutes(const QList<int> &inputs, const QList<int> &outputs,
                                    const std::function<bool(int, int)> &routed);
    // Every route byte 0, then input k routed to output k for each k that is
    // both an input and an output of the device; returns those pairs.
    static QList<QPair<int, int>> routeOneToOne();
    static void clearAllRoutes();

    // Data files: exactly one parameter image.
    // The file's content when it is exactly one image; empty otherwise, with
    // the system's reason in error when the file could not be opened or read
    // (error untouched when the file merely has the wrong size).
    static QByteArray readDataFile(const QString &fileName, QString *error = nullptr);
    // Reads fileName into importImage and loads a copy into the store, whose
    // band Q bytes importImage then takes too; on a file that is not one
    // image, importImage is emptied, the store untouched and false returned
    // (error as for readDataFile).
    static bool importDataFile(const QString &fileName, QString *error = nullptr);
    // buildImage into fileName, which is replaced only once the whole image
    // is on disk; false with the reason in error otherwise.
    static bool writeDataFile(const QString &fileName, QString *error = nullptr);

    // Copying parameter modules between two channels of one kind.
    // The modules a copy may carry, as bits. Eq is an input's graphic EQ (its
    // Q type and bands) or an output's parametric EQ, Dynamics an input's
    // compressor or an output's limiter; Deq exists on inputs only, Filters
    // (high and low pass) on outputs only, and each means nothing on the other.
    enum CopyModule : int {
        CopyMute = 0x01,
        CopyPhase = 0x02,
        CopyGain = 0x04,
        CopyDelay = 0x08,
        CopyEq = 0x10,
        CopyDynamics = 0x20,
        CopyDeq = 0x40,
        CopyFilters = 0x80,
        CopyAll = 0xFF,
    };
    // Channels of a kind that copies are offered between: those the device
    // has, and only those every variant has while the variant is unknown.
    static int copyableChannels(bool inputs);
    // The chosen modules of record source copied into record target (indices
    // within the kind). Nothing else of the target changes, its link group's
    // other members neither; false, and nothing copied, for an index outside
    // the kind.
    static bool copyChannelModules(bool inputs, int source, int target, int modules);

    // Settings file.
    static bool readConfig(const QString &fileName, const QString &key, QString &value);
    static bool writeConfig(const QString &fileName, const QString &key, const QString &value);

    // Older helpers kept with the store.
    static QByteArray buildNamedFrame(int n, const QByteArray &text);
    static QByteArray buildNamedFrameEx(int n, int x, int y, const QByteArray &text);
    static QByteArray buildMarkedBlock(int type, const QByteArray &data);
    static QByteArray takeMarkedBlock(QByteArray &buffer);
    static void stripBlockHead(QByteArray &block);
    static void splitMarkedBlocks(QByteArray &buffer);
    static int indexToFreq(int i);
    static int freqToIndex(int f);
    static int dbToGeqGain(float x);
    static int clampCompRaw(int kind, int v);

private:
    AllData() = delete;
};

QString buildDateText();

#endif // ALLDATA_H
