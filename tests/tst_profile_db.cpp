/*
 * Tests the profile procedures directly, without the window. Profile holds the positional
 * arguments of od_oficiality_edit, and readProfile turns the single row of OD_Oficiality_ALL into
 * a column-to-text map. Each test saves a Profile, changes members by SQL or procedure, and
 * compares the map. The map shows officers read back with display names, the contact address
 * following its type, and the older columns derived from the new ones. It also shows an unknown
 * officer refused and a member in office protected from deletion.
 */
#include "TestEnv.h"

#include "db/uDB_FB.h"
#include "db/uProjectDB.h"

#include <QTest>

namespace {

// A member as the member window stores one; returns the ID.
qint64 newMember(const QString& prijmeni, const QString& jmeno, const QVariant& kategorie = QStringLiteral("vedouci"))
{
    // Unlike the window test, the birth number is left empty; the category defaults to the
    // leaders' one.
    auto q = xProcCall(QStringLiteral("cl_clen_new"),
                       {prijmeni, jmeno, QString(), QString(), QString(), DateToSQL(QDate(2015, 9, 1)), false, QString(),
                        kategorie, true, false, QString(), QString(), QString(), QString(), QString(), QString()},
                       {}, true);
    // Throws so a member that failed to be created stops the test instead of yielding a bogus ID.
    if (!q->Fetch())
        throw std::runtime_error("cl_clen_new returned no row");
    return q->GetInteger(QStringLiteral("ID_Clen"));
}

// a must hold at least four entries: street, house number, postcode and city, in that order.
void setResidence(qint64 id, const QStringList& a)
{
    xProcCall(QStringLiteral("CL_Clen_Adresa_EDIT"), {id, QStringLiteral("bydliste"), a[0], a[1], a[2], a[3]});
}

// The 30 values the profile window stores, in its order.
struct Profile
{
    QVariant nazev = QStringLiteral("Oddíl 'Šípek' – Žďár nad Sázavou");
    QVariant evidCislo = 4217;
    QVariant zamereni = QStringLiteral("Turistika a vodáctví");
    // Null until a test picks an existing district from OD_OKRES.
    QVariant idOkres = Null;
    QVariant mesto = QStringLiteral("Žďár nad Sázavou");
    QVariant ico = QStringLiteral("12345678"), dic = QStringLiteral("CZ12345678");
    QVariant datumVznik = DateToSQL(QDate(1991, 4, 17));
    QVariant kctOdbor = QStringLiteral("Odbor Horácko"), kctCislo = QStringLiteral("1108"), idKctOblast = QStringLiteral("62");
    QVariant cisloUctu = QStringLiteral("19-2000145399"), kodBanka = QStringLiteral("0800");
    QVariant www = QStringLiteral("https://sipek.example.cz");
    QVariant sidloUlice = QStringLiteral("Náměstí Republiky"), sidloCP = QStringLiteral("12a"),
             sidloPSC = QStringLiteral("591 01"), sidloMesto = QStringLiteral("Žďár nad Sázavou");
    // Officer IDs start as Null, meaning no officer, which the procedure accepts (see noLeader).
    QVariant vedouci = Null, profese = QStringLiteral("učitelka");
    // kontakt set to a member ID makes the contact type read back as the leader's; with kontakt
    // and jina both Null it reads as the seat.
    QVariant hospodar = Null, kontakt = Null;
    QVariant eurobeds = true;
    QVariant zastupce = Null;
    QVariant logo = QStringLiteral("šípek.png"), email = QStringLiteral("oddil@example.cz");
    // Any non-Null jina, even four empty strings, makes the type read back as another address, as
    // the jina-empty row shows.
    QVariantList jina = {Null, Null, Null, Null};

