#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmZaverka; }

// "Závěrka": closes the current bookkeeping year (a backup first when the
// database is the program's own file) and offers the two official
// statements; or reopens a closed year. The state follows every action.
class TfrmZaverka : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmZaverka(QWidget* parent = nullptr);
    ~TfrmZaverka() override;

    // Shows the state without showing the window.
    void Prepare();
    int ShowZaverka();
    void Zaverka();
    void ZaverkaZrusit();
    // The backup's name for a closing: "2026-12-31_10-00-00 závěrka 2026.sbk".
    static QString BackupName(int year);

private:
    void showState();

    std::unique_ptr<Ui::TfrmZaverka> ui;
};
