#pragma once

#include "ui/uModules.h"

#include <array>

// The main window's navigation as the program will have it once every module
// is built: the bar's items in order, each named by its page, with the group
// it stands in, its caption (also the hint), its 32x32 icon, the settings
// switch that shows it and the main-menu entries that open the same page.
// A module's page of the same name takes the item's place (its caption, icon
// and window); an item no module serves yet is shown disabled. A module page
// not listed here stands at the end of its group.
struct TPlannedPage
{
    const char16_t* name;
    const char16_t* group;
    const char16_t* caption;
    int icon;
    TModuleSwitch when;
    std::array<const char16_t*, 2> menuActions;
};

inline constexpr std::array<TPlannedPage, 18> PlannedNavigation = {{
    {u"info", u"moduly", u"Info", 0, TModuleSwitch::Always, {u"mnuInfo", nullptr}},
    {u"clenove", u"moduly", u"Seznam členů", 1, TModuleSwitch::Always, {u"mnuClenove", nullptr}},
    {u"ucet", u"moduly", u"Daňová evidence", 3, TModuleSwitch::JU, {u"mnuUcet", nullptr}},
    {u"majetek", u"moduly", u"Majetek", 2, TModuleSwitch::Always, {u"mnuMajetek", nullptr}},
    {u"akce", u"moduly", u"Akce", 6, TModuleSwitch::Always, {u"mnuAkce", nullptr}},
    {u"kalendar", u"moduly", u"Kalendář", 5, TModuleSwitch::Always, {u"mnuKalendar", nullptr}},
    {u"formulare", u"moduly", u"Formuláře", 4, TModuleSwitch::Always, {u"mnuFormulare", nullptr}},
    {u"denik", u"ucetnictvi", u"Účetní deník", 3, TModuleSwitch::PU, {u"mnuDenik", u"mnuUcetPU"}},
    {u"pokladna", u"ucetnictvi", u"Pokladna", 13, TModuleSwitch::PU, {u"mnuPokladna", nullptr}},
    {u"banka", u"ucetnictvi", u"Banka", 16, TModuleSwitch::PU, {u"mnuBanka", nullptr}},
    {u"fap", u"ucetnictvi", u"Faktury přijaté", 15, TModuleSwitch::PU, {u"mnuFaP", nullptr}},
    {u"fav", u"ucetnictvi", u"Faktury vydané", 14, TModuleSwitch::PU, {u"mnuFaV", nullptr}},
    {u"interni", u"ucetnictvi", u"Interní doklady", 10, TModuleSwitch::PU, {u"mnuIntDoklad", nullptr}},
    {u"dotace", u"ucetnictvi", u"Dotace", 18, TModuleSwitch::PU, {u"mnuDotace", nullptr}},
    {u"vozidla", u"cestaky", u"Vozidla", 19, TModuleSwitch::CE, {u"mnuVozidla", nullptr}},
    {u"smlouvy", u"cestaky", u"Smlouvy", 17, TModuleSwitch::CE, {u"mnuSmlouvy", nullptr}},
    {u"prikazy", u"cestaky", u"Cestovní příkazy", 21, TModuleSwitch::CE, {u"mnuPrikazy", nullptr}},
    {u"prikazy_vozidlo", u"cestaky", u"Cestovní příkazy (vozidlo)", 20, TModuleSwitch::CE, {u"mnuPrikazyVozidlo", nullptr}},
}};

// The main-menu entries that modules serve; disabled until a module registers
// a command for the entry.
inline constexpr std::array<const char16_t*, 15> PlannedMenuCommands = {
    u"mnuImport",      u"mnuObecne",         u"mnuOficiality", u"mnuNastaveniJU", u"mnuPenezniDenik",
    u"mnuNastaveniPU", u"mnuAdresar",        u"mnuUctovaOsnova", u"mnuPredkontace", u"mnuPocatek",
    u"mnuZaverka",     u"mnuTiskoveSestavy", u"mnuStavPU",      u"mnuPredvaha",    u"mnuUkazkovaData",
};

// A page of the bar as the main window shows it now.
struct TNavItem
{
    QString name;
    QString group;
    QString caption;
    int icon;
    TModuleSwitch when;
    QStringList menuActions;
    bool served; // a module opens it
};

// The bar's items in order: the planned navigation with the modules' own
// pages in their places, then the modules' further pages.
QList<TNavItem> NavigationItems(const TModules& modules);
