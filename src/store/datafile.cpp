#include "alldata.h"

#include <QFile>
#include <QSaveFile>

QByteArray AllData::readDataFile(const QString &fileName, QString *error)
{
    // The size is checked first, so a large wrong file is never read in.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return {};
    }
    if (file.size() != ImageSize)
        return {};
    const QByteArray data = file.read(ImageSize);
    if (data.size() == ImageSize && file.atEnd())
        return data;
    if (error && file.error() != QFileDevice::NoError)
        *error = file.errorString();
    return {};
}

bool AllData::importDataFile(const QString &fileName, QString *error)
{
    importImage = readDataFile(fileName, error);
    if (importImage.size() != ImageSize) {
        importImage.clear();
        return false;
    }
    QByteArray image = importImage; // parseImage consumes its argument
    parseImage(image);
    // The device is sent the image as loaded, graphic-EQ band Q bytes
    // following their type, so that it holds what the pages show.
    for (int in = 0; in < InputCount; ++in)
        importImage.replace(in * InputBlockSize, InputBlockSize, inputBlock(in));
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
