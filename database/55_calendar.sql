/* The calendar: the members' birthdays and name days and the club's other
   calendar entries (meetings, work days, anniversaries ...), which the
   dashboard and the calendar page show beside the events.

   Tables
     OD_SVATEK        the Czech name-day calendar: every day of the year (29
                      February included) with its first name Jmeno (one row
                      per name; a day of two names has two rows) or, for a
                      public holiday without a name, Jmeno null and the
                      holiday in Popis.
     OD_KALENDAR_TYP  the kinds of calendar entries (code list the user keeps).
     OD_KALENDAR_OSTATNI  an entry: Datum_Od, Datum_Do (null for a one-day
                      entry), ID_Kalendar_Typ (null: no kind), DisplayName,
                      Poznamka.

   A day-and-month range (Den_Od, Mesic_Od) .. (Den_Do, Mesic_Do) runs over
   31 December when its start lies after its end (20.12. .. 10.1.). DATUM of
   a birthday or name day is its date within the range counted from the
   current year: a day before the start of a range that runs over the new
   year falls in the next year. A birthday or name day on 29 February is
   celebrated on 28 February in a year without it. Only members (today: their
   membership begun and not ended) with a birth date (birthdays) or a first name (name days) are given;
   names match the calendar without regard to letter case and accents.

   Procedures (arguments in order -> result columns)
     CL_NAROZENINY (Den_Od, Mesic_Od, Den_Do, Mesic_Do) -> ID, DisplayName,
                      Prezdivka, Pohlavi ('mužské'/'ženské'), DATUM, Vek (the
                      age reached that day), Den_Oslavy, Mesic_Oslavy.
     CL_SVATKY (Den_Od, Mesic_Od, Den_Do, Mesic_Do) -> ID, DisplayName,
                      Prezdivka, Pohlavi, DATUM, Den_Oslavy, Mesic_Oslavy.
     CL_OSLAVENCI_ALL (Narozeniny, Svatky, Den_Od, Mesic_Od, Den_Do, Mesic_Do)
                      -> ID, DisplayName, Prezdivka, Pohlavi, DATUM, Oslava
                      ("40. narozeniny" or "svátek"), Den_Oslavy, Mesic_Oslavy:
                      the birthdays and/or name days (1 = given) ordered by
                      date and name.
     DATUM is the day in the range's year (29 February as 28 February when
     that year has none); Den_Oslavy and Mesic_Oslavy are the day and month
     celebrated, which a window showing another year places itself.
     CL_SVATEK_DEN (Den, Mesic) -> Jmena: the names of the day ("Petr, Pavel").
     od_kalendar_ostatni_all (Od, Do_) -> ID, Datum_Od, Datum_Do,
                      ID_Kalendar_Typ, Kalendar_Typ, DisplayName, Poznamka: the
                      entries that touch the period (Datum_Od <= Do_ and
                      COALESCE(Datum_Do, Datum_Od) >= Od), by start.
     OD_KALENDAR_OSTATNI_DETAIL (ID) -> the same columns for one entry.
     OD_KALENDAR_OSTATNI_NEW (Datum_Od, Datum_Do, ID_Kalendar_Typ, DisplayName,
                      Poznamka) -> ID_KALENDAR_OSTATNI.
     OD_KALENDAR_OSTATNI_EDIT (ID, the same five values).
     OD_KALENDAR_OSTATNI_DEL (ID).
                      An entry needs a name and a start; an end before the
                      start is refused; an end equal to the start is stored as
                      null (a one-day entry). */

CREATE TABLE OD_SVATEK (
  Den SMALLINT NOT NULL,
  Mesic SMALLINT NOT NULL,
  Jmeno D_NAME,
  Popis D_NAME
);

CREATE INDEX OD_SVATEK_DEN ON OD_SVATEK (Mesic, Den);

CREATE TABLE OD_KALENDAR_TYP (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE GENERATOR GEN_OD_KALENDAR_TYP_ID;

CREATE TABLE OD_KALENDAR_OSTATNI (
  ID D_ID NOT NULL PRIMARY KEY,
  Datum_Od DATE NOT NULL,
  Datum_Do DATE,
  ID_Kalendar_Typ INTEGER REFERENCES OD_KALENDAR_TYP (ID),
  DisplayName D_NAME NOT NULL,
  Poznamka D_NOTE,
  CHECK (Datum_Do IS NULL OR Datum_Do >= Datum_Od)
);

CREATE GENERATOR GEN_OD_KALENDAR_OSTATNI_ID;

CREATE INDEX OD_KALENDAR_OSTATNI_OD ON OD_KALENDAR_OSTATNI (Datum_Od);

SET TERM ^ ;

CREATE TRIGGER OD_KALENDAR_TYP_BI FOR OD_KALENDAR_TYP ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_OD_KALENDAR_TYP_ID, 1);
END^

