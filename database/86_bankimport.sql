/* Bank statements read from the bank's files: the movements already
   imported (so that a second import of the same file adds nothing) and the
   pairings the user turned down (never proposed again).

   BI_POHYB_ALL (Ucet VARCHAR(30)) RETURNS (Klic, ID_Doklad)
     The keys of the movements imported into the own account Ucet.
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
     payment entered by hand and booked by a document is only unlinked. */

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
  IF (TRIM(COALESCE(Klic, '')) = '' OR TRIM(COALESCE(Ucet, '')) = '') THEN
    EXCEPTION TALBRECK_ERROR 'Pohyb nemá účet ani označení.';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_ERROR 'Pohyb nemá datum.';
  ID_Doklad = NULL;
  IF (EXISTS (SELECT 1 FROM BI_POHYB WHERE Klic = :Klic)) THEN
  BEGIN
    Novy = 0;
    SUSPEND;
    EXIT;
  END
  SELECT ID_Doklad FROM pu_banka_new(:ID_Rada, :Popis, :ID_Ucet, :VS, :Datum, :Datum, NULL, :ID_Banka_Vypis) INTO :ID_Doklad;
  SELECT ID_Denik FROM PU_DENIK_NEW(:ID_Doklad, :ID_Anal_MD, :ID_Anal_D, NULL, ABS(:Castka), NULL, :Popis, 1, NULL) INTO :x;
  IF (Druh = 0) THEN
    SELECT ID FROM BI_PLATBA_NEW(:ID_Polozka, :Datum, :Uhrazeno, :ID_Doklad, 'Bankovní výpis') INTO :x;
  ELSE IF (Druh IN (1, 2)) THEN
    SELECT ID FROM pu_uhrada_new(:ID_Polozka, :ID_Doklad, :Uhrazeno) INTO :x;
  INSERT INTO BI_POHYB (ID, Klic, Ucet, ID_Pohyb, Datum, Castka, Protiucet, VS, KS, SS, Nazev, Zprava, ID_Doklad)
    VALUES (GEN_ID(GEN_BI_POHYB_ID, 1), :Klic, :Ucet, NULLIF(:ID_Pohyb, ''), :Datum, :Castka, NULLIF(:Protiucet, ''),
            NULLIF(:VS, ''), NULLIF(:KS, ''), NULLIF(:SS, ''), LEFT(:Nazev, 255), LEFT(:Zprava, 1000), :ID_Doklad);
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

SET TERM ; ^
