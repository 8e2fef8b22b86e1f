#pragma once

#include "ui/SFormDetail.h"

#include <memory>

namespace Ui { class TfrmDotaceDetail; }

// "Dotace": one grant — its name and date in the current bookkeeping year,
// what it received and what it paid (for one event or all), the expense
// kinds it paid and the journal lines it covers, each opening its document.
class TfrmDotaceDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmDotaceDetail(QWidget* parent = nullptr);
    ~TfrmDotaceDetail() override;

    void Tisk();

protected:
    void LoadData() override;
    bool SaveData() override;
    void FillPickers() override;
    void ClearData() override;

private:
    std::unique_ptr<Ui::TfrmDotaceDetail> ui;
};
