#include "TestEnv.h"

#include "core/uException.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "demo/uDemoData.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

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

        QVERIFY_THROWS_EXCEPTION(TTalbreckException, FillDemoData(photos));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN")), 120);
    }
};

QTEST_MAIN(TestDemo)
#include "tst_demo.moc"
