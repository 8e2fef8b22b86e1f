/* The organisation's profile: the one row of OD_Oficiality (created with the
   reports, which print it everywhere) with the officers, the seat, the
   contact address, the bank connection, the registration numbers and the
   tourist-club branch. It comes after the members because its officers are
   members.

   Columns added to OD_Oficiality
     Evidencni_Cislo  the club's registration number
     PravniForma      the legal form as shown (empty when not known)
     Zamereni         field of activity (free text)
     ID_Okres         district of activity (its region is read from the district)
     Datum_Vznik      date of foundation
     KCT_Odbor        name of the tourist-club branch (its number is KCT_CISLO,
                      its region ID_KCTOBLAST, both already there)
     Cislo_Uctu, Kod_Banka   bank account ("prefix-number") and bank code
     Eurobeds         1 = the club keeps Eurobeds
     Sidlo_Ulice, Sidlo_CP, Sidlo_PSC, Sidlo_Mesto   the seat
     ID_Clen_Vedouci, Vedouci_Profese, ID_Clen_Zastupce, ID_Clen_Hospodar,
     ID_Clen_Kontakt  the officers and the contact person (members)
     Kontaktni_Adresa_Typ   'vedouci', 'sidlo' or 'jina': whose address is the
                      contact address
     Kontaktni_Adresa_Ulice, _CP, _PSC, _Mesto   the other contact address ('jina')
   The older columns Ulice, PSC, Ucet, Telefon and Predseda stay: a database
   converted from an older version keeps its values there, and the profile
   reads them where the new columns are empty.

   An officer is stored as chosen: one whose category changed or whose
   membership ended later stays stored and is read back under the name.
   A member who holds an office or is the contact person is not deleted.

   Procedures (arguments in order -> result columns)
     OD_Oficiality_ALL -> Nazev, Ulice, Mesto, PSC, ICO, DIC, Ucet, Telefon,
                      Email, WWW, Predseda, Logo, ID_KCTOBLAST, KCT_CISLO,
                      Evidencni_Cislo, PravniForma, Zamereni, ID_Kraj, ID_Okres,
                      Datum_Vznik, KCT_Odbor, Cislo_Uctu, Kod_Banka, Eurobeds,
                      Sidlo_Ulice, Sidlo_CP, Sidlo_PSC, Sidlo_Mesto,
                      ID_Clen_Vedouci, VEDOUCI_DISPLAYNAME, Vedouci_Profese,
                      ID_Clen_Zastupce, ZASTUPCE_DISPLAYNAME, ID_Clen_Hospodar,
                      HOSPODAR_DISPLAYNAME, ID_Clen_Kontakt, KONTAKT_DISPLAYNAME,
                      KONTAKTNI_ADRESA_TYP, KONTAKTNI_ADRESA_ULICE,
                      KONTAKTNI_ADRESA_CP, KONTAKTNI_ADRESA_PSC,
                      KONTAKTNI_ADRESA_MESTO.
                      Ulice is the seat's street and number, PSC the seat's
                      postcode, Ucet "number/code", Predseda the leader's name
                      (each the older stored value when the new one is empty);
                      Logo is the setting OD_LOGO when none is stored. The
                      contact address is derived: the contact person's residence
                      for 'vedouci', the seat for 'sidlo', the stored one for 'jina'.
                      A missing officer gives empty names, never an error.
     od_oficiality_edit (Nazev, Evidencni_Cislo, Zamereni, ID_Okres, Mesto, ICO,
                      DIC, Datum_Vznik, KCT_Odbor, KCT_Cislo, ID_KCTOblast,
                      Cislo_Uctu, Kod_Banka, WWW, Sidlo_Ulice, Sidlo_CP,
                      Sidlo_PSC, Sidlo_Mesto, ID_Clen_Vedouci, Vedouci_Profese,
                      ID_Clen_Hospodar, ID_Clen_Kontakt, Eurobeds,
                      ID_Clen_Zastupce, LOGO, Email, Kont_Ulice, Kont_CP,
                      Kont_PSC, Kont_Mesto): stores the profile. The contact
                      address type is 'vedouci' when a contact person is given,
                      'jina' when any part of the other address is given
                      (even an empty text), else 'sidlo'. An officer who is not
                      in the register is refused.
     CL_Clen_CANDEL (ID) -> Lze, Duvod: the members' check, extended here: a
                      member who holds an office or is the contact person of
                      the profile may not be deleted. */

