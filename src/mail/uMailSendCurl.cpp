// The sending itself, in the library opened at the first message (with
// libcurl and the keyring), so that the program starts without them.
#include "mail/uMailLibrary.h"
#include "mail/uMailSend.h"

#include "core/uClock.h"

#include <curl/curl.h>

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

bool printableAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

// The words of a header's text as mail carries them (RFC 2047): a word of
// plain ASCII as it is; a run of words that need encoding (other characters,
// and in a name also those with a meaning in an address) as encoded words of
// UTF-8 in base64, the run's own spaces inside them, each at most 39 bytes of
// text and broken after a space where the run has one.
QList<QByteArray> headerWords(const QString& text, bool phrase)
{
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    const auto plain = [phrase](const QString& word) {
        if (!printableAscii(word) || word.contains(QLatin1String("=?")) || word.size() > 60)
            return false;
        return !phrase || std::none_of(word.cbegin(), word.cend(), [](QChar c) { return specials.contains(c); });
    };
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<QByteArray> out;
    for (qsizetype w = 0; w < words.size();) {
        if (plain(words.at(w))) {
            out << words.at(w).toLatin1();
            ++w;
            continue;
        }
        QStringList run;
        while (w < words.size() && !plain(words.at(w)))
            run << words.at(w++);
        const QByteArray utf8 = run.join(QLatin1Char(' ')).toUtf8();
        QByteArray chunk;
        for (qsizetype i = 0; i < utf8.size();) {
            qsizetype end = i + 1;
            while (end < utf8.size() && (uchar(utf8[end]) & 0xC0) == 0x80)
                ++end;
            if (chunk.size() + (end - i) > 39) {
                const qsizetype space = chunk.lastIndexOf(' ');
                const qsizetype cut = space > 0 ? space + 1 : chunk.size();
                out << "=?UTF-8?B?" + chunk.left(cut).toBase64() + "?=";
                chunk = chunk.mid(cut);
            }
            chunk += utf8.mid(i, end - i);
            i = end;
        }
        if (!chunk.isEmpty())
            out << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    }
    return out;
}

// Words joined into a header's value, folded before a line grows past 78
// characters; `used`: what the line holds before the value ("Subject: ").
QByteArray folded(const QList<QByteArray>& words, qsizetype used)
{
    QByteArray out;
    qsizetype line = used;
    for (const QByteArray& word : words) {
        if (!out.isEmpty()) {
            if (line + 1 + word.size() > 78) {
                out += "\r\n";
                line = 0;
            }
            out += ' ';
            ++line;
        }
        out += word;
        line += word.size();
    }
    return out;
}

QByteArray headerText(const QString& text, qsizetype used)
{
    return folded(headerWords(text, false), used);
}

QByteArray mailbox(const QString& name, const QString& address, qsizetype used)
{
    const QString shown = oneLine(name);
    const QByteArray addr = '<' + address.toUtf8() + '>';
    if (shown.isEmpty())
        return addr;
    if (printableAscii(shown) && !shown.contains(QLatin1String("=?")) && used + shown.size() + addr.size() + 3 <= 78) {
        QByteArray quoted = shown.toLatin1();
        quoted.replace('\\', "\\\\").replace('"', "\\\"");
        return '"' + quoted + "\" " + addr;
    }
    return folded(headerWords(shown, true) << addr, used);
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
    headers.Append("From: " + mailbox(settings.senderName, settings.senderAddress.trimmed(), 6));
    headers.Append("To: " + mailbox(message.toName, to, 4));
    headers.Append("Subject: " + headerText(oneLine(message.subject), 9));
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
