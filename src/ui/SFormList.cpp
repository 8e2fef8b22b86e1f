/*
 * Base of the list windows. It holds a generated layout with a title, a filter panel, a list, a
 * toolbar and a status bar, and adds the actions New, Detail, Delete, Print and Search. Search
 * runs the subclass's SearchSQL into the list and updates the count label. New and Detail open the
 * subclass's detail form modally; on mrOK the list is searched again and the record is selected.
 * Delete asks first, calls DeleteRecord and shows database errors of severity 3 as a message
 * instead of passing them on.
 */
#include "ui/SFormList.h"

#include "resources/Images.h"
#include "ui_SFormList.h"

#include "core/uDialogs.h"
#include "ui/SFormDetail.h"
#include "ui/uGUI.h"

#include <QMenu>
#include <QStyle>
#include <QToolButton>

TSFormList::TSFormList(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TSFormList>())
{
    ui->setupUi(this);
    // The name that setupUi gave is cleared. The window's placement is stored or restored only
    // after a subclass names the window, because both do nothing for an empty object name.
    setObjectName(QString());
    TSListViewDB* list = ui->lstSeznam;
    // Window-wide keys stay inside this window even when several MDI children
    // have them; Enter and Delete belong to the list, so that a filter field
    // keeps them for itself.
    constexpr auto inWindow = Qt::WidgetWithChildrenShortcut;
    actNovy = NewAction(this, QStringLiteral("actNovy"), QStringLiteral("Nový"), QKeySequence(Qt::CTRL | Qt::Key_N),
                        QStringLiteral("new"), inWindow);
    // Detail and Delete belong to the list as widget shortcuts, so Enter and Delete act only while
    // the list has the focus.
    actDetail = NewAction(list, QStringLiteral("actDetail"), QStringLiteral("Detail"), QKeySequence(Qt::Key_Return),
                          QStringLiteral("detail"), Qt::WidgetShortcut);
    // The Enter key of the numeric keypad opens the detail too.
    actDetail->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    actSmazat = NewAction(list, QStringLiteral("actSmazat"), QStringLiteral("Smazat"), QKeySequence(Qt::Key_Delete),
                          QStringLiteral("delete"), Qt::WidgetShortcut);
    actTisk = NewAction(this, QStringLiteral("actTisk"), QStringLiteral("Tisk"), QKeySequence(Qt::CTRL | Qt::Key_P),
                        QStringLiteral("print"), inWindow);
    actVyhledat = NewAction(this, QStringLiteral("actVyhledat"), QStringLiteral("Vyhledat"), QKeySequence(Qt::Key_F5),
                            QStringLiteral("search"), inWindow);
    actVychoziFiltr = new QAction(QStringLiteral("Výchozí filtr"), this);
    actVychoziFiltr->setObjectName(QStringLiteral("actVychoziFiltr"));
    actVychoziFiltr->setIcon(ToolIcon(QStringLiteral("default-filter")));

    ui->tbAkce->addAction(actNovy);
    ui->tbAkce->addAction(actDetail);
    ui->tbAkce->addAction(actSmazat);
    ui->tbAkce->addSeparator();
    ui->tbAkce->addAction(actTisk);
    ui->tbAkce->addAction(actVyhledat);
    auto* menu = new QMenu(this);
    menu->addAction(actVychoziFiltr);
    // The Search button gets a drop-down menu with the default filter. MenuButtonPopup keeps a
    // plain click on the button for the search itself.
    if (auto* button = qobject_cast<QToolButton*>(ui->tbAkce->widgetForAction(actVyhledat))) {
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    // A right-click on the list shows the actions attached to the list, here Detail and Delete.
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->sbStatus->addWidget(ui->lblPocet, 1);

    // The list is given the actions, so that it can trigger them itself.
    list->Act_New = actNovy;
    list->Act_Detail = actDetail;
    list->Act_Delete = actSmazat;
    // Detail and Delete stay disabled until RowSelected enables them.
    actDetail->setEnabled(false);
    actSmazat->setEnabled(false);
    connect(list, &TSListView::SelectItem, this, &TSFormList::RowSelected);
    connect(actNovy, &QAction::triggered, this, [this] { Detail(0); });
    connect(actDetail, &QAction::triggered, this, [this] {
        // Without a selected row the Detail key does nothing.
        if (List()->SelectedIndex() >= 0)
            Detail(List()->SelectedID());
    });
    connect(actSmazat, &QAction::triggered, this, &TSFormList::Smazat);
    connect(actTisk, &QAction::triggered, this, &TSFormList::Tisk);
    connect(actVyhledat, &QAction::triggered, this, &TSFormList::Vyhledat);
    connect(actVychoziFiltr, &QAction::triggered, this, &TSFormList::VychoziFiltr);
}

TSFormList::~TSFormList() = default;

TSTitle* TSFormList::Title() const { return ui->lblTitle; }
QWidget* TSFormList::FilterPanel() const { return ui->pnlFilter; }
TSListViewDB* TSFormList::List() const { return ui->lstSeznam; }
QStatusBar* TSFormList::StatusBar() const { return ui->sbStatus; }

QToolBar* TSFormList::ToolBar() const
{
    return ui->tbAkce;
}

void TSFormList::Vyhledat()
{
    List()->OpenSQL(SearchSQL());
    ShowCount();
}

void TSFormList::VychoziFiltr()
{
    DefaultFilter();
    Vyhledat();
}

void TSFormList::ShowCount()
{
    // The label joins the kind and the row count: with CountKind "x" and 12 rows it reads "Počet
    // zobrazených x: 12".
    ui->lblPocet->setText(QStringLiteral("Počet zobrazených ") + CountKind + QStringLiteral(": ")
                          + QString::number(List()->Count()));
}

void TSFormList::RowSelected(int)
{
    actDetail->setEnabled(true);
    actSmazat->setEnabled(true);
}

int TSFormList::OpenDetail(qint64& id)
{
    TSFormDetail* form = DetailForm();
    // A subclass without a detail form gives mrCancel, and nothing is refreshed.
    if (!form)
        return mrCancel;
    const int result = form->OpenDetail(id);
    // The ID is written back, so a new record (0) comes back with the ID that SaveData gave it.
    id = form->ID;
    return result;
}

void TSFormList::Detail(qint64 id)
{
    if (OpenDetail(id) != mrOK)
        return;
    // The list is searched again after any save, so it shows the stored values.
    Vyhledat();
    // A saved record never looks lost: outside the filter, the filter widens.
    if (!List()->SelectID(id) && id != 0 && WidenFilterFor(id)) {
        Vyhledat();
        List()->SelectID(id);
    }
}

QString TSFormList::DeleteQuestion(const QString& caption) const
{
    return QStringLiteral("Opravdu chcete smazat ") + DeleteKind + QStringLiteral(": ") + caption + QStringLiteral("?");
}

void TSFormList::Smazat()
{
    const int row = List()->SelectedIndex();
    // Row -1 means no selection; a refused confirmation also leaves the list as it was.
    if (row < 0 || !Confirm(DeleteQuestion(List()->Caption(row))))
        return;
    try {
        DeleteRecord(List()->SelectedID());
    } catch (const TTalbreckDBException& e) {
        // Only severity 3 is shown as a message with the list unchanged; any other database error
        // goes on to the caller.
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return;
    }
    // The list is searched again only after a successful delete.
    Vyhledat();
}
