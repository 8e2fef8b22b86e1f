#pragma once

#include "core/Money.h"
#include "ui/SFormList.h"

#include <array>
#include <memory>

namespace Ui { class TfrmUcetnictviFiltr; }
class QLabel;
class TSComboBox;
class TSEdit;
class THeaderBand;

// "Daňová evidence": the rows of a year with the running balances of the
// cash box and the bank account, filtered by kind, event, description and
// document number, with the totals of the rows shown in the status bar and
// the current balances of both places beside the filters.
class TfrmUcetnictvi : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmUcetnictvi(QWidget* parent = nullptr);
    ~TfrmUcetnictvi() override;

    // The refresh of the page: the filter choices again (the choice kept),
    // the current year chosen at the first call, then the search.
    void Open();

    // The totals of the rows shown.
    Money Income() const { return m_income; }
    Money Expense() const { return m_expense; }
    THeaderBand* HeaderBand() const { return m_band; }

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    int OpenDetail(qint64& id) override;
    void DeleteRecord(qint64 id) override;
    QString DeleteQuestion(const QString& caption) const override;
    void Tisk() override;
    void RowSelected(int row) override;

private:
    std::unique_ptr<Ui::TfrmUcetnictviFiltr> ui;
    void filled();
    QVariant currentYear() const;

    TSComboBox* m_rok;
    TSComboBox* m_typ;
    TSComboBox* m_akce;
    TSEdit* m_popis;
    TSEdit* m_cd;
    QLabel* m_aktRok;
    QLabel* m_pokladna;
    QLabel* m_ucet;
    QLabel* m_prijmy;
    QLabel* m_vydaje;
    QLabel* m_rozdil;
    THeaderBand* m_band;
    Money m_income;
    Money m_expense;
    std::array<int, 4> m_amountColumns{-1, -1, -1, -1};
    bool m_firstShow = true;
};
