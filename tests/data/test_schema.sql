/* Objects only the tests' template database has. */

/* Exceptions numbered 4 to 7, so that a procedure can raise a number the
   program does not know. */
CREATE EXCEPTION TEST_EXC_4 'Test 4';
CREATE EXCEPTION TEST_EXC_5 'Test 5';
CREATE EXCEPTION TEST_EXC_6 'Test 6';
CREATE EXCEPTION TEST_EXC_7 'Test 7';

CREATE TABLE TEST_RADKY (
  ID INTEGER NOT NULL PRIMARY KEY,
  DisplayName VARCHAR(60),
  Castka NUMERIC(18,4),
  Datum DATE,
  Cas TIMESTAMP,
  Poznamka BLOB SUB_TYPE TEXT
);

SET TERM ^ ;

/* Raises the exception numbered N with the given message. */
CREATE OR ALTER PROCEDURE TEST_RAISE (N INTEGER, MSG VARCHAR(200))
AS
BEGIN
  IF (N = 1) THEN EXCEPTION TALBRECK_ERROR MSG;
  IF (N = 2) THEN EXCEPTION TALBRECK_INFO MSG;
  IF (N = 3) THEN EXCEPTION TALBRECK_WARNING MSG;
  IF (N = 7) THEN EXCEPTION TEST_EXC_7 MSG;
END^

/* N generated rows, for reading and for measuring. */
CREATE OR ALTER PROCEDURE TEST_ROWS (N INTEGER)
RETURNS (ID INTEGER, DisplayName VARCHAR(60), Castka NUMERIC(18,4), Datum DATE)
AS
BEGIN
  ID = 0;
  WHILE (ID < N) DO
  BEGIN
    ID = ID + 1;
    DisplayName = 'Řádek č. ' || ID;
    Castka = ID * 12.5;
    Datum = DATE '2009-01-01' + MOD(ID, 365);
    SUSPEND;
  END
END^

/* Echoes its arguments, so that the literals the program writes can be checked. */
CREATE OR ALTER PROCEDURE TEST_ECHO (T VARCHAR(200), I INTEGER, M NUMERIC(18,4), D DATE, B SMALLINT)
RETURNS (T_OUT VARCHAR(200), I_OUT INTEGER, M_OUT NUMERIC(18,4), D_OUT DATE, B_OUT SMALLINT, T_NULL SMALLINT)
AS
BEGIN
  T_OUT = T;
  I_OUT = I;
  M_OUT = M;
  D_OUT = D;
  B_OUT = B;
  T_NULL = IIF(T IS NULL, 1, 0);
  SUSPEND;
END^

/* Stores one row of TEST_RADKY, for calls that must succeed together. */
CREATE OR ALTER PROCEDURE TEST_RADEK_NEW (ID INTEGER, DisplayName VARCHAR(60))
AS
BEGIN
  INSERT INTO TEST_RADKY (ID, DisplayName) VALUES (:ID, :DisplayName);
END^

SET TERM ; ^

SET TERM ^ ;

/* Founds the open current bookkeeping year Rok with a small chart, one
   series per agenda and two grants; the first call also brings a cash and
   a bank book with opening balances, two pre-assignments and a cost centre. */
