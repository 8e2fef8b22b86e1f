// The double-entry bookkeeping: cash, bank, invoices, internal documents and
// payments, with their journal lines.

#include "ui/uModules.h"

void RegisterModule_bookkeeping(TModules& modules)
{
    TModule bookkeeping{QStringLiteral("bookkeeping"), QStringLiteral("Účetnictví")};
    bookkeeping.when = TModuleSwitch::PU;
    modules.Register(std::move(bookkeeping));
}
