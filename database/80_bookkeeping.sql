/* Double-entry bookkeeping: years, chart of accounts, books, series,
   documents, journal lines, grant shares, bank statements and payments.

   Tables
     PU_AGENDA        the nine agendas of documents (text key: FAV, FAP,
                      BANKAP, BANKAV, POKLADNAP, POKLADNAV, INTDOKLAD,
                      POCATEK, ZAVERKA), seeded.
     PU_ROK           a bookkeeping year (ID = the year); Aktualni = 1 for the
                      current year (one at a time), Zamek = 1 for a closed
                      year: nothing of its documents, lines, grant shares or
                      payments may change. The year runs from 1 January to
                      31 December (Pocatek, Konec computed).
     PU_SYNT          synthetic accounts (three digits), shipped: Druh A
                      (aktivní), P (pasivní), N (náklady), V (výnosy),
                      Z (závěrkový); Trida the class (first digit).
     PU_VYDANI        kinds of expense an account may name (code list).
     PU_OSNOVA        the chart of a year: a synthetic account with a three
                      digit analytic part ("000" = the synthetic account's
                      own row); Ucet (six digits) kept by the triggers;
                      Aktivni the account's sign (1 active, -1 passive),
                      proposed from the synthetic account's kind.
     PU_UCET          the books: Typ 'P' cash, 'B' bank; Ucet the six-digit
                      account of the chart the book posts to (looked up in
                      each year's chart); Pocatek the opening balance, which
                      counts in the balance while no journal line posts it
                      (ID_Denik null); for banks Predcisli, Cislo_Uctu and
                      Kod_Banka.
     PU_RADA          number series of an agenda in a year. Format: {C},
                      {CC}, {CCC}, {CCCC} the document's number on at least
                      1 to 4 digits (a longer number is written whole), {YY}
                      the year's last two digits, {YYYY} the year, other
                      characters stand for themselves; a format without a
                      number symbol gets the number on three digits at its
                      end. Cislo is the last number given: a new document
                      takes the next one inside its own statement, so a
                      refused document leaves no gap (a deleted one does).
     PU_PREDKONTACE   pre-assignments: an agenda, a name and an MD and D
                      account (six-digit texts); ID_Ucet optionally ties it
                      to one book.
     PU_STREDISKO     cost centres (code list).
     PU_FA_ZPUSOBUHRADY payment methods of invoices by book type (Typ 'P' or
                      'B'); Vychozi = 1 for the default of its type.
     PU_DOTACE        grants; a grant belongs to the year of its date.
     PU_BANKA_VYPIS   statements of a bank book; Aktualni = 1 for the one
                      current statement of its book.
     PU_DOKLAD        a document: agenda, series, year (the series' year),
                      Cislo within the series and its number CD, text, book,
                      VS, issue, due and performance dates, partner,
                      statement, payment method, Zamek (1 = locked).
     PU_DENIK         journal lines: each line posts its amount to one debit
                      (ID_Anal_MD) and one credit (ID_Anal_D) account of the
                      document's year, so the journal always balances.
     PU_DENIK_DOTACE  grant shares of a line (one row per line and grant);
                      shares are not negative and their sum never exceeds
                      the line's amount (its absolute value) when written.
     PU_UHRADA        payments: the paid document, the paying one, amount > 0.

   A partner ID of a header that is not above zero means none (a cash or
   bank document stores none; an invoice is refused without one).

   Guards of every change: a document that is locked, or of a closed year,
   refuses any change of itself, its lines, grant shares and payments
   (TALBRECK_WARNING); accounts of a line must belong to the document's
   year and every date of performance (headers and lines) must lie in it.

   Procedures (arguments in order -> result columns)
     PU_ROK_AKTUALNI -> Rok: the current bookkeeping year (takes over the stub
                      of the core).
     PU_ROK_ZAMEK (Rok; 0 or null = current) -> Zamek: 1 for a closed or
                      missing year.
     pu_rok_all (Rok or null) -> ID, DisplayName, Rok, Aktualni, Zamek.
     PU_CD (Format, Cislo, Rok): the function that makes a number from a format.
     PU_DOKLAD_ZAMEK (ID_Doklad) -> ZAMEK: 1 when the document may not change
                      (locked, in a closed year, or missing).
     PU_DOKLAD_KONTROLA (ID_Doklad): refuses when the document may not change.
     PU_DOKLAD_STAV (ID_Doklad) -> Castka, Uhrazeno, Stav, Datum_Uhrady, FA:
                      the one derivation of the payment state. Castka is the
                      sum of the lines; Uhrazeno the links where an invoice
                      (FAV, FAP) is paid, or where another document pays;
                      Stav "neuhrazeno", "částečně uhrazeno", "uhrazeno" or
                      "přeplaceno"; Datum_Uhrady the latest date of
                      performance of the paying documents once fully paid.
     PU_ANAL_UCET2ID (Ucet, Rok; null = current) -> ID: one row, ID null when
                      the six-digit account is not in that year's chart.
     pu_osnova_all (ID, Hledat, Rok, ID_Vydani) -> ID, ID_Rok, ID_Synt, Synt,
                      Anal, UCET, DisplayName, Aktivni, SYNT_DRUH, SYNT_TYP,
                      Radek, Sledovat, ID_Vydani, Vydani: one account by ID, or
                      the chart of a year (null = current) whose number starts
                      with Hledat or whose name contains it.
     pu_synt_all (Rok) -> ID, Synt, DisplayName, Druh.
     pu_agenda_all -> ID, DisplayName.
     pu_stredisko_all -> ID, DisplayName, Aktivni (active centres).
     PU_UCET_COMBO (Typ 'P', 'B' or 'U' both) -> ID, DisplayName, Typ.
     PU_UCET_ALL (Typ, ID, Rok, ID_Akce) -> ID, DisplayName, Typ, Saldo, ucet,
                      pocatek, id_denik, cislo_uctu, kod_banka, predcisli,
                      ID_Anal, Castka_MD, Castka_D: the books (of a type, 'U'
                      or null = all; or one by ID) with their debit and credit
                      movements in the year (null = current), only of the
                      event's lines when ID_Akce is given; Saldo = the opening
                      balance (not yet posted, no event filter) + MD - D.
     PU_PREDKONTACE_COMBO (ID_Agenda, Rok, ID_Ucet) -> ID (MD + D, twelve
                      digits), DisplayName: the active pre-assignments of the
                      agenda whose accounts both exist in the year's chart;
                      with a book, those of that book or, untied, those that
                      post to the book's account.
     PU_DOKLAD_FRONTACD (ID_Agenda) -> ID, DisplayName, Format: the active
                      series of the agenda in the current year.
     PU_DENIK_DETAIL (ID_Denik) -> ID_Doklad, ID_Anal_MD, MD, ID_Anal_D, D,
                      ID_Akce, ID_Stredisko, ID_Agenda, Agenda, Castka, Datum,
                      Popis, Kusu, CD, Datum_Vystaveni, VS, ZAMEK.
     PU_Denik_Polozka_ALL (ID_Doklad) -> ID_Denik, ID_Agenda, ID_Anal_MD, MD,
                      ID_Anal_D, D, Kusu, ID_Akce, ID_Stredisko, Akce,
                      Stredisko, Castka, Popis, Datum: in the line order.
     PU_DENIK_NEW (ID_Doklad, ID_Anal_MD, ID_Anal_D, Datum, Castka, ID_Akce,
                      Popis, Kusu, ID_Stredisko) -> ID_Denik.
     PU_DENIK_EDIT (ID_Denik, ID_Anal_MD, ID_Anal_D, Datum, Castka, ID_Akce,
                      Popis, Kusu, ID_Stredisko). Both refuse a missing or
                      foreign account, the same account on both sides, a date
                      outside the year (a null date takes the document's
                      date of performance), a negative count.
     PU_DENIK_DEL (ID_Denik): the line with its grant shares.
     PU_Denik_Dotace_ALL (ID_Denik or null) -> ID_Dotace, Dotace, Castka,
                      Cerpani: every active grant of the line's year (of the
                      current year for null) and every grant the line uses,
                      with the line's share (0 and Cerpani null without one).
     PU_DENIK_DOTACE_NEW, PU_DENIK_DOTACE_EDIT (ID_Denik, ID_Dotace, Castka,
                      Cerpani): both store the share, creating it when missing.
     PU_DENIK_DOTACE_DEL (ID_Denik, ID_Dotace)
     PU_DOKLAD_CANDEL (ID) -> SMAZAT, Duvod.
     PU_DOKLAD_DEL (ID): the document with its lines, shares and payments;
                      refused for what PU_DOKLAD_CANDEL refuses.
     pu_doklad_detail (ID) -> ID_Agenda, CD, DisplayName, Datum_Vystaveni,
                      Datum_Plneni, ZAMEK, FA, Castka, Uhrazeno, Stav,
                      Datum_Uhrady, VS, ID_Kontakt, ID_Rok, ID_Ucet.
     pu_doklad_new (ID_Rada, DisplayName, Datum_Vystaveni, Datum_Plneni, VS)
                      -> ID_Doklad: an internal document.
     pu_doklad_edit (ID, DisplayName, Datum_Vystaveni, Datum_Plneni, VS): the
                      text, dates and VS of a document of any agenda.
     PU_INTDOKLAD_ALL (Rok) -> ID_Doklad, cd, datum_vystaveni, datum_plneni,
                      castka, displayname.
     pu_pokladna_detail (ID) -> ID_Agenda, CD, DisplayName, ID_Ucet,
                      Datum_Vystaveni, Datum_Plneni, ZAMEK, ID_Kontakt.
     pu_pokladna_new (ID_Rada, DisplayName, ID_Ucet, Datum_Vystaveni,
                      Datum_Plneni, ID_Kontakt) -> ID_Doklad
     pu_pokladna_edit (ID, DisplayName, ID_Ucet, Datum_Vystaveni,
                      Datum_Plneni, ID_Kontakt)
     pu_pokladna_del (ID)
     PU_POKLADNA_ALL (Rok, Hledat, ID_Agenda) -> ID_Doklad, id_agenda, CD,
                      datum_vystaveni, datum_plneni, castka, displayname, kontakt.
     pu_banka_detail (ID) -> ID_Agenda, CD, DisplayName, ID_Ucet, VS,
                      Datum_Vystaveni, Datum_Plneni, ID_BANKA_VYPIS, ZAMEK,
                      ID_Kontakt.
     pu_banka_new (ID_Rada, DisplayName, ID_Ucet, VS, Datum_Vystaveni,
                      Datum_Plneni, ID_Kontakt, ID_Banka_Vypis) -> ID_Doklad
     pu_banka_edit (ID, DisplayName, ID_Ucet, VS, Datum_Vystaveni,
                      Datum_Plneni, ID_Kontakt, ID_Banka_Vypis)
     pu_banka_del (ID)
     PU_BANKA_ALL (Rok, ID_Banka_Vypis, Hledat, ID_Agenda) -> ID_Doklad,
                      id_agenda, CD, datum_vystaveni, datum_plneni, castka,
                      banka_vypis, displayname, kontakt.
     PU_BANKA_VYPIS_ALL (ID_Ucet or null) -> ID, ID_Ucet, Datum, DisplayName,
                      Aktualni.
     PU_BANKA_VYPIS_DETAIL (ID) -> ID, ID_Ucet, DisplayName, Datum, Aktualni.
     PU_BANKA_VYPIS_NEW (ID_Ucet, DisplayName, Datum) -> ID
     PU_BANKA_VYPIS_EDIT (ID, DisplayName, Datum)
     pu_banka_vypis_aktualni (ID): the only current statement of its book.
     PU_BANKA_VYPIS_CANDEL (ID) -> smazat, Duvod: 0 while a document uses it.
     PU_BANKA_VYPIS_DEL (ID)
     pu_fa_detail (ID) -> ID_Agenda, CD, ID_Ucet, ID_FA_ZPusobUhrady,
                      DisplayName, VS, Datum_Vystaveni, Datum_Splatnosti,
                      Datum_Plneni, Castka, Uhrazeno, Stav, Datum_Uhrady,
                      ZAMEK, ID_Kontakt.
     pu_fa_new (ID_Rada, DisplayName, ID_Ucet, VS, Datum_Vystaveni,
                      Datum_Splatnosti, Datum_Plneni, ID_Kontakt,
                      ID_FA_ZPusobUhrady) -> ID_Doklad
     pu_fa_edit (ID, the same): an invoice without a partner is refused.
     pu_fa_del (ID)
     pu_fa_ALL (Rok, ID_Agenda, ID_Kontakt, Hledat) -> ID_Doklad, ID_Agenda,
                      CD, kontakt, datum_vystaveni, datum_splatnosti, castka,
                      uhrazeno, datum_uhrady, Stav, VS, displayname.
     pu_fa_zpusobuhrady_all (Typ, Vychozi or null) -> ID, DisplayName, Typ,
                      Vychozi: the active methods of the type (the default
                      ones only when Vychozi is 1).
     pu_uhrada_new (ID_Doklad_Hrazeny, ID_Doklad_Hradici, Castka) -> ID:
                      refuses an amount not above 0, a document paying
                      itself and a link to a locked document or closed year.
     pu_uhrada_del (ID)
     PU_UHRADA_ALL (ID_Doklad) -> ID (the link), ID_Doklad, ID_Agenda, Agenda,
                      Datum_Plneni, CD, Castka, DisplayName: the documents on
                      the other side of the document's links.
     PU_UHRADA_AGENDA_ALL (ID_Agenda) -> ID, DisplayName: the counter-agendas
                      (an invoice: its paying agendas; a cash, bank or
                      internal document or none: the invoices it may pay).
     PU_UHRADA_DOKLAD_ALL (ID_Agenda, Rok, Protiagenda, VS) -> ID, ID_Agenda,
                      Agenda, Datum_Plneni, CD, Castka, DisplayName, VS,
                      Uhrazeno: the documents of the counter-agenda (of every
                      agenda the current one may pair with when null) in the
                      year (null = all) that may still change, by VS.
     PU_KONTAKT_CANDEL (ID) -> SMAZAT, Duvod: takes over the address book's;
                      a contact of a document is not deleted.
     AK_AKCE_CANDEL (ID) -> Lze, Duvod: takes over the tax records'; an
                      event of a journal line is not deleted either.

   PU_STREDISKO is registered for the settings window's code lists. */

