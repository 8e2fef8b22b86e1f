// The books under any sequence of a treasurer's steps: a seeded generator
// of what the bookkeeping windows do (documents of every agenda with lines
// and grant shares, bank statements, invoice headers, corrections,
// deletions, payments across years, opening balances, books, the chart,
// series and renumbering, founding, closing and reopening years in any
// order, grants). New documents are saved by their detail windows, lines
// typed into the line editor; payments are chosen and added in the payment
// window; line corrections and opening balances go through their windows
// too; the other steps are issued as their windows' calls in the window's
// transaction scope.
// After every step the books must hold together:
//   - every line posts to accounts of its document's year, within the year;
//   - the trial balance of the current year is zero;
//   - a closed year leaves every account at zero after its closing, and its
//     closing balances are the next year's opening to the ten-thousandth;
//   - nothing of a closed year changes (a checksum of its documents, lines
//     and grant shares);
//   - each grant's drawing and income equal its shares, which stay with the
//     grant's year and within their lines' amounts;
//   - every imported movement is booked once: one bank document each, and
//     no movement pays more than its amount; every payment made by an
//     import links to its movement;
//   - the fee account's book holds exactly the money that came: what the
//     treasurer entered by hand plus what the statements brought that was
//     not entered (the bank book's balance is the statements' closing
//     balance when nothing was left out);
//   - no step ends in an engine error, only in a refusal of severity 3 with
//     a Czech message;
//   - the run did work: every kind of step was done at least once, and
//     fewer steps were refused than done (a run where everything is refused
//     proves nothing).
// On a failure the seed and the shortest failing sequence are printed (steps
// are removed while the failure stays, each try replayed on a fresh copy of
// the template); the shortening stops in time for that within the test's
// time limit (QTEST_FUNCTION_TIMEOUT, else five minutes). ZUNO_SEQ_SEED and ZUNO_SEQ_STEPS choose another run,
// ZUNO_SEQ_TRACE=1 writes every step to stderr; `make test-sequence` runs
// many more steps.

#include "TestEnv.h"
#include "GpcRecord.h"

#include "bankimport/uBankImport.h"
#include "bankimport/uBankStatement.h"
#include "bookkeeping/SDenikPolozky.h"
#include "bookkeeping/SUcet.h"
#include "bookkeeping/SZauctovani.h"
#include "bookkeeping/fBankaDetail.h"
#include "bookkeeping/fDenikEdit.h"
#include "bookkeeping/fFADetail.h"
#include "bookkeeping/fIntDokladDetail.h"
#include "bookkeeping/fPocatek.h"
#include "bookkeeping/fPokladnaDetail.h"
#include "bookkeeping/fUhradaVyber.h"
#include "bookkeeping/uDenik.h"
#include "bookkeeping/uPU.h"
#include "core/Money.h"
#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "ui/SComboBox.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SListViewDB.h"
#include "ui/uModules.h"

#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <map>
#include <memory>
#include <random>

void RegisterModule_addressbook(TModules& modules);
void RegisterModule_bookkeeping(TModules& modules);

namespace {

enum Kind {
    NewDocument,
    CorrectLine,
    DeleteLine,
    DeleteDocument,
    RedateDocument,
    Pay,
    Unpay,
    OpeningBalance,
    EditBook,
    NewBook,
    NewSeries,
    EditSeries,
    Renumber,
    FoundYear,
    CloseYear,
    ReopenYear,
    MakeCurrent,
    NewGrant,
    EditGrant,
    DeleteGrant,
    NewAccount,
    EditAccount,
    DeleteAccount,
    DeleteYear,
    NewStatement,
    DeleteStatement,
    EditInvoice,
    PayByNewDocument,
    FeeCharge,
    MemberPays,
    PayByHand,
    CancelReceivable,
    ImportStatement,
    ImportAgain,
    KindCount
};

const char* const kindNames[KindCount] = {"nový doklad",   "oprava řádku v deníku", "smazání řádku", "smazání dokladu", "změna data dokladu",
                                          "úhrada",        "zrušení úhrady",        "počáteční stav", "úprava knihy",    "nová kniha",
                                          "nová řada",     "změna formátu řady",    "přečíslování",   "založení roku",   "závěrka",
                                          "zrušení závěrky", "aktuální rok",        "nová dotace",    "úprava dotace",   "smazání dotace",
                                          "nový účet",     "úprava účtu",           "smazání účtu",   "smazání roku",
                                          "nový výpis",    "smazání výpisu",        "úprava hlavičky faktury", "úhrada novým dokladem",
                                          "předpis příspěvku", "platba člena na účet", "platba zapsaná ručně", "storno předpisu",
                                          "import výpisu",  "opakovaný import"};

// How often a treasurer does each.
const int kindWeights[KindCount] = {24, 8, 5, 4, 3, 6, 2, 4, 3, 1, 2, 2, 2, 3, 3, 3, 5, 2, 2, 1, 2, 2, 1, 1, 2, 1, 3, 4,
                                    4, 6, 3, 1, 4, 1};

struct Step
{
    Kind kind = NewDocument;
    quint32 r[6] = {};
};

enum class Outcome { Done, Refused, Skipped, EngineError };

struct StepResult
{
    Outcome outcome = Outcome::Done;
    QString text; // what was done, or the message
};

QVector<Step> generate(quint64 seed, int count)
{
    std::mt19937_64 rng(seed);
    int total = 0;
    for (int w : kindWeights)
        total += w;
    QVector<Step> steps;
    steps.reserve(count);
    for (int i = 0; i < count; ++i) {
        Step s;
        int pick = int(rng() % quint64(total));
        int k = 0;
        while (pick >= kindWeights[k])
            pick -= kindWeights[k++];
        s.kind = Kind(k);
        for (quint32& v : s.r)
            v = quint32(rng());
        steps << s;
    }
    return steps;
}

QVariant money(Money m) { return QVariant::fromValue(m); }

QList<qint64> ids(const QString& sql)
{
    QList<qint64> out;
    auto q = xSQLOpen(sql, true);
    while (q->Fetch())
        out << q->GetValue(0).toLongLong();
    return out;
}

// The first column of the first row as text ("" without a row).
QString QueryText(const QString& sql)
{
    auto q = xSQLOpen(sql, true);
    return q->Fetch() ? q->GetText(0) : QString();
}

qint64 pickId(const QString& sql, quint32 r)
{
    const QList<qint64> all = ids(sql);
    return all.isEmpty() ? 0 : all[int(r % quint32(all.size()))];
}

qint64 currentYear()
{
    auto q = xProcCall(QStringLiteral("PU_ROK_AKTUALNI"), {}, {}, true);
    return q->Fetch() && !q->IsNull(QStringLiteral("Rok")) ? q->GetInteger(QStringLiteral("Rok")) : 0;
}

// An amount a treasurer types: mostly crowns, some with hellers, a few
// refunds (negative) and now and then one above any ceiling.
Money amountOf(quint32 r)
{
    if (r % 97 == 0)
        return Money::fromCrowns(5000000000LL);
    qint64 crowns = 1 + qint64(r % 20000);
    if ((r >> 16) % 9 == 0)
        crowns = -crowns / 10 - 1;
    const qint64 hellers = (r >> 8) % 4 == 0 ? qint64((r >> 20) % 100) : 0;
    return Money::fromUnits(crowns * Money::Scale + (crowns < 0 ? -hellers : hellers) * 100);
}

// A day of the year; now and then one of the year after (refused).
QDate dayIn(qint64 year, quint32 r)
{
    const int y = int(year) + (r % 23 == 0 ? 1 : 0);
    return QDate(y, 1 + int((r >> 5) % 12), 1 + int((r >> 9) % 28));
}

TUcet accountOf(qint64 id)
{
    auto q = xSQLOpen(QStringLiteral("select Ucet from PU_OSNOVA where ID = %1").arg(id), true);
    return {q->Fetch() ? q->GetText(0) : QString(), id};
}

// Two different accounts of the year's chart: mostly analytic ones.
bool accountPair(qint64 year, quint32 r, TUcet& md, TUcet& d)
{
    const QString where = r % 5 == 0 ? QString() : QStringLiteral(" and Anal <> '000'");
    const QList<qint64> all = ids(QStringLiteral("select ID from PU_OSNOVA where ID_Rok = %1%2 order by ID").arg(year).arg(where));
    if (all.size() < 2)
        return false;
    const int a = int(r % quint32(all.size()));
    int b = int((r / 7) % quint32(all.size()));
    if (b == a)
        b = (a + 1) % int(all.size());
    md = accountOf(all[a]);
    d = accountOf(all[b]);
    return true;
}

// A refusal as the windows show it: severity 3 and a Czech sentence.
bool isRefusal(const TTalbreckDBException& e)
{
    static const QRegularExpression czech(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
    return e.Severity() == 3 && !e.Description().trimmed().isEmpty() && czech.match(e.Description()).hasMatch();
}

QString lastShown()
{
    const QList<Dialogs::Shown> shown = Dialogs::takeShown();
    return shown.isEmpty() ? QString() : shown.last().text;
}

TSZauctovani* editorOf(QWidget& w) { return w.findChild<TSZauctovani*>(QStringLiteral("grpZauctovani")); }
QPushButton* button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }

// The club's fee account is the bank's: its documents come from the
// statements and the fees, never typed or changed in the other steps.
const QString feeBookName = QStringLiteral("Účet příspěvků");
const QString notFeeBook = QStringLiteral("(ID_Ucet is null or ID_Ucet not in (select ID from PU_UCET where DisplayName = 'Účet příspěvků'))");
const QString documentsOfUser = QStringLiteral("ID_Agenda not in ('POCATEK', 'ZAVERKA') and ") + notFeeBook;

// The fee account: 19-2000145399/0800.
const QString feeAccount16 = QStringLiteral("0000192000145399");

} // namespace

class TestBookkeepingSequence : public DbTestCase
{
    Q_OBJECT

protected:
    void setUp() override
    {
        Clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
        RegisterModule_addressbook(Modules());
        RegisterModule_bookkeeping(Modules());
        Dialogs::reset();
        reopenWithoutForcedWrites();
        startWorld();
    }
    void tearDown() override { Clock::setFixed({}); }

private Q_SLOTS:
    void randomSequences();

private:
    // A year with its chart, books, series and two grants, and a partner for invoices.
    void startWorld()
    {
        xProcCall(QStringLiteral("TEST_PU_ZALOZ"), {2025});
        auto q = xProcCall(QStringLiteral("pu_kontakt_new"),
                           {QStringLiteral("Odběratel"), QString(), QString(), QString(), QString(), Null, QString(), QString(), QString(),
                            QString(), Null, QString(), QStringLiteral("odberatel")},
                           {}, true);
        m_partner = q->Fetch() ? q->GetInteger(QStringLiteral("ID_Kontakt")) : 0;
        q.reset();
        m_closedSums.clear();
        m_payers.clear();
        startFees();
    }
    void freshDatabase()
    {
        project.reset();
        project = env->openProject();
        reopenWithoutForcedWrites();
        Dialogs::reset();
        startWorld();
    }
    // The database copy of this test writes without waiting for the disk at
    // every commit (the engine's own tool sets it): the steps' many small
    // transactions then take a tenth of the time. In server mode the copy
    // stays as the server has it.
    void reopenWithoutForcedWrites()
    {
        if (TestEnv::serverMode())
            return;
        project.reset();
        QProcess gfix;
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-write"), QStringLiteral("async"),
                                            env->dataDir() + QStringLiteral("oddil.FDB")});
        if (!gfix.waitForFinished(30000) || gfix.exitCode() != 0)
            qWarning("gfix could not switch the forced writes off; the steps run slower");
        project = std::make_unique<TProjectDB>(QStringLiteral("ZUNO"), true, true, QString(), QStringLiteral("oddil"), QString());
    }

    StepResult run(const Step& s);
    StepResult runGuarded(const Step& s);
    QString checkBooks();
    // Plays the steps from a fresh world; the index of the failing step (-1 none) and what failed.
    int play(const QVector<Step>& steps, QString& what, QStringList* log, bool fresh);
    QVector<Step> shrink(QVector<Step> steps, const QString& what);

    StepResult newDocument(const Step& s);
    StepResult correctLine(const Step& s);
    StepResult deleteLine(const Step& s);
    StepResult deleteDocument(const Step& s);
    StepResult redateDocument(const Step& s);
    StepResult pay(const Step& s);
    StepResult unpay(const Step& s);
    StepResult openingBalance(const Step& s);
    StepResult editBook(const Step& s);
    StepResult editInvoice(const Step& s);
    StepResult payByNewDocument(const Step& s);
    // What a paying document clears on its invoice's account, and its lines as written.
    QString paymentLines(qint64 doc, const QString& account, Money& cleared) const;
    StepResult other(const Step& s);
    StepResult fees(const Step& s);
    StepResult importStatement(const Step& s);
    // The fee account, its members and the fees' booking settings.
    void startFees();
    QString checkMoney();

    qint64 m_partner = 0;
    qint64 m_spent[KindCount + 1] = {}; // milliseconds per kind of step, the checks last
    int m_done[KindCount] = {};
    int m_counts[4] = {}; // done, refused, skipped, engine error
    int m_outcomesOf[KindCount][4] = {}; // the same per kind of step, of every play
    QElapsedTimer m_testClock; // since the test function began
    qint64 m_deadline = 0;     // a play gives up (-2) past this on the test clock; 0 never
    QVector<Outcome> m_outcomes; // of each step of the last play
    const bool m_trace = qEnvironmentVariableIsSet("ZUNO_SEQ_TRACE"); // every step on stderr
    std::map<qint64, QString> m_closedSums; // closed year -> checksum of its books

    // The bank's side of the fee account: the movements made since the last
    // statement imported, and what the books must hold of them.
    struct BankMove
    {
        TBankMovement m;
        bool byHand = false;      // the treasurer entered it by hand before the statement came
        QList<qint64> splitOf;    // receivables one movement pays together
    };
    TBankBook m_feeBook;
    QList<qint64> m_members;
    QList<BankMove> m_pending;
    QList<BankMove> m_lastImported; // the last statement imported, for a second import
    QByteArray m_lastFile;
    QList<bool> m_lastSkip; // the rows of the last file left out
    Money m_bankBalance;  // the account's balance at the bank (every movement made)
    Money m_expected;     // what the fee book must hold: hand payments to the account, and what imports brought
    int m_statementNo = 0;
    int m_movementNo = 0;
    // Cash and bank documents written paying an invoice as the window
    // proposes: the invoice, its account and the document's lines as written.
    struct TPayer
    {
        qint64 invoice = 0;
        QString account;
        QString lines;
        Money linked;
    };
    std::map<qint64, TPayer> m_payers;
};

