// A person's consents (the dates, when one holds, the member window's page,
// the member list's filter, the photo export and the news e-mails that obey
// them) and "Vše o osobě": the package's summary and data count exactly
// what the database holds of the person and nothing of anybody else.

#include "SmtpServer.h"
#include "TestEnv.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "mail/uMailSettings.h"
#include "addressbook/fAdresarDetail.h"
#include "members/fClen.h"
#include "members/fClenove.h"
#include "members/fNovinky.h"
#include "members/uNovinky.h"
#include "members/uSouhlasy.h"
#include "members/uVseOOsobe.h"
#include "ui/SComboBox.h"
#include "ui/SDateEdit.h"
#include "ui/SListViewDB.h"
#include "ui/uModules.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <unzip.h>

namespace {

void sql(const QString& text)
{
    xSQLOpen(text, false);
}

qint64 person(const QString& prijmeni, const QString& jmeno, const QString& mail = {}, const QString& fotka = {})
{
    auto q = xProcCall(QStringLiteral("cl_clen_new"),
                       {prijmeni, jmeno, QString(), QStringLiteral("/"), fotka, QDate(2020, 1, 1), false, QString(), QStringLiteral("ostatni"),
                        true, false, QString(), QString(), QString(), QString(), QString(), QString(), Null, Null},
                       {}, true);
    q->Fetch();
    const qint64 id = q->GetInteger(QStringLiteral("ID_Clen"));
    q.reset();
    if (!mail.isEmpty())
        xProcCall(QStringLiteral("CL_Clen_Kontakt_EDIT"), {id, QString(), QString(), QStringLiteral("777 123 456"), mail});
    return id;
}

qint64 kind(const QString& code)
{
    return SouhlasKind(code).toLongLong();
}

void consent(qint64 member, const QString& code, const QDate& given, const QDate& withdrawn = {})
{
    xProcCall(QStringLiteral("CL_SOUHLAS_EDIT"), {member, kind(code), given.isValid() ? QVariant(given) : Null,
                                                  withdrawn.isValid() ? QVariant(withdrawn) : Null});
}

// The files of a ZIP by name.
QMap<QString, QByteArray> unzipAll(const QString& file)
{
    QMap<QString, QByteArray> files;
    unzFile zip = unzOpen64(QFile::encodeName(file).constData());
    if (!zip)
        return files;
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info;
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        QByteArray data(static_cast<qsizetype>(info.uncompressed_size), '\0');
        unzOpenCurrentFile(zip);
        unzReadCurrentFile(zip, data.data(), static_cast<unsigned>(data.size()));
        unzCloseCurrentFile(zip);
        files.insert(QString::fromUtf8(name), data);
    }
    unzClose(zip);
    return files;
}