CREATE TABLE PU_AGENDA (
  ID VARCHAR(10) NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Poradi SMALLINT
);

CREATE TABLE PU_ROK (
  ID INTEGER NOT NULL PRIMARY KEY CHECK (ID BETWEEN 1900 AND 9999),
  Aktualni D_BOOL,
  Zamek D_BOOL,
  Rok COMPUTED BY (ID),
  Pocatek COMPUTED BY (CAST(ID || '-01-01' AS DATE)),
  Konec COMPUTED BY (CAST(ID || '-12-31' AS DATE))
);

CREATE TABLE PU_SYNT (
  ID D_ID NOT NULL PRIMARY KEY,
  Synt VARCHAR(3) NOT NULL UNIQUE CHECK (Synt SIMILAR TO '[0-9]{3}'),
  DisplayName D_TEXT,
  Druh VARCHAR(1) DEFAULT 'A' NOT NULL CHECK (Druh IN ('A', 'P', 'N', 'V', 'Z')),
  Trida COMPUTED BY (SUBSTRING(Synt FROM 1 FOR 1))
);

CREATE GENERATOR GEN_PU_SYNT_ID;

CREATE TABLE PU_VYDANI (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE GENERATOR GEN_PU_VYDANI_ID;

CREATE TABLE PU_OSNOVA (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Rok INTEGER NOT NULL REFERENCES PU_ROK (ID),
  ID_Synt INTEGER NOT NULL REFERENCES PU_SYNT (ID),
  Anal VARCHAR(3) DEFAULT '000' NOT NULL CHECK (Anal SIMILAR TO '[0-9]{3}'),
  Ucet VARCHAR(6),
  DisplayName D_TEXT,
  Aktivni SMALLINT CHECK (Aktivni IN (1, -1)),
  Radek INTEGER DEFAULT 0 CHECK (Radek >= 0),
  Sledovat D_BOOL,
  ID_Vydani INTEGER REFERENCES PU_VYDANI (ID),
  UNIQUE (ID_Rok, ID_Synt, Anal)
);

CREATE GENERATOR GEN_PU_OSNOVA_ID;
CREATE INDEX PU_OSNOVA_UCET ON PU_OSNOVA (ID_Rok, Ucet);

CREATE TABLE PU_UCET (
  ID D_ID NOT NULL PRIMARY KEY,
  Typ VARCHAR(1) NOT NULL CHECK (Typ IN ('P', 'B')),
  DisplayName D_NAME,
  Ucet VARCHAR(6) CHECK (Ucet IS NULL OR Ucet SIMILAR TO '[0-9]{6}'),
  Predcisli VARCHAR(6),
  Cislo_Uctu VARCHAR(20),
  Kod_Banka VARCHAR(4),
  Pocatek NUMERIC(18,4),
  ID_Denik INTEGER,
  Aktivni D_BOOL DEFAULT 1
);

CREATE GENERATOR GEN_PU_UCET_ID;

CREATE TABLE PU_RADA (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Rok INTEGER NOT NULL REFERENCES PU_ROK (ID),
  ID_Agenda VARCHAR(10) NOT NULL REFERENCES PU_AGENDA (ID),
  DisplayName D_NAME,
  Format VARCHAR(50) DEFAULT '{CCC}' NOT NULL,
  Cislo INTEGER DEFAULT 0 NOT NULL,
  Aktivni D_BOOL DEFAULT 1
);

CREATE GENERATOR GEN_PU_RADA_ID;

CREATE TABLE PU_PREDKONTACE (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Agenda VARCHAR(10) NOT NULL REFERENCES PU_AGENDA (ID),
  DisplayName D_TEXT,
  Ucet_MD VARCHAR(6) NOT NULL CHECK (Ucet_MD SIMILAR TO '[0-9]{6}'),
  Ucet_D VARCHAR(6) NOT NULL CHECK (Ucet_D SIMILAR TO '[0-9]{6}'),
  ID_Ucet INTEGER REFERENCES PU_UCET (ID) ON DELETE SET NULL,
  Aktivni D_BOOL DEFAULT 1
);

CREATE GENERATOR GEN_PU_PREDKONTACE_ID;

CREATE TABLE PU_STREDISKO (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE GENERATOR GEN_PU_STREDISKO_ID;

CREATE TABLE PU_FA_ZPUSOBUHRADY (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Typ VARCHAR(1) NOT NULL CHECK (Typ IN ('P', 'B')),
  Vychozi D_BOOL,
  Aktivni D_BOOL DEFAULT 1,
  System D_BOOL
);

CREATE GENERATOR GEN_PU_FA_ZPUSOBUHRADY_ID;

CREATE TABLE PU_DOTACE (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_TEXT,
  Datum DATE,
  Aktivni D_BOOL DEFAULT 1
);

CREATE GENERATOR GEN_PU_DOTACE_ID;

CREATE TABLE PU_BANKA_VYPIS (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Ucet INTEGER NOT NULL REFERENCES PU_UCET (ID),
  DisplayName D_NAME,
  Datum DATE,
  Aktualni D_BOOL
);

CREATE GENERATOR GEN_PU_BANKA_VYPIS_ID;

CREATE TABLE PU_DOKLAD (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Agenda VARCHAR(10) NOT NULL REFERENCES PU_AGENDA (ID),
  ID_Rada INTEGER REFERENCES PU_RADA (ID),
  ID_Rok INTEGER NOT NULL REFERENCES PU_ROK (ID),
  Cislo INTEGER,
  CD VARCHAR(100),
  DisplayName D_TEXT,
  ID_Ucet INTEGER REFERENCES PU_UCET (ID),
  VS VARCHAR(20),
  Datum_Vystaveni DATE,
  Datum_Splatnosti DATE,
  Datum_Plneni DATE NOT NULL,
  ID_Kontakt INTEGER REFERENCES PU_KONTAKT (ID),
  ID_Banka_Vypis INTEGER REFERENCES PU_BANKA_VYPIS (ID),
  ID_FA_ZPusobUhrady INTEGER REFERENCES PU_FA_ZPUSOBUHRADY (ID),
  Zamek D_BOOL,
  UNIQUE (ID_Rada, Cislo)
);

CREATE GENERATOR GEN_PU_DOKLAD_ID;
CREATE INDEX PU_DOKLAD_ROK_AGENDA ON PU_DOKLAD (ID_Rok, ID_Agenda);

CREATE TABLE PU_DENIK (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Doklad INTEGER NOT NULL REFERENCES PU_DOKLAD (ID),
  Poradi INTEGER DEFAULT 0 NOT NULL,
  ID_Anal_MD INTEGER NOT NULL REFERENCES PU_OSNOVA (ID),
  ID_Anal_D INTEGER NOT NULL REFERENCES PU_OSNOVA (ID),
  Datum DATE NOT NULL,
  Castka D_MONEY NOT NULL,
  ID_Akce INTEGER REFERENCES AK_AKCE (ID),
  Popis D_TEXT,
  Kusu INTEGER DEFAULT 1 CHECK (Kusu >= 0),
  ID_Stredisko INTEGER REFERENCES PU_STREDISKO (ID)
);

CREATE GENERATOR GEN_PU_DENIK_ID;

/* The line that posts a book's opening balance; once it goes, the opening
   balance counts in the book's balance by itself again. */
ALTER TABLE PU_UCET ADD CONSTRAINT FK_PU_UCET_DENIK FOREIGN KEY (ID_Denik) REFERENCES PU_DENIK (ID) ON DELETE SET NULL;

CREATE TABLE PU_DENIK_DOTACE (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Denik INTEGER NOT NULL REFERENCES PU_DENIK (ID),
  ID_Dotace INTEGER NOT NULL REFERENCES PU_DOTACE (ID),
  Castka D_MONEY NOT NULL CHECK (Castka >= 0),
  Cerpani D_BOOL,
  UNIQUE (ID_Denik, ID_Dotace)
);

CREATE GENERATOR GEN_PU_DENIK_DOTACE_ID;

CREATE TABLE PU_UHRADA (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Doklad_Hrazeny INTEGER NOT NULL REFERENCES PU_DOKLAD (ID),
  ID_Doklad_Hradici INTEGER NOT NULL REFERENCES PU_DOKLAD (ID),
  Castka D_MONEY NOT NULL CHECK (Castka > 0),
  CHECK (ID_Doklad_Hrazeny <> ID_Doklad_Hradici)
);

CREATE GENERATOR GEN_PU_UHRADA_ID;

SET TERM ^ ;

/* One current year: a year made current takes the mark from the others. */
CREATE TRIGGER PU_ROK_AIU FOR PU_ROK ACTIVE AFTER INSERT OR UPDATE POSITION 0 AS
BEGIN
  IF (NEW.Aktualni = 1) THEN
    UPDATE PU_ROK SET Aktualni = 0 WHERE ID <> NEW.ID AND Aktualni = 1;
END^

CREATE TRIGGER PU_SYNT_BI FOR PU_SYNT ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_SYNT_ID, 1);
END^

CREATE TRIGGER PU_VYDANI_BI FOR PU_VYDANI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_VYDANI_ID, 1);
END^