StepResult TestBookkeepingSequence::runGuarded(const Step& s)
{
    Dialogs::reset();
    try {
        StepResult r = run(s);
        r.text = QStringLiteral("%1: %2").arg(QString::fromUtf8(kindNames[s.kind]), r.text);
        return r;
    } catch (const TTalbreckDBException& e) {
        const QString text = QStringLiteral("%1: ").arg(QString::fromUtf8(kindNames[s.kind]));
        if (isRefusal(e))
            return {Outcome::Refused, text + QStringLiteral("odmítnuto: ") + e.Description()};
        return {Outcome::EngineError, text + QStringLiteral("chyba (závažnost %1): %2").arg(e.Severity()).arg(e.Text())};
    } catch (const TTalbreckException& e) {
        return {Outcome::EngineError, QString::fromUtf8(kindNames[s.kind]) + QStringLiteral(": chyba: ") + e.Text()};
    } catch (const std::exception& e) {
        return {Outcome::EngineError, QString::fromUtf8(kindNames[s.kind]) + QStringLiteral(": chyba: ") + QString::fromUtf8(e.what())};
    }
}

StepResult TestBookkeepingSequence::run(const Step& s)
{
    switch (s.kind) {
    case NewDocument: return newDocument(s);
    case CorrectLine: return correctLine(s);
    case DeleteLine: return deleteLine(s);
    case DeleteDocument: return deleteDocument(s);
    case RedateDocument: return redateDocument(s);
    case Pay: return pay(s);
    case Unpay: return unpay(s);
    case OpeningBalance: return openingBalance(s);
    case EditBook: return editBook(s);
    case EditInvoice: return editInvoice(s);
    case FeeCharge:
    case MemberPays:
    case PayByHand:
    case CancelReceivable: return fees(s);
    case ImportStatement:
    case ImportAgain: return importStatement(s);
    case PayByNewDocument: return payByNewDocument(s);
    default: return other(s);
    }
}

// A document window of the current year: its header filled, its lines
// typed into the line editor (their grant shares as the grant split leaves
// them), then "Uložit", which checks and stores it all in one transaction.
StepResult TestBookkeepingSequence::newDocument(const Step& s)
{
    static const char* const agendas[] = {"POKLADNAP", "POKLADNAV", "BANKAP", "BANKAV", "FAV", "FAP", "INTDOKLAD"};
    const QString agenda = QString::fromLatin1(agendas[s.r[0] % 7]);
    const qint64 year = currentYear();
    if (year == 0)
        return {Outcome::Skipped, QStringLiteral("žádný rok")};
    const qint64 series = pickId(QStringLiteral("select ID from PU_RADA where ID_Rok = %1 and ID_Agenda = '%2' order by ID").arg(year).arg(agenda), s.r[1]);
    if (series == 0)
        return {Outcome::Skipped, QStringLiteral("bez řady ") + agenda};
    const bool cash = agenda.startsWith(QLatin1String("POKLADNA"));
    const bool bank = agenda.startsWith(QLatin1String("BANKA"));
    const bool invoice = agenda.startsWith(QLatin1String("FA"));
    const qint64 book = pickId(QStringLiteral("select ID from PU_UCET where Typ = '%1' and DisplayName <> '%2' order by ID").arg(cash ? 'P' : 'B').arg(feeBookName), s.r[1] >> 8);
    const QDate day = dayIn(year, s.r[2]);
    const int lines = 1 + int(s.r[3] % 3);
    QString text = QStringLiteral("%1 %2, %3 řádky").arg(agenda, day.toString(QStringLiteral("d.M.yyyy"))).arg(lines);

    std::unique_ptr<TfrmDokladDetail> w;
    if (cash)
        w = std::make_unique<TfrmPokladnaDetail>();
    else if (bank)
        w = std::make_unique<TfrmBankaDetail>();
    else if (invoice)
        w = std::make_unique<TfrmFADetail>();
    else
        w = std::make_unique<TfrmIntDokladDetail>();
    if (!w->PrepareDoklad(0, 0, agenda))
        return {Outcome::Skipped, text + QStringLiteral(", okno se neotevřelo: ") + lastShown()};
    if (!w->findChild<TSComboBox*>(QStringLiteral("cmbRada"))->SelectID(series))
        return {Outcome::Skipped, text + QStringLiteral(", řada %1 není nabídnuta").arg(series)};
    if (auto* books = w->findChild<TSComboBox*>(QStringLiteral("cmbUcet")); books && book != 0 && (cash || bank || invoice))
        books->SelectID(book);
    for (const char* name : {"dtmVystaveni", "dtmPlneni"})
        if (auto* date = w->findChild<QDateEdit*>(QString::fromLatin1(name)))
            date->setDate(day);
    w->findChild<QLineEdit*>(QStringLiteral("txtPopis"))->setText(QStringLiteral("Doklad %1").arg(s.r[4] % 1000));
    if (bank || invoice)
        w->findChild<QLineEdit*>(QStringLiteral("txtVS"))->setText(QStringLiteral("7%1").arg(s.r[4] % 50));
    if (invoice)
        w->findChild<QWidget*>(QStringLiteral("fKontakt"))->setProperty("ContactID", m_partner);
    if (bank) {
        // Mostly into a statement of its book, when the book has one.
        const qint64 statement =
            s.r[5] % 4 == 0 ? 0 : pickId(QStringLiteral("select ID from PU_BANKA_VYPIS where ID_Ucet = %1 order by ID").arg(book), s.r[5] >> 2);
        auto* statements = w->findChild<TSComboBox*>(QStringLiteral("cmbBankVypis"));
        if (statement && statements->SelectID(statement))
            text += QStringLiteral(", výpis %1").arg(statement);
    }
    TSDenikPolozky* p = w->Polozky();
    TSZauctovani* e = w->Zauctovani();
    for (int i = 0; i < lines; ++i) {
        const quint32 r = s.r[4] * 2654435761U + quint32(i) * 40503U + s.r[5];
        TUcet md, d;
        if (!accountPair(year, r, md, d))
            return {Outcome::Skipped, text + QStringLiteral(", osnova bez účtů")};
        const Money amount = amountOf(r >> 3);
        if (i > 0 || !p->NewLinePending)
            button(*w, "cmdNovaPolozka")->click();
        e->MD()->SetUcet(md);
        e->D()->SetUcet(d);
        e->SetCastka(amount);
        e->SetPopis(QStringLiteral("Řádek %1").arg(i + 1));
        text += QStringLiteral("; %1/%2 %3").arg(md.Ucet, d.Ucet, amount.toText());
        button(*w, "cmdUlozitPolozku")->click();
        if (const QString shown = lastShown(); !shown.isEmpty())
            return {Outcome::Refused, text + QStringLiteral(" odmítnuto: ") + shown};
        // Shares of the offered grants, as the grant split leaves them:
        // mostly none, sometimes part of the amount, rarely more than it
        // (the database refuses that).
        TDenikPolozka* line = p->BoundLine() ? p->BoundLine() : p->Polozky().back().get();
        if (line->Dotace.isEmpty())
            line->LoadDotace();
        for (TDenikDotace& share : line->Dotace) {
            const quint32 g = (r >> 11) + quint32(share.ID_Dotace.toLongLong());
            if (g % 3 == 0 && amount.units() > 0)
                share.Castka = Money::fromUnits(amount.units() / qint64(1 + g % 4));
            else if (g % 41 == 0)
                share.Castka = amount + Money::fromCrowns(1);
        }
    }
    w->Ulozit();
    if (w->ID > 0)
        return {Outcome::Done, text + QStringLiteral(" -> doklad %1").arg(w->ID)};
    const QString shown = lastShown();
    return {shown.isEmpty() ? Outcome::Skipped : Outcome::Refused, text + QStringLiteral(" odmítnuto: ") + shown};
}

// "Opravit" in the journal: the line's window, a new amount and sometimes
// another account, saved as the window saves.
StepResult TestBookkeepingSequence::correctLine(const Step& s)
{
    const qint64 line = pickId(QStringLiteral("select l.ID from PU_DENIK l join PU_DOKLAD k on k.ID = l.ID_Doklad where %1 order by l.ID").arg(notFeeBook), s.r[0]);
    if (line == 0)
        return {Outcome::Skipped, QStringLiteral("žádný řádek")};
    auto q = xProcCall(QStringLiteral("PU_DENIK_DETAIL"), {line}, {}, true);
    if (!q->Fetch() || q->GetInteger(QStringLiteral("ZAMEK")) != 0)
        return {Outcome::Skipped, QStringLiteral("řádek %1 je zamčen").arg(line)};
    const qint64 doc = q->GetInteger(QStringLiteral("ID_Doklad"));
    q.reset();
    const qint64 year = QueryInt(QStringLiteral("select ID_Rok from PU_DOKLAD where ID = %1").arg(doc));
    TfrmDenikEdit w;
    w.Prepare(line);
    TSZauctovani* editor = editorOf(w);
    const Money amount = amountOf(s.r[1]);
    editor->SetCastka(amount);
    QString text = QStringLiteral("řádek %1 na %2").arg(line).arg(amount.toText());
    if (s.r[2] % 3 == 0) {
        TUcet md, d;
        if (accountPair(year, s.r[3], md, d)) {
            editor->MD()->SetUcet(md);
            text += QStringLiteral(", MD ") + md.Ucet;
        }
    }
    if (w.Ulozit())
        return {Outcome::Done, text};
    const QString shown = lastShown();
    return {shown.isEmpty() ? Outcome::Skipped : Outcome::Refused, text + QStringLiteral(" odmítnuto: ") + shown};
}

// A document window deleting one of its lines and saving.
StepResult TestBookkeepingSequence::deleteLine(const Step& s)
{
    const qint64 line = pickId(QStringLiteral("select l.ID from PU_DENIK l join PU_DOKLAD k on k.ID = l.ID_Doklad where k.%1 order by l.ID").arg(documentsOfUser),
                               s.r[0]);
    if (line == 0)
        return {Outcome::Skipped, QStringLiteral("žádný řádek")};
    TDenikPolozka p;
    p.LoadDetail(line);
    const qint64 doc = p.ID_Doklad.toLongLong();
    auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {doc}, {}, true);
    if (!q->Fetch())
        return {Outcome::Skipped, QStringLiteral("bez dokladu")};
    if (q->GetInteger(QStringLiteral("ZAMEK")) != 0)
        return {Outcome::Skipped, QStringLiteral("doklad %1 je zamčen").arg(doc)};
    const QVariantList head = {doc, q->GetText(QStringLiteral("DisplayName")), q->GetValue(QStringLiteral("Datum_Vystaveni")),
                               q->GetValue(QStringLiteral("Datum_Plneni")), q->GetText(QStringLiteral("VS"))};
    q.reset();
    TTransactionScope tx;
    xProcCall(QStringLiteral("pu_doklad_edit"), head);
    p.LineState = TDenikPolozka::lsDeleted;
    p.Save(doc);
    tx.Commit();
    return {Outcome::Done, QStringLiteral("řádek %1 dokladu %2").arg(line).arg(doc)};
}

// The list's "Smazat": offered only when the database says it may go.
StepResult TestBookkeepingSequence::deleteDocument(const Step& s)
{
    const qint64 doc = pickId(QStringLiteral("select ID from PU_DOKLAD where %1 order by ID").arg(documentsOfUser), s.r[0]);
    if (doc == 0)
        return {Outcome::Skipped, QStringLiteral("žádný doklad")};
    {
        auto q = xProcCall(QStringLiteral("PU_DOKLAD_CANDEL"), {doc}, {}, true);
        if (!q->Fetch() || q->GetInteger(QStringLiteral("SMAZAT")) != 1)
            return {Outcome::Skipped, QStringLiteral("doklad %1 smazat nelze").arg(doc)};
    }
    auto q = xSQLOpen(QStringLiteral("select ID_Agenda from PU_DOKLAD where ID = %1").arg(doc), true);
    const QString agenda = q->Fetch() ? q->GetText(0) : QString();
    q.reset();
    QString proc = QStringLiteral("PU_DOKLAD_DEL");
    if (agenda.startsWith(QLatin1String("POKLADNA")))
        proc = QStringLiteral("pu_pokladna_del");
    else if (agenda.startsWith(QLatin1String("BANKA")))
        proc = QStringLiteral("pu_banka_del");
    else if (agenda.startsWith(QLatin1String("FA")))
        proc = QStringLiteral("pu_fa_del");
    xProcCall(proc, {doc});
    return {Outcome::Done, QStringLiteral("%1 %2").arg(agenda).arg(doc)};
}

