#include "db/uFileSwap.h"

#include "core/uException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path fsPath(const QString& p)
{
    return std::filesystem::path(p.toStdU16String());
}

QString errorText(const std::error_code& ec)
{
    return QString::fromLocal8Bit(ec.message().c_str());
}

constexpr QFile::Permissions kPrivateFile = QFile::ReadOwner | QFile::WriteOwner;

// Puts a file's data, or a folder's names, on the disk before a rename makes
// them count: after a power cut the live name never stands for a file whose
// data were still in memory.
bool syncToDisk(const QString& path, bool folder)
{
    const int fd = ::open(QFile::encodeName(path).constData(), (folder ? O_DIRECTORY : 0) | O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

namespace FileSwap {

void PrivateCopy(const QString& from, const QString& to)
{
    QFile::remove(to);
    QFile in(from);
    QFile out(to);
    bool ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && out.setPermissions(kPrivateFile);
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    ok = ok && out.flush() && ::fsync(out.handle()) == 0;
    const QString why = !in.errorString().isEmpty() && in.error() != QFile::NoError ? in.errorString() : out.errorString();
    out.close();
    if (!ok) {
        QFile::remove(to);
        throw TTalbreckException(QStringLiteral("Soubor \"") + from + QStringLiteral("\" nelze zkopírovat do \"") + to
                                     + QStringLiteral("\"."),
                                 why);
    }
}

void Replace(const QString& live, const QString& replacement, const QString& kept)
{
    const QString failed = QStringLiteral("Soubor \"") + live + QStringLiteral("\" nelze nahradit.");
    if (QFileInfo::exists(kept))
        throw TTalbreckException(failed, QStringLiteral("Soubor \"") + kept + QStringLiteral("\" již existuje."));
    std::error_code ec;
    std::filesystem::create_hard_link(fsPath(live), fsPath(kept), ec);
    if (ec) // a file system without hard links: a copy keeps the old data instead
        PrivateCopy(live, kept);
    QFile::setPermissions(kept, QFile::permissions(live));
    QFile::setPermissions(replacement, QFile::permissions(live) | QFile::ReadOwner | QFile::WriteOwner);
    syncToDisk(replacement, false);
    syncToDisk(QFileInfo(kept).absolutePath(), true);
    std::filesystem::rename(fsPath(replacement), fsPath(live), ec);
    if (ec) {
        QFile::remove(kept);
        throw TTalbreckException(failed, errorText(ec));
    }
    syncToDisk(QFileInfo(live).absolutePath(), true);
}

bool PutBack(const QString& kept, const QString& live)
{
    std::error_code ec;
    std::filesystem::rename(fsPath(kept), fsPath(live), ec);
    return !ec;
}

bool SameFile(const QString& a, const QString& b)
{
    std::error_code ec;
    const bool same = std::filesystem::equivalent(fsPath(a), fsPath(b), ec);
    return !ec && same;
}

QString FreeName(const QString& path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString suffix = info.completeSuffix().isEmpty() ? QString() : QLatin1Char('.') + info.completeSuffix();
    const QString stem = path.left(path.size() - suffix.size());
    for (int n = 2;; ++n) {
        const QString candidate = stem + QStringLiteral(" (%1)").arg(n) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

bool MakePrivatePath(const QString& folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !MakePrivatePath(parent))
        return false;
    return QDir().mkdir(clean, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || QFileInfo(clean).isDir();
}

} // namespace FileSwap