CREATE TRIGGER PU_OSNOVA_BI FOR PU_OSNOVA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_OSNOVA_ID, 1);
END^

/* The six-digit number and the proposed sign follow the synthetic account. */
CREATE TRIGGER PU_OSNOVA_BIU FOR PU_OSNOVA ACTIVE BEFORE INSERT OR UPDATE POSITION 1 AS
DECLARE VARIABLE druh VARCHAR(1);
DECLARE VARIABLE synt VARCHAR(3);
BEGIN
  SELECT Synt, Druh FROM PU_SYNT WHERE ID = NEW.ID_Synt INTO :synt, :druh;
  NEW.Ucet = synt || NEW.Anal;
  IF (NEW.Aktivni IS NULL) THEN
    NEW.Aktivni = IIF(druh IN ('P', 'V'), -1, 1);
END^

CREATE TRIGGER PU_UCET_BI FOR PU_UCET ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_UCET_ID, 1);
END^

CREATE TRIGGER PU_RADA_BI FOR PU_RADA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_RADA_ID, 1);
END^

CREATE TRIGGER PU_PREDKONTACE_BI FOR PU_PREDKONTACE ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_PREDKONTACE_ID, 1);
END^

CREATE TRIGGER PU_STREDISKO_BI FOR PU_STREDISKO ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_STREDISKO_ID, 1);
END^

