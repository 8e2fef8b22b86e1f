#include "TestEnv.h"

#include "db/uDB_FB.h"
#include "db/uDatabase.h"
#include "db/uProjectDB.h"

#include <QTest>

// Two program instances on one database (two connections here; a server
// run of the tests makes them two clients of the server): both work, and
// a record two of them edit at once is saved by the first, while the second
// is told so and keeps nothing of its save.
class TestConcurrency : public DbTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<TDatabase> second()
    {
        auto db = std::make_unique<TDatabase>();
        db->DatabaseName = project->Database->DatabaseName;
        db->Params = project->Database->Params;
        db->Connect();
        return db;
    }

    static QString surname(qint64 id, TDatabase* db = nullptr)
    {
        auto q = xSQLOpen(QStringLiteral("select Prijmeni from CL_CLEN where ID = %1").arg(id), true, db);
        return q->Fetch() ? q->GetText(QStringLiteral("Prijmeni")) : QString();
    }

    static qint64 member(const QString& name)
    {
        xSQLOpen(QStringLiteral("insert into CL_CLEN (Prijmeni, Jmeno) values (%1, 'Jan')").arg(SqlQuoted(name)), false);
        return QueryInt(QStringLiteral("select max(ID) from CL_CLEN"));
    }

private Q_SLOTS:
    void bothInstancesWork()
    {
        const qint64 a = member(QStringLiteral("Novák"));
        auto other = second();
        QCOMPARE(surname(a, other.get()), QStringLiteral("Novák"));
        xSQLOpen(QStringLiteral("update CL_CLEN set Prijmeni = 'Dvořák' where ID = %1").arg(a), false, other.get());
        QCOMPARE(surname(a), QStringLiteral("Dvořák"));
    }

    void aConcurrentEditIsRefusedWhole()
    {
        const qint64 a = member(QStringLiteral("Novák"));
        const qint64 b = member(QStringLiteral("Svoboda"));
        auto other = second();
        {
            TTransactionScope first; // the first user is saving the member
            xSQLOpen(QStringLiteral("update CL_CLEN set Prijmeni = 'Nováková' where ID = %1").arg(a), false);
            try {
                TTransactionScope late(other.get());
                xSQLOpen(QStringLiteral("update CL_CLEN set Prijmeni = 'Svobodová' where ID = %1").arg(b), false, other.get());
                xSQLOpen(QStringLiteral("update CL_CLEN set Prijmeni = 'Černá' where ID = %1").arg(a), false, other.get());
                late.Commit();
                QFAIL("the second save went through");
            } catch (const TTalbreckDBException& e) {
                QCOMPARE(e.Severity(), 3);
                QCOMPARE(e.Description(), ConcurrentEditMessage());
            }
            first.Commit();
        }
        QCOMPARE(surname(a), QStringLiteral("Nováková"));
        QCOMPARE(surname(b), QStringLiteral("Svoboda")); // nothing half-saved
        // Once the first is done, the second may save.
        xSQLOpen(QStringLiteral("update CL_CLEN set Prijmeni = 'Černá' where ID = %1").arg(a), false, other.get());
        QCOMPARE(surname(a), QStringLiteral("Černá"));
    }
};

QTEST_MAIN(TestConcurrency)
#include "tst_concurrency.moc"
