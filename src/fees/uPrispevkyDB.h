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

    // "3 nových, 12 již předepsaných"
    QString Summary() const;
};

// Stores the plan's receivables of the period, dated `date` and due on
// `due` (the period's due date when not valid), in one transaction: a
// refusal stores nothing. Raises the database's refusal.
TFeeRunResult StoreFeeRun(qint64 periodId, const QDate& date, const QDate& due, const TFeePlan& plan);

// The period's plan as a run dated `runDate` (none: today) would make it;
// with `families` also the families the run proposes.
TFeePlan PlanFeeRun(qint64 periodId, const QDate& runDate = QDate(), std::vector<TFamilyProposal>* families = nullptr);

// Confirms a proposed family for all its members at once (one transaction):
// the new family's ID.
qint64 ConfirmFamily(const TFamilyProposal& family);
