// A fee received and booked: the payment with its receipt row in the tax
// records and its cash or bank document in the bookkeeping, as the
// switches and the fees' settings say, all or nothing; the links the
// payment keeps and what deleting the booking's document does.

#include "TestEnv.h"

#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "fees/fPrPlatba.h"
#include "fees/uPrZauctovani.h"
#include "fees/uPrispevkyDB.h"
#include "ui/SCurrencyEdit.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

constexpr int Year = 2026;

Money kc(qint64 crowns)
{
    return Money::fromCrowns(crowns);
}

void setting(const QString& key, const QString& value)
{
    xProcCall(QStringLiteral("od_nastaveni_upd"), {key, value});
}

// The columns of the first row of a query, joined by spaces; empty without a row.
QString row(const QString& sql)
{
    auto q = xSQLOpen(sql, true);
    if (!q->Fetch())
        return {};
    QStringList cols;
    for (int i = 0; i < q->ColumnCount(); ++i)
        cols << (q->IsNull(i) ? QStringLiteral("-") : q->GetText(i).trimmed());
    return cols.join(QLatin1Char(' '));
}

// The receipt row of the tax records: number, place, amount, kind, tax flag, date.
QString taxRow(qint64 rowId)
{
    return row(QStringLiteral("select r.CD, r.ID_Ucet_Prijem, cast(r.Castka as integer), t.DisplayName, r.Dan, r.Datum_Porizeni"
                              " from PD_RADEK r left join PD_RADEK_TYP t on t.ID = r.ID_Radek_Typ where r.ID = %1")
                   .arg(rowId));
}

// The document of the bookkeeping: number, agenda, book, debit/credit, amount, VS, date.
QString document(qint64 docId)
{
    return row(QStringLiteral("select d.CD, d.ID_Agenda, u.DisplayName, md.Ucet || '/' || dd.Ucet, cast(l.Castka as integer), d.VS,"
                              " d.Datum_Plneni from PU_DOKLAD d join PU_UCET u on u.ID = d.ID_Ucet"
                              " join PU_DENIK l on l.ID_Doklad = d.ID join PU_OSNOVA md on md.ID = l.ID_Anal_MD"
                              " join PU_OSNOVA dd on dd.ID = l.ID_Anal_D where d.ID = %1")
                   .arg(docId));
}

// Payments, tax rows and documents of the database, to see that a refusal left none.
QString counts()
{
    return row(QStringLiteral("select (select count(*) from PR_PLATBA), (select count(*) from PD_RADEK),"
                              " (select count(*) from PU_DOKLAD where ID_Agenda in ('POKLADNAP', 'BANKAP')) from rdb$database"));
}

} // namespace

class TestFeesBooking : public DbTestCase
{
    Q_OBJECT

protected:
    // A member charged 1 200 Kč for 2026 (VS 20260001); the bookkeeping's
    // year 2026 with a cash and a bank book and the pre-assignment of cash
    // fees 211001/684001; the tax records' year 2026. Both switches off.
    void setUp() override
    {
        const qint64 id = QueryInt(QStringLiteral("select gen_id(GEN_CL_CLEN_ID, 1) from rdb$database"));
        xSQLOpen(QStringLiteral("insert into CL_CLEN (ID, Prijmeni, Jmeno, Narozen, Clen, Clenstvi)"
                                " values (%1, 'Novák', 'Jan', '1980-01-01', 1, '2020-01-01')")
                     .arg(id),
                 false);
        auto q = xProcCall(QStringLiteral("PR_OBDOBI_EDIT"),
                           {Null, QStringLiteral("Příspěvky 2026"), QDate(Year, 1, 1), QDate(Year, 12, 31), QDate(Year, 3, 31), Null, 100, 0, Null},
                           {}, true);
        q->Fetch();
        const qint64 period = q->GetInteger(QStringLiteral("ID_Obdobi"));
        q.reset();
        xProcCall(QStringLiteral("PR_SAZBA_EDIT"), {Null, period, Null, Null, Null, QVariant::fromValue(kc(1200)), QStringLiteral("Všichni")});
        StoreFeeRun(period, QDate(Year, 1, 15), QDate(), PlanFeeRun(period));
        receivable = QueryInt(QStringLiteral("select ID from PR_PREDPIS where VS = '20260001'"));
        xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {Year});
        xProcCall(QStringLiteral("pd_rok_new"), {Year, 1});
        setting(QStringLiteral("JU"), QStringLiteral("0"));
        setting(QStringLiteral("PU"), QStringLiteral("0"));
    }

    qint64 receivable = 0;

