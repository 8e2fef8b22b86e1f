#include "demo/uDemoData.h"

#include "core/Money.h"
#include "core/uClock.h"
#include "core/uException.h"
#include "db/uDB_FB.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kMembers = 120;
constexpr int kEventCount = 30;

struct Person
{
    const char16_t* male;
    const char16_t* female;
};

// Surnames in both forms; first names and places below. The people are made up.
constexpr std::array<Person, 24> kSurnames = {{
    {u"Novák", u"Nováková"},     {u"Svoboda", u"Svobodová"},   {u"Dvořák", u"Dvořáková"},   {u"Černý", u"Černá"},
    {u"Procházka", u"Procházková"}, {u"Kučera", u"Kučerová"},  {u"Veselý", u"Veselá"},      {u"Horák", u"Horáková"},
    {u"Němec", u"Němcová"},       {u"Pokorný", u"Pokorná"},     {u"Marek", u"Marková"},      {u"Pospíšil", u"Pospíšilová"},
    {u"Hájek", u"Hájková"},       {u"Jelínek", u"Jelínková"},   {u"Král", u"Králová"},       {u"Růžička", u"Růžičková"},
    {u"Beneš", u"Benešová"},      {u"Fiala", u"Fialová"},       {u"Sedláček", u"Sedláčková"}, {u"Doležal", u"Doležalová"},
    {u"Zeman", u"Zemanová"},      {u"Kolář", u"Kolářová"},      {u"Navrátil", u"Navrátilová"}, {u"Čermák", u"Čermáková"},
}};
constexpr std::array<const char16_t*, 16> kBoys = {u"Jan",   u"Petr",  u"Tomáš", u"Jakub", u"Martin", u"Lukáš", u"Ondřej", u"Matěj",
                                                   u"David", u"Vojtěch", u"Adam", u"Filip", u"Štěpán", u"Jiří", u"Karel", u"Michal"};
constexpr std::array<const char16_t*, 16> kGirls = {u"Eva",   u"Jana",  u"Tereza", u"Lucie", u"Kateřina", u"Anna", u"Eliška", u"Adéla",
                                                    u"Barbora", u"Klára", u"Markéta", u"Zuzana", u"Veronika", u"Šárka", u"Hana", u"Marie"};
constexpr std::array<const char16_t*, 8> kNicknames = {u"Bobr", u"Sova", u"Liška", u"Ježek", u"Veverka", u"Datel", u"Rys", u"Mravenec"};
constexpr std::array<const char16_t*, 10> kStreets = {u"Lipová", u"Zahradní", u"Nádražní", u"Školní", u"Polní",
                                                      u"Husova", u"Krátká", u"Luční", u"Smetanova", u"U Potoka"};
constexpr std::array<const char16_t*, 5> kTowns = {u"Horní Lhota", u"Dolní Lhota", u"Stará Ves", u"Nové Dvory", u"Lesná"};
constexpr std::array<const char16_t*, 10> kEvents = {u"Jarní vandr",   u"Letní tábor",      u"Podzimní výprava", u"Zimní přechod",
                                                     u"Sjíždění řeky", u"Noční hra",        u"Brigáda na chatě", u"Orientační závod",
                                                     u"Výlet na hrad", u"Vánoční besídka"};
constexpr std::array<const char16_t*, 8> kPlaces = {u"Klubovna", u"Chata Pod Skálou", u"Šumava", u"Krkonoše",
                                                    u"Jizerské hory", u"Sázava", u"Brdy", u"Český ráj"};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

qint64 fetchId(TSQLDBPtr q, const QString& column)
{
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Ukázková data nelze vložit."), QStringLiteral("Procedura nevrátila nový záznam."));
    return q->GetInteger(column);
}

// A small landscape: sky, hills and the sun, different for every photograph.
void paintPhoto(const QString& file, int index)
{
    QImage image(640, 427, QImage::Format_RGB32);
    QPainter p(&image);
    const int hue = (index * 37) % 360;
    p.fillRect(image.rect(), QColor::fromHsv((200 + hue / 6) % 360, 90, 235));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 215, 80));
    p.drawEllipse(QPoint(120 + (index * 53) % 400, 90), 40, 40);
    for (int layer = 0; layer < 3; ++layer) {
        p.setBrush(QColor::fromHsv((90 + hue / 4 + layer * 10) % 360, 120 + layer * 30, 170 - layer * 35));
        QPolygon hills;
        hills << QPoint(0, 427);
        for (int x = 0; x <= 640; x += 80)
            hills << QPoint(x, 220 + layer * 60 + ((x / 80 + index + layer) % 3) * 25);
        hills << QPoint(640, 427);
        p.drawPolygon(hills);
    }
    p.end();
    if (!image.save(file, "JPG", 85))
        throw TTalbreckException(QStringLiteral("Ukázková data nelze vložit."),
                                 QStringLiteral("Fotografii \"") + file + QStringLiteral("\" nelze uložit."));
}


// An event of the demo as the bookkeeping sees it.
struct DemoEvent
{
    qint64 id;
    QString name;
    QDate from;
    QDate to;
    int participants;
};

const QString kCannotFill = QStringLiteral("Ukázková data nelze vložit.");

constexpr std::array<const char16_t*, 12> kMonths = {u"leden", u"únor",  u"březen", u"duben",  u"květen",   u"červen",
                                                     u"červenec", u"srpen", u"září", u"říjen", u"listopad", u"prosinec"};

