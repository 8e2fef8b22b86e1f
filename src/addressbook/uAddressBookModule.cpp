// The address book: the club's business contacts, kept from the main menu
// and chosen by the documents of the bookkeeping.

#include "addressbook/SKontakt.h"
#include "addressbook/fAdresar.h"
#include "db/uDB_FB.h"
#include "ui/uModules.h"

namespace {

const QString kModule = QStringLiteral("addressbook");

} // namespace

void RegisterModule_addressbook(TModules& modules)
{
    TModule book{kModule, QStringLiteral("Adresář")};
    book.commands << TMenuCommand{QStringLiteral("mnuAdresar"), [] {
                                      QVariant id;
                                      PickContact(Modules().MainWindow(), Null, id);
                                  }};
    book.reportGroups << TReportGroup{QStringLiteral("frmAdresar"), QStringLiteral("Adresář")}
                      << TReportGroup{QStringLiteral("frmAdresarDetail"), QStringLiteral("Kontakt")};
    modules.Register(std::move(book));
    modules.Provide<int(QWidget*, const QVariant&, QVariant&)>(QStringLiteral("PickContact"), kModule, PickContact);
    // The partner picker of the documents: reached by its properties
    // ContactID, KindText and Povinny and the invokable Reload.
    modules.Provide<QWidget*(QWidget*)>(QStringLiteral("KontaktPicker"), kModule, [](QWidget* parent) -> QWidget* {
        return new TSKontakt(parent);
    });
}
