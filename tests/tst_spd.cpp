#include "payment/uSpd.h"

#include <QHash>
#include <QTest>

namespace {

// The fields of a descriptor by key; the header's two parts under "" joined by '*'.
QHash<QString, QString> fields(const QString& text)
{
    QHash<QString, QString> out;
    const QStringList parts = text.split(QLatin1Char('*'));
    if (parts.size() >= 2)
        out.insert(QString(), parts[0] + QLatin1Char('*') + parts[1]);
    for (int i = 2; i < parts.size(); ++i) {
        const int colon = parts[i].indexOf(QLatin1Char(':'));
        if (colon <= 0 || out.contains(parts[i].left(colon)))
            return {}; // a broken field or a '*' inside a value
        out.insert(parts[i].left(colon), parts[i].mid(colon + 1));
    }
    return out;
}

QString decoded(const QString& value) { return QString::fromUtf8(QByteArray::fromPercentEncoding(value.toLatin1())); }

// An IBAN is valid when the country code and check digits moved to the end,
// letters as numbers, leave 1 modulo 97 (computed here in chunks of nine digits).
bool ibanValid(const QString& iban)
{
    QString digits;
    for (QChar c : iban.mid(4) + iban.left(4))
        digits += c.isLetter() ? QString::number(c.toUpper().unicode() - 'A' + 10) : QString(c);
    qint64 rest = 0;
    while (!digits.isEmpty()) {
        const QString chunk = QString::number(rest) + digits.left(9);
        digits.remove(0, 9);
        rest = chunk.toLongLong() % 97;
    }
    return rest == 1;
}

} // namespace

