/* Travel compensation: trips, settlements, travel orders, car log books,
   vehicles and contracts.

   Tables
     CE_PHM, CE_AUTODRUH, CE_PROSTREDEK_TYP  code lists (fuels, kinds of
                      vehicle, means of transport). The means of transport
                      with ID 3 is the car: a trip by it is paid by the
                      kilometre, every log-book trip is made by it.
     CE_SMLOUVA       a contract on travel compensation: name, date and place
                      of signature, the participant (name, address, date of
                      birth, function), Uhrada ('zakon' by the law, 'predpis'
                      by an internal regulation), ID_Uzavreni ('neurcita',
                      'urcita', 'akce') with its term (UzavreniDatumOd, Do,
                      the event ID_Akce with its name and place), the
                      organisation's seat and signing person, the note,
                      SmlouvaText and SmlouvaTextVlastni (1 = written by
                      hand; 0 = the standard text of the settings
                      CE_SMLOUVA_<ZAKON|PREDPIS>_<NEURCITA|URCITA|AKCE>, which
                      the contract takes when it is made or changes its kind,
                      and keeps afterwards: a signed contract's text does not
                      follow later changes of the settings).
     CE_AUTO          a vehicle: make (DisplayName), plate, consumption in
                      l/100 km, fuel, kind and holder (a member or null; a
                      member holding a vehicle is not deleted).
     CE_PRIKAZ        a travel order under a contract: purpose, declaration
                      date, place of business, start and end, fellow
                      travellers, note and the vehicle (ID_Auto).
     CE_PRIKAZ_PROSTREDEK_TYP  the means of transport an order allows.
     CE_JIZDA         a car log book: name, contract, vehicle, date, note.
     CE_CESTA         a trip (one leg) of exactly one container, an order or
                      a log book; deleting the container deletes its trips.
                      DisplayName is the purpose (log-book trips).
     CE_VYHLASKA      the decree's amounts by the day they take effect: the
                      meal allowance bands, the basic compensation per km
                      (car, motorcycle), the average fuel prices where given;
                      kept in the settings (CE_VYHLASKA_ALL, CE_VYHLASKA_EDIT,
                      CE_VYHLASKA_DEL).
     CE_VYUCTOVANI    the settlement of a container (at most one each):
                      participant, function, date, Nahrada (the basic
                      compensation per km by the law, the whole rate by an
                      internal regulation), consumption, fuel price and its
                      source ('MPSV', 'DOKLAD' or empty). The kind of
                      compensation is always the container's contract's.

   Views (ID, DisplayName, Aktivni; the text is its own ID)
     CE_CESTA_MISTO_VIEW            the places of trips and orders' starts and ends.
     CE_PRIKAZ_MISTOJEDNANI_VIEW    the orders' places of business.
     CE_SMLOUVA_MISTOPODPISU_VIEW   the contracts' places of signature.

   Procedures and functions (arguments in order -> result columns)
     CE_NASTAVENI_CASTKA (Klic) -> the decimal value of a setting (0 when
                      missing or not a number; a comma counts as the point).
     CE_SMLOUVA_VZOR (Uhrada, Uzavreni) -> the standard contract text.
     CE_STRAVNE_DNE (Den, Minut) -> the meal allowance of a calendar day by
                      the decree in effect that day; CE_STRAVNE_DEN (Minut)
                      the same by today's decree.
     CE_STRAVNE (Od, Do_) -> the meal allowance of a journey.
     CE_KONTEJNER_KONTROLA (ID_Prikaz, ID_Jizda): refuses unless exactly one
                      is given and it exists.
     CE_CESTA_ULOZ, CE_PRIKAZ_ULOZ, CE_JIZDA_ULOZ, CE_SMLOUVA_ULOZ, CE_AUTO_ULOZ
                      (ID or null, then the values of the _NEW procedure) ->
                      the key: the one check and store of a record that its
                      _NEW and _EDIT procedures call.
     CE_PROSTREDEK_TYP_ALL -> ID, DisplayName: the active means of transport.

   The trips and their settlements are in 95_travel_trips.sql, the contracts
   and vehicles in 95_travel_contracts.sql, the travel orders and car log
   books in 95_travel_orders.sql. */

