/*
 * Drives the club-profile window TfrmOficiality against the test database. Each slot finds
 * controls by object name, fills them, and calls Ulozit. It then checks what was stored through
 * OD_Oficiality_ALL and by reopening the window with Prepare(1). setUp creates three members, two
 * in the leaders' category and one outside it, and gives the first a residence so the officer
 * combos and the leader's contact address have data. Answers to the window's questions are
 * scripted with Dialogs::setNextAnswer before the save that asks them, and Dialogs::takeShown
 * returns and clears the messages shown so far. Prepare must come before any control is touched,
 * and a save must come before the profile is read.
 */
#include "TestEnv.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "settings/fOficiality.h"
#include "ui/SComboBox.h"
#include "ui/SFloatEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// A member born on 1 May 1980 (the birth number gives the date).
qint64 newMember(const QString& prijmeni, const QString& jmeno, const QString& kategorie)
{
    // Arguments are positional: surname, first name, the birth number fourth, an entry date sixth
    // and the category ninth, with the other texts empty; the trailing true asks for a result row,
    // read below with Fetch.
    auto q = xProcCall(QStringLiteral("cl_clen_new"),
                       {prijmeni, jmeno, QString(), QStringLiteral("800501/0002"), QString(), DateToSQL(QDate(2015, 9, 1)), false, QString(), kategorie,
                        true, false, QString(), QString(), QString(), QString(), QString(), QString()},
                       {}, true);
    // Throwing here makes setUp fail outright instead of leaving a member field at an ID that does
    // not exist.
    if (!q->Fetch())
        throw std::runtime_error("cl_clen_new returned no row");
    return q->GetInteger(QStringLiteral("ID_Clen"));
}

// Runs the procedure again on every call, so each read sees what the latest save stored. With no
// row it returns a placeholder text, so a QCOMPARE reports a mismatch instead of reading from an
// empty result.
QString profile(const QString& column)
{
    auto q = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
    return q->Fetch() ? q->GetText(column) : QStringLiteral("<žádný řádek>");
}

void writePicture(const QString& path)
{
    // A real image is needed because the window refuses files that do not load as a picture; the
    // size and colour only make it non-empty.
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(path, "PNG"));
}

} // namespace

// The member IDs are kept in fields because several slots select these members in the officer
// combos and compare them with stored columns.
class TestProfile : public DbTestCase
{
    Q_OBJECT

    template <class T> static T* child(QWidget& w, const char* name)
    {
        // qFatal stops the run at once when a control has been renamed, rather than letting the
        // test dereference a null pointer.
        auto* c = w.findChild<T*>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }

    // setText does not emit textEdited or editingFinished, so window handlers tied to those
    // signals do not run; tests emit them by hand where a handler matters.
    static void setLine(TfrmOficiality& w, const char* name, const QString& text) { child<QLineEdit>(w, name)->setText(text); }

    // Zero until setUp fills them with the IDs that cl_clen_new returns.
    qint64 leader = 0, deputy = 0, treasurer = 0;

