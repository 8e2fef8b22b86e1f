/* Bookkeeping documents of every agenda and their journal lines: what the
   document windows choose from, the documents' headers, lines and grant
   shares, their deletion, the bank statements and the journal list. The
   tables and the shared checks are in 80_bookkeeping.sql. */

SET TERM ^ ;

CREATE OR ALTER PROCEDURE PU_ANAL_UCET2ID (Ucet VARCHAR(50), Rok INTEGER)
RETURNS (ID INTEGER)
AS
BEGIN
  ID = NULL;
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  IF (Ucet SIMILAR TO '[0-9]{6}') THEN
    SELECT FIRST 1 ID FROM PU_OSNOVA WHERE ID_Rok = :Rok AND Ucet = :Ucet INTO :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_osnova_all (ID_ INTEGER, Hledat VARCHAR(255), Rok INTEGER, ID_Vydani_ INTEGER)
RETURNS (ID INTEGER, ID_Rok INTEGER, ID_Synt INTEGER, Synt VARCHAR(3), Anal VARCHAR(3), UCET VARCHAR(6),
         DisplayName VARCHAR(255), Aktivni SMALLINT, SYNT_DRUH VARCHAR(20), SYNT_TYP VARCHAR(20),
         Radek INTEGER, Sledovat SMALLINT, ID_Vydani INTEGER, Vydani VARCHAR(100))
AS
DECLARE VARIABLE druh VARCHAR(1);
BEGIN
  IF (ID_ IS NULL AND (Rok IS NULL OR Rok = 0)) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  Hledat = TRIM(COALESCE(Hledat, ''));
  FOR SELECT o.ID, o.ID_Rok, o.ID_Synt, s.Synt, o.Anal, o.Ucet, o.DisplayName, o.Aktivni, s.Druh,
             o.Radek, o.Sledovat, o.ID_Vydani, v.DisplayName
      FROM PU_OSNOVA o
      JOIN PU_SYNT s ON s.ID = o.ID_Synt
      LEFT JOIN PU_VYDANI v ON v.ID = o.ID_Vydani
      WHERE (:ID_ IS NOT NULL AND o.ID = :ID_)
         OR (:ID_ IS NULL AND o.ID_Rok = :Rok
             AND (:Hledat = '' OR o.Ucet STARTING WITH :Hledat OR o.DisplayName CONTAINING :Hledat)
             AND (:ID_Vydani_ IS NULL OR o.ID_Vydani = :ID_Vydani_))
      ORDER BY o.Ucet
      INTO :ID, :ID_Rok, :ID_Synt, :Synt, :Anal, :UCET, :DisplayName, :Aktivni, :druh,
           :Radek, :Sledovat, :ID_Vydani, :Vydani DO
  BEGIN
    SYNT_DRUH = DECODE(druh, 'A', 'rozvahový', 'P', 'rozvahový', 'N', 'výsledkový', 'V', 'výsledkový', 'závěrkový');
    SYNT_TYP = DECODE(druh, 'A', 'aktivní', 'P', 'pasivní', 'N', 'nákladový', 'V', 'výnosový', 'závěrkový');
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE pu_agenda_all
RETURNS (ID VARCHAR(10), DisplayName VARCHAR(100))
AS
BEGIN
  FOR SELECT ID, DisplayName FROM PU_AGENDA ORDER BY Poradi INTO :ID, :DisplayName DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_stredisko_all
RETURNS (ID INTEGER, DisplayName VARCHAR(100), Aktivni SMALLINT)
AS
BEGIN
  FOR SELECT ID, DisplayName, Aktivni FROM PU_STREDISKO WHERE Aktivni = 1
      ORDER BY DisplayName COLLATE PXW_CSY INTO :ID, :DisplayName, :Aktivni DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_UCET_COMBO (Typ_ VARCHAR(1))
RETURNS (ID INTEGER, DisplayName VARCHAR(100), Typ VARCHAR(1))
AS
BEGIN
  FOR SELECT ID, DisplayName, Typ FROM PU_UCET
      WHERE Aktivni = 1 AND (:Typ_ IS NULL OR :Typ_ = 'U' OR Typ = :Typ_)
      ORDER BY Typ DESC, DisplayName COLLATE PXW_CSY INTO :ID, :DisplayName, :Typ DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_UCET_ALL (Typ_ VARCHAR(1), ID_ INTEGER, Rok INTEGER, ID_Akce INTEGER)
RETURNS (ID INTEGER, DisplayName VARCHAR(100), Typ VARCHAR(1), Saldo NUMERIC(18,4), ucet VARCHAR(6),
         pocatek NUMERIC(18,4), id_denik INTEGER, cislo_uctu VARCHAR(20), kod_banka VARCHAR(4),
         predcisli VARCHAR(6), ID_Anal INTEGER, Castka_MD NUMERIC(18,4), Castka_D NUMERIC(18,4))
AS
DECLARE VARIABLE uzavren SMALLINT;
DECLARE VARIABLE rok_pocatek NUMERIC(18,4);
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  FOR SELECT ID, DisplayName, Typ, Ucet, Pocatek, ID_Denik, Cislo_Uctu, Kod_Banka, Predcisli
      FROM PU_UCET
      WHERE (:ID_ IS NOT NULL AND ID = :ID_)
         OR (:ID_ IS NULL AND Aktivni = 1 AND (:Typ_ IS NULL OR :Typ_ = 'U' OR Typ = :Typ_))
      ORDER BY Typ DESC, DisplayName COLLATE PXW_CSY
      INTO :ID, :DisplayName, :Typ, :ucet, :pocatek, :id_denik, :cislo_uctu, :kod_banka, :predcisli DO
  BEGIN
    /* a closed year keeps the account the book used in it and the opening
       balance it counted there: posting or changing the opening balance
       later changes nothing of that year */
    uzavren = 0;
    rok_pocatek = NULL;
    SELECT Ucet, Pocatek, 1 FROM PU_UCET_ROK WHERE ID_Ucet = :ID AND ID_Rok = :Rok INTO :ucet, :rok_pocatek, :uzavren;
    ID_Anal = NULL;
    SELECT ID FROM PU_ANAL_UCET2ID(:ucet, :Rok) INTO :ID_Anal;
    Castka_MD = 0;
    Castka_D = 0;
    IF (ID_Anal IS NOT NULL) THEN
    BEGIN
      SELECT COALESCE(SUM(l.Castka), 0) FROM PU_DENIK l JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
        WHERE l.ID_Anal_MD = :ID_Anal AND k.ID_Agenda <> 'ZAVERKA' AND (:ID_Akce IS NULL OR l.ID_Akce = :ID_Akce)
        INTO :Castka_MD;
      SELECT COALESCE(SUM(l.Castka), 0) FROM PU_DENIK l JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
        WHERE l.ID_Anal_D = :ID_Anal AND k.ID_Agenda <> 'ZAVERKA' AND (:ID_Akce IS NULL OR l.ID_Akce = :ID_Akce)
        INTO :Castka_D;
    END
    IF (ID_Akce IS NOT NULL) THEN
      Saldo = 0;
    ELSE IF (uzavren = 1) THEN
      Saldo = COALESCE(rok_pocatek, 0);
    ELSE
      Saldo = IIF(id_denik IS NULL, COALESCE(pocatek, 0), 0);
    Saldo = Saldo + Castka_MD - Castka_D;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE PU_PREDKONTACE_COMBO (ID_Agenda VARCHAR(10), Rok INTEGER, ID_Ucet INTEGER)
RETURNS (ID VARCHAR(12), DisplayName VARCHAR(255))
AS
DECLARE VARIABLE kniha VARCHAR(6);
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  kniha = NULL;
  IF (ID_Ucet IS NOT NULL) THEN
    SELECT Ucet FROM PU_UCET WHERE ID = :ID_Ucet INTO :kniha;
  FOR SELECT p.Ucet_MD || p.Ucet_D, p.DisplayName FROM PU_PREDKONTACE p
      WHERE p.Aktivni = 1 AND p.ID_Agenda = :ID_Agenda
        AND EXISTS (SELECT 1 FROM PU_OSNOVA o WHERE o.ID_Rok = :Rok AND o.Ucet = p.Ucet_MD)
        AND EXISTS (SELECT 1 FROM PU_OSNOVA o WHERE o.ID_Rok = :Rok AND o.Ucet = p.Ucet_D)
        AND (:ID_Ucet IS NULL OR p.ID_Ucet = :ID_Ucet
             OR (p.ID_Ucet IS NULL AND (p.Ucet_MD = :kniha OR p.Ucet_D = :kniha)))
      ORDER BY p.DisplayName COLLATE PXW_CSY
      INTO :ID, :DisplayName DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_DOKLAD_FRONTACD (ID_Agenda VARCHAR(10))
RETURNS (ID INTEGER, DisplayName VARCHAR(100), Format VARCHAR(50))
AS
DECLARE VARIABLE rok INTEGER;
BEGIN
  SELECT Rok FROM PU_ROK_AKTUALNI INTO :rok;
  FOR SELECT ID, DisplayName, Format FROM PU_RADA
      WHERE ID_Agenda = :ID_Agenda AND ID_Rok = :rok AND Aktivni = 1
      ORDER BY DisplayName COLLATE PXW_CSY INTO :ID, :DisplayName, :Format DO
    SUSPEND;
