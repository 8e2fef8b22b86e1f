#include "TestEnv.h"

#include "db/uDB_FB.h"
#include "db/uProjectDB.h"

#include <QTest>

namespace {

// A valid ten-digit birth number for the date (women have 50 added to the month).
QString birthNumber(const QDate& born, bool woman)
{
    const QString base = QStringLiteral("%1%2%3")
                             .arg(born.year() % 100, 2, 10, QLatin1Char('0'))
                             .arg(born.month() + (woman ? 50 : 0), 2, 10, QLatin1Char('0'))
                             .arg(born.day(), 2, 10, QLatin1Char('0'));
    for (int x = 0; x < 10000; ++x)
        if ((base.toLongLong() * 10000 + x) % 11 == 0)
            return base + QLatin1Char('/') + QStringLiteral("%1").arg(x, 4, 10, QLatin1Char('0'));
    return {};
}

qint64 newMember(const QString& prijmeni, const QString& jmeno, const QDate& born, bool woman = false, bool member = true)
{
    auto q = xProcCall(QStringLiteral("cl_clen_new"),
                       {prijmeni, jmeno, QString(), birthNumber(born, woman), QString(), DateToSQL(QDate(2015, 9, 1)), false,
                        QString(), QStringLiteral("ostatni"), member, false, QString(), QString(), QString(), QString(), QString(),
                        QString()},
                       {}, true);
    if (!q->Fetch())
        throw std::runtime_error("cl_clen_new returned no row");
    return q->GetInteger(QStringLiteral("ID_Clen"));
}

// "Name date text" rows of a procedure, in its order.
QStringList rows(const QString& procedure, const QVariantList& args, const QString& what)
{
    QStringList out;
    auto q = xProcCall(procedure, args, {}, true);
    while (q->Fetch())
        out << q->GetText(QStringLiteral("DisplayName")) + QLatin1Char(' ') + q->GetDate(QStringLiteral("DATUM")).toString(Qt::ISODate)
                   + (what.isEmpty() ? QString() : QLatin1Char(' ') + q->GetText(what));
    return out;
}

} // namespace

