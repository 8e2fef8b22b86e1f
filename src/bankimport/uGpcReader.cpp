// GPC/ABO statements: fixed 128-character records in Windows-1250. Record
// 074 opens a statement, 075 is a movement, 076/078/079 add text to the
// movement before them.

#include "bankimport/uBankStatement.h"

#include "core/uBankAccount.h"
#include "core/uException.h"

#include <QBuffer>
#include <QStringDecoder>

#include <array>
#include <optional>

namespace {

constexpr qsizetype kRecord = 128;

struct Line
{
    QString text;
    int number;

    // The field at the 1-based columns from..to, as the layout counts them.
    QString field(int from, int to) const { return text.mid(from - 1, to - from + 1); }

    [[noreturn]] void fail(const QString& why) const
    {
        throw TTalbreckException(QStringLiteral("Řádek %1: %2").arg(number).arg(why));
    }

    QString digits(int from, int to, const QString& what) const
    {
        const QString f = field(from, to);
        for (const QChar c : f)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                fail(QStringLiteral("%1 (znaky %2–%3) není číslo: „%4“.").arg(what).arg(from).arg(to).arg(f.trimmed()));
        return f;
    }

    // DDMMYY; all zeros or blanks only when `optional`.
    QDate date(int from, const QString& what, bool optional = false) const
    {
        const QString f = field(from, from + 5);
        if (optional && (f.trimmed().isEmpty() || f == QLatin1String("000000")))
            return {};
        const QString d = digits(from, from + 5, what);
        const QDate result(2000 + d.mid(4, 2).toInt(), d.mid(2, 2).toInt(), d.left(2).toInt());
        if (!result.isValid())
            fail(QStringLiteral("%1 „%2“ není platné datum.").arg(what, f));
        return result;
    }

    // An amount in hallers with its sign in the column after it.
    Money signedAmount(int from, int to, const QString& what) const
    {
        const Money m = Money::fromUnits(digits(from, to, what).toLongLong() * (Money::Scale / 100));
        const QChar sign = text.at(to);
        if (sign == QLatin1Char('-'))
            return -m;
        if (sign != QLatin1Char('+') && sign != QLatin1Char(' ') && sign != QLatin1Char('0'))
            fail(QStringLiteral("%1 má neznámé znaménko „%2“.").arg(what, sign));
        return m;
    }
};

// Some banks write the sixteen digits of an account in their internal order
// (the published layout of the format): the ten digits of the number C0…C9
// (C0 leftmost) as C9 C7 C8 C5 C0 C1 C2 C3 C4 C6, then the six of the prefix.
// The file's position i holds the digit of the standard order's position
// kInternalOrder[i], the standard order being the prefix (0–5) and the
// number (6–15).
constexpr std::array<int, 16> kInternalOrder {6 + 9, 6 + 7, 6 + 8, 6 + 5, 6 + 0, 6 + 1, 6 + 2, 6 + 3, 6 + 4, 6 + 6,
                                              0, 1, 2, 3, 4, 5};

QString account(const Line& line, int from, const QString& what)
{
    const QString raw = line.digits(from, from + 15, what);
    if (raw.count(QLatin1Char('0')) == raw.size())
        return {};
    if (CheckBankAccount(raw.left(6), raw.mid(6)).ok)
        return BankReaders::AccountText(raw.left(6), raw.mid(6));
    QString standard(16, QLatin1Char('0'));
    for (size_t i = 0; i < kInternalOrder.size(); ++i)
        standard[kInternalOrder[i]] = raw.at(qsizetype(i));
    if (CheckBankAccount(standard.left(6), standard.mid(6)).ok)
        return BankReaders::AccountText(standard.left(6), standard.mid(6));
    // Neither reading passes the check (a bank's technical account): as written.
    return BankReaders::AccountText(raw.left(6), raw.mid(6));
}

struct Posting
{
    int sign;
    bool reversal;
};

// The posting code at column 61. The common table: 1 debit, 2 credit, 4 a
// reversal of a debit (money back), 5 a reversal of a credit. Two banks
// write their reversals as 3 and 4.
bool posting(QChar code, const QString& bankCode, Posting& out)
{
    const bool shifted = bankCode == QLatin1String("0300") || bankCode == QLatin1String("0800");
    switch (code.unicode()) {
    case '1': out = {-1, false}; return true;
    case '2': out = {+1, false}; return true;
    case '3': out = {+1, true}; return true;
    case '4': out = shifted ? Posting{-1, true} : Posting{+1, true}; return true;
    case '5':
        if (shifted)
            return false;
        out = {-1, true};
        return true;
    default: return false;
    }
}

QString currency(const Line& line)
{
    const QString code = line.field(119, 122);
    if (code.trimmed().isEmpty() || code == QLatin1String("0000") || code == QLatin1String("0203"))
        return QStringLiteral("CZK");
    static const QList<std::pair<QString, QString>> known {
        {QStringLiteral("0978"), QStringLiteral("EUR")}, {QStringLiteral("0840"), QStringLiteral("USD")},
        {QStringLiteral("0826"), QStringLiteral("GBP")}, {QStringLiteral("0756"), QStringLiteral("CHF")},
        {QStringLiteral("0985"), QStringLiteral("PLN")}, {QStringLiteral("0348"), QStringLiteral("HUF")}};
    for (const auto& [number, iso] : known)
        if (number == code)
            return iso;
    line.fail(QStringLiteral("neznámá měna „%1“.").arg(code));
}

void appendText(QString& to, const QString& text)
{
    const QString t = text.simplified();
    if (t.isEmpty())
        return;
    if (!to.isEmpty())
        to += QLatin1Char(' ');
    to += t;
}

} // namespace

