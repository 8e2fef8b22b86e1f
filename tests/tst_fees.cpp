// Membership fees: the rules of a run as tables of members and what they
// pay, then runs stored in a real database (variable symbols, a second run,
// cancelling, payments, refusals).

#include "SmtpServer.h"
#include "TestEnv.h"

#include "core/uClock.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "fees/uPrispevky.h"
#include "fees/uPrispevkyDB.h"
#include "fees/uPrVyzvy.h"
#include "mail/uMailSettings.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <map>

Q_DECLARE_METATYPE(TFeeMember)
Q_DECLARE_METATYPE(std::vector<TFeeMember>)

namespace {

Money kc(qint64 crowns)
{
    return Money::fromCrowns(crowns);
}

// A schedule of 2026: adults 1 200, children (up to 17) 800, the category
// "vedouci" 0 … except that leaders pay 300.
TFeeSchedule schedule2026()
{
    TFeeSchedule s;
    s.from = QDate(2026, 1, 1);
    s.to = QDate(2026, 12, 31);
    s.rates = {{QStringLiteral("vedouci"), std::nullopt, std::nullopt, kc(300), QStringLiteral("Vedoucí")},
               {QString(), 18, std::nullopt, kc(1200), QStringLiteral("Dospělí")},
               {QString(), 0, 17, kc(800), QStringLiteral("Děti")}};
    return s;
}

TFeeMember adult(qint64 id, const QString& name, const QString& mail = {})
{
    TFeeMember m;
    m.id = id;
    m.name = name;
    m.born = QDate(1980, 5, 1);
    m.mail = mail;
    return m;
}

TFeeMember child(qint64 id, const QString& name, int born, qint64 parent, const QString& parentName, const QString& parentMail)
{
    TFeeMember m;
    m.id = id;
    m.name = name;
    m.born = QDate(born, 3, 1);
    m.parentId = parent;
    m.parentName = parentName;
    m.parentMail = parentMail;
    return m;
}

// "payer: member amount, member amount" per receivable, for comparing plans at a glance.
QStringList shown(const TFeePlan& plan)
{
    QStringList out;
    for (const TFeeReceivable& r : plan.receivables) {
        QStringList items;
        for (const TFeeItem& i : r.items)
            items << i.name + QLatin1Char(' ') + i.amount.toText(0, false);
        out << r.payer + QStringLiteral(": ") + items.join(QStringLiteral(", "));
    }
    return out;
}

} // namespace

class TestFees : public DbTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void ratesAndAges_data();
    void ratesAndAges();
    void payersAndFamilies_data();
    void payersAndFamilies();
    void datesOfMembership_data();
    void datesOfMembership();
    void aParentWhoIsAMemberIsOnePayer();
    void obviousFamiliesAreProposed();
    void runStoresReceivablesWithUniqueSymbols();
    void secondRunAddsOnlyWhatIsNew();
    void cancellingDeletingAndPaying();
    void anOverpaymentIsACredit();
    void cancelledMembersAreChargedAgainByAStep();
    void aSentReceivableIsCorrectedWithAReason();
    void refusals();
    void listFilters();
    void datesOfMembershipInTheRegister();
    void aParentContactIsRecognised();
    void requestsNeedTheAccountAndAServer();
    void eachResultIsKeptAsItComes();
    void aStageIsHandedOverOnce();
    void confirmationOfThePayment();
    void eachMemberKeepsAShare();
    void aOneOffChargeForChosenMembers();
    void aCreditFollowsItsMemberIntoAFamily();
    void aFamilyPaysInTheNameOfTheOneChosen();
};

void TestFees::ratesAndAges_data()
{
    QTest::addColumn<TFeeMember>("member");
    QTest::addColumn<QString>("expected"); // the amount, or the reason for nothing

    TFeeMember m = adult(1, QStringLiteral("Novák Jan"));
    QTest::newRow("adult") << m << QStringLiteral("1200");
    m.born = QDate(2008, 12, 31); // 18 in 2026, however late in the year
    QTest::newRow("18 in the period's year") << m << QStringLiteral("1200");
    m.born = QDate(2009, 1, 1);
    QTest::newRow("17 in the period's year") << m << QStringLiteral("800");
    m.born = QDate();
    QTest::newRow("no birth date: no band fits") << m << QStringLiteral("žádná sazba");
    m = adult(1, QStringLiteral("Novák Jan"));
    m.category = QStringLiteral("vedouci");
    QTest::newRow("category's own rate first") << m << QStringLiteral("300");
    m.category = QStringLiteral("zactvo");
    QTest::newRow("category without own rate") << m << QStringLiteral("1200");
    m = adult(1, QStringLiteral("Novák Jan"));
    m.member = false;
    QTest::newRow("not a member") << m << QStringLiteral("není členem");
    m = adult(1, QStringLiteral("Novák Jan"));
    m.exempt = true;
    m.exemptReason = QStringLiteral("čestný člen");
    QTest::newRow("exempt") << m << QStringLiteral("osvobozen: čestný člen");
    m = adult(1, QStringLiteral("Novák Jan"));
    m.ownAmount = kc(450);
    QTest::newRow("individual amount") << m << QStringLiteral("450");
    m.ownAmount = kc(0);
    QTest::newRow("individual zero") << m << QStringLiteral("příspěvek 0 Kč");
    m = adult(1, QStringLiteral("Novák Jan"));
    m.joined = QDate(2026, 9, 1);
    QTest::newRow("joined after the cut-off") << m << QStringLiteral("600");
    m.joined = QDate(2026, 7, 1);
    QTest::newRow("joined on the cut-off day") << m << QStringLiteral("1200");
    m.joined = QDate(2026, 1, 1); // a membership start holding only a year
    QTest::newRow("joined in January") << m << QStringLiteral("1200");
    m = child(2, QStringLiteral("Nováková Eva"), 2015, 0, QString(), QString());
    m.joined = QDate(2026, 10, 1);
    QTest::newRow("child joining: half of 800") << m << QStringLiteral("400");
}

void TestFees::ratesAndAges()
{
    QFETCH(TFeeMember, member);
    QFETCH(QString, expected);
    TFeeSchedule s = schedule2026();
    s.joinCutoff = QDate(2026, 7, 1);
    s.joinPercent = 50;
    const TFeePlan plan = PlanFees(s, {member});
    if (plan.receivables.empty()) {
        QCOMPARE(plan.skipped.size(), size_t(1));
        QVERIFY2(plan.skipped[0].reason.startsWith(expected), qPrintable(plan.skipped[0].reason));
    } else {
        QCOMPARE(plan.receivables.size(), size_t(1));
        QCOMPARE(plan.receivables[0].items.size(), size_t(1));
        QCOMPARE(plan.receivables[0].items[0].amount.toText(0, false), expected);
    }
}

void TestFees::payersAndFamilies_data()
{
    QTest::addColumn<std::vector<TFeeMember>>("members");
    QTest::addColumn<int>("discount");
    QTest::addColumn<qint64>("cap"); // 0: none
    QTest::addColumn<QStringList>("expected");

    const QString mother = QStringLiteral("Jana Veselá");
    const std::vector<TFeeMember> siblings = {
        child(1, QStringLiteral("Veselý Petr"), 2014, 11, mother, QStringLiteral("jana@example.cz")),
        child(2, QStringLiteral("Veselá Anna"), 2016, 12, QStringLiteral(" jana  veselá "), QStringLiteral("JANA@example.cz")),
        child(3, QStringLiteral("Veselý Ondřej"), 2018, 13, mother, QStringLiteral("jana@example.cz")),
    };
    QTest::newRow("a parent shared by three children: one receivable")
        << siblings << 0 << qint64(0) << QStringList{mother + QStringLiteral(": Veselý Petr 800, Veselá Anna 800, Veselý Ondřej 800")};
    QTest::newRow("second and later child: 50 % off")
        << siblings << 50 << qint64(0) << QStringList{mother + QStringLiteral(": Veselý Petr 800, Veselá Anna 400, Veselý Ondřej 400")};
    QTest::newRow("cap of 1 500 spread in proportion: every child keeps a share")
        << siblings << 0 << qint64(1500) << QStringList{mother + QStringLiteral(": Veselý Petr 500, Veselá Anna 500, Veselý Ondřej 500")};
    QTest::newRow("discount, then the cap")
        << siblings << 50 << qint64(1500) << QStringList{mother + QStringLiteral(": Veselý Petr 750, Veselá Anna 375, Veselý Ondřej 375")};
    std::vector<TFeeMember> twins = siblings;
    twins[2].born = twins[1].born; // Anna and Ondřej born the same day: the name decides, not the order of entry
    QTest::newRow("twins: the discount by name")
        << twins << 50 << qint64(0) << QStringList{mother + QStringLiteral(": Veselý Petr 800, Veselá Anna 400, Veselý Ondřej 400")};
    TFeeMember chargedBefore = siblings[0];
    chargedBefore.charged = true;
    chargedBefore.chargedAmount = kc(800);
    QTest::newRow("cap below what was charged before: nothing new")
        << std::vector<TFeeMember>{chargedBefore, siblings[1]} << 0 << qint64(700) << QStringList{};

    std::vector<TFeeMember> twoParents = siblings;
    twoParents[2].parentMail = QStringLiteral("jina@example.cz"); // the same name, another address: another person
    QTest::newRow("same name, another e-mail: two payers")
        << twoParents << 50 << qint64(0)
        << QStringList{mother + QStringLiteral(": Veselý Petr 800, Veselá Anna 400"), mother + QStringLiteral(": Veselý Ondřej 800")};

    std::vector<TFeeMember> withAdults = {adult(4, QStringLiteral("Veselý Karel"), QStringLiteral("karel@example.cz")), siblings[0]};
    withAdults[1].parentName.clear(); // a child without a parent's name pays alone
    QTest::newRow("adult pays for self, child without parent alone")
        << withAdults << 50 << qint64(0)
        << QStringList{QStringLiteral("Veselý Karel: Veselý Karel 1200"), QStringLiteral("Veselý Petr: Veselý Petr 800")};

    // A family set on the cards: a parent in the register with two children.
    std::vector<TFeeMember> family = {adult(5, QStringLiteral("Horák Jiří")), child(6, QStringLiteral("Horák Adam"), 2013, 0, {}, {}),
                                      child(7, QStringLiteral("Horáková Bára"), 2015, 0, {}, {})};
    for (TFeeMember& m : family) {
        m.familyId = 9;
        m.familyName = QStringLiteral("Rodina Horákova");
    }
    QTest::newRow("family: the adult is no child for the discount")
        << family << 50 << qint64(0)
        << QStringList{QStringLiteral("Rodina Horákova: Horák Jiří 1200, Horák Adam 800, Horáková Bára 400")};
    // 400 over: 200, 133,33 and 66,67 in proportion; the crown left by
    // rounding goes to the largest remainder.
    QTest::newRow("family cap") << family << 50 << qint64(2000)
                                << QStringList{QStringLiteral("Rodina Horákova: Horák Jiří 1000, Horák Adam 667, Horáková Bára 333")};
}

void TestFees::payersAndFamilies()
{
    QFETCH(std::vector<TFeeMember>, members);
    QFETCH(int, discount);
    QFETCH(qint64, cap);
    QFETCH(QStringList, expected);
    TFeeSchedule s = schedule2026();
    s.siblingDiscount = discount;
    if (cap > 0)
        s.familyCap = kc(cap);
    const TFeePlan plan = PlanFees(s, members);
    QCOMPARE(shown(plan), expected);
    Money total;
    for (const TFeeReceivable& r : plan.receivables)
        for (const TFeeItem& i : r.items)
            if (cap > 0 && r.items.size() > 1)
                QVERIFY2(i.rule.contains(QStringLiteral("sleva – strop rodiny")), qPrintable(i.rule));
    // The order the members were entered in changes nothing but the order of the payers.
    const std::vector<TFeeMember> reversed(members.rbegin(), members.rend());
    QStringList again = shown(PlanFees(s, reversed)), first = expected;
    again.sort();
    first.sort();
    QCOMPARE(again, first);
}

