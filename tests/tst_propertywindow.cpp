#include "TestEnv.h"

#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "property/fMaj.h"
#include "property/fMajetek.h"
#include "property/uFormulare.h"
#include "property/uMajetek.h"
#include "reports/uPrint.h"
#include "reports/uReportEngine.h"
#include "ui/SCheckListBox.h"
#include "ui/SComboBox.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SFloatEdit.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include "ShippedReport.h"
#include <QTimer>

namespace {

template <class T> T* child(QWidget& w, const char* name)
{
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

TMajetekData item(const QString& name, int pieces, const QString& price = QStringLiteral("100"), bool numbers = true)
{
    TMajetekData d;
    d.Nazev = name;
    d.Kusu = pieces;
    d.PorCena = *Money::parse(price);
    d.PorDatum = QDate(2026, 3, 5);
    d.MaInvCislo = numbers;
    return d;
}

qint64 expenseRow(const QString& text)
{
    if (QueryInt(QStringLiteral("select count(*) from PD_ROK where ID=2026")) == 0)
        xProcCall(QStringLiteral("pd_rok_new"), {2026, 1});
    auto q = xProcCall(QStringLiteral("pd_radek_new"), {Null, 1, 2026}, {}, true);
    q->Fetch();
    const qint64 row = q->GetInteger(QStringLiteral("ID_Radek"));
    q.reset();
    xProcCall(QStringLiteral("pd_radek_edit"), {row, DateToSQL(QDate(2026, 2, 1)), text, Null, QStringLiteral("pokladna"),
                                                QVariant::fromValue(Money::fromCrowns(500)), 0, Null, Null});
    return row;
}

QStringList texts(QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void checkNumbers(TfrmMaj& w, int count)
{
    auto* numbers = child<TSCheckListBox>(w, "lstInvCislo");
    for (int i = 0; i < count; ++i)
        numbers->SetChecked(i, true);
}

// "pieces|numbers|disposal" of a stored item.
QString stored(qint64 id)
{
    auto q = xProcCall(QStringLiteral("MJ_Majetek_DETAIL"), {id}, {}, true);
    if (!q->Fetch())
        return QStringLiteral("<none>");
    return q->GetText(QStringLiteral("Kusu")) + QLatin1Char('|') + q->GetText(QStringLiteral("INVCISLO")) + QLatin1Char('|')
           + (q->IsNull(QStringLiteral("VyrDatum")) ? QString() : q->GetDate(QStringLiteral("VyrDatum")).toString(Qt::ISODate));
}

// Answers the modal window that opens next.
void answerModal(const char* button, std::function<void(QWidget&)> fill = {})
{
    QTimer::singleShot(0, [button, fill] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (fill)
            fill(*modal);
        child<QPushButton>(*modal, button)->click();
    });
}

} // namespace

class TestPropertyWindow : public DbTestCase
{
    Q_OBJECT

    QString limit = QStringLiteral("80000");
    bool ju = true;

protected:
    void setUp() override
    {
        limit = QStringLiteral("80000");
        ju = true;
        TModuleHost host;
        host.setting = [this](const QString& key) {
            if (key == QLatin1String("MJ_Odpis_Mez"))
                return QVariant(limit);
            if (key == QLatin1String("MJ_ZelenaKartaNazev"))
                return QVariant(QStringLiteral("Karta majetku"));
            return QVariant(QString());
        };
        host.switchOn = [this](TModuleSwitch s) { return s == TModuleSwitch::JU ? ju : s == TModuleSwitch::Always; };
        Modules().SetHost(host);
        Dialogs::takeShown();
    }

private Q_SLOTS:
    // A new item: its defaults, the green-card rule, the price coupling in
    // exact money, and the save through the depreciation notice.
    void newItemDefaultsAndPrices()
    {
        TfrmMaj w;
        w.Prepare(0);
        QCOMPARE(child<TSTitle>(w, "lblNazev")->Caption(), QStringLiteral("Nový majetek"));
        QCOMPARE(child<QCheckBox>(w, "chkZelKarta")->text(), QStringLiteral("Karta majetku"));
        QVERIFY(child<QCheckBox>(w, "chkInvCislo")->isChecked());
        QVERIFY(!child<QPushButton>(w, "cmdVyradit")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdRozdelit")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdObnovit")->isHidden());
        auto* tabs = child<QTabWidget>(w, "tabMain");
        QVERIFY(!tabs->isTabVisible(tabs->indexOf(child<QWidget>(w, "tabVyrazeni"))));

