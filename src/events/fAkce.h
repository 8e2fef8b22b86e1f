#pragma once

#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmAkceFiltr; }
class TfrmAkceDetail;

// "Akce": the club's events of one year or of all years, at one place or
// everywhere, opened in the event window, created, deleted and printed
// with their participants.
class TfrmAkce : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmAkce(QWidget* parent = nullptr);
    ~TfrmAkce() override;

    // Refreshes the filter choices (the default filter at the first opening), then searches.
    void Open();
    // The places and years offered, keeping the choice.
    void FillFilters();
    // The period of the chosen year: 1 January .. 31 December, both Null for "vše".
    QVariant PeriodFrom() const;
    QVariant PeriodTo() const;

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    TSFormDetail* DetailForm() override;
    int OpenDetail(qint64& id) override;
    void DeleteRecord(qint64 id) override;
    void Tisk() override;
    void RowSelected(int row) override;

private:
    std::unique_ptr<Ui::TfrmAkceFiltr> ui;
    QAction* mnuRozpocetPU;
    bool m_opened = false;
};

// The year the lists start with: the current year of the bookkeeping or of
// the tax records, by the switches that are on, else this year.
int EventsReportYear();