namespace BankReaders {

QList<TBankStatement> ReadGpc(const QByteArray& data, const QString& bankCode)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return ReadGpc(buffer, bankCode);
}

QList<TBankStatement> ReadGpc(QIODevice& device, const QString& bankCode)
{
    QStringDecoder decoder("windows-1250");
    QList<TBankStatement> result;
    // The sums of each statement's credits and debits, compared with its header at the end.
    QList<std::pair<Money, Money>> sums;
    TBankStatement* current = nullptr;
    // The movement read last: its text records (076–079) may follow. It
    // joins its statement's packed movements when the next record begins
    // one, or at the end.
    std::optional<TBankMovement> last;
    const auto finish = [&] {
        if (!last)
            return;
        SymbolsFromText(last->message, *last);
        auto& [credit, debit] = sums.last();
        (last->amount < Money() ? debit : credit) += last->amount < Money() ? -last->amount : last->amount;
        current->movements << *last;
        last.reset();
    };
    int number = 0;
    // Line by line from the device: the file is never whole in memory.
    while (!device.atEnd()) {
        QByteArray bytes = device.readLine();
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        ++number;
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        if (bytes.trimmed().isEmpty())
            continue;
        const Line line {decoder.decode(bytes), number};
        if (bytes.contains('\0'))
            line.fail(QStringLiteral("řádek obsahuje nepovolené znaky."));
        const QString type = line.text.left(3);
        if (type == QLatin1String("074") || type == QLatin1String("075")) {
            if (bytes.size() < kRecord)
                line.fail(QStringLiteral("věta %1 má %2 znaků místo 128; soubor je poškozený nebo neúplný.").arg(type).arg(bytes.size()));
        }
        if (type == QLatin1String("074")) {
            TBankStatement s;
            s.account = account(line, 4, QStringLiteral("Číslo účtu"));
            s.bankCode = bankCode;
            s.dateFrom = line.date(40, QStringLiteral("Datum starého zůstatku"), true);
            s.opening = line.signedAmount(46, 59, QStringLiteral("Starý zůstatek"));
            s.closing = line.signedAmount(61, 74, QStringLiteral("Nový zůstatek"));
            s.debitTurnover = line.signedAmount(76, 89, QStringLiteral("Obrat debet"));
            s.creditTurnover = line.signedAmount(91, 104, QStringLiteral("Obrat kredit"));
            s.number = TrimSymbol(line.digits(106, 108, QStringLiteral("Číslo výpisu")));
            s.date = line.date(109, QStringLiteral("Datum výpisu"));
            s.currency = QStringLiteral("CZK");
            s.hasBalances = true;
            finish();
            result << s;
            sums.append({Money(), Money()});
            current = &result.last();
        } else if (type == QLatin1String("075")) {
            if (!current)
                line.fail(QStringLiteral("pohyb před hlavičkou výpisu (věta 074)."));
            const QString own = account(line, 4, QStringLiteral("Číslo účtu"));
            if (!own.isEmpty() && own != current->account)
                line.fail(QStringLiteral("pohyb účtu %1 ve výpisu účtu %2.").arg(own, current->account));
            TBankMovement m;
            m.line = number;
            m.counterAccount = account(line, 20, QStringLiteral("Protiúčet"));
            m.movementId = TrimSymbol(line.field(36, 48).trimmed());
            Posting p {};
            if (!posting(line.text.at(60), bankCode, p))
                line.fail(QStringLiteral("neznámý kód účtování „%1“.").arg(line.text.at(60)));
            m.reversal = p.reversal;
            const Money amount = Money::fromUnits(line.digits(49, 60, QStringLiteral("Částka")).toLongLong() * (Money::Scale / 100));
            m.amount = p.sign < 0 ? -amount : amount;
            m.vs = TrimSymbol(line.digits(62, 71, QStringLiteral("Variabilní symbol")));
            const QString bankAndKs = line.digits(72, 81, QStringLiteral("Kód banky a konstantní symbol"));
            m.counterBank = m.counterAccount.isEmpty() ? QString() : bankAndKs.mid(2, 4);
            m.ks = TrimSymbol(bankAndKs.mid(6, 4));
            m.ss = TrimSymbol(line.digits(82, 91, QStringLiteral("Specifický symbol")));
            m.valueDate = line.date(92, QStringLiteral("Datum valuty"), true);
            m.name = line.field(98, 117).simplified();
            m.currency = currency(line);
            m.booked = line.date(123, QStringLiteral("Datum zaúčtování"), true);
            if (!m.booked.isValid())
                m.booked = m.valueDate;
            if (!m.booked.isValid())
                line.fail(QStringLiteral("pohyb nemá datum."));
            if (!m.valueDate.isValid())
                m.valueDate = m.booked;
            finish();
            last = std::move(m);
        } else if (type == QLatin1String("076") || type == QLatin1String("078") || type == QLatin1String("079")) {
            if (!last)
                line.fail(QStringLiteral("doplňující věta %1 bez pohybu před ní.").arg(type));
            appendText(last->message, line.text.mid(3));
        } else {
            line.fail(QStringLiteral("neznámý druh věty „%1“.").arg(type));
        }
    }
    if (result.isEmpty())
        throw TTalbreckException(QStringLiteral("Soubor neobsahuje žádný výpis (věta 074)."));
    finish();
    for (qsizetype i = 0; i < result.size(); ++i) {
        TBankStatement& s = result[i];
        // The header's turnovers are the sums of its movements: a file cut
        // at a record's end lacks some of them, and is refused whole.
        const auto& [credit, debit] = sums.at(i);
        if (credit != s.creditTurnover || debit != s.debitTurnover)
            throw TTalbreckException(QStringLiteral("Výpis %1 je neúplný: jeho pohyby dávají příjmy %2 a výdaje %3 Kč, záhlaví výpisu uvádí "
                                                    "příjmy %4 a výdaje %5 Kč. Soubor je zřejmě useknutý, nebo obsahuje jen výběr pohybů; "
                                                    "stáhněte z banky celý výpis znovu. Nic se neimportovalo.")
                                         .arg(s.number.isEmpty() ? s.date.toString(QStringLiteral("d.M.yyyy")) : s.number,
                                              credit.toText(), debit.toText(), s.creditTurnover.toText(), s.debitTurnover.toText()));
        // A statement of a period chosen by the user is numbered 000: the date names it.
        FinishStatement(s);
    }
    return result;
}

} // namespace BankReaders
