/* Bank statements read from the bank's files: the movements already
   imported (so that a second import of the same file adds nothing) and the
   pairings the user turned down (never proposed again).

   BI_POHYB_ALL (Ucet VARCHAR(30)) RETURNS (Klic, ID_Doklad, ID_Pohyb, Datum, Castka, Protiucet, VS, KS, SS)
     The movements imported into the own account Ucet (both books: the tax
     records' keys begin "DE|").
   BI_POHYB_NOVY (Klic, Ucet, Datum) RETURNS (Novy), BI_POHYB_ZAZNAM (…)
     The checks of a movement to import and its record, for both books.
   BI_POHYB_IMPORT (Klic, Ucet, ID_Pohyb, Datum, Castka, Protiucet, VS, KS, SS, Nazev, Zprava,
                    ID_Ucet, ID_Rada, ID_Banka_Vypis, Popis, ID_Anal_MD, ID_Anal_D, Druh, ID_Polozka, Uhrazeno, Radek)
     RETURNS (ID_Doklad, Novy)
     Books a movement (Castka signed) as a bank document of the series
     ID_Rada (of the year of the movement's date) in the statement
     ID_Banka_Vypis of the book ID_Ucet with one line MD/D for Radek (the
     whole amount when NULL; the further lines of a split are added by
     PU_DENIK_NEW); pays Uhrazeno of what Druh and ID_Polozka name (see
     BI_POHYB_PLATI); records the movement. A key already recorded books
     nothing and gives Novy = 0. A movement without a date or key is refused.
   BI_POHYB_PLATI (ID_Doklad, ID_Radek, Druh, ID_Polozka, Datum, Castka)
     What a booked movement pays: a new fee payment, an invoice, a fee
     payment recorded before (linked, not paid again), or a returned payment
     (the receivable or invoice open again).
   BI_POHYB_PROPOJ (…, ID_Doklad, ID_PD_Radek) RETURNS (Novy)
     Records a movement booked by hand before the statement came, with its
     document or row; books nothing.
   BI_ZAPSANE_PLATBY (Od, Do_), BI_PREDPIS_ZAPLACENE, BI_VRATKA_PUVODNI (…)
     What the import compares a statement with: payments recorded from the
     account, receivables paid in full, the movement a returned payment
     gives back.
   BI_ODMITNUTO_ALL RETURNS (Klic, Druh, ID_Polozka)
   BI_ODMITNUTO_NEW (Klic, Druh, ID_Polozka)
     A pairing the user refused: the movement's key, the kind of the open
     item (0 fee receivable, 1 issued invoice, 2 received invoice) and its ID.
   BI_FA_OTEVRENE RETURNS (ID, ID_Agenda, CD, VS, Zbyva, Partner, Ucet)
     Issued and received invoices with a variable symbol and something left
     to pay, of every year; Ucet is the receivable (issued) or payable
     (received) account of the invoice's first line.

   A fee payment made by the import is deleted with its movement's document
   or row (triggers BI_PU_DOKLAD_BD, BI_PD_RADEK_BD) unless the other book
   holds it too: the movement is then no longer imported, and importing it
   again pays the receivable once. A payment entered by hand (or linked from
   the other book) is only unlinked.

   With the tax records instead of the bookkeeping:
   BI_POHYB_PD (Klic, Ucet, ID_Pohyb, Datum, Castka, Protiucet, VS, KS, SS, Nazev, Zprava,
                ID_Doklad, Popis, Typ, Rucne) RETURNS (ID_Doklad_Novy, ID_Radek, Novy)
     Writes a movement (Castka signed) as a row of the tax records: into the
     document ID_Doklad, or with none into a new document of the bank series
     of the movement's year; money in or out of the account ('ucet'), the
     kind Typ; records the movement (Rucne: its payments were recorded
     before). A key already recorded writes nothing and gives Novy = 0. A
     year the tax records do not have, or one without an active bank series,
     is refused.
   BI_PD_TYP_ALL RETURNS (ID, DisplayName)
     The active kinds of rows of the tax records by name. */

