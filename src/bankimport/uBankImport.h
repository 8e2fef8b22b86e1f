#pragma once

#include "bankimport/uBankPairing.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>

// Bringing a statement read from the bank's file into the bookkeeping or the
// tax records: the bank books to choose from (the club's own account for the
// tax records), the movements with their proposed pairing, and the import
// itself in one transaction.

// Where the movements go.
enum class TImportTarget {
    Bookkeeping, // bank documents of a bank book
    TaxRecords   // rows of the bank series of the tax records
};

struct TBankBook
{
    qint64 id = 0;
    QString name;
    QString account;  // "prefix-number" without leading zeros, as the readers give it
    QString bankCode;
    QString ucet;     // the book's account of the chart, "221001"
    QString text() const;
};

// The active bank books of the bookkeeping.
QList<TBankBook> BankBooks();
// The club's account from the organisation's profile, the one account of the
// tax records (id 0). Refused with a Czech message when the profile has none.
TBankBook ProfileAccount();
// Reads "19-2000145399/0800", "2000145399" or "000019-2000145399" into a book's
// account and bank code; false when it holds no account number.
bool ParseAccount(const QString& text, TBankBook& book);

// A part of a movement split among several items: the item paid and how much.
struct TImportPart
{
    int item = -1;
    Money paid;
};

// A payment recorded from the account before the statement came: a fee
// payment "na účet" or an invoice's payment by a bank document, entered by
// hand or brought in through the other book.
struct TRecordedPayment
{
    TOpenKind kind = TOpenKind::Fee;
    qint64 item = 0;      // the receivable or invoice
    qint64 payment = 0;   // PR_PLATBA (fees) or PU_UHRADA (invoices)
    QString vs;
    QDate date;
    Money amount;         // positive
    qint64 document = 0;  // the bank document that books it, 0 none
    qint64 taxRow = 0;    // the tax records' row that books it, 0 none
    bool movementInBookkeeping = false; // a statement's movement is tied to its document already
    bool movementInTaxRecords = false;  // … to its row
    QString text;         // payer or invoice number
};

// What a returned payment (a reversal) gives back: the movement it returns,
// as booked, and what that movement paid.
struct TReturnedPayment
{
    qint64 document = 0;  // the returned movement's bank document
    qint64 taxRow = 0;    // … or tax records' row
    QString accountMd, accountD; // its line's accounts
    qint64 rowKind = 0;   // its row's kind (tax records)
    struct Paid
    {
        TOpenKind kind;
        qint64 item;      // the receivable or invoice
        qint64 payment;   // the payment (PR_PLATBA or PU_UHRADA)
        Money amount;
        QString text;
    };
    QList<Paid> paid;
    bool found() const { return document != 0 || taxRow != 0; }
};

// A movement of the statements as the import shows and books it. The
// movement itself stays packed in its statement (TBankImport::Movement
// gives it out, TBankImport::Key its key): a long statement is held once.
struct TImportRow
{
    int statement = 0; // index into the statements
    int movement = 0;  // index into the statement's movements
    // Equal movements without the bank's id in one file are numbered (from
    // 2 on) in their keys, so that each is its own; 0 for the first.
    int occurrence = 0;
    bool imported = false; // an earlier import holds it already
    TPairProposal proposal;
    // The user's decision, filled from the proposal: the item paid (-1
    // none) and how much; the pre-assignment ("311000221001") for a
    // movement booked without pairing (for the tax records: the ID of the
    // kind of row); a movement left out.
    int item = -1;
    Money paid;
    QString predkontace;
    bool skip = false;
    // A movement split among several items; when not empty it stands for
    // `item` and `paid`, and the parts must add up to the movement's amount.
    QList<TImportPart> parts;
    // The first item paid (of the parts or the single pairing), -1 none.
    int firstItem() const { return parts.isEmpty() ? item : parts.first().item; }
    // The movement is a payment recorded before (index into the recorded
    // payments): it is tied to that payment, not paid again. Set when sure;
    // `recordedCandidates` lists what it may be when unsure (the user decides).
    int recorded = -1;
    QList<int> recordedCandidates;
    // A pre-assignment proposed for this movement alone (the one last used
    // for its counter-account, the fees' own for a fee's symbol); it stands
    // before the statement's choice `predkontace`.
    QString proposedPredkontace;
    // A returned payment: what it gives back (index into the returned
    // payments, TBankImport::Returned; -1 when not found).
    int returned = -1;
    // Several movements of the file would pay the same item with the same
    // amount, or the item was paid in full before: no automatic pairing.
    bool paidTwice = false;
};

struct TImportResult
{
    int added = 0;
    int already = 0;
    int paired = 0;
    QList<qint64> statements; // the bank statements made
    QString text() const;     // "Importováno 18 pohybů, 12 spárováno. 2 pohybů již bylo importováno."
};

class TBankImport
{
public:
    // Reads the open items (fee receivables, issued and received invoices), the refused pairs and the movements imported
    // before, and proposes a pairing for every movement. Raises
    // TTalbreckException for a statement of another account than the book's.
    TBankImport(QList<TBankStatement> statements, const TBankBook& book, TImportTarget target = TImportTarget::Bookkeeping);

