/*
 * Tests the shared window base TSForm and its detail and list descendants against a test project
 * database. Placement is stored under the project's registry key plus "\\Form", in values prefixed
 * with the form's object name, and stored() reads those values back. TTestDetail and TTestList
 * replace the data operations with recorders, so the tests can check which operations the base
 * calls, in what order, and what it does with their results. Dialog answers are queued with
 * Dialogs::setNextAnswer, and each box shown is collected and read back with Dialogs::takeShown.
 */
#include "TestEnv.h"

#include "core/uDialogs.h"
#include "core/uProject.h"
#include "core/uRegistry.h"
#include "core/uSystem.h"
#include "db/uProjectDB.h"
#include "ui/SFormDetail.h"
#include "ui/SFormList.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uWidgetDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The key is built from Project() each time it is called, so it follows the project that
// localeTextsApplied reopens.
QString formKey()
{
    return Project()->RegKey + QStringLiteral("\\Form");
}

QString stored(const QString& name)
{
    return RegReadString(formKey(), QStringLiteral("frmTest_") + name, QStringLiteral("<none>"));
}

std::unique_ptr<TSForm> newForm()
{
    auto f = std::make_unique<TSForm>();
    // The name must be "frmTest", because stored() and every RegWrite in these tests use the
    // prefix "frmTest_".
    f->setObjectName(QStringLiteral("frmTest"));
    f->resize(300, 200);
    return f;
}

// A detail window over nothing: it counts the calls of its operations.
class TTestDetail : public TSFormDetail
{
public:
    // Builds two tab widgets of three pages each, so the page keys can be checked to move both of
    // them at once. It also adds the buttons cmdUlozit and cmdZavrit, which the tests find and
    // click by these names.
    TTestDetail()
    {
        setObjectName(QStringLiteral("frmTestDetail"));
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"pcHlavni", "pcDruhy"}) {
            auto* pages = new QTabWidget(this);
            pages->setObjectName(QString::fromLatin1(name));
            for (const char* page : {"První", "Druhá", "Třetí"})
                pages->addTab(new QWidget, QString::fromUtf8(page));
            layout->addWidget(pages);
        }
        auto* save = new QPushButton(QStringLiteral("Uložit"), this);
        save->setObjectName(QStringLiteral("cmdUlozit"));
        auto* cancel = new QPushButton(QStringLiteral("Zavřít"), this);
        cancel->setObjectName(QStringLiteral("cmdZavrit"));
        layout->addWidget(save);
        layout->addWidget(cancel);
    }
    // Each operation appends its name here in call order, and the tests compare the whole list.
    QStringList calls;
    // The value SaveData returns; false stands for a save that is refused.
    bool saveWorks = true;
    // The ID that SaveData gives a record that has no ID yet.
    int newID = 0;

protected:
    void FillPickers() override { calls << QStringLiteral("FillPickers"); }
    // The ID goes into the entry, for example "LoadData 7", so a test can see which record was
    // loaded.
    void LoadData() override { calls << QStringLiteral("LoadData %1").arg(ID); }
    void ClearData() override { calls << QStringLiteral("ClearData"); }
    bool SaveData() override
    {
        calls << QStringLiteral("SaveData");
        // Only a new record, one with ID 0, takes newID. A stored record keeps its ID, which is
        // why detailOpening checks f.ID == 42 only for the new row.
        if (saveWorks && ID == 0)
            ID = newID;
        return saveWorks;
    }
};

// A list window over the people of the test table.
class TTestList : public TSFormList
{
public:
    // The list has two columns: a name read from DisplayName and an amount read from Castka shown
    // as money. CountKind and DeleteKind appear in the texts the tests expect, "Počet zobrazených
    // osob: 10" and "Opravdu chcete smazat osobu: Hájek?".
    TTestList()
    {
        setObjectName(QStringLiteral("frmOsoby"));
        Title()->SetCaption(QStringLiteral("Osoby"));
        CountKind = QStringLiteral("osob");
        DeleteKind = QStringLiteral("osobu");
        List()->setObjectName(QStringLiteral("lstOsoby"));
        List()->SetColumns({{QStringLiteral("Jméno"), 150, QStringLiteral("DisplayName")},
                            {QStringLiteral("Částka"), 90, QStringLiteral("Castka"), TSColumnKind::Money}});
    }
    // Each ID handed to OpenDetail, in order. Creating a new record shows up here as 0.
    QList<qint64> opened;
    // The value OpenDetail returns. With the default mrCancel, the opened record is treated as not
    // saved.
    int detailResult = mrCancel;
    // Written back into id when a new record (id 0) is opened, standing for the ID a detail window
    // would give it after saving.
    qint64 savedID = 0;

protected:
    QString SearchSQL() override { return xProcText(QStringLiteral("TEST_OSOBY_ALL"), {Null}, {}, true); }
    int OpenDetail(qint64& id) override
    {
        opened << id;
        if (id == 0)
            id = savedID;
        return detailResult;
    }
    // The deleting procedure can refuse a record; listFrameDeletes checks that for ID 1.
    void DeleteRecord(qint64 id) override { xProcCall(QStringLiteral("test_osoby_del"), {id}); }
};

} // namespace