CREATE TABLE BI_POHYB (
  ID D_ID NOT NULL PRIMARY KEY,
  Klic VARCHAR(250) NOT NULL,
  Ucet VARCHAR(30) NOT NULL,
  ID_Pohyb VARCHAR(60),
  Datum DATE NOT NULL,
  Castka NUMERIC(18,4) NOT NULL,
  Protiucet VARCHAR(40),
  VS VARCHAR(10),
  KS VARCHAR(10),
  SS VARCHAR(10),
  Nazev VARCHAR(255),
  Zprava VARCHAR(1000),
  /* a movement whose bank document is deleted is no longer in the books:
     a later import brings it in again */
  ID_Doklad INTEGER REFERENCES PU_DOKLAD (ID) ON DELETE CASCADE,
  /* the same for a movement written into the tax records */
  ID_PD_Radek INTEGER REFERENCES PD_RADEK (ID) ON DELETE CASCADE,
  /* 1: the movement was linked to what was recorded before it came (a
     payment entered by hand, or brought in through the other book): its
     payments are not the import's and stay when its document goes */
  Rucne SMALLINT DEFAULT 0 NOT NULL,
  Importovano TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  CONSTRAINT BI_POHYB_KLIC UNIQUE (Klic)
);

CREATE GENERATOR GEN_BI_POHYB_ID;
CREATE INDEX BI_POHYB_UCET ON BI_POHYB (Ucet);

CREATE TABLE BI_ODMITNUTO (
  Klic VARCHAR(250) NOT NULL,
  Druh SMALLINT NOT NULL CHECK (Druh IN (0, 1, 2)),
  ID_Polozka INTEGER NOT NULL,
  PRIMARY KEY (Klic, Druh, ID_Polozka)
);

SET TERM ^ ;

CREATE OR ALTER PROCEDURE BI_POHYB_ALL (Ucet VARCHAR(30))
RETURNS (Klic VARCHAR(250), ID_Doklad INTEGER, ID_Pohyb VARCHAR(60), Datum DATE, Castka NUMERIC(18,4),
         Protiucet VARCHAR(40), VS VARCHAR(10), KS VARCHAR(10), SS VARCHAR(10))
AS
BEGIN
  FOR SELECT Klic, ID_Doklad, ID_Pohyb, Datum, Castka, Protiucet, VS, KS, SS FROM BI_POHYB WHERE Ucet = :Ucet
      INTO :Klic, :ID_Doklad, :ID_Pohyb, :Datum, :Castka, :Protiucet, :VS, :KS, :SS DO
    SUSPEND;
END^

/* Only a payment the import made goes with its movement's document; one
   entered by hand stays, unbooked (its link is set null). Before the delete,
   while the movement's record still names the document. */
CREATE TRIGGER BI_PU_DOKLAD_BD FOR PU_DOKLAD ACTIVE BEFORE DELETE POSITION 10 AS
BEGIN
  /* a payment the tax records' row of the same movement holds stays with it */
  IF (EXISTS (SELECT 1 FROM BI_POHYB WHERE ID_Doklad = OLD.ID AND Rucne = 0)) THEN
    DELETE FROM PR_PLATBA WHERE ID_PU_Doklad = OLD.ID AND ID_PD_Radek IS NULL;
END^

/* Whether a movement is new to the books: refuses one without its key,
   account or date; 0 when its key is recorded already. */
CREATE OR ALTER PROCEDURE BI_POHYB_NOVY (Klic VARCHAR(250), Ucet VARCHAR(30), Datum DATE)
RETURNS (Novy SMALLINT)
AS
BEGIN
  IF (TRIM(COALESCE(Klic, '')) = '' OR TRIM(COALESCE(Ucet, '')) = '') THEN
    EXCEPTION TALBRECK_ERROR 'Pohyb nemá účet ani označení.';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_ERROR 'Pohyb nemá datum.';
  Novy = IIF(EXISTS (SELECT 1 FROM BI_POHYB WHERE Klic = :Klic), 0, 1);
  SUSPEND;
END^

/* The record of an imported movement with what booked it: the bookkeeping's
   document or the tax records' row. */
CREATE OR ALTER PROCEDURE BI_POHYB_ZAZNAM (Klic VARCHAR(250), Ucet VARCHAR(30), ID_Pohyb VARCHAR(60), Datum DATE,
  Castka NUMERIC(18,4), Protiucet VARCHAR(40), VS VARCHAR(10), KS VARCHAR(10), SS VARCHAR(10), Nazev VARCHAR(1000),
  Zprava VARCHAR(4000), ID_Doklad INTEGER, ID_PD_Radek INTEGER, Rucne SMALLINT)
