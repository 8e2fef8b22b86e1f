// The import of bank statements: into the bookkeeping a page of its group and
// an entry of the "Moduly" menu; into the tax records (with the bookkeeping
// off as well) a page of the modules' group and an entry of the menu
// "Daňová evidence".

#include "bankimport/fBankImport.h"
#include "ui/uModules.h"

namespace {

const QString kModule = QStringLiteral("bankimport");
const QString kModuleJU = QStringLiteral("bankimport_ju");

void openImport()
{
    TfrmBankImport window(Modules().MainWindow());
    window.ShowImport();
}

void openImportJU()
{
    TfrmBankImport window(Modules().MainWindow(), TImportTarget::TaxRecords);
    window.ShowImport();
}

} // namespace

void RegisterModule_bankimport(TModules& modules)
{
    TModule module{kModule, QStringLiteral("Import bankovního výpisu")};
    module.when = TModuleSwitch::PU;
    module.pages << TNavPage{QStringLiteral("importvypisu"), QStringLiteral("ucetnictvi"), QStringLiteral("Import bankovního výpisu"), 16,
                             {QStringLiteral("mnuImportVypisu")}, openImport};
    modules.Register(std::move(module));

    TModule tax{kModuleJU, QStringLiteral("Import bankovního výpisu do daňové evidence")};
    tax.when = TModuleSwitch::JU;
    tax.pages << TNavPage{QStringLiteral("importvypisuju"), QStringLiteral("moduly"), QStringLiteral("Import výpisu do daňové evidence"), 16,
                          {QStringLiteral("mnuImportVypisuJU")}, openImportJU};
    modules.Register(std::move(tax));
}