CREATE TRIGGER PU_FA_ZPUSOBUHRADY_BI FOR PU_FA_ZPUSOBUHRADY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_FA_ZPUSOBUHRADY_ID, 1);
END^

CREATE TRIGGER PU_DOTACE_BI FOR PU_DOTACE ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_DOTACE_ID, 1);
END^

CREATE TRIGGER PU_BANKA_VYPIS_BI FOR PU_BANKA_VYPIS ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_BANKA_VYPIS_ID, 1);
END^

CREATE TRIGGER PU_DOKLAD_BI FOR PU_DOKLAD ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_DOKLAD_ID, 1);
END^

CREATE TRIGGER PU_DENIK_BI FOR PU_DENIK ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_DENIK_ID, 1);
END^

CREATE TRIGGER PU_DENIK_DOTACE_BI FOR PU_DENIK_DOTACE ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_DENIK_DOTACE_ID, 1);
END^

CREATE TRIGGER PU_UHRADA_BI FOR PU_UHRADA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_UHRADA_ID, 1);
END^

/* A date as the user reads it: 5.3.2026. */
CREATE OR ALTER FUNCTION PU_DATUM_TEXT (Datum DATE)
RETURNS VARCHAR(12)
AS
BEGIN
  IF (Datum IS NULL) THEN RETURN '';
  RETURN EXTRACT(DAY FROM Datum) || '.' || EXTRACT(MONTH FROM Datum) || '.' || EXTRACT(YEAR FROM Datum);
