/*
 * Tests grants: the share percent text, deleting a grant, the event budget that counts grant
 * shares as receipts, the grant window and its printed statement, and the procedures' refusals.
 * setUp fixes the clock at 10 May 2026, builds the 2026 bookkeeping with TEST_PU_ZALOZ, registers
 * both modules and resets the dialogs. The helpers create cash documents of one journal line
 * through the bookkeeping procedures, and PU_DENIK_DOTACE_NEW then ties part of a line's amount to
 * a grant. Amounts are passed as Money, in crowns or in smaller units.
 */
#include "ShippedReport.h"
#include "TestEnv.h"

#include "core/Money.h"
#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "grants/fDotace.h"
#include "grants/fDotaceDetail.h"
#include "grants/fRozpocetPU.h"
#include "grants/uGrants.h"
#include "ui/SComboBox.h"
#include "ui/SListViewDB.h"
#include "ui/uModules.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// Called in setUp with Modules(), to register the bookkeeping and grants modules.
void RegisterModule_bookkeeping(TModules& modules);
void RegisterModule_grants(TModules& modules);

namespace {

// The account ID for an account number and year, from PU_ANAL_UCET2ID, or 0 when no row comes
// back.
qint64 account(const char* ucet, int year = 2026)
{
    auto q = xProcCall(QStringLiteral("PU_ANAL_UCET2ID"), {QLatin1String(ucet), year}, {}, true);
    return q->Fetch() ? q->GetInteger(QStringLiteral("ID")) : 0;
}

// The agenda name is placed straight into the SQL text; only fixed literals are passed here.
qint64 series(const char* agenda, int year = 2026)
{
    return QueryInt(QStringLiteral("select ID from PU_RADA where ID_Agenda = '%1' and ID_Rok = %2").arg(QLatin1String(agenda)).arg(year));
}

// A cash document of one line for the event; the line's ID.
qint64 cashLine(const char* agenda, const char* md, const char* d, qint64 crowns, const QVariant& event, const QDate& date,
                int year = 2026)
{
    // The cash document takes its series from the agenda and year, and its cash account from
    // PU_UCET where Typ is 'P'. The date is passed twice.
    auto q = xProcCall(QStringLiteral("pu_pokladna_new"),
                       {series(agenda, year), QStringLiteral("doklad"), QueryInt(QStringLiteral("select ID from PU_UCET where Typ = 'P'")),
                        date, date, Null},
                       {}, true);
    q->Fetch();
    const qint64 doc = q->GetInteger(QStringLiteral("ID_Doklad"));
    // The first query is released before q takes the second call's result.
    q.reset();
    // One journal line: the MD and D accounts of the year, the amount in crowns, and the event, or
    // Null for no event.
    q = xProcCall(QStringLiteral("PU_DENIK_NEW"),
                  {doc, account(md, year), account(d, year), date, QVariant::fromValue(Money::fromCrowns(crowns)), event,
                   QStringLiteral("řádek"), 1, Null},
                  {}, true);
    q->Fetch();
    return q->GetInteger(QStringLiteral("ID_Denik"));
}

qint64 grant(const QString& name)
{
    // SqlQuoted puts the name into the SQL as a quoted literal.
    return QueryInt(QStringLiteral("select ID from PU_DOTACE where DisplayName = %1").arg(SqlQuoted(name)));
}

} // namespace

class TestGrants : public DbTestCase
{
    Q_OBJECT

protected:
    void setUp() override
    {
        // All dates in these tests are built around this fixed clock in 2026.
        Clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
        xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
        RegisterModule_bookkeeping(Modules());
        RegisterModule_grants(Modules());
        Dialogs::reset();
    }
    // An empty date-time is set here so the fixed clock does not carry over.
    void tearDown() override { Clock::setFixed({}); }

private Q_SLOTS:
    void sharePercentIsExact_data();
    void sharePercentIsExact();
    void grantIsDeletableOnlyWithoutRealShares();
    void eventBudgetCountsGrantsAsReceipts();
    void reportsRender();
    void grantDetailListsWhatItPays();
    void grantWindowStoresNewAndChangedGrant();
    void grantRefusals_data();
    void grantRefusals();
};

