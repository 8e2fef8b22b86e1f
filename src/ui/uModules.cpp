/*
 * Implements the process-wide module registry declared in uModules.h. Modules are stored in a list
 * and replaced by name, services sit in a map keyed by name together with their owning module, and
 * the host's callbacks answer questions about windows, settings and switches. A service or page is
 * usable only while its module's switch is on, as SwitchOn decides through the host, with on as
 * the default. NotifyChanged passes a change to the modules that are switched on and then makes
 * each list window in the work area search again, keeping its selection. The exception classes
 * turn a service name into a Czech message naming a module the user recognises.
 */
#include "ui/uModules.h"

#include "core/uLog.h"
#include "db/uColl.h"
#include "ui/SListView.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QString moduleOfService(const QString& service)
{
    // The user sees what is missing, not the service's inner name.
    static const std::map<QString, QString> known{
        {QStringLiteral("OpenMember"), QStringLiteral("Členové")},
        {QStringLiteral("OpenEvent"), QStringLiteral("Akce")},
        {QStringLiteral("NewEvent"), QStringLiteral("Akce")},
        {QStringLiteral("PickContact"), QStringLiteral("Adresář")},
        {QStringLiteral("ShowRozpocet"), QStringLiteral("Účetnictví")},
        {QStringLiteral("OpenJournalDocument"), QStringLiteral("Účetnictví")},
        {QStringLiteral("CreateFirstTaxYear"), QStringLiteral("Daňová evidence")},
        {QStringLiteral("OpenTaxDocument"), QStringLiteral("Daňová evidence")},
        {QStringLiteral("CreateFirstBookkeepingYear"), QStringLiteral("Účetnictví")},
        {QStringLiteral("OpenMemberFees"), QStringLiteral("Příspěvky")},
        {QStringLiteral("Print"), QStringLiteral("Tiskové sestavy")},
        {QStringLiteral("PrintByYear"), QStringLiteral("Tiskové sestavy")},
    };
    const auto it = known.find(service);
    // An unknown service falls back to its own name, so the message still names something.
    return it != known.end() ? it->second : service;
}

} // namespace

TModuleUnavailable::TModuleUnavailable(const QString& service)
    : TTalbreckException(QStringLiteral("Modul \"") + moduleOfService(service)
                         + QStringLiteral("\" není v této verzi k dispozici nebo je vypnutý v nastavení."))
    , m_service(service)
{
}

TModuleUnavailable::TModuleUnavailable(const QString& service, const QString& message, const QString& description)
    : TTalbreckException(message, description)
    , m_service(service)
{
}

TServiceMissing::TServiceMissing(const QString& service)
    : TModuleUnavailable(service,
                         QStringLiteral("Funkce \"") + moduleOfService(service)
                             + QStringLiteral("\" není v programu k dispozici. Jde o chybu programu, nahlaste ji prosím."),
                         QStringLiteral("Služba \"") + service + QStringLiteral("\" není nabídnuta žádným modulem."))
{
    // The log line is written in the constructor, so each TServiceMissing is logged when it is
    // created, even if a caller catches it.
    WriteLog(Message() + QLatin1Char(' ') + Description(), LogLevel::Error);
}

TModules& TModules::Instance()
{
    // A function-local static, created on the first call and shared by the whole process.
    static TModules registry;
    return registry;
}

void TModules::Register(TModule module)
{
    // Registering a name already present replaces that module in place, keeping its position in
    // the list and so in the order ReportGroups returns.
    for (TModule& m : m_modules) {
        if (m.name == module.name) {
            m = std::move(module);
            return;
        }
    }
    m_modules.append(std::move(module));
}

void TModules::Clear()
{
    m_modules.clear();
    m_services.clear();
    m_host = {};
}

void TModules::ClearModules()
{
    m_modules.clear();
    // Services with an empty module name belong to the program and survive; the others are erased,
    // and erase returns the next iterator so the walk continues.
    for (auto it = m_services.begin(); it != m_services.end();) {
        if (it->second.module.isEmpty())
            ++it;
        else
            it = m_services.erase(it);
    }
}

const TModule* TModules::module(const QString& name) const
{
    for (const TModule& m : m_modules)
        if (m.name == name)
            return &m;
    return nullptr;
}

