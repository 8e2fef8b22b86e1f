#include "TestEnv.h"

#include "bookkeeping/fBankVypis.h"
#include "bookkeeping/fUhrada.h"
#include "bookkeeping/fUhradaVyber.h"
#include "bookkeeping/uPU.h"
#include "core/Money.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "ui/SComboBox.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace {

template <class T> T* child(QWidget& w, const char* name)
{
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

QString text(QWidget& w, const char* label) { return child<QLabel>(w, label)->text(); }
bool enabled(QWidget& w, const char* control) { return child<QWidget>(w, control)->isEnabled(); }

qint64 selectInt(const QString& proc, const QVariantList& args, const char* column)
{
    auto q = xProcCall(proc, args, {}, true);
    return q->Fetch() ? q->GetInteger(QString::fromLatin1(column)) : 0;
}

qint64 account(const char* ucet) { return selectInt(QStringLiteral("PU_ANAL_UCET2ID"), {QString::fromLatin1(ucet), 2026}, "ID"); }
qint64 series(const QString& agenda)
{
    return QueryInt(QStringLiteral("select ID from PU_RADA where ID_Rok = 2026 and ID_Agenda = ") + SqlQuoted(agenda));
}
qint64 book(const char* typ) { return QueryInt(QStringLiteral("select min(ID) from PU_UCET where Typ = '%1'").arg(QLatin1String(typ))); }

// A stored document of the agenda with one line of the amount.
qint64 document(const QString& agenda, qint64 crowns, const QString& vs, const QVariant& stredisko = Null,
                const QVariant& vypis = Null)
{
    const QDate day(2026, 3, 10);
    qint64 id = 0;
    const char* md = "";
    const char* d = "";
    if (agenda == Agenda::FAV) {
        const qint64 partner = selectInt(QStringLiteral("pu_kontakt_new"),
                                         {QStringLiteral("Odběratel"), QString(), QString(), QString(), QString(), Null, QString(),
                                          QString(), QString(), QString(), Null, QString(), QStringLiteral("odberatel")},
                                         "ID_Kontakt");
        id = selectInt(QStringLiteral("pu_fa_new"),
                       {series(agenda), QStringLiteral("Faktura"), book("B"), vs, day, day.addDays(14), day, partner, Null},
                       "ID_Doklad");
        md = "311001";
        d = "602001";
    } else if (agenda == Agenda::BANKAP) {
        id = selectInt(QStringLiteral("pu_banka_new"),
                       {series(agenda), QStringLiteral("Platba"), book("B"), vs, day, day, Null, vypis}, "ID_Doklad");
        md = "221001";
        d = "311001";
    } else {
        id = selectInt(QStringLiteral("pu_pokladna_new"), {series(agenda), QStringLiteral("Hotově"), book("P"), day, day, Null},
                       "ID_Doklad");
        md = "211001";
        d = "311001";
    }
    xProcCall(QStringLiteral("PU_DENIK_NEW"), {id, account(md), account(d), day, QVariant::fromValue(Money::fromCrowns(crowns)),
                                               Null, QStringLiteral("řádek"), 1, stredisko},
              {}, true)
        ->Fetch();
    return id;
}

// "total/paid" of a document as the database derives them.
QString amounts(qint64 id)
{
    auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {id}, {}, true);
    if (!q->Fetch())
        return QStringLiteral("-");
    return q->GetCurrency(QStringLiteral("Castka")).toText(2, false) + QLatin1Char('/')
           + q->GetCurrency(QStringLiteral("Uhrazeno")).toText(2, false);
}

qint64 links() { return QueryInt(QStringLiteral("select count(*) from PU_UHRADA")); }

QList<qint64> listed(TSListView* list)
{
    QList<qint64> ids;
    for (int i = 0; i < list->Count(); ++i)
        ids << list->ID(i);
    return ids;
}

// Selects the row of the document number (the payments list holds the links' IDs).
bool selectCD(TSListView* list, const QString& cd)
{
    for (int i = 0; i < list->Count(); ++i)
        if (list->Model()->Text(i, 2) == cd) {
            list->SelectRow(i);
            return true;
        }
    return false;
}

void chooseAgenda(QWidget& w, const QString& agenda)
{
    auto* combo = child<TSComboBox>(w, "cmbAgenda");
    QVERIFY2(combo->SelectID(agenda), qPrintable(agenda));
    Q_EMIT combo->activated(combo->currentIndex()); // as the user picks it: the list is searched again
}

} // namespace

