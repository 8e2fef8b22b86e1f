#include "bankimport/uBankImport.h"

#include "core/uSystem.h"
#include "core/uException.h"
#include "db/Win1250.h"
#include "db/uDB_FB.h"
#include "ui/uModules.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>
#include <tuple>
#include <vector>
#include <utility>

namespace {

const QString kBankIn = QStringLiteral("BANKAP");
const QString kBankOut = QStringLiteral("BANKAV");

// Text from the bank's file as the database can hold it: a character its
// code page lacks becomes "?", and the text is cut to the column's length.
QString dbText(const QString& text, qsizetype length)
{
    return Win1250::decode(Win1250::encode(text.left(length)));
}

qint64 fetchId(TSQLDBPtr q, const QString& column)
{
    return q->Fetch() ? q->GetInteger(column) : 0;
}

} // namespace

QString TBankBook::text() const
{
    return bankCode.isEmpty() ? account : account + QLatin1Char('/') + bankCode;
}

QList<TBankBook> BankBooks()
{
    QList<TBankBook> out;
    auto q = xProcCall(QStringLiteral("PU_UCET_ALL"), {QStringLiteral("B"), Null, Null, Null}, {}, true);
    while (q->Fetch()) {
        TBankBook b;
        b.id = q->GetInteger(QStringLiteral("ID"));
        b.name = q->GetText(QStringLiteral("DisplayName"));
        b.account = BankReaders::AccountText(q->GetText(QStringLiteral("predcisli")), q->GetText(QStringLiteral("cislo_uctu")));
        b.bankCode = q->GetText(QStringLiteral("kod_banka")).trimmed();
        b.ucet = q->GetText(QStringLiteral("ucet"));
        out << b;
    }
    return out;
}

bool ParseAccount(const QString& text, TBankBook& book)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    const qsizetype slash = t.indexOf(QLatin1Char('/'));
    QString code;
    if (slash >= 0) {
        code = t.mid(slash + 1);
        t = t.left(slash);
    }
    const qsizetype dash = t.indexOf(QLatin1Char('-'));
    const QString prefix = dash >= 0 ? t.left(dash) : QString();
    const QString number = dash >= 0 ? t.mid(dash + 1) : t;
    const auto digits = [](const QString& s) {
        return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.isDigit(); });
    };
    if (number.isEmpty() || !digits(prefix) || !digits(number) || BankReaders::TrimSymbol(number).isEmpty())
        return false;
    book.account = BankReaders::AccountText(prefix, number);
    if (!code.isEmpty())
        book.bankCode = code;
    return true;
}

TBankBook ProfileAccount()
{
    TBankBook b;
    b.name = QStringLiteral("Účet organizace");
    auto q = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
    bool ok = false;
    if (q->Fetch()) {
        const QString number = q->GetText(QStringLiteral("Cislo_Uctu")).trimmed();
        b.bankCode = q->GetText(QStringLiteral("Kod_Banka")).trimmed();
        ok = number.isEmpty() ? ParseAccount(q->GetText(QStringLiteral("Ucet")).trimmed(), b) : ParseAccount(number, b);
    }
    if (!ok)
        throw TTalbreckException(QStringLiteral("V údajích o organizaci není vyplněno číslo účtu. Doplňte je v nabídce Nástroje – Oficiality, "
                                                "výpis se pak porovná s tímto účtem."));
    return b;
}

QString TImportResult::text() const
{
    QString t = QStringLiteral("Importováno: %1, z toho spárováno: %2.").arg(CountOf(added, "pohyb", "pohyby", "pohybů")).arg(paired);
    if (already > 0)
        t += QStringLiteral(" Již importováno dříve: %1.").arg(CountOf(already, "pohyb", "pohyby", "pohybů"));
    return t;
}

int OpenKindCode(TOpenKind kind)
{
    return int(kind);
}

QString OpenKindText(TOpenKind kind)
{
    switch (kind) {
    case TOpenKind::Fee: return QStringLiteral("předpis příspěvku");
    case TOpenKind::IssuedInvoice: return QStringLiteral("faktura vydaná");
    case TOpenKind::ReceivedInvoice: return QStringLiteral("faktura přijatá");
    }
    return {};
}

