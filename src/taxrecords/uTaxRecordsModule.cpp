// The tax records: the single-entry money journal, its documents, years and series.

#include "core/uClock.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "taxrecords/fDoklad.h"
#include "taxrecords/fNastaveniJU.h"
#include "taxrecords/fRok.h"
#include "taxrecords/fUcetnictvi.h"
#include "taxrecords/uTaxRecordsModule.h"
#include "ui/uModules.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

const QString kModule = QStringLiteral("taxrecords");

QPointer<TfrmUcetnictvi>& journalWindow()
{
    static QPointer<TfrmUcetnictvi> window;
    return window;
}

void openJournal()
{
    auto* journal = KeptWindow<TfrmUcetnictvi>([] { return new TfrmUcetnictvi(Modules().MainWindow()); });
    journalWindow() = journal;
    if (QMdiArea* area = Modules().WorkArea()) {
        QMdiSubWindow* sub = journal->ShowInMdi(area);
        sub->showMaximized();
        QApplication::processEvents();
    }
    journal->Open();
}

int openDocument(QWidget* parent, qint64 rowId, int year)
{
    TfrmDoklad window(parent);
    return window.OpenDetail(rowId, year);
}

bool createFirstYear()
{
    TfrmRok window(Modules().MainWindow());
    return window.Execute() == mrOK;
}

void openSettings()
{
    TfrmNastaveniJU window(Modules().MainWindow());
    window.Execute();
}

QVariant currentYear()
{
    auto q = xProcCall(QStringLiteral("PD_ROK_AKTUALNI"), {}, {}, true);
    return q->Fetch() ? q->GetValue(QStringLiteral("Rok")) : Null;
}

} // namespace

void RefillMoneyJournal(TReportDataList& dataSets, const QDate& year)
{
    // The rows and the balances are those of the year chosen in the report
    // window; the organisation's data set stays.
    std::erase_if(dataSets, [](const TReportDataPtr& d) {
        return d && (d->Name() == QLatin1String("dsPenezniDenik") || d->Name() == QLatin1String("dsPrevod"));
    });
    const int y = year.isValid() ? year.year() : Clock::today().year();
    dataSets.push_back(xReportDataSet(QStringLiteral("dsPenezniDenik"),
                                      xProcText(QStringLiteral("pd_radek_all"), {Null, Null, QString(), Null, y, Null}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsPrevod"), xProcText(QStringLiteral("PD_ROK_PREVOD"), {y}, {}, true)));
}

int PrintMoneyJournal(QWidget* owner)
{
    const QVariant year = currentYear();
    const QDate first(VarIsNull(year) ? Clock::today().year() : year.toInt(), 1, 1);
    TReportDataList dataSets;
    RefillMoneyJournal(dataSets, first);
    return PrintFromWindowByYear(owner, std::move(dataSets), QStringLiteral("frmMainDanovaEvidence"),
                                 [](TReportDataList& sets, const QDate& y, const QDate&) { RefillMoneyJournal(sets, y); }, first,
                                 Clock::today());
}

void RegisterModule_taxrecords(TModules& modules)
{
    TModule tax{kModule, QStringLiteral("Daňová evidence")};
    tax.when = TModuleSwitch::JU;
    tax.pages << TNavPage{QStringLiteral("ucet"), QStringLiteral("moduly"), QStringLiteral("Daňová evidence"), 3,
                          {QStringLiteral("mnuUcet")}, openJournal};
    tax.commands << TMenuCommand{QStringLiteral("mnuNastaveniJU"), openSettings}
                 << TMenuCommand{QStringLiteral("mnuPenezniDenik"), [] { PrintMoneyJournal(Modules().MainWindow()); }};
    tax.reportGroups << TReportGroup{QStringLiteral("frmUcetnictvi"), QStringLiteral("Daňová evidence")}
                     << TReportGroup{QStringLiteral("frmDoklad"), QStringLiteral("Doklad daňové evidence")}
                     << TReportGroup{QStringLiteral("frmMainDanovaEvidence"), QStringLiteral("Peněžní deník")};
    tax.changed = [](const QString& what) {
        // A new, deleted or current year: the journal offers the years again.
        TfrmUcetnictvi* journal = journalWindow();
        if (what == QLatin1String("years") && journal && journal->isVisible())
            journal->Open();
    };
    modules.Register(std::move(tax));
    modules.Provide<int(QWidget*, qint64, int)>(QStringLiteral("OpenTaxDocument"), kModule, openDocument);
    modules.Provide<bool()>(QStringLiteral("CreateFirstTaxYear"), kModule, createFirstYear);
}
