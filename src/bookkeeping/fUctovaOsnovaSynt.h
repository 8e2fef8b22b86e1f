#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmUctovaOsnovaSynt; }

// "Účtová osnova - syntetické účty": the list of synthetic accounts under
// their classes and groups; only a synthetic account can be chosen.
class TfrmUctovaOsnovaSynt : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmUctovaOsnovaSynt(QWidget* parent = nullptr);
    ~TfrmUctovaOsnovaSynt() override;

    // Fills the list for the year without showing the window.
    void Prepare(int rok);
    // mrOK with the chosen synthetic account's ID; 0 after "Storno".
    int ChooseSynt(int rok, qint64& idSynt);
    // "Přidat": closes with the selected synthetic account.
    void Pridat();

private:
    void rowSelected();

    std::unique_ptr<Ui::TfrmUctovaOsnovaSynt> ui;
};
