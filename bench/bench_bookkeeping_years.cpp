// The bookkeeping year of 100,000 journal lines: the journal window against
// the bare fetch of its select, the year's closing and the official balance
// sheet (absolute times; the goals are 10 s and 2 s on this machine).
#include "BenchMain.h"

#include "bookkeeping/fDenik.h"
#include "db/uDB_FB.h"
#include "ui/SListViewDB.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 100000;

BenchDatabase& db()
{
    static BenchDatabase d;
    static const bool filled = [] {
        xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
        xProcCall(QStringLiteral("TEST_PU_RADKY"), {2026, kLines});
        return true;
    }();
    (void)filled;
    return d;
}

void BM_FetchDenik(benchmark::State& state)
{
    db();
    TfrmDenik w;
    w.Open();
    FetchAll(state, w.List()->CurrentSQL,
             {{QStringLiteral("ID"), QStringLiteral("ID_Agenda"), QStringLiteral("Agenda"), QStringLiteral("CD"), QStringLiteral("MD"),
               QStringLiteral("D"), QStringLiteral("Akce"), QStringLiteral("Stredisko"), QStringLiteral("Popis"), QStringLiteral("Predkontace")},
              {QStringLiteral("Castka"), QStringLiteral("CastkaDotace")},
              {QStringLiteral("Datum")}},
             kLines);
}

void BM_DenikList(benchmark::State& state)
{
    db();
    TfrmDenik w;
    w.resize(1200, 700);
    w.show();
    w.Open();
    for (auto _ : state) {
        w.actVyhledat->trigger();
        benchmark::DoNotOptimize(w.TotalMD());
    }
    if (w.List()->Count() != kLines)
        state.SkipWithError("the journal is not full");
}

void BM_OfficialBalanceSheet(benchmark::State& state)
{
    db();
    for (auto _ : state) {
        auto q = xProcCall(QStringLiteral("PU_FORMULAR_OFICIAL_ROZVAHA"), {2026}, {}, true);
        int rows = 0;
        while (q->Fetch())
            ++rows;
        benchmark::DoNotOptimize(rows);
    }
}

void BM_Zaverka(benchmark::State& state)
{
    db();
    for (auto _ : state) {
        xProcCall(QStringLiteral("pu_zaverka"), {2026, 1});
        state.PauseTiming();
        xProcCall(QStringLiteral("pu_zaverka_del"));
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_FetchDenik)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DenikList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfficialBalanceSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Zaverka)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, {{"BM_DenikList", "BM_FetchDenik", 1.3},
                                      {"BM_OfficialBalanceSheet", "", 2000},
                                      {"BM_Zaverka/iterations:1", "", 10000}});
}
