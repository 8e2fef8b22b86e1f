#pragma once

#include "fees/uPrispevky.h"
#include "ui/SForm.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace Ui { class TfrmPrJednorazovy; }

// "Jednorázový předpis": a camp, a tournament or a kit charged to the
// members chosen (by hand, or all that the filter shows) with its own text,
// amount and due date. The members are grouped by payer as the run groups
// them (a family, a parent paying for the children) and every receivable
// gets its variable symbol from the fees' counter; letters, e-mails,
// reminders and the pairing of payments treat them as any fee. An earlier
// one-off charge can be chosen to charge more members by it.
class TfrmPrJednorazovy : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmPrJednorazovy(QWidget* parent = nullptr);
    ~TfrmPrJednorazovy() override;

    // Opens on the one-off charge `chargeId` (0: a new one); mrOK when
    // something was charged, `chargeId` then the charge's ID.
    int Open(qint64& chargeId);

    // The members chosen: ticked, or all rows the filter shows.
    void Vybrat(bool all);
    void ZrusitVyber();
    void Filtrovat();
    // Stores the charge and charges the members chosen; false when refused
    // or nothing chosen.
    bool Predepsat();
    QSet<qint64> Vybrani() const;
    const TFeePlan& Plan() const { return m_plan; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load(qint64 chargeId);
    void refreshPlan();

    std::unique_ptr<Ui::TfrmPrJednorazovy> ui;
    qint64 m_id = 0;
    TFeeSchedule m_schedule;
    std::vector<TFeeMember> m_members;
    QHash<QString, QString> m_categories;
    TFeePlan m_plan;
    bool m_charged = false;
    bool m_filling = false;
};
