#include "core/uLog.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

struct LogState
{
    QString path;
    QString sqlPath;
    bool levels[4] = {false, true, true, true};
    bool logFailed = false;
    bool sqlLogFailed = false;
    qint64 maxBytes = kLogMaxBytes;
    int keptFiles = kLogKeptFiles;
};

LogState& state()
{
    static LogState s;
    return s;
}

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

// "x.log" → "x.log.1" → … → "x.log.<kept>"; the oldest is dropped. With no
// old files kept the log simply starts anew.
void rotate(const QString& path, int kept)
{
    const auto old = [&path](int n) { return path + QLatin1Char('.') + QString::number(n); };
    if (kept <= 0) {
        QFile::remove(path);
        return;
    }
    QFile::remove(old(kept));
    for (int n = kept - 1; n >= 1; --n)
        if (QFile::exists(old(n)))
            QFile::rename(old(n), old(n + 1));
    QFile::rename(path, old(1));
}

void appendLine(const QString& path, const QString& line, bool& failureReported)
{
    QByteArray bytes = line.toUtf8();
    bytes += '\n';
    const LogState& s = state();
    const qint64 size = QFileInfo(path).size();
    if (size > 0 && size + bytes.size() > s.maxBytes)
        rotate(path, s.keptFiles);

    QFile f(path);
    // A new log is the owner's only: it holds what the club's users did.
    if (!f.open(QIODevice::Append | QIODevice::Text, kOwnerOnly)) {
        // Cannot append: try to create the file anew.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text, kOwnerOnly)) {
            if (!failureReported) {
                failureReported = true;
                ShowError(QStringLiteral("Chyba při zápisu do logu \"") + path + QStringLiteral("\". Popis: \"")
                          + f.errorString() + QStringLiteral("\""));
            }
            return;
        }
    }
    f.write(bytes);
    f.close();
}

// A log written by an older version may be readable by everybody.
void makeOwnerOnly(const QString& path)
{
    if (!path.isEmpty() && QFile::exists(path))
        QFile::setPermissions(path, kOwnerOnly);
}

} // namespace

QString LevelPrefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Debug: return QStringLiteral("DEBUG");
    case LogLevel::Info: return QStringLiteral("INFO ");
    case LogLevel::Warn: return QStringLiteral("WARN ");
    case LogLevel::Error: return QStringLiteral("ERROR");
    }
    return QStringLiteral("?????");
}

void WriteLog(const QString& message, LogLevel level, const QString& detail)
{
    LogState& s = state();
    if (s.path.isEmpty() || !LevelOn(level))
        return;
    QString line = LevelPrefix(level) + QStringLiteral(": ") + FileBaseName(QCoreApplication::applicationFilePath())
        + QLatin1Char(' ') + Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char(' ') + message;
    if (!detail.isEmpty())
        line += QStringLiteral(" (") + detail + QLatin1Char(')');
    appendLine(s.path, line, s.logFailed);
}

void WriteSqlLog(const QString& sql, LogLevel level)
{
    LogState& s = state();
    if (s.sqlPath.isEmpty() || !LevelOn(level))
        return;
    appendLine(s.sqlPath, MaskSqlLiterals(sql) + QLatin1Char(';'), s.sqlLogFailed);
}

void OpenLog(const QString& path)
{
    state().path = path;
    makeOwnerOnly(path);
    WriteLog(QStringLiteral("Logfile is opened."), LogLevel::Info, path);
}

void CloseLog()
{
    LogState& s = state();
    if (s.path.isEmpty())
        return;
    WriteLog(QStringLiteral("Logfile is closed."), LogLevel::Info, s.path);
    s.path.clear();
}

void SetSqlLog(const QString& path)
{
    state().sqlPath = path;
    makeOwnerOnly(path);
}
void CloseSqlLog() { state().sqlPath.clear(); }
void SetLevel(LogLevel level, bool on) { state().levels[static_cast<int>(level)] = on; }
bool LevelOn(LogLevel level) { return state().levels[static_cast<int>(level)]; }
QString LogPath() { return state().path; }
QString SqlLogPath() { return state().sqlPath; }

void ResetLogFailureFlags()
{
    state().logFailed = false;
    state().sqlLogFailed = false;
}

void SetLogRotation(qint64 maxBytes, int keptFiles)
{
    state().maxBytes = maxBytes;
    state().keptFiles = keptFiles;
}

QString MaskSqlLiterals(const QString& sql)
{
    QString out;
    out.reserve(sql.size());
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c != QLatin1Char('\'')) {
            out += c;
            ++i;
            continue;
        }
        // A literal: up to the apostrophe that is not doubled.
        qsizetype j = i + 1;
        while (j < n) {
            if (sql[j] == QLatin1Char('\'')) {
                if (j + 1 < n && sql[j + 1] == QLatin1Char('\'')) {
                    j += 2;
                    continue;
                }
                break;
            }
            ++j;
        }
        // An empty literal stays empty: it says no more than null does.
        out += (j == i + 1) ? QStringLiteral("''") : QStringLiteral("'\u2026'");
        i = j + 1;
    }
    return out;
}

QString MaskPersonalText(const QString& text)
{
    static const QRegularExpression quotedValue(QStringLiteral("\\b(string|value) \"[^\"\\n]*\"?"));
    QString out = MaskSqlLiterals(text);
    out.replace(quotedValue, QStringLiteral("\\1 \"\u2026\""));
    return out;
}