ALTER TABLE OD_Oficiality
  ADD Evidencni_Cislo INTEGER,
  ADD PravniForma D_TEXT,
  ADD Zamereni D_TEXT,
  ADD ID_Okres INTEGER,
  ADD Datum_Vznik DATE,
  ADD KCT_Odbor D_NAME,
  ADD Cislo_Uctu D_NAME,
  ADD Kod_Banka VARCHAR(4),
  ADD Eurobeds D_BOOL,
  ADD Sidlo_Ulice D_NAME,
  ADD Sidlo_CP VARCHAR(10),
  ADD Sidlo_PSC VARCHAR(10),
  ADD Sidlo_Mesto D_NAME,
  ADD ID_Clen_Vedouci INTEGER,
  ADD Vedouci_Profese D_NAME,
  ADD ID_Clen_Zastupce INTEGER,
  ADD ID_Clen_Hospodar INTEGER,
  ADD ID_Clen_Kontakt INTEGER,
  ADD Kontaktni_Adresa_Typ VARCHAR(10) DEFAULT 'sidlo',
  ADD Kontaktni_Adresa_Ulice D_NAME,
  ADD Kontaktni_Adresa_CP VARCHAR(10),
  ADD Kontaktni_Adresa_PSC VARCHAR(10),
  ADD Kontaktni_Adresa_Mesto D_NAME;

UPDATE OD_Oficiality SET Kontaktni_Adresa_Typ = 'sidlo' WHERE Kontaktni_Adresa_Typ IS NULL;

SET TERM ^ ;

CREATE OR ALTER PROCEDURE OD_Oficiality_ALL
RETURNS (Nazev VARCHAR(255), Ulice VARCHAR(255), Mesto VARCHAR(100), PSC VARCHAR(10), ICO VARCHAR(20),
         DIC VARCHAR(20), Ucet VARCHAR(100), Telefon VARCHAR(100), Email VARCHAR(100), WWW VARCHAR(100),
         Predseda VARCHAR(100), Logo VARCHAR(255), ID_KCTOBLAST VARCHAR(20), KCT_CISLO VARCHAR(20),
         Evidencni_Cislo INTEGER, PravniForma VARCHAR(255), Zamereni VARCHAR(255), ID_Kraj INTEGER,
         ID_Okres INTEGER, Datum_Vznik DATE, KCT_Odbor VARCHAR(100), Cislo_Uctu VARCHAR(100),
         Kod_Banka VARCHAR(4), Eurobeds SMALLINT,
         Sidlo_Ulice VARCHAR(100), Sidlo_CP VARCHAR(10), Sidlo_PSC VARCHAR(10), Sidlo_Mesto VARCHAR(100),
         ID_Clen_Vedouci INTEGER, VEDOUCI_DISPLAYNAME VARCHAR(201), Vedouci_Profese VARCHAR(100),
         ID_Clen_Zastupce INTEGER, ZASTUPCE_DISPLAYNAME VARCHAR(201),
         ID_Clen_Hospodar INTEGER, HOSPODAR_DISPLAYNAME VARCHAR(201),
         ID_Clen_Kontakt INTEGER, KONTAKT_DISPLAYNAME VARCHAR(201),
         KONTAKTNI_ADRESA_TYP VARCHAR(10), KONTAKTNI_ADRESA_ULICE VARCHAR(100), KONTAKTNI_ADRESA_CP VARCHAR(10),
         KONTAKTNI_ADRESA_PSC VARCHAR(10), KONTAKTNI_ADRESA_MESTO VARCHAR(100))
