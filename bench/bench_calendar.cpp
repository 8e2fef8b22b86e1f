// The calendar and the home page of a club with 500 members (birthdays and
// name days, a membership fee each, most of them overdue), 200 events and
// 100 other entries: painting a year, and filling
// the home page, against the bare fetch of the same procedures in one run.
#include "BenchMain.h"

#include "core/uClock.h"
#include "core/uProject.h"
#include "core/uRegistry.h"
#include "dashboard/fInfo.h"
#include "dashboard/fKalendar.h"
#include "dashboard/uYearPlanner.h"
#include "db/uColl.h"
#include "db/uDB_FB.h"
#include "db/uReadScope.h"
#include "ui/SListViewDB.h"
#include "ui/uModules.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr int kMembers = 500;
constexpr int kEvents = 200;
constexpr int kEntries = 100;

BenchDatabase& db()
{
    static BenchDatabase d;
    static const bool filled = [] {
        const int year = Clock::today().year();
        xSQLOpen(QStringLiteral(
                     "execute block as declare i integer = 0; begin "
                     "while (i < %1) do begin "
                     "insert into CL_CLEN (Prijmeni, Jmeno, Narozen, Pohlavi, Clen, ID_Kategorie) values ("
                     "'Příjmení' || :i, (select first 1 skip (mod(:i * 37, 360)) Jmeno from OD_SVATEK where Jmeno is not null order by Mesic, Den, Jmeno), "
                     "dateadd(-mod(:i * 53, 20000) day to date '2026-01-01'), iif(mod(:i, 2) = 0, 'M', 'Z'), 1, 'ostatni'); "
                     "i = i + 1; end end")
                     .arg(kMembers),
                 false);
        xSQLOpen(QStringLiteral("execute block as declare i integer = 0; begin "
                                "while (i < %1) do begin "
                                "insert into AK_AKCE (DisplayName, Misto, Datum_Od, Datum_Do) values ('Akce ' || :i, 'Šumava', "
                                "dateadd(mod(:i * 11, 365) day to date '%2-01-01'), "
                                "iif(mod(:i, 3) = 0, null, dateadd(mod(:i * 11, 365) + 2 day to date '%2-01-01'))); "
                                "i = i + 1; end end")
                     .arg(kEvents)
                     .arg(year),
                 false);
        xSQLOpen(QStringLiteral("execute block as declare i integer = 0; begin "
                                "while (i < %1) do begin "
                                "insert into OD_KALENDAR_OSTATNI (DisplayName, Datum_Od, Datum_Do, ID_Kalendar_Typ) values ("
                                "'Událost ' || :i, dateadd(mod(:i * 17, 365) day to date '%2-01-01'), null, 1); "
                                "i = i + 1; end end")
                     .arg(kEntries)
                     .arg(year),
                 false);
        // The membership fees of the year: a receivable per member, due over
        // the last two months and the next three weeks, every fourth paid.
        xSQLOpen(QStringLiteral("insert into PR_OBDOBI (Nazev, Datum_Od, Datum_Do, Splatnost) "
                                "values ('Rok %1', date '%1-01-01', date '%1-12-31', date '%1-03-31')")
                     .arg(year),
                 false);
        xSQLOpen(QStringLiteral(
                     "execute block as declare i integer = 0; declare clen integer; declare jmeno varchar(100); "
                     "declare obdobi integer; declare predpis integer; begin "
                     "select max(ID) from PR_OBDOBI into :obdobi; "
                     "for select ID, Prijmeni || ' ' || coalesce(Jmeno, '') from CL_CLEN into :clen, :jmeno do begin "
                     "insert into PR_PREDPIS (ID_Obdobi, Platce, ID_Clen, VS, Castka, Datum, Splatnost) values ("
                     ":obdobi, :jmeno, :clen, '9' || lpad(:i, 6, '0'), 1200, dateadd(-70 day to date '%1'), "
                     "dateadd(mod(:i * 7, 80) - 60 day to date '%1')) returning ID into :predpis; "
                     "insert into PR_POLOZKA (ID_Predpis, ID_Obdobi, ID_Clen, Jmeno, Castka) values (:predpis, :obdobi, :clen, :jmeno, 1200); "
                     "if (mod(:i, 4) = 0) then insert into PR_PLATBA (ID_Predpis, Datum, Castka) values (:predpis, date '%1', 1200); "
                     "i = i + 1; end end")
                     .arg(Clock::today().toString(Qt::ISODate)),
                 false);
        // The fees' module is on, as in the running program.
        Modules().Register(TModule{QStringLiteral("fees"), QStringLiteral("Příspěvky")});
        // The settings from memory, as the running program lends them to the modules.
        static TColl settings;
        settings.Load();
        TModuleHost host;
        host.setting = [](const QString& key) { return settings.GetValue(key); };
        Modules().SetHost(std::move(host));
        const QString key = Project()->RegKey + QStringLiteral("\\Kalendar");
        for (const char* name : {"Svatky", "Akce", "Narozeniny", "Ostatni"})
            RegWrite(key, QString::fromLatin1(name), true);
        return true;
    }();
    (void)filled;
    return d;
}

