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

   Settlement arithmetic (CE_VYUCTOVANI_PARAM and CE_VYUCTOVANI_CESTA_ALL
   only; every total is a sum of the latter's rows)
     rate per km: by the law Nahrada + SpotrebaPHM * CenaPHM / 100 rounded to
                      four places; by a regulation Nahrada.
     CESTOVNE:        the distance (doubled for a there-and-back trip) times
                      the rate, rounded to the haller, for a trip by car
                      (every log-book trip); 0 for other means.
     STRAVNE:         trips of an order with any meal allowance entered keep
                      the amounts entered. Otherwise the database reckons the
                      allowance for the whole journey, from the first listed
                      departure to the last listed arrival, by calendar days
                      (CE_STRAVNE) and books it on the last listed trip.
                      Log-book trips keep what was entered (none).
     JIZDNE, MISTNIDOPRAVA, VEDLEJSIVYDAJE: as entered.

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
     CE_CESTA_ALL (ID_Prikaz, ID_Jizda) -> ID, ODJEZDDATUM, ODJEZDMISTO,
                      PRIJEZDDATUM, PRIJEZDMISTO, DISPLAYNAME, ZPATECNI,
                      Vzdalenost, Jizdne, MistniDoprava, Stravne,
                      VedlejsiVydaje, ID_Prostredek_Typ, Prostredek_Typ,
                      Poznamka: the container's trips by departure, then ID.
     ce_cesta_detail (ID) -> ID_Prikaz, ID_Jizda, ODJEZDMISTO,
                      ODJEZDDATUM, PRIJEZDMISTO, PRIJEZDDATUM, VZDALENOST,
                      ZPATECNI, VEDLEJSIVYDAJE, MistniDoprava, Jizdne, Stravne,
                      ID_Prostredek_Typ, Prostredek_Typ, POZNAMKA,
                      DISPLAYNAME and UCELCESTY (both the purpose).
     CE_CESTA_NEW (ID_Prikaz, ID_Jizda, UcelCesty, OdjezdDatum, OdjezdMisto,
                      PrijezdDatum, PrijezdMisto, Zpatecni, Vzdalenost,
                      VedlejsiVydaje, ID_Prostredek_Typ, Jizdne, MistniDoprava,
                      Stravne, Poznamka) -> ID. A log-book trip is by car;
                      an arrival before the departure is refused.
     CE_CESTA_EDIT (ID, the same fifteen values).
     ce_cesta_del (ID).
     CE_VYUCTOVANI_PARAM (ID_Prikaz, ID_Jizda) -> Existuje, Ulozeno, Uhrada,
                      Nahrada, SpotrebaPHM, CenaPHM, ID_CenaPHMDruh, Datum,
                      ReferentJmeno, ReferentFunkce, Sazba: the stored
                      settlement, or the one a new container starts with (the
                      contract's participant; by the law the decree's basic
                      compensation for the vehicle's kind and its fuel price
                      in effect on the first trip's day (source 'MPSV'), the
                      settings' fuel price with no source where the decree
                      states none; by a rule the settings' compensation; the
                      vehicle's consumption, today), and the rate per km.
     CE_VYUCTOVANI_DETAIL (ID_Prikaz, ID_Jizda) -> REFERENTJMENO,
                      REFERENTFUNKCE, DATUM, UHRADA, NAHRADA, SPOTREBAPHM,
                      CENAPHM, ID_CENAPHMDRUH, SAZBA, DRUH, NAZEV, VZDALENOST,
                      CESTOVNE, JIZDNE, MISTNIDOPRAVA, VEDLEJSIVYDAJE,
                      STRAVNE, CELKEM: refused for a container that does not
                      exist.
     CE_VYUCTOVANI_CESTA_ALL (ID_Prikaz, ID_Jizda) -> ID, ODJEZDDATUM,
                      ODJEZDMISTO, PRIJEZDDATUM, PRIJEZDMISTO, DISPLAYNAME,
                      PROSTREDEK_TYP, CESTOVNE, JIZDNE, MISTNIDOPRAVA,
                      VEDLEJSIVYDAJE, STRAVNE, VZDALENOST, ZPATECNI, SAZBA,
                      CELKEM: the settled trips in the order of CE_CESTA_ALL.
     CE_VYUCTOVANI_SUM (ID_Prikaz, ID_Jizda) -> VZDALENOST, CESTOVNE, JIZDNE,
                      MISTNIDOPRAVA, VEDLEJSIVYDAJE, STRAVNE, CELKEM: the sums
                      of those rows (distance doubled for there and back).
     ce_vyuctovani_edit (ID_Prikaz, ID_Jizda, Nahrada, SpotrebaPHM, CenaPHM,
                      ID_CenaPHMDruh, Rezerva (not used), Datum, ReferentJmeno,
                      ReferentFunkce): stores the settlement, the first time
                      included; refused for a container that does not exist.
     CE_CESTA_CAS (ID_Prikaz, ID_Jizda) -> CasMinut, CelkovyCas: the whole
                      minutes from the first listed departure to the arrival
                      of the last listed trip, and "H h M min".
     ce_prikaz_detail (ID) -> DISPLAYNAME, Datum, ID_Smlouva,
                      MISTOJEDNANI, POCATEKMISTO, POCATEKDATUM, KONECMISTO,
                      KONECDATUM, SPOLUCESTUJICI, Poznamka, ID_Auto, Smlouva,
                      Jmeno, Funkce, Vzdalenost, CasMinut, CelkovyCas: with
                      the total distance and the total time from the first
                      listed departure to the last listed arrival
                      ("H h M min", "0 h 0 min" without trips).
     ce_prikaz_new (DisplayName, ID_Smlouva, Datum, PocatekMisto,
                      PocatekDatum, KonecMisto, KonecDatum, MistoJednani,
                      Spolucestujici, ID_Auto, Poznamka) -> ID.
     ce_prikaz_edit (ID, the same eleven values).
     ce_prikaz_all (Od, Do_, Misto) -> ID, Datum, DisplayName, MistoJednani,
                      Vzdalenost: orders declared from Od to Do_ (null = open)
                      with a trip, start or end at the place (null = any).
     CE_PRIKAZ_CANDEL (ID) -> SMAZAT, Duvod; ce_prikaz_del (ID): with its
                      trips, means of transport and settlement.
     CE_PRIKAZ_PROSTREDEK_TYP_ALL (ID_Prikaz) -> ID_PROSTREDEK_TYP, DisplayName.
     CE_PRIKAZ_PROSTREDEK_TYP_DEL (ID_Prikaz): drops them all.
     CE_PRIKAZ_PROSTREDEK_TYP_NEW (ID_Prikaz, ID_Prostredek_Typ): adds one
                      (twice is once).
     ce_jizda_detail (ID) -> DISPLAYNAME, ID_SMLOUVA, ID_AUTO, DATUM,
                      POZNAMKA, Smlouva, Jmeno, Funkce, Auto, SPZ, Vzdalenost.
     ce_jizda_new (DisplayName, ID_Smlouva, ID_Auto, Datum, Poznamka) -> ID.
     ce_jizda_edit (ID, the same five values).
     ce_jizda_all (Od, Do_, Hledat) -> ID, Datum, DISPLAYNAME,
                      DISPLAYNAME_SMLOUVA, DISPLAYNAME_AUTO, Vzdalenost (the
                      trips' distance, there and back twice); Hledat a part
                      of the name ('' or null = all).
     ce_jizda_del (ID): with its trips and settlement.
     ce_smlouva_detail (ID) -> the columns of CE_SMLOUVA but its ID.
     ce_smlouva_new (DisplayName, Datum, MistoPodpisu, Jmeno, Ulice, CP, PSC,
                      Mesto, DatumNarozeni, Funkce, Uhrada, ID_Uzavreni,
                      ID_Akce, UzavreniDatumOd, UzavreniDatumDo, UzavreniAkce,
                      UzavreniAkceMisto, SidloUlice, SidloCP, SidloPSC,
                      SidloMesto, ReferentJmeno, ReferentFunkce, Poznamka,
                      SmlouvaText, SmlouvaTextVlastni) -> ID. The term's
                      fields not belonging to ID_Uzavreni are emptied; "urcita"
                      starts on the date of signature unless given; an event's
                      end is its start unless given.
     ce_smlouva_edit (ID, the same 26 values).
     ce_smlouva_all (Od, Do_, Hledat) -> ID, Datum, DisplayName, Jmeno,
                      Ulice, CP, PSC, Mesto, ReferentJmeno, Uhrada: signed from
                      Od to Do_; Hledat a part of the name, the participant,
                      the town or the signing person.
     CE_SMLOUVA_CANDEL (ID) -> SMAZAT, Duvod: not while an order or a log
                      book names it; ce_smlouva_del (ID).
     ce_auto_detail (ID) -> DisplayName, SPZ, Spotreba, ID_PHM,
                      ID_AutoDruh, ID_Clen, Poznamka, PHM, AutoDruh, Drzitel
                      (the holder's name, whether or not still a member).
     ce_auto_new (ID_Clen, DisplayName, SPZ, ID_PHM, ID_AutoDruh, Spotreba,
                      Poznamka) -> ID.
     ce_auto_edit (ID, the same seven values).
     ce_auto_all (Clen_ID, Hledat, AutoDruh_ID) -> ID, DISPLAYNAME, SPZ, PHM,
                      AutoDruh, ID_AutoDruh, Spotreba, ID_Clen, Drzitel: the
                      holder's vehicles (null = all), a part of the make or
                      the plate, the kind (null = all).
     CE_AUTO_CANDEL (ID) -> SMAZAT, Duvod: not while an order or a log book
                      names it; ce_auto_del (ID).
     CL_Clen_CANDEL (ID) -> Lze, Duvod: takes over the profile's check; a
                      member who holds a vehicle is not deleted either. */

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

/* ---- Trips ---- */

CREATE OR ALTER PROCEDURE CE_CESTA_ALL (ID_Prikaz INTEGER, ID_Jizda INTEGER)
RETURNS (ID INTEGER, ODJEZDDATUM TIMESTAMP, ODJEZDMISTO VARCHAR(255), PRIJEZDDATUM TIMESTAMP,
         PRIJEZDMISTO VARCHAR(255), DISPLAYNAME VARCHAR(255), ZPATECNI SMALLINT, Vzdalenost NUMERIC(18,4),
         Jizdne NUMERIC(18,4), MistniDoprava NUMERIC(18,4), Stravne NUMERIC(18,4), VedlejsiVydaje NUMERIC(18,4),
         ID_Prostredek_Typ INTEGER, Prostredek_Typ VARCHAR(100), Poznamka VARCHAR(9999))
AS
BEGIN
  FOR SELECT c.ID, c.OdjezdDatum, c.OdjezdMisto, c.PrijezdDatum, c.PrijezdMisto, c.DisplayName, c.Zpatecni,
             c.Vzdalenost, c.Jizdne, c.MistniDoprava, c.Stravne, c.VedlejsiVydaje, c.ID_Prostredek_Typ,
             p.DisplayName, c.Poznamka
      FROM CE_CESTA c
      LEFT JOIN CE_PROSTREDEK_TYP p ON p.ID = c.ID_Prostredek_Typ
      WHERE (:ID_Prikaz IS NOT NULL AND c.ID_Prikaz = :ID_Prikaz)
         OR (:ID_Prikaz IS NULL AND :ID_Jizda IS NOT NULL AND c.ID_Jizda = :ID_Jizda)
      ORDER BY c.OdjezdDatum, c.ID
      INTO :ID, :ODJEZDDATUM, :ODJEZDMISTO, :PRIJEZDDATUM, :PRIJEZDMISTO, :DISPLAYNAME, :ZPATECNI,
           :Vzdalenost, :Jizdne, :MistniDoprava, :Stravne, :VedlejsiVydaje, :ID_Prostredek_Typ,
           :Prostredek_Typ, :Poznamka DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE ce_cesta_detail (ID INTEGER)
RETURNS (ID_Prikaz INTEGER, ID_Jizda INTEGER, ODJEZDMISTO VARCHAR(255), ODJEZDDATUM TIMESTAMP,
         PRIJEZDMISTO VARCHAR(255), PRIJEZDDATUM TIMESTAMP, VZDALENOST NUMERIC(18,4), ZPATECNI SMALLINT,
         VEDLEJSIVYDAJE NUMERIC(18,4), MistniDoprava NUMERIC(18,4), Jizdne NUMERIC(18,4), Stravne NUMERIC(18,4),
         ID_Prostredek_Typ INTEGER, Prostredek_Typ VARCHAR(100), POZNAMKA VARCHAR(9999), DISPLAYNAME VARCHAR(255),
         UCELCESTY VARCHAR(255))
AS
BEGIN
  FOR SELECT c.ID_Prikaz, c.ID_Jizda, c.OdjezdMisto, c.OdjezdDatum, c.PrijezdMisto, c.PrijezdDatum,
             c.Vzdalenost, c.Zpatecni, c.VedlejsiVydaje, c.MistniDoprava, c.Jizdne, c.Stravne,
             c.ID_Prostredek_Typ, p.DisplayName, c.Poznamka, c.DisplayName, c.DisplayName
      FROM CE_CESTA c
      LEFT JOIN CE_PROSTREDEK_TYP p ON p.ID = c.ID_Prostredek_Typ
      WHERE c.ID = :ID
      INTO :ID_Prikaz, :ID_Jizda, :ODJEZDMISTO, :ODJEZDDATUM, :PRIJEZDMISTO, :PRIJEZDDATUM,
           :VZDALENOST, :ZPATECNI, :VEDLEJSIVYDAJE, :MistniDoprava, :Jizdne, :Stravne,
           :ID_Prostredek_Typ, :Prostredek_Typ, :POZNAMKA, :DISPLAYNAME, :UCELCESTY DO
    SUSPEND;
END^

/* Checks and stores a trip: a new one when ID is null. A log-book trip is
   always made by car. */
CREATE OR ALTER PROCEDURE CE_CESTA_ULOZ (ID INTEGER, ID_Prikaz INTEGER, ID_Jizda INTEGER, UcelCesty VARCHAR(255),
    OdjezdDatum TIMESTAMP, OdjezdMisto VARCHAR(255), PrijezdDatum TIMESTAMP, PrijezdMisto VARCHAR(255),
    Zpatecni SMALLINT, Vzdalenost NUMERIC(18,4), VedlejsiVydaje NUMERIC(18,4), ID_Prostredek_Typ INTEGER,
    Jizdne NUMERIC(18,4), MistniDoprava NUMERIC(18,4), Stravne NUMERIC(18,4), Poznamka VARCHAR(9999))
RETURNS (ID_Cesta INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE CE_KONTEJNER_KONTROLA(:ID_Prikaz, :ID_Jizda);
  IF (OdjezdDatum IS NULL OR PrijezdDatum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum a hodinu odjezdu i příjezdu.';
  IF (PrijezdDatum < OdjezdDatum) THEN
    EXCEPTION TALBRECK_WARNING 'Příjezd nemůže být dříve než odjezd.';
  Vzdalenost = COALESCE(Vzdalenost, 0);
  VedlejsiVydaje = COALESCE(VedlejsiVydaje, 0);
  Jizdne = COALESCE(Jizdne, 0);
  MistniDoprava = COALESCE(MistniDoprava, 0);
  Stravne = COALESCE(Stravne, 0);
  IF (Vzdalenost < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Vzdálenost nemůže být záporná.';
  IF (VedlejsiVydaje < 0 OR Jizdne < 0 OR MistniDoprava < 0 OR Stravne < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Částky cesty nemohou být záporné.';
  IF (ID_Jizda IS NOT NULL) THEN
    ID_Prostredek_Typ = 3;
  IF (ID_Prostredek_Typ IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CE_PROSTREDEK_TYP WHERE ID = :ID_Prostredek_Typ)) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolený dopravní prostředek není v číselníku.';
  IF (ID IS NULL) THEN
  BEGIN
    ID_Cesta = GEN_ID(GEN_CE_CESTA_ID, 1);
    INSERT INTO CE_CESTA (ID, ID_Prikaz, ID_Jizda, DisplayName, OdjezdMisto, OdjezdDatum, PrijezdMisto, PrijezdDatum,
                          Vzdalenost, Zpatecni, VedlejsiVydaje, MistniDoprava, Jizdne, Stravne, ID_Prostredek_Typ, Poznamka)
      VALUES (:ID_Cesta, :ID_Prikaz, :ID_Jizda, COALESCE(TRIM(:UcelCesty), ''), TRIM(:OdjezdMisto), :OdjezdDatum,
              TRIM(:PrijezdMisto), :PrijezdDatum, :Vzdalenost, IIF(:Zpatecni = 1, 1, 0), :VedlejsiVydaje, :MistniDoprava,
              :Jizdne, :Stravne, :ID_Prostredek_Typ, :Poznamka);
  END
  ELSE
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM CE_CESTA WHERE ID = :ID)) THEN
      EXCEPTION TALBRECK_WARNING 'Cesta již v evidenci není.';
    ID_Cesta = ID;
    UPDATE CE_CESTA SET ID_Prikaz = :ID_Prikaz, ID_Jizda = :ID_Jizda, DisplayName = COALESCE(TRIM(:UcelCesty), ''),
      OdjezdMisto = TRIM(:OdjezdMisto), OdjezdDatum = :OdjezdDatum, PrijezdMisto = TRIM(:PrijezdMisto),
      PrijezdDatum = :PrijezdDatum, Vzdalenost = :Vzdalenost, Zpatecni = IIF(:Zpatecni = 1, 1, 0),
      VedlejsiVydaje = :VedlejsiVydaje, MistniDoprava = :MistniDoprava, Jizdne = :Jizdne, Stravne = :Stravne,
      ID_Prostredek_Typ = :ID_Prostredek_Typ, Poznamka = :Poznamka
    WHERE ID = :ID;
  END
END^

CREATE OR ALTER PROCEDURE CE_CESTA_NEW (ID_Prikaz INTEGER, ID_Jizda INTEGER, UcelCesty VARCHAR(255),
    OdjezdDatum TIMESTAMP, OdjezdMisto VARCHAR(255), PrijezdDatum TIMESTAMP, PrijezdMisto VARCHAR(255),
    Zpatecni SMALLINT, Vzdalenost NUMERIC(18,4), VedlejsiVydaje NUMERIC(18,4), ID_Prostredek_Typ INTEGER,
    Jizdne NUMERIC(18,4), MistniDoprava NUMERIC(18,4), Stravne NUMERIC(18,4), Poznamka VARCHAR(9999))
RETURNS (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE CE_CESTA_ULOZ(NULL, :ID_Prikaz, :ID_Jizda, :UcelCesty, :OdjezdDatum, :OdjezdMisto,
    :PrijezdDatum, :PrijezdMisto, :Zpatecni, :Vzdalenost, :VedlejsiVydaje, :ID_Prostredek_Typ, :Jizdne,
    :MistniDoprava, :Stravne, :Poznamka)
    RETURNING_VALUES :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE CE_CESTA_EDIT (ID INTEGER, ID_Prikaz INTEGER, ID_Jizda INTEGER, UcelCesty VARCHAR(255),
    OdjezdDatum TIMESTAMP, OdjezdMisto VARCHAR(255), PrijezdDatum TIMESTAMP, PrijezdMisto VARCHAR(255),
    Zpatecni SMALLINT, Vzdalenost NUMERIC(18,4), VedlejsiVydaje NUMERIC(18,4), ID_Prostredek_Typ INTEGER,
    Jizdne NUMERIC(18,4), MistniDoprava NUMERIC(18,4), Stravne NUMERIC(18,4), Poznamka VARCHAR(9999))
AS
DECLARE VARIABLE c INTEGER;
BEGIN
  IF (ID IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Cesta již v evidenci není.';
  EXECUTE PROCEDURE CE_CESTA_ULOZ(:ID, :ID_Prikaz, :ID_Jizda, :UcelCesty, :OdjezdDatum, :OdjezdMisto,
    :PrijezdDatum, :PrijezdMisto, :Zpatecni, :Vzdalenost, :VedlejsiVydaje, :ID_Prostredek_Typ, :Jizdne,
    :MistniDoprava, :Stravne, :Poznamka)
    RETURNING_VALUES :c;
END^

CREATE OR ALTER PROCEDURE ce_cesta_del (ID INTEGER)
AS
BEGIN
  IF (ID IS NULL) THEN EXIT;
  DELETE FROM CE_CESTA WHERE ID = :ID;
END^

/* ---- Settlements ---- */

CREATE OR ALTER PROCEDURE CE_VYUCTOVANI_PARAM (ID_Prikaz INTEGER, ID_Jizda INTEGER)
RETURNS (Existuje SMALLINT, Ulozeno SMALLINT, Uhrada VARCHAR(10), Nahrada NUMERIC(18,4),
         SpotrebaPHM NUMERIC(18,4), CenaPHM NUMERIC(18,4), ID_CenaPHMDruh VARCHAR(10), Datum DATE,
         ReferentJmeno VARCHAR(255), ReferentFunkce VARCHAR(255), Sazba NUMERIC(18,4))
AS
DECLARE VARIABLE smlouva INTEGER;
DECLARE VARIABLE vozidlo INTEGER;
DECLARE VARIABLE den DATE;
DECLARE VARIABLE druh INTEGER;
DECLARE VARIABLE phm INTEGER;
DECLARE VARIABLE auto_km NUMERIC(18,4);
DECLARE VARIABLE moto_km NUMERIC(18,4);
DECLARE VARIABLE b95 NUMERIC(18,4);
DECLARE VARIABLE b98 NUMERIC(18,4);
DECLARE VARIABLE nafta NUMERIC(18,4);
DECLARE VARIABLE elektrina NUMERIC(18,4);
DECLARE VARIABLE cena NUMERIC(18,4);
BEGIN
  Existuje = 0;
  Ulozeno = 0;
  smlouva = NULL;
  vozidlo = NULL;
  den = NULL;
  IF (ID_Prikaz IS NOT NULL AND ID_Jizda IS NULL) THEN
  BEGIN
    SELECT 1, ID_Smlouva, ID_Auto, Datum FROM CE_PRIKAZ WHERE ID = :ID_Prikaz INTO :Existuje, :smlouva, :vozidlo, :den;
    SELECT COALESCE(CAST(MIN(OdjezdDatum) AS DATE), :den) FROM CE_CESTA WHERE ID_Prikaz = :ID_Prikaz INTO :den;
  END
  ELSE IF (ID_Jizda IS NOT NULL AND ID_Prikaz IS NULL) THEN
  BEGIN
    SELECT 1, ID_Smlouva, ID_Auto, Datum FROM CE_JIZDA WHERE ID = :ID_Jizda INTO :Existuje, :smlouva, :vozidlo, :den;
    SELECT COALESCE(CAST(MIN(OdjezdDatum) AS DATE), :den) FROM CE_CESTA WHERE ID_Jizda = :ID_Jizda INTO :den;
  END
  -- What a container starts with.
  Uhrada = 'zakon';
  ReferentJmeno = NULL;
  ReferentFunkce = NULL;
  SELECT Uhrada, Jmeno, Funkce FROM CE_SMLOUVA WHERE ID = :smlouva INTO :Uhrada, :ReferentJmeno, :ReferentFunkce;
  Nahrada = CE_NASTAVENI_CASTKA('CE_VYUCTOVANI_Nahrada');
  CenaPHM = CE_NASTAVENI_CASTKA('CE_VYUCTOVANI_CenaPHM');
  SpotrebaPHM = 0;
  druh = NULL;
  phm = NULL;
  SELECT Spotreba, ID_AutoDruh, ID_PHM FROM CE_AUTO WHERE ID = :vozidlo INTO :SpotrebaPHM, :druh, :phm;
  ID_CenaPHMDruh = '';
  -- By the law: the decree in effect on the journey's first day (the first
  -- decree for a day before it) gives the basic compensation of the kind of
  -- vehicle and, when it states one, the average price of the vehicle's fuel.
  IF (Uhrada <> 'predpis') THEN
  BEGIN
    den = COALESCE(den, CURRENT_DATE);
    auto_km = NULL;
    SELECT FIRST 1 Nahrada_Auto, Nahrada_Motocykl, Cena_Benzin95, Cena_Benzin98, Cena_Nafta, Cena_Elektrina
      FROM CE_VYHLASKA WHERE Platnost_Od <= :den ORDER BY Platnost_Od DESC
      INTO :auto_km, :moto_km, :b95, :b98, :nafta, :elektrina;
    IF (auto_km IS NULL) THEN
      SELECT FIRST 1 Nahrada_Auto, Nahrada_Motocykl, Cena_Benzin95, Cena_Benzin98, Cena_Nafta, Cena_Elektrina
        FROM CE_VYHLASKA ORDER BY Platnost_Od
        INTO :auto_km, :moto_km, :b95, :b98, :nafta, :elektrina;
    IF (auto_km IS NOT NULL) THEN
    BEGIN
      Nahrada = IIF(druh = 3, moto_km, auto_km);
      cena = DECODE(phm, 1, b95, 2, b98, 3, nafta, 5, elektrina);
      IF (cena IS NOT NULL) THEN
      BEGIN
        CenaPHM = cena;
        ID_CenaPHMDruh = 'MPSV';
      END
    END
  END
  Datum = CURRENT_DATE;
  -- The stored settlement.
  IF (Existuje = 1) THEN
    SELECT 1, v.Nahrada, v.SpotrebaPHM, v.CenaPHM, v.ID_CenaPHMDruh, v.Datum, v.ReferentJmeno, v.ReferentFunkce
      FROM CE_VYUCTOVANI v
      WHERE (:ID_Prikaz IS NOT NULL AND v.ID_Prikaz = :ID_Prikaz) OR (:ID_Jizda IS NOT NULL AND v.ID_Jizda = :ID_Jizda)
      INTO :Ulozeno, :Nahrada, :SpotrebaPHM, :CenaPHM, :ID_CenaPHMDruh, :Datum, :ReferentJmeno, :ReferentFunkce;
  IF (Uhrada = 'predpis') THEN
    Sazba = Nahrada;
  ELSE
    Sazba = CAST(ROUND(Nahrada + SpotrebaPHM * CenaPHM / 100, 4) AS NUMERIC(18,4));
  SUSPEND;
END^

/* The one computation of a settlement's amounts, trip by trip. */
CREATE OR ALTER PROCEDURE CE_VYUCTOVANI_CESTA_ALL (ID_Prikaz INTEGER, ID_Jizda INTEGER)
RETURNS (ID INTEGER, ODJEZDDATUM TIMESTAMP, ODJEZDMISTO VARCHAR(255), PRIJEZDDATUM TIMESTAMP,
         PRIJEZDMISTO VARCHAR(255), DISPLAYNAME VARCHAR(255), PROSTREDEK_TYP VARCHAR(100),
         CESTOVNE NUMERIC(18,4), JIZDNE NUMERIC(18,4), MISTNIDOPRAVA NUMERIC(18,4), VEDLEJSIVYDAJE NUMERIC(18,4),
         STRAVNE NUMERIC(18,4), VZDALENOST NUMERIC(18,4), ZPATECNI SMALLINT, SAZBA NUMERIC(18,4),
         CELKEM NUMERIC(18,4))
AS
DECLARE VARIABLE existuje SMALLINT;
DECLARE VARIABLE typ INTEGER;
DECLARE VARIABLE posledni INTEGER;
DECLARE VARIABLE prvni_odjezd TIMESTAMP;
DECLARE VARIABLE posledni_prijezd TIMESTAMP;
DECLARE VARIABLE stravne_cesty NUMERIC(18,4);
DECLARE VARIABLE rucne SMALLINT;
BEGIN
  SELECT Existuje, Sazba FROM CE_VYUCTOVANI_PARAM(:ID_Prikaz, :ID_Jizda) INTO :existuje, :SAZBA;
  IF (existuje = 0) THEN EXIT;
  -- The meal allowance of an order's journey, unless entered by hand.
  rucne = 1;
  posledni = NULL;
  stravne_cesty = 0;
  IF (ID_Prikaz IS NOT NULL) THEN
  BEGIN
    rucne = IIF(EXISTS (SELECT 1 FROM CE_CESTA WHERE ID_Prikaz = :ID_Prikaz AND Stravne <> 0), 1, 0);
    IF (rucne = 0) THEN
    BEGIN
      SELECT FIRST 1 OdjezdDatum FROM CE_CESTA WHERE ID_Prikaz = :ID_Prikaz ORDER BY OdjezdDatum, ID
        INTO :prvni_odjezd;
      SELECT FIRST 1 ID, PrijezdDatum FROM CE_CESTA WHERE ID_Prikaz = :ID_Prikaz ORDER BY OdjezdDatum DESC, ID DESC
        INTO :posledni, :posledni_prijezd;
      stravne_cesty = CE_STRAVNE(prvni_odjezd, posledni_prijezd);
    END
  END
  FOR SELECT ID, ODJEZDDATUM, ODJEZDMISTO, PRIJEZDDATUM, PRIJEZDMISTO, DISPLAYNAME, Prostredek_Typ,
             Jizdne, MistniDoprava, VedlejsiVydaje, Stravne, Vzdalenost, ZPATECNI, ID_Prostredek_Typ
      FROM CE_CESTA_ALL(:ID_Prikaz, :ID_Jizda)
      INTO :ID, :ODJEZDDATUM, :ODJEZDMISTO, :PRIJEZDDATUM, :PRIJEZDMISTO, :DISPLAYNAME, :PROSTREDEK_TYP,
           :JIZDNE, :MISTNIDOPRAVA, :VEDLEJSIVYDAJE, :STRAVNE, :VZDALENOST, :ZPATECNI, :typ DO
  BEGIN
    IF (ID_Jizda IS NOT NULL OR typ = 3) THEN
      CESTOVNE = CAST(ROUND(VZDALENOST * (1 + ZPATECNI) * SAZBA, 2) AS NUMERIC(18,4));
    ELSE
      CESTOVNE = 0;
    IF (rucne = 0) THEN
      STRAVNE = IIF(ID = posledni, stravne_cesty, 0);
    CELKEM = CESTOVNE + JIZDNE + MISTNIDOPRAVA + VEDLEJSIVYDAJE + STRAVNE;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE CE_VYUCTOVANI_SUM (ID_Prikaz INTEGER, ID_Jizda INTEGER)
RETURNS (VZDALENOST NUMERIC(18,4), CESTOVNE NUMERIC(18,4), JIZDNE NUMERIC(18,4), MISTNIDOPRAVA NUMERIC(18,4),
         VEDLEJSIVYDAJE NUMERIC(18,4), STRAVNE NUMERIC(18,4), CELKEM NUMERIC(18,4))
AS
BEGIN
  SELECT COALESCE(SUM(VZDALENOST * (1 + ZPATECNI)), 0), COALESCE(SUM(CESTOVNE), 0), COALESCE(SUM(JIZDNE), 0),
         COALESCE(SUM(MISTNIDOPRAVA), 0), COALESCE(SUM(VEDLEJSIVYDAJE), 0), COALESCE(SUM(STRAVNE), 0),
         COALESCE(SUM(CELKEM), 0)
    FROM CE_VYUCTOVANI_CESTA_ALL(:ID_Prikaz, :ID_Jizda)
    INTO :VZDALENOST, :CESTOVNE, :JIZDNE, :MISTNIDOPRAVA, :VEDLEJSIVYDAJE, :STRAVNE, :CELKEM;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE CE_VYUCTOVANI_DETAIL (ID_Prikaz INTEGER, ID_Jizda INTEGER)
RETURNS (REFERENTJMENO VARCHAR(255), REFERENTFUNKCE VARCHAR(255), DATUM DATE, UHRADA VARCHAR(10),
         NAHRADA NUMERIC(18,4), SPOTREBAPHM NUMERIC(18,4), CENAPHM NUMERIC(18,4), ID_CENAPHMDRUH VARCHAR(10),
         SAZBA NUMERIC(18,4), DRUH VARCHAR(20), NAZEV VARCHAR(255), VZDALENOST NUMERIC(18,4),
         CESTOVNE NUMERIC(18,4), JIZDNE NUMERIC(18,4), MISTNIDOPRAVA NUMERIC(18,4), VEDLEJSIVYDAJE NUMERIC(18,4),
         STRAVNE NUMERIC(18,4), CELKEM NUMERIC(18,4))
AS
DECLARE VARIABLE existuje SMALLINT;
DECLARE VARIABLE ulozeno SMALLINT;
BEGIN
  EXECUTE PROCEDURE CE_KONTEJNER_KONTROLA(:ID_Prikaz, :ID_Jizda);
  SELECT Existuje, Ulozeno, Uhrada, Nahrada, SpotrebaPHM, CenaPHM, ID_CenaPHMDruh, Datum, ReferentJmeno,
         ReferentFunkce, Sazba
    FROM CE_VYUCTOVANI_PARAM(:ID_Prikaz, :ID_Jizda)
    INTO :existuje, :ulozeno, :UHRADA, :NAHRADA, :SPOTREBAPHM, :CENAPHM, :ID_CENAPHMDRUH, :DATUM, :REFERENTJMENO,
         :REFERENTFUNKCE, :SAZBA;
  IF (ID_Prikaz IS NOT NULL) THEN
  BEGIN
    DRUH = 'cestovní příkaz';
    SELECT DisplayName FROM CE_PRIKAZ WHERE ID = :ID_Prikaz INTO :NAZEV;
  END
  ELSE
  BEGIN
    DRUH = 'kniha jízd';
    SELECT DisplayName FROM CE_JIZDA WHERE ID = :ID_Jizda INTO :NAZEV;
  END
  SELECT VZDALENOST, CESTOVNE, JIZDNE, MISTNIDOPRAVA, VEDLEJSIVYDAJE, STRAVNE, CELKEM
    FROM CE_VYUCTOVANI_SUM(:ID_Prikaz, :ID_Jizda)
    INTO :VZDALENOST, :CESTOVNE, :JIZDNE, :MISTNIDOPRAVA, :VEDLEJSIVYDAJE, :STRAVNE, :CELKEM;
  SUSPEND;
END^

/* Stores a container's settlement, the first time included. */
CREATE OR ALTER PROCEDURE ce_vyuctovani_edit (ID_Prikaz INTEGER, ID_Jizda INTEGER, Nahrada NUMERIC(18,4),
    SpotrebaPHM NUMERIC(18,4), CenaPHM NUMERIC(18,4), ID_CenaPHMDruh VARCHAR(10), Rezerva VARCHAR(10), Datum DATE,
    ReferentJmeno VARCHAR(255), ReferentFunkce VARCHAR(255))
AS
BEGIN
  EXECUTE PROCEDURE CE_KONTEJNER_KONTROLA(:ID_Prikaz, :ID_Jizda);
  Nahrada = COALESCE(Nahrada, 0);
  SpotrebaPHM = COALESCE(SpotrebaPHM, 0);
  CenaPHM = COALESCE(CenaPHM, 0);
  IF (Nahrada < 0 OR SpotrebaPHM < 0 OR CenaPHM < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Náhrada, spotřeba ani cena PHM nemohou být záporné.';
  ID_CenaPHMDruh = UPPER(TRIM(COALESCE(ID_CenaPHMDruh, '')));
  IF (ID_CenaPHMDruh NOT IN ('MPSV', 'DOKLAD', '')) THEN
    EXCEPTION TALBRECK_WARNING 'Neznámý zdroj ceny PHM: ' || ID_CenaPHMDruh;
  IF (ID_Prikaz IS NOT NULL) THEN
    UPDATE OR INSERT INTO CE_VYUCTOVANI (ID_Prikaz, ID_Jizda, ReferentJmeno, ReferentFunkce, Datum, Nahrada,
                                         SpotrebaPHM, CenaPHM, ID_CenaPHMDruh)
      VALUES (:ID_Prikaz, NULL, :ReferentJmeno, :ReferentFunkce, :Datum, :Nahrada, :SpotrebaPHM, :CenaPHM,
              :ID_CenaPHMDruh)
      MATCHING (ID_Prikaz);
  ELSE
    UPDATE OR INSERT INTO CE_VYUCTOVANI (ID_Prikaz, ID_Jizda, ReferentJmeno, ReferentFunkce, Datum, Nahrada,
                                         SpotrebaPHM, CenaPHM, ID_CenaPHMDruh)
      VALUES (NULL, :ID_Jizda, :ReferentJmeno, :ReferentFunkce, :Datum, :Nahrada, :SpotrebaPHM, :CenaPHM,
              :ID_CenaPHMDruh)
      MATCHING (ID_Jizda);
END^

/* ---- Contracts ---- */

CREATE OR ALTER PROCEDURE ce_smlouva_detail (ID INTEGER)
RETURNS (DISPLAYNAME VARCHAR(255), Datum DATE, MISTOPODPISU VARCHAR(255), JMENO VARCHAR(255), ULICE VARCHAR(255),
         CP VARCHAR(255), PSC VARCHAR(255), MESTO VARCHAR(255), DATUMNAROZENI DATE, FUNKCE VARCHAR(255),
         UHRADA VARCHAR(10), ID_UZAVRENI VARCHAR(10), ID_Akce INTEGER, UzavreniDatumOd DATE, UzavreniDatumDo DATE,
         UzavreniAkce VARCHAR(255), UzavreniAkceMisto VARCHAR(255), SIDLOULICE VARCHAR(255), SIDLOCP VARCHAR(255),
         SidloPSC VARCHAR(255), SidloMesto VARCHAR(255), REFERENTJMENO VARCHAR(255), REFERENTFUNKCE VARCHAR(255),
         Poznamka VARCHAR(9999), SmlouvaText VARCHAR(9999), SmlouvaTextVlastni SMALLINT)
AS
BEGIN
  FOR SELECT DisplayName, Datum, MistoPodpisu, Jmeno, Ulice, CP, PSC, Mesto, DatumNarozeni, Funkce, Uhrada,
             ID_Uzavreni, ID_Akce, UzavreniDatumOd, UzavreniDatumDo, UzavreniAkce, UzavreniAkceMisto, SidloUlice,
             SidloCP, SidloPSC, SidloMesto, ReferentJmeno, ReferentFunkce, Poznamka, SmlouvaText, SmlouvaTextVlastni
      FROM CE_SMLOUVA WHERE ID = :ID
      INTO :DISPLAYNAME, :Datum, :MISTOPODPISU, :JMENO, :ULICE, :CP, :PSC, :MESTO, :DATUMNAROZENI, :FUNKCE, :UHRADA,
           :ID_UZAVRENI, :ID_Akce, :UzavreniDatumOd, :UzavreniDatumDo, :UzavreniAkce, :UzavreniAkceMisto, :SIDLOULICE,
           :SIDLOCP, :SidloPSC, :SidloMesto, :REFERENTJMENO, :REFERENTFUNKCE, :Poznamka, :SmlouvaText,
           :SmlouvaTextVlastni DO
    SUSPEND;
END^

/* Checks and stores a contract: a new one when ID is null. */
CREATE OR ALTER PROCEDURE CE_SMLOUVA_ULOZ (ID INTEGER, DisplayName VARCHAR(255), Datum DATE,
    MistoPodpisu VARCHAR(255), Jmeno VARCHAR(255), Ulice VARCHAR(255), CP VARCHAR(255), PSC VARCHAR(255),
    Mesto VARCHAR(255), DatumNarozeni DATE, Funkce VARCHAR(255), Uhrada VARCHAR(10), ID_Uzavreni VARCHAR(10),
    ID_Akce INTEGER, UzavreniDatumOd DATE, UzavreniDatumDo DATE, UzavreniAkce VARCHAR(255),
    UzavreniAkceMisto VARCHAR(255), SidloUlice VARCHAR(255), SidloCP VARCHAR(255), SidloPSC VARCHAR(255),
    SidloMesto VARCHAR(255), ReferentJmeno VARCHAR(255), ReferentFunkce VARCHAR(255), Poznamka VARCHAR(9999),
    SmlouvaText VARCHAR(9999), SmlouvaTextVlastni SMALLINT)
RETURNS (ID_Smlouva INTEGER)
AS
DECLARE VARIABLE vzor VARCHAR(9999);
BEGIN
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum podpisu smlouvy.';
  Uhrada = LOWER(TRIM(COALESCE(Uhrada, '')));
  ID_Uzavreni = LOWER(TRIM(COALESCE(ID_Uzavreni, '')));
  IF (Uhrada NOT IN ('zakon', 'predpis')) THEN
    EXCEPTION TALBRECK_WARNING 'Úhrada smlouvy musí být dle zákona, nebo dle vnitřního předpisu.';
  IF (ID_Uzavreni NOT IN ('neurcita', 'urcita', 'akce')) THEN
    EXCEPTION TALBRECK_WARNING 'Smlouva se uzavírá na dobu neurčitou, na dobu určitou, nebo na akci.';
  IF (ID_Uzavreni = 'neurcita') THEN
  BEGIN
    ID_Akce = NULL;
    UzavreniDatumOd = NULL;
    UzavreniDatumDo = NULL;
    UzavreniAkce = NULL;
    UzavreniAkceMisto = NULL;
  END
  ELSE IF (ID_Uzavreni = 'urcita') THEN
  BEGIN
    ID_Akce = NULL;
    UzavreniAkce = NULL;
    UzavreniAkceMisto = NULL;
    UzavreniDatumOd = COALESCE(UzavreniDatumOd, Datum);
    IF (UzavreniDatumDo IS NULL) THEN
      EXCEPTION TALBRECK_WARNING 'Zadejte, do kdy smlouva platí.';
    IF (UzavreniDatumDo < UzavreniDatumOd) THEN
      EXCEPTION TALBRECK_WARNING 'Smlouva nemůže platit do dne před svým začátkem.';
  END
  ELSE
  BEGIN
    IF (UzavreniDatumOd IS NULL) THEN
      EXCEPTION TALBRECK_WARNING 'Zadejte začátek akce, na kterou se smlouva uzavírá.';
    UzavreniDatumDo = COALESCE(UzavreniDatumDo, UzavreniDatumOd);
    IF (UzavreniDatumDo < UzavreniDatumOd) THEN
      EXCEPTION TALBRECK_WARNING 'Konec akce nemůže být před jejím začátkem.';
    IF (ID_Akce IS NOT NULL AND NOT EXISTS (SELECT 1 FROM AK_AKCE WHERE ID = :ID_Akce)) THEN
      EXCEPTION TALBRECK_WARNING 'Zvolená akce již v evidenci není.';
  END
  -- A text not written by hand is the standard text of the settings when
  -- the contract is made or changes its kind; a stored contract of the same
  -- kind keeps the text it was signed with.
  SmlouvaTextVlastni = IIF(SmlouvaTextVlastni = 1, 1, 0);
  IF (SmlouvaTextVlastni = 0) THEN
  BEGIN
    vzor = NULL;
    IF (ID IS NOT NULL) THEN
      SELECT SmlouvaText FROM CE_SMLOUVA
        WHERE ID = :ID AND SmlouvaTextVlastni = 0 AND Uhrada = :Uhrada AND ID_Uzavreni = :ID_Uzavreni
          AND SmlouvaText IS NOT NULL
        INTO :vzor;
    IF (vzor IS NULL) THEN
      vzor = CE_SMLOUVA_VZOR(Uhrada, ID_Uzavreni);
    IF (vzor IS NOT NULL) THEN
      SmlouvaText = vzor;
  END
  IF (ID IS NULL) THEN
  BEGIN
    ID_Smlouva = GEN_ID(GEN_CE_SMLOUVA_ID, 1);
    INSERT INTO CE_SMLOUVA (ID, DisplayName, Datum, MistoPodpisu, Jmeno, Ulice, CP, PSC, Mesto, DatumNarozeni, Funkce,
                            Uhrada, ID_Uzavreni, ID_Akce, UzavreniDatumOd, UzavreniDatumDo, UzavreniAkce,
                            UzavreniAkceMisto, SidloUlice, SidloCP, SidloPSC, SidloMesto, ReferentJmeno,
                            ReferentFunkce, Poznamka, SmlouvaText, SmlouvaTextVlastni)
      VALUES (:ID_Smlouva, COALESCE(TRIM(:DisplayName), ''), :Datum, TRIM(:MistoPodpisu), :Jmeno, :Ulice, :CP, :PSC,
              :Mesto, :DatumNarozeni, :Funkce, :Uhrada, :ID_Uzavreni, :ID_Akce, :UzavreniDatumOd, :UzavreniDatumDo,
              :UzavreniAkce, :UzavreniAkceMisto, :SidloUlice, :SidloCP, :SidloPSC, :SidloMesto, :ReferentJmeno,
              :ReferentFunkce, :Poznamka, :SmlouvaText, :SmlouvaTextVlastni);
  END
  ELSE
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM CE_SMLOUVA WHERE ID = :ID)) THEN
      EXCEPTION TALBRECK_WARNING 'Smlouva již v evidenci není.';
    ID_Smlouva = ID;
    UPDATE CE_SMLOUVA SET DisplayName = COALESCE(TRIM(:DisplayName), ''), Datum = :Datum,
      MistoPodpisu = TRIM(:MistoPodpisu), Jmeno = :Jmeno, Ulice = :Ulice, CP = :CP, PSC = :PSC, Mesto = :Mesto,
      DatumNarozeni = :DatumNarozeni, Funkce = :Funkce, Uhrada = :Uhrada, ID_Uzavreni = :ID_Uzavreni,
      ID_Akce = :ID_Akce, UzavreniDatumOd = :UzavreniDatumOd, UzavreniDatumDo = :UzavreniDatumDo,
      UzavreniAkce = :UzavreniAkce, UzavreniAkceMisto = :UzavreniAkceMisto, SidloUlice = :SidloUlice,
      SidloCP = :SidloCP, SidloPSC = :SidloPSC, SidloMesto = :SidloMesto, ReferentJmeno = :ReferentJmeno,
      ReferentFunkce = :ReferentFunkce, Poznamka = :Poznamka, SmlouvaText = :SmlouvaText,
      SmlouvaTextVlastni = :SmlouvaTextVlastni
    WHERE ID = :ID;
  END
END^

CREATE OR ALTER PROCEDURE ce_smlouva_new (DisplayName VARCHAR(255), Datum DATE, MistoPodpisu VARCHAR(255),
    Jmeno VARCHAR(255), Ulice VARCHAR(255), CP VARCHAR(255), PSC VARCHAR(255), Mesto VARCHAR(255),
    DatumNarozeni DATE, Funkce VARCHAR(255), Uhrada VARCHAR(10), ID_Uzavreni VARCHAR(10), ID_Akce INTEGER,
    UzavreniDatumOd DATE, UzavreniDatumDo DATE, UzavreniAkce VARCHAR(255), UzavreniAkceMisto VARCHAR(255),
    SidloUlice VARCHAR(255), SidloCP VARCHAR(255), SidloPSC VARCHAR(255), SidloMesto VARCHAR(255),
    ReferentJmeno VARCHAR(255), ReferentFunkce VARCHAR(255), Poznamka VARCHAR(9999), SmlouvaText VARCHAR(9999),
    SmlouvaTextVlastni SMALLINT)
RETURNS (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE CE_SMLOUVA_ULOZ(NULL, :DisplayName, :Datum, :MistoPodpisu, :Jmeno, :Ulice, :CP, :PSC,
    :Mesto, :DatumNarozeni, :Funkce, :Uhrada, :ID_Uzavreni, :ID_Akce, :UzavreniDatumOd, :UzavreniDatumDo,
    :UzavreniAkce, :UzavreniAkceMisto, :SidloUlice, :SidloCP, :SidloPSC, :SidloMesto, :ReferentJmeno,
    :ReferentFunkce, :Poznamka, :SmlouvaText, :SmlouvaTextVlastni)
    RETURNING_VALUES :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE ce_smlouva_edit (ID INTEGER, DisplayName VARCHAR(255), Datum DATE,
    MistoPodpisu VARCHAR(255), Jmeno VARCHAR(255), Ulice VARCHAR(255), CP VARCHAR(255), PSC VARCHAR(255),
    Mesto VARCHAR(255), DatumNarozeni DATE, Funkce VARCHAR(255), Uhrada VARCHAR(10), ID_Uzavreni VARCHAR(10),
    ID_Akce INTEGER, UzavreniDatumOd DATE, UzavreniDatumDo DATE, UzavreniAkce VARCHAR(255),
    UzavreniAkceMisto VARCHAR(255), SidloUlice VARCHAR(255), SidloCP VARCHAR(255), SidloPSC VARCHAR(255),
    SidloMesto VARCHAR(255), ReferentJmeno VARCHAR(255), ReferentFunkce VARCHAR(255), Poznamka VARCHAR(9999),
    SmlouvaText VARCHAR(9999), SmlouvaTextVlastni SMALLINT)
AS
DECLARE VARIABLE s INTEGER;
BEGIN
  IF (ID IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Smlouva již v evidenci není.';
  EXECUTE PROCEDURE CE_SMLOUVA_ULOZ(:ID, :DisplayName, :Datum, :MistoPodpisu, :Jmeno, :Ulice, :CP, :PSC,
    :Mesto, :DatumNarozeni, :Funkce, :Uhrada, :ID_Uzavreni, :ID_Akce, :UzavreniDatumOd, :UzavreniDatumDo,
    :UzavreniAkce, :UzavreniAkceMisto, :SidloUlice, :SidloCP, :SidloPSC, :SidloMesto, :ReferentJmeno,
    :ReferentFunkce, :Poznamka, :SmlouvaText, :SmlouvaTextVlastni)
    RETURNING_VALUES :s;
END^

CREATE OR ALTER PROCEDURE ce_smlouva_all (Od DATE, Do_ DATE, Hledat VARCHAR(255))
RETURNS (ID INTEGER, Datum DATE, DisplayName VARCHAR(255), Jmeno VARCHAR(255), Ulice VARCHAR(255), CP VARCHAR(255),
         PSC VARCHAR(255), Mesto VARCHAR(255), ReferentJmeno VARCHAR(255), Uhrada VARCHAR(10))
AS
BEGIN
  Hledat = TRIM(COALESCE(Hledat, ''));
  FOR SELECT ID, Datum, DisplayName, Jmeno, Ulice, CP, PSC, Mesto, ReferentJmeno, Uhrada
      FROM CE_SMLOUVA
      WHERE (:Od IS NULL OR Datum >= :Od) AND (:Do_ IS NULL OR Datum <= :Do_)
        AND (:Hledat = '' OR DisplayName CONTAINING :Hledat OR Jmeno CONTAINING :Hledat
             OR Mesto CONTAINING :Hledat OR ReferentJmeno CONTAINING :Hledat)
      ORDER BY Datum DESC, ID
      INTO :ID, :Datum, :DisplayName, :Jmeno, :Ulice, :CP, :PSC, :Mesto, :ReferentJmeno, :Uhrada DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE CE_SMLOUVA_CANDEL (ID INTEGER)
RETURNS (SMAZAT SMALLINT, Duvod VARCHAR(200))
AS
BEGIN
  SMAZAT = 1;
  Duvod = NULL;
  IF (NOT EXISTS (SELECT 1 FROM CE_SMLOUVA WHERE ID = :ID)) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Smlouva již v evidenci není.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM CE_PRIKAZ WHERE ID_Smlouva = :ID)) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Smlouvu nelze smazat, vystavují se podle ní cestovní příkazy.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM CE_JIZDA WHERE ID_Smlouva = :ID)) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Smlouvu nelze smazat, vedou se podle ní knihy jízd.';
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE ce_smlouva_del (ID INTEGER)
AS
DECLARE VARIABLE smazat SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  SELECT SMAZAT, Duvod FROM CE_SMLOUVA_CANDEL(:ID) INTO :smazat, :duvod;
  IF (smazat = 0) THEN
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM CE_SMLOUVA WHERE ID = :ID)) THEN EXIT;
    EXCEPTION TALBRECK_WARNING duvod;
  END
  DELETE FROM CE_SMLOUVA WHERE ID = :ID;
END^

/* ---- Vehicles ---- */

CREATE OR ALTER PROCEDURE ce_auto_detail (ID INTEGER)
RETURNS (DisplayName VARCHAR(255), SPZ VARCHAR(20), Spotreba NUMERIC(18,4), ID_PHM INTEGER, ID_AutoDruh INTEGER,
         ID_Clen INTEGER, Poznamka VARCHAR(9999), PHM VARCHAR(100), AutoDruh VARCHAR(100), Drzitel VARCHAR(255))
AS
BEGIN
  FOR SELECT a.DisplayName, a.SPZ, a.Spotreba, a.ID_PHM, a.ID_AutoDruh, a.ID_Clen, a.Poznamka, f.DisplayName,
             d.DisplayName, TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, ''))
      FROM CE_AUTO a
      LEFT JOIN CE_PHM f ON f.ID = a.ID_PHM
      LEFT JOIN CE_AUTODRUH d ON d.ID = a.ID_AutoDruh
      LEFT JOIN CL_CLEN c ON c.ID = a.ID_Clen
      WHERE a.ID = :ID
      INTO :DisplayName, :SPZ, :Spotreba, :ID_PHM, :ID_AutoDruh, :ID_Clen, :Poznamka, :PHM, :AutoDruh, :Drzitel DO
    SUSPEND;
