#include "fees/uPrVyzvy.h"

#include "core/uBankAccount.h"
#include "core/uClock.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "fees/uPrispevkyDB.h"
#include "mail/uMailSettings.h"
#include "mail/uSecretStore.h"
#include "payment/uSpd.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace {

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString settingKey(TFeeNotice kind, const char* part)
{
    static const char* names[] = {"PR_Vyzva_", "PR_Upominka1_", "PR_Upominka2_", "PR_Potvrzeni_"};
    return QString::fromLatin1(names[int(kind)]) + QString::fromLatin1(part);
}

QString setting(const QString& id)
{
    auto q = xSQLOpen(QStringLiteral("select Hodnota from OD_Nastaveni where ID = ") + SqlQuoted(id), true);
    return q->Fetch() ? q->GetText(0) : QString();
}

QString itemsText(const TFeeRequest& r)
{
    QStringList lines;
    for (const TFeeRequestItem& i : r.items)
        lines << QStringLiteral("  %1: %2 (%3)").arg(i.member, MoneyToText(i.amount, true), i.rule);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString NoticeCaption(TFeeNotice kind)
{
    switch (kind) {
    case TFeeNotice::Request:
        return QStringLiteral("Výzva k platbě");
    case TFeeNotice::Reminder1:
        return QStringLiteral("1. upomínka");
    case TFeeNotice::Reminder2:
        return QStringLiteral("2. upomínka");
    case TFeeNotice::Receipt:
        return QStringLiteral("Platba přijata");
    }
    return {};
}

TFeePayee LoadFeePayee()
{
    TFeePayee payee;
    auto q = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
    if (q->Fetch()) {
        payee.club = q->GetText(QStringLiteral("Nazev"));
        payee.account = q->GetText(QStringLiteral("Ucet")).trimmed();
    }
    const TBankAccount account = SplitBankAccount(payee.account);
    payee.iban = account.number.isEmpty() ? QString() : CzechIban(account);
    if (payee.iban.isEmpty())
        RefuseFee(QStringLiteral("Profil organizace (Nástroje – Oficiality) nemá platný bankovní účet. Výzva k platbě bez něj "
                                 "nemůže nést číslo účtu ani QR kód; zadejte účet v profilu."));
    return payee;
}

QString FeeMessage(const QString& period, const QString& payer, bool oneOff)
{
    QString out = WithoutDiacritics((oneOff ? QString() : QStringLiteral("Clensky prispevek ")) + period + QLatin1Char(' ') + payer)
                      .toUpper()
                      .simplified();
    // "CLENSKY PRISPEVEK PRISPEVKY 2026" reads twice: the period's own word goes.
    out.replace(QStringLiteral("PRISPEVEK PRISPEVKY "), QStringLiteral("PRISPEVEK "));
    return out;
}

QList<TFeeRequest> LoadFeeRequests(const QList<qint64>& ids, const TFeePayee& payee, TFeeNotice kind)
{
    const bool receipt = kind == TFeeNotice::Receipt;
    QList<TFeeRequest> out;
    for (const qint64 id : ids) {
        auto q = xProcCall(QStringLiteral("PR_PREDPIS_ALL"), {Null, 0, Null, Null, Null, Null, id}, {}, true);
        if (!q->Fetch() || q->GetInteger(QStringLiteral("Storno")) == 1 || (q->GetCurrency(QStringLiteral("Zbyva")) <= Money()) != receipt)
            continue;
        TFeeRequest r;
        r.id = id;
        r.payer = q->GetText(QStringLiteral("Platce"));
        r.mail = q->GetText(QStringLiteral("Email"));
        r.vs = q->GetText(QStringLiteral("VS"));
        r.period = q->GetText(QStringLiteral("Obdobi"));
        r.oneOff = q->GetInteger(QStringLiteral("Jednorazovy")) == 1;
        r.charged = q->GetCurrency(QStringLiteral("Castka"));
        r.left = q->GetCurrency(QStringLiteral("Zbyva"));
        r.paid = q->GetCurrency(QStringLiteral("Zaplaceno"));
        r.due = q->GetDate(QStringLiteral("Splatnost"));
        q.reset();
        auto items = xSQLOpen(QStringLiteral("select i.Jmeno, i.Castka, i.Pravidlo, c.Ulice, c.CP, c.PSC, c.Mesto from PR_POLOZKA i"
                                             " left join CL_CLEN c on c.ID = i.ID_Clen where i.ID_Predpis = %1 order by i.ID")
                                  .arg(id),
                              true);
        while (items->Fetch()) {
            r.items << TFeeRequestItem{items->GetText(0), items->GetCurrency(QStringLiteral("Castka")), items->GetText(2)};
            if (r.address.isEmpty() && !items->GetText(6).trimmed().isEmpty())
                r.address = (items->GetText(3) + QLatin1Char(' ') + items->GetText(4)).simplified() + QLatin1Char('\n')
                            + (items->GetText(5) + QLatin1Char(' ') + items->GetText(6)).simplified();
        }
        items.reset();
        // Its corrections: a line each with the amounts and the reason.
        auto fixes = xSQLOpen(QStringLiteral("select Jmeno, Datum, Puvodne, Nove, Duvod from PR_OPRAVA where ID_Predpis = %1 order by ID").arg(id), true);
        while (fixes->Fetch())
            r.items << TFeeRequestItem{QStringLiteral("Oprava: ") + fixes->GetText(QStringLiteral("Jmeno")), Money(),
                                       QStringLiteral("%1 z %2 na %3: %4")
                                           .arg(fixes->GetDate(QStringLiteral("Datum")).toString(QStringLiteral("d. M. yyyy")),
                                                MoneyToText(fixes->GetCurrency(QStringLiteral("Puvodne")), true),
                                                MoneyToText(fixes->GetCurrency(QStringLiteral("Nove")), true),
                                                fixes->GetText(QStringLiteral("Duvod")))};
        fixes.reset();
        // The payer's overpayments set against it: a line each, taken off.
        auto credits = xSQLOpen(QStringLiteral("select p.VS, sum(z.Castka) as Castka from PR_PREPLATEK z join PR_PREDPIS p on p.ID = z.ID_Predpis"
                                               " where z.ID_Predpis_Na = %1 group by p.VS order by min(z.ID)")
                                    .arg(id),
                                true);
        while (credits->Fetch())
            r.items << TFeeRequestItem{QStringLiteral("Přeplatek z VS ") + credits->GetText(0), -credits->GetCurrency(QStringLiteral("Castka")),
                                       QStringLiteral("započten")};
        if (receipt) {
            out << r;
            continue;
        }
        TSpdPayment payment;
        payment.iban = payee.iban;
        payment.amount = r.left;
        payment.vs = r.vs;
        payment.message = FeeMessage(r.period, r.payer, r.oneOff);
        // A reminder asks for payment now: a due date passed is no date to pay by.
        if (r.due >= Clock::today())
            payment.due = r.due;
        payment.recipient = payee.club;
        r.spd = SpdText(payment);
        r.qr = SpdQrImage(r.spd, 6);
        out << r;
    }
    return out;
}

QList<qint64> FeeNoticeCandidates(TFeeNotice kind, qint64 periodId, const QDate& today, bool again)
{
    QString condition;
    int state = 1; // unpaid
    switch (kind) {
    case TFeeNotice::Request:
        condition = QStringLiteral("Odeslano is null");
        break;
    case TFeeNotice::Reminder1:
        condition = QStringLiteral("Splatnost < %1 and Upominka1 is null").arg(SqlLiteral(today));
        break;
    case TFeeNotice::Reminder2:
        condition = QStringLiteral("Upominka1 is not null and cast(Upominka1 as date) < %1 and Upominka2 is null").arg(SqlLiteral(today));
        break;
    case TFeeNotice::Receipt:
        state = 3; // paid
        condition = QStringLiteral("Castka > 0 and Potvrzeno is null");
        break;
    }
    if (again) // the stage's own mark no longer excludes
        condition.replace(QRegularExpression(QStringLiteral("(and )?(Odeslano|Upominka2|Upominka1|Potvrzeno) is null")), QString());
    if (condition.trimmed().isEmpty())
        condition = QStringLiteral("1 = 1");
    QList<qint64> out;
    auto q = xProcCall(QStringLiteral("PR_PREDPIS_ALL"), {periodId ? QVariant(periodId) : Null, state, Null, today},
                       QStringLiteral(" where ") + condition + QStringLiteral(" order by VS"), true);
    while (q->Fetch())
        out << q->GetInteger(QStringLiteral("ID"));
    return out;
}

TReportDataList FeeRequestPrintData(const QList<TFeeRequest>& requests, const TFeePayee& payee, TFeeNotice kind)
{
    auto heads = std::make_unique<TReportMemTable>(
        QStringLiteral("dsVyzvy"),
        QStringList{QStringLiteral("ID"), QStringLiteral("NAZEV_TISKU"), QStringLiteral("ODDIL"), QStringLiteral("PLATCE"),
                    QStringLiteral("EMAIL"), QStringLiteral("ADRESA"), QStringLiteral("VS"), QStringLiteral("OBDOBI"), QStringLiteral("CASTKA"), QStringLiteral("ZBYVA"),
                    QStringLiteral("SPLATNOST"), QStringLiteral("UCET"), QStringLiteral("IBAN"), QStringLiteral("QR"), QStringLiteral("ZPRAVA"),
                    QStringLiteral("JEDNORAZOVY")});
    auto items = std::make_unique<TReportMemTable>(
        QStringLiteral("dsPolozky"), QStringList{QStringLiteral("ID_PREDPIS"), QStringLiteral("JMENO"), QStringLiteral("CASTKA"), QStringLiteral("PRAVIDLO")});
    for (const TFeeRequest& r : requests) {
        heads->AppendRow({r.id, NoticeCaption(kind), payee.club, r.payer, r.mail, r.address, r.vs, r.period, QVariant::fromValue(r.charged),
                          QVariant::fromValue(r.left), r.due, payee.account, payee.iban,
                          r.qr.isNull() ? QString() : QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png(r.qr).toBase64()),
                          FeeMessage(r.period, r.payer, r.oneOff), r.oneOff ? 1 : 0});
        for (const TFeeRequestItem& i : r.items)
            items->AppendRow({r.id, i.member, QVariant::fromValue(i.amount), i.rule});
    }
    TReportDataList list;
    list.push_back(std::move(heads));
    list.push_back(std::move(items));
    return list;
}

