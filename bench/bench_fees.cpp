// Membership fees: the run of a period for 2,000 members in 800 families
// (the children of a family share their primary parent) — the plan's 800
// receivables with 2,000 items stored through the procedures in one
// transaction — against inserting the same receivables and items straight
// into their tables in one transaction. The plan (the members read and the
// rules applied) is made outside both and measured on its own.
#include "BenchMain.h"

#include "db/uDB_FB.h"
#include "fees/uPrispevkyDB.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFamilies = 800;
constexpr int kMembers = 2000; // every family two or three children
constexpr int kYear = 2026;

qint64 g_period = 0;

// The members stored once: child i of family f born in 2012–2016, with a
// primary parent of the family's name and address in CL_RODIC; a period of
// 2026 with a children's rate, a sibling discount and a family cap.
BenchDatabase& db()
{
    static BenchDatabase d;
    static const bool filled = [] {
        xSQLOpen(QStringLiteral(
                     "execute block as declare i integer = 0; declare f integer; declare c integer; begin "
                     "while (i < %1) do begin "
                     "f = mod(:i, %2); "
                     "c = gen_id(GEN_CL_CLEN_ID, 1); "
                     "insert into CL_CLEN (ID, Prijmeni, Jmeno, Narozen, Clen, Clenstvi) values (:c, 'Rodina' || :f, "
                     "'Dítě č. ' || :i || ' Šárka', dateadd(mod(:i, 1500) day to date '2012-01-01'), 1, '2020-01-01'); "
                     "insert into CL_RODIC (ID, ID_Clen, ID_Rodic_Typ, DisplayName, Mail, Primarni) values (gen_id(GEN_CL_RODIC_ID, 1), "
                     ":c, (select min(ID) from CL_RODIC_TYP), 'Rodič Rodina' || :f, 'rodic' || :f || '@example.cz', 1); "
                     "i = i + 1; end end")
                     .arg(kMembers)
                     .arg(kFamilies),
                 false);
        auto q = xProcCall(QStringLiteral("PR_OBDOBI_EDIT"),
                           {Null, QStringLiteral("Příspěvky 2026"), QDate(kYear, 1, 1), QDate(kYear, 12, 31), QDate(kYear, 3, 31), Null, 100,
                            20, QVariant::fromValue(Money::fromCrowns(2000))},
                           {}, true);
        q->Fetch();
        g_period = q->GetInteger(QStringLiteral("ID_Obdobi"));
        q.reset();
        xProcCall(QStringLiteral("PR_SAZBA_EDIT"),
                  {Null, g_period, Null, 0, 17, QVariant::fromValue(Money::fromCrowns(900)), QStringLiteral("Děti")});
        xProcCall(QStringLiteral("PR_SAZBA_EDIT"),
                  {Null, g_period, Null, 18, Null, QVariant::fromValue(Money::fromCrowns(1500)), QStringLiteral("Dospělí")});
        return true;
    }();
    (void)filled;
    return d;
}

// A full read of the table, so that the dead rows of a run are collected
// before the next one.
void scan(const QString& table)
{
    auto q = xSQLOpen(QStringLiteral("select count(*) from ") + table, true);
    q->Fetch();
}

// The period without receivables again, outside the timing.
void clearRun()
{
    xSQLOpen(QStringLiteral("delete from PR_PREDPIS"), false);
    xSQLOpen(QStringLiteral("delete from PR_CITAC"), false);
    scan(QStringLiteral("PR_POLOZKA"));
    scan(QStringLiteral("PR_PREDPIS"));
}

// The last of `count` new numbers of the receivables' generator.
qint64 QueryLast(size_t count)
{
    auto q = xSQLOpen(QStringLiteral("select gen_id(GEN_PR_PREDPIS_ID, %1) as ID from rdb$database").arg(count), true);
    q->Fetch();
    return q->GetInteger(QStringLiteral("ID"));
}

// The run's storing as the window does it, of the plan made once before
// (the plan is measured on its own below): what the direct insert does.
void BM_FeeRun(benchmark::State& state)
{
    db();
    clearRun();
    const TFeePlan plan = PlanFeeRun(g_period);
    const size_t receivables = plan.receivables.size();
    int items = 0;
    for (auto _ : state) {
        const TFeeRunResult r = StoreFeeRun(g_period, QDate(kYear, 1, 15), QDate(), plan);
        items = r.newItems;
        state.PauseTiming();
        clearRun();
        state.ResumeTiming();
    }
    if (receivables != size_t(kFamilies) || items != kMembers)
        state.SkipWithError("the run did not charge every family and member");
    state.SetItemsProcessed(state.iterations() * kMembers);
}

// The plan alone (the members read and the rules applied), to show how the run's time divides.
void BM_FeePlan(benchmark::State& state)
{
    db();
    clearRun();
    size_t receivables = 0;
    for (auto _ : state)
        receivables = PlanFeeRun(g_period).receivables.size();
    if (receivables != size_t(kFamilies))
        state.SkipWithError("the plan did not charge every family");
}

// The same receivables and items inserted into their tables, numbered here, in one transaction.
void BM_DirectInsert(benchmark::State& state)
{
    db();
    clearRun();
    const TFeePlan plan = PlanFeeRun(g_period);
    int items = 0;
    for (auto _ : state) {
        items = 0;
        TTransactionScope tx;
        // The receivables' numbers taken at once, as a bulk insert does.
        qint64 id = QueryLast(plan.receivables.size()) - qint64(plan.receivables.size());
        int number = 0;
        for (const TFeeReceivable& r : plan.receivables) {
            ++id;
            const QString vs = QStringLiteral("%1%2").arg(kYear).arg(++number, 4, 10, QLatin1Char('0'));
            xSQLOpen(QStringLiteral("insert into PR_PREDPIS (ID, ID_Obdobi, Platce, Email, ID_Clen, ID_Rodic, ID_Rodina, VS, Datum, Splatnost)"
                                    " values (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10)")
                         .arg(SqlLiteral(id), SqlLiteral(g_period), SqlLiteral(r.payer), SqlLiteral(r.mail),
                              SqlLiteral(r.payerMemberId ? QVariant(r.payerMemberId) : Null),
                              SqlLiteral(r.parentId ? QVariant(r.parentId) : Null), SqlLiteral(r.familyId ? QVariant(r.familyId) : Null),
                              SqlLiteral(vs), SqlLiteral(QDate(kYear, 1, 15)))
                         .arg(SqlLiteral(QDate(kYear, 3, 31))),
                     false);
            for (const TFeeItem& item : r.items) {
                xSQLOpen(QStringLiteral("insert into PR_POLOZKA (ID_Predpis, ID_Obdobi, ID_Clen, Jmeno, Castka, Pravidlo)"
                                        " values (%1, %2, %3, %4, %5, %6)")
                             .arg(SqlLiteral(id), SqlLiteral(g_period), SqlLiteral(item.memberId), SqlLiteral(item.name),
                                  SqlLiteral(QVariant::fromValue(item.amount)), SqlLiteral(item.rule)),
                         false);
                ++items;
            }
        }
        tx.Commit();
        state.PauseTiming();
        clearRun();
        state.ResumeTiming();
    }
    if (plan.receivables.size() != size_t(kFamilies) || items != kMembers)
        state.SkipWithError("not every family and member was inserted");
    state.SetItemsProcessed(state.iterations() * kMembers);
}

} // namespace

BENCHMARK(BM_DirectInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeeRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeePlan)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, {{"BM_FeeRun", "BM_DirectInsert", 1.5}, {"BM_FeePlan", ""}});
}
