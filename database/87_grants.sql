/* Grants and their use: the grants of a year with their income and drawing
   shares, the expense kinds of a grant or an event, an event's journal lines.

   pu_dotace_all (ID_ INTEGER, Hledat VARCHAR(255), ID_Akce INTEGER, Seznam SMALLINT)
     RETURNS (ID, DisplayName, Datum, Castka_MD, Castka_D, Saldo)
     ID given: that grant. Seznam = 1: the grants of the current bookkeeping
     year whose name contains Hledat. Otherwise (the event budget): the grants
     with a share on a line of the event ID_Akce. Castka_MD is the income to
     the grant ("příjem" shares), Castka_D the drawing ("čerpání" shares),
     Saldo their difference; with ID_Akce only the shares of that event's
     lines count. Lines of the year's closing never count.
   PU_DOTACE_CANDEL (ID INTEGER) RETURNS (SMAZAT, Duvod)
     1 while no line carries a share above zero.
   pu_dotace_new (DisplayName VARCHAR(255), Datum DATE) RETURNS (ID_Dotace)
   pu_dotace_edit (ID INTEGER, DisplayName VARCHAR(255), Datum DATE)
     Refuses a missing grant, a move out of or into a closed year and a move
     away from the year of the lines it pays.
   pu_dotace_del (ID INTEGER)
     Removes the grant's zero shares, then the grant; refused while a share
     above zero exists.
   pu_vydani_all (ID_Dotace INTEGER, ID_Akce INTEGER) RETURNS (ID, DISPLAYNAME, Castka)
     Costs by the expense kind of their debit account: with a grant, what the
     grant draws of such lines; otherwise the lines' amounts. A cost account
     without a kind (and with a grant, any drawn line without one) is summed
     under "nezařazeno", last. ID_Akce limits both to the event's lines.
   pu_denik_akce_all (ID_Akce INTEGER, Penize SMALLINT)
     RETURNS (ID, ID_Agenda, Datum, CD, Castka, CastkaDotace, Popis)
     The event's journal lines of every year: Penize = 1 those of cash and
     bank documents, 0 those of invoices, internal documents and opening
     balances; CastkaDotace is the part drawn from grants. */

SET TERM ^ ;

CREATE OR ALTER PROCEDURE pu_dotace_all (ID_ INTEGER, Hledat VARCHAR(255), ID_Akce INTEGER, Seznam SMALLINT)
RETURNS (ID INTEGER, DisplayName VARCHAR(255), Datum DATE, Castka_MD NUMERIC(18,4), Castka_D NUMERIC(18,4),
         Saldo NUMERIC(18,4))
AS
DECLARE VARIABLE rok INTEGER;
BEGIN
  SELECT Rok FROM PU_ROK_AKTUALNI INTO :rok;
  FOR SELECT g.ID, g.DisplayName, g.Datum,
             COALESCE(SUM(IIF(s.Cerpani = 1, 0, s.Castka)), 0),
             COALESCE(SUM(IIF(s.Cerpani = 1, s.Castka, 0)), 0)
      FROM PU_DOTACE g
      LEFT JOIN PU_DENIK_DOTACE s ON s.ID_Dotace = g.ID
        AND EXISTS (SELECT 1 FROM PU_DENIK l JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
                    WHERE l.ID = s.ID_Denik AND k.ID_Agenda <> 'ZAVERKA'
                      AND (:ID_Akce IS NULL OR l.ID_Akce = :ID_Akce))
      WHERE g.Aktivni = 1
        AND (:ID_ IS NULL OR g.ID = :ID_)
        AND (:ID_ IS NOT NULL OR :Seznam IS NULL OR :rok IS NULL OR EXTRACT(YEAR FROM g.Datum) = :rok)
        AND (COALESCE(:Hledat, '') = '' OR UPPER(g.DisplayName) CONTAINING UPPER(:Hledat))
      GROUP BY g.ID, g.DisplayName, g.Datum
      HAVING :ID_ IS NOT NULL OR :Seznam = 1 OR SUM(s.Castka) > 0
      ORDER BY g.DisplayName COLLATE PXW_CSY, g.ID
      INTO :ID, :DisplayName, :Datum, :Castka_MD, :Castka_D DO
  BEGIN
    Saldo = Castka_MD - Castka_D;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE PU_DOTACE_CANDEL (ID INTEGER)
