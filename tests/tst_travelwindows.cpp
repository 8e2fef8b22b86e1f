#include "TestEnv.h"

#include <QTest>

class Test_tst_travelwindows : public DbTestCase
{
    Q_OBJECT
};

QTEST_MAIN(Test_tst_travelwindows)
#include "tst_travelwindows.moc"
