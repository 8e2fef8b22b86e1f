#pragma once

#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmJizdaFiltr; }

// "Knihy jízd": the car log books by date.
class TfrmJizda : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmJizda(QWidget* parent = nullptr);
    ~TfrmJizda() override;

    void Open();
    void Vyuctovani();
    QAction* actVyuctovani;

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    int OpenDetail(qint64& id) override;
    void DeleteRecord(qint64 id) override;
    // Asks by the record's name (the list's first column is its date).
    QString DeleteQuestion(const QString& caption) const override;
    void Tisk() override;

private:
    std::unique_ptr<Ui::TfrmJizdaFiltr> ui;
    bool m_opened = false;
};
