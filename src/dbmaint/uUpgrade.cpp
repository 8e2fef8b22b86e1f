#include "dbmaint/uUpgrade.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uLog.h"
#include "db/FbClient.h"
#include "db/uDatabase.h"
#include "db/uDB_FB.h"
#include "db/uDB_Script.h"
#include "db/uExtract.h"
#include "db/uFileSwap.h"
#include "db/uProjectDB.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>

namespace {

// Firebird's longest name; a work table "OLD_" + name must fit.
constexpr int kMaxIdentifier = 31;

// The database's version; one that cannot be read counts as 0.0.
TVersion databaseVersion(TProjectDB* app)
{
    try {
        return app->GetDbVersion();
    } catch (const TTalbreckException&) {
        return TVersion {};
    }
}

TVersion versionOf(TDatabase& db)
{
    auto q = xSQLOpen(QStringLiteral("select * from OD_VERZE"), true, &db);
    TVersion v;
    if (q->Fetch()) {
        v.Verze = static_cast<int>(q->GetInteger(QStringLiteral("Verze")));
        v.Podverze = static_cast<int>(q->GetInteger(QStringLiteral("Podverze")));
    }
    return v;
}

QString twoDigits(int n)
{
    return ZeroPad(QString::number(n), 2);
}

QString workFile(const TProjectDB* app)
{
    return app->DataDir + app->DbName + QStringLiteral(".upgrade-nova.tmp");
}

QString sourceFile(const TProjectDB* app)
{
    return app->DataDir + app->DbName + QStringLiteral(".upgrade-stara.tmp");
}

// A second connection with the program's parameters to another database file.
void connectTo(TDatabase& db, const TProjectDB* app, const QString& file)
{
    db.DatabaseName = file;
    db.Params = app->Database->Params;
    try {
        db.Connect();
    } catch (const Firebird::FbException& e) {
        throw TTalbreckException(QStringLiteral("Chyba při připojení k databázi"), fb::Describe(e).text);
    }
}

void resetGenerators(TDatabase* db)
{
    QStringList generators;
    {
        auto q = xSQLOpen(QStringLiteral("select rdb$generator_name from rdb$generators where coalesce(rdb$system_flag, 0) = 0"),
                          true, db);
        while (q->Fetch())
            generators << q->GetText(0).trimmed();
    }
    for (const QString& generator : std::as_const(generators)) {
        // GEN_<table>_ID belongs to <table>; any other generator keeps its value.
        const QString table = generator.mid(4, generator.size() - 7);
        bool hasId = false;
        if (generator.size() > 7 && IsPlainIdentifier(generator)) {
            auto q = xSQLOpen(QStringLiteral("select count(*) as N from rdb$relation_fields where rdb$relation_name = ")
                                  + SqlQuoted(table) + QStringLiteral(" and rdb$field_name = 'ID'"),
                              true, db);
            hasId = q->Fetch() && q->GetInteger(QStringLiteral("N")) > 0;
        }
        if (!hasId) {
            WriteLog(QStringLiteral("Generátor nepatří k tabulce s ID, jeho hodnota zůstává."), LogLevel::Warn, generator);
            continue;
        }
        QString value = QStringLiteral("0");
        {
            auto q = xSQLOpen(QStringLiteral("select Max(ID) as Pocet from ") + table, true, db);
            if (q->Fetch() && !q->IsNull(QStringLiteral("Pocet")))
                value = q->GetText(QStringLiteral("Pocet"));
        }
        xSQLOpen(QStringLiteral("SET GENERATOR ") + generator + QStringLiteral(" TO ") + value, false, db);
    }
}

// The marker's "name=value" lines.
QHash<QString, QString> readMarker(const QString& file)
{
    QHash<QString, QString> values;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return values;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}

} // namespace

std::function<void(const QString&)>& TUpgrader::StepHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

QString TUpgrader::MarkerFile(const TProjectDB* app)
{
    return app->DataDir + app->DbName + QStringLiteral(".upgrade");
}

TUpgrader::TUpgrader(TProjectDB* app, TUpgradeMode mode)
    : m_app(app)
    , m_mode(mode)
{
}

TUpgrader::~TUpgrader() = default;

void TUpgrader::progress(const QString& line)
{
    WriteLog(QStringLiteral("Upgrade databaze: ") + line, LogLevel::Debug);
    if (Progress)
        Progress(line);
}

void TUpgrader::step(const QString& name)
{
    if (StepHook())
        StepHook()(name);
}

