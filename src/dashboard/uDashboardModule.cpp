// The home page with the club at a glance, and the calendar.

#include "ui/uModules.h"

void RegisterModule_dashboard(TModules& modules)
{
    TModule dashboard{QStringLiteral("dashboard"), QStringLiteral("Přehled a kalendář")};
    modules.Register(std::move(dashboard));
}
