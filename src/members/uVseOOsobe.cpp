#include "members/uVseOOsobe.h"

#include "core/Money.h"
#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uProject.h"
#include "core/uSystem.h"
#include "core/uWaitCursor.h"
#include "db/uDB_FB.h"
#include "members/uFotka.h"
#include "reports/uReportsLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <zip.h>

namespace {

using TLabels = QList<QPair<QString, QString>>;

// The rows of one procedure as a section.
TPersonSection section(const QString& key, const QString& caption, TSQLDBPtr q, const TLabels& labels)
{
    TPersonSection s;
    s.key = key;
    s.caption = caption;
    s.labels = labels;
    for (int i = 0; i < q->ColumnCount(); ++i)
        s.columns << q->ColumnName(i).toUpper();
    while (q->Fetch()) {
        QVariantList row;
        for (int i = 0; i < q->ColumnCount(); ++i)
            row << q->GetValue(i);
        s.rows.push_back(row);
    }
    return s;
}

TPersonSection procSection(const QString& key, const QString& caption, const QString& proc, const QVariantList& args,
                           const TLabels& labels)
{
    return section(key, caption, xProcCall(proc, args, {}, true), labels);
}

QString summaryText(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<Money>())
        return MoneyToText(v.value<Money>(), true);
    return ValueToText(v).trimmed();
}

QJsonValue jsonValue(const QVariant& v)
{
    if (VarIsNull(v))
        return QJsonValue::Null;
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>().toText(2, false).replace(QLatin1Char(','), QLatin1Char('.'));
    switch (v.metaType().id()) {
    case QMetaType::QDate: return v.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return v.toDateTime().toString(Qt::ISODate);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return v.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: return v.toDouble();
    default: return v.toString();
    }
}

void addToZip(zipFile zip, const QString& name, const QByteArray& data, const QString& target)
{
    zip_fileinfo info{};
    const QDateTime now = Clock::now();
    info.tmz_date.tm_year = static_cast<unsigned>(now.date().year());
    info.tmz_date.tm_mon = static_cast<unsigned>(now.date().month() - 1);
    info.tmz_date.tm_mday = static_cast<unsigned>(now.date().day());
    info.tmz_date.tm_hour = static_cast<unsigned>(now.time().hour());
    info.tmz_date.tm_min = static_cast<unsigned>(now.time().minute());
    info.tmz_date.tm_sec = static_cast<unsigned>(now.time().second());
    const QByteArray utf8 = name.toUtf8();
    // Bit 11: the name is UTF-8.
    if (zipOpenNewFileInZip4_64(zip, utf8.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0,
                                -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, 0x800, 1)
            != ZIP_OK
        || zipWriteInFileInZip(zip, data.constData(), static_cast<unsigned>(data.size())) != ZIP_OK
        || zipCloseFileInZip(zip) != ZIP_OK)
        throw TTalbreckException(QStringLiteral("Soubor \"") + target + QStringLiteral("\" nelze zapsat."),
                                 QStringLiteral("část balíčku: ") + name);
}

QString recordFileName(const TPersonRecord& record)
{
    QString name = record.name;
    static const QRegularExpression bad(QStringLiteral("[\\\\/:*?\"<>|]+"));
    name.replace(bad, QStringLiteral(" "));
    name = name.simplified().replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral("Vse_o_osobe_") + (name.isEmpty() ? QString::number(record.id) : name) + QStringLiteral(".zip");
}

} // namespace

QVariant TPersonSection::Value(int row, const QString& column) const
{
    const int i = static_cast<int>(columns.indexOf(column.toUpper()));
    if (i < 0 || row < 0 || row >= Count())
        return Null;
    return rows[static_cast<size_t>(row)].value(i);
}

QString TPersonSection::RowText(int row) const
{
    QStringList parts;
    for (const auto& [column, label] : labels) {
        // A change log's lines ("field: old -> new") one after another.
        const QString value = summaryText(Value(row, column)).split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral(", "));
        if (!value.isEmpty())
            parts << label + QStringLiteral(": ") + value;
    }
    return parts.join(QStringLiteral("; "));
}

const TPersonSection* TPersonRecord::Section(const QString& key) const
{
    for (const TPersonSection& s : sections)
        if (s.key == key)
            return &s;
    return nullptr;
}

