#pragma once

#include <QString>
#include <QStringList>

namespace Firebird { class IAttachment; }
class TTransactionScope;

// One connection to a database: its name (a file for the embedded engine,
// "host:/path" for a server) and its parameters as "name=value" lines
// (user_name, password, sql_role_name, lc_ctype, config).
class TDatabase
{
public:
    TDatabase() = default;
    ~TDatabase();
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    QString DatabaseName;
    QStringList Params;

    // Raises Firebird::FbException as the engine reports a failure, and
    // TTalbreckException when the client library cannot be loaded.
    void Connect();
    void Disconnect() noexcept;
    bool Connected() const { return m_attachment != nullptr; }
    Firebird::IAttachment* Attachment() const { return m_attachment; }
    // The server's version text.
    QString ServerVersion();
    // The scope whose transaction every statement on this connection joins, or null.
    TTransactionScope* Scope() const { return m_scope; }

    // Creates a new database with a CREATE DATABASE statement and stays connected to it.
    void CreateDatabase(const QString& createStatement);

private:
    friend class TTransactionScope;
    Firebird::IAttachment* m_attachment = nullptr;
    TTransactionScope* m_scope = nullptr;
};

// The version texts of an isc_info_firebird_version answer, joined by spaces;
// nothing outside the `size` bytes is read.
QString ParseServerVersionInfo(const unsigned char* buffer, size_t size);

// The connection every query uses when it is not given one.
TDatabase* DefaultDatabase();
void SetDefaultDatabase(TDatabase* db);
