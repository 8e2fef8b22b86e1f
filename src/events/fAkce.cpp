/*
 * Lists events filtered by a chosen year and place, and links that list to the event window. Open
 * refreshes both filter combos, applies the default filter on the first opening only, then
 * searches. SearchSQL and Tisk both turn the chosen year into a first-day/last-day period through
 * PeriodFrom and PeriodTo, so the list and the printed participants cover the same rows. Saving in
 * the detail window or deleting an event refills the filters. The budget menu item hands the
 * selected ID to a module function that is looked up by name.
 */
#include "events/fAkce.h"
#include "ui_fAkce.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "events/fAkceDetail.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"
#include "ui/uModules.h"

#include <QAction>
#include <QHBoxLayout>

namespace {

// Runs the given procedure with no arguments and returns the Rok column of its first row, or Null
// when the procedure returns no row.
QVariant currentYear(const QString& procedure)
{
    auto q = xProcCall(procedure, {}, {}, true);
    return q->Fetch() ? q->GetValue(QStringLiteral("Rok")) : Null;
}

} // namespace

int EventsReportYear()
{
    // The PU switch is tried first. If PU is on but yields no year, the JU procedure is not
    // consulted and today's year is returned.
    if (Modules().SwitchOn(TModuleSwitch::PU)) {
        const QVariant year = currentYear(QStringLiteral("PU_ROK_AKTUALNI"));
        if (!VarIsNull(year))
            return year.toInt();
    } else if (Modules().SwitchOn(TModuleSwitch::JU)) {
        const QVariant year = currentYear(QStringLiteral("PD_ROK_AKTUALNI"));
        if (!VarIsNull(year))
            return year.toInt();
    }
    return Clock::today().year();
}

TfrmAkce::TfrmAkce(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmAkceFiltr>())
{
    setObjectName(QStringLiteral("frmAkce"));
    setWindowTitle(QStringLiteral("Akce"));
    SetHelpFile(QStringLiteral("a_souhrnnezobrazeni"));
    Title()->SetCaption(QStringLiteral("Akce"));
    Title()->SetIcon(OutlookIcon(6));
    CountKind = QStringLiteral("akcí");
    DeleteKind = QStringLiteral("akci");
    actNovy->setText(QStringLiteral("Nová")); // "akce" is feminine

    // The filter widgets sit in their own panel inside FilterPanel, held by a margin-free layout
    // so that they fill it.
    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    ui->cmbMisto->Act_Find = actVyhledat;
    ui->cmbRok->Act_Find = actVyhledat;

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstAkce"));
    // Only slot 4 holds an icon, and OnRowResult below gives every row that index.
    QList<QIcon> images(5);
    images[4] = ListIcon(4);
    list->SetImages(images);
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("DisplayName");
    list->SortColumn = 2;
    list->SelectFirst = true;
    list->SetColumns({
        {QStringLiteral("Akce"), 220, QStringLiteral("DisplayName")},
        {QStringLiteral("Místo"), 130, QStringLiteral("Misto")},
        {QStringLiteral("Od"), 80, QStringLiteral("Datum_Od"), TSColumnKind::Date},
        {QStringLiteral("Do"), 80, QStringLiteral("Datum_Do"), TSColumnKind::Date},
        {QStringLiteral("Počet účastníků"), 100, QStringLiteral("PocetUcastniku"), TSColumnKind::Number},
        {QStringLiteral("Vedoucí akce"), 160, QStringLiteral("clen_vedouciakce")},
    });
    // SortFields has one entry per column, in the same order as SetColumns, and the text columns
    // sort with the PXW_CSY collation.
    list->SortFields = {QStringLiteral("DisplayName COLLATE PXW_CSY"), QStringLiteral("Misto COLLATE PXW_CSY"), QStringLiteral("Datum_Od"),
                        QStringLiteral("Datum_Do"), QStringLiteral("PocetUcastniku"), QStringLiteral("clen_vedouciakce COLLATE PXW_CSY")};
    list->OnRowResult = [](TSListItem& item, const TSQLDB&) { item.SetImageIndex(4); };

    mnuRozpocetPU = NewAction(this, QStringLiteral("mnuRozpocetPU"), QStringLiteral("Rozpočet"));
    list->addAction(mnuRozpocetPU);
    // Does nothing when no row is selected. The budget function is looked up again on each
    // trigger, so a missing or switched-off module only produces an information message.
    connect(mnuRozpocetPU, &QAction::triggered, this, [this] {
        if (List()->SelectedIndex() < 0)
            return;
        const auto budget = Modules().Find<void(QWidget*, qint64)>(QStringLiteral("ShowRozpocet"));
        if (!budget) {
            ShowInfo(QStringLiteral("Rozpočet akce vede modul \"Účetnictví\", který není v této verzi k dispozici nebo je vypnutý v nastavení."));
            return;
        }
        budget(this, List()->SelectedID());
    });
}

