#pragma once

#include "bookkeeping/uDokladList.h"

#include <memory>

namespace Ui { class TfrmBankaFiltr; }

// "Banka": the bank documents of the current year by text, statement and agenda,
// with receipts, expenses and their difference.
class TfrmBanka : public TfrmDokladList
{
    Q_OBJECT

public:
    explicit TfrmBanka(QWidget* parent = nullptr);
    ~TfrmBanka() override;

    QAction* actVydaj = nullptr;

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    TfrmDokladDetail* Detail() override;
    QString NewAgenda() const override;
    void DeleteRecord(qint64 id) override;
    void Tisk() override;
    int OpenDetail(qint64& id) override;

private:
    void fillVypis();

    std::unique_ptr<Ui::TfrmBankaFiltr> ui;
};