/* ---- Code lists ---- */

CREATE TABLE CE_PHM (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE TABLE CE_AUTODRUH (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE TABLE CE_PROSTREDEK_TYP (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE GENERATOR GEN_CE_PHM_ID;
CREATE GENERATOR GEN_CE_AUTODRUH_ID;
CREATE GENERATOR GEN_CE_PROSTREDEK_TYP_ID;

/* ---- Contracts, vehicles, orders, log books, trips, settlements ---- */

CREATE TABLE CE_SMLOUVA (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_TEXT DEFAULT '' NOT NULL,
  Datum DATE NOT NULL,
  MistoPodpisu D_TEXT,
  Jmeno D_TEXT,
  Ulice D_TEXT,
  CP D_TEXT,
  PSC D_TEXT,
  Mesto D_TEXT,
  DatumNarozeni DATE,
  Funkce D_TEXT,
  Uhrada VARCHAR(10) DEFAULT 'zakon' NOT NULL CHECK (Uhrada IN ('zakon', 'predpis')),
  ID_Uzavreni VARCHAR(10) DEFAULT 'neurcita' NOT NULL CHECK (ID_Uzavreni IN ('neurcita', 'urcita', 'akce')),
  ID_Akce INTEGER REFERENCES AK_AKCE (ID) ON DELETE SET NULL,
  UzavreniDatumOd DATE,
  UzavreniDatumDo DATE,
  UzavreniAkce D_TEXT,
  UzavreniAkceMisto D_TEXT,
  SidloUlice D_TEXT,
  SidloCP D_TEXT,
  SidloPSC D_TEXT,
  SidloMesto D_TEXT,
  ReferentJmeno D_TEXT,
  ReferentFunkce D_TEXT,
  Poznamka VARCHAR(9999),
  SmlouvaText VARCHAR(9999),
  SmlouvaTextVlastni D_BOOL
);

CREATE GENERATOR GEN_CE_SMLOUVA_ID;
CREATE INDEX CE_SMLOUVA_DATUM ON CE_SMLOUVA (Datum);

CREATE TABLE CE_AUTO (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_TEXT DEFAULT '' NOT NULL,
  SPZ VARCHAR(20),
  Spotreba NUMERIC(18,4) DEFAULT 0 NOT NULL CHECK (Spotreba >= 0),
  ID_PHM INTEGER REFERENCES CE_PHM (ID),
  ID_AutoDruh INTEGER REFERENCES CE_AUTODRUH (ID),
  ID_Clen INTEGER REFERENCES CL_CLEN (ID),
  Poznamka VARCHAR(9999)
);

CREATE GENERATOR GEN_CE_AUTO_ID;

CREATE TABLE CE_PRIKAZ (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_TEXT DEFAULT '' NOT NULL,
  Datum DATE NOT NULL,
  ID_Smlouva INTEGER NOT NULL REFERENCES CE_SMLOUVA (ID),
  MistoJednani D_TEXT,
  PocatekMisto D_TEXT,
  PocatekDatum TIMESTAMP,
  KonecMisto D_TEXT,
  KonecDatum DATE,
  Spolucestujici D_TEXT,
  Poznamka VARCHAR(9999),
  ID_Auto INTEGER REFERENCES CE_AUTO (ID)
);

CREATE GENERATOR GEN_CE_PRIKAZ_ID;
CREATE INDEX CE_PRIKAZ_DATUM ON CE_PRIKAZ (Datum);

CREATE TABLE CE_PRIKAZ_PROSTREDEK_TYP (
  ID_Prikaz INTEGER NOT NULL REFERENCES CE_PRIKAZ (ID) ON DELETE CASCADE,
  ID_Prostredek_Typ INTEGER NOT NULL REFERENCES CE_PROSTREDEK_TYP (ID),
  PRIMARY KEY (ID_Prikaz, ID_Prostredek_Typ)
);

CREATE TABLE CE_JIZDA (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_TEXT DEFAULT '' NOT NULL,
  ID_Smlouva INTEGER NOT NULL REFERENCES CE_SMLOUVA (ID),
  ID_Auto INTEGER NOT NULL REFERENCES CE_AUTO (ID),
  Datum DATE NOT NULL,
  Poznamka VARCHAR(9999)
);

CREATE GENERATOR GEN_CE_JIZDA_ID;
CREATE INDEX CE_JIZDA_DATUM ON CE_JIZDA (Datum);

CREATE TABLE CE_CESTA (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Prikaz INTEGER REFERENCES CE_PRIKAZ (ID) ON DELETE CASCADE,
  ID_Jizda INTEGER REFERENCES CE_JIZDA (ID) ON DELETE CASCADE,
  DisplayName D_TEXT DEFAULT '' NOT NULL,
  OdjezdMisto D_TEXT,
  OdjezdDatum TIMESTAMP NOT NULL,
  PrijezdMisto D_TEXT,
  PrijezdDatum TIMESTAMP NOT NULL,
  Vzdalenost NUMERIC(18,4) DEFAULT 0 NOT NULL CHECK (Vzdalenost >= 0),
  Zpatecni D_BOOL,
  VedlejsiVydaje D_MONEY NOT NULL CHECK (VedlejsiVydaje >= 0),
  MistniDoprava D_MONEY NOT NULL CHECK (MistniDoprava >= 0),
  Jizdne D_MONEY NOT NULL CHECK (Jizdne >= 0),
  Stravne D_MONEY NOT NULL CHECK (Stravne >= 0),
  ID_Prostredek_Typ INTEGER REFERENCES CE_PROSTREDEK_TYP (ID),
  Poznamka VARCHAR(9999),
  CONSTRAINT CE_CESTA_KONTEJNER CHECK ((ID_Prikaz IS NULL AND ID_Jizda IS NOT NULL)
                                       OR (ID_Prikaz IS NOT NULL AND ID_Jizda IS NULL))
);

CREATE GENERATOR GEN_CE_CESTA_ID;
CREATE INDEX CE_CESTA_ODJEZD ON CE_CESTA (OdjezdDatum);

CREATE TABLE CE_VYUCTOVANI (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Prikaz INTEGER UNIQUE REFERENCES CE_PRIKAZ (ID) ON DELETE CASCADE,
  ID_Jizda INTEGER UNIQUE REFERENCES CE_JIZDA (ID) ON DELETE CASCADE,
  ReferentJmeno D_TEXT,
  ReferentFunkce D_TEXT,
  Datum DATE,
  Nahrada NUMERIC(18,4) DEFAULT 0 NOT NULL CHECK (Nahrada >= 0),
  SpotrebaPHM NUMERIC(18,4) DEFAULT 0 NOT NULL CHECK (SpotrebaPHM >= 0),
  CenaPHM NUMERIC(18,4) DEFAULT 0 NOT NULL CHECK (CenaPHM >= 0),
  ID_CenaPHMDruh VARCHAR(10) DEFAULT 'MPSV' CHECK (ID_CenaPHMDruh IN ('MPSV', 'DOKLAD', '')),
  CONSTRAINT CE_VYUCTOVANI_KONTEJNER CHECK ((ID_Prikaz IS NULL AND ID_Jizda IS NOT NULL)
                                            OR (ID_Prikaz IS NOT NULL AND ID_Jizda IS NULL))
);

CREATE GENERATOR GEN_CE_VYUCTOVANI_ID;

/* The decree's amounts by the day they take effect: the meal allowance of
   a calendar day by the law's three bands (5 to 12 hours, over 12 to 18
   hours, over 18 hours), the basic compensation per km for cars and for
   motorcycles and, where the decree gives them, the average fuel prices
   (null: not given). A day takes the row in effect on it; a day before the
   first row takes the first. Seeded for 2024 to 2026; a later decree is a
   new row. */
CREATE TABLE CE_VYHLASKA (
  Platnost_Od DATE NOT NULL PRIMARY KEY,
  DisplayName D_TEXT,
  Stravne_5 NUMERIC(18,4) NOT NULL CHECK (Stravne_5 >= 0),
  Stravne_12 NUMERIC(18,4) NOT NULL CHECK (Stravne_12 >= 0),
  Stravne_18 NUMERIC(18,4) NOT NULL CHECK (Stravne_18 >= 0),
  Nahrada_Auto NUMERIC(18,4) NOT NULL CHECK (Nahrada_Auto >= 0),
  Nahrada_Motocykl NUMERIC(18,4) NOT NULL CHECK (Nahrada_Motocykl >= 0),
  Cena_Benzin95 NUMERIC(18,4),
  Cena_Benzin98 NUMERIC(18,4),
  Cena_Nafta NUMERIC(18,4),
  Cena_Elektrina NUMERIC(18,4)
);

/* ---- Places used so far, for the editable boxes ---- */

CREATE VIEW CE_CESTA_MISTO_VIEW (ID, DisplayName, Aktivni) AS
  SELECT OdjezdMisto, OdjezdMisto, 1 FROM CE_CESTA WHERE TRIM(COALESCE(OdjezdMisto, '')) <> ''
  UNION
  SELECT PrijezdMisto, PrijezdMisto, 1 FROM CE_CESTA WHERE TRIM(COALESCE(PrijezdMisto, '')) <> ''
  UNION
  SELECT PocatekMisto, PocatekMisto, 1 FROM CE_PRIKAZ WHERE TRIM(COALESCE(PocatekMisto, '')) <> ''
  UNION
  SELECT KonecMisto, KonecMisto, 1 FROM CE_PRIKAZ WHERE TRIM(COALESCE(KonecMisto, '')) <> '';

CREATE VIEW CE_PRIKAZ_MISTOJEDNANI_VIEW (ID, DisplayName, Aktivni) AS
  SELECT DISTINCT MistoJednani, MistoJednani, 1 FROM CE_PRIKAZ WHERE TRIM(COALESCE(MistoJednani, '')) <> '';

CREATE VIEW CE_SMLOUVA_MISTOPODPISU_VIEW (ID, DisplayName, Aktivni) AS
  SELECT DISTINCT MistoPodpisu, MistoPodpisu, 1 FROM CE_SMLOUVA WHERE TRIM(COALESCE(MistoPodpisu, '')) <> '';

SET TERM ^ ;

CREATE TRIGGER CE_PHM_BI FOR CE_PHM ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CE_PHM_ID, 1);
END^

CREATE TRIGGER CE_AUTODRUH_BI FOR CE_AUTODRUH ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CE_AUTODRUH_ID, 1);
END^

CREATE TRIGGER CE_PROSTREDEK_TYP_BI FOR CE_PROSTREDEK_TYP ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CE_PROSTREDEK_TYP_ID, 1);
END^

