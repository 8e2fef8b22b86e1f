#pragma once

#include "core/Money.h"
#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmDenikFiltr; }
class QLabel;

// "Účetní deník": every journal line of the current year by document,
// text, event, account, centre, dates and amount; with an account chosen,
// its debit and credit totals and balance. New documents of any agenda,
// the document of a line, the correction of one line, the line's event and
// its budget open from here.
class TfrmDenik : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmDenik(QWidget* parent = nullptr);
    ~TfrmDenik() override;

    // Refreshes the event and centre filters (the default filter at the first opening), then searches.
    void Open();
    // The journal of one account (the state of the bookkeeping's "Detail").
    void ShowUcet(const QString& ucet);

    QAction* actOpravit = nullptr;
    QAction* actAkce = nullptr;
    QAction* actRozpocet = nullptr;
    Money TotalMD() const { return m_md; }
    Money TotalD() const { return m_d; }
    QLabel* StatusPanel(int index) const { return m_panels.value(index); }

    void Opravit();

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    int OpenDetail(qint64& id) override;
    void RowSelected(int row) override;
    void Tisk() override;

private:
    void fillFilters();
    void afterFill();
    QVariant account() const;

    std::unique_ptr<Ui::TfrmDenikFiltr> ui;
    QList<QLabel*> m_panels;
    Money m_md;
    Money m_d;
    QVariant m_akce;
    bool m_opened = false;
};