void TestFees::datesOfMembership_data()
{
    QTest::addColumn<TFeeMember>("member");
    QTest::addColumn<int>("leaving"); // TFeeLeaving
    QTest::addColumn<QString>("expected"); // the amount with its rule, or the reason for nothing

    // The run of 2026 is made on 15 March; joiners after 30 June pay half.
    TFeeMember m = adult(1, QStringLiteral("Novák Jan"));
    m.joined = QDate(2026, 1, 1);
    QTest::newRow("a membership of the year (1 January)") << m << 0 << QStringLiteral("1200 Dospělí");
    m.joined = QDate(2026, 3, 15);
    QTest::newRow("begun on the run's day") << m << 0 << QStringLiteral("1200 Dospělí");
    m.joined = QDate(2026, 3, 16);
    QTest::newRow("entered ahead of joining: a later run") << m << 0 << QStringLiteral("ještě není členem (od 16. 3. 2026)");
    m.joined = QDate(2027, 1, 1);
    QTest::newRow("joining after the period") << m << 0 << QStringLiteral("ještě není členem (od 1. 1. 2027)");
    m = adult(1, QStringLiteral("Novák Jan"));
    m.left = QDate(2025, 12, 31);
    m.member = false;
    QTest::newRow("left before the period") << m << 0 << QStringLiteral("členství skončilo 31. 12. 2025");
    m.member = true; // still ticked, yet the end is past
    QTest::newRow("ticked, but the end is before the period") << m << 0 << QStringLiteral("členství skončilo 31. 12. 2025");
    m.left = QDate(2026, 12, 31);
    QTest::newRow("member to the period's last day") << m << 2 << QStringLiteral("1200 Dospělí");
    m.left = QDate(2026, 4, 30);
    m.member = false; // "Člen" cleared with the day: the part before it counts
    QTest::newRow("leaving in the period: all") << m << 0 << QStringLiteral("1200 Dospělí");
    QTest::newRow("leaving in the period: nothing") << m << 2 << QStringLiteral("členství končí 30. 4. 2026 (v období se neplatí)");
    // 1 January to 30 April: 120 of 365 days; 1200 * 120 / 365 = 394,52.
    QTest::newRow("leaving in the period: the days' share")
        << m << 1 << QStringLiteral("395 Dospělí; členem do 30. 4. 2026: 120 z 365 dnů");
    m.joined = QDate(2026, 2, 1); // 1 February to 30 April: 89 days, no joiners' half on top
    QTest::newRow("joined and left within the period: the days' share")
        << m << 1 << QStringLiteral("293 Dospělí; členem do 30. 4. 2026: 89 z 365 dnů");
    m = adult(1, QStringLiteral("Novák Jan"));
    m.member = false;
    QTest::newRow("cleared without a day: not a member") << m << 0 << QStringLiteral("není členem");
    m = adult(1, QStringLiteral("Novák Jan"));
    m.joined = QDate(2026, 3, 1);
    m.left = QDate(2026, 6, 30);
    m.ownAmount = kc(600);
    QTest::newRow("an individual amount shared too") << m << 1 << QStringLiteral("201 individuální částka; členem do 30. 6. 2026: 122 z 365 dnů");
}

void TestFees::datesOfMembership()
{
    QFETCH(TFeeMember, member);
    QFETCH(int, leaving);
    QFETCH(QString, expected);
    TFeeSchedule s = schedule2026();
    s.joinCutoff = QDate(2026, 6, 30);
    s.joinPercent = 50;
    s.runDate = QDate(2026, 3, 15);
    s.leaving = TFeeLeaving(leaving);
    const TFeePlan plan = PlanFees(s, {member});
    if (plan.receivables.empty()) {
        QCOMPARE(plan.skipped.size(), size_t(1));
        QCOMPARE(plan.skipped[0].reason, expected);
    } else {
        QCOMPARE(plan.receivables[0].items.size(), size_t(1));
        const TFeeItem& item = plan.receivables[0].items[0];
        QCOMPARE(item.amount.toText(0, false) + QLatin1Char(' ') + item.rule, expected);
    }
}

void TestFees::aParentWhoIsAMemberIsOnePayer()
{
    // The father is a member and the parent contact of his two children:
    // one receivable with his own fee, the sibling discount and the cap.
    TFeeMember father = adult(10, QStringLiteral("Svoboda Petr"), QStringLiteral("petr@example.cz"));
    std::vector<TFeeMember> members = {child(11, QStringLiteral("Svoboda Tomáš"), 2013, 51, QStringLiteral("Petr Svoboda"), {}), father,
                                       child(12, QStringLiteral("Svobodová Ema"), 2016, 52, QStringLiteral("Petr Svoboda"), {})};
    members[0].parentMemberId = 10;
    members[2].parentMemberId = 10;
    TFeeSchedule s = schedule2026();
    s.siblingDiscount = 50;
    s.familyCap = kc(2200);
    const TFeePlan plan = PlanFees(s, members);
    // 1200 + 800 + 400 = 2400, 200 over the cap: 100, 67 and 33 off.
    QCOMPARE(shown(plan), QStringList{QStringLiteral("Svoboda Petr: Svoboda Petr 1100, Svoboda Tomáš 733, Svobodová Ema 367")});
    QCOMPARE(plan.receivables[0].payerMemberId, qint64(10));
    QCOMPARE(plan.receivables[0].mail, QStringLiteral("petr@example.cz"));

    // A parent of the register who is no member pays for the children alone,
    // under the name and address of the register.
    members[1].member = false;
    members[1].mail.clear();
    members[0].parentMail = QStringLiteral("svoboda@example.cz");
    const TFeePlan children = PlanFees(s, members);
    QCOMPARE(shown(children), QStringList{QStringLiteral("Svoboda Petr: Svoboda Tomáš 800, Svobodová Ema 400")});
    QCOMPARE(children.receivables[0].payerMemberId, qint64(10));
    QCOMPARE(children.receivables[0].mail, QStringLiteral("svoboda@example.cz"));

    // Without the link the same contact is a payer of its own, as before.
    members[0].parentMemberId = members[2].parentMemberId = 0;
    members[1].member = true;
    QCOMPARE(PlanFees(s, members).receivables.size(), size_t(3));
}

void TestFees::obviousFamiliesAreProposed()
{
    QCOMPARE(FamilyOf(QStringLiteral("Svoboda")), QStringLiteral("Svobodových"));
    QCOMPARE(FamilyOf(QStringLiteral("Nováková")), QStringLiteral("Novákových"));
    QCOMPARE(FamilyOf(QStringLiteral("Veselý")), QStringLiteral("Veselých"));
    QCOMPARE(FamilyOf(QStringLiteral("Novák")), QStringLiteral("Novákových"));

    auto person = [](qint64 id, const QString& surname, const QString& first, int born) {
        TFeeMember m = adult(id, surname + QLatin1Char(' ') + first);
        m.surname = surname;
        m.born = QDate(born, 1, 1);
        return m;
    };
    // Two children of one mother; a father who is the contact of his son;
    // a married couple at one address; a mother and daughter with one
    // e-mail; namesakes elsewhere; and a family confirmed already.
    std::vector<TFeeMember> members = {
        child(1, QStringLiteral("Veselá Anna"), 2016, 11, QStringLiteral("Jana Veselá"), QStringLiteral("jana@example.cz")),
        child(2, QStringLiteral("Veselý Petr"), 2014, 12, QStringLiteral("Jana Veselá"), QStringLiteral("jana@example.cz")),
        person(3, QStringLiteral("Svoboda"), QStringLiteral("Petr"), 1978),
        child(4, QStringLiteral("Svoboda Tomáš"), 2013, 13, QStringLiteral("Petr Svoboda"), {}),
        person(5, QStringLiteral("Novák"), QStringLiteral("Jan"), 1970),
        person(6, QStringLiteral("Nováková"), QStringLiteral("Eva"), 1972),
        person(7, QStringLiteral("Černá"), QStringLiteral("Eva"), 1960),
        person(8, QStringLiteral("Černá"), QStringLiteral("Lucie"), 1990),
        person(9, QStringLiteral("Novák"), QStringLiteral("Karel"), 1980),
        person(10, QStringLiteral("Horák"), QStringLiteral("Jiří"), 1975),
        person(11, QStringLiteral("Horáková"), QStringLiteral("Bára"), 1977),
    };
    members[0].surname = QStringLiteral("Veselá");
    members[1].surname = QStringLiteral("Veselý");
    members[2].mail = QStringLiteral("petr@example.cz");
    members[3].surname = QStringLiteral("Svoboda");
    members[3].parentMemberId = 3;
    members[4].address = members[5].address = QStringLiteral("Lipová 3 Brno");
    members[6].mail = QStringLiteral("cerna@example.cz");
    members[7].mail = QStringLiteral(" Cerna@Example.cz");
    members[8].address = QStringLiteral("Dlouhá 1 Praha"); // another Novák elsewhere
    members[9].address = members[10].address = QStringLiteral("Krátká 2 Kolín");
    members[9].familyId = members[10].familyId = 4; // confirmed before
    QStringList shownFamilies;
    for (const TFamilyProposal& f : ProposeFamilies(schedule2026(), members))
        shownFamilies << f.name + QStringLiteral(" <") + f.mail + QStringLiteral(">: ") + f.names.join(QStringLiteral(", ")) + QStringLiteral(" (")
                             + f.reason + QLatin1Char(')');
    QCOMPARE(shownFamilies,
             (QStringList{QStringLiteral("Rodina Černých <cerna@example.cz>: Černá Eva, Černá Lucie (stejné příjmení a e-mail)"),
                          QStringLiteral("Rodina Novákových <>: Novák Jan, Nováková Eva (stejné příjmení a adresa)"),
                          QStringLiteral("Rodina Svobodových <petr@example.cz>: Svoboda Petr, Svoboda Tomáš (společný plátce Svoboda Petr)"),
                          QStringLiteral("Rodina Veselých <jana@example.cz>: Veselý Petr, Veselá Anna (společný plátce Jana Veselá)")}));
}

