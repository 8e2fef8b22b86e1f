#include "bookkeeping/uDenik.h"

#include "core/uSystem.h"
#include "db/uDB_FB.h"

TDenikPolozka::TDenikPolozka(const QString& agenda)
    : ID_Agenda(agenda)
{
    // A line made for loading (no agenda) asks the database nothing: its
    // values come from the rows read, its date from the document.
    if (!agenda.isEmpty())
        Reset(agenda);
}

void TDenikPolozka::Reset(const QString& agenda)
{
    LineState = lsNew;
    ID_Agenda = agenda;
    MD = {};
    D = {};
    ID_Akce = Null;
    ID_Stredisko = Null;
    Akce.clear();
    Stredisko.clear();
    Castka = Money();
    Datum = BookkeepingDate();
    Popis.clear();
    Kusu = 1;
    ID_Denik = Null;
    ID_Doklad = Null;
    Dotace.clear();
    if (!agenda.isEmpty())
        LoadDotace();
}

void TDenikPolozka::LoadDetail(qint64 idDenik)
{
    auto q = xProcCall(QStringLiteral("PU_DENIK_DETAIL"), {idDenik}, {}, true);
    if (!q->Fetch())
        return;
    ID_Denik = idDenik;
    ID_Doklad = q->GetValue(QStringLiteral("ID_Doklad"));
    MD = {q->GetText(QStringLiteral("MD")), q->GetInteger(QStringLiteral("ID_Anal_MD"))};
    D = {q->GetText(QStringLiteral("D")), q->GetInteger(QStringLiteral("ID_Anal_D"))};
    ID_Akce = q->GetValue(QStringLiteral("ID_Akce"));
    ID_Stredisko = q->GetValue(QStringLiteral("ID_Stredisko"));
    ID_Agenda = q->GetText(QStringLiteral("ID_Agenda"));
    Castka = q->GetCurrency(QStringLiteral("Castka"));
    Datum = q->GetDate(QStringLiteral("Datum"));
    Popis = q->GetText(QStringLiteral("Popis"));
    Kusu = int(q->GetInteger(QStringLiteral("Kusu")));
    q.reset();
    LineState = lsStored;
    LoadDotace();
}

void TDenikPolozka::LoadDotace()
{
    Dotace.clear();
    const bool drawing = ID_Agenda == Agenda::POKLADNAV || ID_Agenda == Agenda::BANKAV || ID_Agenda == Agenda::FAP;
    auto q = xProcCall(QStringLiteral("PU_Denik_Dotace_ALL"), {VarIsNull(ID_Denik) ? Null : ID_Denik}, {}, true);
    while (q->Fetch()) {
        TDenikDotace d;
        d.ID_Dotace = q->GetValue(QStringLiteral("ID_Dotace"));
        d.Dotace = q->GetText(QStringLiteral("Dotace"));
        d.Castka = q->GetCurrency(QStringLiteral("Castka"));
        d.Cerpani = q->IsNull(QStringLiteral("Cerpani")) ? drawing : q->GetInteger(QStringLiteral("Cerpani")) == 1;
        Dotace << d;
    }
}

void TDenikPolozka::Save(qint64 idDoklad)
{
    const QVariant akce = VarIsNull(ID_Akce) ? Null : ID_Akce;
    const QVariant stredisko = VarIsNull(ID_Stredisko) ? Null : ID_Stredisko;
    switch (LineState) {
    case lsNew: {
        auto q = xProcCall(QStringLiteral("PU_DENIK_NEW"),
                           {idDoklad, MD.ID, D.ID, Datum, QVariant::fromValue(Castka), akce, Popis, Kusu, stredisko}, {}, true);
        if (q->Fetch())
            ID_Denik = q->GetValue(QStringLiteral("ID_Denik"));
        q.reset();
        ID_Doklad = idDoklad;
        LineState = lsStored;
        for (const TDenikDotace& d : std::as_const(Dotace))
            xProcCall(QStringLiteral("PU_DENIK_DOTACE_NEW"), {ID_Denik, d.ID_Dotace, QVariant::fromValue(d.Castka), d.Cerpani ? 1 : 0});
        break;
    }
    case lsDeleted:
        if (VarIsNull(ID_Denik))
            break;
        for (const TDenikDotace& d : std::as_const(Dotace))
            xProcCall(QStringLiteral("PU_DENIK_DOTACE_DEL"), {ID_Denik, d.ID_Dotace});
        xProcCall(QStringLiteral("PU_DENIK_DEL"), {ID_Denik});
        ID_Denik = Null;
        break;
    case lsStored:
        xProcCall(QStringLiteral("PU_DENIK_EDIT"), {ID_Denik, MD.ID, D.ID, Datum, QVariant::fromValue(Castka), akce, Popis, Kusu, stredisko});
        // A share of a grant founded after the line was stored has no row
        // yet: the edit founds it.
        for (const TDenikDotace& d : std::as_const(Dotace))
            xProcCall(QStringLiteral("PU_DENIK_DOTACE_EDIT"), {ID_Denik, d.ID_Dotace, QVariant::fromValue(d.Castka), d.Cerpani ? 1 : 0});
        break;
    }
}

Money DotaceCelkem(const TDenikPolozka& line)
{
    Money sum;
    for (const TDenikDotace& d : line.Dotace)
        sum += d.Castka;
    return sum;
}

QString SharesAboveAmountMessage(const TDenikPolozka& line)
{
    return QStringLiteral("Částka je nižší než část hrazená z dotací (") + MoneyToText(DotaceCelkem(line), true)
           + QStringLiteral("). Nejdříve snižte částky dotací.");
}

bool SharesFitAmount(const TDenikPolozka& line, Money amount)
{
    const Money shares = DotaceCelkem(line);
    return shares.isZero() || shares <= amount;
}
