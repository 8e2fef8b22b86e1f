/* Events: the club's events (trips, camps, meetings) with their participants,
   the participant counts per grant category and the photographs.

   Tables
     AK_KATEGORIEDOTACNI  grant categories with text IDs: dorost ("do 18 let"),
                      juniori ("19-26 let"), ostatni ("Ostatní"), vedouci
                      ("Vedoucí"); code list ordered by Poradi, built in.
     AK_AKCE          an event: DisplayName (name, 255), Misto (place, free
                      text), Datum_Od (first day), Datum_Do (last day, Null =
                      no end: the event lasts its first day), Poznamka (9999),
                      Fotky (folder of its photographs, 300),
                      ID_Clen_VedouciAkce (leader, a person of the register or
                      Null; set to Null when that person is deleted). Aktivni
                      stays 1: the tax records read the events as a code list
                      (ID, DisplayName of the active rows); an event is deleted
                      for real, with its participants, counts and photos.
     AK_AKCE_UCAST    a participant: ID_Akce, ID_KategorieDotacni (Null when
                      the person's category has no grant category), and either
                      ID_Clen (a person of the register: name and birth date are
                      read from the register) or DisplayName and DatumNarozeni
                      (anybody else). A person takes part in an event once.
                      A member deleted from the register stays a participant
                      of the events he attended, by the name and birth date
                      he had (trigger CL_CLEN_BD_UCAST), so past events keep
                      their participants, counts and grant categories.
     AK_AKCE_KATEGORIEDOTACNI  the participant counts typed by hand: at most one
                      row per event and grant category (Pocet). An event
                      without rows counts its participants.
     AK_FOTKY         a photograph of an event: DisplayName (description),
                      Cesta (the file, relative to the event's photo folder or
                      absolute, as the user's system wrote it), Poradi (order
                      1..n within the event, kept without gaps).

   Views
     AK_MISTO_VIEW    ID, DisplayName, Aktivni: the places of the events (the
                      place's text is its ID).
     AK_AKCE_ROK      ID, DisplayName, Aktivni: the years the events touch
                      (year of the first and of the last day).

   Procedures (arguments in order -> result columns)
     The period rule of every caller: an event falls into the period Od..Do_
     when it overlaps it: Datum_Od <= Do_ and coalesce(Datum_Do, Datum_Od) >= Od.
     A Null bound leaves that side open; a Null place means every place.

     ak_akce_all (Od, Do_, Misto_Akce) -> ID, DisplayName, Misto, Datum_Od,
                      Datum_Do, PocetUcastniku, ID_Clen_VedouciAkce,
                      clen_vedouciakce (the leader's name), Fotky
     AK_AKCE_DETAIL (Akce_ID) -> ID, DisplayName, Misto, Datum_Od, Datum_Do,
                      Poznamka, Fotky, ID_Clen_VedouciAkce, clen_vedouciakce,
                      PocetUcastniku
     ak_akce_new (DisplayName, Misto, Datum_Od, Datum_Do, Poznamka, Fotky,
                  ID_Clen_VedouciAkce) -> ID_Akce
     ak_akce_edit (ID, the same seven values)
                      Both refuse a missing first day, a last day before the
                      first and a leader who is not in the register.
     AK_AKCE_CANDEL (ID) -> Lze, Duvod: whether an event may be deleted.
                      The tax records and the bookkeeping take it over in their
                      own scripts (CREATE OR ALTER with the same arguments and
                      columns) and refuse an event that their journal lines,
                      documents or contracts refer to.
     ak_akce_del (ID): refuses what AK_AKCE_CANDEL refuses (TALBRECK_WARNING);
                      a Null ID is nothing to do.
     AK_Akce_Ucast_ALL (Akce_ID, Ucast_ID) -> ID, ID_Akce, ID_Clen,
                      DatumNarozeni, DisplayName, ID_KategorieDotacni,
                      KategorieDotacni, Pohlavi: the participants of an event
                      (one participant when Ucast_ID is given), by name.
     AK_AKCE_UCAST_NEW (ID_Akce, ID_KategorieDotacni, ID_Clen, DatumNarozeni,
                      DisplayName) -> ID; an empty category text is Null.
     AK_AKCE_UCAST_EDIT (ID, ID_Akce, ID_KategorieDotacni, ID_Clen,
                      DatumNarozeni, DisplayName)
     AK_AKCE_UCAST_DEL (ID): a participant already gone is nothing to do.
     AK_Akce_Ucast_Ostatni (Akce_ID) -> ID, DisplayName, Pohlavi: the people of
                      the register who are not participants of the event yet.
     AK_KATEGORIEDOTACNI_ALL -> ID, DisplayName
     AK_AKCE_KATEGORIEDOTACNI_ALL (Akce_ID) -> ID, ID_KATEGORIEDOTACNI, Pocet
     AK_AKCE_KATEGORIEDOTACNI_NEW (ID_Akce, ID_KategorieDotacni, Pocet) -> ID:
                      when the event has a row of that category already, that
                      row takes the count (never a second row).
     AK_AKCE_KATEGORIEDOTACNI_EDIT (ID, Pocet)
     AK_AKCE_KATEGORIEDOTACNI_DEL (ID)
     AK_KATEGORIEDOTACNI_ALL_AKCE (Akce_ID) -> ID, DisplayName, Pocet, Rucne:
                      the counts of every grant category for printing: the
                      typed ones when the event has any (Rucne 1), else the
                      numbers of participants (Rucne 0).
     ak_fotky_all (Akce_ID) -> ID, DisplayName, Cesta, Poradi, in their order
     ak_fotky_detail (Fotka_ID) -> ID, ID_Akce, DisplayName, Cesta, Poradi
     ak_fotky_count (Akce_ID) -> Pocet
     ak_fotky_new (ID_Akce, Pozice, DisplayName, Cesta): the photo goes after
                      the event's last one (Pozice, the place within the batch
                      added together, follows from the order of the calls).
     ak_fotky_edit (ID, DisplayName, Cesta)
     ak_fotky_del (ID): the photo leaves the order, the others close up; the
                      file itself stays on the disk.
     ak_fotky_poradi (ID_Presun, ID_Cil): the photo moved takes the target's
                      place; the photos between move by one.
     AK_Akce_CLEN (Clen_ID, Od, Do_, Misto_Akce) -> ID, DisplayName, Misto,
                      Datum_Od: the events of a person (every event with
                      participants when Clen_ID is Null) in the period at the
                      place; replaces the members' stub. */

