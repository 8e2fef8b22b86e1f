#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmPocatek; }
class TSDenikPolozky;

// "Počáteční stavy": the opening-balance document of the current year, its
// lines dated 1 January; saving posts the equity that balances them.
class TfrmPocatek : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmPocatek(QWidget* parent = nullptr);
    ~TfrmPocatek() override;

    // Fills the window (the document of the line, or the year's) without showing it.
    void Prepare(qint64 idDenik);
    // Prepare, then the window; mrOK when saved.
    int OpenPocatek(qint64 idDenik);
    bool Ulozit();
    TSDenikPolozky* Polozky() const { return m_polozky; }
    qint64 DokladID() const { return m_idDoklad; }

private:
    std::unique_ptr<Ui::TfrmPocatek> ui;
    TSDenikPolozky* m_polozky;
    qint64 m_idDoklad = 0;
    bool m_locked = false;
};
