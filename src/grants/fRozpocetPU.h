#pragma once

#include "core/Money.h"
#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmRozpocetPU; }

// "Rozpočet PÚ": one event in the double-entry bookkeeping — its journal
// lines (cash and bank apart from invoices and internal documents), the
// books' receipts and expenses in the year the event starts, the grants
// drawn for it and its expense kinds, with the totals.
class TfrmRozpocetPU : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmRozpocetPU(QWidget* parent = nullptr);
    ~TfrmRozpocetPU() override;

    void Prepare(qint64 idAkce);
    int ShowRozpocet(qint64 idAkce);
    void LoadBudget();
    void Tisk();

    Money Prijmy() const { return m_prijmy; }
    Money Vydaje() const { return m_vydaje; }
    Money Dotace() const { return m_dotace; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<Ui::TfrmRozpocetPU> ui;
    qint64 m_akce = 0;
    int m_year = 0;
    Money m_prijmy;
    Money m_vydaje;
    Money m_dotace;
};
