#pragma once

#include "reports/uReportData.h"

#include <QDate>

class QWidget;
class TModules;

void RegisterModule_taxrecords(TModules& modules);

// The money journal of a year ("Peněžní deník"): its rows (dsPenezniDenik)
// and its opening and closing balances (dsPrevod) for the year chosen.
void RefillMoneyJournal(TReportDataList& dataSets, const QDate& year);
// Opens the report window on the money journal of the current year, with
// the year chooser that prints any other year.
int PrintMoneyJournal(QWidget* owner);
