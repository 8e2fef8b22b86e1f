/*
 * Exercises the event stored procedures directly against the test database, with no window
 * involved. The procedures cover the period and place filters of the event lists, storing, reading
 * back and refusing event edits, participant rows, grant category counts and photo ordering.
 * Helpers in the anonymous namespace create events and people through the same procedures, then
 * read cursors back as string lists or joined strings so each check is a single comparison. The
 * counts the tests compare assume each slot starts without events, people or photos from other
 * slots.
 */
#include "TestEnv.h"

#include "db/uDB_FB.h"
#include "db/uProjectDB.h"

#include <QTest>

namespace {

// Creates an event through ak_akce_new and returns its ID_Akce. An invalid to date is passed as
// Null, so the event has no end. The two empty strings leave the remaining text fields blank, and
// leader defaults to Null, meaning no leader.
qint64 newEvent(const QString& name, const QString& place, const QDate& from, const QDate& to, const QVariant& leader = Null)
{
    auto q = xProcCall(QStringLiteral("ak_akce_new"),
                       {name, place, DateToSQL(from), to.isValid() ? QVariant(DateToSQL(to)) : Null, QString(), QString(), leader},
                       {}, true);
    // A create that yields no row throws, so the test stops here instead of carrying an ID read
    // from an empty cursor into later calls.
    if (!q->Fetch())
        throw std::runtime_error("ak_akce_new returned no row");
    return q->GetInteger(QStringLiteral("ID_Akce"));
}

// Registers a member with the first name fixed as "Jan", which is why every display name checked
// below ends in " Jan". The birth date comes from rc: the participants test reads "850315/1239"
// back as 1985-03-15 and "100315/1236" as 2010-03-15.
qint64 newPerson(const QString& surname, const QString& rc, const QString& category)
{
    auto q = xProcCall(QStringLiteral("cl_clen_new"),
                       {surname, QStringLiteral("Jan"), QString(), rc, QString(), DateToSQL(QDate(2020, 1, 1)), false, QString(),
                        category, true, false, QString(), QString(), QString(), QString(), QString(), QString()},
                       {}, true);
    q->Fetch();
    return q->GetInteger(QStringLiteral("ID_Clen"));
}

// Drains the cursor and returns one column per row, in the order the procedure returns them. With
// no rows the list is empty.
QStringList names(TSQLDBPtr q, const QString& column = QStringLiteral("DisplayName"))
{
    QStringList out;
    while (q->Fetch())
        out << q->GetText(column);
    return out;
}

// An invalid QDate becomes Null, which the list procedures take as an open bound on that side of
// the period.
QVariant dateArg(const QDate& d)
{
    return d.isValid() ? QVariant(DateToSQL(d)) : Null;
}

// The stored counts of an event as "category=count" in the categories' order.
QString storedCounts(qint64 event)
{
    // Yields an empty string when the event has no stored rows, which the tests compare against
    // QString().
    QStringList out;
    auto q = xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_ALL"), {event}, {}, true);
    while (q->Fetch())
        out << q->GetText(QStringLiteral("ID_KATEGORIEDOTACNI")) + QLatin1Char('=') + q->GetText(QStringLiteral("Pocet"));
    return out.join(QLatin1Char(' '));
}

// Shows both the row order and each stored Poradi value as "name:position", for example "a:1 b:2".
// A check then catches a gap or a duplicate position, not only a wrong order.
QString photoOrder(qint64 event)
{
    QStringList out;
    auto q = xProcCall(QStringLiteral("ak_fotky_all"), {event}, {}, true);
    while (q->Fetch())
        out << q->GetText(QStringLiteral("DisplayName")) + QLatin1Char(':') + q->GetText(QStringLiteral("Poradi"));
    return out.join(QLatin1Char(' '));
}

// Searches the event's photos by display name and returns 0 when none matches, so a later call
// receives 0 as the ID.
qint64 photoId(qint64 event, const QString& name)
{
    auto q = xProcCall(QStringLiteral("ak_fotky_all"), {event}, {}, true);
    while (q->Fetch())
        if (q->GetText(QStringLiteral("DisplayName")) == name)
            return q->GetInteger(QStringLiteral("ID"));
    return 0;
}

} // namespace

