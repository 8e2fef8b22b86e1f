/* The application's own objects: the schema version, the settings table and
   the current years of the two bookkeeping modules. */

/* The settings: one text value per key. */
CREATE TABLE OD_Nastaveni (
  ID D_KEY PRIMARY KEY,
  Hodnota D_LONGTEXT
);

/* Every closing and reopening of a year of either book: Kniha 'PD' (tax
   records) or 'PU' (bookkeeping), Akce 'Z' closed or 'O' reopened with
   the reason given, when and by whom (the system's user the program told
   the connection, and the database's user). Only OD_ZAVERKA_ZAPIS writes it. */
CREATE TABLE OD_ZAVERKA (
  ID D_ID NOT NULL PRIMARY KEY,
  Kniha VARCHAR(2) NOT NULL CHECK (Kniha IN ('PD', 'PU')),
  Rok INTEGER NOT NULL,
  Akce CHAR(1) NOT NULL CHECK (Akce IN ('Z', 'O')),
  Duvod VARCHAR(500),
  Kdy TIMESTAMP NOT NULL,
  Uzivatel VARCHAR(100),
  Uzivatel_DB VARCHAR(63)
);

CREATE GENERATOR GEN_OD_ZAVERKA_ID;
CREATE INDEX OD_ZAVERKA_ROK ON OD_ZAVERKA (Kniha, Rok);

SET TERM ^ ;

/* The version of this schema; an upgrade script redefines it. */
CREATE OR ALTER PROCEDURE OD_VERZE
RETURNS (Verze INTEGER, Podverze INTEGER)
AS
BEGIN
  Verze = 6;
  Podverze = 3;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE OD_Nastaveni_ALL
RETURNS (ID VARCHAR(50), Hodnota VARCHAR(16000))
AS
BEGIN
  FOR SELECT ID, Hodnota FROM OD_Nastaveni ORDER BY ID INTO :ID, :Hodnota DO
    SUSPEND;
END^

/* Stores a value under a key, creating the key when it is new. */
CREATE OR ALTER PROCEDURE od_nastaveni_upd (ID VARCHAR(50), Hodnota VARCHAR(16000))
AS
BEGIN
  IF (ID IS NULL OR TRIM(ID) = '') THEN
    EXCEPTION TALBRECK_ERROR 'Nastavení nemá název.';
  UPDATE OR INSERT INTO OD_Nastaveni (ID, Hodnota) VALUES (:ID, :Hodnota) MATCHING (ID);
END^

/* Notes a closing ('Z') or reopening ('O') of a year; a reopening needs
   its reason. */
CREATE OR ALTER PROCEDURE OD_ZAVERKA_ZAPIS (Kniha VARCHAR(2), Rok INTEGER, Akce CHAR(1), Duvod VARCHAR(1000))
AS
BEGIN
  Duvod = NULLIF(TRIM(Duvod), '');
  IF (Akce = 'O' AND Duvod IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte důvod, proč se závěrka roku ' || COALESCE(Rok, '') || ' ruší.';
  IF (CHAR_LENGTH(COALESCE(Duvod, '')) > 500) THEN
    EXCEPTION TALBRECK_WARNING 'Důvod může mít nejvýše 500 znaků.';
  INSERT INTO OD_ZAVERKA (ID, Kniha, Rok, Akce, Duvod, Kdy, Uzivatel, Uzivatel_DB)
    VALUES (GEN_ID(GEN_OD_ZAVERKA_ID, 1), :Kniha, :Rok, :Akce, :Duvod, CURRENT_TIMESTAMP,
            RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER'), CURRENT_USER);
END^

/* The closings and reopenings of a year (Kniha 'PD' or 'PU'; null Rok:
   every year), the latest first; Text is the line a list or a print shows. */
CREATE OR ALTER PROCEDURE OD_ZAVERKA_ALL (Kniha VARCHAR(2), Rok INTEGER)
RETURNS (ID INTEGER, Kniha_ VARCHAR(2), Rok_ INTEGER, Akce CHAR(1), Duvod VARCHAR(500), Kdy TIMESTAMP,
         Uzivatel VARCHAR(100), Uzivatel_DB VARCHAR(63), Text VARCHAR(800))
AS
BEGIN
  FOR SELECT ID, Kniha, Rok, Akce, Duvod, Kdy, Uzivatel, Uzivatel_DB FROM OD_ZAVERKA
      WHERE Kniha = :Kniha AND (:Rok IS NULL OR Rok = :Rok)
      ORDER BY Kdy DESC, ID DESC
      INTO :ID, :Kniha_, :Rok_, :Akce, :Duvod, :Kdy, :Uzivatel, :Uzivatel_DB DO
  BEGIN
    Text = IIF(Akce = 'Z', CAST('Závěrka ' AS VARCHAR(20)), CAST('Závěrka zrušena ' AS VARCHAR(20)))
           || EXTRACT(DAY FROM Kdy) || '.' || EXTRACT(MONTH FROM Kdy) || '.' || EXTRACT(YEAR FROM Kdy) || ' '
           || LPAD(EXTRACT(HOUR FROM Kdy), 2, '0') || ':' || LPAD(EXTRACT(MINUTE FROM Kdy), 2, '0')
           || ' (' || COALESCE(NULLIF(Uzivatel, ''), Uzivatel_DB, '') || ')'
           || IIF(Duvod IS NULL, '', ': ' || Duvod);
    SUSPEND;
  END
END^

/* The current year of the tax records; none until that module has its years. */
/* The ceiling of every amount a user enters (journal lines, payments,
   opening balances, property prices, tax-record rows): no club needs more,
   and sums and products of amounts under it stay within NUMERIC(18,4).
   Co names what the amount is ("řádku", "ceny"). */
CREATE OR ALTER PROCEDURE OD_CASTKA_KONTROLA (Castka NUMERIC(18,4), Co VARCHAR(100))
AS
BEGIN
  IF (Castka > 999999999.99 OR Castka < -999999999.99) THEN
    EXCEPTION TALBRECK_WARNING 'Částka ' || COALESCE(Co, '') || ' přesahuje 999 999 999,99 Kč; tak vysokou částku program nevede.';
END^

CREATE OR ALTER PROCEDURE PD_ROK_AKTUALNI
RETURNS (Rok INTEGER)
AS
BEGIN
  Rok = NULL;
  SUSPEND;
END^

/* The current bookkeeping year; none until that module has its years. */
CREATE OR ALTER PROCEDURE PU_ROK_AKTUALNI
RETURNS (Rok INTEGER)
AS
BEGIN
  Rok = NULL;
  SUSPEND;
END^

SET TERM ; ^
