#pragma once

#include "dbmaint/uUpgrade.h"
#include "ui/SForm.h"

#include <memory>

class TProjectDB;
namespace Ui { class TfrmUpgrade; }

// "Aktualizace databáze": shows the work of a TUpgrader (the conversion,
// the procedures or the empty database), each step a line of its log.
class TfrmUpgrade : public TSForm
{
    Q_OBJECT

public:
    TfrmUpgrade(TProjectDB* app, TUpgradeMode mode, QWidget* parent = nullptr);
    ~TfrmUpgrade() override;

    // Runs the work once, whether the window is shown or not, and enables OK.
    // True when it completed and the database has the program's version.
    bool Run();
    TUpgradeMode Mode() const { return m_mode; }

private:
    void progress(const QString& line);

    std::unique_ptr<Ui::TfrmUpgrade> ui;
    TUpgrader m_upgrader;
    TUpgradeMode m_mode;
};

// The version check at start. An upgrade that was interrupted is offered to
// be finished or rolled back first (TUpgrader::ResumeInterrupted). Compares
// the database's version with the
// program's; a newer database, an older one or one of a test build is put
// to the user, and the upgrade window runs in the mode chosen. Returns the
// window's modal result (mrOK), or 0 when nothing was done. Throws
// TAppTerminate(0) when the user chooses to end the program.
int CheckVersion(TProjectDB* app, bool upgradable);

// "Smazat všechna data ...": after the user confirms, replaces the database by
// the empty one of the program's version; the previous file stays beside it
// under its version's name. Returns mrOK when the window closed with OK, 0
// when the user declined.
int DeleteAllData(TProjectDB* app);
