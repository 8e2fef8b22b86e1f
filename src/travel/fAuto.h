#pragma once

#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmAutoFiltr; }

// "Evidence vozidel": the vehicles by make or plate and kind.
class TfrmAuto : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmAuto(QWidget* parent = nullptr);
    ~TfrmAuto() override;

    void Open();

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    TSFormDetail* DetailForm() override;
    void DeleteRecord(qint64 id) override;
    void Tisk() override;
    void RowSelected(int row) override;

private:
    std::unique_ptr<Ui::TfrmAutoFiltr> ui;
    bool m_opened = false;
};
