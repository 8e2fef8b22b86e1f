#pragma once

#include "reports/uReportData.h"

#include <QDate>
#include <QString>

class QWidget;

// The report group of the general forms (the club's overview sheets): the
// main window's name, as the forms have always been registered.
inline const QString kGeneralFormsGroup = QStringLiteral("frmMain");

// The data sets of the general forms for the year and the as-of date chosen
// (either invalid when switched off): dsClenove (the active members),
// dsKategorie (one row of member counts per category), dsAkce (the events
// of the year, all without a year) and dsMajetek (the items with a green
// card held on the date, today's without one).
void GeneralFormsDataSets(TReportDataList& dataSets, const QDate& year, const QDate& date);

// "Formuláře": the report window with its year and date choosers.
int PrintGeneralForms(QWidget* owner);
