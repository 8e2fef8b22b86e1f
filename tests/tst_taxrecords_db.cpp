#include "TestEnv.h"

#include "core/Money.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"

#include <QTest>

namespace {

const QString kCash = QStringLiteral("pokladna");
const QString kBank = QStringLiteral("ucet");

void newYear(int year)
{
    xProcCall(QStringLiteral("pd_rok_new"), {year, 1});
}

// Founds a document (series 1 = cash documents unless told) and gives its first row.
std::pair<qint64, qint64> found(int year, int series = 1)
{
    auto q = xProcCall(QStringLiteral("pd_radek_new"), {Null, series, year}, {}, true);
    if (!q->Fetch())
        throw std::runtime_error("pd_radek_new gave no row");
    return {q->GetInteger(QStringLiteral("ID_Doklad")), q->GetInteger(QStringLiteral("ID_Radek"))};
}

qint64 addRow(qint64 document)
{
    auto q = xProcCall(QStringLiteral("pd_radek_new"), {document, Null, Null}, {}, true);
    if (!q->Fetch())
        throw std::runtime_error("pd_radek_new gave no row");
    return q->GetInteger(QStringLiteral("ID_Radek"));
}

void edit(qint64 row, const QDate& date, const QVariant& in, const QVariant& out, const QString& amount,
          const QString& text = QStringLiteral("řádka"), const QVariant& event = Null)
{
    xProcCall(QStringLiteral("pd_radek_edit"), {row, date, text, in, out, QVariant::fromValue(*Money::parse(amount)), 0, Null, event});
}

// "CD Pokladna Ucet" of every row of the year in the journal's order.
QStringList journal(int year, const QString& description = {}, const QVariant& number = Null)
{
    QStringList out;
    auto q = xProcCall(QStringLiteral("pd_radek_all"), {Null, Null, description, number, year, Null}, {}, true);
    while (q->Fetch())
        out << q->GetText(QStringLiteral("CD")) + QLatin1Char(' ') + q->GetCurrency(QStringLiteral("Pokladna")).toText(2, false)
                   + QLatin1Char(' ') + q->GetCurrency(QStringLiteral("Ucet")).toText(2, false);
    return out;
}

QString cd(qint64 row)
{
    auto q = xProcCall(QStringLiteral("pd_radek_detail"), {row}, {}, true);
    return q->Fetch() ? q->GetText(QStringLiteral("CD")) : QStringLiteral("<smazána>");
}

QString balances(int year)
{
    auto q = xProcCall(QStringLiteral("PD_ROK_PREVOD"), {year}, {}, true);
    if (!q->Fetch())
        return {};
    return QStringList{q->GetCurrency(QStringLiteral("POKLADNA_START")).toText(2, false),
                       q->GetCurrency(QStringLiteral("UCET_START")).toText(2, false),
                       q->GetCurrency(QStringLiteral("POKLADNA_KONEC")).toText(2, false),
                       q->GetCurrency(QStringLiteral("UCET_KONEC")).toText(2, false)}
        .join(QLatin1Char(' '));
}

QString currentYear()
{
    auto q = xProcCall(QStringLiteral("PD_ROK_AKTUALNI"), {}, {}, true);
    return q->Fetch() ? q->GetText(QStringLiteral("Rok")) : QString();
}

} // namespace

