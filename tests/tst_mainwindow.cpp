#include "TestEnv.h"

#include "bankimport/uFioApi.h"
#include "payment/uSpd.h"
#include "ui/ExBar.h"
#include "core/uDialogs.h"
#include "core/uLog.h"
#include "core/uRegistry.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "mail/uMailLibrary.h"
#include "db/uDatabase.h"
#include "shell/fAbout.h"
#include "shell/fMain.h"
#include "shell/uProjectZUNO.h"
#include "shell/uStartup.h"
#include "reports/uReportsLoader.h"
#include "ui/SForm.h"
#include "ui/uModules.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include "ui/uWidgetDialogs.h"
#include <QTest>
#include <QCheckBox>

#include "settings/fNastaveni.h"

namespace {

// Sets settings in the fresh copy of the template before the program starts.
void presetSettings(const TestEnv& env, const QList<std::pair<QString, QString>>& values)
{
    env.copyTemplate();
    TDatabase db;
    db.DatabaseName = env.dataDir() + QStringLiteral("oddil.FDB");
    db.Params << QStringLiteral("user_name=sysdba") << QStringLiteral("password=x") << QStringLiteral("lc_ctype=WIN1250")
              << QStringLiteral("config=Providers=Engine12");
    db.Connect();
    for (const auto& [key, value] : values)
        xSQLOpen(xProcText(QStringLiteral("od_nastaveni_upd"), {key, value}), false, &db);
}

QAction* action(const char* name)
{
    return MainWindow()->findChild<QAction*>(QString::fromLatin1(name));
}

bool menuVisible(const char* name)
{
    return MainWindow()->findChild<QMenu*>(QString::fromLatin1(name))->menuAction()->isVisible();
}

} // namespace

