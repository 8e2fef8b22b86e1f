#pragma once

#include "reports/uReportData.h"

#include <QDate>
#include <QString>
#include <QVariant>

class QWidget;

// The inputs of one accounting report: Null for an input not given.
struct TFormularInput
{
    QString report;      // "frmDenik_Rozvaha"
    QVariant ucet;       // account text
    QDate od;            // date from (invalid: none)
    QDate do_;           // date to (invalid: none)
    QVariant akce;       // event ID
    QVariant stredisko;  // centre ID
    QDate datumTisk;     // print date (invalid: today)
    QVariant kniha;      // book ID
    QVariant rok;        // the year (Null: the current bookkeeping year)
};

// The data sets of the report: one or two per report; a report of master
// and detail gets both results copied into in-memory tables named "ds" +
// the result's name without "tmp", joined in the template by their key.
// A report the bookkeeping does not know gets none.
TReportDataList FormularData(const TFormularInput& input);

// The input for another year: the year set, the dates moved by as many years.
TFormularInput FormularInputForYear(const TFormularInput& input, int year);

// Builds the data sets and prints the report under its name with the print
// date, the data folder and the report year as variables; the report
// window's year chooser builds them anew for the year chosen.
int PrintFormular(QWidget* owner, const TFormularInput& input);