END^

/* The number a series' format gives; see PU_RADA above. */
CREATE OR ALTER FUNCTION PU_CD (Format VARCHAR(50), Cislo INTEGER, Rok INTEGER)
RETURNS VARCHAR(100)
AS
DECLARE VARIABLE c VARCHAR(20);
DECLARE VARIABLE y VARCHAR(4);
BEGIN
  Format = COALESCE(Format, '');
  c = CAST(COALESCE(Cislo, 0) AS VARCHAR(20));
  y = CAST(Rok AS VARCHAR(4));
  IF (POSITION('{C' IN Format) = 0) THEN
    Format = Format || '{CCC}';
  RETURN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(Format,
           '{YYYY}', y), '{YY}', RIGHT(y, 2)),
           '{CCCC}', IIF(CHAR_LENGTH(c) < 4, LPAD(c, 4, '0'), c)),
           '{CCC}', IIF(CHAR_LENGTH(c) < 3, LPAD(c, 3, '0'), c)),
           '{CC}', IIF(CHAR_LENGTH(c) < 2, LPAD(c, 2, '0'), c)),
           '{C}', c);
END^

/* The current bookkeeping year: the one marked current, else none. */
CREATE OR ALTER PROCEDURE PU_ROK_AKTUALNI
RETURNS (Rok INTEGER)
AS
BEGIN
  Rok = NULL;
  SELECT FIRST 1 ID FROM PU_ROK WHERE Aktualni = 1 ORDER BY ID DESC INTO :Rok;
  SUSPEND;
END^

/* 1 when nothing may be written into the year: closed or not founded. */
CREATE OR ALTER PROCEDURE PU_ROK_ZAMEK (Rok INTEGER)
RETURNS (Zamek SMALLINT)
AS
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  Zamek = NULL;
  SELECT Zamek FROM PU_ROK WHERE ID = :Rok INTO :Zamek;
  Zamek = COALESCE(Zamek, 1);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE pu_rok_all (Rok_ INTEGER)
RETURNS (ID INTEGER, DisplayName VARCHAR(20), Rok INTEGER, Aktualni SMALLINT, Zamek SMALLINT)
AS
BEGIN
  FOR SELECT ID, Aktualni, Zamek FROM PU_ROK WHERE (:Rok_ IS NULL OR ID = :Rok_) ORDER BY ID
    INTO :ID, :Aktualni, :Zamek DO
  BEGIN
    DisplayName = CAST(ID AS VARCHAR(20));
    Rok = ID;
    SUSPEND;
  END
END^