END^

/* Checks and stores a vehicle: a new one when ID is null. The holder is
   kept as given: one chosen earlier stays even when no longer offered. */
CREATE OR ALTER PROCEDURE CE_AUTO_ULOZ (ID INTEGER, ID_Clen INTEGER, DisplayName VARCHAR(255), SPZ VARCHAR(20),
    ID_PHM INTEGER, ID_AutoDruh INTEGER, Spotreba NUMERIC(18,4), Poznamka VARCHAR(9999))
RETURNS (ID_Auto INTEGER)
AS
BEGIN
  DisplayName = TRIM(COALESCE(DisplayName, ''));
  IF (DisplayName = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte značku vozidla.';
  Spotreba = COALESCE(Spotreba, 0);
  IF (Spotreba < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Spotřeba vozidla nemůže být záporná.';
  IF (ID_Clen IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CL_CLEN WHERE ID = :ID_Clen)) THEN
    EXCEPTION TALBRECK_WARNING 'Držitel vozidla již v evidenci není.';
  IF (ID_PHM IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CE_PHM WHERE ID = :ID_PHM)) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolené PHM není v číselníku.';
  IF (ID_AutoDruh IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CE_AUTODRUH WHERE ID = :ID_AutoDruh)) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolený druh vozidla není v číselníku.';
  IF (ID IS NULL) THEN
  BEGIN
    ID_Auto = GEN_ID(GEN_CE_AUTO_ID, 1);
    INSERT INTO CE_AUTO (ID, DisplayName, SPZ, Spotreba, ID_PHM, ID_AutoDruh, ID_Clen, Poznamka)
      VALUES (:ID_Auto, :DisplayName, TRIM(:SPZ), :Spotreba, :ID_PHM, :ID_AutoDruh, :ID_Clen, :Poznamka);
  END
  ELSE
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM CE_AUTO WHERE ID = :ID)) THEN
      EXCEPTION TALBRECK_WARNING 'Vozidlo již v evidenci není.';
    ID_Auto = ID;
    UPDATE CE_AUTO SET DisplayName = :DisplayName, SPZ = TRIM(:SPZ), Spotreba = :Spotreba, ID_PHM = :ID_PHM,
      ID_AutoDruh = :ID_AutoDruh, ID_Clen = :ID_Clen, Poznamka = :Poznamka
    WHERE ID = :ID;
  END
