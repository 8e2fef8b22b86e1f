#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// Where the program keeps secrets such as the SMTP password: the desktop's
// keyring, never a settings file. A seam, because a test has no keyring.
class TSecretStore
{
public:
    virtual ~TSecretStore() = default;

    // The secret stored under the key, or nothing when none is (or the
    // store cannot be read: then `error` says why in Czech).
    virtual std::optional<QString> Read(const QString& key, QString* error = nullptr) = 0;
    // Stores the secret under the key, replacing what was there; false with
    // a Czech `error` when the store refused.
    virtual bool Write(const QString& key, const QString& secret, QString* error = nullptr) = 0;
    // Forgets the key; true also when nothing was stored under it.
    virtual bool Remove(const QString& key, QString* error = nullptr) = 0;
};

// The desktop's keyring (Secret Service, KWallet, the Windows credential
// store …) under the service "ZUNO". Each call waits for the keyring,
// which may ask the user to unlock it.
class TKeychainSecretStore final : public TSecretStore
{
public:
    std::optional<QString> Read(const QString& key, QString* error = nullptr) override;
    bool Write(const QString& key, const QString& secret, QString* error = nullptr) override;
    bool Remove(const QString& key, QString* error = nullptr) override;
};

// Secrets kept in memory for the life of the object: for tests.
class TMemorySecretStore final : public TSecretStore
{
public:
    std::optional<QString> Read(const QString& key, QString* error = nullptr) override;
    bool Write(const QString& key, const QString& secret, QString* error = nullptr) override;
    bool Remove(const QString& key, QString* error = nullptr) override;

    QHash<QString, QString> secrets;
};

// The program's store: the keyring unless another one was installed.
TSecretStore& SecretStore();
// Installs a store (a test's in-memory one); nullptr returns to the keyring.
void SetSecretStore(std::shared_ptr<TSecretStore> store);
