// The memory a large bank statement takes in the import window: a GPC file
// and a CAMT.053 file of about 50 MB each opened in the window as the
// treasurer opens one (read, compared with the books, listed), and the
// highest resident memory during the opening over the file's size. Memory is
// not time: this program measures once per file and prints the same table
// as the others (the ratio, its goal and whether it is within).
#include "BenchMain.h"
#include "GpcRecord.h"

#include "bankimport/fBankImport.h"
#include "bankimport/uBankImport.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

constexpr qint64 kTarget = 50LL * 1024 * 1024;
// The goals: the memory over the file's size. A GPC record is 128 bytes,
// the densest a movement is written; each becomes a packed movement (its
// texts in UTF-8 beside its dates and amount, about 100 bytes) and the
// import's row with its pairing (about 200 bytes). An entry of CAMT.053
// takes about 550 bytes of XML and is read from the file as it goes.
constexpr double kGoalGpc = 4.0;
constexpr double kGoalCamt = 4.0;

const QString kOwn = QStringLiteral("0000002000123456");

// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
qint64 statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Sets the peak back to the present resident size (Linux 4.0 and later).
bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// Movements with names and messages of their own, alternately in and out,
// until the file has about kTarget bytes.
void writeGpc(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QByteArray moves;
    qint64 credit = 0, debit = 0;
    for (int i = 1; moves.size() < kTarget; ++i) {
        const bool in = i % 2 == 1;
        const qint64 h = 10000 + i % 90000;
        (in ? credit : debit) += h;
        const QString date = QDate(2026, 1, 1).addDays(i % 360).toString(QStringLiteral("ddMMyy"));
        moves += GpcRecord({{1, QStringLiteral("075")}, {4, kOwn}, {20, GpcField(353497163 + i % 1000, 16)}, {36, GpcField(i, 13)},
                            {49, GpcField(h, 12)}, {61, in ? QStringLiteral("2") : QStringLiteral("1")}, {62, GpcField(i, 10)},
                            {72, QStringLiteral("0008000308")}, {82, GpcField(i % 7, 10)}, {92, date},
                            {98, QStringLiteral("PLÁTCE Č. %1").arg(i)}, {118, QStringLiteral("0")}, {119, QStringLiteral("0203")}, {123, date}});
    }
    const qint64 closing = 2000000 + credit - debit;
    f.write(GpcRecord({{1, QStringLiteral("074")}, {4, kOwn}, {20, QStringLiteral("UCET")}, {40, QStringLiteral("311225")},
                       {46, GpcField(2000000, 14)}, {60, QStringLiteral("+")}, {61, GpcField(std::abs(closing), 14)},
                       {75, closing < 0 ? QStringLiteral("-") : QStringLiteral("+")}, {76, GpcField(debit, 14)}, {90, QStringLiteral("+")},
                       {91, GpcField(credit, 14)}, {105, QStringLiteral("+")}, {106, QStringLiteral("001")}, {109, QStringLiteral("311226")}}));
    f.write(moves);
}

QString camtAmount(qint64 hundredths)
{
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

// The same kind of movements as a CAMT.053 statement.
void writeCamt(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QByteArray entries;
    qint64 credit = 0, debit = 0;
    for (int i = 1; entries.size() < kTarget; ++i) {
        const bool in = i % 2 == 1;
        const qint64 h = 10000 + i % 90000;
        (in ? credit : debit) += h;
        const QString date = QDate(2026, 1, 1).addDays(i % 360).toString(Qt::ISODate);
        entries += QStringLiteral(
                       "<Ntry><NtryRef>%1</NtryRef><Amt Ccy=\"CZK\">%2</Amt><CdtDbtInd>%3</CdtDbtInd><Sts>BOOK</Sts>"
                       "<BookgDt><Dt>%4</Dt></BookgDt><ValDt><Dt>%4</Dt></ValDt><AcctSvcrRef>%1</AcctSvcrRef>"
                       "<NtryDtls><TxDtls><Refs><EndToEndId>VS%5</EndToEndId></Refs>"
                       "<RltdPties><%6><Nm>Plátce číslo %1</Nm></%6><%6Acct><Id><Othr><Id>%7</Id></Othr></Id></%6Acct></RltdPties>"
                       "<RltdAgts><%6Agt><FinInstnId><Othr><Id>0800</Id></Othr></FinInstnId></%6Agt></RltdAgts>"
                       "<RmtInf><Ustrd>Členský příspěvek %1</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>\n")
                       .arg(i)
                       .arg(camtAmount(h), in ? QStringLiteral("CRDT") : QStringLiteral("DBIT"), date)
                       .arg(i)
                       .arg(in ? QStringLiteral("Dbtr") : QStringLiteral("Cdtr"))
                       .arg(353497163 + i % 1000)
                       .toUtf8();
    }
    const qint64 opening = 2000000, closing = opening + credit - debit;
    const auto balance = [](const char* code, qint64 value, const QString& date) {
        return QStringLiteral("<Bal><Tp><CdOrPrtry><Cd>%1</Cd></CdOrPrtry></Tp><Amt Ccy=\"CZK\">%2</Amt><CdtDbtInd>%3</CdtDbtInd>"
                              "<Dt><Dt>%4</Dt></Dt></Bal>")
            .arg(QString::fromLatin1(code), camtAmount(std::abs(value)), value < 0 ? QStringLiteral("DBIT") : QStringLiteral("CRDT"), date)
            .toUtf8();
    };
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt>"
            "<GrpHdr><MsgId>1</MsgId><CreDtTm>2026-12-31T10:00:00</CreDtTm></GrpHdr>"
            "<Stmt><Id>1</Id><ElctrncSeqNb>1</ElctrncSeqNb><CreDtTm>2026-12-31T10:00:00</CreDtTm>"
            "<Acct><Id><Othr><Id>2000123456</Id></Othr></Id><Ccy>CZK</Ccy></Acct>\n");
    f.write(balance("OPBD", opening, QStringLiteral("2025-12-31")));
    f.write(balance("CLBD", closing, QStringLiteral("2026-12-31")));
    f.write("\n");
    f.write(entries);
    f.write("</Stmt></BkToCstmrStmt></Document>\n");
}

