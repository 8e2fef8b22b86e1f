/*
 * Runs the online version check against a local HTTP server that gives one fixed reply, then
 * inspects the request line it received, the dialogs recorded by Dialogs::takeShown and the
 * addresses sent to the shell open handler. Each test builds a CannedServer with a status and
 * body, usually made by answer, and may queue a dialog answer with Dialogs::setNextAnswer. It then
 * calls CheckVersionOnline with the server's base address. Malformed XML must raise
 * TTalbreckException. HTTP errors, overlong replies and non-web download addresses must each end
 * in a single error dialog.
 */
#include "TestEnv.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uSystem.h"
#include "shell/uVersionCheck.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Answers every request on 127.0.0.1 with one canned HTTP response and
// remembers the request line.
class CannedServer : public QObject
{
public:
    // The server replies only when its signals are delivered. The tests read results right after
    // CheckVersionOnline returns, so that call must process events while it waits.
    CannedServer(int status, const QByteArray& reason, const QByteArray& body)
    {
        // The status, reason and body are captured by copy because the lambdas run after the
        // constructor has returned.
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [=, this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // The socket is the context object, so this connection is dropped when the socket is
            // destroyed.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [=, this] {
                const QByteArray request = socket->readAll();
                // Only the first request line is kept, and later reads never overwrite it.
                if (requestLine.isEmpty())
                    requestLine = request.left(request.indexOf("\r\n"));
                // Content-Length matches the body's byte count, and together with Connection:
                // close it tells the client where the reply ends.
                socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: text/xml\r\n"
                              "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                // disconnectFromHost waits until the pending reply bytes are written before it
                // closes the socket.
                socket->disconnectFromHost();
            });
        });
        // Port 0 lets the system pick a free port, which base() reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    // The address has no trailing slash. The client adds the path that sameVersion checks.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    // Stays empty if no request arrived.
    QByteArray requestLine;

private:
    QTcpServer m_server;
};

// QString::arg fills %1, %2 and %3 in number order, not in text order, so extra lands after the
// download tag. extra goes in as raw XML so tests can add duplicate tags. The download address is
// escaped so that characters such as & keep the document well formed.
QByteArray answer(const QString& version, const char* extra = "", const QString& download = QStringLiteral("http://127.0.0.1/zuno.deb"))
{
    return QStringLiteral("<?xml version=\"1.0\"?><zuno><verze>%1</verze><datum>1.12.2026</datum>"
                          "<download>%3</download>%2</zuno>")
        .arg(version, QString::fromUtf8(extra), download.toHtmlEscaped())
        .toUtf8();
}

} // namespace

