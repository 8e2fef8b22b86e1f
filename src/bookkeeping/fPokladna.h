#pragma once

#include "bookkeeping/uDokladList.h"

#include <memory>

namespace Ui { class TfrmPokladnaFiltr; }

// "Pokladna": the cash documents of the current year by text and agenda,
// with receipts, expenses and their difference.
class TfrmPokladna : public TfrmDokladList
{
    Q_OBJECT

public:
    explicit TfrmPokladna(QWidget* parent = nullptr);
    ~TfrmPokladna() override;

    QAction* actVydaj = nullptr;

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    TfrmDokladDetail* Detail() override;
    QString NewAgenda() const override;
    void DeleteRecord(qint64 id) override;
    void Tisk() override;

private:
    std::unique_ptr<Ui::TfrmPokladnaFiltr> ui;
};