END^

CREATE OR ALTER PROCEDURE ce_auto_new (ID_Clen INTEGER, DisplayName VARCHAR(255), SPZ VARCHAR(20), ID_PHM INTEGER,
    ID_AutoDruh INTEGER, Spotreba NUMERIC(18,4), Poznamka VARCHAR(9999))
RETURNS (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE CE_AUTO_ULOZ(NULL, :ID_Clen, :DisplayName, :SPZ, :ID_PHM, :ID_AutoDruh, :Spotreba, :Poznamka)
    RETURNING_VALUES :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE ce_auto_edit (ID INTEGER, ID_Clen INTEGER, DisplayName VARCHAR(255), SPZ VARCHAR(20),
    ID_PHM INTEGER, ID_AutoDruh INTEGER, Spotreba NUMERIC(18,4), Poznamka VARCHAR(9999))
AS
DECLARE VARIABLE a INTEGER;
BEGIN
  IF (ID IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Vozidlo již v evidenci není.';
  EXECUTE PROCEDURE CE_AUTO_ULOZ(:ID, :ID_Clen, :DisplayName, :SPZ, :ID_PHM, :ID_AutoDruh, :Spotreba, :Poznamka)
    RETURNING_VALUES :a;
END^

CREATE OR ALTER PROCEDURE ce_auto_all (Clen_ID INTEGER, Hledat VARCHAR(255), AutoDruh_ID INTEGER)
RETURNS (ID INTEGER, DISPLAYNAME VARCHAR(255), SPZ VARCHAR(20), PHM VARCHAR(100), AutoDruh VARCHAR(100),
         ID_AutoDruh INTEGER, Spotreba NUMERIC(18,4), ID_Clen INTEGER, Drzitel VARCHAR(255))
AS
BEGIN
  Hledat = TRIM(COALESCE(Hledat, ''));
  FOR SELECT a.ID, a.DisplayName, a.SPZ, f.DisplayName, d.DisplayName, a.ID_AutoDruh, a.Spotreba, a.ID_Clen,
             TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, ''))
      FROM CE_AUTO a
      LEFT JOIN CE_PHM f ON f.ID = a.ID_PHM
      LEFT JOIN CE_AUTODRUH d ON d.ID = a.ID_AutoDruh
      LEFT JOIN CL_CLEN c ON c.ID = a.ID_Clen
      WHERE (:Clen_ID IS NULL OR a.ID_Clen = :Clen_ID)
        AND (:AutoDruh_ID IS NULL OR a.ID_AutoDruh = :AutoDruh_ID)
        AND (:Hledat = '' OR a.DisplayName CONTAINING :Hledat OR a.SPZ CONTAINING :Hledat)
      ORDER BY a.DisplayName, a.ID
      INTO :ID, :DISPLAYNAME, :SPZ, :PHM, :AutoDruh, :ID_AutoDruh, :Spotreba, :ID_Clen, :Drzitel DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE CE_AUTO_CANDEL (ID INTEGER)
