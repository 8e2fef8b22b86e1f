/* The accounting reports of the bookkeeping: the system templates of the
   accounting forms window, the journal, the state of the bookkeeping and
   the trial balance window. */

INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik', 'Účetní deník');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik', 'Účetní deník', 'ZUNO', 'Řádky účetního deníku se součtem.', 'pu_form_denik.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik_ObratovaPredvaha', 'Obratová předvaha');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik_ObratovaPredvaha', 'Obratová předvaha', 'ZUNO', 'Počáteční stavy, obraty a konečné stavy všech účtů.', 'pu_form_predvaha.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik_ObratyUctu', 'Obraty účtů');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik_ObratyUctu', 'Obraty účtů', 'ZUNO', 'Účty s obratem za období.', 'pu_form_obraty.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik_Rozvaha', 'Rozvaha');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik_Rozvaha', 'Rozvaha', 'ZUNO', 'Aktiva a pasiva po účtech.', 'pu_form_rozvaha.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik_Vysledovka', 'Výsledovka');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik_Vysledovka', 'Výsledovka', 'ZUNO', 'Náklady, výnosy a výsledek hospodaření.', 'pu_form_vysledovka.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik_Rozvaha_Oficial', 'Rozvaha ve zkráceném rozsahu');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik_Rozvaha_Oficial', 'Rozvaha ve zkráceném rozsahu', 'ZUNO', 'Úřední tvar rozvahy pro nevýdělečné organizace.', 'pu_form_rozvaha_oficial.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik_ZiskAZtraty_Oficial', 'Výkaz zisku a ztráty ve zkráceném rozsahu');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik_ZiskAZtraty_Oficial', 'Výkaz zisku a ztráty ve zkráceném rozsahu', 'ZUNO', 'Úřední tvar výkazu zisku a ztráty pro nevýdělečné organizace.', 'pu_form_vzz_oficial.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik_Ucty', 'Pokladny a bankovní účty');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik_Ucty', 'Pokladny a bankovní účty', 'ZUNO', 'Pohyby a zůstatky pokladen a bankovních účtů.', 'pu_form_ucty.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik_HlavniKniha', 'Hlavní kniha');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik_HlavniKniha', 'Hlavní kniha', 'ZUNO', 'Syntetické účty s analytickými.', 'pu_form_hlavni_kniha.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik_HlavniKnihaAnal', 'Hlavní kniha s pohyby');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik_HlavniKnihaAnal', 'Hlavní kniha s pohyby', 'ZUNO', 'Účty s řádky deníku.', 'pu_form_hlavni_kniha_pohyby.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDenik_HlavniKnihaSuma', 'Hlavní kniha po měsících');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDenik_HlavniKnihaSuma', 'Hlavní kniha po měsících', 'ZUNO', 'Účty s měsíčními obraty.', 'pu_form_hlavni_kniha_mesice.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmStavPU', 'Stav účetnictví');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmStavPU', 'Stav účetnictví', 'ZUNO', 'Sledované účty s příjmy, výdaji a zůstatkem.', 'pu_stav.zrs', 1);

INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmPredvaha', 'Obratová předvaha (okno)');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmPredvaha', 'Obratová předvaha', 'ZUNO', 'Účty tak, jak je ukazuje okno: počáteční stav, obraty a konečný stav se součty.', 'pu_predvaha.zrs', 1);

INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmUctovaOsnova', 'Účtová osnova');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmUctovaOsnova', 'Účtová osnova', 'ZUNO', 'Účty roku s druhem, typem a řádkem výkazu.', 'pu_osnova.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmPredkontace', 'Předkontace');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmPredkontace', 'Předkontace', 'ZUNO', 'Předkontace podle agend s účty MD a D.', 'pu_predkontace.zrs', 1);

SET TERM ^ ;
/* The number the series would give its next document (nothing is taken):
   an issued invoice proposes its variable symbol from it. Null for a series
   that does not exist. */
CREATE OR ALTER PROCEDURE PU_RADA_DALSI_CD (ID_Rada INTEGER)
RETURNS (CD VARCHAR(100))
AS
BEGIN
  CD = NULL;
  SELECT PU_CD(Format, Cislo + 1, ID_Rok) FROM PU_RADA WHERE ID = :ID_Rada INTO :CD;
  SUSPEND;
END^
SET TERM ; ^
