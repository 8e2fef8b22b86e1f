// The events: the event list page, the event window as a service for the
// member window, the dashboard and the calendar, and the events' report groups.

#include "events/fAkce.h"
#include "events/fAkceDetail.h"
#include "ui/uModules.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace {

const QString kModule = QStringLiteral("events");

void openEventList()
{
    auto* list = KeptWindow<TfrmAkce>([] { return new TfrmAkce(Modules().MainWindow()); });
    if (QMdiArea* area = Modules().WorkArea()) {
        QMdiSubWindow* sub = list->ShowInMdi(area);
        sub->showMaximized();
        QApplication::processEvents();
    }
    list->Open();
}

// A window of its own for each call: the caller may itself be an event's window.
void openEvent(QWidget* parent, qint64 id)
{
    TfrmAkceDetail window(parent ? parent : Modules().MainWindow());
    window.OpenDetail(id);
}

int newEvent(QWidget* parent, const QDate& from, qint64& id)
{
    TfrmAkceDetail window(parent ? parent : Modules().MainWindow());
    const int result = window.OpenNew(from);
    id = result == mrOK ? window.ID : 0;
    return result;
}

} // namespace

void RegisterModule_events(TModules& modules)
{
    TModule events{kModule, QStringLiteral("Akce")};
    events.pages << TNavPage{QStringLiteral("akce"), QStringLiteral("moduly"), QStringLiteral("Akce"), 6,
                             {QStringLiteral("mnuAkce")}, openEventList};
    events.reportGroups << TReportGroup{QStringLiteral("frmAkceDetail"), QStringLiteral("Karta akce")}
                        << TReportGroup{QStringLiteral("frmAkce"), QStringLiteral("Akce")};
    modules.Register(std::move(events));
    modules.Provide<void(QWidget*, qint64)>(QStringLiteral("OpenEvent"), kModule, openEvent);
    modules.Provide<int(QWidget*, const QDate&, qint64&)>(QStringLiteral("NewEvent"), kModule, newEvent);
}
