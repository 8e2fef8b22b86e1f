#include "shell/uProjectZUNO.h"

#include "reports/uPrint.h"
#include "ui/uModules.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uLog.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "db/uSeal.h"
#include "db/uReadScope.h"
#include "dbmaint/fUpgrade.h"
#include "mail/uBackupPassword.h"
#include "mail/uSecretStore.h"

TProjectZUNO* App()
{
    return dynamic_cast<TProjectZUNO*>(Project());
}

QDate CombineDayMonthYear(const QDate& dayMonth, int year)
{
    const int day = std::min(dayMonth.day(), QDate(year, dayMonth.month(), 1).daysInMonth());
    return QDate(year, dayMonth.month(), day);
}

namespace {

// The working date in the current bookkeeping year: the stored one when it
// lies in that year, else today when today does, else the year's first day
// (a year ahead) or last day (a year gone by).
QDate WorkingDateInYear(const QDate& stored, const QDate& today, int year)
{
    if (stored.isValid() && stored.year() == year)
        return stored;
    if (today.year() == year)
        return today;
    return year > today.year() ? QDate(year, 1, 1) : QDate(year, 12, 31);
}

} // namespace

TProjectZUNO::TProjectZUNO()
    : QObject(nullptr)
    , TProjectDB(QStringLiteral("ZUNO"), true, true, QString(), QStringLiteral("oddil"), QString())
    , Settings(std::make_unique<TColl>())
{
    SchemaVersion = {6, 3}; // the schema this program works with
    Modules().Provide<TPrintService>(QStringLiteral("Print"), QString(),
                                     [this](QWidget* owner, TReportDataList dataSets, const QString& reportName) {
                                         return PrintReport(owner, std::move(dataSets), {}, reportName);
                                     });
    // Printing with the report window's year chooser: the module's refill
    // rebuilds its data sets for the year and date chosen.
    Modules().Provide<TPrintByYearService>(
        QStringLiteral("PrintByYear"), QString(),
        [this](QWidget* owner, TReportDataList dataSets, const QString& reportName, TReportYearRefill refill, const QDate& year,
               const QDate& date) {
            ReportsApi().presetReportFilter(year.isValid() ? year : QDate(ReportYear(), 1, 1), date.isValid() ? date : ReportDate());
            TReportVariablesCallback callback = [refill = std::move(refill)](TReportEngine&, TReportDataList& sets, const QDate& y,
                                                                             const QDate& d) {
                if (refill)
                    refill(sets, y, d);
            };
            return PrintReport(owner, std::move(dataSets), std::move(callback), reportName);
        });
    // Printing with the window's own report variables.
    Modules().Provide<TPrintWithVariablesService>(
        QStringLiteral("PrintWithVariables"), QString(),
        [this](QWidget* owner, TReportDataList dataSets, const QString& reportName, const TWindowReportVariables& variables) {
            return PrintReport(owner, std::move(dataSets), {}, reportName, nullptr, nullptr, variables);
        });
}

TProjectZUNO::~TProjectZUNO()
{
    Modules().Withdraw(QStringLiteral("Print"));
    Modules().Withdraw(QStringLiteral("PrintByYear"));
    Modules().Withdraw(QStringLiteral("PrintWithVariables"));
    if (ReportsLoaded())
        ReportsApi().releaseReportWindow();
}

bool TProjectZUNO::CheckVersion(bool upgradable)
{
    return ::CheckVersion(this, upgradable) == mrOK;
}

void TProjectZUNO::Restore(const QString& file, bool silent, bool checkVersion)
{
    TProjectDB::Restore(file, silent, checkVersion);
    LoadSettings(true);
}

