// Consents and "Vše o osobě" in the program started as a user starts it: two
// people entered, one agreeing to publishing photographs and to the news on
// the card's page "Souhlasy"; the member list's filter shows her alone; her
// package saved from the card holds the summary, the data and the counts the
// program tells.
#include "E2E.h"

#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "ui/SComboBox.h"
#include "ui/SDateEdit.h"
#include "ui/SListViewDB.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

class TestPersonalDataJourney : public E2EJourney
{
    Q_OBJECT

private Q_SLOTS:
    void consentsAndEverythingAboutAPerson()
    {
        layOut();
        QVERIFY(start());
        QWidget* members = page(QStringLiteral("clenove"));
        const QString photos = QString::number(QueryInt(QStringLiteral("select ID from CL_SOUHLAS_DRUH where Kod = 'fotky'")));
        const QString news = QString::number(QueryInt(QStringLiteral("select ID from CL_SOUHLAS_DRUH where Kod = 'novinky'")));

        inWindow(QStringLiteral("frmClen"), [&](QWidget* w) {
            find<QLineEdit>(w, "txtPrijmeni")->setText(QStringLiteral("Nováková"));
            find<QLineEdit>(w, "txtJmeno")->setText(QStringLiteral("Eva"));
            find<QLineEdit>(w, "txtMail")->setText(QStringLiteral("eva@example.cz"));
            find<QTabWidget>(w, "tabMain")->setCurrentWidget(find(w, "tabSouhlasy"));
            for (const QString& kind : {photos, news}) {
                w->findChild<QCheckBox*>(QStringLiteral("dtmUdelenChk") + kind)->setChecked(true);
                w->findChild<TSDateEdit*>(QStringLiteral("dtmUdelen") + kind)->setDate(QDate(2025, 9, 1));
            }
            shot(w, QStringLiteral("souhlasy"));
            press(w, "cmdUlozit");
        });
        find<QAction>(members, "actNovy")->trigger();
        inWindow(QStringLiteral("frmClen"), [](QWidget* w) {
            find<QLineEdit>(w, "txtPrijmeni")->setText(QStringLiteral("Dvořák"));
            find<QLineEdit>(w, "txtJmeno")->setText(QStringLiteral("Petr"));
            press(w, "cmdUlozit");
        });
        find<QAction>(members, "actNovy")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_SOUHLAS")), qint64(2));

        // The list's filter: whose consent to photographs holds today.
        auto* list = find<TSListViewDB>(members, "lstClenove");
        QCOMPARE(list->Count(), 2);
        QVERIFY(find<TSComboBox>(members, "cmbSouhlas")->SelectID(QStringLiteral("+") + photos));
        find<QAction>(members, "actVyhledat")->trigger();
        QCOMPARE(list->Count(), 1);
        QCOMPARE(list->Caption(0), QStringLiteral("Nováková Eva"));
        shot(members, QStringLiteral("seznam-souhlas"));

        // Her package, from her card.
        const QString zip = env->programDir() + QStringLiteral("novakova.zip");
        list->SelectRow(0);
        inWindow(QStringLiteral("frmClen"), [&](QWidget* w) {
            Dialogs::setNextFileName(zip);
            press(w, "cmdVseOOsobe");
            QVERIFY2(lastShown().contains(QStringLiteral("Souhlasy: 2")), qPrintable(lastShown()));
            QVERIFY(lastShown().contains(QStringLiteral("Rodiče a zástupci: 0")));
            press(w, "cmdZavrit");
        });
        find<QAction>(members, "actDetail")->trigger();
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
        QFile file(zip);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("PK"));
        QVERIFY(bytes.contains("souhrn.pdf"));
        QVERIFY(bytes.contains("udaje.json"));
    }
};

QTEST_MAIN(TestPersonalDataJourney)
#include "tst_personaldata_journey.moc"