void TUpgrader::writeMarker(const QString& stage, const TVersion& old, const QString& kept)
{
    QFile f(MarkerFile(m_app));
    const QByteArray text = (QStringLiteral("stage=") + stage + QStringLiteral("\nmode=") + QString::number(m_mode)
                             + QStringLiteral("\nold=") + VersionToText(old) + QStringLiteral("\nprogram=")
                             + VersionToText(m_app->SchemaVersion) + QStringLiteral("\nkept=") + kept + QLatin1Char('\n'))
                                .toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size() || !f.flush())
        throw TTalbreckException(QStringLiteral("Soubor \"") + f.fileName() + QStringLiteral("\" nelze zapsat."), f.errorString());
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

bool TUpgrader::Run()
{
    m_backup.clear();
    const TVersion program = m_app->SchemaVersion;
    const TVersion old = databaseVersion(m_app);
    bool ok = false;
    try {
        progress(m_mode == umEmpty ? QStringLiteral("Otevření prázdné databáze verze: ") + VersionToText(program)
                                   : QStringLiteral("Převod databáze na verzi: ") + VersionToText(program));
        progress(QStringLiteral("Verze aktuální databáze: ") + VersionToText(old));
        if (makeBackup()) {
            switch (m_mode) {
            case umConversion: convert(old); break;
            case umProcedures: runProcedures(old); break;
            case umEmpty:
                buildEmpty(old);
                progress(QStringLiteral("Stará databáze byla úspěšně nahrazena novou prázdnou databází."));
                break;
            case umNothing: break;
            }
            const TVersion now = m_app->GetDbVersion();
            if (now != program)
                throw TTalbreckException(QStringLiteral("Verze databáze po převodu nesouhlasí s očekávanou verzí."),
                                         QStringLiteral("verze po převodu: ") + VersionToText(now)
                                             + QStringLiteral(", očekávaná verze: ") + VersionToText(program));
            ok = true;
        }
    } catch (const TUpgradeKilled&) {
        throw;
    } catch (const TTalbreckException& e) {
        failed(e.Text());
    } catch (const std::exception& e) {
        failed(QString::fromLocal8Bit(e.what()));
    }
    ensureConnected();
    return ok;
}

bool TUpgrader::makeBackup()
{
    progress(QStringLiteral("Zálohuji současnou databázi."));
    const QString name = TProjectDB::BackupStamp() + QStringLiteral(" upgrade ") + VersionToText(m_app->SchemaVersion)
        + QStringLiteral(".sbk");
    if (m_app->Backup(QString(), name, true)) {
        m_backup = m_app->DefaultBackupFolder() + name;
        return true;
    }
    // The failure has been shown. Without a backup a failed step could not be undone.
    if (MessageDlg(QStringLiteral("Zálohu databáze se nepodařilo vytvořit. Když se aktualizace nepovede, nebude možné "
                                  "databázi obnovit ze zálohy.\r\n\r\nChcete přesto pokračovat v aktualizaci databáze?"),
                   TMsgKind::Warning, TMsgButtons::YesNo)
        == TMsgResult::Yes) {
        progress(QStringLiteral("Aktualizace pokračuje bez zálohy."));
        return true;
    }
    progress(QStringLiteral("Aktualizace databáze byla přerušena, databáze zůstala beze změny."));
    return false;
}

void TUpgrader::openWork(TDatabase& work)
{
    const QString empty = m_app->DataDir + QStringLiteral("upgrade/") + m_app->DbName + QStringLiteral(".fdb");
    const QString copyError = QStringLiteral("Soubor \"") + empty + QStringLiteral("\" nelze zkopírovat.");
    if (!QFileInfo(empty).isFile())
        throw TTalbreckException(copyError, QStringLiteral("Soubor neexistuje."));
    m_work = workFile(m_app);
    try {
        FileSwap::PrivateCopy(empty, m_work);
    } catch (const TTalbreckException& e) {
        throw TTalbreckException(copyError, e.Description());
    }
    connectTo(work, m_app, m_work);
    checkVersion(work, false);
}

void TUpgrader::checkVersion(TDatabase& db, bool after)
{
    const TVersion v = versionOf(db);
    if (v == m_app->SchemaVersion)
        return;
    if (after)
        throw TTalbreckException(QStringLiteral("Verze databáze po převodu nesouhlasí s očekávanou verzí."),
                                 QStringLiteral("verze po převodu: ") + VersionToText(v) + QStringLiteral(", očekávaná verze: ")
                                     + VersionToText(m_app->SchemaVersion));
    throw TTalbreckException(QStringLiteral("Nová databáze není požadovaná verze. Verze databáze: ") + QString::number(v.Verze)
                             + QLatin1Char('.') + QString::number(v.Podverze));
}

