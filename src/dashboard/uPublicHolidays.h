#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The Czech public holidays and other days off of a year, as the law on
// state holidays names them; Good Friday since 2016, Easter Monday always.
struct TPublicHoliday
{
    QDate day;
    QString name;
};

// Easter Sunday of a Gregorian year.
QDate EasterSunday(int year);
// The year's holidays in the order of their days.
QList<TPublicHoliday> PublicHolidays(int year);
// The holidays from..to (both included, over a year's end too).
QList<TPublicHoliday> PublicHolidays(const QDate& from, const QDate& to);
