/* Travel compensation: trips, settlements, travel orders, car log books,
   vehicles and contracts. */
#include "TestEnv.h"

#include "core/Money.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"

#include <QTest>

#include <functional>
#include <map>
#include <stdexcept>

namespace {

// Parses a decimal literal such as "5.80" or "-0.5" with Money::parse and wraps the result in a
// QVariant, so that amounts can go straight into the argument lists of procedure calls. The parsed
// result is dereferenced without a check, so callers pass only texts it accepts.
QVariant money(const char* text)
{
    return QVariant::fromValue(*Money::parse(QString::fromLatin1(text)));
}

// "10.3. 7:00" style moments of 2026.
QDateTime at(int day, int month, int hour, int minute = 0)
{
    // The year is fixed at 2026, so at(10, 3, 7) is 10 March 2026 07:00 and at(1, 4, 7) is 1 April
    // 2026 07:00. The minute defaults to zero.
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

// Calls the procedure with its result rows requested and reads `column` from the first row. Throws
// std::runtime_error when the procedure returns no row, so a failed insert cannot pass silently as
// an ID of zero. Most callers read "ID"; member() reads "ID_Clen".
qint64 newId(const QString& proc, const QVariantList& args, const QString& column = QStringLiteral("ID"))
{
    auto q = xProcCall(proc, args, {}, true);
    if (!q->Fetch())
        throw std::runtime_error("no new row");
    return q->GetInteger(column);
}

// Creates a member with the given surname, the first name "Jan" and the date 2015-09-01, and
// returns its ID_Clen. No birth date is given here, and vehicleHolder() relies on that when it
// lists only the adults.
qint64 member(const QString& surname)
{
    return newId(QStringLiteral("cl_clen_new"),
                 {surname, QStringLiteral("Jan"), QString(), QString(), QString(), DateToSQL(QDate(2015, 9, 1)), false, QString(),
                  QStringLiteral("ostatni"), true, false, QString(), QString(), QString(), QString(), QString(), QString()},
                 QStringLiteral("ID_Clen"));
}

// A contract "na dobu neurčitou" with the participant Jan Novák.
qint64 contract(const QString& uhrada, const QString& place = QStringLiteral("Brno"))
{
    // The arguments follow the layout that contractArgs in refusals() also uses: the signing date
    // 2026-01-05 at index 1, `place` at index 2, `uhrada` at index 10 and the term "neurcita" at
    // index 11. The event and term dates from index 12 to 16 stay Null, because a contract for an
    // indefinite term needs none of them.
    return newId(QStringLiteral("ce_smlouva_new"),
                 {QStringLiteral("Smlouva Novák"), DateToSQL(QDate(2026, 1, 5)), place, QStringLiteral("Jan Novák"),
                  QStringLiteral("Lipová"), QStringLiteral("12"), QStringLiteral("602 00"), QStringLiteral("Brno"),
                  DateToSQL(QDate(1980, 4, 1)), QStringLiteral("trenér"), uhrada, QStringLiteral("neurcita"), Null, Null, Null,
                  Null, Null, QStringLiteral("Hlavní"), QStringLiteral("1"), QStringLiteral("602 00"), QStringLiteral("Brno"),
                  QStringLiteral("Eva Malá"), QStringLiteral("předsedkyně"), QString(), QString(), 0});
}

qint64 vehicle(const QVariant& holder, const char* consumption = "6.5")
{
    // The argument order is holder, name, registration, fuel, kind, consumption, note. The
    // defaults are fuel 3 and kind 1 (a car, per the CE_AUTODRUH note below), with a consumption
    // of 6.5. `holder` may be Null for a vehicle with no holder.
    return newId(QStringLiteral("ce_auto_new"), {holder, QStringLiteral("Škoda Octavia"), QStringLiteral("1B2 3456"), 3, 1,
                                                 money(consumption), QString()});
}

qint64 order(qint64 smlouva, const QVariant& car)
{
    // The order is declared on 2026-03-01 and runs from Brno at 10 March 07:00 until 12 March,
    // with Praha as the destination. The contract is at index 1 and the vehicle at index 9, and
    // `car` may be Null, as in orderTotalTime().
    return newId(QStringLiteral("ce_prikaz_new"),
                 {QStringLiteral("Závody"), smlouva, DateToSQL(QDate(2026, 3, 1)), QStringLiteral("Brno"), at(10, 3, 7),
                  QStringLiteral("Brno"), DateToSQL(QDate(2026, 3, 12)), QStringLiteral("Praha"), QString(), car, QString()});
}

qint64 logBook(qint64 smlouva, qint64 car)
{
    // A log book named "Březen" under contract `smlouva` for vehicle `car`, declared on
    // 2026-03-31.
    return newId(QStringLiteral("ce_jizda_new"), {QStringLiteral("Březen"), smlouva, car, DateToSQL(QDate(2026, 3, 31)), QString()});
}

// One leg: "km;there and back;means;fare;meal allowance;departure;arrival"
// with the moments as "d.M. h:mm" in 2026.
qint64 trip(const QVariant& prikaz, const QVariant& jizda, const QString& spec)
{
    // Fields: f[0] km, f[1] there-and-back flag (0/1), f[2] means of transport, f[3] fare, f[4]
    // meal allowance, f[5] departure, f[6] arrival. The spec must have all seven fields, because
    // f[5] and f[6] are indexed without a check.
    const QStringList f = spec.split(QLatin1Char(';'));
    const auto moment = [](const QString& t) {
        // Appends the year before parsing: "10.3. 7:00" becomes "10.3. 7:00 2026", which is 10
        // March 2026 07:00. A text that does not match the format gives an invalid QDateTime.
        return QDateTime::fromString(t + QStringLiteral(" 2026"), QStringLiteral("d.M. h:mm yyyy"));
    };
    // Field positions in the call: the flag goes to index 7, the distance to 8, the means to 10,
    // the fare to 11 and the meal allowance to 13. Indexes 9 and 12 are always zero. Amounts go
    // through money(), so kilometres may be decimal, as in "123.4". The distance, fare and meal
    // allowance are converted to Latin-1 because money() takes a char pointer.
    return newId(QStringLiteral("CE_CESTA_NEW"),
                 {prikaz, jizda, QStringLiteral("účel"), moment(f[5]), QStringLiteral("Brno"), moment(f[6]), QStringLiteral("Praha"),
                  f[1].toInt(), money(f[0].toLatin1().constData()), money("0"), f[2].toInt(),
                  money(f[3].toLatin1().constData()), money("0"), money(f[4].toLatin1().constData()), QString()});
}

// Formats the column as the text the expected values are written in: trailing zeros are dropped,
// so 299.70 reads "299.7" and 25.00 reads "25".
QString amount(const TSQLDBPtr& q, const char* column)
{
    return q->GetCurrency(QString::fromLatin1(column)).toSqlLiteral();
}

} // namespace

// Qt Test slots on the database fixture of DbTestCase. Each slot that ends in _data supplies the
// rows for the slot of the same name without the suffix.
class Test_tst_travel_db : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // Every refusal of the module that a user can meet from its windows: the
    // message the user reads, and nothing stored or changed by it.
    void refusals_data()
    {
        // `what` names the call to make and `message` is the exact refusal text the user must
        // read.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        // The row's tag and its `what` are the same text, so refusals() finds its call in the map
        // by the tag.
        const auto row = [](const char* what, const char* message) {
            QTest::newRow(what) << QString::fromUtf8(what) << QString::fromUtf8(message);
        };
        row("trip: no times", "Zadejte datum a hodinu odjezdu i příjezdu.");
        row("trip: negative distance", "Vzdálenost nemůže být záporná.");
        row("trip: negative fare", "Částky cesty nemohou být záporné.");
        row("trip: unknown means", "Zvolený dopravní prostředek není v číselníku.");
        // Both this case and the one below pass `gone` as the container, so an ID with no stored
        // row is reported as an unsaved container.
        row("trip: log book not saved", "Kniha jízd není uložena. Nejprve ji uložte.");
        row("trip: order not saved", "Cestovní příkaz není uložen. Nejprve jej uložte.");
        row("trip: edited after deletion", "Cesta již v evidenci není.");
        row("settlement: negative compensation", "Náhrada, spotřeba ani cena PHM nemohou být záporné.");
        // The call passes "cenik" in lower case, yet the message shows the source in upper case.
        row("settlement: unknown fuel price", "Neznámý zdroj ceny PHM: CENIK");
        row("contract: no date", "Zadejte datum podpisu smlouvy.");
        row("contract: unknown payment", "Úhrada smlouvy musí být dle zákona, nebo dle vnitřního předpisu.");
        row("contract: unknown term", "Smlouva se uzavírá na dobu neurčitou, na dobu určitou, nebo na akci.");
        row("contract: fixed term without end", "Zadejte, do kdy smlouva platí.");
        row("contract: fixed term ends before it begins", "Smlouva nemůže platit do dne před svým začátkem.");
        row("contract: event without start", "Zadejte začátek akce, na kterou se smlouva uzavírá.");
        row("contract: event ends before it begins", "Konec akce nemůže být před jejím začátkem.");
        row("contract: event gone", "Zvolená akce již v evidenci není.");
        row("contract: edited after deletion", "Smlouva již v evidenci není.");
        row("contract: deleted with orders", "Smlouvu nelze smazat, vystavují se podle ní cestovní příkazy.");
        row("contract: deleted with log books", "Smlouvu nelze smazat, vedou se podle ní knihy jízd.");
        row("vehicle: no name", "Zadejte značku vozidla.");
        row("vehicle: negative consumption", "Spotřeba vozidla nemůže být záporná.");
        row("vehicle: holder gone", "Držitel vozidla již v evidenci není.");
        row("vehicle: unknown fuel", "Zvolené PHM není v číselníku.");
        row("vehicle: unknown kind", "Zvolený druh vozidla není v číselníku.");
        row("vehicle: edited after deletion", "Vozidlo již v evidenci není.");
        row("vehicle: deleted with log books", "Vozidlo nelze smazat, vedou se pro něj knihy jízd.");
        row("vehicle: deleted with orders", "Vozidlo nelze smazat, je uvedeno v cestovních příkazech.");
        row("order: no contract", "Vyberte smlouvu, podle které se cesta koná.");
        row("order: no date", "Zadejte datum prohlášení.");
        row("order: vehicle gone", "Zvolené vozidlo již v evidenci není.");
        row("order: edited after deletion", "Cestovní příkaz již v evidenci není.");
        // Same message as for a trip on an unsaved order: adding a means of transport to an order
        // that is not stored counts as the same refusal.
        row("order: means before saving", "Cestovní příkaz není uložen. Nejprve jej uložte.");
        row("order: unknown means", "Zvolený dopravní prostředek není v číselníku.");
        row("log book: no contract", "Vyberte smlouvu, podle které se kniha jízd vede.");
        row("log book: no vehicle", "Vyberte vozidlo knihy jízd.");
        row("log book: no date", "Zadejte datum prohlášení.");
        row("log book: edited after deletion", "Kniha jízd již v evidenci není.");
    }

