// The grants: the list of the year's grants, a grant with its use, and the
// event budget in the double-entry bookkeeping.

#include "grants/fDotace.h"
#include "grants/fRozpocetPU.h"
#include "ui/uModules.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace {

const QString kModule = QStringLiteral("grants");

void openGrantList()
{
    auto* list = KeptWindow<TfrmDotace>([] { return new TfrmDotace(Modules().MainWindow()); });
    if (QMdiArea* area = Modules().WorkArea()) {
        QMdiSubWindow* sub = list->ShowInMdi(area);
        sub->showMaximized();
        QApplication::processEvents();
    }
    list->Open();
}

} // namespace

void RegisterModule_grants(TModules& modules)
{
    TModule grants{kModule, QStringLiteral("Dotace")};
    grants.when = TModuleSwitch::PU;
    grants.pages << TNavPage{QStringLiteral("dotace"), QStringLiteral("ucetnictvi"), QStringLiteral("Dotace"), 18,
                             {QStringLiteral("mnuDotace")}, openGrantList};
    grants.reportGroups << TReportGroup{QStringLiteral("frmDotace"), QStringLiteral("Dotace")}
                        << TReportGroup{QStringLiteral("frmDotaceDetail"), QStringLiteral("Vyúčtování dotace")}
                        << TReportGroup{QStringLiteral("frmRozpocetPU"), QStringLiteral("Rozpočet akce")};
    modules.Register(std::move(grants));
    modules.Provide<void(QWidget*, qint64)>(QStringLiteral("ShowRozpocet"), kModule, [](QWidget* parent, qint64 idAkce) {
        TfrmRozpocetPU window(parent);
        window.ShowRozpocet(idAkce);
    });
}
