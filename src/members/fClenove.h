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
    // The consents' filter: "vše", then each kind as given and as not given.
    void fillConsents();
    // The photographs of the people listed, of those who agreed to publishing them.
    void exportPhotos();
    // The club's news by e-mail to the people listed who agreed to it.
    void sendNews();
    QList<qint64> listedIds() const;

    std::unique_ptr<Ui::TfrmClenoveFiltr> ui;
    QAction* actFotky = nullptr;
    QAction* actNovinky = nullptr;
};