TBankImport::TBankImport(QList<TBankStatement> statements, const TBankBook& book, TImportTarget target)
    : m_statements(std::move(statements)), m_book(book), m_target(target)
{
    for (const TBankStatement& s : std::as_const(m_statements)) {
        const bool sameBank = s.bankCode.isEmpty() || book.bankCode.isEmpty() || s.bankCode == book.bankCode;
        if (s.account != book.account || !sameBank) {
            if (target == TImportTarget::TaxRecords)
                throw TTalbreckException(QStringLiteral("Výpis je z účtu %1, organizace má v údajích o organizaci účet %2. Otevřete výpis svého účtu.")
                                             .arg(s.accountText(), book.text()));
            throw TTalbreckException(QStringLiteral("Výpis je z účtu %1, bankovní kniha „%2“ vede účet %3. Zvolte knihu tohoto účtu.")
                                         .arg(s.accountText(), book.name, book.text().isEmpty() ? QStringLiteral("bez čísla") : book.text()));
        }
        for (qsizetype i = 0; i < s.movements.size(); ++i)
            if (const QString currency = s.movements.currency(i); currency != QLatin1String("CZK"))
                throw TTalbreckException(QStringLiteral("Řádek %1: pohyb v měně %2; bankovní kniha vede koruny.").arg(s.movements.line(i)).arg(currency));
    }

    QList<TOpenItem> items;
    {
        auto q = xProcCall(QStringLiteral("PR_PREDPIS_OTEVRENE"), {}, {}, true);
        while (q->Fetch())
            items << TOpenItem{TOpenKind::Fee, q->GetInteger(QStringLiteral("ID")), q->GetText(QStringLiteral("VS")),
                               q->GetCurrency(QStringLiteral("Zbyva")), q->GetText(QStringLiteral("Platce")),
                               QStringLiteral("VS ") + q->GetText(QStringLiteral("VS"))};
    }
    // Receivables paid in full: a further payment of one is likely paid twice.
    {
        auto q = xProcCall(QStringLiteral("BI_PREDPIS_ZAPLACENE"), {}, {}, true);
        while (q->Fetch()) {
            TOpenItem paid {TOpenKind::Fee, q->GetInteger(QStringLiteral("ID")), q->GetText(QStringLiteral("VS")), Money(),
                            q->GetText(QStringLiteral("Platce")), QStringLiteral("VS ") + q->GetText(QStringLiteral("VS"))};
            paid.paidInFull = true;
            items << paid;
        }
    }
    // Invoices belong to the bookkeeping.
    if (target == TImportTarget::Bookkeeping) {
        auto q = xProcCall(QStringLiteral("BI_FA_OTEVRENE"), {}, {}, true);
        while (q->Fetch())
            items << TOpenItem{q->GetText(QStringLiteral("ID_Agenda")) == QLatin1String("FAV") ? TOpenKind::IssuedInvoice : TOpenKind::ReceivedInvoice,
                               q->GetInteger(QStringLiteral("ID")), q->GetText(QStringLiteral("VS")), q->GetCurrency(QStringLiteral("Zbyva")),
                               q->GetText(QStringLiteral("Partner")), q->GetText(QStringLiteral("CD")), q->GetText(QStringLiteral("Ucet"))};
    }
    QSet<QString> refused;
    {
        auto q = xProcCall(QStringLiteral("BI_ODMITNUTO_ALL"), {}, {}, true);
        while (q->Fetch())
            refused << TBankPairing::RefusedKey(q->GetText(QStringLiteral("Klic")), TOpenKind(q->GetInteger(QStringLiteral("Druh"))),
                                                q->GetInteger(QStringLiteral("ID_Polozka")));
    }
    // The tax records keep their own record of what came in (and of the
    // pairs refused): a movement booked in the bookkeeping is still new to them.
    const QString keyAccount = keyPrefix() + book.account;
    // The movements of this book imported before: their keys, and by their
    // content (date, amount, counter-account, symbols) for a file of another
    // format, which may carry other ids of the bank or none.
    struct Earlier
    {
        QString key;
        bool hasId;
        bool claimed = false;
    };
    QSet<QString> imported;
    QHash<QString, QList<Earlier>> byContent;
    {
        auto q = xProcCall(QStringLiteral("BI_POHYB_ALL"), {book.account}, {}, true);
        while (q->Fetch()) {
            const QString key = q->GetText(QStringLiteral("Klic"));
            if (!key.startsWith(keyAccount + QLatin1Char('|')))
                continue;
            imported << key;
            TBankMovement m;
            m.booked = q->GetDate(QStringLiteral("Datum"));
            m.amount = q->GetCurrency(QStringLiteral("Castka"));
            m.vs = q->GetText(QStringLiteral("VS"));
            m.ks = q->GetText(QStringLiteral("KS"));
            m.ss = q->GetText(QStringLiteral("SS"));
            const QString counter = q->GetText(QStringLiteral("Protiucet"));
            byContent[keyAccount + BankReaders::MovementKeyPart(m) + QLatin1Char('|') + counter]
                << Earlier{key, !q->GetText(QStringLiteral("ID_Pohyb")).isEmpty()};
        }
    }
    m_pairing = std::make_unique<TBankPairing>(std::move(items), std::move(refused));
    m_keyAccount = keyAccount;
    // A row per movement; the movements stay packed in their statements.
    m_rows.reserve(std::accumulate(m_statements.cbegin(), m_statements.cend(), qsizetype(0),
                                   [](qsizetype n, const TBankStatement& s) { return n + s.movements.size(); }));
    for (int si = 0; si < m_statements.size(); ++si)
        for (qsizetype i = 0; i < m_statements.at(si).movements.size(); ++i) {
            TImportRow row;
            row.statement = si;
            row.movement = int(i);
            m_rows << row;
        }
    // Each row's key: a movement without the bank's id is known by its
    // content, and equal movements of one file (two members paying the same
    // on the same day) are numbered so each is its own; the same movement
    // of the bank twice in one file counts once. The rows are ordered by
    // their keys' hashes (a long statement's keys are never all held at once).
    QList<bool> again(m_rows.size());
    {
        struct Ref
        {
            size_t hash;
            int row;
        };
        std::vector<Ref> refs;
        refs.reserve(size_t(m_rows.size()));
        for (int r = 0; r < m_rows.size(); ++r)
            refs.push_back({qHash(MovementKey(keyAccount, Movement(r))), r});
        std::sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) { return std::tie(a.hash, a.row) < std::tie(b.hash, b.row); });
        for (size_t from = 0; from < refs.size();) {
            size_t to = from + 1;
            while (to < refs.size() && refs[to].hash == refs[from].hash)
                ++to;
            if (to - from > 1) {
                // The rows of one hash in the file's order, by their keys.
                QHash<QString, int> occurrence;
                for (size_t k = from; k < to; ++k) {
                    const TBankMovement m = Movement(refs[k].row);
                    const int n = ++occurrence[MovementKey(keyAccount, m)];
                    if (m.movementId.isEmpty())
                        m_rows[refs[k].row].occurrence = n > 1 ? n : 0;
                    else
                        again[refs[k].row] = n > 1;
                }
            }
            from = to;
        }
    }
    for (int r = 0; r < m_rows.size(); ++r) {
        TImportRow& row = m_rows[r];
        // Imported before, or a payment of a batch whose entry was imported whole.
        row.imported = again.at(r);
        if (!row.imported && !imported.isEmpty()) {
            const TBankMovement m = Movement(row);
            row.imported = imported.contains(Key(row)) || (!m.entryKey.isEmpty() && imported.contains(keyAccount + m.entryKey));
        }
    }
    again = {};
    const auto contentOf = [&keyAccount](const TBankMovement& m) {
        TBankMovement plain = m;
        plain.movementId.clear();
        plain.counterAccount.clear();
        plain.counterBank.clear();
        return keyAccount + BankReaders::MovementKeyPart(plain) + QLatin1Char('|') + m.counterAccountText();
    };
    // Those recognised by their key take their record; the rest look for an
    // unclaimed record of the same content, when one of the two has no id.
    // (Looked up, never added: a long statement would leave an empty entry per movement.)
    const auto earlierOf = [&byContent, &contentOf](const TBankMovement& m) -> QList<Earlier>* {
        const auto found = byContent.find(contentOf(m));
        return found == byContent.end() ? nullptr : &found.value();
    };
    if (!byContent.isEmpty()) {
        for (const TImportRow& row : std::as_const(m_rows))
            if (QList<Earlier>* earlier = row.imported ? earlierOf(Movement(row)) : nullptr)
                for (Earlier& e : *earlier)
                    if (!e.claimed && e.key == Key(row)) {
                        e.claimed = true;
                        break;
                    }
        for (TImportRow& row : m_rows) {
            if (row.imported)
                continue;
            const TBankMovement m = Movement(row);
            QList<Earlier>* earlier = earlierOf(m);
            if (!earlier)
                continue;
            for (Earlier& e : *earlier)
                if (!e.claimed && (!e.hasId || m.movementId.isEmpty())) {
                    e.claimed = true;
                    row.imported = true;
                    break;
                }
        }
    }
    readRecorded();
    markRecorded();
    markReturned(keyAccount);
    for (TImportRow& row : m_rows) {
        if (row.imported || row.recorded >= 0 || row.returned >= 0)
            continue;
        const TBankMovement m = Movement(row);
        row.proposal = m_pairing->Propose(keyAccount, m);
        if (row.proposal.state == TPairState::Auto) {
            row.item = row.proposal.item;
            row.paid = m.isCredit() ? m.amount : -m.amount;
        }
        row.paidTwice = row.proposal.paidBefore;
    }
    markPaidTwice();
    if (target == TImportTarget::Bookkeeping)
        proposePredkontace();
}

