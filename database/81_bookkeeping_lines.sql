/* Bookkeeping journal lines: a line of a document with its checks, its
   grant shares, its deletion with the lines carried from it, and the
   journal list. The tables and the shared checks are in 80_bookkeeping.sql,
   the documents' headers in 81_bookkeeping_documents.sql. */

SET TERM ^ ;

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
