// The CSV statements of Fio banka: the interface's (a few "name;value"
// lines about the account) and internet banking's (a few sentences about
// the statement), then a header line and one line per movement. Columns are
// found by their header names, so an export with other or reordered columns
// reads the same.

#include "bankimport/uBankStatement.h"

#include "core/uException.h"

#include <QHash>
#include <QRegularExpression>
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

// "19-2000145399/0800" or "2000145399" into the account and, when given, its bank.
void splitAccount(QString text, QString& account, QString& bank)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        bank = text.mid(slash + 1).trimmed();
        text.truncate(slash);
    }
    text = text.trimmed();
    const qsizetype hyphen = text.indexOf(QLatin1Char('-'));
    account = hyphen >= 0 ? BankReaders::AccountText(text.left(hyphen), text.mid(hyphen + 1)) : BankReaders::AccountText({}, text);
}

// Internet banking's export opens with sentences about the statement:
// "Výpis č. 7/2026 z účtu "1234567890/2010"", "Období: 01.07.2026 - 31.07.2026",
// "Počáteční stav účtu k 01.07.2026: 382,38 CZK", "Koncový stav účtu k 31.07.2026: …".
void preamble(const QString& text, int number, TBankStatement& s, bool& opening, bool& closing)
{
    static const QRegularExpression statement(QStringLiteral("^Výpis č\\.\\s*(\\S+)\\s+z účtu\\s+\"?([0-9-]+)(?:/([0-9]{4}))?"));
    static const QRegularExpression period(QStringLiteral("^Období:\\s*(\\S+)\\s*-\\s*(\\S+)"));
    static const QRegularExpression balance(QStringLiteral("^(Počáteční|Koncový) stav účtu k (\\S+):\\s*(.+?)\\s*([A-Z]{3})?$"));
    if (const auto m = statement.match(text); m.hasMatch()) {
        s.number = m.captured(1);
        splitAccount(m.captured(2), s.account, s.bankCode);
        if (!m.captured(3).isEmpty())
            s.bankCode = m.captured(3);
    } else if (const auto p = period.match(text); p.hasMatch()) {
        s.dateFrom = czechDate(p.captured(1));
        s.date = czechDate(p.captured(2));
    } else if (const auto b = balance.match(text); b.hasMatch()) {
        const auto value = Money::parse(b.captured(3));
        if (!value)
            fail(number, QStringLiteral("„%1“ není částka.").arg(b.captured(3)));
        if (!b.captured(4).isEmpty())
            s.currency = b.captured(4);
        const bool isOpening = b.captured(1) == QStringLiteral("Počáteční");
        (isOpening ? s.opening : s.closing) = *value;
        (isOpening ? opening : closing) = true;
    }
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
    QStringList header;
    QHash<QString, qsizetype> column; // the first column of each name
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
            const bool named = c.contains(QStringLiteral("Datum")) || c.contains(QStringLiteral("ID pohybu")) || c.contains(QStringLiteral("ID operace"));
            if (named && c.contains(QStringLiteral("Objem"))) {
                for (qsizetype k = 0; k < c.size(); ++k) {
                    header << c.at(k).trimmed();
                    if (!column.contains(header.last()))
                        column.insert(header.last(), k);
                }
                for (const char* needed : {"Datum", "Objem"})
                    if (!column.contains(QString::fromUtf8(needed)))
                        fail(number, QStringLiteral("chybí sloupec „%1“.").arg(QString::fromUtf8(needed)));
                // The interface names the movement's id "ID pohybu", internet banking "ID operace".
                if (!column.contains(QStringLiteral("ID pohybu")) && !column.contains(QStringLiteral("ID operace")))
                    fail(number, QStringLiteral("soubor nemá sloupec „ID operace“, podle kterého se pohyb při dalším importu pozná. "
                                                "V internetovém bankovnictví Fio exportujte pohyby do CSV se všemi sloupci "
                                                "(nebo stáhněte výpis ve formátu GPC)."));
                headerLine = number;
                continue;
            }
            if (c.size() < 2) {
                preamble(c.value(0).trimmed(), number, s, opening, closing);
                continue;
            }
            // The lines about the account before the columns.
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
                splitAccount(value, s.account, s.bankCode);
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
            fail(number, QStringLiteral("řádek má jen %1 sloupců, očekáváno %2.").arg(c.size()).arg(header.size()));
        TBankMovement m;
        m.line = number;
        m.movementId = get(QStringLiteral("ID pohybu"));
        if (m.movementId.isEmpty())
            m.movementId = get(QStringLiteral("ID operace"));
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
        splitAccount(get(QStringLiteral("Protiúčet")), m.counterAccount, m.counterBank);
        if (m.counterBank.isEmpty())
            m.counterBank = get(QStringLiteral("Kód banky"));
        m.name = get(QStringLiteral("Název protiúčtu"));
        // Internet banking's export has two columns named "Poznámka"; every one counts.
        QStringList texts;
        for (qsizetype k = 0; k < header.size() && k < c.size(); ++k) {
            const QString t = c.at(k).trimmed();
            if ((header.at(k) == QStringLiteral("Zpráva pro příjemce") || header.at(k) == QStringLiteral("Poznámka")) && !t.isEmpty()
                && !texts.contains(t))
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
        fail(int(lines.size()), QStringLiteral("soubor nemá řádek se sloupci „ID operace;Datum;Objem;…“."));
    s.hasBalances = opening && closing;
    FinishStatement(s);
    return {s};
}

} // namespace BankReaders
