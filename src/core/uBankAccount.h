#pragma once

#include <QString>

// Czech bank account numbers: "prefix-number/bank code", where the prefix
// has at most six digits and the number at most ten. Every window that keeps
// an account (contacts, the organisation, the bookkeeping's bank books)
// splits and checks it here.

struct TBankAccount
{
    QString prefix;   // empty when the text has no "-"
    QString number;
    QString bankCode; // empty when the text has no "/"
};

// The text after the first "/" is the bank code; of the rest, the part
// before the first "-" is the prefix and the part after it the number.
// Each part is without blanks: "19 - 2000 145 399 / 0800" is 19, 2000145399, 0800.
TBankAccount SplitBankAccount(const QString& text);

struct TBankAccountCheck
{
    bool ok = true;
    QString message; // empty when ok
};

// The modulo-11 test: the prefix padded to six digits with the weights
// 10,5,8,4,2,1 and the number padded to ten digits with the weights
// 6,3,7,9,10,5,8,4,2,1 must each give a weighted sum divisible by 11. An
// empty prefix is no prefix; an empty account (no prefix, no number) passes.
// A part with anything but digits, a part longer than its digits and a
// number of zeros only are refused. The message names the part padded as
// it was tested; a fault of the number replaces one of the prefix.
TBankAccountCheck CheckBankAccount(const QString& prefix, const QString& number);

// The identification number of an organisation (IČO): eight digits (a
// shorter one is padded with leading zeros), the last a modulo-11 check
// digit of the first seven weighted 8,7,…,2 (a remainder of 0 gives 1, of 1
// gives 0, else 11 minus it). An empty text passes: the number is optional.
TBankAccountCheck CheckIco(const QString& ico);

// A code typed as people write it, in groups ("012 34 561", "2000 145 399",
// "+420 603 123 456"): the blanks (also the no-break and thin spaces a
// pasted text brings) left out.
QString WithoutBlanks(const QString& text);
// A Czech post code in its written form "NNN NN" when it has five digits
// ("11000", "110 00"); anything else as typed, trimmed.
QString PostCodeText(const QString& text);
// An account number as typed, in the form "prefix-number/bank code" without blanks.
QString BankAccountText(const QString& text);
