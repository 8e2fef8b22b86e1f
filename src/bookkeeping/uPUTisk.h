#pragma once

#include "core/Money.h"
#include "reports/uReportData.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QVariant>

// What a printed document of the bookkeeping shows beyond its header, partner
// and lines: the book it moves (with the account number and IBAN of a bank
// book), the bank statement of a bank document, and for an invoice the way
// of payment and, on an issued one, the payment QR code.

// The book's account as "prefix-number/bank code". The prefix is the book's
// own prefix column or, when that is empty, the part before "-" of the number.
QString UcetText(const QString& predcisli, const QString& cisloUctu, const QString& kodBanka);
// The same account as a Czech IBAN; empty when it is not a valid account.
QString UcetIban(const QString& predcisli, const QString& cisloUctu, const QString& kodBanka);

// The payment QR code of an issued invoice: the descriptor and its picture.
struct TPlatbaQR
{
    QString spd;  // empty: no code is printed
    QImage image; // null with an empty descriptor
};

// The code for paying `zbyva` to the IBAN with the variable symbol and the
// message "Faktura <cd>". No code without an IBAN and when nothing remains
// to be paid (a paid invoice, a credit note).
// The payment code of an issued invoice: what remains, its symbol and number,
// its due date and the club as the payee (as the fee letters carry them).
TPlatbaQR FakturaQR(const QString& iban, Money zbyva, const QString& vs, const QString& cd, const QDate& splatnost, const QString& prijemce);

// The picture as a "data:image/png;base64,…" address a template shows in <img>.
QString ImageDataUrl(const QImage& image);

// Appends to a document's data sets:
//   dsUcet    the document's book (NAZEV, TYP "P"/"B", CISLO, IBAN); no row without a book
//   dsVypis   a bank document's statement (PU_BANKA_VYPIS_DETAIL)
//   dsPlatba  an invoice's way of payment and payment code (ZPUSOB, ZBYVA, SPD, QR: the
//             picture's data address); SPD and QR are filled only on an issued invoice
//             paid to a bank book with a valid IBAN while something remains to be paid
void DokladTiskData(TReportDataList& dataSets, const QVariant& idDoklad);