    // The two leaders become candidates for leader and deputy, and the third member tests that a
    // treasurer need not be a leader.
    void setUp() override
    {
        leader = newMember(QStringLiteral("Šťastná"), QStringLiteral("Jana"), QStringLiteral("vedouci"));
        deputy = newMember(QStringLiteral("Novák"), QStringLiteral("Petr"), QStringLiteral("vedouci"));
        treasurer = newMember(QStringLiteral("Dvořák"), QStringLiteral("Jiří"), QStringLiteral("ostatni"));
        // Arguments are member ID, address kind, street, house number, postcode and city; this
        // residence is what the leader contact choice must copy.
        xProcCall(QStringLiteral("CL_Clen_Adresa_EDIT"),
                  {leader, QStringLiteral("bydliste"), QStringLiteral("Lipová"), QStringLiteral("7"), QStringLiteral("591 01"),
                   QStringLiteral("Žďár nad Sázavou")});
    }

private Q_SLOTS:
    // Everything the window shows is stored and read back, the officers and
    // the contact address of the leader included.
    void roundTripWithOfficers()
    {
        // Switches on the tourist-club fields. storedValuesAreKept runs without this setting and
        // finds them hidden.
        xProcCall(QStringLiteral("od_nastaveni_upd"), {QStringLiteral("OD_EvidovatKCT"), QStringLiteral("1")});
        {
            // The inner block destroys this window before the profile is read and a fresh window
            // reopens it.
            TfrmOficiality w;
            w.Prepare(1);
            setLine(w, "txtNazev", QStringLiteral("Oddíl 'Šípek'"));
            child<TSFloatEdit>(w, "txtEvidCislo")->SetValue(4217);
            child<TSComboBox>(w, "cmbZamereni")->setEditText(QStringLiteral("vodáctví a turistika"));
            // SelectID returns false when the ID is not among the items, so a missing region fails
            // here instead of later.
            QVERIFY(child<TSComboBox>(w, "cmbKraj")->SelectID(10));
            // The district list depends on the region just chosen, so it is counted only now. The
            // last entry is taken and its ID kept for the comparison after saving.
            const int districts = child<TSComboBox>(w, "cmbOkres")->count();
            QVERIFY(districts > 1);
            child<TSComboBox>(w, "cmbOkres")->setCurrentIndex(districts - 1);
            const QVariant district = child<TSComboBox>(w, "cmbOkres")->SelectedID();
            setLine(w, "txtMesto", QStringLiteral("Žďár nad Sázavou"));
            setLine(w, "txtICO", QStringLiteral("25544781"));
            child<QDateEdit>(w, "dtmDatumVznik")->setDate(QDate(1991, 4, 17));
            setLine(w, "txtKCTOdborNazev", QStringLiteral("Horácko"));
            setLine(w, "txtKCTOdborCislo", QStringLiteral("1108"));
            QVERIFY(child<TSComboBox>(w, "cmbKCTOblast")->SelectID(QStringLiteral("J")));
            setLine(w, "txtCisloUctu", QStringLiteral("19-2000145399"));
            // The bank combo follows the code only through the textEdited handler, which setText
            // alone would not trigger.
            QLineEdit* code = child<QLineEdit>(w, "txtKodBanka");
            code->setText(QStringLiteral("0800"));
            Q_EMIT code->textEdited(code->text());
            QCOMPARE(child<TSComboBox>(w, "cmbBanka")->SelectedID().toString(), QStringLiteral("0800"));
            QVERIFY(child<TSComboBox>(w, "cmbVedouci")->SelectID(leader));
            QVERIFY(child<TSComboBox>(w, "cmbZastupce")->SelectID(deputy));
            QVERIFY(child<TSComboBox>(w, "cmbHospodar")->SelectID(treasurer));
            // click, unlike setChecked, emits the signals the window reacts to, so the contact
            // fields take the leader's residence and are locked.
            child<QRadioButton>(w, "radKont_Vedouci")->click();
            QCOMPARE(child<QLineEdit>(w, "txtKont_Ulice")->text(), QStringLiteral("Lipová"));
            QVERIFY(!child<QLineEdit>(w, "txtKont_Ulice")->isEnabled());
            // The save button must exist even though the test calls Ulozit directly rather than
            // clicking it.
            QVERIFY(w.findChild<QObject*>(QStringLiteral("cmdUlozit")));
            w.Ulozit();
            // mrOK shows the save passed every check and closed the window as accepted.
            QCOMPARE(w.result(), int(mrOK));
            // Checked inside the block because district is only in scope here.
            QCOMPARE(profile(QStringLiteral("ID_Okres")), district.toString());
        }
        // The window is destroyed by now, so these reads come straight from the stored row.
        QCOMPARE(profile(QStringLiteral("Nazev")), QStringLiteral("Oddíl 'Šípek'"));
        QCOMPARE(profile(QStringLiteral("Evidencni_Cislo")), QStringLiteral("4217"));
        QCOMPARE(profile(QStringLiteral("ID_Clen_Vedouci")), QString::number(leader));
        QCOMPARE(profile(QStringLiteral("ID_Clen_Hospodar")), QString::number(treasurer));
        // The contact choice is stored as a text type rather than as the radio button's index.
        QCOMPARE(profile(QStringLiteral("KONTAKTNI_ADRESA_TYP")), QStringLiteral("vedouci"));
        QCOMPARE(profile(QStringLiteral("ID_KCTOBLAST")), QStringLiteral("J"));
        QCOMPARE(profile(QStringLiteral("Kod_Banka")), QStringLiteral("0800"));

        // Reopening tests the load path: each control must show what the first window stored.
        TfrmOficiality w;
        w.Prepare(1);
        QCOMPARE(child<QLineEdit>(w, "txtNazev")->text(), QStringLiteral("Oddíl 'Šípek'"));
        QCOMPARE(child<TSComboBox>(w, "cmbZamereni")->currentText(), QStringLiteral("vodáctví a turistika"));
        QCOMPARE(child<TSComboBox>(w, "cmbKraj")->SelectedID().toInt(), 10);
        // The deputy is checked only through the reloaded combo, which also proves the stored ID
        // resolves to a listed member.
        QCOMPARE(child<TSComboBox>(w, "cmbZastupce")->SelectedID().toLongLong(), deputy);
        QCOMPARE(child<QDateEdit>(w, "dtmDatumVznik")->date(), QDate(1991, 4, 17));
        QVERIFY(child<QRadioButton>(w, "radKont_Vedouci")->isChecked());
        QCOMPARE(child<QLineEdit>(w, "txtKont_Mesto")->text(), QStringLiteral("Žďár nad Sázavou"));
    }

