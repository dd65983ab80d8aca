// Throughput of the motor file formats on a generated RASP file of 80,000 motors of about 40
// points each (about 40 MB): reading and writing RASP, and writing and reading XML where this
// build can. Reading RASP is set against a bare tokeniser that only splits the same bytes into
// lines and numbers. Copying, comparing and adding motors are timed at half and full size to
// show that they grow linearly.
//
// Usage: bench_motorfiles [motor count] [folder for the files]
// Times are CPU times of this process; MB/s are given for them.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <memory>

#include "CEngineDatabase.h"

namespace {

const int kDefaultMotors = 80000;
const int kPointsPerMotor = 40;

// A RASP file in the layout other programs write: comment blocks, CR LF, long number texts,
// plugged delays and underscores in manufacturer names.
QByteArray generateRASP(int motors)
{
    QByteArray text;
    text.reserve(motors * 560);
    for (int m = 0; m < motors; ++m) {
        if (m % 4 == 0) {
            text += ";Generated motor ";
            text += QByteArray::number(m);
            text += "\r\n;second comment line\r\n";
        }
        text += "G";
        text += QByteArray::number(m);
        text += " 29 124 ";
        text += (m % 5 == 0) ? "P" : "4-7-10";
        text += " 0.0625 0.1234 Tavrel_Components\r\n";
        const int points = kPointsPerMotor - 2 + m % 5;
        for (int i = 1; i < points; ++i) {
            text += QByteArray::number(i * 0.047, 'f', 3);
            text += ' ';
            if (i % 8 == 0)
                text += "14.261000000000001";
            else
                text += QByteArray::number(30.0 + (i * 37 + m) % 23 * 0.61, 'f', 2);
            text += "\r\n";
        }
        text += QByteArray::number(points * 0.047, 'f', 3);
        text += " 0.0\r\n;\r\n";
    }
    return text;
}

// The floor for any reader: split into lines, skip comments, split at blanks and TABs, and
// convert every token that is a number.
double bareTokenizerSum(const QByteArray& bytes, long& tokens)
{
    double sum = 0.0;
    tokens = 0;
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!lineEnd)
            lineEnd = end;
        const char* stop = lineEnd;
        if (stop > p && stop[-1] == '\r')
            --stop;
        if (p < stop && *p != ';') {
            const char* q = p;
            while (q < stop) {
                while (q < stop && (*q == ' ' || *q == '\t'))
                    ++q;
                const char* start = q;
                while (q < stop && *q != ' ' && *q != '\t')
                    ++q;
                if (start < q) {
                    double value = 0.0;
                    if (std::from_chars(start, q, value).ec == std::errc())
                        sum += value;
                    ++tokens;
                }
            }
        }
        p = lineEnd + 1;
    }
    return sum;
}

// Wall time and the CPU time of this process: on a busy machine the CPU time is the fairer
// measure, and MB/s are given for it.
class Stopwatch
{
public:
    Stopwatch() { restart(); }
    void restart()
    {
        m_Wall.start();
        m_Cpu = cpuNow();
    }
    qint64 wallMs() const { return m_Wall.elapsed(); }
    qint64 cpuMs() const { return static_cast<qint64>((cpuNow() - m_Cpu) * 1000.0); }

private:
    static double cpuNow()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }
    QElapsedTimer m_Wall;
    double m_Cpu = 0.0;
};

