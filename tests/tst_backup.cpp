#include "TestEnv.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uRegistry.h"
#include "core/uSystem.h"
#include "db/uBackupCrypt.h"
#include "db/uBackupFile.h"
#include "db/uDB_FB.h"
#include "db/uDatabase.h"
#include "mail/uBackupPassword.h"
#include "mail/uSecretStore.h"
#include "shell/uProjectZUNO.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <zlib.h>

namespace {

QByteArray le32(qint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(static_cast<char>((static_cast<quint32>(v) >> (8 * i)) & 0xff));
    return b;
}

// One entry built by hand: what a backup of `content` named `name` holds.
QByteArray entry(const QByteArray& folder, const QByteArray& name, const QByteArray& content)
{
    QByteArray packed(static_cast<int>(compressBound(static_cast<uLong>(content.size()))), '\0');
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(content.constData()),
              static_cast<uLong>(content.size()), Z_DEFAULT_COMPRESSION);
    packed.resize(static_cast<int>(packedSize));
    return char(folder.size()) + folder + char(name.size()) + name + le32(content.size()) + le32(packed.size()) + packed;
}

// Backups are to be sealed with the password kept in a keyring of the test's own.
std::shared_ptr<TMemorySecretStore> sealWith(TProjectZUNO& app, const QString& password)
{
    auto store = std::make_shared<TMemorySecretStore>();
    if (!password.isEmpty())
        store->secrets.insert(BackupPasswordKey(), password);
    SetSecretStore(store);
    app.Settings->SetValue(BackupPasswordSetting(), 1);
    return store;
}

QStringList leftovers(const QString& dataDir)
{
    return QDir(dataDir).entryList({QStringLiteral("*.tmp")}, QDir::Files);
}

qint64 markerRows()
{
    return QueryInt(QStringLiteral("select count(*) from TEST_RADKY"));
}

} // namespace

class TestBackup : public DbTestCase
{
    Q_OBJECT

public:
    TestBackup()
        : DbTestCase(Open::WorldOnly)
    {
    }

private Q_SLOTS:
    void goldenBytes()
    {
        const QString source = env->dataDir() + QStringLiteral("abc.bin");
        const QString backup = env->dataDir() + QStringLiteral("abc.sbk");
        WriteBytes(source, "abc");
        BackupFile::Write(backup, source, QStringLiteral("oddil.fdb"));
        // No folder, the name, sizes little-endian, one zlib stream at the default level.
        QCOMPARE(ReadBytes(backup), entry("", "oddil.fdb", "abc"));
        QCOMPARE(ReadBytes(backup).left(19), QByteArray("\x00\x09oddil.fdb\x03\x00\x00\x00\x0b\x00\x00\x00", 19));
    }