CREATE TRIGGER CE_SMLOUVA_BI FOR CE_SMLOUVA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CE_SMLOUVA_ID, 1);
END^

CREATE TRIGGER CE_AUTO_BI FOR CE_AUTO ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CE_AUTO_ID, 1);
END^

CREATE TRIGGER CE_PRIKAZ_BI FOR CE_PRIKAZ ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CE_PRIKAZ_ID, 1);
END^

CREATE TRIGGER CE_JIZDA_BI FOR CE_JIZDA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CE_JIZDA_ID, 1);
END^

CREATE TRIGGER CE_CESTA_BI FOR CE_CESTA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CE_CESTA_ID, 1);
END^

CREATE TRIGGER CE_VYUCTOVANI_BI FOR CE_VYUCTOVANI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CE_VYUCTOVANI_ID, 1);
END^

/* ---- Helpers ---- */

/* The decimal value of a setting; 0 when it is missing or no number. */
CREATE OR ALTER FUNCTION CE_NASTAVENI_CASTKA (Klic VARCHAR(50))
RETURNS NUMERIC(18,4)
AS
DECLARE VARIABLE h VARCHAR(100);
DECLARE VARIABLE v NUMERIC(18,4);
BEGIN
  h = NULL;
  SELECT TRIM(REPLACE(SUBSTRING(Hodnota FROM 1 FOR 100), ',', '.')) FROM OD_Nastaveni WHERE ID = :Klic INTO :h;
  v = 0;
  BEGIN
    v = CAST(h AS NUMERIC(18,4));
    WHEN ANY DO v = 0;
  END
  RETURN COALESCE(v, 0);
