#pragma once

#include "core/Money.h"
#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmPredvaha; }
class TSListViewDB;

// "Obratová předvaha": every account of the current year with its opening
// balance, debit and credit turnovers and closing balance, for the whole
// year or up to a day, analytic or synthetic, all or only those with a
// balance or a turnover; the sums of each pair of columns below the list.
// A row opens the journal of its account; "Tisk" prints what is shown.
class TfrmPredvaha : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmPredvaha(QWidget* parent = nullptr);
    ~TfrmPredvaha() override;

    // Fills the window for the current year without showing it.
    void Prepare();
    int ShowPredvaha();
    void Vyhledat();
    void Detail();
    void Tisk();

    TSListViewDB* List() const;
    // The sums of the rows shown: opening, turnovers and closing, debit and credit.
    struct TSoucty {
        Money PS_MD, PS_D, Obrat_MD, Obrat_D, KS_MD, KS_D;
    };
    const TSoucty& Soucty() const { return m_soucty; }

private:
    QString searchSQL() const;
    void afterFill();

    std::unique_ptr<Ui::TfrmPredvaha> ui;
    TSoucty m_soucty;
};
