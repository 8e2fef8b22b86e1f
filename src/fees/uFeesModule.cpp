// Membership fees: the periods and their schedules, the run that charges
// the members, the receivables with their payments, requests and reminders.

#include "ui/uModules.h"

void RegisterModule_fees(TModules& modules)
{
    TModule fees{QStringLiteral("fees"), QStringLiteral("Příspěvky")};
    modules.Register(std::move(fees));
}
