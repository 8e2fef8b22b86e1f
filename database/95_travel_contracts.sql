/* Travel compensation: contracts and vehicles, and the check that keeps
   a member holding a vehicle. The tables are in 95_travel.sql.

   Procedures (arguments in order -> result columns)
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

SET TERM ^ ;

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

SET TERM ; ^
