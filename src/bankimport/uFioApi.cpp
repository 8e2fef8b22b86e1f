#include "bankimport/uFioApi.h"

#include "core/uException.h"
#include "core/uProgramLibrary.h"
#include "core/uProject.h"
#include "online/uOnline.h"

#include <QUrl>

namespace {

// The network library, opened at the first download: the program starts
// without the network code.
const TOnlineApi& online()
{
    QString error;
    using Entry = TOnlineApi* (*)();
    const auto entry = reinterpret_cast<Entry>(ProgramLibraryEntry(QStringLiteral("libzuno_online.so"), ZUNO_ONLINE_ENTRY, &error));
    if (!entry)
        throw TTalbreckException(QStringLiteral("Knihovnu pro spojení s bankou nelze načíst. Přeinstalujte prosím ZUNO."), error);
    return *entry();
}

} // namespace

namespace FioApi {

QString BaseUrl()
{
    const QString set = qEnvironmentVariable("ZUNO_FIO_API").trimmed();
    return set.isEmpty() ? QStringLiteral("https://fioapi.fio.cz/v1/rest") : set;
}

QString TokenKey(const QString& book)
{
    const QString base = Project() ? Project()->RegKey : QString();
    return QStringLiteral("fio-token/") + base + QLatin1Char('/') + book;
}

bool TokenValid(const QString& token)
{
    return !token.isEmpty() && token.size() <= 128
           && std::all_of(token.cbegin(), token.cend(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
}

QList<TBankStatement> Fetch(const QString& baseUrl, const QString& token, const QDate& from, const QDate& to, const TWait& wait, int attempts)
{
    if (!TokenValid(token))
        throw TTalbreckException(QStringLiteral("Token Fio banky smí obsahovat jen písmena a číslice. Zkopírujte jej znovu z internetového bankovnictví."));
    if (!from.isValid() || !to.isValid() || from > to)
        throw TTalbreckException(QStringLiteral("Zadejte období, ve kterém je datum od nejpozději datum do."));
    QString base = baseUrl;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base + QStringLiteral("/periods/%1/%2/%3/transactions.json")
                              .arg(token, from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
    // The token travels encrypted; plain HTTP only to a server on this computer.
    const bool local = url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost");
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && !(local && url.scheme() == QLatin1String("http"))))
        throw TTalbreckException(QStringLiteral("Adresa rozhraní Fio banky „%1“ není platná adresa HTTPS; token se na ni neposílá.").arg(baseUrl));

    const TOnlineApi& net = online();
    for (int attempt = 1;; ++attempt) {
        THttpAnswer answer = net.get(url, 60000);
        const int status = answer.status;
        const QByteArray& body = answer.body;
        // The token is the account's key: never shown, not even in an error.
        const QString errorText = answer.error.replace(token, QStringLiteral("…"));
        if (status == 409) {
            if (attempt >= attempts)
                throw TTalbreckException(QStringLiteral("Fio banka stále odmítá další dotaz (dovoluje jeden za %1 sekund). Zkuste to později.")
                                             .arg(RetryWait));
            if (!wait || !wait(RetryWait))
                throw TTalbreckException(QStringLiteral("Stahování výpisu z Fio banky bylo zrušeno."));
            continue;
        }
        if (status == 200 && !answer.failed)
            return BankReaders::ReadFioJson(body);
        if (status == 500 || status == 401 || status == 403)
            throw TTokenRefused(QStringLiteral("Fio banka dotaz odmítla (HTTP %1): token neplatí nebo nesmí číst pohyby účtu. Uložený token se "
                                               "zapomene; zadejte platný token z internetového bankovnictví.")
                                    .arg(status));
        if (status == 404)
            throw TTalbreckException(QStringLiteral("Fio banka dotaz odmítla (HTTP 404). Zkontrolujte token: je platný a smí číst pohyby účtu?"));
        if (status != 0)
            throw TTalbreckException(QStringLiteral("Fio banka odpověděla chybou HTTP %1.").arg(status));
        throw TTalbreckException(QStringLiteral("Fio banku se nepodařilo spojit."), errorText);
    }
}

} // namespace FioApi
