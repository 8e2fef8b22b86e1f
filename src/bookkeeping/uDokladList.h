#pragma once

#include "core/Money.h"
#include "ui/SFormList.h"

class QLabel;
class TfrmDokladDetail;

// The frame the bookkeeping's document lists share: the agenda icon of each
// row, negative amounts in blue, receipts and expenses of the rows shown in
// the status bar with the current year, new documents refused while the
// year is closed, deletion allowed where the database allows it, and the
// balances of the navigation bar refreshed after every search.
class TfrmDokladList : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmDokladList(QWidget* parent = nullptr);
    ~TfrmDokladList() override;

    // The default filter at the first opening, then a search.
    void Open();
    Money Prijmy() const { return m_prijmy; }
    Money Vydaje() const { return m_vydaje; }
    // Opens a new document of the agenda and searches after OK.
    void NewDoklad(const QString& agenda);
    QLabel* StatusPanel(int index) const { return m_panels.value(index); }

protected:
    // The column of the amount (drawn blue when negative, summed).
    int AmountColumn = 3;
    // Status texts after the count, one label each: by default receipts,
    // expenses, their difference and the current year.
    virtual QStringList StatusTexts() const;
    // "Příjem" (the new-document action, Ctrl+N) and "Výdaj" (Ctrl+M, a new
    // document of `expenseAgenda`) of the cash and bank lists.
    QAction* AddReceiptExpenseActions(const QString& receiptHint, const QString& expenseHint, const QString& expenseAgenda);
    // The detail window of the documents and the agenda a new one gets.
    virtual TfrmDokladDetail* Detail() = 0;
    virtual QString NewAgenda() const = 0;
    int OpenDetail(qint64& id) override;
    void RowSelected(int row) override;
    // Sets up the list: icons, colours, totals; the window calls it after its columns.
    void SetupList();
    // After each fill: totals, status, the lock of the year, the balances.
    virtual void AfterFill();
    void AddStatusPanels(int count);

    QString m_newAgenda;
    Money m_prijmy;
    Money m_vydaje;

private:
    QList<QLabel*> m_panels;
    bool m_opened = false;
};
