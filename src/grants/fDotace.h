#pragma once

#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmDotaceFiltr; }

// "Dotace": the grants of the current bookkeeping year by name, with their
// revenues, costs and difference.
class TfrmDotace : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmDotace(QWidget* parent = nullptr);
    ~TfrmDotace() override;

    void Open();

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    TSFormDetail* DetailForm() override;
    void DeleteRecord(qint64 id) override;
    QString DeleteQuestion(const QString& caption) const override;
    void RowSelected(int row) override;
    void Tisk() override;

private:
    std::unique_ptr<Ui::TfrmDotaceFiltr> ui;
    bool m_opened = false;
};