    // Builds one fixture that every refusal case can hit, then makes only the call chosen by
    // `what`.
    void refusals()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        // The fixture is a contract by law with a car, an order `p`, a log book `j` and one train
        // trip on the order.
        const qint64 smlouva = contract(QStringLiteral("zakon"));
        const qint64 car = vehicle(Null);
        const qint64 p = order(smlouva, car);
        const qint64 j = logBook(smlouva, car);
        trip(p, Null, QStringLiteral("100;0;1;50;0;10.3. 7:00;10.3. 12:00"));
        // A second contract by rule that has only a log book, and a second car that only an order
        // uses. These let "deleted with log books" and "deleted with orders" each hit exactly one
        // dependency.
        const qint64 onlyBook = contract(QStringLiteral("predpis"));
        logBook(onlyBook, car);
        const qint64 orderCar = vehicle(Null);
        order(smlouva, orderCar);
        // Used as the ID of a record that is not stored, for every "gone", "not saved" and "after
        // deletion" case.
        const qint64 gone = 999999;
        // Joins the row counts of seven tables into one string, e.g. "1 0 2 ...". Comparing the
        // strings before and after the call proves that the refusal stored, changed or deleted
        // nothing in any of them.
        const auto tables = [] {
            QString out;
            for (const char* t : {"CE_CESTA", "CE_VYUCTOVANI", "CE_SMLOUVA", "CE_AUTO", "CE_PRIKAZ", "CE_JIZDA", "CE_PRIKAZ_PROSTREDEK_TYP"})
                out += QString::number(QueryInt(QStringLiteral("select count(*) from %1").arg(QLatin1String(t)))) + QLatin1Char(' ');
            return out;
        };
        // Taken after the fixture is built and before the refused call.
        const QString before = tables();

