// Typing a whole date into a date field, as a user does after clicking into it.
#include "TestEnv.h"

#include "core/uClock.h"
#include "ui/SDateEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

class TestDateEdit : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void typedForms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("stored");
        QTest::newRow("dd.MM.yyyy") << "04.07.2026" << QDate(2026, 7, 4);
        QTest::newRow("d.M.yyyy") << "4.7.2026" << QDate(2026, 7, 4);
        QTest::newRow("with spaces") << "4. 7. 2026" << QDate(2026, 7, 4);
        QTest::newRow("ddMMyyyy") << "04072026" << QDate(2026, 7, 4);
        QTest::newRow("two-digit year") << "4.7.25" << QDate(2025, 7, 4);
        QTest::newRow("ddMMyy") << "040725" << QDate(2025, 7, 4);
        QTest::newRow("this year") << "4.7." << QDate(2026, 7, 4);
        QTest::newRow("comma as a dot") << "4,7,2026" << QDate(2026, 7, 4);
        // Not a date: the field keeps what it had.
        QTest::newRow("31 February") << "31.02.2026" << QDate(2026, 3, 15);
        QTest::newRow("letters") << "abc" << QDate(2026, 3, 15);
        QTest::newRow("half a date") << "4.7.20" << QDate(2020, 7, 4);
    }

    // Clicked into the day, the month or the year: the typed date is stored
    // whole, never mixed with what stood in the field.
    void typedForms()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, stored);
        for (int clickAt : {5, 30, 60}) {
            QWidget window;
            auto* field = new TSDateEdit(&window);
            field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
            field->setGeometry(0, 0, 120, 24);
            auto* other = new QLineEdit(&window);
            other->setGeometry(0, 30, 120, 24);
            field->setDate(QDate(2026, 3, 15));
            window.show();
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::mouseClick(field->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(clickAt, 12));
            QApplication::processEvents();
            QTest::keyClicks(field, typed);
            auto* typing = field->findChild<QLineEdit*>(QStringLiteral("txtPsanoDatum"));
            const QString shown = typing ? typing->text() : QString();
            other->setFocus(); // leaving the field, as Tab does
            QApplication::processEvents();
            QVERIFY2(field->date() == stored, qPrintable(QStringLiteral("%1 at %2: %3").arg(typed).arg(clickAt).arg(field->date().toString(Qt::ISODate) + QStringLiteral(" typed as ") + shown)));
            QCOMPARE(field->text(), stored.toString(QStringLiteral("dd.MM.yyyy")));
        }
    }

    void aTextThatIsNoDateShowsRed()
    {
        QWidget window;
        auto* field = new TSDateEdit(&window);
        field->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        field->setDate(QDate(2026, 3, 15));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("31.02.2026"));
        auto* typing = field->findChild<QLineEdit*>(QStringLiteral("txtPsanoDatum"));
        QVERIFY(typing);
        QCOMPARE(typing->palette().color(QPalette::Text), QColor(Qt::red));
        typing->setText(QStringLiteral("28.02.2026"));
        QVERIFY(typing->palette().color(QPalette::Text) != QColor(Qt::red));
        // Escape drops what was typed.
        QTest::keyClick(typing, Qt::Key_Escape);
        QCOMPARE(field->date(), QDate(2026, 3, 15));
    }

    void aYearFieldKeepsItsSections()
    {
        TSDateEdit field;
        field.setDisplayFormat(QStringLiteral("yyyy"));
        field.setDate(QDate(2026, 1, 1));
        field.show();
        field.setFocus();
        field.findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(&field, QStringLiteral("2025"));
        QCOMPARE(field.date().year(), 2025);
    }
};

QTEST_MAIN(TestDateEdit)
#include "tst_dateedit.moc"
