/*
 * Fills pickers from query cursors: xDB2Combo serves any TSPicker, xResult2Combo fills a drop-down
 * with an optional leading Null entry, and xTable2Combo feeds xResult2Combo from xActiveList. All
 * of them read rows through fillEntries, release the cursor right after, and try to restore the
 * earlier selection by ID. ShowingRefusal wraps a window step so that a database refusal is shown
 * instead of passed on.
 */
#include "ui/uDB_GUI.h"

#include "ui/SComboBox.h"

namespace {

void fillEntries(TSPicker* picker, TSQLDB& q, const QString& captionColumn, const QString& idColumn)
{
    // Column positions are looked up once before the loop; a name that is not found gives a
    // negative index, and each row then falls back to a lookup by name.
    const int caption = q.ColumnIndex(captionColumn);
    const int id = q.ColumnIndex(idColumn);
    while (q.Fetch()) {
        // Raises the column error of the query layer for a missing column.
        picker->AddWithID(caption < 0 ? q.GetText(captionColumn) : q.GetText(caption),
                          id < 0 ? q.GetValue(idColumn) : q.GetValue(id));
    }
}

} // namespace

void xDB2Combo(QWidget* control, TSQLDBPtr result, const QString& idColumn, const QString& captionColumn)
{
    auto* picker = dynamic_cast<TSPicker*>(control);
    if (!picker)
        throw TTalbreckException(
            QStringLiteral("Procedura xDB2Combo umi plnit pouze komponenty TSComboBox, TSListBox a TSCheckListBox."));
    // Whether anything was selected is kept apart from the old ID, since a Null ID alone does not
    // tell.
    const bool hadSelection = picker->SelectedIndex() >= 0;
    const QVariant old = picker->SelectedID();
    picker->ClearEntries();
    fillEntries(picker, *result, captionColumn, idColumn);
    result.reset();
    // Order matters here: the first entry is selected, and SelectID below may then move the
    // selection to the old entry.
    if (picker->EntryCount() > 0 && picker->PickOnly())
        picker->SelectIndex(0);
    if (hadSelection)
        picker->SelectID(old);
}

void xResult2Combo(TSComboBox* combo, TSQLDBPtr result, bool addLeading, const QString& captionColumn,
                   const QString& idColumn, bool clearFirst, const QString& leadingCaption)
{
    const bool hadSelection = combo->currentIndex() >= 0;
    const QVariant old = combo->SelectedID();
    // With clearFirst false, the leading entry and the new rows are appended after the entries
    // already present.
    if (clearFirst)
        combo->clear();
    if (addLeading)
        combo->AddWithID(leadingCaption, Null);
    fillEntries(combo, *result, captionColumn, idColumn);
    result.reset();
    if (hadSelection)
        combo->SelectID(old);
    // Here the old ID is tried first, and index 0 is taken only when nothing is selected
    // afterwards, the reverse of xDB2Combo's order.
    if (combo->count() > 0 && combo->PickOnly() && combo->currentIndex() < 0)
        combo->setCurrentIndex(0);
}

void xTable2Combo(TSComboBox* combo, const QString& table, bool addLeading, bool clearFirst, const QString& leadingCaption)
{
    xResult2Combo(combo, xActiveList(table), addLeading, QStringLiteral("DisplayName"), QStringLiteral("ID"), clearFirst,
                  leadingCaption);
}

bool ShowingRefusal(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const TTalbreckDBException& e) {
        // Only severity 3 counts as a refusal; any other severity is rethrown unchanged.
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    }
}