CREATE TABLE AK_KATEGORIEDOTACNI (
  ID VARCHAR(20) NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL,
  Poradi INTEGER
);

CREATE TABLE AK_AKCE (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_TEXT,
  Misto D_NAME,
  Datum_Od DATE NOT NULL,
  Datum_Do DATE,
  Poznamka VARCHAR(9999),
  Fotky VARCHAR(300),
  ID_Clen_VedouciAkce INTEGER REFERENCES CL_CLEN (ID) ON DELETE SET NULL,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL,
  Zmeneno TIMESTAMP
);

CREATE GENERATOR GEN_AK_AKCE_ID;

CREATE INDEX AK_AKCE_DATUM_OD ON AK_AKCE (Datum_Od);
CREATE INDEX AK_AKCE_KONEC ON AK_AKCE COMPUTED BY (COALESCE(Datum_Do, Datum_Od));

CREATE TABLE AK_AKCE_UCAST (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Akce INTEGER NOT NULL REFERENCES AK_AKCE (ID) ON DELETE CASCADE,
  ID_Clen INTEGER REFERENCES CL_CLEN (ID) ON DELETE SET NULL,
  DatumNarozeni DATE,
  DisplayName D_NAME,
  ID_KategorieDotacni VARCHAR(20) REFERENCES AK_KATEGORIEDOTACNI (ID),
  CONSTRAINT AK_AKCE_UCAST_CLEN UNIQUE (ID_Akce, ID_Clen)
);

CREATE GENERATOR GEN_AK_AKCE_UCAST_ID;

CREATE TABLE AK_AKCE_KATEGORIEDOTACNI (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Akce INTEGER NOT NULL REFERENCES AK_AKCE (ID) ON DELETE CASCADE,
  ID_KategorieDotacni VARCHAR(20) NOT NULL REFERENCES AK_KATEGORIEDOTACNI (ID),
  Pocet INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT AK_AKCE_KATDOT_JEDNOU UNIQUE (ID_Akce, ID_KategorieDotacni)
);

CREATE GENERATOR GEN_AK_AKCE_KATEGORIEDOTACNI_ID;

CREATE TABLE AK_FOTKY (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Akce INTEGER NOT NULL REFERENCES AK_AKCE (ID) ON DELETE CASCADE,
  DisplayName D_TEXT,
  Cesta VARCHAR(1000),
  Poradi INTEGER
);

