#pragma once

#include <QString>

// A fictitious club for a newcomer to look at: members with parents,
// addresses and categories, events with participants and photographs, the
// calendar's other entries, the address book and a year of tax records.
// Every name is invented and every birth number valid.
struct TDemoSummary
{
    int members = 0;
    int parents = 0;
    int events = 0;
    int participants = 0;
    int photos = 0;
    int contacts = 0;
    int entries = 0;
    int taxRows = 0;
    int items = 0;
};

// Fills an empty database, all in one transaction; the pictures go under
// `photoFolder` (one folder per event). Raises TTalbreckException with a
// message for the user when the register already holds people.
TDemoSummary FillDemoData(const QString& photoFolder, int seed = 2026);

// A valid ten-digit birth number for the date (women have 50 added to the
// month); `serial` picks one of the valid endings.
QString DemoBirthNumber(int year, int month, int day, bool woman, int serial);
