/*
 * Drives the event windows against a test database and checks what they store, show and print: the
 * event detail, the event list, the photo list, the full-screen photo viewer and the participant
 * dialog. Helpers create rows through stored procedures, read stored counts and participants back,
 * and write small JPEG files. answerModal queues a zero-delay timer that fills in and confirms the
 * next modal dialog, so it must be called before the action that opens that dialog. setUp installs
 * a module host whose JU and PU switches follow two fields, writes the fallback photo and clears
 * the recorded messages before each test.
 */
#include "TestEnv.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "events/fAkce.h"
#include "events/fAkceDetail.h"
#include "events/fAkceFotka.h"
#include "events/fAkceUcastnik.h"
#include "events/fFotkaFullscreen.h"
#include "events/uUcastnik.h"
#include "members/uRodneCislo.h"
#include "reports/uPrint.h"
#include "reports/uReportEngine.h"
#include "ui/SComboBox.h"
#include "ui/SFloatEdit.h"
#include "ui/SListViewDB.h"
#include "ui/SListViewVirtual.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "ShippedReport.h"
#include <QMouseEvent>
#include <QTimer>

// The events module's registration function, called by servicesOpenTheEventWindow to make the
// module's page and calls available.
void RegisterModule_events(TModules&);

namespace {

// Finds a control by object name. A missing name aborts the whole run through qFatal rather than
// returning null to the test.
template <class T> T* child(QWidget& w, const char* name)
{
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// The category is a QVariant so that a person can be registered with a Null category.
qint64 newPerson(const QString& surname, const QString& rc, const QVariant& category)
{
    auto q = xProcCall(QStringLiteral("cl_clen_new"),
                       {surname, QStringLiteral("Jan"), QString(), rc, QString(), DateToSQL(QDate(2020, 1, 1)), false, QString(),
                        category, true, false, QString(), QString(), QString(), QString(), QString(), QString()},
                       {}, true);
    q->Fetch();
    return q->GetInteger(QStringLiteral("ID_Clen"));
}

// The end date is passed as given: callers send DateToSQL of a date, or Null for no end. The photo
// folder is the sixth value.
qint64 newEvent(const QString& name, const QString& place, const QDate& from, const QVariant& to, const QVariant& leader = Null,
                const QString& photos = {})
{
    auto q = xProcCall(QStringLiteral("ak_akce_new"), {name, place, DateToSQL(from), to, QString(), photos, leader}, {}, true);
    q->Fetch();
    return q->GetInteger(QStringLiteral("ID_Akce"));
}

QString storedCounts(qint64 event)
{
    QStringList out;
    auto q = xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_ALL"), {event}, {}, true);
    while (q->Fetch())
        out << q->GetText(QStringLiteral("ID_KATEGORIEDOTACNI")) + QLatin1Char('=') + q->GetText(QStringLiteral("Pocet"));
    return out.join(QLatin1Char(' '));
}

// Returns each participant as "name|category", sorted by DisplayName.
QStringList participants(qint64 event)
{
    QStringList out;
    auto q = xProcCall(QStringLiteral("AK_Akce_Ucast_ALL"), {event, Null}, QStringLiteral("order by DisplayName"), true);
    while (q->Fetch())
        out << q->GetText(QStringLiteral("DisplayName")) + QLatin1Char('|') + q->GetText(QStringLiteral("ID_KategorieDotacni"));
    return out;
}

// Collects the caption of every row, in the list's current order.
QStringList captions(TSListView* list)
{
    QStringList out;
    for (int row = 0; row < list->Count(); ++row)
        out << list->Caption(row);
    return out;
}

// Creates the parent folders first, then saves a 64×48 image of one colour as JPEG.
void writeImage(const QString& path, Qt::GlobalColor color)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    image.save(path, "JPG");
}

// Clicks a button of the modal window that opens next.
void answerModal(const char* button, std::function<void(QWidget&)> fill = {})
{
    // A zero-delay timer fires once the event loop runs again, which happens inside the modal
    // dialog's own loop. If no modal is active at that point, it returns without clicking
    // anything.
    QTimer::singleShot(0, [button, fill] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // fill runs before the button is clicked, so it can set values that the click then saves.
        if (fill)
            fill(*modal);
        child<QPushButton>(*modal, button)->click();
    });
}

} // namespace

// Every test shares the module host installed in setUp; ju and pu decide which budget parts the
// detail window offers.
class TestEventWindow : public DbTestCase
{
    Q_OBJECT