void TestGrants::sharePercentIsExact_data()
{
    // Part and whole are in Money units. The ratio is rounded to a whole percent with halves going
    // to the even number, then shown with two decimals: 125/10000 is 1.25 and gives "1,00 %",
    // 250/10000 is 2.5 and gives "2,00 %", 350/10000 is 3.5 and gives "4,00 %". A zero whole gives
    // "0 %".
    QTest::addColumn<qint64>("part");
    QTest::addColumn<qint64>("whole");
    QTest::addColumn<QString>("text");
    QTest::newRow("a quarter") << qint64(1000000) << qint64(4000000) << QStringLiteral("25,00 %");
    QTest::newRow("no receipts") << qint64(0) << qint64(0) << QStringLiteral("0 %");
    QTest::newRow("below a half") << qint64(125) << qint64(10000) << QStringLiteral("1,00 %");
    QTest::newRow("one third") << qint64(10000) << qint64(30000) << QStringLiteral("33,00 %");
    QTest::newRow("two and a half") << qint64(250) << qint64(10000) << QStringLiteral("2,00 %");
    QTest::newRow("three and a half") << qint64(350) << qint64(10000) << QStringLiteral("4,00 %");
}

void TestGrants::sharePercentIsExact()
{
    QFETCH(qint64, part);
    QFETCH(qint64, whole);
    QFETCH(QString, text);
    QCOMPARE(SharePercentText(Money::fromUnits(part), Money::fromUnits(whole)), text);
}

void TestGrants::grantIsDeletableOnlyWithoutRealShares()
{
    // One 500 Kč expense line: the city grant pays 200 Kč of it and the region grant 0 Kč.
    const qint64 line = cashLine("POKLADNAV", "501001", "211001", 500, Null, QDate(2026, 5, 1));
    const qint64 city = grant(QStringLiteral("Dotace města 2026"));
    const qint64 region = grant(QStringLiteral("Dotace kraje 2026"));
    xProcCall(QStringLiteral("PU_DENIK_DOTACE_NEW"), {line, city, QVariant::fromValue(Money::fromCrowns(200)), 1});
    xProcCall(QStringLiteral("PU_DENIK_DOTACE_NEW"), {line, region, QVariant::fromValue(Money()), 1});

    TfrmDotace list;
    list.Open();
    QCOMPARE(list.List()->Count(), 2);
    // A grant is deletable only while its shares are all zero, so the city's delete stays disabled
    // and the region's is enabled.
    for (const auto& [id, deletable] : {std::pair{city, false}, {region, true}}) {
        QVERIFY(list.List()->SelectID(id));
        QCOMPARE(list.actSmazat->isEnabled(), deletable);
    }
    // The city's costs are what it pays.
    QVERIFY(list.List()->SelectID(city));
    const int row = list.List()->SelectedIndex();
    QCOMPARE(list.List()->Model()->Value(row, 3).value<Money>(), Money::fromCrowns(200));
    // The region goes with its zero share; the city stays.
    QVERIFY(list.List()->SelectID(region));
    Dialogs::setNextAnswer(TMsgResult::Yes);
    list.Smazat();
    // Deleting the region also removes its zero share; only the city's share row is left.
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOTACE where ID = %1").arg(region)), 0);
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DENIK_DOTACE")), 1);
    // Even called directly, the deleting procedure refuses a grant that pays for journal lines.
    QVERIFY_REFUSED(QStringLiteral("Z dotace jsou hrazeny položky účetního deníku."), xProcCall(QStringLiteral("pu_dotace_del"), {city}));
}

void TestGrants::eventBudgetCountsGrantsAsReceipts()
{
    xSQLOpen(QStringLiteral("insert into AK_AKCE (DisplayName, Datum_Od) values ('Tábor', '2026-07-01')"), false);
    const qint64 event = QueryInt(QStringLiteral("select max(ID) from AK_AKCE"));
    // An event without bookkeeping.
    {
        TfrmRozpocetPU w;
        w.Prepare(event);
        // With no bookkeeping on the event, the percent shows "0 %" and the receipts "0,00 Kč".
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblDotaceProc"))->text(), QStringLiteral("0 %"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblPrijmyPU"))->text(), QStringLiteral("0,00 Kč"));
    }
    cashLine("POKLADNAP", "211001", "684001", 300, event, QDate(2026, 7, 2));
    const qint64 expense = cashLine("POKLADNAV", "501001", "211001", 150, event, QDate(2026, 7, 3));
    // This receipt has no event, so it counts in neither the event's sums nor its lists.
    cashLine("POKLADNAP", "211001", "684001", 999, Null, QDate(2026, 7, 2)); // another event's money
    xProcCall(QStringLiteral("PU_DENIK_DOTACE_NEW"), {expense, grant(QStringLiteral("Dotace města 2026")),
                                                      QVariant::fromValue(Money::fromCrowns(100)), 1});
    TfrmRozpocetPU w;
    w.Prepare(event);
    QCOMPARE(w.Dotace(), Money::fromCrowns(100));
    // Receipts of 400 are the 300 Kč cash receipt plus the 100 Kč grant share. The share is 100 of
    // 400, 25,00 %, and the difference is 400 − 150 = 250.
    QCOMPARE(w.Prijmy(), Money::fromCrowns(400));
    QCOMPARE(w.Vydaje(), Money::fromCrowns(150));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblDotaceProc"))->text(), QStringLiteral("25,00 %"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblRozdilPU"))->text(), QStringLiteral("250,00 Kč"));
    // lstDenik holds the event's two cash lines; the grant share adds no row of its own.
    QCOMPARE(w.findChild<TSListViewDB*>(QStringLiteral("lstDenik"))->Count(), 2);
    QCOMPARE(w.findChild<TSListViewDB*>(QStringLiteral("lstDenikOstatni"))->Count(), 0);
}

