// Former members anonymised after the club's retention time: the dry run's
// decisions and reasons, the run (personal data gone, birth year, sex and
// every amount kept, logged), a second run that finds nobody.

#include "TestEnv.h"

#include "demo/uDemoData.h"

#include "core/uClock.h"
#include "db/uDB_FB.h"
#include "members/uAnonymizace.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

void sql(const QString& text)
{
    xSQLOpen(text, false);
}

// A person of the register; a former member's membership ended on `ended`.
qint64 person(const QString& prijmeni, bool member, const QDate& ended = {}, const QString& fotka = {})
{
    const qint64 id = QueryInt(QStringLiteral("select gen_id(GEN_CL_CLEN_ID, 1) from RDB$DATABASE"));
    sql(QStringLiteral("insert into CL_CLEN (ID, Prijmeni, Jmeno, RC, Narozen, Pohlavi, Clen, Ulice, Mesto, Mobil, Mail, "
                       "Poznamka, Fotka) values (%4, %1, 'Jana', '8555121234', '1985-05-12', 'Z', %2, 'Dlouhá 5', "
                       "'Brno', '602123456', 'jana@example.cz', 'alergie na pyl', %3)")
            .arg(SqlQuoted(prijmeni))
            .arg(member ? 1 : 0)
            .arg(fotka.isEmpty() ? QStringLiteral("null") : SqlQuoted(fotka))
            .arg(id));
    if (ended.isValid())
        sql(QStringLiteral("update CL_CLENSTVI_KONEC set Datum = %1 where ID_Clen = %2").arg(SqlLiteral(ended)).arg(id));
    return id;
}

// A fee of `amount` for the person dated `day`, `paid` of it paid on the same day.
void fee(qint64 id, const QDate& day, const QString& amount, const QString& paid)
{
    static int vs = 100;
    ++vs;
    sql(QStringLiteral("insert into PR_OBDOBI (ID, Nazev, Datum_Od, Datum_Do) values (%1, 'Rok', %2, %2)").arg(vs).arg(SqlLiteral(day)));
    sql(QStringLiteral("insert into PR_PREDPIS (ID, ID_Obdobi, Platce, Email, ID_Clen, VS, Castka, Datum, Splatnost) "
                       "values (%1, %1, 'Jana Platící', 'platce@example.cz', %2, '%1', %3, %4, %4)")
            .arg(vs)
            .arg(id)
            .arg(amount)
            .arg(SqlLiteral(day)));
    sql(QStringLiteral("insert into PR_POLOZKA (ID_Predpis, ID_Obdobi, ID_Clen, Jmeno, Castka) values (%1, %1, %2, 'Jana', %3)")
            .arg(vs)
            .arg(id)
            .arg(amount));
    if (paid != QLatin1String("0"))
        sql(QStringLiteral("insert into PR_PLATBA (ID_Predpis, Datum, Castka) values (%1, %2, %3)").arg(vs).arg(SqlLiteral(day)).arg(paid));
}

QString amounts()
{
    auto q = xSQLOpen(QStringLiteral("select (select coalesce(sum(Castka), 0) from PR_PREDPIS) || '/' || (select coalesce(sum(Castka), 0) "
                                     "from PR_POLOZKA) || '/' || (select coalesce(sum(Castka), 0) from PR_PLATBA) || '/' || "
                                     "(select count(*) from PR_PLATBA) as T from RDB$DATABASE"),
                      true);
    q->Fetch();
    return q->GetText(QStringLiteral("T"));
}

} // namespace