private Q_SLOTS:
    void bookedAsTheSwitchesSay_data();
    void bookedAsTheSwitchesSay();
    void deletingTheDocumentUnlinksThePayment();
    void joinsTheCallersTransaction();
    void defaultsAndChosenSettings();
    void paymentWindowBooksOrSaysWhy();
    void paymentWindowAsksBeforeOverpaying();
    void aOneOffChargeIsBookedAsItsOwnIncome();
};

void TestFeesBooking::bookedAsTheSwitchesSay_data()
{
    QTest::addColumn<bool>("ju");
    QTest::addColumn<bool>("pu");
    QTest::addColumn<QChar>("way");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("prepare"); // SQL run before the payment, or empty
    QTest::addColumn<QString>("refusal"); // a piece of the refusal, or empty
    QTest::addColumn<QString>("expectedRow");
    QTest::addColumn<QString>("expectedDocument");

    const QDate d(Year, 2, 10);
    const QString bankPreassignment = QStringLiteral("update or insert into OD_Nastaveni (ID, Hodnota) values ('PR_PU_Predkontace_B', '221001684001') matching (ID)");
    const QString closeYear = QStringLiteral("update PU_ROK set Zamek = 1 where ID = 2026");
    QTest::newRow("both off: only the payment") << false << false << QChar(u'H') << d << QString() << QString() << QString() << QString();
    QTest::newRow("tax records, cash") << true << false << QChar(u'H') << d << QString() << QString()
                                       << QStringLiteral("P26-001 pokladna 1200 členské příspěvky 0 10.02.2026") << QString();
    QTest::newRow("tax records, bank") << true << false << QChar(u'B') << d << QString() << QString()
                                       << QStringLiteral("B26-001 ucet 1200 členské příspěvky 0 10.02.2026") << QString();
    QTest::newRow("bookkeeping, cash") << false << true << QChar(u'H') << d << QString() << QString() << QString()
                                       << QStringLiteral("PP26-001 POKLADNAP Pokladna 211001/684001 1200 - 10.02.2026");
    QTest::newRow("bookkeeping, bank with its pre-assignment chosen")
        << false << true << QChar(u'B') << d << bankPreassignment << QString() << QString()
        << QStringLiteral("BP26-001 BANKAP Běžný účet 221001/684001 1200 20260001 10.02.2026");
    QTest::newRow("both, cash") << true << true << QChar(u'H') << d << QString() << QString()
                                << QStringLiteral("P26-001 pokladna 1200 členské příspěvky 0 10.02.2026")
                                << QStringLiteral("PP26-001 POKLADNAP Pokladna 211001/684001 1200 - 10.02.2026");
    QTest::newRow("bookkeeping, bank without a pre-assignment") << false << true << QChar(u'B') << d << QString()
                                                                << QStringLiteral("Zvolte v nastavení členských příspěvků předkontaci plateb na účet.") << QString() << QString();
    QTest::newRow("bookkeeping, closed year") << false << true << QChar(u'H') << d << closeYear
                                              << QStringLiteral("Účetní rok 2026 je uzavřen, platbu do něj nelze zaúčtovat. Opravte datum platby.") << QString() << QString();
    QTest::newRow("bookkeeping, missing year") << false << true << QChar(u'H') << QDate(2027, 1, 5) << QString()
                                               << QStringLiteral("Účetní rok 2027 není založen, platbu do něj nelze zaúčtovat. Založte rok v účetnictví, nebo opravte datum platby.") << QString() << QString();
    QTest::newRow("tax records, missing year") << true << false << QChar(u'B') << QDate(2027, 1, 5) << QString()
                                               << QStringLiteral("Rok 2027 v daňové evidenci není založen, platbu do něj nelze zapsat. Založte rok v daňové evidenci, nebo opravte datum platby.") << QString() << QString();
    // The tax row is written first; the bookkeeping's refusal takes it back too.
    QTest::newRow("both, the bookkeeping's year closed") << true << true << QChar(u'H') << d << closeYear
                                                         << QStringLiteral("Účetní rok 2026 je uzavřen, platbu do něj nelze zaúčtovat. Opravte datum platby.") << QString() << QString();
    QTest::newRow("the payment itself refused") << true << true << QChar(u'X') << d << QString()
                                                << QStringLiteral("Zvolte, zda bylo placeno hotově, nebo na účet.") << QString() << QString();
}

