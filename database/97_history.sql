/* The books' history: every change of the records that prove the club's
   money and its members' data is written by the database itself, so no path
   of the program or around it escapes; and the seal of a closed year, which
   shows whatever changed in the year since its closing.

   Tables
     OD_HISTORIE      the change log: when (Kdy), who (Uzivatel: the system's
                      user the program tells its connection, null for a
                      change made around the program, whose process is then
                      in Proces; Uzivatel_DB: the database's user), which
                      record (Tabulka, ID_Zaznam, Druh the kind shown,
                      Zaznam its number or name), Operace I (new), U
                      (changed), D (deleted) and Zmeny, a line "field: old
                      -> new" per changed field (a new or deleted record
                      lists its values). Klic ("PD_DOKLAD:12", "CL_CLEN:7")
                      groups a record with its parts: a document's lines,
                      payments and the receivable's payments are under their
                      document's key; a payment is written a second time
                      under the paying document's key (Kopie = 1, left out
                      of the whole log; Klic2 names the other document).
                      The log has no index, not even a primary key: every
                      save of the program commits its own pages, and each
                      index of the log would add its page to every commit
                      (the log's cost is held within a tenth of a document's
                      save and of a member's import); the rare reading of
                      the log reads it whole. IDs follow time. Zmeny keeps
                      at most 4 000 characters, each value at most 200.
                      The log refuses any change or
                      deletion; only the anonymisation of a member blanks
                      the member's personal values.
                      Logged: PD_DOKLAD, PD_RADEK, PU_DOKLAD, PU_DENIK,
                      PU_UHRADA, PR_PREDPIS, PR_PLATBA, CL_CLEN, CL_SOUHLAS (under
                      its member's key), OD_Nastaveni
                      (triggers <table>_HIST, written by
                      tools/mkhistory/mkhistory.py from its list of tables
                      and fields; fields that other fields derive, such as
                      a row's number, are not followed).
     OD_PECET         the seal of a closed year of one book (Kniha 'PD' or
                      'PU'): the count of records and the last hash of the
                      chain, written by the program at the closing.
     OD_PECET_ZAZNAM  the sealed records in their order: table, ID, the
                      record's name and its SHA-256 hash; the chain is
                      hash(previous chain hash + record hash).
                      A year's reopening drops its seal (triggers
                      PD_ROK_PECET, PU_ROK_PECET).

   Procedures (arguments in order -> result columns)
     OD_HISTORIE_ALL (Od, Do_, Druh, Uzivatel, Text, Klic) -> ID, Kdy,
                      Uzivatel, Uzivatel_DB, Proces, Druh, Operace, Akce,
                      Zaznam, Zmeny, Tabulka, ID_Zaznam: the log, the latest
                      first; nulls mean no filter; Text is a part of the
                      record's name or of its changes; Klic a record with
                      its parts; Uzivatel '-' the changes made around the
                      program.
     OD_HISTORIE_DRUHY -> Druh; OD_HISTORIE_UZIVATELE -> Uzivatel: what the
                      filters offer.
     OD_HISTORIE_ANONYMIZUJ (Clen_ID): the member's logged values blanked.
     OD_PECET_NEW (Kniha, Rok, Pocet, Otisk): the seal of a year, written
                      anew (a previous one goes); refused for an open year.
     OD_PECET_ZAZNAM_NEW (Kniha, Rok, Poradi, Tabulka, ID_Zaznam, Popis,
                      Otisk): one sealed record.
     OD_PECET_ALL -> Kniha, Rok, Kdy, Pocet, Otisk, Zamek: the seals and
                      the closed years without one.
     OD_PECET_ZAZNAM_ALL (Kniha, Rok) -> Poradi, Tabulka, ID_Zaznam, Popis,
                      Otisk: a seal's records in order. */

CREATE TABLE OD_HISTORIE (
  ID BIGINT NOT NULL,
  Kdy TIMESTAMP NOT NULL,
  Uzivatel VARCHAR(100),
  Uzivatel_DB VARCHAR(63),
  Proces VARCHAR(255),
  Tabulka VARCHAR(31) NOT NULL,
  Druh VARCHAR(30) NOT NULL,
  Operace CHAR(1) NOT NULL,
  ID_Zaznam INTEGER,
  Klic VARCHAR(80),
  Klic2 VARCHAR(80),
  Zaznam VARCHAR(200),
  Zmeny VARCHAR(4000),
  Kopie SMALLINT
);

CREATE GENERATOR GEN_OD_HISTORIE_ID;

CREATE TABLE OD_PECET (
  Kniha VARCHAR(2) NOT NULL,
  Rok INTEGER NOT NULL,
  Kdy TIMESTAMP NOT NULL,
  Pocet INTEGER NOT NULL,
  Otisk VARCHAR(64) NOT NULL,
  PRIMARY KEY (Kniha, Rok)
);

CREATE TABLE OD_PECET_ZAZNAM (
  Kniha VARCHAR(2) NOT NULL,
  Rok INTEGER NOT NULL,
  Poradi INTEGER NOT NULL,
  Tabulka VARCHAR(31) NOT NULL,
  ID_Zaznam INTEGER NOT NULL,
  Popis VARCHAR(200),
  Otisk VARCHAR(64) NOT NULL,
  PRIMARY KEY (Kniha, Rok, Poradi)
);

SET TERM ^ ;

/* The log is written, never rewritten: only the anonymisation of a member
   may blank what the log holds of the member. */
CREATE TRIGGER OD_HISTORIE_BUD FOR OD_HISTORIE ACTIVE BEFORE UPDATE OR DELETE POSITION 0 AS
BEGIN
  IF (DELETING OR RDB$GET_CONTEXT('USER_TRANSACTION', 'OD_HISTORIE_ANONYMIZACE') IS DISTINCT FROM OLD.Klic) THEN
    EXCEPTION TALBRECK_ERROR 'Historii změn nelze měnit ani mazat.';
END^

/* BEGIN generated triggers (tools/mkhistory/mkhistory.py writes them) */

