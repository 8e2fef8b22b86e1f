#pragma once

#include "core/uWaitCursor.h"

#include <QKeySequence>
#include <QString>
#include <Qt>

class QAbstractItemView;
class QAction;
class QDateEdit;
class QTabWidget;
class QWidget;

// Small helpers shared by windows.

// A named command of a window: an action with its caption, object name,
// shortcut (none when empty) and tool icon (ToolIcon's name; none when
// empty), added to `owner` so that the shortcut works within `context`.
// The field's text put into its written form when the field is left, e.g.
// WithoutBlanks for "012 34 561" (an IČO typed in groups).
// A window's designed minimum size never squashes what its layout needs (an
// explicit minimum overrides the layout's own): the minimum grows to the
// layout's, and the window with it.
void FitToLayout(QWidget* window);

void TidyOnLeave(class QLineEdit* field, QString (*tidy)(const QString&));

QAction* NewAction(QWidget* owner, const QString& name, const QString& text, const QKeySequence& key = {},
                   const QString& icon = {}, Qt::ShortcutContext context = Qt::WindowShortcut);

// Limits a date picker to 1 January .. 31 December of `year` (0 or less: the
// year the picker shows now); without `limit` both limits are removed.
void LimitPickerToYear(QDateEdit* picker, bool limit, int year);

// Ctrl+Page Down selects the next tab, Ctrl+Page Up the previous one, both
// wrapping around. Returns true when the key was used.
bool PageControlKeys(QTabWidget* pages, int key, Qt::KeyboardModifiers modifiers);

// Column widths of a list under the user's registry `key`, as values
// "<window>_<list>_<column>".
void LoadColumnWidths(const QWidget* window, QAbstractItemView* list, const QString& key);
void SaveColumnWidths(const QWidget* window, QAbstractItemView* list, const QString& key);
