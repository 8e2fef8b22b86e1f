#pragma once

#include "ui/SFormList.h"

#include <QVariant>
#include <memory>

namespace Ui { class TfrmAdresarFiltr; }
class TfrmAdresarDetail;

// "Adresář": the contacts found by name, type and kind. Without a kind the
// window keeps the contacts (Enter and a double click open one); with the
// kind "dodavatel" or "odberatel" it is the chooser of a document's partner
// ("Vyberte kontakt"; Enter, a double click and "Výběr" choose the contact,
// only that kind and the contacts of no kind are offered).
class TfrmAdresar : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmAdresar(QWidget* parent = nullptr);
    ~TfrmAdresar() override;

    QAction* actVyber;
    QAction* mnuImportClen;

    // Prepares the window for the kind (Null: keeping the contacts) and searches.
    void Open(const QVariant& kind);
    // Null in keeping mode, else "dodavatel" or "odberatel".
    QVariant Kind() const { return m_kind; }
    // The contact chosen by "Výběr"; 0 before.
    qint64 ChosenID() const { return m_chosen; }
    // The contact window the list opens its contacts in.
    TfrmAdresarDetail* DetailWindow();
    // "Import člena": a person of the register chosen, a new contact made from them.
    void ImportClen();

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    int OpenDetail(qint64& id) override;
    void DeleteRecord(qint64 id) override;
    void Tisk() override;
    void RowSelected(int row) override;

private:
    void vyber();

    std::unique_ptr<Ui::TfrmAdresarFiltr> ui;
    TfrmAdresarDetail* m_detail = nullptr;
    QVariant m_kind;
    qint64 m_chosen = 0;
    bool m_opened = false;
};

// Shows the address book modally: kind Null for keeping the contacts,
// "dodavatel" or "odberatel" for choosing a partner. Returns the modal
// result; after OK in choosing mode `id` is the chosen contact's ID.
int PickContact(QWidget* parent, const QVariant& kind, QVariant& id);
