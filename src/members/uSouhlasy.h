#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

// Consents of a person: publishing photographs, e-mail with the club's news
// and the club's own kinds, each with the day given and the day withdrawn.
// A consent holds on a day from the day given until the day before its
// withdrawal.

struct TSouhlas
{
    qint64 kind = 0;
    QString code; // "fotky", "novinky"; empty for a club's own kind
    QString name;
    QDate given;     // invalid: never given
    QDate withdrawn; // invalid: not withdrawn
    bool holds = false;
};

// The built-in kinds the program itself obeys.
inline const QString kSouhlasFotky = QStringLiteral("fotky");
inline const QString kSouhlasNovinky = QStringLiteral("novinky");

// Every kind with the person's dates (none for a new person: 0).
QList<TSouhlas> LoadSouhlasy(qint64 memberId, const QDate& today);
// Why the dates cannot be stored (Czech, for the user), or empty.
QString SouhlasyProblem(const QList<TSouhlas>& consents);
// Stores the dates of every kind; a kind without dates is forgotten.
void SaveSouhlasy(qint64 memberId, const QList<TSouhlas>& consents);
// The built-in kind of the code; Null when the database has none.
QVariant SouhlasKind(const QString& code);
// The people whose consent of the built-in kind holds on the day.
QSet<qint64> MembersWithConsent(const QString& code, const QDate& day);

// The photo export: the photographs of the people chosen, copied into a
// folder as "Příjmení Jméno.jpg", only of those whose consent to publishing
// photographs holds today.
struct TPhotoExport
{
    int copied = 0;
    QStringList withoutConsent; // names left out for the consent
    QStringList withoutPhoto;   // names with no photograph (or its file missing)
    QStringList failed;         // files that could not be copied
};
TPhotoExport ExportMemberPhotos(const QList<qint64>& memberIds, const QString& folder, const QDate& today);