/* Refuses when a year is closed or missing. */
CREATE OR ALTER PROCEDURE PU_ROK_KONTROLA (Rok INTEGER)
AS
DECLARE VARIABLE zamek SMALLINT;
BEGIN
  zamek = NULL;
  SELECT Zamek FROM PU_ROK WHERE ID = :Rok INTO :zamek;
  IF (zamek IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || COALESCE(Rok, '') || ' není založen.';
  IF (zamek = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || Rok || ' je uzavřen, jeho doklady nelze měnit.';
END^

/* 1 when the document may not change: locked, of a closed year, or gone. */
CREATE OR ALTER PROCEDURE PU_DOKLAD_ZAMEK (ID_Doklad INTEGER)
RETURNS (ZAMEK SMALLINT)
AS
BEGIN
  ZAMEK = NULL;
  SELECT IIF(d.Zamek = 1 OR r.Zamek = 1, 1, 0)
    FROM PU_DOKLAD d JOIN PU_ROK r ON r.ID = d.ID_Rok
    WHERE d.ID = :ID_Doklad INTO :ZAMEK;
  ZAMEK = COALESCE(ZAMEK, 1);
  SUSPEND;
END^

/* Refuses any change of a document that is locked or of a closed year. */
CREATE OR ALTER PROCEDURE PU_DOKLAD_KONTROLA (ID_Doklad INTEGER)
AS
DECLARE VARIABLE zamek SMALLINT;
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE cd VARCHAR(100);
BEGIN
  rok = NULL;
  SELECT Zamek, ID_Rok, CD FROM PU_DOKLAD WHERE ID = :ID_Doklad INTO :zamek, :rok, :cd;
  IF (rok IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Doklad již v účetnictví není.';
  EXECUTE PROCEDURE PU_ROK_KONTROLA(:rok);
  IF (zamek = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Doklad ' || COALESCE(cd, '') || ' je uzamčen, nelze jej měnit.';
END^

/* Refuses a date of performance outside the document's year. */
CREATE OR ALTER PROCEDURE PU_DATUM_KONTROLA (Rok INTEGER, Datum DATE)
AS
BEGIN
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum plnění.';
  IF (EXTRACT(YEAR FROM Datum) <> Rok) THEN
    EXCEPTION TALBRECK_WARNING 'Datum plnění ' || PU_DATUM_TEXT(Datum) || ' nepatří do účetního roku ' || Rok || '.';
END^

/* The one derivation of a document's amount and payment state, used by
   every procedure that shows them. */
CREATE OR ALTER PROCEDURE PU_DOKLAD_STAV (ID_Doklad INTEGER)
RETURNS (Castka NUMERIC(18,4), Uhrazeno NUMERIC(18,4), Stav VARCHAR(30), Datum_Uhrady DATE, FA SMALLINT)
AS
DECLARE VARIABLE agenda VARCHAR(10);
BEGIN
  agenda = NULL;
  SELECT ID_Agenda FROM PU_DOKLAD WHERE ID = :ID_Doklad INTO :agenda;
  FA = IIF(agenda IN ('FAV', 'FAP'), 1, 0);
  SELECT COALESCE(SUM(Castka), 0) FROM PU_DENIK WHERE ID_Doklad = :ID_Doklad INTO :Castka;
  Datum_Uhrady = NULL;
  IF (FA = 1) THEN
    SELECT COALESCE(SUM(u.Castka), 0), MAX(d.Datum_Plneni)
      FROM PU_UHRADA u JOIN PU_DOKLAD d ON d.ID = u.ID_Doklad_Hradici
      WHERE u.ID_Doklad_Hrazeny = :ID_Doklad INTO :Uhrazeno, :Datum_Uhrady;
  ELSE
    SELECT COALESCE(SUM(u.Castka), 0), MAX(d.Datum_Plneni)
      FROM PU_UHRADA u JOIN PU_DOKLAD d ON d.ID = u.ID_Doklad_Hrazeny
      WHERE u.ID_Doklad_Hradici = :ID_Doklad INTO :Uhrazeno, :Datum_Uhrady;
  IF (Uhrazeno = 0) THEN
    Stav = 'neuhrazeno';
  ELSE IF (Uhrazeno = Castka) THEN
    Stav = 'uhrazeno';
  ELSE IF (Uhrazeno < Castka) THEN
    Stav = 'částečně uhrazeno';
  ELSE
    Stav = 'přeplaceno';
  IF (Uhrazeno = 0 OR Uhrazeno < Castka) THEN
    Datum_Uhrady = NULL;
  SUSPEND;
END^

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

CREATE OR ALTER PROCEDURE pu_synt_all (Rok INTEGER)
RETURNS (ID INTEGER, Synt VARCHAR(3), DisplayName VARCHAR(255), Druh VARCHAR(1))
AS
BEGIN
  FOR SELECT ID, Synt, DisplayName, Druh FROM PU_SYNT ORDER BY Synt
    INTO :ID, :Synt, :DisplayName, :Druh DO
    SUSPEND;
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
    ID_Anal = NULL;
    SELECT ID FROM PU_ANAL_UCET2ID(:ucet, :Rok) INTO :ID_Anal;
    Castka_MD = 0;
    Castka_D = 0;
    IF (ID_Anal IS NOT NULL) THEN
    BEGIN
      SELECT COALESCE(SUM(Castka), 0) FROM PU_DENIK
        WHERE ID_Anal_MD = :ID_Anal AND (:ID_Akce IS NULL OR ID_Akce = :ID_Akce) INTO :Castka_MD;
      SELECT COALESCE(SUM(Castka), 0) FROM PU_DENIK
        WHERE ID_Anal_D = :ID_Anal AND (:ID_Akce IS NULL OR ID_Akce = :ID_Akce) INTO :Castka_D;
    END
    Saldo = IIF(id_denik IS NULL AND ID_Akce IS NULL, COALESCE(pocatek, 0), 0) + Castka_MD - Castka_D;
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
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID_Doklad);
  SELECT ID_Rok, Datum_Plneni FROM PU_DOKLAD WHERE ID = :ID_Doklad INTO :rok, :Datum_Radku;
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
  IF (Castka IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte částku řádku.';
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

CREATE OR ALTER PROCEDURE PU_DENIK_NEW (ID_Doklad INTEGER, ID_Anal_MD INTEGER, ID_Anal_D INTEGER, Datum DATE,
  Castka NUMERIC(18,4), ID_Akce INTEGER, Popis VARCHAR(1000), Kusu INTEGER, ID_Stredisko INTEGER)
RETURNS (ID_Denik INTEGER)
AS
DECLARE VARIABLE poradi INTEGER;
BEGIN
  SELECT Datum_Radku FROM PU_DENIK_KONTROLA(:ID_Doklad, :ID_Anal_MD, :ID_Anal_D, :Datum, :Castka, :ID_Akce,
    :Popis, :Kusu, :ID_Stredisko) INTO :Datum;
  SELECT COALESCE(MAX(Poradi), 0) + 1 FROM PU_DENIK WHERE ID_Doklad = :ID_Doklad INTO :poradi;
  ID_Denik = GEN_ID(GEN_PU_DENIK_ID, 1);
  INSERT INTO PU_DENIK (ID, ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, ID_Akce, Popis, Kusu, ID_Stredisko)
    VALUES (:ID_Denik, :ID_Doklad, :poradi, :ID_Anal_MD, :ID_Anal_D, :Datum, :Castka, :ID_Akce, :Popis,
            COALESCE(:Kusu, 1), :ID_Stredisko);
  SUSPEND;
END^

/* Stores a line. The grant shares are written after it by their own calls,
   so a lower amount is not compared with the shares here. */
CREATE OR ALTER PROCEDURE PU_DENIK_EDIT (ID_Denik INTEGER, ID_Anal_MD INTEGER, ID_Anal_D INTEGER, Datum DATE,
  Castka NUMERIC(18,4), ID_Akce INTEGER, Popis VARCHAR(1000), Kusu INTEGER, ID_Stredisko INTEGER)
AS
DECLARE VARIABLE doklad INTEGER;
BEGIN
  doklad = NULL;
  SELECT ID_Doklad FROM PU_DENIK WHERE ID = :ID_Denik INTO :doklad;
  IF (doklad IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek deníku již v účetnictví není.';
  SELECT Datum_Radku FROM PU_DENIK_KONTROLA(:doklad, :ID_Anal_MD, :ID_Anal_D, :Datum, :Castka, :ID_Akce,
    :Popis, :Kusu, :ID_Stredisko) INTO :Datum;
  UPDATE PU_DENIK SET ID_Anal_MD = :ID_Anal_MD, ID_Anal_D = :ID_Anal_D, Datum = :Datum, Castka = :Castka,
      ID_Akce = :ID_Akce, Popis = :Popis, Kusu = COALESCE(:Kusu, 1), ID_Stredisko = :ID_Stredisko
    WHERE ID = :ID_Denik;
END^

CREATE OR ALTER PROCEDURE PU_DENIK_DEL (ID_Denik INTEGER)
AS
DECLARE VARIABLE doklad INTEGER;
BEGIN
  IF (ID_Denik IS NULL) THEN EXIT;
  doklad = NULL;
  SELECT ID_Doklad FROM PU_DENIK WHERE ID = :ID_Denik INTO :doklad;
  IF (doklad IS NULL) THEN EXIT;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:doklad);
  DELETE FROM PU_DENIK_DOTACE WHERE ID_Denik = :ID_Denik;
  DELETE FROM PU_DENIK WHERE ID = :ID_Denik;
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
   negative share and shares whose sum exceeds the line's amount. */
CREATE OR ALTER PROCEDURE PU_DENIK_DOTACE_EDIT (ID_Denik INTEGER, ID_Dotace INTEGER, Castka NUMERIC(18,4), Cerpani SMALLINT)
AS
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE radek NUMERIC(18,4);
DECLARE VARIABLE celkem NUMERIC(18,4);
BEGIN
  doklad = NULL;
  SELECT ID_Doklad, Castka FROM PU_DENIK WHERE ID = :ID_Denik INTO :doklad, :radek;
  IF (doklad IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek deníku již v účetnictví není.';
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:doklad);
  IF (NOT EXISTS (SELECT 1 FROM PU_DOTACE WHERE ID = :ID_Dotace)) THEN
    EXCEPTION TALBRECK_WARNING 'Dotace neexistuje.';
  Castka = COALESCE(Castka, 0);
  IF (Castka < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Částka hrazená z dotace nemůže být záporná.';
  UPDATE OR INSERT INTO PU_DENIK_DOTACE (ID_Denik, ID_Dotace, Castka, Cerpani)
    VALUES (:ID_Denik, :ID_Dotace, :Castka, COALESCE(:Cerpani, 0)) MATCHING (ID_Denik, ID_Dotace);
  SELECT COALESCE(SUM(Castka), 0) FROM PU_DENIK_DOTACE WHERE ID_Denik = :ID_Denik INTO :celkem;
  IF (celkem > ABS(radek)) THEN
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
                   WHERE (u.ID_Doklad_Hrazeny = :ID OR u.ID_Doklad_Hradici = :ID) AND (d.Zamek = 1 OR r.Zamek = 1))) THEN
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
  DELETE FROM PU_DENIK_DOTACE WHERE ID_Denik IN (SELECT ID FROM PU_DENIK WHERE ID_Doklad = :ID);
  DELETE FROM PU_DENIK WHERE ID_Doklad = :ID;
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
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA(NULL, NULL, NULL, NULL, NULL, :DisplayName, :VS);
  SELECT ID_Rok FROM PU_DOKLAD WHERE ID = :ID INTO :rok;
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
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

/* Links a paid document with the document that pays it. The amount is not
   compared with the documents' totals: parts and overpayments are allowed. */
CREATE OR ALTER PROCEDURE pu_uhrada_new (ID_Doklad_Hrazeny INTEGER, ID_Doklad_Hradici INTEGER, Castka NUMERIC(18,4))
RETURNS (ID INTEGER)
AS
BEGIN
  IF (Castka IS NULL OR Castka <= 0) THEN
    EXCEPTION TALBRECK_WARNING 'Částka úhrady musí být větší než nula.';
  IF (ID_Doklad_Hrazeny IS NULL OR ID_Doklad_Hradici IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte hrazený a hradící doklad.';
  IF (ID_Doklad_Hrazeny = ID_Doklad_Hradici) THEN
    EXCEPTION TALBRECK_WARNING 'Doklad nemůže hradit sám sebe.';
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID_Doklad_Hrazeny);
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID_Doklad_Hradici);
  ID = GEN_ID(GEN_PU_UHRADA_ID, 1);
  INSERT INTO PU_UHRADA (ID, ID_Doklad_Hrazeny, ID_Doklad_Hradici, Castka)
    VALUES (:ID, :ID_Doklad_Hrazeny, :ID_Doklad_Hradici, :Castka);
END^

CREATE OR ALTER PROCEDURE pu_uhrada_del (ID INTEGER)
AS
DECLARE VARIABLE hrazeny INTEGER;
DECLARE VARIABLE hradici INTEGER;
BEGIN
  IF (ID IS NULL) THEN EXIT;
  hrazeny = NULL;
  SELECT ID_Doklad_Hrazeny, ID_Doklad_Hradici FROM PU_UHRADA WHERE ID = :ID INTO :hrazeny, :hradici;
  IF (hrazeny IS NULL) THEN EXIT;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:hrazeny);
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:hradici);
  DELETE FROM PU_UHRADA WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE PU_UHRADA_ALL (ID_Doklad_ INTEGER)
