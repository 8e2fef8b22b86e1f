#include "mail/uMailSend.h"

#include "core/uProgramLibrary.h"
#include "mail/uMailLibrary.h"

#include <algorithm>
#include <mutex>

const TMailSendApi* MailSendApi(QString* error)
{
    static std::once_flag once;
    static const TMailSendApi* api = nullptr;
    static QString failure;
    std::call_once(once, [] {
        using Entry = const TMailSendApi* (*)();
        QString why;
        const auto entry = reinterpret_cast<Entry>(ProgramLibraryEntry(QStringLiteral("libzuno_mailsend.so"), ZUNO_MAILSEND_ENTRY, &why));
        if (entry)
            api = entry();
        else
            failure = QStringLiteral("Knihovnu pro odesílání pošty nelze načíst (%1). Přeinstalujte prosím ZUNO.").arg(why);
    });
    if (!api && error)
        *error = failure;
    return api;
}

namespace {

TSendResult unavailable(const QString& error)
{
    TSendResult r;
    r.status = TSendStatus::Failed;
    r.error = error;
    return r;
}

} // namespace

TSendResult SendOne(const TMailSettings& settings, const QString& password, const TEmailMessage& message)
{
    QString error;
    const TMailSendApi* api = MailSendApi(&error);
    return api ? api->sendOne(settings, password, message) : unavailable(error);
}

int TBatchResult::Count(TSendStatus status) const
{
    return int(std::count_if(results.cbegin(), results.cend(), [status](const TSendResult& r) { return r.status == status; }));
}

QList<int> TBatchResult::Indexes(TSendStatus status) const
{
    QList<int> out;
    for (int i = 0; i < results.size(); ++i)
        if (results[i].status == status)
            out << i;
    return out;
}

TBatchResult SendBatch(const TMailSettings& settings, const QString& password, const QList<TEmailMessage>& messages,
                       const TBatchProgress& progress)
{
    QString error;
    if (const TMailSendApi* api = MailSendApi(&error))
        return api->sendBatch(settings, password, messages, progress);
    // Every message gets the failure, as when the server cannot be reached.
    TBatchResult batch;
    for (int i = 0; i < messages.size(); ++i) {
        batch.results << unavailable(error);
        if (progress && !progress(i, batch.results.last()))
            break;
    }
    return batch;
}
