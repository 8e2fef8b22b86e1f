#pragma once

#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmSmlouvyFiltr; }

// "Smlouvy": the contracts on travel compensation by text and date of signature.
class TfrmSmlouvy : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmSmlouvy(QWidget* parent = nullptr);
    ~TfrmSmlouvy() override;

    void Open();

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    TSFormDetail* DetailForm() override;
    void DeleteRecord(qint64 id) override;
    void Tisk() override;
    void RowSelected(int row) override;

private:
    std::unique_ptr<Ui::TfrmSmlouvyFiltr> ui;
    bool m_opened = false;
};