QString pdfText(const QByteArray& pdf, const QString& folder)
{
    const QString file = folder + QStringLiteral("/souhrn.pdf");
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(pdf);
    out.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

template <class T> T* child(QWidget& w, const QString& name)
{
    auto* c = w.findChild<T*>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

} // namespace

class TestPersonRecord : public DbTestCase
{
    Q_OBJECT

protected:
    void setUp() override
    {
        QDir().mkpath(env->dataDir() + QStringLiteral("fotky"));
        QDir().mkpath(env->dataDir() + QStringLiteral("report"));
        QFile::copy(QStringLiteral(ZUNO_REPORT_SOURCE "/cl_vse_o_osobe.zrs"), env->dataDir() + QStringLiteral("report/cl_vse_o_osobe.zrs"));
        QImage(8, 8, QImage::Format_RGB32).save(env->dataDir() + QStringLiteral("fotky/unknown.jpg"));
        Dialogs::takeShown();
    }
    void tearDown() override { Modules().Clear(); }

private Q_SLOTS:
    // A consent holds from the day given until the day before its withdrawal.
    void whenAConsentHolds_data()
    {
        QTest::addColumn<int>("given");     // days from today; 99: none
        QTest::addColumn<int>("withdrawn"); // days from today; 99: none
        QTest::addColumn<bool>("holds");
        QTest::newRow("given today") << 0 << 99 << true;
        QTest::newRow("given long ago") << -400 << 99 << true;
        QTest::newRow("given tomorrow") << 1 << 99 << false;
        QTest::newRow("withdrawn today") << -10 << 0 << false;
        QTest::newRow("withdrawn tomorrow") << -10 << 1 << true;
        QTest::newRow("given and withdrawn today") << 0 << 0 << false;
        QTest::newRow("never given") << 99 << 99 << false;
    }
    void whenAConsentHolds()
    {
        QFETCH(int, given);
        QFETCH(int, withdrawn);
        QFETCH(bool, holds);
        const QDate today = Clock::today();
        const qint64 id = person(QStringLiteral("Souhlasná"), QStringLiteral("Eva"));
        const qint64 other = person(QStringLiteral("Jiná"), QStringLiteral("Olga"));
        consent(other, kSouhlasFotky, today.addYears(-1));
        consent(id, kSouhlasFotky, given == 99 ? QDate() : today.addDays(given), withdrawn == 99 ? QDate() : today.addDays(withdrawn));
        QCOMPARE(MembersWithConsent(kSouhlasFotky, today).contains(id), holds);
        QVERIFY(MembersWithConsent(kSouhlasFotky, today).contains(other));
        QVERIFY(!MembersWithConsent(kSouhlasNovinky, today).contains(id)); // the kinds are apart
        for (const TSouhlas& s : LoadSouhlasy(id, today))
            if (s.code == kSouhlasFotky)
                QCOMPARE(s.holds, holds);
    }

    // Dates that cannot be: refused by the database with the message the
    // window shows before it stores anything; no dates forget the consent.
    void impossibleDatesAreRefused()
    {
        const qint64 id = person(QStringLiteral("Nemožná"), QStringLiteral("Ida"));
        const QDate d(2026, 3, 10);
        const struct
        {
            QDate given, withdrawn;
            QString message;
        } cases[] = {
            {{}, d, QStringLiteral("Souhlas „Zveřejnění fotografií“ má datum odvolání, ale ne datum udělení. Zadejte, kdy byl udělen.")},
            {d, d.addDays(-1), QStringLiteral("Souhlas „Zveřejnění fotografií“ nemohl být odvolán 9. 3. 2026, před svým udělením 10. 3. 2026.")},
        };
        for (const auto& c : cases) {
            try {
                consent(id, kSouhlasFotky, c.given, c.withdrawn);
                QFAIL("stored");
            } catch (const TTalbreckDBException& e) {
                QCOMPARE(e.Severity(), 3);
                QCOMPARE(e.Description(), c.message);
            }
            TSouhlas s;
            s.name = QStringLiteral("Zveřejnění fotografií");
            s.given = c.given;
            s.withdrawn = c.withdrawn;
            QCOMPARE(SouhlasyProblem({s}), c.message);
        }
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_SOUHLAS")), 0);
        consent(id, kSouhlasFotky, d, d); // withdrawn on the day given: possible
        consent(id, kSouhlasFotky, {}, {});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_SOUHLAS")), 0);
    }

    // The club's own kinds come and go in the code list; a deleted kind a
    // person has dates of stays on the person.
    void clubKinds()
    {
        const qint64 id = person(QStringLiteral("Klubová"), QStringLiteral("Kája"));
        sql(QStringLiteral("insert into CL_SOUHLAS_DRUH (DisplayName, System) values ('Výsledky na webu', 0)"));
        sql(QStringLiteral("insert into CL_SOUHLAS_DRUH (DisplayName, System) values ('Zrušený druh', 0)"));
        const qint64 web = QueryInt(QStringLiteral("select ID from CL_SOUHLAS_DRUH where DisplayName = 'Výsledky na webu'"));
        xProcCall(QStringLiteral("CL_SOUHLAS_EDIT"), {id, web, QDate(2026, 1, 5), Null});
        sql(QStringLiteral("update CL_SOUHLAS_DRUH set Aktivni = 0 where Kod is null"));
        QStringList names;
        for (const TSouhlas& s : LoadSouhlasy(id, Clock::today()))
            names << s.name;
        QCOMPARE(names, QStringList({QStringLiteral("E-mail s novinkami oddílu"), QStringLiteral("Zveřejnění fotografií"),
                                     QStringLiteral("Výsledky na webu")}));
        QCOMPARE(LoadSouhlasy(0, Clock::today()).size(), 2);

        // The code list the settings window edits, also where an upgrade left it unregistered.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_CISELNIK where ID = 'CL_SOUHLAS_DRUH'")), 1);
        sql(QStringLiteral("delete from OD_CISELNIK where ID = 'CL_SOUHLAS_DRUH'"));
        xProcCall(QStringLiteral("CL_SOUHLAS_DRUH_ALL"), {Null}, {}, true)->Fetch();
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_CISELNIK where ID = 'CL_SOUHLAS_DRUH'")), 1);
    }

    // The member window's page: the dates reach the database with the
    // person, a withdrawal before the consent stops the whole save.
    void memberWindowPage()
    {
        const qint64 id = person(QStringLiteral("Okenní"), QStringLiteral("Olga"));
        const QString photos = QString::number(kind(kSouhlasFotky));
        const QString news = QString::number(kind(kSouhlasNovinky));
        {
            TfrmClen w;
            w.Prepare(id);
            QVERIFY(child<QPushButton>(w, QStringLiteral("cmdVseOOsobe"))->isEnabled());
            QVERIFY(!child<TSDateEdit>(w, QStringLiteral("dtmUdelen") + photos)->isEnabled());
            child<QCheckBox>(w, QStringLiteral("dtmUdelenChk") + photos)->setChecked(true);
            child<TSDateEdit>(w, QStringLiteral("dtmUdelen") + photos)->setDate(QDate(2025, 9, 1));
            child<QCheckBox>(w, QStringLiteral("dtmUdelenChk") + news)->setChecked(true);
            child<TSDateEdit>(w, QStringLiteral("dtmUdelen") + news)->setDate(QDate(2025, 9, 1));
            child<QCheckBox>(w, QStringLiteral("dtmOdvolanChk") + news)->setChecked(true);
            child<TSDateEdit>(w, QStringLiteral("dtmOdvolan") + news)->setDate(QDate(2025, 8, 1));
            child<QLineEdit>(w, QStringLiteral("txtPrijmeni"))->setText(QStringLiteral("Změněná"));
            w.show();
            child<QPushButton>(w, QStringLiteral("cmdUlozit"))->click();
            QVERIFY(w.isVisible());
            const auto shown = Dialogs::takeShown();
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown[0].text.startsWith(QStringLiteral("Souhlas „E-mail s novinkami oddílu“ nemohl být odvolán")), qPrintable(shown[0].text));
            QCOMPARE(child<QTabWidget>(w, QStringLiteral("tabMain"))->currentWidget()->objectName(), QStringLiteral("tabSouhlasy"));
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN where Prijmeni = 'Změněná'")), 0);
            QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_SOUHLAS")), 0);

            child<TSDateEdit>(w, QStringLiteral("dtmOdvolan") + news)->setDate(QDate(2025, 12, 1));
            child<QPushButton>(w, QStringLiteral("cmdUlozit"))->click();
            QCOMPARE(w.result(), int(mrOK));
        }
        auto q = xSQLOpen(QStringLiteral("select ID_Druh, Udelen, Odvolan from CL_SOUHLAS where ID_Clen = %1 order by ID_Druh").arg(id), true);
        QStringList stored;
        while (q->Fetch())
            stored << q->GetText(0) + QLatin1Char('|') + DateToText(q->GetDate(QStringLiteral("Udelen"))) + QLatin1Char('|')
                          + (q->IsNull(QStringLiteral("Odvolan")) ? QString() : DateToText(q->GetDate(QStringLiteral("Odvolan"))));
        q.reset();
        QStringList expected{photos + QStringLiteral("|01.09.2025|"), news + QStringLiteral("|01.09.2025|01.12.2025")};
        expected.sort();
        stored.sort();
        QCOMPARE(stored, expected);

        // Shown again as stored; unticking forgets the consent.
        TfrmClen again;
        again.Prepare(id);
        QVERIFY(child<QCheckBox>(again, QStringLiteral("dtmOdvolanChk") + news)->isChecked());
        QCOMPARE(child<TSDateEdit>(again, QStringLiteral("dtmOdvolan") + news)->date(), QDate(2025, 12, 1));
        child<QCheckBox>(again, QStringLiteral("dtmUdelenChk") + photos)->setChecked(false);
        again.show();
        child<QPushButton>(again, QStringLiteral("cmdUlozit"))->click();
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_SOUHLAS where ID_Clen = %1").arg(id)), 1);
        // Each change of a consent is in the member's change log: two given, one forgotten.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_HISTORIE where Tabulka = 'CL_SOUHLAS' and Klic = 'CL_CLEN:%1'").arg(id)), 3);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_HISTORIE where Tabulka = 'CL_SOUHLAS' and Operace = 'D' "
                                         "and Zaznam = 'Zveřejnění fotografií' and Zmeny containing 'Udělen: 2025-09-01'")),
                 1);

        // A new person has no package yet.
        TfrmClen fresh;
        fresh.Prepare(0);
        QVERIFY(!child<QPushButton>(fresh, QStringLiteral("cmdVseOOsobe"))->isEnabled());
    }

    // The member list shows those whose consent holds today, or those whose does not.
    void memberListFilter()
    {
        const QDate today = Clock::today();
        const qint64 yes = person(QStringLiteral("Ano"), QStringLiteral("Adam"));
        const qint64 withdrawn = person(QStringLiteral("Odvolal"), QStringLiteral("Oto"));
        person(QStringLiteral("Nikdy"), QStringLiteral("Nora"));
        consent(yes, kSouhlasNovinky, today.addDays(-5));
        consent(withdrawn, kSouhlasNovinky, today.addDays(-5), today);
        TfrmClenove list;
        list.Open();
        QCOMPARE(list.List()->Count(), 3);
        auto* combo = child<TSComboBox>(list, QStringLiteral("cmbSouhlas"));
        const QString news = QString::number(kind(kSouhlasNovinky));
        QVERIFY(combo->SelectID(QStringLiteral("+") + news));
        QCOMPARE(combo->currentText(), QStringLiteral("E-mail s novinkami oddílu: platí"));
        list.actVyhledat->trigger();
        QCOMPARE(list.List()->Count(), 1);
        QCOMPARE(list.List()->Caption(0), QStringLiteral("Ano Adam"));
        QVERIFY(combo->SelectID(QStringLiteral("-") + news));
        list.actVyhledat->trigger();
        QCOMPARE(list.List()->Count(), 2);
        list.actVychoziFiltr->trigger();
        QCOMPARE(list.List()->Count(), 3);
    }

    // Only the photographs of those whose consent holds leave the program.
    void photoExportObeysTheConsent()
    {
        const QDate today = Clock::today();
        for (const char* file : {"a.jpg", "b.jpg", "c.jpg"})
            QImage(4, 4, QImage::Format_RGB32).save(env->dataDir() + QStringLiteral("fotky/") + QString::fromLatin1(file));
        const qint64 agreed = person(QStringLiteral("Fotogenická"), QStringLiteral("Alena"), {}, QStringLiteral("a.jpg"));
        const qint64 never = person(QStringLiteral("Plachá"), QStringLiteral("Běla"), {}, QStringLiteral("b.jpg"));
        const qint64 withdrew = person(QStringLiteral("Rozmyšlená"), QStringLiteral("Cecílie"), {}, QStringLiteral("c.jpg"));
        const qint64 noPhoto = person(QStringLiteral("Bezfotková"), QStringLiteral("Dana"));
        consent(agreed, kSouhlasFotky, today.addDays(-1));
        consent(withdrew, kSouhlasFotky, today.addDays(-30), today.addDays(-1));
        consent(noPhoto, kSouhlasFotky, today.addDays(-1));
        const QString folder = env->programDir() + QStringLiteral("export");
        QDir().mkpath(folder);
        const TPhotoExport done = ExportMemberPhotos({agreed, never, withdrew, noPhoto}, folder, today);
        QCOMPARE(done.copied, 1);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Fotogenická Alena.jpg")});
        QCOMPARE(done.withoutConsent, QStringList({QStringLiteral("Plachá Běla"), QStringLiteral("Rozmyšlená Cecílie")}));
        QCOMPARE(done.withoutPhoto, QStringList{QStringLiteral("Bezfotková Dana")});

        // From the member list: the people it shows, the folder asked for, the result told.
        const QString second = env->programDir() + QStringLiteral("export2");
        QDir().mkpath(second);
        TfrmClenove list;
        list.Open();
        QCOMPARE(list.List()->Count(), 4);
        Dialogs::takeShown();
        Dialogs::setNextFileName(second);
        child<QAction>(list, QStringLiteral("actFotky"))->trigger();
        QCOMPARE(QDir(second).entryList(QDir::Files), QStringList{QStringLiteral("Fotogenická Alena.jpg")});
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.contains(QStringLiteral("bylo uloženo fotografií: 1.")), qPrintable(shown[0].text));
        QVERIFY(shown[0].text.contains(QStringLiteral("(vynecháno): Plachá Běla, Rozmyšlená Cecílie")));
    }

    // News go to those who agreed and have an address, each kept in the log
    // the person's record shows; the server receives nothing else.
    void newsOnlyToThoseWhoAgreed()
    {
        const QDate today = Clock::today();
        const qint64 agreed = person(QStringLiteral("Zvědavá"), QStringLiteral("Zita"), QStringLiteral("zita@example.cz"));
        const qint64 refused = person(QStringLiteral("Odmítavý"), QStringLiteral("Ota"), QStringLiteral("ota@example.cz"));
        const qint64 noMail = person(QStringLiteral("Bezadresná"), QStringLiteral("Bára"));
        const qint64 withdrew = person(QStringLiteral("Odhlášený"), QStringLiteral("Oldřich"), QStringLiteral("olda@example.cz"));
        consent(agreed, kSouhlasNovinky, today.addDays(-3));
        consent(noMail, kSouhlasNovinky, today.addDays(-3));
        consent(withdrew, kSouhlasNovinky, today.addDays(-3), today);
        consent(refused, kSouhlasFotky, today.addDays(-3)); // another kind is no consent to news

        const TNewsPlan plan = PlanNews({agreed, refused, noMail, withdrew}, QStringLiteral("Jarní sraz"), QStringLiteral("Sraz v sobotu."), today);
        QCOMPARE(plan.messages.size(), 1);
        QCOMPARE(plan.messages[0].to, QStringLiteral("zita@example.cz"));
        QCOMPARE(plan.withoutConsent, QStringList({QStringLiteral("Odmítavý Ota"), QStringLiteral("Odhlášený Oldřich")}));
        QCOMPARE(plan.withoutAddress, QStringList{QStringLiteral("Bezadresná Bára")});

        // The window: who it goes to, a subject and a text required, a refusal of the server's settings said.
        {
            TfrmNovinky w({agreed, refused, noMail, withdrew});
            QVERIFY(child<QLabel>(w, QStringLiteral("lblPrijemci"))->text().endsWith(QStringLiteral(": 1 z 4.")));
            Dialogs::takeShown();
            QVERIFY(!w.Odeslat());
            child<QLineEdit>(w, QStringLiteral("txtPredmet"))->setText(QStringLiteral("Jarní sraz"));
            QVERIFY(!w.Odeslat());
            child<QPlainTextEdit>(w, QStringLiteral("rteText"))->setPlainText(QStringLiteral("Sraz v sobotu."));
            Dialogs::setNextAnswer(TMsgResult::Yes);
            QVERIFY(!w.Odeslat());
            QStringList texts;
            for (const auto& box : Dialogs::takeShown())
                texts << box.text;
            QCOMPARE(texts.size(), 4);
            QCOMPARE(texts[0], QStringLiteral("Zadejte předmět zprávy."));
            QCOMPARE(texts[1], QStringLiteral("Zadejte text zprávy."));
            QCOMPARE(texts[2], QStringLiteral("Odeslat zprávu „Jarní sraz“? Počet adresátů: 1."));
            QVERIFY2(texts[3].startsWith(QStringLiteral("E-mail nelze odeslat: ")), qPrintable(texts[3]));
        }

        // Without a server set there is nothing sent and nothing logged.
        QVERIFY_THROWS_EXCEPTION(TTalbreckException, SendNews(plan));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_NOVINKY_ODESLANI")), 0);

        const QString mailbox = env->programDir() + QStringLiteral("mailbox");
        QDir().mkpath(mailbox);
        TSmtpServer smtp;
        QString error;
        QVERIFY2(smtp.Start(mailbox, {}, &error), qPrintable(error));
        TMailSettings mail;
        mail.server = QStringLiteral("127.0.0.1");
        mail.port = smtp.port;
        mail.security = TMailSecurity::None;
        mail.senderAddress = QStringLiteral("oddil@example.cz");
        mail.Save();
        const TNewsResult result = SendNews(plan);
        QCOMPARE(result.sent, 1);
        const QList<QJsonObject> received = ReceivedMail(mailbox);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].value(QStringLiteral("rcpt_tos")).toArray().at(0).toString(), QStringLiteral("zita@example.cz"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_NOVINKY_ODESLANI where ID_Clen = %1 and Odeslano = 1 "
                                         "and Adresa = 'zita@example.cz' and Predmet = 'Jarní sraz'")
                              .arg(agreed)),
                 1);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_NOVINKY_ODESLANI")), 1);

        // Anonymised, she keeps the line of the log but not her address.
        xProcCall(QStringLiteral("CL_CLEN_ANONYMIZUJ"), {agreed});
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_NOVINKY_ODESLANI where ID_Clen = %1 and Adresa is null").arg(agreed)), 1);
    }

    // Everything about a member with parents, own values, consents, events,
    // a receivable with its payment and its e-mail, a register export, news
    // and the change log; another member's records stay out.
    void memberPackageCountsWhatIsHeld()
    {
        QImage(4, 4, QImage::Format_RGB32).save(env->dataDir() + QStringLiteral("fotky/hana.jpg"));
        const qint64 id = person(QStringLiteral("Veselá"), QStringLiteral("Hana"), QStringLiteral("hana@example.cz"), QStringLiteral("hana.jpg"));
        const qint64 other = person(QStringLiteral("Cizí"), QStringLiteral("Petr"), QStringLiteral("petr@example.cz"));
        sql(QStringLiteral("update CL_CLEN set Mobil = '603 000 111' where ID = %1").arg(id));
        sql(QStringLiteral("insert into VL_HODN (ID, CL_1, CL_3) values (900, 'velikost M', 'alergie na pyl')"));
        sql(QStringLiteral("update CL_CLEN set ID_Hodn = 900 where ID = %1").arg(id));
        for (const QString& parent : {QStringLiteral("Jan Veselý"), QStringLiteral("Jana Veselá")})
            sql(QStringLiteral("insert into CL_RODIC (ID_Clen, ID_Rodic_Typ, DisplayName, Mail) select %1, min(ID), '%2', 'rodic@example.cz' "
                               "from CL_RODIC_TYP")
                    .arg(id)
                    .arg(parent));
        sql(QStringLiteral("insert into CL_RODIC (ID_Clen, ID_Rodic_Typ, DisplayName) select %1, min(ID), 'Cizí rodič' from CL_RODIC_TYP").arg(other));
        consent(id, kSouhlasFotky, QDate(2025, 9, 1));
        consent(id, kSouhlasNovinky, QDate(2025, 9, 1), QDate(2026, 1, 1));
        consent(other, kSouhlasFotky, QDate(2025, 9, 1));
        sql(QStringLiteral("insert into AK_AKCE (ID, DisplayName, Misto, Datum_Od) values (1, 'Jarní sraz', 'Sázava', '2026-04-01')"));
        sql(QStringLiteral("insert into AK_AKCE (ID, DisplayName, Datum_Od, ID_Clen_VedouciAkce) values (2, 'Tábor', '2026-07-01', %1)").arg(id));
        sql(QStringLiteral("insert into AK_AKCE (ID, DisplayName, Datum_Od) values (3, 'Cizí akce', '2026-05-01')"));
        sql(QStringLiteral("insert into AK_AKCE_UCAST (ID_Akce, ID_Clen) values (1, %1)").arg(id));
        sql(QStringLiteral("insert into AK_AKCE_UCAST (ID_Akce, ID_Clen) values (3, %1)").arg(other));
        sql(QStringLiteral("insert into PR_OBDOBI (ID, Nazev, Datum_Od, Datum_Do) values (1, 'Rok 2026', '2026-01-01', '2026-12-31')"));
        for (const auto& [receivable, member] : {std::pair{1, id}, std::pair{2, other}}) {
            sql(QStringLiteral("insert into PR_PREDPIS (ID, ID_Obdobi, Platce, Email, ID_Clen, VS, Castka, Datum, Splatnost) "
                               "values (%1, 1, 'Plátce', 'platce@example.cz', %2, '2026%1', 1200, '2026-02-01', '2026-03-31')")
                    .arg(receivable)
                    .arg(member));
            sql(QStringLiteral("insert into PR_POLOZKA (ID_Predpis, ID_Obdobi, ID_Clen, Castka) values (%1, 1, %2, 1200)").arg(receivable).arg(member));
            sql(QStringLiteral("insert into PR_PLATBA (ID_Predpis, Datum, Castka) values (%1, '2026-03-02', 1200.5)").arg(receivable));
            sql(QStringLiteral("insert into PR_ODESLANI (ID_Predpis, Druh, Cas, Adresa, Odeslano, Vysledek) "
                               "values (%1, 0, '2026-02-02 10:00:00', 'platce@example.cz', 1, '250 OK')")
                    .arg(receivable));
        }
        {
            auto q = xProcCall(QStringLiteral("RS_EXPORT_NEW"), {QDateTime(QDate(2026, 3, 1), QTime(9, 0)), 2026, QStringLiteral("1"),
                                                                  QStringLiteral("/tmp/rs.csv"), 2},
                               {}, true);
            q->Fetch();
            const qint64 exportId = q->GetInteger(QStringLiteral("ID"));
            q.reset();
            xProcCall(QStringLiteral("RS_EXPORT_RADEK_NEW"), {exportId, id, QStringLiteral("Veselá Hana"), QStringLiteral("Veselá;Hana")});
            xProcCall(QStringLiteral("RS_EXPORT_RADEK_NEW"), {exportId, other, QStringLiteral("Cizí Petr"), QStringLiteral("Cizí;Petr")});
        }
        xProcCall(QStringLiteral("CL_NOVINKY_ODESLANI_NEW"), {id, QDateTime(QDate(2025, 10, 1), QTime(8, 0)), QStringLiteral("hana@example.cz"),
                                                               QStringLiteral("Podzimní novinky"), 1, QStringLiteral("250 OK")});
        const int history = static_cast<int>(QueryInt(
            QStringLiteral("select count(*) from OD_HISTORIE where Kopie is null and (Klic = 'CL_CLEN:%1' or Klic = 'PR_PREDPIS:1')").arg(id)));
        QVERIFY(history >= 4); // the record made and changed twice, the receivable and its payment

        const QMap<QString, int> expected{{QStringLiteral("osoba"), 1},       {QStringLiteral("vlastni_udaje"), 2},
                                          {QStringLiteral("rodice"), 2},      {QStringLiteral("souhlasy"), 2},
                                          {QStringLiteral("akce"), 2},        {QStringLiteral("fotografie"), 1},
                                          {QStringLiteral("pohledavky"), 1},  {QStringLiteral("platby"), 1},
                                          {QStringLiteral("dopisy_a_emaily"), 1}, {QStringLiteral("emaily_novinky"), 1},
                                          {QStringLiteral("exporty_rejstrik"), 1}, {QStringLiteral("historie_zmen"), history}};

        // Through the window, as the user asks for it.
        const QString zip = env->programDir() + QStringLiteral("vse.zip");
        {
            TfrmClen w;
            w.Prepare(id);
            Dialogs::setNextFileName(zip);
            child<QPushButton>(w, QStringLiteral("cmdVseOOsobe"))->click();
        }
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1); // the counts
        QVERIFY2(shown[0].text.contains(QStringLiteral("Rodiče a zástupci: 2")), qPrintable(shown[0].text));
        QVERIFY(shown[0].text.contains(QStringLiteral("Historie změn: %1").arg(history)));
        QCOMPARE(QFile(zip).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
        QVERIFY(!QFile::exists(zip + QStringLiteral(".part")));

        const QMap<QString, QByteArray> files = unzipAll(zip);
        QCOMPARE(files.keys(), QStringList({QStringLiteral("fotografie/hana.jpg"), QStringLiteral("souhrn.pdf"), QStringLiteral("udaje.json")}));
        QFile photo(env->dataDir() + QStringLiteral("fotky/hana.jpg"));
        QVERIFY(photo.open(QIODevice::ReadOnly));
        QCOMPARE(files.value(QStringLiteral("fotografie/hana.jpg")), photo.readAll());

        const QJsonObject json = QJsonDocument::fromJson(files.value(QStringLiteral("udaje.json"))).object();
        QCOMPARE(json.value(QStringLiteral("osoba")).toString(), QStringLiteral("Veselá Hana"));
        QMap<QString, int> counted;
        QMap<QString, QJsonArray> rows;
        for (const QJsonValue& s : json.value(QStringLiteral("oddily")).toArray()) {
            const QJsonObject o = s.toObject();
            const QString key = o.value(QStringLiteral("klic")).toString();
            counted.insert(key, o.value(QStringLiteral("pocet")).toInt());
            rows.insert(key, o.value(QStringLiteral("zaznamy")).toArray());
            QCOMPARE(o.value(QStringLiteral("zaznamy")).toArray().size(), o.value(QStringLiteral("pocet")).toInt());
        }
        QCOMPARE(counted, expected);
        // Exact values: amounts as decimal texts, dates as ISO dates; nobody else's rows.
        QCOMPARE(rows[QStringLiteral("platby")][0].toObject().value(QStringLiteral("castka")).toString(), QStringLiteral("1200.50"));
        QCOMPARE(rows[QStringLiteral("pohledavky")][0].toObject().value(QStringLiteral("splatnost")).toString(), QStringLiteral("2026-03-31"));
        const QString all = QString::fromUtf8(files.value(QStringLiteral("udaje.json")));
        for (const QString& foreign : {QStringLiteral("Cizí"), QStringLiteral("petr@example.cz"), QStringLiteral("20262")})
            QVERIFY2(!all.contains(foreign), qPrintable(foreign));
        QVERIFY(all.contains(QStringLiteral("alergie na pyl")));

        // The summary says the same counts and shows the data.
        const QString text = pdfText(files.value(QStringLiteral("souhrn.pdf")), env->programDir());
        QVERIFY2(text.contains(QStringLiteral("Vše o osobě: Veselá Hana")), qPrintable(text));
        const QMap<QString, QString> captions{{QStringLiteral("rodice"), QStringLiteral("Rodiče a zástupci")},
                                              {QStringLiteral("akce"), QStringLiteral("Akce a účast")},
                                              {QStringLiteral("platby"), QStringLiteral("Platby")},
                                              {QStringLiteral("dopisy_a_emaily"), QStringLiteral("Dopisy a e-maily")},
                                              {QStringLiteral("historie_zmen"), QStringLiteral("Historie změn")}};
        for (auto it = captions.cbegin(); it != captions.cend(); ++it)
            QVERIFY2(text.contains(QStringLiteral("%1 (%2)").arg(it.value()).arg(expected.value(it.key()))), qPrintable(it.value()));
        for (const QString& shownValue : {QStringLiteral("Jana Veselá"), QStringLiteral("603 000 111"), QStringLiteral("Tábor"),
                                          QStringLiteral("Role: vedoucí"), QStringLiteral("1 200,50 Kč"), QStringLiteral("velikost M")})
            QVERIFY2(text.contains(shownValue), qPrintable(shownValue));
        QVERIFY(!text.contains(QStringLiteral("Cizí")));
    }

    // A contact of the address book: the record, the documents naming it and their log.
    void contactPackage()
    {
        sql(QStringLiteral("insert into PU_KONTAKT (ID, Jmeno, Mesto) values (50, 'Dodavatel Novák', 'Brno')"));
        sql(QStringLiteral("insert into PU_KONTAKT (ID, Jmeno) values (51, 'Jiný')"));
        sql(QStringLiteral("insert into PU_ROK (ID, Zamek) values (2026, 0)"));
        sql(QStringLiteral("insert into PU_DOKLAD (ID, ID_Agenda, ID_Rok, CD, DisplayName, Datum_Plneni, ID_Kontakt) "
                           "values (70, 'FAP', 2026, 'FP1', 'Stany', '2026-03-01', 50)"));
        sql(QStringLiteral("insert into PU_DOKLAD (ID, ID_Agenda, ID_Rok, CD, DisplayName, Datum_Plneni, ID_Kontakt) "
                           "values (71, 'FAP', 2026, 'FP2', 'Cizí', '2026-03-02', 51)"));
        sql(QStringLiteral("update PU_DOKLAD set DisplayName = 'Stany a kolíky' where ID = 70"));
        const TPersonRecord record = LoadContactRecord(50);
        QCOMPARE(record.name, QStringLiteral("Dodavatel Novák"));
        QCOMPARE(record.Section(QStringLiteral("doklady"))->Count(), 1);
        QCOMPARE(record.Section(QStringLiteral("historie_zmen"))->Count(),
                 int(QueryInt(QStringLiteral("select count(*) from OD_HISTORIE where Kopie is null and Klic = 'PU_DOKLAD:70'"))));
        QVERIFY(record.Section(QStringLiteral("historie_zmen"))->Count() >= 2);
        // From the contact's window, where the members' module serves it.
        const QString zip = env->programDir() + QStringLiteral("kontakt.zip");
        {
            TfrmAdresarDetail w;
            w.PrepareDetail(0, 0);
            QVERIFY(child<QPushButton>(w, QStringLiteral("cmdVseOOsobe"))->isHidden()); // nobody serves it
            Modules().Provide<void(QWidget*, const QString&, qint64)>(QStringLiteral("ExportPersonRecord"), QString(), ExportPersonRecord);
            w.PrepareDetail(0, 0);
            QVERIFY(!child<QPushButton>(w, QStringLiteral("cmdVseOOsobe"))->isEnabled()); // a contact not yet saved
            w.PrepareDetail(50, 0);
            Dialogs::setNextFileName(zip);
            child<QPushButton>(w, QStringLiteral("cmdVseOOsobe"))->click();
        }
        QVERIFY2(Dialogs::takeShown().last().text.contains(QStringLiteral("Účetní doklady: 1")), "the counts told");
        const QMap<QString, QByteArray> files = unzipAll(zip);
        QCOMPARE(files.keys(), QStringList({QStringLiteral("souhrn.pdf"), QStringLiteral("udaje.json")}));
        QVERIFY(pdfText(files.value(QStringLiteral("souhrn.pdf")), env->programDir()).contains(QStringLiteral("Účetní doklady (1)")));
        QVERIFY_THROWS_EXCEPTION(TTalbreckException, LoadContactRecord(999));
    }

    // A failed package leaves the file there before as it was.
    void failedPackageKeepsTheOldFile()
    {
        const qint64 id = person(QStringLiteral("Chybová"), QStringLiteral("Alžběta"));
        const QString zip = env->programDir() + QStringLiteral("stary.zip");
        QFile old(zip);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("stary obsah");
        old.close();
        QFile::remove(env->dataDir() + QStringLiteral("report/cl_vse_o_osobe.zrs"));
        QVERIFY_THROWS_EXCEPTION(TTalbreckException, WritePersonRecordZip(LoadMemberRecord(id), zip));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("stary obsah"));
        QVERIFY(!QFile::exists(zip + QStringLiteral(".part")));
    }
};

QTEST_MAIN(TestPersonRecord)
#include "tst_personrecord.moc"
