/* The windows of the travel compensation: trips, settlements, orders, log
   books, contracts and vehicles, and their printed reports. */
#include "TestEnv.h"

#include "core/Money.h"
#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "travel/fAuto.h"
#include "travel/fAutoDetail.h"
#include "travel/fCestaDetail.h"
#include "travel/fJizda.h"
#include "travel/fJizdaDetail.h"
#include "travel/fPrikaz.h"
#include "travel/fPrikazDetail.h"
#include "travel/fSmlouvy.h"
#include "travel/fSmlouvyDetail.h"
#include "travel/fVyuctovaniDetail.h"
#include "ui/SCheckListBox.h"
#include "ui/SComboBox.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include "ShippedReport.h"

#include <functional>
#include <stdexcept>

namespace {

// Looks up a descendant control by object name. If no such control exists, qFatal aborts the whole
// test run, so a renamed control fails at once instead of dereferencing null further down.
template <class T> T* child(QWidget& w, const char* name)
{
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Reads a label as it is displayed. The tests therefore compare formatted text such as "30,00 km",
// with the decimal comma and unit included.
QString text(QWidget& w, const char* label) { return child<QLabel>(w, label)->text(); }

// Literals use a dot, as in "6.5" or "5.80". mv wraps the parsed amount in a QVariant so it can be
// passed as a procedure argument.
Money money(const char* t) { return *Money::parse(QString::fromLatin1(t)); }
QVariant mv(const char* t) { return QVariant::fromValue(money(t)); }

// Every test date falls in 2026, with the day first and then the month. For example, at(10, 3, 7)
// is 10 March 2026 07:00.
QDateTime at(int day, int month, int hour, int minute = 0) { return QDateTime(QDate(2026, month, day), QTime(hour, minute)); }

// Calls the stored procedure and reads the new key from the first returned row, taking it from the
// column named by the caller. If the procedure returns no row it throws, so a failed insert stops
// the test rather than yielding a zero id.
qint64 newId(const QString& proc, const QVariantList& args, const QString& column = QStringLiteral("ID"))
{
    auto q = xProcCall(proc, args, {}, true);
    if (!q->Fetch())
        throw std::runtime_error("no new row");
    return q->GetInteger(column);
}

// Creates a member with the given surname and birth number and returns its ID_Clen. The
// vehicle-holder test passes false for clen to make a holder who is no longer offered.
qint64 member(const QString& surname, const QString& rc, bool clen)
{
    return newId(QStringLiteral("cl_clen_new"),
                 {surname, QStringLiteral("Jan"), QString(), rc, QString(), QDate(2015, 9, 1), false, QString(), QStringLiteral("ostatni"),
                  clen, false, QString(), QString(), QString(), QString(), QString(), QString()},
                 QStringLiteral("ID_Clen"));
}

// Creates a contract whose participant is Jan Novák and whose signer is Eva Malá, dated 5 January
// 2026 with the term "neurcita". uhrada is the kind ("zakon" or "predpis"); text and own give the
// stored contract text and its hand-written flag (0 or 1).
qint64 contract(const QString& uhrada, const QString& text = QString(), int own = 0)
{
    return newId(QStringLiteral("ce_smlouva_new"),
                 {QStringLiteral("Smlouva Novák"), QDate(2026, 1, 5), QStringLiteral("Brno"), QStringLiteral("Jan Novák"),
                  QStringLiteral("Lipová"), QStringLiteral("12"), QStringLiteral("602 00"), QStringLiteral("Brno"), QDate(1980, 4, 1),
                  QStringLiteral("trenér"), uhrada, QStringLiteral("neurcita"), Null, Null, Null, Null, Null, QStringLiteral("Hlavní"),
                  QStringLiteral("1"), QStringLiteral("602 00"), QStringLiteral("Brno"), QStringLiteral("Eva Malá"),
                  QStringLiteral("předsedkyně"), QString(), text, own});
}

// Creates one Škoda Octavia, plate 1B2 3456, with consumption 6.5, which the vehicle report prints
// as "6,50 l/100 km". The holder may be Null.
qint64 vehicle(const QVariant& holder)
{
    return newId(QStringLiteral("ce_auto_new"),
                 {holder, QStringLiteral("Škoda Octavia"), QStringLiteral("1B2 3456"), 1, 1, mv("6.5"), QString()});
}

// Creates an order that starts in Brno at 07:00 on 10 March, which newTripAndReuse expects as the
// start of the order's first trip. The car may be Null.
qint64 order(qint64 smlouva, const QVariant& car)
{
    return newId(QStringLiteral("ce_prikaz_new"),
                 {QStringLiteral("Závody v orientačním běhu"), smlouva, QDate(2026, 3, 1), QStringLiteral("Brno"), at(10, 3, 7),
                  QStringLiteral("Brno"), QDate(2026, 3, 12), QStringLiteral("Praha"), QString(), car, QString()});
}

// Creates a log book named "Březen" dated 31 March. The delete prompt and the log-book reports
// look for that name.
qint64 logBook(qint64 smlouva, qint64 car)
{
    return newId(QStringLiteral("ce_jizda_new"), {QStringLiteral("Březen"), smlouva, car, QDate(2026, 3, 31), QString()});
}

// Hangs a trip on either an order or a log book, with the other argument Null. km is the one-way
// distance and back marks a there-and-back leg. Means 3 is the car the log-book window forces; any
// other means passes a fare of 150, which the settlement shows as "150,00" of jízdné.
qint64 trip(const QVariant& prikaz, const QVariant& jizda, const char* km, int back, const QDateTime& from, const QDateTime& to,
            int means = 3, const QString& ucel = QStringLiteral("Trénink"), const QString& fromPlace = QStringLiteral("Brno"),
            const QString& toPlace = QStringLiteral("Praha"))
{
    return newId(QStringLiteral("CE_CESTA_NEW"), {prikaz, jizda, ucel, from, fromPlace, to, toPlace, back, mv(km), mv("0"), means,
                                                   mv(means == 3 ? "0" : "150"), mv("0"), mv("0"), QString()});
}

// Answers the modal window that opens next.
void answerModal(const char* button, std::function<void(QWidget&)> fill = {})
{
    // A zero-delay timer fires once the event loop runs, which is inside the exec loop of the
    // modal opened by the caller's next call. This helper must therefore be queued before that
    // blocking call. The fill callback runs before the named button is clicked.
    QTimer::singleShot(0, [button, fill] {
        QWidget* modal = QApplication::activeModalWidget();
        // If no modal is active when the timer fires, the timer is spent and nothing is clicked.
        if (!modal)
            return;
        if (fill)
            fill(*modal);
        child<QPushButton>(*modal, button)->click();
    });
}

QString stored(const QString& sql)
{
    auto q = xSQLOpen(sql, true);
    return q->Fetch() ? q->GetText(0) : QStringLiteral("<none>");
}

} // namespace

// Each private slot is one test on the database set up by DbTestCase. The settings hash is the
// store the module host reads from.
class Test_tst_travelwindows : public DbTestCase
{
    Q_OBJECT

