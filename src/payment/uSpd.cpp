#include "payment/uSpd.h"

#include "core/uLog.h"

#include <QLibrary>

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace {

// The QR code library, opened at the first picture and kept: the program
// starts without it.
struct TQrEncode
{
    decltype(&QRcode_encodeString8bit) encode = nullptr;
    decltype(&QRcode_free) free = nullptr;
};

const TQrEncode& qrEncode()
{
    static const TQrEncode lib = [] {
        TQrEncode l;
        QLibrary library(QStringLiteral("qrencode"), 4);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (library.load()) {
            l.encode = reinterpret_cast<decltype(&QRcode_encodeString8bit)>(library.resolve("QRcode_encodeString8bit"));
            l.free = reinterpret_cast<decltype(&QRcode_free)>(library.resolve("QRcode_free"));
        }
        if (!l.encode || !l.free) {
            WriteLog(QStringLiteral("Knihovnu pro QR kódy nelze načíst, QR platba se nevykreslí."), LogLevel::Error,
                     library.errorString());
            l = {};
        }
        return l;
    }();
    return lib;
}

bool allDigits(const QString& s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The remainder of a decimal text modulo 97, digit by digit (the IBAN's
// thirty digits are far beyond 64 bits).
int mod97(const QString& digits)
{
    int rest = 0;
    for (QChar c : digits)
        rest = (rest * 10 + (c.unicode() - '0')) % 97;
    return rest;
}

// A value of the descriptor: the separator, the escape character and
// everything outside printable ASCII percent-encoded.
QString spdValue(const QString& text)
{
    QString out;
    const QByteArray utf8 = text.toUtf8();
    for (const char ch : utf8) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x20 && b < 0x7F && b != '*' && b != '%')
            out += QLatin1Char(static_cast<char>(b));
        else
            out += QLatin1Char('%') + QString::number(uint(b), 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return out;
}

// The first `length` characters of the trimmed text, never half of a
// character written as a surrogate pair.
QString cut(const QString& text, int length)
{
    QString out = text.trimmed();
    if (out.size() > length) {
        out.truncate(length);
        if (out.back().isHighSurrogate())
            out.chop(1);
    }
    return out;
}

} // namespace

QString WithoutDiacritics(const QString& text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out;
}

QString CzechIban(const TBankAccount& account)
{
    const QString prefix = account.prefix;
    const QString number = account.number;
    const QString bank = account.bankCode;
    if (number.isEmpty() || bank.size() != 4 || !allDigits(bank) || prefix.size() > 6 || number.size() > 10)
        return {};
    if (!CheckBankAccount(prefix, number).ok)
        return {};
    const QString bban = bank + prefix.rightJustified(6, QLatin1Char('0')) + number.rightJustified(10, QLatin1Char('0'));
    // The country code moved behind the account, letters as numbers (C = 12,
    // Z = 35), check digits 00; the check is 98 minus the remainder.
    const int check = 98 - mod97(bban + QStringLiteral("123500"));
    return QStringLiteral("CZ") + QString::number(check).rightJustified(2, QLatin1Char('0')) + bban;
}

QString SpdText(const TSpdPayment& payment)
{
    if (payment.iban.isEmpty())
        return {};
    QString text = QStringLiteral("SPD*1.0*ACC:") + spdValue(payment.iban);
    const Money cents = payment.amount.rounded(2);
    if (cents > Money()) {
        const QString am = cents.toText(2, false).replace(QLatin1Char(','), QLatin1Char('.'));
        if (am.size() <= 10)
            text += QStringLiteral("*AM:") + am;
    }
    text += QStringLiteral("*CC:CZK");
    if (payment.due.isValid())
        text += QStringLiteral("*DT:") + payment.due.toString(QStringLiteral("yyyyMMdd"));
    QString symbol = payment.vs;
    symbol.remove(QLatin1Char(' '));
    if (!symbol.isEmpty() && symbol.size() <= 10 && allDigits(symbol))
        text += QStringLiteral("*X-VS:") + symbol;
    const QString msg = cut(payment.message, 60);
    if (!msg.isEmpty())
        text += QStringLiteral("*MSG:") + spdValue(msg);
    const QString name = cut(WithoutDiacritics(payment.recipient), 35);
    if (!name.isEmpty())
        text += QStringLiteral("*RN:") + spdValue(name);
    return text;
}

QString SpdText(const QString& iban, Money amount, const QString& vs, const QString& message)
{
    return SpdText(TSpdPayment{iban, amount, vs, message, QDate(), QString()});
}

QImage SpdQrImage(const QString& text, int moduleSize)
{
    if (text.isEmpty() || moduleSize < 1)
        return {};
    const TQrEncode& qr = qrEncode();
    if (!qr.encode)
        return {};
    const QByteArray bytes = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(qr.encode(bytes.constData(), 0, QR_ECLEVEL_M), qr.free);
    if (!code)
        return {};
    constexpr int quiet = 4;
    const int width = code->width;
    const int side = (width + 2 * quiet) * moduleSize;
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    for (int y = 0; y < width; ++y)
        for (int x = 0; x < width; ++x) {
            if (!(code->data[y * width + x] & 1))
                continue;
            for (int dy = 0; dy < moduleSize; ++dy) {
                uchar* line = image.scanLine((y + quiet) * moduleSize + dy);
                std::fill_n(line + (x + quiet) * moduleSize, moduleSize, uchar(0));
            }
        }
    return image;
}
