#include "reports/uPrint.h"

#include "ui/uModules.h"

int PrintFromWindow(QWidget* owner, TReportDataList dataSets, const QString& reportName)
{
    // The program offers the printing; a program without it is a fault that
    // the user must see, never a silent nothing.
    const auto print = Modules().Require<TPrintService>(QStringLiteral("Print"));
    return print(owner, std::move(dataSets), reportName);
}

int PrintFromWindowByYear(QWidget* owner, TReportDataList dataSets, const QString& reportName, TReportYearRefill refill,
                          const QDate& year, const QDate& date)
{
    const auto print = Modules().Require<TPrintByYearService>(QStringLiteral("PrintByYear"));
    return print(owner, std::move(dataSets), reportName, std::move(refill), year, date);
}

int PrintFromWindowWithVariables(QWidget* owner, TReportDataList dataSets, const QString& reportName,
                                 const TWindowReportVariables& variables)
{
    const auto print = Modules().Require<TPrintWithVariablesService>(QStringLiteral("PrintWithVariables"));
    return print(owner, std::move(dataSets), reportName, variables);
}