    // The statements: headers, balances, warnings and the movements of the rows.
    const QList<TBankStatement>& Statements() const { return m_statements; }
    QList<TImportRow>& Rows() { return m_rows; }
    // The row's movement as the file gives it (made anew from the packed statement).
    TBankMovement Movement(int row) const { return Movement(m_rows.at(row)); }
    TBankMovement Movement(const TImportRow& row) const { return m_statements.at(row.statement).movements.at(row.movement); }
    // The row's amount, read without the movement's texts.
    Money Amount(int row) const { return amountOf(m_rows.at(row)); }
    // The key that recognises the row's movement in a later import.
    QString Key(int row) const { return Key(m_rows.at(row)); }
    QString Key(const TImportRow& row) const;
    // What a returned payment gives back (none found: empty).
    const TReturnedPayment& Returned(const TImportRow& row) const;
    const TBankPairing& Pairing() const { return *m_pairing; }
    const TBankBook& Book() const { return m_book; }
    TImportTarget Target() const { return m_target; }

    // Pairs a row by hand with an item (or none, -1); the amount is the
    // movement's unless given.
    void Pair(int row, int item);
    // Adds a part of the movement paying `item` with `amount` (positive):
    // the first part replaces a single pairing, a part for an item already
    // among the parts replaces it. Refused (Czech) for an amount that is not
    // positive or that would take the parts over the movement's amount.
    void AddPart(int row, int item, const Money& amount);
    // What of the movement the parts do not pay yet (positive).
    Money Unassigned(int row) const;
    // The user turns the proposed item down: stored at once, never proposed again.
    void Refuse(int row);
    // Ties the row to a payment recorded before (or none, -1): the movement
    // is that payment and is not paid again.
    void Link(int row, int recorded);
    const QList<TRecordedPayment>& Recorded() const { return m_recorded; }
    // The pre-assignment the fees book their payments from the account with
    // (of the movement's year), empty when none is set.
    QString FeePredkontace(int year) const;
    // Sets the pre-assignment of every unpaired row of the direction that has none.
    void SetDefaultPredkontace(bool credit, const QString& predkontace);

    // Stores every movement not imported before and not left out: for each
    // statement a bank statement of the book, a bank document per movement
    // with its line, the payment links of paired invoices and the payments
    // of paired fees, and the record of the movement. One transaction: a
    // refusal stores nothing of it.
    TImportResult Import();

private:
    // How a payment of a fee receivable is booked (the kind of the tax
    // records' row, the pre-assignment from the bank book, the caption):
    // a one-off charge (a camp) by its own, a membership fee by the fees'.
    struct TFeeBooking
    {
        qint64 kind = 0;
        QString predkontace;
        QString caption; // "Členský příspěvek", or the one-off charge's text
    };
    const TFeeBooking& feeBooking(qint64 receivable, int year) const;
    mutable QHash<QString, TFeeBooking> m_feeBookings;

    // `setting`: the pre-assignment for payments of the movement's direction.
    QString predkontaceFor(const TImportRow& row, const TOpenItem* item, const QString& setting) const;
    // The row's amount, read without the movement's texts.
    Money amountOf(const TImportRow& row) const { return m_statements.at(row.statement).movements.amount(row.movement); }
    // The parts a row pays: its parts, or its single pairing as one part.
    QList<TImportPart> partsOf(const TImportRow& row) const;
    // Refuses a split whose parts do not add up to the movement's amount.
    void checkParts(const TImportRow& row) const;
    TImportResult importTaxRecords();
    // Books one movement to import with its parts and their items; false
    // when the movement was imported meanwhile (by someone else).
    using TBookMovement = std::function<bool(const TImportRow& row, const TBankMovement& m, const QString& key, const QList<TImportPart>& parts,
                                             const QList<const TOpenItem*>& items, TImportResult& result)>;
    // The movements to import, statement by statement (`newStatement` told
    // of each), booked in one transaction; those imported before counted,
    // the rows marked imported after the commit.
    TImportResult bookRows(const std::function<void(int statement)>& newStatement, const TBookMovement& book);

    // Reads what the statements are compared with and marks the rows: the
    // movements imported before (also from a file of another format), the
    // payments recorded before, the returned payments, the items paid twice.
    void readRecorded();
    void markRecorded();
    void markReturned(const QString& keyAccount);
    void markPaidTwice();
    void proposePredkontace();
    // The same for the tax records' rows.
    QString keyPrefix() const;

    QList<TBankStatement> m_statements;
    QList<TRecordedPayment> m_recorded;
    QList<TReturnedPayment> m_returned;
    QString m_keyAccount; // the own account as the keys begin with it
    TBankBook m_book;
    QList<TImportRow> m_rows;
    std::unique_ptr<TBankPairing> m_pairing;
    TImportTarget m_target = TImportTarget::Bookkeeping;
};

// The kind's number in the refused pairs' table.
int OpenKindCode(TOpenKind kind);
QString OpenKindText(TOpenKind kind);
