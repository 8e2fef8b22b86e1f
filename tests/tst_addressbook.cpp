/*
 * Tests the address book module through its windows and stored procedures, driving controls by
 * object name as a user would. Each test opens a copied template database as the running program
 * (TProjectZUNO), with the module's pu_ report templates copied into the data folder. Contacts are
 * made either through the detail window or directly with pu_kontakt_new, and read back with
 * pu_kontakt_detail. Dialog answers are queued through the Dialogs seam before the step that asks,
 * and the boxes shown are taken and checked after it. The report tests select a template of the
 * window's report group and search the prepared page text.
 */
#include "TestEnv.h"

#include "addressbook/SKontakt.h"
#include "addressbook/fAdresar.h"
#include "addressbook/fAdresarDetail.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "reports/fFormDB.h"
#include "shell/uProjectZUNO.h"
#include "ui/SComboBox.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/fPolozkaVyber.h"
#include "ui/uModules.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

namespace {

// A missing control aborts the whole test program, since every later step would act on nothing.
template <class T> T* child(QWidget& w, const char* name)
{
    auto* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}
// QLineEdit::setText raises textChanged but not textEdited or editingFinished, so reactions to
// leaving a field need leave() afterwards.
void edit(QWidget& w, const char* name, const QString& text) { child<QLineEdit>(w, name)->setText(text); }
QString text(QWidget& w, const char* name) { return child<QLineEdit>(w, name)->text(); }
TSComboBox* combo(QWidget& w, const char* name) { return child<TSComboBox>(w, name); }
QRadioButton* radio(QWidget& w, const char* name) { return child<QRadioButton>(w, name); }
// A synthetic focus-out makes the window react as when the user leaves the field, e.g. the title
// follows the name and the bank follows its code.
void leave(QWidget& w, const char* name)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(child<QLineEdit>(w, name), &out);
}
// A choice as the user makes it: the entry selected and `activated` raised.
void choose(TSComboBox* c, const QString& caption)
{
    // A caption not in the list aborts the test program instead of quietly choosing nothing.
    const int i = c->findText(caption);
    if (i < 0)
        qFatal("no entry %s", qPrintable(caption));
    c->setCurrentIndex(i);
    // setCurrentIndex alone never emits activated, the signal for a user's choice, so it is
    // emitted by hand with the same index.
    Q_EMIT c->activated(i);
}
bool save(TfrmAdresarDetail& w)
{
    // The click goes to a shown window, which is hidden again afterwards; true only when the
    // window ended with mrOK, so a save refused after a question returns false.
    w.show();
    child<QPushButton>(w, "cmdUlozit")->click();
    w.hide();
    return w.result() == mrOK;
}

qint64 addContact(const QString& name, const QString& kind, const QString& ulice = {}, const QString& mesto = {},
                  const QString& ic = {}, const QString& dic = {})
{
    // pu_kontakt_new takes thirteen positional arguments; house number "7" is passed only with a
    // street, so an address reads "Dlouhá 7, Praha". The type argument is Null, so these contacts
    // have no type, and the last argument is the kind.
    auto q = xProcCall(QStringLiteral("pu_kontakt_new"),
                       {name, ulice, ulice.isEmpty() ? QString() : QStringLiteral("7"), mesto, QString(), Null, QString(), QString(), ic,
                        dic, Null, QString(), kind},
                       {}, true);
    q->Fetch();
    return q->GetInteger(QStringLiteral("ID_Kontakt"));
}

QString stored(qint64 id, const char* column)
{
    auto q = xProcCall(QStringLiteral("pu_kontakt_detail"), {id}, {}, true);
    // A missing contact gives "(none)" so a comparison fails with a readable value instead of an
    // empty string.
    return q->Fetch() ? q->GetText(QLatin1String(column)) : QStringLiteral("(none)");
}

QStringList rows(const TSListView* list)
{
    // Captions come in display order, so comparisons also check the sort.
    QStringList out;
    for (int row = 0; row < list->Count(); ++row)
        out << list->Caption(row);
    return out;
}

