#include "SmtpServer.h"
#include "TestEnv.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uRegistry.h"
#include "db/uColl.h"
#include "db/uDB_FB.h"
#include "mail/uSecretStore.h"
#include "settings/fNastaveni.h"
#include "settings/fNastaveniPrispevky.h"
#include "shell/uProjectZUNO.h"
#include "ui/SComboBox.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SFloatEdit.h"
#include "ui/SListBox.h"
#include "ui/SListViewDB.h"
#include "ui/uModules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString setting(const QString& key)
{
    auto q = xProcCall(QStringLiteral("OD_Nastaveni_ALL"), {}, {}, true);
    while (q->Fetch())
        if (q->GetText(QStringLiteral("ID")) == key)
            return q->GetText(QStringLiteral("Hodnota"));
    return QStringLiteral("<chybí>");
}

void store(const QString& key, const QString& value)
{
    xProcCall(QStringLiteral("od_nastaveni_upd"), {key, value});
}

QString barKey()
{
    return Project()->RegKey + QStringLiteral("\\ExBar");
}

// The names of the user's items of a code list, in the window's order.
QStringList items(TSListViewDB* list)
{
    QStringList names;
    for (int row = 0; row < list->Model()->Count(); ++row)
        names << list->Model()->Text(row, 0);
    return names;
}

} // namespace

class TestSettingsWindow : public DbTestCase
{
    Q_OBJECT

public:
    TestSettingsWindow()
        : DbTestCase(Open::WorldOnly)
    {
    }

private:
    std::unique_ptr<TProjectZUNO> app;
    bool quitRequested = false;

    void setUp() override
    {
        env->copyTemplate();
        app = std::make_unique<TProjectZUNO>();
        app->LoadSettings(true);
        quitRequested = false;
        connect(app.get(), &TProjectZUNO::QuitRequested, this, [this] { quitRequested = true; });
        TModuleHost host;
        host.reloadSettings = [this] { app->LoadSettings(false); };
        Modules().SetHost(std::move(host));
        Dialogs::takeShown();
    }

    void tearDown() override
    {
        QLocale::setDefault(QLocale::c());
        app.reset();
        SetSecretStore(nullptr);
    }

    template <class T> static T* child(QWidget& w, const char* name)
    {
        auto* c = w.findChild<T*>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }

    // Types into a number box as the user does: focus, text, leaving.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(edit, &in);
        edit->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(edit, &out);
    }

