/* Everything the club holds about one person, for the person's request
   ("Vše o osobě"): what the member record, the events, the fees, the sports
   register's exports and the change log keep of a member, and what the
   bookkeeping keeps of a contact of the address book. The record itself,
   its user values, parents and consents come from their own procedures
   (CL_Clen_DETAIL, vl_hodn_all, CL_RODIC_ALL, CL_SOUHLAS_ALL,
   pu_kontakt_detail).

   A member's receivables are those naming the member as the payer, those
   with an item for the member, and those paid by one of the member's
   parents.

   Procedures (arguments in order -> result columns)
     CL_OSOBA_AKCE (Clen_ID) -> ID, DisplayName, Misto, Datum_Od, Datum_Do,
                      Role ('účastník', 'vedoucí', 'vedoucí a účastník')
     CL_OSOBA_PREDPISY (Clen_ID) -> ID, Obdobi, VS, Platce, Email, Castka,
                      Polozka (the member's own item), Zaplaceno, Datum,
                      Splatnost, Storno, Storno_Duvod
     CL_OSOBA_PLATBY (Clen_ID) -> ID, ID_Predpis, VS, Datum, Castka, Zpusob,
                      Poznamka: the payments of those receivables
     CL_OSOBA_ODESLANI (Clen_ID) -> ID, ID_Predpis, VS, Druh, Cas, Adresa,
                      Odeslano, Vysledek: the letters and e-mails about them
     CL_OSOBA_NOVINKY (Clen_ID) -> ID, Cas, Adresa, Predmet, Odeslano,
                      Vysledek: the news e-mails sent to the member
     CL_OSOBA_RS_EXPORTY (Clen_ID) -> ID_Export, Datum, Rok, Verze, Soubor,
                      Radek: the register's exports that listed the member
     CL_OSOBA_HISTORIE (Clen_ID) -> ID, Kdy, Uzivatel, Druh, Akce, Zaznam,
                      Zmeny: the change log of the member's record and of the
                      receivables above, the oldest first
     PU_KONTAKT_OSOBA_DOKLADY (Kontakt_ID) -> ID, Agenda, CD, DisplayName,
                      VS, Datum_Vystaveni, Datum_Plneni, Datum_Splatnosti:
                      the bookkeeping documents naming the contact
     PU_KONTAKT_OSOBA_HISTORIE (Kontakt_ID) -> the change log of those
                      documents, the columns of CL_OSOBA_HISTORIE */

SET TERM ^ ;

CREATE OR ALTER PROCEDURE CL_OSOBA_AKCE (Clen_ID INTEGER)
RETURNS (ID INTEGER, DisplayName VARCHAR(255), Misto VARCHAR(100), Datum_Od DATE, Datum_Do DATE, Role VARCHAR(30))
AS
DECLARE ucast SMALLINT;
DECLARE vede SMALLINT;
BEGIN
  FOR SELECT a.ID, a.DisplayName, a.Misto, a.Datum_Od, a.Datum_Do,
             IIF(EXISTS (SELECT 1 FROM AK_AKCE_UCAST u WHERE u.ID_Akce = a.ID AND u.ID_Clen = :Clen_ID), 1, 0),
             IIF(a.ID_Clen_VedouciAkce = :Clen_ID, 1, 0)
      FROM AK_AKCE a
      WHERE a.ID_Clen_VedouciAkce = :Clen_ID
         OR EXISTS (SELECT 1 FROM AK_AKCE_UCAST u WHERE u.ID_Akce = a.ID AND u.ID_Clen = :Clen_ID)
      ORDER BY a.Datum_Od, a.ID
      INTO :ID, :DisplayName, :Misto, :Datum_Od, :Datum_Do, :ucast, :vede DO
  BEGIN
    Role = IIF(vede = 1, IIF(ucast = 1, 'vedoucí a účastník', 'vedoucí'), 'účastník');
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE CL_OSOBA_PREDPISY (Clen_ID INTEGER)
RETURNS (ID INTEGER, Obdobi VARCHAR(100), VS VARCHAR(10), Platce VARCHAR(100), Email VARCHAR(100),
         Castka NUMERIC(18,4), Polozka NUMERIC(18,4), Zaplaceno NUMERIC(18,4), Datum DATE, Splatnost DATE,
         Storno SMALLINT, Storno_Duvod VARCHAR(255))
