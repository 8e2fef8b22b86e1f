#pragma once

#include "ui/SFormDetail.h"

#include <memory>

namespace Ui { class TfrmAutoDetail; }

// "Vozidlo": a vehicle of the register with its holder, a member of age.
// A holder stored earlier who no longer qualifies stays shown and kept.
class TfrmAutoDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmAutoDetail(QWidget* parent = nullptr);
    ~TfrmAutoDetail() override;

protected:
    void FillPickers() override;
    void LoadData() override;
    void ClearData() override;
    bool SaveData() override;
    void showEvent(QShowEvent* event) override;

private:
    void Tisk();

    std::unique_ptr<Ui::TfrmAutoDetail> ui;
};
