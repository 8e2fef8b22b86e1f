#pragma once

#include "core/Money.h"

#include <QByteArray>
#include <QDate>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <iterator>
#include <memory>

// A bank statement as the bank's file gives it, before anything is stored.
// The readers of the three formats fill it; a damaged file is refused as a
// whole with TTalbreckException "Řádek N: …", never half read.

struct TBankMovement
{
    QString movementId;     // the bank's own id of the movement; empty when the file has none
    QDate booked;           // booking date
    QDate valueDate;        // the booking date when the file has none
    Money amount;           // signed: credits (money in) positive, debits negative
    QString currency;       // ISO code: "CZK"
    QString counterAccount; // "prefix-number" without leading zeros, empty when unknown
    QString counterBank;    // four-digit bank code, empty when unknown
    QString name;           // the counter-party's name
    QString message;        // the message for the recipient and other texts
    QString vs, ks, ss;     // digit strings without leading zeros, empty when none
    bool reversal = false;  // a reversal of an earlier movement
    int line = 0;           // where the movement starts in the file
    // A payment of a batch (one entry of the statement paying or paid by
    // several people) is a movement of its own; this is the key part the
    // whole entry had when it was read as one movement, so that an entry
    // imported whole before is recognised. Empty for any other movement.
    QString entryKey;

    bool isCredit() const { return amount > Money(); }
    // "prefix-number/bank" or "" for display.
    QString counterAccountText() const;
};

// The movements of a statement, kept packed: a statement of a year may have
// hundreds of thousands of them, and each would otherwise be a TBankMovement
// with ten texts of its own. Their texts sit one after another in blocks of
// UTF-8, the dates, the amount and the line beside them; a movement is given
// out whole (made anew) by at(), or a field alone where a loop over them all
// needs no more. Copies share the packed data until one of them changes.
class TBankMovements
{
public:
    TBankMovements();
    TBankMovements(std::initializer_list<TBankMovement> movements);
    TBankMovements(const TBankMovements&);
    TBankMovements(TBankMovements&&) noexcept;
    TBankMovements& operator=(const TBankMovements&);
    TBankMovements& operator=(TBankMovements&&) noexcept;
    ~TBankMovements();

    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    // Given out const: a change goes back through replace(), never into a copy.
    const TBankMovement at(qsizetype i) const;
    const TBankMovement operator[](qsizetype i) const { return at(i); }
    const TBankMovement first() const { return at(0); }
    const TBankMovement last() const { return at(size() - 1); }

    void append(const TBankMovement& m);
    TBankMovements& operator<<(const TBankMovement& m)
    {
        append(m);
        return *this;
    }
    TBankMovements& operator<<(const QList<TBankMovement>& list)
    {
        for (const TBankMovement& m : list)
            append(m);
        return *this;
    }
    // Puts a changed movement in place of the i-th.
    void replace(qsizetype i, const TBankMovement& m);
    void clear();

    // Single fields, read without the texts.
    Money amount(qsizetype i) const;
    QDate booked(qsizetype i) const;
    bool reversal(qsizetype i) const;
    bool isCredit(qsizetype i) const { return amount(i) > Money(); }
    int line(qsizetype i) const;
    // Single texts.
    QString movementId(qsizetype i) const;
    QString vs(qsizetype i) const;
    QString currency(qsizetype i) const;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TBankMovement;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = const TBankMovement;
        const_iterator() = default;
        const_iterator(const TBankMovements* list, qsizetype i) : m_list(list), m_i(i) {}
        const TBankMovement operator*() const { return m_list->at(m_i); }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_i;
            return before;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator& o) const { return m_i != o.m_i; }

    private:
        const TBankMovements* m_list = nullptr;
        qsizetype m_i = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    struct Data;
    std::shared_ptr<Data> d;
    void detach();
    QString text(qsizetype i, int field) const;
};

struct TBankStatement
{
    QString account;   // own account, "prefix-number" without leading zeros
    QString bankCode;  // own bank code when the file says it, else empty
    QString number;    // the statement's number as the bank gives it
    QDate dateFrom;    // date of the opening balance
    QDate date;        // date of the statement (of the closing balance)
    QString currency;  // ISO code
    Money opening, closing;
    Money debitTurnover, creditTurnover; // both as positive amounts
    bool hasBalances = false;            // a file without balances (CSV without a header) cannot be checked
    TBankMovements movements;
    QStringList warnings; // findings that do not refuse the file (a balance that does not add up)

    // Own account with its bank code for display.
    QString accountText() const;
};

namespace BankReaders {

enum class Format { Unknown, Gpc, Camt, FioCsv, FioJson };

// Guesses the format from the content (not the file name).
Format Detect(const QByteArray& data);

// The readers. Each raises TTalbreckException with a Czech message naming
// the line for a damaged file, and returns at least one statement.
// GPC/ABO: the posting codes of reversals differ between banks, so the own
// account's bank code (of the chosen bank book) picks the table; empty: the
// common table.
QList<TBankStatement> ReadGpc(const QByteArray& data, const QString& bankCode = {});
// The same read from a device line by line (a file: never whole in memory).
QList<TBankStatement> ReadGpc(QIODevice& device, const QString& bankCode = {});
QList<TBankStatement> ReadCamt(const QByteArray& data);
// The same read from a device as the parser goes (a file: never whole in memory).
QList<TBankStatement> ReadCamt(QIODevice& device);
QList<TBankStatement> ReadFioCsv(const QByteArray& data);
// The JSON of Fio banka's interface (also saved as a file); a damaged answer
// is refused naming the movement.
QList<TBankStatement> ReadFioJson(const QByteArray& data);
// Detects the format and reads; an unknown format is refused.
QList<TBankStatement> Read(const QByteArray& data, const QString& bankCode = {});
// Reads a file; a file that cannot be opened is refused with its name.
QList<TBankStatement> ReadFile(const QString& path, const QString& bankCode = {});

// Digits with the leading zeros dropped ("000123" → "123", "0000" → "").
QString TrimSymbol(const QString& digits);
// "000019" + "0002000145" → "19-2000145"; no prefix → "2000145".
QString AccountText(const QString& prefix, const QString& number);
// The part of a movement's key after the own account: the bank's id of the
// movement, or without one its date, amount, counter-account and symbols.
QString MovementKeyPart(const TBankMovement& m);
// Finds VS/KS/SS written in a free text: "VS123", "/VS/123", "VS:123",
// "VS 123". Only symbols not yet set in the movement are filled.
void SymbolsFromText(const QString& text, TBankMovement& m);
// The balance check: opening + credits − debits = closing, and the sum of the
// movements equals closing − opening. Each mismatch becomes a warning.
void CheckBalances(TBankStatement& s);
// The movement's amount added to the statement's credit or debit turnover.
void AddTurnover(TBankStatement& s, const TBankMovement& m);
// A statement without its own date and number takes the last movement's date
// and that date as its number; then the balance check.
void FinishStatement(TBankStatement& s);

} // namespace BankReaders