    QVariantList values() const
    {
        // The order must match the procedure's parameters; the four other-address texts go last.
        return QVariantList {nazev,      evidCislo,  zamereni, idOkres,  mesto,    ico,       dic,      datumVznik,
                             kctOdbor,   kctCislo,   idKctOblast, cisloUctu, kodBanka, www,   sidloUlice, sidloCP,
                             sidloPSC,   sidloMesto, vedouci,  profese,  hospodar, kontakt,   eurobeds, zastupce,
                             logo,       email}
            + jina;
    }
    // A refusal from the procedure surfaces as a thrown TTalbreckDBException, which noLeader
    // catches.
    void save() const { xProcCall(QStringLiteral("od_oficiality_edit"), values()); }
};

// The profile as every window and print reads it: column -> text.
QMap<QString, QString> readProfile()
{
    // Null columns become <null> below, so a test can tell a missing value from empty text.
    static const QStringList columns = {
        QStringLiteral("Nazev"), QStringLiteral("Evidencni_Cislo"), QStringLiteral("Zamereni"), QStringLiteral("ID_Okres"),
        QStringLiteral("ID_Kraj"), QStringLiteral("Mesto"), QStringLiteral("ICO"), QStringLiteral("DIC"),
        QStringLiteral("KCT_Odbor"), QStringLiteral("KCT_Cislo"), QStringLiteral("ID_KCTOblast"),
        QStringLiteral("Cislo_Uctu"), QStringLiteral("Kod_Banka"), QStringLiteral("WWW"), QStringLiteral("Email"),
        QStringLiteral("Eurobeds"), QStringLiteral("Sidlo_Ulice"), QStringLiteral("Sidlo_CP"), QStringLiteral("Sidlo_PSC"),
        QStringLiteral("Sidlo_Mesto"), QStringLiteral("ID_Clen_Vedouci"), QStringLiteral("VEDOUCI_DISPLAYNAME"),
        QStringLiteral("Vedouci_Profese"), QStringLiteral("ID_Clen_Zastupce"), QStringLiteral("ZASTUPCE_DISPLAYNAME"),
        QStringLiteral("ID_Clen_Hospodar"), QStringLiteral("HOSPODAR_DISPLAYNAME"), QStringLiteral("ID_Clen_Kontakt"),
        QStringLiteral("KONTAKT_DISPLAYNAME"), QStringLiteral("KONTAKTNI_ADRESA_TYP"), QStringLiteral("KONTAKTNI_ADRESA_ULICE"),
        QStringLiteral("KONTAKTNI_ADRESA_CP"), QStringLiteral("KONTAKTNI_ADRESA_PSC"), QStringLiteral("KONTAKTNI_ADRESA_MESTO"),
        QStringLiteral("LOGO"), QStringLiteral("PravniForma"), QStringLiteral("Ulice"), QStringLiteral("PSC"),
        QStringLiteral("Ucet"), QStringLiteral("Predseda")};
    auto q = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
    if (!q->Fetch())
        throw std::runtime_error("OD_Oficiality_ALL returned no row");
    QMap<QString, QString> row;
    for (const QString& c : columns)
        row[c] = q->IsNull(c) ? QStringLiteral("<null>") : q->GetText(c);
    // Read as a date and written in ISO form, so the comparison does not depend on how the
    // database formats dates.
    row[QStringLiteral("Datum_Vznik")] = q->GetDate(QStringLiteral("Datum_Vznik")).toString(Qt::ISODate);
    // A second row would mean the profile is not unique, which every reader of it assumes.
    if (q->Fetch())
        throw std::runtime_error("OD_Oficiality_ALL returned more than one row");
    return row;
}

// The order matches the expected lists in contactAddress_data.
QStringList contactOf(const QMap<QString, QString>& p)
{
    return {p[QStringLiteral("KONTAKTNI_ADRESA_ULICE")], p[QStringLiteral("KONTAKTNI_ADRESA_CP")],
            p[QStringLiteral("KONTAKTNI_ADRESA_PSC")], p[QStringLiteral("KONTAKTNI_ADRESA_MESTO")]};
}

} // namespace