    QHash<QString, QString> settings;

protected:
    // Runs before each test.
    void setUp() override
    {
        // Clears the settings so the standard texts inserted by contractText do not reach other
        // tests.
        settings.clear();
        TModuleHost host;
        // A key missing from the hash reads as an empty string.
        host.setting = [this](const QString& key) { return QVariant(settings.value(key)); };
        // Every module switch reports as on.
        host.switchOn = [](TModuleSwitch) { return true; };
        Modules().SetHost(host);
        // Drains the record of shown dialogs, so takeShown() in a test returns only that test's
        // messages.
        Dialogs::takeShown();
    }

private Q_SLOTS:
    // A contract or a log book is asked about by its name, not its date; a
    // contract saved with a date before the list's date filter is shown and
    // selected, the filter widened.
    void contractListAsksByNameAndShowsTheSavedOne()
    {
        // This contract is dated 2019, so with the clock fixed in May 2026 it falls before the
        // list's date filter.
        const qint64 old = newId(QStringLiteral("ce_smlouva_new"),
                                 {QStringLiteral("Smlouva Dvořák"), QDate(2019, 2, 1), QStringLiteral("Brno"), QStringLiteral("Petr Dvořák"),
                                  QStringLiteral("Lipová"), QStringLiteral("12"), QStringLiteral("602 00"), QStringLiteral("Brno"),
                                  QDate(1980, 4, 1), QStringLiteral("trenér"), QStringLiteral("zakon"), QStringLiteral("neurcita"), Null,
                                  Null, Null, Null, Null, QStringLiteral("Hlavní"), QStringLiteral("1"), QStringLiteral("602 00"),
                                  QStringLiteral("Brno"), QStringLiteral("Eva Malá"), QStringLiteral("předsedkyně"), QString(), QString(), 0});
        // Fixing "now" makes the list's default filter independent of the day the tests run.
        Clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
        // The guard unfixes the clock on every exit, including an early return from a failed
        // check.
        const auto unfix = qScopeGuard([] { Clock::setFixed({}); });
        TfrmSmlouvy contracts;
        contracts.Open();
        // First proves the filter hides the contract before it is saved.
        QVERIFY(!contracts.List()->SelectID(old)); // outside this year's filter
        // Queued before Detail, which opens the detail window modally and blocks until cmdUlozit
        // saves it.
        answerModal("cmdUlozit");
        contracts.Detail(old);
        QCOMPARE(contracts.List()->SelectedID(), old);
        // The date filter checkbox is checked after selecting the saved contract.
        QVERIFY(child<QCheckBox>(contracts, "chkOd")->isChecked());

        // Answering No keeps the contract; only the prompt text, which names the contract, is
        // checked.
        Dialogs::setNextAnswer(TMsgResult::No);
        contracts.Smazat();
        QCOMPARE(Dialogs::takeShown().last().text, QStringLiteral("Opravdu chcete smazat smlouvu: Smlouva Dvořák?"));

        // The log book needs its own contract and a vehicle without a holder.
        const qint64 book = logBook(contract(QStringLiteral("zakon")), vehicle(Null));
        TfrmJizda books;
        books.Open();
        QVERIFY(books.List()->SelectID(book));
        Dialogs::setNextAnswer(TMsgResult::No);
        books.Smazat();
        QCOMPARE(Dialogs::takeShown().last().text, QStringLiteral("Opravdu chcete smazat knihu jízd: Březen?"));
    }

