#pragma once

#include "ui/SForm.h"

#include <QDate>
#include <memory>

namespace Ui { class TfrmMajVyradit; }

// "Vyřadit majetek": the date (today at every opening) and the note of a
// disposal; the caller reads both after "Vyřadit".
class TfrmMajVyradit : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmMajVyradit(QWidget* parent = nullptr);
    ~TfrmMajVyradit() override;

    int Open();
    QDate Datum() const;
    QString Poznamka() const;

private:
    std::unique_ptr<Ui::TfrmMajVyradit> ui;
};
