// The events: the event window, the event list and the event photos.

#include "ui/uModules.h"

void RegisterModule_events(TModules& modules)
{
    TModule events{QStringLiteral("events"), QStringLiteral("Akce")};
    modules.Register(std::move(events));
}
