#include "ShippedReport.h"
#include "TestEnv.h"

#include "bookkeeping/SUcet.h"
#include "bookkeeping/SZauctovani.h"
#include "bookkeeping/fBanka.h"
#include "bookkeeping/fBankaDetail.h"
#include "bookkeeping/fFA.h"
#include "bookkeeping/fFADetail.h"
#include "bookkeeping/fIntDoklad.h"
#include "bookkeeping/fIntDokladDetail.h"
#include "bookkeeping/fPokladna.h"
#include "bookkeeping/fPokladnaDetail.h"
#include "bookkeeping/fPredvaha.h"
#include "bookkeeping/uPUInternal.h"
#include "bookkeeping/uPUTisk.h"
#include "core/Money.h"
#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "ui/SComboBox.h"
#include "ui/SListViewDB.h"
#include "ui/uModules.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <tuple>

void RegisterModule_addressbook(TModules& modules);
void RegisterModule_bookkeeping(TModules& modules);

namespace {

const QString kIban = QStringLiteral("CZ6408000000002000123456");

template <class T> T* child(QWidget& w, const char* name)
{
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

qint64 contact(const QString& name, const QString& kind)
{
    xSQLOpen(QStringLiteral("insert into PU_KONTAKT (Jmeno, Ulice, CP, PSC, Mesto, IC, DIC, ID_Druh) values (%1, 'Na Výsluní', '12', '11000', "
                            "'Praha', '12345678', 'CZ12345678', %2)")
                 .arg(SqlQuoted(name), SqlQuoted(kind)),
             false);
    return QueryInt(QStringLiteral("select max(ID) from PU_KONTAKT"));
}

qint64 bankBook() { return QueryInt(QStringLiteral("select ID from PU_UCET where Typ = 'B'")); }
qint64 cashBook() { return QueryInt(QStringLiteral("select ID from PU_UCET where Typ = 'P'")); }

QString cdOf(qint64 doc)
{
    auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {doc}, {}, true);
    return q->Fetch() ? q->GetText(QStringLiteral("CD")) : QString();
}

// What a document window is given before it saves: a new document of the
// agenda with a text, a partner (0: none), a book (0: the one proposed) and one line.
struct TNewDoc
{
    QString agenda;
    QString text;
    qint64 partner = 0;
    qint64 book = 0;
    QString md, d;
    qint64 crowns = 0;
    QString line;
};

std::unique_ptr<TfrmDokladDetail> windowFor(const QString& agenda)
{
    if (agenda.startsWith(QLatin1String("POKLADNA")))
        return std::make_unique<TfrmPokladnaDetail>();
    if (agenda.startsWith(QLatin1String("BANKA")))
        return std::make_unique<TfrmBankaDetail>();
    if (agenda.startsWith(QLatin1String("FA")))
        return std::make_unique<TfrmFADetail>();
    return std::make_unique<TfrmIntDokladDetail>();
}

// Fills the window as the user would and saves; the window stays open on the stored document.
void fill(TfrmDokladDetail& w, const TNewDoc& doc)
{
    QVERIFY(w.PrepareDoklad(0, 0, doc.agenda));
    child<QLineEdit>(w, "txtPopis")->setText(doc.text);
    if (doc.book)
        QVERIFY(child<TSComboBox>(w, "cmbUcet")->SelectID(doc.book));
    if (doc.partner)
        w.findChild<QWidget*>(QStringLiteral("fKontakt"))->setProperty("ContactID", doc.partner);
    TSZauctovani* e = w.Zauctovani();
    TUcet a, b;
    UcetToID(doc.md, a);
    UcetToID(doc.d, b);
    e->MD()->SetUcet(a);
    e->D()->SetUcet(b);
    e->SetCastka(Money::fromCrowns(doc.crowns));
    e->SetPopis(doc.line);
    // The fixture's cash box holds little: an expense that takes it below
    // zero is confirmed as the treasurer would.
    const bool cashOut = doc.agenda == QLatin1String("POKLADNAV");
    if (cashOut)
        Dialogs::setNextAnswer(TMsgResult::Yes);
    w.Ulozit();
    if (cashOut && Dialogs::takeShown().isEmpty())
        Dialogs::reset(); // nothing asked: the answer is not left for another box
    QVERIFY2(w.ID > 0, qPrintable(doc.agenda));
}

qint64 save(const TNewDoc& doc)
{
    auto w = windowFor(doc.agenda);
    fill(*w, doc);
    return w->ID;
}

const TReportData* dataSet(const TCaughtPrint& printed, const QString& name)
{
    for (const auto& d : printed.dataSets)
        if (d->Name() == name)
            return d.get();
    return nullptr;
}

// A column of the first row of a data set the window made itself; empty without one.
QString firstValue(const TCaughtPrint& printed, const QString& set, const QString& column)
{
    const TReportData* d = dataSet(printed, set);
    if (!d || d->Rows().empty() || d->ColumnIndex(column) < 0)
        return {};
    return d->Rows().front().value(d->ColumnIndex(column)).toString();
}

QString pdfPath(const QString& name)
{
    return !name.isEmpty() && qEnvironmentVariableIsSet("ZUNO_PDF_DIR") ? qEnvironmentVariable("ZUNO_PDF_DIR") + QLatin1Char('/') + name : QString();
}

void verifyContains(const QString& text, const QStringList& parts)
{
    for (const QString& part : parts)
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));
}

} // namespace

