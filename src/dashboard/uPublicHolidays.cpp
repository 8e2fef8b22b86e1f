/*
 * Lists the Czech public holidays of a year: the fixed days plus Good Friday and Easter Monday,
 * both counted from Easter Sunday, sorted by day. The range overload takes each year the range
 * touches and keeps the days inside from..to.
 */
#include "dashboard/uPublicHolidays.h"

#include <algorithm>

QDate EasterSunday(int year)
{
    // The anonymous Gregorian computus.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2024: a=10, h=4, l=5 and m=0, so h+l−7m+114 = 123. The month is 123/31 = 3 and the day
    // is 123%31+1 = 31, which gives 31 March.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QList<TPublicHoliday> PublicHolidays(int year)
{
    QList<TPublicHoliday> days{
        {QDate(year, 1, 1), QStringLiteral("Den obnovy samostatného českého státu, Nový rok")},
        {QDate(year, 5, 1), QStringLiteral("Svátek práce")},
        {QDate(year, 5, 8), QStringLiteral("Den vítězství")},
        {QDate(year, 7, 5), QStringLiteral("Den slovanských věrozvěstů Cyrila a Metoděje")},
        {QDate(year, 7, 6), QStringLiteral("Den upálení mistra Jana Husa")},
        {QDate(year, 9, 28), QStringLiteral("Den české státnosti")},
        {QDate(year, 10, 28), QStringLiteral("Den vzniku samostatného československého státu")},
        {QDate(year, 11, 17), QStringLiteral("Den boje za svobodu a demokracii")},
        {QDate(year, 12, 24), QStringLiteral("Štědrý den")},
        {QDate(year, 12, 25), QStringLiteral("1. svátek vánoční")},
        {QDate(year, 12, 26), QStringLiteral("2. svátek vánoční")},
    };
    const QDate easter = EasterSunday(year);
    // Good Friday, two days before Easter, is added only from 2016 on.
    if (year >= 2016)
        days.append({easter.addDays(-2), QStringLiteral("Velký pátek")});
    days.append({easter.addDays(1), QStringLiteral("Velikonoční pondělí")});
    // The Easter days fall between fixed ones, so the list is sorted to keep the days in order.
    std::sort(days.begin(), days.end(), [](const TPublicHoliday& a, const TPublicHoliday& b) { return a.day < b.day; });
    return days;
}

QList<TPublicHoliday> PublicHolidays(const QDate& from, const QDate& to)
{
    QList<TPublicHoliday> days;
    // A from after to also yields nothing, because no day lies within both bounds.
    if (!from.isValid() || !to.isValid())
        return days;
    // Every year the range touches is computed whole and then filtered, so 20 Dec..5 Jan includes
    // both Christmas and New Year.
    for (int year = from.year(); year <= to.year(); ++year)
        for (const TPublicHoliday& h : PublicHolidays(year))
            if (h.day >= from && h.day <= to)
                days.append(h);
    return days;
}