AS
BEGIN
  FOR SELECT p.ID, o.Nazev, p.VS, p.Platce, p.Email, p.Castka,
             (SELECT SUM(i.Castka) FROM PR_POLOZKA i WHERE i.ID_Predpis = p.ID AND i.ID_Clen = :Clen_ID),
             PR_UHRAZENO(p.ID),
             p.Datum, p.Splatnost, COALESCE(p.Storno, 0), p.Storno_Duvod
      FROM PR_PREDPIS p JOIN PR_OBDOBI o ON o.ID = p.ID_Obdobi
      WHERE p.ID_Clen = :Clen_ID
         OR EXISTS (SELECT 1 FROM PR_POLOZKA i WHERE i.ID_Predpis = p.ID AND i.ID_Clen = :Clen_ID)
         OR EXISTS (SELECT 1 FROM CL_RODIC r WHERE r.ID = p.ID_Rodic AND r.ID_Clen = :Clen_ID)
      ORDER BY p.Datum, p.ID
      INTO :ID, :Obdobi, :VS, :Platce, :Email, :Castka, :Polozka, :Zaplaceno, :Datum, :Splatnost, :Storno, :Storno_Duvod DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE CL_OSOBA_PLATBY (Clen_ID INTEGER)
RETURNS (ID INTEGER, ID_Predpis INTEGER, VS VARCHAR(10), Datum DATE, Castka NUMERIC(18,4), Zpusob VARCHAR(10),
         Poznamka VARCHAR(255))
AS
DECLARE z CHAR(1);
BEGIN
  FOR SELECT x.ID, x.ID_Predpis, p.VS, x.Datum, x.Castka, x.Zpusob, x.Poznamka
      FROM PR_PLATBA x JOIN CL_OSOBA_PREDPISY(:Clen_ID) p ON p.ID = x.ID_Predpis
      ORDER BY x.Datum, x.ID
      INTO :ID, :ID_Predpis, :VS, :Datum, :Castka, :z, :Poznamka DO
  BEGIN
    Zpusob = IIF(z = 'H', 'hotově', 'bankou');
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE CL_OSOBA_ODESLANI (Clen_ID INTEGER)
RETURNS (ID INTEGER, ID_Predpis INTEGER, VS VARCHAR(10), Druh VARCHAR(30), Cas TIMESTAMP, Adresa VARCHAR(100),
         Odeslano SMALLINT, Vysledek VARCHAR(255))
AS
DECLARE d SMALLINT;
BEGIN
  FOR SELECT s.ID, s.ID_Predpis, p.VS, s.Druh, s.Cas, s.Adresa, COALESCE(s.Odeslano, 0), s.Vysledek
      FROM PR_ODESLANI s JOIN CL_OSOBA_PREDPISY(:Clen_ID) p ON p.ID = s.ID_Predpis
      ORDER BY s.Cas, s.ID
      INTO :ID, :ID_Predpis, :VS, :d, :Cas, :Adresa, :Odeslano, :Vysledek DO
  BEGIN
    Druh = CASE d WHEN 0 THEN 'Výzva k platbě' WHEN 1 THEN '1. upomínka' WHEN 2 THEN '2. upomínka'
                  WHEN 3 THEN 'Platba přijata' ELSE 'jiné' END;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE CL_OSOBA_NOVINKY (Clen_ID INTEGER)
RETURNS (ID INTEGER, Cas TIMESTAMP, Adresa VARCHAR(100), Predmet VARCHAR(255), Odeslano SMALLINT, Vysledek VARCHAR(255))
AS
BEGIN
  FOR SELECT ID, Cas, Adresa, Predmet, COALESCE(Odeslano, 0), Vysledek FROM CL_NOVINKY_ODESLANI
      WHERE ID_Clen = :Clen_ID
      ORDER BY Cas, ID
      INTO :ID, :Cas, :Adresa, :Predmet, :Odeslano, :Vysledek DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE CL_OSOBA_RS_EXPORTY (Clen_ID INTEGER)
