#include "TestEnv.h"

#include "core/Money.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "reports/fFormDB.h"
#include "reports/uReportEngine.h"
#include "shell/uProjectZUNO.h"
#include "taxrecords/fUcetnictvi.h"
#include "taxrecords/uHeaderBand.h"
#include "taxrecords/uTaxRecordsModule.h"
#include "ui/SComboBox.h"
#include "ui/SEdit.h"
#include "ui/SListViewDB.h"
#include "ui/uModules.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

template <class T> T* child(QWidget& w, const char* name)
{
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

qint64 rowIn(qint64 document)
{
    auto q = xProcCall(QStringLiteral("pd_radek_new"), {document, Null, Null}, {}, true);
    q->Fetch();
    return q->GetInteger(QStringLiteral("ID_Radek"));
}

// A new document of the series with its first row; gives {document, row}.
std::pair<qint64, qint64> document(int year, int series = 1)
{
    auto q = xProcCall(QStringLiteral("pd_radek_new"), {Null, series, year}, {}, true);
    q->Fetch();
    return {q->GetInteger(QStringLiteral("ID_Doklad")), q->GetInteger(QStringLiteral("ID_Radek"))};
}

void edit(qint64 row, const QDate& date, const QVariant& in, const QVariant& out, const char* amount, const QString& text,
          const QVariant& type = Null, const QVariant& event = Null)
{
    xProcCall(QStringLiteral("pd_radek_edit"),
              {row, date, text, in, out, QVariant::fromValue(*Money::parse(QString::fromLatin1(amount))), 0, type, event});
}

qint64 typeId(const QString& name)
{
    return QueryInt(QStringLiteral("select ID from PD_RADEK_TYP where DisplayName = '%1'").arg(name));
}

QStringList statusTexts(TfrmUcetnictvi& w)
{
    return {child<QLabel>(w, "lblPrijmy")->text(), child<QLabel>(w, "lblVydaje")->text(), child<QLabel>(w, "lblRozdil")->text()};
}

} // namespace

class TestTaxJournal : public DbTestCase
{
    Q_OBJECT

public:
    TestTaxJournal()
        : DbTestCase(Open::TemplateOnly)
    {
    }

private:
    std::unique_ptr<TProjectZUNO> app;
    qint64 tabor = 0;
    qint64 rowPrijem = 0; // the only row of its document

    TfrmFormDB* reportWindow() { return qobject_cast<TfrmFormDB*>(app->ReportWindow()); }

protected:
    void setUp() override
    {
        const QString reports = env->dataDir() + QStringLiteral("report/");
        QDir().mkpath(reports);
        for (const QString& f : QDir(QStringLiteral(ZUNO_REPORT_SOURCE)).entryList({QStringLiteral("pd_*.zrs")}))
            QVERIFY(QFile::copy(QStringLiteral(ZUNO_REPORT_SOURCE "/") + f, reports + f));
        app = std::make_unique<TProjectZUNO>();
        xSQLOpen(QStringLiteral("update OD_Oficiality set Nazev = 'Turistický oddíl Šipka', ICO = '12345678'"), false);
        for (int year : {2025, 2026})
            xProcCall(QStringLiteral("pd_rok_new"), {year, 1});
        xProcCall(QStringLiteral("PD_ROK_EDIT"), {2026, 1});
        app->LoadSettings(true);
        RegisterModule_taxrecords(Modules());
        auto ev = xProcCall(QStringLiteral("ak_akce_new"),
                            {QStringLiteral("Letní tábor"), QStringLiteral("Šumava"), QDate(2026, 7, 1), Null, QString(), QString(), Null},
                            {}, true);
        ev->Fetch();
        tabor = ev->GetInteger(QStringLiteral("ID_Akce"));
        ev.reset();

        // 2025: 1 000 into the cash box. 2026: a fee of 500,50 into the cash
        // box, a transfer of 300 to the bank, a camp expense of 1 200 from
        // the bank with an income of 0 beside it.
        edit(document(2025).second, QDate(2025, 3, 1), QStringLiteral("pokladna"), Null, "1000", QStringLiteral("Dar"));
        rowPrijem = document(2026).second;
        edit(rowPrijem, QDate(2026, 1, 10), QStringLiteral("pokladna"), Null, "500.50", QStringLiteral("Příspěvek Řehoř"),
             typeId(QStringLiteral("členské příspěvky")));
        edit(document(2026, 1).second, QDate(2026, 2, 1), QStringLiteral("ucet"), QStringLiteral("pokladna"), "300",
             QStringLiteral("Vklad na účet"));
        const auto [camp, first] = document(2026, 2);
        edit(first, QDate(2026, 7, 5), Null, QStringLiteral("ucet"), "1200", QStringLiteral("Ubytování tábor"),
             typeId(QStringLiteral("služby")), tabor);
        edit(rowIn(camp), QDate(2026, 7, 6), QStringLiteral("ucet"), Null, "0", QStringLiteral("Nulová řádka"), Null, tabor);
        Dialogs::takeShown();
    }

