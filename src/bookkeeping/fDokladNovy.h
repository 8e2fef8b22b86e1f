#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmDokladNovy; }

// "Nový doklad": the agenda of a new document, then its window.
class TfrmDokladNovy : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmDokladNovy(QWidget* parent = nullptr);
    ~TfrmDokladNovy() override;

    // Fills the agendas, the last one chosen selected (without showing).
    void Prepare();
    // Prepare, then the chooser; the modal result of the document window it opened.
    int NewDoklad();
    // Opens the window of the selected agenda; its modal result.
    int Zalozit();
    QString SelectedAgenda() const;

private:
    std::unique_ptr<Ui::TfrmDokladNovy> ui;
    QStringList m_agendas;
    int m_result = 0;
};
