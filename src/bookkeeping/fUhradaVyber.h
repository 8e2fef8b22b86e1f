#pragma once

#include "core/Money.h"
#include "ui/SForm.h"

#include <QVariant>
#include <memory>

namespace Ui { class TfrmUhradaVyber; }
class QAction;
class TSListViewDB;

// What the payment chooser gives its caller: the amount, the counter-document
// chosen and the event and cost centre of that document's first journal line.
struct TUhrada
{
    Money Castka;
    qint64 ID_Doklad = 0;
    QVariant ID_Akce;
    QVariant ID_Stredisko;
};

// "Nová úhrada": picks the document that pays the current one (or that the
// current one pays) and the amount. For a stored document the link is written
// at once by "Přidat"; a new document (ID 0) only hears what was chosen and
// writes the link after its own first save. An amount that is not above zero
// is refused. The document itself is never offered: its agenda is none of
// its counter-agendas (and the database refuses a document paying itself).
class TfrmUhradaVyber : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmUhradaVyber(QWidget* parent = nullptr);
    ~TfrmUhradaVyber() override;

    // Fills the window for the document (0 = a new document of `agenda`) and
    // searches; `vs` is the variable symbol proposed (a stored document's own
    // replaces it). Then shows it modally; mrOK with `out` filled when chosen.
    int ChooseUhrada(qint64 idDoklad, const QString& vs, TUhrada& out, const QString& agenda);

    // The steps of ChooseUhrada without showing the window.
    void Prepare(qint64 idDoklad, const QString& vs, const QString& agenda);
    void Vyhledat();
    // "Přidat": writes the link for a stored document; true (and the window
    // closes with OK) when the choice was accepted.
    bool Pridat();
    const TUhrada& Uhrada() const { return m_uhrada; }

private:
    void agendaChanged();
    void rowSelected(int row);
    void amountChanged();
    void enableChoice(bool on);

    std::unique_ptr<Ui::TfrmUhradaVyber> ui;
    QAction* actVyhledat;
    QAction* actStorno;
    QAction* actPridat;
    qint64 m_idDoklad = 0;
    QString m_agenda;
    Money m_castka;
    Money m_uhrazeno;
    TUhrada m_uhrada;
};

// The columns, sort expressions and agenda icons of a list of documents
// linked by payments ("Agenda", "Datum", "Doklad", "Částka", "Popis").
void SetUhradaColumns(TSListViewDB* list);
