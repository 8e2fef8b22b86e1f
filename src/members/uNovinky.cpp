#include "members/uNovinky.h"

#include "core/uClock.h"
#include "core/uException.h"
#include "db/uDB_FB.h"
#include "mail/uMailSettings.h"
#include "mail/uSecretStore.h"
#include "members/uSouhlasy.h"

#include <QThread>

TNewsPlan PlanNews(const QList<qint64>& memberIds, const QString& subject, const QString& text, const QDate& today)
{
    TNewsPlan plan;
    const QSet<qint64> agreed = MembersWithConsent(kSouhlasNovinky, today);
    for (qint64 id : memberIds) {
        auto q = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {id}, {}, true);
        if (!q->Fetch())
            continue;
        const QString name = (q->GetText(QStringLiteral("Prijmeni")) + QLatin1Char(' ') + q->GetText(QStringLiteral("Jmeno"))).trimmed();
        const QString mail = q->GetText(QStringLiteral("Mail")).trimmed();
        q.reset();
        if (!agreed.contains(id)) {
            plan.withoutConsent << name;
            continue;
        }
        if (!IsMailAddress(mail)) {
            plan.withoutAddress << name;
            continue;
        }
        TEmailMessage m;
        m.to = mail;
        m.toName = name;
        m.subject = subject;
        m.text = text;
        plan.memberIds << id;
        plan.messages << m;
    }
    return plan;
}

QString NewsLeftOut(const TNewsPlan& plan)
{
    QString text;
    if (!plan.withoutConsent.isEmpty())
        text += QStringLiteral("\n\nBez platného souhlasu s e-maily s novinkami (vynecháno): ") + plan.withoutConsent.join(QStringLiteral(", "));
    if (!plan.withoutAddress.isEmpty())
        text += QStringLiteral("\n\nBez e-mailové adresy: ") + plan.withoutAddress.join(QStringLiteral(", "));
    return text;
}

QString TNewsResult::Text(const TNewsPlan& plan) const
{
    QString text = QStringLiteral("Odesláno zpráv: %1.").arg(sent);
    if (!failed.isEmpty())
        text += QStringLiteral("\n\nNeodesláno: ") + failed.join(QStringLiteral("; "));
    return text + NewsLeftOut(plan);
}

TNewsResult SendNews(const TNewsPlan& plan)
{
    const TMailSettings settings = TMailSettings::Load();
    if (const QString problem = settings.Problem(); !problem.isEmpty())
        throw TTalbreckException(QStringLiteral("E-mail nelze odeslat: ") + problem
                                 + QStringLiteral(" Doplňte jej v Nástroje – Obecné nastavení, stránka E-mail."));
    QString password;
    if (!settings.user.isEmpty()) {
        QString error;
        const std::optional<QString> stored = SecretStore().Read(settings.SecretKey(), &error);
        if (!stored)
            throw TTalbreckException(QStringLiteral("Heslo k poštovnímu serveru není uloženo")
                                     + (error.isEmpty() ? QString() : QStringLiteral(" (") + error + QLatin1Char(')'))
                                     + QStringLiteral("; zadejte je v nastavení e-mailu."));
        password = *stored;
    }
    TNewsResult result;
    SendBatch(settings, password, plan.messages, [&](int index, const TSendResult& sent) {
        const TEmailMessage& m = plan.messages.at(index);
        const QString why = sent.Accepted() ? sent.serverText : (sent.error.isEmpty() ? sent.serverText : sent.error);
        xProcCall(QStringLiteral("CL_NOVINKY_ODESLANI_NEW"),
                  {plan.memberIds.at(index), Clock::now(), m.to, m.subject, sent.Accepted(), why.left(255)});
        if (sent.Accepted())
            ++result.sent;
        else
            result.failed << m.toName + QStringLiteral(" <") + m.to + QStringLiteral(">: ") + why;
        // The provider's limit of messages a minute: the settings' pause between two.
        if (index + 1 < plan.messages.size())
            for (int step = 0; step < settings.pauseSeconds * 10; ++step)
                QThread::msleep(100);
        return true;
    });
    return result;
}
