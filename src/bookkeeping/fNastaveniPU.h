#pragma once

#include "ui/SForm.h"

#include <QVariant>

#include <functional>
#include <memory>

namespace Ui { class TfrmNastaveniPU; }

// "Účetnictví - nastavení": the bookkeeping years and the current one, the
// number series of each agenda and year, the cash and bank books with their
// opening balances, the due period and the pre-assignments used when an
// invoice is paid, the working date and the special accounts of the start
// and end of a year.
class TfrmNastaveniPU : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmNastaveniPU(QWidget* parent = nullptr);
    ~TfrmNastaveniPU() override;

    // Fills every tab without showing the window.
    void Prepare();
    // Prepare on the first tab, then the window modally.
    int ShowNastaveniPU();
    // "Uložit": the settings are checked and stored; false leaves the window open.
    bool Ulozit();

    // Years.
    void FillYears();
    void NovyRok();
    void Aktualni();
    void SmazatRok();
    QVariant SelectedRok() const;
    // Series.
    void FillSeries();
    void NovaRada();
    void UlozitRadu();
    void SmazatRadu();
    void Precislovat();
    // Books.
    void FillBooks();
    void NovyUcet();
    void UlozitUcet();
    void SmazatUcet();
    void SmazatPocatek();

private:
    void yearSelected();
    void seriesChosen();
    void bookSelected();
    void clearBook();
    void yearsChanged();
    void showSettings();
    void fillPredkontace();
    bool catchWarning(const std::function<void()>& call);

    std::unique_ptr<Ui::TfrmNastaveniPU> ui;
    QVariant m_idDenik;
    bool m_pocatekNull = true;
};