AS
BEGIN
  INSERT INTO BI_POHYB (ID, Klic, Ucet, ID_Pohyb, Datum, Castka, Protiucet, VS, KS, SS, Nazev, Zprava, ID_Doklad, ID_PD_Radek,
                        Rucne)
    VALUES (GEN_ID(GEN_BI_POHYB_ID, 1), :Klic, :Ucet, NULLIF(:ID_Pohyb, ''), :Datum, :Castka, NULLIF(:Protiucet, ''),
            NULLIF(:VS, ''), NULLIF(:KS, ''), NULLIF(:SS, ''), LEFT(:Nazev, 255), LEFT(:Zprava, 1000), :ID_Doklad, :ID_PD_Radek,
            COALESCE(:Rucne, 0));
END^

/* What a movement booked by the document ID_Doklad (bookkeeping) or the
   row ID_Radek (tax records) pays, by Druh:
     0  a new payment of the fee receivable ID_Polozka (Castka, positive)
     1, 2  the issued or received invoice ID_Polozka (bookkeeping only)
     3  the fee payment ID_Polozka recorded before (by hand, or brought in
        through the other book): linked to the document or row, not paid again
     4  a returned payment of the fee receivable ID_Polozka: a payment of
        minus Castka, so the receivable is open again
     5  a returned payment of an invoice: its payment ID_Polozka (PU_UHRADA)
        is removed, so the invoice is open again
   NULL pays nothing. */
CREATE OR ALTER PROCEDURE BI_POHYB_PLATI (ID_Doklad INTEGER, ID_Radek INTEGER, Druh SMALLINT, ID_Polozka INTEGER,
  Datum DATE, Castka NUMERIC(18,4))
AS
DECLARE VARIABLE x INTEGER;
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE radek INTEGER;
BEGIN
  IF (Druh IS NULL) THEN
    EXIT;
  IF (Druh = 0) THEN
  BEGIN
    SELECT ID FROM PR_PLATBA_INS(:ID_Polozka, :Datum, :Castka, 'B', 'Bankovní výpis') INTO :x;
    UPDATE PR_PLATBA SET ID_PU_Doklad = :ID_Doklad, ID_PD_Radek = :ID_Radek WHERE ID = :x;
  END
  ELSE IF (Druh IN (1, 2)) THEN
  BEGIN
    IF (ID_Doklad IS NULL) THEN
      EXCEPTION TALBRECK_WARNING 'Fakturu lze uhradit jen v účetnictví.';
    SELECT ID FROM pu_uhrada_new(:ID_Polozka, :ID_Doklad, :Castka) INTO :x;
  END
  ELSE IF (Druh = 3) THEN
  BEGIN
    doklad = NULL;
    radek = NULL;
    x = NULL;
    SELECT ID, ID_PU_Doklad, ID_PD_Radek FROM PR_PLATBA WHERE ID = :ID_Polozka INTO :x, :doklad, :radek;
    IF (x IS NULL) THEN
      EXCEPTION TALBRECK_WARNING 'Zapsaná platba příspěvku mezitím zmizela; načtěte výpis znovu.';
    IF ((ID_Doklad IS NOT NULL AND doklad IS NOT NULL AND doklad <> ID_Doklad)
        OR (ID_Radek IS NOT NULL AND radek IS NOT NULL AND radek <> ID_Radek)) THEN
      EXCEPTION TALBRECK_WARNING 'Zapsaná platba příspěvku už je zaúčtována jiným dokladem.';
    UPDATE PR_PLATBA SET ID_PU_Doklad = COALESCE(:ID_Doklad, ID_PU_Doklad), ID_PD_Radek = COALESCE(:ID_Radek, ID_PD_Radek)
      WHERE ID = :ID_Polozka;
  END
  ELSE IF (Druh = 4) THEN
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM PR_PREDPIS WHERE ID = :ID_Polozka)) THEN
      EXCEPTION TALBRECK_WARNING 'Předpis vrácené platby neexistuje.';
    INSERT INTO PR_PLATBA (ID, ID_Predpis, Datum, Castka, Zpusob, Poznamka, ID_PU_Doklad, ID_PD_Radek)
      VALUES (GEN_ID(GEN_PR_PLATBA_ID, 1), :ID_Polozka, :Datum, -ABS(:Castka), 'B', 'Vrácená platba (bankovní výpis)',
              :ID_Doklad, :ID_Radek);
  END
  ELSE IF (Druh = 5) THEN
    DELETE FROM PU_UHRADA WHERE ID = :ID_Polozka;
  ELSE
    EXCEPTION TALBRECK_ERROR 'Neznámý druh úhrady pohybu.';
