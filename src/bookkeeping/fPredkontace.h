#pragma once

#include "ui/SFormList.h"

#include <memory>

namespace Ui { class TfrmPredkontaceFiltr; }

// "Předkontace": the named pairs of accounts offered for each agenda. An
// account missing from the current chart is marked red in a grey row.
class TfrmPredkontace : public TSFormList
{
    Q_OBJECT

public:
    explicit TfrmPredkontace(QWidget* parent = nullptr);
    ~TfrmPredkontace() override;

    // Refills the agendas, the default filter on the first showing, searches and shows modally.
    int ShowPredkontace();
    // What ShowPredkontace does before the window appears.
    void Prepare();

protected:
    QString SearchSQL() override;
    void DefaultFilter() override;
    int OpenDetail(qint64& id) override;
    void DeleteRecord(qint64 id) override;
    QString DeleteQuestion(const QString& caption) const override;
    void Tisk() override;

private:
    std::unique_ptr<Ui::TfrmPredkontaceFiltr> ui;
    bool m_filtered = false;
};
