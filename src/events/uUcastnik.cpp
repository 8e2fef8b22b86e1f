#include "events/uUcastnik.h"

void TUcastnik::Load(const TSQLDB& row)
{
    TVirtualObject::Load(row);
    ID_Akce = row.GetValue(QStringLiteral("ID_Akce"));
    ID_Clen = row.GetValue(QStringLiteral("ID_Clen"));
    DatumNarozeni = row.GetValue(QStringLiteral("DatumNarozeni"));
    DisplayName = row.GetText(QStringLiteral("DisplayName"));
    ID_KategorieDotacni = row.GetText(QStringLiteral("ID_KategorieDotacni"));
    KategorieDotacni = row.GetText(QStringLiteral("KategorieDotacni"));
}

std::unique_ptr<TVirtualCollection> TUcastnik::NewCollection()
{
    return std::make_unique<TVirtualCollection>(0, [] { return std::make_unique<TUcastnik>(); });
}

QVariantList TUcastnik::personValues() const
{
    if (!VarIsNull(ID_Clen))
        return {ID_Clen, Null, Null};
    const QDate born = DatumNarozeni.toDate();
    return {Null, born.isValid() ? QVariant(DateToSQL(born)) : Null, DisplayName};
}

QVariant TUcastnik::SaveNew()
{
    auto q = xProcCall(QStringLiteral("AK_AKCE_UCAST_NEW"), QVariantList{ID_Akce, ID_KategorieDotacni} + personValues(), {}, true);
    q->Fetch();
    return q->GetValue(QStringLiteral("ID"));
}

void TUcastnik::SaveEdit()
{
    xProcCall(QStringLiteral("AK_AKCE_UCAST_EDIT"), QVariantList{ID, ID_Akce, ID_KategorieDotacni} + personValues());
}

void TUcastnik::SaveDelete()
{
    xProcCall(QStringLiteral("AK_AKCE_UCAST_DEL"), {ID});
}

QString GrantCategoryOfMember(const QVariant& memberCategory)
{
    if (VarIsNull(memberCategory))
        return QStringLiteral("ostatni");
    const QString c = memberCategory.toString();
    if (c == QLatin1String("dorost") || c == QLatin1String("zactvo"))
        return QStringLiteral("dorost");
    if (c == QLatin1String("juniori") || c == QLatin1String("vedouci") || c == QLatin1String("ostatni"))
        return c;
    return {};
}

QString GrantCategoryName(const QString& grantCategory)
{
    if (grantCategory == QLatin1String("dorost"))
        return QStringLiteral("do 18 let");
    if (grantCategory == QLatin1String("juniori"))
        return QStringLiteral("19-26 let");
    if (grantCategory == QLatin1String("ostatni"))
        return QStringLiteral("Ostatní");
    if (grantCategory == QLatin1String("vedouci"))
        return QStringLiteral("Vedoucí");
    return {};
}

int AgeInYears(const QDate& born, const QDate& day)
{
    int age = day.year() - born.year();
    if (day.month() * 100 + day.day() < born.month() * 100 + born.day())
        --age;
    return age;
}

QString GrantCategoryByAge(int age)
{
    if (age < 18)
        return QStringLiteral("dorost");
    if (age < 26)
        return QStringLiteral("juniori");
    return QStringLiteral("vedouci");
}
