#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// The answer to one HTTP request: the server's status (0 when none came),
// the body, and the transfer's failure with its text.
struct THttpAnswer
{
    int status = 0;
    QByteArray body;
    bool failed = false;
    QString error;
};

// What the network library offers the program (see uVersionCheck.h) and the
// modules that talk to a server (the bank's interface): the network code is
// loaded when it is first needed, never at start.
struct TOnlineApi
{
    // Asks the version service at serverBase and offers the download.
    void (*checkVersion)(const QString& serverBase);
    // One GET of url, waiting in a local event loop; given up after
    // timeoutMs without the transfer ending.
    THttpAnswer (*get)(const QUrl& url, int timeoutMs);
};

#define ZUNO_ONLINE_ENTRY "zuno_online_api"