CREATE OR ALTER TRIGGER PD_DOKLAD_HIST FOR PD_DOKLAD ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.ID_Rok IS DISTINCT FROM OLD.ID_Rok) THEN
      z = z || 'Rok: ' || COALESCE(CAST(OLD.ID_Rok AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.ID_Rok AS VARCHAR(40)), '') || n;
    IF (NEW.ID_Rada IS DISTINCT FROM OLD.ID_Rada) THEN
      z = z || 'Řada: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PD_RADA WHERE ID = OLD.ID_Rada), OLD.ID_Rada), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PD_RADA WHERE ID = NEW.ID_Rada), NEW.ID_Rada), ''), 200) || n;
    IF (NEW.Cislo IS DISTINCT FROM OLD.Cislo) THEN
      z = z || 'Číslo: ' || COALESCE(CAST(OLD.Cislo AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Cislo AS VARCHAR(40)), '') || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.ID_Rok IS NULL, '', 'Rok: ' || COALESCE(CAST(NEW.ID_Rok AS VARCHAR(40)), '') || n)
       || IIF(NEW.ID_Rada IS NULL, '', 'Řada: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PD_RADA WHERE ID = NEW.ID_Rada), NEW.ID_Rada), ''), 200) || n)
       || IIF(NEW.Cislo IS NULL, '', 'Číslo: ' || COALESCE(CAST(NEW.Cislo AS VARCHAR(40)), '') || n);
  ELSE
    z = IIF(OLD.ID_Rok IS NULL, '', 'Rok: ' || COALESCE(CAST(OLD.ID_Rok AS VARCHAR(40)), '') || n)
       || IIF(OLD.ID_Rada IS NULL, '', 'Řada: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PD_RADA WHERE ID = OLD.ID_Rada), OLD.ID_Rada), ''), 200) || n)
       || IIF(OLD.Cislo IS NULL, '', 'Číslo: ' || COALESCE(CAST(OLD.Cislo AS VARCHAR(40)), '') || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PD_DOKLAD', 'Doklad DE', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PD_DOKLAD:' || OLD.ID, NULL, LEFT(PD_CD(COALESCE(OLD.Format_Jeden, (SELECT Format_Jeden FROM PD_RADA WHERE ID = OLD.ID_Rada)), OLD.Cislo, 1, OLD.ID_Rok), 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PD_DOKLAD', 'Doklad DE', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PD_DOKLAD:' || NEW.ID, NULL, LEFT(PD_CD(COALESCE(NEW.Format_Jeden, (SELECT Format_Jeden FROM PD_RADA WHERE ID = NEW.ID_Rada)), NEW.Cislo, 1, NEW.ID_Rok), 200), LEFT(:z, 4000), NULL);
END^

CREATE OR ALTER TRIGGER PD_RADEK_HIST FOR PD_RADEK ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.Poradi IS DISTINCT FROM OLD.Poradi) THEN
      z = z || 'Pořadí: ' || COALESCE(CAST(OLD.Poradi AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Poradi AS VARCHAR(40)), '') || n;
    IF (NEW.Datum_Porizeni IS DISTINCT FROM OLD.Datum_Porizeni) THEN
      z = z || 'Datum: ' || COALESCE(CAST(OLD.Datum_Porizeni AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Datum_Porizeni AS VARCHAR(40)), '') || n;
    IF (NEW.DisplayName IS DISTINCT FROM OLD.DisplayName) THEN
      z = z || 'Popis: ' || LEFT(COALESCE(OLD.DisplayName, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.DisplayName, ''), 200) || n;
    IF (NEW.ID_Ucet_Prijem IS DISTINCT FROM OLD.ID_Ucet_Prijem) THEN
      z = z || 'Příjem do: ' || LEFT(COALESCE(OLD.ID_Ucet_Prijem, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.ID_Ucet_Prijem, ''), 200) || n;
    IF (NEW.ID_Ucet_Vydej IS DISTINCT FROM OLD.ID_Ucet_Vydej) THEN
      z = z || 'Výdej z: ' || LEFT(COALESCE(OLD.ID_Ucet_Vydej, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.ID_Ucet_Vydej, ''), 200) || n;
    IF (NEW.Castka IS DISTINCT FROM OLD.Castka) THEN
      z = z || 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n;
    IF (NEW.Dan IS DISTINCT FROM OLD.Dan) THEN
      z = z || 'Vliv na daň: ' || COALESCE(CAST(OLD.Dan AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Dan AS VARCHAR(40)), '') || n;
    IF (NEW.ID_Radek_Typ IS DISTINCT FROM OLD.ID_Radek_Typ) THEN
      z = z || 'Typ: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PD_RADEK_TYP WHERE ID = OLD.ID_Radek_Typ), OLD.ID_Radek_Typ), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PD_RADEK_TYP WHERE ID = NEW.ID_Radek_Typ), NEW.ID_Radek_Typ), ''), 200) || n;
    IF (NEW.ID_Akce IS DISTINCT FROM OLD.ID_Akce) THEN
      z = z || 'Akce: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM AK_AKCE WHERE ID = OLD.ID_Akce), OLD.ID_Akce), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM AK_AKCE WHERE ID = NEW.ID_Akce), NEW.ID_Akce), ''), 200) || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.Poradi IS NULL, '', 'Pořadí: ' || COALESCE(CAST(NEW.Poradi AS VARCHAR(40)), '') || n)
       || IIF(NEW.Datum_Porizeni IS NULL, '', 'Datum: ' || COALESCE(CAST(NEW.Datum_Porizeni AS VARCHAR(40)), '') || n)
       || IIF(NEW.DisplayName IS NULL, '', 'Popis: ' || LEFT(COALESCE(NEW.DisplayName, ''), 200) || n)
       || IIF(NEW.ID_Ucet_Prijem IS NULL, '', 'Příjem do: ' || LEFT(COALESCE(NEW.ID_Ucet_Prijem, ''), 200) || n)
       || IIF(NEW.ID_Ucet_Vydej IS NULL, '', 'Výdej z: ' || LEFT(COALESCE(NEW.ID_Ucet_Vydej, ''), 200) || n)
       || IIF(NEW.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n)
       || IIF(NEW.Dan IS NULL, '', 'Vliv na daň: ' || COALESCE(CAST(NEW.Dan AS VARCHAR(40)), '') || n)
       || IIF(NEW.ID_Radek_Typ IS NULL, '', 'Typ: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PD_RADEK_TYP WHERE ID = NEW.ID_Radek_Typ), NEW.ID_Radek_Typ), ''), 200) || n)
       || IIF(NEW.ID_Akce IS NULL, '', 'Akce: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM AK_AKCE WHERE ID = NEW.ID_Akce), NEW.ID_Akce), ''), 200) || n);
  ELSE
    z = IIF(OLD.Poradi IS NULL, '', 'Pořadí: ' || COALESCE(CAST(OLD.Poradi AS VARCHAR(40)), '') || n)
       || IIF(OLD.Datum_Porizeni IS NULL, '', 'Datum: ' || COALESCE(CAST(OLD.Datum_Porizeni AS VARCHAR(40)), '') || n)
       || IIF(OLD.DisplayName IS NULL, '', 'Popis: ' || LEFT(COALESCE(OLD.DisplayName, ''), 200) || n)
       || IIF(OLD.ID_Ucet_Prijem IS NULL, '', 'Příjem do: ' || LEFT(COALESCE(OLD.ID_Ucet_Prijem, ''), 200) || n)
       || IIF(OLD.ID_Ucet_Vydej IS NULL, '', 'Výdej z: ' || LEFT(COALESCE(OLD.ID_Ucet_Vydej, ''), 200) || n)
       || IIF(OLD.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || n)
       || IIF(OLD.Dan IS NULL, '', 'Vliv na daň: ' || COALESCE(CAST(OLD.Dan AS VARCHAR(40)), '') || n)
       || IIF(OLD.ID_Radek_Typ IS NULL, '', 'Typ: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PD_RADEK_TYP WHERE ID = OLD.ID_Radek_Typ), OLD.ID_Radek_Typ), ''), 200) || n)
       || IIF(OLD.ID_Akce IS NULL, '', 'Akce: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM AK_AKCE WHERE ID = OLD.ID_Akce), OLD.ID_Akce), ''), 200) || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PD_RADEK', 'Řádka DE', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PD_DOKLAD:' || OLD.ID_Doklad, NULL, LEFT(COALESCE((SELECT CD FROM PD_RADEK WHERE ID = OLD.ID), OLD.CD), 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PD_RADEK', 'Řádka DE', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PD_DOKLAD:' || NEW.ID_Doklad, NULL, LEFT(COALESCE((SELECT CD FROM PD_RADEK WHERE ID = NEW.ID), NEW.CD), 200), LEFT(:z, 4000), NULL);
END^

CREATE OR ALTER TRIGGER PU_DOKLAD_HIST FOR PU_DOKLAD ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.ID_Agenda IS DISTINCT FROM OLD.ID_Agenda) THEN
      z = z || 'Agenda: ' || LEFT(COALESCE(OLD.ID_Agenda, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.ID_Agenda, ''), 200) || n;
    IF (NEW.ID_Rok IS DISTINCT FROM OLD.ID_Rok) THEN
      z = z || 'Rok: ' || COALESCE(CAST(OLD.ID_Rok AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.ID_Rok AS VARCHAR(40)), '') || n;
    IF (NEW.CD IS DISTINCT FROM OLD.CD) THEN
      z = z || 'Číslo: ' || LEFT(COALESCE(OLD.CD, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.CD, ''), 200) || n;
    IF (NEW.DisplayName IS DISTINCT FROM OLD.DisplayName) THEN
      z = z || 'Popis: ' || LEFT(COALESCE(OLD.DisplayName, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.DisplayName, ''), 200) || n;
    IF (NEW.ID_Ucet IS DISTINCT FROM OLD.ID_Ucet) THEN
      z = z || 'Kniha: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PU_UCET WHERE ID = OLD.ID_Ucet), OLD.ID_Ucet), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PU_UCET WHERE ID = NEW.ID_Ucet), NEW.ID_Ucet), ''), 200) || n;
    IF (NEW.VS IS DISTINCT FROM OLD.VS) THEN
      z = z || 'VS: ' || LEFT(COALESCE(OLD.VS, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.VS, ''), 200) || n;
    IF (NEW.Datum_Vystaveni IS DISTINCT FROM OLD.Datum_Vystaveni) THEN
      z = z || 'Vystaveno: ' || COALESCE(CAST(OLD.Datum_Vystaveni AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Datum_Vystaveni AS VARCHAR(40)), '') || n;
    IF (NEW.Datum_Splatnosti IS DISTINCT FROM OLD.Datum_Splatnosti) THEN
      z = z || 'Splatnost: ' || COALESCE(CAST(OLD.Datum_Splatnosti AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Datum_Splatnosti AS VARCHAR(40)), '') || n;
    IF (NEW.Datum_Plneni IS DISTINCT FROM OLD.Datum_Plneni) THEN
      z = z || 'Plnění: ' || COALESCE(CAST(OLD.Datum_Plneni AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Datum_Plneni AS VARCHAR(40)), '') || n;
    IF (NEW.ID_Kontakt IS DISTINCT FROM OLD.ID_Kontakt) THEN
      z = z || 'Partner: ' || COALESCE(CAST(OLD.ID_Kontakt AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.ID_Kontakt AS VARCHAR(40)), '') || n;
    IF (NEW.ID_Banka_Vypis IS DISTINCT FROM OLD.ID_Banka_Vypis) THEN
      z = z || 'Výpis: ' || COALESCE(CAST(OLD.ID_Banka_Vypis AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.ID_Banka_Vypis AS VARCHAR(40)), '') || n;
    IF (NEW.ID_FA_ZPusobUhrady IS DISTINCT FROM OLD.ID_FA_ZPusobUhrady) THEN
      z = z || 'Způsob úhrady: ' || COALESCE(CAST(OLD.ID_FA_ZPusobUhrady AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.ID_FA_ZPusobUhrady AS VARCHAR(40)), '') || n;
    IF (NEW.Zamek IS DISTINCT FROM OLD.Zamek) THEN
      z = z || 'Zamčen: ' || COALESCE(CAST(OLD.Zamek AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Zamek AS VARCHAR(40)), '') || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.ID_Agenda IS NULL, '', 'Agenda: ' || LEFT(COALESCE(NEW.ID_Agenda, ''), 200) || n)
       || IIF(NEW.ID_Rok IS NULL, '', 'Rok: ' || COALESCE(CAST(NEW.ID_Rok AS VARCHAR(40)), '') || n)
       || IIF(NEW.CD IS NULL, '', 'Číslo: ' || LEFT(COALESCE(NEW.CD, ''), 200) || n)
       || IIF(NEW.DisplayName IS NULL, '', 'Popis: ' || LEFT(COALESCE(NEW.DisplayName, ''), 200) || n)
       || IIF(NEW.ID_Ucet IS NULL, '', 'Kniha: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PU_UCET WHERE ID = NEW.ID_Ucet), NEW.ID_Ucet), ''), 200) || n)
       || IIF(NEW.VS IS NULL, '', 'VS: ' || LEFT(COALESCE(NEW.VS, ''), 200) || n)
       || IIF(NEW.Datum_Vystaveni IS NULL, '', 'Vystaveno: ' || COALESCE(CAST(NEW.Datum_Vystaveni AS VARCHAR(40)), '') || n)
       || IIF(NEW.Datum_Splatnosti IS NULL, '', 'Splatnost: ' || COALESCE(CAST(NEW.Datum_Splatnosti AS VARCHAR(40)), '') || n)
       || IIF(NEW.Datum_Plneni IS NULL, '', 'Plnění: ' || COALESCE(CAST(NEW.Datum_Plneni AS VARCHAR(40)), '') || n)
       || IIF(NEW.ID_Kontakt IS NULL, '', 'Partner: ' || COALESCE(CAST(NEW.ID_Kontakt AS VARCHAR(40)), '') || n)
       || IIF(NEW.ID_Banka_Vypis IS NULL, '', 'Výpis: ' || COALESCE(CAST(NEW.ID_Banka_Vypis AS VARCHAR(40)), '') || n)
       || IIF(NEW.ID_FA_ZPusobUhrady IS NULL, '', 'Způsob úhrady: ' || COALESCE(CAST(NEW.ID_FA_ZPusobUhrady AS VARCHAR(40)), '') || n)
       || IIF(NEW.Zamek IS NULL, '', 'Zamčen: ' || COALESCE(CAST(NEW.Zamek AS VARCHAR(40)), '') || n);
  ELSE
    z = IIF(OLD.ID_Agenda IS NULL, '', 'Agenda: ' || LEFT(COALESCE(OLD.ID_Agenda, ''), 200) || n)
       || IIF(OLD.ID_Rok IS NULL, '', 'Rok: ' || COALESCE(CAST(OLD.ID_Rok AS VARCHAR(40)), '') || n)
       || IIF(OLD.CD IS NULL, '', 'Číslo: ' || LEFT(COALESCE(OLD.CD, ''), 200) || n)
       || IIF(OLD.DisplayName IS NULL, '', 'Popis: ' || LEFT(COALESCE(OLD.DisplayName, ''), 200) || n)
       || IIF(OLD.ID_Ucet IS NULL, '', 'Kniha: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PU_UCET WHERE ID = OLD.ID_Ucet), OLD.ID_Ucet), ''), 200) || n)
       || IIF(OLD.VS IS NULL, '', 'VS: ' || LEFT(COALESCE(OLD.VS, ''), 200) || n)
       || IIF(OLD.Datum_Vystaveni IS NULL, '', 'Vystaveno: ' || COALESCE(CAST(OLD.Datum_Vystaveni AS VARCHAR(40)), '') || n)
       || IIF(OLD.Datum_Splatnosti IS NULL, '', 'Splatnost: ' || COALESCE(CAST(OLD.Datum_Splatnosti AS VARCHAR(40)), '') || n)
       || IIF(OLD.Datum_Plneni IS NULL, '', 'Plnění: ' || COALESCE(CAST(OLD.Datum_Plneni AS VARCHAR(40)), '') || n)
       || IIF(OLD.ID_Kontakt IS NULL, '', 'Partner: ' || COALESCE(CAST(OLD.ID_Kontakt AS VARCHAR(40)), '') || n)
       || IIF(OLD.ID_Banka_Vypis IS NULL, '', 'Výpis: ' || COALESCE(CAST(OLD.ID_Banka_Vypis AS VARCHAR(40)), '') || n)
       || IIF(OLD.ID_FA_ZPusobUhrady IS NULL, '', 'Způsob úhrady: ' || COALESCE(CAST(OLD.ID_FA_ZPusobUhrady AS VARCHAR(40)), '') || n)
       || IIF(OLD.Zamek IS NULL, '', 'Zamčen: ' || COALESCE(CAST(OLD.Zamek AS VARCHAR(40)), '') || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PU_DOKLAD', 'Doklad PÚ', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PU_DOKLAD:' || OLD.ID, NULL, LEFT(OLD.CD, 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PU_DOKLAD', 'Doklad PÚ', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PU_DOKLAD:' || NEW.ID, NULL, LEFT(NEW.CD, 200), LEFT(:z, 4000), NULL);
END^

CREATE OR ALTER TRIGGER PU_DENIK_HIST FOR PU_DENIK ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.Poradi IS DISTINCT FROM OLD.Poradi) THEN
      z = z || 'Pořadí: ' || COALESCE(CAST(OLD.Poradi AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Poradi AS VARCHAR(40)), '') || n;
    IF (NEW.ID_Anal_MD IS DISTINCT FROM OLD.ID_Anal_MD) THEN
      z = z || 'MD: ' || LEFT(COALESCE(COALESCE((SELECT Ucet FROM PU_OSNOVA WHERE ID = OLD.ID_Anal_MD), OLD.ID_Anal_MD), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT Ucet FROM PU_OSNOVA WHERE ID = NEW.ID_Anal_MD), NEW.ID_Anal_MD), ''), 200) || n;
    IF (NEW.ID_Anal_D IS DISTINCT FROM OLD.ID_Anal_D) THEN
      z = z || 'D: ' || LEFT(COALESCE(COALESCE((SELECT Ucet FROM PU_OSNOVA WHERE ID = OLD.ID_Anal_D), OLD.ID_Anal_D), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT Ucet FROM PU_OSNOVA WHERE ID = NEW.ID_Anal_D), NEW.ID_Anal_D), ''), 200) || n;
    IF (NEW.Datum IS DISTINCT FROM OLD.Datum) THEN
      z = z || 'Datum: ' || COALESCE(CAST(OLD.Datum AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Datum AS VARCHAR(40)), '') || n;
    IF (NEW.Castka IS DISTINCT FROM OLD.Castka) THEN
      z = z || 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n;
    IF (NEW.ID_Akce IS DISTINCT FROM OLD.ID_Akce) THEN
      z = z || 'Akce: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM AK_AKCE WHERE ID = OLD.ID_Akce), OLD.ID_Akce), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM AK_AKCE WHERE ID = NEW.ID_Akce), NEW.ID_Akce), ''), 200) || n;
    IF (NEW.Popis IS DISTINCT FROM OLD.Popis) THEN
      z = z || 'Popis: ' || LEFT(COALESCE(OLD.Popis, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Popis, ''), 200) || n;
    IF (NEW.Kusu IS DISTINCT FROM OLD.Kusu) THEN
      z = z || 'Kusů: ' || COALESCE(CAST(OLD.Kusu AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Kusu AS VARCHAR(40)), '') || n;
    IF (NEW.ID_Stredisko IS DISTINCT FROM OLD.ID_Stredisko) THEN
      z = z || 'Středisko: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PU_STREDISKO WHERE ID = OLD.ID_Stredisko), OLD.ID_Stredisko), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PU_STREDISKO WHERE ID = NEW.ID_Stredisko), NEW.ID_Stredisko), ''), 200) || n;
    IF (NEW.Prevod IS DISTINCT FROM OLD.Prevod) THEN
      z = z || 'Převod: ' || COALESCE(CAST(OLD.Prevod AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Prevod AS VARCHAR(40)), '') || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.Poradi IS NULL, '', 'Pořadí: ' || COALESCE(CAST(NEW.Poradi AS VARCHAR(40)), '') || n)
       || IIF(NEW.ID_Anal_MD IS NULL, '', 'MD: ' || LEFT(COALESCE(COALESCE((SELECT Ucet FROM PU_OSNOVA WHERE ID = NEW.ID_Anal_MD), NEW.ID_Anal_MD), ''), 200) || n)
       || IIF(NEW.ID_Anal_D IS NULL, '', 'D: ' || LEFT(COALESCE(COALESCE((SELECT Ucet FROM PU_OSNOVA WHERE ID = NEW.ID_Anal_D), NEW.ID_Anal_D), ''), 200) || n)
       || IIF(NEW.Datum IS NULL, '', 'Datum: ' || COALESCE(CAST(NEW.Datum AS VARCHAR(40)), '') || n)
       || IIF(NEW.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n)
       || IIF(NEW.ID_Akce IS NULL, '', 'Akce: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM AK_AKCE WHERE ID = NEW.ID_Akce), NEW.ID_Akce), ''), 200) || n)
       || IIF(NEW.Popis IS NULL, '', 'Popis: ' || LEFT(COALESCE(NEW.Popis, ''), 200) || n)
       || IIF(NEW.Kusu IS NULL, '', 'Kusů: ' || COALESCE(CAST(NEW.Kusu AS VARCHAR(40)), '') || n)
       || IIF(NEW.ID_Stredisko IS NULL, '', 'Středisko: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PU_STREDISKO WHERE ID = NEW.ID_Stredisko), NEW.ID_Stredisko), ''), 200) || n)
       || IIF(NEW.Prevod IS NULL, '', 'Převod: ' || COALESCE(CAST(NEW.Prevod AS VARCHAR(40)), '') || n);
  ELSE
    z = IIF(OLD.Poradi IS NULL, '', 'Pořadí: ' || COALESCE(CAST(OLD.Poradi AS VARCHAR(40)), '') || n)
       || IIF(OLD.ID_Anal_MD IS NULL, '', 'MD: ' || LEFT(COALESCE(COALESCE((SELECT Ucet FROM PU_OSNOVA WHERE ID = OLD.ID_Anal_MD), OLD.ID_Anal_MD), ''), 200) || n)
       || IIF(OLD.ID_Anal_D IS NULL, '', 'D: ' || LEFT(COALESCE(COALESCE((SELECT Ucet FROM PU_OSNOVA WHERE ID = OLD.ID_Anal_D), OLD.ID_Anal_D), ''), 200) || n)
       || IIF(OLD.Datum IS NULL, '', 'Datum: ' || COALESCE(CAST(OLD.Datum AS VARCHAR(40)), '') || n)
       || IIF(OLD.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || n)
       || IIF(OLD.ID_Akce IS NULL, '', 'Akce: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM AK_AKCE WHERE ID = OLD.ID_Akce), OLD.ID_Akce), ''), 200) || n)
       || IIF(OLD.Popis IS NULL, '', 'Popis: ' || LEFT(COALESCE(OLD.Popis, ''), 200) || n)
       || IIF(OLD.Kusu IS NULL, '', 'Kusů: ' || COALESCE(CAST(OLD.Kusu AS VARCHAR(40)), '') || n)
       || IIF(OLD.ID_Stredisko IS NULL, '', 'Středisko: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM PU_STREDISKO WHERE ID = OLD.ID_Stredisko), OLD.ID_Stredisko), ''), 200) || n)
       || IIF(OLD.Prevod IS NULL, '', 'Převod: ' || COALESCE(CAST(OLD.Prevod AS VARCHAR(40)), '') || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PU_DENIK', 'Zaúčtování', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PU_DOKLAD:' || OLD.ID_Doklad, NULL, LEFT((SELECT CD FROM PU_DOKLAD WHERE ID = OLD.ID_Doklad) || '/' || OLD.Poradi, 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PU_DENIK', 'Zaúčtování', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PU_DOKLAD:' || NEW.ID_Doklad, NULL, LEFT((SELECT CD FROM PU_DOKLAD WHERE ID = NEW.ID_Doklad) || '/' || NEW.Poradi, 200), LEFT(:z, 4000), NULL);
END^

CREATE OR ALTER TRIGGER PU_UHRADA_HIST FOR PU_UHRADA ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.ID_Doklad_Hrazeny IS DISTINCT FROM OLD.ID_Doklad_Hrazeny) THEN
      z = z || 'Hrazený doklad: ' || LEFT(COALESCE(COALESCE((SELECT CD FROM PU_DOKLAD WHERE ID = OLD.ID_Doklad_Hrazeny), OLD.ID_Doklad_Hrazeny), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT CD FROM PU_DOKLAD WHERE ID = NEW.ID_Doklad_Hrazeny), NEW.ID_Doklad_Hrazeny), ''), 200) || n;
    IF (NEW.ID_Doklad_Hradici IS DISTINCT FROM OLD.ID_Doklad_Hradici) THEN
      z = z || 'Hradící doklad: ' || LEFT(COALESCE(COALESCE((SELECT CD FROM PU_DOKLAD WHERE ID = OLD.ID_Doklad_Hradici), OLD.ID_Doklad_Hradici), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT CD FROM PU_DOKLAD WHERE ID = NEW.ID_Doklad_Hradici), NEW.ID_Doklad_Hradici), ''), 200) || n;
    IF (NEW.Castka IS DISTINCT FROM OLD.Castka) THEN
      z = z || 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.ID_Doklad_Hrazeny IS NULL, '', 'Hrazený doklad: ' || LEFT(COALESCE(COALESCE((SELECT CD FROM PU_DOKLAD WHERE ID = NEW.ID_Doklad_Hrazeny), NEW.ID_Doklad_Hrazeny), ''), 200) || n)
       || IIF(NEW.ID_Doklad_Hradici IS NULL, '', 'Hradící doklad: ' || LEFT(COALESCE(COALESCE((SELECT CD FROM PU_DOKLAD WHERE ID = NEW.ID_Doklad_Hradici), NEW.ID_Doklad_Hradici), ''), 200) || n)
       || IIF(NEW.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n);
  ELSE
    z = IIF(OLD.ID_Doklad_Hrazeny IS NULL, '', 'Hrazený doklad: ' || LEFT(COALESCE(COALESCE((SELECT CD FROM PU_DOKLAD WHERE ID = OLD.ID_Doklad_Hrazeny), OLD.ID_Doklad_Hrazeny), ''), 200) || n)
       || IIF(OLD.ID_Doklad_Hradici IS NULL, '', 'Hradící doklad: ' || LEFT(COALESCE(COALESCE((SELECT CD FROM PU_DOKLAD WHERE ID = OLD.ID_Doklad_Hradici), OLD.ID_Doklad_Hradici), ''), 200) || n)
       || IIF(OLD.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PU_UHRADA', 'Úhrada', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PU_DOKLAD:' || OLD.ID_Doklad_Hrazeny, 'PU_DOKLAD:' || OLD.ID_Doklad_Hradici, LEFT((SELECT CD FROM PU_DOKLAD WHERE ID = OLD.ID_Doklad_Hrazeny) || ' hrazen dokladem ' || (SELECT CD FROM PU_DOKLAD WHERE ID = OLD.ID_Doklad_Hradici), 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PU_UHRADA', 'Úhrada', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PU_DOKLAD:' || NEW.ID_Doklad_Hrazeny, 'PU_DOKLAD:' || NEW.ID_Doklad_Hradici, LEFT((SELECT CD FROM PU_DOKLAD WHERE ID = NEW.ID_Doklad_Hrazeny) || ' hrazen dokladem ' || (SELECT CD FROM PU_DOKLAD WHERE ID = NEW.ID_Doklad_Hradici), 200), LEFT(:z, 4000), NULL);
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PU_UHRADA', 'Úhrada', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PU_DOKLAD:' || OLD.ID_Doklad_Hradici, 'PU_DOKLAD:' || OLD.ID_Doklad_Hrazeny, LEFT((SELECT CD FROM PU_DOKLAD WHERE ID = OLD.ID_Doklad_Hrazeny) || ' hrazen dokladem ' || (SELECT CD FROM PU_DOKLAD WHERE ID = OLD.ID_Doklad_Hradici), 200), LEFT(:z, 4000), 1);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PU_UHRADA', 'Úhrada', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PU_DOKLAD:' || NEW.ID_Doklad_Hradici, 'PU_DOKLAD:' || NEW.ID_Doklad_Hrazeny, LEFT((SELECT CD FROM PU_DOKLAD WHERE ID = NEW.ID_Doklad_Hrazeny) || ' hrazen dokladem ' || (SELECT CD FROM PU_DOKLAD WHERE ID = NEW.ID_Doklad_Hradici), 200), LEFT(:z, 4000), 1);
END^

