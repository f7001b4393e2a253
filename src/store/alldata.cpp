/*
 * Defines the store's static members with their starting values, together with the small rules
 * read from them: the lock tests, the device variant and its channel counts, and the build-date
 * text. deviceVariant looks for a byte 1-4 in DeviceType. The variant it returns fixes how many
 * inputs and outputs hasInput, hasOutput and hasChannel treat as present.
 */
#include "alldata.h"

#include <QDateTime>
#include <QLocale>

ChDataBlock AllData::ChData;
QString AllData::currentDevice;
int AllData::currentPage = 0;
int AllData::previousPage = 0;
int AllData::frameSeq = 1;
QByteArray AllData::DeviceType;
int AllData::language = 0;
QByteArray AllData::importImage;
QByteArray AllData::copyBlock;
QString AllData::productName;
QString AllData::versionText;
QString AllData::releaseDate;
int AllData::levels[12] = {};
int AllData::modeRecallPending = 0;
int AllData::copySource = 0;
int AllData::copyTarget = 0;
int AllData::copyKind = 0;
int AllData::copyOutputMode = 0;
QList<bool> AllData::inputLinkPressed;
QList<bool> AllData::outputLinkPressed;
QHash<QString, int> AllData::inputLinkOwner;
QHash<QString, int> AllData::outputLinkOwner;

bool AllData::keyLockOn()
{
    return ChData.KeyLock != 0;
}

bool AllData::passLockOn()
{
    return ChData.PassLock == 1;
}

bool AllData::editingLocked()
{
    return keyLockOn() || passLockOn();
}

int AllData::deviceVariant()
{
    for (int code = 1; code <= 4; ++code) {
        // Codes are tried in ascending order, so a DeviceType holding both 3 and 2 gives 2,
        // whichever byte comes first.
        if (DeviceType.contains(char(code)))
            return code;
    }
    return 0;
}

int AllData::variantInputs(int variant)
{
    switch (variant) {
    case 2:
        return 3;
    case 3:
    case 4:
        return 2;
    default:
        return InputCount;
    }
}

int AllData::variantOutputs(int variant)
{
    return variant == 2 || variant == 4 ? 6 : OutputCount;
}

bool AllData::hasChannel(int wire)
{
    // Wires at or above OutputWireBase are rebased to output indices, e.g. wire 5 is checked as
    // hasOutput(1).
    return wire < OutputWireBase ? hasInput(wire) : hasOutput(wire - OutputWireBase);
}

QString buildDateText()
{
    QString date = QStringLiteral(__DATE__);
    // __DATE__ pads a one-digit day with a second space; turning that into a zero gives the
    // two-digit day the "dd" format expects.
    date.replace(QLatin1String("  "), QLatin1String(" 0"));
    // The C locale keeps the English month abbreviations of __DATE__ parseable whatever the system
    // locale is.
    const QDateTime built = QLocale::c().toDateTime(
        date + QLatin1Char(' ') + QStringLiteral(__TIME__), QStringLiteral("MMM dd yyyy hh:mm:ss"));
    return built.toString(QStringLiteral("yyyy.MM.dd"));
}
