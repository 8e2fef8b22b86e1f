#include "TestEnv.h"

#include <QTest>

class Test_tst_payments : public DbTestCase
{
    Q_OBJECT
};

QTEST_MAIN(Test_tst_payments)
#include "tst_payments.moc"
