#include "fees/uPrispevkyDB.h"

#include "core/uClock.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"

void RefuseFee(const QString& text)
{
    throw TTalbreckDBException(3, QStringLiteral("exception 3\r\n") + text, QString());
}

TFeeSchedule LoadFeeSchedule(qint64 periodId)
{
    TFeeSchedule s;
    auto q = xSQLOpen(QStringLiteral("select Datum_Od, Datum_Do, Pristup_Od, Pristup_Podil, Sleva, Strop, Odchod from PR_OBDOBI where ID = ")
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

TFeePlan PlanFeeRun(qint64 periodId, const QDate& runDate, std::vector<TFamilyProposal>* families)
{
    TFeeSchedule schedule = LoadFeeSchedule(periodId);
    schedule.runDate = runDate.isValid() ? runDate : Clock::today();
    if (schedule.rates.empty())
        RefuseFee(QStringLiteral("Sazebník období nemá žádnou sazbu; zadejte nejprve sazby příspěvků."));
    const std::vector<TFeeMember> members = LoadFeeMembers(periodId);
    if (families)
        *families = ProposeFamilies(schedule, members);
    return PlanFees(schedule, members);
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

TFeeRunResult StoreFeeRun(qint64 periodId, const QDate& date, const QDate& due, const TFeePlan& plan)
{
    TFeeRunResult result;
    result.alreadyCharged = plan.alreadyCharged;
    TTransactionScope tx;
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
        ++result.receivables;
    }
    tx.Commit();
    return result;
}