CREATE OR ALTER TRIGGER PR_PREDPIS_HIST FOR PR_PREDPIS ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.ID_Obdobi IS DISTINCT FROM OLD.ID_Obdobi) THEN
      z = z || 'Období: ' || LEFT(COALESCE(COALESCE((SELECT Nazev FROM PR_OBDOBI WHERE ID = OLD.ID_Obdobi), OLD.ID_Obdobi), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT Nazev FROM PR_OBDOBI WHERE ID = NEW.ID_Obdobi), NEW.ID_Obdobi), ''), 200) || n;
    IF (NEW.Platce IS DISTINCT FROM OLD.Platce) THEN
      z = z || 'Plátce: ' || LEFT(COALESCE(OLD.Platce, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Platce, ''), 200) || n;
    IF (NEW.Email IS DISTINCT FROM OLD.Email) THEN
      z = z || 'E-mail: ' || LEFT(COALESCE(OLD.Email, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Email, ''), 200) || n;
    IF (NEW.ID_Clen IS DISTINCT FROM OLD.ID_Clen) THEN
      z = z || 'Člen: ' || COALESCE(CAST(OLD.ID_Clen AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.ID_Clen AS VARCHAR(40)), '') || n;
    IF (NEW.VS IS DISTINCT FROM OLD.VS) THEN
      z = z || 'VS: ' || LEFT(COALESCE(OLD.VS, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.VS, ''), 200) || n;
    IF (NEW.Castka IS DISTINCT FROM OLD.Castka) THEN
      z = z || 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n;
    IF (NEW.Datum IS DISTINCT FROM OLD.Datum) THEN
      z = z || 'Datum: ' || COALESCE(CAST(OLD.Datum AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Datum AS VARCHAR(40)), '') || n;
    IF (NEW.Splatnost IS DISTINCT FROM OLD.Splatnost) THEN
      z = z || 'Splatnost: ' || COALESCE(CAST(OLD.Splatnost AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Splatnost AS VARCHAR(40)), '') || n;
    IF (NEW.Storno IS DISTINCT FROM OLD.Storno) THEN
      z = z || 'Storno: ' || COALESCE(CAST(OLD.Storno AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Storno AS VARCHAR(40)), '') || n;
    IF (NEW.Storno_Duvod IS DISTINCT FROM OLD.Storno_Duvod) THEN
      z = z || 'Důvod storna: ' || LEFT(COALESCE(OLD.Storno_Duvod, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Storno_Duvod, ''), 200) || n;
    IF (NEW.ID_Znovu IS DISTINCT FROM OLD.ID_Znovu) THEN
      z = z || 'Předepsáno znovu: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Znovu), OLD.ID_Znovu), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Znovu), NEW.ID_Znovu), ''), 200) || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.ID_Obdobi IS NULL, '', 'Období: ' || LEFT(COALESCE(COALESCE((SELECT Nazev FROM PR_OBDOBI WHERE ID = NEW.ID_Obdobi), NEW.ID_Obdobi), ''), 200) || n)
       || IIF(NEW.Platce IS NULL, '', 'Plátce: ' || LEFT(COALESCE(NEW.Platce, ''), 200) || n)
       || IIF(NEW.Email IS NULL, '', 'E-mail: ' || LEFT(COALESCE(NEW.Email, ''), 200) || n)
       || IIF(NEW.ID_Clen IS NULL, '', 'Člen: ' || COALESCE(CAST(NEW.ID_Clen AS VARCHAR(40)), '') || n)
       || IIF(NEW.VS IS NULL, '', 'VS: ' || LEFT(COALESCE(NEW.VS, ''), 200) || n)
       || IIF(NEW.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n)
       || IIF(NEW.Datum IS NULL, '', 'Datum: ' || COALESCE(CAST(NEW.Datum AS VARCHAR(40)), '') || n)
       || IIF(NEW.Splatnost IS NULL, '', 'Splatnost: ' || COALESCE(CAST(NEW.Splatnost AS VARCHAR(40)), '') || n)
       || IIF(NEW.Storno IS NULL, '', 'Storno: ' || COALESCE(CAST(NEW.Storno AS VARCHAR(40)), '') || n)
       || IIF(NEW.Storno_Duvod IS NULL, '', 'Důvod storna: ' || LEFT(COALESCE(NEW.Storno_Duvod, ''), 200) || n)
       || IIF(NEW.ID_Znovu IS NULL, '', 'Předepsáno znovu: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Znovu), NEW.ID_Znovu), ''), 200) || n);
  ELSE
    z = IIF(OLD.ID_Obdobi IS NULL, '', 'Období: ' || LEFT(COALESCE(COALESCE((SELECT Nazev FROM PR_OBDOBI WHERE ID = OLD.ID_Obdobi), OLD.ID_Obdobi), ''), 200) || n)
       || IIF(OLD.Platce IS NULL, '', 'Plátce: ' || LEFT(COALESCE(OLD.Platce, ''), 200) || n)
       || IIF(OLD.Email IS NULL, '', 'E-mail: ' || LEFT(COALESCE(OLD.Email, ''), 200) || n)
       || IIF(OLD.ID_Clen IS NULL, '', 'Člen: ' || COALESCE(CAST(OLD.ID_Clen AS VARCHAR(40)), '') || n)
       || IIF(OLD.VS IS NULL, '', 'VS: ' || LEFT(COALESCE(OLD.VS, ''), 200) || n)
       || IIF(OLD.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || n)
       || IIF(OLD.Datum IS NULL, '', 'Datum: ' || COALESCE(CAST(OLD.Datum AS VARCHAR(40)), '') || n)
       || IIF(OLD.Splatnost IS NULL, '', 'Splatnost: ' || COALESCE(CAST(OLD.Splatnost AS VARCHAR(40)), '') || n)
       || IIF(OLD.Storno IS NULL, '', 'Storno: ' || COALESCE(CAST(OLD.Storno AS VARCHAR(40)), '') || n)
       || IIF(OLD.Storno_Duvod IS NULL, '', 'Důvod storna: ' || LEFT(COALESCE(OLD.Storno_Duvod, ''), 200) || n)
       || IIF(OLD.ID_Znovu IS NULL, '', 'Předepsáno znovu: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Znovu), OLD.ID_Znovu), ''), 200) || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PR_PREDPIS', 'Předpis platby', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PR_PREDPIS:' || OLD.ID, NULL, LEFT('VS ' || OLD.VS || ' ' || OLD.Platce, 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PR_PREDPIS', 'Předpis platby', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PR_PREDPIS:' || NEW.ID, NULL, LEFT('VS ' || NEW.VS || ' ' || NEW.Platce, 200), LEFT(:z, 4000), NULL);
END^

CREATE OR ALTER TRIGGER PR_PLATBA_HIST FOR PR_PLATBA ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.ID_Predpis IS DISTINCT FROM OLD.ID_Predpis) THEN
      z = z || 'Předpis: ' || COALESCE(CAST(OLD.ID_Predpis AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.ID_Predpis AS VARCHAR(40)), '') || n;
    IF (NEW.Datum IS DISTINCT FROM OLD.Datum) THEN
      z = z || 'Datum: ' || COALESCE(CAST(OLD.Datum AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Datum AS VARCHAR(40)), '') || n;
    IF (NEW.Castka IS DISTINCT FROM OLD.Castka) THEN
      z = z || 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n;
    IF (NEW.Zpusob IS DISTINCT FROM OLD.Zpusob) THEN
      z = z || 'Způsob: ' || LEFT(COALESCE(OLD.Zpusob, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Zpusob, ''), 200) || n;
    IF (NEW.Poznamka IS DISTINCT FROM OLD.Poznamka) THEN
      z = z || 'Poznámka: ' || LEFT(COALESCE(OLD.Poznamka, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Poznamka, ''), 200) || n;
    IF (NEW.ID_PD_Radek IS DISTINCT FROM OLD.ID_PD_Radek) THEN
      z = z || 'Řádka DE: ' || COALESCE(CAST(OLD.ID_PD_Radek AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.ID_PD_Radek AS VARCHAR(40)), '') || n;
    IF (NEW.ID_PU_Doklad IS DISTINCT FROM OLD.ID_PU_Doklad) THEN
      z = z || 'Doklad PÚ: ' || COALESCE(CAST(OLD.ID_PU_Doklad AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.ID_PU_Doklad AS VARCHAR(40)), '') || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.ID_Predpis IS NULL, '', 'Předpis: ' || COALESCE(CAST(NEW.ID_Predpis AS VARCHAR(40)), '') || n)
       || IIF(NEW.Datum IS NULL, '', 'Datum: ' || COALESCE(CAST(NEW.Datum AS VARCHAR(40)), '') || n)
       || IIF(NEW.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n)
       || IIF(NEW.Zpusob IS NULL, '', 'Způsob: ' || LEFT(COALESCE(NEW.Zpusob, ''), 200) || n)
       || IIF(NEW.Poznamka IS NULL, '', 'Poznámka: ' || LEFT(COALESCE(NEW.Poznamka, ''), 200) || n)
       || IIF(NEW.ID_PD_Radek IS NULL, '', 'Řádka DE: ' || COALESCE(CAST(NEW.ID_PD_Radek AS VARCHAR(40)), '') || n)
       || IIF(NEW.ID_PU_Doklad IS NULL, '', 'Doklad PÚ: ' || COALESCE(CAST(NEW.ID_PU_Doklad AS VARCHAR(40)), '') || n);
  ELSE
    z = IIF(OLD.ID_Predpis IS NULL, '', 'Předpis: ' || COALESCE(CAST(OLD.ID_Predpis AS VARCHAR(40)), '') || n)
       || IIF(OLD.Datum IS NULL, '', 'Datum: ' || COALESCE(CAST(OLD.Datum AS VARCHAR(40)), '') || n)
       || IIF(OLD.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || n)
       || IIF(OLD.Zpusob IS NULL, '', 'Způsob: ' || LEFT(COALESCE(OLD.Zpusob, ''), 200) || n)
       || IIF(OLD.Poznamka IS NULL, '', 'Poznámka: ' || LEFT(COALESCE(OLD.Poznamka, ''), 200) || n)
       || IIF(OLD.ID_PD_Radek IS NULL, '', 'Řádka DE: ' || COALESCE(CAST(OLD.ID_PD_Radek AS VARCHAR(40)), '') || n)
       || IIF(OLD.ID_PU_Doklad IS NULL, '', 'Doklad PÚ: ' || COALESCE(CAST(OLD.ID_PU_Doklad AS VARCHAR(40)), '') || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PR_PLATBA', 'Platba předpisu', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PR_PREDPIS:' || OLD.ID_Predpis, NULL, LEFT('VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis), 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PR_PLATBA', 'Platba předpisu', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PR_PREDPIS:' || NEW.ID_Predpis, NULL, LEFT('VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Predpis), 200), LEFT(:z, 4000), NULL);
