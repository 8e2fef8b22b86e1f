/* Bank statements read from the bank's files: the movements already
   imported (so that a second import of the same file adds nothing) and the
   pairings the user turned down (never proposed again).

   BI_POHYB_ALL (Ucet VARCHAR(30)) RETURNS (Klic, ID_Doklad)
     The keys of the movements imported into the own account Ucet.
   BI_POHYB_NOVY (Klic, Ucet, Datum) RETURNS (Novy), BI_POHYB_ZAZNAM (…)
     The checks of a movement to import and its record, for both books.
   BI_POHYB_IMPORT (Klic, Ucet, ID_Pohyb, Datum, Castka, Protiucet, VS, KS, SS, Nazev, Zprava,
                    ID_Ucet, ID_Rada, ID_Banka_Vypis, Popis, ID_Anal_MD, ID_Anal_D, Druh, ID_Polozka, Uhrazeno)
     RETURNS (ID_Doklad, Novy)
     Books a movement (Castka signed) as a bank document of the series
     ID_Rada in the statement ID_Banka_Vypis of the book ID_Ucet with one
     line MD/D for its amount; pays Uhrazeno of the fee receivable (Druh 0)
     or the invoice (Druh 1 issued, 2 received) ID_Polozka; records the
     movement. A key already recorded books nothing and gives Novy = 0. A
     movement without a date or key is refused.
   BI_ODMITNUTO_ALL RETURNS (Klic, Druh, ID_Polozka)
   BI_ODMITNUTO_NEW (Klic, Druh, ID_Polozka)
     A pairing the user refused: the movement's key, the kind of the open
     item (0 fee receivable, 1 issued invoice, 2 received invoice) and its ID.
   BI_FA_OTEVRENE RETURNS (ID, ID_Agenda, CD, VS, Zbyva, Partner, Ucet)
     Issued and received invoices with a variable symbol and something left
     to pay, of every year; Ucet is the receivable (issued) or payable
     (received) account of the invoice's first line.
   BI_PLATBA_NEW (ID_Predpis, Datum, Castka, ID_Doklad, Poznamka) RETURNS (ID)
     A fee receivable's payment from the account (PR_PLATBA_INS), booked by
     the bank document ID_Doklad. Deleting that document deletes the
     payment with it (trigger BI_PU_DOKLAD_BD): the movement is then no
     longer imported, and importing it again pays the receivable once. A
     payment entered by hand and booked by a document is only unlinked.

   With the tax records instead of the bookkeeping:
   BI_POHYB_PD (Klic, Ucet, ID_Pohyb, Datum, Castka, Protiucet, VS, KS, SS, Nazev, Zprava,
                ID_Doklad, Popis, Typ) RETURNS (ID_Doklad_Novy, ID_Radek, Novy)
     Writes a movement (Castka signed) as a row of the tax records: into the
     document ID_Doklad, or with none into a new document of the bank series
     of the movement's year; money in or out of the account ('ucet'), the
     kind Typ; records the movement. A key already recorded writes nothing
     and gives Novy = 0. A year the tax records do not have, or one without
     an active bank series, is refused.
   BI_PLATBA_PD_NEW (ID_Predpis, Datum, Castka, ID_Radek, Poznamka) RETURNS (ID)
     A fee receivable's payment from the account, linked to the row ID_Radek
     of the tax records. Deleting the row of an imported movement deletes
     the payment with it (trigger BI_PD_RADEK_BD) and the record of the
     movement (cascade); a payment entered by hand is only unlinked.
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
RETURNS (Klic VARCHAR(250), ID_Doklad INTEGER)
AS
BEGIN
  FOR SELECT Klic, ID_Doklad FROM BI_POHYB WHERE Ucet = :Ucet INTO :Klic, :ID_Doklad DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE BI_PLATBA_NEW (ID_Predpis INTEGER, Datum DATE, Castka NUMERIC(18,4), ID_Doklad INTEGER,
  Poznamka VARCHAR(255))
RETURNS (ID INTEGER)
AS
BEGIN
  SELECT ID FROM PR_PLATBA_INS(:ID_Predpis, :Datum, :Castka, 'B', :Poznamka) INTO :ID;
  UPDATE PR_PLATBA SET ID_PU_Doklad = :ID_Doklad WHERE ID = :ID;
  SUSPEND;
END^

/* Only a payment the import made goes with its movement's document; one
   entered by hand stays, unbooked (its link is set null). Before the delete,
   while the movement's record still names the document. */
