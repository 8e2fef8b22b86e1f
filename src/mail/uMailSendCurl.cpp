// The sending itself, in the library opened at the first message (with
// libcurl and the keyring), so that the program starts without them.
#include "mail/uMailLibrary.h"
#include "mail/uMailSend.h"

#include "core/uClock.h"

#include <curl/curl.h>
#include <gmime/gmime.h>

#include <QUuid>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace {

void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyFree {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct MimeFree {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

// A list of strings for libcurl, freed with its owner.
class TSlist
{
public:
    TSlist() = default;
    TSlist(const TSlist&) = delete;
    TSlist& operator=(const TSlist&) = delete;
    ~TSlist() { curl_slist_free_all(m_list); }
    void Append(const QByteArray& line) { m_list = curl_slist_append(m_list, line.constData()); }
    // Hands the list over to libcurl (a MIME part frees its headers itself).
    curl_slist* Release() { return std::exchange(m_list, nullptr); }
    curl_slist* Get() const { return m_list; }

private:
    curl_slist* m_list = nullptr;
};

// What the server said, as libcurl's debug output shows it: the verb of the
// last command sent (never its argument, which may be a password) and the
// lines of the answer to it.
struct TTranscript {
    QByteArray command;
    QList<QByteArray> reply;
    bool closing = false; // QUIT sent: what follows is no answer to the message

    QString ReplyText() const
    {
        QStringList lines;
        for (const QByteArray& line : reply)
            lines << QString::fromUtf8(line);
        return lines.join(QLatin1Char(' '));
    }
    // The server's last answer says no (4xx, 5xx).
    bool Refusal() const
    {
        return !reply.isEmpty() && (reply.constLast().startsWith('4') || reply.constLast().startsWith('5'));
    }
};

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* t = static_cast<TTranscript*>(user);
    const QByteArray line = QByteArray(data, qsizetype(size)).trimmed();
    if (t->closing)
        return 0;
    if (type == CURLINFO_HEADER_OUT) {
        const qsizetype blank = line.indexOf(' ');
        const QByteArray verb = (blank < 0 ? line : line.left(blank)).toUpper();
        if (verb == "QUIT") {
            t->closing = true;
            return 0;
        }
        static const QList<QByteArray> verbs = {"EHLO", "HELO", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA", "RSET"};
        // Lines sent during a login are credentials, not commands.
        if (verbs.contains(verb))
            t->command = verb;
        t->reply.clear();
    } else if (type == CURLINFO_HEADER_IN && !line.isEmpty()) {
        // A new answer after a finished one (the final answer to DATA).
        if (!t->reply.isEmpty() && t->reply.constLast().size() > 3 && t->reply.constLast().at(3) == ' ')
            t->reply.clear();
        t->reply << line;
    }
    return 0;
}

// Line breaks out of a header's text: a subject cannot add a header.
QString oneLine(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    return out.trimmed();
}

// GMime's state, made once before the first message's headers.
void initMime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

// Header lines as the SMTP conversation wants them: CRLF, no line break at the end.
QByteArray headerLines(const char* text)
{
    QByteArray out(text);
    out.replace("\r\n", "\n");
    while (out.endsWith('\n'))
        out.chop(1);
    return out.replace("\n", "\r\n");
}

// An unstructured header ("Subject: …") as mail carries it, by the MIME
// library: its text in UTF-8 encoded words where needed (RFC 2047) and
// folded within 78 characters a line.
QByteArray textHeader(const char* name, const QString& text)
{
    initMime();
    GMimeFormatOptions* format = g_mime_format_options_get_default();
    char* encoded = g_mime_utils_header_encode_text(format, text.toUtf8().constData(), "utf-8");
    const QByteArray line = QByteArray(name) + ": " + encoded;
    g_free(encoded);
    char* folded = g_mime_utils_unstructured_header_fold(nullptr, format, line.constData());
    const QByteArray out = headerLines(folded);
    g_free(folded);
    return out;
}

// An address header ("From: Name <address>"), the name encoded and the
// line folded by the MIME library.
QByteArray addressHeader(const char* name, const QString& display, const QString& address)
{
    initMime();
    InternetAddressList* list = internet_address_list_new();
    InternetAddress* mailbox = internet_address_mailbox_new(display.toUtf8().constData(), address.toUtf8().constData());
    internet_address_list_add(list, mailbox);
    g_object_unref(mailbox);
    GString* line = g_string_new(name);
    g_string_append(line, ": ");
    internet_address_list_encode(list, g_mime_format_options_get_default(), line);
    const QByteArray out = headerLines(line->str);
    g_string_free(line, TRUE);
    g_object_unref(list);
    return out;
}

// A body as lines ending CRLF, as mail wants them.
QByteArray bodyBytes(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('\r'));
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t.toUtf8();
}

void addText(curl_mime* mime, const QString& text, const char* type)
{
    curl_mimepart* part = curl_mime_addpart(mime);
    const QByteArray bytes = bodyBytes(text);
    curl_mime_data(part, bytes.constData(), size_t(bytes.size()));
    curl_mime_type(part, type);
    curl_mime_encoder(part, "quoted-printable");
}

void addFile(curl_mime* mime, const TEmailPart& file, bool inlined)
{
    curl_mimepart* part = curl_mime_addpart(mime);
    curl_mime_data(part, file.data.constData(), size_t(file.data.size()));
    const QString type = file.mimeType.isEmpty() ? QStringLiteral("application/octet-stream") : oneLine(file.mimeType);
    curl_mime_type(part, type.toUtf8().constData());
    curl_mime_encoder(part, "base64");
    const QString name = oneLine(file.name);
    if (inlined) {
        // Our own disposition, so that libcurl does not call it an attachment.
        TSlist headers;
        headers.Append("Content-ID: <" + oneLine(file.contentId).toUtf8() + '>');
        QByteArray disposition = "Content-Disposition: inline";
        if (!name.isEmpty()) {
            QByteArray quoted = name.toUtf8();
            quoted.replace('\\', "\\\\").replace('"', "\\\"");
            disposition += "; filename=\"" + quoted + '"';
        }
        headers.Append(disposition);
        curl_mime_headers(part, headers.Release(), 1);
    } else if (!name.isEmpty()) {
        curl_mime_filename(part, name.toUtf8().constData());
    }
}

// The message as MIME: the text, or the text and the HTML as alternatives
// (the HTML together with its inline images), then the attachments.
curl_mime* compose(CURL* curl, const TEmailMessage& message)
{
    curl_mime* mime = curl_mime_init(curl);
    if (message.html.isEmpty()) {
        addText(mime, message.text, "text/plain; charset=UTF-8");
    } else {
        curl_mime* alternative = curl_mime_init(curl);
        addText(alternative, message.text, "text/plain; charset=UTF-8");
        if (message.inlines.isEmpty()) {
            addText(alternative, message.html, "text/html; charset=UTF-8");
        } else {
            curl_mime* related = curl_mime_init(curl);
            addText(related, message.html, "text/html; charset=UTF-8");
            for (const TEmailPart& image : message.inlines)
                addFile(related, image, true);
            curl_mimepart* part = curl_mime_addpart(alternative);
            curl_mime_subparts(part, related);
            curl_mime_type(part, "multipart/related");
        }
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_subparts(part, alternative);
        curl_mime_type(part, "multipart/alternative");
    }
    for (const TEmailPart& file : message.attachments)
        addFile(mime, file, false);
    return mime;
}

QString senderDomain(const TMailSettings& settings)
{
    const QString address = settings.senderAddress.trimmed();
    return address.mid(address.indexOf(QLatin1Char('@')) + 1);
}

QString serverName(const TMailSettings& settings)
{
    return QStringLiteral("%1:%2").arg(settings.server.trimmed()).arg(settings.port);
}

// Why libcurl gave up, in Czech where the cause is a common one; its own
// text (in English) stays beside it for whoever looks into it.
QString reason(CURLcode code, const QString& detail)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("jméno serveru nelze najít (%1)").arg(detail);
    case CURLE_COULDNT_CONNECT: return QStringLiteral("server spojení nepřijal (%1)").arg(detail);
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("server neodpovídá (%1)").arg(detail);
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("server se prokázal certifikátem, kterému tento počítač nedůvěřuje; zkontrolujte adresu serveru "
                              "(heslo ani zpráva nebyly odeslány) (%1)")
            .arg(detail);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("šifrované spojení se nepodařilo navázat (%1)").arg(detail);
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return QStringLiteral("spojení se serverem se přerušilo (%1)").arg(detail);
    default: return detail;
    }
}