// A document of the bookkeeping, made when its turn comes in the order of the dates.
struct PlannedDocument
{
    QDate date;
    std::function<void()> make;
};

// A grant and what is left of it to draw.
struct DemoGrant
{
    qint64 id = 0;
    int left = 0;
};

int roundedTo100(int crowns)
{
    return (crowns + 50) / 100 * 100;
}

// A year of double-entry bookkeeping up to today, written through the
// bookkeeping's own procedures: the year on the preset chart, a cash book and
// a bank account with opening balances, the opening balances document, a bank
// statement per month, members' fees, the events' income and costs, issued
// invoices for renting the clubhouse paid on the account, received invoices
// paid from the account or the cash book, internal documents and two grants
// drawn on expense lines. Nothing is written when the bookkeeping has a year.
void fillBookkeeping(TDemoSummary& summary, const QDate& today, QRandomGenerator& random, const QList<DemoEvent>& events,
                     const QList<qint64>& contacts, const QStringList& names)
{
    if (xProcCall(QStringLiteral("pu_rok_all"), {Null}, {}, true)->Fetch())
        return; // the club keeps its own books
    const int year = today.year();
    QVariant preset = Null;
    {
        auto q = xProcCall(QStringLiteral("PU_GRUPA_ALL"), {}, {}, true);
        if (q->Fetch())
            preset = q->GetValue(QStringLiteral("ID"));
    }
    if (VarIsNull(preset))
        throw TTalbreckException(kCannotFill, QStringLiteral("V databázi chybí přednastavená účtová osnova."));
    xProcCall(QStringLiteral("pu_rok_new"), {year, Null, QStringLiteral("grupa"), preset});

    const auto account = [year](const char* number) -> qint64 {
        auto q = xProcCall(QStringLiteral("PU_ANAL_UCET2ID"), {QString::fromLatin1(number), year}, {}, true);
        const qint64 id = q->Fetch() ? q->GetInteger(QStringLiteral("ID")) : 0;
        if (id == 0)
            throw TTalbreckException(kCannotFill, QStringLiteral("Účet %1 chybí v účtové osnově roku %2.").arg(QString::fromLatin1(number)).arg(year));
        return id;
    };
    const qint64 aCash = account("211001"), aBank = account("221001"), aThings = account("022000"), aWearThings = account("082000"),
                 aTransit = account("261000"), aCustomers = account("311000"), aSuppliers = account("321000"),
                 aGrantsDue = account("348000"), aMaterial = account("501001"), aOffice = account("501002"), aEnergy = account("502000"),
                 aRepairs = account("511000"), aTravel = account("512000"), aVenues = account("518001"), aServices = account("518003"),
                 aBankFees = account("544000"), aDepreciation = account("551000"), aUnion = account("582000"),
                 aEventSales = account("602001"), aOtherSales = account("602002"), aFees = account("684000"),
                 aCityGrant = account("691001"), aRegionGrant = account("691002"), aOpening = account("701000");
    const auto series = [](const char* agenda) {
        return fetchId(xProcCall(QStringLiteral("PU_DOKLAD_FRONTACD"), {QString::fromLatin1(agenda)}, {}, true), QStringLiteral("ID"));
    };
    const qint64 sCashIn = series("POKLADNAP"), sCashOut = series("POKLADNAV"), sBankIn = series("BANKAP"), sBankOut = series("BANKAV"),
                 sIssued = series("FAV"), sReceived = series("FAP"), sInternal = series("INTDOKLAD");
    const auto method = [](const char* type) -> QVariant {
        auto q = xProcCall(QStringLiteral("pu_fa_zpusobuhrady_all"), {QString::fromLatin1(type), 1}, {}, true);
        return q->Fetch() ? q->GetValue(QStringLiteral("ID")) : Null;
    };
    const QVariant byCash = method("P"), byTransfer = method("B");

    // The books with their opening balances posted into the opening document.
    const QString cashName = QStringLiteral("Pokladna");
    const QString bankName = QStringLiteral("Běžný účet");
    const QString bankNumber = QStringLiteral("2001234502");
    const QString bankCode = QStringLiteral("0800");
    const qint64 cash = fetchId(xProcCall(QStringLiteral("pu_ucet_new"), {QStringLiteral("P"), cashName, Null, Null}, {}, true),
                                QStringLiteral("ID_Ucet"));
    xProcCall(QStringLiteral("PU_UCET_EDIT"), {cash, cashName, Null, Null, QVariant::fromValue(Money::fromCrowns(6500)), Null, aCash, 1});
    const qint64 bank = fetchId(xProcCall(QStringLiteral("pu_ucet_new"), {QStringLiteral("B"), bankName, bankNumber, bankCode}, {}, true),
                                QStringLiteral("ID_Ucet"));
    xProcCall(QStringLiteral("PU_UCET_EDIT"),
              {bank, bankName, bankNumber, bankCode, QVariant::fromValue(Money::fromCrowns(84300)), Null, aBank, 1});

    const auto line = [&summary](qint64 document, qint64 md, qint64 d, int crowns, const QString& what, const QVariant& event) {
        ++summary.journalLines;
        return fetchId(xProcCall(QStringLiteral("PU_DENIK_NEW"),
                                 {document, md, d, Null, QVariant::fromValue(Money::fromCrowns(crowns)), event, what, 1, Null}, {}, true),
                       QStringLiteral("ID_Denik"));
    };

    // The rest of the opening balances: the boats and their wear so far; own equity balances them.
    const qint64 opening = fetchId(xProcCall(QStringLiteral("PU_DOKLAD_POCATEK"), {}, {}, true), QStringLiteral("ID_Doklad"));
    line(opening, aThings, aOpening, 64000, QStringLiteral("Počáteční stav: kanoe a vybavení loděnice"), Null);
    line(opening, aOpening, aWearThings, 25600, QStringLiteral("Počáteční stav: oprávky ke kanoím"), Null);
    xProcCall(QStringLiteral("pu_denik_vlastnijmeni"), {year});

    // A statement per month up to today; the last one is current.
    QList<qint64> statements;
    for (int m = 1; m <= today.month(); ++m) {
        const QDate end = std::min(QDate(year, m, 1).addMonths(1).addDays(-1), today);
        statements << fetchId(xProcCall(QStringLiteral("PU_BANKA_VYPIS_NEW"), {bank, QStringLiteral("Výpis %1/%2").arg(m).arg(year), end}, {}, true),
                              QStringLiteral("ID"));
        ++summary.statements;
    }
    xProcCall(QStringLiteral("pu_banka_vypis_aktualni"), {statements.last()});

    const auto cashDocument = [&](bool receipt, const QDate& date, const QString& what, const QVariant& partner) {
        ++summary.documents;
        return fetchId(xProcCall(QStringLiteral("pu_pokladna_new"), {receipt ? sCashIn : sCashOut, what, cash, date, date, partner}, {}, true),
                       QStringLiteral("ID_Doklad"));
    };
    const auto bankDocument = [&](bool receipt, const QDate& date, const QString& what, const QString& vs, const QVariant& partner) {
        ++summary.documents;
        return fetchId(xProcCall(QStringLiteral("pu_banka_new"),
                                 {receipt ? sBankIn : sBankOut, what, bank, vs, date, date, partner, statements[date.month() - 1]}, {}, true),
                       QStringLiteral("ID_Doklad"));
    };
    const auto invoice = [&](bool issued, const QDate& date, const QString& what, const QString& vs, qint64 partner, bool byBank) {
        ++summary.documents;
        ++summary.invoices;
        return fetchId(xProcCall(QStringLiteral("pu_fa_new"),
                                 {issued ? sIssued : sReceived, what, byBank ? bank : cash, vs, date, date.addDays(14), date, partner,
                                  byBank ? byTransfer : byCash},
                                 {}, true),
                       QStringLiteral("ID_Doklad"));
    };
    const auto internal = [&](const QDate& date, const QString& what) {
        ++summary.documents;
        return fetchId(xProcCall(QStringLiteral("pu_doklad_new"), {sInternal, what, date, date, QString()}, {}, true), QStringLiteral("ID_Doklad"));
    };
    const auto pay = [&summary](qint64 invoiceId, qint64 paying, int crowns) {
        xProcCall(QStringLiteral("pu_uhrada_new"), {invoiceId, paying, QVariant::fromValue(Money::fromCrowns(crowns))});
        ++summary.payments;
    };
    const auto newGrant = [&summary](DemoGrant& grant, const QString& name, const QDate& date, int crowns) {
        grant.id = fetchId(xProcCall(QStringLiteral("pu_dotace_new"), {name, date}, {}, true), QStringLiteral("ID_Dotace"));
        grant.left = crowns;
        ++summary.grants;
    };
    // A share of a line: the grant's income (Cerpani 0) or what the line draws of it.
    const auto share = [&summary](DemoGrant& grant, qint64 lineId, int crowns, bool drawing) {
        if (drawing)
            crowns = std::min(crowns, grant.left);
        if (grant.id == 0 || crowns <= 0)
            return;
        xProcCall(QStringLiteral("PU_DENIK_DOTACE_NEW"), {lineId, grant.id, QVariant::fromValue(Money::fromCrowns(crowns)), drawing ? 1 : 0});
        if (drawing)
            grant.left -= crowns;
        ++summary.grantShares;
    };

    std::vector<PlannedDocument> plan;
    const auto at = [&plan, &today, year](const QDate& date, std::function<void()> make) {
        if (date.isValid() && date.year() == year && date <= today)
            plan.push_back({date, std::move(make)});
    };
    const auto day = [year](int month, int d) { return QDate(year, month, std::min(d, QDate(year, month, 1).daysInMonth())); };
    int nameIndex = 0;
    const auto nextName = [&names, &nameIndex] { return names.isEmpty() ? QString() : names[nameIndex++ % names.size()]; };
    const qint64 busCompany = contacts.value(0), sportShop = contacts.value(1), townHall = contacts.value(2), bakery = contacts.value(3),
                 hikers = contacts.value(4);

    DemoGrant city, region;
    for (int m = 1; m <= 12; ++m) {
        const QString month = text(kMonths[m - 1]);
        // Members' fees: in cash every month, on the account every other month.
        QStringList cashPayers, bankPayers;
        for (int k = 0; k < 3; ++k)
            cashPayers << nextName();
        if (m % 2 == 0)
            for (int k = 0; k < 3; ++k)
                bankPayers << nextName();
        at(day(m, 6), [=, &cashDocument, &line] {
            const qint64 doc = cashDocument(true, day(m, 6), QStringLiteral("Členské příspěvky v hotovosti – %1").arg(month), Null);
            for (int k = 0; k < cashPayers.size(); ++k)
                line(doc, aCash, aFees, k == 1 ? 1200 : 600, QStringLiteral("Členský příspěvek – ") + cashPayers[k], Null);
        });
        if (!bankPayers.isEmpty())
            at(day(m, 14), [=, &bankDocument, &line] {
                const qint64 doc = bankDocument(true, day(m, 14), QStringLiteral("Členské příspěvky převodem – %1").arg(month),
                                                QStringLiteral("%1%2").arg(year).arg(m, 2, 10, QLatin1Char('0')), Null);
                for (const QString& payer : bankPayers)
                    line(doc, aBank, aFees, 1200, QStringLiteral("Členský příspěvek – ") + payer, Null);
            });
        // The bank's charge at the end of the month.
        at(day(m, 28), [=, &bankDocument, &line] {
            line(bankDocument(false, day(m, 28), QStringLiteral("Poplatek za vedení účtu – %1").arg(month), QString(), Null), aBankFees, aBank, 150,
                 QStringLiteral("Poplatek za vedení účtu"), Null);
        });
        // The clubhouse: electricity every quarter, the gym in the cold months.
        if (m % 3 == 1)
            at(day(m, 15), [=, &bankDocument, &line] {
                line(bankDocument(false, day(m, 15), QStringLiteral("Záloha na elektřinu – klubovna"), QString(), Null), aEnergy, aBank, 4200,
                     QStringLiteral("Čtvrtletní záloha na elektřinu"), Null);
            });
        if (m <= 3 || m >= 11)
            at(day(m, 10), [=, &bankDocument, &line] {
                line(bankDocument(false, day(m, 10), QStringLiteral("Nájem tělocvičny ZŠ – %1").arg(month), QString(), Null), aVenues, aBank, 1600,
                     QStringLiteral("Nájem tělocvičny na zimní tréninky"), Null);
            });
        if (m % 3 == 2)
            at(day(m, 18), [=, &cashDocument, &line] {
                line(cashDocument(false, day(m, 18), QStringLiteral("Kancelářské potřeby"), Null), aOffice, aCash, 400 + 100 * (m % 4),
                     QStringLiteral("Papír, tonery a obálky"), Null);
            });
        // The takings of the quarter go to the account.
        if (m % 3 == 0)
            at(day(m, 25), [=, &cashDocument, &bankDocument, &line] {
                line(cashDocument(false, day(m, 25), QStringLiteral("Odvod hotovosti na účet"), Null), aTransit, aCash, 15000,
                     QStringLiteral("Odvod hotovosti na účet"), Null);
                line(bankDocument(true, day(m, 25), QStringLiteral("Vklad hotovosti z pokladny"), QString(), Null), aBank, aTransit, 15000,
                     QStringLiteral("Vklad hotovosti z pokladny"), Null);
            });
        // The clubhouse rented to the hikers' club outside the summer, paid on the account ten days later.
        if (m != 7 && m != 8 && hikers != 0) {
            const QString vs = QStringLiteral("%1%2").arg(year).arg(m, 2, 10, QLatin1Char('0'));
            auto issued = std::make_shared<qint64>(0);
            at(day(m, 2), [=, &invoice, &line] {
                *issued = invoice(true, day(m, 2), QStringLiteral("Pronájem klubovny – %1").arg(month), vs, hikers, true);
                line(*issued, aCustomers, aOtherSales, 1500, QStringLiteral("Pronájem klubovny na schůzky"), Null);
            });
            at(day(m, 12), [=, &bankDocument, &line, &pay] {
                const qint64 doc = bankDocument(true, day(m, 12), QStringLiteral("Úhrada faktury za pronájem klubovny"), vs, hikers);
                line(doc, aBank, aCustomers, 1500, QStringLiteral("Úhrada faktury za pronájem klubovny"), Null);
                pay(*issued, doc, 1500);
            });
        }
        // Depreciation of the boats at the end of each quarter.
        if (m % 3 == 0)
            at(day(m, 31), [=, &internal, &line] {
                line(internal(day(m, 31), QStringLiteral("Odpis kanoí za %1. čtvrtletí").arg(m / 3)), aDepreciation, aWearThings, 1600,
                     QStringLiteral("Účetní odpis kanoí"), Null);
            });
    }

    // The year's one-off documents.
    at(day(2, 20), [=, &bankDocument, &line] {
        line(bankDocument(false, day(2, 20), QStringLiteral("Členský příspěvek svazu"), QString(), Null), aUnion, aBank, 4800,
             QStringLiteral("Roční příspěvek svazu za oddíl"), Null);
    });
    at(day(5, 16), [=, &cashDocument, &line] {
        line(cashDocument(false, day(5, 16), QStringLiteral("Oprava okapu klubovny"), Null), aRepairs, aCash, 2400,
             QStringLiteral("Oprava okapu a svodu"), Null);
    });
    if (townHall != 0) {
        // The town's grant for the year's activity: the decision, then the money on the account.
        at(day(3, 2), [=, &newGrant, &internal, &line, &share, &city] {
            newGrant(city, QStringLiteral("Dotace obce Horní Lhota na činnost mládeže"), day(3, 2), 40000);
            share(city, line(internal(day(3, 2), QStringLiteral("Rozhodnutí obce o dotaci na činnost mládeže")), aGrantsDue, aCityGrant, 40000,
                             QStringLiteral("Přiznaná dotace obce"), Null),
                  40000, false);
        });
        at(day(3, 20), [=, &bankDocument, &line] {
            line(bankDocument(true, day(3, 20), QStringLiteral("Příjem dotace obce"), QStringLiteral("%1017").arg(year), townHall), aBank,
                 aGrantsDue, 40000, QStringLiteral("Dotace obce na činnost mládeže"), Null);
        });
        // The polling station in the clubhouse, invoiced to the town.
        auto issued = std::make_shared<qint64>(0);
        const QString vs = QStringLiteral("%1901").arg(year);
        at(day(9, 20), [=, &invoice, &line] {
            *issued = invoice(true, day(9, 20), QStringLiteral("Pronájem klubovny pro volební okrsek"), vs, townHall, true);
            line(*issued, aCustomers, aOtherSales, 3000, QStringLiteral("Pronájem klubovny na dva dny voleb"), Null);
        });
        at(day(10, 1), [=, &bankDocument, &line, &pay] {
            const qint64 doc = bankDocument(true, day(10, 1), QStringLiteral("Úhrada faktury za volební okrsek"), vs, townHall);
            line(doc, aBank, aCustomers, 3000, QStringLiteral("Úhrada faktury za volební okrsek"), Null);
            pay(*issued, doc, 3000);
        });
    }
    if (sportShop != 0) {
        // The region's grant for equipment, drawn on the tents bought in June.
        at(day(5, 5), [=, &newGrant, &internal, &line, &share, &region] {
            newGrant(region, QStringLiteral("Dotace kraje na vybavení oddílu"), day(5, 5), 24000);
            share(region, line(internal(day(5, 5), QStringLiteral("Rozhodnutí kraje o dotaci na vybavení")), aGrantsDue, aRegionGrant, 24000,
                               QStringLiteral("Přiznaná dotace kraje"), Null),
                  24000, false);
        });
        at(day(5, 25), [=, &bankDocument, &line] {
            line(bankDocument(true, day(5, 25), QStringLiteral("Příjem dotace kraje"), QStringLiteral("%1052").arg(year), Null), aBank, aGrantsDue,
                 24000, QStringLiteral("Dotace kraje na vybavení oddílu"), Null);
        });
        auto tents = std::make_shared<qint64>(0);
        at(day(6, 8), [=, &invoice, &line, &share, &region] {
            *tents = invoice(false, day(6, 8), QStringLiteral("Stany a karimatky"), QStringLiteral("2406118"), sportShop, true);
            share(region, line(*tents, aMaterial, aSuppliers, 28000, QStringLiteral("Stany pro čtyři osoby, karimatky"), Null), 24000, true);
        });
        at(day(6, 20), [=, &bankDocument, &line, &pay] {
            const qint64 doc = bankDocument(false, day(6, 20), QStringLiteral("Úhrada faktury – stany a karimatky"), QStringLiteral("2406118"), sportShop);
            line(doc, aSuppliers, aBank, 28000, QStringLiteral("Úhrada faktury Sportovní potřeby U Lesa"), Null);
            pay(*tents, doc, 28000);
        });
    }

    // The events of the year so far: the participants' fees in cash, fares and food from the cash book,
    // the bus of the longer ones invoiced and paid on the account, the bakery's bread paid in cash.
    for (int i = 0; i < events.size(); ++i) {
        const DemoEvent& e = events[i];
        if (e.from.year() != year || e.from > today)
            continue;
        const int days = int(e.from.daysTo(e.to));
        const int income = e.participants * (days == 0 ? 100 : 200 + 100 * std::min(days, 7));
        const bool bus = days >= 6 && busCompany != 0;
        const int busCost = bus ? 4000 + 500 * int(random.bounded(6)) : 0;
        const int fares = roundedTo100(e.participants * 80);
        const int food = std::max(0, roundedTo100(income * 85 / 100 - busCost - fares));
        const QDate costDate = std::min({e.to, today, QDate(year, 12, 31)});
        const QVariant event = e.id;
        at(e.from, [=, &cashDocument, &line] {
            line(cashDocument(true, e.from, QStringLiteral("Účastnické poplatky – ") + e.name, Null), aCash, aEventSales, income,
                 QStringLiteral("Účastnické poplatky (%1 účastníků)").arg(e.participants), event);
        });
        at(costDate, [=, &cashDocument, &line, &share, &city] {
            const qint64 doc = cashDocument(false, costDate, QStringLiteral("Jízdenky a strava – ") + e.name, Null);
            line(doc, aTravel, aCash, fares, QStringLiteral("Jízdenky"), event);
            if (food > 0)
                share(city, line(doc, aServices, aCash, food, QStringLiteral("Strava a ubytování"), event), roundedTo100(food / 2), true);
        });
        if (bus) {
            auto order = std::make_shared<qint64>(0);
            at(e.from, [=, &invoice, &line] {
                *order = invoice(false, e.from, QStringLiteral("Doprava autobusem – ") + e.name, QStringLiteral("31%1").arg(e.id), busCompany, true);
                line(*order, aServices, aSuppliers, busCost, QStringLiteral("Pronájem autobusu s řidičem"), event);
            });
            const QDate paid = e.from.addDays(10);
            at(paid, [=, &bankDocument, &line, &pay] {
                const qint64 doc = bankDocument(false, paid, QStringLiteral("Úhrada faktury – doprava autobusem"), QStringLiteral("31%1").arg(e.id),
                                                busCompany);
                line(doc, aSuppliers, aBank, busCost, QStringLiteral("Úhrada faktury Autobusy Lhota"), event);
                pay(*order, doc, busCost);
            });
        }
        if (i % 4 == 0 && days > 0 && bakery != 0)
            at(e.from, [=, &invoice, &cashDocument, &line, &pay] {
                const qint64 bread = invoice(false, e.from, QStringLiteral("Pečivo na akci – ") + e.name, QString(), bakery, false);
                line(bread, aMaterial, aSuppliers, 1200, QStringLiteral("Chléb a rohlíky"), event);
                const qint64 doc = cashDocument(false, e.from, QStringLiteral("Úhrada faktury – pečivo"), bakery);
                line(doc, aSuppliers, aCash, 1200, QStringLiteral("Úhrada faktury Pekárna Stará Ves"), event);
                pay(bread, doc, 1200);
            });
    }

    // Every document in the order of its date, so the series number them as the year went.
    std::stable_sort(plan.begin(), plan.end(), [](const PlannedDocument& a, const PlannedDocument& b) { return a.date < b.date; });
    for (const PlannedDocument& p : plan)
        p.make();
}

} // namespace