class Test_tst_payments : public DbTestCase
{
    Q_OBJECT

protected:
    void setUp() override
    {
        xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
        Dialogs::takeShown();
    }

private Q_SLOTS:
    // An issued invoice paid by a bank receipt, chosen from either side: the
    // invoice is the paid one either way; the full amount of the chosen
    // document is proposed and "Zbývá uhradit" follows the amount typed.
    void invoicePaidByBankReceipt_data()
    {
        QTest::addColumn<bool>("fromInvoice");
        QTest::newRow("from the invoice") << true;
        QTest::newRow("from the bank receipt") << false;
    }
    void invoicePaidByBankReceipt()
    {
        QFETCH(bool, fromInvoice);
        const qint64 fav = document(Agenda::FAV, 1000, QStringLiteral("2026001"));
        const qint64 bank = document(Agenda::BANKAP, 1200, QStringLiteral("2026001"));
        const qint64 otherVS = document(fromInvoice ? Agenda::BANKAP : Agenda::FAV, 50, QStringLiteral("777"));
        const qint64 current = fromInvoice ? fav : bank;
        const qint64 counter = fromInvoice ? bank : fav;

        TfrmUhradaVyber w;
        w.Prepare(current, fromInvoice ? QString() : QStringLiteral("2026001"), QString());
        QCOMPARE(child<TSTitle>(w, "lblNazev")->Caption(),
                 QStringLiteral("Nová úhrada: ") + (fromInvoice ? QStringLiteral("FV260001") : QStringLiteral("BP26-001")));
        QCOMPARE(child<QLineEdit>(w, "txtVS")->text(), QStringLiteral("2026001")); // the document's own VS
        chooseAgenda(w, fromInvoice ? Agenda::BANKAP : Agenda::FAV);
        auto* list = child<TSListViewDB>(w, "lstDoklad");
        QCOMPARE(listed(list), QList<qint64>{counter}); // the other VS is not listed
        QVERIFY(!listed(list).contains(otherVS));
        QVERIFY(list->SelectID(counter));
        QVERIFY(enabled(w, "cmdUlozit"));
        QCOMPARE(child<TSCurrencyEdit>(w, "txtCastka")->Value(), Money::fromCrowns(fromInvoice ? 1200 : 1000));
        QCOMPARE(text(w, "lblCastka"), fromInvoice ? QStringLiteral("1 000,00") : QStringLiteral("1 200,00"));
        QCOMPARE(text(w, "lblUhrazeno"), QStringLiteral("0,00"));
        // More than is left reads as an overpayment, not as a negative remainder.
        QCOMPARE(text(w, "lblZbyvaNazev") + QLatin1Char(' ') + text(w, "lblZbyva"),
                 fromInvoice ? QStringLiteral("Přeplatek: 200,00") : QStringLiteral("Zbývá uhradit: 200,00"));
        child<TSCurrencyEdit>(w, "txtCastka")->SetValue(Money::fromCrowns(400));
        QCOMPARE(text(w, "lblZbyvaNazev") + QLatin1Char(' ') + text(w, "lblZbyva"),
                 fromInvoice ? QStringLiteral("Zbývá uhradit: 600,00") : QStringLiteral("Zbývá uhradit: 800,00"));

        QVERIFY(w.Pridat());
        QCOMPARE(w.result(), int(mrOK));
        QCOMPARE(w.Uhrada().ID_Doklad, counter);
        QCOMPARE(w.Uhrada().Castka, Money::fromCrowns(400));
        QCOMPARE(amounts(fav), QStringLiteral("1000,00/400,00"));
        QCOMPARE(QueryInt(QStringLiteral("select ID_Doklad_Hradici from PU_UHRADA where ID_Doklad_Hrazeny = %1").arg(fav)), bank);
        QVERIFY(Dialogs::takeShown().isEmpty());
    }

