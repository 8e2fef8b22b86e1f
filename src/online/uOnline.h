#pragma once

#include <QString>

// What the network library offers the program (see uVersionCheck.h).
struct TOnlineApi
{
    // Asks the version service at serverBase and offers the download.
    void (*checkVersion)(const QString& serverBase);
};

#define ZUNO_ONLINE_ENTRY "zuno_online_api"