QString TBankImport::Key(const TImportRow& row) const
{
    const QString key = MovementKey(m_keyAccount, Movement(row));
    return row.occurrence > 1 ? key + QStringLiteral("|%1").arg(row.occurrence) : key;
}

const TReturnedPayment& TBankImport::Returned(const TImportRow& row) const
{
    static const TReturnedPayment none;
    return row.returned >= 0 ? m_returned.at(row.returned) : none;
}

void TBankImport::proposePredkontace()
{
    QHash<QString, QString> lastUsed;
    {
        auto q = xProcCall(QStringLiteral("BI_PREDKONTACE_PROTIUCTU"), {m_book.account}, {}, true);
        while (q->Fetch())
            lastUsed.insert(q->GetText(QStringLiteral("Protiucet")), q->GetText(QStringLiteral("Predkontace")));
    }
    // A symbol in the fees' format: the format's year, digits and counter.
    QString format = Modules().Setting(QStringLiteral("PR_VS_Format")).toString().trimmed();
    if (format.isEmpty())
        format = QStringLiteral("{RRRR}{CCCC}");
    QString pattern = QRegularExpression::escape(format);
    pattern.replace(QStringLiteral("\\{RRRR\\}"), QStringLiteral("(19|20)\\d\\d"));
    pattern.replace(QStringLiteral("\\{RR\\}"), QStringLiteral("\\d\\d"));
    static const QRegularExpression counter(QStringLiteral("\\\\\\{(C+)\\\\\\}"));
    if (const auto match = counter.match(pattern); match.hasMatch())
        pattern.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("\\d{%1,}").arg(match.capturedLength(1)));
    const QRegularExpression feeSymbol(QRegularExpression::anchoredPattern(pattern));
    QHash<int, QString> fees;
    for (TImportRow& row : m_rows) {
        if (row.imported || row.recorded >= 0 || row.returned >= 0 || row.item >= 0 || !row.parts.isEmpty())
            continue;
        const TBankMovement m = Movement(row);
        if (!m.isCredit()) {
            row.proposedPredkontace = lastUsed.value(m.counterAccountText());
        } else if (!m.vs.isEmpty() && feeSymbol.match(m.vs).hasMatch()) {
            const int year = m.booked.year();
            if (!fees.contains(year))
                fees.insert(year, FeePredkontace(year));
            if (fees.value(year).size() == 12)
                row.proposedPredkontace = fees.value(year);
        }
    }
}

QString TBankImport::keyPrefix() const
{
    return m_target == TImportTarget::TaxRecords ? QStringLiteral("DE|") : QString();
}

