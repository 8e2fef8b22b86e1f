/*
 * Fills the list from a database cursor and sorts it in the database. The fill first maps every
 * named column of the model to a result column, failing with an exception before any row changes.
 * It then reads row by row, converting values per column kind, and reselects the previous record
 * by ID. Header clicks rebuild the order clause from SortFields and run BaseSQL again. OpenResult
 * fills from a ready cursor and disables this re-sorting.
 */
#include "ui/SListViewDB.h"

#include "core/uLog.h"

#include <QElapsedTimer>

namespace {

qint64 rowID(const TSQLDB& q, int column, const QString& name)
{
    // Integer values are taken directly. Anything else is parsed from its trimmed text, so " 42 "
    // gives 42, while "4.5" or an empty text throws an error naming the column.
    const QVariant v = q.GetValue(column);
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong: return v.toLongLong();
    default: break;
    }
    bool ok = false;
    const qint64 id = q.GetText(column).trimmed().toLongLong(&ok);
    if (!ok)
        throw TTalbreckException(QStringLiteral("Chyba při čtení sloupce: ") + name,
                                 QStringLiteral("\"") + q.GetText(column) + QStringLiteral("\" není platné celé číslo."));
    return id;
}

QVariant fieldValue(const TSQLDB& q, int column, TSColumnKind kind)
{
    switch (kind) {
    case TSColumnKind::Text: return q.GetText(column);
    case TSColumnKind::Number: return q.GetValue(column);
    case TSColumnKind::Money: {
        const QVariant v = q.GetValue(column);
        if (v.metaType().id() == QMetaType::Double)
            return QVariant::fromValue(Money::fromUnits(std::llround(v.toDouble() * Money::Scale)));
        return v;
    }
    case TSColumnKind::Date: {
        const QVariant v = q.GetValue(column);
        // A timestamp keeps only its date, and the time of day is dropped.
        return v.metaType().id() == QMetaType::QDateTime ? QVariant(v.toDateTime().date()) : v;
    }
    }
    // Only a kind outside the cases above reaches this, and it yields a null value.
    return {};
}

} // namespace

TSListViewDB::TSListViewDB(QWidget* parent)
    : TSListView(parent)
{
}

void TSListViewDB::ColumnsChanged()
{
    // There is exactly one entry per model column, so indices match SortColumn. A column without a
    // field gets an empty placeholder.
    SortFields.clear();
    for (const TSColumn& c : Model()->Columns()) {
        if (c.field.isEmpty())
            SortFields << QString();
        else
            SortFields << (c.kind == TSColumnKind::Text ? c.field + QStringLiteral(" COLLATE PXW_CSY") : c.field);
    }
}

QString TSListViewDB::OrderClause() const
{
    // An empty result means "no order by" for OpenSQL and "no indicator" for ShowsSortOrder.
    if (SortColumn < 0 || SortColumn >= SortFields.size() || SortFields[SortColumn].trimmed().isEmpty())
        return QString();
    const QString d = SortAsc ? QStringLiteral("ASC") : QStringLiteral("DESC");
    QString clause = SortFields[SortColumn].trimmed() + QLatin1Char(' ') + d;
    // Each part of a list gets the direction. "Poradi, Datum, ID" ascending becomes "Poradi ASC,
    // Datum ASC, ID ASC".
    clause.replace(QLatin1Char(','), QLatin1Char(' ') + d + QLatin1Char(','));
    return clause;
}

void TSListViewDB::OpenSQL(const QString& sql)
{
    const QString order = OrderClause();
    // The order clause is appended to the end, so the text must be one that accepts a trailing
    // order by. BaseSQL is only replaced once the cursor has opened.
    TSQLDBPtr q = xSQLOpen(order.isEmpty() ? sql : sql + QStringLiteral(" order by ") + order, true);
    BaseSQL = sql;
    fill(std::move(q));
}

