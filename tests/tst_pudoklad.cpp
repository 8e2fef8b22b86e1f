#include "TestEnv.h"

#include "bookkeeping/SDenikPolozky.h"
#include "bookkeeping/SUcet.h"
#include "bookkeeping/SZauctovani.h"
#include "bookkeeping/fBanka.h"
#include "bookkeeping/fBankaDetail.h"
#include "bookkeeping/fDenikDotace.h"
#include "bookkeeping/fFA.h"
#include "bookkeeping/fFADetail.h"
#include "bookkeeping/fIntDokladDetail.h"
#include "bookkeeping/fNastaveniPU.h"
#include "bookkeeping/fPokladna.h"
#include "bookkeeping/fPokladnaDetail.h"
#include "bankimport/uBankImport.h"
#include "core/Money.h"
#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "ui/SComboBox.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SListView.h"
#include "ui/SListViewDB.h"
#include "ui/uModules.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

void RegisterModule_addressbook(TModules& modules);
void RegisterModule_bookkeeping(TModules& modules);

namespace {

template <class T> T* child(QWidget& w, const char* name)
{
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Types one line into the editor, as the user would.
void typeLine(TfrmDokladDetail& w, const QString& md, const QString& d, qint64 crowns, const QString& text)
{
    TSZauctovani* e = w.Zauctovani();
    TUcet a, b;
    UcetToID(md, a);
    UcetToID(d, b);
    e->MD()->SetUcet(a);
    e->D()->SetUcet(b);
    e->SetCastka(Money::fromCrowns(crowns));
    e->SetPopis(text);
}

qint64 count(const QString& table)
{
    return QueryInt(QStringLiteral("select count(*) from ") + table);
}

// "text amount MD/D" of every stored line of the document, in order.
QStringList storedLines(qint64 doc)
{
    QStringList out;
    auto q = xProcCall(QStringLiteral("PU_Denik_Polozka_ALL"), {doc}, {}, true);
    while (q->Fetch())
        out << q->GetText(QStringLiteral("Popis")) + QLatin1Char(' ') + q->GetCurrency(QStringLiteral("Castka")).toText(0, false)
                   + QLatin1Char(' ') + q->GetText(QStringLiteral("MD")) + QLatin1Char('/') + q->GetText(QStringLiteral("D"));
    return out;
}

qint64 contact(const QString& name, const QString& kind)
{
    xSQLOpen(QStringLiteral("insert into PU_KONTAKT (Jmeno, ID_Druh) values (%1, %2)").arg(SqlQuoted(name), SqlQuoted(kind)), false);
    return QueryInt(QStringLiteral("select max(ID) from PU_KONTAKT"));
}

} // namespace

class TestPuDoklad : public DbTestCase
{
    Q_OBJECT

protected:
    void setUp() override
    {
        Clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
        xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("PU_AktDatum"), QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 5, 10)))});
        RegisterModule_addressbook(Modules());
        RegisterModule_bookkeeping(Modules());
        Dialogs::reset();
    }
    void tearDown() override { Clock::setFixed({}); }

private Q_SLOTS:
    void newCashDocumentIsSavedWithItsLineAndGrantRows();
    void linesFollowTheirStates_data();
    void linesFollowTheirStates();
    void aRefusedLineLeavesNothingAndASecondSaveMakesOneDocument();
    void headerTabLinesAndOpeningFromAJournalLine();
    void lockedDocumentIsReadOnly();
    void grantSplitOpensOnTheLineJustCommitted();
    void grantSplitWindow();
    void invoiceProposesAndRequires();
    void invoiceKeepsItsPaymentMethod();
    void paymentChosenForANewDocumentIsWrittenWithIt();
    void paymentOfAnInvoiceProposesItsPosting();
    void invoicePaymentsClearTheInvoicesOnThePresetChart();
    void negativeCashIsAskedAbout();
    void paidInvoicesKeepTheirPaymentsAndUnpaidOnesStayInSight();
    void bankDocumentLandsInTheCurrentStatement();
    void listTotalsFollowTheRowsShown();
};

void TestPuDoklad::newCashDocumentIsSavedWithItsLineAndGrantRows()
{
    TfrmPokladnaDetail w;
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAV")));
    QCOMPARE(w.windowTitle(), QStringLiteral("Pokladní doklad - výdaj"));
    QCOMPARE(child<QDateEdit>(w, "dtmPlneni")->date(), QDate(2026, 5, 10));
    child<QLineEdit>(w, "txtPopis")->setText(QStringLiteral("Nákup barev"));
    // The pre-assignment fills both accounts.
    w.Zauctovani()->ApplyPredkontace(QStringLiteral("501001211001"));
    QCOMPARE(w.Zauctovani()->MD()->Text(), QStringLiteral("501001"));
    QCOMPARE(w.Zauctovani()->D()->Text(), QStringLiteral("211001"));
    w.Zauctovani()->SetCastka(Money::fromCrowns(250));
    w.Zauctovani()->SetPopis(QStringLiteral("Barvy"));
    w.Ulozit();
    QCOMPARE(w.result(), int(mrOK));
    QVERIFY(w.ID > 0);
    auto q = xProcCall(QStringLiteral("pu_pokladna_detail"), {w.ID}, {}, true);
    QVERIFY(q->Fetch());
    QCOMPARE(q->GetText(QStringLiteral("CD")), QStringLiteral("PV26-001"));
    QCOMPARE(q->GetText(QStringLiteral("DisplayName")), QStringLiteral("Nákup barev"));
    q.reset();
    QCOMPARE(storedLines(w.ID), QStringList{QStringLiteral("Barvy 250 501001/211001")});
    // One grant row per grant offered, of amount 0.
    QCOMPARE(count(QStringLiteral("PU_DENIK_DOTACE")), 2);
}

void TestPuDoklad::linesFollowTheirStates_data()
{
    QTest::addColumn<int>("answer"); // to "Položka není uložena…": -1 none pending
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("lines");
    const QStringList kept{QStringLiteral("první 100 501001/211001"), QStringLiteral("třetí 999 518001/211001")};
    QTest::newRow("no pending line") << -1 << true << kept;
    QTest::newRow("pending, Yes saves it") << int(TMsgResult::Yes) << true
                                           << (QStringList(kept) << QStringLiteral("čtvrtá 40 501001/211001"));
    QTest::newRow("pending, No gives it up") << int(TMsgResult::No) << true << kept;
    QTest::newRow("pending, Cancel stops") << int(TMsgResult::Cancel) << false << QStringList();
}