namespace {

qint64 newMember(const QString& surname, const QString& name, const QDate& born, bool member = true)
{
    const qint64 id = QueryInt(QStringLiteral("select gen_id(GEN_CL_CLEN_ID, 1) from rdb$database"));
    xSQLOpen(QStringLiteral("insert into CL_CLEN (ID, Prijmeni, Jmeno, Narozen, Clen, Clenstvi) values (%1, %2, %3, %4, %5, '2020-01-01')")
                 .arg(id)
                 .arg(SqlQuoted(surname), SqlQuoted(name), SqlLiteral(born))
                 .arg(member ? 1 : 0),
             false);
    return id;
}

void newParent(qint64 member, const QString& name, const QString& mail)
{
    xSQLOpen(QStringLiteral("insert into CL_RODIC (ID, ID_Clen, ID_Rodic_Typ, DisplayName, Mail, Primarni)"
                            " values (gen_id(GEN_CL_RODIC_ID, 1), %1, (select min(ID) from CL_RODIC_TYP), %2, %3, 1)")
                 .arg(member)
                 .arg(SqlQuoted(name), SqlQuoted(mail)),
             false);
}

qint64 newPeriod(const QString& name, const QDate& from, const QDate& to)
{
    auto q = xProcCall(QStringLiteral("PR_OBDOBI_EDIT"), {Null, name, from, to, QDate(from.year(), 3, 31), Null, 100, 50, Null}, {}, true);
    q->Fetch();
    const qint64 id = q->GetInteger(QStringLiteral("ID_Obdobi"));
    q.reset();
    xProcCall(QStringLiteral("PR_SAZBA_EDIT"), {Null, id, Null, 18, Null, QVariant::fromValue(kc(1200)), QStringLiteral("Dospělí")});
    xProcCall(QStringLiteral("PR_SAZBA_EDIT"), {Null, id, Null, 0, 17, QVariant::fromValue(kc(800)), QStringLiteral("Děti")});
    return id;
}

std::map<QString, QString> receivables()
{
    std::map<QString, QString> out;
    auto q = xProcCall(QStringLiteral("PR_PREDPIS_ALL"), {Null, Null, Null, QDate(2026, 2, 15)}, {}, true);
    while (q->Fetch())
        out[q->GetText(QStringLiteral("VS"))] = q->GetText(QStringLiteral("Platce")) + QStringLiteral(" ")
                                                + q->GetCurrency(QStringLiteral("Castka")).toText(0, false) + QStringLiteral(" ")
                                                + q->GetText(QStringLiteral("Stav_Text"));
    return out;
}

} // namespace

void TestFees::runStoresReceivablesWithUniqueSymbols()
{
    const qint64 dad = newMember(QStringLiteral("Novák"), QStringLiteral("Jan"), QDate(1980, 1, 1));
    const qint64 son = newMember(QStringLiteral("Novák"), QStringLiteral("Tomáš"), QDate(2014, 1, 1));
    const qint64 daughter = newMember(QStringLiteral("Nováková"), QStringLiteral("Lucie"), QDate(2016, 1, 1));
    newParent(son, QStringLiteral("Jana Nováková"), QStringLiteral("jana@example.cz"));
    newParent(daughter, QStringLiteral("Jana Nováková"), QStringLiteral("jana@example.cz"));
    newMember(QStringLiteral("Bývalý"), QStringLiteral("Člen"), QDate(1970, 1, 1), false);
    Q_UNUSED(dad)
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));

    const TFeePlan plan = PlanFeeRun(period);
    QCOMPARE(plan.receivables.size(), size_t(2));
    QCOMPARE(plan.skipped.size(), size_t(1));
    const TFeeRunResult result = StoreFeeRun(period, QDate(2026, 1, 15), QDate(), plan);
    QCOMPARE(result.symbols, (QStringList{QStringLiteral("20260001"), QStringLiteral("20260002")}));
    QCOMPARE(result.Summary(), QStringLiteral("3 nové, 0 již předepsaných"));
    const std::map<QString, QString> expected = {{QStringLiteral("20260001"), QStringLiteral("Novák Jan 1200 nezaplaceno")},
                                                 {QStringLiteral("20260002"), QStringLiteral("Jana Nováková 1200 nezaplaceno")}};
    QCOMPARE(receivables(), expected);
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where Splatnost = '2026-03-31'")), qint64(2));

    // Another format: a prefix and five places; a symbol in use is skipped.
    xSQLOpen(QStringLiteral("update or insert into OD_Nastaveni (ID, Hodnota) values ('PR_VS_Format', '9{RR}{CCCCC}') matching (ID)"), false);
    const qint64 next = newPeriod(QStringLiteral("Příspěvky 2027"), QDate(2027, 1, 1), QDate(2027, 12, 31));
    xSQLOpen(QStringLiteral("update PR_PREDPIS set VS = '92700001' where VS = '20260002'"), false);
    QCOMPARE(StoreFeeRun(next, QDate(2027, 1, 10), QDate(2027, 2, 28), PlanFeeRun(next)).symbols,
             (QStringList{QStringLiteral("92700002"), QStringLiteral("92700003")}));
    // A counter outgrowing its places goes on whole, never cut back to a used symbol.
    xSQLOpen(QStringLiteral("update or insert into OD_Nastaveni (ID, Hodnota) values ('PR_VS_Format', '7{C}') matching (ID)"), false);
    xSQLOpen(QStringLiteral("update or insert into PR_CITAC (Prefix, Posledni) values ('7', 8) matching (Prefix)"), false);
    QStringList symbols;
    for (int i = 0; i < 3; ++i) {
        auto q = xProcCall(QStringLiteral("PR_PREDPIS_NEW"), {next, QStringLiteral("Plátce"), Null, Null, Null, Null, QDate(2027, 1, 10), Null}, {}, true);
        QVERIFY(q->Fetch());
        symbols << q->GetText(QStringLiteral("VS"));
    }
    QCOMPARE(symbols, (QStringList{QStringLiteral("79"), QStringLiteral("710"), QStringLiteral("711")}));
    // The database keeps a symbol unique, whatever writes it.
    QString error;
    try {
        xSQLOpen(QStringLiteral("update PR_PREDPIS set VS = '92700002' where VS = '92700003'"), false);
    } catch (const TTalbreckException& e) {
        error = e.Text();
    }
    QVERIFY2(error.contains(QStringLiteral("PR_PREDPIS_VS")), qPrintable(error));
}

void TestFees::secondRunAddsOnlyWhatIsNew()
{
    const qint64 first = newMember(QStringLiteral("Malý"), QStringLiteral("Jakub"), QDate(2014, 1, 1));
    newParent(first, QStringLiteral("Eva Malá"), QStringLiteral("eva@example.cz"));
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    QCOMPARE(StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period)).Summary(), QStringLiteral("1 nový, 0 již předepsaných"));

    // A sibling joins: a receivable of his own to the same parent, with the discount.
    const qint64 second = newMember(QStringLiteral("Malá"), QStringLiteral("Ema"), QDate(2017, 1, 1));
    newParent(second, QStringLiteral("Eva Malá"), QStringLiteral("eva@example.cz"));
    const TFeePlan plan = PlanFeeRun(period);
    QCOMPARE(shown(plan), QStringList{QStringLiteral("Eva Malá: Malá Ema 400")});
    QCOMPARE(StoreFeeRun(period, QDate(2026, 4, 1), QDate(), plan).Summary(), QStringLiteral("1 nový, 1 již předepsaný"));
    const TFeeRunResult again = StoreFeeRun(period, QDate(2026, 4, 2), QDate(), PlanFeeRun(period));
    QCOMPARE(again.Summary(), QStringLiteral("0 nových, 2 již předepsané"));
    QCOMPARE(again.receivables, 0);
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_POLOZKA")), qint64(2));
    // Nothing charges a member twice in a period, whatever calls.
    const qint64 receivable = QueryInt(QStringLiteral("select min(ID) from PR_PREDPIS"));
    ExpectRefusal([&] { xProcCall(QStringLiteral("PR_POLOZKA_NEW"), {receivable, second, QVariant::fromValue(kc(1)), QString()}); },
                  QStringLiteral("Člen už má příspěvek tohoto období předepsaný."));
}

void TestFees::cancellingDeletingAndPaying()
{
    const qint64 a = newMember(QStringLiteral("Adamec"), QStringLiteral("Aleš"), QDate(1990, 1, 1));
    newMember(QStringLiteral("Bureš"), QStringLiteral("Bohumil"), QDate(1991, 1, 1));
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period));
    const qint64 first = QueryInt(QStringLiteral("select ID from PR_PREDPIS where VS = '20260001'"));
    const qint64 second = QueryInt(QStringLiteral("select ID from PR_PREDPIS where VS = '20260002'"));

    // Partial, then over-payment: the remaining amount follows, a credit shows.
    xProcCall(QStringLiteral("PR_PLATBA_INS"), {first, QDate(2026, 2, 1), QVariant::fromValue(kc(500)), QStringLiteral("H"), Null}, {}, true);
    QCOMPARE(receivables()[QStringLiteral("20260001")], QStringLiteral("Adamec Aleš 1200 částečně"));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS_OTEVRENE where VS = '20260001' and Zbyva = 700")), qint64(1));
    xProcCall(QStringLiteral("PR_PLATBA_INS"), {first, QDate(2026, 2, 2), QVariant::fromValue(kc(800)), QStringLiteral("B"), Null}, {}, true);
    QCOMPARE(receivables()[QStringLiteral("20260001")], QStringLiteral("Adamec Aleš 1200 přeplaceno"));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS_OTEVRENE where VS = '20260001'")), qint64(0));
    // The member's account: charged 1 200, paid 1 300, a credit of 100.
    QCOMPARE(QueryInt(QStringLiteral("select first 1 skip 2 Zustatek from PR_UCET_CLENA(%1)").arg(a)), qint64(-100));
    ExpectRefusal([&] { xProcCall(QStringLiteral("PR_PREDPIS_STORNO"), {first, QStringLiteral("omyl")}); }, QStringLiteral("Předpis má platby; stornovat jej nelze (platbu nejprve smažte nebo vraťte)."));

    // A request sent: deleting is refused, cancelling with a reason is not.
    xSQLOpen(QStringLiteral("update PR_PREDPIS set Odeslano = '2026-01-20 10:00' where ID = %1").arg(second), false);
    ExpectRefusal([&] { xProcCall(QStringLiteral("PR_PREDPIS_DEL"), {second}); }, QStringLiteral("Výzva k platbě už byla odeslána; předpis lze jen stornovat (s důvodem)."));
    ExpectRefusal([&] { xProcCall(QStringLiteral("PR_PREDPIS_STORNO"), {second, QStringLiteral(" ")}); }, QStringLiteral("Zadejte důvod storna."));
    xProcCall(QStringLiteral("PR_PREDPIS_STORNO"), {second, QStringLiteral("odstěhoval se")});
    QCOMPARE(receivables().count(QStringLiteral("20260002")), size_t(0)); // the list leaves cancelled ones out
    ExpectRefusal([&] { xProcCall(QStringLiteral("PR_PLATBA_INS"), {second, QDate(2026, 2, 1), QVariant::fromValue(kc(1)), QStringLiteral("H"), Null}); },
                  QStringLiteral("Předpis je stornován; platbu k němu nelze zapsat."));
    // A cancelled member is not charged again by the next run.
    QCOMPARE(PlanFeeRun(period).receivables.size(), size_t(0));
    // A member with fees keeps the history: the deletion is refused by name.
    ExpectRefusal([&] { xProcCall(QStringLiteral("cl_clen_del"), {a}); }, QStringLiteral("Člen má předepsané členské příspěvky; jeho záznam je jejich dokladem a smazat jej nelze. Zrušte mu raději členství."));
}