void TSListViewDB::OpenResult(TSQLDBPtr result)
{
    // Clearing BaseSQL makes ColumnClick refuse to re-sort this list.
    BaseSQL.clear();
    if (!result) {
        // No cursor: the list is emptied.
        CurrentSQL.clear();
        DisableActions();
        Model()->Clear();
        return;
    }
    fill(std::move(result));
}

void TSListViewDB::ColumnClick(int column)
{
    // Only a column with a sort expression changes the order, and only a
    // list filled from a text can run it again.
    if (!Sort || BaseSQL.isEmpty() || column < 0 || column >= SortFields.size() || SortFields[column].trimmed().isEmpty()) {
        UpdateSortIndicator();
        return;
    }
    // Unlike the base class, a new column keeps the current direction, and only a repeated click
    // flips it. Column 2 descending, then a click on 3, gives column 3 descending.
    if (column == SortColumn)
        SortAsc = !SortAsc;
    SortColumn = column;
    UpdateSortIndicator();
    // The refill reselects the previous record by ID.
    OpenSQL(BaseSQL);
}

void TSListViewDB::fill(TSQLDBPtr q)
{
    QElapsedTimer timer;
    timer.start();
    // The actions stay disabled until a row is selected again after the fill.
    DisableActions();
    // The old position and ID are read before the fill empties the model.
    const int oldIndex = SelectedIndex();
    const qint64 oldID = SelectedID();
    CurrentSQL = q->SQL;

    const int idColumn = q->ColumnIndex(Column_ID);
    const int captionColumn = Column_Caption.isEmpty() ? -1 : q->ColumnIndex(Column_Caption);
    // The ID column is always required, the caption column only when one is named. Every check
    // happens before the fill starts, so a missing column leaves the old rows in place.
    if (idColumn < 0 || (!Column_Caption.isEmpty() && captionColumn < 0)) {
        const QString missing = idColumn < 0 ? Column_ID : Column_Caption;
        throw TTalbreckException(QStringLiteral("Chyba při čtení sloupce: ") + missing,
                                 QStringLiteral("Sloupec \"") + missing + QStringLiteral("\" neexistuje."));
    }
    struct Field { int column; int result; TSColumnKind kind; };
    QList<Field> fields;
    const QList<TSColumn>& columns = Model()->Columns();
    for (int c = 0; c < columns.size(); ++c) {
        // Column 0 is skipped when the caption column fills it. Fieldless columns are left for
        // OnRowResult.
        if (columns[c].field.isEmpty() || (c == 0 && captionColumn >= 0))
            continue;
        const int r = q->ColumnIndex(columns[c].field);
        if (r < 0)
            throw TTalbreckException(QStringLiteral("Chyba při čtení sloupce: ") + columns[c].field,
                                     QStringLiteral("Sloupec \"") + columns[c].field + QStringLiteral("\" neexistuje."));
        fields.append({c, r, columns[c].kind});
    }

    TSListModel* model = Model();
    int found = -1;
    {
        // The scope ends before SelectAfterFill, because rows only count once EndFill has run.
        TSListFillScope scope(model);
        while (q->Fetch()) {
            const int row = model->AddRow();
            const qint64 id = rowID(*q, idColumn, Column_ID);
            model->SetID(row, id);
            if (captionColumn >= 0)
                model->SetValue(row, 0, q->GetText(captionColumn));
            for (const Field& f : std::as_const(fields))
                model->SetValue(row, f.column, fieldValue(*q, f.result, f.kind));
            // Only the first row with the old ID counts, and only if something was selected before
            // the fill.
            if (found < 0 && oldIndex >= 0 && id == oldID)
                found = row;
            // The callback runs after the standard values, so it can overwrite them.
            if (OnRowResult) {
                TSListItem item(model, row);
                OnRowResult(item, *q);
            }
        }
    }
    SelectAfterFill(found, oldIndex, true);
    // The cursor is released before the log line is written.
    q.reset();
    WriteLog(QStringLiteral("Nacteni Listview: ") + objectName() + QStringLiteral(" (") + FillTimeText(timer.elapsed(), true)
                 + QLatin1Char(')'),
             LogLevel::Debug);
}
