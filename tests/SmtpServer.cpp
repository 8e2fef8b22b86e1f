/*
 * Runs the Python SMTP test server as a child process and reads back the JSON files it stores, one
 * per message. Start treats the server's first output line as its port; the destructor kills a
 * server still running and waits for it.
 */
#include "SmtpServer.h"

#include "TestEnv.h"

#include <QDir>
#include <QJsonDocument>

TSmtpServer::~TSmtpServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool TSmtpServer::Start(const QString& folder, const QStringList& options, QString* error)
{
    m_process.setProgram(QStringLiteral(ZUNO_SMTP_PYTHON));
    m_process.setArguments(QStringList{QStringLiteral(ZUNO_SMTP_SERVER), folder} + options);
    m_process.start();
    // Waits up to 60 seconds per chunk until a whole line is buffered; a timeout returns false
    // with the server's stderr.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(60000)) {
            *error = QStringLiteral("the SMTP server did not start: ") + QString::fromUtf8(m_process.readAllStandardError());
            return false;
        }
    }
    bool ok = false;
    port = QString::fromLatin1(m_process.readLine()).trimmed().toInt(&ok);
    if (!ok)
        *error = QStringLiteral("the SMTP server printed no port");
    return ok;
}

QList<QJsonObject> ReceivedMail(const QString& folder)
{
    QList<QJsonObject> out;
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        out << QJsonDocument::fromJson(ReadBytes(folder + QLatin1Char('/') + file)).object();
    return out;
}