// An overpayment stays the payer's: the next period's run offers it against
// the new receivable (what the pairing of a statement and the letter then
// ask for is what is left), or the treasurer refunds it; neither takes more
// than is free, a payment it came from stays, and a cancelled receivable
// gives its credit back.
void TestFees::anOverpaymentIsACredit()
{
    newMember(QStringLiteral("Adamec"), QStringLiteral("Aleš"), QDate(1990, 1, 1));
    newMember(QStringLiteral("Bureš"), QStringLiteral("Bohumil"), QDate(1991, 1, 1));
    xSQLOpen(QStringLiteral("update OD_Oficiality set Nazev = 'Oddíl', Cislo_Uctu = '2000123456', Kod_Banka = '2010'"), false);
    const qint64 y26 = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    StoreFeeRun(y26, QDate(2026, 1, 15), QDate(), PlanFeeRun(y26));
    const qint64 a26 = QueryInt(QStringLiteral("select ID from PR_PREDPIS where VS = '20260001'"));
    const qint64 b26 = QueryInt(QStringLiteral("select ID from PR_PREDPIS where VS = '20260002'"));
    xProcCall(QStringLiteral("PR_PLATBA_INS"), {a26, QDate(2026, 2, 1), QVariant::fromValue(kc(1500)), QStringLiteral("B"), Null}, {}, true);
    xProcCall(QStringLiteral("PR_PLATBA_INS"), {b26, QDate(2026, 2, 1), QVariant::fromValue(kc(1300)), QStringLiteral("B"), Null}, {}, true);

    // A refund: at most what is over, then the receivable is paid exactly.
    ExpectRefusal([&] { RefundFeeOverpayment(b26, QDate(2026, 3, 1), kc(101), u'B', QString()); },
                  QStringLiteral("Přeplatek předpisu VS 20260002 je jen 100,00 Kč."));
    RefundFeeOverpayment(b26, QDate(2026, 3, 1), kc(100), u'B', QStringLiteral("na účet plátce"));
    QCOMPARE(receivables()[QStringLiteral("20260002")], QStringLiteral("Bureš Bohumil 1200 zaplaceno"));
    // His account: charged 1 200, paid 1 300, 100 refunded: nothing owed, nothing over.
    QCOMPARE(QueryInt(QStringLiteral("select first 1 skip 2 Zustatek from PR_UCET_CLENA(%1)")
                          .arg(QueryInt(QStringLiteral("select ID from CL_CLEN where Prijmeni = 'Bureš'")))),
             qint64(0));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_UCET_CLENA(%1)")
                          .arg(QueryInt(QStringLiteral("select ID from CL_CLEN where Prijmeni = 'Bureš'")))),
             qint64(3));

    // The next run offers Adamec's 300 against his new receivable, Bureš nothing.
    const qint64 y27 = newPeriod(QStringLiteral("Příspěvky 2027"), QDate(2027, 1, 1), QDate(2027, 12, 31));
    const TFeePlan plan = PlanFeeRun(y27);
    QCOMPARE(plan.receivables.size(), size_t(2));
    QCOMPARE(plan.receivables[0].payer, QStringLiteral("Adamec Aleš"));
    QCOMPARE(plan.receivables[0].credits.size(), size_t(1));
    QCOMPARE(plan.receivables[0].credits[0].vs, QStringLiteral("20260001"));
    QCOMPARE(plan.receivables[0].Credit(), kc(300));
    QCOMPARE(plan.receivables[1].Credit(), Money());
    QCOMPARE(StoreFeeRun(y27, QDate(2027, 1, 15), QDate(), plan).credited, kc(300));
    const qint64 a27 = QueryInt(QStringLiteral("select ID from PR_PREDPIS where VS = '20270001'"));
    QCOMPARE(receivables()[QStringLiteral("20260001")], QStringLiteral("Adamec Aleš 1200 zaplaceno"));
    QCOMPARE(receivables()[QStringLiteral("20270001")], QStringLiteral("Adamec Aleš 1200 částečně"));
    QCOMPARE(QueryInt(QStringLiteral("select Zbyva from PR_PREDPIS_OTEVRENE where VS = '20270001'")), qint64(900));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREPLATKY")), qint64(0));
    QCOMPARE(PlanFeeRun(y27).receivables.size(), size_t(0)); // offered once

    // The letter lists the credit and asks for the rest.
    const QList<TFeeRequest> letters = LoadFeeRequests({a27}, LoadFeePayee());
    QCOMPARE(letters.size(), 1);
    QCOMPARE(letters[0].left, kc(900));
    QCOMPARE(letters[0].items.size(), 2);
    QCOMPARE(letters[0].items[1].member, QStringLiteral("Přeplatek z VS 20260001"));
    QCOMPARE(letters[0].items[1].amount, kc(-300));
    QVERIFY2(letters[0].spd.contains(QStringLiteral("*AM:900.00*")), qPrintable(letters[0].spd));

    // The payment the credit came from stays; more than is free is refused.
    ExpectRefusal([&] { xProcCall(QStringLiteral("PR_PLATBA_DEL"), {QueryInt(QStringLiteral("select ID from PR_PLATBA where ID_Predpis = %1").arg(a26))}); },
                  QStringLiteral("Přeplatek z platby předpisu VS 20260001 už byl započten nebo vrácen; platbu nelze smazat."));
    ExpectRefusal([&] { RefundFeeOverpayment(a26, QDate(2027, 2, 1), kc(1), u'H', QString()); },
                  QStringLiteral("Přeplatek předpisu VS 20260001 je jen 0,00 Kč."));

    // Cancelled, the new receivable gives the credit back; a run told not
    // to set credits leaves it free.
    xProcCall(QStringLiteral("PR_PREDPIS_STORNO"), {a27, QStringLiteral("omyl")});
    QCOMPARE(QueryInt(QStringLiteral("select Preplatek from PR_PREPLATKY where VS = '20260001'")), qint64(300));
    const qint64 y28 = newPeriod(QStringLiteral("Příspěvky 2028"), QDate(2028, 1, 1), QDate(2028, 12, 31));
    QCOMPARE(StoreFeeRun(y28, QDate(2028, 1, 15), QDate(), PlanFeeRun(y28), false).credited, Money());
    QCOMPARE(QueryInt(QStringLiteral("select Preplatek from PR_PREPLATKY where VS = '20260001'")), qint64(300));
}

// A cancelled receivable leaves its members out of later runs; the explicit
// step charges them again in the period by a new receivable of the same
// payer (the items move there, the cancelled one keeps its amount and says
// where they went); once only, only a cancelled one; deleting the new one
// gives them back.
void TestFees::cancelledMembersAreChargedAgainByAStep()
{
    const qint64 son = newMember(QStringLiteral("Novák"), QStringLiteral("Tomáš"), QDate(2014, 1, 1));
    const qint64 daughter = newMember(QStringLiteral("Nováková"), QStringLiteral("Lucie"), QDate(2016, 1, 1));
    newParent(son, QStringLiteral("Jana Nováková"), QStringLiteral("jana@example.cz"));
    newParent(daughter, QStringLiteral("Jana Nováková"), QStringLiteral("jana@example.cz"));
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period));
    const qint64 first = QueryInt(QStringLiteral("select ID from PR_PREDPIS where VS = '20260001'"));
    ExpectRefusal([&] { RechargeCancelledFee(first, QDate(2026, 5, 1)); }, QStringLiteral("Znovu lze předepsat jen členy stornovaného předpisu."));
    xProcCall(QStringLiteral("PR_PREDPIS_STORNO"), {first, QStringLiteral("špatná sazba")});
    QCOMPARE(PlanFeeRun(period).receivables.size(), size_t(0));

    // The period's due date (31 March) has passed on 1 May: a month from then.
    QCOMPARE(RechargeCancelledFee(first, QDate(2026, 5, 1)), QStringLiteral("20260002"));
    auto list = [] {
        QStringList out;
        auto q = xProcCall(QStringLiteral("PR_PREDPIS_ALL"), {Null, 0, Null, QDate(2026, 5, 2)}, {}, true);
        while (q->Fetch())
            out << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(q->GetText(QStringLiteral("VS")), q->GetText(QStringLiteral("Platce")),
                            q->GetCurrency(QStringLiteral("Castka")).toText(0, false), q->GetText(QStringLiteral("Stav_Text")),
                            q->GetText(QStringLiteral("Clenove")));
        return out;
    };
    QCOMPARE(list(), (QStringList{QStringLiteral("20260001 Jana Nováková 1200 stornováno předepsáno znovu: VS 20260002 (Novák Tomáš, Nováková Lucie)"),
                                  QStringLiteral("20260002 Jana Nováková 1200 nezaplaceno Novák Tomáš, Nováková Lucie")}));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where VS = '20260002' and Splatnost = '2026-05-31'")), qint64(1));
    ExpectRefusal([&] { RechargeCancelledFee(first, QDate(2026, 5, 2)); }, QStringLiteral("Členové předpisu už byli předepsáni znovu (VS 20260002)."));
    QCOMPARE(PlanFeeRun(period).receivables.size(), size_t(0));

    // Deleted before it was sent, the new one gives the members back.
    xProcCall(QStringLiteral("PR_PREDPIS_DEL"), {QueryInt(QStringLiteral("select ID from PR_PREDPIS where VS = '20260002'"))});
    QCOMPARE(list(), (QStringList{QStringLiteral("20260001 Jana Nováková 1200 stornováno Novák Tomáš, Nováková Lucie")}));
    QCOMPARE(RechargeCancelledFee(first, QDate(2026, 3, 1)), QStringLiteral("20260003"));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where VS = '20260003' and Splatnost = '2026-03-31'")), qint64(1));
}

// A receivable already sent is corrected item by item with a reason: the
// amount follows, the reason stays in its history and the next letter lists
// it; corrected below what was paid, it is overpaid (a credit).
void TestFees::aSentReceivableIsCorrectedWithAReason()
{
    const qint64 a = newMember(QStringLiteral("Adamec"), QStringLiteral("Aleš"), QDate(1990, 1, 1));
    xSQLOpen(QStringLiteral("update OD_Oficiality set Nazev = 'Oddíl', Cislo_Uctu = '2000123456', Kod_Banka = '2010'"), false);
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period));
    const qint64 id = QueryInt(QStringLiteral("select ID from PR_PREDPIS where VS = '20260001'"));
    xSQLOpen(QStringLiteral("update PR_PREDPIS set Odeslano = '2026-01-20 10:00' where ID = %1").arg(id), false);

    const struct
    {
        qint64 member;
        qint64 amount;
        const char* reason;
        const char* refusal;
    } refused[] = {{a, 800, " ", "Zadejte důvod opravy."},
                   {a, 1200, "beze změny", "Částka se opravou nemění."},
                   {a, -1, "záporná", "Částka položky musí být od 0 do 10 000 000 Kč."},
                   {a + 1000, 800, "cizí člen", "Člen na předpisu není."}};
    for (const auto& r : refused)
        ExpectRefusal([&] { CorrectFeeItem(id, r.member, kc(r.amount), QString::fromUtf8(r.reason), QDate(2026, 2, 1)); },
                      QString::fromUtf8(r.refusal));

    CorrectFeeItem(id, a, kc(800), QStringLiteral("student od ledna"), QDate(2026, 2, 1));
    QCOMPARE(receivables()[QStringLiteral("20260001")], QStringLiteral("Adamec Aleš 800 nezaplaceno"));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_HISTORIE where Tabulka = 'PR_OPRAVA' and Klic = 'PR_PREDPIS:%1'"
                                     " and Zmeny containing 'student od ledna'").arg(id)),
             qint64(1));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from OD_HISTORIE where Tabulka = 'PR_PREDPIS' and ID_Zaznam = %1 and Operace = 'U'"
                                     " and Zmeny containing '800'").arg(id)),
             qint64(1));
    const QList<TFeeRequest> letter = LoadFeeRequests({id}, LoadFeePayee(), TFeeNotice::Reminder1);
    QCOMPARE(letter.size(), 1);
    QCOMPARE(letter[0].left, kc(800));
    QCOMPARE(letter[0].items.size(), 2);
    QCOMPARE(letter[0].items[1].member, QStringLiteral("Oprava: Adamec Aleš"));
    QCOMPARE(letter[0].items[1].rule, QStringLiteral("1. 2. 2026 z 1 200,00 Kč na 800,00 Kč: student od ledna"));

    // A member missing on it is added with the amount and the reason; one
    // charged in the period already, or nothing to charge, is refused.
    const qint64 b = newMember(QStringLiteral("Adamcová"), QStringLiteral("Bára"), QDate(2012, 1, 1));
    ExpectRefusal([&] { AddFeeItem(id, a, kc(300), QStringLiteral("znovu"), QDate(2026, 2, 2)); },
                  QStringLiteral("Člen už má příspěvek tohoto období předepsaný."));
    ExpectRefusal([&] { AddFeeItem(id, b, Money(), QStringLiteral("nic"), QDate(2026, 2, 2)); },
                  QStringLiteral("Částka přidaného člena musí být víc než 0 a nejvýš 10 000 000 Kč."));
    AddFeeItem(id, b, kc(400), QStringLiteral("přihlášena dodatečně"), QDate(2026, 2, 2));
    QCOMPARE(receivables()[QStringLiteral("20260001")], QStringLiteral("Adamec Aleš 1200 nezaplaceno"));
    const QList<TFeeRequest> added = LoadFeeRequests({id}, LoadFeePayee(), TFeeNotice::Reminder1);
    QCOMPARE(added[0].items.size(), 4); // both members, both corrections
    QCOMPARE(added[0].items[1].member, QStringLiteral("Adamcová Bára"));
    QCOMPARE(added[0].items[3].rule, QStringLiteral("2. 2. 2026 z 0,00 Kč na 400,00 Kč: přihlášena dodatečně"));
    QCOMPARE(PlanFeeRun(period).receivables.size(), size_t(0)); // charged in the period now
    CorrectFeeItem(id, b, Money(), QStringLiteral("omyl"), QDate(2026, 2, 3));

    // Paid 800, then corrected to nothing: 800 is the payer's credit.
    xProcCall(QStringLiteral("PR_PLATBA_INS"), {id, QDate(2026, 2, 5), QVariant::fromValue(kc(800)), QStringLiteral("B"), Null}, {}, true);
    CorrectFeeItem(id, a, Money(), QStringLiteral("osvobozen výborem"), QDate(2026, 3, 1));
    QCOMPARE(QueryInt(QStringLiteral("select Preplatek from PR_PREPLATKY where VS = '20260001'")), qint64(800));
    xProcCall(QStringLiteral("PR_PREDPIS_STORNO"), {QueryInt(QStringLiteral("select ID from PR_PREDPIS_NEW(%1, 'Jiný', null, null, null, null, '2026-03-01', null)").arg(period)),
                                                    QStringLiteral("zkouška")});
    ExpectRefusal([&] { CorrectFeeItem(QueryInt(QStringLiteral("select ID from PR_PREDPIS where Storno = 1")), a, kc(1), QStringLiteral("x"), QDate(2026, 3, 2)); },
                  QStringLiteral("Předpis je stornován; opravit jej nelze."));
}

