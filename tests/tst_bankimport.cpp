// A bank statement brought in through the program: the import window opened
// from the menu, a GPC file of twenty movements read, the invoices and
// members' fees it pays paired and shown paid, the bank book's balance the statement's closing
// balance, and the same file a second time adding nothing.
#include "E2E.h"
#include "GpcRecord.h"

#include "bankimport/fBankImport.h"
#include "bankimport/uBankImport.h"
#include "bankimport/uFioApi.h"
#include "core/Money.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "shell/fMain.h"
#include "ui/ExBar.h"
#include "shell/uProjectZUNO.h"
#include "shell/uStartup.h"
#include "mail/uSecretStore.h"
#include "ui/SListView.h"
#include "ui/uModules.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

struct Movement
{
    qint64 hallers; // signed
    QString vs;
    QString name;
    QDate date;
    bool withId = true;      // the bank's id of the movement in the file
    bool reversal = false;   // a returned credit (the demo's bank, 0800, writes it as posting code 4)
};

// A GPC statement of the account with its balances and movements.
QByteArray gpc(const QString& account16, qint64 openingH, const QList<Movement>& moves, qint64 closingShift = 0)
{
    qint64 debit = 0, credit = 0;
    for (const Movement& m : moves)
        (m.hallers < 0 ? debit : credit) += qAbs(m.hallers);
    const qint64 closing = openingH + credit - debit + closingShift;
    const auto sign = [](qint64 v) { return v < 0 ? QStringLiteral("-") : QStringLiteral("+"); };
    QByteArray out = GpcRecord({{1, QStringLiteral("074")}, {4, account16}, {20, QStringLiteral("BEZNY UCET")}, {40, QStringLiteral("301126")},
                             {46, GpcField(qAbs(openingH), 14)}, {60, sign(openingH)}, {61, GpcField(qAbs(closing), 14)}, {75, sign(closing)},
                             {76, GpcField(debit, 14)}, {90, QStringLiteral("+")}, {91, GpcField(credit, 14)}, {105, QStringLiteral("+")},
                             {106, QStringLiteral("012")}, {109, QStringLiteral("101226")}});
    // The bank's ids go on from file to file, as a bank's do.
    static int id = 0;
    for (const Movement& m : moves) {
        const QString date = m.date.toString(QStringLiteral("ddMMyy"));
        out += GpcRecord({{1, QStringLiteral("075")}, {4, account16}, {20, QStringLiteral("0000000353497163")},
                       {36, GpcField(m.withId ? ++id + 9000 : 0, 13)}, {49, GpcField(qAbs(m.hallers), 12)},
                       {61, m.reversal ? QStringLiteral("4") : m.hallers < 0 ? QStringLiteral("1") : QStringLiteral("2")},
                       {62, GpcField(m.vs.toLongLong(), 10)}, {72, QStringLiteral("0008000000")}, {82, GpcField(0, 10)}, {92, date},
                       {98, m.name.left(20)}, {118, QStringLiteral("0")}, {119, QStringLiteral("0203")}, {123, date}});
    }
    return out;
}

// The bank's interface on 127.0.0.1: answers the requests in turn with the
// statuses given (the last one again when they run out), 200 with `body`,
// and remembers the paths asked for.
class FioServer : public QObject
{
public:
    FioServer(QList<int> statuses, QByteArray body)
        : m_statuses(std::move(statuses)), m_body(std::move(body))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                const QByteArray request = socket->readAll();
                paths << QString::fromLatin1(request.left(request.indexOf("\r\n")).split(' ').value(1));
                const int status = m_statuses.value(paths.size() - 1, m_statuses.last());
                const QByteArray body = status == 200 ? m_body : QByteArray("{}");
                socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/v1/rest").arg(m_server.serverPort()); }
    QStringList paths;

private:
    QList<int> m_statuses;
    QByteArray m_body;
    QTcpServer m_server;
};

struct Invoice
{
    qint64 id;
    bool issued;
    QString vs;
    Money rest;
};

Money bookBalance(qint64 book)
{
    auto q = xProcCall(QStringLiteral("PU_UCET_ALL"), {QStringLiteral("B"), book, Null, Null}, {}, true);
    return q->Fetch() ? q->GetCurrency(QStringLiteral("Saldo")) : Money();
}

QString state(qint64 invoice)
{
    auto q = xProcCall(QStringLiteral("pu_fa_detail"), {invoice}, {}, true);
    return q->Fetch() ? q->GetText(QStringLiteral("Stav")) : QString();
}

int rowsWithState(QTableView* list, const QString& text)
{
    int n = 0;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        n += list->model()->index(r, list->model()->columnCount() - 1).data().toString() == text;
    return n;
}

} // namespace

class TestBankImport : public E2ECase
{
    Q_OBJECT

private:
    qint64 m_book = 0;
    QString m_account16;

    bool startDemo()
    {
        layOut(demoDatabase());
        setSwitches({true, true, false});
        if (!start())
            return false;
        auto q = xProcCall(QStringLiteral("PU_UCET_ALL"), {QStringLiteral("B"), Null, Null, Null}, {}, true);
        if (!q->Fetch())
            return false;
        m_book = q->GetInteger(QStringLiteral("ID"));
        m_account16 = q->GetText(QStringLiteral("predcisli")).rightJustified(6, QLatin1Char('0'))
                      + q->GetText(QStringLiteral("cislo_uctu")).rightJustified(10, QLatin1Char('0'));
        return true;
    }

    // Invoices of this December, each with its own symbol, none paid yet.
    QList<Invoice> newInvoices(bool issued, int count)
    {
        const auto id = [](const QString& procedure, const QVariantList& args, const QString& column) {
            auto q = xProcCall(procedure, args, {}, true);
            return q->Fetch() ? q->GetInteger(column) : 0;
        };
        const qint64 series = id(QStringLiteral("PU_DOKLAD_FRONTACD"), {issued ? QStringLiteral("FAV") : QStringLiteral("FAP")}, QStringLiteral("ID"));
        const qint64 partner = QueryInt(QStringLiteral("select first 1 ID from PU_KONTAKT order by ID"));
        const qint64 md = id(QStringLiteral("PU_ANAL_UCET2ID"), {issued ? QStringLiteral("311000") : QStringLiteral("518003"), Null}, QStringLiteral("ID"));
        const qint64 d = id(QStringLiteral("PU_ANAL_UCET2ID"), {issued ? QStringLiteral("602002") : QStringLiteral("321000"), Null}, QStringLiteral("ID"));
        QList<Invoice> out;
        for (int i = 0; i < count; ++i) {
            const QString vs = QStringLiteral("%1%2").arg(issued ? 77 : 88).arg(i, 6, 10, QLatin1Char('0'));
            const QDate date(2026, 11, 20 + i);
            const qint64 invoice = id(QStringLiteral("pu_fa_new"), {series, QStringLiteral("Faktura %1").arg(vs), m_book, vs, date, date.addDays(14), date, partner, Null},
                                      QStringLiteral("ID_Doklad"));
            const Money amount = Money::fromUnits((1000 + 250 * i) * Money::Scale + 5000);
            xProcCall(QStringLiteral("PU_DENIK_NEW"), {invoice, md, d, Null, QVariant::fromValue(amount), Null, QStringLiteral("Služby"), 1, Null});
            out << Invoice{invoice, issued, vs, amount};
        }
        return out;
    }

