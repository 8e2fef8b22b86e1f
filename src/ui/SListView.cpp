/*
 * A read-only table view over its own TSListModel with whole-row single selection. Enter, Delete
 * and double clicks are routed to the Act_Detail and Act_Delete actions or to its signals. Column
 * widths and sort state are saved per owner window under the project's registry key. A header
 * click goes to the virtual ColumnClick; the base re-sorts rows locally by text. TSListFillScope
 * wraps a model fill with a wait cursor and guarantees EndFill. FillTimeText formats fill
 * durations.
 */
#include "ui/SListView.h"

#include "ui/uGUI.h"
#include "core/uProject.h"
#include "core/uRegistry.h"

#include <algorithm>
#include <QStyle>
#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>

TSListView::TSListView(QWidget* parent)
    : QTableView(parent)
    , m_model(new TSListModel(this))
{
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    // Fixed row heights keep a list of 100,000 rows as quick as a short one.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font height plus 6 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
    // The lambda calls the virtual ColumnClick, so a subclass's override handles header clicks.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { ColumnClick(column); });
    // Only the newly selected part is passed on; the deselected part is dropped.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection&) { selectionChanged_(selected); });
}

TSListView::~TSListView()
{
    // Saving happens only if LoadLayout earlier recorded an owner.
    SaveLayout();
}

void TSListView::SetColumns(const QList<TSColumn>& columns)
{
    // The order matters. ColumnsChanged runs before LoadLayout because LoadLayout restores
    // SortColumn and redraws the sort indicator, which can depend on what ColumnsChanged sets up.
    m_model->SetColumns(columns);
    // A column is never narrower than its caption (the header's padding and
    // the sort arrow's room included); a user's own widths come after.
    QHeaderView* header = horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int arrow = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
    for (int i = 0; i < columns.size(); ++i) {
        // For a 50-pixel caption with a margin of 4 and a mark size of 12, the minimum is 50+8+16
        // = 74, so a declared width of 60 becomes 74. A width of 0 stays 0.
        const int caption = columns[i].caption.isEmpty() || columns[i].width == 0
                                ? 0
                                : header->fontMetrics().horizontalAdvance(columns[i].caption) + 2 * margin + arrow;
        horizontalHeader()->resizeSection(i, std::max(columns[i].width, caption));
    }
    ColumnsChanged();
    LoadLayout();
}

QWidget* TSListView::OwnerForm() const
{
    // The owner is an explicit m_owner if set, otherwise the nearest TSForm ancestor, otherwise
    // the top-level window.
    if (m_owner)
        return m_owner;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (w->inherits("TSForm"))
            return w;
    return window();
}

QString TSListView::layoutKey() const
{
    // Without a project the key is empty, and layouts are neither loaded nor saved.
    return Project() ? Project()->RegKey + QStringLiteral("\\LV") : QString();
}

void TSListView::LoadLayout()
{
    QWidget* owner = OwnerForm();
    const QString key = layoutKey();
    if (key.isEmpty() || !owner || owner == this)
        return;
    LoadColumnWidths(owner, this, key);
    // Names are prefixed with the owner's and the list's object names. An owner "frmA" with a list
    // "lv" stores "frmA_lv_asc" and "frmA_lv_column".
    const QString prefix = owner->objectName() + QLatin1Char('_') + objectName() + QLatin1Char('_');
    // The current values act as defaults when nothing has been saved yet.
    SortAsc = RegReadInt(key, prefix + QStringLiteral("asc"), SortAsc ? 1 : 0) != 0;
    SortColumn = RegReadInt(key, prefix + QStringLiteral("column"), SortColumn);
    // The owner is remembered so that SaveLayout writes under the same prefix the load used.
    m_layoutOwner = owner;
    UpdateSortIndicator();
}

void TSListView::SaveLayout()
{
    const QString key = layoutKey();
    if (key.isEmpty() || !m_layoutOwner)
        return;
    SaveColumnWidths(m_layoutOwner, this, key);
    const QString prefix = m_layoutOwner->objectName() + QLatin1Char('_') + objectName() + QLatin1Char('_');
    RegWrite(key, prefix + QStringLiteral("asc"), SortAsc ? 1 : 0);
    RegWrite(key, prefix + QStringLiteral("column"), SortColumn);
}

