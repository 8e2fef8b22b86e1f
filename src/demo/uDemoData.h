#pragma once

#include <QString>

// A fictitious club for a newcomer to look at: members with parents,
// addresses and categories, events with participants and photographs, the
// calendar's other entries, the address book, a year of tax records and,
// when the bookkeeping has no year yet, a year of double-entry bookkeeping
// (books, monthly bank statements, documents with their journal lines,
// invoices with their payments, grants with their shares). Every name is
// invented and every birth number valid.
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
    // The double-entry bookkeeping (all zero when the database had a year).
    int documents = 0; // every document but the opening balances
    int journalLines = 0;
    int invoices = 0;
    int payments = 0;
    int statements = 0;
    int grants = 0;
    int grantShares = 0;
};

// Fills an empty database, all in one transaction; the pictures go under
// `photoFolder` (one folder per event). Raises TTalbreckException with a
// message for the user when the register already holds people.
TDemoSummary FillDemoData(const QString& photoFolder, int seed = 2026);

// A valid ten-digit birth number for the date (women have 50 added to the
// month); `serial` picks one of the valid endings.
QString DemoBirthNumber(int year, int month, int day, bool woman, int serial);
