#include "TestEnv.h"

#include "core/Money.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "reports/uPrint.h"
#include "taxrecords/fDoklad.h"
#include "taxrecords/uTaxRecordsModule.h"
#include "ui/SComboBox.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SListViewDB.h"
#include "ui/uModules.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

void click(QWidget& w, const char* button)
{
    auto* b = child<QPushButton>(w, button);
    QVERIFY2(b->isEnabled(), button);
    b->click();
}

// "in/out amount" of a stored row, "-" for a row that is gone.
QString stored(qint64 row)
{
    auto q = xProcCall(QStringLiteral("pd_radek_detail"), {row}, {}, true);
    if (!q->Fetch())
        return QStringLiteral("-");
    return q->GetText(QStringLiteral("ID_Ucet_Prijem")) + QLatin1Char('/') + q->GetText(QStringLiteral("ID_Ucet_Vydej"))
           + QLatin1Char(' ') + q->GetCurrency(QStringLiteral("Castka")).toText(2, false);
}

qint64 rows() { return QueryInt(QStringLiteral("select count(*) from PD_RADEK")); }
qint64 documents() { return QueryInt(QStringLiteral("select count(*) from PD_DOKLAD")); }

// A stored document of `count` rows of 100 into the cash box; its row IDs.
QList<qint64> storedDocument(int count, int series = 1)
{
    QList<qint64> ids;
    qint64 doc = 0;
    for (int i = 0; i < count; ++i) {
        auto q = xProcCall(QStringLiteral("pd_radek_new"), {doc == 0 ? Null : QVariant(doc), doc == 0 ? QVariant(series) : Null,
                                                            doc == 0 ? QVariant(2026) : Null},
                           {}, true);
        q->Fetch();
        doc = q->GetInteger(QStringLiteral("ID_Doklad"));
        ids << q->GetInteger(QStringLiteral("ID_Radek"));
        q.reset();
        xProcCall(QStringLiteral("pd_radek_edit"), {ids.last(), QDate(2026, 3, 1 + i), QStringLiteral("řádka %1").arg(i + 1),
                                                    QStringLiteral("pokladna"), Null, QVariant::fromValue(Money::fromCrowns(100)), 0,
                                                    Null, Null});
    }
    return ids;
}

// Sets the shown row's operation, direction (index) and amount, as the user would.
void enterRow(TfrmDoklad& w, int operation, int direction, qint64 crowns, const QString& text)
{
    child<TSComboBox>(w, "cmbOperace")->setCurrentIndex(operation);
    child<TSComboBox>(w, "cmbSmer")->setCurrentIndex(direction);
    child<TSCurrencyEdit>(w, "txtCastka")->SetValue(Money::fromCrowns(crowns));
    child<QLineEdit>(w, "txtPopis")->setText(text);
}

} // namespace

