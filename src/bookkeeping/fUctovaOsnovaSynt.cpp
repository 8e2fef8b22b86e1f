/*
 * A modal picker of synthetic accounts for a year. Prepare loads PU_SYNT_ALL into the list, and
 * each row is drawn as a class, a group or a synthetic account, told apart by icon and
 * indentation. "Přidat", the list's detail action and ChooseSynt all accept only a selected row
 * with ID above zero; ChooseSynt hands that ID back.
 */
#include "bookkeeping/fUctovaOsnovaSynt.h"
#include "ui_fUctovaOsnovaSynt.h"

#include "db/uDB_FB.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"

#include <QAction>

TfrmUctovaOsnovaSynt::TfrmUctovaOsnovaSynt(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmUctovaOsnovaSynt>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmUctovaOsnovaSynt"));
    SetHelpFile(QStringLiteral("pu_uctovaosnovasynt"));
    resize(640, 480);
    TSListViewDB* list = ui->lstSynt;
    // There are 19 slots, but only 16, 17 and 18 are filled, one for each row kind.
    QList<QIcon> images(19);
    for (int i : {16, 17, 18})
        images[i] = ListIcon(i);
    list->SetImages(images);
    // The procedure's row order is kept, because the indented tree layout depends on it.
    list->Sort = false;
    list->Column_ID = QStringLiteral("id");
    list->Column_Caption = QStringLiteral("synt");
    list->SetColumns({{QStringLiteral("Účet"), 70, QStringLiteral("synt")}, {QStringLiteral("Popis"), 480}});
    list->SortFields = {QString(), QString()};
    list->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        const QString name = row.GetText(QStringLiteral("DisplayName"));
        // A nonzero id marks a synthetic account (indented 8 spaces). Id 0 with skupina above 0
        // marks a group (4 spaces); anything else is a class with no indent. Only id > 0 rows can
        // be chosen.
        if (row.GetInteger(QStringLiteral("id")) != 0) {
            item.SetImageIndex(16);
            item.SetValue(1, QString(8, QLatin1Char(' ')) + name);
        } else if (row.GetInteger(QStringLiteral("skupina")) > 0) {
            item.SetImageIndex(18);
            item.SetValue(1, QString(4, QLatin1Char(' ')) + name);
        } else {
            item.SetImageIndex(17);
            item.SetValue(1, name);
        }
    };
    auto* choose = new QAction(this);
    // Activating a row in the list adds it, just as the button does.
    list->Act_Detail = choose;
    connect(choose, &QAction::triggered, this, &TfrmUctovaOsnovaSynt::Pridat);
    connect(list, &TSListView::SelectItem, this, &TfrmUctovaOsnovaSynt::rowSelected);
    connect(ui->cmdPridat, &QPushButton::clicked, this, &TfrmUctovaOsnovaSynt::Pridat);
    connect(ui->cmdStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmUctovaOsnovaSynt::~TfrmUctovaOsnovaSynt() = default;

void TfrmUctovaOsnovaSynt::rowSelected()
{
    ui->cmdPridat->setEnabled(ui->lstSynt->SelectedID() > 0);
}

void TfrmUctovaOsnovaSynt::Prepare(int rok)
{
    ui->lstSynt->OpenSQL(xProcText(QStringLiteral("PU_SYNT_ALL"), {rok}, {}, true));
    rowSelected();
}

void TfrmUctovaOsnovaSynt::Pridat()
{
    if (ui->lstSynt->SelectedID() > 0)
        done(mrOK);
}

int TfrmUctovaOsnovaSynt::ChooseSynt(int rok, qint64& idSynt)
{
    // idSynt is set to 0 first, so "Storno" leaves 0 in it.
    idSynt = 0;
    Prepare(rok);
    if (ShowModal() != mrOK)
        return mrCancel;
    idSynt = ui->lstSynt->SelectedID();
    return mrOK;
}