RETURNS (ID INTEGER, ID_Doklad INTEGER, ID_Agenda VARCHAR(10), Agenda VARCHAR(100), Datum_Plneni DATE,
         CD VARCHAR(100), Castka NUMERIC(18,4), DisplayName VARCHAR(255))
AS
BEGIN
  FOR SELECT u.ID, d.ID, d.ID_Agenda, a.DisplayName, d.Datum_Plneni, d.CD, u.Castka, d.DisplayName
      FROM PU_UHRADA u
      JOIN PU_DOKLAD d ON d.ID = IIF(u.ID_Doklad_Hrazeny = :ID_Doklad_, u.ID_Doklad_Hradici, u.ID_Doklad_Hrazeny)
      JOIN PU_AGENDA a ON a.ID = d.ID_Agenda
      WHERE u.ID_Doklad_Hrazeny = :ID_Doklad_ OR u.ID_Doklad_Hradici = :ID_Doklad_
      ORDER BY d.Datum_Plneni, u.ID
      INTO :ID, :ID_Doklad, :ID_Agenda, :Agenda, :Datum_Plneni, :CD, :Castka, :DisplayName DO
    SUSPEND;
END^

/* The agendas a document may be paired with by a payment: an issued
   invoice is paid by receipts, a received one by expenses, both by internal
   documents; a receipt pays issued invoices, an expense received ones, an
   internal document (or a document not known yet) either. */
CREATE OR ALTER PROCEDURE PU_UHRADA_AGENDA_ALL (Agenda VARCHAR(10))
RETURNS (ID VARCHAR(10), DisplayName VARCHAR(100))
AS
BEGIN
  Agenda = NULLIF(TRIM(Agenda), '');
  FOR SELECT a.ID, a.DisplayName FROM PU_AGENDA a
      WHERE (:Agenda = 'FAV' AND a.ID IN ('BANKAP', 'POKLADNAP', 'INTDOKLAD'))
         OR (:Agenda = 'FAP' AND a.ID IN ('BANKAV', 'POKLADNAV', 'INTDOKLAD'))
         OR (:Agenda IN ('BANKAP', 'POKLADNAP') AND a.ID = 'FAV')
         OR (:Agenda IN ('BANKAV', 'POKLADNAV') AND a.ID = 'FAP')
         OR ((:Agenda IS NULL OR :Agenda = 'INTDOKLAD') AND a.ID IN ('FAV', 'FAP'))
      ORDER BY a.Poradi
      INTO :ID, :DisplayName DO
    SUSPEND;
END^

/* Documents a payment may name: of the counter-agenda (of any the current
   agenda pairs with when none is given), of the year (every year for
   null), with the variable symbol containing VS (ignored for agendas
   without one or when empty); documents that may not change are left out. */
CREATE OR ALTER PROCEDURE PU_UHRADA_DOKLAD_ALL (Agenda_Dokladu VARCHAR(10), Rok INTEGER, Protiagenda VARCHAR(10), VS_ VARCHAR(255))
RETURNS (ID INTEGER, ID_Agenda VARCHAR(10), Agenda VARCHAR(100), Datum_Plneni DATE, CD VARCHAR(100),
         Castka NUMERIC(18,4), DisplayName VARCHAR(255), VS VARCHAR(20), Uhrazeno NUMERIC(18,4))
