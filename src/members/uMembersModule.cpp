// The members' module: the member list page, the member window as a service
// for other modules, the import from a spreadsheet and the members' report
// groups.

#include "core/uDialogs.h"
#include "members/fAnonymizace.h"
#include "members/fClen.h"
#include "members/fClenove.h"
#include "members/fImportExcel.h"
#include "members/uVseOOsobe.h"
#include "ui/SForm.h"
#include "ui/uModules.h"

#include <QPointer>
#include <QApplication>
#include <QMdiSubWindow>

namespace {

const QString kModule = QStringLiteral("members");

QPointer<TfrmClenove>& listWindow()
{
    static QPointer<TfrmClenove> window;
    return window;
}

void openMemberList()
{
    auto* list = KeptWindow<TfrmClenove>([] { return new TfrmClenove(Modules().MainWindow()); });
    listWindow() = list;
    if (QMdiArea* area = Modules().WorkArea()) {
        QMdiSubWindow* sub = list->ShowInMdi(area);
        sub->showMaximized();
        QApplication::processEvents();
    }
    list->Open();
}

int openMember(QWidget*, qint64& id)
{
    TfrmClen* member = KeptWindow<TfrmClen>([] { return new TfrmClen(Modules().MainWindow()); });
    const int result = member->OpenDetail(id);
    id = member->ID;
    return result;
}

int importMembers(QWidget* parent)
{
    TfrmImportExcel window(parent);
    return window.ShowModal();
}

} // namespace

void RegisterModule_members(TModules& modules)
{
    TModule members{kModule, QStringLiteral("Členové")};
    members.pages << TNavPage{QStringLiteral("clenove"), QStringLiteral("moduly"), QStringLiteral("Seznam členů"), 1,
                              {QStringLiteral("mnuClenove")}, openMemberList};
    members.commands << TMenuCommand{QStringLiteral("mnuImport"), [] {
                                         if (Modules().Call<int(QWidget*)>(QStringLiteral("ImportMembers"), Modules().MainWindow()) != mrOK)
                                             return;
                                         Modules().ShowPage(QStringLiteral("clenove"));
                                         ShowInfo(QStringLiteral("Import členů proběhl bez chyb."));
                                     }};
    members.commands << TMenuCommand{QStringLiteral("mnuAnonymizace"), [] { ShowAnonymizace(Modules().MainWindow()); }};
    members.reportGroups << TReportGroup{QStringLiteral("frmClen"), QStringLiteral("Karta člena")}
                         << TReportGroup{QStringLiteral("frmClenove"), QStringLiteral("Seznam členů")};
    // Besides the program's notices, the settings tell "columns" when the
    // members' own column is renamed.
    members.changed = [](const QString& what) {
        if (what == QLatin1String("columns") && listWindow())
            listWindow()->ShowColumnCaptions();
    };
    modules.Register(std::move(members));
    modules.Provide<int(QWidget*, qint64&)>(QStringLiteral("OpenMember"), kModule, openMember);
    modules.Provide<int(QWidget*)>(QStringLiteral("ImportMembers"), kModule, importMembers);
    // "Vše o osobě" of a member ("clen") or of a contact of the address book ("kontakt").
    modules.Provide<void(QWidget*, const QString&, qint64)>(QStringLiteral("ExportPersonRecord"), kModule, ExportPersonRecord);
}
