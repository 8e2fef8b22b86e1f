#pragma once

#include "core/Money.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// The rules of a period's membership fees, without the database: from the
// period's schedule and what is known of every member, the receivables a run
// adds (one per payer, an item per member) and who pays nothing, and why.

// An item of the schedule: a member category (empty: any) and an age band
// (the age reached in the period's first year; an open end when not given).
struct TFeeRate
{
    QString category;
    std::optional<int> ageFrom;
    std::optional<int> ageTo;
    Money amount;
    QString caption; // "Dospělí"
};

// What a member whose membership ends within the period pays.
enum class TFeeLeaving
{
    All = 0,   // the whole amount
    Share = 1, // the share of the period's days as a member
    Nothing = 2,
};

struct TFeeSchedule
{
    QDate from; // the period's first day: its year counts the ages
    QDate to;
    QDate runDate; // the run's day: who has not begun by then waits for a later run (none: not checked)
    TFeeLeaving leaving = TFeeLeaving::All;
    QDate joinCutoff; // members joining after it pay joinPercent per cent
    int joinPercent = 100;
    int siblingDiscount = 0; // per cent off for the second and later child of a payer
    std::optional<Money> familyCap; // the most a payer pays in the period
    std::vector<TFeeRate> rates;
    // A one-off charge (a camp, a tournament, a kit): every member chosen
    // pays its only rate, whatever the membership, exemption or own amount
    // say; no discount or cap.
    bool oneOff = false;
};

struct TFeeMember
{
    qint64 id = 0;
    QString name;
    QString surname; // for the families proposed
    QString address; // the residence address in one line (empty: none)
    bool member = true; // "Člen": cleared without `left` is an end on an unknown day
    QString category;
    QDate born;
    QDate joined; // the day membership began (none: not known, counts as begun)
    QDate left;   // the last day of membership (none: goes on)
    QString mail;
    bool exempt = false;
    QString exemptReason;
    std::optional<Money> ownAmount;
    qint64 familyId = 0;
    QString familyName;
    QString familyMail; // the chosen payer's, else the family's
    QString familyPayer; // the person chosen to pay for the family (empty: the family's name)
    qint64 parentId = 0; // the primary parent
    QString parentName;
    QString parentMail;
    QString parentPhone;
    qint64 parentMemberId = 0; // the person of the register the primary parent is (0: none)
    // Charged in the period already (by an earlier run), with the amount.
    bool charged = false;
    Money chargedAmount;
};

struct TFeeItem
{
    qint64 memberId = 0;
    QString name;
    Money amount;
    QString rule; // how the amount came about: "Dospělí; přistoupil po 30. 6. 2026: 50 %"
};

// An overpayment of the payer's earlier receivable, free to be set against
// a new one.
struct TFeeCredit
{
    qint64 receivableId = 0;
    QString vs;
    Money amount;
};

struct TFeeReceivable
{
    QString payerKey; // "C12" a member, "R3" a family, "P…" a parent shared by children
    QString payer;
    QString mail;
    qint64 payerMemberId = 0;
    qint64 parentId = 0;
    qint64 familyId = 0;
    std::vector<TFeeItem> items;
    std::vector<TFeeCredit> credits; // the payer's overpayments, the oldest first

    Money Total() const;
    // What the overpayments cover of the total: at most the total.
    Money Credit() const;
};

struct TFeeSkip
{
    qint64 memberId = 0;
    QString name;
    QString reason; // "není členem", "osvobozen: čestný člen", "žádná sazba"
};

struct TFeePlan
{
    std::vector<TFeeReceivable> receivables;
    std::vector<TFeeSkip> skipped;
    int alreadyCharged = 0; // members with an item in the period already
    int NewItems() const;
    Money Total() const;
};


// The age a person born on `born` reaches in `year` (as the member list
// counts it); nullopt without a birth date.
std::optional<int> AgeInYear(const QDate& born, int year);

// The rate of a member: the first of the category's own rates whose age band
// holds the member's age, else the first such rate for any category. A member
// without a birth date matches only rates without an age band.
const TFeeRate* RateFor(const TFeeSchedule& schedule, const TFeeMember& member);

// The receivables a run adds. A member is charged when the membership
// overlaps the period and has begun by the run's day (a member entered
// ahead of joining is listed "ještě není členem (od …)" and waits for a later
// run); one whose membership ends within the period pays as the schedule
// says (all, the share of the period's days as a member, nothing); one who
// left before the period or cleared "Člen" without a day pays nothing. The
// joiners' share follows the day membership began. Members are grouped by payer: a family set on
// the member; else a child (under 18) with a primary parent goes to that
// parent: to the parent's own receivable when the parent is a person of the
// register (one payer, whether a member or not), else children of parents
// with the same name and the same e-mail (or phone) together; else the
// member pays. Within a payer the second and later
// child (by amount, the dearest first, then the eldest) get the sibling
// discount, and the payer's total in the period (what earlier runs charged
// included) is kept within the cap: what is over it comes off the new items
// in proportion to their amounts ("sleva – strop rodiny" in each item's
// rule), so every member keeps an item, 0 Kč at the least. A payer's items
// go eldest first; nothing depends on the order the members were entered.
// Amounts computed by a percentage are rounded to whole crowns.
// Members charged already are counted for the discount and the cap but get
// nothing new; a payer with nothing new gets no receivable.
// With `only` the members outside it are left out (a one-off charge's
// chosen): not charged, not listed as skipped, yet their records still say
// who pays for a child (a parent who is a member).
TFeePlan PlanFees(const TFeeSchedule& schedule, const std::vector<TFeeMember>& members, const QSet<qint64>* only = nullptr);

// A family the run proposes to be confirmed in one step.
struct TFamilyProposal
{
    QString name; // "Rodina Svobodových"
    QString mail; // the payer's
    std::vector<qint64> memberIds;
    QStringList names;
    QString reason; // "společný plátce Jana Veselá; stejné příjmení a adresa"
};

// "Svobodových" of "Svoboda" or "Svobodová", "Veselých" of "Veselý".
QString FamilyOf(const QString& surname);

// The families that are obvious among members without one: members with one
// payer (a shared parent, or a parent who is a person of the register),
// and members of the same surname (its male and female forms alike) at the
// same address or with the same e-mail. Eldest first; none of one member.
std::vector<TFamilyProposal> ProposeFamilies(const TFeeSchedule& schedule, const std::vector<TFeeMember>& members);
