#pragma once

#include "fees/uPrispevky.h"
#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmPrPredpisBeh; }

// "Předpis příspěvků": the run of a period on a date. The preview lists the
// receivables that would be added (payer, members with the rule of each
// amount, total) and who pays nothing and why; "Předepsat" stores them and
// says how many were new and how many charged before.
class TfrmPrPredpisBeh : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmPrPredpisBeh(QWidget* parent = nullptr);
    ~TfrmPrPredpisBeh() override;

    // Opens on the period `periodId` (0: the newest); mrOK when something was charged.
    int Open(qint64 periodId);
    void Nahled();
    // Stores the previewed run; false when refused or nothing to charge.
    bool Predepsat();
    // Confirms the family chosen among the proposed ones for all its members.
    bool PotvrditRodinu();
    const TFeePlan& Plan() const { return m_plan; }

private:
    void proposeDue();

    std::unique_ptr<Ui::TfrmPrPredpisBeh> ui;
    TFeePlan m_plan;
    std::vector<TFamilyProposal> m_families;
    bool m_charged = false;
    bool m_opened = false; // the run's day set by Open: a change of it previews again
};