CREATE TRIGGER OD_KALENDAR_OSTATNI_BI FOR OD_KALENDAR_OSTATNI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_OD_KALENDAR_OSTATNI_ID, 1);
END^

/* Where a day and month falls in a day-and-month range: the year and the day
   celebrated (29 February becomes 28 February in a year without it), and
   whether it lies in the range at all. */
CREATE OR ALTER PROCEDURE CL_KALENDAR_DEN (Den SMALLINT, Mesic SMALLINT, Den_Od SMALLINT, Mesic_Od SMALLINT,
  Den_Do SMALLINT, Mesic_Do SMALLINT)
RETURNS (Datum DATE, V_Rozsahu SMALLINT)
AS
DECLARE VARIABLE od_ INTEGER;
DECLARE VARIABLE do_ INTEGER;
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE d SMALLINT;
DECLARE VARIABLE k INTEGER;
BEGIN
  od_ = Mesic_Od * 100 + Den_Od;
  do_ = Mesic_Do * 100 + Den_Do;
  rok = EXTRACT(YEAR FROM CURRENT_DATE);
  IF (od_ > do_ AND Mesic * 100 + Den < od_) THEN rok = rok + 1;
  d = Den;
  IF (Mesic = 2 AND Den = 29 AND NOT (MOD(rok, 4) = 0 AND (MOD(rok, 100) <> 0 OR MOD(rok, 400) = 0))) THEN d = 28;
  /* a range that names 29 February is one of a leap year: the day itself counts too */
  k = Mesic * 100 + d;
  V_Rozsahu = IIF((od_ <= do_ AND k BETWEEN od_ AND do_) OR (od_ > do_ AND (k >= od_ OR k <= do_)), 1, 0);
  k = Mesic * 100 + Den;
  IF (V_Rozsahu = 0 AND ((od_ <= do_ AND k BETWEEN od_ AND do_) OR (od_ > do_ AND (k >= od_ OR k <= do_)))) THEN
    V_Rozsahu = 1;
  Datum = CAST(rok || '-' || LPAD(Mesic, 2, '0') || '-' || LPAD(d, 2, '0') AS DATE);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE CL_NAROZENINY (Den_Od SMALLINT, Mesic_Od SMALLINT, Den_Do SMALLINT, Mesic_Do SMALLINT)
RETURNS (ID INTEGER, DisplayName VARCHAR(201), Prezdivka VARCHAR(100), Pohlavi VARCHAR(10), DATUM DATE, Vek INTEGER,
         Den_Oslavy SMALLINT, Mesic_Oslavy SMALLINT)
AS
DECLARE VARIABLE prijmeni VARCHAR(100);
DECLARE VARIABLE jmeno VARCHAR(100);
DECLARE VARIABLE muz CHAR(1);
DECLARE VARIABLE narozen DATE;
DECLARE VARIABLE v_rozsahu SMALLINT;
BEGIN
  FOR SELECT ID, Prijmeni, Jmeno, Prezdivka, Pohlavi, Narozen FROM CL_CLEN
      WHERE CL_CLENEM_K(Clen, CL_CLENEM_OD(Clen_Od, Clenstvi), Clen_Do, CURRENT_DATE) = 1 AND Narozen IS NOT NULL
      INTO :ID, :prijmeni, :jmeno, :Prezdivka, :muz, :narozen DO
  BEGIN
    SELECT Datum, V_Rozsahu FROM CL_KALENDAR_DEN(EXTRACT(DAY FROM :narozen), EXTRACT(MONTH FROM :narozen),
                                                 :Den_Od, :Mesic_Od, :Den_Do, :Mesic_Do)
      INTO :DATUM, :v_rozsahu;
    IF (v_rozsahu = 1) THEN
    BEGIN
      DisplayName = TRIM(prijmeni || ' ' || COALESCE(jmeno, ''));
      Pohlavi = DECODE(muz, 'M', 'mužské', 'Z', 'ženské');
      Vek = EXTRACT(YEAR FROM DATUM) - EXTRACT(YEAR FROM narozen);
      Den_Oslavy = EXTRACT(DAY FROM narozen);
      Mesic_Oslavy = EXTRACT(MONTH FROM narozen);
      SUSPEND;
    END
  END