void TestFees::refusals()
{
    newMember(QStringLiteral("Adamec"), QStringLiteral("Aleš"), QDate(1990, 1, 1));
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    ExpectRefusal([] { xProcCall(QStringLiteral("PR_OBDOBI_EDIT"), {Null, QStringLiteral("Druhé pololetí"), QDate(2026, 7, 1), QDate(2026, 12, 31), Null, Null, 100, 0, Null}); },
                  QStringLiteral("Období se překrývá s obdobím \"Příspěvky 2026\"."));
    ExpectRefusal([] { xProcCall(QStringLiteral("PR_OBDOBI_EDIT"), {Null, QStringLiteral("X"), QDate(2027, 7, 1), QDate(2027, 1, 31), Null, Null, 100, 0, Null}); },
                  QStringLiteral("Konec období je před jeho začátkem."));
    // A schedule without items: the run says so and stores nothing.
    auto q = xProcCall(QStringLiteral("PR_OBDOBI_EDIT"), {Null, QStringLiteral("Příspěvky 2027"), QDate(2027, 1, 1), QDate(2027, 12, 31), Null, Null, 100, 0, Null}, {}, true);
    q->Fetch();
    const qint64 empty = q->GetInteger(QStringLiteral("ID_Obdobi"));
    q.reset();
    ExpectRefusal([&] { PlanFeeRun(empty); }, QStringLiteral("Sazebník období nemá žádnou sazbu; zadejte nejprve sazby příspěvků."));
    // A refusal in the middle of a run stores nothing of it.
    xSQLOpen(QStringLiteral("update or insert into OD_Nastaveni (ID, Hodnota) values ('PR_VS_Format', 'X{CCCC}') matching (ID)"), false);
    ExpectRefusal([&] { StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period)); }, QStringLiteral("Variabilní symbol smí mít nejvýš 10 číslic a nic jiného; upravte jeho formát v nastavení."));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS")), qint64(0));
    // The symbols' edge cases say what to do in Czech, never the engine's error:
    // a format that would start with 0 ("01" and "1" are one number to a bank),
    // and a counter grown past ten digits.
    const struct
    {
        const char* format;
        int counter;
        const char* refusal;
    } formats[] = {{"0{RR}{CCC}", 0, "Formát variabilního symbolu nesmí začínat nulou (banka nulu na začátku nepřenáší a symboly \"01\" a \"1\" by byly pro ni stejné); upravte jeho formát v nastavení."},
                   {"{CCCC}", 0, "Formát variabilního symbolu nesmí začínat nulou (banka nulu na začátku nepřenáší a symboly \"01\" a \"1\" by byly pro ni stejné); upravte jeho formát v nastavení."},
                   {"2026{CCCCCC}", 999999, "Počítadlo variabilních symbolů přeteklo (20261000000 má víc než 10 číslic); v nastavení zkraťte předponu formátu nebo začněte nový rok."}};
    for (const auto& f : formats) {
        xSQLOpen(QStringLiteral("update or insert into OD_Nastaveni (ID, Hodnota) values ('PR_VS_Format', '%1') matching (ID)").arg(QString::fromLatin1(f.format)), false);
        xSQLOpen(QStringLiteral("update or insert into PR_CITAC (Prefix, Posledni) values ('2026', %1) matching (Prefix)").arg(f.counter), false);
        ExpectRefusal([&] { StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period)); }, QString::fromUtf8(f.refusal));
    }
    xSQLOpen(QStringLiteral("update or insert into OD_Nastaveni (ID, Hodnota) values ('PR_VS_Format', '{C}') matching (ID)"), false);
    QCOMPARE(StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period)).symbols, QStringList{QStringLiteral("1")});
    ExpectRefusal([&] { xProcCall(QStringLiteral("PR_SAZBA_EDIT"), {Null, period, Null, 20, 10, QVariant::fromValue(kc(5)), Null}); },
                  QStringLiteral("Věk \"do\" je menší než věk \"od\"."));
}

// The list's filters: a category of any member charged, a family (or none).
namespace {

// A person as a record stored before the days of membership were kept:
// "Clenstvi" held the day the record was made, of which only the year counted.
qint64 storedBefore(const QString& surname, const QString& clenstvi, bool member)
{
    const qint64 id = QueryInt(QStringLiteral("select gen_id(GEN_CL_CLEN_ID, 1) from rdb$database"));
    xSQLOpen(QStringLiteral("insert into CL_CLEN (ID, Prijmeni, Jmeno, Narozen, Clen, Clenstvi) values (%1, %2, 'Jan', '1980-05-01', %3, '%4')")
                 .arg(id)
                 .arg(SqlQuoted(surname))
                 .arg(member ? 1 : 0)
                 .arg(clenstvi),
             false);
    return id;
}

QStringList membersOn(const QDate& day, int state)
{
    QStringList names;
    auto q = xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, Null, 0, 99, state, day}, QStringLiteral("order by Prijmeni"), true);
    while (q->Fetch())
        names << q->GetText(QStringLiteral("Prijmeni"));
    return names;
}

QStringList skippedOf(const TFeePlan& plan)
{
    QStringList out;
    for (const TFeeSkip& s : plan.skipped)
        out << s.name + QStringLiteral(": ") + s.reason;
    return out;
}

} // namespace

void TestFees::datesOfMembershipInTheRegister()
{
    // Entered in August with only the year kept: a member since 1 January.
    const qint64 entered = storedBefore(QStringLiteral("Anděl"), QStringLiteral("2026-08-20"), true);
    // "Člen" cleared without a day: an end on an unknown day.
    const qint64 cleared = storedBefore(QStringLiteral("Bílý"), QStringLiteral("2019-03-03"), false);
    // Entered ahead of joining on 1 September.
    const qint64 ahead = storedBefore(QStringLiteral("Cibulka"), QStringLiteral("2020-01-01"), true);
    xSQLOpen(QStringLiteral("update CL_CLEN set Clen_Od = '2026-09-01' where ID = ") + SqlLiteral(ahead), false);
    // Leaving on 30 April.
    const qint64 leaving = storedBefore(QStringLiteral("Dušek"), QStringLiteral("2020-01-01"), true);
    xProcCall(QStringLiteral("CL_Clen_KONEC_EDIT"), {leaving, QDate(2026, 4, 30), QStringLiteral(" odhlášení ")});

    auto detail = [](qint64 id) {
        auto q = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {id}, {}, true);
        q->Fetch();
        return q->GetValue(QStringLiteral("Clen_Od")).toDate().toString(Qt::ISODate) + QLatin1Char('|')
               + q->GetValue(QStringLiteral("Clen_Do")).toDate().toString(Qt::ISODate) + QLatin1Char('|') + q->GetText(QStringLiteral("Konec_Duvod"));
    };
    QCOMPARE(detail(entered), QStringLiteral("2026-01-01||"));
    QCOMPARE(detail(cleared), QStringLiteral("2019-01-01||neuvedeno"));
    QCOMPARE(detail(ahead), QStringLiteral("2026-09-01||"));
    QCOMPARE(detail(leaving), QStringLiteral("2020-01-01|2026-04-30|odhlášení"));

    // The list's state and the count of members follow the day asked for.
    QCOMPARE(membersOn(QDate(2026, 3, 1), 1), (QStringList{QStringLiteral("Anděl"), QStringLiteral("Dušek")}));
    QCOMPARE(membersOn(QDate(2026, 4, 30), 1), (QStringList{QStringLiteral("Anděl"), QStringLiteral("Dušek")}));
    QCOMPARE(membersOn(QDate(2026, 10, 1), 1), (QStringList{QStringLiteral("Anděl"), QStringLiteral("Cibulka")}));
    QCOMPARE(membersOn(QDate(2026, 10, 1), 0), (QStringList{QStringLiteral("Bílý"), QStringLiteral("Dušek")}));
    QCOMPARE(QueryInt(QStringLiteral("select CELKEM from CL_Clen_Kategorie_SUM('2026-03-01')")), qint64(2));
    QCOMPARE(QueryInt(QStringLiteral("select CELKEM from CL_Clen_Kategorie_SUM('2025-12-31')")), qint64(1));

    // An end before the beginning is refused, the stored end stays.
    QString error;
    try {
        xProcCall(QStringLiteral("CL_Clen_KONEC_EDIT"), {leaving, QDate(2019, 12, 31), QString()});
    } catch (const TTalbreckDBException& e) {
        error = e.Description();
    }
    QCOMPARE(error, QStringLiteral("Konec členství (31. 12. 2019) je před jeho začátkem (1. 1. 2020)."));
    QCOMPARE(detail(leaving), QStringLiteral("2020-01-01|2026-04-30|odhlášení"));

    // The run of 15 March: joiners after 30 June pay half, leavers nothing.
    auto q = xProcCall(QStringLiteral("PR_OBDOBI_EDIT"), {Null, QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31),
                                                         QDate(2026, 3, 31), QDate(2026, 6, 30), 50, 0, Null, 2},
                       {}, true);
    q->Fetch();
    const qint64 period = q->GetInteger(QStringLiteral("ID_Obdobi"));
    q.reset();
    xProcCall(QStringLiteral("PR_SAZBA_EDIT"), {Null, period, Null, Null, Null, QVariant::fromValue(kc(1200)), QStringLiteral("Dospělí")});
    const TFeePlan march = PlanFeeRun(period, QDate(2026, 3, 15));
    QCOMPARE(shown(march), QStringList{QStringLiteral("Anděl Jan: Anděl Jan 1200")}); // the whole fee: a member since January
    QCOMPARE(skippedOf(march), (QStringList{QStringLiteral("Bílý Jan: není členem"),
                                            QStringLiteral("Cibulka Jan: ještě není členem (od 1. 9. 2026)"),
                                            QStringLiteral("Dušek Jan: členství končí 30. 4. 2026 (v období se neplatí)")}));
    StoreFeeRun(period, QDate(2026, 3, 15), QDate(), march);
    // The run of 2 September charges the one who has joined since, with the joiners' half.
    const TFeePlan september = PlanFeeRun(period, QDate(2026, 9, 2));
    QCOMPARE(shown(september), QStringList{QStringLiteral("Cibulka Jan: Cibulka Jan 600")});
    QCOMPARE(september.alreadyCharged, 1);
}