class TestMainWindow : public DbTestCase
{
    Q_OBJECT

public:
    TestMainWindow()
        : DbTestCase(Open::WorldOnly)
    {
    }

protected:
    void tearDown() override { ZunoShutdown(); }

private Q_SLOTS:
    void startsAndShows()
    {
        presetSettings(*env, {{QStringLiteral("APP_WindowState"), QStringLiteral("1")}});
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        QVERIFY(MainWindow()->isVisible());
        QVERIFY(MainWindow()->isMaximized());
        // The home page shows maximised in the work area: its caption joins the title.
        QCOMPARE(MainWindow()->windowTitle(), QStringLiteral("ZUNO ") + VersionText() + QStringLiteral(" - [Info]"));
        QCOMPARE(MainWindow()->minimumSize(), QSize(785, 530));
        QCOMPARE(RunningApp()->SchemaVersion, (TVersion{6, 3}));
        QCOMPARE(Dialogs::takeShown().size(), 0);
        // Qt's own dialogs speak Czech on an English desktop too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Zrušit"));
        // The kinds of entries the file dialogs list, too (Qt's Czech translation lacks them).
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Složka"));
        // Only the home page is made at start; pages without a module are disabled.
        QCOMPARE(MainWindow()->WorkArea()->subWindowList().size(), 1);
        QCOMPARE(MainWindow()->WorkArea()->subWindowList()[0]->widget()->objectName(), QStringLiteral("frmInfo"));
        QVERIFY(!action("mnuDenik")->isEnabled());
        QVERIFY(action("mnuClenove")->isEnabled());
        QVERIFY(MainWindow()->Bar()->isPageEnabled(1));
        for (const char* served : {"mnuObecne", "mnuOficiality", "mnuAdresar"})
            QVERIFY2(action(served)->isEnabled(), served);

        // "Seznam členů" opens the member list in the work area, maximised, once.
        action("mnuClenove")->trigger();
        action("mnuClenove")->trigger();
        const auto windows = MainWindow()->WorkArea()->subWindowList();
        QCOMPARE(windows.size(), 2);
        QMdiSubWindow* list = MainWindow()->WorkArea()->activeSubWindow();
        QCOMPARE(list->widget()->objectName(), QStringLiteral("frmClenove"));
        QVERIFY(list->isMaximized());
        // The modules by Ctrl+1 … Ctrl+8 (a Linux desktop keeps Ctrl+Alt+F2 … F9
        // for its consoles), the old keys beside them; no key serves two commands.
        QCOMPARE(action("mnuInfo")->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+1")), QKeySequence(QStringLiteral("Ctrl+Alt+F2"))}));
        QCOMPARE(action("mnuFormulare")->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+8")), QKeySequence(QStringLiteral("Ctrl+Alt+F9"))}));
        QMap<QString, QString> keys;
        for (QAction* a : MainWindow()->findChildren<QAction*>())
            for (const QKeySequence& k : a->shortcuts()) {
                if (!a->objectName().startsWith(QLatin1String("mnu")))
                    continue;
                const QString key = k.toString();
                QVERIFY2(!keys.contains(key), qPrintable(key + QStringLiteral(": ") + keys.value(key) + QStringLiteral(", ") + a->objectName()));
                keys[key] = a->objectName();
            }
        QCOMPARE(action("mnuTiskoveSestavy")->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
    }

    void startupFailures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing data folder") << 0 << "Aplikace nemůže najít adresář";
        QTest::newRow("missing engine file") << 1 << "Aplikace nemůže najít soubor";
        QTest::newRow("database held by another process") << 2
                                                           << "Aplikace nemůže otevřít databázi. Pravděpodobně již máte ZUNO jednou spuštěné.";
    }

    void startupFailures()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        env->copyTemplate();
        QProcess holder;
        const QByteArray savedRoot = qgetenv("FIREBIRD");
        if (kind == 0) {
            QVERIFY(QDir(env->dataDir()).removeRecursively());
        } else if (kind == 1) {
            qputenv("FIREBIRD", (env->programDir() + QStringLiteral("no-engine/")).toLocal8Bit());
        } else {
            holder.start(QCoreApplication::applicationDirPath() + QStringLiteral("/zuno_holddb"),
                         {env->dataDir() + QStringLiteral("oddil.FDB")});
            QVERIFY(holder.waitForReadyRead(30000));
        }
        const int code = ZunoMain({QStringLiteral("zuno")}, false);
        qputenv("FIREBIRD", savedRoot);
        QCOMPARE(code, 1);
        QCOMPARE(MainWindow(), nullptr);
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Error);
        QVERIFY2(shown[0].text.startsWith(message), qPrintable(shown[0].text));
        if (kind == 2) {
            holder.closeWriteChannel();
            holder.waitForFinished(30000);
        }
    }

    void moduleSwitches_data()
    {
        QTest::addColumn<int>("ju");
        QTest::addColumn<int>("pu");
        QTest::addColumn<int>("ce");
        for (int ju = 0; ju < 2; ++ju)
            for (int pu = 0; pu < 2; ++pu)
                for (int ce = 0; ce < 2; ++ce)
                    QTest::addRow("JU=%d PU=%d CE=%d", ju, pu, ce) << ju << pu << ce;
    }