TFeeMailTemplate LoadFeeMailTemplate(TFeeNotice kind)
{
    TFeeMailTemplate t{setting(settingKey(kind, "Predmet")), setting(settingKey(kind, "Text"))};
    if (kind == TFeeNotice::Receipt) {
        if (t.subject.trimmed().isEmpty())
            t.subject = QStringLiteral("{oddil}: platba přijata – členský příspěvek {obdobi}, VS {vs}");
        if (t.body.trimmed().isEmpty())
            t.body = QStringLiteral("Dobrý den,\n\nděkujeme, platbu členského příspěvku na období {obdobi} jsme přijali (celkem {zaplaceno}, "
                                    "variabilní symbol {vs}):\n\n{polozky}\n\nS pozdravem\n{oddil}");
        return t;
    }
    if (t.subject.trimmed().isEmpty())
        t.subject = kind == TFeeNotice::Request ? QStringLiteral("{oddil}: členský příspěvek {obdobi}, VS {vs}")
                                                : QStringLiteral("{oddil}: ") + NoticeCaption(kind) + QStringLiteral(" – členský příspěvek {obdobi}, VS {vs}");
    if (t.body.trimmed().isEmpty()) {
        const QString opening = kind == TFeeNotice::Request
                                    ? QStringLiteral("prosíme o úhradu členského příspěvku na období {obdobi}:")
                                    : QStringLiteral("dosud jsme neobdrželi úhradu členského příspěvku na období {obdobi}, splatného {splatnost}. "
                                                     "Prosíme o její zaplacení co nejdříve:");
        t.body = QStringLiteral("Dobrý den,\n\n") + opening
                 + QStringLiteral("\n\n{polozky}\n\nČástka: {castka}\nÚčet: {ucet}\nVariabilní symbol: {vs}\nSplatnost: {splatnost}\n\n"
                                  "Zaplatit můžete i naskenováním přiloženého QR kódu v aplikaci své banky.\n"
                                  "Pokud jste již zaplatili, děkujeme a tento e-mail prosím považujte za bezpředmětný.\n\n"
                                  "S pozdravem\n{oddil}");
    }
    return t;
}