void TestGrants::reportsRender()
{
    xSQLOpen(QStringLiteral("insert into AK_AKCE (DisplayName, Datum_Od, Datum_Do) values ('Vodácký tábor', '2026-07-01', '2026-07-14')"), false);
    const qint64 event = QueryInt(QStringLiteral("select max(ID) from AK_AKCE"));
    cashLine("POKLADNAP", "211001", "684001", 300, event, QDate(2026, 7, 2));
    const qint64 expense = cashLine("POKLADNAV", "501001", "211001", 150, event, QDate(2026, 7, 3));
    xProcCall(QStringLiteral("PU_DENIK_DOTACE_NEW"), {expense, grant(QStringLiteral("Dotace města 2026")),
                                                      QVariant::fromValue(Money::fromCrowns(100)), 1});
    TCaughtPrint printed;
    // CatchPrints records each print's group, data sets and variables instead of printing.
    // RenderShippedReport renders a shipped template from those data sets as text, and writes a
    // PDF as well when ZUNO_PDF_DIR is set.
    CatchPrints(printed);
    const auto render = [&](const QString& file) { return RenderShippedReport(file, printed.dataSets, env->dataDir()); };
    TfrmDotace list;
    list.Open();
    list.actTisk->trigger();
    QCOMPARE(printed.group, QStringLiteral("frmDotace"));
    QString text = render(QStringLiteral("dotace_seznam.zrs"));
    QVERIFY2(text.contains(QStringLiteral("Dotace města 2026")) && text.contains(QStringLiteral("100,00")), qPrintable(text));
    TfrmRozpocetPU budget;
    budget.Prepare(event);
    budget.Tisk();
    QCOMPARE(printed.group, QStringLiteral("frmRozpocetPU"));
    // The sums reach a club's own template as report variables.
    const QList<QPair<QString, QString>> sums{{QStringLiteral("Prijmy"), QStringLiteral("400.00")},
                                              {QStringLiteral("Vydaje"), QStringLiteral("150.00")},
                                              {QStringLiteral("Rozdil"), QStringLiteral("250.00")}};
    // The report variables carry the sums with a dot decimal point, for example 400.00, while the
    // rendered report shows "400,00 Kč".
    QCOMPARE(printed.variables, sums);
    text = RenderShippedReport(QStringLiteral("rozpocet_akce.zrs"), printed.dataSets, env->dataDir(),
                               qEnvironmentVariableIsSet("ZUNO_PDF_DIR") ? qEnvironmentVariable("ZUNO_PDF_DIR") + QStringLiteral("/rozpocet_akce.pdf")
                                                                         : QString());
    QVERIFY2(text.contains(QStringLiteral("Vodácký tábor")) && text.contains(QStringLiteral("400,00 Kč"))
                 && text.contains(QStringLiteral("250,00 Kč")) && text.contains(QStringLiteral("Dotace města 2026")),
             qPrintable(text));
}

