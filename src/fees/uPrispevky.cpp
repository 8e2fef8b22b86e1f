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

// A member leaving within the period: the share of its days as a member
// (from the period's first day or the joining, to the last day of
// membership), whole crowns.
void applyDayShare(TFeeItem& item, const TFeeSchedule& s, const TFeeMember& m)
{
    const QDate first = m.joined.isValid() && m.joined > s.from ? m.joined : s.from;
    const qint64 days = std::max<qint64>(0, first.daysTo(m.left) + 1);
    const qint64 all = s.from.daysTo(s.to) + 1;
    item.amount = item.amount.mulDiv(days, all).rounded(0);
    item.rule += QStringLiteral("; členem do %1: %2 z %3 dnů").arg(dateText(m.left)).arg(days).arg(all);
}

bool isChild(const TFeeMember& m, int year)
{
    const std::optional<int> age = AgeInYear(m.born, year);
    return age ? *age < kAdultAge : false;
}

using TMemberIndex = std::map<qint64, const TFeeMember*>;

// The payer of a member: its key, name, address and what it refers to.
TFeeReceivable payerOf(const TFeeMember& m, int year, const TMemberIndex& index, int depth = 0)
{
    TFeeReceivable r;
    if (m.familyId > 0) {
        r.payerKey = QStringLiteral("R%1").arg(m.familyId);
        r.payer = !m.familyPayer.isEmpty() ? m.familyPayer : m.familyName.isEmpty() ? m.name : m.familyName;
        r.mail = m.familyMail;
        r.familyId = m.familyId;
        return r;
    }
    const bool child = isChild(m, year) || (!m.born.isValid() && m.parentId > 0);
    // A parent who is a person of the register: that person's own payer
    // (the parent's own receivable, or the parent's family).
    if (child && m.parentId > 0 && m.parentMemberId > 0 && m.parentMemberId != m.id && depth < 2) {
        if (const auto it = index.find(m.parentMemberId); it != index.end()) {
            TFeeReceivable r = payerOf(*it->second, year, index, depth + 1);
            if (r.mail.isEmpty())
                r.mail = m.parentMail.trimmed();
            return r;
        }
    }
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

// The members' order that does not depend on the order of entry: the
// eldest first, then by name; the ID only between namesakes born the same day.
bool before(const TFeeMember& a, const TFeeMember& b)
{
    if (a.born != b.born)
        return a.born.isValid() && (!b.born.isValid() || a.born < b.born);
    if (const int c = QString::localeAwareCompare(a.name, b.name); c != 0)
        return c < 0;
    return a.id < b.id;
}

// `over` (at most the amounts' sum) spread over the amounts in proportion to
// them: whole crowns each, the rest a crown at a time to the largest
// remainders, among equal ones in the amounts' order.
std::vector<Money> spreadCut(Money over, const std::vector<Money>& amounts)
{
    __extension__ typedef __int128 Wide;
    Wide total = 0;
    for (const Money& a : amounts)
        total += a.units();
    std::vector<qint64> cut(amounts.size(), 0);
    std::vector<Wide> remainder(amounts.size(), 0);
    qint64 left = over.units();
    const Wide den = total * Money::Scale;
    for (size_t i = 0; i < amounts.size(); ++i) {
        const Wide num = Wide(over.units()) * amounts[i].units();
        cut[i] = qint64(num / den) * Money::Scale;
        remainder[i] = num % den;
        left -= cut[i];
    }
    std::vector<size_t> order(amounts.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return remainder[a] > remainder[b]; });
    while (left > 0) {
        const qint64 before = left;
        for (const size_t i : order) {
            const qint64 step = std::min<qint64>({left, Money::Scale, amounts[i].units() - cut[i]});
            cut[i] += step;
            left -= step;
            if (left == 0)
                break;
        }
        if (left == before)
            break; // nothing left to take from (cannot happen while over <= the sum)
    }
    std::vector<Money> out;
    for (const qint64 c : cut)
        out.push_back(Money::fromUnits(c));
    return out;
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

Money TFeeReceivable::Credit() const
{
    Money sum;
    for (const TFeeCredit& c : credits)
        sum += c.amount;
    return std::min(sum, Total());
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

TFeePlan PlanFees(const TFeeSchedule& schedule, const std::vector<TFeeMember>& members, const QSet<qint64>* only)
{
    const int year = schedule.from.year();
    TFeePlan plan;
    TMemberIndex index;
    for (const TFeeMember& m : members)
        index.emplace(m.id, &m);

    // Every member's full amount and payer, in the payers' first appearance order.
    struct Entry
    {
        const TFeeMember* member;
        TFeeItem item;
        bool discountable; // a child's amount by the schedule
    };
    std::vector<QString> order;
    std::map<QString, std::pair<TFeeReceivable, std::vector<Entry>>> groups;
    auto addToPayer = [&](const TFeeMember& m, const TFeeItem& item, bool discountable) {
        TFeeReceivable payer = payerOf(m, year, index);
        auto it = groups.find(payer.payerKey);
        if (it == groups.end()) {
            order.push_back(payer.payerKey);
            it = groups.emplace(payer.payerKey, std::make_pair(payer, std::vector<Entry>{})).first;
        }
        it->second.second.push_back({&m, item, discountable});
    };
    for (const TFeeMember& m : members) {
        if (only && !only->contains(m.id))
            continue;
        if (schedule.oneOff) {
            if (schedule.rates.empty())
                break;
            const TFeeRate& rate = schedule.rates.front();
            TFeeItem item{m.id, m.name, m.charged ? m.chargedAmount : rate.amount, QStringLiteral("jednorázový předpis")};
            addToPayer(m, item, false);
            continue;
        }
        if (!m.member && !m.left.isValid()) {
            if (!m.charged)
                plan.skipped.push_back({m.id, m.name, QStringLiteral("není členem")});
            continue;
        }
        if (!m.charged) {
            if (m.left.isValid() && m.left < schedule.from) {
                plan.skipped.push_back({m.id, m.name, QStringLiteral("členství skončilo %1").arg(dateText(m.left))});
                continue;
            }
            if (m.joined.isValid() && (m.joined > schedule.to || (schedule.runDate.isValid() && m.joined > schedule.runDate))) {
                plan.skipped.push_back({m.id, m.name, QStringLiteral("ještě není členem (od %1)").arg(dateText(m.joined))});
                continue;
            }
        }
        // Membership ending within the period.
        const bool leaves = m.left.isValid() && m.left < schedule.to;
        if (!m.charged && !m.exempt && leaves && schedule.leaving == TFeeLeaving::Nothing) {
            plan.skipped.push_back({m.id, m.name, QStringLiteral("členství končí %1 (v období se neplatí)").arg(dateText(m.left))});
            continue;
        }
        const bool share = leaves && schedule.leaving == TFeeLeaving::Share;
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
            if (share)
                applyDayShare(item, schedule, m);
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
            if (share)
                applyDayShare(item, schedule, m); // the days as a member count the joining too
            else if (schedule.joinCutoff.isValid() && joined.isValid() && joined > schedule.joinCutoff && schedule.joinPercent < 100) {
                item.amount = percentOf(item.amount, schedule.joinPercent);
                item.rule += QStringLiteral("; přistoupil po %1: %2 %").arg(dateText(schedule.joinCutoff)).arg(schedule.joinPercent);
            }
        }
        if (!m.charged && item.amount <= Money()) {
            plan.skipped.push_back({m.id, m.name, QStringLiteral("příspěvek 0 Kč")});
            continue;
        }
        addToPayer(m, item, discountable);
    }

    for (const QString& key : order) {
        auto& [payer, entries] = groups[key];
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return before(*a.member, *b.member); });
        payer = payerOf(*entries.front().member, year, index); // the eldest's parent as typed on the eldest's card
        // The sibling discount: children by amount, the dearest first, then
        // the eldest (then by name), so that the order the members were
        // typed in decides nothing; those charged before keep their places
        // (they come first at equal amounts).
        if (schedule.siblingDiscount > 0) {
            std::vector<Entry*> children;
            for (Entry& e : entries)
                if (e.discountable)
                    children.push_back(&e);
            std::sort(children.begin(), children.end(), [](const Entry* a, const Entry* b) {
                if (a->member->charged != b->member->charged)
                    return a->member->charged;
                if (a->item.amount != b->item.amount)
                    return a->item.amount > b->item.amount;
                return before(*a->member, *b->member);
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
        // The cap on the payer's total: what is over it comes off the new
        // items in proportion to their amounts (whole crowns, the crowns left
        // by rounding to the largest remainders), so every member keeps a
        // share and the order of entry decides nothing.
        if (schedule.familyCap) {
            std::vector<Entry*> fresh;
            Money total, freshTotal;
            for (Entry& e : entries) {
                total += e.item.amount;
                if (!e.member->charged) {
                    fresh.push_back(&e);
                    freshTotal += e.item.amount;
                }
            }
            std::sort(fresh.begin(), fresh.end(), [](const Entry* a, const Entry* b) { return before(*a->member, *b->member); });
            std::vector<Money> amounts;
            for (const Entry* e : fresh)
                amounts.push_back(e->item.amount);
            const Money over = std::min(total - *schedule.familyCap, freshTotal);
            if (over > Money() && freshTotal > Money()) {
                const std::vector<Money> cuts = spreadCut(over, amounts);
                for (size_t i = 0; i < fresh.size(); ++i) {
                    if (cuts[i] <= Money())
                        continue;
                    fresh[i]->item.amount -= cuts[i];
                    fresh[i]->item.rule += QStringLiteral("; sleva – strop rodiny %1 Kč: %2 Kč")
                                               .arg(schedule.familyCap->toText(0), cuts[i].toText(cuts[i].rounded(0) == cuts[i] ? 0 : 2));
                }
            }
        }
        Money newTotal;
        for (const Entry& e : entries)
            if (!e.member->charged)
                newTotal += e.item.amount;
        for (Entry& e : entries) {
            if (e.member->charged) {
                ++plan.alreadyCharged;
                continue;
            }
            // A member whose share the cap took whole stays on the receivable
            // (0 Kč) when the payer pays anything new; else nothing is asked.
            if (newTotal <= Money()) {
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

namespace {

// The surname's stem shared by its male and female forms: "Svoboda" and
// "Svobodová", "Veselý" and "Veselá", "Novák" and "Nováková".
QString surnameStem(const QString& surname)
{
    QString s = surname.simplified().toLower();
    if (s.endsWith(QStringLiteral("ová")))
        return s.chopped(3);
    if (s.endsWith(QChar(u'á')) || s.endsWith(QChar(u'ý')) || s.endsWith(QLatin1Char('a')))
        return s.chopped(1);
    return s;
}

struct TUnion
{
    std::vector<size_t> parent;
    explicit TUnion(size_t n) : parent(n)
    {
        for (size_t i = 0; i < n; ++i)
            parent[i] = i;
    }
    size_t find(size_t i) { return parent[i] == i ? i : parent[i] = find(parent[i]); }
    void join(size_t a, size_t b) { parent[find(a)] = find(b); }
};

} // namespace

QString FamilyOf(const QString& surname)
{
    const QString s = surname.simplified();
    if (s.endsWith(QStringLiteral("ová")))
        return s.chopped(3) + QStringLiteral("ových");
    if (s.endsWith(QChar(u'ý')) || s.endsWith(QChar(u'á')))
        return s.chopped(1) + QStringLiteral("ých");
    if (s.endsWith(QLatin1Char('a')))
        return s.chopped(1) + QStringLiteral("ových");
    return s + QStringLiteral("ových");
}

std::vector<TFamilyProposal> ProposeFamilies(const TFeeSchedule& schedule, const std::vector<TFeeMember>& members)
{
    const int year = schedule.from.year();
    TMemberIndex index;
    for (const TFeeMember& m : members)
        index.emplace(m.id, &m);
    // The members without a family who pay or paid in the period.
    std::vector<const TFeeMember*> candidates;
    for (const TFeeMember& m : members)
        if (m.familyId == 0 && (m.member || m.left.isValid()) && !(m.left.isValid() && m.left < schedule.from))
            candidates.push_back(&m);
    std::sort(candidates.begin(), candidates.end(), [](const TFeeMember* a, const TFeeMember* b) { return before(*a, *b); });

    TUnion groups(candidates.size());
    std::vector<QStringList> reasons(candidates.size());
    std::map<QString, size_t> byPayer, byAddress, byMail;
    auto meet = [&](std::map<QString, size_t>& seen, const QString& key, size_t i, const QString& reason) {
        if (key.isEmpty())
            return;
        const auto [it, fresh] = seen.emplace(key, i);
        if (fresh)
            return;
        groups.join(i, it->second);
        reasons[i] << reason;
    };
    for (size_t i = 0; i < candidates.size(); ++i) {
        const TFeeMember& m = *candidates[i];
        const TFeeReceivable payer = payerOf(m, year, index);
        meet(byPayer, payer.payerKey, i, QStringLiteral("společný plátce ") + payer.payer);
        const QString stem = surnameStem(m.surname.isEmpty() ? m.name.section(QLatin1Char(' '), 0, 0) : m.surname);
        if (!m.address.trimmed().isEmpty())
            meet(byAddress, stem + QLatin1Char('|') + m.address.simplified().toLower(), i, QStringLiteral("stejné příjmení a adresa"));
        if (!m.mail.trimmed().isEmpty())
            meet(byMail, stem + QLatin1Char('|') + m.mail.trimmed().toLower(), i, QStringLiteral("stejné příjmení a e-mail"));
    }

    std::vector<TFamilyProposal> out;
    std::map<size_t, size_t> proposalOf;
    for (size_t i = 0; i < candidates.size(); ++i) {
        const size_t root = groups.find(i);
        auto it = proposalOf.find(root);
        if (it == proposalOf.end()) {
            it = proposalOf.emplace(root, out.size()).first;
            out.emplace_back();
            const TFeeMember& eldest = *candidates[i]; // the eldest of the group comes first
            const TFeeReceivable payer = payerOf(eldest, year, index);
            out.back().name = QStringLiteral("Rodina ")
                              + FamilyOf(eldest.surname.isEmpty() ? eldest.name.section(QLatin1Char(' '), 0, 0) : eldest.surname);
            out.back().mail = payer.mail;
        }
        TFamilyProposal& p = out[it->second];
        p.memberIds.push_back(candidates[i]->id);
        p.names << candidates[i]->name;
        if (p.mail.isEmpty())
            p.mail = candidates[i]->mail.trimmed();
        for (const QString& r : std::as_const(reasons[i]))
            if (!p.reason.contains(r))
                p.reason += (p.reason.isEmpty() ? QString() : QStringLiteral("; ")) + r;
    }
    std::erase_if(out, [](const TFamilyProposal& p) { return p.memberIds.size() < 2; });
    return out;
}