END^

/* The standard text of a contract by its compensation and term. */
CREATE OR ALTER FUNCTION CE_SMLOUVA_VZOR (Uhrada VARCHAR(10), Uzavreni VARCHAR(10))
RETURNS VARCHAR(9999)
AS
DECLARE VARIABLE t VARCHAR(9999);
BEGIN
  t = NULL;
  SELECT SUBSTRING(Hodnota FROM 1 FOR 9999) FROM OD_Nastaveni
    WHERE ID = 'CE_SMLOUVA_' || UPPER(:Uhrada) || '_' || UPPER(:Uzavreni)
    INTO :t;
  RETURN t;
END^

/* The meal allowance of a calendar day Den spent Minut minutes on a
   journey, by the law's three bands (5 to 12 hours, over 12 to 18 hours,
   over 18 hours; less than 5 hours gives none) and the decree in effect on
   that day (CE_VYHLASKA). */
CREATE OR ALTER FUNCTION CE_STRAVNE_DNE (Den DATE, Minut INTEGER)
RETURNS NUMERIC(18,4)
AS
DECLARE VARIABLE s5 NUMERIC(18,4);
DECLARE VARIABLE s12 NUMERIC(18,4);
DECLARE VARIABLE s18 NUMERIC(18,4);
BEGIN
  s5 = NULL;
  SELECT FIRST 1 Stravne_5, Stravne_12, Stravne_18 FROM CE_VYHLASKA WHERE Platnost_Od <= :Den
    ORDER BY Platnost_Od DESC INTO :s5, :s12, :s18;
  IF (s5 IS NULL) THEN
    SELECT FIRST 1 Stravne_5, Stravne_12, Stravne_18 FROM CE_VYHLASKA ORDER BY Platnost_Od INTO :s5, :s12, :s18;
  IF (s5 IS NULL) THEN RETURN 0;
  IF (Minut > 18 * 60) THEN RETURN s18;
  IF (Minut > 12 * 60) THEN RETURN s12;
  IF (Minut >= 5 * 60) THEN RETURN s5;
  RETURN 0;
