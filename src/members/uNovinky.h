#pragma once

#include "mail/uMailSend.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The club's news by e-mail to the people of the member list: only to those
// whose consent to news e-mails holds today and who have an address. (Fee
// requests are no news: they go whatever the consents.) Each message's
// result is kept for the person's record.

struct TNewsPlan
{
    QList<qint64> memberIds;   // one per message, in the messages' order
    QList<TEmailMessage> messages;
    QStringList withoutConsent; // names left out: no consent to news
    QStringList withoutAddress; // names left out: consent, but no usable address
};

TNewsPlan PlanNews(const QList<qint64>& memberIds, const QString& subject, const QString& text, const QDate& today);
// Who was left out and why, for the user; empty when nobody was.
QString NewsLeftOut(const TNewsPlan& plan);

struct TNewsResult
{
    int sent = 0;
    QStringList failed; // "name <address>: why"
    QString Text(const TNewsPlan& plan) const;
};

// Sends the plan through the club's server, keeping every result as it
// comes. Refuses (TTalbreckException) when the mail settings are incomplete
// or the password cannot be read.
TNewsResult SendNews(const TNewsPlan& plan);
