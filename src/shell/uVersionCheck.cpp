#include "shell/uVersionCheck.h"

#include "core/uException.h"
#include "core/uProgramLibrary.h"
#include "core/uProject.h"
#include "core/uRegistry.h"
#include "online/uOnline.h"

namespace {

const QString kDefaultServer = QStringLiteral("https://zuno.example.org");

} // namespace

QString VersionServer()
{
    const QString key = Project() ? Project()->RegKey : QStringLiteral("Software\\Talbreck\\ZUNO");
    return RegReadString(key, QStringLiteral("verze_server"), kDefaultServer);
}

QString ForumAddress()
{
    const QString key = Project() ? Project()->RegKey : QStringLiteral("Software\\Talbreck\\ZUNO");
    return RegReadString(key, QStringLiteral("forum"), kDefaultServer + QStringLiteral("/forum/"));
}

void CheckVersionOnline(const QString& serverBase)
{
    QString error;
    using Entry = TOnlineApi* (*)();
    const auto entry = reinterpret_cast<Entry>(ProgramLibraryEntry(QStringLiteral("libzuno_online.so"), ZUNO_ONLINE_ENTRY, &error));
    if (!entry)
        throw TTalbreckException(QStringLiteral("Knihovnu pro kontrolu verze nelze načíst. Přeinstalujte prosím ZUNO."), error);
    entry()->checkVersion(serverBase);
}
