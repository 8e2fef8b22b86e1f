// A database made by an earlier build of the same major version brought up
// to date by the shipped script (upgrade/proc.sql, made by zuno-mkproc): the
// tables, columns, indices, generators and triggers the scripts added since
// appear, new tables get their rows, nothing the database held changes, and
// the script runs again without a change.
#include "core/uException.h"
#include "db/uDB_FB.h"
#include "db/uDB_Script.h"
#include "db/uDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

void write(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

bool run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(program), p.readAllStandardError().constData());
        return false;
    }
    return true;
}

QStringList column(TDatabase& db, const QString& sql)
{
    QStringList out;
    auto q = xSQLOpen(sql, true, &db);
    while (q->Fetch())
        out << q->GetValue(0).toString().trimmed();
    return out;
}

// The first build's schema, and what a later build of the same version added.
const QByteArray kBefore = R"(CREATE TABLE CLEN (
  ID INTEGER NOT NULL PRIMARY KEY,
  Jmeno VARCHAR(40)
);
CREATE GENERATOR GEN_CLEN_ID;
INSERT INTO CLEN (ID, Jmeno) VALUES (1, 'Jan');
)";

const QByteArray kAfter = R"(/* the members */
CREATE TABLE CLEN (
  ID INTEGER NOT NULL PRIMARY KEY,
  Jmeno VARCHAR(40), -- the first name
  Rucne SMALLINT DEFAULT 0 NOT NULL,
  Poznamka VARCHAR(100)
);
CREATE GENERATOR GEN_CLEN_ID;
INSERT INTO CLEN (ID, Jmeno) VALUES (1, 'Jan');
CREATE TABLE DRUH (
  ID INTEGER NOT NULL PRIMARY KEY,
  Nazev VARCHAR(40) NOT NULL,
  CONSTRAINT DRUH_NAZEV UNIQUE (Nazev)
);
CREATE GENERATOR GEN_DRUH_ID;
CREATE INDEX CLEN_JMENO ON CLEN (Jmeno);
SET TERM ^ ;
CREATE TRIGGER DRUH_BI FOR DRUH ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_DRUH_ID, 1);
END^
SET TERM ; ^
INSERT INTO DRUH (Nazev) VALUES ('sportovec');
INSERT INTO DRUH (Nazev) VALUES ('trenér');
ALTER TABLE CLEN ADD ID_Druh INTEGER;
ALTER TABLE CLEN ADD CONSTRAINT CLEN_DRUH FOREIGN KEY (ID_Druh) REFERENCES DRUH (ID);
SET TERM ^ ;
CREATE OR ALTER PROCEDURE DRUH_ALL RETURNS (Nazev VARCHAR(40)) AS
BEGIN
  FOR SELECT Nazev FROM DRUH ORDER BY ID INTO :Nazev DO SUSPEND;
END^
CREATE TRIGGER CLEN_BI FOR CLEN ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CLEN_ID, 1);
END^
SET TERM ; ^
)";

} // namespace

class TestSchemaUpgrade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEarlierBuildsDatabaseGainsWhatWasAdded()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString before = dir.filePath(QStringLiteral("before.sql"));
        const QString after = dir.filePath(QStringLiteral("after.sql"));
        const QString procSql = dir.filePath(QStringLiteral("proc.sql"));
        const QString file = dir.filePath(QStringLiteral("oddil.fdb"));
        write(before, kBefore);
        write(after, kAfter);
        QVERIFY(run(QStringLiteral(ZUNO_MKDB), {file, before}));
        QVERIFY(run(QStringLiteral(ZUNO_MKPROC), {procSql, after}));

        TDatabase db;
        db.DatabaseName = file;
        db.Params << QStringLiteral("user_name=sysdba") << QStringLiteral("password=x") << QStringLiteral("lc_ctype=WIN1250")
                  << QStringLiteral("config=Providers=Engine12");
        db.Connect();
        xSQLOpen(QStringLiteral("insert into CLEN (ID, Jmeno) values (2, 'Eva')"), false, &db);
        for (int round = 0; round < 2; ++round) {
            try {
                ExecScriptFile(procSql, &db);
            } catch (const TTalbreckException& e) {
                QFAIL(qPrintable(QStringLiteral("round %1: %2").arg(round + 1).arg(e.Text())));
            }
            // What the database held stays; the new column has its default.
            QCOMPARE(column(db, QStringLiteral("select Jmeno || ':' || Rucne || ':' || coalesce(Poznamka, '-') from CLEN order by ID")),
                     (QStringList {QStringLiteral("Jan:0:-"), QStringLiteral("Eva:0:-")}));
            // The new table with its rows, once (their keys given by its trigger).
            QCOMPARE(column(db, QStringLiteral("select Nazev from DRUH_ALL")), (QStringList {QStringLiteral("sportovec"), QStringLiteral("trenér")}));
            QCOMPARE(column(db, QStringLiteral("select trim(rdb$index_name) from rdb$indices where rdb$index_name = 'CLEN_JMENO'")).size(), 1);
            QCOMPARE(column(db, QStringLiteral("select trim(rdb$generator_name) from rdb$generators where rdb$generator_name = 'GEN_DRUH_ID'")).size(), 1);
            QCOMPARE(column(db, QStringLiteral("select trim(rdb$constraint_name) from rdb$relation_constraints where rdb$constraint_name = 'CLEN_DRUH'")).size(),
                     1);
        }
        // The trigger works: a member without an ID gets one.
        xSQLOpen(QStringLiteral("set generator GEN_CLEN_ID to 10"), false, &db);
        xSQLOpen(QStringLiteral("insert into CLEN (Jmeno, ID_Druh) values ('Petr', 2)"), false, &db);
        QCOMPARE(column(db, QStringLiteral("select ID from CLEN where Jmeno = 'Petr'")), QStringList {QStringLiteral("11")});
    }
};

QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "tst_schemaupgrade.moc"
