#include "bankimport/uBankStatement.h"

#include "core/uException.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QString TBankMovement::counterAccountText() const
{
    if (counterAccount.isEmpty())
        return {};
    return counterBank.isEmpty() ? counterAccount : counterAccount + QLatin1Char('/') + counterBank;
}

QString TBankStatement::accountText() const
{
    return bankCode.isEmpty() ? account : account + QLatin1Char('/') + bankCode;
}

namespace BankReaders {

QString TrimSymbol(const QString& digits)
{
    qsizetype i = 0;
    while (i < digits.size() && digits.at(i) == QLatin1Char('0'))
        ++i;
    return digits.mid(i);
}

QString AccountText(const QString& prefix, const QString& number)
{
    const QString p = TrimSymbol(prefix.trimmed());
    const QString n = TrimSymbol(number.trimmed());
    if (n.isEmpty() && p.isEmpty())
        return {};
    return p.isEmpty() ? n : p + QLatin1Char('-') + n;
}

QString MovementKeyPart(const TBankMovement& m)
{
    if (!m.movementId.isEmpty())
        return QStringLiteral("|id|") + m.movementId;
    return QStringLiteral("|") + m.booked.toString(Qt::ISODate) + QLatin1Char('|') + m.amount.toSqlLiteral() + QLatin1Char('|')
           + m.counterAccountText() + QLatin1Char('|') + m.vs + QLatin1Char('|') + m.ks + QLatin1Char('|') + m.ss;
}

void SymbolsFromText(const QString& text, TBankMovement& m)
{
    // The symbol's name stands alone (not inside a word) and is followed by
    // its digits, directly or after "/", ":" or blanks.
    static const QRegularExpression re(QStringLiteral("(?<![A-Za-z0-9])(VS|KS|SS)\\s*[/:]?\\s*([0-9]{1,10})(?![0-9])"),
                                       QRegularExpression::CaseInsensitiveOption);
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        const QString kind = match.captured(1).toUpper();
        const QString value = TrimSymbol(match.captured(2));
        QString& target = kind == QLatin1String("VS") ? m.vs : kind == QLatin1String("KS") ? m.ks : m.ss;
        if (target.isEmpty())
            target = value;
    }
}

void CheckBalances(TBankStatement& s)
{
    if (!s.hasBalances)
        return;
    if (s.opening + s.creditTurnover - s.debitTurnover != s.closing)
        s.warnings << QStringLiteral("Výpis %1: počáteční zůstatek %2 + příjmy %3 − výdaje %4 nedává konečný zůstatek %5.")
                          .arg(s.number, s.opening.toText(), s.creditTurnover.toText(), s.debitTurnover.toText(),
                               s.closing.toText());
    Money sum;
    for (const TBankMovement& m : std::as_const(s.movements))
        sum += m.amount;
    if (s.opening + sum != s.closing)
        s.warnings << QStringLiteral("Výpis %1: součet pohybů %2 nesouhlasí s rozdílem zůstatků %3.")
                          .arg(s.number, sum.toText(), (s.closing - s.opening).toText());
}

void AddTurnover(TBankStatement& s, const TBankMovement& m)
{
    if (m.amount < Money())
        s.debitTurnover -= m.amount;
    else
        s.creditTurnover += m.amount;
}

void FinishStatement(TBankStatement& s)
{
    if (!s.date.isValid() && !s.movements.isEmpty())
        s.date = s.movements.last().booked;
    if (s.number.isEmpty() && s.date.isValid())
        s.number = s.date.toString(QStringLiteral("yyyyMMdd"));
    CheckBalances(s);
}

Format Detect(const QByteArray& data)
{
    QByteArray head = data.left(4096);
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.mid(3);
    const QByteArray trimmed = head.trimmed();
    if (trimmed.startsWith("<?xml") || trimmed.startsWith("<Document") || trimmed.contains("camt.053"))
        return Format::Camt;
    if (trimmed.startsWith("074"))
        return Format::Gpc;
    // Fio banka's CSV: the interface's columns, internet banking's, or a
    // choice of columns (refused by the reader saying what is missing).
    if (head.contains(';') && head.contains("Objem")
        && (head.contains("ID pohybu") || head.contains("ID operace") || head.contains("Datum")))
        return Format::FioCsv;
    if (trimmed.startsWith("{") && head.contains("\"accountStatement\""))
        return Format::FioJson;
    return Format::Unknown;
}

QList<TBankStatement> Read(const QByteArray& data, const QString& bankCode)
{
    switch (Detect(data)) {
    case Format::Gpc: return ReadGpc(data, bankCode);
    case Format::Camt: return ReadCamt(data);
    case Format::FioCsv: return ReadFioCsv(data);
    case Format::FioJson: return ReadFioJson(data);
    case Format::Unknown: break;
    }
    throw TTalbreckException(QStringLiteral("Soubor není bankovní výpis ve známém formátu (GPC/ABO, CAMT.053, CSV nebo JSON z Fio banky)."));
}

QList<TBankStatement> ReadFile(const QString& path, const QString& bankCode)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw TTalbreckException(QStringLiteral("Soubor %1 nelze otevřít.").arg(QFileInfo(path).fileName()), f.errorString());
    // A statement of a year is a few megabytes; anything far beyond is no statement.
    if (f.size() > 200 * 1024 * 1024)
        throw TTalbreckException(QStringLiteral("Soubor %1 je na bankovní výpis příliš velký.").arg(QFileInfo(path).fileName()));
    // GPC and CAMT.053, the formats of long statements, are read from the
    // file as they go; the others are small.
    switch (Detect(f.peek(4096))) {
    case Format::Camt: return ReadCamt(f);
    case Format::Gpc: return ReadGpc(f, bankCode);
    default: return Read(f.readAll(), bankCode);
    }
}

} // namespace BankReaders
