#pragma once

#include <QDomDocument>
#include <QString>
#include <memory>


// The root of the application object: the program's folders, its registry
// key, the log, the locale and help. Exactly one exists per process; every
// part of the program reaches it through Project().
class TProject
{
public:
    // Throws TTalbreckException when the data folder does not exist.
    TProject(const QString& appName, bool logging);
    virtual ~TProject();

    TProject(const TProject&) = delete;
    TProject& operator=(const TProject&) = delete;

    // Opens the help page `topic` (e.g. "na_zalohadat.htm") in the desktop's
    // viewer; without a topic the help's first page. Nothing happens when the
    // program has no help folder.
    void ShowHelp(const QString& topic = {}) const;
    // The registry value "language", "cz" by default.
    QString Language() const;
    void SetHelpFile(const QString& path);

    QString HelpFile;   // the help folder, with a trailing slash
    QString DataDir;    // the data folder, with a trailing slash
    QString AppName;
    QString RegKey;     // "Software\Talbreck\" + AppName
    bool Logging = false;
    std::unique_ptr<QDomDocument> Locale;
};

// The application object of this process, or null before it exists.
TProject* Project();

// Lays out the user's data folder of an installed program from its shared
// files (`shared`: the empty database, the procedures script, the report
// templates, the default photo, the sample workbook, the locale): the
// program's files are brought up to date, a database is made only when there
// is none, nothing of the club's is touched. Returns the folder with a
// trailing slash. Raises TTalbreckException when it cannot be made.
QString LayOutDataFolder(const QString& shared, const QString& folder);