        auto* way = child<TSComboBox>(w, "cmbZpusobZiskani");
        auto* card = child<QCheckBox>(w, "chkZelKarta");
        way->SelectID(2);
        QVERIFY(card->isChecked());
        way->SelectID(4); // a way of the user's: the card stays
        QVERIFY(card->isChecked());
        card->setChecked(false);
        way->SelectID(4);
        QVERIFY(!card->isChecked());

        auto* pieces = child<TSFloatEdit>(w, "txtKusu");
        auto* unit = child<TSCurrencyEdit>(w, "txtPorCena");
        auto* total = child<TSCurrencyEdit>(w, "txtPorCenaCelk");
        pieces->SetValue(3);
        unit->SetValue(Money::fromCrowns(100));
        Q_EMIT unit->Exit();
        QCOMPARE(total->Value(), Money::fromCrowns(300));
        total->SetValue(Money::fromCrowns(100));
        Q_EMIT total->Exit();
        QCOMPARE(unit->Value(), *Money::parse(QStringLiteral("33.3333")));
        QCOMPARE(unit->text(), QStringLiteral("33,33"));
        pieces->SetValue(0);
        total->SetValue(Money::fromCrowns(50));
        Q_EMIT total->Exit();
        QCOMPARE(unit->Value(), *Money::parse(QStringLiteral("33.3333"))); // no pieces: the unit price stays
    }

