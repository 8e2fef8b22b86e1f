#include "members/uSouhlasy.h"

#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "members/uFotka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// "9. 3. 2026", as the database's messages write a day.
QString dayText(const QDate& d)
{
    return QStringLiteral("%1. %2. %3").arg(d.day()).arg(d.month()).arg(d.year());
}

} // namespace

QList<TSouhlas> LoadSouhlasy(qint64 memberId, const QDate& today)
{
    QList<TSouhlas> consents;
    auto q = xProcCall(QStringLiteral("CL_SOUHLAS_ALL"), {memberId, today}, {}, true);
    while (q->Fetch()) {
        TSouhlas s;
        s.kind = q->GetInteger(QStringLiteral("ID_Druh"));
        s.code = q->GetText(QStringLiteral("Kod"));
        s.name = q->GetText(QStringLiteral("Druh"));
        if (!q->IsNull(QStringLiteral("Udelen")))
            s.given = q->GetDate(QStringLiteral("Udelen"));
        if (!q->IsNull(QStringLiteral("Odvolan")))
            s.withdrawn = q->GetDate(QStringLiteral("Odvolan"));
        s.holds = q->GetInteger(QStringLiteral("Plati")) == 1;
        consents << s;
    }
    return consents;
}

QString SouhlasyProblem(const QList<TSouhlas>& consents)
{
    for (const TSouhlas& s : consents) {
        if (s.withdrawn.isValid() && !s.given.isValid())
            return QStringLiteral("Souhlas „") + s.name + QStringLiteral("“ má datum odvolání, ale ne datum udělení. Zadejte, kdy byl udělen.");
        if (s.withdrawn.isValid() && s.withdrawn < s.given)
            return QStringLiteral("Souhlas „") + s.name + QStringLiteral("“ nemohl být odvolán ") + dayText(s.withdrawn)
                   + QStringLiteral(", před svým udělením ") + dayText(s.given) + QStringLiteral(".");
    }
    return QString();
}

void SaveSouhlasy(qint64 memberId, const QList<TSouhlas>& consents)
{
    for (const TSouhlas& s : consents)
        xProcCall(QStringLiteral("CL_SOUHLAS_EDIT"), {memberId, s.kind, s.given.isValid() ? QVariant(s.given) : Null,
                                                      s.withdrawn.isValid() ? QVariant(s.withdrawn) : Null});
}

QVariant SouhlasKind(const QString& code)
{
    auto q = xProcCall(QStringLiteral("CL_SOUHLAS_DRUH_KOD"), {code}, {}, true);
    return q->Fetch() ? q->GetValue(QStringLiteral("ID")) : Null;
}

QSet<qint64> MembersWithConsent(const QString& code, const QDate& day)
{
    QSet<qint64> ids;
    const QVariant kind = SouhlasKind(code);
    if (VarIsNull(kind))
        return ids;
    auto q = xProcCall(QStringLiteral("CL_SOUHLAS_PLATI"), {kind, day}, {}, true);
    while (q->Fetch())
        ids.insert(q->GetInteger(QStringLiteral("ID_Clen")));
    return ids;
}

TPhotoExport ExportMemberPhotos(const QList<qint64>& memberIds, const QString& folder, const QDate& today)
{
    TPhotoExport result;
    const QSet<qint64> allowed = MembersWithConsent(kSouhlasFotky, today);
    const QDir target(folder);
    static const QRegularExpression bad(QStringLiteral("[\\\\/:*?\"<>|]+"));
    for (qint64 id : memberIds) {
        auto q = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {id}, {}, true);
        if (!q->Fetch())
            continue;
        const QString name = (q->GetText(QStringLiteral("Prijmeni")) + QLatin1Char(' ') + q->GetText(QStringLiteral("Jmeno"))).trimmed();
        const QString photo = q->GetText(QStringLiteral("Fotka"));
        q.reset();
        if (!allowed.contains(id)) {
            result.withoutConsent << name;
            continue;
        }
        const QString source = PhotoDir() + photo;
        if (photo.isEmpty() || !QFileInfo(source).isFile()) {
            result.withoutPhoto << name;
            continue;
        }
        // "Novák Jan.jpg"; a second person of the same name gets "Novák Jan (2).jpg".
        const QString base = QString(name).replace(bad, QStringLiteral(" ")).simplified();
        const QString suffix = QFileInfo(photo).suffix().isEmpty() ? QString() : QLatin1Char('.') + QFileInfo(photo).suffix();
        QString file = target.filePath(base + suffix);
        for (int n = 2; QFileInfo::exists(file); ++n)
            file = target.filePath(base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + suffix);
        if (QFile::copy(source, file))
            ++result.copied;
        else
            result.failed << file;
    }
    return result;
}
