#pragma once

#include "ui/SForm.h"

#include <QList>

#include <memory>

namespace Ui { class TfrmNovinky; }

// "E-mail s novinkami": a subject and a text sent to the people of the
// member list who agreed to the club's news by e-mail.
class TfrmNovinky : public TSForm
{
    Q_OBJECT

public:
    TfrmNovinky(const QList<qint64>& memberIds, QWidget* parent = nullptr);
    ~TfrmNovinky() override;

    // Checks the message, sends it and tells the result; true when it was sent.
    bool Odeslat();

private:
    std::unique_ptr<Ui::TfrmNovinky> ui;
    QList<qint64> m_ids;
};
