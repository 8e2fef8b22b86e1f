#pragma once

#include "core/Money.h"
#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmPrispevkyFiltr; }
class QLabel;

// "Členské příspěvky": the receivables of a period by state (unpaid,
// overdue, paid, cancelled, all) and a searched name or symbol, with what
// they charge, what is paid and what is left, and the actions of the fees:
// the schedule, the run, a payment.
class TfrmPrispevky : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmPrispevky(QWidget* parent = nullptr);
    ~TfrmPrispevky() override;

    void Open();
    void FillPeriods();
    qint64 Obdobi() const;

    QAction* actSazebnik;
    QAction* actPredpis;
    QAction* actJednorazovy;
    QAction* actPlatba;
    QAction* actVratit;
    QAction* actZnovu;
    QAction* actOdeslat;

    Money Predepsano() const { return m_charged; }
    Money Zaplaceno() const { return m_paid; }

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    int OpenDetail(qint64& id) override;
    void DeleteRecord(qint64 id) override;
    QString DeleteQuestion(const QString& caption) const override;
    void Tisk() override;

private:
    void showTotals();
    void sazebnik();
    void predpis();
    void jednorazovy(qint64 chargeId);
    static bool oneOff(qint64 periodId);
    void platba();
    void vratit();
    void znovu();
    void odeslat();

    std::unique_ptr<Ui::TfrmPrispevkyFiltr> ui;
    QLabel* lblSouhrn = nullptr;
    Money m_charged, m_paid, m_left;
    bool m_opened = false;
    int m_leftColumn = -1; // of the result, looked up at the first row
};
