// The version check over the network, in a library of its own that the
// program opens when the user asks for it: the start does not load the
// network code.
#include "online/uOnline.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "ui/uGUI.h"
#include "core/uLog.h"
#include "core/uProject.h"
#include "core/uRegistry.h"
#include "core/uSystem.h"

#include <QCursor>
#include <QDomDocument>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

namespace {

constexpr int kTimeoutMs = 30000;
// The service answers with a few lines of XML; anything longer is not its answer.
constexpr qint64 kMaxReplyBytes = 64 * 1024;

// The text of the one element `name`; raises when it is missing or repeated.
QString singleTag(const QDomDocument& doc, const QString& name)
{
    const QDomNodeList nodes = doc.elementsByTagName(name);
    if (nodes.isEmpty())
        throw TTalbreckException(QStringLiteral("XML dokument neobsahuje tag \"") + name + QStringLiteral("\"."));
    if (nodes.size() > 1)
        throw TTalbreckException(QStringLiteral("XML dokument obsahuje více než jeden tag \"") + name + QStringLiteral("\"."));
    return nodes.at(0).firstChild().nodeValue();
}

} // namespace

void OnlineCheckVersion(const QString& serverBase)
{
    TWaitCursor busy;
    const QString appName = Project() ? Project()->AppName : QStringLiteral("ZUNO");
    QUrl url(serverBase + QStringLiteral("/talbreck/verze.php"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app"), appName);
    query.addQueryItem(QStringLiteral("verze"), VersionText());
    url.setQuery(query);

    // The desktop's proxy settings.
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    const QNetworkProxy proxy = proxies.isEmpty() ? QNetworkProxy(QNetworkProxy::NoProxy) : proxies.constFirst();
    WriteLog(QStringLiteral("Načtení proxy ze systému."), LogLevel::Debug,
             QStringLiteral("Host: ") + proxy.hostName() + QStringLiteral(", Port: ") + QString::number(proxy.port()));
    WriteLog(QStringLiteral("Zjisteni aktualni verze aplikace na internetu."), LogLevel::Info, url.toString());

    QNetworkAccessManager manager;
    manager.setProxy(proxy);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The reply is read as it comes and given up as soon as it is too long,
    // whether or not the server said its length beforehand.
    QByteArray body;
    bool tooLong = false;
    auto take = [&] {
        body += reply->read(kMaxReplyBytes + 1 - body.size());
        if (body.size() > kMaxReplyBytes || reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > kMaxReplyBytes) {
            tooLong = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        if (!tooLong)
            take();
    });
    timeout.start(kTimeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    reply->deleteLater();
    if (!tooLong && reply->bytesAvailable() > 0)
        take();
    if (tooLong) {
        ShowError(QStringLiteral("Chyba při načítání verze ZUNO z internetu: odpověď serveru je delší než %1 kB.")
                      .arg(kMaxReplyBytes / 1024));
        return;
    }

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200) {
        QString statusText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        if (status != 0)
            statusText = QString::number(status) + (statusText.isEmpty() ? QString() : QLatin1Char(' ') + statusText);
        else
            statusText = reply->errorString();
        ShowError(QStringLiteral("Chyba při načítání verze ZUNO z internetu: ") + statusText);
        return;
    }

    QDomDocument doc;
    QString parseError;
    int line = 0;
    int column = 0;
    if (!doc.setContent(body, &parseError, &line, &column))
        throw TTalbreckException(QStringLiteral("Chyba při načítání informací o aktuální verzi aplikace."),
                                 parseError + QStringLiteral(" (řádek %1, sloupec %2)").arg(line).arg(column));
    const QString version = singleTag(doc, QStringLiteral("verze"));
    const QString date = singleTag(doc, QStringLiteral("datum"));
    const QString download = singleTag(doc, QStringLiteral("download"));

    if (version != VersionText()) {
        // The address goes to the desktop, which would open any kind of it:
        // only a web address is offered.
        const QUrl link(download.trimmed(), QUrl::StrictMode);
        if (!link.isValid() || link.host().isEmpty()
            || (link.scheme() != QLatin1String("https") && link.scheme() != QLatin1String("http"))) {
            ShowError(QStringLiteral("Na internetu je nová verze ") + version
                      + QStringLiteral(", ale server neposlal webovou adresu, odkud ji stáhnout."));
            return;
        }
        if (Confirm(QStringLiteral("Na internetu je připravena ke stažení nová verze ") + version + QStringLiteral(" ze dne ") + date
                    + QStringLiteral(".\r\n\r\nChcete tuto novou verzi stáhnout?")))
            ShellOpen(link.toString());
    } else {
        ShowInfo(QStringLiteral("Používáte poslední verzi aplikace."));
    }
}

static THttpAnswer OnlineGet(const QUrl& url, int timeoutMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    THttpAnswer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.failed = reply->error() != QNetworkReply::NoError;
    answer.error = reply->errorString();
    delete reply;
    return answer;
}

extern "C" Q_DECL_EXPORT TOnlineApi* zuno_online_api()
{
    static TOnlineApi api{OnlineCheckVersion, OnlineGet};
    return &api;
}
