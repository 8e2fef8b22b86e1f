/* The bookkeeping's system reports; the templates are in data/report. Each
   document window and list prints into its own group:
     POKLADNAP_Detail, POKLADNAV_Detail  a cash receipt / expense (Pokladna, Kontakt, Polozky, Ucet)
     BANKAP_Detail, BANKAV_Detail        a bank document (BankovniDoklad, Kontakt, Polozky, Ucet, Vypis)
     FAV_Detail, FAP_Detail              an invoice (Faktura, Kontakt, Polozky, Ucet, Platba: the way of
                                         payment, the amount left and the issued invoice's payment code)
     frmIntDokladDetail                  an internal document (InterniDoklad, Polozky)
     frmPokladna, frmBanka               the cash and bank documents shown (Pokladna, Banka)
     frmFA_FAV, frmFA_FAP                the invoices shown (FAV, FAP)
     frmIntDoklad                        the internal documents shown (IntDoklad) */

INSERT INTO OD_Formular (ID, DisplayName) VALUES ('POKLADNAP_Detail', 'Pokladní doklad - příjem');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('POKLADNAP_Detail', 'Příjmový pokladní doklad', 'ZUNO', 'Doklad s partnerem, řádkami, účty a místem pro podpisy.', 'pu_pokladni_doklad_prijem.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('POKLADNAV_Detail', 'Pokladní doklad - výdaj');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('POKLADNAV_Detail', 'Výdajový pokladní doklad', 'ZUNO', 'Doklad s příjemcem, řádkami, účty a místem pro podpisy.', 'pu_pokladni_doklad_vydej.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('BANKAP_Detail', 'Bankovní doklad - příjem');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('BANKAP_Detail', 'Bankovní doklad - příjem', 'ZUNO', 'Doklad s účtem, výpisem, partnerem a řádkami.', 'pu_bankovni_doklad_prijem.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('BANKAV_Detail', 'Bankovní doklad - výdaj');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('BANKAV_Detail', 'Bankovní doklad - výdaj', 'ZUNO', 'Doklad s účtem, výpisem, partnerem a řádkami.', 'pu_bankovni_doklad_vydej.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('FAV_Detail', 'Vydaná faktura');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('FAV_Detail', 'Faktura', 'ZUNO', 'Faktura odběrateli s řádkami, platebními údaji a QR kódem pro platbu.', 'pu_faktura_vydana.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('FAP_Detail', 'Přijatá faktura');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('FAP_Detail', 'Přijatá faktura', 'ZUNO', 'Likvidační list přijaté faktury s řádkami a podpisy.', 'pu_faktura_prijata.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmIntDokladDetail', 'Interní doklad');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmIntDokladDetail', 'Interní doklad', 'ZUNO', 'Doklad s řádkami, účty a místem pro podpisy.', 'pu_interni_doklad.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmPokladna', 'Pokladna');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmPokladna', 'Seznam pokladních dokladů', 'ZUNO', 'Zobrazené doklady s příjmy, výdaji a rozdílem.', 'pu_pokladna_seznam.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmBanka', 'Banka');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmBanka', 'Seznam bankovních dokladů', 'ZUNO', 'Zobrazené doklady s výpisy, příjmy, výdaji a rozdílem.', 'pu_banka_seznam.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmFA_FAV', 'Faktury vydané');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmFA_FAV', 'Seznam vydaných faktur', 'ZUNO', 'Zobrazené faktury s částkou, úhradou a zbytkem k úhradě.', 'pu_faktury_vydane.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmFA_FAP', 'Faktury přijaté');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmFA_FAP', 'Seznam přijatých faktur', 'ZUNO', 'Zobrazené faktury s částkou, úhradou a zbytkem k zaplacení.', 'pu_faktury_prijate.zrs', 1);
INSERT INTO OD_Formular (ID, DisplayName) VALUES ('frmIntDoklad', 'Interní doklady');
INSERT INTO OD_Sestava (Formular, DisplayName, Autor, Poznamka, FileName, System)
  VALUES ('frmIntDoklad', 'Seznam interních dokladů', 'ZUNO', 'Zobrazené doklady s částkami a součtem.', 'pu_interni_doklady.zrs', 1);
