#pragma once

#include "core/Money.h"
#include "mail/uMailSend.h"
#include "mail/uMailSettings.h"
#include "reports/uReportData.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// Payment requests and reminders of membership fees: what each carries (the
// payer's items, amount, due date, variable symbol, the club's account and
// the payment QR code), the letters' data for printing, the e-mails from
// their templates, and sending them with the result kept per receivable.

// What is sent: the request, the first or second reminder, or the
// confirmation that the receivable is paid.
enum class TFeeNotice { Request = 0, Reminder1 = 1, Reminder2 = 2, Receipt = 3 };
QString NoticeCaption(TFeeNotice kind); // "Výzva k platbě", "1. upomínka", "2. upomínka", "Platba přijata"

// The club as the payee: its name and account from the profile.
struct TFeePayee
{
    QString club;
    QString account; // "2000123456/2010"
    QString iban;    // empty without a valid account
};
// Refuses (a warning) when the profile has no valid bank account: no request
// can carry a QR code or the account then.
TFeePayee LoadFeePayee();

struct TFeeRequestItem
{
    QString member;
    Money amount;
    QString rule;
};

struct TFeeRequest
{
    qint64 id = 0;
    QString payer;
    QString mail;
    QString address; // the first member's postal address, for the letter
    QString vs;
    QString period; // a one-off charge's text
    bool oneOff = false;
    Money charged;
    Money left; // what the request asks for
    Money paid;
    QDate due;
    QList<TFeeRequestItem> items;
    QString spd; // the QR code's text
    QImage qr;
};

// The message of the payment: "CLENSKY PRISPEVEK 2026 NOVAK JAN" (of a
// one-off charge its text: "LETNI TABOR 2027 NOVAK JAN"), in capitals
// without diacritics as every bank's application reads it.
QString FeeMessage(const QString& period, const QString& payer, bool oneOff = false);

// The requests of the receivables, in the order given: cancelled ones left
// out, and ones paid in full (for a confirmation of the payment: those not
// paid in full, and they carry no QR code).
QList<TFeeRequest> LoadFeeRequests(const QList<qint64>& ids, const TFeePayee& payee, TFeeNotice kind = TFeeNotice::Request);

// The receivables a notice may go to now (`today`) in a period (0: all):
// requests to the unpaid ones not sent yet; the first reminder to the unpaid
// ones past their due date without one; the second to those whose first
// reminder was sent before `today` without a second one; the confirmation to
// those paid in full without one. `again`: those the notice was handed to
// already are included (the treasurer's explicit "Odeslat znovu").
QList<qint64> FeeNoticeCandidates(TFeeNotice kind, qint64 periodId, const QDate& today, bool again = false);

// The print's data: dsVyzvy (a row per request) and dsPolozky (its items,
// by ID_PREDPIS), with the notice's caption in NAZEV_TISKU.
TReportDataList FeeRequestPrintData(const QList<TFeeRequest>& requests, const TFeePayee& payee, TFeeNotice kind);

// The templates of a notice's e-mail (subject and body) from the settings,
// or the shipped ones; fields in braces: {platce} {castka} {vs} {splatnost}
// {ucet} {iban} {obdobi} {polozky} {oddil} {zaplaceno}.
struct TFeeMailTemplate
{
    QString subject;
    QString body;
};
TFeeMailTemplate LoadFeeMailTemplate(TFeeNotice kind);
void SaveFeeMailTemplate(TFeeNotice kind, const TFeeMailTemplate& t);
QString MergeFeeFields(const QString& text, const TFeeRequest& r, const TFeePayee& payee);
TEmailMessage FeeMail(const TFeeRequest& r, const TFeePayee& payee, const TFeeMailTemplate& t);

// Marks a notice printed (handed over on paper) for the receivables;
// `again` for ones it was handed to already.
void MarkFeeNoticePrinted(TFeeNotice kind, const QList<qint64>& ids, bool again = false);

struct TFeeSendSummary
{
    int sent = 0;
    int refused = 0; // refused or failed
    int stopped = 0; // not tried: the batch was stopped
    QStringList withoutAddress; // payers to print for
    QString unrecorded; // why a result could not be stored (the batch stopped there)
    QString Text() const;
};

// What sending needs, read on the window's thread: the server's settings,
// the password from the keyring and the messages. Refuses when the mail
// settings are incomplete or the password cannot be read.
struct TFeeMailJob
{
    TMailSettings settings;
    QString password;
    QList<TEmailMessage> messages;
};
TFeeMailJob PrepareFeeMail(const QList<TFeeRequest>& requests, const TFeePayee& payee, const TFeeMailTemplate& t);
// Keeps one message's result as soon as the server has answered, in its own
// transaction: the log of the receivable, and the stage marked handed over
// where the server accepted the message. Counts it in `summary`. False when
// the database could not store it (`summary.unrecorded` says why): the batch
// must stop, or the next sending would not know the message went out.
bool KeepFeeNoticeResult(TFeeSendSummary& summary, TFeeNotice kind, const TFeeRequest& request, const TSendResult& result,
                         bool again = false);

// Waits the settings' pause after a message the server was spoken to about,
// in short steps; false at once when `stop` is set meanwhile.
bool PauseBetweenMessages(int seconds, const std::function<bool()>& stop);

// Sends the notice to the requests through the club's server, each result
// kept as it comes (KeepFeeNoticeResult) and the settings' pause between
// messages. `progress` as SendBatch's (false stops the batch); `again`: the
// treasurer chose to send it again to whom it was handed already. Refuses
// when the mail settings are incomplete.
TFeeSendSummary SendFeeNotices(TFeeNotice kind, const QList<TFeeRequest>& requests, const TFeePayee& payee, const TFeeMailTemplate& t,
                               const TBatchProgress& progress = {}, bool again = false);
