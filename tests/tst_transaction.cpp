#include "TestEnv.h"

#include "core/uException.h"
#include "db/uDB_FB.h"
#include "db/uDatabase.h"
#include "db/uProjectDB.h"

#include <QTest>

namespace {

void newRow(qint64 id, const QString& name)
{
    xProcCall(QStringLiteral("TEST_RADEK_NEW"), {id, name});
}

qint64 rowsSeenBy(TDatabase* db)
{
    auto q = xSQLOpen(QStringLiteral("select count(*) as N from TEST_RADKY"), true, db);
    q->Fetch();
    return q->GetInteger(QStringLiteral("N"));
}

} // namespace

class TestTransaction : public DbTestCase
{
    Q_OBJECT

private:
    std::unique_ptr<TDatabase> other; // a second connection: sees only what was committed

    // Transactions of the program's connection besides the one asking.
    static qint64 openTransactions()
    {
        return QueryInt(QStringLiteral("select count(*) from mon$transactions where mon$attachment_id = current_connection "
                                       "and mon$transaction_id <> current_transaction"));
    }

protected:
    void setUp() override
    {
        other = std::make_unique<TDatabase>();
        other->DatabaseName = project->Database->DatabaseName;
        other->Params = project->Database->Params;
        other->Connect();
    }

    void tearDown() override
    {
        other.reset();
    }

private Q_SLOTS:
    void failingCallUndoesTheEarlierOnes()
    {
        try {
            TTransactionScope tx;
            newRow(1, QStringLiteral("první"));
            xProcCall(QStringLiteral("TEST_RADEK_NEW"), {2, QStringLiteral("druhý")}, {}, false);
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from TEST_RADKY")), 2); // the scope sees its own rows
            xProcCall(QStringLiteral("TEST_RAISE"), {3, QStringLiteral("třetí selhal")});
            QFAIL("the third call must fail");
        } catch (const TTalbreckDBException& e) {
            QCOMPARE(e.Description(), QStringLiteral("třetí selhal"));
        }
        QCOMPARE(rowsSeenBy(nullptr), 0);
        QCOMPARE(rowsSeenBy(other.get()), 0);
        QCOMPARE(openTransactions(), 0);
        // After the scope every statement commits on its own again.
        newRow(3, QStringLiteral("samostatně"));
        QCOMPARE(rowsSeenBy(other.get()), 1);
    }

    void normalEndCommitsAll()
    {
        {
            TTransactionScope tx;
            newRow(1, QStringLiteral("a"));
            xSQLOpen(QStringLiteral("insert into TEST_RADKY (ID, DisplayName) values (2, 'b')"), false);
            {
                auto q = xProcOpen(QStringLiteral("TEST_ROWS(2)"), true);
                QVERIFY(q->Fetch());
            } // freeing a cursor inside the scope commits nothing by itself
            QCOMPARE(rowsSeenBy(other.get()), 0);
            QCOMPARE(openTransactions(), 0); // the asking query runs in the scope's transaction too
        }
        QCOMPARE(rowsSeenBy(other.get()), 2);
        QCOMPARE(openTransactions(), 0);

        // The explicit commit stores at once; later statements commit on their own.
        TTransactionScope tx;
        newRow(3, QStringLiteral("c"));
        tx.Commit();
        QVERIFY(!tx.Active());
        QCOMPARE(rowsSeenBy(other.get()), 3);
        newRow(4, QStringLiteral("d"));
        QCOMPARE(rowsSeenBy(other.get()), 4);
        // A scope on another connection does not take statements of this one.
        TTransactionScope elsewhere(other.get());
        newRow(5, QStringLiteral("e"));
        elsewhere.Rollback();
        QCOMPARE(rowsSeenBy(other.get()), 5);
    }

    void nestedScopeIsRefused()
    {
        {
            TTransactionScope outer;
            newRow(1, QStringLiteral("vnější"));
            try {
                TTransactionScope inner;
                QFAIL("a second scope on the connection must be refused");
            } catch (const TTalbreckException& e) {
                QVERIFY2(e.Description().contains(QStringLiteral("transakce nelze vnořovat")), qPrintable(e.Text()));
            }
            // The outer scope goes on unharmed.
            newRow(2, QStringLiteral("vnější"));
            QCOMPARE(rowsSeenBy(other.get()), 0);
        }
        QCOMPARE(rowsSeenBy(other.get()), 2);
    }

    void cursorOpenAtTheEndIsClosed()
    {
        newRow(1, QStringLiteral("a"));
        newRow(2, QStringLiteral("b"));
        TSQLDBPtr cursor;
        {
            TTransactionScope tx;
            newRow(3, QStringLiteral("c"));
            cursor = xSQLOpen(QStringLiteral("select * from TEST_RADKY order by ID"), true);
            QVERIFY(cursor->Fetch());
            QCOMPARE(cursor->GetInteger(QStringLiteral("ID")), 1);
        }
        QCOMPARE(rowsSeenBy(other.get()), 3);
        QVERIFY(!cursor->Fetch());
        cursor.reset();
        QCOMPARE(openTransactions(), 0);
    }

    void failedCommitIsReportedAndStoresNothing()
    {
        xSQLOpen(QStringLiteral("create domain D_TEST_X as integer"), false);
        xSQLOpen(QStringLiteral("create table TEST_X (A D_TEST_X)"), false);
        xSQLOpen(QStringLiteral("insert into TEST_X values (null)"), false);
        TTransactionScope tx;
        newRow(1, QStringLiteral("a"));
        // The engine checks the existing row against the stricter domain only at the commit.
        xSQLOpen(QStringLiteral("alter domain D_TEST_X set not null"), false);
        QVERIFY_THROWS_EXCEPTION(TTalbreckException, tx.Commit());
        QCOMPARE(rowsSeenBy(nullptr), 0);
        QCOMPARE(openTransactions(), 0);

        // A connection closed inside the scope loses its changes, and the commit says so.
        TTransactionScope lost;
        newRow(2, QStringLiteral("b"));
        project->Disconnect();
        project->Connect();
        QVERIFY_THROWS_EXCEPTION(TTalbreckException, lost.Commit());
        QCOMPARE(rowsSeenBy(nullptr), 0);
        newRow(3, QStringLiteral("c")); // no scope holds the connection any more
        QCOMPARE(rowsSeenBy(other.get()), 1);
    }
};

QTEST_MAIN(TestTransaction)
#include "tst_transaction.moc"
