#include "alldata.h"

#include <QFile>
#include <QSaveFile>

QByteArray AllData::readDataFile(const QString &fileName)
{
    // The size is checked first, so a large wrong file is never read in.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() != ImageSize)
        return {};
    const QByteArray data = file.read(ImageSize);
    return data.size() == ImageSize && file.atEnd() ? data : QByteArray();
}

bool AllData::importDataFile(const QString &fileName)
{
    importImage = readDataFile(fileName);
    if (importImage.size() != ImageSize) {
        importImage.clear();
        return false;
    }
    QByteArray image = importImage; // parseImage consumes its argument
    parseImage(image);
    return true;
}

bool AllData::writeDataFile(const QString &fileName, QString *error)
{
    // Unbuffered, so a short write (disk full, size limit) shows in write()'s
    // count instead of being lost in a buffered flush commit() would not report.
    QSaveFile file(fileName);
    const QByteArray image = buildImage();
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       image.size() == ImageSize && file.write(image) == ImageSize && file.commit();
    if (!saved) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
    }
    return saved;
}
