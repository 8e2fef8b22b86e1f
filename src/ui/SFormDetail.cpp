/*
 * Gives record-editing windows their shared behaviour: opening a record, saving, cancelling and
 * turning tab pages. Created installs a filter that takes a snapshot of the editable values each
 * time the window is shown. reject compares the current values with that snapshot and, when they
 * differ, asks whether to save. Ulozit clears the snapshot before it closes, so a saved window
 * never counts as changed. Prepare has to run before the window is shown; OpenDetail does both in
 * that order.
 */
#include "ui/SFormDetail.h"

#include "core/uDialogs.h"
#include "ui/uGUI.h"
#include "ui/uModules.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// Name of the window property that holds the snapshot. An invalid QVariant means there is no
// snapshot, and then reject closes without asking.
const char* const kShownValues = "zunoShownValues";

// What the user can change in the window, as one text: the values of its
// editable fields, boxes and choices, each under its object name.
QString editableValues(const QWidget* window)
{
    QStringList values;
    // findChildren searches the whole tree, so fields on every tab page count. Disabled widgets
    // are skipped, so they never cause the question.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isEnabled())
            continue;
        QString value;
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
            value = spin->isReadOnly() ? QString() : spin->text();
        else if (const auto* line = qobject_cast<const QLineEdit*>(w))
            value = line->isReadOnly() || qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) ? QString() : line->text();
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w))
            value = plain->isReadOnly() ? QString() : plain->toPlainText();
        else if (const auto* rich = qobject_cast<const QTextEdit*>(w))
            value = rich->isReadOnly() ? QString() : rich->toPlainText();
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            value = combo->currentText();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
            value = button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        else
            continue;
        values << w->objectName() + QLatin1Char('=') + value;
    }
    // The values are joined with the control character 0x1f, so the values of two fields never
    // merge into one. For example, "a=1" and "b=2" become "a=1", 0x1f, "b=2".
    return values.join(QChar(0x1f));
}

// Notes what the window shows once it is on the screen with its record.
class ShownValuesKeeper : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            window->setProperty(kShownValues, QVariant());
            // The snapshot is taken on the next turn of the event loop, after the show and the
            // loading have finished. Until then the property is empty, so a reject in between
            // never compares with an old snapshot.
            QTimer::singleShot(0, window, [window] { window->setProperty(kShownValues, editableValues(window)); });
        }
        // Returning false lets the Show event go on to the window.
        return false;
    }
};

} // namespace

TSFormDetail::TSFormDetail(QWidget* parent)
    : TSForm(parent)
{
    // Shortcuts, so that the key turns every page control and not only the
    // one holding the focus.
    const auto pageKey = [this](const QString& name, int key) {
        QAction* a = NewAction(this, name, QString(), QKeySequence(Qt::CTRL | Qt::Key(key)), {}, Qt::WidgetWithChildrenShortcut);
        // The key is captured by value, so one handler serves both Page Down and Page Up.
        connect(a, &QAction::triggered, this, [this, key] { turnPages(key); });
    };
    pageKey(QStringLiteral("actDalsiStranka"), Qt::Key_PageDown);
    pageKey(QStringLiteral("actPredchoziStranka"), Qt::Key_PageUp);
}

void TSFormDetail::turnPages(int key)
{
    for (QTabWidget* pages : findChildren<QTabWidget*>())
        PageControlKeys(pages, key, Qt::ControlModifier);
}

void TSFormDetail::Created()
{
    TSForm::Created();
    // The window is the filter's parent, so the filter is deleted with the window.
    installEventFilter(new ShownValuesKeeper(this));
    if (auto* save = findChild<QAbstractButton*>(QStringLiteral("cmdUlozit")))
        connect(save, &QAbstractButton::clicked, this, &TSFormDetail::Ulozit);
    // Either name cancels, and a window that has both buttons gets both connected.
    for (const QString& name : {QStringLiteral("cmdZavrit"), QStringLiteral("cmdStorno")})
        if (auto* cancel = findChild<QAbstractButton*>(name))
            connect(cancel, &QAbstractButton::clicked, this, &TSFormDetail::reject);
}

void TSFormDetail::Prepare(qint64 id)
{
    ID = id;
    // The pickers are filled first, so that LoadData and ClearData can choose entries in them.
    FillPickers();
    if (id != 0)
        LoadData();
    else
        ClearData();
}

int TSFormDetail::OpenDetail(qint64 id)
{
    Prepare(id);
    return ShowModal();
}

void TSFormDetail::Ulozit()
{
    if (SaveData()) {
        // The snapshot is cleared before done, so the closing window no longer looks changed.
        setProperty(kShownValues, QVariant());
        done(mrOK);
        // Other open windows showing the record see it as saved.
        Modules().NotifyChanged(QStringLiteral("saved"));
    }
}

void TSFormDetail::reject()
{
    // Storno, Escape and the close box never drop typed changes without a word.
    const QVariant shown = property(kShownValues);
    // Only a visible window with a snapshot is checked; otherwise the window simply closes with
    // mrCancel.
    if (isVisible() && shown.isValid() && shown.toString() != editableValues(this)) {
        switch (MessageDlg(QStringLiteral("Záznam byl změněn. Chcete změny uložit?"), TMsgKind::Confirmation, TMsgButtons::YesNoCancel)) {
        case TMsgResult::Yes:
            // If SaveData fails, Ulozit does not close, and the user stays in the window to
            // correct it.
            Ulozit();
            return;
        case TMsgResult::No:
            break;
        default:
            return; // back to the window
        }
    }
    done(mrCancel);
}

bool TSFormDetail::PrepareForPrint()
{
    // A stored record is saved again, so the report reads the values now on the screen.
    if (ID != 0)
        return SaveData();
    return SaveFirst(QStringLiteral("Před tiskem musí být položka uložena. Chcete položku uložit?"));
}

bool TSFormDetail::SaveFirst(const QString& question)
{
    if (ID != 0)
        return true;
    if (!Confirm(question) || !SaveData())
        return false;
    // After a new record has been saved it is loaded again, so the window shows what was stored
    // under the ID that SaveData set.
    LoadData();
    return true;
}
