// The settings window and the organisation's profile, opened from the main menu.

#include "settings/fNastaveni.h"
#include "settings/fOficiality.h"
#include "ui/SForm.h"
#include "ui/uModules.h"

// Registers the settings module with two main-menu commands: one opens the settings window, the
// other opens the organisation's profile and, only when it was saved with mrOK, notifies the
// modules that the "profile" changed.
void RegisterModule_settings(TModules& modules)
{
    TModule settings{QStringLiteral("settings"), QStringLiteral("Nastavení")};
    settings.commands << TMenuCommand{QStringLiteral("mnuObecne"), [] { ShowSettings(Modules().MainWindow()); }};
    settings.commands << TMenuCommand{QStringLiteral("mnuOficiality"), [] {
                                         if (ShowProfile(Modules().MainWindow()) == mrOK)
                                             Modules().NotifyChanged(QStringLiteral("profile"));
                                     }};
    modules.Register(std::move(settings));
}
