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
     PU_SYNT          synthetic accounts (three digits) of the chart for
                      non-profit entities, shipped: Druh is the kind and
                      side, A (rozvahový aktivní), P (rozvahový pasivní),
                      N (výsledkový nákladový), V (výsledkový výnosový),
                      Z (závěrkový); Trida the class (first digit), Skupina
                      the group (two digits); Radek the row of the official
                      statement (balance sheet for A/P, profit and loss for
                      N/V), Radek_Opacny the balance-sheet row a balance on
                      the other side goes to (taxes, internal settlement).
     PU_SYNT_TRIDA    classes of synthetic accounts (ID one digit).
     PU_SYNT_SKUPINA  groups of synthetic accounts (ID two digits).
     PU_GRUPA         preset charts; PU_GRUPA_OSNOVA their accounts (six
                      digits, name, type, tracked). One preset is shipped.
     PU_FORMULAR      the reports of the accounting forms window with the
                      inputs each uses (flags).
     PU_VYKAZ_RADEK   the rows of the official abbreviated balance sheet
                      (Vykaz 'R') and profit and loss statement ('Z'):
                      number, mark, label, side (A, P; N, V, X = result),
                      sum formula of row numbers ("1+6", "15-9+8"; none for
                      a row the synthetic accounts fill), Vysledek = 1 for
                      the row that holds the year's result.
     PU_VYKAZ_SLOZENI the rows each statement row adds up, with signs,
                      built from the formulas (PU_VYKAZ_SESTAV).
     PU_VYKAZ_HODNOTA work rows of a statement being computed (global
                      temporary, emptied at commit).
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
     PU_UCET_ROK      the account each book used in a closed year (written
                      when the year is closed, removed when it is reopened);
                      the books' balances of that year follow it.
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
                      Prevod: 0 a line of its own, 1 a balance carried from
                      the year before, 2 the equity line of the opening
                      entries (both written anew by the database).
     PU_DENIK_DOTACE  grant shares of a line (one row per line and grant);
                      shares are not negative and their sum never exceeds
                      the line's amount when written (a negative line has
                      none above zero).
     PU_UHRADA        payments: the paid document, the paying one, amount > 0.

   Years and closing. A year has one opening-balance document (agenda
   POCATEK, dated 1 January) and, once closed, one closing document
   (agenda ZAVERKA, 31 December, locked). Closing entries are left out of
   every balance, statement and summary; only pu_denik_all lists them.
   The special accounts come from the settings PU_UC_Roz_Poc (701000),
   PU_UC_Roz_Kon (702000), PU_UC_ZiskAZtraty (710000), PU_UC_HospVysledek
   (931000) and PU_UC_VlastniJmeni (901000); a synthetic account's own row
   named there is added to an open year's chart when missing. The chart of
   a closed year cannot change (trigger).

   A partner ID of a header that is not above zero means none (a cash or
   bank document stores none; an invoice is refused without one).

   Guards of every change: a document that is locked, or of a closed year,
   refuses any change of itself, its lines, grant shares and payments
   (TALBRECK_WARNING); accounts of a line must belong to the document's
   year and every date of performance (headers and lines) must lie in it.
   The opening document and its lines keep 1 January; the accounts of the
   opening and closing balances and of the profit and loss (the settings
   PU_UC_Roz_Poc, PU_UC_Roz_Kon, PU_UC_ZiskAZtraty, by their synthetic
   account) take lines of the opening and closing documents only. Years are
   closed in their order (the year before first), and no year is founded
   before a closed one. Every amount entered stays within
   OD_CASTKA_KONTROLA's ceiling.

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
     PU_SYNT_ALL (Rok) -> ID, Synt, DisplayName, skupina, syntetika, Druh:
                      classes (ID 0, skupina 0, syntetika 0, Synt the digit),
                      groups (ID 0, skupina the two digits, syntetika 0) and
                      synthetic accounts (ID, skupina, syntetika = number),
                      in the order of their numbers; with a year, accounts
                      whose own row is in its chart are left out.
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
                      date of performance), a negative count. A line the
                      database wrote (Prevod 1 or 2) is refused unless
                      nothing changes (PU_DENIK_PREVOD_KONTROLA).
     PU_DENIK_DEL (ID_Denik): the line with its grant shares; a line the
                      database wrote is refused.
     PU_DENIK_RADKY_DEL (ID_Denik, ID_Doklad, Prevod): the one routine that
                      deletes journal lines, always with their grant shares;
                      every path that removes lines calls it.
     PU_Denik_Dotace_ALL (ID_Denik or null) -> ID_Dotace, Dotace, Castka,
                      Cerpani: every active grant of the line's year (of the
                      current year for null) and every grant the line uses,
                      with the line's share (0 and Cerpani null without one).
     PU_DENIK_DOTACE_NEW, PU_DENIK_DOTACE_EDIT (ID_Denik, ID_Dotace, Castka,
                      Cerpani): both store the share, creating it when missing;
                      a line the database wrote takes no share (a zero one
                      is not stored, any other refused).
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
                      itself and a link to a locked document or closed year,
                      except a payment in an open year of a document of a
                      closed earlier year (PU_UHRADA_KONTROLA).
     pu_uhrada_del (ID): the same checks.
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

   Years, chart, pre-assignments, series, books, journal, closing
     pu_rok_zaverka (Rok; null = current) -> zaverka: 1 for a closed year.
     pu_rok_new (Rok, Rok_Zdroj, Typ, ID_Grupa): founds a year. Typ '' or
                      null: empty chart; 'grupa': the preset ID_Grupa;
                      'rok': chart and series of Rok_Zdroj. Without copied
                      series one series per document agenda is made. Makes
                      the opening document and carries the balances of
                      Rok - 1 when that year exists. The year becomes current
                      when there is none or it follows the current one.
                      Refuses an existing year ("Rok 2027 již existuje.").
     PU_ROK_CANDEL (Rok) -> smazat, Duvod: 1 for an open year without
                      documents or journal lines of its own.
     PU_ROK_DEL (Rok): the year with its chart, series and opening document;
                      the latest remaining year becomes current when it was
                      (PU_ROK_AKTUALNI gives null when none is left).
     PU_ROK_EDIT (Rok, Aktualni): Aktualni 1 makes the year current.
     PU_GRUPA_ALL -> ID, DisplayName: the preset charts.
     PU_DOKLAD_POCATEK -> ID_Doklad: the opening document of the current
                      year (made when missing and the year is open).
     pu_denik_vlastnijmeni (Rok; null = current): writes anew the line that
                      balances the opening entries on the opening balance
                      account against own equity.
     pu_zaverka (Rok; null = current, Zamknout): balances the opening
                      entries (pu_denik_vlastnijmeni), closing entries (costs and
                      revenues to 710, the result to 931, balance-sheet
                      accounts to 702), carries the balances into the next
                      year when it exists (its carried lines are written
                      anew; the result goes to 931) and locks the year when
                      Zamknout is 1. Refuses a missing or closed year and a
                      closed next year.
     pu_zaverka_del: reopens the current year (its closing document goes).
                      Refuses an open year and one whose next year is closed.
     PU_OSNOVA_NEW (ID_Synt, Anal, Aktivni, DisplayName, Radek, ID_Rok,
                      Sledovat, ID_Vydani) -> ID: refuses a closed year, an
                      analytic part that is not three digits and a number
                      already in the year's chart ("Analytický účet 501100
                      již v osnově existuje."). The type (1, -1) is taken for
                      balance-sheet kinds only; others get their kind's.
                      Null name = the synthetic account's, null row = its row.
     pu_osnova_edit (ID, Anal, Aktivni, DisplayName, Radek, Sledovat,
                      ID_Vydani): the same checks for a changed analytic part,
                      which may not become or stop being "000" nor change the
                      number of a book's account; the type of a
                      cost, revenue or closing account is never rewritten.
     pu_osnova_candel (ID) -> smazat, anal, Duvod: smazat 1 for an account
                      of an open year no line and no book uses; anal 1 for an
                      analytic row or a synthetic row no line uses.
     PU_OSNOVA_DEL (ID): refused as pu_osnova_candel says.
     pu_osnova_stav (Datum) -> ID, Ucet, DisplayName, Prijem, Vydaj, Saldo,
                      Aktivni: tracked accounts of the date's year (else the
                      current one), debit and credit sums up to the date, and
                      the balance by the account's type with the opening
                      balances of books not posted to the journal.
     pu_predkontace_all (ID, ID_Agenda, Hledat, Kontrola) -> ID, ID_Agenda,
                      Agenda, DisplayName, Ucet_MD, Ucet_D, Pouzitelna_MD,
                      Pouzitelna_D, ID_Ucet: with Kontrola 1 the flags tell
                      whether the account is in the current chart (else null).
     pu_predkontace_new (ID_Agenda, DisplayName, Ucet_MD, Ucet_D) -> ID
     pu_predkontace_edit (ID, ID_Agenda, DisplayName, Ucet_MD, Ucet_D): both
                      refuse accounts that are not six digits or are equal and
                      a pair another pre-assignment of the agenda has
                      ("Účty jsou v této agendě použity v předkontaci: X.").
     pu_predkontace_del (ID)
     PU_RADA_ALL (ID_Agenda, Rok; null = current) -> ID, DisplayName, Format,
                      used.
     PU_RADA_DETAIL (ID) -> ID, ID_Agenda, ID_Rok, DisplayName, Format,
                      Cislo, used: used 1 once the series numbered a document.
     PU_RADA_EDIT (ID, Format): refuses an empty format ("Formát dokladu
                      nemůže být prázdný."), a used series, a closed year,
                      a format that numbers as another series of the agenda
                      and year (PU_RADA_PREKRYV_KONTROLA).
     pu_rada_new (ID_Agenda, DisplayName, Format, Rok) -> ID; the same
                      checks of the format.
     pu_rada_del (ID): refuses a used series.
     PU_RADA_PRECISLOVAT (ID): numbers the series' documents anew in the
                      order of their dates of performance (ties keep their
                      order); the series continues after the last.
                      A document number is unique within its agenda and
                      year: numbering and renumbering refuse a repeat.
     pu_ucet_new (Typ 'P' or 'B', DisplayName, Cislo_Uctu, Kod_Banka) ->
                      ID_Ucet (a cash book keeps no number or code).
     pu_ucet_candel (ID) -> Smazat, Duvod: 1 when no document or statement
                      names the book.
     PU_UCET_EDIT (ID, DisplayName, Cislo_Uctu, Kod_Banka, Pocatek, ID_Denik,
                      ID_Anal, Do_Deniku): ID_Anal is the account typed (null
                      for none), always stored; Do_Deniku 1 posts an opening
                      balance not yet in the journal into the opening
                      document of the account's year; a posted line follows
                      the balance and account (and goes when either is
                      emptied).
     PU_UCET_DEL (ID): refused as pu_ucet_candel says; takes the opening line.
     PU_UCET_POCATEK_DEL (ID): the opening balance and its journal line.
     pu_denik_all (ID_Doklad, CD, Hledat, Ucet, ID_Akce, ID_Stredisko,
                      ID_Dotace, Rok, Datum_Od, Datum_Do, Castka) -> ID,
                      ID_Doklad, ID_Agenda, Agenda, Poradi, Datum, CD, MD, D,
                      ID_Anal_MD, ID_Anal_D, Castka, CastkaDotace, ID_Akce,
                      Akce, ID_Stredisko, Stredisko, Popis, Predkontace: the
                      journal of a year (null = current; with a grant, the
                      grant's year). Filters (null or '' = none): document;
                      number contains CD; line or document text contains
                      Hledat; an account starts with Ucet; event (0 = lines
                      without one); centre; grant (CastkaDotace = its share,
                      otherwise all shares); line dates; amount. Poradi 0
                      opening, 1 documents, 2 closing.
     PU_Formular_ALL (ID or null) -> ID, DisplayName, popis, DATUM_TISK,
                      DATUM_OD, DATUM_DO, UCET, UCET_PB, STREDISKO, AKCE.
     pu_formular_hlavni (Aktivni, Strana, Obraty, Ucet, ID_Akce, ID_Stredisko,
                      Datum_Od, Datum_Do) -> ID, ID_Anal, Ucet, SYNT, Anal,
                      DisplayName, Aktivni, Druh, PS_MD, PS_D, Obrat_MD,
                      Obrat_D, Konec_MD, Konec_D, Pocatek, Konec: accounts of
                      the current year; PS = opening entries and lines before
                      Datum_Od, Obrat = the rest up to Datum_Do; Pocatek and
                      Konec signed by the account's type. Aktivni 1/-1:
                      balance-sheet accounts of that type; Strana 'naklady',
                      'vynosy': costs, revenues. Obraty 1: accounts with a
                      turnover; 0: accounts with any amount.
     pu_formular_synt -> SYNT, DisplayName, Druh, Pocatek, Obrat_MD, Obrat_D,
                      Konec: the same summed per synthetic account.
     pu_formular_ucty (ID_Akce, ID_Stredisko) -> ID (book), ID_Denik, Datum,
                      CD, Popis, Protiucet, Prijem, Vydaj, ID_Agenda.
     pu_formular_denik (Ucet, ID_Akce, ID_Stredisko, Datum_Od, Datum_Do) ->
                      ID_Anal, Ucet, ID_Denik, Datum, CD, Popis, Protiucet,
                      Castka_MD, Castka_D, ID_Agenda: a row per line and side.
     pu_formular_hlavnikniha (Ucet, ID_Akce, ID_Stredisko) -> ID_Anal, Ucet,
                      Mesic (0 = opening entries), Castka_MD, Castka_D.
     PU_FORMULAR_OFICIAL_ROZVAHA (Rok; null = current) -> Radek, Oznaceni,
                      DisplayName, Strana, Uroven, Stav_Pocatek, Stav_Konec,
                      Rok_Vykazu: every row of the abbreviated balance sheet
                      at the first day (opening entries) and the last.
     PU_FORMULAR_OFICIAL_ZISKAZTRATA (Rok; null = current) -> Radek,
                      Oznaceni, DisplayName, Strana, Uroven, Hlavni,
                      Hospodarska (0), Celkem, Rok_Vykazu.
     Closing entries are left out of every balance: PU_UCET_ALL,
     pu_osnova_stav, the forms and statements.

   Used inside the database only
     PU_UCET_NASTAVENI (Klic, Vychozi, Rok) -> ID, Ucet: the special account
                      a setting names, in a year's chart.
     PU_POCATEK_DOKLAD (Rok) -> ID_Doklad: a year's opening document.
     PU_ROK_ZUSTATKY (Rok) -> ID_Anal, Castka_MD, Castka_D and PU_ROK_STAVY
                      (Rok) -> ID_Anal, PS, K: the year's sums per account,
                      closing entries left out.
     PU_ROK_PREVOD (Rok): carries the balances of Rok into Rok + 1.
     PU_OSNOVA_KONTROLA, PU_RADA_FORMAT_KONTROLA, PU_PREDKONTACE_KONTROLA:
                      the checks of the chart, series and pre-assignments.
     PU_VYKAZ_ROZVIN (Vykaz, Radek, Znamenko) -> Radek_List, Znamenko_List
                      and PU_VYKAZ_SESTAV: the statement formulas unfolded.

   PU_STREDISKO and PU_VYDANI are registered for the settings window's code
   lists; PU_VYDANI is seeded with a few kinds of expense. */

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
  Trida COMPUTED BY (SUBSTRING(Synt FROM 1 FOR 1)),
  Skupina COMPUTED BY (SUBSTRING(Synt FROM 1 FOR 2)),
  Radek SMALLINT,
  Radek_Opacny SMALLINT
);

CREATE TABLE PU_SYNT_TRIDA (
  ID VARCHAR(1) NOT NULL PRIMARY KEY,
  DisplayName D_TEXT
);

CREATE TABLE PU_SYNT_SKUPINA (
  ID VARCHAR(2) NOT NULL PRIMARY KEY,
  ID_Trida VARCHAR(1) NOT NULL REFERENCES PU_SYNT_TRIDA (ID),
  DisplayName D_TEXT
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

/* The account each book posted to in a closed year, written by the closing:
   a later change of the book's account leaves the closed years as they were. */
CREATE TABLE PU_UCET_ROK (
  ID_Ucet INTEGER NOT NULL REFERENCES PU_UCET (ID) ON DELETE CASCADE,
  ID_Rok INTEGER NOT NULL,
  Ucet VARCHAR(6) NOT NULL,
  PRIMARY KEY (ID_Ucet, ID_Rok)
);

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
/* a document number is looked up within its agenda and year at every numbering */
CREATE INDEX PU_DOKLAD_CISLO ON PU_DOKLAD (ID_Rok, ID_Agenda, CD);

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
  ID_Stredisko INTEGER REFERENCES PU_STREDISKO (ID),
  Prevod SMALLINT DEFAULT 0 NOT NULL CHECK (Prevod IN (0, 1, 2))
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

CREATE INDEX PU_PREDKONTACE_UCTY ON PU_PREDKONTACE (ID_Agenda, Ucet_MD, Ucet_D);

CREATE TABLE PU_GRUPA (
  ID D_ID NOT NULL PRIMARY KEY,
  DisplayName D_NAME
);

CREATE GENERATOR GEN_PU_GRUPA_ID;

CREATE TABLE PU_GRUPA_OSNOVA (
  ID D_ID NOT NULL PRIMARY KEY,
  ID_Grupa INTEGER NOT NULL REFERENCES PU_GRUPA (ID) ON DELETE CASCADE,
  Ucet VARCHAR(6) NOT NULL CHECK (Ucet SIMILAR TO '[0-9]{6}'),
  DisplayName D_TEXT,
  Aktivni SMALLINT CHECK (Aktivni IS NULL OR Aktivni IN (1, -1)),
  Sledovat D_BOOL,
  UNIQUE (ID_Grupa, Ucet)
);

CREATE GENERATOR GEN_PU_GRUPA_OSNOVA_ID;

CREATE TABLE PU_FORMULAR (
  ID VARCHAR(50) NOT NULL PRIMARY KEY,
  DisplayName D_NAME,
  Popis D_TEXT,
  Poradi SMALLINT,
  Datum_Tisk D_BOOL,
  Datum_Od D_BOOL,
  Datum_Do D_BOOL,
  Ucet D_BOOL,
  Ucet_PB D_BOOL,
  Stredisko D_BOOL,
  Akce D_BOOL
);

CREATE TABLE PU_VYKAZ_RADEK (
  ID D_ID NOT NULL PRIMARY KEY,
  Vykaz VARCHAR(1) NOT NULL CHECK (Vykaz IN ('R', 'Z')),
  Radek SMALLINT NOT NULL,
  Oznaceni VARCHAR(10),
  DisplayName D_TEXT,
  Strana VARCHAR(1) NOT NULL CHECK (Strana IN ('A', 'P', 'N', 'V', 'X')),
  Vzorec VARCHAR(100),
  Vysledek D_BOOL,
  Uroven SMALLINT DEFAULT 0 NOT NULL,
  UNIQUE (Vykaz, Radek)
);

CREATE GENERATOR GEN_PU_VYKAZ_RADEK_ID;

CREATE TABLE PU_VYKAZ_SLOZENI (
  Vykaz VARCHAR(1) NOT NULL,
  Radek SMALLINT NOT NULL,
  Radek_List SMALLINT NOT NULL,
  Znamenko SMALLINT NOT NULL,
  PRIMARY KEY (Vykaz, Radek, Radek_List)
);

/* Work rows of a statement being computed: the amounts each row the
   synthetic accounts fill receives. */
CREATE GLOBAL TEMPORARY TABLE PU_VYKAZ_HODNOTA (
  Radek SMALLINT NOT NULL,
  P NUMERIC(18,4),
  K NUMERIC(18,4)
) ON COMMIT DELETE ROWS;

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
    /* a closed year keeps the account the book used in it */
    SELECT COALESCE((SELECT Ucet FROM PU_UCET_ROK WHERE ID_Ucet = :ID AND ID_Rok = :Rok), :ucet)
      FROM RDB$DATABASE INTO :ucet;
    ID_Anal = NULL;
    SELECT ID FROM PU_ANAL_UCET2ID(:ucet, :Rok) INTO :ID_Anal;
    Castka_MD = 0;
    Castka_D = 0;
    IF (ID_Anal IS NOT NULL) THEN
    BEGIN
      SELECT COALESCE(SUM(l.Castka), 0) FROM PU_DENIK l JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
        WHERE l.ID_Anal_MD = :ID_Anal AND k.ID_Agenda <> 'ZAVERKA' AND (:ID_Akce IS NULL OR l.ID_Akce = :ID_Akce)
        INTO :Castka_MD;
      SELECT COALESCE(SUM(l.Castka), 0) FROM PU_DENIK l JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
        WHERE l.ID_Anal_D = :ID_Anal AND k.ID_Agenda <> 'ZAVERKA' AND (:ID_Akce IS NULL OR l.ID_Akce = :ID_Akce)
        INTO :Castka_D;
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
  /* a number is unique within its agenda and year, whatever series gave it */
  IF (EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID_Rok = :ID_Rok AND ID_Agenda = :ID_Agenda AND CD = :CD)) THEN
    EXCEPTION TALBRECK_WARNING 'Číslo dokladu ' || CD || ' už v roce ' || ID_Rok || ' nese jiný doklad téže agendy: '
      || 'číselné řady se překrývají. Změňte formát řady ' || COALESCE(nazev, '') || ' v nastavení účetnictví.';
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

/* Refuses a typed opening balance on an account whose balance the closing
   of the year before already carries into the opening document ID_Doklad:
   it would count twice. The opening balance account itself is left aside. */
CREATE OR ALTER PROCEDURE PU_POCATEK_PREVOD_KONTROLA (ID_Doklad INTEGER, ID_Anal_MD INTEGER, ID_Anal_D INTEGER)
AS
DECLARE VARIABLE poc VARCHAR(6);
DECLARE VARIABLE ucet VARCHAR(6);
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID = :ID_Doklad AND ID_Agenda = 'POCATEK')) THEN EXIT;
  poc = LEFT(COALESCE((SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PU_UC_Roz_Poc'), '701000'), 3);
  ucet = NULL;
  SELECT FIRST 1 o.Ucet FROM PU_OSNOVA o
    WHERE o.ID IN (:ID_Anal_MD, :ID_Anal_D) AND LEFT(o.Ucet, 3) <> :poc
      AND EXISTS (SELECT 1 FROM PU_DENIK l WHERE l.ID_Doklad = :ID_Doklad AND l.Prevod = 1
                    AND (l.ID_Anal_MD = o.ID OR l.ID_Anal_D = o.ID))
    INTO :ucet;
  IF (ucet IS NOT NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Na účet ' || ucet || ' je do počátečních stavů už převeden zůstatek z předchozího roku; '
      || 'další počáteční stav by jej započetl dvakrát. Opravte raději doklady předchozího roku.';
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
DECLARE VARIABLE agenda VARCHAR(10);
DECLARE VARIABLE zav_poc VARCHAR(6);
DECLARE VARIABLE zav_kon VARCHAR(6);
DECLARE VARIABLE zav_zz VARCHAR(6);
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID_Doklad);
  SELECT ID_Rok, Datum_Plneni, ID_Agenda FROM PU_DOKLAD WHERE ID = :ID_Doklad INTO :rok, :Datum_Radku, :agenda;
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
  IF (agenda = 'POCATEK' AND Datum_Radku <> CAST(rok || '-01-01' AS DATE)) THEN
    EXCEPTION TALBRECK_WARNING 'Počáteční stavy mají vždy datum 1. 1. ' || rok || '.';
  /* the accounts of the opening and closing balances and of the profit and
     loss belong to the opening and closing documents alone */
  IF (agenda NOT IN ('POCATEK', 'ZAVERKA')) THEN
  BEGIN
    zav_poc = LEFT(COALESCE((SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PU_UC_Roz_Poc'), '701000'), 3);
    zav_kon = LEFT(COALESCE((SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PU_UC_Roz_Kon'), '702000'), 3);
    zav_zz = LEFT(COALESCE((SELECT NULLIF(TRIM(Hodnota), '') FROM OD_Nastaveni WHERE ID = 'PU_UC_ZiskAZtraty'), '710000'), 3);
    IF (LEFT(ucet_md, 3) IN (zav_poc, zav_kon, zav_zz)) THEN
      EXCEPTION TALBRECK_WARNING 'Na účet ' || ucet_md || ' účtují jen počáteční stavy a závěrka, ne běžné doklady.';
    IF (LEFT(ucet_d, 3) IN (zav_poc, zav_kon, zav_zz)) THEN
      EXCEPTION TALBRECK_WARNING 'Na účet ' || ucet_d || ' účtují jen počáteční stavy a závěrka, ne běžné doklady.';
  END
  IF (Castka IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte částku řádku.';
  EXECUTE PROCEDURE OD_CASTKA_KONTROLA(:Castka, 'řádku');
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

/* Refuses a change of a line the database writes: a balance carried from
   the year before (Prevod 1) or the equity line of the opening entries
   (Prevod 2). They follow the closing of the year before and the other
   opening entries, and are written anew from them. */
CREATE OR ALTER PROCEDURE PU_DENIK_PREVOD_KONTROLA (ID_Denik INTEGER)
AS
DECLARE VARIABLE prevod SMALLINT;
BEGIN
  prevod = 0;
  SELECT Prevod FROM PU_DENIK WHERE ID = :ID_Denik INTO :prevod;
  IF (prevod = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek nese zůstatek převedený závěrkou předchozího roku, nelze jej měnit ani smazat. '
      || 'Opravte doklady předchozího roku a jeho závěrku proveďte znovu.';
  IF (prevod = 2) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek vlastního jmění dopočítává účetnictví z ostatních počátečních stavů, '
      || 'nelze jej měnit ani smazat.';
END^

CREATE OR ALTER PROCEDURE PU_DENIK_NEW (ID_Doklad INTEGER, ID_Anal_MD INTEGER, ID_Anal_D INTEGER, Datum DATE,
  Castka NUMERIC(18,4), ID_Akce INTEGER, Popis VARCHAR(1000), Kusu INTEGER, ID_Stredisko INTEGER)
RETURNS (ID_Denik INTEGER)
AS
DECLARE VARIABLE poradi INTEGER;
BEGIN
  SELECT Datum_Radku FROM PU_DENIK_KONTROLA(:ID_Doklad, :ID_Anal_MD, :ID_Anal_D, :Datum, :Castka, :ID_Akce,
    :Popis, :Kusu, :ID_Stredisko) INTO :Datum;
  EXECUTE PROCEDURE PU_POCATEK_PREVOD_KONTROLA(:ID_Doklad, :ID_Anal_MD, :ID_Anal_D);
  SELECT COALESCE(MAX(Poradi), 0) + 1 FROM PU_DENIK WHERE ID_Doklad = :ID_Doklad INTO :poradi;
  ID_Denik = GEN_ID(GEN_PU_DENIK_ID, 1);
  INSERT INTO PU_DENIK (ID, ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, ID_Akce, Popis, Kusu, ID_Stredisko)
    VALUES (:ID_Denik, :ID_Doklad, :poradi, :ID_Anal_MD, :ID_Anal_D, :Datum, :Castka, :ID_Akce, :Popis,
            COALESCE(:Kusu, 1), :ID_Stredisko);
  SUSPEND;
END^

/* Stores a line. The grant shares are written after it by their own calls,
   so a lower amount is not compared with the shares here. A line the
   database wrote (carried balance, equity line) is left as it is when
   nothing changes (a window saving all its lines) and refused otherwise. */
CREATE OR ALTER PROCEDURE PU_DENIK_EDIT (ID_Denik INTEGER, ID_Anal_MD INTEGER, ID_Anal_D INTEGER, Datum DATE,
  Castka NUMERIC(18,4), ID_Akce INTEGER, Popis VARCHAR(1000), Kusu INTEGER, ID_Stredisko INTEGER)
AS
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE prevod SMALLINT;
BEGIN
  doklad = NULL;
  SELECT ID_Doklad, Prevod FROM PU_DENIK WHERE ID = :ID_Denik INTO :doklad, :prevod;
  IF (doklad IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek deníku již v účetnictví není.';
  SELECT Datum_Radku FROM PU_DENIK_KONTROLA(:doklad, :ID_Anal_MD, :ID_Anal_D, :Datum, :Castka, :ID_Akce,
    :Popis, :Kusu, :ID_Stredisko) INTO :Datum;
  IF (prevod <> 0) THEN
  BEGIN
    IF (EXISTS (SELECT 1 FROM PU_DENIK WHERE ID = :ID_Denik AND ID_Anal_MD = :ID_Anal_MD AND ID_Anal_D = :ID_Anal_D
                  AND Datum = :Datum AND Castka = :Castka AND ID_Akce IS NOT DISTINCT FROM :ID_Akce
                  AND COALESCE(Popis, '') = COALESCE(:Popis, '') AND Kusu = COALESCE(:Kusu, 1)
                  AND ID_Stredisko IS NOT DISTINCT FROM :ID_Stredisko)) THEN
      EXIT;
    EXECUTE PROCEDURE PU_DENIK_PREVOD_KONTROLA(:ID_Denik);
  END
  EXECUTE PROCEDURE PU_POCATEK_PREVOD_KONTROLA(:doklad, :ID_Anal_MD, :ID_Anal_D);
  UPDATE PU_DENIK SET ID_Anal_MD = :ID_Anal_MD, ID_Anal_D = :ID_Anal_D, Datum = :Datum, Castka = :Castka,
      ID_Akce = :ID_Akce, Popis = :Popis, Kusu = COALESCE(:Kusu, 1), ID_Stredisko = :ID_Stredisko
    WHERE ID = :ID_Denik;
END^

/* The one way journal lines leave the journal: always together with their
   grant shares. The line ID_Denik when given; otherwise the lines of the
   document ID_Doklad: all of them (Prevod null), those the database wrote
   (Prevod 1: the carried balances and the equity line) or the equity line
   alone (Prevod 2). It checks nothing: the callers guard what they delete. */
CREATE OR ALTER PROCEDURE PU_DENIK_RADKY_DEL (ID_Denik INTEGER, ID_Doklad INTEGER, Prevod SMALLINT)
AS
BEGIN
  IF (ID_Denik IS NOT NULL) THEN
  BEGIN
    DELETE FROM PU_DENIK_DOTACE WHERE ID_Denik = :ID_Denik;
    DELETE FROM PU_DENIK WHERE ID = :ID_Denik;
  END
  ELSE IF (ID_Doklad IS NOT NULL) THEN
  BEGIN
    DELETE FROM PU_DENIK_DOTACE WHERE ID_Denik IN
      (SELECT ID FROM PU_DENIK WHERE ID_Doklad = :ID_Doklad
         AND (:Prevod IS NULL OR Prevod = :Prevod OR (:Prevod = 1 AND Prevod = 2)));
    DELETE FROM PU_DENIK WHERE ID_Doklad = :ID_Doklad
      AND (:Prevod IS NULL OR Prevod = :Prevod OR (:Prevod = 1 AND Prevod = 2));
  END
END^

/* Deletes a line of the user's; the lines the database writes (carried
   balances, the equity line) are refused. */
CREATE OR ALTER PROCEDURE PU_DENIK_DEL (ID_Denik INTEGER)
AS
DECLARE VARIABLE doklad INTEGER;
BEGIN
  IF (ID_Denik IS NULL) THEN EXIT;
  doklad = NULL;
  SELECT ID_Doklad FROM PU_DENIK WHERE ID = :ID_Denik INTO :doklad;
  IF (doklad IS NULL) THEN EXIT;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:doklad);
  EXECUTE PROCEDURE PU_DENIK_PREVOD_KONTROLA(:ID_Denik);
  EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(:ID_Denik, NULL, NULL);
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
   negative share, shares whose sum exceeds the line's amount and any share
   above zero of a negative line. */
CREATE OR ALTER PROCEDURE PU_DENIK_DOTACE_EDIT (ID_Denik INTEGER, ID_Dotace INTEGER, Castka NUMERIC(18,4), Cerpani SMALLINT)
AS
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE radek NUMERIC(18,4);
DECLARE VARIABLE celkem NUMERIC(18,4);
DECLARE VARIABLE prevod SMALLINT;
BEGIN
  doklad = NULL;
  SELECT ID_Doklad, Castka, Prevod FROM PU_DENIK WHERE ID = :ID_Denik INTO :doklad, :radek, :prevod;
  IF (doklad IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek deníku již v účetnictví není.';
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:doklad);
  IF (NOT EXISTS (SELECT 1 FROM PU_DOTACE WHERE ID = :ID_Dotace)) THEN
    EXCEPTION TALBRECK_WARNING 'Dotace neexistuje.';
  Castka = COALESCE(Castka, 0);
  IF (Castka < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Částka hrazená z dotace nemůže být záporná.';
  /* a line the database writes takes no share: a zero one is not stored */
  IF (prevod <> 0) THEN
  BEGIN
    IF (Castka = 0) THEN
    BEGIN
      DELETE FROM PU_DENIK_DOTACE WHERE ID_Denik = :ID_Denik AND ID_Dotace = :ID_Dotace;
      EXIT;
    END
    EXECUTE PROCEDURE PU_DENIK_PREVOD_KONTROLA(:ID_Denik);
  END
  UPDATE OR INSERT INTO PU_DENIK_DOTACE (ID_Denik, ID_Dotace, Castka, Cerpani)
    VALUES (:ID_Denik, :ID_Dotace, :Castka, COALESCE(:Cerpani, 0)) MATCHING (ID_Denik, ID_Dotace);
  SELECT COALESCE(SUM(Castka), 0) FROM PU_DENIK_DOTACE WHERE ID_Denik = :ID_Denik INTO :celkem;
  /* a share is part of what the line spends or receives: a negative line
     (a refund) is paid by no grant */
  IF (celkem > 0 AND radek < 0) THEN
    EXCEPTION TALBRECK_WARNING 'Řádek se zápornou částkou (' || CAST(radek AS NUMERIC(18,2))
      || ' Kč) nelze hradit z dotace; snižte raději částku hrazenou z dotace u původního řádku.';
  IF (celkem > 0 AND celkem > radek) THEN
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
                   WHERE (u.ID_Doklad_Hrazeny = :ID OR u.ID_Doklad_Hradici = :ID) AND (d.Zamek = 1 OR r.Zamek = 1)
                     /* the payment of a closed earlier year's document is this year's own */
                     AND NOT (u.ID_Doklad_Hradici = :ID AND r.Zamek = 1 AND d.ID_Rok < :rok))) THEN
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
  EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(NULL, :ID, NULL);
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
DECLARE VARIABLE agenda VARCHAR(10);
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID);
  EXECUTE PROCEDURE PU_DOKLAD_HLAVICKA_KONTROLA(NULL, NULL, NULL, NULL, NULL, :DisplayName, :VS);
  SELECT ID_Rok, ID_Agenda FROM PU_DOKLAD WHERE ID = :ID INTO :rok, :agenda;
  EXECUTE PROCEDURE PU_DATUM_KONTROLA(:rok, :Datum_Plneni);
  IF (agenda = 'POCATEK' AND Datum_Plneni <> CAST(rok || '-01-01' AS DATE)) THEN
    EXCEPTION TALBRECK_WARNING 'Počáteční stavy mají vždy datum 1. 1. ' || rok || '.';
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
/* Refuses a payment link, made or removed, that would change a document
   that may not change. A payment in an open year may link a document of
   a closed earlier year (an invoice carried as a receivable into January):
   the link belongs to the paying year, nothing of the closed year changes,
   and the paid document's state follows the link. */
CREATE OR ALTER PROCEDURE PU_UHRADA_KONTROLA (ID_Doklad_Hrazeny INTEGER, ID_Doklad_Hradici INTEGER)
AS
DECLARE VARIABLE rok_hrazeny INTEGER;
DECLARE VARIABLE rok_hradici INTEGER;
DECLARE VARIABLE uzavren SMALLINT;
BEGIN
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID_Doklad_Hradici);
  rok_hrazeny = NULL;
  SELECT d.ID_Rok, r.Zamek FROM PU_DOKLAD d JOIN PU_ROK r ON r.ID = d.ID_Rok WHERE d.ID = :ID_Doklad_Hrazeny
    INTO :rok_hrazeny, :uzavren;
  SELECT ID_Rok FROM PU_DOKLAD WHERE ID = :ID_Doklad_Hradici INTO :rok_hradici;
  IF (uzavren = 1 AND rok_hrazeny < rok_hradici) THEN EXIT;
  EXECUTE PROCEDURE PU_DOKLAD_KONTROLA(:ID_Doklad_Hrazeny);
END^

CREATE OR ALTER PROCEDURE pu_uhrada_new (ID_Doklad_Hrazeny INTEGER, ID_Doklad_Hradici INTEGER, Castka NUMERIC(18,4))
RETURNS (ID INTEGER)
AS
BEGIN
  IF (Castka IS NULL OR Castka <= 0) THEN
    EXCEPTION TALBRECK_WARNING 'Částka úhrady musí být větší než nula.';
  EXECUTE PROCEDURE OD_CASTKA_KONTROLA(:Castka, 'úhrady');
  IF (ID_Doklad_Hrazeny IS NULL OR ID_Doklad_Hradici IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte hrazený a hradící doklad.';
  IF (ID_Doklad_Hrazeny = ID_Doklad_Hradici) THEN
    EXCEPTION TALBRECK_WARNING 'Doklad nemůže hradit sám sebe.';
  EXECUTE PROCEDURE PU_UHRADA_KONTROLA(:ID_Doklad_Hrazeny, :ID_Doklad_Hradici);
  ID = GEN_ID(GEN_PU_UHRADA_ID, 1);
  INSERT INTO PU_UHRADA (ID, ID_Doklad_Hrazeny, ID_Doklad_Hradici, Castka)
    VALUES (:ID, :ID_Doklad_Hrazeny, :ID_Doklad_Hradici, :Castka);
  SUSPEND;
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
  EXECUTE PROCEDURE PU_UHRADA_KONTROLA(:hrazeny, :hradici);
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

/* ---- Years, chart, pre-assignments, series, books, journal, closing ---- */

CREATE TRIGGER PU_GRUPA_BI FOR PU_GRUPA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_GRUPA_ID, 1);
END^

CREATE TRIGGER PU_GRUPA_OSNOVA_BI FOR PU_GRUPA_OSNOVA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_GRUPA_OSNOVA_ID, 1);
END^

CREATE TRIGGER PU_VYKAZ_RADEK_BI FOR PU_VYKAZ_RADEK ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL) THEN NEW.ID = GEN_ID(GEN_PU_VYKAZ_RADEK_ID, 1);
END^

/* The chart of a closed year stays as it was closed. */
CREATE TRIGGER PU_OSNOVA_ZAMEK FOR PU_OSNOVA ACTIVE BEFORE INSERT OR UPDATE OR DELETE POSITION 2 AS
DECLARE VARIABLE rok INTEGER;
BEGIN
  rok = IIF(DELETING, OLD.ID_Rok, NEW.ID_Rok);
  IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :rok AND Zamek = 1)
      OR (UPDATING AND EXISTS (SELECT 1 FROM PU_ROK WHERE ID = OLD.ID_Rok AND Zamek = 1))) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || rok || ' je uzavřen, jeho účtovou osnovu nelze měnit.';
END^

/* 1 when the year is closed. */
CREATE OR ALTER PROCEDURE pu_rok_zaverka (Rok INTEGER)
RETURNS (zaverka SMALLINT)
AS
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  zaverka = 0;
  SELECT Zamek FROM PU_ROK WHERE ID = :Rok INTO :zaverka;
  SUSPEND;
END^

/* The account a setting names (its default when the setting is empty) in
   the chart of a year. The synthetic account's own row ("000") is added
   to an open year's chart when missing; any other missing account is
   refused. */
CREATE OR ALTER PROCEDURE PU_UCET_NASTAVENI (Klic VARCHAR(50), Vychozi VARCHAR(6), Rok INTEGER)
RETURNS (ID INTEGER, Ucet VARCHAR(6))
AS
DECLARE VARIABLE synt INTEGER;
DECLARE VARIABLE hodnota VARCHAR(100);
BEGIN
  hodnota = NULL;
  SELECT TRIM(Hodnota) FROM OD_Nastaveni WHERE ID = :Klic INTO :hodnota;
  IF (hodnota IS NULL OR hodnota = '') THEN
    hodnota = Vychozi;
  IF (NOT hodnota SIMILAR TO '[0-9]{6}') THEN
    EXCEPTION TALBRECK_WARNING 'Účet "' || hodnota || '" v nastavení účetnictví (' || Klic || ') nemá šest číslic.';
  Ucet = hodnota;
  ID = NULL;
  SELECT FIRST 1 ID FROM PU_OSNOVA WHERE ID_Rok = :Rok AND Ucet = :Ucet INTO :ID;
  IF (ID IS NULL AND RIGHT(Ucet, 3) = '000'
      AND EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok AND Zamek = 0)) THEN
  BEGIN
    synt = NULL;
    SELECT ID FROM PU_SYNT WHERE Synt = LEFT(:Ucet, 3) INTO :synt;
    IF (synt IS NOT NULL) THEN
    BEGIN
      ID = GEN_ID(GEN_PU_OSNOVA_ID, 1);
      INSERT INTO PU_OSNOVA (ID, ID_Rok, ID_Synt, Anal, DisplayName, Radek)
        SELECT :ID, :Rok, ID, '000', DisplayName, COALESCE(Radek, 0) FROM PU_SYNT WHERE ID = :synt;
    END
  END
  IF (ID IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Účet ' || Ucet || ' z nastavení účetnictví (' || Klic || ') není v účtové osnově roku ' || Rok || '.';
  SUSPEND;
END^

/* The opening-balance document of a year, made when the year has none. */
CREATE OR ALTER PROCEDURE PU_POCATEK_DOKLAD (Rok INTEGER)
RETURNS (ID_Doklad INTEGER)
AS
BEGIN
  ID_Doklad = NULL;
  SELECT FIRST 1 ID FROM PU_DOKLAD WHERE ID_Rok = :Rok AND ID_Agenda = 'POCATEK' ORDER BY ID INTO :ID_Doklad;
  IF (ID_Doklad IS NULL AND EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok AND Zamek = 0)) THEN
  BEGIN
    ID_Doklad = GEN_ID(GEN_PU_DOKLAD_ID, 1);
    INSERT INTO PU_DOKLAD (ID, ID_Agenda, ID_Rok, CD, DisplayName, Datum_Vystaveni, Datum_Plneni)
      VALUES (:ID_Doklad, 'POCATEK', :Rok, 'PS' || :Rok, 'Počáteční stavy ' || :Rok,
              CAST(:Rok || '-01-01' AS DATE), CAST(:Rok || '-01-01' AS DATE));
  END
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE PU_DOKLAD_POCATEK
RETURNS (ID_Doklad INTEGER)
AS
DECLARE VARIABLE rok INTEGER;
BEGIN
  SELECT Rok FROM PU_ROK_AKTUALNI INTO :rok;
  ID_Doklad = NULL;
  IF (rok IS NOT NULL) THEN
    SELECT ID_Doklad FROM PU_POCATEK_DOKLAD(:rok) INTO :ID_Doklad;
  SUSPEND;
END^

/* Debit and credit sums per account of a year, closing entries left out. */
CREATE OR ALTER PROCEDURE PU_ROK_ZUSTATKY (Rok INTEGER)
RETURNS (ID_Anal INTEGER, Castka_MD NUMERIC(18,4), Castka_D NUMERIC(18,4))
AS
BEGIN
  FOR SELECT x.ID_Anal, SUM(x.MD), SUM(x.D) FROM (
        SELECT l.ID_Anal_MD AS ID_Anal, l.Castka AS MD, CAST(0 AS NUMERIC(18,4)) AS D
          FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
          WHERE k.ID_Rok = :Rok AND k.ID_Agenda <> 'ZAVERKA'
        UNION ALL
        SELECT l.ID_Anal_D, CAST(0 AS NUMERIC(18,4)), l.Castka
          FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
          WHERE k.ID_Rok = :Rok AND k.ID_Agenda <> 'ZAVERKA') x
      GROUP BY x.ID_Anal
      INTO :ID_Anal, :Castka_MD, :Castka_D DO
    SUSPEND;
END^

/* Writes the line that puts the difference of the opening entries on the
   opening balance account into own equity, so the opening balances of
   the year balance. */
CREATE OR ALTER PROCEDURE pu_denik_vlastnijmeni (Rok INTEGER)
AS
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE poc INTEGER;
DECLARE VARIABLE vj INTEGER;
DECLARE VARIABLE zustatek NUMERIC(18,4);
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  EXECUTE PROCEDURE PU_ROK_KONTROLA(:Rok);
  SELECT ID_Doklad FROM PU_POCATEK_DOKLAD(:Rok) INTO :doklad;
  EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(NULL, :doklad, 2);
  SELECT ID FROM PU_UCET_NASTAVENI('PU_UC_Roz_Poc', '701000', :Rok) INTO :poc;
  SELECT COALESCE(SUM(IIF(ID_Anal_MD = :poc, Castka, 0)), 0) - COALESCE(SUM(IIF(ID_Anal_D = :poc, Castka, 0)), 0)
    FROM PU_DENIK WHERE ID_Doklad = :doklad AND (ID_Anal_MD = :poc OR ID_Anal_D = :poc) INTO :zustatek;
  IF (zustatek <> 0) THEN
  BEGIN
    SELECT ID FROM PU_UCET_NASTAVENI('PU_UC_VlastniJmeni', '901000', :Rok) INTO :vj;
    INSERT INTO PU_DENIK (ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, Popis, Prevod)
      VALUES (:doklad, 999999, IIF(:zustatek > 0, :vj, :poc), IIF(:zustatek > 0, :poc, :vj),
              CAST(:Rok || '-01-01' AS DATE), ABS(:zustatek), 'Vlastní jmění', 2);
  END
END^

/* Carries the closing balances of the balance-sheet accounts of a year
   (closing entries left out) into the opening balances of the next year,
   when there is one: the carried lines of its opening document are
   written anew; the year's result goes to the result account of the
   settings; an account missing from the next year's chart is copied into
   it. An opening balance typed into the next year (a line of the user's in
   its opening document, a book's posted opening balance) on an account
   that a balance is carried to would count twice: the carrying is refused
   with the accounts named, so the user removes the typed balances first. */
CREATE OR ALTER PROCEDURE PU_ROK_PREVOD (Rok INTEGER)
AS
DECLARE VARIABLE cil INTEGER;
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE poc INTEGER;
DECLARE VARIABLE hv INTEGER;
DECLARE VARIABLE hv_ucet VARCHAR(6);
DECLARE VARIABLE anal INTEGER;
DECLARE VARIABLE ucet VARCHAR(6);
DECLARE VARIABLE cilovy INTEGER;
DECLARE VARIABLE zustatek NUMERIC(18,4);
DECLARE VARIABLE vysledek NUMERIC(18,4);
DECLARE VARIABLE zamek SMALLINT;
DECLARE VARIABLE poradi INTEGER;
DECLARE VARIABLE druh VARCHAR(1);
DECLARE VARIABLE dvakrat VARCHAR(2000);
BEGIN
  cil = Rok + 1;
  zamek = NULL;
  SELECT Zamek FROM PU_ROK WHERE ID = :cil INTO :zamek;
  IF (zamek IS NULL) THEN EXIT;
  IF (zamek = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || cil || ' je po závěrce, zůstatky roku ' || Rok || ' do něj nelze převést.';
  SELECT ID_Doklad FROM PU_POCATEK_DOKLAD(:cil) INTO :doklad;
  EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(NULL, :doklad, 1);
  SELECT ID FROM PU_UCET_NASTAVENI('PU_UC_Roz_Poc', '701000', :cil) INTO :poc;
  SELECT ID, Ucet FROM PU_UCET_NASTAVENI('PU_UC_HospVysledek', '931000', :cil) INTO :hv, :hv_ucet;
  vysledek = 0;
  poradi = 0;
  dvakrat = '';
  FOR SELECT z.ID_Anal, o.Ucet, z.Castka_MD - z.Castka_D, s.Druh
      FROM PU_ROK_ZUSTATKY(:Rok) z
      JOIN PU_OSNOVA o ON o.ID = z.ID_Anal
      JOIN PU_SYNT s ON s.ID = o.ID_Synt
      WHERE s.Druh IN ('A', 'P', 'N', 'V')
      ORDER BY o.Ucet
      INTO :anal, :ucet, :zustatek, :druh DO
  BEGIN
    IF (druh IN ('N', 'V')) THEN
      vysledek = vysledek + zustatek;
    ELSE IF (ucet = hv_ucet) THEN
      vysledek = vysledek + zustatek;
    ELSE IF (zustatek <> 0) THEN
    BEGIN
      cilovy = NULL;
      SELECT ID FROM PU_OSNOVA WHERE ID_Rok = :cil AND Ucet = :ucet INTO :cilovy;
      IF (cilovy IS NULL) THEN
      BEGIN
        cilovy = GEN_ID(GEN_PU_OSNOVA_ID, 1);
        INSERT INTO PU_OSNOVA (ID, ID_Rok, ID_Synt, Anal, DisplayName, Aktivni, Radek, Sledovat, ID_Vydani)
          SELECT :cilovy, :cil, ID_Synt, Anal, DisplayName, Aktivni, Radek, Sledovat, ID_Vydani FROM PU_OSNOVA WHERE ID = :anal;
      END
      ELSE IF (EXISTS (SELECT 1 FROM PU_DENIK WHERE ID_Doklad = :doklad AND Prevod = 0
                         AND (ID_Anal_MD = :cilovy OR ID_Anal_D = :cilovy))) THEN
        dvakrat = IIF(dvakrat = '', ucet, dvakrat || ', ' || ucet);
      poradi = poradi + 1;
      INSERT INTO PU_DENIK (ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, Popis, Prevod)
        VALUES (:doklad, :poradi, IIF(:zustatek > 0, :cilovy, :poc), IIF(:zustatek > 0, :poc, :cilovy),
                CAST(:cil || '-01-01' AS DATE), ABS(:zustatek), 'Převod zůstatku z roku ' || :Rok, 1);
    END
  END
  IF (vysledek <> 0) THEN
  BEGIN
    IF (EXISTS (SELECT 1 FROM PU_DENIK WHERE ID_Doklad = :doklad AND Prevod = 0 AND (ID_Anal_MD = :hv OR ID_Anal_D = :hv))) THEN
      dvakrat = IIF(dvakrat = '', hv_ucet, dvakrat || ', ' || hv_ucet);
    poradi = poradi + 1;
    INSERT INTO PU_DENIK (ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, Popis, Prevod)
      VALUES (:doklad, :poradi, IIF(:vysledek > 0, :hv, :poc), IIF(:vysledek > 0, :poc, :hv),
              CAST(:cil || '-01-01' AS DATE), ABS(:vysledek), 'Výsledek hospodaření roku ' || :Rok, 1);
  END
  IF (dvakrat <> '') THEN
    EXCEPTION TALBRECK_WARNING 'Počáteční stavy roku ' || cil || ' už obsahují ručně zadané zůstatky účtů ' || dvakrat
      || ', na které se převádějí zůstatky roku ' || Rok || '; byly by započteny dvakrát. '
      || 'Smažte je v Počátečních stavech roku ' || cil || ' (počáteční stav pokladny či bankovního účtu tlačítkem '
      || '"Smazat poč stav" v nastavení účetnictví) a akci opakujte.';
  EXECUTE PROCEDURE pu_denik_vlastnijmeni(:cil);
END^

/* Closes a year: balances its opening entries against own equity, writes
   its closing entries (agenda ZAVERKA, dated 31
   December: costs and revenues into the profit and loss account, the
   result into the result account of the settings, every balance-sheet
   account into the closing balance account), carries the balances into
   the next year when it exists, and locks the year when Zamknout is 1.
   Refuses a missing or closed year and a closed next year. */
CREATE OR ALTER PROCEDURE pu_zaverka (Rok INTEGER, Zamknout SMALLINT)
AS
DECLARE VARIABLE zamek SMALLINT;
DECLARE VARIABLE doklad INTEGER;
DECLARE VARIABLE zz INTEGER;
DECLARE VARIABLE hv INTEGER;
DECLARE VARIABLE kon INTEGER;
DECLARE VARIABLE anal INTEGER;
DECLARE VARIABLE druh VARCHAR(1);
DECLARE VARIABLE zustatek NUMERIC(18,4);
DECLARE VARIABLE vysledek NUMERIC(18,4);
DECLARE VARIABLE hv_uzavren SMALLINT;
DECLARE VARIABLE poradi INTEGER;
DECLARE VARIABLE konec DATE;
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  zamek = NULL;
  SELECT Zamek FROM PU_ROK WHERE ID = :Rok INTO :zamek;
  IF (zamek IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'Účetní rok ' || COALESCE(Rok, '') || ' není založen.';
  IF (zamek = 1) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || Rok || ' je již po závěrce.';
  IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok + 1 AND Zamek = 1)) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || (Rok + 1) || ' je po závěrce, zůstatky roku ' || Rok || ' do něj nelze převést.';
  /* years are closed in their order: the year before carries into this one */
  IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok - 1 AND Zamek = 0)) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || (Rok - 1) || ' není po závěrce. Nejprve proveďte závěrku roku ' || (Rok - 1)
      || ', jeho zůstatky jsou počátečními stavy roku ' || Rok || '.';
  konec = CAST(Rok || '-12-31' AS DATE);

  /* closing entries of an earlier run that did not lock are replaced */
  FOR SELECT ID FROM PU_DOKLAD WHERE ID_Rok = :Rok AND ID_Agenda = 'ZAVERKA' INTO :doklad DO
    EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(NULL, :doklad, NULL);
  DELETE FROM PU_DOKLAD WHERE ID_Rok = :Rok AND ID_Agenda = 'ZAVERKA';

  /* the opening entries balance before the year is closed */
  EXECUTE PROCEDURE pu_denik_vlastnijmeni(:Rok);
  SELECT ID FROM PU_UCET_NASTAVENI('PU_UC_ZiskAZtraty', '710000', :Rok) INTO :zz;
  SELECT ID FROM PU_UCET_NASTAVENI('PU_UC_HospVysledek', '931000', :Rok) INTO :hv;
  SELECT ID FROM PU_UCET_NASTAVENI('PU_UC_Roz_Kon', '702000', :Rok) INTO :kon;

  doklad = GEN_ID(GEN_PU_DOKLAD_ID, 1);
  INSERT INTO PU_DOKLAD (ID, ID_Agenda, ID_Rok, CD, DisplayName, Datum_Vystaveni, Datum_Plneni, Zamek)
    VALUES (:doklad, 'ZAVERKA', :Rok, 'ZAV' || :Rok, 'Závěrka roku ' || :Rok, :konec, :konec, 1);

  /* costs and revenues into the profit and loss account */
  poradi = 0;
  vysledek = 0;
  FOR SELECT z.ID_Anal, s.Druh, z.Castka_MD - z.Castka_D
      FROM PU_ROK_ZUSTATKY(:Rok) z
      JOIN PU_OSNOVA o ON o.ID = z.ID_Anal
      JOIN PU_SYNT s ON s.ID = o.ID_Synt
      ORDER BY o.Ucet
      INTO :anal, :druh, :zustatek DO
  BEGIN
    IF (druh IN ('N', 'V') OR anal = zz) THEN
      vysledek = vysledek + zustatek;
    IF (druh IN ('N', 'V') AND anal <> zz AND zustatek <> 0) THEN
    BEGIN
      poradi = poradi + 1;
      INSERT INTO PU_DENIK (ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, Popis, Prevod)
        VALUES (:doklad, :poradi, IIF(:zustatek > 0, :zz, :anal), IIF(:zustatek > 0, :anal, :zz),
                :konec, ABS(:zustatek), 'Uzavření nákladů a výnosů', 0);
    END
  END

  /* the result into the result account */
  IF (vysledek <> 0) THEN
  BEGIN
    poradi = poradi + 1;
    INSERT INTO PU_DENIK (ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, Popis, Prevod)
      VALUES (:doklad, :poradi, IIF(:vysledek > 0, :hv, :zz), IIF(:vysledek > 0, :zz, :hv),
              :konec, ABS(:vysledek), 'Výsledek hospodaření', 0);
  END

  /* balance-sheet accounts into the closing balance account */
  hv_uzavren = 0;
  FOR SELECT z.ID_Anal, s.Druh, z.Castka_MD - z.Castka_D
      FROM PU_ROK_ZUSTATKY(:Rok) z
      JOIN PU_OSNOVA o ON o.ID = z.ID_Anal
      JOIN PU_SYNT s ON s.ID = o.ID_Synt
      WHERE s.Druh NOT IN ('N', 'V')
      ORDER BY o.Ucet
      INTO :anal, :druh, :zustatek DO
  BEGIN
    IF (anal = hv) THEN
    BEGIN
      zustatek = zustatek + vysledek;
      hv_uzavren = 1;
    END
    IF (anal <> kon AND anal <> zz AND zustatek <> 0) THEN
    BEGIN
      poradi = poradi + 1;
      INSERT INTO PU_DENIK (ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, Popis, Prevod)
        VALUES (:doklad, :poradi, IIF(:zustatek > 0, :kon, :anal), IIF(:zustatek > 0, :anal, :kon),
                :konec, ABS(:zustatek), 'Konečný zůstatek', 0);
    END
  END
  IF (hv_uzavren = 0 AND vysledek <> 0) THEN
  BEGIN
    poradi = poradi + 1;
    INSERT INTO PU_DENIK (ID_Doklad, Poradi, ID_Anal_MD, ID_Anal_D, Datum, Castka, Popis, Prevod)
      VALUES (:doklad, :poradi, IIF(:vysledek > 0, :kon, :hv), IIF(:vysledek > 0, :hv, :kon),
              :konec, ABS(:vysledek), 'Konečný zůstatek', 0);
  END

  EXECUTE PROCEDURE PU_ROK_PREVOD(:Rok);
  IF (Zamknout = 1) THEN
  BEGIN
    UPDATE PU_ROK SET Zamek = 1 WHERE ID = :Rok;
    DELETE FROM PU_UCET_ROK WHERE ID_Rok = :Rok;
    INSERT INTO PU_UCET_ROK (ID_Ucet, ID_Rok, Ucet) SELECT ID, :Rok, Ucet FROM PU_UCET WHERE Ucet IS NOT NULL;
  END
END^

/* Reopens the current year: its closing entries go and the lock is lifted.
   Refuses an open year and one whose next year is closed. */
CREATE OR ALTER PROCEDURE pu_zaverka_del
AS
DECLARE VARIABLE rok INTEGER;
DECLARE VARIABLE zamek SMALLINT;
DECLARE VARIABLE doklad INTEGER;
BEGIN
  SELECT Rok FROM PU_ROK_AKTUALNI INTO :rok;
  zamek = NULL;
  SELECT Zamek FROM PU_ROK WHERE ID = :rok INTO :zamek;
  IF (zamek IS NULL) THEN
    EXCEPTION TALBRECK_WARNING 'V účetnictví není založen rok.';
  IF (zamek = 0) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || rok || ' není po závěrce.';
  IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :rok + 1 AND Zamek = 1)) THEN
    EXCEPTION TALBRECK_WARNING 'Nejprve zrušte závěrku roku ' || (rok + 1) || '.';
  UPDATE PU_ROK SET Zamek = 0 WHERE ID = :rok;
  DELETE FROM PU_UCET_ROK WHERE ID_Rok = :rok;
  FOR SELECT ID FROM PU_DOKLAD WHERE ID_Rok = :rok AND ID_Agenda = 'ZAVERKA' INTO :doklad DO
    EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(NULL, :doklad, NULL);
  DELETE FROM PU_DOKLAD WHERE ID_Rok = :rok AND ID_Agenda = 'ZAVERKA';
