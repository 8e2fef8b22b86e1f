#pragma once

#include "bookkeeping/uDenik.h"

#include <QGroupBox>

#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TSComboBox;
class TSCurrencyEdit;
class TSUcet;

// "Zaúčtování": the editor of one journal line — text, pre-assignment, the
// debit and credit accounts, event, cost centre, amount, pieces with the
// unit price and, when shown, the grant total with "Dotace ...".
class TSZauctovani : public QGroupBox
{
    Q_OBJECT

public:
    explicit TSZauctovani(QWidget* parent = nullptr);
    ~TSZauctovani() override;

    QString ID_Agenda() const { return m_agenda; }
    void SetID_Agenda(const QString& agenda);
    // The cash or bank book of the document (Null: none); filters the pre-assignments.
    QVariant ID_Ucet() const { return m_idUcet; }
    void SetID_Ucet(const QVariant& idUcet);
    // The document's date of performance, copied into the line (optional).
    QDateEdit* Datum = nullptr;

    // The line shown (none while a new line is typed).
    TDenikPolozka* BoundLine() const { return m_bound; }

    // Fills the event and centre choices (events of the current year); the
    // windows do it when they open, ClearAll the first time it runs.
    void FillChoices();
    // Empties the editor to the values of a new line.
    void ClearAll();
    void ShowLine(TDenikPolozka* line);
    // Copies the editor into the line (none: the bound line).
    void StoreLine(TDenikPolozka* line = nullptr);
    bool CheckAccounts(bool quiet);
    void SyncPredkontace();
    void ApplyPredkontace(const QVariant& id);

    void SetCastka(Money amount);
    Money Castka() const;
    void SetPopis(const QString& text);
    QString Popis() const;
    void SetAkce(const QVariant& id);
    void SetStredisko(const QVariant& id);
    // Shows the grant total and "Dotace ..." and sends its click to the handler.
    void ShowDotace(std::function<void()> handler);
    void SetDotaceCelkem(Money total);
    void SetEditable(bool on);

    TSUcet* MD() const { return m_md; }
    TSUcet* D() const { return m_d; }
    TSComboBox* Predkontace() const { return m_predkontace; }
    TSComboBox* AkceCombo() const { return m_akce; }
    TSComboBox* StrediskoCombo() const { return m_stredisko; }
    TSCurrencyEdit* CastkaEdit() const { return m_castka; }
    QSpinBox* Pocet() const { return m_pocet; }
    QLineEdit* PopisEdit() const { return m_popis; }
    QLabel* CenaZaKus() const { return m_cenaZaKus; }

private:
    void fillPredkontace();
    void predkontaceChosen();
    void unitPrice();

    QString m_agenda;
    QVariant m_idUcet;
    TDenikPolozka* m_bound = nullptr;
    std::unique_ptr<TDenikPolozka> m_own;
    bool m_syncing = false;
    bool m_choicesFilled = false;

    QLineEdit* m_popis;
    TSComboBox* m_predkontace;
    TSUcet* m_md;
    TSUcet* m_d;
    TSComboBox* m_akce;
    TSComboBox* m_stredisko;
    TSCurrencyEdit* m_castka;
    QSpinBox* m_pocet;
    QLabel* m_cenaZaKus;
    QLabel* m_lblDotace;
    QLabel* m_dotaceCelkem;
    QPushButton* m_cmdDotace;
};