END^

/* A movement that is in the books already, booked by hand before the
   statement came (its bank document or tax records' row): recorded with that
   document or row, nothing booked again. */
CREATE OR ALTER PROCEDURE BI_POHYB_PROPOJ (Klic VARCHAR(250), Ucet VARCHAR(30), ID_Pohyb VARCHAR(60), Datum DATE,
  Castka NUMERIC(18,4), Protiucet VARCHAR(40), VS VARCHAR(10), KS VARCHAR(10), SS VARCHAR(10), Nazev VARCHAR(1000),
  Zprava VARCHAR(4000), ID_Doklad INTEGER, ID_PD_Radek INTEGER)
RETURNS (Novy SMALLINT)
AS
BEGIN
  SELECT Novy FROM BI_POHYB_NOVY(:Klic, :Ucet, :Datum) INTO :Novy;
  IF (Novy = 0) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  IF (EXISTS (SELECT 1 FROM BI_POHYB WHERE (ID_Doklad = :ID_Doklad) OR (ID_PD_Radek = :ID_PD_Radek))) THEN
    EXCEPTION TALBRECK_WARNING 'Zapsaná platba už je spojena s jiným pohybem z výpisu.';
  IF (ID_Doklad IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID = :ID_Doklad)) THEN
    EXCEPTION TALBRECK_WARNING 'Doklad zapsané platby mezitím zmizel; načtěte výpis znovu.';
  IF (ID_PD_Radek IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PD_RADEK WHERE ID = :ID_PD_Radek)) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek zapsané platby mezitím zmizel; načtěte výpis znovu.';
  EXECUTE PROCEDURE BI_POHYB_ZAZNAM(:Klic, :Ucet, :ID_Pohyb, :Datum, :Castka, :Protiucet, :VS, :KS, :SS, :Nazev, :Zprava,
    :ID_Doklad, :ID_PD_Radek, 1);
  Novy = 1;
  SUSPEND;
END^

/* Payments recorded from the account around the dates Od – Do_ (a week
   either side): fee payments "na účet" (Druh 0, ID_Platba of PR_PLATBA) and
   invoice payments by a bank document (Druh 1 issued, 2 received, ID_Platba
   of PU_UHRADA), with the receivable or invoice, its symbol, the document
   and row that book them, and whether a movement from a statement is tied
   to that document (V_PU) or row (V_PD) already. */
CREATE OR ALTER PROCEDURE BI_ZAPSANE_PLATBY (Od DATE, Do_ DATE)
RETURNS (Druh SMALLINT, ID_Polozka INTEGER, ID_Platba INTEGER, VS VARCHAR(20), Datum DATE, Castka NUMERIC(18,4),
         ID_Doklad INTEGER, ID_PD_Radek INTEGER, V_PU SMALLINT, V_PD SMALLINT, Popis VARCHAR(300))