END^

CREATE OR ALTER PROCEDURE PU_GRUPA_ALL
RETURNS (ID INTEGER, DisplayName VARCHAR(100))
AS
BEGIN
  FOR SELECT ID, DisplayName FROM PU_GRUPA ORDER BY DisplayName COLLATE PXW_CSY INTO :ID, :DisplayName DO
    SUSPEND;
END^

/* Founds a year with its chart: Typ '' or null an empty chart, 'grupa' the
   preset ID_Grupa, 'rok' the chart and series of the year Rok_Zdroj. A
   year without copied series gets one series per document agenda. The
   opening-balance document is made, and the balances of the year before,
   when there is one, are carried into it. The new year becomes current
   when there is none or it follows the current one. */
CREATE OR ALTER PROCEDURE pu_rok_new (Rok INTEGER, Rok_Zdroj INTEGER, Typ VARCHAR(20), ID_Grupa INTEGER)
AS
DECLARE VARIABLE aktualni INTEGER;
DECLARE VARIABLE yy VARCHAR(2);
DECLARE VARIABLE yy_zdroj VARCHAR(2);
DECLARE VARIABLE doklad INTEGER;
BEGIN
  IF (Rok IS NULL OR Rok < 1900 OR Rok > 9999) THEN
    EXCEPTION TALBRECK_WARNING 'Zadejte rok.';
  IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok)) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || Rok || ' již existuje.';
  IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok + 1 AND Zamek = 1)) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || (Rok + 1) || ' je po závěrce, rok ' || Rok || ' před ním nelze založit. '
      || 'Nejprve zrušte závěrku roku ' || (Rok + 1) || '.';
  Typ = LOWER(TRIM(COALESCE(Typ, '')));
  IF (Typ = 'rok' AND NOT EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok_Zdroj)) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || COALESCE(Rok_Zdroj, '') || ', z něhož se má převzít osnova, neexistuje.';
  IF (Typ = 'grupa' AND NOT EXISTS (SELECT 1 FROM PU_GRUPA WHERE ID = :ID_Grupa)) THEN
    EXCEPTION TALBRECK_WARNING 'Zvolte přednastavenou osnovu.';
  IF (Typ NOT IN ('', 'rok', 'grupa')) THEN
    EXCEPTION TALBRECK_WARNING 'Neznámý způsob založení osnovy: ' || Typ || '.';
  aktualni = NULL;
  SELECT Rok FROM PU_ROK_AKTUALNI INTO :aktualni;
  INSERT INTO PU_ROK (ID, Aktualni, Zamek)
    VALUES (:Rok, IIF(:aktualni IS NULL OR :aktualni = :Rok - 1, 1, 0), 0);
  yy = RIGHT(CAST(Rok AS VARCHAR(4)), 2);
  IF (Typ = 'rok') THEN
  BEGIN
    yy_zdroj = RIGHT(CAST(Rok_Zdroj AS VARCHAR(4)), 2);
    INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName, Aktivni, Radek, Sledovat, ID_Vydani)
      SELECT :Rok, ID_Synt, Anal, DisplayName, Aktivni, Radek, Sledovat, ID_Vydani
      FROM PU_OSNOVA WHERE ID_Rok = :Rok_Zdroj;
    INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format, Cislo, Aktivni)
      SELECT :Rok, ID_Agenda,
             IIF(DisplayName LIKE '%' || :yy_zdroj, LEFT(DisplayName, CHAR_LENGTH(DisplayName) - 2) || :yy, DisplayName),
             Format, 0, 1
      FROM PU_RADA WHERE ID_Rok = :Rok_Zdroj AND Aktivni = 1;
  END
  ELSE IF (Typ = 'grupa') THEN
    INSERT INTO PU_OSNOVA (ID_Rok, ID_Synt, Anal, DisplayName, Aktivni, Radek, Sledovat)
      SELECT :Rok, s.ID, RIGHT(g.Ucet, 3), COALESCE(g.DisplayName, s.DisplayName),
             IIF(s.Druh IN ('A', 'P'), g.Aktivni, NULL), COALESCE(s.Radek, 0), g.Sledovat
      FROM PU_GRUPA_OSNOVA g JOIN PU_SYNT s ON s.Synt = LEFT(g.Ucet, 3)
      WHERE g.ID_Grupa = :ID_Grupa;
  IF (NOT EXISTS (SELECT 1 FROM PU_RADA WHERE ID_Rok = :Rok)) THEN
  BEGIN
    INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'FAV', 'FV' || :yy, 'FV{YY}{CCCC}');
    INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'FAP', 'FP' || :yy, 'FP{YY}{CCCC}');
    INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'BANKAP', 'BP' || :yy, 'BP{YY}{CCC}');
    INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'BANKAV', 'BV' || :yy, 'BV{YY}{CCC}');
    INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'POKLADNAP', 'PP' || :yy, 'PP{YY}{CCC}');
    INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'POKLADNAV', 'PV' || :yy, 'PV{YY}{CCC}');
    INSERT INTO PU_RADA (ID_Rok, ID_Agenda, DisplayName, Format) VALUES (:Rok, 'INTDOKLAD', 'ID' || :yy, 'ID{YY}{CCC}');
  END
  SELECT ID_Doklad FROM PU_POCATEK_DOKLAD(:Rok) INTO :doklad;
  IF (EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok - 1)) THEN
    EXECUTE PROCEDURE PU_ROK_PREVOD(:Rok - 1);
