#pragma once

#include "bookkeeping/uDenik.h"
#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmDenikEdit; }

// "Řádek účetního deníku": one journal line corrected in place, with its
// document's date of performance. Both accounts are checked before anything
// is written; the document keeps its own text; a new date of performance
// reaches every line of the document, all in one transaction.
class TfrmDenikEdit : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmDenikEdit(QWidget* parent = nullptr);
    ~TfrmDenikEdit() override;

    // Fills the window for the line without showing it.
    void Prepare(qint64 idDenik);
    // Prepare, then the window; mrOK when saved.
    int EditDenik(qint64 idDenik);
    // Saves; false leaves the window open.
    bool Ulozit();
    TDenikPolozka& Line() { return m_line; }

private:
    std::unique_ptr<Ui::TfrmDenikEdit> ui;
    TDenikPolozka m_line;
    qint64 m_idDoklad = 0;
    QString m_docText;
    QDate m_vystaveni;
    QString m_vs;
};
