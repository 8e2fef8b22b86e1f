/* Membership fees: the periods with their fee schedules, each member's fee
   settings and family, the receivables of a period (one per payer, with its
   items per member and a unique variable symbol), their payments and the
   messages sent about them.

   Tables
     PR_OBDOBI        a period (a year or a half-year): name, first and last
                      day, due date of its receivables, the cut-off date after
                      which a new member pays Pristup_Podil per cent, the
                      family's discount for the second and later child (per
                      cent), the cap on a family's total (null: none) and
                      what a member whose membership ends within the period
                      pays (Odchod: 0 all, 1 the share of the period's days
                      as a member, 2 nothing). A one-off charge
                      (Jednorazovy = 1: a camp, a tournament, a kit) is a
                      period of its own: its name is the item's text, its
                      first and last day the day of the charge, its due date
                      the receivables', and its only rate the amount; it
                      overlaps anything and charges only the members chosen.
                      Its payments are no membership fees: the tax records'
                      kind of row (ID_JU_Typ; none: "účastnické poplatky") and
                      the revenue account of the bookkeeping (PU_Ucet_D; none:
                      the year's first analytic account of 602) are its own.
     PR_SAZBA         the schedule's items of a period: a member category (null:
                      any), an age band (the age reached in the period's first
                      year; null ends: open) and the amount.
     PR_RODINA        a family paying together: its name and e-mail, and who
                      pays for it when chosen: one of its members
                      (ID_Platce) or a parent contact of one (ID_Platce_Rodic);
                      the receivables then carry that person's name and
                      e-mail (the family's e-mail when the person has none).
     PR_CLEN          a member's fee settings: exemption with its reason, an
                      individual amount, the family.
     PR_PREDPIS       a receivable: period, payer (name, e-mail, the member who
                      pays or the parent CL_RODIC), variable symbol (unique
                      among all receivables), amount (the sum of its items),
                      date, due date; storno with its reason; when the request,
                      the two reminders and the confirmation of the payment
                      were first handed over; a cancelled one whose members
                      were charged again names the receivable that did it
                      (ID_Znovu; its items moved there).
     PR_POLOZKA       a receivable's items: the member, amount and the rule
                      that gave it; a member has at most one item per period.
     PR_PLATBA        payments of a receivable: date, amount, way (H cash,
                      B bank), note and the document that booked it.
     PR_ODESLANI      what was sent about a receivable: kind (0 request, 1 and 2
                      reminders, 3 the confirmation of the payment), time,
                      address, the result and whether the treasurer chose to
                      send it again. A stage is handed over (sent or printed)
                      once: a second row of it that says "sent" is refused
                      unless it is marked as sent again (Znovu).
     PR_CITAC         the last number of each variable-symbol prefix.
     PR_OPRAVA        a correction of a receivable's item: the member, the
                      day, the amount before and after, and the reason (the
                      letters that follow list it).
     PR_PREPLATEK     what became of an overpayment (the receivable paid over
                      its amount): set against a later receivable of the same
                      payer (ID_Predpis_Na), or refunded (ID_Predpis_Na null,
                      with the way, H cash or B bank), on a day.

   Procedures (arguments in order -> result columns)
     PR_OBDOBI_ALL -> the periods, the newest first, then the one-off
                      charges (Jednorazovy), the newest first.
     PR_PREDPIS_ZAUCTOVANI (ID_Predpis, Zpusob, Rok) -> JU_Typ, PU_Predkontace,
                      Popis, Nazev (a one-off charge's text): how a payment of the receivable is booked (a
                      one-off charge by its own kind and revenue account).
     PR_JEDNORAZOVY_EDIT (ID, Nazev, Datum, Splatnost, Castka[, ID_JU_Typ,
                      PU_Ucet_D]) -> ID_Obdobi:
                      a one-off charge with its amount (a change of the amount
                      charges the members charged later; those charged keep
                      theirs).
     PR_OBDOBI_EDIT (ID, Nazev, Od, Do_, Splatnost, Pristup_Od, Pristup_Podil,
                      Sleva, Strop[, Odchod]) -> ID: a period that overlaps
                      another is refused.
     PR_OBDOBI_DEL (ID): only a period without receivables.
     PR_SAZBA_ALL (ID_Obdobi), PR_SAZBA_EDIT (ID, ID_Obdobi, ID_Kategorie,
                      Vek_Od, Vek_Do, Castka, Popis) -> ID, PR_SAZBA_DEL (ID).
     PR_CLEN_EDIT (ID_Clen, Osvobozen, Duvod, Castka, ID_Rodina).
     PR_CLENOVE (ID_Obdobi) -> what the run needs of every member (the
                      dates of membership as CL_CLENEM_OD reads them).
     PR_PREDPIS_NEW (ID_Obdobi, Platce, Email, ID_Clen, ID_Rodic, ID_Rodina,
                      Datum, Splatnost) -> ID, VS.
     PR_POLOZKA_NEW (ID_Predpis, ID_Clen, Castka, Pravidlo).
     PR_PREDPIS_ALL (ID_Obdobi, Stav, Hledat, Dnes[, ID_Kategorie, ID_Rodina, ID_Predpis])
                      -> the receivables with paid and remaining amounts;
                      Stav 1 unpaid, 2 overdue, 3 paid, 4 cancelled, 0 all,
                      null all but cancelled; a category of any member
                      charged; a family (0: payers without one); one
                      receivable.
     PR_PREDPIS_OTEVRENE -> ID, VS, Zbyva, Platce: receivables not cancelled
                      with something left to pay.
     PR_PREDPIS_STORNO (ID, Duvod), PR_PREDPIS_DEL (ID).
     PR_POLOZKA_OPRAV (ID_Predpis, ID_Clen, Castka, Duvod, Datum): a member's
                      item of a receivable not cancelled set to a new amount
                      (0: charged nothing), with the reason kept.
     PR_POLOZKA_PRIDEJ (ID_Predpis, ID_Clen, Castka, Duvod, Datum): a member
                      added to a receivable not cancelled, kept as a
                      correction from 0.
     PR_PREDPIS_ZNOVU (ID, Datum, Splatnost) -> ID, VS: the members of a
                      cancelled receivable charged again in its period by a
                      new receivable of the same payer (the items move there
                      with their amounts; the cancelled one keeps its amount).
     PR_PLATBA_INS (ID_Predpis, Datum, Castka, Zpusob, Poznamka) -> ID.
     PR_PLATBA_DEL (ID).
     PR_UHRAZENO (ID_Predpis) -> what paid the receivable (function): its
                      payments less its overpayment set against another or
                      refunded, plus overpayments set against it.
     PR_PREPLATKY -> ID, VS, ID_Clen, ID_Rodic, ID_Rodina, Preplatek: the
                      receivables not cancelled with an overpayment still free.
     PR_PREPLATEK_ZAPOCTI (ID_Predpis, ID_Predpis_Na, Datum, Castka): sets
                      the overpayment against a receivable (at most what is
                      free and what is left to pay).
     PR_PREPLATEK_VRAT (ID_Predpis, Datum, Castka, Zpusob, Poznamka) -> ID:
                      an overpayment refunded (at most what is free).
     PR_UCET_CLENA (ID_Clen) -> the member's receivables and payments by date
                      with the running balance.
     PR_RODINA_NAVRH (ID_Clen) -> the children sharing the member's parent (a
                      proposed family); PR_RODINA_NEW (Nazev, Email) -> ID;
                      PR_CLEN_DETAIL (ID_Clen) -> the member's fee settings;
                      PR_CLEN_RODINA (ID_Clen, ID_Rodina): the family alone;
                      PR_RODINA_PLATCE (ID_Rodina, ID_Clen, ID_Rodic): who pays
                      for the family (both null: the family's name);
                      PR_RODINA_PLATCI (ID_Rodina) -> Druh ('C' a member,
                      'R' a parent contact), ID, Jmeno, Mail, Zvolen: who can. */

CREATE TABLE PR_OBDOBI (
  ID D_ID NOT NULL PRIMARY KEY,
  Nazev D_NAME NOT NULL,
  Datum_Od DATE NOT NULL,
  Datum_Do DATE NOT NULL,
  Splatnost DATE,
  Pristup_Od DATE,
  Pristup_Podil NUMERIC(5,2) DEFAULT 100 NOT NULL,
  Sleva NUMERIC(5,2) DEFAULT 0 NOT NULL,
  Strop NUMERIC(18,4),
  Odchod SMALLINT DEFAULT 0 NOT NULL,
  Jednorazovy D_BOOL,
  ID_JU_Typ INTEGER REFERENCES PD_RADEK_TYP (ID) ON DELETE SET NULL,
  PU_Ucet_D VARCHAR(6),
  CHECK (Datum_Do >= Datum_Od),
  CHECK (Pristup_Podil >= 0 AND Pristup_Podil <= 100),
  CHECK (Sleva >= 0 AND Sleva <= 100)
);
CREATE GENERATOR GEN_PR_OBDOBI_ID;

CREATE TABLE PR_SAZBA (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Obdobi INTEGER NOT NULL REFERENCES PR_OBDOBI (ID) ON DELETE CASCADE,
  ID_Kategorie VARCHAR(20) REFERENCES CL_KATEGORIE (ID),
  Vek_Od SMALLINT,
  Vek_Do SMALLINT,
  Castka NUMERIC(18,4) NOT NULL,
  Popis D_NAME
);
CREATE GENERATOR GEN_PR_SAZBA_ID;

CREATE TABLE PR_RODINA (
  ID D_ID NOT NULL PRIMARY KEY,
  Nazev D_NAME NOT NULL,
  Email D_NAME,
  ID_Platce INTEGER REFERENCES CL_CLEN (ID) ON DELETE SET NULL,
  ID_Platce_Rodic INTEGER REFERENCES CL_RODIC (ID) ON DELETE SET NULL
);
CREATE GENERATOR GEN_PR_RODINA_ID;

CREATE TABLE PR_CLEN (
  ID_Clen INTEGER NOT NULL PRIMARY KEY REFERENCES CL_CLEN (ID) ON DELETE CASCADE,
  Osvobozen D_BOOL,
  Duvod D_TEXT,
  Castka NUMERIC(18,4),
  ID_Rodina INTEGER REFERENCES PR_RODINA (ID) ON DELETE SET NULL
);

CREATE TABLE PR_PREDPIS (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Obdobi INTEGER NOT NULL REFERENCES PR_OBDOBI (ID),
  Platce D_NAME NOT NULL,
  Email D_NAME,
  ID_Clen INTEGER REFERENCES CL_CLEN (ID) ON DELETE SET NULL,
  ID_Rodic INTEGER REFERENCES CL_RODIC (ID) ON DELETE SET NULL,
  ID_Rodina INTEGER REFERENCES PR_RODINA (ID) ON DELETE SET NULL,
  VS VARCHAR(10) NOT NULL,
  Castka NUMERIC(18,4) DEFAULT 0 NOT NULL,
  Datum DATE NOT NULL,
  Splatnost DATE NOT NULL,
  Storno D_BOOL,
  Storno_Duvod D_TEXT,
  Odeslano TIMESTAMP,
  Upominka1 TIMESTAMP,
  Upominka2 TIMESTAMP,
  Potvrzeno TIMESTAMP,
  ID_Znovu INTEGER REFERENCES PR_PREDPIS (ID)
);
CREATE GENERATOR GEN_PR_PREDPIS_ID;
CREATE UNIQUE INDEX PR_PREDPIS_VS ON PR_PREDPIS (VS);