void TUpgrader::convert(const TVersion& old)
{
    const TVersion program = m_app->SchemaVersion;
    const QString stem = m_app->DataDir + QStringLiteral("upgrade/") + twoDigits(program.Verze) + QLatin1Char('-')
        + twoDigits(old.Verze);
    const QString script = stem + QStringLiteral(".sql");
    const QString before = stem + QStringLiteral(" before.sql");
    const QString after = stem + QStringLiteral(" after.sql");
    if (!QFileInfo::exists(script))
        throw TTalbreckException(QStringLiteral("Nenalezen skript pro převod databáze z verze ") + VersionToText(old)
                                 + QStringLiteral(" na verzi ") + VersionToText(program));
    if (!m_app->Embedded)
        throw TTalbreckException(QStringLiteral("Databázi na serveru nelze nahradit."),
                                 QStringLiteral("Databázi je třeba převést nebo vyměnit na serveru."));

    // The old data are read from a copy: the before script changes only the copy.
    writeMarker(QStringLiteral("building"), old);
    step(QStringLiteral("copy"));
    m_source = sourceFile(m_app);
    m_app->Disconnect();
    FileSwap::PrivateCopy(m_app->DatabaseFile(), m_source);
    m_app->Connect();
    QStringList creates;
    QStringList drops;
    QStringList inserts;
    {
        TDatabase source;
        connectTo(source, m_app, m_source);
        if (QFileInfo::exists(before)) {
            progress(QStringLiteral("Úprava databáze před vytažením dat."));
            ExecScriptFile(before, &source);
        }
        progress(QStringLiteral("Vytažení dat ze staré databáze."));
        step(QStringLiteral("extract"));
        for (const QString& table : UserTables(&source)) {
            const QString work = QStringLiteral("OLD_") + table;
            if (work.size() > kMaxIdentifier)
                throw TTalbreckException(QStringLiteral("Tabulku \"") + table + QStringLiteral("\" nelze převést."),
                                         QStringLiteral("Název pracovní tabulky \"") + work + QStringLiteral("\" je příliš dlouhý."));
            const QString ddl = TableDDL(table, work, &source);
            WriteLog(ddl, LogLevel::Debug);
            creates << ddl;
            drops << QStringLiteral("drop table ") + work + QLatin1Char(';');
            inserts << TableInserts(table, work, &source);
        }
    }
    QFile::remove(m_source);
    m_source.clear();

    progress(QStringLiteral("Otevření nového formátu databáze."));
    step(QStringLiteral("new"));
    TDatabase work;
    openWork(work);

    // The work tables and their rows go in within one transaction each: a
    // commit for each of many thousand rows would make a large conversion
    // crawl, and an error that shows only at the commit is not lost.
    progress(QStringLiteral("Vytvoření pracovních tabulek."));
    step(QStringLiteral("tables"));
    {
        TTransactionScope tx(&work);
        for (const QString& statement : std::as_const(creates))
            xSQLOpen(statement, false, &work);
        tx.Commit();
    }
    progress(QStringLiteral("Zápis dat do pracovních tabulek."));
    step(QStringLiteral("rows"));
    {
        TTransactionScope tx(&work);
        for (const QString& statement : std::as_const(inserts))
            xSQLOpen(statement, false, &work);
        tx.Commit();
    }
    progress(QStringLiteral("Převod dat na novou strukturu."));
    step(QStringLiteral("script"));
    ExecScriptFile(script, &work);
    progress(QStringLiteral("Přepočítání hodnot generátorů."));
    step(QStringLiteral("generators"));
    resetGenerators(&work);
    if (QFileInfo::exists(after)) {
        progress(QStringLiteral("Úprava databáze po převodu dat."));
        step(QStringLiteral("after"));
        ExecScriptFile(after, &work);
    }
    progress(QStringLiteral("Vymazání pomocných tabulek."));
    step(QStringLiteral("drop"));
    // A new connection, so that nothing holds the work tables any more.
    work.Disconnect();
    work.Connect();
    // A work table that stays behind harms nothing: its failure is only logged.
    for (const QString& drop : std::as_const(drops)) {
        try {
            xSQLOpen(drop, false, &work);
        } catch (const TTalbreckException& e) {
            WriteLog(e.Text(), LogLevel::Warn);
        }
    }
    checkVersion(work, true);
    work.Disconnect();
    swapIn(old, true);
    progress(QStringLiteral("Převod databáze byl úspěšně dokončen."));
}

