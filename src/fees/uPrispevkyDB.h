#pragma once

#include "fees/uPrispevky.h"

#include <QStringList>

// The fee rules' data read from the database and a run stored in it.

// Refuses as the database does: a warning with the text, nothing stored
// (a window's step run through ShowingRefusal shows it).
[[noreturn]] void RefuseFee(const QString& text);

TFeeSchedule LoadFeeSchedule(qint64 periodId);
std::vector<TFeeMember> LoadFeeMembers(qint64 periodId);

struct TFeeRunResult
{
    int receivables = 0;
    int newItems = 0;
    int alreadyCharged = 0;
    QStringList symbols; // the variable symbols given, in order
    Money credited;      // overpayments set against the new receivables

    // "3 nových, 12 již předepsaných"
    QString Summary() const;
    // "variabilní symboly 20260001 až 20260003", of one "variabilní symbol 20260001"
    QString SymbolsText() const;
};

// Stores the plan's receivables of the period, dated `date` and due on
// `due` (the period's due date when not valid), in one transaction: a
// refusal stores nothing. With `credits` the payer's overpayments the plan
// offers are set against the new receivable (the oldest first, at most its
// amount). Raises the database's refusal.
TFeeRunResult StoreFeeRun(qint64 periodId, const QDate& date, const QDate& due, const TFeePlan& plan, bool credits = true);

// A one-off charge (a camp, a tournament, a kit: `chargeId`, 0 a new one)
// of `amount` for each of the chosen members, grouped by payer as a run
// groups them; members charged by it already keep what they were charged
// and get nothing new.
TFeePlan PlanOneOffCharge(qint64 chargeId, Money amount, const QSet<qint64>& members);

// Stores the one-off charge (new when `chargeId` is 0; set to its ID) with
// its text, day, due date and amount, and charges the chosen members not
// charged by it yet, in one transaction. Raises the database's refusal.
// `kind`: the tax records' kind of row of its payments, `account` the
// bookkeeping's revenue account (0 and empty: the defaults, participants'
// fees and the year's first analytic account of 602).
TFeeRunResult StoreOneOffCharge(qint64& chargeId, const QString& text, const QDate& date, const QDate& due, Money amount,
                                const QSet<qint64>& members, qint64 kind = 0, const QString& account = {});

// The period's plan as a run dated `runDate` (none: today) would make it,
// each receivable with the overpayments of its payer still free (the same
// family, else the same parent, else the same member paying); with
// `families` also the families the run proposes.
TFeePlan PlanFeeRun(qint64 periodId, const QDate& runDate = QDate(), std::vector<TFamilyProposal>* families = nullptr);

// Confirms a proposed family for all its members at once (one transaction):
// the new family's ID.
qint64 ConfirmFamily(const TFamilyProposal& family);

// What is left to pay of the receivable now: its amount less what paid it
// (payments, overpayments set against it); below zero when overpaid.
// Refuses a receivable that does not exist.
Money FeeLeftToPay(qint64 receivableId);

// Refunds the overpayment of the receivable (or a part): way 'H' cash or 'B'
// bank. Raises the database's refusal.
void RefundFeeOverpayment(qint64 receivableId, const QDate& date, Money amount, QChar way, const QString& note);

// Charges the members of a cancelled receivable again in its period: a new
// receivable of the same payer, dated `date` and due on `due` (none: the
// period's due date, or a month from `date` when that has passed), takes
// its items. The new one's variable symbol. Raises the database's refusal.
QString RechargeCancelledFee(qint64 receivableId, const QDate& date, const QDate& due = QDate());

// Corrects the member's item of a receivable (sent or not) to `amount`
// (0: nothing charged) with the reason, kept with the receivable and listed
// in the letters that follow. Raises the database's refusal.
void CorrectFeeItem(qint64 receivableId, qint64 memberId, Money amount, const QString& reason, const QDate& date);

// Adds the member to a receivable not cancelled with `amount` and the
// reason, kept as a correction from nothing and listed in the letters that
// follow. Raises the database's refusal (a member charged in the period).
void AddFeeItem(qint64 receivableId, qint64 memberId, Money amount, const QString& reason, const QDate& date);
