// The property register: the item list page, the item window, and the
// general forms page with the club's overview reports.

#include "property/fMajetek.h"
#include "property/uFormulare.h"
#include "ui/uModules.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace {

const QString kModule = QStringLiteral("property");

void openPropertyList()
{
    auto* list = KeptWindow<TfrmMajetek>([] { return new TfrmMajetek(Modules().MainWindow()); });
    if (QMdiArea* area = Modules().WorkArea()) {
        QMdiSubWindow* sub = list->ShowInMdi(area);
        sub->showMaximized();
        QApplication::processEvents();
    }
    list->Open();
}

} // namespace

void RegisterModule_property(TModules& modules)
{
    TModule property{kModule, QStringLiteral("Majetek")};
    property.pages << TNavPage{QStringLiteral("majetek"), QStringLiteral("moduly"), QStringLiteral("Majetek"), 2,
                               {QStringLiteral("mnuMajetek")}, openPropertyList}
                   << TNavPage{QStringLiteral("formulare"), QStringLiteral("moduly"), QStringLiteral("Formuláře"), 4,
                               {QStringLiteral("mnuFormulare")}, [] { PrintGeneralForms(Modules().MainWindow()); }};
    property.reportGroups << TReportGroup{QStringLiteral("frmMaj"), QStringLiteral("Karta majetku")}
                          << TReportGroup{QStringLiteral("frmMajetek"), QStringLiteral("Majetek")}
                          << TReportGroup{kGeneralFormsGroup, QStringLiteral("Formuláře")};
    modules.Register(std::move(property));
}
