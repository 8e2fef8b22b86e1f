/* Personal data: when a membership ended, how long a former member's
   record is kept (the setting CL_UchovatRoku, in years) and the
   anonymisation of former members past that time, each run logged.

   CL_CLENSTVI_KONEC   the day a member stopped being one (kept by a trigger
                       on CL_CLEN; records of before it use their last change)
   CL_ANONYMIZACE      one row per run: when, the years of the rule, how many
                       were anonymised and how many skipped
   CL_ANONYMIZACE_CLEN who was anonymised in which run (IDs only)

   CL_ANONYMIZACE_NAVRH (Roku, Dnes)  the dry run: every former member not yet
       anonymised with Anonymizovat 1 or 0 and the reason
   CL_ANONYMIZACE_RUN (Roku, Dnes, Cas)  the run: anonymises those the dry run
       names, logs it; returns the log's ID and the counts
   CL_CLEN_ANONYMIZUJ (ID_Clen)  replaces one person's personal data by
       "Anonymizováno #ID", keeping the birth year, the sex and every amount */

CREATE TABLE CL_CLENSTVI_KONEC (
  ID_Clen INTEGER NOT NULL PRIMARY KEY REFERENCES CL_CLEN (ID) ON DELETE CASCADE,
  Datum DATE NOT NULL
);

CREATE TABLE CL_ANONYMIZACE (
  ID D_ID NOT NULL PRIMARY KEY,
  Cas TIMESTAMP NOT NULL,
  Roku INTEGER NOT NULL,
  Pocet INTEGER DEFAULT 0 NOT NULL,
  Preskoceno INTEGER DEFAULT 0 NOT NULL
);

CREATE GENERATOR GEN_CL_ANONYMIZACE_ID;

CREATE TABLE CL_ANONYMIZACE_CLEN (
  ID_Anonymizace INTEGER NOT NULL REFERENCES CL_ANONYMIZACE (ID) ON DELETE CASCADE,
  ID_Clen INTEGER NOT NULL,
  PRIMARY KEY (ID_Anonymizace, ID_Clen)
);

UPDATE OR INSERT INTO OD_Nastaveni (ID, Hodnota) VALUES ('CL_UchovatRoku', '5') MATCHING (ID);

SET TERM ^ ;

CREATE TRIGGER CL_ANONYMIZACE_BI FOR CL_ANONYMIZACE ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_CL_ANONYMIZACE_ID, 1);
END^

/* A member who stops being one gets the day; one who becomes one again loses it. */
CREATE TRIGGER CL_CLEN_KONEC_AIU FOR CL_CLEN ACTIVE AFTER INSERT OR UPDATE POSITION 20 AS
BEGIN
  IF (COALESCE(NEW.Clen, 0) = 1) THEN
    DELETE FROM CL_CLENSTVI_KONEC WHERE ID_Clen = NEW.ID;
  ELSE IF (INSERTING OR COALESCE(OLD.Clen, 0) = 1) THEN
    UPDATE OR INSERT INTO CL_CLENSTVI_KONEC (ID_Clen, Datum) VALUES (NEW.ID, CURRENT_DATE) MATCHING (ID_Clen);
END^

CREATE OR ALTER PROCEDURE CL_DATUM_TEXT (Datum DATE)
RETURNS (Text VARCHAR(12))
AS
BEGIN
  Text = EXTRACT(DAY FROM Datum) || '. ' || EXTRACT(MONTH FROM Datum) || '. ' || EXTRACT(YEAR FROM Datum);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE CL_ANONYMIZACE_NAVRH (Roku INTEGER, Dnes DATE)