void TSListView::UpdateSortIndicator()
{
    // A subclass decides through ShowsSortOrder whether its order is shown at all.
    const bool shown = ShowsSortOrder() && SortColumn >= 0 && SortColumn < m_model->columnCount();
    horizontalHeader()->setSortIndicatorShown(shown);
    if (shown)
        horizontalHeader()->setSortIndicator(SortColumn, SortAsc ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TSListView::ColumnClick(int column)
{
    // Every click flips the direction, even on a different column. An ascending column 1 followed
    // by a click on column 2 gives column 2 descending.
    if (Sort) {
        SortColumn = column;
        SortAsc = !SortAsc;
        // The selection is kept by ID across the reorder, not by row position.
        const qint64 id = SelectedID();
        const bool hadSelection = SelectedIndex() >= 0;
        m_model->SortByText(column, SortAsc);
        if (hadSelection)
            SelectID(id);
    }
    UpdateSortIndicator();
}

int TSListView::SelectedIndex() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

qint64 TSListView::SelectedID() const
{
    const int row = SelectedIndex();
    // 0 stands for no selection.
    return row < 0 ? 0 : m_model->ID(row);
}

bool TSListView::SelectID(qint64 id)
{
    // This is a linear search, and the first row with the ID wins.
    for (int row = 0; row < m_model->Count(); ++row) {
        if (m_model->ID(row) == id) {
            SelectRow(row);
            return true;
        }
    }
    return false;
}

void TSListView::SelectRow(int row)
{
    // During a fill rowCount is 0, so no row can be selected then.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex index = m_model->index(row, 0);
    // Replaces the selection with the whole row and makes it current, which triggers
    // selectionChanged.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

void TSListView::SelectAfterFill(int found, int oldIndex, bool lastWhenPastEnd)
{
    const int count = m_model->Count();
    // The previously selected record is preferred if it was found again. Otherwise, with
    // SelectFirst off, the last row is taken. With SelectFirst on, the first row is taken when
    // there was no old selection, and the old position when it still fits. An old index 7 with 5
    // rows now gives row 4 when lastWhenPastEnd is true, or row 0 when it is false.
    if (found >= 0) {
        SelectRow(found);
    } else if (count > 0) {
        if (!SelectFirst)
            SelectRow(count - 1);
        else if (oldIndex < 0)
            SelectRow(0);
        else if (oldIndex < count)
            SelectRow(oldIndex);
        else
            SelectRow(lastWhenPastEnd ? count - 1 : 0);
    }
    // An empty list fires no selection change, so the actions are disabled here instead.
    if (SelectedIndex() < 0)
        DisableActions();
}

void TSListView::DisableActions()
{
    if (Act_Detail)
        Act_Detail->setEnabled(false);
    if (Act_Delete)
        Act_Delete->setEnabled(false);
}

void TSListView::selectionChanged_(const QItemSelection& selected)
{
    const int row = SelectedIndex();
    // Losing the selection disables the actions. A new selection emits SelectItem, while a change
    // that selects nothing new emits nothing.
    if (row < 0)
        DisableActions();
    else if (!selected.isEmpty())
        Q_EMIT SelectItem(row);
}

void TSListView::keyPressEvent(QKeyEvent* event)
{
    // Accepting the key keeps a dialog's default button from firing as well.
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter opens the row as a double click does (the home page's lists
        // have no detail action, only the double click).
        const int row = SelectedIndex();
        // When a detail action exists, Enter always goes to it, selection or not. Otherwise Enter
        // emits DblSelectItem only for a selected row.
        if (Act_Detail) {
            Act_Detail->trigger();
            event->accept();
            return;
        }
        if (row >= 0) {
            Q_EMIT DblSelectItem(row);
            event->accept();
            return;
        }
    }
    // Without a delete action, Delete falls through to the table's own handling.
    if (key == Qt::Key_Delete && Act_Delete) {
        Act_Delete->trigger();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void TSListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base handler runs first, and the row read afterwards is the one acted on. With nothing
    // selected, the double click does nothing more.
    QTableView::mouseDoubleClickEvent(event);
    const int row = SelectedIndex();
    if (row < 0)
        return;
    if (Act_Detail)
        Act_Detail->trigger();
    else
        Q_EMIT DblSelectItem(row);
}

QString FillTimeText(qint64 ms, bool withMinutes)
{
    // Seconds and milliseconds come first: 75,123 ms gives "15:123", and with minutes "01:15:123".
    // Minutes are not wrapped into hours, so 3,600,000 ms gives "60:00:000".
    const QString tail = QStringLiteral("%1:%2").arg((ms / 1000) % 60, 2, 10, QLatin1Char('0')).arg(ms % 1000, 3, 10, QLatin1Char('0'));
    if (!withMinutes)
        return tail;
    return QStringLiteral("%1:").arg(ms / 60000, 2, 10, QLatin1Char('0')) + tail;
}

TSListFillScope::TSListFillScope(TSListModel* model)
    : m_model(model)
    , m_cursor(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (m_cursor)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_model->BeginFill();
}

TSListFillScope::~TSListFillScope()
{
    // EndFill sits in the destructor, so an exception thrown while fetching still ends the model
    // reset and restores the cursor.
    m_model->EndFill();
    if (m_cursor)
        QGuiApplication::restoreOverrideCursor();
}
