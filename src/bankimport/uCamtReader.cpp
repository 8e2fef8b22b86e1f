// CAMT.053 statements (camt.053.001.02 as Czech banks write it), read with
// Qt's XML stream reader into a small element tree, then walked by path.

#include "bankimport/uBankStatement.h"

#include "core/uException.h"

#include <QXmlStreamReader>

#include <memory>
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

std::unique_ptr<Node> parse(const QByteArray& data)
{
    QXmlStreamReader xml(data);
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
        case QXmlStreamReader::EndElement: stack.pop_back(); break;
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
    account = hyphen >= 0 ? BankReaders::AccountText(other.left(hyphen), other.mid(hyphen + 1))
                          : BankReaders::AccountText(QString(), other);
}

// The symbols, looked for where Czech banks put them, the first found winning.
void symbols(const Node& tx, TBankMovement& m)
{
    BankReaders::SymbolsFromText(tx.textAt(u"Refs/EndToEndId"), m);
    BankReaders::SymbolsFromText(tx.textAt(u"Refs/InstrId"), m);
    const QString ref = tx.textAt(u"RmtInf/Strd/CdtrRefInf/Ref");
    bool digitsOnly = !ref.isEmpty() && ref.size() <= 10;
    for (const QChar c : ref)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (digitsOnly && m.vs.isEmpty())
        m.vs = BankReaders::TrimSymbol(ref);
    else
        BankReaders::SymbolsFromText(ref, m);
    if (const Node* rmt = tx.at(u"RmtInf"))
        for (const Node* u : rmt->all(u"Ustrd"))
            BankReaders::SymbolsFromText(u->text, m);
}

TBankMovement entry(const Node& ntry, const QString& statementCurrency)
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

    const Node* tx = ntry.at(u"NtryDtls/TxDtls");
    if (tx) {
        if (m.movementId.isEmpty())
            m.movementId = tx->textAt(u"Refs/AcctSvcrRef");
        // The counter-party: the debtor of money in, the creditor of money out.
        const bool credit = sign > 0;
        m.name = tx->textAt(credit ? u"RltdPties/Dbtr/Nm" : u"RltdPties/Cdtr/Nm");
        readAccount(tx->at(credit ? u"RltdPties/DbtrAcct" : u"RltdPties/CdtrAcct"), m.counterAccount, m.counterBank);
        if (m.counterBank.isEmpty() && !m.counterAccount.isEmpty())
            m.counterBank = tx->textAt(credit ? u"RltdAgts/DbtrAgt/FinInstnId/Othr/Id" : u"RltdAgts/CdtrAgt/FinInstnId/Othr/Id");
        QStringList texts;
        if (const Node* rmt = tx->at(u"RmtInf"))
            for (const Node* u : rmt->all(u"Ustrd"))
                if (!u->text.trimmed().isEmpty())
                    texts << u->text.simplified();
        const QString addtl = tx->textAt(u"AddtlTxInf");
        if (!addtl.isEmpty())
            texts << addtl.simplified();
        m.message = texts.join(QLatin1Char(' '));
        symbols(*tx, m);
    }
    if (m.message.isEmpty())
        m.message = ntry.textAt(u"AddtlNtryInf").simplified();
    return m;
}

TBankStatement statement(const Node& stmt)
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
    for (const Node* n : stmt.all(u"Ntry")) {
        s.movements << entry(*n, s.currency);
        const TBankMovement& m = s.movements.last();
        BankReaders::AddTurnover(s, m);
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
        s.date = s.movements.last().booked;
    return s;
}

} // namespace

namespace BankReaders {

QList<TBankStatement> ReadCamt(const QByteArray& data)
{
    const auto root = parse(data);
    const Node* doc = root->at(u"Document");
    const Node* bk = doc ? doc->at(u"BkToCstmrStmt") : nullptr;
    if (!bk)
        fail(1, QStringLiteral("soubor není výpis CAMT.053 (chybí Document/BkToCstmrStmt)."));
    QList<TBankStatement> result;
    for (const Node* stmt : bk->all(u"Stmt")) {
        result << statement(*stmt);
        CheckBalances(result.last());
    }
    if (result.isEmpty())
        fail(bk->line, QStringLiteral("soubor neobsahuje žádný výpis (Stmt)."));
    return result;
}

} // namespace BankReaders
