// The tax-record journal window with a year of 20,000 rows: its fill
// (running balances shown, income and expense blank when zero, the totals
// and the balances of the status bar) against the bare fetch of the same
// pd_radek_all select, every shown column read by name.
#include "BenchMain.h"

#include "db/uDB_FB.h"
#include "taxrecords/fUcetnictvi.h"
#include "ui/SListViewDB.h"

#include <QAction>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 20000;

BenchDatabase& db()
{
    static BenchDatabase d;
    static const bool filled = [] {
        xProcCall(QStringLiteral("pd_rok_new"), {2026, 1});
        // Documents of three rows in the three series, dated over the year,
        // income into the cash box and expense from the bank in turn.
        xSQLOpen(QStringLiteral(
                     "execute block as declare i integer = 0; declare d integer; declare n integer = 0; begin "
                     "while (i < %1) do begin "
                     "if (mod(i, 3) = 0) then begin "
                     "n = n + 1; "
                     "insert into PD_DOKLAD (ID_Rok, ID_Rada, Cislo) values (2026, mod(:n, 3) + 1, :n) returning ID into :d; end "
                     "insert into PD_RADEK (ID_Doklad, Poradi, Datum_Porizeni, DisplayName, ID_Ucet_Prijem, ID_Ucet_Vydej, Castka, Dan, "
                     "ID_Radek_Typ) values (:d, mod(:i, 3) + 1, dateadd(mod(:i * 7, 365) day to date '2026-01-01'), 'Řádka ' || :i, "
                     "iif(mod(:i, 2) = 0, 'pokladna', null), iif(mod(:i, 2) = 0, null, 'ucet'), mod(:i, 1000) + 0.25, 0, 1); "
                     "i = i + 1; end end")
                     .arg(kRows),
                 false);
        return true;
    }();
    (void)filled;
    return d;
}

// The window's own select with its order clause.
QString journalSQL()
{
    static const QString sql = [] {
        TfrmUcetnictvi window;
        window.Open();
        return window.List()->CurrentSQL;
    }();
    return sql;
}

void BM_Fetch(benchmark::State& state)
{
    db();
    const QString sql = journalSQL();
    const QStringList columns{QStringLiteral("ID"), QStringLiteral("CD"), QStringLiteral("Typ"), QStringLiteral("DisplayName"),
                              QStringLiteral("Dan"), QStringLiteral("Akce")};
    const QStringList money{QStringLiteral("PP"), QStringLiteral("PV"), QStringLiteral("Pokladna"),
                            QStringLiteral("UP"), QStringLiteral("UV"), QStringLiteral("Ucet")};
    FetchAll(state, sql, {columns, money, {QStringLiteral("Datum")}}, kRows);
}

// The shown journal searching again: the rows replaced, the totals and the
// balances worked out, the selection restored.
void BM_JournalWindow(benchmark::State& state)
{
    db();
    TfrmUcetnictvi window;
    window.resize(1200, 700);
    window.show();
    window.Open();
    for (auto _ : state) {
        window.actVyhledat->trigger();
        benchmark::DoNotOptimize(window.List()->Count());
    }
    if (window.List()->Count() != kRows)
        state.SkipWithError("the list is not full");
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(BM_Fetch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JournalWindow)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, {{"BM_JournalWindow", "BM_Fetch", 1.3}});
}
