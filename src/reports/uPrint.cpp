#include "reports/uPrint.h"

#include "ui/uModules.h"

int PrintFromWindow(QWidget* owner, TReportDataList dataSets, const QString& reportName)
{
    const auto print = Modules().Find<TPrintService>(QStringLiteral("Print"));
    if (!print)
        return 0;
    return print(owner, std::move(dataSets), reportName);
}

int PrintFromWindowByYear(QWidget* owner, TReportDataList dataSets, const QString& reportName, TReportYearRefill refill,
                          const QDate& year, const QDate& date)
{
    const auto print = Modules().Find<TPrintByYearService>(QStringLiteral("PrintByYear"));
    if (!print)
        return 0;
    return print(owner, std::move(dataSets), reportName, std::move(refill), year, date);
}
