// The demo club's year of double-entry bookkeeping.

#include "demo/uDemoData.h"
#include "demo/uDemoInternal.h"

#include "core/Money.h"
#include "core/uException.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace {

// Headline of each exception thrown while filling; the second text of each throw carries the
// detail.
const QString kCannotFill = QStringLiteral("Ukázková data nelze vložit.");

// Month names used in document descriptions; the month loop reads kMonths[m - 1] for m from 1 to
// 12.
constexpr std::array<const char16_t*, 12> kMonths = {u"leden", u"únor",  u"březen", u"duben",  u"květen",   u"červen",
                                                     u"červenec", u"srpen", u"září", u"říjen", u"listopad", u"prosinec"};

// A document of the bookkeeping, made when its turn comes in the order of the dates.
struct PlannedDocument
{
    // The day the document is dated on; the plan is sorted on it before any document is written.
    QDate date;
    // Writes the document when called; it may capture locals of FillDemoBookkeeping by reference,
    // so it is only called before that function returns.
    std::function<void()> make;
};

// A grant and what is left of it to draw.
struct DemoGrant
{
    // Zero until pu_dotace_new has created the grant; a share on a grant still at zero is skipped.
    qint64 id = 0;
    // Crowns still free to draw; set to the granted amount on creation and lowered by each drawing
    // share.
    int left = 0;
};

// Rounds crowns to the nearest hundred, halves going up, for the non-negative amounts it is given:
// 960 gives 1010 / 100 * 100 = 1000, and 1250 gives 1300.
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
} // namespace

