// The property list with 20,000 items and 100,000 inventory numbers:
// filling the list window (icons, total price) against the bare fetch of
// the same select, every shown column read by name.
#include "BenchMain.h"

#include "db/uDB_FB.h"
#include "property/fMajetek.h"
#include "ui/SListViewDB.h"

#include <QAbstractButton>
#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 20000;
constexpr int kNumbers = 5; // per item

// The items stored once through the tables, each with its numbers, counted
// by the database's own procedure; every ninth is disposed of.
BenchDatabase& db()
{
    static BenchDatabase d;
    static const bool filled = [] {
        xSQLOpen(QStringLiteral(
                     "execute block as declare i integer = 0; declare j integer; declare m integer; begin "
                     "while (i < %1) do begin "
                     "m = gen_id(GEN_MJ_MAJETEK_ID, 1); "
                     "insert into MJ_MAJETEK (ID, DisplayName, PorDatum, Kusu, PorCena, ID_Trida, ID_Umisteni, ID_ZpusobZiskani, "
                     "Hmotny, ZelKarta, MaInvCislo, VyrDatum) values (:m, 'Položka č. ' || :i || ' – stan Šárka', "
                     "dateadd(-mod(:i, 3000) day to date '2026-01-01'), 0, 100 + mod(:i, 977) + 0.5, 1 + mod(:i, 4), 1 + mod(:i, 3), "
                     "1 + mod(:i, 4), 1, mod(:i, 2), 1, iif(mod(:i, 9) = 0, date '2026-06-01', null)); "
                     "j = 0; "
                     "while (j < %2) do begin "
                     "insert into MJ_INVCISLO (ID_Majetek, InvCislo, Cislo) values (:m, 'INV/' || lpad(:i * %2 + :j, 6, '0'), :i * %2 + :j); "
                     "j = j + 1; end "
                     "execute procedure MJ_MAJETEK_PREPOCET(:m); "
                     "i = i + 1; end end")
                     .arg(kItems)
                     .arg(kNumbers),
                 false);
        return true;
    }();
    (void)filled;
    return d;
}

// The list window's own select (every state), so both cases fetch the same rows in the same order.
QString listSQL()
{
    static const QString sql = [] {
        TfrmMajetek window;
        window.Open();
        window.findChild<QAbstractButton*>(QStringLiteral("radVse"))->click();
        return window.List()->CurrentSQL;
    }();
    return sql;
}

void BM_Fetch(benchmark::State& state)
{
    db();
    const QString sql = listSQL();
    const QStringList columns{QStringLiteral("ID"),         QStringLiteral("INVCISLO"), QStringLiteral("DisplayName"),
                              QStringLiteral("Kusu"),       QStringLiteral("PorCena"),  QStringLiteral("PorCenaSum"),
                              QStringLiteral("Trida"),      QStringLiteral("ZpusobZiskani"), QStringLiteral("Umisteni"),
                              QStringLiteral("VyrDatum")};
    FetchAll(state, sql, {columns, {}, {QStringLiteral("PorDatum")}}, kItems);
}

// The shown property list searching again: the rows replaced, each row's
// icon by its state, the total price summed, the selection restored.
void BM_PropertyList(benchmark::State& state)
{
    db();
    TfrmMajetek window;
    window.resize(1200, 700);
    window.show();
    window.Open();
    window.findChild<QAbstractButton*>(QStringLiteral("radVse"))->click();
    for (auto _ : state) {
        window.actVyhledat->trigger();
        benchmark::DoNotOptimize(window.Total());
    }
    if (window.List()->Count() != kItems)
        state.SkipWithError("the list is not full");
    state.SetItemsProcessed(state.iterations() * kItems);
}

} // namespace

BENCHMARK(BM_Fetch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PropertyList)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, {{"BM_PropertyList", "BM_Fetch", 1.3}});
}