AS
BEGIN
  FOR SELECT 0, a.ID_Predpis, a.ID, p.VS, a.Datum, a.Castka, a.ID_PU_Doklad, a.ID_PD_Radek,
             IIF(EXISTS (SELECT 1 FROM BI_POHYB b WHERE b.ID_Doklad = a.ID_PU_Doklad), 1, 0),
             IIF(EXISTS (SELECT 1 FROM BI_POHYB b WHERE b.ID_PD_Radek = a.ID_PD_Radek), 1, 0),
             LEFT(p.Platce, 100) || ', VS ' || p.VS
      FROM PR_PLATBA a JOIN PR_PREDPIS p ON p.ID = a.ID_Predpis
      WHERE a.Zpusob = 'B' AND a.Castka > 0 AND a.Datum BETWEEN DATEADD(-7 DAY TO :Od) AND DATEADD(7 DAY TO :Do_)
      INTO :Druh, :ID_Polozka, :ID_Platba, :VS, :Datum, :Castka, :ID_Doklad, :ID_PD_Radek, :V_PU, :V_PD, :Popis DO
    SUSPEND;
  FOR SELECT IIF(f.ID_Agenda = 'FAV', 1, 2), f.ID, u.ID, f.VS, b.Datum_Plneni, u.Castka, b.ID,
             IIF(EXISTS (SELECT 1 FROM BI_POHYB x WHERE x.ID_Doklad = b.ID), 1, 0), f.CD
      FROM PU_UHRADA u
      JOIN PU_DOKLAD f ON f.ID = u.ID_Doklad_Hrazeny
      JOIN PU_DOKLAD b ON b.ID = u.ID_Doklad_Hradici
      WHERE f.ID_Agenda IN ('FAV', 'FAP') AND b.ID_Agenda IN ('BANKAP', 'BANKAV')
        AND b.Datum_Plneni BETWEEN DATEADD(-7 DAY TO :Od) AND DATEADD(7 DAY TO :Do_)
      INTO :Druh, :ID_Polozka, :ID_Platba, :VS, :Datum, :Castka, :ID_Doklad, :V_PU, :Popis DO
  BEGIN
    ID_PD_Radek = NULL;
    V_PD = 0;
    SUSPEND;
  END
END^

/* Fee receivables paid in full that carry a symbol: a further payment of
   one of them is likely paid twice. */
CREATE OR ALTER PROCEDURE BI_PREDPIS_ZAPLACENE
RETURNS (ID INTEGER, VS VARCHAR(10), Platce VARCHAR(100), Zaplaceno NUMERIC(18,4))
AS
DECLARE VARIABLE castka NUMERIC(18,4);
BEGIN
  FOR SELECT p.ID, p.VS, p.Platce, p.Castka, PR_UHRAZENO(p.ID)
      FROM PR_PREDPIS p WHERE p.Storno = 0 AND p.VS IS NOT NULL
      INTO :ID, :VS, :Platce, :castka, :Zaplaceno DO
    IF (Zaplaceno > 0 AND Zaplaceno >= castka) THEN
      SUSPEND;
END^

/* The movement a returned payment gives back: the latest movement recorded
   in the book (Ucet, with the key's prefix Predpona: '' bookkeeping, 'DE|' tax
   records) before Datum with the opposite amount, the same counter-account
   and symbol; its document or row, its line's accounts and what it paid
   (Druh 0 a fee payment, 1/2 an invoice payment; ID_Platba its payment,
   ID_Polozka the receivable or invoice), one row per payment (or one row
   with Druh NULL when it paid nothing). */
CREATE OR ALTER PROCEDURE BI_VRATKA_PUVODNI (Ucet VARCHAR(30), Predpona VARCHAR(10), Datum DATE, Castka NUMERIC(18,4),
  Protiucet VARCHAR(40), VS VARCHAR(10))
RETURNS (ID_Doklad INTEGER, ID_PD_Radek INTEGER, Ucet_MD VARCHAR(6), Ucet_D VARCHAR(6), Typ INTEGER, Druh SMALLINT,
         ID_Polozka INTEGER, ID_Platba INTEGER, Zaplaceno NUMERIC(18,4), Popis VARCHAR(300))