void TestFeesBooking::bookedAsTheSwitchesSay()
{
    QFETCH(bool, ju);
    QFETCH(bool, pu);
    QFETCH(QChar, way);
    QFETCH(QDate, date);
    QFETCH(QString, prepare);
    QFETCH(QString, refusal);
    QFETCH(QString, expectedRow);
    QFETCH(QString, expectedDocument);

    setting(QStringLiteral("JU"), ju ? QStringLiteral("1") : QStringLiteral("0"));
    setting(QStringLiteral("PU"), pu ? QStringLiteral("1") : QStringLiteral("0"));
    if (!prepare.isEmpty())
        xSQLOpen(prepare, false);
    const QString before = counts();

    if (!refusal.isEmpty()) {
        QVERIFY_REFUSED(refusal, RecordFeePayment(receivable, date, kc(1200), way, QString()));
        QCOMPARE(counts(), before);
        return;
    }
    const TFeePaymentBooking b = RecordFeePayment(receivable, date, kc(1200), way, QStringLiteral("hotově u tréninku"));
    QCOMPARE(row(QStringLiteral("select Zpusob, cast(Castka as integer), Poznamka, coalesce(ID_PD_Radek, 0), coalesce(ID_PU_Doklad, 0)"
                                " from PR_PLATBA where ID = %1")
                     .arg(b.paymentId)),
             QStringLiteral("%1 1200 hotově u tréninku %2 %3").arg(way).arg(b.taxRowId).arg(b.documentId));
    QCOMPARE(b.taxRowId != 0, !expectedRow.isEmpty());
    QCOMPARE(b.documentId != 0, !expectedDocument.isEmpty());
    if (b.taxRowId)
        QCOMPARE(taxRow(b.taxRowId), expectedRow);
    if (b.documentId)
        QCOMPARE(document(b.documentId), expectedDocument);
    // The receivable is paid whatever was booked.
    QCOMPARE(row(QStringLiteral("select Stav_Text from PR_PREDPIS_ALL(null, null, null, '2026-02-15') where VS = '20260001'")),
             QStringLiteral("zaplaceno"));
    // A booked payment goes only after its document.
    if (b.taxRowId || b.documentId)
        QVERIFY_REFUSED(QStringLiteral("Platba je zaúčtována; smažte nejprve její doklad."), xProcCall(QStringLiteral("PR_PLATBA_DEL"), {b.paymentId}));
    // Booked once: a second booking of the same payment is refused.
    if (b.taxRowId)
        QVERIFY_REFUSED(QStringLiteral("Platba už je v daňové evidenci zapsána."), xProcCall(QStringLiteral("PR_PLATBA_PD"), {b.paymentId}, {}, true)->Fetch());
    if (b.documentId)
        QVERIFY_REFUSED(QStringLiteral("Platba už je zaúčtována."), xProcCall(QStringLiteral("PR_PLATBA_PU"), {b.paymentId}, {}, true)->Fetch());
}

