#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmUcetNovy; }

// "Založení pokladny, banky": the name and kind of a new book.
class TfrmUcetNovy : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmUcetNovy(QWidget* parent = nullptr);
    ~TfrmUcetNovy() override;

    // mrOK with the name and the type ("B" bank, "P" cash book).
    int AskUcet(QString& name, QString& typ);

private:
    std::unique_ptr<Ui::TfrmUcetNovy> ui;
};