void TestPuDoklad::linesFollowTheirStates()
{
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(QStringList, lines);
    // Cash enough for the expense (a cash book going below zero is asked about).
    xSQLOpen(QStringLiteral("update PU_UCET set Pocatek = 5000 where Typ = 'P'"), false);
    TfrmPokladnaDetail w;
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAV")));
    w.ShowTab(1);
    TSDenikPolozky* p = w.Polozky();
    for (const auto& [md, amount, text] : {std::tuple{"501001", 100, "první"}, {"501001", 200, "druhá"}, {"518001", 300, "třetí"}}) {
        if (!p->NewLinePending)
            child<QPushButton>(w, "cmdNovaPolozka")->click();
        typeLine(w, QLatin1String(md), QStringLiteral("211001"), amount, QString::fromUtf8(text));
        child<QPushButton>(w, "cmdUlozitPolozku")->click();
    }
    QCOMPARE(p->VisibleCount(), 3);
    // The second line goes; the third is changed.
    child<TSListView>(w, "lstPolozka")->SelectRow(1);
    Dialogs::setNextAnswer(TMsgResult::Yes);
    child<QPushButton>(w, "cmdSmazatPolozku")->click();
    QCOMPARE(p->VisibleCount(), 2);
    child<TSListView>(w, "lstPolozka")->SelectRow(1);
    w.Zauctovani()->SetCastka(Money::fromCrowns(999));
    child<QPushButton>(w, "cmdUlozitPolozku")->click();
    QCOMPARE(child<QLabel>(w, "lblCastka")->text(), QStringLiteral("1 099,00 Kč"));
    if (answer >= 0) {
        child<QPushButton>(w, "cmdNovaPolozka")->click();
        typeLine(w, QStringLiteral("501001"), QStringLiteral("211001"), 40, QStringLiteral("čtvrtá"));
        Dialogs::setNextAnswer(TMsgResult(answer));
    }
    w.Ulozit();
    QCOMPARE(w.ID > 0, saved);
    QCOMPARE(storedLines(w.ID), lines);
    QCOMPARE(count(QStringLiteral("PU_DOKLAD")), saved ? 1 : 0);
}

void TestPuDoklad::aRefusedLineLeavesNothingAndASecondSaveMakesOneDocument()
{
    TfrmPokladnaDetail w;
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAV")));
    typeLine(w, QStringLiteral("501001"), QStringLiteral("211001"), 100, QStringLiteral("barvy"));
    w.ShowTab(1);
    TDenikPolozka* line = w.Polozky()->BoundLine();
    QVERIFY(line);
    // A share above the line's amount is refused by the database at the save.
    line->Dotace[0].Castka = Money::fromCrowns(500);
    w.Ulozit();
    QCOMPARE(w.ID, 0);
    QCOMPARE(count(QStringLiteral("PU_DOKLAD")), 0);
    QCOMPARE(count(QStringLiteral("PU_DENIK")), 0);
    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.last().kind, TMsgKind::Warning);
    // Mended, the same window saves one document with its first number.
    line = w.Polozky()->BoundLine();
    QVERIFY(line);
    QCOMPARE(line->LineState, TDenikPolozka::lsNew);
    line->Dotace[0].Castka = Money::fromCrowns(60);
    w.Ulozit();
    QVERIFY(w.ID > 0);
    QCOMPARE(count(QStringLiteral("PU_DOKLAD")), 1);
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOKLAD where CD = 'PV26-001'")), 1);
    QCOMPARE(storedLines(w.ID), QStringList{QStringLiteral("barvy 100 501001/211001")});
    QCOMPARE(QueryInt(QStringLiteral("select cast(sum(Castka) as integer) from PU_DENIK_DOTACE")), 60);
}

void TestPuDoklad::headerTabLinesAndOpeningFromAJournalLine()
{
    qint64 oneLine = 0, twoLines = 0;
    {
        TfrmPokladnaDetail w;
        QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAP")));
        typeLine(w, QStringLiteral("211001"), QStringLiteral("684001"), 500, QStringLiteral("příspěvky"));
        // Turning to the lines makes a line of what was typed on the header tab.
        w.ShowTab(1);
        QCOMPARE(w.Polozky()->VisibleCount(), 1);
        QVERIFY(!w.Polozky()->NewLinePending);
        w.Ulozit();
        oneLine = w.ID;
    }
    {
        TfrmPokladnaDetail w;
        QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAP")));
        w.ShowTab(1);
        typeLine(w, QStringLiteral("211001"), QStringLiteral("684001"), 100, QStringLiteral("a"));
        child<QPushButton>(w, "cmdUlozitPolozku")->click();
        child<QPushButton>(w, "cmdNovaPolozka")->click();
        typeLine(w, QStringLiteral("211001"), QStringLiteral("602001"), 200, QStringLiteral("b"));
        child<QPushButton>(w, "cmdUlozitPolozku")->click();
        w.Ulozit();
        twoLines = w.ID;
    }
    const qint64 lineOfOne = QueryInt(QStringLiteral("select min(ID) from PU_DENIK where ID_Doklad = %1").arg(oneLine));
    const qint64 secondOfTwo = QueryInt(QStringLiteral("select max(ID) from PU_DENIK where ID_Doklad = %1").arg(twoLines));
    TfrmPokladnaDetail w;
    QVERIFY(w.PrepareDoklad(0, lineOfOne, QString()));
    QCOMPARE(w.ID, oneLine);
    QCOMPARE(child<QTabWidget>(w, "pgcDoklad")->currentIndex(), 0);
    QVERIFY(!w.Zauctovani()->isHidden());
    QVERIFY(w.PrepareDoklad(0, secondOfTwo, QString()));
    QCOMPARE(w.ID, twoLines);
    QCOMPARE(child<QTabWidget>(w, "pgcDoklad")->currentIndex(), 1);
    QCOMPARE(w.Polozky()->SelectedLine()->Popis, QStringLiteral("b"));
    // On the header tab the editor of a document of two lines is hidden.
    w.ShowTab(0);
    QVERIFY(w.Zauctovani()->isHidden());
}

void TestPuDoklad::lockedDocumentIsReadOnly()
{
    TfrmPokladnaDetail w;
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAP")));
    typeLine(w, QStringLiteral("211001"), QStringLiteral("684001"), 500, QStringLiteral("příspěvky"));
    w.Ulozit();
    const qint64 id = w.ID;
    xSQLOpen(QStringLiteral("update PU_DOKLAD set Zamek = 1 where ID = %1").arg(id), false);
    QVERIFY(w.PrepareDoklad(id, 0, QString()));
    QVERIFY(!child<QPushButton>(w, "cmdUlozit")->isEnabled());
    QVERIFY(!child<QLineEdit>(w, "txtPopis")->isEnabled());
    QVERIFY(w.Polozky()->ReadOnly);
    QVERIFY(!child<QPushButton>(w, "cmdNovaPolozka")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "cmdSmazatPolozku")->isEnabled());
}

