#pragma once

#include "core/Money.h"
#include "ui/SForm.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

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
    // The new amount (typed after `label`, `proposal` offered) and the reason
    // of a correction; none when cancelled or not an amount (said).
    std::optional<std::pair<Money, QString>> askCorrection(const QString& label, const QString& proposal);
    // Stores a correction; the window shows the receivable anew unless refused.
    void store(const std::function<void()>& correction);

    std::unique_ptr<Ui::TfrmPrPredpis> ui;
    qint64 m_id = 0;
    Money m_remaining;
    QString m_caption;
    bool m_changed = false;
};