void SaveFeeMailTemplate(TFeeNotice kind, const TFeeMailTemplate& t)
{
    TTransactionScope tx;
    for (const auto& [part, value] : {std::pair{"Predmet", t.subject}, std::pair{"Text", t.body}})
        xSQLOpen(QStringLiteral("update or insert into OD_Nastaveni (ID, Hodnota) values (%1, %2) matching (ID)")
                     .arg(SqlQuoted(settingKey(kind, part)), SqlLiteral(value)),
                 false);
    tx.Commit();
}

QString MergeFeeFields(const QString& text, const TFeeRequest& r, const TFeePayee& payee)
{
    QString out = text;
    // A one-off charge is no membership fee of a period: the wording of the
    // default texts names it by its own text.
    if (r.oneOff)
        for (const auto& [fee, oneOff] : {std::pair{"platbu členského příspěvku na období {obdobi}", "platbu „{obdobi}“"},
                                          std::pair{"členského příspěvku na období {obdobi}", "platby „{obdobi}“"},
                                          std::pair{"členský příspěvek {obdobi}", "{obdobi}"}})
            out.replace(QString::fromUtf8(fee), QString::fromUtf8(oneOff));
    const std::pair<const char*, QString> fields[] = {
        {"{platce}", r.payer},
        {"{castka}", MoneyToText(r.left, true)},
        {"{vs}", r.vs},
        {"{splatnost}", r.due.toString(QStringLiteral("d. M. yyyy"))},
        {"{ucet}", payee.account},
        {"{iban}", payee.iban},
        {"{obdobi}", r.period},
        {"{polozky}", itemsText(r)},
        {"{oddil}", payee.club},
        {"{zaplaceno}", MoneyToText(r.paid, true)},
    };
    for (const auto& [field, value] : fields)
        out.replace(QString::fromLatin1(field), value);
    return out;
}