double megabytes(qint64 bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Returns the CPU milliseconds.
qint64 report(const char* what, qint64 bytes, const Stopwatch& watch)
{
    const qint64 cpu = watch.cpuMs();
    const qint64 wall = watch.wallMs();
    std::printf("%-32s %6.1f MB  cpu %6lld ms  wall %6lld ms  %7.1f MB/s\n", what, megabytes(bytes),
                static_cast<long long>(cpu), static_cast<long long>(wall),
                cpu > 0 ? megabytes(bytes) / (static_cast<double>(cpu) / 1000.0) : 0.0);
    return cpu;
}

qint64 fileSize(const QString& path)
{
    return QFileInfo(path).size();
}

// Copy, compare and add on the first `count` motors of source; milliseconds of each.
struct ListTimes {
    qint64 copy;
    qint64 compare;
    qint64 add;
};

ListTimes timeListOperations(CEngineDatabase& source, int count)
{
    CEngineDatabase part;
    QList<CEngine*> motors;
    for (int i = 0; i < count; ++i)
        motors.append(new CEngine(*source.GetEngineList().at(i)));
    part.SetEngineList(motors);

    ListTimes times{0, 0, 0};
    Stopwatch timer;
    CEngineDatabase copy;
    copy = part;
    times.copy = timer.cpuMs();
    timer.restart();
    const bool same = copy.IsIdentical(part);
    times.compare = timer.cpuMs();
    timer.restart();
    CEngineDatabase added;
    CEngine motor;
    for (int i = 0; i < count; ++i) {
        part.GetEngine(static_cast<unsigned long>(i), motor);
        added.AddNewEngine(motor);
    }
    times.add = timer.cpuMs();
    if (!same || added.GetEngineCount() != count)
        std::printf("list operations gave a wrong result\n");
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int motors = args.size() > 1 ? args.at(1).toInt() : kDefaultMotors;
    QTemporaryDir scratch;
    const QString folder = args.size() > 2 ? args.at(2) : scratch.path();

    const QString raspIn = folder + QStringLiteral("/bench_in.eng");
    const QString raspOut = folder + QStringLiteral("/bench_out.eng");
    const QString xmlOut = folder + QStringLiteral("/bench_out.vxe");

    {
        const QByteArray text = generateRASP(motors);
        QFile file(raspIn);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            std::printf("cannot write %s\n", qPrintable(raspIn));
            return 1;
        }
    }
    const qint64 raspBytes = fileSize(raspIn);
    std::printf("%d motors, RASP file of %.1f MB\n\n", motors, megabytes(raspBytes));

    // Fresh memory costs a page fault on first touch, which on some virtual machines outweighs
    // the parsing itself. Freed memory is kept for reuse, and each format is measured twice:
    // the first run in this process ("cold") and the second ("warm") on memory already touched,
    // which shows the reader's own cost and is the one compared with the tokeniser.
    // Small blocks are merged as they are freed (no fast bins): otherwise a run pays for merging
    // the millions of blocks that the run before freed.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MXFAST, 0);
    Stopwatch timer;

    // The floor: read the bytes and split them into lines and numbers.
    QByteArray bytes(static_cast<int>(raspBytes), '\0');
    // The tokeniser and the reader run three times each: once cold, then twice warm, of which
    // the faster counts, since other work on the machine slows single runs down.
    const int runs = 3;
    qint64 bareMs = 0;
    for (int run = 0; run < runs; ++run) {
        timer.restart();
        QFile raw(raspIn);
        raw.open(QIODevice::ReadOnly);
        raw.read(bytes.data(), raspBytes);
        raw.close();
        long tokens = 0;
        const double checksum = bareTokenizerSum(bytes, tokens);
        const qint64 ms = report(run == 0 ? "bare tokenizer, cold" : "bare tokenizer (lines, numbers)", raspBytes, timer);
        if (run > 0)
            bareMs = run == 1 ? ms : qMin(bareMs, ms);
        if (run == runs - 1)
            std::printf("%-32s %ld tokens (checksum %.3f)\n", "", tokens, checksum);
    }

    qint64 readMs = 0;
    std::unique_ptr<CEngineDatabase> first;
    for (int run = 0; run < runs; ++run) {
        first.reset();
        std::unique_ptr<CEngineDatabase> db(new CEngineDatabase());
        db->m_DatabaseName = raspIn;
        timer.restart();
        const bool read = db->ReadCurrentFile(false);
        const qint64 ms = report(run == 0 ? "read RASP, cold" : "read RASP", raspBytes, timer);
        if (run > 0)
            readMs = run == 1 ? ms : qMin(readMs, ms);
        if (!read || db->GetEngineCount() != motors || !db->GetLastError().isEmpty()) {
            std::printf("RASP read failed: %d motors, %s\n", db->GetEngineCount(), qPrintable(db->GetLastError()));
            return 1;
        }
        first = std::move(db);
    }
    CEngineDatabase& db = *first;

    for (int run = 0; run < 2; ++run) {
        db.m_DatabaseName = raspOut;
        timer.restart();
        if (!db.SaveAllEngines()) {
            std::printf("RASP write failed: %s\n", qPrintable(db.GetLastError()));
            return 1;
        }
        report(run == 0 ? "write RASP, cold" : "write RASP", fileSize(raspOut), timer);
    }

    // XML: measured once this build reads and writes the format.
    db.m_DatabaseName = xmlOut;
    timer.restart();
    if (db.SaveAllEngines()) {
        report("write XML", fileSize(xmlOut), timer);
        CEngineDatabase xml;
        xml.m_DatabaseName = xmlOut;
        timer.restart();
        if (xml.ReadCurrentFile(false) && xml.GetEngineCount() == motors)
            report("read XML", fileSize(xmlOut), timer);
        else
            std::printf("%-32s failed: %s\n", "read XML", qPrintable(xml.GetLastError().simplified()));
    } else {
        std::printf("%-32s not measured: %s\n", "write XML, read XML", qPrintable(db.GetLastError().simplified()));
    }

    const double ratio = bareMs > 0 ? static_cast<double>(readMs) / static_cast<double>(bareMs) : 0.0;
    std::printf("\nRASP read / bare tokenizer (cpu, best warm runs): %.2fx (target: within 3x)\n", ratio);

    // Linear growth: the cost per motor of each list operation at a quarter, half and all of the
    // motors (the best of two runs each) stays about the same.
    std::printf("\n%-10s %12s %12s %12s   (cpu ns per motor)\n", "list op", "n/4", "n/2", "n");
    ListTimes perMotor[3];
    const int sizes[3] = {motors / 4, motors / 2, motors};
    for (int k = 0; k < 3; ++k) {
        ListTimes best = timeListOperations(db, sizes[k]);
        const ListTimes again = timeListOperations(db, sizes[k]);
        best.copy = qMin(best.copy, again.copy);
        best.compare = qMin(best.compare, again.compare);
        best.add = qMin(best.add, again.add);
        perMotor[k] = best;
    }
    const auto row = [&](const char* name, qint64 ListTimes::*member) {
        std::printf("%-10s", name);
        for (int k = 0; k < 3; ++k)
            std::printf(" %12.0f", sizes[k] > 0 ? static_cast<double>(perMotor[k].*member) * 1e6 / sizes[k] : 0.0);
        std::printf("\n");
    };
    row("copy", &ListTimes::copy);
    row("compare", &ListTimes::compare);
    row("add", &ListTimes::add);
    return 0;
}
