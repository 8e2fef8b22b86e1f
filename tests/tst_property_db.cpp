#include "TestEnv.h"

#include "core/Money.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "property/uMajetek.h"

#include <QTest>

#include <functional>
#include <map>

namespace {

TMajetekData item(const QString& name, int pieces, const QDate& date = QDate(2026, 3, 5), bool numbers = true)
{
    TMajetekData d;
    d.Nazev = name;
    d.Kusu = pieces;
    d.PorCena = Money::fromCrowns(100);
    d.PorDatum = date;
    d.MaInvCislo = numbers;
    return d;
}

QStringList numbers(qint64 id)
{
    QStringList out;
    auto q = xProcCall(QStringLiteral("MJ_MAJETEK_INVCISLO_ALL"), {id}, {}, true);
    while (q->Fetch())
        out << q->GetText(QStringLiteral("InvCislo"));
    return out;
}

QVariantList numberIds(qint64 id, int count)
{
    QVariantList out;
    auto q = xProcCall(QStringLiteral("MJ_MAJETEK_INVCISLO_ALL"), {id}, {}, true);
    while (q->Fetch() && out.size() < count)
        out << q->GetValue(QStringLiteral("ID"));
    return out;
}

// "pieces|numbers text|disposal date" of an item.
QString state(qint64 id)
{
    auto q = xProcCall(QStringLiteral("MJ_Majetek_DETAIL"), {id}, {}, true);
    if (!q->Fetch())
        return QStringLiteral("<none>");
    return q->GetText(QStringLiteral("Kusu")) + QLatin1Char('|') + q->GetText(QStringLiteral("INVCISLO")) + QLatin1Char('|')
           + (q->IsNull(QStringLiteral("VyrDatum")) ? QString() : q->GetDate(QStringLiteral("VyrDatum")).toString(Qt::ISODate));
}

QStringList listed(const QVariant& state, const QVariant& asOf, const QVariant& from = Null, const QString& name = {})
{
    QStringList out;
    auto q = xProcCall(QStringLiteral("MJ_Majetek_ALL"), {name, Null, Null, Null, state, Null, from, asOf},
                       QStringLiteral("order by ID"), true);
    while (q->Fetch())
        out << q->GetText(QStringLiteral("DisplayName")) + (q->IsNull(QStringLiteral("VyrDatum")) ? QString() : QStringLiteral("*"));
    return out;
}

// An expense row of the tax records in `year`: its ID.
qint64 expenseRow(int year, const QString& text)
{
    if (QueryInt(QStringLiteral("select count(*) from PD_ROK where ID=%1").arg(year)) == 0)
        xProcCall(QStringLiteral("pd_rok_new"), {year, 1});
    auto q = xProcCall(QStringLiteral("pd_radek_new"), {Null, 1, year}, {}, true);
    q->Fetch();
    const qint64 row = q->GetInteger(QStringLiteral("ID_Radek"));
    q.reset();
    xProcCall(QStringLiteral("pd_radek_edit"),
              {row, DateToSQL(QDate(year, 2, 1)), text, Null, QStringLiteral("pokladna"), QVariant::fromValue(Money::fromCrowns(500)), 0, Null, Null});
    return row;
}

} // namespace