END^

/* Whether a year may be deleted: open, and without documents and journal
   lines of its own (carried opening balances do not count). */
CREATE OR ALTER PROCEDURE PU_ROK_CANDEL (Rok INTEGER)
RETURNS (smazat SMALLINT, Duvod VARCHAR(200))
AS
DECLARE VARIABLE zamek SMALLINT;
BEGIN
  smazat = 1;
  Duvod = NULL;
  zamek = NULL;
  SELECT Zamek FROM PU_ROK WHERE ID = :Rok INTO :zamek;
  IF (zamek IS NULL) THEN
  BEGIN
    smazat = 0;
    Duvod = 'Rok ' || COALESCE(Rok, '') || ' není založen.';
  END
  ELSE IF (zamek = 1) THEN
  BEGIN
    smazat = 0;
    Duvod = 'Rok ' || Rok || ' je po závěrce, nelze jej smazat.';
  END
  ELSE IF (EXISTS (SELECT 1 FROM PU_DOKLAD WHERE ID_Rok = :Rok AND ID_Agenda NOT IN ('POCATEK', 'ZAVERKA'))
           OR EXISTS (SELECT 1 FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
                      WHERE k.ID_Rok = :Rok AND k.ID_Agenda = 'POCATEK' AND l.Prevod = 0)) THEN
  BEGIN
    smazat = 0;
    Duvod = 'Rok ' || Rok || ' obsahuje doklady, nelze jej smazat.';
  END
  SUSPEND;
