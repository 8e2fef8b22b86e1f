/*
 * Tests the member register's stored procedures through the same calls the member window and the
 * spreadsheet import make. Helpers in the anonymous namespace build the inputs: Person lays out
 * the 17 values taken by cl_clen_new and cl_clen_edit, sheetRow the 32 values of CL_Clen_IMPORT,
 * and rcOf a birth number for a chosen day; count and listNames read results back. Each slot
 * writes through xProcCall or raw SQL through xSQLOpen and then checks what the read-back
 * procedures return. A refusal is checked as a thrown exception with severity 3 and an exact
 * message, followed by row counts proving nothing was written. The checks assume every slot starts
 * with no members, parents or custom values, e.g. refusals expects its single new member to get ID
 * 1.
 */
#include "TestEnv.h"

#include "db/uDB_FB.h"
#include "db/uProjectDB.h"

#include <QTest>

namespace {

// The age today and the age reached this year of someone born on a day,
// as the calendar says: the database reads its own current date.
int ageToday(const QDate& born)
{
    // Read once, so the year, month and day all come from the same date.
    const QDate today = QDate::currentDate();
    int age = today.year() - born.year();
    // month * 100 + day orders days within a year: born 15 March (315) and today 10 March (310)
    // gives 310 < 315, so the birthday is still ahead and one year is taken off.
    if (today.month() * 100 + today.day() < born.month() * 100 + born.day())
        --age;
    return age;
}

// A ten-digit birth number of a day (the check digit does not matter here).
QString rcOf(const QDate& born, bool woman)
{
    // Each arg fills the lowest remaining marker: two-digit year, month plus 50 for a woman,
    // two-digit day, then a fixed suffix; a woman born 1 January 2004 gives "045101/1230".
    return QStringLiteral("%1%2%3/1230")
        .arg(born.year() % 100, 2, 10, QLatin1Char('0'))
        .arg(born.month() + (woman ? 50 : 0), 2, 10, QLatin1Char('0'))
        .arg(born.day(), 2, 10, QLatin1Char('0'));
}

// Number of rows in a table; the table name is pasted into the SQL text, so callers pass only
// fixed names.
qint64 count(const QString& table)
{
    // The last argument is true wherever this file fetches a result afterwards, and false for
    // updates and inserts.
    auto q = xSQLOpen(QStringLiteral("select count(*) as N from ") + table, true);
    q->Fetch();
    return q->GetInteger(QStringLiteral("N"));
}

// The 17 values the member window stores, in its order.
struct Person
{
    // Default member initializers make a minimal valid member, so a brace list like Person
    // {"Novák", "Jan"} fills the leading strings in declaration order and keeps every other
    // default.
    QString prijmeni, jmeno, prezdivka, rc, fotka = QStringLiteral("unknown.jpg");
    QDate clenstvi = QDate(2020, 1, 1);
    bool eurobeds = false;
    QString prukaz;
    // A QVariant so a test can set Null, meaning no category, as memberRoundTrip does for a
    // non-member.
    QVariant kategorie = QStringLiteral("juniori");
    bool clen = true, plavec = false;
    // Five custom values, always five entries; index i is read back as column CL_<i+1> of
    // vl_hodn_all.
    QStringList vlastni = {QString(), QString(), QString(), QString(), QString()};
    QString poznamka;

    // Builds the procedure arguments: eleven fields, the five custom values, then the note, 17 in
    // all; the membership date goes through DateToSQL.
    QVariantList values() const
    {
        QVariantList v {prijmeni, jmeno, prezdivka, rc, fotka, DateToSQL(clenstvi), eurobeds, prukaz, kategorie, clen, plavec};
        for (const QString& s : vlastni)
            v << s;
        v << poznamka;
        return v;
    }
};

// Stores a person through cl_clen_new and returns the ID_Clen of its result row; a refusal leaves
// this call as the exception that birthNumber catches.
qint64 newMember(const Person& p)
{
    auto q = xProcCall(QStringLiteral("cl_clen_new"), p.values(), {}, true);
    // A std::runtime_error is not the exception type the refusal checks catch, so a missing row
    // fails the test instead of passing as a refusal.
    if (!q->Fetch())
        throw std::runtime_error("cl_clen_new returned no row");
    return q->GetInteger(QStringLiteral("ID_Clen"));
}

// Names returned by CL_Clen_ALL for a six-value filter (text, event, category, lowest age, highest
// age, member flag), in Czech sort order, where Ch follows H and Č follows C.
QStringList listNames(const QVariantList& filter)
{
    QStringList names;
    auto q = xProcCall(QStringLiteral("CL_Clen_ALL"), filter, QStringLiteral("order by DisplayName COLLATE PXW_CSY"), true);
    while (q->Fetch())
        names << q->GetText(QStringLiteral("DisplayName"));
    return names;
}

// One spreadsheet row as the import passes it: 32 values in the sheet's order.
QVariantList sheetRow(const QString& prijmeni, const QString& rc, const QVariant& kategorie, const QString& rodicTyp,
                       const QString& rodicJmeno, const QString& prukaz = QStringLiteral("12"))
{
    // Index 18 is the home street, which importRow_data lengthens; indexes 26 to 30 are the five
    // custom values, so CL_5 reads back "E"; the row has no photo value.
    return {prijmeni, QStringLiteral("Jan"), QStringLiteral("Honza"), rc, DateToSQL(QDate(2019, 1, 1)), true, false, true,
            prukaz, kategorie, rodicTyp, rodicJmeno, QStringLiteral("602 111 222"), QStringLiteral("rodic@example.cz"),
            QStringLiteral("311 222 333"), QString(), QStringLiteral("777 888 999"), QStringLiteral("jan@example.cz"),
            QStringLiteral("Dlouhá"), QStringLiteral("5"), QStringLiteral("110 00"), QStringLiteral("Praha"),
            QStringLiteral("Krátká"), QStringLiteral("7a"), QStringLiteral("602 00"), QStringLiteral("Brno"),
            QStringLiteral("A"), QStringLiteral("B"), QString(), QString(), QStringLiteral("E"), QStringLiteral("poznámka")};
}

} // namespace

