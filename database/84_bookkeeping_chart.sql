/* The chart of accounts of a year, the pre-assignments, the series of
   document numbers and the books (cash and bank accounts); the shipped
   chart of synthetic accounts and the preset chart. */

SET TERM ^ ;

/* The chart of a closed year stays as it was closed. */
CREATE TRIGGER PU_OSNOVA_ZAMEK FOR PU_OSNOVA ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 2 AS
DECLARE VARIABLE rok INTEGER;
BEGIN
  rok = IIF(DELETING, OLD.ID_Rok, NEW.ID_Rok);
  IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :rok AND Zamek = 1)
      OR (UPDATING AND EXISTS (SELECT 1 FROM PU_ROK WHERE ID = OLD.ID_Rok AND Zamek = 1))) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || rok || ' je uzavřen, jeho účtovou osnovu nelze měnit.';
END^

/* Refuses a change of the chart of a missing or closed year. */
CREATE OR ALTER PROCEDURE PU_OSNOVA_KONTROLA (Rok INTEGER)
AS
DECLARE VARIABLE zamek SMALLINT;
BEGIN
  zamek = NULL;
  SELECT Zamek FROM PU_ROK WHERE ID = :Rok INTO :zamek;
  IF (zamek IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || COALESCE(Rok, '') || ' není založen.';
  IF (zamek = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || Rok || ' je uzavřen, jeho účtovou osnovu nelze měnit.';
END^

/* Adds an account to a year's chart (null year = current). The analytic
   part must be three digits and new in the year; the type is taken only
   for balance-sheet accounts, others keep the type of their kind. */
CREATE OR ALTER PROCEDURE PU_OSNOVA_NEW (ID_Synt INTEGER, Anal VARCHAR(10), Aktivni SMALLINT, DisplayName VARCHAR(1000),
  Radek INTEGER, ID_Rok INTEGER, Sledovat SMALLINT, ID_Vydani INTEGER)
RETURNS (ID INTEGER)
AS
DECLARE VARIABLE synt VARCHAR(3);
DECLARE VARIABLE druh VARCHAR(1);
DECLARE VARIABLE nazev VARCHAR(255);
DECLARE VARIABLE radek_synt INTEGER;
BEGIN
  IF (ID_Rok IS NULL OR ID_Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :ID_Rok;
  EXECUTE PROCEDURE PU_OSNOVA_KONTROLA(:ID_Rok);
  synt = NULL;
  SELECT Synt, Druh, DisplayName, Radek FROM PU_SYNT WHERE ID = :ID_Synt INTO :synt, :druh, :nazev, :radek_synt;
  IF (synt IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Syntetický účet neexistuje.';
  Anal = TRIM(COALESCE(Anal, ''));
  IF (NOT Anal SIMILAR TO '[0-9]{3}') THEN
    EXCEPTION TALBRECK_WARNING 'Délka analytického účtu musí být 3 znaky.';
  IF (EXISTS (SELECT 1 FROM PU_OSNOVA WHERE ID_Rok = :ID_Rok AND ID_Synt = :ID_Synt AND Anal = :Anal)) THEN
    EXCEPTION TALBRECK_WARNING IIF(Anal = '000', 'Syntetický účet ', 'Analytický účet ') || synt || Anal || ' již v osnově existuje.';
  IF (COALESCE(Radek, 0) < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek nemůže být záporný.';
  IF (CHAR_LENGTH(COALESCE(DisplayName, '')) > 255) THEN
    EXCEPTION TALBRECK_WARNING 'Název účtu je delší než 255 znaků.';
  IF (ID_Vydani IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PU_VYDANI WHERE ID = :ID_Vydani)) THEN
    EXCEPTION TALBRECK_WARNING 'Druh vydání neexistuje.';
  ID = GEN_ID(GEN_PU_OSNOVA_ID, 1);
  INSERT INTO PU_OSNOVA (ID, ID_Rok, ID_Synt, Anal, DisplayName, Aktivni, Radek, Sledovat, ID_Vydani)
    VALUES (:ID, :ID_Rok, :ID_Synt, :Anal, COALESCE(NULLIF(TRIM(:DisplayName), ''), :nazev),
            IIF(:druh IN ('A', 'P') AND :Aktivni IN (1, -1), :Aktivni, NULL),
            COALESCE(:Radek, :radek_synt, 0), IIF(:Sledovat = 1, 1, 0), :ID_Vydani);
  SUSPEND;
END^

/* Saves an account. A changed analytic part must stay three digits, not
   become or stop being "000" and be new in the year, and is refused for a
   book's account and for an account holding a balance carried from the
   closed year before; the type changes only for balance-sheet accounts. */
CREATE OR ALTER PROCEDURE pu_osnova_edit (ID INTEGER, Anal VARCHAR(10), Aktivni SMALLINT, DisplayName VARCHAR(1000),
  Radek INTEGER, Sledovat SMALLINT, ID_Vydani INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE synt_id INTEGER;
DECLARE VARIABLE synt VARCHAR(3);
DECLARE VARIABLE druh VARCHAR(1);
DECLARE VARIABLE stary VARCHAR(3);
BEGIN
  rok = NULL;
  SELECT o.ID_Rok, o.ID_Synt, s.Synt, s.Druh, o.Anal FROM PU_OSNOVA o JOIN PU_SYNT s ON s.ID = o.ID_Synt
    WHERE o.ID = :ID INTO :rok, :synt_id, :synt, :druh, :stary;
  IF (rok IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Účet již v osnově není.';
  EXECUTE PROCEDURE PU_OSNOVA_KONTROLA(:rok);
  Anal = TRIM(COALESCE(Anal, stary));
  IF (NOT Anal SIMILAR TO '[0-9]{3}') THEN
    EXCEPTION TALBRECK_WARNING 'Délka analytického účtu musí být 3 znaky.';
  IF (Anal <> stary) THEN
  BEGIN
    IF (Anal = '000') THEN
      EXCEPTION TALBRECK_WARNING 'Analytický účet se nesmí jmenovat "000".';
    IF (stary = '000') THEN
      EXCEPTION TALBRECK_WARNING 'Syntetickému účtu nelze změnit analytickou část.';
    IF (EXISTS (SELECT 1 FROM PU_OSNOVA WHERE ID_Rok = :rok AND ID_Synt = :synt_id AND Anal = :Anal)) THEN
      EXCEPTION TALBRECK_WARNING 'Analytický účet ' || synt || Anal || ' již v osnově existuje.';
    /* a book posts to its account by number in every year */
    IF (EXISTS (SELECT 1 FROM PU_UCET WHERE Ucet = :synt || :stary AND Aktivni = 1)) THEN
      EXCEPTION TALBRECK_WARNING 'Účet ' || synt || stary || ' je účtem pokladny nebo bankovního účtu, jeho číslo nelze změnit.';
    /* the closing of the year before carries its balances by number: the
       account that holds one keeps it, or the closed year's closing
       balance would no longer be this year's opening */
    IF (EXISTS (SELECT 1 FROM PU_DENIK l WHERE l.Prevod = 1 AND (l.ID_Anal_MD = :ID OR l.ID_Anal_D = :ID))
        AND EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :rok - 1 AND Zamek = 1)) THEN
      EXCEPTION TALBRECK_WARNING 'Na účet ' || synt || stary || ' je převeden zůstatek z uzavřeného roku ' || (rok - 1)
        || ', jeho číslo nelze změnit. Založte raději nový analytický účet a zůstatek na něj přeúčtujte.';
  END
  IF (COALESCE(Radek, 0) < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek nemůže být záporný.';
  IF (CHAR_LENGTH(COALESCE(DisplayName, '')) > 255) THEN
    EXCEPTION TALBRECK_WARNING 'Název účtu je delší než 255 znaků.';
  IF (ID_Vydani IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PU_VYDANI WHERE ID = :ID_Vydani)) THEN
    EXCEPTION TALBRECK_WARNING 'Druh vydání neexistuje.';
  UPDATE PU_OSNOVA SET
    Anal = :Anal,
    DisplayName = :DisplayName,
    Aktivni = IIF(:druh IN ('A', 'P') AND :Aktivni IN (1, -1), :Aktivni, Aktivni),
    Radek = COALESCE(:Radek, Radek),
    Sledovat = COALESCE(:Sledovat, Sledovat),
    ID_Vydani = :ID_Vydani
  WHERE ID = :ID;
END^

/* smazat: 1 when the account may be deleted (an open year, no journal
   line and no book uses it); anal: 1 when analytic accounts may be added
   without a question (an analytic row, or a synthetic row no line uses). */
CREATE OR ALTER PROCEDURE pu_osnova_candel (ID INTEGER)
RETURNS (smazat SMALLINT, anal SMALLINT, Duvod VARCHAR(200))
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE a VARCHAR(3);
DECLARE VARIABLE ucet VARCHAR(6);
DECLARE VARIABLE pouzit SMALLINT;
BEGIN
  smazat = 0;
  anal = 0;
  Duvod = NULL;
  rok = NULL;
  SELECT ID_Rok, Anal, Ucet FROM PU_OSNOVA WHERE ID = :ID INTO :rok, :a, :ucet;
  IF (rok IS NULL) THEN
  BEGIN
    Duvod = 'Účet již v osnově není.';
    SUSPEND;
    EXIT;
  END
  pouzit = IIF(EXISTS (SELECT 1 FROM PU_DENIK WHERE ID_Anal_MD = :ID)
               OR EXISTS (SELECT 1 FROM PU_DENIK WHERE ID_Anal_D = :ID), 1, 0);
  anal = IIF(a <> '000' OR pouzit = 0, 1, 0);
  IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :rok AND Zamek = 1)) THEN
    Duvod = 'Účetní rok ' || rok || ' je uzavřen, jeho účtovou osnovu nelze měnit.';
  ELSE IF (pouzit = 1) THEN
    Duvod = 'Účet ' || ucet || ' je použitý v účetním deníku.';
  ELSE IF (EXISTS (SELECT 1 FROM PU_UCET WHERE Ucet = :ucet AND Aktivni = 1)) THEN
    Duvod = 'Účet ' || ucet || ' je účtem pokladny nebo bankovního účtu.';
  ELSE
    smazat = 1;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_OSNOVA_DEL (ID INTEGER)
AS
DECLARE VARIABLE smazat SMALLINT;
DECLARE VARIABLE anal SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM PU_OSNOVA WHERE ID = :ID)) THEN EXIT;
  SELECT smazat, anal, Duvod FROM pu_osnova_candel(:ID) INTO :smazat, :anal, :duvod;
  IF (smazat = 0) THEN
    EXCEPTION TALBRECK_WARNING duvod;
  DELETE FROM PU_OSNOVA WHERE ID = :ID;
END^

/* Tracked accounts of the year of the date (the current year when the
   date's year is not founded) with their debit (Prijem) and credit
   (Vydaj) movements up to the date and their balance by the account's
   type; a book's opening balance not posted to the journal counts too (in
   a closed year the one it counted when the year was closed). */
CREATE OR ALTER PROCEDURE pu_osnova_stav (Datum DATE)
RETURNS (ID INTEGER, Ucet VARCHAR(6), DisplayName VARCHAR(255), Prijem NUMERIC(18,4), Vydaj NUMERIC(18,4),
         Saldo NUMERIC(18,4), Aktivni SMALLINT)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE pocatek NUMERIC(18,4);
BEGIN
  rok = EXTRACT(YEAR FROM COALESCE(Datum, CURRENT_DATE));
  IF (NOT EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :rok)) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :rok;
  IF (Datum IS NULL) THEN
    Datum = CAST(rok || '-12-31' AS DATE);
  FOR SELECT o.ID, o.Ucet, o.DisplayName, o.Aktivni, COALESCE(SUM(x.MD), 0), COALESCE(SUM(x.D), 0)
      FROM PU_OSNOVA o
      LEFT JOIN (
        SELECT l.ID_Anal_MD AS ID_Anal, l.Castka AS MD, CAST(0 AS NUMERIC(18,4)) AS D
          FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
          WHERE k.ID_Rok = :rok AND k.ID_Agenda <> 'ZAVERKA' AND l.Datum <= :Datum
        UNION ALL
        SELECT l.ID_Anal_D, CAST(0 AS NUMERIC(18,4)), l.Castka
          FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
          WHERE k.ID_Rok = :rok AND k.ID_Agenda <> 'ZAVERKA' AND l.Datum <= :Datum) x ON x.ID_Anal = o.ID
      WHERE o.ID_Rok = :rok AND o.Sledovat = 1
      GROUP BY o.ID, o.Ucet, o.DisplayName, o.Aktivni
      INTO :ID, :Ucet, :DisplayName, :Aktivni, :Prijem, :Vydaj DO
  BEGIN
    IF (EXISTS (SELECT 1 FROM PU_UCET_ROK WHERE ID_Rok = :rok)) THEN
      /* a closed year: as the books counted it when it was closed */
      SELECT COALESCE(SUM(r.Pocatek), 0) FROM PU_UCET_ROK r JOIN PU_UCET b ON b.ID = r.ID_Ucet
        WHERE r.ID_Rok = :rok AND r.Ucet = :Ucet AND b.Aktivni = 1 INTO :pocatek;
    ELSE
      SELECT COALESCE(SUM(Pocatek), 0) FROM PU_UCET WHERE Ucet = :Ucet AND Aktivni = 1 AND ID_Denik IS NULL INTO :pocatek;
    Saldo = pocatek + Aktivni * (Prijem - Vydaj);
    SUSPEND;
  END