    bool ju = false;
    // The host reads these fields each time a switch is queried, so budgetBySwitches can turn them
    // on halfway through; setUp resets both to false.
    bool pu = false;

protected:
    void setUp() override
    {
        ju = pu = false;
        TModuleHost host;
        // Every setting the module asks for comes back as an empty string.
        host.setting = [](const QString&) { return QVariant(QString()); };
        // JU and PU follow the two fields; every other switch reports on.
        host.switchOn = [this](TModuleSwitch s) { return s == TModuleSwitch::JU ? ju : s == TModuleSwitch::PU ? pu : true; };
        Modules().SetHost(host);
        // This image is what the photo windows show for a file that cannot be found.
        writeImage(env->dataDir() + QStringLiteral("fotky/unknown.jpg"), Qt::gray);
        // Discards the messages recorded by earlier tests, so that each last() below sees only
        // this test's message.
        Dialogs::takeShown();
    }

private Q_SLOTS:
    // Builds a new event in the detail window, including participants added two ways, then reopens
    // it and checks each field.
    void eventRoundTrip()
    {
        const qint64 leader = newPerson(QStringLiteral("Vůdčí"), QStringLiteral("850315/1239"), QStringLiteral("vedouci"));
        const qint64 zak = newPerson(QStringLiteral("Žák"), QStringLiteral("150315/1230"), QStringLiteral("zactvo"));
        const qint64 junior = newPerson(QStringLiteral("Mladý"), QStringLiteral("050315/1234"), QStringLiteral("juniori"));

        TfrmAkceDetail w;
        // Prepare(0) opens an empty new event: the title is "Nová akce", the start is today by the
        // pinned clock, and the end stays disabled until chkDo is checked.
        w.Prepare(0);
        w.show();
        QCOMPARE(child<TSTitle>(w, "lblNazev")->Caption(), QStringLiteral("Nová akce"));
        QCOMPARE(child<QDateEdit>(w, "dtpOd")->date(), Clock::today());
        QVERIFY(!child<QDateEdit>(w, "dtpDo")->isEnabled());
        child<QLineEdit>(w, "txtAkce")->setText(QStringLiteral("Vandr 'Po Sázavě'"));
        child<TSComboBox>(w, "cmbMisto")->setEditText(QStringLiteral("Sázava"));
        QVERIFY(child<TSComboBox>(w, "cmbVedouciAkce")->SelectID(leader));
        child<QLineEdit>(w, "txtFotky")->setText(QStringLiteral("C:\\Fotky\\Vandr"));
        child<QDateEdit>(w, "dtpOd")->setDate(QDate(2026, 12, 30));
        QCOMPARE(child<QDateEdit>(w, "dtpDo")->date(), QDate(2026, 12, 30)); // follows while no end is set
        child<QCheckBox>(w, "chkDo")->setChecked(true);
        child<QDateEdit>(w, "dtpDo")->setDate(QDate(2027, 1, 2));

        w.AddMembers({zak, junior}); // several: added at once, grant category by the person's category
        // The participant dialog opens modally from cmdNovy, so its answer must be queued before
        // the click.
        answerModal("cmdUlozit", [](QWidget& dialog) {
            child<QLineEdit>(dialog, "txtJmeno")->setText(QStringLiteral("Host Žofie"));
            child<QDateEdit>(dialog, "dtmDatumNarozeni")->setDate(QDate(2000, 1, 1));
            child<TSComboBox>(dialog, "cmbKategorie")->SelectID(QStringLiteral("ostatni"));
        });
        child<QPushButton>(w, "cmdNovy")->click();
        // Each category has one participant. In automatic mode the count fields only show these
        // totals and are disabled.
        QCOMPARE(child<QLabel>(w, "lblPocetUcastniku")->text(), QStringLiteral("3"));
        QCOMPARE(child<TSFloatEdit>(w, "txtDorost")->Value(), 1.0);
        QCOMPARE(child<TSFloatEdit>(w, "txtJuniori")->Value(), 1.0);
        QCOMPARE(child<TSFloatEdit>(w, "txtOstatni")->Value(), 1.0);
        QVERIFY(!child<TSFloatEdit>(w, "txtDorost")->isEnabled());
        // 10000 characters is one more than allowed; the check runs before anything is written, so
        // AK_AKCE stays empty.
        child<QPlainTextEdit>(w, "rtePoznamka")->setPlainText(QString(10000, QLatin1Char('x')));
        child<QPushButton>(w, "cmdUlozit")->click(); // too long a note: said, nothing stored
        QCOMPARE(Dialogs::takeShown().last().text, QStringLiteral("Poznámka může mít nejvýše 9999 znaků."));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from AK_AKCE")), 0);
        child<QPlainTextEdit>(w, "rtePoznamka")->setPlainText(QStringLiteral("Sraz v 7:00"));
        child<QPushButton>(w, "cmdUlozit")->click();
        // A successful save closes the window with mrOK and leaves the new row's ID in the ID
        // field.
        QCOMPARE(w.result(), int(mrOK));
        const qint64 id = w.ID;
        QVERIFY(id > 0);
        QCOMPARE(storedCounts(id), QString()); // automatic mode stores no counts
        QCOMPARE(participants(id), (QStringList{QStringLiteral("Host Žofie|ostatni"), QStringLiteral("Mladý Jan|juniori"),
                                                QStringLiteral("Žák Jan|dorost")}));

        TfrmAkceDetail r;
        // A fresh window reads everything back; radAuto is checked because no counts are stored.
        r.Prepare(id);
        QCOMPARE(child<QLineEdit>(r, "txtAkce")->text(), QStringLiteral("Vandr 'Po Sázavě'"));
        QCOMPARE(child<TSComboBox>(r, "cmbMisto")->currentText(), QStringLiteral("Sázava"));
        QCOMPARE(child<TSComboBox>(r, "cmbVedouciAkce")->SelectedID().toLongLong(), leader);
        QCOMPARE(child<QLineEdit>(r, "txtFotky")->text(), QStringLiteral("C:\\Fotky\\Vandr"));
        QCOMPARE(child<QPlainTextEdit>(r, "rtePoznamka")->toPlainText(), QStringLiteral("Sraz v 7:00"));
        QCOMPARE(child<QDateEdit>(r, "dtpOd")->date(), QDate(2026, 12, 30));
        QVERIFY(child<QCheckBox>(r, "chkDo")->isChecked());
        QCOMPARE(child<QDateEdit>(r, "dtpDo")->date(), QDate(2027, 1, 2));
        QCOMPARE(child<QLabel>(r, "lblPocetUcastniku")->text(), QStringLiteral("3"));
        QVERIFY(child<QRadioButton>(r, "radAuto")->isChecked());

        // Clearing the end stores Null; the date follows the first day again.
        child<QCheckBox>(r, "chkDo")->setChecked(false);
        // Unchecking chkDo brings the end date back to the first day; the save then stores Null as
        // the end.
        QCOMPARE(child<QDateEdit>(r, "dtpDo")->date(), QDate(2026, 12, 30));
        // The window is shown before saving, as in every save in these tests.
        r.show();
        child<QPushButton>(r, "cmdUlozit")->click();
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from AK_AKCE where Datum_Do is null and ID=") + QString::number(id)), 1);
    }