void TProjectZUNO::LoadSettings(bool atStart)
{
    auto fresh = std::make_unique<TColl>();
    auto currentYear = [](const QString& procedure) {
        auto q = xProcOpen(procedure, true);
        return q->Fetch() ? q->GetValue(QStringLiteral("Rok")) : Null;
    };
    {
        TReadScope reads; // the settings and the current years in one transaction
        fresh->Load();
        RokPD = currentYear(QStringLiteral("PD_ROK_AKTUALNI"));
        RokPU = currentYear(QStringLiteral("PU_ROK_AKTUALNI"));
        reads.Commit();
    }
    Settings = std::move(fresh);

    Q_EMIT SettingsLoaded();
    Modules().NotifyChanged(QStringLiteral("settings"));

    if (atStart) {
        Q_EMIT WindowStateWanted(Settings->Is(QStringLiteral("APP_WindowState"), 1));
        // The working date becomes today, written only when it is not
        // today already (a second start of the day writes nothing).
        const int today = DayNumber(Clock::today());
        if (Settings->Is(QStringLiteral("PU_AktDatum_Start"), 1) && !Settings->Is(QStringLiteral("PU_AktDatum"), today)) {
            Settings->SetValue(QStringLiteral("PU_AktDatum"), today);
            xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("PU_AktDatum"), today});
        }
    }

    // First run: a module switched on without a year. A cancelled year window
    // ends the program only at start; later the module stays on and the year
    // can be created whenever the user wishes.
    // The year windows are services of the tax records ("CreateFirstTaxYear")
    // and of the bookkeeping ("CreateFirstBookkeepingYear"): true when a year
    // was created. Without the module nothing more is offered.
    auto firstRun = [this, atStart](bool on, const QVariant& year, const QString& text, const QString& service) {
        if (!on || !VarIsNull(year))
            return;
        ShowInfo(text);
        const auto window = Modules().Find<bool()>(service);
        if (window && !window() && atStart)
            Q_EMIT QuitRequested();
    };
    firstRun(ModuleJU(), RokPD, QStringLiteral("V daňové evidenci není založen rok. Pravděpodobně spouštíte aplikaci poprvé."),
             QStringLiteral("CreateFirstTaxYear"));
    firstRun(ModulePU(), RokPU, QStringLiteral("V účetnictví není založen rok. Pravděpodobně spouštíte aplikaci poprvé."),
             QStringLiteral("CreateFirstBookkeepingYear"));
}

void TProjectZUNO::SaveSettings()
{
    Settings->Save();
}

QString TProjectZUNO::VersionLabel() const
{
    const QString note = Settings->Text(QStringLiteral("DB_VerzeDovetek"));
    return note.isEmpty() ? VersionText() : VersionText() + QLatin1Char(' ') + note;
}

QDate TProjectZUNO::BookkeepingDate() const
{
    const QDate stored = DayNumberToDate(Settings->Int(QStringLiteral("PU_AktDatum")));
    const QDate today = Clock::today();
    if (VarIsNull(RokPU))
        return CombineDayMonthYear(stored, today.year());
    return WorkingDateInYear(stored, today, RokPU.toInt());
}

int TProjectZUNO::ReportYear() const
{
    if (ModulePU() && !VarIsNull(RokPU))
        return RokPU.toInt();
    if (ModuleJU() && !ModulePU() && !VarIsNull(RokPD))
        return RokPD.toInt();
    return Clock::today().year();
}

QDate TProjectZUNO::ReportDate() const
{
    if (ModulePU())
        return BookkeepingDate();
    return Clock::today();
}

void TProjectZUNO::AutoBackupPrompt()
{
    const QString interval = Settings->Text(QStringLiteral("DB_ZalohaInterval")).trimmed();
    if (interval == QLatin1String("0"))
        return;
    const int last = Settings->Int(QStringLiteral("DB_ZalohaDatum"));
    const int days = DayNumber(Clock::today()) - last;
    if (days < Settings->Int(QStringLiteral("DB_ZalohaInterval")))
        return;
    const QString lastText = last == 0 ? QStringLiteral("nikdy") : DateToText(DayNumberToDate(last));
    if (!Confirm(QStringLiteral("Chcete automaticky zazálohovat data?\r\n\r\nDatum poslední zálohy: ") + lastText
                 + QStringLiteral("\r\nInterval automatického zálohování: ") + interval + QStringLiteral(" dnů\r\n")))
        return;
    if (!Backup(QString(), QString(), true))
        return; // the failure has been shown; the date stays
    WriteLog(QStringLiteral("Automatická záloha."), LogLevel::Info);
}

