// The settings window and the organisation's profile.

#include "ui/uModules.h"

void RegisterModule_settings(TModules& modules)
{
    TModule settings{QStringLiteral("settings"), QStringLiteral("Nastavení")};
    modules.Register(std::move(settings));
}