END^

CREATE OR ALTER PROCEDURE CL_SVATKY (Den_Od SMALLINT, Mesic_Od SMALLINT, Den_Do SMALLINT, Mesic_Do SMALLINT)
RETURNS (ID INTEGER, DisplayName VARCHAR(201), Prezdivka VARCHAR(100), Pohlavi VARCHAR(10), DATUM DATE,
         Den_Oslavy SMALLINT, Mesic_Oslavy SMALLINT)
AS
DECLARE VARIABLE prijmeni VARCHAR(100);
DECLARE VARIABLE jmeno VARCHAR(100);
DECLARE VARIABLE muz CHAR(1);
DECLARE VARIABLE den SMALLINT;
DECLARE VARIABLE mesic SMALLINT;
DECLARE VARIABLE v_rozsahu SMALLINT;
BEGIN
  FOR SELECT c.ID, c.Prijmeni, c.Jmeno, c.Prezdivka, c.Pohlavi, s.Den, s.Mesic
      FROM CL_CLEN c
        JOIN OD_SVATEK s ON s.Jmeno COLLATE WIN_CZ_CI_AI = TRIM(c.Jmeno) COLLATE WIN_CZ_CI_AI
      WHERE CL_CLENEM_K(c.Clen, CL_CLENEM_OD(c.Clen_Od, c.Clenstvi), c.Clen_Do, CURRENT_DATE) = 1
      INTO :ID, :prijmeni, :jmeno, :Prezdivka, :muz, :den, :mesic DO
  BEGIN
    SELECT Datum, V_Rozsahu FROM CL_KALENDAR_DEN(:den, :mesic, :Den_Od, :Mesic_Od, :Den_Do, :Mesic_Do)
      INTO :DATUM, :v_rozsahu;
    IF (v_rozsahu = 1) THEN
    BEGIN
      DisplayName = TRIM(prijmeni || ' ' || COALESCE(jmeno, ''));
      Pohlavi = DECODE(muz, 'M', 'mužské', 'Z', 'ženské');
      Den_Oslavy = den;
      Mesic_Oslavy = mesic;
      SUSPEND;
    END
  END
END^

CREATE OR ALTER PROCEDURE CL_OSLAVENCI_ALL (Narozeniny SMALLINT, Svatky SMALLINT, Den_Od SMALLINT, Mesic_Od SMALLINT,
  Den_Do SMALLINT, Mesic_Do SMALLINT)
RETURNS (ID INTEGER, DisplayName VARCHAR(201), Prezdivka VARCHAR(100), Pohlavi VARCHAR(10), DATUM DATE, Oslava VARCHAR(30),
         Den_Oslavy SMALLINT, Mesic_Oslavy SMALLINT)
AS
BEGIN
  FOR SELECT ID, DisplayName, Prezdivka, Pohlavi, DATUM, Oslava, Den_Oslavy, Mesic_Oslavy FROM (
        SELECT ID, DisplayName, Prezdivka, Pohlavi, DATUM, CAST(Vek || '. narozeniny' AS VARCHAR(30)) AS Oslava,
               Den_Oslavy, Mesic_Oslavy
          FROM CL_NAROZENINY(:Den_Od, :Mesic_Od, :Den_Do, :Mesic_Do) WHERE :Narozeniny = 1
        UNION ALL
        SELECT ID, DisplayName, Prezdivka, Pohlavi, DATUM, CAST('svátek' AS VARCHAR(30)), Den_Oslavy, Mesic_Oslavy
          FROM CL_SVATKY(:Den_Od, :Mesic_Od, :Den_Do, :Mesic_Do) WHERE :Svatky = 1)
      ORDER BY DATUM, DisplayName COLLATE PXW_CSY, Oslava
      INTO :ID, :DisplayName, :Prezdivka, :Pohlavi, :DATUM, :Oslava, :Den_Oslavy, :Mesic_Oslavy DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE CL_SVATEK_DEN (Den SMALLINT, Mesic SMALLINT)