    // A stored leader who no longer qualifies stays; the next event opened in
    // the same window never takes the previous event's leader.
    void leaderKeptAndNeverCarriedOver()
    {
        // A pupil cannot be chosen as a leader in the window, so he is stored as leader directly
        // through the procedure.
        const qint64 young = newPerson(QStringLiteral("Mládě"), QStringLiteral("150315/1230"), QStringLiteral("zactvo"));
        const qint64 a = newEvent(QStringLiteral("A"), QStringLiteral("Lipno"), QDate(2026, 5, 1), Null, young);
        const qint64 b = newEvent(QStringLiteral("B"), QStringLiteral("Lipno"), QDate(2026, 6, 1), Null);

        TfrmAkceDetail w;
        w.Prepare(a);
        auto* leader = child<TSComboBox>(w, "cmbVedouciAkce");
        // The stored leader is selected and shown by name although the pupil would not be offered
        // for a new choice.
        QCOMPARE(leader->SelectedID().toLongLong(), young);
        QCOMPARE(leader->currentText(), QStringLiteral("Mládě Jan"));
        w.show();
        child<QPushButton>(w, "cmdUlozit")->click();
        // Saving unchanged keeps him as the stored leader.
        QCOMPARE(QueryInt(QStringLiteral("select ID_Clen_VedouciAkce from AK_AKCE where ID=") + QString::number(a)), young);

        // The same window prepared for event B selects no leader, and the previous leader is no
        // longer an item in the list.
        w.Prepare(b);
        QVERIFY(VarIsNull(leader->SelectedID()));
        QCOMPARE(leader->currentText(), QStringLiteral("<žádný>"));
        QCOMPARE(leader->findText(QStringLiteral("Mládě Jan")), -1);
        w.show();
        child<QPushButton>(w, "cmdUlozit")->click();
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from AK_AKCE where ID_Clen_VedouciAkce is null and ID=") + QString::number(b)), 1);
    }

    // Whatever rows are stored, a save leaves exactly the typed counts, one
    // row per category, or none in automatic mode; all four or nothing.
    void grantCountsInEveryMixedState_data()
    {
        // Each data row names the categories stored beforehand, each with a count of 9.
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("none stored") << QStringList{};
        QTest::newRow("only dorost") << QStringList{QStringLiteral("dorost")};
        QTest::newRow("all but dorost") << QStringList{QStringLiteral("juniori"), QStringLiteral("ostatni"), QStringLiteral("vedouci")};
        QTest::newRow("vedouci only") << QStringList{QStringLiteral("vedouci")};
        QTest::newRow("all four") << QStringList{QStringLiteral("dorost"), QStringLiteral("juniori"), QStringLiteral("ostatni"),
                                                 QStringLiteral("vedouci")};
    }
    void grantCountsInEveryMixedState()
    {
        QFETCH(QStringList, stored);
        const qint64 id = newEvent(QStringLiteral("Tábor"), QStringLiteral("Lipno"), QDate(2026, 7, 1), Null);
        for (const QString& category : stored)
            xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_NEW"), {id, category, 9}, {}, true)->Fetch();

        TfrmAkceDetail w;
        w.Prepare(id);
        // The window opens in manual mode exactly when some count is stored.
        QCOMPARE(child<QRadioButton>(w, "radRucne")->isChecked(), !stored.isEmpty());
        child<QRadioButton>(w, "radRucne")->setChecked(true);
        // Types one value into each of the four count fields.
        const auto type = [&](int d, int j, int o, int v) {
            child<TSFloatEdit>(w, "txtDorost")->SetValue(d);
            child<TSFloatEdit>(w, "txtJuniori")->SetValue(j);
            child<TSFloatEdit>(w, "txtOstatni")->SetValue(o);
            child<TSFloatEdit>(w, "txtVedouci")->SetValue(v);
        };
        type(3, 2, 1, 0);

        // The last of the four is refused: nothing of the save's counts stays.
        xSQLOpen(QStringLiteral("CREATE TRIGGER T_ODMITNI FOR AK_AKCE_KATEGORIEDOTACNI ACTIVE BEFORE INSERT OR UPDATE POSITION 9 AS "
                                "BEGIN IF (NEW.ID_KategorieDotacni = 'ostatni') THEN EXCEPTION TALBRECK_WARNING 'odmítnuto'; END"),
                 false);
        // PrepareForPrint saves and returns false on failure. The stored rows must be exactly what
        // was there before, each category at 9.
        QVERIFY(!w.PrepareForPrint());
        QStringList before;
        for (const QString& category : stored)
            before << category + QStringLiteral("=9");
        QCOMPARE(storedCounts(id), before.join(QLatin1Char(' ')));
        // The message shown is the trigger's exception text.
        QCOMPARE(Dialogs::takeShown().last().text, QStringLiteral("odmítnuto"));
        xSQLOpen(QStringLiteral("DROP TRIGGER T_ODMITNI"), false);

        QVERIFY(w.PrepareForPrint()); // a stored event is saved again
        // Four rows are written, including the category typed as 0.
        QCOMPARE(storedCounts(id), QStringLiteral("dorost=3 juniori=2 ostatni=1 vedouci=0"));
        type(4, 0, 0, 7);
        QVERIFY(w.PrepareForPrint());
        QCOMPARE(storedCounts(id), QStringLiteral("dorost=4 juniori=0 ostatni=0 vedouci=7"));
        // Exactly four rows remain, one per category, whatever was stored before.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from AK_AKCE_KATEGORIEDOTACNI")), 4);

        // A fresh window reads the 7 back. Switching to automatic and saving removes every row,
        // and a second save keeps it that way without error.
        TfrmAkceDetail again;
        again.Prepare(id);
        QCOMPARE(child<TSFloatEdit>(again, "txtVedouci")->Value(), 7.0);
        child<QRadioButton>(again, "radAuto")->setChecked(true);
        QVERIFY(again.PrepareForPrint());
        QCOMPARE(storedCounts(id), QString());
        QVERIFY(again.PrepareForPrint());
        QCOMPARE(storedCounts(id), QString());
    }

