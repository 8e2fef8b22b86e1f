#include "fees/uPrispevky.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kAdultAge = 18;

QString dateText(const QDate& d)
{
    return QStringLiteral("%1. %2. %3").arg(d.day()).arg(d.month()).arg(d.year());
}

Money percentOf(Money amount, int percent)
{
    return amount.mulDiv(percent, 100).rounded(0);
}

bool isChild(const TFeeMember& m, int year)
{
    const std::optional<int> age = AgeInYear(m.born, year);
    return age ? *age < kAdultAge : false;
}

// The payer of a member: its key, name, address and what it refers to.
TFeeReceivable payerOf(const TFeeMember& m, int year)
{
    TFeeReceivable r;
    if (m.familyId > 0) {
        r.payerKey = QStringLiteral("R%1").arg(m.familyId);
        r.payer = m.familyName.isEmpty() ? m.name : m.familyName;
        r.mail = m.familyMail;
        r.familyId = m.familyId;
        return r;
    }
    const bool child = isChild(m, year) || (!m.born.isValid() && m.parentId > 0);
    if (child && m.parentId > 0 && !m.parentName.trimmed().isEmpty()) {
        const QString contact = !m.parentMail.trimmed().isEmpty() ? m.parentMail.trimmed().toLower()
                                : !m.parentPhone.trimmed().isEmpty() ? QString(m.parentPhone).remove(QLatin1Char(' '))
                                                                      : QStringLiteral("#%1").arg(m.parentId);
        r.payerKey = QStringLiteral("P") + m.parentName.simplified().toLower() + QLatin1Char('|') + contact;
        r.payer = m.parentName.simplified();
        r.mail = m.parentMail.trimmed();
        r.parentId = m.parentId;
        return r;
    }
    r.payerKey = QStringLiteral("C%1").arg(m.id);
    r.payer = m.name;
    r.mail = m.mail.trimmed();
    r.payerMemberId = m.id;
    return r;
}

} // namespace

Money TFeeReceivable::Total() const
{
    Money sum;
    for (const TFeeItem& item : items)
        sum += item.amount;
    return sum;
}

int TFeePlan::NewItems() const
{
    int n = 0;
    for (const TFeeReceivable& r : receivables)
        n += int(r.items.size());
    return n;
}

Money TFeePlan::Total() const
{
    Money sum;
    for (const TFeeReceivable& r : receivables)
        sum += r.Total();
    return sum;
}

std::optional<int> AgeInYear(const QDate& born, int year)
{
    if (!born.isValid())
        return std::nullopt;
    return year - born.year();
}

const TFeeRate* RateFor(const TFeeSchedule& schedule, const TFeeMember& member)
{
    const std::optional<int> age = AgeInYear(member.born, schedule.from.year());
    auto fits = [&](const TFeeRate& rate) {
        if (!rate.ageFrom && !rate.ageTo)
            return true;
        if (!age)
            return false;
        return (!rate.ageFrom || *age >= *rate.ageFrom) && (!rate.ageTo || *age <= *rate.ageTo);
    };
    for (const bool own : {true, false})
        for (const TFeeRate& rate : schedule.rates)
            if ((own ? (!rate.category.isEmpty() && rate.category == member.category) : rate.category.isEmpty()) && fits(rate))
                return &rate;
    return nullptr;
}