void TUpgrader::runProcedures(const TVersion& old)
{
    progress(QStringLiteral("Úprava databáze."));
    if (!m_app->Embedded) {
        // A server's database is changed where it is.
        ExecScriptFile(m_app->DataDir + QStringLiteral("upgrade/proc.sql"));
    } else {
        writeMarker(QStringLiteral("building"), old);
        m_work = workFile(m_app);
        m_app->Disconnect();
        FileSwap::PrivateCopy(m_app->DatabaseFile(), m_work);
        m_app->Connect();
        TDatabase work;
        connectTo(work, m_app, m_work);
        step(QStringLiteral("script"));
        ExecScriptFile(m_app->DataDir + QStringLiteral("upgrade/proc.sql"), &work);
        checkVersion(work, true);
        work.Disconnect();
        swapIn(old, false);
    }
    progress(QStringLiteral("Převod databáze byl úspěšně dokončen."));
}

void TUpgrader::buildEmpty(const TVersion& old)
{
    progress(QStringLiteral("Otevření nového formátu databáze."));
    if (!m_app->Embedded)
        throw TTalbreckException(QStringLiteral("Databázi na serveru nelze nahradit."),
                                 QStringLiteral("Databázi je třeba převést nebo vyměnit na serveru."));
    writeMarker(QStringLiteral("building"), old);
    step(QStringLiteral("new"));
    TDatabase work;
    openWork(work);
    work.Disconnect();
    swapIn(old, true);
}

void TUpgrader::swapIn(const TVersion& old, bool keepOld)
{
    const QString live = m_app->DatabaseFile();
    const QString kept = FileSwap::FreeName(m_app->DataDir + m_app->DbName + QLatin1Char(' ') + VersionToText(old)
                                            + QStringLiteral(".fdb"));
    writeMarker(QStringLiteral("swapping"), old, kept);
    step(QStringLiteral("swap"));
    m_app->Disconnect();
    FileSwap::Replace(live, m_work, kept);
    m_work.clear();
    try {
        step(QStringLiteral("swapped"));
        m_app->Connect();
        const TVersion v = m_app->GetDbVersion();
        if (v != m_app->SchemaVersion)
            throw TTalbreckException(QStringLiteral("Nová databáze není požadovaná verze. Verze databáze: ")
                                     + QString::number(v.Verze) + QLatin1Char('.') + QString::number(v.Podverze));
    } catch (const TUpgradeKilled&) {
        throw;
    } catch (...) {
        m_app->Disconnect();
        if (FileSwap::PutBack(kept, live))
            progress(QStringLiteral("Původní databáze byla vrácena na místo."));
        else
            WriteLog(QStringLiteral("Původní databázi nelze vrátit na místo."), LogLevel::Error, kept);
        throw;
    }
    if (!keepOld)
        QFile::remove(kept);
    QFile::remove(MarkerFile(m_app));
}

void TUpgrader::removeTemporaries()
{
    if (!m_source.isEmpty())
        QFile::remove(m_source);
    if (!m_work.isEmpty())
        QFile::remove(m_work);
    m_source.clear();
    m_work.clear();
    QFile::remove(MarkerFile(m_app));
}