    void tearDown() override
    {
        reportWindow()->Finish();
        app.reset();
    }

private Q_SLOTS:
    // The filters choose the rows and the status bar adds up only those; the
    // balances beside the filters and the running balances ignore them.
    void filtersAndTotals()
    {
        TfrmUcetnictvi w;
        w.Open();
        auto* list = w.List();
        QCOMPARE(child<TSComboBox>(w, "cmbRok")->SelectedID().toInt(), 2026);
        QCOMPARE(child<QLabel>(w, "lblAktRok")->text(), QStringLiteral("2026"));
        QCOMPARE(child<QLabel>(w, "lblPokladna")->text(), MoneyToText(*Money::parse(QStringLiteral("1200.50")), true));
        QCOMPARE(child<QLabel>(w, "lblUcet")->text(), MoneyToText(*Money::parse(QStringLiteral("-900")), true));
        QVERIFY(list->CurrentSQL.contains(QStringLiteral("pd_radek_all(null, null, '', null, 2026, null)")));
        QVERIFY(w.actNovy->isEnabled());
        // Sorted by date, so the running balances read from top to bottom.
        QVERIFY2(list->CurrentSQL.endsWith(QStringLiteral("order by Razeni ASC")), qPrintable(list->CurrentSQL));
        for (int row = 1; row < list->Count(); ++row)
            QVERIFY(TextToDate(list->Model()->Text(row - 1, 1)) <= TextToDate(list->Model()->Text(row, 1)));

        struct Case
        {
            const char* name;
            std::function<void()> set;
            int rows;
            const char* income;
            const char* expense;
        };
        auto* typ = child<TSComboBox>(w, "cmbTyp");
        auto* akce = child<TSComboBox>(w, "cmbAkce");
        auto* popis = child<TSEdit>(w, "txtPopis");
        auto* cd = child<TSEdit>(w, "txtCD");
        const QList<Case> cases{
            // The transfer of 300 to the bank is neither income nor expense.
            {"all of 2026", [] {}, 4, "500.50", "1200"},
            {"kind", [&] { typ->SelectID(typeId(QStringLiteral("služby"))); }, 1, "0", "1200"},
            {"event", [&] { akce->SelectID(tabor); }, 2, "0", "1200"},
            {"description", [&] { popis->setText(QStringLiteral("řehoř")); }, 1, "500.50", "0"},
            {"number", [&] { cd->setText(QStringLiteral("/2")); }, 1, "0", "0"},
            {"year 2025", [&] { child<TSComboBox>(w, "cmbRok")->SelectID(2025); }, 1, "1000", "0"},
        };
        for (const Case& c : cases) {
            w.actVychoziFiltr->trigger();
            c.set();
            w.actVyhledat->trigger();
            QVERIFY2(list->Count() == c.rows, c.name);
            const Money income = *Money::parse(QString::fromLatin1(c.income));
            const Money expense = *Money::parse(QString::fromLatin1(c.expense));
            QCOMPARE(w.Income(), income);
            QCOMPARE(w.Expense(), expense);
            QCOMPARE(statusTexts(w), QStringList({QStringLiteral("Příjmy: ") + MoneyToText(income),
                                                  QStringLiteral("Výdaje: ") + MoneyToText(expense),
                                                  QStringLiteral("Rozdíl: ") + MoneyToText(income - expense)}));
            // The current balances stay whatever is chosen.
            QCOMPARE(child<QLabel>(w, "lblPokladna")->text(), MoneyToText(*Money::parse(QStringLiteral("1200.50")), true));
        }

        // The camp's rows: the zero income shows no amount, the balances show zero.
        w.actVychoziFiltr->trigger();
        akce->SelectID(tabor);
        w.actVyhledat->trigger();
        QCOMPARE(list->Model()->Text(1, 7), QString());
        QCOMPARE(list->Model()->Text(0, 8), MoneyToText(Money::fromCrowns(1200)));
        w.actVychoziFiltr->trigger();
        QVERIFY(list->SelectID(rowPrijem));
        const int jan = list->SelectedIndex();
        QCOMPARE(list->Model()->Text(jan, 9), MoneyToText(Money())); // no bank money yet on 10 January
        QCOMPARE(list->Model()->Text(jan, 8), QString());
        akce->SelectID(tabor);
        w.actVyhledat->trigger();
        QVERIFY(w.Income() - w.Expense() < Money());
        // A header click sorts in the database and sums the same rows once.
        list->SortColumn = 3;
        w.actVyhledat->trigger();
        QCOMPARE(w.Expense(), Money::fromCrowns(1200));
        QVERIFY(list->CurrentSQL.endsWith(QStringLiteral("order by DisplayName COLLATE PXW_CSY ASC")));
    }