    void participantsRemovedAndAddedTwice()
    {
        const qint64 novak = newPerson(QStringLiteral("Novák"), QStringLiteral("850315/1239"), QStringLiteral("vedouci"));
        // Dvořák has no category, which the window turns into ostatni.
        const qint64 dvorak = newPerson(QStringLiteral("Dvořák"), QStringLiteral("860315/1238"), Null);
        const qint64 id = newEvent(QStringLiteral("Tábor"), QStringLiteral("Lipno"), QDate(2026, 7, 1), Null);
        xProcCall(QStringLiteral("AK_AKCE_UCAST_NEW"), {id, QStringLiteral("vedouci"), novak, Null, Null}, {}, true)->Fetch();

        TfrmAkceDetail w;
        w.Prepare(id);
        auto* list = child<TSListViewVirtual>(w, "lstUcast");
        // Deleting asks for confirmation first; the Yes answer is queued before the action fires.
        list->SelectRow(0);
        Dialogs::setNextAnswer(TMsgResult::Yes);
        child<QAction>(w, "actUcastnikSmazat")->trigger();
        // The row is gone only from the list; the database still holds it until a save.
        QCOMPARE(list->Count(), 0);
        // Removed but not yet saved: still refused as a duplicate.
        w.AddMembers({novak});
        QCOMPARE(Dialogs::takeShown().last().text, QStringLiteral("Vybraný člen \"Novák Jan\" je již zadán mezi účastníky této akce!"));
        QCOMPARE(list->Count(), 0);
        // A person without a category joins as "ostatni"; the one-person dialog confirms.
        answerModal("cmdUlozit");
        w.AddMembers({dvorak});
        QCOMPARE(captions(list), QStringList{QStringLiteral("Dvořák Jan")});

        QVERIFY(w.PrepareForPrint());
        QVERIFY(w.PrepareForPrint()); // saving twice deletes nothing twice and adds nothing twice
        QCOMPARE(participants(id), QStringList{QStringLiteral("Dvořák Jan|ostatni")});

        // A participant added and removed before the save never reaches the database.
        answerModal("cmdUlozit", [](QWidget& d) { child<QLineEdit>(d, "txtJmeno")->setText(QStringLiteral("Pomíjivý")); });
        child<QPushButton>(w, "cmdNovy")->click();
        QCOMPARE(list->Count(), 2);
        list->SelectRow(1);
        Dialogs::setNextAnswer(TMsgResult::Yes);
        child<QAction>(w, "actUcastnikSmazat")->trigger();
        QVERIFY(w.PrepareForPrint());
        QCOMPARE(participants(id), QStringList{QStringLiteral("Dvořák Jan|ostatni")});
    }

