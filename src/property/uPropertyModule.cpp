// The property register: items with their inventory numbers, split and disposal.

#include "ui/uModules.h"

void RegisterModule_property(TModules& modules)
{
    TModule property{QStringLiteral("property"), QStringLiteral("Majetek")};
    modules.Register(std::move(property));
}