QString DemoBirthNumber(int year, int month, int day, bool woman, int serial)
{
    const QString base = QStringLiteral("%1%2%3")
                             .arg(year % 100, 2, 10, QLatin1Char('0'))
                             .arg(month + (woman ? 50 : 0), 2, 10, QLatin1Char('0'))
                             .arg(day, 2, 10, QLatin1Char('0'));
    int found = 0;
    for (int x = 0; x < 10000; ++x) {
        if ((base.toLongLong() * 10000 + x) % 11 != 0)
            continue;
        if (found++ == serial % 50)
            return base + QLatin1Char('/') + QStringLiteral("%1").arg(x, 4, 10, QLatin1Char('0'));
    }
    return {};
}

TDemoSummary FillDemoData(const QString& photoFolder, int seed)
{
    {
        auto q = xSQLOpen(QStringLiteral("select count(*) from CL_CLEN"), true);
        if (q->Fetch() && q->GetValue(0).toLongLong() > 0)
            throw TTalbreckException(QStringLiteral("Ukázková data lze vložit jen do prázdné databáze."),
                                     QStringLiteral("V evidenci už jsou osoby."));
    }
    QRandomGenerator random(static_cast<quint32>(seed));
    const QDate today = Clock::today();
    const int year = today.year();
    TDemoSummary summary;
    TTransactionScope tx;

    xSQLOpen(QStringLiteral("update OD_Oficiality set Nazev = 'Turistický oddíl Šípek (ukázka)'"), false);

    // Members: children, teenagers, young adults and leaders, with their parents.
    QList<qint64> members;
    QStringList memberNames;
    QList<qint64> leaders;
    QHash<qint64, QString> grantCategory; // the category an event counts the person in
    for (int i = 0; i < kMembers; ++i) {
        const bool woman = random.bounded(2) == 1;
        const Person& surname = kSurnames[random.bounded(int(kSurnames.size()))];
        const QString last = text(woman ? surname.female : surname.male);
        const QString first = text(woman ? kGirls[random.bounded(int(kGirls.size()))] : kBoys[random.bounded(int(kBoys.size()))]);
        // Ages from 7 to 60; the register's categories follow from the age.
        const int age = i < 60 ? 7 + random.bounded(11) : i < 90 ? 18 + random.bounded(8) : 26 + random.bounded(35);
        const int by = year - age - (random.bounded(2));
        const int bm = 1 + random.bounded(12);
        const int bd = 1 + random.bounded(QDate(by, bm, 1).daysInMonth());
        const QString category = age < 15 ? QStringLiteral("zactvo")
            : age < 18                     ? QStringLiteral("dorost")
            : age < 26                     ? QStringLiteral("juniori")
            : i % 3 == 0                   ? QStringLiteral("vedouci")
                                           : QStringLiteral("ostatni");
        const QString nick = random.bounded(3) == 0 ? text(kNicknames[random.bounded(int(kNicknames.size()))]) : QString();
        const QDate since(year - random.bounded(6), 9, 1);
        const qint64 id = fetchId(xProcCall(QStringLiteral("cl_clen_new"),
                                            {last, first, nick, DemoBirthNumber(by, bm, bd, woman, i), QString(), since, false,
                                             QString(), category, true, random.bounded(4) == 0, QString(), QString(), QString(),
                                             QString(), QString(), QString()},
                                            {}, true),
                                  QStringLiteral("ID_Clen"));
        const QString town = text(kTowns[random.bounded(int(kTowns.size()))]);
        xProcCall(QStringLiteral("CL_Clen_Adresa_EDIT"), {id, QStringLiteral("bydliste"), text(kStreets[random.bounded(int(kStreets.size()))]),
                                                          QString::number(1 + random.bounded(250)), QStringLiteral("5%1 0%2").arg(random.bounded(10)).arg(random.bounded(10)),
                                                          town});
        const QString mobile = QStringLiteral("7%1%2 %3 %4")
                                   .arg(random.bounded(2, 8))
                                   .arg(random.bounded(10))
                                   .arg(random.bounded(100, 1000))
                                   .arg(random.bounded(100, 1000));
        const QString mail = (QString(first).toLower() + QLatin1Char('.') + QString(last).toLower())
                                 .normalized(QString::NormalizationForm_D)
                                 .remove(QRegularExpression(QStringLiteral("[^a-z.]")))
            + QString::number(i) + QStringLiteral("@example.cz");
        xProcCall(QStringLiteral("CL_Clen_Kontakt_EDIT"), {id, QString(), QString(), mobile, mail});
        if (age < 18) {
            // A mother and often a father too.
            const Person& parent = kSurnames[random.bounded(int(kSurnames.size()))];
            xProcCall(QStringLiteral("CL_RODIC_NEW"), {id, text(kGirls[random.bounded(int(kGirls.size()))]) + QLatin1Char(' ') + text(parent.female),
                                                       mobile, QString(), 2, QString(), 1},
                      {}, true)
                ->Fetch();
            ++summary.parents;
            if (random.bounded(3) != 0) {
                xProcCall(QStringLiteral("CL_RODIC_NEW"), {id, text(kBoys[random.bounded(int(kBoys.size()))]) + QLatin1Char(' ') + text(parent.male),
                                                           QString(), QString(), 1, QString(), 0},
                          {}, true)
                    ->Fetch();
                ++summary.parents;
            }
        }
        members << id;
        memberNames << first + QLatin1Char(' ') + last;
        grantCategory.insert(id, category == QLatin1String("zactvo") ? QStringLiteral("dorost") : category);
        if (category == QLatin1String("vedouci"))
            leaders << id;
    }
    summary.members = int(members.size());

    // The profile's officers.
    if (leaders.size() >= 2)
        xSQLOpen(QStringLiteral("update OD_Oficiality set ID_Clen_Vedouci = %1, ID_Clen_Zastupce = %2, ID_Clen_Hospodar = %2")
                     .arg(leaders[0])
                     .arg(leaders[1]),
                 false);

    // Events over the last year and the next months, with participants and photographs.
    QList<qint64> events;
    QList<DemoEvent> eventInfo;
    for (int i = 0; i < kEventCount; ++i) {
        const QDate from = today.addDays(-330 + i * 14 + random.bounded(5));
        const int days = random.bounded(4) == 0 ? 0 : 1 + random.bounded(9);
        const QVariant to = days == 0 ? Null : QVariant(from.addDays(days));
        const QString folder =
            photoFolder.isEmpty() || from > today ? QString() : QDir(photoFolder).filePath(QStringLiteral("akce_%1").arg(i + 1));
        const QVariant leader = leaders.isEmpty() ? Null : QVariant(leaders[i % leaders.size()]);
        const QString eventName = text(kEvents[i % kEvents.size()]) + QStringLiteral(" %1").arg(from.year());
        const qint64 event = fetchId(xProcCall(QStringLiteral("ak_akce_new"),
                                               QVariantList{eventName,
                                                text(kPlaces[random.bounded(int(kPlaces.size()))]), from, to,
                                                QStringLiteral("Sraz v 8:00 na nádraží."), folder, leader},
                                               {}, true),
                                     QStringLiteral("ID_Akce"));
        events << event;
        // Participants from the register.
        const int count = 8 + random.bounded(20);
        QList<qint64> chosen;
        while (chosen.size() < count) {
            const qint64 m = members[random.bounded(int(members.size()))];
            if (!chosen.contains(m))
                chosen << m;
        }
        for (qint64 m : std::as_const(chosen)) {
            xProcCall(QStringLiteral("AK_AKCE_UCAST_NEW"), {event, grantCategory.value(m), m, Null, Null}, {}, true)->Fetch();
            ++summary.participants;
        }
        eventInfo << DemoEvent{event, eventName, from, from.addDays(days), int(chosen.size())};
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            const int photos = 2 + random.bounded(4);
            for (int f = 0; f < photos; ++f) {
                const QString file = QDir(folder).filePath(QStringLiteral("foto_%1.jpg").arg(f + 1));
                paintPhoto(file, i * 7 + f);
                xProcCall(QStringLiteral("ak_fotky_new"), {event, f + 1, QStringLiteral("Fotografie %1").arg(f + 1), file});
                ++summary.photos;
            }
        }
    }
    summary.events = int(events.size());

    // The address book.
    const std::array<std::array<const char16_t*, 4>, 5> contacts = {{
        {u"Autobusy Lhota, s. r. o.", u"Nádražní", u"12", u"dodavatel"},
        {u"Sportovní potřeby U Lesa", u"Luční", u"3", u"dodavatel"},
        {u"Obecní úřad Horní Lhota", u"Náměstí", u"1", u"neurcen"},
        {u"Pekárna Stará Ves", u"Polní", u"45", u"dodavatel"},
        {u"Turistický spolek Lesná", u"Školní", u"7", u"odberatel"},
    }};
    QList<qint64> contactIds;
    for (const auto& c : contacts) {
        contactIds << fetchId(xProcCall(QStringLiteral("pu_kontakt_new"),
                                        {text(c[0]), text(c[1]), text(c[2]), text(kTowns[0]), QStringLiteral("512 01"), Null, QString(),
                                         QString(), QString(), QString(), Null, QString(), text(c[3])},
                                        {}, true),
                              QStringLiteral("ID_Kontakt"));
        ++summary.contacts;
    }

    // Other calendar entries.
    for (int i = 0; i < 6; ++i) {
        const QDate day = today.addDays(-20 + i * 9);
        xProcCall(QStringLiteral("OD_KALENDAR_OSTATNI_NEW"),
                  {day, i % 3 == 0 ? QVariant(day.addDays(1)) : Null, 1 + i % 4,
                   i % 2 == 0 ? QStringLiteral("Schůzka vedoucích") : QStringLiteral("Brigáda v klubovně"), QString()},
                  {}, true)
            ->Fetch();
        ++summary.entries;
    }

    // A year of tax records: fees in cash, purchases, a grant on the account, transfers.
    xProcCall(QStringLiteral("pd_rok_new"), {year, 1});
    // The kind of a row by its name (none when the club renamed it).
    const auto kind = [](const QString& name) -> QVariant {
        auto q = xSQLOpen(QStringLiteral("select ID from PD_RADEK_TYP where DisplayName = ") + SqlQuoted(name), true);
        return q->Fetch() ? q->GetValue(0) : Null;
    };
    const QVariant fees = kind(QStringLiteral("členské příspěvky"));
    const QVariant grant = kind(QStringLiteral("dotace"));
    const QVariant eventFees = kind(QStringLiteral("účastnické poplatky"));
    const QVariant travel = kind(QStringLiteral("cestovné"));
    const QVariant transfer = kind(QStringLiteral("převod"));
    const auto row = [&summary](int series, const QDate& date, const QVariant& in, const QVariant& out, const Money& amount,
                                const QString& what, const QVariant& event, const QVariant& rowKind) {
        const qint64 id = fetchId(xProcCall(QStringLiteral("pd_radek_new"), {Null, series, date.year()}, {}, true),
                                  QStringLiteral("ID_Radek"));
        xProcCall(QStringLiteral("pd_radek_edit"), {id, date, what, in, out, QVariant::fromValue(amount), 0, rowKind, event});
        ++summary.taxRows;
    };
    const QString cash = QStringLiteral("pokladna");
    const QString bank = QStringLiteral("ucet");
    row(2, QDate(year, 1, 10), bank, Null, Money::fromCrowns(45000), QStringLiteral("Dotace od obce na činnost"), Null, grant);
    row(3, QDate(year, 1, 15), cash, bank, Money::fromCrowns(10000), QStringLiteral("Výběr z účtu do pokladny"), Null, transfer);
    for (int i = 0; i < 40; ++i) {
        const QDate date(year, 1 + i % 12, 1 + (i * 7) % 27);
        if (date > today)
            continue;
        row(1, date, cash, Null, Money::fromCrowns(300 + 50 * (i % 5)), QStringLiteral("Členský příspěvek"), Null, fees);
    }
    for (int i = 0; i < events.size(); ++i) {
        const QDate date = today.addDays(-330 + i * 14);
        if (date.year() != year || date > today)
            continue;
        // An event about pays for itself: the participants' fees cover the fares and food.
        const Money cost = Money::fromUnits((800 + random.bounded(4000)) * Money::Scale + 5000);
        row(1, date, cash, Null, cost + Money::fromCrowns(100 * random.bounded(10)), QStringLiteral("Účastnické poplatky"), events[i], eventFees);
        row(1, date, Null, cash, cost, QStringLiteral("Jízdenky a strava"), events[i], travel);
    }
    // Property: tents, boats and the clubhouse's things, with inventory numbers.
    {
        auto kinds = xSQLOpen(QStringLiteral("select first 1 ID from MJ_TRIDA where Aktivni = 1 order by ID"), true);
        const QVariant kind = kinds->Fetch() ? kinds->GetValue(0) : Null;
        kinds.reset();
        auto places = xSQLOpen(QStringLiteral("select first 1 ID from MJ_UMISTENI where Aktivni = 1 order by ID"), true);
        const QVariant place = places->Fetch() ? places->GetValue(0) : Null;
        places.reset();
        const std::array<std::pair<const char16_t*, int>, 8> things = {{{u"Stan pro čtyři osoby", 4},
                                                                         {u"Kanoe dvoumístná", 3},
                                                                         {u"Pádlo", 12},
                                                                         {u"Plachta 4 × 6 m", 2},
                                                                         {u"Kotlík 20 l", 2},
                                                                         {u"Lékárnička", 3},
                                                                         {u"Tiskárna do klubovny", 1},
                                                                         {u"Vlajka oddílu", 1}}};
        int n = 0;
        for (const auto& [name, pieces] : things) {
            const Money price = Money::fromCrowns(150 + random.bounded(12000));
            xProcCall(QStringLiteral("MJ_Majetek_NEW"), {kind, 1 + n % 2, place, text(name), pieces, QVariant::fromValue(price),
                                                         QDate(year - 1 - n % 3, 1 + n, 10), 1, n % 2, 1, QString()},
                      {}, true)
                ->Fetch();
            ++summary.items;
            ++n;
        }
    }
    fillBookkeeping(summary, today, random, eventInfo, contactIds, memberNames);
    tx.Commit();
    return summary;
}
