#pragma once

#include "core/Money.h"
#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmPrPredpis; }

// A receivable: its payer, variable symbol, period, due date and state, the
// members it charges with their rules, and its payments; a payment is added
// or deleted here and the receivable cancelled with a reason.
class TfrmPrPredpis : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmPrPredpis(QWidget* parent = nullptr);
    ~TfrmPrPredpis() override;

    // mrOK when anything changed.
    int Open(qint64 id);
    void NovaPlatba();
    void SmazatPlatbu();
    void Stornovat();
    // The selected member's amount corrected with a reason (two input boxes).
    void Opravit();
    // A member missing on the receivable added by name, with the amount and the reason.
    void PridatClena();

private:
    void fill();

    std::unique_ptr<Ui::TfrmPrPredpis> ui;
    qint64 m_id = 0;
    Money m_remaining;
    QString m_caption;
    bool m_changed = false;
};