void TestFees::aParentContactIsRecognised()
{
    const qint64 father = newMember(QStringLiteral("Svoboda"), QStringLiteral("Petr"), QDate(1978, 2, 3));
    xProcCall(QStringLiteral("CL_Clen_Kontakt_EDIT"), {father, Null, Null, QStringLiteral("777 123 456"), QStringLiteral("petr@example.cz")});
    const qint64 son = newMember(QStringLiteral("Svoboda"), QStringLiteral("Tomáš"), QDate(2013, 1, 1));
    const qint64 daughter = newMember(QStringLiteral("Svobodová"), QStringLiteral("Ema"), QDate(2016, 1, 1));
    const qint64 other = newMember(QStringLiteral("Svobodová"), QStringLiteral("Lída"), QDate(2015, 1, 1));
    const qint64 kind = QueryInt(QStringLiteral("select min(ID) from CL_RODIC_TYP"));
    auto parent = [kind](qint64 child, const QString& name, const QString& phone, const QString& mail) {
        auto q = xProcCall(QStringLiteral("CL_RODIC_NEW"), {child, name, phone, mail, kind, QString(), 1}, {}, true);
        q->Fetch();
        return q->GetInteger(QStringLiteral("ID"));
    };
    // The name in the other order and other letters' case, the same e-mail;
    // the name as in the register with the phone written without spaces.
    const qint64 bySon = parent(son, QStringLiteral(" petr  SVOBODA "), QString(), QStringLiteral("Petr@Example.cz"));
    parent(daughter, QStringLiteral("Svoboda Petr"), QStringLiteral("777123456"), QString());
    // A namesake with another address is someone else.
    parent(other, QStringLiteral("Petr Svoboda"), QString(), QStringLiteral("jiny@example.cz"));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_RODIC where ID_Clen_Rodic = ") + SqlLiteral(father)), qint64(2));
    auto rows = xProcCall(QStringLiteral("CL_RODIC_ALL"), {son, Null}, {}, true);
    QVERIFY(rows->Fetch());
    QCOMPARE(rows->GetText(QStringLiteral("Clen_Rodic")), QStringLiteral("Svoboda Petr"));
    rows.reset();
    // A person is never recognised as its own parent.
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_RODIC_CLEN('Petr Svoboda', null, 'petr@example.cz', %1)").arg(father)), qint64(0));

    // A contact stored before the link was kept is recognised by the run.
    xSQLOpen(QStringLiteral("alter trigger CL_RODIC_BIU1 inactive"), false);
    xSQLOpen(QStringLiteral("update CL_RODIC set ID_Clen_Rodic = null where ID = ") + SqlLiteral(bySon), false);
    xSQLOpen(QStringLiteral("alter trigger CL_RODIC_BIU1 active"), false);
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_RODIC where ID_Clen_Rodic = ") + SqlLiteral(father)), qint64(1));

    // One payer: the father's own fee and his children's on one receivable,
    // one variable symbol; the namesake's child pays on another.
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    const TFeePlan plan = PlanFeeRun(period, QDate(2026, 1, 15));
    QCOMPARE(shown(plan), (QStringList{QStringLiteral("Svoboda Petr: Svoboda Petr 1200, Svoboda Tomáš 800, Svobodová Ema 400"),
                                       QStringLiteral("Petr Svoboda: Svobodová Lída 800")}));
    const TFeeRunResult result = StoreFeeRun(period, QDate(2026, 1, 15), QDate(), plan);
    QCOMPARE(result.receivables, 2);
    QCOMPARE(QueryInt(QStringLiteral("select ID_Clen from PR_PREDPIS where Platce = 'Svoboda Petr'")), father);
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where Email = 'petr@example.cz'")), qint64(1));
}

void TestFees::listFilters()
{
    const qint64 adult = newMember(QStringLiteral("Adamec"), QStringLiteral("Aleš"), QDate(1990, 1, 1));
    const qint64 kid = newMember(QStringLiteral("Bureš"), QStringLiteral("Bob"), QDate(2015, 1, 1));
    xSQLOpen(QStringLiteral("update CL_CLEN set ID_Kategorie = 'zactvo' where ID = %1").arg(kid), false);
    xSQLOpen(QStringLiteral("update CL_CLEN set ID_Kategorie = 'vedouci' where ID = %1").arg(adult), false);
    auto q = xProcCall(QStringLiteral("PR_RODINA_NEW"), {QStringLiteral("Rodina Burešových"), QStringLiteral("bures@example.cz")}, {}, true);
    q->Fetch();
    const qint64 family = q->GetInteger(QStringLiteral("ID"));
    q.reset();
    xProcCall(QStringLiteral("PR_CLEN_EDIT"), {kid, 0, Null, Null, family});
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period));
    const struct
    {
        QVariant category, family;
        QStringList payers;
    } cases[] = {
        {Null, Null, {QStringLiteral("Adamec Aleš"), QStringLiteral("Rodina Burešových")}},
        {QStringLiteral("zactvo"), Null, {QStringLiteral("Rodina Burešových")}},
        {QStringLiteral("vedouci"), Null, {QStringLiteral("Adamec Aleš")}},
        {QStringLiteral("dorost"), Null, {}},
        {Null, family, {QStringLiteral("Rodina Burešových")}},
        {Null, 0, {QStringLiteral("Adamec Aleš")}},
    };
    for (const auto& c : cases) {
        QStringList payers;
        auto r = xProcCall(QStringLiteral("PR_PREDPIS_ALL"), {Null, Null, Null, QDate(2026, 2, 1), c.category, c.family}, {}, true);
        while (r->Fetch())
            payers << r->GetText(QStringLiteral("Platce"));
        QCOMPARE(payers, c.payers);
    }
    // The family's payer gets its address.
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where Email = 'bures@example.cz'")), qint64(1));
}

// No request without the club's account; a server that is down fails every
// message, and nothing is marked sent.
void TestFees::requestsNeedTheAccountAndAServer()
{
    newMember(QStringLiteral("Adamec"), QStringLiteral("Aleš"), QDate(1990, 1, 1));
    xSQLOpen(QStringLiteral("update CL_CLEN set Mail = 'ales@example.cz'"), false);
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period));
    ExpectRefusal([] { LoadFeePayee(); }, QStringLiteral("Profil organizace (Nástroje – Oficiality) nemá platný bankovní účet. Výzva k platbě bez něj nemůže nést číslo účtu ani QR kód; zadejte účet v profilu."));

    xSQLOpen(QStringLiteral("update OD_Oficiality set Nazev = 'Oddíl', Cislo_Uctu = '2000123456', Kod_Banka = '2010'"), false);
    const TFeePayee payee = LoadFeePayee();
    QCOMPARE(payee.iban, QStringLiteral("CZ7820100000002000123456"));
    // After the due date (a reminder) the code carries no date to pay by.
    Clock::setFixed(QDateTime(QDate(2026, 4, 10), QTime(9, 0)));
    const QList<TFeeRequest> late = LoadFeeRequests(FeeNoticeCandidates(TFeeNotice::Reminder1, period, QDate(2026, 4, 10)), payee);
    QCOMPARE(late.size(), 1);
    QVERIFY2(!late[0].spd.contains(QStringLiteral("*DT:")), qPrintable(late[0].spd));
    Clock::setFixed(QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
    const QList<TFeeRequest> requests = LoadFeeRequests(FeeNoticeCandidates(TFeeNotice::Request, period, QDate(2026, 2, 1)), payee);
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests[0].spd, QStringLiteral("SPD*1.0*ACC:CZ7820100000002000123456*AM:1200.00*CC:CZK*DT:20260331*X-VS:20260001"
                                             "*MSG:CLENSKY PRISPEVEK 2026 ADAMEC ALES*RN:Oddil"));
    // Without the server's settings nothing is tried.
    ExpectRefusal([&] { SendFeeNotices(TFeeNotice::Request, requests, payee, LoadFeeMailTemplate(TFeeNotice::Request)); },
                  QStringLiteral("E-mail nelze odeslat: Není zadán server odchozí pošty (SMTP). Doplňte jej v Nástroje – Obecné nastavení, stránka E-mail."));
    TMailSettings mail;
    mail.server = QStringLiteral("127.0.0.1");
    mail.port = 9; // nobody listens
    mail.security = TMailSecurity::None;
    mail.senderAddress = QStringLiteral("pokladnik@example.cz");
    mail.Save();
    const TFeeSendSummary summary = SendFeeNotices(TFeeNotice::Request, requests, payee, LoadFeeMailTemplate(TFeeNotice::Request));
    QCOMPARE(summary.sent, 0);
    QCOMPARE(summary.refused, 1);
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where Odeslano is not null")), qint64(0));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_ODESLANI where Odeslano = 0 and Vysledek containing 'nelze kontaktovat'")), qint64(1));
}

namespace {

// Three adults with addresses charged in 2026, the club's account, and the
// mail settings pointing at `server`.
QList<TFeeRequest> threeRequests(const TSmtpServer& server, TFeePayee& payee)
{
    for (const char* name : {"Adamec", "Bureš", "Cibulka"}) {
        const qint64 id = newMember(QString::fromUtf8(name), QStringLiteral("Jan"), QDate(1990, 1, 1));
        xSQLOpen(QStringLiteral("update CL_CLEN set Mail = %1 where ID = %2")
                     .arg(SqlQuoted(QString::fromUtf8(name).toLower().replace(QStringLiteral("š"), QStringLiteral("s")) + QStringLiteral("@example.cz")))
                     .arg(id),
                 false);
    }
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period));
    xSQLOpen(QStringLiteral("update OD_Oficiality set Nazev = 'Oddíl', Cislo_Uctu = '2000123456', Kod_Banka = '2010'"), false);
    payee = LoadFeePayee();
    TMailSettings mail;
    mail.server = QStringLiteral("127.0.0.1");
    mail.port = server.port;
    mail.security = TMailSecurity::None;
    mail.senderAddress = QStringLiteral("pokladnik@example.cz");
    mail.Save();
    return LoadFeeRequests(FeeNoticeCandidates(TFeeNotice::Request, period, QDate(2026, 2, 1)), payee);
}

QStringList recipients(const QString& folder)
{
    QStringList out;
    for (const QJsonObject& m : ReceivedMail(folder))
        out << m.value(QStringLiteral("rcpt_tos")).toArray().first().toString();
    return out;
}

} // namespace