END^

/* Deletes a year with its chart, series and opening document. When it was
   the current year, the latest remaining year becomes current (none when
   no year remains: PU_ROK_AKTUALNI then gives null). */
CREATE OR ALTER PROCEDURE PU_ROK_DEL (Rok INTEGER)
AS
DECLARE VARIABLE smazat SMALLINT;
DECLARE VARIABLE duvod VARCHAR(200);
DECLARE VARIABLE aktualni SMALLINT;
DECLARE VARIABLE doklad INTEGER;
BEGIN
  IF (Rok IS NULL) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok)) THEN EXIT;
  SELECT smazat, Duvod FROM PU_ROK_CANDEL(:Rok) INTO :smazat, :duvod;
  IF (smazat = 0) THEN
    EXCEPTION TALBRECK_WARNING duvod;
  SELECT Aktualni FROM PU_ROK WHERE ID = :Rok INTO :aktualni;
  FOR SELECT ID FROM PU_DOKLAD WHERE ID_Rok = :Rok INTO :doklad DO
    EXECUTE PROCEDURE PU_DENIK_RADKY_DEL(NULL, :doklad, NULL);
  DELETE FROM PU_DOKLAD WHERE ID_Rok = :Rok;
  DELETE FROM PU_RADA WHERE ID_Rok = :Rok;
  DELETE FROM PU_OSNOVA WHERE ID_Rok = :Rok;
  DELETE FROM PU_ROK WHERE ID = :Rok;
  IF (aktualni = 1) THEN
    UPDATE PU_ROK SET Aktualni = 1 WHERE ID = (SELECT MAX(ID) FROM PU_ROK);
