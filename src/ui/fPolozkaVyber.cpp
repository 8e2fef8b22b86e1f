/*
 * Runs a modal chooser over a query result in one of two modes: ChooseOne lists rows to select,
 * and ChooseMany adds check boxes that TCheckDelegate draws and toggles. Both call Prepare first,
 * which resets the ticks, hands the row handler to the list and opens the result; then they call
 * ShowModal, and ChosenIDs decides the answer. The ticked rows are kept in the window's set of row
 * numbers, which the delegate reads when painting and changes through SetChecked. Each selection
 * change, click or tick reruns updateOK, so OK is enabled exactly when ChosenIDs is not empty, and
 * confirm closes with mrOK only under that same test.
 */
#include "ui/fPolozkaVyber.h"
#include "ui_fPolozkaVyber.h"

#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {

// Draws a check box before the caption of every row and turns it on a click
// into the box or on Space; the ticks are the window's.
class TCheckDelegate : public QStyledItemDelegate
{
public:
    explicit TCheckDelegate(TfrmPolozkaVyber* window) : QStyledItemDelegate(window), m_window(window) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only column 0 of a window in check-box mode gets an indicator; other cells keep the base
        // styling.
        if (!m_window->CheckBoxes() || index.column() != 0)
            return;
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        // The state comes from the window's tick set, not from the model's data.
        option->checkState = m_window->Checked(index.row()) ? Qt::Checked : Qt::Unchecked;
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override
    {
        // Outside check-box mode, or off column 0, events take the default path untouched.
        if (!m_window->CheckBoxes() || index.column() != 0)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        if (event->type() == QEvent::MouseButtonRelease) {
            // The option is copied and restyled so the indicator is part of it when the style
            // measures the box rect.
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
            // A release outside the box returns false, so the view handles it as an ordinary click
            // that selects the row.
            if (!box.contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                return false;
            // The toggle goes through SetChecked, which also repaints the list and updates OK.
            m_window->SetChecked(index.row(), !m_window->Checked(index.row()));
            return true;
        }
        // Space toggles the row the key event was delivered for, wherever the mouse is.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
            m_window->SetChecked(index.row(), !m_window->Checked(index.row()));
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
            // A quick second click into the box ticks again rather than confirming.
            return box.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        }
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    // Not owned: the window is also the delegate's QObject parent, so the delegate never outlives
    // it.
    TfrmPolozkaVyber* m_window;
};

} // namespace

