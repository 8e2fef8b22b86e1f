#pragma once

#include "property/uMajetek.h"
#include "ui/SFormDetail.h"

#include <QHash>
#include <memory>

namespace Ui { class TfrmMaj; }

// "Majetek": one property item with its price (pieces × unit price, exact),
// code lists, kind, green card, inventory numbers, note and linked
// tax-record rows. Split and disposal work on the checked inventory numbers;
// a disposed item is read-only but may be restored and printed. After a
// split or a restore the window answers OK even to "Storno", so the list
// reloads.
class TfrmMaj : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmMaj(QWidget* parent = nullptr);
    ~TfrmMaj() override;

    bool Disposed() const { return m_disposed; }
    bool Changed() const { return m_changed; }

    void Rozdelit();
    void Vyradit();
    void Obnovit();
    void Tisk();
    void PridatRadek();
    void OdebratRadek();
    void OznacVse();

    void reject() override;

protected:
    void FillPickers() override;
    void LoadData() override;
    bool SaveData() override;
    void ClearData() override;
    void showEvent(QShowEvent* event) override;

private:
    TMajetekData editorValues();
    QVariantList checkedNumbers() const;
    void numberSelection();
    void loadRows();
    void rowSelected();
    void openRow(bool linked);
    void setEditorsEnabled(bool enabled);
    void totalFromUnit();
    void unitFromTotal();
    void wayChosen();
    bool save(bool askLimit);

    std::unique_ptr<Ui::TfrmMaj> ui;
    bool m_disposed = false;
    bool m_changed = false;
    bool m_loading = false;
    QHash<qint64, int> m_rowYear; // the tax year of each row offered or linked
};
