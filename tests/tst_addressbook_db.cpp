#include "TestEnv.h"

#include "db/uDB_FB.h"
#include "db/uProjectDB.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The 13 values the contact window stores, in its order: the town comes
// before the postcode.
struct Contact
{
    QString jmeno, ulice, cp, mesto, psc;
    QVariant okres = Null;
    QString cisloUctu, kodBanka, ic, dic;
    QVariant typ = Null;
    QString poznamka;
    QVariant druh = Null;

    QVariantList values() const
    {
        return {jmeno, ulice, cp, mesto, psc, okres, cisloUctu, kodBanka, ic, dic, typ, poznamka, druh};
    }
};

qint64 newContact(const Contact& c)
{
    auto q = xProcCall(QStringLiteral("pu_kontakt_new"), c.values(), {}, true);
    if (!q->Fetch())
        throw std::runtime_error("pu_kontakt_new returned no row");
    return q->GetInteger(QStringLiteral("ID_Kontakt"));
}

// The stored contact read back as the 13 values, kind and type as stored.
QVariantList storedValues(qint64 id)
{
    auto q = xProcCall(QStringLiteral("pu_kontakt_detail"), {id}, {}, true);
    if (!q->Fetch())
        return {};
    QVariantList v;
    for (const char* column : {"Jmeno", "Ulice", "CP", "Mesto", "PSC"})
        v << q->GetText(QLatin1String(column));
    v << (q->IsNull(QStringLiteral("ID_Okres")) ? Null : QVariant(q->GetInteger(QStringLiteral("ID_Okres"))));
    for (const char* column : {"Cislo_Uctu", "Kod_Banka", "IC", "DIC"})
        v << q->GetText(QLatin1String(column));
    v << q->GetInteger(QStringLiteral("ID_Kontakt_Typ")) << q->GetText(QStringLiteral("Poznamka"))
      << q->GetText(QStringLiteral("ID_Druh"));
    return v;
}

qint64 districtId(const QString& name)
{
    auto q = xSQLOpen(QStringLiteral("select ID from OD_OKRES where DisplayName = ") + SqlQuoted(name), true);
    return q->Fetch() ? q->GetInteger(QStringLiteral("ID")) : 0;
}

qint64 count(const QString& table)
{
    auto q = xSQLOpen(QStringLiteral("select count(*) as N from ") + table, true);
    q->Fetch();
    return q->GetInteger(QStringLiteral("N"));
}

QStringList contactNames(const QVariantList& filter)
{
    QStringList names;
    auto q = xProcCall(QStringLiteral("pu_kontakt_all"), filter, QStringLiteral("order by DisplayName COLLATE PXW_CSY"), true);
    while (q->Fetch())
        names << q->GetText(QStringLiteral("Jmeno"));
    return names;
}

QStringList districts(const QVariantList& args)
{
    QStringList names;
    auto q = xProcCall(QStringLiteral("od_okres_all"), args, {}, true);
    while (q->Fetch())
        names << q->GetText(QStringLiteral("DisplayName"));
    return names;
}

} // namespace

