#pragma once

#include "db/uDB_FB.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QRandomGenerator;
struct TDemoSummary;

// What the parts of the demo club share.

// An event of the demo as the bookkeeping sees it.
struct DemoEvent
{
    qint64 id;
    QString name;
    QDate from;
    QDate to;
    int participants;
};

// The key column of the one row a procedure returns; the demo stops with a message when there is none.
qint64 DemoFetchId(TSQLDBPtr q, const QString& column);

// A year of double-entry bookkeeping up to today (nothing when the bookkeeping has a year).
void FillDemoBookkeeping(TDemoSummary& summary, const QDate& today, QRandomGenerator& random, const QList<DemoEvent>& events,
                         const QList<qint64>& contacts, const QStringList& names);
