/*
 * Small window helpers that share no state: date-picker limits, Ctrl+Page tab cycling, column
 * widths kept in the registry, named actions, tidying of line edits when they are left, and
 * growing a window's minimum size to fit its layout. LoadColumnWidths and SaveColumnWidths build
 * the same value name from the window name, the list name and the column number, so a width saved
 * by one is found by the other only while both object names stay the same.
 */
#include "ui/uGUI.h"

#include <QLayout>
#include <QLineEdit>

#include "core/uRegistry.h"
#include "resources/Images.h"

#include <QAction>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

void LimitPickerToYear(QDateEdit* picker, bool limit, int year)
{
    if (!limit) {
        picker->clearMinimumDate();
        picker->clearMaximumDate();
        return;
    }
    // Year 0 or less takes the year of the picker's current date, so the range covers that whole
    // calendar year.
    if (year <= 0)
        year = picker->date().year();
    picker->setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
}

bool PageControlKeys(QTabWidget* pages, int key, Qt::KeyboardModifiers modifiers)
{
    if (!(modifiers & Qt::ControlModifier) || pages->count() == 0)
        return false;
    int step = 0;
    if (key == Qt::Key_PageDown)
        step = 1;
    else if (key == Qt::Key_PageUp)
        step = -1;
    else
        return false;
    // Pages hidden from the tab row are passed over.
    const int n = pages->count();
    // The search steps from the current tab and tries at most n tabs, so with every other tab
    // hidden it wraps back to the current one. Adding n keeps the index non-negative when stepping
    // back: at index 0 with Page Up, (0-1+4)%4 = 3. With 4 tabs at index 3, tab 0 hidden and Page
    // Down, (3+1+4)%4 = 0 is hidden, so the next step gives 1, which is selected.
    int index = pages->currentIndex();
    for (int i = 0; i < n; ++i) {
        index = (index + step + n) % n;
        if (pages->isTabVisible(index))
            break;
    }
    pages->setCurrentIndex(index);
    return true;
}

namespace {

// Only table and tree views have a column header here; any other view gives null, and both width
// routines then do nothing.
QHeaderView* headerOf(QAbstractItemView* list)
{
    if (auto* table = qobject_cast<QTableView*>(list))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(list))
        return tree->header();
    return nullptr;
}

QString valueName(const QWidget* window, const QAbstractItemView* list, int column)
{
    // For example, window frmClenove, list lvSeznam and column 2 give "frmClenove_lvSeznam_2".
    return window->objectName() + QLatin1Char('_') + list->objectName() + QLatin1Char('_') + QString::number(column);
}

} // namespace

void LoadColumnWidths(const QWidget* window, QAbstractItemView* list, const QString& key)
{
    QHeaderView* header = headerOf(list);
    if (!header)
        return;
    auto reg = RegOpen(key);
    for (int i = 0; i < header->count(); ++i) {
        bool ok = false;
        // The current width is the default, and a value that is not a positive integer is ignored,
        // so a missing or broken entry leaves the column as designed.
        const int w = reg->value(valueName(window, list, i), header->sectionSize(i)).toInt(&ok);
        if (ok && w > 0)
            header->resizeSection(i, w);
    }
}

void SaveColumnWidths(const QWidget* window, QAbstractItemView* list, const QString& key)
{
    QHeaderView* header = headerOf(list);
    if (!header)
        return;
    // One settings file for every column, written only when a width changed.
    auto reg = RegOpen(key);
    for (int i = 0; i < header->count(); ++i)
        RegSetChanged(*reg, valueName(window, list, i), header->sectionSize(i));
}

QAction* NewAction(QWidget* owner, const QString& name, const QString& text, const QKeySequence& key, const QString& icon,
                   Qt::ShortcutContext context)
{
    auto* a = new QAction(text, owner);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setShortcutContext(context);
    // An empty icon name leaves the action without an icon instead of asking ToolIcon.
    if (!icon.isEmpty())
        a->setIcon(ToolIcon(icon));
    // Adding the action to owner is what makes its shortcut work within the context; owner is also
    // its QObject parent.
    owner->addAction(a);
    return a;
}

void TidyOnLeave(QLineEdit* field, QString (*tidy)(const QString&))
{
    // The field is the connection's context object, so the connection ends when the field is
    // destroyed.
    QObject::connect(field, &QLineEdit::editingFinished, field, [field, tidy] {
        const QString tidied = tidy(field->text());
        // The text is set only when it differs, which avoids a needless setText and its
        // textChanged signal.
        if (tidied != field->text())
            field->setText(tidied);
    });
}

void FitToLayout(QWidget* window)
{
    QLayout* l = window->layout();
    if (!l)
        return;
    // activate() makes the layout compute its sizes now, so totalMinimumSize reflects the current
    // contents; expandedTo keeps the larger value in each dimension, so a designed 400x300 with a
    // layout needing 350x420 becomes 400x420.
    l->activate();
    window->setMinimumSize(window->minimumSize().expandedTo(l->totalMinimumSize()));
}
