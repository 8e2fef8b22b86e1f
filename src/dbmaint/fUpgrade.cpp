#include "dbmaint/fUpgrade.h"
#include "ui_fUpgrade.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "ui/uGUI.h"
#include "core/uLog.h"
#include "db/uProjectDB.h"

#include <QApplication>

namespace {

// The database's version; one that cannot be read counts as 0.0.
TVersion databaseVersion(TProjectDB* app)
{
    try {
        return app->GetDbVersion();
    } catch (const TTalbreckException&) {
        return TVersion {};
    }
}

} // namespace

TfrmUpgrade::TfrmUpgrade(TProjectDB* app, TUpgradeMode mode, QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmUpgrade>())
    , m_upgrader(app, mode)
    , m_mode(mode)
{
    ui->setupUi(this);
    ui->STitle1->SetCaption(windowTitle());
    m_upgrader.Progress = [this](const QString& line) { progress(line); };
}

TfrmUpgrade::~TfrmUpgrade() = default;

void TfrmUpgrade::progress(const QString& line)
{
    ui->memLog->appendPlainText(line);
    // The work runs without an event loop: the line is painted at once.
    if (isVisible())
        repaint();
}

bool TfrmUpgrade::Run()
{
    TWaitCursor busy;
    ui->cmdOK->setEnabled(false);
    ui->memLog->clear();
    bool ok = false;
    try {
        ok = m_upgrader.Run();
    } catch (...) {
        ui->cmdOK->setEnabled(true);
        throw;
    }
    ui->cmdOK->setEnabled(true);
    return ok;
}

// ---------------------------------------------------------------- version check

namespace {

int runWindow(TProjectDB* app, TUpgradeMode mode)
{
    TfrmUpgrade window(app, mode, QApplication::activeWindow());
    if (Dialogs::testMode()) {
        window.Run();
        return mrOK; // as the user closing it with OK
    }
    window.setWindowModality(Qt::ApplicationModal);
    window.show();
    window.Run();
    return window.ShowModal();
}

} // namespace

int CheckVersion(TProjectDB* app, bool upgradable)
{
    if (const TUpgradeMode again = TUpgrader::ResumeInterrupted(app); again != umNothing) {
        const int result = runWindow(app, again);
        WriteLog(QStringLiteral("Verze databáze: ") + VersionToText(databaseVersion(app)), LogLevel::Debug);
        return result;
    }
    const TVersion program = app->SchemaVersion;
    const TVersion db = databaseVersion(app);
    const QString versions = QStringLiteral("Verze Vaší databáze: ") + VersionToText(db) + QStringLiteral("\r\n")
        + QStringLiteral("Verze databáze podporovaná programem: ") + VersionToText(program) + QStringLiteral("\r\n\r\n");

    TUpgradeMode mode = umNothing;
    if (db > program) {
        const QString text = QStringLiteral("Databáze je novější než program. \r\nTato verze programu neumí s touto verzí databáze "
                                            "pracovat.\r\n\r\nVerze databáze: ")
            + VersionToText(db) + QStringLiteral("\r\n") + QStringLiteral("Verze databáze podporovaná programem: ")
            + VersionToText(program) + QStringLiteral("\r\n\r\nChcete ukončit program?\r\n\r\nAno - ukončit program\r\n"
                                                      "Ne - otevřít prázdnou databázi");
        if (MessageDlg(text, TMsgKind::Error, TMsgButtons::YesNo) == TMsgResult::Yes)
            throw TAppTerminate(0);
        mode = umEmpty;
    } else if (db.Verze < program.Verze) {
        mode = umConversion;
    } else if (db.Podverze < program.Podverze) {
        mode = umProcedures;
    }

    const QString older = QStringLiteral("Aplikace nalezla starou verzi databáze, pravděpodobně jste nainstaloval(a) novou verzi "
                                         "aplikace. \r\n\r\n")
        + versions;
    if ((mode == umConversion || mode == umProcedures) && upgradable) {
        switch (MessageDlg(older + QStringLiteral("Chcete převést data do nové verze databáze nebo otevřít prázdnou databázi?"
                                                  "\r\n\r\nAno - převést data ze staré verze\r\nNe - otevřít prázdnou databázi"),
                           TMsgKind::Confirmation, TMsgButtons::YesNoCancel)) {
        case TMsgResult::Yes: break;
        case TMsgResult::No: mode = umEmpty; break;
        default: throw TAppTerminate(0);
        }
    } else if (mode == umConversion || mode == umProcedures) {
        if (MessageDlg(older + QStringLiteral("Vaše databáze je z testovací verze aplikace, data proto nelze převést do nové verze "
                                              "databáze.\r\nChcete otevřít prázdnou databázi?\r\n\r\nAno - otevřít prázdnou "
                                              "databázi\r\nNe - ukončit aplikaci"),
                       TMsgKind::Warning, TMsgButtons::YesNo)
            != TMsgResult::Yes)
            throw TAppTerminate(0);
        mode = umEmpty;
    }

    const int result = mode == umNothing ? 0 : runWindow(app, mode);
    WriteLog(QStringLiteral("Verze databáze: ") + VersionToText(databaseVersion(app)), LogLevel::Debug);
    return result;
}

int DeleteAllData(TProjectDB* app)
{
    if (MessageDlg(QStringLiteral("Chcete nenávratně vymazat všechna data z aplikace?"), TMsgKind::Warning, TMsgButtons::YesNoDefaultNo)
        != TMsgResult::Yes)
        return 0;
    const int result = runWindow(app, umEmpty);
    WriteLog(QStringLiteral("Otevreni ciste db (vymazani vsech dat): ") + VersionToText(databaseVersion(app)), LogLevel::Debug);
    return result;
}
