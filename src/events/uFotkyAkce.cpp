/*
 * Converts photo paths between their stored form and real files: stored paths are trimmed and use
 * forward slashes, and are either relative to an event's photo folder or absolute.
 * ResolvePhotoPath turns a stored path into an existing file or the given fallback, and
 * PhotoPathToStore turns a chosen file into the form to store.
 */
#include "events/uFotkyAkce.h"

#include "core/uProject.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString NormalizedPhotoPath(const QString& path)
{
    QString p = path.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

bool IsAbsolutePhotoPath(const QString& path)
{
    // An absolute path starts with "/" or with a drive letter such as "C:/".
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:/"));
    const QString p = NormalizedPhotoPath(path);
    return p.startsWith(QLatin1Char('/')) || drive.match(p).hasMatch();
}

QString ResolvePhotoPath(const QString& folder, const QString& stored, const QString& unknown)
{
    const QString path = NormalizedPhotoPath(stored);
    if (path.isEmpty())
        return unknown;
    // A relative path is looked up in the folder; an absolute one is used only if that file
    // exists.
    if (!IsAbsolutePhotoPath(path) && !folder.trimmed().isEmpty()) {
        const QString inFolder = QDir(NormalizedPhotoPath(folder)).filePath(path);
        if (QFileInfo(inFolder).isFile())
            return inFolder;
    }
    if (IsAbsolutePhotoPath(path) && QFileInfo(path).isFile())
        return path;
    return unknown;
}

QString PhotoPathToStore(const QString& folder, const QString& file)
{
    const QString absolute = QFileInfo(file).absoluteFilePath();
    const QString base = NormalizedPhotoPath(folder);
    if (!base.isEmpty() && QFileInfo(base).isDir()) {
        // With folder "D:/Fotky", "D:/Fotky/tabor/a.jpg" is stored as "tabor/a.jpg", while
        // "D:/Jine/a.jpg" gives "../Jine/a.jpg" and is stored absolute.
        const QString relative = QDir(base).relativeFilePath(absolute);
        if (!relative.startsWith(QLatin1String("../")) && relative != QLatin1String("..") && !QDir::isAbsolutePath(relative))
            return relative;
    }
    return absolute;
}

QString EventPhotoDir()
{
    // Needs an open project, since Project() is dereferenced here.
    return Project()->DataDir + QStringLiteral("fotky/");
}

QString UnknownPhotoPath()
{
    return EventPhotoDir() + QStringLiteral("unknown.jpg");
}
