/* The export for the national sports register ("Rejstřík sportu"): the
   people it lists, read from the member record (CL_CLEN, CL_CLEN_RS), and
   the history of the files written, each with its lines, from which the
   next export tells what changed.

   Tables
     RS_EXPORT        one file written: when (Datum, the program's clock), the
                      year it was made for, the version of the column map,
                      the file's path and the number of its rows.
     RS_EXPORT_RADEK  the rows of that file, one a person (the line as written).

   Procedures (arguments in order -> result columns)
     RS_OSOBY (Rok) -> ID_Clen, DisplayName, Jmeno, Prijmeni, RC, RC_Cislo,
                  RC_Platne, RC_Kontrola, RC_Chyba, Narozen, Pohlavi ('M'/'Z'),
                  Obcanstvi, Sportovec, SportovecOd, SportovecDo, Trener,
                  TrenerOd, TrenerDo, DruhSportu, Obec, Ulice, CP, PSC, Clenstvi:
                  every person marked athlete or coach, the address of
                  permanent residence (else of residence), the birth number
                  read through CL_RC_PARSE
     RS_POCET_MLADEZ (Rok) -> Pocet: the athletes aged 3 to 23 in the year
     RS_EXPORT_NEW (Datum, Rok, Verze, Soubor, Pocet) -> ID
     RS_EXPORT_RADEK_NEW (ID_Export, ID_Clen, DisplayName, Radek)
     RS_EXPORT_ALL -> ID, Datum, Rok, Verze, Soubor, Pocet (newest first)
     RS_EXPORT_RADKY (ID_Export) -> ID_Clen, DisplayName, Radek
     RS_EXPORT_POSLEDNI -> ID (null before the first export) */

CREATE TABLE RS_EXPORT (
  ID D_ID NOT NULL PRIMARY KEY,
  Datum TIMESTAMP NOT NULL,
  Rok INTEGER NOT NULL,
  Verze VARCHAR(20) NOT NULL,
  Soubor VARCHAR(1000),
  Pocet INTEGER NOT NULL
);

CREATE GENERATOR GEN_RS_EXPORT_ID;

CREATE TABLE RS_EXPORT_RADEK (
  ID_Export INTEGER NOT NULL REFERENCES RS_EXPORT (ID) ON DELETE CASCADE,
  ID_Clen INTEGER NOT NULL,
  DisplayName VARCHAR(201),
  Radek VARCHAR(4000),
  PRIMARY KEY (ID_Export, ID_Clen)
);

SET TERM ^ ;

CREATE TRIGGER RS_EXPORT_BI FOR RS_EXPORT ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_RS_EXPORT_ID, 1);
END^

CREATE OR ALTER PROCEDURE RS_OSOBY (Rok INTEGER)
RETURNS (ID_Clen INTEGER, DisplayName VARCHAR(201), Jmeno VARCHAR(100), Prijmeni VARCHAR(100),
         RC VARCHAR(11), RC_Cislo VARCHAR(10), RC_Platne SMALLINT, RC_Kontrola SMALLINT, RC_Chyba VARCHAR(200),
         Narozen DATE, Pohlavi CHAR(1), Obcanstvi INTEGER,
         Sportovec SMALLINT, SportovecOd INTEGER, SportovecDo INTEGER,
         Trener SMALLINT, TrenerOd INTEGER, TrenerDo INTEGER, DruhSportu VARCHAR(100),
         Obec VARCHAR(100), Ulice VARCHAR(100), CP VARCHAR(10), PSC VARCHAR(10), Clenstvi DATE)