AS
DECLARE VARIABLE stara_ulice VARCHAR(255);
DECLARE VARIABLE stare_psc VARCHAR(10);
DECLARE VARIABLE stary_ucet VARCHAR(100);
DECLARE VARIABLE stary_predseda VARCHAR(100);
DECLARE VARIABLE k_ulice VARCHAR(100);
DECLARE VARIABLE k_cp VARCHAR(10);
DECLARE VARIABLE k_psc VARCHAR(10);
DECLARE VARIABLE k_mesto VARCHAR(100);
BEGIN
  FOR SELECT FIRST 1 o.Nazev, o.Ulice, o.Mesto, o.PSC, o.ICO, o.DIC, o.Ucet, o.Telefon, o.Email, o.WWW, o.Predseda,
             o.Logo, o.ID_KCTOBLAST, o.KCT_CISLO, o.Evidencni_Cislo, o.PravniForma, o.Zamereni, o.ID_Okres,
             o.Datum_Vznik, o.KCT_Odbor, o.Cislo_Uctu, o.Kod_Banka, o.Eurobeds,
             o.Sidlo_Ulice, o.Sidlo_CP, o.Sidlo_PSC, o.Sidlo_Mesto,
             o.ID_Clen_Vedouci, TRIM(v.Prijmeni || ' ' || COALESCE(v.Jmeno, '')), o.Vedouci_Profese,
             o.ID_Clen_Zastupce, TRIM(z.Prijmeni || ' ' || COALESCE(z.Jmeno, '')),
             o.ID_Clen_Hospodar, TRIM(h.Prijmeni || ' ' || COALESCE(h.Jmeno, '')),
             o.ID_Clen_Kontakt, TRIM(k.Prijmeni || ' ' || COALESCE(k.Jmeno, '')),
             o.Kontaktni_Adresa_Typ,
             o.Kontaktni_Adresa_Ulice, o.Kontaktni_Adresa_CP, o.Kontaktni_Adresa_PSC, o.Kontaktni_Adresa_Mesto,
             k.Ulice, k.CP, k.PSC, k.Mesto
      FROM OD_Oficiality o
        LEFT JOIN CL_CLEN v ON v.ID = o.ID_Clen_Vedouci
        LEFT JOIN CL_CLEN z ON z.ID = o.ID_Clen_Zastupce
        LEFT JOIN CL_CLEN h ON h.ID = o.ID_Clen_Hospodar
        LEFT JOIN CL_CLEN k ON k.ID = o.ID_Clen_Kontakt
      ORDER BY o.ID
      INTO :Nazev, :stara_ulice, :Mesto, :stare_psc, :ICO, :DIC, :stary_ucet, :Telefon, :Email, :WWW,
           :stary_predseda, :Logo, :ID_KCTOBLAST, :KCT_CISLO, :Evidencni_Cislo, :PravniForma, :Zamereni,
           :ID_Okres, :Datum_Vznik, :KCT_Odbor, :Cislo_Uctu, :Kod_Banka, :Eurobeds,
           :Sidlo_Ulice, :Sidlo_CP, :Sidlo_PSC, :Sidlo_Mesto,
           :ID_Clen_Vedouci, :VEDOUCI_DISPLAYNAME, :Vedouci_Profese,
           :ID_Clen_Zastupce, :ZASTUPCE_DISPLAYNAME, :ID_Clen_Hospodar, :HOSPODAR_DISPLAYNAME,
           :ID_Clen_Kontakt, :KONTAKT_DISPLAYNAME, :KONTAKTNI_ADRESA_TYP,
           :KONTAKTNI_ADRESA_ULICE, :KONTAKTNI_ADRESA_CP, :KONTAKTNI_ADRESA_PSC, :KONTAKTNI_ADRESA_MESTO,
           :k_ulice, :k_cp, :k_psc, :k_mesto DO
  BEGIN
    /* An officer no longer in the register (or none chosen) reads as empty. */
    VEDOUCI_DISPLAYNAME = COALESCE(VEDOUCI_DISPLAYNAME, '');
    ZASTUPCE_DISPLAYNAME = COALESCE(ZASTUPCE_DISPLAYNAME, '');
    HOSPODAR_DISPLAYNAME = COALESCE(HOSPODAR_DISPLAYNAME, '');
    KONTAKT_DISPLAYNAME = COALESCE(KONTAKT_DISPLAYNAME, '');

    /* The columns the older reports print, from the new ones where they are filled. */
    Ulice = TRIM(COALESCE(Sidlo_Ulice, '') || ' ' || COALESCE(Sidlo_CP, ''));
    IF (Ulice = '') THEN Ulice = stara_ulice;
    PSC = IIF(COALESCE(Sidlo_PSC, '') = '', stare_psc, Sidlo_PSC);
    Ucet = IIF(COALESCE(Cislo_Uctu, '') = '', stary_ucet,
               Cislo_Uctu || IIF(COALESCE(Kod_Banka, '') = '', '', '/' || Kod_Banka));
    Predseda = IIF(VEDOUCI_DISPLAYNAME = '', stary_predseda, VEDOUCI_DISPLAYNAME);
    IF (Logo IS NULL OR Logo = '') THEN
      SELECT Hodnota FROM OD_Nastaveni WHERE ID = 'OD_LOGO' INTO :Logo;

    /* The districts are the address book's code list, built after this
       script: their region is read by a statement compiled when it runs, and
       a database without them gives no region. */
    ID_Kraj = NULL;
    IF (ID_Okres IS NOT NULL) THEN
    BEGIN
      EXECUTE STATEMENT ('SELECT ID_Kraj FROM OD_OKRES WHERE ID = ?') (:ID_Okres) INTO :ID_Kraj;
      WHEN ANY DO ID_Kraj = NULL;
    END

    /* The contact address: the contact person's residence, the seat or the other one stored. */
    KONTAKTNI_ADRESA_TYP = COALESCE(KONTAKTNI_ADRESA_TYP, 'sidlo');
    IF (KONTAKTNI_ADRESA_TYP = 'vedouci') THEN
    BEGIN
      KONTAKTNI_ADRESA_ULICE = k_ulice;
      KONTAKTNI_ADRESA_CP = k_cp;
      KONTAKTNI_ADRESA_PSC = k_psc;
      KONTAKTNI_ADRESA_MESTO = k_mesto;
    END
    ELSE IF (KONTAKTNI_ADRESA_TYP = 'sidlo') THEN
    BEGIN
      KONTAKTNI_ADRESA_ULICE = Sidlo_Ulice;
      KONTAKTNI_ADRESA_CP = Sidlo_CP;
      KONTAKTNI_ADRESA_PSC = Sidlo_PSC;
      KONTAKTNI_ADRESA_MESTO = Sidlo_Mesto;
    END
    SUSPEND;
  END