CREATE TABLE PR_POLOZKA (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Predpis INTEGER NOT NULL REFERENCES PR_PREDPIS (ID) ON DELETE CASCADE,
  ID_Obdobi INTEGER NOT NULL REFERENCES PR_OBDOBI (ID),
  ID_Clen INTEGER NOT NULL REFERENCES CL_CLEN (ID),
  Jmeno D_NAME,
  Castka NUMERIC(18,4) NOT NULL,
  Pravidlo D_TEXT
);
CREATE GENERATOR GEN_PR_POLOZKA_ID;
CREATE UNIQUE INDEX PR_POLOZKA_CLEN ON PR_POLOZKA (ID_Obdobi, ID_Clen);

CREATE TABLE PR_PLATBA (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Predpis INTEGER NOT NULL REFERENCES PR_PREDPIS (ID),
  Datum DATE NOT NULL,
  Castka NUMERIC(18,4) NOT NULL,
  Zpusob CHAR(1) DEFAULT 'B' NOT NULL CHECK (Zpusob IN ('H', 'B')),
  Poznamka D_TEXT,
  ID_PD_Radek INTEGER,
  ID_PU_Doklad INTEGER
);
CREATE GENERATOR GEN_PR_PLATBA_ID;
CREATE INDEX PR_PLATBA_PREDPIS ON PR_PLATBA (ID_Predpis);

CREATE TABLE PR_ODESLANI (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Predpis INTEGER NOT NULL REFERENCES PR_PREDPIS (ID) ON DELETE CASCADE,
  Druh SMALLINT NOT NULL,
  Cas TIMESTAMP NOT NULL,
  Adresa D_NAME,
  Odeslano D_BOOL,
  Vysledek D_TEXT,
  Znovu D_BOOL
);
CREATE GENERATOR GEN_PR_ODESLANI_ID;
CREATE INDEX PR_ODESLANI_PREDPIS ON PR_ODESLANI (ID_Predpis, Druh);

CREATE TABLE PR_PREPLATEK (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Predpis INTEGER NOT NULL REFERENCES PR_PREDPIS (ID),
  ID_Predpis_Na INTEGER REFERENCES PR_PREDPIS (ID) ON DELETE CASCADE,
  Datum DATE NOT NULL,
  Castka NUMERIC(18,4) NOT NULL,
  Zpusob CHAR(1),
  Poznamka D_TEXT,
  CHECK (Castka > 0)
);
CREATE GENERATOR GEN_PR_PREPLATEK_ID;
CREATE INDEX PR_PREPLATEK_PREDPIS ON PR_PREPLATEK (ID_Predpis);
CREATE INDEX PR_PREPLATEK_NA ON PR_PREPLATEK (ID_Predpis_Na);

CREATE TABLE PR_OPRAVA (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Predpis INTEGER NOT NULL REFERENCES PR_PREDPIS (ID) ON DELETE CASCADE,
  ID_Clen INTEGER,
  Jmeno D_NAME,
  Datum DATE NOT NULL,
  Puvodne NUMERIC(18,4) NOT NULL,
  Nove NUMERIC(18,4) NOT NULL,
  Duvod D_TEXT NOT NULL
);
CREATE GENERATOR GEN_PR_OPRAVA_ID;
CREATE INDEX PR_OPRAVA_PREDPIS ON PR_OPRAVA (ID_Predpis);

CREATE TABLE PR_CITAC (
  Prefix VARCHAR(10) NOT NULL PRIMARY KEY,
  Posledni INTEGER NOT NULL
);

SET TERM ^ ;

CREATE TRIGGER PR_OBDOBI_BI FOR PR_OBDOBI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PR_OBDOBI_ID, 1);
END^

CREATE TRIGGER PR_SAZBA_BI FOR PR_SAZBA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PR_SAZBA_ID, 1);
END^

CREATE TRIGGER PR_RODINA_BI FOR PR_RODINA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PR_RODINA_ID, 1);
END^

CREATE TRIGGER PR_PREDPIS_BI FOR PR_PREDPIS ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PR_PREDPIS_ID, 1);
END^

CREATE TRIGGER PR_POLOZKA_BI FOR PR_POLOZKA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PR_POLOZKA_ID, 1);
END^

CREATE TRIGGER PR_PLATBA_BI FOR PR_PLATBA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PR_PLATBA_ID, 1);
END^

CREATE TRIGGER PR_PREPLATEK_BI FOR PR_PREPLATEK ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PR_PREPLATEK_ID, 1);
END^

CREATE TRIGGER PR_OPRAVA_BI FOR PR_OPRAVA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PR_OPRAVA_ID, 1);
END^

CREATE TRIGGER PR_ODESLANI_BI FOR PR_ODESLANI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PR_ODESLANI_ID, 1);
END^

/* A stage of a receivable is handed over once: whatever writes the record,
   a second "sent" of the same stage is refused unless the treasurer chose
   to send it again. Then the receivable keeps when the stage was first
   handed over (the second reminder counts from the first one). */
CREATE TRIGGER PR_ODESLANI_BI1 FOR PR_ODESLANI ACTIVE BEFORE INSERT POSITION 1 AS
DECLARE VARIABLE kdy TIMESTAMP;
DECLARE VARIABLE vs VARCHAR(10);
BEGIN
  IF (NEW.Druh NOT IN (0, 1, 2, 3)) THEN
    EXCEPTION TALBRECK_ERROR 'Neznámý druh zprávy o předpisu.';
  IF (NEW.Odeslano = 1) THEN
  BEGIN
    kdy = NULL;
    SELECT DECODE(NEW.Druh, 0, Odeslano, 1, Upominka1, 2, Upominka2, 3, Potvrzeno), VS FROM PR_PREDPIS
      WHERE ID = NEW.ID_Predpis INTO :kdy, :vs;
    IF (kdy IS NULL AND EXISTS (SELECT 1 FROM PR_ODESLANI WHERE ID_Predpis = NEW.ID_Predpis AND Druh = NEW.Druh AND Odeslano = 1)) THEN
      kdy = (SELECT MIN(Cas) FROM PR_ODESLANI WHERE ID_Predpis = NEW.ID_Predpis AND Druh = NEW.Druh AND Odeslano = 1);
    IF (kdy IS NOT NULL AND NEW.Znovu = 0) THEN
      EXCEPTION TALBRECK_WARNING 'Předpisu VS ' || vs || ' už byla tato zpráva předána ('
        || EXTRACT(DAY FROM kdy) || '. ' || EXTRACT(MONTH FROM kdy) || '. ' || EXTRACT(YEAR FROM kdy)
        || '); znovu ji lze poslat jen volbou „Odeslat znovu“.';
    IF (NEW.Druh = 0) THEN UPDATE PR_PREDPIS SET Odeslano = COALESCE(Odeslano, NEW.Cas) WHERE ID = NEW.ID_Predpis;
    IF (NEW.Druh = 1) THEN UPDATE PR_PREDPIS SET Upominka1 = COALESCE(Upominka1, NEW.Cas) WHERE ID = NEW.ID_Predpis;
    IF (NEW.Druh = 2) THEN UPDATE PR_PREDPIS SET Upominka2 = COALESCE(Upominka2, NEW.Cas) WHERE ID = NEW.ID_Predpis;
    IF (NEW.Druh = 3) THEN UPDATE PR_PREDPIS SET Potvrzeno = COALESCE(Potvrzeno, NEW.Cas) WHERE ID = NEW.ID_Predpis;
  END
END^

/* A member charged a fee keeps the fee's history: the deletion is refused
   with its reason instead of the engine's foreign-key error. */