END^

/* Takes the next number of a series for a new document of one of the
   agendas given; refuses a missing series, one of another agenda and one
   of a closed year. The number is taken inside the caller's statement. */
CREATE OR ALTER PROCEDURE PU_RADA_CISLO (ID_Rada INTEGER, Agenda1 VARCHAR(10), Agenda2 VARCHAR(10))
RETURNS (ID_Rok INTEGER, ID_Agenda VARCHAR(10), Cislo INTEGER, CD VARCHAR(100))
AS
DECLARE VARIABLE format VARCHAR(50);
DECLARE VARIABLE nazev VARCHAR(100);
BEGIN
  ID_Rok = NULL;
  SELECT ID_Rok, ID_Agenda, Format, Cislo, DisplayName FROM PU_RADA WHERE ID = :ID_Rada AND Aktivni = 1
    INTO :ID_Rok, :ID_Agenda, :format, :Cislo, :nazev;
  IF (ID_Rok IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte číselnou řadu dokladu.';
  IF (ID_Agenda <> Agenda1 AND ID_Agenda <> COALESCE(Agenda2, Agenda1)) THEN
    EXCEPTION TALBRECK_WARNING 'Číselná řada ' || COALESCE(nazev, '') || ' nepatří k agendě tohoto dokladu.';
  EXECUTE PROCEDURE PU_ROK_KONTROLA(:ID_Rok);
  Cislo = Cislo + 1;
  UPDATE PU_RADA SET Cislo = :Cislo WHERE ID = :ID_Rada;
  CD = PU_CD(format, Cislo, ID_Rok);
  /* a number is unique within its agenda and year, whatever series gave it */
  IF (EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID_Rok = :ID_Rok AND ID_Agenda = :ID_Agenda AND CD = :CD)) THEN
    EXCEPTION TALBRECK_WARNING 'Číslo dokladu ' || CD || ' už v roce ' || ID_Rok || ' nese jiný doklad téže agendy: '
      || 'číselné řady se překrývají. Změňte formát řady ' || COALESCE(nazev, '') || ' v nastavení účetnictví.';
  SUSPEND;
END^

/* Checks what a header names: the book (of the type given), the partner,
   the statement (of that book) and the payment method. */
CREATE OR ALTER PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA (Typ VARCHAR(1), ID_Ucet INTEGER, ID_Kontakt INTEGER,
  ID_Banka_Vypis INTEGER, ID_FA_ZPusobUhrady INTEGER, DisplayName VARCHAR(1000), VS VARCHAR(100))
AS
DECLARE VARIABLE typ_knihy VARCHAR(1);
DECLARE VARIABLE kniha INTEGER;
BEGIN
  IF (CHAR_LENGTH(COALESCE(DisplayName, '')) > 255) THEN
    EXCEPTION TALBRECK_WARNING 'Popis dokladu je delší než 255 znaků.';
  IF (CHAR_LENGTH(COALESCE(VS, '')) > 20) THEN
    EXCEPTION TALBRECK_WARNING 'Variabilní symbol je delší než 20 znaků.';
  IF (Typ IS NOT NULL AND ID_Ucet IS NULL) THEN
    EXCEPTION TALBRECK_WARNING IIF(Typ = 'P', 'Zadejte pokladnu dokladu.', 'Zadejte bankovní účet dokladu.');
  IF (ID_Ucet IS NOT NULL) THEN
  BEGIN
    typ_knihy = NULL;
    SELECT Typ FROM PU_UCET WHERE ID = :ID_Ucet INTO :typ_knihy;
    IF (typ_knihy IS NULL) THEN
      EXCEPTION TALBRECK_WARNING 'Pokladna nebo bankovní účet dokladu neexistuje.';
    IF (Typ IS NOT NULL AND typ_knihy <> Typ) THEN
      EXCEPTION TALBRECK_WARNING IIF(Typ = 'P', 'Doklad musí být zapsán do pokladny.', 'Doklad musí být zapsán na bankovní účet.');
  END
  IF (ID_Kontakt IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PU_KONTAKT WHERE ID = :ID_Kontakt)) THEN
    EXCEPTION TALBRECK_WARNING 'Kontakt dokladu již v adresáři není.';
  IF (ID_Banka_Vypis IS NOT NULL) THEN
  BEGIN
    kniha = NULL;
    SELECT ID_Ucet FROM PU_BANKA_VYPIS WHERE ID = :ID_Banka_Vypis INTO :kniha;
    IF (kniha IS NULL) THEN
      EXCEPTION TALBRECK_WARNING 'Bankovní výpis neexistuje.';
    IF (kniha IS DISTINCT FROM ID_Ucet) THEN
      EXCEPTION TALBRECK_WARNING 'Bankovní výpis patří k jinému bankovnímu účtu.';
  END
  IF (ID_FA_ZPusobUhrady IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PU_FA_ZPUSOBUHRADY WHERE ID = :ID_FA_ZPusobUhrady)) THEN
    EXCEPTION TALBRECK_WARNING 'Způsob úhrady neexistuje.';
END^

