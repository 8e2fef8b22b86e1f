#include "BenchMain.h"

#include "core/Money.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <regex>
#include <string>

namespace {

// The outcome of one run of one benchmark: its time per iteration in
// milliseconds, or the reason it failed.
class OneRunReporter : public benchmark::BenchmarkReporter
{
public:
    int runs = 0;
    double ms = 0;
    std::string error;

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& rs) override
    {
        for (const Run& r : rs) {
            if (r.run_type != Run::RT_Iteration)
                continue;
            ++runs;
            if (r.error_occurred)
                error = r.error_message.empty() ? std::string("no reason given") : r.error_message;
            else
                ms = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1000.0;
        }
    }
};

std::string exactly(const std::string& name)
{
    std::string re = "^";
    for (const char c : name) {
        if (std::strchr(".^$|()[]{}*+?\\", c))
            re += '\\';
        re += c;
    }
    return re + "$";
}

// One run of the benchmark of this exact name; false with the reason when it failed or is not there.
bool runOnce(const std::string& name, double& ms, std::string& error)
{
    OneRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter, exactly(name));
    if (reporter.runs == 0)
        error = "no benchmark of this name ran";
    else if (!reporter.error.empty())
        error = reporter.error;
    else if (reporter.ms <= 0)
        error = "measured as zero";
    else {
        ms = reporter.ms;
        return true;
    }
    return false;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int repetitions()
{
    const int asked = qEnvironmentVariableIntValue("ZUNO_BENCH_REPS");
    return std::max(5, asked);
}

struct TRow
{
    std::string name;    // "measured / baseline" or the measured case alone
    std::string value;   // the ratio of the medians, or the median in ms
    std::string goal;
    std::string spread;
    std::string verdict; // yes, NO, "-" without a goal, FAILED
};

std::string format(const char* f, double a, double b = 0)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, f, a, b);
    return buf;
}

// The warm-up and the repetitions of one goal.
TRow measure(const TBenchGoal& g, int reps)
{
    const bool ceiling = g.baseline.empty();
    TRow row{ceiling ? g.measured : g.measured + " / " + g.baseline, "", "", "", ""};
    if (g.goal > 0)
        row.goal = ceiling ? format("%.0f ms", g.goal) : format("%.2f", g.goal);
    else
        row.goal = "-";
    std::vector<double> m, b, ratios;
    std::string error;
    const auto fail = [&](const std::string& which) {
        row.value = "-";
        row.verdict = "FAILED";
        std::printf("FAILED %s: %s\n", which.c_str(), error.c_str());
        return row;
    };
    // The warm-up takes the first-run costs (the pages read, the windows'
    // first layout) from whichever side would otherwise run first.
    double ms = 0;
    if (!runOnce(g.measured, ms, error))
        return fail(g.measured);
    if (!ceiling && !runOnce(g.baseline, ms, error))
        return fail(g.baseline);
    for (int i = 0; i < reps; ++i) {
        if (!runOnce(g.measured, ms, error))
            return fail(g.measured);
        m.push_back(ms);
        if (ceiling)
            continue;
        if (!runOnce(g.baseline, ms, error))
            return fail(g.baseline);
        b.push_back(ms);
        ratios.push_back(m.back() / b.back());
    }
    double value = median(m);
    if (ceiling) {
        row.value = format("%.1f ms", value);
        row.spread = format("%.1f-%.1f ms", *std::min_element(m.begin(), m.end()), *std::max_element(m.begin(), m.end()));
        std::printf("%s: median %.1f ms of %d\n", g.measured.c_str(), value, reps);
    } else {
        const double mb = median(b);
        value = value / mb;
        row.value = format("%.3f", value);
        row.spread = format("%.2f-%.2f", *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
        std::printf("%s: median %.2f ms / %.2f ms = %.3f (%s) of %d\n", row.name.c_str(), median(m), mb, value, row.spread.c_str(), reps);
    }
    row.verdict = g.goal <= 0 ? "-" : value <= g.goal ? "yes" : "NO";
    return row;
}

} // namespace

