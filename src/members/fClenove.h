#pragma once

#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmClenoveFiltr; }

// "Seznam členů": people of the register found by text, category, event,
// age and membership, opened in the member window, deleted and printed.
class TfrmClenove : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmClenove(QWidget* parent = nullptr);
    ~TfrmClenove() override;

    // Refreshes the filter choices and the caption of the user column, then searches.
    void Open();
    // The caption of the members' own column as the settings name it.
    void ShowColumnCaptions();

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    int OpenDetail(qint64& id) override;
    void DeleteRecord(qint64 id) override;
    void Tisk() override;
    QString DeleteQuestion(const QString& caption) const override;

private:
    std::unique_ptr<Ui::TfrmClenoveFiltr> ui;
};