END^

/* The meal allowance of a day of today's decree (kept for its callers). */
CREATE OR ALTER FUNCTION CE_STRAVNE_DEN (Minut INTEGER)
RETURNS NUMERIC(18,4)
AS
BEGIN
  RETURN CE_STRAVNE_DNE(CURRENT_DATE, Minut);
END^

/* The meal allowance of a journey from Od to Do_: each calendar day it
   touches counts by the hours spent on the journey that day, at the
   decree's amounts in effect that day. */
CREATE OR ALTER FUNCTION CE_STRAVNE (Od TIMESTAMP, Do_ TIMESTAMP)
RETURNS NUMERIC(18,4)
AS
DECLARE VARIABLE den DATE;
DECLARE VARIABLE zac TIMESTAMP;
DECLARE VARIABLE kon TIMESTAMP;
DECLARE VARIABLE t TIMESTAMP;
DECLARE VARIABLE celkem NUMERIC(18,4);
BEGIN
  IF (Od IS NULL OR Do_ IS NULL) THEN RETURN 0;
  IF (Do_ < Od) THEN
  BEGIN
    t = Od;
    Od = Do_;
    Do_ = t;
  END
  celkem = 0;
  den = CAST(Od AS DATE);
  WHILE (den <= CAST(Do_ AS DATE)) DO
  BEGIN
    zac = MAXVALUE(Od, CAST(den AS TIMESTAMP));
    kon = MINVALUE(Do_, CAST(den + 1 AS TIMESTAMP));
    celkem = celkem + CE_STRAVNE_DNE(den, DATEDIFF(MINUTE FROM zac TO kon));
    den = den + 1;
  END
  RETURN celkem;
