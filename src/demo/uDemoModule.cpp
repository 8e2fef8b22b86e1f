// A fictitious club for a newcomer: "Nástroje › Vložit ukázková data" and
// the start-up argument --demo fill an empty database with it.

#include "core/uSystem.h"
#include "core/uDialogs.h"
#include "core/uProject.h"
#include "db/uDB_FB.h"
#include "demo/uDemoData.h"
#include "ui/uModules.h"

namespace {

const QString kModule = QStringLiteral("demo");

// Fills the database after asking (unless told not to) and shows the members.
bool fillDemo(QWidget*, bool ask)
{
    if (ask
        && !Confirm(QStringLiteral("Do prázdné databáze se vloží vymyšlený oddíl: členové s rodiči, akce s účastníky a fotografiemi, "
                                   "adresář, kalendář, rok daňové evidence a rok podvojného účetnictví.\r\n\r\nChcete ukázková data vložit?")))
        return false;
    const QString photos = Project() ? Project()->DataDir + QStringLiteral("fotky/ukazka") : QString();
    const TDemoSummary s = FillDemoData(photos);
    // The tax records are switched on so that their pages show the year, and
    // so is the bookkeeping when the demo founded its year.
    xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("JU"), QStringLiteral("1")});
    if (s.documents > 0)
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("PU"), QStringLiteral("1")});
    Modules().ReloadSettings();
    if (ask)
        ShowInfo(QStringLiteral("Ukázková data byla vložena: %1, %2, %3, %4, %5 daňové evidence a %6.")
                     .arg(CountOf(s.members, "člen", "členové", "členů"), CountOf(s.parents, "rodič", "rodiče", "rodičů"),
                          CountOf(s.events, "akce", "akce", "akcí"), CountOf(s.photos, "fotografie", "fotografie", "fotografií"),
                          CountOf(s.taxRows, "řádek", "řádky", "řádků"),
                          CountOf(s.documents, "účetní doklad", "účetní doklady", "účetních dokladů")));
    Modules().ShowPage(QStringLiteral("info"));
    return true;
}

} // namespace

void RegisterModule_demo(TModules& modules)
{
    TModule demo{kModule, QStringLiteral("Ukázková data")};
    demo.commands << TMenuCommand{QStringLiteral("mnuUkazkovaData"), [] { fillDemo(Modules().MainWindow(), true); }};
    modules.Register(std::move(demo));
    modules.Provide<bool(QWidget*, bool)>(QStringLiteral("FillDemoData"), kModule, fillDemo);
}
