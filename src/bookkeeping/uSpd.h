#pragma once

#include "core/Money.h"
#include "core/uBankAccount.h"

#include <QImage>
#include <QString>

// The payment QR code printed on issued invoices: the Czech short payment
// descriptor ("SPD*1.0*ACC:…*AM:…*CC:CZK*…") and its picture.

// The account as a Czech IBAN without blanks: "CZ", two check digits
// (ISO 13616, modulo 97), the four-digit bank code, the prefix padded to six
// digits and the number padded to ten. Empty for an account that fails the
// modulo-11 test, has no number or has no four-digit bank code.
QString CzechIban(const TBankAccount& account);

// The descriptor of one payment in Czech crowns. Fields that cannot be
// written validly are left out rather than written wrong: the amount when
// it is not above zero (the payer fills it in), the variable symbol when it
// holds anything but one to ten digits (after blanks are dropped). The
// message is cut to 60 characters. In every value '*' (the separator) is
// written as %2A, '%' as %25 and anything outside printable ASCII as the
// percent-encoded bytes of its UTF-8 form. An empty IBAN gives an empty text.
QString SpdText(const QString& iban, Money amount, const QString& vs, const QString& message);

// The text as a QR code (error correction M, byte mode), black modules of
// moduleSize pixels on white with the quiet zone of four modules around;
// a null image for an empty text or one too long for a QR code.
QImage SpdQrImage(const QString& text, int moduleSize);