void TestFeesBooking::deletingTheDocumentUnlinksThePayment()
{
    setting(QStringLiteral("JU"), QStringLiteral("1"));
    setting(QStringLiteral("PU"), QStringLiteral("1"));
    const TFeePaymentBooking b = RecordFeePayment(receivable, QDate(Year, 3, 1), kc(700), u'H', QString());
    QVERIFY(b.taxRowId && b.documentId);

    // The tax row deleted in its window: the payment stays, no longer in the tax records.
    xProcCall(QStringLiteral("pd_radek_del"), {b.taxRowId});
    QCOMPARE(row(QStringLiteral("select coalesce(ID_PD_Radek, 0), ID_PU_Doklad from PR_PLATBA where ID = %1").arg(b.paymentId)),
             QStringLiteral("0 %1").arg(b.documentId));
    QVERIFY_REFUSED(QStringLiteral("Platba je zaúčtována; smažte nejprve její doklad."), xProcCall(QStringLiteral("PR_PLATBA_DEL"), {b.paymentId}));
    // The cash document deleted: the payment is unbooked and may go now.
    xProcCall(QStringLiteral("pu_pokladna_del"), {b.documentId});
    QCOMPARE(row(QStringLiteral("select coalesce(ID_PD_Radek, 0), coalesce(ID_PU_Doklad, 0), cast(Castka as integer) from PR_PLATBA where ID = %1")
                     .arg(b.paymentId)),
             QStringLiteral("0 0 700"));
    xProcCall(QStringLiteral("PR_PLATBA_DEL"), {b.paymentId});
    QCOMPARE(counts(), QStringLiteral("0 0 0"));

    // A document of a closed year is kept, and so is the link.
    const TFeePaymentBooking c = RecordFeePayment(receivable, QDate(Year, 3, 2), kc(100), u'H', QString());
    xSQLOpen(QStringLiteral("update PU_ROK set Zamek = 1 where ID = 2026"), false);
    QVERIFY_REFUSED(QStringLiteral("Účetní rok 2026 je uzavřen, jeho doklady nelze měnit."), xProcCall(QStringLiteral("pu_pokladna_del"), {c.documentId}));
    QCOMPARE(QueryInt(QStringLiteral("select ID_PU_Doklad from PR_PLATBA where ID = %1").arg(c.paymentId)), c.documentId);
}

void TestFeesBooking::joinsTheCallersTransaction()
{
    setting(QStringLiteral("PU"), QStringLiteral("1"));
    // A statement's pairing: the payment joins the caller's scope and goes with its rollback.
    {
        TTransactionScope tx;
        const TFeePaymentBooking b = RecordFeePayment(receivable, QDate(Year, 4, 1), kc(1200), u'H', QString());
        QVERIFY(b.documentId != 0);
        QCOMPARE(counts(), QStringLiteral("1 0 1"));
        tx.Rollback();
    }
    QCOMPARE(counts(), QStringLiteral("0 0 0"));
    {
        TTransactionScope tx;
        RecordFeePayment(receivable, QDate(Year, 4, 1), kc(1200), u'H', QString());
        tx.Commit();
    }
    QCOMPARE(counts(), QStringLiteral("1 0 1"));
}

