#pragma once

#include "bookkeeping/uDokladList.h"

#include <memory>

namespace Ui { class TfrmFAFiltr; }

// "Faktury vydané" / "Faktury přijaté": one window for either agenda, the
// invoices of the current year by partner and text, with their amounts,
// what is paid and what remains.
class TfrmFA : public TfrmDokladList
{
    Q_OBJECT

public:
    explicit TfrmFA(QWidget* parent = nullptr);
    ~TfrmFA() override;

    // Shows the invoices of the agenda ("FAV" or "FAP").
    void ShowAgenda(const QString& agenda);
    QString Agenda() const { return m_agenda; }
    Money Castka() const { return m_castka; }
    Money Uhrazeno() const { return m_uhrazeno; }

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    TfrmDokladDetail* Detail() override;
    QString NewAgenda() const override { return m_agenda; }
    void DeleteRecord(qint64 id) override;
    void Tisk() override;
    void AfterFill() override;
    QStringList StatusTexts() const override;

private:
    std::unique_ptr<Ui::TfrmFAFiltr> ui;
    QString m_agenda = QStringLiteral("FAV");
    Money m_castka;
    Money m_uhrazeno;
};