RETURNS (SMAZAT SMALLINT, Duvod VARCHAR(200))
AS
BEGIN
  SMAZAT = 1;
  Duvod = NULL;
  IF (NOT EXISTS (SELECT 1 FROM CE_AUTO WHERE ID = :ID)) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Vozidlo již v evidenci není.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM CE_JIZDA WHERE ID_Auto = :ID)) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Vozidlo nelze smazat, vedou se pro něj knihy jízd.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM CE_PRIKAZ WHERE ID_Auto = :ID)) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Vozidlo nelze smazat, je uvedeno v cestovních příkazech.';
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE ce_auto_del (ID INTEGER)
AS
DECLARE VARIABLE smazat SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  SELECT SMAZAT, Duvod FROM CE_AUTO_CANDEL(:ID) INTO :smazat, :duvod;
  IF (smazat = 0) THEN
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM CE_AUTO WHERE ID = :ID)) THEN EXIT;
    EXCEPTION TALBRECK_WARNING duvod;
  END
  DELETE FROM CE_AUTO WHERE ID = :ID;
END^

/* ---- Travel orders ---- */

/* The total time of a container's trips, from the first listed departure
   to the last listed arrival, in whole minutes (absolute). */
CREATE OR ALTER PROCEDURE CE_CESTA_CAS (ID_Prikaz INTEGER, ID_Jizda INTEGER)
RETURNS (CasMinut INTEGER, CelkovyCas VARCHAR(30))
AS
DECLARE VARIABLE odjezd TIMESTAMP;
DECLARE VARIABLE prijezd TIMESTAMP;
BEGIN
  odjezd = NULL;
  prijezd = NULL;
  SELECT FIRST 1 OdjezdDatum FROM CE_CESTA
    WHERE (:ID_Prikaz IS NOT NULL AND ID_Prikaz = :ID_Prikaz) OR (:ID_Prikaz IS NULL AND ID_Jizda = :ID_Jizda)
    ORDER BY OdjezdDatum, ID
    INTO :odjezd;
  SELECT FIRST 1 PrijezdDatum FROM CE_CESTA
    WHERE (:ID_Prikaz IS NOT NULL AND ID_Prikaz = :ID_Prikaz) OR (:ID_Prikaz IS NULL AND ID_Jizda = :ID_Jizda)
    ORDER BY OdjezdDatum DESC, ID DESC
    INTO :prijezd;
  CasMinut = 0;
  IF (odjezd IS NOT NULL AND prijezd IS NOT NULL) THEN
    CasMinut = CAST(ROUND(ABS(DATEDIFF(SECOND FROM odjezd TO prijezd)) / 60.0, 0) AS INTEGER);
  CelkovyCas = (CasMinut / 60) || ' h ' || MOD(CasMinut, 60) || ' min';
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE ce_prikaz_detail (ID INTEGER)
RETURNS (DISPLAYNAME VARCHAR(255), Datum DATE, ID_Smlouva INTEGER, MISTOJEDNANI VARCHAR(255),
         POCATEKMISTO VARCHAR(255), POCATEKDATUM TIMESTAMP, KONECMISTO VARCHAR(255), KONECDATUM DATE,
         SPOLUCESTUJICI VARCHAR(255), Poznamka VARCHAR(9999), ID_Auto INTEGER, Smlouva VARCHAR(255),
         Jmeno VARCHAR(255), Funkce VARCHAR(255), Vzdalenost NUMERIC(18,4), CasMinut INTEGER,
         CelkovyCas VARCHAR(30))