class TestPropertyDb : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // Numbers follow the series' format across items; a split moves numbers
    // without issuing new ones and the next item goes on from the counter.
    void numberingByFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QString>("next");
        QTest::newRow("default") << QStringLiteral("{YYYY}/{CCCC}") << QStringList{"2026/0001", "2026/0002", "2026/0003"}
                                 << QStringLiteral("2026/0004");
        QTest::newRow("month, short year") << QStringLiteral("M{YY}{MM}-{CC}") << QStringList{"M2603-01", "M2603-02", "M2603-03"}
                                           << QStringLiteral("M2603-04");
        QTest::newRow("one place grows") << QStringLiteral("{C}") << QStringList{"1", "2", "3"} << QStringLiteral("4");
    }
    void numberingByFormat()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, first);
        QFETCH(QString, next);
        xProcCall(QStringLiteral("MJ_RADA_INVCISLO_EDIT"), {1, format});
        const qint64 a = MajetekNew(item(QStringLiteral("Stan"), 3));
        QCOMPARE(numbers(a), first);
        MajetekSplit(item(QStringLiteral("Stan"), 1), numberIds(a, 1));
        const qint64 b = MajetekNew(item(QStringLiteral("Kánoe"), 1));
        QCOMPARE(numbers(b), QStringList{next});
        QCOMPARE(QueryInt(QStringLiteral("select Posledni from MJ_RADA_INVCISLO where ID=1")), 4);
    }

    void numberingSkipsTakenAndRefusesFormatWithoutCounter()
    {
        xProcCall(QStringLiteral("MJ_RADA_INVCISLO_EDIT"), {1, QStringLiteral("A{C}")});
        const qint64 a = MajetekNew(item(QStringLiteral("Pádlo"), 2));
        xProcCall(QStringLiteral("MJ_RADA_INVCISLO_EDIT"), {1, QStringLiteral("A{CC}")});
        xSQLOpen(QStringLiteral("update MJ_RADA_INVCISLO set Posledni = 0"), false);
        const qint64 b = MajetekNew(item(QStringLiteral("Pádlo"), 1));
        QCOMPARE(numbers(a), (QStringList{"A1", "A2"}));
        QCOMPARE(numbers(b), QStringList{"A01"});
        xSQLOpen(QStringLiteral("update MJ_RADA_INVCISLO set FORMAT = 'A{C}', Posledni = 0"), false);
        const qint64 c = MajetekNew(item(QStringLiteral("Pádlo"), 1));
        QCOMPARE(numbers(c), QStringList{"A3"});
        ExpectRefusal([] { xProcCall(QStringLiteral("MJ_RADA_INVCISLO_EDIT"), {1, QStringLiteral("{YYYY}")}); }, QStringLiteral("Formát číselné řady majetku musí obsahovat pořadové číslo ({C}, {CC}, {CCC} nebo {CCCC})."));
    }

    // Split of 3 of 5 numbers: both items counted; a split that fails in the
    // middle leaves both as they were.
    void splitMovesNumbersInOneTransaction()
    {
        const qint64 a = MajetekNew(item(QStringLiteral("Karimatka"), 5));
        const qint64 b = MajetekSplit(item(QStringLiteral("Karimatka"), 5), numberIds(a, 3));
        QCOMPARE(state(a), QStringLiteral("2|2026/0004, 2026/0005|"));
        QCOMPARE(state(b), QStringLiteral("3|2026/0001, 2026/0002, 2026/0003|"));

        const qint64 items = QueryInt(QStringLiteral("select count(*) from MJ_MAJETEK"));
        QVariantList bad = numberIds(a, 1);
        bad << 999999;
        ExpectRefusal([&] { MajetekSplit(item(QStringLiteral("Karimatka"), 1), bad); }, QStringLiteral("Inventární číslo již v evidenci není."));
        QCOMPARE(state(a), QStringLiteral("2|2026/0004, 2026/0005|"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_MAJETEK")), items);
    }

    // Disposal of part of an item splits first and disposes of the new item;
    // restore takes the disposal back; a refused disposal changes nothing.
    void disposalOfPartAndRestore()
    {
        const qint64 a = MajetekNew(item(QStringLiteral("Lano"), 5));
        const qint64 d = MajetekDispose(a, item(QStringLiteral("Lano"), 5), numberIds(a, 2), 5, QDate(2026, 6, 1), QStringLiteral("přetržené"));
        QVERIFY(d != a);
        QCOMPARE(state(a), QStringLiteral("3|2026/0003, 2026/0004, 2026/0005|"));
        QCOMPARE(state(d), QStringLiteral("2|2026/0001, 2026/0002|2026-06-01"));
        MajetekRestore(d);
        QCOMPARE(state(d), QStringLiteral("2|2026/0001, 2026/0002|"));

        const qint64 whole = MajetekDispose(a, item(QStringLiteral("Lano"), 3), numberIds(a, 3), 3, QDate(2026, 6, 2), QString());
        QCOMPARE(whole, a);
        QCOMPARE(state(a), QStringLiteral("3|2026/0003, 2026/0004, 2026/0005|2026-06-02"));

        const qint64 items = QueryInt(QStringLiteral("select count(*) from MJ_MAJETEK"));
        ExpectRefusal([&] { MajetekDispose(d, item(QStringLiteral("Lano"), 2), numberIds(d, 1), 2, QDate(2020, 1, 1), QString()); },
                      QStringLiteral("Datum vyřazení nemůže být před datem pořízení."));
        QCOMPARE(state(d), QStringLiteral("2|2026/0001, 2026/0002|"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_MAJETEK")), items);
    }

    // The save of a disposed item (before printing) keeps the disposal; the
    // pieces of an item with numbers stay its numbers.
    void editKeepsDisposalAndPieces()
    {
        const qint64 a = MajetekNew(item(QStringLiteral("Vařič"), 2));
        MajetekDispose(a, item(QStringLiteral("Vařič"), 2), numberIds(a, 2), 2, QDate(2026, 7, 1), QStringLiteral("rozbitý"));
        TMajetekData d = item(QStringLiteral("Vařič plynový"), 7);
        MajetekEdit(a, d);
        QCOMPARE(state(a), QStringLiteral("2|2026/0001, 2026/0002|2026-07-01"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_MAJETEK where VyrPoznamka = 'rozbitý' and DisplayName = 'Vařič plynový'")), 1);
    }

    // Every refusal of the register that a user can meet, through the calls
    // the windows make: the message the user reads, and nothing stored.
    void refusals_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* what, const char* message) {
            QTest::newRow(what) << QString::fromUtf8(what) << QString::fromUtf8(message);
        };
        row("new: no name", "Zadejte název majetku.");
        row("new: long name", "Název majetku může mít nejvýše 255 znaků.");
        row("new: no date", "Zadejte datum pořízení majetku.");
        row("new: negative price", "Cena majetku nemůže být záporná.");
        row("new: no pieces", "Počet kusů musí být od 1 do 9999.");
        row("new: too many pieces", "Počet kusů musí být od 1 do 9999.");
        row("new: class gone", "Zvolená třída majetku již v evidenci není.");
        row("new: way gone", "Zvolený způsob získání již v evidenci není.");
        row("new: place gone", "Zvolené umístění již v evidenci není.");
        row("edit: item gone", "Majetek již v evidenci není.");
        row("edit: acquired after disposal", "Datum pořízení nemůže být po datu vyřazení.");
        row("edit: no pieces", "Počet kusů musí být od 1 do 9999.");
        row("number to item without numbers", "Majetek bez inventárních čísel nemůže převzít inventární číslo.");
        row("number gone", "Inventární číslo již v evidenci není.");
        row("number to item gone", "Majetek již v evidenci není.");
        row("disposal before acquisition", "Datum vyřazení nemůže být před datem pořízení.");
        row("disposal of item gone", "Majetek již v evidenci není.");
        row("link to item gone", "Majetek již v evidenci není.");
        row("link to row gone", "Řádek již v daňové evidenci není.");
        row("series: empty format", "Formát číselné řady majetku nemůže být prázdný.");
        row("series: long format", "Formát číselné řady majetku může mít nejvýše 50 znaků.");
        row("series: no counter", "Formát číselné řady majetku musí obsahovat pořadové číslo ({C}, {CC}, {CCC} nebo {CCCC}).");
    }

    void refusals()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        const qint64 plain = MajetekNew(item(QStringLiteral("Skříň"), 2, QDate(2026, 3, 5), false));
        const qint64 numbered = MajetekNew(item(QStringLiteral("Stan"), 1));
        const qint64 disposed = MajetekNew(item(QStringLiteral("Vařič"), 1));
        MajetekDispose(disposed, item(QStringLiteral("Vařič"), 1), numberIds(disposed, 1), 1, QDate(2026, 6, 1), QString());
        const QString before = state(plain) + state(numbered) + state(disposed);
        const qint64 gone = 999999;
        const std::map<QString, std::function<void()>> calls = {
            {QStringLiteral("new: no name"), [] { MajetekNew(item(QStringLiteral("  "), 1)); }},
            {QStringLiteral("new: long name"), [] { MajetekNew(item(QString(256, QLatin1Char('x')), 1)); }},
            {QStringLiteral("new: no date"),
             [] {
                 xProcCall(QStringLiteral("MJ_Majetek_NEW"),
                           {Null, Null, Null, QStringLiteral("Lano"), 1, QVariant::fromValue(Money::fromCrowns(1)), Null, 1, 0, 1, QString()}, {},
                           true)
                     ->Fetch();
             }},
            {QStringLiteral("new: negative price"),
             [] {
                 TMajetekData d = item(QStringLiteral("Lano"), 1);
                 d.PorCena = Money::fromCrowns(-1);
                 MajetekNew(d);
             }},
            {QStringLiteral("new: no pieces"), [] { MajetekNew(item(QStringLiteral("Lano"), 0)); }},
            {QStringLiteral("new: too many pieces"), [] { MajetekNew(item(QStringLiteral("Lano"), 10000)); }},
            {QStringLiteral("new: class gone"),
             [&] {
                 TMajetekData d = item(QStringLiteral("Lano"), 1);
                 d.Trida = gone;
                 MajetekNew(d);
             }},
            {QStringLiteral("new: way gone"),
             [&] {
                 TMajetekData d = item(QStringLiteral("Lano"), 1);
                 d.ZpusobZiskani = gone;
                 MajetekNew(d);
             }},
            {QStringLiteral("new: place gone"),
             [&] {
                 TMajetekData d = item(QStringLiteral("Lano"), 1);
                 d.Umisteni = gone;
                 MajetekNew(d);
             }},
            {QStringLiteral("edit: item gone"), [&] { MajetekEdit(gone, item(QStringLiteral("Lano"), 1)); }},
            {QStringLiteral("edit: acquired after disposal"),
             [&] { MajetekEdit(disposed, item(QStringLiteral("Vařič"), 1, QDate(2026, 6, 2))); }},
            {QStringLiteral("edit: no pieces"), [&] { MajetekEdit(plain, item(QStringLiteral("Skříň"), 0, QDate(2026, 3, 5), false)); }},
            {QStringLiteral("number to item without numbers"),
             [&] { xProcCall(QStringLiteral("MJ_MAJETEK_INVCISLO_EDIT"), {numberIds(numbered, 1)[0], plain}); }},
            {QStringLiteral("number gone"), [&] { xProcCall(QStringLiteral("MJ_MAJETEK_INVCISLO_EDIT"), {gone, numbered}); }},
            {QStringLiteral("number to item gone"),
             [&] { xProcCall(QStringLiteral("MJ_MAJETEK_INVCISLO_EDIT"), {numberIds(numbered, 1)[0], gone}); }},
            {QStringLiteral("disposal before acquisition"),
             [&] { MajetekDispose(numbered, item(QStringLiteral("Stan"), 1), numberIds(numbered, 1), 1, QDate(2026, 3, 4), QString()); }},
            {QStringLiteral("disposal of item gone"),
             [&] { xProcCall(QStringLiteral("MJ_Majetek_DEL"), {gone, DateToSQL(QDate(2026, 6, 1)), QString()}); }},
            {QStringLiteral("link to item gone"), [&] { xProcCall(QStringLiteral("MJ_RADEK_NEW"), {gone, expenseRow(2026, QStringLiteral("Nákup"))}); }},
            {QStringLiteral("link to row gone"), [&] { xProcCall(QStringLiteral("MJ_RADEK_NEW"), {numbered, gone}); }},
            {QStringLiteral("series: empty format"), [] { xProcCall(QStringLiteral("MJ_RADA_INVCISLO_EDIT"), {1, QStringLiteral("  ")}); }},
            {QStringLiteral("series: long format"),
             [] { xProcCall(QStringLiteral("MJ_RADA_INVCISLO_EDIT"), {1, QStringLiteral("{CCCC}") + QString(45, QLatin1Char('x'))}); }},
            {QStringLiteral("series: no counter"), [] { xProcCall(QStringLiteral("MJ_RADA_INVCISLO_EDIT"), {1, QStringLiteral("{YYYY}")}); }},
        };
        const auto call = calls.find(what);
        QVERIFY2(call != calls.end(), qPrintable(what));
        QVERIFY_REFUSED(message, call->second());
        QCOMPARE(state(plain) + state(numbered) + state(disposed), before);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_MAJETEK")), 3);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_RADEK")), 0);
    }

    // The list as of a date before a disposal shows the item as held; the
    // states and the first acquisition date filter.
    void listAsOfDate()
    {
        const qint64 a = MajetekNew(item(QStringLiteral("A stará"), 1, QDate(2025, 1, 10)));
        MajetekNew(item(QStringLiteral("B nová"), 1, QDate(2026, 5, 1)));
        MajetekDispose(a, item(QStringLiteral("A stará"), 1), numberIds(a, 1), 1, QDate(2026, 3, 1), QString());
        QCOMPARE(listed(0, Null), QStringList{"B nová"});
        QCOMPARE(listed(1, Null), QStringList{"A stará*"});
        QCOMPARE(listed(Null, Null), (QStringList{"A stará*", "B nová"}));
        QCOMPARE(listed(Null, DateToSQL(QDate(2026, 2, 28))), QStringList{"A stará"});
        QCOMPARE(listed(0, DateToSQL(QDate(2026, 2, 28))), QStringList{"A stará"});
        QCOMPARE(listed(Null, DateToSQL(QDate(2026, 3, 1))), QStringList{});
        QCOMPARE(listed(Null, DateToSQL(QDate(2026, 12, 31))), QStringList{"B nová"});
        QCOMPARE(listed(Null, Null, DateToSQL(QDate(2026, 1, 1))), QStringList{"B nová"});
        MajetekNew(item(QStringLiteral("C 100% _vlna_"), 1, QDate(2024, 1, 1)));
        QCOMPARE(listed(Null, Null, Null, QStringLiteral("NOVÁ")), QStringList{"B nová"});
        QCOMPARE(listed(Null, Null, Null, QStringLiteral("0%")), QStringList{"C 100% _vlna_"});
        QCOMPARE(listed(Null, Null, Null, QStringLiteral("_v")), QStringList{"C 100% _vlna_"});
        QCOMPARE(listed(Null, Null, Null, QStringLiteral("a_s")), QStringList{});
    }

    // Links to tax-record rows: offered, linked, and a linked row is not deleted.
    void linkedRowsAndDeletability()
    {
        const qint64 row = expenseRow(2026, QStringLiteral("Nákup stanu"));
        const qint64 other = expenseRow(2026, QStringLiteral("Nákup vařiče"));
        const qint64 a = MajetekNewWithRows(item(QStringLiteral("Stan"), 1), {row});
        const auto ids = [](qint64 id, int which) {
            QList<qint64> out;
            auto q = xProcCall(QStringLiteral("MJ_RADEK_ALL"), {id, which}, {}, true);
            while (q->Fetch())
                out << q->GetInteger(QStringLiteral("ID"));
            return out;
        };
        QCOMPARE(ids(a, 1), QList<qint64>{row});
        QCOMPARE(ids(a, 0), QList<qint64>{other});
        QCOMPARE(ids(0, 0), (QList<qint64>{row, other}));
        QCOMPARE(QueryInt(QStringLiteral("select Smazat from pd_radek_detail(%1)").arg(row)), 0);
        QCOMPARE(QueryInt(QStringLiteral("select Smazat from pd_radek_detail(%1)").arg(other)), 1);
        ExpectRefusal([&] { xProcCall(QStringLiteral("pd_radek_del"), {row}); }, QStringLiteral("Řádek je svázán s majetkem \"Stan\", nelze jej smazat."));

        xProcCall(QStringLiteral("MJ_RADEK_NEW"), {a, row}); // twice is once
        xProcCall(QStringLiteral("MJ_RADEK_DEL"), {a, row});
        QCOMPARE(ids(a, 1), QList<qint64>{});
        QCOMPARE(QueryInt(QStringLiteral("select Smazat from pd_radek_detail(%1)").arg(row)), 1);

        xProcCall(QStringLiteral("MJ_RADEK_NEW"), {a, other});
        QCOMPARE(QueryInt(QStringLiteral("select SMAZAT from MJ_Majetek_DETAIL(%1)").arg(a)), 1);
        xProcCall(QStringLiteral("MJ_MAJETEK_DEL_ID"), {a});
        QCOMPARE(state(a), QStringLiteral("<none>"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_INVCISLO")), 0);
        xProcCall(QStringLiteral("pd_radek_del"), {other});
    }

    // Pieces × unit price and back, exact in ten-thousandths.
    void priceCoupling_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("unit");
        QTest::newRow("100 / 3") << 3 << QStringLiteral("100") << QStringLiteral("33.3333");
        QTest::newRow("200 / 3 rounds up") << 3 << QStringLiteral("200") << QStringLiteral("66.6667");
        QTest::newRow("exact") << 4 << QStringLiteral("10") << QStringLiteral("2.5");
        QTest::newRow("no pieces") << 0 << QStringLiteral("100") << QString();
    }
    void priceCoupling()
    {
        QFETCH(int, pieces);
        QFETCH(QString, total);
        QFETCH(QString, unit);
        const auto u = UnitPrice(*Money::parse(total), pieces);
        QCOMPARE(u.has_value(), !unit.isEmpty());
        if (u)
            QCOMPARE(*u, *Money::parse(unit));
        QCOMPARE(TotalPrice(3, Money::fromCrowns(100)), Money::fromCrowns(300));
    }
};

QTEST_GUILESS_MAIN(TestPropertyDb)
#include "tst_property_db.moc"
