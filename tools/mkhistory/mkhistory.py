#!/usr/bin/env python3
"""Writes the change log's triggers into database/97_history.sql.

Each logged table has one trigger <table>_HIST that writes a row of
OD_HISTORIE for every insert, update and delete: the fields followed (a
changed one as "caption: old -> new", a new or deleted record with its
values), the record's name and the key that groups it with its document.
The triggers are the part of the script between the markers
"BEGIN generated triggers" and "END generated triggers"; change the tables
below and run this program to write them anew:

    python3 tools/mkhistory/mkhistory.py database/97_history.sql
"""
import sys

T = 'text'; N = 'other'
tables = [
 # table, kind, key expr (using R.), key2, label expr (R.), id expr, fields [(col, caption, type, lookup)]
 dict(t='PD_DOKLAD', druh='Doklad DE', klic="'PD_DOKLAD:' || R.ID", klic2=None,
      label="PD_CD(COALESCE(R.Format_Jeden, (SELECT Format_Jeden FROM PD_RADA WHERE ID = R.ID_Rada)), R.Cislo, 1, R.ID_Rok)",
      id="R.ID",
      f=[('ID_Rok','Rok',N,None),('ID_Rada','Řada',N,"(SELECT DisplayName FROM PD_RADA WHERE ID = {v})"),('Cislo','Číslo',N,None)]),
 dict(t='PD_RADEK', druh='Řádka DE', klic="'PD_DOKLAD:' || R.ID_Doklad", klic2=None,
      label="COALESCE((SELECT CD FROM PD_RADEK WHERE ID = R.ID), R.CD)", id="R.ID",
      f=[('Poradi','Pořadí',N,None),('Datum_Porizeni','Datum',N,None),('DisplayName','Popis',T,None),
         ('ID_Ucet_Prijem','Příjem do',T,None),('ID_Ucet_Vydej','Výdej z',T,None),('Castka','Částka',N,None),
         ('Dan','Vliv na daň',N,None),('ID_Radek_Typ','Typ',N,"(SELECT DisplayName FROM PD_RADEK_TYP WHERE ID = {v})"),
         ('ID_Akce','Akce',N,"(SELECT DisplayName FROM AK_AKCE WHERE ID = {v})")]),
 dict(t='PU_DOKLAD', druh='Doklad PÚ', klic="'PU_DOKLAD:' || R.ID", klic2=None, label="R.CD", id="R.ID",
      f=[('ID_Agenda','Agenda',T,None),('ID_Rok','Rok',N,None),('CD','Číslo',T,None),('DisplayName','Popis',T,None),
         ('ID_Ucet','Kniha',N,"(SELECT DisplayName FROM PU_UCET WHERE ID = {v})"),('VS','VS',T,None),
         ('Datum_Vystaveni','Vystaveno',N,None),('Datum_Splatnosti','Splatnost',N,None),('Datum_Plneni','Plnění',N,None),
         ('ID_Kontakt','Partner',N,None),('ID_Banka_Vypis','Výpis',N,None),('ID_FA_ZPusobUhrady','Způsob úhrady',N,None),
         ('Zamek','Zamčen',N,None)]),
 dict(t='PU_DENIK', druh='Zaúčtování', klic="'PU_DOKLAD:' || R.ID_Doklad", klic2=None,
      label="(SELECT CD FROM PU_DOKLAD WHERE ID = R.ID_Doklad) || '/' || R.Poradi", id="R.ID",
      f=[('Poradi','Pořadí',N,None),('ID_Anal_MD','MD',N,"(SELECT Ucet FROM PU_OSNOVA WHERE ID = {v})"),
         ('ID_Anal_D','D',N,"(SELECT Ucet FROM PU_OSNOVA WHERE ID = {v})"),('Datum','Datum',N,None),('Castka','Částka',N,None),
         ('ID_Akce','Akce',N,"(SELECT DisplayName FROM AK_AKCE WHERE ID = {v})"),('Popis','Popis',T,None),('Kusu','Kusů',N,None),
         ('ID_Stredisko','Středisko',N,"(SELECT DisplayName FROM PU_STREDISKO WHERE ID = {v})"),('Prevod','Převod',N,None)]),
 dict(t='PU_UHRADA', druh='Úhrada', klic="'PU_DOKLAD:' || R.ID_Doklad_Hrazeny", klic2="'PU_DOKLAD:' || R.ID_Doklad_Hradici",
      label="(SELECT CD FROM PU_DOKLAD WHERE ID = R.ID_Doklad_Hrazeny) || ' hrazen dokladem ' || (SELECT CD FROM PU_DOKLAD WHERE ID = R.ID_Doklad_Hradici)",
      id="R.ID",
      f=[('ID_Doklad_Hrazeny','Hrazený doklad',N,"(SELECT CD FROM PU_DOKLAD WHERE ID = {v})"),
         ('ID_Doklad_Hradici','Hradící doklad',N,"(SELECT CD FROM PU_DOKLAD WHERE ID = {v})"),('Castka','Částka',N,None)]),
 dict(t='PR_PREDPIS', druh='Předpis platby', klic="'PR_PREDPIS:' || R.ID", klic2=None, label="'VS ' || R.VS || ' ' || R.Platce", id="R.ID",
      f=[('ID_Obdobi','Období',N,"(SELECT Nazev FROM PR_OBDOBI WHERE ID = {v})"),('Platce','Plátce',T,None),('Email','E-mail',T,None),
         ('ID_Clen','Člen',N,None),('VS','VS',T,None),('Castka','Částka',N,None),('Datum','Datum',N,None),('Splatnost','Splatnost',N,None),
         ('Storno','Storno',N,None),('Storno_Duvod','Důvod storna',T,None),
         ('ID_Znovu','Předepsáno znovu',N,"(SELECT VS FROM PR_PREDPIS WHERE ID = {v})")]),
 dict(t='PR_PLATBA', druh='Platba předpisu', klic="'PR_PREDPIS:' || R.ID_Predpis", klic2=None,
      label="'VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = R.ID_Predpis)", id="R.ID",
      f=[('ID_Predpis','Předpis',N,None),('Datum','Datum',N,None),('Castka','Částka',N,None),('Zpusob','Způsob',T,None),
         ('Poznamka','Poznámka',T,None),('ID_PD_Radek','Řádka DE',N,None),('ID_PU_Doklad','Doklad PÚ',N,None)]),
 dict(t='PR_PREPLATEK', druh='Přeplatek předpisu', klic="'PR_PREDPIS:' || R.ID_Predpis", klic2="'PR_PREDPIS:' || R.ID_Predpis_Na",
      label="'VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = R.ID_Predpis)", id="R.ID",
      f=[('ID_Predpis','Přeplacený předpis',N,"(SELECT VS FROM PR_PREDPIS WHERE ID = {v})"),
         ('ID_Predpis_Na','Započten proti',N,"(SELECT VS FROM PR_PREDPIS WHERE ID = {v})"),('Datum','Datum',N,None),
         ('Castka','Částka',N,None),('Zpusob','Způsob vrácení',T,None),('Poznamka','Poznámka',T,None)]),
 dict(t='PR_OPRAVA', druh='Oprava předpisu', klic="'PR_PREDPIS:' || R.ID_Predpis", klic2=None,
      label="'VS ' || (SELECT VS FROM PR_PREDPIS WHERE ID = R.ID_Predpis)", id="R.ID",
      f=[('ID_Predpis','Předpis',N,"(SELECT VS FROM PR_PREDPIS WHERE ID = {v})"),('Jmeno','Člen',T,None),('Datum','Datum',N,None),
         ('Puvodne','Původní částka',N,None),('Nove','Nová částka',N,None),('Duvod','Důvod',T,None)]),
 dict(t='CL_CLEN', druh='Člen', klic="'CL_CLEN:' || R.ID", klic2=None, label="TRIM(R.Prijmeni || ' ' || COALESCE(R.Jmeno, ''))", id="R.ID",
      f=[(c,cap,ty,None) for c,cap,ty in [('Prijmeni','Příjmení',T),('Jmeno','Jméno',T),('Prezdivka','Přezdívka',T),('RC','Rodné číslo',T),
         ('Narozen','Narozen',N),('Pohlavi','Pohlaví',T),('Clen','Člen',N),('Clenstvi','Členství',N),('ID_Kategorie','Kategorie',T),
         ('PrukazKCT','Průkaz',T),('EuroBeds','EuroBeds',N),('Plavec','Plavec',N),('Ulice','Ulice',T),('CP','Č. p.',T),('PSC','PSČ',T),
         ('Mesto','Město',T),('Trvale_Ulice','Trvalé bydliště - ulice',T),('Trvale_CP','Trvalé bydliště - č. p.',T),
         ('Trvale_PSC','Trvalé bydliště - PSČ',T),('Trvale_Mesto','Trvalé bydliště - město',T),('Telefon','Telefon',T),
         ('Telefon2','Telefon 2',T),('Mobil','Mobil',T),('Mail','E-mail',T),('Poznamka','Poznámka',T),('Fotka','Fotka',T),('ID_Hodn','Hodnost',N),
         ('Clen_Od','Členem od',N),('Clen_Do','Konec členství',N),('Konec_Duvod','Důvod konce členství',T)]]),

 dict(t='CL_SOUHLAS', druh='Souhlas', klic="'CL_CLEN:' || R.ID_Clen", klic2=None,
      label="(SELECT DisplayName FROM CL_SOUHLAS_DRUH WHERE ID = R.ID_Druh)", id="R.ID_Clen",
      f=[('ID_Druh','Souhlas',N,"(SELECT DisplayName FROM CL_SOUHLAS_DRUH WHERE ID = {v})"),('Udelen','Udělen',N,None),
         ('Odvolan','Odvolán',N,None)]),
 dict(t='OD_Nastaveni', druh='Nastavení', klic="'OD_Nastaveni:' || R.ID", klic2=None, label="R.ID", id="NULL",
      f=[('Hodnota','Hodnota',T,None)]),
]

