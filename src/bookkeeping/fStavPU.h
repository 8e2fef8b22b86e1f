#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmStavPU; }
class TSListViewDB;

// "Stav účetnictví": the tracked accounts with their receipts, expenses and
// balance at the working date; a row opens the journal of that account.
class TfrmStavPU : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmStavPU(QWidget* parent = nullptr);
    ~TfrmStavPU() override;

    void Prepare();
    int ShowStav();
    TSListViewDB* List() const;
    void Detail();

private:
    std::unique_ptr<Ui::TfrmStavPU> ui;
};