TPersonRecord LoadMemberRecord(qint64 memberId)
{
    TPersonRecord record;
    record.kind = QStringLiteral("clen");
    record.id = memberId;
    record.made = Clock::now();

    TPersonSection person = procSection(
        QStringLiteral("osoba"), QStringLiteral("Osobní údaje"), QStringLiteral("CL_Clen_DETAIL"), {memberId},
        {{QStringLiteral("PRIJMENI"), QStringLiteral("Příjmení")},
         {QStringLiteral("JMENO"), QStringLiteral("Jméno")},
         {QStringLiteral("PREZDIVKA"), QStringLiteral("Přezdívka")},
         {QStringLiteral("RC"), QStringLiteral("Rodné číslo")},
         {QStringLiteral("DATUMNAROZENI"), QStringLiteral("Datum narození")},
         {QStringLiteral("POHLAVI"), QStringLiteral("Pohlaví")},
         {QStringLiteral("CLENSTVI"), QStringLiteral("Členem od")},
         {QStringLiteral("KATEGORIE"), QStringLiteral("Kategorie")},
         {QStringLiteral("PRUKAZKCT"), QStringLiteral("Číslo člena")},
         {QStringLiteral("ULICE"), QStringLiteral("Ulice")},
         {QStringLiteral("CP"), QStringLiteral("Č. p.")},
         {QStringLiteral("PSC"), QStringLiteral("PSČ")},
         {QStringLiteral("MESTO"), QStringLiteral("Obec")},
         {QStringLiteral("TRVALE_ULICE"), QStringLiteral("Trvalé bydliště, ulice")},
         {QStringLiteral("TRVALE_CP"), QStringLiteral("Trvalé bydliště, č. p.")},
         {QStringLiteral("TRVALE_PSC"), QStringLiteral("Trvalé bydliště, PSČ")},
         {QStringLiteral("TRVALE_MESTO"), QStringLiteral("Trvalé bydliště, obec")},
         {QStringLiteral("TELEFON"), QStringLiteral("Telefon")},
         {QStringLiteral("TELEFON2"), QStringLiteral("Telefon 2")},
         {QStringLiteral("MOBIL"), QStringLiteral("Mobil")},
         {QStringLiteral("MAIL"), QStringLiteral("E-mail")},
         {QStringLiteral("POZNAMKA"), QStringLiteral("Poznámka")},
         {QStringLiteral("FOTKA"), QStringLiteral("Fotografie")}});
    if (person.Count() == 0)
        throw TTalbreckException(QStringLiteral("Člen již v evidenci není."));
    record.name = (person.Value(0, QStringLiteral("PRIJMENI")).toString() + QLatin1Char(' ')
                   + person.Value(0, QStringLiteral("JMENO")).toString())
                      .trimmed();
    const QVariant idHodn = person.Value(0, QStringLiteral("ID_HODN"));
    const QString photo = person.Value(0, QStringLiteral("FOTKA")).toString();
    record.sections << person;

    // The club's own columns: each with its caption, those filled only.
    TPersonSection own;
    own.key = QStringLiteral("vlastni_udaje");
    own.caption = QStringLiteral("Vlastní údaje");
    own.columns = {QStringLiteral("SLOUPEC"), QStringLiteral("NAZEV"), QStringLiteral("HODNOTA")};
    own.labels = {{QStringLiteral("NAZEV"), QStringLiteral("Údaj")}, {QStringLiteral("HODNOTA"), QStringLiteral("Hodnota")}};
    if (!VarIsNull(idHodn)) {
        QList<QPair<QString, QString>> captions;
        auto cols = xProcCall(QStringLiteral("vl_sloupec_all"), {1}, {}, true);
        while (cols->Fetch())
            captions << qMakePair(cols->GetText(QStringLiteral("Sloupec")), cols->GetText(QStringLiteral("DisplayName")));
        cols.reset();
        auto values = xProcCall(QStringLiteral("vl_hodn_all"), {idHodn}, {}, true);
        if (values->Fetch())
            for (const auto& [column, caption] : captions) {
                const QString field = QStringLiteral("CL_") + QString::number(column.right(2).toInt());
                if (values->ColumnIndex(field) < 0)
                    continue;
                const QString value = values->GetText(field).trimmed();
                if (!value.isEmpty())
                    own.rows.push_back({column, caption, value});
            }
    }
    record.sections << own;

    record.sections << procSection(QStringLiteral("rodice"), QStringLiteral("Rodiče a zástupci"), QStringLiteral("CL_RODIC_ALL"),
                                   {memberId, Null},
                                   {{QStringLiteral("RODIC_TYP"), QStringLiteral("Vztah")},
                                    {QStringLiteral("DISPLAYNAME"), QStringLiteral("Jméno")},
                                    {QStringLiteral("TELEFON"), QStringLiteral("Telefon")},
                                    {QStringLiteral("MAIL"), QStringLiteral("E-mail")},
                                    {QStringLiteral("POZNAMKA"), QStringLiteral("Poznámka")}});

    // Consents: the kinds the person has a date of.
    TPersonSection consents = procSection(QStringLiteral("souhlasy"), QStringLiteral("Souhlasy"), QStringLiteral("CL_SOUHLAS_ALL"),
                                          {memberId, Clock::today()},
                                          {{QStringLiteral("DRUH"), QStringLiteral("Souhlas")},
                                           {QStringLiteral("UDELEN"), QStringLiteral("Udělen")},
                                           {QStringLiteral("ODVOLAN"), QStringLiteral("Odvolán")}});
    const int given = static_cast<int>(consents.columns.indexOf(QStringLiteral("UDELEN")));
    std::erase_if(consents.rows, [given](const QVariantList& row) { return VarIsNull(row.value(given)); });
    record.sections << consents;

    record.sections << procSection(QStringLiteral("akce"), QStringLiteral("Akce a účast"), QStringLiteral("CL_OSOBA_AKCE"), {memberId},
                                   {{QStringLiteral("DISPLAYNAME"), QStringLiteral("Akce")},
                                    {QStringLiteral("MISTO"), QStringLiteral("Místo")},
                                    {QStringLiteral("DATUM_OD"), QStringLiteral("Od")},
                                    {QStringLiteral("DATUM_DO"), QStringLiteral("Do")},
                                    {QStringLiteral("ROLE"), QStringLiteral("Role")}});

    TPersonSection photos;
    photos.key = QStringLiteral("fotografie");
    photos.caption = QStringLiteral("Fotografie");
    photos.columns = {QStringLiteral("SOUBOR"), QStringLiteral("V_BALICKU")};
    photos.labels = {{QStringLiteral("SOUBOR"), QStringLiteral("Soubor")}, {QStringLiteral("V_BALICKU"), QStringLiteral("V balíčku")}};
    if (!photo.isEmpty()) {
        const QString file = PhotoDir() + photo;
        const bool there = QFileInfo(file).isFile();
        photos.rows.push_back({photo, there ? QStringLiteral("fotografie/") + QFileInfo(photo).fileName()
                                            : QStringLiteral("soubor chybí")});
        if (there)
            record.photos << file;
    }
    record.sections << photos;

    record.sections << procSection(QStringLiteral("pohledavky"), QStringLiteral("Pohledávky (členské příspěvky)"),
                                   QStringLiteral("CL_OSOBA_PREDPISY"), {memberId},
                                   {{QStringLiteral("OBDOBI"), QStringLiteral("Období")},
                                    {QStringLiteral("VS"), QStringLiteral("VS")},
                                    {QStringLiteral("PLATCE"), QStringLiteral("Plátce")},
                                    {QStringLiteral("EMAIL"), QStringLiteral("E-mail")},
                                    {QStringLiteral("CASTKA"), QStringLiteral("Částka")},
                                    {QStringLiteral("POLOZKA"), QStringLiteral("Za tuto osobu")},
                                    {QStringLiteral("ZAPLACENO"), QStringLiteral("Zaplaceno")},
                                    {QStringLiteral("DATUM"), QStringLiteral("Datum")},
                                    {QStringLiteral("SPLATNOST"), QStringLiteral("Splatnost")},
                                    {QStringLiteral("STORNO_DUVOD"), QStringLiteral("Stornováno")}});
    record.sections << procSection(QStringLiteral("platby"), QStringLiteral("Platby"), QStringLiteral("CL_OSOBA_PLATBY"), {memberId},
                                   {{QStringLiteral("VS"), QStringLiteral("VS")},
                                    {QStringLiteral("DATUM"), QStringLiteral("Datum")},
                                    {QStringLiteral("CASTKA"), QStringLiteral("Částka")},
                                    {QStringLiteral("ZPUSOB"), QStringLiteral("Způsob")},
                                    {QStringLiteral("POZNAMKA"), QStringLiteral("Poznámka")}});
    record.sections << procSection(QStringLiteral("dopisy_a_emaily"), QStringLiteral("Dopisy a e-maily"),
                                   QStringLiteral("CL_OSOBA_ODESLANI"), {memberId},
                                   {{QStringLiteral("DRUH"), QStringLiteral("Co")},
                                    {QStringLiteral("VS"), QStringLiteral("VS")},
                                    {QStringLiteral("CAS"), QStringLiteral("Kdy")},
                                    {QStringLiteral("ADRESA"), QStringLiteral("Adresa")},
                                    {QStringLiteral("VYSLEDEK"), QStringLiteral("Výsledek")}});
    record.sections << procSection(QStringLiteral("emaily_novinky"), QStringLiteral("E-maily s novinkami"),
                                   QStringLiteral("CL_OSOBA_NOVINKY"), {memberId},
                                   {{QStringLiteral("CAS"), QStringLiteral("Kdy")},
                                    {QStringLiteral("ADRESA"), QStringLiteral("Adresa")},
                                    {QStringLiteral("PREDMET"), QStringLiteral("Předmět")},
                                    {QStringLiteral("VYSLEDEK"), QStringLiteral("Výsledek")}});
    record.sections << procSection(QStringLiteral("exporty_rejstrik"), QStringLiteral("Exporty do Rejstříku sportu"),
                                   QStringLiteral("CL_OSOBA_RS_EXPORTY"), {memberId},
                                   {{QStringLiteral("DATUM"), QStringLiteral("Kdy")},
                                    {QStringLiteral("ROK"), QStringLiteral("Rok")},
                                    {QStringLiteral("SOUBOR"), QStringLiteral("Soubor")},
                                    {QStringLiteral("RADEK"), QStringLiteral("Řádek")}});
    record.sections << procSection(QStringLiteral("historie_zmen"), QStringLiteral("Historie změn"), QStringLiteral("CL_OSOBA_HISTORIE"),
                                   {memberId},
                                   {{QStringLiteral("KDY"), QStringLiteral("Kdy")},
                                    {QStringLiteral("UZIVATEL"), QStringLiteral("Kdo")},
                                    {QStringLiteral("DRUH"), QStringLiteral("Záznam")},
                                    {QStringLiteral("AKCE"), QStringLiteral("Akce")},
                                    {QStringLiteral("ZAZNAM"), QStringLiteral("Název")},
                                    {QStringLiteral("ZMENY"), QStringLiteral("Změny")}});
    return record;
}

