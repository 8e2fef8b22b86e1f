#include "TestEnv.h"

#include <QTest>

class Test_tst_bookkeeping_db : public DbTestCase
{
    Q_OBJECT
};

QTEST_MAIN(Test_tst_bookkeeping_db)
#include "tst_bookkeeping_db.moc"