TFeePlan PlanFees(const TFeeSchedule& schedule, const std::vector<TFeeMember>& members)
{
    const int year = schedule.from.year();
    TFeePlan plan;

    // Every member's full amount and payer, in the payers' first appearance order.
    struct Entry
    {
        const TFeeMember* member;
        TFeeItem item;
        bool discountable; // a child's amount by the schedule
    };
    std::vector<QString> order;
    std::map<QString, std::pair<TFeeReceivable, std::vector<Entry>>> groups;
    for (const TFeeMember& m : members) {
        if (!m.member) {
            if (!m.charged)
                plan.skipped.push_back({m.id, m.name, QStringLiteral("není členem")});
            continue;
        }
        TFeeItem item{m.id, m.name, Money(), QString()};
        bool discountable = false;
        if (m.charged) {
            item.amount = m.chargedAmount;
            discountable = isChild(m, year);
        } else if (m.exempt) {
            plan.skipped.push_back({m.id, m.name, QStringLiteral("osvobozen: ") + m.exemptReason});
            continue;
        } else if (m.ownAmount) {
            item.amount = *m.ownAmount;
            item.rule = QStringLiteral("individuální částka");
        } else {
            const TFeeRate* rate = RateFor(schedule, m);
            if (!rate) {
                plan.skipped.push_back({m.id, m.name, QStringLiteral("žádná sazba sazebníku (kategorie, věk)")});
                continue;
            }
            item.amount = rate->amount;
            item.rule = rate->caption.isEmpty() ? QStringLiteral("sazba") : rate->caption;
            discountable = isChild(m, year);
            const QDate joined = m.joined;
            if (schedule.joinCutoff.isValid() && joined.isValid() && joined > schedule.joinCutoff && schedule.joinPercent < 100) {
                item.amount = percentOf(item.amount, schedule.joinPercent);
                item.rule += QStringLiteral("; přistoupil po %1: %2 %").arg(dateText(schedule.joinCutoff)).arg(schedule.joinPercent);
            }
        }
        if (!m.charged && item.amount <= Money()) {
            plan.skipped.push_back({m.id, m.name, QStringLiteral("příspěvek 0 Kč")});
            continue;
        }
        TFeeReceivable payer = payerOf(m, year);
        auto it = groups.find(payer.payerKey);
        if (it == groups.end()) {
            order.push_back(payer.payerKey);
            it = groups.emplace(payer.payerKey, std::make_pair(payer, std::vector<Entry>{})).first;
        }
        it->second.second.push_back({&m, item, discountable});
    }

    for (const QString& key : order) {
        auto& [payer, entries] = groups[key];
        // The sibling discount: children by amount, the dearest first; those
        // charged before keep their places (they come first at equal amounts).
        if (schedule.siblingDiscount > 0) {
            std::vector<Entry*> children;
            for (Entry& e : entries)
                if (e.discountable)
                    children.push_back(&e);
            std::stable_sort(children.begin(), children.end(), [](const Entry* a, const Entry* b) {
                if (a->member->charged != b->member->charged)
                    return a->member->charged;
                return a->item.amount > b->item.amount;
            });
            for (size_t i = 1; i < children.size(); ++i) {
                Entry* e = children[i];
                if (e->member->charged)
                    continue;
                const Money off = percentOf(e->item.amount, schedule.siblingDiscount);
                if (off > Money()) {
                    e->item.amount -= off;
                    e->item.rule += QStringLiteral("; %1. dítě: sleva %2 %").arg(i + 1).arg(schedule.siblingDiscount);
                }
            }
        }
        // The cap on the payer's total, taken off the last new items.
        if (schedule.familyCap) {
            Money total;
            for (const Entry& e : entries)
                total += e.item.amount;
            Money over = total - *schedule.familyCap;
            for (auto e = entries.rbegin(); e != entries.rend() && over > Money(); ++e) {
                if (e->member->charged)
                    continue;
                const Money cut = std::min(over, e->item.amount);
                e->item.amount -= cut;
                over -= cut;
                e->item.rule += QStringLiteral("; strop plátce %1 Kč").arg(schedule.familyCap->toText(0));
            }
        }
        for (Entry& e : entries) {
            if (e.member->charged) {
                ++plan.alreadyCharged;
                continue;
            }
            if (e.item.amount <= Money()) {
                plan.skipped.push_back({e.member->id, e.member->name, QStringLiteral("strop plátce je vyčerpán")});
                continue;
            }
            payer.items.push_back(e.item);
        }
        if (!payer.items.empty()) {
            if (payer.mail.isEmpty())
                for (const Entry& e : entries)
                    if (!e.member->mail.trimmed().isEmpty() && !isChild(*e.member, year)) {
                        payer.mail = e.member->mail.trimmed();
                        break;
                    }
            plan.receivables.push_back(payer);
        }
    }
    return plan;
}