struct TRow
{
    std::string name, value, goal, spread, verdict;
};

// One file opened in the window of this process: prints "peak <kB> size <bytes>".
int measureHere(const QString& path)
{
    BenchDatabase db;
    xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
    // The window and the database ready first (not measured): the books read.
    TfrmBankImport w;
    if (!w.Prepare() || !resetPeak())
        return 1;
    const qint64 before = statusKb("VmRSS");
    const bool opened = w.OpenFile(path);
    const qint64 peak = statusKb("VmHWM");
    if (!opened || !w.Import() || w.Import()->Rows().isEmpty() || before < 0 || peak < 0)
        return 1;
    std::printf("%lld movements, peak %lld kB above %lld kB\n", qlonglong(w.Import()->Rows().size()), peak - before, before);
    std::printf("peak %lld size %lld\n", peak - before, QFileInfo(path).size());
    return 0;
}

// Each file in a process of its own: memory freed by one opening stays with
// the process and would hide the next one's peak.
TRow measure(const char* name, const char* program, const QString& path, double goal)
{
    TRow row {name, "-", QString::number(goal, 'f', 1).toStdString(), "-", "FAILED"};
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(program), {QStringLiteral("--measure"), path});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return row;
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    std::printf("%s: %s", name, qPrintable(out.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n')));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("peak (\\d+) size (\\d+)")).match(out);
    if (!m.hasMatch() || m.captured(2).toLongLong() <= 0)
        return row;
    const qint64 peak = m.captured(1).toLongLong(), size = m.captured(2).toLongLong();
    const double ratio = double(peak) * 1024.0 / double(size);
    row.value = QString::number(ratio, 'f', 2).toStdString();
    row.spread = QStringLiteral("%1 MB/%2 MB").arg(peak / 1024).arg(size / (1024 * 1024)).toStdString();
    row.verdict = ratio <= goal ? "yes" : "NO";
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Dialogs::setTestMode(true);
    if (argc == 3 && std::string(argv[1]) == "--measure")
        return measureHere(QString::fromLocal8Bit(argv[2]));
    // The two files written into a folder, to look at or to profile the opening with.
    if (argc == 3 && std::string(argv[1]) == "--write") {
        writeGpc(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/vypis.gpc"));
        writeCamt(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/vypis.xml"));
        return 0;
    }
    QTemporaryDir dir;
    const QString gpc = dir.filePath(QStringLiteral("vypis.gpc"));
    const QString camt = dir.filePath(QStringLiteral("vypis.xml"));
    writeGpc(gpc);
    writeCamt(camt);

    const std::string program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
    const TRow rows[] = {measure("memory of a 50 MB GPC statement in the import window / file size", argv[0], gpc, kGoalGpc),
                         measure("memory of a 50 MB CAMT.053 statement in the import window / file size", argv[0], camt, kGoalCamt)};
    std::printf("\n%-70s %10s %10s %18s  %s\n", program.c_str(), "ratio", "goal", "spread", "within?");
    QFile table(qEnvironmentVariable("ZUNO_BENCH_TABLE"));
    const bool toFile = !table.fileName().isEmpty() && table.open(QIODevice::Append | QIODevice::Text);
    int bad = 0;
    for (const TRow& r : rows) {
        std::printf("%-70s %10s %10s %18s  %s\n", r.name.c_str(), r.value.c_str(), r.goal.c_str(), r.spread.c_str(), r.verdict.c_str());
        bad += r.verdict != "yes";
        if (toFile)
            table.write((program + '\t' + r.name + '\t' + r.value + '\t' + r.goal + '\t' + r.spread + '\t' + r.verdict + '\n').c_str());
    }
    return bad > 0 ? 1 : 0;
}
