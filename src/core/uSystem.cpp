/*
 * Shared helpers that turn values into the fixed Czech texts that lists and reports show, read
 * dates back, convert day numbers and reach the desktop. ShellOpen and OpenPage first try the
 * handler that SetShellOpenHandler installs, and only without one go to the desktop; OpenPage also
 * needs a browser according to HasWebBrowser. MakeReportFolder, IsReportFolder and TakeScreenshot
 * share one name prefix and the owner-only rule, so a folder made by the first is one the second
 * accepts.
 */
#include "core/uSystem.h"

#include "core/Version.h"
#include "core/uClock.h"
#include "core/uException.h"

#include <QStandardPaths>
#include <QProcess>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

#include <unistd.h>

namespace {
// Empty means the real program folder; only SetExeDirForTesting sets it.
QString g_exeDirOverride;
}

QString ExeDir()
{
    QString dir = g_exeDirOverride.isEmpty() ? QCoreApplication::applicationDirPath() : g_exeDirOverride;
    // The slash is added so that callers can append a file name directly.
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

void SetExeDirForTesting(const QString& dir)
{
    g_exeDirOverride = dir;
}

QString FileBaseName(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

QString VersionText()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ZUNO_VERSION_MAJOR)
        .arg(ZUNO_VERSION_MINOR)
        .arg(ZUNO_VERSION_PATCH)
        .arg(ZUNO_VERSION_TWEAK + 0);
}

QString VersionToText(const TVersion& v)
{
    // For example {3, 12} gives "3.12"; only these two fields are written.
    return QString::number(v.Verze) + QLatin1Char('.') + QString::number(v.Podverze);
}

QString MoneyToText(const Money& value, bool withCurrency, bool showZero)
{
    // With showZero false, a zero amount gives an empty text even when the currency is asked for.
    if (!showZero && value.isZero())
        return QString();
    QString s = value.toText(2);
    if (withCurrency)
        s += QStringLiteral(" Kč");
    return s;
}

