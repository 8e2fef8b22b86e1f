#pragma once

#include "reports/uReportData.h"
#include "reports/uWorkbook.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class QWidget;

// The report engine, its windows and the spreadsheet reader and writer live
// in a library of their own (with the script engine, printing and the zip
// code they need), which the program opens the first time a report is
// printed or a workbook read: the start does not pay for them.

// Variables every report knows ("Org", "ROK", "DatumTisk"), as name and
// value literal; the report window sets them before the window's own callback.
using TReportVariables = QList<QPair<QString, QString>>;

// What the reports library offers the rest of the program.
struct TReportsApi
{
    // Opens the report window for the group with the data sets (the window
    // owns them); returns its modal result.
    int (*showReportWindow)(QWidget* owner, const QString& group, TReportDataList dataSets, const TReportVariables& variables,
                            TReportVariablesCallback callback, TReportDataPtr tableA, TReportDataPtr tableB);
    // The report window kept for the run (made on first use), and its end.
    QWidget* (*reportWindow)();
    void (*releaseReportWindow)();
    // The cells of one sheet of a workbook; raises TTalbreckException with a
    // message for the user when the file or sheet cannot be read.
    TWorkbookSheet (*readWorkbookSheet)(const QString& fileName, const QString& sheet);
    // Shows the year and date chooser of the report window, set to these,
    // at the next opening; the report then gets ROK and DatumTisk from it.
    void (*presetReportFilter)(const QDate& year, const QDate& date);
    // Prepares a template file over the data sets and variables, with no
    // window, and writes it as a PDF file. Raises TTalbreckException when
    // the template cannot be read or run or the file cannot be written.
    void (*exportPdf)(const QString& templateFile, TReportDataList dataSets, const TReportVariables& variables,
                      const QString& pdfFile);
};

// The reports library, opened on first use. Raises TTalbreckException when it
// cannot be opened (a broken installation).
const TReportsApi& ReportsApi();
// Whether the library has been opened in this process.
bool ReportsLoaded();

// The name of the entry the reports library exports.
#define ZUNO_REPORTS_ENTRY "zuno_reports_api"