    // Members' fee receivables of the year, one per member, not paid yet.
    QList<Invoice> newReceivables(int count)
    {
        qint64 period = 0;
        {
            auto q = xProcCall(QStringLiteral("PR_OBDOBI_EDIT"), {Null, QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31),
                                                               QDate(2026, 12, 31), Null, 100, 0, Null},
                               {}, true);
            if (q->Fetch())
                period = q->GetInteger(QStringLiteral("ID_Obdobi"));
        }
        QList<Invoice> out;
        auto members = xSQLOpen(QStringLiteral("select first %1 ID, Prijmeni from CL_CLEN order by ID").arg(count), true);
        while (members->Fetch()) {
            const qint64 member = members->GetInteger(QStringLiteral("ID"));
            auto q = xProcCall(QStringLiteral("PR_PREDPIS_NEW"), {period, members->GetText(QStringLiteral("Prijmeni")), QString(), member, Null, Null,
                                                               QDate(2026, 11, 1), QDate(2026, 11, 30)},
                               {}, true);
            if (!q->Fetch())
                break;
            const qint64 id = q->GetInteger(QStringLiteral("ID"));
            const QString vs = q->GetText(QStringLiteral("VS"));
            q.reset();
            xProcCall(QStringLiteral("PR_POLOZKA_NEW"), {id, member, QVariant::fromValue(Money::fromCrowns(1200)), QStringLiteral("sazba")});
            out << Invoice{id, true, vs, Money::fromCrowns(1200)};
        }
        return out;
    }

    // The tax records alone, the club's account 19-2000145399/0800 in its profile.
    bool startTaxRecords()
    {
        layOut(demoDatabase());
        setSwitches({true, false, false});
        if (!start())
            return false;
        xSQLOpen(QStringLiteral("update OD_Oficiality set Cislo_Uctu = '19-2000145399', Kod_Banka = '0800'"), false);
        m_account16 = QStringLiteral("0000192000145399");
        return true;
    }

    // Picks the open item with the symbol among the offers of the chosen
    // movement and adds it as a part of the amount.
    static bool addPart(TfrmBankImport* w, const QString& vs, const QString& amount)
    {
        w->findChild<QLineEdit*>(QStringLiteral("txtHledat"))->setText(vs);
        w->findChild<QAbstractButton*>(QStringLiteral("cmdHledat"))->click();
        auto* offers = w->findChild<QListWidget*>(QStringLiteral("lstPolozky"));
        if (offers->count() != 1)
            return false;
        offers->setCurrentRow(0);
        w->findChild<QLineEdit*>(QStringLiteral("txtCastka"))->setText(amount);
        return w->AddPart();
    }

    static QString lastShown()
    {
        const auto boxes = Dialogs::takeShown();
        return boxes.isEmpty() ? QString() : boxes.last().text;
    }

    // Opens the import from the menu and hands the window to `work`.
    void inWindow(const std::function<void(TfrmBankImport*)>& work, const QString& action = QStringLiteral("mnuImportVypisu"))
    {
        bool seen = false;
        onModal = [&](QWidget* w) {
            if (w->objectName() != QLatin1String("frmBankImport"))
                return;
            seen = true;
            work(static_cast<TfrmBankImport*>(w));
        };
        QAction* menu = MainWindow()->findChild<QAction*>(action);
        QVERIFY(menu && menu->isEnabled() && menu->isVisible());
        menu->trigger();
        QApplication::processEvents();
        onModal = nullptr;
        QVERIFY2(seen, qPrintable(lastShown()));
    }


    // A fee payment "na účet" entered by hand and booked as the switches say.
    static qint64 paidByHand(const Invoice& fee, const Money& amount, const QDate& date)
    {
        auto q = xProcCall(QStringLiteral("PR_PLATBA_INS"), {fee.id, date, QVariant::fromValue(amount), QStringLiteral("B"), QStringLiteral("ručně")}, {}, true);
        const qint64 id = q->Fetch() ? q->GetInteger(QStringLiteral("ID")) : 0;
        q.reset();
        xProcCall(QStringLiteral("PR_PLATBA_ZAUCTUJ"), {id}, {}, true)->Fetch();
        return id;
    }

    // The club's account in its profile: the demo book's.
    void profileAccountIsTheBooks() const
    {
        const qint64 prefix = m_account16.left(6).toLongLong();
        xSQLOpen(QStringLiteral("update OD_Oficiality set Cislo_Uctu = '%1%2', Kod_Banka = null")
                     .arg(prefix > 0 ? QString::number(prefix) + QLatin1Char('-') : QString())
                     .arg(m_account16.mid(6).toLongLong()),
                 false);
    }

    static QString stateOf(QTableView* list, int row) { return list->model()->index(row, list->model()->columnCount() - 1).data().toString(); }

    // The account of the book as the chart numbers it ("221001").
    QString bookAccount() const
    {
        auto q = xProcCall(QStringLiteral("PU_UCET_ALL"), {QStringLiteral("B"), m_book, Null, Null}, {}, true);
        return q->Fetch() ? q->GetText(QStringLiteral("ucet")) : QString();
    }

    void importFile(const QString& file, const QString& menu = QStringLiteral("mnuImportVypisu"),
                    const std::function<void(TfrmBankImport*, QTableView*)>& before = {})
    {
        inWindow(
            [&](TfrmBankImport* w) {
                QVERIFY(w->OpenFile(file));
                auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
                if (before)
                    before(w, list);
                Dialogs::takeShown();
                QVERIFY2(w->Importovat(), qPrintable(lastShown()));
            },
            menu);
    }