void TestPuDoklad::grantSplitOpensOnTheLineJustCommitted()
{
    TfrmPokladnaDetail w;
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAV")));
    w.ShowTab(1);
    typeLine(w, QStringLiteral("501001"), QStringLiteral("211001"), 100, QStringLiteral("první"));
    child<QPushButton>(w, "cmdUlozitPolozku")->click();
    child<QPushButton>(w, "cmdNovaPolozka")->click();
    typeLine(w, QStringLiteral("501001"), QStringLiteral("211001"), 300, QStringLiteral("nová"));
    QStringList opened;
    w.Polozky()->OnEditDotace = [&](TDenikPolozka* line) {
        opened << line->Popis;
        line->Dotace[1].Castka = Money::fromCrowns(120);
        return true;
    };
    w.Polozky()->EditDotace();
    QCOMPARE(opened, QStringList{QStringLiteral("nová")});
    QCOMPARE(w.Polozky()->SelectedLine()->Popis, QStringLiteral("nová"));
    QCOMPARE(w.Polozky()->VisibleCount(), 2);
    // The amount cannot go below the shares.
    w.Zauctovani()->SetCastka(Money::fromCrowns(100));
    QVERIFY(!w.Polozky()->CommitLine());
    QCOMPARE(Dialogs::takeShown().last().text, QStringLiteral("Částka je nižší než část hrazená z dotací (120,00 Kč). Nejdříve snižte částky dotací."));
    QCOMPARE(w.Polozky()->SelectedLine()->Castka, Money::fromCrowns(300));
    w.Zauctovani()->SetCastka(Money::fromCrowns(300));
    // A share of a grant founded after the line was stored is kept too.
    w.Ulozit();
    xSQLOpen(QStringLiteral("insert into PU_DOTACE (DisplayName, Datum, Aktivni) values ('Nadace', '2026-06-01', 1)"), false);
    QVERIFY(w.PrepareDoklad(w.ID, 0, QString()));
    w.ShowTab(1);
    child<TSListView>(w, "lstPolozka")->SelectRow(0);
    TDenikPolozka* line = w.Polozky()->SelectedLine();
    QCOMPARE(line->Dotace.size(), 3);
    line->Dotace[2].Castka = Money::fromCrowns(10);
    w.Ulozit();
    QCOMPARE(QueryInt(QStringLiteral("select cast(sum(Castka) as integer) from PU_DENIK_DOTACE")), 130);
}

void TestPuDoklad::grantSplitWindow()
{
    struct Case { qint64 part, whole, percent; };
    for (const Case c : {Case{300, 1000, 30}, {100, 1000, 10}, {1, 8, 12}, {3, 8, 38}, {1, 400, 0}, {5, 1000, 0}, {0, 0, 0}})
        QCOMPARE(TfrmDenikDotace::Percent(Money::fromCrowns(c.part), Money::fromCrowns(c.whole)), c.percent);

    TDenikPolozka line(QStringLiteral("POKLADNAV"));
    line.Castka = Money::fromCrowns(1000);
    QCOMPARE(line.Dotace.size(), 2);
    line.Dotace[1].Castka = Money::fromCrowns(400);
    TfrmDenikDotace w;
    w.Prepare(&line);
    auto* list = child<TSListView>(w, "lstDotace");
    list->SelectRow(0);
    auto* amount = child<TSCurrencyEdit>(w, "txtCastka");
    amount->SetValue(Money::fromCrowns(700));
    QVERIFY(!w.UlozitCastku());
    QCOMPARE(Dialogs::takeShown().last().text, QStringLiteral("Částka je vyšší než částka hrazená z vlastních zdrojů."));
    amount->SetValue(Money::fromCrowns(300));
    child<QRadioButton>(w, "radPrijem")->setChecked(true);
    QVERIFY(w.UlozitCastku());
    QCOMPARE(child<QLabel>(w, "lblCastkaDotace")->text(), QStringLiteral("700,00 Kč"));
    QCOMPARE(child<QLabel>(w, "lblCastkaDotaceProc")->text(), QStringLiteral("70,00 %"));
    // Moving to another grant keeps the amount typed for the one left; an
    // amount above the line keeps the user on that grant.
    amount->SetValue(Money::fromCrowns(250));
    list->SelectRow(1);
    QCOMPARE(line.Dotace[0].Castka, Money::fromCrowns(250));
    QCOMPARE(child<QLabel>(w, "lblCastkaDotace")->text(), QStringLiteral("650,00 Kč"));
    QCOMPARE(list->SelectedIndex(), 1);
    QCOMPARE(amount->Value(), Money::fromCrowns(400));
    amount->SetValue(Money::fromCrowns(900));
    list->SelectRow(0);
    QCOMPARE(Dialogs::takeShown().last().text, QStringLiteral("Částka je vyšší než částka hrazená z vlastních zdrojů."));
    QCOMPARE(list->SelectedIndex(), 1);
    QCOMPARE(line.Dotace[1].Castka, Money::fromCrowns(400));
    amount->SetValue(Money::fromCrowns(400));
    QCOMPARE(child<QLabel>(w, "lblCastkaVlastni")->text(), QStringLiteral("350,00 Kč"));
    w.Storno();
    QCOMPARE(line.Dotace[0].Castka, Money());
    // A reversal cannot be paid from a grant; the window says why.
    TDenikPolozka reversal(QStringLiteral("POKLADNAV"));
    reversal.Castka = Money::fromCrowns(-200);
    w.Prepare(&reversal);
    QVERIFY(!child<TSCurrencyEdit>(w, "txtCastka")->isEnabled());
    QVERIFY(!child<QPushButton>(w, "cmdUlozit")->isEnabled());
    w.Prepare(&line);
    QVERIFY(line.Dotace[0].Cerpani);
    QCOMPARE(line.Dotace[1].Castka, Money::fromCrowns(400));
}

