/*
 * Lists travel orders in a TSFormList, filtered by an optional date range and a meeting place
 * whose controls are embedded in the base filter panel. The place picker is refilled on every Open
 * and after a detail window closes with OK. Selecting a row enables "Vyúčtování" and asks
 * CE_PRIKAZ_CANDEL whether the order may be deleted. WidenFilterFor lets the base list widen the
 * date range to show a record.
 */
#include "travel/fPrikaz.h"
#include "ui_fPrikaz.h"

#include "core/uClock.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "travel/fPrikazDetail.h"
#include "travel/fVyuctovaniDetail.h"
#include "travel/uCestovni.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"
#include "ui/uModules.h"

#include <QAction>
#include <QHBoxLayout>

TfrmPrikaz::TfrmPrikaz(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmPrikazFiltr>())
{
    setObjectName(QStringLiteral("frmPrikaz"));
    setWindowTitle(QStringLiteral("Cestovní příkazy"));
    SetHelpFile(QStringLiteral("ce_prikaz"));
    Title()->SetCaption(QStringLiteral("Cestovní příkazy"));
    Title()->SetIcon(OutlookIcon(21));
    CountKind = QStringLiteral("cestovních příkazů");
    actNovy->setText(QStringLiteral("Nová"));
    actNovy->setToolTip(QStringLiteral("Zadat nový cestovní příkaz"));
    actDetail->setToolTip(QStringLiteral("Zobrazit detailní informace o cestovním příkazu"));
    actSmazat->setToolTip(QStringLiteral("Smazat vybraný cestovní příkaz"));
    actVyhledat->setToolTip(QStringLiteral("Zobrazit cestovní příkazy podle zadaných kritérií"));

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    ui->cmbMisto->Act_Find = actVyhledat;
    connect(ui->chkOd, &QCheckBox::clicked, this, [this] {
        ui->dtpOd->setEnabled(!ui->chkOd->isChecked());
        Vyhledat();
    });
    connect(ui->chkDo, &QCheckBox::clicked, this, [this] {
        ui->dtpDo->setEnabled(!ui->chkDo->isChecked());
        Vyhledat();
    });

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstPrikaz"));
    list->Column_ID = QStringLiteral("ID");
    list->SetColumns({
        {QStringLiteral("Datum"), 80, QStringLiteral("Datum"), TSColumnKind::Date},
        {QStringLiteral("Účel cesty"), 220, QStringLiteral("DisplayName")},
        {QStringLiteral("Místo jednání"), 160, QStringLiteral("MistoJednani")},
        {QStringLiteral("Vzdálenost"), 80, QString(), TSColumnKind::Money},
    });
    list->SortFields = {QStringLiteral("Datum"), QStringLiteral("DisplayName COLLATE PXW_CSY"), QStringLiteral("MistoJednani COLLATE PXW_CSY"),
                        QStringLiteral("Vzdalenost")};
    list->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetValue(3, MoneyToText(row.GetCurrency(QStringLiteral("Vzdalenost")), false, true));
    };
    actVyuctovani = NewAction(list, QStringLiteral("actVyuctovani"), QStringLiteral("Vyúčtování"));
    list->removeAction(actSmazat);
    list->addAction(actVyuctovani);
    list->addAction(actSmazat);
    actVyuctovani->setEnabled(false);
    connect(actVyuctovani, &QAction::triggered, this, &TfrmPrikaz::Vyuctovani);
}

TfrmPrikaz::~TfrmPrikaz() = default;

void TfrmPrikaz::fillPlaces()
{
    // Only active places are listed, in PXW_CSY order.
    xResult2Combo(ui->cmbMisto,
                  xSQLOpen(QStringLiteral("select ID, DisplayName from CE_CESTA_MISTO_VIEW where Aktivni = 1 order by DisplayName COLLATE PXW_CSY"),
                           true),
                  true);
}

void TfrmPrikaz::Open()
{
    // Places are refreshed on every Open, because a detail window may have stored new ones.
    fillPlaces();
    if (!m_opened) {
        m_opened = true;
        DefaultFilter();
    }
    Vyhledat();
    // The settlement action is enabled only if a row is still selected after the search.
    actVyuctovani->setEnabled(List()->SelectedIndex() >= 0);
}

QString TfrmPrikaz::SearchSQL()
{
    const QVariant from = ui->chkOd->isChecked() ? Null : QVariant(ui->dtpOd->date());
    const QVariant to = ui->chkDo->isChecked() ? Null : QVariant(ui->dtpDo->date());
    // The selected place's ID is the third parameter.
    return xProcText(QStringLiteral("ce_prikaz_all"), {from, to, ui->cmbMisto->SelectedID()}, {}, true);
}

void TfrmPrikaz::DefaultFilter()
{
    // The first place is chosen whenever the picker has entries.
    if (ui->cmbMisto->count() > 0)
        ui->cmbMisto->setCurrentIndex(0);
    ui->dtpOd->setDate(QDate(Clock::today().year(), 1, 1));
    ui->chkOd->setChecked(false);
    ui->dtpOd->setEnabled(true);
    ui->dtpDo->setDate(Clock::today().addMonths(1));
    ui->chkDo->setChecked(true);
    ui->dtpDo->setEnabled(false);
}

int TfrmPrikaz::OpenDetail(qint64& id)
{
    auto* w = KeptWindow<TfrmPrikazDetail>([] { return new TfrmPrikazDetail(Modules().MainWindow()); });
    const int result = w->Open(id);
    id = w->ID;
    // Places are refreshed only after an OK, since only then could a new place have been stored.
    if (result == mrOK)
        fillPlaces();
    return result;
}

void TfrmPrikaz::RowSelected(int row)
{
    TSFormList::RowSelected(row);
    actVyuctovani->setEnabled(row >= 0);
    // Each selection change costs one query. Delete is enabled only when a row comes back with
    // SMAZAT equal to 1; no row or any other value disables it.
    auto q = xProcCall(QStringLiteral("CE_PRIKAZ_CANDEL"), {List()->ID(row)}, {}, true);
    actSmazat->setEnabled(q->Fetch() && q->GetInteger(QStringLiteral("SMAZAT")) == 1);
}

bool TfrmPrikaz::WidenFilterFor(qint64)
{
    // The result is whatever Cestovni::OpenPeriod reports for the two bound checkboxes and their
    // date editors.
    return Cestovni::OpenPeriod(ui->chkOd, ui->dtpOd, ui->chkDo, ui->dtpDo);
}

void TfrmPrikaz::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("ce_prikaz_del"), {id});
}

QString TfrmPrikaz::DeleteQuestion(const QString&) const
{
    const int row = List()->SelectedIndex();
    // The question names the order by column 1, its purpose; the caption argument is ignored. With
    // no selected row the name is empty.
    return QStringLiteral("Opravdu chcete smazat cestovní příkaz: ") + (row >= 0 ? List()->Model()->Text(row, 1) : QString())
           + QStringLiteral("?");
}

void TfrmPrikaz::Vyuctovani()
{
    if (List()->SelectedIndex() < 0)
        return;
    auto* w = KeptWindow<TfrmVyuctovaniDetail>([] { return new TfrmVyuctovaniDetail(Modules().MainWindow()); });
    // The settlement is opened with the selected order's ID and a null log book, the mirror of the
    // log-book list.
    w->Open(List()->SelectedID(), Null);
}

void TfrmPrikaz::Tisk()
{
    TReportDataList dataSets;
    // The report prints the rows of the current search, through CurrentSQL.
    dataSets.push_back(xReportDataSet(QStringLiteral("dsCestovniPrikazy"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmPrikaz"));
}