TPersonRecord LoadContactRecord(qint64 contactId)
{
    TPersonRecord record;
    record.kind = QStringLiteral("kontakt");
    record.id = contactId;
    record.made = Clock::now();
    TPersonSection contact = procSection(QStringLiteral("kontakt"), QStringLiteral("Kontakt"), QStringLiteral("pu_kontakt_detail"),
                                         {contactId},
                                         {{QStringLiteral("JMENO"), QStringLiteral("Jméno")},
                                          {QStringLiteral("KONTAKT_TYP"), QStringLiteral("Typ")},
                                          {QStringLiteral("DRUH"), QStringLiteral("Druh")},
                                          {QStringLiteral("ADRESA"), QStringLiteral("Adresa")},
                                          {QStringLiteral("OKRES"), QStringLiteral("Okres")},
                                          {QStringLiteral("IC"), QStringLiteral("IČ")},
                                          {QStringLiteral("DIC"), QStringLiteral("DIČ")},
                                          {QStringLiteral("CISLO_UCTU"), QStringLiteral("Účet")},
                                          {QStringLiteral("KOD_BANKA"), QStringLiteral("Kód banky")},
                                          {QStringLiteral("POZNAMKA"), QStringLiteral("Poznámka")}});
    if (contact.Count() == 0)
        throw TTalbreckException(QStringLiteral("Kontakt již v adresáři není."));
    record.name = contact.Value(0, QStringLiteral("JMENO")).toString().trimmed();
    record.sections << contact;
    record.sections << procSection(QStringLiteral("doklady"), QStringLiteral("Účetní doklady"), QStringLiteral("PU_KONTAKT_OSOBA_DOKLADY"),
                                   {contactId},
                                   {{QStringLiteral("AGENDA"), QStringLiteral("Agenda")},
                                    {QStringLiteral("CD"), QStringLiteral("Doklad")},
                                    {QStringLiteral("DISPLAYNAME"), QStringLiteral("Text")},
                                    {QStringLiteral("VS"), QStringLiteral("VS")},
                                    {QStringLiteral("DATUM_PLNENI"), QStringLiteral("Datum")}});
    record.sections << procSection(QStringLiteral("historie_zmen"), QStringLiteral("Historie změn"),
                                   QStringLiteral("PU_KONTAKT_OSOBA_HISTORIE"), {contactId},
                                   {{QStringLiteral("KDY"), QStringLiteral("Kdy")},
                                    {QStringLiteral("UZIVATEL"), QStringLiteral("Kdo")},
                                    {QStringLiteral("DRUH"), QStringLiteral("Záznam")},
                                    {QStringLiteral("AKCE"), QStringLiteral("Akce")},
                                    {QStringLiteral("ZAZNAM"), QStringLiteral("Název")},
                                    {QStringLiteral("ZMENY"), QStringLiteral("Změny")}});
    return record;
}

