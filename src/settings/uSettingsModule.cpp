// The settings window and the organisation's profile, opened from the main menu.

#include "settings/fNastaveni.h"
#include "ui/uModules.h"

void RegisterModule_settings(TModules& modules)
{
    TModule settings{QStringLiteral("settings"), QStringLiteral("Nastavení")};
    settings.commands << TMenuCommand{QStringLiteral("mnuObecne"), [] { ShowSettings(Modules().MainWindow()); }};
    modules.Register(std::move(settings));
}