// The four procedures of a year as the calendar calls them, every column it reads.
void BM_CalendarFetch(benchmark::State& state)
{
    db();
    const int year = Clock::today().year();
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    const QStringList person{QStringLiteral("DisplayName"), QStringLiteral("Prezdivka"), QStringLiteral("Pohlavi")};
    qint64 rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const QString& procedure : {QStringLiteral("CL_SVATKY"), QStringLiteral("CL_NAROZENINY")}) {
            auto q = xProcCall(procedure, {1, 1, 31, 12}, {}, true);
            while (q->Fetch()) {
                for (const QString& c : person)
                    benchmark::DoNotOptimize(q->GetText(c));
                benchmark::DoNotOptimize(q->GetDate(QStringLiteral("DATUM")));
                ++rows;
            }
        }
        auto events = xProcCall(QStringLiteral("ak_akce_all"), {first, last, Null}, {}, true);
        while (events->Fetch()) {
            benchmark::DoNotOptimize(events->GetDate(QStringLiteral("Datum_Od")));
            benchmark::DoNotOptimize(events->GetValue(QStringLiteral("Datum_Do")));
            benchmark::DoNotOptimize(events->GetText(QStringLiteral("DisplayName")));
            benchmark::DoNotOptimize(events->GetText(QStringLiteral("Misto")));
            ++rows;
        }
        auto other = xProcCall(QStringLiteral("od_kalendar_ostatni_all"), {first, last}, {}, true);
        while (other->Fetch()) {
            benchmark::DoNotOptimize(other->GetDate(QStringLiteral("Datum_Od")));
            benchmark::DoNotOptimize(other->GetValue(QStringLiteral("Datum_Do")));
            benchmark::DoNotOptimize(other->GetText(QStringLiteral("DisplayName")));
            benchmark::DoNotOptimize(other->GetText(QStringLiteral("Kalendar_Typ")));
            ++rows;
        }
    }
    if (rows < kMembers + kEvents + kEntries)
        state.SkipWithError("the data are missing");
    state.SetItemsProcessed(state.iterations() * rows);
}

// The calendar marking the year and painting it.
void BM_CalendarPaint(benchmark::State& state)
{
    db();
    TfrmKalendar window;
    window.resize(1200, 760);
    window.show();
    window.ShowCalendar();
    QImage image(window.Planner()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.PaintYear();
        QPainter painter(&image);
        window.Planner()->render(&painter);
    }
}

// The home page's procedures for the next 30 days in one read transaction,
// the columns it reads.
void BM_DashboardFetch(benchmark::State& state)
{
    db();
    const QDate today = Clock::today();
    const QDate until = today.addDays(30);
    struct Call
    {
        QString procedure;
        QVariantList args;
        QString order;
        QStringList columns; // the columns the page reads; none: every column
    };
    const QList<Call> calls{{QStringLiteral("OD_Oficiality_ALL"), {}, {}},
                            {QStringLiteral("cl_kategorie_all"), {Null}, {}},
                            {QStringLiteral("ak_akce_all"), {today, until, Null}, {}},
                            {QStringLiteral("CL_OSLAVENCI_ALL"), {1, 1, today.day(), today.month(), until.day(), until.month()}, {}},
                            {QStringLiteral("od_kalendar_ostatni_all"), {today, until}, {}},
                            {QStringLiteral("PR_PREDPIS_ALL"),
                             {Null, 2, Null, today},
                             QStringLiteral(" order by Splatnost, VS"),
                             {QStringLiteral("ID"), QStringLiteral("Splatnost"), QStringLiteral("Zbyva"), QStringLiteral("Platce")}}};
    qint64 overdue = 0;
    for (auto _ : state) {
        TReadScope reads; // in one transaction, as the page reads them
        for (const Call& call : calls) {
            auto q = xProcCall(call.procedure, call.args, call.order, true);
            overdue = 0;
            while (q->Fetch()) {
                if (call.columns.isEmpty())
                    for (int c = 0; c < q->ColumnCount(); ++c)
                        benchmark::DoNotOptimize(q->GetValue(c));
                for (const QString& c : call.columns)
                    benchmark::DoNotOptimize(q->GetValue(c));
                ++overdue;
            }
        }
        reads.Commit();
    }
    // The last procedure's rows: the overdue fees.
    if (overdue < kMembers / 2)
        state.SkipWithError("the overdue fees are missing");
}

// The home page filled anew and painted.
void BM_DashboardRefresh(benchmark::State& state)
{
    db();
    TfrmInfo window;
    window.resize(1200, 760);
    window.show();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.Refresh();
        QPainter painter(&image);
        window.render(&painter);
    }
    const auto* fees = window.findChild<TSListViewDB*>(QStringLiteral("lstPrispevky"));
    if (!fees || fees->Count() < kMembers / 2)
        state.SkipWithError("the home page shows no overdue fees");
}

} // namespace

BENCHMARK(BM_CalendarFetch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalendarPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DashboardFetch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DashboardRefresh)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, {{"BM_CalendarPaint", "BM_CalendarFetch", 1.5}, {"BM_DashboardRefresh", "BM_DashboardFetch", 1.5}});
}
