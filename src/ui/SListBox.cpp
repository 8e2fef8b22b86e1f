/*
 * A QListWidget whose entries carry record IDs under Qt::UserRole. IDs are normalized by PickerID
 * when added and matched by SameID when selecting.
 */
#include "ui/SListBox.h"

#include "db/uDB_FB.h"

TSListBox::TSListBox(QWidget* parent)
    : QListWidget(parent)
{
}

QListWidgetItem* TSListBox::NewItem(const QString& caption)
{
    return new QListWidgetItem(caption, this);
}

void TSListBox::AddWithID(const QString& caption, const QVariant& id)
{
    // The ID is stored through PickerID, so an int and a qint64 of the same value end up as the
    // same stored type.
    NewItem(caption)->setData(Qt::UserRole, PickerID(id));
}

QVariant TSListBox::ItemData(int index) const
{
    if (index < 0)
        return Null;
    return item(index)->data(Qt::UserRole);
}

// Only the first entry with an equal ID is selected. When none matches, the current row stays as
// it was.
bool TSListBox::SelectID(const QVariant& id)
{
    for (int i = 0; i < count(); ++i) {
        if (SameID(item(i)->data(Qt::UserRole), id)) {
            setCurrentRow(i);
            return true;
        }
    }
    return false;
}

void TSListBox::DeleteItem(int index)
{
    // A negative index means the current row. An index still outside the entries deletes nothing.
    if (index < 0)
        index = currentRow();
    if (index >= 0 && index < count())
        delete takeItem(index);
}
