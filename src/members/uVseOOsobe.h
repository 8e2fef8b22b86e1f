#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class QWidget;

// "Vše o osobě": everything the club holds about one person, for the
// person's request. One ZIP with a readable summary (souhrn.pdf), the same
// data for machines (udaje.json) and the person's photograph (fotografie/).

// One part of the record: its rows with the columns as the database names
// them. `labels` are the columns the summary shows, with their captions.
struct TPersonSection
{
    QString key;     // "akce": its name in udaje.json
    QString caption; // "Akce a účast"
    QStringList columns;
    QList<QPair<QString, QString>> labels;
    std::vector<QVariantList> rows;

    int Count() const { return static_cast<int>(rows.size()); }
    QVariant Value(int row, const QString& column) const; // Null for an unknown column
    // The row as the summary prints it: "Caption: value; …", empty values left out.
    QString RowText(int row) const;
};

struct TPersonRecord
{
    QString kind; // "clen" or "kontakt"
    qint64 id = 0;
    QString name;
    QDateTime made;
    QList<TPersonSection> sections;
    QStringList photos; // the files put into fotografie/

    const TPersonSection* Section(const QString& key) const;
};

// What the club holds of a member or a contact of the address book. Raises
// TTalbreckException when the person is no longer there.
TPersonRecord LoadMemberRecord(qint64 memberId);
TPersonRecord LoadContactRecord(qint64 contactId);

// The record as udaje.json: the person, when it was made and every section
// with its count and rows; dates as YYYY-MM-DD, amounts as exact decimal
// texts ("500.00").
QByteArray PersonRecordJson(const TPersonRecord& record);

// Writes the package: the summary through the report template
// cl_vse_o_osobe.zrs of the data folder, the JSON and the photographs. The
// file appears whole or not at all. Raises TTalbreckException.
void WritePersonRecordZip(const TPersonRecord& record, const QString& zipFile);

// "Vše o osobě" of the member window and the contact window: the file
// asked for, the package written, its counts told. `kind` is "clen" or
// "kontakt". Offered to other modules as the service "ExportPersonRecord".
void ExportPersonRecord(QWidget* parent, const QString& kind, qint64 id);