void TBankImport::readRecorded()
{
    QDate from, to;
    for (const TBankStatement& s : std::as_const(m_statements))
        for (qsizetype i = 0; i < s.movements.size(); ++i) {
            const QDate booked = s.movements.booked(i);
            if (!from.isValid() || booked < from)
                from = booked;
            if (!to.isValid() || booked > to)
                to = booked;
        }
    if (!from.isValid())
        return;
    auto q = xProcCall(QStringLiteral("BI_ZAPSANE_PLATBY"), {from, to}, {}, true);
    while (q->Fetch()) {
        TRecordedPayment p;
        const int kind = int(q->GetInteger(QStringLiteral("Druh")));
        p.kind = kind == 0 ? TOpenKind::Fee : kind == 1 ? TOpenKind::IssuedInvoice : TOpenKind::ReceivedInvoice;
        // Invoices are paid in the bookkeeping alone.
        if (p.kind != TOpenKind::Fee && m_target == TImportTarget::TaxRecords)
            continue;
        p.item = q->GetInteger(QStringLiteral("ID_Polozka"));
        p.payment = q->GetInteger(QStringLiteral("ID_Platba"));
        p.vs = BankReaders::TrimSymbol(q->GetText(QStringLiteral("VS")).trimmed());
        p.date = q->GetDate(QStringLiteral("Datum"));
        p.amount = q->GetCurrency(QStringLiteral("Castka"));
        p.document = q->GetInteger(QStringLiteral("ID_Doklad"));
        p.taxRow = q->GetInteger(QStringLiteral("ID_PD_Radek"));
        p.movementInBookkeeping = q->GetInteger(QStringLiteral("V_PU")) != 0;
        p.movementInTaxRecords = q->GetInteger(QStringLiteral("V_PD")) != 0;
        p.text = q->GetText(QStringLiteral("Popis"));
        if (p.vs.isEmpty())
            continue;
        // Tied to a movement of this book already: that movement is it.
        if (m_target == TImportTarget::Bookkeeping ? p.movementInBookkeeping : p.movementInTaxRecords)
            continue;
        m_recorded << p;
    }
}

void TBankImport::markRecorded()
{
    // Sure: one recorded payment with the movement's symbol, direction and
    // amount within three days. Within a week, or several of them: the user
    // decides. Each recorded payment is one movement at most.
    if (m_recorded.isEmpty())
        return;
    QSet<int> taken;
    for (TImportRow& row : m_rows) {
        const TBankMovements& list = m_statements.at(row.statement).movements;
        if (row.imported || list.reversal(row.movement))
            continue;
        const QString vs = list.vs(row.movement);
        if (vs.isEmpty())
            continue;
        const bool credit = list.isCredit(row.movement);
        const Money amount = credit ? list.amount(row.movement) : -list.amount(row.movement);
        const QDate booked = list.booked(row.movement);
        QList<int> near, far;
        for (int i = 0; i < m_recorded.size(); ++i) {
            const TRecordedPayment& p = m_recorded.at(i);
            if (taken.contains(i) || p.vs != vs || p.amount != amount || !TBankPairing::RightDirection(p.kind, credit))
                continue;
            const qint64 days = qAbs(p.date.daysTo(booked));
            if (days <= 3)
                near << i;
            else if (days <= 7)
                far << i;
        }
        if (near.size() == 1) {
            row.recorded = near.first();
            taken << row.recorded;
        } else {
            row.recordedCandidates = near + far;
        }
    }
}

void TBankImport::markReturned(const QString& keyAccount)
{
    Q_UNUSED(keyAccount);
    for (TImportRow& row : m_rows) {
        if (row.imported || !m_statements.at(row.statement).movements.reversal(row.movement))
            continue;
        const TBankMovement m = Movement(row);
        auto q = xProcCall(QStringLiteral("BI_VRATKA_PUVODNI"), {m_book.account, keyPrefix(), m.booked, QVariant::fromValue(m.amount),
                                                                 m.counterAccountText(), m.vs}, {}, true);
        TReturnedPayment r;
        while (q->Fetch()) {
            r.document = q->GetInteger(QStringLiteral("ID_Doklad"));
            r.taxRow = q->GetInteger(QStringLiteral("ID_PD_Radek"));
            r.accountMd = q->GetText(QStringLiteral("Ucet_MD"));
            r.accountD = q->GetText(QStringLiteral("Ucet_D"));
            r.rowKind = q->GetInteger(QStringLiteral("Typ"));
            if (q->IsNull(QStringLiteral("Druh")))
                continue;
            const int kind = int(q->GetInteger(QStringLiteral("Druh")));
            r.paid << TReturnedPayment::Paid{kind == 0 ? TOpenKind::Fee : kind == 1 ? TOpenKind::IssuedInvoice : TOpenKind::ReceivedInvoice,
                                             q->GetInteger(QStringLiteral("ID_Polozka")), q->GetInteger(QStringLiteral("ID_Platba")),
                                             q->GetCurrency(QStringLiteral("Zaplaceno")), q->GetText(QStringLiteral("Popis"))};
        }
        if (r.found()) {
            row.returned = int(m_returned.size());
            m_returned << r;
        }
    }
}

void TBankImport::markPaidTwice()
{
    // Two movements of the file paying one item the same amount: the first
    // took it automatically, the second found it spent. Neither is paired
    // automatically; both go to the user.
    QHash<int, int> autoRow;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).proposal.state == TPairState::Auto && m_rows.at(i).item >= 0)
            autoRow.insert(m_rows.at(i).item, i);
    for (TImportRow& row : m_rows) {
        for (const int item : std::as_const(row.proposal.spent)) {
            if (const auto it = autoRow.constFind(item); it != autoRow.cend()) {
                TImportRow& first = m_rows[it.value()];
                if (first.item == item) {
                    m_pairing->GiveBack(item, first.paid);
                    first.item = -1;
                    first.paid = Money();
                    first.proposal.state = TPairState::Review;
                    first.proposal.candidates = {item};
                    first.paidTwice = true;
                }
            }
            row.proposal.state = TPairState::Review;
            if (!row.proposal.candidates.contains(item))
                row.proposal.candidates << item;
            row.paidTwice = true;
        }
    }
}

void TBankImport::Link(int row, int recorded)
{
    TImportRow& r = m_rows[row];
    if (recorded >= 0) {
        for (int i = 0; i < m_rows.size(); ++i)
            if (i != row && m_rows.at(i).recorded == recorded)
                throw TTalbreckException(QStringLiteral("Tato zapsaná platba už je spojena s pohybem na řádku %1 výpisu.").arg(m_statements.at(m_rows.at(i).statement).movements.line(m_rows.at(i).movement)));
        r.parts.clear();
        r.item = -1;
        r.paid = Money();
        r.skip = false;
    }
    r.recorded = recorded;
}