END^

/* The synthetic accounts with their classes and groups, for the chooser:
   a class row has id 0, skupina 0, syntetika 0; a group row id 0 and its
   two digits in skupina; an account its ID, group and number. With a year,
   accounts whose own row is already in its chart are left out (and the
   classes and groups left empty by that). */
CREATE OR ALTER PROCEDURE PU_SYNT_ALL (Rok INTEGER)
RETURNS (ID INTEGER, Synt VARCHAR(3), DisplayName VARCHAR(255), skupina INTEGER, syntetika INTEGER, Druh VARCHAR(1))
AS
BEGIN
  FOR SELECT x.ID, x.Synt, x.DisplayName, x.skupina, x.syntetika, x.Druh FROM (
        SELECT 0 AS ID, CAST(t.ID AS VARCHAR(3)) AS Synt, t.DisplayName AS DisplayName, 0 AS skupina,
               0 AS syntetika, CAST(NULL AS VARCHAR(1)) AS Druh
          FROM PU_SYNT_TRIDA t
          WHERE EXISTS (SELECT 1 FROM PU_SYNT s WHERE SUBSTRING(s.Synt FROM 1 FOR 1) = t.ID
                        AND (:Rok IS NULL OR NOT EXISTS (SELECT 1 FROM PU_OSNOVA o
                             WHERE o.ID_Rok = :Rok AND o.ID_Synt = s.ID AND o.Anal = '000')))
        UNION ALL
        SELECT 0, CAST(g.ID AS VARCHAR(3)), g.DisplayName, CAST(g.ID AS INTEGER), 0, NULL
          FROM PU_SYNT_SKUPINA g
          WHERE EXISTS (SELECT 1 FROM PU_SYNT s WHERE SUBSTRING(s.Synt FROM 1 FOR 2) = g.ID
                        AND (:Rok IS NULL OR NOT EXISTS (SELECT 1 FROM PU_OSNOVA o
                             WHERE o.ID_Rok = :Rok AND o.ID_Synt = s.ID AND o.Anal = '000')))
        UNION ALL
        SELECT s.ID, s.Synt, s.DisplayName, CAST(SUBSTRING(s.Synt FROM 1 FOR 2) AS INTEGER), CAST(s.Synt AS INTEGER), s.Druh
          FROM PU_SYNT s
          WHERE :Rok IS NULL OR NOT EXISTS (SELECT 1 FROM PU_OSNOVA o
                WHERE o.ID_Rok = :Rok AND o.ID_Synt = s.ID AND o.Anal = '000')) x
      ORDER BY x.Synt
      INTO :ID, :Synt, :DisplayName, :skupina, :syntetika, :Druh DO
    SUSPEND;
