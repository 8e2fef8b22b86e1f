/* Bookkeeping cash and bank documents, and the bank statements that group
   the bank documents. The shared headers are in 81_bookkeeping_documents.sql. */

SET TERM ^ ;

CREATE OR ALTER PROCEDURE pu_pokladna_detail (ID INTEGER)
RETURNS (ID_Agenda VARCHAR(10), CD VARCHAR(100), DisplayName VARCHAR(255), ID_Ucet INTEGER,
         Datum_Vystaveni DATE, Datum_Plneni DATE, ZAMEK SMALLINT, ID_Kontakt INTEGER)
AS
BEGIN
  FOR SELECT ID_Agenda, CD, DisplayName, ID_Ucet, Datum_Vystaveni, Datum_Plneni, ID_Kontakt
      FROM PU_DOKLAD WHERE ID = :ID
      INTO :ID_Agenda, :CD, :DisplayName, :ID_Ucet, :Datum_Vystaveni, :Datum_Plneni, :ID_Kontakt DO
  BEGIN
    SELECT ZAMEK FROM PU_DOKLAD_ZAMEK(:ID) INTO :ZAMEK;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE pu_pokladna_new (ID_Rada INTEGER, DisplayName VARCHAR(1000), ID_Ucet INTEGER,
  Datum_Vystaveni DATE, Datum_Plneni DATE, ID_Kontakt INTEGER)