const TBankImport::TFeeBooking& TBankImport::feeBooking(qint64 receivable, int year) const
{
    const QString key = QStringLiteral("%1/%2").arg(receivable).arg(year);
    auto it = m_feeBookings.find(key);
    if (it == m_feeBookings.end()) {
        TFeeBooking b;
        auto q = xProcCall(QStringLiteral("PR_PREDPIS_ZAUCTOVANI"), {receivable, QStringLiteral("B"), year}, {}, true);
        if (q->Fetch()) {
            b.kind = q->GetInteger(QStringLiteral("JU_Typ"));
            b.predkontace = q->GetText(QStringLiteral("PU_Predkontace")).trimmed();
            b.caption = q->GetText(QStringLiteral("Nazev"));
        }
        if (b.caption.isEmpty())
            b.caption = QStringLiteral("Členský příspěvek");
        it = m_feeBookings.insert(key, b);
    }
    return *it;
}

QString TBankImport::FeePredkontace(int year) const
{
    auto q = xProcCall(QStringLiteral("PR_ZAUCTOVANI"), {QStringLiteral("B"), year}, {}, true);
    return q->Fetch() ? q->GetText(QStringLiteral("PU_Predkontace")).trimmed() : QString();
}

void TBankImport::Pair(int row, int item)
{
    TImportRow& r = m_rows[row];
    r.recorded = -1;
    r.parts.clear();
    r.item = item;
    const Money amount = amountOf(r);
    r.paid = item < 0 ? Money() : (amount > Money() ? amount : -amount);
}

Money TBankImport::Unassigned(int row) const
{
    const TImportRow& r = m_rows.at(row);
    const Money amount = amountOf(r);
    Money rest = amount > Money() ? amount : -amount;
    for (const TImportPart& p : r.parts)
        rest -= p.paid;
    return rest;
}

void TBankImport::AddPart(int row, int item, const Money& amount)
{
    TImportRow& r = m_rows[row];
    if (item < 0 || item >= m_pairing->Items().size())
        throw TTalbreckException(QStringLiteral("Vyberte předpis nebo fakturu, kterou část pohybu platí."));
    const Money movement = amountOf(r);
    if (!TBankPairing::RightDirection(m_pairing->Items().at(item).kind, movement > Money()))
        throw TTalbreckException(QStringLiteral("Příchozí platbou nelze platit fakturu přijatou ani odchozí platbou předpis či fakturu vydanou."));
    if (amount <= Money())
        throw TTalbreckException(QStringLiteral("Částka části pohybu musí být kladná."));
    QList<TImportPart> parts = r.parts;
    parts.removeIf([item](const TImportPart& p) { return p.item == item; });
    Money sum = amount;
    for (const TImportPart& p : std::as_const(parts))
        sum += p.paid;
    const Money whole = movement > Money() ? movement : -movement;
    if (sum > whole)
        throw TTalbreckException(QStringLiteral("Části pohybu by dohromady daly %1 Kč, pohyb je jen na %2 Kč. Zadejte menší částku.")
                                     .arg(sum.toText(), whole.toText()));
    parts << TImportPart{item, amount};
    r.parts = parts;
    r.recorded = -1;
    r.item = -1;
    r.paid = Money();
    r.skip = false;
}

QList<TImportPart> TBankImport::partsOf(const TImportRow& row) const
{
    if (!row.parts.isEmpty())
        return row.parts;
    if (row.item >= 0)
        return {TImportPart{row.item, row.paid}};
    return {};
}

void TBankImport::checkParts(const TImportRow& row) const
{
    if (row.parts.isEmpty())
        return;
    Money sum;
    for (const TImportPart& p : row.parts)
        sum += p.paid;
    const Money amount = amountOf(row);
    const Money whole = amount > Money() ? amount : -amount;
    if (sum != whole)
        throw TTalbreckException(QStringLiteral("Řádek %1: pohyb na %2 Kč je rozdělen na části v součtu %3 Kč. Části musí dát dohromady "
                                                "celou částku pohybu; nic z výpisu se neuložilo.")
                                     .arg(m_statements.at(row.statement).movements.line(row.movement))
                                     .arg(whole.toText(), sum.toText()));
}

void TBankImport::Refuse(int row)
{
    TImportRow& r = m_rows[row];
    const int item = r.item >= 0 ? r.item : r.proposal.item;
    if (item < 0)
        return;
    const TOpenItem& it = m_pairing->Items().at(item);
    xProcCall(QStringLiteral("BI_ODMITNUTO_NEW"), {Key(r), OpenKindCode(it.kind), it.id});
    r.parts.clear();
    r.item = -1;
    r.paid = Money();
    r.proposal = {};
}

void TBankImport::SetDefaultPredkontace(bool credit, const QString& predkontace)
{
    for (TImportRow& r : m_rows)
        if ((amountOf(r) > Money()) == credit && r.predkontace.isEmpty())
            r.predkontace = predkontace;
}

QString TBankImport::predkontaceFor(const TImportRow& row, const TOpenItem* item, const QString& setting) const
{
    if (!item || item->kind == TOpenKind::Fee)
        return row.predkontace;
    // A paid invoice: the bank book against the invoice's own receivable or
    // payable account, which the payment clears; the setting for payments
    // only when the invoice names no such account.
    if (!item->account.isEmpty() && !m_book.ucet.isEmpty())
        return amountOf(row) > Money() ? m_book.ucet + item->account : item->account + m_book.ucet;
    return setting.size() == 12 ? setting : row.predkontace;
}