// Sends on the handle, which keeps the server's connection open for the
// next message. `stop`: the server itself failed (unreachable, no
// encryption, login refused), so the messages after this one would fail the
// same way.
TSendResult send(CURL* c, const TMailSettings& settings, const QString& password, const TEmailMessage& message, bool* stop)
{
    TSendResult r;
    r.status = TSendStatus::Failed;
    const QString to = message.to.trimmed();
    if (to.isEmpty()) {
        r.status = TSendStatus::NoAddress;
        r.error = QStringLiteral("Adresát nemá e-mailovou adresu.");
        return r;
    }
    r.error = settings.Problem();
    if (!r.error.isEmpty()) {
        *stop = true;
        return r;
    }
    if (!IsMailAddress(to)) {
        r.error = QStringLiteral("Adresa „%1“ není platná e-mailová adresa.").arg(to);
        return r;
    }

    if (!c) {
        r.error = QStringLiteral("E-mail nelze odeslat: knihovnu pro síťová spojení se nepodařilo spustit.");
        return r;
    }
    curl_easy_reset(c);
    QString host = settings.server.trimmed();
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    const QByteArray url = (settings.security == TMailSecurity::Ssl ? QByteArrayLiteral("smtps://") : QByteArrayLiteral("smtp://"))
                           + host.toUtf8() + ':' + QByteArray::number(settings.port);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // The certificates trusted are the system's. The tests' servers show one
    // made for the test, which they name here (never set in a club's use).
    const QByteArray testAuthority = qgetenv("ZUNO_MAIL_TEST_CA");
    if (!testAuthority.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, testAuthority.constData());
    if (settings.security == TMailSecurity::StartTls)
        curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    const QByteArray user = settings.user.trimmed().toUtf8();
    const QByteArray secret = password.toUtf8();
    if (!user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, secret.constData());
    }
    const QByteArray from = '<' + settings.senderAddress.trimmed().toUtf8() + '>';
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.constData());
    TSlist recipients;
    recipients.Append('<' + to.toUtf8() + '>');
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.Get());

    TSlist headers;
    headers.Append("Date: " + Clock::now().toString(Qt::RFC2822Date).toLatin1());
    headers.Append(addressHeader("From", oneLine(settings.senderName), settings.senderAddress.trimmed()));
    headers.Append(addressHeader("To", oneLine(message.toName), to));
    headers.Append(textHeader("Subject", oneLine(message.subject)));
    headers.Append("Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
                   + senderDomain(settings).toUtf8() + '>');
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.Get());
    std::unique_ptr<curl_mime, MimeFree> mime(compose(c, message));
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());

    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
    // A server that stops answering in the middle: give up after a minute
    // without a byte rather than wait for ever.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    TTranscript transcript;
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, &onDebug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &transcript);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);

    const CURLcode code = curl_easy_perform(c);
    // The handle lives on with the open connection: nothing may point to
    // this call's lists, parts and transcript any more (closing the
    // connection later says QUIT).
    curl_easy_reset(c);
    r.serverText = transcript.ReplyText();
    if (code == CURLE_OK) {
        // libcurl ends well only when the server took the data with 250.
        r.status = TSendStatus::Sent;
        r.error.clear();
        return r;
    }
    const QString detail = reason(code, QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code)));
    const QString said = r.serverText.isEmpty() ? detail : r.serverText;
    const QByteArray& command = transcript.command;
    const bool greeting = command.isEmpty() || command == "EHLO" || command == "HELO" || command == "STARTTLS";
    if (code == CURLE_LOGIN_DENIED || command == "AUTH") {
        *stop = true;
        r.error = QStringLiteral("Server %1 odmítl přihlášení uživatele „%2“: %3").arg(serverName(settings), settings.user.trimmed(), said);
    } else if (code == CURLE_USE_SSL_FAILED) {
        *stop = true;
        r.error = QStringLiteral("Server %1 nenabízí šifrované spojení (STARTTLS): %2").arg(serverName(settings), said);
    } else if (command == "RCPT" && transcript.Refusal()) {
        r.status = TSendStatus::Refused;
        r.error = QStringLiteral("Server odmítl adresáta %1: %2").arg(to, said);
    } else if (command == "MAIL" && transcript.Refusal()) {
        r.status = TSendStatus::Refused;
        r.error = QStringLiteral("Server odmítl odesílatele %1: %2").arg(settings.senderAddress.trimmed(), said);
    } else if (command == "DATA" && transcript.Refusal()) {
        r.status = TSendStatus::Refused;
        r.error = QStringLiteral("Server nepřijal zprávu pro %1: %2").arg(to, said);
    } else if (greeting) {
        *stop = true;
        r.error = QStringLiteral("Server %1 nelze kontaktovat: %2").arg(serverName(settings), detail);
    } else {
        r.error = QStringLiteral("Zprávu pro %1 se nepodařilo odeslat: %2").arg(to, detail);
    }
    return r;
}