void TestGrants::grantDetailListsWhatItPays()
{
    xSQLOpen(QStringLiteral("insert into AK_AKCE (DisplayName, Datum_Od) values ('Tábor', '2026-07-01')"), false);
    const qint64 event = QueryInt(QStringLiteral("select max(ID) from AK_AKCE"));
    const qint64 city = grant(QStringLiteral("Dotace města 2026"));
    // The paint expense of 400 Kč belongs to the event and the city pays 300 Kč of it. The hall
    // expense of 600 Kč has no event and the city pays 100 Kč of it.
    const qint64 paint = cashLine("POKLADNAV", "501001", "211001", 400, event, QDate(2026, 7, 3));
    const qint64 hall = cashLine("POKLADNAV", "518001", "211001", 600, Null, QDate(2026, 3, 3));
    xProcCall(QStringLiteral("PU_DENIK_DOTACE_NEW"), {paint, city, QVariant::fromValue(Money::fromCrowns(300)), 1});
    xProcCall(QStringLiteral("PU_DENIK_DOTACE_NEW"), {hall, city, QVariant::fromValue(Money::fromCrowns(100)), 1});
    // Gives account 501001 the spending kind "Materiál a vybavení"; account 518001 stays without a
    // kind.
    xSQLOpen(QStringLiteral("update PU_OSNOVA set ID_Vydani = (select ID from PU_VYDANI where DisplayName = 'Materiál a vybavení') "
                            "where ID_Rok = 2026 and Ucet = '501001'"),
             false);
    TfrmDotaceDetail w;
    w.Prepare(city);
    auto* lines = w.findChild<TSListViewDB*>(QStringLiteral("lstDenik"));
    QCOMPARE(lines->Count(), 2);
    // lblVydaje is the sum of the grant's shares, 300 + 100 = 400 Kč.
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblVydaje"))->text(), QStringLiteral("400,00 Kč"));
    // Costs by spending kind; those on accounts without a kind are summed
    // as "nezařazeno", last, so the summary agrees with the costs.
    auto* kinds = w.findChild<TSListViewDB*>(QStringLiteral("lstVydani"));
    QCOMPARE(kinds->Count(), 2);
    QCOMPARE(kinds->Model()->Text(0, 0), QStringLiteral("Materiál a vybavení"));
    QCOMPARE(kinds->Model()->Value(0, 1).value<Money>(), Money::fromCrowns(300));
    QCOMPARE(kinds->Model()->Text(1, 0), QStringLiteral("nezařazeno"));
    QCOMPARE(kinds->Model()->Value(1, 1).value<Money>(), Money::fromCrowns(100));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblVydajeCelkem"))->text(), QStringLiteral("400,00 Kč"));
    // One event: its lines and its part of the kinds only; the totals stay the grant's own.
    auto* events = w.findChild<TSComboBox*>(QStringLiteral("cmbAkce"));
    QVERIFY(events->SelectID(event));
    // The window reacts to the activated signal, so the test emits it after selecting the event.
    Q_EMIT events->activated(events->currentIndex());
    QCOMPARE(lines->Count(), 1);
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblVydaje"))->text(), QStringLiteral("400,00 Kč"));
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblRozdil"))->text(), QStringLiteral("-400,00 Kč"));
    // Filtered to the event, the kinds sum only the paint share, 300 Kč.
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblVydajeCelkem"))->text(), QStringLiteral("300,00 Kč"));
    // The statement for the grant provider.
    events->setCurrentIndex(0);
    // The filter is set back to the first entry before the statement is printed.
    Q_EMIT events->activated(0);
    TCaughtPrint printed;
    CatchPrints(printed);
    w.Tisk();
    QCOMPARE(printed.group, QStringLiteral("frmDotaceDetail"));
    const QString pdf = qEnvironmentVariableIsSet("ZUNO_PDF_DIR") ? qEnvironmentVariable("ZUNO_PDF_DIR") + QStringLiteral("/dotace_vyuctovani.pdf") : QString();
    const QString text = RenderShippedReport(QStringLiteral("dotace_vyuctovani.zrs"), printed.dataSets, env->dataDir(), pdf);
    QVERIFY2(text.contains(QStringLiteral("Dotace města 2026")) && text.contains(QStringLiteral("1 000,00 Kč"))
                 && text.contains(QStringLiteral("400,00 Kč")) && text.contains(QStringLiteral("600,00 Kč")),
             qPrintable(text));
}