END^

/* Makes a year current (Aktualni 1); any other value leaves it as it is. */
CREATE OR ALTER PROCEDURE PU_ROK_EDIT (Rok INTEGER, Aktualni SMALLINT)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM PU_ROK WHERE ID = :Rok)) THEN
    EXCEPTION TALBRECK_WARNING 'Rok ' || COALESCE(Rok, '') || ' není založen.';
  IF (Aktualni = 1) THEN
    UPDATE PU_ROK SET Aktualni = 1 WHERE ID = :Rok;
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
   become or stop being "000" and be new in the year; the type changes
   only for balance-sheet accounts. */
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
   type; a book's opening balance not posted to the journal counts too. */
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

/* The journal lines of a year (null = the current year; with a grant and
   no year, the grant's year). Filters, each null for none: a document
   (ID_Doklad_), a document number containing CD_, a text the line's or
   the document's description contains, an account number either side
   starts with, an event (0 = lines without one), a centre, a grant (lines
   with a share of it; CastkaDotace is then that share, otherwise the sum
   of the line's shares), the dates of the line and its amount. Poradi
   puts opening balances first and closing entries last. */
CREATE OR ALTER PROCEDURE pu_denik_all (ID_Doklad_ INTEGER, CD_ VARCHAR(255), Hledat VARCHAR(255), Ucet_ VARCHAR(50),
  ID_Akce_ INTEGER, ID_Stredisko_ INTEGER, ID_Dotace_ INTEGER, Rok INTEGER, Datum_Od DATE, Datum_Do DATE,
  Castka_ NUMERIC(18,4))