AS
DECLARE VARIABLE nic SMALLINT;
BEGIN
  ID_Doklad = NULL;
  ID_PD_Radek = NULL;
  SELECT FIRST 1 b.ID_Doklad, b.ID_PD_Radek FROM BI_POHYB b
    WHERE b.Ucet = :Ucet AND b.Castka = -:Castka AND b.Datum <= :Datum
      AND COALESCE(b.Protiucet, '') = COALESCE(NULLIF(:Protiucet, ''), '') AND COALESCE(b.VS, '') = COALESCE(NULLIF(:VS, ''), '')
      AND ((:Predpona = '' AND b.ID_Doklad IS NOT NULL) OR (:Predpona <> '' AND b.ID_PD_Radek IS NOT NULL))
    ORDER BY b.Datum DESC, b.ID DESC INTO :ID_Doklad, :ID_PD_Radek;
  IF (ID_Doklad IS NULL AND ID_PD_Radek IS NULL) THEN
    EXIT;
  Ucet_MD = NULL;
  Ucet_D = NULL;
  Typ = NULL;
  IF (ID_Doklad IS NOT NULL) THEN
    SELECT FIRST 1 m.Ucet, d.Ucet FROM PU_DENIK l JOIN PU_OSNOVA m ON m.ID = l.ID_Anal_MD JOIN PU_OSNOVA d ON d.ID = l.ID_Anal_D
      WHERE l.ID_Doklad = :ID_Doklad ORDER BY l.Poradi, l.ID INTO :Ucet_MD, :Ucet_D;
  ELSE
    SELECT ID_Radek_Typ FROM PD_RADEK WHERE ID = :ID_PD_Radek INTO :Typ;
  nic = 1;
  FOR SELECT 0, a.ID_Predpis, a.ID, a.Castka, p.Platce || ', VS ' || p.VS FROM PR_PLATBA a JOIN PR_PREDPIS p ON p.ID = a.ID_Predpis
      WHERE (:ID_Doklad IS NOT NULL AND a.ID_PU_Doklad = :ID_Doklad) OR (:ID_PD_Radek IS NOT NULL AND a.ID_PD_Radek = :ID_PD_Radek)
      INTO :Druh, :ID_Polozka, :ID_Platba, :Zaplaceno, :Popis DO
  BEGIN
    nic = 0;
    SUSPEND;
  END
  FOR SELECT IIF(f.ID_Agenda = 'FAV', 1, 2), f.ID, u.ID, u.Castka, f.CD FROM PU_UHRADA u JOIN PU_DOKLAD f ON f.ID = u.ID_Doklad_Hrazeny
      WHERE :ID_Doklad IS NOT NULL AND u.ID_Doklad_Hradici = :ID_Doklad
      INTO :Druh, :ID_Polozka, :ID_Platba, :Zaplaceno, :Popis DO
  BEGIN
    nic = 0;
    SUSPEND;
  END
  IF (nic = 1) THEN
  BEGIN
    Druh = NULL;
    ID_Polozka = NULL;
    ID_Platba = NULL;
    Zaplaceno = NULL;
    Popis = NULL;
    SUSPEND;
  END
END^

/* One movement into the books: its bank document with the line, the
   payment of what it pays, and the record of the movement. */
CREATE OR ALTER PROCEDURE BI_POHYB_IMPORT (Klic VARCHAR(250), Ucet VARCHAR(30), ID_Pohyb VARCHAR(60), Datum DATE,
  Castka NUMERIC(18,4), Protiucet VARCHAR(40), VS VARCHAR(10), KS VARCHAR(10), SS VARCHAR(10), Nazev VARCHAR(1000),
  Zprava VARCHAR(4000), ID_Ucet INTEGER, ID_Rada INTEGER, ID_Banka_Vypis INTEGER, Popis VARCHAR(255),
  ID_Anal_MD INTEGER, ID_Anal_D INTEGER, Druh SMALLINT, ID_Polozka INTEGER, Uhrazeno NUMERIC(18,4), Radek NUMERIC(18,4))
RETURNS (ID_Doklad INTEGER, Novy SMALLINT)
AS
DECLARE VARIABLE x INTEGER;
BEGIN
  ID_Doklad = NULL;
  SELECT Novy FROM BI_POHYB_NOVY(:Klic, :Ucet, :Datum) INTO :Novy;
  IF (Novy = 0) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  SELECT ID_Doklad FROM pu_banka_new(:ID_Rada, :Popis, :ID_Ucet, :VS, :Datum, :Datum, NULL, :ID_Banka_Vypis) INTO :ID_Doklad;
  SELECT ID_Denik FROM PU_DENIK_NEW(:ID_Doklad, :ID_Anal_MD, :ID_Anal_D, NULL, COALESCE(:Radek, ABS(:Castka)), NULL, :Popis, 1, NULL)
    INTO :x;
  EXECUTE PROCEDURE BI_POHYB_PLATI(:ID_Doklad, NULL, :Druh, :ID_Polozka, :Datum, :Uhrazeno);
  EXECUTE PROCEDURE BI_POHYB_ZAZNAM(:Klic, :Ucet, :ID_Pohyb, :Datum, :Castka, :Protiucet, :VS, :KS, :SS, :Nazev, :Zprava,
    :ID_Doklad, NULL, IIF(:Druh = 3, 1, 0));
  Novy = 1;
  SUSPEND;