    // The settlement's totals are the sums of its rows (a there-and-back leg
    // counted twice in the distance), and follow "Přepočítat" once the
    // database has recomputed the trips with the new fuel price.
    void settlementTotalsFollowRows()
    {
        // Builds three trips. The first is 10 km there-and-back, counted as 20. The second is 10
        // km one way. The third is 0 km by means 1, carrying the 150 fare. Together they give the
        // 30 km distance checked below.
        const qint64 car = vehicle(Null);
        const qint64 p = order(contract(QStringLiteral("zakon")), car);
        trip(p, Null, "10", 1, at(10, 3, 7), at(10, 3, 9));
        trip(p, Null, "10", 0, at(10, 3, 10), at(10, 3, 11));
        trip(p, Null, "0", 0, at(10, 3, 12), at(10, 3, 13), 1);

        TfrmVyuctovaniDetail w;
        // The order side of a settlement; the log-book side is called with (Null, book).
        w.PrepareSettlement(p, Null);
        QCOMPARE(text(w, "lblDruh"), QStringLiteral("cestovní příkaz"));
        QCOMPARE(text(w, "lblVzdalenost"), QStringLiteral("30,00 km"));
        // Recomputes the totals from the database rows. The total is read by its column name SUM,
        // and the travel cost is parsed from text, falling back to an empty Money.
        const auto sumOfRows = [&] {
            auto q = xSQLOpen(QStringLiteral("select sum(CELKEM), sum(CESTOVNE) from CE_VYUCTOVANI_CESTA_ALL(%1, null)").arg(p), true);
            q->Fetch();
            return std::pair(q->GetCurrency(QStringLiteral("SUM")), Money::parse(q->GetText(1)).value_or(Money()));
        };
        // The window's total is compared with the database sum rather than with a fixed amount.
        QCOMPARE(w.TotalCelkem(), sumOfRows().first);
        QCOMPARE(text(w, "lblCenaCelkem"), MoneyToText(sumOfRows().first, true, true));
        QCOMPARE(text(w, "lblCenaCelkemRozpis"), text(w, "lblCenaCelkem"));
        QVERIFY(text(w, "lblCenaJizdne").startsWith(QStringLiteral("150,00")));

        // 5,80 + 6,5 l × 40 Kč / 100 = 8,40 Kč/km; 30 km give 252 Kč of travel cost.
        child<TSCurrencyEdit>(w, "txtZakonUhrada")->SetValue(money("5.80"));
        // These are the law panel's fields: rate per km, consumption and fuel price.
        child<TSCurrencyEdit>(w, "txtZakonSpotreba")->SetValue(money("6.5"));
        child<TSCurrencyEdit>(w, "txtZakonCenaPHM")->SetValue(money("40"));
        // The rate per km updates from the fields alone, before any recomputation.
        QCOMPARE(text(w, "lblZakonCenaZaKm"), QStringLiteral("8,40 Kč/km"));
        // Kept to prove that the click changes the shown cost.
        const QString before = text(w, "lblCenaAUV");
        // Makes the database recompute the trips with the new rate and price.
        child<QPushButton>(w, "cmdPrepocitat")->click();
        QCOMPARE(text(w, "lblCenaAUV"), QStringLiteral("252,00 Kč"));
        QVERIFY(before != text(w, "lblCenaAUV"));
        // The trips' stored travel cost sums to 252, so the recomputation reached the rows, not
        // only the label.
        QCOMPARE(sumOfRows().second, money("252"));
        QCOMPARE(w.TotalCelkem(), sumOfRows().first);
        // Recomputing neither adds nor drops rows.
        QCOMPARE(child<TSListViewDB>(w, "lstCesta")->Count(), 3);
    }

    // The rate sent comes from the contract's kind the window keeps, not from
    // which panel is visible; the fuel-price source starts anew at every opening.
    void settlementSavesItsKind()
    {
        // Two orders share the car. Only the order by rule gets a trip, 100 km one way.
        const qint64 car = vehicle(Null);
        const qint64 byRule = order(contract(QStringLiteral("predpis")), car);
        const qint64 byLaw = order(contract(QStringLiteral("zakon")), car);
        trip(byRule, Null, "100", 0, at(10, 3, 7), at(10, 3, 9));

        TfrmVyuctovaniDetail w;
        w.PrepareSettlement(byLaw, Null);
        // Chooses a receipt as the fuel-price source for the order by law.
        child<QRadioButton>(w, "radDoklad")->setChecked(true);
        QVERIFY(w.findChild<QPushButton*>(QStringLiteral("cmdUlozit")));
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("panZakon"))->isVisibleTo(&w));
        // The click stores the settlement, so its chosen source can be read back from
        // CE_VYUCTOVANI.
        child<QPushButton>(w, "cmdPrepocitat")->click();
        QCOMPARE(stored(QStringLiteral("select ID_CenaPHMDruh from CE_VYUCTOVANI where ID_Prikaz = %1").arg(byLaw)), QStringLiteral("DOKLAD"));

        // The same window reused for a contract by rule.
        w.PrepareSettlement(byRule, Null);
        QCOMPARE(w.Uhrada(), QStringLiteral("predpis"));
        QCOMPARE(text(w, "lblUhrada"), QStringLiteral("stanovené vnitřním předpisem"));
        // No source of the fuel price is chosen: none is shown, none is saved.
        QVERIFY(!child<QRadioButton>(w, "radMPSV")->isChecked());
        QVERIFY(!child<QRadioButton>(w, "radDoklad")->isChecked());
        child<TSCurrencyEdit>(w, "txtPredpisUhrada")->SetValue(money("4.50"));
        // A different law rate is typed in, and it must not be the one sent.
        child<TSCurrencyEdit>(w, "txtZakonUhrada")->SetValue(money("9.99"));
        // Whatever panel shows, the rate by rule is sent.
        w.findChild<QWidget*>(QStringLiteral("panZakon"))->setVisible(true);
        w.findChild<QWidget*>(QStringLiteral("panPredpis"))->setVisible(false);
        child<QPushButton>(w, "cmdPrepocitat")->click();
        // Only the rule rate is stored, with consumption and price left at zero: 100 km × 4,50 Kč
        // gives the 450 Kč checked below.
        QCOMPARE(stored(QStringLiteral("select Nahrada || '|' || SpotrebaPHM || '|' || CenaPHM from CE_VYUCTOVANI where ID_Prikaz = %1").arg(byRule)),
                 QStringLiteral("4.5000|0.0000|0.0000"));
        // No source is stored for the order by rule.
        QCOMPARE(stored(QStringLiteral("select ID_CenaPHMDruh from CE_VYUCTOVANI where ID_Prikaz = %1").arg(byRule)), QString());
        QCOMPARE(text(w, "lblCenaAUV"), QStringLiteral("450,00 Kč"));