class TestAddressBookDb : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // Every value comes back where it was put, through a new contact and an
    // edit of it; the list shows the address and the kind by name.
    void contactRoundTrip()
    {
        Contact c {QStringLiteral("O'Brien & Šťastný, s. r. o."), QStringLiteral("Náměstí Svornosti"), QStringLiteral("12a"),
                   QStringLiteral("Český Krumlov"), QStringLiteral("381 01"), districtId(QStringLiteral("Český Krumlov")),
                   QStringLiteral("19-2000145399"), QStringLiteral("0800"), QStringLiteral("12345678"),
                   QStringLiteral("CZ12345678"), 2, QStringLiteral("Platí \"vždy\" do 14 dnů; ' a ''."),
                   QStringLiteral("dodavatel")};
        QVERIFY(c.okres.toLongLong() > 0);
        const qint64 id = newContact(c);
        QVERIFY(id > 0);
        QCOMPARE(storedValues(id), c.values());

        auto q = xProcCall(QStringLiteral("pu_kontakt_detail"), {id}, {}, true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetText(QStringLiteral("DisplayName")), c.jmeno);
        QCOMPARE(q->GetText(QStringLiteral("Kontakt_Typ")), QStringLiteral("firma"));
        QCOMPARE(q->GetText(QStringLiteral("Kraj")), QStringLiteral("Jihočeský kraj"));
        QCOMPARE(q->GetText(QStringLiteral("Okres")), QStringLiteral("Český Krumlov"));
        QCOMPARE(q->GetText(QStringLiteral("Adresa")), QStringLiteral("Náměstí Svornosti 12a, 381 01 Český Krumlov"));
        QCOMPARE(q->GetText(QStringLiteral("Druh")), QStringLiteral("dodavatel"));

        Contact e {QStringLiteral("Řeznictví U Čížků"), QString(), QString(), QStringLiteral("Brno"), QStringLiteral("602 00"),
                   Null, QString(), QString(), QStringLiteral("850315/1239"), QString(), 5, QString(),
                   QStringLiteral("odberatel")};
        QVariantList edit {id};
        edit << e.values();
        xProcCall(QStringLiteral("pu_kontakt_edit"), edit);
        QCOMPARE(storedValues(id), e.values());

        auto row = xProcCall(QStringLiteral("pu_kontakt_all"), {QString(), Null, Null}, {}, true);
        QVERIFY(row->Fetch());
        QCOMPARE(row->GetInteger(QStringLiteral("ID")), id);
        QCOMPARE(row->GetText(QStringLiteral("Adresa")), QStringLiteral("602 00 Brno"));
        QCOMPARE(row->GetText(QStringLiteral("Kontakt_Typ")), QStringLiteral("úřad"));
        QCOMPARE(row->GetText(QStringLiteral("Druh")), QStringLiteral("odběratel"));
        QVERIFY(!row->Fetch());
    }

    // A contact stored without kind or type (a partner added from a
    // document's picker) is "neurčen" in both.
    void newContactDefaultsToNotSet()
    {
        const qint64 id = newContact(Contact {QStringLiteral("Nový partner")});
        auto q = xProcCall(QStringLiteral("pu_kontakt_detail"), {id}, {}, true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetText(QStringLiteral("ID_Druh")), QStringLiteral("neurcen"));
        QCOMPARE(q->GetText(QStringLiteral("Druh")), QStringLiteral("neurčen"));
        QCOMPARE(q->GetInteger(QStringLiteral("ID_Kontakt_Typ")), 1);
        QCOMPARE(q->GetText(QStringLiteral("Kontakt_Typ")), QStringLiteral("neurčen"));
        QVERIFY(q->IsNull(QStringLiteral("ID_Okres")));
        QVERIFY(q->IsNull(QStringLiteral("ID_Kraj")));
    }

    void listFilters_data()
    {
        QTest::addColumn<QVariantList>("filter");
        QTest::addColumn<QStringList>("names");
        const QVariantList all {QString(), Null, Null};
        QTest::newRow("everyone") << all << QStringList {"Alfa", "Beta", "Delta", "Gama"};
        QTest::newRow("suppliers and those not set") << QVariantList {QString(), Null, "dodavatel"}
                                                     << QStringList {"Alfa", "Delta", "Gama"};
        QTest::newRow("customers and those not set") << QVariantList {QString(), Null, "odberatel"}
                                                     << QStringList {"Beta", "Gama"};
        QTest::newRow("not set only") << QVariantList {QString(), Null, "neurcen"} << QStringList {"Gama"};
        QTest::newRow("by type") << QVariantList {QString(), 2, Null} << QStringList {"Alfa"};
        QTest::newRow("type and kind") << QVariantList {QString(), 2, "odberatel"} << QStringList {};
        QTest::newRow("name, any letter case") << QVariantList {"LF", Null, Null} << QStringList {"Alfa"};
        QTest::newRow("town") << QVariantList {"plzeň", Null, Null} << QStringList {"Beta"};
        QTest::newRow("town without accents") << QVariantList {"PLZEN", Null, Null} << QStringList {"Beta"};
        QTest::newRow("start of the IČ") << QVariantList {"4567", Null, Null} << QStringList {"Delta"};
        QTest::newRow("inside the IČ is no match") << QVariantList {"5678", Null, Null} << QStringList {};
    }

    void listFilters()
    {
        QFETCH(QVariantList, filter);
        QFETCH(QStringList, names);
        Contact alfa {QStringLiteral("Alfa")};
        alfa.typ = 2;
        alfa.druh = QStringLiteral("dodavatel");
        Contact beta {QStringLiteral("Beta")};
        beta.mesto = QStringLiteral("Plzeň");
        beta.druh = QStringLiteral("odberatel");
        Contact gama {QStringLiteral("Gama")};
        Contact delta {QStringLiteral("Delta")};
        delta.ic = QStringLiteral("45678");
        delta.druh = QStringLiteral("dodavatel");
        for (const Contact& c : {alfa, beta, gama, delta})
            newContact(c);
        QCOMPARE(contactNames(filter), names);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("message");
        auto with = [](auto change) {
            Contact c {QStringLiteral("Partner")};
            change(c);
            return c.values();
        };
        QTest::newRow("blank name") << "pu_kontakt_new" << with([](Contact& c) { c.jmeno = QStringLiteral("  "); })
                                    << "Jméno kontaktu musí být vyplněno.";
        QTest::newRow("unknown kind") << "pu_kontakt_new" << with([](Contact& c) { c.druh = QStringLiteral("zákazník"); })
                                      << "Neznámý druh kontaktu \"zákazník\".";
        QTest::newRow("unknown type") << "pu_kontakt_new" << with([](Contact& c) { c.typ = 99; }) << "Neznámý typ kontaktu.";
        QTest::newRow("unknown district") << "pu_kontakt_new" << with([](Contact& c) { c.okres = 999; }) << "Neznámý okres.";
        QTest::newRow("postcode too long") << "pu_kontakt_new"
                                           << with([](Contact& c) { c.psc = QStringLiteral("381 01 Český Krumlov"); })
                                           << "Údaj \"PSČ\" může mít nejvýše 10 znaků, zadáno je 20.";
        QVariantList missing {999};
        missing << with([](Contact&) {});
        QTest::newRow("edit of a deleted contact") << "pu_kontakt_edit" << missing << "Kontakt již v adresáři není.";
        QTest::newRow("delete of a deleted contact") << "pu_kontakt_del" << QVariantList {999} << "Kontakt již v adresáři není.";
    }

    // Refused with the reason, and nothing stored.
    void refusals()
    {
        QFETCH(QString, procedure);
        QFETCH(QVariantList, values);
        QFETCH(QString, message);
        const qint64 id = newContact(Contact {QStringLiteral("Existující")});
        try {
            xProcCall(procedure, values, {}, procedure.endsWith(QLatin1String("_new")));
            QFAIL("the call must be refused");
        } catch (const TTalbreckDBException& e) {
            QCOMPARE(e.Severity(), 3);
            QCOMPARE(e.Description(), message);
        }
        QCOMPARE(count(QStringLiteral("PU_KONTAKT")), 1);
        QCOMPARE(storedValues(id).value(0).toString(), QStringLiteral("Existující"));
    }

    // Nothing refers to a contact yet, so any stored one may be deleted; a
    // deleted one is no longer offered, and a null ID deletes nothing.
    void deletion()
    {
        const qint64 keep = newContact(Contact {QStringLiteral("Zůstává")});
        const qint64 id = newContact(Contact {QStringLiteral("Odchází")});
        auto candel = [](qint64 which) {
            auto q = xProcCall(QStringLiteral("PU_KONTAKT_CANDEL"), {which}, {}, true);
            return q->Fetch() ? q->GetInteger(QStringLiteral("SMAZAT")) : -1;
        };
        QCOMPARE(candel(id), 1);
        xProcCall(QStringLiteral("pu_kontakt_del"), {Null});
        xProcCall(QStringLiteral("pu_kontakt_del"), {id});
        QCOMPARE(candel(id), 0);
        QCOMPARE(candel(keep), 1);
        QCOMPARE(contactNames({QString(), Null, Null}), QStringList {QStringLiteral("Zůstává")});
    }

    // The regions and districts as the country has them, the default type,
    // and new entries numbered after the built-in ones.
    void codeLists()
    {
        QCOMPARE(count(QStringLiteral("OD_KRAJ where Aktivni = 1 and System = 1")), 14);
        QCOMPARE(count(QStringLiteral("OD_OKRES where Aktivni = 1 and System = 1")), 77);
        QList<qint64> perRegion;
        auto q = xSQLOpen(QStringLiteral("select count(o.ID) as N from OD_KRAJ k left join OD_OKRES o on o.ID_Kraj = k.ID "
                                         "group by k.ID order by k.ID"),
                          true);
        while (q->Fetch())
            perRegion << q->GetInteger(QStringLiteral("N"));
        QCOMPARE(perRegion, (QList<qint64> {1, 12, 7, 7, 3, 7, 4, 5, 4, 5, 7, 5, 4, 6}));
        QCOMPARE(districts({1}), QStringList {QStringLiteral("Hlavní město Praha")});
        QCOMPARE(districts({5}), (QStringList {"Cheb", "Karlovy Vary", "Sokolov"}));
        QCOMPARE(districts({Null}).size(), 77);

        auto typ = xSQLOpen(QStringLiteral("select DisplayName, System from PU_KONTAKT_TYP where ID = 1"), true);
        QVERIFY(typ->Fetch());
        QCOMPARE(typ->GetText(QStringLiteral("DisplayName")), QStringLiteral("neurčen"));
        QCOMPARE(typ->GetInteger(QStringLiteral("System")), 1);

        xSQLOpen(QStringLiteral("insert into OD_KRAJ (DisplayName) values ('Nový kraj')"), false);
        xSQLOpen(QStringLiteral("insert into PU_KONTAKT_TYP (DisplayName) values ('Dodavatel energií')"), false);
        QCOMPARE(QueryInt(QStringLiteral("select ID from OD_KRAJ where DisplayName = 'Nový kraj' and Aktivni = 1")), 15);
        QCOMPARE(QueryInt(QStringLiteral("select ID from PU_KONTAKT_TYP where DisplayName = 'Dodavatel energií' and Aktivni = 1")), 6);
    }

    // The banks are keyed by their four-digit codes, each once, each named.
    void bankCodes()
    {
        QSet<QString> codes;
        auto q = xSQLOpen(QStringLiteral("select ID, DisplayName from OD_BANKA where Aktivni = 1 and System = 1"), true);
        const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
        while (q->Fetch()) {
            const QString code = q->GetText(QStringLiteral("ID"));
            QVERIFY2(fourDigits.match(code).hasMatch(), qPrintable(code));
            QVERIFY2(!codes.contains(code), qPrintable(code));
            QVERIFY2(!q->GetText(QStringLiteral("DisplayName")).trimmed().isEmpty(), qPrintable(code));
            codes.insert(code);
        }
        QVERIFY(codes.size() >= 56);
        for (const char* code : {"0100", "0300", "0800", "2010", "5500", "8500"})
            QVERIFY2(codes.contains(QLatin1String(code)), code);
    }

    // A district deleted after a contact chose it stays offered to that contact.
    void deletedDistrictStaysShownWhenAsked()
    {
        const qint64 cheb = districtId(QStringLiteral("Cheb"));
        xSQLOpen(QStringLiteral("update OD_OKRES set Aktivni = 0 where DisplayName = 'Cheb'"), false);
        QCOMPARE(districts({5}), (QStringList {"Karlovy Vary", "Sokolov"}));
        QCOMPARE(districts({5, cheb}), (QStringList {"Cheb", "Karlovy Vary", "Sokolov"}));
        Contact c {QStringLiteral("Lázně")};
        c.okres = cheb;
        const qint64 id = newContact(c);
        auto q = xProcCall(QStringLiteral("pu_kontakt_detail"), {id}, {}, true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetText(QStringLiteral("Okres")), QStringLiteral("Cheb"));
        QCOMPARE(q->GetInteger(QStringLiteral("ID_Kraj")), 5);
    }
};

QTEST_MAIN(TestAddressBookDb)
#include "tst_addressbook_db.moc"