/* The agenda of a document, refused when it is none of the two given. */
CREATE OR ALTER PROCEDURE PU_DOKLAD_AGENDA (ID_Doklad INTEGER, Agenda1 VARCHAR(10), Agenda2 VARCHAR(10))
RETURNS (ID_Agenda VARCHAR(10), ID_Rok INTEGER)
AS
BEGIN
  ID_Agenda = NULL;
  SELECT ID_Agenda, ID_Rok FROM PU_DOKLAD WHERE ID = :ID_Doklad INTO :ID_Agenda, :ID_Rok;
  IF (ID_Agenda IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Doklad již v účetnictví není.';
  IF (ID_Agenda <> Agenda1 AND ID_Agenda <> COALESCE(Agenda2, Agenda1)) THEN
    EXCEPTION TALBRECK_WARNING 'Doklad patří do jiné agendy.';
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_DENIK_DETAIL (ID_Denik INTEGER)
RETURNS (ID_Doklad INTEGER, ID_Anal_MD INTEGER, MD VARCHAR(6), ID_Anal_D INTEGER, D VARCHAR(6),
         ID_Akce INTEGER, ID_Stredisko INTEGER, ID_Agenda VARCHAR(10), Agenda VARCHAR(100),
         Castka NUMERIC(18,4), Datum DATE, Popis VARCHAR(255), Kusu INTEGER, CD VARCHAR(100),
         Datum_Vystaveni DATE, VS VARCHAR(20), ZAMEK SMALLINT)
AS
BEGIN
  FOR SELECT l.ID_Doklad, l.ID_Anal_MD, md.Ucet, l.ID_Anal_D, d.Ucet, l.ID_Akce, l.ID_Stredisko,
             k.ID_Agenda, a.DisplayName, l.Castka, l.Datum, l.Popis, l.Kusu, k.CD, k.Datum_Vystaveni, k.VS
      FROM PU_DENIK l
      JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
      JOIN PU_AGENDA a ON a.ID = k.ID_Agenda
      JOIN PU_OSNOVA md ON md.ID = l.ID_Anal_MD
      JOIN PU_OSNOVA d ON d.ID = l.ID_Anal_D
      WHERE l.ID = :ID_Denik
      INTO :ID_Doklad, :ID_Anal_MD, :MD, :ID_Anal_D, :D, :ID_Akce, :ID_Stredisko, :ID_Agenda, :Agenda,
           :Castka, :Datum, :Popis, :Kusu, :CD, :Datum_Vystaveni, :VS DO
  BEGIN
    SELECT ZAMEK FROM PU_DOKLAD_ZAMEK(:ID_Doklad) INTO :ZAMEK;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE PU_Denik_Polozka_ALL (ID_Doklad INTEGER)
RETURNS (ID_Denik INTEGER, ID_Agenda VARCHAR(10), ID_Anal_MD INTEGER, MD VARCHAR(6), ID_Anal_D INTEGER,
         D VARCHAR(6), Kusu INTEGER, ID_Akce INTEGER, ID_Stredisko INTEGER, Akce VARCHAR(255),
         Stredisko VARCHAR(100), Castka NUMERIC(18,4), Popis VARCHAR(255), Datum DATE)
AS
BEGIN
  FOR SELECT l.ID, k.ID_Agenda, l.ID_Anal_MD, md.Ucet, l.ID_Anal_D, d.Ucet, l.Kusu, l.ID_Akce,
             l.ID_Stredisko, ak.DisplayName, s.DisplayName, l.Castka, l.Popis, l.Datum
      FROM PU_DENIK l
      JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
      JOIN PU_OSNOVA md ON md.ID = l.ID_Anal_MD
      JOIN PU_OSNOVA d ON d.ID = l.ID_Anal_D
      LEFT JOIN AK_AKCE ak ON ak.ID = l.ID_Akce
      LEFT JOIN PU_STREDISKO s ON s.ID = l.ID_Stredisko
      WHERE l.ID_Doklad = :ID_Doklad
      ORDER BY l.Poradi, l.ID
      INTO :ID_Denik, :ID_Agenda, :ID_Anal_MD, :MD, :ID_Anal_D, :D, :Kusu, :ID_Akce, :ID_Stredisko,
           :Akce, :Stredisko, :Castka, :Popis, :Datum DO
    SUSPEND;
END^

/* Refuses a typed opening balance once the year before is closed: the
   opening document ID_Doklad then holds exactly the closing balances the
   closing carried (a typed line would count twice, or differ from them where
   the closed year ends at zero). The opening balance account itself is left
   aside. */
CREATE OR ALTER PROCEDURE PU_POCATEK_PREVOD_KONTROLA (ID_Doklad INTEGER, ID_Anal_MD INTEGER, ID_Anal_D INTEGER)
AS
DECLARE VARIABLE poc VARCHAR(6);
DECLARE VARIABLE ucet VARCHAR(6);
DECLARE VARIABLE rok INTEGER;
BEGIN
  rok = NULL;
  SELECT ID_Rok FROM PU_DOKLAD WHERE ID = :ID_Doklad AND ID_Agenda = 'POCATEK' INTO :rok;
  IF (rok IS NULL) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :rok - 1 AND Zamek = 1)) THEN EXIT;
  poc = LEFT(COALESCE((SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PU_UC_Roz_Poc'), '701000'), 3);
  ucet = NULL;
  SELECT FIRST 1 o.Ucet FROM PU_OSNOVA o
    WHERE o.ID IN (:ID_Anal_MD, :ID_Anal_D) AND LEFT(o.Ucet, 3) <> :poc
    ORDER BY o.Ucet
    INTO :ucet;
  IF (ucet IS NOT NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || (rok - 1) || ' je po závěrce: počátečními stavy roku ' || rok
      || ' jsou jeho konečné zůstatky. Počáteční stav účtu ' || ucet || ' proto nelze zadat ručně; '
      || 'zapište jej do dokladů roku ' || (rok - 1) || ' (nejprve zrušte jeho závěrku) a závěrku zopakujte.';
END^

/* Checks the values of a journal line of a document; gives the date the
   line takes (the document's date of performance when none is given). */
CREATE OR ALTER PROCEDURE PU_DENIK_KONTROLA (ID_Doklad INTEGER, ID_Anal_MD INTEGER, ID_Anal_D INTEGER,
  Datum DATE, Castka NUMERIC(18,4), ID_Akce INTEGER, Popis VARCHAR(1000), Kusu INTEGER, ID_Stredisko INTEGER)
RETURNS (Datum_Radku DATE)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE rok_md INTEGER;
DECLARE VARIABLE rok_d INTEGER;
DECLARE VARIABLE ucet_md VARCHAR(6);
DECLARE VARIABLE ucet_d VARCHAR(6);
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE zav_poc VARCHAR(6);
DECLARE VARIABLE zav_kon VARCHAR(6);
DECLARE VARIABLE zav_zz VARCHAR(6);
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID_Doklad);
  SELECT ID_Rok, Datum_Plneni, ID_Agenda FROM PU_DOKLAD WHERE ID = :ID_Doklad INTO :rok, :Datum_Radku, :agenda;
  IF (ID_Anal_MD IS NULL OR ID_Anal_MD = 0) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte účet MD z účtové osnovy.';
  IF (ID_Anal_D IS NULL OR ID_Anal_D = 0) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte účet D z účtové osnovy.';
  rok_md = NULL;
  rok_d = NULL;
  SELECT ID_Rok, Ucet FROM PU_OSNOVA WHERE ID = :ID_Anal_MD INTO :rok_md, :ucet_md;
  SELECT ID_Rok, Ucet FROM PU_OSNOVA WHERE ID = :ID_Anal_D INTO :rok_d, :ucet_d;
  IF (rok_md IS NULL OR rok_d IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Účet řádku neexistuje v účtové osnově.';
  IF (rok_md <> rok) THEN
    EXCEPTION TALBRECK_WARNING 'Účet MD ' || ucet_md || ' nepatří do účtové osnovy roku ' || rok || '.';
  IF (rok_d <> rok) THEN
    EXCEPTION TALBRECK_WARNING 'Účet D ' || ucet_d || ' nepatří do účtové osnovy roku ' || rok || '.';
  IF (ID_Anal_MD = ID_Anal_D) THEN
    EXCEPTION TALBRECK_WARNING 'Účet MD a účet D řádku musí být různé.';
  IF (Datum IS NOT NULL) THEN
    Datum_Radku = Datum;
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Radku);
  IF (agenda = 'POCATEK' AND Datum_Radku <> CAST(rok || '-01-01' AS DATE)) THEN
    EXCEPTION TALBRECK_WARNING 'Počáteční stavy mají vždy datum 1. 1. ' || rok || '.';
  /* the accounts of the opening and closing balances and of the profit and
     loss belong to the opening and closing documents alone */
  IF (agenda NOT IN ('POCATEK', 'ZAVERKA')) THEN
  BEGIN
    zav_poc = LEFT(COALESCE((SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PU_UC_Roz_Poc'), '701000'), 3);
    zav_kon = LEFT(COALESCE((SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PU_UC_Roz_Kon'), '702000'), 3);
    zav_zz = LEFT(COALESCE((SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PU_UC_ZiskAZtraty'), '710000'), 3);
    IF (LEFT(ucet_md, 3) IN (zav_poc, zav_kon, zav_zz)) THEN
      EXCEPTION TALBRECK_WARNING 'Na účet ' || ucet_md || ' účtují jen počáteční stavy a závěrka, ne běžné doklady.';
    IF (LEFT(ucet_d, 3) IN (zav_poc, zav_kon, zav_zz)) THEN
      EXCEPTION TALBRECK_WARNING 'Na účet ' || ucet_d || ' účtují jen počáteční stavy a závěrka, ne běžné doklady.';
  END
  IF (Castka IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte částku řádku.';
  EXECUTE PROCEDURE OD_CASTKA_KONTROLA(:Castka, 'řádku');
  IF (COALESCE(Kusu, 1) < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Počet kusů nemůže být záporný.';
  IF (CHAR_LENGTH(COALESCE(Popis, '')) > 255) THEN
    EXCEPTION TALBRECK_WARNING 'Popis řádku je delší než 255 znaků.';
  IF (ID_Akce IS NOT NULL AND NOT EXISTS (SELECT 1 FROM AK_AKCE WHERE ID = :ID_Akce)) THEN
    EXCEPTION TALBRECK_WARNING 'Akce řádku již v evidenci není.';
  IF (ID_Stredisko IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PU_STREDISKO WHERE ID = :ID_Stredisko)) THEN
    EXCEPTION TALBRECK_WARNING 'Středisko řádku neexistuje.';
  SUSPEND;
END^

/* Refuses a change of a line the database writes: a balance carried from
   the year before (Prevod 1) or the equity line of the opening entries
   (Prevod 2). They follow the closing of the year before and the other
   opening entries, and are written anew from them. */
CREATE OR ALTER PROCEDURE PU_DENIK_PREVOD_KONTROLA (ID_Denik INTEGER)
AS
DECLARE VARIABLE prevod SMALLINT;
BEGIN
  prevod = 0;
  SELECT Prevod FROM PU_DENIK WHERE ID = :ID_Denik INTO :prevod;
  IF (prevod = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek nese zůstatek převedený závěrkou předchozího roku, nelze jej měnit ani smazat. '
      || 'Opravte doklady předchozího roku a jeho závěrku proveďte znovu.';
  IF (prevod = 2) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek vlastního jmění dopočítává účetnictví z ostatních počátečních stavů, '
      || 'nelze jej měnit ani smazat.';
END^

CREATE OR ALTER PROCEDURE PU_DENIK_NEW (ID_Doklad INTEGER, ID_Anal_MD INTEGER, ID_Anal_D INTEGER, Datum DATE,
  Castka NUMERIC(18,4), ID_Akce INTEGER, Popis VARCHAR(1000), Kusu INTEGER, ID_Stredisko INTEGER)
RETURNS (ID_Denik INTEGER)
AS
DECLARE VARIABLE poradi INTEGER;
BEGIN
  SELECT Datum_Radku FROM PU_DENIK_KONTROLA(:ID_Doklad, :ID_Anal_MD, :ID_Anal_D, :Datum, :Castka, :ID_Akce,
    :Popis, :Kusu, :ID_Stredisko) INTO :Datum;
  EXECUTE PROCEDURE PU_POCATEK_PREVOD_KONTROLA(:ID_Doklad, :ID_Anal_MD, :ID_Anal_D);
  SELECT COALESCE(MAX(Poradi), 0) + 1 FROM PU_DENIK WHERE ID_Doklad = :ID_Doklad INTO :poradi;
  ID_Denik = GEN_ID(GEN_PU_DENIK_ID, 1);
  INSERT INTO PU_DENIK (ID, ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, ID_Akce, Popis, Kusu, ID_Stredisko)
    VALUES (:ID_Denik, :ID_Doklad, :poradi, :ID_Anal_MD, :ID_Anal_D, :Datum, :Castka, :ID_Akce, :Popis,
            COALESCE(:Kusu, 1), :ID_Stredisko);
  SUSPEND;
END^

/* Stores a line. The grant shares are written after it by their own calls,
   so a lower amount is not compared with the shares here. A line the
   database wrote (carried balance, equity line) is left as it is when
   nothing changes (a window saving all its lines) and refused otherwise. */
CREATE OR ALTER PROCEDURE PU_DENIK_EDIT (ID_Denik INTEGER, ID_Anal_MD INTEGER, ID_Anal_D INTEGER, Datum DATE,
  Castka NUMERIC(18,4), ID_Akce INTEGER, Popis VARCHAR(1000), Kusu INTEGER, ID_Stredisko INTEGER)
AS
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE prevod SMALLINT;
BEGIN
  doklad = NULL;
  SELECT ID_Doklad, Prevod FROM PU_DENIK WHERE ID = :ID_Denik INTO :doklad, :prevod;
  IF (doklad IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek deníku již v účetnictví není.';
  SELECT Datum_Radku FROM PU_DENIK_KONTROLA(:doklad, :ID_Anal_MD, :ID_Anal_D, :Datum, :Castka, :ID_Akce,
    :Popis, :Kusu, :ID_Stredisko) INTO :Datum;
  IF (prevod <> 0) THEN
  BEGIN
    IF (EXISTS (SELECT 1 FROM PU_DENIK WHERE ID = :ID_Denik AND ID_Anal_MD = :ID_Anal_MD AND ID_Anal_D = :ID_Anal_D
                  AND Datum = :Datum AND Castka = :Castka AND ID_Akce IS NOT DISTINCT FROM :ID_Akce
                  AND COALESCE(Popis, '') = COALESCE(:Popis, '') AND Kusu = COALESCE(:Kusu, 1)
                  AND ID_Stredisko IS NOT DISTINCT FROM :ID_Stredisko)) THEN
      EXIT;
    EXECUTE PROCEDURE PU_DENIK_PREVOD_KONTROLA(:ID_Denik);
  END
  EXECUTE PROCEDURE PU_POCATEK_PREVOD_KONTROLA(:doklad, :ID_Anal_MD, :ID_Anal_D);
  UPDATE PU_DENIK SET ID_Anal_MD = :ID_Anal_MD, ID_Anal_D = :ID_Anal_D, Datum = :Datum, Castka = :Castka,
      ID_Akce = :ID_Akce, Popis = :Popis, Kusu = COALESCE(:Kusu, 1), ID_Stredisko = :ID_Stredisko
    WHERE ID = :ID_Denik;
END^

/* The one way journal lines leave the journal: always together with their
   grant shares. The line ID_Denik when given; otherwise the lines of the
   document ID_Doklad: all of them (Prevod null), those the database wrote
   (Prevod 1: the carried balances and the equity line) or the equity line
   alone (Prevod 2). It checks nothing: the callers guard what they delete. */
CREATE OR ALTER PROCEDURE PU_DENIK_RADKY_DEL (ID_Denik INTEGER, ID_Doklad INTEGER, Prevod SMALLINT)
AS
BEGIN
  IF (ID_Denik IS NOT NULL) THEN
  BEGIN
    DELETE FROM PU_DENIK_DOTACE WHERE ID_Denik = :ID_Denik;
    DELETE FROM PU_DENIK WHERE ID = :ID_Denik;
  END
  ELSE IF (ID_Doklad IS NOT NULL) THEN
  BEGIN
    DELETE FROM PU_DENIK_DOTACE WHERE ID_Denik IN
      (SELECT ID FROM PU_DENIK WHERE ID_Doklad = :ID_Doklad
         AND (:Prevod IS NULL OR Prevod = :Prevod OR (:Prevod = 1 AND Prevod = 2)));
    DELETE FROM PU_DENIK WHERE ID_Doklad = :ID_Doklad
      AND (:Prevod IS NULL OR Prevod = :Prevod OR (:Prevod = 1 AND Prevod = 2));
  END
END^

/* Deletes a line of the user's; the lines the database writes (carried
   balances, the equity line) are refused. */
CREATE OR ALTER PROCEDURE PU_DENIK_DEL (ID_Denik INTEGER)
AS
DECLARE VARIABLE doklad INTEGER;
BEGIN
  IF (ID_Denik IS NULL) THEN EXIT;
  doklad = NULL;
  SELECT ID_Doklad FROM PU_DENIK WHERE ID = :ID_Denik INTO :doklad;
  IF (doklad IS NULL) THEN EXIT;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:doklad);
  EXECUTE PROCEDURE PU_DENIK_PREVOD_KONTROLA(:ID_Denik);
  EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(:ID_Denik, NULL, NULL);
END^

CREATE OR ALTER PROCEDURE PU_Denik_Dotace_ALL (ID_Denik INTEGER)
RETURNS (ID_Dotace INTEGER, Dotace VARCHAR(255), Castka NUMERIC(18,4), Cerpani SMALLINT)
AS
DECLARE VARIABLE rok INTEGER;
BEGIN
  rok = NULL;
  IF (ID_Denik IS NOT NULL) THEN
    SELECT k.ID_Rok FROM PU_DENIK l JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad WHERE l.ID = :ID_Denik INTO :rok;
  ELSE
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :rok;
  FOR SELECT g.ID, g.DisplayName, COALESCE(s.Castka, 0), s.Cerpani
      FROM PU_DOTACE g
      LEFT JOIN PU_DENIK_DOTACE s ON s.ID_Dotace = g.ID AND s.ID_Denik = :ID_Denik
      WHERE (g.Aktivni = 1 AND EXTRACT(YEAR FROM g.Datum) = :rok) OR s.ID IS NOT NULL
      ORDER BY g.DisplayName COLLATE PXW_CSY, g.ID
      INTO :ID_Dotace, :Dotace, :Castka, :Cerpani DO
    SUSPEND;
END^

/* Stores a grant share of a line, creating it when missing; refuses a
   negative share, shares whose sum exceeds the line's amount and any share
   above zero of a negative line. */
CREATE OR ALTER PROCEDURE PU_DENIK_DOTACE_EDIT (ID_Denik INTEGER, ID_Dotace INTEGER, Castka NUMERIC(18,4), Cerpani SMALLINT)
AS
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE radek NUMERIC(18,4);
DECLARE VARIABLE celkem NUMERIC(18,4);
DECLARE VARIABLE prevod SMALLINT;
BEGIN
  doklad = NULL;
  SELECT ID_Doklad, Castka, Prevod FROM PU_DENIK WHERE ID = :ID_Denik INTO :doklad, :radek, :prevod;
  IF (doklad IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek deníku již v účetnictví není.';
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:doklad);
  IF (NOT EXISTS (SELECT 1 FROM PU_DOTACE WHERE ID = :ID_Dotace)) THEN
    EXCEPTION TALBRECK_WARNING 'Dotace neexistuje.';
  Castka = COALESCE(Castka, 0);
  IF (Castka < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Částka hrazená z dotace nemůže být záporná.';
  /* a line the database writes takes no share: a zero one is not stored */
  IF (prevod <> 0) THEN
  BEGIN
    IF (Castka = 0) THEN
    BEGIN
      DELETE FROM PU_DENIK_DOTACE WHERE ID_Denik = :ID_Denik AND ID_Dotace = :ID_Dotace;
      EXIT;
    END
    EXECUTE PROCEDURE PU_DENIK_PREVOD_KONTROLA(:ID_Denik);
  END
  UPDATE OR INSERT INTO PU_DENIK_DOTACE (ID_Denik, ID_Dotace, Castka, Cerpani)
    VALUES (:ID_Denik, :ID_Dotace, :Castka, COALESCE(:Cerpani, 0)) MATCHING (ID_Denik, ID_Dotace);
  SELECT COALESCE(SUM(Castka), 0) FROM PU_DENIK_DOTACE WHERE ID_Denik = :ID_Denik INTO :celkem;
  /* a share is part of what the line spends or receives: a negative line
     (a refund) is paid by no grant */
  IF (celkem > 0 AND radek < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek se zápornou částkou (' || CAST(radek AS NUMERIC(18,2))
      || ' Kč) nelze hradit z dotace; snižte raději částku hrazenou z dotace u původního řádku.';
  IF (celkem > 0 AND celkem > radek) THEN
    EXCEPTION TALBRECK_WARNING 'Částky hrazené z dotací (' || CAST(celkem AS NUMERIC(18,2))
      || ' Kč) přesahují částku řádku (' || CAST(radek AS NUMERIC(18,2)) || ' Kč).';
END^

CREATE OR ALTER PROCEDURE PU_DENIK_DOTACE_NEW (ID_Denik INTEGER, ID_Dotace INTEGER, Castka NUMERIC(18,4), Cerpani SMALLINT)
AS
BEGIN
  EXECUTE PROCEDURE PU_DENIK_DOTACE_EDIT(:ID_Denik, :ID_Dotace, :Castka, :Cerpani);
END^

CREATE OR ALTER PROCEDURE PU_DENIK_DOTACE_DEL (ID_Denik INTEGER, ID_Dotace INTEGER)
AS
DECLARE VARIABLE doklad INTEGER;
BEGIN
  doklad = NULL;
  SELECT ID_Doklad FROM PU_DENIK WHERE ID = :ID_Denik INTO :doklad;
  IF (doklad IS NULL) THEN EXIT;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:doklad);
  DELETE FROM PU_DENIK_DOTACE WHERE ID_Denik = :ID_Denik AND ID_Dotace = :ID_Dotace;
END^

/* Whether a document may be deleted: not when it, or a document it is
   linked with by a payment, may not change. */
CREATE OR ALTER PROCEDURE PU_DOKLAD_CANDEL (ID INTEGER)
RETURNS (SMAZAT SMALLINT, Duvod VARCHAR(200))
AS
DECLARE VARIABLE zamek SMALLINT;
DECLARE VARIABLE rok_zamek SMALLINT;
DECLARE VARIABLE rok INTEGER;
BEGIN
  SMAZAT = 1;
  Duvod = NULL;
  rok = NULL;
  SELECT d.Zamek, d.ID_Rok, r.Zamek FROM PU_DOKLAD d JOIN PU_ROK r ON r.ID = d.ID_Rok WHERE d.ID = :ID
    INTO :zamek, :rok, :rok_zamek;
  IF (rok IS NULL) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Doklad již v účetnictví není.';
  END
  ELSE IF (rok_zamek = 1) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Účetní rok ' || rok || ' je uzavřen, jeho doklady nelze měnit.';
  END
  ELSE IF (zamek = 1) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Doklad je uzamčen, nelze jej smazat.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM PU_UHRADA u
                   JOIN PU_DOKLAD d ON d.ID = IIF(u.ID_Doklad_Hrazeny = :ID, u.ID_Doklad_Hradici, u.ID_Doklad_Hrazeny)
                   JOIN PU_ROK r ON r.ID = d.ID_Rok
                   WHERE (u.ID_Doklad_Hrazeny = :ID OR u.ID_Doklad_Hradici = :ID) AND (d.Zamek = 1 OR r.Zamek = 1)
                     /* the payment of a closed earlier year's document is this year's own */
                     AND NOT (u.ID_Doklad_Hradici = :ID AND r.Zamek = 1 AND d.ID_Rok < :rok))) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Doklad je spojen úhradou s dokladem, který nelze měnit.';
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_DOKLAD_DEL (ID INTEGER)
AS
DECLARE VARIABLE smazat SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID = :ID)) THEN EXIT;
  SELECT SMAZAT, Duvod FROM PU_DOKLAD_CANDEL(:ID) INTO :smazat, :duvod;
  IF (smazat = 0) THEN
    EXCEPTION TALBRECK_WARNING duvod;
  EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(NULL, :ID, NULL);
  DELETE FROM PU_UHRADA WHERE ID_Doklad_Hrazeny = :ID OR ID_Doklad_Hradici = :ID;
  DELETE FROM PU_DOKLAD WHERE ID = :ID;
END^

/* Deletes a document of the agendas given; a null ID is nothing to do. */
CREATE OR ALTER PROCEDURE PU_DOKLAD_AGENDA_DEL (ID INTEGER, Agenda1 VARCHAR(10), Agenda2 VARCHAR(10))
AS
DECLARE VARIABLE agenda VARCHAR(10);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID = :ID)) THEN EXIT;
  SELECT ID_Agenda FROM PU_DOKLAD_AGENDA(:ID, :Agenda1, :Agenda2) INTO :agenda;
  EXECUTE PROCEDURE PU_DOKLAD_DEL(:ID);
END^

CREATE OR ALTER PROCEDURE pu_doklad_detail (ID INTEGER)
RETURNS (ID_Agenda VARCHAR(10), CD VARCHAR(100), DisplayName VARCHAR(255), Datum_Vystaveni DATE,
         Datum_Plneni DATE, ZAMEK SMALLINT, FA SMALLINT, Castka NUMERIC(18,4), Uhrazeno NUMERIC(18,4),
         Stav VARCHAR(30), Datum_Uhrady DATE, VS VARCHAR(20), ID_Kontakt INTEGER, ID_Rok INTEGER, ID_Ucet INTEGER)
AS
BEGIN
  FOR SELECT ID_Agenda, CD, DisplayName, Datum_Vystaveni, Datum_Plneni, VS, ID_Kontakt, ID_Rok, ID_Ucet
      FROM PU_DOKLAD WHERE ID = :ID
      INTO :ID_Agenda, :CD, :DisplayName, :Datum_Vystaveni, :Datum_Plneni, :VS, :ID_Kontakt, :ID_Rok, :ID_Ucet DO
  BEGIN
    SELECT ZAMEK FROM PU_DOKLAD_ZAMEK(:ID) INTO :ZAMEK;
    SELECT Castka, Uhrazeno, Stav, Datum_Uhrady, FA FROM PU_DOKLAD_STAV(:ID)
      INTO :Castka, :Uhrazeno, :Stav, :Datum_Uhrady, :FA;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE pu_doklad_new (ID_Rada INTEGER, DisplayName VARCHAR(1000), Datum_Vystaveni DATE,
  Datum_Plneni DATE, VS VARCHAR(100))
RETURNS (ID_Doklad INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE cislo INTEGER;
DECLARE VARIABLE cd VARCHAR(100);
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA(NULL, NULL, NULL, NULL, NULL, :DisplayName, :VS);
  SELECT ID_Rok, ID_Agenda, Cislo, CD FROM PU_RADA_CISLO(:ID_Rada, 'INTDOKLAD', NULL) INTO :rok, :agenda, :cislo, :cd;
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  ID_Doklad = GEN_ID(GEN_PU_DOKLAD_ID, 1);
  INSERT INTO PU_DOKLAD (ID, ID_Agenda, ID_Rada, ID_Rok, Cislo, CD, DisplayName, VS, Datum_Vystaveni, Datum_Plneni)
    VALUES (:ID_Doklad, :agenda, :ID_Rada, :rok, :cislo, :cd, :DisplayName, NULLIF(:VS, ''), :Datum_Vystaveni, :Datum_Plneni);
  SUSPEND;
END^

/* The text, dates and variable symbol of a document of any agenda. */
CREATE OR ALTER PROCEDURE pu_doklad_edit (ID INTEGER, DisplayName VARCHAR(1000), Datum_Vystaveni DATE,
  Datum_Plneni DATE, VS VARCHAR(100))
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE agenda VARCHAR(10);
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA(NULL, NULL, NULL, NULL, NULL, :DisplayName, :VS);
  SELECT ID_Rok, ID_Agenda FROM PU_DOKLAD WHERE ID = :ID INTO :rok, :agenda;
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  IF (agenda = 'POCATEK' AND Datum_Plneni <> CAST(rok || '-01-01' AS DATE)) THEN
    EXCEPTION TALBRECK_WARNING 'Počáteční stavy mají vždy datum 1. 1. ' || rok || '.';
  UPDATE PU_DOKLAD SET DisplayName = :DisplayName, Datum_Vystaveni = :Datum_Vystaveni,
      Datum_Plneni = :Datum_Plneni, VS = NULLIF(:VS, '')
    WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE PU_INTDOKLAD_ALL (Rok INTEGER)
RETURNS (ID_Doklad INTEGER, cd VARCHAR(100), datum_vystaveni DATE, datum_plneni DATE, castka NUMERIC(18,4),
         displayname VARCHAR(255))
AS
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  FOR SELECT d.ID, d.CD, d.Datum_Vystaveni, d.Datum_Plneni,
             (SELECT COALESCE(SUM(l.Castka), 0) FROM PU_DENIK l WHERE l.ID_Doklad = d.ID), d.DisplayName
      FROM PU_DOKLAD d
      WHERE d.ID_Rok = :Rok AND d.ID_Agenda = 'INTDOKLAD'
      ORDER BY d.Cislo, d.ID
      INTO :ID_Doklad, :cd, :datum_vystaveni, :datum_plneni, :castka, :displayname DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_pokladna_detail (ID INTEGER)
RETURNS (ID_Agenda VARCHAR(10), CD VARCHAR(100), DisplayName VARCHAR(255), ID_Ucet INTEGER,
         Datum_Vystaveni DATE, Datum_Plneni DATE, ZAMEK SMALLINT, ID_Kontakt INTEGER)
AS
BEGIN
  FOR SELECT ID_Agenda, CD, DisplayName, ID_Ucet, Datum_Vystaveni, Datum_Plneni, ID_Kontakt
      FROM PU_DOKLAD WHERE ID = :ID
      INTO :ID_Agenda, :CD, :DisplayName, :ID_Ucet, :Datum_Vystaveni, :Datum_Plneni, :ID_Kontakt DO
  BEGIN
    SELECT ZAMEK FROM PU_DOKLAD_ZAMEK(:ID) INTO :ZAMEK;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE pu_pokladna_new (ID_Rada INTEGER, DisplayName VARCHAR(1000), ID_Ucet INTEGER,
  Datum_Vystaveni DATE, Datum_Plneni DATE, ID_Kontakt INTEGER)
RETURNS (ID_Doklad INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE cislo INTEGER;
DECLARE VARIABLE cd VARCHAR(100);
BEGIN
  ID_Kontakt = IIF(ID_Kontakt > 0, ID_Kontakt, NULL);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA('P', :ID_Ucet, :ID_Kontakt, NULL, NULL, :DisplayName, NULL);
  SELECT ID_Rok, ID_Agenda, Cislo, CD FROM PU_RADA_CISLO(:ID_Rada, 'POKLADNAP', 'POKLADNAV')
    INTO :rok, :agenda, :cislo, :cd;
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  ID_Doklad = GEN_ID(GEN_PU_DOKLAD_ID, 1);
  INSERT INTO PU_DOKLAD (ID, ID_Agenda, ID_Rada, ID_Rok, Cislo, CD, DisplayName, ID_Ucet, Datum_Vystaveni,
                         Datum_Plneni, ID_Kontakt)
    VALUES (:ID_Doklad, :agenda, :ID_Rada, :rok, :cislo, :cd, :DisplayName, :ID_Ucet, :Datum_Vystaveni,
            :Datum_Plneni, :ID_Kontakt);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_pokladna_edit (ID INTEGER, DisplayName VARCHAR(1000), ID_Ucet INTEGER,
  Datum_Vystaveni DATE, Datum_Plneni DATE, ID_Kontakt INTEGER)
AS
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE rok INTEGER;
BEGIN
  ID_Kontakt = IIF(ID_Kontakt > 0, ID_Kontakt, NULL);
  SELECT ID_Agenda, ID_Rok FROM PU_DOKLAD_AGENDA(:ID, 'POKLADNAP', 'POKLADNAV') INTO :agenda, :rok;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA('P', :ID_Ucet, :ID_Kontakt, NULL, NULL, :DisplayName, NULL);
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  UPDATE PU_DOKLAD SET DisplayName = :DisplayName, ID_Ucet = :ID_Ucet, Datum_Vystaveni = :Datum_Vystaveni,
      Datum_Plneni = :Datum_Plneni, ID_Kontakt = :ID_Kontakt
    WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE pu_pokladna_del (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_AGENDA_DEL(:ID, 'POKLADNAP', 'POKLADNAV');
END^

CREATE OR ALTER PROCEDURE PU_POKLADNA_ALL (Rok INTEGER, Hledat VARCHAR(255), Agenda VARCHAR(10))
RETURNS (ID_Doklad INTEGER, id_agenda VARCHAR(10), CD VARCHAR(100), datum_vystaveni DATE, datum_plneni DATE,
         castka NUMERIC(18,4), displayname VARCHAR(255), kontakt VARCHAR(255))
AS
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  Hledat = TRIM(COALESCE(Hledat, ''));
  FOR SELECT d.ID, d.ID_Agenda, d.CD, d.Datum_Vystaveni, d.Datum_Plneni,
             (SELECT COALESCE(SUM(l.Castka), 0) FROM PU_DENIK l WHERE l.ID_Doklad = d.ID),
             d.DisplayName, k.Jmeno
      FROM PU_DOKLAD d
      LEFT JOIN PU_KONTAKT k ON k.ID = d.ID_Kontakt
      WHERE d.ID_Rok = :Rok
        AND ((:Agenda IS NULL AND d.ID_Agenda IN ('POKLADNAP', 'POKLADNAV')) OR d.ID_Agenda = :Agenda)
        AND (:Hledat = '' OR d.DisplayName CONTAINING :Hledat OR d.CD CONTAINING :Hledat)
      ORDER BY d.Datum_Plneni, d.ID
      INTO :ID_Doklad, :id_agenda, :CD, :datum_vystaveni, :datum_plneni, :castka, :displayname, :kontakt DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_banka_detail (ID INTEGER)
RETURNS (ID_Agenda VARCHAR(10), CD VARCHAR(100), DisplayName VARCHAR(255), ID_Ucet INTEGER, VS VARCHAR(20),
         Datum_Vystaveni DATE, Datum_Plneni DATE, ID_BANKA_VYPIS INTEGER, ZAMEK SMALLINT, ID_Kontakt INTEGER)
AS
BEGIN
  FOR SELECT ID_Agenda, CD, DisplayName, ID_Ucet, VS, Datum_Vystaveni, Datum_Plneni, ID_Banka_Vypis, ID_Kontakt
      FROM PU_DOKLAD WHERE ID = :ID
      INTO :ID_Agenda, :CD, :DisplayName, :ID_Ucet, :VS, :Datum_Vystaveni, :Datum_Plneni, :ID_BANKA_VYPIS,
           :ID_Kontakt DO
  BEGIN
    SELECT ZAMEK FROM PU_DOKLAD_ZAMEK(:ID) INTO :ZAMEK;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE pu_banka_new (ID_Rada INTEGER, DisplayName VARCHAR(1000), ID_Ucet INTEGER,
  VS VARCHAR(100), Datum_Vystaveni DATE, Datum_Plneni DATE, ID_Kontakt INTEGER, ID_Banka_Vypis INTEGER)
RETURNS (ID_Doklad INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE cislo INTEGER;
DECLARE VARIABLE cd VARCHAR(100);
BEGIN
  ID_Kontakt = IIF(ID_Kontakt > 0, ID_Kontakt, NULL);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA('B', :ID_Ucet, :ID_Kontakt, :ID_Banka_Vypis, NULL, :DisplayName, :VS);
  SELECT ID_Rok, ID_Agenda, Cislo, CD FROM PU_RADA_CISLO(:ID_Rada, 'BANKAP', 'BANKAV')
    INTO :rok, :agenda, :cislo, :cd;
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  ID_Doklad = GEN_ID(GEN_PU_DOKLAD_ID, 1);
  INSERT INTO PU_DOKLAD (ID, ID_Agenda, ID_Rada, ID_Rok, Cislo, CD, DisplayName, ID_Ucet, VS, Datum_Vystaveni,
                         Datum_Plneni, ID_Kontakt, ID_Banka_Vypis)
    VALUES (:ID_Doklad, :agenda, :ID_Rada, :rok, :cislo, :cd, :DisplayName, :ID_Ucet, NULLIF(:VS, ''),
            :Datum_Vystaveni, :Datum_Plneni, :ID_Kontakt, :ID_Banka_Vypis);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_banka_edit (ID INTEGER, DisplayName VARCHAR(1000), ID_Ucet INTEGER,
  VS VARCHAR(100), Datum_Vystaveni DATE, Datum_Plneni DATE, ID_Kontakt INTEGER, ID_Banka_Vypis INTEGER)
AS
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE rok INTEGER;
BEGIN
  ID_Kontakt = IIF(ID_Kontakt > 0, ID_Kontakt, NULL);
  SELECT ID_Agenda, ID_Rok FROM PU_DOKLAD_AGENDA(:ID, 'BANKAP', 'BANKAV') INTO :agenda, :rok;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA('B', :ID_Ucet, :ID_Kontakt, :ID_Banka_Vypis, NULL, :DisplayName, :VS);
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  UPDATE PU_DOKLAD SET DisplayName = :DisplayName, ID_Ucet = :ID_Ucet, VS = NULLIF(:VS, ''),
      Datum_Vystaveni = :Datum_Vystaveni, Datum_Plneni = :Datum_Plneni, ID_Kontakt = :ID_Kontakt,
      ID_Banka_Vypis = :ID_Banka_Vypis
    WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE pu_banka_del (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_AGENDA_DEL(:ID, 'BANKAP', 'BANKAV');
END^

CREATE OR ALTER PROCEDURE PU_BANKA_ALL (Rok INTEGER, ID_Banka_Vypis INTEGER, Hledat VARCHAR(255), Agenda VARCHAR(10))
RETURNS (ID_Doklad INTEGER, id_agenda VARCHAR(10), CD VARCHAR(100), datum_vystaveni DATE, datum_plneni DATE,
         castka NUMERIC(18,4), banka_vypis VARCHAR(100), displayname VARCHAR(255), kontakt VARCHAR(255))
AS
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  Hledat = TRIM(COALESCE(Hledat, ''));
  FOR SELECT d.ID, d.ID_Agenda, d.CD, d.Datum_Vystaveni, d.Datum_Plneni,
             (SELECT COALESCE(SUM(l.Castka), 0) FROM PU_DENIK l WHERE l.ID_Doklad = d.ID),
             v.DisplayName, d.DisplayName, k.Jmeno
      FROM PU_DOKLAD d
      LEFT JOIN PU_KONTAKT k ON k.ID = d.ID_Kontakt
      LEFT JOIN PU_BANKA_VYPIS v ON v.ID = d.ID_Banka_Vypis
      WHERE d.ID_Rok = :Rok
        AND ((:Agenda IS NULL AND d.ID_Agenda IN ('BANKAP', 'BANKAV')) OR d.ID_Agenda = :Agenda)
        AND (:ID_Banka_Vypis IS NULL OR d.ID_Banka_Vypis = :ID_Banka_Vypis)
        AND (:Hledat = '' OR d.DisplayName CONTAINING :Hledat OR d.CD CONTAINING :Hledat
             OR d.VS CONTAINING :Hledat)
      ORDER BY d.Datum_Plneni, d.ID
      INTO :ID_Doklad, :id_agenda, :CD, :datum_vystaveni, :datum_plneni, :castka, :banka_vypis, :displayname,
           :kontakt DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_ALL (ID_Ucet_ INTEGER)
RETURNS (ID INTEGER, ID_Ucet INTEGER, Datum DATE, DisplayName VARCHAR(100), Aktualni SMALLINT)
AS
BEGIN
  FOR SELECT ID, ID_Ucet, Datum, DisplayName, Aktualni FROM PU_BANKA_VYPIS
      WHERE :ID_Ucet_ IS NULL OR ID_Ucet = :ID_Ucet_
      ORDER BY Datum, ID
      INTO :ID, :ID_Ucet, :Datum, :DisplayName, :Aktualni DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_DETAIL (ID_ INTEGER)
RETURNS (ID INTEGER, ID_Ucet INTEGER, DisplayName VARCHAR(100), Datum DATE, Aktualni SMALLINT)
AS
BEGIN
  FOR SELECT ID, ID_Ucet, DisplayName, Datum, Aktualni FROM PU_BANKA_VYPIS WHERE ID = :ID_
      INTO :ID, :ID_Ucet, :DisplayName, :Datum, :Aktualni DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_NEW (ID_Ucet INTEGER, DisplayName VARCHAR(1000), Datum DATE)
RETURNS (ID INTEGER)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PU_UCET WHERE ID = :ID_Ucet AND Typ = 'B')) THEN
    EXCEPTION TALBRECK_WARNING 'Výpis lze založit jen k bankovnímu účtu.';
  IF (TRIM(COALESCE(DisplayName, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte jméno výpisu.';
  IF (CHAR_LENGTH(DisplayName) > 100) THEN
    EXCEPTION TALBRECK_WARNING 'Jméno výpisu je delší než 100 znaků.';
  ID = GEN_ID(GEN_PU_BANKA_VYPIS_ID, 1);
  INSERT INTO PU_BANKA_VYPIS (ID, ID_Ucet, DisplayName, Datum, Aktualni)
    VALUES (:ID, :ID_Ucet, TRIM(:DisplayName), :Datum, 0);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_EDIT (ID INTEGER, DisplayName VARCHAR(1000), Datum DATE)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PU_BANKA_VYPIS WHERE ID = :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Bankovní výpis neexistuje.';
  IF (TRIM(COALESCE(DisplayName, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte jméno výpisu.';
  IF (CHAR_LENGTH(DisplayName) > 100) THEN
    EXCEPTION TALBRECK_WARNING 'Jméno výpisu je delší než 100 znaků.';
  UPDATE PU_BANKA_VYPIS SET DisplayName = TRIM(:DisplayName), Datum = :Datum WHERE ID = :ID;
END^

/* Makes the statement the one current statement of its bank book. */
CREATE OR ALTER PROCEDURE pu_banka_vypis_aktualni (ID INTEGER)
AS
DECLARE VARIABLE kniha INTEGER;
BEGIN
  kniha = NULL;
  SELECT ID_Ucet FROM PU_BANKA_VYPIS WHERE ID = :ID INTO :kniha;
  IF (kniha IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Bankovní výpis neexistuje.';
  UPDATE PU_BANKA_VYPIS SET Aktualni = IIF(ID = :ID, 1, 0)
    WHERE ID_Ucet = :kniha AND (Aktualni = 1 OR ID = :ID);
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_CANDEL (ID INTEGER)
RETURNS (smazat SMALLINT, Duvod VARCHAR(200))
AS
BEGIN
  smazat = 1;
  Duvod = NULL;
  IF (NOT EXISTS (SELECT 1 FROM PU_BANKA_VYPIS WHERE ID = :ID)) THEN
  BEGIN
    smazat = 0;
    Duvod = 'Bankovní výpis neexistuje.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID_Banka_Vypis = :ID)) THEN
  BEGIN
    smazat = 0;
    Duvod = 'Výpis nelze smazat, jsou v něm zapsané bankovní doklady.';
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_BANKA_VYPIS_DEL (ID INTEGER)
AS
DECLARE VARIABLE smazat SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM PU_BANKA_VYPIS WHERE ID = :ID)) THEN EXIT;
  SELECT smazat, Duvod FROM PU_BANKA_VYPIS_CANDEL(:ID) INTO :smazat, :duvod;
  IF (smazat = 0) THEN
    EXCEPTION TALBRECK_WARNING duvod;
  DELETE FROM PU_BANKA_VYPIS WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE pu_fa_detail (ID INTEGER)
RETURNS (ID_Agenda VARCHAR(10), CD VARCHAR(100), ID_Ucet INTEGER, ID_FA_ZPusobUhrady INTEGER,
         DisplayName VARCHAR(255), VS VARCHAR(20), Datum_Vystaveni DATE, Datum_Splatnosti DATE,
         Datum_Plneni DATE, Castka NUMERIC(18,4), Uhrazeno NUMERIC(18,4), Stav VARCHAR(30),
         Datum_Uhrady DATE, ZAMEK SMALLINT, ID_Kontakt INTEGER)
AS
DECLARE VARIABLE fa SMALLINT;
BEGIN
  FOR SELECT ID_Agenda, CD, ID_Ucet, ID_FA_ZPusobUhrady, DisplayName, VS, Datum_Vystaveni, Datum_Splatnosti,
             Datum_Plneni, ID_Kontakt
      FROM PU_DOKLAD WHERE ID = :ID
      INTO :ID_Agenda, :CD, :ID_Ucet, :ID_FA_ZPusobUhrady, :DisplayName, :VS, :Datum_Vystaveni,
           :Datum_Splatnosti, :Datum_Plneni, :ID_Kontakt DO
  BEGIN
    SELECT ZAMEK FROM PU_DOKLAD_ZAMEK(:ID) INTO :ZAMEK;
    SELECT Castka, Uhrazeno, Stav, Datum_Uhrady, FA FROM PU_DOKLAD_STAV(:ID)
      INTO :Castka, :Uhrazeno, :Stav, :Datum_Uhrady, :fa;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE pu_fa_new (ID_Rada INTEGER, DisplayName VARCHAR(1000), ID_Ucet INTEGER, VS VARCHAR(100),
  Datum_Vystaveni DATE, Datum_Splatnosti DATE, Datum_Plneni DATE, ID_Kontakt INTEGER, ID_FA_ZPusobUhrady INTEGER)
RETURNS (ID_Doklad INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE cislo INTEGER;
DECLARE VARIABLE cd VARCHAR(100);
BEGIN
  ID_Kontakt = IIF(ID_Kontakt > 0, ID_Kontakt, NULL);
  IF (ID_Kontakt IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Musíte zadat dodavatele/odběratele.';
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA(NULL, :ID_Ucet, :ID_Kontakt, NULL, :ID_FA_ZPusobUhrady, :DisplayName, :VS);
  SELECT ID_Rok, ID_Agenda, Cislo, CD FROM PU_RADA_CISLO(:ID_Rada, 'FAV', 'FAP') INTO :rok, :agenda, :cislo, :cd;
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  ID_Doklad = GEN_ID(GEN_PU_DOKLAD_ID, 1);
  INSERT INTO PU_DOKLAD (ID, ID_Agenda, ID_Rada, ID_Rok, Cislo, CD, DisplayName, ID_Ucet, VS, Datum_Vystaveni,
                         Datum_Splatnosti, Datum_Plneni, ID_Kontakt, ID_FA_ZPusobUhrady)
    VALUES (:ID_Doklad, :agenda, :ID_Rada, :rok, :cislo, :cd, :DisplayName, :ID_Ucet, NULLIF(:VS, ''),
            :Datum_Vystaveni, :Datum_Splatnosti, :Datum_Plneni, :ID_Kontakt, :ID_FA_ZPusobUhrady);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_fa_edit (ID INTEGER, DisplayName VARCHAR(1000), ID_Ucet INTEGER, VS VARCHAR(100),
  Datum_Vystaveni DATE, Datum_Splatnosti DATE, Datum_Plneni DATE, ID_Kontakt INTEGER, ID_FA_ZPusobUhrady INTEGER)
AS
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE rok INTEGER;
BEGIN
  ID_Kontakt = IIF(ID_Kontakt > 0, ID_Kontakt, NULL);
  SELECT ID_Agenda, ID_Rok FROM PU_DOKLAD_AGENDA(:ID, 'FAV', 'FAP') INTO :agenda, :rok;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID);
  IF (ID_Kontakt IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Musíte zadat dodavatele/odběratele.';
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA(NULL, :ID_Ucet, :ID_Kontakt, NULL, :ID_FA_ZPusobUhrady, :DisplayName, :VS);
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  UPDATE PU_DOKLAD SET DisplayName = :DisplayName, ID_Ucet = :ID_Ucet, VS = NULLIF(:VS, ''),
      Datum_Vystaveni = :Datum_Vystaveni, Datum_Splatnosti = :Datum_Splatnosti, Datum_Plneni = :Datum_Plneni,
      ID_Kontakt = :ID_Kontakt, ID_FA_ZPusobUhrady = :ID_FA_ZPusobUhrady
    WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE pu_fa_del (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_AGENDA_DEL(:ID, 'FAV', 'FAP');
END^

CREATE OR ALTER PROCEDURE pu_fa_ALL (Rok INTEGER, Agenda VARCHAR(10), Kontakt_ID INTEGER, Hledat VARCHAR(255))
RETURNS (ID_Doklad INTEGER, ID_Agenda VARCHAR(10), CD VARCHAR(100), kontakt VARCHAR(255), datum_vystaveni DATE,
         datum_splatnosti DATE, castka NUMERIC(18,4), uhrazeno NUMERIC(18,4), datum_uhrady DATE,
         Stav VARCHAR(30), VS VARCHAR(20), displayname VARCHAR(255), ID_Kontakt INTEGER)
AS
DECLARE VARIABLE fa SMALLINT;
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  Hledat = TRIM(COALESCE(Hledat, ''));
  FOR SELECT d.ID, d.ID_Agenda, d.CD, k.Jmeno, d.Datum_Vystaveni, d.Datum_Splatnosti, d.VS, d.DisplayName,
             d.ID_Kontakt
      FROM PU_DOKLAD d
      LEFT JOIN PU_KONTAKT k ON k.ID = d.ID_Kontakt
      WHERE d.ID_Rok = :Rok
        AND ((:Agenda IS NULL AND d.ID_Agenda IN ('FAV', 'FAP')) OR d.ID_Agenda = :Agenda)
        AND (:Kontakt_ID IS NULL OR d.ID_Kontakt = :Kontakt_ID)
        AND (:Hledat = '' OR d.DisplayName CONTAINING :Hledat OR d.CD CONTAINING :Hledat
             OR d.VS CONTAINING :Hledat)
      ORDER BY d.Cislo, d.ID
      INTO :ID_Doklad, :ID_Agenda, :CD, :kontakt, :datum_vystaveni, :datum_splatnosti, :VS, :displayname,
           :ID_Kontakt DO
  BEGIN
    SELECT Castka, Uhrazeno, Stav, Datum_Uhrady, FA FROM PU_DOKLAD_STAV(:ID_Doklad)
      INTO :castka, :uhrazeno, :Stav, :datum_uhrady, :fa;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE pu_fa_zpusobuhrady_all (Typ_ VARCHAR(1), Vychozi_ SMALLINT)
RETURNS (ID INTEGER, DisplayName VARCHAR(100), Typ VARCHAR(1), Vychozi SMALLINT)
AS
BEGIN
  FOR SELECT ID, DisplayName, Typ, Vychozi FROM PU_FA_ZPUSOBUHRADY
      WHERE Aktivni = 1 AND (:Typ_ IS NULL OR :Typ_ = 'U' OR Typ = :Typ_)
        AND (:Vychozi_ IS NULL OR :Vychozi_ = 0 OR Vychozi = 1)
      ORDER BY Vychozi DESC, DisplayName COLLATE PXW_CSY
      INTO :ID, :DisplayName, :Typ, :Vychozi DO
    SUSPEND;
END^

/* Takes over the address book's: a contact a document names stays. */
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
  ELSE IF (EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID_Kontakt = :ID)) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Kontakt nelze smazat, je uveden na účetních dokladech.';
  END
  SUSPEND;
END^

/* Takes over the tax records': an event of a journal line stays too. */
CREATE OR ALTER PROCEDURE AK_AKCE_CANDEL (ID INTEGER)
RETURNS (Lze SMALLINT, Duvod VARCHAR(200))
AS
BEGIN
  Lze = 1;
  Duvod = NULL;
  IF (NOT EXISTS (SELECT 1 FROM AK_AKCE WHERE ID = :ID)) THEN
  BEGIN
    Lze = 0;
    Duvod = 'Akce již v evidenci není.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM PD_RADEK WHERE ID_Akce = :ID)) THEN
  BEGIN
    Lze = 0;
    Duvod = 'Akci nelze smazat, jsou k ní zapsané řádky daňové evidence.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM PU_DENIK WHERE ID_Akce = :ID)) THEN
  BEGIN
    Lze = 0;
    Duvod = 'Akci nelze smazat, jsou k ní zaúčtované řádky účetního deníku.';
  END
  SUSPEND;
END^

/* The journal lines of a year (null = the current year; with a grant and
   no year, the grant's year). Filters, each null for none: a document
   (ID_Doklad_), a document number containing CD_, a text the line's or
   the document's description contains, an account number either side
   starts with, an event (0 = lines without one), a centre, a grant (lines
   with a share of it; CastkaDotace is then that share, otherwise the sum
   of the line's shares), the dates of the line and its amount. Poradi
   puts opening balances first and closing entries last. */
CREATE OR ALTER PROCEDURE pu_denik_all (ID_Doklad_ INTEGER, CD_ VARCHAR(255), Hledat VARCHAR(255), Ucet_ VARCHAR(50),
  ID_Akce_ INTEGER, ID_Stredisko_ INTEGER, ID_Dotace_ INTEGER, Rok INTEGER, Datum_Od DATE, Datum_Do DATE,
  Castka_ NUMERIC(18,4))
RETURNS (ID INTEGER, ID_Doklad INTEGER, ID_Agenda VARCHAR(10), Agenda VARCHAR(100), Poradi SMALLINT, Datum DATE,
         CD VARCHAR(100), MD VARCHAR(6), D VARCHAR(6), ID_Anal_MD INTEGER, ID_Anal_D INTEGER, Castka NUMERIC(18,4),
         CastkaDotace NUMERIC(18,4), ID_Akce INTEGER, Akce VARCHAR(255), ID_Stredisko INTEGER, Stredisko VARCHAR(100),
         Popis VARCHAR(255), Predkontace VARCHAR(255))
AS
BEGIN
  IF ((Rok IS NULL OR Rok = 0) AND ID_Dotace_ IS NOT NULL) THEN
    SELECT EXTRACT(YEAR FROM Datum) FROM PU_DOTACE WHERE ID = :ID_Dotace_ INTO :Rok;
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  CD_ = TRIM(COALESCE(CD_, ''));
  Hledat = TRIM(COALESCE(Hledat, ''));
  Ucet_ = TRIM(COALESCE(Ucet_, ''));
  FOR SELECT l.ID, k.ID, k.ID_Agenda, a.DisplayName,
             IIF(k.ID_Agenda = 'POCATEK', 0, IIF(k.ID_Agenda = 'ZAVERKA', 2, 1)),
             l.Datum, k.CD, md.Ucet, d.Ucet, l.ID_Anal_MD, l.ID_Anal_D, l.Castka,
             COALESCE((SELECT SUM(dd.Castka) FROM PU_DENIK_DOTACE dd
                       WHERE dd.ID_Denik = l.ID AND (:ID_Dotace_ IS NULL OR dd.ID_Dotace = :ID_Dotace_)), 0),
             l.ID_Akce, ak.DisplayName, l.ID_Stredisko, s.DisplayName, l.Popis,
             (SELECT FIRST 1 p.DisplayName FROM PU_PREDKONTACE p
               WHERE p.ID_Agenda = k.ID_Agenda AND p.Ucet_MD = md.Ucet AND p.Ucet_D = d.Ucet AND p.Aktivni = 1)
      FROM PU_DOKLAD k
      JOIN PU_DENIK l ON l.ID_Doklad = k.ID
      JOIN PU_AGENDA a ON a.ID = k.ID_Agenda
      JOIN PU_OSNOVA md ON md.ID = l.ID_Anal_MD
      JOIN PU_OSNOVA d ON d.ID = l.ID_Anal_D
      LEFT JOIN AK_AKCE ak ON ak.ID = l.ID_Akce
      LEFT JOIN PU_STREDISKO s ON s.ID = l.ID_Stredisko
      WHERE k.ID_Rok = :Rok
        AND (:ID_Doklad_ IS NULL OR k.ID = :ID_Doklad_)
        AND (:CD_ = '' OR k.CD CONTAINING :CD_)
        AND (:Hledat = '' OR l.Popis CONTAINING :Hledat OR k.DisplayName CONTAINING :Hledat)
        AND (:Ucet_ = '' OR md.Ucet STARTING WITH :Ucet_ OR d.Ucet STARTING WITH :Ucet_)
        AND (:ID_Akce_ IS NULL OR (:ID_Akce_ = 0 AND l.ID_Akce IS NULL) OR l.ID_Akce = :ID_Akce_)
        AND (:ID_Stredisko_ IS NULL OR l.ID_Stredisko = :ID_Stredisko_)
        AND (:ID_Dotace_ IS NULL OR EXISTS (SELECT 1 FROM PU_DENIK_DOTACE x
                                           WHERE x.ID_Denik = l.ID AND x.ID_Dotace = :ID_Dotace_))
        AND (:Datum_Od IS NULL OR l.Datum >= :Datum_Od)
        AND (:Datum_Do IS NULL OR l.Datum <= :Datum_Do)
        AND (:Castka_ IS NULL OR l.Castka = :Castka_)
      INTO :ID, :ID_Doklad, :ID_Agenda, :Agenda, :Poradi, :Datum, :CD, :MD, :D, :ID_Anal_MD, :ID_Anal_D, :Castka,
           :CastkaDotace, :ID_Akce, :Akce, :ID_Stredisko, :Stredisko, :Popis, :Predkontace DO
    SUSPEND;
END^

SET TERM ; ^