void TestPuDoklad::invoiceProposesAndRequires()
{
    QCOMPARE(TfrmFADetail::DigitsOf(QStringLiteral("FA-2026/a7")), QStringLiteral("20267"));
    QCOMPARE(TfrmFADetail::DigitsOf(QStringLiteral("vydané")), QString());
    xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("PU_Splatnost"), QStringLiteral("14")});
    TfrmFADetail w;
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("FAV")));
    QCOMPARE(w.windowTitle(), QStringLiteral("Vydaná faktura"));
    // The proposal is the invoice's own number, not the series's name ("26"):
    // a second invoice gets another one.
    const QString proposed = child<QLineEdit>(w, "txtVS")->text();
    QVERIFY2(proposed.size() > 2, qPrintable(proposed));
    QCOMPARE(child<QDateEdit>(w, "dtmSplatnosti")->date(), QDate(2026, 5, 24));
    QCOMPARE(child<QLabel>(w, "lblStav")->text(), QStringLiteral("-"));
    QVERIFY(!child<QPushButton>(w, "cmdUhrada")->isEnabled());
    QVERIFY(child<TSComboBox>(w, "cmbZpusobUhrady")->count() > 0);
    typeLine(w, QStringLiteral("311001"), QStringLiteral("602001"), 1500, QStringLiteral("pronájem"));
    // Without a partner nothing is saved.
    w.Ulozit();
    QCOMPARE(w.ID, 0);
    QCOMPARE(Dialogs::takeShown().last().text, QStringLiteral("Musíte zadat dodavatele/odběratele."));
    QCOMPARE(count(QStringLiteral("PU_DOKLAD")), 0);
    const qint64 partner = contact(QStringLiteral("Obec Lhota"), QStringLiteral("odberatel"));
    w.findChild<QWidget*>(QStringLiteral("fKontakt"))->setProperty("ContactID", partner);
    w.Ulozit();
    QVERIFY(w.ID > 0);
    auto q = xProcCall(QStringLiteral("pu_fa_detail"), {w.ID}, {}, true);
    QVERIFY(q->Fetch());
    QCOMPARE(q->GetText(QStringLiteral("VS")), proposed);
    QCOMPARE(TfrmFADetail::DigitsOf(q->GetText(QStringLiteral("CD"))), proposed);
    QCOMPARE(q->GetInteger(QStringLiteral("ID_Kontakt")), partner);
    QCOMPARE(q->GetCurrency(QStringLiteral("Castka")), Money::fromCrowns(1500));
    q.reset();
    TfrmFADetail next;
    QVERIFY(next.PrepareDoklad(0, 0, QStringLiteral("FAV")));
    QVERIFY(child<QLineEdit>(next, "txtVS")->text() != proposed);
    // A customer exists now, yet none is chosen for the user.
    QVERIFY(VarIsNull(next.findChild<QWidget*>(QStringLiteral("fKontakt"))->property("ContactID")));

    // A received invoice: the supplier's symbol is typed, none is proposed
    // from the club's series; no supplier is preselected.
    contact(QStringLiteral("Papírnictví"), QStringLiteral("dodavatel"));
    TfrmFADetail bill;
    QVERIFY(bill.PrepareDoklad(0, 0, QStringLiteral("FAP")));
    QCOMPARE(child<QLineEdit>(bill, "txtVS")->text(), QString());
    QVERIFY(VarIsNull(bill.findChild<QWidget*>(QStringLiteral("fKontakt"))->property("ContactID")));
    // The dates follow the issue date at each change of it (not one edit
    // behind); a due date typed otherwise stays where it was typed.
    auto* issue = child<QDateEdit>(bill, "dtmVystaveni");
    auto* supply = child<QDateEdit>(bill, "dtmPlneni");
    auto* due = child<QDateEdit>(bill, "dtmSplatnosti");
    issue->setDate(QDate(2026, 6, 1));
    QCOMPARE(supply->date(), QDate(2026, 6, 1));
    QCOMPARE(due->date(), QDate(2026, 6, 15));
    due->setDate(QDate(2026, 7, 31));
    issue->setDate(QDate(2026, 6, 3));
    QCOMPARE(supply->date(), QDate(2026, 6, 3));
    QCOMPARE(due->date(), QDate(2026, 7, 31));
    supply->setDate(QDate(2026, 5, 30));
    issue->setDate(QDate(2026, 6, 4));
    QCOMPARE(supply->date(), QDate(2026, 5, 30));
}

void TestPuDoklad::invoiceKeepsItsPaymentMethod()
{
    const qint64 partner = contact(QStringLiteral("Obec Lhota"), QStringLiteral("odberatel"));
    qint64 id = 0;
    {
        TfrmFADetail w;
        QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("FAV")));
        // A book whose type offers cash on delivery, and that method chosen instead of the default.
        auto* books = child<TSComboBox>(w, "cmbUcet");
        auto* methods = child<TSComboBox>(w, "cmbZpusobUhrady");
        for (int i = 0; i < books->count() && methods->findText(QStringLiteral("Dobírka")) < 0; ++i)
            books->setCurrentIndex(i);
        QVERIFY(methods->findText(QStringLiteral("Dobírka")) >= 0);
        QVERIFY(methods->currentText() != QStringLiteral("Dobírka"));
        methods->setCurrentIndex(methods->findText(QStringLiteral("Dobírka")));
        w.findChild<QWidget*>(QStringLiteral("fKontakt"))->setProperty("ContactID", partner);
        typeLine(w, QStringLiteral("311001"), QStringLiteral("602001"), 700, QStringLiteral("zájezd"));
        w.Ulozit();
        id = w.ID;
        QVERIFY(id > 0);
    }
    // Opened again (the window kept for the run, as the program keeps it): the stored method, not the default.
    TfrmFADetail w;
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("FAV")));
    QVERIFY(w.PrepareDoklad(id, 0, QStringLiteral("FAV")));
    QCOMPARE(child<TSComboBox>(w, "cmbZpusobUhrady")->currentText(), QStringLiteral("Dobírka"));
    // A new invoice in the same window proposes the default again.
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("FAV")));
    QVERIFY(child<TSComboBox>(w, "cmbZpusobUhrady")->currentText() != QStringLiteral("Dobírka"));
    // A new received invoice offers suppliers, an issued one customers.
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("FAP")));
    QCOMPARE(w.findChild<QWidget*>(QStringLiteral("fKontakt"))->property("KindText").toString(), QStringLiteral("dodavatel"));
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("FAV")));
    QCOMPARE(w.findChild<QWidget*>(QStringLiteral("fKontakt"))->property("KindText").toString(), QStringLiteral("odberatel"));
    // The list of received invoices names its partner column "Dodavatel".
    TfrmFA list;
    list.ShowAgenda(QStringLiteral("FAP"));
    QCOMPARE(list.List()->Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Dodavatel"));
    list.ShowAgenda(QStringLiteral("FAV"));
    QCOMPARE(list.List()->Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Odběratel"));
}

void TestPuDoklad::paymentChosenForANewDocumentIsWrittenWithIt()
{
    const qint64 partner = contact(QStringLiteral("Obec Lhota"), QStringLiteral("odberatel"));
    qint64 invoice = 0;
    {
        TfrmFADetail fa;
        QVERIFY(fa.PrepareDoklad(0, 0, QStringLiteral("FAV")));
        fa.findChild<QWidget*>(QStringLiteral("fKontakt"))->setProperty("ContactID", partner);
        typeLine(fa, QStringLiteral("311001"), QStringLiteral("602001"), 1500, QStringLiteral("pronájem"));
        fa.Ulozit();
        invoice = fa.ID;
    }
    QString cd;
    {
        auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {invoice}, {}, true);
        QVERIFY(q->Fetch());
        cd = q->GetText(QStringLiteral("CD"));
    }
    for (const bool save : {false, true}) {
        TfrmPokladnaDetail w;
        QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAP")));
        TUhrada u;
        u.ID_Doklad = invoice;
        u.Castka = Money::fromCrowns(1000);
        w.ApplyUhrada(u);
        QCOMPARE(child<QLineEdit>(w, "txtPopis")->text(), QStringLiteral("Úhrada dokladu ") + cd);
        QCOMPARE(w.Zauctovani()->Castka(), Money::fromCrowns(1000));
        QCOMPARE(w.findChild<QWidget*>(QStringLiteral("fKontakt"))->property("ContactID").toLongLong(), partner);
        QCOMPARE(w.Zauctovani()->MD()->Text() + QLatin1Char('/') + w.Zauctovani()->D()->Text(), QStringLiteral("211001/311001"));
        if (!save) {
            w.reject(); // "Storno" writes no link
            QCOMPARE(count(QStringLiteral("PU_UHRADA")), 0);
            continue;
        }
        typeLine(w, QStringLiteral("211001"), QStringLiteral("311001"), 1000, QStringLiteral("úhrada"));
        w.Ulozit();
        QVERIFY(w.ID > 0);
    }
    QCOMPARE(count(QStringLiteral("PU_UHRADA")), 1);
    auto q = xProcCall(QStringLiteral("pu_fa_detail"), {invoice}, {}, true);
    QVERIFY(q->Fetch());
    QCOMPARE(q->GetText(QStringLiteral("Stav")), QStringLiteral("částečně uhrazeno"));
}