TfrmAkce::~TfrmAkce() = default;

void TfrmAkce::FillFilters()
{
    xTable2Combo(ui->cmbMisto, QStringLiteral("AK_MISTO_VIEW"), true);
    xTable2Combo(ui->cmbRok, QStringLiteral("AK_AKCE_ROK"), true);
}

void TfrmAkce::Open()
{
    // Visibility follows the PU switch on every opening, not only the first one.
    mnuRozpocetPU->setVisible(Modules().SwitchOn(TModuleSwitch::PU));
    // Filters are filled before DefaultFilter so that the combos already hold the items it
    // selects. m_opened keeps later openings from overwriting the user's choice.
    FillFilters();
    if (!m_opened) {
        m_opened = true;
        DefaultFilter();
    }
    Vyhledat();
}

QVariant TfrmAkce::PeriodFrom() const
{
    const QVariant year = ui->cmbRok->SelectedID();
    // For a chosen year Y this yields the SQL form of 1 January Y. No chosen year (a Null ID)
    // gives Null.
    return VarIsNull(year) ? Null : QVariant(DateToSQL(QDate(year.toInt(), 1, 1)));
}

QVariant TfrmAkce::PeriodTo() const
{
    const QVariant year = ui->cmbRok->SelectedID();
    return VarIsNull(year) ? Null : QVariant(DateToSQL(QDate(year.toInt(), 12, 31)));
}

QString TfrmAkce::SearchSQL()
{
    // The procedure text gets the two period bounds from the year combo and the place ID, and any
    // of them may be Null.
    return xProcText(QStringLiteral("ak_akce_all"), {PeriodFrom(), PeriodTo(), ui->cmbMisto->SelectedID()}, {}, true);
}

void TfrmAkce::DefaultFilter()
{
    if (ui->cmbMisto->count() > 0)
        ui->cmbMisto->setCurrentIndex(0);
    // A year without events is not offered: the choice stays as it was.
    ui->cmbRok->SelectID(EventsReportYear());
}

TSFormDetail* TfrmAkce::DetailForm()
{
    // The detail window is created with the main window as its parent, not this list.
    return KeptWindow<TfrmAkceDetail>([] { return new TfrmAkceDetail(Modules().MainWindow()); });
}

int TfrmAkce::OpenDetail(qint64& id)
{
    // The filters are refilled after OK in the detail window, because a saved event can bring a
    // new place or year.
    const int result = TSFormList::OpenDetail(id);
    if (result == mrOK)
        FillFilters();
    return result;
}

void TfrmAkce::DeleteRecord(qint64 id)
{
    // The filters are also refilled after a delete, because the last event of a place or year may
    // have gone.
    xProcCall(QStringLiteral("ak_akce_del"), {id});
    FillFilters();
}

void TfrmAkce::RowSelected(int row)
{
    TSFormList::RowSelected(row);
    mnuRozpocetPU->setEnabled(true);
}

void TfrmAkce::Tisk()
{
    TReportDataList dataSets;
    // The printout gets the list's current SQL as dsAkce. As dsAkceUcast it gets the participants
    // fetched with the same period and place filter, with Null passed as the procedure's first
    // argument.
    dataSets.push_back(xReportDataSet(QStringLiteral("dsAkce"), List()->CurrentSQL));
    dataSets.push_back(xReportDataSet(
        QStringLiteral("dsAkceUcast"), xProcText(QStringLiteral("AK_Akce_CLEN"), {Null, PeriodFrom(), PeriodTo(), ui->cmbMisto->SelectedID()}, {}, true)));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmAkce"));
}
