#pragma once

#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmPrikazFiltr; }

// "Cestovní příkazy": the travel orders by place and date of declaration.
class TfrmPrikaz : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmPrikaz(QWidget* parent = nullptr);
    ~TfrmPrikaz() override;

    // Fills the places (the default filter at the first opening), then searches.
    void Open();
    void Vyuctovani();
    QAction* actVyuctovani;

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    int OpenDetail(qint64& id) override;
    void DeleteRecord(qint64 id) override;
    // A saved record dated outside the dates filtered shows: the date limits go.
    bool WidenFilterFor(qint64 id) override;
    QString DeleteQuestion(const QString& caption) const override;
    void Tisk() override;
    void RowSelected(int row) override;

private:
    void fillPlaces();

    std::unique_ptr<Ui::TfrmPrikazFiltr> ui;
    bool m_opened = false;
};