        // A trip's arguments with `change` applied to them.
        const auto tripArgs = [](const QVariant& prikaz, const QVariant& jizda, const std::function<void(QVariantList&)>& change) {
            // A valid trip by default: 10 March 07:00 to 12:00, 100 km one way, means 1, fare 50.
            // `change` then breaks exactly one field, e.g. a[8] for the distance or a[11] for the
            // fare.
            QVariantList a{prikaz, jizda, QStringLiteral("účel"), at(10, 3, 7), QStringLiteral("Brno"), at(10, 3, 12), QStringLiteral("Praha"),
                           0, money("100"), money("0"), 1, money("50"), money("0"), money("0"), QString()};
            change(a);
            return a;
        };
        // Fetches the result as newId() does, so the procedure runs the same way as in a
        // successful insert.
        const auto newTrip = [&](const QVariant& prikaz, const QVariant& jizda, const std::function<void(QVariantList&)>& change) {
            xProcCall(QStringLiteral("CE_CESTA_NEW"), tripArgs(prikaz, jizda, change), {}, true)->Fetch();
        };
        const auto contractArgs = [](const std::function<void(QVariantList&)>& change) {
            // A valid contract for an indefinite term, with Null event and dates at indexes 12 to
            // 16. The cases put the term at a[11], the event at a[12], its start at a[13] and the
            // end at a[14].
            QVariantList a{QStringLiteral("Smlouva"), DateToSQL(QDate(2026, 1, 5)), QStringLiteral("Brno"), QStringLiteral("Jan Novák"),
                           QString(), QString(), QString(), QString(), Null, QString(), QStringLiteral("zakon"), QStringLiteral("neurcita"),
                           Null, Null, Null, Null, Null, QString(), QString(), QString(), QString(), QString(), QString(), QString(),
                           QString(), 0};
            change(a);
            return a;
        };
        // Used only for refusals, so no ID is read.
        const auto newContract = [&](const std::function<void(QVariantList&)>& change) {
            xProcCall(QStringLiteral("ce_smlouva_new"), contractArgs(change), {}, true)->Fetch();
        };
        // Fuel and kind are explicit so that a single case can replace one of them with 99.
        const auto newVehicle = [](const QVariant& holder, const QString& name, const char* consumption, const QVariant& fuel,
                                   const QVariant& kind) {
            xProcCall(QStringLiteral("ce_auto_new"), {holder, name, QStringLiteral("1A1 1111"), fuel, kind, money(consumption), QString()}, {}, true)
                ->Fetch();
        };
        // The order runs from 1 April 07:00 to 2 April. Contract, declaration date and vehicle are
        // the fields that the cases set to Null or `gone`.
        const auto newOrder = [](const QVariant& withContract, const QVariant& date, const QVariant& withCar) {
            xProcCall(QStringLiteral("ce_prikaz_new"),
                      {QStringLiteral("Výjezd"), withContract, date, QStringLiteral("Brno"), at(1, 4, 7), QStringLiteral("Brno"),
                       DateToSQL(QDate(2026, 4, 2)), QStringLiteral("Praha"), QString(), withCar, QString()},
                      {}, true)
                ->Fetch();
        };
        // A log book named "Duben". Contract, vehicle and date are the fields that the cases leave
        // empty.
        const auto newBook = [](const QVariant& withContract, const QVariant& withCar, const QVariant& date) {
            xProcCall(QStringLiteral("ce_jizda_new"), {QStringLiteral("Duben"), withContract, withCar, date, QString()}, {}, true)->Fetch();
        };
        // Settles order `p` with the given compensation per km, a consumption of 6 and a fuel
        // price of 38, in the same order as the params column of settlement_data.
        const auto settle = [&](const char* compensation, const QString& source) {
            xProcCall(QStringLiteral("ce_vyuctovani_edit"),
                      {p, Null, money(compensation), money("6"), money("38"), source, Null, DateToSQL(QDate(2026, 3, 20)), QString(), QString()});
        };
        // 1 April 2026 is used as the declaration date of the orders and log books the cases
        // create.
        const QDate today(2026, 4, 1);

