/* The tax records' system reports; the templates are in data/report.
     frmMainDanovaEvidence  the money journal of a year with its opening and
                            closing balances (data sets PenezniDenik, Prevod)
     frmDoklad              a document with its rows (Doklad, Radky, VybranyRadek)
     frmUcetnictvi          the journal's rows as filtered (Ucetnictvi, Ucty) */

INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmMainDanovaEvidence', 'Peněžní deník');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmMainDanovaEvidence', 'Peněžní deník', 'ZUNO', 'Řádky roku s počátečním a konečným stavem pokladny a účtu.', 'pd_penezni_denik.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmDoklad', 'Doklad daňové evidence');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmDoklad', 'Doklad', 'ZUNO', 'Doklad s jeho řádkami a místem pro podpisy.', 'pd_doklad.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmUcetnictvi', 'Daňová evidence');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmUcetnictvi', 'Vybrané řádky', 'ZUNO', 'Zobrazené řádky daňové evidence se součty a zůstatky.', 'pd_radky.zrs', 1);