std::unique_ptr<CURL, EasyFree> newHandle()
{
    initCurl();
    return std::unique_ptr<CURL, EasyFree>(curl_easy_init());
}

TSendResult sendOne(const TMailSettings& settings, const QString& password, const TEmailMessage& message)
{
    bool stop = false;
    return send(newHandle().get(), settings, password, message, &stop);
}

TBatchResult sendBatch(const TMailSettings& settings, const QString& password, const QList<TEmailMessage>& messages,
                       const TBatchProgress& progress)
{
    TBatchResult batch;
    const auto handle = newHandle();
    std::optional<TSendResult> serverFailure;
    bool cancelled = false;
    for (int i = 0; i < messages.size(); ++i) {
        TSendResult r;
        if (messages[i].to.trimmed().isEmpty()) {
            bool unused = false;
            r = send(nullptr, settings, password, messages[i], &unused);
        } else if (cancelled) {
            r.status = TSendStatus::Cancelled;
            r.error = QStringLiteral("Odesílání bylo přerušeno.");
        } else if (serverFailure) {
            r = *serverFailure;
        } else {
            bool stop = false;
            r = send(handle.get(), settings, password, messages[i], &stop);
            if (stop)
                serverFailure = r;
        }
        batch.results << r;
        if (!cancelled && progress && !progress(i, r))
            cancelled = true;
    }
    return batch;
}

} // namespace

extern "C" Q_DECL_EXPORT const TMailSendApi* zuno_mailsend_api()
{
    static const TMailSendApi api{sendOne, sendBatch, KeyringRead, KeyringWrite, KeyringRemove};
    return &api;
}
