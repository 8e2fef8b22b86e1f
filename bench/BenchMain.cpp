#include "BenchMain.h"

#include "core/Money.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> times;          // the measurements that ended well
    std::map<std::string, std::string> failures;  // name -> the reason it gave

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration)
                continue;
            if (r.error_occurred)
                failures[r.benchmark_name()] = r.error_message.empty() ? std::string("no reason given") : r.error_message;
            else
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

bool filtered(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_filter", 18) == 0)
            return true;
    return false;
}

} // namespace

int RunBenchmarks(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& ratios)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Dialogs::setTestMode(true);
    const bool someOnly = filtered(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n");
    int failed = 0;
    for (const auto& [name, reason] : reporter.failures) {
        std::printf("FAILED %s: %s\n", name.c_str(), reason.c_str());
        ++failed;
    }
    // A ratio needs both of its measurements. One that failed is named
    // above; one that did not run at all is missing, unless a filter left
    // it out on purpose.
    for (const auto& [measured, baseline] : ratios) {
        const auto m = reporter.times.find(measured);
        const auto b = reporter.times.find(baseline);
        if (m != reporter.times.end() && b != reporter.times.end() && b->second > 0) {
            std::printf("ratio %-45s / %-45s = %.3f\n", measured.c_str(), baseline.c_str(), m->second / b->second);
            continue;
        }
        const auto state = [&](const std::string& name) -> const char* {
            if (reporter.failures.count(name))
                return "failed";
            const auto t = reporter.times.find(name);
            if (t == reporter.times.end())
                return "not run";
            return t->second > 0 ? "measured" : "measured as zero";
        };
        if (someOnly && !reporter.failures.count(measured) && !reporter.failures.count(baseline)
            && (m == reporter.times.end() || b == reporter.times.end()))
            continue; // left out by the filter
        std::printf("FAILED ratio %s / %s: no ratio (%s %s, %s %s)\n", measured.c_str(), baseline.c_str(), measured.c_str(), state(measured),
                    baseline.c_str(), state(baseline));
        ++failed;
    }
    if (failed > 0) {
        std::printf("%d measurement(s) failed or missing\n", failed);
        return 1;
    }
    return 0;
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
