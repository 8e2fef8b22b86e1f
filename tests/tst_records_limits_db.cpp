// Numbers handed out and amounts entered across the records: a tax-record
// number once given is never given again, and every amount a user enters
// has a ceiling that keeps the lists' sums and products computable.

#include "TestEnv.h"

#include "core/Money.h"
#include "db/uDB_FB.h"

#include <QTest>

#include <functional>

namespace {

QVariant amount(const QString& text) { return QVariant::fromValue(*Money::parse(text)); }

const QString kLargest = QStringLiteral("99 999 999 999 999,99");
const QString kCeiling = QStringLiteral("999 999 999,99");

// A new tax-record document of the series and year: the number of its row.
QString newTaxDocument(int year, int series = 1, qint64* row = nullptr)
{
    auto q = xProcCall(QStringLiteral("pd_radek_new"), {Null, series, year}, {}, true);
    if (!q->Fetch())
        return {};
    const qint64 id = q->GetInteger(QStringLiteral("ID_Radek"));
    q.reset();
    if (row)
        *row = id;
    auto d = xProcCall(QStringLiteral("pd_radek_detail"), {id}, {}, true);
    return d->Fetch() ? d->GetText(QStringLiteral("CD")) : QString();
}

qint64 newItem(const QVariant& price, int pieces)
{
    auto q = xProcCall(QStringLiteral("MJ_Majetek_NEW"), {Null, Null, Null, QStringLiteral("Stan"), pieces, price, QDate(2026, 3, 5), 1, 0, 0,
                                                          QString()},
                       {}, true);
    return q->Fetch() ? q->GetInteger(QStringLiteral("ID_Majetek")) : 0;
}

} // namespace

class TestRecordsLimitsDb : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void taxRecordNumberIsNeverGivenTwice();
    void amountsHaveACeiling();
    void propertyListsSurviveHugeItems();
};

// Deleting the last document of a series leaves its number unused: the next
// document takes the one after it (a receipt already handed out keeps its
// number alone). Each series counts per year.
void TestRecordsLimitsDb::taxRecordNumberIsNeverGivenTwice()
{
    xProcCall(QStringLiteral("pd_rok_new"), {2025, 1});
    xProcCall(QStringLiteral("pd_rok_new"), {2026, 1});
    QCOMPARE(newTaxDocument(2026), QStringLiteral("P26-001"));
    qint64 last = 0;
    QCOMPARE(newTaxDocument(2026, 1, &last), QStringLiteral("P26-002"));
    xProcCall(QStringLiteral("pd_radek_del"), {last});
    QCOMPARE(newTaxDocument(2026, 1, &last), QStringLiteral("P26-003"));
    xProcCall(QStringLiteral("pd_radek_del"), {last});
    xProcCall(QStringLiteral("pd_radek_del"), {QueryInt(QStringLiteral("select min(ID) from PD_RADEK"))});
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_DOKLAD")), qint64(0));
    QCOMPARE(newTaxDocument(2026), QStringLiteral("P26-004"));
    QCOMPARE(newTaxDocument(2025), QStringLiteral("P25-001"));
    QCOMPARE(newTaxDocument(2026, 2), QStringLiteral("B26-001"));
}

