/* The system reports of the travel compensation: one template for each
   window that prints (the trip, the settlements, the travel order with its
   settlement, the contract, the log book, the vehicle and the lists). */

INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmCestaDetail', 'Cesta');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmVyuctovaniDetail_PRIKAZ', 'Vyúčtování cestovního příkazu');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmVyuctovaniDetail_JIZDA', 'Vyúčtování knihy jízd');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmPrikazDetail', 'Cestovní příkaz');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmPrikaz', 'Cestovní příkazy');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmSmlouvyDetail', 'Smlouva o cest. náhradách');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmSmlouvy', 'Smlouvy');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmJizdaDetail', 'Kniha jízd');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmJizda', 'Knihy jízd');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmAutoDetail', 'Vozidlo');
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmAuto', 'Evidence vozidel');

INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmCestaDetail', 'Cesta', 'ZUNO', 'Údaje jedné cesty.', 'ce_cesta.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmVyuctovaniDetail_PRIKAZ', 'Vyúčtování pracovní cesty', 'ZUNO', 'Parametry náhrad, rozpis cest a částky k výplatě.', 'ce_vyuctovani_prikaz.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmVyuctovaniDetail_JIZDA', 'Vyúčtování knihy jízd', 'ZUNO', 'Parametry náhrad, rozpis jízd a částky k výplatě.', 'ce_vyuctovani_jizda.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmPrikazDetail', 'Cestovní příkaz s vyúčtováním', 'ZUNO', 'Příkaz k pracovní cestě a její vyúčtování s podpisy.', 'ce_prikaz.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmPrikaz', 'Seznam cestovních příkazů', 'ZUNO', 'Zobrazené cestovní příkazy.', 'ce_prikazy_seznam.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmSmlouvyDetail', 'Smlouva o cestovních náhradách', 'ZUNO', 'Smlouva s celým textem a podpisy.', 'ce_smlouva.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmSmlouvy', 'Seznam smluv', 'ZUNO', 'Zobrazené smlouvy.', 'ce_smlouvy_seznam.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmJizdaDetail', 'Kniha jízd', 'ZUNO', 'Jízdy vozidlem s celkovou vzdáleností.', 'ce_kniha_jizd.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmJizda', 'Seznam knih jízd', 'ZUNO', 'Zobrazené knihy jízd.', 'ce_knihy_jizd_seznam.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmAutoDetail', 'Karta vozidla', 'ZUNO', 'Údaje vozidla.', 'ce_vozidlo.zrs', 1);
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmAuto', 'Seznam vozidel', 'ZUNO', 'Zobrazená vozidla.', 'ce_vozidla_seznam.zrs', 1);
