#pragma once

#include "core/Money.h"
#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmPrPlatba; }

// "Platba příspěvku": a payment of a receivable entered by hand: date
// (today), amount (what is left to pay), bank or cash and a note; one over
// what is left asks first. Or the refund of an overpayment.
class TfrmPrPlatba : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmPrPlatba(QWidget* parent = nullptr);
    ~TfrmPrPlatba() override;

    // mrOK after the payment was stored.
    int Open(qint64 receivableId, Money remaining, const QString& caption);
    // "Vrácení přeplatku": the same fields for an overpayment refunded
    // (amount: the whole overpayment); mrOK after it was stored.
    int OpenRefund(qint64 receivableId, Money overpayment, const QString& caption);
    bool Ulozit();

private:
    std::unique_ptr<Ui::TfrmPrPlatba> ui;
    qint64 m_receivable = 0;
    bool m_refund = false;
};