RETURNS (ID INTEGER, ID_Doklad INTEGER, ID_Agenda VARCHAR(10), Agenda VARCHAR(100), Poradi SMALLINT, Datum DATE,
         CD VARCHAR(100), MD VARCHAR(6), D VARCHAR(6), ID_Anal_MD INTEGER, ID_Anal_D INTEGER, Castka NUMERIC(18,4),
         CastkaDotace NUMERIC(18,4), ID_Akce INTEGER, Akce VARCHAR(255), ID_Stredisko INTEGER, Stredisko VARCHAR(100),
         Popis VARCHAR(255), Predkontace VARCHAR(255))
AS
BEGIN
  IF ((Rok IS NULL OR Rok = 0) AND ID_Dotace_ IS NOT NULL) THEN
    SELECT EXTRACT(YEAR FROM Datum) FROM PU_DOTACE WHERE ID = :ID_Dotace_ INTO :Rok;
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  CD_ = TRIM(COALESCE(CD_, ''));
  Hledat = TRIM(COALESCE(Hledat, ''));
  Ucet_ = TRIM(COALESCE(Ucet_, ''));
  FOR SELECT l.ID, k.ID, k.ID_Agenda, a.DisplayName,
             IIF(k.ID_Agenda = 'POCATEK', 0, IIF(k.ID_Agenda = 'ZAVERKA', 2, 1)),
             l.Datum, k.CD, md.Ucet, d.Ucet, l.ID_Anal_MD, l.ID_Anal_D, l.Castka,
             COALESCE((SELECT SUM(dd.Castka) FROM PU_DENIK_DOTACE dd
                       WHERE dd.ID_Denik = l.ID AND (:ID_Dotace_ IS NULL OR dd.ID_Dotace = :ID_Dotace_)), 0),
             l.ID_Akce, ak.DisplayName, l.ID_Stredisko, s.DisplayName, l.Popis,
             (SELECT FIRST 1 p.DisplayName FROM PU_PREDKONTACE p
               WHERE p.ID_Agenda = k.ID_Agenda AND p.Ucet_MD = md.Ucet AND p.Ucet_D = d.Ucet AND p.Aktivni = 1)
      FROM PU_DOKLAD k
      JOIN PU_DENIK l ON l.ID_Doklad = k.ID
      JOIN PU_AGENDA a ON a.ID = k.ID_Agenda
      JOIN PU_OSNOVA md ON md.ID = l.ID_Anal_MD
      JOIN PU_OSNOVA d ON d.ID = l.ID_Anal_D
      LEFT JOIN AK_AKCE ak ON ak.ID = l.ID_Akce
      LEFT JOIN PU_STREDISKO s ON s.ID = l.ID_Stredisko
      WHERE k.ID_Rok = :Rok
        AND (:ID_Doklad_ IS NULL OR k.ID = :ID_Doklad_)
        AND (:CD_ = '' OR k.CD CONTAINING :CD_)
        AND (:Hledat = '' OR l.Popis CONTAINING :Hledat OR k.DisplayName CONTAINING :Hledat)
        AND (:Ucet_ = '' OR md.Ucet STARTING WITH :Ucet_ OR d.Ucet STARTING WITH :Ucet_)
        AND (:ID_Akce_ IS NULL OR (:ID_Akce_ = 0 AND l.ID_Akce IS NULL) OR l.ID_Akce = :ID_Akce_)
        AND (:ID_Stredisko_ IS NULL OR l.ID_Stredisko = :ID_Stredisko_)
        AND (:ID_Dotace_ IS NULL OR EXISTS (SELECT 1 FROM PU_DENIK_DOTACE x
                                           WHERE x.ID_Denik = l.ID AND x.ID_Dotace = :ID_Dotace_))
        AND (:Datum_Od IS NULL OR l.Datum >= :Datum_Od)
        AND (:Datum_Do IS NULL OR l.Datum <= :Datum_Do)
        AND (:Castka_ IS NULL OR l.Castka = :Castka_)
      INTO :ID, :ID_Doklad, :ID_Agenda, :Agenda, :Poradi, :Datum, :CD, :MD, :D, :ID_Anal_MD, :ID_Anal_D, :Castka,
           :CastkaDotace, :ID_Akce, :Akce, :ID_Stredisko, :Stredisko, :Popis, :Predkontace DO
    SUSPEND;
END^

/* The reports of the accounting forms window (one by ID, null = all). */
CREATE OR ALTER PROCEDURE PU_Formular_ALL (ID_ VARCHAR(50))
RETURNS (ID VARCHAR(50), DisplayName VARCHAR(100), popis VARCHAR(255), DATUM_TISK SMALLINT, DATUM_OD SMALLINT,
         DATUM_DO SMALLINT, UCET SMALLINT, UCET_PB SMALLINT, STREDISKO SMALLINT, AKCE SMALLINT)
AS
BEGIN
  FOR SELECT ID, DisplayName, Popis, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce
      FROM PU_FORMULAR WHERE :ID_ IS NULL OR ID = :ID_ ORDER BY Poradi
      INTO :ID, :DisplayName, :popis, :DATUM_TISK, :DATUM_OD, :DATUM_DO, :UCET, :UCET_PB, :STREDISKO, :AKCE DO
    SUSPEND;
END^

/* Accounts of the current year's chart with their opening state (the
   opening entries and the lines before Datum_Od: PS_MD, PS_D, Pocatek),
   their turnovers up to Datum_Do (Obrat_MD, Obrat_D) and closing state
   (Konec_MD, Konec_D, Konec); Pocatek and Konec are signed by the account's
   type. Closing entries are left out. Aktivni_ 1 or -1 gives the
   balance-sheet accounts of that type; Strana 'naklady' the costs,
   'vynosy' the revenues. Obraty = 1 lists the accounts with a turnover,
   0 every account with a state or a turnover. Ucet_ is a number the
   account starts with; event and centre filter the lines. */
CREATE OR ALTER PROCEDURE pu_formular_hlavni (Aktivni_ SMALLINT, Strana VARCHAR(20), Obraty SMALLINT, Ucet_ VARCHAR(50),
  ID_Akce_ INTEGER, ID_Stredisko_ INTEGER, Datum_Od DATE, Datum_Do DATE)
RETURNS (ID INTEGER, ID_Anal INTEGER, Ucet VARCHAR(6), SYNT VARCHAR(3), Anal VARCHAR(3), DisplayName VARCHAR(255),
         Aktivni SMALLINT, Druh VARCHAR(1), PS_MD NUMERIC(18,4), PS_D NUMERIC(18,4), Obrat_MD NUMERIC(18,4),
         Obrat_D NUMERIC(18,4), Konec_MD NUMERIC(18,4), Konec_D NUMERIC(18,4), Pocatek NUMERIC(18,4),
         Konec NUMERIC(18,4))
AS
DECLARE VARIABLE rok INTEGER;
BEGIN
  SELECT Rok FROM PU_ROK_AKTUALNI INTO :rok;
  Ucet_ = TRIM(COALESCE(Ucet_, ''));
  Strana = LOWER(TRIM(COALESCE(Strana, '')));
  FOR WITH x AS (
        SELECT l.ID_Anal_MD AS ID_Anal, l.Castka AS MD, CAST(0 AS NUMERIC(18,4)) AS D,
               IIF(k.ID_Agenda = 'POCATEK' OR l.Datum < :Datum_Od, 1, 0) AS PS
          FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
          WHERE k.ID_Rok = :rok AND k.ID_Agenda <> 'ZAVERKA'
            AND (:Datum_Do IS NULL OR l.Datum <= :Datum_Do)
            AND (:ID_Akce_ IS NULL OR (:ID_Akce_ = 0 AND l.ID_Akce IS NULL) OR l.ID_Akce = :ID_Akce_)
            AND (:ID_Stredisko_ IS NULL OR l.ID_Stredisko = :ID_Stredisko_)
        UNION ALL
        SELECT l.ID_Anal_D, CAST(0 AS NUMERIC(18,4)), l.Castka,
               IIF(k.ID_Agenda = 'POCATEK' OR l.Datum < :Datum_Od, 1, 0)
          FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
          WHERE k.ID_Rok = :rok AND k.ID_Agenda <> 'ZAVERKA'
            AND (:Datum_Do IS NULL OR l.Datum <= :Datum_Do)
            AND (:ID_Akce_ IS NULL OR (:ID_Akce_ = 0 AND l.ID_Akce IS NULL) OR l.ID_Akce = :ID_Akce_)
            AND (:ID_Stredisko_ IS NULL OR l.ID_Stredisko = :ID_Stredisko_)),
      y AS (
        SELECT ID_Anal, SUM(IIF(PS = 1, MD, 0)) AS PS_MD, SUM(IIF(PS = 1, D, 0)) AS PS_D,
               SUM(IIF(PS = 0, MD, 0)) AS OB_MD, SUM(IIF(PS = 0, D, 0)) AS OB_D
          FROM x GROUP BY ID_Anal)
      SELECT o.ID, o.Ucet, s.Synt, o.Anal, o.DisplayName, o.Aktivni, s.Druh,
             COALESCE(y.PS_MD, 0), COALESCE(y.PS_D, 0), COALESCE(y.OB_MD, 0), COALESCE(y.OB_D, 0)
      FROM PU_OSNOVA o
      JOIN PU_SYNT s ON s.ID = o.ID_Synt
      LEFT JOIN y ON y.ID_Anal = o.ID
      WHERE o.ID_Rok = :rok
        AND (:Ucet_ = '' OR o.Ucet STARTING WITH :Ucet_)
        AND (:Aktivni_ IS NULL OR (o.Aktivni = :Aktivni_ AND s.Druh IN ('A', 'P')))
        AND (:Strana = '' OR (:Strana = 'naklady' AND s.Druh = 'N') OR (:Strana = 'vynosy' AND s.Druh = 'V'))
      ORDER BY o.Ucet
      INTO :ID, :Ucet, :SYNT, :Anal, :DisplayName, :Aktivni, :Druh, :PS_MD, :PS_D, :Obrat_MD, :Obrat_D DO
  BEGIN
    ID_Anal = ID;
    Konec_MD = PS_MD + Obrat_MD;
    Konec_D = PS_D + Obrat_D;
    Pocatek = Aktivni * (PS_MD - PS_D);
    Konec = Aktivni * (Konec_MD - Konec_D);
    IF ((Obraty = 1 AND (Obrat_MD <> 0 OR Obrat_D <> 0))
        OR (COALESCE(Obraty, 0) <> 1 AND (PS_MD <> 0 OR PS_D <> 0 OR Obrat_MD <> 0 OR Obrat_D <> 0))) THEN
      SUSPEND;
  END
