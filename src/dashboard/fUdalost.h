#pragma once

#include "ui/SFormDetail.h"

#include <QDate>
#include <memory>

namespace Ui { class TfrmUdalost; }

// "Událost": an entry of the calendar other than a birthday, a name day or
// an event — a day or a range of days, a kind, a name and a note.
class TfrmUdalost : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmUdalost(QWidget* parent = nullptr);
    ~TfrmUdalost() override;

    // Prepares a new entry for the days from..to (an invalid `from`: today).
    void PrepareNew(const QDate& from, const QDate& to);
    // "&Smazat": asks, deletes on Yes and closes with OK either way.
    void Smazat();
    void Tisk();

protected:
    void FillPickers() override;
    void LoadData() override;
    void ClearData() override;
    bool SaveData() override;

private:
    void endRule();

    std::unique_ptr<Ui::TfrmUdalost> ui;
};

// Opens the entry `id` (0: a new one for the days from..to); the modal result.
int EditCalendarEntry(QWidget* parent, qint64 id, const QDate& from, const QDate& to);