END^

/* Refuses unless exactly one container is given and it is stored. */
CREATE OR ALTER PROCEDURE CE_KONTEJNER_KONTROLA (ID_Prikaz INTEGER, ID_Jizda INTEGER)
AS
BEGIN
  IF ((ID_Prikaz IS NULL AND ID_Jizda IS NULL) OR (ID_Prikaz IS NOT NULL AND ID_Jizda IS NOT NULL)) THEN
    EXCEPTION TALBRECK_WARNING 'Cesty a vyúčtování patří buď k cestovnímu příkazu, nebo ke knize jízd.';
  IF (ID_Prikaz IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CE_PRIKAZ WHERE ID = :ID_Prikaz)) THEN
    EXCEPTION TALBRECK_WARNING 'Cestovní příkaz není uložen. Nejprve jej uložte.';
  IF (ID_Jizda IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CE_JIZDA WHERE ID = :ID_Jizda)) THEN
    EXCEPTION TALBRECK_WARNING 'Kniha jízd není uložena. Nejprve ji uložte.';
END^

/* ---- Code lists ---- */

CREATE OR ALTER PROCEDURE CE_PROSTREDEK_TYP_ALL
RETURNS (ID INTEGER, DisplayName VARCHAR(100))
AS
BEGIN
  FOR SELECT ID, DisplayName FROM CE_PROSTREDEK_TYP WHERE Aktivni = 1 ORDER BY ID
      INTO :ID, :DisplayName DO
    SUSPEND;
END^

/* ---- The decrees' amounts, kept in the settings ---- */

/* A day as the messages write it: 01.01.2027. */
CREATE OR ALTER FUNCTION CE_DATUM_TEXT (Datum DATE)
RETURNS VARCHAR(10)
AS
BEGIN
  RETURN LPAD(EXTRACT(DAY FROM Datum), 2, '0') || '.' || LPAD(EXTRACT(MONTH FROM Datum), 2, '0') || '.' || EXTRACT(YEAR FROM Datum);
END^

CREATE OR ALTER PROCEDURE CE_VYHLASKA_ALL
RETURNS (Platnost_Od DATE, DisplayName VARCHAR(255), Stravne_5 NUMERIC(18,4), Stravne_12 NUMERIC(18,4),
         Stravne_18 NUMERIC(18,4), Nahrada_Auto NUMERIC(18,4), Nahrada_Motocykl NUMERIC(18,4),
         Cena_Benzin95 NUMERIC(18,4), Cena_Benzin98 NUMERIC(18,4), Cena_Nafta NUMERIC(18,4),
         Cena_Elektrina NUMERIC(18,4))
AS
BEGIN
  FOR SELECT Platnost_Od, DisplayName, Stravne_5, Stravne_12, Stravne_18, Nahrada_Auto, Nahrada_Motocykl,
             Cena_Benzin95, Cena_Benzin98, Cena_Nafta, Cena_Elektrina
      FROM CE_VYHLASKA ORDER BY Platnost_Od
      INTO :Platnost_Od, :DisplayName, :Stravne_5, :Stravne_12, :Stravne_18, :Nahrada_Auto, :Nahrada_Motocykl,
           :Cena_Benzin95, :Cena_Benzin98, :Cena_Nafta, :Cena_Elektrina DO
    SUSPEND;