RETURNS (SMAZAT SMALLINT, Duvod VARCHAR(200))
AS
BEGIN
  SMAZAT = 1;
  Duvod = NULL;
  IF (EXISTS (SELECT 1 FROM PU_DENIK_DOTACE WHERE ID_Dotace = :ID AND Castka > 0)) THEN
  BEGIN
    SMAZAT = 0;
    Duvod = 'Z dotace jsou hrazeny položky účetního deníku.';
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_dotace_new (DisplayName VARCHAR(255), Datum DATE)
RETURNS (ID_Dotace INTEGER)
AS
BEGIN
  IF (TRIM(COALESCE(DisplayName, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte název dotace.';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum dotace.';
  ID_Dotace = GEN_ID(GEN_PU_DOTACE_ID, 1);
  INSERT INTO PU_DOTACE (ID, DisplayName, Datum, Aktivni) VALUES (:ID_Dotace, :DisplayName, :Datum, 1);
  SUSPEND;
END^

/* A grant belongs to the year of its date: it leaves neither a closed year
   nor the year of the lines it pays; the zero shares of the lines of the
   year it leaves go. */
CREATE OR ALTER PROCEDURE pu_dotace_edit (ID INTEGER, DisplayName VARCHAR(255), Datum DATE)
AS
DECLARE VARIABLE puvodni DATE;
DECLARE VARIABLE stary INTEGER;
DECLARE VARIABLE novy INTEGER;
DECLARE VARIABLE jiny INTEGER;
BEGIN
  puvodni = NULL;
  SELECT Datum FROM PU_DOTACE WHERE ID = :ID INTO :puvodni;
  IF (puvodni IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Dotace již v evidenci není.';
  IF (TRIM(COALESCE(DisplayName, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte název dotace.';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum dotace.';
  stary = EXTRACT(YEAR FROM puvodni);
  novy = EXTRACT(YEAR FROM Datum);
  IF (stary <> novy) THEN
  BEGIN
    IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :stary AND Zamek = 1)) THEN
      EXCEPTION TALBRECK_WARNING 'Účetní rok ' || stary || ' je uzavřen, jeho dotaci nelze přesunout do jiného roku.';
    IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :novy AND Zamek = 1)) THEN
      EXCEPTION TALBRECK_WARNING 'Účetní rok ' || novy || ' je uzavřen, dotaci do něj nelze přesunout.';
    jiny = NULL;
    SELECT FIRST 1 k.ID_Rok FROM PU_DENIK_DOTACE s
      JOIN PU_DENIK l ON l.ID = s.ID_Denik JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
      WHERE s.ID_Dotace = :ID AND s.Castka > 0 AND k.ID_Rok <> :novy
      INTO :jiny;
    IF (jiny IS NOT NULL) THEN
      EXCEPTION TALBRECK_WARNING 'Z dotace jsou hrazeny řádky roku ' || jiny || ', její datum musí zůstat v tomto roce.';
    DELETE FROM PU_DENIK_DOTACE WHERE ID_Dotace = :ID AND Castka = 0;
  END
  UPDATE PU_DOTACE SET DisplayName = :DisplayName, Datum = :Datum WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE pu_dotace_del (ID INTEGER)
AS
DECLARE VARIABLE smazat SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  SELECT SMAZAT, Duvod FROM PU_DOTACE_CANDEL(:ID) INTO :smazat, :duvod;
  IF (smazat = 0) THEN
    EXCEPTION TALBRECK_WARNING duvod;
  DELETE FROM PU_DENIK_DOTACE WHERE ID_Dotace = :ID;
  DELETE FROM PU_DOTACE WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE pu_vydani_all (ID_Dotace INTEGER, ID_Akce INTEGER)
RETURNS (ID INTEGER, DISPLAYNAME VARCHAR(100), Castka NUMERIC(18,4))
AS
BEGIN
  /* a cost account without a spending kind, or a drawn share on any other
     account without one, is summed under "nezařazeno" (ID 0), listed last */
  FOR SELECT x.ID, x.Nazev, SUM(x.Castka)
      FROM (SELECT COALESCE(v.ID, 0) AS ID, COALESCE(v.DisplayName, 'nezařazeno') AS Nazev, IIF(v.ID IS NULL, 1, 0) AS Posledni,
                   IIF(:ID_Dotace IS NULL, l.Castka, COALESCE(s.Castka, 0)) AS Castka
              FROM PU_DENIK l
              JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
              JOIN PU_OSNOVA o ON o.ID = l.ID_Anal_MD
              JOIN PU_SYNT y ON y.ID = o.ID_Synt
              LEFT JOIN PU_VYDANI v ON v.ID = o.ID_Vydani
              LEFT JOIN PU_DENIK_DOTACE s ON s.ID_Denik = l.ID AND s.ID_Dotace = :ID_Dotace AND s.Cerpani = 1
              WHERE k.ID_Agenda <> 'ZAVERKA'
                AND (:ID_Akce IS NULL OR l.ID_Akce = :ID_Akce)
                AND (:ID_Dotace IS NULL OR s.ID IS NOT NULL)
                AND (v.ID IS NOT NULL OR y.Druh = 'N' OR :ID_Dotace IS NOT NULL)) x
      GROUP BY x.Posledni, x.ID, x.Nazev
      ORDER BY x.Posledni, x.Nazev COLLATE PXW_CSY
      INTO :ID, :DISPLAYNAME, :Castka DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_denik_akce_all (ID_Akce INTEGER, Penize SMALLINT)
RETURNS (ID INTEGER, ID_Agenda VARCHAR(10), Datum DATE, CD VARCHAR(100), Castka NUMERIC(18,4),
         CastkaDotace NUMERIC(18,4), Popis VARCHAR(255))
AS
BEGIN
  FOR SELECT l.ID, k.ID_Agenda, l.Datum, k.CD, l.Castka,
             (SELECT COALESCE(SUM(s.Castka), 0) FROM PU_DENIK_DOTACE s WHERE s.ID_Denik = l.ID AND s.Cerpani = 1),
             l.Popis
      FROM PU_DENIK l
      JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
      WHERE l.ID_Akce = :ID_Akce
        AND k.ID_Agenda <> 'ZAVERKA'
        AND (IIF(k.ID_Agenda IN ('BANKAP', 'BANKAV', 'POKLADNAP', 'POKLADNAV'), 1, 0) = COALESCE(:Penize, 1))
      ORDER BY l.Datum, l.ID
      INTO :ID, :ID_Agenda, :Datum, :CD, :Castka, :CastkaDotace, :Popis DO
    SUSPEND;
END^

SET TERM ; ^

INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDotace', 'Dotace');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDotaceDetail', 'Vyúčtování dotace');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmRozpocetPU', 'Rozpočet akce');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDotace', 'Seznam dotací', 'ZUNO', 'Dotace roku s výnosy, náklady a rozdílem.', 'dotace_seznam.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDotaceDetail', 'Vyúčtování dotace', 'ZUNO', 'Výdaje hrazené z dotace s doklady, součty a podílem vlastních zdrojů, pro poskytovatele.', 'dotace_vyuctovani.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmRozpocetPU', 'Rozpočet akce', 'ZUNO', 'Příjmy, výdaje, dotace a řádky deníku jedné akce.', 'rozpocet_akce.zrs', 1);