TEmailMessage FeeMail(const TFeeRequest& r, const TFeePayee& payee, const TFeeMailTemplate& t)
{
    TEmailMessage m;
    m.to = r.mail;
    m.toName = r.payer;
    m.subject = MergeFeeFields(t.subject, r, payee).simplified();
    m.text = MergeFeeFields(t.body, r, payee);
    if (!r.qr.isNull()) {
        const QByteArray picture = png(r.qr);
        m.html = QStringLiteral("<html><body><pre style=\"font-family: sans-serif; white-space: pre-wrap\">") + m.text.toHtmlEscaped()
                 + QStringLiteral("</pre><p><img src=\"cid:qrplatba\" alt=\"QR platba\" width=\"180\" height=\"180\"></p></body></html>");
        m.inlines << TEmailPart{QStringLiteral("qr-platba.png"), QStringLiteral("image/png"), picture, QStringLiteral("qrplatba")};
        m.attachments << TEmailPart{QStringLiteral("qr-platba-%1.png").arg(r.vs), QStringLiteral("image/png"), picture, QString()};
    }
    return m;
}

namespace {

// One handing over of a stage, in the caller's transaction; the database
// marks the stage and refuses a second one that is not marked as again.
void log(TFeeNotice kind, qint64 id, const QString& address, bool sent, const QString& result, bool again)
{
    xSQLOpen(QStringLiteral("insert into PR_ODESLANI (ID_Predpis, Druh, Cas, Adresa, Odeslano, Vysledek, Znovu) values (%1, %2, %3, %4, %5, %6, %7)")
                 .arg(id)
                 .arg(int(kind))
                 .arg(SqlLiteral(Clock::now()), SqlLiteral(address.left(100)))
                 .arg(sent ? 1 : 0)
                 .arg(SqlLiteral(result.left(255)))
                 .arg(again && sent ? 1 : 0),
             false);
}

} // namespace

void MarkFeeNoticePrinted(TFeeNotice kind, const QList<qint64>& ids, bool again)
{
    TTransactionScope tx;
    for (const qint64 id : ids)
        log(kind, id, QString(), true, QStringLiteral("vytištěno"), again);
    tx.Commit();
}

