// The desktop's keyring through QtKeychain, in the library of sending.
#include "mail/uMailLibrary.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

namespace {

const QString Service = QStringLiteral("ZUNO");

// Runs a keyring job to its end: the jobs report through a signal, which
// may come before the loop would start.
void run(QKeychain::Job& job)
{
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.setAutoDelete(false);
    job.start();
    if (!finished)
        loop.exec();
}

// What is missing when no keyring answers: said in words a treasurer can
// act on (the library itself says only "Unknown error" then).
const QString kNoKeyring = QStringLiteral(
    "Úložiště hesel systému není k dispozici. Program ukládá hesla do úložiště hesel plochy (služba Secret Service, "
    "např. GNOME Keyring nebo KWallet); spusťte je nebo doinstalujte (balíček gnome-keyring nebo kwalletmanager) "
    "a přihlaste se k ploše znovu.");

QString describe(const QKeychain::Job& job)
{
    const QString detail = job.errorString();
    switch (job.error()) {
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return QStringLiteral("Přístup k úložišti hesel byl odepřen.");
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return kNoKeyring + QStringLiteral(" (%1)").arg(detail);
    default:
        // Without a session bus or a service on it the library knows no more.
        if (detail.isEmpty() || detail == QLatin1String("Unknown error") || detail.contains(QLatin1String("DBus"), Qt::CaseInsensitive)
            || detail.contains(QLatin1String("org.freedesktop"), Qt::CaseInsensitive))
            return kNoKeyring;
        return QStringLiteral("Úložiště hesel ohlásilo chybu: %1").arg(detail);
    }
}

} // namespace

std::optional<QString> KeyringRead(const QString& key, QString* error)
{
    QKeychain::ReadPasswordJob job(Service);
    job.setKey(key);
    run(job);
    if (job.error() == QKeychain::NoError)
        return job.textData();
    if (job.error() != QKeychain::EntryNotFound && error)
        *error = describe(job);
    return std::nullopt;
}

bool KeyringWrite(const QString& key, const QString& secret, QString* error)
{
    QKeychain::WritePasswordJob job(Service);
    job.setKey(key);
    job.setTextData(secret);
    run(job);
    if (job.error() == QKeychain::NoError)
        return true;
    if (error)
        *error = describe(job);
    return false;
}

bool KeyringRemove(const QString& key, QString* error)
{
    QKeychain::DeletePasswordJob job(Service);
    job.setKey(key);
    run(job);
    if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
        return true;
    if (error)
        *error = describe(job);
    return false;
}