END^

/* The series a movement of the year Rok is numbered in: the first active
   series of the agenda in that year. A year not founded or closed is
   refused with its reason. */
CREATE OR ALTER PROCEDURE BI_RADA (ID_Agenda VARCHAR(10), Rok INTEGER)
RETURNS (ID INTEGER)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok)) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || Rok || ' není založen; pohyby s datem v tomto roce nelze zaúčtovat. '
      || 'Založte jej, nebo pohyby toho roku vynechte.';
  IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok AND Zamek = 1)) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || Rok || ' je uzavřen; pohyby s datem v tomto roce do něj nelze zaúčtovat.';
  ID = NULL;
  SELECT FIRST 1 ID FROM PU_RADA WHERE ID_Rok = :Rok AND ID_Agenda = :ID_Agenda AND Aktivni = 1 ORDER BY DisplayName, ID INTO :ID;
  SUSPEND;
END^

/* The pre-assignment of the bank documents of the outgoing movements
   imported into the book of account Ucet, by counter-account, oldest first
   (the last one of a counter-account is the one used last). */
CREATE OR ALTER PROCEDURE BI_PREDKONTACE_PROTIUCTU (Ucet VARCHAR(30))
RETURNS (Protiucet VARCHAR(40), Predkontace VARCHAR(12))
AS
DECLARE VARIABLE doklad INTEGER;
BEGIN
  FOR SELECT b.Protiucet, b.ID_Doklad FROM BI_POHYB b
      WHERE b.Ucet = :Ucet AND b.Castka < 0 AND b.Protiucet IS NOT NULL AND b.ID_Doklad IS NOT NULL
      ORDER BY b.Datum, b.ID INTO :Protiucet, :doklad DO
  BEGIN
    Predkontace = NULL;
    SELECT FIRST 1 m.Ucet || d.Ucet FROM PU_DENIK l
      JOIN PU_OSNOVA m ON m.ID = l.ID_Anal_MD JOIN PU_OSNOVA d ON d.ID = l.ID_Anal_D
      WHERE l.ID_Doklad = :doklad ORDER BY l.Poradi, l.ID INTO :Predkontace;
    IF (Predkontace IS NOT NULL) THEN
      SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE BI_ODMITNUTO_ALL
RETURNS (Klic VARCHAR(250), Druh SMALLINT, ID_Polozka INTEGER)
AS
BEGIN
  FOR SELECT Klic, Druh, ID_Polozka FROM BI_ODMITNUTO INTO :Klic, :Druh, :ID_Polozka DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE BI_ODMITNUTO_NEW (Klic VARCHAR(250), Druh SMALLINT, ID_Polozka INTEGER)
AS
BEGIN
  UPDATE OR INSERT INTO BI_ODMITNUTO (Klic, Druh, ID_Polozka) VALUES (:Klic, :Druh, :ID_Polozka)
    MATCHING (Klic, Druh, ID_Polozka);
END^

CREATE OR ALTER PROCEDURE BI_FA_OTEVRENE
RETURNS (ID INTEGER, ID_Agenda VARCHAR(10), CD VARCHAR(100), VS VARCHAR(20), Zbyva NUMERIC(18,4), Partner VARCHAR(255),
         Ucet VARCHAR(6))
