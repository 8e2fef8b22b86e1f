// The entry of the reports library: what the program calls once it has
// opened the library (see uReportsLoader.h).

#include "reports/fFormDB.h"
#include "reports/uReportEngine.h"
#include "reports/uReportsLoader.h"
#include "reports/uWorkbook.h"

#include <QVariant>
#include <QWidget>
#include <QtGlobal>

#include <memory>

namespace {

std::unique_ptr<TfrmFormDB>& keptWindow()
{
    static std::unique_ptr<TfrmFormDB> window;
    return window;
}

TfrmFormDB* reportWindow()
{
    if (!keptWindow())
        keptWindow() = std::make_unique<TfrmFormDB>();
    return keptWindow().get();
}

int showReportWindow(QWidget* owner, const QString& group, TReportDataList dataSets, const TReportVariables& variables,
                     TReportVariablesCallback callback, TReportDataPtr tableA, TReportDataPtr tableB)
{
    // A window printing one document names the file a saved copy is proposed as.
    reportWindow()->SetExportName(owner ? owner->property("exportFileName").toString() : QString());
    auto run = [variables, callback = std::move(callback)](TReportEngine& engine, TReportDataList& sets, const QDate& year,
                                                          const QDate& date) {
        for (const auto& [name, value] : variables)
            engine.SetVariable(name, value);
        if (callback)
            callback(engine, sets, year, date);
    };
    return reportWindow()->ShowForGroup(group, std::move(dataSets), std::move(run), std::move(tableA), std::move(tableB));
}

void releaseReportWindow()
{
    if (keptWindow())
        keptWindow()->Finish();
    keptWindow().reset();
}

TWorkbookSheet readWorkbookSheet(const QString& fileName, const QString& sheet)
{
    const TWorkbook book(fileName);
    return book.Sheet(sheet);
}

void presetReportFilter(const QDate& year, const QDate& date)
{
    reportWindow()->PresetFilter(year, date);
}

void exportPdf(const QString& templateFile, TReportDataList dataSets, const TReportVariables& variables, const QString& pdfFile)
{
    TReportEngine engine;
    engine.LoadFromFile(templateFile);
    std::vector<TReportData*> sets;
    for (const auto& d : dataSets)
        sets.push_back(d.get());
    engine.SetDataSets(sets);
    for (const auto& [name, value] : variables)
        engine.SetVariable(name, value);
    engine.Prepare();
    engine.ExportPdf(pdfFile);
}

const TReportsApi kApi{showReportWindow, [] { return static_cast<QWidget*>(reportWindow()); }, releaseReportWindow,
                       readWorkbookSheet, presetReportFilter, exportPdf};

} // namespace

extern "C" Q_DECL_EXPORT const TReportsApi* zuno_reports_api()
{
    return &kApi;
}
