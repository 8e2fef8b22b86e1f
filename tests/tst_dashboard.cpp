#include "TestEnv.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uRegistry.h"
#include "dashboard/fInfo.h"
#include "dashboard/fKalendar.h"
#include "dashboard/uPublicHolidays.h"
#include "dashboard/fUdalost.h"
#include "dashboard/uCelebrations.h"
#include "dashboard/uYearPlanner.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "ShippedReport.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "ui/SComboBox.h"
#include <QTest>

namespace {

void addEvent(const QString& name, const QString& place, const QDate& from, const QVariant& to)
{
    xSQLOpen(QStringLiteral("insert into AK_AKCE (DisplayName, Misto, Datum_Od, Datum_Do) values (") + SqlLiteral(name)
                 + QStringLiteral(", ") + SqlLiteral(place) + QStringLiteral(", ") + SqlLiteral(from) + QStringLiteral(", ")
                 + SqlLiteral(to) + QLatin1Char(')'),
             false);
}

void addEntry(const QString& name, const QDate& from, const QVariant& to)
{
    xProcCall(QStringLiteral("OD_KALENDAR_OSTATNI_NEW"), {from, to, Null, name, QString()}, {}, true)->Fetch();
}

QStringList rows(TSListView* list)
{
    QStringList out;
    for (int r = 0; r < list->Model()->Count(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->Model()->columnCount(); ++c)
            cells << list->Model()->Text(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QString calendarKey()
{
    return Project()->RegKey + QStringLiteral("\\Kalendar");
}

} // namespace

class TestDashboard : public DbTestCase
{
    Q_OBJECT

    template <class T> static T* child(QWidget& w, const char* name)
    {
        auto* c = w.findChild<T*>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }

private Q_SLOTS:
    // The day a birthday is kept, counted from a day: over the new year and on 29 February.
    void celebrationDays_data()
    {
        QTest::addColumn<QDate>("stored");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("kept");
        QTest::newRow("later this year") << QDate(1990, 12, 26) << QDate(2026, 12, 11) << QDate(2026, 12, 26);
        QTest::newRow("next year") << QDate(1996, 1, 5) << QDate(2026, 12, 11) << QDate(2027, 1, 5);
        QTest::newRow("today") << QDate(1996, 12, 11) << QDate(2026, 12, 11) << QDate(2026, 12, 11);
        QTest::newRow("29.2. in a common year") << QDate(2000, 2, 29) << QDate(2027, 1, 10) << QDate(2027, 2, 28);
        QTest::newRow("29.2. in a leap year") << QDate(2000, 2, 29) << QDate(2028, 2, 1) << QDate(2028, 2, 29);
        QTest::newRow("29.2. gone this year") << QDate(2000, 2, 29) << QDate(2028, 3, 1) << QDate(2029, 2, 28);
    }

    void celebrationDays()
    {
        QFETCH(QDate, stored);
        QFETCH(QDate, from);
        QFETCH(QDate, kept);
        QCOMPARE(NextCelebration(stored, from), kept);
    }

    // Two refreshes give the same labels once; the lists cover the range of
    // the settings; what is switched off stays empty; no accounting without
    // its modules; no logo, no error.
    void dashboard()
    {
        xProcCall(QStringLiteral("cl_clen_new"),
                  {QStringLiteral("Nová"), QStringLiteral("Eva"), QString(), QString(), QString(), DateToSQL(QDate(2015, 9, 1)), false,
                   QString(), QStringLiteral("vedouci"), true, false, QString(), QString(), QString(), QString(), QString(), QString()},
                  {}, true)
            ->Fetch();
        const QDate today = Clock::today();
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("APP_Datum_Rozsah"), QStringLiteral("0")});
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("JU"), QStringLiteral("1")});
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("OD_LOGO"), QStringLiteral("chybi.png")});
        addEvent(QStringLiteral("Dnešní výprava"), QStringLiteral("Brdy"), today, Null);
        addEvent(QStringLiteral("Zítřejší výprava"), QStringLiteral("Brdy"), today.addDays(1), Null);
        addEntry(QStringLiteral("Schůze"), today, Null);

        TfrmInfo w;
        w.Refresh();
        const QStringList first = w.MembershipTexts();
        w.Refresh();
        QCOMPARE(w.MembershipTexts(), first);
        QCOMPARE(w.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblClenove_"))).size(), first.size());
        QCOMPARE(first.mid(first.size() - 2), (QStringList{QStringLiteral("Celkem"), QStringLiteral("1")}));
        QVERIFY(first.contains(QStringLiteral("Vedoucí")));
        // A category fewer: its two labels go.
        xSQLOpen(QStringLiteral("update CL_KATEGORIE set Aktivni=0 where ID='zactvo'"), false);
        w.Refresh();
        QCOMPARE(w.MembershipTexts().size(), first.size() - 2);
        QCOMPARE(w.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^lblClenove_"))).size(), first.size() - 2);

        QCOMPARE(rows(child<TSListViewDB>(w, "lstAkce")), QStringList{DateToText(today) + QStringLiteral("|Dnešní výprava|Brdy")});
        QCOMPARE(child<QGroupBox>(w, "grpAkce")->title(), QStringLiteral("Akce do ") + DateToText(today));
        // Other entries are off by default on the home page.
        QCOMPARE(rows(child<TSListViewDB>(w, "lstUdalosti")), QStringList{});
        QCOMPARE(child<QGroupBox>(w, "grpUdalosti")->title(), QStringLiteral("Ostatní události do ") + DateToText(today));
        RegWrite(calendarKey(), QStringLiteral("Ostatni"), true);
        w.Refresh();
        QCOMPARE(rows(child<TSListViewDB>(w, "lstUdalosti")), QStringList{DateToText(today) + QStringLiteral("||Schůze")});
        // The tax records are not here: no accounting group although JU is on.
        QVERIFY(child<QGroupBox>(w, "grpUcetnictvi")->isHidden());
        QVERIFY(child<QLabel>(w, "imgLogo")->pixmap().isNull());
        QCOMPARE(child<TSTitle>(w, "lblNazev")->Caption(), QStringLiteral("ZUNO"));
    }

    // The planner: an event over the new year marks the days of the shown
    // year, one without an end only its first day; texts of one day join and
    // the kind painted last gives the colour.
    void calendarMarks()
    {
        const int y = Clock::today().year();
        addEvent(QStringLiteral("Silvestr na horách"), QStringLiteral("Krkonoše"), QDate(y - 1, 12, 20), QDate(y, 1, 3));
        addEvent(QStringLiteral("Jednodenní"), QStringLiteral("Praha"), QDate(y, 3, 10), Null);
        addEntry(QStringLiteral("Schůze"), QDate(y, 3, 10), Null);
        addEntry(QStringLiteral("Brigáda"), QDate(y, 4, 1), QDate(y, 4, 2));
        RegWrite(calendarKey(), QStringLiteral("Ostatni"), true);

        TfrmKalendar w;
        w.ShowCalendar();
        TYearPlanner* planner = w.Planner();
        QCOMPARE(planner->year(), y);
        QCOMPARE(planner->dayText(QDate(y, 1, 3)), QStringLiteral("Silvestr na horách (Krkonoše)"));
        QVERIFY(planner->dayText(QDate(y, 1, 4)).isEmpty());
        QVERIFY(planner->dayText(QDate(y, 3, 11)).isEmpty());
        QCOMPARE(planner->dayText(QDate(y, 3, 10)), QStringLiteral("Jednodenní (Praha)\r\nSchůze"));
        QCOMPARE(planner->dayColour(QDate(y, 3, 10)), QColor(128, 0, 128));
        QCOMPARE(planner->dayColour(QDate(y, 4, 2)), QColor(128, 0, 128));

        // The switches are kept per user; "akce" off leaves the events out.
        child<QCheckBox>(w, "chkAkce")->click();
        QVERIFY(!RegReadBool(calendarKey(), QStringLiteral("Akce"), true));
        QVERIFY(planner->dayText(QDate(y, 1, 2)).isEmpty());
        QCOMPARE(planner->dayText(QDate(y, 3, 10)), QStringLiteral("Schůze"));

        // The list of the chosen days.
        planner->setSelection(QDate(y, 3, 1), QDate(y, 4, 30));
        QCOMPARE(rows(w.findChild<TSListView*>(QStringLiteral("lstUdalost"))),
                 (QStringList{DateToText(QDate(y, 4, 3)) + QStringLiteral("|státní svátek|Velký pátek"),
                              DateToText(QDate(y, 4, 6)) + QStringLiteral("|státní svátek|Velikonoční pondělí"),
                              DateToText(QDate(y, 3, 10)) + QStringLiteral("||Schůze"),
                              DateToText(QDate(y, 4, 1)) + QStringLiteral("||Brigáda")}));
    }

    // The public holidays: Easter computed (Good Friday only since 2016),
    // always marked in the planner under what falls on them, listed for the
    // chosen days, with nothing to open.
    void publicHolidays_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QDate>("easter");
        QTest::addColumn<int>("count");
        QTest::newRow("2015") << 2015 << QDate(2015, 4, 5) << 12;
        QTest::newRow("2016") << 2016 << QDate(2016, 3, 27) << 13;
        QTest::newRow("2024") << 2024 << QDate(2024, 3, 31) << 13;
        QTest::newRow("2025") << 2025 << QDate(2025, 4, 20) << 13;
        QTest::newRow("2026") << 2026 << QDate(2026, 4, 5) << 13;
        QTest::newRow("2038") << 2038 << QDate(2038, 4, 25) << 13;
    }

    void publicHolidays()
    {
        QFETCH(int, year);
        QFETCH(QDate, easter);
        QFETCH(int, count);
        QCOMPARE(EasterSunday(year), easter);
        const QList<TPublicHoliday> days = PublicHolidays(year);
        QCOMPARE(days.size(), count);
        QVERIFY(std::is_sorted(days.cbegin(), days.cend(), [](const auto& a, const auto& b) { return a.day < b.day; }));
        QCOMPARE(days.first().day, QDate(year, 1, 1));
        QCOMPARE(days.last().day, QDate(year, 12, 26));
        const bool goodFriday = std::any_of(days.cbegin(), days.cend(), [&](const auto& h) { return h.day == easter.addDays(-2); });
        QCOMPARE(goodFriday, year >= 2016);
        QVERIFY(std::any_of(days.cbegin(), days.cend(), [&](const auto& h) { return h.day == easter.addDays(1); }));
        // Over a year's end.
        QCOMPARE(PublicHolidays(QDate(year, 12, 24), QDate(year + 1, 1, 1)).size(), 4);

        TfrmKalendar w;
        w.ShowCalendar();
        TYearPlanner* planner = w.Planner();
        planner->setYear(year);
        Q_EMIT planner->yearChanged(year);
        QCOMPARE(planner->dayText(QDate(year, 10, 28)), QStringLiteral("Státní svátek - Den vzniku samostatného československého státu"));
        QVERIFY(planner->dayText(easter.addDays(1)).contains(QStringLiteral("Velikonoční pondělí")));
        QVERIFY(planner->dayText(QDate(year, 10, 29)).isEmpty());
        planner->setSelection(QDate(year, 12, 24), QDate(year, 12, 24));
        auto* list = w.findChild<TSListView*>(QStringLiteral("lstUdalost"));
        QCOMPARE(rows(list), QStringList{DateToText(QDate(year, 12, 24)) + QStringLiteral("|státní svátek|Štědrý den")});
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("cmdDetail"))->isEnabled());
    }

    // A birthday on 29 February: on its own day in a leap year shown, on
    // 28 February in another, whatever the current year is.
    void leapDayBirthdayInTheYearShown()
    {
        xSQLOpen(QStringLiteral("insert into CL_CLEN (Prijmeni, Jmeno, Narozen, Clen) values ('Přestupný', 'Horymír', '2000-02-29', 1)"), false);
        RegWrite(calendarKey(), QStringLiteral("Narozeniny"), true);
        TfrmKalendar w;
        w.ShowCalendar();
        TYearPlanner* planner = w.Planner();
        for (const int year : {2027, 2028, 2029, 2032}) {
            planner->setYear(year); // as the arrows beside the year do
            Q_EMIT planner->yearChanged(year);
            const QDate day = QDate::isLeapYear(year) ? QDate(year, 2, 29) : QDate(year, 2, 28);
            QVERIFY2(planner->dayText(day).contains(QStringLiteral("Narozeniny - Přestupný Horymír")), qPrintable(QString::number(year)));
            if (QDate::isLeapYear(year))
                QVERIFY(planner->dayText(QDate(year, 2, 28)).isEmpty());
        }
        // The list of chosen days places the birthday the same way.
        planner->setYear(2028);
        Q_EMIT planner->yearChanged(2028);
        planner->setSelection(QDate(2028, 2, 27), QDate(2028, 3, 1));
        const QStringList listed = rows(w.findChild<TSListView*>(QStringLiteral("lstUdalost")));
        QVERIFY2(listed.size() == 1 && listed[0].startsWith(DateToText(QDate(2028, 2, 29))), qPrintable(listed.join(QLatin1Char('/'))));
    }

    // An entry made for one day keeps no end; one for a range keeps both days.
    void calendarEntry()
    {
        const QDate day(2026, 5, 4);
        {
            TfrmUdalost w;
            w.Prepare(0);
            w.PrepareNew(day, day);
            QVERIFY(!child<QCheckBox>(w, "chkDo")->isChecked());
            QVERIFY(!child<QDateEdit>(w, "dtmDo")->isEnabled());
            child<QLineEdit>(w, "txtNazev")->setText(QStringLiteral("Valná hromada"));
            w.Ulozit();
            QCOMPARE(w.result(), int(mrOK));
        }
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_KALENDAR_OSTATNI where Datum_Do is null and DisplayName='Valná hromada'")),
                 1);
        const qint64 id = QueryInt(QStringLiteral("select max(ID) from OD_KALENDAR_OSTATNI"));
        {
            TfrmUdalost w;
            w.Prepare(0);
            w.PrepareNew(day, day.addDays(2));
            QVERIFY(child<QCheckBox>(w, "chkDo")->isChecked());
            QCOMPARE(child<QDateEdit>(w, "dtmDo")->date(), day.addDays(2));
            // The end follows the start while "Do:" is off.
            child<QCheckBox>(w, "chkDo")->setChecked(false);
            child<QDateEdit>(w, "dtmOd")->setDate(day.addDays(5));
            QCOMPARE(child<QDateEdit>(w, "dtmDo")->date(), day.addDays(5));
        }
        TfrmUdalost w;
        w.Prepare(id);
        QCOMPARE(child<QLineEdit>(w, "txtNazev")->text(), QStringLiteral("Valná hromada"));

        // The entry's print: its one data set through the program's printing, and the template shows it.
        TCaughtPrint printed;
        CatchPrints(printed);
        // What the window shows is saved before printing.
        child<QPlainTextEdit>(w, "rtePoznamka")->setPlainText(QStringLiteral("Hlasování o příspěvcích."));
        QVERIFY(child<TSComboBox>(w, "cmbUdalost")->SelectID(1));
        w.Tisk();
        QCOMPARE(printed.dataSets.size(), size_t(1));
        const QString text = RenderShippedReport(QStringLiteral("od_udalost.zrs"), printed.dataSets, env->dataDir(),
                                                 qEnvironmentVariableIsSet("ZUNO_PDF_DIR")
                                                     ? qEnvironmentVariable("ZUNO_PDF_DIR") + QStringLiteral("/udalost.pdf")
                                                     : QString());
        for (const QString& part : {QStringLiteral("Valná hromada"), QStringLiteral("04.05.2026"), QStringLiteral("schůzka"),
                                    QStringLiteral("Hlasování o příspěvcích.")})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.Smazat();
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_KALENDAR_OSTATNI")), 0);
    }
};

QTEST_MAIN(TestDashboard)
#include "tst_dashboard.moc"