class TestVersionCheck : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env;
    QStringList opened;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        // Makes the request go straight to the local server, bypassing any proxy set in the
        // environment.
        qputenv("no_proxy", "127.0.0.1");
        opened.clear();
        // Returning true reports success, so no address ever reaches the desktop. Addresses are
        // only collected in opened.
        SetShellOpenHandler([this](const QString& url) { opened << url; return true; });
    }
    void cleanup()
    {
        SetShellOpenHandler({});
        env.reset();
    }

    // A reply that repeats the running version leads to an information dialog and no download
    // offer.
    void sameVersion()
    {
        CannedServer server(200, "OK", answer(VersionText()));
        CheckVersionOnline(server.base());
        QCOMPARE(server.requestLine,
                 QByteArray("GET /talbreck/verze.php?app=ZUNO&verze=") + VersionText().toLatin1() + " HTTP/1.1");
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Information);
        QCOMPARE(shown[0].text, QStringLiteral("Používáte poslední verzi aplikace."));
    }

    // Any version different from the running one is offered, including an older one.
    void otherVersionOffersDownload_data()
    {
        QTest::addColumn<QString>("version");
        QTest::newRow("newer") << "99.0.0.0";
        QTest::newRow("older counts too") << "0.0.0.1";
    }

    void otherVersionOffersDownload()
    {
        QFETCH(QString, version);
        CannedServer server(200, "OK", answer(version));
        // Queues Yes so the confirmation is accepted and the download address is opened.
        Dialogs::setNextAnswer(TMsgResult::Yes);
        CheckVersionOnline(server.base());
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Na internetu je připravena ke stažení nová verze ") + version
                                    + QStringLiteral(" ze dne 1.12.2026.\r\n\r\nChcete tuto novou verzi stáhnout?"));
        QCOMPARE(opened, QStringList{QStringLiteral("http://127.0.0.1/zuno.deb")});
    }

    void badAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("two datum tags") << answer(VersionText(), "<datum>2.12.2026</datum>")
                                        << "XML dokument obsahuje více než jeden tag \"datum\".";
        QTest::newRow("missing tag") << QByteArray("<zuno><verze>1</verze><datum>x</datum></zuno>")
                                     << "XML dokument neobsahuje tag \"download\".";
        QTest::newRow("not XML") << QByteArray("<zuno><verze>") << "Chyba při načítání informací o aktuální verzi aplikace.";
    }

    void badAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        CannedServer server(200, "OK", body);
        // Failures in the XML content propagate as an exception rather than a dialog. QFAIL is
        // reached only if nothing was thrown.
        try {
            CheckVersionOnline(server.base());
            QFAIL("a bad answer must raise");
        } catch (const TTalbreckException& e) {
            QCOMPARE(e.Message(), message);
        }
        QVERIFY(opened.isEmpty());
    }

    // The desktop is handed a web address only, whatever else the server sends.
    void downloadAddress_data()
    {
        // The scheme check ignores case, as "HTTP" passes, and a host is required.
        QTest::addColumn<QString>("download");
        QTest::addColumn<bool>("offered");
        QTest::newRow("https") << "https://zuno.example.org/zuno.deb" << true;
        QTest::newRow("http in capitals") << "HTTP://127.0.0.1/zuno.deb" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("network share") << "smb://server/zuno.exe" << false;
        QTest::newRow("no scheme") << "zuno.deb" << false;
        QTest::newRow("no host") << "https:///zuno.deb" << false;
    }

    void downloadAddress()
    {
        QFETCH(QString, download);
        QFETCH(bool, offered);
        CannedServer server(200, "OK", answer(QStringLiteral("99.0.0.0"), "", download));
        Dialogs::setNextAnswer(TMsgResult::Yes);
        CheckVersionOnline(server.base());
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        if (offered) {
            QCOMPARE(shown[0].kind, TMsgKind::Confirmation);
            QCOMPARE(opened, QStringList{QUrl(download).toString()});
        } else {
            // A rejected address produces an error dialog instead of the confirmation, so the
            // queued Yes opens nothing.
            QCOMPARE(shown[0].kind, TMsgKind::Error);
            QCOMPARE(shown[0].text, QStringLiteral("Na internetu je nová verze 99.0.0.0, ale server neposlal webovou adresu, odkud ji stáhnout."));
            QVERIFY(opened.isEmpty());
        }
    }

    // A reply longer than the service's answer can be is not read to its end.
    void longReply()
    {
        QByteArray body = answer(VersionText());
        // Puts 200 × 1024 = 204800 spaces inside a comment before <zuno>. This is far over 64 kB
        // (65536 bytes), while the XML stays valid, so only the length can cause the error.
        body.insert(body.indexOf("<zuno>"), "<!--" + QByteArray(200 * 1024, ' ') + "-->");
        CannedServer server(200, "OK", body);
        CheckVersionOnline(server.base());
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Error);
        QCOMPARE(shown[0].text, QStringLiteral("Chyba při načítání verze ZUNO z internetu: odpověď serveru je delší než 64 kB."));
    }

    void httpError()
    {
        // An HTTP error is reported in a dialog with the status code and reason phrase, not as an
        // exception.
        CannedServer server(404, "Not Found", "nic");
        CheckVersionOnline(server.base());
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Error);
        QCOMPARE(shown[0].text, QStringLiteral("Chyba při načítání verze ZUNO z internetu: 404 Not Found"));
    }
};

// The .moc include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestVersionCheck)
#include "tst_versioncheck.moc"
