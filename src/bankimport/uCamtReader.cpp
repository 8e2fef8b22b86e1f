// CAMT.053 statements (camt.053.001.02 as Czech banks write it), read with
// Qt's XML stream reader into a small element tree, then walked by path.

#include "bankimport/uBankStatement.h"

#include "core/uException.h"

#include <QHash>
#include <QBuffer>
#include <QXmlStreamReader>

#include <algorithm>
#include <optional>
#include <tuple>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

struct Node
{
    QString name;
    QString text;
    QXmlStreamAttributes attributes;
    int line = 0;
    std::vector<std::unique_ptr<Node>> children;

    // The first element at the path of local names ("Refs/EndToEndId"), or null.
    const Node* at(QStringView path) const
    {
        const Node* n = this;
        for (const QStringView part : path.split(u'/')) {
            const Node* next = nullptr;
            for (const auto& c : n->children)
                if (c->name == part) {
                    next = c.get();
                    break;
                }
            if (!next)
                return nullptr;
            n = next;
        }
        return n;
    }
    QString textAt(QStringView path) const
    {
        const Node* n = at(path);
        return n ? n->text.trimmed() : QString();
    }
    std::vector<const Node*> all(QStringView name) const
    {
        std::vector<const Node*> out;
        for (const auto& c : children)
            if (c->name == name)
                out.push_back(c.get());
        return out;
    }
};

[[noreturn]] void fail(int line, const QString& why)
{
    throw TTalbreckException(QStringLiteral("Řádek %1: %2").arg(line).arg(why));
}

// Called for each element as it ends, with the element's parent; gives true
// when the element has been taken care of and may go from the tree.
using TElementDone = std::function<bool(const Node& element, const Node& parent)>;

std::unique_ptr<Node> parse(QXmlStreamReader& xml, const TElementDone& done = {})
{
    auto root = std::make_unique<Node>();
    std::vector<Node*> stack {root.get()};
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (stack.size() > 64)
                fail(int(xml.lineNumber()), QStringLiteral("příliš hluboce vnořené prvky XML."));
            auto node = std::make_unique<Node>();
            node->name = xml.name().toString();
            node->attributes = xml.attributes();
            node->line = int(xml.lineNumber());
            Node* raw = node.get();
            stack.back()->children.push_back(std::move(node));
            stack.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            stack.pop_back();
            // An element read and taken care of is not kept: a statement of
            // many thousands of entries is never held whole as a tree.
            if (done && done(*stack.back()->children.back(), *stack.back()))
                stack.back()->children.pop_back();
            break;
        case QXmlStreamReader::Characters: stack.back()->text += xml.text(); break;
        case QXmlStreamReader::DTD:
            // No entities from outside the file.
            fail(int(xml.lineNumber()), QStringLiteral("soubor obsahuje definici typu dokumentu (DTD), výpis ji nemá."));
        default: break;
        }
    }
    if (xml.hasError())
        fail(int(xml.lineNumber()), QStringLiteral("soubor XML je poškozený nebo neúplný (%1).").arg(xml.errorString()));
    return root;
}

Money amount(const Node& parent, const QString& what)
{
    const Node* amt = parent.at(u"Amt");
    if (!amt)
        fail(parent.line, QStringLiteral("%1 nemá částku (Amt).").arg(what));
    const auto m = Money::parse(amt->text.trimmed());
    if (!m || amt->text.contains(QLatin1Char(',')) || *m < Money())
        fail(amt->line, QStringLiteral("částka „%1“ není platná.").arg(amt->text.trimmed()));
    return *m;
}

QString currencyOf(const Node& parent)
{
    const Node* amt = parent.at(u"Amt");
    return amt ? amt->attributes.value(QStringLiteral("Ccy")).toString().trimmed() : QString();
}

int creditSign(const Node& parent, const QString& what)
{
    const QString ind = parent.textAt(u"CdtDbtInd");
    if (ind == QLatin1String("CRDT"))
        return 1;
    if (ind == QLatin1String("DBIT"))
        return -1;
    fail(parent.line, QStringLiteral("%1 nemá určen směr (CdtDbtInd je „%2“).").arg(what, ind));
}

