#pragma once

#include "core/uSystem.h"

#include <QString>
#include <functional>

class TDatabase;
class TProjectDB;

// What an upgrade does: convert the data of an older major version into the
// empty database of the program's version, bring the procedures of an older
// minor version up to date, or put the empty database in place.
enum TUpgradeMode : int { umNothing = 0, umConversion = 1, umProcedures = 2, umEmpty = 3 };

// Brings the database to the program's schema version (SchemaVersion of the
// application object), each step a line of progress. It backs the database
// up first and builds the new database under a temporary name beside the
// live one; only a complete new database with the right version takes the
// live name, in one step, and the old file stays beside it under its
// version's name. Until then a marker file tells the next start that an
// upgrade was under way (ResumeInterrupted). Questions go through Dialogs.
class TUpgrader
{
public:
    TUpgrader(TProjectDB* app, TUpgradeMode mode);
    ~TUpgrader();

    // Told each line of progress.
    std::function<void(const QString& line)> Progress;

    // Runs the work once. True when it completed and the database has the
    // program's version. A failure is reported to the user; the program is
    // left connected to a whole database in any case.
    bool Run();
    TUpgradeMode Mode() const { return m_mode; }

    // Called with the name of each step of the work before it runs ("copy",
    // "extract", "new", "tables", "rows", "script", "generators", "after",
    // "drop", "swap", "swapped"); a test stops the work there by throwing
    // TUpgradeKilled, which leaves everything as a killed process would.
    static std::function<void(const QString& step)>& StepHook();

    // The marker of an upgrade under way: DataDir + DbName + ".upgrade".
    static QString MarkerFile(const TProjectDB* app);
    // At start: when an upgrade was interrupted, tells the user and either
    // finishes it (returns the mode to run again, or umNothing when the new
    // database was complete and is now in place) or rolls it back to the
    // database of before (umNothing). Without a marker: umNothing, nothing asked.
    static TUpgradeMode ResumeInterrupted(TProjectDB* app);

private:
    void progress(const QString& line);
    void step(const QString& name);
    bool makeBackup();
    void convert(const TVersion& old);
    void runProcedures(const TVersion& old);
    void buildEmpty(const TVersion& old);
    void openWork(TDatabase& work);
    // The version of the new database: the empty one as copied, or the converted one (after).
    void checkVersion(TDatabase& db, bool after);
    void swapIn(const TVersion& old, bool keepOld);
    void writeMarker(const QString& stage, const TVersion& old, const QString& kept = {});
    void removeTemporaries();
    void failed(const QString& errorText);
    void ensureConnected();

    TProjectDB* m_app;
    TUpgradeMode m_mode;
    QString m_backup;   // the backup made first; empty when there is none
    QString m_work;     // the new database while it is being built
    QString m_source;   // the copy of the old database the data are read from
};

// Thrown only by a test's step hook: the work stops as if the process had been killed.
struct TUpgradeKilled
{
};
