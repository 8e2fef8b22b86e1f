#pragma once

#include "core/Money.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The values of a property item as the item window edits them.
struct TMajetekData
{
    QVariant Trida = QVariant::fromValue(nullptr); // code-list IDs, null for none
    QVariant ZpusobZiskani = QVariant::fromValue(nullptr);
    QVariant Umisteni = QVariant::fromValue(nullptr);
    QString Nazev;
    int Kusu = 1;
    Money PorCena;           // the price of one piece
    QDate PorDatum;
    bool Hmotny = true;
    bool ZelKarta = false;
    bool MaInvCislo = true;
    QString Poznamka;
};

// The stored calls of the property register. Each change that spans more
// than one call runs under one transaction: a refusal in the middle leaves
// every item as it was.

// A new item; with inventory numbers one number per piece is issued.
qint64 MajetekNew(const TMajetekData& data);
// Stores the values of a stored item (a disposed one keeps its disposal).
void MajetekEdit(qint64 id, const TMajetekData& data);
// Makes a new item of the values given and moves the numbers to it; the new
// item's ID. Refused (nothing changed) when a number cannot be moved.
qint64 MajetekSplit(const TMajetekData& data, const QVariantList& numberIds);
// Disposes of the numbers given: when they are fewer than all of the item's
// `allNumbers`, they are split off first and the new item is disposed of.
// The ID of the item disposed of.
qint64 MajetekDispose(qint64 id, const TMajetekData& data, const QVariantList& numberIds, int allNumbers, const QDate& date,
                      const QString& note);
// Takes back a disposal.
void MajetekRestore(qint64 id);
// Links of a new item written after it is saved, in one transaction with it.
qint64 MajetekNewWithRows(const TMajetekData& data, const QVariantList& rowIds);

// The total price of `pieces` at `unitPrice`, and the unit price of a total
// (none for no pieces), exact to a ten-thousandth.
Money TotalPrice(int pieces, Money unitPrice);
std::optional<Money> UnitPrice(Money total, int pieces);