// A document window with a new date of performance: the header and every
// line take it.
StepResult TestBookkeepingSequence::redateDocument(const Step& s)
{
    const qint64 doc = pickId(QStringLiteral("select ID from PU_DOKLAD where %1 order by ID").arg(documentsOfUser), s.r[0]);
    if (doc == 0)
        return {Outcome::Skipped, QStringLiteral("žádný doklad")};
    auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {doc}, {}, true);
    if (!q->Fetch() || q->GetInteger(QStringLiteral("ZAMEK")) != 0)
        return {Outcome::Skipped, QStringLiteral("doklad %1 je zamčen").arg(doc)};
    const qint64 year = q->GetInteger(QStringLiteral("ID_Rok"));
    const QDate day = dayIn(year, s.r[1]);
    const QVariantList head = {doc, q->GetText(QStringLiteral("DisplayName")), q->GetValue(QStringLiteral("Datum_Vystaveni")), day,
                               q->GetText(QStringLiteral("VS"))};
    q.reset();
    const QList<qint64> lines = ids(QStringLiteral("select ID from PU_DENIK where ID_Doklad = %1 order by Poradi, ID").arg(doc));
    TTransactionScope tx;
    xProcCall(QStringLiteral("pu_doklad_edit"), head);
    for (const qint64 id : lines) {
        TDenikPolozka p;
        p.LoadDetail(id);
        p.Datum = day;
        p.Save(doc);
    }
    tx.Commit();
    return {Outcome::Done, QStringLiteral("doklad %1 na %2").arg(doc).arg(day.toString(QStringLiteral("d.M.yyyy")))};
}

// The payment window of an invoice of any year: the paying cash or bank
// document chosen among every year's, the amount typed, "Přidat".
StepResult TestBookkeepingSequence::pay(const Step& s)
{
    const bool issued = s.r[0] % 2 == 0;
    const qint64 invoice = pickId(QStringLiteral("select ID from PU_DOKLAD where ID_Agenda = '%1' order by ID").arg(issued ? "FAV" : "FAP"), s.r[1]);
    const qint64 payer =
        pickId(QStringLiteral("select ID from PU_DOKLAD where ID_Agenda in (%1) and %2 order by ID").arg(issued ? "'BANKAP', 'POKLADNAP'" : "'BANKAV', 'POKLADNAV'").arg(notFeeBook),
               s.r[2]);
    if (invoice == 0 || payer == 0)
        return {Outcome::Skipped, QStringLiteral("není co platit")};
    const Money amount = amountOf(s.r[3]);
    const QString text = QStringLiteral("faktura %1 dokladem %2, %3").arg(invoice).arg(payer).arg(amount.toText());
    QString agenda;
    {
        auto q = xSQLOpen(QStringLiteral("select ID_Agenda from PU_DOKLAD where ID = %1").arg(payer), true);
        agenda = q->Fetch() ? q->GetText(0) : QString();
    }
    TfrmUhradaVyber w;
    w.Prepare(invoice, QString(), QString());
    w.findChild<TSComboBox*>(QStringLiteral("cmbRok"))->setCurrentIndex(0); // every year
    w.findChild<QLineEdit*>(QStringLiteral("txtVS"))->clear();
    if (!w.findChild<TSComboBox*>(QStringLiteral("cmbAgenda"))->SelectID(agenda))
        return {Outcome::Skipped, text + QStringLiteral(", agenda ") + agenda + QStringLiteral(" není nabídnuta")};
    w.Vyhledat();
    // A closed year's or a locked document is not offered.
    if (!w.findChild<TSListViewDB*>(QStringLiteral("lstDoklad"))->SelectID(payer))
        return {Outcome::Skipped, text + QStringLiteral(", doklad není nabídnut")};
    w.findChild<TSCurrencyEdit*>(QStringLiteral("txtCastka"))->SetValue(amount);
    if (w.Pridat())
        return {Outcome::Done, text};
    const QString shown = lastShown();
    return {shown.isEmpty() ? Outcome::Skipped : Outcome::Refused, text + QStringLiteral(" odmítnuto: ") + shown};
}

StepResult TestBookkeepingSequence::unpay(const Step& s)
{
    const qint64 link = pickId(QStringLiteral("select ID from PU_UHRADA order by ID"), s.r[0]);
    if (link == 0)
        return {Outcome::Skipped, QStringLiteral("žádná úhrada")};
    xProcCall(QStringLiteral("pu_uhrada_del"), {link});
    return {Outcome::Done, QStringLiteral("úhrada %1").arg(link)};
}

// "Počáteční stavy" of the current year: saved unchanged or with a new line.
StepResult TestBookkeepingSequence::openingBalance(const Step& s)
{
    const qint64 year = currentYear();
    if (year == 0)
        return {Outcome::Skipped, QStringLiteral("žádný rok")};
    TfrmPocatek w;
    w.Prepare(0);
    QString text = QStringLiteral("rok %1").arg(year);
    if (s.r[0] % 3 != 0) {
        static const char* const accounts[] = {"211001", "221001", "311001", "321001", "901000"};
        const QString md = QString::fromLatin1(accounts[s.r[1] % 5]);
        const QString d = s.r[2] % 4 == 0 ? QString::fromLatin1(accounts[s.r[2] % 5]) : QStringLiteral("701000");
        const Money amount = amountOf(s.r[3]);
        if (!w.Polozky()->NewLinePending)
            button(w, "cmdNovaPolozka")->click();
        TSZauctovani* e = editorOf(w);
        TUcet a, b;
        UcetToID(md, a);
        UcetToID(d, b);
        e->MD()->SetUcet(a);
        e->D()->SetUcet(b);
        e->SetCastka(amount);
        e->SetPopis(QStringLiteral("Počáteční stav"));
        button(w, "cmdUlozitPolozku")->click();
        text += QStringLiteral(", %1/%2 %3").arg(md, d, amount.toText());
    }
    if (w.Ulozit())
        return {Outcome::Done, text};
    const QString shown = lastShown();
    return {shown.isEmpty() ? Outcome::Skipped : Outcome::Refused, text + QStringLiteral(" odmítnuto: ") + shown};
}

// The settings' book: another account of the current year, an opening
// balance, posted to the journal or not.
StepResult TestBookkeepingSequence::editBook(const Step& s)
{
    const qint64 book = pickId(QStringLiteral("select ID from PU_UCET where DisplayName <> '%1' order by ID").arg(feeBookName), s.r[0]);
    const qint64 year = currentYear();
    if (book == 0 || year == 0)
        return {Outcome::Skipped, QStringLiteral("žádná kniha")};
    auto q = xSQLOpen(QStringLiteral("select Typ, DisplayName, Cislo_Uctu, Kod_Banka, ID_Denik from PU_UCET where ID = %1").arg(book), true);
    q->Fetch();
    const bool bank = q->GetText(0) == QLatin1String("B");
    const QVariantList head = {book, q->GetText(1), bank ? q->GetValue(2) : Null, bank ? q->GetValue(3) : Null};
    const QVariant idDenik = q->GetValue(4);
    q.reset();
    static const char* const cashAccounts[] = {"211001", "211000", "221001", "221000"};
    const QString ucet = QString::fromLatin1(cashAccounts[(s.r[1] % 2) + (bank ? 2 : 0)]);
    TUcet a;
    UcetToID(ucet, a);
    const QVariant anal = s.r[2] % 5 == 0 || a.ID == 0 ? Null : QVariant(a.ID);
    const Money amount = amountOf(s.r[3]);
    const QVariant pocatek = s.r[4] % 6 == 0 ? Null : money(amount);
    const int doDeniku = !VarIsNull(anal) && (!VarIsNull(idDenik) || s.r[5] % 2 == 0) ? 1 : 0;
    xProcCall(QStringLiteral("PU_UCET_EDIT"), QVariantList(head) << pocatek << idDenik << anal << doDeniku);
    return {Outcome::Done, QStringLiteral("kniha %1: účet %2, počátek %3, do deníku %4")
                               .arg(book)
                               .arg(VarIsNull(anal) ? QStringLiteral("žádný") : ucet, VarIsNull(pocatek) ? QStringLiteral("žádný") : amount.toText())
                               .arg(doDeniku)};
}

// The invoice window's header saved with another book, symbol, due date
// or partner; its lines stay.
StepResult TestBookkeepingSequence::editInvoice(const Step& s)
{
    const qint64 invoice = pickId(QStringLiteral("select ID from PU_DOKLAD where ID_Agenda in ('FAV', 'FAP') order by ID"), s.r[0]);
    if (invoice == 0)
        return {Outcome::Skipped, QStringLiteral("žádná faktura")};
    auto q = xProcCall(QStringLiteral("pu_fa_detail"), {invoice}, {}, true);
    if (!q->Fetch())
        return {Outcome::Skipped, QStringLiteral("bez faktury")};
    if (q->GetInteger(QStringLiteral("ZAMEK")) != 0)
        return {Outcome::Skipped, QStringLiteral("faktura %1 je zamčena").arg(invoice)};
    const QDate issued = q->GetDate(QStringLiteral("Datum_Vystaveni"));
    QVariant book = q->GetValue(QStringLiteral("ID_Ucet"));
    QString vs = q->GetText(QStringLiteral("VS"));
    QDate due = q->GetDate(QStringLiteral("Datum_Splatnosti"));
    const QVariant partner = q->GetValue(QStringLiteral("ID_Kontakt"));
    const QVariantList rest = {q->GetValue(QStringLiteral("Datum_Plneni")), partner, q->GetValue(QStringLiteral("ID_FA_ZPusobUhrady"))};
    const QString name = q->GetText(QStringLiteral("DisplayName"));
    q.reset();
    QString text = QStringLiteral("faktura %1").arg(invoice);
    switch (s.r[1] % 3) {
    case 0:
        if (const qint64 other = pickId(QStringLiteral("select ID from PU_UCET where Typ = 'B' order by ID"), s.r[2])) {
            book = other;
            text += QStringLiteral(", kniha %1").arg(other);
        }
        break;
    case 1:
        vs = QStringLiteral("9%1").arg(s.r[2] % 1000);
        text += QStringLiteral(", VS ") + vs;
        break;
    default:
        due = issued.addDays(int(s.r[2] % 60));
        text += QStringLiteral(", splatnost ") + due.toString(QStringLiteral("d.M.yyyy"));
        break;
    }
    xProcCall(QStringLiteral("pu_fa_edit"), {invoice, name, book, vs, issued, due, rest[0], rest[1], rest[2]});
    return {Outcome::Done, text};
}

