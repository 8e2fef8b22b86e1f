#pragma once

#include "bookkeeping/uDokladList.h"

// "Interní doklady": the internal documents of the current year.
class TfrmIntDoklad : public TfrmDokladList
{
    Q_OBJECT

public:
    explicit TfrmIntDoklad(QWidget* parent = nullptr);
    ~TfrmIntDoklad() override;

protected:
    QString SearchSQL() override;
    TfrmDokladDetail* Detail() override;
    QString NewAgenda() const override;
    void DeleteRecord(qint64 id) override;
    void Tisk() override;
    QStringList StatusTexts() const override;
};