AS
DECLARE VARIABLE stav VARCHAR(30);
DECLARE VARIABLE datum_uhrady DATE;
DECLARE VARIABLE fa SMALLINT;
BEGIN
  Protiagenda = NULLIF(TRIM(Protiagenda), '');
  VS_ = TRIM(COALESCE(VS_, ''));
  IF (Protiagenda NOT IN ('FAV', 'FAP', 'BANKAP', 'BANKAV')) THEN
    VS_ = '';
  FOR SELECT d.ID, d.ID_Agenda, a.DisplayName, d.Datum_Plneni, d.CD, d.DisplayName, d.VS
      FROM PU_DOKLAD d
      JOIN PU_AGENDA a ON a.ID = d.ID_Agenda
      JOIN PU_ROK r ON r.ID = d.ID_Rok
      WHERE (:Rok IS NULL OR d.ID_Rok = :Rok)
        AND ((:Protiagenda IS NOT NULL AND d.ID_Agenda = :Protiagenda)
             OR (:Protiagenda IS NULL AND d.ID_Agenda IN (SELECT ID FROM PU_UHRADA_AGENDA_ALL(:Agenda_Dokladu))))
        AND (:VS_ = '' OR d.VS CONTAINING :VS_)
        AND d.Zamek = 0 AND r.Zamek = 0
      ORDER BY d.Datum_Plneni, d.ID
      INTO :ID, :ID_Agenda, :Agenda, :Datum_Plneni, :CD, :DisplayName, :VS DO
  BEGIN
    SELECT Castka, Uhrazeno, Stav, Datum_Uhrady, FA FROM PU_DOKLAD_STAV(:ID)
      INTO :Castka, :Uhrazeno, :stav, :datum_uhrady, :fa;
    SUSPEND;
  END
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

SET TERM ; ^

INSERT INTO PU_AGENDA (ID, DisplayName, Poradi) VALUES ('FAV', 'Faktura vydaná', 1);
INSERT INTO PU_AGENDA (ID, DisplayName, Poradi) VALUES ('FAP', 'Faktura přijatá', 2);
INSERT INTO PU_AGENDA (ID, DisplayName, Poradi) VALUES ('BANKAP', 'Banka příjem', 3);
INSERT INTO PU_AGENDA (ID, DisplayName, Poradi) VALUES ('BANKAV', 'Banka výdaj', 4);
INSERT INTO PU_AGENDA (ID, DisplayName, Poradi) VALUES ('POKLADNAP', 'Pokladna příjem', 5);
INSERT INTO PU_AGENDA (ID, DisplayName, Poradi) VALUES ('POKLADNAV', 'Pokladna výdaj', 6);
INSERT INTO PU_AGENDA (ID, DisplayName, Poradi) VALUES ('INTDOKLAD', 'Interní doklad', 7);
INSERT INTO PU_AGENDA (ID, DisplayName, Poradi) VALUES ('POCATEK', 'Počáteční stavy', 8);
INSERT INTO PU_AGENDA (ID, DisplayName, Poradi) VALUES ('ZAVERKA', 'Závěrka', 9);

INSERT INTO PU_FA_ZPUSOBUHRADY (DisplayName, Typ, Vychozi, Aktivni, System) VALUES ('Hotově', 'P', 1, 1, 1);
INSERT INTO PU_FA_ZPUSOBUHRADY (DisplayName, Typ, Vychozi, Aktivni, System) VALUES ('Převodem', 'B', 1, 1, 1);
INSERT INTO PU_FA_ZPUSOBUHRADY (DisplayName, Typ, Vychozi, Aktivni, System) VALUES ('Dobírka', 'B', 0, 1, 1);

INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('013', 'Software', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('018', 'Drobný dlouhodobý nehmotný majetek', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('021', 'Stavby', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('022', 'Samostatné hmotné movité věci a soubory movitých věcí', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('028', 'Drobný dlouhodobý hmotný majetek', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('031', 'Pozemky', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('078', 'Oprávky k drobnému dlouhodobému nehmotnému majetku', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('081', 'Oprávky ke stavbám', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('082', 'Oprávky k samostatným hmotným movitým věcem', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('088', 'Oprávky k drobnému dlouhodobému hmotnému majetku', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('112', 'Materiál na skladě', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('132', 'Zboží na skladě', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('211', 'Pokladna', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('213', 'Ceniny', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('221', 'Bankovní účty', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('231', 'Krátkodobé bankovní úvěry', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('261', 'Peníze na cestě', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('311', 'Odběratelé', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('314', 'Poskytnuté provozní zálohy', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('321', 'Dodavatelé', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('324', 'Přijaté zálohy', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('331', 'Zaměstnanci', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('335', 'Pohledávky za zaměstnanci', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('336', 'Zúčtování s institucemi sociálního zabezpečení a zdravotního pojištění', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('342', 'Ostatní přímé daně', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('346', 'Nároky na dotace a ostatní zúčtování se státním rozpočtem', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('348', 'Nároky na dotace a ostatní zúčtování s rozpočtem územních samosprávných celků', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('378', 'Jiné pohledávky', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('379', 'Jiné závazky', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('381', 'Náklady příštích období', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('383', 'Výdaje příštích období', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('384', 'Výnosy příštích období', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('385', 'Příjmy příštích období', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('395', 'Vnitřní zúčtování', 'A');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('501', 'Spotřeba materiálu', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('502', 'Spotřeba energie', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('511', 'Opravy a udržování', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('512', 'Cestovné', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('513', 'Náklady na reprezentaci', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('518', 'Ostatní služby', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('521', 'Mzdové náklady', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('524', 'Zákonné sociální pojištění', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('538', 'Ostatní daně a poplatky', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('549', 'Jiné ostatní náklady', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('551', 'Odpisy dlouhodobého majetku', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('582', 'Poskytnuté členské příspěvky', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('591', 'Daň z příjmů', 'N');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('602', 'Tržby z prodeje služeb', 'V');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('604', 'Tržby za prodané zboží', 'V');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('644', 'Úroky', 'V');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('649', 'Jiné ostatní výnosy', 'V');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('682', 'Přijaté příspěvky (dary)', 'V');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('684', 'Přijaté členské příspěvky', 'V');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('691', 'Provozní dotace', 'V');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('701', 'Počáteční účet rozvažný', 'Z');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('702', 'Konečný účet rozvažný', 'Z');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('710', 'Účet zisků a ztrát', 'Z');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('901', 'Vlastní jmění', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('911', 'Fondy', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('931', 'Výsledek hospodaření ve schvalovacím řízení', 'P');
INSERT INTO PU_SYNT (Synt, DisplayName, Druh) VALUES ('932', 'Nerozdělený zisk, neuhrazená ztráta minulých let', 'P');

INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('PU_STREDISKO', 'Střediska', 1, 1);