    void moduleSwitches()
    {
        QFETCH(int, ju);
        QFETCH(int, pu);
        QFETCH(int, ce);
        presetSettings(*env, {});
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        // The switches change while the program runs; a LoadSettings applies them.
        // The tax records have their year (without one the first-run window would ask).
        if (ju == 1)
            xProcCall(QStringLiteral("pd_rok_new"), {2026, 1});
        // So has the bookkeeping, with a cash book and a bank account.
        if (pu == 1)
            xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("JU"), ju});
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("PU"), pu});
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("CE"), ce});
        RunningApp()->LoadSettings(false);

        TfrmMain* w = MainWindow();
        QCOMPARE(menuVisible("mnuJU"), ju == 1);
        QCOMPARE(action("mnuUcet")->isVisible(), ju == 1);
        QCOMPARE(menuVisible("mnuPU"), pu == 1);
        for (const char* name : {"mnuDenik", "mnuPokladna", "mnuBanka", "mnuImportVypisu", "mnuFaP", "mnuFaV", "mnuIntDoklad", "mnuDotace"})
            QCOMPARE(action(name)->isVisible(), pu == 1);
        QVERIFY(w->GroupModuly() >= 0);
        QCOMPARE(w->GroupUcetnictvi() >= 0, pu == 1);
        QCOMPARE(w->GroupZustatek() >= 0, pu == 1);
        QCOMPARE(w->GroupCestaky() >= 0, ce == 1);
        // The membership fees always; the tax records with the import of statements into them.
        QCOMPARE(w->Bar()->itemCount(w->GroupModuly()), ju == 1 ? 9 : 7);
        QCOMPARE(action("mnuImportVypisuJU")->isEnabled(), ju == 1);
        if (pu == 1) {
            // The bookkeeping's pages and the import of bank statements.
            QCOMPARE(w->Bar()->itemCount(w->GroupUcetnictvi()), 8);
            QCOMPARE(w->Bar()->textCount(w->GroupZustatek()), 3);
            QCOMPARE(w->Bar()->text(w->GroupZustatek(), 0), QStringLiteral("Aktuální rok: 2026"));
            // The amount never breaks over two lines: its blanks do not wrap.
            QCOMPARE(w->Bar()->text(w->GroupZustatek(), 1), QStringLiteral("Pokladna: 1\u00A0000,00\u00A0Kč"));
            w->ShowPage(QStringLiteral("dotace"));
            QCOMPARE(w->Bar()->highlighted(), w->GroupUcetnictvi());
        }
        if (ce == 1)
            QCOMPARE(w->Bar()->itemCount(w->GroupCestaky()), 4);
        w->ShowPage(QStringLiteral("clenove"));
        QCOMPARE(w->Bar()->highlighted(), w->GroupModuly());
    }

    void closingSavesOnlyShownGroups()
    {
        presetSettings(*env, {});
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        TfrmMain* w = MainWindow();
        w->Bar()->setExpanded(w->GroupModuly(), false);
        w->close();
        const QString key = RunningApp()->RegKey + QStringLiteral("\\ExBar");
        auto reg = RegOpen(key);
        QCOMPARE(reg->value(QStringLiteral("moduly")).toBool(), false);
        QVERIFY(!reg->contains(QStringLiteral("ucetnictvi")));
        QVERIFY(!reg->contains(QStringLiteral("cestaky")));
    }

    void startupOrder()
    {
        // A one-off script runs before the settings are loaded, so what it sets is in force at once.
        presetSettings(*env, {{QStringLiteral("DB_Upgradovatelna"), QStringLiteral("0")}});
        QDir().mkpath(env->dataDir() + QStringLiteral("script"));
        QFile script(env->dataDir() + QStringLiteral("script/zapnout_cestaky.sql"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("execute procedure od_nastaveni_upd('CE', '1');\n");
        script.close();
        QFile backup(env->dataDir() + QStringLiteral("zaloha.sbk"));
        QVERIFY(backup.open(QIODevice::WriteOnly));
        backup.close();
        Dialogs::setNextAnswer(TMsgResult::Yes); // run the script
        Dialogs::setNextAnswer(TMsgResult::No);  // do not restore the backup
        const QStringList args = {QStringLiteral("zuno"), env->dataDir() + QStringLiteral("zaloha.sbk"),
                                  env->dataDir() + QStringLiteral("ZALOHA.SBK"), env->dataDir() + QStringLiteral("chybi.sbk")};
        QCOMPARE(ZunoMain(args, false), 0);
        QVERIFY(MainWindow()->GroupCestaky() >= 0);
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].text, QStringLiteral("Chcete spustit update „zapnout_cestaky“?"));
        QCOMPARE(shown[1].text, QStringLiteral("Chcete obnovit data ze zálohy: „zaloha.sbk“?\r\n\r\nUpozornění: Tato operace je "
                                               "nevratná. Aktuální data budou přepsána daty ze zálohy."));
        QCOMPARE(shown[2].kind, TMsgKind::Warning);
        QCOMPARE(shown[2].text, QStringLiteral("Verze aplikace: ") + VersionText()
                                    + QStringLiteral("\r\n\r\nUpozornění: Tato verze ZUNO je určena pouze k testování. Zadaná data "
                                                     "nebude možné převést do veřejné verze."));
    }

    // The tax records switched on without a year: the information, then the
    // year window; cancelled, the start ends without a main window.
    void cancelledFirstYearEndsStart()
    {
        presetSettings(*env, {{QStringLiteral("JU"), QStringLiteral("1")}});
        QString window;
        QTimer closer;
        closer.setInterval(20);
        QObject::connect(&closer, &QTimer::timeout, [&window] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                window = modal->objectName();
                RejectOpenModals();
            }
        });
        closer.start();
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        closer.stop();
        QCOMPARE(window, QStringLiteral("frmRok"));
        QVERIFY(!MainWindow());
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.value(0).text, QStringLiteral("V daňové evidenci není založen rok. Pravděpodobně spouštíte aplikaci poprvé."));
    }

    void sqlScriptEntry()
    {
        presetSettings(*env, {});
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        const QString good = env->dataDir() + QStringLiteral("dobry.sql");
        QFile f(good);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("execute procedure od_nastaveni_upd('OD_LOGO', 'logo.png');\n");
        f.close();
        Dialogs::setNextFileName(good);
        action("mnuSQLSkript")->trigger();
        auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("SQL skript \"dobry.sql\" byl spuštěn ."));
        QVERIFY(ReadText(env->dataDir() + QStringLiteral("ZUNO.log")).contains(QStringLiteral("Spuštěn SQL skript: dobry.sql")));

        const QString bad = env->dataDir() + QStringLiteral("spatny.sql");
        QFile b(bad);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("insert into NEEXISTUJE values (1);\n");
        b.close();
        Dialogs::setNextFileName(bad);
        action("mnuSQLSkript")->trigger();
        shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Error);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Chyba při vykonání SQL skriptu.")));
        QVERIFY(ReadText(env->dataDir() + QStringLiteral("ZUNO.log")).contains(QStringLiteral("ERROR: ")));

        // Cancelled dialog: nothing happens.
        action("mnuSQLSkript")->trigger();
        QCOMPARE(Dialogs::takeShown().size(), 0);
    }

    // Nor are the network code (the bank's interface, the version check:
    // Qt's network library with Kerberos and the proxy library) and the QR
    // code library: they open at the first download and the first payment
    // picture. (Before the first print: the report engine's script engine
    // brings Qt's network library with it.)
    void networkAndQrCodesLoadOnFirstUse()
    {
        auto mapped = [](const char* library) { return ReadText(QStringLiteral("/proc/self/maps")).contains(QLatin1String(library)); };
        presetSettings(*env, {});
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        for (const char* library : {"libQt6Network", "libzuno_online", "libgssapi_krb5", "libproxy", "libqrencode"})
            QVERIFY2(!mapped(library), library);

        QVERIFY(!SpdQrImage(QStringLiteral("SPD*1.0*ACC:CZ6508000000192000145399*AM:100.00*CC:CZK"), 2).isNull());
        QVERIFY(mapped("libqrencode"));

        // Nothing listens on port 9 of this computer: the download fails as
        // a refused connection, after the network library has been opened.
        const QDate day(2026, 12, 1);
        try {
            FioApi::Fetch(QStringLiteral("http://127.0.0.1:9/v1/rest"), QStringLiteral("abc123"), day, day, {});
            QFAIL("a download from a closed port succeeded");
        } catch (const TTalbreckException& e) {
            QVERIFY2(e.Text().startsWith(QStringLiteral("Fio banku se nepodařilo spojit.")), qPrintable(e.Text()));
        }
        QVERIFY(mapped("libzuno_online"));
        QVERIFY(mapped("libQt6Network"));
    }

    // The report engine with its script engine, printing and zip code is not
    // loaded at start; the first print opens it.
    void reportsLoadOnFirstPrint()
    {
        auto mapped = [](const char* library) { return ReadText(QStringLiteral("/proc/self/maps")).contains(QLatin1String(library)); };
        presetSettings(*env, {});
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        QVERIFY(!ReportsLoaded());
        QVERIFY(!mapped("libzuno_reports"));
        QVERIFY(!mapped("libQt6Qml"));
        RunningApp()->PrintReport(MainWindow(), {}, {}, QStringLiteral("frmClenove"));
        QVERIFY(ReportsLoaded());
        QVERIFY(mapped("libzuno_reports"));
        QVERIFY(mapped("libQt6Qml"));
        QCOMPARE(RunningApp()->ReportWindow()->objectName(), QStringLiteral("frmFormDB"));
    }

    // Nor are the sending of mail and the keyring (libcurl with its many
    // libraries, QtKeychain): their library opens at the first use.
    void mailLoadsOnFirstUse()
    {
        auto mapped = [](const char* library) { return ReadText(QStringLiteral("/proc/self/maps")).contains(QLatin1String(library)); };
        presetSettings(*env, {});
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        QVERIFY(!mapped("libzuno_mailsend"));
        QVERIFY(!mapped("libcurl"));
        QString error;
        QVERIFY2(MailSendApi(&error), qPrintable(error));
        QVERIFY(mapped("libzuno_mailsend"));
        QVERIFY(mapped("libcurl"));
    }

    // What the settings window stores reaches the running program: the
    // module switches and the navigation bar's captions with their width.
    void settingsReachTheProgram()
    {
        presetSettings(*env, {});
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        QVERIFY(MainWindow()->Bar()->showCaptions());
        // The bookkeeping has its year (without one the first-run window would ask).
        xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
        TfrmNastaveni settings(MainWindow());
        settings.Load();
        settings.findChild<QCheckBox*>(QStringLiteral("chkSkin_Popisky"))->setChecked(false);
        settings.findChild<QCheckBox*>(QStringLiteral("chkPU"))->setChecked(true);
        QVERIFY(settings.Save());
        QVERIFY(RunningApp()->ModulePU());
        QVERIFY(action("mnuDenik")->isVisible());
        QVERIFY(!MainWindow()->Bar()->showCaptions());
        QCOMPARE(MainWindow()->Bar()->barWidth(), 80);
    }

    void importEntry()
    {
        presetSettings(*env, {});
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        QVERIFY(action("mnuImport")->isEnabled());
        int result = mrCancel;
        Modules().Provide<int(QWidget*)>(QStringLiteral("ImportMembers"), QStringLiteral("members"), [&result](QWidget*) { return result; });
        // Cancelled: nothing shown, no page opened (the home page stays alone).
        action("mnuImport")->trigger();
        QCOMPARE(Dialogs::takeShown().size(), 0);
        QCOMPARE(MainWindow()->WorkArea()->subWindowList().size(), 1);
        // Every row stored: the member list, then the message.
        result = mrOK;
        action("mnuImport")->trigger();
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Information);
        QCOMPARE(shown[0].text, QStringLiteral("Import členů proběhl bez chyb."));
        QCOMPARE(MainWindow()->WorkArea()->subWindowList().size(), 2);
        QCOMPARE(MainWindow()->WorkArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmClenove"));
    }

    void endsInOrderWhenTheDesktopAsks_data()
    {
        QTest::addColumn<bool>("questionOpen");
        QTest::newRow("main window open") << false;
        // The user closed the window and the automatic backup's question
        // waits for an answer when the desktop logs out.
        QTest::newRow("backup question open") << true;
        // The database is of an older version and the question whether to
        // convert it waits when the desktop logs out: the program ends, it
        // does not go on to its main window.
        QTest::newRow("upgrade question open at start") << false;
    }

    void endsInOrderWhenTheDesktopAsks()
    {
        QFETCH(bool, questionOpen);
        // The real program in a folder of its own: the desktop's SIGTERM at
        // log-out must close the database and end the process.
        env->copyTemplate();
        const bool atStart = QByteArray(QTest::currentDataTag()) == "upgrade question open at start";
        if (atStart) {
            TDatabase db;
            db.DatabaseName = env->dataDir() + QStringLiteral("oddil.FDB");
            db.Params << QStringLiteral("user_name=sysdba") << QStringLiteral("password=x") << QStringLiteral("lc_ctype=WIN1250")
                      << QStringLiteral("config=Providers=Engine12");
            db.Connect();
            xSQLOpen(QStringLiteral("create or alter procedure OD_VERZE returns (Verze integer, Podverze integer) as begin "
                                    "Verze = 6; Podverze = 1; suspend; end"),
                     false, &db);
            db.Disconnect();
        }
        const QString program = env->programDir() + QStringLiteral("zuno");
        QVERIFY(QFile::copy(QStringLiteral(ZUNO_PROGRAM), program));
        QProcess zuno;
        QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
        penv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        penv.insert(QStringLiteral("XDG_CONFIG_HOME"), env->programDir() + QStringLiteral("config"));
        if (questionOpen)
            penv.insert(QStringLiteral("ZUNO_CLOSE_WHEN_SHOWN"), QStringLiteral("1"));
        zuno.setProcessEnvironment(penv);
        // A backup is due, yet nobody is there to answer the question at log-out: it is not asked.
        presetSettings(*env, {});
        zuno.start(program, {});
        QVERIFY(zuno.waitForStarted());
        const QString log = env->dataDir() + QStringLiteral("ZUNO.log");
        QTRY_VERIFY_WITH_TIMEOUT(ReadText(log).contains(QStringLiteral(" Firebird ")), 20000);
        if (questionOpen) {
            // The main window's close stores the navigation bar's state and
            // then asks the question, with no event handled in between: once
            // the state is in the registry the question is open, and the
            // program still runs only because it waits for the answer.
            const QString registry = env->programDir() + QStringLiteral("config");
            const auto barStored = [&registry] {
                QDirIterator files(registry, {QStringLiteral("*.ini")}, QDir::Files, QDirIterator::Subdirectories);
                while (files.hasNext())
                    if (ReadText(files.next()).contains(QStringLiteral("[ExBar]")))
                        return true;
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(barStored(), 20000);
            QCOMPARE(zuno.state(), QProcess::Running);
        } else {
            QTest::qWait(atStart ? 1500 : 500); // the main window (or the start's question) on the screen
        }
        zuno.terminate();
        QVERIFY(zuno.waitForFinished(20000));
        QCOMPARE(zuno.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zuno.exitCode(), 0);
        QVERIFY(ReadText(log).contains(QStringLiteral("Aplikace byla ukončena systémem.")));
        QVERIFY(ReadText(log).contains(QStringLiteral("Logfile is closed.")));
        // Nothing was backed up: the question ended as "No".
        QVERIFY(!ReadText(log).contains(QStringLiteral("Automatická záloha.")));
        if (atStart) {
            // Nothing converted, and no main window was shown (it would have stayed).
            QVERIFY(!ReadText(log).contains(QStringLiteral("Převod databáze")));
            QVERIFY(!QDir(env->dataDir()).exists(QStringLiteral("zaloha")) || QDir(env->dataDir() + QStringLiteral("zaloha")).isEmpty());
        }
    }

    void deleteAllDataFromTheMenu()
    {
        presetSettings(*env, {{QStringLiteral("DB_ZalohaInterval"), QStringLiteral("0")}});
        QCOMPARE(ZunoMain({QStringLiteral("zuno")}, false), 0);
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("CE"), 1});
        RunningApp()->LoadSettings(false);
        QVERIFY(MainWindow()->GroupCestaky() >= 0);
        // The empty database of the program's version replaces the data; the settings are read anew.
        QDir().mkpath(env->dataDir() + QStringLiteral("upgrade"));
        QVERIFY(QFile::copy(TestEnv::templateDb(), env->dataDir() + QStringLiteral("upgrade/oddil.fdb")));
        Dialogs::takeShown();
        Dialogs::setNextAnswer(TMsgResult::Yes);
        action("Smazatvechnydata1")->trigger();
        QCOMPARE(MainWindow()->GroupCestaky(), -1);
        QCOMPARE(RunningApp()->Settings->Text(QStringLiteral("CE")), QStringLiteral("0"));
    }

    void aboutWindow()
    {
        TfrmAbout about(QStringLiteral("1.2.3.4 beta"), QStringLiteral("6.0"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblVerze"))->text(), QStringLiteral("verze: 1.2.3.4 beta"));
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("lblDatabaze"))->text(), QStringLiteral("databáze: 6.0"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