QDate date(const Node* n, int line, const QString& what, bool optional)
{
    QString t = n ? n->textAt(u"Dt") : QString();
    if (t.isEmpty() && n)
        t = n->textAt(u"DtTm").left(10);
    if (t.isEmpty()) {
        if (optional)
            return {};
        fail(line, QStringLiteral("%1 chybí.").arg(what));
    }
    const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid())
        fail(n->line, QStringLiteral("%1 „%2“ není platné datum.").arg(what, t));
    return d;
}

// "CZ65 0800 000019 2000145399" → prefix-number and bank code; other IBANs as they are.
void splitIban(const QString& iban, QString& account, QString& bank)
{
    const QString i = QString(iban).remove(QLatin1Char(' '));
    if (i.size() == 24 && i.startsWith(QLatin1String("CZ"))) {
        bank = i.mid(4, 4);
        account = BankReaders::AccountText(i.mid(8, 6), i.mid(14, 10));
    } else {
        account = i;
        bank.clear();
    }
}

void readAccount(const Node* acct, QString& account, QString& bank)
{
    if (!acct)
        return;
    const QString iban = acct->textAt(u"Id/IBAN");
    if (!iban.isEmpty()) {
        splitIban(iban, account, bank);
        return;
    }
    QString other = acct->textAt(u"Id/Othr/Id");
    const qsizetype slash = other.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        bank = other.mid(slash + 1).trimmed();
        other.truncate(slash);
    }
    const qsizetype hyphen = other.indexOf(QLatin1Char('-'));
    // Sixteen digits are a domestic account written whole: prefix six, number ten.
    const bool whole = other.size() == 16 && std::all_of(other.cbegin(), other.cend(), [](QChar c) { return c.isDigit(); });
    account = hyphen >= 0 ? BankReaders::AccountText(other.left(hyphen), other.mid(hyphen + 1))
              : whole     ? BankReaders::AccountText(other.left(6), other.mid(6))
                          : BankReaders::AccountText(QString(), other);
}

