#include "reports/uReportsLoader.h"

#include "core/uException.h"
#include "core/uProgramLibrary.h"

namespace {

const TReportsApi* g_api = nullptr;

} // namespace

const TReportsApi& ReportsApi()
{
    if (g_api)
        return *g_api;
    QString error;
    using Entry = const TReportsApi* (*)();
    const auto entry = reinterpret_cast<Entry>(ProgramLibraryEntry(QStringLiteral("libzuno_reports.so"), ZUNO_REPORTS_ENTRY, &error));
    if (!entry)
        throw TTalbreckException(QStringLiteral("Knihovnu tiskových sestav nelze načíst. Přeinstalujte prosím ZUNO."), error);
    g_api = entry();
    return *g_api;
}

bool ReportsLoaded()
{
    return g_api != nullptr;
}