// Slots run in declaration order, and each *_data slot feeds rows to the slot of the same name
// without the suffix.
class TestMembersDb : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void birthNumber_data()
    {
        QTest::addColumn<QString>("rc");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::addColumn<QString>("pohlavi");
        QTest::addColumn<QDate>("narozen");
        // 1 means the check digit matched, 0 means it did not but the number is still stored.
        QTest::addColumn<int>("kontrola"); // -1: no check digit

        // 8503151239 is 11 × 773013749, so the check passes and Kontrola is 1; changing the last
        // digit to 8 (next row) makes it 0 but the person is still stored.
        QTest::newRow("man 1985") << "850315/1239" << "850315/1239" << "mužské" << QDate(1985, 3, 15) << 1;
        QTest::newRow("wrong check digit only warns") << "850315/1238" << "850315/1238" << "mužské" << QDate(1985, 3, 15) << 0;
        QTest::newRow("woman month + 50") << "905612/3450" << "905612/3450" << "ženské" << QDate(1990, 6, 12) << 1;
        // For men, months 21 to 32 mean month minus 20; women's months 71 to 82 mean month minus
        // 70, both read as dates from 2004.
        QTest::newRow("man month + 20 since 2004") << "042305/6788" << "042305/6788" << "mužské" << QDate(2004, 3, 5) << 1;
        QTest::newRow("woman month + 70 since 2004") << "087215/4327" << "087215/4327" << "ženské" << QDate(2008, 2, 15) << 1;
        QTest::newRow("29 February 2000") << "000229/1113" << "000229/1113" << "mužské" << QDate(2000, 2, 29) << 1;
        // The first nine digits 780820006 leave remainder 10 when divided by 11; with a final 0
        // that counts as a valid check before 1986, while the same case in the 1990 row gives 0.
        QTest::newRow("remainder 10 with 0 before 1986") << "780820/0060" << "780820/0060" << "mužské" << QDate(1978, 8, 20) << 1;
        QTest::newRow("remainder 10 with 0 from 1986") << "900412/0060" << "900412/0060" << "mužské" << QDate(1990, 4, 12) << 0;
        // Nine-digit numbers have no check digit, so Kontrola must be null.
        QTest::newRow("nine digits, man 1941") << "410712/123" << "410712/123" << "mužské" << QDate(1941, 7, 12) << -1;
        QTest::newRow("nine digits, woman 1947") << "475228/456" << "475228/456" << "ženské" << QDate(1947, 2, 28) << -1;
        // Accepted without the slash, but stored with it.
        QTest::newRow("without the slash") << "8503151239" << "850315/1239" << "mužské" << QDate(1985, 3, 15) << 1;
        // A number with its suffix still empty is accepted with the date read from the first six
        // digits.
        QTest::newRow("suffix not yet complete") << "010101/" << "010101/" << "mužské" << QDate(2001, 1, 1) << -1;

        QTest::newRow("29 February 2001") << "010229/1234" << "" << "" << QDate() << -1;
        // A nine-digit number dates from the 1900s, and 1900 was not a leap year, so 29 February
        // does not exist.
        QTest::newRow("nine digits: 29 February 1900") << "000229/123" << "" << "" << QDate() << -1;
        QTest::newRow("nine digits after 1953") << "600101/123" << "" << "" << QDate() << -1;
        QTest::newRow("nine digits with month + 20") << "412305/123" << "" << "" << QDate() << -1;
        QTest::newRow("month 45") << "854515/1234" << "" << "" << QDate() << -1;
        QTest::newRow("month 13") << "851315/1234" << "" << "" << QDate() << -1;
        QTest::newRow("day 32") << "850332/1234" << "" << "" << QDate() << -1;
        QTest::newRow("day 0") << "850300/1234" << "" << "" << QDate() << -1;
        QTest::newRow("born in the future") << "300101/1234" << "" << "" << QDate() << -1;
        QTest::newRow("five digits before the slash") << "85031/1234" << "" << "" << QDate() << -1;
        // Letter O in place of the digit zero.
        QTest::newRow("letters") << "85O315/1239" << "" << "" << QDate() << -1;
    }

    // The window's reading and the stored person agree, and a number without
    // a real birth date is never stored.
    void birthNumber()
    {
        QFETCH(QString, rc);
        QFETCH(QString, stored);
        QFETCH(QString, pohlavi);
        QFETCH(QDate, narozen);
        QFETCH(int, kontrola);

        // CL_RC is the window's own reading of a number; cl_clen_new must agree with it both on
        // the derived fields and on refusals.
        auto q = xProcCall(QStringLiteral("CL_RC"), {rc}, {}, true);
        QVERIFY(q->Fetch());
        if (stored.isEmpty()) {
            QVERIFY(q->IsNull(QStringLiteral("DatumNarozeni")));
            QVERIFY(q->IsNull(QStringLiteral("Pohlavi")));
            const QString reason = q->GetText(QStringLiteral("Chyba"));
            // The reason text is later required to be exactly the exception message from
            // cl_clen_new.
            QVERIFY(reason.startsWith(QStringLiteral("Rodné číslo \"")));
            Person p {QStringLiteral("Novák"), QStringLiteral("Jan")};
            p.rc = rc;
            try {
                newMember(p);
                QFAIL("an impossible birth date must be refused");
            } catch (const TTalbreckDBException& e) {
                QCOMPARE(e.Severity(), 3);
                QCOMPARE(e.Description(), reason);
            }
            QCOMPARE(count(QStringLiteral("CL_CLEN")), 0);
            // VL_HODN is checked too, so a refused insert may not leave behind the custom-values
            // row it would have created.
            QCOMPARE(count(QStringLiteral("VL_HODN")), 0);
            return;
        }
        QCOMPARE(q->GetText(QStringLiteral("Pohlavi")), pohlavi);
        QCOMPARE(q->GetDate(QStringLiteral("DatumNarozeni")), narozen);
        QCOMPARE(q->GetInteger(QStringLiteral("Vek")), ageToday(narozen));
        // VekVRoce ignores the day: someone born 15 March has on 10 March a Vek one lower than
        // VekVRoce.
        QCOMPARE(q->GetInteger(QStringLiteral("VekVRoce")), QDate::currentDate().year() - narozen.year());
        // Kontrola is null exactly for rows marked -1.
        QCOMPARE(q->IsNull(QStringLiteral("Kontrola")), kontrola < 0);
        if (kontrola >= 0)
            QCOMPARE(q->GetInteger(QStringLiteral("Kontrola")), kontrola);
        QVERIFY(q->IsNull(QStringLiteral("Chyba")));

        Person p {QStringLiteral("Novák"), QStringLiteral("Jan")};
        p.rc = rc;
        const qint64 id = newMember(p);
        auto d = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {id}, {}, true);
        QVERIFY(d->Fetch());
        QCOMPARE(d->GetText(QStringLiteral("RC")), stored);
        QCOMPARE(d->GetText(QStringLiteral("Pohlavi")), pohlavi);
        QCOMPARE(d->GetDate(QStringLiteral("DatumNarozeni")), narozen);
        QCOMPARE(d->GetInteger(QStringLiteral("Vek")), ageToday(narozen));
        // Raw table check: the birth date and sex are stored in the member row, the sex as M or Z
        // rather than the words the procedures show.
        auto s = xSQLOpen(QStringLiteral("select Narozen, Pohlavi from CL_CLEN where ID = %1").arg(id), true);
        QVERIFY(s->Fetch());
        QCOMPARE(s->GetDate(QStringLiteral("Narozen")), narozen);
        QCOMPARE(s->GetText(QStringLiteral("Pohlavi")), pohlavi == QStringLiteral("mužské") ? QStringLiteral("M") : QStringLiteral("Z"));
    }

    // Everything the member window stores reads back through its own calls.
    void memberRoundTrip()
    {
        // Renames custom column CL_01, so vl_sloupec_all is checked below for the new display
        // name.
        xSQLOpen(QStringLiteral("update VL_SLOUPEC set DisplayName = 'Velikost trička' where ID = 'CL_01'"), false);
        Person p;
        // Apostrophes, háčeks, a semicolon and CR LF in the values check that text passes through
        // to storage unchanged.
        p.prijmeni = QStringLiteral("O'Brien-Šťastná");
        p.jmeno = QStringLiteral("Žofie");
        p.prezdivka = QStringLiteral("Čiperka 'Žofka'");
        p.rc = QStringLiteral("905612/3450");
        p.fotka = QStringLiteral("zofie.jpg");
        p.clenstvi = QDate(2015, 1, 1);
        p.eurobeds = true;
        p.prukaz = QStringLiteral("0042");
        p.kategorie = QStringLiteral("vedouci");
        p.plavec = true;
        // The empty third entry must read back as empty, and memberRoundTrip later changes it
        // through the edit.
        p.vlastni = {QStringLiteral("M"), QStringLiteral("ano, 'vždy'"), QString(), QStringLiteral("řidičák B"), QStringLiteral("5")};
        p.poznamka = QStringLiteral("První řádek\r\nDruhý s 'apostrofy' a ; středníkem");
        const qint64 id = newMember(p);
        // Contact order as read back: Telefon, Telefon2, Mobil, Mail.
        xProcCall(QStringLiteral("CL_Clen_Kontakt_EDIT"), {id, QStringLiteral("311 222 333"), QStringLiteral("311 444 555"),
                                                           QStringLiteral("777 888 999"), QStringLiteral("zofie@example.cz")});
        // Address kind "bydliste" fills Ulice, CP, PSC and Mesto; "trvale" fills the Trvale_
        // columns.
        xProcCall(QStringLiteral("CL_Clen_Adresa_EDIT"), {id, QStringLiteral("bydliste"), QStringLiteral("Dlouhá"),
                                                          QStringLiteral("12/3"), QStringLiteral("110 00"), QStringLiteral("Praha 1")});
        xProcCall(QStringLiteral("CL_Clen_Adresa_EDIT"), {id, QStringLiteral("trvale"), QStringLiteral("Na Kopci"),
                                                          QStringLiteral("7"), QStringLiteral("602 00"), QStringLiteral("Brno")});
        // Parent arguments: member ID, name, phone, mail, kind ID (1 otec, 2 matka), note, primary
        // flag; otec is reused below as the expected row.
        QVariantList otec {id, QStringLiteral("Patrik O'Brien"), QStringLiteral("602 111 222"), QStringLiteral("otec@example.cz"),
                           1, QStringLiteral("volat večer"), true};
        QVariantList matka {id, QStringLiteral("Šárka Šťastná"), QStringLiteral("603 333 444"), Null, 2, Null, false};
        // Kept for the parent edit, the filtered list and the delete further down.
        qint64 otecId = 0;
        {
            auto q = xProcCall(QStringLiteral("CL_RODIC_NEW"), otec, {}, true);
            QVERIFY(q->Fetch());
            otecId = q->GetInteger(QStringLiteral("ID"));
            q = xProcCall(QStringLiteral("CL_RODIC_NEW"), matka, {}, true);
            QVERIFY(q->Fetch());
        }

        auto d = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {id}, {}, true);
        QVERIFY(d->Fetch());
        // Each expected value's QVariant type chooses the getter in the loop below; Clen, EuroBeds
        // and Plavec read back as 1, and DatumNarozeni 12 June 1990 comes from the birth number
        // 905612.
        const QList<std::pair<const char*, QVariant>> expected {
            {"Prijmeni", p.prijmeni}, {"Jmeno", p.jmeno}, {"Prezdivka", p.prezdivka}, {"RC", p.rc},
            {"Pohlavi", QStringLiteral("ženské")}, {"Clen", 1}, {"Clenstvi", p.clenstvi}, {"ID_Kategorie", p.kategorie},
            {"PrukazKCT", p.prukaz}, {"EuroBeds", 1}, {"Plavec", 1}, {"Ulice", QStringLiteral("Dlouhá")},
            {"CP", QStringLiteral("12/3")}, {"PSC", QStringLiteral("110 00")}, {"Mesto", QStringLiteral("Praha 1")},
            {"Trvale_Ulice", QStringLiteral("Na Kopci")}, {"Trvale_CP", QStringLiteral("7")},
            {"Trvale_PSC", QStringLiteral("602 00")}, {"Trvale_Mesto", QStringLiteral("Brno")},
            {"Telefon", QStringLiteral("311 222 333")}, {"Telefon2", QStringLiteral("311 444 555")},
            {"Mobil", QStringLiteral("777 888 999")}, {"Mail", QStringLiteral("zofie@example.cz")},
            {"Poznamka", p.poznamka}, {"Fotka", p.fotka}, {"DatumNarozeni", QDate(1990, 6, 12)}};
        for (const auto& [column, value] : expected) {
            const QString name = QString::fromLatin1(column);
            // QDate values go to GetDate, int values to GetInteger, everything else is compared as
            // text, and QVERIFY2 names the failing column.
            if (value.metaType().id() == QMetaType::QDate)
                QCOMPARE(d->GetDate(name), value.toDate());
            else if (value.metaType().id() == QMetaType::Int)
                QCOMPARE(d->GetInteger(name), value.toInt());
            else
                QVERIFY2(d->GetText(name) == value.toString(), column);
        }
        // ID_Hodn links the member to its custom-values row; the edit below must keep it the same.
        const qint64 idHodn = d->GetInteger(QStringLiteral("ID_Hodn"));

        auto h = xProcCall(QStringLiteral("vl_hodn_all"), {idHodn}, {}, true);
        QVERIFY(h->Fetch());
        for (int i = 0; i < 5; ++i)
            QCOMPARE(h->GetText(QStringLiteral("CL_%1").arg(i + 1)), p.vlastni[i]);
        // The first row of the column list is CL_01 with the display name set at the start of this
        // slot.
        auto s = xProcCall(QStringLiteral("vl_sloupec_all"), {1}, {}, true);
        QVERIFY(s->Fetch());
        QCOMPARE(s->GetText(QStringLiteral("Sloupec")), QStringLiteral("CL_01"));
        QCOMPARE(s->GetText(QStringLiteral("DisplayName")), QStringLiteral("Velikost trička"));

        // Null as the second argument lists all of the member's parents; a parent ID limits the
        // list to that parent.
        auto r = xProcCall(QStringLiteral("CL_RODIC_ALL"), {id, Null}, {}, true);
        QList<QVariantList> parents;
        while (r->Fetch())
            parents << QVariantList {r->GetInteger(QStringLiteral("ID_Clen")), r->GetText(QStringLiteral("DisplayName")),
                                     r->GetText(QStringLiteral("Telefon")), r->GetValue(QStringLiteral("Mail")),
                                     r->GetInteger(QStringLiteral("ID_Rodic_Typ")), r->GetValue(QStringLiteral("Poznamka")),
                                     r->GetInteger(QStringLiteral("Primarni")) == 1, r->GetText(QStringLiteral("Rodic_Typ"))};
        QCOMPARE(parents.size(), 2);
        // The IDs become qint64 so each element has the same type as the corresponding value read
        // back with GetInteger.
        otec[0] = qint64(id);
        otec[4] = qint64(1);
        matka[0] = qint64(id);
        matka[4] = qint64(2);
        QCOMPARE(parents[0], otec + QVariantList {QStringLiteral("otec")});
        QCOMPARE(parents[1], matka + QVariantList {QStringLiteral("matka")});

        // Edited as a non-member: no category is kept; the parent's kind, deleted
        // from the code list meanwhile, stays as stored.
        xSQLOpen(QStringLiteral("insert into CL_RODIC_TYP (DisplayName, System) values ('babička', 0)"), false);
        xSQLOpen(QStringLiteral("update CL_RODIC_TYP set Aktivni = 0 where DisplayName = 'babička'"), false);
        qint64 babicka = 0;
        {
            auto t = xSQLOpen(QStringLiteral("select ID from CL_RODIC_TYP where DisplayName = 'babička'"), true);
            QVERIFY(t->Fetch());
            babicka = t->GetInteger(QStringLiteral("ID"));
        }
        // Three kinds exist beforehand (1 otec, 2 matka, 3 zástupce, as importRow_data uses), so
        // the new one gets 4.
        QCOMPARE(babicka, 4);
        // The first argument is the parent's own ID, not the member's.
        xProcCall(QStringLiteral("CL_RODIC_EDIT"), {otecId, QStringLiteral("Paní O'Brien"), Null, Null, babicka, Null, true});
        p.clen = false;
        p.kategorie = Null;
        p.vlastni[2] = QStringLiteral("nová");
        // cl_clen_edit takes the member ID followed by the same 17 values as cl_clen_new.
        xProcCall(QStringLiteral("cl_clen_edit"), QVariantList {id} + p.values());
        d = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {id}, {}, true);
        QVERIFY(d->Fetch());
        QCOMPARE(d->GetInteger(QStringLiteral("Clen")), 0);
        QVERIFY(d->IsNull(QStringLiteral("ID_Kategorie")));
        // The edit updates the existing custom-values row rather than creating a new one.
        QCOMPARE(d->GetInteger(QStringLiteral("ID_Hodn")), idHodn);
        h = xProcCall(QStringLiteral("vl_hodn_all"), {idHodn}, {}, true);
        QVERIFY(h->Fetch());
        QCOMPARE(h->GetText(QStringLiteral("CL_3")), QStringLiteral("nová"));
        r = xProcCall(QStringLiteral("CL_RODIC_ALL"), {id, otecId}, {}, true);
        QVERIFY(r->Fetch());
        QCOMPARE(r->GetText(QStringLiteral("Rodic_Typ")), QStringLiteral("babička"));
        QVERIFY(!r->Fetch());

        // Deleting with a Null ID is accepted and removes nothing, which the count of 1 below
        // confirms.
        xProcCall(QStringLiteral("CL_RODIC_DEL"), {Null});
        xProcCall(QStringLiteral("CL_RODIC_DEL"), {otecId});
        QCOMPARE(count(QStringLiteral("CL_RODIC")), 1);
        // The member takes part in no event, so the event list filtered to this member is empty.
        QVERIFY(!xProcCall(QStringLiteral("AK_Akce_CLEN"), {id, Null, Null, Null}, {}, true)->Fetch());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("message");
        Person noName;
        // A default Person has an empty surname.
        QTest::newRow("no surname") << "cl_clen_new" << noName.values() << "Příjmení musí být vyplněno.";
        Person badCategory {QStringLiteral("Novák")};
        badCategory.kategorie = QStringLiteral("senior");
        QTest::newRow("unknown category") << "cl_clen_new" << badCategory.values() << "Kategorie \"senior\" neexistuje.";
        // ID 999 never exists, because refusals creates only member 1.
        QTest::newRow("edit of a missing member") << "cl_clen_edit" << QVariantList {999} + Person {QStringLiteral("X")}.values()
                                                  << "Člen již v evidenci není.";
        QTest::newRow("contacts of a missing member") << "CL_Clen_Kontakt_EDIT" << QVariantList {999, Null, Null, Null, Null}
                                                      << "Člen již v evidenci není.";
        // A name of a single space counts as not filled in.
        QTest::newRow("parent without a name") << "CL_RODIC_NEW" << QVariantList {1, QStringLiteral(" "), Null, Null, 1, Null, false}
                                               << "Jméno rodiče musí být vyplněno.";
        QTest::newRow("parent of an unknown kind") << "CL_RODIC_NEW" << QVariantList {1, QStringLiteral("Eva"), Null, Null, 9, Null, false}
                                                   << "Neznámý typ rodiče.";
        QTest::newRow("delete of a missing member") << "cl_clen_del" << QVariantList {999} << "Člen již v evidenci není.";
    }

    void refusals()
    {
        QFETCH(QString, procedure);
        QFETCH(QVariantList, values);
        QFETCH(QString, message);
        // Member 1 exists, so refusals of parent rows for member 1 come from the name or kind
        // check, not from a missing member.
        newMember(Person {QStringLiteral("Existující")}); // ID 1
        // Only the *_new procedures return a row, so only they are called with the fetch flag; the
        // case-insensitive match covers both cl_clen_new and CL_RODIC_NEW.
        const bool selected = procedure.endsWith(QLatin1String("_new"), Qt::CaseInsensitive);
        try {
            auto q = xProcCall(procedure, values, {}, selected);
            QFAIL("the call must be refused");
        } catch (const TTalbreckDBException& e) {
            QCOMPARE(e.Severity(), 3);
            QCOMPARE(e.Description(), message);
        }
        // Only the member made above remains, and no parent row was written.
        QCOMPARE(count(QStringLiteral("CL_CLEN")), 1);
        QCOMPARE(count(QStringLiteral("CL_RODIC")), 0);
    }

    void listFilters_data()
    {
        QTest::addColumn<QVariantList>("filter");
        QTest::addColumn<QStringList>("names");
        // An empty text means no text condition.
        const QString vse = QString();
        QTest::newRow("everyone, Czech order") << QVariantList {vse, Null, Null, 0, 99, Null}
                                                << QStringList {"Cibulka Ota", "Čech Adam", "Hora Jan", "Chalupa Petr", "Šťastná Eva"};
        QTest::newRow("members") << QVariantList {vse, Null, Null, 0, 99, 1}
                                 << QStringList {"Cibulka Ota", "Hora Jan", "Chalupa Petr", "Šťastná Eva"};
        QTest::newRow("non-members") << QVariantList {vse, Null, Null, 0, 99, 0} << QStringList {"Čech Adam"};
        QTest::newRow("category") << QVariantList {vse, Null, QStringLiteral("dorost"), 0, 99, Null} << QStringList {"Chalupa Petr"};
        QTest::newRow("nickname, any letter case") << QVariantList {QStringLiteral("veverka"), Null, Null, 0, 99, Null}
                                                   << QStringList {"Šťastná Eva"};
        QTest::newRow("town") << QVariantList {QStringLiteral("Brno"), Null, Null, 0, 99, Null} << QStringList {"Šťastná Eva"};
        QTest::newRow("first name and surname") << QVariantList {QStringLiteral("Jan Hora"), Null, Null, 0, 99, Null}
                                                << QStringList {"Hora Jan"};
        // "ch" matches inside Čech and at the start of Chalupa, but Cibulka does not contain it.
        QTest::newRow("part of names") << QVariantList {QStringLiteral("ch"), Null, Null, 0, 99, Null}
                                       << QStringList {"Čech Adam", "Chalupa Petr"};
        QTest::newRow("without accents") << QVariantList {QStringLiteral("stastna"), Null, Null, 0, 99, Null} << QStringList {"Šťastná Eva"};
        QTest::newRow("capitals with accents") << QVariantList {QStringLiteral("ČECH"), Null, Null, 0, 99, Null} << QStringList {"Čech Adam"};
        // Accents are ignored on both sides: "hóra" still finds Hora.
        QTest::newRow("an accent the name does not have") << QVariantList {QStringLiteral("hóra"), Null, Null, 0, 99, Null}
                                                          << QStringList {"Hora Jan"};
        // No name contains an apostrophe, so the list is empty, but the text must not break the
        // call.
        QTest::newRow("apostrophe in the text") << QVariantList {QStringLiteral("O'B"), Null, Null, 0, 99, Null} << QStringList {};
        // Čech has no birth number, so no age; he is listed when the range is 0 to 99 but left out
        // here, where only Hora (11) and Chalupa (16) fit.
        QTest::newRow("age range leaves out the unknown age") << QVariantList {vse, Null, Null, 10, 17, Null}
                                                              << QStringList {"Hora Jan", "Chalupa Petr"};
        QTest::newRow("lower bound") << QVariantList {vse, Null, Null, 30, 99, Null} << QStringList {"Cibulka Ota"};
        QTest::newRow("an event: no participants yet") << QVariantList {vse, 1, Null, 0, 99, Null} << QStringList {};
    }

    // The people's ages are counted from today, so the list stays the same on any day.
    void listFilters()
    {
        QFETCH(QVariantList, filter);
        QFETCH(QStringList, names);
        // Each person is born on 1 January of (year − age); that day is never after today, so
        // ageToday gives exactly the age in the table.
        const int year = QDate::currentDate().year();
        struct Row { const char* prijmeni; const char* jmeno; int age; bool woman; const char* kategorie; };
        const Row rows[] = {{"Hora", "Jan", 11, false, "zactvo"},
                            {"Chalupa", "Petr", 16, false, "dorost"},
                            {"Cibulka", "Ota", 46, false, "vedouci"},
                            {"Šťastná", "Eva", 22, true, "juniori"}};
        for (const Row& r : rows) {
            Person p {QString::fromUtf8(r.prijmeni), QString::fromUtf8(r.jmeno)};
            p.rc = rcOf(QDate(year - r.age, 1, 1), r.woman);
            p.kategorie = QString::fromLatin1(r.kategorie);
            // Only Eva gets the nickname and the Brno address, which the nickname and town rows
            // look for.
            if (r.woman)
                p.prezdivka = QStringLiteral("Veverka");
            const qint64 id = newMember(p);
            if (r.woman)
                xProcCall(QStringLiteral("CL_Clen_Adresa_EDIT"), {id, QStringLiteral("bydliste"), QStringLiteral("Lesní"),
                                                                  QStringLiteral("3"), QStringLiteral("602 00"), QStringLiteral("Brno")});
        }
        // Keeps the default juniori category but is not a member; the sums below show JUNIORI 1
        // and CELKEM 4, so only members are counted.
        Person nonMember {QStringLiteral("Čech"), QStringLiteral("Adam")};
        nonMember.clen = false;
        newMember(nonMember);

        QCOMPARE(listNames(filter), names);

        auto sum = xProcCall(QStringLiteral("CL_Clen_Kategorie_SUM"), {}, {}, true);
        QVERIFY(sum->Fetch());
        QCOMPARE(QStringList({sum->GetText(QStringLiteral("ZACTVO")), sum->GetText(QStringLiteral("DOROST")),
                              sum->GetText(QStringLiteral("JUNIORI")), sum->GetText(QStringLiteral("VEDOUCI")),
                              sum->GetText(QStringLiteral("OSTATNI")), sum->GetText(QStringLiteral("CELKEM"))}),
                 QStringList({"1", "1", "1", "1", "0", "4"}));
    }

    void listColumns()
    {
        Person p {QStringLiteral("Šťastná"), QStringLiteral("Eva"), QStringLiteral("Veverka"), QStringLiteral("905612/3450")};
        p.prukaz = QStringLiteral("0042");
        p.vlastni[0] = QStringLiteral("M");
        const qint64 id = newMember(p);
        xProcCall(QStringLiteral("CL_Clen_Adresa_EDIT"), {id, QStringLiteral("bydliste"), QStringLiteral("Lesní"),
                                                          QStringLiteral("3"), QStringLiteral("602 00"), QStringLiteral("Brno")});
        // Member flag 1 and ages 0 to 99; the one stored person must be the only row.
        auto q = xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, Null, 0, 99, 1}, QStringLiteral("order by Ulice COLLATE PXW_CSY, CP"), true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetInteger(QStringLiteral("ID")), id);
        // The home address is joined as "street number, postcode town".
        QCOMPARE(q->GetText(QStringLiteral("adresa_bydliste")), QStringLiteral("Lesní 3, 602 00 Brno"));
        QCOMPARE(q->GetText(QStringLiteral("Pohlavi")), QStringLiteral("ženské"));
        QCOMPARE(q->GetDate(QStringLiteral("DATUMNAROZENI")), QDate(1990, 6, 12));
        QCOMPARE(q->GetInteger(QStringLiteral("Vek")), ageToday(QDate(1990, 6, 12)));
        // KATEGORIE is the display name of the category ID, here the default juniori.
        QCOMPARE(q->GetText(QStringLiteral("KATEGORIE")), QStringLiteral("Junioři"));
        QCOMPARE(q->GetText(QStringLiteral("PrukazKCT_VYPIS")), QStringLiteral("0042"));
        QCOMPARE(q->GetText(QStringLiteral("CL_1")), QStringLiteral("M"));
        QVERIFY(!q->Fetch());
    }

    void deleteMember()
    {
        const qint64 keep = newMember(Person {QStringLiteral("Zůstává")});
        const qint64 id = newMember(Person {QStringLiteral("Odchází")});
        // Each member gets one parent, so the delete can be shown to remove only its own member's
        // parent.
        xProcCall(QStringLiteral("CL_RODIC_NEW"), {id, QStringLiteral("Otec"), Null, Null, 1, Null, true}, {}, true);
        xProcCall(QStringLiteral("CL_RODIC_NEW"), {keep, QStringLiteral("Matka"), Null, Null, 2, Null, true}, {}, true);

        auto c = xProcCall(QStringLiteral("CL_Clen_CANDEL"), {id}, {}, true);
        QVERIFY(c->Fetch());
        QCOMPARE(c->GetInteger(QStringLiteral("Lze")), 1);
        // A Null ID deletes nothing, so both members remain.
        xProcCall(QStringLiteral("cl_clen_del"), {Null});
        QCOMPARE(count(QStringLiteral("CL_CLEN")), 2);
        xProcCall(QStringLiteral("cl_clen_del"), {id});
        QCOMPARE(listNames({QString(), Null, Null, 0, 99, Null}), QStringList {QStringLiteral("Zůstává")});
        // One parent and one custom-values row remain, both belonging to the kept member; the
        // deleted member's rows went with it.
        QCOMPARE(count(QStringLiteral("CL_RODIC")), 1);
        QCOMPARE(count(QStringLiteral("VL_HODN")), 1);
        // After the delete the same check refuses, giving the reason in Duvod.
        c = xProcCall(QStringLiteral("CL_Clen_CANDEL"), {id}, {}, true);
        QVERIFY(c->Fetch());
        QCOMPARE(c->GetInteger(QStringLiteral("Lze")), 0);
        QCOMPARE(c->GetText(QStringLiteral("Duvod")), QStringLiteral("Člen již v evidenci není."));
    }

    void importRow_data()
    {
        QTest::addColumn<QVariantList>("row");
        QTest::addColumn<QString>("message"); // empty: stored
        // Expected kind name of the stored parent; empty means no parent may be stored.
        QTest::addColumn<QString>("rodicTyp");

        QTest::newRow("parent kind by name") << sheetRow(QStringLiteral("O'Neill"), QStringLiteral("850315/1239"),
                                                          QStringLiteral("juniori"), QStringLiteral("matka"), QStringLiteral("Eva"))
                                             << "" << "matka";
        // "3" is taken as a kind ID, and kind 3 is named zástupce; this row also leaves out the
        // slash in the birth number.
        QTest::newRow("parent kind by ID") << sheetRow(QStringLiteral("Říha"), QStringLiteral("8503151239"),
                                                        QStringLiteral("dorost"), QStringLiteral("3"), QStringLiteral("Eva"))
                                           << "" << "zástupce";
        // A parent name without a kind stores no parent at all.
        QTest::newRow("no parent kind, no parent") << sheetRow(QStringLiteral("Říha"), QStringLiteral("850315/1239"),
                                                                QStringLiteral("dorost"), QString(), QStringLiteral("Eva"))
                                                   << "" << "";
        QTest::newRow("bad birth number") << sheetRow(QStringLiteral("Říha"), QStringLiteral("851315/1234"), QStringLiteral("dorost"),
                                                       QStringLiteral("otec"), QStringLiteral("Petr"))
                                          << "Rodné číslo \"851315/1234\" neobsahuje platné datum narození." << "";
        QTest::newRow("unknown parent kind") << sheetRow(QStringLiteral("Říha"), QStringLiteral("850315/1239"), QStringLiteral("dorost"),
                                                          QStringLiteral("teta"), QStringLiteral("Petra"))
                                             << "Neznámý typ rodiče 'teta' u člena 'Říha Jan'." << "";
        QTest::newRow("member without category") << sheetRow(QStringLiteral("Říha"), QStringLiteral("850315/1239"), Null,
                                                              QStringLiteral("otec"), QStringLiteral("Petr"))
                                                 << "Kategorie u člena 'Říha Jan' není zadána." << "";
        QTest::newRow("unknown category") << sheetRow(QStringLiteral("Říha"), QStringLiteral("850315/1239"), QStringLiteral("senior"),
                                                       QStringLiteral("otec"), QStringLiteral("Petr"))
                                          << "Kategorie \"senior\" neexistuje." << "";
        // Refused once the person is already written: the row must still leave nothing.
        QTest::newRow("parent kind without the parent's name")
            << sheetRow(QStringLiteral("Říha"), QStringLiteral("850315/1239"), QStringLiteral("dorost"), QStringLiteral("otec"), QString())
            << "Jméno rodiče musí být vyplněno." << "";
        // Five characters where at most four are allowed.
        QTest::newRow("card number too long") << sheetRow(QStringLiteral("Říha"), QStringLiteral("850315/1239"), QStringLiteral("dorost"),
                                                           QStringLiteral("otec"), QStringLiteral("Petr"), QStringLiteral("12345"))
                                              << "Délka údaje \"Průkaz KČT\" u člena 'Říha Jan' je 5, nejvýše smí být 4." << "";
        QVariantList longStreet = sheetRow(QStringLiteral("Říha"), QStringLiteral("850315/1239"), QStringLiteral("dorost"),
                                           QStringLiteral("otec"), QStringLiteral("Petr"));
        // 101 characters in the home street, one over the limit of 100 the message names.
        longStreet[18] = QString(101, QLatin1Char('x'));
        QTest::newRow("street too long") << longStreet << "Délka údaje \"Bydliště - ulice\" u člena 'Říha Jan' je 101, nejvýše smí být 100."
                                         << "";
    }

    void importRow()
    {
        QFETCH(QVariantList, row);
        QFETCH(QString, message);
        QFETCH(QString, rodicTyp);
        if (!message.isEmpty()) {
            try {
                xProcCall(QStringLiteral("CL_Clen_IMPORT"), row, {}, true);
                QFAIL("the row must be refused");
            } catch (const TTalbreckDBException& e) {
                QCOMPARE(e.Severity(), 3);
                QCOMPARE(e.Description(), message);
            }
            // All three tables must be empty, so a refused row leaves no part of the person
            // behind, even when the refusal comes after the member row was written.
            for (const QString& table : {QStringLiteral("CL_CLEN"), QStringLiteral("CL_RODIC"), QStringLiteral("VL_HODN")})
                QVERIFY2(count(table) == 0, qPrintable(table));
            return;
        }
        auto q = xProcCall(QStringLiteral("CL_Clen_IMPORT"), row, {}, true);
        QVERIFY(q->Fetch());
        const qint64 id = q->GetInteger(QStringLiteral("ID_Clen"));
        // Releases the import's result before the next call.
        q.reset();
        auto d = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {id}, {}, true);
        QVERIFY(d->Fetch());
        QCOMPARE(d->GetText(QStringLiteral("Prijmeni")), row[0].toString());
        // Both spellings of the number, with or without the slash, are stored with the slash.
        QCOMPARE(d->GetText(QStringLiteral("RC")), QStringLiteral("850315/1239"));
        QCOMPARE(d->GetDate(QStringLiteral("Clenstvi")), QDate(2019, 1, 1));
        // The row carries no photo, so the import stores unknown.jpg.
        QCOMPARE(d->GetText(QStringLiteral("Fotka")), QStringLiteral("unknown.jpg"));
        QCOMPARE(d->GetInteger(QStringLiteral("EuroBeds")), 1);
        QCOMPARE(d->GetText(QStringLiteral("Mobil")), QStringLiteral("777 888 999"));
        QCOMPARE(d->GetText(QStringLiteral("Mesto")), QStringLiteral("Praha"));
        QCOMPARE(d->GetText(QStringLiteral("Trvale_CP")), QStringLiteral("7a"));
        QCOMPARE(d->GetText(QStringLiteral("Poznamka")), QStringLiteral("poznámka"));
        auto h = xProcCall(QStringLiteral("vl_hodn_all"), {d->GetInteger(QStringLiteral("ID_Hodn"))}, {}, true);
        QVERIFY(h->Fetch());
        QCOMPARE(h->GetText(QStringLiteral("CL_5")), QStringLiteral("E"));
        auto r = xProcCall(QStringLiteral("CL_RODIC_ALL"), {id, Null}, {}, true);
        if (rodicTyp.isEmpty()) {
            QVERIFY(!r->Fetch());
            return;
        }
        QVERIFY(r->Fetch());
        QCOMPARE(r->GetText(QStringLiteral("Rodic_Typ")), rodicTyp);
        QCOMPARE(r->GetText(QStringLiteral("DisplayName")), QStringLiteral("Eva"));
        // The imported parent is stored as the primary parent.
        QCOMPARE(r->GetInteger(QStringLiteral("Primarni")), 1);
    }

    void categories_data()
    {
        QTest::addColumn<QVariant>("included");
        QTest::addColumn<QStringList>("expected");
        // With Null only active categories are listed, so the deactivated dorost is missing.
        QTest::newRow("active ones") << QVariant(Null) << QStringList({"zactvo=Žactvo", "juniori=Junioři", "vedouci=Vedoucí", "ostatni=Ostatní"});
        // Naming dorost keeps it in the list, in its usual place between zactvo and juniori.
        QTest::newRow("a deleted one still in use") << QVariant(QStringLiteral("dorost"))
                                                    << QStringList({"zactvo=Žactvo", "dorost=Dorost", "juniori=Junioři", "vedouci=Vedoucí",
                                                                    "ostatni=Ostatní"});
    }

    void categories()
    {
        QFETCH(QVariant, included);
        QFETCH(QStringList, expected);
        // Deactivated before listing, so both data rows see dorost as deleted.
        xSQLOpen(QStringLiteral("update CL_KATEGORIE set Aktivni = 0 where ID = 'dorost'"), false);
        auto q = xProcCall(QStringLiteral("cl_kategorie_all"), {included}, {}, true);
        QStringList ids;
        while (q->Fetch())
            ids << q->GetText(QStringLiteral("ID")) + QLatin1Char('=') + q->GetText(QStringLiteral("DisplayName"));
        QCOMPARE(ids, expected);
    }

    void valuesOfAPersonWithout()
    {
        // With a Null ID, vl_hodn_all returns exactly one row whose values are null.
        auto q = xProcCall(QStringLiteral("vl_hodn_all"), {Null}, {}, true);
        QVERIFY(q->Fetch());
        QVERIFY(q->IsNull(QStringLiteral("CL_1")));
        QVERIFY(!q->Fetch());
    }
};

QTEST_MAIN(TestMembersDb)
#include "tst_members_db.moc"
