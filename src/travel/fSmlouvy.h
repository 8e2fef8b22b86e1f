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
    // A saved record dated outside the dates filtered shows: the date limits go.
    bool WidenFilterFor(qint64 id) override;
    // Asks by the record's name (the list's first column is its date).
    QString DeleteQuestion(const QString& caption) const override;
    void Tisk() override;
    void RowSelected(int row) override;

private:
    std::unique_ptr<Ui::TfrmSmlouvyFiltr> ui;
    bool m_opened = false;
};