TfrmPolozkaVyber::TfrmPolozkaVyber(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPolozkaVyber>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPolozkaVyber"));
    TSListViewDB* list = ui->lstClenove;
    QList<QIcon> images;
    for (int i = 0; i < ListIconCount(); ++i)
        images << ListIcon(i);
    list->SetImages(images);
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("DisplayName");
    // Sorting is turned off here; the tick set keys rows by their number, and ChosenIDs walks
    // those numbers in order.
    list->Sort = false;
    list->SetColumns({{QStringLiteral("Člen"), 300}});
    list->horizontalHeader()->setStretchLastSection(true);
    // The delegate is parented to this window, so Qt deletes it together with the window.
    list->setItemDelegate(new TCheckDelegate(this));

    connect(list, &TSListView::SelectItem, this, &TfrmPolozkaVyber::updateOK);
    connect(list, &TSListView::DblSelectItem, this, &TfrmPolozkaVyber::confirm);
    connect(list, &QAbstractItemView::clicked, this, &TfrmPolozkaVyber::updateOK);
    // Selection changes made with the keyboard reach updateOK through the selection model, besides
    // the list's own signals.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmPolozkaVyber::updateOK);
    connect(ui->cmdOK, &QPushButton::clicked, this, &TfrmPolozkaVyber::confirm);
    // Storno closes with mrCancel, which both Choose methods return unchanged as their cancel
    // answer.
    connect(ui->cmdStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmPolozkaVyber::~TfrmPolozkaVyber() = default;

TSListViewDB* TfrmPolozkaVyber::List() const { return ui->lstClenove; }

void TfrmPolozkaVyber::Prepare(const QString& title, TSQLDBPtr result, int titleIcon, const RowHandler& handler, bool checkBoxes)
{
    setWindowTitle(title);
    ui->lblTitle->SetCaption(title);
    // A negative icon number gives an empty icon and skips the OutlookIcon lookup.
    ui->lblTitle->SetIcon(titleIcon >= 0 ? OutlookIcon(titleIcon) : QIcon());
    m_checkBoxes = checkBoxes;
    // Ticks from an earlier use are cleared before the new result opens, because the old row
    // numbers would point at other rows.
    m_checked.clear();
    ui->lstClenove->OnRowResult = handler;
    ui->lstClenove->OpenResult(std::move(result));
    // Repaints so that indicators appear or vanish with the new mode even when the rows look the
    // same.
    ui->lstClenove->viewport()->update();
    updateOK();
}

void TfrmPolozkaVyber::SetChecked(int row, bool checked)
{
    // Row numbers outside the list are ignored, so the tick set only ever holds rows of the
    // current result.
    if (row < 0 || row >= ui->lstClenove->Count())
        return;
    // Ticking a ticked row or unticking an unticked one leaves the set as it was; the repaint and
    // the OK update still run.
    if (checked)
        m_checked.insert(row);
    else
        m_checked.remove(row);
    ui->lstClenove->viewport()->update();
    updateOK();
}

// Ticks count only in check-box mode; they are collected in row order, and the selected row is the
// fallback. For example, rows 0..4 with 3 and 1 ticked and row 4 selected give [ID(1), ID(3)];
// with nothing ticked they give [ID(4)]; with nothing ticked and nothing selected they give an
// empty list.
QList<qint64> TfrmPolozkaVyber::ChosenIDs() const
{
    QList<qint64> ids;
    if (m_checkBoxes)
        for (int row = 0; row < ui->lstClenove->Count(); ++row)
            if (m_checked.contains(row))
                ids << ui->lstClenove->ID(row);
    if (ids.isEmpty() && ui->lstClenove->SelectedIndex() >= 0)
        ids << ui->lstClenove->SelectedID();
    return ids;
}

void TfrmPolozkaVyber::updateOK()
{
    // OK follows exactly the test that confirm uses, so an enabled OK always closes the window.
    ui->cmdOK->setEnabled(!ChosenIDs().isEmpty());
}

void TfrmPolozkaVyber::confirm()
{
    // This also guards the double-click path, where the OK button's state is not consulted.
    if (!ChosenIDs().isEmpty())
        done(mrOK);
}

int TfrmPolozkaVyber::ChooseOne(const QString& title, TSQLDBPtr result, int titleIcon, const RowHandler& handler, qint64& id)
{
    // With check boxes off, ChosenIDs can only return the selected row's ID, so that is what `id`
    // receives; on cancel `id` is left untouched.
    Prepare(title, std::move(result), titleIcon, handler, false);
    const int answer = ShowModal();
    const QList<qint64> chosen = ChosenIDs();
    // The choice is checked again after the dialog closes, so an mrOK with nothing chosen still
    // reports mrCancel.
    if (answer != mrOK || chosen.isEmpty())
        return mrCancel;
    id = chosen.first();
    return mrOK;
}

int TfrmPolozkaVyber::ChooseMany(const QString& title, TSQLDBPtr result, int titleIcon, QList<qint64>& ids, const RowHandler& handler)
{
    Prepare(title, std::move(result), titleIcon, handler, true);
    const int answer = ShowModal();
    const QList<qint64> chosen = ChosenIDs();
    if (answer != mrOK || chosen.isEmpty())
        return mrCancel;
    // `ids` is overwritten only on mrOK; on cancel it keeps whatever the caller passed in.
    ids = chosen;
    return mrOK;
}