namespace {

// The description of a movement's document or row: what it pays, else the
// bank's texts.
// `feeCaption`: what a fee receivable is ("Členský příspěvek", a camp).
QString describe(const TBankMovement& m, const QList<const TOpenItem*>& items, const std::function<QString(const TOpenItem*)>& feeCaption)
{
    QString text;
    QStringList documents;
    QList<std::pair<QString, QStringList>> fees; // payers by what they pay, in order
    for (const TOpenItem* item : items) {
        if (item->kind != TOpenKind::Fee) {
            documents << item->document;
            continue;
        }
        const QString caption = feeCaption(item);
        auto it = std::find_if(fees.begin(), fees.end(), [&caption](const auto& f) { return f.first == caption; });
        if (it == fees.end())
            fees.append({caption, {item->name}});
        else
            it->second << item->name;
    }
    if (!documents.isEmpty())
        text = (documents.size() == 1 ? QStringLiteral("Úhrada dokladu ") : QStringLiteral("Úhrada dokladů ")) + documents.join(QStringLiteral(", "));
    for (const auto& [caption, payers] : std::as_const(fees)) {
        if (!text.isEmpty())
            text += QStringLiteral("; ");
        text += caption + QStringLiteral(" – ") + payers.join(QStringLiteral(", "));
    }
    if (text.isEmpty())
        text = QStringList{m.name, m.message}.join(QLatin1Char(' ')).simplified();
    if (text.isEmpty())
        text = m.isCredit() ? QStringLiteral("Příjem z účtu") : QStringLiteral("Výdaj z účtu");
    return text;
}

QString movementText(const TBankMovement& m)
{
    return QStringLiteral("Řádek %1: pohyb ze dne %2 na %3 Kč").arg(m.line).arg(m.booked.toString(QStringLiteral("d.M.yyyy")), m.amount.toText());
}

} // namespace