    // The bands "Pokladna" and "Účet" stay over their three columns when
    // columns are resized and the list scrolls.
    void headerBandFollowsColumns()
    {
        TfrmUcetnictvi w;
        w.resize(900, 500);
        w.show();
        w.Open();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* list = w.List();
        QHeaderView* header = list->horizontalHeader();
        // Over the visible part of the three columns, nothing beside the rows.
        auto check = [&] {
            for (auto [name, first] : {std::pair{"btnPokladna", 4}, std::pair{"btnUcet", 7}}) {
                auto* b = child<QPushButton>(w, name);
                const int start = header->sectionViewportPosition(first);
                const int end = start + header->sectionSize(first) + header->sectionSize(first + 1) + header->sectionSize(first + 2);
                const int left = std::max(start, 0);
                const int right = std::min(end, list->viewport()->width());
                QCOMPARE(b->isVisibleTo(&w), right > left);
                if (right <= left)
                    continue;
                QCOMPARE(b->mapTo(&w, QPoint(0, 0)).x(), list->viewport()->mapTo(&w, QPoint(left, 0)).x());
                QCOMPARE(b->width(), right - left);
            }
        };
        check();
        header->resizeSection(3, header->sectionSize(3) + 57);
        header->resizeSection(5, 140);
        check();
        list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
        check();
        w.resize(700, 500); // "Účet" partly beyond the visible columns
        QTest::qWait(10);
        list->horizontalScrollBar()->setValue(0);
        check();
    }

