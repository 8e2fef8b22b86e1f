#pragma once

#include <QDate>
#include <QString>

// What the home page and the calendar share: the registry key of the
// calendar's switches, and the day a birthday or name day is kept.

// RegKey + "\Kalendar": the four switches of the calendar, read by both.
QString CalendarRegKey();

// The day and month of `stored` in `year`; 29 February is kept by
// 28 February in a year without it.
QDate CelebrationInYear(const QDate& stored, int year);

// The first time the day and month of `stored` come on or after `from`.
QDate NextCelebration(const QDate& stored, const QDate& from);

// The day and month a celebrants' row (Den_Oslavy, Mesic_Oslavy) celebrates,
// in a leap year, so that 29 February survives until it is placed in a year.
QDate CelebratedDay(int day, int month);