// The payment of an invoice proposes its posting: the book's account against
// the invoice's receivable (issued) or payable (received) account, the one its
// line posts to, else the chart's first account of 311 or 321.
void TestPuDoklad::paymentOfAnInvoiceProposesItsPosting()
{
    struct Case {
        QString invoiceAgenda, md, d, paymentAgenda, expected;
    };
    const QList<Case> cases{
        {QStringLiteral("FAP"), QStringLiteral("518001"), QStringLiteral("321001"), QStringLiteral("BANKAV"),
         QStringLiteral("321001/221001")},
        {QStringLiteral("FAP"), QString(), QString(), QStringLiteral("POKLADNAV"), QStringLiteral("321000/211001")},
        {QStringLiteral("FAV"), QStringLiteral("311001"), QStringLiteral("602001"), QStringLiteral("BANKAP"),
         QStringLiteral("221001/311001")},
        {QStringLiteral("FAV"), QString(), QString(), QStringLiteral("BANKAP"), QStringLiteral("221001/311000")},
    };
    const qint64 supplier = contact(QStringLiteral("Papírnictví"), QStringLiteral("dodavatel"));
    for (const Case& c : cases) {
        qint64 invoice = 0;
        if (c.md.isEmpty()) {
            // An invoice without a line yet (the window saves none such).
            const QDate day(2026, 3, 10);
            auto q = xProcCall(QStringLiteral("pu_fa_new"),
                               {QueryInt(QStringLiteral("select ID from PU_RADA where ID_Rok = 2026 and ID_Agenda = ") + SqlQuoted(c.invoiceAgenda)),
                                QStringLiteral("Faktura"), QueryInt(QStringLiteral("select min(ID) from PU_UCET where Typ = 'B'")), QStringLiteral("77"),
                                day, day.addDays(14), day, supplier, Null},
                               {}, true);
            QVERIFY(q->Fetch());
            invoice = q->GetInteger(QStringLiteral("ID_Doklad"));
        } else {
            TfrmFADetail fa;
            QVERIFY(fa.PrepareDoklad(0, 0, c.invoiceAgenda));
            fa.findChild<QWidget*>(QStringLiteral("fKontakt"))->setProperty("ContactID", supplier);
            typeLine(fa, c.md, c.d, 700, QStringLiteral("papír"));
            fa.Ulozit();
            invoice = fa.ID;
        }
        const auto said = Dialogs::takeShown();
        QVERIFY2(invoice > 0, qPrintable(c.invoiceAgenda + QLatin1Char(' ') + c.md + (said.isEmpty() ? QString() : QLatin1Char(' ') + said.last().text)));
        std::unique_ptr<TfrmDokladDetail> w;
        if (c.paymentAgenda.startsWith(QLatin1String("BANKA")))
            w = std::make_unique<TfrmBankaDetail>();
        else
            w = std::make_unique<TfrmPokladnaDetail>();
        QVERIFY(w->PrepareDoklad(0, 0, c.paymentAgenda));
        TUhrada u;
        u.ID_Doklad = invoice;
        u.Castka = Money::fromCrowns(700);
        w->ApplyUhrada(u);
        QCOMPARE(w->Zauctovani()->MD()->Text() + QLatin1Char('/') + w->Zauctovani()->D()->Text(), c.expected);
        QVERIFY(w->Zauctovani()->CheckAccounts(true));
    }
    // A pre-assignment in the settings for payments that does not clear the
    // invoice gives way to the invoice's own account; saving a line changed
    // back to it is warned about, and "Ne" saves nothing.
    xSQLOpen(QStringLiteral("update OD_Nastaveni set Hodnota = '501001211001' where ID = 'PU_POKLADNAV_PredkontaceUhrada'"), false);
    TfrmPokladnaDetail w;
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAV")));
    TUhrada u;
    u.ID_Doklad = QueryInt(QStringLiteral("select max(ID) from PU_DOKLAD where ID_Agenda = 'FAP'"));
    u.Castka = Money::fromCrowns(700);
    w.ApplyUhrada(u);
    QCOMPARE(w.Zauctovani()->MD()->Text() + QLatin1Char('/') + w.Zauctovani()->D()->Text(), QStringLiteral("321000/211001"));
    typeLine(w, QStringLiteral("501001"), QStringLiteral("211001"), 700, QStringLiteral("úhrada"));
    Dialogs::takeShown();
    w.Ulozit();
    QCOMPARE(w.ID, 0);
    const auto asked = Dialogs::takeShown();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().text.startsWith(QStringLiteral("Zaúčtování dokladu neuhrazuje fakturu ")), qPrintable(asked.first().text));
    QVERIFY2(asked.first().text.contains(QStringLiteral("účet 321000 na straně Má dáti")), qPrintable(asked.first().text));
    // Answered "Ano" it is saved as typed (a deliberate posting).
    Dialogs::setNextAnswer(TMsgResult::Yes);
    w.Ulozit();
    QVERIFY(w.ID > 0);
    QCOMPARE(storedLines(w.ID), QStringList{QStringLiteral("úhrada 700 501001/211001")});
}

