// The books' history as a treasurer and an auditor meet it in the program
// started as a user starts it, on the demo club: a tax-record row changed
// twice and the document's history naming both changes and the user; the
// year closed in the tax records' settings and a change of it refused; the
// integrity check clean, then finding the row's amount changed around the
// program with isql-fb (and nothing else), the backup warning of it; the
// year reopened for a reason that its list and the printed journal show; the
// bookkeeping year closed and reopened for a reason of its own.
#include "E2E.h"

#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "history/fHistorie.h"
#include "shell/fMain.h"
#include "shell/uStartup.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SListModel.h"
#include "ui/SListViewDB.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

namespace {

QString systemUser()
{
    return QString::fromLocal8Bit(getpwuid(getuid())->pw_name);
}

// A row's new amount and a word added to its description, as the user enters them.
void enterAmount(QWidget* w, qint64 crowns)
{
    find<TSCurrencyEdit>(w, "txtCastka")->SetValue(Money::fromCrowns(crowns));
    QTest::keyClicks(find<QLineEdit>(w, "txtPopis"), QStringLiteral(" ") + QString::number(crowns));
}

// The text of a column of the list's selected row.
QString selectedText(QWidget* w, const char* list, int column)
{
    auto* l = find<TSListViewDB>(w, list);
    return l->Model()->Text(l->SelectedIndex(), column);
}

} // namespace

class TestHistoryJourney : public E2EJourney
{
    Q_OBJECT