END^

/* An officer must be in the register (any person: one who no longer
   qualifies stays as chosen). */
CREATE OR ALTER PROCEDURE OD_Oficiality_KONTROLA (ID_Clen INTEGER, Funkce VARCHAR(50))
AS
BEGIN
  IF (ID_Clen IS NOT NULL AND NOT EXISTS (SELECT 1 FROM CL_CLEN WHERE ID = :ID_Clen)) THEN
    EXCEPTION TALBRECK_WARNING Funkce || ' již v evidenci není.';
END^

CREATE OR ALTER PROCEDURE od_oficiality_edit (Nazev VARCHAR(255), Evidencni_Cislo INTEGER, Zamereni VARCHAR(255),
  ID_Okres INTEGER, Mesto VARCHAR(100), ICO VARCHAR(20), DIC VARCHAR(20), Datum_Vznik DATE, KCT_Odbor VARCHAR(100),
  KCT_Cislo VARCHAR(20), ID_KCTOblast VARCHAR(20), Cislo_Uctu VARCHAR(100), Kod_Banka VARCHAR(4), WWW VARCHAR(100),
  Sidlo_Ulice VARCHAR(100), Sidlo_CP VARCHAR(10), Sidlo_PSC VARCHAR(10), Sidlo_Mesto VARCHAR(100),
  ID_Clen_Vedouci INTEGER, Vedouci_Profese VARCHAR(100), ID_Clen_Hospodar INTEGER, ID_Clen_Kontakt INTEGER,
  Eurobeds SMALLINT, ID_Clen_Zastupce INTEGER, LOGO VARCHAR(255), Email VARCHAR(100),
  Kont_Ulice VARCHAR(100), Kont_CP VARCHAR(10), Kont_PSC VARCHAR(10), Kont_Mesto VARCHAR(100))
