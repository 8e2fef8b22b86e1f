#pragma once

#include "core/Money.h"
#include "core/uBankAccount.h"

#include <QDate>
#include <QImage>
#include <QString>

// The payment QR code printed on issued invoices and payment requests: the
// Czech short payment descriptor ("SPD*1.0*ACC:…*AM:…*CC:CZK*…") and its
// picture.

// The account as a Czech IBAN without blanks: "CZ", two check digits
// (ISO 13616, modulo 97), the four-digit bank code, the prefix padded to six
// digits and the number padded to ten. Empty for an account that fails the
// modulo-11 test, has no number or has no four-digit bank code.
// The text without diacritics ("Horní" → "Horni"), as every bank's
// application reads a name.
QString WithoutDiacritics(const QString& text);

QString CzechIban(const TBankAccount& account);

// One payment in Czech crowns as the descriptor carries it.
struct TSpdPayment {
    QString iban;      // ACC: the payee's account, see CzechIban()
    Money amount;      // AM: left out when not above zero (the payer fills it in)
    QString vs;        // X-VS: the variable symbol, one to ten digits, leading zeros kept
    QString message;   // MSG: for the payee, cut to 60 characters
    QDate due;         // DT: the due date as YYYYMMDD; left out when null or invalid
    QString recipient; // RN: the payee's name without diacritics (as MSG), cut to 35 characters
};

// The descriptor of one payment. Fields that cannot be written validly are
// left out rather than written wrong: the amount when it is not above zero
// or longer than ten characters, the variable symbol when it holds anything
// but one to ten digits (after blanks are dropped), empty texts. Texts are
// trimmed before they are cut. In every value '*' (the separator) is
// written as %2A, '%' as %25 and anything outside printable ASCII as the
// percent-encoded bytes of its UTF-8 form. An empty IBAN gives an empty
// text. The fields come in the order ACC, AM, CC, DT, X-VS, MSG, RN.
QString SpdText(const TSpdPayment& payment);

// The same without a due date and the payee's name.
QString SpdText(const QString& iban, Money amount, const QString& vs, const QString& message);

// The text as a QR code (error correction M, byte mode), black modules of
// moduleSize pixels on white with the quiet zone of four modules around;
// a null image for an empty text or one too long for a QR code.
QImage SpdQrImage(const QString& text, int moduleSize);
