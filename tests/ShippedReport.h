#pragma once

#include "reports/uReportData.h"

#include <QList>
#include <QPair>
#include <QString>

// What a module window hands to the program's printing: caught instead of
// shown, so that a test can look at it.
struct TCaughtPrint
{
    QString group;
    TReportDataList dataSets;
    // The window's own report variables (name, expression), when it sets any.
    QList<QPair<QString, QString>> variables;
};

// Offers the program's "Print" and "PrintWithVariables" services, which keep
// what they are handed in `caught`.
void CatchPrints(TCaughtPrint& caught);

// The text of every page of a template shipped in data/report, prepared over
// the data sets a window handed and the organisation's "dsOficiality", with
// the standard variables (DatumTisk 11.12.2026, ROK 2026, DATADIR). With
// `pdfFile` the pages are also written there.
QString RenderShippedReport(const QString& file, const TReportDataList& dataSets, const QString& dataDir,
                            const QString& pdfFile = {}, const QList<QPair<QString, QString>>& variables = {});