END^

/* The synthetic accounts of the current year's chart with the sums of
   their accounts (master rows of the general ledger). */
CREATE OR ALTER PROCEDURE pu_formular_synt
RETURNS (SYNT VARCHAR(3), DisplayName VARCHAR(255), Druh VARCHAR(1), Pocatek NUMERIC(18,4), Obrat_MD NUMERIC(18,4),
         Obrat_D NUMERIC(18,4), Konec NUMERIC(18,4))
AS
BEGIN
  FOR SELECT h.SYNT, s.DisplayName, s.Druh, SUM(h.Pocatek), SUM(h.Obrat_MD), SUM(h.Obrat_D), SUM(h.Konec)
      FROM pu_formular_hlavni(NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL) h
      JOIN PU_SYNT s ON s.Synt = h.SYNT
      GROUP BY h.SYNT, s.DisplayName, s.Druh
      ORDER BY h.SYNT
      INTO :SYNT, :DisplayName, :Druh, :Pocatek, :Obrat_MD, :Obrat_D, :Konec DO
    SUSPEND;
END^

/* Movements of the books in the current year: one row per journal line
   and book (ID = the book), with the amount received (Prijem, the book's
   account on the debit side) or paid (Vydaj). */
CREATE OR ALTER PROCEDURE pu_formular_ucty (ID_Akce_ INTEGER, ID_Stredisko_ INTEGER)
RETURNS (ID INTEGER, ID_Denik INTEGER, Datum DATE, CD VARCHAR(100), Popis VARCHAR(255), Protiucet VARCHAR(6),
         Prijem NUMERIC(18,4), Vydaj NUMERIC(18,4), ID_Agenda VARCHAR(10))
AS
DECLARE VARIABLE rok INTEGER;
BEGIN
  SELECT Rok FROM PU_ROK_AKTUALNI INTO :rok;
  FOR SELECT x.ID, x.ID_Denik, x.Datum, x.CD, x.Popis, x.Protiucet, x.Prijem, x.Vydaj, x.ID_Agenda FROM (
        SELECT b.ID AS ID, l.ID AS ID_Denik, l.Datum AS Datum, k.CD AS CD, l.Popis AS Popis, d.Ucet AS Protiucet,
               l.Castka AS Prijem, CAST(0 AS NUMERIC(18,4)) AS Vydaj, k.ID_Agenda AS ID_Agenda, l.ID_Akce AS ID_Akce,
               l.ID_Stredisko AS ID_Stredisko
          FROM PU_UCET b
          JOIN PU_OSNOVA o ON o.ID_Rok = :rok
            AND o.Ucet = COALESCE((SELECT r.Ucet FROM PU_UCET_ROK r WHERE r.ID_Ucet = b.ID AND r.ID_Rok = :rok), b.Ucet)
          JOIN PU_DENIK l ON l.ID_Anal_MD = o.ID
          JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
          JOIN PU_OSNOVA d ON d.ID = l.ID_Anal_D
          WHERE k.ID_Agenda <> 'ZAVERKA'
        UNION ALL
        SELECT b.ID, l.ID, l.Datum, k.CD, l.Popis, md.Ucet, CAST(0 AS NUMERIC(18,4)), l.Castka, k.ID_Agenda,
               l.ID_Akce, l.ID_Stredisko
          FROM PU_UCET b
          JOIN PU_OSNOVA o ON o.ID_Rok = :rok
            AND o.Ucet = COALESCE((SELECT r.Ucet FROM PU_UCET_ROK r WHERE r.ID_Ucet = b.ID AND r.ID_Rok = :rok), b.Ucet)
          JOIN PU_DENIK l ON l.ID_Anal_D = o.ID
          JOIN PU_DOKLAD k ON k.ID = l.ID_Doklad
          JOIN PU_OSNOVA md ON md.ID = l.ID_Anal_MD
          WHERE k.ID_Agenda <> 'ZAVERKA') x
      WHERE (:ID_Akce_ IS NULL OR (:ID_Akce_ = 0 AND x.ID_Akce IS NULL) OR x.ID_Akce = :ID_Akce_)
        AND (:ID_Stredisko_ IS NULL OR x.ID_Stredisko = :ID_Stredisko_)
      ORDER BY x.ID, x.Datum, x.ID_Denik
      INTO :ID, :ID_Denik, :Datum, :CD, :Popis, :Protiucet, :Prijem, :Vydaj, :ID_Agenda DO
    SUSPEND;
END^

/* The lines of each account of the current year (detail of the analytic
   general ledger): one row per line and side, ID_Anal the account, the
   amount in Castka_MD or Castka_D, Protiucet the other side. */
CREATE OR ALTER PROCEDURE pu_formular_denik (Ucet_ VARCHAR(50), ID_Akce_ INTEGER, ID_Stredisko_ INTEGER,
  Datum_Od DATE, Datum_Do DATE)
RETURNS (ID_Anal INTEGER, Ucet VARCHAR(6), ID_Denik INTEGER, Datum DATE, CD VARCHAR(100), Popis VARCHAR(255),
         Protiucet VARCHAR(6), Castka_MD NUMERIC(18,4), Castka_D NUMERIC(18,4), ID_Agenda VARCHAR(10))
AS
DECLARE VARIABLE rok INTEGER;
BEGIN
  SELECT Rok FROM PU_ROK_AKTUALNI INTO :rok;
  Ucet_ = TRIM(COALESCE(Ucet_, ''));
  FOR SELECT x.ID_Anal, x.Ucet, x.ID_Denik, x.Datum, x.CD, x.Popis, x.Protiucet, x.MD, x.D, x.ID_Agenda FROM (
        SELECT md.ID AS ID_Anal, md.Ucet AS Ucet, l.ID AS ID_Denik, l.Datum AS Datum, k.CD AS CD, l.Popis AS Popis,
               d.Ucet AS Protiucet, l.Castka AS MD, CAST(0 AS NUMERIC(18,4)) AS D, k.ID_Agenda AS ID_Agenda,
               l.ID_Akce AS ID_Akce, l.ID_Stredisko AS ID_Stredisko
          FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
          JOIN PU_OSNOVA md ON md.ID = l.ID_Anal_MD JOIN PU_OSNOVA d ON d.ID = l.ID_Anal_D
          WHERE k.ID_Rok = :rok AND k.ID_Agenda <> 'ZAVERKA'
        UNION ALL
        SELECT d.ID, d.Ucet, l.ID, l.Datum, k.CD, l.Popis, md.Ucet, CAST(0 AS NUMERIC(18,4)), l.Castka, k.ID_Agenda,
               l.ID_Akce, l.ID_Stredisko
          FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
          JOIN PU_OSNOVA md ON md.ID = l.ID_Anal_MD JOIN PU_OSNOVA d ON d.ID = l.ID_Anal_D
          WHERE k.ID_Rok = :rok AND k.ID_Agenda <> 'ZAVERKA') x
      WHERE (:Ucet_ = '' OR x.Ucet STARTING WITH :Ucet_)
        AND (:ID_Akce_ IS NULL OR (:ID_Akce_ = 0 AND x.ID_Akce IS NULL) OR x.ID_Akce = :ID_Akce_)
        AND (:ID_Stredisko_ IS NULL OR x.ID_Stredisko = :ID_Stredisko_)
        AND (:Datum_Od IS NULL OR x.Datum >= :Datum_Od)
        AND (:Datum_Do IS NULL OR x.Datum <= :Datum_Do)
      ORDER BY x.Ucet, x.Datum, x.ID_Denik
      INTO :ID_Anal, :Ucet, :ID_Denik, :Datum, :CD, :Popis, :Protiucet, :Castka_MD, :Castka_D, :ID_Agenda DO
    SUSPEND;
END^

/* Monthly debit and credit sums of each account of the current year (the
   summary general ledger); Mesic 0 holds the opening entries. */
CREATE OR ALTER PROCEDURE pu_formular_hlavnikniha (Ucet_ VARCHAR(50), ID_Akce_ INTEGER, ID_Stredisko_ INTEGER)
RETURNS (ID_Anal INTEGER, Ucet VARCHAR(6), Mesic SMALLINT, Castka_MD NUMERIC(18,4), Castka_D NUMERIC(18,4))
AS
BEGIN
  FOR SELECT ID_Anal, Ucet, IIF(ID_Agenda = 'POCATEK', 0, EXTRACT(MONTH FROM Datum)), SUM(Castka_MD), SUM(Castka_D)
      FROM pu_formular_denik(:Ucet_, :ID_Akce_, :ID_Stredisko_, NULL, NULL)
      GROUP BY 1, 2, 3
      ORDER BY 2, 3
      INTO :ID_Anal, :Ucet, :Mesic, :Castka_MD, :Castka_D DO
    SUSPEND;
END^

/* The rows a statement row adds up, from its sum formula ("1+6",
   "15-9+8"): a row without a formula stands for itself. */
CREATE OR ALTER PROCEDURE PU_VYKAZ_ROZVIN (Vykaz VARCHAR(1), Radek SMALLINT, Znamenko SMALLINT)
RETURNS (Radek_List SMALLINT, Znamenko_List SMALLINT)
AS
DECLARE VARIABLE vzorec VARCHAR(100);
DECLARE VARIABLE i INTEGER;
DECLARE VARIABLE c CHAR(1);
DECLARE VARIABLE cislo VARCHAR(10);
DECLARE VARIABLE znak SMALLINT;
BEGIN
  vzorec = NULL;
  SELECT TRIM(COALESCE(Vzorec, '')) FROM PU_VYKAZ_RADEK WHERE Vykaz = :Vykaz AND Radek = :Radek INTO :vzorec;
  IF (vzorec IS NULL OR vzorec = '') THEN
  BEGIN
    Radek_List = Radek;
    Znamenko_List = Znamenko;
    SUSPEND;
    EXIT;
  END
  vzorec = vzorec || '+';
  i = 1;
  cislo = '';
  znak = 1;
  WHILE (i <= CHAR_LENGTH(vzorec)) DO
  BEGIN
    c = SUBSTRING(vzorec FROM i FOR 1);
    IF (c IN ('+', '-')) THEN
    BEGIN
      IF (cislo <> '') THEN
        FOR SELECT Radek_List, Znamenko_List FROM PU_VYKAZ_ROZVIN(:Vykaz, CAST(:cislo AS SMALLINT), :Znamenko * :znak)
            INTO :Radek_List, :Znamenko_List DO
          SUSPEND;
      cislo = '';
      znak = IIF(c = '-', -1, 1);
    END
    ELSE IF (c BETWEEN '0' AND '9') THEN
      cislo = cislo || c;
    i = i + 1;
  END
END^

/* Fills PU_VYKAZ_SLOZENI from the formulas of the statement rows. */
CREATE OR ALTER PROCEDURE PU_VYKAZ_SESTAV
AS
DECLARE VARIABLE vykaz VARCHAR(1);
DECLARE VARIABLE radek SMALLINT;
BEGIN
  DELETE FROM PU_VYKAZ_SLOZENI;
  FOR SELECT Vykaz, Radek FROM PU_VYKAZ_RADEK INTO :vykaz, :radek DO
    INSERT INTO PU_VYKAZ_SLOZENI (Vykaz, Radek, Radek_List, Znamenko)
      SELECT :vykaz, :radek, Radek_List, SUM(Znamenko_List) FROM PU_VYKAZ_ROZVIN(:vykaz, :radek, 1)
      GROUP BY Radek_List;
END^

/* Per account of a year, debit minus credit of the opening entries (PS)
   and of every line but the closing entries (K). */
CREATE OR ALTER PROCEDURE PU_ROK_STAVY (Rok INTEGER)
RETURNS (ID_Anal INTEGER, PS NUMERIC(18,4), K NUMERIC(18,4))
AS
BEGIN
  FOR SELECT x.ID_Anal, SUM(x.P), SUM(x.K) FROM (
        SELECT l.ID_Anal_MD AS ID_Anal, l.Castka AS K, IIF(k.ID_Agenda = 'POCATEK', l.Castka, 0) AS P
          FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
          WHERE k.ID_Rok = :Rok AND k.ID_Agenda <> 'ZAVERKA'
        UNION ALL
        SELECT l.ID_Anal_D, -l.Castka, IIF(k.ID_Agenda = 'POCATEK', -l.Castka, 0)
          FROM PU_DOKLAD k JOIN PU_DENIK l ON l.ID_Doklad = k.ID
          WHERE k.ID_Rok = :Rok AND k.ID_Agenda <> 'ZAVERKA') x
      GROUP BY x.ID_Anal
      INTO :ID_Anal, :PS, :K DO
    SUSPEND;
END^

/* The official abbreviated balance sheet of a year (null = current): every
   row with its number, mark, label and side, the state at the first day
   (the opening entries) and at the last day of the year (every line but
   the closing entries). A synthetic account counts in its row, or in its
   opposite row when its balance lies on the other side; the year's result
   counts in the row marked for it. The year's lines are read once. */
