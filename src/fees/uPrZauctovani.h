#pragma once

#include "core/Money.h"

#include <QChar>
#include <QDate>
#include <QString>

// A fee received: the payment of a receivable and its booking, by the
// settings, in the tax records (a receipt row of the cash or bank series)
// and in the bookkeeping (a cash or bank document by the chosen
// pre-assignment), all in one transaction.

struct TFeePaymentBooking
{
    qint64 paymentId = 0;
    qint64 taxRowId = 0;      // PD_RADEK.ID; 0: not in the tax records
    qint64 documentId = 0;    // PU_DOKLAD.ID; 0: not booked in the bookkeeping
};

// Stores the payment of the receivable (way 'H' cash, 'B' bank) and books
// it where the tax records (JU) and the bookkeeping (PU) are switched on.
// Runs in the caller's transaction scope when there is one (a statement's
// pairing), else in its own: a refusal of the payment or of its booking
// (a closed or missing year, no book or pre-assignment chosen) raises the
// database's warning and leaves neither.
TFeePaymentBooking RecordFeePayment(qint64 receivableId, const QDate& date, Money amount, QChar way, const QString& note);
