/*
 * Lists car log books in a TSFormList, filtered by an optional date range whose controls are
 * embedded in the base filter panel. SearchSQL builds the ce_jizda_all call from those controls.
 * Open sets the default filter only on its first call and runs the search on every call. Detail,
 * delete and print follow the base list actions, and an added "Vyúčtování" action opens a
 * settlement for the selected book.
 */
#include "travel/fJizda.h"
#include "ui_fJizda.h"

#include "core/uClock.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "travel/fJizdaDetail.h"
#include "travel/fVyuctovaniDetail.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uGUI.h"
#include "ui/uModules.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHBoxLayout>

TfrmJizda::TfrmJizda(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmJizdaFiltr>())
{
    setObjectName(QStringLiteral("frmJizda"));
    setWindowTitle(QStringLiteral("Knihy jízd"));
    SetHelpFile(QStringLiteral("ce_jizda"));
    Title()->SetCaption(QStringLiteral("Knihy jízd"));
    Title()->SetIcon(OutlookIcon(20));
    CountKind = QStringLiteral("knih jízd");
    DeleteKind = QStringLiteral("knihu jízd");
    actNovy->setText(QStringLiteral("Nová"));
    actNovy->setToolTip(QStringLiteral("Zadat novou knihu jízd"));
    actDetail->setToolTip(QStringLiteral("Zobrazit detailní informace o vybrané knize jízd"));
    actSmazat->setToolTip(QStringLiteral("Smazat vybranou knihu jízd"));
    actVyhledat->setToolTip(QStringLiteral("Zobrazit knihy jízd podle zadaných kritérií"));

    // The filter controls get their own widget, laid out without margins inside FilterPanel.
    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    // A ticked "Od" means no lower bound: the date editor is disabled and the search reruns at
    // once. "Do" below works the same way for the upper bound.
    connect(ui->chkOd, &QCheckBox::clicked, this, [this] {
        ui->dtpOd->setEnabled(!ui->chkOd->isChecked());
        Vyhledat();
    });
    connect(ui->chkDo, &QCheckBox::clicked, this, [this] {
        ui->dtpDo->setEnabled(!ui->chkDo->isChecked());
        Vyhledat();
    });

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstJizda"));
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("DISPLAYNAME");
    list->SetColumns({
        {QStringLiteral("Datum"), 80, QStringLiteral("Datum"), TSColumnKind::Date},
        {QStringLiteral("Název"), 200, QStringLiteral("DISPLAYNAME")},
        {QStringLiteral("Smlouva"), 160, QStringLiteral("DISPLAYNAME_SMLOUVA")},
        {QStringLiteral("Vozidlo"), 140, QStringLiteral("DISPLAYNAME_AUTO")},
        {QStringLiteral("Vzdálenost"), 80, QString(), TSColumnKind::Money},
    });
    list->Column_Caption = QString();
    // There is one sort expression per column, in column order; the name columns sort with the
    // PXW_CSY collation.
    list->SortFields = {QStringLiteral("Datum"), QStringLiteral("DISPLAYNAME COLLATE PXW_CSY"), QStringLiteral("DISPLAYNAME_SMLOUVA COLLATE PXW_CSY"),
                        QStringLiteral("DISPLAYNAME_AUTO COLLATE PXW_CSY"), QStringLiteral("Vzdalenost")};
    // The distance column has no field of its own, so each row's Vzdalenost is formatted into
    // column 4 here.
    list->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetValue(4, MoneyToText(row.GetCurrency(QStringLiteral("Vzdalenost")), false, true));
    };
    actVyuctovani = NewAction(list, QStringLiteral("actVyuctovani"), QStringLiteral("Vyúčtování"));
    // Removing and re-adding actSmazat places "Vyúčtování" before delete in the list's actions.
    list->removeAction(actSmazat);
    list->addAction(actVyuctovani);
    list->addAction(actSmazat);
    actVyuctovani->setEnabled(false);
    connect(actVyuctovani, &QAction::triggered, this, &TfrmJizda::Vyuctovani);
    // SearchSQL disables the action before each query, and after the reset it comes back only if
    // the list has rows.
    connect(list->model(), &QAbstractItemModel::modelReset, this, [this] { actVyuctovani->setEnabled(List()->Count() > 0); });
}

TfrmJizda::~TfrmJizda() = default;

void TfrmJizda::Open()
{
    if (!m_opened) {
        m_opened = true;
        // The default filter applies only on the first Open; later opens keep what the user set.
        DefaultFilter();
    }
    Vyhledat();
}

QString TfrmJizda::SearchSQL()
{
    actVyuctovani->setEnabled(false);
    // A ticked checkbox sends Null for that bound. The third parameter is always an empty string.
    const QVariant from = ui->chkOd->isChecked() ? Null : QVariant(ui->dtpOd->date());
    const QVariant to = ui->chkDo->isChecked() ? Null : QVariant(ui->dtpDo->date());
    return xProcText(QStringLiteral("ce_jizda_all"), {from, to, QString()}, {}, true);
}

void TfrmJizda::DefaultFilter()
{
    // By default the range starts on 1 January of the current year; for example, on 10 May it is 1
    // January. The upper bound is off, though its editor is preset to a month from today.
    ui->dtpOd->setDate(QDate(Clock::today().year(), 1, 1));
    ui->chkOd->setChecked(false);
    ui->dtpOd->setEnabled(true);
    ui->dtpDo->setDate(Clock::today().addMonths(1));
    ui->chkDo->setChecked(true);
    ui->dtpDo->setEnabled(false);
}

int TfrmJizda::OpenDetail(qint64& id)
{
    auto* w = KeptWindow<TfrmJizdaDetail>([] { return new TfrmJizdaDetail(Modules().MainWindow()); });
    const int result = w->Open(id);
    // The window's ID is written back, so a newly saved book's ID reaches the caller.
    id = w->ID;
    return result;
}

QString TfrmJizda::DeleteQuestion(const QString& caption) const
{
    const int row = List()->SelectedIndex();
    // Column 1 holds the book's name. With no selected row or a blank name, the caption passed in
    // is used instead.
    const QString name = row >= 0 ? List()->Model()->Text(row, 1).trimmed() : QString();
    return TSFormList::DeleteQuestion(name.isEmpty() ? caption : name);
}

void TfrmJizda::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("ce_jizda_del"), {id});
}

void TfrmJizda::Vyuctovani()
{
    if (List()->SelectedIndex() < 0)
        return;
    auto* w = KeptWindow<TfrmVyuctovaniDetail>([] { return new TfrmVyuctovaniDetail(Modules().MainWindow()); });
    // The settlement is opened with a null order and the selected log book's ID.
    w->Open(Null, List()->SelectedID());
}

void TfrmJizda::Tisk()
{
    TReportDataList dataSets;
    // The report prints the rows of the current search, through CurrentSQL.
    dataSets.push_back(xReportDataSet(QStringLiteral("dsKnihaJizd"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmJizda"));
}