namespace {

// The closing balance of an account in the trial balance (debit positive).
Money balanceOf(const QString& ucet)
{
    auto q = xProcCall(QStringLiteral("PU_PREDVAHA"), {Null, 0, 0}, {}, true);
    while (q->Fetch())
        if (q->GetText(QStringLiteral("Ucet")) == ucet)
            return q->GetCurrency(QStringLiteral("KS_MD")) - q->GetCurrency(QStringLiteral("KS_D"));
    return {};
}

} // namespace

// A year founded from the preset chart of a sports club: the payments of an
// issued and a received invoice, one by the bank statement's import, one by
// hand in a new bank document, clear 311 and 321, and revenue and expense
// are counted once (602 and 501, nothing on 684 or 544), also when the
// settings page was saved over a database that had chosen nothing.
void TestPuDoklad::invoicePaymentsClearTheInvoicesOnThePresetChart()
{
    xProcCall(QStringLiteral("PU_ROK_DEL"), {2026});
    const qint64 preset = QueryInt(QStringLiteral("select ID from PU_GRUPA where DisplayName = 'Sportovní oddíl, spolek'"));
    QVERIFY(preset > 0);
    xProcCall(QStringLiteral("pu_rok_new"), {2026, Null, QStringLiteral("grupa"), preset});
    const auto settingOf = [](const char* agenda) {
        auto q = xSQLOpen(QStringLiteral("select Hodnota from OD_Nastaveni where ID = 'PU_%1_PredkontaceUhrada'").arg(QLatin1String(agenda)), true);
        return q->Fetch() ? q->GetText(0) : QString();
    };
    const std::pair<const char*, const char*> clearing[] = {
        {"BANKAP", "221001311000"}, {"BANKAV", "321000221001"}, {"POKLADNAP", "211001311000"}, {"POKLADNAV", "321000211001"}};
    for (const auto& [agenda, pair] : clearing)
        QCOMPARE(settingOf(agenda), QString::fromLatin1(pair));
    // The settings page over a database that had chosen nothing proposes the
    // same, and saving it keeps them.
    xSQLOpen(QStringLiteral("update OD_Nastaveni set Hodnota = '0' where ID like 'PU%PredkontaceUhrada'"), false);
    {
        TfrmNastaveniPU settings;
        settings.Prepare();
        QVERIFY(settings.Ulozit());
    }
    for (const auto& [agenda, pair] : clearing)
        QCOMPARE(settingOf(agenda), QString::fromLatin1(pair));

    const qint64 customer = contact(QStringLiteral("Obec Lhota"), QStringLiteral("odberatel"));
    const qint64 supplier = contact(QStringLiteral("Sport Hora s.r.o."), QStringLiteral("dodavatel"));
    const auto invoice = [](const QString& agenda, qint64 partner, const QString& md, const QString& d, qint64 crowns) {
        TfrmFADetail fa;
        fa.PrepareDoklad(0, 0, agenda);
        fa.findChild<QWidget*>(QStringLiteral("fKontakt"))->setProperty("ContactID", partner);
        fa.findChild<QLineEdit*>(QStringLiteral("txtVS"))->setText(agenda == QLatin1String("FAV") ? QStringLiteral("260001") : QStringLiteral("8812"));
        typeLine(fa, md, d, crowns, QStringLiteral("faktura"));
        fa.Ulozit();
        return fa.ID;
    };
    const qint64 issued = invoice(QStringLiteral("FAV"), customer, QStringLiteral("311000"), QStringLiteral("602001"), 8500);
    const qint64 received = invoice(QStringLiteral("FAP"), supplier, QStringLiteral("501001"), QStringLiteral("321000"), 2300);
    QVERIFY2(issued > 0 && received > 0, qPrintable(Dialogs::takeShown().isEmpty() ? QString() : Dialogs::takeShown().last().text));

    // The issued invoice paid by the bank statement.
    const QList<TBankBook> books = BankBooks();
    QVERIFY(!books.isEmpty());
    TBankStatement statement;
    statement.account = books.first().account;
    statement.bankCode = books.first().bankCode;
    statement.number = QStringLiteral("3");
    statement.date = QDate(2026, 5, 6);
    statement.currency = QStringLiteral("CZK");
    TBankMovement paid;
    paid.movementId = QStringLiteral("77001");
    paid.booked = paid.valueDate = QDate(2026, 5, 6);
    paid.amount = Money::fromCrowns(8500);
    paid.currency = QStringLiteral("CZK");
    paid.vs = QStringLiteral("260001");
    paid.name = QStringLiteral("OBEC LHOTA");
    statement.movements << paid;
    TBankImport import({statement}, books.first());
    QCOMPARE(import.Rows().size(), 1);
    QCOMPARE(import.Rows().first().item >= 0 ? import.Pairing().Items().at(import.Rows().first().item).id : 0, issued);
    QCOMPARE(import.Import().added, 1);
    // The bank document the import wrote carries the invoice's customer.
    QCOMPARE(QueryInt(QStringLiteral("select d.ID_Kontakt from PU_UHRADA u join PU_DOKLAD d on d.ID = u.ID_Doklad_Hradici"
                                     " where u.ID_Doklad_Hrazeny = %1").arg(issued)),
             customer);

    // The received invoice paid by hand: a new bank expense choosing it.
    {
        TfrmBankaDetail w;
        QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("BANKAV")));
        TUhrada u;
        u.ID_Doklad = received;
        u.Castka = Money::fromCrowns(2300);
        w.ApplyUhrada(u);
        QCOMPARE(w.Zauctovani()->MD()->Text() + QLatin1Char('/') + w.Zauctovani()->D()->Text(), QStringLiteral("321000/221001"));
        w.Ulozit();
        QVERIFY2(w.ID > 0, qPrintable(Dialogs::takeShown().isEmpty() ? QString() : Dialogs::takeShown().last().text));
    }
    for (const qint64 id : {issued, received}) {
        auto q = xProcCall(QStringLiteral("pu_fa_detail"), {id}, {}, true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetText(QStringLiteral("Stav")), QStringLiteral("uhrazeno"));
    }
    QCOMPARE(balanceOf(QStringLiteral("311000")), Money());
    QCOMPARE(balanceOf(QStringLiteral("321000")), Money());
    QCOMPARE(balanceOf(QStringLiteral("602001")), -Money::fromCrowns(8500));
    QCOMPARE(balanceOf(QStringLiteral("684000")), Money());
    QCOMPARE(balanceOf(QStringLiteral("501001")), Money::fromCrowns(2300));
    QCOMPARE(balanceOf(QStringLiteral("544000")), Money());
    // The balance sheet before the closing balances with the year's result
    // as its own line: assets = liabilities + 8 500 - 2 300.
    const auto total = [](const QString& proc, const QVariantList& args) {
        Money sum;
        auto q = xProcCall(proc, args, {}, true);
        while (q->Fetch())
            sum += q->GetCurrency(QStringLiteral("Konec"));
        return sum;
    };
    const Money result = total(QStringLiteral("PU_FORMULAR_VYSLEDEK"), {2026});
    QCOMPARE(result, Money::fromCrowns(8500 - 2300));
    QCOMPARE(total(QStringLiteral("pu_formular_hlavni"), {1, Null, 0, Null, Null, Null, Null, Null, 2026}),
             total(QStringLiteral("pu_formular_hlavni"), {-1, Null, 0, Null, Null, Null, Null, Null, 2026}) + result);
}