StepResult TestBookkeepingSequence::other(const Step& s)
{
    const qint64 year = currentYear();
    switch (s.kind) {
    case NewStatement: {
        const qint64 book = pickId(QStringLiteral("select ID from PU_UCET where Typ = 'B' order by ID"), s.r[0]);
        if (book == 0)
            return {Outcome::Skipped, QStringLiteral("žádná banka")};
        const QDate day = year ? dayIn(year, s.r[1]) : QDate(2026, 1, 31);
        auto q = xProcCall(QStringLiteral("PU_BANKA_VYPIS_NEW"), {book, QStringLiteral("Výpis %1").arg(s.r[2] % 100), day}, {}, true);
        const qint64 statement = q->Fetch() ? q->GetInteger(QStringLiteral("ID")) : 0;
        q.reset();
        if (statement && s.r[3] % 2 == 0)
            xProcCall(QStringLiteral("pu_banka_vypis_aktualni"), {statement});
        return {Outcome::Done, QStringLiteral("kniha %1, výpis %2 ze dne %3").arg(book).arg(statement).arg(day.toString(QStringLiteral("d.M.yyyy")))};
    }
    case DeleteStatement: {
        const qint64 statement = pickId(QStringLiteral("select ID from PU_BANKA_VYPIS order by ID"), s.r[0]);
        if (statement == 0)
            return {Outcome::Skipped, QStringLiteral("žádný výpis")};
        // The list offers the deletion only when the database says it may go.
        auto q = xProcCall(QStringLiteral("PU_BANKA_VYPIS_CANDEL"), {statement}, {}, true);
        if (!q->Fetch() || q->GetInteger(QStringLiteral("SMAZAT")) != 1)
            return {Outcome::Skipped, QStringLiteral("výpis %1 smazat nelze").arg(statement)};
        q.reset();
        xProcCall(QStringLiteral("PU_BANKA_VYPIS_DEL"), {statement});
        return {Outcome::Done, QStringLiteral("výpis %1").arg(statement)};
    }
    case NewBook: {
        if (QueryInt(QStringLiteral("select count(*) from PU_UCET")) >= 5)
            return {Outcome::Skipped, QStringLiteral("dost knih")};
        const bool bank = s.r[0] % 2 == 0;
        xProcCall(QStringLiteral("pu_ucet_new"), {bank ? QStringLiteral("B") : QStringLiteral("P"), QStringLiteral("Kniha %1").arg(s.r[1] % 100),
                                                  bank ? QVariant(QString()) : Null, bank ? QVariant(QString()) : Null},
                  {}, true);
        return {Outcome::Done, bank ? QStringLiteral("banka") : QStringLiteral("pokladna")};
    }
    case NewSeries:
    case EditSeries: {
        static const char* const formats[] = {"X{YY}{CCC}", "FV{YY}{CCCC}", "PP{YY}-{CCC}", "{CCC}", "Z{C}", "ID{YY}-{CCC}", "BP{YY}-{CCC}"};
        const QString format = QString::fromLatin1(formats[s.r[1] % 7]);
        if (s.kind == NewSeries) {
            static const char* const agendas[] = {"POKLADNAP", "POKLADNAV", "BANKAP", "BANKAV", "FAV", "FAP", "INTDOKLAD"};
            const QString agenda = QString::fromLatin1(agendas[s.r[0] % 7]);
            if (year == 0)
                return {Outcome::Skipped, QStringLiteral("žádný rok")};
            xProcCall(QStringLiteral("pu_rada_new"), {agenda, QStringLiteral("Řada %1").arg(s.r[2] % 1000), format, year}, {}, true);
            return {Outcome::Done, agenda + QLatin1Char(' ') + format};
        }
        const qint64 series = pickId(QStringLiteral("select ID from PU_RADA order by ID"), s.r[0]);
        xProcCall(QStringLiteral("PU_RADA_EDIT"), {series, format});
        return {Outcome::Done, QStringLiteral("řada %1 na %2").arg(series).arg(format)};
    }
    case Renumber: {
        const qint64 series = pickId(QStringLiteral("select ID from PU_RADA order by ID"), s.r[0]);
        xProcCall(QStringLiteral("PU_RADA_PRECISLOVAT"), {series});
        return {Outcome::Done, QStringLiteral("řada %1").arg(series)};
    }
    case FoundYear: {
        const qint64 first = QueryInt(QStringLiteral("select min(ID) from PU_ROK"));
        const qint64 last = QueryInt(QStringLiteral("select max(ID) from PU_ROK"));
        const bool before = s.r[0] % 3 == 0;
        const qint64 y = before ? first - 1 : last + 1;
        if (y < 2019 || y > 2045)
            return {Outcome::Skipped, QStringLiteral("dost roků")};
        const qint64 source = before ? first : last;
        if (s.r[1] % 6 == 0)
            xProcCall(QStringLiteral("pu_rok_new"), {y, Null, QString(), Null});
        else
            xProcCall(QStringLiteral("pu_rok_new"), {y, source, QStringLiteral("rok"), Null});
        return {Outcome::Done, QStringLiteral("%1 podle %2").arg(y).arg(s.r[1] % 6 == 0 ? QStringLiteral("prázdné osnovy") : QString::number(source))};
    }
    case CloseYear: {
        // Years close in order: mostly the earliest open one, which may
        // close; now and then the current one, which is refused while a
        // year before it is open.
        QString text;
        // Years close in order, and one stays open: mostly the earliest
        // open year while a later one is open too; now and then the
        // current one, which is refused while a year before it is open.
        const qint64 earliest = QueryInt(QStringLiteral("select min(ID) from PU_ROK where Zamek = 0"));
        const bool laterOpen = QueryInt(QStringLiteral("select count(*) from PU_ROK where Zamek = 0 and ID > %1").arg(earliest)) > 0;
        const qint64 y = s.r[0] % 4 != 0 && laterOpen ? earliest : year;
        if (y == 0)
            return {Outcome::Skipped, QStringLiteral("žádný rok")};
        // Before the last open year closes the next one is founded, as at a
        // year's end: the books always keep an open year.
        if (y == earliest && !laterOpen) {
            const qint64 last = QueryInt(QStringLiteral("select max(ID) from PU_ROK"));
            if (last + 1 > 2045)
                return {Outcome::Skipped, QStringLiteral("rok %1 je poslední otevřený").arg(y)};
            xProcCall(QStringLiteral("pu_rok_new"), {last + 1, last, QStringLiteral("rok"), Null});
            text = QStringLiteral("založen rok %1, ").arg(last + 1);
        }
        text += QString::number(y);
        // Mostly the treasurer first does what the refusal asks: the next
        // year's typed opening balances go (a book's posted one by "Smazat
        // poč stav", the others in the opening balances), as its closing
        // balances will be the opening ones.
        if (s.r[1] % 4 != 0) {
            const QString opening = QStringLiteral("select l.ID from PU_DENIK l join PU_DOKLAD k on k.ID = l.ID_Doklad"
                                                   " where k.ID_Rok = %1 and k.ID_Agenda = 'POCATEK' and l.Prevod = 0")
                                        .arg(y + 1);
            const QList<qint64> books =
                ids(QStringLiteral("select u.ID from PU_UCET u where u.ID_Denik in (%1) order by u.ID").arg(opening));
            for (const qint64 book : books)
                xProcCall(QStringLiteral("PU_UCET_POCATEK_DEL"), {book});
            const QList<qint64> lines = ids(opening + QStringLiteral(" order by l.ID"));
            for (const qint64 line : lines)
                xProcCall(QStringLiteral("PU_DENIK_DEL"), {line});
            if (!books.isEmpty() || !lines.isEmpty())
                text += QStringLiteral(" (smazáno %1 počátečních stavů knih a %2 řádků roku %3)").arg(books.size()).arg(lines.size()).arg(y + 1);
        }
        xProcCall(QStringLiteral("pu_zaverka"), {y, 1});
        // The work goes on in the next year.
        if (y == year && QueryInt(QStringLiteral("select count(*) from PU_ROK where ID = %1").arg(y + 1)) == 1) {
            xProcCall(QStringLiteral("PU_ROK_EDIT"), {y + 1, 1});
            text += QStringLiteral(", aktuální rok %1").arg(y + 1);
        }
        return {Outcome::Done, text};
    }
    case ReopenYear: {
        // The last closed year chosen in the years' window, then "Zrušit
        // závěrku" (which works on the current year); now and then the
        // current year as it is.
        const qint64 closed = s.r[0] % 4 != 0 ? QueryInt(QStringLiteral("select max(ID) from PU_ROK where Zamek = 1")) : year;
        if (closed == 0 || QueryInt(QStringLiteral("select Zamek from PU_ROK where ID = %1").arg(closed)) != 1)
            return {Outcome::Skipped, QStringLiteral("rok není uzavřen")};
        if (closed != year)
            xProcCall(QStringLiteral("PU_ROK_EDIT"), {closed, 1});
        xProcCall(QStringLiteral("pu_zaverka_del"), {QStringLiteral("oprava")});
        return {Outcome::Done, QString::number(closed)};
    }
    case MakeCurrent: {
        // Mostly the last open year, where the work is, else another open one.
        qint64 y = s.r[1] % 5 == 0 ? 0
                   : s.r[1] % 5 < 3 ? QueryInt(QStringLiteral("select max(ID) from PU_ROK where Zamek = 0"))
                                    : pickId(QStringLiteral("select ID from PU_ROK where Zamek = 0 order by ID"), s.r[0]);
        if (y == 0)
            y = pickId(QStringLiteral("select ID from PU_ROK order by ID"), s.r[0]);
        xProcCall(QStringLiteral("PU_ROK_EDIT"), {y, 1});
        return {Outcome::Done, QString::number(y)};
    }
    case NewGrant: {
        const qint64 y = pickId(QStringLiteral("select ID from PU_ROK order by ID"), s.r[0]);
        xProcCall(QStringLiteral("pu_dotace_new"), {QStringLiteral("Dotace %1").arg(s.r[1] % 100), dayIn(y, s.r[2])}, {}, true);
        return {Outcome::Done, QString::number(y)};
    }
    case EditGrant: {
        const qint64 grant = pickId(QStringLiteral("select ID from PU_DOTACE order by ID"), s.r[0]);
        if (grant == 0)
            return {Outcome::Skipped, QStringLiteral("žádná dotace")};
        const qint64 y = s.r[1] % 3 == 0 ? pickId(QStringLiteral("select ID from PU_ROK order by ID"), s.r[2])
                                         : QueryInt(QStringLiteral("select extract(year from Datum) from PU_DOTACE where ID = %1").arg(grant));
        const QDate day = dayIn(y, s.r[3]);
        xProcCall(QStringLiteral("pu_dotace_edit"), {grant, QStringLiteral("Dotace upravená"), day});
        return {Outcome::Done, QStringLiteral("dotace %1 na %2").arg(grant).arg(day.toString(QStringLiteral("d.M.yyyy")))};
    }
    case DeleteGrant: {
        const qint64 grant = pickId(QStringLiteral("select ID from PU_DOTACE order by ID"), s.r[0]);
        if (grant == 0)
            return {Outcome::Skipped, QStringLiteral("žádná dotace")};
        auto q = xProcCall(QStringLiteral("PU_DOTACE_CANDEL"), {grant}, {}, true);
        if (!q->Fetch() || q->GetInteger(QStringLiteral("SMAZAT")) != 1)
            return {Outcome::Skipped, QStringLiteral("dotace %1 smazat nelze").arg(grant)};
        q.reset();
        xProcCall(QStringLiteral("pu_dotace_del"), {grant});
        return {Outcome::Done, QStringLiteral("dotace %1").arg(grant)};
    }
    case NewAccount: {
        // The chart window of the current year: an analytic account of a
        // synthetic one, the closing accounts and own equity included.
        static const char* const synt[] = {"211", "221", "311", "321", "501", "518", "602", "684", "901", "931", "701", "702", "710"};
        static const char* const anal[] = {"002", "003", "010", "001", "000"};
        if (year == 0)
            return {Outcome::Skipped, QStringLiteral("žádný rok")};
        const qint64 idSynt = QueryInt(QStringLiteral("select ID from PU_SYNT where Synt = '%1'").arg(QString::fromLatin1(synt[s.r[0] % 13])));
        const QString a = QString::fromLatin1(anal[s.r[1] % 5]);
        xProcCall(QStringLiteral("PU_OSNOVA_NEW"), {idSynt, a, s.r[2] % 2 == 0 ? 1 : -1, QStringLiteral("Účet %1").arg(a), 0, year, 0, Null});
        return {Outcome::Done, QString::fromLatin1(synt[s.r[0] % 13]) + a};
    }
    case EditAccount: {
        const qint64 id = pickId(QStringLiteral("select ID from PU_OSNOVA order by ID"), s.r[0]);
        auto q = xSQLOpen(QStringLiteral("select Anal, Aktivni, DisplayName, Radek, Sledovat, ID_Vydani, Ucet from PU_OSNOVA where ID = %1").arg(id), true);
        if (!q->Fetch())
            return {Outcome::Skipped, QStringLiteral("žádný účet")};
        static const char* const anal[] = {"004", "005", "001", "000"};
        const QString a = s.r[1] % 2 == 0 ? q->GetText(0) : QString::fromLatin1(anal[s.r[2] % 4]);
        const QVariantList args = {id, a, q->GetValue(1), q->GetText(2) + QStringLiteral(" upravený"), q->GetValue(3), q->GetValue(4), q->GetValue(5)};
        const QString ucet = q->GetText(6);
        q.reset();
        xProcCall(QStringLiteral("pu_osnova_edit"), args);
        return {Outcome::Done, ucet + QStringLiteral(" na analytiku ") + a};
    }
    case DeleteAccount: {
        // Mostly one no line posts to (an account added by mistake).
        const qint64 id = pickId(s.r[1] % 2 == 0 ? QStringLiteral("select o.ID from PU_OSNOVA o where not exists (select 1 from PU_DENIK l where "
                                                                 "l.ID_Anal_MD = o.ID or l.ID_Anal_D = o.ID) order by o.ID")
                                                 : QStringLiteral("select ID from PU_OSNOVA order by ID"),
                                 s.r[0]);
        auto q = xProcCall(QStringLiteral("pu_osnova_candel"), {id}, {}, true);
        if (!q->Fetch() || q->GetInteger(QStringLiteral("smazat")) != 1)
            return {Outcome::Skipped, QStringLiteral("účet %1 smazat nelze").arg(id)};
        q.reset();
        xProcCall(QStringLiteral("PU_OSNOVA_DEL"), {id});
        return {Outcome::Done, QStringLiteral("účet %1").arg(id)};
    }
    case DeleteYear: {
        // The settings' "Smazat rok": offered only when the database says
        // it may go; the latest year left becomes current when none is.
        if (QueryInt(QStringLiteral("select count(*) from PU_ROK")) < 2)
            return {Outcome::Skipped, QStringLiteral("jediný rok")};
        // Mostly the last year, the one founded by mistake.
        const qint64 y = s.r[1] % 3 != 0 ? QueryInt(QStringLiteral("select max(ID) from PU_ROK"))
                                         : pickId(QStringLiteral("select ID from PU_ROK order by ID"), s.r[0]);
        auto q = xProcCall(QStringLiteral("PU_ROK_CANDEL"), {y}, {}, true);
        if (!q->Fetch() || q->GetInteger(QStringLiteral("smazat")) != 1)
            return {Outcome::Skipped, QStringLiteral("rok %1 smazat nelze").arg(y)};
        q.reset();
        xProcCall(QStringLiteral("PU_ROK_DEL"), {y});
        if (currentYear() == 0)
            xProcCall(QStringLiteral("PU_ROK_EDIT"), {QueryInt(QStringLiteral("select max(ID) from PU_ROK")), 1});
        return {Outcome::Done, QString::number(y)};
    }
    default:
        return {Outcome::Skipped, QString()};
    }
}

