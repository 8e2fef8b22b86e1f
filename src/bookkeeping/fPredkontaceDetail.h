#pragma once

#include "ui/SFormDetail.h"

#include <memory>

namespace Ui { class TfrmPredkontaceDetail; }

// "Předkontace": one pre-assignment — its agenda, name and the debit and
// credit account. A pair of accounts is stored once per agenda.
class TfrmPredkontaceDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmPredkontaceDetail(QWidget* parent = nullptr);
    ~TfrmPredkontaceDetail() override;

    // Opens the pre-assignment (0 = a new one); the modal result.
    int EditPredkontace(qint64 id);

protected:
    void FillPickers() override;
    void LoadData() override;
    void ClearData() override;
    bool SaveData() override;

private:
    std::unique_ptr<Ui::TfrmPredkontaceDetail> ui;
};