QString DateToText(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

QString DateTimeToText(const QDateTime& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QString DecimalCommaText(double value)
{
    if (!std::isfinite(value))
        return {};
    // The comparison is true for -0 as well, so the text is "0" and never "-0".
    if (value == 0) // also -0
        return QStringLiteral("0");
    // Uses fifteen significant digits in 'g' form, which drops trailing zeros: 1.5 becomes "1,5"
    // and 2015.0 becomes "2015".
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString ValueToText(const QVariant& value)
{
    // A QVariant that holds a null pointer also counts as null.
    if (value.isNull() || value.metaType().id() == QMetaType::Nullptr)
        return QString();
    // Money is a custom type with no fixed QMetaType::Type value, so it is compared here, before
    // the switch.
    if (value.metaType() == QMetaType::fromType<Money>())
        return MoneyToText(value.value<Money>());
    switch (value.metaType().id()) {
    case QMetaType::QDate: return DateToText(value.toDate());
    case QMetaType::QDateTime: return DateTimeToText(value.toDateTime());
    case QMetaType::Double:
    case QMetaType::Float: return DecimalCommaText(value.toDouble());
    default: return value.toString();
    }
}

QDate TextToDate(const QString& s)
{
    // The expression is static, so the pattern is compiled once. Day and month take one or two
    // digits and the year exactly four, with blanks allowed around the dots and at both ends, as
    // in " 1. 2. 2024".
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\s*\\.\\s*(\\d{1,2})\\s*\\.\\s*(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = re.match(s);
    if (m.hasMatch()) {
        const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        // The pattern alone lets "31.2.2024" through; QDate rejects such a day, and the code falls
        // through to the exception.
        if (d.isValid())
            return d;
    }
    throw TTalbreckException(QStringLiteral("\"") + s + QStringLiteral("\" není platné datum."));
}

qint64 MinutesBetween(const QDateTime& a, const QDateTime& b)
{
    // Taking the absolute difference makes the order of a and b irrelevant.
    const qint64 ms = std::llabs(b.toMSecsSinceEpoch() - a.toMSecsSinceEpoch());
    // Adding half a minute rounds halves up: 89 999 ms gives 1 and 90 000 ms gives 2.
    return (ms + 30000) / 60000;
}

QString CountOf(qint64 n, const char* one, const char* few, const char* many)
{
    const qint64 a = n < 0 ? -n : n;
    // Only the absolute value picks the form, so -3 takes the few form. Both 11 and 21 take the
    // many form, because only exactly 1 takes the one form.
    const char* word = a == 1 ? one : (a >= 2 && a <= 4) ? few : many;
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(word);
}

QString ZeroPad(const QString& text, int width)
{
    return text.rightJustified(width, QLatin1Char('0'));
}

int DayNumber(const QDate& d)
{
    // The base itself is day 0, so 1 January 1900 is day 2 and earlier dates give negative
    // numbers.
    static const QDate base(1899, 12, 30);
    return static_cast<int>(base.daysTo(d));
}

QDate DayNumberToDate(int dayNumber)
{
    static const QDate base(1899, 12, 30);
    // This is the inverse of DayNumber and uses the same base.
    return base.addDays(dayNumber);
}

namespace {
// Empty means the desktop opens the target; tests set it to catch the target instead.
std::function<bool(const QString&)> g_shellOpenHandler;
}

void SetShellOpenHandler(std::function<bool(const QString&)> handler)
{
    g_shellOpenHandler = std::move(handler);
}

bool HasWebBrowser()
{
    // The desktop's choice ($BROWSER, the handler of web pages) or Debian's
    // alternative; without any, opening a page would start nothing.
    if (!qEnvironmentVariableIsEmpty("BROWSER") || !QStandardPaths::findExecutable(QStringLiteral("x-www-browser")).isEmpty())
        return true;
    // xdg-mime is asked which program opens text/html; without the tool there is no way to ask, so
    // the answer is false.
    const QString mime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (mime.isEmpty())
        return false;
    QProcess query;
    query.start(mime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    // Waits at most three seconds; a query that hangs, fails or prints nothing counts as no
    // browser.
    return query.waitForFinished(3000) && query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

bool ShellOpen(const QString& fileOrUrl)
{
    if (g_shellOpenHandler)
        return g_shellOpenHandler(fileOrUrl);
    // A bare relative path is resolved against the working folder and treated as a local file, not
    // a web address.
    QUrl url = QUrl::fromUserInput(fileOrUrl, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

bool OpenPage(const QString& file)
{
    if (g_shellOpenHandler)
        return g_shellOpenHandler(file);
    // The desktop's opener would start and fail without a word.
    if (!HasWebBrowser())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

namespace {
const QString kReportPrefix = QStringLiteral("ZUNO-hlaseni-");
constexpr QFile::Permissions kOthers =
    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
} // namespace

QString MakeReportFolder()
{
    // The random part keeps two reports of one second apart; the folder is
    // created 0700 in one step, so nobody else can look in or put a file there.
    QTemporaryDir dir(QDir::tempPath() + QLatin1Char('/') + kReportPrefix
                      + Clock::now().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QStringLiteral("-XXXXXX"));
    if (!dir.isValid())
        return QString();
    // Without this, the QTemporaryDir would delete the folder when it goes out of scope at the end
    // of this function.
    dir.setAutoRemove(false);
    return dir.path();
}

bool IsReportFolder(const QString& folder)
{
    const QFileInfo info(folder);
    // Every condition must hold: a real folder rather than a link, the report prefix, the
    // temporary folder as parent after links are resolved, this user as owner, and no group or
    // other permission bit set.
    return info.isDir() && !info.isSymLink() && info.fileName().startsWith(kReportPrefix)
        && QFileInfo(info.absolutePath()).canonicalFilePath() == QFileInfo(QDir::tempPath()).canonicalFilePath()
        && info.ownerId() == ::getuid() && (info.permissions() & kOthers) == 0;
}

QString TakeScreenshot()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QString();
    // Window 0 grabs the whole screen.
    const QPixmap shot = screen->grabWindow(0);
    const QString folder = MakeReportFolder();
    if (folder.isEmpty())
        return QString();
    const QString path = folder + QStringLiteral("/screenshot.png");
    if (!shot.save(path, "PNG")) {
        // A failed save removes the folder again, so no empty report folder is left behind.
        QDir(folder).removeRecursively();
        return QString();
    }
    // The file is narrowed to owner read and write, matching the folder.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}