// The club's fee account with its book (19-2000145399/0800, on the bank
// account 221001 of the chart like the other bank book), five members, and
// the fees booked into the bookkeeping: payments to the account into the fee
// book, cash into the cash box.
void TestBookkeepingSequence::startFees()
{
    m_pending.clear();
    m_lastImported.clear();
    m_lastFile.clear();
    m_lastSkip.clear();
    m_bankBalance = Money();
    m_expected = Money();
    m_statementNo = 0;
    m_movementNo = 0;
    m_members.clear();
    xSQLOpen(QStringLiteral("insert into PU_UCET (Typ, DisplayName, Ucet, Predcisli, Cislo_Uctu, Kod_Banka, Aktivni) "
                            "values ('B', '%1', '221001', '19', '2000145399', '0800', 1)").arg(feeBookName), false);
    m_feeBook = {};
    for (const TBankBook& b : BankBooks())
        if (b.name == feeBookName)
            m_feeBook = b;
    const qint64 cash = QueryInt(QStringLiteral("select min(ID) from PU_UCET where Typ = 'P'"));
    const QList<std::pair<QString, QString>> settings {
        {QStringLiteral("PU"), QStringLiteral("1")},
        {QStringLiteral("JU"), QStringLiteral("0")},
        {QStringLiteral("PR_PU_Ucet_B"), QString::number(m_feeBook.id)},
        {QStringLiteral("PR_PU_Predkontace_B"), QStringLiteral("221001684001")},
        {QStringLiteral("PR_PU_Ucet_H"), QString::number(cash)},
        {QStringLiteral("PR_PU_Predkontace_H"), QStringLiteral("211001684001")}};
    for (const auto& [key, value] : settings)
        xProcCall(QStringLiteral("od_nastaveni_upd"), {key, value});
    for (int i = 0; i < 5; ++i) {
        auto q = xProcCall(QStringLiteral("cl_clen_new"), {QStringLiteral("Člen%1").arg(i), QStringLiteral("Jan"), QString(), QString(), QString(), Null, 0,
                                                          QString(), Null, 1, 0, QString(), QString(), QString(), QString(), QString(), QString()},
                           {}, true);
        if (q->Fetch())
            m_members << q->GetInteger(QStringLiteral("ID_Clen"));
    }
}

// The treasurer's steps around the fees: a charge (a period's fee or a
// one-off charge), a member paying to the account (now and then twice, in
// part, two receivables at once, or a returned earlier payment), a payment
// entered by hand (cash, or to the account, which the statement then brings
// too), a cancellation.
StepResult TestBookkeepingSequence::fees(const Step& s)
{
    const qint64 year = currentYear();
    if (year == 0 || m_members.isEmpty() || m_feeBook.id == 0)
        return {Outcome::Skipped, QStringLiteral("žádný rok")};
    const auto openReceivable = [](quint32 r, qint64& id, QString& vs, Money& rest) {
        const QList<qint64> all = ids(QStringLiteral("select ID from PR_PREDPIS_OTEVRENE order by ID"));
        if (all.isEmpty())
            return false;
        id = all[int(r % quint32(all.size()))];
        auto q = xSQLOpen(QStringLiteral("select VS, Zbyva from PR_PREDPIS_OTEVRENE where ID = %1").arg(id), true);
        if (!q->Fetch())
            return false;
        vs = q->GetText(0);
        rest = q->GetCurrency(QStringLiteral("Zbyva"));
        return true;
    };
    const auto movement = [&](const Money& amount, const QString& vs, const QDate& day, quint32 who) {
        TBankMovement m;
        m.booked = m.valueDate = day;
        m.amount = amount;
        m.currency = QStringLiteral("CZK");
        m.counterAccount = QStringLiteral("%1").arg(2000000000LL + qint64(who % 7) * 1111);
        m.counterBank = QStringLiteral("0100");
        m.vs = vs;
        m.name = QStringLiteral("PLATCE %1").arg(who % 7);
        return m;
    };
    switch (s.kind) {
    case FeeCharge: {
        // A month's fee or a one-off charge: the periods of the fees do not
        // overlap, so each month of the year is a period of its own.
        const int month = 1 + int(s.r[0] % 12);
        const QString name = QStringLiteral("Období %1/%2").arg(month).arg(year);
        qint64 period = QueryInt(QStringLiteral("select coalesce(max(ID), 0) from PR_OBDOBI where Nazev = '%1'").arg(name));
        if (period == 0) {
            const QDate from(int(year), month, 1);
            auto q = xProcCall(QStringLiteral("PR_OBDOBI_EDIT"), {Null, name, from, from.addMonths(1).addDays(-1), from.addMonths(1).addDays(-1), Null, 100, 0, Null},
                               {}, true);
            period = q->Fetch() ? q->GetInteger(QStringLiteral("ID_Obdobi")) : 0;
        }
        const qint64 member = m_members[int(s.r[1] % quint32(m_members.size()))];
        auto p = xProcCall(QStringLiteral("PR_PREDPIS_NEW"), {period, QStringLiteral("Plátce %1").arg(member), QString(), member, Null, Null,
                                                           QDate(int(year), month, 1), Null},
                           {}, true);
        const qint64 id = p->Fetch() ? p->GetInteger(QStringLiteral("ID")) : 0;
        const QString vs = p->GetText(QStringLiteral("VS"));
        p.reset();
        const Money amount = Money::fromCrowns(100 * (1 + qint64(s.r[3] % 30)));
        xProcCall(QStringLiteral("PR_POLOZKA_NEW"), {id, member, money(amount), s.r[4] % 4 == 0 ? QStringLiteral("jednorázově") : QStringLiteral("sazba")});
        return {Outcome::Done, QStringLiteral("předpis %1 VS %2 na %3").arg(id).arg(vs, amount.toText())};
    }
    case MemberPays: {
        const QDate day = dayIn(year, s.r[0]);
        if (s.r[1] % 9 == 0) {
            // A payment imported earlier comes back.
            const qint64 earlier = pickId(QStringLiteral("select ID from BI_POHYB where Castka > 0 and ID_Doklad is not null and Klic not starting with 'DE|' "
                                                         "and not exists (select 1 from BI_POHYB v where v.Castka = -BI_POHYB.Castka and v.VS is not distinct from BI_POHYB.VS "
                                                         "and v.Protiucet is not distinct from BI_POHYB.Protiucet) order by ID"),
                                          s.r[2]);
            if (earlier == 0)
                return {Outcome::Skipped, QStringLiteral("nic k vrácení")};
            auto q = xSQLOpen(QStringLiteral("select Datum, Castka, Protiucet, VS from BI_POHYB where ID = %1").arg(earlier), true);
            q->Fetch();
            TBankMovement m = movement(-q->GetCurrency(QStringLiteral("Castka")), q->GetText(3), q->GetDate(QStringLiteral("Datum")).addDays(2), 0);
            const QString counter = q->GetText(2);
            m.counterAccount = counter.section(QLatin1Char('/'), 0, 0);
            m.counterBank = counter.section(QLatin1Char('/'), 1, 1);
            m.reversal = true;
            m.name = QStringLiteral("VRATKA");
            m_pending << BankMove{m};
            return {Outcome::Done, QStringLiteral("vrácení pohybu %1").arg(earlier)};
        }
        qint64 id = 0;
        QString vs;
        Money rest;
        if (s.r[1] % 5 == 0 || !openReceivable(s.r[2], id, vs, rest)) {
            // A charge of the bank, or a gift without a symbol.
            const Money amount = s.r[3] % 2 == 0 ? Money::fromCrowns(-20) : Money::fromCrowns(500);
            m_pending << BankMove{movement(amount, QString(), day, s.r[4])};
            return {Outcome::Done, QStringLiteral("pohyb bez symbolu %1").arg(amount.toText())};
        }
        BankMove move {movement(rest, vs, day, s.r[4])};
        QString text = QStringLiteral("VS %1 %2").arg(vs, rest.toText());
        qint64 second = 0;
        QString vs2;
        Money rest2;
        if (s.r[3] % 7 == 1 && rest > Money::fromCrowns(100)) {
            move.m.amount = rest - Money::fromCrowns(100);
            text += QStringLiteral(" (část)");
        } else if (s.r[3] % 7 == 2 && openReceivable(s.r[4], second, vs2, rest2) && second != id) {
            move.m.amount = rest + rest2;
            move.splitOf = {id, second};
            text += QStringLiteral(" a VS %1 %2 jednou platbou").arg(vs2, rest2.toText());
        }
        m_pending << move;
        // Both parents pay the same on the same day from the same account.
        if (s.r[3] % 7 == 3) {
            m_pending << move;
            text += QStringLiteral(" dvakrát");
        }
        return {Outcome::Done, text};
    }
    case PayByHand: {
        qint64 id = 0;
        QString vs;
        Money rest;
        if (!openReceivable(s.r[0], id, vs, rest))
            return {Outcome::Skipped, QStringLiteral("nic k placení")};
        const bool toAccount = s.r[1] % 3 != 0;
        const QDate day = dayIn(year, s.r[2]);
        {
            // The payment window stores and books the payment in one transaction.
            TTransactionScope tx;
            auto q = xProcCall(QStringLiteral("PR_PLATBA_INS"), {id, day, money(rest), toAccount ? QStringLiteral("B") : QStringLiteral("H"), QStringLiteral("ručně")},
                               {}, true);
            const qint64 payment = q->Fetch() ? q->GetInteger(QStringLiteral("ID")) : 0;
            q.reset();
            xProcCall(QStringLiteral("PR_PLATBA_ZAUCTUJ"), {payment}, {}, true)->Fetch();
            tx.Commit();
        }
        if (toAccount) {
            BankMove move {movement(rest, vs, day, s.r[3])};
            move.byHand = true;
            m_pending << move;
            m_expected += rest;
        }
        return {Outcome::Done, QStringLiteral("VS %1 %2 %3").arg(vs, rest.toText(), toAccount ? QStringLiteral("na účet") : QStringLiteral("hotově"))};
    }
    case CancelReceivable: {
        const qint64 id = pickId(QStringLiteral("select ID from PR_PREDPIS where Storno = 0 order by ID"), s.r[0]);
        if (id == 0)
            return {Outcome::Skipped, QStringLiteral("žádný předpis")};
        xProcCall(QStringLiteral("PR_PREDPIS_STORNO"), {id, QStringLiteral("omyl")});
        return {Outcome::Done, QStringLiteral("předpis %1").arg(id)};
    }
    default:
        return {Outcome::Skipped, QString()};
    }
}