RETURNS (ID_Doklad INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE cislo INTEGER;
DECLARE VARIABLE cd VARCHAR(100);
BEGIN
  ID_Kontakt = IIF(ID_Kontakt > 0, ID_Kontakt, NULL);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA('P', :ID_Ucet, :ID_Kontakt, NULL, NULL, :DisplayName, NULL);
  SELECT ID_Rok, ID_Agenda, Cislo, CD FROM PU_RADA_CISLO(:ID_Rada, 'POKLADNAP', 'POKLADNAV')
    INTO :rok, :agenda, :cislo, :cd;
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  ID_Doklad = GEN_ID(GEN_PU_DOKLAD_ID, 1);
  INSERT INTO PU_DOKLAD (ID, ID_Agenda, ID_Rada, ID_Rok, Cislo, CD, DisplayName, ID_Ucet, Datum_Vystaveni,
                         Datum_Plneni, ID_Kontakt)
    VALUES (:ID_Doklad, :agenda, :ID_Rada, :rok, :cislo, :cd, :DisplayName, :ID_Ucet, :Datum_Vystaveni,
            :Datum_Plneni, :ID_Kontakt);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_pokladna_edit (ID INTEGER, DisplayName VARCHAR(1000), ID_Ucet INTEGER,
  Datum_Vystaveni DATE, Datum_Plneni DATE, ID_Kontakt INTEGER)
AS
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE rok INTEGER;
BEGIN
  ID_Kontakt = IIF(ID_Kontakt > 0, ID_Kontakt, NULL);
  SELECT ID_Agenda, ID_Rok FROM PU_DOKLAD_AGENDA(:ID, 'POKLADNAP', 'POKLADNAV') INTO :agenda, :rok;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA('P', :ID_Ucet, :ID_Kontakt, NULL, NULL, :DisplayName, NULL);
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  UPDATE PU_DOKLAD SET DisplayName = :DisplayName, ID_Ucet = :ID_Ucet, Datum_Vystaveni = :Datum_Vystaveni,
      Datum_Plneni = :Datum_Plneni, ID_Kontakt = :ID_Kontakt
    WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE pu_pokladna_del (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_AGENDA_DEL(:ID, 'POKLADNAP', 'POKLADNAV');
END^

CREATE OR ALTER PROCEDURE PU_POKLADNA_ALL (Rok INTEGER, Hledat VARCHAR(255), Agenda VARCHAR(10))
RETURNS (ID_Doklad INTEGER, id_agenda VARCHAR(10), CD VARCHAR(100), datum_vystaveni DATE, datum_plneni DATE,
         castka NUMERIC(18,4), displayname VARCHAR(255), kontakt VARCHAR(255))
AS
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  Hledat = TRIM(COALESCE(Hledat, ''));
  FOR SELECT d.ID, d.ID_Agenda, d.CD, d.Datum_Vystaveni, d.Datum_Plneni,
             (SELECT COALESCE(SUM(l.Castka), 0) FROM PU_DENIK l WHERE l.ID_Doklad = d.ID),
             d.DisplayName, k.Jmeno
      FROM PU_DOKLAD d
      LEFT JOIN PU_KONTAKT k ON k.ID = d.ID_Kontakt
      WHERE d.ID_Rok = :Rok
        AND ((:Agenda IS NULL AND d.ID_Agenda IN ('POKLADNAP', 'POKLADNAV')) OR d.ID_Agenda = :Agenda)
        AND (:Hledat = '' OR d.DisplayName CONTAINING :Hledat OR d.CD CONTAINING :Hledat)
      ORDER BY d.Datum_Plneni, d.ID
      INTO :ID_Doklad, :id_agenda, :CD, :datum_vystaveni, :datum_plneni, :castka, :displayname, :kontakt DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_banka_detail (ID INTEGER)
RETURNS (ID_Agenda VARCHAR(10), CD VARCHAR(100), DisplayName VARCHAR(255), ID_Ucet INTEGER, VS VARCHAR(20),
         Datum_Vystaveni DATE, Datum_Plneni DATE, ID_BANKA_VYPIS INTEGER, ZAMEK SMALLINT, ID_Kontakt INTEGER)
AS
BEGIN
  FOR SELECT ID_Agenda, CD, DisplayName, ID_Ucet, VS, Datum_Vystaveni, Datum_Plneni, ID_Banka_Vypis, ID_Kontakt
      FROM PU_DOKLAD WHERE ID = :ID
      INTO :ID_Agenda, :CD, :DisplayName, :ID_Ucet, :VS, :Datum_Vystaveni, :Datum_Plneni, :ID_BANKA_VYPIS,
           :ID_Kontakt DO
  BEGIN
    SELECT ZAMEK FROM PU_DOKLAD_ZAMEK(:ID) INTO :ZAMEK;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE pu_banka_new (ID_Rada INTEGER, DisplayName VARCHAR(1000), ID_Ucet INTEGER,
  VS VARCHAR(100), Datum_Vystaveni DATE, Datum_Plneni DATE, ID_Kontakt INTEGER, ID_Banka_Vypis INTEGER)
RETURNS (ID_Doklad INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE cislo INTEGER;
DECLARE VARIABLE cd VARCHAR(100);
BEGIN
  ID_Kontakt = IIF(ID_Kontakt > 0, ID_Kontakt, NULL);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA('B', :ID_Ucet, :ID_Kontakt, :ID_Banka_Vypis, NULL, :DisplayName, :VS);
  SELECT ID_Rok, ID_Agenda, Cislo, CD FROM PU_RADA_CISLO(:ID_Rada, 'BANKAP', 'BANKAV')
    INTO :rok, :agenda, :cislo, :cd;
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  ID_Doklad = GEN_ID(GEN_PU_DOKLAD_ID, 1);
  INSERT INTO PU_DOKLAD (ID, ID_Agenda, ID_Rada, ID_Rok, Cislo, CD, DisplayName, ID_Ucet, VS, Datum_Vystaveni,
                         Datum_Plneni, ID_Kontakt, ID_Banka_Vypis)
    VALUES (:ID_Doklad, :agenda, :ID_Rada, :rok, :cislo, :cd, :DisplayName, :ID_Ucet, NULLIF(:VS, ''),
            :Datum_Vystaveni, :Datum_Plneni, :ID_Kontakt, :ID_Banka_Vypis);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_banka_edit (ID INTEGER, DisplayName VARCHAR(1000), ID_Ucet INTEGER,
  VS VARCHAR(100), Datum_Vystaveni DATE, Datum_Plneni DATE, ID_Kontakt INTEGER, ID_Banka_Vypis INTEGER)
AS
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE rok INTEGER;
BEGIN
  ID_Kontakt = IIF(ID_Kontakt > 0, ID_Kontakt, NULL);
  SELECT ID_Agenda, ID_Rok FROM PU_DOKLAD_AGENDA(:ID, 'BANKAP', 'BANKAV') INTO :agenda, :rok;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA('B', :ID_Ucet, :ID_Kontakt, :ID_Banka_Vypis, NULL, :DisplayName, :VS);
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  UPDATE PU_DOKLAD SET DisplayName = :DisplayName, ID_Ucet = :ID_Ucet, VS = NULLIF(:VS, ''),
      Datum_Vystaveni = :Datum_Vystaveni, Datum_Plneni = :Datum_Plneni, ID_Kontakt = :ID_Kontakt,
      ID_Banka_Vypis = :ID_Banka_Vypis
    WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE pu_banka_del (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_AGENDA_DEL(:ID, 'BANKAP', 'BANKAV');
END^

CREATE OR ALTER PROCEDURE PU_BANKA_ALL (Rok INTEGER, ID_Banka_Vypis INTEGER, Hledat VARCHAR(255), Agenda VARCHAR(10))
RETURNS (ID_Doklad INTEGER, id_agenda VARCHAR(10), CD VARCHAR(100), datum_vystaveni DATE, datum_plneni DATE,
         castka NUMERIC(18,4), banka_vypis VARCHAR(100), displayname VARCHAR(255), kontakt VARCHAR(255))
AS
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  Hledat = TRIM(COALESCE(Hledat, ''));
  FOR SELECT d.ID, d.ID_Agenda, d.CD, d.Datum_Vystaveni, d.Datum_Plneni,
             (SELECT COALESCE(SUM(l.Castka), 0) FROM PU_DENIK l WHERE l.ID_Doklad = d.ID),
             v.DisplayName, d.DisplayName, k.Jmeno
      FROM PU_DOKLAD d
      LEFT JOIN PU_KONTAKT k ON k.ID = d.ID_Kontakt
      LEFT JOIN PU_BANKA_VYPIS v ON v.ID = d.ID_Banka_Vypis
      WHERE d.ID_Rok = :Rok
        AND ((:Agenda IS NULL AND d.ID_Agenda IN ('BANKAP', 'BANKAV')) OR d.ID_Agenda = :Agenda)
        AND (:ID_Banka_Vypis IS NULL OR d.ID_Banka_Vypis = :ID_Banka_Vypis)
        AND (:Hledat = '' OR d.DisplayName CONTAINING :Hledat OR d.CD CONTAINING :Hledat
             OR d.VS CONTAINING :Hledat)
      ORDER BY d.Datum_Plneni, d.ID
      INTO :ID_Doklad, :id_agenda, :CD, :datum_vystaveni, :datum_plneni, :castka, :banka_vypis, :displayname,
           :kontakt DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_ALL (ID_Ucet_ INTEGER)
RETURNS (ID INTEGER, ID_Ucet INTEGER, Datum DATE, DisplayName VARCHAR(100), Aktualni SMALLINT)
AS
BEGIN
  FOR SELECT ID, ID_Ucet, Datum, DisplayName, Aktualni FROM PU_BANKA_VYPIS
      WHERE :ID_Ucet_ IS NULL OR ID_Ucet = :ID_Ucet_
      ORDER BY Datum, ID
      INTO :ID, :ID_Ucet, :Datum, :DisplayName, :Aktualni DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_DETAIL (ID_ INTEGER)
RETURNS (ID INTEGER, ID_Ucet INTEGER, DisplayName VARCHAR(100), Datum DATE, Aktualni SMALLINT)
AS
BEGIN
  FOR SELECT ID, ID_Ucet, DisplayName, Datum, Aktualni FROM PU_BANKA_VYPIS WHERE ID = :ID_
      INTO :ID, :ID_Ucet, :DisplayName, :Datum, :Aktualni DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_NEW (ID_Ucet INTEGER, DisplayName VARCHAR(1000), Datum DATE)
RETURNS (ID INTEGER)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PU_UCET WHERE ID = :ID_Ucet AND Typ = 'B')) THEN
    EXCEPTION TALBRECK_WARNING 'Výpis lze založit jen k bankovnímu účtu.';
  IF (TRIM(COALESCE(DisplayName, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte jméno výpisu.';
  IF (CHAR_LENGTH(DisplayName) > 100) THEN
    EXCEPTION TALBRECK_WARNING 'Jméno výpisu je delší než 100 znaků.';
  ID = GEN_ID(GEN_PU_BANKA_VYPIS_ID, 1);
  INSERT INTO PU_BANKA_VYPIS (ID, ID_Ucet, DisplayName, Datum, Aktualni)
    VALUES (:ID, :ID_Ucet, TRIM(:DisplayName), :Datum, 0);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_EDIT (ID INTEGER, DisplayName VARCHAR(1000), Datum DATE)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PU_BANKA_VYPIS WHERE ID = :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Bankovní výpis neexistuje.';
  IF (TRIM(COALESCE(DisplayName, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte jméno výpisu.';
  IF (CHAR_LENGTH(DisplayName) > 100) THEN
    EXCEPTION TALBRECK_WARNING 'Jméno výpisu je delší než 100 znaků.';
  UPDATE PU_BANKA_VYPIS SET DisplayName = TRIM(:DisplayName), Datum = :Datum WHERE ID = :ID;
END^

/* Makes the statement the one current statement of its bank book. */
CREATE OR ALTER PROCEDURE pu_banka_vypis_aktualni (ID INTEGER)
AS
DECLARE VARIABLE kniha INTEGER;
BEGIN
  kniha = NULL;
  SELECT ID_Ucet FROM PU_BANKA_VYPIS WHERE ID = :ID INTO :kniha;
  IF (kniha IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Bankovní výpis neexistuje.';
  UPDATE PU_BANKA_VYPIS SET Aktualni = IIF(ID = :ID, 1, 0)
    WHERE ID_Ucet = :kniha AND (Aktualni = 1 OR ID = :ID);
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_CANDEL (ID INTEGER)
RETURNS (smazat SMALLINT, Duvod VARCHAR(200))
AS
BEGIN
  smazat = 1;
  Duvod = NULL;
  IF (NOT EXISTS (SELECT 1 FROM PU_BANKA_VYPIS WHERE ID = :ID)) THEN
  BEGIN
    smazat = 0;
    Duvod = 'Bankovní výpis neexistuje.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID_Banka_Vypis = :ID)) THEN
  BEGIN
    smazat = 0;
    Duvod = 'Výpis nelze smazat, jsou v něm zapsané bankovní doklady.';
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_DEL (ID INTEGER)
AS
DECLARE VARIABLE smazat SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM PU_BANKA_VYPIS WHERE ID = :ID)) THEN EXIT;
  SELECT smazat, Duvod FROM PU_BANKA_VYPIS_CANDEL(:ID) INTO :smazat, :duvod;
  IF (smazat = 0) THEN
    EXCEPTION TALBRECK_WARNING duvod;
  DELETE FROM PU_BANKA_VYPIS WHERE ID = :ID;
END^

SET TERM ; ^