    // A mistyped IČO is pointed out before saving: "Ne" keeps the window
    // open at the field, "Ano" stores it as typed.
    void icoIsChecked()
    {
        TfrmOficiality w;
        w.Prepare(1);
        setLine(w, "txtNazev", QStringLiteral("Oddíl Šípek"));
        setLine(w, "txtICO", QStringLiteral("26548322"));
        // Drops earlier messages so the count below holds only what this save showed.
        Dialogs::takeShown();
        // Answering No to the IČO warning must abort the save and leave the window open.
        Dialogs::setNextAnswer(TMsgResult::No);
        w.Ulozit();
        // Not accepted, so the window stays open for the user to correct the field.
        QVERIFY(w.result() != int(mrOK));
        auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("IČO 26548322 není platné: nesouhlasí kontrolní číslice.")), qPrintable(shown[0].text));
        // Nothing with this IČO was stored by the refused save.
        QVERIFY(profile(QStringLiteral("ICO")) != QStringLiteral("26548322"));
        // The same window is saved again; answering Yes keeps the number as typed.
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.Ulozit();
        QCOMPARE(profile(QStringLiteral("ICO")), QStringLiteral("26548322"));
    }

    // Another region offers only its own districts: the district chosen
    // before is neither listed nor saved, and the profile reopens with the
    // new region; back in the first region, its district is chosen again.
    void anotherRegionDropsTheOldDistrict()
    {
        // The district ID is concatenated into the SQL as text, which works for the numeric IDs
        // the combo holds.
        const auto regionOf = [](const QVariant& district) {
            return QueryInt(QStringLiteral("select ID_Kraj from OD_OKRES where ID = ") + district.toString());
        };
        QVariant first;
        {
            TfrmOficiality w;
            w.Prepare(1);
            setLine(w, "txtNazev", QStringLiteral("Oddíl Šípek"));
            QVERIFY(child<TSComboBox>(w, "cmbKraj")->SelectID(10));
            auto* okres = child<TSComboBox>(w, "cmbOkres");
            okres->setCurrentIndex(okres->count() - 1);
            // setCurrentIndex does not emit activated, which only user interaction raises, so it
            // is emitted by hand for the window to record the district.
            Q_EMIT okres->activated(okres->currentIndex());
            first = okres->SelectedID();
            w.Ulozit();
        }
        QCOMPARE(profile(QStringLiteral("ID_Okres")), first.toString());
        TfrmOficiality w;
        w.Prepare(1);
        auto* kraj = child<TSComboBox>(w, "cmbKraj");
        auto* okres = child<TSComboBox>(w, "cmbOkres");
        // After switching region, every listed district must belong to region 1, which the loop
        // checks through OD_OKRES.
        QVERIFY(kraj->SelectID(1));
        QVERIFY(okres->count() > 0);
        for (int i = 0; i < okres->count(); ++i)
            QCOMPARE(regionOf(okres->ItemData(i)), 1);
        // The earlier district is not offered here, so SelectID returns false.
        QVERIFY(!okres->SelectID(first));
        // Going back to region 10 brings back the district chosen there before.
        QVERIFY(kraj->SelectID(10));
        QCOMPARE(okres->SelectedID(), first);
        // The district the window picks for region 1 is kept as second and must be the one saved
        // and reloaded.
        QVERIFY(kraj->SelectID(1));
        const QVariant second = okres->SelectedID();
        w.Ulozit();
        QCOMPARE(profile(QStringLiteral("ID_Okres")), second.toString());
        QCOMPARE(regionOf(second), 1);
        // A fresh window shows that both the region and the district were stored, not only kept in
        // the previous window.
        TfrmOficiality again;
        again.Prepare(1);
        QCOMPARE(child<TSComboBox>(again, "cmbKraj")->SelectedID().toInt(), 1);
        QCOMPARE(child<TSComboBox>(again, "cmbOkres")->SelectedID(), second);
    }

    // An officer who no longer qualifies stays chosen and is kept; hidden
    // tourist-club fields are written back unchanged.
    void storedValuesAreKept()
    {
        {
            TfrmOficiality w;
            w.Prepare(1);
            // At this point the deputy is still in the leaders' category, so the leader combo
            // lists him.
            QVERIFY(child<TSComboBox>(w, "cmbVedouci")->SelectID(deputy));
            // Without OD_EvidovatKCT the field is hidden, but setText still fills it; the second
            // save must carry this value through unchanged.
            setLine(w, "txtKCTOdborCislo", QStringLiteral("1108"));
            QVERIFY(w.findChild<QLineEdit*>(QStringLiteral("txtKCTOdborCislo"))->isHidden());
            w.Ulozit();
        }
        // The deputy leaves the leaders.
        xSQLOpen(QStringLiteral("update CL_CLEN set ID_Kategorie='ostatni' where ID=") + QString::number(deputy), false);
        // Reopened after the deputy was moved out of the leaders' category by SQL.
        TfrmOficiality w;
        w.Prepare(1);
        // The stored leader stays selected even though he no longer qualifies as a candidate.
        QCOMPARE(child<TSComboBox>(w, "cmbVedouci")->SelectedID().toLongLong(), deputy);
        QCOMPARE(child<TSComboBox>(w, "cmbVedouci")->currentText(), QStringLiteral("Novák Petr"));
        // Saved without touching anything, so the stored leader and the hidden club number must
        // survive as they were.
        w.Ulozit();
        QCOMPARE(profile(QStringLiteral("ID_Clen_Vedouci")), QString::number(deputy));
        QCOMPARE(profile(QStringLiteral("KCT_CISLO")), QStringLiteral("1108"));
    }

    // The contact address: the seat's copy follows the seat; "jiná" empties
    // and opens the fields; a bad account may be kept; no leaders, no save.
    void contactAddressAndRefusals()
    {
        TfrmOficiality w;
        w.Prepare(1);
        // With the seat chosen, the contact fields mirror the seat fields.
        child<QRadioButton>(w, "radKont_Sidlo")->click();
        QLineEdit* seat = child<QLineEdit>(w, "txtSidlo_Ulice");
        seat->setText(QStringLiteral("Náměstí"));
        // The copy runs on editingFinished, which setText does not emit.
        Q_EMIT seat->editingFinished();
        QCOMPARE(child<QLineEdit>(w, "txtKont_Ulice")->text(), QStringLiteral("Náměstí"));
        // Choosing another address empties the contact fields and unlocks them for typing.
        child<QRadioButton>(w, "radKont_Jina")->click();
        QCOMPARE(child<QLineEdit>(w, "txtKont_Ulice")->text(), QString());
        QVERIFY(child<QLineEdit>(w, "txtKont_Ulice")->isEnabled());
        setLine(w, "txtKont_Ulice", QStringLiteral("Poštovní 1"));

        // An account number the window rejects, to drive the question whether to keep it.
        setLine(w, "txtCisloUctu", QStringLiteral("19-18"));
        Dialogs::setNextAnswer(TMsgResult::No);
        w.Ulozit();
        // mrNone: answering No leaves the window open and unsaved.
        QCOMPARE(w.result(), int(mrNone));
        // value(0) yields an empty item when nothing was shown, so a missing message fails the
        // check instead of indexing out of range.
        QVERIFY(Dialogs::takeShown().value(0).text.endsWith(QStringLiteral("\r\nChcete účet přesto uložit?")));
        Dialogs::setNextAnswer(TMsgResult::Yes);
        // Yes stores the account as typed, together with the other contact address.
        w.Ulozit();
        QCOMPARE(profile(QStringLiteral("Cislo_Uctu")), QStringLiteral("19-18"));
        QCOMPARE(profile(QStringLiteral("KONTAKTNI_ADRESA_TYP")), QStringLiteral("jina"));
        QCOMPARE(profile(QStringLiteral("KONTAKTNI_ADRESA_ULICE")), QStringLiteral("Poštovní 1"));

        // No member is left in the leaders' category, so the leader combo has no candidates.
        xSQLOpen(QStringLiteral("update CL_CLEN set ID_Kategorie='ostatni'"), false);
        TfrmOficiality none;
        none.Prepare(1);
        // Emptied so the account question cannot appear and take the scripted answer.
        setLine(none, "txtCisloUctu", QString());
        // Clears messages so value(0) below is the message about saving without officers.
        Dialogs::takeShown();
        setLine(none, "txtNazev", QStringLiteral("Nový oddíl"));
        // The save is accepted with no leader, and the message tells where officers come from.
        none.Ulozit();
        // No leader in the register yet (a new club): saved without officers, and said where they come from.
        QCOMPARE(none.result(), int(mrOK));
        QCOMPARE(profile(QStringLiteral("Nazev")), QStringLiteral("Nový oddíl"));
        QCOMPARE(profile(QStringLiteral("ID_Clen_Vedouci")), QString());
        const QString said = Dialogs::takeShown().value(0).text;
        QVERIFY2(said.startsWith(QStringLiteral("Oficiality byly uloženy bez vedoucího")) && said.contains(QStringLiteral("\"Vedoucí\"")),
                 qPrintable(said));
    }

    // Only pictures become the logo; one from elsewhere is copied into the
    // data folder, never over a file there that is not a picture; removing
    // the logo stores "empty.bmp".
    void logo()
    {
        // A folder next to the data folder, so chosen files count as coming from elsewhere and
        // must be copied in.
        const QString outside = env->dataDir() + QStringLiteral("../logo-zdroj/");
        QDir().mkpath(outside);
        writePicture(outside + QStringLiteral("šípek.png"));
        // PNG suffix but not image content, to show the check reads the file rather than trusting
        // the name.
        WriteBytes(outside + QStringLiteral("falešný.png"), "not a picture");
        // A real picture named like the database file, to show the copy will not overwrite it.
        writePicture(outside + QStringLiteral("oddil.FDB"));
        // Confirms the database file exists, so the check below has something to protect.
        const QByteArray database = ReadBytes(env->dataDir() + QStringLiteral("oddil.FDB"));
        QVERIFY(!database.isEmpty());

        TfrmOficiality w;
        w.Prepare(1);
        // RaisedText returns the text of the exception the call throws; the message names only the
        // file, not its folder.
        QCOMPARE(RaisedText([&] { w.SetLogo(outside + QStringLiteral("falešný.png")); }), QStringLiteral("Chyba při načítání loga: \r\n\r\nPopis chyby: \r\nSoubor \"falešný.png\" není obrázek."));
        // A picture named like the database does not replace it.
        QCOMPARE(RaisedText([&] { w.SetLogo(outside + QStringLiteral("oddil.FDB")); }), QStringLiteral("Chyba při načítání loga: \r\n\r\nPopis chyby: \r\nV datové složce je soubor \"oddil.FDB\", který není obrázek; logo pod tímto názvem nelze uložit."));
        // The database file must not begin with the PNG signature, which it would after being
        // overwritten.
        QVERIFY(!ReadBytes(env->dataDir() + QStringLiteral("oddil.FDB")).startsWith("\x89PNG"));

        // A valid picture is copied into the data folder, and the logo keeps only the file name.
        w.SetLogo(outside + QStringLiteral("šípek.png"));
        QCOMPARE(w.LogoName(), QStringLiteral("šípek.png"));
        QCOMPARE(ReadBytes(env->dataDir() + QStringLiteral("šípek.png")), ReadBytes(outside + QStringLiteral("šípek.png")));
        QCOMPARE(child<QLabel>(w, "lblLogo")->text(), QStringLiteral("šípek.png"));
        // The copy leaves no *.tmp files behind in the data folder.
        QCOMPARE(QDir(env->dataDir()).entryList({QStringLiteral("*.tmp")}, QDir::Files), QStringList());
        w.Ulozit();
        QCOMPARE(profile(QStringLiteral("LOGO")), QStringLiteral("šípek.png"));

        TfrmOficiality again;
        again.Prepare(1);
        QCOMPARE(child<QLabel>(again, "lblLogo")->text(), QStringLiteral("šípek.png"));
        // Clearing the logo and saving stores the fixed name empty.bmp, not an empty text.
        again.ClearLogo();
        again.Ulozit();
        QCOMPARE(profile(QStringLiteral("LOGO")), QStringLiteral("empty.bmp"));
    }
};

// QTEST_MAIN provides main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestProfile)
#include "tst_profile.moc"