void TestFeesBooking::defaultsAndChosenSettings()
{
    auto chosen = [](QChar way, int year) {
        return row(QStringLiteral("select coalesce(JU_Rada, 0), coalesce(PU_Ucet, 0), coalesce(PU_Predkontace, '-'), coalesce(PU_Rada, 0)"
                                  " from PR_ZAUCTOVANI('%1', %2)")
                       .arg(way)
                       .arg(year));
    };
    const qint64 cash = QueryInt(QStringLiteral("select ID from PU_UCET where Typ = 'P'"));
    const qint64 bank = QueryInt(QStringLiteral("select ID from PU_UCET where Typ = 'B'"));
    const qint64 cashSeries = QueryInt(QStringLiteral("select ID from PU_RADA where ID_Rok = 2026 and ID_Agenda = 'POKLADNAP'"));
    const qint64 bankSeries = QueryInt(QStringLiteral("select ID from PU_RADA where ID_Rok = 2026 and ID_Agenda = 'BANKAP'"));
    // Defaults: the tax series by where they keep money, the only book of each kind,
    // the fees' pre-assignment of the book; none for the bank (no such pre-assignment).
    QCOMPARE(chosen(u'H', Year), QStringLiteral("1 %1 211001684001 %2").arg(cash).arg(cashSeries));
    QCOMPARE(chosen(u'B', Year), QStringLiteral("2 %1 - %2").arg(bank).arg(bankSeries));
    QCOMPARE(chosen(u'H', 2027), QStringLiteral("0 %1 211001684001 0").arg(cash));

    // A second cash book: no default book, the booking asks for one.
    const qint64 second = QueryInt(QStringLiteral("select ID_Ucet from pu_ucet_new('P', 'Pokladna oddílu mládeže', null, null)"));
    QCOMPARE(chosen(u'H', Year), QStringLiteral("1 0 - %1").arg(cashSeries));
    setting(QStringLiteral("PU"), QStringLiteral("1"));
    QVERIFY_REFUSED(QStringLiteral("Zvolte v nastavení členských příspěvků pokladnu, do které se účtují platby v hotovosti."),
                    RecordFeePayment(receivable, QDate(Year, 5, 1), kc(1200), u'H', QString()));

    // Chosen in the settings: the second book with the fees' pre-assignment, the tax
    // records' internal series, a kind of row of the club's own.
    setting(QStringLiteral("PR_PU_Ucet_H"), QString::number(second));
    setting(QStringLiteral("PR_PU_Predkontace_H"), QStringLiteral("211001684001"));
    setting(QStringLiteral("PR_JU_Rada_H"), QStringLiteral("3"));
    setting(QStringLiteral("PR_JU_Typ"), QString::number(QueryInt(QStringLiteral("select ID from PD_RADEK_TYP where DisplayName = 'dary'"))));
    setting(QStringLiteral("JU"), QStringLiteral("1"));
    const TFeePaymentBooking b = RecordFeePayment(receivable, QDate(Year, 5, 1), kc(1200), u'H', QString());
    QCOMPARE(taxRow(b.taxRowId), QStringLiteral("I26-001 pokladna 1200 dary 0 01.05.2026"));
    QCOMPARE(document(b.documentId), QStringLiteral("PP26-001 POKLADNAP Pokladna oddílu mládeže 211001/684001 1200 - 01.05.2026"));

    // A chosen account missing from the year's chart, a series of another scheme: refused by name.
    setting(QStringLiteral("PR_PU_Predkontace_H"), QStringLiteral("211001684999"));
    QVERIFY_REFUSED(QStringLiteral("Účet 684999 předkontace plateb v hotovosti není v účtové osnově roku 2026."),
                    RecordFeePayment(receivable, QDate(Year, 5, 2), kc(1), u'H', QString()));
    setting(QStringLiteral("PR_JU_Rada_H"), QStringLiteral("999"));
    QVERIFY_REFUSED(QStringLiteral("Řada dokladů zvolená v nastavení členských příspěvků nepatří k daňové evidenci roku 2026 (nebo je zrušena); zvolte jinou."),
                    RecordFeePayment(receivable, QDate(Year, 5, 2), kc(1), u'H', QString()));
}

