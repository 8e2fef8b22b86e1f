#include "SmtpServer.h"
#include "TestEnv.h"
#include "mail/uMailSend.h"
#include "mail/uMailSettings.h"
#include "mail/uSecretStore.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QList<QJsonObject> leafParts(const QJsonObject& message)
{
    QList<QJsonObject> out;
    for (const QJsonValue& v : message.value(QStringLiteral("parts")).toArray())
        if (!v.toObject().value(QStringLiteral("type")).toString().startsWith(QLatin1String("multipart/")))
            out << v.toObject();
    return out;
}

QStringList partTypes(const QJsonObject& message)
{
    QStringList out;
    for (const QJsonValue& v : message.value(QStringLiteral("parts")).toArray())
        out << v.toObject().value(QStringLiteral("type")).toString();
    return out;
}

QByteArray partData(const QJsonObject& part)
{
    return QByteArray::fromBase64(part.value(QStringLiteral("data")).toString().toLatin1());
}

QString header(const QJsonObject& message, const QString& name)
{
    return message.value(QStringLiteral("headers")).toObject().value(name).toString();
}

QByteArray pngBytes()
{
    QImage image(21, 21, QImage::Format_Grayscale8);
    image.fill(255);
    for (int i = 0; i < 21; ++i)
        image.setPixel(i, i, qRgb(0, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A port nothing listens on: a server down.
int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

TMailSettings localSettings(int port)
{
    TMailSettings s;
    s.server = QStringLiteral("127.0.0.1");
    s.port = port;
    s.security = TMailSecurity::None;
    s.senderAddress = QStringLiteral("pokladnik@sokol.example.cz");
    s.senderName = QStringLiteral("TJ Sokol Dolní Lhota");
    return s;
}

// A payment request as the fee collection sends it: text and HTML with
// the QR code inline, and the QR code again as an attachment.
TEmailMessage request(int i, const QString& to, const QByteArray& png)
{
    TEmailMessage m;
    m.to = to;
    m.toName = QStringLiteral("Žofie Nováková %1").arg(i);
    m.subject = QStringLiteral("Členský příspěvek na rok 2026 – předpis č. %1 – Žluťoučký kůň").arg(i);
    m.text = QStringLiteral("Dobrý den,\nzaplaťte prosím %1 Kč.\n.\nTečka výše je sama na řádku.\nS pozdravem").arg(1000 + i);
    m.html = QStringLiteral("<p>Zaplaťte prosím <b>%1&nbsp;Kč</b>.</p><p><img src=\"cid:qr-platba\"></p>").arg(1000 + i);
    m.inlines = {TEmailPart{QStringLiteral("platba.png"), QStringLiteral("image/png"), png, QStringLiteral("qr-platba")}};
    m.attachments = {TEmailPart{QStringLiteral("QR platba %1.png").arg(i), QStringLiteral("image/png"), png, QString()}};
    return m;
}

QString plain(QString text)
{
    text.remove(QLatin1Char('\r'));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

class TestMail : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TSmtpServer> server;

    void startServer(const QStringList& options = {})
    {
        server = std::make_unique<TSmtpServer>();
        QString error;
        QVERIFY2(server->Start(folder->path(), options, &error), qPrintable(error));
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }
    void cleanup()
    {
        server.reset();
        folder.reset();
        env.reset();
        SetSecretStore(nullptr);
    }

    // Forty requests: three payers without an address are skipped and
    // listed, one recipient is refused with the server's words, and the other
    // thirty-six arrive whole with their recipients, subjects, bodies, the
    // inline image and the attachment.
    void batch()
    {
        startServer();
        const QByteArray png = pngBytes();
        const QList<int> noAddress{5, 17, 30};
        const int refused = 22;
        QList<TEmailMessage> messages;
        for (int i = 0; i < 40; ++i) {
            QString to = QStringLiteral("clen%1@example.cz").arg(i);
            if (noAddress.contains(i))
                to = i == 17 ? QStringLiteral("   ") : QString();
            if (i == refused)
                to = QStringLiteral("odmitnout.clen%1@example.cz").arg(i);
            messages << request(i, to, png);
        }
        QList<int> reported;
        const TBatchResult result = SendBatch(localSettings(server->port), QString(), messages, [&](int index, const TSendResult&) {
            reported << index;
            return true;
        });

        QCOMPARE(result.results.size(), 40);
        QCOMPARE(reported.size(), 40);
        QCOMPARE(reported.constLast(), 39);
        QCOMPARE(result.Indexes(TSendStatus::NoAddress), noAddress);
        QVERIFY2(result.results[refused].status == TSendStatus::Refused, qPrintable(result.results[refused].error));
        QCOMPARE(result.Indexes(TSendStatus::Refused), QList<int>{refused});
        QCOMPARE(result.Count(TSendStatus::Sent), 36);
        const TSendResult& no = result.results[refused];
        QVERIFY2(no.serverText.startsWith(QLatin1String("550")), qPrintable(no.serverText));
        QVERIFY2(no.error.contains(QLatin1String("odmitnout.clen22@example.cz")) && no.error.contains(QLatin1String("neexistuje")),
                 qPrintable(no.error));
        QVERIFY(result.results[0].serverText.startsWith(QLatin1String("250")));

        const QList<QJsonObject> got = ReceivedMail(folder->path());
        QCOMPARE(got.size(), 36);
        QList<int> sent = result.Indexes(TSendStatus::Sent);
        for (int k = 0; k < got.size(); ++k) {
            const QJsonObject& mail = got[k];
            const int i = sent[k];
            const TEmailMessage& m = messages[i];
            QCOMPARE(mail.value(QStringLiteral("rcpt_tos")).toArray(), QJsonArray{m.to});
            QCOMPARE(mail.value(QStringLiteral("mail_from")).toString(), QStringLiteral("pokladnik@sokol.example.cz"));
            QCOMPARE(mail.value(QStringLiteral("defects")).toInt(), 0);
            QCOMPARE(header(mail, QStringLiteral("Subject")), m.subject);
            QCOMPARE(header(mail, QStringLiteral("To")), QStringLiteral("Žofie Nováková %1 <%2>").arg(i).arg(m.to));
            QCOMPARE(header(mail, QStringLiteral("From")), QStringLiteral("TJ Sokol Dolní Lhota <pokladnik@sokol.example.cz>"));
            QVERIFY(header(mail, QStringLiteral("Date")).startsWith(QLatin1String("Fri, 11 Dec 2026 14:05:00 ")));
            QCOMPARE(partTypes(mail), (QStringList{"multipart/mixed", "multipart/alternative", "text/plain", "multipart/related",
                                                   "text/html", "image/png", "image/png"}));
            const QList<QJsonObject> parts = leafParts(mail);
            QCOMPARE(plain(parts[0].value(QStringLiteral("text")).toString()), m.text);
            QCOMPARE(plain(parts[1].value(QStringLiteral("text")).toString()), m.html);
            QCOMPARE(parts[2].value(QStringLiteral("cid")).toString(), QStringLiteral("qr-platba"));
            QCOMPARE(parts[2].value(QStringLiteral("disposition")).toString(), QStringLiteral("inline"));
            QCOMPARE(partData(parts[2]), png);
            QCOMPARE(parts[3].value(QStringLiteral("disposition")).toString(), QStringLiteral("attachment"));
            QCOMPARE(parts[3].value(QStringLiteral("filename")).toString(), QStringLiteral("QR platba %1.png").arg(i));
            QCOMPARE(partData(parts[3]), png);
        }
    }

    // Cancelled after the third message: the rest is reported cancelled and
    // never reaches the server.
    void cancel()
    {
        startServer();
        QList<TEmailMessage> messages;
        for (int i = 0; i < 8; ++i)
            messages << request(i, QStringLiteral("clen%1@example.cz").arg(i), pngBytes());
        int calls = 0;
        const TBatchResult result = SendBatch(localSettings(server->port), QString(), messages, [&](int index, const TSendResult&) {
            ++calls;
            return index < 2;
        });
        QCOMPARE(calls, 3);
        QCOMPARE(result.Indexes(TSendStatus::Sent), (QList<int>{0, 1, 2}));
        QCOMPARE(result.Count(TSendStatus::Cancelled), 5);
        QCOMPARE(ReceivedMail(folder->path()).size(), 3);
    }

    // A server that is down: every message fails with the Czech message,
    // none is sent; so does a single one.
    void serverDown()
    {
        const int port = closedPort();
        QList<TEmailMessage> messages;
        for (int i = 0; i < 5; ++i)
            messages << request(i, i == 3 ? QString() : QStringLiteral("clen%1@example.cz").arg(i), QByteArray("x"));
        const TBatchResult result = SendBatch(localSettings(port), QString(), messages);
        QCOMPARE(result.Count(TSendStatus::Sent), 0);
        QCOMPARE(result.Indexes(TSendStatus::NoAddress), QList<int>{3});
        QCOMPARE(result.Indexes(TSendStatus::Failed), (QList<int>{0, 1, 2, 4}));
        const QString expected = QStringLiteral("Server 127.0.0.1:%1 nelze kontaktovat: server spojení nepřijal").arg(port);
        for (int i : result.Indexes(TSendStatus::Failed))
            QVERIFY2(result.results[i].error.startsWith(expected), qPrintable(result.results[i].error));
        const TSendResult one = SendOne(localSettings(port), QString(), messages[0]);
        QVERIFY(!one.Accepted());
        QVERIFY2(one.error.startsWith(expected), qPrintable(one.error));
    }

    // A server that wants a login: a wrong password is refused for the whole
    // batch and nothing is sent; no login at all is refused with the server's
    // words; the right password sends.
    void login()
    {
        startServer({QStringLiteral("--user"), QStringLiteral("pokladnik"), QStringLiteral("--password"), QStringLiteral("Tajné heslo")});
        TMailSettings settings = localSettings(server->port);
        settings.user = QStringLiteral("pokladnik");
        const QList<TEmailMessage> messages{request(1, QStringLiteral("a@example.cz"), "x"), request(2, QStringLiteral("b@example.cz"), "x")};

        const TBatchResult wrong = SendBatch(settings, QStringLiteral("špatné"), messages);
        QCOMPARE(wrong.Count(TSendStatus::Failed), 2);
        for (const TSendResult& r : wrong.results)
            QVERIFY2(r.error.contains(QStringLiteral("odmítl přihlášení uživatele „pokladnik“")), qPrintable(r.error));

        TMailSettings anonymous = settings;
        anonymous.user.clear();
        const TSendResult none = SendOne(anonymous, QString(), messages[0]);
        QCOMPARE(none.status, TSendStatus::Refused);
        QVERIFY2(none.serverText.startsWith(QLatin1String("530")), qPrintable(none.serverText));
        QVERIFY2(none.error.contains(none.serverText), qPrintable(none.error));
        QCOMPARE(ReceivedMail(folder->path()).size(), 0);

        const TSendResult right = SendOne(settings, QStringLiteral("Tajné heslo"), messages[1]);
        QVERIFY2(right.Accepted(), qPrintable(right.error));
        QCOMPARE(ReceivedMail(folder->path()).size(), 1);
    }

    // Encryption required of a server that offers none: the password is
    // never sent in the clear, no message goes, each says why.
    void encryptionRequired()
    {
        startServer();
        TMailSettings settings = localSettings(server->port);
        settings.security = TMailSecurity::StartTls;
        settings.user = QStringLiteral("pokladnik");
        const QList<TEmailMessage> messages{request(1, QStringLiteral("a@example.cz"), "x"), request(2, QStringLiteral("b@example.cz"), "x")};
        const TBatchResult result = SendBatch(settings, QStringLiteral("heslo"), messages);
        QCOMPARE(result.Count(TSendStatus::Failed), 2);
        for (const TSendResult& r : result.results)
            QVERIFY2(r.error.contains(QStringLiteral("nenabízí šifrované spojení")), qPrintable(r.error));
        QCOMPARE(ReceivedMail(folder->path()).size(), 0);
    }

    // A certificate for 127.0.0.1 made for the test, with its key.
    static bool makeCertificate(const QString& dir, QString* error)
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), dir + QStringLiteral("/key.pem"), QStringLiteral("-out"), dir + QStringLiteral("/cert.pem"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                       QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
            *error = QStringLiteral("openssl: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
            return false;
        }
        return true;
    }

    // Encrypted sessions against a server with a certificate made for the
    // test: STARTTLS and TLS from the first byte send with the login; a
    // certificate this computer does not trust is refused before the login
    // and the message, and says so in Czech.
    void encryptedSessions_data()
    {
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("STARTTLS") << false << true;
        QTest::newRow("SSL") << true << true;
        QTest::newRow("STARTTLS, untrusted certificate") << false << false;
        QTest::newRow("SSL, untrusted certificate") << true << false;
    }
    void encryptedSessions()
    {
        QFETCH(bool, ssl);
        QFETCH(bool, trusted);
        QTemporaryDir keys;
        QString error;
        QVERIFY2(makeCertificate(keys.path(), &error), qPrintable(error));
        startServer({QStringLiteral("--cert"), keys.filePath(QStringLiteral("cert.pem")), QStringLiteral("--key"), keys.filePath(QStringLiteral("key.pem")),
                     QStringLiteral("--tls"), ssl ? QStringLiteral("ssl") : QStringLiteral("starttls"), QStringLiteral("--user"),
                     QStringLiteral("pokladnik"), QStringLiteral("--password"), QStringLiteral("Tajné heslo")});
        if (trusted)
            qputenv("ZUNO_MAIL_TEST_CA", keys.filePath(QStringLiteral("cert.pem")).toLocal8Bit());
        else
            qunsetenv("ZUNO_MAIL_TEST_CA");
        TMailSettings settings = localSettings(server->port);
        settings.security = ssl ? TMailSecurity::Ssl : TMailSecurity::StartTls;
        settings.user = QStringLiteral("pokladnik");
        const TSendResult r = SendOne(settings, QStringLiteral("Tajné heslo"), request(1, QStringLiteral("a@example.cz"), "x"));
        qunsetenv("ZUNO_MAIL_TEST_CA");
        if (trusted) {
            QVERIFY2(r.Accepted(), qPrintable(r.error));
            QCOMPARE(ReceivedMail(folder->path()).size(), 1);
        } else {
            QCOMPARE(r.status, TSendStatus::Failed);
            QVERIFY2(r.error.contains(QStringLiteral("certifikátem, kterému tento počítač nedůvěřuje")), qPrintable(r.error));
            QCOMPARE(ReceivedMail(folder->path()).size(), 0);
        }
    }

    // Without a keyring on the desktop the message says what is missing,
    // not the library's "Unknown error".
    void noKeyring()
    {
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        SetSecretStore(nullptr);
        QString error;
        QVERIFY(!SecretStore().Read(QStringLiteral("smtp:pokladnik@127.0.0.1"), &error));
        if (!bus.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        QVERIFY2(error.contains(QStringLiteral("Secret Service")) && error.contains(QStringLiteral("GNOME Keyring nebo KWallet")), qPrintable(error));
        QVERIFY2(!error.contains(QStringLiteral("Unknown error")), qPrintable(error));
    }

    // Long subjects and names are folded as mail headers must be: no line of
    // the header grows past 78 characters (but for a single word longer than
    // that), and the reader gets them back whole.
    void longHeadersAreFolded()
    {
        startServer();
        TEmailMessage m;
        m.to = QStringLiteral("jan@example.cz");
        m.toName = QStringLiteral("Jan Novák, zákonný zástupce Žofie, Kryštofa a Anežky Novákových z oddílu mladých turistů");
        QString subject;
        while (subject.toUtf8().size() < 6000)
            subject += QStringLiteral("Členský příspěvek – předpis č. %1; ").arg(subject.size());
        m.subject = subject.trimmed();
        m.text = QStringLiteral("Text.");
        TEmailMessage ascii = m;
        ascii.subject = QString(300, QLatin1Char('x')) + QStringLiteral(" and some words");
        ascii.toName = QStringLiteral("Jan Novak, legal guardian of three members of the youngest group of the club");
        for (const TEmailMessage& message : {m, ascii}) {
            const TSendResult r = SendOne(localSettings(server->port), QString(), message);
            QVERIFY2(r.Accepted(), qPrintable(r.error));
        }
        const QList<QJsonObject> got = ReceivedMail(folder->path());
        QCOMPARE(got.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const TEmailMessage& sent = i == 0 ? m : ascii;
            QCOMPARE(got[i].value(QStringLiteral("defects")).toInt(), 0);
            QCOMPARE(header(got[i], QStringLiteral("Subject")), sent.subject);
            // (The reader quotes a name with a comma, and puts a space where
            // one encoded word of a name follows another after a space.)
            QCOMPARE(header(got[i], QStringLiteral("To")).remove(QLatin1Char('"')).simplified(), QStringLiteral("%1 <jan@example.cz>").arg(sent.toName));
            const QByteArray raw = ReadBytes(folder->filePath(QStringLiteral("%1.eml").arg(i + 1, 4, 10, QLatin1Char('0'))));
            const QByteArray head = raw.left(raw.indexOf("\r\n\r\n"));
            // Ours within 78 characters a line (but for one word too long to
            // break, as the 300 x's), every line within mail's 998.
            QByteArray name;
            for (const QByteArray& line : head.split('\n')) {
                const bool continued = line.startsWith(' ') || line.startsWith('\t');
                if (!continued)
                    name = line.left(line.indexOf(':'));
                const QByteArray value = continued ? line.trimmed() : line.mid(line.indexOf(':') + 1).trimmed();
                const bool ours = QList<QByteArray>{"From", "To", "Subject"}.contains(name);
                QVERIFY2(line.trimmed().size() <= (ours && !value.contains(' ') ? 998 : ours ? 78 : 998), line.constData());
            }
        }
    }

    // A text-only message: no MIME parts beyond the text, a line break in the
    // subject adds no header, quotes in the name stay quoted; an address
    // that is no address is refused before anything is sent.
    void plainMessage()
    {
        startServer();
        TEmailMessage m;
        m.to = QStringLiteral("jan@example.cz");
        m.toName = QStringLiteral("Jan \"Honza\" Novak");
        m.subject = QStringLiteral("Upomínka\r\nBcc: skryty@example.cz");
        m.text = QStringLiteral("Jen text.");
        const TSendResult r = SendOne(localSettings(server->port), QString(), m);
        QVERIFY2(r.Accepted(), qPrintable(r.error));
        const QList<QJsonObject> got = ReceivedMail(folder->path());
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].value(QStringLiteral("rcpt_tos")).toArray(), QJsonArray{QStringLiteral("jan@example.cz")});
        QVERIFY(!got[0].value(QStringLiteral("headers")).toObject().contains(QStringLiteral("Bcc")));
        QVERIFY(header(got[0], QStringLiteral("Subject")).startsWith(QStringLiteral("Upomínka")));
        QCOMPARE(header(got[0], QStringLiteral("To")), QStringLiteral("\"Jan \\\"Honza\\\" Novak\" <jan@example.cz>"));
        QCOMPARE(partTypes(got[0]), (QStringList{"multipart/mixed", "text/plain"}));
        QCOMPARE(plain(leafParts(got[0])[0].value(QStringLiteral("text")).toString()), m.text);

        m.to = QStringLiteral("jan@@example.cz");
        const TSendResult bad = SendOne(localSettings(server->port), QString(), m);
        QCOMPARE(bad.status, TSendStatus::Failed);
        QVERIFY2(bad.error.contains(QStringLiteral("není platná")), qPrintable(bad.error));
        QCOMPARE(ReceivedMail(folder->path()).size(), 1);
    }

    // The settings go to the settings store and back; what is missing is
    // said in Czech before anything is sent; the password lives in the
    // secret store under the server and the user.
    void settings()
    {
        const TMailSettings defaults = TMailSettings::Load();
        QCOMPARE(defaults.port, 587);
        QCOMPARE(defaults.security, TMailSecurity::StartTls);
        QVERIFY(defaults.Problem().contains(QLatin1String("server")));

        TMailSettings s = localSettings(465);
        s.security = TMailSecurity::Ssl;
        s.user = QStringLiteral("pokladnik");
        s.Save();
        const TMailSettings back = TMailSettings::Load();
        QCOMPARE(back.server, s.server);
        QCOMPARE(back.port, 465);
        QCOMPARE(back.security, TMailSecurity::Ssl);
        QCOMPARE(back.user, s.user);
        QCOMPARE(back.senderAddress, s.senderAddress);
        QCOMPARE(back.senderName, s.senderName);
        QVERIFY(back.Problem().isEmpty());

        TMailSettings noSender = s;
        noSender.senderAddress = QStringLiteral("pokladnik");
        QVERIFY(noSender.Problem().contains(QStringLiteral("odesílatele")));
        const TSendResult r = SendOne(noSender, QString(), request(1, QStringLiteral("a@example.cz"), "x"));
        QCOMPARE(r.status, TSendStatus::Failed);
        QCOMPARE(r.error, noSender.Problem());

        auto store = std::make_shared<TMemorySecretStore>();
        SetSecretStore(store);
        QVERIFY(!SecretStore().Read(s.SecretKey()));
        QVERIFY(SecretStore().Write(s.SecretKey(), QStringLiteral("Tajné")));
        TMailSettings otherPort = s;
        otherPort.port = 587;
        QCOMPARE(SecretStore().Read(otherPort.SecretKey()), std::optional<QString>(QStringLiteral("Tajné")));
        TMailSettings otherUser = s;
        otherUser.user = QStringLiteral("predseda");
        QVERIFY(!SecretStore().Read(otherUser.SecretKey()));
        QVERIFY(SecretStore().Remove(s.SecretKey()));
        QVERIFY(store->secrets.isEmpty());
    }
};

QTEST_MAIN(TestMail)
#include "tst_mail.moc"