// Each private slot is one Qt Test case. The cases use env for the program and data folders and
// project for the open project.
class TestFormBase : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    // The boxes on the screen: text from the user's data (a name with markup)
    // is shown as it is written, never read as rich text; Escape or the end
    // of the program answers a question with its safe "No".
    void messageBoxesShowPlainText()
    {
        // Widget dialogs are installed and test mode is switched off, so MessageDlg shows a real
        // QMessageBox. The zero timer fires inside that box's modal loop, reads its format and
        // text, then rejects it.
        InstallWidgetDialogs();
        Dialogs::setTestMode(false);
        Qt::TextFormat format = Qt::RichText;
        QString shown;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            format = box->textFormat();
            shown = box->text();
            RejectOpenModals();
        });
        const TMsgResult answer = MessageDlg(QStringLiteral("<b>Novák</b> & <i>syn</i>"), TMsgKind::Confirmation, TMsgButtons::YesNo);
        // Restores test mode and clears the presenter, so the tests that follow do not get real
        // boxes.
        Dialogs::setTestMode(true);
        Dialogs::setPresenter({});
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, QStringLiteral("<b>Novák</b> & <i>syn</i>"));
        // Rejecting a Yes/No question yields No.
        QCOMPARE(answer, TMsgResult::No);
    }

    // Hiding the form stores its state, size and position. A normal window stores windowstate "1";
    // maximizedKeepsTheNormalPlacement shows that "2" means maximized.
    void placementRoundTrip()
    {
        auto f = newForm();
        f->show();
        f->resize(420, 310);
        f->move(40, 50);
        f->hide();
        QCOMPARE(stored(QStringLiteral("windowstate")), QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("width")), QStringLiteral("420"));
        QCOMPARE(stored(QStringLiteral("height")), QStringLiteral("310"));
        QCOMPARE(stored(QStringLiteral("top")), QStringLiteral("50"));
        QCOMPARE(stored(QStringLiteral("left")), QStringLiteral("40"));
        // Replacing f destroys the first form. The new form of the same name then opens at the
        // stored 420x310 and 40,50 instead of its 300x200 design size.
        f = newForm();
        f->show();
        QCOMPARE(f->size(), QSize(420, 310));
        QCOMPARE(f->pos(), QPoint(40, 50));
    }

    // Destroying a form that is still shown also stores its placement: top becomes 35 from
    // move(30, 35).
    void storedWhenDestroyedOpen()
    {
        auto f = newForm();
        f->show();
        f->move(30, 35);
        f.reset();
        QCOMPARE(stored(QStringLiteral("top")), QStringLiteral("35"));
    }

    void maximizedKeepsTheNormalPlacement()
    {
        // Width is written as a number and top as text, and both read back as text. Windowstate 2
        // makes the form open maximized.
        RegWrite(formKey(), QStringLiteral("frmTest_width"), 333);
        RegWrite(formKey(), QStringLiteral("frmTest_top"), QStringLiteral("44"));
        RegWrite(formKey(), QStringLiteral("frmTest_windowstate"), 2);
        auto f = newForm();
        f->show();
        QVERIFY(f->isMaximized());
        f->hide();
        // After a maximized session the stored width and top are still the written 333 and 44, not
        // the maximized geometry.
        QCOMPARE(stored(QStringLiteral("windowstate")), QStringLiteral("2"));
        QCOMPARE(stored(QStringLiteral("width")), QStringLiteral("333"));
        QCOMPARE(stored(QStringLiteral("top")), QStringLiteral("44"));
    }

    // A form of fixed size keeps only its position; width and height stay absent.
    void fixedBorderStoresNoSize()
    {
        auto f = newForm();
        f->setFixedSize(250, 150);
        f->show();
        f->hide();
        QCOMPARE(stored(QStringLiteral("width")), QStringLiteral("<none>"));
        QCOMPARE(stored(QStringLiteral("height")), QStringLiteral("<none>"));
        QVERIFY(stored(QStringLiteral("top")) != QStringLiteral("<none>"));
        QVERIFY(stored(QStringLiteral("left")) != QStringLiteral("<none>"));
    }

    // With a stored width, height and left but no top, the size is applied while the stored left
    // is ignored.
    void withoutTopKeepsItsDesignPlacement()
    {
        QWidget owner;
        owner.setGeometry(100, 100, 600, 400);
        owner.show();
        RegWrite(formKey(), QStringLiteral("frmTest_width"), 200);
        RegWrite(formKey(), QStringLiteral("frmTest_height"), 100);
        RegWrite(formKey(), QStringLiteral("frmTest_left"), 5);
        TSForm f(&owner);
        f.setObjectName(QStringLiteral("frmTest"));
        f.show();
        // The stored 200x100 replaces the design size, even though the position comes from the
        // owner.
        QCOMPARE(f.size(), QSize(200, 100));
        QVERIFY(f.pos() != QPoint(5, f.pos().y())); // centred on its owner, not at the stored left
        QCOMPARE(f.geometry().center(), owner.geometry().center());
    }

    // A top of 5000 and a left of 9000 would put the form off the primary screen. After show, its
    // whole frame must lie within the screen's available geometry.
    void offScreenComesBack()
    {
        RegWrite(formKey(), QStringLiteral("frmTest_top"), QStringLiteral("5000"));
        RegWrite(formKey(), QStringLiteral("frmTest_left"), 9000);
        auto f = newForm();
        f->show();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.contains(f->frameGeometry()), qPrintable(QStringLiteral("%1,%2").arg(f->x()).arg(f->y())));
    }

    void mdiChild()
    {
        QMainWindow main;
        auto* area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.resize(800, 600);
        main.show();
        RegWrite(formKey(), QStringLiteral("frmTest_top"), QStringLiteral("3000"));
        RegWrite(formKey(), QStringLiteral("frmTest_left"), 20);
        auto f = newForm();
        // ShowInMdi wraps the form in a subwindow of the area and returns it, and MdiWindow
        // returns that same subwindow. The stored top of 3000 lies outside the area.
        QMdiSubWindow* sub = f->ShowInMdi(area);
        QCOMPARE(f->MdiWindow(), sub);
        QVERIFY(sub->isVisible());
        QVERIFY(area->viewport()->rect().intersects(sub->geometry())); // off the area: moved into it
        sub->move(15, 25);
        sub->close(); // only hidden: the window lives on
        QVERIFY(!sub->isVisible());
        // Closing the subwindow stores the subwindow's own position, 15,25.
        QCOMPARE(stored(QStringLiteral("top")), QStringLiteral("25"));
        QCOMPARE(stored(QStringLiteral("left")), QStringLiteral("15"));
        // A second ShowInMdi reuses the same subwindow and shows it again at the stored place.
        QCOMPARE(f->ShowInMdi(area), sub);
        QVERIFY(sub->isVisible());
        QCOMPARE(sub->pos(), QPoint(15, 25));
        f->reject(); // Esc closes the subwindow too
        QVERIFY(!sub->isVisible());
    }

    void helpOpensTheTopic()
    {
        // A help page is created under the program folder. The shell open handler only records the
        // pages it is asked to open, so nothing is launched.
        QDir().mkpath(env->programDir() + QStringLiteral("help"));
        WriteBytes(env->programDir() + QStringLiteral("help/pu_adresar.htm"), "<p>Adresář</p>");
        QStringList opened;
        SetShellOpenHandler([&opened](const QString& page) {
            opened << page;
            return true;
        });
        auto f = newForm();
        auto* help = f->findChild<QAction*>(QStringLiteral("actHelp"));
        QCOMPARE(help->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(!help->isEnabled()); // no topic: F1 is left to the main window
        // The page path comes from the topic name: "pu_adresar" leads to help/pu_adresar.htm under
        // the program folder.
        f->SetHelpFile(QStringLiteral("pu_adresar"));
        help->trigger();
        // The recording handler is removed, so the next trigger goes through the normal open path,
        // which the PATH change below leaves without a browser.
        SetShellOpenHandler({});
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened[0].endsWith(QStringLiteral("help/pu_adresar.htm")));
        QVERIFY(Dialogs::takeShown().isEmpty());

        // Without a web browser F1 says so and where the guide is.
        const QByteArray path = qgetenv("PATH"), browser = qgetenv("BROWSER");
        qputenv("PATH", env->programDir().toUtf8()); // no xdg-mime, no x-www-browser
        qunsetenv("BROWSER");
        help->trigger();
        // PATH is restored, and BROWSER is restored only if it held a value before.
        qputenv("PATH", path);
        if (!browser.isEmpty())
            qputenv("BROWSER", browser);
        const QList<Dialogs::Shown> shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Warning);
        // The warning names the user guide as help/index.html under the program folder, in native
        // separators.
        QCOMPARE(shown[0].text, QStringLiteral("Nápovědu nelze zobrazit: v počítači není nainstalován webový prohlížeč, který by ji "
                                               "otevřel. Uživatelská příručka je v souboru „%1“; otevřete jej v prohlížeči, až bude "
                                               "nainstalován.")
                                    .arg(QDir::toNativeSeparators(env->programDir() + QStringLiteral("help/index.html"))));

        // A page missing from the installation is named.
        f->SetHelpFile(QStringLiteral("neni"));
        // The topic "neni" has no page file, so the warning begins with the page quote.
        help->trigger();
        QVERIFY(Dialogs::takeShown().value(0).text.startsWith(QStringLiteral("Stránka nápovědy „")));
    }

    void localeTextsApplied()
    {
        // Writes a locale file that gives the form frmTest and its child lblA new captions.
        QDir().mkpath(env->dataDir() + QStringLiteral("locale"));
        QFile file(env->dataDir() + QStringLiteral("locale/cz.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<locale><forms><frmTest Caption=\"Zkušební okno\"><lblA Caption=\"Popisek\"/>"
                                  "</frmTest></forms></locale>")
                       .toUtf8());
        file.close();
        // The old project is released and a new one opened, so the locale file written above is
        // read.
        project.reset();
        project = env->openProject();
        auto f = newForm();
        auto* label = new QLabel(QStringLiteral("x"), f.get());
        label->setObjectName(QStringLiteral("lblA"));
        // The texts are applied when the form is shown: the form's caption becomes the window
        // title and lblA's caption becomes the label text.
        f->show();
        QCOMPARE(f->windowTitle(), QStringLiteral("Zkušební okno"));
        QCOMPARE(label->text(), QStringLiteral("Popisek"));
    }

    void detailOpening_data()
    {
        // Each row gives the ID opened, the button clicked, what SaveData returns, the expected
        // result and the expected calls. FillPickers always comes first, then ClearData for ID 0
        // or LoadData for a stored ID, and SaveData only when Uložit is clicked.
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("new, saved") << 0 << "cmdUlozit" << true << int(mrOK)
                                    << QStringList{QStringLiteral("FillPickers"), QStringLiteral("ClearData"), QStringLiteral("SaveData")};
        QTest::newRow("stored, saved") << 7 << "cmdUlozit" << true << int(mrOK)
                                       << QStringList{QStringLiteral("FillPickers"), QStringLiteral("LoadData 7"), QStringLiteral("SaveData")};
        QTest::newRow("stored, cancelled") << 7 << "cmdZavrit" << true << int(mrCancel)
                                           << QStringList{QStringLiteral("FillPickers"), QStringLiteral("LoadData 7")};
    }

    void detailOpening()
    {
        QFETCH(int, id);
        QFETCH(QString, button);
        QFETCH(bool, saveWorks);
        QFETCH(int, result);
        QFETCH(QStringList, calls);
        TTestDetail f;
        f.saveWorks = saveWorks;
        f.newID = 42;
        // The zero timer clicks the button only once OpenDetail has entered its modal loop.
        QTimer::singleShot(0, &f, [&f, button] { f.findChild<QPushButton*>(button)->click(); });
        QCOMPARE(f.OpenDetail(id), result);
        QCOMPARE(f.calls, calls);
        // Only a new record that was saved takes newID 42.
        if (result == mrOK && id == 0)
            QCOMPARE(f.ID, 42);
    }

    void failedSaveKeepsTheWindowOpen()
    {
        TTestDetail f;
        f.saveWorks = false;
        // A failed save leaves the window visible; only then does Zavřít end the loop with
        // mrCancel.
        QTimer::singleShot(0, &f, [&f] {
            f.findChild<QPushButton*>(QStringLiteral("cmdUlozit"))->click();
            QVERIFY(f.isVisible());
            f.findChild<QPushButton*>(QStringLiteral("cmdZavrit"))->click();
        });
        QCOMPARE(f.OpenDetail(3), int(mrCancel));
        // The same form is opened a second time, and reject ends it with mrCancel too.
        QTimer::singleShot(0, &f, [&f] { f.reject(); }); // Esc or the window's close box
        QCOMPARE(f.OpenDetail(3), int(mrCancel));
    }

    void prepareForPrint()
    {
        TTestDetail f;
        // The record is new (ID 0), so printing first asks whether to save it; a save then gives
        // it ID 9.
        f.newID = 9;
        Dialogs::setNextAnswer(TMsgResult::No);
        // Answering No returns false and calls none of the operations.
        QVERIFY(!f.PrepareForPrint());
        QVERIFY(f.calls.isEmpty());
        const QList<Dialogs::Shown> shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Před tiskem musí být položka uložena. Chcete položku uložit?"));
        QCOMPARE(shown[0].buttons, TMsgButtons::YesNo);
        Dialogs::setNextAnswer(TMsgResult::Yes);
        QVERIFY(f.PrepareForPrint());
        // Answering Yes saves the record, then loads it again under its new ID 9.
        QCOMPARE(f.calls, QStringList({QStringLiteral("SaveData"), QStringLiteral("LoadData 9")}));
        QCOMPARE(Dialogs::takeShown().size(), 1);
        f.calls.clear();
        QVERIFY(f.PrepareForPrint()); // stored: saved again without asking
        QCOMPARE(f.calls, QStringList({QStringLiteral("SaveData")}));
        QVERIFY(Dialogs::takeShown().isEmpty());
    }

    void pageKeys()
    {
        TTestDetail f;
        auto* next = f.findChild<QAction*>(QStringLiteral("actDalsiStranka"));
        auto* previous = f.findChild<QAction*>(QStringLiteral("actPredchoziStranka"));
        QCOMPARE(next->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_PageDown));
        QCOMPARE(previous->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_PageUp));
        auto* main = f.findChild<QTabWidget*>(QStringLiteral("pcHlavni"));
        auto* second = f.findChild<QTabWidget*>(QStringLiteral("pcDruhy"));
        // Both tab widgets move together. Going back from page 0 wraps to the last page, index 2
        // of 3, and going forward from there wraps to 0.
        previous->trigger(); // the first page goes to the last one
        QCOMPARE(main->currentIndex(), 2);
        QCOMPARE(second->currentIndex(), 2);
        next->trigger();
        QCOMPARE(main->currentIndex(), 0);

        // The window is shown and made active so key presses reach the shortcuts. Focus is put on
        // a button to check that the keys work away from the tab widgets.
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.findChild<QPushButton*>(QStringLiteral("cmdUlozit"))->setFocus();
        QTest::keyClick(&f, Qt::Key_PageDown, Qt::ControlModifier);
        // Ctrl+PageDown from page 0 brings both tab widgets to page 1.
        QCOMPARE(main->currentIndex(), 1);
        QCOMPARE(second->currentIndex(), 1);
        QTest::keyClick(&f, Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(main->currentIndex(), 1); // Ctrl+Shift is nothing special
    }

    void listFrame()
    {
        TTestList w;
        QCOMPARE(w.actNovy->text(), QStringLiteral("Nový"));
        QCOMPARE(w.actNovy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(w.actDetail->shortcut(), QKeySequence(Qt::Key_Return));
        QCOMPARE(w.actSmazat->shortcut(), QKeySequence(Qt::Key_Delete));
        QCOMPARE(w.actTisk->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(w.actVyhledat->shortcut(), QKeySequence(Qt::Key_F5));
        QCOMPARE(w.actVychoziFiltr->text(), QStringLiteral("Výchozí filtr"));
        // Detail opening stays disabled until a search selects a row.
        QVERIFY(!w.actDetail->isEnabled());
        w.actVyhledat->trigger();
        // The count label is built from CountKind: 10 rows give "Počet zobrazených osob: 10".
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblPocet"))->text(), QStringLiteral("Počet zobrazených osob: 10"));
        QVERIFY(w.actDetail->isEnabled()); // a row is selected
        QVERIFY(w.actSmazat->isEnabled());
        QCOMPARE(w.List()->Caption(0), QStringLiteral("Adámek"));
    }

    void listFrameDeletes()
    {
        TTestList w;
        w.Vyhledat();
        QVERIFY(w.List()->SelectID(3));
        // Answering No leaves all 10 rows. The question is built from DeleteKind and the selected
        // row's name.
        Dialogs::setNextAnswer(TMsgResult::No);
        w.actSmazat->trigger();
        QCOMPARE(w.List()->Count(), 10);
        QCOMPARE(Dialogs::takeShown().at(0).text, QStringLiteral("Opravdu chcete smazat osobu: Hájek?"));
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.actSmazat->trigger();
        // Answering Yes deletes the row, and both the list and the count label fall to 9.
        QCOMPARE(w.List()->Count(), 9);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblPocet"))->text(), QStringLiteral("Počet zobrazených osob: 9"));
        Dialogs::takeShown();
        QVERIFY(w.List()->SelectID(1)); // the procedure refuses Novák with a warning
        Dialogs::setNextAnswer(TMsgResult::Yes);
        w.actSmazat->trigger();
        const QList<Dialogs::Shown> shown = Dialogs::takeShown();
        // The refused deletion shows two boxes, the question and then the procedure's warning, and
        // the list keeps its 9 rows.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[1].text, QStringLiteral("Pana Nováka nelze smazat."));
        QCOMPARE(shown[1].kind, TMsgKind::Warning);
        QCOMPARE(w.List()->Count(), 9);
    }

    void listFrameOpensDetails()
    {
        TTestList w;
        w.Vyhledat();
        QVERIFY(w.List()->SelectID(5));
        w.show();
        QTest::keyClick(w.List(), Qt::Key_Return); // Enter in the list
        // Enter in the list opens the selected ID 5. With the default mrCancel the list is not
        // searched again.
        QCOMPARE(w.opened, QList<qint64>({5}));
        w.detailResult = mrOK;
        w.savedID = 8;
        // Record 8 is renamed so that after the new search it is expected at row 0.
        xSQLOpen(QStringLiteral("update TEST_OSOBY set DisplayName = 'Aaron' where ID = 8"), false);
        // A new record opens with ID 0; OpenDetail returns savedID 8 and mrOK, so the list
        // searches again and selects ID 8.
        w.actNovy->trigger();
        QCOMPARE(w.opened, QList<qint64>({5, 0}));
        QCOMPARE(w.List()->SelectedID(), 8); // searched again, the new record selected
        QCOMPARE(w.List()->SelectedIndex(), 0);
    }

    void listFrameDefaultFilterSearches()
    {
        TTestList w;
        QSignalSpy searched(w.actVyhledat, &QAction::triggered);
        // The default filter sits in the menu of the toolbar button for the search action, and
        // triggering it fills the list.
        auto* button = qobject_cast<QToolButton*>(w.findChild<QToolBar*>(QStringLiteral("tbAkce"))->widgetForAction(w.actVyhledat));
        QVERIFY(button && button->menu());
        QVERIFY(button->menu()->actions().contains(w.actVychoziFiltr));
        w.actVychoziFiltr->trigger();
        QCOMPARE(w.List()->Count(), 10);
    }

    void listFrameInMdiAndModal()
    {
        QMainWindow main;
        auto* area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.show();
        TTestList w;
        w.ShowInMdi(area);
        QVERIFY(w.isVisible());
        w.MdiWindow()->close();
        QVERIFY(!w.MdiWindow()->isVisible());
        TTestList modal;
        QTimer::singleShot(0, &modal, [&modal] { modal.reject(); });
        // The zero timer rejects the modal window once ShowModal's loop is running, so ShowModal
        // returns mrCancel.
        QCOMPARE(modal.ShowModal(), int(mrCancel));
    }
};

QTEST_MAIN(TestFormBase)
#include "tst_formbase.moc"
