/* Address book: the club's business contacts (suppliers, customers and
   others) that the bookkeeping's documents name as their partner, with the
   code lists of contact types, regions and districts.

   Tables
     PU_KONTAKT_TYP   contact types (code list, user-extendable); type 1
                      "neurčen" is built in and taken when none is given.
     OD_KRAJ          the 14 regions (code list, IDs 1 to 14).
     OD_OKRES         the 77 districts with their region ID_Kraj (code list).
     OD_BANKA         the Czech banks by their four-digit code: ID is the code
                      itself (VARCHAR(4)), DisplayName the bank's name; built
                      in (System 1). Keyed by text, so not among the code lists
                      the settings window edits. A contact's Kod_Banka need not
                      be one of them (a code newer than the list is kept).
     PU_KONTAKT       a contact: name Jmeno, type ID_Kontakt_Typ, kind ID_Druh
                      ('dodavatel' supplier, 'odberatel' customer, 'neurcen'
                      not set, the default), district ID_Okres, address (Ulice,
                      CP, PSC, Mesto), IC (company number or birth number),
                      DIC, bank account Cislo_Uctu ("prefix-number") with the
                      bank code Kod_Banka, note. The account is stored as typed:
                      the windows check it and the user may keep it anyway.

   Procedures (arguments in order -> result columns)
     pu_kontakt_all (Hledat, ID_Kontakt_Typ, Druh) -> ID, Jmeno, DisplayName,
                      Adresa, ID_Kontakt_Typ, Kontakt_Typ, ID_Druh, Druh, IC, DIC,
                      Mesto: the text matches any part of the name or the town,
                      or the start of IC or DIC; a null type is any type; the kind
                      'dodavatel' or 'odberatel' also gives the 'neurcen' contacts
                      (a contact just made from a document's picker is offered
                      there), 'neurcen' only those, null or '' all.
     pu_kontakt_detail (Kontakt_ID) -> ID, Jmeno, DisplayName, ID_Kontakt_Typ,
                      Kontakt_Typ, ID_Druh, Druh, ID_Kraj, Kraj, ID_Okres, Okres,
                      Ulice, CP, PSC, Mesto, Adresa, IC, DIC, Cislo_Uctu,
                      Kod_Banka, Poznamka. A type or district deleted later is
                      still read under its name.
     pu_kontakt_new (Jmeno, Ulice, CP, Mesto, PSC, ID_Okres, Cislo_Uctu,
                     Kod_Banka, IC, DIC, ID_Kontakt_Typ, Poznamka, Druh)
                      -> ID_Kontakt, ID: note the town before the postcode.
     pu_kontakt_edit (ID, the same 13 values in the same order)
     PU_KONTAKT_ADRESA (Ulice, CP, PSC, Mesto) -> Adresa: "Ulice CP, PSC Mesto"
                      on one line, leaving out what is empty.
     PU_KONTAKT_DRUH (ID_Druh) -> Druh: the kind's shown name.
     PU_KONTAKT_KONTROLA (the 13 values) -> Druh, ID_Kontakt_Typ: the checks
                      every stored contact passes (a name, a known kind, type
                      and district, texts that fit) and the kind and type stored.
     PU_KONTAKT_CANDEL (ID) -> SMAZAT (1 = may be deleted), Duvod. Nothing
                      refers to a contact yet: the bookkeeping must extend this
                      procedure with every table that refers to a contact (the
                      bank, cash and invoice documents' ID_Kontakt, and any
                      later one), so that a contact in use is never deleted.
     pu_kontakt_del (ID): refused with the reason of PU_KONTAKT_CANDEL; a null
                      ID is nothing to do.
     od_okres_all (Kraj_ID, ID_Zahrnout = null) -> ID, DisplayName, ID_Kraj:
                      the active districts of a region (of every region for a
                      null one) and the district ID_Zahrnout even when deleted,
                      so that a stored district stays shown.

   Reports (seed rows at the end)
     frmAdresar       "Adresář": "Seznam kontaktů" (pu_adresar.zrs), data set
                      dsAdresar = the rows of pu_kontakt_all the list shows.
     frmAdresarDetail "Kontakt": "Karta kontaktu" (pu_kontakt.zrs), data set
                      dsKontakt = pu_kontakt_detail of the contact. */