CREATE GENERATOR GEN_AK_FOTKY_ID;

CREATE INDEX AK_FOTKY_PORADI ON AK_FOTKY (ID_Akce, Poradi);

CREATE VIEW AK_MISTO_VIEW (ID, DisplayName, Aktivni) AS
  SELECT DISTINCT Misto, Misto, 1 FROM AK_AKCE WHERE TRIM(COALESCE(Misto, '')) <> '';

CREATE VIEW AK_AKCE_ROK (ID, DisplayName, Aktivni) AS
  SELECT EXTRACT(YEAR FROM Datum_Od), CAST(EXTRACT(YEAR FROM Datum_Od) AS VARCHAR(4)), 1 FROM AK_AKCE
  UNION
  SELECT EXTRACT(YEAR FROM Datum_Do), CAST(EXTRACT(YEAR FROM Datum_Do) AS VARCHAR(4)), 1 FROM AK_AKCE
  WHERE Datum_Do IS NOT NULL;

SET TERM ^ ;

CREATE TRIGGER AK_AKCE_BI FOR AK_AKCE ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_AK_AKCE_ID, 1);
END^

CREATE TRIGGER AK_AKCE_UCAST_BI FOR AK_AKCE_UCAST ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_AK_AKCE_UCAST_ID, 1);
END^

/* A member leaving the register stays a participant of his events as
   somebody outside it, by the name and birth date he had. */
CREATE TRIGGER CL_CLEN_BD_UCAST FOR CL_CLEN ACTIVE BEFORE DELETE POSITION 0 AS
BEGIN
  UPDATE AK_AKCE_UCAST
    SET DisplayName = COALESCE(NULLIF(TRIM(DisplayName), ''), TRIM(OLD.Prijmeni || ' ' || COALESCE(OLD.Jmeno, ''))),
        DatumNarozeni = COALESCE(DatumNarozeni, OLD.Narozen),
        ID_Clen = NULL
    WHERE ID_Clen = OLD.ID;
END^

CREATE TRIGGER AK_AKCE_KATEGORIEDOTACNI_BI FOR AK_AKCE_KATEGORIEDOTACNI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_AK_AKCE_KATEGORIEDOTACNI_ID, 1);
END^

CREATE TRIGGER AK_FOTKY_BI FOR AK_FOTKY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_AK_FOTKY_ID, 1);
END^

/* The events of a period at a place, by the one period rule. */
CREATE OR ALTER PROCEDURE ak_akce_all (Od DATE, Do_ DATE, Misto_Akce VARCHAR(100))
RETURNS (ID INTEGER, DisplayName VARCHAR(255), Misto VARCHAR(100), Datum_Od DATE, Datum_Do DATE,
         PocetUcastniku INTEGER, ID_Clen_VedouciAkce INTEGER, clen_vedouciakce VARCHAR(201), Fotky VARCHAR(300))
AS
BEGIN
  FOR SELECT a.ID, a.DisplayName, a.Misto, a.Datum_Od, a.Datum_Do,
             (SELECT COUNT(*) FROM AK_AKCE_UCAST u WHERE u.ID_Akce = a.ID),
             a.ID_Clen_VedouciAkce, TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, '')), a.Fotky
      FROM AK_AKCE a
        LEFT JOIN CL_CLEN c ON c.ID = a.ID_Clen_VedouciAkce
      WHERE a.Aktivni = 1
        AND (:Do_ IS NULL OR a.Datum_Od <= :Do_)
        AND (:Od IS NULL OR COALESCE(a.Datum_Do, a.Datum_Od) >= :Od)
        AND (:Misto_Akce IS NULL OR a.Misto = :Misto_Akce)
      INTO :ID, :DisplayName, :Misto, :Datum_Od, :Datum_Do, :PocetUcastniku, :ID_Clen_VedouciAkce,
           :clen_vedouciakce, :Fotky DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE AK_AKCE_DETAIL (Akce_ID INTEGER)
RETURNS (ID INTEGER, DisplayName VARCHAR(255), Misto VARCHAR(100), Datum_Od DATE, Datum_Do DATE,
         Poznamka VARCHAR(9999), Fotky VARCHAR(300), ID_Clen_VedouciAkce INTEGER, clen_vedouciakce VARCHAR(201),
         PocetUcastniku INTEGER)