END^

CREATE OR ALTER TRIGGER PR_PREPLATEK_HIST FOR PR_PREPLATEK ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.ID_Predpis IS DISTINCT FROM OLD.ID_Predpis) THEN
      z = z || 'Přeplacený předpis: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis), OLD.ID_Predpis), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Predpis), NEW.ID_Predpis), ''), 200) || n;
    IF (NEW.ID_Predpis_Na IS DISTINCT FROM OLD.ID_Predpis_Na) THEN
      z = z || 'Započten proti: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis_Na), OLD.ID_Predpis_Na), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Predpis_Na), NEW.ID_Predpis_Na), ''), 200) || n;
    IF (NEW.Datum IS DISTINCT FROM OLD.Datum) THEN
      z = z || 'Datum: ' || COALESCE(CAST(OLD.Datum AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Datum AS VARCHAR(40)), '') || n;
    IF (NEW.Castka IS DISTINCT FROM OLD.Castka) THEN
      z = z || 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n;
    IF (NEW.Zpusob IS DISTINCT FROM OLD.Zpusob) THEN
      z = z || 'Způsob vrácení: ' || LEFT(COALESCE(OLD.Zpusob, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Zpusob, ''), 200) || n;
    IF (NEW.Poznamka IS DISTINCT FROM OLD.Poznamka) THEN
      z = z || 'Poznámka: ' || LEFT(COALESCE(OLD.Poznamka, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Poznamka, ''), 200) || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.ID_Predpis IS NULL, '', 'Přeplacený předpis: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Predpis), NEW.ID_Predpis), ''), 200) || n)
       || IIF(NEW.ID_Predpis_Na IS NULL, '', 'Započten proti: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Predpis_Na), NEW.ID_Predpis_Na), ''), 200) || n)
       || IIF(NEW.Datum IS NULL, '', 'Datum: ' || COALESCE(CAST(NEW.Datum AS VARCHAR(40)), '') || n)
       || IIF(NEW.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(NEW.Castka AS VARCHAR(40)), '') || n)
       || IIF(NEW.Zpusob IS NULL, '', 'Způsob vrácení: ' || LEFT(COALESCE(NEW.Zpusob, ''), 200) || n)
       || IIF(NEW.Poznamka IS NULL, '', 'Poznámka: ' || LEFT(COALESCE(NEW.Poznamka, ''), 200) || n);
  ELSE
    z = IIF(OLD.ID_Predpis IS NULL, '', 'Přeplacený předpis: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis), OLD.ID_Predpis), ''), 200) || n)
       || IIF(OLD.ID_Predpis_Na IS NULL, '', 'Započten proti: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis_Na), OLD.ID_Predpis_Na), ''), 200) || n)
       || IIF(OLD.Datum IS NULL, '', 'Datum: ' || COALESCE(CAST(OLD.Datum AS VARCHAR(40)), '') || n)
       || IIF(OLD.Castka IS NULL, '', 'Částka: ' || COALESCE(CAST(OLD.Castka AS VARCHAR(40)), '') || n)
       || IIF(OLD.Zpusob IS NULL, '', 'Způsob vrácení: ' || LEFT(COALESCE(OLD.Zpusob, ''), 200) || n)
       || IIF(OLD.Poznamka IS NULL, '', 'Poznámka: ' || LEFT(COALESCE(OLD.Poznamka, ''), 200) || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PR_PREPLATEK', 'Přeplatek předpisu', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PR_PREDPIS:' || OLD.ID_Predpis, 'PR_PREDPIS:' || OLD.ID_Predpis_Na, LEFT('VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis), 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PR_PREPLATEK', 'Přeplatek předpisu', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PR_PREDPIS:' || NEW.ID_Predpis, 'PR_PREDPIS:' || NEW.ID_Predpis_Na, LEFT('VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Predpis), 200), LEFT(:z, 4000), NULL);
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PR_PREPLATEK', 'Přeplatek předpisu', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PR_PREDPIS:' || OLD.ID_Predpis_Na, 'PR_PREDPIS:' || OLD.ID_Predpis, LEFT('VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis), 200), LEFT(:z, 4000), 1);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PR_PREPLATEK', 'Přeplatek předpisu', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PR_PREDPIS:' || NEW.ID_Predpis_Na, 'PR_PREDPIS:' || NEW.ID_Predpis, LEFT('VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Predpis), 200), LEFT(:z, 4000), 1);
END^