void FillDemoBookkeeping(TDemoSummary& summary, const QDate& today, QRandomGenerator& random, const QList<DemoEvent>& events,
                     const QList<qint64>& contacts, const QStringList& names)
{
    // Any row fetched means a year already exists; the check runs before the first write, so an
    // existing bookkeeping is left as it is.
    if (xProcCall(QStringLiteral("pu_rok_all"), {Null}, {}, true)->Fetch())
        return; // the club keeps its own books
    const int year = today.year();
    QVariant preset = Null;
    {
        // Only the first row the procedure returns is used as the preset chart.
        auto q = xProcCall(QStringLiteral("PU_GRUPA_ALL"), {}, {}, true);
        if (q->Fetch())
            preset = q->GetValue(QStringLiteral("ID"));
    }
    // Without a preset the fill stops here, before the year is created.
    if (VarIsNull(preset))
        throw TTalbreckException(kCannotFill, QStringLiteral("V databázi chybí přednastavená účtová osnova."));
    // The year must exist before the account lookups below, which search the chart of this year.
    xProcCall(QStringLiteral("pu_rok_new"), {year, Null, QStringLiteral("grupa"), preset});

    // Resolves an account number in this year's chart to its ID and throws when no row or an ID of
    // 0 comes back. All accounts are resolved up front, so a gap in the chart stops the fill
    // before any document is written.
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
    // Looks up the numbering series of the given agenda code; each kind of document below is
    // numbered in its own series.
    const auto series = [](const char* agenda) {
        return DemoFetchId(xProcCall(QStringLiteral("PU_DOKLAD_FRONTACD"), {QString::fromLatin1(agenda)}, {}, true), QStringLiteral("ID"));
    };
    const qint64 sCashIn = series("POKLADNAP"), sCashOut = series("POKLADNAV"), sBankIn = series("BANKAP"), sBankOut = series("BANKAV"),
                 sIssued = series("FAV"), sReceived = series("FAP"), sInternal = series("INTDOKLAD");
    // Returns the ID of a payment method of the given type, or Null when none comes back; that
    // Null is then passed on to the invoices unchanged.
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
    // The new book's ID is read from ID_Ucet; the edit right after it gives the book its opening
    // balance and links it to its ledger account.
    const qint64 cash = DemoFetchId(xProcCall(QStringLiteral("pu_ucet_new"), {QStringLiteral("P"), cashName, Null, Null}, {}, true),
                                QStringLiteral("ID_Ucet"));
    // Opens the cash book with 6,500 crowns on aCash; the bank account below opens with 84,300
    // crowns on aBank.
    xProcCall(QStringLiteral("PU_UCET_EDIT"), {cash, cashName, Null, Null, QVariant::fromValue(Money::fromCrowns(6500)), Null, aCash, 1});
    const qint64 bank = DemoFetchId(xProcCall(QStringLiteral("pu_ucet_new"), {QStringLiteral("B"), bankName, bankNumber, bankCode}, {}, true),
                                QStringLiteral("ID_Ucet"));
    xProcCall(QStringLiteral("PU_UCET_EDIT"),
              {bank, bankName, bankNumber, bankCode, QVariant::fromValue(Money::fromCrowns(84300)), Null, aBank, 1});

    // Posts one journal line of the given document between the two accounts passed after it and
    // returns the line's ID, which share needs to attach a grant. The counter goes up before the
    // call.
    const auto line = [&summary](qint64 document, qint64 md, qint64 d, int crowns, const QString& what, const QVariant& event) {
        ++summary.journalLines;
        return DemoFetchId(xProcCall(QStringLiteral("PU_DENIK_NEW"),
                                 {document, md, d, Null, QVariant::fromValue(Money::fromCrowns(crowns)), event, what, 1, Null}, {}, true),
                       QStringLiteral("ID_Denik"));
    };

    // The rest of the opening balances: the boats and their wear so far; own equity balances them.
    const qint64 opening = DemoFetchId(xProcCall(QStringLiteral("PU_DOKLAD_POCATEK"), {}, {}, true), QStringLiteral("ID_Doklad"));
    // The boats go in at 64,000 and their wear so far at 25,600, with the opening account on the
    // other side of each line.
    line(opening, aThings, aOpening, 64000, QStringLiteral("Počáteční stav: kanoe a vybavení loděnice"), Null);
    line(opening, aOpening, aWearThings, 25600, QStringLiteral("Počáteční stav: oprávky ke kanoím"), Null);
    // Comes after the two opening lines and the books' opening balances it is to balance.
    xProcCall(QStringLiteral("pu_denik_vlastnijmeni"), {year});

    // A statement per month up to today; the last one is current.
    QList<qint64> statements;
    // One statement per month from January up to today's month, so statements[i] belongs to month
    // i + 1 and the list is never empty.
    for (int m = 1; m <= today.month(); ++m) {
        // The month's last day, or today if earlier: with today on 10 March, March's statement
        // ends on 10 March while February's ends on its last day.
        const QDate end = std::min(QDate(year, m, 1).addMonths(1).addDays(-1), today);
        statements << DemoFetchId(xProcCall(QStringLiteral("PU_BANKA_VYPIS_NEW"), {bank, QStringLiteral("Výpis %1/%2").arg(m).arg(year), end}, {}, true),
                              QStringLiteral("ID"));
        ++summary.statements;
    }
    // The statement of the current month is marked current.
    xProcCall(QStringLiteral("pu_banka_vypis_aktualni"), {statements.last()});

    // Creates a cash receipt or payment in the matching series, using the date for both of its
    // dates, and returns the document ID.
    const auto cashDocument = [&](bool receipt, const QDate& date, const QString& what, const QVariant& partner) {
        ++summary.documents;
        return DemoFetchId(xProcCall(QStringLiteral("pu_pokladna_new"), {receipt ? sCashIn : sCashOut, what, cash, date, date, partner}, {}, true),
                       QStringLiteral("ID_Doklad"));
    };
    // Files each bank document under the statement of its month. The index is valid because at
    // only plans dates of this year up to today, so the month never passes today's month.
    const auto bankDocument = [&](bool receipt, const QDate& date, const QString& what, const QString& vs, const QVariant& partner) {
        ++summary.documents;
        return DemoFetchId(xProcCall(QStringLiteral("pu_banka_new"),
                                 {receipt ? sBankIn : sBankOut, what, bank, vs, date, date, partner, statements[date.month() - 1]}, {}, true),
                       QStringLiteral("ID_Doklad"));
    };
    // Creates an issued or received invoice due 14 days after its date; byBank picks both the bank
    // account and the transfer method, otherwise the cash book and cash.
    const auto invoice = [&](bool issued, const QDate& date, const QString& what, const QString& vs, qint64 partner, bool byBank) {
        ++summary.documents;
        ++summary.invoices;
        return DemoFetchId(xProcCall(QStringLiteral("pu_fa_new"),
                                 {issued ? sIssued : sReceived, what, byBank ? bank : cash, vs, date, date.addDays(14), date, partner,
                                  byBank ? byTransfer : byCash},
                                 {}, true),
                       QStringLiteral("ID_Doklad"));
    };
    // An internal document in its own series, used for depreciation and grant decisions.
    const auto internal = [&](const QDate& date, const QString& what) {
        ++summary.documents;
        return DemoFetchId(xProcCall(QStringLiteral("pu_doklad_new"), {sInternal, what, date, date, QString()}, {}, true), QStringLiteral("ID_Doklad"));
    };
    // Records that the paying document settles the invoice for the amount; the invoice ID comes
    // from a document made earlier in the plan.
    const auto pay = [&summary](qint64 invoiceId, qint64 paying, int crowns) {
        xProcCall(QStringLiteral("pu_uhrada_new"), {invoiceId, paying, QVariant::fromValue(Money::fromCrowns(crowns))});
        ++summary.payments;
    };
    // Creates the grant, stores its ID in the DemoGrant passed by reference and sets what is left
    // to draw to the full amount.
    const auto newGrant = [&summary](DemoGrant& grant, const QString& name, const QDate& date, int crowns) {
        grant.id = DemoFetchId(xProcCall(QStringLiteral("pu_dotace_new"), {name, date}, {}, true), QStringLiteral("ID_Dotace"));
        grant.left = crowns;
        ++summary.grants;
    };
    // A share of a line: the grant's income (Cerpani 0) or what the line draws of it.
    const auto share = [&summary](DemoGrant& grant, qint64 lineId, int crowns, bool drawing) {
        // A drawing takes at most what is left: with 24,000 left, the 28,000 of the tents draw
        // 24,000 and leave 0, so later drawings on that grant are skipped.
        if (drawing)
            crowns = std::min(crowns, grant.left);
        // Also skips grants whose creation was never planned or has not run yet, such as the city
        // grant for event costs dated before 2 March.
        if (grant.id == 0 || crowns <= 0)
            return;
        xProcCall(QStringLiteral("PU_DENIK_DOTACE_NEW"), {lineId, grant.id, QVariant::fromValue(Money::fromCrowns(crowns)), drawing ? 1 : 0});
        if (drawing)
            grant.left -= crowns;
        ++summary.grantShares;
    };

    // Documents are planned first and written afterwards, in date order.
    std::vector<PlannedDocument> plan;
    const auto at = [&plan, &today, year](const QDate& date, std::function<void()> make) {
        // Only dates of this year up to today are planned; a later document is dropped, so an
        // invoice can be made while its payment, dated after today, is not.
        if (date.isValid() && date.year() == year && date <= today)
            plan.push_back({date, std::move(make)});
    };
    // Builds a date in this year with the day clamped to the month's length: day(2, 31) gives the
    // last day of February and day(6, 31) gives 30 June.
    const auto day = [year](int month, int d) { return QDate(year, month, std::min(d, QDate(year, month, 1).daysInMonth())); };
    int nameIndex = 0;
    // Hands out member names in turn, wrapping round the list; the index runs on across all
    // months, and an empty list gives empty names.
    const auto nextName = [&names, &nameIndex] { return names.isEmpty() ? QString() : names[nameIndex++ % names.size()]; };
    // QList::value gives 0 past the end of the list, and a contact of 0 leaves out the documents
    // that need it.
    const qint64 busCompany = contacts.value(0), sportShop = contacts.value(1), townHall = contacts.value(2), bakery = contacts.value(3),
                 hikers = contacts.value(4);

    // Declared outside the loop and captured by reference, so each planned document sees the
    // grants as they stand when it runs in date order, not when it was planned.
    DemoGrant city, region;
    for (int m = 1; m <= 12; ++m) {
        const QString month = QString::fromUtf16(kMonths[m - 1]);
        // Members' fees: in cash every month, on the account every other month.
        QStringList cashPayers, bankPayers;
        // Names are taken while planning, so months after today use names up as well, even though
        // their documents are dropped.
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
            // The 150-crown bank charge is dated on day 28, which every month has.
            line(bankDocument(false, day(m, 28), QStringLiteral("Poplatek za vedení účtu – %1").arg(month), QString(), Null), aBankFees, aBank, 150,
                 QStringLiteral("Poplatek za vedení účtu"), Null);
        });
        // The clubhouse: electricity every quarter, the gym in the cold months.
        if (m % 3 == 1)
            at(day(m, 15), [=, &bankDocument, &line] {
                // In months 1, 4, 7 and 10 the electricity advance of 4,200 is paid from the
                // account.
                line(bankDocument(false, day(m, 15), QStringLiteral("Záloha na elektřinu – klubovna"), QString(), Null), aEnergy, aBank, 4200,
                     QStringLiteral("Čtvrtletní záloha na elektřinu"), Null);
            });
        // The gym is paid for in January to March and in November and December.
        if (m <= 3 || m >= 11)
            at(day(m, 10), [=, &bankDocument, &line] {
                line(bankDocument(false, day(m, 10), QStringLiteral("Nájem tělocvičny ZŠ – %1").arg(month), QString(), Null), aVenues, aBank, 1600,
                     QStringLiteral("Nájem tělocvičny na zimní tréninky"), Null);
            });
        if (m % 3 == 2)
            at(day(m, 18), [=, &cashDocument, &line] {
                // The amount follows the month: 600 in February, 500 in May, 400 in August and 700
                // in November.
                line(cashDocument(false, day(m, 18), QStringLiteral("Kancelářské potřeby"), Null), aOffice, aCash, 400 + 100 * (m % 4),
                     QStringLiteral("Papír, tonery a obálky"), Null);
            });
        // The takings of the quarter go to the account.
        if (m % 3 == 0)
            at(day(m, 25), [=, &cashDocument, &bankDocument, &line] {
                // The 15,000 leave the cash book for aTransit and reach the account the same day,
                // so the second line clears aTransit again.
                line(cashDocument(false, day(m, 25), QStringLiteral("Odvod hotovosti na účet"), Null), aTransit, aCash, 15000,
                     QStringLiteral("Odvod hotovosti na účet"), Null);
                line(bankDocument(true, day(m, 25), QStringLiteral("Vklad hotovosti z pokladny"), QString(), Null), aBank, aTransit, 15000,
                     QStringLiteral("Vklad hotovosti z pokladny"), Null);
            });
        // The clubhouse rented to the hikers' club outside the summer, paid on the account ten days later.
        if (m != 7 && m != 8 && hikers != 0) {
            // The invoice and its payment share this variable symbol.
            const QString vs = QStringLiteral("%1%2").arg(year).arg(m, 2, 10, QLatin1Char('0'));
            // The invoice ID is only known once the first document is made; the shared value lets
            // the payment, planned separately, read it. Day 2 sorts before day 12, so the invoice
            // exists when the payment runs.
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
                // Quarter ends use day 31, clamped to 30 for June and September; m / 3 gives the
                // quarter number, 1 to 4.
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
            // The decision posts the full 40,000 as the grant's income rather than a drawing, so
            // the amount left to draw stays whole.
            newGrant(city, QStringLiteral("Dotace obce Horní Lhota na činnost mládeže"), day(3, 2), 40000);
            share(city, line(internal(day(3, 2), QStringLiteral("Rozhodnutí obce o dotaci na činnost mládeže")), aGrantsDue, aCityGrant, 40000,
                             QStringLiteral("Přiznaná dotace obce"), Null),
                  40000, false);
        });
        at(day(3, 20), [=, &bankDocument, &line] {
            // The money arrives 18 days after the decision and clears aGrantsDue with the same
            // 40,000.
            line(bankDocument(true, day(3, 20), QStringLiteral("Příjem dotace obce"), QStringLiteral("%1017").arg(year), townHall), aBank,
                 aGrantsDue, 40000, QStringLiteral("Dotace obce na činnost mládeže"), Null);
        });
        // The polling station in the clubhouse, invoiced to the town.
        auto issued = std::make_shared<qint64>(0);
        // The year followed by 901, shared by the invoice and its payment.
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
            // The decision on 5 May sorts before the tents of 8 June, so the region grant exists
            // when they draw on it.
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
            // Only 24,000 of the 28,000 line are drawn, which is the whole region grant.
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
        // Events that start in another year or after today are skipped; one that has started but
        // not yet ended is still booked.
        if (e.from.year() != year || e.from > today)
            continue;
        // Length in days, 0 for a one-day event.
        const int days = int(e.from.daysTo(e.to));
        // A one-day event charges 100 per participant; longer ones 200 plus 100 a day, counting at
        // most 7 days: 10 participants pay 5,000 over 3 days and 9,000 over 9 days.
        const int income = e.participants * (days == 0 ? 100 : 200 + 100 * std::min(days, 7));
        const bool bus = days >= 6 && busCompany != 0;
        // Between 4,000 and 6,500 in steps of 500; the random generator is drawn on only for bus
        // events, in the order of the list.
        const int busCost = bus ? 4000 + 500 * int(random.bounded(6)) : 0;
        // Fares are 80 per participant, rounded: 12 participants give 960, rounded to 1,000.
        const int fares = roundedTo100(e.participants * 80);
        // Food gets what is left of 85 percent of the income: 9,000 income, a 5,000 bus and 800 in
        // fares leave 7,650 - 5,800 = 1,850, rounded to 1,900. A negative rest gives 0 and no food
        // line.
        const int food = std::max(0, roundedTo100(income * 85 / 100 - busCost - fares));
        // Costs are dated on the event's last day, or today or 31 December when earlier, so an
        // event still running or ending next year keeps its costs in this year's plan.
        const QDate costDate = std::min({e.to, today, QDate(year, 12, 31)});
        // The event's ID goes on each of its lines, tying them to the event.
        const QVariant event = e.id;
        at(e.from, [=, &cashDocument, &line] {
            line(cashDocument(true, e.from, QStringLiteral("Účastnické poplatky – ") + e.name, Null), aCash, aEventSales, income,
                 QStringLiteral("Účastnické poplatky (%1 účastníků)").arg(e.participants), event);
        });
        at(costDate, [=, &cashDocument, &line, &share, &city] {
            // Half the food, rounded, is drawn on the city grant, capped by what is left; before
            // the grant exists nothing is drawn.
            const qint64 doc = cashDocument(false, costDate, QStringLiteral("Jízdenky a strava – ") + e.name, Null);
            line(doc, aTravel, aCash, fares, QStringLiteral("Jízdenky"), event);
            if (food > 0)
                share(city, line(doc, aServices, aCash, food, QStringLiteral("Strava a ubytování"), event), roundedTo100(food / 2), true);
        });
        if (bus) {
            // As with the clubhouse invoices, the shared ID carries the bus invoice over to its
            // payment.
            auto order = std::make_shared<qint64>(0);
            at(e.from, [=, &invoice, &line] {
                *order = invoice(false, e.from, QStringLiteral("Doprava autobusem – ") + e.name, QStringLiteral("31%1").arg(e.id), busCompany, true);
                line(*order, aServices, aSuppliers, busCost, QStringLiteral("Pronájem autobusu s řidičem"), event);
            });
            // The payment is dated ten days after the start; when that falls after today or in the
            // next year, the invoice stays unpaid.
            const QDate paid = e.from.addDays(10);
            at(paid, [=, &bankDocument, &line, &pay] {
                const qint64 doc = bankDocument(false, paid, QStringLiteral("Úhrada faktury – doprava autobusem"), QStringLiteral("31%1").arg(e.id),
                                                busCompany);
                line(doc, aSuppliers, aBank, busCost, QStringLiteral("Úhrada faktury Autobusy Lhota"), event);
                pay(*order, doc, busCost);
            });
        }
        // Every fourth event by list index, skipped ones included, that lasts more than a day buys
        // bread, invoiced and paid in cash the same day within one planned entry.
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
    // The stable sort keeps same-day documents in planning order, so an event's fee receipt stays
    // ahead of its bus invoice. Each entry runs here while the lambdas it captures by reference
    // still exist; an exception stops the rest of the plan.
    for (const PlannedDocument& p : plan)
        p.make();
}
