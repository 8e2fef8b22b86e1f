#include "mail/uMailSettings.h"

#include "core/uProject.h"
#include "core/uRegistry.h"

#include <algorithm>

namespace {

QString groupKey(const QString& regKey)
{
    const QString base = !regKey.isEmpty() ? regKey : Project() ? Project()->RegKey : QStringLiteral("Software\\Talbreck\\ZUNO");
    return base + QStringLiteral("\\Email");
}

QString securityName(TMailSecurity security)
{
    switch (security) {
    case TMailSecurity::None: return QStringLiteral("none");
    case TMailSecurity::Ssl: return QStringLiteral("ssl");
    case TMailSecurity::StartTls: break;
    }
    return QStringLiteral("starttls");
}

TMailSecurity securityFromName(const QString& name)
{
    if (name == QLatin1String("none"))
        return TMailSecurity::None;
    if (name == QLatin1String("ssl"))
        return TMailSecurity::Ssl;
    return TMailSecurity::StartTls;
}

} // namespace

int TMailSettings::DefaultPort(TMailSecurity security)
{
    switch (security) {
    case TMailSecurity::None: return 25;
    case TMailSecurity::Ssl: return 465;
    case TMailSecurity::StartTls: break;
    }
    return 587;
}

TMailSettings TMailSettings::Load(const QString& regKey)
{
    const QString key = groupKey(regKey);
    TMailSettings s;
    s.server = RegReadString(key, QStringLiteral("server"), QString()).trimmed();
    s.security = securityFromName(RegReadString(key, QStringLiteral("zabezpeceni"), QStringLiteral("starttls")));
    s.port = RegReadInt(key, QStringLiteral("port"), DefaultPort(s.security));
    if (s.port < 1 || s.port > 65535)
        s.port = DefaultPort(s.security);
    s.user = RegReadString(key, QStringLiteral("uzivatel"), QString()).trimmed();
    s.senderAddress = RegReadString(key, QStringLiteral("odesilatel"), QString()).trimmed();
    s.senderName = RegReadString(key, QStringLiteral("jmeno"), QString()).trimmed();
    s.pauseSeconds = std::clamp(RegReadInt(key, QStringLiteral("pauza"), 0), 0, 600);
    return s;
}

void TMailSettings::Save(const QString& regKey) const
{
    const QString key = groupKey(regKey);
    RegWrite(key, QStringLiteral("server"), server.trimmed());
    RegWrite(key, QStringLiteral("port"), port);
    RegWrite(key, QStringLiteral("zabezpeceni"), securityName(security));
    RegWrite(key, QStringLiteral("uzivatel"), user.trimmed());
    RegWrite(key, QStringLiteral("odesilatel"), senderAddress.trimmed());
    RegWrite(key, QStringLiteral("jmeno"), senderName.trimmed());
    RegWrite(key, QStringLiteral("pauza"), std::clamp(pauseSeconds, 0, 600));
}

QString TMailSettings::SecretKey() const
{
    return QStringLiteral("smtp:%1@%2").arg(user.trimmed(), server.trimmed().toLower());
}

QString TMailSettings::Problem() const
{
    if (server.trimmed().isEmpty())
        return QStringLiteral("Není zadán server odchozí pošty (SMTP).");
    if (port < 1 || port > 65535)
        return QStringLiteral("Port serveru odchozí pošty musí být číslo od 1 do 65535.");
    if (senderAddress.trimmed().isEmpty())
        return QStringLiteral("Není zadána adresa odesílatele.");
    if (!IsMailAddress(senderAddress.trimmed()))
        return QStringLiteral("Adresa odesílatele „%1“ není platná e-mailová adresa.").arg(senderAddress.trimmed());
    return {};
}

bool IsMailAddress(const QString& address)
{
    const int at = address.indexOf(QLatin1Char('@'));
    if (at <= 0 || at != address.lastIndexOf(QLatin1Char('@')) || at == address.size() - 1)
        return false;
    for (QChar c : address)
        if (c.isSpace() || c.unicode() < 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char(',')
            || c == QLatin1Char(';') || c == QLatin1Char('"'))
            return false;
    const QString domain = address.mid(at + 1);
    return domain.contains(QLatin1Char('.')) && !domain.startsWith(QLatin1Char('.')) && !domain.endsWith(QLatin1Char('.'));
}
