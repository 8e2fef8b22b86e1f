// A period of membership fees as a treasurer goes through it in the program
// started as a user starts it: the club's account in the profile, the
// schedule, the run with its preview, a payment, requests by e-mail through
// a real SMTP server on 127.0.0.1 and on paper for the payer without an
// address, the board's overview, and a reminder after the due date. A
// father who is a member and his son's parent contact is one payer; a
// member entered ahead of joining waits for a later run; one who left pays
// nothing; a capped family gets one request with each member's share of the
// cut, and a one-off charge (a summer camp) is made for chosen members. Every
// figure is checked where the program shows, sends or prints it; the QR
// codes are decoded from the letter's PDF and the e-mail's picture.
#include "E2E.h"
#include "SmtpServer.h"

#include "core/Money.h"
#include "core/uClock.h"
#include "core/uDialogs.h"
#include "dashboard/fInfo.h"
#include "db/uDB_FB.h"
#include "mail/uMailSettings.h"
#include "reports/fFormDB.h"
#include "reports/uReportEngine.h"
#include "reports/uReportsLoader.h"
#include "shell/fMain.h"
#include "shell/uStartup.h"
#include "ui/SComboBox.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SListView.h"
#include "ui/uModules.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    grid->item(row, column)->setText(text);
}

QString squeeze(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

QStringList qrCodesOfPng(const QByteArray& png, const QString& folder)
{
    const QString file = folder + QStringLiteral("/qr.png");
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(png);
    f.close();
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    zbar.waitForFinished(30000);
    return QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestFeesJourney : public E2EJourney
{
    Q_OBJECT

public:
    TestFeesJourney() { printPrefix = QStringLiteral("fees"); }

private:
    static qint64 member(const QString& surname, const QString& name, const QDate& born, bool isMember, const QString& mail,
                         const QString& parent = {}, const QString& parentMail = {})
    {
        const qint64 id = QueryInt(QStringLiteral("select gen_id(GEN_CL_CLEN_ID, 1) from rdb$database"));
        xSQLOpen(QStringLiteral("insert into CL_CLEN (ID, Prijmeni, Jmeno, Narozen, Clen, Clenstvi, Mail, ID_Kategorie)"
                                " values (%1, %2, %3, %4, %5, '2020-01-01', %6, %7)")
                     .arg(id)
                     .arg(SqlQuoted(surname), SqlQuoted(name), SqlLiteral(born))
                     .arg(isMember ? 1 : 0)
                     .arg(SqlQuoted(mail), SqlQuoted(born.year() >= 2009 ? QStringLiteral("zactvo") : QStringLiteral("ostatni"))),
                 false);
        if (!parent.isEmpty())
            xSQLOpen(QStringLiteral("insert into CL_RODIC (ID, ID_Clen, ID_Rodic_Typ, DisplayName, Mail, Primarni)"
                                    " values (gen_id(GEN_CL_RODIC_ID, 1), %1, (select min(ID) from CL_RODIC_TYP), %2, %3, 1)")
                         .arg(id)
                         .arg(SqlQuoted(parent), SqlQuoted(parentMail)),
                     false);
        return id;
    }

private Q_SLOTS:
    void aPeriodOfFees()
    {
        layOut();
        QVERIFY(start());

        // The club's account in its profile: the requests carry it.
        inWindow(QStringLiteral("frmOficiality"), [](QWidget* w) {
            find<QLineEdit>(w, "txtNazev")->setText(QStringLiteral("Turistický oddíl Šípek"));
            find<QLineEdit>(w, "txtCisloUctu")->setText(QStringLiteral("2000123456"));
            find<QLineEdit>(w, "txtKodBanka")->setText(QStringLiteral("2010"));
            press(w, "cmdUlozit");
        });
        find<QAction>(MainWindow(), "mnuOficiality")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));

        // The register: an adult, two children of one mother, a child whose
        // father has no e-mail, and a former member.
        member(QStringLiteral("Novák"), QStringLiteral("Jan"), QDate(1980, 4, 2), true, QStringLiteral("jan.novak@example.cz"));
        member(QStringLiteral("Veselý"), QStringLiteral("Petr"), QDate(2014, 5, 6), true, {}, QStringLiteral("Jana Veselá"),
               QStringLiteral("jana.vesela@example.cz"));
        member(QStringLiteral("Veselá"), QStringLiteral("Anna"), QDate(2016, 7, 8), true, {}, QStringLiteral("Jana Veselá"),
               QStringLiteral("jana.vesela@example.cz"));
        member(QStringLiteral("Malý"), QStringLiteral("Ota"), QDate(2015, 9, 10), true, {}, QStringLiteral("Karel Malý"), {});
        member(QStringLiteral("Dvořák"), QStringLiteral("Karel"), QDate(1950, 1, 1), false, {});
        member(QStringLiteral("Svoboda"), QStringLiteral("Petr"), QDate(1975, 2, 3), true, QStringLiteral("petr.svoboda@example.cz"));
        member(QStringLiteral("Černá"), QStringLiteral("Eva"), QDate(1985, 6, 7), true, QStringLiteral("eva.cerna@example.cz"));
        // Petr Svoboda's son, with his father typed as "Petr Svoboda" and the same e-mail.
        member(QStringLiteral("Svoboda"), QStringLiteral("Tomáš"), QDate(2013, 3, 4), true, {}, QStringLiteral("Petr Svoboda"),
               QStringLiteral("Petr.Svoboda@example.cz"));
        // One who left at the end of 2025 and one entered ahead of joining on 20 December.
        const qint64 left = member(QStringLiteral("Horák"), QStringLiteral("Jiří"), QDate(1970, 8, 9), false, {});
        xSQLOpen(QStringLiteral("update CL_CLEN set Clen_Do = '2025-12-31', Konec_Duvod = 'odhlášení' where ID = ") + SqlLiteral(left), false);
        const qint64 ahead = member(QStringLiteral("Král"), QStringLiteral("Adam"), QDate(1990, 10, 11), true, QStringLiteral("adam.kral@example.cz"));
        xSQLOpen(QStringLiteral("update CL_CLEN set Clen_Od = '2026-12-20' where ID = ") + SqlLiteral(ahead), false);

        // 1. The schedule of 2026: adults 1 200, children 800, the second child half.
        QWidget* fees = page(QStringLiteral("prispevky"));
        QCOMPARE(fees->objectName(), QStringLiteral("frmPrispevky"));
        inWindow(QStringLiteral("frmPrObdobi"), [this](QWidget* w) {
            QCOMPARE(find<QLineEdit>(w, "txtNazev")->text(), QStringLiteral("Příspěvky 2026"));
            auto* grid = find<QTableWidget>(w, "grdSazby");
            QCOMPARE(grid->rowCount(), 2);
            setCell(grid, 0, 3, QStringLiteral("1 200"));
            setCell(grid, 1, 3, QStringLiteral("800"));
            find<QSpinBox>(w, "spnSleva")->setValue(50);
            find<TSComboBox>(w, "cmbOdchod")->SelectID(2); // who leaves within the year pays nothing
            shot(w, QStringLiteral("sazebnik"));
            press(w, "cmdUlozit");
        });
        find<QAction>(fees, "actSazebnik")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_SAZBA")), qint64(2));
        QCOMPARE(QueryInt(QStringLiteral("select Odchod from PR_OBDOBI")), qint64(2));

        // 2. The run: the preview first, then the receivables.
        inWindow(QStringLiteral("frmPrPredpisBeh"), [this](QWidget* w) {
            auto* preview = find<QTableWidget>(w, "grdNahled");
            QCOMPARE(preview->rowCount(), 5);
            QCOMPARE(preview->item(1, 0)->text(), QStringLiteral("Jana Veselá"));
            QCOMPARE(squeeze(preview->item(1, 2)->text()), squeeze(QStringLiteral("1 200,00 Kč")));
            QVERIFY(preview->item(1, 3)->text().contains(QStringLiteral("2. dítě: sleva 50 %")));
            // The father pays for himself and his son: one payer, one symbol.
            QCOMPARE(preview->item(3, 0)->text(), QStringLiteral("Svoboda Petr"));
            QCOMPARE(preview->item(3, 1)->text(), QStringLiteral("petr.svoboda@example.cz"));
            QCOMPARE(squeeze(preview->item(3, 2)->text()), squeeze(QStringLiteral("2 000,00 Kč")));
            QVERIFY(preview->item(3, 3)->text().contains(QStringLiteral("Svoboda Tomáš 800")));
            auto* none = find<QTableWidget>(w, "grdBez");
            QCOMPARE(none->rowCount(), 3);
            QCOMPARE(none->item(0, 1)->text(), QStringLiteral("není členem"));
            QCOMPARE(none->item(1, 0)->text(), QStringLiteral("Horák Jiří"));
            QCOMPARE(none->item(1, 1)->text(), QStringLiteral("členství skončilo 31. 12. 2025"));
            QCOMPARE(none->item(2, 0)->text(), QStringLiteral("Král Adam"));
            QCOMPARE(none->item(2, 1)->text(), QStringLiteral("ještě není členem (od 20. 12. 2026)"));
            QCOMPARE(find<QDateEdit>(w, "dtmSplatnost")->date(), QDate(2027, 1, 10)); // the period's is past: a month on
            shot(w, QStringLiteral("predpis"));
            press(w, "cmdPredepsat");
            QVERIFY2(lastShown().contains(QStringLiteral("7 nových, 0 již předepsaných")), qPrintable(lastShown()));
            QVERIFY(!find<QAbstractButton>(w, "cmdPredepsat")->isEnabled()); // nothing more to charge
            press(w, "cmdZavrit");
        });
        find<QAction>(fees, "actPredpis")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        auto* list = find<TSListView>(fees, "lstPrispevky");
        QCOMPARE(list->Count(), 5);
        QVERIFY2(squeeze(find<QLabel>(fees, "lblSouhrn")->text()).contains(squeeze(QStringLiteral("Předepsáno: 6 400,00 Kč"))),
                 qPrintable(find<QLabel>(fees, "lblSouhrn")->text()));

        // 3. Jan Novák pays in cash: the amount offered is what is left.
        QVERIFY(list->SelectID(QueryInt(QStringLiteral("select ID from PR_PREDPIS where Platce = 'Novák Jan'"))));
        inWindow(QStringLiteral("frmPrPlatba"), [](QWidget* w) {
            QCOMPARE(find<TSCurrencyEdit>(w, "txtCastka")->Value(), Money::fromCrowns(1200));
            find<QAbstractButton>(w, "radHotove")->click();
            press(w, "cmdUlozit");
        });
        find<QAction>(fees, "actPlatba")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS_OTEVRENE")), qint64(4));
        shot(fees, QStringLiteral("seznam"));

        // 4. The requests: by e-mail to the mother and the two adults, on
        // paper to the father. The first batch, with a pause between the
        // messages, is stopped after the mother's message; sending again goes
        // on with the rest and never repeats hers.
        const QString mailbox = env->programDir() + QStringLiteral("mailbox");
        QDir().mkpath(mailbox);
        TSmtpServer smtp;
        QString error;
        QVERIFY2(smtp.Start(mailbox, {}, &error), qPrintable(error));
        TMailSettings mail;
        mail.server = QStringLiteral("127.0.0.1");
        mail.port = smtp.port;
        mail.security = TMailSecurity::None;
        mail.senderAddress = QStringLiteral("pokladnik@sipek.example.cz");
        mail.senderName = QStringLiteral("Pokladník oddílu Šípek");
        mail.Save();
        QString letter, letterPdf;
        inWindow(QStringLiteral("frmPrOdeslat"), [this, &letter, &letterPdf, &mailbox](QWidget* w) {
            auto* grid = find<QTableWidget>(w, "grdPredpisy");
            QCOMPARE(grid->rowCount(), 4); // the paid one has nothing to be asked for
            find<QSpinBox>(w, "spnPauza")->setValue(3);
            QTimer::singleShot(100, w, [w] { press(w, "cmdPrerusit"); }); // stopped while the first is out or in the pause
            press(w, "cmdOdeslat");
            QVERIFY2(lastShown().contains(QStringLiteral("Odesláno: 1, neodesláno: 0, bez e-mailu: 0. Přerušeno před odesláním: 2")),
                     qPrintable(lastShown()));
            QCOMPARE(grid->item(0, 5)->text(), QStringLiteral("odesláno"));
            QCOMPARE(grid->item(2, 5)->text(), QStringLiteral("přerušeno"));
            QCOMPARE(ReceivedMail(mailbox).size(), 1);
            QCOMPARE(TMailSettings::Load().pauseSeconds, 3); // the pause is kept with the mail settings
            find<QSpinBox>(w, "spnPauza")->setValue(0);
            press(w, "cmdOdeslat"); // resumed
            QVERIFY2(lastShown().contains(QStringLiteral("Odesláno: 2, neodesláno: 0, bez e-mailu: 1")), qPrintable(lastShown()));
            QVERIFY(lastShown().contains(QStringLiteral("Karel Malý")));
            // Each row keeps its result; the ones sent are no longer ticked.
            QCOMPARE(grid->item(0, 5)->text(), QStringLiteral("odesláno"));
            QCOMPARE(grid->item(0, 0)->checkState(), Qt::Unchecked);
            QCOMPARE(grid->item(1, 5)->text(), QStringLiteral("bez e-mailu – vytiskněte"));
            QCOMPARE(grid->item(3, 5)->text(), QStringLiteral("odesláno"));
            QVERIFY(!find<QAbstractButton>(w, "cmdOdeslat")->isEnabled());
            shot(w, QStringLiteral("vyzvy"));
            Dialogs::setNextAnswer(TMsgResult::Yes); // handed over on paper
            press(w, "cmdTisk");
            letter = printed(&letterPdf);
            press(w, "cmdZavrit");
        });
        find<QAction>(fees, "actOdeslat")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));

        const QList<QJsonObject> received = ReceivedMail(mailbox);
        QCOMPARE(received.size(), 3); // each once
        QCOMPARE(received[2][QStringLiteral("rcpt_tos")].toArray().first().toString(), QStringLiteral("eva.cerna@example.cz"));
        QCOMPARE(received[0][QStringLiteral("rcpt_tos")].toArray().first().toString(), QStringLiteral("jana.vesela@example.cz"));
        const QString vsMother = QStringLiteral("20260002");
        QVERIFY(received[0][QStringLiteral("headers")].toObject()[QStringLiteral("Subject")].toString().contains(vsMother));
        QByteArray picture;
        QString body;
        for (const QJsonValue& part : received[0][QStringLiteral("parts")].toArray()) {
            const QJsonObject p = part.toObject();
            if (p[QStringLiteral("type")].toString() == QLatin1String("text/plain"))
                body = p[QStringLiteral("text")].toString();
            if (p[QStringLiteral("filename")].toString().startsWith(QLatin1String("qr-platba-")))
                picture = QByteArray::fromBase64(p[QStringLiteral("data")].toString().toLatin1());
        }
        QVERIFY2(body.contains(QStringLiteral("Veselý Petr: 800,00 Kč")) && body.contains(QStringLiteral("Variabilní symbol: ") + vsMother),
                 qPrintable(body));
        const QStringList mailQr = qrCodesOfPng(picture, env->programDir());
        QCOMPARE(mailQr.size(), 1);
        QVERIFY2(mailQr[0].startsWith(QStringLiteral("SPD*1.0*ACC:CZ7820100000002000123456*AM:1200.00*CC:CZK*DT:20270110*X-VS:20260002*")),
                 qPrintable(mailQr[0]));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where Odeslano is not null")), qint64(4)); // sent and printed
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_ODESLANI where Vysledek = 'odesláno'")), qint64(3));

        // The letter: the father's items, the account, the symbol and the QR code.
        QVERIFY2(letter.contains(QStringLiteral("Výzva k platbě")) && letter.contains(QStringLiteral("Karel Malý"))
                     && letter.contains(QStringLiteral("2000123456/2010")) && letter.contains(QStringLiteral("20260003")),
                 qPrintable(letter.left(2000)));
        const QStringList letterQr = pdfQrCodes(letterPdf);
        QCOMPARE(letterQr.size(), 1);
        QVERIFY2(letterQr[0].contains(QStringLiteral("AM:800.00")) && letterQr[0].contains(QStringLiteral("X-VS:20260003"))
                     && letterQr[0].contains(QStringLiteral("DT:20270110")) && letterQr[0].contains(QStringLiteral("RN:Turistick")),
                 qPrintable(letterQr[0]));

        // 5. The board's overview of the period.
        find<QAction>(fees, "actTisk")->trigger();
        const QString overview = printed();
        QVERIFY2(squeeze(overview).contains(squeeze(QStringLiteral("předepsáno 6 400,00 Kč"))), qPrintable(overview.left(2000)));
        QVERIFY2(squeeze(overview).contains(squeeze(QStringLiteral("zbývá 5 200,00 Kč"))), qPrintable(overview.left(2000)));

        // 6. After the due date: the first reminder, once.
        Clock::setFixed(QDateTime(QDate(2027, 1, 20), QTime(9, 0)));
        inWindow(QStringLiteral("frmPrOdeslat"), [](QWidget* w) {
            auto* kind = find<TSComboBox>(w, "cmbDruh");
            kind->setCurrentIndex(1);
            Q_EMIT kind->activated(1);
            auto* grid = find<QTableWidget>(w, "grdPredpisy");
            QCOMPARE(grid->rowCount(), 4);
            press(w, "cmdOdeslat");
            QCOMPARE(grid->item(0, 5)->text(), QStringLiteral("odesláno"));
            QCOMPARE(grid->item(1, 5)->text(), QStringLiteral("bez e-mailu – vytiskněte")); // waits for paper
            QCOMPARE(grid->item(3, 5)->text(), QStringLiteral("odesláno"));
            press(w, "cmdZavrit");
        });
        find<QAction>(fees, "actOdeslat")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        const QList<QJsonObject> all = ReceivedMail(mailbox);
        QCOMPARE(all.size(), 6);
        QVERIFY(all[3][QStringLiteral("headers")].toObject()[QStringLiteral("Subject")].toString().contains(QStringLiteral("1. upomínka")));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where Upominka1 is not null")), qint64(3));
        // Sent at most once: opened again, the first reminder waits only for the letter.
        inWindow(QStringLiteral("frmPrOdeslat"), [](QWidget* w) {
            auto* kind = find<TSComboBox>(w, "cmbDruh");
            kind->setCurrentIndex(1);
            Q_EMIT kind->activated(1);
            auto* grid = find<QTableWidget>(w, "grdPredpisy");
            QCOMPARE(grid->rowCount(), 1);
            QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("Karel Malý"));
            press(w, "cmdZavrit");
        });
        find<QAction>(fees, "actOdeslat")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));

        // The home page lists the two receivables past their due date.
        QWidget* home = page(QStringLiteral("info"));
        QVERIFY(qobject_cast<TfrmInfo*>(home));
        qobject_cast<TfrmInfo*>(home)->Refresh();
        QVERIFY(find<QWidget>(home, "grpPrispevky")->isVisibleTo(home));
        QCOMPARE(find<TSListView>(home, "lstPrispevky")->Count(), 4);
        shot(home, QStringLiteral("domu"));

        // The second reminder a fortnight later, to those who had the first
        // by e-mail; once, and "Odeslat znovu" offers it again.
        Clock::setFixed(QDateTime(QDate(2027, 2, 5), QTime(9, 0)));
        inWindow(QStringLiteral("frmPrOdeslat"), [this](QWidget* w) {
            auto* kind = find<TSComboBox>(w, "cmbDruh");
            kind->setCurrentIndex(2);
            Q_EMIT kind->activated(2);
            auto* grid = find<QTableWidget>(w, "grdPredpisy");
            QCOMPARE(grid->rowCount(), 3);
            QVERIFY(find<QLineEdit>(w, "txtPredmet")->text().contains(QStringLiteral("2. upomínka")));
            press(w, "cmdOdeslat");
            QVERIFY2(lastShown().contains(QStringLiteral("Odesláno: 3, neodesláno: 0")), qPrintable(lastShown()));
            QCOMPARE(grid->rowCount(), 3);
            press(w, "cmdZavrit");
        });
        find<QAction>(fees, "actOdeslat")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        const QList<QJsonObject> second = ReceivedMail(mailbox);
        QCOMPARE(second.size(), 9);
        QVERIFY(second[8][QStringLiteral("headers")].toObject()[QStringLiteral("Subject")].toString().contains(QStringLiteral("2. upomínka")));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where Upominka2 is not null")), qint64(3));
        inWindow(QStringLiteral("frmPrOdeslat"), [](QWidget* w) {
            auto* kind = find<TSComboBox>(w, "cmbDruh");
            kind->setCurrentIndex(2);
            Q_EMIT kind->activated(2);
            QCOMPARE(find<QTableWidget>(w, "grdPredpisy")->rowCount(), 0);
            find<QAbstractButton>(w, "chkZnovu")->click();
            QCOMPARE(find<QTableWidget>(w, "grdPredpisy")->rowCount(), 3);
            press(w, "cmdZavrit");
        });
        find<QAction>(fees, "actOdeslat")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));

        // 7. On the member card: Petr's fee account, and his family confirmed
        // from the mother the register gives both children.
        QWidget* members = page(QStringLiteral("clenove"));
        const qint64 petr = QueryInt(QStringLiteral("select ID from CL_CLEN where Jmeno = 'Petr'"));
        QVERIFY(find<TSListView>(members, "lstClenove")->SelectID(petr));
        inWindow(QStringLiteral("frmClen"), [this](QWidget* card) {
            inWindow(QStringLiteral("frmPrClen"), [this](QWidget* w) {
                auto* account = find<QTableWidget>(w, "grdUcet");
                QCOMPARE(account->rowCount(), 1);
                QCOMPARE(account->item(0, 1)->text(), QStringLiteral("VS 20260002"));
                QCOMPARE(account->item(0, 3)->text(), QStringLiteral("800,00"));
                QCOMPARE(find<QLabel>(w, "lblZustatek")->text(), QStringLiteral("Dluží: 800,00 Kč"));
                QVERIFY(find<QLabel>(w, "lblNavrh")->text().contains(QStringLiteral("Veselá Anna")));
                shot(w, QStringLiteral("clen"));
                Dialogs::setNextInput(QStringLiteral("Rodina Veselých"));
                Dialogs::setNextAnswer(TMsgResult::Yes); // the sister joins too
                press(w, "cmdNovaRodina");
                QCOMPARE(find<TSComboBox>(w, "cmbRodina")->currentText(), QStringLiteral("Rodina Veselých"));
                // The mother, typed with both children, is offered once as the family's payer.
                auto* payer = find<TSComboBox>(w, "cmbPlatce");
                QStringList offered;
                for (int i = 0; i < payer->count(); ++i)
                    offered << payer->itemText(i);
                QCOMPARE(offered.filter(QStringLiteral("Jana Veselá")),
                         QStringList{QStringLiteral("Jana Veselá (rodič, jana.vesela@example.cz)")});
                payer->setCurrentIndex(payer->findText(QStringLiteral("Jana Veselá (rodič, jana.vesela@example.cz)")));
                press(w, "cmdUlozit");
            });
            press(card, "cmdPrispevky");
            press(card, "cmdZavrit");
        });
        find<QAction>(members, "actDetail")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_CLEN f join PR_RODINA r on r.ID = f.ID_Rodina"
                                         " where r.Nazev = 'Rodina Veselých' and r.Email = 'jana.vesela@example.cz'")),
                 qint64(2));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_RODINA r join CL_RODIC p on p.ID = r.ID_Platce_Rodic"
                                         " where r.Nazev = 'Rodina Veselých' and p.DisplayName = 'Jana Veselá'")),
                 qint64(1));

        // 8. A later run, after the day he joined, charges the member entered
        // ahead of joining; nobody else gets anything new.
        QWidget* feesAgain = page(QStringLiteral("prispevky"));
        inWindow(QStringLiteral("frmPrPredpisBeh"), [this](QWidget* w) {
            auto* preview = find<QTableWidget>(w, "grdNahled");
            QCOMPARE(preview->rowCount(), 1);
            QCOMPARE(preview->item(0, 0)->text(), QStringLiteral("Král Adam"));
            QCOMPARE(squeeze(preview->item(0, 2)->text()), squeeze(QStringLiteral("1 200,00 Kč")));
            // Dated before he joined, the run would leave him for later.
            auto* day = find<QDateEdit>(w, "dtmDatum");
            const QDate today = day->date();
            day->setDate(QDate(2026, 12, 19));
            QCOMPARE(preview->rowCount(), 0);
            QCOMPARE(find<QTableWidget>(w, "grdBez")->rowCount(), 3);
            day->setDate(today);
            QCOMPARE(preview->rowCount(), 1);
            QCOMPARE(find<QTableWidget>(w, "grdBez")->rowCount(), 2); // the former members
            // The father and his son are proposed as a family and confirmed in one step.
            auto* families = find<QTableWidget>(w, "grdRodiny");
            QCOMPARE(families->rowCount(), 1);
            QCOMPARE(families->item(0, 0)->text(), QStringLiteral("Rodina Svobodových"));
            QCOMPARE(families->item(0, 2)->text(), QStringLiteral("Svoboda Petr, Svoboda Tomáš"));
            shot(w, QStringLiteral("rodiny"));
            Dialogs::setNextAnswer(TMsgResult::Yes);
            press(w, "cmdRodina");
            QCOMPARE(families->rowCount(), 0);
            QCOMPARE(preview->rowCount(), 1);
            press(w, "cmdPredepsat");
            QVERIFY2(lastShown().contains(QStringLiteral("1 nový, 7 již předepsaných")), qPrintable(lastShown()));
            press(w, "cmdZavrit");
        });
        find<QAction>(feesAgain, "actPredpis")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_POLOZKA i join CL_CLEN c on c.ID = i.ID_Clen where c.Prijmeni = 'Král'")),
                 qint64(1));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_CLEN f join PR_RODINA r on r.ID = f.ID_Rodina"
                                         " where r.Nazev = 'Rodina Svobodových' and r.Email = 'petr.svoboda@example.cz'")),
                 qint64(2));

        // 9. Jan Novák, paid up, pays another 300 Kč by hand: asked first,
        // stored as his credit.
        QVERIFY(find<TSListView>(feesAgain, "lstPrispevky")->SelectID(QueryInt(QStringLiteral("select ID from PR_PREDPIS where Platce = 'Novák Jan'"))));
        inWindow(QStringLiteral("frmPrPlatba"), [this](QWidget* w) {
            QCOMPARE(find<TSCurrencyEdit>(w, "txtCastka")->Value(), Money());
            find<TSCurrencyEdit>(w, "txtCastka")->SetValue(Money::fromCrowns(300));
            Dialogs::setNextAnswer(TMsgResult::Yes);
            press(w, "cmdUlozit");
            QVERIFY2(lastShown().contains(QStringLiteral("Přeplatek zůstane plátci")), qPrintable(lastShown()));
        });
        find<QAction>(feesAgain, "actPlatba")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select Preplatek from PR_PREPLATKY")), qint64(300));

        // 10. Adam Král's receivable was cancelled by mistake: charged again
        // by the explicit step on the cancelled one.
        const qint64 kral = QueryInt(QStringLiteral("select ID from PR_PREDPIS where Platce = 'Král Adam'"));
        xProcCall(QStringLiteral("PR_PREDPIS_STORNO"), {kral, QStringLiteral("omyl")});
        find<TSComboBox>(feesAgain, "cmbStav")->SelectID(4);
        find<QAction>(feesAgain, "actVyhledat")->trigger();
        Dialogs::setNextAnswer(TMsgResult::Yes);
        QVERIFY(find<TSListView>(feesAgain, "lstPrispevky")->SelectID(kral));
        find<QAction>(feesAgain, "actZnovu")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QVERIFY2(lastShown().contains(QStringLiteral("Předepsáno znovu: nový předpis VS 20260007")), qPrintable(lastShown()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS_OTEVRENE where VS = '20260007' and Zbyva = 1200")), qint64(1));

        // 11. The run of 2027 sets Jan Novák's credit against his new
        // receivable: in the preview, then in his letter.
        const qint64 y27 = QueryInt(QStringLiteral("select ID_Obdobi from PR_OBDOBI_EDIT(null, 'Příspěvky 2027', '2027-01-01', '2027-12-31',"
                                                   " '2027-03-31', null, 100, 50, 1800)")); // a family pays at most 1 800
        xProcCall(QStringLiteral("PR_SAZBA_EDIT"), {Null, y27, Null, 18, Null, QVariant::fromValue(Money::fromCrowns(1200)), QStringLiteral("Dospělí")});
        xProcCall(QStringLiteral("PR_SAZBA_EDIT"), {Null, y27, Null, 0, 17, QVariant::fromValue(Money::fromCrowns(800)), QStringLiteral("Děti")});
        inWindow(QStringLiteral("frmPrPredpisBeh"), [this, y27](QWidget* w) {
            find<TSComboBox>(w, "cmbObdobi")->SelectID(y27);
            press(w, "cmdNahled");
            auto* preview = find<QTableWidget>(w, "grdNahled");
            int novak = -1;
            for (int row = 0; row < preview->rowCount(); ++row)
                if (preview->item(row, 0)->text() == QStringLiteral("Novák Jan"))
                    novak = row;
            QVERIFY(novak >= 0);
            QCOMPARE(squeeze(preview->item(novak, 4)->text()), squeeze(QStringLiteral("−300,00 Kč (VS 20260001)")));
            QVERIFY2(find<QLabel>(w, "lblSouhrn")->text().contains(QStringLiteral("Započte se přeplatek 300,00")),
                     qPrintable(find<QLabel>(w, "lblSouhrn")->text()));
            shot(w, QStringLiteral("preplatek"));
            press(w, "cmdPredepsat");
            QVERIFY2(lastShown().contains(QStringLiteral("Započteny přeplatky: 300,00 Kč")), qPrintable(lastShown()));
            press(w, "cmdZavrit");
        });
        find<QAction>(feesAgain, "actPredpis")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        // The family's receivable of 2027 is in the name of the payer chosen on the card.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS p join PR_OBDOBI o on o.ID = p.ID_Obdobi"
                                         " where o.Nazev = 'Příspěvky 2027' and p.Platce = 'Jana Veselá' and p.ID_Rodina is not null")),
                 qint64(1));
        // What the letter and the pairing of a statement ask for is the rest.
        QCOMPARE(QueryInt(QStringLiteral("select Zbyva from PR_PREDPIS_OTEVRENE where Platce = 'Novák Jan'")), qint64(900));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREPLATEK z join PR_PREDPIS p on p.ID = z.ID_Predpis_Na"
                                         " where p.Platce = 'Novák Jan' and z.Castka = 300")),
                 qint64(1));

        // 12. Tomáš Svoboda's fee of 2026, already requested, is corrected
        // in the receivable's window with a reason.
        find<TSComboBox>(feesAgain, "cmbObdobi")->SelectID(QueryInt(QStringLiteral("select ID from PR_OBDOBI where Nazev = 'Příspěvky 2026'")));
        find<TSComboBox>(feesAgain, "cmbStav")->SelectID(0);
        find<QAction>(feesAgain, "actVyhledat")->trigger();
        const qint64 svoboda = QueryInt(QStringLiteral("select p.ID from PR_PREDPIS p join PR_POLOZKA i on i.ID_Predpis = p.ID"
                                                       " join CL_CLEN c on c.ID = i.ID_Clen where c.Jmeno = 'Tomáš'"));
        QVERIFY(find<TSListView>(feesAgain, "lstPrispevky")->SelectID(svoboda));
        inWindow(QStringLiteral("frmPrPredpis"), [this](QWidget* w) {
            auto* items = find<QTableWidget>(w, "grdPolozky");
            int tomas = -1;
            for (int row = 0; row < items->rowCount(); ++row)
                if (items->item(row, 0)->text() == QStringLiteral("Svoboda Tomáš"))
                    tomas = row;
            QVERIFY(tomas >= 0);
            items->setCurrentCell(tomas, 0);
            Dialogs::setNextInput(QStringLiteral("400"));
            Dialogs::setNextInput(QStringLiteral("sourozenecká sleva podle výboru"));
            press(w, "cmdOpravit");
            QCOMPARE(squeeze(items->item(tomas, 1)->text()), squeeze(QStringLiteral("400,00 Kč")));
            QVERIFY2(items->item(tomas, 2)->text().contains(QStringLiteral("opraveno %1 z 800,00 Kč: sourozenecká sleva podle výboru")
                                                                .arg(Clock::today().toString(QStringLiteral("d. M. yyyy")))),
                     qPrintable(items->item(tomas, 2)->text()));
            shot(w, QStringLiteral("oprava"));
            press(w, "cmdZavrit");
        });
        find<QAction>(feesAgain, "actDetail")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select Castka from PR_PREDPIS where ID = ") + SqlLiteral(svoboda)), qint64(1600));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_OPRAVA where Duvod = 'sourozenecká sleva podle výboru' and Puvodne = 800"
                                         " and Nove = 400")),
                 qint64(1));

        // 13. A one-off charge: the summer camp for the children the search
        // finds and one ticked with the space bar, a receivable per family,
        // symbols from the same counter; its letter names the camp.
        inWindow(QStringLiteral("frmPrJednorazovy"), [this](QWidget* w) {
            QCOMPARE(find<TSComboBox>(w, "cmbPredpis")->currentText(), QStringLiteral("(nový předpis)"));
            find<QLineEdit>(w, "txtText")->setText(QStringLiteral("Letní tábor 2027"));
            find<TSCurrencyEdit>(w, "txtCastka")->SetValue(Money::fromCrowns(3500));
            find<QDateEdit>(w, "dtmSplatnost")->setDate(QDate(2027, 5, 31));
            QCOMPARE(find<TSComboBox>(w, "cmbTyp")->currentText(), QStringLiteral("účastnické poplatky")); // not a membership fee
            find<QLineEdit>(w, "txtUcet")->setText(QStringLiteral("602001"));
            auto* grid = find<QTableWidget>(w, "grdClenove");
            find<QLineEdit>(w, "txtHledat")->setText(QStringLiteral("vesel")); // as typed without the accents
            press(w, "cmdVybrat");
            find<QLineEdit>(w, "txtHledat")->clear();
            int tomas = -1;
            for (int row = 0; row < grid->rowCount(); ++row)
                if (grid->item(row, 0)->text() == QStringLiteral("Svoboda Tomáš"))
                    tomas = row;
            QVERIFY(tomas >= 0);
            grid->setFocus();
            grid->setCurrentCell(tomas, 2);
            QTest::keyClick(grid, Qt::Key_Space);
            QCOMPARE(grid->item(tomas, 0)->checkState(), Qt::Checked);
            QCOMPARE(grid->item(tomas, 3)->text(), QStringLiteral("Rodina Svobodových"));
            QVERIFY2(squeeze(find<QLabel>(w, "lblSouhrn")->text()) == squeeze(QStringLiteral("Přibude 2 předpisy pro 3 členy, celkem 10 500,00 Kč.")),
                     qPrintable(find<QLabel>(w, "lblSouhrn")->text()));
            shot(w, QStringLiteral("jednorazovy"));
            press(w, "cmdPredepsat");
            QVERIFY2(lastShown().contains(QStringLiteral("Předepsáno „Letní tábor 2027“: 3 členové (2 předpisy, variabilní symboly 20270007 až 20270008).")),
                     qPrintable(lastShown()));
            QCOMPARE(grid->item(tomas, 4)->text(), QStringLiteral("již předepsáno (3 500,00 Kč)"));
            QVERIFY(!find<QAbstractButton>(w, "cmdPredepsat")->isEnabled());
            press(w, "cmdZavrit");
        });
        find<QAction>(feesAgain, "actJednorazovy")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(find<TSComboBox>(feesAgain, "cmbObdobi")->currentText(), QStringLiteral("Letní tábor 2027"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_OBDOBI o join PD_RADEK_TYP t on t.ID = o.ID_JU_Typ"
                                         " where o.Nazev = 'Letní tábor 2027' and t.DisplayName = 'účastnické poplatky' and o.PU_Ucet_D = '602001'")),
                 qint64(1));
        QCOMPARE(find<TSListView>(feesAgain, "lstPrispevky")->Count(), 2);
        QString campLetter;
        inWindow(QStringLiteral("frmPrOdeslat"), [this, &campLetter](QWidget* w) {
            auto* grid = find<QTableWidget>(w, "grdPredpisy");
            QCOMPARE(grid->rowCount(), 2);
            QVERIFY2(find<QLabel>(w, "lblPole")->text().contains(QStringLiteral("U jednorázového předpisu (tábor, turnaj…) se slova")),
                     qPrintable(find<QLabel>(w, "lblPole")->text()));
            shot(w, QStringLiteral("jednorazovy-vyzvy"));
            Dialogs::setNextAnswer(TMsgResult::Yes);
            press(w, "cmdTisk");
            campLetter = printed();
            press(w, "cmdZavrit");
        });
        find<QAction>(feesAgain, "actOdeslat")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QVERIFY2(campLetter.contains(QStringLiteral("Výzva k platbě – Letní tábor 2027")) && campLetter.contains(QStringLiteral("prosíme o úhradu platby"))
                     && !campLetter.contains(QStringLiteral("členský příspěvek")),
                 qPrintable(campLetter.left(2000)));

        // 14. The cap of 2027: the Svobodas' request lists father and son,
        // each with his share of the cut (200 Kč over the cap, in proportion).
        find<TSComboBox>(feesAgain, "cmbObdobi")->SelectID(y27);
        find<TSComboBox>(feesAgain, "cmbStav")->SelectID(Null);
        find<QAction>(feesAgain, "actVyhledat")->trigger();
        inWindow(QStringLiteral("frmPrOdeslat"), [](QWidget* w) {
            press(w, "cmdOdeslat");
            press(w, "cmdZavrit");
        });
        find<QAction>(feesAgain, "actOdeslat")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QString svobodas;
        for (const QJsonObject& m : ReceivedMail(mailbox))
            if (m[QStringLiteral("rcpt_tos")].toArray().first().toString() == QLatin1String("petr.svoboda@example.cz")
                && m[QStringLiteral("headers")].toObject()[QStringLiteral("Subject")].toString().contains(QStringLiteral("2027")))
                for (const QJsonValue& part : m[QStringLiteral("parts")].toArray())
                    if (part.toObject()[QStringLiteral("type")].toString() == QLatin1String("text/plain"))
                        svobodas = part.toObject()[QStringLiteral("text")].toString();
        QVERIFY2(squeeze(svobodas).contains(squeeze(QStringLiteral("Svoboda Petr: 1 080,00 Kč (Dospělí; sleva – strop rodiny 1 800 Kč: 120 Kč)")))
                     && squeeze(svobodas).contains(squeeze(QStringLiteral("Svoboda Tomáš: 720,00 Kč (Děti; sleva – strop rodiny 1 800 Kč: 80 Kč)")))
                     && squeeze(svobodas).contains(squeeze(QStringLiteral("Částka: 1 800,00 Kč"))),
                 qPrintable(svobodas));
    }
};

QTEST_MAIN(TestFeesJourney)
#include "tst_fees_journey.moc"
