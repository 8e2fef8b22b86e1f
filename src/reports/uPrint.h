#pragma once

#include "reports/uReportData.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class QWidget;

// Printing from a module window. The application object offers the module
// registry's service "Print" (it adds the organisation's data set and the
// standard variables and opens the report window); module windows print
// through PrintFromWindow without depending on the application object.
using TPrintService = int(QWidget* owner, TReportDataList dataSets, const QString& reportName);

// Hands the data sets to the report window for the group `reportName`
// (empty: the owner window's name). Returns the window's modal result; 0
// when nobody offers printing.
int PrintFromWindow(QWidget* owner, TReportDataList dataSets, const QString& reportName = {});

// Printing with the report window's year chooser shown: `refill` rebuilds
// the data sets for the year and date chosen, before the first run and after
// every change of either. The program offers it as the service "PrintByYear";
// an invalid `year` or `date` leaves the program's report year and date.
using TReportYearRefill = std::function<void(TReportDataList& dataSets, const QDate& year, const QDate& date)>;
using TPrintByYearService = int(QWidget* owner, TReportDataList dataSets, const QString& reportName, TReportYearRefill refill,
                                const QDate& year, const QDate& date);

int PrintFromWindowByYear(QWidget* owner, TReportDataList dataSets, const QString& reportName, TReportYearRefill refill,
                          const QDate& year = {}, const QDate& date = {});

// Printing with report variables of the window's own (name, value; the
// value an expression as the report engine reads it: 'text' or a number),
// set after the standard ones. The program offers it as the service
// "PrintWithVariables".
using TWindowReportVariables = QList<QPair<QString, QString>>;
using TPrintWithVariablesService = int(QWidget* owner, TReportDataList dataSets, const QString& reportName,
                                       const TWindowReportVariables& variables);

int PrintFromWindowWithVariables(QWidget* owner, TReportDataList dataSets, const QString& reportName,
                                 const TWindowReportVariables& variables);