    // An amount that is not above zero is refused with a warning, nothing is
    // written and the window stays (also for a new document, which would
    // otherwise write the link only after its own save); a document is never
    // offered to pay itself.
    void refusals()
    {
        const qint64 fav = document(Agenda::FAV, 1000, QStringLiteral("1"));
        const qint64 bank = document(Agenda::BANKAP, 300, QStringLiteral("1"));
        for (const qint64 current : {fav, qint64(0)}) {
            TfrmUhradaVyber other;
            other.Prepare(current, QString(), current != 0 ? QString() : Agenda::BANKAP);
            chooseAgenda(other, current != 0 ? Agenda::BANKAP : Agenda::FAV);
            QVERIFY(enabled(other, "cmdUlozit"));
            for (const qint64 crowns : {0, -5}) {
                child<TSCurrencyEdit>(other, "txtCastka")->SetValue(Money::fromCrowns(crowns));
                QVERIFY(!other.Pridat());
                const auto shown = Dialogs::takeShown();
                QCOMPARE(shown.size(), 1);
                QCOMPARE(shown[0].text, QStringLiteral("Částka úhrady musí být větší než nula."));
                QCOMPARE(shown[0].kind, TMsgKind::Warning);
            }
            QCOMPARE(other.result(), 0);
            QCOMPARE(other.Uhrada().Castka, Money());
        }
        QCOMPARE(links(), 0);

        TfrmUhradaVyber w;
        w.Prepare(fav, QString(), QString());
        // Every counter-agenda of every year: the invoice itself is never a choice.
        auto* agendas = child<TSComboBox>(w, "cmbAgenda");
        child<TSComboBox>(w, "cmbRok")->setCurrentIndex(0); // "vše"
        auto* list = child<TSListViewDB>(w, "lstDoklad");
        QVERIFY(agendas->count() > 1);
        bool bankListed = false;
        for (int i = 0; i < agendas->count(); ++i) {
            agendas->setCurrentIndex(i);
            w.Vyhledat();
            QVERIFY2(!listed(list).contains(fav), qPrintable(agendas->currentText()));
            QVERIFY(!list->SelectID(fav));
            bankListed = bankListed || listed(list).contains(bank);
        }
        QVERIFY(bankListed); // the lists were filled: the bank statement is a choice
        QCOMPARE(links(), 0);
    }

    // A cash counter-agenda has no variable symbol: the field is disabled and
    // its text does not filter; the agendas with one enable it again.
    void cashAgendaIgnoresVS()
    {
        const qint64 cash = document(Agenda::POKLADNAP, 200, QString());
        const qint64 fav = document(Agenda::FAV, 1000, QStringLiteral("55"));
        TfrmUhradaVyber w;
        w.Prepare(fav, QString(), QString());
        chooseAgenda(w, Agenda::POKLADNAP);
        QVERIFY(!enabled(w, "txtVS"));
        QCOMPARE(child<QLineEdit>(w, "txtVS")->text(), QStringLiteral("55"));
        QCOMPARE(listed(child<TSListViewDB>(w, "lstDoklad")), QList<qint64>{cash});
        chooseAgenda(w, Agenda::BANKAP);
        QVERIFY(enabled(w, "txtVS"));
        QCOMPARE(child<TSListViewDB>(w, "lstDoklad")->Count(), 0);
        QVERIFY(!enabled(w, "cmdUlozit"));
        QVERIFY(!enabled(w, "txtCastka"));
    }

    // A new document only chooses: nothing is written, the caller gets the
    // amount, the document and the cost centre of its first line.
    void newDocumentOnlyChooses()
    {
        const qint64 centre = QueryInt(QStringLiteral("select min(ID) from PU_STREDISKO where DisplayName = 'Oddíl mládeže'"));
        const qint64 fav = document(Agenda::FAV, 1000, QStringLiteral("2026001"), centre);
        TfrmUhradaVyber w;
        w.Prepare(0, QStringLiteral("2026001"), Agenda::POKLADNAP);
        QCOMPARE(child<TSTitle>(w, "lblNazev")->Caption(), QStringLiteral("Nová úhrada"));
        auto* list = child<TSListViewDB>(w, "lstDoklad");
        QVERIFY(list->SelectID(fav));
        // The panel shows the chosen document: a full payment leaves nothing.
        QCOMPARE(text(w, "lblCastka") + QLatin1Char('|') + text(w, "lblUhrazeno") + QLatin1Char('|') + text(w, "lblZbyvaNazev")
                     + QLatin1Char(' ') + text(w, "lblZbyva"),
                 QStringLiteral("1 000,00|0,00|Zbývá uhradit: 0,00"));
        QCOMPARE(text(w, "lblStredisko"), QStringLiteral("Oddíl mládeže"));
        QCOMPARE(text(w, "lblAkce"), QString());
        QVERIFY(w.Pridat());
        QCOMPARE(links(), 0);
        QCOMPARE(w.Uhrada().ID_Doklad, fav);
        QCOMPARE(w.Uhrada().Castka, Money::fromCrowns(1000));
        QCOMPARE(w.Uhrada().ID_Stredisko.toLongLong(), centre);
        QVERIFY(VarIsNull(w.Uhrada().ID_Akce));
    }

