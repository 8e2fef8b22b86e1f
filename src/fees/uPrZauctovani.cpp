#include "fees/uPrZauctovani.h"

#include "db/uDB_FB.h"
#include "db/uDatabase.h"

#include <optional>

TFeePaymentBooking RecordFeePayment(qint64 receivableId, const QDate& date, Money amount, QChar way, const QString& note)
{
    // A pairing of a bank statement runs its own scope; the payment joins it.
    std::optional<TTransactionScope> own;
    if (!DefaultDatabase() || !DefaultDatabase()->Scope())
        own.emplace();

    TFeePaymentBooking result;
    {
        auto q = xProcCall(QStringLiteral("PR_PLATBA_INS"),
                           {receivableId, date.isValid() ? QVariant(date) : Null, QVariant::fromValue(amount), way.isNull() ? QString() : QString(way), note},
                           {}, true);
        if (!q->Fetch())
            throw TTalbreckException(QStringLiteral("Platbu se nepodařilo zapsat."));
        result.paymentId = q->GetInteger(QStringLiteral("ID"));
    }
    {
        auto q = xProcCall(QStringLiteral("PR_PLATBA_ZAUCTUJ"), {result.paymentId}, {}, true);
        if (q->Fetch()) {
            result.taxRowId = q->GetInteger(QStringLiteral("ID_PD_Radek"));
            result.documentId = q->GetInteger(QStringLiteral("ID_PU_Doklad"));
        }
    }
    if (own)
        own->Commit();
    return result;
}
