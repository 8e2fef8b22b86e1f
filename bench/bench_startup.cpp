// Start-up from process start to the main window shown, against a bare Qt
// program that opens the same embedded database and shows an empty window.
#include "BenchMain.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void runOnce(benchmark::State& state, const QString& program, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZUNO_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        state.SkipWithError("the program did not start and end cleanly");
}

void BM_Startup_Floor(benchmark::State& state)
{
    const QString dir = QStringLiteral(ZUNO_BIN_DIR);
    for (auto _ : state)
        runOnce(state, QStringLiteral(ZUNO_BENCH_DIR "/startup_floor"), {dir + QStringLiteral("/data/oddil.FDB")});
}

void BM_Startup_Zuno(benchmark::State& state)
{
    for (auto _ : state)
        runOnce(state, QStringLiteral(ZUNO_BIN_DIR "/zuno"), {});
}

// Another build of the program (ZUNO_BENCH_OTHER=path/to/zuno, with its own
// data folder beside it), measured in the same run: an earlier version
// against this one.
void BM_Startup_Other(benchmark::State& state)
{
    const QString program = qEnvironmentVariable("ZUNO_BENCH_OTHER");
    for (auto _ : state)
        runOnce(state, program, {});
}

} // namespace

BENCHMARK(BM_Startup_Floor)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_Startup_Zuno)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

int main(int argc, char** argv)
{
    std::vector<TBenchGoal> goals = {{"BM_Startup_Zuno/min_time:1.000/real_time", "BM_Startup_Floor/min_time:1.000/real_time", 1.5}};
    // The other build is measured, and its ratio expected, only when it is named.
    if (qEnvironmentVariableIsSet("ZUNO_BENCH_OTHER")) {
        benchmark::RegisterBenchmark("BM_Startup_Other", BM_Startup_Other)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
        goals.push_back({"BM_Startup_Other/min_time:1.000/real_time", "BM_Startup_Floor/min_time:1.000/real_time"});
    }
    return RunBenchmarks(argc, argv, goals);
}