CREATE OR ALTER TRIGGER PR_OPRAVA_HIST FOR PR_OPRAVA ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.ID_Predpis IS DISTINCT FROM OLD.ID_Predpis) THEN
      z = z || 'Předpis: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis), OLD.ID_Predpis), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Predpis), NEW.ID_Predpis), ''), 200) || n;
    IF (NEW.Jmeno IS DISTINCT FROM OLD.Jmeno) THEN
      z = z || 'Člen: ' || LEFT(COALESCE(OLD.Jmeno, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Jmeno, ''), 200) || n;
    IF (NEW.Datum IS DISTINCT FROM OLD.Datum) THEN
      z = z || 'Datum: ' || COALESCE(CAST(OLD.Datum AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Datum AS VARCHAR(40)), '') || n;
    IF (NEW.Puvodne IS DISTINCT FROM OLD.Puvodne) THEN
      z = z || 'Původní částka: ' || COALESCE(CAST(OLD.Puvodne AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Puvodne AS VARCHAR(40)), '') || n;
    IF (NEW.Nove IS DISTINCT FROM OLD.Nove) THEN
      z = z || 'Nová částka: ' || COALESCE(CAST(OLD.Nove AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Nove AS VARCHAR(40)), '') || n;
    IF (NEW.Duvod IS DISTINCT FROM OLD.Duvod) THEN
      z = z || 'Důvod: ' || LEFT(COALESCE(OLD.Duvod, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Duvod, ''), 200) || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.ID_Predpis IS NULL, '', 'Předpis: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Predpis), NEW.ID_Predpis), ''), 200) || n)
       || IIF(NEW.Jmeno IS NULL, '', 'Člen: ' || LEFT(COALESCE(NEW.Jmeno, ''), 200) || n)
       || IIF(NEW.Datum IS NULL, '', 'Datum: ' || COALESCE(CAST(NEW.Datum AS VARCHAR(40)), '') || n)
       || IIF(NEW.Puvodne IS NULL, '', 'Původní částka: ' || COALESCE(CAST(NEW.Puvodne AS VARCHAR(40)), '') || n)
       || IIF(NEW.Nove IS NULL, '', 'Nová částka: ' || COALESCE(CAST(NEW.Nove AS VARCHAR(40)), '') || n)
       || IIF(NEW.Duvod IS NULL, '', 'Důvod: ' || LEFT(COALESCE(NEW.Duvod, ''), 200) || n);
  ELSE
    z = IIF(OLD.ID_Predpis IS NULL, '', 'Předpis: ' || LEFT(COALESCE(COALESCE((SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis), OLD.ID_Predpis), ''), 200) || n)
       || IIF(OLD.Jmeno IS NULL, '', 'Člen: ' || LEFT(COALESCE(OLD.Jmeno, ''), 200) || n)
       || IIF(OLD.Datum IS NULL, '', 'Datum: ' || COALESCE(CAST(OLD.Datum AS VARCHAR(40)), '') || n)
       || IIF(OLD.Puvodne IS NULL, '', 'Původní částka: ' || COALESCE(CAST(OLD.Puvodne AS VARCHAR(40)), '') || n)
       || IIF(OLD.Nove IS NULL, '', 'Nová částka: ' || COALESCE(CAST(OLD.Nove AS VARCHAR(40)), '') || n)
       || IIF(OLD.Duvod IS NULL, '', 'Důvod: ' || LEFT(COALESCE(OLD.Duvod, ''), 200) || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PR_OPRAVA', 'Oprava předpisu', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'PR_PREDPIS:' || OLD.ID_Predpis, NULL, LEFT('VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis), 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'PR_OPRAVA', 'Oprava předpisu', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'PR_PREDPIS:' || NEW.ID_Predpis, NULL, LEFT('VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = NEW.ID_Predpis), 200), LEFT(:z, 4000), NULL);
END^

CREATE OR ALTER TRIGGER CL_CLEN_HIST FOR CL_CLEN ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.Prijmeni IS DISTINCT FROM OLD.Prijmeni) THEN
      z = z || 'Příjmení: ' || LEFT(COALESCE(OLD.Prijmeni, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Prijmeni, ''), 200) || n;
    IF (NEW.Jmeno IS DISTINCT FROM OLD.Jmeno) THEN
      z = z || 'Jméno: ' || LEFT(COALESCE(OLD.Jmeno, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Jmeno, ''), 200) || n;
    IF (NEW.Prezdivka IS DISTINCT FROM OLD.Prezdivka) THEN
      z = z || 'Přezdívka: ' || LEFT(COALESCE(OLD.Prezdivka, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Prezdivka, ''), 200) || n;
    IF (NEW.RC IS DISTINCT FROM OLD.RC) THEN
      z = z || 'Rodné číslo: ' || LEFT(COALESCE(OLD.RC, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.RC, ''), 200) || n;
    IF (NEW.Narozen IS DISTINCT FROM OLD.Narozen) THEN
      z = z || 'Narozen: ' || COALESCE(CAST(OLD.Narozen AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Narozen AS VARCHAR(40)), '') || n;
    IF (NEW.Pohlavi IS DISTINCT FROM OLD.Pohlavi) THEN
      z = z || 'Pohlaví: ' || LEFT(COALESCE(OLD.Pohlavi, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Pohlavi, ''), 200) || n;
    IF (NEW.Clen IS DISTINCT FROM OLD.Clen) THEN
      z = z || 'Člen: ' || COALESCE(CAST(OLD.Clen AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Clen AS VARCHAR(40)), '') || n;
    IF (NEW.Clenstvi IS DISTINCT FROM OLD.Clenstvi) THEN
      z = z || 'Členství: ' || COALESCE(CAST(OLD.Clenstvi AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Clenstvi AS VARCHAR(40)), '') || n;
    IF (NEW.ID_Kategorie IS DISTINCT FROM OLD.ID_Kategorie) THEN
      z = z || 'Kategorie: ' || LEFT(COALESCE(OLD.ID_Kategorie, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.ID_Kategorie, ''), 200) || n;
    IF (NEW.PrukazKCT IS DISTINCT FROM OLD.PrukazKCT) THEN
      z = z || 'Průkaz: ' || LEFT(COALESCE(OLD.PrukazKCT, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.PrukazKCT, ''), 200) || n;
    IF (NEW.EuroBeds IS DISTINCT FROM OLD.EuroBeds) THEN
      z = z || 'EuroBeds: ' || COALESCE(CAST(OLD.EuroBeds AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.EuroBeds AS VARCHAR(40)), '') || n;
    IF (NEW.Plavec IS DISTINCT FROM OLD.Plavec) THEN
      z = z || 'Plavec: ' || COALESCE(CAST(OLD.Plavec AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Plavec AS VARCHAR(40)), '') || n;
    IF (NEW.Ulice IS DISTINCT FROM OLD.Ulice) THEN
      z = z || 'Ulice: ' || LEFT(COALESCE(OLD.Ulice, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Ulice, ''), 200) || n;
    IF (NEW.CP IS DISTINCT FROM OLD.CP) THEN
      z = z || 'Č. p.: ' || LEFT(COALESCE(OLD.CP, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.CP, ''), 200) || n;
    IF (NEW.PSC IS DISTINCT FROM OLD.PSC) THEN
      z = z || 'PSČ: ' || LEFT(COALESCE(OLD.PSC, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.PSC, ''), 200) || n;
    IF (NEW.Mesto IS DISTINCT FROM OLD.Mesto) THEN
      z = z || 'Město: ' || LEFT(COALESCE(OLD.Mesto, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Mesto, ''), 200) || n;
    IF (NEW.Trvale_Ulice IS DISTINCT FROM OLD.Trvale_Ulice) THEN
      z = z || 'Trvalé bydliště - ulice: ' || LEFT(COALESCE(OLD.Trvale_Ulice, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Trvale_Ulice, ''), 200) || n;
    IF (NEW.Trvale_CP IS DISTINCT FROM OLD.Trvale_CP) THEN
      z = z || 'Trvalé bydliště - č. p.: ' || LEFT(COALESCE(OLD.Trvale_CP, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Trvale_CP, ''), 200) || n;
    IF (NEW.Trvale_PSC IS DISTINCT FROM OLD.Trvale_PSC) THEN
      z = z || 'Trvalé bydliště - PSČ: ' || LEFT(COALESCE(OLD.Trvale_PSC, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Trvale_PSC, ''), 200) || n;
    IF (NEW.Trvale_Mesto IS DISTINCT FROM OLD.Trvale_Mesto) THEN
      z = z || 'Trvalé bydliště - město: ' || LEFT(COALESCE(OLD.Trvale_Mesto, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Trvale_Mesto, ''), 200) || n;
    IF (NEW.Telefon IS DISTINCT FROM OLD.Telefon) THEN
      z = z || 'Telefon: ' || LEFT(COALESCE(OLD.Telefon, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Telefon, ''), 200) || n;
    IF (NEW.Telefon2 IS DISTINCT FROM OLD.Telefon2) THEN
      z = z || 'Telefon 2: ' || LEFT(COALESCE(OLD.Telefon2, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Telefon2, ''), 200) || n;
    IF (NEW.Mobil IS DISTINCT FROM OLD.Mobil) THEN
      z = z || 'Mobil: ' || LEFT(COALESCE(OLD.Mobil, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Mobil, ''), 200) || n;
    IF (NEW.Mail IS DISTINCT FROM OLD.Mail) THEN
      z = z || 'E-mail: ' || LEFT(COALESCE(OLD.Mail, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Mail, ''), 200) || n;
    IF (NEW.Poznamka IS DISTINCT FROM OLD.Poznamka) THEN
      z = z || 'Poznámka: ' || LEFT(COALESCE(OLD.Poznamka, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Poznamka, ''), 200) || n;
    IF (NEW.Fotka IS DISTINCT FROM OLD.Fotka) THEN
      z = z || 'Fotka: ' || LEFT(COALESCE(OLD.Fotka, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Fotka, ''), 200) || n;
    IF (NEW.ID_Hodn IS DISTINCT FROM OLD.ID_Hodn) THEN
      z = z || 'Hodnost: ' || COALESCE(CAST(OLD.ID_Hodn AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.ID_Hodn AS VARCHAR(40)), '') || n;
    IF (NEW.Clen_Od IS DISTINCT FROM OLD.Clen_Od) THEN
      z = z || 'Členem od: ' || COALESCE(CAST(OLD.Clen_Od AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Clen_Od AS VARCHAR(40)), '') || n;
    IF (NEW.Clen_Do IS DISTINCT FROM OLD.Clen_Do) THEN
      z = z || 'Konec členství: ' || COALESCE(CAST(OLD.Clen_Do AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Clen_Do AS VARCHAR(40)), '') || n;
    IF (NEW.Konec_Duvod IS DISTINCT FROM OLD.Konec_Duvod) THEN
      z = z || 'Důvod konce členství: ' || LEFT(COALESCE(OLD.Konec_Duvod, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Konec_Duvod, ''), 200) || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.Prijmeni IS NULL, '', 'Příjmení: ' || LEFT(COALESCE(NEW.Prijmeni, ''), 200) || n)
       || IIF(NEW.Jmeno IS NULL, '', 'Jméno: ' || LEFT(COALESCE(NEW.Jmeno, ''), 200) || n)
       || IIF(NEW.Prezdivka IS NULL, '', 'Přezdívka: ' || LEFT(COALESCE(NEW.Prezdivka, ''), 200) || n)
       || IIF(NEW.RC IS NULL, '', 'Rodné číslo: ' || LEFT(COALESCE(NEW.RC, ''), 200) || n)
       || IIF(NEW.Narozen IS NULL, '', 'Narozen: ' || COALESCE(CAST(NEW.Narozen AS VARCHAR(40)), '') || n)
       || IIF(NEW.Pohlavi IS NULL, '', 'Pohlaví: ' || LEFT(COALESCE(NEW.Pohlavi, ''), 200) || n)
       || IIF(NEW.Clen IS NULL, '', 'Člen: ' || COALESCE(CAST(NEW.Clen AS VARCHAR(40)), '') || n)
       || IIF(NEW.Clenstvi IS NULL, '', 'Členství: ' || COALESCE(CAST(NEW.Clenstvi AS VARCHAR(40)), '') || n)
       || IIF(NEW.ID_Kategorie IS NULL, '', 'Kategorie: ' || LEFT(COALESCE(NEW.ID_Kategorie, ''), 200) || n)
       || IIF(NEW.PrukazKCT IS NULL, '', 'Průkaz: ' || LEFT(COALESCE(NEW.PrukazKCT, ''), 200) || n)
       || IIF(NEW.EuroBeds IS NULL, '', 'EuroBeds: ' || COALESCE(CAST(NEW.EuroBeds AS VARCHAR(40)), '') || n)
       || IIF(NEW.Plavec IS NULL, '', 'Plavec: ' || COALESCE(CAST(NEW.Plavec AS VARCHAR(40)), '') || n)
       || IIF(NEW.Ulice IS NULL, '', 'Ulice: ' || LEFT(COALESCE(NEW.Ulice, ''), 200) || n)
       || IIF(NEW.CP IS NULL, '', 'Č. p.: ' || LEFT(COALESCE(NEW.CP, ''), 200) || n)
       || IIF(NEW.PSC IS NULL, '', 'PSČ: ' || LEFT(COALESCE(NEW.PSC, ''), 200) || n)
       || IIF(NEW.Mesto IS NULL, '', 'Město: ' || LEFT(COALESCE(NEW.Mesto, ''), 200) || n)
       || IIF(NEW.Trvale_Ulice IS NULL, '', 'Trvalé bydliště - ulice: ' || LEFT(COALESCE(NEW.Trvale_Ulice, ''), 200) || n)
       || IIF(NEW.Trvale_CP IS NULL, '', 'Trvalé bydliště - č. p.: ' || LEFT(COALESCE(NEW.Trvale_CP, ''), 200) || n)
       || IIF(NEW.Trvale_PSC IS NULL, '', 'Trvalé bydliště - PSČ: ' || LEFT(COALESCE(NEW.Trvale_PSC, ''), 200) || n)
       || IIF(NEW.Trvale_Mesto IS NULL, '', 'Trvalé bydliště - město: ' || LEFT(COALESCE(NEW.Trvale_Mesto, ''), 200) || n)
       || IIF(NEW.Telefon IS NULL, '', 'Telefon: ' || LEFT(COALESCE(NEW.Telefon, ''), 200) || n)
       || IIF(NEW.Telefon2 IS NULL, '', 'Telefon 2: ' || LEFT(COALESCE(NEW.Telefon2, ''), 200) || n)
       || IIF(NEW.Mobil IS NULL, '', 'Mobil: ' || LEFT(COALESCE(NEW.Mobil, ''), 200) || n)
       || IIF(NEW.Mail IS NULL, '', 'E-mail: ' || LEFT(COALESCE(NEW.Mail, ''), 200) || n)
       || IIF(NEW.Poznamka IS NULL, '', 'Poznámka: ' || LEFT(COALESCE(NEW.Poznamka, ''), 200) || n)
       || IIF(NEW.Fotka IS NULL, '', 'Fotka: ' || LEFT(COALESCE(NEW.Fotka, ''), 200) || n)
       || IIF(NEW.ID_Hodn IS NULL, '', 'Hodnost: ' || COALESCE(CAST(NEW.ID_Hodn AS VARCHAR(40)), '') || n)
       || IIF(NEW.Clen_Od IS NULL, '', 'Členem od: ' || COALESCE(CAST(NEW.Clen_Od AS VARCHAR(40)), '') || n)
       || IIF(NEW.Clen_Do IS NULL, '', 'Konec členství: ' || COALESCE(CAST(NEW.Clen_Do AS VARCHAR(40)), '') || n)
       || IIF(NEW.Konec_Duvod IS NULL, '', 'Důvod konce členství: ' || LEFT(COALESCE(NEW.Konec_Duvod, ''), 200) || n);
  ELSE
    z = IIF(OLD.Prijmeni IS NULL, '', 'Příjmení: ' || LEFT(COALESCE(OLD.Prijmeni, ''), 200) || n)
       || IIF(OLD.Jmeno IS NULL, '', 'Jméno: ' || LEFT(COALESCE(OLD.Jmeno, ''), 200) || n)
       || IIF(OLD.Prezdivka IS NULL, '', 'Přezdívka: ' || LEFT(COALESCE(OLD.Prezdivka, ''), 200) || n)
       || IIF(OLD.RC IS NULL, '', 'Rodné číslo: ' || LEFT(COALESCE(OLD.RC, ''), 200) || n)
       || IIF(OLD.Narozen IS NULL, '', 'Narozen: ' || COALESCE(CAST(OLD.Narozen AS VARCHAR(40)), '') || n)
       || IIF(OLD.Pohlavi IS NULL, '', 'Pohlaví: ' || LEFT(COALESCE(OLD.Pohlavi, ''), 200) || n)
       || IIF(OLD.Clen IS NULL, '', 'Člen: ' || COALESCE(CAST(OLD.Clen AS VARCHAR(40)), '') || n)
       || IIF(OLD.Clenstvi IS NULL, '', 'Členství: ' || COALESCE(CAST(OLD.Clenstvi AS VARCHAR(40)), '') || n)
       || IIF(OLD.ID_Kategorie IS NULL, '', 'Kategorie: ' || LEFT(COALESCE(OLD.ID_Kategorie, ''), 200) || n)
       || IIF(OLD.PrukazKCT IS NULL, '', 'Průkaz: ' || LEFT(COALESCE(OLD.PrukazKCT, ''), 200) || n)
       || IIF(OLD.EuroBeds IS NULL, '', 'EuroBeds: ' || COALESCE(CAST(OLD.EuroBeds AS VARCHAR(40)), '') || n)
       || IIF(OLD.Plavec IS NULL, '', 'Plavec: ' || COALESCE(CAST(OLD.Plavec AS VARCHAR(40)), '') || n)
       || IIF(OLD.Ulice IS NULL, '', 'Ulice: ' || LEFT(COALESCE(OLD.Ulice, ''), 200) || n)
       || IIF(OLD.CP IS NULL, '', 'Č. p.: ' || LEFT(COALESCE(OLD.CP, ''), 200) || n)
       || IIF(OLD.PSC IS NULL, '', 'PSČ: ' || LEFT(COALESCE(OLD.PSC, ''), 200) || n)
       || IIF(OLD.Mesto IS NULL, '', 'Město: ' || LEFT(COALESCE(OLD.Mesto, ''), 200) || n)
       || IIF(OLD.Trvale_Ulice IS NULL, '', 'Trvalé bydliště - ulice: ' || LEFT(COALESCE(OLD.Trvale_Ulice, ''), 200) || n)
       || IIF(OLD.Trvale_CP IS NULL, '', 'Trvalé bydliště - č. p.: ' || LEFT(COALESCE(OLD.Trvale_CP, ''), 200) || n)
       || IIF(OLD.Trvale_PSC IS NULL, '', 'Trvalé bydliště - PSČ: ' || LEFT(COALESCE(OLD.Trvale_PSC, ''), 200) || n)
       || IIF(OLD.Trvale_Mesto IS NULL, '', 'Trvalé bydliště - město: ' || LEFT(COALESCE(OLD.Trvale_Mesto, ''), 200) || n)
       || IIF(OLD.Telefon IS NULL, '', 'Telefon: ' || LEFT(COALESCE(OLD.Telefon, ''), 200) || n)
       || IIF(OLD.Telefon2 IS NULL, '', 'Telefon 2: ' || LEFT(COALESCE(OLD.Telefon2, ''), 200) || n)
       || IIF(OLD.Mobil IS NULL, '', 'Mobil: ' || LEFT(COALESCE(OLD.Mobil, ''), 200) || n)
       || IIF(OLD.Mail IS NULL, '', 'E-mail: ' || LEFT(COALESCE(OLD.Mail, ''), 200) || n)
       || IIF(OLD.Poznamka IS NULL, '', 'Poznámka: ' || LEFT(COALESCE(OLD.Poznamka, ''), 200) || n)
       || IIF(OLD.Fotka IS NULL, '', 'Fotka: ' || LEFT(COALESCE(OLD.Fotka, ''), 200) || n)
       || IIF(OLD.ID_Hodn IS NULL, '', 'Hodnost: ' || COALESCE(CAST(OLD.ID_Hodn AS VARCHAR(40)), '') || n)
       || IIF(OLD.Clen_Od IS NULL, '', 'Členem od: ' || COALESCE(CAST(OLD.Clen_Od AS VARCHAR(40)), '') || n)
       || IIF(OLD.Clen_Do IS NULL, '', 'Konec členství: ' || COALESCE(CAST(OLD.Clen_Do AS VARCHAR(40)), '') || n)
       || IIF(OLD.Konec_Duvod IS NULL, '', 'Důvod konce členství: ' || LEFT(COALESCE(OLD.Konec_Duvod, ''), 200) || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'CL_CLEN', 'Člen', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID,
              'CL_CLEN:' || OLD.ID, NULL, LEFT(TRIM(OLD.Prijmeni || ' ' || COALESCE(OLD.Jmeno, '')), 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'CL_CLEN', 'Člen', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID,
              'CL_CLEN:' || NEW.ID, NULL, LEFT(TRIM(NEW.Prijmeni || ' ' || COALESCE(NEW.Jmeno, '')), 200), LEFT(:z, 4000), NULL);
END^

CREATE OR ALTER TRIGGER CL_SOUHLAS_HIST FOR CL_SOUHLAS ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.ID_Druh IS DISTINCT FROM OLD.ID_Druh) THEN
      z = z || 'Souhlas: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM CL_SOUHLAS_DRUH WHERE ID = OLD.ID_Druh), OLD.ID_Druh), ''), 200) || ' -> ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM CL_SOUHLAS_DRUH WHERE ID = NEW.ID_Druh), NEW.ID_Druh), ''), 200) || n;
    IF (NEW.Udelen IS DISTINCT FROM OLD.Udelen) THEN
      z = z || 'Udělen: ' || COALESCE(CAST(OLD.Udelen AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Udelen AS VARCHAR(40)), '') || n;
    IF (NEW.Odvolan IS DISTINCT FROM OLD.Odvolan) THEN
      z = z || 'Odvolán: ' || COALESCE(CAST(OLD.Odvolan AS VARCHAR(40)), '') || ' -> ' || COALESCE(CAST(NEW.Odvolan AS VARCHAR(40)), '') || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.ID_Druh IS NULL, '', 'Souhlas: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM CL_SOUHLAS_DRUH WHERE ID = NEW.ID_Druh), NEW.ID_Druh), ''), 200) || n)
       || IIF(NEW.Udelen IS NULL, '', 'Udělen: ' || COALESCE(CAST(NEW.Udelen AS VARCHAR(40)), '') || n)
       || IIF(NEW.Odvolan IS NULL, '', 'Odvolán: ' || COALESCE(CAST(NEW.Odvolan AS VARCHAR(40)), '') || n);
  ELSE
    z = IIF(OLD.ID_Druh IS NULL, '', 'Souhlas: ' || LEFT(COALESCE(COALESCE((SELECT DisplayName FROM CL_SOUHLAS_DRUH WHERE ID = OLD.ID_Druh), OLD.ID_Druh), ''), 200) || n)
       || IIF(OLD.Udelen IS NULL, '', 'Udělen: ' || COALESCE(CAST(OLD.Udelen AS VARCHAR(40)), '') || n)
       || IIF(OLD.Odvolan IS NULL, '', 'Odvolán: ' || COALESCE(CAST(OLD.Odvolan AS VARCHAR(40)), '') || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'CL_SOUHLAS', 'Souhlas', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), OLD.ID_Clen,
              'CL_CLEN:' || OLD.ID_Clen, NULL, LEFT((SELECT DisplayName FROM CL_SOUHLAS_DRUH WHERE ID = OLD.ID_Druh), 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'CL_SOUHLAS', 'Souhlas', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NEW.ID_Clen,
              'CL_CLEN:' || NEW.ID_Clen, NULL, LEFT((SELECT DisplayName FROM CL_SOUHLAS_DRUH WHERE ID = NEW.ID_Druh), 200), LEFT(:z, 4000), NULL);
