#pragma once

#include "fees/uPrVyzvy.h"
#include "ui/SForm.h"

#include <atomic>
#include <memory>

namespace Ui { class TfrmPrOdeslat; }

// "Výzvy k platbě a upomínky": the receivables a request, a first or a
// second reminder may go to now, ticked for sending; the e-mail's subject and
// body with their fields; sending by e-mail with a progress bar that can be
// stopped (each receivable's result in its row) and printing the letters
// (by default for the payers without an e-mail address).
class TfrmPrOdeslat : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmPrOdeslat(QWidget* parent = nullptr);
    ~TfrmPrOdeslat() override;

    // mrOK when anything was sent or printed.
    int Open(qint64 periodId, TFeeNotice kind = TFeeNotice::Request);
    void Nacist();
    bool Odeslat();
    void Tisk();
    const TFeeSendSummary& Summary() const { return m_summary; }
    TFeeNotice Druh() const;

private:
    QList<qint64> ticked(bool withoutMailOnly) const;

    std::unique_ptr<Ui::TfrmPrOdeslat> ui;
    qint64 m_period = 0;
    TFeePayee m_payee;
    TFeeSendSummary m_summary;
    std::atomic<bool> m_cancel{false};
    bool m_done = false;
};
