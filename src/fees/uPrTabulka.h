#pragma once

#include <QStringList>

class QTableWidget;
class QTableWidgetItem;

// The read-only tables of the fees' windows: whole rows selected, the last
// column stretched, no row numbers.
void PrepareFeeGrid(QTableWidget* grid, const QStringList& headers);
// A cell's text, right-aligned for amounts, the whole text its tooltip.
QTableWidgetItem* FeeCell(const QString& text, bool right = false);