AS
BEGIN
  FOR SELECT p.DisplayName, p.Datum, p.ID_Smlouva, p.MistoJednani, p.PocatekMisto, p.PocatekDatum, p.KonecMisto,
             p.KonecDatum, p.Spolucestujici, p.Poznamka, p.ID_Auto, s.DisplayName, s.Jmeno, s.Funkce,
             (SELECT COALESCE(SUM(c.Vzdalenost * (1 + c.Zpatecni)), 0) FROM CE_CESTA c WHERE c.ID_Prikaz = p.ID)
      FROM CE_PRIKAZ p
      LEFT JOIN CE_SMLOUVA s ON s.ID = p.ID_Smlouva
      WHERE p.ID = :ID
      INTO :DISPLAYNAME, :Datum, :ID_Smlouva, :MISTOJEDNANI, :POCATEKMISTO, :POCATEKDATUM, :KONECMISTO,
           :KONECDATUM, :SPOLUCESTUJICI, :Poznamka, :ID_Auto, :Smlouva, :Jmeno, :Funkce, :Vzdalenost DO
  BEGIN
    SELECT CasMinut, CelkovyCas FROM CE_CESTA_CAS(:ID, NULL) INTO :CasMinut, :CelkovyCas;
    SUSPEND;
  END
END^