    // The payments of an invoice: listed with the amounts, a new one through
    // the chooser, deleted after the question; a refusal of the database is
    // shown and the link stays.
    void paymentsWindow()
    {
        const qint64 fav = document(Agenda::FAV, 1000, QStringLiteral("9"));
        const qint64 bank = document(Agenda::BANKAP, 400, QStringLiteral("9"));
        const qint64 cash = document(Agenda::POKLADNAP, 100, QString());
        xProcCall(QStringLiteral("pu_uhrada_new"), {fav, bank, QVariant::fromValue(Money::fromCrowns(400))});

        TfrmUhrada w;
        w.Prepare(fav);
        QCOMPARE(child<TSTitle>(w, "lblNazev")->Caption(), QStringLiteral("Úhrada dokladu: FV260001"));
        QCOMPARE(text(w, "lblCastka") + QLatin1Char('|') + text(w, "lblUhrazeno") + QLatin1Char('|') + text(w, "lblZbyva"),
                 QStringLiteral("1 000,00|400,00|600,00"));
        auto* list = child<TSListViewDB>(w, "lstDoklad");
        QCOMPARE(list->Count(), 1);
        QCOMPARE(list->Model()->Text(0, 2), QStringLiteral("BP26-001"));
        QCOMPARE(child<QStatusBar>(w, "statusBar")->currentMessage(), QStringLiteral("Počet dokladů: 1"));

        QTimer::singleShot(0, [cash] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            chooseAgenda(*modal, Agenda::POKLADNAP);
            QVERIFY(child<TSListViewDB>(*modal, "lstDoklad")->SelectID(cash));
            child<QPushButton>(*modal, "cmdUlozit")->click();
        });
        w.Nova();
        QCOMPARE(list->Count(), 2);
        QCOMPARE(text(w, "lblUhrazeno"), QStringLiteral("500,00"));
        QCOMPARE(child<QStatusBar>(w, "statusBar")->currentMessage(), QStringLiteral("Počet dokladů: 2"));

        // "No" keeps the link; "Yes" removes it.
        QVERIFY(selectCD(list, QStringLiteral("BP26-001")));
        w.Smazat();
        QCOMPARE(Dialogs::takeShown().value(0).text, QStringLiteral("Opravdu chcete smazat úhradu dokladem: BP26-001?"));
        QCOMPARE(links(), 2);
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.Smazat();
        QCOMPARE(links(), 1);
        QCOMPARE(text(w, "lblUhrazeno"), QStringLiteral("100,00"));