    // The participant dialog's category by age against the member register's
    // rule (whole years, the birthday reached): the same age gives the same
    // category, with pupils counted as "dorost".
    void participantCategoryByAge_data()
    {
        // born is the birth date, preset is the category before the dialog recomputes it, and
        // expected is the category after Store.
        QTest::addColumn<QDate>("born");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("expected");
        const QDate today(2026, 12, 11); // the tests' pinned clock
        QTest::newRow("ten") << today.addYears(-10) << QString() << QStringLiteral("dorost");
        // One day before the 18th birthday the age is still 17, so the category is dorost.
        QTest::newRow("eighteen tomorrow") << today.addYears(-18).addDays(1) << QString() << QStringLiteral("dorost");
        // Days / 365.25 gives 17.998 here: a person on the 18th birthday is 18.
        QTest::newRow("eighteenth birthday") << today.addYears(-18) << QString() << QStringLiteral("juniori");
        // The day before the 26th birthday the age is 25, so the preset dorost becomes juniori.
        QTest::newRow("twenty-five") << today.addYears(-26).addDays(1) << QStringLiteral("dorost") << QStringLiteral("juniori");
        // On the 26th birthday the preset juniori becomes vedouci.
        QTest::newRow("twenty-sixth birthday") << today.addYears(-26) << QStringLiteral("juniori") << QStringLiteral("vedouci");
        // Born on 29 February 2008, the person is 18 on 2026-12-11, so the category is juniori.
        QTest::newRow("born on 29 February") << QDate(2008, 2, 29) << QString() << QStringLiteral("juniori");
        // vedouci and ostatni are never recomputed, even for a ten-year-old.
        QTest::newRow("vedouci is kept") << today.addYears(-10) << QStringLiteral("vedouci") << QStringLiteral("vedouci");
        QTest::newRow("ostatni is kept") << today.addYears(-10) << QStringLiteral("ostatni") << QStringLiteral("ostatni");
    }
    void participantCategoryByAge()
    {
        QFETCH(QDate, born);
        QFETCH(QString, preset);
        QFETCH(QString, expected);
        TUcastnik u;
        u.DisplayName = QStringLiteral("Host");
        u.DatumNarozeni = born;
        u.ID_KategorieDotacni = preset;
        TfrmAkceUcastnik d;
        // Prepare loads the participant, BirthDateLeft runs what leaving the birth date field
        // runs, and Store writes the result back into u.
        d.Prepare(u);
        d.BirthDateLeft();
        d.Store(u);
        QCOMPARE(u.ID_KategorieDotacni, expected);
        // For the recomputed categories, the result must equal the register's CategoryByAge, with
        // zactvo counted as dorost.
        if (preset != QLatin1String("vedouci") && preset != QLatin1String("ostatni")) {
            QString members = CategoryByAge(AgeInYears(born, Clock::today()));
            if (members == QLatin1String("zactvo"))
                members = QStringLiteral("dorost");
            QCOMPARE(u.ID_KategorieDotacni, members);
        }
        // The readable name stored alongside the ID must match that ID.
        QCOMPARE(u.KategorieDotacni, GrantCategoryName(expected));
    }

    void budgetBySwitches()
    {
        // With both switches off, the JU budget tab is hidden and the PU budget button is
        // disabled.
        const qint64 id = newEvent(QStringLiteral("Tábor"), QStringLiteral("Lipno"), QDate(2026, 7, 1), Null);
        {
            TfrmAkceDetail w;
            w.Prepare(id);
            auto* pages = child<QTabWidget>(w, "tabMain");
            QVERIFY(!pages->isTabVisible(pages->indexOf(child<QWidget>(w, "tabRozpocetJU"))));
            QVERIFY(!child<QPushButton>(w, "cmdRozpocetPU")->isEnabled());
        }
        // The fields are read when the window is prepared, so only windows created after this line
        // see the switches on.
        ju = pu = true;
        {
            // The bookkeeping's budget window is not offered: the button says which module it needs.
            TfrmAkceDetail w;
            w.Prepare(id);
            auto* pages = child<QTabWidget>(w, "tabMain");
            QVERIFY(pages->isTabVisible(pages->indexOf(child<QWidget>(w, "tabRozpocetJU"))));
            QVERIFY(child<QPushButton>(w, "cmdRozpocetPU")->isEnabled());
            // With no lines linked, the difference shows zero in the formatted currency.
            QCOMPARE(child<QLabel>(w, "lblRozdil")->text(), QStringLiteral("0,00 Kč"));
            child<QPushButton>(w, "cmdRozpocetPU")->click();
            QVERIFY(Dialogs::takeShown().last().text.contains(QStringLiteral("Účetnictví")));
        }
        // The tax records' lines: an expense, an income and a transfer between the cash box and the bank.
        Modules().Register(TModule{QStringLiteral("taxrecords"), QStringLiteral("Daňová evidence")});
        xProcCall(QStringLiteral("pd_rok_new"), {2026, 1});
        // Creates a tax-records line for 2026 and then edits it. The event's ID as the last value
        // links the line to this event.
        const auto line = [id](const QVariant& in, const QVariant& out, int amount, const QString& text) {
            auto q = xProcCall(QStringLiteral("pd_radek_new"), {Null, 1, 2026}, {}, true);
            QVERIFY(q->Fetch());
            const qint64 row = q->GetInteger(QStringLiteral("ID_Radek"));
            q.reset(); // stored
            xProcCall(QStringLiteral("pd_radek_edit"), {row, QDate(2026, 7, 2), text, in, out, amount, 0, Null, id});
        };
        // The expense leaves pokladna, the income enters pokladna, and the transfer moves money
        // between pokladna and ucet.
        line(Null, QStringLiteral("pokladna"), 1500, QStringLiteral("Nákup"));
        line(QStringLiteral("pokladna"), Null, 2000, QStringLiteral("Vložné"));
        line(QStringLiteral("pokladna"), QStringLiteral("ucet"), 700, QStringLiteral("Výběr z účtu"));
        TfrmAkceDetail w;
        w.Prepare(id);
        // Income 2000 minus expense 1500 gives a difference of 500; the 700 transfer counts as
        // neither.
        QCOMPARE(child<QLabel>(w, "lblPrijmy")->text(), QStringLiteral("2 000,00 Kč"));
        QCOMPARE(child<QLabel>(w, "lblVydaje")->text(), QStringLiteral("1 500,00 Kč"));
        QCOMPARE(child<QLabel>(w, "lblRozdil")->text(), QStringLiteral("500,00 Kč"));
        auto* lines = child<TSListViewDB>(w, "lstRozpocet");
        // Only two lines are listed, so the transfer is not shown among the event's budget lines.
        QCOMPARE(captions(lines), (QStringList{QStringLiteral("P26-001"), QStringLiteral("P26-002")}));
    }