/* Checks and stores an order: a new one when ID is null. */
CREATE OR ALTER PROCEDURE CE_PRIKAZ_ULOZ (ID INTEGER, DisplayName VARCHAR(255), ID_Smlouva INTEGER, Datum DATE,
    PocatekMisto VARCHAR(255), PocatekDatum TIMESTAMP, KonecMisto VARCHAR(255), KonecDatum DATE,
    MistoJednani VARCHAR(255), Spolucestujici VARCHAR(255), ID_Auto INTEGER, Poznamka VARCHAR(9999))
RETURNS (ID_Prikaz INTEGER)
AS
BEGIN
  IF (ID_Smlouva IS NULL OR NOT EXISTS (SELECT 1 FROM CE_SMLOUVA WHERE ID = :ID_Smlouva)) THEN
    EXCEPTION TALBRECK_WARNING 'Vyberte smlouvu, podle které se cesta koná.';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum prohlášení.';
  IF (ID_Auto IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CE_AUTO WHERE ID = :ID_Auto)) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolené vozidlo již v evidenci není.';
  IF (ID IS NULL) THEN
  BEGIN
    ID_Prikaz = GEN_ID(GEN_CE_PRIKAZ_ID, 1);
    INSERT INTO CE_PRIKAZ (ID, DisplayName, Datum, ID_Smlouva, MistoJednani, PocatekMisto, PocatekDatum, KonecMisto,
                           KonecDatum, Spolucestujici, Poznamka, ID_Auto)
      VALUES (:ID_Prikaz, COALESCE(TRIM(:DisplayName), ''), :Datum, :ID_Smlouva, TRIM(:MistoJednani),
              TRIM(:PocatekMisto), :PocatekDatum, TRIM(:KonecMisto), :KonecDatum, :Spolucestujici, :Poznamka, :ID_Auto);
  END
  ELSE
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM CE_PRIKAZ WHERE ID = :ID)) THEN
      EXCEPTION TALBRECK_WARNING 'Cestovní příkaz již v evidenci není.';
    ID_Prikaz = ID;
    UPDATE CE_PRIKAZ SET DisplayName = COALESCE(TRIM(:DisplayName), ''), Datum = :Datum, ID_Smlouva = :ID_Smlouva,
      MistoJednani = TRIM(:MistoJednani), PocatekMisto = TRIM(:PocatekMisto), PocatekDatum = :PocatekDatum,
      KonecMisto = TRIM(:KonecMisto), KonecDatum = :KonecDatum, Spolucestujici = :Spolucestujici,
      Poznamka = :Poznamka, ID_Auto = :ID_Auto
    WHERE ID = :ID;
  END
