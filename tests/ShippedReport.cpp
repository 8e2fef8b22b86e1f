/*
 * Lets tests see what a module window sends to printing, and renders shipped report templates to
 * text. CatchPrints replaces the program's two print services with lambdas that store their
 * arguments in a caller-owned TCaughtPrint. A test then passes the caught data sets to
 * RenderShippedReport, which adds the organisation data set, sets fixed variables and joins the
 * prepared pages' text.
 */
#include "ShippedReport.h"

#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportEngine.h"
#include "ui/SForm.h"
#include "ui/uModules.h"

void CatchPrints(TCaughtPrint& caught)
{
    // The lambdas capture `caught` by reference, so it must outlive every print they receive; each
    // print overwrites the last, and a plain print clears variables left by an earlier
    // PrintWithVariables.
    Modules().Provide<TPrintService>(QStringLiteral("Print"), QString(), [&caught](QWidget*, TReportDataList sets, const QString& name) {
        caught.group = name;
        caught.dataSets = std::move(sets);
        caught.variables.clear();
        return int(mrOK);
    });
    Modules().Provide<TPrintWithVariablesService>(
        QStringLiteral("PrintWithVariables"), QString(),
        [&caught](QWidget*, TReportDataList sets, const QString& name, const TWindowReportVariables& variables) {
            caught.group = name;
            caught.dataSets = std::move(sets);
            caught.variables = variables;
            return int(mrOK);
        });
}

QString RenderShippedReport(const QString& file, const TReportDataList& dataSets, const QString& dataDir, const QString& pdfFile,
                            const QList<QPair<QString, QString>>& variables)
{
    TReportEngine engine;
    engine.LoadFromFile(QStringLiteral(ZUNO_REPORT_SOURCE "/") + file);
    // The engine gets raw pointers, kept alive by the caller's list and by `org` until the
    // function returns.
    std::vector<TReportData*> sets;
    for (const auto& d : dataSets)
        sets.push_back(d.get());
    auto org = xReportDataSet(QStringLiteral("dsOficiality"), QStringLiteral("select * from OD_Oficiality_ALL"));
    sets.push_back(org.get());
    engine.SetDataSets(sets);
    // Variable values are report expressions, so literal text goes in single quotes.
    engine.SetVariable(QStringLiteral("DatumTisk"), QStringLiteral("'11.12.2026'"));
    engine.SetVariable(QStringLiteral("ROK"), QStringLiteral("'2026'"));
    engine.SetVariable(QStringLiteral("DATADIR"), SqlQuoted(dataDir));
    for (const auto& [name, value] : variables)
        engine.SetVariable(name, value);
    engine.Prepare();
    QString text;
    for (int page = 0; page < engine.PageCount(); ++page)
        text += engine.PageText(page) + QLatin1Char('\n');
    if (!pdfFile.isEmpty())
        engine.ExportPdf(pdfFile);
    return text;
}