AS
DECLARE VARIABLE typ VARCHAR(10);
DECLARE VARIABLE id INTEGER;
BEGIN
  EXECUTE PROCEDURE OD_Oficiality_KONTROLA(:ID_Clen_Vedouci, 'Vedoucí');
  EXECUTE PROCEDURE OD_Oficiality_KONTROLA(:ID_Clen_Zastupce, 'Zástupce');
  EXECUTE PROCEDURE OD_Oficiality_KONTROLA(:ID_Clen_Hospodar, 'Hospodář');
  EXECUTE PROCEDURE OD_Oficiality_KONTROLA(:ID_Clen_Kontakt, 'Kontaktní osoba');
  IF (ID_Clen_Kontakt IS NOT NULL) THEN
    typ = 'vedouci';
  ELSE IF (Kont_Ulice IS NOT NULL OR Kont_CP IS NOT NULL OR Kont_PSC IS NOT NULL OR Kont_Mesto IS NOT NULL) THEN
    typ = 'jina';
  ELSE
    typ = 'sidlo';
  IF (typ <> 'jina') THEN
  BEGIN
    Kont_Ulice = NULL;
    Kont_CP = NULL;
    Kont_PSC = NULL;
    Kont_Mesto = NULL;
  END
  SELECT MIN(ID) FROM OD_Oficiality INTO :id;
  IF (id IS NULL) THEN
  BEGIN
    id = 1;
    INSERT INTO OD_Oficiality (ID) VALUES (1);
  END
  UPDATE OD_Oficiality SET Nazev = :Nazev, Evidencni_Cislo = :Evidencni_Cislo, Zamereni = :Zamereni,
    ID_Okres = :ID_Okres, Mesto = :Mesto, ICO = :ICO, DIC = :DIC, Datum_Vznik = :Datum_Vznik,
    KCT_Odbor = :KCT_Odbor, KCT_CISLO = :KCT_Cislo, ID_KCTOBLAST = :ID_KCTOblast,
    Cislo_Uctu = :Cislo_Uctu, Kod_Banka = :Kod_Banka, WWW = :WWW,
    Sidlo_Ulice = :Sidlo_Ulice, Sidlo_CP = :Sidlo_CP, Sidlo_PSC = :Sidlo_PSC, Sidlo_Mesto = :Sidlo_Mesto,
    ID_Clen_Vedouci = :ID_Clen_Vedouci, Vedouci_Profese = :Vedouci_Profese, ID_Clen_Hospodar = :ID_Clen_Hospodar,
    ID_Clen_Kontakt = :ID_Clen_Kontakt, Eurobeds = IIF(:Eurobeds = 1, 1, 0), ID_Clen_Zastupce = :ID_Clen_Zastupce,
    Logo = :LOGO, Email = :Email, Kontaktni_Adresa_Typ = :typ,
    Kontaktni_Adresa_Ulice = :Kont_Ulice, Kontaktni_Adresa_CP = :Kont_CP,
    Kontaktni_Adresa_PSC = :Kont_PSC, Kontaktni_Adresa_Mesto = :Kont_Mesto
  WHERE ID = :id;
END^

/* Whether a person may be deleted, and why not: the members' check and the
   profile's officers, whose office would otherwise be emptied unseen. */
CREATE OR ALTER PROCEDURE CL_Clen_CANDEL (ID INTEGER)
RETURNS (Lze SMALLINT, Duvod VARCHAR(200))
AS
BEGIN
  Lze = 1;
  Duvod = NULL;
  IF (NOT EXISTS (SELECT 1 FROM CL_CLEN WHERE ID = :ID)) THEN
  BEGIN
    Lze = 0;
    Duvod = 'Člen již v evidenci není.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM OD_Oficiality o
                   WHERE o.ID_Clen_Vedouci = :ID OR o.ID_Clen_Zastupce = :ID
                      OR o.ID_Clen_Hospodar = :ID OR o.ID_Clen_Kontakt = :ID)) THEN
  BEGIN
    Lze = 0;
    Duvod = 'Člen je uveden v oficialitách oddílu (vedoucí, zástupce, hospodář nebo kontaktní osoba). '
            || 'Nejprve jej tam nahraďte.';
  END
  SUSPEND;
END^

SET TERM ; ^
