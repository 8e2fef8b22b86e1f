// The tax records: the single-entry money journal, its documents, years and series.

#include "ui/uModules.h"

void RegisterModule_taxrecords(TModules& modules)
{
    TModule tax{QStringLiteral("taxrecords"), QStringLiteral("Daňová evidence")};
    tax.when = TModuleSwitch::JU;
    modules.Register(std::move(tax));
}
