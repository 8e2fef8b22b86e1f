#pragma once

#include "core/uException.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <any>
#include <functional>
#include <map>

class QMdiArea;
class QWidget;

// The module seam. A module (the members, the events, the tax records, …)
// lives in a folder and a library of its own and tells the program here what
// it brings: its navigation pages, the main-menu entries it serves, the report
// groups its windows print with, the settings switch it obeys and the
// services other modules may call. Nothing in the main window, the start-up or
// another module names a module's windows: they ask the registry by name.
//
//   void RegisterModule_members(TModules& m)
//   {
//       TModule members{QStringLiteral("members"), QStringLiteral("Členové")};
//       members.pages << TNavPage{QStringLiteral("clenove"), …, [] { openMemberList(); }};
//       m.Register(std::move(members));
//       m.Provide<int(QWidget*, qint64&)>(QStringLiteral("OpenMember"), QStringLiteral("members"), openMember);
//   }
//
// The shell's module list calls each module's registration once at start.

// The settings switch a module obeys: always on, or with the tax records
// ("JU"), the bookkeeping ("PU") or the travel compensation ("CE").
enum class TModuleSwitch { Always, JU, PU, CE };

// A page of the navigation bar, served by a module: `open` shows its window in
// the work area. `menuActions` are the object names of the main-menu entries
// that open the page too ("mnuClenove").
struct TNavPage
{
    QString name;    // "clenove"
    QString group;   // the bar's group: "moduly", "ucetnictvi", "cestaky"
    QString caption; // "Seznam členů", also the hint
    int icon = 0;    // the navigation icon's number
    QStringList menuActions;
    std::function<void()> open;
};

// A main-menu entry the module serves, by the entry's object name ("mnuImport").
struct TMenuCommand
{
    QString action;
    std::function<void()> run;
};

// A group of print templates: the name a window prints with ("frmClenove")
// and what the user calls it.
struct TReportGroup
{
    QString name;
    QString caption;
};

struct TModule
{
    QString name;    // "members"
    QString caption; // "Členové"
    TModuleSwitch when = TModuleSwitch::Always;
    QList<TNavPage> pages;
    QList<TMenuCommand> commands;
    QList<TReportGroup> reportGroups;
    // Told when something other windows show has changed: "settings" (the
    // program read its settings again), "profile" (the organisation's
    // profile), "years" (a year of the tax records or the bookkeeping).
    std::function<void(const QString& what)> changed;
};

// A service asked for by name that no module serves now: its module is not
// built, or the settings switch it off. The message says so in Czech.
class TModuleUnavailable : public TTalbreckException
{
public:
    explicit TModuleUnavailable(const QString& service);
    const QString& Service() const { return m_service; }

protected:
    TModuleUnavailable(const QString& service, const QString& message, const QString& description);

private:
    QString m_service;
};

// A service asked for that nobody offers at all, or offers under another
// signature: a fault of the program as it was assembled, not a choice of the
// user. Logged at ERROR and shown in the error window like any other fault.
class TServiceMissing : public TModuleUnavailable
{
public:
    explicit TServiceMissing(const QString& service);
};

// What the running program lends the modules. The shell sets it at start;
// tests set their own. Unset parts: no main window, settings read from the
// database, every switch on.
struct TModuleHost
{
    std::function<QWidget*()> mainWindow;
    std::function<QMdiArea*()> workArea;
    std::function<QVariant(const QString& key)> setting;
    std::function<bool(TModuleSwitch)> switchOn;
    // Shows a page the way the navigation bar does (its group highlighted).
    std::function<void(const QString& page)> showPage;
    // The program reads its settings again and every window follows them
    // (the settings window after "Uložit").
    std::function<void()> reloadSettings;
};

class TModules
{
public:
    // The registry of this process.
    static TModules& Instance();

