#include "taxrecords/uTaxRecords.h"

#include "db/uDB_FB.h"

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