RETURNS (ID_Clen INTEGER, Jmeno VARCHAR(202), Konec DATE, Anonymizovat SMALLINT, Duvod VARCHAR(300))
AS
DECLARE hranice DATE;
DECLARE posledni DATE;
DECLARE rok INTEGER;
DECLARE dluh NUMERIC(18,4);
BEGIN
  IF (Roku IS NULL OR Roku < 1) THEN
    EXCEPTION TALBRECK_WARNING 'Doba uchovávání údajů bývalých členů musí být alespoň jeden rok.';
  IF (Dnes IS NULL) THEN
    EXCEPTION TALBRECK_ERROR 'Chybí dnešní datum.';
  hranice = DATEADD(-Roku YEAR TO Dnes);
  /* A former member: the membership's last day has passed, or "Člen" is
     cleared without one (the day it was cleared, else the last change). */
  FOR SELECT c.ID, TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, '')), COALESCE(c.Clen_Do, k.Datum, CAST(c.Zmeneno AS DATE))
      FROM CL_CLEN c LEFT JOIN CL_CLENSTVI_KONEC k ON k.ID_Clen = c.ID
      WHERE IIF(c.Clen_Do IS NOT NULL, IIF(c.Clen_Do < :Dnes, 1, 0), IIF(COALESCE(c.Clen, 0) = 0, 1, 0)) = 1
        AND c.Prijmeni NOT STARTING WITH 'Anonymizováno #'
      ORDER BY c.Prijmeni COLLATE PXW_CSY, c.Jmeno COLLATE PXW_CSY, c.ID
      INTO :ID_Clen, :Jmeno, :Konec DO
  BEGIN
    Anonymizovat = 0;
    Duvod = NULL;
    IF (Konec IS NULL) THEN
      Duvod = 'Není známo, kdy členství skončilo.';
    ELSE IF (Konec > hranice) THEN
      Duvod = 'Členství skončilo ' || (SELECT Text FROM CL_DATUM_TEXT(:Konec)) || ', před méně než ' || Roku || ' lety.';
    IF (Duvod IS NULL) THEN
    BEGIN
      /* The last event taken part in or led counts as the end too. */
      posledni = NULL;
      SELECT MAX(COALESCE(a.Datum_Do, a.Datum_Od)) FROM AK_AKCE a
        WHERE a.ID_Clen_VedouciAkce = :ID_Clen
           OR EXISTS (SELECT 1 FROM AK_AKCE_UCAST u WHERE u.ID_Akce = a.ID AND u.ID_Clen = :ID_Clen)
        INTO :posledni;
      IF (posledni > hranice) THEN
        Duvod = 'Poslední akce s jeho účastí skončila ' || (SELECT Text FROM CL_DATUM_TEXT(:posledni)) || ', před méně než '
                || Roku || ' lety.';
    END
    IF (Duvod IS NULL) THEN
    BEGIN
      dluh = NULL;
      SELECT SUM(p.Castka - PR_UHRAZENO(p.ID))
        FROM PR_PREDPIS p
        WHERE COALESCE(p.Storno, 0) = 0
          AND (p.ID_Clen = :ID_Clen OR EXISTS (SELECT 1 FROM PR_POLOZKA i WHERE i.ID_Predpis = p.ID AND i.ID_Clen = :ID_Clen))
          AND p.Castka > PR_UHRAZENO(p.ID)
        INTO :dluh;
      IF (dluh > 0) THEN
        Duvod = 'Má otevřenou pohledávku ' || REPLACE(CAST(CAST(dluh AS NUMERIC(18,2)) AS VARCHAR(30)), '.', ',') || ' Kč.';
    END
    IF (Duvod IS NULL) THEN
    BEGIN
      /* A fee or its payment in a bookkeeping year not yet closed. */
      rok = NULL;
      SELECT MIN(r.ID) FROM PR_PREDPIS p
        JOIN PU_ROK r ON r.ID = EXTRACT(YEAR FROM p.Datum)
                      OR EXISTS (SELECT 1 FROM PR_PLATBA x WHERE x.ID_Predpis = p.ID AND EXTRACT(YEAR FROM x.Datum) = r.ID)
        WHERE COALESCE(r.Zamek, 0) = 0
          AND (p.ID_Clen = :ID_Clen OR EXISTS (SELECT 1 FROM PR_POLOZKA i WHERE i.ID_Predpis = p.ID AND i.ID_Clen = :ID_Clen))
        INTO :rok;
      IF (rok IS NOT NULL) THEN
        Duvod = 'Jeho příspěvek patří do účetního roku ' || rok || ', který není uzavřen.';
    END
    IF (Duvod IS NULL) THEN
    BEGIN
      Anonymizovat = 1;
      Duvod = 'Členství skončilo ' || (SELECT Text FROM CL_DATUM_TEXT(:Konec)) || '.';
    END
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE CL_CLEN_ANONYMIZUJ (ID_Clen INTEGER)
AS
DECLARE nazev VARCHAR(100);
DECLARE hodn INTEGER;
BEGIN
  nazev = 'Anonymizováno #' || ID_Clen;
  SELECT ID_Hodn FROM CL_CLEN WHERE ID = :ID_Clen INTO :hodn;
  /* The birth year and the sex stay for the statistics. */
  UPDATE CL_CLEN SET Prijmeni = :nazev, Jmeno = NULL, Prezdivka = NULL, RC = NULL,
      Narozen = IIF(Narozen IS NULL, NULL, DATEADD(-EXTRACT(YEARDAY FROM Narozen) DAY TO Narozen)),
      PrukazKCT = NULL, Ulice = NULL, CP = NULL, PSC = NULL, Mesto = NULL,
      Trvale_Ulice = NULL, Trvale_CP = NULL, Trvale_PSC = NULL, Trvale_Mesto = NULL,
      Telefon = NULL, Telefon2 = NULL, Mobil = NULL, Mail = NULL, Poznamka = NULL, Fotka = NULL, ID_Hodn = NULL,
      Konec_Duvod = NULL
    WHERE ID = :ID_Clen;
  IF (hodn IS NOT NULL) THEN
    DELETE FROM VL_HODN WHERE ID = :hodn AND NOT EXISTS (SELECT 1 FROM CL_CLEN c WHERE c.ID_Hodn = :hodn);
  /* Parents and contacts go; a fee they paid keeps its amount and its payer's new name. */
  UPDATE PR_PREDPIS SET Platce = :nazev, Email = NULL
    WHERE ID_Clen = :ID_Clen OR ID_Rodic IN (SELECT r.ID FROM CL_RODIC r WHERE r.ID_Clen = :ID_Clen);
  DELETE FROM CL_RODIC WHERE ID_Clen = :ID_Clen;
  UPDATE PR_ODESLANI SET Adresa = NULL WHERE ID_Predpis IN (SELECT p.ID FROM PR_PREDPIS p WHERE p.ID_Clen = :ID_Clen);
  UPDATE PR_POLOZKA SET Jmeno = :nazev WHERE ID_Clen = :ID_Clen;
  UPDATE PR_CLEN SET Duvod = NULL WHERE ID_Clen = :ID_Clen;
  UPDATE AK_AKCE_UCAST SET DisplayName = :nazev,
      DatumNarozeni = IIF(DatumNarozeni IS NULL, NULL, DATEADD(-EXTRACT(YEARDAY FROM DatumNarozeni) DAY TO DatumNarozeni))
    WHERE ID_Clen = :ID_Clen;