private Q_SLOTS:
    // Every control is stored and shown again as it was set, the rates with a
    // point in the database whatever the user's locale.
    void roundTrip()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        store(QStringLiteral("DB_ZalohaInterval"), QStringLiteral("0"));
        store(QStringLiteral("DB_ZalohaDatum"), QStringLiteral("46000"));
        RegWrite(barKey(), QStringLiteral("width"), 175);
        {
            TfrmNastaveni w;
            w.Load();
            QVERIFY(!child<QCheckBox>(w, "chkAutomatickaZaloha")->isChecked());
            QVERIFY(!child<QLineEdit>(w, "txtZalohaInterval")->isEnabled());
            QCOMPARE(child<TSFloatEdit>(w, "txtZalohaInterval")->Value(), 14.0);
            QCOMPARE(child<QTabWidget>(w, "pgcNastaveni")->currentWidget()->objectName(), QStringLiteral("tabObecne"));

            child<TSFloatEdit>(w, "txtRozsah")->SetValue(45);
            child<QCheckBox>(w, "chkAutomatickaZaloha")->setChecked(true);
            child<TSFloatEdit>(w, "txtZalohaInterval")->SetValue(21);
            child<QCheckBox>(w, "chkSC_Fotka")->setChecked(false);
            child<QCheckBox>(w, "chkMaximalizovany")->setChecked(false);
            child<QLineEdit>(w, "txtMJ_CisRada")->setText(QStringLiteral(" MJ-{YY}-{CCC} "));
            type(child<QLineEdit>(w, "txtNahrada"), QStringLiteral("4,4"));
            type(child<QLineEdit>(w, "txtCenaPHM"), QStringLiteral("41,90"));
            child<QCheckBox>(w, "chkSkin_Animace")->setChecked(false);
            child<QCheckBox>(w, "chkSkin_Popisky")->setChecked(false);
            QVERIFY(w.Save());
        }
        QCOMPARE(setting(QStringLiteral("APP_Datum_Rozsah")), QStringLiteral("45"));
        QCOMPARE(setting(QStringLiteral("DB_ZalohaInterval")), QStringLiteral("21"));
        // Switching the automatic backup on makes one due at once.
        QCOMPARE(setting(QStringLiteral("DB_ZalohaDatum")), QStringLiteral("0"));
        QCOMPARE(setting(QStringLiteral("CL_Fotka")), QStringLiteral("0"));
        QCOMPARE(setting(QStringLiteral("APP_WindowState")), QStringLiteral("0"));
        QCOMPARE(setting(QStringLiteral("CE_VYUCTOVANI_Nahrada")), QStringLiteral("4.40"));
        QCOMPARE(setting(QStringLiteral("CE_VYUCTOVANI_CenaPHM")), QStringLiteral("41.90"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_RADA_INVCISLO where ID=1 and FORMAT='MJ-{YY}-{CCC}'")), 1);
        QCOMPARE(RegReadInt(barKey(), QStringLiteral("width"), 0), 80);
        QVERIFY(!RegReadBool(barKey(), QStringLiteral("animace"), true));
        // The program has read the new settings.
        QCOMPARE(app->Settings->Text(QStringLiteral("APP_Datum_Rozsah")), QStringLiteral("45"));

        // Changing the interval while the backup stays on keeps the last date.
        store(QStringLiteral("DB_ZalohaDatum"), QStringLiteral("46001"));
        {
            TfrmNastaveni w;
            w.Load();
            QCOMPARE(child<TSFloatEdit>(w, "txtRozsah")->Value(), 45.0);
            QVERIFY(child<QCheckBox>(w, "chkAutomatickaZaloha")->isChecked());
            QCOMPARE(child<TSFloatEdit>(w, "txtZalohaInterval")->Value(), 21.0);
            QVERIFY(!child<QCheckBox>(w, "chkSC_Fotka")->isChecked());
            QVERIFY(!child<QCheckBox>(w, "chkMaximalizovany")->isChecked());
            QCOMPARE(child<QLineEdit>(w, "txtMJ_CisRada")->text(), QStringLiteral("MJ-{YY}-{CCC}"));
            QCOMPARE(child<QLineEdit>(w, "txtNahrada")->text(), QStringLiteral("4,40"));
            QCOMPARE(child<QLineEdit>(w, "txtCenaPHM")->text(), QStringLiteral("41,90"));
            QVERIFY(!child<QCheckBox>(w, "chkSkin_Animace")->isChecked());
            QVERIFY(!child<QCheckBox>(w, "chkSkin_Popisky")->isChecked());
            child<TSFloatEdit>(w, "txtZalohaInterval")->SetValue(30);
            child<QCheckBox>(w, "chkSkin_Popisky")->setChecked(true);
            QVERIFY(w.Save());
        }
        QCOMPARE(setting(QStringLiteral("DB_ZalohaInterval")), QStringLiteral("30"));
        QCOMPARE(setting(QStringLiteral("DB_ZalohaDatum")), QStringLiteral("46001"));
        QCOMPARE(RegReadInt(barKey(), QStringLiteral("width"), 0), 175);

        // Switching it off stores "0".
        {
            TfrmNastaveni w;
            w.Load();
            child<QCheckBox>(w, "chkAutomatickaZaloha")->setChecked(false);
            QVERIFY(w.Save());
        }
        QCOMPARE(setting(QStringLiteral("DB_ZalohaInterval")), QStringLiteral("0"));
    }

    // A value that cannot be read as a number shows the control's default,
    // the window opens, and saving writes a valid value.
    void damagedNumbers()
    {
        store(QStringLiteral("CE_VYUCTOVANI_Nahrada"), QString());
        store(QStringLiteral("CE_VYUCTOVANI_CenaPHM"), QStringLiteral("levné"));
        store(QStringLiteral("APP_Datum_Rozsah"), QStringLiteral("měsíc"));
        store(QStringLiteral("CL_Fotka"), QString());
        store(QStringLiteral("DB_ZalohaInterval"), QStringLiteral("týden"));
        TfrmNastaveni w;
        w.Load();
        QCOMPARE(child<QLineEdit>(w, "txtNahrada")->text(), QStringLiteral("5,80"));
        QCOMPARE(child<QLineEdit>(w, "txtCenaPHM")->text(), QStringLiteral("38,70"));
        QCOMPARE(child<TSFloatEdit>(w, "txtRozsah")->Value(), 30.0);
        QVERIFY(child<QCheckBox>(w, "chkSC_Fotka")->isChecked());
        QCOMPARE(child<TSFloatEdit>(w, "txtZalohaInterval")->Value(), 14.0);
        QVERIFY(w.Save());
        QCOMPARE(setting(QStringLiteral("CE_VYUCTOVANI_Nahrada")), QStringLiteral("5.80"));
        QCOMPARE(setting(QStringLiteral("CE_VYUCTOVANI_CenaPHM")), QStringLiteral("38.70"));
        QCOMPARE(setting(QStringLiteral("APP_Datum_Rozsah")), QStringLiteral("30"));
        QCOMPARE(setting(QStringLiteral("CL_Fotka")), QStringLiteral("1"));
        QCOMPARE(setting(QStringLiteral("DB_ZalohaInterval")), QStringLiteral("14"));
    }

    // The decrees are kept in the settings: a new row is the next year's with
    // the latest amounts to overwrite; saved, the meal allowance of a day of
    // that year follows it; an amount that is none is refused with the cell
    // shown and nothing stored; a row deleted goes, the last one stays.
    void decreesKeptInTheSettings()
    {
        const auto allowance = [](const char* day, int minutes) {
            auto q = xSQLOpen(QStringLiteral("select CE_STRAVNE_DNE('%1', %2) as S from RDB$DATABASE").arg(QLatin1String(day)).arg(minutes), true);
            return q->Fetch() ? q->GetCurrency(QStringLiteral("S")).toText(2, false) : QString();
        };
        QCOMPARE(allowance("2027-03-01", 20 * 60), QStringLiteral("370,00"));
        TfrmNastaveni w;
        w.Load();
        QTableWidget* grid = w.Decrees();
        QCOMPARE(grid->rowCount(), 3);
        w.NewDecree();
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->item(3, 0)->text(), QStringLiteral("01.01.2027"));
        QCOMPARE(grid->item(3, 4)->text(), QStringLiteral("370,00"));
        grid->item(3, 1)->setText(QStringLiteral("Vyhláška pro rok 2027"));
        grid->item(3, 4)->setText(QStringLiteral("-5"));
        QVERIFY(!w.Save());
        QCOMPARE(Dialogs::takeShown().last().kind, TMsgKind::Warning);
        QCOMPARE(grid->currentRow(), 3);
        QCOMPARE(grid->currentColumn(), 4);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_VYHLASKA")), 3);
        grid->item(3, 4)->setText(QStringLiteral("390"));
        grid->item(3, 10)->setText(QStringLiteral("6,20"));
        QVERIFY(w.Save());
        QCOMPARE(allowance("2027-03-01", 20 * 60), QStringLiteral("390,00"));
        QCOMPARE(allowance("2026-03-01", 20 * 60), QStringLiteral("370,00"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_VYHLASKA where Cena_Elektrina = 6.2 and Cena_Nafta is null")), 1);
        // The database refuses what the grid cannot see: the bands must not fall.
        w.Load();
        grid->item(3, 2)->setText(QStringLiteral("400"));
        QVERIFY(!w.Save());
        QVERIFY(Dialogs::takeShown().last().text.contains(QStringLiteral("nesmí s délkou cesty klesat")));
        QCOMPARE(allowance("2027-03-01", 6 * 60), QStringLiteral("155,00"));
        // Deleted, the row goes once saved.
        w.Load();
        grid->setCurrentCell(3, 0);
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.DeleteDecree();
        QCOMPARE(grid->rowCount(), 3);
        QVERIFY(w.Save());
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CE_VYHLASKA")), 3);
        QCOMPARE(allowance("2027-03-01", 20 * 60), QStringLiteral("370,00"));
    }

    // An empty inventory format is refused and nothing is stored; a module
    // switched on without a year is offered its year, and the program goes on.
    void refusalAndModuleSwitch()
    {
        TfrmNastaveni w;
        w.Load();
        child<QCheckBox>(w, "chkJU")->setChecked(true);
        child<QLineEdit>(w, "txtMJ_CisRada")->setText(QStringLiteral("  "));
        QVERIFY(!w.Save());
        QCOMPARE(child<QTabWidget>(w, "pgcNastaveni")->currentWidget()->objectName(), QStringLiteral("tabMajetek"));
        auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Formát číselné řady majetku nemůže být prázdný."));
        QCOMPARE(setting(QStringLiteral("JU")), QStringLiteral("0"));

        // A format the database refuses: told, nothing stored, the window stays on its tab.
        child<QTabWidget>(w, "pgcNastaveni")->setCurrentIndex(0);
        child<QLineEdit>(w, "txtMJ_CisRada")->setText(QStringLiteral("bez počítadla"));
        QVERIFY(!w.Save());
        QCOMPARE(child<QTabWidget>(w, "pgcNastaveni")->currentWidget()->objectName(), QStringLiteral("tabMajetek"));
        QCOMPARE(Dialogs::takeShown().size(), 1);
        QCOMPARE(setting(QStringLiteral("JU")), QStringLiteral("0"));

        child<QLineEdit>(w, "txtMJ_CisRada")->setText(QStringLiteral("{YYYY}/{CCCC}"));
        QVERIFY(w.Save());
        QCOMPARE(setting(QStringLiteral("JU")), QStringLiteral("1"));
        QVERIFY(app->ModuleJU());
        shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("V daňové evidenci není založen rok.")));
        QVERIFY(!quitRequested);
    }

    // The travel tabs follow the travel switch as it is ticked, and the
    // page keys pass over them while they are hidden.
    void travelTabsFollowTheSwitch()
    {
        TfrmNastaveni w;
        w.Load();
        auto* pages = child<QTabWidget>(w, "pgcNastaveni");
        auto* ce = child<QCheckBox>(w, "chkCE");
        const auto visible = [pages](const char* tab) {
            return pages->isTabVisible(pages->indexOf(pages->findChild<QWidget*>(QString::fromLatin1(tab))));
        };
        QVERIFY(!ce->isChecked());
        QVERIFY(!visible("tabCestaky") && !visible("tabSmlouvy"));
        for (int i = 0; i < 2 * pages->count(); ++i) {
            w.findChild<QAction*>(QStringLiteral("actDalsiStranka"))->trigger();
            QVERIFY(pages->isTabVisible(pages->currentIndex()));
        }
        ce->setChecked(true);
        QVERIFY(visible("tabCestaky") && visible("tabSmlouvy"));
        ce->setChecked(false);
        QVERIFY(!visible("tabCestaky") && !visible("tabSmlouvy"));
    }

    // The user's items of a code list: built-in and deleted ones stay hidden,
    // names are trimmed and stored exactly (apostrophes, Czech letters),
    // blank names are refused, deleting asks first.
    void codeLists()
    {
        TfrmNastaveni w;
        w.Load();
        auto* lists = child<TSComboBox>(w, "cmbCIS_Ciselniky");
        auto* list = child<TSListViewDB>(w, "lstCIS_Polozky");
        QVERIFY(lists->SelectID(QStringLiteral("PU_KONTAKT_TYP")));
        QCOMPARE(items(list), QStringList());    // the built-in types are not shown
        QVERIFY(!child<QPushButton>(w, "cmdCIS_Opravit")->isEnabled());

        const QString name = QStringLiteral("O'Brien – žluťoučký kůň");
        Dialogs::setNextInput(QStringLiteral("  ") + name + QStringLiteral(" "));
        w.NewItem();
        QCOMPARE(items(list), QStringList{name});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_KONTAKT_TYP where System=0 and Aktivni=1 and DisplayName=")
                          + SqlQuoted(name)),
                 1);
        Dialogs::setNextInput(QStringLiteral("   "));
        w.NewItem();
        QCOMPARE(items(list).size(), 1);

        list->SelectRow(0);
        QVERIFY(child<QPushButton>(w, "cmdCIS_Smazat")->isEnabled());
        Dialogs::setNextInput(QStringLiteral("d'Artagnan"));
        w.EditItem();
        QCOMPARE(items(list), QStringList{QStringLiteral("d'Artagnan")});

        Dialogs::takeShown();
        list->SelectRow(0);
        Dialogs::setNextAnswer(TMsgResult::No);
        w.DeleteItem();
        QCOMPARE(items(list).size(), 1);
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.value(0).text, QStringLiteral("Opravdu chcete smazat položku „d'Artagnan“?"));
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.DeleteItem();
        QCOMPARE(items(list), QStringList());
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_KONTAKT_TYP where Aktivni=0 and DisplayName='d''Artagnan'")), 1);
    }

    // Every registered code list takes a user's item with its ID from the
    // trigger and active by default; a table name that is not a plain
    // identifier is refused before any statement.
    void registeredCodeLists()
    {
        TfrmNastaveni w;
        w.Load();
        auto* lists = child<TSComboBox>(w, "cmbCIS_Ciselniky");
        QVERIFY(lists->count() >= 3);
        for (int i = 0; i < lists->count(); ++i) {
            lists->setCurrentIndex(i);
            const QString table = lists->SelectedID().toString();
            Dialogs::setNextInput(QStringLiteral("Nová položka"));
            w.NewItem();
            QCOMPARE(items(child<TSListViewDB>(w, "lstCIS_Polozky")).count(QStringLiteral("Nová položka")), 1);
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from ") + table
                              + QStringLiteral(" where ID > 0 and Aktivni=1 and DisplayName='Nová položka'")),
                     1);
        }

        xSQLOpen(QStringLiteral("insert into OD_CISELNIK (ID, DisplayName) values ('X where 1=1', 'Zlý')"), false);
        w.Load();
        lists->blockSignals(true);
        lists->SelectID(QStringLiteral("X where 1=1"));
        lists->blockSignals(false);
        QVERIFY_THROWS_EXCEPTION(TTalbreckException, w.ListItems());
        QVERIFY_THROWS_EXCEPTION(TTalbreckException, w.NewItem());
    }

    // The contract text follows the compensation and the term; its own
    // "Uložit" stores it, and an edited text is offered for saving before
    // another is shown.
    void contractTexts()
    {
        TfrmNastaveni w;
        w.Load();
        auto* text = child<QPlainTextEdit>(w, "rteSmouvaText");
        QCOMPARE(w.ContractKey(), QStringLiteral("CE_SMLOUVA_ZAKON_NEURCITA"));
        QCOMPARE(text->toPlainText(), setting(QStringLiteral("CE_SMLOUVA_ZAKON_NEURCITA")));
        child<QComboBox>(w, "cmbUhrada")->setCurrentIndex(1);
        child<QRadioButton>(w, "radAkce")->click();
        QCOMPARE(w.ContractKey(), QStringLiteral("CE_SMLOUVA_PREDPIS_AKCE"));
        QCOMPARE(text->toPlainText(), setting(QStringLiteral("CE_SMLOUVA_PREDPIS_AKCE")));

        text->setPlainText(QStringLiteral("Náhrady dle předpisu č. 1/2026."));
        QVERIFY(w.SaveContractText());
        QCOMPARE(setting(QStringLiteral("CE_SMLOUVA_PREDPIS_AKCE")), QStringLiteral("Náhrady dle předpisu č. 1/2026."));

        text->selectAll(); // as typed: the text counts as edited
        text->insertPlainText(QStringLiteral("Rozepsaný text"));
        Dialogs::takeShown();
        Dialogs::setNextAnswer(TMsgResult::Yes);
        child<QRadioButton>(w, "radUrcita")->click();
        QCOMPARE(Dialogs::takeShown().size(), 1);
        QCOMPARE(setting(QStringLiteral("CE_SMLOUVA_PREDPIS_AKCE")), QStringLiteral("Rozepsaný text"));
        QCOMPARE(text->toPlainText(), setting(QStringLiteral("CE_SMLOUVA_PREDPIS_URCITA")));

        text->setPlainText(QString(10000, QLatin1Char('x')));
        QVERIFY(!w.SaveContractText());
        QCOMPARE(setting(QStringLiteral("CE_SMLOUVA_PREDPIS_URCITA")).size() < 10000, true);
    }

    // The captions of the user's member columns.
    void memberColumns()
    {
        TfrmNastaveni w;
        w.Load();
        auto* columns = child<TSListBox>(w, "lstSC_Vlastnosti");
        QVERIFY(columns->count() > 0);
        QVERIFY(!child<QPushButton>(w, "cmdSC_Ulozit")->isEnabled());
        columns->setCurrentRow(1);
        const QString id = columns->SelectedID().toString();
        QCOMPARE(child<QLineEdit>(w, "txtSC_Vlastnosti")->text(), columns->item(1)->text());
        child<QLineEdit>(w, "txtSC_Vlastnosti")->setText(QStringLiteral("Číslo průkazu"));
        child<QPushButton>(w, "cmdSC_Ulozit")->click();
        QCOMPARE(columns->item(1)->text(), QStringLiteral("Číslo průkazu"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from VL_SLOUPEC where ID='") + id
                          + QStringLiteral("' and DisplayName='Číslo průkazu'")),
                 1);
    }
    // The page "E-mail": the settings go to the user's registry, the password
    // only to the secret store and never back into the field; "Vyzkoušet"
    // sends to the sender through the server as filled in and says how it
    // went; a server without a valid sender's address is refused on the page;
    // the password follows a change of the user and can be forgotten.
    void emailPage()
    {
        auto secrets = std::make_shared<TMemorySecretStore>();
        SetSecretStore(secrets);
        QTemporaryDir mailDir;
        TSmtpServer server;
        QString error;
        QVERIFY2(server.Start(mailDir.path(), {QStringLiteral("--user"), QStringLiteral("pokladnik"), QStringLiteral("--password"),
                                               QStringLiteral("Tajné heslo")},
                              &error),
                 qPrintable(error));
        const QString sender = QStringLiteral("pokladnik@sokol.example.cz");
        {
            TfrmNastaveni w;
            w.Load();
            auto* tabs = child<QTabWidget>(w, "pgcNastaveni");
            auto* page = child<QWidget>(w, "tabEmail");
            QCOMPARE(tabs->tabText(tabs->indexOf(page)), QStringLiteral("E-mail"));
            auto* port = child<TSFloatEdit>(w, "txtEM_Port");
            QCOMPARE(port->Value(), 587.0);
            child<QLineEdit>(w, "txtEM_Server")->setText(QStringLiteral(" 127.0.0.1 "));
            // The usual port follows the security.
            child<QComboBox>(w, "cmbEM_Zabezpeceni")->setCurrentIndex(2);
            QCOMPARE(port->Value(), 25.0);
            port->SetValue(server.port);
            child<QLineEdit>(w, "txtEM_Heslo")->setText(QStringLiteral("Tajné heslo"));
            child<QLineEdit>(w, "txtEM_Odesilatel")->setText(QStringLiteral("pokladnik"));
            child<QLineEdit>(w, "txtEM_Jmeno")->setText(QStringLiteral("TJ Sokol"));
            // Refused on the page, nothing stored: a password without its
            // user, then a sender that is no address.
            for (const QString& user : {QString(), QStringLiteral("pokladnik")}) {
                child<QLineEdit>(w, "txtEM_Uzivatel")->setText(user);
                QVERIFY(!w.Save());
                QCOMPARE(tabs->currentWidget(), page);
                const auto shown = Dialogs::takeShown();
                QCOMPARE(shown.size(), 1);
                QVERIFY2(shown[0].text.contains(user.isEmpty() ? QStringLiteral("uživatele") : QStringLiteral("odesílatele")),
                         qPrintable(shown[0].text));
                QVERIFY(secrets->secrets.isEmpty());
                QCOMPARE(RegReadString(Project()->RegKey + QStringLiteral("\\Email"), QStringLiteral("server"), QString()), QString());
            }
            child<QLineEdit>(w, "txtEM_Odesilatel")->setText(sender);
            // A login without encryption: the password would travel as plain
            // text; kept only when the user says so.
            Dialogs::setNextAnswer(TMsgResult::No);
            QVERIFY(!w.Save());
            const auto asked = Dialogs::takeShown();
            QCOMPARE(asked.size(), 1);
            QVERIFY2(asked[0].text.contains(QStringLiteral("heslo uživatele pokladnik půjde k serveru 127.0.0.1 nešifrované")),
                     qPrintable(asked[0].text));
            QVERIFY(secrets->secrets.isEmpty());
            Dialogs::setNextAnswer(TMsgResult::Yes);
            QVERIFY(w.Save());
            QCOMPARE(Dialogs::takeShown().size(), 1);
        }
        QCOMPARE(secrets->secrets, (QHash<QString, QString>{{QStringLiteral("smtp:pokladnik@127.0.0.1"), QStringLiteral("Tajné heslo")}}));
        QCOMPARE(RegReadString(Project()->RegKey + QStringLiteral("\\Email"), QStringLiteral("server"), QString()), QStringLiteral("127.0.0.1"));
        for (QDirIterator it(env->programDir() + QStringLiteral("../registry"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next();
            QVERIFY2(!ReadBytes(file).contains("Tajn"), qPrintable(file));
        }

        {
            TfrmNastaveni w;
            w.Load();
            QCOMPARE(child<QLineEdit>(w, "txtEM_Server")->text(), QStringLiteral("127.0.0.1"));
            QCOMPARE(child<QComboBox>(w, "cmbEM_Zabezpeceni")->currentIndex(), 2);
            QCOMPARE(child<TSFloatEdit>(w, "txtEM_Port")->Value(), double(server.port));
            QCOMPARE(child<QLineEdit>(w, "txtEM_Uzivatel")->text(), QStringLiteral("pokladnik"));
            QCOMPARE(child<QLineEdit>(w, "txtEM_Odesilatel")->text(), sender);
            QCOMPARE(child<QLineEdit>(w, "txtEM_Jmeno")->text(), QStringLiteral("TJ Sokol"));
            child<QTabWidget>(w, "pgcNastaveni")->setCurrentWidget(child<QWidget>(w, "tabEmail"));
            auto* password = child<QLineEdit>(w, "txtEM_Heslo");
            QVERIFY(password->text().isEmpty());
            QVERIFY(!password->placeholderText().isEmpty());
            QCOMPARE(child<QLabel>(w, "lblEM_HesloStav")->text(), QStringLiteral("Heslo je uloženo v úložišti hesel systému."));

            // The stored password logs in.
            child<QPushButton>(w, "cmdEM_Vyzkouset")->click();
            auto shown = Dialogs::takeShown();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].kind, TMsgKind::Information);
            QVERIFY2(shown[0].text.contains(sender), qPrintable(shown[0].text));
            const QList<QJsonObject> got = ReceivedMail(mailDir.path());
            QCOMPARE(got.size(), 1);
            QCOMPARE(got[0].value(QStringLiteral("rcpt_tos")).toArray(), QJsonArray{sender});
            QCOMPARE(got[0].value(QStringLiteral("headers")).toObject().value(QStringLiteral("Subject")).toString(),
                     QStringLiteral("Zkušební zpráva z programu ZUNO"));

            // A password typed is tried as typed: the refusal is shown, nothing sent.
            password->setText(QStringLiteral("špatné"));
            child<QPushButton>(w, "cmdEM_Vyzkouset")->click();
            shown = Dialogs::takeShown();
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].kind, TMsgKind::Error);
            QVERIFY2(shown[0].text.contains(QStringLiteral("odmítl přihlášení")), qPrintable(shown[0].text));
            QCOMPARE(ReceivedMail(mailDir.path()).size(), 1);

            password->clear();
            child<QLineEdit>(w, "txtEM_Uzivatel")->setText(QStringLiteral("predseda"));
            QVERIFY(w.Save());
        }
        QCOMPARE(secrets->secrets, (QHash<QString, QString>{{QStringLiteral("smtp:predseda@127.0.0.1"), QStringLiteral("Tajné heslo")}}));

        {
            TfrmNastaveni w;
            w.Load();
            child<QTabWidget>(w, "pgcNastaveni")->setCurrentWidget(child<QWidget>(w, "tabEmail"));
            auto* forget = child<QPushButton>(w, "cmdEM_ZapomenoutHeslo");
            QVERIFY(forget->isEnabled());
            forget->click();
            QVERIFY(!forget->isEnabled());
            QVERIFY(w.Save());
        }
        QVERIFY(secrets->secrets.isEmpty());
        QVERIFY(Dialogs::takeShown().isEmpty());
    }
    // The page "Příspěvky": every choice may stay automatic, and the
    // automatic choice says what it means now (the only cash book, the fees'
    // pre-assignment of that book, none for the bank); a choice made is
    // stored as the club's setting and shown again.
    void feesPage()
    {
        xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
        xProcCall(QStringLiteral("pd_rok_new"), {2026, 1});
        auto value = [](const char* key) {
            auto q = xSQLOpen(QStringLiteral("select Hodnota from OD_Nastaveni where ID = '%1'").arg(QLatin1String(key)), true);
            return q->Fetch() ? q->GetText(QStringLiteral("Hodnota")) : QStringLiteral("<none>");
        };
        {
            TfrmNastaveni w;
            w.Load();
            auto* tabs = child<QTabWidget>(w, "pgcNastaveni");
            QCOMPARE(tabs->tabText(tabs->indexOf(child<QWidget>(w, "tabPrispevky"))), QStringLiteral("Příspěvky"));
            auto* cash = child<QComboBox>(w, "cmbPR_PU_UcetH");
            QCOMPARE(cash->itemText(0), QStringLiteral("automaticky (Pokladna)"));
            QCOMPARE(child<QComboBox>(w, "cmbPR_PU_PredkontaceH")->itemText(0),
                     QStringLiteral("automaticky (211001/684001 – Členské příspěvky)"));
            QCOMPARE(child<QComboBox>(w, "cmbPR_PU_PredkontaceB")->itemText(0), QStringLiteral("automaticky (nenalezeno)"));
            QCOMPARE(child<QComboBox>(w, "cmbPR_JU_RadaB")->itemText(0), QStringLiteral("automaticky (Bankovní výpisy)"));
            QCOMPARE(child<QComboBox>(w, "cmbPR_JU_Typ")->itemText(0), QStringLiteral("automaticky (členské příspěvky)"));
            auto* series = child<QComboBox>(w, "cmbPR_JU_RadaH");
            series->setCurrentIndex(series->findText(QStringLiteral("Interní doklady")));
            QVERIFY(w.Save());
        }
        QCOMPARE(value("PR_JU_Rada_H"), QStringLiteral("3"));
        QCOMPARE(value("PR_PU_Ucet_H"), QString());
        QCOMPARE(value("PR_PU_Predkontace_B"), QString());
        {
            TfrmNastaveni w;
            w.Load();
            QCOMPARE(child<QComboBox>(w, "cmbPR_JU_RadaH")->currentText(), QStringLiteral("Interní doklady"));
            QCOMPARE(child<QComboBox>(w, "cmbPR_PU_UcetH")->currentIndex(), 0);
            if (qEnvironmentVariableIsSet("ZUNO_FEES_PAGE_SHOT")) {
                w.resize(900, 600);
                child<QTabWidget>(w, "pgcNastaveni")->setCurrentWidget(child<QWidget>(w, "tabPrispevky"));
                w.show();
                w.grab().save(qEnvironmentVariable("ZUNO_FEES_PAGE_SHOT"));
            }
            // The variable symbols' format: a wrong one is refused by name and nothing of the page is stored.
            auto* format = child<QLineEdit>(w, "txtPR_VS_Format");
            format->setText(QStringLiteral("VS{CCCC}"));
            child<QComboBox>(w, "cmbPR_JU_RadaH")->setCurrentIndex(0);
            QVERIFY(!w.Save());
            QVERIFY(Dialogs::takeShown().value(0).text.contains(QStringLiteral("jen číslice")));
            format->setText(QStringLiteral("9{RR}{CCCCC}"));
            QVERIFY(w.Save());
        }
        QCOMPARE(value("PR_VS_Format"), QStringLiteral("9{RR}{CCCCC}"));
        QCOMPARE(value("PR_JU_Rada_H"), QString());
        const struct
        {
            const char* format;
            const char* problem; // a piece of the message; empty: accepted
        } formats[] = {
            {"", ""},           {"{RRRR}{CCCC}", ""},      {"{RR}{CCCCCC}", ""},    {"123{C}", ""},
            {"{RRRR}", "nemá pořadí"}, {"{CCCC}9", "jen číslice"}, {"X{CCC}", "jen číslice"}, {"{RRRR}{CCCCCC}1", "jen číslice"},
            {"{RRRR}{CCCCCC}", ""},  {"1{RRRR}{CCCCCC}", "víc než 10"},
            {"0{RR}{CCC}", "nesmí začínat nulou"}, {"{CCCC}", "nesmí začínat nulou"}, {"{C}", ""},
        };
        for (const auto& f : formats) {
            const QString problem = VariableSymbolFormatProblem(QString::fromLatin1(f.format));
            QVERIFY2(QLatin1String(f.problem).isEmpty() ? problem.isEmpty() : problem.contains(QString::fromUtf8(f.problem)),
                     qPrintable(QString::fromLatin1(f.format) + QStringLiteral(": ") + problem));
        }
    }
};

QTEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
