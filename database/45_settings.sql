/* What the settings window and the organisation's profile read besides the
   settings table: the register of the code lists the user keeps, the fields
   of activity, the tourist-club regions and the inventory-number series of
   the property register.

   Tables
     OD_CISELNIK      the code lists the user keeps in the settings window: ID
                      is the table's name, DisplayName the list's caption.
                      Every table registered here has an integer ID filled by
                      its before-insert trigger, DisplayName, System (1 = built
                      into the program, never shown there) and Aktivni (default
                      1; 0 = deleted, restored through the undelete window). A
                      code list with text IDs (OD_BANKA, CL_KATEGORIE,
                      OD_KCTOBLAST, ...) is never registered: a new item could
                      not get an ID. A module that brings such a list
                      registers it in its own script.
     OD_ZAMERENI      fields of activity offered by the profile (code list).
     OD_KCTOBLAST     the tourist-club regions (code list with text IDs).
     MJ_RADA_INVCISLO the inventory-number series of the property register:
                      FORMAT with the symbols {C} {CC} {CCC} {CCCC} (the item's
                      number on 1 to 4 places), {MM} (month), {YY} and {YYYY}
                      (year); Posledni the last number given. Series 1 is the
                      one the settings window edits.

   Procedures (arguments in order -> result columns)
     OD_KCTOBLAST_ALL -> ID, DisplayName: the active tourist-club regions.
     MJ_RADA_INVCISLO_ALL (ID) -> ID, DisplayName, FORMAT, Posledni; a null ID
                      gives every series.
     MJ_RADA_INVCISLO_EDIT (ID, FORMAT): stores the format, trimmed; an empty
                      one, or one longer than 50 characters, is refused. */

CREATE TABLE OD_CISELNIK (
  ID VARCHAR(31) NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE TABLE OD_ZAMERENI (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE GENERATOR GEN_OD_ZAMERENI_ID;

CREATE TABLE OD_KCTOBLAST (
  ID VARCHAR(20) NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE TABLE MJ_RADA_INVCISLO (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  FORMAT VARCHAR(50) NOT NULL,
  Posledni INTEGER DEFAULT 0 NOT NULL
);

SET TERM ^ ;

CREATE TRIGGER OD_ZAMERENI_BI FOR OD_ZAMERENI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_OD_ZAMERENI_ID, 1);
END^

CREATE OR ALTER PROCEDURE OD_KCTOBLAST_ALL
RETURNS (ID VARCHAR(20), DisplayName VARCHAR(100))
AS
BEGIN
  FOR SELECT ID, DisplayName FROM OD_KCTOBLAST WHERE Aktivni = 1 ORDER BY DisplayName
      INTO :ID, :DisplayName DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE MJ_RADA_INVCISLO_ALL (Rada_ID INTEGER)
RETURNS (ID INTEGER, DisplayName VARCHAR(100), FORMAT VARCHAR(50), Posledni INTEGER)
AS
BEGIN
  FOR SELECT ID, DisplayName, FORMAT, Posledni FROM MJ_RADA_INVCISLO
      WHERE :Rada_ID IS NULL OR ID = :Rada_ID ORDER BY ID
      INTO :ID, :DisplayName, :FORMAT, :Posledni DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE MJ_RADA_INVCISLO_EDIT (ID INTEGER, FORMAT VARCHAR(1000))
AS
BEGIN
  FORMAT = TRIM(COALESCE(FORMAT, ''));
  IF (FORMAT = '') THEN
    EXCEPTION TALBRECK_WARNING 'Formát číselné řady majetku nemůže být prázdný.';
  IF (CHAR_LENGTH(FORMAT) > 50) THEN
    EXCEPTION TALBRECK_WARNING 'Formát číselné řady majetku může mít nejvýše 50 znaků.';
  IF (NOT EXISTS (SELECT 1 FROM MJ_RADA_INVCISLO WHERE ID = :ID)) THEN
    EXCEPTION TALBRECK_ERROR 'Číselná řada majetku neexistuje.';
  UPDATE MJ_RADA_INVCISLO SET FORMAT = :FORMAT WHERE ID = :ID;
END^

SET TERM ; ^

INSERT INTO MJ_RADA_INVCISLO (ID, DisplayName, FORMAT, Posledni) VALUES (1, 'Inventární čísla', '{YYYY}/{CCCC}', 0);

INSERT INTO OD_ZAMERENI (DisplayName, Aktivni, System) VALUES ('turistika', 1, 0);
INSERT INTO OD_ZAMERENI (DisplayName, Aktivni, System) VALUES ('sport', 1, 0);
INSERT INTO OD_ZAMERENI (DisplayName, Aktivni, System) VALUES ('práce s dětmi a mládeží', 1, 0);
INSERT INTO OD_ZAMERENI (DisplayName, Aktivni, System) VALUES ('vodáctví', 1, 0);
INSERT INTO OD_ZAMERENI (DisplayName, Aktivni, System) VALUES ('horolezectví', 1, 0);
INSERT INTO OD_ZAMERENI (DisplayName, Aktivni, System) VALUES ('kultura', 1, 0);

INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('A', 'Praha', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('S', 'Středočeská', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('C', 'Jihočeská', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('P', 'Plzeňská', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('K', 'Karlovarská', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('U', 'Ústecká', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('L', 'Liberecká', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('H', 'Královéhradecká', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('E', 'Pardubická', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('J', 'Vysočina', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('B', 'Jihomoravská', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('M', 'Olomoucká', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('Z', 'Zlínská', 1, 1);
INSERT INTO OD_KCTOBLAST (ID, DisplayName, Aktivni, System) VALUES ('T', 'Moravskoslezská', 1, 1);

/* The code lists the user keeps. */
INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('PU_KONTAKT_TYP', 'Typy kontaktů v adresáři', 1, 1);
INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('CL_RODIC_TYP', 'Typy rodičů a zástupců člena', 1, 1);
INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('OD_ZAMERENI', 'Zaměření oddílu', 1, 1);