AS
DECLARE VARIABLE castka NUMERIC(18,4);
DECLARE VARIABLE uhrazeno NUMERIC(18,4);
BEGIN
  FOR SELECT d.ID, d.ID_Agenda, d.CD, d.VS, COALESCE(k.Jmeno, d.DisplayName),
             (SELECT COALESCE(SUM(l.Castka), 0) FROM PU_DENIK l WHERE l.ID_Doklad = d.ID),
             (SELECT COALESCE(SUM(u.Castka), 0) FROM PU_UHRADA u WHERE u.ID_Doklad_Hrazeny = d.ID)
      FROM PU_DOKLAD d
      LEFT JOIN PU_KONTAKT k ON k.ID = d.ID_Kontakt
      WHERE d.ID_Agenda IN ('FAV', 'FAP') AND d.VS IS NOT NULL
      INTO :ID, :ID_Agenda, :CD, :VS, :Partner, :castka, :uhrazeno DO
  BEGIN
    Zbyva = castka - uhrazeno;
    IF (Zbyva > 0) THEN
    BEGIN
      Ucet = NULL;
      SELECT FIRST 1 o.Ucet FROM PU_DENIK l
        JOIN PU_OSNOVA o ON o.ID = IIF(:ID_Agenda = 'FAV', l.ID_Anal_MD, l.ID_Anal_D)
        WHERE l.ID_Doklad = :ID ORDER BY l.Poradi, l.ID INTO :Ucet;
      SUSPEND;
    END
  END
END^

/* As for a document of the bookkeeping: only the payments of an imported
   movement go with its row, before the delete while the record names it. */
CREATE TRIGGER BI_PD_RADEK_BD FOR PD_RADEK ACTIVE BEFORE DELETE POSITION 10 AS
BEGIN
  IF (EXISTS (SELECT 1 FROM BI_POHYB WHERE ID_PD_Radek = OLD.ID AND Rucne = 0)) THEN
    DELETE FROM PR_PLATBA WHERE ID_PD_Radek = OLD.ID AND ID_PU_Doklad IS NULL;
END^

CREATE OR ALTER PROCEDURE BI_POHYB_PD (Klic VARCHAR(250), Ucet VARCHAR(30), ID_Pohyb VARCHAR(60), Datum DATE,
  Castka NUMERIC(18,4), Protiucet VARCHAR(40), VS VARCHAR(10), KS VARCHAR(10), SS VARCHAR(10), Nazev VARCHAR(1000),
  Zprava VARCHAR(4000), ID_Doklad INTEGER, Popis VARCHAR(255), Typ INTEGER, Rucne SMALLINT)
RETURNS (ID_Doklad_Novy INTEGER, ID_Radek INTEGER, Novy SMALLINT)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE rada INTEGER;
BEGIN
  ID_Doklad_Novy = ID_Doklad;
  ID_Radek = NULL;
  SELECT Novy FROM BI_POHYB_NOVY(:Klic, :Ucet, :Datum) INTO :Novy;
  IF (Novy = 0) THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  rok = EXTRACT(YEAR FROM Datum);
  IF (ID_Doklad IS NULL) THEN
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM PD_ROK WHERE ID = :rok)) THEN
      EXCEPTION TALBRECK_WARNING 'Rok ' || :rok || ' v daňové evidenci není založen.';
    SELECT FIRST 1 s.ID FROM PD_RADA s JOIN PD_ROK r ON r.ID_Skupina = s.ID_Skupina
      WHERE r.ID = :rok AND s.Aktivni = 1 AND s.Misto = 'ucet' ORDER BY s.ID INTO :rada;
    IF (rada IS NULL) THEN
      EXCEPTION TALBRECK_WARNING 'Rok ' || :rok || ' daňové evidence nemá řadu bankovních výpisů.';
  END
  SELECT ID_Doklad, ID_Radek FROM pd_radek_new(:ID_Doklad, :rada, :rok) INTO :ID_Doklad_Novy, :ID_Radek;
  EXECUTE PROCEDURE pd_radek_edit(:ID_Radek, :Datum, LEFT(:Popis, 255), IIF(:Castka > 0, 'ucet', NULL),
    IIF(:Castka > 0, NULL, 'ucet'), ABS(:Castka), 0, :Typ, NULL);
  EXECUTE PROCEDURE BI_POHYB_ZAZNAM(:Klic, :Ucet, :ID_Pohyb, :Datum, :Castka, :Protiucet, :VS, :KS, :SS, :Nazev, :Zprava,
    NULL, :ID_Radek, :Rucne);
  Novy = 1;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE BI_PD_TYP_ALL
RETURNS (ID INTEGER, DisplayName VARCHAR(100))
AS
BEGIN
  FOR SELECT ID, DisplayName FROM PD_RADEK_TYP WHERE Aktivni = 1 ORDER BY DisplayName INTO :ID, :DisplayName DO
    SUSPEND;
END^

SET TERM ; ^