RETURNS (ID_Export INTEGER, Datum TIMESTAMP, Rok INTEGER, Verze VARCHAR(20), Soubor VARCHAR(1000), Radek VARCHAR(4000))
AS
BEGIN
  FOR SELECT e.ID, e.Datum, e.Rok, e.Verze, e.Soubor, r.Radek
      FROM RS_EXPORT_RADEK r JOIN RS_EXPORT e ON e.ID = r.ID_Export
      WHERE r.ID_Clen = :Clen_ID
      ORDER BY e.Datum, e.ID
      INTO :ID_Export, :Datum, :Rok, :Verze, :Soubor, :Radek DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE CL_OSOBA_HISTORIE (Clen_ID INTEGER)
RETURNS (ID BIGINT, Kdy TIMESTAMP, Uzivatel VARCHAR(100), Druh VARCHAR(30), Akce VARCHAR(20), Zaznam VARCHAR(200),
         Zmeny VARCHAR(4000))
AS
DECLARE klic VARCHAR(80);
DECLARE o CHAR(1);
BEGIN
  klic = 'CL_CLEN:' || Clen_ID;
  FOR SELECT h.ID, h.Kdy, h.Uzivatel, h.Druh, h.Operace, h.Zaznam, h.Zmeny
      FROM OD_HISTORIE h
      WHERE h.Kopie IS NULL
        AND (h.Klic = :klic
             OR (h.Klic STARTING WITH 'PR_PREDPIS:'
                 AND EXISTS (SELECT 1 FROM CL_OSOBA_PREDPISY(:Clen_ID) p WHERE h.Klic = 'PR_PREDPIS:' || p.ID)))
      ORDER BY h.ID
      INTO :ID, :Kdy, :Uzivatel, :Druh, :o, :Zaznam, :Zmeny DO
  BEGIN
    Akce = CASE o WHEN 'I' THEN 'nový' WHEN 'U' THEN 'změna' ELSE 'smazán' END;
    SUSPEND;
  END
END^

CREATE OR ALTER PROCEDURE PU_KONTAKT_OSOBA_DOKLADY (Kontakt_ID INTEGER)
RETURNS (ID INTEGER, Agenda VARCHAR(100), CD VARCHAR(100), DisplayName VARCHAR(255), VS VARCHAR(20),
         Datum_Vystaveni DATE, Datum_Plneni DATE, Datum_Splatnosti DATE)
AS
BEGIN
  FOR SELECT d.ID, COALESCE(a.DisplayName, d.ID_Agenda), d.CD, d.DisplayName, d.VS, d.Datum_Vystaveni, d.Datum_Plneni,
             d.Datum_Splatnosti
      FROM PU_DOKLAD d LEFT JOIN PU_AGENDA a ON a.ID = d.ID_Agenda
      WHERE d.ID_Kontakt = :Kontakt_ID
      ORDER BY d.Datum_Plneni, d.ID
      INTO :ID, :Agenda, :CD, :DisplayName, :VS, :Datum_Vystaveni, :Datum_Plneni, :Datum_Splatnosti DO
    SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_KONTAKT_OSOBA_HISTORIE (Kontakt_ID INTEGER)
RETURNS (ID BIGINT, Kdy TIMESTAMP, Uzivatel VARCHAR(100), Druh VARCHAR(30), Akce VARCHAR(20), Zaznam VARCHAR(200),
         Zmeny VARCHAR(4000))
AS
DECLARE o CHAR(1);
BEGIN
  FOR SELECT h.ID, h.Kdy, h.Uzivatel, h.Druh, h.Operace, h.Zaznam, h.Zmeny
      FROM OD_HISTORIE h
      WHERE h.Kopie IS NULL AND h.Klic STARTING WITH 'PU_DOKLAD:'
        AND EXISTS (SELECT 1 FROM PU_DOKLAD d WHERE d.ID_Kontakt = :Kontakt_ID AND h.Klic = 'PU_DOKLAD:' || d.ID)
      ORDER BY h.ID
      INTO :ID, :Kdy, :Uzivatel, :Druh, :o, :Zaznam, :Zmeny DO
  BEGIN
    Akce = CASE o WHEN 'I' THEN 'nový' WHEN 'U' THEN 'změna' ELSE 'smazán' END;
    SUSPEND;
  END
END^

SET TERM ; ^