QStringList entries(const TSComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

void RegisterModule_addressbook(TModules& modules);

class TestAddressBook : public DbTestCase
{
    Q_OBJECT

public:
    // TemplateOnly copies the template but leaves opening it to setUp, which does so as the
    // running program.
    TestAddressBook()
        : DbTestCase(Open::TemplateOnly)
    {
    }

private:
    std::unique_ptr<TProjectZUNO> app;

    // The program's report window, which a print command fills with its report group.
    TfrmFormDB* reportWindow() { return qobject_cast<TfrmFormDB*>(app->ReportWindow()); }
    QString render(const QString& file)
    {
        // The report's ID is found by its file name in OD_Sestava and must belong to the group the
        // window was given, else a marker text comes back that fails the later contains checks.
        const qint64 id = QueryInt(QStringLiteral("select ID from OD_Sestava where FileName = '%1'").arg(file));
        if (!reportWindow()->SelectReport(id))
            return QStringLiteral("(not in the group)");
        QString out;
        for (int page = 0; page < reportWindow()->Engine()->PageCount(); ++page)
            out += reportWindow()->Engine()->PageText(page) + QLatin1Char('\n');
        return out;
    }

protected:
    void setUp() override
    {
        // Only the module's pu_*.zrs templates are copied into data/report, the templates the
        // report tests select.
        const QString reports = env->dataDir() + QStringLiteral("report/");
        QDir().mkpath(reports);
        for (const QString& f : QDir(QStringLiteral(ZUNO_REPORT_SOURCE)).entryList({QStringLiteral("pu_*.zrs")}))
            QVERIFY(QFile::copy(QStringLiteral(ZUNO_REPORT_SOURCE "/") + f, reports + f));
        app = std::make_unique<TProjectZUNO>();
        // Settings are loaded before any window is built; the boxes the loading showed are taken
        // away so each test counts only its own.
        app->LoadSettings(true);
        Dialogs::takeShown();
    }

    void tearDown() override
    {
        // The program object is dropped in tearDown, which cleanup runs before it releases the
        // project and the world.
        app.reset();
    }

private Q_SLOTS:
    // A new contact is of no kind and of type "neurčen"; every field comes
    // back where it was put (the town and the postcode not swapped), the
    // district with its region, the bank with its code.
    void contactRoundTrip()
    {
        TfrmAdresarDetail w;
        // PrepareDetail(0, 0) prepares a new contact with no member to import; contactFromMember
        // passes a member's ID as the second argument.
        w.PrepareDetail(0, 0);
        QCOMPARE(child<TSTitle>(w, "lblNazev")->Caption(), QStringLiteral("Nový kontakt"));
        QVERIFY(radio(w, "radNeurcen")->isChecked());
        QCOMPARE(combo(w, "cmbTyp")->currentText(), QStringLiteral("neurčen"));
        QCOMPARE(combo(w, "cmbKraj")->currentText(), QStringLiteral("<neznámý>"));
        QCOMPARE(combo(w, "cmbOkres")->currentText(), QStringLiteral("<neznámý>"));
        QCOMPARE(combo(w, "cmbBanka")->currentIndex(), -1);

        // The name mixes diacritics, an ampersand and an apostrophe, so faulty quoting on the way
        // to the database would show in the round trip.
        edit(w, "txtJmeno", QStringLiteral("Šťastný & O'Brien, s. r. o."));
        leave(w, "txtJmeno");
        QCOMPARE(child<TSTitle>(w, "lblNazev")->Caption(), QStringLiteral("Šťastný & O'Brien, s. r. o."));
        choose(combo(w, "cmbTyp"), QStringLiteral("firma"));
        radio(w, "radDodavatel")->setChecked(true);
        edit(w, "txtUlice", QStringLiteral("Náměstí Svornosti"));
        edit(w, "txtCP", QStringLiteral("12a"));
        edit(w, "txtMesto", QStringLiteral("Český Krumlov"));
        edit(w, "txtPSC", QStringLiteral("381 01"));
        choose(combo(w, "cmbKraj"), QStringLiteral("Jihočeský kraj"));
        // Choosing the region refills the district list with that region's districts, eight for
        // this one.
        QCOMPARE(entries(combo(w, "cmbOkres")).size(), 8);
        choose(combo(w, "cmbOkres"), QStringLiteral("Český Krumlov"));
        edit(w, "txtICO", QStringLiteral("25544781"));
        edit(w, "txtDIC", QStringLiteral("CZ12345678"));
        edit(w, "txtCisloUctu", QStringLiteral("19-2000145399"));
        // Leaving the bank code field selects the bank with that code in the combo.
        edit(w, "txtKodBanka", QStringLiteral("0800"));
        leave(w, "txtKodBanka");
        QCOMPARE(combo(w, "cmbBanka")->currentText(), QStringLiteral("Česká spořitelna, a.s."));
        // The note holds a semicolon, a newline and both kinds of quote, which must come back
        // unchanged.
        child<QPlainTextEdit>(w, "rtePoznamka")->setPlainText(QStringLiteral("Platí do 14 dnů;\n'a' \"b\""));
        QVERIFY(save(w));
        // A valid account and IČO save without any box shown.
        QCOMPARE(Dialogs::takeShown().size(), 0);
        // After the save the window's ID is the new contact's.
        const qint64 id = w.ID;
        QVERIFY(id > 0);
        QCOMPARE(stored(id, "Mesto"), QStringLiteral("Český Krumlov"));
        QCOMPARE(stored(id, "PSC"), QStringLiteral("381 01"));
        QCOMPARE(stored(id, "ID_Druh"), QStringLiteral("dodavatel"));
        QCOMPARE(stored(id, "Kontakt_Typ"), QStringLiteral("firma"));
        QCOMPARE(stored(id, "Okres"), QStringLiteral("Český Krumlov"));
        QCOMPARE(stored(id, "Kod_Banka"), QStringLiteral("0800"));

        // A second window loaded by ID checks that each stored value comes back into its own
        // control.
        TfrmAdresarDetail again;
        again.PrepareDetail(id, 0);
        QCOMPARE(child<TSTitle>(again, "lblNazev")->Caption(), QStringLiteral("Šťastný & O'Brien, s. r. o."));
        QCOMPARE(text(again, "txtJmeno"), QStringLiteral("Šťastný & O'Brien, s. r. o."));
        QCOMPARE(text(again, "txtUlice"), QStringLiteral("Náměstí Svornosti"));
        QCOMPARE(text(again, "txtCP"), QStringLiteral("12a"));
        QCOMPARE(text(again, "txtMesto"), QStringLiteral("Český Krumlov"));
        QCOMPARE(text(again, "txtPSC"), QStringLiteral("381 01"));
        QCOMPARE(text(again, "txtICO"), QStringLiteral("25544781"));
        QCOMPARE(text(again, "txtDIC"), QStringLiteral("CZ12345678"));
        QCOMPARE(text(again, "txtCisloUctu"), QStringLiteral("19-2000145399"));
        QCOMPARE(text(again, "txtKodBanka"), QStringLiteral("0800"));
        QCOMPARE(combo(again, "cmbBanka")->currentText(), QStringLiteral("Česká spořitelna, a.s."));
        QCOMPARE(combo(again, "cmbTyp")->currentText(), QStringLiteral("firma"));
        QCOMPARE(combo(again, "cmbKraj")->currentText(), QStringLiteral("Jihočeský kraj"));
        QCOMPARE(combo(again, "cmbOkres")->currentText(), QStringLiteral("Český Krumlov"));
        QVERIFY(radio(again, "radDodavatel")->isChecked());
        QCOMPARE(child<QPlainTextEdit>(again, "rtePoznamka")->toPlainText(), QStringLiteral("Platí do 14 dnů;\n'a' \"b\""));

        // A code the list does not know leaves the bank as it was and is stored
        // as typed; choosing a bank writes its code.
        edit(again, "txtKodBanka", QStringLiteral("1234"));
        leave(again, "txtKodBanka");
        QCOMPARE(combo(again, "cmbBanka")->currentText(), QStringLiteral("Česká spořitelna, a.s."));
        radio(again, "radOdberatel")->setChecked(true);
        QVERIFY(save(again));
        QCOMPARE(stored(id, "Kod_Banka"), QStringLiteral("1234"));
        QCOMPARE(stored(id, "ID_Druh"), QStringLiteral("odberatel"));
        TfrmAdresarDetail third;
        third.PrepareDetail(id, 0);
        QCOMPARE(text(third, "txtKodBanka"), QStringLiteral("1234"));
        // Reloaded, the unknown code 1234 matches no bank, so the combo has no current entry.
        QCOMPARE(combo(third, "cmbBanka")->currentIndex(), -1);
        choose(combo(third, "cmbBanka"), QStringLiteral("Fio banka, a.s."));
        // Choosing a bank writes its code into the code field, 2010 for this bank.
        QCOMPARE(text(third, "txtKodBanka"), QStringLiteral("2010"));
    }

    void accountCheck_data()
    {
        // answer is a TMsgResult queued for the question box, or -1 when no box may appear;
        // message is a part the box text must contain; stored says whether a contact row exists
        // after the save.
        QTest::addColumn<QString>("account");
        QTest::addColumn<int>("answer"); // -1: nothing asked
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stored");
        // 19-19 passes on both parts; 19-18 fails on the number, named in the box as 0000000018; a
        // letter in the prefix fails with a digits-only message.
        QTest::newRow("both parts pass") << "19-19" << -1 << QString() << true;
        QTest::newRow("no account") << "" << -1 << QString() << true;
        QTest::newRow("number fails, kept anyway") << "19-18" << int(TMsgResult::Yes) << "0000000018" << true;
        QTest::newRow("number fails, not kept") << "19-18" << int(TMsgResult::No) << "0000000018" << false;
        QTest::newRow("letter in the prefix") << "1a-19" << int(TMsgResult::No) << "může obsahovat pouze číslice" << false;
    }

    // The account is checked when saving; a failed check asks whether to
    // store anyway, and "No" leaves the window open at the account.
    void accountCheck()
    {
        QFETCH(QString, account);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, stored);
        TfrmAdresarDetail w;
        w.PrepareDetail(0, 0);
        edit(w, "txtJmeno", QStringLiteral("Účetní firma"));
        edit(w, "txtCisloUctu", account);
        // The answer is queued before the save because the window asks during the save.
        if (answer >= 0)
            Dialogs::setNextAnswer(TMsgResult(answer));
        QCOMPARE(save(w), stored);
        const auto shown = Dialogs::takeShown();
        // One box when a check failed, none otherwise; it is an error box ending in the question.
        QCOMPARE(shown.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0) {
            QVERIFY2(shown[0].text.contains(message), qPrintable(shown[0].text));
            QVERIFY(shown[0].text.endsWith(QStringLiteral("\nChcete účet přesto uložit?")));
            QCOMPARE(shown[0].kind, TMsgKind::Error);
        }
        // The template holds no contacts, so the count is exactly 1 or 0.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_KONTAKT")), stored ? 1 : 0);
        if (stored)
            QCOMPARE(::stored(w.ID, "Cislo_Uctu"), account);
        else
            QCOMPARE(w.focusWidget(), child<QLineEdit>(w, "txtCisloUctu"));
    }

    // An organisation's number is checked like the account; a person's
    // birth number in the same field is not.
    void icoCheck_data()
    {
        QTest::addColumn<QString>("ico");
        QTest::addColumn<int>("answer"); // -1: nothing asked
        QTest::addColumn<bool>("stored");
        // A birth number with a slash is not checked as an organisation number and saves without a
        // box; 26548322 fails its check digit.
        QTest::newRow("valid") << "25544781" << -1 << true;
        QTest::newRow("birth number") << "855312/0002" << -1 << true;
        QTest::newRow("check digit wrong, kept anyway") << "26548322" << int(TMsgResult::Yes) << true;
        QTest::newRow("check digit wrong, not kept") << "26548322" << int(TMsgResult::No) << false;
    }

    void icoCheck()
    {
        QFETCH(QString, ico);
        QFETCH(int, answer);
        QFETCH(bool, stored);
        TfrmAdresarDetail w;
        w.PrepareDetail(0, 0);
        edit(w, "txtJmeno", QStringLiteral("Obec Lhota"));
        edit(w, "txtICO", ico);
        if (answer >= 0)
            Dialogs::setNextAnswer(TMsgResult(answer));
        QCOMPARE(save(w), stored);
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), answer >= 0 ? 1 : 0);
        if (answer >= 0)
            QCOMPARE(shown[0].text, QStringLiteral("IČO 26548322 není platné: nesouhlasí kontrolní číslice.\nChcete IČO přesto uložit?"));
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_KONTAKT")), stored ? 1 : 0);
        if (!stored)
            QCOMPARE(w.focusWidget(), child<QLineEdit>(w, "txtICO"));
    }

    // A type and a district deleted after the contact chose them stay shown
    // and are stored again unchanged; the district comes back with its region.
    void deletedTypeAndDistrictKept()
    {
        const qint64 cheb = QueryInt(QStringLiteral("select ID from OD_OKRES where DisplayName = 'Cheb'"));
        // The contact uses district Cheb and type 5; both are then made inactive (Aktivni = 0)
        // before the window loads it.
        auto q = xProcCall(QStringLiteral("pu_kontakt_new"),
                           {QStringLiteral("Lázně"), QString(), QString(), QStringLiteral("Cheb"), QString(), cheb, QString(), QString(),
                            QString(), QString(), 5, QString(), QStringLiteral("odberatel")},
                           {}, true);
        q->Fetch();
        const qint64 id = q->GetInteger(QStringLiteral("ID_Kontakt"));
        q.reset();
        xSQLOpen(QStringLiteral("update PU_KONTAKT_TYP set Aktivni = 0 where ID = 5"), false);
        xSQLOpen(QStringLiteral("update OD_OKRES set Aktivni = 0 where ID = %1").arg(cheb), false);

        TfrmAdresarDetail w;
        w.PrepareDetail(id, 0);
        // The inactive type 5 still shows as "úřad", and the inactive district still brings its
        // region.
        QCOMPARE(combo(w, "cmbTyp")->currentText(), QStringLiteral("úřad"));
        QCOMPARE(combo(w, "cmbKraj")->currentText(), QStringLiteral("Karlovarský kraj"));
        QCOMPARE(combo(w, "cmbOkres")->currentText(), QStringLiteral("Cheb"));
        // Away to another region and back: the deleted district is offered in its own region only.
        choose(combo(w, "cmbKraj"), QStringLiteral("Plzeňský kraj"));
        QVERIFY(!entries(combo(w, "cmbOkres")).contains(QStringLiteral("Cheb")));
        QCOMPARE(combo(w, "cmbOkres")->currentText(), QStringLiteral("<neznámý>"));
        choose(combo(w, "cmbKraj"), QStringLiteral("Karlovarský kraj"));
        QCOMPARE(combo(w, "cmbOkres")->currentText(), QStringLiteral("Cheb"));
        // The save writes back the same district ID and type 5 instead of clearing them.
        QVERIFY(save(w));
        QCOMPARE(stored(id, "ID_Okres").toLongLong(), cheb);
        QCOMPARE(stored(id, "ID_Kontakt_Typ"), QStringLiteral("5"));

        // A new contact is not offered what is deleted.
        TfrmAdresarDetail fresh;
        fresh.PrepareDetail(0, 0);
        // An inactive entry is offered only to a contact that already uses it.
        QVERIFY(!entries(combo(fresh, "cmbTyp")).contains(QStringLiteral("úřad")));
    }

    // "Import člena" fills a new contact from the person: name, the birth
    // number as IČ/RČ, and the address.
    void contactFromMember()
    {
        // The member gets the birth number that later fills the IČ/RČ field; the address is set
        // separately as the "bydliste" address.
        auto q = xProcCall(QStringLiteral("cl_clen_new"),
                           {QStringLiteral("Řehořová"), QStringLiteral("Žaneta"), QString(), QStringLiteral("855312/0002"), QString(),
                            DateToSQL(QDate(2020, 1, 1)), 0, QString(), QStringLiteral("juniori"), 1, 0, QString(), QString(), QString(),
                            QString(), QString(), QString()},
                           {}, true);
        q->Fetch();
        const qint64 member = q->GetInteger(QStringLiteral("ID_Clen"));
        q.reset();
        xProcCall(QStringLiteral("CL_Clen_Adresa_EDIT"), {member, QStringLiteral("bydliste"), QStringLiteral("Žižkova"), QStringLiteral("12"),
                                                            QStringLiteral("602 00"), QStringLiteral("Brno")});

        // The chooser offers the register's people.
        TfrmPolozkaVyber chooser;
        chooser.Prepare(QStringLiteral("Vyberte člena"),
                        xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, Null, 0, 99, Null}, {}, true), 1, {}, false);
        // The chooser over CL_Clen_ALL lists the member as surname then first name, the same form
        // the contact's name takes.
        QCOMPARE(rows(chooser.List()), QStringList{QStringLiteral("Řehořová Žaneta")});

        TfrmAdresarDetail w;
        // The second argument names the member to fill from; the new contact gets no kind.
        w.PrepareDetail(0, member);
        QCOMPARE(text(w, "txtJmeno"), QStringLiteral("Řehořová Žaneta"));
        QCOMPARE(text(w, "txtICO"), QStringLiteral("855312/0002"));
        QCOMPARE(text(w, "txtUlice"), QStringLiteral("Žižkova"));
        QCOMPARE(text(w, "txtCP"), QStringLiteral("12"));
        QCOMPARE(text(w, "txtPSC"), QStringLiteral("602 00"));
        QCOMPARE(text(w, "txtMesto"), QStringLiteral("Brno"));
        QVERIFY(radio(w, "radNeurcen")->isChecked());
        QVERIFY(save(w));
        QCOMPARE(stored(w.ID, "IC"), QStringLiteral("855312/0002"));
        QCOMPARE(stored(w.ID, "ID_Druh"), QStringLiteral("neurcen"));
        // The next new contact starts empty again.
        w.PrepareDetail(0, 0);
        QCOMPARE(text(w, "txtJmeno"), QString());
    }

    // Choosing a supplier offers the suppliers and the contacts of no kind;
    // the other kind and "vše" cannot be chosen. Keeping shows every kind again.
    void kindFilter()
    {
        addContact(QStringLiteral("Dodavatel Alfa"), QStringLiteral("dodavatel"));
        const qint64 beta = addContact(QStringLiteral("Odběratel Beta"), QStringLiteral("odberatel"));
        addContact(QStringLiteral("Čistý Gama"), QStringLiteral("neurcen"));

        TfrmAdresar w;
        // Rows are sorted by name, so the contact of no kind comes before the supplier.
        w.Open(QStringLiteral("dodavatel"));
        QCOMPARE(w.Title()->Caption(), QStringLiteral("Vyberte kontakt"));
        QCOMPARE(rows(w.List()), (QStringList{QStringLiteral("Čistý Gama"), QStringLiteral("Dodavatel Alfa")}));
        QCOMPARE(w.StatusBar()->findChild<QLabel*>()->text(), QStringLiteral("Počet zobrazených kontaktů: 2"));
        QVERIFY(radio(w, "radDodavatel")->isChecked() && radio(w, "radDodavatel")->isEnabled());
        QVERIFY(!radio(w, "radOdberatel")->isEnabled());
        QVERIFY(!radio(w, "radVse")->isEnabled());
        QVERIFY(w.actVyber->isVisible());
        // Enter chooses the selected contact.
        QVERIFY(w.List()->SelectID(w.List()->ID(1)));
        w.show();
        QTest::keyClick(w.List(), Qt::Key_Return);
        QCOMPARE(w.result(), int(mrOK));
        QCOMPARE(w.ChosenID(), w.List()->ID(1));

        // The same window reopened as a customer chooser swaps which kind is offered and which
        // filter is disabled.
        w.Open(QStringLiteral("odberatel"));
        QCOMPARE(rows(w.List()), (QStringList{QStringLiteral("Čistý Gama"), QStringLiteral("Odběratel Beta")}));
        QVERIFY(!radio(w, "radDodavatel")->isEnabled());
        // The default filter keeps the chooser's kind.
        w.actVychoziFiltr->trigger();
        QVERIFY(radio(w, "radOdberatel")->isChecked());

        // Open(Null) is the plain address book: all three contacts, every kind filter enabled, no
        // choose action, and the list's detail action is the window's own.
        w.Open(Null);
        QCOMPARE(w.Title()->Caption(), QStringLiteral("Adresář"));
        QCOMPARE(w.List()->Count(), 3);
        QVERIFY(radio(w, "radVse")->isChecked());
        for (const char* r : {"radDodavatel", "radOdberatel", "radVse"})
            QVERIFY(radio(w, r)->isEnabled());
        QVERIFY(!w.actVyber->isVisible());
        QCOMPARE(w.List()->Act_Detail.data(), w.actDetail);
        // The type and the name narrow the list.
        choose(combo(w, "cmbTyp"), QStringLiteral("firma"));
        // addContact passes no type, so no contact is a "firma".
        QCOMPARE(w.List()->Count(), 0);
        choose(combo(w, "cmbTyp"), QStringLiteral("vše"));
        // The name filter, applied by the search action, finds "Odběratel Beta" from lowercase
        // "beta".
        edit(w, "txtJmeno", QStringLiteral("beta"));
        w.actVyhledat->trigger();
        QCOMPARE(w.List()->Count(), 1);
        QCOMPARE(w.List()->ID(0), beta);
        w.hide();
    }

    // "Smazat" is offered only when the database allows the deletion; the
    // deletion asks first and removes the contact.
    void deletionFollowsTheDatabase()
    {
        const qint64 used = addContact(QStringLiteral("Používaný"), QStringLiteral("dodavatel"));
        const qint64 free = addContact(QStringLiteral("Volný"), QStringLiteral("dodavatel"));
        // A contact in use: an invoice of the bookkeeping names it.
        xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2026});
        {
            // An invoice in the first FAV series of 2026, on the first account of type B, names
            // `used` as its partner; that is what makes the contact undeletable.
            auto q = xProcCall(QStringLiteral("pu_fa_new"),
                               {QueryInt(QStringLiteral("select min(ID) from PU_RADA where ID_Agenda = 'FAV' and ID_Rok = 2026")),
                                QStringLiteral("Faktura"), QueryInt(QStringLiteral("select min(ID) from PU_UCET where Typ = 'B'")),
                                QStringLiteral("1"), QDate(2026, 3, 1), QDate(2026, 3, 15), QDate(2026, 3, 1), used, Null},
                               {}, true);
            QVERIFY(q->Fetch());
        }
        // The procedure itself refuses the deletion with a severity-3 message; the window must
        // agree by disabling its delete command.
        QVERIFY_REFUSED(QStringLiteral("Kontakt nelze smazat, je uveden na účetních dokladech."), xProcCall(QStringLiteral("pu_kontakt_del"), {used}));
        TfrmAdresar w;
        w.Open(Null);
        QVERIFY(w.List()->SelectID(used));
        QVERIFY(w.actDetail->isEnabled());
        QVERIFY(!w.actSmazat->isEnabled());
        w.show();
        // Delete on the list while the command is disabled shows nothing and removes nothing.
        QTest::keyClick(w.List(), Qt::Key_Delete);
        QCOMPARE(Dialogs::takeShown().size(), 0);
        QCOMPARE(w.List()->Count(), 2);

        QVERIFY(w.List()->SelectID(free));
        QVERIFY(w.actSmazat->isEnabled());
        // The confirmation is answered Yes in advance; its text names the contact.
        Dialogs::setNextAnswer(TMsgResult::Yes);
        QTest::keyClick(w.List(), Qt::Key_Delete);
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Opravdu chcete smazat kontakt: Volný?"));
        QCOMPARE(rows(w.List()), QStringList{QStringLiteral("Používaný")});
        // Only the contact in use remains in the database.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from PU_KONTAKT")), 1);
        w.hide();
    }

    // The partner picker: "<žádný>" and "-" when no contact must be chosen,
    // the chosen one's address and numbers, a partner of another kind kept.
    void partnerPicker()
    {
        const qint64 alfa = addContact(QStringLiteral("Alfa"), QStringLiteral("dodavatel"), QStringLiteral("Dlouhá"),
                                       QStringLiteral("Praha"), QStringLiteral("12345678"), QStringLiteral("CZ12345678"));
        const qint64 gama = addContact(QStringLiteral("Gama"), QStringLiteral("neurcen"), {}, QStringLiteral("Brno"));
        const qint64 beta = addContact(QStringLiteral("Beta"), QStringLiteral("odberatel"));
        QWidget page;
        // A new picker is the supplier role at a fixed size.
        auto* k = new TSKontakt(&page);
        QCOMPARE(k->size(), QSize(265, 121));
        QCOMPARE(k->title(), QStringLiteral("Dodavatel"));
        k->Reload();
        // Reload offers "<žádný>" first, then suppliers and contacts of no kind by name; Beta, a
        // customer, is left out.
        QCOMPARE(entries(k->Combo()), (QStringList{QStringLiteral("<žádný>"), QStringLiteral("Alfa"), QStringLiteral("Gama")}));
        QVERIFY(VarIsNull(k->ContactID()));
        const auto labels = [&] {
            return QStringList{k->findChild<QLabel*>(QStringLiteral("lblAdresa"))->text(), k->findChild<QLabel*>(QStringLiteral("lblIC"))->text(),
                               k->findChild<QLabel*>(QStringLiteral("lblDIC"))->text()};
        };
        // Each label shows "-" while no partner is chosen.
        QCOMPARE(labels(), (QStringList{"-", "-", "-"}));
        choose(k->Combo(), QStringLiteral("Alfa"));
        QCOMPARE(k->ContactID().toLongLong(), alfa);
        // The address joins street, addContact's house number 7 and town.
        QCOMPARE(labels(), (QStringList{"Dlouhá 7, Praha", "12345678", "CZ12345678"}));
        k->SetContactID(gama);
        // Gama has only a town and no numbers, so the address is the town alone and the others
        // show "-".
        QCOMPARE(labels(), (QStringList{"Brno", "-", "-"}));
        choose(k->Combo(), QStringLiteral("<žádný>"));
        QCOMPARE(labels(), (QStringList{"-", "-", "-"}));

        // A stored partner of another kind stays the document's partner.
        k->SetContactID(beta);
        QCOMPARE(k->ContactID().toLongLong(), beta);
        QCOMPARE(k->Combo()->currentText(), QStringLiteral("Beta"));

        // A required partner has no "<žádný>"; the address book adds and chooses one.
        k->SetTyp(TSKontakt::odberatel);
        // With the role now customer and required, the list drops "<žádný>" and the supplier Alfa.
        k->SetPovinny(true);
        QCOMPARE(k->title(), QStringLiteral("Odběratel"));
        k->SetContactID(Null);
        k->Reload();
        QCOMPARE(entries(k->Combo()), (QStringList{QStringLiteral("Beta"), QStringLiteral("Gama")}));
        QVariant askedKind;
        // The test's own PickContact service records the kind it is asked for and returns a newly
        // added contact's ID as the choice.
        Modules().Provide<int(QWidget*, const QVariant&, QVariant&)>(
            QStringLiteral("PickContact"), QString(), [&](QWidget*, const QVariant& kind, QVariant& id) {
                askedKind = kind;
                id = addContact(QStringLiteral("Nový odběratel"), QStringLiteral("neurcen"));
                return int(mrOK);
            });
        k->AdresarButton()->click();
        // The button asks the service with the picker's kind.
        QCOMPARE(askedKind.toString(), QStringLiteral("odberatel"));
        QCOMPARE(k->Combo()->currentText(), QStringLiteral("Nový odběratel"));
        // The new contact, of no kind, joins the list, which now has three entries.
        QCOMPARE(k->Combo()->count(), 3);
        k->setEnabled(false);
        QVERIFY(!k->Combo()->isEnabled() && !k->AdresarButton()->isEnabled());
    }

    // What the module lends the program and the bookkeeping: the menu
    // command, the report groups and the chooser under its signature.
    void registration()
    {
        // The registry is emptied first, so the module just registered is the last one listed.
        Modules().Clear();
        RegisterModule_addressbook(Modules());
        QVERIFY(Modules().ModuleOn(QStringLiteral("addressbook")));
        QVERIFY(Modules().Find<int(QWidget*, const QVariant&, QVariant&)>(QStringLiteral("PickContact")));
        const TModule& book = Modules().Modules().constLast();
        // The module adds one menu command and two report groups, one for each of its windows.
        QCOMPARE(book.commands.size(), 1);
        QCOMPARE(book.commands[0].action, QStringLiteral("mnuAdresar"));
        QStringList groups;
        for (const TReportGroup& g : book.reportGroups)
            groups << g.name + QLatin1Char('=') + g.caption;
        QCOMPARE(groups, (QStringList{QStringLiteral("frmAdresar=Adresář"), QStringLiteral("frmAdresarDetail=Kontakt")}));
    }

    // Several rows: the ticked ones in the list's order, else the selected
    // one; "OK" only while there is a choice.
    void chooserOfSeveral()
    {
        for (const char* name : {"Alfa", "Beta", "Gama"})
            addContact(QString::fromLatin1(name), QStringLiteral("neurcen"));
        TfrmPolozkaVyber w;
        w.Prepare(QStringLiteral("Vyberte kontakty"), xProcCall(QStringLiteral("pu_kontakt_all"), {QString(), Null, Null}, {}, true), 7,
                  {}, true);
        auto* ok = child<QPushButton>(w, "cmdOK");
        // Selection and current index are cleared so the chooser starts with no choice, which must
        // disable OK.
        w.List()->clearSelection();
        w.List()->setCurrentIndex({});
        QVERIFY(w.ChosenIDs().isEmpty());
        QVERIFY(!ok->isEnabled());
        // With nothing ticked, the selected row is the choice.
        w.List()->SelectRow(1);
        QCOMPARE(w.ChosenIDs(), QList<qint64>{w.List()->ID(1)});
        QVERIFY(ok->isEnabled());
        // Ticked rows replace the selection and come in list order, 0 then 2, though ticked in the
        // other order.
        w.SetChecked(2, true);
        w.SetChecked(0, true);
        QCOMPARE(w.ChosenIDs(), (QList<qint64>{w.List()->ID(0), w.List()->ID(2)}));
        ok->click();
        QCOMPARE(w.result(), int(mrOK));
    }

    // The contact card and the list print through their report groups.
    void reports()
    {
        // Every field is filled, type 2 among them, so the card can show each; a second contact
        // checks that the card prints only its own.
        auto q = xProcCall(QStringLiteral("pu_kontakt_new"),
                           {QStringLiteral("Řeznictví U Čížků"), QStringLiteral("Žižkova"), QStringLiteral("12"), QStringLiteral("Brno"),
                            QStringLiteral("602 00"), Null, QStringLiteral("19-2000145399"), QStringLiteral("0800"),
                            QStringLiteral("12345678"), QStringLiteral("CZ12345678"), 2, QStringLiteral("Dodává maso"),
                            QStringLiteral("dodavatel")},
                           {}, true);
        q->Fetch();
        const qint64 id = q->GetInteger(QStringLiteral("ID_Kontakt"));
        q.reset();
        addContact(QStringLiteral("Ševcová Jana"), QStringLiteral("odberatel"));

        TfrmAdresarDetail w;
        w.PrepareDetail(id, 0);
        w.show();
        // Printing from the detail window gives the report window its group; render then prepares
        // pu_kontakt.zrs within it.
        child<QPushButton>(w, "cmdTisk")->click();
        QCOMPARE(reportWindow()->Group(), QStringLiteral("frmAdresarDetail"));
        const QString card = render(QStringLiteral("pu_kontakt.zrs"));
        // The card joins account and bank code with a slash, street with house number and postcode
        // with town, and shows type 2 as "firma".
        for (const QString& expected :
             {QStringLiteral("Karta kontaktu"), QStringLiteral("Řeznictví U Čížků"), QStringLiteral("Žižkova 12"), QStringLiteral("602 00 Brno"),
              QStringLiteral("12345678"), QStringLiteral("CZ12345678"), QStringLiteral("19-2000145399/0800"), QStringLiteral("Dodává maso"),
              QStringLiteral("firma"), QStringLiteral("Strana 1 z 1")})
            QVERIFY2(card.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + card));
        QVERIFY(!card.contains(QStringLiteral("Ševcová")));
        w.hide();
        // Finish ends the report window's print before the list prints through it.
        reportWindow()->Finish();

        TfrmAdresar list;
        list.Open(Null);
        list.actTisk->trigger();
        QCOMPARE(reportWindow()->Group(), QStringLiteral("frmAdresar"));
        const QString text = render(QStringLiteral("pu_adresar.zrs"));
        // The list prints every contact, with the street, postcode and town on one line, and the
        // total, two.
        for (const QString& expected : {QStringLiteral("Seznam kontaktů"), QStringLiteral("Řeznictví U Čížků"), QStringLiteral("Žižkova 12, 602 00 Brno"),
                                        QStringLiteral("Ševcová Jana"), QStringLiteral("Celkem kontaktů: 2")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        QCOMPARE(Dialogs::takeShown().size(), 0);
        reportWindow()->Finish();
    }
};

QTEST_MAIN(TestAddressBook)
#include "tst_addressbook.moc"
