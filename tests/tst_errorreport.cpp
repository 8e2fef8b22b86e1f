#include "TestEnv.h"

#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "core/uException.h"
#include "core/uLog.h"
#include "core/uSystem.h"
#include "db/uBackupFile.h"
#include "shell/fChyba.h"
#include "shell/fChybaHlaseni.h"
#include "shell/uApplication.h"
#include "shell/uMail.h"
#include "shell/uProjectZUNO.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QImage>
#include <QTest>

class TestErrorReport : public DbTestCase
{
    Q_OBJECT

public:
    TestErrorReport()
        : DbTestCase(Open::TemplateOnly)
    {
    }

private:
    std::unique_ptr<TProjectZUNO> app;
    QList<TMailMessage> sent;
    int mailResult = 0;
    QString screenshot;

protected:
    void setUp() override
    {
        app = std::make_unique<TProjectZUNO>();
        app->LoadSettings(true);
        sent.clear();
        mailResult = 0;
        SetMailSender([this](const TMailMessage& m, QString* error) {
            sent << m;
            if (mailResult != 0 && error)
                *error = QStringLiteral("Nenalezen žádný e-mailový program.");
            return mailResult;
        });
        SetShellOpenHandler([](const QString&) { return true; });
        screenshot = env->dataDir() + QStringLiteral("shot.png");
        QImage(20, 10, QImage::Format_RGB32).save(screenshot);
        Dialogs::takeShown();
    }