CREATE TRIGGER PR_CL_CLEN_BD FOR CL_CLEN ACTIVE BEFORE DELETE POSITION 10 AS
BEGIN
  IF (EXISTS (SELECT 1 FROM PR_POLOZKA WHERE ID_Clen = OLD.ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Člen má předepsané členské příspěvky; jeho záznam je jejich dokladem a smazat jej nelze. '
      || 'Zrušte mu raději členství.';
END^

/* A receivable's amount is the sum of its items. */
CREATE TRIGGER PR_POLOZKA_AIUD FOR PR_POLOZKA ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0 AS
DECLARE VARIABLE predpis INTEGER;
BEGIN
  predpis = IIF(DELETING, OLD.ID_Predpis, NEW.ID_Predpis);
  UPDATE PR_PREDPIS SET Castka = COALESCE((SELECT SUM(Castka) FROM PR_POLOZKA WHERE ID_Predpis = :predpis), 0)
    WHERE ID = :predpis;
END^

/* What paid a receivable: its payments less its overpayment set against
   another receivable or refunded, plus overpayments set against it. */
CREATE OR ALTER FUNCTION PR_UHRAZENO (ID INTEGER) RETURNS NUMERIC(18,4)
AS
BEGIN
  RETURN COALESCE((SELECT SUM(Castka) FROM PR_PLATBA WHERE ID_Predpis = :ID), 0)
    - COALESCE((SELECT SUM(Castka) FROM PR_PREPLATEK WHERE ID_Predpis = :ID), 0)
    + COALESCE((SELECT SUM(Castka) FROM PR_PREPLATEK WHERE ID_Predpis_Na = :ID), 0);
END^

/* A payment whose overpayment was set against another receivable or
   refunded stays while the rest would not cover it: whatever deletes it (by
   hand, with its document or statement) is refused. */
CREATE TRIGGER PR_PLATBA_BD FOR PR_PLATBA ACTIVE BEFORE DELETE POSITION 0 AS
DECLARE VARIABLE vyrovnano NUMERIC(18,4);
BEGIN
  vyrovnano = COALESCE((SELECT SUM(Castka) FROM PR_PREPLATEK WHERE ID_Predpis = OLD.ID_Predpis), 0);
  IF (vyrovnano > 0 AND PR_UHRAZENO(OLD.ID_Predpis) - OLD.Castka
        < (SELECT IIF(Storno = 1, 0, Castka) FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis)) THEN
    EXCEPTION TALBRECK_WARNING 'Přeplatek z platby předpisu VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = OLD.ID_Predpis)
      || ' už byl započten nebo vrácen; platbu nelze smazat.';
END^

CREATE OR ALTER PROCEDURE PR_OBDOBI_ALL
RETURNS (ID INTEGER, Nazev VARCHAR(100), Datum_Od DATE, Datum_Do DATE, Splatnost DATE, Pristup_Od DATE,
         Pristup_Podil NUMERIC(5,2), Sleva NUMERIC(5,2), Strop NUMERIC(18,4), Predpisu INTEGER, Odchod SMALLINT,
         Jednorazovy SMALLINT)
AS
BEGIN
  FOR SELECT o.ID, o.Nazev, o.Datum_Od, o.Datum_Do, o.Splatnost, o.Pristup_Od, o.Pristup_Podil, o.Sleva, o.Strop,
             (SELECT COUNT(*) FROM PR_PREDPIS p WHERE p.ID_Obdobi = o.ID), o.Odchod, o.Jednorazovy
      FROM PR_OBDOBI o ORDER BY o.Jednorazovy, o.Datum_Od DESC, o.ID DESC
      INTO :ID, :Nazev, :Datum_Od, :Datum_Do, :Splatnost, :Pristup_Od, :Pristup_Podil, :Sleva, :Strop, :Predpisu, :Odchod,
           :Jednorazovy DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_OBDOBI_EDIT (ID INTEGER, Nazev VARCHAR(100), Od DATE, Do_ DATE, Splatnost DATE,
  Pristup_Od DATE, Pristup_Podil NUMERIC(5,2), Sleva NUMERIC(5,2), Strop NUMERIC(18,4), Odchod SMALLINT = NULL)
RETURNS (ID_Obdobi INTEGER)
AS
DECLARE VARIABLE jine VARCHAR(100);
BEGIN
  IF (TRIM(COALESCE(Nazev, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte název období (např. "Příspěvky 2026").';
  IF (Od IS NULL OR Do_ IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte první a poslední den období.';
  IF (Do_ < Od) THEN
    EXCEPTION TALBRECK_WARNING 'Konec období je před jeho začátkem.';
  IF (Pristup_Od IS NOT NULL AND (Pristup_Od < Od OR Pristup_Od > Do_)) THEN
    EXCEPTION TALBRECK_WARNING 'Datum, po kterém noví členové platí jen část příspěvku, musí ležet v období.';
  IF (COALESCE(Pristup_Podil, 100) < 0 OR COALESCE(Pristup_Podil, 100) > 100 OR COALESCE(Sleva, 0) < 0 OR COALESCE(Sleva, 0) > 100) THEN
    EXCEPTION TALBRECK_WARNING 'Podíl a sleva se zadávají v procentech od 0 do 100.';
  IF (Strop IS NOT NULL AND Strop <= 0) THEN
    EXCEPTION TALBRECK_WARNING 'Strop rodiny musí být kladný (nebo nezadaný).';
  IF (Odchod IS NOT NULL AND Odchod NOT IN (0, 1, 2)) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte, kolik platí člen, jehož členství v období skončí: vše, poměrnou část, nebo nic.';
  IF (EXISTS (SELECT 1 FROM PR_OBDOBI WHERE ID = :ID AND Jednorazovy = 1)) THEN
    EXCEPTION TALBRECK_WARNING 'Jednorázový předpis se upravuje v okně "Jednorázový předpis".';
  jine = NULL;
  SELECT FIRST 1 Nazev FROM PR_OBDOBI
    WHERE ID IS DISTINCT FROM :ID AND Jednorazovy = 0 AND Datum_Od <= :Do_ AND Datum_Do >= :Od INTO :jine;
  IF (jine IS NOT NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Období se překrývá s obdobím "' || jine || '".';
  IF (ID IS NOT NULL AND EXISTS (SELECT 1 FROM PR_PREDPIS WHERE ID_Obdobi = :ID)
      AND EXISTS (SELECT 1 FROM PR_OBDOBI WHERE ID = :ID AND (Datum_Od <> :Od OR Datum_Do <> :Do_))) THEN
    EXCEPTION TALBRECK_WARNING 'Období už má předepsané příspěvky; jeho začátek a konec nelze změnit.';
  IF (ID IS NULL) THEN
  BEGIN
    ID_Obdobi = GEN_ID(GEN_PR_OBDOBI_ID, 1);
    INSERT INTO PR_OBDOBI (ID, Nazev, Datum_Od, Datum_Do, Splatnost, Pristup_Od, Pristup_Podil, Sleva, Strop, Odchod)
      VALUES (:ID_Obdobi, TRIM(:Nazev), :Od, :Do_, :Splatnost, :Pristup_Od, COALESCE(:Pristup_Podil, 100), COALESCE(:Sleva, 0), :Strop,
              COALESCE(:Odchod, 0));
  END
  ELSE
  BEGIN
    ID_Obdobi = ID;
    UPDATE PR_OBDOBI SET Nazev = TRIM(:Nazev), Datum_Od = :Od, Datum_Do = :Do_, Splatnost = :Splatnost,
      Pristup_Od = :Pristup_Od, Pristup_Podil = COALESCE(:Pristup_Podil, 100), Sleva = COALESCE(:Sleva, 0), Strop = :Strop,
      Odchod = COALESCE(:Odchod, Odchod)
      WHERE ID = :ID;
    IF (ROW_COUNT = 0) THEN
      EXCEPTION TALBRECK_WARNING 'Období mezitím někdo smazal.';
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_JEDNORAZOVY_EDIT (ID INTEGER, Nazev VARCHAR(100), Datum DATE, Splatnost DATE, Castka NUMERIC(18,4),
  ID_JU_Typ INTEGER = NULL, PU_Ucet_D VARCHAR(6) = NULL)
RETURNS (ID_Obdobi INTEGER)
AS
BEGIN
  PU_Ucet_D = NULLIF(TRIM(PU_Ucet_D), '');
  IF (PU_Ucet_D IS NOT NULL AND NOT PU_Ucet_D SIMILAR TO '[0-9]{6}') THEN
    EXCEPTION TALBRECK_WARNING 'Výnosový účet se zadává šesti číslicemi (např. 602001).';
  IF (ID_JU_Typ IS NULL AND ID IS NULL) THEN
    ID_JU_Typ = (SELECT FIRST 1 ID FROM PD_RADEK_TYP WHERE DisplayName = 'účastnické poplatky' ORDER BY Aktivni DESC, ID);
  IF (TRIM(COALESCE(Nazev, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte text předpisu (např. "Letní tábor 2027").';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum předpisu.';
  IF (Splatnost IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum splatnosti.';
  IF (Splatnost < Datum) THEN
    EXCEPTION TALBRECK_WARNING 'Splatnost je před datem předpisu.';
  IF (Castka IS NULL OR Castka <= 0) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte částku předpisu (víc než 0 Kč).';
  IF (Castka > 1000000) THEN
    EXCEPTION TALBRECK_WARNING 'Částka předpisu může být nejvýš 1 000 000 Kč.';
  IF (ID IS NULL) THEN
  BEGIN
    ID_Obdobi = GEN_ID(GEN_PR_OBDOBI_ID, 1);
    INSERT INTO PR_OBDOBI (ID, Nazev, Datum_Od, Datum_Do, Splatnost, Pristup_Podil, Sleva, Odchod, Jednorazovy, ID_JU_Typ, PU_Ucet_D)
      VALUES (:ID_Obdobi, TRIM(:Nazev), :Datum, :Datum, :Splatnost, 100, 0, 0, 1, :ID_JU_Typ, :PU_Ucet_D);
    INSERT INTO PR_SAZBA (ID_Obdobi, Castka, Popis) VALUES (:ID_Obdobi, :Castka, TRIM(:Nazev));
  END
  ELSE
  BEGIN
    ID_Obdobi = ID;
    IF (NOT EXISTS (SELECT 1 FROM PR_OBDOBI WHERE ID = :ID AND Jednorazovy = 1)) THEN
      EXCEPTION TALBRECK_WARNING 'Jednorázový předpis mezitím někdo smazal.';
    /* Its day is the day of the receivables made: kept once there are any. */
    IF (EXISTS (SELECT 1 FROM PR_PREDPIS WHERE ID_Obdobi = :ID)
        AND EXISTS (SELECT 1 FROM PR_OBDOBI WHERE ID = :ID AND Datum_Od <> :Datum)) THEN
      EXCEPTION TALBRECK_WARNING 'Jednorázový předpis už má předepsané členy; jeho datum nelze změnit.';
    UPDATE PR_OBDOBI SET Nazev = TRIM(:Nazev), Datum_Od = :Datum, Datum_Do = :Datum, Splatnost = :Splatnost,
      ID_JU_Typ = COALESCE(:ID_JU_Typ, ID_JU_Typ), PU_Ucet_D = COALESCE(:PU_Ucet_D, PU_Ucet_D) WHERE ID = :ID;
    UPDATE PR_SAZBA SET Castka = :Castka, Popis = TRIM(:Nazev) WHERE ID_Obdobi = :ID;
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_OBDOBI_DEL (ID INTEGER)
AS
BEGIN
  IF (EXISTS (SELECT 1 FROM PR_PREDPIS WHERE ID_Obdobi = :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Období má předepsané příspěvky; smazat je nelze.';
  DELETE FROM PR_OBDOBI WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE PR_SAZBA_ALL (ID_Obdobi INTEGER)
RETURNS (ID INTEGER, ID_Kategorie VARCHAR(20), Kategorie VARCHAR(100), Vek_Od SMALLINT, Vek_Do SMALLINT,
         Castka NUMERIC(18,4), Popis VARCHAR(100))
AS
BEGIN
  FOR SELECT s.ID, s.ID_Kategorie, COALESCE(k.DisplayName, 'všechny'), s.Vek_Od, s.Vek_Do, s.Castka, s.Popis
      FROM PR_SAZBA s LEFT JOIN CL_KATEGORIE k ON k.ID = s.ID_Kategorie
      WHERE s.ID_Obdobi = :ID_Obdobi
      ORDER BY s.ID_Kategorie NULLS LAST, s.Vek_Od NULLS FIRST, s.ID
      INTO :ID, :ID_Kategorie, :Kategorie, :Vek_Od, :Vek_Do, :Castka, :Popis DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_SAZBA_EDIT (ID INTEGER, ID_Obdobi INTEGER, ID_Kategorie VARCHAR(20), Vek_Od SMALLINT,
  Vek_Do SMALLINT, Castka NUMERIC(18,4), Popis VARCHAR(100))
RETURNS (ID_Sazba INTEGER)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PR_OBDOBI WHERE ID = :ID_Obdobi)) THEN
    EXCEPTION TALBRECK_WARNING 'Období sazebníku neexistuje.';
  IF (Castka IS NULL OR Castka < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte částku sazby (nula nebo víc).';
  IF (Castka > 1000000) THEN
    EXCEPTION TALBRECK_WARNING 'Sazba příspěvku může být nejvýš 1 000 000 Kč.';
  IF (Vek_Od IS NOT NULL AND Vek_Do IS NOT NULL AND Vek_Do < Vek_Od) THEN
    EXCEPTION TALBRECK_WARNING 'Věk "do" je menší než věk "od".';
  IF (Vek_Od < 0 OR Vek_Do < 0 OR Vek_Od > 150 OR Vek_Do > 150) THEN
    EXCEPTION TALBRECK_WARNING 'Věk se zadává od 0 do 150 let.';
  IF (ID IS NULL) THEN
  BEGIN
    ID_Sazba = GEN_ID(GEN_PR_SAZBA_ID, 1);
    INSERT INTO PR_SAZBA (ID, ID_Obdobi, ID_Kategorie, Vek_Od, Vek_Do, Castka, Popis)
      VALUES (:ID_Sazba, :ID_Obdobi, NULLIF(:ID_Kategorie, ''), :Vek_Od, :Vek_Do, :Castka, :Popis);
  END
  ELSE
  BEGIN
    ID_Sazba = ID;
    UPDATE PR_SAZBA SET ID_Kategorie = NULLIF(:ID_Kategorie, ''), Vek_Od = :Vek_Od, Vek_Do = :Vek_Do, Castka = :Castka, Popis = :Popis
      WHERE ID = :ID;
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_SAZBA_DEL (ID INTEGER)
AS
BEGIN
  DELETE FROM PR_SAZBA WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE PR_CLEN_EDIT (ID_Clen INTEGER, Osvobozen SMALLINT, Duvod VARCHAR(255), Castka NUMERIC(18,4), ID_Rodina INTEGER)
AS
BEGIN
  IF (COALESCE(Osvobozen, 0) = 1 AND TRIM(COALESCE(Duvod, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte důvod osvobození od příspěvku.';
  IF (Castka IS NOT NULL AND (Castka < 0 OR Castka > 1000000)) THEN
    EXCEPTION TALBRECK_WARNING 'Individuální příspěvek se zadává od 0 do 1 000 000 Kč.';
  UPDATE OR INSERT INTO PR_CLEN (ID_Clen, Osvobozen, Duvod, Castka, ID_Rodina)
    VALUES (:ID_Clen, COALESCE(:Osvobozen, 0), NULLIF(TRIM(:Duvod), ''), :Castka, :ID_Rodina) MATCHING (ID_Clen);
END^

/* What the run needs of every member: the membership, category and dates,
   the fee settings, the primary parent (with the person of the register the
   parent is, ID_Rodic_Clen) and whether the member has an item in the
   period already. */
CREATE OR ALTER PROCEDURE PR_CLENOVE (ID_Obdobi INTEGER)
RETURNS (ID INTEGER, Jmeno VARCHAR(202), Clen SMALLINT, ID_Kategorie VARCHAR(20), Narozen DATE, Clenstvi DATE,
         Mail VARCHAR(100), Osvobozen SMALLINT, Duvod VARCHAR(255), Castka NUMERIC(18,4), ID_Rodina INTEGER,
         Rodina VARCHAR(100), Rodina_Mail VARCHAR(100), ID_Rodic INTEGER, Rodic VARCHAR(100), Rodic_Mail VARCHAR(100),
         Rodic_Telefon VARCHAR(100), Predepsano SMALLINT, Predepsano_Castka NUMERIC(18,4), Clen_Do DATE,
         ID_Rodic_Clen INTEGER, Prijmeni VARCHAR(100), Adresa VARCHAR(250), Rodina_Platce VARCHAR(202))
AS
BEGIN
  FOR SELECT c.ID, TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, '')), c.Clen, c.ID_Kategorie, c.Narozen,
             CL_CLENEM_OD(c.Clen_Od, c.Clenstvi), c.Clen_Do, TRIM(c.Prijmeni),
             NULLIF(TRIM(TRIM(COALESCE(c.Ulice, '') || ' ' || COALESCE(c.CP, '')) || ' ' || COALESCE(c.Mesto, '')), ''),
             NULLIF(TRIM(c.Mail), ''), COALESCE(f.Osvobozen, 0), f.Duvod, f.Castka, f.ID_Rodina, r.Nazev,
             COALESCE(NULLIF(TRIM(pc.Mail), ''), NULLIF(TRIM(pr.Mail), ''), NULLIF(TRIM(r.Email), '')),
             COALESCE(TRIM(pc.Prijmeni || ' ' || COALESCE(pc.Jmeno, '')), NULLIF(TRIM(pr.DisplayName), '')),
             IIF(EXISTS (SELECT 1 FROM PR_POLOZKA p WHERE p.ID_Obdobi = :ID_Obdobi AND p.ID_Clen = c.ID), 1, 0),
             (SELECT SUM(IIF(q.Storno = 1, 0, p.Castka)) FROM PR_POLOZKA p JOIN PR_PREDPIS q ON q.ID = p.ID_Predpis
                WHERE p.ID_Obdobi = :ID_Obdobi AND p.ID_Clen = c.ID)
      FROM CL_CLEN c LEFT JOIN PR_CLEN f ON f.ID_Clen = c.ID LEFT JOIN PR_RODINA r ON r.ID = f.ID_Rodina
        LEFT JOIN CL_CLEN pc ON pc.ID = r.ID_Platce LEFT JOIN CL_RODIC pr ON pr.ID = r.ID_Platce_Rodic
      ORDER BY c.ID
      INTO :ID, :Jmeno, :Clen, :ID_Kategorie, :Narozen, :Clenstvi, :Clen_Do, :Prijmeni, :Adresa, :Mail, :Osvobozen, :Duvod, :Castka, :ID_Rodina,
           :Rodina, :Rodina_Mail, :Rodina_Platce, :Predepsano, :Predepsano_Castka DO
  BEGIN
    ID_Rodic = NULL;
    Rodic = NULL;
    Rodic_Mail = NULL;
    Rodic_Telefon = NULL;
    ID_Rodic_Clen = NULL;
    SELECT FIRST 1 ID, NULLIF(TRIM(DisplayName), ''), NULLIF(TRIM(Mail), ''), NULLIF(TRIM(Telefon), ''), ID_Clen_Rodic
      FROM CL_RODIC WHERE ID_Clen = :ID ORDER BY Primarni DESC, ID
      INTO :ID_Rodic, :Rodic, :Rodic_Mail, :Rodic_Telefon, :ID_Rodic_Clen;
    /* A contact stored before the link was kept: recognised now. */
    IF (ID_Rodic IS NOT NULL AND ID_Rodic_Clen IS NULL) THEN
      ID_Rodic_Clen = (SELECT ID FROM CL_RODIC_CLEN(:Rodic, :Rodic_Telefon, :Rodic_Mail, :ID));
    SUSPEND;
  END
END^

/* A new receivable with the next variable symbol of the settings' format
   ("PR_VS_Format": {RRRR} the period's year, {RR} its last two digits,
   {C}…{CCCCCC} the counter on at least so many places; default
   {RRRR}{CCCC}); a symbol longer than ten digits is refused. */
CREATE OR ALTER PROCEDURE PR_PREDPIS_NEW (ID_Obdobi INTEGER, Platce VARCHAR(100), Email VARCHAR(100), ID_Clen INTEGER,
  ID_Rodic INTEGER, ID_Rodina INTEGER, Datum DATE, Splatnost DATE)
RETURNS (ID INTEGER, VS VARCHAR(10))
AS
DECLARE VARIABLE format VARCHAR(40);
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE prefix VARCHAR(10);
DECLARE VARIABLE mist INTEGER;
DECLARE VARIABLE cislo INTEGER;
DECLARE VARIABLE pos INTEGER;
DECLARE VARIABLE symbol VARCHAR(40);
BEGIN
  SELECT EXTRACT(YEAR FROM Datum_Od), COALESCE(:Splatnost, Splatnost, Datum_Do) FROM PR_OBDOBI WHERE ID = :ID_Obdobi INTO :rok, :Splatnost;
  IF (rok IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Období příspěvků neexistuje.';
  IF (TRIM(COALESCE(Platce, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Předpis nemá plátce.';
  format = COALESCE((SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PR_VS_Format'), '{RRRR}{CCCC}');
  format = REPLACE(REPLACE(format, '{RRRR}', rok), '{RR}', RIGHT(rok, 2));
  pos = POSITION('{C' IN format);
  IF (pos = 0) THEN
    EXCEPTION TALBRECK_WARNING 'Formát variabilního symbolu nemá počítadlo ({CCCC}).';
  mist = POSITION('}' IN format) - pos - 1;
  prefix = LEFT(format, pos - 1);
  IF (CHAR_LENGTH(prefix) + mist > 10 OR prefix SIMILAR TO '%[^0-9]%') THEN
    EXCEPTION TALBRECK_WARNING 'Variabilní symbol smí mít nejvýš 10 číslic a nic jiného; upravte jeho formát v nastavení.';
  IF (prefix STARTING WITH '0' OR (prefix = '' AND mist > 1)) THEN
    EXCEPTION TALBRECK_WARNING 'Formát variabilního symbolu nesmí začínat nulou (banka nulu na začátku nepřenáší a symboly '
      || '"01" a "1" by byly pro ni stejné); upravte jeho formát v nastavení.';
  UPDATE OR INSERT INTO PR_CITAC (Prefix, Posledni)
    VALUES (:prefix, COALESCE((SELECT Posledni FROM PR_CITAC WHERE Prefix = :prefix), 0) + 1) MATCHING (Prefix);
  SELECT Posledni FROM PR_CITAC WHERE Prefix = :prefix INTO :cislo;
  /* The counter on at least so many places; a longer one whole (LPAD would cut it). */
  symbol = prefix || IIF(CHAR_LENGTH(cislo) >= mist, cislo, LPAD(cislo, mist, '0'));
  WHILE (CHAR_LENGTH(symbol) <= 10 AND EXISTS (SELECT 1 FROM PR_PREDPIS WHERE VS = :symbol)) DO
  BEGIN
    cislo = cislo + 1;
    UPDATE PR_CITAC SET Posledni = :cislo WHERE Prefix = :prefix;
    symbol = prefix || IIF(CHAR_LENGTH(cislo) >= mist, cislo, LPAD(cislo, mist, '0'));
  END
  /* Checked on a longer variable: the symbol's own would fail in the engine first. */
  IF (CHAR_LENGTH(symbol) > 10) THEN
    EXCEPTION TALBRECK_WARNING 'Počítadlo variabilních symbolů přeteklo (' || symbol || ' má víc než 10 číslic); '
      || 'v nastavení zkraťte předponu formátu nebo začněte nový rok.';
  VS = symbol;
  ID = GEN_ID(GEN_PR_PREDPIS_ID, 1);
  INSERT INTO PR_PREDPIS (ID, ID_Obdobi, Platce, Email, ID_Clen, ID_Rodic, ID_Rodina, VS, Datum, Splatnost)
    VALUES (:ID, :ID_Obdobi, TRIM(:Platce), NULLIF(TRIM(:Email), ''), :ID_Clen, :ID_Rodic, :ID_Rodina, :VS, :Datum, :Splatnost);
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_POLOZKA_NEW (ID_Predpis INTEGER, ID_Clen INTEGER, Castka NUMERIC(18,4), Pravidlo VARCHAR(255))
AS
DECLARE VARIABLE obdobi INTEGER;
BEGIN
  SELECT ID_Obdobi FROM PR_PREDPIS WHERE ID = :ID_Predpis INTO :obdobi;
  IF (EXISTS (SELECT 1 FROM PR_POLOZKA WHERE ID_Obdobi = :obdobi AND ID_Clen = :ID_Clen)) THEN
    EXCEPTION TALBRECK_WARNING 'Člen už má příspěvek tohoto období předepsaný.';
  INSERT INTO PR_POLOZKA (ID_Predpis, ID_Obdobi, ID_Clen, Jmeno, Castka, Pravidlo)
    SELECT :ID_Predpis, :obdobi, ID, TRIM(Prijmeni || ' ' || COALESCE(Jmeno, '')), :Castka, :Pravidlo FROM CL_CLEN WHERE ID = :ID_Clen;
END^

CREATE OR ALTER PROCEDURE PR_PREDPIS_ALL (ID_Obdobi INTEGER, Stav SMALLINT, Hledat VARCHAR(100), Dnes DATE,
  ID_Kategorie VARCHAR(20) = NULL, ID_Rodina INTEGER = NULL, ID_Predpis INTEGER = NULL)
RETURNS (ID INTEGER, VS VARCHAR(10), Platce VARCHAR(100), Email VARCHAR(100), Clenove VARCHAR(2000), Castka NUMERIC(18,4),
         Zaplaceno NUMERIC(18,4), Zbyva NUMERIC(18,4), Datum DATE, Splatnost DATE, Stav_Text VARCHAR(30), Po_Splatnosti SMALLINT,
         Storno SMALLINT, Storno_Duvod VARCHAR(255), Odeslano TIMESTAMP, Upominka1 TIMESTAMP, Upominka2 TIMESTAMP, Obdobi VARCHAR(100),
         Potvrzeno TIMESTAMP, Jednorazovy SMALLINT)
AS
DECLARE VARIABLE hledat_ VARCHAR(102);
BEGIN
  hledat_ = '%' || UPPER(TRIM(COALESCE(Hledat, ''))) || '%';
  FOR SELECT p.ID, p.VS, p.Platce, p.Email, p.Castka, PR_UHRAZENO(p.ID),
             p.Datum, p.Splatnost, p.Storno, p.Storno_Duvod, p.Odeslano, p.Upominka1, p.Upominka2, o.Nazev, p.Potvrzeno,
             o.Jednorazovy
      FROM PR_PREDPIS p JOIN PR_OBDOBI o ON o.ID = p.ID_Obdobi
      WHERE (:ID_Obdobi IS NULL OR p.ID_Obdobi = :ID_Obdobi)
        AND (:ID_Predpis IS NULL OR p.ID = :ID_Predpis)
        AND (:ID_Kategorie IS NULL OR EXISTS (SELECT 1 FROM PR_POLOZKA i JOIN CL_CLEN c ON c.ID = i.ID_Clen
                                               WHERE i.ID_Predpis = p.ID AND c.ID_Kategorie = :ID_Kategorie))
        AND (:ID_Rodina IS NULL OR (:ID_Rodina = 0 AND p.ID_Rodina IS NULL) OR p.ID_Rodina = :ID_Rodina)
      ORDER BY p.VS
      INTO :ID, :VS, :Platce, :Email, :Castka, :Zaplaceno, :Datum, :Splatnost, :Storno, :Storno_Duvod, :Odeslano,
           :Upominka1, :Upominka2, :Obdobi, :Potvrzeno, :Jednorazovy DO
  BEGIN
    Zbyva = Castka - Zaplaceno;
    Po_Splatnosti = IIF(Storno = 0 AND Zbyva > 0 AND Splatnost < COALESCE(:Dnes, CURRENT_DATE), 1, 0);
    Stav_Text = TRIM(IIF(Storno = 1, 'stornováno', IIF(Zbyva <= 0, IIF(Zbyva < 0, 'přeplaceno', 'zaplaceno'),
                IIF(Zaplaceno > 0, 'částečně', IIF(Po_Splatnosti = 1, 'po splatnosti', 'nezaplaceno')))));
    Clenove = '';
    SELECT LIST(Jmeno, ', ') FROM PR_POLOZKA WHERE ID_Predpis = :ID INTO :Clenove;
    IF (Storno = 1 AND Clenove IS NULL) THEN
      Clenove = (SELECT 'předepsáno znovu: VS ' || z.VS || ' (' || (SELECT LIST(Jmeno, ', ') FROM PR_POLOZKA WHERE ID_Predpis = z.ID) || ')'
                   FROM PR_PREDPIS p JOIN PR_PREDPIS z ON z.ID = p.ID_Znovu WHERE p.ID = :ID);
    IF ((Stav IS NULL AND Storno = 0) OR (Stav = 1 AND Storno = 0 AND Zbyva > 0) OR (Stav = 2 AND Po_Splatnosti = 1)
        OR (Stav = 3 AND Storno = 0 AND Zbyva <= 0) OR (Stav = 4 AND Storno = 1) OR Stav = 0) THEN
      IF (UPPER(Platce || ' ' || COALESCE(Clenove, '') || ' ' || VS) LIKE hledat_) THEN
        SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE PR_PREDPIS_OTEVRENE
RETURNS (ID INTEGER, VS VARCHAR(10), Zbyva NUMERIC(18,4), Platce VARCHAR(100))
AS
BEGIN
  FOR SELECT p.ID, p.VS, p.Castka - PR_UHRAZENO(p.ID), p.Platce
      FROM PR_PREDPIS p WHERE p.Storno = 0
      INTO :ID, :VS, :Zbyva, :Platce DO
    IF (Zbyva > 0) THEN
      SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_PREDPIS_STORNO (ID INTEGER, Duvod VARCHAR(255))
AS
BEGIN
  IF (TRIM(COALESCE(Duvod, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte důvod storna.';
  IF (EXISTS (SELECT 1 FROM PR_PLATBA WHERE ID_Predpis = :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Předpis má platby; stornovat jej nelze (platbu nejprve smažte nebo vraťte).';
  UPDATE PR_PREDPIS SET Storno = 1, Storno_Duvod = TRIM(:Duvod) WHERE ID = :ID AND Storno = 0;
  IF (ROW_COUNT = 0) THEN
    EXCEPTION TALBRECK_WARNING 'Předpis neexistuje nebo už je stornován.';
  /* An overpayment set against it is free again for its payer. */
  DELETE FROM PR_PREPLATEK WHERE ID_Predpis_Na = :ID;
END^

/* What every correction of a receivable needs: the receivable, not
   cancelled, a reason and a day. */
CREATE OR ALTER PROCEDURE PR_OPRAVA_LZE (ID_Predpis INTEGER, Duvod VARCHAR(255), Datum DATE)
AS
DECLARE VARIABLE storno SMALLINT;
BEGIN
  storno = NULL;
  SELECT Storno FROM PR_PREDPIS WHERE ID = :ID_Predpis INTO :storno;
  IF (storno IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Předpis neexistuje.';
  IF (storno = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Předpis je stornován; opravit jej nelze.';
  IF (TRIM(COALESCE(Duvod, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte důvod opravy.';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum opravy.';
END^

CREATE OR ALTER PROCEDURE PR_POLOZKA_OPRAV (ID_Predpis INTEGER, ID_Clen INTEGER, Castka NUMERIC(18,4), Duvod VARCHAR(255), Datum DATE)
AS
DECLARE VARIABLE puvodne NUMERIC(18,4);
DECLARE VARIABLE jmeno VARCHAR(100);
BEGIN
  EXECUTE PROCEDURE PR_OPRAVA_LZE(:ID_Predpis, :Duvod, :Datum);
  puvodne = NULL;
  SELECT Castka, Jmeno FROM PR_POLOZKA WHERE ID_Predpis = :ID_Predpis AND ID_Clen = :ID_Clen INTO :puvodne, :jmeno;
  IF (puvodne IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Člen na předpisu není.';
  IF (Castka IS NULL OR Castka < 0 OR Castka > 10000000) THEN
    EXCEPTION TALBRECK_WARNING 'Částka položky musí být od 0 do 10 000 000 Kč.';
  IF (Castka = puvodne) THEN
    EXCEPTION TALBRECK_WARNING 'Částka se opravou nemění.';
  UPDATE PR_POLOZKA SET Castka = :Castka WHERE ID_Predpis = :ID_Predpis AND ID_Clen = :ID_Clen;
  INSERT INTO PR_OPRAVA (ID_Predpis, ID_Clen, Jmeno, Datum, Puvodne, Nove, Duvod)
    VALUES (:ID_Predpis, :ID_Clen, :jmeno, :Datum, :puvodne, :Castka, TRIM(:Duvod));
END^

/* A member added to a receivable not cancelled, with the amount and the
   reason kept as a correction from nothing; a member charged in the period
   already is refused. */
CREATE OR ALTER PROCEDURE PR_POLOZKA_PRIDEJ (ID_Predpis INTEGER, ID_Clen INTEGER, Castka NUMERIC(18,4), Duvod VARCHAR(255), Datum DATE)
AS
DECLARE VARIABLE jmeno VARCHAR(100);
BEGIN
  EXECUTE PROCEDURE PR_OPRAVA_LZE(:ID_Predpis, :Duvod, :Datum);
  IF (NOT EXISTS (SELECT 1 FROM CL_CLEN WHERE ID = :ID_Clen)) THEN
    EXCEPTION TALBRECK_WARNING 'Člen v evidenci není.';
  IF (Castka IS NULL OR Castka <= 0 OR Castka > 10000000) THEN
    EXCEPTION TALBRECK_WARNING 'Částka přidaného člena musí být víc než 0 a nejvýš 10 000 000 Kč.';
  EXECUTE PROCEDURE PR_POLOZKA_NEW(:ID_Predpis, :ID_Clen, :Castka, 'přidán opravou');
  SELECT Jmeno FROM PR_POLOZKA WHERE ID_Predpis = :ID_Predpis AND ID_Clen = :ID_Clen INTO :jmeno;
  INSERT INTO PR_OPRAVA (ID_Predpis, ID_Clen, Jmeno, Datum, Puvodne, Nove, Duvod)
    VALUES (:ID_Predpis, :ID_Clen, :jmeno, :Datum, 0, :Castka, TRIM(:Duvod));
END^

CREATE OR ALTER PROCEDURE PR_PREDPIS_ZNOVU (ID INTEGER, Datum DATE, Splatnost DATE)
RETURNS (ID_Novy INTEGER, VS VARCHAR(10))
AS
DECLARE VARIABLE storno SMALLINT;
DECLARE VARIABLE obdobi INTEGER;
DECLARE VARIABLE platce VARCHAR(100);
DECLARE VARIABLE email VARCHAR(100);
DECLARE VARIABLE clen INTEGER;
DECLARE VARIABLE rodic INTEGER;
DECLARE VARIABLE rodina INTEGER;
DECLARE VARIABLE znovu INTEGER;
DECLARE VARIABLE splatna DATE;
BEGIN
  storno = NULL;
  SELECT p.Storno, p.ID_Obdobi, p.Platce, p.Email, p.ID_Clen, p.ID_Rodic, p.ID_Rodina, p.ID_Znovu, COALESCE(o.Splatnost, o.Datum_Do)
    FROM PR_PREDPIS p JOIN PR_OBDOBI o ON o.ID = p.ID_Obdobi WHERE p.ID = :ID
    INTO :storno, :obdobi, :platce, :email, :clen, :rodic, :rodina, :znovu, :splatna;
  IF (storno IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Předpis neexistuje.';
  IF (storno = 0) THEN
    EXCEPTION TALBRECK_WARNING 'Znovu lze předepsat jen členy stornovaného předpisu.';
  IF (znovu IS NOT NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Členové předpisu už byli předepsáni znovu (VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = :znovu) || ').';
  IF (NOT EXISTS (SELECT 1 FROM PR_POLOZKA WHERE ID_Predpis = :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Stornovaný předpis nemá žádné členy.';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum předpisu.';
  /* The period's due date; one already past gives a month from the day. */
  IF (Splatnost IS NULL) THEN
    Splatnost = IIF(splatna >= Datum, splatna, DATEADD(30 DAY TO Datum));
  SELECT ID, VS FROM PR_PREDPIS_NEW(:obdobi, :platce, :email, :clen, :rodic, :rodina, :Datum, :Splatnost) INTO :ID_Novy, :VS;
  UPDATE PR_POLOZKA SET ID_Predpis = :ID_Novy WHERE ID_Predpis = :ID;
  UPDATE PR_PREDPIS SET ID_Znovu = :ID_Novy WHERE ID = :ID;
  SUSPEND;
END^

/* Deletes a receivable nobody has heard of: no request sent, no payment.
   Its members may be charged again by the next run (those it charged again
   go back to their cancelled receivable). */
CREATE OR ALTER PROCEDURE PR_PREDPIS_DEL (ID INTEGER)
AS
BEGIN
  IF (EXISTS (SELECT 1 FROM PR_PREDPIS WHERE ID = :ID AND (Odeslano IS NOT NULL OR Upominka1 IS NOT NULL))
      OR EXISTS (SELECT 1 FROM PR_ODESLANI WHERE ID_Predpis = :ID AND Odeslano = 1)) THEN
    EXCEPTION TALBRECK_WARNING 'Výzva k platbě už byla odeslána; předpis lze jen stornovat (s důvodem).';
  IF (EXISTS (SELECT 1 FROM PR_PLATBA WHERE ID_Predpis = :ID)) THEN
    EXCEPTION TALBRECK_WARNING 'Předpis má platby; smazat jej nelze.';
  /* One that charged the members of a cancelled receivable again gives
     them back: the cancelled one is as it was. */
  UPDATE PR_POLOZKA SET ID_Predpis = (SELECT FIRST 1 ID FROM PR_PREDPIS WHERE ID_Znovu = :ID)
    WHERE ID_Predpis = :ID AND EXISTS (SELECT 1 FROM PR_PREDPIS WHERE ID_Znovu = :ID);
  UPDATE PR_PREDPIS SET ID_Znovu = NULL WHERE ID_Znovu = :ID;
  DELETE FROM PR_PREDPIS WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE PR_PLATBA_INS (ID_Predpis INTEGER, Datum DATE, Castka NUMERIC(18,4), Zpusob CHAR(1), Poznamka VARCHAR(255))
RETURNS (ID INTEGER)
AS
DECLARE VARIABLE storno SMALLINT;
BEGIN
  storno = NULL;
  SELECT Storno FROM PR_PREDPIS WHERE ID = :ID_Predpis INTO :storno;
  IF (storno IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Předpis platby neexistuje.';
  IF (storno = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Předpis je stornován; platbu k němu nelze zapsat.';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum platby.';
  IF (Castka IS NULL OR Castka <= 0) THEN
    EXCEPTION TALBRECK_WARNING 'Částka platby musí být kladná.';
  IF (Castka > 10000000) THEN
    EXCEPTION TALBRECK_WARNING 'Platba příspěvku může být nejvýš 10 000 000 Kč.';
  IF (COALESCE(Zpusob, '') NOT IN ('H', 'B')) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte, zda bylo placeno hotově, nebo na účet.';
  ID = GEN_ID(GEN_PR_PLATBA_ID, 1);
  INSERT INTO PR_PLATBA (ID, ID_Predpis, Datum, Castka, Zpusob, Poznamka)
    VALUES (:ID, :ID_Predpis, :Datum, :Castka, :Zpusob, NULLIF(TRIM(:Poznamka), ''));
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_PLATBA_DEL (ID INTEGER)
AS
BEGIN
  IF (EXISTS (SELECT 1 FROM PR_PLATBA WHERE ID = :ID AND (ID_PD_Radek IS NOT NULL OR ID_PU_Doklad IS NOT NULL))) THEN
    EXCEPTION TALBRECK_WARNING 'Platba je zaúčtována; smažte nejprve její doklad.';
  DELETE FROM PR_PLATBA WHERE ID = :ID;
END^

CREATE OR ALTER PROCEDURE PR_PREPLATKY
RETURNS (ID INTEGER, VS VARCHAR(10), ID_Clen INTEGER, ID_Rodic INTEGER, ID_Rodina INTEGER, Preplatek NUMERIC(18,4))
AS
BEGIN
  FOR SELECT p.ID, p.VS, p.ID_Clen, p.ID_Rodic, p.ID_Rodina, PR_UHRAZENO(p.ID) - p.Castka
      FROM PR_PREDPIS p WHERE p.Storno = 0 AND EXISTS (SELECT 1 FROM PR_PLATBA a WHERE a.ID_Predpis = p.ID)
      ORDER BY p.Datum, p.ID
      INTO :ID, :VS, :ID_Clen, :ID_Rodic, :ID_Rodina, :Preplatek DO
    IF (Preplatek > 0) THEN
      SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_PREPLATEK_ZAPOCTI (ID_Predpis INTEGER, ID_Predpis_Na INTEGER, Datum DATE, Castka NUMERIC(18,4))
AS
DECLARE VARIABLE volno NUMERIC(18,4);
DECLARE VARIABLE zbyva NUMERIC(18,4);
BEGIN
  volno = (SELECT PR_UHRAZENO(ID) - Castka FROM PR_PREDPIS WHERE ID = :ID_Predpis AND Storno = 0);
  zbyva = (SELECT Castka - PR_UHRAZENO(ID) FROM PR_PREDPIS WHERE ID = :ID_Predpis_Na AND Storno = 0);
  IF (volno IS NULL OR zbyva IS NULL OR ID_Predpis = ID_Predpis_Na) THEN
    EXCEPTION TALBRECK_WARNING 'Předpis přeplatku nebo předpis, proti němuž se započítává, neexistuje nebo je stornován.';
  IF (Castka IS NULL OR Castka <= 0) THEN
    EXCEPTION TALBRECK_WARNING 'Započítávaná částka musí být kladná.';
  IF (Castka > volno) THEN
    EXCEPTION TALBRECK_WARNING 'Přeplatek předpisu VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = :ID_Predpis) || ' je jen '
      || REPLACE(TRIM(CAST(CAST(IIF(volno > 0, volno, 0) AS NUMERIC(18,2)) AS VARCHAR(30))), '.', ',') || ' Kč.';
  IF (Castka > zbyva) THEN
    EXCEPTION TALBRECK_WARNING 'Předpisu VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = :ID_Predpis_Na) || ' zbývá zaplatit jen '
      || REPLACE(TRIM(CAST(CAST(IIF(zbyva > 0, zbyva, 0) AS NUMERIC(18,2)) AS VARCHAR(30))), '.', ',') || ' Kč.';
  INSERT INTO PR_PREPLATEK (ID_Predpis, ID_Predpis_Na, Datum, Castka) VALUES (:ID_Predpis, :ID_Predpis_Na, :Datum, :Castka);
END^

CREATE OR ALTER PROCEDURE PR_PREPLATEK_VRAT (ID_Predpis INTEGER, Datum DATE, Castka NUMERIC(18,4), Zpusob CHAR(1), Poznamka VARCHAR(255))
RETURNS (ID INTEGER)
AS
DECLARE VARIABLE volno NUMERIC(18,4);
BEGIN
  volno = (SELECT PR_UHRAZENO(ID) - Castka FROM PR_PREDPIS WHERE ID = :ID_Predpis AND Storno = 0);
  IF (volno IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Předpis neexistuje nebo je stornován.';
  IF (Datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte datum vrácení.';
  IF (Castka IS NULL OR Castka <= 0) THEN
    EXCEPTION TALBRECK_WARNING 'Vracená částka musí být kladná.';
  IF (Castka > volno) THEN
    EXCEPTION TALBRECK_WARNING 'Přeplatek předpisu VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = :ID_Predpis) || ' je jen '
      || REPLACE(TRIM(CAST(CAST(IIF(volno > 0, volno, 0) AS NUMERIC(18,2)) AS VARCHAR(30))), '.', ',') || ' Kč.';
  IF (COALESCE(Zpusob, '') NOT IN ('H', 'B')) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte, zda se vrací hotově, nebo na účet.';
  ID = GEN_ID(GEN_PR_PREPLATEK_ID, 1);
  INSERT INTO PR_PREPLATEK (ID, ID_Predpis, Datum, Castka, Zpusob, Poznamka)
    VALUES (:ID, :ID_Predpis, :Datum, :Castka, :Zpusob, NULLIF(TRIM(:Poznamka), ''));
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_PLATBA_ALL (ID_Predpis INTEGER)
RETURNS (ID INTEGER, Datum DATE, Castka NUMERIC(18,4), Zpusob VARCHAR(10), Poznamka VARCHAR(255))
AS
BEGIN
  FOR SELECT ID, Datum, Castka, IIF(Zpusob = 'H', 'hotově', 'na účet'), Poznamka FROM PR_PLATBA
      WHERE ID_Predpis = :ID_Predpis ORDER BY Datum, ID
      INTO :ID, :Datum, :Castka, :Zpusob, :Poznamka DO
    SUSPEND;
END^

/* The member's fee account: the items charged to the member and the
   member's share of the payments of the receivables that hold them, by
   date, with the balance (what is owed: items add, payments subtract). A
   payment of a receivable for several members is shared in proportion to
   their items (a receivable of 0 Kč: with the first member alone); so is
   an overpayment refunded (it takes back what was paid). */
CREATE OR ALTER PROCEDURE PR_UCET_CLENA (ID_Clen INTEGER)
RETURNS (Datum DATE, Doklad VARCHAR(100), Popis VARCHAR(300), Predepsano NUMERIC(18,4), Zaplaceno NUMERIC(18,4), Zustatek NUMERIC(18,4))
AS
BEGIN
  Zustatek = 0;
  FOR SELECT d, doklad, popis, pred, zapl FROM (
        SELECT p.Datum AS d, 'VS ' || p.VS AS doklad, o.Nazev || ': ' || COALESCE(i.Pravidlo, '') AS popis,
               IIF(p.Storno = 1, 0, i.Castka) AS pred, CAST(0 AS NUMERIC(18,4)) AS zapl, 0 AS poradi, p.ID AS id
          FROM PR_POLOZKA i JOIN PR_PREDPIS p ON p.ID = i.ID_Predpis JOIN PR_OBDOBI o ON o.ID = p.ID_Obdobi
          WHERE i.ID_Clen = :ID_Clen
        UNION ALL
        SELECT a.Datum, 'VS ' || p.VS,
               IIF(a.Zpusob = 'H', 'platba hotově', 'platba na účet')
                 || IIF((SELECT COUNT(*) FROM PR_POLOZKA x WHERE x.ID_Predpis = p.ID) > 1,
                        ' (podíl z ' || TRIM(CAST(CAST(a.Castka AS NUMERIC(18,2)) AS VARCHAR(30))) || ' Kč)', ''),
               CAST(0 AS NUMERIC(18,4)),
               CAST(IIF(p.Castka = 0,
                        IIF(i.ID = (SELECT MIN(x.ID) FROM PR_POLOZKA x WHERE x.ID_Predpis = p.ID), a.Castka, 0),
                        CAST(a.Castka AS NUMERIC(18,2)) * CAST(i.Castka AS NUMERIC(18,2)) / CAST(p.Castka AS NUMERIC(18,2)))
                    AS NUMERIC(18,4)),
               1, a.ID
          FROM PR_PLATBA a JOIN PR_PREDPIS p ON p.ID = a.ID_Predpis
            JOIN PR_POLOZKA i ON i.ID_Predpis = p.ID AND i.ID_Clen = :ID_Clen
        UNION ALL
        SELECT a.Datum, 'VS ' || p.VS, IIF(a.Zpusob = 'H', 'vrácení přeplatku hotově', 'vrácení přeplatku na účet'),
               CAST(0 AS NUMERIC(18,4)),
               CAST(-IIF(p.Castka = 0,
                         IIF(i.ID = (SELECT MIN(x.ID) FROM PR_POLOZKA x WHERE x.ID_Predpis = p.ID), a.Castka, 0),
                         CAST(a.Castka AS NUMERIC(18,2)) * CAST(i.Castka AS NUMERIC(18,2)) / CAST(p.Castka AS NUMERIC(18,2)))
                    AS NUMERIC(18,4)),
               2, a.ID
          FROM PR_PREPLATEK a JOIN PR_PREDPIS p ON p.ID = a.ID_Predpis
            JOIN PR_POLOZKA i ON i.ID_Predpis = p.ID AND i.ID_Clen = :ID_Clen
          WHERE a.ID_Predpis_Na IS NULL)
      ORDER BY d, poradi, id
      INTO :Datum, :Doklad, :Popis, :Predepsano, :Zaplaceno DO
  BEGIN
    Zustatek = Zustatek + Predepsano - Zaplaceno;
    SUSPEND;
  END
END^

/* The children who pay with the member by the register's parents: those
   whose primary parent has the member's parent's name and the same e-mail
   or phone (the member included); nothing when the member has no parent
   with a name and a contact. */
CREATE OR ALTER PROCEDURE PR_RODINA_NAVRH (ID_Clen INTEGER)
RETURNS (ID INTEGER, Jmeno VARCHAR(202), Rodic VARCHAR(100), Mail VARCHAR(100), ID_Rodina INTEGER)
AS
DECLARE VARIABLE jm VARCHAR(100);
DECLARE VARIABLE m VARCHAR(100);
DECLARE VARIABLE t VARCHAR(100);
BEGIN
  jm = NULL;
  SELECT FIRST 1 UPPER(TRIM(DisplayName)), LOWER(NULLIF(TRIM(Mail), '')), REPLACE(NULLIF(TRIM(Telefon), ''), ' ', '')
    FROM CL_RODIC WHERE ID_Clen = :ID_Clen ORDER BY Primarni DESC, ID INTO :jm, :m, :t;
  IF (jm IS NULL OR jm = '' OR (m IS NULL AND t IS NULL)) THEN EXIT;
  FOR SELECT c.ID, TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, '')), MIN(TRIM(r.DisplayName)), MIN(NULLIF(TRIM(r.Mail), '')), MIN(f.ID_Rodina)
      FROM CL_CLEN c JOIN CL_RODIC r ON r.ID_Clen = c.ID LEFT JOIN PR_CLEN f ON f.ID_Clen = c.ID
      WHERE UPPER(TRIM(r.DisplayName)) = :jm
        AND ((:m IS NOT NULL AND LOWER(TRIM(r.Mail)) = :m) OR (:t IS NOT NULL AND REPLACE(TRIM(r.Telefon), ' ', '') = :t))
      GROUP BY c.ID, c.Prijmeni, c.Jmeno, c.Narozen
      ORDER BY c.Narozen, c.ID
      INTO :ID, :Jmeno, :Rodic, :Mail, :ID_Rodina DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_RODINA_NEW (Nazev VARCHAR(100), Email VARCHAR(100))
RETURNS (ID INTEGER)
AS
BEGIN
  IF (TRIM(COALESCE(Nazev, '')) = '') THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte název rodiny (např. "Rodina Veselých").';
  ID = GEN_ID(GEN_PR_RODINA_ID, 1);
  INSERT INTO PR_RODINA (ID, Nazev, Email) VALUES (:ID, TRIM(:Nazev), NULLIF(TRIM(:Email), ''));
  SUSPEND;
END^

/* A member joins a family (null: none); the other fee settings stay. */
/* Who can pay for a family: its members and their parent contacts. */
CREATE OR ALTER PROCEDURE PR_RODINA_PLATCI (ID_Rodina INTEGER)
RETURNS (Druh CHAR(1), ID INTEGER, Jmeno VARCHAR(202), Mail VARCHAR(100), Zvolen SMALLINT)
AS
BEGIN
  FOR SELECT 'C', c.ID, TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, '')), NULLIF(TRIM(c.Mail), ''),
             IIF(r.ID_Platce = c.ID, 1, 0)
      FROM PR_CLEN f JOIN CL_CLEN c ON c.ID = f.ID_Clen JOIN PR_RODINA r ON r.ID = f.ID_Rodina
      WHERE f.ID_Rodina = :ID_Rodina
      ORDER BY c.Narozen NULLS LAST, 3
      INTO :Druh, :ID, :Jmeno, :Mail, :Zvolen DO
    SUSPEND;
  /* A parent typed with each child is one person: listed once (the first
     contact), chosen when any of the contacts is. */
  FOR SELECT 'R', p.ID, TRIM(p.DisplayName), NULLIF(TRIM(p.Mail), ''),
             IIF(EXISTS (SELECT 1 FROM CL_RODIC q WHERE q.ID = r.ID_Platce_Rodic AND UPPER(TRIM(q.DisplayName)) = UPPER(TRIM(p.DisplayName))
                           AND UPPER(COALESCE(TRIM(q.Mail), '')) = UPPER(COALESCE(TRIM(p.Mail), ''))), 1, 0)
      FROM PR_CLEN f JOIN CL_RODIC p ON p.ID_Clen = f.ID_Clen JOIN PR_RODINA r ON r.ID = f.ID_Rodina
      WHERE f.ID_Rodina = :ID_Rodina AND TRIM(COALESCE(p.DisplayName, '')) <> ''
        AND NOT EXISTS (SELECT 1 FROM CL_RODIC q JOIN PR_CLEN g ON g.ID_Clen = q.ID_Clen
                        WHERE g.ID_Rodina = :ID_Rodina AND q.ID < p.ID AND UPPER(TRIM(q.DisplayName)) = UPPER(TRIM(p.DisplayName))
                          AND UPPER(COALESCE(TRIM(q.Mail), '')) = UPPER(COALESCE(TRIM(p.Mail), '')))
        /* A parent who is a member of the family is listed as the member. */
        AND (p.ID_Clen_Rodic IS NULL OR NOT EXISTS (SELECT 1 FROM PR_CLEN g WHERE g.ID_Clen = p.ID_Clen_Rodic AND g.ID_Rodina = :ID_Rodina))
      ORDER BY p.Primarni DESC, p.ID
      INTO :Druh, :ID, :Jmeno, :Mail, :Zvolen DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_RODINA_PLATCE (ID_Rodina INTEGER, ID_Clen INTEGER, ID_Rodic INTEGER)
AS
BEGIN
  IF (ID_Clen IS NOT NULL AND NOT EXISTS (SELECT 1 FROM PR_CLEN WHERE ID_Clen = :ID_Clen AND ID_Rodina = :ID_Rodina)) THEN
    EXCEPTION TALBRECK_WARNING 'Plátcem rodiny může být jen její člen nebo rodič jejího člena.';
  IF (ID_Rodic IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CL_RODIC p JOIN PR_CLEN f ON f.ID_Clen = p.ID_Clen
                                           WHERE p.ID = :ID_Rodic AND f.ID_Rodina = :ID_Rodina)) THEN
    EXCEPTION TALBRECK_WARNING 'Plátcem rodiny může být jen její člen nebo rodič jejího člena.';
  UPDATE PR_RODINA SET ID_Platce = :ID_Clen, ID_Platce_Rodic = IIF(:ID_Clen IS NULL, :ID_Rodic, NULL) WHERE ID = :ID_Rodina;
  IF (ROW_COUNT = 0) THEN
    EXCEPTION TALBRECK_WARNING 'Rodina mezitím byla smazána.';
END^

CREATE OR ALTER PROCEDURE PR_CLEN_RODINA (ID_Clen INTEGER, ID_Rodina INTEGER)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM CL_CLEN WHERE ID = :ID_Clen)) THEN
    EXCEPTION TALBRECK_WARNING 'Člen již v evidenci není.';
  UPDATE PR_CLEN SET ID_Rodina = :ID_Rodina WHERE ID_Clen = :ID_Clen;
  IF (ROW_COUNT = 0) THEN
    INSERT INTO PR_CLEN (ID_Clen, Osvobozen, ID_Rodina) VALUES (:ID_Clen, 0, :ID_Rodina);
END^

CREATE OR ALTER PROCEDURE PR_CLEN_DETAIL (ID_Clen INTEGER)
RETURNS (Jmeno VARCHAR(202), Osvobozen SMALLINT, Duvod VARCHAR(255), Castka NUMERIC(18,4), ID_Rodina INTEGER)
AS
BEGIN
  FOR SELECT TRIM(c.Prijmeni || ' ' || COALESCE(c.Jmeno, '')), COALESCE(f.Osvobozen, 0), f.Duvod, f.Castka, f.ID_Rodina
      FROM CL_CLEN c LEFT JOIN PR_CLEN f ON f.ID_Clen = c.ID WHERE c.ID = :ID_Clen
      INTO :Jmeno, :Osvobozen, :Duvod, :Castka, :ID_Rodina DO
    SUSPEND;
END^

SET TERM ; ^

INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmPrispevky', 'Členské příspěvky');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmPrispevky', 'Přehled příspěvků', 'ZUNO', 'Zobrazené předpisy s předepsanými, zaplacenými a zbývajícími částkami pro výbor.', 'pr_seznam.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmPrVyzva', 'Výzvy k platbě příspěvků');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmPrVyzva', 'Výzva k platbě / upomínka', 'ZUNO', 'Dopis plátci: členové a částky, účet, variabilní symbol, splatnost a QR platba; každý předpis na své stránce.', 'pr_vyzva.zrs', 1);

/* Booking a payment of a fee.

   With the tax records on (setting JU = 1) a payment becomes a receipt row
   of the kind "členské příspěvky" (the setting PR_JU_Typ names another
   kind) in a new document of the cash series (way H) or the bank series
   (way B) of the payment's year; with the bookkeeping on (PU = 1) a cash
   or bank receipt document in the chosen book with one journal line by
   the chosen pre-assignment. The payment keeps what booked it
   (ID_PD_Radek, ID_PU_Doklad); a booked payment is not deleted
   (PR_PLATBA_DEL). When the row or the document is deleted in its own
   window the payment stays, recorded but no longer booked (the links are
   foreign keys that become null).

   Settings (OD_Nastaveni; empty: the default)
     PR_JU_Rada_H, PR_JU_Rada_B   the tax records' series (PD_RADA.ID);
                      default the first active series of the year's scheme
                      that keeps its money in the cash box (H) or on the
                      account (B).
     PR_PU_Ucet_H, PR_PU_Ucet_B   the book (PU_UCET.ID); default the only
                      active cash book (H) or bank book (B).
     PR_PU_Predkontace_H, PR_PU_Predkontace_B   the pre-assignment as its
                      debit and credit accounts (twelve digits, as
                      PU_PREDKONTACE_COMBO gives it); default the first
                      active pre-assignment of cash (bank) receipts that
                      credits an account of group 684 and posts to the book.

   Procedures
     PR_ZAUCTOVANI (Zpusob, Rok) -> JU_Rada, PU_Ucet, PU_Predkontace,
                      PU_Rada: what a payment of the way in the year is
                      booked with, the settings or their defaults (null:
                      none found).
     PR_PLATBA_PD (ID) -> ID_Radek: books the payment in the tax records.
     PR_PLATBA_PU (ID) -> ID_Doklad: books the payment in the bookkeeping.
     PR_PLATBA_ZAUCTUJ (ID) -> ID_PD_Radek, ID_PU_Doklad: books the payment
                      where the settings JU and PU say; nothing when both
                      are off. A refusal raises and the caller's transaction
                      keeps nothing. */

ALTER TABLE PR_PLATBA ADD CONSTRAINT PR_PLATBA_PD_RADEK FOREIGN KEY (ID_PD_Radek) REFERENCES PD_RADEK (ID) ON DELETE SET NULL;
ALTER TABLE PR_PLATBA ADD CONSTRAINT PR_PLATBA_PU_DOKLAD FOREIGN KEY (ID_PU_Doklad) REFERENCES PU_DOKLAD (ID) ON DELETE SET NULL;

SET TERM ^ ;

CREATE OR ALTER PROCEDURE PR_ZAUCTOVANI (Zpusob CHAR(1), Rok INTEGER)
RETURNS (JU_Rada INTEGER, PU_Ucet INTEGER, PU_Predkontace VARCHAR(12), PU_Rada INTEGER)
AS
DECLARE VARIABLE hodnota VARCHAR(255);
DECLARE VARIABLE kniha VARCHAR(6);
DECLARE VARIABLE agenda VARCHAR(10);
BEGIN
  Zpusob = IIF(Zpusob = 'H', 'H', 'B');
  agenda = IIF(Zpusob = 'H', 'POKLADNAP', 'BANKAP');

  hodnota = (SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PR_JU_Rada_' || :Zpusob);
  JU_Rada = IIF(hodnota SIMILAR TO '[0-9]+', CAST(hodnota AS INTEGER), NULL);
  IF (JU_Rada IS NULL) THEN
    SELECT FIRST 1 s.ID FROM PD_RADA s JOIN PD_ROK r ON r.ID_Skupina = s.ID_Skupina
      WHERE r.ID = :Rok AND s.Aktivni = 1
        AND COALESCE(s.Misto, 'pokladna') = IIF(:Zpusob = 'H', 'pokladna', 'ucet')
      ORDER BY s.ID INTO :JU_Rada;

  hodnota = (SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PR_PU_Ucet_' || :Zpusob);
  PU_Ucet = IIF(hodnota SIMILAR TO '[0-9]+', CAST(hodnota AS INTEGER), NULL);
  IF (PU_Ucet IS NULL AND (SELECT COUNT(*) FROM PU_UCET WHERE Aktivni = 1 AND Typ = IIF(:Zpusob = 'H', 'P', 'B')) = 1) THEN
    SELECT ID FROM PU_UCET WHERE Aktivni = 1 AND Typ = IIF(:Zpusob = 'H', 'P', 'B') INTO :PU_Ucet;

  PU_Predkontace = (SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PR_PU_Predkontace_' || :Zpusob);
  IF (PU_Predkontace IS NULL AND PU_Ucet IS NOT NULL) THEN
  BEGIN
    kniha = (SELECT Ucet FROM PU_UCET WHERE ID = :PU_Ucet);
    SELECT FIRST 1 p.Ucet_MD || p.Ucet_D FROM PU_PREDKONTACE p
      WHERE p.Aktivni = 1 AND p.ID_Agenda = :agenda AND p.Ucet_D STARTING WITH '684'
        AND (p.ID_Ucet = :PU_Ucet OR (p.ID_Ucet IS NULL AND p.Ucet_MD = :kniha))
      ORDER BY p.ID INTO :PU_Predkontace;
  END

  SELECT FIRST 1 ID FROM PU_RADA WHERE ID_Rok = :Rok AND ID_Agenda = :agenda AND Aktivni = 1 ORDER BY ID INTO :PU_Rada;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_PREDPIS_ZAUCTOVANI (ID_Predpis INTEGER, Zpusob CHAR(1), Rok INTEGER)
RETURNS (JU_Typ INTEGER, PU_Predkontace VARCHAR(12), Popis VARCHAR(255), Nazev VARCHAR(100))
AS
DECLARE VARIABLE hodnota VARCHAR(255);
DECLARE VARIABLE jednorazovy SMALLINT;
DECLARE VARIABLE typ INTEGER;
DECLARE VARIABLE ucet VARCHAR(6);
DECLARE VARIABLE text_ VARCHAR(100);
DECLARE VARIABLE vs VARCHAR(10);
DECLARE VARIABLE platce VARCHAR(100);
BEGIN
  SELECT o.Jednorazovy, o.ID_JU_Typ, o.PU_Ucet_D, o.Nazev, p.VS, p.Platce
    FROM PR_PREDPIS p JOIN PR_OBDOBI o ON o.ID = p.ID_Obdobi WHERE p.ID = :ID_Predpis
    INTO :jednorazovy, :typ, :ucet, :text_, :vs, :platce;
  Nazev = NULL;
  SELECT PU_Predkontace FROM PR_ZAUCTOVANI(:Zpusob, :Rok) INTO :PU_Predkontace;
  hodnota = (SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PR_JU_Typ');
  JU_Typ = IIF(hodnota SIMILAR TO '[0-9]+', CAST(hodnota AS INTEGER), NULL);
  IF (JU_Typ IS NULL OR NOT EXISTS (SELECT 1 FROM PD_RADEK_TYP WHERE ID = :JU_Typ)) THEN
    JU_Typ = (SELECT FIRST 1 ID FROM PD_RADEK_TYP WHERE DisplayName = 'členské příspěvky' ORDER BY Aktivni DESC, ID);
  Popis = LEFT('Členský příspěvek VS ' || vs || ', ' || platce, 255);
  IF (jednorazovy = 1) THEN
  BEGIN
    /* A camp or a kit is no membership fee: its own kind of income and revenue. */
    JU_Typ = COALESCE(typ, (SELECT FIRST 1 ID FROM PD_RADEK_TYP WHERE DisplayName = 'účastnické poplatky' ORDER BY Aktivni DESC, ID), JU_Typ);
    IF (ucet IS NULL) THEN
      SELECT FIRST 1 Ucet FROM PU_OSNOVA WHERE ID_Rok = :Rok AND Ucet STARTING WITH '602' ORDER BY IIF(Anal = '000', 1, 0), Ucet INTO :ucet;
    IF (ucet IS NOT NULL AND CHAR_LENGTH(COALESCE(PU_Predkontace, '')) = 12) THEN
      PU_Predkontace = LEFT(PU_Predkontace, 6) || ucet;
    Popis = LEFT(text_ || ' VS ' || vs || ', ' || platce, 255);
    Nazev = text_;
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_PLATBA_PD (ID INTEGER)
RETURNS (ID_Radek INTEGER)
AS
DECLARE VARIABLE datum DATE;
DECLARE VARIABLE castka NUMERIC(18,4);
DECLARE VARIABLE zpusob CHAR(1);
DECLARE VARIABLE zapsano INTEGER;
DECLARE VARIABLE popis VARCHAR(255);
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE rada INTEGER;
DECLARE VARIABLE typ INTEGER;
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE nazev VARCHAR(255);
DECLARE VARIABLE predpis INTEGER;
BEGIN
  datum = NULL;
  SELECT a.Datum, a.Castka, a.Zpusob, a.ID_PD_Radek, a.ID_Predpis
    FROM PR_PLATBA a WHERE a.ID = :ID
    INTO :datum, :castka, :zpusob, :zapsano, :predpis;
  IF (datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Platba příspěvku neexistuje.';
  IF (zapsano IS NOT NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Platba už je v daňové evidenci zapsána.';
  SELECT JU_Typ, Popis FROM PR_PREDPIS_ZAUCTOVANI(:predpis, :zpusob, EXTRACT(YEAR FROM :datum)) INTO :typ, :popis;
  rok = EXTRACT(YEAR FROM datum);
  IF (NOT EXISTS (SELECT 1 FROM PD_ROK WHERE ID = :rok)) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || rok || ' v daňové evidenci není založen, platbu do něj nelze zapsat. '
      || 'Založte rok v daňové evidenci, nebo opravte datum platby.';
  SELECT JU_Rada FROM PR_ZAUCTOVANI(:zpusob, :rok) INTO :rada;
  IF (rada IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Daňová evidence roku ' || rok || ' nemá řadu dokladů pro platby '
      || IIF(zpusob = 'H', 'v hotovosti', 'na účet') || '; zvolte ji v nastavení členských příspěvků.';
  nazev = NULL;
  SELECT s.DisplayName FROM PD_RADA s JOIN PD_ROK r ON r.ID_Skupina = s.ID_Skupina
    WHERE s.ID = :rada AND r.ID = :rok AND s.Aktivni = 1 INTO :nazev;
  IF (nazev IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Řada dokladů zvolená v nastavení členských příspěvků nepatří k daňové evidenci roku '
      || rok || ' (nebo je zrušena); zvolte jinou.';
  SELECT ID_Doklad, ID_Radek FROM pd_radek_new(NULL, :rada, :rok) INTO :doklad, :ID_Radek;
  EXECUTE PROCEDURE pd_radek_edit(:ID_Radek, :datum, :popis, IIF(:zpusob = 'H', 'pokladna', 'ucet'), NULL, :castka, 0, :typ, NULL);
  UPDATE PR_PLATBA SET ID_PD_Radek = :ID_Radek WHERE ID = :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_PLATBA_PU (ID INTEGER)
RETURNS (ID_Doklad INTEGER)
AS
DECLARE VARIABLE datum DATE;
DECLARE VARIABLE castka NUMERIC(18,4);
DECLARE VARIABLE zpusob CHAR(1);
DECLARE VARIABLE zapsano INTEGER;
DECLARE VARIABLE vs VARCHAR(10);
DECLARE VARIABLE popis VARCHAR(255);
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE zamek SMALLINT;
DECLARE VARIABLE kniha INTEGER;
DECLARE VARIABLE predkontace VARCHAR(12);
DECLARE VARIABLE rada INTEGER;
DECLARE VARIABLE md INTEGER;
DECLARE VARIABLE d INTEGER;
DECLARE VARIABLE radek INTEGER;
DECLARE VARIABLE kde VARCHAR(40);
DECLARE VARIABLE predpis INTEGER;
BEGIN
  datum = NULL;
  SELECT a.Datum, a.Castka, a.Zpusob, a.ID_PU_Doklad, p.VS, p.ID
    FROM PR_PLATBA a JOIN PR_PREDPIS p ON p.ID = a.ID_Predpis WHERE a.ID = :ID
    INTO :datum, :castka, :zpusob, :zapsano, :vs, :predpis;
  IF (datum IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Platba příspěvku neexistuje.';
  IF (zapsano IS NOT NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Platba už je zaúčtována.';
  kde = TRIM(IIF(zpusob = 'H', 'v hotovosti', 'na účet'));
  rok = EXTRACT(YEAR FROM datum);
  zamek = NULL;
  SELECT Zamek FROM PU_ROK WHERE ID = :rok INTO :zamek;
  IF (zamek IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || rok || ' není založen, platbu do něj nelze zaúčtovat. '
      || 'Založte rok v účetnictví, nebo opravte datum platby.';
  IF (zamek = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || rok || ' je uzavřen, platbu do něj nelze zaúčtovat. Opravte datum platby.';
  SELECT PU_Ucet, PU_Predkontace, PU_Rada FROM PR_ZAUCTOVANI(:zpusob, :rok) INTO :kniha, :predkontace, :rada;
  SELECT PU_Predkontace, Popis FROM PR_PREDPIS_ZAUCTOVANI(:predpis, :zpusob, :rok) INTO :predkontace, :popis;
  IF (kniha IS NULL OR NOT EXISTS (SELECT 1 FROM PU_UCET WHERE ID = :kniha AND Typ = IIF(:zpusob = 'H', 'P', 'B'))) THEN
    EXCEPTION TALBRECK_WARNING IIF(zpusob = 'H', 'Zvolte v nastavení členských příspěvků pokladnu, do které se účtují platby v hotovosti.',
                                   'Zvolte v nastavení členských příspěvků bankovní účet, na který se účtují platby na účet.');
  IF (predkontace IS NULL OR CHAR_LENGTH(predkontace) <> 12) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte v nastavení členských příspěvků předkontaci plateb ' || kde || '.';
  md = (SELECT ID FROM PU_ANAL_UCET2ID(LEFT(:predkontace, 6), :rok));
  d = (SELECT ID FROM PU_ANAL_UCET2ID(RIGHT(:predkontace, 6), :rok));
  IF (md IS NULL OR d IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Účet ' || IIF(md IS NULL, LEFT(predkontace, 6), RIGHT(predkontace, 6))
      || ' předkontace plateb ' || kde || ' není v účtové osnově roku ' || rok || '.';
  IF (rada IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || rok || ' nemá číselnou řadu '
      || IIF(zpusob = 'H', 'příjmových pokladních dokladů.', 'bankovních příjmů.');
  IF (zpusob = 'H') THEN
    SELECT ID_Doklad FROM pu_pokladna_new(:rada, :popis, :kniha, :datum, :datum, NULL) INTO :ID_Doklad;
  ELSE
    SELECT ID_Doklad FROM pu_banka_new(:rada, :popis, :kniha, :vs, :datum, :datum, NULL, NULL) INTO :ID_Doklad;
  SELECT ID_Denik FROM PU_DENIK_NEW(:ID_Doklad, :md, :d, :datum, :castka, NULL, :popis, 1, NULL) INTO :radek;
  UPDATE PR_PLATBA SET ID_PU_Doklad = :ID_Doklad WHERE ID = :ID;
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PR_PLATBA_ZAUCTUJ (ID INTEGER)
RETURNS (ID_PD_Radek INTEGER, ID_PU_Doklad INTEGER)
AS
BEGIN
  ID_PD_Radek = NULL;
  ID_PU_Doklad = NULL;
  IF (EXISTS (SELECT 1 FROM OD_Nastaveni WHERE ID = 'JU' AND TRIM(Hodnota) = '1')) THEN
    SELECT ID_Radek FROM PR_PLATBA_PD(:ID) INTO :ID_PD_Radek;
  IF (EXISTS (SELECT 1 FROM OD_Nastaveni WHERE ID = 'PU' AND TRIM(Hodnota) = '1')) THEN
    SELECT ID_Doklad FROM PR_PLATBA_PU(:ID) INTO :ID_PU_Doklad;
  SUSPEND;
END^

SET TERM ; ^
