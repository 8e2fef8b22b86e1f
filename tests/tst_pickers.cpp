/*
 * Tests the project's picker and edit widgets: combo and check-list boxes filled from database
 * tables and procedures, numeric and currency edits with their key filters and display forms, link
 * labels, title strips and the input box. Most cases build a widget with no shown window and drive
 * it with synthetic focus events, key clicks or direct setters, then compare the widget's text and
 * value. Tests that fill from TEST_CISELNIK or call procedures rely on the database behind the x…
 * helpers, and one test changes that table. Edit cases that set the default locale depend on
 * tearDown to restore it. User-facing dialogs go through the Dialogs seam, which records messages
 * and supplies answers.
 */
#include "TestEnv.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "db/uProjectDB.h"
#include "ui/SCheckListBox.h"
#include "ui/SComboBox.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SFloatEdit.h"
#include "ui/SLabel.h"
#include "ui/STitle.h"
#include "ui/fInputBox.h"
#include "ui/uDB_GUI.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Collects the item texts in list order, so a whole fill can be checked with one QCOMPARE; an
// empty box gives an empty list.
QStringList entries(const QComboBox& c)
{
    QStringList out;
    for (int i = 0; i < c.count(); ++i)
        out << c.itemText(i);
    return out;
}

// Focus without a shown window: the boxes act on the events themselves.
void enter(QWidget* w)
{
    // Only the widget's own focus handler runs; the application's focus widget does not change.
    QFocusEvent e(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

// The counterpart of enter; the edit tests rely on it to make a box commit and reformat what was
// typed.
void leave(QWidget* w)
{
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// Receives the URLs that QDesktopServices routes to it, instead of starting a browser; the slot's
// name must match the string given to setUrlHandler.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

// Each private slot is one test; slots ending in _data supply the rows for the slot of the same
// name.
class TestPickers : public DbTestCase
{
    Q_OBJECT

private:

    // Each edit case runs under a point-decimal and a comma-decimal system locale.
    static void addLocales()
    {
        // Adds the first column only, so each data function must call it before its own columns,
        // and every row must then begin with a QLocale.
        QTest::addColumn<QLocale>("locale");
    }

protected:
    void tearDown() override
    {
        // Several cases call QLocale::setDefault; returning to C keeps one case's locale from
        // reaching the next.
        QLocale::setDefault(QLocale::c());
    }

private Q_SLOTS:
    // With the last argument true, the fill puts a leading "vše" entry with a null ID before the
    // active rows. The rows follow Czech collation: Á sorts with A, and "Ch" comes after H, so
    // Hřiště precedes Chata.
    void tableShowsActiveRowsInCzechOrder()
    {
        TSComboBox combo;
        xTable2Combo(&combo, QStringLiteral("TEST_CISELNIK"), true);
        QCOMPARE(entries(combo), QStringList({QStringLiteral("vše"), QStringLiteral("Ávie"), QStringLiteral("Hřiště"),
                                              QStringLiteral("Chata"), QStringLiteral("Oddíl")}));
        QCOMPARE(combo.currentIndex(), 0);
        QVERIFY(VarIsNull(combo.SelectedID()));
        QVERIFY(combo.SelectID(2));
        QCOMPARE(combo.currentText(), QStringLiteral("Chata"));
        QVERIFY(combo.SelectID(QStringLiteral("3"))); // a numeric text equals the number
        QCOMPARE(combo.currentText(), QStringLiteral("Hřiště"));
        QVERIFY(!combo.SelectID(4)); // inactive, not listed: nothing changes
        QCOMPARE(combo.currentText(), QStringLiteral("Hřiště"));
        // Null matches the leading entry's null ID, so the call succeeds and selects index 0.
        QVERIFY(combo.SelectID(Null));
        QCOMPARE(combo.currentIndex(), 0);
    }

    // Shows how ItemData treats each kind of index: an entry added without an ID gives an invalid
    // QVariant, index -1 gives Null, and an index past the end throws.
    void itemData()
    {
        TSComboBox combo;
        combo.addItem(QStringLiteral("z návrhu")); // an entry of a .ui file has an empty ID
        combo.AddWithID(QStringLiteral("Oddíl"), 1);
        QVERIFY(!combo.ItemData(0).isValid());
        QCOMPARE(combo.ItemData(1).toInt(), 1);
        QCOMPARE(combo.ItemData(1).metaType(), QMetaType::fromType<qint64>()); // every record ID is a qint64
        QVERIFY(VarIsNull(combo.ItemData(-1)));
        try {
            combo.ItemData(2);
            QFAIL("no exception");
        } catch (const TTalbreckException& e) {
            QCOMPARE(e.Message(), QStringLiteral("TSComboBox.ItemData: Zadaný index je vyšší než velikost fData."));
        }
        // With no items there is no current entry, and SelectedID reports that as Null.
        combo.clear();
        QCOMPARE(combo.count(), 0);
        QVERIFY(VarIsNull(combo.SelectedID()));
    }

    // Both an empty box and a selected entry with a null ID must reach the procedure as SQL NULL;
    // TEST_ID_ECHO reports that as JE_NULL = 1.
    void emptyPickerPassesNull()
    {
        TSComboBox combo;
        auto q = xProcCall(QStringLiteral("TEST_ID_ECHO"), {combo.SelectedID()}, {}, true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetInteger(QStringLiteral("JE_NULL")), 1);
        combo.AddWithID(QStringLiteral("vše"), Null);
        q = xProcCall(QStringLiteral("TEST_ID_ECHO"), {combo.SelectedID()}, {}, true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetInteger(QStringLiteral("JE_NULL")), 1);
    }

    // A refill of a box that already has a choice reselects the same ID when it is still listed,
    // and never triggers Act_Find.
    void refillKeepsTheChoice()
    {
        TSComboBox combo;
        QAction find;
        QSignalSpy searches(&find, &QAction::triggered);
        combo.Act_Find = &find;
        xTable2Combo(&combo, QStringLiteral("TEST_CISELNIK"), true);
        combo.SelectID(3);
        xTable2Combo(&combo, QStringLiteral("TEST_CISELNIK"), true);
        QCOMPARE(combo.SelectedID().toInt(), 3);
        QCOMPARE(combo.SelectedID().metaType(), QMetaType::fromType<qint64>()); // from an INTEGER column
        // After row 3 is deactivated, the next fill cannot find ID 3 and falls back to index 0.
        xSQLOpen(QStringLiteral("update TEST_CISELNIK set Aktivni = 0 where ID = 3"), false);
        xTable2Combo(&combo, QStringLiteral("TEST_CISELNIK"), true);
        QCOMPARE(combo.currentIndex(), 0); // gone: the leading entry
        // The previous choice was the null-ID leading entry; this fill has no such entry, so the
        // first row is taken.
        xDB2Combo(&combo, xProcCall(QStringLiteral("TEST_CISELNIK_COMBO"), {}, {}, true));
        QCOMPARE(combo.currentText(), QStringLiteral("Ávie")); // a refill without the leading entry: the first
        QCOMPARE(searches.count(), 0);                        // a refill never searches
    }

    // Only changes made by the user trigger Act_Find. The window is shown so the key clicks reach
    // the box.
    void userChoiceSearches()
    {
        QDialog w;
        auto* combo = new TSComboBox(&w);
        (new QVBoxLayout(&w))->addWidget(combo);
        QAction find;
        QSignalSpy searches(&find, &QAction::triggered);
        combo->Act_Find = &find;
        xTable2Combo(combo, QStringLiteral("TEST_CISELNIK"), true);
        w.show();
        combo->setCurrentIndex(2); // the program's change
        QCOMPARE(searches.count(), 0);
        QTest::keyClick(combo, Qt::Key_Down); // the user's change
        QCOMPARE(searches.count(), 1);
        // In editable mode, typing into the line edit counts as a user change too.
        combo->setEditable(true);
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("x"));
        QCOMPARE(searches.count(), 2);
    }

    // A check-list box filled by the same helper: no row is current until SelectID, checks are
    // counted apart from the selection, and CheckedIDs gives qint64 IDs.
    void listBoxes()
    {
        TSCheckListBox box;
        xDB2Combo(&box, xProcCall(QStringLiteral("TEST_CISELNIK_COMBO"), {}, {}, true));
        QCOMPARE(box.count(), 5);
        QCOMPARE(box.currentRow(), -1); // a list box is not a drop-down: nothing chosen
        QVERIFY(box.SelectID(2));
        QCOMPARE(box.currentItem()->text(), QStringLiteral("Chata"));
        box.SetChecked(0, true);
        box.SetChecked(3, true);
        QCOMPARE(box.CheckedCount(), 2);
        QCOMPARE(box.CheckedIDs().size(), 2);
        QCOMPARE(box.CheckedIDs().at(0).metaType(), QMetaType::fromType<qint64>());
        box.DeleteItem(); // the selected one
        QCOMPARE(box.count(), 4);
        QVERIFY(!box.SelectID(2));
        // Chata (ID 2) was removed, so row 3 now holds the entry with ID 4.
        QCOMPARE(box.ItemData(3).toInt(), 4); // later IDs move down with their entries
        // A refill replaces the contents rather than appending: the count returns to 5, not 9.
        xDB2Combo(&box, xProcCall(QStringLiteral("TEST_CISELNIK_COMBO"), {}, {}, true));
        QCOMPARE(box.count(), 5);
    }

    // xDB2Combo accepts only its own box types; any other widget makes it throw with the message
    // checked here.
    void fillRefusesOtherControls()
    {
        QLabel other;
        try {
            xDB2Combo(&other, xProcCall(QStringLiteral("TEST_CISELNIK_COMBO"), {}, {}, true));
            QFAIL("no exception");
        } catch (const TTalbreckException& e) {
            QCOMPARE(e.Message(),
                     QStringLiteral("Procedura xDB2Combo umi plnit pouze komponenty TSComboBox, TSListBox a TSCheckListBox."));
        }
    }

    void sameID_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("equal");
        // Null equals only Null, and a number equals text that reads as the same number.
        QTest::newRow("null, null") << Null << Null << true;
        QTest::newRow("null, 0") << Null << QVariant(0) << false;
        QTest::newRow("number, numeric text") << QVariant(12) << QVariant(QStringLiteral("12")) << true;
        QTest::newRow("number, other text") << QVariant(12) << QVariant(QStringLiteral("dvanáct")) << false;
        QTest::newRow("texts") << QVariant(QStringLiteral("FAV")) << QVariant(QStringLiteral("FAV")) << true;
        // The two values differ by one but lie above 2^53, where doubles cannot tell them apart,
        // so SameID must not compare them as doubles.
        QTest::newRow("big numbers") << QVariant(qint64(9007199254740993LL)) << QVariant(qint64(9007199254740992LL)) << false;
    }

    void sameID()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, equal);
        QCOMPARE(SameID(a, b), equal);
        // Each row is checked in both argument orders, so SameID must be symmetric.
        QCOMPARE(SameID(b, a), equal);
    }

    // Every row runs under both locales with the same input and output, so parsing and display
    // ignore the system locale: the comma is the decimal mark and a blank groups thousands.
    void floatEdit_data()
    {
        addLocales();
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        for (const QLocale& l : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Czech, QLocale::CzechRepublic)}) {
            // Prefixing the locale name keeps the row names distinct between the two passes.
            const QByteArray n = l.name().toLatin1() + ": ";
            // An integer box drops the fraction: 12,7 gives 12 and -12,7 gives -12, truncated
            // toward zero, not rounded.
            QTest::newRow(n + "integer from a pasted decimal") << l << int(TFloatType::flInteger) << "12,7" << 12.0 << "12";
            QTest::newRow(n + "negative integer") << l << int(TFloatType::flInteger) << "-12,7" << -12.0 << "-12";
            QTest::newRow(n + "float") << l << int(TFloatType::flFloat) << "-1,5" << -1.5 << "-1,5";
            QTest::newRow(n + "float with blanks") << l << int(TFloatType::flFloat) << "1 234,25" << 1234.25 << "1234,25";
            // A currency box rounds to two decimals, 1234,567 to 1234.57, and groups thousands
            // when shown.
            QTest::newRow(n + "currency") << l << int(TFloatType::flCurrency) << "1234,567" << 1234.57 << "1 234,57";
            // Pasted text may use a point as the decimal mark, though the key filter refuses a
            // typed point.
            QTest::newRow(n + "currency with a point") << l << int(TFloatType::flCurrency) << "1234.5" << 1234.5 << "1 234,50";
        }
    }

    // The value is already parsed while the box still has focus; leaving reformats the text and
    // emits Exit exactly once.
    void floatEdit()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        TSFloatEdit edit;
        edit.FloatType = TFloatType(type);
        QSignalSpy exits(&edit, &TSNumericEdit::Exit);
        enter(&edit);
        edit.selectAll();
        // insert bypasses the key filter, so blanks and a point reach the parser as they would
        // from a paste.
        edit.insert(typed); // as pasted
        QCOMPARE(edit.Value(), value);
        leave(&edit);
        QCOMPARE(edit.Value(), value);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(exits.count(), 1);
    }

    // Currency is shown grouped while the box is not focused and plain while it is edited.
    // FloatFormat is a printf-style pattern deciding the number of decimals.
    void floatEditForms()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        TSFloatEdit edit;
        edit.FloatType = TFloatType::flCurrency;
        edit.SetValue(1234.5);
        QCOMPARE(edit.text(), QStringLiteral("1 234,50"));
        enter(&edit);
        QCOMPARE(edit.text(), QStringLiteral("1234,50")); // plain while edited
        edit.clear();
        leave(&edit);
        // Leaving with an empty box keeps the last value and shows it again.
        QCOMPARE(edit.Value(), 1234.5); // no number: the value stays
        QCOMPARE(edit.text(), QStringLiteral("1 234,50"));
        edit.FloatType = TFloatType::flFloat;
        edit.FloatFormat = QStringLiteral("%.3f");
        edit.SetValue(2.5);
        QCOMPARE(edit.text(), QStringLiteral("2,500"));
        edit.FloatFormat = QStringLiteral("%s"); // not a number pattern: the shortest form
        edit.SetValue(2.5);
        QCOMPARE(edit.text(), QStringLiteral("2,5"));
    }

    // Both bounds clamp: SetValue(0) with a minimum of 1 gives 1, and a typed 25 becomes the
    // maximum of 10 on leaving.
    void floatEditBounds()
    {
        TSFloatEdit edit;
        edit.HasMinValue = true;
        edit.MinValue = 1;
        edit.HasMaxValue = true;
        edit.MaxValue = 10;
        edit.SetValue(0);
        QCOMPARE(edit.text(), QStringLiteral("1"));
        QCOMPARE(edit.Value(), 1.0);
        enter(&edit);
        edit.setText(QStringLiteral("25"));
        leave(&edit);
        QCOMPARE(edit.Value(), 10.0);
        QCOMPARE(edit.text(), QStringLiteral("10"));
    }

    // Each row is typed key by key, so the filter decides character by character what the text may
    // hold in each type.
    void keyFilter_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters swallowed") << int(TFloatType::flFloat) << "1a2b" << "12";
        QTest::newRow("minus only at the start") << int(TFloatType::flFloat) << "12-3" << "123";
        QTest::newRow("one minus") << int(TFloatType::flFloat) << "--5" << "-5";
        // The second comma is swallowed, so "1,2,3" becomes "1,23".
        QTest::newRow("one comma") << int(TFloatType::flFloat) << "1,2,3" << "1,23";
        QTest::newRow("no comma in an integer") << int(TFloatType::flInteger) << "1,5" << "15";
        QTest::newRow("point is not the comma") << int(TFloatType::flCurrency) << "1.5" << "15";
        QTest::newRow("blank swallowed") << int(TFloatType::flCurrency) << "1 000" << "1000";
    }

    // clear runs after enter so any text put in by the focus handling does not mix with the typed
    // keys.
    void keyFilter()
    {
        QFETCH(int, type);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        TSFloatEdit edit;
        edit.FloatType = TFloatType(type);
        enter(&edit);
        edit.clear();
        QTest::keyClicks(&edit, keys);
        QCOMPARE(edit.text(), text);
    }

    // A keypad decimal key is turned into a comma, whatever character it carries.
    void keypadDecimalGivesComma()
    {
        TSFloatEdit edit;
        enter(&edit);
        edit.clear();
        QTest::keyClicks(&edit, QStringLiteral("3"));
        QTest::keyClick(&edit, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(&edit, QStringLiteral("5"));
        QCOMPARE(edit.text(), QStringLiteral("3,5"));
    }

    // The amount is kept as whole units, 10 000 to a crown: 1234,5 gives 12 345 000.
    void currencyEdit_data()
    {
        addLocales();
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("shown");
        for (const QLocale& l : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::Czech, QLocale::CzechRepublic)}) {
            const QByteArray n = l.name().toLatin1() + ": ";
            QTest::newRow(n + "amount") << l << "1234,5" << qint64(12345000) << "1 234,50";
            QTest::newRow(n + "negative") << l << "-0,75" << qint64(-7500) << "-0,75";
            // Halves round to the even hundredth: 0,125 gives 0,12 (1200 units) and 0,135 gives
            // 0,14 (1400 units).
            QTest::newRow(n + "tie to even down") << l << "0,125" << qint64(1200) << "0,12";
            QTest::newRow(n + "tie to even up") << l << "0,135" << qint64(1400) << "0,14";
            // 1234567,891 rounds to 1234567,89, which is 12 345 678 900 units, shown with a blank
            // between each group of three digits.
            QTest::newRow(n + "millions") << l << "1234567,891" << qint64(12345678900) << "1 234 567,89";
        }
    }

    void currencyEdit()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(qint64, units);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        TSCurrencyEdit edit;
        enter(&edit);
        edit.setText(typed);
        // The value is read before leaving, so the text is parsed as it is typed, not only when
        // the box is left.
        QCOMPARE(edit.Value().units(), units);
        leave(&edit);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(edit.Value().units(), units);
    }

    // 15 000 units is 1,50. Empty text and a lone minus hold no number, so leaving keeps the
    // amount; the box aligns its text to the right.
    void currencyEditKeepsAmountWhenCleared()
    {
        TSCurrencyEdit edit;
        edit.SetValue(Money::fromUnits(15000));
        QCOMPARE(edit.text(), QStringLiteral("1,50"));
        enter(&edit);
        QCOMPARE(edit.text(), QStringLiteral("1,50"));
        edit.clear();
        leave(&edit);
        QCOMPARE(edit.text(), QStringLiteral("1,50"));
        enter(&edit);
        QTest::keyClicks(&edit, QStringLiteral("-"));
        leave(&edit); // a lone minus is no number either
        QCOMPARE(edit.Value().units(), 15000);
        QCOMPARE(edit.alignment() & Qt::AlignRight, Qt::AlignRight);
    }

    // Ctrl+X must leave the text in place; the test checks only the text, not the clipboard.
    void currencyEditIgnoresClipboardKeys()
    {
        TSCurrencyEdit edit;
        enter(&edit);
        edit.setText(QStringLiteral("12"));
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("12"));
    }

    // An amount above what the program keeps is refused as it is typed,
    // leaving or read while typed, with the message the database gives at
    // saving; the box keeps its amount. The ceiling itself is taken.
    void currencyEditRefusesAmountsAboveTheCeiling_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("readWhileTyped");
        QTest::newRow("a haléř above, left") << "999999999,995" << false;
        QTest::newRow("a billion, read while typed") << "1000000000" << true;
        QTest::newRow("negative, left") << "-1 000 000 000" << false;
        QTest::newRow("beyond any amount, left") << "99999999999999999999999" << false;
    }

    // Dialogs::reset drops earlier messages, so exactly one message is expected from this case.
    void currencyEditRefusesAmountsAboveTheCeiling()
    {
        QFETCH(QString, typed);
        QFETCH(bool, readWhileTyped);
        Dialogs::reset();
        TSCurrencyEdit edit;
        edit.SetValue(Money::fromCrowns(250));
        enter(&edit);
        edit.setText(typed);
        // Read while typed, an amount over the ceiling already gives the old amount instead of the
        // typed one.
        if (readWhileTyped)
            QCOMPARE(edit.Value(), Money::fromCrowns(250));
        leave(&edit);
        QCOMPARE(edit.Value(), Money::fromCrowns(250));
        QCOMPARE(edit.text(), QStringLiteral("250,00"));
        const QList<Dialogs::Shown> shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Částka přesahuje 999 999 999,99 Kč; tak vysokou částku program nevede."));

        // The negative ceiling itself, -999 999 999,99 or -9 999 999 999 900 units, is accepted
        // with no message.
        enter(&edit);
        edit.setText(QStringLiteral("-999999999,99"));
        leave(&edit);
        QCOMPARE(edit.Value(), Money::fromUnits(-9999999999900));
        QVERIFY(Dialogs::takeShown().isEmpty());
    }

    // Entered by a click or by Tab, a number is selected whole: typing replaces it.
    void typingReplacesTheNumber()
    {
        // Needs a shown, active window, because the selection follows real focus changes, which
        // the enter helper does not make.
        QWidget w;
        auto* before = new QLineEdit(&w);
        auto* number = new TSFloatEdit(&w);
        number->FloatType = TFloatType::flInteger;
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(before);
        layout->addWidget(number);
        number->SetValue(1);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::MouseFocusReason, Qt::OtherFocusReason}) {
            before->setFocus();
            number->setFocus(reason);
            QTest::qWait(1); // the selection comes after the click has placed the cursor
            QTest::keyClicks(number, QStringLiteral("123"));
            // Moving focus away commits the text; a Value of 123 shows the old 1 was replaced, not
            // joined to the new digits.
            before->setFocus();
            QCOMPARE(number->Value(), 123.0);
        }
    }

    // Return in an edit triggers Act_Find when one is set and then does not reach the dialog's
    // default button; without Act_Find the default button is clicked.
    void enterRunsFindAndNotTheDefaultButton()
    {
        QDialog w;
        auto* filter = new TSFloatEdit(&w);
        auto* ok = new QPushButton(QStringLiteral("OK"), &w);
        ok->setDefault(true);
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(filter);
        layout->addWidget(ok);
        QAction find;
        QSignalSpy searches(&find, &QAction::triggered);
        QSignalSpy clicked(ok, &QPushButton::clicked);
        w.show();
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1); // without Act_Find Enter is the dialog's
        filter->Act_Find = &find;
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(searches.count(), 1);
        QCOMPARE(clicked.count(), 1);
        auto* text = new TSEdit(&w);
        // A plain TSEdit starts with a length limit of 255 characters.
        QCOMPARE(text->maxLength(), 255);
        text->Act_Find = &find;
        // Key_Enter, the keypad key, behaves like Return.
        QTest::keyClick(text, Qt::Key_Enter);
        QCOMPARE(searches.count(), 2);
        QCOMPARE(clicked.count(), 1);
    }

    void linkAddress_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("address");
        QTest::newRow("plain host") << "www.oddil.cz" << "http://www.oddil.cz";
        QTest::newRow("with scheme") << "HTTPS://oddil.cz/x" << "HTTPS://oddil.cz/x";
        // A MailTo address in mixed case is also kept as given, without a prefix.
        QTest::newRow("mail") << "MailTo:info@oddil.cz" << "MailTo:info@oddil.cz";
        QTest::newRow("ftp") << "ftp://oddil.cz" << "ftp://oddil.cz";
    }

    void linkAddress()
    {
        QFETCH(QString, url);
        QFETCH(QString, address);
        QCOMPARE(TSLabel::LinkAddress(url), address);
    }

    // The label shows a link in navy (0, 0, 128), opens LinkAddress(URL) on a left click, and
    // underlines with a pointing-hand cursor only while the mouse is over it.
    void linkLabelOpensTheAddress()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        TSLabel label;
        label.setText(QStringLiteral("Web oddílu"));
        label.URL = QStringLiteral("www.oddil.cz");
        label.resize(100, 20);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(5, 5));
        // The handler is removed before any compare, since a failing QCOMPARE returns and would
        // leave it pointing at a destroyed catcher.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl(QStringLiteral("http://www.oddil.cz"))}));
        QEnterEvent in(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&label, &in);
        QVERIFY(label.font().underline());
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QEvent out(QEvent::Leave);
        QCoreApplication::sendEvent(&label, &out);
        QVERIFY(!label.font().underline());
    }

    // The strip has a fixed height of 39. SetImportant paints some strongly red pixels in the
    // caption area, found by scanning x 11–119 and y 10–29, while the right side stays white.
    void titleStrip()
    {
        TSTitle title;
        title.SetCaption(QStringLiteral("Členové oddílu"));
        QCOMPARE(title.height(), 39);
        title.resize(300, 39);
        title.SetImportant(true);
        const QImage shot = title.grab().toImage();
        QCOMPARE(shot.pixelColor(200, 5), QColor(Qt::white));
        bool red = false;
        for (int x = 11; x < 120 && !red; ++x)
            for (int y = 10; y < 30 && !red; ++y)
                red = shot.pixelColor(x, y).red() > 200 && shot.pixelColor(x, y).green() < 80;
        QVERIFY(red);
    }

    // setNextInput answers the next xInputBox without a window. The answer is trimmed, and Storno
    // (nullopt) or blanks only give a result that tests false.
    void inputBoxThroughTheSeam()
    {
        Dialogs::setNextInput(QStringLiteral("  Nová položka "));
        QCOMPARE(xInputBox(nullptr, QStringLiteral("Číselník"), QStringLiteral("Položka")), QStringLiteral("Nová položka"));
        Dialogs::setNextInput(std::nullopt); // "Storno"
        QVERIFY(!xInputBox(nullptr, QStringLiteral("Číselník"), QStringLiteral("Položka"), QStringLiteral("stará")));
        Dialogs::setNextInput(QStringLiteral("   "));
        QVERIFY(!xInputBox(nullptr, QStringLiteral("Číselník"), QStringLiteral("Položka")));
    }

    // Prepare puts the caption into the window title and the title strip, and the prompt into the
    // label, with a colon added, and into the tab.
    void inputBoxWindow()
    {
        TfrmInputBox box;
        box.Prepare(QStringLiteral("Zadejte jméno nové řady"), QStringLiteral("Jméno řady"), QStringLiteral("   "));
        auto* save = box.findChild<QPushButton*>(QStringLiteral("cmdUlozit"));
        auto* cancel = box.findChild<QPushButton*>(QStringLiteral("cmdZavrit"));
        auto* text = box.findChild<QLineEdit*>(QStringLiteral("txtValue"));
        QVERIFY(save && cancel && text);
        QCOMPARE(box.windowTitle(), QStringLiteral("Zadejte jméno nové řady"));
        QCOMPARE(box.findChild<TSTitle*>(QStringLiteral("lblTitle"))->Caption(), QStringLiteral("Zadejte jméno nové řady"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("lblValue"))->text(), QStringLiteral("Jméno řady:"));
        QCOMPARE(box.findChild<QTabWidget*>(QStringLiteral("tabValue"))->tabText(0), QStringLiteral("Jméno řady"));
        {
            // A prompt with its own colon keeps one.
            TfrmInputBox backup;
            backup.Prepare(QStringLiteral("Záloha"), QStringLiteral("Zadejte jméno zálohy:"), QString());
            QCOMPARE(backup.findChild<QLabel*>(QStringLiteral("lblValue"))->text(), QStringLiteral("Zadejte jméno zálohy:"));
        }
        QCOMPARE(save->text(), QStringLiteral("Uložit"));
        QCOMPARE(cancel->text(), QStringLiteral("Storno"));
        // Saving is enabled only while the text holds something besides blanks.
        QVERIFY(!save->isEnabled()); // blanks only
        text->setText(QStringLiteral("2027"));
        QVERIFY(save->isEnabled());
        text->clear();
        QVERIFY(!save->isEnabled());
        text->setText(QStringLiteral(" B "));
        // A zero-delay timer runs inside ShowModal's event loop, so the button is clicked once the
        // dialog is modal.
        QTimer::singleShot(0, save, &QPushButton::click);
        QCOMPARE(box.ShowModal(), int(mrOK));
        // Text returns the entry trimmed.
        QCOMPARE(box.Text(), QStringLiteral("B"));
        QTimer::singleShot(0, cancel, &QPushButton::click);
        QCOMPARE(box.ShowModal(), int(mrCancel));
    }
};

// Builds the application and runs the slots; the moc include is needed because Q_OBJECT classes
// are defined in this .cpp file.
QTEST_MAIN(TestPickers)
#include "tst_pickers.moc"