AS
BEGIN
  FOR SELECT a.ID, a.DisplayName, a.Misto, a.Datum_Od, a.Datum_Do, a.Poznamka, a.Fotky, a.ID_Clen_VedouciAkce,
             TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, '')),
             (SELECT COUNT(*) FROM AK_AKCE_UCAST u WHERE u.ID_Akce = a.ID)
      FROM AK_AKCE a
        LEFT JOIN CL_CLEN c ON c.ID = a.ID_Clen_VedouciAkce
      WHERE a.ID = :Akce_ID
      INTO :ID, :DisplayName, :Misto, :Datum_Od, :Datum_Do, :Poznamka, :Fotky, :ID_Clen_VedouciAkce,
           :clen_vedouciakce, :PocetUcastniku DO
    SUSPEND;
END^

/* The checks every stored event passes. */
CREATE OR ALTER PROCEDURE AK_AKCE_KONTROLA (Datum_Od DATE, Datum_Do DATE, ID_Clen_VedouciAkce INTEGER)
AS
BEGIN
  IF (Datum_Od IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte první den akce.';
  IF (Datum_Do < Datum_Od) THEN
    EXCEPTION TALBRECK_WARNING 'Konec akce nesmí být před jejím začátkem.';
  IF (ID_Clen_VedouciAkce IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CL_CLEN WHERE ID = :ID_Clen_VedouciAkce)) THEN
    EXCEPTION TALBRECK_WARNING 'Vedoucí akce není v evidenci.';
END^

CREATE OR ALTER PROCEDURE ak_akce_new (DisplayName VARCHAR(255), Misto VARCHAR(100), Datum_Od DATE, Datum_Do DATE,
  Poznamka VARCHAR(9999), Fotky VARCHAR(300), ID_Clen_VedouciAkce INTEGER)
RETURNS (ID_Akce INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE AK_AKCE_KONTROLA(:Datum_Od, :Datum_Do, :ID_Clen_VedouciAkce);
  ID_Akce = GEN_ID(GEN_AK_AKCE_ID, 1);
  INSERT INTO AK_AKCE (ID, DisplayName, Misto, Datum_Od, Datum_Do, Poznamka, Fotky, ID_Clen_VedouciAkce, Aktivni, Zmeneno)
    VALUES (:ID_Akce, :DisplayName, TRIM(:Misto), :Datum_Od, :Datum_Do, :Poznamka, :Fotky, :ID_Clen_VedouciAkce, 1,
            CURRENT_TIMESTAMP);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE ak_akce_edit (ID INTEGER, DisplayName VARCHAR(255), Misto VARCHAR(100), Datum_Od DATE,
  Datum_Do DATE, Poznamka VARCHAR(9999), Fotky VARCHAR(300), ID_Clen_VedouciAkce INTEGER)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM AK_AKCE WHERE ID = :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Akce již v evidenci není.';
  EXECUTE PROCEDURE AK_AKCE_KONTROLA(:Datum_Od, :Datum_Do, :ID_Clen_VedouciAkce);
  UPDATE AK_AKCE SET DisplayName = :DisplayName, Misto = TRIM(:Misto), Datum_Od = :Datum_Od, Datum_Do = :Datum_Do,
    Poznamka = :Poznamka, Fotky = :Fotky, ID_Clen_VedouciAkce = :ID_Clen_VedouciAkce, Zmeneno = CURRENT_TIMESTAMP
  WHERE ID = :ID;
END^

/* Whether an event may be deleted. The tax records and the bookkeeping
   extend it: an event their rows refer to is not deleted. */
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
  SUSPEND;
END^

/* Deletes an event with its participants, counts and photo rows. */
CREATE OR ALTER PROCEDURE ak_akce_del (ID INTEGER)
AS
DECLARE VARIABLE lze SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
BEGIN
  IF (ID IS NULL) THEN EXIT;
  SELECT Lze, Duvod FROM AK_AKCE_CANDEL(:ID) INTO :lze, :duvod;
  IF (lze = 0) THEN
    EXCEPTION TALBRECK_WARNING duvod;
  DELETE FROM AK_AKCE WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE AK_KATEGORIEDOTACNI_ALL
RETURNS (ID VARCHAR(20), DisplayName VARCHAR(100))
AS
BEGIN
  FOR SELECT ID, DisplayName FROM AK_KATEGORIEDOTACNI WHERE Aktivni = 1 ORDER BY Poradi
      INTO :ID, :DisplayName DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE AK_Akce_Ucast_ALL (Akce_ID INTEGER, Ucast_ID INTEGER)
RETURNS (ID INTEGER, ID_Akce INTEGER, ID_Clen INTEGER, DatumNarozeni DATE, DisplayName VARCHAR(201),
         ID_KategorieDotacni VARCHAR(20), KategorieDotacni VARCHAR(100), Pohlavi VARCHAR(10))
AS
BEGIN
  FOR SELECT u.ID, u.ID_Akce, u.ID_Clen,
             IIF(u.ID_Clen IS NULL, u.DatumNarozeni, c.Narozen),
             IIF(u.ID_Clen IS NULL, u.DisplayName, TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, ''))),
             u.ID_KategorieDotacni, k.DisplayName, DECODE(c.Pohlavi, 'M', 'mužské', 'Z', 'ženské')
      FROM AK_AKCE_UCAST u
        LEFT JOIN CL_CLEN c ON c.ID = u.ID_Clen
        LEFT JOIN AK_KATEGORIEDOTACNI k ON k.ID = u.ID_KategorieDotacni
      WHERE u.ID_Akce = :Akce_ID AND (:Ucast_ID IS NULL OR u.ID = :Ucast_ID)
      INTO :ID, :ID_Akce, :ID_Clen, :DatumNarozeni, :DisplayName, :ID_KategorieDotacni, :KategorieDotacni, :Pohlavi DO
    SUSPEND;
