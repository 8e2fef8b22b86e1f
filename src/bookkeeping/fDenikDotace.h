#pragma once

#include "bookkeeping/uDenik.h"
#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmDenikDotace; }

// "Dotace": splits one journal line among the grants — how much of its
// amount each grant covers, drawn from it or received into it. Works on the
// line in memory; the line's document writes the shares. "Storno" leaves
// the shares as they were.
class TfrmDenikDotace : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmDenikDotace(QWidget* parent = nullptr);
    ~TfrmDenikDotace() override;

    // Fills the window for the line without showing it.
    void Prepare(TDenikPolozka* line);
    // Prepare, then shows the window; mrOK when the shares were stored.
    int OpenDotace(TDenikPolozka* line);

    // The window's commands.
    bool UlozitCastku();
    void CelaCastka();
    void Ulozit();
    void Storno();
    void reject() override { Storno(); }

    // The percentage of part in whole, to a whole number, halves to the even one (0 when whole is 0).
    static qint64 Percent(Money part, Money whole);

private:
    void fill();
    void rowSelected(int row);
    int selectedShare() const;
    // The shares of the other grants than `except`.
    Money othersTotal(int except) const;
    // Stores the amount and kind into the share, after the checks (false: refused, shown).
    bool storeShare(int index, Money amount, bool drawing);

    std::unique_ptr<Ui::TfrmDenikDotace> ui;
    TDenikPolozka* m_line = nullptr;
    QList<TDenikDotace> m_copy;
    // The share whose amount the editor shows (-1: none).
    int m_shown = -1;
    bool m_returning = false;
};
