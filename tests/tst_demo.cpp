#include "TestEnv.h"

#include "core/Money.h"
#include "core/uClock.h"
#include "core/uException.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "demo/uDemoData.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QTest>

#include <algorithm>

class TestDemo : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // The fictitious club passes the register's own checks: valid birth
    // numbers, parents for the children, participants and photographs for
    // the events, a tax year whose balances add up; a second fill is refused.
    void fictitiousClub()
    {
        const QString photos = env->dataDir() + QStringLiteral("fotky/ukazka");
        const TDemoSummary s = FillDemoData(photos);
        QCOMPARE(s.members, 120);
        QCOMPARE(s.events, 30);
        QVERIFY(s.parents >= 60);
        QVERIFY(s.participants >= 30 * 8);
        QVERIFY(s.photos > 0);
        QVERIFY(s.taxRows > 10);
        QCOMPARE(s.items, 8);
        // Every item has as many inventory numbers as pieces.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from MJ_MAJETEK m where m.Kusu <> (select count(*) from MJ_INVCISLO i "
                                         "where i.ID_Majetek = m.ID)")),
                 0);

        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN c where not exists (select 1 from CL_RC_PARSE(c.RC) p where p.Platne = 1)")), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN c where c.Narozen > dateadd(-18 year to current_date) "
                                         "and not exists (select 1 from CL_RODIC r where r.ID_Clen = c.ID)")),
                 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from AK_AKCE a where (select count(*) from AK_AKCE_UCAST u where u.ID_Akce = a.ID) < 8")), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from AK_FOTKY")), qint64(s.photos));
        auto files = xSQLOpen(QStringLiteral("select Cesta from AK_FOTKY"), true);
        while (files->Fetch())
            QVERIFY2(QFileInfo(files->GetText(0)).isFile(), qPrintable(files->GetText(0)));

        // The journal's last balances are the year's closing balances.
        const int year = QueryInt(QStringLiteral("select max(ID) from PD_ROK"));
        auto journal = xProcCall(QStringLiteral("pd_radek_all"), {Null, Null, QString(), Null, year, Null}, {}, true);
        QString cash, bank;
        int rows = 0;
        while (journal->Fetch()) {
            cash = journal->GetCurrency(QStringLiteral("Pokladna")).toText(4, false);
            bank = journal->GetCurrency(QStringLiteral("Ucet")).toText(4, false);
            ++rows;
        }
        QCOMPARE(rows, s.taxRows);
        auto closing = xProcCall(QStringLiteral("PD_ROK_PREVOD"), {year}, {}, true);
        QVERIFY(closing->Fetch());
        QCOMPARE(cash, closing->GetCurrency(QStringLiteral("POKLADNA_KONEC")).toText(4, false));
        QCOMPARE(bank, closing->GetCurrency(QStringLiteral("UCET_KONEC")).toText(4, false));

        checkBookkeeping(s);

        QCOMPARE(RaisedText([&] { FillDemoData(photos); }), QStringLiteral("Ukázková data lze vložit jen do prázdné databáze.\r\n\r\nPopis chyby: \r\nV evidenci už jsou osoby."));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN")), 120);
    }

    // A database whose bookkeeping already has a year gets the rest of the
    // club but not a second set of books.
    void existingBooksKept()
    {
        auto presets = xProcCall(QStringLiteral("PU_GRUPA_ALL"), {}, {}, true);
        QVERIFY(presets->Fetch());
        const QVariant preset = presets->GetValue(QStringLiteral("ID"));
        presets.reset();
        xProcCall(QStringLiteral("pu_rok_new"), {2025, Null, QStringLiteral("grupa"), preset});

        const TDemoSummary s = FillDemoData(QString());
        QCOMPARE(s.members, 120);
        QCOMPARE(s.documents, 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_ROK")), 1);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_UCET")), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DENIK")), 0);
    }