// The grant window stores a new grant and a change of a stored one (name and
// date); a refusal is shown as the procedure words it and keeps the window
// open with what was typed.
void TestGrants::grantWindowStoresNewAndChangedGrant()
{
    const auto stored = [](qint64 id) {
        auto q = xSQLOpen(QStringLiteral("select DisplayName, Datum from PU_DOTACE where ID = %1").arg(id), true);
        return q->Fetch() ? q->GetText(QStringLiteral("DisplayName")) + QLatin1Char('|') + q->GetDate(QStringLiteral("Datum")).toString(Qt::ISODate)
                          : QStringLiteral("<none>");
    };
    qint64 id = 0;
    {
        TfrmDotaceDetail w;
        // Prepare(0) opens an empty window for a new grant; after saving, the window's ID holds
        // the stored grant's ID.
        w.Prepare(0);
        w.findChild<QLineEdit*>(QStringLiteral("txtPopis"))->setText(QStringLiteral("Dotace svazu"));
        w.findChild<QDateEdit*>(QStringLiteral("dtmDatum"))->setDate(QDate(2026, 6, 1));
        w.Ulozit();
        QCOMPARE(w.result(), int(mrOK));
        id = w.ID;
        QVERIFY(id > 0);
    }
    QCOMPARE(stored(id), QStringLiteral("Dotace svazu|2026-06-01"));
    QVERIFY(Dialogs::takeShown().isEmpty());

    TfrmDotaceDetail w;
    w.Prepare(id);
    auto* name = w.findChild<QLineEdit*>(QStringLiteral("txtPopis"));
    QCOMPARE(name->text(), QStringLiteral("Dotace svazu"));
    QCOMPARE(w.findChild<QDateEdit*>(QStringLiteral("dtmDatum"))->date(), QDate(2026, 6, 1));
    name->setText(QStringLiteral("   "));
    w.Ulozit();
    // A refused save leaves the result at 0, keeps the typed blank name in the field and changes
    // nothing in the table.
    QCOMPARE(w.result(), 0);
    const auto shown = Dialogs::takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, TMsgKind::Warning);
    QCOMPARE(shown[0].text, QStringLiteral("Zadejte název dotace."));
    QCOMPARE(name->text(), QStringLiteral("   "));
    QCOMPARE(stored(id), QStringLiteral("Dotace svazu|2026-06-01"));

    name->setText(QStringLiteral("Dotace svazu – 2. kolo"));
    w.findChild<QDateEdit*>(QStringLiteral("dtmDatum"))->setDate(QDate(2026, 9, 15));
    w.Ulozit();
    QCOMPARE(w.result(), int(mrOK));
    QCOMPARE(w.ID, id);
    QCOMPARE(stored(id), QStringLiteral("Dotace svazu – 2. kolo|2026-09-15"));
    // Three grants: the two already there, which grantRefusals also counts, plus the one stored
    // above.
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOTACE")), 3);

    // A grant of an earlier year keeps its date when opened and saved.
    xSQLOpen(QStringLiteral("insert into PU_DOTACE (DisplayName, Datum, Aktivni) values ('Dotace 2025', '2025-11-20', 1)"), false);
    const qint64 older = grant(QStringLiteral("Dotace 2025"));
    TfrmDotaceDetail old;
    old.Prepare(older);
    // The 2025 date is loaded as stored and saved unchanged, although the fixed clock is in 2026.
    QCOMPARE(old.findChild<QDateEdit*>(QStringLiteral("dtmDatum"))->date(), QDate(2025, 11, 20));
    old.Ulozit();
    QCOMPARE(old.result(), int(mrOK));
    QCOMPARE(stored(older), QStringLiteral("Dotace 2025|2025-11-20"));
}

void TestGrants::grantRefusals_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("message");
    // Each refusal is checked once for a new grant and once for a change of a stored one.
    for (const bool edit : {false, true}) {
        const QByteArray how = edit ? "edit: " : "new: ";
        QTest::newRow((how + "no name").constData()) << edit << QString() << QDate(2026, 6, 1) << QStringLiteral("Zadejte název dotace.");
        QTest::newRow((how + "blank name").constData()) << edit << QStringLiteral("  ") << QDate(2026, 6, 1) << QStringLiteral("Zadejte název dotace.");
        QTest::newRow((how + "no date").constData()) << edit << QStringLiteral("Dotace") << QDate() << QStringLiteral("Zadejte datum dotace.");
    }
}

void TestGrants::grantRefusals()
{
    QFETCH(bool, edit);
    QFETCH(QString, name);
    QFETCH(QDate, date);
    QFETCH(QString, message);
    const qint64 city = grant(QStringLiteral("Dotace města 2026"));
    // A missing date is passed to the procedure as Null.
    const QVariant day = date.isValid() ? QVariant(date) : Null;
    if (edit)
        QVERIFY_REFUSED(message, xProcCall(QStringLiteral("pu_dotace_edit"), {city, name, day}));
    else
        QVERIFY_REFUSED(message, xProcCall(QStringLiteral("pu_dotace_new"), {name, day}, {}, true)->Fetch());
    // After a refusal the city grant still has its name and its date of 2026-03-01, and the table
    // still holds two grants.
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOTACE where DisplayName = 'Dotace města 2026' and Datum = '2026-03-01'")), 1);
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOTACE")), 2);
}

QTEST_MAIN(TestGrants)
#include "tst_grants.moc"
