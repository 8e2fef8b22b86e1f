#include "core/uBankAccount.h"

#include <QTest>

// Account numbers as users type them into the contact, organisation and
// bank book windows: split into their parts, then checked.
class TestBankAccount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitAndCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("bankCode");
        QTest::addColumn<QString>("message"); // empty: the account passes

        const QString digitsOnlyPrefix = QStringLiteral("Předčíslí čísla účtu \"%1\" může obsahovat pouze číslice.");
        const QString badPrefix = QStringLiteral("Předčíslí čísla účtu \"%1\" je neplatné.");
        const QString digitsOnlyNumber = QStringLiteral("Základ čísla účtu \"%1\" může obsahovat pouze číslice.");
        const QString badNumber = QStringLiteral("Základ čísla účtu \"%1\" je neplatný.");

        // Weighted sums: 000019 -> 11, 2000145399 -> 121, 670100 -> 99,
        // 2201234566 -> 132, 1001234567 -> 121, 0160987123 -> 242.
        QTest::newRow("prefix, number and code") << "19-2000145399/0800" << "19" << "2000145399" << "0800" << "";
        QTest::newRow("without prefix") << "2000145399/0800" << "" << "2000145399" << "0800" << "";
        QTest::newRow("six-digit prefix") << "670100-2201234566/6210" << "670100" << "2201234566" << "6210" << "";
        QTest::newRow("nine-digit number") << "160987123/0300" << "" << "160987123" << "0300" << "";
        QTest::newRow("without code") << "35-1001234567" << "35" << "1001234567" << "" << "";
        QTest::newRow("both parts sum to 11") << "19-19" << "19" << "19" << "" << "";
        QTest::newRow("blanks around the parts") << " 19 - 2000145399 / 0800 " << "19" << "2000145399" << "0800" << "";
        QTest::newRow("empty") << "" << "" << "" << "" << "";
        QTest::newRow("blanks only") << "   " << "" << "" << "" << "";
        QTest::newRow("code only") << "/0800" << "" << "" << "0800" << "";

        QTest::newRow("number one digit off") << "19-2000145398/0800" << "19" << "2000145398" << "0800"
                                              << badNumber.arg(QStringLiteral("2000145398"));
        QTest::newRow("six-digit prefix, number one digit off") << "670100-2201234567/6210" << "670100" << "2201234567" << "6210"
                                                                << badNumber.arg(QStringLiteral("2201234567"));
        QTest::newRow("short number padded") << "19-18" << "19" << "18" << "" << badNumber.arg(QStringLiteral("0000000018"));
        QTest::newRow("prefix one digit off") << "18-2000145399/0800" << "18" << "2000145399" << "0800"
                                              << badPrefix.arg(QStringLiteral("000018"));
        QTest::newRow("number replaces the prefix's message") << "18-2000145398" << "18" << "2000145398" << ""
                                                              << badNumber.arg(QStringLiteral("2000145398"));
        QTest::newRow("letter in prefix ends the check") << "1A-2000145398/0800" << "1A" << "2000145398" << "0800"
                                                         << digitsOnlyPrefix.arg(QStringLiteral("00001A"));
        QTest::newRow("letter O for zero in number") << "2000145399O/0800" << "" << "2000145399O" << "0800"
                                                     << digitsOnlyNumber.arg(QStringLiteral("2000145399O"));
        // Typed in groups, as people write it: taken without the blanks.
        QTest::newRow("blanks inside the number") << "2000 145 399/0800" << "" << "2000145399" << "0800" << "";
        QTest::newRow("blanks everywhere") << " 19 - 2000 145 399 / 0800 " << "19" << "2000145399" << "0800" << "";
        QTest::newRow("no-break spaces") << QStringLiteral("2000\u00A0145\u00A0399/0800") << "" << "2000145399" << "0800" << "";
        QTest::newRow("second hyphen") << "19-2000-145399" << "19" << "2000-145399" << ""
                                       << digitsOnlyNumber.arg(QStringLiteral("2000-145399"));
        // The first six or ten digits alone would pass: 190000 -> 55, 2000145399 -> 121.
        QTest::newRow("seven-digit prefix") << "1900000-2000145399/0800" << "1900000" << "2000145399" << "0800"
                                            << badPrefix.arg(QStringLiteral("1900000"));
        QTest::newRow("eleven-digit number") << "20001453990/0800" << "" << "20001453990" << "0800"
                                             << badNumber.arg(QStringLiteral("20001453990"));
        QTest::newRow("prefix without number") << "19-/0800" << "19" << "" << "0800" << badNumber.arg(QStringLiteral("0000000000"));
        QTest::newRow("number of zeros") << "0/0800" << "" << "0" << "0800" << badNumber.arg(QStringLiteral("0000000000"));
    }

    void splitAndCheck()
    {
        QFETCH(QString, text);
        QFETCH(QString, prefix);
        QFETCH(QString, number);
        QFETCH(QString, bankCode);
        QFETCH(QString, message);

        const TBankAccount account = SplitBankAccount(text);
        QCOMPARE(account.prefix, prefix);
        QCOMPARE(account.number, number);
        QCOMPARE(account.bankCode, bankCode);

        const TBankAccountCheck check = CheckBankAccount(account.prefix, account.number);
        QCOMPARE(check.message, message);
        QCOMPARE(check.ok, message.isEmpty());
    }

    // The organisation's number: eight digits with a modulo-11 check digit.
    void postCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("five digits") << "11000" << "110 00";
        QTest::newRow("written form") << "110 00" << "110 00";
        QTest::newRow("blanks anywhere") << " 1 10  00 " << "110 00";
        QTest::newRow("too short: as typed") << " 1100 " << "1100";
        QTest::newRow("foreign: as typed") << "D-80331" << "D-80331";
    }

    void postCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QCOMPARE(PostCodeText(typed), stored);
    }

    void ico_data()
    {
        QTest::addColumn<QString>("ico");
        QTest::addColumn<bool>("ok");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("valid") << "25544781" << true;
        QTest::newRow("remainder 0 gives 1") << "00000001" << true;
        QTest::newRow("zeros") << "00000000" << false;
        QTest::newRow("valid, remainder 1 gives 0") << "00000060" << true;
        QTest::newRow("check digit wrong") << "26548322" << false;
        QTest::newRow("padded with zeros") << "6947" << true;
        QTest::newRow("blanks around") << " 25544781 " << true;
        QTest::newRow("in groups") << "012 34 561" << true;
        QTest::newRow("in groups, check digit wrong") << "012 34 562" << false;
        QTest::newRow("letters") << "2554478a" << false;
        QTest::newRow("nine digits") << "255447810" << false;
    }

    void ico()
    {
        QFETCH(QString, ico);
        QFETCH(bool, ok);
        const TBankAccountCheck check = CheckIco(ico);
        QCOMPARE(check.ok, ok);
        QCOMPARE(check.message.isEmpty(), ok);
        if (!ok)
            QVERIFY2(check.message.startsWith(QStringLiteral("IČO ") + QString(ico).remove(QLatin1Char(' ')) + QStringLiteral(" není platné")),
                     qPrintable(check.message));
    }
};

QTEST_GUILESS_MAIN(TestBankAccount)
#include "tst_bankaccount.moc"