    void tearDown() override
    {
        SetMailSender({});
        SetShellOpenHandler({});
        SetErrorPresenter({});
        app.reset();
    }

private Q_SLOTS:
    void unhandledErrorIsLoggedAndShown()
    {
        SetErrorPresenter([](const QString& text, const QString&) { TfrmChyba::Present(text); });
        Guarded([] { throw TTalbreckException(QStringLiteral("Něco se pokazilo"), QStringLiteral("podrobnosti")); });
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Error);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Něco se pokazilo")));
        QVERIFY(ReadText(app->DataDir + QStringLiteral("ZUNO.log"))
                    .contains(QStringLiteral("ERROR: tst_errorreport 2026-12-11 14:05:00 Něco se pokazilo\r\n\r\nPopis chyby: \r\npodrobnosti\n")));
    }

    // A refusal of the database that no window caught (an empty name of a
    // calendar entry, say) answers the user with its own text as a warning;
    // an engine error stays a fault of the error window and the log.
    void databaseRefusalIsAWarningNotAFault()
    {
        SetErrorPresenter([](const QString& text, const QString&) { TfrmChyba::Present(text); });
        const QString log = app->DataDir + QStringLiteral("ZUNO.log");
        Guarded([] {
            xProcCall(QStringLiteral("OD_KALENDAR_OSTATNI_NEW"), {QDate(2026, 5, 1), Null, Null, QStringLiteral("  "), QString()}, {}, true)
                ->Fetch();
        });
        auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Warning);
        QCOMPARE(shown[0].text, QStringLiteral("Zadejte název události."));
        QVERIFY(!ReadText(log).contains(QStringLiteral("ERROR")));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_KALENDAR_OSTATNI")), 0);

        Guarded([] { xSQLOpen(QStringLiteral("select * from NEEXISTUJICI_TABULKA"), true)->Fetch(); });
        shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Error);
        QVERIFY(ReadText(log).contains(QStringLiteral("ERROR")));
    }

    void reportFromAnError()
    {
        // What users typed reaches the log through an error; the report carries neither.
        const QString error = QStringLiteral("Chyba při zpracování SQL: execute procedure cl_clen_edit(12, 'Nováková')");
        WriteLog(error, LogLevel::Error, QStringLiteral("conversion error from string \"Nováková\""));
        TfrmChybaHlaseni report(error, screenshot);
        report.Prepare();
        const QString folder = report.WorkFolder();
        QCOMPARE(QFile::permissions(folder) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), QFile::Permissions());
        for (const char* file : {"screenshot.png", "log.zlib", "e-mail.txt"})
            QVERIFY2(QFile::exists(folder + QLatin1Char('/') + QLatin1String(file)), file);
        // The data go along only when the user ticks them.
        QVERIFY(!report.findChild<QCheckBox*>(QStringLiteral("chkDB"))->isChecked());
        QVERIFY(!QFile::exists(folder + QStringLiteral("/chyba.sbk")));
        // The packed log is the end of the log, in the backup container, its values masked.
        BackupFile::Extract(folder + QStringLiteral("/log.zlib"), QStringLiteral("ZUNO.log"), folder + QStringLiteral("/log.txt"));
        const QString log = ReadText(folder + QStringLiteral("/log.txt"));
        QVERIFY(log.contains(QStringLiteral("Logfile is opened.")));
        QVERIFY2(log.contains(QStringLiteral("cl_clen_edit(12, '…') (conversion error from string \"…\")")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Nováková")));

        const QStringList lines = ReadText(folder + QStringLiteral("/e-mail.txt")).split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("Datum: 11.12.2026"));
        QCOMPARE(lines[5], QStringLiteral("Verze DB: 6.3"));
        QCOMPARE(lines[9], QStringLiteral("Popis:"));
        QVERIFY(lines.contains(QStringLiteral("Chyba:")));
        QVERIFY(lines.contains(QStringLiteral("Chyba při zpracování SQL: execute procedure cl_clen_edit(12, '…')")));
        QVERIFY(lines.filter(QStringLiteral("Paměť: ")).constFirst().endsWith(QStringLiteral(" MB")));

        QVERIFY(report.Send());
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].subject, QStringLiteral("ZUNO - Hlášení o chybě"));
        QCOMPARE(sent[0].to, SupportAddress());
        // The screenshot goes from the report's own folder.
        QCOMPARE(sent[0].attachments, QStringList({folder + QStringLiteral("/screenshot.png"), folder + QStringLiteral("/log.zlib")}));
        QVERIFY(!sent[0].body.contains(QStringLiteral("Nováková")));
        QDir(folder).removeRecursively();
    }

    void databaseOnlyWhenTicked()
    {
        const QString error = QStringLiteral("Chyba při zpracování SQL: execute procedure cl_clen_edit(12, 'Nováková')");
        TfrmChybaHlaseni report(error, screenshot);
        report.Prepare();
        const QString copy = report.WorkFolder() + QStringLiteral("/chyba.sbk");
        report.findChild<QCheckBox*>(QStringLiteral("chkDB"))->setChecked(true);
        // Sent: the backup and the error as it is go along, and the backup is removed then.
        QTest::mouseClick(report.findChild<QPushButton*>(QStringLiteral("cmdOdeslat")), Qt::LeftButton);
        QCOMPARE(sent.size(), 1);
        QVERIFY(sent[0].attachments.contains(copy));
        QVERIFY(sent[0].body.contains(error));
        QCOMPARE(report.result(), int(QDialog::Accepted));
        QVERIFY(!QFile::exists(copy));
        // What stays in the folder is masked all the same.
        QVERIFY(!ReadText(report.WorkFolder() + QStringLiteral("/e-mail.txt")).contains(QStringLiteral("Nováková")));
        QDir(report.WorkFolder()).removeRecursively();

        // Discarded after the files were shown: the backup is removed too.
        TfrmChybaHlaseni discarded(error, screenshot);
        discarded.Prepare();
        discarded.findChild<QCheckBox*>(QStringLiteral("chkDB"))->setChecked(true);
        discarded.ShowFiles();
        const QString copy2 = discarded.WorkFolder() + QStringLiteral("/chyba.sbk");
        QVERIFY(QFile::exists(copy2));
        QTest::mouseClick(discarded.findChild<QPushButton*>(QStringLiteral("cmdStorno")), Qt::LeftButton);
        QCOMPARE(discarded.result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(copy2));
        QDir(discarded.WorkFolder()).removeRecursively();
    }

    void screenshotInAPrivateFolderOfItsOwn()
    {
        // Two reports in one second (the clock stands still in tests).
        const QString first = TakeScreenshot();
        const QString second = TakeScreenshot();
        QVERIFY(!first.isEmpty());
        QVERIFY(first != second);
        const QString folder = QFileInfo(first).absolutePath();
        QVERIFY(folder != QFileInfo(QDir::tempPath()).absoluteFilePath());
        QCOMPARE(QFile::permissions(folder) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QFile::permissions(first) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QVERIFY(!QFile::exists(QDir::tempPath() + QStringLiteral("/screenshot.png")));

        // The report takes over the screenshot's folder; another gets a folder of its own.
        TfrmChybaHlaseni report(QString(), first);
        report.Prepare();
        QCOMPARE(report.WorkFolder(), folder);
        QCOMPARE(report.Screenshot(), first);
        TfrmChybaHlaseni other(QString(), screenshot);
        other.Prepare();
        QVERIFY(other.WorkFolder() != folder);
        QVERIFY(QFile::exists(other.Screenshot()));
        for (const QString& f : {folder, QFileInfo(second).absolutePath(), other.WorkFolder()})
            QDir(f).removeRecursively();
    }

    void reportFromTheMenu()
    {
        TfrmChybaHlaseni report(QString(), screenshot);
        report.Prepare();
        QVERIFY(report.findChild<QCheckBox*>(QStringLiteral("chkScreenShot"))->isChecked());
        QVERIFY(!report.BuildText().contains(QStringLiteral("Chyba:")));
        QDir(report.WorkFolder()).removeRecursively();

        TfrmChybaHlaseni noShot{QString(), QString()};
        QVERIFY(!noShot.findChild<QCheckBox*>(QStringLiteral("chkScreenShot"))->isEnabled());
    }

    void noMailProgram()
    {
        TfrmChybaHlaseni report(QStringLiteral("x"), screenshot);
        report.Prepare();
        mailResult = 3;
        QVERIFY(!report.Send());
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown[0].text.startsWith(
            QStringLiteral("Nelze odeslat e-mail. Pravděpodobně nemáte správně nastaveného e-mailového klienta.\r\n\r\nPopis chyby: \r\n")));
        QVERIFY(shown[0].text.contains(report.WorkFolder()));
        QDir(report.WorkFolder()).removeRecursively();
    }
};

QTEST_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