END^

CREATE OR ALTER TRIGGER OD_Nastaveni_HIST FOR OD_Nastaveni ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS
DECLARE VARIABLE z VARCHAR(16000);
DECLARE VARIABLE u VARCHAR(100);
DECLARE VARIABLE n CHAR(1);
BEGIN
  z = '';
  n = ASCII_CHAR(10);
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.Hodnota IS DISTINCT FROM OLD.Hodnota) THEN
      z = z || 'Hodnota: ' || LEFT(COALESCE(OLD.Hodnota, ''), 200) || ' -> ' || LEFT(COALESCE(NEW.Hodnota, ''), 200) || n;
    IF (z = '') THEN EXIT; /* nothing the log follows has changed */
  END
  ELSE IF (INSERTING) THEN
    z = IIF(NEW.Hodnota IS NULL, '', 'Hodnota: ' || LEFT(COALESCE(NEW.Hodnota, ''), 200) || n);
  ELSE
    z = IIF(OLD.Hodnota IS NULL, '', 'Hodnota: ' || LEFT(COALESCE(OLD.Hodnota, ''), 200) || n);
  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');
  IF (DELETING) THEN
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'OD_Nastaveni', 'Nastavení', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NULL,
              'OD_Nastaveni:' || OLD.ID, NULL, LEFT(OLD.ID, 200), LEFT(:z, 4000), NULL);
  ELSE
    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)
      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,
              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),
              'OD_Nastaveni', 'Nastavení', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), NULL,
              'OD_Nastaveni:' || NEW.ID, NULL, LEFT(NEW.ID, 200), LEFT(:z, 4000), NULL);
