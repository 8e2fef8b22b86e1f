// The statement readers on files made here from the formats' layouts, and
// the pairing of movements with open items.
#include "bankimport/uBankPairing.h"
#include "bankimport/uBankStatement.h"
#include "core/uBankAccount.h"
#include "core/uException.h"

#include <QDir>
#include <QStringEncoder>
#include <QTest>

namespace {

// A GPC record: 128 blanks with the fields put at their 1-based columns.
class Record
{
public:
    explicit Record(const char* type) : m_text(128, QLatin1Char(' ')) { put(1, QString::fromLatin1(type)); }
    Record& put(int column, const QString& value)
    {
        m_text.replace(column - 1, value.size(), value);
        return *this;
    }
    Record& num(int column, int width, qint64 value) { return put(column, QString::number(value).rightJustified(width, QLatin1Char('0'))); }
    QByteArray bytes() const
    {
        QStringEncoder enc("windows-1250");
        return QByteArray(enc.encode(m_text)) + "\r\n";
    }
    QString& text() { return m_text; }

private:
    QString m_text;
};

QString sign(qint64 v) { return v < 0 ? QStringLiteral("-") : QStringLiteral("+"); }

QByteArray header(const QString& account16, qint64 oldH, qint64 newH, qint64 debitH, qint64 creditH, int number = 1,
                  const QString& date = QStringLiteral("310126"))
{
    Record r("074");
    r.put(4, account16).put(20, QStringLiteral("KLUB")).put(40, QStringLiteral("010126"));
    r.num(46, 14, qAbs(oldH)).put(60, sign(oldH)).num(61, 14, qAbs(newH)).put(75, sign(newH));
    r.num(76, 14, debitH).put(90, QStringLiteral("+")).num(91, 14, creditH).put(105, QStringLiteral("+"));
    r.num(106, 3, number).put(109, date);
    return r.bytes();
}

struct Move
{
    QString own = QStringLiteral("0000192000145399");
    QString counter = QStringLiteral("0000002000123456");
    QString id = QStringLiteral("1");
    qint64 hallers = 150000;
    char code = '2';
    QString vs = QStringLiteral("0020260001");
    QString bank = QStringLiteral("2010");
    QString ks = QStringLiteral("0308");
    QString ss = QStringLiteral("0000000042");
    QString name = QStringLiteral("NOVAK JAN");
    QString currency = QStringLiteral("0203");
    QString date = QStringLiteral("150126");
};

QByteArray movement(const Move& m)
{
    Record r("075");
    r.put(4, m.own).put(20, m.counter).put(36, m.id.rightJustified(13, QLatin1Char('0'))).num(49, 12, m.hallers);
    r.put(61, QString(QLatin1Char(m.code))).put(62, m.vs).put(72, QStringLiteral("00") + m.bank + m.ks).put(82, m.ss);
    r.put(92, m.date).put(98, m.name.leftJustified(20, QLatin1Char(' '), true)).put(118, QStringLiteral("0"));
    r.put(119, m.currency).put(123, m.date);
    return r.bytes();
}

QByteArray textLine(const char* type, const QString& text)
{
    Record r(type);
    r.put(4, text);
    return r.bytes();
}

const QString kOwn = QStringLiteral("0000192000145399");

QString refusal(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TTalbreckException& e) {
        return e.Message();
    }
    return QStringLiteral("(nothing refused)");
}

QByteArray camt(const QByteArray& entries, const QByteArray& balances = {})
{
    const QByteArray bal = balances.isEmpty() ? QByteArray(R"(
      <Bal><Tp><CdOrPrtry><Cd>PRCD</Cd></CdOrPrtry></Tp><Amt Ccy="CZK">1000.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Dt><Dt>2026-01-31</Dt></Dt></Bal>
      <Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt Ccy="CZK">1500.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Dt><Dt>2026-02-28</Dt></Dt></Bal>)")
                                              : balances;
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns="urn:iso:std:iso:20022:tech:xsd:camt.053.001.02">
  <BkToCstmrStmt>
    <GrpHdr><MsgId>1</MsgId><CreDtTm>2026-02-28T10:00:00</CreDtTm></GrpHdr>
    <Stmt>
      <Id>S1</Id><LglSeqNb>2</LglSeqNb>
      <Acct><Id><IBAN>CZ6508000000192000145399</IBAN></Id><Ccy>CZK</Ccy></Acct>)")
           + bal + entries + R"(
    </Stmt>
  </BkToCstmrStmt>
</Document>
)";
}

QByteArray camtEntry(const QByteArray& amount, const char* ind, const QByteArray& details, const char* extra = "")
{
    return QByteArray("\n      <Ntry><Amt Ccy=\"CZK\">") + amount + "</Amt><CdtDbtInd>" + ind + "</CdtDbtInd>" + extra
           + "<Sts>BOOK</Sts><BookgDt><Dt>2026-02-10</Dt></BookgDt><ValDt><Dt>2026-02-11</Dt></ValDt>"
             "<AcctSvcrRef>R-"
           + amount + "</AcctSvcrRef><NtryDtls><TxDtls>" + details + "</TxDtls></NtryDtls></Ntry>";
}

const QByteArray kFioHeader = QStringLiteral(
    "\"accountId\";\"2000123456\"\n\"bankId\";\"2010\"\n\"currency\";\"CZK\"\n\"openingBalance\";\"1000,00\"\n"
    "\"closingBalance\";\"1800,50\"\n\"dateStart\";\"01.03.2026\"\n\"dateEnd\";\"31.03.2026\"\n\n").toUtf8();

} // namespace

class TestBankReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gpcStatement()
    {
        Move credit;
        Move debit;
        debit.id = QStringLiteral("2");
        debit.code = '1';
        debit.hallers = 30050;
        debit.vs = QStringLiteral("0000000777");
        debit.ks = QStringLiteral("0000");
        debit.ss = QStringLiteral("0000000000");
        debit.name = QStringLiteral("Žluťoučký kůň s.r.o.");
        const QByteArray file = header(kOwn, 100000, 219950, 30050, 150000) + movement(credit) + movement(debit)
                                + textLine("078", QStringLiteral("PRISPEVEK 2026")) + textLine("079", QStringLiteral("JAN NOVAK"));
        const auto list = BankReaders::Read(file);
        QCOMPARE(list.size(), 1);
        const TBankStatement& s = list.first();
        QCOMPARE(s.account, QStringLiteral("19-2000145399"));
        QCOMPARE(s.number, QStringLiteral("1"));
        QCOMPARE(s.date, QDate(2026, 1, 31));
        QCOMPARE(s.opening, Money::fromCrowns(1000));
        QCOMPARE(s.closing, Money::fromUnits(21995000));
        QVERIFY2(s.warnings.isEmpty(), qPrintable(s.warnings.join(QLatin1Char('\n'))));
        QCOMPARE(s.movements.size(), 2);
        const TBankMovement& a = s.movements.at(0);
        QCOMPARE(a.amount, Money::fromCrowns(1500));
        QCOMPARE(a.vs, QStringLiteral("20260001"));
        QCOMPARE(a.ks, QStringLiteral("308"));
        QCOMPARE(a.ss, QStringLiteral("42"));
        QCOMPARE(a.counterAccountText(), QStringLiteral("2000123456/2010"));
        QCOMPARE(a.movementId, QStringLiteral("1"));
        QCOMPARE(a.currency, QStringLiteral("CZK"));
        QCOMPARE(a.booked, QDate(2026, 1, 15));
        QCOMPARE(a.line, 2);
        const TBankMovement& b = s.movements.at(1);
        QCOMPARE(b.amount, -Money::fromUnits(3005000));
        QCOMPARE(b.name, QStringLiteral("Žluťoučký kůň s.r.o.")); // all twenty characters
        QCOMPARE(b.message, QStringLiteral("PRISPEVEK 2026 JAN NOVAK"));
        QCOMPARE(b.ks, QString());
        QCOMPARE(b.ss, QString());
    }

    void gpcPostingCodes_data()
    {
        QTest::addColumn<QString>("bank");
        QTest::addColumn<char>("code");
        QTest::addColumn<int>("sign");
        QTest::addColumn<bool>("reversal");
        QTest::newRow("debit") << QString() << '1' << -1 << false;
        QTest::newRow("credit") << QString() << '2' << 1 << false;
        QTest::newRow("reversed debit") << QString() << '4' << 1 << true;
        QTest::newRow("reversed credit") << QString() << '5' << -1 << true;
        QTest::newRow("0800 reversed debit") << QStringLiteral("0800") << '3' << 1 << true;
        QTest::newRow("0800 reversed credit") << QStringLiteral("0800") << '4' << -1 << true;
        QTest::newRow("0300 reversed credit") << QStringLiteral("0300") << '4' << -1 << true;
    }
    void gpcPostingCodes()
    {
        QFETCH(QString, bank);
        QFETCH(char, code);
        QFETCH(int, sign);
        QFETCH(bool, reversal);
        Move m;
        m.code = code;
        const qint64 h = m.hallers * sign;
        const QByteArray file = header(kOwn, 0, h, sign < 0 ? m.hallers : 0, sign > 0 ? m.hallers : 0) + movement(m);
        const auto s = BankReaders::ReadGpc(file, bank).first();
        QCOMPARE(s.movements.first().amount, Money::fromUnits(h * 100));
        QCOMPARE(s.movements.first().reversal, reversal);
        QVERIFY(s.warnings.isEmpty());
    }

    void gpcTextPermutedAndSeveral()
    {
        // The account in the internal order some banks write (the format's
        // published layout: the number's digits C0…C9 as C9 C7 C8 C5 C0 C1
        // C2 C3 C4 C6, then the prefix). 19-2000145399: the number
        // 2000145399 has C0…C9 = 2 0 0 0 1 4 5 3 9 9, so the internal order
        // is 9 3 9 4 2 0 0 0 1 5, followed by the prefix 000019. Only one
        // reading passes the modulo-11 check.
        const QString permuted = QStringLiteral("9394200015000019");
        QVERIFY(!CheckBankAccount(permuted.left(6), permuted.mid(6)).ok);
        Move m;
        m.own = permuted;
        m.vs = QStringLiteral("0000000000");
        Move second;
        second.hallers = 5000;
        second.id = QStringLiteral("9");
        const QByteArray file = header(permuted, 0, 150000, 0, 150000, 1) + movement(m)
                                + textLine("076", QStringLiteral("DAR NA MLADEZ VS/20261234"))
                                + header(kOwn, 150000, 155000, 0, 5000, 2, QStringLiteral("280226")) + movement(second);
        const auto list = BankReaders::ReadGpc(file);
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).account, QStringLiteral("19-2000145399"));
        QCOMPARE(list.at(0).movements.first().message, QStringLiteral("DAR NA MLADEZ VS/20261234"));
        QCOMPARE(list.at(0).movements.first().vs, QStringLiteral("20261234")); // from the text, the field was empty
        QCOMPARE(list.at(1).number, QStringLiteral("2"));
        QCOMPARE(list.at(1).movements.size(), 1);
        QCOMPARE(list.at(1).movements.first().amount, Money::fromCrowns(50));
    }

    void gpcCutFileIsRefusedWhole()
    {
        // Two movements in the header's turnover, the file ends after the
        // first record: nothing of it is read.
        Move second;
        second.id = QStringLiteral("2");
        const QByteArray whole = header(kOwn, 0, 300000, 0, 300000) + movement(Move()) + movement(second);
        QCOMPARE(BankReaders::ReadGpc(whole).first().movements.size(), 2);
        for (const QByteArray& cut : {header(kOwn, 0, 300000, 0, 300000) + movement(Move()), header(kOwn, 0, 300000, 0, 300000)}) {
            try {
                BankReaders::ReadGpc(cut);
                QFAIL("a cut file was read");
            } catch (const TTalbreckException& e) {
                QVERIFY2(e.Text().contains(QStringLiteral("je neúplný")) && e.Text().contains(QStringLiteral("příjmy 3 000,00")), qPrintable(e.Text()));
            }
        }
    }

    void gpcBalanceMismatchIsShown()
    {
        const auto s = BankReaders::ReadGpc(header(kOwn, 0, 100000, 0, 150000) + movement(Move())).first();
        QCOMPARE(s.warnings.size(), 2);
        QVERIFY(s.warnings.first().contains(QStringLiteral("konečný zůstatek 1 000,00")));
    }

    void gpcStatementNumberedZero()
    {
        // A statement of a period the user chose is numbered 000; the date names it.
        const TBankStatement s = BankReaders::ReadGpc(header(kOwn, 0, 150000, 0, 150000, 0) + movement(Move())).first();
        QCOMPARE(s.number, QStringLiteral("20260131"));
        QVERIFY(s.warnings.isEmpty());
    }

    void gpcMalformed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QByteArray h = header(kOwn, 0, 150000, 0, 150000);
        QByteArray shortLine = movement(Move());
        shortLine = shortLine.left(100) + "\r\n";
        Move letters;
        letters.currency = QStringLiteral("0999");
        Move noDate;
        noDate.date = QStringLiteral("000000");
        Move badDate;
        badDate.date = QStringLiteral("310226");
        Move badCode;
        badCode.code = '7';
        Move otherOwn;
        otherOwn.own = QStringLiteral("0000000353497163");
        QByteArray badAmount = movement(Move());
        badAmount.replace(50, 2, "x1");
        QTest::newRow("truncated") << (h + shortLine) << QStringLiteral("Řádek 2: věta 075 má 100 znaků místo 128");
        QTest::newRow("letters in amount") << (h + badAmount) << QStringLiteral("Řádek 2: Částka (znaky 49–60) není číslo");
        QTest::newRow("unknown currency") << (h + movement(letters)) << QStringLiteral("Řádek 2: neznámá měna „0999“");
        QTest::newRow("no date") << (h + movement(noDate)) << QStringLiteral("Řádek 2: pohyb nemá datum");
        QTest::newRow("invalid date") << (h + movement(badDate)) << QStringLiteral("Řádek 2: Datum valuty „310226“ není platné datum");
        QTest::newRow("posting code") << (h + movement(badCode)) << QStringLiteral("Řádek 2: neznámý kód účtování „7“");
        QTest::newRow("other account") << (h + movement(otherOwn)) << QStringLiteral("Řádek 2: pohyb účtu 353497163 ve výpisu účtu 19-2000145399");
        QTest::newRow("movement first") << (movement(Move()) + h) << QStringLiteral("Řádek 1: pohyb před hlavičkou");
        QTest::newRow("text first") << (h + textLine("078", QStringLiteral("X"))) << QStringLiteral("Řádek 2: doplňující věta 078 bez pohybu");
        QTest::newRow("unknown record") << (h + "\r\n" + textLine("099", QStringLiteral("X"))) << QStringLiteral("Řádek 3: neznámý druh věty „099“");
        QTest::newRow("empty") << QByteArray("\r\n\r\n") << QStringLiteral("Soubor neobsahuje žádný výpis");
    }
    void gpcMalformed()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const QString got = refusal([&] { BankReaders::ReadGpc(file); });
        QVERIFY2(got.startsWith(message), qPrintable(got));
    }

    void camtSymbols_data()
    {
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<QString>("vs");
        QTest::addColumn<QString>("ks");
        QTest::addColumn<QString>("ss");
        QTest::newRow("EndToEndId") << QByteArray("<Refs><EndToEndId>/VS/0020260001/SS/42/KS/0308</EndToEndId></Refs>")
                                    << QStringLiteral("20260001") << QStringLiteral("308") << QStringLiteral("42");
        QTest::newRow("InstrId") << QByteArray("<Refs><InstrId>VS:777</InstrId></Refs>") << QStringLiteral("777") << QString() << QString();
        QTest::newRow("CdtrRefInf") << QByteArray("<RmtInf><Strd><CdtrRefInf><Ref>0000123</Ref></CdtrRefInf></Strd></RmtInf>")
                                    << QStringLiteral("123") << QString() << QString();
        QTest::newRow("Ustrd") << QByteArray("<RmtInf><Ustrd>Příspěvek VS555 KS:0558</Ustrd></RmtInf>") << QStringLiteral("555")
                               << QStringLiteral("558") << QString();
        QTest::newRow("first place wins") << QByteArray("<Refs><EndToEndId>VS1</EndToEndId></Refs><RmtInf><Ustrd>/VS/2</Ustrd></RmtInf>")
                                          << QStringLiteral("1") << QString() << QString();
        // Each symbol in a structured block of its own, in any order.
        QTest::newRow("a block each") << QByteArray("<RmtInf><Strd><CdtrRefInf><Ref>VS:911911</Ref></CdtrRefInf></Strd>"
                                                     "<Strd><CdtrRefInf><Ref>SS:195698665</Ref></CdtrRefInf></Strd>"
                                                     "<Strd><CdtrRefInf><Ref>KS:0308</Ref></CdtrRefInf></Strd></RmtInf>")
                                      << QStringLiteral("911911") << QStringLiteral("308") << QStringLiteral("195698665");
        QTest::newRow("KS block first") << QByteArray("<RmtInf><Strd><CdtrRefInf><Ref>KS:0558</Ref></CdtrRefInf></Strd>"
                                                      "<Strd><CdtrRefInf><Ref>20260001</Ref></CdtrRefInf></Strd></RmtInf>")
                                        << QStringLiteral("20260001") << QStringLiteral("558") << QString();
        QTest::newRow("second text") << QByteArray("<RmtInf><Ustrd>Příspěvek</Ustrd><Ustrd>VS 42</Ustrd></RmtInf>") << QStringLiteral("42")
                                     << QString() << QString();
        QTest::newRow("word is no symbol") << QByteArray("<RmtInf><Ustrd>CVS 12 VSTUPNE</Ustrd></RmtInf>") << QString() << QString() << QString();
    }
    void camtSymbols()
    {
        QFETCH(QByteArray, details);
        QFETCH(QString, vs);
        QFETCH(QString, ks);
        QFETCH(QString, ss);
        const auto s = BankReaders::Read(camt(camtEntry("500.00", "CRDT", details))).first();
        const TBankMovement& m = s.movements.first();
        QCOMPARE(m.vs, vs);
        QCOMPARE(m.ks, ks);
        QCOMPARE(m.ss, ss);
    }

    void camtStatement()
    {
        const QByteArray credit = camtEntry("700.00", "CRDT",
                                            "<RltdPties><Dbtr><Nm>Jan Novák</Nm></Dbtr><DbtrAcct><Id><IBAN>CZ7820100000002000123456</IBAN>"
                                            "</Id></DbtrAcct><Cdtr><Nm>Klub</Nm></Cdtr></RltdPties><RmtInf><Ustrd>Příspěvek</Ustrd></RmtInf>");
        const QByteArray debit = camtEntry("200.00", "DBIT",
                                           "<RltdPties><Cdtr><Nm>Dodavatel</Nm></Cdtr><CdtrAcct><Id><Othr><Id>19-2000145399/0800</Id>"
                                           "</Othr></Id></CdtrAcct></RltdPties>",
                                           "<RvslInd>true</RvslInd>");
        const auto list = BankReaders::Read(camt(credit + debit));
        QCOMPARE(list.size(), 1);
        const TBankStatement& s = list.first();
        QCOMPARE(s.accountText(), QStringLiteral("19-2000145399/0800"));
        QCOMPARE(s.number, QStringLiteral("2"));
        QCOMPARE(s.opening, Money::fromCrowns(1000));
        QCOMPARE(s.closing, Money::fromCrowns(1500));
        QCOMPARE(s.date, QDate(2026, 2, 28));
        QVERIFY(s.warnings.isEmpty());
        QCOMPARE(s.movements.size(), 2);
        const TBankMovement& a = s.movements.at(0);
        QCOMPARE(a.amount, Money::fromCrowns(700));
        QCOMPARE(a.name, QStringLiteral("Jan Novák"));
        QCOMPARE(a.counterAccountText(), QStringLiteral("2000123456/2010"));
        QCOMPARE(a.message, QStringLiteral("Příspěvek"));
        QCOMPARE(a.movementId, QStringLiteral("R-700.00"));
        QCOMPARE(a.booked, QDate(2026, 2, 10));
        QCOMPARE(a.valueDate, QDate(2026, 2, 11));
        const TBankMovement& b = s.movements.at(1);
        QCOMPARE(b.amount, -Money::fromCrowns(200));
        QVERIFY(b.reversal);
        QCOMPARE(b.name, QStringLiteral("Dodavatel"));
        QCOMPARE(b.counterAccountText(), QStringLiteral("19-2000145399/0800"));
    }

    void camtCounterParty_data()
    {
        QTest::addColumn<QByteArray>("parties");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("account");
        const QByteArray agent = "<RltdAgts><DbtrAgt><FinInstnId><Othr><Id>0100</Id></Othr></FinInstnId></DbtrAgt></RltdAgts>";
        QTest::newRow("sixteen digits") << QByteArray("<RltdPties><Dbtr><Nm>Jan Novák</Nm></Dbtr><DbtrAcct><Id><Othr><Id>0000192000145399</Id>"
                                                      "</Othr></Id></DbtrAcct></RltdPties>") + agent
                                        << QStringLiteral("Jan Novák") << QStringLiteral("19-2000145399/0100");
        QTest::newRow("sixteen digits, no prefix") << QByteArray("<RltdPties><DbtrAcct><Id><Othr><Id>0000000000123457</Id>"
                                                                 "</Othr></Id></DbtrAcct></RltdPties>") + agent
                                                   << QString() << QStringLiteral("123457/0100");
        QTest::newRow("name beside the account") << QByteArray("<RltdPties><DbtrAcct><Id><Othr><Id>131-3021140217</Id></Othr></Id>"
                                                               "<Nm>SPOLEČENSTVÍ VLASTNÍKŮ</Nm></DbtrAcct></RltdPties>") + agent
                                                 << QStringLiteral("SPOLEČENSTVÍ VLASTNÍKŮ") << QStringLiteral("131-3021140217/0100");
        QTest::newRow("party's name first") << QByteArray("<RltdPties><Dbtr><Nm>Eva Malá</Nm></Dbtr><DbtrAcct><Id><Othr><Id>2000123456</Id>"
                                                          "</Othr></Id><Nm>MALA EVA</Nm></DbtrAcct></RltdPties>") + agent
                                            << QStringLiteral("Eva Malá") << QStringLiteral("2000123456/0100");
        QTest::newRow("later versions' party") << QByteArray("<RltdPties><Dbtr><Pty><Nm>Spolek Lípa</Nm></Pty></Dbtr></RltdPties>")
                                               << QStringLiteral("Spolek Lípa") << QString();
    }
    void camtCounterParty()
    {
        QFETCH(QByteArray, parties);
        QFETCH(QString, name);
        QFETCH(QString, account);
        const TBankMovement m = BankReaders::ReadCamt(camt(camtEntry("500.00", "CRDT", parties))).first().movements.first();
        QCOMPARE(m.name, name);
        QCOMPARE(m.counterAccountText(), account);
    }

    void camtBatch()
    {
        // A collective credit of three payments and a debit paying two people.
        const auto tx = [](const char* amount, const char* party, const char* account, const char* vs, const char* ref = "") {
            return QByteArray("<TxDtls><Refs>") + (*ref ? QByteArray("<AcctSvcrRef>") + ref + "</AcctSvcrRef>" : QByteArray())
                   + "</Refs><AmtDtls><TxAmt><Amt Ccy=\"CZK\">" + amount + "</Amt></TxAmt></AmtDtls><RltdPties><" + party + "><Nm>"
                   + party + " " + vs + "</Nm></" + party + "><" + party + "Acct><Id><Othr><Id>" + account + "</Id></Othr></Id></" + party
                   + "Acct></RltdPties><RmtInf><Strd><CdtrRefInf><Ref>VS:" + vs + "</Ref></CdtrRefInf></Strd></RmtInf></TxDtls>";
        };
        const auto entry = [](const char* amount, const char* ind, const char* ref, const QByteArray& txs) {
            return QByteArray("\n<Ntry><NtryRef>") + ref + "</NtryRef><Amt Ccy=\"CZK\">" + amount + "</Amt><CdtDbtInd>" + ind
                   + "</CdtDbtInd><BookgDt><Dt>2026-02-10</Dt></BookgDt><AcctSvcrRef>" + ref
                   + "</AcctSvcrRef><AddtlNtryInf>Hromadná platba</AddtlNtryInf><NtryDtls><Btch><NbOfTxs>3</NbOfTxs></Btch>" + txs
                   + "</NtryDtls></Ntry>";
        };
        const QByteArray credit = entry("1000.00", "CRDT", "E1",
                                        tx("300.00", "Dbtr", "2000123456/0800", "20260001") + tx("500.00", "Dbtr", "1234567/0100", "20260002")
                                            + tx("200.00", "Dbtr", "0000192000145399", "20260003"));
        const QByteArray debit = entry("500.00", "DBIT", "E2",
                                       tx("400.00", "Cdtr", "111/0300", "7", "T-1") + tx("100.00", "Cdtr", "222/0300", "8", "T-2"));
        const QByteArray balances = R"(
      <Bal><Tp><CdOrPrtry><Cd>PRCD</Cd></CdOrPrtry></Tp><Amt Ccy="CZK">1000.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Dt><Dt>2026-01-31</Dt></Dt></Bal>
      <Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt Ccy="CZK">1500.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Dt><Dt>2026-02-28</Dt></Dt></Bal>)";
        const TBankStatement s = BankReaders::ReadCamt(camt(credit + debit, balances)).first();
        QVERIFY2(s.warnings.isEmpty(), qPrintable(s.warnings.join(QLatin1Char('\n'))));
        QCOMPARE(s.creditTurnover, Money::fromCrowns(1000));
        QCOMPARE(s.debitTurnover, Money::fromCrowns(500));
        QCOMPARE(s.movements.size(), 5);
        struct Expected
        {
            int crowns;
            const char* name;
            const char* account;
            const char* vs;
            const char* id;
        };
        const Expected expected[] {{300, "Dbtr 20260001", "2000123456/0800", "20260001", "E1/1"},
                                   {500, "Dbtr 20260002", "1234567/0100", "20260002", "E1/2"},
                                   {200, "Dbtr 20260003", "19-2000145399", "20260003", "E1/3"},
                                   {-400, "Cdtr 7", "111/0300", "7", "T-1"},
                                   {-100, "Cdtr 8", "222/0300", "8", "T-2"}};
        QSet<QString> keys;
        for (int i = 0; i < 5; ++i) {
            const TBankMovement& m = s.movements.at(i);
            QCOMPARE(m.amount, Money::fromCrowns(expected[i].crowns));
            QCOMPARE(m.name, QString::fromUtf8(expected[i].name));
            QCOMPARE(m.counterAccountText(), QString::fromUtf8(expected[i].account));
            QCOMPARE(m.vs, QString::fromUtf8(expected[i].vs));
            QCOMPARE(m.movementId, QString::fromUtf8(expected[i].id));
            QCOMPARE(m.message, QStringLiteral("Hromadná platba"));
            // The whole entry's former key, so that an entry imported whole is known.
            QCOMPARE(m.entryKey, i < 3 ? QStringLiteral("|id|E1") : QStringLiteral("|id|E2"));
            keys << MovementKey(QStringLiteral("1"), m);
        }
        QCOMPARE(keys.size(), 5);
        // A collective credit does not pay the first payer's receivable with the whole sum.
        TBankPairing pairing({{TOpenKind::Fee, 1, QStringLiteral("20260001"), Money::fromCrowns(300), QStringLiteral("Novák"), {}}});
        QCOMPARE(pairing.Propose(QStringLiteral("1"), s.movements.at(0)).state, TPairState::Auto);
    }

    void camtBatchNotAddingUp_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("warning");
        QTest::newRow("other sum") << QByteArray("<AmtDtls><TxAmt><Amt Ccy=\"CZK\">100.00</Amt></TxAmt></AmtDtls>")
                                   << QStringLiteral("Řádek 10: 2 plateb dávky dává dohromady 400,00, pohyb je na 500,00");
        QTest::newRow("no amount") << QByteArray() << QStringLiteral("Řádek 10: platby dávky neuvádějí své částky");
        QTest::newRow("other currency only") << QByteArray("<AmtDtls><InstdAmt><Amt Ccy=\"EUR\">8.00</Amt></InstdAmt></AmtDtls>")
                                             << QStringLiteral("Řádek 10: platby dávky neuvádějí své částky");
    }
    void camtBatchNotAddingUp()
    {
        // The entry stays one movement, as the bank booked it, and says why.
        QFETCH(QByteArray, second);
        QFETCH(QString, warning);
        QByteArray e = camtEntry("500.00", "CRDT", "<AmtDtls><TxAmt><Amt Ccy=\"CZK\">300.00</Amt></TxAmt></AmtDtls>"
                                                   "<RltdPties><Dbtr><Nm>První</Nm></Dbtr></RltdPties><RmtInf><Ustrd>VS 1</Ustrd></RmtInf>");
        e.replace("</TxDtls></NtryDtls>", "</TxDtls><TxDtls>" + second + "<RltdPties><Dbtr><Nm>Druhý</Nm></Dbtr></RltdPties></TxDtls></NtryDtls>");
        const TBankStatement s = BankReaders::ReadCamt(camt(e)).first();
        QCOMPARE(s.movements.size(), 1);
        QCOMPARE(s.movements.first().amount, Money::fromCrowns(500));
        QCOMPARE(s.movements.first().name, QStringLiteral("První"));
        QCOMPARE(s.movements.first().entryKey, QString());
        QCOMPARE(s.warnings.size(), 1);
        QVERIFY2(s.warnings.first().startsWith(warning), qPrintable(s.warnings.first()));
    }

    void camtSharedReference()
    {
        // Two entries with one bank reference (their own references differ),
        // and one entry written twice.
        const auto entry = [](const char* ntryRef, const char* amount, const char* name) {
            return QByteArray("\n<Ntry><NtryRef>") + ntryRef + "</NtryRef><Amt Ccy=\"CZK\">" + amount
                   + "</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2026-02-10</Dt></BookgDt><AcctSvcrRef>98888208N8</AcctSvcrRef>"
                     "<NtryDtls><TxDtls><RltdPties><Dbtr><Nm>"
                   + name + "</Nm></Dbtr></RltdPties></TxDtls></NtryDtls></Ntry>";
        };
        const QByteArray file = camt(entry("0111", "125.00", "A") + entry("0222", "125.00", "B") + entry("0111", "125.00", "A"),
                                     R"(<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt Ccy="CZK">0</Amt><CdtDbtInd>CRDT</CdtDbtInd></Bal>)");
        const TBankStatement s = BankReaders::ReadCamt(file).first();
        QCOMPARE(s.movements.size(), 3);
        QCOMPARE(s.movements.at(0).movementId, QStringLiteral("98888208N8")); // as earlier imports stored it
        QCOMPARE(s.movements.at(1).movementId, QStringLiteral("98888208N8/2"));
        QCOMPARE(s.movements.at(2).movementId, QStringLiteral("98888208N8"));
        // A statement with its opening balance only is dated by it, else by the statement's own date.
        QCOMPARE(s.date, QDate(2026, 2, 10));
        QByteArray empty = camt({}, R"(<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt Ccy="CZK">5</Amt><CdtDbtInd>CRDT</CdtDbtInd>
            <Dt><Dt>2026-03-01</Dt></Dt></Bal>)");
        QCOMPARE(BankReaders::ReadCamt(empty).first().date, QDate(2026, 3, 1));
        empty = camt({}, R"(<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt Ccy="CZK">5</Amt><CdtDbtInd>CRDT</CdtDbtInd></Bal>)");
        QVERIFY(refusal([&] { BankReaders::ReadCamt(empty); }).contains(QStringLiteral("výpis nemá datum")));
        QCOMPARE(BankReaders::ReadCamt(QByteArray(empty).replace("<LglSeqNb>", "<CreDtTm>2026-03-02T08:00:00</CreDtTm><LglSeqNb>")).first().date,
                 QDate(2026, 3, 2));
    }

    void camtMalformed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QByteArray good = camt(camtEntry("500.00", "CRDT", ""));
        QTest::newRow("truncated") << good.left(good.size() - 40) << QStringLiteral("Řádek 11: soubor XML je poškozený");
        QTest::newRow("no direction") << camt(camtEntry("500.00", "XX", "")) << QStringLiteral("Řádek 10: Pohyb nemá určen směr");
        QTest::newRow("bad amount") << camt(camtEntry("5,00", "CRDT", "")) << QStringLiteral("Řádek 10: částka „5,00“ není platná");
        QByteArray noDate = camtEntry("500.00", "CRDT", "");
        noDate.replace("<BookgDt><Dt>2026-02-10</Dt></BookgDt><ValDt><Dt>2026-02-11</Dt></ValDt>", "");
        QTest::newRow("no date") << camt(noDate) << QStringLiteral("Řádek 10: pohyb nemá datum");
        QTest::newRow("no currency") << camt(QByteArray(camtEntry("500.00", "CRDT", "")).replace("Ccy=\"CZK\"", "Ccy=\"K\""))
                                     << QStringLiteral("Řádek 10: pohyb nemá platnou měnu");
        QTest::newRow("other document") << QByteArray("<?xml version=\"1.0\"?>\n<Document><Other/></Document>\n")
                                        << QStringLiteral("Řádek 1: soubor není výpis CAMT.053");
        QTest::newRow("bank's own XML") << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<FINSTA><STA_VER>01.0000</STA_VER></FINSTA>")
                                        << QStringLiteral("Řádek 1: soubor je výpis ve vlastním formátu XML banky ČSOB (FINSTA), ten program nečte. "
                                                          "V internetovém bankovnictví stáhněte výpis ve formátu CAMT.053 (XML) nebo GPC (ABO).");
        QTest::newRow("account report") << QByteArray("<?xml version=\"1.0\"?>\n<Document><BkToCstmrAcctRpt/></Document>\n")
                                        << QStringLiteral("Řádek 1: soubor je průběžný přehled pohybů (CAMT.052), ne výpis. V internetovém");
        QTest::newRow("entity") << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE d [<!ENTITY x \"y\">]>\n<Document/>")
                                << QStringLiteral("Řádek 2: soubor obsahuje definici typu dokumentu");
    }
    void camtMalformed()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const QString got = refusal([&] { BankReaders::ReadCamt(file); });
        QVERIFY2(got.startsWith(message), qPrintable(got));
    }

    void fioCsv()
    {
        // Columns in another order than the bank's and one unknown column:
        // they are found by name.
        const QByteArray file = kFioHeader
                                + QStringLiteral("\"Datum\";\"ID pohybu\";\"Objem\";\"Měna\";\"Protiúčet\";\"Kód banky\";\"Název protiúčtu\";"
                                                 "\"KS\";\"VS\";\"SS\";\"Jiný\";\"Zpráva pro příjemce\"\n"
                                                 "\"05.03.2026\";\"2611\";\"1 000,50\";\"CZK\";\"19-2000145399\";\"0800\";\"Šťastná Eva\";"
                                                 "\"0308\";\"0020260001\";\"\";\"x\";\"příspěvek; \"\"duben\"\"\"\n"
                                                 "\"06.03.2026\";\"2612\";\"-200,00\";\"CZK\";\"\";\"\";\"\";\"\";\"\";\"\";\"\";\"poplatek\"\n")
                                      .toUtf8();
        const auto list = BankReaders::Read(file);
        QCOMPARE(list.size(), 1);
        const TBankStatement& s = list.first();
        QCOMPARE(s.accountText(), QStringLiteral("2000123456/2010"));
        QCOMPARE(s.opening, Money::fromCrowns(1000));
        QVERIFY2(s.warnings.isEmpty(), qPrintable(s.warnings.join(QLatin1Char('\n'))));
        QCOMPARE(s.movements.size(), 2);
        const TBankMovement& a = s.movements.at(0);
        QCOMPARE(a.movementId, QStringLiteral("2611"));
        QCOMPARE(a.amount, Money::fromUnits(10005000));
        QCOMPARE(a.counterAccountText(), QStringLiteral("19-2000145399/0800"));
        QCOMPARE(a.name, QStringLiteral("Šťastná Eva"));
        QCOMPARE(a.vs, QStringLiteral("20260001"));
        QCOMPARE(a.ks, QStringLiteral("308"));
        QCOMPARE(a.message, QStringLiteral("příspěvek; \"duben\""));
        QCOMPARE(s.movements.at(1).amount, -Money::fromCrowns(200));
        QCOMPARE(s.movements.at(1).counterAccount, QString());
    }

    void fioInternetBanking()
    {
        // The export a user downloads from internet banking: sentences about
        // the statement, the id in "ID operace", two columns named "Poznámka",
        // lines shorter than the header.
        const QByteArray file = "\xEF\xBB\xBF" + QStringLiteral(
            "\"Výpis č. 3/2026 z účtu \"\"2000123456/2010\"\"\"\r\n"
            "\"Majitel účtu: Spolek Lípa, Lipová 1, Praha\"\r\n"
            "\"Období: 01.03.2026 - 31.03.2026\"\r\n"
            "\"Počáteční stav účtu k 01.03.2026: 1 000,00 CZK\"\r\n"
            "\"Koncový stav účtu k 31.03.2026: 1 750,50 CZK\"\r\n"
            "\"Suma příjmů: +800,50 CZK\"\r\n"
            "\"Suma výdajů: -50 CZK\"\r\n\r\n"
            "\"ID operace\";\"Datum\";\"Objem\";\"Měna\";\"Protiúčet\";\"Název protiúčtu\";\"Kód banky\";\"KS\";\"VS\";\"SS\";"
            "\"Poznámka\";\"Zpráva pro příjemce\";\"Typ\";\"Poznámka\";\"ID pokynu\"\r\n"
            "\"27735036379\";\"13.03.2026\";\"800,50\";\"CZK\";\"19-2000145399\";\"Šťastná Eva\";\"0800\";\"0308\";\"20260001\";\"\";"
            "\"Eva\";\"příspěvek\";\"Bezhotovostní příjem\"\r\n"
            "\"27721834815\";\"14.03.2026\";\"-50\";\"CZK\";\"98765432\";\"\";\"5500\";\"\";\"\";\"\";\"\";\"\";\"Platba\";\"nájem\";\"404\"\r\n")
                                                     .toUtf8();
        QCOMPARE(BankReaders::Detect(file), BankReaders::Format::FioCsv);
        const TBankStatement s = BankReaders::Read(file).first();
        QCOMPARE(s.accountText(), QStringLiteral("2000123456/2010"));
        QCOMPARE(s.number, QStringLiteral("3/2026"));
        QCOMPARE(s.dateFrom, QDate(2026, 3, 1));
        QCOMPARE(s.date, QDate(2026, 3, 31));
        QVERIFY(s.hasBalances);
        QCOMPARE(s.opening, Money::fromCrowns(1000));
        QCOMPARE(s.closing, Money::fromUnits(17505000));
        QVERIFY2(s.warnings.isEmpty(), qPrintable(s.warnings.join(QLatin1Char('\n'))));
        QCOMPARE(s.movements.size(), 2);
        const TBankMovement& a = s.movements.at(0);
        QCOMPARE(a.movementId, QStringLiteral("27735036379"));
        QCOMPARE(a.name, QStringLiteral("Šťastná Eva"));
        QCOMPARE(a.counterAccountText(), QStringLiteral("19-2000145399/0800"));
        QCOMPARE(a.vs, QStringLiteral("20260001"));
        QCOMPARE(a.ks, QStringLiteral("308"));
        QCOMPARE(a.message, QStringLiteral("Eva příspěvek"));
        const TBankMovement& b = s.movements.at(1);
        QCOMPARE(b.movementId, QStringLiteral("27721834815"));
        QCOMPARE(b.amount, -Money::fromCrowns(50));
        QCOMPARE(b.counterAccountText(), QStringLiteral("98765432/5500"));
        QCOMPARE(b.message, QStringLiteral("nájem"));
    }

    void fioMalformed_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QByteArray head = kFioHeader + "ID pohybu;Datum;Objem;Měna;VS\n";
        // Without the columns' line the file is no statement at all.
        QTest::newRow("no columns") << kFioHeader << QStringLiteral("Soubor není bankovní výpis");
        QTest::newRow("chosen columns without the id")
            << QByteArray("\"Datum\";\"Objem\";\"Měna\";\"Protiúčet\"\n\"05.01.2026\";\"-300\";\"CZK\";\"2500834780\"\n")
            << QStringLiteral("Řádek 1: soubor nemá sloupec „ID operace“, podle kterého se pohyb při dalším importu pozná. "
                              "V internetovém bankovnictví Fio exportujte pohyby do CSV se všemi sloupci");
        QTest::newRow("no date column") << QByteArray("ID pohybu;Objem\n1;5\n") << QStringLiteral("Řádek 1: chybí sloupec „Datum“");
        QTest::newRow("bad date") << (head + "1;32.03.2026;5;CZK;1\n") << QStringLiteral("Řádek 10: „32.03.2026“ není platné datum");
        QTest::newRow("no date") << (head + "1;;5;CZK;1\n") << QStringLiteral("Řádek 10: pohyb nemá datum");
        QTest::newRow("bad amount") << (head + "1;01.03.2026;5x;CZK;1\n") << QStringLiteral("Řádek 10: „5x“ není platná částka");
        QTest::newRow("bad symbol") << (head + "1;01.03.2026;5;CZK;12a\n") << QStringLiteral("Řádek 10: symbol VS „12a“ není číslo");
        QTest::newRow("bad currency") << (head + "1;01.03.2026;5;Kč;1\n") << QStringLiteral("Řádek 10: neznámá měna „Kč“");
        QTest::newRow("quotes") << (head + "1;\"01.03.2026;5;CZK;1\n") << QStringLiteral("Řádek 10: neukončené uvozovky");
    }
    void fioMalformed()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        const QString got = refusal([&] { BankReaders::Read(file); });
        QVERIFY2(got.startsWith(message), qPrintable(got));
    }

    void fioJson()
    {
        // As the bank's interface answers: numbered columns, nulls where a
        // movement has nothing, amounts as numbers.
        const QByteArray answer = R"({"accountStatement":{"info":{"accountId":"2000123456","bankId":"2010","currency":"CZK",
            "openingBalance":1000.00,"closingBalance":1800.55,"dateStart":"2026-12-01+0100","dateEnd":"2026-12-31+0100","idTo":26},
          "transactionList":{"transaction":[
            {"column22":{"value":26962199069,"name":"ID pohybu","id":22},"column0":{"value":"2026-12-03+0100","name":"Datum","id":0},
             "column1":{"value":1000.55,"name":"Objem","id":1},"column14":{"value":"CZK","name":"Měna","id":14},
             "column2":{"value":"19-2000145399","name":"Protiúčet","id":2},"column3":{"value":"0800","name":"Kód banky","id":3},
             "column10":{"value":"Šťastná Eva","name":"Název protiúčtu","id":10},"column4":{"value":"0308","name":"KS","id":4},
             "column5":{"value":"0020260001","name":"VS","id":5},"column6":null,"column16":{"value":"příspěvek","name":"Zpráva pro příjemce","id":16}},
            {"column22":{"value":26962199070,"name":"ID pohybu","id":22},"column0":{"value":"2026-12-04+0100","name":"Datum","id":0},
             "column1":{"value":-200,"name":"Objem","id":1},"column14":{"value":"CZK","name":"Měna","id":14},"column2":null,"column5":null,
             "column16":{"value":"poplatek VS 77","name":"Zpráva pro příjemce","id":16}}]}}})";
        QCOMPARE(BankReaders::Detect(answer), BankReaders::Format::FioJson);
        const auto list = BankReaders::Read(answer);
        QCOMPARE(list.size(), 1);
        const TBankStatement& s = list.first();
        QCOMPARE(s.accountText(), QStringLiteral("2000123456/2010"));
        QCOMPARE(s.number, QStringLiteral("26"));
        QCOMPARE(s.date, QDate(2026, 12, 31));
        QCOMPARE(s.closing, Money::fromUnits(18005500));
        QVERIFY2(s.warnings.isEmpty(), qPrintable(s.warnings.join(QLatin1Char('\n'))));
        QCOMPARE(s.movements.size(), 2);
        const TBankMovement& a = s.movements.at(0);
        QCOMPARE(a.movementId, QStringLiteral("26962199069"));
        QCOMPARE(a.booked, QDate(2026, 12, 3));
        QCOMPARE(a.amount, Money::fromUnits(10005500));
        QCOMPARE(a.counterAccountText(), QStringLiteral("19-2000145399/0800"));
        QCOMPARE(a.name, QStringLiteral("Šťastná Eva"));
        QCOMPARE(a.vs, QStringLiteral("20260001"));
        QCOMPARE(a.ks, QStringLiteral("308"));
        QCOMPARE(a.ss, QString());
        QCOMPARE(s.movements.at(1).amount, -Money::fromCrowns(200));
        QCOMPARE(s.movements.at(1).counterAccount, QString());
        QCOMPARE(s.movements.at(1).vs, QStringLiteral("77"));
    }

    void fioJsonMalformed_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        const auto one = [](const QByteArray& movement) {
            return QByteArray(R"({"accountStatement":{"info":{"accountId":"2000123456","bankId":"2010"},"transactionList":{"transaction":[)")
                   + movement + "]}}}";
        };
        QTest::newRow("not JSON") << QByteArray("{\"accountStatement\": [") << QStringLiteral("Odpověď banky nelze přečíst: poškozený JSON");
        QTest::newRow("no statement") << QByteArray("{\"error\":1}") << QStringLiteral("Odpověď banky nelze přečíst: chybí výpis účtu");
        QTest::newRow("no account") << QByteArray(R"({"accountStatement":{"info":{}}})") << QStringLiteral("Odpověď banky nelze přečíst: výpis neuvádí číslo účtu");
        QTest::newRow("no date") << one(R"({"column1":{"value":5}})") << QStringLiteral("Pohyb 1 v odpovědi banky: pohyb nemá platné datum");
        QTest::newRow("amount as text") << one(R"({"column0":{"value":"2026-12-01+0100"},"column1":{"value":"5"}})")
                                        << QStringLiteral("Pohyb 1 v odpovědi banky: pohyb nemá platnou částku");
        QTest::newRow("bad symbol") << one(R"({"column0":{"value":"2026-12-01+0100"},"column1":{"value":5},"column5":{"value":"12a"}})")
                                    << QStringLiteral("Pohyb 1 v odpovědi banky: symbol VS „12a“ není číslo");
        QTest::newRow("symbol past 64 bits") << one(R"({"column0":{"value":"2026-12-01+0100"},"column1":{"value":5},"column5":{"value":4e55}})")
                                             << QStringLiteral("Pohyb 1 v odpovědi banky: symbol VS");
        QTest::newRow("bad currency") << one(R"({"column0":{"value":"2026-12-01+0100"},"column1":{"value":5},"column14":{"value":"Kč"}})")
                                      << QStringLiteral("Pohyb 1 v odpovědi banky: neznámá měna „Kč“");
    }
    void fioJsonMalformed()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        const QString got = refusal([&] { BankReaders::ReadFioJson(answer); });
        QVERIFY2(got.startsWith(message), qPrintable(got));
    }

    void pairing_data()
    {
        QTest::addColumn<QString>("vs");
        QTest::addColumn<int>("crowns"); // signed: money in positive
        QTest::addColumn<bool>("refuseFee");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("item");
        // 0: fee 20260001 1500; 1: issued invoice 0000555 800; 2: received
        // invoice 555 300; 3 and 4: a fee and an issued invoice with 777.
        QTest::newRow("symbol and amount") << QStringLiteral("20260001") << 1500 << false << int(TPairState::Auto) << 0;
        QTest::newRow("leading zeros") << QStringLiteral("555") << 800 << false << int(TPairState::Auto) << 1;
        QTest::newRow("partial payment") << QStringLiteral("20260001") << 1000 << false << int(TPairState::Proposed) << 0;
        QTest::newRow("larger payment") << QStringLiteral("20260001") << 2000 << false << int(TPairState::Proposed) << 0;
        QTest::newRow("debit pays received") << QStringLiteral("555") << -300 << false << int(TPairState::Auto) << 2;
        QTest::newRow("debit of a fee symbol") << QStringLiteral("20260001") << -1500 << false << int(TPairState::None) << -1;
        QTest::newRow("two with one symbol") << QStringLiteral("777") << 100 << false << int(TPairState::Review) << -1;
        QTest::newRow("refused not again") << QStringLiteral("20260001") << 1500 << true << int(TPairState::None) << -1;
        QTest::newRow("refused leaves the other") << QStringLiteral("777") << 100 << true << int(TPairState::Auto) << 4;
        QTest::newRow("unknown symbol") << QStringLiteral("1") << 100 << false << int(TPairState::None) << -1;
        QTest::newRow("no symbol") << QString() << 1500 << false << int(TPairState::None) << -1;
    }
    void pairing()
    {
        QFETCH(QString, vs);
        QFETCH(int, crowns);
        QFETCH(bool, refuseFee);
        QFETCH(int, state);
        QFETCH(int, item);
        const QList<TOpenItem> items {
            {TOpenKind::Fee, 1, QStringLiteral("20260001"), Money::fromCrowns(1500), QStringLiteral("Novák Jan"), {}},
            {TOpenKind::IssuedInvoice, 2, QStringLiteral("0000555"), Money::fromCrowns(800), QStringLiteral("Obec"), {}},
            {TOpenKind::ReceivedInvoice, 3, QStringLiteral("555"), Money::fromCrowns(300), QStringLiteral("Dodavatel"), {}},
            {TOpenKind::Fee, 4, QStringLiteral("777"), Money::fromCrowns(100), QStringLiteral("Dvořák"), {}},
            {TOpenKind::IssuedInvoice, 5, QStringLiteral("777"), Money::fromCrowns(100), QStringLiteral("Firma"), {}},
        };
        TBankMovement m;
        m.movementId = QStringLiteral("42");
        m.vs = vs;
        m.amount = Money::fromCrowns(crowns);
        const QString key = MovementKey(QStringLiteral("19-2000145399"), m);
        QSet<QString> refused;
        if (refuseFee) {
            refused << TBankPairing::RefusedKey(key, TOpenKind::Fee, 1) << TBankPairing::RefusedKey(key, TOpenKind::Fee, 4);
            // A refusal of another movement changes nothing for this one.
            refused << TBankPairing::RefusedKey(key + QLatin1Char('x'), TOpenKind::IssuedInvoice, 5);
        }
        TBankPairing pairing(items, refused);
        const TPairProposal p = pairing.Propose(QStringLiteral("19-2000145399"), m);
        QCOMPARE(int(p.state), state);
        QCOMPARE(p.item, item);
    }

    void pairingTakesTheAmountOnce()
    {
        // The same payment twice in one statement: the second finds the
        // receivable paid and is left for review.
        TBankPairing pairing({{TOpenKind::Fee, 1, QStringLiteral("20260001"), Money::fromCrowns(1500), QStringLiteral("Novák"), {}}});
        TBankMovement m;
        m.vs = QStringLiteral("20260001");
        m.amount = Money::fromCrowns(1500);
        QCOMPARE(pairing.Propose(QStringLiteral("1"), m).state, TPairState::Auto);
        m.movementId = QStringLiteral("2");
        QCOMPARE(pairing.Propose(QStringLiteral("1"), m).state, TPairState::None);
        // A reversal pays nothing.
        TBankPairing other({{TOpenKind::Fee, 1, QStringLiteral("1"), Money::fromCrowns(5), {}, {}}});
        m.vs = QStringLiteral("1");
        m.amount = Money::fromCrowns(5);
        m.reversal = true;
        QCOMPARE(other.Propose(QStringLiteral("1"), m).state, TPairState::None);
    }

    void searchByHand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("credit");
        QTest::addColumn<QList<qint64>>("found");
        QTest::newRow("name, any case") << QStringLiteral("novák") << true << QList<qint64>{1};
        QTest::newRow("symbol without its zeros") << QStringLiteral("555") << true << QList<qint64>{2};
        QTest::newRow("symbol with zeros") << QStringLiteral("000555") << false << QList<qint64>{3};
        QTest::newRow("amount") << QStringLiteral("800,00") << true << QList<qint64>{2};
        QTest::newRow("money in: no received invoice") << QStringLiteral("Dodavatel") << true << QList<qint64>{};
        QTest::newRow("document number") << QStringLiteral("FV26") << true << QList<qint64>{2};
        QTest::newRow("empty: the direction's all") << QString() << true << QList<qint64>{1, 2};
    }
    void searchByHand()
    {
        QFETCH(QString, text);
        QFETCH(bool, credit);
        QFETCH(QList<qint64>, found);
        const TBankPairing pairing({
            {TOpenKind::Fee, 1, QStringLiteral("20260001"), Money::fromCrowns(1500), QStringLiteral("Novák Jan"), QStringLiteral("VS 20260001")},
            {TOpenKind::IssuedInvoice, 2, QStringLiteral("0000555"), Money::fromCrowns(800), QStringLiteral("Obec"), QStringLiteral("FV260001")},
            {TOpenKind::ReceivedInvoice, 3, QStringLiteral("555"), Money::fromCrowns(300), QStringLiteral("Dodavatel"), QStringLiteral("FP260001")},
        });
        QList<qint64> ids;
        for (const int i : pairing.Search(text, credit))
            ids << pairing.Items().at(i).id;
        QCOMPARE(ids, found);
    }

    void sharedSamples()
    {
        // Statement files nobody on the project wrote, kept beside the
        // repository's clone; every file there must have its expectations
        // here, written from the file itself.
        const QDir dir(QStringLiteral(ZUNO_SOURCE_DIR "/../shared/bank-samples"));
        if (!dir.exists())
            QSKIP(qPrintable(QStringLiteral("The shared statement samples (%1) are not beside this clone: nothing of them checked.")
                                 .arg(QDir::cleanPath(dir.path()))));
        struct Sample
        {
            const char* file;
            const char* refusal; // the start of the message refusing it, or null
            int movements;
            qint64 sum, opening, closing; // hallers
            int warnings;
            // Each movement's "VS|KS|SS|payer", with "|counter-account" where
            // the file is a Czech bank's CAMT; empty for foreign files.
            QStringList czech;
        };
        const QList<Sample> samples {
            {"c01_cba_vzorovy_vypis_csob.xml", nullptr, 11, 475000, 10000000, 10475000, 0,
             {"911911|308|195698665|Jan Novak|8010-9999999999/0100", "9|308||Jan Novak|8010-9999999999/0100",
              "9|308|19|Jana Novakova|801088888888/0100", "|||Karl Neumann|DE89370400440532013000", "|||Karl Neumann|DE89370400440532013000",
              "|||Domy s.r.o.|145254386/2700", "9|308|19||", "|||ATM Narodni trida|", "||||", "||||", "|||Jan Novak|8010-9999999999/0100"}},
            {"c02_csob_proprietary_DCZB.xml", "Řádek 1: soubor je výpis ve vlastním formátu XML banky ČSOB (FINSTA)"},
            {"c03_rb_testczk.xml", nullptr, 2, 482200, 40310995, 40793195, 0,
             {"240100045|||SPOLEČENSTVÍ VLASTNÍ|131-3021140217/0100", "|898|||"}},
            {"c04_rb_problem.xml", nullptr, 2, 857006200, 429474435, 1286480635, 0,
             {"1101|||Wágner Dugová Alena|861828109/0800",
              "1110|||ČSOB Hypoteční banka, a.s.Radlická 333/150Praha-Radlice Hlavní město PrahaKateřina Ptačovská|82904811/2100"}},
            {"c05_rb_194_2024_empty.xml", nullptr, 0, 0, -999999900, -999999900, 0, {}},
            {"c17_via_valid_example_v4.xml", nullptr, 32, 53761, 32215216, 32268977, 0, {}},
            // Its first entry is a batch of three without the payments' details: the figures do not add up.
            {"c18_via_with_batch.xml", nullptr, 3, 293426, 732980, 2303820, 1, {}},
            {"c21_ing_example.xml", nullptr, 9, 60500, 100000, 160500, 0, {}},
            {"f01_fio_ib_export_ID_operace.csv", nullptr, 5, 2260200, 38238, 2298438, 0,
             {"|||", "9353181662||224|ČSSZ", "|||", "9|138||ACME BIOTECH", "|||"}},
            {"f02_fio_ib_custom_columns.csv", "Řádek 1: soubor nemá sloupec „ID operace“"},
            // The header's turnovers are more than its one movement: a file
            // cut short (or a selection of movements) is refused whole.
            {"g01_fio_ago.gpc", "Výpis 24.9.2018 je neúplný: jeho pohyby dávají příjmy 0,00 a výdaje 1 234,56 Kč"},
            {"g02_fio_shopeca_bank.gpc", nullptr, 35, 36393936, 0, 36393936, 0,
             {"|558||Vklad v hotovosti", "|558||Vklad v hotovosti", "|||Poplatek za výběr a", "6337|||Poplatek - dotaz na",
              "6337|||poplatek za pojištěn", "5457939|||platba nebytový pros", "1707|||Platba DPPO 2016", "5457939|1148||Platba daň z příjmu",
              "6337|||poplatek za pojištěn", "5457939|||platba nebytový pros", "1|558||mzda 03/2017 - stewa",
              "8912070250|7618||platba OSSZ - 03/201", "545793900|3558||platba RBP - 03/2017", "5457939|1148||platba zálohová daň",
              "5457939|3558||platba pojištění odp", "5457939|3558||platba pojištění odp", "|558||Výběr v hotovosti",
              "6337|||Nákup: SEZNAM.CZ, PR", "6337|||poplatek za pojištěn", "13037525|||platba provize heure",
              "1701827|||Vašutová Alice,Ing.", "1701818|308||Vojtěch Václav,Ing.", "10199720|||platba svet-trampoli",
              "924351|||Růžička Jiří,Mgr.", "1701840|||NEMCOVA ZUZANA", "1701836|||ZBYNEK SVOBODA", "1701808|||PATERA RADIM",
              "6337|||Nákup: FACEBK *4ZENH", "1|558||mzda 04/2017 - stewa", "2|||mzda 04/2017 - stewa",
              "8912070250|7618||platba OSSZ - 04/201", "545793900|3558||platba RBP - 04/2017", "5457939|1148||platba zálohová daň",
              "6337|||Nákup: SEZNAM.CZ, PR", "878431585||49|dobití kreditu heure"}},
            // A selection of movements under the whole period's balances: refused as a cut file.
            {"g03_fio_pohyby_na_uctu.gpc", "Výpis 25.8.2019 je neúplný"},
            // Records shorter than the layout's, dates that are none: no statement a bank wrote.
            {"g04_stancl_sample.gpc", "Řádek 1: věta 074 má 117 znaků místo 128"},
            {"g05_spoje_basic_format.abo", "Řádek 1: Datum starého zůstatku (znaky 40–45) není číslo"},
            {"g06_spoje_extended_format.abo", "Řádek 1: Datum starého zůstatku (znaky 40–45) není číslo"},
            {"j01_fiobank_transactions.json", nullptr, 2, -48329, 254381, 206052, 0, {"5678|||", "1234|||"}},
            {"j02_h4kuna_2015_q1.json", nullptr, 10, -127900, 410085, 282185, 0,
             {"|||", "|||", "|558||", "|||", "|||", "|558||Matějček, Milan", "|||", "|||", "|||", "123|308|55|"}},
            {"j03_h4kuna_2011_empty.json", nullptr, 0, 0, 0, 0, 0, {}},
            {"j04_fio_banka_account_statement.json", nullptr, 3, -300089, 400099, 100010, 0, {"1000|||", "1|558|2|", "|||Pavel, Žák"}},
            // Its balances are not those of its movements.
            {"j05_mhujer_example_response.json", nullptr, 3, 112700, 50000, 100000, 2, {"|||", "123456789|||", "123456789|||"}},
        };
        QStringList files = dir.entryList(QDir::Files, QDir::Name);
        files.removeAll(QStringLiteral("README.md"));
        QStringList expected;
        for (const Sample& sample : samples)
            expected << QString::fromUtf8(sample.file);
        QCOMPARE(files, expected);

        const auto hallers = [](qint64 h) { return Money::fromUnits(h * (Money::Scale / 100)); };
        for (const Sample& sample : samples) {
            const QString file = QString::fromUtf8(sample.file);
            QList<TBankStatement> list;
            const QString refused = refusal([&] { list = BankReaders::ReadFile(dir.filePath(file)); });
            if (sample.refusal) {
                QVERIFY2(refused.startsWith(QString::fromUtf8(sample.refusal)), qPrintable(file + QStringLiteral(": ") + refused));
                continue;
            }
            QVERIFY2(!list.isEmpty(), qPrintable(file + QStringLiteral(": ") + refused));
            QCOMPARE(list.size(), 1);
            const TBankStatement& s = list.first();
            QVERIFY2(s.date.isValid() && !s.number.isEmpty() && !s.account.isEmpty(), qPrintable(file));
            QVERIFY2(s.hasBalances, qPrintable(file));
            QVERIFY2(s.movements.size() == sample.movements, qPrintable(file + QStringLiteral(": %1 movements").arg(s.movements.size())));
            Money sum;
            for (const TBankMovement& m : s.movements)
                sum += m.amount;
            QVERIFY2(sum == hallers(sample.sum), qPrintable(file + QStringLiteral(": sum ") + sum.toText()));
            QVERIFY2(s.opening == hallers(sample.opening) && s.closing == hallers(sample.closing),
                     qPrintable(file + QStringLiteral(": balances ") + s.opening.toText() + QStringLiteral(" ") + s.closing.toText()));
            QVERIFY2(s.warnings.size() == sample.warnings, qPrintable(file + QStringLiteral(": ") + s.warnings.join(QLatin1Char('\n'))));
            if (sample.czech.isEmpty())
                continue;
            QCOMPARE(sample.czech.size(), s.movements.size());
            QSet<QString> keys;
            for (qsizetype i = 0; i < s.movements.size(); ++i) {
                const TBankMovement& m = s.movements.at(i);
                QStringList got {m.vs, m.ks, m.ss, m.name};
                if (sample.czech.at(i).count(QLatin1Char('|')) == 4)
                    got << m.counterAccountText();
                QCOMPARE(file + QStringLiteral(" #%1 ").arg(i + 1) + got.join(QLatin1Char('|')),
                         file + QStringLiteral(" #%1 ").arg(i + 1) + sample.czech.at(i));
                keys << MovementKey(s.account, m);
            }
            // No movement of a file is taken for another one of it.
            QCOMPARE(keys.size(), s.movements.size());
        }
    }

    // A statement's movements are kept packed: each comes back as it was
    // put in, whatever its texts (none, accented, longer than the packing's
    // short lengths or its blocks), across the blocks of a long statement,
    // and a copy keeps its movements when the other one changes.
    void packedMovements()
    {
        QList<TBankMovement> put;
        for (int i = 0; i < 10000; ++i) {
            TBankMovement m;
            m.movementId = i % 3 == 0 ? QString() : QString::number(i);
            m.booked = QDate(2026, 1, 1).addDays(i % 400);
            m.valueDate = i % 5 == 0 ? m.booked.addDays(1) : m.booked;
            m.amount = Money::fromUnits((i % 2 ? -1 : 1) * (qint64(i) * 123457 + 1));
            m.currency = QStringLiteral("CZK");
            m.counterAccount = i % 4 == 0 ? QString() : QStringLiteral("19-%1").arg(2000145399 + i);
            m.counterBank = m.counterAccount.isEmpty() ? QString() : QStringLiteral("0800");
            m.name = QStringLiteral("Plátce č. %1 – Žluťoučký kůň").arg(i);
            m.message = QString(i % 700, QChar(0x10D)) + QStringLiteral("x");
            m.vs = QString::number(i * 7);
            m.ks = i % 2 ? QStringLiteral("308") : QString();
            m.ss = i % 9 == 0 ? QString::number(i) : QString();
            m.reversal = i % 11 == 0;
            m.line = i + 2;
            m.entryKey = i % 13 == 0 ? QStringLiteral("|id|%1").arg(i) : QString();
            put << m;
        }
        TBankMovement huge;
        huge.booked = QDate(2026, 3, 3);
        huge.name = QStringLiteral("Velká zpráva");
        huge.message = QString(1500000, QLatin1Char('m'));
        put.insert(5000, huge);
        TBankMovement bare; // no texts, no dates
        put << bare;

        TBankMovements packed;
        for (const TBankMovement& m : std::as_const(put))
            packed << m;
        const auto same = [](const TBankMovement& a, const TBankMovement& b) {
            return a.movementId == b.movementId && a.booked == b.booked && a.valueDate == b.valueDate && a.amount == b.amount
                   && a.currency == b.currency && a.counterAccount == b.counterAccount && a.counterBank == b.counterBank && a.name == b.name
                   && a.message == b.message && a.vs == b.vs && a.ks == b.ks && a.ss == b.ss && a.reversal == b.reversal
                   && a.line == b.line && a.entryKey == b.entryKey;
        };
        QCOMPARE(packed.size(), put.size());
        for (qsizetype i = 0; i < put.size(); ++i) {
            QVERIFY2(same(packed.at(i), put.at(i)), qPrintable(QString::number(i)));
            QCOMPARE(packed.amount(i), put.at(i).amount);
            QCOMPARE(packed.booked(i), put.at(i).booked);
            QCOMPARE(packed.vs(i), put.at(i).vs);
            QCOMPARE(packed.movementId(i), put.at(i).movementId);
            QCOMPARE(packed.reversal(i), put.at(i).reversal);
            QCOMPARE(packed.line(i), put.at(i).line);
        }
        QVERIFY(!packed.last().booked.isValid() && !packed.last().valueDate.isValid());

        // A copy shares until one of the two changes.
        const TBankMovements copy = packed;
        TBankMovement changed = put.at(4097);
        changed.movementId += QStringLiteral("/2");
        changed.message = QStringLiteral("jiná");
        packed.replace(4097, changed);
        packed << bare;
        QVERIFY(same(packed.at(4097), changed));
        QVERIFY(same(copy.at(4097), put.at(4097)));
        QCOMPARE(copy.size(), put.size());
        QCOMPARE(packed.size(), put.size() + 1);
        QVERIFY(same(packed.at(4098), put.at(4098)));
    }

    void movementKey()
    {
        TBankMovement a;
        a.booked = QDate(2026, 1, 2);
        a.amount = Money::fromCrowns(5);
        a.vs = QStringLiteral("1");
        TBankMovement b = a;
        QCOMPARE(MovementKey(QStringLiteral("1"), a), MovementKey(QStringLiteral("1"), b));
        b.ss = QStringLiteral("2");
        QVERIFY(MovementKey(QStringLiteral("1"), a) != MovementKey(QStringLiteral("1"), b));
        QVERIFY(MovementKey(QStringLiteral("1"), a) != MovementKey(QStringLiteral("2"), a));
        b.movementId = QStringLiteral("77");
        a.movementId = QStringLiteral("77");
        a.amount = Money::fromCrowns(6);
        QCOMPARE(MovementKey(QStringLiteral("1"), a), MovementKey(QStringLiteral("1"), b));
    }
};

QTEST_GUILESS_MAIN(TestBankReaders)
#include "tst_bankreaders.moc"