END^

CREATE OR ALTER PROCEDURE CL_ANONYMIZACE_RUN (Roku INTEGER, Dnes DATE, Cas TIMESTAMP)
RETURNS (ID INTEGER, Pocet INTEGER, Preskoceno INTEGER)
AS
DECLARE kdo INTEGER;
DECLARE ano SMALLINT;
BEGIN
  Pocet = 0;
  Preskoceno = 0;
  INSERT INTO CL_ANONYMIZACE (Cas, Roku) VALUES (COALESCE(:Cas, CURRENT_TIMESTAMP), :Roku) RETURNING ID INTO :ID;
  FOR SELECT ID_Clen, Anonymizovat FROM CL_ANONYMIZACE_NAVRH(:Roku, :Dnes) INTO :kdo, :ano DO
  BEGIN
    IF (ano = 1) THEN
    BEGIN
      EXECUTE PROCEDURE CL_CLEN_ANONYMIZUJ(:kdo);
      INSERT INTO CL_ANONYMIZACE_CLEN (ID_Anonymizace, ID_Clen) VALUES (:ID, :kdo);
      Pocet = Pocet + 1;
    END
    ELSE
      Preskoceno = Preskoceno + 1;
  END
  UPDATE CL_ANONYMIZACE SET Pocet = :Pocet, Preskoceno = :Preskoceno WHERE ID = :ID;
  SUSPEND;
END^

SET TERM ; ^