class TestTaxDocument : public DbTestCase
{
    Q_OBJECT

protected:
    void setUp() override
    {
        xProcCall(QStringLiteral("pd_rok_new"), {2026, 1});
        Dialogs::takeShown();
    }

private Q_SLOTS:
    // A document founded in a series, its rows entered with every operation
    // and both transfer directions, the numbers following the count of rows.
    void documentLife()
    {
        TfrmDoklad w;
        w.Open(0, 2026);
        w.show();
        QCOMPARE(child<QLabel>(w, "lblRok")->text(), QStringLiteral("2026"));
        // Three series: nothing is founded until one is chosen; Ctrl+N does nothing.
        QCOMPARE(w.DocumentID(), 0);
        QVERIFY(child<QPushButton>(w, "cmdZalozit")->isEnabled());
        QTest::keyClick(child<TSListViewDB>(w, "lstRadky"), Qt::Key_N, Qt::ControlModifier);
        w.NovaRadka();
        QCOMPARE(rows(), 0);

        auto* rada = child<TSComboBox>(w, "cmbRada");
        QVERIFY(rada->SelectID(2)); // bank statements
        click(w, "cmdZalozit");
        QVERIFY(w.DocumentID() != 0);
        QVERIFY(!rada->isEnabled());
        QCOMPARE(child<QLabel>(w, "lblCD")->text(), QStringLiteral("B26-001"));
        // A bank statement's row starts on the account.
        QCOMPARE(child<TSComboBox>(w, "cmbSmer")->currentText(), QStringLiteral("účet"));
        QVERIFY(!child<QPushButton>(w, "cmdUlozit")->isEnabled());

        struct Case
        {
            int operation;
            int direction; // index in the direction box
            qint64 amount;
            const char* expected;
            const char* shownDirection;
        };
        // příjem/výdaj: the places as pd_ucet_all lists them (pokladna, ucet).
        const QList<Case> cases{{1, 1, 250, "/ucet 250,00", "účet"},
                                {2, 0, 300, "ucet/pokladna 300,00", "z pokladny na účet"},
                                {2, 1, 40, "pokladna/ucet 40,00", "z účtu do pokladny"},
                                {0, 0, 1000, "pokladna/ 1000,00", "pokladna"}};
        QList<qint64> ids;
        for (const Case& c : cases) {
            if (!ids.isEmpty())
                click(w, "cmdNova");
            ids << w.ID;
            QVERIFY(w.PendingRows().contains(w.ID));
            // Leaving now drops the new row: the button says so.
            QCOMPARE(child<QPushButton>(w, "cmdZavrit")->text(), QStringLiteral("Storno"));
            enterRow(w, c.operation, c.direction, c.amount, QStringLiteral("Řádka Šípková"));
            QVERIFY(child<QPushButton>(w, "cmdUlozit")->isEnabled());
            QVERIFY(child<QPushButton>(w, "cmdUlozitDoklad")->isEnabled());
            click(w, "cmdUlozit");
            QCOMPARE(stored(ids.last()), QString::fromLatin1(c.expected));
            QVERIFY(w.PendingRows().isEmpty());
            // Saved: leaving loses nothing.
            QCOMPARE(child<QPushButton>(w, "cmdZavrit")->text(), QStringLiteral("Zavřít"));
        }
        // Money spent or moved from an empty place: a balance below zero is pointed out.
        const auto warned = Dialogs::takeShown();
        QVERIFY(!warned.isEmpty());
        QVERIFY2(warned[0].text.startsWith(QStringLiteral("Zůstatek ")) && warned[0].text.contains(QStringLiteral("záporný"))
                     && warned[0].kind == TMsgKind::Warning,
                 qPrintable(warned[0].text));
        // Selected again, each row shows its operation and direction.
        auto* list = child<TSListViewDB>(w, "lstRadky");
        QCOMPARE(list->Count(), 4);
        for (int i = 0; i < cases.size(); ++i) {
            QVERIFY(list->SelectID(ids[i]));
            QCOMPARE(child<TSComboBox>(w, "cmbOperace")->currentIndex(), cases[i].operation);
            QCOMPARE(child<TSComboBox>(w, "cmbSmer")->currentText(), QString::fromUtf8(cases[i].shownDirection));
            QVERIFY(!child<QPushButton>(w, "cmdUlozit")->isEnabled());
        }
        QCOMPARE(child<QLabel>(w, "lblCD")->text(), QStringLiteral("B26-001/4"));
        // Back to one row: the number of a document of one row again.
        for (int i = 1; i < 4; ++i) {
            QVERIFY(list->SelectID(ids[i]));
            Dialogs::setNextAnswer(TMsgResult::Yes);
            click(w, "cmdSmazat");
        }
        QCOMPARE(Dialogs::takeShown().size(), 3);
        QCOMPARE(list->Count(), 1);
        QCOMPARE(child<QLabel>(w, "lblCD")->text(), QStringLiteral("B26-001"));
        click(w, "cmdZavrit");
        QCOMPARE(w.result(), int(mrOK)); // rows were saved
    }