class TestSpd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Published IBANs of real accounts; accounts that fail give nothing.
    void iban_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("iban");
        QTest::newRow("prefix") << "19-2000145399/0800" << "CZ6508000000192000145399";
        QTest::newRow("no prefix") << "1265098001/5500" << "CZ5855000000001265098001";
        QTest::newRow("blanks") << " 1234567899 / 0800 " << "CZ5508000000001234567899";
        QTest::newRow("modulo 11 fails") << "1234567890/0800" << "";
        QTest::newRow("prefix fails") << "18-2000145399/0800" << "";
        QTest::newRow("no bank code") << "19-2000145399" << "";
        QTest::newRow("short bank code") << "19-2000145399/800" << "";
        QTest::newRow("letters in bank code") << "19-2000145399/08A0" << "";
        QTest::newRow("number too long") << "12345678901/0800" << "";
        QTest::newRow("empty") << "" << "";
    }
    void iban()
    {
        QFETCH(QString, account);
        QFETCH(QString, iban);
        const QString got = CzechIban(SplitBankAccount(account));
        QCOMPARE(got, iban);
        if (!got.isEmpty())
            QVERIFY(ibanValid(got));
    }

    // Every field decodes back to what was given; the separator and Czech
    // letters inside the message neither break the fields nor get lost.
    void textRoundTrip()
    {
        const QString message = QStringLiteral("Příspěvek *2026* 100% Žluťoučký");
        const QString text = SpdText(QStringLiteral("CZ6508000000192000145399"), *Money::parse(QStringLiteral("1234,5")),
                                     QStringLiteral("2026001"), message);
        QVERIFY(text.startsWith(QLatin1String("SPD*1.0*ACC:")));
        for (QChar c : text)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7F, qPrintable(text));
        const auto f = fields(text);
        QCOMPARE(f.value(QString()), QStringLiteral("SPD*1.0"));
        QCOMPARE(f.value(QStringLiteral("ACC")), QStringLiteral("CZ6508000000192000145399"));
        QCOMPARE(f.value(QStringLiteral("AM")), QStringLiteral("1234.50"));
        QCOMPARE(f.value(QStringLiteral("CC")), QStringLiteral("CZK"));
        QCOMPARE(f.value(QStringLiteral("X-VS")), QStringLiteral("2026001"));
        QCOMPARE(decoded(f.value(QStringLiteral("MSG"))), message);
    }

    // Fields that cannot be written validly are left out, a long message is cut.
    void fieldsLeftOut_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("vs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("shownMessage");
        const QStringList all{QString(), QStringLiteral("ACC"), QStringLiteral("AM"), QStringLiteral("CC"), QStringLiteral("X-VS"),
                              QStringLiteral("MSG")};
        QTest::newRow("zero amount") << "0" << "12" << "x" << QStringList(all).filter(QRegularExpression("^(?!AM$)")) << "x";
        QTest::newRow("negative amount") << "-5" << "12" << "x" << QStringList(all).filter(QRegularExpression("^(?!AM$)")) << "x";
        QTest::newRow("amount too long") << "10000000" << "12" << "x" << QStringList(all).filter(QRegularExpression("^(?!AM$)"))
                                         << "x";
        QTest::newRow("largest amount") << "9999999,99" << "12" << "x" << all << "x";
        QTest::newRow("vs with letters") << "5" << "12A" << "x" << QStringList(all).filter(QRegularExpression("^(?!X-VS$)")) << "x";
        QTest::newRow("vs too long") << "5" << "12345678901" << "x" << QStringList(all).filter(QRegularExpression("^(?!X-VS$)"))
                                     << "x";
        QTest::newRow("vs with blanks") << "5" << "123 456" << "x" << all << "x";
        QTest::newRow("no message") << "5" << "" << "  " << QStringList(all).filter(QRegularExpression("^(?!X-VS$|MSG$)")) << "";
        QTest::newRow("long message") << "5" << "1" << QString(70, QChar(0x10D)) << all << QString(60, QChar(0x10D));
    }
    void fieldsLeftOut()
    {
        QFETCH(QString, amount);
        QFETCH(QString, vs);
        QFETCH(QString, message);
        QFETCH(QStringList, keys);
        QFETCH(QString, shownMessage);
        const auto f = fields(SpdText(QStringLiteral("CZ5855000000001265098001"), *Money::parse(amount), vs, message));
        QStringList got = f.keys();
        got.sort();
        keys.sort();
        QCOMPARE(got, keys);
        QCOMPARE(decoded(f.value(QStringLiteral("MSG"))), shownMessage);
        if (f.contains(QStringLiteral("AM")))
            QVERIFY(f.value(QStringLiteral("AM")).size() <= 10);
        QVERIFY(SpdText(QString(), Money::fromCrowns(1), vs, message).isEmpty());
    }

    // The descriptor of a membership fee request, field by field, and the
    // same payment through the short call byte for byte as invoices print it.
    void feeRequest()
    {
        const QString iban = CzechIban(SplitBankAccount(QStringLiteral("2000123456/2010")));
        QCOMPARE(iban, QStringLiteral("CZ7820100000002000123456"));
        TSpdPayment payment;
        payment.iban = iban;
        payment.amount = Money::fromCrowns(1500);
        payment.vs = QStringLiteral("20260001");
        payment.message = QStringLiteral("CLENSKY PRISPEVEK 2026 NOVAK JAN");
        payment.due = QDate(2026, 3, 31);
        const QString expected = QStringLiteral(
            "SPD*1.0*ACC:CZ7820100000002000123456*AM:1500.00*CC:CZK*DT:20260331*MSG:CLENSKY PRISPEVEK 2026 NOVAK JAN"
            "*X-VS:20260001");
        const auto got = fields(SpdText(payment));
        QVERIFY(!got.isEmpty());
        QCOMPARE(got, fields(expected));

        QCOMPARE(SpdText(payment.iban, payment.amount, payment.vs, payment.message),
                 QStringLiteral("SPD*1.0*ACC:CZ7820100000002000123456*AM:1500.00*CC:CZK*X-VS:20260001"
                                "*MSG:CLENSKY PRISPEVEK 2026 NOVAK JAN"));
    }

    // The due date and the payee's name: written when given, without
    // diacritics, escaped and cut like the message; leading zeros of the
    // symbol stay.
    void dueDateAndName_data()
    {
        QTest::addColumn<QString>("vs");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wantVs");
        QTest::addColumn<QString>("wantDt");
        QTest::addColumn<QString>("wantRn");
        QTest::newRow("leading zeros") << "0000123" << QDate(2026, 1, 5) << "TJ Sokol" << "0000123" << "20260105" << "TJ Sokol";
        QTest::newRow("separator in the name") << "1" << QDate(2026, 12, 31) << "A*B" << "1" << "20261231" << "A%2AB";
        QTest::newRow("no date, no name") << "1" << QDate() << "   " << "1" << "" << "";
        QTest::newRow("long name without diacritics (as MSG), cut to 35")
            << "1" << QDate(2026, 3, 1) << "Tělovýchovná jednota Sokol Horní Dolní, z. s." << "1" << "20260301"
            << "Telovychovna jednota Sokol Horni Do";
        QTest::newRow("cut between a surrogate pair")
            << "1" << QDate(2026, 3, 1) << QString(34, QLatin1Char('x')) + QStringLiteral("\U0001F600") << "1" << "20260301"
            << QString(34, QLatin1Char('x'));
    }
    void dueDateAndName()
    {
        QFETCH(QString, vs);
        QFETCH(QDate, due);
        QFETCH(QString, name);
        QFETCH(QString, wantVs);
        QFETCH(QString, wantDt);
        QFETCH(QString, wantRn);
        TSpdPayment payment{QStringLiteral("CZ7820100000002000123456"), Money::fromCrowns(10), vs, QStringLiteral("x"), due, name};
        const QString text = SpdText(payment);
        const auto f = fields(text);
        QVERIFY2(!f.isEmpty(), qPrintable(text));
        QCOMPARE(f.value(QStringLiteral("X-VS")), wantVs);
        QCOMPARE(f.contains(QStringLiteral("DT")), !wantDt.isEmpty());
        QCOMPARE(f.value(QStringLiteral("DT")), wantDt);
        QCOMPARE(f.contains(QStringLiteral("RN")), !wantRn.isEmpty());
        QCOMPARE(f.value(QStringLiteral("RN")), wantRn);
        QVERIFY(decoded(wantRn).size() <= 35);
    }

    // A square picture of a QR code: quiet zone white, the finder pattern's
    // corner black, the side a whole number of modules of a QR version.
    void qrImage()
    {
        const QString text = SpdText(QStringLiteral("CZ6508000000192000145399"), Money::fromCrowns(250), QStringLiteral("42"),
                                     QStringLiteral("Členský příspěvek"));
        const QImage image = SpdQrImage(text, 3);
        QVERIFY(!image.isNull());
        QCOMPARE(image.width(), image.height());
        QCOMPARE(image.width() % 3, 0);
        const int modules = image.width() / 3 - 8;
        QVERIFY(modules >= 21 && (modules - 21) % 4 == 0);
        QCOMPARE(qGray(image.pixel(1, 1)), 255);
        QCOMPARE(qGray(image.pixel(4 * 3, 4 * 3)), 0);
        QCOMPARE(qGray(image.pixel(image.width() - 4 * 3 - 1, 4 * 3)), 0);
        QVERIFY(SpdQrImage(QString(), 3).isNull());
        QVERIFY(SpdQrImage(QString(5000, QLatin1Char('A')) + QString(5000, QLatin1Char('b')), 3).isNull());
    }
};

QTEST_GUILESS_MAIN(TestSpd)
#include "tst_spd.moc"