END^

/* The checks every stored participant passes. */
CREATE OR ALTER PROCEDURE AK_AKCE_UCAST_KONTROLA (ID INTEGER, ID_Akce INTEGER, ID_Clen INTEGER)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM AK_AKCE WHERE ID = :ID_Akce)) THEN
    EXCEPTION TALBRECK_WARNING 'Akce již v evidenci není.';
  IF (ID_Clen IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CL_CLEN WHERE ID = :ID_Clen)) THEN
    EXCEPTION TALBRECK_WARNING 'Účastník akce není v evidenci.';
  IF (ID_Clen IS NOT NULL AND EXISTS (SELECT 1 FROM AK_AKCE_UCAST
                                      WHERE ID_Akce = :ID_Akce AND ID_Clen = :ID_Clen AND ID IS DISTINCT FROM :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Člen je již zadán mezi účastníky této akce.';
END^

CREATE OR ALTER PROCEDURE AK_AKCE_UCAST_NEW (ID_Akce INTEGER, ID_KategorieDotacni VARCHAR(20), ID_Clen INTEGER,
  DatumNarozeni DATE, DisplayName VARCHAR(100))
RETURNS (ID INTEGER)
AS
BEGIN
  EXECUTE PROCEDURE AK_AKCE_UCAST_KONTROLA(NULL, :ID_Akce, :ID_Clen);
  ID = GEN_ID(GEN_AK_AKCE_UCAST_ID, 1);
  INSERT INTO AK_AKCE_UCAST (ID, ID_Akce, ID_Clen, DatumNarozeni, DisplayName, ID_KategorieDotacni)
    VALUES (:ID, :ID_Akce, :ID_Clen, IIF(:ID_Clen IS NULL, :DatumNarozeni, NULL), IIF(:ID_Clen IS NULL, :DisplayName, NULL),
            NULLIF(:ID_KategorieDotacni, ''));
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE AK_AKCE_UCAST_EDIT (ID INTEGER, ID_Akce INTEGER, ID_KategorieDotacni VARCHAR(20), ID_Clen INTEGER,
  DatumNarozeni DATE, DisplayName VARCHAR(100))
AS
BEGIN
  EXECUTE PROCEDURE AK_AKCE_UCAST_KONTROLA(:ID, :ID_Akce, :ID_Clen);
  UPDATE AK_AKCE_UCAST SET ID_Akce = :ID_Akce, ID_Clen = :ID_Clen,
    DatumNarozeni = IIF(:ID_Clen IS NULL, :DatumNarozeni, NULL), DisplayName = IIF(:ID_Clen IS NULL, :DisplayName, NULL),
    ID_KategorieDotacni = NULLIF(:ID_KategorieDotacni, '')
  WHERE ID = :ID;
END^

/* A participant already deleted is nothing to do. */
CREATE OR ALTER PROCEDURE AK_AKCE_UCAST_DEL (ID INTEGER)
AS
BEGIN
  DELETE FROM AK_AKCE_UCAST WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE AK_Akce_Ucast_Ostatni (Akce_ID INTEGER)
RETURNS (ID INTEGER, DisplayName VARCHAR(201), Pohlavi VARCHAR(10))
AS
BEGIN
  FOR SELECT c.ID, TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, '')), DECODE(c.Pohlavi, 'M', 'mužské', 'Z', 'ženské')
      FROM CL_CLEN c
      WHERE NOT EXISTS (SELECT 1 FROM AK_AKCE_UCAST u WHERE u.ID_Akce = :Akce_ID AND u.ID_Clen = c.ID)
      ORDER BY c.Prijmeni COLLATE PXW_CSY, c.Jmeno COLLATE PXW_CSY
      INTO :ID, :DisplayName, :Pohlavi DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE AK_AKCE_KATEGORIEDOTACNI_ALL (Akce_ID INTEGER)