def val(rec, col, ty, lookup):
    v = f"{rec}.{col}"
    if lookup:
        v = "COALESCE(" + lookup.format(v=v) + f", {v})"
        return f"LEFT(COALESCE({v}, ''), 200)"
    if ty == T:
        return f"LEFT(COALESCE({v}, ''), 200)"
    return f"COALESCE(CAST({v} AS VARCHAR(40)), '')"

out = []
for d in tables:
    t = d['t']
    def sub(e, rec): return e.replace('R.', rec + '.')
    lines = []
    lines.append(f"CREATE OR ALTER TRIGGER {t}_HIST FOR {t} ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS")
    lines.append("DECLARE VARIABLE z VARCHAR(16000);")
    lines.append("DECLARE VARIABLE u VARCHAR(100);")
    lines.append("DECLARE VARIABLE n CHAR(1);")
    lines.append("BEGIN")
    lines.append("  z = '';")
    lines.append("  n = ASCII_CHAR(10);")
    lines.append("  IF (UPDATING) THEN")
    lines.append("  BEGIN")
    for col, cap, ty, lk in d['f']:
        lines.append(f"    IF (NEW.{col} IS DISTINCT FROM OLD.{col}) THEN")
        lines.append(f"      z = z || '{cap}: ' || {val('OLD',col,ty,lk)} || ' -> ' || {val('NEW',col,ty,lk)} || n;")
    lines.append("    IF (z = '') THEN EXIT; /* nothing the log follows has changed */")
    lines.append("  END")
    # a new or deleted record: its values in one expression (each field that has one)
    def whole(rec):
        parts = [f"IIF({rec}.{col} IS NULL, '', '{cap}: ' || {val(rec,col,ty,lk)} || n)" for col, cap, ty, lk in d['f']]
        return "\n       || ".join(parts)
    lines.append("  ELSE IF (INSERTING) THEN")
    lines.append("    z = " + whole('NEW') + ";")
    lines.append("  ELSE")
    lines.append("    z = " + whole('OLD') + ";")
    lines.append("  u = RDB$GET_CONTEXT('USER_SESSION', 'ZUNO_OS_USER');")
    def ins(rec, copy=False):
        k1 = sub(d['klic'], rec)
        k2 = sub(d['klic2'], rec) if d['klic2'] else 'NULL'
        if copy:
            k1, k2 = k2, k1
        return (f"    INSERT INTO OD_HISTORIE (ID, Kdy, Uzivatel, Uzivatel_DB, Proces, Tabulka, Druh, Operace, ID_Zaznam, Klic, Klic2, Zaznam, Zmeny, Kopie)\n"
                f"      VALUES (GEN_ID(GEN_OD_HISTORIE_ID, 1), CURRENT_TIMESTAMP, :u, CURRENT_USER,\n"
                f"              IIF(:u IS NULL, LEFT(RDB$GET_CONTEXT('SYSTEM', 'CLIENT_PROCESS'), 255), NULL),\n"
                f"              '{t}', '{d['druh']}', IIF(INSERTING, 'I', IIF(UPDATING, 'U', 'D')), {sub(d['id'], rec)},\n"
                f"              {k1}, {k2}, LEFT({sub(d['label'], rec)}, 200), LEFT(:z, 4000), {'1' if copy else 'NULL'});")
    lines.append("  IF (DELETING) THEN")
    lines.append(ins('OLD'))
    lines.append("  ELSE")
    lines.append(ins('NEW'))
    if d['klic2']:
        # the same change under the other document's key, for its own history
        lines.append("  IF (DELETING) THEN")
        lines.append(ins('OLD', True))
        lines.append("  ELSE")
        lines.append(ins('NEW', True))
    lines.append("END^")
    out.append("\n".join(lines))


path = sys.argv[1]
text = open(path, encoding='utf-8').read()
begin = text.index('/* BEGIN generated triggers')
begin = text.index('*/', begin) + 2
end = text.index('/* END generated triggers */')
text = text[:begin] + "\n\n" + "\n\n".join(out) + "\n\n" + text[end:]
open(path, 'w', encoding='utf-8').write(text)