        // A closed year refuses: the warning, the link stays, the window goes on.
        xSQLOpen(QStringLiteral("update PU_ROK set Zamek = 1 where ID = 2026"), false);
        QVERIFY(selectCD(list, QStringLiteral("PP26-001")));
        Dialogs::takeShown();
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.Smazat();
        auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].kind, TMsgKind::Warning);
        QCOMPARE(links(), 1);
        xSQLOpen(QStringLiteral("update PU_ROK set Zamek = 0 where ID = 2026"), false);

        QVERIFY(selectCD(list, QStringLiteral("PP26-001")));
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.Smazat();
        QCOMPARE(list->Count(), 0);
        QCOMPARE(text(w, "lblUhrazeno"), QStringLiteral("0,00"));
        QCOMPARE(text(w, "lblZbyva"), QStringLiteral("1 000,00"));
        QCOMPARE(child<QStatusBar>(w, "statusBar")->currentMessage(), QStringLiteral("Počet dokladů: 0"));
        QVERIFY(!child<QAction>(w, "actSmazat")->isEnabled());
    }

    // The statements of a bank account: new, current (one at a time), chosen
    // only for the account the window was opened for, deleted only unused.
    void statementManager()
    {
        const qint64 b1 = book("B");
        xSQLOpen(QStringLiteral("insert into PU_UCET (Typ, DisplayName, Ucet, Predcisli, Cislo_Uctu, Kod_Banka, Pocatek) "
                                "values ('B', 'Spořicí účet', '221001', '', '19', '0800', 0)"),
                 false);
        TfrmBankVypis w;
        QVERIFY(w.Prepare(0, b1));
        auto* list = child<TSListViewDB>(w, "lstVypis");
        QCOMPARE(list->Count(), 0);
        QVERIFY(!enabled(w, "cmdOK"));
        QVERIFY(enabled(w, "cmdZalozit"));
        QVERIFY(!enabled(w, "cmdSmazat"));

        QList<qint64> ids;
        for (const QString& name : {QStringLiteral("Výpis 1"), QStringLiteral("Výpis 2")}) {
            Dialogs::setNextInput(name);
            child<QPushButton>(w, "cmdZalozit")->click();
            ids << w.SelectedVypis();
            QCOMPARE(child<QLineEdit>(w, "txtVypis")->text(), name);
        }
        QCOMPARE(list->Count(), 2);
        QVERIFY(ids[0] != 0 && ids[1] != 0 && ids[0] != ids[1]);
        QVERIFY(enabled(w, "cmdOK"));
        // A blank name is refused.
        Dialogs::takeShown();
        Dialogs::setNextInput(QStringLiteral("  "));
        child<QPushButton>(w, "cmdZalozit")->click();
        QCOMPARE(Dialogs::takeShown().value(0).kind, TMsgKind::Warning);
        QCOMPARE(list->Count(), 2);

        // Made current in turn: the other one loses the flag.
        auto current = [&] {
            QList<qint64> out;
            for (int i = 0; i < list->Count(); ++i)
                if (list->Model()->Image(i) == 22)
                    out << list->ID(i);
            return out;
        };
        for (const qint64 id : {ids[1], ids[0]}) {
            QVERIFY(list->SelectID(id));
            child<QPushButton>(w, "cmdAktualni")->click();
            QCOMPARE(current(), QList<qint64>{id});
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_BANKA_VYPIS where Aktualni = 1 and ID_Ucet = %1").arg(b1)), 1);
        }

        // Another account: its own statements, but none can be chosen for this one.
        auto* ucet = child<TSComboBox>(w, "cmbUcet");
        QVERIFY(ucet->count() == 2);
        ucet->setCurrentIndex(ucet->currentIndex() == 0 ? 1 : 0);
        QCOMPARE(list->Count(), 0);
        Dialogs::setNextInput(QStringLiteral("Jiný"));
        child<QPushButton>(w, "cmdZalozit")->click();
        QCOMPARE(list->Count(), 1);
        QVERIFY(!enabled(w, "cmdOK"));
        QVERIFY(ucet->SelectID(b1));
        QCOMPARE(list->Count(), 2);
        QVERIFY(enabled(w, "cmdOK"));

        // A statement a document uses is not deleted; an unused one is, without a question.
        document(Agenda::BANKAP, 10, QStringLiteral("1"), Null, ids[0]);
        w.NactiSeznam();
        QVERIFY(list->SelectID(ids[0]));
        QVERIFY(!enabled(w, "cmdSmazat"));
        Dialogs::takeShown();
        w.Smazat();
        QCOMPARE(Dialogs::takeShown().value(0).kind, TMsgKind::Warning);
        QCOMPARE(list->Count(), 2);
        QVERIFY(list->SelectID(ids[1]));
        QVERIFY(enabled(w, "cmdSmazat"));
        child<QPushButton>(w, "cmdSmazat")->click();
        QCOMPARE(listed(list), QList<qint64>{ids[0]});
        QVERIFY(Dialogs::takeShown().isEmpty());

        // Renamed and re-dated; chosen with "Vybrat".
        QVERIFY(list->SelectID(ids[0]));
        child<QLineEdit>(w, "txtVypis")->setText(QStringLiteral("Březen"));
        child<QDateEdit>(w, "dtmVypis")->setDate(QDate(2026, 3, 31));
        child<QPushButton>(w, "cmdUlozit")->click();
        QVERIFY(list->SelectID(ids[0]));
        QCOMPARE(list->Model()->Text(0, 1), QStringLiteral("Březen"));
        QCOMPARE(list->Model()->Text(0, 0), QStringLiteral("31.03.2026"));
        child<QPushButton>(w, "cmdOK")->click();
        QCOMPARE(w.result(), int(mrOK));
        QCOMPARE(w.SelectedVypis(), ids[0]);
    }

    // Without a bank account the manager does not open.
    void noBankAccount()
    {
        xSQLOpen(QStringLiteral("delete from PU_UCET where Typ = 'B'"), false);
        TfrmBankVypis w;
        qint64 id = 5;
        QCOMPARE(w.ChooseVypis(id, 1), int(mrCancel));
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Nejsou nastavené bankovní účty !"));
        QCOMPARE(shown[0].kind, TMsgKind::Error);
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(Test_tst_payments)
#include "tst_payments.moc"