// A structured reference that is only digits is the variable symbol; else
// the symbols are looked for in it as in a text ("VS:911911", "KS:0308").
void symbolsFromReference(const QString& ref, TBankMovement& m)
{
    const bool digitsOnly = !ref.isEmpty() && ref.size() <= 10
                            && std::all_of(ref.cbegin(), ref.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (digitsOnly) {
        if (m.vs.isEmpty())
            m.vs = BankReaders::TrimSymbol(ref);
    } else {
        BankReaders::SymbolsFromText(ref, m);
    }
}

// The symbols, looked for where Czech banks put them, the first found
// winning. Banks write each symbol in a structured block of its own, so
// every block counts, as does every unstructured text.
void symbols(const Node& tx, TBankMovement& m)
{
    BankReaders::SymbolsFromText(tx.textAt(u"Refs/EndToEndId"), m);
    BankReaders::SymbolsFromText(tx.textAt(u"Refs/InstrId"), m);
    const Node* rmt = tx.at(u"RmtInf");
    if (!rmt)
        return;
    for (const Node* strd : rmt->all(u"Strd"))
        symbolsFromReference(strd->textAt(u"CdtrRefInf/Ref"), m);
    for (const Node* u : rmt->all(u"Ustrd"))
        BankReaders::SymbolsFromText(u->text, m);
}

// The counter-party: the debtor of money in, the creditor of money out;
// some banks name the party only beside its account.
void readParty(const Node& tx, bool credit, TBankMovement& m)
{
    if (const Node* p = tx.at(credit ? u"RltdPties/Dbtr" : u"RltdPties/Cdtr")) {
        m.name = p->textAt(u"Nm");
        if (m.name.isEmpty())
            m.name = p->textAt(u"Pty/Nm"); // the later versions' layout
    }
    if (m.name.isEmpty())
        m.name = tx.textAt(credit ? u"RltdPties/DbtrAcct/Nm" : u"RltdPties/CdtrAcct/Nm");
    readAccount(tx.at(credit ? u"RltdPties/DbtrAcct" : u"RltdPties/CdtrAcct"), m.counterAccount, m.counterBank);
    if (m.counterBank.isEmpty() && !m.counterAccount.isEmpty())
        m.counterBank = tx.textAt(credit ? u"RltdAgts/DbtrAgt/FinInstnId/Othr/Id" : u"RltdAgts/CdtrAgt/FinInstnId/Othr/Id");
}

// The counter-party, the texts and the symbols of one transaction.
void readDetails(const Node& tx, bool credit, TBankMovement& m)
{
    readParty(tx, credit, m);
    // A reversal may name the parties of the payment it returns.
    if (m.reversal && m.name.isEmpty() && m.counterAccount.isEmpty())
        readParty(tx, !credit, m);
    QStringList texts;
    if (const Node* rmt = tx.at(u"RmtInf"))
        for (const Node* u : rmt->all(u"Ustrd"))
            if (!u->text.trimmed().isEmpty())
                texts << u->text.simplified();
    const QString addtl = tx.textAt(u"AddtlTxInf");
    if (!addtl.isEmpty())
        texts << addtl.simplified();
    m.message = texts.join(QLatin1Char(' '));
    symbols(tx, m);
}

// A transaction's own amount in the entry's currency, signed as the entry
// unless the transaction says its direction; nothing when it gives none.
std::optional<Money> transactionAmount(const Node& tx, const TBankMovement& entry)
{
    for (const QStringView path : {u"Amt", u"AmtDtls/TxAmt/Amt", u"AmtDtls/CntrValAmt/Amt", u"AmtDtls/InstdAmt/Amt"}) {
        const Node* amt = tx.at(path);
        if (!amt)
            continue;
        const QString ccy = amt->attributes.value(QStringLiteral("Ccy")).toString().trimmed();
        if (!ccy.isEmpty() && ccy != entry.currency)
            continue;
        const auto m = Money::parse(amt->text.trimmed());
        if (!m || amt->text.contains(QLatin1Char(',')) || *m < Money())
            fail(amt->line, QStringLiteral("částka „%1“ není platná.").arg(amt->text.trimmed()));
        const QString ind = tx.textAt(u"CdtDbtInd");
        const bool credit = ind.isEmpty() ? entry.amount > Money() : creditSign(tx, QStringLiteral("Platba dávky")) > 0;
        return credit ? *m : -*m;
    }
    return std::nullopt;
}

// An entry: one movement, or one per transaction of a batch whose
// transactions' amounts add up to the entry's.
QList<TBankMovement> entry(const Node& ntry, const QString& statementCurrency, QStringList& warnings)
{
    TBankMovement m;
    m.line = ntry.line;
    const Money amt = amount(ntry, QStringLiteral("Pohyb"));
    const int sign = creditSign(ntry, QStringLiteral("Pohyb"));
    m.reversal = ntry.textAt(u"RvslInd") == QLatin1String("true");
    m.amount = sign > 0 ? amt : -amt;
    m.currency = currencyOf(ntry);
    if (m.currency.isEmpty())
        m.currency = statementCurrency;
    if (m.currency.size() != 3)
        fail(ntry.line, QStringLiteral("pohyb nemá platnou měnu („%1“).").arg(m.currency));
    m.booked = date(ntry.at(u"BookgDt"), ntry.line, QStringLiteral("Datum zaúčtování pohybu"), true);
    m.valueDate = date(ntry.at(u"ValDt"), ntry.line, QStringLiteral("Datum valuty pohybu"), true);
    if (!m.booked.isValid())
        m.booked = m.valueDate;
    if (!m.booked.isValid())
        fail(ntry.line, QStringLiteral("pohyb nemá datum."));
    if (!m.valueDate.isValid())
        m.valueDate = m.booked;
    m.movementId = ntry.textAt(u"AcctSvcrRef");
    if (m.movementId.isEmpty())
        m.movementId = ntry.textAt(u"NtryRef");
    const QString entryText = ntry.textAt(u"AddtlNtryInf").simplified();

    std::vector<const Node*> txs;
    for (const Node* d : ntry.all(u"NtryDtls"))
        for (const Node* tx : d->all(u"TxDtls"))
            txs.push_back(tx);

    // The entry as one movement: the first transaction tells who and why.
    TBankMovement whole = m;
    if (!txs.empty()) {
        if (whole.movementId.isEmpty())
            whole.movementId = txs.front()->textAt(u"Refs/AcctSvcrRef");
        readDetails(*txs.front(), sign > 0, whole);
    }
    if (whole.message.isEmpty())
        whole.message = entryText;
    if (txs.size() < 2)
        return {whole};

    QList<TBankMovement> parts;
    Money sum;
    bool complete = true;
    for (size_t i = 0; i < txs.size() && complete; ++i) {
        const Node& tx = *txs[i];
        const auto value = transactionAmount(tx, m);
        complete = value.has_value() && !value->isZero();
        if (!complete)
            break;
        TBankMovement part = m;
        part.line = tx.line;
        part.amount = *value;
        sum += *value;
        // The bank's id of the transaction, else the entry's with the
        // transaction's order; neither: the movement's content.
        part.movementId = tx.textAt(u"Refs/AcctSvcrRef");
        if (part.movementId.isEmpty() && !m.movementId.isEmpty())
            part.movementId = m.movementId + QLatin1Char('/') + QString::number(i + 1);
        readDetails(tx, part.amount > Money(), part);
        if (part.message.isEmpty())
            part.message = entryText;
        part.entryKey = BankReaders::MovementKeyPart(whole);
        parts << part;
    }
    if (complete && sum == m.amount)
        return parts;
    // Payments without their amounts, or amounts that do not make the
    // entry's: the entry stays one movement, as the bank booked it.
    warnings << (complete ? QStringLiteral("Řádek %1: %2 plateb dávky dává dohromady %3, pohyb je na %4; pohyb je načten jako jeden, "
                                           "plátci a symboly dalších plateb dávky v něm nejsou.")
                                .arg(ntry.line)
                                .arg(txs.size())
                                .arg(sum.toText(), m.amount.toText())
                          : QStringLiteral("Řádek %1: platby dávky neuvádějí své částky; pohyb je načten jako jeden, "
                                           "plátci a symboly dalších plateb dávky v něm nejsou.")
                                .arg(ntry.line));
    return {whole};
}

// The entries of a statement, read as the parser meets them.
struct TEntries
{
    TBankMovements movements;
    QStringList warnings;
};

// The statement's currency: its account's, else its first balance's, else CZK.
QString statementCurrency(const Node& stmt)
{
    QString currency;
    if (const Node* acct = stmt.at(u"Acct"))
        currency = acct->textAt(u"Ccy");
    for (const Node* bal : stmt.all(u"Bal"))
        if (currency.isEmpty())
            currency = currencyOf(*bal);
    return currency.isEmpty() ? QStringLiteral("CZK") : currency;
}

TBankStatement statement(const Node& stmt, TEntries&& entries)
{
    TBankStatement s;
    s.number = stmt.textAt(u"LglSeqNb");
    if (s.number.isEmpty())
        s.number = stmt.textAt(u"ElctrncSeqNb");
    if (s.number.isEmpty())
        s.number = stmt.textAt(u"Id");
    const Node* acct = stmt.at(u"Acct");
    if (!acct)
        fail(stmt.line, QStringLiteral("výpis nemá účet (Acct)."));
    readAccount(acct, s.account, s.bankCode);
    if (s.account.isEmpty())
        fail(acct->line, QStringLiteral("výpis nemá číslo účtu."));
    s.currency = acct->textAt(u"Ccy");

    bool opening = false;
    bool closing = false;
    for (const Node* bal : stmt.all(u"Bal")) {
        const QString code = bal->textAt(u"Tp/CdOrPrtry/Cd");
        const Money value = amount(*bal, QStringLiteral("Zůstatek")) * creditSign(*bal, QStringLiteral("Zůstatek"));
        if (s.currency.isEmpty())
            s.currency = currencyOf(*bal);
        if (code == QLatin1String("OPBD") || code == QLatin1String("PRCD")) {
            if (!opening) {
                s.opening = value;
                s.dateFrom = date(bal->at(u"Dt"), bal->line, QStringLiteral("Datum zůstatku"), true);
            }
            opening = true;
        } else if (code == QLatin1String("CLBD")) {
            s.closing = value;
            s.date = date(bal->at(u"Dt"), bal->line, QStringLiteral("Datum zůstatku"), true);
            closing = true;
        }
    }
    if (s.currency.isEmpty())
        s.currency = QStringLiteral("CZK");
    s.hasBalances = opening && closing;
    s.movements = std::move(entries.movements);
    s.warnings << entries.warnings;
    for (qsizetype i = 0; i < s.movements.size(); ++i) {
        const Money m = s.movements.amount(i);
        (m < Money() ? s.debitTurnover : s.creditTurnover) += m < Money() ? -m : m;
    }
    // The bank's own totals, when it gives them, are what the balance check tests.
    const auto total = [&stmt](QStringView path, Money& into) {
        const QString t = stmt.textAt(path);
        if (t.isEmpty())
            return;
        const auto m = Money::parse(t);
        if (!m || t.contains(QLatin1Char(',')))
            fail(stmt.at(path)->line, QStringLiteral("součet „%1“ není platná částka.").arg(t));
        into = *m;
    };
    total(u"TxsSummry/TtlCdtNtries/Sum", s.creditTurnover);
    total(u"TxsSummry/TtlDbtNtries/Sum", s.debitTurnover);
    if (!s.date.isValid())
        s.date = QDate::fromString(stmt.textAt(u"FrToDt/ToDtTm").left(10), Qt::ISODate);
    if (!s.date.isValid() && !s.movements.isEmpty())
        s.date = s.movements.booked(s.movements.size() - 1);
    // A statement of a period without movements may give its opening balance only.
    if (!s.date.isValid())
        s.date = s.dateFrom;
    if (!s.date.isValid())
        s.date = QDate::fromString(stmt.textAt(u"CreDtTm").left(10), Qt::ISODate);
    if (!s.date.isValid())
        fail(stmt.line, QStringLiteral("výpis nemá datum (konečný zůstatek, období ani pohyby)."));
    return s;
}

const QString kAdvice = QStringLiteral(" V internetovém bankovnictví stáhněte výpis ve formátu CAMT.053 (XML) nebo GPC (ABO).");
const QString kFinsta = QStringLiteral("soubor je výpis ve vlastním formátu XML banky ČSOB (FINSTA), ten program nečte.") + kAdvice;

// What an XML file that is no CAMT.053 statement is, and what to download instead.
QString otherXml(const Node& root)
{
    const QString& advice = kAdvice;
    if (root.at(u"FINSTA"))
        return kFinsta;
    if (const Node* doc = root.at(u"Document")) {
        if (doc->at(u"BkToCstmrAcctRpt"))
            return QStringLiteral("soubor je průběžný přehled pohybů (CAMT.052), ne výpis.") + advice;
        if (doc->at(u"BkToCstmrDbtCdtNtfctn"))
            return QStringLiteral("soubor je avízo o jednotlivých platbách (CAMT.054), ne výpis.") + advice;
    }
    const QString name = root.children.empty() ? QString() : root.children.front()->name;
    return QStringLiteral("soubor není výpis CAMT.053 (chybí Document/BkToCstmrStmt%1).")
               .arg(name.isEmpty() ? QString() : QStringLiteral(", soubor je „%1“").arg(name))
           + advice;
}

bool sameContent(const TBankMovement& a, const TBankMovement& b)
{
    return a.amount == b.amount && a.booked == b.booked && a.counterAccount == b.counterAccount && a.counterBank == b.counterBank
           && a.vs == b.vs && a.ks == b.ks && a.ss == b.ss && a.name == b.name && a.message == b.message;
}

// Some banks give different entries the same reference. The first keeps
// it (the key earlier imports stored); each other one gets its order
// among them, so no movement is taken for one already read. The same
// entry written twice stays one. (The movements with a reference are
// ordered by it: no second copy of a long statement's movements is made.)
void distinguishIds(QList<TBankStatement>& statements)
{
    struct Ref
    {
        size_t hash;
        int statement;
        qsizetype index;
    };
    std::vector<Ref> refs;
    for (int si = 0; si < statements.size(); ++si) {
        const TBankMovements& list = statements.at(si).movements;
        for (qsizetype i = 0; i < list.size(); ++i)
            if (const QString id = list.movementId(i); !id.isEmpty())
                refs.push_back({qHash(id), si, i});
    }
    // In the file's order within each reference.
    std::sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) {
        return std::tie(a.hash, a.statement, a.index) < std::tie(b.hash, b.statement, b.index);
    });
    for (size_t from = 0; from < refs.size();) {
        size_t to = from + 1;
        while (to < refs.size() && refs[to].hash == refs[from].hash)
            ++to;
        if (to - from > 1) {
            // The movements of one hash, split by their references (mostly one).
            struct Seen
            {
                QString id;
                QList<TBankMovement> earlier;
            };
            QList<Seen> seen;
            for (size_t k = from; k < to; ++k) {
                TBankMovements& list = statements[refs[k].statement].movements;
                TBankMovement m = list.at(refs[k].index);
                auto it = std::find_if(seen.begin(), seen.end(), [&m](const Seen& s) { return s.id == m.movementId; });
                if (it == seen.end())
                    it = seen.insert(seen.end(), Seen {m.movementId, {}});
                QList<TBankMovement>& earlier = it->earlier;
                const bool again = std::any_of(earlier.cbegin(), earlier.cend(), [&m](const TBankMovement& e) { return sameContent(e, m); });
                earlier << m;
                if (!again && earlier.size() > 1) {
                    m.movementId += QLatin1Char('/') + QString::number(earlier.size());
                    list.replace(refs[k].index, m);
                }
            }
        }
        from = to;
    }
}

} // namespace

