/*
 * Reads and writes single string values under the config group of an INI file through QSettings;
 * an empty file name or key is refused with false.
 */
#include "alldata.h"

#include <QSettings>

bool AllData::readConfig(const QString &fileName, const QString &key, QString &value)
{
    value = QLatin1String("");
    if (fileName.isEmpty() || key.isEmpty())
        return false;
    const QSettings settings(fileName, QSettings::IniFormat);
    // A key missing from the file still returns true, with value empty.
    value = settings.value(QStringLiteral("config/") + key).toString();
    return true;
}

bool AllData::writeConfig(const QString &fileName, const QString &key, const QString &value)
{
    if (fileName.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(fileName, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("config"));
    settings.setValue(key, value);
    settings.endGroup();
    // sync writes to disk at once, so status reports any write error from this call.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