// Each message's result is stored as soon as the server has taken it: a
// batch stopped after the first message, or one whose result the database
// cannot store, leaves a true record, and sending on reaches only those
// that got nothing.
void TestFees::eachResultIsKeptAsItComes()
{
    QTemporaryDir folder;
    TSmtpServer server;
    QString error;
    QVERIFY2(server.Start(folder.path(), {}, &error), qPrintable(error));
    TFeePayee payee;
    const QList<TFeeRequest> requests = threeRequests(server, payee);
    QCOMPARE(requests.size(), 3);
    const TFeeMailTemplate t = LoadFeeMailTemplate(TFeeNotice::Request);

    // Stopped after the first: it is recorded at once, the others wait.
    TFeeSendSummary summary = SendFeeNotices(TFeeNotice::Request, requests, payee, t, [](int, const TSendResult&) { return false; });
    QCOMPARE(summary.sent, 1);
    QCOMPARE(summary.stopped, 2);
    QVERIFY(summary.Text().contains(QStringLiteral("Přerušeno před odesláním: 2")));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where Odeslano is not null")), qint64(1));
    const QList<qint64> rest = FeeNoticeCandidates(TFeeNotice::Request, 0, QDate(2026, 2, 1));
    QCOMPARE(rest, (QList<qint64>{requests[1].id, requests[2].id}));

    // Resumed: the other two, each once.
    const QList<TFeeRequest> resumed = LoadFeeRequests(rest, payee);
    summary = SendFeeNotices(TFeeNotice::Request, resumed, payee, t);
    QCOMPARE(summary.sent, 2);
    QCOMPARE(recipients(folder.path()), (QStringList{QStringLiteral("adamec@example.cz"), QStringLiteral("bures@example.cz"),
                                                      QStringLiteral("cibulka@example.cz")}));
    QCOMPARE(FeeNoticeCandidates(TFeeNotice::Request, 0, QDate(2026, 2, 1)), QList<qint64>{});

    // A result the database cannot store stops the batch: here the second
    // receivable vanishes while the first message is out (another window
    // deleted it); its message goes, its record fails, the third waits.
    xSQLOpen(QStringLiteral("update PR_PREDPIS set Odeslano = null"), false);
    xSQLOpen(QStringLiteral("delete from PR_ODESLANI"), false);
    summary = SendFeeNotices(TFeeNotice::Request, requests, payee, t, [&](int index, const TSendResult&) {
        if (index == 0)
            xProcCall(QStringLiteral("PR_PREDPIS_DEL"), {requests[1].id});
        return true;
    });
    QCOMPARE(summary.sent, 2); // the second went out before the database refused its record
    QVERIFY2(summary.unrecorded.contains(QStringLiteral("VS ") + requests[1].vs), qPrintable(summary.unrecorded));
    QVERIFY(summary.Text().contains(QStringLiteral("Odesílání bylo zastaveno")));
    QCOMPARE(ReceivedMail(folder.path()).size(), 5); // not the third again
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_ODESLANI")), qint64(1));
}

// Whatever writes the record, a stage goes to a receivable once; the
// treasurer's "again" is the only way to send it twice, and the first time
// stays the stage's time.
void TestFees::aStageIsHandedOverOnce()
{
    newMember(QStringLiteral("Adamec"), QStringLiteral("Aleš"), QDate(1990, 1, 1));
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period));
    const qint64 id = QueryInt(QStringLiteral("select ID from PR_PREDPIS"));
    auto record = [id](int kind, int sent, int again, const char* when) {
        xSQLOpen(QStringLiteral("insert into PR_ODESLANI (ID_Predpis, Druh, Cas, Adresa, Odeslano, Vysledek, Znovu)"
                                " values (%1, %2, '%3', 'a@example.cz', %4, 'x', %5)")
                     .arg(id)
                     .arg(kind)
                     .arg(QString::fromLatin1(when))
                     .arg(sent)
                     .arg(again),
                 false);
    };
    record(0, 0, 0, "2026-01-20 10:00"); // a failure is no handing over
    record(0, 1, 0, "2026-01-20 11:00");
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where Odeslano = '2026-01-20 11:00'")), qint64(1));
    QVERIFY_REFUSED(QStringLiteral("Předpisu VS 20260001 už byla tato zpráva předána (20. 1. 2026); znovu ji lze poslat jen volbou „Odeslat znovu“."), record(0, 1, 0, "2026-01-21 09:00"));
    QVERIFY_REFUSED(QStringLiteral("Předpisu VS 20260001 už byla tato zpráva předána (20. 1. 2026); znovu ji lze poslat jen volbou „Odeslat znovu“."), MarkFeeNoticePrinted(TFeeNotice::Request, {id}));
    record(0, 0, 0, "2026-01-21 09:00"); // failures may repeat
    record(0, 1, 1, "2026-01-22 09:00");
    MarkFeeNoticePrinted(TFeeNotice::Request, {id}, true);
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where Odeslano = '2026-01-20 11:00'")), qint64(1));
    // The stages are apart: the first reminder is still free, then it too is once.
    record(1, 1, 0, "2026-04-02 09:00");
    QVERIFY_REFUSED(QStringLiteral("Předpisu VS 20260001 už byla tato zpráva předána (2. 4. 2026); znovu ji lze poslat jen volbou „Odeslat znovu“."), record(1, 1, 0, "2026-04-03 09:00"));
    QCOMPARE(FeeNoticeCandidates(TFeeNotice::Reminder1, period, QDate(2026, 5, 1)), QList<qint64>{});
    QCOMPARE(FeeNoticeCandidates(TFeeNotice::Reminder1, period, QDate(2026, 5, 1), true), QList<qint64>{id});
    QCOMPARE(FeeNoticeCandidates(TFeeNotice::Reminder2, period, QDate(2026, 5, 1)), QList<qint64>{id});
}

// "Platba přijata": to the receivables paid in full, by hand or by an
// import, once; from its own template with what was paid.
void TestFees::confirmationOfThePayment()
{
    QTemporaryDir folder;
    TSmtpServer server;
    QString error;
    QVERIFY2(server.Start(folder.path(), {}, &error), qPrintable(error));
    TFeePayee payee;
    const QList<TFeeRequest> requests = threeRequests(server, payee);
    const QDate today(2026, 2, 10);
    QCOMPARE(FeeNoticeCandidates(TFeeNotice::Receipt, 0, today), QList<qint64>{});
    xProcCall(QStringLiteral("PR_PLATBA_INS"), {requests[0].id, QDate(2026, 2, 1), QVariant::fromValue(kc(1200)), QStringLiteral("B"), Null}, {}, true);
    xProcCall(QStringLiteral("PR_PLATBA_INS"), {requests[1].id, QDate(2026, 2, 1), QVariant::fromValue(kc(600)), QStringLiteral("H"), Null}, {}, true);
    const QList<qint64> paid = FeeNoticeCandidates(TFeeNotice::Receipt, 0, today);
    QCOMPARE(paid, QList<qint64>{requests[0].id}); // the half-paid one waits
    const QList<TFeeRequest> receipts = LoadFeeRequests(paid, payee, TFeeNotice::Receipt);
    QCOMPARE(receipts.size(), 1);
    QVERIFY(receipts[0].qr.isNull());
    QCOMPARE(LoadFeeRequests(paid, payee).size(), 0); // nothing to ask of a paid one
    const TFeeSendSummary summary = SendFeeNotices(TFeeNotice::Receipt, receipts, payee, LoadFeeMailTemplate(TFeeNotice::Receipt));
    QCOMPARE(summary.sent, 1);
    const QList<QJsonObject> mail = ReceivedMail(folder.path());
    QCOMPARE(mail.size(), 1);
    QVERIFY(mail[0][QStringLiteral("headers")].toObject()[QStringLiteral("Subject")].toString().contains(QStringLiteral("platba přijata")));
    QString body;
    for (const QJsonValue& part : mail[0][QStringLiteral("parts")].toArray())
        if (part.toObject()[QStringLiteral("type")].toString() == QLatin1String("text/plain"))
            body = part.toObject()[QStringLiteral("text")].toString();
    QVERIFY2(body.contains(QStringLiteral("jsme přijali (celkem ") + MoneyToText(kc(1200), true)), qPrintable(body));
    QCOMPARE(FeeNoticeCandidates(TFeeNotice::Receipt, 0, today), QList<qint64>{});
}

// A capped family: every child stays on the receivable with a share of the
// cut, and each child's fee account shows the child's share of the
// family's payment, not the whole of it.
void TestFees::eachMemberKeepsAShare()
{
    QList<qint64> kids;
    for (const auto& [name, year] : {std::pair{"Tomáš", 2012}, std::pair{"Lucie", 2014}, std::pair{"Ema", 2016}}) {
        kids << newMember(QStringLiteral("Novák"), QString::fromUtf8(name), QDate(year, 1, 1));
        newParent(kids.last(), QStringLiteral("Jana Nováková"), QStringLiteral("jana@example.cz"));
    }
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    xSQLOpen(QStringLiteral("update PR_OBDOBI set Sleva = 0, Strop = 2000 where ID = %1").arg(period), false);
    StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_POLOZKA where Pravidlo containing 'sleva – strop rodiny 2 000 Kč: 13'")), qint64(3));
    QCOMPARE(QueryInt(QStringLiteral("select Castka from PR_PREDPIS")), qint64(2000));
    const qint64 receivable = QueryInt(QStringLiteral("select ID from PR_PREDPIS"));
    xProcCall(QStringLiteral("PR_PLATBA_INS"), {receivable, QDate(2026, 2, 1), QVariant::fromValue(kc(2000)), QStringLiteral("B"), Null}, {}, true);
    const qint64 expected[] = {666, 667, 667}; // the crown left by rounding off the eldest
    for (int i = 0; i < kids.size(); ++i) {
        QCOMPARE(QueryInt(QStringLiteral("select Castka from PR_POLOZKA where ID_Clen = %1").arg(kids[i])), expected[i]);
        auto q = xSQLOpen(QStringLiteral("select Popis, Zaplaceno, Zustatek from PR_UCET_CLENA(%1) where Zaplaceno > 0").arg(kids[i]), true);
        QVERIFY(q->Fetch());
        QCOMPARE(q->GetCurrency(QStringLiteral("Zaplaceno")), kc(expected[i]));
        QCOMPARE(q->GetCurrency(QStringLiteral("Zustatek")), Money()); // paid, no overpayment
        QVERIFY(q->GetText(QStringLiteral("Popis")).contains(QStringLiteral("podíl z 2000")));
    }
}

