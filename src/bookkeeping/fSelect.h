#pragma once

#include "bookkeeping/uPU.h"
#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmSelect; }

// "Vyberte účet": the chart of accounts of the current bookkeeping year, the
// given account selected; OK (or a double click) hands back the chosen one.
class TfrmSelect : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmSelect(QWidget* parent = nullptr);
    ~TfrmSelect() override;

    // Fills the list and selects the account of `ucet` (without showing).
    void Prepare(const TUcet& ucet);
    // Shows the chart; mrOK with `ucet` set to the chosen account, else mrCancel and `ucet` as it was.
    int Choose(TUcet& ucet);
    // The selected row as an account (ID 0 when none).
    TUcet Selected() const;

private:
    std::unique_ptr<Ui::TfrmSelect> ui;
};
