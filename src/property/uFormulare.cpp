#include "property/uFormulare.h"

#include "db/uDB_FB.h"
#include "reports/uPrint.h"

void GeneralFormsDataSets(TReportDataList& dataSets, const QDate& year, const QDate& date)
{
    const QVariant asOf = date.isValid() ? QVariant(DateToSQL(date)) : Null;
    const QVariant from = year.isValid() ? QVariant(DateToSQL(QDate(year.year(), 1, 1))) : Null;
    const QVariant to = year.isValid() ? QVariant(DateToSQL(QDate(year.year(), 12, 31))) : Null;
    // The members are those on the day asked for (today when none).
    // Only its own data sets are made again: the program's (the organisation,
    // "dsOficiality") stay for the report to print.
    static const QStringList own{QStringLiteral("dsClenove"), QStringLiteral("dsKategorie"), QStringLiteral("dsAkce"),
                                 QStringLiteral("dsMajetek")};
    std::erase_if(dataSets, [](const TReportDataPtr& d) { return own.contains(d->Name()); });
    dataSets.push_back(xReportDataSet(QStringLiteral("dsClenove"),
                                      xProcText(QStringLiteral("CL_Clen_ALL"), {QString(), Null, Null, 0, 99, 1, asOf},
                                                QStringLiteral("order by DisplayName COLLATE PXW_CSY"), true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsKategorie"), xProcText(QStringLiteral("CL_Clen_Kategorie_SUM"), {asOf}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsAkce"), xProcText(QStringLiteral("ak_akce_all"), {from, to, Null},
                                                                          QStringLiteral("order by Datum_Od"), true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsMajetek"),
                                      xProcText(QStringLiteral("MJ_Majetek_ALL"), {QString(), Null, Null, Null, Null, 1, Null, asOf},
                                                QStringLiteral("order by PorDatum, ID"), true)));
}

int PrintGeneralForms(QWidget* owner)
{
    TReportDataList dataSets;
    GeneralFormsDataSets(dataSets, {}, {});
    return PrintFromWindowByYear(owner, std::move(dataSets), kGeneralFormsGroup, GeneralFormsDataSets);
}