// A camp charged to the members chosen: grouped by payer as the run groups
// them, every member chosen charged whatever the membership fees say, the
// symbols from the same counter, and the letter and payment code naming the
// camp, not a membership fee. A second step charges only the newly chosen.
void TestFees::aOneOffChargeForChosenMembers()
{
    const qint64 dad = newMember(QStringLiteral("Novák"), QStringLiteral("Jan"), QDate(1980, 1, 1));
    const qint64 son = newMember(QStringLiteral("Novák"), QStringLiteral("Tomáš"), QDate(2014, 1, 1));
    const qint64 daughter = newMember(QStringLiteral("Nováková"), QStringLiteral("Lucie"), QDate(2016, 1, 1));
    newParent(son, QStringLiteral("Jana Nováková"), QStringLiteral("jana@example.cz"));
    newParent(daughter, QStringLiteral("Jana Nováková"), QStringLiteral("jana@example.cz"));
    const qint64 honorary = newMember(QStringLiteral("Čestný"), QStringLiteral("Karel"), QDate(1950, 1, 1));
    xProcCall(QStringLiteral("PR_CLEN_EDIT"), {honorary, 1, QStringLiteral("čestný člen"), Null, Null});
    const qint64 guest = newMember(QStringLiteral("Host"), QStringLiteral("Petr"), QDate(2013, 1, 1), false);
    xSQLOpen(QStringLiteral("update OD_Oficiality set Nazev = 'Oddíl', Cislo_Uctu = '2000123456', Kod_Banka = '2010'"), false);
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    QCOMPARE(StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period)).symbols.size(), 2); // Jan; Jana for both (Karel exempt)

    qint64 camp = 0;
    TFeeRunResult result = StoreOneOffCharge(camp, QStringLiteral("Letní tábor 2026"), QDate(2026, 5, 1), QDate(2026, 6, 15), kc(2500),
                                             {son, daughter, honorary, guest});
    QVERIFY(camp != 0);
    QCOMPARE(result.symbols, (QStringList{QStringLiteral("20260003"), QStringLiteral("20260004"), QStringLiteral("20260005")}));
    QCOMPARE(result.Summary(), QStringLiteral("4 nové, 0 již předepsaných"));
    QCOMPARE(result.SymbolsText(), QStringLiteral("variabilní symboly 20260003 až 20260005"));
    std::map<QString, QString> shownNow;
    auto q = xProcCall(QStringLiteral("PR_PREDPIS_ALL"), {camp, Null, Null, QDate(2026, 5, 2)}, {}, true);
    while (q->Fetch())
        shownNow[q->GetText(QStringLiteral("Clenove"))] = q->GetText(QStringLiteral("Platce")) + QStringLiteral(" ")
                                                          + q->GetCurrency(QStringLiteral("Castka")).toText(0, false) + QStringLiteral(" ")
                                                          + q->GetDate(QStringLiteral("Splatnost")).toString(Qt::ISODate);
    q.reset();
    // Both children on their mother's one receivable, no sibling discount;
    // the honorary member and the guest pay the camp too.
    const std::map<QString, QString> expected = {
        {QStringLiteral("Novák Tomáš, Nováková Lucie"), QStringLiteral("Jana Nováková 5000 2026-06-15")},
        {QStringLiteral("Čestný Karel"), QStringLiteral("Čestný Karel 2500 2026-06-15")},
        {QStringLiteral("Host Petr"), QStringLiteral("Host Petr 2500 2026-06-15")}};
    QCOMPARE(shownNow, expected);
    // The membership fees know nothing of it: their next run adds nothing and
    // a regular period may overlap the camp's day.
    QCOMPARE(PlanFeeRun(period).receivables.size(), size_t(0));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_OBDOBI_ALL where Jednorazovy = 0")), qint64(1));

    // Chosen again with the father: only he is new; the amount changed since
    // charges him the new one, the children keep theirs.
    result = StoreOneOffCharge(camp, QStringLiteral("Letní tábor 2026"), QDate(2026, 5, 1), QDate(2026, 6, 15), kc(2700), {son, dad});
    QCOMPARE(result.Summary(), QStringLiteral("1 nový, 1 již předepsaný"));
    QCOMPARE(result.SymbolsText(), QStringLiteral("variabilní symbol 20260006"));
    QCOMPARE(QueryInt(QStringLiteral("select sum(Castka) from PR_POLOZKA where ID_Obdobi = %1").arg(camp)), qint64(10000 + 2700));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_OBDOBI where Jednorazovy = 1")), qint64(1));

    // The letter and the payment code name the camp.
    const qint64 janas = QueryInt(QStringLiteral("select ID from PR_PREDPIS where ID_Obdobi = %1 and Platce = 'Jana Nováková'").arg(camp));
    const TFeePayee payee = LoadFeePayee();
    const QList<TFeeRequest> letter = LoadFeeRequests({janas}, payee);
    QCOMPARE(letter.size(), 1);
    QVERIFY(letter[0].oneOff);
    QVERIFY2(letter[0].spd.contains(QStringLiteral("*MSG:LETNI TABOR 2026 JANA NOVAKOVA")), qPrintable(letter[0].spd));
    const TEmailMessage mail = FeeMail(letter[0], payee, LoadFeeMailTemplate(TFeeNotice::Request));
    QVERIFY2(mail.subject.endsWith(QStringLiteral(": Letní tábor 2026, VS 20260003")), qPrintable(mail.subject));
    QVERIFY2(mail.text.contains(QStringLiteral("prosíme o úhradu platby „Letní tábor 2026“:")), qPrintable(mail.text));
    QVERIFY2(!mail.text.contains(QStringLiteral("člensk")), qPrintable(mail.text));
    // Paid like any receivable; the bank pairing sees it open before.
    QCOMPARE(QueryInt(QStringLiteral("select Zbyva from PR_PREDPIS_OTEVRENE where ID = %1").arg(janas)), qint64(5000));
    xProcCall(QStringLiteral("PR_PLATBA_INS"), {janas, QDate(2026, 6, 1), QVariant::fromValue(kc(5000)), QStringLiteral("B"), Null}, {}, true);
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS_OTEVRENE where ID = %1").arg(janas)), qint64(0));

    // Refused with the reason, nothing stored.
    const struct
    {
        const char* text;
        QDate due;
        qint64 amount;
        const char* refusal;
    } wrong[] = {{"", QDate(2026, 9, 30), 300, "Zadejte text předpisu (např. \"Letní tábor 2027\")."},
                 {"Dres", QDate(2026, 9, 30), 0, "Zadejte částku předpisu (víc než 0 Kč)."},
                 {"Dres", QDate(2026, 8, 31), 300, "Splatnost je před datem předpisu."},
                 {"Dres", QDate(), 300, "Zadejte datum splatnosti."}};
    for (const auto& w : wrong) {
        qint64 none = 0;
        ExpectRefusal([&] { StoreOneOffCharge(none, QString::fromUtf8(w.text), QDate(2026, 9, 1), w.due, kc(w.amount), {dad}); },
                      QString::fromUtf8(w.refusal));
        QCOMPARE(none, qint64(0));
    }
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_OBDOBI where Jednorazovy = 1")), qint64(1));
    // A regular period's window does not edit a one-off charge.
    ExpectRefusal([&] { xProcCall(QStringLiteral("PR_OBDOBI_EDIT"), {camp, QStringLiteral("X"), QDate(2026, 5, 1), QDate(2026, 5, 1), Null, Null, 100, 0, Null}); },
                  QStringLiteral("Jednorázový předpis se upravuje v okně \"Jednorázový předpis\"."));
}

// An overpayment made by a member paying alone is offered to the family
// that pays for the member since.
void TestFees::aCreditFollowsItsMemberIntoAFamily()
{
    const qint64 dad = newMember(QStringLiteral("Adamec"), QStringLiteral("Aleš"), QDate(1980, 1, 1));
    const qint64 son = newMember(QStringLiteral("Adamec"), QStringLiteral("Jan"), QDate(2015, 1, 1));
    const qint64 y26 = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    StoreFeeRun(y26, QDate(2026, 1, 15), QDate(), PlanFeeRun(y26));
    const qint64 dads = QueryInt(QStringLiteral("select p.ID from PR_PREDPIS p join PR_POLOZKA i on i.ID_Predpis = p.ID where i.ID_Clen = %1").arg(dad));
    xProcCall(QStringLiteral("PR_PLATBA_INS"), {dads, QDate(2026, 2, 1), QVariant::fromValue(kc(1500)), QStringLiteral("B"), Null}, {}, true);
    const qint64 family = ConfirmFamily(TFamilyProposal{QStringLiteral("Rodina Adamcových"), QStringLiteral("ales@example.cz"), {dad, son}, {}, {}});
    QVERIFY(family > 0);
    const qint64 y27 = newPeriod(QStringLiteral("Příspěvky 2027"), QDate(2027, 1, 1), QDate(2027, 12, 31));
    const TFeePlan plan = PlanFeeRun(y27);
    QCOMPARE(shown(plan), QStringList{QStringLiteral("Rodina Adamcových: Adamec Aleš 1200, Adamec Jan 800")});
    QCOMPARE(plan.receivables[0].Credit(), kc(300));
    QCOMPARE(StoreFeeRun(y27, QDate(2027, 1, 15), QDate(), plan).credited, kc(300));
}

// The receivable of a family is in the name of the person chosen to pay for
// it (a member of it or a parent of one), with that person's e-mail; no one
// chosen: the family's name and e-mail.
void TestFees::aFamilyPaysInTheNameOfTheOneChosen()
{
    const qint64 mum = newMember(QStringLiteral("Malá"), QStringLiteral("Eva"), QDate(1985, 1, 1));
    xSQLOpen(QStringLiteral("update CL_CLEN set Mail = 'eva@example.cz' where ID = %1").arg(mum), false);
    const qint64 son = newMember(QStringLiteral("Malý"), QStringLiteral("Jakub"), QDate(2014, 1, 1));
    newParent(son, QStringLiteral("Karel Malý"), QStringLiteral("karel@example.cz"));
    const qint64 stranger = newMember(QStringLiteral("Cizí"), QStringLiteral("Petr"), QDate(1980, 1, 1));
    const qint64 family = ConfirmFamily(TFamilyProposal{QStringLiteral("Rodina Malých"), QStringLiteral("rodina@example.cz"), {mum, son}, {}, {}});
    const qint64 period = newPeriod(QStringLiteral("Příspěvky 2026"), QDate(2026, 1, 1), QDate(2026, 12, 31));
    const qint64 karel = QueryInt(QStringLiteral("select ID from CL_RODIC where ID_Clen = %1").arg(son));
    auto payerOfFamily = [&] {
        for (const TFeeReceivable& r : PlanFeeRun(period).receivables)
            if (r.familyId == family)
                return r.payer + QStringLiteral(" <") + r.mail + QLatin1Char('>');
        return QString();
    };
    QCOMPARE(payerOfFamily(), QStringLiteral("Rodina Malých <rodina@example.cz>"));
    xProcCall(QStringLiteral("PR_RODINA_PLATCE"), {family, mum, Null});
    QCOMPARE(payerOfFamily(), QStringLiteral("Malá Eva <eva@example.cz>"));
    xProcCall(QStringLiteral("PR_RODINA_PLATCE"), {family, Null, karel});
    QCOMPARE(payerOfFamily(), QStringLiteral("Karel Malý <karel@example.cz>"));
    // Who can be chosen: the members and their parents, the chosen one marked.
    QStringList can;
    auto q = xProcCall(QStringLiteral("PR_RODINA_PLATCI"), {family}, {}, true);
    while (q->Fetch())
        can << q->GetText(QStringLiteral("Druh")) + QLatin1Char(' ') + q->GetText(QStringLiteral("Jmeno"))
                   + (q->GetInteger(QStringLiteral("Zvolen")) == 1 ? QStringLiteral(" *") : QString());
    q.reset();
    QCOMPARE(can, (QStringList{QStringLiteral("C Malá Eva"), QStringLiteral("C Malý Jakub"), QStringLiteral("R Karel Malý *")}));
    ExpectRefusal([&] { xProcCall(QStringLiteral("PR_RODINA_PLATCE"), {family, stranger, Null}); },
                  QStringLiteral("Plátcem rodiny může být jen její člen nebo rodič jejího člena."));
    xProcCall(QStringLiteral("PR_RODINA_PLATCE"), {family, Null, Null});
    QCOMPARE(payerOfFamily(), QStringLiteral("Rodina Malých <rodina@example.cz>"));
    // Stored in the chosen one's name.
    xProcCall(QStringLiteral("PR_RODINA_PLATCE"), {family, mum, Null});
    StoreFeeRun(period, QDate(2026, 1, 15), QDate(), PlanFeeRun(period));
    QCOMPARE(QueryInt(QStringLiteral("select count(*) from PR_PREDPIS where ID_Rodina = %1 and Platce = 'Malá Eva' and Email = 'eva@example.cz'")
                          .arg(family)),
             qint64(1));
}

QTEST_GUILESS_MAIN(TestFees)
#include "tst_fees.moc"