END^

/* END generated triggers */

CREATE OR ALTER PROCEDURE OD_HISTORIE_ALL (Od TIMESTAMP, Do_ TIMESTAMP, Druh_ VARCHAR(30), Uzivatel_ VARCHAR(100),
  Text VARCHAR(200), Klic_ VARCHAR(80))
RETURNS (ID BIGINT, Kdy TIMESTAMP, Uzivatel VARCHAR(100), Uzivatel_DB VARCHAR(63), Proces VARCHAR(255),
         Druh VARCHAR(30), Operace CHAR(1), Akce VARCHAR(20), Zaznam VARCHAR(200), Zmeny VARCHAR(16000),
         Tabulka VARCHAR(31), ID_Zaznam INTEGER)
AS
BEGIN
  Text = NULLIF(TRIM(Text), '');
  Uzivatel_ = NULLIF(TRIM(Uzivatel_), '');
  Druh_ = NULLIF(TRIM(Druh_), '');
  FOR SELECT h.ID, h.Kdy, h.Uzivatel, h.Uzivatel_DB, h.Proces, h.Druh, h.Operace, h.Zaznam, h.Zmeny, h.Tabulka, h.ID_Zaznam
      FROM OD_HISTORIE h
      WHERE (:Od IS NULL OR h.Kdy >= :Od) AND (:Do_ IS NULL OR h.Kdy < :Do_)
        AND (:Druh_ IS NULL OR h.Druh = :Druh_)
        AND (:Uzivatel_ IS NULL OR h.Uzivatel = :Uzivatel_ OR (:Uzivatel_ = '-' AND h.Uzivatel IS NULL))
        AND (:Text IS NULL OR h.Zaznam CONTAINING :Text OR h.Zmeny CONTAINING :Text)
        AND ((:Klic_ IS NULL AND h.Kopie IS NULL) OR h.Klic = :Klic_)
      ORDER BY h.ID DESC
      INTO :ID, :Kdy, :Uzivatel, :Uzivatel_DB, :Proces, :Druh, :Operace, :Zaznam, :Zmeny, :Tabulka, :ID_Zaznam DO
  BEGIN
    Akce = CASE Operace WHEN 'I' THEN CAST('nový' AS VARCHAR(20)) WHEN 'U' THEN CAST('změna' AS VARCHAR(20))
                        ELSE CAST('smazán' AS VARCHAR(20)) END;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE OD_HISTORIE_DRUHY
