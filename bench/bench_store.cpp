// Throughput of the parameter store's hot paths: image build and parse, frame
// building. Run by hand: ./bench_store [-iterations N | -tickcounter ...]
#include "alldata.h"

#include <QtTest>

namespace
{

void quietDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // The image functions log a few lines per call; keep them out of the timing.
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// Fills every input and output with values that differ per band, so the image and frames carry
// nonzero data.
void fillStore()
{
    for (int c = 0; c < AllData::InputCount; ++c) {
        InChannel &r = AllData::ChData.InCh[c];
        r.Gain = 160;
        r.Delay = qint16(100 + c);
        for (int b = 0; b < AllData::GeqBands; ++b) {
            r.GEQGain[b] = quint8(120 + b);
            r.GEQQ[b] = 40;
            // GEQ frequencies step by 700 from 20, so band 1 is 720.
            r.GEQFreq[b] = 20 + 700 * b;
        }
    }
    for (int j = 0; j < AllData::OutputCount; ++j) {
        OutChannel &r = AllData::ChData.OutCh[j];
        r.Gain = 160;
        for (int b = 0; b < AllData::PeqBands; ++b) {
            r.PEQGain[b] = 150;
            r.PEQQ[b] = 40;
            r.PEQFreq[b] = 1000 * (b + 1);
        }
    }
}

} // namespace

class BenchStore : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the benchmarks: it installs the debug filter and fills the store.
    void initTestCase()
    {
        qInstallMessageHandler(quietDebug);
        fillStore();
    }

    void buildImage()
    {
        QByteArray image;
        // QBENCHMARK repeats the block as many times as the runner needs; the result is checked
        // once afterwards.
        QBENCHMARK
        {
            image = AllData::buildImage();
        }
        QCOMPARE(image.size(), AllData::ImageSize);
    }

    void parseImage()
    {
        const QByteArray image = AllData::buildImage();
        QBENCHMARK
        {
            QByteArray data = image;
            AllData::parseImage(data);
        }
    }

    void bandFrame()
    {
        ComData command;
        QBENCHMARK
        {
            command = AllData::frameBuilder(CmdEq, 7, 5, 9, -1, -1, -1);
        }
        // A band frame is expected to be 7 + 8 = 15 bytes.
        QCOMPARE(command.data.size(), 7 + 8);
    }

    void writeAllFrame()
    {
        // The store's import image is filled with a freshly built image before the write-all frame
        // is built.
        AllData::importImage = AllData::buildImage();
        ComData command;
        QBENCHMARK
        {
            command = AllData::frameBuilder(CmdWriteAll, 0, -1, -1, -1, -1, -1);
        }
        // The write-all frame is expected to be 1183 bytes long.
        QCOMPARE(command.data.size(), 1183);
    }

    void maskedHexOfImageFrame()
    {
        AllData::importImage = AllData::buildImage();
        // The frame is built once outside the loop, so only maskedHex is timed.
        const QByteArray frame = AllData::frameBuilder(CmdWriteAll, 0, -1, -1, -1, -1, -1).data;
        QString text;
        QBENCHMARK
        {
            text = AllData::maskedHex(frame);
        }
        QVERIFY(!text.isEmpty());
    }
};

// The runner is created without a GUI application. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(BenchStore)
#include "bench_store.moc"