void TestPuDoklad::bankDocumentLandsInTheCurrentStatement()
{
    const qint64 book = QueryInt(QStringLiteral("select ID from PU_UCET where Typ = 'B'"));
    TfrmBankaDetail w;
    // Without a current statement the document has none.
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("BANKAP")));
    QVERIFY(VarIsNull(child<TSComboBox>(w, "cmbBankVypis")->SelectedID()));
    auto q = xProcCall(QStringLiteral("PU_BANKA_VYPIS_NEW"), {book, QStringLiteral("Výpis 5"), QDate(2026, 5, 1)}, {}, true);
    QVERIFY(q->Fetch());
    const qint64 statement = q->GetInteger(QStringLiteral("ID"));
    q.reset();
    xProcCall(QStringLiteral("pu_banka_vypis_aktualni"), {statement});
    QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("BANKAP")));
    QCOMPARE(child<TSComboBox>(w, "cmbBankVypis")->SelectedID().toLongLong(), statement);
    // Only digits reach the variable symbol.
    QTest::keyClicks(child<QLineEdit>(w, "txtVS"), QStringLiteral("12a3b"));
    QCOMPARE(child<QLineEdit>(w, "txtVS")->text(), QStringLiteral("123"));
    typeLine(w, QStringLiteral("221001"), QStringLiteral("684001"), 800, QStringLiteral("příspěvky"));
    w.Ulozit();
    QVERIFY(w.ID > 0);
    q = xProcCall(QStringLiteral("pu_banka_detail"), {w.ID}, {}, true);
    QVERIFY(q->Fetch());
    QCOMPARE(q->GetInteger(QStringLiteral("ID_BANKA_VYPIS")), statement);
    QCOMPARE(q->GetText(QStringLiteral("VS")), QStringLiteral("123"));
}

