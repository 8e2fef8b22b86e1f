// The routines that build statements from values and run them: the literals
// of every argument, the call text of a procedure, and the calls themselves.
#include "db/uDB_FB.h"

#include "core/uDialogs.h"
#include "core/Money.h"
#include "db/Win1250.h"

#include <cmath>

// With keepOpen the caller gets the cursor, which owns the open result and its transaction.
// Otherwise the statement's work is committed at once and nullptr is returned.
TSQLDBPtr xSQLOpen(const QString& sql, bool keepOpen, TDatabase* db)
{
    auto q = std::make_unique<TSQLDB>(db);
    q->Open(sql, keepOpen);
    if (keepOpen)
        return q;
    q->Commit();
    return nullptr;
}

QString DateToSQL(const QDate& d)
{
    // Month comes first, so the fifth of March is written as 03/05 followed by the year.
    return d.toString(QStringLiteral("MM/dd/yyyy"));
}

QString DateTimeToSQL(const QDateTime& d)
{
    // Milliseconds are written only when they are nonzero, so a whole second keeps the shorter
    // form.
    return d.toString(d.time().msec() != 0 ? QStringLiteral("MM/dd/yyyy HH:mm:ss.zzz") : QStringLiteral("MM/dd/yyyy HH:mm:ss"));
}

// Each single quote is doubled inside the quotes, so it's becomes 'it''s'.
QString SqlQuoted(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// An invalid QVariant becomes an empty string literal, and a null one becomes null. Numbers are
// written bare and bools as 1 or 0. Anything else is written as quoted text after a check that
// every character exists in the Win1250 code page.
QString SqlLiteral(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("''");
    const int type = value.metaType().id();
    if (type == QMetaType::Nullptr)
        return QStringLiteral("null");
    switch (type) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        if (!std::isfinite(value.toDouble()))
            throw TTalbreckException(QStringLiteral("Hodnotu nelze zapsat do databáze."),
                                     QStringLiteral("Číslo \"") + QString::number(value.toDouble()) + QStringLiteral("\" není konečné."));
        // Fifteen significant digits are used, so 1.0/3 is written as 0.333333333333333. A comma
        // is turned into a decimal point.
        return QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char(','), QLatin1Char('.'));
    case QMetaType::QDate:
        if (!value.toDate().isValid())
            throw TTalbreckException(QStringLiteral("Hodnotu nelze zapsat do databáze."), QStringLiteral("Datum není platné."));
        return QLatin1Char('\'') + DateToSQL(value.toDate()) + QLatin1Char('\'');
    case QMetaType::QDateTime:
        if (!value.toDateTime().isValid())
            throw TTalbreckException(QStringLiteral("Hodnotu nelze zapsat do databáze."), QStringLiteral("Datum a čas nejsou platné."));
        return QLatin1Char('\'') + DateTimeToSQL(value.toDateTime()) + QLatin1Char('\'');
    default: break;
    }
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toSqlLiteral();
    const QString text = value.toString();
    const qsizetype bad = Win1250::firstUnencodable(text);
    if (bad >= 0)
        throw TTalbreckException(QStringLiteral("Text obsahuje znak ") + Win1250::describeCharacter(text, bad)
                                     + QStringLiteral(", který databáze neumí uložit."),
                                 text);
    return SqlQuoted(text);
}

// For example, name P with values 1 and "a" gives execute procedure P(1, 'a'). The tail, such as
// an order by, is added only to the select form.
QString xProcText(const QString& name, const QVariantList& values, const QString& tail, bool asSelect)
{
    QString sql = (asSelect ? QStringLiteral("select * from ") : QStringLiteral("execute procedure ")) + name;
    if (!values.isEmpty()) {
        sql += QLatin1Char('(');
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (i > 0)
                sql += QStringLiteral(", ");
            try {
                sql += SqlLiteral(values[i]);
            } catch (const TTalbreckException& e) {
                // The message names the argument and the procedure.
                throw TTalbreckException(e.Message(), QStringLiteral("Argument č. %1 procedury %2: ").arg(i + 1).arg(name)
                                                          + e.Description());
            }
        }
        sql += QLatin1Char(')');
    }
    if (asSelect && !tail.isEmpty())
        sql += QLatin1Char(' ') + tail;
    return sql;
}

TSQLDBPtr xProcCall(const QString& name, const QVariantList& values, const QString& tail, bool asSelect)
{
    // The select form keeps the cursor open. The execute form is committed at once and returns
    // nullptr.
    return xSQLOpen(xProcText(name, values, tail, asSelect), asSelect);
}

TSQLDBPtr xProcOpen(const QString& name, bool asSelect)
{
    return xProcCall(name, {}, {}, asSelect);
}

// Only ASCII letters, digits and underscores pass, so Firmy is accepted while an empty name or "a
// b" is refused.
bool IsPlainIdentifier(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_'))
            return false;
    }
    return true;
}

TSQLDBPtr xActiveList(const QString& table)
{
    // The table name is pasted into the statement text, so it must be a plain identifier.
    if (!IsPlainIdentifier(table))
        throw TTalbreckException(QStringLiteral("Neplatný název tabulky: \"") + table + QStringLiteral("\"."));
    return xSQLOpen(QStringLiteral("select * from ") + table + QStringLiteral(" where Aktivni=1 order by DisplayName"), true);
}

void ShowDBMessage(const TTalbreckDBException& e)
{
    // Severities 1 to 3 pick error, information or warning. Any other severity shows nothing.
    switch (e.Severity()) {
    case 1: MessageDlg(e.Description(), TMsgKind::Error); break;
    case 2: MessageDlg(e.Description(), TMsgKind::Information); break;
    case 3: MessageDlg(e.Description(), TMsgKind::Warning); break;
    default: break;
    }
}