QByteArray PersonRecordJson(const TPersonRecord& record)
{
    QJsonObject root;
    root.insert(QStringLiteral("druh"), record.kind);
    root.insert(QStringLiteral("id"), record.id);
    root.insert(QStringLiteral("osoba"), record.name);
    root.insert(QStringLiteral("vytvoreno"), record.made.toString(Qt::ISODate));
    QJsonArray sections;
    for (const TPersonSection& s : record.sections) {
        QJsonArray rows;
        for (const QVariantList& row : s.rows) {
            QJsonObject o;
            for (int i = 0; i < s.columns.size(); ++i)
                o.insert(s.columns[i].toLower(), jsonValue(row.value(i)));
            rows.append(o);
        }
        QJsonObject js;
        js.insert(QStringLiteral("klic"), s.key);
        js.insert(QStringLiteral("nazev"), s.caption);
        js.insert(QStringLiteral("pocet"), s.Count());
        js.insert(QStringLiteral("zaznamy"), rows);
        sections.append(js);
    }
    root.insert(QStringLiteral("oddily"), sections);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void WritePersonRecordZip(const TPersonRecord& record, const QString& zipFileName)
{
    const QString templateFile = (Project() ? Project()->DataDir : QString()) + QStringLiteral("report/cl_vse_o_osobe.zrs");
    if (!QFileInfo(templateFile).isFile())
        throw TTalbreckException(QStringLiteral("Chybí sestava souhrnu \"") + templateFile + QStringLiteral("\"."));
    QTemporaryDir work;
    if (!work.isValid())
        throw TTalbreckException(QStringLiteral("Nelze vytvořit dočasnou složku pro balíček."));

    // The summary: one row per section with its count, and each row's text.
    auto sekce = std::make_unique<TReportMemTable>(QStringLiteral("dsSekce"),
                                                   QStringList{QStringLiteral("PORADI"), QStringLiteral("NAZEV"), QStringLiteral("POCET")});
    auto radky = std::make_unique<TReportMemTable>(QStringLiteral("dsRadky"), QStringList{QStringLiteral("PORADI"), QStringLiteral("TEXT")});
    for (int i = 0; i < record.sections.size(); ++i) {
        const TPersonSection& s = record.sections[i];
        sekce->AppendRow({i, s.caption, s.Count()});
        for (int r = 0; r < s.Count(); ++r)
            radky->AppendRow({i, s.RowText(r)});
    }
    TReportDataList sets;
    sets.push_back(std::move(sekce));
    sets.push_back(std::move(radky));
    QString club;
    {
        auto org = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
        if (org->Fetch())
            club = org->GetText(QStringLiteral("Nazev")).trimmed();
    }
    const TReportVariables variables{{QStringLiteral("Osoba"), SqlQuoted(record.name)},
                                     {QStringLiteral("Oddil"), SqlQuoted(club.isEmpty() ? QStringLiteral("Oddíl") : club)},
                                     {QStringLiteral("Vytvoreno"), SqlQuoted(DateTimeToText(record.made))},
                                     {QStringLiteral("Soubor"), SqlQuoted(QStringLiteral("udaje.json"))}};
    const QString pdf = work.filePath(QStringLiteral("souhrn.pdf"));
    ReportsApi().exportPdf(templateFile, std::move(sets), variables, pdf);
    QFile pdfFile(pdf);
    if (!pdfFile.open(QIODevice::ReadOnly))
        throw TTalbreckException(QStringLiteral("Souhrn nelze přečíst."), pdf);
    const QByteArray pdfData = pdfFile.readAll();

    // Written beside the target under another name, then renamed: a failure
    // leaves no half-written package, and an older one stays until then.
    const QString part = zipFileName + QStringLiteral(".part");
    QFile::remove(part);
    zipFile zip = zipOpen64(QFile::encodeName(part).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        throw TTalbreckException(QStringLiteral("Soubor \"") + zipFileName + QStringLiteral("\" nelze zapsat."));
    try {
        addToZip(zip, QStringLiteral("souhrn.pdf"), pdfData, zipFileName);
        addToZip(zip, QStringLiteral("udaje.json"), PersonRecordJson(record), zipFileName);
        for (const QString& photo : record.photos) {
            QFile f(photo);
            if (!f.open(QIODevice::ReadOnly))
                throw TTalbreckException(QStringLiteral("Fotografii \"") + photo + QStringLiteral("\" nelze přečíst."));
            addToZip(zip, QStringLiteral("fotografie/") + QFileInfo(photo).fileName(), f.readAll(), zipFileName);
        }
    } catch (...) {
        zipClose(zip, nullptr);
        QFile::remove(part);
        throw;
    }
    if (zipClose(zip, nullptr) != ZIP_OK) {
        QFile::remove(part);
        throw TTalbreckException(QStringLiteral("Soubor \"") + zipFileName + QStringLiteral("\" nelze zapsat."));
    }
    QFile::remove(zipFileName);
    if (!QFile::rename(part, zipFileName)) {
        QFile::remove(part);
        throw TTalbreckException(QStringLiteral("Soubor \"") + zipFileName + QStringLiteral("\" nelze zapsat."));
    }
    QFile::setPermissions(zipFileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void ExportPersonRecord(QWidget* parent, const QString& kind, qint64 id)
{
    if (id < 1)
        return;
    TPersonRecord record;
    {
        TWaitCursor wait;
        record = kind == QLatin1String("kontakt") ? LoadContactRecord(id) : LoadMemberRecord(id);
    }
    const QString file = SaveFileDialog(parent, QStringLiteral("Vše o osobě: ") + record.name,
                                        QDir::homePath() + QLatin1Char('/') + recordFileName(record),
                                        QStringLiteral("Archiv ZIP (*.zip)"), QStringLiteral("zip"));
    if (file.isEmpty())
        return;
    {
        TWaitCursor wait;
        WritePersonRecordZip(record, file);
    }
    QStringList counts;
    for (const TPersonSection& s : record.sections)
        counts << s.caption + QStringLiteral(": ") + QString::number(s.Count());
    ShowInfo(QStringLiteral("Vše o osobě „") + record.name + QStringLiteral("“ je uloženo v souboru\n") + file
             + QStringLiteral("\n\nBalíček obsahuje souhrn (souhrn.pdf), tytéž údaje pro počítač (udaje.json)")
             + (record.photos.isEmpty() ? QString() : QStringLiteral(" a fotografii")) + QStringLiteral(".\n\n")
             + counts.join(QLatin1Char('\n'))
             + QStringLiteral("\n\nSoubor obsahuje osobní údaje: předejte jej jen té osobě a jinde jej nenechávejte."));
}
