#pragma once

#include <QString>

// How the program reaches the club's SMTP server. Kept in the program's
// settings store; the password never is (see uSecretStore.h).

enum class TMailSecurity {
    None,     // plain SMTP, no encryption
    Ssl,      // TLS from the first byte (usually port 465)
    StartTls, // plain connection switched to TLS, required (usually port 587)
};

struct TMailSettings {
    QString server;
    int port = 587;
    TMailSecurity security = TMailSecurity::StartTls;
    QString user; // empty: the server takes mail without logging in
    QString senderAddress;
    QString senderName;
    // Seconds to wait between two messages of a batch: providers limit how
    // many messages an account may send in a minute. 0 to 600.
    int pauseSeconds = 0;

    // The usual port of a kind of security: 25, 465 or 587.
    static int DefaultPort(TMailSecurity security);

    // Reads and writes the group "Email" under the registry key (empty: the
    // open project's key, or the program's when none is open).
    static TMailSettings Load(const QString& regKey = {});
    void Save(const QString& regKey = {}) const;

    // The key of the password in the secret store: one per server and user.
    QString SecretKey() const;

    // A Czech description of what is missing before mail can be sent
    // (server, port, sender's address); empty when nothing is.
    QString Problem() const;
};

// A plausible address: one '@' with text on both sides, a dot in the
// domain, no blanks, no angle brackets, no line breaks.
bool IsMailAddress(const QString& address);