TImportResult TBankImport::Import()
{
    if (m_target == TImportTarget::TaxRecords)
        return importTaxRecords();
    // Each movement goes into the year of its date: that year's series and
    // chart (a statement of late December and early January spans two).
    QHash<QString, qint64> series;
    const auto seriesOf = [&series](const QString& agenda, int year) {
        const QString key = agenda + QString::number(year);
        if (!series.contains(key)) {
            series.insert(key, fetchId(xProcCall(QStringLiteral("BI_RADA"), {agenda, year}, {}, true), QStringLiteral("ID")));
        }
        return series.value(key);
    };
    QHash<QString, qint64> anal;
    const auto analId = [&anal](const QString& ucet, int year) {
        const QString key = ucet + QString::number(year);
        if (!anal.contains(key)) {
            const qint64 id = fetchId(xProcCall(QStringLiteral("PU_ANAL_UCET2ID"), {ucet, year}, {}, true), QStringLiteral("ID"));
            if (id == 0)
                throw TTalbreckException(QStringLiteral("Účet %1 předkontace není v účtové osnově roku %2.").arg(ucet).arg(year));
            anal.insert(key, id);
        }
        return anal.value(key);
    };
    const auto setting = [](const QString& agenda) {
        return Modules().Setting(QStringLiteral("PU_") + agenda + QStringLiteral("_PredkontaceUhrada")).toString();
    };
    const QString paymentIn = setting(kBankIn);
    const QString paymentOut = setting(kBankOut);

    qint64 statementId = 0;
    return bookRows([&statementId](int) { statementId = 0; },
                    [&](const TImportRow& row, const TBankMovement& m, const QString& key, const QList<TImportPart>& parts,
                        const QList<const TOpenItem*>& items, TImportResult& result) {
        const int year = m.booked.year();
        const auto caption = [this, year](const TOpenItem* i) { return feeBooking(i->id, year).caption; };
        const auto record = [&](const QString& procedure, const QVariantList& tail) {
            return xProcCall(procedure, QVariantList {key, m_book.account, m.movementId, m.booked, QVariant::fromValue(m.amount),
                                                      m.counterAccountText(), m.vs, m.ks, m.ss, dbText(m.name, 255), dbText(m.message, 1000)}
                                            + tail, {}, true);
        };
        bool fresh = true;
        try {
            // A payment recorded by hand with its bank document: the movement is that document.
            const TRecordedPayment* recorded = row.recorded >= 0 ? &m_recorded.at(row.recorded) : nullptr;
            if (recorded && recorded->document != 0) {
                auto q = record(QStringLiteral("BI_POHYB_PROPOJ"), {recorded->document, Null});
                fresh = q->Fetch() && q->GetInteger(QStringLiteral("Novy")) != 0;
                if (fresh)
                    ++result.paired;
                return fresh;
            }
            if (statementId == 0) {
                const TBankStatement& s = m_statements.at(row.statement);
                const QString name = QStringLiteral("Výpis %1 ze dne %2").arg(s.number, s.date.toString(QStringLiteral("d.M.yyyy"))).simplified();
                statementId = fetchId(xProcCall(QStringLiteral("PU_BANKA_VYPIS_NEW"), {m_book.id, name, s.date}, {}, true), QStringLiteral("ID"));
                result.statements << statementId;
            }
            const bool credit = m.isCredit();
            // The line (or lines: one per part of a split) and what each pays.
            struct Line
            {
                QString predkontace;
                Money amount;
                QVariant kind = Null, item = Null, paid = Null;
            };
            QList<Line> lines;
            const Money whole = credit ? m.amount : -m.amount;
            QString text = describe(m, items, caption);
            if (recorded) {
                // A fee payment recorded without a document of the bookkeeping.
                const TFeeBooking& fee = feeBooking(recorded->item, year);
                lines << Line{fee.predkontace.size() == 12 ? fee.predkontace : row.predkontace, whole, 3, recorded->payment, Null};
                text = fee.caption + QStringLiteral(" – ") + recorded->text;
            } else if (Returned(row).found() && Returned(row).document != 0) {
                // A returned payment: against the accounts the movement it returns was booked to.
                const TReturnedPayment& r = Returned(row);
                const QString back = r.accountD.size() == 6 && r.accountMd.size() == 6 ? r.accountD + r.accountMd : row.predkontace;
                Line line {back, whole};
                if (!r.paid.isEmpty()) {
                    const auto& p = r.paid.first();
                    line.kind = p.kind == TOpenKind::Fee ? 4 : 5;
                    line.item = p.kind == TOpenKind::Fee ? p.item : p.payment;
                    line.paid = QVariant::fromValue(std::min(p.amount, whole));
                }
                lines << line;
                QStringList what;
                for (const auto& p : r.paid)
                    what << p.text;
                text = QStringLiteral("Vrácená platba") + (what.isEmpty() ? QString() : QStringLiteral(" – ") + what.join(QStringLiteral(", ")));
            } else if (parts.isEmpty()) {
                lines << Line{row.proposedPredkontace.size() == 12 ? row.proposedPredkontace : row.predkontace, whole};
            } else {
                for (qsizetype i = 0; i < parts.size(); ++i) {
                    const TOpenItem* item = items.at(i);
                    QString predkontace = predkontaceFor(row, item, credit ? paymentIn : paymentOut);
                    // A fee by its own booking: a camp is no membership fee.
                    if (item->kind == TOpenKind::Fee && feeBooking(item->id, year).predkontace.size() == 12)
                        predkontace = feeBooking(item->id, year).predkontace;
                    lines << Line{predkontace, parts.at(i).paid, OpenKindCode(item->kind), item->id, QVariant::fromValue(parts.at(i).paid)};
                }
            }
            for (const Line& line : std::as_const(lines))
                if (line.predkontace.size() != 12)
                    throw TTalbreckException(QStringLiteral("Řádek %1: pohyb %2 %3 nemá zvolenou předkontaci.")
                                                 .arg(m.line)
                                                 .arg(m.booked.toString(QStringLiteral("d.M.yyyy")), m.amount.toText()));
            const qint64 rada = seriesOf(credit ? kBankIn : kBankOut, year);
            if (rada == 0)
                throw TTalbreckException(QStringLiteral("Účetní rok %1 nemá číselnou řadu %2.")
                                             .arg(year)
                                             .arg(credit ? QStringLiteral("bankovních příjmů") : QStringLiteral("bankovních výdajů")));
            const Line& first = lines.first();
            auto q = record(QStringLiteral("BI_POHYB_IMPORT"),
                            {m_book.id, rada, statementId, dbText(text, 255), analId(first.predkontace.left(6), year),
                             analId(first.predkontace.mid(6), year), first.kind, first.item, first.paid, QVariant::fromValue(first.amount)});
            qint64 document = 0;
            if (q->Fetch()) {
                fresh = q->GetInteger(QStringLiteral("Novy")) != 0;
                document = q->GetInteger(QStringLiteral("ID_Doklad"));
            }
            q.reset();
            if (!fresh)
                return false;
            if (!first.kind.isNull() || recorded)
                ++result.paired;
            // The further parts of a split: each its own line on its own accounts.
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const Line& line = lines.at(i);
                const QString partText = describe(m, {items.at(i)}, caption);
                xProcCall(QStringLiteral("PU_DENIK_NEW"), {document, analId(line.predkontace.left(6), year), analId(line.predkontace.mid(6), year),
                                                          Null, QVariant::fromValue(line.amount), Null, dbText(partText, 255), 1, Null},
                          {}, true)
                    ->Fetch();
                xProcCall(QStringLiteral("BI_POHYB_PLATI"), {document, Null, line.kind, line.item, m.booked, line.paid});
            }
            // The further payments a returned movement had paid.
            for (qsizetype i = 1; Returned(row).document != 0 && !recorded && i < Returned(row).paid.size(); ++i) {
                const auto& p = Returned(row).paid.at(i);
                xProcCall(QStringLiteral("BI_POHYB_PLATI"), {document, Null, p.kind == TOpenKind::Fee ? 4 : 5,
                                                            p.kind == TOpenKind::Fee ? p.item : p.payment, m.booked, QVariant::fromValue(p.amount)});
            }
        } catch (const TTalbreckDBException& e) {
            // The books refuse it (a date outside the year, a locked period):
            // which movement. A fault of the engine goes on as it is.
            if (e.Severity() != 3)
                throw;
            throw TTalbreckException(movementText(m) + QStringLiteral(" nelze zaúčtovat; nic z výpisu se neuložilo."), e.Text());
        } catch (const TTalbreckException& e) {
            throw TTalbreckException(movementText(m) + QStringLiteral(" nelze zaúčtovat; nic z výpisu se neuložilo."), e.Text());
        }
        return fresh;
    });
}

TImportResult TBankImport::bookRows(const std::function<void(int statement)>& newStatement, const TBookMovement& book)
{
    TImportResult result;
    TTransactionScope tx;
    for (int si = 0; si < m_statements.size(); ++si) {
        newStatement(si);
        for (const TImportRow& row : std::as_const(m_rows)) {
            if (row.statement != si)
                continue;
            if (row.imported) {
                ++result.already;
                continue;
            }
            if (row.skip)
                continue;
            checkParts(row);
            const QList<TImportPart> parts = partsOf(row);
            QList<const TOpenItem*> items;
            for (const TImportPart& p : parts)
                items << &m_pairing->Items().at(p.item);
            const TBankMovement m = Movement(row);
            if (!book(row, m, Key(row), parts, items, result))
                throw TTalbreckException(QStringLiteral("Řádek %1: pohyb byl mezitím importován jinde.").arg(m.line));
            ++result.added;
        }
    }
    tx.Commit();
    for (TImportRow& row : m_rows)
        if (!row.skip)
            row.imported = true;
    return result;
}