void TestPuDoklad::listTotalsFollowTheRowsShown()
{
    for (const auto& [agenda, md, d, crowns] : {std::tuple{"POKLADNAP", "211001", "684001", 300}, {"POKLADNAV", "501001", "211001", 120},
                                                {"POKLADNAV", "501001", "211001", -20}}) {
        TfrmPokladnaDetail w;
        QVERIFY(w.PrepareDoklad(0, 0, QLatin1String(agenda)));
        typeLine(w, QLatin1String(md), QLatin1String(d), crowns, QStringLiteral("pohyb"));
        if (crowns < 0)
            Dialogs::setNextAnswer(TMsgResult::Yes); // "Jde o storno…?": it is
        w.Ulozit();
        QVERIFY(w.ID > 0);
    }
    TfrmPokladna list;
    list.Open();
    QCOMPARE(list.List()->Count(), 3);
    QCOMPARE(list.StatusPanel(0)->text(), QStringLiteral("Příjmy: 300,00"));
    QCOMPARE(list.StatusPanel(1)->text(), QStringLiteral("Výdaje: 100,00"));
    QCOMPARE(list.StatusPanel(2)->text(), QStringLiteral("Rozdíl: 200,00"));
    QCOMPARE(list.StatusPanel(3)->text(), QStringLiteral("Akt. rok: 2026"));
    // A negative amount is blue.
    int negative = -1;
    for (int row = 0; row < list.List()->Count(); ++row)
        if (list.List()->Model()->Value(row, 3).value<Money>() < Money())
            negative = row;
    QVERIFY(negative >= 0);
    QCOMPARE(list.List()->Model()->data(list.List()->Model()->index(negative, 3), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    child<QRadioButton>(list, "radPrijem")->click();
    QCOMPARE(list.List()->Count(), 1);
    QCOMPARE(list.StatusPanel(1)->text(), QStringLiteral("Výdaje: 0,00"));
    // A closed year takes the new documents away.
    QVERIFY(list.actNovy->isEnabled());
    xSQLOpen(QStringLiteral("update PU_ROK set Zamek = 1 where ID = 2026"), false);
    list.Vyhledat();
    QVERIFY(!list.actNovy->isEnabled());
    QVERIFY(!list.actVydaj->isEnabled());
}

QTEST_MAIN(TestPuDoklad)
#include "tst_pudoklad.moc"

// A cash receipt of -300 asks whether it is a reversal; an expense that would
// take the cash book (1 000 at the start) below zero is warned about. "Ne"
// saves nothing, "Ano" saves as typed; an expense within the balance asks
// nothing.
void TestPuDoklad::negativeCashIsAskedAbout()
{
    struct Case {
        const char* agenda;
        qint64 crowns;
        const char* question; // the start of what is asked, empty: nothing
    };
    const Case cases[] = {
        {"POKLADNAP", -300, "Doklad obsahuje zápornou částku -300,00 Kč. Jde o storno"},
        {"POKLADNAV", 7100, "Pokladna Pokladna by po uložení dokladu byla v záporu (-6 100,00 Kč)"},
        {"POKLADNAV", 400, ""},
    };
    for (const Case& c : cases) {
        for (const bool yes : {false, true}) {
            if (!*c.question && !yes)
                continue;
            TfrmPokladnaDetail w;
            QVERIFY(w.PrepareDoklad(0, 0, QString::fromLatin1(c.agenda)));
            child<QLineEdit>(w, "txtPopis")->setText(QStringLiteral("Hotovost"));
            typeLine(w, c.agenda == QByteArray("POKLADNAP") ? QStringLiteral("211001") : QStringLiteral("501001"),
                     c.agenda == QByteArray("POKLADNAP") ? QStringLiteral("684001") : QStringLiteral("211001"), c.crowns, QStringLiteral("řádek"));
            Dialogs::takeShown();
            if (yes)
                Dialogs::setNextAnswer(TMsgResult::Yes);
            const qint64 before = count(QStringLiteral("PU_DOKLAD"));
            w.Ulozit();
            const auto asked = Dialogs::takeShown();
            const QString what = QStringLiteral("%1 %2 %3").arg(QLatin1String(c.agenda)).arg(c.crowns).arg(yes);
            if (*c.question) {
                QVERIFY2(asked.size() == 1 && asked.first().text.startsWith(QString::fromUtf8(c.question)),
                         qPrintable(what + QLatin1Char(' ') + asked.value(0).text));
            } else {
                QVERIFY2(asked.isEmpty(), qPrintable(what + QLatin1Char(' ') + asked.value(0).text));
            }
            QCOMPARE(count(QStringLiteral("PU_DOKLAD")), before + (yes ? 1 : 0));
            if (yes) {
                // Saved: the books as typed; delete it again so the next case starts from 1 000.
                xProcCall(QStringLiteral("PU_DOKLAD_DEL"), {w.ID});
            }
        }
    }
}

// A paid invoice is not deleted: the refusal names the documents paying it
// (its payment would stay on 311 with nothing to clear). An invoice not paid
// in full stays in the list and the payment chooser of the next year, one
// paid in full does not.
void TestPuDoklad::paidInvoicesKeepTheirPaymentsAndUnpaidOnesStayInSight()
{
    const qint64 customer = contact(QStringLiteral("Obec Lhota"), QStringLiteral("odberatel"));
    QList<qint64> invoices;
    for (const qint64 crowns : {1500, 8500}) {
        TfrmFADetail fa;
        QVERIFY(fa.PrepareDoklad(0, 0, QStringLiteral("FAV")));
        fa.findChild<QWidget*>(QStringLiteral("fKontakt"))->setProperty("ContactID", customer);
        typeLine(fa, QStringLiteral("311001"), QStringLiteral("602001"), crowns, QStringLiteral("pronájem"));
        fa.Ulozit();
        QVERIFY(fa.ID > 0);
        invoices << fa.ID;
    }
    QString paying;
    {
        TfrmPokladnaDetail w;
        QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAP")));
        TUhrada u;
        u.ID_Doklad = invoices.first();
        u.Castka = Money::fromCrowns(1500);
        w.ApplyUhrada(u);
        w.Ulozit();
        QVERIFY(w.ID > 0);
        auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {w.ID}, {}, true);
        QVERIFY(q->Fetch());
        paying = q->GetText(QStringLiteral("CD"));
    }
    try {
        xProcCall(QStringLiteral("pu_fa_del"), {invoices.first()});
        QFAIL("a paid invoice was deleted");
    } catch (const TTalbreckDBException& e) {
        QCOMPARE(e.Severity(), 3);
        QVERIFY2(e.Description().contains(QStringLiteral("je uhrazena doklady: ") + paying), qPrintable(e.Description()));
    }
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_UHRADA")), 1);

    // The next year: the unpaid invoice is in its list and its chooser.
    xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2027});
    const auto listed = [](const QString& proc, const QVariantList& args, const char* column) {
        QList<qint64> ids;
        auto q = xProcCall(proc, args, {}, true);
        while (q->Fetch())
            ids << q->GetInteger(QString::fromLatin1(column));
        return ids;
    };
    QCOMPARE(listed(QStringLiteral("pu_fa_ALL"), {2027, QStringLiteral("FAV"), Null, Null}, "ID_Doklad"), QList<qint64>{invoices.last()});
    QCOMPARE(listed(QStringLiteral("PU_UHRADA_DOKLAD_ALL"), {QStringLiteral("BANKAP"), 2027, QStringLiteral("FAV"), QString()}, "ID"),
             QList<qint64>{invoices.last()});
    // Its own year lists both.
    QCOMPARE(listed(QStringLiteral("pu_fa_ALL"), {2026, QStringLiteral("FAV"), Null, Null}, "ID_Doklad"), invoices);

    // The list of the new year, with an invoice of its own paid in full:
    // "jen neuhrazené" keeps the unpaid one of the year before and hides the paid.
    qint64 paidNow = 0;
    {
        TfrmFADetail fa;
        QVERIFY(fa.PrepareDoklad(0, 0, QStringLiteral("FAV")));
        fa.findChild<QWidget*>(QStringLiteral("fKontakt"))->setProperty("ContactID", customer);
        typeLine(fa, QStringLiteral("311001"), QStringLiteral("602001"), 700, QStringLiteral("pronájem"));
        fa.Ulozit();
        paidNow = fa.ID;
        TfrmPokladnaDetail w;
        QVERIFY(w.PrepareDoklad(0, 0, QStringLiteral("POKLADNAP")));
        TUhrada u;
        u.ID_Doklad = paidNow;
        u.Castka = Money::fromCrowns(700);
        w.ApplyUhrada(u);
        w.Ulozit();
        QVERIFY(w.ID > 0);
    }
    TfrmFA list;
    list.ShowAgenda(QStringLiteral("FAV"));
    const auto shown = [&list] {
        QList<qint64> ids;
        for (int row = 0; row < list.List()->Model()->Count(); ++row)
            ids << list.List()->ID(row);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    QCOMPARE(shown(), (QList<qint64>{invoices.last(), paidNow}));
    auto* unpaid = list.findChild<QCheckBox*>(QStringLiteral("chkNeuhrazene"));
    QVERIFY(unpaid);
    unpaid->setChecked(true); // searches at once
    QCOMPARE(shown(), QList<qint64>{invoices.last()});
    // Another book's list starts from the default filter again.
    list.ShowAgenda(QStringLiteral("FAP"));
    QVERIFY(!unpaid->isChecked());
}
