#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmRok; }

class QDateEdit;
class QPushButton;
class TSListBox;

// "Založení nového roku": a year of the tax records with its accounting
// scheme. It proposes the year after the last one with that year's scheme
// (the current calendar year while there is none); a year that exists is
// refused and the window stays open.
class TfrmRok : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmRok(QWidget* parent = nullptr);
    ~TfrmRok() override;

    // Fills the proposal without showing the window.
    void Open();
    // Open, then shows the window; mrOK only when a year was created.
    int Execute();
    // "Nový": creates the year chosen; true when it was created.
    bool Novy();
    int CreatedYear() const { return m_created; }

private:
    std::unique_ptr<Ui::TfrmRok> ui;
    QDateEdit* m_dtpRok;
    TSListBox* m_lstSkupina;
    QPushButton* m_cmdNovy;
    int m_created = 0;
};
