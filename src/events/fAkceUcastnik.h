#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmAkceUcastnik; }
class TUcastnik;

// "Účastník akce": the name, birth date and grant category of one
// participant. Name and birth date are the participant's own only outside
// the register; a person of the register keeps those of the register.
class TfrmAkceUcastnik : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmAkceUcastnik(QWidget* parent = nullptr);
    ~TfrmAkceUcastnik() override;

    // Fills the dialog from the participant without showing it.
    void Prepare(const TUcastnik& participant);
    // Copies the fields into the participant (what "Uložit" does before OK).
    void Store(TUcastnik& participant) const;
    // Prepare, show modally, and on OK Store; returns the modal result.
    int Edit(TUcastnik& participant);
    // The birth date was left: the category follows the age unless it is
    // "vedouci" or "ostatni".
    void BirthDateLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TfrmAkceUcastnik> ui;
};