bool TModules::ModuleOn(const QString& name) const
{
    const TModule* m = module(name);
    // An unregistered module counts as off, so the services it offered are unavailable.
    return m && SwitchOn(m->when);
}

bool TModules::Available(const QString& name) const
{
    const auto it = m_services.find(name);
    // For example, a service offered for "members" is available only while members is registered
    // and switched on; one offered with an empty module is available whenever it is offered.
    return it != m_services.end() && (it->second.module.isEmpty() || ModuleOn(it->second.module));
}

QWidget* TModules::MainWindow() const
{
    // Each host part is optional; an unset callback gives null rather than throwing.
    return m_host.mainWindow ? m_host.mainWindow() : nullptr;
}

QMdiArea* TModules::WorkArea() const
{
    return m_host.workArea ? m_host.workArea() : nullptr;
}

QVariant TModules::Setting(const QString& key) const
{
    if (m_host.setting)
        return m_host.setting(key);
    // Without a host setting callback, each call builds a TColl and loads it again.
    TColl settings;
    settings.Load();
    return settings.GetValue(key);
}

bool TModules::SwitchOn(TModuleSwitch s) const
{
    // Always never consults the host; with no switchOn callback, every switch counts as on.
    if (s == TModuleSwitch::Always || !m_host.switchOn)
        return true;
    return m_host.switchOn(s);
}

const TNavPage* TModules::Page(const QString& name) const
{
    for (const TModule& m : m_modules) {
        // Pages of switched-off modules are hidden; the first matching page of the first
        // switched-on module in registration order wins.
        if (!SwitchOn(m.when))
            continue;
        for (const TNavPage& p : m.pages)
            if (p.name == name)
                return &p;
    }
    return nullptr;
}

bool TModules::OpenPage(const QString& name) const
{
    const TNavPage* page = Page(name);
    // A page without an open callback counts as not served.
    if (!page || !page->open)
        return false;
    page->open();
    return true;
}

void TModules::ShowPage(const QString& name) const
{
    // The host route is preferred so that the navigation bar shows the page's group; the fallback
    // opens the page without touching the bar.
    if (m_host.showPage)
        m_host.showPage(name);
    else
        OpenPage(name);
}

QList<TReportGroup> TModules::ReportGroups() const
{
    QList<TReportGroup> groups;
    // Report groups are gathered whatever each module's switch says.
    for (const TModule& m : m_modules)
        groups += m.reportGroups;
    return groups;
}

void TModules::ReloadSettings() const
{
    if (m_host.reloadSettings)
        m_host.reloadSettings();
}

void TModules::NotifyChanged(const QString& what) const
{
    // A copy: a module's reaction may register or clear modules.
    const QList<TModule> modules = m_modules;
    for (const TModule& m : modules)
        if (m.changed && SwitchOn(m.when))
            m.changed(what);
    // Switched-off modules are not told; the refresh runs afterwards in every case.
    RefreshOpenPages();
}

void TModules::RefreshOpenPages() const
{
    // Every list open in the work area searches again with its own filter,
    // as F5 does, the selected row kept: it shows what is stored now.
    QMdiArea* area = WorkArea();
    if (!area)
        return;
    for (QMdiSubWindow* sub : area->subWindowList()) {
        QWidget* page = sub->widget();
        if (!page)
            continue;
        // A direct child action is preferred, and a deeper one with that name is the fallback, so
        // a nested copy does not win over the page's own action.
        auto* search = page->findChild<QAction*>(QStringLiteral("actVyhledat"), Qt::FindDirectChildrenOnly);
        if (!search)
            search = page->findChild<QAction*>(QStringLiteral("actVyhledat"));
        // Pages without an enabled search action are left alone.
        if (!search || !search->isEnabled())
            continue;
        auto* list = page->findChild<TSListView*>();
        // 0 stands for no selection, so a row whose ID is 0 is not reselected.
        const qint64 selected = list && list->SelectedIndex() >= 0 ? list->SelectedID() : 0;
        // The selected ID is read before triggering because the search reloads the list;
        // afterwards SelectID is asked to select that row again.
        search->trigger();
        if (list && selected != 0)
            list->SelectID(selected);
    }
}
