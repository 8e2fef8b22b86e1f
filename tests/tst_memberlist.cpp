/*
 * Tests the member list window against a database seeded with four people, three of them members.
 * The tests drive the window through its radio buttons, text and age fields and actions, and read
 * back the shown captions, the status bar and the table itself. Dialogs are answered and recorded
 * through the Dialogs test hooks.
 */
#include "TestEnv.h"

#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "members/fClenove.h"
#include "ui/SFloatEdit.h"
#include "ui/SListViewDB.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

namespace {

// Stores a person as the member window does; returns the new ID.
qint64 addPerson(const QString& surname, const QString& name, const QString& rc, bool member)
{
    // The member flag picks both the category value (juniori or Null) and the 1/0 flag after it;
    // the returned query must be fetched before its ID_Clen column can be read.
    auto q = xProcCall(QStringLiteral("cl_clen_new"),
                       {surname, name, QString(), rc, QString(), DateToSQL(QDate(2020, 1, 1)), 0, QString(),
                        member ? QVariant(QStringLiteral("juniori")) : Null, member ? 1 : 0, 0, QString(), QString(), QString(),
                        QString(), QString(), QString()},
                       {}, true);
    q->Fetch();
    return q->GetInteger(QStringLiteral("ID_Clen"));
}

// Collects the captions in display order, so comparisons check both the filter and the sort.
QStringList names(const TfrmClenove& window)
{
    QStringList out;
    for (int row = 0; row < window.List()->Count(); ++row)
        out << window.List()->Caption(row);
    return out;
}

} // namespace

class TestMemberList : public DbTestCase
{
    Q_OBJECT

protected:
    void setUp() override
    {
        addPerson(QStringLiteral("Horák"), QStringLiteral("Jan"), QStringLiteral("855212/0005"), true);
        addPerson(QStringLiteral("Chalupa"), QStringLiteral("Petr"), QStringLiteral("900101/0007"), true);
        addPerson(QStringLiteral("Cibulka"), QStringLiteral("Ota"), QStringLiteral("150505/0008"), false);
        // Shares Chalupa's personal number, and the later checks still expect both people to be
        // listed.
        addPerson(QStringLiteral("O'Neil"), QStringLiteral("Šárka"), QStringLiteral("900101/0007"), true);
    }

private Q_SLOTS:
    void filtersAndCzechOrder()
    {
        TfrmClenove window;
        window.Open();
        // Members only at first, in Czech order: Ch after H.
        QCOMPARE(names(window), QStringList({QStringLiteral("Horák Jan"), QStringLiteral("Chalupa Petr"), QStringLiteral("O'Neil Šárka")}));
        // The count in the status bar matches the three rows shown under the members-only filter.
        QCOMPARE(window.StatusBar()->findChild<QLabel*>()->text(), QStringLiteral("Počet zobrazených osob: 3"));

        // Clicking the radio button refilters at once; only Cibulka was stored as a non-member.
        window.findChild<QRadioButton*>(QStringLiteral("radNeclen"))->click();
        QCOMPARE(names(window), QStringList{QStringLiteral("Cibulka Ota")});
        window.findChild<QRadioButton*>(QStringLiteral("radVse"))->click();
        QCOMPARE(window.List()->Count(), 4);

        // Text with an apostrophe, then an age range that only the child falls into.
        window.findChild<QLineEdit*>(QStringLiteral("txtText"))->setText(QStringLiteral("O'Ne"));
        // Typed text is applied only when the search action runs.
        window.actVyhledat->trigger();
        QCOMPARE(names(window), QStringList{QStringLiteral("O'Neil Šárka")});
        window.findChild<QLineEdit*>(QStringLiteral("txtText"))->clear();
        window.findChild<TSFloatEdit*>(QStringLiteral("txtVekDo"))->SetValue(18);
        window.actVyhledat->trigger();
        // The all-people radio button stays selected here, so the non-member is still eligible.
        QCOMPARE(names(window), QStringList{QStringLiteral("Cibulka Ota")});

        // The default filter: members, all ages, no text.
        window.actVychoziFiltr->trigger();
        QCOMPARE(window.List()->Count(), 3);
        // The default filter also switches the radio buttons back to members only.
        QVERIFY(window.findChild<QRadioButton*>(QStringLiteral("radClen"))->isChecked());
    }

    void sortAndDelete()
    {
        TfrmClenove window;
        window.Open();
        // The shown order comes from the query's collation (PXW_CSY is Firebird's Czech one), not
        // from sorting in the view.
        QVERIFY(window.List()->CurrentSQL.contains(QStringLiteral("order by DisplayName COLLATE PXW_CSY")));
        // Row 1 is the second caption, here Chalupa Petr under Czech order.
        QVERIFY(window.List()->SelectID(window.List()->ID(1)));
        const QString caption = window.List()->Caption(1);
        // Queues the answer for the confirmation, so deleting needs no user.
        Dialogs::setNextAnswer(TMsgResult::Yes);
        window.actSmazat->trigger();
        // Takes the recorded dialogs, which also empties the record.
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Opravdu chcete smazat člena: „") + caption + QStringLiteral("“?"));
        QCOMPARE(window.List()->Count(), 2);
        QVERIFY(!names(window).contains(caption));
        // One of the four rows is gone from CL_CLEN itself, not just hidden.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN")), 3);
    }
};

QTEST_MAIN(TestMemberList)
#include "tst_memberlist.moc"
