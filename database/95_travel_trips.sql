/* Travel compensation: the trips of an order or a log book and their
   settlement. The tables and the helpers are in 95_travel.sql.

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

   Procedures (arguments in order -> result columns)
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
                      included; refused for a container that does not exist. */

SET TERM ^ ;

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

SET TERM ; ^
