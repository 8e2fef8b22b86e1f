// The tax-record journal of a year with 20,000 rows: pd_radek_all with its
// running balances and document numbers against a plain select of the same
// rows in the same order.
#include "BenchMain.h"

#include "db/uDB_FB.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 20000;

BenchDatabase& db()
{
    static BenchDatabase d;
    static const bool filled = [] {
        xProcCall(QStringLiteral("pd_rok_new"), {2026, 1});
        // Documents of one to three rows in the three series, dated over the year.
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

// The columns the journal window shows.
QStringList journalColumns()
{
    return {QStringLiteral("ID"), QStringLiteral("CD"), QStringLiteral("Datum"), QStringLiteral("Typ"), QStringLiteral("DisplayName"),
            QStringLiteral("PP"), QStringLiteral("PV"), QStringLiteral("Pokladna"), QStringLiteral("UP"), QStringLiteral("UV"),
            QStringLiteral("Ucet"), QStringLiteral("Dan"), QStringLiteral("Akce")};
}


// The same rows and columns without the running balances.
void BM_PlainSelect(benchmark::State& state)
{
    db();
    FetchAll(state,
             QStringLiteral("select r.ID, r.CD, r.Datum_Porizeni as Datum, t.DisplayName as Typ, r.DisplayName, "
                            "iif(r.ID_Ucet_Prijem = 'pokladna', r.Castka, 0) as PP, iif(r.ID_Ucet_Vydej = 'pokladna', r.Castka, 0) as PV, "
                            "r.Castka as Pokladna, "
                            "iif(r.ID_Ucet_Prijem = 'ucet', r.Castka, 0) as UP, iif(r.ID_Ucet_Vydej = 'ucet', r.Castka, 0) as UV, "
                            "r.Castka as Ucet, iif(r.Dan = 1, 'ano', 'ne') as Dan, a.DisplayName as Akce "
                            "from PD_RADEK r join PD_DOKLAD d on d.ID = r.ID_Doklad "
                            "left join PD_RADEK_TYP t on t.ID = r.ID_Radek_Typ left join AK_AKCE a on a.ID = r.ID_Akce "
                            "where d.ID_Rok = 2026 order by r.Datum_Porizeni, d.ID_Rada, d.Cislo, r.Poradi, r.ID"),
             {journalColumns()}, kRows);
}

void BM_Journal(benchmark::State& state)
{
    db();
    FetchAll(state, xProcText(QStringLiteral("pd_radek_all"), {Null, Null, QString(), Null, 2026, Null}, {}, true), {journalColumns()}, kRows);
}

} // namespace

BENCHMARK(BM_PlainSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Journal)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, {{"BM_Journal", "BM_PlainSelect", 2.0}});
}