class TestPuReports : public DbTestCase
{
    Q_OBJECT

protected:
    void setUp() override
    {
        Clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
        xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("PU_AktDatum"), QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 5, 10)))});
        xSQLOpen(QStringLiteral("update OD_Oficiality set Nazev = 'Turistický oddíl Šipka', Ulice = 'Lesní 5', Mesto = 'Brno', PSC = '60200', "
                                "ICO = '87654321'"),
                 false);
        RegisterModule_addressbook(Modules());
        RegisterModule_bookkeeping(Modules());
        Dialogs::reset();
        CatchPrints(printed);
    }
    void tearDown() override { Clock::setFixed({}); }

    TCaughtPrint printed;

    // The document saved and printed from its window: the group and the text of the template.
    QString printDoc(const TNewDoc& doc, const QString& file, const QString& group, const QString& pdf = {})
    {
        auto w = windowFor(doc.agenda);
        fill(*w, doc);
        w->Tisk();
        if (printed.group != group)
            qWarning("printed into %s", qPrintable(printed.group));
        return printed.group == group ? RenderShippedReport(file, printed.dataSets, env->dataDir(), pdfPath(pdf)) : QString();
    }

private Q_SLOTS:
    // Each report group of the module has its one system template, shipped.
    void everyGroupHasItsShippedTemplate()
    {
        QStringList groups;
        for (const TReportGroup& g : Modules().ReportGroups())
            if (g.name.contains(QLatin1String("_Detail")) || g.name.startsWith(QLatin1String("frmPokladna")) || g.name.startsWith(QLatin1String("frmBanka"))
                || g.name.startsWith(QLatin1String("frmFA")) || g.name.startsWith(QLatin1String("frmIntDoklad")))
                groups << g.name;
        QCOMPARE(groups.size(), 12);
        for (const QString& g : groups) {
            auto q = xSQLOpen(QStringLiteral("select FileName from OD_Sestava where System = 1 and Formular = ") + SqlQuoted(g), true);
            QVERIFY2(q->Fetch(), qPrintable(g));
            const QString file = q->GetText(0);
            QVERIFY2(!q->Fetch(), qPrintable(g));
            QVERIFY2(QFileInfo(QStringLiteral(ZUNO_REPORT_SOURCE "/") + file).isFile(), qPrintable(file));
        }
    }

    // Every document window prints its header, partner, lines with accounts,
    // total and signature lines through its template.
    void documentsPrintWhatTheWindowShows_data()
    {
        QTest::addColumn<QString>("agenda");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("md");
        QTest::addColumn<QString>("d");
        QTest::addColumn<bool>("partner");
        QTest::addColumn<QStringList>("expected");
        const QStringList signatures{QStringLiteral("Vystavil"), QStringLiteral("Schválil"), QStringLiteral("Zaúčtoval")};
        QTest::newRow("cash receipt") << "POKLADNAP" << "pu_pokladni_doklad_prijem.zrs" << "211001" << "684001" << true
                                      << signatures + QStringList{"Příjmový pokladní doklad", "Přijato od", "Přijal", "Pokladna"};
        QTest::newRow("cash expense") << "POKLADNAV" << "pu_pokladni_doklad_vydej.zrs" << "501001" << "211001" << true
                                      << signatures + QStringList{"Výdajový pokladní doklad", "Vyplaceno komu", "Vyplatil"};
        QTest::newRow("bank receipt") << "BANKAP" << "pu_bankovni_doklad_prijem.zrs" << "221001" << "684001" << true
                                      << signatures + QStringList{"Bankovní doklad – příjem", "Běžný účet", "2000123456/0800", "Výpis 5 ze dne 01.05.2026"};
        QTest::newRow("bank expense") << "BANKAV" << "pu_bankovni_doklad_vydej.zrs" << "518001" << "221001" << true
                                      << signatures + QStringList{"Bankovní doklad – výdej", "Výpis 5"};
        QTest::newRow("issued invoice") << "FAV" << "pu_faktura_vydana.zrs" << "311001" << "602001" << true
                                        << signatures + QStringList{"Faktura", "Dodavatel", "Odběratel", "24.05.2026", "Hotově", "neuhrazeno"};
        QTest::newRow("received invoice") << "FAP" << "pu_faktura_prijata.zrs" << "518001" << "321001" << true
                                          << signatures + QStringList{"Přijatá faktura", "Dodavatel", "Zbývá zaplatit", "Hrazeno z"};
        QTest::newRow("internal document") << "INTDOKLAD" << "pu_interni_doklad.zrs" << "518001" << "321001" << false
                                           << signatures + QStringList{"Interní doklad"};
    }
    void documentsPrintWhatTheWindowShows()
    {
        QFETCH(QString, agenda);
        QFETCH(QString, file);
        QFETCH(QString, md);
        QFETCH(QString, d);
        QFETCH(bool, partner);
        QFETCH(QStringList, expected);
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("PU_Splatnost"), QStringLiteral("14")});
        auto q = xProcCall(QStringLiteral("PU_BANKA_VYPIS_NEW"), {bankBook(), QStringLiteral("Výpis 5"), QDate(2026, 5, 1)}, {}, true);
        QVERIFY(q->Fetch());
        const qint64 statement = q->GetInteger(QStringLiteral("ID"));
        q.reset();
        xProcCall(QStringLiteral("pu_banka_vypis_aktualni"), {statement});
        const qint64 who = partner ? contact(QStringLiteral("Obec Lhota"), agenda == QLatin1String("FAP") ? QStringLiteral("dodavatel") : QStringLiteral("odberatel")) : 0;
        const QString group = agenda == QLatin1String("INTDOKLAD") ? QStringLiteral("frmIntDokladDetail") : agenda + QStringLiteral("_Detail");
        const QString text = printDoc({agenda, QStringLiteral("Jarní brigáda"), who, 0, md, d, 1500, QStringLiteral("Materiál na tábor")}, file, group,
                                      QFileInfo(file).baseName() + QStringLiteral(".pdf"));
        QVERIFY(!text.isEmpty());
        const qint64 doc = QueryInt(QStringLiteral("select max(ID) from PU_DOKLAD"));
        // The club's own papers show the posting; the customer's copy of an
        // issued invoice shows none of the club's accounts.
        const bool customersCopy = agenda == QLatin1String("FAV");
        verifyContains(text, expected + QStringList{cdOf(doc), QStringLiteral("Turistický oddíl Šipka"), QStringLiteral("IČO: 87654321"),
                                                    QStringLiteral("Jarní brigáda"), QStringLiteral("Materiál na tábor"),
                                                    QStringLiteral("1 500,00 Kč"), QStringLiteral("10.05.2026")}
                                 + (customersCopy ? QStringList() : QStringList {md, d}));
        if (customersCopy)
            QVERIFY2(!text.contains(md) && !text.contains(d), qPrintable(text));
        if (partner)
            verifyContains(text, {QStringLiteral("Obec Lhota"), QStringLiteral("Na Výsluní 12"), QStringLiteral("11000 Praha"), QStringLiteral("IČ: 12345678"),
                                  QStringLiteral("DIČ: CZ12345678")});
    }

    // An issued invoice names its issuer: without the club's name, seat or
    // IČO nothing is printed, the message says what is missing, and the
    // profile opens. A received invoice prints as before.
    void anInvoiceWithoutItsIssuerIsNotPrinted()
    {
        const qint64 who = contact(QStringLiteral("Obec Lhota"), QStringLiteral("odberatel"));
        xSQLOpen(QStringLiteral("update OD_Oficiality set Mesto = null, Sidlo_Mesto = null, ICO = ''"), false);
        auto w = windowFor(QStringLiteral("FAV"));
        fill(*w, {QStringLiteral("FAV"), QStringLiteral("Pronájem chaty"), who, bankBook(), QStringLiteral("311001"), QStringLiteral("602001"), 1500,
                  QStringLiteral("pronájem")});
        printed = {};
        Dialogs::takeShown();
        w->Tisk();
        QVERIFY(printed.group.isEmpty());
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("Faktura musí uvádět svého dodavatele, v údajích o organizaci ale chybí: sídlo, IČO. "
                                                     "Doplňte je, fakturu pak vytisknete."));
        xSQLOpen(QStringLiteral("update OD_Oficiality set Sidlo_Mesto = 'Brno', ICO = '87654321'"), false);
        w->Tisk();
        QCOMPARE(printed.group, QStringLiteral("FAV_Detail"));
    }

    // The issued invoice on the bank book carries the payment code of what
    // is left to pay, and prints it.
    void issuedInvoiceCarriesThePaymentCode()
    {
        const qint64 who = contact(QStringLiteral("Obec Lhota"), QStringLiteral("odberatel"));
        const qint64 cash = save({QStringLiteral("POKLADNAP"), QStringLiteral("Záloha"), who, 0, QStringLiteral("211001"), QStringLiteral("311001"), 500,
                                  QStringLiteral("záloha")});
        auto w = windowFor(QStringLiteral("FAV"));
        fill(*w, {QStringLiteral("FAV"), QStringLiteral("Pronájem chaty"), who, bankBook(), QStringLiteral("311001"), QStringLiteral("602001"), 1500,
                  QStringLiteral("pronájem")});
        xProcCall(QStringLiteral("pu_uhrada_new"), {w->ID, cash, QVariant::fromValue(Money::fromCrowns(500))});
        // A way of payment deleted since still names the invoice's.
        xSQLOpen(QStringLiteral("update PU_FA_ZPUSOBUHRADY set Aktivni = 0 where DisplayName = 'Převodem'"), false);
        w->Tisk();
        QCOMPARE(printed.group, QStringLiteral("FAV_Detail"));
        // Its due date and the club as the payee, as the fee letters carry them.
        QDate due;
        {
            auto q = xProcCall(QStringLiteral("pu_fa_detail"), {w->ID}, {}, true);
            QVERIFY(q->Fetch());
            due = q->GetDate(QStringLiteral("Datum_Splatnosti"));
        }
        QVERIFY(due.isValid());
        QCOMPARE(firstValue(printed, QStringLiteral("dsPlatba"), QStringLiteral("SPD")),
                 QStringLiteral("SPD*1.0*ACC:") + kIban + QStringLiteral("*AM:1000.00*CC:CZK*DT:") + due.toString(QStringLiteral("yyyyMMdd"))
                     + QStringLiteral("*X-VS:260001*MSG:Faktura FV260001*RN:Turisticky oddil Sipka"));
        const QString url = firstValue(printed, QStringLiteral("dsPlatba"), QStringLiteral("QR"));
        QVERIFY(url.startsWith(QLatin1String("data:image/png;base64,")));
        const QImage image = QImage::fromData(QByteArray::fromBase64(url.mid(url.indexOf(QLatin1Char(',')) + 1).toLatin1()));
        QVERIFY(!image.isNull());
        QCOMPARE(image.width(), image.height());
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white)); // the quiet zone

        const QString text = RenderShippedReport(QStringLiteral("pu_faktura_vydana.zrs"), printed.dataSets, env->dataDir(), pdfPath(QStringLiteral("faktura_qr.pdf")));
        verifyContains(text, {QStringLiteral("FV260001"), QStringLiteral("Převodem"), QStringLiteral("2000123456/0800"), QStringLiteral("CZ64 0800 0000 0020 0012 3456"), QStringLiteral("QR Platba"),
                              QStringLiteral("Uhrazeno:"), QStringLiteral("500,00 Kč"), QStringLiteral("1 000,00 Kč"), QStringLiteral("částečně uhrazeno")});
        // The customer's copy shows no accounts of the club's books.
        QVERIFY2(!text.contains(QStringLiteral("311001")) && !text.contains(QStringLiteral("602001")), qPrintable(text));
    }

    // No code where nothing can be paid by it: a received invoice, the cash
    // book, an account that fails its check, an invoice paid in full.
    void paymentCodeOnlyWhereItCanBePaid_data()
    {
        QTest::addColumn<QString>("agenda");
        QTest::addColumn<bool>("onCash");
        QTest::addColumn<QString>("number");
        QTest::addColumn<qint64>("paid");
        QTest::addColumn<QString>("printedAccount");
        QTest::newRow("received invoice") << "FAP" << false << "2000123456" << qint64(0) << "2000123456/0800";
        QTest::newRow("cash book") << "FAV" << true << "2000123456" << qint64(0) << "";
        QTest::newRow("account failing its check") << "FAV" << false << "2000123457" << qint64(0) << "2000123457/0800";
        QTest::newRow("paid in full") << "FAV" << false << "2000123456" << qint64(1500) << "2000123456/0800";
    }
    void paymentCodeOnlyWhereItCanBePaid()
    {
        QFETCH(QString, agenda);
        QFETCH(bool, onCash);
        QFETCH(QString, number);
        QFETCH(qint64, paid);
        QFETCH(QString, printedAccount);
        xSQLOpen(QStringLiteral("update PU_UCET set Cislo_Uctu = ") + SqlQuoted(number) + QStringLiteral(" where Typ = 'B'"), false);
        const bool issued = agenda == QLatin1String("FAV");
        const qint64 who = contact(QStringLiteral("Obec Lhota"), issued ? QStringLiteral("odberatel") : QStringLiteral("dodavatel"));
        auto w = windowFor(agenda);
        fill(*w, {agenda, QStringLiteral("Pronájem"), who, onCash ? cashBook() : bankBook(), issued ? QStringLiteral("311001") : QStringLiteral("518001"),
                  issued ? QStringLiteral("602001") : QStringLiteral("321001"), 1500, QStringLiteral("pronájem")});
        if (paid) {
            const qint64 cash = save({QStringLiteral("POKLADNAP"), QStringLiteral("Úhrada"), who, 0, QStringLiteral("211001"), QStringLiteral("311001"), paid,
                                      QStringLiteral("úhrada")});
            xProcCall(QStringLiteral("pu_uhrada_new"), {w->ID, cash, QVariant::fromValue(Money::fromCrowns(paid))});
        }
        w->Tisk();
        QCOMPARE(printed.group, agenda + QStringLiteral("_Detail"));
        QVERIFY(dataSet(printed, QStringLiteral("dsPlatba")));
        QCOMPARE(firstValue(printed, QStringLiteral("dsPlatba"), QStringLiteral("SPD")), QString());
        QCOMPARE(firstValue(printed, QStringLiteral("dsPlatba"), QStringLiteral("QR")), QString());
        QCOMPARE(firstValue(printed, QStringLiteral("dsUcet"), QStringLiteral("CISLO")), printedAccount);
        const QString text = RenderShippedReport(issued ? QStringLiteral("pu_faktura_vydana.zrs") : QStringLiteral("pu_faktura_prijata.zrs"), printed.dataSets,
                                                 env->dataDir());
        QVERIFY(text.contains(QStringLiteral("Pronájem")));
        QVERIFY2(!text.contains(QStringLiteral("QR Platba")), qPrintable(text));
    }

    // The book's account as printed and as IBAN: the prefix from its own
    // column or written into the number.
    void bookAccountAndIban()
    {
        struct Case { const char* predcisli; const char* cislo; const char* kod; const char* text; const char* iban; };
        for (const Case c : {Case{"", "2000123456", "0800", "2000123456/0800", "CZ6408000000002000123456"},
                             {"19", "2000123456", "0800", "19-2000123456/0800", "CZ5008000000192000123456"},
                             {"", "19-2000123456", "0800", "19-2000123456/0800", "CZ5008000000192000123456"},
                             {" 19 ", " 2000123456 ", "0800", "19-2000123456/0800", "CZ5008000000192000123456"},
                             {"", "2000123457", "0800", "2000123457/0800", ""},
                             {"", "2000123456", "", "2000123456", ""},
                             {"", "", "0800", "", ""}}) {
            QCOMPARE(UcetText(QLatin1String(c.predcisli), QLatin1String(c.cislo), QLatin1String(c.kod)), QLatin1String(c.text));
            QCOMPARE(UcetIban(QLatin1String(c.predcisli), QLatin1String(c.cislo), QLatin1String(c.kod)), QLatin1String(c.iban));
        }
    }

    // Every list prints the rows it shows with their totals.
    void listsPrintTheRowsShownWithTotals()
    {
        const qint64 buyer = contact(QStringLiteral("Obec Lhota"), QStringLiteral("odberatel"));
        const qint64 seller = contact(QStringLiteral("Papírnictví Čáp"), QStringLiteral("dodavatel"));
        const QString p211 = QStringLiteral("211001"), p221 = QStringLiteral("221001");
        save({QStringLiteral("POKLADNAP"), QStringLiteral("Příspěvky"), buyer, 0, p211, QStringLiteral("684001"), 300, QStringLiteral("příspěvky")});
        save({QStringLiteral("POKLADNAV"), QStringLiteral("Barvy"), seller, 0, QStringLiteral("501001"), p211, 120, QStringLiteral("barvy")});
        save({QStringLiteral("POKLADNAV"), QStringLiteral("Vratka"), seller, 0, QStringLiteral("501001"), p211, -20, QStringLiteral("vratka")});
        save({QStringLiteral("BANKAP"), QStringLiteral("Dotace"), buyer, 0, p221, QStringLiteral("691001"), 800, QStringLiteral("dotace")});
        save({QStringLiteral("BANKAV"), QStringLiteral("Nájem"), seller, 0, QStringLiteral("518001"), p221, 250, QStringLiteral("nájem")});
        const qint64 fav = save({QStringLiteral("FAV"), QStringLiteral("Pronájem chaty"), buyer, 0, QStringLiteral("311001"), QStringLiteral("602001"), 1500,
                                 QStringLiteral("pronájem")});
        save({QStringLiteral("FAP"), QStringLiteral("Kancelářské potřeby"), seller, 0, QStringLiteral("518001"), QStringLiteral("321001"), 2000,
              QStringLiteral("papír")});
        save({QStringLiteral("INTDOKLAD"), QStringLiteral("Odpisy"), 0, 0, QStringLiteral("518001"), QStringLiteral("321001"), 700, QStringLiteral("odpis")});
        const qint64 cash = save({QStringLiteral("POKLADNAP"), QStringLiteral("Úhrada faktury"), buyer, 0, p211, QStringLiteral("311001"), 500,
                                  QStringLiteral("úhrada")});
        xProcCall(QStringLiteral("pu_uhrada_new"), {fav, cash, QVariant::fromValue(Money::fromCrowns(500))});

        struct Case
        {
            QWidget* window;
            std::function<void()> print;
            QString group, file;
            QStringList expected;
        };
        TfrmPokladna cashList;
        TfrmBanka bankList;
        TfrmFA invoices;
        TfrmIntDoklad internal;
        const QList<Case> cases{
            {&cashList, [&] { cashList.Open(); cashList.actTisk->trigger(); }, QStringLiteral("frmPokladna"), QStringLiteral("pu_pokladna_seznam.zrs"),
             {"PP26-001", "Příspěvky", "Obec Lhota", "Papírnictví Čáp", "-20,00", "Celkem, počet dokladů: 4", "Příjmy:", "800,00 Kč", "Výdaje:", "100,00 Kč",
              "Rozdíl (příjmy − výdaje):", "700,00 Kč"}},
            {&bankList, [&] { bankList.Open(); bankList.actTisk->trigger(); }, QStringLiteral("frmBanka"), QStringLiteral("pu_banka_seznam.zrs"),
             {"BP26-001", "BV26-001", "Dotace", "Nájem", "800,00 Kč", "250,00 Kč", "550,00 Kč"}},
            {&invoices, [&] { invoices.ShowAgenda(QStringLiteral("FAV")); invoices.actTisk->trigger(); }, QStringLiteral("frmFA_FAV"), QStringLiteral("pu_faktury_vydane.zrs"),
             {"FV260001", "Obec Lhota", "Pronájem chaty", "24.05.2026", "částečně uhrazeno", "Částka celkem:", "1 500,00 Kč", "Uhrazeno:", "500,00 Kč",
              "Zbývá uhradit:", "1 000,00 Kč"}},
            {&invoices, [&] { invoices.ShowAgenda(QStringLiteral("FAP")); invoices.actTisk->trigger(); }, QStringLiteral("frmFA_FAP"), QStringLiteral("pu_faktury_prijate.zrs"),
             {"FP260001", "Papírnictví Čáp", "neuhrazeno", "2 000,00 Kč", "0,00 Kč"}},
            {&internal, [&] { internal.Open(); internal.actTisk->trigger(); }, QStringLiteral("frmIntDoklad"), QStringLiteral("pu_interni_doklady.zrs"),
             {"ID26-001", "Odpisy", "700,00 Kč"}},
        };
        for (const Case& c : cases) {
            printed = {};
            c.print();
            // An empty report name is the printing window's own name.
            QCOMPARE(printed.group.isEmpty() ? c.window->objectName() : printed.group, c.group);
            const QString text = RenderShippedReport(c.file, printed.dataSets, env->dataDir(),
                                                     pdfPath(QFileInfo(c.file).baseName() + QStringLiteral(".pdf")));
            verifyContains(text, c.expected + QStringList{QStringLiteral("Turistický oddíl Šipka"), QStringLiteral("2026")});
        }
    }

    // The trial balance: every account with its opening balance, turnovers and
    // closing balance, each on its side; the sums of debits and credits agree
    // whatever the filter; synthetic accounts sum their analytic ones; up to a
    // day leaves later lines out; the print shows the rows and the sums.
    void trialBalance()
    {
        const qint64 opening = QueryInt(QStringLiteral("select ID_Doklad from PU_DOKLAD_POCATEK"));
        for (const auto& [md, d, crowns] : {std::tuple{"211001", "901000", 1000}, std::tuple{"221001", "901000", 20000}})
            xProcCall(QStringLiteral("PU_DENIK_NEW"),
                      {opening, QueryInt(QStringLiteral("select ID from PU_ANAL_UCET2ID('%1', 2026)").arg(QLatin1String(md))),
                       QueryInt(QStringLiteral("select ID from PU_ANAL_UCET2ID('%1', 2026)").arg(QLatin1String(d))), QDate(2026, 1, 1),
                       QVariant::fromValue(Money::fromCrowns(crowns)), Null, QStringLiteral("počáteční stav"), 1, Null},
                      {}, true)
                ->Fetch();
        const qint64 seller = contact(QStringLiteral("Papírnictví Čáp"), QStringLiteral("dodavatel"));
        save({QStringLiteral("POKLADNAP"), QStringLiteral("Příspěvky"), 0, 0, QStringLiteral("211001"), QStringLiteral("684001"), 300, QStringLiteral("příspěvky")});
        save({QStringLiteral("POKLADNAV"), QStringLiteral("Barvy"), seller, 0, QStringLiteral("501001"), QStringLiteral("211001"), 120, QStringLiteral("barvy")});
        save({QStringLiteral("FAP"), QStringLiteral("Papír"), seller, 0, QStringLiteral("518001"), QStringLiteral("321001"), 2000, QStringLiteral("papír")});

        TfrmPredvaha w;
        w.Prepare();
        TSListViewDB* list = w.List();
        const auto row = [&](const QString& ucet) {
            for (int i = 0; i < list->Count(); ++i)
                if (list->Caption(i) == ucet) {
                    QStringList cells;
                    for (int c = 2; c < 8; ++c)
                        cells << list->Model()->Value(i, c).value<Money>().toText(0, false);
                    return cells.join(QLatin1Char(' '));
                }
            return QStringLiteral("-");
        };
        QCOMPARE(row(QStringLiteral("211001")), QStringLiteral("1000 0 300 120 1180 0"));
        QCOMPARE(row(QStringLiteral("901000")), QStringLiteral("0 21000 0 0 0 21000"));
        QCOMPARE(row(QStringLiteral("321001")), QStringLiteral("0 0 0 2000 0 2000"));
        QCOMPARE(row(QStringLiteral("684001")), QStringLiteral("0 0 0 300 0 300"));
        QCOMPARE(row(QStringLiteral("602001")), QStringLiteral("-")); // nothing on it: hidden
        const auto balanced = [&](qint64 ps, qint64 obrat, qint64 ks) {
            const TfrmPredvaha::TSoucty& s = w.Soucty();
            QCOMPARE(s.PS_MD, s.PS_D);
            QCOMPARE(s.Obrat_MD, s.Obrat_D);
            QCOMPARE(s.KS_MD, s.KS_D);
            QCOMPARE(s.PS_MD, Money::fromCrowns(ps));
            QCOMPARE(s.Obrat_MD, Money::fromCrowns(obrat));
            QCOMPARE(s.KS_MD, Money::fromCrowns(ks));
        };
        balanced(21000, 2420, 23300);
        QVERIFY(child<QLabel>(w, "lblCelkem")->text().contains(QStringLiteral("obraty MD 2 420,00 / D 2 420,00")));

        // Every account of the chart, zeros included.
        child<QCheckBox>(w, "chkNenulove")->setChecked(false);
        QCOMPARE(row(QStringLiteral("602001")), QStringLiteral("0 0 0 0 0 0"));
        QCOMPARE(list->Count(), QueryInt(QStringLiteral("select count(*) from PU_OSNOVA where ID_Rok = 2026")));
        balanced(21000, 2420, 23300);
        child<QCheckBox>(w, "chkNenulove")->setChecked(true);

        // Synthetic accounts sum their analytic ones.
        child<QRadioButton>(w, "optSynt")->setChecked(true);
        QCOMPARE(row(QStringLiteral("211")), QStringLiteral("1000 0 300 120 1180 0"));
        QCOMPARE(row(QStringLiteral("211001")), QStringLiteral("-"));
        balanced(21000, 2420, 23300);
        child<QRadioButton>(w, "optAnal")->setChecked(true);

        // Up to a day before the documents: only the opening balances.
        auto* day = child<QDateEdit>(w, "dtmDo");
        QVERIFY(!day->isEnabled());
        child<QCheckBox>(w, "chkCelyRok")->setChecked(false);
        QVERIFY(day->isEnabled());
        day->setDate(QDate(2026, 3, 31));
        w.Vyhledat();
        QCOMPARE(row(QStringLiteral("211001")), QStringLiteral("1000 0 0 0 1000 0"));
        QCOMPARE(row(QStringLiteral("684001")), QStringLiteral("-"));
        balanced(21000, 0, 21000);

        // The print shows what the window shows, with the sums.
        child<QCheckBox>(w, "chkCelyRok")->setChecked(true);
        printed = {};
        w.Tisk();
        QCOMPARE(printed.group.isEmpty() ? w.objectName() : printed.group, QStringLiteral("frmPredvaha"));
        auto q = xSQLOpen(QStringLiteral("select FileName from OD_Sestava where System = 1 and Formular = 'frmPredvaha'"), true);
        QVERIFY(q->Fetch());
        const QString text = RenderShippedReport(q->GetText(0), printed.dataSets, env->dataDir(), pdfPath(QStringLiteral("predvaha.pdf")));
        verifyContains(text, {QStringLiteral("Obratová předvaha"), QStringLiteral("211001"), QStringLiteral("1 180,00"), QStringLiteral("Celkem"),
                              QStringLiteral("23 300,00"), QStringLiteral("2 420,00"), QStringLiteral("Turistický oddíl Šipka")});

        // A row opens the journal of its account.
        QString opened;
        SetDenikUcetOpener([&opened](const QString& ucet) { opened = ucet; });
        QVERIFY(list->SelectID(211001));
        w.Detail();
        SetDenikUcetOpener(nullptr);
        QCOMPARE(opened, QStringLiteral("211001"));
    }
};

QTEST_MAIN(TestPuReports)
#include "tst_pureports.moc"
