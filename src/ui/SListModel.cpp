/*
 * A flat table model for the lists. Each row holds a block of column-count cell values, plus row
 * data such as an image index. Text colours are kept per cell index. A fill runs as BeginFill,
 * then AddRow and setting values for each row, then EndFill. The whole fill is one model reset,
 * and the view sees no rows until it ends. SortByText reorders rows, cells and colours together by
 * their shown text.
 */
#include "ui/SListModel.h"

#include "core/Money.h"
#include "core/uSystem.h"

#include <QCollator>
#include <QColor>
#include <QLocale>

#include <algorithm>
#include <numeric>

TSListModel::TSListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void TSListModel::SetColumns(const QList<TSColumn>& columns)
{
    // Changing the columns drops every row, because the size of each row's cell block depends on
    // the column count.
    beginResetModel();
    m_columns = columns;
    m_rows.clear();
    m_cells.clear();
    m_colors.clear();
    endResetModel();
}

void TSListModel::BeginFill()
{
    // Opens a reset that only EndFill closes. Until then rowCount is 0 and data returns nothing,
    // so views never read half-built rows.
    beginResetModel();
    m_filling = true;
    m_rows.clear();
    m_cells.clear();
    m_colors.clear();
}

int TSListModel::AddRow()
{
    // With 3 columns and 2 rows the cells grow from 6 to 9, and 2 is returned as the new row's
    // index.
    m_rows.push_back({});
    m_cells.resize(m_cells.size() + m_columns.size());
    return static_cast<int>(m_rows.size()) - 1;
}

void TSListModel::EndFill()
{
    // Without an open fill nothing happens, so a second EndFill cannot end the reset twice.
    if (!m_filling)
        return;
    m_filling = false;
    endResetModel();
}

void TSListModel::Clear()
{
    BeginFill();
    EndFill();
}

void TSListModel::SetTextColor(int row, int column, const QColor& color)
{
    // Colours are keyed by the flat cell index, so any reordering of rows has to move their keys
    // too.
    m_colors.insert(cellIndex(row, column), color);
}

QString TSListModel::Text(int row, int column) const
{
    const QVariant& v = m_cells[cellIndex(row, column)];
    // Whole crowns in a money column are shown as money.
    const int type = v.metaType().id();
    // For example, the integer 150 in a money column is shown as 150 crowns. Any other value, null
    // included, goes to ValueToText.
    if (m_columns[column].kind == TSColumnKind::Money && !v.isNull() && (type == QMetaType::Int || type == QMetaType::LongLong))
        return MoneyToText(Money::fromCrowns(v.toLongLong()));
    return ValueToText(v);
}

void TSListModel::SortByText(int column, bool ascending)
{
    // A bad column or an empty model returns before any reset starts.
    if (column < 0 || column >= m_columns.size() || m_rows.empty())
        return;
    // The comparison uses the displayed text, case-insensitively, so numbers sort as text: "10"
    // comes before "9" in ascending order.
    QCollator collator(QLocale{});
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    // A stable sort keeps the fetch order of rows with equal text, in either direction.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = collator.compare(Text(a, column), Text(b, column));
        return ascending ? c < 0 : c > 0;
    });
    beginResetModel();
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    QList<QVariant> cells;
    cells.reserve(m_cells.size());
    QHash<qsizetype, QColor> colors;
    // Rows are copied in their new order, and each colour moves to its cell's new index. A
    // coloured cell of source row 5 sorted first is re-keyed to row 0.
    for (int from : order) {
        const int to = static_cast<int>(rows.size());
        rows.push_back(m_rows[from]);
        for (int c = 0; c < m_columns.size(); ++c) {
            cells.append(m_cells[cellIndex(from, c)]);
            if (auto it = m_colors.constFind(cellIndex(from, c)); it != m_colors.cend())
                colors.insert(cellIndex(to, c), *it);
        }
    }
    m_rows.swap(rows);
    m_cells.swap(cells);
    m_colors.swap(colors);
    endResetModel();
}

int TSListModel::rowCount(const QModelIndex& parent) const
{
    // While filling, no rows are reported at all.
    return parent.isValid() || m_filling ? 0 : static_cast<int>(m_rows.size());
}

int TSListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant TSListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || m_filling)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    // The tooltip repeats the cell text, so a cut-off value can be read in full.
    case Qt::ToolTipRole: return Text(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const TSColumnKind kind = m_columns[index.column()].kind;
        // Money and number columns are right-aligned. Every other kind is left-aligned.
        const bool right = kind == TSColumnKind::Money || kind == TSColumnKind::Number;
        return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    case Qt::DecorationRole: {
        // Only the first column shows the row's image. An index outside the image list, such as a
        // negative one, shows none.
        const int image = m_rows[index.row()].image;
        if (index.column() == 0 && image >= 0 && image < m_images.size())
            return m_images[image];
        return {};
    }
    case Qt::ForegroundRole:
        if (auto it = m_colors.constFind(cellIndex(index.row(), index.column())); it != m_colors.cend())
            return *it;
        return {};
    default: return {};
    }
}

QVariant TSListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns[section].caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | Qt::AlignLeft);
    return {};
}

bool TSListModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // The locale file renames columns this way.
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 || section >= m_columns.size())
        return false;
    // Only the caption changes; the column's width is left as it was. The signal makes the header
    // redraw.
    m_columns[section].caption = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}