class TestPersonalData : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // A former member's fee paid by her overpayment of an earlier one is
    // no open debt: she is anonymised like one who paid.
    void aFeePaidByACreditIsNoDebt()
    {
        const QDate longAgo = Clock::today().addYears(-7);
        const qint64 id = person(QStringLiteral("Započtená"), false, longAgo);
        fee(id, longAgo.addDays(-30), QStringLiteral("500"), QStringLiteral("900"));
        fee(id, longAgo, QStringLiteral("400"), QStringLiteral("0"));
        auto reason = [&] {
            for (const auto& r : AnonymizaceNavrh(5, Clock::today()))
                if (r.id == id)
                    return r.anonymizovat ? QStringLiteral("ano") : r.duvod;
            return QStringLiteral("není v návrhu");
        };
        QCOMPARE(reason(), QStringLiteral("Má otevřenou pohledávku 400,00 Kč."));
        const qint64 overpaid = QueryInt(QStringLiteral("select min(ID) from PR_PREDPIS where ID_Clen = %1").arg(id));
        const qint64 unpaid = QueryInt(QStringLiteral("select max(ID) from PR_PREDPIS where ID_Clen = %1").arg(id));
        xProcCall(QStringLiteral("PR_PREPLATEK_ZAPOCTI"), {overpaid, unpaid, longAgo, 400});
        QCOMPARE(reason(), QStringLiteral("ano"));
    }

    void dryRunRunAndSecondRun()
    {
        const QDate today = Clock::today();
        const QDate longAgo = today.addYears(-7);
        person(QStringLiteral("Členová"), true);
        const qint64 gone = person(QStringLiteral("Dvořáková"), false, longAgo, QStringLiteral("dvorakova.jpg"));
        person(QStringLiteral("Nedávná"), false, today.addYears(-2));
        const qint64 traveller = person(QStringLiteral("Výletnice"), false, longAgo);
        const qint64 debtor = person(QStringLiteral("Dlužnice"), false, longAgo);
        const qint64 openYear = person(QStringLiteral("Otevřená"), false, longAgo);
        const qint64 exactly = person(QStringLiteral("Hraniční"), false, today.addYears(-5));
        const qint64 justUnder = person(QStringLiteral("Těsná"), false, today.addYears(-5).addDays(1));
        // A recent event, an unpaid fee, a paid fee in a bookkeeping year not closed.
        sql(QStringLiteral("insert into AK_AKCE (ID, DisplayName, Datum_Od, Datum_Do) values (1, 'Sraz', %1, %1)").arg(SqlLiteral(today.addYears(-1))));
        sql(QStringLiteral("insert into AK_AKCE_UCAST (ID_Akce, ID_Clen, DisplayName) values (1, %1, 'Výletnice Jana')").arg(traveller));
        fee(debtor, longAgo, QStringLiteral("500"), QStringLiteral("200"));
        fee(gone, longAgo, QStringLiteral("800"), QStringLiteral("800"));
        sql(QStringLiteral("insert into PU_ROK (ID, Zamek) values (%1, 0)").arg(longAgo.year() + 1));
        fee(openYear, longAgo.addYears(1), QStringLiteral("300"), QStringLiteral("300"));
        // Her parent and her own column value go with her.
        sql(QStringLiteral("insert into CL_RODIC (ID_Clen, ID_Rodic_Typ, DisplayName, Telefon) select %1, min(ID), 'Otec Dvořák', '777' from CL_RODIC_TYP").arg(gone));
        sql(QStringLiteral("insert into VL_HODN (ID, CL_1) values (900, 'velikost trička M')"));
        sql(QStringLiteral("update CL_CLEN set ID_Hodn = 900 where ID = %1").arg(gone));

        const QList<TAnonymizaceRadek> rows = AnonymizaceNavrh(5, today);
        QHash<qint64, TAnonymizaceRadek> byId;
        for (const auto& r : rows)
            byId.insert(r.id, r);
        QCOMPARE(rows.size(), 7); // the member is not among them
        QVERIFY(byId[gone].anonymizovat);
        QVERIFY(byId[exactly].anonymizovat);
        QVERIFY2(!byId[justUnder].anonymizovat, qPrintable(byId[justUnder].duvod));
        const struct
        {
            qint64 id;
            QString reason;
        } skipped[] = {
            {person(QStringLiteral("Bez data"), false), QStringLiteral("Členství skončilo")}, // ended today by the trigger
            {traveller, QStringLiteral("Poslední akce s jeho účastí skončila")},
            {debtor, QStringLiteral("Má otevřenou pohledávku 300,00 Kč.")},
            {openYear, QStringLiteral("Jeho příspěvek patří do účetního roku %1, který není uzavřen.").arg(longAgo.year() + 1)},
        };
        const QList<TAnonymizaceRadek> again = AnonymizaceNavrh(5, today);
        for (const auto& r : again)
            byId.insert(r.id, r);
        for (const auto& s : skipped) {
            QVERIFY2(!byId[s.id].anonymizovat, qPrintable(byId[s.id].jmeno));
            QVERIFY2(byId[s.id].duvod.startsWith(s.reason), qPrintable(byId[s.id].duvod));
        }

        const QString photoDir = QDir::tempPath() + QStringLiteral("/zuno-anon-%1/").arg(QCoreApplication::applicationPid());
        QDir().mkpath(photoDir);
        QFile photo(photoDir + QStringLiteral("dvorakova.jpg"));
        QVERIFY(photo.open(QIODevice::WriteOnly));
        photo.write("jpeg");
        photo.close();
        const QString before = amounts();

        const TAnonymizaceVysledek done = AnonymizaceSpustit(5, today, photoDir);
        QCOMPARE(done.pocet, 2);
        QCOMPARE(done.preskoceno, 6);
        QVERIFY(!QFile::exists(photoDir + QStringLiteral("dvorakova.jpg")));
        QDir(photoDir).removeRecursively();

        // Her personal data are gone; birth year, sex and every amount stay.
        auto q = xSQLOpen(QStringLiteral("select * from CL_CLEN where ID = %1").arg(gone), true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetText(QStringLiteral("Prijmeni")), QStringLiteral("Anonymizováno #%1").arg(gone));
        for (const char* column : {"Jmeno", "RC", "Ulice", "Mesto", "Mobil", "Mail", "Poznamka", "Fotka", "ID_Hodn"})
            QVERIFY2(q->GetText(QString::fromLatin1(column)).isEmpty(), column);
        QCOMPARE(q->GetDate(QStringLiteral("Narozen")), QDate(1985, 1, 1));
        QCOMPARE(q->GetText(QStringLiteral("Pohlavi")), QStringLiteral("Z"));
        q.reset();
        QCOMPARE(amounts(), before);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_RODIC where ID_Clen = %1").arg(gone)), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from VL_HODN where ID = 900")), 0);
        // A search by her old surname finds nobody, anywhere her name was copied.
        for (const QString& where : {QStringLiteral("CL_CLEN where Prijmeni containing 'Dvořák'"),
                                     QStringLiteral("CL_RODIC where DisplayName containing 'Dvořák'"),
                                     QStringLiteral("PR_PREDPIS where ID_Clen = %1 and (Platce containing 'Jana' or Email is not null)").arg(gone),
                                     QStringLiteral("PR_POLOZKA where ID_Clen = %1 and Jmeno containing 'Jana'").arg(gone)})
            QVERIFY2(QueryInt(QStringLiteral("select count(*) from ") + where) == 0, qPrintable(where));
        // The change log keeps none of her values: her own entries, the
        // anonymisation's change included, are blanked.
        QVERIFY(QueryInt(QStringLiteral("select count(*) from OD_HISTORIE where Klic = 'CL_CLEN:%1'").arg(gone)) > 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_HISTORIE where Klic = 'CL_CLEN:%1' and "
                                         "(Zmeny containing 'Dvořák' or Zmeny containing 'jana@' or Zaznam containing 'Dvořák' or Zmeny containing '855512')")
                              .arg(gone)),
                 0);
        // Her fee's entries keep their amounts and lose the payer's name and address.
        const QString feeKeys = QStringLiteral("Klic in (select 'PR_PREDPIS:' || ID from PR_PREDPIS where ID_Clen = %1)").arg(gone);
        QVERIFY(QueryInt(QStringLiteral("select count(*) from OD_HISTORIE where %1 and Zmeny containing 'Částka: 800'").arg(feeKeys)) > 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_HISTORIE where %1 and (Zmeny containing 'Platící' or Zaznam containing 'Platící' "
                                         "or Zmeny containing 'platce@')")
                              .arg(feeKeys)),
                 0);
        // The member list's search (by name, address, mail, phone, birth number) too.
        for (const QString& typed : {QStringLiteral("Dvořáková"), QStringLiteral("Dlouhá 5"), QStringLiteral("jana@example.cz"),
                                     QStringLiteral("602123456"), QStringLiteral("855512")}) {
            auto list = xProcCall(QStringLiteral("CL_Clen_ALL"), {typed, Null, Null, Null, Null, Null}, {}, true);
            while (list->Fetch())
                QVERIFY2(list->GetInteger(QStringLiteral("ID")) != gone, qPrintable(typed));
        }
        // The others are untouched.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN where Prijmeni = 'Dlužnice' and RC = '8555121234'")), 1);

        // Logged; a second run finds nobody and logs that too.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_ANONYMIZACE_CLEN where ID_Anonymizace = %1").arg(done.id)), 2);
        for (const auto& r : AnonymizaceNavrh(5, today))
            QVERIFY2(!r.anonymizovat && r.id != gone, qPrintable(r.jmeno));
        const TAnonymizaceVysledek second = AnonymizaceSpustit(5, today, photoDir);
        QCOMPARE(second.pocet, 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_ANONYMIZACE")), 2);
        QCOMPARE(amounts(), before);
    }

    // The end of membership typed on the card rules: a member whose last day
    // passed long ago is a former member though still ticked, one who left
    // lately is kept though "Člen" was cleared long ago, one whose end is
    // still ahead is no former member; the reason for leaving goes with the rest.
    void theTypedEndOfMembershipRules()
    {
        const QDate today = Clock::today();
        const qint64 endedLongAgo = person(QStringLiteral("Dávná"), true);
        sql(QStringLiteral("update CL_CLEN set Clen_Do = %1, Konec_Duvod = 'odstěhovala se do Brna' where ID = %2")
                .arg(SqlLiteral(today.addYears(-6)))
                .arg(endedLongAgo));
        const qint64 leftLately = person(QStringLiteral("Nedávná"), false, today.addYears(-8));
        sql(QStringLiteral("update CL_CLEN set Clen_Do = %1 where ID = %2").arg(SqlLiteral(today.addYears(-1))).arg(leftLately));
        const qint64 leaving = person(QStringLiteral("Odcházející"), true);
        sql(QStringLiteral("update CL_CLEN set Clen_Do = %1 where ID = %2").arg(SqlLiteral(today.addMonths(2))).arg(leaving));

        QHash<qint64, TAnonymizaceRadek> byId;
        for (const auto& r : AnonymizaceNavrh(5, today))
            byId.insert(r.id, r);
        QCOMPARE(byId.size(), 2);
        QVERIFY(byId[endedLongAgo].anonymizovat);
        QVERIFY2(!byId[leftLately].anonymizovat && byId[leftLately].duvod.contains(QStringLiteral("před méně než 5 lety")),
                 qPrintable(byId[leftLately].duvod));
        QVERIFY(!byId.contains(leaving));

        sql(QStringLiteral("execute procedure CL_CLEN_ANONYMIZUJ(%1)").arg(endedLongAgo));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN where ID = %1 and Konec_Duvod is null and Clen_Do is not null")
                              .arg(endedLongAgo)),
                 1);
    }

    // A run over a club with both books: every statement of the year and
    // the trial balance are the same to the crown afterwards, every amount
    // of the fees and the tax records stays, and a search by an old
    // surname finds none of those anonymised.
    void statementsAreTheSameAfterARun()
    {
        FillDemoData(QString());
        const QDate today = Clock::today();
        // Forty members left eight years ago; those without a recent event, an
        // open fee or a payment in an open year are anonymised.
        QHash<qint64, QString> names;
        {
            auto q = xSQLOpen(QStringLiteral("select first 40 ID, Prijmeni || ' ' || Jmeno as N from CL_CLEN where Clen = 1 order by ID desc"), true);
            while (q->Fetch())
                names.insert(q->GetInteger(QStringLiteral("ID")), q->GetText(QStringLiteral("N")));
        }
        // (Every member of the demo club went to this year's events: those are
        // taken off the lists of participants, as of people long gone.)
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            sql(QStringLiteral("update CL_CLEN set Clen_Do = %1, Clen = 0 where ID = %2").arg(SqlLiteral(today.addYears(-8))).arg(it.key()));
            sql(QStringLiteral("delete from AK_AKCE_UCAST where ID_Clen = %1").arg(it.key()));
        }
        QList<std::pair<qint64, QString>> leaving;
        for (const TAnonymizaceRadek& r : AnonymizaceNavrh(5, today))
            if (r.anonymizovat)
                leaving << std::pair{r.id, names.value(r.id)};
        QStringList why;
        for (const TAnonymizaceRadek& r : AnonymizaceNavrh(5, today))
            why << r.duvod;
        why.removeDuplicates();
        QVERIFY2(leaving.size() >= 5, qPrintable(why.join(QLatin1Char('\n'))));
        const auto rows = [](const QString& select) {
            QStringList out;
            for (auto q = xSQLOpen(select, true); q->Fetch();) {
                QStringList row;
                for (int c = 0; c < q->ColumnCount(); ++c)
                    row << q->GetValue(c).toString();
                out << row.join(QLatin1Char('|'));
            }
            return out;
        };
        const int year = today.year();
        const QStringList statements {
            QStringLiteral("select * from PU_PREDVAHA(%1, 0, 0)").arg(SqlLiteral(QDate(year, 12, 31))),
            QStringLiteral("select * from PU_FORMULAR_OFICIAL_ROZVAHA(%1)").arg(year),
            QStringLiteral("select * from PU_FORMULAR_OFICIAL_ZISKAZTRATA(%1)").arg(year),
            QStringLiteral("select * from PD_RADEK order by ID"),
            QStringLiteral("select * from PU_DENIK order by ID"),
            QStringLiteral("select ID, ID_Obdobi, VS, Castka, Datum, Splatnost from PR_PREDPIS order by ID"),
            QStringLiteral("select * from PR_PLATBA order by ID"),
        };
        QList<QStringList> before;
        for (const QString& select : statements)
            before << rows(select);
        QVERIFY(!before.first().isEmpty());

        sql(QStringLiteral("select * from CL_ANONYMIZACE_RUN(5, %1, %2)").arg(SqlLiteral(today), SqlLiteral(QDateTime(today, QTime(12, 0)))));
        QCOMPARE(QueryInt(QStringLiteral("select coalesce(max(Pocet), 0) from CL_ANONYMIZACE")), qint64(leaving.size()));
        for (int i = 0; i < statements.size(); ++i)
            QCOMPARE(rows(statements.at(i)), before.at(i));
        for (const auto& [id, name] : leaving) {
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN where ID = %1 and Prijmeni || ' ' || coalesce(Jmeno, '') = %2")
                                  .arg(id)
                                  .arg(SqlQuoted(name))),
                     qint64(0));
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_Clen_ALL(%1, null, null, 0, 99, null, null) where ID = %2")
                                  .arg(SqlQuoted(name.section(QLatin1Char(' '), 0, 0)))
                                  .arg(id)),
                     qint64(0));
        }
    }

    // The end of membership is kept by the record itself: leaving sets the
    // day, coming back clears it.
    void membershipEndFollowsTheRecord()
    {
        const qint64 id = person(QStringLiteral("Přelétavá"), true);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLENSTVI_KONEC where ID_Clen = %1").arg(id)), 0);
        sql(QStringLiteral("update CL_CLEN set Clen = 0 where ID = %1").arg(id));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLENSTVI_KONEC where ID_Clen = %1 and Datum = current_date").arg(id)), 1);
        sql(QStringLiteral("update CL_CLEN set Mobil = '1' where ID = %1").arg(id)); // another change keeps the day
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLENSTVI_KONEC where ID_Clen = %1").arg(id)), 1);
        sql(QStringLiteral("update CL_CLEN set Clen = 1 where ID = %1").arg(id));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLENSTVI_KONEC where ID_Clen = %1").arg(id)), 0);
    }
};

QTEST_MAIN(TestPersonalData)
#include "tst_personaldata.moc"
