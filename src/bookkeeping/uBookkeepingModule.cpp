// The double-entry bookkeeping: cash, bank, invoices, internal documents and
// payments, with their journal lines.

#include "bookkeeping/fBanka.h"
#include "bookkeeping/fDenik.h"
#include "bookkeeping/fDenikFormulare.h"
#include "bookkeeping/fPocatek.h"
#include "bookkeeping/fPredvaha.h"
#include "bookkeeping/fRokPU.h"
#include "bookkeeping/fStavPU.h"
#include "bookkeeping/fZaverka.h"
#include "bookkeeping/fBankaDetail.h"
#include "bookkeeping/fFA.h"
#include "bookkeeping/fFADetail.h"
#include "bookkeeping/fNastaveniPU.h"
#include "bookkeeping/fPredkontace.h"
#include "bookkeeping/fUctovaOsnova.h"
#include "bookkeeping/fIntDoklad.h"
#include "bookkeeping/fIntDokladDetail.h"
#include "bookkeeping/fPokladna.h"
#include "bookkeeping/fPokladnaDetail.h"
#include "bookkeeping/uPU.h"
#include "bookkeeping/uPUInternal.h"
#include "db/uDB_FB.h"
#include "ui/uModules.h"

#include <QApplication>
#include <QMdiSubWindow>

namespace {

const QString kModule = QStringLiteral("bookkeeping");

template <class W>
W* showList()
{
    auto* list = KeptWindow<W>([] { return new W(Modules().MainWindow()); });
    if (QMdiArea* area = Modules().WorkArea()) {
        QMdiSubWindow* sub = list->ShowInMdi(area);
        sub->showMaximized();
        QApplication::processEvents();
    }
    return list;
}

template <class W>
W* detailWindow()
{
    return KeptWindow<W>([] { return new W(Modules().MainWindow()); });
}

int openByAgenda(QWidget*, const QString& agenda, qint64 idDenik)
{
    if (agenda == Agenda::FAV || agenda == Agenda::FAP)
        return detailWindow<TfrmFADetail>()->OpenDoklad(0, idDenik, agenda);
    if (agenda == Agenda::INTDOKLAD)
        return detailWindow<TfrmIntDokladDetail>()->OpenDoklad(0, idDenik);
    if (agenda == Agenda::BANKAP || agenda == Agenda::BANKAV)
        return detailWindow<TfrmBankaDetail>()->OpenDoklad(0, idDenik, agenda);
    if (agenda == Agenda::POKLADNAP || agenda == Agenda::POKLADNAV)
        return detailWindow<TfrmPokladnaDetail>()->OpenDoklad(0, idDenik, agenda);
    if (agenda == Agenda::POCATEK)
        return detailWindow<TfrmPocatek>()->OpenPocatek(idDenik);
    return 0;
}

void showDenikUcet(const QString& ucet)
{
    showList<TfrmDenik>()->ShowUcet(ucet);
}

bool createFirstYear()
{
    TfrmRokPU window(Modules().MainWindow());
    return window.NewRok() == mrOK;
}

} // namespace

