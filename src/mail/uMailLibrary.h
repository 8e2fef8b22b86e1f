#pragma once

#include "mail/uMailSend.h"

#include <QString>
#include <optional>

// What the library of sending (libzuno_mailsend.so: libcurl's SMTP and the
// desktop's keyring) gives the program. It is opened at the first message
// or the first use of the keyring, never at start; SendOne, SendBatch and
// TKeychainSecretStore reach it through MailSendApi().
struct TMailSendApi
{
    TSendResult (*sendOne)(const TMailSettings& settings, const QString& password, const TEmailMessage& message);
    TBatchResult (*sendBatch)(const TMailSettings& settings, const QString& password, const QList<TEmailMessage>& messages,
                              const TBatchProgress& progress);
    std::optional<QString> (*keyringRead)(const QString& key, QString* error);
    bool (*keyringWrite)(const QString& key, const QString& secret, QString* error);
    bool (*keyringRemove)(const QString& key, QString* error);
};

#define ZUNO_MAILSEND_ENTRY "zuno_mailsend_api"

// The library's functions, opened at the first call; null with a Czech
// `error` when it cannot be opened.
const TMailSendApi* MailSendApi(QString* error);

// The keyring's side of TKeychainSecretStore, in the library of sending.
std::optional<QString> KeyringRead(const QString& key, QString* error);
bool KeyringWrite(const QString& key, const QString& secret, QString* error);
bool KeyringRemove(const QString& key, QString* error);
