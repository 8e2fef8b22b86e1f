// The import of bank statements: a page of the bookkeeping's group and an
// entry of the "Moduly" menu.

#include "bankimport/fBankImport.h"
#include "ui/uModules.h"

namespace {

const QString kModule = QStringLiteral("bankimport");

void openImport()
{
    TfrmBankImport window(Modules().MainWindow());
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
}
