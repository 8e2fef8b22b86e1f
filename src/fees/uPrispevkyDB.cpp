#include "fees/uPrispevkyDB.h"

#include "core/uClock.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"

#include <QHash>

#include <algorithm>

void RefuseFee(const QString& text)
{
    throw TTalbreckDBException(3, QStringLiteral("exception 3\r\n") + text, QString());
}

TFeeSchedule LoadFeeSchedule(qint64 periodId)
{
    TFeeSchedule s;
    auto q = xSQLOpen(QStringLiteral("select Datum_Od, Datum_Do, Pristup_Od, Pristup_Podil, Sleva, Strop, Odchod, Jednorazovy from PR_OBDOBI where ID = ")
                          + SqlLiteral(periodId),
                      true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Období příspěvků neexistuje."));
    s.from = q->GetDate(QStringLiteral("Datum_Od"));
    s.to = q->GetDate(QStringLiteral("Datum_Do"));
    s.joinCutoff = q->GetDate(QStringLiteral("Pristup_Od"));
    s.joinPercent = int(q->GetCurrency(QStringLiteral("Pristup_Podil")).rounded(0).units() / Money::Scale);
    s.siblingDiscount = int(q->GetCurrency(QStringLiteral("Sleva")).rounded(0).units() / Money::Scale);
    if (!q->IsNull(QStringLiteral("Strop")))
        s.familyCap = q->GetCurrency(QStringLiteral("Strop"));
    s.oneOff = q->GetInteger(QStringLiteral("Jednorazovy")) == 1;
    switch (q->GetInteger(QStringLiteral("Odchod"))) {
    case 1: s.leaving = TFeeLeaving::Share; break;
    case 2: s.leaving = TFeeLeaving::Nothing; break;
    default: s.leaving = TFeeLeaving::All; break;
    }
    auto r = xProcCall(QStringLiteral("PR_SAZBA_ALL"), {periodId}, {}, true);
    while (r->Fetch()) {
        TFeeRate rate;
        rate.category = r->GetText(QStringLiteral("ID_Kategorie"));
        if (!r->IsNull(QStringLiteral("Vek_Od")))
            rate.ageFrom = int(r->GetInteger(QStringLiteral("Vek_Od")));
        if (!r->IsNull(QStringLiteral("Vek_Do")))
            rate.ageTo = int(r->GetInteger(QStringLiteral("Vek_Do")));
        rate.amount = r->GetCurrency(QStringLiteral("Castka"));
        rate.caption = r->GetText(QStringLiteral("Popis"));
        if (rate.caption.isEmpty())
            rate.caption = r->GetText(QStringLiteral("Kategorie"));
        s.rates.push_back(rate);
    }
    return s;
}

std::vector<TFeeMember> LoadFeeMembers(qint64 periodId)
{
    std::vector<TFeeMember> out;
    auto q = xProcCall(QStringLiteral("PR_CLENOVE"), {periodId}, {}, true);
    while (q->Fetch()) {
        TFeeMember m;
        m.id = q->GetInteger(QStringLiteral("ID"));
        m.name = q->GetText(QStringLiteral("Jmeno"));
        m.surname = q->GetText(QStringLiteral("Prijmeni"));
        m.address = q->GetText(QStringLiteral("Adresa"));
        m.member = q->GetInteger(QStringLiteral("Clen")) == 1;
        m.category = q->GetText(QStringLiteral("ID_Kategorie"));
        m.born = q->GetDate(QStringLiteral("Narozen"));
        m.joined = q->IsNull(QStringLiteral("Clenstvi")) ? QDate() : q->GetDate(QStringLiteral("Clenstvi"));
        m.left = q->IsNull(QStringLiteral("Clen_Do")) ? QDate() : q->GetDate(QStringLiteral("Clen_Do"));
        m.mail = q->GetText(QStringLiteral("Mail"));
        m.exempt = q->GetInteger(QStringLiteral("Osvobozen")) == 1;
        m.exemptReason = q->GetText(QStringLiteral("Duvod"));
        if (!q->IsNull(QStringLiteral("Castka")))
            m.ownAmount = q->GetCurrency(QStringLiteral("Castka"));
        m.familyId = q->GetInteger(QStringLiteral("ID_Rodina"));
        m.familyName = q->GetText(QStringLiteral("Rodina"));
        m.familyMail = q->GetText(QStringLiteral("Rodina_Mail"));
        m.familyPayer = q->GetText(QStringLiteral("Rodina_Platce"));
        m.parentId = q->GetInteger(QStringLiteral("ID_Rodic"));
        m.parentName = q->GetText(QStringLiteral("Rodic"));
        m.parentMail = q->GetText(QStringLiteral("Rodic_Mail"));
        m.parentPhone = q->GetText(QStringLiteral("Rodic_Telefon"));
        m.parentMemberId = q->GetInteger(QStringLiteral("ID_Rodic_Clen"));
        m.charged = q->GetInteger(QStringLiteral("Predepsano")) == 1;
        m.chargedAmount = q->GetCurrency(QStringLiteral("Predepsano_Castka"));
        out.push_back(m);
    }
    return out;
}

namespace {

// One payer across periods: the family, else the parent, else the member.
QString PayerOf(qint64 familyId, qint64 parentId, qint64 memberId)
{
    if (familyId)
        return QStringLiteral("R%1").arg(familyId);
    if (parentId)
        return QStringLiteral("P%1").arg(parentId);
    if (memberId)
        return QStringLiteral("C%1").arg(memberId);
    return {};
}

void AttachCredits(TFeePlan& plan)
{
    QHash<QString, std::vector<TFeeCredit>> free;
    auto q = xProcCall(QStringLiteral("PR_PREPLATKY"), {}, {}, true);
    while (q->Fetch()) {
        const QString payer = PayerOf(q->GetInteger(QStringLiteral("ID_Rodina")), q->GetInteger(QStringLiteral("ID_Rodic")),
                                      q->GetInteger(QStringLiteral("ID_Clen")));
        if (!payer.isEmpty())
            free[payer].push_back(
                TFeeCredit{q->GetInteger(QStringLiteral("ID")), q->GetText(QStringLiteral("VS")), q->GetCurrency(QStringLiteral("Preplatek"))});
    }
    if (free.isEmpty())
        return;
    for (TFeeReceivable& r : plan.receivables) {
        // The payer's own, then those of the members it pays for that were
        // paid before as their own payers (a family formed or a parent
        // recorded since), the oldest first.
        QStringList keys{PayerOf(r.familyId, r.parentId, r.payerMemberId)};
        for (const TFeeItem& item : r.items)
            if (!keys.contains(PayerOf(0, 0, item.memberId)))
                keys << PayerOf(0, 0, item.memberId);
        for (const QString& key : keys) {
            auto it = free.find(key);
            if (it == free.end())
                continue;
            r.credits.insert(r.credits.end(), it->begin(), it->end());
            free.erase(it); // a payer's overpayment is offered once
        }
        std::sort(r.credits.begin(), r.credits.end(), [](const TFeeCredit& a, const TFeeCredit& b) { return a.receivableId < b.receivableId; });
    }
}

} // namespace

TFeePlan PlanFeeRun(qint64 periodId, const QDate& runDate, std::vector<TFamilyProposal>* families)
{
    TFeeSchedule schedule = LoadFeeSchedule(periodId);
    schedule.runDate = runDate.isValid() ? runDate : Clock::today();
    if (schedule.rates.empty())
        RefuseFee(QStringLiteral("Sazebník období nemá žádnou sazbu; zadejte nejprve sazby příspěvků."));
    const std::vector<TFeeMember> members = LoadFeeMembers(periodId);
    if (families)
        *families = ProposeFamilies(schedule, members);
    TFeePlan plan = PlanFees(schedule, members);
    AttachCredits(plan);
    return plan;
}

qint64 ConfirmFamily(const TFamilyProposal& family)
{
    TTransactionScope tx;
    auto q = xProcCall(QStringLiteral("PR_RODINA_NEW"), {family.name, family.mail}, {}, true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Rodinu se nepodařilo založit."));
    const qint64 id = q->GetInteger(QStringLiteral("ID"));
    q.reset();
    for (const qint64 member : family.memberIds)
        xProcCall(QStringLiteral("PR_CLEN_RODINA"), {member, id});
    tx.Commit();
    return id;
}

QString TFeeRunResult::Summary() const
{
    return CountOf(newItems, "nový", "nové", "nových") + QStringLiteral(", ") + CountOf(alreadyCharged, "již předepsaný", "již předepsané", "již předepsaných");
}

namespace {

// The plan's receivables stored in the caller's transaction.
TFeeRunResult storeReceivables(qint64 periodId, const QDate& date, const QDate& due, const TFeePlan& plan, bool credits)
{
    TFeeRunResult result;
    result.alreadyCharged = plan.alreadyCharged;
    for (const TFeeReceivable& r : plan.receivables) {
        auto q = xProcCall(QStringLiteral("PR_PREDPIS_NEW"),
                           {periodId, r.payer, r.mail, r.payerMemberId ? QVariant(r.payerMemberId) : Null,
                            r.parentId ? QVariant(r.parentId) : Null, r.familyId ? QVariant(r.familyId) : Null, date,
                            due.isValid() ? QVariant(due) : Null},
                           {}, true);
        if (!q->Fetch())
            throw TTalbreckException(QStringLiteral("Předpis se nepodařilo založit."));
        const qint64 id = q->GetInteger(QStringLiteral("ID"));
        result.symbols << q->GetText(QStringLiteral("VS"));
        q.reset();
        for (const TFeeItem& item : r.items) {
            xProcCall(QStringLiteral("PR_POLOZKA_NEW"), {id, item.memberId, QVariant::fromValue(item.amount), item.rule});
            ++result.newItems;
        }
        Money left = credits ? r.Total() : Money();
        for (const TFeeCredit& c : r.credits) {
            const Money take = std::min(c.amount, left);
            if (take <= Money())
                break;
            xProcCall(QStringLiteral("PR_PREPLATEK_ZAPOCTI"), {c.receivableId, id, date, QVariant::fromValue(take)});
            left -= take;
            result.credited += take;
        }
        ++result.receivables;
    }
    return result;
}

} // namespace

QString TFeeRunResult::SymbolsText() const
{
    if (symbols.size() == 1)
        return QStringLiteral("variabilní symbol ") + symbols.first();
    return QStringLiteral("variabilní symboly %1 až %2").arg(symbols.value(0), symbols.value(symbols.size() - 1));
}

TFeeRunResult StoreFeeRun(qint64 periodId, const QDate& date, const QDate& due, const TFeePlan& plan, bool credits)
{
    TTransactionScope tx;
    TFeeRunResult result = storeReceivables(periodId, date, due, plan, credits);
    tx.Commit();
    return result;
}

TFeePlan PlanOneOffCharge(qint64 chargeId, Money amount, const QSet<qint64>& members)
{
    TFeeSchedule schedule;
    schedule.oneOff = true;
    schedule.from = schedule.to = Clock::today();
    if (chargeId)
        schedule = LoadFeeSchedule(chargeId);
    schedule.rates = {TFeeRate{QString(), std::nullopt, std::nullopt, amount, QString()}};
    return PlanFees(schedule, LoadFeeMembers(chargeId), &members);
}

TFeeRunResult StoreOneOffCharge(qint64& chargeId, const QString& text, const QDate& date, const QDate& due, Money amount,
                                const QSet<qint64>& members, qint64 kind, const QString& account)
{
    TTransactionScope tx;
    auto q = xProcCall(QStringLiteral("PR_JEDNORAZOVY_EDIT"),
                       {chargeId ? QVariant(chargeId) : Null, text, date.isValid() ? QVariant(date) : Null, due.isValid() ? QVariant(due) : Null,
                        QVariant::fromValue(amount), kind ? QVariant(kind) : Null, account.isEmpty() ? Null : QVariant(account)},
                       {}, true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Jednorázový předpis se nepodařilo uložit."));
    const qint64 id = q->GetInteger(QStringLiteral("ID_Obdobi"));
    q.reset();
    // Planned inside the transaction: what is charged is what is stored.
    const TFeePlan plan = PlanOneOffCharge(id, amount, members);
    TFeeRunResult result = storeReceivables(id, date, due, plan, false);
    tx.Commit();
    chargeId = id;
    return result;
}

Money FeeLeftToPay(qint64 receivableId)
{
    auto q = xProcCall(QStringLiteral("PR_PREDPIS_ALL"), {Null, 0, Null, Null, Null, Null, receivableId}, {}, true);
    if (!q->Fetch())
        RefuseFee(QStringLiteral("Předpis platby neexistuje."));
    return q->GetCurrency(QStringLiteral("Zbyva"));
}

void RefundFeeOverpayment(qint64 receivableId, const QDate& date, Money amount, QChar way, const QString& note)
{
    TTransactionScope tx;
    auto q = xProcCall(QStringLiteral("PR_PREPLATEK_VRAT"),
                       {receivableId, date.isValid() ? QVariant(date) : Null, QVariant::fromValue(amount), way.isNull() ? QString() : QString(way), note},
                       {}, true);
    q->Fetch();
    q.reset();
    tx.Commit();
}

QString RechargeCancelledFee(qint64 receivableId, const QDate& date, const QDate& due)
{
    TTransactionScope tx;
    auto q = xProcCall(QStringLiteral("PR_PREDPIS_ZNOVU"),
                       {receivableId, date.isValid() ? QVariant(date) : Null, due.isValid() ? QVariant(due) : Null}, {}, true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Předpis se nepodařilo založit."));
    const QString vs = q->GetText(QStringLiteral("VS"));
    q.reset();
    tx.Commit();
    return vs;
}

void CorrectFeeItem(qint64 receivableId, qint64 memberId, Money amount, const QString& reason, const QDate& date)
{
    TTransactionScope tx;
    xProcCall(QStringLiteral("PR_POLOZKA_OPRAV"),
              {receivableId, memberId, QVariant::fromValue(amount), reason, date.isValid() ? QVariant(date) : Null});
    tx.Commit();
}

void AddFeeItem(qint64 receivableId, qint64 memberId, Money amount, const QString& reason, const QDate& date)
{
    TTransactionScope tx;
    xProcCall(QStringLiteral("PR_POLOZKA_PRIDEJ"),
              {receivableId, memberId, QVariant::fromValue(amount), reason, date.isValid() ? QVariant(date) : Null});
    tx.Commit();
}