    void Register(TModule module);
    // Forgets every module, service and the host (a test's clean slate).
    void Clear();
    // Forgets the modules and the services they offered, before they are
    // registered again; the program's own services (offered without a
    // module, as the printing) and the host stay.
    void ClearModules();

    // Offers a service under `name` for the module `module`; it is available
    // while that module is switched on. A service of the program itself (the
    // printing the shell offers) has no module and is always available. A
    // later offer of the same name replaces it.
    template <class Signature>
    void Provide(const QString& name, const QString& module, std::function<Signature> service)
    {
        m_services[name] = {module, std::any(std::move(service))};
    }

    void Withdraw(const QString& name) { m_services.erase(name); }

    // True when the service is offered and its module is switched on.
    bool Available(const QString& name) const;
    // The service, or an empty function when it is not available (or offered
    // with another signature).
    template <class Signature>
    std::function<Signature> Find(const QString& name) const
    {
        if (!Available(name))
            return {};
        const auto* f = std::any_cast<std::function<Signature>>(&m_services.at(name).service);
        return f ? *f : std::function<Signature>();
    }
    // True when some module (or the program) offers the service, switched
    // on or not.
    bool Offered(const QString& name) const { return m_services.count(name) > 0; }
    // The service a caller cannot do without. Throws TModuleUnavailable (a
    // Czech message for the user) when its module is switched off, and
    // TServiceMissing (a fault, logged at ERROR) when nobody offers it or
    // offers it with another signature.
    template <class Signature>
    std::function<Signature> Require(const QString& name) const
    {
        const auto it = m_services.find(name);
        if (it == m_services.end())
            throw TServiceMissing(name);
        const auto* f = std::any_cast<std::function<Signature>>(&it->second.service);
        if (!f || !*f)
            throw TServiceMissing(name);
        if (!Available(name))
            throw TModuleUnavailable(name);
        return *f;
    }
    // Calls the service; throws as Require does when it is not available.
    template <class Signature, class... Args>
    auto Call(const QString& name, Args&&... args) const
    {
        return Require<Signature>(name)(std::forward<Args>(args)...);
    }

    void SetHost(TModuleHost host) { m_host = std::move(host); }
    const TModuleHost& Host() const { return m_host; }
    QWidget* MainWindow() const;
    QMdiArea* WorkArea() const;
    // A program setting ("CL_Fotka"): from the host, else read from the database.
    QVariant Setting(const QString& key) const;
    bool SwitchOn(TModuleSwitch s) const;
    // Asks the host to read the settings again; nothing without a host.
    void ReloadSettings() const;
    // Tells every module switched on that something has changed (TModule::changed).
    // Then every list page open in the work area searches again (its F5).
    // Called by whatever stores data other windows may show: a detail
    // window's save ("saved"), a run, an import, a payment.
    void NotifyChanged(const QString& what) const;

    const QList<TModule>& Modules() const { return m_modules; }
    // True when a module of that name is registered and switched on.
    bool ModuleOn(const QString& module) const;
    // The page of that name of a module switched on; null otherwise.
    const TNavPage* Page(const QString& name) const;
    // Opens the page; false when no module serves it now.
    bool OpenPage(const QString& name) const;
    // Shows the page through the host (as a click in the bar), else opens it.
    void ShowPage(const QString& name) const;
    // Every report group of the registered modules, in the order of registration.
    QList<TReportGroup> ReportGroups() const;

private:
    void RefreshOpenPages() const;

    struct Service
    {
        QString module;
        std::any service;
    };

    const TModule* module(const QString& name) const;

    QList<TModule> m_modules;
    std::map<QString, Service> m_services;
    TModuleHost m_host;
};

inline TModules& Modules() { return TModules::Instance(); }

// A window created on first use and kept for the rest of the run: a module
// reaches its windows through this, so start-up creates none of them. A
// window closed for good (deleted) is made again at the next use.
template <class W, class Make>
W* KeptWindow(Make make)
{
    static QPointer<W> window;
    if (!window)
        window = make();
    return window;
}