RETURNS (Jmena VARCHAR(300))
AS
BEGIN
  SELECT LIST(COALESCE(Jmeno, Popis), ', ') FROM OD_SVATEK WHERE Den = :Den AND Mesic = :Mesic INTO :Jmena;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE od_kalendar_ostatni_all (Od DATE, Do_ DATE)
RETURNS (ID INTEGER, Datum_Od DATE, Datum_Do DATE, ID_Kalendar_Typ INTEGER, Kalendar_Typ VARCHAR(100),
         DisplayName VARCHAR(100), Poznamka VARCHAR(4000))
AS
BEGIN
  FOR SELECT o.ID, o.Datum_Od, o.Datum_Do, o.ID_Kalendar_Typ, t.DisplayName, o.DisplayName, o.Poznamka
      FROM OD_KALENDAR_OSTATNI o LEFT JOIN OD_KALENDAR_TYP t ON t.ID = o.ID_Kalendar_Typ
      WHERE o.Datum_Od <= :Do_ AND COALESCE(o.Datum_Do, o.Datum_Od) >= :Od
      ORDER BY o.Datum_Od, o.DisplayName
      INTO :ID, :Datum_Od, :Datum_Do, :ID_Kalendar_Typ, :Kalendar_Typ, :DisplayName, :Poznamka DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE OD_KALENDAR_OSTATNI_DETAIL (Udalost_ID INTEGER)
RETURNS (ID INTEGER, Datum_Od DATE, Datum_Do DATE, ID_Kalendar_Typ INTEGER, Kalendar_Typ VARCHAR(100),
         DisplayName VARCHAR(100), Poznamka VARCHAR(4000))
AS
BEGIN
  FOR SELECT o.ID, o.Datum_Od, o.Datum_Do, o.ID_Kalendar_Typ, t.DisplayName, o.DisplayName, o.Poznamka
      FROM OD_KALENDAR_OSTATNI o LEFT JOIN OD_KALENDAR_TYP t ON t.ID = o.ID_Kalendar_Typ
      WHERE o.ID = :Udalost_ID
      INTO :ID, :Datum_Od, :Datum_Do, :ID_Kalendar_Typ, :Kalendar_Typ, :DisplayName, :Poznamka DO
    SUSPEND;
END^

/* The checks every stored entry passes; gives the end as stored. */
CREATE OR ALTER PROCEDURE OD_KALENDAR_OSTATNI_KONTROLA (Datum_Od DATE, Datum_Do DATE, DisplayName VARCHAR(1000),
  Poznamka VARCHAR(8000))