END^

/* Stores a decree's row: Puvodni_Od the day it took effect as stored (null:
   a new row), Platnost_Od the day it takes effect now. The meal allowances
   and the compensations are required, the fuel prices may stay empty; none
   is negative, and the allowance grows with the band. Two rows never take
   effect on one day. */
CREATE OR ALTER PROCEDURE CE_VYHLASKA_EDIT (Puvodni_Od DATE, Platnost_Od DATE, DisplayName VARCHAR(255),
    Stravne_5 NUMERIC(18,4), Stravne_12 NUMERIC(18,4), Stravne_18 NUMERIC(18,4), Nahrada_Auto NUMERIC(18,4),
    Nahrada_Motocykl NUMERIC(18,4), Cena_Benzin95 NUMERIC(18,4), Cena_Benzin98 NUMERIC(18,4),
    Cena_Nafta NUMERIC(18,4), Cena_Elektrina NUMERIC(18,4))
AS
BEGIN
  IF (Platnost_Od IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte den, od kterého vyhláška platí.';
  IF (Stravne_5 IS NULL OR Stravne_12 IS NULL OR Stravne_18 IS NULL OR Nahrada_Auto IS NULL OR Nahrada_Motocykl IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Vyhláška platná od ' || CE_DATUM_TEXT(:Platnost_Od)
      || ' musí mít stravné všech tří pásem a základní náhradu pro automobil i motocykl.';
  IF (Stravne_5 < 0 OR Stravne_12 < 0 OR Stravne_18 < 0 OR Nahrada_Auto < 0 OR Nahrada_Motocykl < 0
      OR COALESCE(Cena_Benzin95, 0) < 0 OR COALESCE(Cena_Benzin98, 0) < 0 OR COALESCE(Cena_Nafta, 0) < 0
      OR COALESCE(Cena_Elektrina, 0) < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Částky vyhlášky platné od ' || CE_DATUM_TEXT(:Platnost_Od) || ' nemohou být záporné.';
  IF (Stravne_5 > Stravne_12 OR Stravne_12 > Stravne_18) THEN
    EXCEPTION TALBRECK_WARNING 'Stravné vyhlášky platné od ' || CE_DATUM_TEXT(:Platnost_Od)
      || ' nesmí s délkou cesty klesat (5 až 12 h, 12 až 18 h, nad 18 h).';
  IF (EXISTS (SELECT 1 FROM CE_VYHLASKA WHERE Platnost_Od = :Platnost_Od)
      AND (Puvodni_Od IS NULL OR Puvodni_Od <> Platnost_Od)) THEN
    EXCEPTION TALBRECK_WARNING 'Od ' || CE_DATUM_TEXT(:Platnost_Od) || ' již platí jiná vyhláška.';
  IF (Puvodni_Od IS NOT NULL AND Puvodni_Od <> Platnost_Od) THEN
    DELETE FROM CE_VYHLASKA WHERE Platnost_Od = :Puvodni_Od;
  UPDATE OR INSERT INTO CE_VYHLASKA (Platnost_Od, DisplayName, Stravne_5, Stravne_12, Stravne_18, Nahrada_Auto,
                                     Nahrada_Motocykl, Cena_Benzin95, Cena_Benzin98, Cena_Nafta, Cena_Elektrina)
    VALUES (:Platnost_Od, :DisplayName, :Stravne_5, :Stravne_12, :Stravne_18, :Nahrada_Auto, :Nahrada_Motocykl,
            :Cena_Benzin95, :Cena_Benzin98, :Cena_Nafta, :Cena_Elektrina)
    MATCHING (Platnost_Od);
END^

/* Deletes a decree's row; the last one stays. */
CREATE OR ALTER PROCEDURE CE_VYHLASKA_DEL (Platnost_Od DATE)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM CE_VYHLASKA WHERE Platnost_Od <> :Platnost_Od)) THEN
    EXCEPTION TALBRECK_WARNING 'Alespoň jedna vyhláška musí zůstat: podle ní se počítá stravné a náhrada za kilometr.';
  DELETE FROM CE_VYHLASKA WHERE Platnost_Od = :Platnost_Od;
END^

SET TERM ; ^

/* ---- Code lists ---- */

INSERT INTO CE_PHM (ID, DisplayName, Aktivni, System) VALUES (1, 'benzin automobilový 95 oktanů', 1, 1);
INSERT INTO CE_PHM (ID, DisplayName, Aktivni, System) VALUES (2, 'benzin automobilový 98 oktanů', 1, 1);
INSERT INTO CE_PHM (ID, DisplayName, Aktivni, System) VALUES (3, 'motorová nafta', 1, 1);
INSERT INTO CE_PHM (ID, DisplayName, Aktivni, System) VALUES (4, 'LPG', 1, 1);
INSERT INTO CE_PHM (ID, DisplayName, Aktivni, System) VALUES (5, 'elektřina', 1, 1);
SET GENERATOR GEN_CE_PHM_ID TO 5;

INSERT INTO CE_VYHLASKA (Platnost_Od, DisplayName, Stravne_5, Stravne_12, Stravne_18, Nahrada_Auto, Nahrada_Motocykl)
  VALUES ('2024-01-01', 'Vyhláška pro rok 2024', 140, 212, 333, 5.60, 1.50);
INSERT INTO CE_VYHLASKA (Platnost_Od, DisplayName, Stravne_5, Stravne_12, Stravne_18, Nahrada_Auto, Nahrada_Motocykl)
  VALUES ('2025-01-01', 'Vyhláška č. 475/2024 Sb.', 148, 225, 353, 5.80, 1.60);
INSERT INTO CE_VYHLASKA (Platnost_Od, DisplayName, Stravne_5, Stravne_12, Stravne_18, Nahrada_Auto, Nahrada_Motocykl)
  VALUES ('2026-01-01', 'Vyhláška č. 573/2025 Sb.', 155, 236, 370, 5.90, 1.60);

INSERT INTO CE_AUTODRUH (ID, DisplayName, Aktivni, System) VALUES (1, 'osobní automobil', 1, 1);
INSERT INTO CE_AUTODRUH (ID, DisplayName, Aktivni, System) VALUES (2, 'nákladní automobil', 1, 1);
INSERT INTO CE_AUTODRUH (ID, DisplayName, Aktivni, System) VALUES (3, 'motocykl', 1, 1);
INSERT INTO CE_AUTODRUH (ID, DisplayName, Aktivni, System) VALUES (4, 'mikrobus', 1, 1);
SET GENERATOR GEN_CE_AUTODRUH_ID TO 4;

INSERT INTO CE_PROSTREDEK_TYP (ID, DisplayName, Aktivni, System) VALUES (1, 'vlak', 1, 1);
INSERT INTO CE_PROSTREDEK_TYP (ID, DisplayName, Aktivni, System) VALUES (2, 'autobus', 1, 1);
INSERT INTO CE_PROSTREDEK_TYP (ID, DisplayName, Aktivni, System) VALUES (3, 'osobní automobil', 1, 1);
INSERT INTO CE_PROSTREDEK_TYP (ID, DisplayName, Aktivni, System) VALUES (4, 'městská hromadná doprava', 1, 1);
INSERT INTO CE_PROSTREDEK_TYP (ID, DisplayName, Aktivni, System) VALUES (5, 'letadlo', 1, 1);
INSERT INTO CE_PROSTREDEK_TYP (ID, DisplayName, Aktivni, System) VALUES (6, 'pěšky', 1, 1);
SET GENERATOR GEN_CE_PROSTREDEK_TYP_ID TO 6;

INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('CE_PHM', 'Pohonné hmoty', 1, 1);
INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('CE_AUTODRUH', 'Druhy vozidel', 1, 1);
INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('CE_PROSTREDEK_TYP', 'Dopravní prostředky', 1, 1);