void TUpgrader::failed(const QString& errorText)
{
    progress(QStringLiteral("Při aktualizaci databáze došlo k chybě."));
    WriteLog(errorText, LogLevel::Error);
    // The database in place is the one from before: the new one never took its name.
    const bool started = !m_work.isEmpty();
    const QString unfinished = m_work;
    ensureConnected();
    const QString description = QStringLiteral("\r\n\r\nPopis chyby: \r\n") + errorText;
    if (!m_backup.isEmpty() && QFileInfo::exists(m_backup)) {
        removeTemporaries();
        if (MessageDlg(QStringLiteral("Při aktualizaci databáze došlo k chybě. \r\nChcete obnovit databázi do stavu před převodem "
                                      "na novou verzi?")
                           + description,
                       TMsgKind::Error, TMsgButtons::YesNo)
            == TMsgResult::Yes) {
            try {
                m_app->Restore(m_backup, false, false);
                progress(QStringLiteral("Databáze byla obnovena ze zálohy."));
            } catch (const TTalbreckException& e) {
                WriteLog(e.Text(), LogLevel::Error);
                ShowError(e.Text());
            } catch (const std::exception& e) {
                ShowError(QString::fromLocal8Bit(e.what()));
            }
        }
    } else if (started) {
        // No backup: the database from before is in place; the unfinished one may be kept for a look.
        if (MessageDlg(QStringLiteral("Při aktualizaci databáze došlo k chybě. \r\nZáloha databáze neexistuje. Chcete vrátit "
                                      "původní databázi?")
                           + description,
                       TMsgKind::Error, TMsgButtons::YesNo)
            != TMsgResult::Yes
            && QFileInfo::exists(unfinished)) {
            const QString keep = FileSwap::FreeName(m_app->DataDir + m_app->DbName + QLatin1Char(' ')
                                                    + VersionToText(m_app->SchemaVersion) + QStringLiteral(" nedokončený převod.fdb"));
            if (QFile::rename(unfinished, keep)) {
                m_work.clear();
                progress(QStringLiteral("Nedokončený převod je uložen v souboru \"") + keep + QStringLiteral("\"."));
            }
        }
        removeTemporaries();
        progress(QStringLiteral("Původní databáze zůstala na místě."));
    } else {
        removeTemporaries();
        MessageDlg(QStringLiteral("Při aktualizaci databáze došlo k chybě.") + description, TMsgKind::Error);
    }
    ensureConnected();
}

void TUpgrader::ensureConnected()
{
    if (m_app->Database->Connected())
        return;
    try {
        m_app->Connect();
        return;
    } catch (const TTalbreckException& e) {
        WriteLog(e.Text(), LogLevel::Error);
    }
    ShowError(QStringLiteral("Aplikace se nemůže připojit k databázi \"") + m_app->DatabaseFile() + QStringLiteral("\"."));
}

TUpgradeMode TUpgrader::ResumeInterrupted(TProjectDB* app)
{
    const QString marker = MarkerFile(app);
    if (!QFileInfo::exists(marker))
        return umNothing;
    const QHash<QString, QString> values = readMarker(marker);
    const QString stage = values.value(QStringLiteral("stage"));
    const QString kept = values.value(QStringLiteral("kept"));
    const auto mode = static_cast<TUpgradeMode>(values.value(QStringLiteral("mode")).toInt());
    const QString live = app->DatabaseFile();
    const QString work = workFile(app);
    WriteLog(QStringLiteral("Nalezena přerušená aktualizace databáze."), LogLevel::Warn, stage);

    const bool swapped = stage == QLatin1String("swapping") && !kept.isEmpty() && QFileInfo::exists(kept)
        && !QFileInfo::exists(work) && !FileSwap::SameFile(kept, live);
    const bool complete = stage == QLatin1String("swapping") && (swapped || QFileInfo::exists(work));
    const bool finish = MessageDlg(QStringLiteral("Aktualizace databáze na verzi ") + values.value(QStringLiteral("program"))
                                       + QStringLiteral(" byla přerušena (verze původní databáze: ")
                                       + values.value(QStringLiteral("old"))
                                       + QStringLiteral(").\r\n\r\nChcete aktualizaci dokončit?\r\n\r\nAno - dokončit aktualizaci\r\n"
                                                        "Ne - vrátit databázi do stavu před aktualizací"),
                                   TMsgKind::Warning, TMsgButtons::YesNo)
        == TMsgResult::Yes;

    TUpgradeMode again = umNothing;
    app->Disconnect();
    if (complete && finish) {
        // The new database was whole: it takes the live name (unless it has already).
        if (!swapped) {
            if (QFileInfo::exists(kept) && FileSwap::SameFile(kept, live))
                QFile::remove(kept);
            try {
                FileSwap::Replace(live, work, FileSwap::FreeName(kept));
            } catch (const TTalbreckException& e) {
                WriteLog(e.Text(), LogLevel::Error);
            }
        }
        if (mode == umProcedures && QFileInfo::exists(kept) && !FileSwap::SameFile(kept, live))
            QFile::remove(kept);
    } else if (swapped) {
        // Back to the database of before.
        if (!FileSwap::PutBack(kept, live))
            WriteLog(QStringLiteral("Původní databázi nelze vrátit na místo."), LogLevel::Error, kept);
    } else {
        // The live file is the database of before; what was being built goes.
        if (!kept.isEmpty() && QFileInfo::exists(kept) && FileSwap::SameFile(kept, live))
            QFile::remove(kept);
        if (finish)
            again = mode;
    }
    QFile::remove(work);
    QFile::remove(sourceFile(app));
    QFile::remove(marker);
    app->Connect();
    return again;
}
