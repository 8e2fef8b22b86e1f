// The travel compensation: trips, their settlement, travel orders, car log
// books, vehicles and contracts.

#include "ui/uModules.h"

void RegisterModule_travel(TModules& modules)
{
    TModule travel{QStringLiteral("travel"), QStringLiteral("Cestovní náhrady")};
    travel.when = TModuleSwitch::CE;
    modules.Register(std::move(travel));
}
