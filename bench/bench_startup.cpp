// Start-up next to a bare window: time from process start to the main
// window's first frame, and resident memory at that moment, of the program
// (the main routine's path: interface font, MainWindow, language, shown
// maximised) and of a bare QMainWindow (startup_bare), measured in the same
// run. Every sample is a fresh process; the two kinds alternate, so a busy
// moment of the machine falls on both. Prints the medians and the ratios.
//
//   bench_startup [rounds]          (default 15 samples of each, after one
//                                    untimed warm-up sample of each)
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_startup
//   QT_QPA_PLATFORM=offscreen bench/bench_startup
//
// "from exec" runs from just before the sample's process is started to its
// first frame; "from main" from the sample's main routine, before its
// QApplication, to its first frame; "processor" is the processor time the
// sample had used by its first frame, which a busy machine does not stretch.

#include "startupprobe.h"

#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace
{

const char sampleOption[] = "--sample";

int programSample(int argc, char *argv[], qint64 mainEntry)
{
    startup::setApplicationAttributes();
    QApplication app(argc, argv);
    startupprobe::FirstFrame probe(mainEntry);
    return startup::runProgram(app);
}

struct Sample {
    double fromExecMs = 0;
    double fromMainMs = 0;
    double processorMs = 0;
    double residentKb = 0;
};

struct Kind {
    QString name;
    QString program;
    QStringList arguments;
    std::vector<Sample> samples;
};

// One sample in a fresh process, started in an empty working folder so that
// the program finds no settings file and starts as a new installation does.
bool runSample(const Kind &kind, const QString &folder, Sample &sample, QString &platform,
               QString &error)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProgram(kind.program);
    process.setArguments(kind.arguments);
    const qint64 started = startupprobe::monotonicNs();
    process.start();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        error = kind.name + QStringLiteral(": no first frame within 60 s");
        return false;
    }
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 6 || fields.at(0) != "frame") {
        error = kind.name + QStringLiteral(": no report; its errors:\n") +
                QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    const qint64 frame = fields.at(1).toLongLong();
    sample.fromExecMs = double(frame - started) / 1.0e6;
    sample.fromMainMs = double(frame - fields.at(2).toLongLong()) / 1.0e6;
    sample.processorMs = double(fields.at(3).toLongLong()) / 1.0e6;
    sample.residentKb = fields.at(4).toDouble();
    platform = QString::fromLatin1(fields.at(5));
    return true;
}

double median(const std::vector<Sample> &samples, double Sample::*field)
{
    std::vector<double> values;
    for (const Sample &s : samples)
        values.push_back(s.*field);
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double extreme(const std::vector<Sample> &samples, bool lowest)
{
    const auto byTime = [](const Sample &a, const Sample &b) {
        return a.fromExecMs < b.fromExecMs;
    };
    return (lowest ? std::min_element(samples.begin(), samples.end(), byTime)
                   : std::max_element(samples.begin(), samples.end(), byTime))
        ->fromExecMs;
}

int coordinate(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QFileInfo(self).dir().filePath(QStringLiteral("startup_bare"));
    QTemporaryDir folder;
    QTextStream out(stdout);
    if (!folder.isValid() || !QFileInfo(bare).isExecutable()) {
        out << "needs a temporary folder and " << bare << " beside this benchmark\n";
        return 1;
    }

    Kind kinds[] = {{QStringLiteral("Velmora"), self, {QLatin1String(sampleOption)}, {}},
                    {QStringLiteral("bare QMainWindow"), bare, {}, {}}};
    QString error;
    QString platform;
    Sample sample;
    for (int round = -1; round < rounds; ++round) {
        // Alternate which kind goes first, so neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            Kind &kind = kinds[(round + k) & 1];
            if (!runSample(kind, folder.path(), sample, platform, error)) {
                out << error << '\n';
                return 1;
            }
            if (round >= 0) // the first round warms the caches, untimed
                kind.samples.push_back(sample);
        }
    }

    const auto column = [](double value, int width) {
        return QStringLiteral("%1").arg(value, width, 'f', 1);
    };
    out << "Start-up to the main window's first frame, platform " << platform << ", " << rounds
        << " samples each, medians\n"
        << "                    from exec (range), ms     from main, ms  processor, ms  "
           "resident, kB\n";
    for (const Kind &kind : kinds) {
        out << kind.name.leftJustified(18) << column(median(kind.samples, &Sample::fromExecMs), 7)
            << " (" << column(extreme(kind.samples, true), 6) << " -"
            << column(extreme(kind.samples, false), 6) << ")"
            << column(median(kind.samples, &Sample::fromMainMs), 12)
            << column(median(kind.samples, &Sample::processorMs), 15)
            << QString::number(qint64(median(kind.samples, &Sample::residentKb))).rightJustified(14)
            << '\n';
    }
    const auto ratio = [&](double Sample::*field) {
        return QString::number(median(kinds[0].samples, field) / median(kinds[1].samples, field),
                               'f', 2);
    };
    out << "ratio, Velmora / bare: time from exec " << ratio(&Sample::fromExecMs) << ", from main "
        << ratio(&Sample::fromMainMs) << ", processor " << ratio(&Sample::processorMs)
        << ", resident memory " << ratio(&Sample::residentKb) << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const qint64 mainEntry = startupprobe::monotonicNs();
    if (argc > 1 && qstrcmp(argv[1], sampleOption) == 0)
        return programSample(argc, argv, mainEntry);
    return coordinate(argc, argv);
}
