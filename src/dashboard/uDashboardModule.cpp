// The home page with the club at a glance, and the calendar.

#include "dashboard/fInfo.h"
#include "dashboard/fKalendar.h"
#include "ui/uModules.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

namespace {

const QString kModule = QStringLiteral("dashboard");
QPointer<TfrmInfo> g_info;

template <class W> W* showInWorkArea(W* window)
{
    if (QMdiArea* area = Modules().WorkArea()) {
        QMdiSubWindow* sub = window->ShowInMdi(area);
        sub->showMaximized();
        // Painted before the data are read, so that the page appears at once.
        QApplication::processEvents();
    }
    return window;
}

void showDashboard()
{
    auto* info = KeptWindow<TfrmInfo>([] { return new TfrmInfo(Modules().MainWindow()); });
    g_info = info;
    // The page is on the screen first; its data follow at once.
    QTimer::singleShot(0, showInWorkArea(info), &TfrmInfo::Refresh);
}

void showCalendar()
{
    auto* calendar = KeptWindow<TfrmKalendar>([] { return new TfrmKalendar(Modules().MainWindow()); });
    showInWorkArea(calendar)->ShowCalendar();
}

} // namespace

void RegisterModule_dashboard(TModules& modules)
{
    TModule dashboard{kModule, QStringLiteral("Přehled a kalendář")};
    dashboard.pages << TNavPage{QStringLiteral("info"), QStringLiteral("moduly"), QStringLiteral("Info"), 0,
                                {QStringLiteral("mnuInfo")}, showDashboard}
                    << TNavPage{QStringLiteral("kalendar"), QStringLiteral("moduly"), QStringLiteral("Kalendář"), 5,
                                {QStringLiteral("mnuKalendar")}, showCalendar};
    dashboard.reportGroups << TReportGroup{QStringLiteral("frmUdalost"), QStringLiteral("Událost")};
    // What the home page shows has changed: it is filled again while it is open.
    dashboard.changed = [](const QString&) {
        if (g_info && g_info->isVisible())
            g_info->Refresh();
    };
    modules.Register(std::move(dashboard));
}