END^

CREATE OR ALTER PROCEDURE ce_prikaz_new (DisplayName VARCHAR(255), ID_Smlouva INTEGER, Datum DATE,
    PocatekMisto VARCHAR(255), PocatekDatum TIMESTAMP, KonecMisto VARCHAR(255), KonecDatum DATE,
    MistoJednani VARCHAR(255), Spolucestujici VARCHAR(255), ID_Auto INTEGER, Poznamka VARCHAR(9999))
RETURNS (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE CE_PRIKAZ_ULOZ(NULL, :DisplayName, :ID_Smlouva, :Datum, :PocatekMisto, :PocatekDatum,
    :KonecMisto, :KonecDatum, :MistoJednani, :Spolucestujici, :ID_Auto, :Poznamka)
    RETURNING_VALUES :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE ce_prikaz_edit (ID INTEGER, DisplayName VARCHAR(255), ID_Smlouva INTEGER, Datum DATE,
    PocatekMisto VARCHAR(255), PocatekDatum TIMESTAMP, KonecMisto VARCHAR(255), KonecDatum DATE,
    MistoJednani VARCHAR(255), Spolucestujici VARCHAR(255), ID_Auto INTEGER, Poznamka VARCHAR(9999))
AS
DECLARE VARIABLE p INTEGER;
BEGIN
  IF (ID IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Cestovní příkaz již v evidenci není.';
  EXECUTE PROCEDURE CE_PRIKAZ_ULOZ(:ID, :DisplayName, :ID_Smlouva, :Datum, :PocatekMisto, :PocatekDatum,
    :KonecMisto, :KonecDatum, :MistoJednani, :Spolucestujici, :ID_Auto, :Poznamka)
    RETURNING_VALUES :p;
END^

CREATE OR ALTER PROCEDURE ce_prikaz_all (Od DATE, Do_ DATE, Misto VARCHAR(255))
RETURNS (ID INTEGER, Datum DATE, DisplayName VARCHAR(255), MistoJednani VARCHAR(255), Vzdalenost NUMERIC(18,4))
AS
BEGIN
  FOR SELECT p.ID, p.Datum, p.DisplayName, p.MistoJednani,
             (SELECT COALESCE(SUM(c.Vzdalenost * (1 + c.Zpatecni)), 0) FROM CE_CESTA c WHERE c.ID_Prikaz = p.ID)
      FROM CE_PRIKAZ p
      WHERE (:Od IS NULL OR p.Datum >= :Od) AND (:Do_ IS NULL OR p.Datum <= :Do_)
        AND (:Misto IS NULL OR p.PocatekMisto = :Misto OR p.KonecMisto = :Misto
             OR EXISTS (SELECT 1 FROM CE_CESTA c WHERE c.ID_Prikaz = p.ID
                        AND (c.OdjezdMisto = :Misto OR c.PrijezdMisto = :Misto)))
      ORDER BY p.Datum DESC, p.ID
      INTO :ID, :Datum, :DisplayName, :MistoJednani, :Vzdalenost DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE CE_PRIKAZ_CANDEL (ID INTEGER)
RETURNS (SMAZAT SMALLINT, Duvod VARCHAR(200))
AS
BEGIN
  SMAZAT = 1;
  Duvod = NULL;
  IF (NOT EXISTS (SELECT 1 FROM CE_PRIKAZ WHERE ID = :ID)) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Cestovní příkaz již v evidenci není.';
  END
  SUSPEND;
END^

/* Deletes an order with its trips, means of transport and settlement. */
CREATE OR ALTER PROCEDURE ce_prikaz_del (ID INTEGER)
AS
BEGIN
  IF (ID IS NULL) THEN EXIT;
  DELETE FROM CE_PRIKAZ WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE CE_PRIKAZ_PROSTREDEK_TYP_ALL (ID_Prikaz INTEGER)
RETURNS (ID_PROSTREDEK_TYP INTEGER, DisplayName VARCHAR(100))
AS
BEGIN
  FOR SELECT x.ID_Prostredek_Typ, t.DisplayName
      FROM CE_PRIKAZ_PROSTREDEK_TYP x
      JOIN CE_PROSTREDEK_TYP t ON t.ID = x.ID_Prostredek_Typ
      WHERE x.ID_Prikaz = :ID_Prikaz
      ORDER BY x.ID_Prostredek_Typ
      INTO :ID_PROSTREDEK_TYP, :DisplayName DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE CE_PRIKAZ_PROSTREDEK_TYP_DEL (ID_Prikaz INTEGER)
AS
BEGIN
  DELETE FROM CE_PRIKAZ_PROSTREDEK_TYP WHERE ID_Prikaz = :ID_Prikaz;
END^

CREATE OR ALTER PROCEDURE CE_PRIKAZ_PROSTREDEK_TYP_NEW (ID_Prikaz INTEGER, ID_Prostredek_Typ INTEGER)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM CE_PRIKAZ WHERE ID = :ID_Prikaz)) THEN
    EXCEPTION TALBRECK_WARNING 'Cestovní příkaz není uložen. Nejprve jej uložte.';
  IF (NOT EXISTS (SELECT 1 FROM CE_PROSTREDEK_TYP WHERE ID = :ID_Prostredek_Typ)) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolený dopravní prostředek není v číselníku.';
  UPDATE OR INSERT INTO CE_PRIKAZ_PROSTREDEK_TYP (ID_Prikaz, ID_Prostredek_Typ)
    VALUES (:ID_Prikaz, :ID_Prostredek_Typ) MATCHING (ID_Prikaz, ID_Prostredek_Typ);