        // Keyed by the same texts as the data rows. Each lambda makes the one call that must be
        // refused.
        const std::map<QString, std::function<void()>> calls = {
            {QStringLiteral("trip: no times"), [&] { newTrip(p, Null, [](QVariantList& a) { a[3] = Null; a[5] = Null; }); }},
            {QStringLiteral("trip: negative distance"), [&] { newTrip(p, Null, [](QVariantList& a) { a[8] = money("-1"); }); }},
            {QStringLiteral("trip: negative fare"), [&] { newTrip(p, Null, [](QVariantList& a) { a[11] = money("-0.5"); }); }},
            {QStringLiteral("trip: unknown means"), [&] { newTrip(p, Null, [](QVariantList& a) { a[10] = 99; }); }},
            {QStringLiteral("trip: log book not saved"), [&] { newTrip(Null, gone, [](QVariantList&) {}); }},
            {QStringLiteral("trip: order not saved"), [&] { newTrip(gone, Null, [](QVariantList&) {}); }},
            {QStringLiteral("trip: edited after deletion"),
             [&] { xProcCall(QStringLiteral("CE_CESTA_EDIT"), QVariantList{gone} + tripArgs(p, Null, [](QVariantList&) {})); }},
            {QStringLiteral("settlement: negative compensation"), [&] { settle("-1", QStringLiteral("MPSV")); }},
            {QStringLiteral("settlement: unknown fuel price"), [&] { settle("5", QStringLiteral("cenik")); }},
            {QStringLiteral("contract: no date"), [&] { newContract([](QVariantList& a) { a[1] = Null; }); }},
            {QStringLiteral("contract: unknown payment"), [&] { newContract([](QVariantList& a) { a[10] = QStringLiteral("hotove"); }); }},
            {QStringLiteral("contract: unknown term"), [&] { newContract([](QVariantList& a) { a[11] = QStringLiteral("navzdy"); }); }},
            {QStringLiteral("contract: fixed term without end"), [&] { newContract([](QVariantList& a) { a[11] = QStringLiteral("urcita"); }); }},
            {QStringLiteral("contract: fixed term ends before it begins"),
             [&] {
                 // The start at a[13] stays Null, so the term begins on the signing date
                 // 2026-01-05. An end on 2026-01-04 is then the day before that start.
                 newContract([](QVariantList& a) {
                     a[11] = QStringLiteral("urcita");
                     a[14] = DateToSQL(QDate(2026, 1, 4));
                 });
             }},
            {QStringLiteral("contract: event without start"), [&] { newContract([](QVariantList& a) { a[11] = QStringLiteral("akce"); }); }},
            {QStringLiteral("contract: event ends before it begins"),
             [&] {
                 // An event from 2 May to 1 May, which ends one day before it begins.
                 newContract([](QVariantList& a) {
                     a[11] = QStringLiteral("akce");
                     a[13] = DateToSQL(QDate(2026, 5, 2));
                     a[14] = DateToSQL(QDate(2026, 5, 1));
                 });
             }},
            {QStringLiteral("contract: event gone"),
             [&] {
                 // The start is valid, so only the missing event `gone` at a[12] can cause the
                 // refusal.
                 newContract([&](QVariantList& a) {
                     a[11] = QStringLiteral("akce");
                     a[12] = gone;
                     a[13] = DateToSQL(QDate(2026, 5, 2));
                 });
             }},
            {QStringLiteral("contract: edited after deletion"),
             [&] { xProcCall(QStringLiteral("ce_smlouva_edit"), QVariantList{gone} + contractArgs([](QVariantList&) {})); }},
            {QStringLiteral("contract: deleted with orders"), [&] { xProcCall(QStringLiteral("ce_smlouva_del"), {smlouva}); }},
            {QStringLiteral("contract: deleted with log books"), [&] { xProcCall(QStringLiteral("ce_smlouva_del"), {onlyBook}); }},
            {QStringLiteral("vehicle: no name"), [&] { newVehicle(Null, QStringLiteral("  "), "6", 3, 1); }},
            {QStringLiteral("vehicle: negative consumption"), [&] { newVehicle(Null, QStringLiteral("Fabia"), "-1", 3, 1); }},
            {QStringLiteral("vehicle: holder gone"), [&] { newVehicle(gone, QStringLiteral("Fabia"), "6", 3, 1); }},
            {QStringLiteral("vehicle: unknown fuel"), [&] { newVehicle(Null, QStringLiteral("Fabia"), "6", 99, 1); }},
            {QStringLiteral("vehicle: unknown kind"), [&] { newVehicle(Null, QStringLiteral("Fabia"), "6", 3, 99); }},
            {QStringLiteral("vehicle: edited after deletion"),
             [&] {
                 // The vehicle ID comes first, followed by the fields in the same order as for
                 // ce_auto_new.
                 xProcCall(QStringLiteral("ce_auto_edit"),
                           {gone, Null, QStringLiteral("Fabia"), QStringLiteral("1A1 1111"), 3, 1, money("6"), QString()});
             }},
            {QStringLiteral("vehicle: deleted with log books"), [&] { xProcCall(QStringLiteral("ce_auto_del"), {car}); }},
            {QStringLiteral("vehicle: deleted with orders"), [&] { xProcCall(QStringLiteral("ce_auto_del"), {orderCar}); }},
            {QStringLiteral("order: no contract"), [&] { newOrder(Null, DateToSQL(today), Null); }},
            {QStringLiteral("order: no date"), [&] { newOrder(smlouva, Null, Null); }},
            {QStringLiteral("order: vehicle gone"), [&] { newOrder(smlouva, DateToSQL(today), gone); }},
            {QStringLiteral("order: edited after deletion"),
             [&] {
                 // All fields are valid except the order ID `gone` that comes first.
                 xProcCall(QStringLiteral("ce_prikaz_edit"),
                           {gone, QStringLiteral("Výjezd"), smlouva, DateToSQL(today), QStringLiteral("Brno"), at(1, 4, 7), QStringLiteral("Brno"),
                            DateToSQL(QDate(2026, 4, 2)), QStringLiteral("Praha"), QString(), Null, QString()});
             }},
            {QStringLiteral("order: means before saving"), [&] { xProcCall(QStringLiteral("CE_PRIKAZ_PROSTREDEK_TYP_NEW"), {gone, 1}); }},
            {QStringLiteral("order: unknown means"), [&] { xProcCall(QStringLiteral("CE_PRIKAZ_PROSTREDEK_TYP_NEW"), {p, 99}); }},
            {QStringLiteral("log book: no contract"), [&] { newBook(Null, car, DateToSQL(today)); }},
            {QStringLiteral("log book: no vehicle"), [&] { newBook(smlouva, Null, DateToSQL(today)); }},
            {QStringLiteral("log book: no date"), [&] { newBook(smlouva, car, Null); }},
            {QStringLiteral("log book: edited after deletion"),
             [&] { xProcCall(QStringLiteral("ce_jizda_edit"), {gone, QStringLiteral("Duben"), smlouva, car, DateToSQL(today), QString()}); }},
        };
        // A data row with no entry in the map fails here, and the message shows its tag.
        const auto call = calls.find(what);
        QVERIFY2(call != calls.end(), qPrintable(what));
        // The call must fail with exactly `message`.
        QVERIFY_REFUSED(message, call->second());
        QCOMPARE(tables(), before);
        // The log book `j` must still exist once, so no case deleted or duplicated the fixture's
        // own log book.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_JIZDA where ID = %1").arg(j)), 1);
    }

    // The settlement trip by trip, to the haller: the travel cost of a car
    // trip is the distance (twice there and back) times the rate, other
    // means have their fare; an order's meal allowance is reckoned for the
    // whole journey by calendar days and booked on its last trip unless
    // entered by hand; a log book has none. The total is the sum of rows.
    void settlement_data()
    {
        // A contract's payment: "zakon" (by law) or "predpis" (by rule).
        QTest::addColumn<QString>("uhrada");
        // True settles a log book and false settles a travel order.
        QTest::addColumn<bool>("logBook");
        QTest::addColumn<QVariantList>("params"); // rate, consumption, fuel price, source
        QTest::addColumn<QStringList>("trips");
        QTest::addColumn<QStringList>("rows"); // CESTOVNE/JIZDNE/STRAVNE
        QTest::addColumn<QString>("total");
        // The settled distance in km, with a there-and-back leg counted twice.
        QTest::addColumn<QString>("distance");

        // 5.80 + 6.5 * 38.70 / 100 = 8.3155 Kč/km
        const QVariantList mpsv{money("5.80"), money("6.5"), money("38.70"), QStringLiteral("MPSV")};
        // 123.4 km at 8.3155 Kč/km = 1026.1327, which rounds to 1026.13. A single leg of 2.5 h
        // earns no meal allowance.
        QTest::newRow("one way by law") << "zakon" << false << mpsv << QStringList{"123.4;0;3;0;0;10.3. 8:00;10.3. 10:30"}
                                        << QStringList{"1026.13/0/0"} << "1026.13" << "123.4";
        // 57 km there and back makes 114 km; 114 × 8.3155 = 947.967, which rounds to 947.97.
        QTest::newRow("there and back") << "zakon" << false << mpsv << QStringList{"57;1;3;0;0;10.3. 8:00;10.3. 12:00"}
                                        << QStringList{"947.97/0/0"} << "947.97" << "114";
        // 5.80 + 7.2 * 36.90 / 100 = 8.4568 Kč/km
        QTest::newRow("fuel price by receipt")
            << "zakon" << false << QVariantList{money("5.80"), money("7.2"), money("36.90"), QStringLiteral("DOKLAD")}
            << QStringList{"85.5;0;3;0;0;10.3. 8:00;10.3. 9:30"} << QStringList{"723.06/0/0"} << "723.06" << "85.5";
        // 7:00 to 18:15 is one day of 11 h 15 min: 155 Kč (2026) on the last leg.
        QTest::newRow("several legs, train between")
            << "zakon" << false << mpsv
            << QStringList{"40;0;3;0;0;10.3. 7:00;10.3. 8:00", "60;0;1;120;0;10.3. 8:30;10.3. 10:00", "40;0;3;0;0;10.3. 17:00;10.3. 18:15"}
            << QStringList{"332.62/0/0", "0/120/0", "332.62/0/155"} << "940.24" << "140";
        // Monday 12:00 to Tuesday 20:00: 12 h, still the lowest band (155), and 20 h (370).
        QTest::newRow("two calendar days") << "zakon" << false << mpsv
                                           << QStringList{"200;0;3;0;0;9.3. 12:00;9.3. 17:00", "200;0;3;0;0;10.3. 17:00;10.3. 20:00"}
                                           << QStringList{"1663.1/0/0", "1663.1/0/525"} << "3851.2" << "400";
        // 10 km × 8.3155 = 83.155, which rounds half up to 83.16. The 12-hour trip would earn an
        // allowance of its own, yet the 100 entered by hand is used, so the total is 183.16.
        QTest::newRow("meal allowance entered")
            << "zakon" << false << mpsv << QStringList{"10;0;3;0;100;10.3. 8:00;10.3. 20:00"} << QStringList{"83.16/0/100"} << "183.16"
            << "10";
        // 66.6 * 4.5 = 299.70; 12.35 * 4.5 = 55.575, half up to 55.58.
        QTest::newRow("log book by rule")
            << "predpis" << true << QVariantList{money("4.50"), money("0"), money("0"), QString()}
            << QStringList{"33.3;1;1;0;0;10.3. 6:00;10.3. 23:00", "12.35;0;3;0;0;11.3. 8:00;11.3. 9:00"}
            << QStringList{"299.7/0/0", "55.58/0/0"} << "355.28" << "78.95";
    }
    // Creates the chosen container, its trips and its settlement. It then checks the computed
    // rows, their sum and the summary against the expected values.
    void settlement()
    {
        QFETCH(QString, uhrada);
        QFETCH(bool, logBook);
        QFETCH(QVariantList, params);
        QFETCH(QStringList, trips);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        QFETCH(QString, distance);

        const qint64 s = contract(uhrada);
        const qint64 car = vehicle(Null);
        // `::logBook` names the helper function, because the bool fetched above hides it. The
        // unused container stays Null, since a settlement belongs to exactly one container.
        const QVariant prikaz = logBook ? Null : QVariant(order(s, car));
        const QVariant jizda = logBook ? QVariant(::logBook(s, car)) : Null;
        for (const QString& t : trips)
            trip(prikaz, jizda, t);
        // Saves rate, consumption, fuel price and source from `params`, then the settlement date
        // 2026-03-20 and the referent's name and function.
        xProcCall(QStringLiteral("ce_vyuctovani_edit"), {prikaz, jizda, params[0], params[1], params[2], params[3], Null,
                                                          DateToSQL(QDate(2026, 3, 20)), QStringLiteral("Jan Novák"), QStringLiteral("trenér")});

        QStringList got;
        Money sum;
        // Adds up each row's CELKEM, so the test checks that the total equals the sum of the rows.
        auto q = xProcCall(QStringLiteral("CE_VYUCTOVANI_CESTA_ALL"), {prikaz, jizda}, {}, true);
        while (q->Fetch()) {
            got << amount(q, "CESTOVNE") + QLatin1Char('/') + amount(q, "JIZDNE") + QLatin1Char('/') + amount(q, "STRAVNE");
            sum = sum + q->GetCurrency(QStringLiteral("CELKEM"));
        }
        // Releases the row cursor before the detail call opens another one.
        q.reset();
        QCOMPARE(got, rows);
        QCOMPARE(sum.toSqlLiteral(), total);

        auto d = xProcCall(QStringLiteral("CE_VYUCTOVANI_DETAIL"), {prikaz, jizda}, {}, true);
        QVERIFY(d->Fetch());
        // The stored total must agree with the sum of the rows.
        QCOMPARE(amount(d, "CELKEM"), total);
        QCOMPARE(amount(d, "VZDALENOST"), distance);
        QCOMPARE(d->GetText(QStringLiteral("UHRADA")), uhrada);
        // A log book has an empty source in `params`, so it must report an empty ID_CENAPHMDRUH.
        QCOMPARE(d->GetText(QStringLiteral("ID_CENAPHMDRUH")), params[3].toString());
        QCOMPARE(amount(d, "NAHRADA"), params[0].value<Money>().toSqlLiteral());
        QCOMPARE(d->GetText(QStringLiteral("DRUH")), logBook ? QStringLiteral("kniha jízd") : QStringLiteral("cestovní příkaz"));
    }

    // A container starts with the contract's participant, the settings'
    // rates and the vehicle's consumption; saving twice keeps one
    // settlement; a container that is not stored is refused.
    // Each calendar day of a journey takes the meal allowance of the decree
    // in effect that day (2024: 140/212/333, 2025: 148/225/353, 2026:
    // 155/236/370 Kč); a day before the first decree known takes the first.
    void mealAllowanceByTheDecreeOfEachDay_data()
    {
        // `allowance` is the result of CE_STRAVNE for the span from `from` to `to`.
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<QString>("allowance");
        // Hides the namespace's at(), which is fixed to 2026, with one that takes the year.
        const auto at = [](int y, int m, int d, int h, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); };
        // 11 h 15 min on one day falls in the lowest band of 2024.
        QTest::newRow("2024, 11 h 15 min") << at(2024, 3, 10, 7) << at(2024, 3, 10, 18, 15) << "140";
        QTest::newRow("2025, 11 h 15 min") << at(2025, 3, 10, 7) << at(2025, 3, 10, 18, 15) << "148";
        QTest::newRow("2026, 11 h 15 min") << at(2026, 3, 10, 7) << at(2026, 3, 10, 18, 15) << "155";
        // 13 h falls in the middle band: 236.
        QTest::newRow("2026, 13 h") << at(2026, 3, 10, 7) << at(2026, 3, 10, 20) << "236";
        // 05:00 to midnight is one calendar day of 19 h, the top band of 2025.
        QTest::newRow("2025, 19 h") << at(2025, 3, 10, 5) << at(2025, 3, 11, 0) << "353";
        // The stay is split at midnight. 31 December from 06:00 is 18 h under the 2025 decree
        // (225), and 1 January to 20:00 is 20 h under the 2026 decree (370), giving 225 + 370 =
        // 595.
        QTest::newRow("over the new year") << at(2025, 12, 31, 6) << at(2026, 1, 1, 20) << "595"; // 18 h: 225, 20 h: 370
        // A day in 2023 takes the rates of 2024, the first decree.
        QTest::newRow("before the first decree") << at(2023, 3, 10, 7) << at(2023, 3, 10, 18, 15) << "140";
        // 4 h 59 min is below five hours and earns nothing.
        QTest::newRow("under 5 h") << at(2026, 3, 10, 7) << at(2026, 3, 10, 11, 59) << "0";
    }

    void mealAllowanceByTheDecreeOfEachDay()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(QString, allowance);
        // Calls the stored function CE_STRAVNE directly, using Firebird's one-row table
        // RDB$DATABASE, with both moments formatted by SqlLiteral.
        auto q = xSQLOpen(QStringLiteral("select CE_STRAVNE(%1, %2) as S from RDB$DATABASE").arg(SqlLiteral(from), SqlLiteral(to)), true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetCurrency(QStringLiteral("S")).toSqlLiteral(), allowance);
    }

    // Checks what a new settlement starts from, that repeated saving keeps one row, and the
    // refusals of missing or ambiguous containers.
    void settlementStartsFromTheContainerAndRefusesAMissingOne()
    {
        const qint64 s = contract(QStringLiteral("zakon"));
        // The consumption of 7.1 is chosen so that SPOTREBAPHM can be seen to come from this
        // vehicle.
        const qint64 p = order(s, vehicle(Null, "7.1"));
        auto d = xProcCall(QStringLiteral("CE_VYUCTOVANI_DETAIL"), {p, Null}, {}, true);
        QVERIFY(d->Fetch());
        // Taken from the contract's participant "Jan Novák" and the function "trenér" that
        // contract() passes.
        QCOMPARE(d->GetText(QStringLiteral("REFERENTJMENO")), QStringLiteral("Jan Novák"));
        QCOMPARE(d->GetText(QStringLiteral("REFERENTFUNKCE")), QStringLiteral("trenér"));
        // The decree in effect on the journey's day: 5,90 Kč/km in 2026; it
        // states no fuel price, so the settings' price with no source.
        QCOMPARE(amount(d, "NAHRADA"), QStringLiteral("5.9"));
        // The settings' fuel price, which is used because the decree states none.
        QCOMPARE(amount(d, "CENAPHM"), QStringLiteral("38.7"));
        QCOMPARE(amount(d, "SPOTREBAPHM"), QStringLiteral("7.1"));
        QCOMPARE(d->GetText(QStringLiteral("ID_CENAPHMDRUH")), QString());
        d.reset();

        // Saves the same order twice, first with source "DOKLAD" and then with an empty source.
        for (const char* source : {"DOKLAD", ""})
            xProcCall(QStringLiteral("ce_vyuctovani_edit"), {p, Null, money("4.40"), money("7"), money("30"), QString::fromLatin1(source),
                                                              Null, DateToSQL(QDate(2026, 3, 20)), QStringLiteral("Jan"), QString()});
        // The second save updates the one settlement instead of adding another.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_VYUCTOVANI")), 1);
        d = xProcCall(QStringLiteral("CE_VYUCTOVANI_DETAIL"), {p, Null}, {}, true);
        QVERIFY(d->Fetch());
        // SAZBA is the rate per km: 4.40 + 7 × 30 / 100 = 6.5.
        QCOMPARE(amount(d, "SAZBA"), QStringLiteral("6.5"));
        // The last save wins: its empty source replaced "DOKLAD".
        QCOMPARE(d->GetText(QStringLiteral("ID_CENAPHMDRUH")), QString());
        d.reset();

        // Returns a closure, so ExpectRefusal can make the call and check its message.
        const auto save = [](const QVariant& prikaz, const QVariant& jizda) {
            return [=] {
                xProcCall(QStringLiteral("ce_vyuctovani_edit"), {prikaz, jizda, money("5.8"), money("0"), money("0"), QStringLiteral("MPSV"),
                                                                  Null, DateToSQL(QDate(2026, 3, 20)), QString(), QString()});
            };
        };
        const auto detail = [](const QVariant& prikaz, const QVariant& jizda) {
            return [=] { xProcCall(QStringLiteral("CE_VYUCTOVANI_DETAIL"), {prikaz, jizda}, {}, true)->Fetch(); };
        };
        // ID 0 counts as an order that is not stored.
        ExpectRefusal(save(0, Null), QStringLiteral("Cestovní příkaz není uložen. Nejprve jej uložte."));
        // p + 100 is used as a log-book ID that is not stored.
        ExpectRefusal(save(Null, p + 100), QStringLiteral("Kniha jízd není uložena. Nejprve ji uložte."));
        // Neither container is given, and the next case gives both; both get the same message.
        ExpectRefusal(save(Null, Null), QStringLiteral("Cesty a vyúčtování patří buď k cestovnímu příkazu, nebo ke knize jízd."));
        ExpectRefusal(save(p, p), QStringLiteral("Cesty a vyúčtování patří buď k cestovnímu příkazu, nebo ke knize jízd."));
        ExpectRefusal(detail(0, Null), QStringLiteral("Cestovní příkaz není uložen. Nejprve jej uložte."));
        // Trips are refused for an unsaved order just as settlements are.
        ExpectRefusal([&] { trip(0, Null, QStringLiteral("1;0;3;0;0;1.3. 8:00;1.3. 9:00")); }, QStringLiteral("Cestovní příkaz není uložen. Nejprve jej uložte."));
        // An arrival before the departure is no journey to pay.
        ExpectRefusal([&] { trip(p, Null, QStringLiteral("1;0;3;0;0;2.3. 8:00;1.3. 9:00")); }, QStringLiteral("Příjezd nemůže být dříve než odjezd."));
        // None of the refusals added or removed a settlement.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_VYUCTOVANI")), 1);
    }

    // The order's total time runs from the first listed departure to the
    // arrival of the last listed trip; no trips make 0 h 0 min.

    // A new settlement by the law proposes the decree in effect on the first
    // trip's day: the basic compensation of the vehicle's kind and, where the
    // decree states it, the average price of the vehicle's fuel as 'MPSV'. A
    // contract by rule keeps the settings' compensation.
    void settlementProposesTheDecreeOfTheJourneysDay()
    {
        // Sets the diesel price of the decree valid from 2025-01-01. Only the 2025 case below
        // reads this price, which shows up as 36.1 with source MPSV.
        xSQLOpen(QStringLiteral("update CE_VYHLASKA set Cena_Nafta = 36.10 where Platnost_Od = '2025-01-01'"), false);
        // One proposal to check: the vehicle's kind, the first trip's day and the contract's
        // payment.
        struct Case {
            const char* name;
            int kind; // CE_AUTODRUH: 1 car, 3 motorcycle
            QDate first; // the first trip's day
            const char* uhrada;
            QString expected; // compensation|fuel price|source
        };
        // A decree that states no price for the vehicle's fuel leaves the settings' 38.7 with an
        // empty source. A day in 2023 takes the 2024 decree. A contract by rule keeps 5.8 and no
        // MPSV price, even on the 2025 day.
        const QList<Case> cases{
            {"car 2026", 1, QDate(2026, 3, 10), "zakon", QStringLiteral("5.9|38.7|")},
            {"motorcycle 2026", 3, QDate(2026, 3, 10), "zakon", QStringLiteral("1.6|38.7|")},
            {"car 2025 with the decree's diesel price", 1, QDate(2025, 12, 30), "zakon", QStringLiteral("5.8|36.1|MPSV")},
            {"car 2024", 1, QDate(2024, 6, 1), "zakon", QStringLiteral("5.6|38.7|")},
            {"before the first decree", 1, QDate(2023, 6, 1), "zakon", QStringLiteral("5.6|38.7|")},
            {"by rule", 1, QDate(2025, 12, 30), "predpis", QStringLiteral("5.8|38.7|")},
        };
        for (const Case& c : cases) {
            // Each case has its own vehicle. Only the kind differs, and the fuel stays 3.
            const qint64 car = newId(QStringLiteral("ce_auto_new"), {Null, QStringLiteral("Vůz"), QStringLiteral("1B2 3456"), 3, c.kind,
                                                                     money("6.5"), QString()});
            const qint64 p = order(contract(QString::fromLatin1(c.uhrada)), car);
            // Writes a trip straight into the table, bypassing CE_CESTA_NEW, so that only its day
            // matters. `.arg(p)` fills %1, and the date then fills both %2, e.g. '2025-12-30
            // 08:00' and '2025-12-30 12:00'.
            xSQLOpen(QStringLiteral("insert into CE_CESTA (ID_Prikaz, DisplayName, OdjezdMisto, OdjezdDatum, PrijezdMisto, PrijezdDatum) "
                                    "values (%1, 'cesta', 'Brno', '%2 08:00', 'Praha', '%2 12:00')")
                         .arg(p)
                         .arg(c.first.toString(Qt::ISODate)),
                     false);
            auto d = xProcCall(QStringLiteral("CE_VYUCTOVANI_DETAIL"), {p, Null}, {}, true);
            QVERIFY(d->Fetch());
            // Compensation, fuel price and source are joined into one string, so one comparison
            // covers all three.
            QCOMPARE(amount(d, "NAHRADA") + QLatin1Char('|') + amount(d, "CENAPHM") + QLatin1Char('|') + d->GetText(QStringLiteral("ID_CENAPHMDRUH")),
                     c.expected);
        }
    }
    // Checks the order's total time and distance from ce_prikaz_detail.
    void orderTotalTime()
    {
        // An order without a vehicle. Its trips still carry their own means.
        const qint64 p = order(contract(QStringLiteral("zakon")), Null);
        const auto total = [p] {
            auto q = xProcCall(QStringLiteral("ce_prikaz_detail"), {p}, {}, true);
            q->Fetch();
            return q->GetText(QStringLiteral("CelkovyCas")) + QLatin1Char('|') + q->GetCurrency(QStringLiteral("Vzdalenost")).toSqlLiteral();
        };
        // No trips give zero time and zero distance.
        QCOMPARE(total(), QStringLiteral("0 h 0 min|0"));
        trip(p, Null, QStringLiteral("10;0;3;0;0;10.3. 7:00;10.3. 9:00"));
        trip(p, Null, QStringLiteral("20;0;3;0;0;12.3. 16:00;12.3. 18:30"));
        // Listed in the middle: its later arrival does not count.
        trip(p, Null, QStringLiteral("5;1;3;0;0;11.3. 10:00;13.3. 23:00"));
        // The middle trip is listed between the other two, so the period runs from 10.3. 7:00 to
        // the last listed arrival, 12.3. 18:30: 2 days and 11 h 30 min, which makes 59 h 30 min.
        // The distance is 10 + 20 + 5 × 2 = 40.
        QCOMPARE(total(), QStringLiteral("59 h 30 min|40"));
    }

    // Deleting a log book or an order deletes its trips and settlement (and
    // an order's means of transport); a trip belongs to one container only,
    // and a log-book trip is always made by car.
    void containersDeleteTheirTrips()
    {
        // One car and one contract serve both a log book `j` and an order `p`.
        const qint64 s = contract(QStringLiteral("zakon"));
        const qint64 car = vehicle(Null);
        const qint64 j = logBook(s, car);
        const qint64 p = order(s, car);
        // A there-and-back leg of 10 km, given as means 1. The check below shows it is stored as
        // means 3.
        const qint64 first = trip(Null, j, QStringLiteral("10;1;1;0;0;2.3. 8:00;2.3. 9:00"));
        trip(Null, j, QStringLiteral("5;0;3;0;0;3.3. 8:00;3.3. 9:00"));
        trip(p, Null, QStringLiteral("5;0;1;50;0;3.3. 8:00;3.3. 9:00"));
        // Adding means 3 to the order twice must leave one row.
        xProcCall(QStringLiteral("CE_PRIKAZ_PROSTREDEK_TYP_NEW"), {p, 3});
        xProcCall(QStringLiteral("CE_PRIKAZ_PROSTREDEK_TYP_NEW"), {p, 3});
        // Saves one settlement for each container.
        for (const QVariantList& c : {QVariantList{Null, j}, QVariantList{p, Null}})
            xProcCall(QStringLiteral("ce_vyuctovani_edit"), {c[0], c[1], money("5.8"), money("6"), money("38"), QStringLiteral("MPSV"), Null,
                                                              DateToSQL(QDate(2026, 3, 20)), QString(), QString()});
        QCOMPARE(QueryInt(QStringLiteral("select ID_Prostredek_Typ from CE_CESTA where ID=%1").arg(first)), 3);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_PRIKAZ_PROSTREDEK_TYP")), 1);
        {
            // With no filters the one log book lists 10 × 2 + 5 = 25 km.
            auto q = xProcCall(QStringLiteral("ce_jizda_all"), {Null, Null, QString()}, {}, true);
            QVERIFY(q->Fetch());
            QCOMPARE(q->GetCurrency(QStringLiteral("Vzdalenost")).toSqlLiteral(), QStringLiteral("25"));
        }
        // A trip given both containers is refused by the procedure.
        ExpectRefusal([&] { trip(p, j, QStringLiteral("1;0;3;0;0;1.3. 8:00;1.3. 9:00")); },
                      QStringLiteral("Cesty a vyúčtování patří buď k cestovnímu příkazu, nebo ke knize jízd."));
        // Written past the procedures, the table's own rule refuses it.
        try {
            // Moving the log-book trip onto the order as well breaks the CE_CESTA_KONTEJNER rule,
            // which the error names.
            xSQLOpen(QStringLiteral("update CE_CESTA set ID_Prikaz = %1 where ID = %2").arg(p).arg(first), false);
            QFAIL("a trip of both a travel order and a log book was stored");
        } catch (const TTalbreckException& e) {
            QVERIFY2(e.Description().contains(QStringLiteral("CE_CESTA_KONTEJNER")), qPrintable(e.Text()));
        }

        // Deletes the log book's trips and settlement only. The order's single trip remains.
        xProcCall(QStringLiteral("ce_jizda_del"), {j});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_CESTA where ID_Jizda is not null")), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_VYUCTOVANI where ID_Jizda is not null")), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_CESTA")), 1);
        // Deleting the order removes its trip, its settlement and its means-of-transport row.
        xProcCall(QStringLiteral("ce_prikaz_del"), {p});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_CESTA")), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_VYUCTOVANI")), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_PRIKAZ_PROSTREDEK_TYP")), 0);
        // A Null log-book ID goes through without being refused.
        xProcCall(QStringLiteral("ce_jizda_del"), {Null});
    }

    // A member holding a vehicle is not deleted (nor one of the profile's
    // officers); a holder who no longer qualifies stays on the vehicle;
    // with the holder cleared the member goes.
    void vehicleHolder()
    {
        // Creates two members: one who will hold a vehicle and one who will become an officer.
        const qint64 holder = member(QStringLiteral("Řidič"));
        const qint64 officer = member(QStringLiteral("Předseda"));
        // The update has no WHERE, so the officer becomes the leader in every row of
        // OD_Oficiality.
        xSQLOpen(QStringLiteral("update OD_Oficiality set ID_Clen_Vedouci = %1").arg(officer), false);
        const qint64 car = vehicle(holder);
        const auto canDelete = [](qint64 id) {
            auto q = xProcCall(QStringLiteral("CL_Clen_CANDEL"), {id}, {}, true);
            q->Fetch();
            // Returns "Lze|first four words of Duvod", e.g. "0|Člen je držitelem vozidla". Only
            // four words are kept, so the test does not depend on the rest of the reason.
            return q->GetText(QStringLiteral("Lze")) + QLatin1Char('|') + q->GetText(QStringLiteral("Duvod")).section(QLatin1Char(' '), 0, 3);
        };
        QCOMPARE(canDelete(holder), QStringLiteral("0|Člen je držitelem vozidla"));
        QCOMPARE(canDelete(officer), QStringLiteral("0|Člen je uveden v"));
        ExpectRefusal([&] { xProcCall(QStringLiteral("cl_clen_del"), {holder}); }, QStringLiteral("Člen je držitelem vozidla Škoda Octavia 1B2 3456. Nejprve u vozidla změňte držitele."));

        // Without a birth number the holder is not offered among the adults;
        // the officer, born in 1980, is.
        xSQLOpen(QStringLiteral("update CL_CLEN set Narozen = '1980-05-01' where ID = %1").arg(officer), false);
        QList<qint64> adults;
        {
            auto q = xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, Null, 18, 99, 1}, {}, true);
            while (q->Fetch())
                adults << q->GetInteger(QStringLiteral("ID"));
        }
        QCOMPARE(adults, QList<qint64>{officer});
        // Editing the vehicle while keeping the holder must succeed, even though the holder is not
        // among the adults.
        xProcCall(QStringLiteral("ce_auto_edit"), {car, holder, QStringLiteral("Škoda Fabia"), QStringLiteral("1B2 3456"), 3, 1, money("5.9"), QString()});
        {
            auto q = xProcCall(QStringLiteral("ce_auto_detail"), {car}, {}, true);
            QVERIFY(q->Fetch());
            QCOMPARE(q->GetInteger(QStringLiteral("ID_Clen")), holder);
            // The holder is shown as surname then first name.
            QCOMPARE(q->GetText(QStringLiteral("Drzitel")), QStringLiteral("Řidič Jan"));
        }

        // Clearing the holder removes the only thing blocking the deletion.
        xProcCall(QStringLiteral("ce_auto_edit"), {car, Null, QStringLiteral("Škoda Fabia"), QStringLiteral("1B2 3456"), 3, 1, money("5.9"), QString()});
        xProcCall(QStringLiteral("cl_clen_del"), {holder});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN where ID=%1").arg(holder)), 0);
    }

    // A contract not written by hand takes the standard text of its
    // compensation and term when made or when its kind changes, and keeps it
    // when the settings' text changes later; a term keeps only its own dates.
    // Contracts and vehicles in use are not deleted; the places used so far
    // are offered once each.
    void contractsAndPlaces()
    {
        // Sets the standard text for a contract by rule with a fixed term before the contract's
        // kind is changed to it.
        xSQLOpen(QStringLiteral("update OD_Nastaveni set Hodnota = 'Vzor předpis určitá' where ID = 'CE_SMLOUVA_PREDPIS_URCITA'"), false);
        const qint64 s = contract(QStringLiteral("zakon"), QStringLiteral("Brno"));
        // Edits contract `s`: payment and term at indexes 10 and 11 after the ID, then the start
        // and end, the event name "Tábor", and finally `text` and `own`. With `own` 0 the text is
        // taken from the settings; with 1 the given text is kept.
        const auto edit = [s](const QString& uhrada, const QString& term, const QVariant& od, const QVariant& do_, const QString& text,
                              int own) {
            xProcCall(QStringLiteral("ce_smlouva_edit"),
                      {s, QStringLiteral("Smlouva"), DateToSQL(QDate(2026, 2, 1)), QStringLiteral("Brno"), QStringLiteral("Jan"),
                       QString(), QString(), QString(), QString(), Null, QString(), uhrada, term, Null, od, do_, QStringLiteral("Tábor"),
                       QStringLiteral("Les"), QString(), QString(), QString(), QString(), QString(), QString(), QString(), text, own});
        };
        // Returns the text, the start, the end and the event name, in that order.
        const auto state = [s] {
            auto q = xProcCall(QStringLiteral("ce_smlouva_detail"), {s}, {}, true);
            q->Fetch();
            return QStringList{q->GetText(QStringLiteral("SmlouvaText")), q->GetDate(QStringLiteral("UzavreniDatumOd")).toString(Qt::ISODate),
                               q->GetDate(QStringLiteral("UzavreniDatumDo")).toString(Qt::ISODate), q->GetText(QStringLiteral("UzavreniAkce"))};
        };
        // A new contract by law for an indefinite term starts with that kind's standard text.
        QVERIFY(state().value(0).startsWith(QStringLiteral("Cestovní náhrady se poskytují")));
        // The kind changes, so "starý text" is replaced by the settings' text. The start stays
        // Null and becomes the signing date 2026-02-01.
        edit(QStringLiteral("predpis"), QStringLiteral("urcita"), Null, DateToSQL(QDate(2026, 6, 30)), QStringLiteral("starý text"), 0);
        QCOMPARE(state(), (QStringList{QStringLiteral("Vzor předpis určitá"), QStringLiteral("2026-02-01"), QStringLiteral("2026-06-30"), QString()}));
        xSQLOpen(QStringLiteral("update OD_Nastaveni set Hodnota = 'Nový vzor' where ID = 'CE_SMLOUVA_PREDPIS_URCITA'"), false);
        // The kind is the same, so the text set by the earlier edit is kept, even though the
        // settings now hold "Nový vzor".
        edit(QStringLiteral("predpis"), QStringLiteral("urcita"), Null, DateToSQL(QDate(2026, 6, 30)), QStringLiteral("starý text"), 0);
        QCOMPARE(state().value(0), QStringLiteral("Vzor předpis určitá")); // the signed text stays
        // The own text "Vlastní" is kept. An event with no end ends on its start day 2026-07-04,
        // and the earlier end 2026-06-30 is dropped.
        edit(QStringLiteral("zakon"), QStringLiteral("akce"), DateToSQL(QDate(2026, 7, 4)), Null, QStringLiteral("Vlastní"), 1);
        QCOMPARE(state(), (QStringList{QStringLiteral("Vlastní"), QStringLiteral("2026-07-04"), QStringLiteral("2026-07-04"), QStringLiteral("Tábor")}));
        ExpectRefusal([&] { edit(QStringLiteral("zakon"), QStringLiteral("urcita"), Null, Null, QString(), 0); },
                      QStringLiteral("Zadejte, do kdy smlouva platí."));

        // The order `p` now makes both this contract and this car in use.
        const qint64 car = vehicle(Null);
        const qint64 p = order(s, car);
        // A second contract signed in Brno and one with a blank place, so the places view must
        // list Brno just once and skip the blank one.
        contract(QStringLiteral("zakon"), QStringLiteral("Brno"));
        contract(QStringLiteral("zakon"), QStringLiteral(" "));
        // Reads SMAZAT, which is 1 when the record may be deleted and 0 when it may not.
        const auto smazat = [](const char* proc, qint64 id) {
            auto q = xProcCall(QString::fromLatin1(proc), {id}, {}, true);
            q->Fetch();
            return q->GetInteger(QStringLiteral("SMAZAT"));
        };
        QCOMPARE(smazat("CE_SMLOUVA_CANDEL", s), 0);
        QCOMPARE(smazat("CE_AUTO_CANDEL", car), 0);
        ExpectRefusal([&] { xProcCall(QStringLiteral("ce_auto_del"), {car}); }, QStringLiteral("Vozidlo nelze smazat, je uvedeno v cestovních příkazech."));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_SMLOUVA_MISTOPODPISU_VIEW")), 1);

        trip(p, Null, QStringLiteral("1;0;3;0;0;1.3. 8:00;1.3. 9:00")); // Brno -> Praha, the order Brno -> Brno
        // Brno and Praha are each counted once, although Brno appears both as the trip's departure
        // and at the order.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_CESTA_MISTO_VIEW")), 2);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_PRIKAZ_MISTOJEDNANI_VIEW")), 1);
        // The order is found by the place of its trip's arrival.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from ce_prikaz_all(null, null, 'Praha')")), 1);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from ce_prikaz_all(null, null, 'Ostrava')")), 0);

        xProcCall(QStringLiteral("ce_prikaz_del"), {p});
        // Once the order is gone, the contract may be deleted.
        QCOMPARE(smazat("CE_SMLOUVA_CANDEL", s), 1);
        xProcCall(QStringLiteral("ce_auto_del"), {car});
        xProcCall(QStringLiteral("ce_smlouva_del"), {s});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_AUTO")), 0);
        // Only the two extra contracts made above remain.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_SMLOUVA")), 2);
    }
};

QTEST_MAIN(Test_tst_travel_db)
#include "tst_travel_db.moc"
