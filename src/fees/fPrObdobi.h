#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmPrObdobi; }

// "Sazebník příspěvků": a period of the fees (its name, days, due date, the
// cut-off for joiners with their share, the sibling discount and the payer's
// cap) with its rates by member category and age band.
class TfrmPrObdobi : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmPrObdobi(QWidget* parent = nullptr);
    ~TfrmPrObdobi() override;

    // Opens the period `id` (0: a new one, proposed after the newest);
    // mrOK after a save. The saved period's ID is in `id`.
    int Open(qint64& id);
    // Stores what the window shows in one transaction; false (with the
    // refusal shown) when something is refused.
    bool Ulozit();

    // The rates' grid, for a caller that fills it by program.
    void PridatSazbu(const QString& category, const QString& ageFrom, const QString& ageTo, const QString& amount,
                     const QString& caption);

private:
    void fill(qint64 id);

    std::unique_ptr<Ui::TfrmPrObdobi> ui;
    qint64 m_id = 0;
    QList<qint64> m_deleted;
};