END^

/* Pre-assignments (one by ID, or those of an agenda, null = all, whose
   name contains Hledat). With Kontrola = 1 Pouzitelna_MD and Pouzitelna_D
   tell whether the account is in the current year's chart (else null). */
CREATE OR ALTER PROCEDURE pu_predkontace_all (ID_ INTEGER, ID_Agenda_ VARCHAR(10), Hledat VARCHAR(255), Kontrola SMALLINT)
RETURNS (ID INTEGER, ID_Agenda VARCHAR(10), Agenda VARCHAR(100), DisplayName VARCHAR(255), Ucet_MD VARCHAR(6),
         Ucet_D VARCHAR(6), Pouzitelna_MD SMALLINT, Pouzitelna_D SMALLINT, ID_Ucet INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
BEGIN
  SELECT Rok FROM PU_ROK_AKTUALNI INTO :rok;
  Hledat = TRIM(COALESCE(Hledat, ''));
  FOR SELECT p.ID, p.ID_Agenda, a.DisplayName, p.DisplayName, p.Ucet_MD, p.Ucet_D, p.ID_Ucet,
             IIF(:Kontrola = 1, IIF(EXISTS (SELECT 1 FROM PU_OSNOVA o WHERE o.ID_Rok = :rok AND o.Ucet = p.Ucet_MD), 1, 0), NULL),
             IIF(:Kontrola = 1, IIF(EXISTS (SELECT 1 FROM PU_OSNOVA o WHERE o.ID_Rok = :rok AND o.Ucet = p.Ucet_D), 1, 0), NULL)
      FROM PU_PREDKONTACE p JOIN PU_AGENDA a ON a.ID = p.ID_Agenda
      WHERE p.Aktivni = 1
        AND (:ID_ IS NULL OR p.ID = :ID_)
        AND (:ID_Agenda_ IS NULL OR p.ID_Agenda = :ID_Agenda_)
        AND (:Hledat = '' OR p.DisplayName CONTAINING :Hledat)
      ORDER BY a.Poradi, p.DisplayName COLLATE PXW_CSY
      INTO :ID, :ID_Agenda, :Agenda, :DisplayName, :Ucet_MD, :Ucet_D, :ID_Ucet, :Pouzitelna_MD, :Pouzitelna_D DO
    SUSPEND;
END^

/* Checks a pre-assignment: an agenda, six-digit accounts that differ, and
   no other pre-assignment of the agenda with the same pair. */
CREATE OR ALTER PROCEDURE PU_PREDKONTACE_KONTROLA (ID INTEGER, ID_Agenda VARCHAR(10), DisplayName VARCHAR(1000),
  Ucet_MD VARCHAR(50), Ucet_D VARCHAR(50))
AS
DECLARE VARIABLE jina VARCHAR(255);
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PU_AGENDA WHERE ID = :ID_Agenda)) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte agendu předkontace.';
  IF (CHAR_LENGTH(COALESCE(DisplayName, '')) > 255) THEN
    EXCEPTION TALBRECK_WARNING 'Popis předkontace je delší než 255 znaků.';
  IF (NOT COALESCE(Ucet_MD, '') SIMILAR TO '[0-9]{6}') THEN
    EXCEPTION TALBRECK_WARNING 'Účet MD musí mít šest číslic.';
  IF (NOT COALESCE(Ucet_D, '') SIMILAR TO '[0-9]{6}') THEN
    EXCEPTION TALBRECK_WARNING 'Účet D musí mít šest číslic.';
  IF (Ucet_MD = Ucet_D) THEN
    EXCEPTION TALBRECK_WARNING 'Účet MD a účet D předkontace musí být různé.';
  jina = NULL;
  SELECT FIRST 1 COALESCE(DisplayName, '') FROM PU_PREDKONTACE
    WHERE ID_Agenda = :ID_Agenda AND Ucet_MD = :Ucet_MD AND Ucet_D = :Ucet_D AND Aktivni = 1
      AND (:ID IS NULL OR ID <> :ID)
    INTO :jina;
  IF (jina IS NOT NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Účty jsou v této agendě použity v předkontaci: ' || jina || '.';
END^

CREATE OR ALTER PROCEDURE pu_predkontace_new (ID_Agenda VARCHAR(10), DisplayName VARCHAR(1000), Ucet_MD VARCHAR(50), Ucet_D VARCHAR(50))
RETURNS (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE PU_PREDKONTACE_KONTROLA(NULL, :ID_Agenda, :DisplayName, :Ucet_MD, :Ucet_D);
  ID = GEN_ID(GEN_PU_PREDKONTACE_ID, 1);
  INSERT INTO PU_PREDKONTACE (ID, ID_Agenda, DisplayName, Ucet_MD, Ucet_D, Aktivni)
    VALUES (:ID, :ID_Agenda, :DisplayName, :Ucet_MD, :Ucet_D, 1);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_predkontace_edit (ID INTEGER, ID_Agenda VARCHAR(10), DisplayName VARCHAR(1000), Ucet_MD VARCHAR(50), Ucet_D VARCHAR(50))
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PU_PREDKONTACE WHERE ID = :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Předkontace již neexistuje.';
  EXECUTE PROCEDURE PU_PREDKONTACE_KONTROLA(:ID, :ID_Agenda, :DisplayName, :Ucet_MD, :Ucet_D);
  UPDATE PU_PREDKONTACE SET ID_Agenda = :ID_Agenda, DisplayName = :DisplayName, Ucet_MD = :Ucet_MD, Ucet_D = :Ucet_D
    WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE pu_predkontace_del (ID INTEGER)
AS
BEGIN
  IF (ID IS NULL) THEN EXIT;
  DELETE FROM PU_PREDKONTACE WHERE ID = :ID;
END^

/* Series of an agenda in a year (null = current). used: 1 once the
   series numbered a document. */
CREATE OR ALTER PROCEDURE PU_RADA_ALL (ID_Agenda_ VARCHAR(10), Rok INTEGER)
RETURNS (ID INTEGER, DisplayName VARCHAR(100), Format VARCHAR(50), used SMALLINT)
AS
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  FOR SELECT r.ID, r.DisplayName, r.Format,
             IIF(r.Cislo > 0 OR EXISTS (SELECT 1 FROM PU_DOKLAD k WHERE k.ID_Rada = r.ID), 1, 0)
      FROM PU_RADA r
      WHERE r.ID_Agenda = :ID_Agenda_ AND r.ID_Rok = :Rok AND r.Aktivni = 1
      ORDER BY r.DisplayName COLLATE PXW_CSY
      INTO :ID, :DisplayName, :Format, :used DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_RADA_DETAIL (ID_ INTEGER)
RETURNS (ID INTEGER, ID_Agenda VARCHAR(10), ID_Rok INTEGER, DisplayName VARCHAR(100), Format VARCHAR(50),
         Cislo INTEGER, used SMALLINT)
AS
BEGIN
  FOR SELECT r.ID, r.ID_Agenda, r.ID_Rok, r.DisplayName, r.Format, r.Cislo,
             IIF(r.Cislo > 0 OR EXISTS (SELECT 1 FROM PU_DOKLAD k WHERE k.ID_Rada = r.ID), 1, 0)
      FROM PU_RADA r WHERE r.ID = :ID_
      INTO :ID, :ID_Agenda, :ID_Rok, :DisplayName, :Format, :Cislo, :used DO
    SUSPEND;
END^

/* Checks a series' format: not empty, at most 50 characters. */
CREATE OR ALTER PROCEDURE PU_RADA_FORMAT_KONTROLA (Format VARCHAR(1000))
AS
BEGIN
  IF (TRIM(COALESCE(Format, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Formát dokladu nemůže být prázdný.';
  IF (CHAR_LENGTH(Format) > 50) THEN
    EXCEPTION TALBRECK_WARNING 'Formát dokladu je delší než 50 znaků.';
END^

/* Refuses a format that numbers as another series of the agenda and year
   does (ID the series itself, null for a new one). The numbering refuses
   any number repeated within an agenda and year all the same. */
CREATE OR ALTER PROCEDURE PU_RADA_PREKRYV_KONTROLA (Format VARCHAR(1000), ID INTEGER, ID_Agenda VARCHAR(10), Rok INTEGER)
AS
DECLARE VARIABLE nazev VARCHAR(100);
BEGIN
  nazev = NULL;
  SELECT FIRST 1 DisplayName FROM PU_RADA
    WHERE ID_Rok = :Rok AND ID_Agenda = :ID_Agenda AND ID IS DISTINCT FROM :ID
      AND (UPPER(PU_CD(Format, 1, :Rok)) = UPPER(PU_CD(:Format, 1, :Rok))
           OR UPPER(PU_CD(Format, 1000, :Rok)) = UPPER(PU_CD(:Format, 1000, :Rok)))
    INTO :nazev;
  IF (nazev IS NOT NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Formát ' || Format || ' dává stejná čísla dokladů jako číselná řada ' || nazev
      || ' téže agendy a roku. Zvolte jiný formát.';
END^

/* Changes the format of a series that has numbered no document yet. */
CREATE OR ALTER PROCEDURE PU_RADA_EDIT (ID INTEGER, Format VARCHAR(1000))
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE used SMALLINT;
DECLARE VARIABLE agenda VARCHAR(10);
BEGIN
  rok = NULL;
  SELECT ID_Rok, used FROM PU_RADA_DETAIL(:ID) INTO :rok, :used;
  IF (rok IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Číselná řada již neexistuje.';
  EXECUTE PROCEDURE PU_ROK_KONTROLA(:rok);
  IF (used = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Číselná řada již očíslovala doklad, její formát nelze změnit.';
  EXECUTE PROCEDURE PU_RADA_FORMAT_KONTROLA(:Format);
  SELECT ID_Agenda FROM PU_RADA WHERE ID = :ID INTO :agenda;
  EXECUTE PROCEDURE PU_RADA_PREKRYV_KONTROLA(:Format, :ID, :agenda, :rok);
  UPDATE PU_RADA SET Format = :Format WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE pu_rada_new (ID_Agenda VARCHAR(10), DisplayName VARCHAR(1000), Format VARCHAR(1000), Rok INTEGER)
RETURNS (ID INTEGER)
AS
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  EXECUTE PROCEDURE PU_ROK_KONTROLA(:Rok);
  IF (ID_Agenda IS NULL OR ID_Agenda IN ('POCATEK', 'ZAVERKA')
      OR NOT EXISTS (SELECT 1 FROM PU_AGENDA WHERE ID = :ID_Agenda)) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte agendu číselné řady.';
  IF (TRIM(COALESCE(DisplayName, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte jméno řady.';
  IF (CHAR_LENGTH(DisplayName) > 100) THEN
    EXCEPTION TALBRECK_WARNING 'Jméno řady je delší než 100 znaků.';
  EXECUTE PROCEDURE PU_RADA_FORMAT_KONTROLA(:Format);
  EXECUTE PROCEDURE PU_RADA_PREKRYV_KONTROLA(:Format, NULL, :ID_Agenda, :Rok);
  ID = GEN_ID(GEN_PU_RADA_ID, 1);
  INSERT INTO PU_RADA (ID, ID_Rok, ID_Agenda, DisplayName, Format, Cislo, Aktivni)
    VALUES (:ID, :Rok, :ID_Agenda, TRIM(:DisplayName), :Format, 0, 1);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_rada_del (ID INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE used SMALLINT;
BEGIN
  IF (ID IS NULL) THEN EXIT;
  rok = NULL;
  SELECT ID_Rok, used FROM PU_RADA_DETAIL(:ID) INTO :rok, :used;
  IF (rok IS NULL) THEN EXIT;
  EXECUTE PROCEDURE PU_ROK_KONTROLA(:rok);
  IF (used = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Číselná řada již očíslovala doklad, nelze ji smazat.';
  DELETE FROM PU_RADA WHERE ID = :ID;
END^

/* Numbers the documents of a series anew from 1 in the order of their
   dates of performance (equal dates keep their order); the series goes on
   after the last of them. The old numbers are first turned negative, so
   no two documents share a number at any moment. */
CREATE OR ALTER PROCEDURE PU_RADA_PRECISLOVAT (ID INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE format VARCHAR(50);
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE n INTEGER;
BEGIN
  rok = NULL;
  SELECT ID_Rok, Format FROM PU_RADA WHERE ID = :ID INTO :rok, :format;
  IF (rok IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Číselná řada již neexistuje.';
  EXECUTE PROCEDURE PU_ROK_KONTROLA(:rok);
  UPDATE PU_DOKLAD SET Cislo = -Cislo WHERE ID_Rada = :ID AND Cislo > 0;
  n = 0;
  FOR SELECT ID FROM PU_DOKLAD WHERE ID_Rada = :ID
      ORDER BY Datum_Plneni, IIF(Cislo < 0, -Cislo, 2147483647), ID
      INTO :doklad DO
  BEGIN
    n = n + 1;
    UPDATE PU_DOKLAD SET Cislo = :n, CD = PU_CD(:format, :n, :rok) WHERE ID = :doklad;
  END
  UPDATE PU_RADA SET Cislo = :n WHERE ID = :ID;
  IF (EXISTS (SELECT 1 FROM PU_DOKLAD a JOIN PU_DOKLAD b ON b.ID_Rok = a.ID_Rok AND b.ID_Agenda = a.ID_Agenda
                AND b.CD = a.CD AND b.ID <> a.ID
              WHERE a.ID_Rada = :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Po přečíslování by dva doklady téže agendy nesly stejné číslo: číselné řady se překrývají. '
      || 'Změňte formát jedné z nich.';
END^

CREATE OR ALTER PROCEDURE pu_ucet_new (Typ VARCHAR(1), DisplayName VARCHAR(1000), Cislo_Uctu VARCHAR(100), Kod_Banka VARCHAR(100))
RETURNS (ID_Ucet INTEGER)
AS
BEGIN
  IF (Typ IS NULL OR Typ NOT IN ('P', 'B')) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte, zda jde o pokladnu, nebo o bankovní účet.';
  IF (TRIM(COALESCE(DisplayName, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte název.';
  IF (CHAR_LENGTH(DisplayName) > 100) THEN
    EXCEPTION TALBRECK_WARNING 'Název je delší než 100 znaků.';
  IF (CHAR_LENGTH(COALESCE(Cislo_Uctu, '')) > 20) THEN
    EXCEPTION TALBRECK_WARNING 'Číslo účtu je delší než 20 znaků.';
  IF (CHAR_LENGTH(COALESCE(Kod_Banka, '')) > 4) THEN
    EXCEPTION TALBRECK_WARNING 'Kód banky má nejvýše 4 číslice.';
  ID_Ucet = GEN_ID(GEN_PU_UCET_ID, 1);
  INSERT INTO PU_UCET (ID, Typ, DisplayName, Cislo_Uctu, Kod_Banka, Aktivni)
    VALUES (:ID_Ucet, :Typ, TRIM(:DisplayName), IIF(:Typ = 'B', :Cislo_Uctu, NULL), IIF(:Typ = 'B', :Kod_Banka, NULL), 1);
  SUSPEND;
END^

/* Smazat: 1 when no document and no bank statement names the book. */
CREATE OR ALTER PROCEDURE pu_ucet_candel (ID INTEGER)
RETURNS (Smazat SMALLINT, Duvod VARCHAR(200))
AS
BEGIN
  Smazat = 1;
  Duvod = NULL;
  IF (NOT EXISTS (SELECT 1 FROM PU_UCET WHERE ID = :ID)) THEN
  BEGIN
    Smazat = 0;
    Duvod = 'Pokladna nebo bankovní účet již neexistuje.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID_Ucet = :ID)
           OR EXISTS (SELECT 1 FROM PU_BANKA_VYPIS WHERE ID_Ucet = :ID)) THEN
  BEGIN
    Smazat = 0;
    Duvod = 'Pokladna nebo bankovní účet je použit v dokladech.';
  END
  SUSPEND;
END^

/* Removes the opening balance of a book with the journal line that posts
   it; the opening entries of that year are balanced again. */
CREATE OR ALTER PROCEDURE PU_UCET_POCATEK_DEL (ID INTEGER)
AS
DECLARE VARIABLE linka INTEGER;
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE rok INTEGER;
BEGIN
  IF (ID IS NULL) THEN EXIT;
  linka = NULL;
  SELECT ID_Denik FROM PU_UCET WHERE ID = :ID INTO :linka;
  IF (linka IS NOT NULL) THEN
  BEGIN
    SELECT l.ID_Doklad, k.ID_Rok FROM PU_DENIK l JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad WHERE l.ID = :linka
      INTO :doklad, :rok;
    EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:doklad);
    UPDATE PU_UCET SET ID_Denik = NULL WHERE ID = :ID;
    EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(:linka, NULL, NULL);
    EXECUTE PROCEDURE pu_denik_vlastnijmeni(:rok);
  END
  UPDATE PU_UCET SET Pocatek = NULL, ID_Denik = NULL WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE PU_UCET_DEL (ID INTEGER)
AS
DECLARE VARIABLE smazat SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM PU_UCET WHERE ID = :ID)) THEN EXIT;
  SELECT Smazat, Duvod FROM pu_ucet_candel(:ID) INTO :smazat, :duvod;
  IF (smazat = 0) THEN
    EXCEPTION TALBRECK_WARNING duvod;
  EXECUTE PROCEDURE PU_UCET_POCATEK_DEL(:ID);
  DELETE FROM PU_UCET WHERE ID = :ID;
END^

/* Saves a book. ID_Anal is the account the user typed (null when none):
   it is always kept. Do_Deniku is the answer to "post the opening balance
   to the journal?": with 1, a book whose opening balance has no journal
   line yet gets one in the opening document of the account's year (the
   book's account against the opening balance account); a line already
   posted follows the balance and the account, and goes when either is
   emptied. The opening entries are balanced again afterwards. ID_Denik is
   what the window remembers; the book's own link is what counts. */
CREATE OR ALTER PROCEDURE PU_UCET_EDIT (ID INTEGER, DisplayName VARCHAR(1000), Cislo_Uctu VARCHAR(100),
  Kod_Banka VARCHAR(100), Pocatek NUMERIC(18,4), ID_Denik INTEGER, ID_Anal INTEGER, Do_Deniku SMALLINT)
AS
DECLARE VARIABLE typ VARCHAR(1);
DECLARE VARIABLE ucet VARCHAR(6);
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE linka INTEGER;
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE rok_linky INTEGER;
DECLARE VARIABLE anal_linky INTEGER;
DECLARE VARIABLE md_linky INTEGER;
DECLARE VARIABLE castka_linky NUMERIC(18,4);
DECLARE VARIABLE poc INTEGER;
BEGIN
  typ = NULL;
  SELECT Typ, ID_Denik FROM PU_UCET WHERE ID = :ID INTO :typ, :linka;
  IF (typ IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Pokladna nebo bankovní účet již neexistuje.';
  IF (TRIM(COALESCE(DisplayName, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte název.';
  IF (CHAR_LENGTH(DisplayName) > 100) THEN
    EXCEPTION TALBRECK_WARNING 'Název je delší než 100 znaků.';
  IF (CHAR_LENGTH(COALESCE(Cislo_Uctu, '')) > 20) THEN
    EXCEPTION TALBRECK_WARNING 'Číslo účtu je delší než 20 znaků.';
  IF (CHAR_LENGTH(COALESCE(Kod_Banka, '')) > 4) THEN
    EXCEPTION TALBRECK_WARNING 'Kód banky má nejvýše 4 číslice.';
  EXECUTE PROCEDURE OD_CASTKA_KONTROLA(:Pocatek, 'počátečního stavu');
  ucet = NULL;
  rok = NULL;
  IF (ID_Anal IS NOT NULL) THEN
  BEGIN
    SELECT Ucet, ID_Rok FROM PU_OSNOVA WHERE ID = :ID_Anal INTO :ucet, :rok;
    IF (ucet IS NULL) THEN
      EXCEPTION TALBRECK_WARNING 'Účet pokladny nebo bankovního účtu není v účtové osnově.';
  END

  IF (linka IS NOT NULL) THEN
  BEGIN
    /* the line changes only when the balance or the account does, so a
       book whose line stands in a closed year can still be renamed */
    SELECT l.ID_Doklad, k.ID_Rok, l.ID_Anal_MD, l.Castka FROM PU_DENIK l JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
      WHERE l.ID = :linka INTO :doklad, :rok_linky, :md_linky, :castka_linky;
    anal_linky = NULL;
    IF (ucet IS NOT NULL) THEN
      SELECT FIRST 1 ID FROM PU_OSNOVA WHERE ID_Rok = :rok_linky AND Ucet = :ucet INTO :anal_linky;
    IF (anal_linky IS NULL OR Pocatek IS NULL OR Pocatek = 0) THEN
    BEGIN
      EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:doklad);
      UPDATE PU_UCET SET ID_Denik = NULL WHERE ID = :ID;
      EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(:linka, NULL, NULL);
      EXECUTE PROCEDURE pu_denik_vlastnijmeni(:rok_linky);
    END
    ELSE IF (anal_linky <> md_linky OR Pocatek <> castka_linky) THEN
    BEGIN
      EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:doklad);
      SELECT ID FROM PU_UCET_NASTAVENI('PU_UC_Roz_Poc', '701000', :rok_linky) INTO :poc;
      IF (anal_linky = poc) THEN
        EXCEPTION TALBRECK_WARNING 'Účet pokladny nebo bankovního účtu nemůže být počátečním účtem rozvažným.';
      EXECUTE PROCEDURE PU_POCATEK_PREVOD_KONTROLA(:doklad, :anal_linky, :poc);
      UPDATE PU_DENIK SET ID_Anal_MD = :anal_linky, ID_Anal_D = :poc, Castka = :Pocatek,
                          Popis = 'Počáteční stav: ' || TRIM(:DisplayName)
        WHERE ID = :linka;
      EXECUTE PROCEDURE pu_denik_vlastnijmeni(:rok_linky);
    END
  END
  ELSE IF (Do_Deniku = 1 AND ID_Anal IS NOT NULL AND COALESCE(Pocatek, 0) <> 0) THEN
  BEGIN
    EXECUTE PROCEDURE PU_ROK_KONTROLA(:rok);
    SELECT ID_Doklad FROM PU_POCATEK_DOKLAD(:rok) INTO :doklad;
    SELECT ID FROM PU_UCET_NASTAVENI('PU_UC_Roz_Poc', '701000', :rok) INTO :poc;
    IF (ID_Anal = poc) THEN
      EXCEPTION TALBRECK_WARNING 'Účet pokladny nebo bankovního účtu nemůže být počátečním účtem rozvažným.';
    EXECUTE PROCEDURE PU_POCATEK_PREVOD_KONTROLA(:doklad, :ID_Anal, :poc);
    linka = GEN_ID(GEN_PU_DENIK_ID, 1);
    INSERT INTO PU_DENIK (ID, ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, Popis, Prevod)
      VALUES (:linka, :doklad, 0, :ID_Anal, :poc, CAST(:rok || '-01-01' AS DATE), :Pocatek,
              'Počáteční stav: ' || TRIM(:DisplayName), 0);
    UPDATE PU_UCET SET ID_Denik = :linka WHERE ID = :ID;
    EXECUTE PROCEDURE pu_denik_vlastnijmeni(:rok);
  END

  UPDATE PU_UCET SET
    DisplayName = TRIM(:DisplayName),
    Cislo_Uctu = IIF(:typ = 'B', :Cislo_Uctu, NULL),
    Kod_Banka = IIF(:typ = 'B', :Kod_Banka, NULL),
    Ucet = :ucet,
    Pocatek = :Pocatek
  WHERE ID = :ID;
END^

SET TERM ; ^

/* The chart of synthetic accounts for non-profit entities: Druh is the kind and side
   (A, P balance sheet, N costs, V revenues, Z closing), Radek the row of the official
   statement (the balance sheet for A and P, the profit and loss statement for N and V),
   Radek_Opacny the balance-sheet row of a balance lying on the other side. */
INSERT INTO PU_SYNT_TRIDA (ID, DisplayName) VALUES ('0', 'Dlouhodobý majetek');
INSERT INTO PU_SYNT_TRIDA (ID, DisplayName) VALUES ('1', 'Zásoby');
INSERT INTO PU_SYNT_TRIDA (ID, DisplayName) VALUES ('2', 'Krátkodobý finanční majetek a krátkodobé bankovní úvěry');
INSERT INTO PU_SYNT_TRIDA (ID, DisplayName) VALUES ('3', 'Zúčtovací vztahy');
INSERT INTO PU_SYNT_TRIDA (ID, DisplayName) VALUES ('5', 'Náklady');
INSERT INTO PU_SYNT_TRIDA (ID, DisplayName) VALUES ('6', 'Výnosy');
INSERT INTO PU_SYNT_TRIDA (ID, DisplayName) VALUES ('7', 'Závěrkové a podrozvahové účty');
INSERT INTO PU_SYNT_TRIDA (ID, DisplayName) VALUES ('9', 'Vlastní jmění, fondy a výsledek hospodaření, rezervy, dlouhodobé bankovní úvěry, dlouhodobé závazky');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('01', '0', 'Dlouhodobý nehmotný majetek');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('02', '0', 'Dlouhodobý hmotný majetek odpisovaný');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('03', '0', 'Dlouhodobý hmotný majetek neodpisovaný');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('04', '0', 'Nedokončený dlouhodobý majetek');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('05', '0', 'Poskytnuté zálohy na dlouhodobý majetek');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('06', '0', 'Dlouhodobý finanční majetek');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('07', '0', 'Oprávky k dlouhodobému nehmotnému majetku');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('08', '0', 'Oprávky k dlouhodobému hmotnému majetku');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('11', '1', 'Materiál');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('12', '1', 'Zásoby vlastní činnosti');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('13', '1', 'Zboží');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('21', '2', 'Peníze');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('22', '2', 'Účty v bankách');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('23', '2', 'Krátkodobé bankovní úvěry');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('24', '2', 'Krátkodobé finanční výpomoci');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('25', '2', 'Krátkodobý finanční majetek');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('26', '2', 'Převody mezi finančními účty');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('31', '3', 'Pohledávky');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('32', '3', 'Závazky');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('33', '3', 'Zúčtování se zaměstnanci a institucemi');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('34', '3', 'Zúčtování daní a dotací');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('35', '3', 'Pohledávky za účastníky sdružení');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('36', '3', 'Závazky k účastníkům sdružení');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('37', '3', 'Jiné pohledávky a závazky');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('38', '3', 'Přechodné účty aktiv a pasiv');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('39', '3', 'Opravná položka k zúčtovacím vztahům a vnitřní zúčtování');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('50', '5', 'Spotřebované nákupy a nakupované služby');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('51', '5', 'Služby');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('52', '5', 'Osobní náklady');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('53', '5', 'Daně a poplatky');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('54', '5', 'Ostatní náklady');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('55', '5', 'Odpisy, prodaný majetek, tvorba a použití rezerv a opravných položek');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('56', '5', 'Změna stavu zásob vlastní činnosti');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('57', '5', 'Aktivace');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('58', '5', 'Poskytnuté příspěvky');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('59', '5', 'Daň z příjmů');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('60', '6', 'Tržby za vlastní výkony a za zboží');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('64', '6', 'Ostatní výnosy');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('65', '6', 'Tržby z prodeje majetku');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('68', '6', 'Přijaté příspěvky');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('69', '6', 'Provozní dotace');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('70', '7', 'Účty rozvažné');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('71', '7', 'Účet zisku a ztráty');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('90', '9', 'Vlastní jmění');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('91', '9', 'Fondy');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('92', '9', 'Oceňovací rozdíly');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('93', '9', 'Výsledek hospodaření');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('94', '9', 'Rezervy');
INSERT INTO PU_SYNT_SKUPINA (ID, ID_Trida, DisplayName) VALUES ('95', '9', 'Dlouhodobé závazky');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('012', 'Nehmotné výsledky výzkumu a vývoje', 'A', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('013', 'Software', 'A', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('014', 'Ocenitelná práva', 'A', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('018', 'Drobný dlouhodobý nehmotný majetek', 'A', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('019', 'Ostatní dlouhodobý nehmotný majetek', 'A', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('021', 'Stavby', 'A', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('022', 'Samostatné hmotné movité věci a soubory hmotných movitých věcí', 'A', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('025', 'Pěstitelské celky trvalých porostů', 'A', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('026', 'Dospělá zvířata a jejich skupiny', 'A', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('028', 'Drobný dlouhodobý hmotný majetek', 'A', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('029', 'Ostatní dlouhodobý hmotný majetek', 'A', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('031', 'Pozemky', 'A', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('032', 'Umělecká díla, předměty a sbírky', 'A', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('041', 'Nedokončený dlouhodobý nehmotný majetek', 'A', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('042', 'Nedokončený dlouhodobý hmotný majetek', 'A', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('051', 'Poskytnuté zálohy na dlouhodobý nehmotný majetek', 'A', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('052', 'Poskytnuté zálohy na dlouhodobý hmotný majetek', 'A', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('061', 'Podíly - ovládaná nebo ovládající osoba', 'A', 4, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('062', 'Podíly - podstatný vliv', 'A', 4, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('063', 'Dluhové cenné papíry držené do splatnosti', 'A', 4, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('066', 'Zápůjčky organizačním složkám', 'A', 4, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('067', 'Ostatní dlouhodobé zápůjčky', 'A', 4, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('069', 'Ostatní dlouhodobý finanční majetek', 'A', 4, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('072', 'Oprávky k nehmotným výsledkům výzkumu a vývoje', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('073', 'Oprávky k softwaru', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('074', 'Oprávky k ocenitelným právům', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('078', 'Oprávky k drobnému dlouhodobému nehmotnému majetku', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('079', 'Oprávky k ostatnímu dlouhodobému nehmotnému majetku', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('081', 'Oprávky ke stavbám', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('082', 'Oprávky k samostatným hmotným movitým věcem a souborům hmotných movitých věcí', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('085', 'Oprávky k pěstitelským celkům trvalých porostů', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('086', 'Oprávky k základnímu stádu a tažným zvířatům', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('088', 'Oprávky k drobnému dlouhodobému hmotnému majetku', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('089', 'Oprávky k ostatnímu dlouhodobému hmotnému majetku', 'P', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('111', 'Pořízení materiálu', 'A', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('112', 'Materiál na skladě', 'A', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('119', 'Materiál na cestě', 'A', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('121', 'Nedokončená výroba', 'A', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('122', 'Polotovary vlastní výroby', 'A', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('123', 'Výrobky', 'A', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('124', 'Zvířata', 'A', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('131', 'Pořízení zboží', 'A', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('132', 'Zboží na skladě a v prodejnách', 'A', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('139', 'Zboží na cestě', 'A', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('211', 'Pokladna', 'A', 9, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('213', 'Ceniny', 'A', 9, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('221', 'Bankovní účty', 'A', 9, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('231', 'Krátkodobé bankovní úvěry', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('232', 'Eskontní úvěry', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('241', 'Emitované krátkodobé dluhopisy', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('249', 'Ostatní krátkodobé finanční výpomoci', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('251', 'Majetkové cenné papíry k obchodování', 'A', 9, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('253', 'Dluhové cenné papíry k obchodování', 'A', 9, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('256', 'Dluhové cenné papíry se splatností do jednoho roku držené do splatnosti', 'A', 9, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('259', 'Pořizování krátkodobého finančního majetku', 'A', 9, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('261', 'Peníze na cestě', 'A', 9, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('311', 'Odběratelé', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('312', 'Směnky k inkasu', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('313', 'Pohledávky za eskontované cenné papíry', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('314', 'Poskytnuté provozní zálohy', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('315', 'Ostatní pohledávky', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('321', 'Dodavatelé', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('322', 'Směnky k úhradě', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('324', 'Přijaté zálohy', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('325', 'Ostatní závazky', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('331', 'Zaměstnanci', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('333', 'Ostatní závazky vůči zaměstnancům', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('335', 'Pohledávky za zaměstnanci', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('336', 'Zúčtování s institucemi sociálního zabezpečení a zdravotního pojištění', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('341', 'Daň z příjmů', 'P', 8, 18);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('342', 'Ostatní přímé daně', 'P', 8, 18);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('343', 'Daň z přidané hodnoty', 'P', 8, 18);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('345', 'Ostatní daně a poplatky', 'P', 8, 18);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('346', 'Nároky na dotace a ostatní zúčtování se státním rozpočtem', 'A', 8, 18);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('348', 'Nároky na dotace a ostatní zúčtování s rozpočtem orgánů územních samosprávných celků', 'A', 8, 18);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('358', 'Pohledávky za účastníky sdružení', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('367', 'Závazky z upsaných nesplacených cenných papírů a podílů', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('368', 'Závazky k účastníkům sdružení', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('371', 'Pohledávky z prodeje podniku', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('372', 'Závazky z koupě podniku', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('373', 'Pohledávky a závazky z pevných termínových operací', 'A', 8, 18);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('375', 'Pohledávky z vydaných dluhopisů', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('378', 'Jiné pohledávky', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('379', 'Jiné závazky', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('381', 'Náklady příštích období', 'A', 10, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('382', 'Komplexní náklady příštích období', 'A', 10, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('383', 'Výdaje příštích období', 'P', 19, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('384', 'Výnosy příštích období', 'P', 19, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('385', 'Příjmy příštích období', 'A', 10, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('386', 'Kursové rozdíly aktivní', 'A', 10, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('387', 'Kursové rozdíly pasivní', 'P', 19, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('388', 'Dohadné účty aktivní', 'A', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('389', 'Dohadné účty pasivní', 'P', 18, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('391', 'Opravná položka k pohledávkám', 'P', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('395', 'Vnitřní zúčtování', 'A', 8, 18);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('398', 'Spojovací účet při sdružení', 'A', 8, 18);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('501', 'Spotřeba materiálu', 'N', 1, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('502', 'Spotřeba energie', 'N', 1, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('503', 'Spotřeba ostatních neskladovatelných dodávek', 'N', 1, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('504', 'Prodané zboží', 'N', 1, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('511', 'Opravy a udržování', 'N', 1, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('512', 'Cestovné', 'N', 1, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('513', 'Náklady na reprezentaci', 'N', 1, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('518', 'Ostatní služby', 'N', 1, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('521', 'Mzdové náklady', 'N', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('524', 'Zákonné sociální pojištění', 'N', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('525', 'Ostatní sociální pojištění', 'N', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('527', 'Zákonné sociální náklady', 'N', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('528', 'Ostatní sociální náklady', 'N', 3, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('531', 'Daň silniční', 'N', 4, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('532', 'Daň z nemovitostí', 'N', 4, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('538', 'Ostatní daně a poplatky', 'N', 4, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('541', 'Smluvní pokuty a úroky z prodlení', 'N', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('542', 'Ostatní pokuty a penále', 'N', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('543', 'Odpis nedobytné pohledávky', 'N', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('544', 'Úroky', 'N', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('545', 'Kursové ztráty', 'N', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('546', 'Dary', 'N', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('547', 'Manka a škody', 'N', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('548', 'Tvorba fondů', 'N', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('549', 'Jiné ostatní náklady', 'N', 5, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('551', 'Odpisy dlouhodobého majetku', 'N', 6, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('552', 'Prodaný dlouhodobý nehmotný a hmotný majetek', 'N', 6, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('553', 'Prodané cenné papíry a podíly', 'N', 6, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('554', 'Prodaný materiál', 'N', 6, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('555', 'Tvorba a použití rezerv', 'N', 6, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('556', 'Tvorba a použití opravných položek', 'N', 6, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('561', 'Změna stavu zásob nedokončené výroby', 'N', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('562', 'Změna stavu zásob polotovarů', 'N', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('563', 'Změna stavu zásob výrobků', 'N', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('564', 'Změna stavu zásob zvířat', 'N', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('571', 'Aktivace materiálu a zboží', 'N', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('572', 'Aktivace vnitroorganizačních služeb', 'N', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('573', 'Aktivace dlouhodobého nehmotného majetku', 'N', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('574', 'Aktivace dlouhodobého hmotného majetku', 'N', 2, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('581', 'Poskytnuté příspěvky zúčtované mezi organizačními složkami', 'N', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('582', 'Poskytnuté členské příspěvky', 'N', 7, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('591', 'Daň z příjmů', 'N', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('595', 'Dodatečné odvody daně z příjmů', 'N', 8, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('601', 'Tržby za vlastní výrobky', 'V', 12, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('602', 'Tržby z prodeje služeb', 'V', 12, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('604', 'Tržby za prodané zboží', 'V', 12, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('641', 'Smluvní pokuty a úroky z prodlení', 'V', 13, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('642', 'Platby za odepsané pohledávky', 'V', 13, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('644', 'Úroky', 'V', 13, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('645', 'Kursové zisky', 'V', 13, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('646', 'Výnosy z drobného dlouhodobého majetku', 'V', 13, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('648', 'Zúčtování fondů', 'V', 13, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('649', 'Jiné ostatní výnosy', 'V', 13, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('652', 'Tržby z prodeje dlouhodobého nehmotného a hmotného majetku', 'V', 14, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('653', 'Tržby z prodeje cenných papírů a podílů', 'V', 14, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('654', 'Tržby z prodeje materiálu', 'V', 14, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('655', 'Výnosy z krátkodobého finančního majetku', 'V', 14, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('657', 'Výnosy z dlouhodobého finančního majetku', 'V', 14, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('681', 'Přijaté příspěvky zúčtované mezi organizačními složkami', 'V', 11, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('682', 'Přijaté příspěvky (dary)', 'V', 11, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('684', 'Přijaté členské příspěvky', 'V', 11, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('691', 'Provozní dotace', 'V', 10, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('701', 'Počáteční účet rozvažný', 'Z', NULL, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('702', 'Konečný účet rozvažný', 'Z', NULL, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('710', 'Účet zisků a ztrát', 'Z', NULL, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('901', 'Vlastní jmění', 'P', 13, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('911', 'Fondy', 'P', 13, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('921', 'Oceňovací rozdíly z přecenění majetku a závazků', 'P', 13, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('931', 'Výsledek hospodaření ve schvalovacím řízení', 'P', 14, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('932', 'Nerozdělený zisk, neuhrazená ztráta minulých let', 'P', 14, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('941', 'Rezervy', 'P', 16, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('951', 'Dlouhodobé bankovní úvěry', 'P', 17, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('953', 'Vydané dluhopisy', 'P', 17, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('954', 'Závazky z pronájmu', 'P', 17, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('955', 'Dlouhodobé přijaté zálohy', 'P', 17, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('958', 'Dlouhodobé směnky k úhradě', 'P', 17, NULL);
INSERT INTO PU_SYNT (Synt, DisplayName, Druh, Radek, Radek_Opacny) VALUES ('959', 'Ostatní dlouhodobé závazky', 'P', 17, NULL);

/* A preset chart for a sports club. */
INSERT INTO PU_GRUPA (DisplayName) VALUES ('Sportovní oddíl, spolek');
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '211001', 'Pokladna', 1 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '221001', 'Běžný účet', 1 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '022000', 'Samostatné movité věci', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '028000', 'Drobný dlouhodobý hmotný majetek', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '082000', 'Oprávky k samostatným movitým věcem', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '088000', 'Oprávky k drobnému dlouhodobému hmotnému majetku', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '112000', 'Materiál na skladě', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '261000', 'Peníze na cestě', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '311000', 'Odběratelé', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '314000', 'Poskytnuté provozní zálohy', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '321000', 'Dodavatelé', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '324000', 'Přijaté zálohy', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '331000', 'Zaměstnanci', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '336000', 'Zúčtování se zdravotními pojišťovnami a sociálním zabezpečením', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '342000', 'Ostatní přímé daně', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '346000', 'Dotace ze státního rozpočtu', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '348000', 'Dotace od obcí a krajů', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '378000', 'Jiné pohledávky', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '379000', 'Jiné závazky', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '381000', 'Náklady příštích období', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '383000', 'Výdaje příštích období', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '384000', 'Výnosy příštích období', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '385000', 'Příjmy příštích období', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '395000', 'Vnitřní zúčtování', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '501001', 'Sportovní materiál a vybavení', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '501002', 'Kancelářské potřeby', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '502000', 'Spotřeba energie', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '511000', 'Opravy a udržování', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '512000', 'Cestovné', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '518001', 'Nájem sportovišť', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '518002', 'Startovné a poplatky soutěží', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '518003', 'Ostatní služby', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '521000', 'Mzdové náklady', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '524000', 'Zákonné sociální pojištění', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '538000', 'Ostatní daně a poplatky', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '544000', 'Bankovní poplatky a úroky', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '549000', 'Jiné ostatní náklady', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '551000', 'Odpisy dlouhodobého majetku', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '582000', 'Členské příspěvky svazům', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '602001', 'Tržby za soustředění a tábory', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '602002', 'Ostatní tržby z prodeje služeb', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '644000', 'Úroky', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '649000', 'Jiné ostatní výnosy', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '682000', 'Přijaté dary', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '684000', 'Přijaté členské příspěvky', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '691001', 'Dotace obce', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '691002', 'Dotace kraje', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '691003', 'Dotace ze státního rozpočtu', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '701000', 'Počáteční účet rozvažný', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '702000', 'Konečný účet rozvažný', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '710000', 'Účet zisků a ztrát', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '901000', 'Vlastní jmění', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '911000', 'Fondy', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '931000', 'Výsledek hospodaření ve schvalovacím řízení', 0 FROM PU_GRUPA;
INSERT INTO PU_GRUPA_OSNOVA (ID_Grupa, Ucet, DisplayName, Sledovat) SELECT MAX(ID), '932000', 'Nerozdělený zisk, neuhrazená ztráta minulých let', 0 FROM PU_GRUPA;

/* The pre-assignments a club uses daily, copied with the preset chart: member fees
   and camps received in cash or by bank, gifts, grants received (346, 348) and drawn
   (to 691), material, services and postage, travel compensation, rent, entry fees,
   fees to the associations, bank charges, issued and received invoices with their
   payments, and cash carried between the cash box and the bank (261). */
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAP', 'Členské příspěvky v hotovosti', '211001', '684000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAP', 'Soustředění a tábory v hotovosti', '211001', '602001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAP', 'Dar v hotovosti', '211001', '682000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAP', 'Úhrada vydané faktury v hotovosti', '211001', '311000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAP', 'Výběr z účtu do pokladny', '211001', '261000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAV', 'Sportovní materiál a vybavení', '501001', '211001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAV', 'Kancelářské potřeby', '501002', '211001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAV', 'Poštovné a ostatní služby', '518003', '211001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAV', 'Cestovní náhrady', '512000', '211001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAV', 'Nájem sportovišť', '518001', '211001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAV', 'Startovné a poplatky soutěží', '518002', '211001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAV', 'Úhrada přijaté faktury v hotovosti', '321000', '211001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'POKLADNAV', 'Odvod hotovosti na účet', '261000', '211001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAP', 'Členské příspěvky na účet', '221001', '684000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAP', 'Přijatá dotace od obce nebo kraje', '221001', '348000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAP', 'Přijatá dotace ze státního rozpočtu', '221001', '346000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAP', 'Dar na účet', '221001', '682000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAP', 'Úhrada vydané faktury', '221001', '311000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAP', 'Vklad hotovosti z pokladny', '221001', '261000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAP', 'Úroky', '221001', '644000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAV', 'Úhrada přijaté faktury', '321000', '221001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAV', 'Nájem sportovišť', '518001', '221001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAV', 'Startovné a poplatky soutěží', '518002', '221001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAV', 'Cestovní náhrady převodem', '512000', '221001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAV', 'Členské příspěvky svazům', '582000', '221001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAV', 'Bankovní poplatky', '544000', '221001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'BANKAV', 'Výběr z účtu do pokladny', '261000', '221001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'FAV', 'Soustředění a tábory', '311000', '602001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'FAV', 'Ostatní služby', '311000', '602002' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'FAP', 'Sportovní materiál a vybavení', '501001', '321000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'FAP', 'Nájem sportovišť', '518001', '321000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'FAP', 'Opravy a udržování', '511000', '321000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'FAP', 'Energie', '502000', '321000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'FAP', 'Ostatní služby', '518003', '321000' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'INTDOKLAD', 'Čerpání dotace obce', '348000', '691001' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'INTDOKLAD', 'Čerpání dotace kraje', '348000', '691002' FROM PU_GRUPA;
INSERT INTO PU_GRUPA_PREDKONTACE (ID_Grupa, ID_Agenda, DisplayName, Ucet_MD, Ucet_D) SELECT MAX(ID), 'INTDOKLAD', 'Čerpání dotace ze státního rozpočtu', '346000', '691003' FROM PU_GRUPA;