    QAction* command(const char* name) { return find<QAction>(MainWindow(), name); }

private Q_SLOTS:
    // The changes as the window shows them: the database's dates and
    // four-place amounts in the program's format, everything else as written.
    void changesReadAsTheProgramWrites_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("amounts") << QStringLiteral("Částka: 2500.0000 -> -45.5000") << QStringLiteral("Částka: 2 500,00 -> -45,50");
        QTest::newRow("dates") << QStringLiteral("Datum: 2026-12-15 -> 2027-01-02") << QStringLiteral("Datum: 15.12.2026 -> 2.1.2027");
        QTest::newRow("a time keeps its seconds") << QStringLiteral("Odesláno: 2026-12-15 10:11:12.0000")
                                                  << QStringLiteral("Odesláno: 15.12.2026 10:11:12.0000");
        QTest::newRow("numbers and symbols as written") << QStringLiteral("Hodnota: 0 -> 1\nVS: 260012\nČíslo: FV260012\nKusů: 2.5")
                                                        << QStringLiteral("Hodnota: 0 -> 1\nVS: 260012\nČíslo: FV260012\nKusů: 2.5");
    }
    void changesReadAsTheProgramWrites()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(TfrmHistorie::Readable(stored), shown);
    }
    void initTestCase() { demoDatabase(); }

    void booksShowTheirHistory()
    {
        layOut(demoDatabase());
        setSwitches({true, true, false});
        QVERIFY(start());
        const qint64 year = QueryInt(QStringLiteral("SELECT MIN(ID) FROM PD_ROK"));
        QCOMPARE(QueryInt(QStringLiteral("SELECT Rok FROM PD_ROK_AKTUALNI")), year);
        const qint64 row = QueryInt(QStringLiteral("SELECT FIRST 1 r.ID FROM PD_RADEK r JOIN PD_DOKLAD d ON d.ID = r.ID_Doklad "
                                                   "WHERE d.ID_Rok = %1 ORDER BY r.ID").arg(year));

        // 1. A row's amount changed twice; the document's history has both.
        QWidget* journal = page(QStringLiteral("ucet"));
        QVERIFY(find<TSListViewDB>(journal, "lstDenik")->SelectID(row));
        inWindow(QStringLiteral("frmDoklad"), [this](QWidget* w) {
            for (qint64 crowns : {50000, 60000}) {
                enterAmount(w, crowns);
                press(w, "cmdUlozit");
            }
            inWindow(QStringLiteral("frmHistorie"), [this](QWidget* h) {
                QVERIFY(h->windowTitle().startsWith(QStringLiteral("Historie změn – doklad ")));
                auto* list = find<QTableWidget>(h, "lstHistorie");
                QVERIFY(list->rowCount() >= 2);
                QVERIFY2(list->item(0, 5)->text().contains(QStringLiteral("Částka: 50 000,00 -> 60 000,00")), qPrintable(list->item(0, 5)->text()));
                QVERIFY2(list->item(1, 5)->text().contains(QStringLiteral("-> 50 000,00")), qPrintable(list->item(1, 5)->text()));
                QCOMPARE(list->item(0, 1)->text(), systemUser());
                QCOMPARE(list->item(0, 3)->text(), QStringLiteral("změna"));
                QVERIFY(find<QPlainTextEdit>(h, "txtZmeny")->toPlainText().contains(QStringLiteral("\nČástka: 50 000,00 -> 60 000,00")));
                shot(h, QStringLiteral("historie-dokladu"));
                press(h, "cmdZavrit");
            });
            press(w, "cmdHistorie");
            press(w, "cmdZavrit");
        });
        find<QAction>(journal, "actDetail")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));

        // 2. The year closed in the settings: the list says so, a change is refused.
        inWindow(QStringLiteral("frmNastaveniJU"), [this, year](QWidget* w) {
            QVERIFY(find<TSListViewDB>(w, "lstRok")->SelectID(year));
            Dialogs::setNextAnswer(TMsgResult::Yes);
            press(w, "cmdZaverka");
            QVERIFY(find<TSListViewDB>(w, "lstRok")->SelectID(year));
            QVERIFY2(selectedText(w, "lstRok", 2).startsWith(QStringLiteral("Závěrka ")), qPrintable(selectedText(w, "lstRok", 2)));
            shot(w, QStringLiteral("zaverka-de"));
            press(w, "cmdZavrit");
        });
        command("mnuNastaveniJU")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        journal = page(QStringLiteral("ucet"));
        QVERIFY(find<TSListViewDB>(journal, "lstDenik")->SelectID(row));
        inWindow(QStringLiteral("frmDoklad"), [this, year](QWidget* w) {
            enterAmount(w, 70000);
            press(w, "cmdUlozit");
            QVERIFY2(lastShown().startsWith(QStringLiteral("Rok %1 daňové evidence je po závěrce.").arg(year)), qPrintable(lastShown()));
            press(w, "cmdZavrit");
        });
        find<QAction>(journal, "actDetail")->trigger();
        QCOMPARE(QueryInt(QStringLiteral("SELECT CAST(Castka AS INTEGER) FROM PD_RADEK WHERE ID = %1").arg(row)), qint64(60000));

        // 3. The integrity check finds the closed year whole.
        inWindow(QStringLiteral("frmKontrolaIntegrity"), [](QWidget* w) {
            QCOMPARE(find<QListWidget>(w, "lstNalezy")->count(), 0);
            QVERIFY(find<QLabel>(w, "lblVysledek")->text().startsWith(QStringLiteral("Všechny uzavřené roky odpovídají")));
            press(w, "cmdZavrit");
        });
        command("mnuKontrolaIntegrity")->trigger();

        // 4. The row's amount changed around the program, in the file itself.
        closeWorkWindows();
        auto* project = dynamic_cast<TProjectDB*>(Project());
        QVERIFY(project);
        project->Disconnect();
        QProcess isql;
        isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), project->DatabaseFile()});
        QVERIFY(isql.waitForStarted());
        isql.write(QStringLiteral("UPDATE PD_RADEK SET Castka = 66000 WHERE ID = %1;\nCOMMIT;\nQUIT;\n").arg(row).toLatin1());
        isql.closeWriteChannel();
        QVERIFY(isql.waitForFinished(60000));
        QCOMPARE(isql.exitCode(), 0);
        project->Connect();
        inWindow(QStringLiteral("frmKontrolaIntegrity"), [this, year, row](QWidget* w) {
            auto* found = find<QListWidget>(w, "lstNalezy");
            QCOMPARE(found->count(), 1);
            QVERIFY2(found->item(0)->text().startsWith(QStringLiteral("Daňová evidence %1: změněn záznam – řádka ").arg(year)),
                     qPrintable(found->item(0)->text()));
            QVERIFY(found->item(0)->text().endsWith(QStringLiteral("(ID %1)").arg(row)));
            QVERIFY(find<QLabel>(w, "lblVysledek")->text().startsWith(QStringLiteral("Pečeť uzavřených roků je porušena")));
            shot(w, QStringLiteral("kontrola-integrity"));
            press(w, "cmdZavrit");
        });
        command("mnuKontrolaIntegrity")->trigger();
        // a backup (the program's own, as the automatic one and the closing's) warns of it
        QVERIFY(project->Backup({}, QStringLiteral("po-zmene.sbk"), true));
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        lastShown();
        QVERIFY2(shown.join(QLatin1Char('\n')).contains(QStringLiteral("kontrola integrity zjistila")), qPrintable(shown.join(QLatin1Char('\n'))));
        // the change around the program is in the log, without a user of the system
        inWindow(QStringLiteral("frmHistorie"), [this](QWidget* w) {
            auto* list = find<QTableWidget>(w, "lstHistorie");
            QVERIFY(list->rowCount() > 1); // the backup's date among the settings, too
            QTest::keyClicks(find<QLineEdit>(w, "txtText"), QStringLiteral("66000"));
            press(w, "cmdHledat");
            QCOMPARE(list->rowCount(), 1);
            QVERIFY2(list->item(0, 1)->text().startsWith(QStringLiteral("mimo program")), qPrintable(list->item(0, 1)->text()));
            QVERIFY(list->item(0, 5)->text().contains(QStringLiteral("60 000,00 -> 66 000,00")));
            shot(w, QStringLiteral("historie-zmen"));
            press(w, "cmdZavrit");
        });
        command("mnuHistorieZmen")->trigger();

        // 5. The year reopened for a reason: the list and the printed journal show it.
        inWindow(QStringLiteral("frmNastaveniJU"), [year](QWidget* w) {
            QVERIFY(find<TSListViewDB>(w, "lstRok")->SelectID(year));
            Dialogs::setNextInput(QStringLiteral("oprava částky z výpisu"));
            press(w, "cmdZaverkaZrusit");
            QVERIFY(find<TSListViewDB>(w, "lstRok")->SelectID(year));
            QVERIFY2(selectedText(w, "lstRok", 2).endsWith(QStringLiteral(": oprava částky z výpisu")),
                     qPrintable(selectedText(w, "lstRok", 2)));
            press(w, "cmdZavrit");
        });
        command("mnuNastaveniJU")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        journal = page(QStringLiteral("ucet"));
        find<QAction>(journal, "actTisk")->trigger();
        const QString print = printed();
        QVERIFY2(print.contains(QStringLiteral("oprava částky z výpisu")), qPrintable(print.right(1500)));

        // 6. The bookkeeping's year closed and reopened for a reason of its own.
        closeWorkWindows();
        const qint64 puYear = QueryInt(QStringLiteral("SELECT Rok FROM PU_ROK_AKTUALNI"));
        inWindow(QStringLiteral("frmZaverka"), [this, puYear](QWidget* w) {
            Dialogs::setNextAnswer(TMsgResult::Yes); // close it
            Dialogs::setNextAnswer(TMsgResult::No);  // no backup
            Dialogs::setNextAnswer(TMsgResult::No);  // no statements
            press(w, "cmdZaverka");
            QVERIFY2(QueryInt(QStringLiteral("SELECT Zamek FROM PU_ROK WHERE ID = %1").arg(puYear)) == 1, qPrintable(lastShown()));
            Dialogs::setNextInput(QStringLiteral("doplnění přijaté faktury"));
            press(w, "cmdZaverkaZrusit");
            press(w, "cmdZavrit");
        });
        command("mnuZaverka")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("SELECT COUNT(*) FROM OD_ZAVERKA WHERE Kniha = 'PU' AND Akce = 'O' AND Duvod = "
                                         "'doplnění přijaté faktury' AND Uzivatel = '%1'").arg(systemUser())),
                 qint64(1));
    }
};

QTEST_MAIN(TestHistoryJourney)
#include "tst_history_journey.moc"
