#include "core/uProgramLibrary.h"

#include "core/uSystem.h"

#include <QFileInfo>
#include <QLibrary>

QFunctionPointer ProgramLibraryEntry(const QString& fileName, const char* entry, QString* error)
{
    const QStringList candidates{ExeDir() + QStringLiteral("../lib/") + fileName, ExeDir() + QStringLiteral("../lib/zuno/") + fileName,
                                 ExeDir() + fileName,
                                 QStringLiteral(ZUNO_LIBRARY_DIR "/") + fileName};
    QString errors;
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path);
        // Never unloaded: its windows and objects may live for the rest of the run.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load()) {
            errors += library.errorString() + QLatin1Char('\n');
            continue;
        }
        if (QFunctionPointer f = library.resolve(entry))
            return f;
        errors += library.errorString() + QLatin1Char('\n');
    }
    if (error)
        *error = errors.isEmpty() ? fileName + QStringLiteral(" nebyla nalezena.") : errors.trimmed();
    return nullptr;
}
