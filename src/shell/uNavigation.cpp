#include "shell/uNavigation.h"

namespace {

TNavItem fromModule(const TNavPage& page, TModuleSwitch when)
{
    return {page.name, page.group, page.caption, page.icon, when, page.menuActions, static_cast<bool>(page.open)};
}

} // namespace

QList<TNavItem> NavigationItems(const TModules& modules)
{
    // Each page a module brings, with the switch of its module.
    QList<std::pair<const TNavPage*, TModuleSwitch>> served;
    for (const TModule& m : modules.Modules())
        for (const TNavPage& p : m.pages)
            served.append({&p, m.when});
    auto find = [&served](const QString& name) -> const std::pair<const TNavPage*, TModuleSwitch>* {
        for (const auto& s : served)
            if (s.first->name == name)
                return &s;
        return nullptr;
    };

    QList<TNavItem> items;
    QStringList placed;
    for (const TPlannedPage& p : PlannedNavigation) {
        const QString name = QString::fromUtf16(p.name);
        if (const auto* s = find(name)) {
            items.append(fromModule(*s->first, s->second == TModuleSwitch::Always ? p.when : s->second));
        } else {
            QStringList actions;
            for (const char16_t* a : p.menuActions)
                if (a)
                    actions << QString::fromUtf16(a);
            items.append({name, QString::fromUtf16(p.group), QString::fromUtf16(p.caption), p.icon, p.when, actions, false});
        }
        placed << name;
    }
    // Pages the plan does not know go to the end of their group.
    for (const auto& s : served) {
        if (placed.contains(s.first->name))
            continue;
        int at = items.size();
        for (int i = 0; i < items.size(); ++i)
            if (items[i].group == s.first->group)
                at = i + 1;
        items.insert(at, fromModule(*s.first, s.second));
        placed << s.first->name;
    }
    return items;
}