// "Platba příspěvku" through its buttons: a refused booking is said and the
// window stays open with nothing stored; a corrected date stores and books.
void TestFeesBooking::paymentWindowBooksOrSaysWhy()
{
    setting(QStringLiteral("PU"), QStringLiteral("1"));
    TfrmPrPlatba w;
    QList<Dialogs::Shown> shown;
    QString afterRefusal;
    QTimer::singleShot(0, &w, [&] {
        w.findChild<QRadioButton*>(QStringLiteral("radHotove"))->setChecked(true);
        auto* date = w.findChild<QDateEdit*>(QStringLiteral("dtmDatum"));
        date->setDate(QDate(2027, 1, 5));
        w.findChild<QPushButton*>(QStringLiteral("cmdUlozit"))->click();
        shown = Dialogs::takeShown();
        afterRefusal = QStringLiteral("%1 %2").arg(w.isVisible()).arg(counts());
        date->setDate(QDate(Year, 2, 10));
        w.findChild<QPushButton*>(QStringLiteral("cmdUlozit"))->click();
    });
    QCOMPARE(w.Open(receivable, kc(1200), QStringLiteral("VS 20260001")), int(mrOK));
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].text.contains(QStringLiteral("Účetní rok 2027 není založen")), qPrintable(shown[0].text));
    QCOMPARE(afterRefusal, QStringLiteral("1 0 0 0"));
    QCOMPARE(counts(), QStringLiteral("1 0 1"));
    QCOMPARE(row(QStringLiteral("select a.Zpusob, cast(a.Castka as integer), d.CD from PR_PLATBA a join PU_DOKLAD d on d.ID = a.ID_PU_Doklad")),
             QStringLiteral("H 1200 PP26-001"));
}

// A payment by hand over what is left asks first, with what is left read
// when it is saved (a payment stored meanwhile counts, not what the window
// was opened with): "No" keeps the window open with nothing stored, "Yes"
// stores the overpayment; a payment of what is left asks nothing.
void TestFeesBooking::paymentWindowAsksBeforeOverpaying()
{
    RecordFeePayment(receivable, QDate(Year, 2, 1), kc(1000), u'B', QString());
    TfrmPrPlatba w;
    QList<Dialogs::Shown> declined, exact;
    QString afterNo;
    QTimer::singleShot(0, &w, [&] {
        auto* amount = w.findChild<TSCurrencyEdit*>(QStringLiteral("txtCastka"));
        amount->SetValue(kc(500));
        Dialogs::setNextAnswer(TMsgResult::No);
        w.findChild<QPushButton*>(QStringLiteral("cmdUlozit"))->click();
        declined = Dialogs::takeShown();
        afterNo = QStringLiteral("%1 %2").arg(w.isVisible()).arg(counts());
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.findChild<QPushButton*>(QStringLiteral("cmdUlozit"))->click();
    });
    QCOMPARE(w.Open(receivable, kc(1200), QStringLiteral("VS 20260001")), int(mrOK));
    QCOMPARE(declined.size(), 1);
    QCOMPARE(declined[0].buttons, TMsgButtons::YesNoDefaultNo);
    QVERIFY2(declined[0].text.contains(QStringLiteral("Platba 500,00 Kč je o 300,00 Kč vyšší, než zbývá zaplatit (200,00 Kč).")),
             qPrintable(declined[0].text));
    QCOMPARE(afterNo, QStringLiteral("1 1 0 0"));
    QCOMPARE(Dialogs::takeShown().size(), 1);
    QCOMPARE(FeeLeftToPay(receivable), kc(-300));

    // Nothing left: any payment is over; a payment of what is left asks nothing.
    xProcCall(QStringLiteral("PR_PLATBA_DEL"), {QueryInt(QStringLiteral("select max(ID) from PR_PLATBA"))});
    TfrmPrPlatba w2;
    QTimer::singleShot(0, &w2, [&] {
        w2.findChild<QPushButton*>(QStringLiteral("cmdUlozit"))->click();
        exact = Dialogs::takeShown();
    });
    QCOMPARE(w2.Open(receivable, kc(200), QStringLiteral("VS 20260001")), int(mrOK));
    QVERIFY(exact.isEmpty());
    QCOMPARE(FeeLeftToPay(receivable), Money());
}