namespace {

// A statement of the fee account as the bank writes it: GPC (128-character
// records) or CAMT.053; movements without the bank's id now and then.
QByteArray statementFile(bool camt, int number, const Money& opening, const QList<TBankMovement>& moves)
{
    Money credit, debit;
    QDate last;
    for (const TBankMovement& m : moves) {
        (m.amount < Money() ? debit : credit) += m.amount < Money() ? -m.amount : m.amount;
        if (!last.isValid() || m.booked > last)
            last = m.booked;
    }
    const Money closing = opening + credit - debit;
    const auto hallers = [](const Money& m) { return (m < Money() ? -m : m).units() / (Money::Scale / 100); };
    if (!camt) {
        const auto sign = [](const Money& m) { return m < Money() ? QStringLiteral("-") : QStringLiteral("+"); };
        QByteArray out = GpcRecord({{1, QStringLiteral("074")}, {4, feeAccount16}, {20, QStringLiteral("PRISPEVKY")}, {40, QStringLiteral("010100")},
                                    {46, GpcField(hallers(opening), 14)}, {60, sign(opening)}, {61, GpcField(hallers(closing), 14)}, {75, sign(closing)},
                                    {76, GpcField(hallers(debit), 14)}, {90, QStringLiteral("+")}, {91, GpcField(hallers(credit), 14)},
                                    {105, QStringLiteral("+")}, {106, GpcField(number % 1000, 3)}, {109, last.toString(QStringLiteral("ddMMyy"))}});
        for (const TBankMovement& m : moves) {
            const QString date = m.booked.toString(QStringLiteral("ddMMyy"));
            // The fee account's bank writes a returned credit as 4.
            const QString code = m.reversal ? QStringLiteral("4") : m.amount < Money() ? QStringLiteral("1") : QStringLiteral("2");
            out += GpcRecord({{1, QStringLiteral("075")}, {4, feeAccount16}, {20, GpcField(m.counterAccount.toLongLong(), 16)},
                              {36, GpcField(m.movementId.toLongLong(), 13)}, {49, GpcField(hallers(m.amount), 12)}, {61, code},
                              {62, GpcField(m.vs.toLongLong(), 10)}, {72, QStringLiteral("00") + m.counterBank + QStringLiteral("0000")},
                              {82, GpcField(0, 10)}, {92, date}, {98, m.name.left(20)}, {118, QStringLiteral("0")}, {119, QStringLiteral("0203")},
                              {123, date}});
        }
        return out;
    }
    const auto amount = [](const Money& m) { return (m < Money() ? -m : m).toSqlLiteral().toUtf8(); };
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document><BkToCstmrStmt><Stmt><LglSeqNb>" + QByteArray::number(number)
                     + "</LglSeqNb><Acct><Id><Othr><Id>" + feeAccount16.toUtf8() + "</Id></Othr></Id><Ccy>CZK</Ccy></Acct>\n"
                     + "<Bal><Tp><CdOrPrtry><Cd>OPBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"CZK\">" + amount(opening) + "</Amt><CdtDbtInd>"
                     + (opening < Money() ? "DBIT" : "CRDT") + "</CdtDbtInd><Dt><Dt>" + moves.first().booked.toString(Qt::ISODate).toUtf8()
                     + "</Dt></Dt></Bal>\n<Bal><Tp><CdOrPrtry><Cd>CLBD</Cd></CdOrPrtry></Tp><Amt Ccy=\"CZK\">" + amount(closing) + "</Amt><CdtDbtInd>"
                     + (closing < Money() ? "DBIT" : "CRDT") + "</CdtDbtInd><Dt><Dt>" + last.toString(Qt::ISODate).toUtf8() + "</Dt></Dt></Bal>\n";
    for (const TBankMovement& m : moves) {
        const bool credit = m.amount > Money();
        out += "<Ntry>" + (m.movementId.isEmpty() ? QByteArray() : "<AcctSvcrRef>" + m.movementId.toUtf8() + "</AcctSvcrRef>") + "<Amt Ccy=\"CZK\">"
               + amount(m.amount) + "</Amt><CdtDbtInd>" + (credit ? "CRDT" : "DBIT") + "</CdtDbtInd>"
               + (m.reversal ? "<RvslInd>true</RvslInd>" : "") + "<BookgDt><Dt>" + m.booked.toString(Qt::ISODate).toUtf8()
               + "</Dt></BookgDt><NtryDtls><TxDtls><RltdPties><" + (credit ? "DbtrAcct" : "CdtrAcct") + "><Id><Othr><Id>" + m.counterAccount.toUtf8()
               + "</Id></Othr></Id></" + (credit ? "DbtrAcct" : "CdtrAcct") + "></RltdPties><RltdAgts><" + (credit ? "DbtrAgt" : "CdtrAgt")
               + "><FinInstnId><Othr><Id>" + m.counterBank.toUtf8() + "</Id></Othr></FinInstnId></" + (credit ? "DbtrAgt" : "CdtrAgt")
               + "></RltdAgts>"
               + (m.vs.isEmpty() ? QByteArray() : "<RmtInf><Strd><CdtrRefInf><Ref>VS:" + m.vs.toUtf8() + "</Ref></CdtrRefInf></Strd></RmtInf>")
               + "</TxDtls></NtryDtls></Ntry>\n";
    }
    return out + "</Stmt></BkToCstmrStmt></Document>\n";
}

} // namespace

// "Import bankovního výpisu" of the fee account: the movements the bank
// made since the last statement (GPC or CAMT), or the last file again. The
// treasurer leaves out the movements of a year the books do not have open,
// ties a payment that may be one entered by hand, pairs a likely double
// payment now and then and splits a movement paying two receivables.
StepResult TestBookkeepingSequence::importStatement(const Step& s)
{
    if (m_feeBook.id == 0)
        return {Outcome::Skipped, QStringLiteral("žádný účet")};
    QByteArray file;
    QList<BankMove> moves;
    const bool again = s.kind == ImportAgain;
    if (again) {
        if (m_lastFile.isEmpty())
            return {Outcome::Skipped, QStringLiteral("žádný výpis")};
        file = m_lastFile;
        moves = m_lastImported;
    } else {
        if (m_pending.isEmpty())
            return {Outcome::Skipped, QStringLiteral("žádné pohyby")};
        moves = m_pending;
        // Equal movements of one file have no ids: the bank wrote none.
        for (BankMove& b : moves)
            b.m.movementId = s.r[0] % 3 == 0 || std::count_if(moves.cbegin(), moves.cend(), [&b](const BankMove& o) {
                                                     return o.m.booked == b.m.booked && o.m.amount == b.m.amount && o.m.vs == b.m.vs
                                                            && o.m.counterAccount == b.m.counterAccount;
                                                 }) > 1
                                 ? QString()
                                 : QString::number(++m_movementNo + 1000);
        QList<TBankMovement> plain;
        for (const BankMove& b : std::as_const(moves))
            plain << b.m;
        std::stable_sort(plain.begin(), plain.end(), [](const TBankMovement& a, const TBankMovement& b) { return a.booked < b.booked; });
        file = statementFile(s.r[1] % 2 == 0, m_statementNo + 1, m_bankBalance, plain);
    }
    auto import = std::make_unique<TBankImport>(BankReaders::Read(file, m_feeBook.bankCode), m_feeBook);
    import->SetDefaultPredkontace(true, QStringLiteral("221001684001"));
    import->SetDefaultPredkontace(false, QStringLiteral("518001221001"));
    QList<TImportRow>& rows = import->Rows();
    Money brought;
    int byHand = 0;
    QStringList notes;
    for (int i = 0; i < rows.size(); ++i) {
        TImportRow& r = rows[i];
        const TBankMovement m = import->Movement(i);
        const qint64 year = m.booked.year();
        // The same file again: what was left out last time is left out again.
        if (again) {
            r.skip = m_lastSkip.value(i);
            continue;
        }
        if (r.imported)
            continue;
        if (QueryInt(QStringLiteral("select count(*) from PU_ROK where ID = %1 and Zamek = 0").arg(year)) == 0
            || QueryInt(QStringLiteral("select count(*) from PU_RADA where ID_Rok = %1 and ID_Agenda in ('BANKAP', 'BANKAV') and Aktivni = 1").arg(year)) < 2
            || QueryInt(QStringLiteral("select count(*) from PU_OSNOVA where ID_Rok = %1 and Ucet in ('221001', '684001', '518001')").arg(year)) < 3) {
            r.skip = true;
            continue;
        }
        // A payment that may be one entered by hand: tied when it is.
        const auto enteredByHand = [&m](const BankMove& b) {
            return b.byHand && b.m.amount == m.amount && b.m.vs == m.vs && b.m.booked == m.booked && b.m.counterAccount == m.counterAccount;
        };
        if (r.recorded < 0 && !r.recordedCandidates.isEmpty() && std::any_of(moves.cbegin(), moves.cend(), enteredByHand))
            import->Link(i, r.recordedCandidates.first());
        if (r.item < 0 && r.parts.isEmpty() && r.recorded < 0 && !r.proposal.candidates.isEmpty() && (s.r[2] >> i) % 2 == 0 && !m.reversal)
            import->Pair(i, r.proposal.candidates.first());
    }
    // A movement paying two receivables: split between them.
    for (int i = 0; i < rows.size() && !again; ++i) {
        TImportRow& r = rows[i];
        if (r.imported || r.skip || r.recorded >= 0)
            continue;
        const TBankMovement m = import->Movement(i);
        for (const BankMove& b : std::as_const(moves)) {
            if (b.splitOf.size() != 2 || b.m.amount != m.amount || b.m.vs != m.vs || b.m.booked != m.booked)
                continue;
            QList<int> items;
            for (const qint64 id : b.splitOf)
                for (int k = 0; k < import->Pairing().Items().size(); ++k)
                    if (import->Pairing().Items().at(k).kind == TOpenKind::Fee && import->Pairing().Items().at(k).id == id
                        && !import->Pairing().Items().at(k).paidInFull)
                        items << k;
            if (items.size() == 2 && import->Pairing().Items().at(items[0]).remaining + import->Pairing().Items().at(items[1]).remaining == m.amount) {
                import->AddPart(i, items[0], import->Pairing().Items().at(items[0]).remaining);
                import->AddPart(i, items[1], import->Pairing().Items().at(items[1]).remaining);
                notes << QStringLiteral("rozděleno");
            }
            break;
        }
    }
    // What the books must gain: the movements not left out and not in the
    // books already — neither imported before nor entered by hand. The
    // model knows which were entered by hand (in the order they came).
    QList<BankMove> handLeft;
    for (const BankMove& b : std::as_const(moves))
        if (b.byHand)
            handLeft << b;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).skip || again)
            continue;
        const TBankMovement m = import->Movement(i);
        const auto hand = std::find_if(handLeft.begin(), handLeft.end(), [&m](const BankMove& b) {
            return b.m.amount == m.amount && b.m.vs == m.vs && b.m.booked == m.booked && b.m.counterAccount == m.counterAccount;
        });
        if (hand != handLeft.end()) {
            handLeft.erase(hand);
            ++byHand;
            continue;
        }
        brought += m.amount;
    }
    TImportResult result;
    try {
        result = import->Import();
    } catch (const TTalbreckDBException&) {
        throw;
    } catch (const TTalbreckException& e) {
        return {Outcome::Refused, QStringLiteral("odmítnuto: ") + e.Text()};
    }
    if (again)
        return {Outcome::Done, QStringLiteral("znovu: ") + result.text()};
    // What was left out stays with the bank: the treasurer imports it with a
    // later statement (when its year is open), or never.
    m_pending.clear();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).skip)
            for (const BankMove& b : std::as_const(moves))
                if (const TBankMovement m = import->Movement(i); b.m.amount == m.amount && b.m.booked == m.booked && b.m.vs == m.vs) {
                    if (s.r[3] % 2 == 0)
                        m_pending << b;
                    break;
                }
    for (const BankMove& b : std::as_const(moves))
        m_bankBalance += b.m.amount;
    // Left out for good: the money is at the bank, not in the books.
    m_expected += brought;
    m_lastFile = file;
    m_lastImported = moves;
    m_lastSkip.clear();
    for (const TImportRow& r : std::as_const(rows))
        m_lastSkip << r.skip;
    ++m_statementNo;
    return {Outcome::Done, result.text() + QStringLiteral(" (ručně zapsáno %1) ").arg(byHand) + notes.join(QLatin1Char(' '))};
}