private Q_SLOTS:
    void initTestCase() { demoDatabase(); }

    void aStatementPaysItsInvoices()
    {
        QVERIFY(startDemo());
        const QList<Invoice> issued = newInvoices(true, 6);
        const QList<Invoice> received = newInvoices(false, 3);
        const QList<Invoice> fees = newReceivables(2);
        QCOMPARE(fees.size(), 2);
        const Money opening = bookBalance(m_book);
        const qint64 openingH = opening.units() / 100;

        // Invoices paid exactly, one issued invoice paid in part (proposed,
        // confirmed by hand), and the rest of twenty movements without a symbol.
        QList<Movement> moves;
        QDate day(2026, 12, 1);
        for (const Invoice& inv : issued.mid(1))
            moves << Movement{inv.rest.units() / 100, inv.vs, QStringLiteral("ODBERATEL"), day};
        for (const Invoice& inv : received)
            moves << Movement{-inv.rest.units() / 100, inv.vs, QStringLiteral("DODAVATEL"), day.addDays(1)};
        for (const Invoice& fee : fees)
            moves << Movement{fee.rest.units() / 100, fee.vs, QStringLiteral("RODIC"), day.addDays(1)};
        const Invoice partial = issued.first();
        const Money part = Money::fromCrowns(1);
        moves << Movement{part.units() / 100, partial.vs, QStringLiteral("CASTECNE"), day.addDays(2)};
        const int paired = int(moves.size());
        for (int i = 0; moves.size() < 20; ++i)
            moves << Movement{i % 3 == 0 ? -2500 : 10000 + i * 100, QString(), QStringLiteral("CLEN %1").arg(i), day.addDays(3 + i % 5)};
        Money sum;
        for (const Movement& m : moves)
            sum += Money::fromUnits(m.hallers * 100);
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, openingH, moves));
        const qint64 documentsBefore = QueryInt(QStringLiteral("select count(*) from PU_DOKLAD where ID_Agenda in ('BANKAP', 'BANKAV')"));
        QString expensesChosen;
        // The fees' list open, as a treasurer keeps it beside the import.
        QVERIFY(Modules().OpenPage(QStringLiteral("prispevky")));
        auto* feeList = MainWindow()->WorkArea()->activeSubWindow()->widget()->findChild<TSListView*>(QStringLiteral("lstPrispevky"));
        QVERIFY(feeList);
        const auto feeState = [feeList](const QString& vs) {
            for (int row = 0; row < feeList->Count(); ++row)
                if (feeList->Model()->Text(row, 0) == vs)
                    return feeList->Model()->Text(row, 7);
            return QStringLiteral("(není v seznamu)");
        };
        QVERIFY(feeState(fees.first().vs) != QLatin1String("zaplaceno"));

        inWindow([&](TfrmBankImport* w) {
            auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
            QVERIFY(w->findChild<QComboBox*>(QStringLiteral("cmbUcet"))->count() >= 1);
            QVERIFY(w->findChild<QComboBox*>(QStringLiteral("cmbPredkontaceP"))->currentData().toString().size() == 12);
            // Money out: the treasurer's choice, not the first in the list.
            QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cmbPredkontaceV"))->currentIndex(), 0);
            Dialogs::setNextFileName(file);
            w->findChild<QAbstractButton*>(QStringLiteral("cmdSoubor"))->click();
            QCOMPARE(list->model()->rowCount(), 20);
            QCOMPARE(rowsWithState(list, QStringLiteral("spárováno automaticky")), paired - 1);
            QCOMPARE(rowsWithState(list, QStringLiteral("jiná částka – potvrďte")), 1);
            // With ZUNO_SCREENSHOTS set to a folder the window's picture is kept there to look at.
            if (const QString folder = qEnvironmentVariable("ZUNO_SCREENSHOTS"); !folder.isEmpty())
                QVERIFY(w->grab().save(folder + QStringLiteral("/bankimport.png")));
            // The partial payment confirmed: its proposal is the first offer.
            const int row = paired - 1;
            list->selectRow(row);
            auto* offers = w->findChild<QListWidget*>(QStringLiteral("lstPolozky"));
            QCOMPARE(offers->count(), 1);
            w->findChild<QAbstractButton*>(QStringLiteral("cmdSparovat"))->click();
            QCOMPARE(list->model()->index(row, list->model()->columnCount() - 1).data().toString(), QStringLiteral("spárováno ručně"));
            // Another pre-assignment of expenses than the first: remembered for the next import.
            auto* expenses = w->findChild<QComboBox*>(QStringLiteral("cmbPredkontaceV"));
            QVERIFY(expenses->count() > 2);
            expenses->setCurrentIndex(expenses->count() - 1);
            expensesChosen = expenses->currentData().toString();
            Dialogs::takeShown();
            w->findChild<QAbstractButton*>(QStringLiteral("cmdImportovat"))->click();
            const auto boxes = Dialogs::takeShown();
            QVERIFY(!boxes.isEmpty());
            QCOMPARE(boxes.last().text, QStringLiteral("Importováno: 20 pohybů, z toho spárováno: %1.").arg(paired));
            QCOMPARE(rowsWithState(list, QStringLiteral("již importováno")), 20);
            // The navigation bar shows the book's new balance at once, the window still open.
            QStringList balances;
            for (int i = 0; i < MainWindow()->Bar()->textCount(MainWindow()->GroupZustatek()); ++i)
                balances << MainWindow()->Bar()->text(MainWindow()->GroupZustatek(), i);
            const QString shown = (opening + sum).toText().replace(QLatin1Char(' '), QChar(0x00A0)) + QStringLiteral("\u00A0Kč");
            QVERIFY2(std::any_of(balances.cbegin(), balances.cend(), [&](const QString& t) { return t.endsWith(shown); }),
                     qPrintable(balances.join(QStringLiteral(" | ")) + QStringLiteral(" / ") + shown));
        });
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        // The open list shows the requests paid, without F5.
        for (const Invoice& fee : fees)
            QCOMPARE(feeState(fee.vs), QStringLiteral("zaplaceno"));

        for (const Invoice& inv : issued.mid(1) + received)
            QCOMPARE(state(inv.id), QStringLiteral("uhrazeno"));
        QCOMPARE(state(partial.id), QStringLiteral("částečně uhrazeno"));
        // The fees are paid, each by its own bank document.
        for (const Invoice& fee : fees) {
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS_OTEVRENE where ID = %1").arg(fee.id)), 0);
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA p join PU_DOKLAD d on d.ID = p.ID_PU_Doklad "
                                             "where p.ID_Predpis = %1 and p.Castka = 1200 and p.Zpusob = 'B' and d.ID_Agenda = 'BANKAP'")
                         .arg(fee.id)),
                     1);
        }
        QCOMPARE(bookBalance(m_book), opening + sum);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOKLAD where ID_Agenda in ('BANKAP', 'BANKAV')")), documentsBefore + 20);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_BANKA_VYPIS where DisplayName = 'Výpis 12 ze dne 10.12.2026'")), 1);

        // The same file again: nothing new.
        inWindow([&](TfrmBankImport* w) {
            QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cmbPredkontaceV"))->currentData().toString(), expensesChosen);
            Dialogs::setNextFileName(file);
            w->findChild<QAbstractButton*>(QStringLiteral("cmdSoubor"))->click();
            auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
            QCOMPARE(rowsWithState(list, QStringLiteral("již importováno")), 20);
            QVERIFY(w->findChild<QLabel*>(QStringLiteral("lblVypis"))->text().contains(QStringLiteral("Již importováno dříve: 20 pohybů.")));
            QVERIFY(!w->findChild<QAbstractButton*>(QStringLiteral("cmdImportovat"))->isEnabled());
        });
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOKLAD where ID_Agenda in ('BANKAP', 'BANKAV')")), documentsBefore + 20);
        QCOMPARE(bookBalance(m_book), opening + sum);

        // A fee's bank document deleted by hand: the payment goes with it, and
        // the movement comes in again, proposed for the same receivable.
        const qint64 feeDocument = QueryInt(QStringLiteral("select ID_PU_Doklad from PR_PLATBA where ID_Predpis = %1").arg(fees.first().id));
        xProcCall(QStringLiteral("pu_banka_del"), {feeDocument});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA where ID_Predpis = %1").arg(fees.first().id)), 0);
        inWindow([&](TfrmBankImport* w) {
            QVERIFY(w->OpenFile(file));
            auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
            QCOMPARE(rowsWithState(list, QStringLiteral("již importováno")), 19);
            QCOMPARE(rowsWithState(list, QStringLiteral("spárováno automaticky")), 1);
        });
    }

    void aRefusalStoresNothing()
    {
        QVERIFY(startDemo());
        const qint64 documentsBefore = QueryInt(QStringLiteral("select count(*) from PU_DOKLAD"));
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        // The second movement has no pre-assignment to be booked by: the
        // first, already written in the transaction, goes too.
        WriteBytes(file, gpc(m_account16, 0, {{50000, QString(), QStringLiteral("A"), QDate(2026, 12, 2)},
                                              {-10000, QString(), QStringLiteral("B"), QDate(2026, 12, 3)}}));
        inWindow([&](TfrmBankImport* w) {
            QVERIFY(w->OpenFile(file));
            auto* expenses = w->findChild<QComboBox*>(QStringLiteral("cmbPredkontaceV"));
            expenses->setCurrentIndex(0);
            Dialogs::takeShown();
            QVERIFY(!w->Importovat());
            const auto boxes = Dialogs::takeShown();
            QVERIFY(!boxes.isEmpty());
            QVERIFY2(boxes.last().text.contains(QStringLiteral("nemá zvolenou předkontaci")), qPrintable(boxes.last().text));
        });
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOKLAD")), documentsBefore);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_BANKA_VYPIS where DisplayName = 'Výpis 12 ze dne 10.12.2026'")), 0);

        // A movement the books refuse (a date of a year the bookkeeping does
        // not have): the message names its line, nothing is stored.
        WriteBytes(file, gpc(m_account16, 0, {{50000, QString(), QStringLiteral("A"), QDate(2026, 12, 2)},
                                              {-10000, QString(), QStringLiteral("B"), QDate(2024, 12, 3)}}));
        inWindow([&](TfrmBankImport* w) {
            QVERIFY(w->OpenFile(file));
            Dialogs::takeShown();
            QVERIFY(!w->Importovat());
            const auto boxes = Dialogs::takeShown();
            QVERIFY(!boxes.isEmpty());
            QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Řádek 3: pohyb ze dne 3.12.2024 na -100,00 Kč nelze zaúčtovat")),
                     qPrintable(boxes.last().text));
        });
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOKLAD")), documentsBefore);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 0);
    }

    void aStatementOfAnotherAccountIsRefused()
    {
        QVERIFY(startDemo());
        const QString file = env->programDir() + QStringLiteral("cizi.gpc");
        WriteBytes(file, gpc(QStringLiteral("0000192000145399"), 0, {{50000, QString(), QStringLiteral("A"), QDate(2026, 12, 2)}}));
        inWindow([&](TfrmBankImport* w) {
            Dialogs::takeShown();
            QVERIFY(!w->OpenFile(file));
            const auto boxes = Dialogs::takeShown();
            QVERIFY(!boxes.isEmpty());
            QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Výpis je z účtu 19-2000145399")), qPrintable(boxes.last().text));
            QVERIFY(!w->findChild<QAbstractButton*>(QStringLiteral("cmdImportovat"))->isEnabled());
        });
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 0);
    }

    void aRefusedPairIsNotProposedAgain()
    {
        QVERIFY(startDemo());
        const QList<Invoice> issued = newInvoices(true, 1);
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, 0, {{issued.first().rest.units() / 100, issued.first().vs, QStringLiteral("X"), QDate(2026, 12, 2)}}));
        inWindow([&](TfrmBankImport* w) {
            QVERIFY(w->OpenFile(file));
            auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
            QCOMPARE(rowsWithState(list, QStringLiteral("spárováno automaticky")), 1);
            list->selectRow(0);
            w->findChild<QAbstractButton*>(QStringLiteral("cmdOdmitnout"))->click();
            QCOMPARE(rowsWithState(list, QStringLiteral("bez párování")), 1);
            // Read again: the refusal was remembered.
            QVERIFY(w->OpenFile(file));
            QCOMPARE(rowsWithState(list, QStringLiteral("bez párování")), 1);
        });
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_ODMITNUTO")), 1);
    }

    // With the tax records alone the import is in their menu and writes rows
    // of the bank series: fees paired, one of them paid by a parent for two
    // receivables in one transfer, the rest by the kinds chosen.
    void aStatementIntoTheTaxRecords()
    {
        QVERIFY(startTaxRecords());
        QVERIFY(Modules().Page(QStringLiteral("importvypisuju")));
        QVERIFY(!Modules().Page(QStringLiteral("importvypisu")));
        const QList<Invoice> fees = newReceivables(3);
        QCOMPARE(fees.size(), 3);
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        const QDate day(2026, 12, 1);
        WriteBytes(file, gpc(m_account16, 500000,
                             {{120000, fees.at(0).vs, QStringLiteral("NOVAK"), day},
                              {240000, QString(), QStringLiteral("RODIC DVOU DETI"), day.addDays(1)},
                              {-35000, QString(), QStringLiteral("PAPIRNICTVI"), day.addDays(2)},
                              {80000, QString(), QStringLiteral("SPONZOR"), day.addDays(3)}}));
        const qint64 rowsBefore = QueryInt(QStringLiteral("select count(*) from PD_RADEK"));
        const qint64 feeKind = QueryInt(QStringLiteral("select ID from PD_RADEK_TYP where DisplayName = 'členské příspěvky'"));
        const qint64 otherKind = QueryInt(QStringLiteral("select ID from PD_RADEK_TYP where DisplayName = 'ostatní'"));
        const qint64 materialKind = QueryInt(QStringLiteral("select ID from PD_RADEK_TYP where DisplayName = 'materiál'"));

        inWindow(
            [&](TfrmBankImport* w) {
                auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
                auto* income = w->findChild<QComboBox*>(QStringLiteral("cmbPredkontaceP"));
                auto* expenses = w->findChild<QComboBox*>(QStringLiteral("cmbPredkontaceV"));
                QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cmbUcet"))->currentText(), QStringLiteral("Účet organizace (19-2000145399/0800)"));
                QCOMPARE(income->currentText(), QStringLiteral("ostatní"));
                QCOMPARE(expenses->currentText(), QStringLiteral("ostatní"));
                expenses->setCurrentIndex(expenses->findData(QString::number(materialKind)));
                Dialogs::setNextFileName(file);
                w->findChild<QAbstractButton*>(QStringLiteral("cmdSoubor"))->click();
                QCOMPARE(list->model()->rowCount(), 4);
                QCOMPARE(rowsWithState(list, QStringLiteral("spárováno automaticky")), 1);
                // The parent's transfer split between the two children's receivables.
                list->selectRow(1);
                QVERIFY(addPart(w, fees.at(1).vs, QStringLiteral("1 200,00")));
                QCOMPARE(list->model()->index(1, list->model()->columnCount() - 1).data().toString(), QStringLiteral("rozděleno – chybí 1 200,00 Kč"));
                QVERIFY(addPart(w, fees.at(2).vs, QStringLiteral("1200")));
                QCOMPARE(list->model()->index(1, list->model()->columnCount() - 1).data().toString(), QStringLiteral("rozděleno"));
                if (const QString folder = qEnvironmentVariable("ZUNO_SCREENSHOTS"); !folder.isEmpty())
                    QVERIFY(w->grab().save(folder + QStringLiteral("/bankimport_de.png")));
                Dialogs::takeShown();
                QVERIFY(w->Importovat());
                QCOMPARE(lastShown(), QStringLiteral("Importováno: 4 pohyby, z toho spárováno: 2."));
            },
            QStringLiteral("mnuImportVypisuJU"));
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));

        // One document of the bank series with the four rows in or out of the account.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK")), rowsBefore + 4);
        QCOMPARE(QueryInt(QStringLiteral("select count(distinct r.ID_Doklad) from PD_RADEK r join BI_POHYB b on b.ID_PD_Radek = r.ID "
                                         "join PD_DOKLAD d on d.ID = r.ID_Doklad join PD_RADA s on s.ID = d.ID_Rada where s.Misto = 'ucet'")),
                 1);
        const auto rows = [](const QString& where) {
            return QueryInt(QStringLiteral("select count(*) from PD_RADEK r join BI_POHYB b on b.ID_PD_Radek = r.ID where ") + where);
        };
        QCOMPARE(rows(QStringLiteral("r.ID_Ucet_Prijem = 'ucet' and r.ID_Ucet_Vydej is null and r.ID_Radek_Typ = %1").arg(feeKind)), 2);
        QCOMPARE(rows(QStringLiteral("r.ID_Ucet_Prijem = 'ucet' and r.Castka = 800 and r.ID_Radek_Typ = %1").arg(otherKind)), 1);
        QCOMPARE(rows(QStringLiteral("r.ID_Ucet_Vydej = 'ucet' and r.ID_Ucet_Prijem is null and r.Castka = 350 and r.ID_Radek_Typ = %1")
                          .arg(materialKind)),
                 1);
        // Each fee paid and linked to its row; the two of the split to the same row.
        for (const Invoice& fee : fees) {
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS_OTEVRENE where ID = %1").arg(fee.id)), 0);
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA p join PD_RADEK r on r.ID = p.ID_PD_Radek "
                                             "where p.ID_Predpis = %1 and p.Castka = 1200 and p.Zpusob = 'B'")
                         .arg(fee.id)),
                     1);
        }
        const qint64 splitRow = QueryInt(QStringLiteral("select ID_PD_Radek from PR_PLATBA where ID_Predpis = %1").arg(fees.at(1).id));
        QCOMPARE(QueryInt(QStringLiteral("select ID_PD_Radek from PR_PLATBA where ID_Predpis = %1").arg(fees.at(2).id)), splitRow);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK where ID = %1 and Castka = 2400").arg(splitRow)), 1);

        // The same file again adds nothing.
        inWindow(
            [&](TfrmBankImport* w) {
                QVERIFY(w->OpenFile(file));
                auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
                QCOMPARE(rowsWithState(list, QStringLiteral("již importováno")), 4);
                QVERIFY(!w->findChild<QAbstractButton*>(QStringLiteral("cmdImportovat"))->isEnabled());
            },
            QStringLiteral("mnuImportVypisuJU"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK")), rowsBefore + 4);

        // The split row deleted in the tax records: both payments go with it,
        // the movement is no longer recorded.
        xProcCall(QStringLiteral("pd_radek_del"), {splitRow});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA where ID_Predpis in (%1, %2)").arg(fees.at(1).id).arg(fees.at(2).id)), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 3);
    }

    // Refusals of the tax records: a statement of another account than the
    // profile's, a movement of a year the records do not have; nothing stored.
    void theTaxRecordsRefuse()
    {
        QVERIFY(startTaxRecords());
        const qint64 rowsBefore = QueryInt(QStringLiteral("select count(*) from PD_RADEK"));
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(QStringLiteral("0000000000123457"), 0, {{50000, QString(), QStringLiteral("A"), QDate(2026, 12, 2)}}));
        inWindow(
            [&](TfrmBankImport* w) {
                Dialogs::takeShown();
                QVERIFY(!w->OpenFile(file));
                const QString shown = lastShown();
                QVERIFY2(shown.startsWith(QStringLiteral("Výpis je z účtu 123457")) && shown.contains(QStringLiteral("19-2000145399/0800")),
                         qPrintable(shown));
            },
            QStringLiteral("mnuImportVypisuJU"));

        WriteBytes(file, gpc(m_account16, 0, {{50000, QString(), QStringLiteral("A"), QDate(2026, 12, 2)},
                                              {-10000, QString(), QStringLiteral("B"), QDate(2019, 12, 3)}}));
        inWindow(
            [&](TfrmBankImport* w) {
                QVERIFY(w->OpenFile(file));
                Dialogs::takeShown();
                QVERIFY(!w->Importovat());
                const QString shown = lastShown();
                QVERIFY2(shown.startsWith(QStringLiteral("Řádek 3: pohyb ze dne 3.12.2019 na -100,00 Kč nelze zapsat do daňové evidence"))
                             && shown.contains(QStringLiteral("Rok 2019 v daňové evidenci není založen.")),
                         qPrintable(shown));
            },
            QStringLiteral("mnuImportVypisuJU"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK")), rowsBefore);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 0);

        // With the year founded the statement goes in: each movement into a
        // document of the bank series of its own year.
        xProcCall(QStringLiteral("pd_rok_new"), {2019, 1});
        inWindow(
            [&](TfrmBankImport* w) {
                QVERIFY(w->OpenFile(file));
                QVERIFY(w->Importovat());
            },
            QStringLiteral("mnuImportVypisuJU"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK")), rowsBefore + 2);
        QCOMPARE(QueryInt(QStringLiteral("select count(distinct d.ID_Rok || '/' || d.ID_Rada) from BI_POHYB b join PD_RADEK r on r.ID = b.ID_PD_Radek "
                                         "join PD_DOKLAD d on d.ID = r.ID_Doklad where d.ID_Rok in (2019, 2026) and d.ID_Rada = 2")),
                 2);

        // Without an account in the profile the window says what to fill in.
        xSQLOpen(QStringLiteral("update OD_Oficiality set Cislo_Uctu = null, Ucet = null"), false);
        bool seen = false;
        onModal = [&](QWidget* w) { seen = seen || w->objectName() == QLatin1String("frmBankImport"); };
        Dialogs::takeShown();
        MainWindow()->findChild<QAction*>(QStringLiteral("mnuImportVypisuJU"))->trigger();
        QApplication::processEvents();
        onModal = nullptr;
        QVERIFY(!seen);
        QVERIFY(lastShown().startsWith(QStringLiteral("V údajích o organizaci není vyplněno číslo účtu.")));
    }

    // With both records on, each keeps its own record of the movements it
    // took: a statement booked in the bookkeeping still goes into the tax
    // records once.
    void eachRecordsTakesTheStatementOnce()
    {
        QVERIFY(startDemo());
        const qint64 prefix = m_account16.left(6).toLongLong();
        const QString account = (prefix > 0 ? QString::number(prefix) + QLatin1Char('-') : QString()) + QString::number(m_account16.mid(6).toLongLong());
        xSQLOpen(QStringLiteral("update OD_Oficiality set Cislo_Uctu = '%1', Kod_Banka = null").arg(account), false);
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, 0, {{50000, QString(), QStringLiteral("SPONZOR"), QDate(2026, 12, 2)}}));
        const qint64 documents = QueryInt(QStringLiteral("select count(*) from PU_DOKLAD"));
        const qint64 rows = QueryInt(QStringLiteral("select count(*) from PD_RADEK"));
        for (const QString& menu : {QStringLiteral("mnuImportVypisu"), QStringLiteral("mnuImportVypisuJU"), QStringLiteral("mnuImportVypisuJU")})
            inWindow(
                [&](TfrmBankImport* w) {
                    QVERIFY(w->OpenFile(file));
                    const bool already = menu.endsWith(QLatin1String("JU")) && QueryInt(QStringLiteral("select count(*) from PD_RADEK")) > rows;
                    QCOMPARE(rowsWithState(w->findChild<QTableView*>(QStringLiteral("lstPohyby")), QStringLiteral("již importováno")), already ? 1 : 0);
                    if (!already)
                        QVERIFY(w->Importovat());
                },
                menu);
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOKLAD")), documents + 1);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK")), rows + 1);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 2);
    }

    // One movement split among an issued invoice and a fee receivable in the
    // bookkeeping: the parts must add up to the movement, each pays its item
    // by the one bank document.
    void aMovementSplitAmongItems()
    {
        QVERIFY(startDemo());
        const Invoice invoice = newInvoices(true, 1).first();
        const Invoice fee = newReceivables(1).first();
        const Money whole = invoice.rest + fee.rest;
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, 0, {{whole.units() / 100, QString(), QStringLiteral("PLATCE"), QDate(2026, 12, 2)}}));
        const QString invoicePart = invoice.rest.toText();
        const QString feePart = fee.rest.toText();
        struct Case
        {
            const char* name;
            QList<std::pair<bool, QString>> parts; // the invoice (true) or the fee, and the amount typed
            QString refusal;                        // the start of the message shown, empty: stored
        };
        const QList<Case> cases {
            {"a part over the movement", {{true, invoicePart}, {false, (fee.rest + Money::fromCrowns(1)).toText()}},
             QStringLiteral("Části pohybu by dohromady daly")},
            {"no amount", {{true, QStringLiteral("0")}}, QStringLiteral("Částka části pohybu musí být kladná.")},
            {"not a number", {{true, QStringLiteral("tisíc")}}, QStringLiteral("Zadejte částku části pohybu")},
            {"parts short of the movement", {{true, invoicePart}, {false, QStringLiteral("100")}},
             QStringLiteral("Řádek 2: pohyb na %1 Kč je rozdělen na části v součtu").arg(whole.toText())},
            {"an item's part typed again replaces it", {{true, QStringLiteral("5")}, {false, feePart}, {true, invoicePart}}, QString()},
        };
        inWindow([&](TfrmBankImport* w) {
            auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
            for (const Case& c : cases) {
                QVERIFY(w->OpenFile(file));
                list->selectRow(0);
                Dialogs::takeShown();
                bool added = true;
                for (const auto& [isInvoice, amount] : c.parts)
                    added = addPart(w, isInvoice ? invoice.vs : fee.vs, amount) && added;
                const bool stored = added && w->Importovat();
                const QString shown = lastShown();
                if (c.refusal.isEmpty()) {
                    QVERIFY2(stored, c.name);
                    QCOMPARE(shown, QStringLiteral("Importováno: 1 pohyb, z toho spárováno: 1."));
                } else {
                    QVERIFY2(!stored && shown.startsWith(c.refusal), qPrintable(QLatin1String(c.name) + QStringLiteral(": ") + shown));
                    QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 0);
                }
            }
        });
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(state(invoice.id), QStringLiteral("uhrazeno"));
        const qint64 document = QueryInt(QStringLiteral("select ID_Doklad from BI_POHYB"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_UHRADA where ID_Doklad_Hrazeny = %1 and ID_Doklad_Hradici = %2")
                     .arg(invoice.id)
                     .arg(document)),
                 1);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA where ID_Predpis = %1 and ID_PU_Doklad = %2 and Castka = %3")
                     .arg(fee.id)
                     .arg(document)
                     .arg(fee.rest.toSqlLiteral())),
                 1);
        // Each part its own line on its own account: the invoice's
        // receivable cleared by its part, the fee on the fees' account.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DENIK where ID_Doklad = %1").arg(document)), 2);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DENIK l join PU_OSNOVA d on d.ID = l.ID_Anal_D "
                                         "where l.ID_Doklad = %1 and d.Ucet = '311000' and l.Castka = %2")
                     .arg(document)
                     .arg(invoice.rest.toSqlLiteral())),
                 1);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DENIK l join PU_OSNOVA d on d.ID = l.ID_Anal_D "
                                         "where l.ID_Doklad = %1 and d.Ucet <> '311000' and l.Castka = %2")
                     .arg(document)
                     .arg(fee.rest.toSqlLiteral())),
                 1);
    }
    // Movements fetched from the bank's interface (a local server here) with
    // the book's token, kept in the keyring after the first time; a 409 waits
    // and asks again, a cancelled wait or a bank that keeps refusing loads nothing.
    // A collective credit paying two members' fees: each payment is a
    // movement of its own, paired by its symbol; the file again brings
    // nothing, nor does a batch whose entry an earlier import took whole.
    void aBatchPaysEachPayersFee()
    {
        QVERIFY(startDemo());
        const QList<Invoice> fees = newReceivables(2);
        QCOMPARE(fees.size(), 2);
        const auto statement = [this](const char* ref, const QList<Invoice>& paid) {
            QByteArray txs;
            Money sum;
            for (const Invoice& f : paid) {
                txs += "<TxDtls><AmtDtls><TxAmt><Amt Ccy=\"CZK\">" + f.rest.toSqlLiteral().toUtf8()
                       + "</Amt></TxAmt></AmtDtls><RltdPties><DbtrAcct><Id><Othr><Id>2000123456</Id></Othr></Id><Nm>PLATCE</Nm>"
                         "</DbtrAcct></RltdPties><RmtInf><Strd><CdtrRefInf><Ref>KS:0558</Ref></CdtrRefInf></Strd><Strd><CdtrRefInf><Ref>VS:"
                       + f.vs.toUtf8() + "</Ref></CdtrRefInf></Strd></RmtInf></TxDtls>";
                sum += f.rest;
            }
            return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document><BkToCstmrStmt><Stmt><LglSeqNb>9</LglSeqNb>"
                              "<Acct><Id><Othr><Id>")
                   + m_account16.toUtf8() + "</Id></Othr></Id><Ccy>CZK</Ccy></Acct>\n<Ntry><Amt Ccy=\"CZK\">" + sum.toSqlLiteral().toUtf8()
                   + "</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2026-12-02</Dt></BookgDt><AcctSvcrRef>" + ref
                   + "</AcctSvcrRef><NtryDtls>" + txs + "</NtryDtls></Ntry></Stmt></BkToCstmrStmt></Document>\n";
        };
        const QString file = env->programDir() + QStringLiteral("vypis.xml");
        const auto open = [&](const QByteArray& content, int rows, int paired, int already, const QString& result) {
            WriteBytes(file, content);
            inWindow([&](TfrmBankImport* w) {
                QVERIFY(w->OpenFile(file));
                auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
                QCOMPARE(list->model()->rowCount(), rows);
                QCOMPARE(rowsWithState(list, QStringLiteral("spárováno automaticky")), paired);
                QCOMPARE(rowsWithState(list, QStringLiteral("již importováno")), already);
                if (already == rows)
                    return;
                Dialogs::takeShown();
                QVERIFY(w->Importovat());
                QCOMPARE(lastShown(), result);
            });
        };
        open(statement("B-1", fees), 2, 2, 0, QStringLiteral("Importováno: 2 pohyby, z toho spárováno: 2."));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 2);
        open(statement("B-1", fees), 2, 0, 2, QString());
        // An earlier import took entry B-2 whole, as one movement.
        Invoice other = fees.first();
        other.vs = QStringLiteral("1");
        open(statement("B-2", {other}), 1, 0, 0, QStringLiteral("Importováno: 1 pohyb, z toho spárováno: 0."));
        open(statement("B-2", {other, other}), 2, 0, 2, QString());
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 3);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA")), 2);
    }

    // Payments recorded by hand before the statement came (a fee paid in
    // full, one paid in half, an invoice paid by a bank document typed by
    // hand): the movements are those payments, tied to them and never booked
    // or paid again, in either book. One recorded six days off is only
    // offered; the treasurer ties it.
    void aPaymentRecordedByHandIsNotCountedAgain()
    {
        QVERIFY(startDemo());
        const QList<Invoice> fees = newReceivables(3);
        QCOMPARE(fees.size(), 3);
        const Invoice invoice = newInvoices(true, 1).first();
        const QDate day(2026, 12, 3);
        const Money half = Money::fromCrowns(600);
        paidByHand(fees.at(0), fees.at(0).rest, day);
        paidByHand(fees.at(1), half, day.addDays(-1));
        paidByHand(fees.at(2), fees.at(2).rest, day.addDays(-6));
        {
            auto q = xProcCall(QStringLiteral("PU_DOKLAD_FRONTACD"), {QStringLiteral("BANKAP")}, {}, true);
            QVERIFY(q->Fetch());
            const qint64 series = q->GetInteger(QStringLiteral("ID"));
            q.reset();
            auto d = xProcCall(QStringLiteral("pu_banka_new"), {series, QStringLiteral("Úhrada faktury"), m_book, invoice.vs, day, day, Null, Null}, {}, true);
            QVERIFY(d->Fetch());
            const qint64 document = d->GetInteger(QStringLiteral("ID_Doklad"));
            d.reset();
            const auto anal = [](const QString& ucet) { return QueryInt(QStringLiteral("select ID from PU_ANAL_UCET2ID('%1', null)").arg(ucet)); };
            xProcCall(QStringLiteral("PU_DENIK_NEW"), {document, anal(bookAccount()), anal(QStringLiteral("311000")), Null, QVariant::fromValue(invoice.rest),
                                                      Null, QStringLiteral("Úhrada"), 1, Null}, {}, true)->Fetch();
            xProcCall(QStringLiteral("pu_uhrada_new"), {invoice.id, document, QVariant::fromValue(invoice.rest)}, {}, true)->Fetch();
        }
        QCOMPARE(state(invoice.id), QStringLiteral("uhrazeno"));
        const Money balance = bookBalance(m_book);
        const qint64 documents = QueryInt(QStringLiteral("select count(*) from PU_DOKLAD"));
        const qint64 rows = QueryInt(QStringLiteral("select count(*) from PD_RADEK"));
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, balance.units() / 100 - (fees.at(0).rest + half + fees.at(2).rest + invoice.rest).units() / 100,
                             {{fees.at(0).rest.units() / 100, fees.at(0).vs, QStringLiteral("RODIC A"), day},
                              {half.units() / 100, fees.at(1).vs, QStringLiteral("RODIC B"), day},
                              {fees.at(2).rest.units() / 100, fees.at(2).vs, QStringLiteral("RODIC C"), day},
                              {invoice.rest.units() / 100, invoice.vs, QStringLiteral("ODBERATEL"), day}}));
        const QString linked = QStringLiteral("již zapsáno – propojí se, znovu se nezaúčtuje");
        importFile(file, QStringLiteral("mnuImportVypisu"), [&](TfrmBankImport* w, QTableView* list) {
            QCOMPARE(stateOf(list, 0), linked);
            QCOMPARE(stateOf(list, 1), linked);
            QCOMPARE(stateOf(list, 2), QStringLiteral("možná již zapsáno – posuďte"));
            QCOMPARE(stateOf(list, 3), linked);
            list->selectRow(2);
            if (const QString folder = qEnvironmentVariable("ZUNO_SCREENSHOTS"); !folder.isEmpty())
                QVERIFY(w->grab().save(folder + QStringLiteral("/bankimport-recorded.png")));
            auto* offers = w->findChild<QListWidget*>(QStringLiteral("lstPolozky"));
            QVERIFY(offers->count() > 0 && offers->item(0)->text().startsWith(QStringLiteral("již zapsaná platba ze dne 27.11.2026")));
            offers->setCurrentRow(0);
            w->findChild<QAbstractButton*>(QStringLiteral("cmdSparovat"))->click();
            QCOMPARE(stateOf(list, 2), linked);
        });
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOKLAD")), documents);
        QCOMPARE(bookBalance(m_book), balance);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB where Rucne = 1 and ID_Doklad is not null")), 4);
        for (const Invoice& fee : fees)
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA where ID_Predpis = %1").arg(fee.id)), 1);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS_OTEVRENE where ID = %1 and Zbyva = 600").arg(fees.at(1).id)), 1);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_UHRADA where ID_Doklad_Hrazeny = %1").arg(invoice.id)), 1);

        // The tax records have the fees' rows from the hand payments: the
        // movements are tied to them; the invoice is not theirs.
        profileAccountIsTheBooks();
        importFile(file, QStringLiteral("mnuImportVypisuJU"), [&](TfrmBankImport* w, QTableView* list) {
            Q_UNUSED(w);
            QCOMPARE(stateOf(list, 0), linked);
            QCOMPARE(stateOf(list, 1), linked);
            list->selectRow(2);
            auto* offers = w->findChild<QListWidget*>(QStringLiteral("lstPolozky"));
            offers->setCurrentRow(0);
            w->findChild<QAbstractButton*>(QStringLiteral("cmdSparovat"))->click();
            list->selectRow(3);
            w->findChild<QCheckBox*>(QStringLiteral("chkVynechat"))->setChecked(true);
        });
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK")), rows);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA")), 3);
    }

    // One movement paying a fee, imported into both books in either order:
    // one payment, held by the bank document and by the row; deleting the
    // bank document leaves the payment to the row.
    void oneMovementPaysOnceInBothBooks()
    {
        QVERIFY(startDemo());
        profileAccountIsTheBooks();
        const QList<Invoice> fees = newReceivables(2);
        QCOMPARE(fees.size(), 2);
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        for (const bool taxFirst : {false, true}) {
            const Invoice& fee = fees.at(taxFirst ? 1 : 0);
            WriteBytes(file, gpc(m_account16, 0, {{fee.rest.units() / 100, fee.vs, QStringLiteral("RODIC"), QDate(2026, 12, taxFirst ? 3 : 2)}}));
            const QStringList menus = taxFirst ? QStringList {QStringLiteral("mnuImportVypisuJU"), QStringLiteral("mnuImportVypisu")}
                                               : QStringList {QStringLiteral("mnuImportVypisu"), QStringLiteral("mnuImportVypisuJU")};
            for (const QString& menu : menus)
                importFile(file, menu);
            QVERIFY2(faults().isEmpty(), qPrintable(faults()));
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA where ID_Predpis = %1").arg(fee.id)), 1);
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA where ID_Predpis = %1 and ID_PU_Doklad is not null and ID_PD_Radek is not null")
                                  .arg(fee.id)),
                     1);
        }
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 4);
        const qint64 document = QueryInt(QStringLiteral("select first 1 ID_Doklad from BI_POHYB where ID_Doklad is not null"));
        xProcCall(QStringLiteral("pu_banka_del"), {document});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA where ID_Predpis = %1 and ID_PD_Radek is not null").arg(fees.first().id)), 1);
    }

    // A camp charged one-off and paid by a statement is no membership fee,
    // in either book: its own kind of income and revenue account, its text
    // in the description; the membership fee beside it stays a fee.
    void aOneOffChargeIsItsOwnIncomeInBothBooks()
    {
        QVERIFY(startDemo());
        profileAccountIsTheBooks();
        const QList<Invoice> fees = newReceivables(1);
        QCOMPARE(fees.size(), 1);
        const qint64 camp = QueryInt(QStringLiteral("select ID_Obdobi from PR_JEDNORAZOVY_EDIT(null, 'Letní tábor', '2026-11-01', '2026-11-30', 3000)"));
        const qint64 member = QueryInt(QStringLiteral("select first 1 skip 1 ID from CL_CLEN order by ID"));
        auto q = xProcCall(QStringLiteral("PR_PREDPIS_NEW"), {camp, QStringLiteral("Rodič"), QString(), member, Null, Null, QDate(2026, 11, 1), Null}, {}, true);
        QVERIFY(q->Fetch());
        const qint64 campFee = q->GetInteger(QStringLiteral("ID"));
        const QString campVs = q->GetText(QStringLiteral("VS"));
        q.reset();
        xProcCall(QStringLiteral("PR_POLOZKA_NEW"), {campFee, member, QVariant::fromValue(Money::fromCrowns(3000)), QStringLiteral("jednorázový předpis")});
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, 0,
                             {{fees.first().rest.units() / 100, fees.first().vs, QStringLiteral("NOVAK"), QDate(2026, 12, 2)},
                              {300000, campVs, QStringLiteral("RODIC"), QDate(2026, 12, 3)}}));
        importFile(file, QStringLiteral("mnuImportVypisu"));
        importFile(file, QStringLiteral("mnuImportVypisuJU"));
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        const auto text = [](const QString& sql) {
            auto r = xSQLOpen(sql, true);
            return r->Fetch() ? r->GetText(0).trimmed() : QString();
        };
        const auto booked = [&text](qint64 receivable) {
            return QStringLiteral("%1|%2")
                .arg(text(QStringLiteral("select d.Ucet || ' ' || p.DisplayName from PR_PLATBA a join PU_DOKLAD p on p.ID = a.ID_PU_Doklad"
                                              " join PU_DENIK l on l.ID_Doklad = p.ID join PU_OSNOVA d on d.ID = l.ID_Anal_D where a.ID_Predpis = %1")
                                   .arg(receivable)),
                     text(QStringLiteral("select t.DisplayName from PR_PLATBA a join PD_RADEK r on r.ID = a.ID_PD_Radek"
                                              " join PD_RADEK_TYP t on t.ID = r.ID_Radek_Typ where a.ID_Predpis = %1")
                                   .arg(receivable)));
        };
        const QString campBooked = booked(campFee);
        QVERIFY2(campBooked.startsWith(QStringLiteral("602")) && campBooked.contains(QStringLiteral("Letní tábor – Rodič"))
                     && campBooked.endsWith(QStringLiteral("|účastnické poplatky")),
                 qPrintable(campBooked));
        const QString feeBooked = booked(fees.first().id);
        QVERIFY2(!feeBooked.startsWith(QStringLiteral("602")) && feeBooked.contains(QStringLiteral("Členský příspěvek – "))
                     && feeBooked.endsWith(QStringLiteral("|členské příspěvky")),
                 qPrintable(feeBooked));
    }

    // Two equal movements without the bank's id (two members paying the
    // same on the same day) are two; the file again, or the same period
    // downloaded as CAMT without ids, brings nothing new.
    void equalMovementsWithoutIdAreTwo()
    {
        QVERIFY(startDemo());
        const QDate day(2026, 12, 4);
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, 0, {{30000, QString(), QStringLiteral("CLEN"), day, false}, {30000, QString(), QStringLiteral("CLEN"), day, false}}));
        importFile(file);
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 2);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB b join PU_DENIK l on l.ID_Doklad = b.ID_Doklad")), 2);
        QByteArray entries;
        for (int i = 0; i < 2; ++i)
            entries += "<Ntry><Amt Ccy=\"CZK\">300.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2026-12-04</Dt></BookgDt><NtryDtls><TxDtls>"
                       "<RltdPties><DbtrAcct><Id><Othr><Id>353497163</Id></Othr></Id></DbtrAcct></RltdPties><RltdAgts><DbtrAgt><FinInstnId>"
                       "<Othr><Id>0800</Id></Othr></FinInstnId></DbtrAgt></RltdAgts></TxDtls></NtryDtls></Ntry>";
        const QString camt = env->programDir() + QStringLiteral("vypis.xml");
        WriteBytes(camt, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document><BkToCstmrStmt><Stmt><LglSeqNb>12</LglSeqNb><Acct><Id><Othr><Id>")
                             + m_account16.toUtf8() + "</Id></Othr></Id><Ccy>CZK</Ccy></Acct>\n" + entries + "</Stmt></BkToCstmrStmt></Document>\n");
        for (const QString& f : {file, camt})
            inWindow([&](TfrmBankImport* w) {
                QVERIFY(w->OpenFile(f));
                auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
                QCOMPARE(list->model()->rowCount(), 2);
                QCOMPARE(rowsWithState(list, QStringLiteral("již importováno")), 2);
            });
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 2);
    }

    // In one file: equal movements without the bank's id are each their own,
    // numbered in their keys in the file's order; the same movement of the
    // bank written twice is one (the second shown as imported), wherever
    // the two stand in the file.
    void equalMovementsInOneFile()
    {
        QVERIFY(startDemo());
        const QDate day(2026, 12, 5);
        QByteArray file = gpc(m_account16, 0,
                              {{45000, QString(), QStringLiteral("DAR"), day}, {20000, QString(), QStringLiteral("CLEN"), day, false},
                               {20000, QString(), QStringLiteral("CLEN"), day, false}, {-7000, QString(), QStringLiteral("POPLATEK"), day},
                               {20000, QString(), QStringLiteral("CLEN"), day, false}, {45000, QString(), QStringLiteral("DAR"), day}});
        // The last record takes the bank's id of the first movement.
        const qsizetype record = 130;
        file.replace(6 * record + 35, 13, file.mid(record + 35, 13));
        const TBankBook book = BankBooks().first();
        TBankImport import(BankReaders::Read(file, book.bankCode), book);
        QCOMPARE(import.Rows().size(), 6);
        QStringList keys;
        QList<bool> imported;
        for (int i = 0; i < 6; ++i) {
            keys << import.Key(i);
            imported << import.Rows().at(i).imported;
        }
        QCOMPARE(imported, (QList<bool> {false, false, false, false, false, true}));
        QCOMPARE(keys.at(0), keys.at(5));
        QVERIFY(keys.at(0).contains(QStringLiteral("|id|")));
        QVERIFY(!keys.at(1).contains(QStringLiteral("|id|")));
        QCOMPARE(keys.at(2), keys.at(1) + QStringLiteral("|2"));
        QCOMPARE(keys.at(4), keys.at(1) + QStringLiteral("|3"));
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), 5);
        QCOMPARE(import.Movement(3).name, QStringLiteral("POPLATEK"));
        QCOMPARE(import.Amount(3), -Money::fromCrowns(70));
    }

    // Two payments of one receivable with its symbol and amount: neither is
    // paired by itself. The treasurer pairs one; a payment of the receivable
    // paid in full is then shown as a likely double payment.
    void aReceivablePaidTwiceGoesToTheTreasurer()
    {
        QVERIFY(startDemo());
        const Invoice fee = newReceivables(1).first();
        const qint64 h = fee.rest.units() / 100;
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, 0, {{h, fee.vs, QStringLiteral("MAMA"), QDate(2026, 12, 2)}, {h, fee.vs, QStringLiteral("TATA"), QDate(2026, 12, 3)}}));
        importFile(file, QStringLiteral("mnuImportVypisu"), [&](TfrmBankImport* w, QTableView* list) {
            QCOMPARE(stateOf(list, 0), QStringLiteral("k posouzení – možná dvojí platba"));
            QCOMPARE(stateOf(list, 1), QStringLiteral("k posouzení – možná dvojí platba"));
            list->selectRow(0);
            auto* offers = w->findChild<QListWidget*>(QStringLiteral("lstPolozky"));
            QCOMPARE(offers->count(), 1);
            offers->setCurrentRow(0);
            w->findChild<QAbstractButton*>(QStringLiteral("cmdSparovat"))->click();
            QCOMPARE(stateOf(list, 0), QStringLiteral("spárováno ručně"));
        });
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PLATBA where ID_Predpis = %1").arg(fee.id)), 1);
        WriteBytes(file, gpc(m_account16, 0, {{h, fee.vs, QStringLiteral("BABICKA"), QDate(2026, 12, 9)}}));
        inWindow([&](TfrmBankImport* w) {
            QVERIFY(w->OpenFile(file));
            QCOMPARE(stateOf(w->findChild<QTableView*>(QStringLiteral("lstPohyby")), 0),
                     QStringLiteral("pravděpodobně dvojí platba – spárujte (přeplatek) nebo nechte k vrácení"));
        });
    }

    // A statement across the new year: each movement goes into the year of
    // its date; a year not founded, or closed, refuses the statement with its reason.
    void aStatementAcrossTheNewYear()
    {
        QVERIFY(startDemo());
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, 0, {{40000, QString(), QStringLiteral("DAR"), QDate(2026, 12, 30)}, {-5000, QString(), QStringLiteral("POPLATEK"), QDate(2027, 1, 4)}}));
        const auto tryImport = [&](bool stored, const QString& shown) {
            inWindow([&](TfrmBankImport* w) {
                QVERIFY(w->OpenFile(file));
                auto* out = w->findChild<QComboBox*>(QStringLiteral("cmbPredkontaceV"));
                if (out->currentIndex() <= 0)
                    out->setCurrentIndex(1);
                Dialogs::takeShown();
                QCOMPARE(w->Importovat(), stored);
                QVERIFY2(lastShown().contains(shown), qPrintable(lastShown()));
            });
        };
        tryImport(false, QStringLiteral("Účetní rok 2027 není založen"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 0);
        xProcCall(QStringLiteral("pu_rok_new"), {2027, 2026, QStringLiteral("rok"), Null});
        xSQLOpen(QStringLiteral("update PU_ROK set Zamek = 1 where ID = 2026"), false);
        tryImport(false, QStringLiteral("Účetní rok 2026 je uzavřen"));
        xSQLOpen(QStringLiteral("update PU_ROK set Zamek = 0 where ID = 2026"), false);
        tryImport(true, QStringLiteral("Importováno: 2 pohyby"));
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB b join PU_DOKLAD d on d.ID = b.ID_Doklad "
                                         "where extract(year from b.Datum) = d.ID_Rok")),
                 2);
    }

    // Balances that do not add up: the treasurer is asked before anything is
    // stored, "Ne" the default.
    void balancesThatDoNotAddUpAreAsked()
    {
        QVERIFY(startDemo());
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, 0, {{40000, QString(), QStringLiteral("DAR"), QDate(2026, 12, 3)}}, 100));
        inWindow([&](TfrmBankImport* w) {
            QVERIFY(w->OpenFile(file));
            Dialogs::takeShown();
            QVERIFY(!w->Importovat());
            const QString asked = lastShown();
            QVERIFY2(asked.startsWith(QStringLiteral("Zůstatky výpisu nesouhlasí")) && asked.contains(QStringLiteral("konečný zůstatek 401,00")),
                     qPrintable(asked));
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 0);
            Dialogs::setNextAnswer(TMsgResult::Yes);
            QVERIFY(w->Importovat());
        });
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from BI_POHYB")), 1);
    }

    // A credit that paid a fee comes back: the receivable is open again and
    // the return is booked against the accounts the credit was booked to.
    void aReturnedPaymentReopensTheReceivable()
    {
        QVERIFY(startDemo());
        const Invoice fee = newReceivables(1).first();
        const qint64 h = fee.rest.units() / 100;
        const QString file = env->programDir() + QStringLiteral("vypis.gpc");
        WriteBytes(file, gpc(m_account16, 0, {{h, fee.vs, QStringLiteral("RODIC"), QDate(2026, 12, 2)}}));
        importFile(file);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS_OTEVRENE where ID = %1").arg(fee.id)), 0);
        Movement back {-h, fee.vs, QStringLiteral("RODIC"), QDate(2026, 12, 4)};
        back.reversal = true;
        WriteBytes(file, gpc(m_account16, h, {back}));
        importFile(file, QStringLiteral("mnuImportVypisu"), [&](TfrmBankImport*, QTableView* list) {
            QCOMPARE(stateOf(list, 0), QStringLiteral("vrácená platba"));
            QVERIFY(list->model()->index(0, list->model()->columnCount() - 2).data().toString().startsWith(QStringLiteral("znovu otevře: ")));
        });
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS_OTEVRENE where ID = %1 and Zbyva = %2").arg(fee.id).arg(fee.rest.toSqlLiteral())), 1);
        const auto lineOf = [](const QString& where) {
            return QueryInt(QStringLiteral("select first 1 m.Ucet || d.Ucet from BI_POHYB b join PU_DENIK l on l.ID_Doklad = b.ID_Doklad "
                                           "join PU_OSNOVA m on m.ID = l.ID_Anal_MD join PU_OSNOVA d on d.ID = l.ID_Anal_D where %1").arg(where));
        };
        const QString credit = QString::number(lineOf(QStringLiteral("b.Castka > 0")));
        const QString debit = QString::number(lineOf(QStringLiteral("b.Castka < 0")));
        QCOMPARE(debit, credit.mid(6) + credit.left(6));
    }

    void aStatementFromTheBanksInterface()
    {
        QVERIFY(startDemo());
        const Invoice invoice = newInvoices(true, 1).first();
        auto store = std::make_shared<TMemorySecretStore>();
        SetSecretStore(store);
        const QString account = m_account16.left(6).toLongLong() > 0
                                    ? QStringLiteral("%1-%2").arg(m_account16.left(6).toLongLong()).arg(m_account16.mid(6).toLongLong())
                                    : QString::number(m_account16.mid(6).toLongLong());
        const QByteArray body = QStringLiteral(R"({"accountStatement":{"info":{"accountId":"%1","currency":"CZK","dateStart":"2026-12-01+0100",)"
                                               R"("dateEnd":"2026-12-31+0100","idTo":7},"transactionList":{"transaction":[)"
                                               R"({"column22":{"value":5001},"column0":{"value":"2026-12-02+0100"},"column1":{"value":%2},)"
                                               R"("column5":{"value":"%3"},"column10":{"value":"Odběratel"}},)"
                                               R"({"column22":{"value":5002},"column0":{"value":"2026-12-03+0100"},"column1":{"value":-35.5}}]}}})")
                                    .arg(account, invoice.rest.toSqlLiteral(), invoice.vs)
                                    .toUtf8();
        const QString token = QStringLiteral("abcDEF0123456789");
        struct Case
        {
            const char* name;
            QList<int> statuses;
            bool waitGoesOn;
            int requests;
            int waits;
            QString refusal; // the start of the message, empty: loaded
        };
        const QList<Case> cases {
            {"cancelled while waiting", {409, 200}, false, 1, 1, QStringLiteral("Stahování výpisu z Fio banky bylo zrušeno.")},
            {"the bank keeps refusing", {409}, true, 4, 3, QStringLiteral("Fio banka stále odmítá další dotaz")},
            {"a bad token: dropped and asked for again", {500}, true, 1, 0, QStringLiteral("Fio banka dotaz odmítla (HTTP 500)")},
            {"asked again after a wait", {409, 200}, true, 2, 1, QString()},
        };
        inWindow([&](TfrmBankImport* w) {
            auto* list = w->findChild<QTableView*>(QStringLiteral("lstPohyby"));
            for (const Case& c : cases) {
                FioServer server(c.statuses, body);
                qputenv("ZUNO_FIO_API", server.base().toUtf8());
                QList<int> waits;
                w->SetFioWait([&](int seconds) {
                    waits << seconds;
                    return c.waitGoesOn;
                });
                // The token asked for the first time only.
                if (store->secrets.isEmpty())
                    Dialogs::setNextInput(token);
                Dialogs::takeShown();
                const bool loaded = w->DownloadFio(QDate(2026, 12, 1), QDate(2026, 12, 31));
                QCOMPARE(loaded, c.refusal.isEmpty());
                QCOMPARE(server.paths.size(), c.requests);
                QCOMPARE(server.paths.first(), QStringLiteral("/v1/rest/periods/%1/2026-12-01/2026-12-31/transactions.json").arg(token));
                QCOMPARE(waits, QList<int>(c.waits, 30));
                if (!loaded) {
                    const QString shown = lastShown();
                    QVERIFY2(shown.startsWith(c.refusal) && !shown.contains(token), qPrintable(QLatin1String(c.name) + QStringLiteral(": ") + shown));
                    QCOMPARE(list->model()->rowCount(), 0);
                }
            }
            QCOMPARE(store->secrets.size(), 1);
            QCOMPARE(store->secrets.cbegin().value(), token);
            // Nothing in the database sends the token elsewhere, and never
            // over plain HTTP to another computer.
            qunsetenv("ZUNO_FIO_API");
            xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("BI_FioApi"), QStringLiteral("http://127.0.0.1:9/v1/rest")});
            RunningApp()->LoadSettings(false);
            QCOMPARE(FioApi::BaseUrl(), QStringLiteral("https://fioapi.fio.cz/v1/rest"));
            try {
                FioApi::Fetch(QStringLiteral("http://example.org/v1/rest"), token, QDate(2026, 12, 1), QDate(2026, 12, 2), {});
                QFAIL("the token went over plain HTTP");
            } catch (const TTalbreckException& e) {
                QVERIFY(e.Text().contains(QStringLiteral("není platná adresa HTTPS")));
            }
            QCOMPARE(list->model()->rowCount(), 2);
            QCOMPARE(rowsWithState(list, QStringLiteral("spárováno automaticky")), 1);
            // The treasurer chooses the pre-assignment of money out.
            w->findChild<QComboBox*>(QStringLiteral("cmbPredkontaceV"))->setCurrentIndex(1);
            Dialogs::takeShown();
            QVERIFY(w->Importovat());
            QCOMPARE(lastShown(), QStringLiteral("Importováno: 2 pohyby, z toho spárováno: 1."));
        });
        SetSecretStore(nullptr);
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(state(invoice.id), QStringLiteral("uhrazeno"));
    }
};

QTEST_MAIN(TestBankImport)
#include "tst_bankimport.moc"
