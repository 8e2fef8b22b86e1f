// The travel compensation: trips, their settlement, travel orders, car log
// books, vehicles and contracts.

#include "travel/fAuto.h"
#include "travel/fJizda.h"
#include "travel/fPrikaz.h"
#include "travel/fSmlouvy.h"
#include "ui/uModules.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace {

template <class W> void openList()
{
    // The factory runs only when KeptWindow builds a new window; its parent is the main window.
    auto* list = KeptWindow<W>([] { return new W(Modules().MainWindow()); });
    // Without a work area, the list is not placed in the MDI area, but Open still loads it.
    if (QMdiArea* area = Modules().WorkArea()) {
        QMdiSubWindow* sub = list->ShowInMdi(area);
        sub->showMaximized();
        // Pending events are processed after maximizing, so the window is laid out before Open
        // loads its data.
        QApplication::processEvents();
    }
    list->Open();
}

} // namespace

// Registers the travel module, which is shown under the CE switch. Each of its four pages belongs
// to "cestaky" and opens its list window through openList.
void RegisterModule_travel(TModules& modules)
{
    TModule travel{QStringLiteral("travel"), QStringLiteral("Cestovní náhrady")};
    travel.when = TModuleSwitch::CE;
    travel.pages << TNavPage{QStringLiteral("vozidla"), QStringLiteral("cestaky"), QStringLiteral("Vozidla"), 19, {}, openList<TfrmAuto>}
                 << TNavPage{QStringLiteral("smlouvy"), QStringLiteral("cestaky"), QStringLiteral("Smlouvy"), 17, {}, openList<TfrmSmlouvy>}
                 << TNavPage{QStringLiteral("prikazy"), QStringLiteral("cestaky"), QStringLiteral("Cestovní příkazy"), 21, {}, openList<TfrmPrikaz>}
                 << TNavPage{QStringLiteral("prikazy_vozidlo"), QStringLiteral("cestaky"), QStringLiteral("Cestovní příkazy (vozidlo)"), 20, {},
                             openList<TfrmJizda>};
    // These names must match the names passed when printing; the settlement window uses
    // frmVyuctovaniDetail_PRIKAZ and frmVyuctovaniDetail_JIZDA.
    travel.reportGroups << TReportGroup{QStringLiteral("frmCestaDetail"), QStringLiteral("Cesta")}
                        << TReportGroup{QStringLiteral("frmVyuctovaniDetail_PRIKAZ"), QStringLiteral("Vyúčtování cestovního příkazu")}
                        << TReportGroup{QStringLiteral("frmVyuctovaniDetail_JIZDA"), QStringLiteral("Vyúčtování knihy jízd")}
                        << TReportGroup{QStringLiteral("frmPrikazDetail"), QStringLiteral("Cestovní příkaz")}
                        << TReportGroup{QStringLiteral("frmPrikaz"), QStringLiteral("Cestovní příkazy")}
                        << TReportGroup{QStringLiteral("frmSmlouvyDetail"), QStringLiteral("Smlouva o cest. náhradách")}
                        << TReportGroup{QStringLiteral("frmSmlouvy"), QStringLiteral("Smlouvy")}
                        << TReportGroup{QStringLiteral("frmJizdaDetail"), QStringLiteral("Kniha jízd")}
                        << TReportGroup{QStringLiteral("frmJizda"), QStringLiteral("Knihy jízd")}
                        << TReportGroup{QStringLiteral("frmAutoDetail"), QStringLiteral("Vozidlo")}
                        << TReportGroup{QStringLiteral("frmAuto"), QStringLiteral("Evidence vozidel")};
    modules.Register(std::move(travel));
}
