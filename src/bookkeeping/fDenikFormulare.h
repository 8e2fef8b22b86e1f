#pragma once

#include "bookkeeping/uPUFormulare.h"
#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmDenikFormulare; }

// "Účetní formuláře": the accounting reports of the current year — the
// journal, trial balance, turnovers, balance sheet and profit and loss
// (internal and official), the books and the general ledger — each with the
// filters its descriptor asks for.
class TfrmDenikFormulare : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmDenikFormulare(QWidget* parent = nullptr);
    ~TfrmDenikFormulare() override;

    // Fills the window (the event preselected) without showing it.
    void Prepare(const QVariant& akce);
    int ShowFormulare(const QVariant& akce);
    // The inputs as the controls hold them.
    TFormularInput Input() const;
    void SelectReport(const QString& report);
    void Tisk();

private:
    void applyDescriptor();

    std::unique_ptr<Ui::TfrmDenikFormulare> ui;
};
