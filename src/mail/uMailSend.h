#pragma once

#include "mail/uMailSettings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// Sending e-mail through the club's SMTP server. The message is composed
// and carried by libcurl's SMTP and MIME code; nothing here speaks SMTP.

// A file carried by a message: an attachment, or an image the HTML body
// shows inline as <img src="cid:contentId">.
struct TEmailPart {
    QString name;      // the file name the recipient sees
    QString mimeType;  // e.g. "image/png", "application/pdf"
    QByteArray data;
    QString contentId; // inline images only: the id without "cid:" or angle brackets
};

struct TEmailMessage {
    QString to;     // the recipient's address; empty: the message is skipped
    QString toName; // optional, shown beside the address
    QString subject;
    QString text;             // the plain-text body (always sent)
    QString html;             // optional HTML body, the alternative to the text
    QList<TEmailPart> inlines; // images the HTML refers to by cid:, sent only with an HTML body
    QList<TEmailPart> attachments;
};

enum class TSendStatus {
    Sent,      // the server accepted the message
    Refused,   // the server answered no (recipient, sender or the message itself)
    Failed,    // not sent: settings incomplete, no valid address, the server unreachable, the login
               // refused or the connection broken (`error` says which)
    NoAddress, // the message has no recipient's address and was not sent
    Cancelled, // the batch was cancelled before this message
};

struct TSendResult {
    TSendStatus status = TSendStatus::Failed;
    QString serverText; // the server's last answer, e.g. "250 OK" or "550 mailbox unavailable"
    QString error;      // for the user in Czech; empty when sent

    bool Accepted() const { return status == TSendStatus::Sent; }
};

// Sends one message: Sent only when the server accepted it at the end of
// the data. The password is used when the settings name a user. Blocks
// until the server has answered (at most 20 s to connect, a minute of
// silence in the middle); never throws.
TSendResult SendOne(const TMailSettings& settings, const QString& password, const TEmailMessage& message);

// After each message: its index in the batch and its result. Returning
// false cancels the messages not yet sent.
using TBatchProgress = std::function<bool(int index, const TSendResult& result)>;

struct TBatchResult {
    QList<TSendResult> results; // one per message, in the batch's order

    int Count(TSendStatus status) const;
    QList<int> Indexes(TSendStatus status) const; // e.g. the messages without an address, to print instead
};

// Sends the messages one after another. A message refused or failed does
// not stop the others; messages without an address are skipped (and
// reported to the progress like the others). When the server cannot be
// reached or refuses the login, the messages still waiting are not tried:
// each gets that same failure. Blocks until the last message; it may run on
// a worker thread, and the progress is then called on that thread.
TBatchResult SendBatch(const TMailSettings& settings, const QString& password, const QList<TEmailMessage>& messages,
                       const TBatchProgress& progress = {});
