/* Consents: what a person has agreed to, each with the day it was given and
   the day it was withdrawn. Two kinds are built in (publishing photographs,
   e-mail with the club's news); the club adds its own in the settings'
   code lists. A fee request is no news: it is sent whatever the consents.

   Tables
     CL_SOUHLAS_DRUH  the kinds of consent (code list, user-extendable); Kod
                      names the built-in ones the program itself obeys:
                      'fotky' (publishing photographs), 'novinky' (e-mail
                      with news). A club's own kind has no Kod.
     CL_SOUHLAS       a person's consent of a kind: Udelen the day given,
                      Odvolan the day withdrawn (null: in force). A consent
                      holds on a day D when Udelen <= D and (Odvolan is null
                      or Odvolan > D): from the day of its withdrawal it no
                      longer holds.

   Procedures (arguments in order -> result columns)
     CL_SOUHLAS_DRUH_ALL (ID_Zahrnout) -> ID, Kod, DisplayName, System: the
                      active kinds, built-in first, and the kind ID_Zahrnout
                      even when deleted; registers the code list for the
                      settings window where an upgrade left it out.
     CL_SOUHLAS_DRUH_KOD (Kod) -> ID: the built-in kind of the code.
     CL_SOUHLAS_ALL (Clen_ID, Dnes) -> ID_Druh, Kod, Druh, Udelen, Odvolan,
                      Plati: every active kind with the person's dates (null
                      when none), and any deleted kind the person has dates
                      of; Plati 1 when the consent holds on Dnes.
     CL_SOUHLAS_EDIT (Clen_ID, Druh_ID, Udelen, Odvolan): stores the dates;
                      both null forget the consent; a withdrawal without a
                      day given, or before it, is refused.
     CL_SOUHLAS_PLATI (Druh_ID, Dnes) -> ID_Clen: the people whose consent of
                      the kind holds on Dnes (the member list's filter, the
                      photo export, the news e-mail).
     CL_NOVINKY_ODESLANI_NEW (Clen_ID, Cas, Adresa, Predmet, Odeslano,
                      Vysledek): one news e-mail to a person, as the server
                      answered (kept for the person's record).

   CL_NOVINKY_ODESLANI holds the news e-mails sent: to whom, when, the
   address, the subject and the result. */

CREATE TABLE CL_SOUHLAS_DRUH (
  ID D_ID NOT NULL PRIMARY KEY,
  Kod VARCHAR(20),
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE GENERATOR GEN_CL_SOUHLAS_DRUH_ID;

CREATE TABLE CL_SOUHLAS (
  ID_Clen INTEGER NOT NULL REFERENCES CL_CLEN (ID) ON DELETE CASCADE,
  ID_Druh INTEGER NOT NULL REFERENCES CL_SOUHLAS_DRUH (ID),
  Udelen DATE,
  Odvolan DATE,
  Zmeneno TIMESTAMP,
  PRIMARY KEY (ID_Clen, ID_Druh)
);

CREATE TABLE CL_NOVINKY_ODESLANI (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Clen INTEGER NOT NULL REFERENCES CL_CLEN (ID) ON DELETE CASCADE,
  Cas TIMESTAMP NOT NULL,
  Adresa D_NAME,
  Predmet D_TEXT,
  Odeslano D_BOOL,
  Vysledek D_TEXT
);

CREATE GENERATOR GEN_CL_NOVINKY_ODESLANI_ID;

CREATE INDEX CL_NOVINKY_ODESLANI_CLEN ON CL_NOVINKY_ODESLANI (ID_Clen);

SET TERM ^ ;

CREATE TRIGGER CL_NOVINKY_ODESLANI_BI FOR CL_NOVINKY_ODESLANI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CL_NOVINKY_ODESLANI_ID, 1);
END^

/* An anonymised person ("Anonymizováno #ID") keeps no address in the log of news e-mails. */
CREATE TRIGGER CL_CLEN_ANONYM_NOVINKY FOR CL_CLEN ACTIVE AFTER UPDATE POSITION 30 AS
BEGIN
  IF (NEW.Prijmeni = 'Anonymizováno #' || NEW.ID AND OLD.Prijmeni IS DISTINCT FROM NEW.Prijmeni) THEN
    UPDATE CL_NOVINKY_ODESLANI SET Adresa = NULL WHERE ID_Clen = NEW.ID;
END^

CREATE TRIGGER CL_SOUHLAS_DRUH_BI FOR CL_SOUHLAS_DRUH ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CL_SOUHLAS_DRUH_ID, 1);
END^

