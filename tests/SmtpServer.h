#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

// The SMTP server of tests/smtp_server.py on 127.0.0.1, stopped with the
// object: every message it accepts is stored in a folder as its parser
// reads it; recipients starting with "odmitnout" are refused.
class TSmtpServer
{
public:
    TSmtpServer() = default;
    TSmtpServer(const TSmtpServer&) = delete;
    TSmtpServer& operator=(const TSmtpServer&) = delete;
    ~TSmtpServer();

    // Starts the server storing into `folder` (options: "--user", "--password"
    // make it ask for that login); false, with the reason in `error`, when it
    // did not report its port.
    bool Start(const QString& folder, const QStringList& options, QString* error);

    int port = 0;

private:
    QProcess m_process;
};

// The messages the server stored in the folder, in the order received:
// "mail_from", "rcpt_tos", "headers" (decoded), "defects" (how many the
// parser found) and "parts" (every part in order: "type"; the leaves also
// "disposition", "filename", "cid" and "text" or base64 "data").
QList<QJsonObject> ReceivedMail(const QString& folder);
