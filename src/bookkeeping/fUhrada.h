#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmUhrada; }
class QAction;
class TfrmUhradaVyber;

// "Úhrada dokladu": the payments of one document, its total, paid and
// remaining amount; "Nová" links another document through the chooser,
// "Smazat" removes the selected link after a question.
class TfrmUhrada : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmUhrada(QWidget* parent = nullptr);
    ~TfrmUhrada() override;

    // Shows the payments of the document modally; always 1.
    int ShowUhrady(qint64 idDoklad);

    // The steps of ShowUhrady without showing the window.
    void Prepare(qint64 idDoklad);
    void Vyhledat();
    void Nova();
    void Smazat();
    // The chooser "Nová" opens (made on first use).
    TfrmUhradaVyber* Vyber();

private:
    std::unique_ptr<Ui::TfrmUhrada> ui;
    QAction* actNova;
    QAction* actSmazat;
    QAction* actVyhledat;
    TfrmUhradaVyber* m_vyber = nullptr;
    qint64 m_idDoklad = 0;
};