        // Reopened by law: the stored receipt is shown, the rule's panel hidden.
        w.PrepareSettlement(byLaw, Null);
        QVERIFY(child<QRadioButton>(w, "radDoklad")->isChecked());
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("panPredpis"))->isVisibleTo(&w));
    }

    // The trip time: whole minutes between departure and arrival, over
    // midnight too; an order's total time runs from the first listed
    // departure to the last arrival, 0 h 0 min without trips.
    void tripTime_data()
    {
        // Worked examples. 22:30 to 01:10 the next day is 90 + 70 = 160 min, shown as 2 h 40 min.
        // 07:00 on the 10th to 18:30 on the 12th is 48 h + 11 h 30 min, shown as 59 h 30 min with
        // no wrap into days.
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QString>("shown");
        QTest::newRow("same day") << at(10, 3, 8, 15) << at(10, 3, 17, 5) << QStringLiteral("8 h 50 min");
        QTest::newRow("over midnight") << at(10, 3, 22, 30) << at(11, 3, 1, 10) << QStringLiteral("2 h 40 min");
        QTest::newRow("two days") << at(10, 3, 7) << at(12, 3, 18, 30) << QStringLiteral("59 h 30 min");
    }
    void tripTime()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QString, shown);
        const qint64 car = vehicle(Null);
        const qint64 p = order(contract(QStringLiteral("zakon")), car);
        // The order window is prepared before the trip exists, which gives the zero total.
        TfrmPrikazDetail orderWindow;
        QVERIFY(orderWindow.PrepareOrder(p));
        QCOMPARE(text(orderWindow, "lblCas"), QStringLiteral("Celkový čas: 0 h 0 min"));

        const qint64 t = trip(p, Null, "10", 0, from, to);
        TfrmCestaDetail w;
        // The true flag is passed together with an order; the log-book calls pass false with a
        // book.
        w.PrepareTrip(t, true, p, Null);
        QCOMPARE(text(w, "lblCelkCas"), shown);
        // Preparing again re-reads the trips. With a single trip, the order's total equals that
        // trip's time.
        QVERIFY(orderWindow.PrepareOrder(p));
        QCOMPARE(text(orderWindow, "lblCas"), QStringLiteral("Celkový čas: ") + shown);
    }

    // A new trip starts where and when the previous one arrived (an order),
    // or only when (a log book, whose trips are always by car and whose
    // purpose is loaded and kept).
    void newTripAndReuse()
    {
        // The order's trip arrives in Jihlava at 09:45 on 10 March. The log-book trip is
        // there-and-back with purpose Trénink and arrives at 16:20 on 11 March.
        const qint64 car = vehicle(Null);
        const qint64 s = contract(QStringLiteral("zakon"));
        const qint64 p = order(s, car);
        const qint64 j = logBook(s, car);
        trip(p, Null, "10", 0, at(10, 3, 7), at(10, 3, 9, 45), 1, QString(), QStringLiteral("Brno"), QStringLiteral("Jihlava"));
        const qint64 lt = trip(Null, j, "12", 1, at(11, 3, 7), at(11, 3, 16, 20), 3, QStringLiteral("Trénink"), QStringLiteral("Brno"),
                               QStringLiteral("Blansko"));

        TfrmCestaDetail w;
        // The first trip of an order starts where and when the order does.
        const qint64 empty = order(s, car);
        w.PrepareTrip(0, true, empty, Null);
        QCOMPARE(child<TSComboBox>(w, "cmbPocatekMisto")->currentText(), QStringLiteral("Brno"));
        QCOMPARE(child<QDateEdit>(w, "dtmPocatekDatum")->date(), QDate(2026, 3, 10));
        QCOMPARE(child<QTimeEdit>(w, "dtmPocatekHodina")->time(), QTime(7, 0));

        // Id 0 means a new trip. It starts from the previous trip's arrival: Jihlava on 10 March
        // at 09:45.
        w.PrepareTrip(0, true, p, Null);
        QCOMPARE(child<TSComboBox>(w, "cmbPocatekMisto")->currentText(), QStringLiteral("Jihlava"));
        QCOMPARE(child<QDateEdit>(w, "dtmPocatekDatum")->date(), QDate(2026, 3, 10));
        QCOMPARE(child<QTimeEdit>(w, "dtmPocatekHodina")->time(), QTime(9, 45));
        // The arrival time starts equal to the departure time.
        QCOMPARE(child<QTimeEdit>(w, "dtmKonecHodina")->time(), QTime(9, 45));
        // The order's trip offers a means other than the car.
        child<TSComboBox>(w, "cmbProstredekTyp")->SelectID(1);

        // The same window for a new log-book trip: the time only, by car.
        w.PrepareTrip(0, false, Null, j);
        // A new log-book trip takes no place, although the book's trip ended in Blansko. Only the
        // time, 16:20, is taken.
        QCOMPARE(child<TSComboBox>(w, "cmbPocatekMisto")->currentText(), QString());
        QCOMPARE(child<QTimeEdit>(w, "dtmPocatekHodina")->time(), QTime(16, 20));
        // Means 1 was chosen for the order just before, yet the log book resets it to the car and
        // hides the selector.
        QCOMPARE(child<TSComboBox>(w, "cmbProstredekTyp")->SelectedID().toLongLong(), 3);
        QVERIFY(!child<QWidget>(w, "cmbProstredekTyp")->isVisibleTo(&w));
        QVERIFY(child<QWidget>(w, "txtUcelCesty")->isVisibleTo(&w));

        // An existing log-book trip shows and keeps its purpose.
        w.PrepareTrip(lt, false, Null, j);
        QCOMPARE(child<QLineEdit>(w, "txtUcelCesty")->text(), QStringLiteral("Trénink"));
        QVERIFY(child<QCheckBox>(w, "chkZpet")->isChecked());
        // Saving the existing trip keeps its purpose, the car (3) and the there-and-back flag (1),
        // as read back in one concatenated row.
        w.Ulozit();
        QCOMPARE(stored(QStringLiteral("select DisplayName || '|' || ID_Prostredek_Typ || '|' || Zpatecni from CE_CESTA where ID = %1").arg(lt)),
                 QStringLiteral("Trénink|3|1"));

        // A journey longer than a month (a mistyped date would pay every day
        // of it) is saved only when the user confirms it.
        child<QDateEdit>(w, "dtmKonecDatum")->setDate(QDate(2026, 5, 20));
        // Drains the dialog record so the first shown dialog is this save's prompt.
        Dialogs::takeShown();
        w.Ulozit(); // "No" by default
        // 11 March to 20 May spans more than a month, so the save asks for confirmation.
        QCOMPARE(Dialogs::takeShown().value(0).text, QStringLiteral("Cesta trvá od 11.03.2026 do 20.05.2026, déle než měsíc. Opravdu ji chcete uložit?"));
        // Day and month are extracted without leading zeros. After "No" the arrival is still 11
        // March.
        QCOMPARE(stored(QStringLiteral("select extract(month from PrijezdDatum) || '-' || extract(day from PrijezdDatum) from CE_CESTA where ID = %1").arg(lt)),
                 QStringLiteral("3-11"));
        // "Yes" stores the long journey.
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.Ulozit();
        QCOMPARE(stored(QStringLiteral("select extract(month from PrijezdDatum) || '-' || extract(day from PrijezdDatum) from CE_CESTA where ID = %1").arg(lt)),
                 QStringLiteral("5-20"));
    }

    // "Vyúčtování" and the trips tab of a new order ask to save it first;
    // declining stores nothing and opens nothing. After trips are added the
    // window answers OK even when closed by "Storno", so the list refreshes.
    void orderSavedBeforeSettlement()
    {
        // Without any contract the order window refuses to open, as orderVehicleRule shows.
        const qint64 s = contract(QStringLiteral("zakon"));
        TfrmPrikazDetail w;
        // Id 0 prepares a new, unsaved order.
        QVERIFY(w.PrepareOrder(0));
        child<QLineEdit>(w, "txtDisplayName")->setText(QStringLiteral("Soustředění"));
        // Declining the "save first" question.
        Dialogs::setNextAnswer(TMsgResult::No);
        w.Vyuctovani();
        // Nothing was stored and exactly one question was shown.
        QCOMPARE(stored(QStringLiteral("select count(*) from CE_PRIKAZ")), QStringLiteral("0"));
        QCOMPARE(Dialogs::takeShown().size(), 1);
        auto* tabs = child<QTabWidget>(w, "pgcPrikaz");
        // Declining when switching to the trips tab leaves the order tab current.
        Dialogs::setNextAnswer(TMsgResult::No);
        tabs->setCurrentWidget(child<QWidget>(w, "tabCesty"));
        QCOMPARE(tabs->currentWidget(), child<QWidget>(w, "tabPrikaz"));
        // With nothing changed, closing returns mrCancel.
        w.reject();
        QCOMPARE(w.result(), int(mrCancel));

        // Yes: the order is stored, then the settlement opens for it.
        QVERIFY(w.PrepareOrder(0));
        // The window is prepared anew with the same name.
        child<QLineEdit>(w, "txtDisplayName")->setText(QStringLiteral("Soustředění"));
        // "Yes" saves the order, and then the settlement opens and is closed by the queued
        // "Storno".
        Dialogs::setNextAnswer(TMsgResult::Yes);
        answerModal("cmdStorno");
        w.Vyuctovani();
        // Saving gave the order an id, and it is linked to the contract created at the top.
        QVERIFY(w.ID > 0);
        QCOMPARE(stored(QStringLiteral("select DisplayName || '|' || ID_Smlouva from CE_PRIKAZ where ID = %1").arg(w.ID)),
                 QStringLiteral("Soustředění|%1").arg(s));

        // A trip added from inside, then "Storno": OK.
        answerModal("cmdUlozit", [](QWidget& trip) { child<TSCurrencyEdit>(trip, "txtVzdalenost")->SetValue(money("25")); });
        // The queued answer types 25 km into the trip dialog that NovaCesta opens, then saves it.
        w.NovaCesta();
        QCOMPARE(child<TSListViewDB>(w, "lstCesta")->Count(), 1);
        QCOMPARE(text(w, "lblVzdalenost"), QStringLiteral("Celková vzdálenost: 25,00 km"));
        // Because a trip was added, closing by reject still returns mrOK.
        w.reject();
        QCOMPARE(w.result(), int(mrOK));

        // Deleting the trip counts as a change too.
        QVERIFY(w.PrepareOrder(w.ID));
        // Selects the only trip for deletion.
        child<TSListViewDB>(w, "lstCesta")->SelectRow(0);
        // Confirms the delete question.
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.SmazatCestu();
        QCOMPARE(child<TSListViewDB>(w, "lstCesta")->Count(), 0);
        // The deletion alone makes the window return mrOK.
        w.reject();
        QCOMPARE(w.result(), int(mrOK));
    }

    // Unchecking the car empties and disables the vehicle, and the order then
    // stores none; no contract at all refuses to open.
    void orderVehicleRule()
    {
        // No contract exists yet in this test, so PrepareOrder fails and reports the message
        // checked next.
        TfrmPrikazDetail none;
        QVERIFY(!none.PrepareOrder(0));
        QCOMPARE(Dialogs::takeShown().value(0).text, QStringLiteral("Nejsou k dispozici žádné smlouvy!"));

        const qint64 car = vehicle(Null);
        const qint64 p = order(contract(QStringLiteral("zakon")), car);
        // Registers the car (means 3) on the order, so it opens with the car checked and the
        // vehicle combo enabled.
        xProcCall(QStringLiteral("CE_PRIKAZ_PROSTREDEK_TYP_NEW"), {p, 3});
        TfrmPrikazDetail w;
        QVERIFY(w.PrepareOrder(p));
        auto* means = child<TSCheckListBox>(w, "cmbProstredekTyp");
        auto* cars = child<TSComboBox>(w, "cmbAuto");
        QVERIFY(cars->isEnabled());
        QCOMPARE(cars->SelectedID().toLongLong(), car);
        // The participant shown comes from the order's contract.
        QCOMPARE(text(w, "lblUcastnik"), QStringLiteral("Jan Novák"));
        // Unchecks only the item whose data is 3, leaving any other means as they are.
        for (int i = 0; i < means->count(); ++i)
            if (means->ItemData(i).toLongLong() == 3)
                means->SetChecked(i, false);
        QVERIFY(!cars->isEnabled());
        QCOMPARE(cars->count(), 0);
        // coalesce maps NULL to -1, so an order stored without a vehicle is told apart from an
        // empty value.
        w.Ulozit();
        QCOMPARE(stored(QStringLiteral("select coalesce(ID_Auto, -1) from CE_PRIKAZ where ID = %1").arg(p)), QStringLiteral("-1"));
    }

    // A log book: refused without a vehicle; the trips' distance counts a
    // there-and-back leg twice; "Storno" after a new trip answers OK.
    void logBookWindow()
    {
        const qint64 s = contract(QStringLiteral("zakon"));
        // No vehicle exists yet in this test, so a new book is refused.
        TfrmJizdaDetail refused;
        QVERIFY(!refused.PrepareBook(0));
        QCOMPARE(Dialogs::takeShown().value(0).text, QStringLiteral("Nejsou k dispozici žádná vozidla!"));

        const qint64 j = logBook(s, vehicle(Null));
        // The book's distance is 12 km there-and-back (24) plus 5 km one way, which gives the
        // 29,00 km checked below.
        trip(Null, j, "12", 1, at(11, 3, 7), at(11, 3, 9));
        trip(Null, j, "5", 0, at(11, 3, 10), at(11, 3, 11));
        TfrmJizdaDetail w;
        QVERIFY(w.PrepareBook(j));
        QCOMPARE(text(w, "lblVzdalenost"), QStringLiteral("Celková vzdálenost: 29,00 km"));
        // Column 5 of the first row shows "ano" for the there-and-back trip.
        QCOMPARE(child<TSListViewDB>(w, "lstCesta")->Model()->Text(0, 5), QStringLiteral("ano"));
        // Queued before NovaCesta; the trip dialog is saved with the purpose typed in.
        answerModal("cmdUlozit", [](QWidget& trip) { child<QLineEdit>(trip, "txtUcelCesty")->setText(QStringLiteral("Nákup mapy")); });
        w.NovaCesta();
        QCOMPARE(child<TSListViewDB>(w, "lstCesta")->Count(), 3);
        w.reject();
        QCOMPARE(w.result(), int(mrOK));
        // The new trip was stored on this book with the typed purpose.
        QCOMPARE(stored(QStringLiteral("select count(*) from CE_CESTA where ID_Jizda = %1 and DisplayName = 'Nákup mapy'").arg(j)),
                 QStringLiteral("1"));

        // A new book asks to be saved before its settlement.
        TfrmJizdaDetail fresh;
        // A new book. Declining the save question before its settlement leaves ID at 0.
        QVERIFY(fresh.PrepareBook(0));
        Dialogs::setNextAnswer(TMsgResult::No);
        fresh.Vyuctovani();
        QCOMPARE(fresh.ID, 0);
    }

    // The contract's text is the settings' standard text of its kind and term
    // unless written by hand; a stored standard text is replaced on loading.
    void contractText_data()
    {
        // uhrada is the combo index (0 for zakon, 1 for predpis), term is the name of the term's
        // radio button, and key is the settings key expected for that pair.
        QTest::addColumn<int>("uhrada");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("key");
        QTest::newRow("zakon neurcita") << 0 << QStringLiteral("radUzavreni_Neurcita") << QStringLiteral("CE_SMLOUVA_ZAKON_NEURCITA");
        QTest::newRow("predpis urcita") << 1 << QStringLiteral("radUzavreni_Urcita") << QStringLiteral("CE_SMLOUVA_PREDPIS_URCITA");
        QTest::newRow("predpis akce") << 1 << QStringLiteral("radUzavreni_Akce") << QStringLiteral("CE_SMLOUVA_PREDPIS_AKCE");
    }
    void contractText()
    {
        QFETCH(int, uhrada);
        QFETCH(QString, term);
        QFETCH(QString, key);
        // Gives all six keys distinct texts such as "Vzor ZAKON NEURCITA", so the shown text
        // identifies which key was used.
        for (const QString& k : {QStringLiteral("ZAKON"), QStringLiteral("PREDPIS")})
            for (const QString& t : {QStringLiteral("NEURCITA"), QStringLiteral("URCITA"), QStringLiteral("AKCE")})
                settings.insert(QStringLiteral("CE_SMLOUVA_") + k + QLatin1Char('_') + t, QStringLiteral("Vzor ") + k + QLatin1Char(' ') + t);
        // This value is expected to prefill the signer's function of a new contract.
        settings.insert(QStringLiteral("SL_Vedouci"), QStringLiteral("předseda"));

        TfrmSmlouvyDetail w;
        // Id 0 prepares a new contract.
        w.Prepare(0);
        QCOMPARE(child<QLineEdit>(w, "txtFunkce")->text(), QStringLiteral("předseda"));
        child<QComboBox>(w, "cmbUhrada")->setCurrentIndex(uhrada);
        w.findChild<QRadioButton*>(term)->setChecked(true);
        // TextKey reports the key derived from the chosen kind and term, and the editor holds that
        // key's text.
        QCOMPARE(w.TextKey(), key);
        QCOMPARE(child<QPlainTextEdit>(w, "rteSmouvaText")->toPlainText(), settings.value(key));

        // A hand-written text stays whatever changes.
        child<QCheckBox>(w, "chkSmlouvaTextVlastni")->setChecked(true);
        // With the hand-written flag set, the text typed in must survive a change of kind.
        child<QPlainTextEdit>(w, "rteSmouvaText")->setPlainText(QStringLiteral("Vlastní ujednání"));
        // 1 - uhrada flips index 0 to 1 and 1 to 0.
        child<QComboBox>(w, "cmbUhrada")->setCurrentIndex(1 - uhrada);
        QCOMPARE(child<QPlainTextEdit>(w, "rteSmouvaText")->toPlainText(), QStringLiteral("Vlastní ujednání"));

        // Stored texts on loading: a standard one is taken anew, a hand-written one kept.
        const qint64 standard = contract(QStringLiteral("zakon"), QStringLiteral("starý vzor"), 0);
        // Both stored contracts are zakon with the term "neurcita"; only the own flag differs.
        const qint64 own = contract(QStringLiteral("zakon"), QStringLiteral("ručně psaný"), 1);
        // The stored "starý vzor" is replaced on loading by the current settings text for zakon
        // and neurcita.
        w.Prepare(standard);
        QCOMPARE(child<QPlainTextEdit>(w, "rteSmouvaText")->toPlainText(), QStringLiteral("Vzor ZAKON NEURCITA"));
        w.Prepare(own);
        QCOMPARE(child<QPlainTextEdit>(w, "rteSmouvaText")->toPlainText(), QStringLiteral("ručně psaný"));
    }

    // The participant taken from a member: the birth date from a valid birth
    // number, left as it was without one (never 30.12.1899).
    void contractParticipantBirthDate()
    {
        // One member has a valid birth number and the other has none.
        const qint64 withRc = member(QStringLiteral("Dvořák"), QStringLiteral("800401/1235"), true);
        const qint64 withoutRc = member(QStringLiteral("Svoboda"), QString(), true);
        TfrmSmlouvyDetail w;
        w.Prepare(0);
        auto* born = child<QDateEdit>(w, "dtmU_DatumNarozeni");
        // A preset date shows whether taking a participant overwrites it.
        born->setDate(QDate(1975, 6, 1));
        // Without a birth number, the name is taken and the preset date stays.
        w.TakeParticipant(withoutRc);
        QVERIFY(child<QLineEdit>(w, "txtU_Jmeno")->text().contains(QStringLiteral("Svoboda")));
        QCOMPARE(born->date(), QDate(1975, 6, 1));
        w.TakeParticipant(withRc);
        QCOMPARE(born->date(), QDate(1980, 4, 1));
        // The signer is filled into its own name field.
        w.TakeSigner(withoutRc);
        QVERIFY(child<QLineEdit>(w, "txtJmeno")->text().contains(QStringLiteral("Svoboda")));

        // The term "na akci" without an end keeps the end equal to the start.
        child<QRadioButton>(w, "radUzavreni_Akce")->setChecked(true);
        // With the term "na akci", setting the start date moves the end date to it and keeps the
        // end field disabled.
        child<QDateEdit>(w, "dtpOd")->setDate(QDate(2026, 5, 2));
        QCOMPARE(child<QDateEdit>(w, "dtpDo")->date(), QDate(2026, 5, 2));
        QVERIFY(!child<QDateEdit>(w, "dtpDo")->isEnabled());
        // A name is given before saving.
        child<QLineEdit>(w, "txtSmlouva")->setText(QStringLiteral("Akce"));
        w.Ulozit();
        // The stored row records the "akce" term, equal start and end dates, and the participant's
        // birth date taken from the member.
        QCOMPARE(stored(QStringLiteral("select ID_Uzavreni || '|' || UzavreniDatumOd || '|' || UzavreniDatumDo || '|' || DatumNarozeni from CE_SMLOUVA where ID = %1").arg(w.ID)),
                 QStringLiteral("akce|2026-05-02|2026-05-02|1980-04-01"));
    }

    // A vehicle's stored holder who is no longer offered stays shown and kept.
    void vehicleHolderKept()
    {
        // A member saved with clen false, whom the holder list is expected not to offer.
        const qint64 former = member(QStringLiteral("Bývalý"), QStringLiteral("800401/1235"), false);
        const qint64 car = vehicle(former);
        TfrmAutoDetail w;
        // Prepares the vehicle whose stored holder is that member.
        w.Prepare(car);
        auto* holder = child<TSComboBox>(w, "cmbVlastnik");
        // The stored holder is still selected and named in the combo.
        QCOMPARE(holder->SelectedID().toLongLong(), former);
        QVERIFY(holder->currentText().contains(QStringLiteral("Bývalý")));
        // Saving writes the same holder back.
        w.Ulozit();
        QCOMPARE(stored(QStringLiteral("select ID_Clen from CE_AUTO where ID = %1").arg(car)), QString::number(former));

        // A new vehicle starts without a holder.
        w.Prepare(0);
        // A new vehicle starts with a null holder and the new-vehicle title.
        QVERIFY(VarIsNull(holder->SelectedID()));
        QCOMPARE(child<TSTitle>(w, "lblNazev")->Caption(), QStringLiteral("Nové vozidlo"));
    }

    // Each report group renders its shipped template with the key texts.
    void reports()
    {
        // A contract not written by hand prints the database's standard text.
        const QString standard = stored(QStringLiteral("select CE_SMLOUVA_VZOR('zakon', 'neurcita') from RDB$DATABASE")).left(40);
        // The first 40 characters of the database's standard text must be non-empty, or the
        // contract report's check for it below would prove nothing.
        QVERIFY(!standard.isEmpty());
        const qint64 car = vehicle(Null);
        const qint64 s = contract(QStringLiteral("zakon"));
        const qint64 p = order(s, car);
        // Registers the car as a means of the order.
        xProcCall(QStringLiteral("CE_PRIKAZ_PROSTREDEK_TYP_NEW"), {p, 3});
        // Two 210 km car trips, there and back as separate legs, make the 420,0 printed in the
        // orders list.
        const qint64 t = trip(p, Null, "210", 0, at(10, 3, 7), at(10, 3, 9, 30), 3, QString(), QStringLiteral("Brno"), QStringLiteral("Praha"));
        trip(p, Null, "210", 0, at(12, 3, 15), at(12, 3, 18, 30), 3, QString(), QStringLiteral("Praha"), QStringLiteral("Brno"));
        const qint64 j = logBook(s, car);
        // A 12 km there-and-back log-book trip, which the reports print as 24,0 km.
        trip(Null, j, "12", 1, at(11, 3, 7), at(11, 3, 9), 3, QStringLiteral("Trénink v Blansku"));

        // One registered system template per group, each shipped.
        auto registered = xSQLOpen(QStringLiteral("select FileName from OD_Sestava where FileName starting with 'ce_' and System = 1"), true);
        // Counts the registered system templates whose file names start with ce_, and checks that
        // each file exists under the report source directory.
        int templates = 0;
        while (registered->Fetch()) {
            ++templates;
            QVERIFY(QFile::exists(QStringLiteral(ZUNO_REPORT_SOURCE "/") + registered->GetText(0)));
        }
        // Releases the query before the windows below print.
        registered.reset();
        // Eleven templates, matching the eleven distinct files checked below.
        QCOMPARE(templates, 11);

        // From here on, print requests are captured into printed.
        TCaughtPrint printed;
        CatchPrints(printed);
        // check compares the captured group, renders the shipped template with the captured data
        // sets, and fails with the full page when a text is missing. It then clears printed so the
        // next check sees only the next print.
        const auto check = [&](const QString& group, const QString& file, const QStringList& texts, const QString& pdf = {}) {
            QCOMPARE(printed.group, group);
            const QString page = RenderShippedReport(file, printed.dataSets, env->dataDir(), pdf);
            for (const QString& t : texts)
                QVERIFY2(page.contains(t), qPrintable(file + QStringLiteral(": ") + t + QStringLiteral("\n") + page));
            printed = {};
        };

        TfrmPrikazDetail orderWindow;
        QVERIFY(orderWindow.PrepareOrder(p));
        // The order window's print button.
        child<QPushButton>(orderWindow, "cmdTisk")->click();
        check(QStringLiteral("frmPrikazDetail"), QStringLiteral("ce_prikaz.zrs"),
              {QStringLiteral("CESTOVNÍ PŘÍKAZ"), QStringLiteral("Jan Novák"), QStringLiteral("Závody v orientačním běhu"),
               QStringLiteral("Vyúčtování pracovní cesty"), QStringLiteral("Škoda Octavia"), QStringLiteral("10.03.2026 07:00"),
               QStringLiteral("podpis účastníka")},
              QStringLiteral("/tmp/ce_prikaz.pdf"));
        // The settlement printout must show the same total the window computes.
        TfrmVyuctovaniDetail settle;
        settle.PrepareSettlement(p, Null);
        child<QPushButton>(settle, "cmdTisk")->click();
        check(QStringLiteral("frmVyuctovaniDetail_PRIKAZ"), QStringLiteral("ce_vyuctovani_prikaz.zrs"),
              {QStringLiteral("Vyúčtování pracovní cesty"), QStringLiteral("Praha"), MoneyToText(settle.TotalCelkem(), true, true)});
        // The same settlement window reused for the log book; 24,0 is its there-and-back distance.
        settle.PrepareSettlement(Null, j);
        child<QPushButton>(settle, "cmdTisk")->click();
        check(QStringLiteral("frmVyuctovaniDetail_JIZDA"), QStringLiteral("ce_vyuctovani_jizda.zrs"),
              {QStringLiteral("Vyúčtování knihy jízd"), QStringLiteral("Brno"), QStringLiteral("24,0")});

        // The first trip, 210 km from Brno to Praha.
        TfrmCestaDetail tripWindow;
        tripWindow.PrepareTrip(t, true, p, Null);
        child<QPushButton>(tripWindow, "cmdTisk")->click();
        check(QStringLiteral("frmCestaDetail"), QStringLiteral("ce_cesta.zrs"), {QStringLiteral("210,0 km"), QStringLiteral("Praha")});

        TfrmSmlouvyDetail contractWindow;
        // The contract was created with an empty text and own 0, so its printout carries the
        // standard text fetched above.
        contractWindow.Prepare(s);
        child<QPushButton>(contractWindow, "cmdTisk")->click();
        check(QStringLiteral("frmSmlouvyDetail"), QStringLiteral("ce_smlouva.zrs"),
              {QStringLiteral("Smlouva o cestovních náhradách"), QStringLiteral("Jan Novák"), QStringLiteral("na dobu neurčitou"),
               standard, QStringLiteral("Eva Malá")},
              QStringLiteral("/tmp/ce_smlouva.pdf"));

        // The log book's printout.
        TfrmJizdaDetail bookWindow;
        QVERIFY(bookWindow.PrepareBook(j));
        child<QPushButton>(bookWindow, "cmdTisk")->click();
        check(QStringLiteral("frmJizdaDetail"), QStringLiteral("ce_kniha_jizd.zrs"),
              {QStringLiteral("Kniha jízd – Březen"), QStringLiteral("Trénink v Blansku"), QStringLiteral("24,0 km")});

        // The vehicle's printout with plate and consumption.
        TfrmAutoDetail carWindow;
        carWindow.Prepare(car);
        child<QPushButton>(carWindow, "cmdTisk")->click();
        check(QStringLiteral("frmAutoDetail"), QStringLiteral("ce_vozidlo.zrs"), {QStringLiteral("1B2 3456"), QStringLiteral("6,50 l/100 km")});

        // The list windows print through their actTisk action rather than a button.
        TfrmPrikaz orders;
        orders.Open();
        orders.actTisk->trigger();
        check(QStringLiteral("frmPrikaz"), QStringLiteral("ce_prikazy_seznam.zrs"), {QStringLiteral("Závody v orientačním běhu"), QStringLiteral("420,0")});
        TfrmSmlouvy contracts;
        contracts.Open();
        contracts.actTisk->trigger();
        check(QStringLiteral("frmSmlouvy"), QStringLiteral("ce_smlouvy_seznam.zrs"), {QStringLiteral("Smlouva Novák"), QStringLiteral("Lipová 12, Brno")});
        TfrmJizda books;
        books.Open();
        books.actTisk->trigger();
        check(QStringLiteral("frmJizda"), QStringLiteral("ce_knihy_jizd_seznam.zrs"), {QStringLiteral("Březen"), QStringLiteral("Škoda Octavia")});
        TfrmAuto cars;
        cars.Open();
        cars.actTisk->trigger();
        check(QStringLiteral("frmAuto"), QStringLiteral("ce_vozidla_seznam.zrs"), {QStringLiteral("Škoda Octavia"), QStringLiteral("1B2 3456")});
    }
};

QTEST_MAIN(Test_tst_travelwindows)
#include "tst_travelwindows.moc"