CREATE OR ALTER PROCEDURE CL_SOUHLAS_DRUH_ALL (ID_Zahrnout INTEGER)
RETURNS (ID INTEGER, Kod VARCHAR(20), DisplayName VARCHAR(100), System SMALLINT)
AS
BEGIN
  /* A database brought up to date from an earlier build got the table but
     not its row among the code lists the settings window edits (the
     upgrade leaves the rows of a table it had): the first reading adds it. */
  IF (NOT EXISTS (SELECT 1 FROM OD_CISELNIK WHERE ID = 'CL_SOUHLAS_DRUH')) THEN
    INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('CL_SOUHLAS_DRUH', 'Druhy souhlasů členů', 1, 1);
  FOR SELECT ID, Kod, DisplayName, COALESCE(System, 0) FROM CL_SOUHLAS_DRUH
      WHERE Aktivni = 1 OR ID = :ID_Zahrnout
      ORDER BY IIF(Kod IS NULL, 1, 0), DisplayName COLLATE PXW_CSY, ID
      INTO :ID, :Kod, :DisplayName, :System DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE CL_SOUHLAS_DRUH_KOD (Kod_ VARCHAR(20))
RETURNS (ID INTEGER)
AS
BEGIN
  ID = NULL;
  SELECT FIRST 1 ID FROM CL_SOUHLAS_DRUH WHERE Kod = :Kod_ ORDER BY ID INTO :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE CL_SOUHLAS_ALL (Clen_ID INTEGER, Dnes DATE)
RETURNS (ID_Druh INTEGER, Kod VARCHAR(20), Druh VARCHAR(100), Udelen DATE, Odvolan DATE, Plati SMALLINT)
AS
BEGIN
  FOR SELECT d.ID, d.Kod, d.DisplayName, s.Udelen, s.Odvolan
      FROM CL_SOUHLAS_DRUH d LEFT JOIN CL_SOUHLAS s ON s.ID_Druh = d.ID AND s.ID_Clen = :Clen_ID
      WHERE d.Aktivni = 1 OR s.ID_Clen IS NOT NULL
      ORDER BY IIF(d.Kod IS NULL, 1, 0), d.DisplayName COLLATE PXW_CSY, d.ID
      INTO :ID_Druh, :Kod, :Druh, :Udelen, :Odvolan DO
  BEGIN
    Plati = IIF(Udelen IS NOT NULL AND Udelen <= :Dnes AND (Odvolan IS NULL OR Odvolan > :Dnes), 1, 0);
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE CL_SOUHLAS_EDIT (Clen_ID INTEGER, Druh_ID INTEGER, Udelen DATE, Odvolan DATE)
AS
DECLARE nazev VARCHAR(100);
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM CL_CLEN WHERE ID = :Clen_ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Člen již v evidenci není.';
  SELECT DisplayName FROM CL_SOUHLAS_DRUH WHERE ID = :Druh_ID INTO :nazev;
  IF (nazev IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Takový druh souhlasu není.';
  IF (Udelen IS NULL AND Odvolan IS NULL) THEN
  BEGIN
    DELETE FROM CL_SOUHLAS WHERE ID_Clen = :Clen_ID AND ID_Druh = :Druh_ID;
    EXIT;
  END
  IF (Udelen IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Souhlas „' || nazev || '“ má datum odvolání, ale ne datum udělení. Zadejte, kdy byl udělen.';
  IF (Odvolan < Udelen) THEN
    EXCEPTION TALBRECK_WARNING 'Souhlas „' || nazev || '“ nemohl být odvolán ' || (SELECT Text FROM CL_DATUM_TEXT(:Odvolan))
      || ', před svým udělením ' || (SELECT Text FROM CL_DATUM_TEXT(:Udelen)) || '.';
  UPDATE OR INSERT INTO CL_SOUHLAS (ID_Clen, ID_Druh, Udelen, Odvolan, Zmeneno)
    VALUES (:Clen_ID, :Druh_ID, :Udelen, :Odvolan, CURRENT_TIMESTAMP)
    MATCHING (ID_Clen, ID_Druh);
END^

CREATE OR ALTER PROCEDURE CL_SOUHLAS_PLATI (Druh_ID INTEGER, Dnes DATE)
RETURNS (ID_Clen INTEGER)
AS
BEGIN
  FOR SELECT ID_Clen FROM CL_SOUHLAS
      WHERE ID_Druh = :Druh_ID AND Udelen <= :Dnes AND (Odvolan IS NULL OR Odvolan > :Dnes)
      INTO :ID_Clen DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE CL_NOVINKY_ODESLANI_NEW (Clen_ID INTEGER, Cas TIMESTAMP, Adresa VARCHAR(100), Predmet VARCHAR(255),
  Odeslano SMALLINT, Vysledek VARCHAR(255))
AS
BEGIN
  INSERT INTO CL_NOVINKY_ODESLANI (ID_Clen, Cas, Adresa, Predmet, Odeslano, Vysledek)
    VALUES (:Clen_ID, :Cas, LEFT(:Adresa, 100), LEFT(:Predmet, 255), :Odeslano, LEFT(:Vysledek, 255));
END^

SET TERM ; ^

INSERT INTO CL_SOUHLAS_DRUH (Kod, DisplayName, Aktivni, System) VALUES ('fotky', 'Zveřejnění fotografií', 1, 1);
INSERT INTO CL_SOUHLAS_DRUH (Kod, DisplayName, Aktivni, System) VALUES ('novinky', 'E-mail s novinkami oddílu', 1, 1);

INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('CL_SOUHLAS_DRUH', 'Druhy souhlasů členů', 1, 1);
