#pragma once

#include "bookkeeping/uPU.h"

#include <QList>

// One grant's share of a journal line.
struct TDenikDotace
{
    QVariant ID_Dotace;
    QString Dotace;
    Money Castka;
    bool Cerpani = true; // true = drawing on the grant, false = income to it
};

// One journal line of a document, in memory until its document is saved.
class TDenikPolozka
{
public:
    enum TLineState { lsNew = 0, lsDeleted = 1, lsStored = 2 };

    // With an agenda: a new line of it (Reset); without: an empty line to be loaded.
    explicit TDenikPolozka(const QString& agenda = QString());
    virtual ~TDenikPolozka() = default;

    TLineState LineState = lsNew;
    QString ID_Agenda;
    TUcet MD;
    TUcet D;
    QVariant ID_Akce = QVariant::fromValue(nullptr);
    QVariant ID_Stredisko = QVariant::fromValue(nullptr);
    QString Akce;
    QString Stredisko;
    Money Castka;
    QDate Datum;
    QString Popis;
    int Kusu = 1;
    QVariant ID_Denik = QVariant::fromValue(nullptr);
    QVariant ID_Doklad = QVariant::fromValue(nullptr);
    QList<TDenikDotace> Dotace;

    // The values of a new line of the agenda, with the grants offered now.
    void Reset(const QString& agenda);
    void LoadDetail(qint64 idDenik);
    // The grant shares offered for the line (its stored shares, 0 for the others).
    void LoadDotace();
    // Writes the line by its state for the document: a new line is inserted,
    // a deleted one removed (once), a stored one updated, each with its grant
    // shares. Runs inside the caller's transaction scope.
    virtual void Save(qint64 idDoklad);
    void SaveOwn() { Save(ID_Doklad.toLongLong()); }
};

// The sum of the line's grant shares.
Money DotaceCelkem(const TDenikPolozka& line);
// Whether the line's grant shares fit an amount: none above zero, or at
// most the amount (a negative line is paid by no grant).
bool SharesFitAmount(const TDenikPolozka& line, Money amount);
// The warning shown when a line's amount is lowered below its grant shares.
QString SharesAboveAmountMessage(const TDenikPolozka& line);