int RunBenchmarks(int argc, char** argv, const std::vector<TBenchGoal>& goals)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Dialogs::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    const std::string filter = benchmark::GetBenchmarkFilter();
    const std::regex chosen(filter.empty() || filter == "all" ? std::string(".") : filter);
    const std::string program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
    const int reps = repetitions();

    std::vector<TRow> rows;
    for (const TBenchGoal& g : goals)
        if (std::regex_search(g.measured, chosen))
            rows.push_back(measure(g, reps));
    benchmark::Shutdown();

    std::printf("\n%-70s %10s %10s %18s  %s\n", program.c_str(), "ratio", "goal", "spread", "within?");
    int failed = 0, over = 0;
    QFile table(qEnvironmentVariable("ZUNO_BENCH_TABLE"));
    const bool toFile = !table.fileName().isEmpty() && table.open(QIODevice::Append | QIODevice::Text);
    for (const TRow& r : rows) {
        std::printf("%-70s %10s %10s %18s  %s\n", r.name.c_str(), r.value.c_str(), r.goal.c_str(), r.spread.c_str(), r.verdict.c_str());
        failed += r.verdict == "FAILED";
        over += r.verdict == "NO";
        if (toFile)
            table.write((program + '\t' + r.name + '\t' + r.value + '\t' + r.goal + '\t' + r.spread + '\t' + r.verdict + '\n').c_str());
    }
    if (rows.empty()) {
        std::printf("FAILED: the filter chose no measurement\n");
        return 1;
    }
    if (failed > 0)
        std::printf("%d measurement(s) failed or missing\n", failed);
    if (over > 0)
        std::printf("%d median(s) over the goal\n", over);
    return failed > 0 || over > 0 ? 1 : 0;
}

BenchDatabase::BenchDatabase()
{
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("registry"));
    SetExeDirForTesting(m_dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/registry"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_dir.path() + QStringLiteral("/registry"));
    QFile::copy(QStringLiteral(ZUNO_TEMPLATE_DB_PATH), m_dir.path() + QStringLiteral("/data/oddil.FDB"));
    QFile::setPermissions(m_dir.path() + QStringLiteral("/data/oddil.FDB"), QFile::ReadOwner | QFile::WriteOwner);
    m_project = std::make_unique<TProjectDB>(QStringLiteral("ZUNO"), false, true, QString(), QStringLiteral("oddil"), QString());
}

BenchDatabase::~BenchDatabase()
{
    m_project.reset();
    SetExeDirForTesting(QString());
}

void FetchAll(benchmark::State& state, const QString& sql, const TFetchColumns& columns, long long expected)
{
    // The positions of the columns are looked up once, at the first row of
    // the first run, as a window's fill does; every row then reads each
    // value by its position, money and dates as the typed values the
    // cursor gives.
    std::vector<int> values, money, dates;
    bool resolved = false;
    const auto resolve = [&state](const TSQLDB& q, const QStringList& names, std::vector<int>& out) {
        for (const QString& c : names) {
            const int i = q.ColumnIndex(c);
            if (i < 0) {
                state.SkipWithError(("no column " + c.toStdString()).c_str());
                return false;
            }
            out.push_back(i);
        }
        return true;
    };
    long long rows = 0;
    for (auto _ : state) {
        auto q = xSQLOpen(sql, true);
        if (!resolved) {
            if (!resolve(*q, columns.values, values) || !resolve(*q, columns.money, money) || !resolve(*q, columns.dates, dates))
                break;
            resolved = true;
        }
        rows = 0;
        while (q->Fetch()) {
            for (const int i : values)
                benchmark::DoNotOptimize(q->GetValue(i));
            for (const int i : money)
                benchmark::DoNotOptimize(q->GetValue(i).value<Money>());
            for (const int i : dates)
                benchmark::DoNotOptimize(q->GetValue(i).toDate());
            ++rows;
        }
    }
    if (!resolved)
        return;
    if (rows != expected)
        state.SkipWithError(("the rows are missing: " + std::to_string(rows) + " of " + std::to_string(expected)).c_str());
    state.SetItemsProcessed(state.iterations() * rows);
}