CREATE OR ALTER PROCEDURE TEST_PU_ZALOZ (Rok INTEGER)
AS
DECLARE VARIABLE yy VARCHAR(2);
BEGIN
  yy = RIGHT(CAST(Rok AS VARCHAR(4)), 2);
  UPDATE PU_ROK SET Aktualni = 0 WHERE Aktualni = 1;
  INSERT INTO PU_ROK (ID, Aktualni, Zamek) VALUES (:Rok, 1, 0);

  INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName)
    SELECT :Rok, ID, '000', DisplayName FROM PU_SYNT
    WHERE Synt IN ('211', '221', '311', '321', '501', '518', '602', '684', '691', '901');
  INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName) SELECT :Rok, ID, '001', 'Pokladna' FROM PU_SYNT WHERE Synt = '211';
  INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName) SELECT :Rok, ID, '001', 'Bankovní účet' FROM PU_SYNT WHERE Synt = '221';
  INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName) SELECT :Rok, ID, '001', 'Odběratelé' FROM PU_SYNT WHERE Synt = '311';
  INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName) SELECT :Rok, ID, '001', 'Dodavatelé' FROM PU_SYNT WHERE Synt = '321';
  INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName) SELECT :Rok, ID, '001', 'Spotřeba materiálu' FROM PU_SYNT WHERE Synt = '501';
  INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName) SELECT :Rok, ID, '001', 'Ostatní služby' FROM PU_SYNT WHERE Synt = '518';
  INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName) SELECT :Rok, ID, '001', 'Tržby z prodeje služeb' FROM PU_SYNT WHERE Synt = '602';
  INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName) SELECT :Rok, ID, '001', 'Členské příspěvky' FROM PU_SYNT WHERE Synt = '684';
  INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName) SELECT :Rok, ID, '001', 'Provozní dotace' FROM PU_SYNT WHERE Synt = '691';

  IF (NOT EXISTS (SELECT 1 FROM PU_UCET)) THEN
  BEGIN
    INSERT INTO PU_UCET (Typ, DisplayName, Ucet, Pocatek) VALUES ('P', 'Pokladna', '211001', 1000);
    INSERT INTO PU_UCET (Typ, DisplayName, Ucet, Predcisli, Cislo_Uctu, Kod_Banka, Pocatek)
      VALUES ('B', 'Běžný účet', '221001', '', '2000123456', '0800', 20000);
    INSERT INTO PU_PREDKONTACE (ID_Agenda, DisplayName, Ucet_MD, Ucet_D) VALUES ('POKLADNAV', 'Nákup materiálu', '501001', '211001');
    INSERT INTO PU_PREDKONTACE (ID_Agenda, DisplayName, Ucet_MD, Ucet_D) VALUES ('POKLADNAP', 'Členské příspěvky', '211001', '684001');
    INSERT INTO PU_STREDISKO (DisplayName, Aktivni, System) VALUES ('Oddíl mládeže', 1, 0);
  END

  INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'FAV', 'FAV' || :yy, 'FV{YY}{CCCC}');
  INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'FAP', 'FAP' || :yy, 'FP{YY}{CCCC}');
  INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'BANKAP', 'BP' || :yy, 'BP{YY}-{CCC}');
  INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'BANKAV', 'BV' || :yy, 'BV{YY}-{CCC}');
  INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'POKLADNAP', 'PP' || :yy, 'PP{YY}-{CCC}');
  INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'POKLADNAV', 'PV' || :yy, 'PV{YY}-{CCC}');
  INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'INTDOKLAD', 'ID' || :yy, 'ID{YY}-{CCC}');

  INSERT INTO PU_DOTACE (DisplayName, Datum, Aktivni) VALUES ('Dotace města ' || :Rok, CAST(:Rok || '-03-01' AS DATE), 1);
  INSERT INTO PU_DOTACE (DisplayName, Datum, Aktivni) VALUES ('Dotace kraje ' || :Rok, CAST(:Rok || '-04-15' AS DATE), 1);
END^

SET TERM ; ^

SET TERM ^ ;

/* N journal lines in the year Rok (founded by TEST_PU_ZALOZ), five to an
   internal document, spread over the year and the fixture's analytic
   accounts: for measuring the year's lists, statements and closing. */
CREATE OR ALTER PROCEDURE TEST_PU_RADKY (Rok INTEGER, N INTEGER)
AS
DECLARE VARIABLE i INTEGER;
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE rada INTEGER;
DECLARE VARIABLE pocet INTEGER;
DECLARE VARIABLE md INTEGER;
DECLARE VARIABLE d INTEGER;
DECLARE VARIABLE datum DATE;
BEGIN
  SELECT MIN(ID) FROM PU_RADA WHERE ID_Rok = :Rok AND ID_Agenda = 'INTDOKLAD' INTO :rada;
  SELECT COUNT(*) FROM PU_OSNOVA WHERE ID_Rok = :Rok AND Anal <> '000' INTO :pocet;
  i = 0;
  WHILE (i < N) DO
  BEGIN
    datum = CAST(:Rok || '-01-01' AS DATE) + MOD(i / 5, 365);
    IF (MOD(i, 5) = 0) THEN
    BEGIN
      doklad = GEN_ID(GEN_PU_DOKLAD_ID, 1);
      INSERT INTO PU_DOKLAD (ID, ID_Agenda, ID_Rada, ID_Rok, Cislo, CD, DisplayName, Datum_Vystaveni, Datum_Plneni)
        VALUES (:doklad, 'INTDOKLAD', :rada, :Rok, :i / 5 + 1000000, 'T' || :i, 'Test', :datum, :datum);
    END
    SELECT ID FROM PU_OSNOVA WHERE ID_Rok = :Rok AND Anal <> '000' ORDER BY Ucet ROWS (MOD(:i, :pocet) + 1) TO (MOD(:i, :pocet) + 1) INTO :md;
    SELECT ID FROM PU_OSNOVA WHERE ID_Rok = :Rok AND Anal <> '000' ORDER BY Ucet ROWS (MOD(:i * 7 + 3, :pocet) + 1) TO (MOD(:i * 7 + 3, :pocet) + 1) INTO :d;
    IF (md = d) THEN
      SELECT ID FROM PU_OSNOVA WHERE ID_Rok = :Rok AND Anal <> '000' AND ID <> :md ORDER BY Ucet ROWS 1 INTO :d;
    INSERT INTO PU_DENIK (ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, Popis)
      VALUES (:doklad, MOD(:i, 5), :md, :d, :datum, MOD(:i * 37, 100000) / 100.0 + 1, 'Řádek ' || :i);
    i = i + 1;
  END
END^

SET TERM ; ^
