#include <QTest>

class TestSpd : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TestSpd)
#include "tst_spd.moc"
