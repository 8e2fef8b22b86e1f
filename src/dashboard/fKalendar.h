#pragma once

#include "ui/SForm.h"

#include <QDate>
#include <memory>

namespace Ui { class TfrmKalendar; }
class TYearPlanner;

// "Kalendář": a year with the members' name days and birthdays, the events
// and the other calendar entries marked in colours, and the entries of the
// chosen days listed below.
class TfrmKalendar : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmKalendar(QWidget* parent = nullptr);
    ~TfrmKalendar() override;

    // Shows the current year.
    void ShowCalendar();
    // Marks the shown year anew by the four switches (kept per user).
    void PaintYear();
    // Lists the entries of the days from..to.
    void ListRange(const QDate& from, const QDate& to);
    // Opens the selected entry of the list; repaints after OK.
    void OpenSelected();
    // "&Nová událost" for the selected days.
    void NewEntry();

    TYearPlanner* Planner() const;

private:
    void readSwitches();
    void writeSwitches();
    void updateDetail();

    std::unique_ptr<Ui::TfrmKalendar> ui;
};