    void roundTripIsByteIdentical()
    {
        QByteArray content(3 * 1024 * 1024 + 17, '\0');
        QRandomGenerator rng(42);
        for (int i = 0; i < content.size(); i += 4) // half random, half repetitive
            content[i] = static_cast<char>(i % 8192 < 4096 ? rng.generate() : i / 97);
        const QString source = env->dataDir() + QStringLiteral("db.bin");
        WriteBytes(source, content);
        qint64 lastDone = 0;
        BackupFile::Write(env->dataDir() + QStringLiteral("x.sbk"), source, QStringLiteral("oddil.fdb"),
                          [&lastDone](qint64 done, qint64) { lastDone = done; });
        QCOMPARE(lastDone, content.size());
        BackupFile::Extract(env->dataDir() + QStringLiteral("x.sbk"), QStringLiteral("ODDIL.FDB"), env->dataDir() + QStringLiteral("back.bin"));
        QCOMPARE(ReadBytes(env->dataDir() + QStringLiteral("back.bin")), content);
        const auto entries = BackupFile::List(env->dataDir() + QStringLiteral("x.sbk"));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries[0].folder, QString());
        QCOMPARE(entries[0].size, content.size());
    }

    void damagedBackupsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // what the user is told; %1 the backup's path
        const QString damaged = QStringLiteral("Soubor zálohy \"%1\" je poškozený.\r\n\r\nPopis chyby: \r\n");
        const QString noDatabase = QStringLiteral("Záloha \"%1\" neobsahuje databázi.\r\n\r\nPopis chyby: \r\nChybí soubor \"oddil.fdb\".");
        const QByteArray good = entry("", "oddil.fdb", QByteArray(5000, 'x') + "konec");
        QByteArray flipped = good;
        flipped[flipped.size() - 3] = static_cast<char>(flipped[flipped.size() - 3] ^ 0x10);
        QByteArray oversized = good;
        oversized.replace(11, 4, le32(6000)); // the uncompressed size claims more
        QByteArray longer = good;
        longer.replace(15, 4, le32(1000000)); // the compressed size runs past the end
        QByteArray negative = good;
        negative.replace(11, 4, le32(-1));
        QTest::newRow("truncated") << good.left(good.size() - 5) << damaged + QStringLiteral("Záznam \"oddil.fdb\" je delší než zbytek souboru.");
        QTest::newRow("bit flipped") << flipped << damaged + QStringLiteral("Komprimovaná data jsou poškozená (incorrect data check).");
        QTest::newRow("size too large") << oversized << damaged + QStringLiteral("Data mají jinou velikost, než záznam uvádí.");
        QTest::newRow("packed size past the end") << longer << damaged + QStringLiteral("Záznam \"oddil.fdb\" je delší než zbytek souboru.");
        QTest::newRow("negative size") << negative << damaged + QStringLiteral("Záznam \"oddil.fdb\" má zápornou velikost.");
        QTest::newRow("path escaping") << entry("", "../oddil.fdb", "x") << noDatabase;
        QTest::newRow("entry in a folder") << entry("..", "oddil.fdb", "x") << noDatabase;
        QTest::newRow("no database inside") << entry("", "jiny.txt", "x") << noDatabase;
        QTest::newRow("empty file") << QByteArray() << noDatabase;
        QTest::newRow("trailing bytes in the entry") << entry("", "oddil.fdb", "abc").replace(15, 4, le32(12)) + "Z"
                                                     << damaged + QStringLiteral("Za komprimovanými daty následují další bajty.");
    }

    void damagedBackupsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        auto app = [&] {
            env->copyTemplate();
            return std::make_unique<TProjectZUNO>();
        }();
        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID) values (1)"), false);
        const QString backup = env->dataDir() + QStringLiteral("zaloha/spatna.sbk");
        QDir().mkpath(env->dataDir() + QStringLiteral("zaloha"));
        WriteBytes(backup, bytes);
        QCOMPARE(RaisedText([&] { app->Restore(backup, true, false); }), message.arg(backup));
        // The live database is the same and connected.
        QCOMPARE(markerRows(), 1);
        QVERIFY(!QFile::exists(env->dataDir() + QStringLiteral("../oddil.fdb")));
        QCOMPARE(QDir(env->dataDir()).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
    }

    void backupAndRestore()
    {
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        app->LoadSettings(true);
        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID, DisplayName) values (1, 'Před zálohou')"), false);
        QVERIFY(app->Backup());
        const QString name = QStringLiteral("2026-12-11_14-05-00.sbk");
        QVERIFY(QFile::exists(env->dataDir() + QStringLiteral("zaloha/") + name));
        auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Záloha dat proběhla v pořádku."));

        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID, DisplayName) values (2, 'Po záloze')"), false);
        QCOMPARE(markerRows(), 2);
        app->Restore(env->dataDir() + QStringLiteral("zaloha/") + name, false, true);
        QCOMPARE(markerRows(), 1);
        shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Obnova dat proběhla úspěšně."));
        QCOMPARE(QDir(env->dataDir()).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());

        // The folder in the registry wins.
        const QString elsewhere = env->programDir() + QStringLiteral("jinde");
        RegWrite(app->RegKey, QStringLiteral("bk_adresar"), elsewhere);
        QVERIFY(app->Backup(QString(), QStringLiteral("moje.sbk"), true));
        QVERIFY(QFile::exists(elsewhere + QStringLiteral("/moje.sbk")));
        QCOMPARE(Dialogs::takeShown().size(), 0);
    }

    void failedBackupReportsAndReconnects()
    {
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        const QString blocker = env->dataDir() + QStringLiteral("soubor");
        WriteBytes(blocker, "not a folder");
        QVERIFY(!app->Backup(blocker + QStringLiteral("/uvnitr"), QStringLiteral("x.sbk"), false));
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Error);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Při vytváření zálohy nastala chyba. \r\n\r\nPopis: ")));
        QCOMPARE(markerRows(), 0); // connected again
    }

    void restoreOfSomethingElseKeepsTheData()
    {
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID) values (1)"), false);
        // A well-formed backup whose "database" is not one: the swap is undone.
        const QString backup = env->dataDir() + QStringLiteral("cizi.sbk");
        WriteBytes(backup, entry("", "oddil.fdb", QByteArray(40000, 'q')));
        // The engine's own words follow the message: that the file is no database.
        const QStringList told = RaisedText([&] { app->Restore(backup, true, false); }).split(QStringLiteral("\r\n\r\nPopis chyby: \r\n"));
        QCOMPARE(told.value(0), QStringLiteral("Databázi ze zálohy nelze otevřít; data zůstala beze změny."));
        QVERIFY2(told.value(1).endsWith(QStringLiteral("oddil.obnova.tmp is not a valid database")), qPrintable(told.value(1)));
        QCOMPARE(markerRows(), 1);
    }

    // A backup of a newer program, or one whose database is damaged, is refused
    // before anything is replaced: the current data stay, connected.
    void unusableRestoreKeepsTheCurrentData_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("newer schema version") << "newer";
        QTest::newRow("damaged database") << "damaged";
    }

    void unusableRestoreKeepsTheCurrentData()
    {
        QFETCH(QString, kind);
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        const QString live = app->DatabaseFile();
        QFile::setPermissions(live, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        auto setVersion = [](int major) {
            xSQLOpen(QStringLiteral("create or alter procedure OD_VERZE returns (Verze integer, Podverze integer) as begin "
                                    "Verze = %1; Podverze = 3; suspend; end")
                         .arg(major),
                     false);
        };
        const QString backup = env->dataDir() + QStringLiteral("zaloha/jina.sbk");
        if (kind == QLatin1String("newer")) {
            setVersion(7);
            QVERIFY(app->Backup(QString(), QStringLiteral("jina.sbk"), true));
            setVersion(6);
        } else {
            QDir().mkpath(env->dataDir() + QStringLiteral("zaloha"));
            QByteArray damaged = ReadBytes(live);
            damaged.replace(0, 4096, QByteArray(4096, '\xff')); // the header page is gone
            WriteBytes(backup, entry("", "oddil.fdb", damaged));
        }
        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID) values (1)"), false);
        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID) values (2)"), false);
        Dialogs::takeShown();
        try {
            app->Restore(backup, false, true);
            QFAIL("the backup must be refused");
        } catch (const TTalbreckException& e) {
            if (kind == QLatin1String("newer"))
                QVERIFY2(e.Description().contains(QStringLiteral("novější verze programu")), qPrintable(e.Text()));
        }
        QCOMPARE(Dialogs::takeShown().size(), 0); // no question about an empty database
        QCOMPARE(markerRows(), 2);
        QCOMPARE(app->GetDbVersion(), (TVersion {6, 3}));
        QCOMPARE(QFile::permissions(live) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        QCOMPARE(QDir(env->dataDir()).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
    }

    // Backups and the folders made for them are private; a restored database keeps
    // the permissions of the one it replaces; a file left by an earlier restore stays.
    void permissionsAndLeftovers()
    {
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        const QString live = app->DatabaseFile();
        const QString folder = env->dataDir() + QStringLiteral("nove/zalohy");
        QVERIFY(app->Backup(folder, QStringLiteral("a.sbk"), true));
        const auto privateFile = QFile::ReadOwner | QFile::WriteOwner;
        const auto privateFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QCOMPARE(QFile::permissions(folder + QStringLiteral("/a.sbk")) & 0x7077, privateFile);
        QCOMPARE(QFile::permissions(folder) & 0x7077, privateFolder);
        QCOMPARE(QFile::permissions(env->dataDir() + QStringLiteral("nove")) & 0x7077, privateFolder);

        const QString leftover = env->dataDir() + QStringLiteral("oddil.pred-obnovou.tmp");
        WriteBytes(leftover, "data of an earlier restore");
        const auto shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup;
        QFile::setPermissions(live, shared);
        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID) values (1)"), false);
        app->Restore(folder + QStringLiteral("/a.sbk"), true, false);
        QCOMPARE(markerRows(), 0);
        QCOMPARE(QFile::permissions(live) & 0x7077, shared);
        const QStringList kept = QDir(env->dataDir()).entryList({QStringLiteral("oddil pred obnovou *.fdb")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(ReadBytes(env->dataDir() + kept[0]), QByteArray("data of an earlier restore"));

        // A name that is a path is refused.
        Dialogs::takeShown();
        QVERIFY(!app->Backup(folder, QStringLiteral("../mimo.sbk"), true));
        QVERIFY(!QFile::exists(env->dataDir() + QStringLiteral("nove/mimo.sbk")));
        QCOMPARE(Dialogs::takeShown().size(), 1);
    }

    void automaticBackupAtClose_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<int>("lastDaysAgo"); // -1: never
        QTest::addColumn<bool>("asked");
        QTest::newRow("never backed up") << "7" << -1 << true;
        QTest::newRow("interval passed") << "7" << 7 << true;
        QTest::newRow("interval not yet passed") << "7" << 6 << false;
        QTest::newRow("switched off") << "0" << -1 << false;
    }

    void automaticBackupAtClose()
    {
        QFETCH(QString, interval);
        QFETCH(int, lastDaysAgo);
        QFETCH(bool, asked);
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        app->LoadSettings(true);
        const int last = lastDaysAgo < 0 ? 0 : DayNumber(Clock::today()) - lastDaysAgo;
        app->Settings->SetValue(QStringLiteral("DB_ZalohaInterval"), interval);
        app->Settings->SetValue(QStringLiteral("DB_ZalohaDatum"), last);
        Dialogs::takeShown();
        Dialogs::setNextAnswer(TMsgResult::Yes);
        app->AutoBackupPrompt();
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), asked ? 1 : 0);
        if (!asked)
            return;
        const QString lastText = lastDaysAgo < 0 ? QStringLiteral("nikdy") : DateToText(DayNumberToDate(last));
        QCOMPARE(shown[0].text, QStringLiteral("Chcete automaticky zazálohovat data?\r\n\r\nDatum poslední zálohy: ") + lastText
                                    + QStringLiteral("\r\nInterval automatického zálohování: 7 dnů\r\n"));
        QCOMPARE(QDir(env->dataDir() + QStringLiteral("zaloha")).entryList({QStringLiteral("*.sbk")}).size(), 1);
        app->LoadSettings(false);
        QCOMPARE(app->Settings->Int(QStringLiteral("DB_ZalohaDatum")), DayNumber(Clock::today()));
    }

    // A backup that fails after the user agreed is reported, writes no file,
    // and the date of the last backup stays the one of before (in the
    // settings and in the database), so the question comes again.
    void failedAutomaticBackupKeepsTheDate()
    {
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        app->LoadSettings(true);
        const int last = DayNumber(Clock::today()) - 10;
        app->Settings->SetValue(QStringLiteral("DB_ZalohaInterval"), 7);
        app->Settings->SetValue(QStringLiteral("DB_ZalohaDatum"), last);
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("DB_ZalohaDatum"), last});
        const QString blocker = env->dataDir() + QStringLiteral("soubor");
        WriteBytes(blocker, "x");
        RegWrite(app->RegKey, QStringLiteral("bk_adresar"), blocker + QStringLiteral("/uvnitr"));
        Dialogs::takeShown();
        Dialogs::setNextAnswer(TMsgResult::Yes);
        app->AutoBackupPrompt();
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("Chcete automaticky zazálohovat data?")));
        QCOMPARE(shown[0].answer, TMsgResult::Yes);
        QCOMPARE(shown[1].kind, TMsgKind::Error);
        QVERIFY2(shown[1].text.startsWith(QStringLiteral("Při vytváření zálohy nastala chyba.")), qPrintable(shown[1].text));
        QVERIFY(QDir(env->dataDir()).entryList({QStringLiteral("*.sbk")}, QDir::Files).isEmpty());
        QCOMPARE(ReadBytes(blocker), QByteArray("x"));
        QCOMPARE(QueryInt(QStringLiteral("select cast(Hodnota as integer) from OD_Nastaveni where ID = 'DB_ZalohaDatum'")), last);
        app->LoadSettings(false);
        QCOMPARE(app->Settings->Int(QStringLiteral("DB_ZalohaDatum")), last);
        // The next start asks again.
        Dialogs::setNextAnswer(TMsgResult::No);
        app->AutoBackupPrompt();
        QCOMPARE(Dialogs::takeShown().size(), 1);
    }

    // A backup made by hand (or before a closing) is a backup too: the
    // question at the end is not asked again until the interval has passed.
    // With a password, every backup (by hand and the automatic one at the
    // end) is sealed with the keyring's password; it restores with that
    // password without asking; a plain backup of before still restores.
    void sealedBackupRestoresWithTheKeptPassword()
    {
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        app->LoadSettings(true);
        const QString folder = env->dataDir() + QStringLiteral("zaloha/");
        QVERIFY(app->Backup({}, QStringLiteral("bez-hesla.sbk"), true));
        sealWith(*app, QStringLiteral("Žluťoučký kůň 7"));
        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID, DisplayName) values (1, 'Před zálohou')"), false);

        // The automatic backup at the end is sealed too.
        app->Settings->SetValue(QStringLiteral("DB_ZalohaInterval"), 7);
        app->Settings->SetValue(QStringLiteral("DB_ZalohaDatum"), 0);
        Dialogs::setNextAnswer(TMsgResult::Yes);
        app->AutoBackupPrompt();
        const QStringList made = QDir(folder).entryList({QStringLiteral("2*.sbk")}, QDir::Files);
        QCOMPARE(made.size(), 1);
        const QString sealed = folder + made[0];
        QVERIFY(BackupCrypt::IsSealed(sealed));
        QVERIFY(!BackupCrypt::IsSealed(folder + QStringLiteral("bez-hesla.sbk")));
        // Nothing of the plain format shows through: the entry's name is not readable.
        QVERIFY(!ReadBytes(sealed).contains("oddil.fdb"));
        QCOMPARE(QFile::permissions(sealed) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(leftovers(env->dataDir()), QStringList());

        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID, DisplayName) values (2, 'Po záloze')"), false);
        Dialogs::takeShown();
        app->Restore(sealed, true, false);
        QCOMPARE(markerRows(), 1);
        QCOMPARE(Dialogs::takeShown().size(), 0); // no password asked
        QCOMPARE(leftovers(env->dataDir()), QStringList());

        // The plain backup of before the password still restores, unasked.
        app->Restore(folder + QStringLiteral("bez-hesla.sbk"), true, false);
        QCOMPARE(markerRows(), 0);
        QCOMPARE(Dialogs::takeShown().size(), 0);
    }

    // A sealed backup whose password the keyring does not hold asks for it:
    // the right one restores; a wrong one is refused in Czech and nothing is
    // restored; no answer restores nothing either.
    void sealedBackupAsksForItsPassword_data()
    {
        QTest::addColumn<QString>("kept");  // the keyring's password at the restore
        QTest::addColumn<QString>("typed"); // empty: the box is cancelled
        QTest::addColumn<QString>("refusal"); // empty: restored
        const QString wrong = QStringLiteral("Heslo zálohy není správné. Data ze zálohy nebyla obnovena a současná data zůstala beze změny.");
        const QString none = QStringLiteral("Záloha je chráněna heslem a heslo nebylo zadáno. Data ze zálohy nebyla obnovena.");
        QTest::newRow("right password typed") << "jine heslo" << "tajne-heslo" << "";
        QTest::newRow("wrong password typed") << "jine heslo" << "tajne-hesla" << wrong;
        QTest::newRow("nothing kept, wrong typed") << "" << "TAJNE-HESLO" << wrong;
        QTest::newRow("nothing kept, cancelled") << "" << "" << none;
    }

    void sealedBackupAsksForItsPassword()
    {
        QFETCH(QString, kept);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        app->LoadSettings(true);
        auto store = sealWith(*app, QStringLiteral("tajne-heslo"));
        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID) values (1)"), false);
        QVERIFY(app->Backup({}, QStringLiteral("s-heslem.sbk"), true));
        const QString sealed = env->dataDir() + QStringLiteral("zaloha/s-heslem.sbk");
        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID) values (2)"), false);

        store->secrets.remove(BackupPasswordKey());
        if (!kept.isEmpty())
            store->secrets.insert(BackupPasswordKey(), kept);
        Dialogs::takeShown();
        Dialogs::setNextInput(typed.isEmpty() ? std::nullopt : std::optional<QString>(typed));
        if (refusal.isEmpty()) {
            app->Restore(sealed, true, false);
            QCOMPARE(markerRows(), 1);
        } else {
            QCOMPARE(RaisedText([&] { app->Restore(sealed, true, false); }), refusal);
            QCOMPARE(markerRows(), 2); // the current data, connected
        }
        QCOMPARE(leftovers(env->dataDir()), QStringList());
        QVERIFY(QDir(env->dataDir()).entryList({QStringLiteral("oddil pred obnovou*")}, QDir::Files).isEmpty());
    }

    // A changed, cut or lengthened sealed backup is found before anything of
    // it is used, whatever the password.
    void changedSealedBackupIsRefused_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a byte in the middle") << "middle";
        QTest::newRow("a byte in the last message") << "end";
        QTest::newRow("the last message cut off") << "cut";
        QTest::newRow("bytes appended") << "append";
        QTest::newRow("the header alone") << "header";
    }

    void changedSealedBackupIsRefused()
    {
        QFETCH(QString, change);
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        app->LoadSettings(true);
        sealWith(*app, QStringLiteral("heslo"));
        QVERIFY(app->Backup({}, QStringLiteral("a.sbk"), true));
        const QString sealed = env->dataDir() + QStringLiteral("zaloha/a.sbk");
        QByteArray bytes = ReadBytes(sealed);
        QVERIFY(bytes.size() > 200000); // several messages
        if (change == QLatin1String("middle"))
            bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
        else if (change == QLatin1String("end"))
            bytes[bytes.size() - 3] = static_cast<char>(bytes[bytes.size() - 3] ^ 0x80);
        else if (change == QLatin1String("cut"))
            bytes.chop(bytes.size() - 100000);
        else if (change == QLatin1String("append"))
            bytes.append("navic");
        else
            bytes.truncate(40);
        WriteBytes(sealed, bytes);
        xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID) values (1)"), false);
        const QString told = RaisedText([&] { app->Restore(sealed, true, false); });
        QVERIFY2(told.startsWith(QStringLiteral("Soubor zálohy \"") + sealed + QStringLiteral("\" je poškozený.")), qPrintable(told));
        QCOMPARE(markerRows(), 1);
        QCOMPARE(leftovers(env->dataDir()), QStringList());
    }

    // Backups are to be sealed but the keyring has no password: the backup
    // fails (in Czech) and writes nothing, rather than going out plain.
    void sealedBackupWithoutAPasswordIsNotWritten()
    {
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        app->LoadSettings(true);
        sealWith(*app, QString());
        Dialogs::takeShown();
        QVERIFY(!app->Backup({}, QStringLiteral("a.sbk"), true));
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Error);
        QVERIFY2(shown[0].text.contains(QStringLiteral("heslo v klíčence systému není")), qPrintable(shown[0].text));
        QVERIFY(!QFile::exists(env->dataDir() + QStringLiteral("zaloha/a.sbk")));
        QCOMPARE(markerRows(), 0);
    }

    void everyBackupCountsAsTheLast()
    {
        env->copyTemplate();
        auto app = std::make_unique<TProjectZUNO>();
        app->LoadSettings(true);
        const int last = DayNumber(Clock::today()) - 30;
        app->Settings->SetValue(QStringLiteral("DB_ZalohaInterval"), 7);
        app->Settings->SetValue(QStringLiteral("DB_ZalohaDatum"), last);
        QVERIFY(app->Backup({}, QStringLiteral("rucne.sbk"), true));
        QCOMPARE(app->Settings->Int(QStringLiteral("DB_ZalohaDatum")), DayNumber(Clock::today()));
        QCOMPARE(QueryInt(QStringLiteral("select cast(Hodnota as integer) from OD_Nastaveni where ID = 'DB_ZalohaDatum'")),
                 DayNumber(Clock::today()));
        Dialogs::takeShown();
        app->AutoBackupPrompt();
        QVERIFY(Dialogs::takeShown().isEmpty());
    }
};

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
