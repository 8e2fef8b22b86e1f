/* Travel compensation: travel orders (with the means of transport they
   allow) and car log books, each a container of trips. The tables are in
   95_travel.sql, the trips in 95_travel_trips.sql.

   Procedures (arguments in order -> result columns)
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
     ce_jizda_del (ID): with its trips and settlement. */

SET TERM ^ ;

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

SET TERM ; ^