AS
DECLARE VARIABLE rc_norm VARCHAR(11);
DECLARE VARIABLE t_ulice VARCHAR(100);
DECLARE VARIABLE t_cp VARCHAR(10);
DECLARE VARIABLE t_psc VARCHAR(10);
DECLARE VARIABLE t_mesto VARCHAR(100);
BEGIN
  FOR SELECT c.ID, c.Jmeno, c.Prijmeni, c.RC, c.Narozen, c.Pohlavi, r.Obcanstvi,
             r.Sportovec, r.SportovecOd, r.SportovecDo, r.Trener, r.TrenerOd, r.TrenerDo, r.DruhSportu,
             c.Mesto, c.Ulice, c.CP, c.PSC, c.Trvale_Mesto, c.Trvale_Ulice, c.Trvale_CP, c.Trvale_PSC,
             IIF(c.Clen = 1, CL_CLENEM_OD(c.Clen_Od, c.Clenstvi), NULL)
      FROM CL_CLEN_RS r JOIN CL_CLEN c ON c.ID = r.ID_Clen
      WHERE r.Sportovec = 1 OR r.Trener = 1
      INTO :ID_Clen, :Jmeno, :Prijmeni, :RC, :Narozen, :Pohlavi, :Obcanstvi,
           :Sportovec, :SportovecOd, :SportovecDo, :Trener, :TrenerOd, :TrenerDo, :DruhSportu,
           :Obec, :Ulice, :CP, :PSC, :t_mesto, :t_ulice, :t_cp, :t_psc, :Clenstvi DO
  BEGIN
    DisplayName = TRIM(Prijmeni || ' ' || COALESCE(Jmeno, ''));
    RC_Cislo = NULL; RC_Platne = NULL; RC_Kontrola = NULL; RC_Chyba = NULL;
    IF (TRIM(COALESCE(RC, '')) NOT IN ('', '/')) THEN
    BEGIN
      SELECT RC_Norm, Platne, Kontrola, Chyba FROM CL_RC_PARSE(:RC)
        INTO :rc_norm, :RC_Platne, :RC_Kontrola, :RC_Chyba;
      RC_Cislo = REPLACE(rc_norm, '/', '');
    END
    ELSE
      RC = NULL;
    IF (COALESCE(t_mesto, '') <> '') THEN
    BEGIN
      Obec = t_mesto; Ulice = t_ulice; CP = t_cp; PSC = t_psc;
    END
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE RS_POCET_MLADEZ (Rok INTEGER)
RETURNS (Pocet INTEGER)
AS
BEGIN
  SELECT COUNT(*) FROM CL_Clen_RS_VYBER('mladez', :Rok) INTO :Pocet;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE RS_EXPORT_NEW (Datum TIMESTAMP, Rok INTEGER, Verze VARCHAR(20), Soubor VARCHAR(1000), Pocet INTEGER)
RETURNS (ID INTEGER)
AS
BEGIN
  INSERT INTO RS_EXPORT (Datum, Rok, Verze, Soubor, Pocet) VALUES (:Datum, :Rok, :Verze, :Soubor, :Pocet)
    RETURNING ID INTO :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE RS_EXPORT_RADEK_NEW (ID_Export INTEGER, ID_Clen INTEGER, DisplayName VARCHAR(201), Radek VARCHAR(4000))
AS
BEGIN
  INSERT INTO RS_EXPORT_RADEK (ID_Export, ID_Clen, DisplayName, Radek) VALUES (:ID_Export, :ID_Clen, :DisplayName, :Radek);
END^

CREATE OR ALTER PROCEDURE RS_EXPORT_ALL
RETURNS (ID INTEGER, Datum TIMESTAMP, Rok INTEGER, Verze VARCHAR(20), Soubor VARCHAR(1000), Pocet INTEGER)
AS
BEGIN
  FOR SELECT ID, Datum, Rok, Verze, Soubor, Pocet FROM RS_EXPORT ORDER BY Datum DESC, ID DESC
      INTO :ID, :Datum, :Rok, :Verze, :Soubor, :Pocet DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE RS_EXPORT_RADKY (ID_Export INTEGER)
RETURNS (ID_Clen INTEGER, DisplayName VARCHAR(201), Radek VARCHAR(4000))
AS
BEGIN
  FOR SELECT ID_Clen, DisplayName, Radek FROM RS_EXPORT_RADEK WHERE ID_Export = :ID_Export
      INTO :ID_Clen, :DisplayName, :Radek DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE RS_EXPORT_POSLEDNI
RETURNS (ID INTEGER)
AS
BEGIN
  ID = NULL;
  SELECT FIRST 1 ID FROM RS_EXPORT ORDER BY Datum DESC, ID DESC INTO :ID;
  SUSPEND;
END^

SET TERM ; ^
