#pragma once

#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmUctovaOsnovaFiltr; }

// "Účtová osnova": the chart of accounts of a bookkeeping year, filtered by
// account number or name and by kind of expense. A closed year's chart is
// read-only: nothing can be added, edited or deleted from here.
class TfrmUctovaOsnova : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmUctovaOsnova(QWidget* parent = nullptr);
    ~TfrmUctovaOsnova() override;

    QAction* actAnalytika = nullptr;

    // The default filter on the first showing; then searches and shows the window modally.
    int ShowOsnova();
    // Fills the window (the default filter on the first call) and searches, without showing it.
    void Prepare();

    // "Syntetika": a synthetic account chosen from the list joins the year's chart.
    void Syntetika();
    // "Analytika": a new analytic account under the selected one.
    void Analytika();
    // The year the filter shows (Null when there is none).
    QVariant SelectedRok() const;

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    int OpenDetail(qint64& id) override;
    void DeleteRecord(qint64 id) override;
    QString DeleteQuestion(const QString& caption) const override;
    void Tisk() override;
    void RowSelected(int row) override;

private:
    std::unique_ptr<Ui::TfrmUctovaOsnovaFiltr> ui;
    bool m_filtered = false;
    // The selected synthetic account is used by journal lines: ask before it gets analytic accounts.
    bool m_askAnal = false;
};
