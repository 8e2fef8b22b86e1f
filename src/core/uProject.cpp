#include "core/uProject.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uLog.h"
#include "core/uRegistry.h"
#include "core/uSystem.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <QSettings>
#include <QUrl>

namespace {
TProject* g_project = nullptr;
}

TProject* Project()
{
    return g_project;
}

TProject::TProject(const QString& appName, bool logging)
    : AppName(appName)
    , RegKey(QStringLiteral("Software\\Talbreck\\") + appName)
    , Logging(logging)
{
    RegisterMoneyMetaType();

    // The data folder: "data" beside the program wins over the registry. An
    // installed program (its files in ../share/zuno) keeps the user's data
    // in the user's data folder, laid out at the first start.
    const QString besideProgram = ExeDir() + QStringLiteral("data");
    const QString shared = ExeDir() + QStringLiteral("../share/") + appName.toLower();
    if (QFileInfo(besideProgram).isDir())
        DataDir = besideProgram + QLatin1Char('/');
    else if (const QString stored = RegReadString(RegKey, QStringLiteral("DataDir"), QString()); !stored.isEmpty())
        DataDir = stored;
    else if (QFileInfo(shared).isDir())
        DataDir = LayOutDataFolder(shared, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/')
                                               + appName.toLower());
    else
        DataDir = besideProgram + QLatin1Char('/');
    if (!DataDir.endsWith(QLatin1Char('/')))
        DataDir += QLatin1Char('/');
    if (!QFileInfo(DataDir).isDir())
        throw TTalbreckException(QStringLiteral("Aplikace nemůže najít adresář \"") + DataDir + QStringLiteral("\"."));

    if (Logging) {
        OpenLog(DataDir + AppName + QStringLiteral(".log"));
        SetLevel(LogLevel::Debug, RegReadBool(RegKey, QStringLiteral("debug"), false));
    }
    WriteLog(QStringLiteral("Registry: ") + RegKey, LogLevel::Debug);
    WriteLog(QStringLiteral("Data: ") + DataDir, LogLevel::Debug);

    // The guide beside the program, or among the installed program's shared files.
    const QString installedHelp = shared + QStringLiteral("/help/");
    SetHelpFile(!QFileInfo(ExeDir() + QStringLiteral("help")).isDir() && QFileInfo(installedHelp).isDir()
                    ? QDir::cleanPath(installedHelp) + QLatin1Char('/')
                    : ExeDir() + QStringLiteral("help/"));

    const QString lang = Language();
    WriteLog(QStringLiteral("Lang: ") + lang, LogLevel::Debug);
    const QString localeFile = DataDir + QStringLiteral("locale/") + lang + QStringLiteral(".xml");
    if (QFileInfo::exists(localeFile)) {
        WriteLog(QStringLiteral("Locale: ") + localeFile, LogLevel::Debug);
        QFile f(localeFile);
        auto doc = std::make_unique<QDomDocument>();
        if (f.open(QIODevice::ReadOnly) && doc->setContent(&f))
            Locale = std::move(doc);
        else
            WriteLog(QStringLiteral("Locale file cannot be read: ") + localeFile, LogLevel::Warn);
    }
    if (lang == QLatin1String("cz")) {
        TMsgCaptions c;
        c.yes = QStringLiteral("&Ano");
        c.no = QStringLiteral("&Ne");
        c.all = QStringLiteral("&Vše");
        c.cancel = QStringLiteral("&Storno");
        c.ok = QStringLiteral("OK");
        c.warning = QStringLiteral("Varování");
        c.error = QStringLiteral("Chyba");
        c.information = QStringLiteral("Informace");
        c.confirmation = QStringLiteral("Potvrzení");
        SetMsgCaptions(c);
    }
    g_project = this;
}

TProject::~TProject()
{
    if (g_project == this)
        g_project = nullptr;
    if (Logging)
        CloseLog();
}

void TProject::ShowHelp(const QString& topic) const
{
    const QString page = HelpFile + (topic.isEmpty() ? QStringLiteral("index.html") : topic);
    const QString guide = QDir::toNativeSeparators(HelpFile + QStringLiteral("index.html"));
    if (!QFileInfo::exists(page)) {
        ShowWarning(QStringLiteral("Stránka nápovědy „%1“ chybí; program asi není úplně nainstalován. Uživatelská příručka je v souboru „%2“.")
                        .arg(QDir::toNativeSeparators(page), guide));
        return;
    }
    if (!OpenPage(page))
        ShowWarning(QStringLiteral("Nápovědu nelze zobrazit: v počítači není nainstalován webový prohlížeč, který by ji otevřel. "
                                   "Uživatelská příručka je v souboru „%1“; otevřete jej v prohlížeči, až bude nainstalován.")
                        .arg(guide));
}

QString TProject::Language() const
{
    return RegReadString(RegKey, QStringLiteral("language"), QStringLiteral("cz"));
}

void TProject::SetHelpFile(const QString& path)
{
    HelpFile = path;
    WriteLog(QStringLiteral("HelpFile: ") + path, LogLevel::Debug);
}

QString LayOutDataFolder(const QString& shared, const QString& folder)
{
    const QDir from(shared);
    QDir to(folder);
    for (const char* sub : {"upgrade", "script/spusteno", "zaloha", "report", "fotky", "locale", "skin", "import"})
        if (!to.mkpath(QString::fromLatin1(sub)))
            throw TTalbreckException(QStringLiteral("Aplikace nemůže založit adresář \"") + to.filePath(QString::fromLatin1(sub))
                                     + QStringLiteral("\"."));
    // The program's own files are brought up to date; a file of the club (its
    // database, its own templates and photos, which have other names) never.
    // A copy keeps its source's time: a file of the same size and time is
    // the same, so a start reads nothing (the empty database alone is megabytes).
    const auto refresh = [&from, &to](const QString& name) {
        namespace fs = std::filesystem;
        const fs::path source = from.filePath(name).toStdString();
        const fs::path target = to.filePath(name).toStdString();
        std::error_code error;
        if (!fs::is_regular_file(source, error))
            return;
        if (fs::is_regular_file(target, error) && fs::file_size(target, error) == fs::file_size(source, error)
            && fs::last_write_time(target, error) == fs::last_write_time(source, error) && !error)
            return;
        fs::remove(target, error);
        if (!fs::copy_file(source, target, error))
            return;
        fs::last_write_time(target, fs::last_write_time(source, error), error);
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read, error);
    };
    for (const QString& name : {QStringLiteral("upgrade/oddil.fdb"), QStringLiteral("upgrade/proc.sql"),
                                QStringLiteral("fotky/unknown.jpg"), QStringLiteral("import/clenove.xlsx")})
        refresh(name);
    for (const QString& name : QDir(from.filePath(QStringLiteral("report"))).entryList({QStringLiteral("*.zrs")}, QDir::Files))
        refresh(QStringLiteral("report/") + name);
    for (const QString& name : QDir(from.filePath(QStringLiteral("locale"))).entryList(QDir::Files))
        refresh(QStringLiteral("locale/") + name);
    // The first start: an empty database of the current schema.
    const QString database = to.filePath(QStringLiteral("oddil.FDB"));
    if (!QFileInfo::exists(database)) {
        if (!QFile::copy(from.filePath(QStringLiteral("upgrade/oddil.fdb")), database))
            throw TTalbreckException(QStringLiteral("Aplikace nemůže založit databázi \"") + database + QStringLiteral("\"."));
        QFile::setPermissions(database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return QDir::cleanPath(to.absolutePath()) + QLatin1Char('/');
}
