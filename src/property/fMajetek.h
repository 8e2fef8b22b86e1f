#pragma once

#include "core/Money.h"
#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmMajetekFiltr; }
class QLabel;

// "Majetek": the property items by name, class, location, way of
// acquisition, state, green card and first acquisition date, with the total
// price of the items listed; items are opened, created, deleted with their
// numbers and links, and printed.
class TfrmMajetek : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmMajetek(QWidget* parent = nullptr);
    ~TfrmMajetek() override;

    // Refreshes the code lists (the default filter at the first opening), then searches.
    void Open();
    void FillFilters();
    // The total price of the items listed.
    Money Total() const { return m_total; }

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    TSFormDetail* DetailForm() override;
    int OpenDetail(qint64& id) override;
    void DeleteRecord(qint64 id) override;
    QString DeleteQuestion(const QString& caption) const override;
    void Tisk() override;
    void RowSelected(int row) override;

private:
    void showTotal();

    std::unique_ptr<Ui::TfrmMajetekFiltr> ui;
    QLabel* lblCelkem = nullptr;
    Money m_total;
    bool m_opened = false;
    int m_disposedColumn = -1;
};