    void listFilters()
    {
        // Silvestr spans 2026 and 2027, Schůzka is in 2026 with no end, and Jarní vandr is in
        // 2025.
        newEvent(QStringLiteral("Silvestr"), QStringLiteral("Sázava"), QDate(2026, 12, 30), DateToSQL(QDate(2027, 1, 2)));
        newEvent(QStringLiteral("Schůzka"), QStringLiteral("Klubovna"), QDate(2026, 3, 1), Null);
        newEvent(QStringLiteral("Jarní vandr"), QStringLiteral("Sázava"), QDate(2025, 4, 1), DateToSQL(QDate(2025, 4, 3)));

        TfrmAkce w;
        w.Open();
        auto* list = child<TSListViewDB>(w, "lstAkce");
        auto* rok = child<TSComboBox>(w, "cmbRok");
        auto* misto = child<TSComboBox>(w, "cmbMisto");
        QCOMPARE(rok->currentText(), QStringLiteral("2026")); // this year by the pinned clock
        QCOMPARE(captions(list), (QStringList{QStringLiteral("Schůzka"), QStringLiteral("Silvestr")}));
        // Row 0 is Schůzka, whose Null end shows as empty text in column 3.
        QCOMPARE(list->Model()->Text(0, 3), QString()); // no end: empty "Do"
        QVERIFY(child<QLabel>(w, "lblPocet")->text().endsWith(QStringLiteral("akcí: 2")));

        rok->SelectID(2027);
        w.Vyhledat();
        QCOMPARE(captions(list), QStringList{QStringLiteral("Silvestr")}); // spanning the new year
        // The first year entry applies no year filter, so all three events appear.
        rok->setCurrentIndex(0);
        w.Vyhledat();
        QCOMPARE(captions(list), (QStringList{QStringLiteral("Jarní vandr"), QStringLiteral("Schůzka"), QStringLiteral("Silvestr")}));
        misto->SelectID(QStringLiteral("Sázava"));
        w.Vyhledat();
        QCOMPARE(captions(list), (QStringList{QStringLiteral("Jarní vandr"), QStringLiteral("Silvestr")}));

        // A new event at a new place is offered in the filter at once.
        w.show();
        // The new event window opens modally from actNovy; it is saved with a new place.
        answerModal("cmdUlozit", [](QWidget& d) {
            child<QLineEdit>(d, "txtAkce")->setText(QStringLiteral("Výprava"));
            child<TSComboBox>(d, "cmbMisto")->setEditText(QStringLiteral("Krkonoše"));
        });
        child<QAction>(w, "actNovy")->trigger();
        QVERIFY(misto->findText(QStringLiteral("Krkonoše")) >= 0);
        QCOMPARE(misto->currentText(), QStringLiteral("Sázava")); // the choice stays

        // The first place entry removes the place filter. Row 0 is then Jarní vandr, which is
        // deleted after the Yes answer.
        misto->setCurrentIndex(0);
        w.Vyhledat();
        list->SelectRow(0);
        Dialogs::setNextAnswer(TMsgResult::Yes);
        child<QAction>(w, "actSmazat")->trigger();
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from AK_AKCE where DisplayName = 'Jarní vandr'")), 0);
        QCOMPARE(rok->findText(QStringLiteral("2025")), -1); // its year has gone from the filter

        misto->SelectID(QStringLiteral("Sázava"));
        rok->setCurrentIndex(0);
        // The default filter sets the place back to "vše" and the year back to the current year.
        w.actVychoziFiltr->trigger();
        QCOMPARE(misto->currentText(), QStringLiteral("vše"));
        QCOMPARE(rok->currentText(), QStringLiteral("2026"));
    }

