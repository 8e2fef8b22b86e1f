// The address book: the club's business contacts, kept from the main menu
// and chosen by the documents of the bookkeeping.

#include "ui/uModules.h"

void RegisterModule_addressbook(TModules& modules)
{
    TModule book{QStringLiteral("addressbook"), QStringLiteral("Adresář")};
    modules.Register(std::move(book));
}