RETURNS (Druh VARCHAR(30))
AS
BEGIN
  FOR SELECT DISTINCT Druh FROM OD_HISTORIE ORDER BY 1 INTO :Druh DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE OD_HISTORIE_UZIVATELE
RETURNS (Uzivatel VARCHAR(100))
AS
BEGIN
  FOR SELECT DISTINCT Uzivatel FROM OD_HISTORIE WHERE Uzivatel IS NOT NULL ORDER BY 1 INTO :Uzivatel DO
    SUSPEND;
END^

/* A member's personal values leave the log when the member is anonymised. */
CREATE OR ALTER PROCEDURE OD_HISTORIE_ANONYMIZUJ (Clen_ID INTEGER)
AS
DECLARE VARIABLE klic VARCHAR(80);
DECLARE VARIABLE x INTEGER;
BEGIN
  IF (Clen_ID IS NULL) THEN EXIT;
  klic = 'CL_CLEN:' || Clen_ID;
  x = RDB$SET_CONTEXT('USER_TRANSACTION', 'OD_HISTORIE_ANONYMIZACE', klic);
  UPDATE OD_HISTORIE SET Zaznam = '(anonymizováno)', Zmeny = '(anonymizováno)' WHERE Klic = :klic;
  x = RDB$SET_CONTEXT('USER_TRANSACTION', 'OD_HISTORIE_ANONYMIZACE', NULL);
END^

/* A member anonymised (the run records each after changing the record):
   the member's own entries of the log are blanked too, the anonymisation's
   own change included, so the log keeps no personal value of the member. */
CREATE TRIGGER CL_ANONYMIZACE_CLEN_HIST FOR CL_ANONYMIZACE_CLEN ACTIVE AFTER INSERT POSITION 0 AS
BEGIN
  EXECUTE PROCEDURE OD_HISTORIE_ANONYMIZUJ(NEW.ID_Clen);
END^

/* A fee receivable of an anonymised person (the anonymisation renames its
   payer "Anonymizováno #ID"): the log's entries of the receivable, this
   change included, keep their amounts and lose the payer's name and address. */
CREATE TRIGGER PR_PREDPIS_ANONYMIZACE_HIST FOR PR_PREDPIS ACTIVE AFTER UPDATE POSITION 110 AS
DECLARE VARIABLE klic VARCHAR(80);
DECLARE VARIABLE x INTEGER;
BEGIN
  IF (NEW.Platce NOT STARTING WITH 'Anonymizováno #' OR OLD.Platce IS NOT DISTINCT FROM NEW.Platce) THEN
    EXIT;
  klic = 'PR_PREDPIS:' || NEW.ID;
  x = RDB$SET_CONTEXT('USER_TRANSACTION', 'OD_HISTORIE_ANONYMIZACE', klic);
  IF (NULLIF(TRIM(OLD.Platce), '') IS NOT NULL) THEN
    UPDATE OD_HISTORIE SET Zaznam = REPLACE(Zaznam, OLD.Platce, NEW.Platce), Zmeny = REPLACE(Zmeny, OLD.Platce, NEW.Platce)
      WHERE Klic = :klic;
  IF (NULLIF(TRIM(OLD.Email), '') IS NOT NULL) THEN
    UPDATE OD_HISTORIE SET Zmeny = REPLACE(Zmeny, OLD.Email, '(anonymizováno)') WHERE Klic = :klic;
  x = RDB$SET_CONTEXT('USER_TRANSACTION', 'OD_HISTORIE_ANONYMIZACE', NULL);
END^

/* A closed year's seal, written anew. */
CREATE OR ALTER PROCEDURE OD_PECET_NEW (Kniha VARCHAR(2), Rok INTEGER, Pocet INTEGER, Otisk VARCHAR(64))
AS
BEGIN
  IF (NOT ((Kniha = 'PD' AND EXISTS (SELECT 1 FROM PD_ROK WHERE ID = :Rok AND Zamek = 1))
        OR (Kniha = 'PU' AND EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok AND Zamek = 1)))) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || COALESCE(Rok, '') || ' není po závěrce, nelze jej zapečetit.';
  DELETE FROM OD_PECET WHERE Kniha = :Kniha AND Rok = :Rok;
  INSERT INTO OD_PECET (Kniha, Rok, Kdy, Pocet, Otisk) VALUES (:Kniha, :Rok, CURRENT_TIMESTAMP, :Pocet, :Otisk);
END^

CREATE OR ALTER PROCEDURE OD_PECET_ZAZNAM_DEL (Kniha VARCHAR(2), Rok INTEGER)
AS
BEGIN
  DELETE FROM OD_PECET_ZAZNAM WHERE Kniha = :Kniha AND Rok = :Rok;
END^

CREATE OR ALTER PROCEDURE OD_PECET_ZAZNAM_NEW (Kniha VARCHAR(2), Rok INTEGER, Poradi INTEGER, Tabulka VARCHAR(31),
  ID_Zaznam INTEGER, Popis VARCHAR(1000), Otisk VARCHAR(64))
AS
BEGIN
  INSERT INTO OD_PECET_ZAZNAM (Kniha, Rok, Poradi, Tabulka, ID_Zaznam, Popis, Otisk)
    VALUES (:Kniha, :Rok, :Poradi, :Tabulka, :ID_Zaznam, LEFT(:Popis, 200), :Otisk);
END^

/* The seals, and the closed years that have none (Pocet null). */
CREATE OR ALTER PROCEDURE OD_PECET_ALL
RETURNS (Kniha VARCHAR(2), Rok INTEGER, Kdy TIMESTAMP, Pocet INTEGER, Otisk VARCHAR(64))
AS
BEGIN
  FOR SELECT 'PD', r.ID, p.Kdy, p.Pocet, p.Otisk FROM PD_ROK r LEFT JOIN OD_PECET p ON p.Kniha = 'PD' AND p.Rok = r.ID
      WHERE r.Zamek = 1
      UNION ALL
      SELECT 'PU', r.ID, p.Kdy, p.Pocet, p.Otisk FROM PU_ROK r LEFT JOIN OD_PECET p ON p.Kniha = 'PU' AND p.Rok = r.ID
      WHERE r.Zamek = 1
      ORDER BY 1, 2
      INTO :Kniha, :Rok, :Kdy, :Pocet, :Otisk DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE OD_PECET_ZAZNAM_ALL (Kniha VARCHAR(2), Rok INTEGER)
RETURNS (Poradi INTEGER, Tabulka VARCHAR(31), ID_Zaznam INTEGER, Popis VARCHAR(200), Otisk VARCHAR(64))
AS
BEGIN
  FOR SELECT Poradi, Tabulka, ID_Zaznam, Popis, Otisk FROM OD_PECET_ZAZNAM
      WHERE Kniha = :Kniha AND Rok = :Rok ORDER BY Poradi
      INTO :Poradi, :Tabulka, :ID_Zaznam, :Popis, :Otisk DO
    SUSPEND;
END^

/* A reopened year is no longer sealed: closing it again seals it anew. */
CREATE TRIGGER PD_ROK_PECET FOR PD_ROK ACTIVE AFTER UPDATE POSITION 10 AS
BEGIN
  IF (OLD.Zamek = 1 AND NEW.Zamek IS DISTINCT FROM 1) THEN
  BEGIN
    DELETE FROM OD_PECET_ZAZNAM WHERE Kniha = 'PD' AND Rok = OLD.ID;
    DELETE FROM OD_PECET WHERE Kniha = 'PD' AND Rok = OLD.ID;
  END
END^

CREATE TRIGGER PU_ROK_PECET FOR PU_ROK ACTIVE AFTER UPDATE POSITION 10 AS
BEGIN
  IF (OLD.Zamek = 1 AND NEW.Zamek IS DISTINCT FROM 1) THEN
  BEGIN
    DELETE FROM OD_PECET_ZAZNAM WHERE Kniha = 'PU' AND Rok = OLD.ID;
    DELETE FROM OD_PECET WHERE Kniha = 'PU' AND Rok = OLD.ID;
  END
END^

SET TERM ; ^
