#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmRokPU; }

// "Založení nového roku": a bookkeeping year with its chart of accounts —
// empty, from a preset chart, or copied from an earlier year.
class TfrmRokPU : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmRokPU(QWidget* parent = nullptr);
    ~TfrmRokPU() override;

    // Fills the window without showing it.
    void Prepare();
    // Prepare, then the window; mrOK when a year was created.
    int NewRok();
    // "Nový": true when the year was created.
    bool Novy();
    int ProposedYear() const;

private:
    void refreshSources();

    std::unique_ptr<Ui::TfrmRokPU> ui;
};
