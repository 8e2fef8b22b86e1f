#include "bookkeeping/uPUTisk.h"

#include "payment/uSpd.h"
#include "core/uBankAccount.h"
#include "db/uDB_FB.h"

#include <QBuffer>

namespace {

// The book's account split into its parts: its own prefix column wins over
// a prefix written into the number.
TBankAccount ucet(const QString& predcisli, const QString& cisloUctu, const QString& kodBanka)
{
    TBankAccount a = SplitBankAccount(cisloUctu);
    if (!predcisli.trimmed().isEmpty())
        a.prefix = predcisli.trimmed();
    if (!kodBanka.trimmed().isEmpty())
        a.bankCode = kodBanka.trimmed();
    return a;
}

} // namespace

QString UcetText(const QString& predcisli, const QString& cisloUctu, const QString& kodBanka)
{
    const TBankAccount a = ucet(predcisli, cisloUctu, kodBanka);
    if (a.number.isEmpty())
        return {};
    QString text = a.prefix.isEmpty() ? a.number : a.prefix + QLatin1Char('-') + a.number;
    if (!a.bankCode.isEmpty())
        text += QLatin1Char('/') + a.bankCode;
    return text;
}

QString UcetIban(const QString& predcisli, const QString& cisloUctu, const QString& kodBanka)
{
    return CzechIban(ucet(predcisli, cisloUctu, kodBanka));
}

TPlatbaQR FakturaQR(const QString& iban, Money zbyva, const QString& vs, const QString& cd, const QDate& splatnost, const QString& prijemce)
{
    TPlatbaQR qr;
    if (iban.isEmpty() || zbyva.rounded(2) <= Money())
        return qr;
    TSpdPayment payment;
    payment.iban = iban;
    payment.amount = zbyva;
    payment.vs = vs;
    payment.message = QStringLiteral("Faktura ") + cd;
    payment.due = splatnost;
    payment.recipient = prijemce;
    qr.spd = SpdText(payment);
    qr.image = SpdQrImage(qr.spd, 8);
    if (qr.image.isNull())
        qr.spd.clear();
    return qr;
}

QString ImageDataUrl(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

void DokladTiskData(TReportDataList& dataSets, const QVariant& idDoklad)
{
    QString agenda, cd, vs;
    QVariant idUcet;
    Money castka, uhrazeno;
    {
        auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {idDoklad}, {}, true);
        if (!q->Fetch())
            return;
        agenda = q->GetText(QStringLiteral("ID_Agenda"));
        cd = q->GetText(QStringLiteral("CD"));
        vs = q->GetText(QStringLiteral("VS"));
        idUcet = q->GetValue(QStringLiteral("ID_Ucet"));
        castka = q->GetCurrency(QStringLiteral("Castka"));
        uhrazeno = q->GetCurrency(QStringLiteral("Uhrazeno"));
    }

    auto book = std::make_unique<TReportMemTable>(
        QStringLiteral("dsUcet"), QStringList{QStringLiteral("NAZEV"), QStringLiteral("TYP"), QStringLiteral("CISLO"), QStringLiteral("IBAN")});
    QString iban;
    if (!VarIsNull(idUcet)) {
        auto q = xProcCall(QStringLiteral("PU_UCET_ALL"), {Null, idUcet, Null, Null}, {}, true);
        if (q->Fetch()) {
            const QString typ = q->GetText(QStringLiteral("Typ"));
            QString cislo;
            if (typ == QLatin1String("B")) {
                const QString predcisli = q->GetText(QStringLiteral("predcisli"));
                const QString cisloUctu = q->GetText(QStringLiteral("cislo_uctu"));
                const QString kodBanka = q->GetText(QStringLiteral("kod_banka"));
                cislo = UcetText(predcisli, cisloUctu, kodBanka);
                iban = UcetIban(predcisli, cisloUctu, kodBanka);
            }
            book->AppendRow({q->GetText(QStringLiteral("DisplayName")), typ, cislo, iban});
        }
    }
    dataSets.push_back(std::move(book));

    if (agenda == QLatin1String("BANKAP") || agenda == QLatin1String("BANKAV")) {
        QVariant vypis;
        {
            auto q = xProcCall(QStringLiteral("pu_banka_detail"), {idDoklad}, {}, true);
            if (q->Fetch())
                vypis = q->GetValue(QStringLiteral("ID_BANKA_VYPIS"));
        }
        dataSets.push_back(xReportDataSet(QStringLiteral("dsVypis"), xProcText(QStringLiteral("PU_BANKA_VYPIS_DETAIL"), {vypis}, {}, true)));
        return;
    }
    if (agenda != QLatin1String("FAV") && agenda != QLatin1String("FAP"))
        return;

    QString zpusob;
    QDate splatnost;
    {
        QVariant idZpusob;
        auto q = xProcCall(QStringLiteral("pu_fa_detail"), {idDoklad}, {}, true);
        if (q->Fetch()) {
            idZpusob = q->GetValue(QStringLiteral("ID_FA_ZPusobUhrady"));
            splatnost = q->GetDate(QStringLiteral("Datum_Splatnosti"));
        }
        q.reset();
        // Read from the table itself: a way of payment deleted since still names the invoice's.
        if (!VarIsNull(idZpusob)) {
            auto z = xSQLOpen(QStringLiteral("select DisplayName from PU_FA_ZPUSOBUHRADY where ID = ") + SqlLiteral(idZpusob), true);
            if (z->Fetch())
                zpusob = z->GetText(0);
        }
    }
    const Money zbyva = castka - uhrazeno;
    // The payee: the club as its profile names it, as on the fee letters.
    QString klub;
    if (agenda == QLatin1String("FAV")) {
        auto q = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
        if (q->Fetch())
            klub = q->GetText(QStringLiteral("Nazev"));
    }
    const TPlatbaQR qr = agenda == QLatin1String("FAV") ? FakturaQR(iban, zbyva, vs, cd, splatnost, klub) : TPlatbaQR{};
    auto platba = std::make_unique<TReportMemTable>(
        QStringLiteral("dsPlatba"), QStringList{QStringLiteral("ZPUSOB"), QStringLiteral("ZBYVA"), QStringLiteral("SPD"), QStringLiteral("QR")});
    platba->AppendRow({zpusob, QVariant::fromValue(zbyva), qr.spd, ImageDataUrl(qr.image)});
    dataSets.push_back(std::move(platba));
}
