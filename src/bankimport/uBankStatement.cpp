#include "bankimport/uBankStatement.h"

#include "core/uException.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <vector>

QString TBankMovement::counterAccountText() const
{
    if (counterAccount.isEmpty())
        return {};
    return counterBank.isEmpty() ? counterAccount : counterAccount + QLatin1Char('/') + counterBank;
}

namespace {

// The texts of a movement in their packed order.
enum Field { fId, fCurrency, fCounterAccount, fCounterBank, fName, fMessage, fVs, fKs, fSs, fEntryKey };

constexpr qint32 kNoDate = std::numeric_limits<qint32>::min();

qint32 packDate(const QDate& d)
{
    const qint64 jd = d.isValid() ? d.toJulianDay() : qint64(kNoDate);
    return jd > kNoDate && jd <= std::numeric_limits<qint32>::max() ? qint32(jd) : kNoDate;
}

QDate unpackDate(qint32 jd)
{
    return jd == kNoDate ? QDate() : QDate::fromJulianDay(jd);
}

template <class Bytes>
void putLength(Bytes& to, quint64 n)
{
    while (n >= 0x80) {
        to.append(char(0x80 | (n & 0x7f)));
        n >>= 7;
    }
    to.append(char(n));
}

quint64 takeLength(const char*& p)
{
    quint64 n = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = quint8(*p++);
        n |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return n;
    }
}

} // namespace

struct TBankMovements::Data
{
    struct Record
    {
        quint32 chunk;     // the block of texts
        quint32 offset;    // where in it the movement's texts begin
        qint64 amount;     // Money's units
        qint32 booked;     // Julian days, kNoDate for none
        qint32 valueDate;
        qint32 line;
        bool reversal;
    };
    // Records by blocks of a fixed size and texts by blocks of at most a
    // megabyte: a long statement grows without ever being copied whole.
    static constexpr qsizetype kBlock = 4096;
    static constexpr qsizetype kChunk = 1 << 20;
    std::vector<std::vector<Record>> blocks;
    std::vector<QByteArray> chunks;
    qsizetype count = 0;

    const Record& record(qsizetype i) const { return blocks[size_t(i / kBlock)][size_t(i % kBlock)]; }
    Record& record(qsizetype i) { return blocks[size_t(i / kBlock)][size_t(i % kBlock)]; }

    // Packs a movement's texts and gives the record pointing at them.
    Record pack(const TBankMovement& m)
    {
        QVarLengthArray<char, 512> blob;
        QVarLengthArray<char, 512> utf8;
        QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
        for (const QString* t : {&m.movementId, &m.currency, &m.counterAccount, &m.counterBank, &m.name, &m.message, &m.vs, &m.ks, &m.ss,
                                 &m.entryKey}) {
            utf8.resize(encoder.requiredSpace(t->size()));
            const qsizetype n = encoder.appendToBuffer(utf8.data(), *t) - utf8.data();
            putLength(blob, quint64(n));
            blob.append(utf8.constData(), n);
        }
        if (chunks.empty() || chunks.back().size() + blob.size() > chunks.back().capacity()) {
            // Small statements take little: the blocks grow from 4 kB to a megabyte.
            const qsizetype size = chunks.empty() ? 4096 : std::min(chunks.back().capacity() * 2, kChunk);
            QByteArray chunk;
            chunk.reserve(std::max(size, blob.size()));
            chunks.push_back(std::move(chunk));
        }
        QByteArray& chunk = chunks.back();
        const Record r {quint32(chunks.size() - 1), quint32(chunk.size()), m.amount.units(), packDate(m.booked), packDate(m.valueDate), m.line,
                        m.reversal};
        chunk.append(blob.constData(), blob.size());
        return r;
    }

    // The texts' start of the i-th movement, past `field` texts.
    const char* texts(qsizetype i, int field) const
    {
        const Record& r = record(i);
        const char* p = chunks[r.chunk].constData() + r.offset;
        for (int f = 0; f < field; ++f) {
            const quint64 n = takeLength(p);
            p += n;
        }
        return p;
    }
};

TBankMovements::TBankMovements() = default;
TBankMovements::TBankMovements(const TBankMovements&) = default;
TBankMovements::TBankMovements(TBankMovements&&) noexcept = default;
TBankMovements& TBankMovements::operator=(const TBankMovements&) = default;
TBankMovements& TBankMovements::operator=(TBankMovements&&) noexcept = default;
TBankMovements::~TBankMovements() = default;

TBankMovements::TBankMovements(std::initializer_list<TBankMovement> movements)
{
    for (const TBankMovement& m : movements)
        append(m);
}

qsizetype TBankMovements::size() const
{
    return d ? d->count : 0;
}

void TBankMovements::detach()
{
    if (!d)
        d = std::make_shared<Data>();
    else if (d.use_count() > 1)
        d = std::make_shared<Data>(*d);
}

void TBankMovements::append(const TBankMovement& m)
{
    detach();
    const Data::Record r = d->pack(m);
    if (d->blocks.empty() || qsizetype(d->blocks.back().size()) == Data::kBlock) {
        d->blocks.emplace_back();
        // The second block on: a long statement, each block made at its size at once.
        if (d->blocks.size() > 1)
            d->blocks.back().reserve(size_t(Data::kBlock));
    }
    d->blocks.back().push_back(r);
    ++d->count;
}

void TBankMovements::replace(qsizetype i, const TBankMovement& m)
{
    Q_ASSERT(i >= 0 && i < size());
    detach();
    d->record(i) = d->pack(m);
}

void TBankMovements::clear()
{
    d.reset();
}

const TBankMovement TBankMovements::at(qsizetype i) const
{
    Q_ASSERT(i >= 0 && i < size());
    const Data::Record& r = d->record(i);
    TBankMovement m;
    m.booked = unpackDate(r.booked);
    m.valueDate = unpackDate(r.valueDate);
    m.amount = Money::fromUnits(r.amount);
    m.line = r.line;
    m.reversal = r.reversal;
    const char* p = d->texts(i, 0);
    for (QString* t : {&m.movementId, &m.currency, &m.counterAccount, &m.counterBank, &m.name, &m.message, &m.vs, &m.ks, &m.ss, &m.entryKey}) {
        const auto n = qsizetype(takeLength(p));
        if (n > 0)
            *t = QString::fromUtf8(p, n);
        p += n;
    }
    return m;
}

QString TBankMovements::text(qsizetype i, int field) const
{
    Q_ASSERT(i >= 0 && i < size());
    const char* p = d->texts(i, field);
    const auto n = qsizetype(takeLength(p));
    return n > 0 ? QString::fromUtf8(p, n) : QString();
}

Money TBankMovements::amount(qsizetype i) const
{
    return Money::fromUnits(d->record(i).amount);
}

QDate TBankMovements::booked(qsizetype i) const
{
    return unpackDate(d->record(i).booked);
}

bool TBankMovements::reversal(qsizetype i) const
{
    return d->record(i).reversal;
}

int TBankMovements::line(qsizetype i) const
{
    return d->record(i).line;
}

QString TBankMovements::movementId(qsizetype i) const
{
    return text(i, fId);
}

QString TBankMovements::vs(qsizetype i) const
{
    return text(i, fVs);
}

QString TBankMovements::currency(qsizetype i) const
{
    return text(i, fCurrency);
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
    for (qsizetype i = 0; i < s.movements.size(); ++i)
        sum += s.movements.amount(i);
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
        s.date = s.movements.booked(s.movements.size() - 1);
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