RETURNS (ID INTEGER, ID_KATEGORIEDOTACNI VARCHAR(20), Pocet INTEGER)
AS
BEGIN
  FOR SELECT r.ID, r.ID_KategorieDotacni, r.Pocet
      FROM AK_AKCE_KATEGORIEDOTACNI r
        JOIN AK_KATEGORIEDOTACNI k ON k.ID = r.ID_KategorieDotacni
      WHERE r.ID_Akce = :Akce_ID
      ORDER BY k.Poradi
      INTO :ID, :ID_KATEGORIEDOTACNI, :Pocet DO
    SUSPEND;
END^

/* A second row of the same category is never made: the one there takes the count. */
CREATE OR ALTER PROCEDURE AK_AKCE_KATEGORIEDOTACNI_NEW (ID_Akce INTEGER, ID_KategorieDotacni VARCHAR(20), Pocet INTEGER)
RETURNS (ID INTEGER)
AS
BEGIN
  IF (COALESCE(Pocet, 0) < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Počet účastníků nesmí být záporný.';
  ID = NULL;
  SELECT ID FROM AK_AKCE_KATEGORIEDOTACNI WHERE ID_Akce = :ID_Akce AND ID_KategorieDotacni = :ID_KategorieDotacni INTO :ID;
  IF (ID IS NULL) THEN
  BEGIN
    ID = GEN_ID(GEN_AK_AKCE_KATEGORIEDOTACNI_ID, 1);
    INSERT INTO AK_AKCE_KATEGORIEDOTACNI (ID, ID_Akce, ID_KategorieDotacni, Pocet)
      VALUES (:ID, :ID_Akce, :ID_KategorieDotacni, COALESCE(:Pocet, 0));
  END
  ELSE
    UPDATE AK_AKCE_KATEGORIEDOTACNI SET Pocet = COALESCE(:Pocet, 0) WHERE ID = :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE AK_AKCE_KATEGORIEDOTACNI_EDIT (ID INTEGER, Pocet INTEGER)
AS
BEGIN
  IF (COALESCE(Pocet, 0) < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Počet účastníků nesmí být záporný.';
  UPDATE AK_AKCE_KATEGORIEDOTACNI SET Pocet = COALESCE(:Pocet, 0) WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE AK_AKCE_KATEGORIEDOTACNI_DEL (ID INTEGER)
AS
BEGIN
  DELETE FROM AK_AKCE_KATEGORIEDOTACNI WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE AK_KATEGORIEDOTACNI_ALL_AKCE (Akce_ID INTEGER)
RETURNS (ID VARCHAR(20), DisplayName VARCHAR(100), Pocet INTEGER, Rucne SMALLINT)
AS
BEGIN
  Rucne = IIF(EXISTS (SELECT 1 FROM AK_AKCE_KATEGORIEDOTACNI WHERE ID_Akce = :Akce_ID), 1, 0);
  FOR SELECT k.ID, k.DisplayName FROM AK_KATEGORIEDOTACNI k WHERE k.Aktivni = 1 ORDER BY k.Poradi
      INTO :ID, :DisplayName DO
  BEGIN
    IF (Rucne = 1) THEN
    BEGIN
      Pocet = 0;
      SELECT Pocet FROM AK_AKCE_KATEGORIEDOTACNI WHERE ID_Akce = :Akce_ID AND ID_KategorieDotacni = :ID INTO :Pocet;
    END
    ELSE
      SELECT COUNT(*) FROM AK_AKCE_UCAST WHERE ID_Akce = :Akce_ID AND ID_KategorieDotacni = :ID INTO :Pocet;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE ak_fotky_all (Akce_ID INTEGER)
RETURNS (ID INTEGER, DisplayName VARCHAR(255), Cesta VARCHAR(1000), Poradi INTEGER)
AS
BEGIN
  FOR SELECT ID, DisplayName, Cesta, Poradi FROM AK_FOTKY WHERE ID_Akce = :Akce_ID ORDER BY Poradi, ID
      INTO :ID, :DisplayName, :Cesta, :Poradi DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE ak_fotky_detail (Fotka_ID INTEGER)
RETURNS (ID INTEGER, ID_Akce INTEGER, DisplayName VARCHAR(255), Cesta VARCHAR(1000), Poradi INTEGER)
AS
BEGIN
  FOR SELECT ID, ID_Akce, DisplayName, Cesta, Poradi FROM AK_FOTKY WHERE ID = :Fotka_ID
      INTO :ID, :ID_Akce, :DisplayName, :Cesta, :Poradi DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE ak_fotky_count (Akce_ID INTEGER)
RETURNS (Pocet INTEGER)
AS
BEGIN
  SELECT COUNT(*) FROM AK_FOTKY WHERE ID_Akce = :Akce_ID INTO :Pocet;
  SUSPEND;
END^

/* The order 1..n of an event's photos, without gaps or ties. */
CREATE OR ALTER PROCEDURE AK_FOTKY_PRECISLUJ (Akce_ID INTEGER)
AS
DECLARE VARIABLE id INTEGER;
DECLARE VARIABLE n INTEGER = 0;
BEGIN
  FOR SELECT ID FROM AK_FOTKY WHERE ID_Akce = :Akce_ID ORDER BY Poradi, ID INTO :id DO
  BEGIN
    n = n + 1;
    UPDATE AK_FOTKY SET Poradi = :n WHERE ID = :id AND Poradi IS DISTINCT FROM :n;
  END
END^

CREATE OR ALTER PROCEDURE ak_fotky_new (ID_Akce INTEGER, Pozice INTEGER, DisplayName VARCHAR(255), Cesta VARCHAR(1000))
AS
DECLARE VARIABLE posledni INTEGER;
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM AK_AKCE WHERE ID = :ID_Akce)) THEN
    EXCEPTION TALBRECK_WARNING 'Akce již v evidenci není.';
  IF (TRIM(COALESCE(Cesta, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte soubor fotografie.';
  SELECT MAX(Poradi) FROM AK_FOTKY WHERE ID_Akce = :ID_Akce INTO :posledni;
  INSERT INTO AK_FOTKY (ID_Akce, DisplayName, Cesta, Poradi) VALUES (:ID_Akce, :DisplayName, :Cesta, COALESCE(:posledni, 0) + 1);
END^

CREATE OR ALTER PROCEDURE ak_fotky_edit (ID INTEGER, DisplayName VARCHAR(255), Cesta VARCHAR(1000))
AS
BEGIN
  IF (TRIM(COALESCE(Cesta, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte soubor fotografie.';
  UPDATE AK_FOTKY SET DisplayName = :DisplayName, Cesta = :Cesta WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE ak_fotky_del (ID INTEGER)
AS
DECLARE VARIABLE akce INTEGER;
BEGIN
  IF (ID IS NULL) THEN EXIT;
  SELECT ID_Akce FROM AK_FOTKY WHERE ID = :ID INTO :akce;
  IF (akce IS NULL) THEN EXIT;
  DELETE FROM AK_FOTKY WHERE ID = :ID;
  EXECUTE PROCEDURE AK_FOTKY_PRECISLUJ(:akce);
END^

/* The photo moved takes the target's place: moved down, the photos after it
   up to the target move up by one; moved up, those from the target on move
   down by one. Photos of two events are never mixed. */
CREATE OR ALTER PROCEDURE ak_fotky_poradi (ID_Presun INTEGER, ID_Cil INTEGER)
AS
DECLARE VARIABLE akce INTEGER;
DECLARE VARIABLE akce_cil INTEGER;
DECLARE VARIABLE odkud INTEGER;
DECLARE VARIABLE kam INTEGER;
BEGIN
  IF (ID_Presun IS NULL OR ID_Cil IS NULL OR ID_Presun = ID_Cil) THEN EXIT;
  SELECT ID_Akce FROM AK_FOTKY WHERE ID = :ID_Presun INTO :akce;
  SELECT ID_Akce FROM AK_FOTKY WHERE ID = :ID_Cil INTO :akce_cil;
  IF (akce IS NULL OR akce_cil IS DISTINCT FROM akce) THEN EXIT;
  EXECUTE PROCEDURE AK_FOTKY_PRECISLUJ(:akce);
  SELECT Poradi FROM AK_FOTKY WHERE ID = :ID_Presun INTO :odkud;
  SELECT Poradi FROM AK_FOTKY WHERE ID = :ID_Cil INTO :kam;
  IF (odkud < kam) THEN
    UPDATE AK_FOTKY SET Poradi = Poradi - 1 WHERE ID_Akce = :akce AND Poradi > :odkud AND Poradi <= :kam;
  ELSE
    UPDATE AK_FOTKY SET Poradi = Poradi + 1 WHERE ID_Akce = :akce AND Poradi >= :kam AND Poradi < :odkud;
  UPDATE AK_FOTKY SET Poradi = :kam WHERE ID = :ID_Presun;
END^

/* The events of a person (every event with participants for a Null person)
   in the period at the place, by the one period rule. */
CREATE OR ALTER PROCEDURE AK_Akce_CLEN (Clen_ID INTEGER, Od DATE, Do_ DATE, Misto_Akce VARCHAR(100))
RETURNS (ID INTEGER, DisplayName VARCHAR(100), Misto VARCHAR(100), Datum_Od DATE)
AS
BEGIN
  FOR SELECT a.ID, SUBSTRING(a.DisplayName FROM 1 FOR 100), a.Misto, a.Datum_Od
      FROM AK_AKCE a
      WHERE a.Aktivni = 1
        AND EXISTS (SELECT 1 FROM AK_AKCE_UCAST u WHERE u.ID_Akce = a.ID AND (:Clen_ID IS NULL OR u.ID_Clen = :Clen_ID))
        AND (:Do_ IS NULL OR a.Datum_Od <= :Do_)
        AND (:Od IS NULL OR COALESCE(a.Datum_Do, a.Datum_Od) >= :Od)
        AND (:Misto_Akce IS NULL OR a.Misto = :Misto_Akce)
      ORDER BY a.Datum_Od DESC, a.ID
      INTO :ID, :DisplayName, :Misto, :Datum_Od DO
    SUSPEND;
END^

SET TERM ; ^

INSERT INTO AK_KATEGORIEDOTACNI (ID, DisplayName, Aktivni, System, Poradi) VALUES ('dorost', 'do 18 let', 1, 1, 1);
INSERT INTO AK_KATEGORIEDOTACNI (ID, DisplayName, Aktivni, System, Poradi) VALUES ('juniori', '19-26 let', 1, 1, 2);
INSERT INTO AK_KATEGORIEDOTACNI (ID, DisplayName, Aktivni, System, Poradi) VALUES ('ostatni', 'Ostatní', 1, 1, 3);
INSERT INTO AK_KATEGORIEDOTACNI (ID, DisplayName, Aktivni, System, Poradi) VALUES ('vedouci', 'Vedoucí', 1, 1, 4);

/* The events' system reports; the templates are in data/report. */
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmAkceDetail', 'Karta akce');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmAkceDetail', 'Karta akce', 'ZUNO', 'Údaje akce, počty podle kategorií a seznam účastníků.', 'ak_karta.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmAkceDetail', 'Prezenční listina', 'ZUNO', 'Účastníci akce s místem pro podpis.', 'ak_prezence.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmAkce', 'Akce');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmAkce', 'Seznam akcí', 'ZUNO', 'Vybrané akce s místem, daty, vedoucím a počtem účastníků.', 'ak_seznam.zrs', 1);

SET TERM ^ ;

/* The member list's event filter: the event's participants from the register. */
CREATE OR ALTER PROCEDURE CL_AKCE_UCASTNIK (Akce_ID INTEGER, Clen_ID INTEGER)
RETURNS (Ucast SMALLINT)
AS
BEGIN
  Ucast = IIF(EXISTS (SELECT 1 FROM AK_AKCE_UCAST WHERE ID_Akce = :Akce_ID AND ID_Clen = :Clen_ID), 1, 0);
  SUSPEND;
END^

SET TERM ; ^