// Each slot creates its own people and events through the helpers above; the _data slots feed one
// row per case into the slot of the same name.
class TestEventsDb : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // The one period rule, for the list, the person's events and the years offered.
    void periodRule_data()
    {
        // An invalid from or to leaves that side of the period open, and an empty place means any
        // place. Expected names are compared after sorting, so their order here does not matter.
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("expected");

        // periodRule creates three events: Silvestr from 2026-12-30 to 2027-01-02 at Sázava,
        // Schůzka on 2026-07-01 with no end at Klubovna, and Jarní vandr from 2027-03-01 to 03-05
        // at Sázava. A row matches when the event's span overlaps the period.
        const QStringList all = {QStringLiteral("Silvestr"), QStringLiteral("Schůzka"), QStringLiteral("Jarní vandr")};
        QTest::newRow("open period") << QDate() << QDate() << QString() << all;
        QTest::newRow("2026: New Year's trip starts in it") << QDate(2026, 1, 1) << QDate(2026, 12, 31) << QString()
                                                          << QStringList{QStringLiteral("Silvestr"), QStringLiteral("Schůzka")};
        QTest::newRow("2027: New Year's trip ends in it") << QDate(2027, 1, 1) << QDate(2027, 12, 31) << QString()
                                                        << QStringList{QStringLiteral("Silvestr"), QStringLiteral("Jarní vandr")};
        // 1 January 2027 is neither Silvestr's first nor its last day, yet it lies inside the
        // span, so the event matches.
        QTest::newRow("one day inside the trip") << QDate(2027, 1, 1) << QDate(2027, 1, 1) << QString()
                                                 << QStringList{QStringLiteral("Silvestr")};
        QTest::newRow("last day of the trip") << QDate(2027, 1, 2) << QDate(2027, 1, 10) << QString()
                                              << QStringList{QStringLiteral("Silvestr")};
        // Silvestr ended on 2 January and Jarní vandr starts on 1 March, so the gap between them
        // matches nothing.
        QTest::newRow("the day after the trip") << QDate(2027, 1, 3) << QDate(2027, 2, 28) << QString() << QStringList{};
        // An event with a Null end occupies only its first day: 1 July matches Schůzka, and the
        // next row shows that 2 July no longer does.
        QTest::newRow("Null end: its first day only") << QDate(2026, 7, 1) << QDate(2026, 7, 1) << QString()
                                                      << QStringList{QStringLiteral("Schůzka")};
        // The period ends on 29 December, which also excludes Silvestr because it starts a day
        // later.
        QTest::newRow("Null end: not the day after") << QDate(2026, 7, 2) << QDate(2026, 12, 29) << QString() << QStringList{};
        // With an open start, every event beginning on or before 30 December 2026 matches, which
        // leaves out Jarní vandr.
        QTest::newRow("open start") << QDate() << QDate(2026, 12, 30) << QString()
                                    << QStringList{QStringLiteral("Silvestr"), QStringLiteral("Schůzka")};
        // With an open end, Silvestr's last day, 2 January, is still enough for it to match.
        QTest::newRow("open end") << QDate(2027, 1, 2) << QDate() << QString()
                                  << QStringList{QStringLiteral("Silvestr"), QStringLiteral("Jarní vandr")};
        QTest::newRow("place") << QDate() << QDate() << QStringLiteral("Sázava") << QStringList{QStringLiteral("Silvestr"),
                                                                                               QStringLiteral("Jarní vandr")};
        QTest::newRow("place and year") << QDate(2026, 1, 1) << QDate(2026, 12, 31) << QStringLiteral("Klubovna")
                                        << QStringList{QStringLiteral("Schůzka")};
    }
    // One leader is made a participant of all three events so that AK_Akce_CLEN has rows to filter
    // in the same way.
    void periodRule()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, place);
        QFETCH(QStringList, expected);

        const qint64 member = newPerson(QStringLiteral("Novák"), QStringLiteral("850315/1239"), QStringLiteral("vedouci"));
        const QList<qint64> events = {newEvent(QStringLiteral("Silvestr"), QStringLiteral("Sázava"), QDate(2026, 12, 30), QDate(2027, 1, 2)),
                                      newEvent(QStringLiteral("Schůzka"), QStringLiteral("Klubovna"), QDate(2026, 7, 1), QDate()),
                                      newEvent(QStringLiteral("Jarní vandr"), QStringLiteral("Sázava"), QDate(2027, 3, 1), QDate(2027, 3, 5))};
        // Each participant row is added by fetching the procedure's result.
        for (qint64 event : events)
            xProcCall(QStringLiteral("AK_AKCE_UCAST_NEW"), {event, QStringLiteral("vedouci"), member, Null, Null}, {}, true)->Fetch();

        // An empty place is sent as Null so that it means any place.
        const QVariant placeArg = place.isEmpty() ? Null : QVariant(place);
        const QVariantList args = {dateArg(from), dateArg(to), placeArg};
        // The list must also accept an order clause appended to the call; only the count is
        // compared here because the ordered result is not sorted afterwards.
        QCOMPARE(names(xProcCall(QStringLiteral("ak_akce_all"), args, QStringLiteral("order by Datum_Od desc"), true)).size(),
                 expected.size());
        // Sorting both sides makes the check independent of the order the procedure returns.
        QStringList got = names(xProcCall(QStringLiteral("ak_akce_all"), args, {}, true));
        QStringList want = expected;
        got.sort();
        want.sort();
        QCOMPARE(got, want);
        // The person's events follow the same rule, for one person and for everybody.
        for (const QVariant& who : {QVariant(member), Null}) {
            // The person argument, either the member or Null for everybody, goes in front of the
            // same three filter values.
            got = names(xProcCall(QStringLiteral("AK_Akce_CLEN"), QVariantList{who} + args, {}, true));
            got.sort();
            QCOMPARE(got, want);
        }
        // The year and place views are checked with the same expectation in every data row,
        // because each row creates the same three events whatever the filter.
        QCOMPARE(names(xSQLOpen(QStringLiteral("select * from AK_AKCE_ROK order by DisplayName"), true)),
                 (QStringList{QStringLiteral("2026"), QStringLiteral("2027")}));
        // Sázava is used by two events but appears once among the active places.
        QCOMPARE(names(xSQLOpen(QStringLiteral("select * from AK_MISTO_VIEW where Aktivni=1 order by DisplayName"), true)),
                 (QStringList{QStringLiteral("Klubovna"), QStringLiteral("Sázava")}));
    }

    // Creates an event with a leader, then edits it with a 9999-character note, a Windows-style
    // photo path and a Null end, and reads every field back.
    void eventStoredReadBackAndRefused()
    {
        const qint64 leader = newPerson(QStringLiteral("Vůdčí"), QStringLiteral("850315/1239"), QStringLiteral("vedouci"));
        // The apostrophes in the name test that quoted text is stored and returned unchanged.
        const qint64 id = newEvent(QStringLiteral("Vandr 'Na Sázavě'"), QStringLiteral(" Sázava "), QDate(2026, 5, 1), QDate(2026, 5, 3), leader);
        const QString note = QString(9999, QLatin1Char('x'));
        xProcCall(QStringLiteral("ak_akce_edit"), {id, QStringLiteral("Vandr 'Na Sázavě'"), QStringLiteral("Sázava"), DateToSQL(QDate(2026, 5, 1)),
                                                   Null, note, QStringLiteral("C:\\Fotky\\Vandr"), leader});
        // The detail procedure returns exactly one row, and that row is checked field by field.
        auto d = xProcCall(QStringLiteral("AK_AKCE_DETAIL"), {id}, {}, true);
        QVERIFY(d->Fetch());
        QCOMPARE(d->GetInteger(QStringLiteral("ID")), id);
        QCOMPARE(d->GetText(QStringLiteral("DisplayName")), QStringLiteral("Vandr 'Na Sázavě'"));
        QCOMPARE(d->GetText(QStringLiteral("Misto")), QStringLiteral("Sázava"));
        // The edit passed Null as the end, so the stored end is Null rather than a date.
        QVERIFY(d->IsNull(QStringLiteral("Datum_Do")));
        QCOMPARE(d->GetText(QStringLiteral("Poznamka")), note);
        QCOMPARE(d->GetText(QStringLiteral("Fotky")), QStringLiteral("C:\\Fotky\\Vandr"));
        // The leader is returned as the register's surname followed by the first name.
        QCOMPARE(d->GetText(QStringLiteral("clen_vedouciakce")), QStringLiteral("Vůdčí Jan"));
        // Drops the detail cursor before the edits that follow.
        d.reset();

        // Puts the event's ID in front of the remaining edit values and expects ak_akce_edit to
        // refuse them with exactly the given message.
        const auto refused = [&](const QVariantList& values, const QString& message) {
            ExpectRefusal([&] { xProcCall(QStringLiteral("ak_akce_edit"), QVariantList{id} + values); }, message);
        };
        // The start is 3 May and the end 1 May, so the end lies before the start.
        refused({QStringLiteral("A"), QString(), DateToSQL(QDate(2026, 5, 3)), DateToSQL(QDate(2026, 5, 1)), QString(), QString(), Null},
                QStringLiteral("Konec akce nesmí být před jejím začátkem."));
        // A Null first day is refused even when the end is also Null.
        refused({QStringLiteral("A"), QString(), Null, Null, QString(), QString(), Null}, QStringLiteral("Zadejte první den akce."));
        // Only one person exists in this slot, so leader + 100 matches no one in the register.
        refused({QStringLiteral("A"), QString(), DateToSQL(QDate(2026, 5, 3)), Null, QString(), QString(), leader + 100},
                QStringLiteral("Vedoucí akce není v evidenci."));

        // A deleted leader leaves the event without one; the event stays.
        xProcCall(QStringLiteral("cl_clen_del"), {leader});
        // The count is 1 only if the event row still exists and its leader column has become null.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from AK_AKCE where ID_Clen_VedouciAkce is null and ID=") + QString::number(id)), 1);
    }

    // The member list filtered by an event gives its participants from the register.
    void memberListByEvent()
    {
        // Two people are registered but only the first takes part in the event, so the filtered
        // list must leave out the second.
        const qint64 goes = newPerson(QStringLiteral("Novák"), QStringLiteral("850315/1239"), QStringLiteral("vedouci"));
        newPerson(QStringLiteral("Doma"), QStringLiteral("850315/1239"), QStringLiteral("vedouci"));
        const qint64 event = newEvent(QStringLiteral("Tábor"), QStringLiteral("Lipno"), QDate(2026, 7, 1), QDate(2026, 7, 14));
        xProcCall(QStringLiteral("AK_AKCE_UCAST_NEW"), {event, QStringLiteral("vedouci"), goes, Null, Null}, {}, true)->Fetch();
        // The second argument is the event used as the filter; the result is compared by member
        // ID.
        auto q = xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), event, Null, 0, 99, Null}, {}, true);
        QStringList ids;
        while (q->Fetch())
            ids << q->GetText(QStringLiteral("ID"));
        QCOMPARE(ids, QStringList{QString::number(goes)});
    }

    // Covers participant rows that come from the register and from outside it, the duplicate
    // refusal, repeated deletes, a person deleted from the register and cascading event deletes.
    void participants()
    {
        const qint64 event = newEvent(QStringLiteral("Tábor"), QStringLiteral("Lipno"), QDate(2026, 7, 1), QDate(2026, 7, 14));
        const qint64 other = newEvent(QStringLiteral("Výlet"), QStringLiteral("Lipno"), QDate(2026, 8, 1), QDate());
        const qint64 novak = newPerson(QStringLiteral("Novák"), QStringLiteral("850315/1239"), QStringLiteral("vedouci"));
        const qint64 dvorak = newPerson(QStringLiteral("Dvořák"), QStringLiteral("100315/1236"), QStringLiteral("zactvo"));

        // Adds a participant row and returns the new row's ID.
        auto add = [](const QVariantList& values) {
            auto q = xProcCall(QStringLiteral("AK_AKCE_UCAST_NEW"), values, {}, true);
            q->Fetch();
            return q->GetInteger(QStringLiteral("ID"));
        };
        // p1 is a register member; p2 is an outsider given by birth date and name with an empty
        // category; the third row belongs to the other event.
        const qint64 p1 = add({event, QStringLiteral("vedouci"), novak, Null, Null});
        const qint64 p2 = add({event, QString(), Null, DateToSQL(QDate(2012, 4, 1)), QStringLiteral("Host Žofie")});
        add({other, QStringLiteral("dorost"), dvorak, Null, Null});

        // Sorted by DisplayName, the outsider "Host Žofie" comes before "Novák Jan".
        auto q = xProcCall(QStringLiteral("AK_Akce_Ucast_ALL"), {event, Null}, QStringLiteral("order by DisplayName"), true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetText(QStringLiteral("DisplayName")), QStringLiteral("Host Žofie"));
        QCOMPARE(q->GetDate(QStringLiteral("DatumNarozeni")), QDate(2012, 4, 1));
        QVERIFY(q->IsNull(QStringLiteral("ID_KategorieDotacni"))); // an empty category is none
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetText(QStringLiteral("DisplayName")), QStringLiteral("Novák Jan")); // read from the register
        // The birth date is read from the register, where birth number 850315 gives 1985-03-15.
        QCOMPARE(q->GetDate(QStringLiteral("DatumNarozeni")), QDate(1985, 3, 15));
        // The category ID vedouci is also returned with its readable name.
        QCOMPARE(q->GetText(QStringLiteral("KategorieDotacni")), QStringLiteral("Vedoucí"));
        QVERIFY(!q->Fetch());
        q.reset();
        // Dvořák is in the register but takes part only in the other event, and Novák is already
        // in this one, so only Dvořák is listed.
        QCOMPARE(names(xProcCall(QStringLiteral("AK_Akce_Ucast_Ostatni"), {event}, {}, true)), QStringList{QStringLiteral("Dvořák Jan")});
        // With every filter Null, Novák's events are only Tábor, the one he takes part in.
        QCOMPARE(names(xProcCall(QStringLiteral("AK_Akce_CLEN"), {novak, Null, Null, Null}, {}, true)), QStringList{QStringLiteral("Tábor")});

        // A person takes part once.
        QVERIFY_REFUSED(QStringLiteral("Člen je již zadán mezi účastníky této akce."), add({event, QStringLiteral("dorost"), novak, Null, Null}));
        // The edit renames the outsider and changes the birth date and the category; the person
        // column stays Null.
        xProcCall(QStringLiteral("AK_AKCE_UCAST_EDIT"), {p2, event, QStringLiteral("dorost"), Null, DateToSQL(QDate(2012, 4, 2)),
                                                         QStringLiteral("Hostová Žofie")});
        // A participant ID as the second argument narrows the list to that one row.
        QCOMPARE(names(xProcCall(QStringLiteral("AK_Akce_Ucast_ALL"), {event, p2}, {}, true)), QStringList{QStringLiteral("Hostová Žofie")});

        // Deleting twice, and deleting nothing, is harmless.
        xProcCall(QStringLiteral("AK_AKCE_UCAST_DEL"), {p1});
        // The repeated delete and the Null delete raise nothing; the remaining 2 rows are p2 and
        // Dvořák's row in the other event.
        xProcCall(QStringLiteral("AK_AKCE_UCAST_DEL"), {p1});
        xProcCall(QStringLiteral("AK_AKCE_UCAST_DEL"), {Null});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from AK_AKCE_UCAST")), 2);

        // A person deleted from the register stays a participant of his events
        // as somebody outside it, by his name and birth date, in his grant
        // category; a deleted event takes its rows along.
        xProcCall(QStringLiteral("cl_clen_del"), {dvorak});
        {
            // After cl_clen_del, Dvořák's row loses its ID_Clen but keeps the name and the birth
            // date derived from 100315, which is 2010-03-15, together with its category.
            auto kept = xProcCall(QStringLiteral("AK_Akce_Ucast_ALL"), {other, Null}, {}, true);
            QVERIFY(kept->Fetch());
            QVERIFY(kept->IsNull(QStringLiteral("ID_Clen")));
            QCOMPARE(kept->GetText(QStringLiteral("DisplayName")), QStringLiteral("Dvořák Jan"));
            QCOMPARE(kept->GetDate(QStringLiteral("DatumNarozeni")), QDate(2010, 3, 15));
            QCOMPARE(kept->GetText(QStringLiteral("ID_KategorieDotacni")), QStringLiteral("dorost"));
            QVERIFY(!kept->Fetch());
        }
        xProcCall(QStringLiteral("ak_akce_del"), {other});
        // A count row and a photo are added so that the event delete has rows to remove in all
        // three child tables.
        xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_NEW"), {event, QStringLiteral("dorost"), 3}, {}, true)->Fetch();
        xProcCall(QStringLiteral("ak_fotky_new"), {event, 0, QStringLiteral("a"), QStringLiteral("a.jpg")});
        xProcCall(QStringLiteral("ak_akce_del"), {event});
        xProcCall(QStringLiteral("ak_akce_del"), {Null});
        // All three tables are empty: the other event took Dvořák's row, and this event took p2,
        // its count and its photo.
        for (const char* table : {"AK_AKCE_UCAST", "AK_AKCE_KATEGORIEDOTACNI", "AK_FOTKY"})
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from ") + QLatin1String(table)), 0);
        // Unlike a participant delete, deleting an event that no longer exists is refused.
        QVERIFY_REFUSED(QStringLiteral("Akce již v evidenci není."), xProcCall(QStringLiteral("ak_akce_del"), {event}));
    }

    // One outsider in dorost is enough to show how the printed counts change from automatic to
    // manual.
    void grantCategoryCounts()
    {
        const qint64 event = newEvent(QStringLiteral("Tábor"), QStringLiteral("Lipno"), QDate(2026, 7, 1), QDate(2026, 7, 14));
        xProcCall(QStringLiteral("AK_AKCE_UCAST_NEW"), {event, QStringLiteral("dorost"), Null, DateToSQL(QDate(2012, 1, 1)), QStringLiteral("A")},
                  {}, true)->Fetch();
        // Prints every category as "ID=count/Rucne", in the procedure's order. While nothing is
        // stored, the counts come from participants, so dorost shows 1 with a 0 flag.
        auto printed = [&] {
            QStringList out;
            auto q = xProcCall(QStringLiteral("AK_KATEGORIEDOTACNI_ALL_AKCE"), {event}, {}, true);
            while (q->Fetch())
                out << q->GetText(QStringLiteral("ID")) + QLatin1Char('=') + q->GetText(QStringLiteral("Pocet")) + QLatin1Char('/')
                           + q->GetText(QStringLiteral("Rucne"));
            return out.join(QLatin1Char(' '));
        };
        QCOMPARE(printed(), QStringLiteral("dorost=1/0 juniori=0/0 ostatni=0/0 vedouci=0/0"));

        auto newRow = [&](const QString& category, int count) {
            auto q = xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_NEW"), {event, category, count}, {}, true);
            q->Fetch();
            return q->GetInteger(QStringLiteral("ID"));
        };
        // Once any stored row exists, every category switches to manual (flag 1) and the count
        // comes only from stored rows. dorost then prints 0 although it still has a participant.
        const qint64 juniori = newRow(QStringLiteral("juniori"), 2);
        QCOMPARE(storedCounts(event), QStringLiteral("juniori=2"));
        QCOMPARE(printed(), QStringLiteral("dorost=0/1 juniori=2/1 ostatni=0/1 vedouci=0/1"));
        // A second NEW of the same category takes the row there: never two rows.
        QCOMPARE(newRow(QStringLiteral("juniori"), 5), juniori);
        QCOMPARE(storedCounts(event), QStringLiteral("juniori=5"));
        // The edit changes the count of an existing row by that row's ID.
        xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_EDIT"), {juniori, 7});
        QCOMPARE(storedCounts(event), QStringLiteral("juniori=7"));
        // A negative count is refused and the stored 7 stays.
        QVERIFY_REFUSED(QStringLiteral("Počet účastníků nesmí být záporný."), xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_EDIT"), {juniori, -1}));
        QCOMPARE(storedCounts(event), QStringLiteral("juniori=7"));
        xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_DEL"), {juniori});
        // A second delete of the same row raises nothing.
        xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_DEL"), {juniori});
        QCOMPARE(storedCounts(event), QString());
        // Lists the four grant category IDs in order; these are the categories that the printed
        // counts above cover.
        QCOMPARE(names(xProcCall(QStringLiteral("AK_KATEGORIEDOTACNI_ALL"), {}, {}, true), QStringLiteral("ID")),
                 (QStringList{QStringLiteral("dorost"), QStringLiteral("juniori"), QStringLiteral("ostatni"), QStringLiteral("vedouci")}));
    }

    // Photos are appended at the end whatever position is passed: 0 to 3 are stored as 1 to 4, and
    // "e" passed as 0 later lands last.
    void photoOrder()
    {
        const qint64 event = newEvent(QStringLiteral("Tábor"), QStringLiteral("Lipno"), QDate(2026, 7, 1), QDate(2026, 7, 14));
        const qint64 other = newEvent(QStringLiteral("Výlet"), QStringLiteral("Lipno"), QDate(2026, 8, 1), QDate());
        int position = 0;
        for (const char* name : {"a", "b", "c", "d"})
            xProcCall(QStringLiteral("ak_fotky_new"), {event, position++, QLatin1String(name), QLatin1String(name) + QStringLiteral(".jpg")});
        xProcCall(QStringLiteral("ak_fotky_new"), {other, 0, QStringLiteral("x"), QStringLiteral("x.jpg")});
        // The slot shares its name with the helper, so the global qualifier is needed to call the
        // helper.
        QCOMPARE(::photoOrder(event), QStringLiteral("a:1 b:2 c:3 d:4"));

        // Moves the first photo into the place of the second; the photos in between shift by one.
        const auto move = [&](const char* what, const char* target) {
            xProcCall(QStringLiteral("ak_fotky_poradi"), {photoId(event, QLatin1String(what)), photoId(event, QLatin1String(target))});
        };
        // d goes from 4 to 1, and a, b and c each move down one place.
        move("d", "a"); // up to the first place
        QCOMPARE(::photoOrder(event), QStringLiteral("d:1 a:2 b:3 c:4"));
        // From "d:1 a:2 b:3 c:4", d takes b's place 3, while a and b move up to 1 and 2.
        move("d", "b"); // down
        QCOMPARE(::photoOrder(event), QStringLiteral("a:1 b:2 d:3 c:4"));
        move("c", "c"); // onto itself
        QCOMPARE(::photoOrder(event), QStringLiteral("a:1 b:2 d:3 c:4"));
        // The target belongs to another event, so nothing moves.
        xProcCall(QStringLiteral("ak_fotky_poradi"), {photoId(event, QStringLiteral("a")), photoId(other, QStringLiteral("x"))});
        QCOMPARE(::photoOrder(event), QStringLiteral("a:1 b:2 d:3 c:4")); // never across events
        // Deleting b closes the gap: d moves from 3 to 2 and c from 4 to 3.
        xProcCall(QStringLiteral("ak_fotky_del"), {photoId(event, QStringLiteral("b"))});
        QCOMPARE(::photoOrder(event), QStringLiteral("a:1 d:2 c:3"));
        xProcCall(QStringLiteral("ak_fotky_new"), {event, 0, QStringLiteral("e"), QStringLiteral("e.jpg")});
        QCOMPARE(::photoOrder(event), QStringLiteral("a:1 d:2 c:3 e:4"));
        // a moves from 1 to e's place 4, and the three photos after it move up one.
        move("a", "e"); // down to the last place
        QCOMPARE(::photoOrder(event), QStringLiteral("d:1 c:2 e:3 a:4"));
        QCOMPARE(::photoOrder(other), QStringLiteral("x:1"));
        // Runs the count procedure's call text as a plain query.
        QCOMPARE(QueryInt(xProcText(QStringLiteral("ak_fotky_count"), {event}, {}, true)), 4);

        // Renames c to "Cé" with a new path; its position, 2, is unchanged.
        xProcCall(QStringLiteral("ak_fotky_edit"), {photoId(event, QStringLiteral("c")), QStringLiteral("Cé"), QStringLiteral("sub/c.jpg")});
        auto d = xProcCall(QStringLiteral("ak_fotky_detail"), {photoId(event, QStringLiteral("Cé"))}, {}, true);
        QVERIFY(d->Fetch());
        QCOMPARE(d->GetText(QStringLiteral("Cesta")), QStringLiteral("sub/c.jpg"));
        QCOMPARE(d->GetInteger(QStringLiteral("Poradi")), 2);
    }
};

// Runs without creating a GUI application.
QTEST_GUILESS_MAIN(TestEventsDb)
#include "tst_events_db.moc"