QString TFeeSendSummary::Text() const
{
    QString text = QStringLiteral("Odesláno: %1, neodesláno: %2, bez e-mailu: %3.").arg(sent).arg(refused).arg(withoutAddress.size());
    if (stopped > 0)
        text += QStringLiteral(" Přerušeno před odesláním: %1 (odešlete je znovu tlačítkem „Odeslat e-mailem“).").arg(stopped);
    if (!unrecorded.isEmpty())
        text += QStringLiteral("\n\nOdesílání bylo zastaveno: výsledek poslední odeslané zprávy se nepodařilo uložit (") + unrecorded
                + QStringLiteral("). Zkontrolujte v seznamu předpisů, komu zpráva odešla, než budete pokračovat.");
    if (!withoutAddress.isEmpty())
        text += QStringLiteral("\n\nBez e-mailové adresy (vytiskněte jim výzvu): ") + withoutAddress.join(QStringLiteral(", "));
    return text;
}

TFeeMailJob PrepareFeeMail(const QList<TFeeRequest>& requests, const TFeePayee& payee, const TFeeMailTemplate& t)
{
    TFeeMailJob job;
    job.settings = TMailSettings::Load();
    if (const QString problem = job.settings.Problem(); !problem.isEmpty())
        RefuseFee(QStringLiteral("E-mail nelze odeslat: ") + problem + QStringLiteral(" Doplňte jej v Nástroje – Obecné nastavení, stránka E-mail."));
    if (!job.settings.user.isEmpty()) {
        QString error;
        const std::optional<QString> stored = SecretStore().Read(job.settings.SecretKey(), &error);
        if (!stored)
            RefuseFee(QStringLiteral("Heslo k poštovnímu serveru není uloženo") + (error.isEmpty() ? QString() : QStringLiteral(" (") + error + QLatin1Char(')'))
                      + QStringLiteral("; zadejte je v nastavení e-mailu."));
        job.password = *stored;
    }
    for (const TFeeRequest& r : requests)
        job.messages << FeeMail(r, payee, t);
    return job;
}

bool KeepFeeNoticeResult(TFeeSendSummary& summary, TFeeNotice kind, const TFeeRequest& r, const TSendResult& result, bool again)
{
    if (result.status == TSendStatus::NoAddress) {
        summary.withoutAddress << r.payer;
        return true;
    }
    if (result.status == TSendStatus::Cancelled)
        return true; // counted from the batch's result
    const bool sent = result.Accepted();
    sent ? ++summary.sent : ++summary.refused;
    try {
        TTransactionScope tx;
        log(kind, r.id, r.mail, sent, sent ? QStringLiteral("odesláno") : result.error.isEmpty() ? result.serverText : result.error, again);
        tx.Commit();
    } catch (const TTalbreckException& e) {
        summary.unrecorded = QStringLiteral("VS %1, %2: %3").arg(r.vs, r.payer, e.Description().isEmpty() ? e.Text() : e.Description());
        return false;
    }
    return true;
}

bool PauseBetweenMessages(int seconds, const std::function<bool()>& stop)
{
    const QDeadlineTimer until(qint64(seconds) * 1000);
    while (!until.hasExpired()) {
        if (stop && stop())
            return false;
        QThread::msleep(quint64(std::min<qint64>(100, until.remainingTime())));
    }
    return !(stop && stop());
}

TFeeSendSummary SendFeeNotices(TFeeNotice kind, const QList<TFeeRequest>& requests, const TFeePayee& payee, const TFeeMailTemplate& t,
                               const TBatchProgress& progress, bool again)
{
    const TFeeMailJob job = PrepareFeeMail(requests, payee, t);
    TFeeSendSummary summary;
    bool stop = false;
    const TBatchResult batch = SendBatch(job.settings, job.password, job.messages, [&](int index, const TSendResult& result) {
        stop = !KeepFeeNoticeResult(summary, kind, requests[index], result, again) || (progress && !progress(index, result));
        const bool spoken = result.status != TSendStatus::NoAddress && result.status != TSendStatus::Cancelled;
        if (!stop && spoken && index + 1 < requests.size() && job.settings.pauseSeconds > 0)
            stop = !PauseBetweenMessages(job.settings.pauseSeconds, {});
        return !stop;
    });
    summary.stopped = batch.Count(TSendStatus::Cancelled);
    return summary;
}