class TestProfileDb : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // Every value the window stores comes back under its column, the officers
    // with their names, and the columns the older prints read follow the new ones.
    void roundTrip()
    {
        // A converted database keeps its older values; they are printed until the profile is saved.
        xSQLOpen(QStringLiteral("update OD_Oficiality set Ulice = 'Stará 1', PSC = '100 00', Ucet = '111/0100', "
                                "Predseda = 'Jan Starý'"),
                 false);
        // Before any save, the older columns still hold the values a converted database brought
        // along.
        auto before = readProfile();
        QCOMPARE(before[QStringLiteral("Ulice")], QStringLiteral("Stará 1"));
        QCOMPARE(before[QStringLiteral("PSC")], QStringLiteral("100 00"));
        QCOMPARE(before[QStringLiteral("Ucet")], QStringLiteral("111/0100"));
        QCOMPARE(before[QStringLiteral("Predseda")], QStringLiteral("Jan Starý"));

        // The first district outside region 1, with its region kept to check the derived ID_Kraj.
        auto okres = xSQLOpen(QStringLiteral("select first 1 ID, ID_Kraj from OD_OKRES where ID_Kraj <> 1 order by ID"), true);
        QVERIFY(okres->Fetch());
        const qint64 idOkres = okres->GetInteger(QStringLiteral("ID"));
        const QString idKraj = okres->GetText(QStringLiteral("ID_Kraj"));
        // Releases the query before the procedures below run.
        okres.reset();

        Profile p;
        p.idOkres = idOkres;
        // An apostrophe and a hyphen in the surname check that the display name is built without
        // breaking on quotes.
        p.vedouci = newMember(QStringLiteral("O'Brien-Šťastná"), QStringLiteral("Žofie"));
        p.zastupce = newMember(QStringLiteral("Čermák"), QStringLiteral("Jiří"));
        // A treasurer outside the leaders' category is accepted.
        p.hospodar = newMember(QStringLiteral("Řezníčková"), QStringLiteral("Ludmila"), QStringLiteral("ostatni"));
        p.save();

        const auto got = readProfile();
        // The older columns are derived: Ulice joins seat street and number with a space, and Ucet
        // joins account and bank code with a slash, giving the account followed by /0800.
        const QMap<QString, QString> expected {
            {QStringLiteral("Nazev"), QStringLiteral("Oddíl 'Šípek' – Žďár nad Sázavou")},
            {QStringLiteral("Evidencni_Cislo"), QStringLiteral("4217")},
            {QStringLiteral("Zamereni"), QStringLiteral("Turistika a vodáctví")},
            {QStringLiteral("ID_Okres"), QString::number(idOkres)},
            {QStringLiteral("ID_Kraj"), idKraj},
            {QStringLiteral("Mesto"), QStringLiteral("Žďár nad Sázavou")},
            {QStringLiteral("ICO"), QStringLiteral("12345678")},
            {QStringLiteral("DIC"), QStringLiteral("CZ12345678")},
            {QStringLiteral("Datum_Vznik"), QStringLiteral("1991-04-17")},
            {QStringLiteral("KCT_Odbor"), QStringLiteral("Odbor Horácko")},
            {QStringLiteral("KCT_Cislo"), QStringLiteral("1108")},
            {QStringLiteral("ID_KCTOblast"), QStringLiteral("62")},
            {QStringLiteral("Cislo_Uctu"), QStringLiteral("19-2000145399")},
            {QStringLiteral("Kod_Banka"), QStringLiteral("0800")},
            {QStringLiteral("WWW"), QStringLiteral("https://sipek.example.cz")},
            {QStringLiteral("Email"), QStringLiteral("oddil@example.cz")},
            {QStringLiteral("Eurobeds"), QStringLiteral("1")},
            {QStringLiteral("Sidlo_Ulice"), QStringLiteral("Náměstí Republiky")},
            {QStringLiteral("Sidlo_CP"), QStringLiteral("12a")},
            {QStringLiteral("Sidlo_PSC"), QStringLiteral("591 01")},
            {QStringLiteral("Sidlo_Mesto"), QStringLiteral("Žďár nad Sázavou")},
            {QStringLiteral("ID_Clen_Vedouci"), p.vedouci.toString()},
            {QStringLiteral("VEDOUCI_DISPLAYNAME"), QStringLiteral("O'Brien-Šťastná Žofie")},
            {QStringLiteral("Vedouci_Profese"), QStringLiteral("učitelka")},
            {QStringLiteral("ID_Clen_Zastupce"), p.zastupce.toString()},
            {QStringLiteral("ZASTUPCE_DISPLAYNAME"), QStringLiteral("Čermák Jiří")},
            {QStringLiteral("ID_Clen_Hospodar"), p.hospodar.toString()},
            {QStringLiteral("HOSPODAR_DISPLAYNAME"), QStringLiteral("Řezníčková Ludmila")},
            {QStringLiteral("ID_Clen_Kontakt"), QStringLiteral("<null>")},
            {QStringLiteral("KONTAKT_DISPLAYNAME"), QString()},
            {QStringLiteral("KONTAKTNI_ADRESA_TYP"), QStringLiteral("sidlo")},
            {QStringLiteral("KONTAKTNI_ADRESA_ULICE"), QStringLiteral("Náměstí Republiky")},
            {QStringLiteral("KONTAKTNI_ADRESA_CP"), QStringLiteral("12a")},
            {QStringLiteral("KONTAKTNI_ADRESA_PSC"), QStringLiteral("591 01")},
            {QStringLiteral("KONTAKTNI_ADRESA_MESTO"), QStringLiteral("Žďár nad Sázavou")},
            {QStringLiteral("LOGO"), QStringLiteral("šípek.png")},
            {QStringLiteral("PravniForma"), QStringLiteral("<null>")},
            // What the older prints read.
            {QStringLiteral("Ulice"), QStringLiteral("Náměstí Republiky 12a")},
            {QStringLiteral("PSC"), QStringLiteral("591 01")},
            {QStringLiteral("Ucet"), QStringLiteral("19-2000145399/0800")},
            {QStringLiteral("Predseda"), QStringLiteral("O'Brien-Šťastná Žofie")},
        };
        // The key is appended on both sides so a failing QCOMPARE names the column; a column
        // absent from the map shows as <missing>.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(got.value(it.key(), QStringLiteral("<missing>")) + QLatin1Char(' ') + it.key(),
                     it.value() + QLatin1Char(' ') + it.key());

        // Saving again with empty texts and no flag stores them so, and a
        // district no longer known gives no region rather than an error.
        p.eurobeds = false;
        p.www = QString();
        // No district has this ID, so ID_Kraj must read back as Null and the save must not fail.
        p.idOkres = 99999;
        p.save();
        const auto again = readProfile();
        QCOMPARE(again[QStringLiteral("Eurobeds")], QStringLiteral("0"));
        QCOMPARE(again[QStringLiteral("WWW")], QString());
        QCOMPARE(again[QStringLiteral("ID_Kraj")], QStringLiteral("<null>"));
    }

    void contactAddress_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("typ");
        // The expected address is the one read after the leader's residence has changed.
        QTest::addColumn<QStringList>("expected"); // read after the leader moved

        const QStringList moved {QStringLiteral("Dlouhá"), QStringLiteral("7"), QStringLiteral("602 00"), QStringLiteral("Brno")};
        const QStringList seat {QStringLiteral("Náměstí Republiky"), QStringLiteral("12a"), QStringLiteral("591 01"),
                                QStringLiteral("Žďár nad Sázavou")};
        // For the leader's address the stored row tracks the residence, so the moved address is
        // expected, not the one at save time.
        QTest::newRow("the leader's, following the leader") << "vedouci" << "vedouci" << moved;
        QTest::newRow("the seat") << "sidlo" << "sidlo" << seat;
        QTest::newRow("another one") << "jina" << "jina"
                                     << QStringList {QStringLiteral("K Lesu"), QStringLiteral("3"), QStringLiteral("250 01"),
                                                     QStringLiteral("Brandýs")};
        // Four empty strings still count as another address, so the type is jina and every field
        // is empty.
        QTest::newRow("another one, left empty") << "jina-empty" << "jina"
                                                 << QStringList {QString(), QString(), QString(), QString()};
    }

    // Whose address is the contact address is read back as chosen, and the
    // leader's is the leader's current residence, not a copy.
    void contactAddress()
    {
        QFETCH(QString, choice);
        QFETCH(QString, typ);
        QFETCH(QStringList, expected);

        Profile p;
        // The leader is used in every row, so only the contact choice differs between rows.
        const qint64 leader = newMember(QStringLiteral("Novotná"), QStringLiteral("Eva"));
        setResidence(leader, {QStringLiteral("Krátká"), QStringLiteral("1"), QStringLiteral("591 02"), QStringLiteral("Sázava")});
        p.vedouci = leader;
        // sidlo leaves kontakt and jina Null, which the procedure stores as the seat.
        if (choice == QLatin1String("vedouci"))
            p.kontakt = leader;
        else if (choice == QLatin1String("jina"))
            p.jina = {QStringLiteral("K Lesu"), QStringLiteral("3"), QStringLiteral("250 01"), QStringLiteral("Brandýs")};
        else if (choice == QLatin1String("jina-empty"))
            p.jina = {QString(), QString(), QString(), QString()};
        p.save();
        // Moved after saving: only the leader row should see the change.
        setResidence(leader, {QStringLiteral("Dlouhá"), QStringLiteral("7"), QStringLiteral("602 00"), QStringLiteral("Brno")});

        const auto got = readProfile();
        QCOMPARE(got[QStringLiteral("KONTAKTNI_ADRESA_TYP")], typ);
        QCOMPARE(contactOf(got), expected);
        // Only a contact member has a display name; the other choices read it as empty.
        QCOMPARE(got[QStringLiteral("KONTAKT_DISPLAYNAME")],
                 choice == QLatin1String("vedouci") ? QStringLiteral("Novotná Eva") : QString());
    }

    // A new database and a profile saved with "<žádný>" read as empty
    // officers without an error; an officer not in the register is refused
    // and the stored profile stays as it was.
    void noLeader()
    {
        // A new database may hold either empty text or Null in these columns, so both are
        // accepted.
        auto fresh = readProfile();
        for (const char* c : {"VEDOUCI_DISPLAYNAME", "ZASTUPCE_DISPLAYNAME", "HOSPODAR_DISPLAYNAME", "KONTAKT_DISPLAYNAME",
                              "Predseda", "KONTAKTNI_ADRESA_ULICE", "KONTAKTNI_ADRESA_MESTO"})
            QVERIFY2(fresh[QString::fromLatin1(c)].isEmpty() || fresh[QString::fromLatin1(c)] == QLatin1String("<null>"), c);
        QCOMPARE(fresh[QStringLiteral("ID_Clen_Vedouci")], QStringLiteral("<null>"));
        // The contact type already defaults to the seat before any save.
        QCOMPARE(fresh[QStringLiteral("KONTAKTNI_ADRESA_TYP")], QStringLiteral("sidlo"));

        Profile p;
        // Saving the defaults stores no officers, and the older Predseda column then reads as
        // Null.
        p.save();
        auto got = readProfile();
        QCOMPARE(got[QStringLiteral("ID_Clen_Vedouci")], QStringLiteral("<null>"));
        QCOMPARE(got[QStringLiteral("VEDOUCI_DISPLAYNAME")], QString());
        QCOMPARE(got[QStringLiteral("Predseda")], QStringLiteral("<null>"));
        QCOMPARE(got[QStringLiteral("Nazev")], QStringLiteral("Oddíl 'Šípek' – Žďár nad Sázavou"));

        Profile wrong;
        wrong.nazev = QStringLiteral("Jiný");
        // An ID with no member behind it, which the save must refuse.
        wrong.hospodar = 987654;
        try {
            wrong.save();
            QFAIL("an officer who is not in the register was stored");
        } catch (const TTalbreckDBException& e) {
            // The test expects severity 3 together with a message naming the missing officer.
            QCOMPARE(e.Severity(), 3);
            QCOMPARE(e.Description(), QStringLiteral("Hospodář již v evidenci není."));
        }
        // The refused save changed nothing: the name from the earlier save is still stored.
        QCOMPARE(readProfile()[QStringLiteral("Nazev")], QStringLiteral("Oddíl 'Šípek' – Žďár nad Sázavou"));
    }

    // An officer whose category changed or whose membership ended stays
    // stored, is read back and kept by the next save; a member in office is
    // not deleted, so the office never empties unseen.
    void officerNoLongerQualifying()
    {
        Profile p;
        p.vedouci = newMember(QStringLiteral("Dvořák"), QStringLiteral("Petr"));
        p.zastupce = newMember(QStringLiteral("Malá"), QStringLiteral("Anna"));
        // The leader is also the contact person, to check that this link survives his change of
        // category.
        p.kontakt = p.vedouci;
        p.save();

        // The leader is no longer of the leaders' category, the deputy no longer a member.
        xSQLOpen(QStringLiteral("update CL_CLEN set ID_Kategorie = 'ostatni' where ID = ") + p.vedouci.toString(), false);
        // Ends the deputy's membership and clears his category.
        xSQLOpen(QStringLiteral("update CL_CLEN set Clen = 0, ID_Kategorie = null where ID = ") + p.zastupce.toString(), false);
        p.nazev = QStringLiteral("Přejmenovaný oddíl");
        // Saving again with the same officers must succeed and keep both of them.
        p.save();

        const auto got = readProfile();
        QCOMPARE(got[QStringLiteral("Nazev")], QStringLiteral("Přejmenovaný oddíl"));
        QCOMPARE(got[QStringLiteral("ID_Clen_Vedouci")], p.vedouci.toString());
        QCOMPARE(got[QStringLiteral("VEDOUCI_DISPLAYNAME")], QStringLiteral("Dvořák Petr"));
        QCOMPARE(got[QStringLiteral("ID_Clen_Zastupce")], p.zastupce.toString());
        QCOMPARE(got[QStringLiteral("ZASTUPCE_DISPLAYNAME")], QStringLiteral("Malá Anna"));
        QCOMPARE(got[QStringLiteral("KONTAKTNI_ADRESA_TYP")], QStringLiteral("vedouci"));

        for (const QVariant& officer : {p.vedouci, p.zastupce}) {
            // CL_Clen_CANDEL answers with Lze 0 and a reason naming the profile for every officer.
            auto c = xProcCall(QStringLiteral("CL_Clen_CANDEL"), {officer}, {}, true);
            QVERIFY(c->Fetch());
            QCOMPARE(c->GetInteger(QStringLiteral("Lze")), 0);
            QVERIFY(c->GetText(QStringLiteral("Duvod")).contains(QStringLiteral("oficialitách")));
            // The cursor is released before the delete procedure is called.
            c.reset();
            // Deleting must also be refused with this message, so an office is never emptied
            // without the profile being changed.
            QVERIFY_REFUSED(QStringLiteral("Člen je uveden v oficialitách oddílu (vedoucí, zástupce, hospodář nebo kontaktní osoba). Nejprve jej tam nahraďte."), xProcCall(QStringLiteral("cl_clen_del"), {officer}));
        }
        // The refused delete left the deputy in place.
        QCOMPARE(readProfile()[QStringLiteral("ZASTUPCE_DISPLAYNAME")], QStringLiteral("Malá Anna"));

        // Once replaced, the former deputy may go.
        p.zastupce = Null;
        // Once the profile no longer names her, nothing keeps the former deputy from being
        // deleted.
        p.save();
        // Found by surname, which only this member has in this test.
        const qint64 former = QueryInt(QStringLiteral("select ID from CL_CLEN where Prijmeni = 'Malá'"));
        xProcCall(QStringLiteral("cl_clen_del"), {former});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN where Prijmeni = 'Malá'")), 0);
    }
};

// QTEST_MAIN provides main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestProfileDb)
#include "tst_profile_db.moc"
