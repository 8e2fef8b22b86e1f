#include "core/uBankAccount.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

bool onlyDigits(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The weighted sum of digits aligned to the right of the weights; the text
// holds only digits and is no longer than the weights.
int weightedSum(const QString& digits, std::span<const int> weights)
{
    int sum = 0;
    const qsizetype offset = qsizetype(weights.size()) - digits.size();
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += (digits.at(i).unicode() - '0') * weights[size_t(offset + i)];
    return sum;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

constexpr std::array<int, 6> prefixWeights {10, 5, 8, 4, 2, 1};
constexpr std::array<int, 10> numberWeights {6, 3, 7, 9, 10, 5, 8, 4, 2, 1};

} // namespace

QString WithoutBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!c.isSpace()) // the no-break and thin spaces too
            out += c;
    return out;
}

QString PostCodeText(const QString& text)
{
    const QString digits = WithoutBlanks(text);
    if (digits.size() == 5 && onlyDigits(digits))
        return digits.left(3) + QLatin1Char(' ') + digits.mid(3);
    return text.trimmed();
}

QString BankAccountText(const QString& text)
{
    return WithoutBlanks(text);
}

TBankAccount SplitBankAccount(const QString& text)
{
    TBankAccount account;
    QString rest = WithoutBlanks(text);
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        account.bankCode = rest.mid(slash + 1).trimmed();
        rest.truncate(slash);
    }
    const qsizetype hyphen = rest.indexOf(QLatin1Char('-'));
    if (hyphen >= 0) {
        account.prefix = rest.left(hyphen).trimmed();
        account.number = rest.mid(hyphen + 1).trimmed();
    } else {
        account.number = rest.trimmed();
    }
    return account;
}

TBankAccountCheck CheckBankAccount(const QString& prefixText, const QString& numberText)
{
    TBankAccountCheck result;
    const QString prefix = WithoutBlanks(prefixText);
    const QString number = WithoutBlanks(numberText);
    if (prefix.isEmpty() && number.isEmpty())
        return result;

    if (!prefix.isEmpty()) {
        const QString padded = prefix.rightJustified(qsizetype(prefixWeights.size()), QLatin1Char('0'));
        if (!onlyDigits(padded))
            return {false, QStringLiteral("Předčíslí čísla účtu ") + quoted(padded) + QStringLiteral(" může obsahovat pouze číslice.")};
        // Digits beyond the six weighed ones would otherwise go unchecked.
        if (padded.size() > qsizetype(prefixWeights.size()) || weightedSum(padded, prefixWeights) % 11 != 0)
            result = {false, QStringLiteral("Předčíslí čísla účtu ") + quoted(padded) + QStringLiteral(" je neplatné.")};
    }

    const QString padded = number.rightJustified(qsizetype(numberWeights.size()), QLatin1Char('0'));
    if (!onlyDigits(padded))
        return {false, QStringLiteral("Základ čísla účtu ") + quoted(padded) + QStringLiteral(" může obsahovat pouze číslice.")};
    // A number of zeros only (a prefix with no number) sums to 0 yet is no account.
    const bool zeros = padded.count(QLatin1Char('0')) == padded.size();
    if (padded.size() > qsizetype(numberWeights.size()) || zeros || weightedSum(padded, numberWeights) % 11 != 0)
        result = {false, QStringLiteral("Základ čísla účtu ") + quoted(padded) + QStringLiteral(" je neplatný.")};
    return result;
}

TBankAccountCheck CheckIco(const QString& ico)
{
    const QString text = WithoutBlanks(ico);
    if (text.isEmpty())
        return {};
    const auto refused = [&text](const QString& why) {
        return TBankAccountCheck{false, QStringLiteral("IČO ") + text + QStringLiteral(" není platné: ") + why};
    };
    if (text.size() > 8 || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c < u'0' || c > u'9'; }))
        return refused(QStringLiteral("má mít nejvýše osm číslic."));
    const QString digits = text.rightJustified(8, u'0');
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += digits[i].digitValue() * (8 - i);
    const int remainder = sum % 11;
    const int check = remainder == 0 ? 1 : remainder == 1 ? 0 : 11 - remainder;
    if (digits[7].digitValue() != check)
        return refused(QStringLiteral("nesouhlasí kontrolní číslice."));
    return {};
}