CREATE TRIGGER BI_PU_DOKLAD_BD FOR PU_DOKLAD ACTIVE BEFORE DELETE POSITION 10 AS
BEGIN
  IF (EXISTS (SELECT 1 FROM BI_POHYB WHERE ID_Doklad = OLD.ID)) THEN
    DELETE FROM PR_PLATBA WHERE ID_PU_Doklad = OLD.ID;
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
  Zprava VARCHAR(4000), ID_Doklad INTEGER, ID_PD_Radek INTEGER)
AS
BEGIN
  INSERT INTO BI_POHYB (ID, Klic, Ucet, ID_Pohyb, Datum, Castka, Protiucet, VS, KS, SS, Nazev, Zprava, ID_Doklad, ID_PD_Radek)
    VALUES (GEN_ID(GEN_BI_POHYB_ID, 1), :Klic, :Ucet, NULLIF(:ID_Pohyb, ''), :Datum, :Castka, NULLIF(:Protiucet, ''),
            NULLIF(:VS, ''), NULLIF(:KS, ''), NULLIF(:SS, ''), LEFT(:Nazev, 255), LEFT(:Zprava, 1000), :ID_Doklad, :ID_PD_Radek);
END^

/* One movement into the books: its bank document with the line, the
   payment of what it pays, and the record of the movement. */
CREATE OR ALTER PROCEDURE BI_POHYB_IMPORT (Klic VARCHAR(250), Ucet VARCHAR(30), ID_Pohyb VARCHAR(60), Datum DATE,
  Castka NUMERIC(18,4), Protiucet VARCHAR(40), VS VARCHAR(10), KS VARCHAR(10), SS VARCHAR(10), Nazev VARCHAR(1000),
  Zprava VARCHAR(4000), ID_Ucet INTEGER, ID_Rada INTEGER, ID_Banka_Vypis INTEGER, Popis VARCHAR(255),
  ID_Anal_MD INTEGER, ID_Anal_D INTEGER, Druh SMALLINT, ID_Polozka INTEGER, Uhrazeno NUMERIC(18,4))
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
  SELECT ID_Denik FROM PU_DENIK_NEW(:ID_Doklad, :ID_Anal_MD, :ID_Anal_D, NULL, ABS(:Castka), NULL, :Popis, 1, NULL) INTO :x;
  IF (Druh = 0) THEN
    SELECT ID FROM BI_PLATBA_NEW(:ID_Polozka, :Datum, :Uhrazeno, :ID_Doklad, 'Bankovní výpis') INTO :x;
  ELSE IF (Druh IN (1, 2)) THEN
    SELECT ID FROM pu_uhrada_new(:ID_Polozka, :ID_Doklad, :Uhrazeno) INTO :x;
  EXECUTE PROCEDURE BI_POHYB_ZAZNAM(:Klic, :Ucet, :ID_Pohyb, :Datum, :Castka, :Protiucet, :VS, :KS, :SS, :Nazev, :Zprava,
    :ID_Doklad, NULL);
  Novy = 1;
  SUSPEND;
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

CREATE OR ALTER PROCEDURE BI_PLATBA_PD_NEW (ID_Predpis INTEGER, Datum DATE, Castka NUMERIC(18,4), ID_Radek INTEGER,
  Poznamka VARCHAR(255))
RETURNS (ID INTEGER)
AS
BEGIN
  SELECT ID FROM PR_PLATBA_INS(:ID_Predpis, :Datum, :Castka, 'B', :Poznamka) INTO :ID;
  UPDATE PR_PLATBA SET ID_PD_Radek = :ID_Radek WHERE ID = :ID;
  SUSPEND;
END^

/* As for a document of the bookkeeping: only the payments of an imported
   movement go with its row, before the delete while the record names it. */
CREATE TRIGGER BI_PD_RADEK_BD FOR PD_RADEK ACTIVE BEFORE DELETE POSITION 10 AS
BEGIN
  IF (EXISTS (SELECT 1 FROM BI_POHYB WHERE ID_PD_Radek = OLD.ID)) THEN
    DELETE FROM PR_PLATBA WHERE ID_PD_Radek = OLD.ID;
END^

CREATE OR ALTER PROCEDURE BI_POHYB_PD (Klic VARCHAR(250), Ucet VARCHAR(30), ID_Pohyb VARCHAR(60), Datum DATE,
  Castka NUMERIC(18,4), Protiucet VARCHAR(40), VS VARCHAR(10), KS VARCHAR(10), SS VARCHAR(10), Nazev VARCHAR(1000),
  Zprava VARCHAR(4000), ID_Doklad INTEGER, Popis VARCHAR(255), Typ INTEGER)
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
    NULL, :ID_Radek);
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