CREATE OR ALTER PROCEDURE PU_FORMULAR_OFICIAL_ROZVAHA (Rok INTEGER)
RETURNS (Radek SMALLINT, Oznaceni VARCHAR(10), DisplayName VARCHAR(255), Strana VARCHAR(1), Uroven SMALLINT,
         Stav_Pocatek NUMERIC(18,4), Stav_Konec NUMERIC(18,4), Rok_Vykazu INTEGER)
AS
DECLARE VARIABLE druh VARCHAR(1);
DECLARE VARIABLE r SMALLINT;
DECLARE VARIABLE opacny SMALLINT;
DECLARE VARIABLE p NUMERIC(18,4);
DECLARE VARIABLE k NUMERIC(18,4);
DECLARE VARIABLE vysledek SMALLINT;
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  Rok_Vykazu = Rok;
  SELECT FIRST 1 Radek FROM PU_VYKAZ_RADEK WHERE Vykaz = 'R' AND Vysledek = 1 INTO :vysledek;
  DELETE FROM PU_VYKAZ_HODNOTA;
  FOR SELECT s.Druh, s.Radek, s.Radek_Opacny, SUM(z.PS), SUM(z.K)
      FROM PU_ROK_STAVY(:Rok) z
      JOIN PU_OSNOVA o ON o.ID = z.ID_Anal
      JOIN PU_SYNT s ON s.ID = o.ID_Synt
      GROUP BY s.ID, s.Druh, s.Radek, s.Radek_Opacny
      INTO :druh, :r, :opacny, :p, :k DO
  BEGIN
    IF (druh IN ('A', 'P') AND r IS NOT NULL) THEN
    BEGIN
      INSERT INTO PU_VYKAZ_HODNOTA (Radek, P, K) VALUES (IIF(:p < 0 AND :opacny IS NOT NULL, :opacny, :r), :p, 0);
      INSERT INTO PU_VYKAZ_HODNOTA (Radek, P, K) VALUES (IIF(:k < 0 AND :opacny IS NOT NULL, :opacny, :r), 0, :k);
    END
    ELSE IF (druh IN ('N', 'V') AND vysledek IS NOT NULL) THEN
      INSERT INTO PU_VYKAZ_HODNOTA (Radek, P, K) VALUES (:vysledek, :p, :k);
  END
  /* debit amounts become the row's own side: assets debit, liabilities credit */
  FOR SELECT r.Radek, r.Oznaceni, r.DisplayName, r.Strana, r.Uroven,
             COALESCE(SUM(c.Znamenko * IIF(lr.Strana = 'A', h.P, -h.P)), 0),
             COALESCE(SUM(c.Znamenko * IIF(lr.Strana = 'A', h.K, -h.K)), 0)
      FROM PU_VYKAZ_RADEK r
      JOIN PU_VYKAZ_SLOZENI c ON c.Vykaz = r.Vykaz AND c.Radek = r.Radek
      JOIN PU_VYKAZ_RADEK lr ON lr.Vykaz = r.Vykaz AND lr.Radek = c.Radek_List
      LEFT JOIN PU_VYKAZ_HODNOTA h ON h.Radek = c.Radek_List
      WHERE r.Vykaz = 'R'
      GROUP BY r.Radek, r.Oznaceni, r.DisplayName, r.Strana, r.Uroven
      ORDER BY r.Radek
      INTO :Radek, :Oznaceni, :DisplayName, :Strana, :Uroven, :Stav_Pocatek, :Stav_Konec DO
    SUSPEND;
  DELETE FROM PU_VYKAZ_HODNOTA;
END^

/* The official abbreviated profit and loss statement of a year (null =
   current): every row with its number, mark, label and side, the amounts
   of the main activity (Hlavni), the economic activity (Hospodarska, not
   kept apart: 0) and in total (Celkem); closing entries left out. */
CREATE OR ALTER PROCEDURE PU_FORMULAR_OFICIAL_ZISKAZTRATA (Rok INTEGER)
RETURNS (Radek SMALLINT, Oznaceni VARCHAR(10), DisplayName VARCHAR(255), Strana VARCHAR(1), Uroven SMALLINT,
         Hlavni NUMERIC(18,4), Hospodarska NUMERIC(18,4), Celkem NUMERIC(18,4), Rok_Vykazu INTEGER)
AS
DECLARE VARIABLE r SMALLINT;
DECLARE VARIABLE k NUMERIC(18,4);
BEGIN
  IF (Rok IS NULL OR Rok = 0) THEN
    SELECT Rok FROM PU_ROK_AKTUALNI INTO :Rok;
  Rok_Vykazu = Rok;
  Hospodarska = 0;
  DELETE FROM PU_VYKAZ_HODNOTA;
  FOR SELECT s.Radek, SUM(z.K)
      FROM PU_ROK_STAVY(:Rok) z
      JOIN PU_OSNOVA o ON o.ID = z.ID_Anal
      JOIN PU_SYNT s ON s.ID = o.ID_Synt
      WHERE s.Druh IN ('N', 'V') AND s.Radek IS NOT NULL
      GROUP BY s.Radek
      INTO :r, :k DO
    INSERT INTO PU_VYKAZ_HODNOTA (Radek, P, K) VALUES (:r, 0, :k);
  /* debit amounts become the row's own side: costs debit, revenues credit */
  FOR SELECT r.Radek, r.Oznaceni, r.DisplayName, r.Strana, r.Uroven,
             COALESCE(SUM(c.Znamenko * IIF(lr.Strana = 'N', h.K, -h.K)), 0)
      FROM PU_VYKAZ_RADEK r
      JOIN PU_VYKAZ_SLOZENI c ON c.Vykaz = r.Vykaz AND c.Radek = r.Radek
      JOIN PU_VYKAZ_RADEK lr ON lr.Vykaz = r.Vykaz AND lr.Radek = c.Radek_List
      LEFT JOIN PU_VYKAZ_HODNOTA h ON h.Radek = c.Radek_List
      WHERE r.Vykaz = 'Z'
      GROUP BY r.Radek, r.Oznaceni, r.DisplayName, r.Strana, r.Uroven
      ORDER BY r.Radek
      INTO :Radek, :Oznaceni, :DisplayName, :Strana, :Uroven, :Celkem DO
  BEGIN
    Hlavni = Celkem;
    SUSPEND;
  END
  DELETE FROM PU_VYKAZ_HODNOTA;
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

/* The rows of the official abbreviated balance sheet (R) and profit and loss
   statement (Z) for non-profit entities: number, mark, label, side, sum formula;
   Vysledek marks the row that holds the year's result. */
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 1, 'A.', 'Dlouhodobý majetek celkem', 'A', '2+3+4+5', 0, 0);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 2, 'A.I.', 'Dlouhodobý nehmotný majetek celkem', 'A', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 3, 'A.II.', 'Dlouhodobý hmotný majetek celkem', 'A', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 4, 'A.III.', 'Dlouhodobý finanční majetek celkem', 'A', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 5, 'A.IV.', 'Oprávky k dlouhodobému majetku celkem', 'A', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 6, 'B.', 'Krátkodobý majetek celkem', 'A', '7+8+9+10', 0, 0);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 7, 'B.I.', 'Zásoby celkem', 'A', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 8, 'B.II.', 'Pohledávky celkem', 'A', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 9, 'B.III.', 'Krátkodobý finanční majetek celkem', 'A', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 10, 'B.IV.', 'Jiná aktiva celkem', 'A', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 11, '', 'AKTIVA CELKEM', 'A', '1+6', 0, 0);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 12, 'A.', 'Vlastní zdroje celkem', 'P', '13+14', 0, 0);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 13, 'A.I.', 'Jmění celkem', 'P', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 14, 'A.II.', 'Výsledek hospodaření celkem', 'P', NULL, 1, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 15, 'B.', 'Cizí zdroje celkem', 'P', '16+17+18+19', 0, 0);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 16, 'B.I.', 'Rezervy celkem', 'P', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 17, 'B.II.', 'Dlouhodobé závazky celkem', 'P', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 18, 'B.III.', 'Krátkodobé závazky celkem', 'P', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 19, 'B.IV.', 'Jiná pasiva celkem', 'P', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('R', 20, '', 'PASIVA CELKEM', 'P', '12+15', 0, 0);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 1, 'A.I.', 'Spotřebované nákupy a nakupované služby', 'N', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 2, 'A.II.', 'Změna stavu zásob vlastní činnosti a aktivace', 'N', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 3, 'A.III.', 'Osobní náklady', 'N', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 4, 'A.IV.', 'Daně a poplatky', 'N', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 5, 'A.V.', 'Ostatní náklady', 'N', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 6, 'A.VI.', 'Odpisy, prodaný majetek, tvorba a použití rezerv a opravných položek', 'N', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 7, 'A.VII.', 'Poskytnuté příspěvky', 'N', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 8, 'A.VIII.', 'Daň z příjmů', 'N', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 9, 'A.', 'Náklady celkem', 'N', '1+2+3+4+5+6+7+8', 0, 0);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 10, 'B.I.', 'Provozní dotace', 'V', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 11, 'B.II.', 'Přijaté příspěvky', 'V', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 12, 'B.III.', 'Tržby za vlastní výkony a za zboží', 'V', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 13, 'B.IV.', 'Ostatní výnosy', 'V', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 14, 'B.V.', 'Tržby z prodeje majetku', 'V', NULL, 0, 1);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 15, 'B.', 'Výnosy celkem', 'V', '10+11+12+13+14', 0, 0);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 16, 'C.', 'Výsledek hospodaření před zdaněním', 'X', '15-9+8', 0, 0);
INSERT INTO PU_VYKAZ_RADEK (Vykaz, Radek, Oznaceni, DisplayName, Strana, Vzorec, Vysledek, Uroven) VALUES ('Z', 17, 'D.', 'Výsledek hospodaření po zdanění', 'X', '16-8', 0, 0);
EXECUTE PROCEDURE PU_VYKAZ_SESTAV;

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

/* The reports of the accounting forms window and the inputs each uses. */
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik', 'Účetní deník', 'Řádky účetního deníku podle filtru.', 1, 1, 1, 1, 1, 0, 1, 1);
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik_ObratovaPredvaha', 'Obratová předvaha', 'Počáteční stavy, obraty a konečné stavy účtů.', 2, 1, 1, 1, 1, 0, 1, 1);
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik_ObratyUctu', 'Obraty účtů', 'Obraty účtů za zvolené období.', 3, 1, 1, 1, 1, 0, 1, 1);
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik_Rozvaha', 'Rozvaha', 'Zůstatky aktivních a pasivních účtů.', 4, 1, 1, 1, 1, 0, 1, 1);
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik_Vysledovka', 'Výsledovka', 'Náklady a výnosy a výsledek hospodaření.', 5, 1, 1, 1, 1, 0, 1, 1);
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik_Rozvaha_Oficial', 'Rozvaha ve zkráceném rozsahu', 'Rozvaha pro nevýdělečné organizace ve zkráceném rozsahu za celý rok.', 6, 1, 0, 0, 0, 0, 0, 0);
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik_ZiskAZtraty_Oficial', 'Výkaz zisku a ztráty ve zkráceném rozsahu', 'Výkaz zisku a ztráty pro nevýdělečné organizace ve zkráceném rozsahu za celý rok.', 7, 1, 0, 0, 0, 0, 0, 0);
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik_Ucty', 'Pokladny a bankovní účty', 'Pohyby pokladen a bankovních účtů.', 8, 1, 0, 0, 0, 1, 1, 1);
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik_HlavniKniha', 'Hlavní kniha', 'Syntetické účty s jejich analytickými účty.', 9, 1, 1, 1, 1, 0, 1, 1);
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik_HlavniKnihaAnal', 'Hlavní kniha s pohyby', 'Účty s jednotlivými řádky deníku.', 10, 1, 1, 1, 1, 0, 1, 1);
INSERT INTO PU_FORMULAR (ID, DisplayName, Popis, Poradi, Datum_Tisk, Datum_Od, Datum_Do, Ucet, Ucet_PB, Stredisko, Akce) VALUES ('frmDenik_HlavniKnihaSuma', 'Hlavní kniha po měsících', 'Účty s měsíčními obraty.', 11, 1, 0, 0, 1, 0, 1, 1);

INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('PU_STREDISKO', 'Střediska', 1, 1);
INSERT INTO OD_CISELNIK (ID, DisplayName, Aktivni, System) VALUES ('PU_VYDANI', 'Druhy vydání', 1, 1);

/* Kinds of expense an account may name; the event budget sums by them. */
INSERT INTO PU_VYDANI (DisplayName, Aktivni, System) VALUES ('Materiál a vybavení', 1, 1);
INSERT INTO PU_VYDANI (DisplayName, Aktivni, System) VALUES ('Nájem sportovišť a prostor', 1, 1);
INSERT INTO PU_VYDANI (DisplayName, Aktivni, System) VALUES ('Doprava a cestovné', 1, 1);
INSERT INTO PU_VYDANI (DisplayName, Aktivni, System) VALUES ('Ubytování a strava', 1, 1);
INSERT INTO PU_VYDANI (DisplayName, Aktivni, System) VALUES ('Služby', 1, 1);
INSERT INTO PU_VYDANI (DisplayName, Aktivni, System) VALUES ('Mzdy a odměny', 1, 1);
INSERT INTO PU_VYDANI (DisplayName, Aktivni, System) VALUES ('Ostatní', 1, 1);