CREATE TABLE PU_KONTAKT_TYP (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE GENERATOR GEN_PU_KONTAKT_TYP_ID;

CREATE TABLE OD_KRAJ (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE GENERATOR GEN_OD_KRAJ_ID;

CREATE TABLE OD_OKRES (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Kraj INTEGER NOT NULL REFERENCES OD_KRAJ (ID),
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE GENERATOR GEN_OD_OKRES_ID;

CREATE TABLE OD_BANKA (
  ID VARCHAR(4) NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL DEFAULT 1
);

CREATE TABLE PU_KONTAKT (
  ID D_ID NOT NULL PRIMARY KEY,
  Jmeno D_TEXT NOT NULL,
  ID_Kontakt_Typ INTEGER REFERENCES PU_KONTAKT_TYP (ID),
  ID_Druh VARCHAR(10) DEFAULT 'neurcen' NOT NULL CHECK (ID_Druh IN ('dodavatel', 'odberatel', 'neurcen')),
  ID_Okres INTEGER REFERENCES OD_OKRES (ID),
  Ulice D_NAME,
  CP VARCHAR(10),
  PSC VARCHAR(10),
  Mesto D_NAME,
  IC VARCHAR(20),
  DIC VARCHAR(20),
  Cislo_Uctu VARCHAR(30),
  Kod_Banka VARCHAR(4),
  Poznamka D_NOTE,
  Zmeneno TIMESTAMP
);

CREATE GENERATOR GEN_PU_KONTAKT_ID;

CREATE INDEX PU_KONTAKT_JMENO ON PU_KONTAKT (Jmeno);

SET TERM ^ ;

CREATE TRIGGER PU_KONTAKT_TYP_BI FOR PU_KONTAKT_TYP ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_KONTAKT_TYP_ID, 1);
END^

CREATE TRIGGER OD_KRAJ_BI FOR OD_KRAJ ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_OD_KRAJ_ID, 1);
END^

CREATE TRIGGER OD_OKRES_BI FOR OD_OKRES ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_OD_OKRES_ID, 1);
END^

CREATE TRIGGER PU_KONTAKT_BI FOR PU_KONTAKT ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_KONTAKT_ID, 1);
END^

/* The shown name of a kind. */
CREATE OR ALTER PROCEDURE PU_KONTAKT_DRUH (ID_Druh VARCHAR(10))
RETURNS (Druh VARCHAR(20))
AS
BEGIN
  Druh = DECODE(ID_Druh, 'dodavatel', 'dodavatel', 'odberatel', 'odběratel', 'neurcen', 'neurčen', ID_Druh);
  SUSPEND;
END^

/* The address on one line: "Ulice CP, PSC Mesto", leaving out what is empty. */
CREATE OR ALTER PROCEDURE PU_KONTAKT_ADRESA (Ulice VARCHAR(100), CP VARCHAR(10), PSC VARCHAR(10), Mesto VARCHAR(100))
RETURNS (Adresa VARCHAR(250))
AS
DECLARE VARIABLE obec VARCHAR(120);
BEGIN
  Adresa = TRIM(TRIM(COALESCE(Ulice, '')) || ' ' || TRIM(COALESCE(CP, '')));
  obec = TRIM(TRIM(COALESCE(PSC, '')) || ' ' || TRIM(COALESCE(Mesto, '')));
  IF (Adresa <> '' AND obec <> '') THEN
    Adresa = Adresa || ', ';
  Adresa = Adresa || obec;
  SUSPEND;
END^

/* Refuses a text longer than its field takes, naming the field. */
CREATE OR ALTER PROCEDURE PU_KONTAKT_DELKA (Hodnota VARCHAR(8000), Nejvyse INTEGER, Udaj VARCHAR(50))
AS
BEGIN
  IF (CHAR_LENGTH(Hodnota) > Nejvyse) THEN
    EXCEPTION TALBRECK_WARNING 'Údaj "' || Udaj || '" může mít nejvýše ' || Nejvyse || ' znaků, zadáno je '
      || CHAR_LENGTH(Hodnota) || '.';
END^