class TestTaxRecordsDb : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // Documents entered out of date order still run their balances in date
    // order; a transfer moves money between the places and leaves the total;
    // the filters choose rows but never change the balances.
    void runningBalances()
    {
        newYear(2026);
        const auto [d1, r1] = found(2026);
        edit(r1, QDate(2026, 3, 10), Null, kCash, QStringLiteral("200,50"), QStringLiteral("Nákup lan"));
        const auto [d2, r2] = found(2026);
        edit(r2, QDate(2026, 1, 5), kCash, Null, QStringLiteral("1000"), QStringLiteral("Příspěvky"));
        const auto [d3, r3] = found(2026, 2);
        edit(r3, QDate(2026, 2, 1), kBank, kCash, QStringLiteral("500"), QStringLiteral("Vklad na účet"));
        Q_UNUSED(d1);
        Q_UNUSED(d2);
        Q_UNUSED(d3);
        QCOMPARE(journal(2026), (QStringList{QStringLiteral("P26-002 1000,00 0,00"), QStringLiteral("B26-001 500,00 500,00"),
                                             QStringLiteral("P26-001 299,50 500,00")}));
        // Only the rows with "lan" are given, with the balances of the whole year.
        QCOMPARE(journal(2026, QStringLiteral("lan")), QStringList{QStringLiteral("P26-001 299,50 500,00")});
        QCOMPARE(journal(2026, QString(), QStringLiteral("B26")), QStringList{QStringLiteral("B26-001 500,00 500,00")});
        QCOMPARE(balances(2026), QStringLiteral("0,00 0,00 299,50 500,00"));
        auto view = xProcCall(QStringLiteral("pd_ucet_view"), {}, {}, true);
        QStringList places;
        while (view->Fetch())
            places << view->GetText(QStringLiteral("ID")) + QLatin1Char('=') + view->GetCurrency(QStringLiteral("Castka")).toText(2, false);
        QCOMPARE(places, (QStringList{QStringLiteral("pokladna=299,50"), QStringLiteral("ucet=500,00")}));
    }

    // A year opens with the closing balance of the year before, over three years.
    void yearToYear()
    {
        for (int y : {2024, 2025, 2026})
            newYear(y);
        edit(found(2024).second, QDate(2024, 6, 1), kCash, Null, QStringLiteral("100,1234"));
        edit(found(2025).second, QDate(2025, 6, 1), Null, kCash, QStringLiteral("30"));
        edit(found(2025, 2).second, QDate(2025, 7, 1), kBank, Null, QStringLiteral("1000"));
        edit(found(2026).second, QDate(2026, 1, 2), kCash, kBank, QStringLiteral("250"));
        QCOMPARE(balances(2024), QStringLiteral("0,00 0,00 100,12 0,00"));
        QCOMPARE(balances(2025), QStringLiteral("100,12 0,00 70,12 1000,00"));
        QCOMPARE(balances(2026), QStringLiteral("70,12 1000,00 320,12 750,00"));
        // The four decimals are kept: 100.1234 - 30 + 250.
        auto q = xProcCall(QStringLiteral("PD_ROK_PREVOD"), {2026}, {}, true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetCurrency(QStringLiteral("POKLADNA_KONEC")).toText(4, false), QStringLiteral("320,1234"));
        QCOMPARE(journal(2026), QStringList{QStringLiteral("P26-001 320,12 750,00")});
    }

    // Numbers by the one-row and the several-row format as a document grows
    // and shrinks; numbering per series and year with a gap after a deletion;
    // a deleted middle row moves the later ones up; the document goes with
    // its last row.
    void numbering()
    {
        newYear(2025);
        newYear(2026);
        const auto [doc, first] = found(2026);
        QCOMPARE(cd(first), QStringLiteral("P26-001"));
        const qint64 second = addRow(doc);
        const qint64 third = addRow(doc);
        QCOMPARE(cd(first), QStringLiteral("P26-001/1"));
        QCOMPARE(cd(third), QStringLiteral("P26-001/3"));
        // A document lists its rows in their order, whatever their dates.
        edit(first, QDate(2026, 3, 9), kCash, Null, QStringLiteral("1"));
        edit(second, QDate(2026, 3, 1), kCash, Null, QStringLiteral("2"));
        edit(third, QDate(2026, 3, 5), kCash, Null, QStringLiteral("3"));
        QStringList order;
        auto rows = xProcCall(QStringLiteral("pd_radek_all"), {doc, Null, QString(), Null, Null, Null}, {}, true);
        while (rows->Fetch())
            order << rows->GetText(QStringLiteral("CD"));
        QCOMPARE(order, (QStringList{QStringLiteral("P26-001/1"), QStringLiteral("P26-001/2"), QStringLiteral("P26-001/3")}));
        xProcCall(QStringLiteral("pd_radek_del"), {second});
        QCOMPARE(cd(third), QStringLiteral("P26-001/2"));
        xProcCall(QStringLiteral("pd_radek_del"), {third});
        QCOMPARE(cd(first), QStringLiteral("P26-001"));

        const auto [doc2, row2] = found(2026);
        const auto [doc3, row3] = found(2026);
        const auto [bank, bankRow] = found(2026, 2);
        const auto [old, oldRow] = found(2025);
        QCOMPARE(cd(row3), QStringLiteral("P26-003"));
        QCOMPARE(cd(bankRow), QStringLiteral("B26-001"));
        QCOMPARE(cd(oldRow), QStringLiteral("P25-001"));
        // The middle document goes with its only row; its number stays free.
        xProcCall(QStringLiteral("pd_radek_del"), {row2});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_DOKLAD where ID=") + QString::number(doc2)), 0);
        const auto [doc4, row4] = found(2026);
        QCOMPARE(cd(row4), QStringLiteral("P26-004"));
        // Deleting twice is harmless.
        xProcCall(QStringLiteral("pd_radek_del"), {row2});
        Q_UNUSED(doc3);
        Q_UNUSED(bank);
        Q_UNUSED(old);

        // New formats number the documents that come after: a number
        // already issued never changes, not even when its document gains a row.
        xProcCall(QStringLiteral("PD_RADA_EDIT"), {1, QStringLiteral("{D}-{YYYY}"), QStringLiteral("{DD}.{RR}")});
        QCOMPARE(cd(row4), QStringLiteral("P26-004"));
        QCOMPARE(cd(oldRow), QStringLiteral("P25-001"));
        addRow(doc4);
        QCOMPARE(cd(row4), QStringLiteral("P26-004/1"));
        const auto [doc5, row5] = found(2026);
        QCOMPARE(cd(row5), QStringLiteral("5-2026"));
        Q_UNUSED(doc5);
        // A number longer than its digits is written whole.
        auto q = xProcCall(QStringLiteral("PD_FORMAT"), {QStringLiteral("{DD}/{YY}"), 12345, 1, 2026}, {}, true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetText(QStringLiteral("CD")), QStringLiteral("12345/26"));
    }

    // Every refusal of a row's save.
    void rowRefusals_data()
    {
        QTest::addColumn<QVariantList>("values"); // date, description, receiving, paying, amount, kind, event
        QTest::addColumn<QString>("message");
        const QDate ok(2026, 5, 1);
        QTest::newRow("another year") << QVariantList{QDate(2025, 12, 31), QString(), kCash, Null, QStringLiteral("1"), Null, Null}
                                      << QStringLiteral("Doklad patří do roku 2026. Rok data pořízení musí být stejný.");
        QTest::newRow("no date") << QVariantList{Null, QString(), kCash, Null, QStringLiteral("1"), Null, Null}
                                 << QStringLiteral("Zadejte datum pořízení.");
        QTest::newRow("no place") << QVariantList{ok, QString(), Null, QString(), QStringLiteral("1"), Null, Null}
                                  << QStringLiteral("Zadejte, do které pokladny nebo na který účet peníze přicházejí nebo odkud odcházejí.");
        QTest::newRow("same place") << QVariantList{ok, QString(), kBank, kBank, QStringLiteral("1"), Null, Null}
                                    << QStringLiteral("Převod musí jít mezi pokladnou a účtem, ne na stejné místo.");
        QTest::newRow("unknown place") << QVariantList{ok, QString(), QStringLiteral("trezor"), Null, QStringLiteral("1"), Null, Null}
                                       << QStringLiteral("Neznámá pokladna nebo účet.");
        QTest::newRow("no amount") << QVariantList{ok, QString(), kCash, Null, Null, Null, Null} << QStringLiteral("Zadejte částku.");
        QTest::newRow("negative") << QVariantList{ok, QString(), kCash, Null, QStringLiteral("-5"), Null, Null}
                                  << QStringLiteral("Částka nemůže být záporná. Pro výdej zvolte operaci výdaj.");
        QTest::newRow("too large") << QVariantList{ok, QString(), kCash, Null, QStringLiteral("1000000000"), Null, Null}
                                   << QStringLiteral("Částka řádky přesahuje 999 999 999,99 Kč; tak vysokou částku program nevede.");
        QTest::newRow("long text") << QVariantList{ok, QString(256, QLatin1Char('x')), kCash, Null, QStringLiteral("1"), Null, Null}
                                   << QStringLiteral("Popis může mít nejvýše 255 znaků.");
        QTest::newRow("unknown kind") << QVariantList{ok, QString(), kCash, Null, QStringLiteral("1"), 9999, Null}
                                      << QStringLiteral("Zvolený typ řádky neexistuje.");
        QTest::newRow("unknown event") << QVariantList{ok, QString(), kCash, Null, QStringLiteral("1"), Null, 9999}
                                       << QStringLiteral("Zvolená akce již v evidenci není.");
    }

    void rowRefusals()
    {
        QFETCH(QVariantList, values);
        QFETCH(QString, message);
        newYear(2026);
        const qint64 row = found(2026).second;
        edit(row, QDate(2026, 4, 1), kCash, Null, QStringLiteral("10"), QStringLiteral("Původní"));
        const QVariant amount = VarIsNull(values[4]) ? Null : QVariant::fromValue(*Money::parse(values[4].toString()));
        try {
            xProcCall(QStringLiteral("pd_radek_edit"), {row, values[0], values[1], values[2], values[3], amount, 0, values[5], values[6]});
            QFAIL("the row was stored");
        } catch (const TTalbreckDBException& e) {
            QCOMPARE(e.Description(), message);
        }
        // The row is as it was.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK where DisplayName='Původní' and Castka=10")), 1);
    }

    // Years: a new year becomes current only when none is; deleting the
    // current year moves the mark to the latest one left; a year with
    // documents is not deleted, the only year without any is (a year founded
    // by mistake).
    void years()
    {
        newYear(2027);
        xProcCall(QStringLiteral("pd_rok_del"), {2027});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_ROK")), 0);
        newYear(2025);
        QCOMPARE(currentYear(), QStringLiteral("2025"));
        newYear(2026);
        QCOMPARE(currentYear(), QStringLiteral("2025"));
        QVERIFY_REFUSED(QStringLiteral("Rok 2026 již existuje."), newYear(2026));
        xProcCall(QStringLiteral("PD_ROK_EDIT"), {2026, 1});
        QCOMPARE(currentYear(), QStringLiteral("2026"));
        newYear(2024);
        xProcCall(QStringLiteral("pd_rok_del"), {2026});
        QCOMPARE(currentYear(), QStringLiteral("2025"));
        found(2025);
        QVERIFY_REFUSED(QStringLiteral("Rok 2025 nelze smazat, jsou v něm doklady."), xProcCall(QStringLiteral("pd_rok_del"), {2025}));
        xProcCall(QStringLiteral("pd_rok_del"), {2024});
        QVERIFY_REFUSED(QStringLiteral("Rok 2025 nelze smazat, jsou v něm doklady."), xProcCall(QStringLiteral("pd_rok_del"), {2025}));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_ROK")), 1);
    }

    // The first year takes the money the club has when its records begin;
    // the journal's running balances and the next years start from it; no
    // later year takes openings, and no year is founded before them.
    void openingBalancesOfTheFirstYear()
    {
        const auto money = [](const char* amount) { return QVariant::fromValue(*Money::parse(QString::fromLatin1(amount))); };
        xProcCall(QStringLiteral("pd_rok_new"), {2025, 1, money("1500"), money("20000.50")});
        QCOMPARE(balances(2025), QStringLiteral("1500,00 20000,50 1500,00 20000,50"));
        edit(found(2025).second, QDate(2025, 3, 1), Null, kCash, QStringLiteral("200"));
        QCOMPARE(journal(2025), QStringList{QStringLiteral("P25-001 1300,00 20000,50")});
        newYear(2026);
        QCOMPARE(balances(2026), QStringLiteral("1300,00 20000,50 1300,00 20000,50"));
        QVERIFY_REFUSED(QStringLiteral("Počáteční stavy se zadávají jen u prvního roku daňové evidence; další roky je přebírají z roku předchozího."),
                        xProcCall(QStringLiteral("pd_rok_new"), {2027, 1, money("1"), money("0")}));
        QVERIFY_REFUSED(QStringLiteral("Rok 2025 má zadané počáteční stavy, proto před ním nelze založit dřívější rok."), newYear(2024));
        QVERIFY_REFUSED(QStringLiteral("Částka počátečního stavu účtu přesahuje 999 999 999,99 Kč; tak vysokou částku program nevede."),
                        xProcCall(QStringLiteral("pd_rok_new"), {2030, 1, money("0"), money("1000000000")}));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_ROK")), 2);
    }

    // The event's budget lines leave out transfers; an event with rows stays.
    void eventRows()
    {
        newYear(2026);
        xSQLOpen(QStringLiteral("insert into AK_AKCE (ID, DisplayName, Datum_Od) values (77, 'Tábor', '2026-07-01')"), false);
        edit(found(2026).second, QDate(2026, 7, 1), kCash, Null, QStringLiteral("5000"), QStringLiteral("Poplatky"), 77);
        edit(found(2026).second, QDate(2026, 7, 2), Null, kCash, QStringLiteral("1200"), QStringLiteral("Jídlo"), 77);
        edit(found(2026).second, QDate(2026, 7, 3), kBank, kCash, QStringLiteral("3000"), QStringLiteral("Vklad"), 77);
        QStringList lines;
        auto q = xProcCall(QStringLiteral("pd_radek_akce"), {77}, {}, true);
        while (q->Fetch())
            lines << q->GetText(QStringLiteral("DisplayName")) + QLatin1Char(' ') + q->GetText(QStringLiteral("id_ucet_prijem"));
        QCOMPARE(lines, (QStringList{QStringLiteral("Poplatky pokladna"), QStringLiteral("Jídlo ")}));
        QVERIFY_REFUSED(QStringLiteral("Akci nelze smazat, jsou k ní zapsané řádky daňové evidence."), xProcCall(QStringLiteral("ak_akce_del"), {77}));

        // A further row of a document takes the date, kind and event of its last row.
        const auto [doc, first] = found(2026);
        xProcCall(QStringLiteral("pd_radek_edit"), {first, QDate(2026, 7, 9), QStringLiteral("Vlak"), Null, kCash, 100, 0, 3, 77});
        const qint64 second = addRow(doc);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK where ID=%1 and ID_Akce=77 and ID_Radek_Typ=3 "
                                         "and Datum_Porizeni='2026-07-09'").arg(second)),
                 1);
    }
};

QTEST_MAIN(TestTaxRecordsDb)
#include "tst_taxrecords_db.moc"