void RegisterModule_bookkeeping(TModules& modules)
{
    SetDokladOpener(openByAgenda);
    SetDenikUcetOpener(showDenikUcet);
    TModule bookkeeping{kModule, QStringLiteral("Účetnictví")};
    bookkeeping.when = TModuleSwitch::PU;
    bookkeeping.pages
        << TNavPage{QStringLiteral("denik"), QStringLiteral("ucetnictvi"), QStringLiteral("Účetní deník"), 3,
                    {QStringLiteral("mnuDenik"), QStringLiteral("mnuUcetPU")}, [] { showList<TfrmDenik>()->Open(); }}
        << TNavPage{QStringLiteral("pokladna"), QStringLiteral("ucetnictvi"), QStringLiteral("Pokladna"), 13, {QStringLiteral("mnuPokladna")},
                    [] { showList<TfrmPokladna>()->Open(); }}
        << TNavPage{QStringLiteral("banka"), QStringLiteral("ucetnictvi"), QStringLiteral("Banka"), 16, {QStringLiteral("mnuBanka")},
                    [] { showList<TfrmBanka>()->Open(); }}
        << TNavPage{QStringLiteral("fap"), QStringLiteral("ucetnictvi"), QStringLiteral("Faktury přijaté"), 15, {QStringLiteral("mnuFaP")},
                    [] { showList<TfrmFA>()->ShowAgenda(Agenda::FAP); }}
        << TNavPage{QStringLiteral("fav"), QStringLiteral("ucetnictvi"), QStringLiteral("Faktury vydané"), 14, {QStringLiteral("mnuFaV")},
                    [] { showList<TfrmFA>()->ShowAgenda(Agenda::FAV); }}
        << TNavPage{QStringLiteral("interni"), QStringLiteral("ucetnictvi"), QStringLiteral("Interní doklady"), 10,
                    {QStringLiteral("mnuIntDoklad")}, [] { showList<TfrmIntDoklad>()->Open(); }};
    bookkeeping.commands << TMenuCommand{QStringLiteral("mnuPocatek"), [] { detailWindow<TfrmPocatek>()->OpenPocatek(0); }}
                         << TMenuCommand{QStringLiteral("mnuZaverka"), [] {
                                TfrmZaverka window(Modules().MainWindow());
                                window.ShowZaverka();
                            }}
                         << TMenuCommand{QStringLiteral("mnuTiskoveSestavy"), [] {
                                TfrmDenikFormulare window(Modules().MainWindow());
                                window.ShowFormulare(Null);
                            }}
                         << TMenuCommand{QStringLiteral("mnuUctovaOsnova"), [] {
                                TfrmUctovaOsnova window(Modules().MainWindow());
                                window.ShowOsnova();
                            }}
                         << TMenuCommand{QStringLiteral("mnuPredkontace"), [] {
                                TfrmPredkontace window(Modules().MainWindow());
                                window.ShowPredkontace();
                            }}
                         << TMenuCommand{QStringLiteral("mnuNastaveniPU"), [] {
                                TfrmNastaveniPU window(Modules().MainWindow());
                                window.ShowNastaveniPU();
                            }}
                         << TMenuCommand{QStringLiteral("mnuStavPU"), [] {
                                TfrmStavPU window(Modules().MainWindow());
                                window.ShowStav();
                            }}
                         << TMenuCommand{QStringLiteral("mnuPredvaha"), [] {
                                TfrmPredvaha window(Modules().MainWindow());
                                window.ShowPredvaha();
                            }};
    bookkeeping.reportGroups << TReportGroup{QStringLiteral("frmDenik"), QStringLiteral("Účetní deník")}
                             << TReportGroup{QStringLiteral("frmStavPU"), QStringLiteral("Stav účetnictví")}
                             << TReportGroup{QStringLiteral("frmPredvaha"), QStringLiteral("Obratová předvaha (okno)")}
                             << TReportGroup{QStringLiteral("frmDenik_ObratovaPredvaha"), QStringLiteral("Obratová předvaha")}
                             << TReportGroup{QStringLiteral("frmDenik_ObratyUctu"), QStringLiteral("Obraty účtů")}
                             << TReportGroup{QStringLiteral("frmDenik_Rozvaha"), QStringLiteral("Rozvaha")}
                             << TReportGroup{QStringLiteral("frmDenik_Vysledovka"), QStringLiteral("Výsledovka")}
                             << TReportGroup{QStringLiteral("frmDenik_Rozvaha_Oficial"), QStringLiteral("Rozvaha ve zkráceném rozsahu")}
                             << TReportGroup{QStringLiteral("frmDenik_ZiskAZtraty_Oficial"), QStringLiteral("Výkaz zisku a ztráty ve zkráceném rozsahu")}
                             << TReportGroup{QStringLiteral("frmDenik_Ucty"), QStringLiteral("Pokladny a bankovní účty")}
                             << TReportGroup{QStringLiteral("frmDenik_HlavniKniha"), QStringLiteral("Hlavní kniha")}
                             << TReportGroup{QStringLiteral("frmDenik_HlavniKnihaAnal"), QStringLiteral("Hlavní kniha s pohyby")}
                             << TReportGroup{QStringLiteral("frmDenik_HlavniKnihaSuma"), QStringLiteral("Hlavní kniha po měsících")}
                             << TReportGroup{QStringLiteral("POKLADNAP_Detail"), QStringLiteral("Pokladní doklad - příjem")}
                             << TReportGroup{QStringLiteral("POKLADNAV_Detail"), QStringLiteral("Pokladní doklad - výdaj")}
                             << TReportGroup{QStringLiteral("BANKAP_Detail"), QStringLiteral("Bankovní doklad - příjem")}
                             << TReportGroup{QStringLiteral("BANKAV_Detail"), QStringLiteral("Bankovní doklad - výdaj")}
                             << TReportGroup{QStringLiteral("FAP_Detail"), QStringLiteral("Přijatá faktura")}
                             << TReportGroup{QStringLiteral("FAV_Detail"), QStringLiteral("Vydaná faktura")}
                             << TReportGroup{QStringLiteral("frmIntDokladDetail"), QStringLiteral("Interní doklad")}
                             << TReportGroup{QStringLiteral("frmPokladna"), QStringLiteral("Pokladna")}
                             << TReportGroup{QStringLiteral("frmBanka"), QStringLiteral("Banka")}
                             << TReportGroup{QStringLiteral("frmFA_FAP"), QStringLiteral("Faktury přijaté")}
                             << TReportGroup{QStringLiteral("frmFA_FAV"), QStringLiteral("Faktury vydané")}
                             << TReportGroup{QStringLiteral("frmIntDoklad"), QStringLiteral("Interní doklady")}
                             << TReportGroup{QStringLiteral("frmUctovaOsnova"), QStringLiteral("Účtová osnova")}
                             << TReportGroup{QStringLiteral("frmPredkontace"), QStringLiteral("Předkontace")};
    bookkeeping.changed = [](const QString& what) {
        if (what == QLatin1String("years"))
            RefreshPUViews();
    };
    modules.Register(std::move(bookkeeping));
    modules.Provide<bool()>(QStringLiteral("CreateFirstBookkeepingYear"), kModule, createFirstYear);
    modules.Provide<int(const QString&)>(QStringLiteral("AgendaIcon"), kModule, [](const QString& agenda) { return AgendaIcon(agenda); });
    modules.Provide<void(QWidget*, const QVariant&)>(QStringLiteral("ShowFormulare"), kModule, [](QWidget* parent, const QVariant& akce) {
        TfrmDenikFormulare window(parent);
        window.ShowFormulare(akce);
    });
    modules.Provide<int(QWidget*, qint64)>(QStringLiteral("OpenDokladByDenik"), kModule,
                                           [](QWidget* parent, qint64 idDenik) { return OpenDokladByDenik(parent, idDenik); });
}