END^

/* ---- Car log books ---- */

CREATE OR ALTER PROCEDURE ce_jizda_detail (ID INTEGER)
RETURNS (DISPLAYNAME VARCHAR(255), ID_SMLOUVA INTEGER, ID_AUTO INTEGER, DATUM DATE, POZNAMKA VARCHAR(9999),
         Smlouva VARCHAR(255), Jmeno VARCHAR(255), Funkce VARCHAR(255), Auto VARCHAR(255), SPZ VARCHAR(20),
         Vzdalenost NUMERIC(18,4))
AS
BEGIN
  FOR SELECT j.DisplayName, j.ID_Smlouva, j.ID_Auto, j.Datum, j.Poznamka, s.DisplayName, s.Jmeno, s.Funkce,
             a.DisplayName, a.SPZ,
             (SELECT COALESCE(SUM(c.Vzdalenost * (1 + c.Zpatecni)), 0) FROM CE_CESTA c WHERE c.ID_Jizda = j.ID)
      FROM CE_JIZDA j
      LEFT JOIN CE_SMLOUVA s ON s.ID = j.ID_Smlouva
      LEFT JOIN CE_AUTO a ON a.ID = j.ID_Auto
      WHERE j.ID = :ID
      INTO :DISPLAYNAME, :ID_SMLOUVA, :ID_AUTO, :DATUM, :POZNAMKA, :Smlouva, :Jmeno, :Funkce, :Auto, :SPZ,
           :Vzdalenost DO
    SUSPEND;
END^

/* Checks and stores a log book: a new one when ID is null. */
CREATE OR ALTER PROCEDURE CE_JIZDA_ULOZ (ID INTEGER, DisplayName VARCHAR(255), ID_Smlouva INTEGER, ID_Auto INTEGER,
    Datum DATE, Poznamka VARCHAR(9999))
RETURNS (ID_Jizda INTEGER)
AS
BEGIN
  IF (ID_Smlouva IS NULL OR NOT EXISTS (SELECT 1 FROM CE_SMLOUVA WHERE ID = :ID_Smlouva)) THEN
    EXCEPTION TALBRECK_WARNING 'Vyberte smlouvu, podle které se kniha jízd vede.';
  IF (ID_Auto IS NULL OR NOT EXISTS (SELECT 1 FROM CE_AUTO WHERE ID = :ID_Auto)) THEN
    EXCEPTION TALBRECK_WARNING 'Vyberte vozidlo knihy jízd.';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum prohlášení.';
  IF (ID IS NULL) THEN
  BEGIN
    ID_Jizda = GEN_ID(GEN_CE_JIZDA_ID, 1);
    INSERT INTO CE_JIZDA (ID, DisplayName, ID_Smlouva, ID_Auto, Datum, Poznamka)
      VALUES (:ID_Jizda, COALESCE(TRIM(:DisplayName), ''), :ID_Smlouva, :ID_Auto, :Datum, :Poznamka);
  END
  ELSE
  BEGIN
    IF (NOT EXISTS (SELECT 1 FROM CE_JIZDA WHERE ID = :ID)) THEN
      EXCEPTION TALBRECK_WARNING 'Kniha jízd již v evidenci není.';
    ID_Jizda = ID;
    UPDATE CE_JIZDA SET DisplayName = COALESCE(TRIM(:DisplayName), ''), ID_Smlouva = :ID_Smlouva, ID_Auto = :ID_Auto,
      Datum = :Datum, Poznamka = :Poznamka
    WHERE ID = :ID;
  END
END^

CREATE OR ALTER PROCEDURE ce_jizda_new (DisplayName VARCHAR(255), ID_Smlouva INTEGER, ID_Auto INTEGER, Datum DATE,
    Poznamka VARCHAR(9999))
RETURNS (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE CE_JIZDA_ULOZ(NULL, :DisplayName, :ID_Smlouva, :ID_Auto, :Datum, :Poznamka)
    RETURNING_VALUES :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE ce_jizda_edit (ID INTEGER, DisplayName VARCHAR(255), ID_Smlouva INTEGER, ID_Auto INTEGER,
    Datum DATE, Poznamka VARCHAR(9999))
AS
DECLARE VARIABLE j INTEGER;
BEGIN
  IF (ID IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Kniha jízd již v evidenci není.';
  EXECUTE PROCEDURE CE_JIZDA_ULOZ(:ID, :DisplayName, :ID_Smlouva, :ID_Auto, :Datum, :Poznamka)
    RETURNING_VALUES :j;
END^

CREATE OR ALTER PROCEDURE ce_jizda_all (Od DATE, Do_ DATE, Hledat VARCHAR(255))
RETURNS (ID INTEGER, Datum DATE, DISPLAYNAME VARCHAR(255), DISPLAYNAME_SMLOUVA VARCHAR(255),
         DISPLAYNAME_AUTO VARCHAR(255), Vzdalenost NUMERIC(18,4))
AS
BEGIN
  Hledat = TRIM(COALESCE(Hledat, ''));
  FOR SELECT j.ID, j.Datum, j.DisplayName, s.DisplayName, a.DisplayName,
             (SELECT COALESCE(SUM(c.Vzdalenost * (1 + c.Zpatecni)), 0) FROM CE_CESTA c WHERE c.ID_Jizda = j.ID)
      FROM CE_JIZDA j
      LEFT JOIN CE_SMLOUVA s ON s.ID = j.ID_Smlouva
      LEFT JOIN CE_AUTO a ON a.ID = j.ID_Auto
      WHERE (:Od IS NULL OR j.Datum >= :Od) AND (:Do_ IS NULL OR j.Datum <= :Do_)
        AND (:Hledat = '' OR j.DisplayName CONTAINING :Hledat)
      ORDER BY j.Datum DESC, j.ID
      INTO :ID, :Datum, :DISPLAYNAME, :DISPLAYNAME_SMLOUVA, :DISPLAYNAME_AUTO, :Vzdalenost DO
    SUSPEND;
END^

/* Deletes a log book with its trips and settlement. */
CREATE OR ALTER PROCEDURE ce_jizda_del (ID INTEGER)
AS
BEGIN
  IF (ID IS NULL) THEN EXIT;
  DELETE FROM CE_JIZDA WHERE ID = :ID;
END^

/* ---- Members ---- */

/* Whether a person may be deleted, and why not: the profile's check, and a
   vehicle's holder, who would otherwise vanish from the vehicle unseen. */
CREATE OR ALTER PROCEDURE CL_Clen_CANDEL (ID INTEGER)
RETURNS (Lze SMALLINT, Duvod VARCHAR(200))
AS
DECLARE VARIABLE vozidlo VARCHAR(255);
BEGIN
  Lze = 1;
  Duvod = NULL;
  vozidlo = NULL;
  IF (NOT EXISTS (SELECT 1 FROM CL_CLEN WHERE ID = :ID)) THEN
  BEGIN
    Lze = 0;
    Duvod = 'Člen již v evidenci není.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM OD_Oficiality o
                   WHERE o.ID_Clen_Vedouci = :ID OR o.ID_Clen_Zastupce = :ID
                      OR o.ID_Clen_Hospodar = :ID OR o.ID_Clen_Kontakt = :ID)) THEN
  BEGIN
    Lze = 0;
    Duvod = 'Člen je uveden v oficialitách oddílu (vedoucí, zástupce, hospodář nebo kontaktní osoba). '
            || 'Nejprve jej tam nahraďte.';
  END
  ELSE
  BEGIN
    SELECT FIRST 1 TRIM(DisplayName || IIF(COALESCE(SPZ, '') = '', '', ' ' || SPZ)) FROM CE_AUTO
      WHERE ID_Clen = :ID ORDER BY ID INTO :vozidlo;
    IF (vozidlo IS NOT NULL) THEN
    BEGIN
      Lze = 0;
      Duvod = SUBSTRING('Člen je držitelem vozidla ' || vozidlo || '. Nejprve u vozidla změňte držitele.'
                        FROM 1 FOR 200);
    END
  END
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
