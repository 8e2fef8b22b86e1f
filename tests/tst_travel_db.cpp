#include "TestEnv.h"

#include <QTest>

class Test_tst_travel_db : public DbTestCase
{
    Q_OBJECT
};

QTEST_MAIN(Test_tst_travel_db)
#include "tst_travel_db.moc"
