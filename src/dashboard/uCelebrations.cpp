/*
 * Date helpers that the home page and the calendar share for placing stored birthdays and name
 * days in a year.
 */
#include "dashboard/uCelebrations.h"

#include "core/uProject.h"

QString CalendarRegKey()
{
    // Without a project the default key is used.
    return (Project() ? Project()->RegKey : QStringLiteral("Software\\Talbreck\\ZUNO")) + QStringLiteral("\\Kalendar");
}

QDate CelebrationInYear(const QDate& stored, int year)
{
    const int day = stored.month() == 2 && stored.day() == 29 && !QDate::isLeapYear(year) ? 28 : stored.day();
    return QDate(year, stored.month(), day);
}

QDate NextCelebration(const QDate& stored, const QDate& from)
{
    const QDate thisYear = CelebrationInYear(stored, from.year());
    return thisYear >= from ? thisYear : CelebrationInYear(stored, from.year() + 1);
}

QDate CelebratedDay(int day, int month)
{
    // 2000 is a leap year, so 29 February is valid here.
    return QDate(2000, month, day);
}
