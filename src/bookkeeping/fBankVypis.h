#pragma once

#include "ui/SForm.h"

#include <functional>
#include <memory>

namespace Ui { class TfrmBankVypis; }

// "Bankovní výpisy": the statements of the bank accounts — new, renamed,
// re-dated, made current, deleted while nothing uses them — and the choice of
// one statement of the account a bank document belongs to.
class TfrmBankVypis : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmBankVypis(QWidget* parent = nullptr);
    ~TfrmBankVypis() override;

    // Shows the statements of the account, `idVypis` selected when not 0;
    // hands back the selected statement (0 when none) with the modal result.
    // Without a bank account: an error and mrCancel, nothing shown.
    int ChooseVypis(qint64& idVypis, qint64 idUcet);

    // The steps of ChooseVypis without showing the window; false without a
    // bank account (the error was shown).
    bool Prepare(qint64 idVypis, qint64 idUcet);
    void NactiSeznam();
    void Ulozit();
    void Aktualni();
    void Novy();
    void Smazat();
    // The selected statement, 0 when none.
    qint64 SelectedVypis() const;

private:
    void accountChanged();
    void rowSelected(int row);
    void updateOK();
    // Runs a change of the statements; a refusal is shown and gives false.
    bool change(const std::function<void()>& call);

    std::unique_ptr<Ui::TfrmBankVypis> ui;
    qint64 m_idUcet = 0;
};