// The money of the fee account, after every step.
QString TestBookkeepingSequence::checkMoney()
{
    const auto first = [](const QString& sql, const QString& what) -> QString {
        auto q = xSQLOpen(sql, true);
        if (!q->Fetch())
            return {};
        QStringList values;
        for (int i = 0; i < q->ColumnCount(); ++i)
            values << q->GetText(i);
        return what + QStringLiteral(" (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    };
    QString bad = first(QStringLiteral("select ID_Doklad, count(*) from BI_POHYB where ID_Doklad is not null and Rucne = 0 group by ID_Doklad having count(*) > 1"),
                        QStringLiteral("jeden doklad zaúčtoval několik pohybů"));
    if (bad.isEmpty())
        bad = first(QStringLiteral("select b.ID, b.Castka from BI_POHYB b where b.ID_Doklad is not null and "
                                   "(select coalesce(sum(a.Castka), 0) from PR_PLATBA a where a.ID_PU_Doklad = b.ID_Doklad and a.Castka > 0)"
                                   " + (select coalesce(sum(u.Castka), 0) from PU_UHRADA u where u.ID_Doklad_Hradici = b.ID_Doklad) > abs(b.Castka)"),
                    QStringLiteral("pohyb platí víc, než je jeho částka"));
    if (bad.isEmpty())
        bad = first(QStringLiteral("select a.ID, a.Poznamka from PR_PLATBA a where (a.Poznamka = 'Bankovní výpis' or a.Poznamka starting with 'Vrácená platba')"
                                   " and not exists (select 1 from BI_POHYB b where b.ID_Doklad = a.ID_PU_Doklad)"),
                    QStringLiteral("platba z výpisu není spojena se svým pohybem"));
    if (bad.isEmpty())
        bad = first(QStringLiteral("select p.ID, p.VS from PR_PREDPIS p where (select coalesce(sum(Castka), 0) from PR_PLATBA where ID_Predpis = p.ID) < 0"),
                    QStringLiteral("předpis zaplacen záporně"));
    if (!bad.isEmpty())
        return bad;
    auto q = xSQLOpen(QStringLiteral("select coalesce(sum(iif(k.ID_Agenda = 'BANKAP', l.Castka, -l.Castka)), 0) from PU_DENIK l "
                                     "join PU_DOKLAD k on k.ID = l.ID_Doklad where k.ID_Ucet = %1 and k.ID_Agenda in ('BANKAP', 'BANKAV')")
                          .arg(m_feeBook.id),
                      true);
    const Money held = q->Fetch() ? q->GetValue(0).value<Money>() : Money();
    if (held != m_expected)
        return QStringLiteral("kniha účtu příspěvků neodpovídá penězům, které přišly (v knize %1, má být %2)").arg(held.toText(), m_expected.toText());
    return {};
}

// The first broken rule of the books, empty when they hold.
QString TestBookkeepingSequence::checkBooks()
{
    // One transaction for every read of the check.
    TTransactionScope tx;
    auto first = [](const QString& sql, const QString& what) -> QString {
        auto q = xSQLOpen(sql, true);

        if (!q->Fetch())
            return {};
        QStringList values;
        for (int i = 0; i < q->ColumnCount(); ++i)
            values << q->GetText(i);
        return what + QStringLiteral(" (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
    };
    QString bad;
    // Lines post to two accounts of their document's year, dated in it.
    bad = first(QStringLiteral("select l.ID, k.ID_Rok, l.Datum from PU_DENIK l join PU_DOKLAD k on k.ID = l.ID_Doklad"
                               " left join PU_OSNOVA a on a.ID = l.ID_Anal_MD left join PU_OSNOVA b on b.ID = l.ID_Anal_D"
                               " where a.ID_Rok is distinct from k.ID_Rok or b.ID_Rok is distinct from k.ID_Rok or l.Castka is null"
                               " or extract(year from l.Datum) <> k.ID_Rok"),
                QStringLiteral("řádek mimo účty nebo rok svého dokladu"));
    if (!bad.isEmpty())
        return bad;
    // The trial balance of the current year: debit and credit agree.
    if (currentYear() != 0) {
        auto q = xSQLOpen(QStringLiteral("select coalesce(sum(PS_MD), 0) - coalesce(sum(PS_D), 0), coalesce(sum(Konec_MD), 0) - coalesce(sum(Konec_D), 0)"
                                         " from pu_formular_hlavni(null, null, 0, null, null, null, null, null)"),
                          true);
        if (q->Fetch() && (q->GetValue(0).toDouble() != 0 || q->GetValue(1).toDouble() != 0))
            return QStringLiteral("obratová předvaha nevychází (%1, %2)").arg(q->GetText(0), q->GetText(1));
    }
    // A closed year: after its closing every account is at zero.
    bad = first(QStringLiteral("select r.ID, o.Ucet, sum(iif(l.ID_Anal_MD = o.ID, l.Castka, 0)) - sum(iif(l.ID_Anal_D = o.ID, l.Castka, 0))"
                               " from PU_ROK r join PU_DOKLAD k on k.ID_Rok = r.ID join PU_DENIK l on l.ID_Doklad = k.ID"
                               " join PU_OSNOVA o on o.ID in (l.ID_Anal_MD, l.ID_Anal_D)"
                               " where r.Zamek = 1 group by r.ID, o.Ucet"
                               " having sum(iif(l.ID_Anal_MD = o.ID, l.Castka, 0)) <> sum(iif(l.ID_Anal_D = o.ID, l.Castka, 0))"),
                QStringLiteral("uzavřený rok nechává zůstatek na účtu"));
    if (!bad.isEmpty())
        return bad;
    // A closed year's closing balances are the next year's opening: per
    // balance-sheet account, its balance without the lines to the closing
    // balance account against the next opening document's lines other than
    // the equity line.
    for (const qint64 year : ids(QStringLiteral("select r.ID from PU_ROK r where r.Zamek = 1 and exists (select 1 from PU_ROK n where n.ID = r.ID + 1)"))) {
        auto balances = [](const QString& where) {
            std::map<QString, qint64> out;
            auto q = xSQLOpen(QStringLiteral("select a.Ucet, b.Ucet, l.Castka from PU_DENIK l join PU_DOKLAD k on k.ID = l.ID_Doklad"
                                             " join PU_OSNOVA a on a.ID = l.ID_Anal_MD join PU_OSNOVA b on b.ID = l.ID_Anal_D where ")
                                  + where,
                              true);
            while (q->Fetch()) {
                const qint64 units = q->GetCurrency(QStringLiteral("Castka")).units();
                out[q->GetText(0)] += units;
                out[q->GetText(1)] -= units;
            }
            return out;
        };
        const std::map<QString, qint64> closing =
            balances(QStringLiteral("k.ID_Rok = %1 and left(a.Ucet, 3) <> '702' and left(b.Ucet, 3) <> '702'").arg(year));
        const std::map<QString, qint64> opening =
            balances(QStringLiteral("k.ID_Rok = %1 and k.ID_Agenda = 'POCATEK' and l.Prevod <> 2").arg(year + 1));
        const std::map<QString, qint64> carried = balances(QStringLiteral("k.ID_Rok = %1 and k.ID_Agenda = 'POCATEK' and l.Prevod = 1").arg(year + 1));
        std::map<QString, bool> balanceSheet;
        {
            auto q = xSQLOpen(QStringLiteral("select o.Ucet from PU_OSNOVA o join PU_SYNT y on y.ID = o.ID_Synt where o.ID_Rok in (%1, %2)"
                                             " and y.Druh in ('A', 'P')")
                                  .arg(year)
                                  .arg(year + 1),
                              true);
            while (q->Fetch())
                balanceSheet[q->GetText(0)] = true;
        }
        struct Sums
        {
            qint64 first = 0, second = 0, carried = 0;
        };
        std::map<QString, Sums> both;
        for (const auto& [ucet, units] : closing)
            both[ucet].first = units;
        for (const auto& [ucet, units] : opening)
            both[ucet].second = units;
        for (const auto& [ucet, units] : carried)
            both[ucet].carried = units;
        for (const auto& [ucet, pair] : both) {
            if (ucet.startsWith(QLatin1String("701")) || ucet.startsWith(QLatin1String("702")) || !balanceSheet.count(ucet))
                continue;
            // The carried balance is the closing balance, and the opening
            // holds nothing else.
            if (pair.carried != pair.first || pair.second != pair.first)
                return QStringLiteral("konečný stav uzavřeného roku není počátečním stavem dalšího (rok %1, účet %2, konec %3, počátek %4)")
                    .arg(year)
                    .arg(ucet, Money::fromUnits(pair.first).toText(4), Money::fromUnits(pair.second).toText(4));
        }
    }
    // Grants: what the grant window shows is the sum of the shares; shares
    // stay with the grant's year and within their lines.
    {
        // Every grant with a share, as the grants' list and budget read them.
        std::map<qint64, QString> shown, shares;
        auto q = xProcCall(QStringLiteral("pu_dotace_all"), {Null, Null, Null, Null}, {}, true);
        while (q->Fetch())
            shown[q->GetInteger(QStringLiteral("ID"))] = q->GetText(QStringLiteral("Castka_D")) + QLatin1Char('/') + q->GetText(QStringLiteral("Castka_MD"));
        q.reset();
        auto s = xSQLOpen(QStringLiteral("select s.ID_Dotace, sum(iif(s.Cerpani = 1, s.Castka, 0)), sum(iif(s.Cerpani = 1, 0, s.Castka))"
                                         " from PU_DENIK_DOTACE s join PU_DENIK l on l.ID = s.ID_Denik join PU_DOKLAD k on k.ID = l.ID_Doklad"
                                         " join PU_DOTACE g on g.ID = s.ID_Dotace"
                                         " where k.ID_Agenda <> 'ZAVERKA' and g.Aktivni = 1 group by s.ID_Dotace having sum(s.Castka) > 0"),
                          true);
        while (s->Fetch())
            shares[s->GetValue(0).toLongLong()] = s->GetText(1) + QLatin1Char('/') + s->GetText(2);
        if (shown != shares) {
            QStringList a, b;
            for (const auto& [id, text] : shown)
                a << QStringLiteral("%1: %2").arg(id).arg(text);
            for (const auto& [id, text] : shares)
                b << QStringLiteral("%1: %2").arg(id).arg(text);
            return QStringLiteral("čerpání dotace neodpovídá podílům (dotace %1; podíly %2)").arg(a.join(QStringLiteral(", ")), b.join(QStringLiteral(", ")));
        }
    }
    if (!bad.isEmpty())
        return bad;
    bad = first(QStringLiteral("select s.ID_Denik, s.ID_Dotace, s.Castka, l.Castka from PU_DENIK_DOTACE s join PU_DENIK l on l.ID = s.ID_Denik"
                               " join PU_DOKLAD k on k.ID = l.ID_Doklad join PU_DOTACE g on g.ID = s.ID_Dotace"
                               " where s.Castka < 0 or (s.Castka > 0 and (extract(year from g.Datum) <> k.ID_Rok or l.Castka < 0))"),
                QStringLiteral("podíl dotace záporný, na záporném řádku nebo v jiném roce než dotace"));
    if (!bad.isEmpty())
        return bad;
    bad = first(QStringLiteral("select l.ID, l.Castka, sum(s.Castka) from PU_DENIK l join PU_DENIK_DOTACE s on s.ID_Denik = l.ID"
                               " group by l.ID, l.Castka having sum(s.Castka) > 0 and sum(s.Castka) > l.Castka"),
                QStringLiteral("podíly dotací převyšují částku řádku"));
    if (!bad.isEmpty())
        return bad;
    // An invoice's paid amount in the invoices' list is the sum of the
    // payments linked to it, of any year.
    {
        std::map<qint64, qint64> linked;
        auto q = xSQLOpen(QStringLiteral("select u.ID_Doklad_Hrazeny, sum(u.Castka) from PU_UHRADA u join PU_DOKLAD d on d.ID = u.ID_Doklad_Hrazeny"
                                         " where d.ID_Agenda in ('FAV', 'FAP') group by u.ID_Doklad_Hrazeny"),
                          true);
        while (q->Fetch())
            linked[q->GetValue(0).toLongLong()] = Money::parse(q->GetText(1)).value_or(Money()).units();
        q.reset();
        // The list takes an invoice's state from PU_DOKLAD_STAV; every
        // invoice once (the list of a year also holds earlier years' unpaid ones).
        {
            auto f = xSQLOpen(QStringLiteral("select d.ID as ID_Doklad, s.Uhrazeno as uhrazeno from PU_DOKLAD d cross join PU_DOKLAD_STAV(d.ID) s"
                                             " where d.ID_Agenda in ('FAV', 'FAP')"),
                              true);
            while (f->Fetch()) {
                const qint64 id = f->GetInteger(QStringLiteral("ID_Doklad"));
                const qint64 paid = f->GetCurrency(QStringLiteral("uhrazeno")).units();
                const auto it = linked.find(id);
                if (paid != (it == linked.end() ? 0 : it->second))
                    return QStringLiteral("uhrazená částka faktury neodpovídá úhradám (faktura %1, uhrazeno %2)").arg(id).arg(Money::fromUnits(paid).toText());
            }
        }
    }
    // A payment written by a new document as the window proposes it clears
    // the invoice's receivable or payable account by exactly the amount
    // paid, for as long as the document and the link stay as written.
    for (auto it = m_payers.begin(); it != m_payers.end();) {
        const qint64 doc = it->first;
        const TPayer& payer = it->second;
        const Money linked = Money::parse(QueryText(QStringLiteral("select coalesce(sum(Castka), 0) from PU_UHRADA where ID_Doklad_Hrazeny = %1"
                                                                   " and ID_Doklad_Hradici = %2").arg(payer.invoice).arg(doc)))
                                 .value_or(Money());
        Money cleared;
        QString account;
        {
            auto q = xProcCall(QStringLiteral("PU_Denik_Polozka_ALL"), {payer.invoice}, {}, true);
            if (q->Fetch())
                account = q->GetText(QueryText(QStringLiteral("select ID_Agenda from PU_DOKLAD where ID = %1").arg(payer.invoice)) == QLatin1String("FAV")
                                         ? QStringLiteral("MD") : QStringLiteral("D"));
        }
        if (account != payer.account || linked != payer.linked || paymentLines(doc, payer.account, cleared) != payer.lines) {
            it = m_payers.erase(it); // changed since by a later step: no longer as written
            continue;
        }
        if (cleared != linked)
            return QStringLiteral("úhrada dokladem %1 nesnižuje účet %2 faktury %3 o uhrazenou částku (uhrazeno %4, na účtu %5)")
                .arg(doc).arg(payer.account).arg(payer.invoice).arg(linked.toText(), cleared.toText());
        ++it;
    }
    // Nothing of a closed year changes while it stays closed.
    std::map<qint64, QString> now;
    {
        auto q = xSQLOpen(QStringLiteral(
                              "select r.ID,"
                              " (select count(*) || ':' || coalesce(sum(mod(hash(k.ID || '|' || coalesce(k.CD, '') || '|' || coalesce(cast(k.Datum_Plneni as varchar(20)), '') || '|'"
                              "   || coalesce(cast(k.ID_Ucet as varchar(20)), '') || '|' || coalesce(k.DisplayName, '')), 1000000007)), 0) from PU_DOKLAD k where k.ID_Rok = r.ID),"
                              " (select count(*) || ':' || coalesce(sum(mod(hash(l.ID || '|' || l.ID_Doklad || '|' || l.ID_Anal_MD || '|' || l.ID_Anal_D"
                              "   || '|' || l.Castka || '|' || l.Datum || '|' || l.Prevod), 1000000007)), 0) from PU_DENIK l join PU_DOKLAD k on k.ID = l.ID_Doklad"
                              "   where k.ID_Rok = r.ID),"
                              " (select count(*) || ':' || coalesce(sum(mod(hash(s.ID_Denik || '|' || s.ID_Dotace || '|' || s.Castka || '|' || s.Cerpani), 1000000007)), 0)"
                              "   from PU_DENIK_DOTACE s join PU_DENIK l on l.ID = s.ID_Denik join PU_DOKLAD k on k.ID = l.ID_Doklad"
                              "   where k.ID_Rok = r.ID and s.Castka <> 0)"
                              " from PU_ROK r where r.Zamek = 1"),
                          true);
        while (q->Fetch())
            now[q->GetValue(0).toLongLong()] = q->GetText(1) + QLatin1Char('/') + q->GetText(2) + QLatin1Char('/') + q->GetText(3);
    }
    // nor the balances of its books, as the books' list shows them (a book
    // founded after the closing is none of that year's)
    for (auto& [year, sum] : now) {
        const QList<qint64> books = ids(QStringLiteral("select ID_Ucet from PU_UCET_ROK where ID_Rok = %1").arg(year));
        auto q = xProcCall(QStringLiteral("PU_UCET_ALL"), {Null, Null, year, Null}, {}, true);
        while (q->Fetch())
            if (books.contains(q->GetInteger(QStringLiteral("ID"))))
                sum += QStringLiteral(" %1=%2").arg(q->GetInteger(QStringLiteral("ID"))).arg(q->GetText(QStringLiteral("Saldo")));
    }
    for (const auto& [year, sum] : now) {
        auto was = m_closedSums.find(year);
        if (was != m_closedSums.end() && was->second != sum)
            return QStringLiteral("uzavřený rok %1 se změnil (%2 -> %3)").arg(year).arg(was->second, sum);
    }
    m_closedSums = now;
    return checkMoney();
}

int TestBookkeepingSequence::play(const QVector<Step>& steps, QString& what, QStringList* log, bool fresh)
{
    if (fresh)
        freshDatabase();
    QElapsedTimer clock;
    m_outcomes.clear();
    for (int i = 0; i < steps.size(); ++i) {
        if (m_deadline > 0 && m_testClock.elapsed() > m_deadline)
            return -2;
        clock.start();
        const StepResult r = runGuarded(steps[i]);
        m_spent[steps[i].kind] += clock.restart();
        ++m_done[steps[i].kind];
        ++m_counts[int(r.outcome)];
        ++m_outcomesOf[steps[i].kind][int(r.outcome)];
        m_outcomes << r.outcome;
        if (m_trace)
            std::fprintf(stderr, "%d. %s\n", i + 1, qPrintable(r.text));
        if (log)
            *log << QStringLiteral("%1. %2").arg(i + 1).arg(r.text);
        if (r.outcome == Outcome::EngineError) {
            what = QStringLiteral("chyba místo odmítnutí");
            if (log)
                *log << QStringLiteral("   -> ") + r.text;
            return i;
        }
        QString bad;
        try {
            bad = checkBooks();
        } catch (const std::exception& e) {
            bad = QStringLiteral("kontrola účetnictví selhala (%1)").arg(QString::fromUtf8(e.what()));
        }
        m_spent[KindCount] += clock.elapsed();
        if (!bad.isEmpty()) {
            what = bad.section(QLatin1Char('('), 0, 0).trimmed();
            if (log)
                *log << QStringLiteral("   -> ") + bad;
            return i;
        }
    }
    return -1;
}

// Removes steps while the same failure stays: first every step that was
// refused or had nothing to do, then chunks, halving, down to single steps,
// until m_deadline (a try cut short by it counts as not failing).
QVector<Step> TestBookkeepingSequence::shrink(QVector<Step> steps, const QString& what)
{
    const auto inTime = [this] { return m_testClock.elapsed() < m_deadline; };
    {
        const QVector<Outcome> outcomes = m_outcomes;
        QVector<Step> done;
        for (int i = 0; i < steps.size(); ++i)
            if (i + 1 == steps.size() || (i < outcomes.size() && outcomes[i] == Outcome::Done))
                done << steps[i];
        QString again;
        const int failed = done.size() < steps.size() ? play(done, again, nullptr, true) : -1;
        if (failed >= 0 && again == what)
            steps = done.mid(0, failed + 1);
    }
    for (int chunk = std::max(1, int(steps.size()) / 2); chunk >= 1 && inTime(); chunk /= 2) {
        for (int at = int(steps.size()) - chunk; at >= 0 && inTime(); at -= chunk) {
            QVector<Step> fewer = steps;
            fewer.remove(at, chunk);
            QString again;
            const int failed = play(fewer, again, nullptr, true);
            if (failed >= 0 && again == what)
                steps = fewer.mid(0, failed + 1);
            at = std::min(at, int(steps.size()));
        }
        if (chunk == 1)
            break;
    }
    return steps;
}

void TestBookkeepingSequence::randomSequences()
{
    m_testClock.start();
    m_deadline = 0;
    const quint64 seed = qEnvironmentVariableIsSet("ZUNO_SEQ_SEED") ? qEnvironmentVariable("ZUNO_SEQ_SEED").toULongLong() : 20261213ULL;
    // In server mode every commit waits for the disk and the network: fewer
    // steps keep the run within its time.
    const int count = qEnvironmentVariableIntValue("ZUNO_SEQ_STEPS") > 0 ? qEnvironmentVariableIntValue("ZUNO_SEQ_STEPS")
                      : TestEnv::serverMode()                            ? 400
                                                                         : 2000;
    const QVector<Step> steps = generate(seed, count);

    QElapsedTimer timer;
    timer.start();
    QString what;
    const int failed = play(steps, what, nullptr, false);
    const double seconds = double(timer.elapsed()) / 1000.0;
    qInfo("seed %llu: %d steps in %.1f s (%.0f steps per second)", seed, failed < 0 ? count : failed + 1, seconds,
          double(failed < 0 ? count : failed + 1) / std::max(seconds, 0.001));
    QStringList spent;
    for (int k = 0; k < KindCount; ++k)
        spent << QStringLiteral("%1 %2× (provedeno %3, odmítnuto %4) %5 ms")
                     .arg(QString::fromUtf8(kindNames[k]))
                     .arg(m_done[k])
                     .arg(m_outcomesOf[k][int(Outcome::Done)])
                     .arg(m_outcomesOf[k][int(Outcome::Refused)])
                     .arg(m_spent[k]);
    spent << QStringLiteral("kontroly %1 ms").arg(m_spent[KindCount]);
    spent << QStringLiteral("provedeno %1, odmítnuto %2, vynecháno %3").arg(m_counts[0]).arg(m_counts[1]).arg(m_counts[2]);
    qInfo("%s", qPrintable(spent.join(QStringLiteral("; "))));
    if (failed < 0) {
        // The run must have done something: every kind of step at least
        // once (a long enough run), and fewer steps refused than done.
        QStringList never;
        for (int k = 0; k < KindCount; ++k)
            if (m_outcomesOf[k][int(Outcome::Done)] == 0)
                never << QStringLiteral("%1 (odmítnuto %2×, vynecháno %3×)")
                             .arg(QString::fromUtf8(kindNames[k]))
                             .arg(m_outcomesOf[k][int(Outcome::Refused)])
                             .arg(m_outcomesOf[k][int(Outcome::Skipped)]);
        if (count >= 1000)
            QVERIFY2(never.isEmpty(), qPrintable(QStringLiteral("seed %1: nikdy neprovedeno: %2").arg(seed).arg(never.join(QStringLiteral(", ")))));
        QVERIFY2(m_counts[int(Outcome::Refused)] < m_counts[int(Outcome::Done)],
                 qPrintable(QStringLiteral("seed %1: odmítnuto %2 kroků, provedeno jen %3").arg(seed).arg(m_counts[1]).arg(m_counts[0])));
        return;
    }

    // The shortening ends in time for the last replay and the report within
    // the test's limit (and within ZUNO_SEQ_SHRINK_SECONDS, two minutes
    // unless given).
    const qint64 limit = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") > 0 ? qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT") : 300000;
    const qint64 shrinkFor = qEnvironmentVariableIntValue("ZUNO_SEQ_SHRINK_SECONDS") > 0 ? qEnvironmentVariableIntValue("ZUNO_SEQ_SHRINK_SECONDS") * 1000LL
                                                                                        : 120000LL;
    const qint64 replay = timer.elapsed() + 15000; // the last replay takes at most what the run took
    m_deadline = std::max<qint64>(1, std::min(m_testClock.elapsed() + shrinkFor, limit * 9 / 10 - replay));
    const QVector<Step> shortest = shrink(steps.mid(0, failed + 1), what);
    m_deadline = 0;
    QStringList log;
    QString again;
    play(shortest, again, &log, true);
    QFAIL(qPrintable(QStringLiteral("seed %1, step %2 of %3: %4\nthe shortest failing sequence (%5 steps):\n%6")
                         .arg(seed)
                         .arg(failed + 1)
                         .arg(count)
                         .arg(what)
                         .arg(shortest.size())
                         .arg(log.join(QLatin1Char('\n')))));
}

QTEST_MAIN(TestBookkeepingSequence)
QString TestBookkeepingSequence::paymentLines(qint64 doc, const QString& account, Money& cleared) const
{
    const bool issued = QueryText(QStringLiteral("select i.ID_Agenda from PU_UHRADA u join PU_DOKLAD i on i.ID = u.ID_Doklad_Hrazeny"
                                                 " where u.ID_Doklad_Hradici = %1 order by u.ID rows 1").arg(doc))
                        == QLatin1String("FAV");
    QStringList lines;
    cleared = Money();
    auto q = xProcCall(QStringLiteral("PU_Denik_Polozka_ALL"), {doc}, {}, true);
    while (q->Fetch()) {
        const QString md = q->GetText(QStringLiteral("MD"));
        const QString d = q->GetText(QStringLiteral("D"));
        const Money amount = q->GetCurrency(QStringLiteral("Castka"));
        lines << q->GetText(QStringLiteral("ID_Denik")) + QLatin1Char(' ') + md + QLatin1Char('/') + d + QLatin1Char(' ') + amount.toText();
        // An issued invoice is cleared on the credit side, a received one on the debit side.
        if ((issued ? d : md) == account)
            cleared += amount;
        if ((issued ? md : d) == account)
            cleared -= amount;
    }
    return lines.join(QStringLiteral("; "));
}

// A new cash or bank document of the current year paying an invoice not yet
// paid in full, of this year or an earlier one: chosen as the chooser gives
// it (all that is left or a part), its line as the window proposes it, saved.
StepResult TestBookkeepingSequence::payByNewDocument(const Step& s)
{
    const qint64 year = currentYear();
    if (year == 0)
        return {Outcome::Skipped, QStringLiteral("žádný rok")};
    std::vector<std::pair<qint64, Money>> open;
    QStringList agendas;
    {
        auto q = xProcCall(QStringLiteral("pu_fa_ALL"), {year, Null, Null, Null}, {}, true);
        while (q->Fetch()) {
            const Money rest = q->GetCurrency(QStringLiteral("castka")) - q->GetCurrency(QStringLiteral("uhrazeno"));
            if (rest > Money()) {
                open.emplace_back(q->GetInteger(QStringLiteral("ID_Doklad")), rest);
                agendas << q->GetText(QStringLiteral("ID_Agenda"));
            }
        }
    }
    if (open.empty())
        return {Outcome::Skipped, QStringLiteral("žádná neuhrazená faktura")};
    const size_t i = s.r[0] % open.size();
    const auto [invoice, rest] = open[i];
    const bool issued = agendas.at(qsizetype(i)) == QLatin1String("FAV");
    const bool cash = s.r[1] % 2 == 0;
    const QString agenda = cash ? (issued ? QStringLiteral("POKLADNAP") : QStringLiteral("POKLADNAV"))
                                : (issued ? QStringLiteral("BANKAP") : QStringLiteral("BANKAV"));
    Money amount = rest;
    if (s.r[2] % 3 == 0 && rest > Money::fromCrowns(2))
        amount = Money::fromUnits(rest.units() / 2);
    QString text = QStringLiteral("faktura %1 dokladem %2 za %3").arg(invoice).arg(agenda, amount.toText());
    std::unique_ptr<TfrmDokladDetail> w;
    if (cash)
        w = std::make_unique<TfrmPokladnaDetail>();
    else
        w = std::make_unique<TfrmBankaDetail>();
    if (!w->PrepareDoklad(0, 0, agenda))
        return {Outcome::Skipped, text + QStringLiteral(", okno se neotevřelo: ") + lastShown()};
    w->findChild<QDateEdit*>(QStringLiteral("dtmPlneni"))->setDate(dayIn(year, s.r[3]));
    TUhrada u;
    u.ID_Doklad = invoice;
    u.Castka = amount;
    w->ApplyUhrada(u);
    w->Ulozit();
    if (w->ID <= 0) {
        const QString shown = lastShown();
        return {shown.isEmpty() ? Outcome::Skipped : Outcome::Refused, text + QStringLiteral(" odmítnuto: ") + shown};
    }
    TPayer payer;
    payer.invoice = invoice;
    {
        auto q = xProcCall(QStringLiteral("PU_Denik_Polozka_ALL"), {invoice}, {}, true);
        if (q->Fetch())
            payer.account = q->GetText(issued ? QStringLiteral("MD") : QStringLiteral("D"));
    }
    Money cleared;
    payer.lines = paymentLines(w->ID, payer.account, cleared);
    payer.linked = amount;
    if (!payer.account.isEmpty())
        m_payers[w->ID] = payer;
    return {Outcome::Done, text + QStringLiteral(" -> doklad %1 (%2)").arg(w->ID).arg(payer.lines)};
}

#include "tst_bookkeeping_sequence.moc"
