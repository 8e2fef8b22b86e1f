#include "fees/uPrTabulka.h"

#include <QHeaderView>
#include <QTableWidget>

void PrepareFeeGrid(QTableWidget* grid, const QStringList& headers)
{
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

QTableWidgetItem* FeeCell(const QString& text, bool right)
{
    auto* item = new QTableWidgetItem(text);
    item->setToolTip(text); // a text longer than its column stays readable
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}
