// The CSV statement of Fio banka: a few "name;value" lines about the
// account, then a header line and one line per movement. Columns are found
// by their header names, so an export with other or reordered columns reads
// the same.

#include "bankimport/uBankStatement.h"

#include "core/uException.h"

#include <QHash>
#include <QStringDecoder>

namespace {

[[noreturn]] void fail(int line, const QString& why)
{
    throw TTalbreckException(QStringLiteral("Řádek %1: %2").arg(line).arg(why));
}

// One line split at semicolons outside quotes; "" inside quotes is one ".
QStringList cells(const QString& line, int number)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    cur += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (quoted)
        fail(number, QStringLiteral("neukončené uvozovky."));
    out << cur;
    return out;
}

QString decode(const QByteArray& data)
{
    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.mid(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // Older exports are in Windows-1250.
    QStringDecoder cp("windows-1250");
    return cp.decode(bytes);
}

QDate czechDate(const QString& text)
{
    const QString t = text.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("d.M.yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    return d;
}

bool digitsOnly(const QString& t)
{
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

namespace BankReaders {

QList<TBankStatement> ReadFioCsv(const QByteArray& data)
{
    const QStringList lines = decode(data).split(QLatin1Char('\n'));
    TBankStatement s;
    s.currency = QStringLiteral("CZK");
    bool opening = false;
    bool closing = false;
    QHash<QString, qsizetype> column;
    int headerLine = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = int(i + 1);
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        const QStringList c = cells(line, number);
        if (!headerLine) {
            if (c.contains(QStringLiteral("ID pohybu")) && c.contains(QStringLiteral("Objem"))) {
                for (qsizetype k = 0; k < c.size(); ++k)
                    column.insert(c.at(k).trimmed(), k);
                for (const char* needed : {"Datum", "Objem"})
                    if (!column.contains(QString::fromUtf8(needed)))
                        fail(number, QStringLiteral("chybí sloupec „%1“.").arg(QString::fromUtf8(needed)));
                headerLine = number;
                continue;
            }
            // The lines about the account before the columns.
            if (c.size() < 2)
                continue;
            const QString key = c.at(0).trimmed().toLower();
            const QString value = c.at(1).trimmed();
            const auto money = [&](bool& seen) {
                const auto m = Money::parse(value);
                if (!m)
                    fail(number, QStringLiteral("„%1“ není částka.").arg(value));
                seen = true;
                return *m;
            };
            if (key == QLatin1String("accountid") || key == QStringLiteral("číslo účtu")) {
                QString account = value;
                const qsizetype slash = account.indexOf(QLatin1Char('/'));
                if (slash >= 0) {
                    s.bankCode = account.mid(slash + 1).trimmed();
                    account.truncate(slash);
                }
                const qsizetype hyphen = account.indexOf(QLatin1Char('-'));
                s.account = hyphen >= 0 ? AccountText(account.left(hyphen), account.mid(hyphen + 1)) : AccountText({}, account);
            } else if (key == QLatin1String("bankid")) {
                s.bankCode = value;
            } else if (key == QLatin1String("currency") || key == QStringLiteral("měna")) {
                s.currency = value;
            } else if (key == QLatin1String("openingbalance") || key == QStringLiteral("počáteční stav")) {
                s.opening = money(opening);
            } else if (key == QLatin1String("closingbalance") || key == QStringLiteral("koncový stav")) {
                s.closing = money(closing);
            } else if (key == QLatin1String("datestart") || key == QStringLiteral("od")) {
                s.dateFrom = czechDate(value);
            } else if (key == QLatin1String("dateend") || key == QStringLiteral("do")) {
                s.date = czechDate(value);
            } else if (key == QLatin1String("idto") || key == QStringLiteral("číslo výpisu")) {
                s.number = value;
            }
            continue;
        }
        const auto get = [&](const QString& name) {
            const qsizetype k = column.value(name, -1);
            return k >= 0 && k < c.size() ? c.at(k).trimmed() : QString();
        };
        if (c.size() < column.size() && c.size() <= column.value(QStringLiteral("Objem")))
            fail(number, QStringLiteral("řádek má jen %1 sloupců, očekáváno %2.").arg(c.size()).arg(column.size()));
        TBankMovement m;
        m.line = number;
        m.movementId = get(QStringLiteral("ID pohybu"));
        m.booked = czechDate(get(QStringLiteral("Datum")));
        if (!m.booked.isValid())
            fail(number, get(QStringLiteral("Datum")).isEmpty() ? QStringLiteral("pohyb nemá datum.")
                                                              : QStringLiteral("„%1“ není platné datum.").arg(get(QStringLiteral("Datum"))));
        m.valueDate = m.booked;
        const QString amount = get(QStringLiteral("Objem"));
        const auto value = Money::parse(amount);
        if (!value || value->isZero())
            fail(number, QStringLiteral("„%1“ není platná částka.").arg(amount));
        m.amount = *value;
        m.currency = get(QStringLiteral("Měna"));
        if (m.currency.isEmpty())
            m.currency = s.currency;
        if (m.currency.size() != 3)
            fail(number, QStringLiteral("neznámá měna „%1“.").arg(m.currency));
        QString counter = get(QStringLiteral("Protiúčet"));
        const qsizetype slash = counter.indexOf(QLatin1Char('/'));
        if (slash >= 0) {
            m.counterBank = counter.mid(slash + 1).trimmed();
            counter.truncate(slash);
        }
        const qsizetype hyphen = counter.indexOf(QLatin1Char('-'));
        m.counterAccount = hyphen >= 0 ? AccountText(counter.left(hyphen), counter.mid(hyphen + 1)) : AccountText({}, counter);
        if (m.counterBank.isEmpty())
            m.counterBank = get(QStringLiteral("Kód banky"));
        m.name = get(QStringLiteral("Název protiúčtu"));
        QStringList texts;
        for (const QString& name : {QStringLiteral("Zpráva pro příjemce"), QStringLiteral("Poznámka")}) {
            const QString t = get(name);
            if (!t.isEmpty() && !texts.contains(t))
                texts << t;
        }
        m.message = texts.join(QLatin1Char(' '));
        const auto symbol = [&](const QString& name, QString& into) {
            const QString t = get(name);
            if (!digitsOnly(t) || t.size() > 10)
                fail(number, QStringLiteral("symbol %1 „%2“ není číslo.").arg(name, t));
            into = TrimSymbol(t);
        };
        symbol(QStringLiteral("VS"), m.vs);
        symbol(QStringLiteral("KS"), m.ks);
        symbol(QStringLiteral("SS"), m.ss);
        SymbolsFromText(m.message, m);
        s.movements << m;
        AddTurnover(s, m);
    }
    if (!headerLine)
        fail(int(lines.size()), QStringLiteral("soubor nemá řádek se sloupci „ID pohybu;Datum;Objem;…“."));
    s.hasBalances = opening && closing;
    FinishStatement(s);
    return {s};
}

} // namespace BankReaders