    void photos()
    {
        // a, b, c and sub/d lie in the event's folder; x lies outside it; the file with the
        // Japanese name is used for the refusal check.
        const QString folder = env->dataDir() + QStringLiteral("akce/tabor");
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "sub/d.jpg"})
            writeImage(folder + QLatin1Char('/') + QLatin1String(name), Qt::darkGreen);
        writeImage(env->dataDir() + QStringLiteral("jinde/x.jpg"), Qt::blue);
        writeImage(folder + QStringLiteral("/日本.jpg"), Qt::red);
        // The folder is stored with native separators, as a user would type it.
        const qint64 id = newEvent(QStringLiteral("Tábor"), QStringLiteral("Lipno"), QDate(2026, 7, 1), Null, Null,
                                   QDir::toNativeSeparators(folder));

        TfrmAkceFotka w;
        w.Prepare(id);
        auto* list = child<TSListViewDB>(w, "lstFotky");
        w.AddFiles({folder + QStringLiteral("/a.jpg")});
        // Several files chosen at once by "Přidat"; the second is assigned
        // already: the first stays added, the third is not.
        Dialogs::setNextFileName(QStringList{folder + QStringLiteral("/c.jpg"), folder + QStringLiteral("/a.jpg"), folder + QStringLiteral("/b.jpg")}
                                     .join(QLatin1Char('\n')));
        child<QToolButton>(w, "cmdPridat")->click();
        QCOMPARE(Dialogs::takeShown().last().text, QStringLiteral("Vybraná fotografie \"a.jpg\" je již přiřazena k této akci."));
        // Only a and c are listed, and c, the last one added, is selected.
        QCOMPARE(captions(list), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
        QCOMPARE(list->SelectedIndex(), 1);
        // A name the database cannot hold is refused with a message, nothing stored.
        w.AddFiles({folder + QStringLiteral("/日本.jpg")});
        QVERIFY(Dialogs::takeShown().last().text.contains(QStringLiteral("databáze neuloží")));
        QCOMPARE(list->Count(), 2);
        // From elsewhere: stored with its absolute path and shown from there.
        w.AddFiles({env->dataDir() + QStringLiteral("jinde/x.jpg")});
        QCOMPARE(list->Model()->Text(2, 1), env->dataDir() + QStringLiteral("jinde/x.jpg"));
        QCOMPARE(w.ShownFile(), env->dataDir() + QStringLiteral("jinde/x.jpg"));

        // Paths written on Windows: "\" read as "/", a drive letter is absolute (missing here).
        xProcCall(QStringLiteral("ak_fotky_new"), {id, 0, QStringLiteral("d"), QStringLiteral("sub\\d.jpg")});
        xProcCall(QStringLiteral("ak_fotky_new"), {id, 1, QStringLiteral("w"), QStringLiteral("C:\\Fotky\\w.jpg")});
        // Refresh reloads the list so the two rows written directly appear. Row 3 is d and row 4
        // is w.
        w.Refresh();
        list->SelectRow(3);
        QCOMPARE(w.ShownFile(), folder + QStringLiteral("/sub/d.jpg"));
        list->SelectRow(4);
        // w's drive-letter path does not exist here, so the fallback image is shown.
        QCOMPARE(w.ShownFile(), env->dataDir() + QStringLiteral("fotky/unknown.jpg"));

        // Removing before the thumbnails were built, then with them.
        QCOMPARE(w.ThumbnailCount(), 0);
        list->SelectRow(4);
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.RemoveSelected();
        QCOMPARE(list->Count(), 4);
        // Showing tab 1 builds one thumbnail per listed photo, four after w was removed.
        child<QTabWidget>(w, "pgFotky")->setCurrentIndex(1);
        QCOMPARE(w.ThumbnailCount(), 4);
        list->SelectRow(0);
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.RemoveSelected();
        QCOMPARE(captions(list), (QStringList{QStringLiteral("c"), QStringLiteral("x"), QStringLiteral("d")}));
        // Removing a drops its thumbnail as well.
        QCOMPARE(w.ThumbnailCount(), 3);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/a.jpg"))); // the file stays

        // Moves the photo in row 2, d, to the place of row 0.
        w.MovePhoto(list->ID(2), list->ID(0));
        QCOMPARE(captions(list), (QStringList{QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("x")}));
        // Dragged with the mouse: onto a row, and below the rows (to the end).
        w.resize(900, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Presses at the centre of row from, sends one move with the left button held, then
        // releases at the target point.
        const auto drag = [&](int from, const QPoint& to) {
            QWidget* port = list->viewport();
            const QPoint start = list->visualRect(list->Model()->index(from, 0)).center();
            QTest::mousePress(port, Qt::LeftButton, {}, start);
            QMouseEvent move(QEvent::MouseMove, QPointF(to), port->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(port, &move);
            QTest::mouseRelease(port, Qt::LeftButton, {}, to);
        };
        // x dragged onto d's row takes the first place.
        drag(2, list->visualRect(list->Model()->index(0, 0)).center());
        QCOMPARE(captions(list), (QStringList{QStringLiteral("x"), QStringLiteral("d"), QStringLiteral("c")}));
        // A drop below the last row sends x to the end.
        drag(0, QPoint(10, list->viewport()->height() - 5));
        QCOMPARE(captions(list), (QStringList{QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("x")}));
        w.hide();

        TfrmFotkaFullscreen f;
        // The viewer opens on the first photo of three.
        f.Prepare(id, list->ID(0));
        QCOMPARE(child<QLabel>(f, "lblPoradi")->text(), QStringLiteral("Pořadí: 1/3"));
        QCOMPARE(child<QLabel>(f, "lblNazev")->text(), QStringLiteral("Popis: d"));
        // PageUp on the first photo goes to the last one, 3/3, and PageDown from there returns to
        // index 0.
        QTest::keyClick(&f, Qt::Key_PageUp);
        QCOMPARE(child<QLabel>(f, "lblPoradi")->text(), QStringLiteral("Pořadí: 3/3"));
        QTest::keyClick(&f, Qt::Key_PageDown);
        QCOMPARE(f.Index(), 0);
        QTest::keyClick(&f, Qt::Key_End);
        QCOMPARE(f.ShownFile(), env->dataDir() + QStringLiteral("jinde/x.jpg"));
        // Once x's file is deleted, going Home and back to End shows the fallback image instead.
        QFile::remove(env->dataDir() + QStringLiteral("jinde/x.jpg"));
        QTest::keyClick(&f, Qt::Key_Home);
        QTest::keyClick(&f, Qt::Key_End);
        QCOMPARE(f.ShownFile(), env->dataDir() + QStringLiteral("fotky/unknown.jpg"));
    }

    // The event card, the signing list and the event list print what the windows hand over.
    void reports()
    {
        const qint64 leader = newPerson(QStringLiteral("Řehoř"), QStringLiteral("850315/1239"), QStringLiteral("vedouci"));
        const qint64 zak = newPerson(QStringLiteral("Šťastná"), QStringLiteral("155512/0006"), QStringLiteral("zactvo"));
        const qint64 id = newEvent(QStringLiteral("Vandr po Šumavě"), QStringLiteral("Železná Ruda"), QDate(2026, 12, 30),
                                   DateToSQL(QDate(2027, 1, 2)), leader);
        for (qint64 person : {leader, zak})
            xProcCall(QStringLiteral("AK_AKCE_UCAST_NEW"), {id, person == zak ? QStringLiteral("dorost") : QStringLiteral("vedouci"), person,
                                                            Null, Null},
                      {}, true)->Fetch();
        // Sets the organisation name that the event card prints at the top.
        xSQLOpen(QStringLiteral("update OD_Oficiality set Nazev = 'Turistický oddíl Šipka'"), false);

        TCaughtPrint printed;
        // Captures the print group and data sets handed over, for rendering below.
        CatchPrints(printed);
        const auto render = [&](const QString& file) { return RenderShippedReport(file, printed.dataSets, env->dataDir()); };
        // Searches for each expected string from the position of the previous match onward, so the
        // strings must appear in the given order.
        const auto inOrder = [](const QString& text, const QStringList& expected) {
            qsizetype at = 0;
            for (const QString& e : expected) {
                at = text.indexOf(e, at);
                QVERIFY2(at >= 0, qPrintable(e + QStringLiteral(" missing or out of order in:\n") + text));
            }
        };

        TfrmAkceDetail w;
        w.Prepare(id);
        w.show();
        // The card and the signing list are both rendered from the data sets captured by this one
        // print.
        child<QPushButton>(w, "cmdTisk")->click();
        QCOMPARE(printed.group, QStringLiteral("frmAkceDetail"));
        inOrder(render(QStringLiteral("ak_karta.zrs")),
                {QStringLiteral("Turistický oddíl Šipka"), QStringLiteral("Vandr po Šumavě"), QStringLiteral("Železná Ruda, 30.12.2026 – 02.01.2027"),
                 QStringLiteral("Řehoř Jan"), QStringLiteral("do 18 let"), QStringLiteral("Vedoucí"), QStringLiteral("Řehoř Jan"),
                 QStringLiteral("Šťastná Jan"), QStringLiteral("Strana 1 z 1")});
        inOrder(render(QStringLiteral("ak_prezence.zrs")),
                {QStringLiteral("Prezenční listina: Vandr po Šumavě"), QStringLiteral("Podpis"), QStringLiteral("Řehoř Jan"),
                 QStringLiteral("Šťastná Jan"), QStringLiteral("Počet účastníků: 2")});
        w.hide();

        TfrmAkce list;
        list.Open();
        list.actTisk->trigger();
        QCOMPARE(printed.group, QStringLiteral("frmAkce"));
        // The list window hands over two data sets.
        QCOMPARE(printed.dataSets.size(), size_t(2));
        inOrder(render(QStringLiteral("ak_seznam.zrs")),
                {QStringLiteral("Seznam akcí"), QStringLiteral("Vandr po Šumavě"), QStringLiteral("Železná Ruda"), QStringLiteral("30.12.2026"),
                 QStringLiteral("02.01.2027"), QStringLiteral("Celkem akcí: 1")});
        // Three system reports whose file names start with ak_ must be registered.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_Sestava where FileName starting with 'ak_' and System = 1")), 3);
        Modules().Withdraw(QStringLiteral("Print"));
    }

    void servicesOpenTheEventWindow()
    {
        // Registering the module makes its "akce" page and its NewEvent and OpenEvent calls
        // available.
        RegisterModule_events(Modules());
        QVERIFY(Modules().Page(QStringLiteral("akce")));
        answerModal("cmdUlozit", [](QWidget& d) {
            QCOMPARE(child<QDateEdit>(d, "dtpOd")->date(), QDate(2027, 2, 14));
            child<QLineEdit>(d, "txtAkce")->setText(QStringLiteral("Z kalendáře"));
        });
        qint64 id = 0;
        // NewEvent opens the detail window with the given date as its start, and on mrOK writes
        // the new event's ID into the reference.
        QCOMPARE((Modules().Call<int(QWidget*, const QDate&, qint64&)>(QStringLiteral("NewEvent"), nullptr, QDate(2027, 2, 14), id)),
                 int(mrOK));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from AK_AKCE where DisplayName = 'Z kalendáře' and ID=") + QString::number(id)), 1);
        bool shown = false;
        // Records whether the opened window shows the saved event, then closes it with cmdZavrit;
        // the flag is checked after OpenEvent returns.
        QTimer::singleShot(0, [&shown] {
            QWidget* modal = QApplication::activeModalWidget();
            shown = modal && child<QLineEdit>(*modal, "txtAkce")->text() == QStringLiteral("Z kalendáře");
            if (modal)
                child<QPushButton>(*modal, "cmdZavrit")->click();
        });
        Modules().Call<void(QWidget*, qint64)>(QStringLiteral("OpenEvent"), nullptr, id);
        QVERIFY(shown);
    }
};

// The full application object is needed here because the tests show widgets and drive them with
// the mouse and keyboard.
QTEST_MAIN(TestEventWindow)
#include "tst_eventwindow.moc"
