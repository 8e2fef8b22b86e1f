#include "taxrecords/uTaxRecords.h"

#include "db/uDB_FB.h"

#include <cmath>

Money MoneyAt(const TSQLDB& q, int column)
{
    if (column < 0)
        return {};
    const QVariant v = q.GetValue(column);
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    if (v.metaType().id() == QMetaType::Double)
        return Money::fromUnits(std::llround(v.toDouble() * Money::Scale));
    if (v.canConvert<qlonglong>() && !VarIsNull(v))
        return Money::fromCrowns(v.toLongLong());
    return {};
}

QVariant BlankZero(Money value)
{
    return value == Money() ? QVariant() : QVariant::fromValue(value);
}

bool TaxRowDeletable(qint64 rowId)
{
    auto q = xProcCall(QStringLiteral("pd_radek_detail"), {rowId}, {}, true);
    return q->Fetch() && q->GetInteger(QStringLiteral("Smazat")) == 1;
}

QString TaxRowDeleteQuestion(bool onlyRow)
{
    const QString question = QStringLiteral("Opravdu chcete tuto řádku smazat?");
    if (!onlyRow)
        return question;
    return QStringLiteral("Tato řádka je jediná v dokladu. Smazáním smažete celý doklad !\r") + question;
}

QString TaxRowDeleteQuestion(qint64 rowId)
{
    // The document's count of rows decides, not the row's order.
    auto q = xProcCall(QStringLiteral("pd_radek_detail"), {rowId}, {}, true);
    return TaxRowDeleteQuestion(q->Fetch() && q->GetInteger(QStringLiteral("Pocet")) == 1);
}