// A journal line, a payment, a book's opening balance and a property price
// above 999 999 999,99 Kč are refused with a clear message; at the ceiling
// they are taken.
void TestRecordsLimitsDb::amountsHaveACeiling()
{
    xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
    auto account = [](const QString& ucet) {
        auto q = xProcCall(QStringLiteral("PU_ANAL_UCET2ID"), {ucet, 2026}, {}, true);
        return q->Fetch() ? q->GetInteger(QStringLiteral("ID")) : 0;
    };
    const qint64 series = QueryInt(QStringLiteral("select min(ID) from PU_RADA where ID_Agenda = 'INTDOKLAD' and ID_Rok = 2026"));
    auto newDoc = [&] {
        auto q = xProcCall(QStringLiteral("pu_doklad_new"), {series, QStringLiteral("Interní"), QDate(2026, 6, 1), QDate(2026, 6, 1), QString()}, {},
                           true);
        return q->Fetch() ? q->GetInteger(QStringLiteral("ID_Doklad")) : 0;
    };
    const qint64 doc = newDoc(), other = newDoc();
    auto line = [&](const QString& value) {
        xProcCall(QStringLiteral("PU_DENIK_NEW"),
                  {doc, account(QStringLiteral("501001")), account(QStringLiteral("321001")), Null, amount(value), Null, QStringLiteral("Řádek"), 1, Null},
                  {}, true)
            ->Fetch();
    };
    for (const QString& value : {kLargest, QStringLiteral("1 000 000 000"), QStringLiteral("-1 000 000 000")})
        ExpectRefusal([&] { line(value); }, QStringLiteral("Částka řádku přesahuje 999 999 999,99 Kč; tak vysokou částku program nevede."));
    line(kCeiling);
    line(QStringLiteral("-") + kCeiling);
    ExpectRefusal([&] { xProcCall(QStringLiteral("pu_uhrada_new"), {doc, other, amount(kLargest)}, {}, true)->Fetch(); },
                  QStringLiteral("Částka úhrady přesahuje 999 999 999,99 Kč; tak vysokou částku program nevede."));
    const qint64 book = QueryInt(QStringLiteral("select min(ID) from PU_UCET where Typ = 'P'"));
    ExpectRefusal([&] { xProcCall(QStringLiteral("PU_UCET_EDIT"), {book, QStringLiteral("Pokladna"), Null, Null, amount(kLargest), Null, Null, 0}); },
                  QStringLiteral("Částka počátečního stavu přesahuje 999 999 999,99 Kč; tak vysokou částku program nevede."));
    ExpectRefusal([&] { newItem(amount(kLargest), 10); }, QStringLiteral("Částka ceny majetku přesahuje 999 999 999,99 Kč; tak vysokou částku program nevede."));
    QVERIFY(newItem(amount(kCeiling), 9999) > 0);
    auto q = xProcCall(QStringLiteral("MJ_Majetek_ALL"), {QString(), Null, Null, Null, Null, Null, Null, Null}, {}, true);
    QVERIFY(q->Fetch());
    QCOMPARE(q->GetCurrency(QStringLiteral("PorCenaSum")), *Money::parse(kCeiling) * 9999);
}

// An item stored before the ceiling, priced 99 999 999 999 999,99 × 10: the
// list and the item's card still open (so it can be corrected); its total
// is left empty rather than failing the list.
void TestRecordsLimitsDb::propertyListsSurviveHugeItems()
{
    const qint64 id = newItem(QVariant::fromValue(Money::fromCrowns(100)), 1);
    QVERIFY(id > 0);
    xSQLOpen(QStringLiteral("update MJ_MAJETEK set PorCena = 99999999999999.99, Kusu = 10 where ID = %1").arg(id), false);
    auto list = xProcCall(QStringLiteral("MJ_Majetek_ALL"), {QString(), Null, Null, Null, Null, Null, Null, Null}, {}, true);
    QVERIFY(list->Fetch());
    QVERIFY(list->IsNull(QStringLiteral("PorCenaSum")));
    list.reset();
    auto card = xProcCall(QStringLiteral("MJ_Majetek_DETAIL"), {id}, {}, true);
    QVERIFY(card->Fetch());
    QCOMPARE(card->GetInteger(QStringLiteral("Kusu")), qint64(10));
    card.reset();
    // Corrected through its card: the price within the ceiling is taken.
    xProcCall(QStringLiteral("MJ_Majetek_EDIT"),
              {id, Null, Null, Null, QStringLiteral("Stan"), 10, QVariant::fromValue(Money::fromCrowns(5000)), QDate(2026, 3, 5), 1, 0, QString()});
    list = xProcCall(QStringLiteral("MJ_Majetek_ALL"), {QString(), Null, Null, Null, Null, Null, Null, Null}, {}, true);
    QVERIFY(list->Fetch());
    QCOMPARE(list->GetCurrency(QStringLiteral("PorCenaSum")), Money::fromCrowns(50000));
}

QTEST_MAIN(TestRecordsLimitsDb)
#include "tst_records_limits_db.moc"