TImportResult TBankImport::importTaxRecords()
{
    // The kind of a row paying fees.
    qint64 feeKind = 0;
    {
        auto q = xProcCall(QStringLiteral("BI_PD_TYP_ALL"), {}, {}, true);
        while (q->Fetch())
            if (q->GetText(QStringLiteral("DisplayName")).trimmed().compare(QStringLiteral("členské příspěvky"), Qt::CaseInsensitive) == 0)
                feeKind = q->GetInteger(QStringLiteral("ID"));
    }

    // One document of the bank series per statement and year.
    QHash<int, qint64> documents;
    return bookRows([&documents](int) { documents.clear(); },
                    [&](const TImportRow& row, const TBankMovement& m, const QString& key, const QList<TImportPart>& parts,
                        const QList<const TOpenItem*>& items, TImportResult& result) {
        const TReturnedPayment& back = Returned(row);
        const TRecordedPayment* recorded = row.recorded >= 0 ? &m_recorded.at(row.recorded) : nullptr;
        const bool returned = back.found() && back.taxRow != 0;
        const bool fees = recorded
                          || (!items.isEmpty() && std::all_of(items.cbegin(), items.cend(), [](const TOpenItem* i) { return i->kind == TOpenKind::Fee; }));
        // Fees paid by the movement: the kind of the first one's booking (the
        // fees' setting, a camp's own kind), as a payment by hand books it.
        const qint64 ownKind = recorded && recorded->kind == TOpenKind::Fee ? feeBooking(recorded->item, m.booked.year()).kind
                               : fees && !items.isEmpty()                 ? feeBooking(items.first()->id, m.booked.year()).kind
                                                                          : 0;
        qint64 kind = fees && ownKind != 0 ? ownKind
                      : fees && feeKind != 0 ? feeKind
                      : returned && back.rowKind != 0 ? back.rowKind
                                                      : row.predkontace.toLongLong();
        const auto caption = [this, &m](const TOpenItem* i) { return feeBooking(i->id, m.booked.year()).caption; };
        QString text = describe(m, items, caption);
        if (recorded)
            text = (recorded->kind == TOpenKind::Fee ? feeBooking(recorded->item, m.booked.year()).caption : QStringLiteral("Členský příspěvek"))
                   + QStringLiteral(" – ") + recorded->text;
        else if (returned) {
            QStringList what;
            for (const auto& p : back.paid)
                what << p.text;
            text = QStringLiteral("Vrácená platba") + (what.isEmpty() ? QString() : QStringLiteral(" – ") + what.join(QStringLiteral(", ")));
        }
        const QVariantList head {key, m_book.account, m.movementId, m.booked, QVariant::fromValue(m.amount), m.counterAccountText(), m.vs,
                                 m.ks, m.ss, dbText(m.name, 255), dbText(m.message, 1000)};
        bool fresh = true;
        try {
            // A payment recorded by hand with its row: the movement is that row.
            if (recorded && recorded->taxRow != 0) {
                auto q = xProcCall(QStringLiteral("BI_POHYB_PROPOJ"), head + QVariantList {Null, recorded->taxRow}, {}, true);
                fresh = q->Fetch() && q->GetInteger(QStringLiteral("Novy")) != 0;
                if (fresh)
                    ++result.paired;
                return fresh;
            }
            if (kind == 0)
                throw TTalbreckException(movementText(m) + QStringLiteral(" nemá zvolený typ řádku daňové evidence."));
            const QVariant document = documents.contains(m.booked.year()) ? QVariant(documents.value(m.booked.year())) : Null;
            auto q = xProcCall(QStringLiteral("BI_POHYB_PD"), head + QVariantList {document, dbText(text, 255), kind, recorded ? 1 : 0}, {}, true);
            qint64 line = 0;
            if (q->Fetch()) {
                fresh = q->GetInteger(QStringLiteral("Novy")) != 0;
                if (fresh) {
                    documents.insert(m.booked.year(), q->GetInteger(QStringLiteral("ID_Doklad_Novy")));
                    line = q->GetInteger(QStringLiteral("ID_Radek"));
                }
            }
            q.reset();
            if (!fresh)
                return false;
            const Money whole = m.isCredit() ? m.amount : -m.amount;
            if (recorded)
                xProcCall(QStringLiteral("BI_POHYB_PLATI"), {Null, line, 3, recorded->payment, m.booked, Null});
            else if (returned)
                for (const auto& p : back.paid)
                    if (p.kind == TOpenKind::Fee)
                        xProcCall(QStringLiteral("BI_POHYB_PLATI"), {Null, line, 4, p.item, m.booked, QVariant::fromValue(std::min(p.amount, whole))});
            for (qsizetype i = 0; !recorded && i < parts.size(); ++i)
                xProcCall(QStringLiteral("BI_POHYB_PLATI"), {Null, line, 0, items.at(i)->id, m.booked, QVariant::fromValue(parts.at(i).paid)});
        } catch (const TTalbreckDBException& e) {
            // The tax records refuse it (a year they do not have): which movement.
            if (e.Severity() != 3)
                throw;
            throw TTalbreckException(movementText(m) + QStringLiteral(" nelze zapsat do daňové evidence; nic z výpisu se neuložilo."),
                                     e.Text());
        } catch (const TTalbreckException& e) {
            throw TTalbreckException(movementText(m) + QStringLiteral(" nelze zapsat do daňové evidence; nic z výpisu se neuložilo."),
                                     e.Text());
        }
        if (recorded || !items.isEmpty() || (returned && !back.paid.isEmpty()))
            ++result.paired;
        return fresh;
    });
}