void TProjectZUNO::BackupMade()
{
    // Every backup counts, whoever made it: the question of the automatic
    // backup says when the data were saved last.
    const int today = DayNumber(Clock::today());
    Settings->SetValue(QStringLiteral("DB_ZalohaDatum"), today);
    xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("DB_ZalohaDatum"), today});
    CheckSealsAfterBackup();
}

void TProjectZUNO::CheckSealsAfterBackup()
{
    // The seals of the closed years are checked with every backup: a backup
    // of books changed around the program should not pass unnoticed. A
    // database of an older schema (a backup before its upgrade) has no seals.
    QList<TSealFinding> findings;
    try {
        findings = CheckSeals();
    } catch (const TTalbreckException& e) {
        WriteLog(QStringLiteral("Pečeti uzavřených roků nelze ověřit."), LogLevel::Info, e.Text());
        return;
    }
    if (!SealsBroken(findings))
        return;
    QStringList lines;
    for (const TSealFinding& f : findings)
        if (f.Broken())
            lines << f.Text();
    WriteLog(QStringLiteral("Pečeť uzavřených roků je porušena."), LogLevel::Warn, lines.join(QLatin1Char('\n')));
    const int shown = 10;
    ShowWarning(QStringLiteral("Záloha je hotova, ale kontrola integrity zjistila, že se záznamy uzavřených roků od závěrky "
                               "změnily mimo program nebo bez zrušení závěrky:\r\n\r\n")
                + QStringList(lines.mid(0, shown)).join(QStringLiteral("\r\n"))
                + (lines.size() > shown ? QStringLiteral("\r\n… a další (") + QString::number(lines.size() - shown) + QLatin1Char(')')
                                        : QString())
                + QStringLiteral("\r\n\r\nPodrobnosti ukáže Nástroje › Kontrola integrity."));
}

QString TProjectZUNO::BackupPassword()
{
    if (!Settings->Is(BackupPasswordSetting(), 1))
        return {};
    QString error;
    const std::optional<QString> kept = SecretStore().Read(BackupPasswordKey(), &error);
    if (!kept || kept->isEmpty())
        throw TTalbreckException(QStringLiteral("Zálohy mají být chráněny heslem, ale heslo v klíčence systému není. "
                                                "Zadejte ho znovu v Nastavení na stránce Databáze."),
                                 error);
    return *kept;
}

QString TProjectZUNO::KeptBackupPassword()
{
    return SecretStore().Read(BackupPasswordKey()).value_or(QString());
}

QWidget* TProjectZUNO::ReportWindow()
{
    return ReportsApi().reportWindow();
}

TReportVariables TProjectZUNO::ReportVariables() const
{
    return {{QStringLiteral("DatumTisk"), SqlQuoted(DateToText(ReportDate()))},
            {QStringLiteral("DATADIR"), SqlQuoted(DataDir)},
            {QStringLiteral("ROK"), SqlQuoted(QString::number(ReportYear()))}};
}

int TProjectZUNO::PrintReport(QWidget* owner, TReportDataList dataSets, TReportVariablesCallback callback,
                              const QString& reportName, TReportDataPtr tableA, TReportDataPtr tableB, const TReportVariables& extra)
{
    dataSets.push_back(xReportDataSet(QStringLiteral("dsOficiality"), xProcText(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true)));
    const QString group = reportName.isEmpty() && owner ? owner->objectName() : reportName;
    // The window's own variables come after the standard ones.
    return ReportsApi().showReportWindow(owner, group, std::move(dataSets), ReportVariables() + extra, std::move(callback), std::move(tableA),
                                         std::move(tableB));
}