/* Texts are taken wider than their fields so that a long one is refused by
   name instead of failing in the engine. */
CREATE OR ALTER PROCEDURE PU_KONTAKT_KONTROLA (Jmeno VARCHAR(1000), Ulice VARCHAR(1000), CP VARCHAR(1000),
  Mesto VARCHAR(1000), PSC VARCHAR(1000), ID_Okres INTEGER, Cislo_Uctu VARCHAR(1000), Kod_Banka VARCHAR(1000),
  IC VARCHAR(1000), DIC VARCHAR(1000), ID_Kontakt_Typ INTEGER, Poznamka VARCHAR(8000), Druh VARCHAR(1000))
RETURNS (ID_Druh VARCHAR(10), ID_Typ INTEGER)
AS
BEGIN
  IF (TRIM(COALESCE(Jmeno, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Jméno kontaktu musí být vyplněno.';
  EXECUTE PROCEDURE PU_KONTAKT_DELKA(TRIM(:Jmeno), 255, 'Jméno');
  EXECUTE PROCEDURE PU_KONTAKT_DELKA(:Ulice, 100, 'Ulice');
  EXECUTE PROCEDURE PU_KONTAKT_DELKA(:CP, 10, 'ČP');
  EXECUTE PROCEDURE PU_KONTAKT_DELKA(:Mesto, 100, 'Obec/Město');
  EXECUTE PROCEDURE PU_KONTAKT_DELKA(:PSC, 10, 'PSČ');
  EXECUTE PROCEDURE PU_KONTAKT_DELKA(:Cislo_Uctu, 30, 'Číslo účtu');
  EXECUTE PROCEDURE PU_KONTAKT_DELKA(:Kod_Banka, 4, 'Kód banky');
  EXECUTE PROCEDURE PU_KONTAKT_DELKA(:IC, 20, 'IČ/RČ');
  EXECUTE PROCEDURE PU_KONTAKT_DELKA(:DIC, 20, 'DIČ');
  EXECUTE PROCEDURE PU_KONTAKT_DELKA(:Poznamka, 4000, 'Poznámka');
  ID_Druh = LOWER(TRIM(COALESCE(Druh, '')));
  IF (ID_Druh = '') THEN
    ID_Druh = 'neurcen';
  IF (ID_Druh NOT IN ('dodavatel', 'odberatel', 'neurcen')) THEN
    EXCEPTION TALBRECK_WARNING 'Neznámý druh kontaktu "' || TRIM(Druh) || '".';
  ID_Typ = COALESCE(ID_Kontakt_Typ, 1);
  IF (NOT EXISTS (SELECT 1 FROM PU_KONTAKT_TYP WHERE ID = :ID_Typ)) THEN
    EXCEPTION TALBRECK_WARNING 'Neznámý typ kontaktu.';
  IF (ID_Okres IS NOT NULL AND NOT EXISTS (SELECT 1 FROM OD_OKRES WHERE ID = :ID_Okres)) THEN
    EXCEPTION TALBRECK_WARNING 'Neznámý okres.';
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_kontakt_all (Hledat VARCHAR(255), Typ_ID INTEGER, Druh_Hledat VARCHAR(20))
RETURNS (ID INTEGER, Jmeno VARCHAR(255), DisplayName VARCHAR(255), Adresa VARCHAR(250), ID_Kontakt_Typ INTEGER,
         Kontakt_Typ VARCHAR(100), ID_Druh VARCHAR(10), Druh VARCHAR(20), IC VARCHAR(20), DIC VARCHAR(20),
         Mesto VARCHAR(100))
AS
DECLARE VARIABLE ulice VARCHAR(100);
DECLARE VARIABLE cp VARCHAR(10);
DECLARE VARIABLE psc VARCHAR(10);
BEGIN
  Hledat = TRIM(COALESCE(Hledat, ''));
  Druh_Hledat = LOWER(TRIM(COALESCE(Druh_Hledat, '')));
  FOR SELECT k.ID, k.Jmeno, k.ID_Kontakt_Typ, t.DisplayName, k.ID_Druh, k.IC, k.DIC, k.Ulice, k.CP, k.PSC, k.Mesto
      FROM PU_KONTAKT k LEFT JOIN PU_KONTAKT_TYP t ON t.ID = k.ID_Kontakt_Typ
      WHERE (:Typ_ID IS NULL OR k.ID_Kontakt_Typ = :Typ_ID)
        AND (:Druh_Hledat = '' OR k.ID_Druh = :Druh_Hledat
             OR (k.ID_Druh = 'neurcen' AND :Druh_Hledat IN ('dodavatel', 'odberatel')))
        AND (:Hledat = '' OR k.Jmeno COLLATE WIN_CZ_CI_AI CONTAINING :Hledat OR k.Mesto COLLATE WIN_CZ_CI_AI CONTAINING :Hledat
             OR k.IC STARTING WITH :Hledat OR k.DIC STARTING WITH :Hledat)
      ORDER BY k.Jmeno, k.ID
      INTO :ID, :Jmeno, :ID_Kontakt_Typ, :Kontakt_Typ, :ID_Druh, :IC, :DIC, :ulice, :cp, :psc, :Mesto DO
  BEGIN
    DisplayName = Jmeno;
    SELECT Adresa FROM PU_KONTAKT_ADRESA(:ulice, :cp, :psc, :Mesto) INTO :Adresa;
    SELECT Druh FROM PU_KONTAKT_DRUH(:ID_Druh) INTO :Druh;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE pu_kontakt_detail (Kontakt_ID INTEGER)
RETURNS (ID INTEGER, Jmeno VARCHAR(255), DisplayName VARCHAR(255), ID_Kontakt_Typ INTEGER, Kontakt_Typ VARCHAR(100),
         ID_Druh VARCHAR(10), Druh VARCHAR(20), ID_Kraj INTEGER, Kraj VARCHAR(100), ID_Okres INTEGER, Okres VARCHAR(100),
         Ulice VARCHAR(100), CP VARCHAR(10), PSC VARCHAR(10), Mesto VARCHAR(100), Adresa VARCHAR(250),
         IC VARCHAR(20), DIC VARCHAR(20), Cislo_Uctu VARCHAR(30), Kod_Banka VARCHAR(4), Poznamka VARCHAR(4000))
AS
BEGIN
  FOR SELECT k.ID, k.Jmeno, k.ID_Kontakt_Typ, t.DisplayName, k.ID_Druh, o.ID_Kraj, r.DisplayName, k.ID_Okres,
             o.DisplayName, k.Ulice, k.CP, k.PSC, k.Mesto, k.IC, k.DIC, k.Cislo_Uctu, k.Kod_Banka, k.Poznamka
      FROM PU_KONTAKT k
        LEFT JOIN PU_KONTAKT_TYP t ON t.ID = k.ID_Kontakt_Typ
        LEFT JOIN OD_OKRES o ON o.ID = k.ID_Okres
        LEFT JOIN OD_KRAJ r ON r.ID = o.ID_Kraj
      WHERE k.ID = :Kontakt_ID
      INTO :ID, :Jmeno, :ID_Kontakt_Typ, :Kontakt_Typ, :ID_Druh, :ID_Kraj, :Kraj, :ID_Okres,
           :Okres, :Ulice, :CP, :PSC, :Mesto, :IC, :DIC, :Cislo_Uctu, :Kod_Banka, :Poznamka DO
  BEGIN
    DisplayName = Jmeno;
    SELECT Adresa FROM PU_KONTAKT_ADRESA(:Ulice, :CP, :PSC, :Mesto) INTO :Adresa;
    SELECT Druh FROM PU_KONTAKT_DRUH(:ID_Druh) INTO :Druh;
    SUSPEND;
  END
END^

/* A new contact; the kind defaults to 'neurcen' and the type to 1 "neurčen". */
CREATE OR ALTER PROCEDURE pu_kontakt_new (Jmeno VARCHAR(1000), Ulice VARCHAR(1000), CP VARCHAR(1000),
  Mesto VARCHAR(1000), PSC VARCHAR(1000), ID_Okres INTEGER, Cislo_Uctu VARCHAR(1000), Kod_Banka VARCHAR(1000),
  IC VARCHAR(1000), DIC VARCHAR(1000), ID_Kontakt_Typ INTEGER, Poznamka VARCHAR(8000), Druh VARCHAR(1000))
RETURNS (ID_Kontakt INTEGER, ID INTEGER)
AS
DECLARE VARIABLE id_druh VARCHAR(10);
DECLARE VARIABLE id_typ INTEGER;
BEGIN
  SELECT ID_Druh, ID_Typ FROM PU_KONTAKT_KONTROLA(:Jmeno, :Ulice, :CP, :Mesto, :PSC, :ID_Okres, :Cislo_Uctu,
                                                  :Kod_Banka, :IC, :DIC, :ID_Kontakt_Typ, :Poznamka, :Druh)
    INTO :id_druh, :id_typ;
  ID_Kontakt = GEN_ID(GEN_PU_KONTAKT_ID, 1);
  ID = ID_Kontakt;
  INSERT INTO PU_KONTAKT (ID, Jmeno, ID_Kontakt_Typ, ID_Druh, ID_Okres, Ulice, CP, PSC, Mesto, IC, DIC,
                          Cislo_Uctu, Kod_Banka, Poznamka, Zmeneno)
  VALUES (:ID_Kontakt, TRIM(:Jmeno), :id_typ, :id_druh, :ID_Okres, :Ulice, :CP, :PSC, :Mesto, :IC, :DIC,
          :Cislo_Uctu, :Kod_Banka, :Poznamka, CURRENT_TIMESTAMP);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_kontakt_edit (ID INTEGER, Jmeno VARCHAR(1000), Ulice VARCHAR(1000), CP VARCHAR(1000),
  Mesto VARCHAR(1000), PSC VARCHAR(1000), ID_Okres INTEGER, Cislo_Uctu VARCHAR(1000), Kod_Banka VARCHAR(1000),
  IC VARCHAR(1000), DIC VARCHAR(1000), ID_Kontakt_Typ INTEGER, Poznamka VARCHAR(8000), Druh VARCHAR(1000))
AS
DECLARE VARIABLE id_druh VARCHAR(10);
DECLARE VARIABLE id_typ INTEGER;
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PU_KONTAKT WHERE ID = :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Kontakt již v adresáři není.';
  SELECT ID_Druh, ID_Typ FROM PU_KONTAKT_KONTROLA(:Jmeno, :Ulice, :CP, :Mesto, :PSC, :ID_Okres, :Cislo_Uctu,
                                                  :Kod_Banka, :IC, :DIC, :ID_Kontakt_Typ, :Poznamka, :Druh)
    INTO :id_druh, :id_typ;
  UPDATE PU_KONTAKT SET Jmeno = TRIM(:Jmeno), ID_Kontakt_Typ = :id_typ, ID_Druh = :id_druh, ID_Okres = :ID_Okres,
    Ulice = :Ulice, CP = :CP, PSC = :PSC, Mesto = :Mesto, IC = :IC, DIC = :DIC, Cislo_Uctu = :Cislo_Uctu,
    Kod_Banka = :Kod_Banka, Poznamka = :Poznamka, Zmeneno = CURRENT_TIMESTAMP
  WHERE ID = :ID;
END^

/* Whether a contact may be deleted, and why not. The bookkeeping adds here
   every table that refers to a contact. */
CREATE OR ALTER PROCEDURE PU_KONTAKT_CANDEL (ID INTEGER)
RETURNS (SMAZAT SMALLINT, Duvod VARCHAR(200))
AS
BEGIN
  SMAZAT = 1;
  Duvod = NULL;
  IF (NOT EXISTS (SELECT 1 FROM PU_KONTAKT WHERE ID = :ID)) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Kontakt již v adresáři není.';
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_kontakt_del (ID INTEGER)
AS
DECLARE VARIABLE smazat SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  SELECT SMAZAT, Duvod FROM PU_KONTAKT_CANDEL(:ID) INTO :smazat, :duvod;
  IF (smazat = 0) THEN
    EXCEPTION TALBRECK_WARNING duvod;
  DELETE FROM PU_KONTAKT WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE od_okres_all (Kraj_ID INTEGER, ID_Zahrnout INTEGER = NULL)
RETURNS (ID INTEGER, DisplayName VARCHAR(100), ID_Kraj INTEGER)
AS
BEGIN
  FOR SELECT ID, DisplayName, ID_Kraj FROM OD_OKRES
      WHERE (Aktivni = 1 AND (:Kraj_ID IS NULL OR ID_Kraj = :Kraj_ID)) OR ID = :ID_Zahrnout
      ORDER BY DisplayName, ID
      INTO :ID, :DisplayName, :ID_Kraj DO
    SUSPEND;
END^

SET TERM ; ^

/* Type 1 is the one taken when none is given. */
INSERT INTO PU_KONTAKT_TYP (ID, DisplayName, Aktivni, System) VALUES (1, 'neurčen', 1, 1);
INSERT INTO PU_KONTAKT_TYP (ID, DisplayName, Aktivni, System) VALUES (2, 'firma', 1, 1);
INSERT INTO PU_KONTAKT_TYP (ID, DisplayName, Aktivni, System) VALUES (3, 'fyzická osoba', 1, 1);
INSERT INTO PU_KONTAKT_TYP (ID, DisplayName, Aktivni, System) VALUES (4, 'spolek', 1, 1);
INSERT INTO PU_KONTAKT_TYP (ID, DisplayName, Aktivni, System) VALUES (5, 'úřad', 1, 1);
SET GENERATOR GEN_PU_KONTAKT_TYP_ID TO 5;

INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (1, 'Hlavní město Praha', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (2, 'Středočeský kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (3, 'Jihočeský kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (4, 'Plzeňský kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (5, 'Karlovarský kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (6, 'Ústecký kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (7, 'Liberecký kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (8, 'Královéhradecký kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (9, 'Pardubický kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (10, 'Kraj Vysočina', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (11, 'Jihomoravský kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (12, 'Olomoucký kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (13, 'Zlínský kraj', 1, 1);
INSERT INTO OD_KRAJ (ID, DisplayName, Aktivni, System) VALUES (14, 'Moravskoslezský kraj', 1, 1);
SET GENERATOR GEN_OD_KRAJ_ID TO 14;

INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (1, 'Hlavní město Praha', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Benešov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Beroun', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Kladno', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Kolín', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Kutná Hora', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Mělník', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Mladá Boleslav', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Nymburk', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Praha-východ', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Praha-západ', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Příbram', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (2, 'Rakovník', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (3, 'České Budějovice', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (3, 'Český Krumlov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (3, 'Jindřichův Hradec', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (3, 'Písek', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (3, 'Prachatice', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (3, 'Strakonice', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (3, 'Tábor', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (4, 'Domažlice', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (4, 'Klatovy', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (4, 'Plzeň-jih', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (4, 'Plzeň-město', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (4, 'Plzeň-sever', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (4, 'Rokycany', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (4, 'Tachov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (5, 'Cheb', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (5, 'Karlovy Vary', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (5, 'Sokolov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (6, 'Děčín', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (6, 'Chomutov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (6, 'Litoměřice', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (6, 'Louny', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (6, 'Most', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (6, 'Teplice', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (6, 'Ústí nad Labem', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (7, 'Česká Lípa', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (7, 'Jablonec nad Nisou', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (7, 'Liberec', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (7, 'Semily', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (8, 'Hradec Králové', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (8, 'Jičín', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (8, 'Náchod', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (8, 'Rychnov nad Kněžnou', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (8, 'Trutnov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (9, 'Chrudim', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (9, 'Pardubice', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (9, 'Svitavy', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (9, 'Ústí nad Orlicí', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (10, 'Havlíčkův Brod', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (10, 'Jihlava', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (10, 'Pelhřimov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (10, 'Třebíč', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (10, 'Žďár nad Sázavou', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (11, 'Blansko', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (11, 'Brno-město', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (11, 'Brno-venkov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (11, 'Břeclav', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (11, 'Hodonín', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (11, 'Vyškov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (11, 'Znojmo', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (12, 'Jeseník', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (12, 'Olomouc', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (12, 'Prostějov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (12, 'Přerov', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (12, 'Šumperk', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (13, 'Kroměříž', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (13, 'Uherské Hradiště', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (13, 'Vsetín', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (13, 'Zlín', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (14, 'Bruntál', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (14, 'Frýdek-Místek', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (14, 'Karviná', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (14, 'Nový Jičín', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (14, 'Opava', 1, 1);
INSERT INTO OD_OKRES (ID_Kraj, DisplayName, Aktivni, System) VALUES (14, 'Ostrava-město', 1, 1);

/* The Czech banks by their codes, as the central bank publishes them. */
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('0100', 'Komerční banka, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('0300', 'Československá obchodní banka, a. s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('0600', 'MONETA Money Bank, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('0710', 'Česká národní banka', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('0800', 'Česká spořitelna, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2010', 'Fio banka, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2020', 'MUFG Bank (Europe) N.V. Prague Branch', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2060', 'Citfin, spořitelní družstvo', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2070', 'TRINITY BANK a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2100', 'Hypoteční banka, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2200', 'Peněžní dům, spořitelní družstvo', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2220', 'Artesa, spořitelní družstvo', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2250', 'Banka CREDITAS a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2260', 'NEY spořitelní družstvo', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2275', 'Podnikatelská družstevní záložna', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2600', 'Citibank Europe plc, organizační složka', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('2700', 'UniCredit Bank Czech Republic and Slovakia, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('3030', 'Air Bank a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('3050', 'BNP Paribas Personal Finance SA, odštěpný závod', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('3060', 'PKO BP S.A., Czech Branch', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('3500', 'ING Bank N.V.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('4000', 'Max banka a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('4300', 'Národní rozvojová banka, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('5500', 'Raiffeisenbank a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('5800', 'J&T BANKA, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('6000', 'PPF banka a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('6100', 'Raiffeisenbank a.s. (dříve Equa bank a.s.)', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('6200', 'COMMERZBANK Aktiengesellschaft, pobočka Praha', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('6210', 'mBank S.A., organizační složka', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('6300', 'BNP Paribas S.A., pobočka Česká republika', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('6363', 'Partners Banka, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('6700', 'Všeobecná úverová banka a.s., pobočka Praha', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('6800', 'Sberbank CZ, a.s. v likvidaci', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('7910', 'Deutsche Bank Aktiengesellschaft Filiale Prag, organizační složka', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('7950', 'Raiffeisen stavební spořitelna a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('7960', 'ČSOB Stavební spořitelna, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('7970', 'MONETA Stavební Spořitelna, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('7990', 'Modrá pyramida stavební spořitelna, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8030', 'Volksbank Raiffeisenbank Nordoberpfalz eG pobočka Cheb', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8040', 'Oberbank AG pobočka Česká republika', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8060', 'Stavební spořitelna České spořitelny, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8090', 'Česká exportní banka, a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8150', 'HSBC Continental Europe, Czech Republic', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8190', 'Sparkasse Oberlausitz-Niederschlesien', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8198', 'FAS finance company s.r.o.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8199', 'MoneyPolo Europe s.r.o.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8200', 'PRIVAT BANK der Raiffeisenlandesbank Oberösterreich AG, pobočka Česká republika', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8220', 'Payment execution s.r.o.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8230', 'ABAPAY s.r.o.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8240', 'Družstevní záložna Kredit, v likvidaci', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8250', 'Bank of China (CEE) Ltd. Prague Branch', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8255', 'Bank of Communications Co., Ltd., Prague Branch odštěpný závod', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8265', 'Industrial and Commercial Bank of China Limited, Prague Branch, odštěpný závod', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8270', 'Fairplay Pay s.r.o.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8280', 'B-Efekt a.s.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8293', 'Mercurius partners s.r.o.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8299', 'BESTPAY s.r.o.', 1, 1);
INSERT INTO OD_BANKA (ID, DisplayName, Aktivni, System) VALUES ('8500', 'Multitude Bank p.l.c.', 1, 1);

/* The address book's system reports; the templates are in data/report. */
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmAdresar', 'Adresář');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmAdresar', 'Seznam kontaktů', 'ZUNO', 'Kontakty vybrané v adresáři: adresa, IČ, DIČ, typ a druh.', 'pu_adresar.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmAdresarDetail', 'Kontakt');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmAdresarDetail', 'Karta kontaktu', 'ZUNO', 'Všechny údaje kontaktu včetně bankovního spojení a poznámky.', 'pu_kontakt.zrs', 1);
