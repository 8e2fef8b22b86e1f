#include "property/uMajetek.h"

#include "db/uDB_FB.h"

namespace {

QVariantList values(const TMajetekData& d, bool withPieces)
{
    return {d.Trida, d.ZpusobZiskani, d.Umisteni, d.Nazev, withPieces ? QVariant(d.Kusu) : Null, QVariant::fromValue(d.PorCena),
            DateToSQL(d.PorDatum), d.Hmotny ? 1 : 0, d.ZelKarta ? 1 : 0};
}

qint64 newItem(const TMajetekData& d, bool withPieces)
{
    QVariantList args = values(d, withPieces);
    args << (d.MaInvCislo ? 1 : 0) << d.Poznamka;
    auto q = xProcCall(QStringLiteral("MJ_Majetek_NEW"), args, {}, true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Majetek se nepodařilo uložit."));
    return q->GetInteger(QStringLiteral("ID_Majetek"));
}

qint64 split(const TMajetekData& d, const QVariantList& numberIds)
{
    const qint64 id = newItem(d, false);
    for (const QVariant& number : numberIds)
        xProcCall(QStringLiteral("MJ_MAJETEK_INVCISLO_EDIT"), {number, id});
    return id;
}

} // namespace

qint64 MajetekNew(const TMajetekData& data)
{
    return MajetekNewWithRows(data, {});
}

qint64 MajetekNewWithRows(const TMajetekData& data, const QVariantList& rowIds)
{
    TTransactionScope tx;
    const qint64 id = newItem(data, true);
    for (const QVariant& row : rowIds)
        xProcCall(QStringLiteral("MJ_RADEK_NEW"), {id, row});
    tx.Commit();
    return id;
}

void MajetekEdit(qint64 id, const TMajetekData& data)
{
    QVariantList args = values(data, true);
    args.prepend(id);
    args << data.Poznamka;
    xProcCall(QStringLiteral("MJ_Majetek_EDIT"), args);
}

qint64 MajetekSplit(const TMajetekData& data, const QVariantList& numberIds)
{
    TTransactionScope tx;
    const qint64 id = split(data, numberIds);
    tx.Commit();
    return id;
}

qint64 MajetekDispose(qint64 id, const TMajetekData& data, const QVariantList& numberIds, int allNumbers, const QDate& date,
                      const QString& note)
{
    TTransactionScope tx;
    qint64 disposed = id;
    if (numberIds.size() < allNumbers)
        disposed = split(data, numberIds);
    xProcCall(QStringLiteral("MJ_Majetek_DEL"), {disposed, DateToSQL(date), note});
    tx.Commit();
    return disposed;
}

void MajetekRestore(qint64 id)
{
    xProcCall(QStringLiteral("MJ_Majetek_DEL"), {id, Null, Null});
}

Money TotalPrice(int pieces, Money unitPrice)
{
    return unitPrice * pieces;
}

std::optional<Money> UnitPrice(Money total, int pieces)
{
    if (pieces <= 0)
        return std::nullopt;
    return total.mulDiv(1, pieces);
}