namespace BankReaders {

QList<TBankStatement> ReadCamt(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return ReadCamt(buffer);
}

QList<TBankStatement> ReadCamt(QIODevice& device)
{
    // Told before the parse: the bank writes it in an encoding the parser may lack.
    if (device.peek(512).contains("<FINSTA>"))
        fail(1, kFinsta);
    // Read from the device as it goes: a long statement is never in memory whole.
    QXmlStreamReader xml(&device);
    // Each entry of a statement becomes its movements as soon as it ends.
    std::unordered_map<const Node*, TEntries> entries;
    std::unordered_map<const Node*, QString> currencies;
    const auto root = parse(xml, [&](const Node& element, const Node& parent) {
        if (element.name != QLatin1String("Ntry") || parent.name != QLatin1String("Stmt"))
            return false;
        auto currency = currencies.find(&parent);
        if (currency == currencies.end())
            currency = currencies.emplace(&parent, statementCurrency(parent)).first;
        TEntries& into = entries[&parent];
        into.movements << entry(element, currency->second, into.warnings);
        return true;
    });
    const Node* doc = root->at(u"Document");
    const Node* bk = doc ? doc->at(u"BkToCstmrStmt") : nullptr;
    if (!bk)
        fail(1, otherXml(*root));
    QList<TBankStatement> result;
    for (const Node* stmt : bk->all(u"Stmt")) {
        const auto found = entries.find(stmt);
        result << statement(*stmt, found == entries.end() ? TEntries() : std::move(found->second));
    }
    if (result.isEmpty())
        fail(bk->line, QStringLiteral("soubor neobsahuje žádný výpis (Stmt)."));
    distinguishIds(result);
    for (TBankStatement& s : result)
        CheckBalances(s);
    return result;
}

} // namespace BankReaders
