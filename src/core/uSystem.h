#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>

#include "core/Money.h"

// Program-wide utility routines. Texts are always in the fixed Czech form,
// whatever the system locale.

// Folder of the running program, with a trailing slash.
QString ExeDir();
// Tests point the program folder elsewhere; an empty text restores the real one.
void SetExeDirForTesting(const QString& dir);
// File name without folder and extension.
QString FileBaseName(const QString& path);

// "major.minor.patch.build" of this program.
QString VersionText();

struct TVersion
{
    int Verze = 0;
    int Podverze = 0;
    auto operator<=>(const TVersion&) const = default;
};
QString VersionToText(const TVersion& v);

// "1 234,50" (+ " Kč" with currency); empty for zero unless showZero.
QString MoneyToText(const Money& value, bool withCurrency = false, bool showZero = true);
QString DateToText(const QDate& d);          // dd.mm.yyyy
QString DateTimeToText(const QDateTime& d);  // dd.mm.yyyy hh:nn
// A number with up to fifteen significant digits and a decimal comma, whole
// numbers without decimals ("2015", "1,5"); empty for NaN and infinity.
QString DecimalCommaText(double value);
// The text a list or a report shows for a value: empty for null, Money as
// MoneyToText, dates and date-times as above, decimal numbers with a decimal
// comma, anything else as QVariant gives it.
QString ValueToText(const QVariant& value);
// Reads "d.m.yyyy" (blanks allowed after the dots); raises TTalbreckException on anything else.
QDate TextToDate(const QString& s);
// Whole minutes between two moments, rounded to the nearest minute.
qint64 MinutesBetween(const QDateTime& a, const QDateTime& b);
QString ZeroPad(const QString& text, int width);
// A count with the Czech form of its word: "1 pohyb", "3 pohyby", "5 pohybů",
// "0 pohybů"; the forms in UTF-8 ("vytištěný dopis", …).
QString CountOf(qint64 n, const char* one, const char* few, const char* many);

// Day numbers: whole days since 30 December 1899 (1 January 2009 is 39814).
int DayNumber(const QDate& d);
QDate DayNumberToDate(int dayNumber);

// Opens a file or address with the desktop's handler; false when nothing could open it.
bool ShellOpen(const QString& fileOrUrl);
// Opens a local web page (the guide) in the browser; false when there is none.
bool OpenPage(const QString& file);
// Whether a web browser is there to open a page ($BROWSER, x-www-browser or
// the desktop's handler of text/html).
bool HasWebBrowser();
// Tests catch what would be opened; an empty handler restores the desktop's.
void SetShellOpenHandler(std::function<bool(const QString&)> handler);
// A new folder for one error report in the temporary folder, readable by its
// owner only (0700), under a name no other report has even in the same
// second ("ZUNO-hlaseni-<time>-<random>"). Empty when it cannot be made.
QString MakeReportFolder();
// True for a folder made by MakeReportFolder: a report may take it over.
bool IsReportFolder(const QString& folder);
// The whole screen as "screenshot.png" (0600) in a new report folder; returns
// its path, empty when there is no screen or the file cannot be written.
QString TakeScreenshot();
