#pragma once

#include "core/Money.h"

#include <QString>
#include <QVariant>

// What the windows of the tax records share.

// The two money places as the database names them.
inline const QString kPokladna = QStringLiteral("pokladna");
inline const QString kUcet = QStringLiteral("ucet");

class TSQLDB;

// The money of a result column by its index (-1: none); null reads as zero.
Money MoneyAt(const TSQLDB& q, int column);

// A money cell that stays empty for zero (income and expense columns).
QVariant BlankZero(Money value);

// True when the database allows deleting the row (pd_radek_detail's Smazat).
bool TaxRowDeletable(qint64 rowId);
// "Opravdu chcete tuto řádku smazat?", warned first that the whole document
// goes when the row is the only one of its document.
QString TaxRowDeleteQuestion(qint64 rowId);
QString TaxRowDeleteQuestion(bool onlyRow);