RETURNS (Konec DATE)
AS
BEGIN
  IF (TRIM(COALESCE(DisplayName, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte název události.';
  IF (CHAR_LENGTH(TRIM(DisplayName)) > 100) THEN
    EXCEPTION TALBRECK_WARNING 'Název události může mít nejvýše 100 znaků.';
  IF (CHAR_LENGTH(COALESCE(Poznamka, '')) > 4000) THEN
    EXCEPTION TALBRECK_WARNING 'Poznámka k události může mít nejvýše 4000 znaků.';
  IF (Datum_Od IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum začátku události.';
  IF (Datum_Do < Datum_Od) THEN
    EXCEPTION TALBRECK_WARNING 'Konec události nemůže být před jejím začátkem.';
  Konec = IIF(Datum_Do = Datum_Od, NULL, Datum_Do);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE OD_KALENDAR_OSTATNI_NEW (Datum_Od DATE, Datum_Do DATE, ID_Kalendar_Typ INTEGER,
  DisplayName VARCHAR(1000), Poznamka VARCHAR(8000))
RETURNS (ID_KALENDAR_OSTATNI INTEGER)
AS
DECLARE VARIABLE konec DATE;
BEGIN
  SELECT Konec FROM OD_KALENDAR_OSTATNI_KONTROLA(:Datum_Od, :Datum_Do, :DisplayName, :Poznamka) INTO :konec;
  INSERT INTO OD_KALENDAR_OSTATNI (Datum_Od, Datum_Do, ID_Kalendar_Typ, DisplayName, Poznamka)
    VALUES (:Datum_Od, :konec, :ID_Kalendar_Typ, TRIM(:DisplayName), :Poznamka)
    RETURNING ID INTO :ID_KALENDAR_OSTATNI;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE OD_KALENDAR_OSTATNI_EDIT (ID INTEGER, Datum_Od DATE, Datum_Do DATE, ID_Kalendar_Typ INTEGER,
  DisplayName VARCHAR(1000), Poznamka VARCHAR(8000))
AS
DECLARE VARIABLE konec DATE;
BEGIN
  SELECT Konec FROM OD_KALENDAR_OSTATNI_KONTROLA(:Datum_Od, :Datum_Do, :DisplayName, :Poznamka) INTO :konec;
  UPDATE OD_KALENDAR_OSTATNI SET Datum_Od = :Datum_Od, Datum_Do = :konec, ID_Kalendar_Typ = :ID_Kalendar_Typ,
         DisplayName = TRIM(:DisplayName), Poznamka = :Poznamka
    WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN
    EXCEPTION TALBRECK_WARNING 'Událost už neexistuje, pravděpodobně ji mezitím někdo smazal.';
END^

CREATE OR ALTER PROCEDURE OD_KALENDAR_OSTATNI_DEL (ID INTEGER)
AS
BEGIN
  DELETE FROM OD_KALENDAR_OSTATNI WHERE ID = :ID;
END^

SET TERM ; ^

INSERT INTO OD_KALENDAR_TYP (DisplayName, Aktivni, System) VALUES ('schůzka', 1, 0);
INSERT INTO OD_KALENDAR_TYP (DisplayName, Aktivni, System) VALUES ('brigáda', 1, 0);
INSERT INTO OD_KALENDAR_TYP (DisplayName, Aktivni, System) VALUES ('výročí', 1, 0);
INSERT INTO OD_KALENDAR_TYP (DisplayName, Aktivni, System) VALUES ('termín', 1, 0);

INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('OD_KALENDAR_TYP', 'Typy událostí v kalendáři', 1, 1);

INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmUdalost', 'Událost');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmUdalost', 'Událost', 'ZUNO', 'Datum, typ, název a poznámka události z kalendáře.', 'od_udalost.zrs', 1);

/* The name-day calendar. */
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 1, NULL, 'Nový rok');
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 1, 'Karina', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 1, 'Radmila', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 1, 'Diana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 1, 'Dalimil', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 1, 'Kašpar', 'Tři králové');
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 1, 'Melichar', 'Tři králové');
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 1, 'Baltazar', 'Tři králové');
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 1, 'Vilma', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 1, 'Čestmír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 1, 'Vladan', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 1, 'Břetislav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 1, 'Bohdana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 1, 'Pravoslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 1, 'Edita', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 1, 'Radovan', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 1, 'Alice', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 1, 'Ctirad', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 1, 'Drahoslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 1, 'Vladislav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 1, 'Doubravka', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 1, 'Ilona', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 1, 'Běla', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 1, 'Slavomír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 1, 'Zdeněk', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 1, 'Milena', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 1, 'Miloš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 1, 'Zora', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 1, 'Ingrid', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 1, 'Otýlie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 1, 'Zdislava', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 1, 'Robin', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (31, 1, 'Marika', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 2, 'Hynek', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 2, 'Nela', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 2, 'Blažej', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 2, 'Jarmila', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 2, 'Dobromila', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 2, 'Vanda', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 2, 'Veronika', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 2, 'Milada', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 2, 'Apolena', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 2, 'Mojmír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 2, 'Božena', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 2, 'Slavěna', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 2, 'Věnceslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 2, 'Valentýn', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 2, 'Jiřina', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 2, 'Ljuba', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 2, 'Miloslava', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 2, 'Gizela', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 2, 'Patrik', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 2, 'Oldřich', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 2, 'Lenka', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 2, 'Petr', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 2, 'Svatopluk', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 2, 'Matěj', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 2, 'Liliana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 2, 'Dorota', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 2, 'Alexandr', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 2, 'Lumír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 2, 'Horymír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 3, 'Bedřich', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 3, 'Anežka', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 3, 'Kamil', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 3, 'Stela', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 3, 'Kazimír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 3, 'Miroslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 3, 'Tomáš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 3, 'Gabriela', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 3, 'Františka', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 3, 'Viktorie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 3, 'Anděla', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 3, 'Řehoř', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 3, 'Růžena', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 3, 'Rút', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 3, 'Matylda', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 3, 'Ida', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 3, 'Elena', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 3, 'Herbert', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 3, 'Vlastimil', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 3, 'Eduard', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 3, 'Josef', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 3, 'Světlana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 3, 'Radek', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 3, 'Leona', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 3, 'Ivona', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 3, 'Gabriel', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 3, 'Marián', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 3, 'Emanuel', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 3, 'Dita', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 3, 'Soňa', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 3, 'Taťána', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 3, 'Arnošt', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (31, 3, 'Kvido', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 4, 'Hugo', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 4, 'Erika', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 4, 'Richard', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 4, 'Ivana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 4, 'Miroslava', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 4, 'Vendula', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 4, 'Heřman', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 4, 'Hermína', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 4, 'Ema', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 4, 'Dušan', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 4, 'Darja', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 4, 'Izabela', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 4, 'Julius', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 4, 'Aleš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 4, 'Vincenc', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 4, 'Anastázie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 4, 'Irena', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 4, 'Rudolf', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 4, 'Valérie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 4, 'Rostislav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 4, 'Marcela', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 4, 'Alexandra', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 4, 'Evženie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 4, 'Vojtěch', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 4, 'Jiří', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 4, 'Marek', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 4, 'Oto', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 4, 'Jaroslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 4, 'Vlastislav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 4, 'Robert', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 4, 'Blahoslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 5, NULL, 'Svátek práce');
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 5, 'Zikmund', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 5, 'Alexej', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 5, 'Květoslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 5, 'Klaudie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 5, 'Radoslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 5, 'Stanislav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 5, NULL, 'Den vítězství');
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 5, 'Ctibor', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 5, 'Blažena', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 5, 'Svatava', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 5, 'Pankrác', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 5, 'Servác', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 5, 'Bonifác', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 5, 'Žofie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 5, 'Přemysl', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 5, 'Aneta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 5, 'Nataša', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 5, 'Ivo', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 5, 'Zbyšek', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 5, 'Monika', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 5, 'Emil', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 5, 'Vladimír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 5, 'Jana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 5, 'Viola', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 5, 'Filip', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 5, 'Valdemar', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 5, 'Vilém', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 5, 'Maxmilián', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 5, 'Ferdinand', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (31, 5, 'Kamila', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 6, 'Laura', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 6, 'Jarmil', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 6, 'Tamara', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 6, 'Dalibor', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 6, 'Dobroslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 6, 'Norbert', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 6, 'Iveta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 6, 'Slavoj', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 6, 'Medard', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 6, 'Stanislava', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 6, 'Gita', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 6, 'Bruno', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 6, 'Antonie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 6, 'Antonín', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 6, 'Roland', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 6, 'Vít', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 6, 'Zbyněk', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 6, 'Adolf', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 6, 'Milan', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 6, 'Leoš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 6, 'Květa', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 6, 'Alois', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 6, 'Pavla', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 6, 'Zdeňka', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 6, 'Jan', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 6, 'Ivan', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 6, 'Adriana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 6, 'Ladislav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 6, 'Lubomír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 6, 'Petr', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 6, 'Pavel', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 6, 'Šárka', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 7, 'Jaroslava', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 7, 'Patricie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 7, 'Radomír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 7, 'Prokop', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 7, 'Cyril', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 7, 'Metoděj', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 7, NULL, 'Mistr Jan Hus');
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 7, 'Bohuslava', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 7, 'Nora', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 7, 'Drahoslava', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 7, 'Libuše', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 7, 'Amálie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 7, 'Olga', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 7, 'Bořek', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 7, 'Markéta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 7, 'Karolína', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 7, 'Jindřich', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 7, 'Luboš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 7, 'Martina', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 7, 'Drahomíra', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 7, 'Čeněk', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 7, 'Ilja', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 7, 'Vítězslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 7, 'Magdaléna', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 7, 'Libor', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 7, 'Kristýna', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 7, 'Jakub', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 7, 'Anna', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 7, 'Věroslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 7, 'Viktor', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 7, 'Marta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 7, 'Bořivoj', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (31, 7, 'Ignác', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 8, 'Oskar', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 8, 'Gustav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 8, 'Miluše', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 8, 'Dominik', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 8, 'Kristián', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 8, 'Oldřiška', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 8, 'Lada', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 8, 'Soběslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 8, 'Roman', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 8, 'Vavřinec', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 8, 'Zuzana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 8, 'Klára', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 8, 'Alena', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 8, 'Alan', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 8, 'Hana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 8, 'Jáchym', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 8, 'Petra', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 8, 'Helena', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 8, 'Ludvík', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 8, 'Bernard', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 8, 'Johana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 8, 'Bohuslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 8, 'Sandra', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 8, 'Bartoloměj', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 8, 'Radim', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 8, 'Luděk', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 8, 'Otakar', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 8, 'Augustýn', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 8, 'Evelína', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 8, 'Vladěna', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (31, 8, 'Pavlína', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 9, 'Linda', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 9, 'Samuel', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 9, 'Adéla', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 9, 'Bronislav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 9, 'Jindřiška', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 9, 'Boris', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 9, 'Boleslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 9, 'Regína', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 9, 'Mariana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 9, 'Daniela', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 9, 'Irma', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 9, 'Denisa', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 9, 'Marie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 9, 'Lubor', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 9, 'Radka', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 9, 'Jolana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 9, 'Ludmila', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 9, 'Naděžda', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 9, 'Kryštof', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 9, 'Zita', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 9, 'Oleg', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 9, 'Matouš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 9, 'Darina', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 9, 'Berta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 9, 'Jaromír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 9, 'Zlata', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 9, 'Andrea', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 9, 'Jonáš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 9, 'Václav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 9, 'Michal', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 9, 'Jeroným', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 10, 'Igor', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 10, 'Olivie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 10, 'Oliver', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 10, 'Bohumil', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 10, 'František', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 10, 'Eliška', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 10, 'Hanuš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 10, 'Justýna', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 10, 'Věra', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 10, 'Štefan', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 10, 'Sára', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 10, 'Marina', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 10, 'Andrej', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 10, 'Marcel', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 10, 'Renáta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 10, 'Agáta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 10, 'Tereza', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 10, 'Havel', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 10, 'Hedvika', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 10, 'Lukáš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 10, 'Michaela', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 10, 'Vendelín', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 10, 'Brigita', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 10, 'Sabina', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 10, 'Teodor', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 10, 'Nina', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 10, 'Beáta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 10, 'Erik', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 10, 'Šarlota', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 10, 'Zoe', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 10, NULL, 'Den vzniku samostatného československého státu');
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 10, 'Silvie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 10, 'Tadeáš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (31, 10, 'Štěpánka', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 11, 'Felix', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 11, NULL, 'Památka zesnulých');
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 11, 'Hubert', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 11, 'Karel', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 11, 'Miriam', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 11, 'Liběna', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 11, 'Saskie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 11, 'Bohumír', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 11, 'Bohdan', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 11, 'Evžen', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 11, 'Martin', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 11, 'Benedikt', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 11, 'Tibor', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 11, 'Sáva', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 11, 'Leopold', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 11, 'Otmar', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 11, 'Mahulena', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 11, 'Romana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 11, 'Alžběta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 11, 'Nikola', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 11, 'Albert', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 11, 'Cecílie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 11, 'Klement', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 11, 'Emílie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 11, 'Kateřina', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 11, 'Artur', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 11, 'Xenie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 11, 'René', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 11, 'Zina', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 11, 'Ondřej', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (1, 12, 'Iva', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (2, 12, 'Blanka', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (3, 12, 'Svatoslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (4, 12, 'Barbora', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (5, 12, 'Jitka', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (6, 12, 'Mikuláš', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 12, 'Ambrož', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (7, 12, 'Benjamín', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (8, 12, 'Květoslava', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (9, 12, 'Vratislav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (10, 12, 'Julie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (11, 12, 'Dana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (12, 12, 'Simona', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (13, 12, 'Lucie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (14, 12, 'Lýdie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 12, 'Radana', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (15, 12, 'Radan', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (16, 12, 'Albína', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (17, 12, 'Daniel', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (18, 12, 'Miloslav', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (19, 12, 'Ester', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (20, 12, 'Dagmar', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (21, 12, 'Natálie', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (22, 12, 'Šimon', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (23, 12, 'Vlasta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 12, 'Adam', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (24, 12, 'Eva', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (25, 12, NULL, 'Boží hod vánoční');
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (26, 12, 'Štěpán', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (27, 12, 'Žaneta', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (28, 12, 'Bohumila', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (29, 12, 'Judita', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (30, 12, 'David', NULL);
INSERT INTO OD_SVATEK (Den, Mesic, Jmeno, Popis) VALUES (31, 12, 'Silvestr', NULL);