class TestCalendarDb : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // Every day of the year has its names or its holiday.
    void nameDayCalendarIsComplete()
    {
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from (select distinct Mesic, Den from OD_SVATEK)")), 366);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_SVATEK where Jmeno is null and Popis is null")), 0);
        auto q = xProcCall(QStringLiteral("CL_SVATEK_DEN"), {29, 6}, {}, true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetText(QStringLiteral("Jmena")), QStringLiteral("Petr, Pavel"));
    }

    // Names match without regard to case and accents; a name that is not in
    // the calendar has no name day; non-members are left out.
    void nameDays()
    {
        const QDate born(1990, 7, 1);
        newMember(QStringLiteral("Novák"), QStringLiteral("Petr"), born);
        newMember(QStringLiteral("Malý"), QStringLiteral("zdenek"), born);
        newMember(QStringLiteral("Veselá"), QStringLiteral("ZUZANA"), born, true);
        newMember(QStringLiteral("Smith"), QStringLiteral("Kevin"), born);
        newMember(QStringLiteral("Bývalý"), QStringLiteral("Jan"), born, false, false);
        // Ticked, but the membership ended last year, or begins next year: no member today.
        const qint64 left = newMember(QStringLiteral("Odešlý"), QStringLiteral("Petr"), born);
        const qint64 ahead = newMember(QStringLiteral("Budoucí"), QStringLiteral("Petr"), born);
        xSQLOpen(QStringLiteral("update CL_CLEN set Clen_Do = %1 where ID = %2").arg(SqlLiteral(QDate::currentDate().addYears(-1))).arg(left), false);
        xSQLOpen(QStringLiteral("update CL_CLEN set Clen_Od = %1 where ID = %2").arg(SqlLiteral(QDate::currentDate().addYears(1))).arg(ahead), false);
        QVERIFY(rows(QStringLiteral("CL_NAROZENINY"), {1, 7, 1, 7}, {}).join(u',').indexOf(QStringLiteral("Odešlý")) < 0);
        QCOMPARE(rows(QStringLiteral("CL_NAROZENINY"), {1, 7, 1, 7}, {}).size(), 4);
        const int year = QDate::currentDate().year();
        const QStringList all = rows(QStringLiteral("CL_SVATKY"), {1, 1, 31, 12}, {});
        QCOMPARE(all, (QStringList{QStringLiteral("Malý zdenek %1-01-23").arg(year), QStringLiteral("Novák Petr %1-02-22").arg(year),
                                   QStringLiteral("Novák Petr %1-06-29").arg(year), QStringLiteral("Veselá ZUZANA %1-08-11").arg(year)}));
    }

    // Birthdays in a range over the new year, on the last day of the range
    // and on 29 February; the celebrants' list joins both kinds in date order.
    void celebrants_data()
    {
        QTest::addColumn<QVariantList>("range");
        QTest::addColumn<QStringList>("expected");
        const int y = QDate::currentDate().year();
        const bool leap = QDate::isLeapYear(y);
        QTest::newRow("over the new year") << QVariantList{20, 12, 10, 1}
                                           << QStringList{QStringLiteral("Lednová Eva %1-12-24 svátek").arg(y),
                                                          QStringLiteral("Zimní Štěpán %1-12-26 36. narozeniny").arg(y),
                                                          QStringLiteral("Zimní Štěpán %1-12-26 svátek").arg(y),
                                                          QStringLiteral("Lednová Eva %1-01-05 31. narozeniny").arg(y + 1)};
        QTest::newRow("one day") << QVariantList{5, 1, 5, 1}
                                 << QStringList{QStringLiteral("Lednová Eva %1-01-05 %2. narozeniny").arg(y).arg(y - 1996)};
        QTest::newRow("29 February") << QVariantList{leap ? 29 : 28, 2, leap ? 29 : 28, 2}
                                     << QStringList{QStringLiteral("Přestupný Horymír %1-02-%2 %3. narozeniny")
                                                        .arg(y)
                                                        .arg(leap ? 29 : 28)
                                                        .arg(y - 2000),
                                                    QStringLiteral("Přestupný Horymír %1-02-%2 svátek").arg(y).arg(leap ? 29 : 28)};
        QTest::newRow("1 March") << QVariantList{1, 3, 1, 3} << QStringList{};
    }

    void celebrants()
    {
        QFETCH(QVariantList, range);
        QFETCH(QStringList, expected);
        newMember(QStringLiteral("Zimní"), QStringLiteral("Štěpán"), QDate(1990, 12, 26));
        newMember(QStringLiteral("Lednová"), QStringLiteral("Eva"), QDate(1996, 1, 5), true);
        newMember(QStringLiteral("Přestupný"), QStringLiteral("Horymír"), QDate(2000, 2, 29));
        QCOMPARE(rows(QStringLiteral("CL_OSLAVENCI_ALL"), QVariantList{1, 1} + range, QStringLiteral("Oslava")), expected);
    }

    // Other entries: the one overlap rule, a one-day entry stored with a null
    // end, a name and a sound range required.
    void otherEntries()
    {
        auto add = [](const QDate& from, const QVariant& to, const QString& name) {
            auto q = xProcCall(QStringLiteral("OD_KALENDAR_OSTATNI_NEW"), {from, to, Null, name, QString()}, {}, true);
            return q->Fetch() ? q->GetInteger(QStringLiteral("ID_KALENDAR_OSTATNI")) : qint64(0);
        };
        add(QDate(2026, 12, 28), QDate(2027, 1, 2), QStringLiteral("Silvestrovská chata"));
        QVERIFY(add(QDate(2026, 12, 24), QDate(2026, 12, 24), QStringLiteral("Štědrý den")) > 0);
        add(QDate(2027, 1, 2), Null, QStringLiteral("Výroční schůze"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_KALENDAR_OSTATNI where Datum_Do is null")), 2);

        auto names = [](const QDate& from, const QDate& to) {
            QStringList out;
            auto q = xProcCall(QStringLiteral("od_kalendar_ostatni_all"), {from, to}, {}, true);
            while (q->Fetch())
                out << q->GetText(QStringLiteral("DisplayName"));
            return out;
        };
        QCOMPARE(names(QDate(2027, 1, 1), QDate(2027, 1, 1)), QStringList{QStringLiteral("Silvestrovská chata")});
        QCOMPARE(names(QDate(2027, 1, 2), QDate(2027, 1, 31)),
                 (QStringList{QStringLiteral("Silvestrovská chata"), QStringLiteral("Výroční schůze")}));
        QCOMPARE(names(QDate(2026, 12, 25), QDate(2026, 12, 27)), QStringList{});
        QCOMPARE(names(QDate(2026, 12, 1), QDate(2026, 12, 24)), QStringList{QStringLiteral("Štědrý den")});

        const struct {
            QVariant from, to;
            QString name, note, message;
        } refusals[] = {
            {QDate(2027, 1, 2), QDate(2027, 1, 1), QStringLiteral("Obráceně"), QString(), QStringLiteral("Konec události nemůže být před jejím začátkem.")},
            {QDate(2027, 1, 2), Null, QStringLiteral("   "), QString(), QStringLiteral("Zadejte název události.")},
            {Null, QDate(2027, 1, 1), QStringLiteral("Bez začátku"), QString(), QStringLiteral("Zadejte datum začátku události.")},
            {QDate(2027, 1, 2), Null, QString(101, QLatin1Char('x')), QString(), QStringLiteral("Název události může mít nejvýše 100 znaků.")},
            {QDate(2027, 1, 2), Null, QStringLiteral("Dlouhá poznámka"), QString(4001, QLatin1Char('x')), QStringLiteral("Poznámka k události může mít nejvýše 4000 znaků.")},
        };
        for (const auto& r : refusals)
            QVERIFY_REFUSED(r.message,
                            xProcCall(QStringLiteral("OD_KALENDAR_OSTATNI_NEW"), {r.from, r.to, Null, r.name, r.note}, {}, true)->Fetch());
        QCOMPARE(names(QDate(2027, 1, 1), QDate(2027, 12, 31)),
                 (QStringList{QStringLiteral("Silvestrovská chata"), QStringLiteral("Výroční schůze")}));
    }

    // The dashboard's membership counts per category.
    void categoryCounts()
    {
        newMember(QStringLiteral("A"), QStringLiteral("B"), QDate(1990, 1, 1));
        newMember(QStringLiteral("C"), QStringLiteral("D"), QDate(1990, 1, 1), false, false);
        auto q = xProcCall(QStringLiteral("cl_kategorie_all"), {Null}, {}, true);
        int total = 0;
        int others = -1;
        while (q->Fetch()) {
            total += q->GetInteger(QStringLiteral("Pocet"));
            if (q->GetText(QStringLiteral("ID")) == QLatin1String("ostatni"))
                others = q->GetInteger(QStringLiteral("Pocet"));
        }
        QCOMPARE(total, 1);
        QCOMPARE(others, 1);
    }
};

QTEST_MAIN(TestCalendarDb)
#include "tst_calendar_db.moc"