    // Deleting asks about the whole document only for its only row; the
    // row kept selected after the search; "Nový" and "Detail" open the
    // document window with the year chosen or the row.
    void deleteAndSelection()
    {
        TfrmUcetnictvi w;
        w.Open();
        auto* list = w.List();
        const qint64 second = QueryInt(QStringLiteral("select ID from PD_RADEK where DisplayName = 'Nulová řádka'"));
        const qint64 first = QueryInt(QStringLiteral("select ID from PD_RADEK where DisplayName = 'Ubytování tábor'"));
        // The first row of a document of two rows: no warning about the document.
        QVERIFY(list->SelectID(first));
        Dialogs::setNextAnswer(TMsgResult::No);
        w.actSmazat->trigger();
        auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Opravdu chcete tuto řádku smazat?"));
        // The only row of its document: the whole document goes.
        QVERIFY(list->SelectID(rowPrijem));
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.actSmazat->trigger();
        shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Tato řádka je jediná v dokladu. Smazáním smažete celý doklad !")));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK where ID = %1").arg(rowPrijem)), 0);
        QCOMPARE(list->Count(), 3);
        // The selected row stays selected across a search.
        QVERIFY(list->SelectID(second));
        w.actVyhledat->trigger();
        QCOMPARE(list->SelectedID(), second);

        // "Nový" opens the document window of the year chosen; "Detail" the row's.
        QList<std::pair<qint64, int>> opened;
        Modules().Provide<int(QWidget*, qint64, int)>(QStringLiteral("OpenTaxDocument"), QStringLiteral("taxrecords"),
                                                      [&](QWidget*, qint64 row, int year) {
                                                          opened.append({row, year});
                                                          return int(mrCancel);
                                                      });
        child<TSComboBox>(w, "cmbRok")->SelectID(2025);
        w.actNovy->trigger();
        list->SelectRow(0);
        w.actDetail->trigger();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0], (std::pair<qint64, int>{0, 2025}));
        QCOMPARE(opened[1].first, list->ID(0));
    }

    // The money journal of the main menu: the year chooser starts at the
    // current year and another year brings that year's rows and balances;
    // the journal window prints the rows as filtered.
    void moneyJournalByYear()
    {
        QCOMPARE(PrintMoneyJournal(nullptr), int(mrNone));
        TfrmFormDB* window = reportWindow();
        QCOMPARE(window->Group(), QStringLiteral("frmMainDanovaEvidence"));
        auto* year = child<QDateEdit>(*window, "dtmRok");
        QVERIFY(!child<QWidget>(*window, "panFiltr")->isHidden());
        QCOMPARE(year->date(), QDate(2026, 1, 1));
        auto text = [window] {
            QString t;
            for (int page = 0; page < window->Engine()->PageCount(); ++page)
                t += window->Engine()->PageText(page) + QLatin1Char('\n');
            return t;
        };
        const QString y2026 = text();
        for (const QString& expected : {QStringLiteral("Peněžní deník za rok 2026"), QStringLiteral("Turistický oddíl Šipka"),
                                        QStringLiteral("Příspěvek Řehoř"), QStringLiteral("Počáteční stav"), QStringLiteral("1 000,00"),
                                        QStringLiteral("1 200,50"), QStringLiteral("-900,00")})
            QVERIFY2(y2026.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + y2026));
        QVERIFY(!y2026.contains(QStringLiteral("Dar")));

        year->setDate(QDate(2025, 1, 1));
        const QString y2025 = text();
        QVERIFY2(y2025.contains(QStringLiteral("Peněžní deník za rok 2025")), qPrintable(y2025));
        QVERIFY(y2025.contains(QStringLiteral("Dar")));
        QVERIFY(!y2025.contains(QStringLiteral("Příspěvek Řehoř")));

        // The journal window prints the rows it shows.
        TfrmUcetnictvi w;
        w.Open();
        child<TSComboBox>(w, "cmbAkce")->SelectID(tabor);
        w.actVyhledat->trigger();
        w.actTisk->trigger();
        QCOMPARE(window->Group(), QStringLiteral("frmUcetnictvi"));
        const QString rows = text();
        QVERIFY2(rows.contains(QStringLiteral("Ubytování tábor")) && rows.contains(QStringLiteral("Celkem (2 řádek)")), qPrintable(rows));
        QVERIFY(!rows.contains(QStringLiteral("Příspěvek Řehoř")));
        QCOMPARE(Dialogs::takeShown().size(), 0);
    }
};

QTEST_MAIN(TestTaxJournal)
#include "tst_taxjournal.moc"