    void depreciationLimit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<bool>("notice");
        QTest::newRow("at the limit") << QStringLiteral("80000") << 1 << false;
        QTest::newRow("below, total above") << QStringLiteral("79999.99") << 5 << false;
        QTest::newRow("one crown above") << QStringLiteral("80001") << 1 << true;
        QTest::newRow("a hundredth above") << QStringLiteral("80000.01") << 1 << true;
    }
    void depreciationLimit()
    {
        QFETCH(QString, unit);
        QFETCH(int, pieces);
        QFETCH(bool, notice);
        TfrmMaj w;
        w.Prepare(0);
        child<QLineEdit>(w, "txtNazev")->setText(QStringLiteral("Loď"));
        child<TSFloatEdit>(w, "txtKusu")->SetValue(pieces);
        child<TSCurrencyEdit>(w, "txtPorCena")->SetValue(*Money::parse(unit));
        // Cancel to the notice keeps the window open and stores nothing.
        Dialogs::setNextAnswer(TMsgResult::Cancel);
        w.Ulozit();
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), notice ? 1 : 0);
        if (notice) {
            QCOMPARE(shown[0].text, QStringLiteral("Cena majetku je vyšší než 80000 Kč, podléhá daňovým odpisům."));
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_MAJETEK")), 0);
            Dialogs::setNextAnswer(TMsgResult::Ok);
            w.Ulozit();
        }
        QCOMPARE(w.result(), int(mrOK));
        QCOMPARE(QueryInt(QStringLiteral("select Kusu from MJ_MAJETEK")), pieces);
    }

    void limitNotANumberRefusesTheSave()
    {
        limit = QStringLiteral("80 tisíc");
        TfrmMaj w;
        w.Prepare(0);
        child<QLineEdit>(w, "txtNazev")->setText(QStringLiteral("Loď"));
        w.Ulozit();
        QCOMPARE(Dialogs::takeShown().size(), 1);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_MAJETEK")), 0);
    }

    // A new item: an income row (a sale) is offered beside an expense, and
    // the rows chosen stay chosen when a document is opened from the list
    // and the lists are read again.
    void newItemKeepsItsChosenRows()
    {
        const qint64 stan = expenseRow(QStringLiteral("Nákup stanu"));
        const qint64 sale = expenseRow(QStringLiteral("Prodej starého stanu"));
        xProcCall(QStringLiteral("pd_radek_edit"), {sale, DateToSQL(QDate(2026, 3, 1)), QStringLiteral("Prodej starého stanu"),
                                                    QStringLiteral("pokladna"), Null, QVariant::fromValue(Money::fromCrowns(200)), 0, Null, Null});
        Modules().Provide<int(QWidget*, qint64, int)>(QStringLiteral("OpenTaxDocument"), QString(),
                                                      [](QWidget*, qint64, int) { return int(mrOK); });
        TfrmMaj w;
        w.Prepare(0);
        auto* all = child<TSListBox>(w, "lstRadekAll");
        auto* linked = child<TSListBox>(w, "lstRadek");
        QCOMPARE(all->count(), 2);
        QVERIFY(all->SelectID(stan));
        w.PridatRadek();
        QVERIFY(all->SelectID(sale));
        child<QPushButton>(w, "cmdRadekAllDetail")->click();
        QCOMPARE(linked->count(), 1);
        QCOMPARE(linked->ItemData(0).toLongLong(), stan);
        QCOMPARE(all->count(), 1);
        QVERIFY(all->SelectID(sale));
        w.PridatRadek();
        child<QLineEdit>(w, "txtNazev")->setText(QStringLiteral("Stan"));
        w.Ulozit();
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_RADEK where ID_Majetek = %1").arg(w.ID)), 2);
        // The window kept for the next new item starts without links.
        w.Prepare(0);
        QCOMPARE(linked->count(), 0);
        Modules().Withdraw(QStringLiteral("OpenTaxDocument"));
    }

    // Rows of a new item move between the lists with their texts and are
    // linked when it is saved; an existing item's link reloads only the lists.
    void linkedRows()
    {
        const qint64 stan = expenseRow(QStringLiteral("Nákup stanu"));
        const qint64 varic = expenseRow(QStringLiteral("Nákup vařiče"));
        TfrmMaj w;
        w.Prepare(0);
        auto* all = child<TSListBox>(w, "lstRadekAll");
        auto* linked = child<TSListBox>(w, "lstRadek");
        QCOMPARE(all->count(), 2);
        const QString stanText = all->item(0)->text();
        QVERIFY2(stanText.endsWith(QStringLiteral("01.02.2026 Nákup stanu")), qPrintable(stanText));
        all->setCurrentRow(0);
        QVERIFY(child<QPushButton>(w, "cmdPridatRadek")->isEnabled());
        w.PridatRadek();
        QCOMPARE(texts(linked), QStringList{stanText});
        QVERIFY(!child<QPushButton>(w, "cmdPridatRadek")->isEnabled());
        linked->setCurrentRow(0);
        w.OdebratRadek();
        QVERIFY(texts(all).contains(stanText));
        all->SelectID(stan);
        w.PridatRadek();
        child<QLineEdit>(w, "txtNazev")->setText(QStringLiteral("Stan"));
        w.Ulozit();
        QCOMPARE(QueryInt(QStringLiteral("select ID_Radek from MJ_RADEK where ID_Majetek = %1").arg(w.ID)), stan);

        // The stored item: a link is written at once and what was typed stays.
        TfrmMaj e;
        e.Prepare(w.ID);
        child<QLineEdit>(e, "txtNazev")->setText(QStringLiteral("Stan neuložený"));
        child<TSListBox>(e, "lstRadekAll")->SelectID(varic);
        e.PridatRadek();
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_RADEK where ID_Majetek = %1").arg(w.ID)), 2);
        QCOMPARE(child<TSListBox>(e, "lstRadek")->count(), 2);
        QCOMPARE(child<QLineEdit>(e, "txtNazev")->text(), QStringLiteral("Stan neuložený"));
        // "Detail" opens the row's document in its year.
        qint64 opened = 0;
        int year = 0;
        Modules().Provide<int(QWidget*, qint64, int)>(QStringLiteral("OpenTaxDocument"), QString(), [&](QWidget*, qint64 id, int y) {
            opened = id;
            year = y;
            return int(mrCancel);
        });
        child<TSListBox>(e, "lstRadek")->SelectID(stan);
        QVERIFY(child<QPushButton>(e, "cmdRadekDetail")->isEnabled());
        child<QPushButton>(e, "cmdRadekDetail")->click();
        QCOMPARE(opened, stan);
        QCOMPARE(year, 2026);
        e.OdebratRadek();
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_RADEK where ID_Majetek = %1").arg(w.ID)), 1);
        QCOMPARE(child<QLineEdit>(e, "txtNazev")->text(), QStringLiteral("Stan neuložený"));
    }

    // Split 3 of 5 in the window: the window shows the new item, and
    // "Storno" answers OK so the list reloads.
    void splitInWindow()
    {
        const qint64 a = MajetekNew(item(QStringLiteral("Karimatka"), 5));
        TfrmMaj w;
        w.Prepare(a);
        QVERIFY(child<QLineEdit>(w, "txtKusu")->isReadOnly());
        QVERIFY(!child<QCheckBox>(w, "chkInvCislo")->isEnabled());
        w.Rozdelit();
        QCOMPARE(Dialogs::takeShown().value(0).text, QStringLiteral("Majetek nelze rozdělit. Není vybráno žádné inventární číslo."));
        w.OznacVse();
        QVERIFY(!child<QPushButton>(w, "cmdRozdelit")->isEnabled());
        w.Rozdelit();
        QCOMPARE(Dialogs::takeShown().value(0).text,
                 QStringLiteral("Majetek nelze rozdělit. Počet kusů k rozdělení je stejný jako počet kusů."));
        for (int i = 3; i < 5; ++i)
            child<TSCheckListBox>(w, "lstInvCislo")->SetChecked(i, false);
        QVERIFY(child<QPushButton>(w, "cmdRozdelit")->isEnabled());
        w.Rozdelit();
        QVERIFY(w.ID != a);
        QCOMPARE(stored(a), QStringLiteral("2|2026/0004, 2026/0005|"));
        QCOMPARE(stored(w.ID), QStringLiteral("3|2026/0001, 2026/0002, 2026/0003|"));
        QCOMPARE(child<TSCheckListBox>(w, "lstInvCislo")->count(), 3);
        w.reject();
        QCOMPARE(w.result(), int(mrOK));
    }

    // Disposal of 2 of 5 through the dialog, then restore; a disposed item
    // prints as stored.
    void disposeRestoreAndPrint()
    {
        const qint64 a = MajetekNew(item(QStringLiteral("Lano"), 5));
        TfrmMaj w;
        w.Prepare(a);
        w.Vyradit();
        QCOMPARE(Dialogs::takeShown().value(0).text, QStringLiteral("Majetek nelze vyřadit. není vybrané žádné inventární číslo."));
        checkNumbers(w, 2);
        QVERIFY(child<QPushButton>(w, "cmdVyradit")->isEnabled());
        answerModal("cmdVyradit", [](QWidget& dialog) {
            QCOMPARE(child<QDateEdit>(dialog, "dtmDatum")->date(), QDate(2026, 12, 11));
            child<QDateEdit>(dialog, "dtmDatum")->setDate(QDate(2026, 6, 1));
            child<QPlainTextEdit>(dialog, "rtePoznamka")->setPlainText(QStringLiteral("přetržené"));
        });
        w.Vyradit();
        QCOMPARE(w.result(), int(mrOK));
        const qint64 disposed = w.ID;
        QCOMPARE(stored(a), QStringLiteral("3|2026/0003, 2026/0004, 2026/0005|"));
        QCOMPARE(stored(disposed), QStringLiteral("2|2026/0001, 2026/0002|2026-06-01"));

        TfrmMaj d;
        d.Prepare(disposed);
        QVERIFY(d.Disposed());
        QVERIFY(child<TSTitle>(d, "lblNazev")->Important());
        QVERIFY(!child<QLineEdit>(d, "txtNazev")->isEnabled());
        QVERIFY(!child<QPushButton>(d, "cmdUlozit")->isEnabled());
        QVERIFY(!child<QPushButton>(d, "cmdObnovit")->isHidden());
        QCOMPARE(child<QLabel>(d, "lblVyrDatum")->text(), QStringLiteral("01.06.2026"));
        QCOMPARE(child<QLabel>(d, "lblVyrPoznamka")->text(), QStringLiteral("přetržené"));

        QString group;
        QStringList sets;
        Modules().Provide<TPrintService>(QStringLiteral("Print"), QString(), [&](QWidget*, TReportDataList handed, const QString& name) {
            group = name;
            for (const auto& s : handed)
                sets << s->Name();
            return int(mrOK);
        });
        child<QLineEdit>(d, "txtNazev")->setText(QStringLiteral("nemá se uložit"));
        d.Tisk();
        QCOMPARE(group, QStringLiteral("frmMaj"));
        QVERIFY(sets.contains(QStringLiteral("dsMajetek")) && sets.contains(QStringLiteral("dsUcetnictvi")));
        QCOMPARE(stored(disposed), QStringLiteral("2|2026/0001, 2026/0002|2026-06-01"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_MAJETEK where DisplayName = 'Lano'")), 2);

        Dialogs::setNextAnswer(TMsgResult::Ok);
        d.Obnovit();
        QCOMPARE(Dialogs::takeShown().value(0).text, QStringLiteral("Opravdu chcete majetek \"Lano\" obnovit?"));
        QCOMPARE(stored(disposed), QStringLiteral("2|2026/0001, 2026/0002|"));
        QVERIFY(!d.Disposed());
        QVERIFY(child<QLineEdit>(d, "txtNazev")->isEnabled());
        d.reject();
        QCOMPARE(d.result(), int(mrOK));
    }

    void itemWithoutNumbersIsNeitherSplitNorDisposed()
    {
        const qint64 a = MajetekNew(item(QStringLiteral("Skříň"), 2, QStringLiteral("100"), false));
        TfrmMaj w;
        w.Prepare(a);
        QCOMPARE(child<TSCheckListBox>(w, "lstInvCislo")->count(), 0);
        w.OznacVse();
        QVERIFY(!child<QPushButton>(w, "cmdVyradit")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdRozdelit")->isEnabled());
        w.Vyradit();
        w.Rozdelit();
        QCOMPARE(Dialogs::takeShown().size(), 2);
        QCOMPARE(stored(a), QStringLiteral("2||"));
    }

    // The list: active items at first, the disposed with their icon, the
    // from-date, the total of the total prices, delete and print.
    void listFiltersTotalAndDelete()
    {
        MajetekNew(item(QStringLiteral("Stan"), 2, QStringLiteral("1500.50")));
        const qint64 b = MajetekNew(item(QStringLiteral("Kotlík"), 3, QStringLiteral("10")));
        TMajetekData old = item(QStringLiteral("Starý vařič"), 1, QStringLiteral("99"), false);
        old.PorDatum = QDate(2020, 1, 1);
        const qint64 c = MajetekNew(old);
        MajetekDispose(b, item(QStringLiteral("Kotlík"), 3), {}, 0, QDate(2026, 6, 1), QString());

        TfrmMajetek w;
        w.Open();
        auto* list = child<TSListViewDB>(w, "lstMajetek");
        const auto names = [&] {
            QStringList out;
            for (int row = 0; row < list->Count(); ++row)
                out << list->Model()->Text(row, 2) + (list->Model()->Image(row) == 27 ? QStringLiteral("*") : QString());
            return out;
        };
        QCOMPARE(names(), (QStringList{"Starý vařič", "Stan"}));
        QCOMPARE(w.Total(), *Money::parse(QStringLiteral("3100")));
        QCOMPARE(child<QLabel>(w, "lblCelkem")->text(), QStringLiteral("Celková cena: 3 100,00 Kč"));

        child<QRadioButton>(w, "radVyrazen")->click();
        QCOMPARE(names(), QStringList{"Kotlík*"});
        child<QRadioButton>(w, "radVse")->click();
        QCOMPARE(list->Count(), 3);
        QVERIFY(!child<QDateEdit>(w, "dtmOd")->isEnabled());
        child<QCheckBox>(w, "chkOd")->click();
        QVERIFY(child<QDateEdit>(w, "dtmOd")->isEnabled());
        QCOMPARE(names(), (QStringList{"Stan", "Kotlík*"}));
        child<QCheckBox>(w, "chkOd")->click();
        QCOMPARE(list->Count(), 3);

        list->SelectID(c);
        QVERIFY(w.actSmazat->isEnabled());
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.Smazat();
        QCOMPARE(Dialogs::takeShown().value(0).text, QStringLiteral("Opravdu chcete smazat majetek \"Starý vařič\" a všechny vazby?"));
        QCOMPARE(list->Count(), 2);

        QString group;
        QString sql;
        Modules().Provide<TPrintService>(QStringLiteral("Print"), QString(), [&](QWidget*, TReportDataList handed, const QString& name) {
            group = name;
            sql = static_cast<TReportDataSet&>(*handed.front()).SQL();
            return int(mrOK);
        });
        w.actTisk->trigger();
        QCOMPARE(group, QStringLiteral("frmMajetek"));
        QCOMPARE(sql, list->CurrentSQL);
    }

    // The inventory list and the item card run over what the windows hand over.
    void reportsRender()
    {
        const qint64 a = MajetekNew(item(QStringLiteral("Stan Šárka"), 2, QStringLiteral("1500.50")));
        TCaughtPrint printed;
        CatchPrints(printed);
        const auto render = [&](const QString& file) { return RenderShippedReport(file, printed.dataSets, env->dataDir()); };
        TfrmMajetek list;
        list.Open();
        list.actTisk->trigger();
        for (const QString& file : {QStringLiteral("mj_seznam.zrs"), QStringLiteral("mj_inventura.zrs")}) {
            const QString text = render(file);
            QVERIFY2(text.contains(QStringLiteral("Stan Šárka")) && text.contains(QStringLiteral("2026/0001, 2026/0002")), qPrintable(text));
            QVERIFY2(text.contains(QStringLiteral("3 001,00")), qPrintable(text));
        }
        TfrmMaj w;
        w.Prepare(a);
        w.Tisk();
        QCOMPARE(printed.group, QStringLiteral("frmMaj"));
        const QString card = render(QStringLiteral("mj_karta.zrs"));
        QVERIFY2(card.contains(QStringLiteral("Stan Šárka")) && card.contains(QStringLiteral("2026/0002")), qPrintable(card));

        GeneralFormsDataSets(printed.dataSets, QDate(2026, 1, 1), QDate(2026, 12, 11));
        const QString sheet = render(QStringLiteral("od_rocni_list.zrs"));
        QVERIFY2(sheet.contains(QStringLiteral("Stan Šárka")) == false, qPrintable(sheet)); // no green card
        xSQLOpen(QStringLiteral("update MJ_MAJETEK set ZelKarta = 1"), false);
        GeneralFormsDataSets(printed.dataSets, QDate(2026, 1, 1), QDate(2026, 12, 11));
        QVERIFY(render(QStringLiteral("od_rocni_list.zrs")).contains(QStringLiteral("Stan Šárka")));
    }

    // "Formuláře" opens the report window of the main window's group with the
    // year and date choosers; their choices (or none) rebuild the data sets.
    void generalFormsPage()
    {
        QString group;
        TReportYearRefill refill;
        QStringList names;
        Modules().Provide<TPrintByYearService>(QStringLiteral("PrintByYear"), QString(),
                                               [&](QWidget*, TReportDataList sets, const QString& name, TReportYearRefill r, const QDate&,
                                                   const QDate&) {
                                                   group = name;
                                                   refill = std::move(r);
                                                   for (const auto& s : sets)
                                                       names << s->Name();
                                                   return int(mrOK);
                                               });
        PrintGeneralForms(nullptr);
        QCOMPARE(group, QStringLiteral("frmMain"));
        QCOMPARE(names, (QStringList{"dsClenove", "dsKategorie", "dsAkce", "dsMajetek"}));
        TReportDataList sets;
        refill(sets, QDate(2025, 1, 1), QDate(2025, 6, 30));
        QCOMPARE(sets.size(), size_t(4));
        for (auto& s : sets)
            s->Open(); // every select runs
        QVERIFY(static_cast<TReportDataSet&>(*sets[3]).SQL().contains(QStringLiteral("'06/30/2025'")));
        refill(sets, {}, {});
        for (auto& s : sets)
            s->Open();
        QVERIFY(static_cast<TReportDataSet&>(*sets[2]).SQL().contains(QStringLiteral("ak_akce_all(null, null, null)")));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_Sestava where Formular = 'frmMain' and System = 1")), 2);
    }
};

QTEST_MAIN(TestPropertyWindow)
#include "tst_propertywindow.moc"
