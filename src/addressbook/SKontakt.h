#pragma once

#include <QGroupBox>
#include <QVariant>

class QLabel;
class QPushButton;
class TSComboBox;

// The partner of a document: a framed group (265 x 121) with a drop-down of
// the contacts of its kind, the chosen one's address, IČ/RČ and DIČ ("-"
// when none), and "&Adresář ..." that opens the address book as a chooser.
// The bookkeeping's bank, cash and invoice documents place it on their pages
// through the service "KontaktPicker" and reach it by its properties.
class TSKontakt : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(TKontaktTyp Typ READ Typ WRITE SetTyp)
    Q_PROPERTY(bool Povinny READ Povinny WRITE SetPovinny)
    Q_PROPERTY(QVariant ContactID READ ContactID WRITE SetContactID)
    Q_PROPERTY(QString KindText READ KindText WRITE SetKindText)

public:
    enum TKontaktTyp { dodavatel, odberatel };
    Q_ENUM(TKontaktTyp)

    explicit TSKontakt(QWidget* parent = nullptr);

    // The kind offered (with the contacts of no kind); the caption follows it.
    TKontaktTyp Typ() const { return m_typ; }
    void SetTyp(TKontaktTyp typ);
    // True: a contact must be chosen, the drop-down has no "<žádný>".
    bool Povinny() const { return m_povinny; }
    void SetPovinny(bool povinny) { m_povinny = povinny; }
    // "dodavatel" or "odberatel", as the database and the address book take it.
    QString KindText() const;
    void SetKindText(const QString& kind) { SetTyp(kind == QLatin1String("odberatel") ? odberatel : dodavatel); }

    // Fills the drop-down and shows the chosen contact's details; the
    // contact chosen before stays chosen.
    Q_INVOKABLE void Reload();
    // The chosen contact's ID, Null when none.
    QVariant ContactID() const;
    // Selects the contact and shows its details. A contact the drop-down
    // does not offer (another kind since) is added to it, so that it stays
    // what the document has.
    void SetContactID(const QVariant& id);

    TSComboBox* Combo() const { return m_combo; }
    QPushButton* AdresarButton() const { return m_adresar; }
    // The full address shown (the label may be shortened to fit).
    QString AddressText() const { return m_address; }

private:
    void showDetails();
    void openAddressBook();

    TKontaktTyp m_typ = dodavatel;
    bool m_povinny = false;
    TSComboBox* m_combo;
    QLabel* m_lblAdresa;
    QLabel* m_lblIC;
    QLabel* m_lblDIC;
    QPushButton* m_adresar;
    QString m_address;
};