    // "Uložit" with a date outside the document's year: the warning, the
    // window stays open with the edits, nothing is stored.
    void refusedDateKeepsEdits()
    {
        const QList<qint64> ids = storedDocument(1);
        TfrmDoklad w;
        w.Open(ids[0], 0);
        w.show();
        QCOMPARE(w.Year(), 2026);
        enterRow(w, 1, 0, 77, QStringLiteral("Pozdě"));
        child<QDateEdit>(w, "dtpDatum")->setDate(QDate(2027, 1, 2));
        click(w, "cmdUlozitDoklad");
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Doklad patří do roku 2026. Rok data pořízení musí být stejný."));
        QVERIFY(w.isVisible());
        QCOMPARE(child<QLineEdit>(w, "txtPopis")->text(), QStringLiteral("Pozdě"));
        QCOMPARE(child<TSCurrencyEdit>(w, "txtCastka")->Value(), Money::fromCrowns(77));
        QCOMPARE(stored(ids[0]), QStringLiteral("pokladna/ 100,00"));
        // Corrected, it saves and closes with OK.
        child<QDateEdit>(w, "dtpDatum")->setDate(QDate(2026, 12, 31));
        click(w, "cmdUlozitDoklad");
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(mrOK));
        QCOMPARE(stored(ids[0]), QStringLiteral("/pokladna 77,00"));
    }

    // The warning about the whole document comes for the only row (not for
    // the first of two); deleting it closes the window with OK; a deletion
    // alone is a change the caller must see.
    void deletingRows()
    {
        const QList<qint64> two = storedDocument(2);
        {
            TfrmDoklad w;
            w.Open(two[0], 0);
            w.show();
            Dialogs::setNextAnswer(TMsgResult::Yes);
            click(w, "cmdSmazat");
            auto shown = Dialogs::takeShown();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].text, QStringLiteral("Opravdu chcete tuto řádku smazat?"));
            QVERIFY(w.isVisible());
            QCOMPARE(child<QLabel>(w, "lblCD")->text(), QStringLiteral("P26-001")); // the later row moved up
            click(w, "cmdZavrit");
            QCOMPARE(w.result(), int(mrOK));
        }
        TfrmDoklad w;
        w.Open(two[1], 0);
        w.show();
        Dialogs::setNextAnswer(TMsgResult::Yes);
        QTest::keyClick(child<TSListViewDB>(w, "lstRadky"), Qt::Key_Delete);
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Tato řádka je jediná v dokladu.")));
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(mrOK));
        QCOMPARE(documents(), 0);
    }

    // A row made and never saved is removed when the window closes, however
    // it closes; a document founded and left empty goes with it.
    void pendingRowsRemovedOnClose()
    {
        const QList<qint64> one = storedDocument(1);
        {
            TfrmDoklad w;
            w.Open(one[0], 0);
            w.show();
            click(w, "cmdNova");
            click(w, "cmdNova"); // the first new row, untouched, is pending too
            QCOMPARE(rows(), 3);
            QVERIFY(child<TSListViewDB>(w, "lstRadky")->SelectID(one[0]));
            click(w, "cmdZavrit");
            QCOMPARE(w.result(), int(mrCancel));
        }
        QCOMPARE(rows(), 1);
        QCOMPARE(stored(one[0]), QStringLiteral("pokladna/ 100,00"));

        // A year whose scheme has one series founds at once; Storno leaves nothing.
        xSQLOpen(QStringLiteral("insert into PD_SKUPINA (ID, DisplayName, Aktivni, System) values (2, 'Jen pokladna', 1, 0)"), false);
        auto q = xProcCall(QStringLiteral("pd_rada_new"), {2, QStringLiteral("Pokladna"), QStringLiteral("K{D}"), QStringLiteral("K{D}-{R}")},
                           {}, true);
        q->Fetch();
        q.reset();
        xProcCall(QStringLiteral("pd_rok_new"), {2027, 2});
        TfrmDoklad w;
        w.Open(0, 2027);
        QVERIFY(w.DocumentID() != 0);
        QCOMPARE(child<QLabel>(w, "lblCD")->text(), QStringLiteral("K1"));
        QCOMPARE(documents(), 2);
        w.reject();
        QCOMPARE(w.result(), int(mrCancel));
        QCOMPARE(documents(), 1);
    }

    // "Tisk" saves the changed row first, then hands the document, its rows
    // and the row shown to the document's reports; every data set runs.
    void printsDocument()
    {
        const QList<qint64> two = storedDocument(2);
        QString group;
        QStringList names;
        QList<int> counts;
        Modules().Provide<TPrintService>(QStringLiteral("Print"), QString(), [&](QWidget*, TReportDataList dataSets, const QString& name) {
            group = name;
            for (const auto& set : dataSets) {
                names << set->Name();
                set->Open();
                counts << static_cast<int>(set->Rows().size());
            }
            return int(mrOK);
        });
        TfrmDoklad w;
        w.Open(two[1], 0);
        w.show();
        child<QLineEdit>(w, "txtPopis")->setText(QStringLiteral("Před tiskem"));
        click(w, "cmdTisk");
        Modules().Withdraw(QStringLiteral("Print"));
        QCOMPARE(group, QStringLiteral("frmDoklad"));
        QCOMPARE(names, QStringList({QStringLiteral("dsDoklad"), QStringLiteral("dsRadky"), QStringLiteral("dsVybranyRadek")}));
        QCOMPARE(counts, QList<int>({1, 2, 1}));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PD_RADEK where DisplayName = 'Před tiskem'")), 1);
    }

    // The service other modules open documents with: a modal window on the
    // row, naming the document's series even after the series was deleted.
    void openTaxDocumentService()
    {
        const QList<qint64> one = storedDocument(1);
        xProcCall(QStringLiteral("pd_rada_del"), {1, 0});
        RegisterModule_taxrecords(Modules());
        QString shownNumber;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            shownNumber = child<QLabel>(*modal, "lblCD")->text() + QLatin1Char(' ') + child<TSComboBox>(*modal, "cmbRada")->currentText();
            child<QPushButton>(*modal, "cmdZavrit")->click();
        });
        QCOMPARE(Modules().Call<int(QWidget*, qint64, int)>(QStringLiteral("OpenTaxDocument"), nullptr, one[0], 0), int(mrCancel));
        QCOMPARE(shownNumber, QStringLiteral("P26-001 Pokladní doklady"));
    }
};

QTEST_MAIN(TestTaxDocument)
#include "tst_taxdocument.moc"
