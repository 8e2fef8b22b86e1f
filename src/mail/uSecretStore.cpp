#include "mail/uSecretStore.h"

#include "mail/uMailLibrary.h"

namespace {

std::shared_ptr<TSecretStore>& installed()
{
    static std::shared_ptr<TSecretStore> store;
    return store;
}

} // namespace

// The keyring itself is in the library of sending, opened at its first use.
std::optional<QString> TKeychainSecretStore::Read(const QString& key, QString* error)
{
    const TMailSendApi* api = MailSendApi(error);
    return api ? api->keyringRead(key, error) : std::nullopt;
}

bool TKeychainSecretStore::Write(const QString& key, const QString& secret, QString* error)
{
    const TMailSendApi* api = MailSendApi(error);
    return api && api->keyringWrite(key, secret, error);
}

bool TKeychainSecretStore::Remove(const QString& key, QString* error)
{
    const TMailSendApi* api = MailSendApi(error);
    return api && api->keyringRemove(key, error);
}

std::optional<QString> TMemorySecretStore::Read(const QString& key, QString*)
{
    const auto it = secrets.constFind(key);
    if (it == secrets.constEnd())
        return std::nullopt;
    return *it;
}

bool TMemorySecretStore::Write(const QString& key, const QString& secret, QString*)
{
    secrets.insert(key, secret);
    return true;
}

bool TMemorySecretStore::Remove(const QString& key, QString*)
{
    secrets.remove(key);
    return true;
}

TSecretStore& SecretStore()
{
    if (!installed())
        installed() = std::make_shared<TKeychainSecretStore>();
    return *installed();
}

void SetSecretStore(std::shared_ptr<TSecretStore> store)
{
    installed() = std::move(store);
}