private:
    // The year of bookkeeping adds up the way an auditor would look at it.
    static void checkBookkeeping(const TDemoSummary& s)
    {
        const QDate today = Clock::today();
        const int year = today.year();
        QVERIFY2(s.documents >= 120, qPrintable(QString::number(s.documents)));
        QCOMPARE(s.statements, today.month());
        QCOMPARE(s.grants, 2);
        QVERIFY(s.grantShares > 4);
        QVERIFY(s.invoices >= 10);
        QVERIFY(s.payments >= 10);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOKLAD where ID_Agenda <> 'POCATEK'")), qint64(s.documents));
        // Every document has lines, every line lies in the year up to today.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DOKLAD k where not exists (select 1 from PU_DENIK l where l.ID_Doklad = k.ID)")), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_DENIK where Datum > ") + SqlLiteral(today)), 0);

        // The journal's debit side equals its credit side; the trial balance sums to zero and to the journal.
        Money md, d;
        auto journal = xProcCall(QStringLiteral("pu_formular_denik"), {QString(), Null, Null, Null, Null}, {}, true);
        while (journal->Fetch()) {
            md += journal->GetCurrency(QStringLiteral("Castka_MD"));
            d += journal->GetCurrency(QStringLiteral("Castka_D"));
        }
        journal.reset();
        QVERIFY(md > Money::fromCrowns(100000));
        QCOMPARE(md.toText(4, false), d.toText(4, false));
        Money trialMd, trialD;
        auto trial = xProcCall(QStringLiteral("pu_formular_hlavni"), {Null, QString(), 0, QString(), Null, Null, Null, Null}, {}, true);
        while (trial->Fetch()) {
            trialMd += trial->GetCurrency(QStringLiteral("Konec_MD"));
            trialD += trial->GetCurrency(QStringLiteral("Konec_D"));
        }
        trial.reset();
        QCOMPARE((trialMd - trialD).toText(4, false), Money().toText(4, false));
        QCOMPARE(trialMd.toText(4, false), md.toText(4, false));

        // Each book's balance is its opening balance plus its movements, and it never went below zero.
        auto books = xProcCall(QStringLiteral("PU_UCET_ALL"), {QStringLiteral("U"), Null, year, Null}, {}, true);
        int bookCount = 0;
        while (books->Fetch()) {
            ++bookCount;
            const QString account = books->GetText(QStringLiteral("ucet"));
            const qint64 openingLine = books->GetInteger(QStringLiteral("id_denik"));
            const Money opening = books->GetCurrency(QStringLiteral("pocatek"));
            QVERIFY(openingLine != 0);
            QList<std::pair<QDate, Money>> moves;
            auto lines = xProcCall(QStringLiteral("pu_denik_all"), {Null, QString(), QString(), account, Null, Null, Null, year, Null, Null, Null}, {}, true);
            while (lines->Fetch()) {
                if (lines->GetInteger(QStringLiteral("ID")) == openingLine)
                    continue;
                const Money amount = lines->GetCurrency(QStringLiteral("Castka"));
                moves << std::pair{lines->GetDate(QStringLiteral("Datum")), lines->GetText(QStringLiteral("MD")) == account ? amount : -amount};
            }
            lines.reset();
            std::sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) { return a.first != b.first ? a.first < b.first : a.second > b.second; });
            Money balance = opening;
            for (const auto& [date, amount] : std::as_const(moves)) {
                balance += amount;
                QVERIFY2(balance >= Money(), qPrintable(account + QLatin1Char(' ') + date.toString(Qt::ISODate)));
            }
            QCOMPARE(books->GetCurrency(QStringLiteral("Saldo")).toText(4, false), balance.toText(4, false));
        }
        books.reset();
        QCOMPARE(bookCount, 2);

        // The official balance sheet balances at both ends of the year.
        QHash<QString, std::pair<Money, Money>> sheet;
        auto rows = xProcCall(QStringLiteral("PU_FORMULAR_OFICIAL_ROZVAHA"), {year}, {}, true);
        while (rows->Fetch())
            sheet.insert(rows->GetText(QStringLiteral("DisplayName")),
                         {rows->GetCurrency(QStringLiteral("Stav_Pocatek")), rows->GetCurrency(QStringLiteral("Stav_Konec"))});
        rows.reset();
        const auto assets = sheet.value(QStringLiteral("AKTIVA CELKEM"));
        const auto liabilities = sheet.value(QStringLiteral("PASIVA CELKEM"));
        QVERIFY(assets.second > Money::fromCrowns(50000));
        QCOMPARE(assets.first.toText(4, false), liabilities.first.toText(4, false));
        QCOMPARE(assets.second.toText(4, false), liabilities.second.toText(4, false));

        // An issued invoice whose payments equal its lines shows as paid, with the date of its payment.
        QHash<qint64, bool> paidInFull;
        auto sums = xSQLOpen(QStringLiteral("select k.ID, (select sum(l.Castka) from PU_DENIK l where l.ID_Doklad = k.ID), "
                                            "(select sum(u.Castka) from PU_UHRADA u where u.ID_Doklad_Hrazeny = k.ID) "
                                            "from PU_DOKLAD k where k.ID_Agenda = 'FAV'"),
                             true);
        while (sums->Fetch())
            paidInFull.insert(sums->GetValue(0).toLongLong(), !VarIsNull(sums->GetValue(2)) && sums->GetText(1) == sums->GetText(2));
        sums.reset();
        int paid = 0;
        auto issued = xProcCall(QStringLiteral("pu_fa_ALL"), {year, QStringLiteral("FAV"), Null, QString()}, {}, true);
        while (issued->Fetch()) {
            if (!paidInFull.value(issued->GetInteger(QStringLiteral("ID_Doklad"))))
                continue;
            ++paid;
            QCOMPARE(issued->GetText(QStringLiteral("Stav")), QStringLiteral("uhrazeno"));
            QVERIFY(issued->GetDate(QStringLiteral("datum_uhrady")).isValid());
        }
        issued.reset();
        QVERIFY2(paid >= 5, qPrintable(QString::number(paid)));

        // No grant is drawn beyond what it brought.
        auto grants = xProcCall(QStringLiteral("pu_dotace_all"), {Null, QString(), Null, 1}, {}, true);
        int grantCount = 0;
        while (grants->Fetch()) {
            ++grantCount;
            QVERIFY(grants->GetCurrency(QStringLiteral("Castka_D")) > Money());
            QVERIFY(grants->GetCurrency(QStringLiteral("Saldo")) >= Money());
        }
        QCOMPARE(grantCount, 2);
    }
};

QTEST_MAIN(TestDemo)
#include "tst_demo.moc"
