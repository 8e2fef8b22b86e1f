// The statement Fio banka's interface gives as JSON: the account's
// information with its balances, then the movements, each a set of numbered
// columns ("column22" the movement's id, "column0" the date, "column1" the
// amount …), a column without a value being null.

#include "bankimport/uBankStatement.h"

#include "core/uException.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

[[noreturn]] void fail(const QString& why)
{
    throw TTalbreckException(QStringLiteral("Odpověď banky nelze přečíst: %1").arg(why));
}

// The movement's order in the answer stands for the line of a file.
[[noreturn]] void refuse(int number, const QString& why)
{
    throw TTalbreckException(QStringLiteral("Pohyb %1 v odpovědi banky: %2").arg(number).arg(why));
}

// The interface writes dates as "2026-12-01+0100".
QDate apiDate(const QJsonValue& v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// Amounts come as JSON numbers with at most two decimals: whole hallers.
std::optional<Money> apiMoney(const QJsonValue& v)
{
    if (!v.isDouble())
        return std::nullopt;
    const double hallers = std::round(v.toDouble() * 100.0);
    if (!std::isfinite(hallers) || std::fabs(hallers) > 9.0e15)
        return std::nullopt;
    return Money::fromUnits(static_cast<qint64>(hallers) * (Money::Scale / 100));
}

QString text(const QJsonValue& v)
{
    if (v.isDouble()) {
        // A whole number as its digits; one past 64 bits (no id or symbol is) as the number reads.
        const double d = v.toDouble();
        if (std::isfinite(d) && std::fabs(d) < 9.0e15)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 17);
    }
    return v.toString().trimmed();
}

void splitAccount(QString account, QString& number, QString& bank)
{
    const qsizetype slash = account.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        bank = account.mid(slash + 1).trimmed();
        account.truncate(slash);
    }
    account = account.trimmed();
    const qsizetype hyphen = account.indexOf(QLatin1Char('-'));
    number = hyphen >= 0 ? BankReaders::AccountText(account.left(hyphen), account.mid(hyphen + 1)) : BankReaders::AccountText({}, account);
}

bool digitsOnly(const QString& t)
{
    return std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

namespace BankReaders {

QList<TBankStatement> ReadFioJson(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("poškozený JSON na pozici %1 (%2).").arg(error.offset).arg(error.errorString()));
    const QJsonObject statement = doc.object().value(QStringLiteral("accountStatement")).toObject();
    if (statement.isEmpty())
        fail(QStringLiteral("chybí výpis účtu („accountStatement“)."));
    const QJsonObject info = statement.value(QStringLiteral("info")).toObject();
    TBankStatement s;
    splitAccount(text(info.value(QStringLiteral("accountId"))), s.account, s.bankCode);
    if (s.account.isEmpty())
        fail(QStringLiteral("výpis neuvádí číslo účtu."));
    if (const QString bank = text(info.value(QStringLiteral("bankId"))); !bank.isEmpty())
        s.bankCode = bank;
    s.currency = text(info.value(QStringLiteral("currency")));
    if (s.currency.isEmpty())
        s.currency = QStringLiteral("CZK");
    s.dateFrom = apiDate(info.value(QStringLiteral("dateStart")));
    s.date = apiDate(info.value(QStringLiteral("dateEnd")));
    s.number = text(info.value(QStringLiteral("idTo")));
    const auto opening = apiMoney(info.value(QStringLiteral("openingBalance")));
    const auto closing = apiMoney(info.value(QStringLiteral("closingBalance")));
    s.hasBalances = opening && closing;
    if (opening)
        s.opening = *opening;
    if (closing)
        s.closing = *closing;

    const QJsonValue list = statement.value(QStringLiteral("transactionList")).toObject().value(QStringLiteral("transaction"));
    if (!list.isArray() && !list.isNull() && !list.isUndefined())
        fail(QStringLiteral("seznam pohybů není pole."));
    const QJsonArray movements = list.toArray();
    for (qsizetype i = 0; i < movements.size(); ++i) {
        const QJsonObject t = movements.at(i).toObject();
        const auto column = [&t](int id) { return t.value(QStringLiteral("column%1").arg(id)).toObject().value(QStringLiteral("value")); };
        const int number = int(i + 1);
        TBankMovement m;
        m.line = number;
        m.movementId = text(column(22));
        m.booked = apiDate(column(0));
        if (!m.booked.isValid())
            refuse(number, QStringLiteral("pohyb nemá platné datum."));
        m.valueDate = m.booked;
        const auto amount = apiMoney(column(1));
        if (!amount || amount->isZero())
            refuse(number, QStringLiteral("pohyb nemá platnou částku."));
        m.amount = *amount;
        m.currency = text(column(14));
        if (m.currency.isEmpty())
            m.currency = s.currency;
        if (m.currency.size() != 3)
            refuse(number, QStringLiteral("neznámá měna „%1“.").arg(m.currency));
        splitAccount(text(column(2)), m.counterAccount, m.counterBank);
        if (const QString bank = text(column(3)); !bank.isEmpty())
            m.counterBank = bank;
        m.name = text(column(10));
        QStringList texts;
        for (const int id : {16, 25, 7}) {
            const QString v = text(column(id));
            if (!v.isEmpty() && !texts.contains(v))
                texts << v;
        }
        m.message = texts.join(QLatin1Char(' '));
        for (const auto& [id, into, name] : {std::tuple{5, &m.vs, "VS"}, std::tuple{4, &m.ks, "KS"}, std::tuple{6, &m.ss, "SS"}}) {
            const QString v = text(column(id));
            if (!digitsOnly(v) || v.size() > 10)
                refuse(number, QStringLiteral("symbol %1 „%2“ není číslo.").arg(QLatin1String(name), v));
            *into = TrimSymbol(v);
        }
        SymbolsFromText(m.message, m);
        AddTurnover(s, m);
        s.movements << m;
    }
    FinishStatement(s);
    return {s};
}

} // namespace BankReaders
