#include "reports/uReportsLoader.h"

#include "core/uException.h"
#include "core/uSystem.h"

#include <QFileInfo>
#include <QLibrary>

namespace {

const TReportsApi* g_api = nullptr;

// Where the library lies: beside the program's bin/ folder in lib/ (the build
// and an installation), beside the program, and where it was built.
QStringList candidates()
{
    const QString file = QStringLiteral("libzuno_reports.so");
    return {ExeDir() + QStringLiteral("../lib/") + file, ExeDir() + file,
            QStringLiteral(ZUNO_LIBRARY_DIR "/") + file};
}

} // namespace

const TReportsApi& ReportsApi()
{
    if (g_api)
        return *g_api;
    QString errors;
    for (const QString& path : candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary library(path);
        // Never unloaded: its windows and objects live for the rest of the run.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load()) {
            errors += library.errorString() + QLatin1Char('\n');
            continue;
        }
        using Entry = const TReportsApi* (*)();
        if (auto entry = reinterpret_cast<Entry>(library.resolve(ZUNO_REPORTS_ENTRY))) {
            g_api = entry();
            return *g_api;
        }
        errors += library.errorString() + QLatin1Char('\n');
    }
    throw TTalbreckException(QStringLiteral("Knihovnu tiskových sestav nelze načíst. Přeinstalujte prosím ZUNO."),
                             errors.isEmpty() ? QStringLiteral("libzuno_reports.so nebyla nalezena.") : errors.trimmed());
}

bool ReportsLoaded()
{
    return g_api != nullptr;
}
