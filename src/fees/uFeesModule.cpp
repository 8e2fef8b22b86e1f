// Membership fees: the periods and their schedules, the run that charges
// the members, the receivables with their payments, requests and reminders.

#include "fees/fPrClen.h"
#include "fees/fPrispevky.h"
#include "ui/uModules.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace {

const QString kModule = QStringLiteral("fees");

void openFees()
{
    auto* list = KeptWindow<TfrmPrispevky>([] { return new TfrmPrispevky(Modules().MainWindow()); });
    if (QMdiArea* area = Modules().WorkArea()) {
        QMdiSubWindow* sub = list->ShowInMdi(area);
        sub->showMaximized();
        QApplication::processEvents();
    }
    list->Open();
}

} // namespace

void RegisterModule_fees(TModules& modules)
{
    TModule fees{kModule, QStringLiteral("Příspěvky")};
    fees.pages << TNavPage{QStringLiteral("prispevky"), QStringLiteral("moduly"), QStringLiteral("Členské příspěvky"), 1,
                           {QStringLiteral("mnuPrispevky")}, openFees};
    fees.reportGroups << TReportGroup{QStringLiteral("frmPrispevky"), QStringLiteral("Členské příspěvky")}
                      << TReportGroup{QStringLiteral("frmPrVyzva"), QStringLiteral("Výzvy k platbě příspěvků")};
    modules.Register(std::move(fees));
    modules.Provide<int(QWidget*, qint64)>(QStringLiteral("OpenMemberFees"), kModule, OpenMemberFees);
}