// A camp charged one-off is no membership fee: its payment is a row of
// "účastnické poplatky" (or the kind chosen for it) and revenue of 602 (or
// the account chosen), described by the camp's text; the membership fee's
// payment stays as it was.
void TestFeesBooking::aOneOffChargeIsBookedAsItsOwnIncome()
{
    setting(QStringLiteral("JU"), QStringLiteral("1"));
    setting(QStringLiteral("PU"), QStringLiteral("1"));
    const qint64 member = QueryInt(QStringLiteral("select ID from CL_CLEN"));
    qint64 camp = 0;
    StoreOneOffCharge(camp, QStringLiteral("Letní tábor"), QDate(Year, 4, 1), QDate(Year, 5, 31), kc(3000), {member});
    const qint64 campFee = QueryInt(QStringLiteral("select ID from PR_PREDPIS where ID_Obdobi = %1").arg(camp));
    TFeePaymentBooking b = RecordFeePayment(campFee, QDate(Year, 4, 10), kc(3000), u'H', QString());
    QCOMPARE(taxRow(b.taxRowId), QStringLiteral("P26-001 pokladna 3000 účastnické poplatky 0 10.04.2026"));
    QCOMPARE(document(b.documentId), QStringLiteral("PP26-001 POKLADNAP Pokladna 211001/602001 3000 - 10.04.2026"));
    QCOMPARE(row(QStringLiteral("select DisplayName from PD_RADEK where ID = %1").arg(b.taxRowId)),
             QStringLiteral("Letní tábor VS 20260002, Novák Jan"));
    // The membership fee as before.
    b = RecordFeePayment(receivable, QDate(Year, 4, 10), kc(1200), u'H', QString());
    QCOMPARE(taxRow(b.taxRowId), QStringLiteral("P26-002 pokladna 1200 členské příspěvky 0 10.04.2026"));
    QCOMPARE(document(b.documentId), QStringLiteral("PP26-002 POKLADNAP Pokladna 211001/684001 1200 - 10.04.2026"));
    // A kit with its kind and account chosen.
    const qint64 kind = QueryInt(QStringLiteral("select ID from PD_RADEK_TYP where DisplayName = 'ostatní'"));
    auto q = xProcCall(QStringLiteral("PR_JEDNORAZOVY_EDIT"),
                       {Null, QStringLiteral("Dres"), QDate(Year, 4, 1), QDate(Year, 5, 31), QVariant::fromValue(kc(500)), kind, QStringLiteral("684001")},
                       {}, true);
    q->Fetch();
    qint64 kit = q->GetInteger(QStringLiteral("ID_Obdobi"));
    q.reset();
    StoreOneOffCharge(kit, QStringLiteral("Dres"), QDate(Year, 4, 1), QDate(Year, 5, 31), kc(500), {member});
    b = RecordFeePayment(QueryInt(QStringLiteral("select ID from PR_PREDPIS where ID_Obdobi = %1").arg(kit)), QDate(Year, 4, 11), kc(500), u'H', QString());
    QCOMPARE(taxRow(b.taxRowId), QStringLiteral("P26-003 pokladna 500 ostatní 0 11.04.2026"));
    QCOMPARE(document(b.documentId), QStringLiteral("PP26-003 POKLADNAP Pokladna 211001/684001 500 - 11.04.2026"));
    QVERIFY_REFUSED(QStringLiteral("Výnosový účet se zadává šesti číslicemi (např. 602001)."),
                    xProcCall(QStringLiteral("PR_JEDNORAZOVY_EDIT"),
                              {kit, QStringLiteral("Dres"), QDate(Year, 4, 1), QDate(Year, 5, 31), QVariant::fromValue(kc(500)), Null, QStringLiteral("60")},
                              {}, true)->Fetch());
}

QTEST_MAIN(TestFeesBooking)
#include "tst_fees_booking.moc"
