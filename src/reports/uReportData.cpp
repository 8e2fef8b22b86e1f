/*
 * Fills and names report data sets: a query set runs its SQL and copies every fetched row, an
 * in-memory table pads or cuts each appended row to its columns, and xReportDataSet refuses a
 * blank statement before any data set is made.
 */
#include "reports/uReportData.h"

#include "db/uDB_FB.h"

QString TReportData::ReportName() const
{
    return m_name.startsWith(QLatin1String("ds")) ? m_name.mid(2) : m_name;
}

int TReportData::ColumnIndex(const QString& column) const
{
    // Linear scan; with duplicate column names the first match wins.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TReportDataSet::Open()
{
    auto q = xSQLOpen(m_sql, true);
    QStringList columns;
    for (int i = 0; i < q->ColumnCount(); ++i)
        columns << q->ColumnName(i);
    std::vector<QVariantList> rows;
    while (q->Fetch()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row << q->GetValue(i);
        rows.push_back(std::move(row));
    }
    // Columns and rows are replaced only after every row was fetched, so a failing fetch leaves
    // the previous contents in place.
    m_columns = columns;
    m_rows = std::move(rows);
}

void TReportMemTable::AppendRow(const QVariantList& values)
{
    QVariantList row = values;
    // Rows always match the column count: with 3 columns, 1 value gets two Nulls and 5 values keep
    // the first three.
    while (row.size() < m_columns.size())
        row << Null;
    row.resize(m_columns.size());
    m_rows.push_back(std::move(row));
}

TReportDataPtr xReportDataSet(const QString& name, const QString& sql)
{
    // A list that shows no search (its search was refused or never ran) has
    // nothing to print: said as a refusal, never run as an empty statement.
    if (sql.trimmed().isEmpty())
        throw TTalbreckDBException(3, QStringLiteral("exception 3\r\nSeznam nic nezobrazuje, není co tisknout. Zvolte Vyhledat (F5) a tiskněte znovu."),
                                   QString());
    return std::make_unique<TReportDataSet>(name, sql);
}
